/*
 * Builds one LanguageProfile with the answers expected from TranslatorLithuanian and hands it to
 * addProfile while static objects are being initialised. No phrase is asked for at that point:
 * create is a factory, and a golden row keeps a call beside the exact text it must give. Some
 * facts appear twice, as with the list separator, which stands in finalSeparator and inside the
 * list rows, so a changed phrase can need more than one edit here.
 */
#include "languages/translator_lt.h"
#include "profile.h"

namespace
{

LanguageProfile lithuanian()
{
  LanguageProfile p;
  p.className = "TranslatorLithuanian";
  p.create = [] { return new TranslatorLithuanian; };
  p.declared = declaredOperations<TranslatorLithuanian>;
  // The flag true marks a key whose translator is wrapped in a decoder when selected. Here the
  // class writes ISO-8859-13, so its bytes have to be converted.
  p.keys = {{"lithuanian", true}};
  p.idLanguage = "lithuanian";
  p.latex = "\\usepackage[T2A]{fontenc}\n\\usepackage[lithuanian]{babel}\n";
  p.charset = "iso-8859-13";
  p.rtfAnsiCp = "1257";
  p.rtfCharSet = "186";
  p.updateRelease = "release 1.4.6";
  p.fallback = operationsFrom("trCallerGraph");
  p.english = {"trAttention", "trPostcondition"};
  p.cVariant = {"trMemberDataDocumentation",
                "trCompoundList",
                "trCompoundMembers",
                "trCompoundListDescription",
                "trCompoundMembersDescription",
                "trFileMembersDescription",
                "trCompoundIndex",
                "trClassDocumentation",
                "trCompounds",
                "trPublicAttribs",
                "trClasses"};
  p.allowedEmpty = {"trCompoundReference"}; // a Service or Singleton with a null name
  // The comma is part of the separator, so it shows even between two items: trWriteList(2) gives
  // "@0, ir @1".
  p.finalSeparator = ", ir ";
  // The phrase holds ė and ž, one byte each in ISO-8859-13 but two in UTF-8, so a skipped or
  // doubled conversion changes it. The file marker @1 stands before the line marker @0.
  p.legacyProbe = QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Apibrėžimas failo @1 eilutėje @0.");
  p.golden = {
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Struct, true), "Foo Struktūra Šablonas"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Foo"),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Sugeneruota D P "),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Sugeneruota D "),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Automatiškai sugeneruota Quorvex įrankiu iš programos kodo."),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Apibrėžimas failo @1 eilutėje @0."),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "Tai galutinis narių sąrašas "),
      // a name outside ISO-8859-13 passes the decoder untouched and encoded once
      QVX_GOLDEN(trFileReference("Жук.h"), "Жук.h Failo Nuoroda"),
      QVX_GOLDEN(trFileReference("Žemė.h"), "Žemė.h Failo Nuoroda"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Union, true),
                 "Dokumentacija šiai sąjungai sugeneruota iš šio failo:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Singleton, false),
                 "Dokumentacija  sugeneruota iš šių failų:"),
      QVX_GOLDEN(trWriteList(2), "@0, ir @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1, ir @2"),
      QVX_GOLDEN(trInheritsList(2), "Paveldi @0, ir @1."),
      QVX_GOLDEN(trImplementedInList(0), "Realizuota ."),
      QVX_GOLDEN(trClass(true, true), "Klasė"),
      QVX_GOLDEN(trClass(false, false), "klasės"),
      QVX_GOLDEN(trNamespace(true, false), "Vardų sritys"),
      QVX_GOLDEN(trGlobal(false, true), "globalus"),
      QVX_GOLDEN(trDir(true, true), "Direktorija"),
      QVX_GOLDEN(trSearchResults(0), "Atsiprašome, jokių dokumentų nerasta pagal Jūsų užklausą."),
      QVX_GOLDEN(trSearchResults(1), "Surasta <b>1</b> dokumentas, atitinkantis Jūsų užklausą."),
      QVX_GOLDEN(trSearchResults(5), "Surasta <b>$num</b> dokumentų, atitinkančių Jūsų užklausą. "
                                     "Pirmiausiai rodomi labiausiai tenkinantys užklausą."),
      QVX_GOLDEN(trCompoundMembersDescription(false),
                 "Visų dokumentuotų klasių nariai su ryšiais į klasės dokumentacija kiekvienam "
                 "nariui:"),
  };
  return p;
}

// The call is made for its side effect; the variable only gives it a place at namespace scope.
// Initialisation order between source files is not fixed, so no profile may rely on another being
// registered first.
const bool registered = addProfile(lithuanian());

} // namespace
