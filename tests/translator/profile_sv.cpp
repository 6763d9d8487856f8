/*
 * Holds the expected behaviour of the Swedish translator and registers it during static
 * initialisation. The class stores its phrases in a single-byte character set and is installed
 * behind the decoder, so the suite checks both the raw bytes and the decoded text. Operations in
 * the fallback set have to match English, as do the dates, because no day names are given.
 */
#include "languages/translator_sv.h"
#include "profile.h"

namespace
{

LanguageProfile swedish()
{
  LanguageProfile p;
  p.className = "TranslatorSwedish";
  p.create = [] { return new TranslatorSwedish; };
  p.declared = declaredOperations<TranslatorSwedish>;
  p.keys = {{"swedish", true}};
  p.idLanguage = "swedish";
  p.latex = "\\usepackage[swedish]{babel}\n";
  // Together with the wrapped key this makes the class legacy: its raw bytes must convert from
  // this set, and a probe phrase is mandatory.
  p.charset = "iso-8859-1";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.6.0";
  p.fallback = operationsFrom("trDirRelation");
  // Both RTF operations are listed because "1252" and "0" are the English values as well.
  p.english = {"trVersion",         "trInvariant", "trTest",
               "trRTFGeneralIndex", "trRTFansicp", "trRTFCharSet"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // The comma is part of the separator, so two items give "@0, och @1" and three give "@0, @1, och
  // @2".
  p.finalSeparator = ", och ";
  // Ä is the byte C4 in iso-8859-1 and C3 84 in UTF-8. Conversion alone cannot reveal a wrong
  // encoding, as each byte value is valid in iso-8859-1.
  p.legacyProbe = QVX_GOLDEN(trInheritsList(1), "Ärver @0.");
  p.golden = {
      QVX_GOLDEN(trNamespace(false, false), "namnrynder"),
      QVX_GOLDEN(trNamespace(true, true), "Namnrymd"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Class, true), "A  klasstemplatereferens"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Service, false), "A referens"),
      QVX_GOLDEN(trWriteList(3), "@0, @1, och @2"),
      QVX_GOLDEN(trInheritsList(0), "Ärver ."),
      QVX_GOLDEN(trPage(false, true), "sida"),
      QVX_GOLDEN(trPage(true, true), "Sida"),
      QVX_GOLDEN(trPage(false, false), "sidor"),
      QVX_GOLDEN(trPage(true, false), "Sidor"),
      QVX_GOLDEN(trAuthor(false, false), "författare"),
      QVX_GOLDEN(trAuthor(true, true), "Författare"),
      QVX_GOLDEN(trModule(false, true), "modul"),
      QVX_GOLDEN(trModule(true, true), "Modul"),
      QVX_GOLDEN(trModule(false, false), "moduler"),
      QVX_GOLDEN(trModule(true, false), "Moduler"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Protocol, false),
                 "Dokumentationen för protocol var genererad från följande filer:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, true),
                 "Dokumentationen för var genererad från följande fil:"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Automatiskt skapad av Quorvex från källkoden."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Skapad D av"),
      QVX_GOLDEN(trSearchResults(1), "Hittade <b>1</b> dokument som matchar din sökning."),
      QVX_GOLDEN(trClassDiagram("A"), "Klassdiagram för A"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definition på rad @0 i filen @1."),
  };
  return p;
}

const bool registered = addProfile(swedish());

} // namespace
