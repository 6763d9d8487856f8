// Compiled from a copy in ISO-8859-1 (see QUORVEX_LEGACY_LANGUAGES in CMakeLists.txt).
#include "translator_no.h"

#include "config.h"

// Supplies the Norwegian wording for generated documentation, one phrase per method, with no state
// kept between calls. Fixed phrases are plain literals, some of which switch to C vocabulary when
// OPTIMIZE_OUTPUT_FOR_C is set; that option is read on each call, not cached. Longer phrases are
// assembled from arguments by a few shared helpers: nounForm for singular and plural, hereIsAList
// for list introductions, compoundKindWord for kinds of compound and markerList for enumerations.
// Spaces and punctuation at the edges of the literals are part of the contract, because fragments
// are joined without adding separators.
QCString TranslatorNorwegian::idLanguage()
{
  // An identifier, not display text, so it stays in lower-case English instead of being
  // translated.
  return "norwegian";
}

QCString TranslatorNorwegian::latexLanguageSupportCommand()
{
  // Two complete LaTeX preamble lines, each closed by its own newline so that text written
  // afterwards starts on a fresh line. The first loads babel with its Norwegian option, the second
  // selects T1 font encoding, which has real glyphs for letters such as ø and å. The doubled
  // backslashes become single ones in the output.
  return "\\usepackage[norwegian]{babel}\n\\usepackage[T1]{fontenc}\n";
}

QCString TranslatorNorwegian::idLanguageCharset()
{
  // Must name the encoding the literals really have once compiled. The source is recoded to
  // ISO-8859-1 before compilation, so changing either the recoding or this name alone would garble
  // æ, ø and å in the output.
  return "iso-8859-1";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorNorwegian::trRelatedFunctions()
{
  return "Relaterte funksjoner";
}

// A whole parenthesised sentence with its own full stop, saying that the listed functions are not
// members.
QCString TranslatorNorwegian::trRelatedSubscript()
{
  return "(Merk at dette ikke er medlemsfunksjoner.)";
}

QCString TranslatorNorwegian::trDetailedDescription()
{
  return "Detaljert beskrivelse";
}

QCString TranslatorNorwegian::trMemberTypedefDocumentation()
{
  return "Medlemstypedef-dokumentasjon";
}

QCString TranslatorNorwegian::trMemberEnumerationDocumentation()
{
  return "Medlemsenumerasjon-dokumentasjon";
}

QCString TranslatorNorwegian::trMemberFunctionDocumentation()
{
  return "Medlemsfunksjon-dokumentasjon";
}

// C output speaks of fields instead of member data, since C has structs but no classes. The same
// option selects the wording in the other methods that test it, so a new term for C should be
// carried through those as well.
QCString TranslatorNorwegian::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Feltdokumentasjon";
  return "Medlemsdata-dokumentasjon";
}

QCString TranslatorNorwegian::trMore()
{
  return "Mer...";
}

QCString TranslatorNorwegian::trListOfAllMembers()
{
  return "Liste over alle medlemmer";
}

QCString TranslatorNorwegian::trMemberList()
{
  return "Medlemsliste";
}

// First half of a sentence that is completed by trIncludingInheritedMembers. It ends in a space so
// that a name can follow directly: with Foo in between, the two halves read "Dette er den
// fullstendige listen over medlemmer for Foo, inkludert alle arvede medlemmer."
QCString TranslatorNorwegian::trThisIsTheListOfAllMembers()
{
  return "Dette er den fullstendige listen over medlemmer for ";
}

// Starts with the comma and ends with the full stop, so it attaches straight to the preceding name
// with no space before it.
QCString TranslatorNorwegian::trIncludingInheritedMembers()
{
  return ", inkludert alle arvede medlemmer.";
}

QCString TranslatorNorwegian::trEnumName()
{
  return "enum-navn";
}

QCString TranslatorNorwegian::trEnumValue()
{
  return "enum-verdi";
}

// Lower case and without a colon, as this is a fragment to be used inside a line and not a
// heading.
QCString TranslatorNorwegian::trDefinedIn()
{
  return "definert i";
}

QCString TranslatorNorwegian::trModules()
{
  return "Moduler";
}

QCString TranslatorNorwegian::trClassHierarchy()
{
  return "Klassehierarki";
}

// In C mode this gives the same text as trCompounds and trClasses, "Datastrukturer". Outside C
// mode it differs from them: "Klasseliste" here, "Klasser" there.
QCString TranslatorNorwegian::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturer";
  return "Klasseliste";
}

QCString TranslatorNorwegian::trFileList()
{
  return "Filliste";
}

// The C wording "Datafelter" is shared with trPublicAttribs, because members of a C struct are
// simply its data fields. Change both together to keep the term consistent.
QCString TranslatorNorwegian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datafelter";
  return "Klassemedlemmer";
}

// For C the entries are called globals, while other languages get the general term for members of
// a file.
QCString TranslatorNorwegian::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globale";
  return "Filmedlemmer";
}

QCString TranslatorNorwegian::trRelatedPages()
{
  return "Relaterte sider";
}

QCString TranslatorNorwegian::trExamples()
{
  return "Eksempler";
}

// One of the literals with a non-ASCII letter. In the recoded copy ø is the single byte 0xF8,
// whereas in UTF-8 it would take two bytes, so byte lengths depend on the recoding having been
// done.
QCString TranslatorNorwegian::trSearch()
{
  return "Søk";
}

QCString TranslatorNorwegian::trClassHierarchyDescription()
{
  return "Denne arvelisten er grovsortert, men ikke helt, alfabetisk:";
}

// A full sentence ending in a colon, as the list itself comes after it. The general variant names
// classes, structs, unions and interfaces, and the C variant covers its kinds with the one word
// "datastrukturene".
QCString TranslatorNorwegian::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Her er datastrukturene med korte beskrivelser:";
  return "Her er klassene, struct'ene, unionene og grensesnittene med korte beskrivelser:";
}

QCString TranslatorNorwegian::trExamplesDescription()
{
  return "Her er en liste over alle eksemplene:";
}

QCString TranslatorNorwegian::trRelatedPagesDescription()
{
  return "Her er en liste over alle relaterte dokumentasjonssider:";
}

QCString TranslatorNorwegian::trModulesDescription()
{
  return "Her er en liste over alle moduler:";
}

QCString TranslatorNorwegian::trDocumentation()
{
  return "Dokumentasjon";
}

QCString TranslatorNorwegian::trModuleIndex()
{
  return "Modulindeks";
}

QCString TranslatorNorwegian::trHierarchicalIndex()
{
  return "Hierarkisk indeks";
}

QCString TranslatorNorwegian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturindeks";
  return "Klasseindeks";
}

QCString TranslatorNorwegian::trFileIndex()
{
  return "Filindeks";
}

QCString TranslatorNorwegian::trModuleDocumentation()
{
  return "Moduldokumentasjon";
}

QCString TranslatorNorwegian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturdokumentasjon";
  return "Klassedokumentasjon";
}

QCString TranslatorNorwegian::trFileDocumentation()
{
  return "Fildokumentasjon";
}

QCString TranslatorNorwegian::trExampleDocumentation()
{
  return "Eksempeldokumentasjon";
}

QCString TranslatorNorwegian::trPageDocumentation()
{
  return "Sidedokumentasjon";
}

QCString TranslatorNorwegian::trReferenceManual()
{
  return "Referansemanual";
}

QCString TranslatorNorwegian::trDefines()
{
  return "Makroer";
}

QCString TranslatorNorwegian::trFuncProtos()
{
  return "Funksjonsprototyper";
}

QCString TranslatorNorwegian::trTypedefs()
{
  return "Typedefinisjoner";
}

QCString TranslatorNorwegian::trEnumerations()
{
  return "Enumerasjoner";
}

QCString TranslatorNorwegian::trFunctions()
{
  return "Funksjoner";
}

QCString TranslatorNorwegian::trVariables()
{
  return "Variabler";
}

QCString TranslatorNorwegian::trEnumerationValues()
{
  return "Enumerasjonsverdier";
}

QCString TranslatorNorwegian::trDefineDocumentation()
{
  return "Makrodefinisjon-dokumentasjon";
}

QCString TranslatorNorwegian::trFunctionPrototypeDocumentation()
{
  return "Funksjonsprototype-dokumentasjon";
}

QCString TranslatorNorwegian::trTypedefDocumentation()
{
  return "Typedefinisjon-dokumentasjon";
}

QCString TranslatorNorwegian::trEnumerationTypeDocumentation()
{
  return "Enumerasjonstype-dokumentasjon";
}

QCString TranslatorNorwegian::trFunctionDocumentation()
{
  return "Funksjonsdokumentasjon";
}

QCString TranslatorNorwegian::trVariableDocumentation()
{
  return "Variabeldokumentasjon";
}

QCString TranslatorNorwegian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturer";
  return "Klasser";
}

QCString TranslatorNorwegian::trWrittenBy()
{
  return "skrevet av";
}

QCString TranslatorNorwegian::trForInternalUseOnly()
{
  return "Kun for intern bruk.";
}

QCString TranslatorNorwegian::trWarning()
{
  return "Advarsel";
}

QCString TranslatorNorwegian::trVersion()
{
  return "Versjon";
}

QCString TranslatorNorwegian::trDate()
{
  return "Dato";
}

QCString TranslatorNorwegian::trReturns()
{
  return "Returnerer";
}

QCString TranslatorNorwegian::trSeeAlso()
{
  return "Se også";
}

QCString TranslatorNorwegian::trParameters()
{
  return "Parametre";
}

QCString TranslatorNorwegian::trExceptions()
{
  return "Unntak";
}

QCString TranslatorNorwegian::trGeneratedBy()
{
  return "Generert av";
}

QCString TranslatorNorwegian::trNamespaceList()
{
  return "Navneromsliste";
}

QCString TranslatorNorwegian::trFriends()
{
  return "Venner";
}

QCString TranslatorNorwegian::trRelatedFunctionDocumentation()
{
  return "Dokumentasjon av venner og relaterte funksjoner";
}

QCString TranslatorNorwegian::trPublicMembers()
{
  return "Offentlige medlemsfunksjoner";
}

QCString TranslatorNorwegian::trPublicSlots()
{
  return "Offentlige slots";
}

QCString TranslatorNorwegian::trSignals()
{
  return "Signaler";
}

QCString TranslatorNorwegian::trStaticPublicMembers()
{
  return "Statiske offentlige medlemsfunksjoner";
}

QCString TranslatorNorwegian::trProtectedMembers()
{
  return "Beskyttede medlemsfunksjoner";
}

QCString TranslatorNorwegian::trProtectedSlots()
{
  return "Beskyttede slots";
}

QCString TranslatorNorwegian::trStaticProtectedMembers()
{
  return "Statiske beskyttede medlemsfunksjoner";
}

QCString TranslatorNorwegian::trPrivateMembers()
{
  return "Private medlemsfunksjoner";
}

QCString TranslatorNorwegian::trPrivateSlots()
{
  return "Private slots";
}

QCString TranslatorNorwegian::trStaticPrivateMembers()
{
  return "Statiske private medlemsfunksjoner";
}

QCString TranslatorNorwegian::trNamespaceMembers()
{
  return "Navneromsmedlemmer";
}

QCString TranslatorNorwegian::trNamespaceIndex()
{
  return "Navneromsindeks";
}

QCString TranslatorNorwegian::trNamespaceDocumentation()
{
  return "Navneromsdokumentasjon";
}

QCString TranslatorNorwegian::trNamespaces()
{
  return "Navnerom";
}

QCString TranslatorNorwegian::trAlphabeticalList()
{
  return "Alfabetisk liste";
}

QCString TranslatorNorwegian::trReturnValues()
{
  return "Returverdier";
}

QCString TranslatorNorwegian::trMainPage()
{
  return "Hovedside";
}

// The full stop belongs to the Norwegian abbreviation of "side", so it is kept in the literal.
QCString TranslatorNorwegian::trPageAbbreviation()
{
  return "s.";
}

// @0 and @1 are markers, not text: @0 stands for the line number and @1 for the file. A rewording
// may move them within the sentence, but their numbers must keep these meanings and both must
// remain.
QCString TranslatorNorwegian::trDefinedAtLineInSourceFile()
{
  return "Definisjon på linje @0 i filen @1.";
}

// Here @0 is the file, unlike in trDefinedAtLineInSourceFile, where @0 is the line and the file is
// @1. Copying a sentence from one method to the other therefore requires renumbering the marker.
QCString TranslatorNorwegian::trDefinedInSourceFile()
{
  return "Definisjon i filen @0.";
}

QCString TranslatorNorwegian::trDeprecated()
{
  return "Foreldet";
}

QCString TranslatorNorwegian::trConstructorDocumentation()
{
  return "Konstruktør- og destruktørdokumentasjon";
}

QCString TranslatorNorwegian::trGotoSourceCode()
{
  return "Gå til kildekoden for denne filen.";
}

QCString TranslatorNorwegian::trGotoDocumentation()
{
  return "Gå til dokumentasjonen for denne filen.";
}

QCString TranslatorNorwegian::trPrecondition()
{
  return "Forhåndsbetingelse";
}

QCString TranslatorNorwegian::trPostcondition()
{
  return "Etterbetingelse";
}

QCString TranslatorNorwegian::trInvariant()
{
  return "Invariant";
}

// The colon is part of this text, as it is in trDefineValue and trSearchMatches. Labels such as
// trWarning or trReturns carry none, so code that uses them must not treat the two groups alike.
QCString TranslatorNorwegian::trInitialValue()
{
  return "Startverdi:";
}

QCString TranslatorNorwegian::trCode()
{
  return "kode";
}

QCString TranslatorNorwegian::trGraphicalHierarchy()
{
  return "Grafisk klassehierarki";
}

QCString TranslatorNorwegian::trGotoGraphicalHierarchy()
{
  return "Gå til det grafiske klassehierarkiet";
}

QCString TranslatorNorwegian::trGotoTextualHierarchy()
{
  return "Gå til det tekstlige klassehierarkiet";
}

QCString TranslatorNorwegian::trPageIndex()
{
  return "Sideindeks";
}

QCString TranslatorNorwegian::trNote()
{
  return "Merk";
}

QCString TranslatorNorwegian::trPublicTypes()
{
  return "Offentlige typer";
}

// Outside C mode the heading mentions public access. C has no access levels, so its variant drops
// that word and just says data fields.
QCString TranslatorNorwegian::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datafelter";
  return "Offentlige attributter";
}

QCString TranslatorNorwegian::trStaticPublicAttribs()
{
  return "Statiske offentlige attributter";
}

QCString TranslatorNorwegian::trProtectedTypes()
{
  return "Beskyttede typer";
}

QCString TranslatorNorwegian::trProtectedAttribs()
{
  return "Beskyttede attributter";
}

QCString TranslatorNorwegian::trStaticProtectedAttribs()
{
  return "Statiske beskyttede attributter";
}

QCString TranslatorNorwegian::trPrivateTypes()
{
  return "Private typer";
}

QCString TranslatorNorwegian::trPrivateAttribs()
{
  return "Private attributter";
}

QCString TranslatorNorwegian::trStaticPrivateAttribs()
{
  return "Statiske private attributter";
}

QCString TranslatorNorwegian::trTodo()
{
  return "Todo";
}

QCString TranslatorNorwegian::trTodoList()
{
  return "Gjøremålsliste";
}

QCString TranslatorNorwegian::trReferencedBy()
{
  return "Referert av";
}

QCString TranslatorNorwegian::trRemarks()
{
  return "Merknader";
}

QCString TranslatorNorwegian::trAttention()
{
  return "Viktig";
}

// The direction matters: this introduces the files that include the current file, directly or
// indirectly. The graph of what a file itself depends on is introduced by trInclDepGraph.
QCString TranslatorNorwegian::trInclByDepGraph()
{
  return "Denne grafen viser hvilke filer som direkte eller indirekte inkluderer denne filen:";
}

QCString TranslatorNorwegian::trSince()
{
  return "Siden";
}

QCString TranslatorNorwegian::trLegendTitle()
{
  return "Grafforklaring";
}

QCString TranslatorNorwegian::trLegend()
{
  return "forklaring";
}

QCString TranslatorNorwegian::trTest()
{
  return "Test";
}

QCString TranslatorNorwegian::trTestList()
{
  return "Testliste";
}

QCString TranslatorNorwegian::trDCOPMethods()
{
  return "DCOP-medlemsfunksjoner";
}

QCString TranslatorNorwegian::trProperties()
{
  return "Egenskaper";
}

QCString TranslatorNorwegian::trPropertyDocumentation()
{
  return "Egenskapsdokumentasjon";
}

// Returns the same pair of texts as trCompounds, C variant included. The two are written out
// separately, so a change of wording has to be made in both.
QCString TranslatorNorwegian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturer";
  return "Klasser";
}

QCString TranslatorNorwegian::trPackageList()
{
  return "Pakkeliste";
}

QCString TranslatorNorwegian::trPackageListDescription()
{
  return "Her er pakkene med korte beskrivelser (om tilgjengelig):";
}

QCString TranslatorNorwegian::trPackages()
{
  return "Pakker";
}

QCString TranslatorNorwegian::trDefineValue()
{
  return "Verdi:";
}

QCString TranslatorNorwegian::trBug()
{
  return "Feil";
}

QCString TranslatorNorwegian::trBugList()
{
  return "Feilliste";
}

// A code page number passed as a digit string, so it must not be translated. Windows-1252 has the
// same codes as ISO-8859-1 for the printable characters, among them æ, ø and å, which lets the
// literals here be used in RTF without conversion.
QCString TranslatorNorwegian::trRTFansicp()
{
  return "1252";
}

// Also a number in string form for RTF; in that format charset 0 is the ANSI set, which fits the
// code page returned by trRTFansicp.
QCString TranslatorNorwegian::trRTFCharSet()
{
  return "0";
}

QCString TranslatorNorwegian::trRTFGeneralIndex()
{
  return "Indeks";
}

QCString TranslatorNorwegian::trReferences()
{
  return "Referanser";
}

QCString TranslatorNorwegian::trRTFTableOfContents()
{
  return "Innholdsfortegnelse";
}

QCString TranslatorNorwegian::trDeprecatedList()
{
  return "Liste over foreldede elementer";
}

QCString TranslatorNorwegian::trEvents()
{
  return "Hendelser";
}

QCString TranslatorNorwegian::trEventDocumentation()
{
  return "Hendelsesdokumentasjon";
}

QCString TranslatorNorwegian::trPackageTypes()
{
  return "Pakketyper";
}

QCString TranslatorNorwegian::trPackageMembers()
{
  return "Pakkefunksjoner";
}

QCString TranslatorNorwegian::trStaticPackageMembers()
{
  return "Statiske pakkefunksjoner";
}

QCString TranslatorNorwegian::trPackageAttribs()
{
  return "Pakkeattributter";
}

QCString TranslatorNorwegian::trStaticPackageAttribs()
{
  return "Statiske pakkeattributter";
}

QCString TranslatorNorwegian::trAll()
{
  return "Alle";
}

QCString TranslatorNorwegian::trCallGraph()
{
  return "Her er kallgrafen for denne funksjonen:";
}

QCString TranslatorNorwegian::trSearchForIndex()
{
  return "Søk etter";
}

QCString TranslatorNorwegian::trSearchResultsTitle()
{
  return "Søkeresultater";
}

QCString TranslatorNorwegian::trSearchMatches()
{
  return "Treff:";
}

QCString TranslatorNorwegian::trDirIndex()
{
  return "Kataloghierarki";
}

QCString TranslatorNorwegian::trDirDocumentation()
{
  return "Katalogdokumentasjon";
}

QCString TranslatorNorwegian::trDirectories()
{
  return "Kataloger";
}

QCString TranslatorNorwegian::trDirDescription()
{
  return "Dette kataloghierarkiet er grovsortert, men ikke helt, alfabetisk:";
}

// Two adjacent literals that the compiler joins into one. The space after "fra" at the end of the
// first is needed, otherwise the words would run together as "frafunksjonen".
QCString TranslatorNorwegian::trOverloadText()
{
  return "Dette er en overlastet medlemsfunksjon, gitt for enkelhets skyld. Den skiller seg fra "
         "funksjonen ovenfor bare i hvilke argumenter den tar.";
}

QCString TranslatorNorwegian::trEnumerationValueDocumentation()
{
  return "Enumerasjonsverdi-dokumentasjon";
}

QCString TranslatorNorwegian::trInterfaces()
{
  return "Grensesnitt";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorNorwegian::trClass(bool first_capital, bool singular)
{
  // The noun is given as a capitalised stem, a lower-case stem, a singular ending and a plural
  // ending. With first_capital true and singular false this yields "Klasse" + "r" = "Klasser";
  // with both reversed it yields "klasse". The other noun methods follow the same pattern.
  return nounForm(first_capital, singular, "Klasse", "klasse", "", "r");
}

QCString TranslatorNorwegian::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Fil", "fil", "", "er");
}

QCString TranslatorNorwegian::trNamespace(bool first_capital, bool singular)
{
  // "Navnerom" is the same in singular and plural, so both endings are empty and only the capital
  // letter varies.
  return nounForm(first_capital, singular, "Navnerom", "navnerom", "", "");
}

QCString TranslatorNorwegian::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Gruppe", "gruppe", "", "r");
}

QCString TranslatorNorwegian::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Side", "side", "", "r");
}

QCString TranslatorNorwegian::trMember(bool first_capital, bool singular)
{
  // The plural doubles the final m, so the ending has to be "mer": "medlem" + "mer" = "medlemmer".
  // With the plain "er" it would be misspelt.
  return nounForm(first_capital, singular, "Medlem", "medlem", "", "mer");
}

QCString TranslatorNorwegian::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "e");
}

QCString TranslatorNorwegian::trAuthor(bool first_capital, bool singular)
{
  // The stem already ends in "er", so the plural adds only "e", giving "forfattere".
  return nounForm(first_capital, singular, "Forfatter", "forfatter", "", "e");
}

QCString TranslatorNorwegian::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Katalog", "katalog", "", "er");
}

// ---- completeness phrases ---------------------------------------------------------

static QCString hereIsAList(bool extractAll)
{
  // Both openings end in a space because callers append a noun at once. With extractAll false the
  // word "dokumenterte" is added, telling the reader that undocumented entries are left out. The
  // conditional yields a plain C string, and the QCString return type converts it, so callers can
  // use + on the result.
  return extractAll ? "Her er en liste over alle " : "Her er en liste over alle dokumenterte ";
}

// The noun must be a plural in lower case, since it lands in the middle of the sentence. With
// extractAll false the result is "Her er en liste over alle dokumenterte filer med korte
// beskrivelser:".
QCString TranslatorNorwegian::trFileListDescription(bool extractAll)
{
  return hereIsAList(extractAll) + "filer med korte beskrivelser:";
}

QCString TranslatorNorwegian::trNamespaceListDescription(bool extractAll)
{
  return hereIsAList(extractAll) + "navnerom med korte beskrivelser:";
}

// Built in four steps: the shared opening, the kind of member, the linking words, and the target
// of the links. Two independent switches, extractAll and the C option, give four sentences. With
// extractAll true and C mode off the result is "Her er en liste over alle klassemedlemmer med
// koblinger til klassene de hører til:".
QCString TranslatorNorwegian::trCompoundMembersDescription(bool extractAll)
{
  QCString result = hereIsAList(extractAll);
  // The C option is consulted here and again for the ending. Both tests must use the same option,
  // or the sentence would mix fields with classes.
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "struct- og unionfelter" : "klassemedlemmer";
  result += " med koblinger til ";
  // When everything is extracted, the links are described as leading to the owning class or
  // struct; otherwise they are described as leading to the documentation of the single member.
  // Each ending closes the sentence with its colon.
  if (extractAll)
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "struct'ene/unionene de hører til:"
                                                      : "klassene de hører til:";
  else
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "struct/union dokumentasjon for hvert felt:"
                                                      : "klassedokumentasjonen for hvert medlem:";
  return result;
}

// Works like trCompoundMembersDescription, but only the middle part depends on the C option; the
// ending depends on extractAll alone. With both off the result is "Her er en liste over alle
// dokumenterte filmedlemmer med koblinger til dokumentasjonen:".
QCString TranslatorNorwegian::trFileMembersDescription(bool extractAll)
{
  QCString result = hereIsAList(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "funksjoner, variabler, definisjoner, enum'er, og typedef'er"
                : "filmedlemmer";
  result += " med koblinger til ";
  result += extractAll ? "filene de hører til:" : "dokumentasjonen:";
  return result;
}

QCString TranslatorNorwegian::trNamespaceMemberDescription(bool extractAll)
{
  // The parentheses around the conditional are required: + binds tighter than ?:, so without them
  // the whole concatenation would be taken as the condition.
  return hereIsAList(extractAll) + "navneromsmedlemmer med koblinger til " +
         (extractAll ? "navneromsdokumentasjonen for hvert medlem:" : "navnerommet de hører til:");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorNorwegian::trCompoundReference(const char *clName, CompoundType compType,
                                                  bool isTemplate)
{
  // The order is class, struct, union, interface, protocol, category, exception. compoundKindWord
  // picks the entry for compType, so entries must not be reordered, and the table in
  // trGeneratedFromFiles has to keep the same sequence. Each word starts with a space because it
  // is appended directly after the name.
  static const char *const words[7] = {" Klasse",   " Struct",   " Union", " Grensesnitt",
                                       " Protocol", " Category", " Unntak"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  // The template word goes between the kind and the closing word. For a template class Foo the
  // steps give "Foo", "Foo Klasse", "Foo Klasse Mal" and finally "Foo Klasse Mal Referanse".
  if (isTemplate) result += " Mal";
  result += " Referanse";
  return result;
}

QCString TranslatorNorwegian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // The determiner is stored with each noun because it depends on gender: "dette" for the neuter
  // words, "denne" for the rest. Unlike the table in trCompoundReference, the entries have no
  // leading space, as the text before them already ends in one.
  static const char *const words[7] = {"denne klasse",    "denne struct",   "denne union",
                                       "dette interface", "denne protocol", "denne category",
                                       "dette unntak"};
  QCString result("Dokumentasjonen for ");
  result += compoundKindWord(compType, words);
  result += " ble generert fra følgende fil";
  // "fil" has already been written, so only the remainder is added: a colon gives "fil:" for a
  // single source file, and "er:" gives the plural "filer:".
  result += single ? ":" : "er:";
  return result;
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorNorwegian::trWriteList(int numEntries)
{
  // markerList builds the enumeration for numEntries items; only the Norwegian joining text is
  // supplied here. The inheritance and implementation phrases below all go through this method, so
  // altering the joiner changes every one of them.
  return markerList(numEntries, ", og ");
}

QCString TranslatorNorwegian::trInheritsList(int numEntries)
{
  // Wraps the enumeration in a lead-in that ends with a space and a closing full stop. The
  // following four phrases have the same shape and differ only in the lead-in, so trWriteList must
  // not add its own full stop.
  return "Arver " + trWriteList(numEntries) + ".";
}

QCString TranslatorNorwegian::trInheritedByList(int numEntries)
{
  return "Arvet av " + trWriteList(numEntries) + ".";
}

QCString TranslatorNorwegian::trReimplementedFromList(int numEntries)
{
  return "Reimplementert fra " + trWriteList(numEntries) + ".";
}

QCString TranslatorNorwegian::trReimplementedInList(int numEntries)
{
  return "Reimplementert i " + trWriteList(numEntries) + ".";
}

QCString TranslatorNorwegian::trImplementedFromList(int numEntries)
{
  return "Implementerer " + trWriteList(numEntries) + ".";
}

QCString TranslatorNorwegian::trImplementedInList(int numEntries)
{
  return "Implementert i " + trWriteList(numEntries) + ".";
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorNorwegian::trGeneratedAutomatically(const char *s)
{
  QCString result("Generert automatisk av Quorvex");
  // A null s leaves out the " for " part, giving "Generert automatisk av Quorvex fra kildekoden.";
  // with Foo it becomes "Generert automatisk av Quorvex for Foo fra kildekoden." The test is for
  // null only, not for an empty string. QCString around " for " is needed because two char
  // pointers cannot be added.
  if (s) result += QCString(" for ") + s;
  result += " fra kildekoden.";
  return result;
}

// The date is put in unconditionally, while a null projName drops its part. The text deliberately
// stops at "av" without a full stop, as the name of the generator is expected next: "Generert
// <date> for Foo av".
QCString TranslatorNorwegian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Generert ") + date;
  if (projName) result += QCString(" for ") + projName;
  result += " av";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorNorwegian::trSearchResults(int numDocuments)
{
  // numDocuments only chooses the grammatical form: none, exactly one, or several. Any other
  // value, a negative one included, falls through to the plural text.
  if (numDocuments == 0) return "Beklager, men ingen dokumenter ble funnet.";
  if (numDocuments == 1) return "Fant <b>ett</b> dokument som passet ditt søk.";
  // The count is not inserted here: $num is returned literally as a placeholder for later
  // substitution and must survive any rewording unchanged.
  return "Fant <b>$num</b> dokumenter som passet ditt søk. "
         "De beste treffene vises først.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorNorwegian::trLegendDocs()
{
  // The result is documentation source, not finished HTML: commands such as \\code and \\c are
  // written with doubled backslashes so that one reaches the output. The first literal is wrapped
  // in QCString so that + joins strings. The value 200 for MAX_DOT_GRAPH_HEIGHT is just part of
  // the explanation and is not read from the configuration, whereas DOT_IMAGE_FORMAT is read and
  // becomes the file extension; with png the image is graph_legend.png.
  return QCString("Denne siden forklarer hvordan man tolker grafene som genereres av "
                  "quorvex.<p>\n"
                  "Se på følgende eksempel:\n"
                  "\\code\n"
                  "/*! Usynlig klasse på grunn av avkorting */\n"
                  "class Invisible { };\n\n"
                  "/*! Avkortet klasse, arverelasjonen er skjult */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Klasse som ikke er dokumentert med quorvex-kommentarer */ class Undocumented "
                  "{ };\n\n"
                  "/*! Klasse som arves med offentlig arv */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! A template class */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Klasse som arves med beskyttet arv */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Klasse som arves med privat arv */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Klasse som brukes av den arvede klassen */\n"
                  "class Used { };\n\n"
                  "/*! Superklasse som arver fra flere andre klasser */\n"
                  "class Inherited : public PublicBase,\n"
                  "                  protected ProtectedBase,\n"
                  "                  private PrivateBase,\n"
                  "                  public Undocumented,\n"
                  "                  public Templ<int>\n"
                  "{\n"
                  "  private:\n"
                  "    Used *m_usedClass;\n"
                  "};\n"
                  "\\endcode\n"
                  "Hvis \\c MAX_DOT_GRAPH_HEIGHT i konfigurasjonsfilen er satt til 200, "
                  "gir dette følgende graf:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Boksene i grafen ovenfor har følgende betydning:\n"
         "<ul>\n"
         "<li>En fylt svart boks representerer structen eller klassen som grafen er "
         "generert for.\n"
         "<li>En boks med svart ramme angir en dokumentert struct eller klasse.\n"
         "<li>En boks med grå ramme angir en udokumentert struct eller klasse.\n"
         "<li>En boks med rød ramme angir en dokumentert struct eller klasse der ikke "
         "alle arve- og innholdsrelasjoner vises. En graf avkortes hvis den ikke "
         "passer innenfor de angitte grensene.\n"
         "</ul>\n"
         "Pilene har følgende betydning:\n"
         "</ul>\n"
         "<li>En mørkeblå pil brukes for å vise offentlig arv mellom to klasser.\n"
         "<li>En mørkegrønn pil brukes for beskyttet arv.\n"
         "<li>En mørkerød pil brukes for privat arv.\n"
         "<li>En lilla stiplet pil brukes hvis en klasse er inneholdt i eller brukes av "
         "en annen klasse. Pilen er merket med variabelen eller variablene som den "
         "utpekte klassen eller structen er tilgjengelig gjennom.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorNorwegian::trClassDiagram(const char *clName)
{
  // The name is placed before the colon, so Foo gives "Arvediagram for Foo:".
  // trCollaborationDiagram and trInclDepGraph are built the same way with other lead-ins.
  return QCString("Arvediagram for ") + clName + ":";
}

QCString TranslatorNorwegian::trFileReference(const char *fileName)
{
  // Here the name comes first and the fixed word after it, with the separating space in the
  // literal: foo.h gives "foo.h filreferanse". The namespace and directory variants use the same
  // order.
  return QCString(fileName) + " filreferanse";
}

QCString TranslatorNorwegian::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " navneromsreferanse";
}

QCString TranslatorNorwegian::trCollaborationDiagram(const char *clName)
{
  return QCString("Samarbeidsdiagram for ") + clName + ":";
}

QCString TranslatorNorwegian::trInclDepGraph(const char *fName)
{
  return QCString("Avhengighetsgraf for ") + fName + ":";
}

QCString TranslatorNorwegian::trPackage(const char *name)
{
  return QCString("Package ") + name;
}

// filename is a non-const reference, so callers need a named QCString and cannot pass a literal or
// a temporary. It is only read here; the joined text is returned as a new string.
QCString TranslatorNorwegian::trSourceFile(QCString &filename)
{
  return "Kildefil " + filename;
}

QCString TranslatorNorwegian::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Katalog referanse";
}
