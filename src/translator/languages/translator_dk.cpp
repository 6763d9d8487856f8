// Compiled from a copy in ISO-8859-1 (see QUORVEX_LEGACY_LANGUAGES in CMakeLists.txt).
#include "translator_dk.h"

#include <cctype>

#include "config.h"

// Supplies the Danish wording for the text of generated documentation: headings, labels, list
// introductions, nouns, dates and the explanation of the graphs. A method either returns a
// finished phrase or assembles one from its arguments, and the result is handed back as a QCString
// with no member state kept between calls. Some phrases also depend on the configuration, which is
// read again on each such call, so it has to be loaded before they are requested. Shared helpers
// build the repeated patterns, so changing one of them alters several phrases at once.
QCString TranslatorDanish::idLanguage()
{
  return "danish";
}

// The doubled backslashes put single ones in the LaTeX source, and each command ends in a newline
// so that whatever follows starts on its own line. babel selects Danish hyphenation and built-in
// names, while the T1 encoding has real glyphs for æ, ø and å, which hyphenation of words
// containing them relies on.
QCString TranslatorDanish::latexLanguageSupportCommand()
{
  return "\\usepackage[danish]{babel}\n\\usepackage[T1]{fontenc}\n";
}

// Must agree with the bytes that the literals below hold after compilation. In ISO-8859-1 the
// letter ø is one byte; were the same literals compiled as UTF-8, it would be two bytes, and a
// reader that believes this charset name would show two wrong characters.
QCString TranslatorDanish::idLanguageCharset()
{
  return "iso-8859-1";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorDanish::trRelatedFunctions()
{
  return "Relaterede funktioner";
}

// The parentheses and the full stop belong to the phrase, so it can stand as a complete remark
// beside the heading from trRelatedFunctions.
QCString TranslatorDanish::trRelatedSubscript()
{
  return "(Bemærk at disse ikke er medlemsfunktioner.)";
}

QCString TranslatorDanish::trDetailedDescription()
{
  return "Detaljeret beskrivelse";
}

QCString TranslatorDanish::trMemberTypedefDocumentation()
{
  return "Dokumentation af medlems-typedefinitioner";
}

QCString TranslatorDanish::trMemberEnumerationDocumentation()
{
  return "Dokumentation af medlems-enumerationer";
}

QCString TranslatorDanish::trMemberFunctionDocumentation()
{
  return "Dokumentation af medlemsfunktioner";
}

QCString TranslatorDanish::trMemberDataDocumentation()
{
  // In C mode the object-oriented term gives way to the plain word for fields. The option is
  // queried at the moment of the call and not cached, so the answer follows the current
  // configuration. The other methods that test OPTIMIZE_OUTPUT_FOR_C work the same way.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentation af felter";
  return "Dokumentation af feltvariable";
}

QCString TranslatorDanish::trMore()
{
  return "Mere...";
}

QCString TranslatorDanish::trListOfAllMembers()
{
  return "Liste over alle medlemmer";
}

QCString TranslatorDanish::trMemberList()
{
  return "Liste over medlemmer";
}

// An unfinished sentence whose trailing space leaves room for a name. trIncludingInheritedMembers
// starts with a comma and carries the full stop, so the two fit around a name: "... medlemmer for
// Stack, inklusive alle nedarvede medlemmer." Edit the spacing and punctuation of both together.
QCString TranslatorDanish::trThisIsTheListOfAllMembers()
{
  return "Dette er den komplette liste over medlemmer for ";
}

QCString TranslatorDanish::trIncludingInheritedMembers()
{
  return ", inklusive alle nedarvede medlemmer.";
}

QCString TranslatorDanish::trEnumName()
{
  return "enumerationsnavn";
}

QCString TranslatorDanish::trEnumValue()
{
  return "enumerationsværdi";
}

// Lower case and without punctuation, so it reads as a fragment inside a line. For whole sentences
// about a definition's location there are trDefinedAtLineInSourceFile and trDefinedInSourceFile.
QCString TranslatorDanish::trDefinedIn()
{
  return "defineret i";
}

QCString TranslatorDanish::trModules()
{
  return "Moduler";
}

QCString TranslatorDanish::trClassHierarchy()
{
  return "Klassehierarki";
}

// In C mode this gives the same word as trCompounds and trClasses, "Datastrukturer"; otherwise it
// is a longer title than their "Klasser". A new term for data structures has to be changed in all
// three, or C output will mix two names for one thing.
QCString TranslatorDanish::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturer";
  return "Oversigt over klasser";
}

QCString TranslatorDanish::trFileList()
{
  return "Filoversigt";
}

QCString TranslatorDanish::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data-felter";
  return "Klasse-medlemmer";
}

// The C wording speaks of global symbols, as C code has no class members to set file members apart
// from. trFileMembersDescription goes further and spells out the kinds of symbol in C mode.
QCString TranslatorDanish::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globale symboler";
  return "Fil-medlemmer";
}

QCString TranslatorDanish::trRelatedPages()
{
  return "Relaterede sider";
}

QCString TranslatorDanish::trExamples()
{
  return "Eksempler";
}

QCString TranslatorDanish::trSearch()
{
  return "Søg";
}

// The text itself says that the order is nearly but not entirely alphabetical, so a reader is not
// promised a strict sort. trDirDescription makes the same reservation for directories and should
// keep matching wording.
QCString TranslatorDanish::trClassHierarchyDescription()
{
  return "Denne nedarvningsliste er sorteret næsten, men ikke helt, alfabetisk:";
}

// The C variant names data structures alone, while the general one lists classes, structs, unions
// and interfaces. Both end in a colon because they introduce a list.
QCString TranslatorDanish::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Her er datastrukturerne med korte beskrivelser:";
  return "Her er klasserne, strukturerne, unionerne og grænsefladerne med korte beskrivelser:";
}

QCString TranslatorDanish::trExamplesDescription()
{
  return "Her er en liste over alle eksempler:";
}

QCString TranslatorDanish::trRelatedPagesDescription()
{
  return "Her er en liste over alle relaterede dokumentationssider:";
}

QCString TranslatorDanish::trModulesDescription()
{
  return "Her er en liste over alle moduler:";
}

QCString TranslatorDanish::trDocumentation()
{
  return "Dokumentation";
}

// Gives the same text as trModulesIndex. The two are separate entries that merely coincide in
// Danish, so changing one does not change the other.
QCString TranslatorDanish::trModuleIndex()
{
  return "Modulindeks";
}

QCString TranslatorDanish::trHierarchicalIndex()
{
  return "Hierarkisk indeks";
}

QCString TranslatorDanish::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Indeks over datastrukturer";
  return "Klasseindeks";
}

QCString TranslatorDanish::trFileIndex()
{
  return "Filindeks";
}

QCString TranslatorDanish::trModuleDocumentation()
{
  return "Modul-dokumentation";
}

QCString TranslatorDanish::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastruktur-dokumentation";
  return "Klasse-dokumentation";
}

QCString TranslatorDanish::trFileDocumentation()
{
  return "Fil-dokumentation";
}

QCString TranslatorDanish::trExampleDocumentation()
{
  return "Eksempel-dokumentation";
}

QCString TranslatorDanish::trPageDocumentation()
{
  return "Side-dokumentation";
}

QCString TranslatorDanish::trReferenceManual()
{
  return "Referencemanual";
}

QCString TranslatorDanish::trDefines()
{
  return "Makroer";
}

QCString TranslatorDanish::trFuncProtos()
{
  return "Funktionsprototyper";
}

QCString TranslatorDanish::trTypedefs()
{
  return "Typedefinitioner";
}

QCString TranslatorDanish::trEnumerations()
{
  return "Enumerationer";
}

QCString TranslatorDanish::trFunctions()
{
  return "Funktioner";
}

QCString TranslatorDanish::trVariables()
{
  return "Variable";
}

QCString TranslatorDanish::trEnumerationValues()
{
  return "Enumerationsværdier";
}

QCString TranslatorDanish::trDefineDocumentation()
{
  return "Makro-dokumentation";
}

QCString TranslatorDanish::trFunctionPrototypeDocumentation()
{
  return "Dokumentation af funktionsprototyper";
}

QCString TranslatorDanish::trTypedefDocumentation()
{
  return "Dokumentation af typedefinitioner";
}

QCString TranslatorDanish::trEnumerationTypeDocumentation()
{
  return "Dokumentation af enumerationstyper";
}

QCString TranslatorDanish::trFunctionDocumentation()
{
  return "Funktions-dokumentation";
}

QCString TranslatorDanish::trVariableDocumentation()
{
  return "Variabel-dokumentation";
}

QCString TranslatorDanish::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturer";
  return "Klasser";
}

QCString TranslatorDanish::trWrittenBy()
{
  return "skrevet af";
}

QCString TranslatorDanish::trForInternalUseOnly()
{
  return "Kun til intern brug.";
}

QCString TranslatorDanish::trWarning()
{
  return "Advarsel";
}

QCString TranslatorDanish::trVersion()
{
  return "Version";
}

QCString TranslatorDanish::trDate()
{
  return "Dato";
}

QCString TranslatorDanish::trReturns()
{
  return "Returnerer";
}

QCString TranslatorDanish::trSeeAlso()
{
  return "Se også";
}

QCString TranslatorDanish::trParameters()
{
  return "Parametre";
}

QCString TranslatorDanish::trExceptions()
{
  return "Undtagelser";
}

QCString TranslatorDanish::trGeneratedBy()
{
  return "Genereret af";
}

QCString TranslatorDanish::trNamespaceList()
{
  return "Oversigt over namespaces";
}

// The C++ term is left in English, and trRelatedFunctionDocumentation uses the same word. Slots
// and namespaces are likewise kept as English terms in their headings, so translating one of these
// words means going through all the phrases that contain it.
QCString TranslatorDanish::trFriends()
{
  return "Friends";
}

QCString TranslatorDanish::trRelatedFunctionDocumentation()
{
  return "Dokumentation af friends og af relaterede funktioner";
}

QCString TranslatorDanish::trPublicMembers()
{
  return "Offentlige metoder";
}

QCString TranslatorDanish::trPublicSlots()
{
  return "Offentlige slots";
}

QCString TranslatorDanish::trSignals()
{
  return "Signaler";
}

QCString TranslatorDanish::trStaticPublicMembers()
{
  return "Statiske offentlige metoder";
}

QCString TranslatorDanish::trProtectedMembers()
{
  return "Beskyttede metoder";
}

QCString TranslatorDanish::trProtectedSlots()
{
  return "Beskyttede slots";
}

QCString TranslatorDanish::trStaticProtectedMembers()
{
  return "Statiske beskyttede metoder";
}

QCString TranslatorDanish::trPrivateMembers()
{
  return "Private metoder";
}

QCString TranslatorDanish::trPrivateSlots()
{
  return "Private slots";
}

QCString TranslatorDanish::trStaticPrivateMembers()
{
  return "Statiske private metoder";
}

QCString TranslatorDanish::trNamespaceMembers()
{
  return "Namespace-medlemmer";
}

QCString TranslatorDanish::trNamespaceIndex()
{
  return "Namespace-indeks";
}

QCString TranslatorDanish::trNamespaceDocumentation()
{
  return "Namespace-dokumentation";
}

QCString TranslatorDanish::trNamespaces()
{
  return "Namespaces";
}

QCString TranslatorDanish::trAlphabeticalList()
{
  return "Alfabetisk oversigt";
}

QCString TranslatorDanish::trReturnValues()
{
  return "Returværdier";
}

QCString TranslatorDanish::trMainPage()
{
  return "Hovedside";
}

QCString TranslatorDanish::trPageAbbreviation()
{
  return "s.";
}

// @0 and @1 are placeholders that stay in the returned text, here for the line and then the file.
// A translation may move them within the sentence but must keep the numbers, since the number
// tells which value goes where.
QCString TranslatorDanish::trDefinedAtLineInSourceFile()
{
  return "Defineret på linje @0 i filen @1.";
}

// With no line number in this sentence the file is @0, whereas in trDefinedAtLineInSourceFile it
// is @1. Copying the marker from one sentence to the other would therefore refer to the wrong
// value.
QCString TranslatorDanish::trDefinedInSourceFile()
{
  return "Defineret i filen @0.";
}

QCString TranslatorDanish::trDeprecated()
{
  return "Forældet";
}

QCString TranslatorDanish::trConstructorDocumentation()
{
  return "Dokumentation af konstruktører og destruktører";
}

QCString TranslatorDanish::trGotoSourceCode()
{
  return "Gå til kildekoden for denne fil.";
}

QCString TranslatorDanish::trGotoDocumentation()
{
  return "Gå til dokumentationen for denne fil.";
}

QCString TranslatorDanish::trPrecondition()
{
  return "Forudsætning";
}

QCString TranslatorDanish::trPostcondition()
{
  return "Efterbetingelse";
}

QCString TranslatorDanish::trInvariant()
{
  return "Invariant";
}

// The colon is part of the phrase, as it is in trDefineValue, so a value can follow without
// further punctuation.
QCString TranslatorDanish::trInitialValue()
{
  return "Startværdi:";
}

QCString TranslatorDanish::trCode()
{
  return "kildekode";
}

QCString TranslatorDanish::trGraphicalHierarchy()
{
  return "Grafisk klassehierarki";
}

QCString TranslatorDanish::trGotoGraphicalHierarchy()
{
  return "Gå til det grafiske klassehierarki";
}

QCString TranslatorDanish::trGotoTextualHierarchy()
{
  return "Gå til det tekstuelle klassehierarki";
}

QCString TranslatorDanish::trPageIndex()
{
  return "Sideindeks";
}

QCString TranslatorDanish::trNote()
{
  return "Note";
}

QCString TranslatorDanish::trPublicTypes()
{
  return "Offentlige typer";
}

QCString TranslatorDanish::trPublicAttribs()
{
  // Of the attribute headings this is the one that changes in C mode; the static, protected and
  // private variants return the same text in either mode.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datafelter";
  return "Offentlige attributter";
}

QCString TranslatorDanish::trStaticPublicAttribs()
{
  return "Statiske offentlige attributter";
}

QCString TranslatorDanish::trProtectedTypes()
{
  return "Beskyttede typer";
}

QCString TranslatorDanish::trProtectedAttribs()
{
  return "Beskyttede attributter";
}

QCString TranslatorDanish::trStaticProtectedAttribs()
{
  return "Statiske beskyttede attributter";
}

QCString TranslatorDanish::trPrivateTypes()
{
  return "Private typer";
}

QCString TranslatorDanish::trPrivateAttribs()
{
  return "Private attributter";
}

QCString TranslatorDanish::trStaticPrivateAttribs()
{
  return "Statiske private attributter";
}

QCString TranslatorDanish::trTodo()
{
  return "Todo";
}

QCString TranslatorDanish::trTodoList()
{
  return "Liste over opgaver";
}

QCString TranslatorDanish::trReferencedBy()
{
  return "Refereret til af";
}

QCString TranslatorDanish::trRemarks()
{
  return "Bemærkninger";
}

QCString TranslatorDanish::trAttention()
{
  return "Giv agt";
}

QCString TranslatorDanish::trInclByDepGraph()
{
  return "Denne graf viser, hvilke filer der direkte eller indirekte inkluderer denne fil:";
}

QCString TranslatorDanish::trSince()
{
  return "Siden";
}

QCString TranslatorDanish::trLegendTitle()
{
  return "Graf-forklaring";
}

// Lower case because it is a short label, in contrast to trLegendTitle, which is capitalised as a
// title.
QCString TranslatorDanish::trLegend()
{
  return "forklaring";
}

QCString TranslatorDanish::trTest()
{
  return "Test";
}

QCString TranslatorDanish::trTestList()
{
  return "Testliste";
}

QCString TranslatorDanish::trDCOPMethods()
{
  return "DCOP-metoder";
}

QCString TranslatorDanish::trProperties()
{
  return "Egenskaber";
}

QCString TranslatorDanish::trPropertyDocumentation()
{
  return "Egenskabsdokumentation";
}

QCString TranslatorDanish::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturer";
  return "Klasser";
}

QCString TranslatorDanish::trPackageList()
{
  return "Pakkeoversigt";
}

QCString TranslatorDanish::trPackageListDescription()
{
  return "Her er pakkerne med korte beskrivelser (hvis de findes):";
}

QCString TranslatorDanish::trPackages()
{
  return "Pakker";
}

QCString TranslatorDanish::trDefineValue()
{
  return "Værdi:";
}

QCString TranslatorDanish::trBug()
{
  return "Fejl";
}

QCString TranslatorDanish::trBugList()
{
  return "Liste over fejl";
}

// Returned as text, not as a number. Windows code page 1252 gives the printable ISO-8859-1
// characters the same byte values, so the Danish letters mean the same under this value as under
// idLanguageCharset.
QCString TranslatorDanish::trRTFansicp()
{
  return "1252";
}

QCString TranslatorDanish::trRTFCharSet()
{
  return "0";
}

QCString TranslatorDanish::trRTFGeneralIndex()
{
  return "Indeks";
}

QCString TranslatorDanish::trReferences()
{
  return "Referencer";
}

QCString TranslatorDanish::trRTFTableOfContents()
{
  return "Indholdsfortegnelse";
}

QCString TranslatorDanish::trDeprecatedList()
{
  return "Liste over forældede elementer";
}

QCString TranslatorDanish::trEvents()
{
  return "Hændelser";
}

QCString TranslatorDanish::trEventDocumentation()
{
  return "Hændelsesdokumentation";
}

QCString TranslatorDanish::trPackageTypes()
{
  return "Pakke-typer";
}

QCString TranslatorDanish::trPackageMembers()
{
  return "Pakke-funktioner";
}

QCString TranslatorDanish::trStaticPackageMembers()
{
  return "Statiske pakke-funktioner";
}

QCString TranslatorDanish::trPackageAttribs()
{
  return "Pakke-attributter";
}

QCString TranslatorDanish::trStaticPackageAttribs()
{
  return "Statiske pakke-attributter";
}

QCString TranslatorDanish::trAll()
{
  return "Alle";
}

QCString TranslatorDanish::trCallGraph()
{
  return "Her er kald-grafen for denne funktion:";
}

QCString TranslatorDanish::trSearchForIndex()
{
  return "Søg efter";
}

QCString TranslatorDanish::trSearchResultsTitle()
{
  return "Søgeresultater";
}

QCString TranslatorDanish::trSearchMatches()
{
  return "Fundne ord:";
}

QCString TranslatorDanish::trDirIndex()
{
  return "Katalogstruktur";
}

QCString TranslatorDanish::trDirDocumentation()
{
  return "Katalog-dokumentation";
}

QCString TranslatorDanish::trDirectories()
{
  return "Kataloger";
}

QCString TranslatorDanish::trDirDescription()
{
  return "Denne katalogstruktur er sorteret næsten, men ikke helt, alfabetisk:";
}

QCString TranslatorDanish::trOverloadText()
{
  // Adjacent literals are joined at compile time with nothing between them. The space at the end
  // of the first one is what keeps "kun" and "fra" apart.
  return "Dette er en overloaded medlemsfunktion, givet for bekvemmelighed. Den adskiller sig kun "
         "fra ovenstående funktion i hvilke argumenter den tager.";
}

QCString TranslatorDanish::trCallerGraph()
{
  return "Her er kalder-grafen for denne funktion:";
}

QCString TranslatorDanish::trEnumerationValueDocumentation()
{
  return "Dokumentation af enumerationsværdier";
}

QCString TranslatorDanish::trMemberFunctionDocumentationFortran()
{
  return "Dokumentation af medlemsfunktioner/subrutiner";
}

QCString TranslatorDanish::trCompoundListFortran()
{
  return "Oversigt over datatyper";
}

// Fortran output has its own set of phrases, and these do not consult OPTIMIZE_OUTPUT_FOR_C. The
// wording here equals the C variant of trCompoundMembers, but it is a separate literal.
QCString TranslatorDanish::trCompoundMembersFortran()
{
  return "Data-felter";
}

QCString TranslatorDanish::trCompoundListDescriptionFortran()
{
  return "Her er datatyperne med korte beskrivelser:";
}

QCString TranslatorDanish::trCompoundIndexFortran()
{
  return "Datatype-indeks";
}

QCString TranslatorDanish::trTypeDocumentation()
{
  return "Datatype-dokumentation";
}

QCString TranslatorDanish::trSubprograms()
{
  return "Funktioner/subrutiner";
}

QCString TranslatorDanish::trSubprogramDocumentation()
{
  return "Dokumentation af funktioner/subrutiner";
}

QCString TranslatorDanish::trDataTypes()
{
  return "Datatyper";
}

QCString TranslatorDanish::trModulesList()
{
  return "Modulliste";
}

QCString TranslatorDanish::trModulesMembers()
{
  return "Modulmedlemmer";
}

QCString TranslatorDanish::trModulesIndex()
{
  return "Modulindeks";
}

QCString TranslatorDanish::trTypeConstraints()
{
  return "Typebegrænsninger";
}

QCString TranslatorDanish::trLoading()
{
  return "Indlæser...";
}

QCString TranslatorDanish::trGlobalNamespace()
{
  return "Globalt namespace";
}

QCString TranslatorDanish::trSearching()
{
  return "Søger...";
}

QCString TranslatorDanish::trNoMatches()
{
  return "Ingen fund";
}

QCString TranslatorDanish::trCiteReferences()
{
  return "Litteraturhenvisninger";
}

QCString TranslatorDanish::trCopyright()
{
  return "Ophavsret";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorDanish::createNoun(bool first_capital, bool singular, const char *base,
                                      const char *plurSuffix)
{
  QCString result(base);
  // Writes the first character in place, so the stem must not be empty. The cast to unsigned char
  // is needed because toupper is undefined for negative values other than EOF, which a plain char
  // above 127 can be. The stems passed in this file all begin with an ASCII letter.
  if (first_capital) result.at(0) = (char)toupper((unsigned char)result.at(0));
  // The ending is used for the plural alone, so in the singular its value has no effect.
  if (!singular) result += plurSuffix;
  return result;
}

QCString TranslatorDanish::trClass(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "klasse", "r");
}

QCString TranslatorDanish::trFile(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "fil", "er");
}

QCString TranslatorDanish::trNamespace(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "namespace", "s");
}

QCString TranslatorDanish::trGroup(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "gruppe", "r");
}

QCString TranslatorDanish::trPage(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "side", "r");
}

// Danish doubles the final m in the plural, and the ending has to supply it: "medlem" plus "mer"
// gives "medlemmer". Passing "er" would yield a misspelling.
QCString TranslatorDanish::trMember(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "medlem", "mer");
}

// An adjective rather than a noun, but the same scheme fits: "global" takes an e in the plural and
// becomes "globale".
QCString TranslatorDanish::trGlobal(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "global", "e");
}

QCString TranslatorDanish::trAuthor(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "forfatter", "e");
}

QCString TranslatorDanish::trDir(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "katalog", "er");
}

// Hands over both spellings of the stem and separate endings for singular and plural, instead of
// having the first letter converted as createNoun does. The singular ending is empty because the
// stem is already the singular form; the plural is "moduler". trType and trSubprogram follow the
// same pattern.
QCString TranslatorDanish::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Modul", "modul", "", "er");
}

QCString TranslatorDanish::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Type", "type", "", "r");
}

QCString TranslatorDanish::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Subprogram", "subprogram", "", "er");
}

// ---- completeness phrases ---------------------------------------------------------

static QCString hereIsAList(bool extractAll, const char *documented)
{
  QCString result("Her er en liste over alle ");
  if (!extractAll) result += documented;
  return result;
}

// With extractAll false this gives "Her er en liste over alle dokumenterede filer med korte
// beskrivelser:"; with true the adjective drops out and the rest is unchanged.
QCString TranslatorDanish::trFileListDescription(bool extractAll)
{
  return hereIsAList(extractAll, "dokumenterede ") + "filer med korte beskrivelser:";
}

QCString TranslatorDanish::trNamespaceListDescription(bool extractAll)
{
  return hereIsAList(extractAll, "dokumenterede ") + "namespaces med korte beskrivelser:";
}

QCString TranslatorDanish::trModulesListDescription(bool extractAll)
{
  return hereIsAList(extractAll, "dokumenteret ") + "moduler med kort beskrivelse:";
}

// Two independent choices, extractAll and C mode, give four sentences. The noun depends on the
// mode alone, while the closing part depends on both. For documented items in C mode the text is
// "Her er en liste over alle dokumenterede felter i datastrukturer og unioner med links til
// datastruktur/unions-dokumentationen for hvert felt:".
QCString TranslatorDanish::trCompoundMembersDescription(bool extractAll)
{
  QCString result = hereIsAList(extractAll, "dokumenterede ");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "felter i datastrukturer og unioner"
                                                    : "klassemedlemmer";
  result += " med links til ";
  // The ending must name what the links lead to: the owning classes or structures when everything
  // is listed, the documentation of the individual member or field when just the documented ones
  // are.
  if (extractAll)
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "de datastrukturer/unioner, de hører til:"
                                                      : "de klasser, de hører til:";
  else
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                  ? "datastruktur/unions-dokumentationen for hvert felt:"
                  : "klassedokumentationen for hvert medlem:";
  return result;
}

// C mode changes the noun and extractAll changes both the adjective and the link target. The comma
// before "med" is in the shared middle part, so it must suit either noun.
QCString TranslatorDanish::trFileMembersDescription(bool extractAll)
{
  QCString result = hereIsAList(extractAll, "dokumenterede ");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "funktioner, variable, #defines, enumerationer og typedefinitioner"
                : "fil-medlemmer";
  result += ", med links til ";
  result += extractAll ? "de filer, de tilhører:" : "deres dokumentation:";
  return result;
}

QCString TranslatorDanish::trNamespaceMemberDescription(bool extractAll)
{
  // The parentheses around the conditional are required, because + binds more tightly than ?: and
  // would otherwise make the joined text the condition. The left operand is already a QCString, so
  // each + is string concatenation and not pointer arithmetic.
  return hereIsAList(extractAll, "dokumenterede ") + "namespace-medlemmer med links til " +
         (extractAll ? "namespace-dokumentationen for hvert medlem:"
                     : "det namespace, de hører til:");
}

// Adds its adjective itself because its opening reads "liste af alle", which differs from the text
// hereIsAList produces. An edit to that helper therefore does not reach this sentence.
QCString TranslatorDanish::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result("Her er en liste af alle ");
  if (!extractAll) result += "dokumenteret ";
  result += "datatype medlemmer";
  result += " med links til ";
  result +=
      extractAll ? "de datatyper som de tilhører:" : "data strukturer dokumenteret for hver medlem";
  return result;
}

QCString TranslatorDanish::trModulesMemberDescription(bool extractAll)
{
  QCString result("Her er en list over alle ");
  if (!extractAll) result += "Dokumentet ";
  result += "modulmemlemmer med link til ";
  result += extractAll ? "dokumentation for hvert model medlem:" : "moduler de tilhøre:";
  return result;
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorDanish::trCompoundReference(const char *clName, CompoundType compType,
                                               bool isTemplate)
{
  // The position in this table is what ties a word to its kind, so the order must stay as
  // compoundKindWord expects. The four such tables in this file keep one order: class or module,
  // structure or type, union, interface, protocol, category, exception. A new kind would need an
  // entry at the same position in each.
  static const char *const words[7] = {" Klasse-",      " Datastruktur-", " Union-",
                                       " Grænseflade-", " Protokol-",     " Kategori-",
                                       " Undtagelse-"};
  QCString result(clName);
  result += " ";
  result += compoundKindWord(compType, words);
  // The hyphens let the parts join into one Danish compound. For a class template "Klasse-",
  // "skabelon-" and "reference" make "Klasse-skabelon-reference"; without the template part it is
  // "Klasse-reference". A table entry lacking its final hyphen would run into the next part.
  if (isTemplate) result += "skabelon-";
  result += "reference";
  return result;
}

QCString TranslatorDanish::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                      bool isTemplate)
{
  // These entries begin with a space and have no hyphen, because the name is followed directly by
  // the word and the later parts bring their own spaces. A name "matrix" with the second entry
  // gives "matrix Type Reference", and isTemplate puts " Template" before the last word.
  static const char *const words[7] = {" Modul",    " Type",     " Union",     " Grænseflade",
                                       " Protocol", " Kategori", " Undtagelse"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " Template";
  result += " Reference";
  return result;
}

QCString TranslatorDanish::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"klasse",   "datastruktur", "union",     "grænseflade",
                                       "protokol", "kategori",     "undtagelse"};
  QCString result("Dokumentationen for denne ");
  result += compoundKindWord(compType, words);
  result += " blev genereret ud fra fil";
  // Danish attaches the definite article to the end of the noun, so the number is settled by
  // finishing the word "fil" begun above: "filen:" for one file and "filerne:" for several. This
  // is why the previous piece ends without a space.
  result += single ? "en:" : "erne:";
  return result;
}

QCString TranslatorDanish::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"modul",    "type",     "union",     "grænseflade",
                                       "protokol", "kategori", "undtagelse"};
  QCString result("The documentation for this ");
  result += compoundKindWord(compType, words);
  result += " var lavet udfra følgende file";
  result += single ? ":" : "r:";
  return result;
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorDanish::trWriteList(int numEntries)
{
  return markerList(numEntries, " og ");
}

// Wraps the list in a complete sentence, with the space before it and the full stop after it. The
// call returns a QCString, which is what allows a literal on either side of it. The count is
// passed on unchecked, as in the other five list sentences.
QCString TranslatorDanish::trInheritsList(int numEntries)
{
  return "Nedarver " + trWriteList(numEntries) + ".";
}

QCString TranslatorDanish::trInheritedByList(int numEntries)
{
  return "Nedarvet af " + trWriteList(numEntries) + ".";
}

QCString TranslatorDanish::trReimplementedFromList(int numEntries)
{
  return "Overskriver metode fra " + trWriteList(numEntries) + ".";
}

QCString TranslatorDanish::trReimplementedInList(int numEntries)
{
  return "Reimplementeret i " + trWriteList(numEntries) + ".";
}

QCString TranslatorDanish::trImplementedFromList(int numEntries)
{
  return "Implementerer " + trWriteList(numEntries) + ".";
}

QCString TranslatorDanish::trImplementedInList(int numEntries)
{
  return "Implementeret i " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorDanish::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                      int minutes, int seconds, bool includeTime)
{
  // The week starts on Monday here. How dayOfWeek and month turn into a position is decided in
  // dayName and monthName, so reordering these tables would shift every name without any compile
  // error.
  static const char *const days[] = {"Man", "Tir", "Ons", "Tor", "Fre", "Lør", "Søn"};
  static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
  QCString sdate;
  // Both names feed %s, so the helpers must yield plain C strings. The order is weekday, month,
  // day, year, and the day is not padded: the seventh appears as "7".
  sdate.sprintf("%s %s %d %d", dayName(days, dayOfWeek), monthName(months, month), day, year);
  if (includeTime)
  {
    QCString stime;
    // A precision of .2 sets a minimum of two digits, so hour 9, minute 5 and second 3 give "
    // 09:05:03". The leading space in the format separates the time from the date, which leaves no
    // stray space behind when the time is omitted.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorDanish::trGeneratedAutomatically(const char *s)
{
  QCString result("Automatisk genereret af Quorvex");
  // A null s drops the whole " for ..." part. With "Demo" the result is "Automatisk genereret af
  // Quorvex for Demo ud fra kildekoden."; with null the sentence closes up to "Quorvex ud fra
  // kildekoden." because each part carries its own leading space.
  if (s) result += QCString(" for ") + s;
  result += " ud fra kildekoden.";
  return result;
}

// Stops at the word for "by", with no generator name and no trailing space, so whoever uses it has
// to add both. The project name may be null and is then left out, whereas the date is used without
// such a test.
QCString TranslatorDanish::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Genereret ") + date;
  if (projName) result += QCString(" for ") + projName;
  result += " af";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorDanish::trSearchResults(int numDocuments)
{
  if (numDocuments == 0)
    return "Beklager, der er ingen dokumenter, der passer til din forespørgsel.";
  if (numDocuments == 1) return "Fandt <b>1</b> dokument, der passer til din forespørgsel.";
  // $num is left in the text literally, and numDocuments is not inserted here, so the placeholder
  // must survive translation unchanged. The hint that the best results come first appears just in
  // this plural case, where ranking has a meaning.
  return "Fandt <b>$num</b> dokumenter, der passer til din forespørgsel. "
         "De bedste resultater vises først.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorDanish::trLegendDocs()
{
  // The wrapper makes the first operand a QCString, so the + operators further down concatenate.
  // All the literals up to the closing parenthesis are merged at compile time, and line breaks in
  // the page come from the \n sequences, not from the layout here. In the sample, Undocumented has
  // an ordinary comment opener without the exclamation mark on purpose of the example: it
  // illustrates a class without documentation.
  return QCString("Denne side forklarer, hvordan man skal fortolke de grafer, der genereres af "
                  "quorvex.<p>\n"
                  "Se på følgende eksempel:\n"
                  "\\code\n"
                  "/*! Klasse der er usynlig på grund af afkortning */\n"
                  "class Invisible { };\n\n"
                  "/*! Afkortet klasse, nedarvningsrelationen er skjult */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Klasse der ikke er dokumenteret med quorvex-kommentarer */\n"
                  "class Undocumented { };\n\n"
                  "/*! Klasse der nedarves fra med offentlig nedarvning */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! En skabelonklasse */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Klasse der nedarves fra med beskyttet nedarvning */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Klasse der nedarves fra med privat nedarvning */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Klasse der bruges af den nedarvede klasse */\n"
                  "class Used { };\n\n"
                  "/*! Superklasse der nedarver fra en række andre klasser */\n"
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
                  "Hvis \\c MAX_DOT_GRAPH_HEIGHT i konfigurationsfilen er sat til 240, "
                  "vil dette resultere i følgende graf:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Kasserne i grafen ovenfor betyder følgende:\n"
         "<ul>\n"
         "<li>%En udfyldt sort kasse repræsenterer den struktur eller klasse, "
         "som grafen er genereret for.\n"
         "<li>%En kasse med en sort kant betegner en dokumenteret struktur eller klasse.\n"
         "<li>%En kasse med en grå kant betegner en udokumenteret struktur eller klasse.\n"
         "<li>%En kasse med en rød kant betegner en dokumenteret struktur eller klasse, "
         "for hvilken ikke alle nedarvnings- og indeholdelsesrelationer er vist. "
         "En graf afkortes, hvis den ikke passer inden for de angivne grænser.\n"
         "</ul>\n"
         "Pilene betyder følgende:\n"
         "<ul>\n"
         "<li>%En mørkeblå pil bruges til at vise en offentlig nedarvningsrelation "
         "mellem to klasser.\n"
         "<li>%En mørkegrøn pil bruges til beskyttet nedarvning.\n"
         "<li>%En mørkerød pil bruges til privat nedarvning.\n"
         "<li>%En lilla stiplet pil bruges, hvis en klasse er indeholdt i eller bruges af "
         "en anden klasse. Pilen er mærket med den eller de variable, "
         "som den udpegede klasse eller struktur er tilgængelig igennem.\n"
         "<li>%En gul stiplet pil viser forholdet mellem en skabelon-instans og den "
         "skabelonklasse, den er instantieret fra. Pilen er mærket med "
         "instansens skabelonparametre.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorDanish::trClassDiagram(const char *clName)
{
  return QCString("Stamtræ for ") + clName + ":";
}

// Here the name comes first, so the separating space sits at the start of the literal.
// trNamespaceReference is built the same way.
QCString TranslatorDanish::trFileReference(const char *fileName)
{
  return QCString(fileName) + " filreference";
}

QCString TranslatorDanish::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " namespace-reference";
}

QCString TranslatorDanish::trCollaborationDiagram(const char *clName)
{
  return QCString("Samarbejdsdiagram for ") + clName + ":";
}

QCString TranslatorDanish::trInclDepGraph(const char *fName)
{
  return QCString("Inklusions-afhængighedsgraf for ") + fName + ":";
}

QCString TranslatorDanish::trPackage(const char *name)
{
  return QCString("Pakke ") + name;
}

// Unlike the neighbouring methods this takes a non-const reference, so a caller must pass a
// QCString variable and cannot pass a literal or a temporary. The string is read and not altered.
// As it is already a QCString, the literal in front needs no wrapper.
QCString TranslatorDanish::trSourceFile(QCString &filename)
{
  return "Kildefilen " + filename;
}

QCString TranslatorDanish::trDirReference(const char *dirName)
{
  return QCString("Indhold af kataloget ") + dirName;
}

QCString TranslatorDanish::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Modulreference";
}

QCString TranslatorDanish::trDirRelation(const char *name)
{
  return QCString(name) + " Relation";
}

QCString TranslatorDanish::trDirDependency(const char *name)
{
  return QCString("Afhængighedsgraf for ") + name;
}

QCString TranslatorDanish::trFileIn(const char *name)
{
  return QCString("File i ") + name;
}

QCString TranslatorDanish::trIncludesFileIn(const char *name)
{
  return QCString("Inkluderer file i ") + name;
}

// Close to trDirDependency but not interchangeable with it. For "src" this gives "Afhængighedsgraf
// for katalog src:", which leads into a graph, while the other gives "Afhængighedsgraf for src"
// without the word for directory or the colon.
QCString TranslatorDanish::trDirDepGraph(const char *name)
{
  return QCString("Afhængighedsgraf for katalog ") + name + ":";
}
