#include "translator_je.h"

QCString TranslatorJapaneseEn::idLanguage()
{
  return "japanese-en";
}

// No language package, as for Japanese itself: the preamble already reads UTF-8.
QCString TranslatorJapaneseEn::latexLanguageSupportCommand()
{
  return "";
}

QCString TranslatorJapaneseEn::idLanguageCharset()
{
  return "euc-jp";
}

QCString TranslatorJapaneseEn::trRTFansicp()
{
  return "932";
}

QCString TranslatorJapaneseEn::trRTFCharSet()
{
  return "128";
}
