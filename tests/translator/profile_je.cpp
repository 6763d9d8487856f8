/*
 * Registers expectations for TranslatorJapaneseEn, a translator that takes its phrases from the
 * base class in English and supplies its own identifier, charset, LaTeX command and RTF values.
 * The golden rows therefore check those few values and one inherited phrase.
 */
#include "languages/translator_je.h"
#include "profile.h"

namespace
{

LanguageProfile japaneseEnglish()
{
  LanguageProfile p;
  p.className = "TranslatorJapaneseEn";
  p.create = [] { return new TranslatorJapaneseEn; };
  p.declared = declaredOperations<TranslatorJapaneseEn>;
  p.keys = {{"japanese-en", true}};
  p.idLanguage = "japanese-en";
  p.latex = "";
  p.charset = "euc-jp";
  p.rtfAnsiCp = "932";
  p.rtfCharSet = "128";
  // Starts from the complete list and then removes the two RTF operations, which the class has to
  // define itself. begin and end come from separate calls, so allOperations must return the same
  // container both times.
  p.fallback = {allOperations().begin(), allOperations().end()};
  p.fallback.erase("trRTFansicp");
  p.fallback.erase("trRTFCharSet");
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  p.finalSeparator = ", and ";
  // Applies to the translator's own words, not to names passed in: the last row expects "Müller"
  // back with its ü.
  p.asciiOnly = true;
  p.golden = {
      QVX_GOLDEN(idLanguage(), "japanese-en"),
      QVX_GOLDEN(idLanguageCharset(), "euc-jp"),
      QVX_GOLDEN(trRTFansicp(), "932"),
      QVX_GOLDEN(trRTFCharSet(), "128"),
      QVX_GOLDEN(latexLanguageSupportCommand(), ""),
      QVX_GOLDEN(trClassDiagram("Müller"), "Inheritance diagram for Müller:"),
  };
  return p;
}

const bool registered = addProfile(japaneseEnglish());

} // namespace
