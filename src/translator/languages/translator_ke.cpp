#include "translator_ke.h"

QCString TranslatorKoreanEn::idLanguage()
{
  return "korean-en";
}

QCString TranslatorKoreanEn::latexLanguageSupportCommand()
{
  return "\\usepackage{hfont}\n";
}

QCString TranslatorKoreanEn::idLanguageCharset()
{
  return "euc-kr";
}

QCString TranslatorKoreanEn::trRTFansicp()
{
  return "949";
}

QCString TranslatorKoreanEn::trRTFCharSet()
{
  return "129";
}
