/*
 * Sets out what TranslatorNorwegian must answer and registers the result during static
 * initialisation. The class writes ISO-8859-1 and is wrapped when selected, so the expected texts
 * describe its phrases after conversion. Its fallback set is first filled and then trimmed,
 * because the class has a few phrases of its own among otherwise untranslated ones.
 */
#include "languages/translator_no.h"
#include "profile.h"

namespace
{

LanguageProfile norwegian()
{
  LanguageProfile p;
  p.className = "TranslatorNorwegian";
  p.create = [] { return new TranslatorNorwegian; };
  p.declared = declaredOperations<TranslatorNorwegian>;
  p.keys = {{"norwegian", true}};
  p.idLanguage = "norwegian";
  p.latex = "\\usepackage[norwegian]{babel}\n\\usepackage[T1]{fontenc}\n";
  p.charset = "iso-8859-1";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.4.6";
  p.fallback = operationsFrom("trCallerGraph");
  // Both erasures must follow the assignment above, which would put the names back. The rows below
  // show the difference: trInterfaces answers "Grensesnitt", while trServices still gives the
  // English "Included Services".
  p.fallback.erase("trEnumerationValueDocumentation");
  p.fallback.erase("trInterfaces");
  p.english = {"trInvariant", "trTodo", "trTest", "trPackage", "trRTFansicp", "trRTFCharSet"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  p.finalSeparator = ", og ";
  // The å in "på" makes this a useful probe: it is the single byte E5 in ISO-8859-1 but C3 A5 in
  // UTF-8.
  p.legacyProbe = QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definisjon på linje @0 i filen @1.");
  // An empty list leaves the sentence around it standing, as in "Implementert i .". One search hit
  // is spelled out as "ett" and not written as a digit.
  p.golden = {
      QVX_GOLDEN(trWriteList(3), "@0, @1, og @2"),
      QVX_GOLDEN(trImplementedInList(0), "Implementert i ."),
      QVX_GOLDEN(trInterfaces(), "Grensesnitt"),
      QVX_GOLDEN(trServices(), "Included Services"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Service, true), "A Mal Referanse"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Class, false), "A Klasse Referanse"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Singleton, true),
                 "Dokumentasjonen for  ble generert fra følgende fil:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Exception, false),
                 "Dokumentasjonen for dette unntak ble generert fra følgende filer:"),
      QVX_GOLDEN(trClass(false, true), "klasse"),
      QVX_GOLDEN(trClass(true, true), "Klasse"),
      QVX_GOLDEN(trClass(false, false), "klasser"),
      QVX_GOLDEN(trClass(true, false), "Klasser"),
      QVX_GOLDEN(trNamespace(false, false), "navnerom"),
      QVX_GOLDEN(trNamespace(true, false), "Navnerom"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Generert automatisk av Quorvex fra kildekoden."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Generert D av"),
      QVX_GOLDEN(trSearchResults(1), "Fant <b>ett</b> dokument som passet ditt søk."),
      QVX_GOLDEN(trDefinedInSourceFile(), "Definisjon i filen @0."),
  };
  return p;
}

const bool registered = addProfile(norwegian());

} // namespace
