/*
 * Sets out what the Afrikaans translator should return and registers it through the initializer at
 * the end. Apart from the lists of operation names, the main concern is plain ASCII output:
 * accented letters appear as HTML entities in the expected phrases. The golden calls concentrate
 * on edge cases such as null names, empty lists and a negative count.
 */
#include "languages/translator_za.h"
#include "profile.h"

namespace
{

// Leaves days and months unassigned, and so has no golden entry for trDateTime.
LanguageProfile afrikaans()
{
  LanguageProfile p;
  p.className = "TranslatorAfrikaans";
  // A new object for each call; nothing here keeps or frees it, so that falls to the caller.
  p.create = [] { return new TranslatorAfrikaans; };
  p.declared = declaredOperations<TranslatorAfrikaans>;
  p.keys = {{"afrikaans", true}};
  p.idLanguage = "afrikaans";
  p.latex = "";
  p.charset = "iso-8859-1";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.6.0";
  p.fallback = operationsFrom("trDirRelation");
  // the fourteen phrases kept in English, and the words spelled as in English
  p.english = {
      "trModules",    "trTypedefs", "trEnumerations", "trReturns",      "trParameters",
      "trExceptions", "trFriends",  "trSignals",      "trPrivateSlots", "trNamespaces",
      "trInvariant",  "trBug",      "trEvents",       "trDirectories",  "trPageAbbreviation",
      "trNamespace",  "trGlobal",   "trModule",       "trDir",          "trRTFansicp",
      "trRTFCharSet"};
  // The same twelve names as in the Chinese and Vietnamese profiles. None of them is in the
  // english list above.
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Used before the last item even when there are only two: "@0, en @1".
  p.finalSeparator = ", en ";
  // The golden texts keep to this by writing ë as &euml;, as in "le&euml;rs". The character set
  // could hold the letter itself, so a new expectation has to use the entity on purpose.
  p.asciiOnly = true;
  // A null name leaves the rest of the phrase with its space: "Pakket " ends in one and "
  // Le&euml;r Verwysing" starts with one. An empty project name still brings in "vir", while a
  // null one leaves it out. Service has no word of its own, so with the template flag "A" becomes
  // "A Template Verwysing". A count of -1 takes the plural search text.
  p.golden = {
      QVX_GOLDEN(trFileListDescription(true),
                 "Hier is 'n lys van alle  le&euml;rs met kort beskrywings:"),
      QVX_GOLDEN(trFileListDescription(false),
                 "Hier is 'n lys van alle  gedokumenteerde le&euml;rs met kort beskrywings:"),
      QVX_GOLDEN(trWriteList(2), "@0, en @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1, en @2"),
      QVX_GOLDEN(trInheritsList(2), "Afgelei van @0, en @1."),
      QVX_GOLDEN(trInheritedByList(1), "Ge&euml;rf deur @0."),
      QVX_GOLDEN(trImplementedInList(0), "Geimplimenteer in ."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Gegenereer op D deur"),
      QVX_GOLDEN(trGeneratedAt("D", ""), "Gegenereer op D vir  deur"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Service, true), "A Template Verwysing"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Class, false), "A klas Verwysing"),
      QVX_GOLDEN(trClass(true, false), "Klasse"),
      QVX_GOLDEN(trMember(false, false), "lede"),
      QVX_GOLDEN(trMember(true, true), "Lid"),
      QVX_GOLDEN(trDir(false, false), "directories"),
      QVX_GOLDEN(trSearchResults(-1), "Die soektog het <b>$num</b> dokumente gevind na gelang "
                                      "van jou navraag. Beste resultate eerste."),
      QVX_GOLDEN(trSearchResults(0), "Geen dokumente na gelang van jou navraag nie."),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Struct, false),
                 "Die dokumentasie vir hierdie struct is gegenereer vanaf die volgende "
                 "le&euml;rs:"),
      QVX_GOLDEN(trPackage(nullptr), "Pakket "),
      QVX_GOLDEN(trFileReference(nullptr), " Le&euml;r Verwysing"),
      QVX_GOLDEN(trCompoundListDescription(), "Klasse, structs, unions en intervlakke met kort "
                                              "beskrywings:"),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "Hierdie is 'n volledige lys van lede vir "),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Gedefinie&euml;r by lyn @0 van le&euml;r @1."),
  };
  return p;
}

// The call takes a finished profile, so all fields have to be set inside afrikaans() before it
// returns.
const bool registered = addProfile(afrikaans());

} // namespace
