/*
 * Registers expectations for TranslatorKoreanEn, which speaks the base class's English but
 * declares a Korean charset, LaTeX package and RTF values. The golden rows check these values and
 * then how names outside ASCII come through an inherited phrase.
 */
#include "languages/translator_ke.h"
#include "profile.h"

namespace
{

LanguageProfile koreanEnglish()
{
  LanguageProfile p;
  p.className = "TranslatorKoreanEn";
  p.create = [] { return new TranslatorKoreanEn; };
  p.declared = declaredOperations<TranslatorKoreanEn>;
  p.keys = {{"korean-en", true}};
  p.idLanguage = "korean-en";
  p.latex = "\\usepackage{hfont}\n";
  p.charset = "euc-kr";
  p.rtfAnsiCp = "949";
  p.rtfCharSet = "129";
  // Everything counts as inherited except the two RTF operations erased next. The range is copied,
  // so the erasing leaves the shared list alone.
  p.fallback = {allOperations().begin(), allOperations().end()};
  p.fallback.erase("trRTFansicp");
  p.fallback.erase("trRTFCharSet");
  // These names describe the inherited English phrases, so they have to follow the base class.
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  p.finalSeparator = ", and ";
  // Concerns the phrases alone; the names in the rows may hold any letters.
  p.asciiOnly = true;
  p.golden = {
      QVX_GOLDEN(idLanguage(), "korean-en"),
      QVX_GOLDEN(idLanguageCharset(), "euc-kr"),
      QVX_GOLDEN(trRTFansicp(), "949"),
      QVX_GOLDEN(trRTFCharSet(), "129"),
      // a name EUC-KR cannot hold passes the wrapper whole
      QVX_GOLDEN(trClassDiagram("Müller"), "Inheritance diagram for Müller:"),
      QVX_GOLDEN(trClassDiagram("클래스"), "Inheritance diagram for 클래스:"),
  };
  return p;
}

const bool registered = addProfile(koreanEnglish());

} // namespace
