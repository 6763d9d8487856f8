/*
 * Supplies the Dutch wording of the generated documentation, mixing Dutch nouns with English
 * programming terms such as member, public and template. The bulk of it is fixed phrases; the
 * methods towards the end build sentences from names, counts, dates, compound kinds and flags. Two
 * file-local helpers, listOfAll and generatedFrom, keep repeated openings in one place, while word
 * endings, kind words, list joining and day and month names go through shared helpers that get the
 * Dutch pieces passed in. The methods keep nothing between calls and may run in any order; the one
 * setting read is DOT_IMAGE_FORMAT, for the legend picture.
 */
#include "translator_nl.h"

#include "config.h"

QCString TranslatorDutch::idLanguage()
{
  // An identifier and not reader text, which is why it is the English word and not "Nederlands".
  return "dutch";
}

QCString TranslatorDutch::latexLanguageSupportCommand()
{
  // The LaTeX babel package takes the language as its option. The escaped backslash yields a
  // single one, and the newline closes the line in the LaTeX source.
  return "\\usepackage[dutch]{babel}\n";
}

QCString TranslatorDutch::idLanguageCharset()
{
  // Accented letters in the phrases below are written as HTML entities, such as &euml;, instead of
  // raw bytes. The literals therefore read the same whatever encoding this file is saved in; a raw
  // accented letter would have to be stored in the encoding named here.
  return "iso-8859-1";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorDutch::trRelatedFunctions()
{
  return "Gerelateerde functies";
}

QCString TranslatorDutch::trRelatedSubscript()
{
  return "(Merk op dat dit geen member functies zijn.)";
}

QCString TranslatorDutch::trDetailedDescription()
{
  return "Gedetailleerde Beschrijving";
}

QCString TranslatorDutch::trMemberTypedefDocumentation()
{
  return "Documentatie van type definitie members";
}

QCString TranslatorDutch::trMemberEnumerationDocumentation()
{
  return "Documentatie van enumeratie members";
}

QCString TranslatorDutch::trMemberFunctionDocumentation()
{
  // "members" stays English in the phrases of this file and is combined with Dutch words around
  // it. Translating it in one place would leave two terms for the same thing in the output.
  return "Documentatie van functie members";
}

QCString TranslatorDutch::trMemberDataDocumentation()
{
  return "Documentatie van data members";
}

QCString TranslatorDutch::trMore()
{
  return "Meer...";
}

QCString TranslatorDutch::trListOfAllMembers()
{
  return "Lijst van alle members";
}

QCString TranslatorDutch::trMemberList()
{
  return "Member Lijst";
}

QCString TranslatorDutch::trThisIsTheListOfAllMembers()
{
  // The first half of a sentence, with no full stop, because a name is expected next and
  // trIncludingInheritedMembers supplies the end.
  return "Dit is de complete lijst van alle members voor";
}

QCString TranslatorDutch::trIncludingInheritedMembers()
{
  // Starts with a comma so that it attaches directly to the name before it, and ends the sentence.
  // The entity stands for the ë in "overgeërfde".
  return ", inclusief alle overge&euml;rfde members.";
}

QCString TranslatorDutch::trEnumName()
{
  return "enum naam";
}

QCString TranslatorDutch::trEnumValue()
{
  return "enum waarde";
}

QCString TranslatorDutch::trDefinedIn()
{
  return "gedefinieerd in";
}

QCString TranslatorDutch::trModules()
{
  return "Modules";
}

QCString TranslatorDutch::trClassHierarchy()
{
  return "Klasse Hi&euml;rarchie";
}

QCString TranslatorDutch::trCompoundList()
{
  // Fixed text: the Dutch wording does not switch to structs for C projects, whereas the
  // Macedonian version of this method reads OPTIMIZE_OUTPUT_FOR_C.
  return "Klasse Lijst";
}

QCString TranslatorDutch::trFileList()
{
  return "Bestandslijst";
}

QCString TranslatorDutch::trCompoundMembers()
{
  return "Klasse Members";
}

QCString TranslatorDutch::trFileMembers()
{
  return "Bestand members";
}

QCString TranslatorDutch::trRelatedPages()
{
  return "Gerelateerde pagina's";
}

QCString TranslatorDutch::trExamples()
{
  return "Voorbeelden";
}

QCString TranslatorDutch::trSearch()
{
  return "Zoeken";
}

QCString TranslatorDutch::trClassHierarchyDescription()
{
  // "min of meer" (more or less) avoids promising a strict alphabetical order. trDirDescription
  // makes the same reservation for folders.
  return "Deze overervingslijst is min of meer alfabetisch gesorteerd:";
}

QCString TranslatorDutch::trCompoundListDescription()
{
  return "Hieronder volgen de klassen, structs en unions met voor elk een korte beschrijving:";
}

QCString TranslatorDutch::trExamplesDescription()
{
  return "Hieronder volgt de lijst met alle voorbeelden:";
}

QCString TranslatorDutch::trRelatedPagesDescription()
{
  // The colon is part of the phrase, as in the neighbouring list introductions, so the list can
  // follow without added punctuation.
  return "Hieronder volgt de lijst met alle pagina's die gerelateerde documentatie bevatten:";
}

QCString TranslatorDutch::trModulesDescription()
{
  return "Hieronder volgt de lijst met alle modules:";
}

QCString TranslatorDutch::trDocumentation()
{
  return "Documentatie";
}

QCString TranslatorDutch::trModuleIndex()
{
  return "Module Index";
}

QCString TranslatorDutch::trHierarchicalIndex()
{
  return "Hi&euml;rarchische Index";
}

QCString TranslatorDutch::trCompoundIndex()
{
  return "Klasse Index";
}

QCString TranslatorDutch::trFileIndex()
{
  return "Bestand Index";
}

QCString TranslatorDutch::trModuleDocumentation()
{
  return "Module Documentatie";
}

QCString TranslatorDutch::trClassDocumentation()
{
  return "Klassen Documentatie";
}

QCString TranslatorDutch::trFileDocumentation()
{
  return "Bestand Documentatie";
}

QCString TranslatorDutch::trExampleDocumentation()
{
  return "Documentatie van voorbeelden";
}

QCString TranslatorDutch::trPageDocumentation()
{
  return "Documentatie van gerelateerde pagina's";
}

QCString TranslatorDutch::trReferenceManual()
{
  return "Naslagwerk";
}

QCString TranslatorDutch::trDefines()
{
  return "Macro's";
}

QCString TranslatorDutch::trFuncProtos()
{
  return "Functie Prototypes";
}

QCString TranslatorDutch::trTypedefs()
{
  return "Typedefs";
}

QCString TranslatorDutch::trEnumerations()
{
  return "Enumeraties";
}

QCString TranslatorDutch::trFunctions()
{
  return "Functies";
}

QCString TranslatorDutch::trVariables()
{
  return "Variabelen";
}

QCString TranslatorDutch::trEnumerationValues()
{
  return "Enumeratie waarden";
}

QCString TranslatorDutch::trDefineDocumentation()
{
  return "Documentatie van macro's";
}

QCString TranslatorDutch::trFunctionPrototypeDocumentation()
{
  return "Documentatie van functie Prototypes";
}

QCString TranslatorDutch::trTypedefDocumentation()
{
  return "Documentatie van typedefs";
}

QCString TranslatorDutch::trEnumerationTypeDocumentation()
{
  return "Documentatie van enumeratie types";
}

QCString TranslatorDutch::trFunctionDocumentation()
{
  return "Documentatie van functies";
}

QCString TranslatorDutch::trVariableDocumentation()
{
  return "Documentatie van variabelen";
}

QCString TranslatorDutch::trCompounds()
{
  // trClasses returns the same word from a separate literal, so a change has to be made in both.
  return "Klassen";
}

QCString TranslatorDutch::trWrittenBy()
{
  return "geschreven door";
}

QCString TranslatorDutch::trForInternalUseOnly()
{
  return "Alleen voor intern gebruik.";
}

QCString TranslatorDutch::trWarning()
{
  return "Waarschuwing";
}

QCString TranslatorDutch::trVersion()
{
  return "Versie";
}

QCString TranslatorDutch::trDate()
{
  return "Datum";
}

QCString TranslatorDutch::trReturns()
{
  return "Retourneert";
}

QCString TranslatorDutch::trSeeAlso()
{
  return "Zie ook";
}

QCString TranslatorDutch::trParameters()
{
  return "Parameters";
}

QCString TranslatorDutch::trExceptions()
{
  return "Excepties";
}

QCString TranslatorDutch::trGeneratedBy()
{
  return "Gegenereerd door";
}

QCString TranslatorDutch::trNamespaceList()
{
  return "Namespace Lijst";
}

QCString TranslatorDutch::trFriends()
{
  return "Friends";
}

QCString TranslatorDutch::trRelatedFunctionDocumentation()
{
  return "Documentatie van friends en gerelateerde functies";
}

QCString TranslatorDutch::trPublicMembers()
{
  // The access words public, protected and private are left in English because they are keywords
  // in the documented code, so these headings match what a reader sees in the source. Slots and
  // signals are treated the same way.
  return "Public Members";
}

QCString TranslatorDutch::trPublicSlots()
{
  return "Public Slots";
}

QCString TranslatorDutch::trSignals()
{
  return "Signals";
}

QCString TranslatorDutch::trStaticPublicMembers()
{
  return "Static Public Members";
}

QCString TranslatorDutch::trProtectedMembers()
{
  return "Protected Members";
}

QCString TranslatorDutch::trProtectedSlots()
{
  return "Protected Slots";
}

QCString TranslatorDutch::trStaticProtectedMembers()
{
  return "Static Protected Members";
}

QCString TranslatorDutch::trPrivateMembers()
{
  return "Private Members";
}

QCString TranslatorDutch::trPrivateSlots()
{
  return "Private Slots";
}

QCString TranslatorDutch::trStaticPrivateMembers()
{
  return "Static Private Members";
}

QCString TranslatorDutch::trNamespaceMembers()
{
  return "Namespace Members";
}

QCString TranslatorDutch::trNamespaceIndex()
{
  return "Namespace Index";
}

QCString TranslatorDutch::trNamespaceDocumentation()
{
  return "Namespace Documentatie";
}

QCString TranslatorDutch::trNamespaces()
{
  return "Namespaces";
}

QCString TranslatorDutch::trAlphabeticalList()
{
  return "Alphabetical List";
}

QCString TranslatorDutch::trReturnValues()
{
  return "Retour waarden";
}

QCString TranslatorDutch::trMainPage()
{
  return "Hoofdpagina";
}

QCString TranslatorDutch::trPageAbbreviation()
{
  return "blz.";
}

QCString TranslatorDutch::trDefinedAtLineInSourceFile()
{
  return "De definitie bevindt zich op regel @0 in het bestand @1.";
}

QCString TranslatorDutch::trDefinedInSourceFile()
{
  // With no line number in the sentence, @0 is the file here, although the file is @1 in
  // trDefinedAtLineInSourceFile.
  return "De definitie bevindt zich in het bestand @0.";
}

QCString TranslatorDutch::trDeprecated()
{
  return "Verouderd";
}

QCString TranslatorDutch::trConstructorDocumentation()
{
  return "Constructor & Destructor Documentatie";
}

QCString TranslatorDutch::trGotoSourceCode()
{
  return "Ga naar de broncode van dit bestand.";
}

QCString TranslatorDutch::trGotoDocumentation()
{
  return "Ga naar de documentatie van dit bestand.";
}

QCString TranslatorDutch::trPrecondition()
{
  return "Preconditie";
}

QCString TranslatorDutch::trPostcondition()
{
  return "Postconditie";
}

QCString TranslatorDutch::trInvariant()
{
  return "Invariant";
}

QCString TranslatorDutch::trInitialValue()
{
  // The colon is included, so the value can come straight after it.
  return "Initi&euml;le waarde:";
}

QCString TranslatorDutch::trCode()
{
  return "code";
}

QCString TranslatorDutch::trGraphicalHierarchy()
{
  return "Grafische Klasse Hi&euml;rarchie";
}

QCString TranslatorDutch::trGotoGraphicalHierarchy()
{
  return "Ga naar de grafische klasse hi&euml;rarchie";
}

QCString TranslatorDutch::trGotoTextualHierarchy()
{
  return "Ga naar de tekstuele klasse hi&euml;rarchie";
}

QCString TranslatorDutch::trPageIndex()
{
  return "Pagina Index";
}

QCString TranslatorDutch::trNote()
{
  return "Noot";
}

QCString TranslatorDutch::trPublicTypes()
{
  return "Public Typen";
}

QCString TranslatorDutch::trPublicAttribs()
{
  // Uses the same fixed words for C and C++ projects, with no option test.
  return "Public Attributen";
}

QCString TranslatorDutch::trStaticPublicAttribs()
{
  return "Static Public Attributen";
}

QCString TranslatorDutch::trProtectedTypes()
{
  return "Protected Typen";
}

QCString TranslatorDutch::trProtectedAttribs()
{
  return "Protected Attributen";
}

QCString TranslatorDutch::trStaticProtectedAttribs()
{
  return "Static Protected Attributen";
}

QCString TranslatorDutch::trPrivateTypes()
{
  return "Private Typen";
}

QCString TranslatorDutch::trPrivateAttribs()
{
  return "Private Attributen";
}

QCString TranslatorDutch::trStaticPrivateAttribs()
{
  return "Static Private Attributen";
}

QCString TranslatorDutch::trTodo()
{
  return "Te doen";
}

QCString TranslatorDutch::trTodoList()
{
  return "Te doen lijst";
}

QCString TranslatorDutch::trReferencedBy()
{
  // Says "is called by", while trReferences says "uses": the two describe opposite directions of a
  // relation and must not be exchanged.
  return "Wordt aangeroepen door";
}

QCString TranslatorDutch::trRemarks()
{
  return "Opmerkingen";
}

QCString TranslatorDutch::trAttention()
{
  return "Attentie";
}

QCString TranslatorDutch::trInclByDepGraph()
{
  // Describes files that depend on this one, directly or indirectly. The graph in the other
  // direction is announced by trInclDepGraph. The space at the end of the first literal keeps
  // "dit" and "bestand" apart once the compiler joins the two.
  return "Deze graaf geeft aan welke bestanden direct of indirect afhankelijk zijn van dit "
         "bestand:";
}

QCString TranslatorDutch::trSince()
{
  return "Sinds";
}

QCString TranslatorDutch::trLegendTitle()
{
  return "Graaf Legenda";
}

QCString TranslatorDutch::trLegend()
{
  return "legenda";
}

QCString TranslatorDutch::trTest()
{
  return "Test";
}

QCString TranslatorDutch::trTestList()
{
  return "Test Lijst";
}

QCString TranslatorDutch::trDCOPMethods()
{
  return "DCOP Methoden";
}

QCString TranslatorDutch::trProperties()
{
  return "Eigenschappen";
}

QCString TranslatorDutch::trPropertyDocumentation()
{
  return "Eigenschap Documentatie";
}

QCString TranslatorDutch::trClasses()
{
  return "Klassen";
}

QCString TranslatorDutch::trPackageList()
{
  return "Package Lijst";
}

QCString TranslatorDutch::trPackageListDescription()
{
  // "indien aanwezig" (if present) keeps the sentence correct for packages without a description.
  return "Hier volgen de packages, elk met een korte beschrijving (indien aanwezig):";
}

QCString TranslatorDutch::trPackages()
{
  return "Packages";
}

QCString TranslatorDutch::trDefineValue()
{
  return "Waarde:";
}

QCString TranslatorDutch::trBug()
{
  return "Bug";
}

QCString TranslatorDutch::trBugList()
{
  return "Bug Lijst";
}

QCString TranslatorDutch::trRTFansicp()
{
  // The Windows code page for Western European text. It applies to RTF and is given separately
  // from the charset name in idLanguageCharset.
  return "1252";
}

QCString TranslatorDutch::trRTFCharSet()
{
  // Zero is a real value in RTF, the number of the ANSI character set, and not a sign that the
  // setting is absent. It goes with code page 1252 in trRTFansicp.
  return "0";
}

QCString TranslatorDutch::trRTFGeneralIndex()
{
  return "Index";
}

QCString TranslatorDutch::trReferences()
{
  return "Gebruikt";
}

QCString TranslatorDutch::trRTFTableOfContents()
{
  return "Inhoudsopgave";
}

QCString TranslatorDutch::trDeprecatedList()
{
  return "Lijst met verouderde items";
}

QCString TranslatorDutch::trEvents()
{
  return "Events";
}

QCString TranslatorDutch::trEventDocumentation()
{
  return "Event Documentatie";
}

QCString TranslatorDutch::trPackageTypes()
{
  return "Package Types";
}

QCString TranslatorDutch::trPackageMembers()
{
  return "Package Functies";
}

QCString TranslatorDutch::trStaticPackageMembers()
{
  return "Statische Package Functies";
}

QCString TranslatorDutch::trPackageAttribs()
{
  return "Package Attributen";
}

QCString TranslatorDutch::trStaticPackageAttribs()
{
  return "Statische Package Attributen";
}

QCString TranslatorDutch::trAll()
{
  return "Alle";
}

QCString TranslatorDutch::trCallGraph()
{
  // For the functions that this one calls; trCallerGraph is for the functions that call it. The
  // sentences differ in "call" and "caller" alone, so they are easily confused.
  return "Hier is de call graaf voor deze functie:";
}

QCString TranslatorDutch::trSearchForIndex()
{
  return "Zoek naar";
}

QCString TranslatorDutch::trSearchResultsTitle()
{
  return "Zoek Resultaten";
}

QCString TranslatorDutch::trSearchMatches()
{
  return "Gevonden:";
}

QCString TranslatorDutch::trDirIndex()
{
  // Speaks of a folder hierarchy and not of an index, in line with the sentence in
  // trDirDescription.
  return "Folder Hi&euml;rarchie";
}

QCString TranslatorDutch::trDirDocumentation()
{
  return "Folder Documentatie";
}

QCString TranslatorDutch::trDirectories()
{
  return "Folders";
}

QCString TranslatorDutch::trDirDescription()
{
  return "Deze folder hi&euml;rarchie is min of meer alfabetisch gesorteerd:";
}

QCString TranslatorDutch::trOverloadText()
{
  // Two adjacent literals form one string. The space after the first full stop separates the
  // sentences and would be missed without any compiler message.
  return "Deze functie is overloaded en is beschikbaar gemaakt om het gebruik te vergemakkelijken. "
         "Ze verschilt alleen van de bovenstaande functie wat betreft de parameterlijst.";
}

QCString TranslatorDutch::trCallerGraph()
{
  return "Hier is de caller graaf voor deze functie:";
}

QCString TranslatorDutch::trEnumerationValueDocumentation()
{
  return "Documentatie van enumeratie waarden";
}

QCString TranslatorDutch::trMemberFunctionDocumentationFortran()
{
  return "Documentatie van functie/subroutine members";
}

QCString TranslatorDutch::trCompoundListFortran()
{
  // The Fortran phrases use data types where the general ones use classes. They are separate
  // methods, so this text does not depend on a setting.
  return "Lijst met data types";
}

QCString TranslatorDutch::trCompoundMembersFortran()
{
  return "Data velden";
}

QCString TranslatorDutch::trCompoundListDescriptionFortran()
{
  return "Hieronder volgen de data types elk een korte beschrijving:";
}

QCString TranslatorDutch::trCompoundIndexFortran()
{
  return "Datatype Index";
}

QCString TranslatorDutch::trTypeDocumentation()
{
  return "Data Type Documentatie";
}

QCString TranslatorDutch::trSubprograms()
{
  // Names both kinds of Fortran procedure with a slash, as do trSubprogramDocumentation and
  // trMemberFunctionDocumentationFortran. trSubprogram uses the single word "subprogramma"
  // instead.
  return "Functies/Subroutines";
}

QCString TranslatorDutch::trSubprogramDocumentation()
{
  return "Functie/Subroutine Documentatie";
}

QCString TranslatorDutch::trDataTypes()
{
  return "Datatypes";
}

QCString TranslatorDutch::trModulesList()
{
  return "Module Lijst";
}

QCString TranslatorDutch::trModulesMembers()
{
  return "Module Members";
}

QCString TranslatorDutch::trModulesIndex()
{
  // The same text as trModuleIndex, held in a separate literal.
  return "Module Index";
}

QCString TranslatorDutch::trTypeConstraints()
{
  return "Type Beperkingen";
}

QCString TranslatorDutch::trLoading()
{
  return "Laden...";
}

QCString TranslatorDutch::trGlobalNamespace()
{
  return "Globale Namespace";
}

QCString TranslatorDutch::trSearching()
{
  // The three dots mark work in progress, as in trLoading. Without them this would read exactly
  // like trSearch, which labels the action itself.
  return "Zoeken...";
}

QCString TranslatorDutch::trNoMatches()
{
  return "Niets gevonden";
}

QCString TranslatorDutch::trCiteReferences()
{
  return "Bibliografie";
}

QCString TranslatorDutch::trCopyright()
{
  return "Copyright";
}

QCString TranslatorDutch::trDetailLevel()
{
  return "detail niveau";
}

QCString TranslatorDutch::trTemplateParameters()
{
  return "Template Parameters";
}

QCString TranslatorDutch::trAdditionalInheritedMembers()
{
  return "Additionele Overge&euml;rfde Members";
}

QCString TranslatorDutch::trProvidedByCategory()
{
  // The single marker is @1, not @0 as in trDefinedInSourceFile, so the number cannot be worked
  // out from how many markers a phrase has. Renumbering it would point at a different item.
  return "Wordt aangeboden door category @1.";
}

QCString TranslatorDutch::trExtendsClass()
{
  // Also uses @1 as its one marker, in the same way as trProvidedByCategory.
  return "Uitbereiding van klasse @1.";
}

QCString TranslatorDutch::trClassMethods()
{
  // Paired with trInstanceMethods: methods of the class itself here, methods of its instances
  // there.
  return "Klasse Methoden";
}

QCString TranslatorDutch::trInstanceMethods()
{
  return "Instantie Methoden";
}

QCString TranslatorDutch::trMethodDocumentation()
{
  return "Methode Documentatie";
}

QCString TranslatorDutch::trDesignOverview()
{
  return "Ontwerp Overzicht";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorDutch::trClass(bool first_capital, bool singular)
{
  // The arguments are the capitalised stem, the lower-case stem, the singular ending and the
  // plural ending. The Dutch nouns in this group have an empty singular ending, so the stem is the
  // singular: "Klasse" becomes "Klassen" by adding "n".
  return nounForm(first_capital, singular, "Klasse", "klasse", "", "n");
}

QCString TranslatorDutch::trFile(bool first_capital, bool singular)
{
  // The plural takes "en", giving "Bestanden" and "bestanden". generatedFrom adds the same ending
  // by hand for its own sentence.
  return nounForm(first_capital, singular, "Bestand", "bestand", "", "en");
}

QCString TranslatorDutch::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Namespace", "namespace", "", "s");
}

QCString TranslatorDutch::trGroup(bool first_capital, bool singular)
{
  // Here "en" can be added without changing the stem: "Groep" becomes "Groepen".
  return nounForm(first_capital, singular, "Groep", "groep", "", "en");
}

QCString TranslatorDutch::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Pagina", "pagina", "", "s");
}

QCString TranslatorDutch::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Member", "member", "", "s");
}

QCString TranslatorDutch::trGlobal(bool first_capital, bool singular)
{
  // The stem is two words, and the first-letter case applies to "Globale" alone. The plural ending
  // falls on "member", giving "Globale members".
  return nounForm(first_capital, singular, "Globale member", "globale member", "", "s");
}

QCString TranslatorDutch::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Auteur", "auteur", "", "s");
}

QCString TranslatorDutch::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Folder", "folder", "", "s");
}

QCString TranslatorDutch::trModule(bool first_capital, bool singular)
{
  // Builds the plural "modulen", as used in trModulesListDescription, whereas trModules has
  // "Modules" as a fixed heading. Changing the ending here affects neither of those literals.
  return nounForm(first_capital, singular, "Module", "module", "", "n");
}

QCString TranslatorDutch::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Type", "type", "", "s");
}

QCString TranslatorDutch::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Subprogramma", "subprogramma", "", "s");
}

// ---- completeness phrases ---------------------------------------------------------

static QCString listOfAll(const char *opening, bool extractAll)
{
  // Puts the opening in front and adds the Dutch word for documented when extractAll is false. The
  // opening is a parameter, since the callers use different ones. An opening has to end in a
  // space, as the next word is appended directly.
  QCString result(opening);
  // The inserted word ends in a space of its own, so the noun the caller adds fits in both cases:
  // "alle bestanden" or "alle gedocumenteerde bestanden".
  if (!extractAll) result += "gedocumenteerde ";
  return result;
}

QCString TranslatorDutch::trFileListDescription(bool extractAll)
{
  // With extractAll false the result is "Hieronder volgt de lijst met alle gedocumenteerde
  // bestanden, elk met een korte beschrijving:".
  return listOfAll("Hieronder volgt de lijst met alle ", extractAll) +
         "bestanden, elk met een korte beschrijving:";
}

QCString TranslatorDutch::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Hier is een lijst met alle ", extractAll) +
         "namespaces met voor elk een korte beschrijving:";
}

QCString TranslatorDutch::trModulesListDescription(bool extractAll)
{
  return listOfAll("Hieronder volgt de lijst met alle ", extractAll) +
         "modulen, elk met een korte beschrijving:";
}

QCString TranslatorDutch::trCompoundMembersDescription(bool extractAll)
{
  // extractAll also picks the link target here: the classes the members belong to when true, the
  // class documentation for each member when false. The parentheses are needed because + would
  // otherwise be applied before the conditional.
  return listOfAll("Hieronder volgt de lijst met alle ", extractAll) +
         "klasse members met links naar " +
         (extractAll ? "de klassen waartoe ze behoren:"
                     : "de klasse documentatie voor elke member:");
}

// links to each member's documentation when everything is extracted
QCString TranslatorDutch::trFileMembersDescription(bool extractAll)
{
  return listOfAll("Hieronder volgt de lijst met alle ", extractAll) +
         "bestand members met links naar " +
         (extractAll ? "de bestand's documentatie voor elke member:"
                     : "de bestanden waartoe ze behoren:");
}

QCString TranslatorDutch::trNamespaceMemberDescription(bool extractAll)
{
  // The endings are in the opposite order from trCompoundMembersDescription: with extractAll true
  // the links go to the namespace documentation, otherwise to the namespaces themselves. A helper
  // shared by both would have to take the two endings separately.
  return listOfAll("Hier is een lijst van alle ", extractAll) +
         "namespace members met links naar " +
         (extractAll ? "de namespace documentatie voor iedere member:"
                     : "de namespaces waartoe ze behoren:");
}

QCString TranslatorDutch::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // Keeps the order of trCompoundMembersDescription and reuses its two endings; just the noun
  // changes, to data types.
  return listOfAll("Hieronder volgt de lijst met alle ", extractAll) +
         "data types met links naar " +
         (extractAll ? "de klassen waartoe ze behoren:"
                     : "de klasse documentatie voor elke member:");
}

QCString TranslatorDutch::trModulesMemberDescription(bool extractAll)
{
  // Follows trNamespaceMemberDescription: documentation when extractAll is true, the owning module
  // when it is false.
  return listOfAll("Hier is een lijst van alle ", extractAll) + "module members met links naar " +
         (extractAll ? "de module documentatie voor iedere member:"
                     : "de module waartoe ze behoren:");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorDutch::trCompoundReference(const char *clName, CompoundType compType,
                                              bool isTemplate)
{
  // compoundKindWord picks an entry by compType, so the order of the words is fixed and has to
  // match the other kind tables in this file. The stated size of 7 means that a deleted entry
  // would go unreported and leave a null pointer in the last place. The leading space separates
  // the word from whatever stands before it.
  static const char *const words[7] = {" Class",    " Struct",   " Union",    " Interface",
                                       " Protocol", " Category", " Exception"};
  QCString result(clName);
  // The template word goes before the kind word, as in English: Foo with the first entry becomes
  // "Foo Template Class Referentie".
  if (isTemplate) result += " Template";
  result += compoundKindWord(compType, words);
  result += " Referentie";
  return result;
}

QCString TranslatorDutch::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                     bool isTemplate)
{
  // For Fortran the first two positions read Module and Type instead of Class and Struct; the
  // other five are the same as in trCompoundReference.
  static const char *const words[7] = {" Module",   " Type",     " Union",    " Interface",
                                       " Protocol", " Category", " Exception"};
  QCString result(clName);
  // The kind word comes before the template word here, the reverse of trCompoundReference, so a
  // template with the second entry gives "Foo Type Template Referentie".
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " Template";
  result += " Referentie";
  return result;
}

// Shared by the three generated-from methods below. It is static because translator_mk.cpp has a
// function with the same name and parameter types, and the linker would reject two external
// definitions.
static QCString generatedFrom(const char *what, bool single)
{
  // The number changes the sentence in two places, the article and the noun ending. With single
  // set it ends in "het volgende bestand:", otherwise in "de volgende bestanden:", where "en:"
  // completes the noun. Both conditionals test the same flag and have to stay in step.
  return QCString("De documentatie voor ") + what + " is gegenereerd op grond van " +
         (single ? "het" : "de") + " volgende bestand" + (single ? ":" : "en:");
}

QCString TranslatorDutch::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Each entry brings its own demonstrative, because Dutch uses "deze" or "dit" depending on the
  // noun. A replaced noun may therefore need the other word. There are no leading spaces here, as
  // generatedFrom supplies the one before the entry.
  static const char *const words[7] = {"deze klasse",   "deze struct",  "deze union",
                                       "dit interface", "dit protocol", "deze categorie",
                                       "deze exceptie"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

QCString TranslatorDutch::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  // The first two entries become "deze module" and "dit type"; the demonstrative follows the new
  // noun.
  static const char *const words[7] = {"deze module",   "dit type",     "deze union",
                                       "dit interface", "dit protocol", "deze category",
                                       "deze exception"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

QCString TranslatorDutch::trEnumGeneratedFromFiles(bool single)
{
  // An enum is not looked up in the kind tables, so its phrase is passed straight to the helper.
  return generatedFrom("deze enum", single);
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorDutch::trWriteList(int numEntries)
{
  // The joining word includes a space on both sides. The six list sentences below go through this
  // method, so they share one way of joining their entries.
  return markerList(numEntries, " en ");
}

QCString TranslatorDutch::trInheritsList(int numEntries)
{
  // The count goes to trWriteList untouched. There is no wording for an empty list, so a caller
  // should have at least one entry before asking for this sentence.
  return "Erft over van " + trWriteList(numEntries) + ".";
}

QCString TranslatorDutch::trInheritedByList(int numEntries)
{
  return "Wordt overge&euml;rfd door " + trWriteList(numEntries) + ".";
}

QCString TranslatorDutch::trReimplementedFromList(int numEntries)
{
  return "Nieuwe implementatie van " + trWriteList(numEntries) + ".";
}

QCString TranslatorDutch::trReimplementedInList(int numEntries)
{
  // The entity stands for ï. It is followed directly by the rest of the word, so the semicolon
  // must stay where it is.
  return "Opnieuw ge&iuml;mplementeerd in " + trWriteList(numEntries) + ".";
}

QCString TranslatorDutch::trImplementedFromList(int numEntries)
{
  return "Implementeert " + trWriteList(numEntries) + ".";
}

QCString TranslatorDutch::trImplementedInList(int numEntries)
{
  return "Wordt ge&iuml;mplementeerd door " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorDutch::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                     int minutes, int seconds, bool includeTime)
{
  // The week starts on Monday in this table, and the months below start with January. dayName and
  // monthName find their entry by position, so the order has to be kept and no entry left out.
  static const char *const days[] = {"Ma", "Di", "Wo", "Do", "Vr", "Za", "Zo"};
  static const char *const months[] = {"Jan", "Feb", "Maa", "Apr", "Mei", "Jun",
                                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
  QCString sdate;
  // The order is day name, day, month name, year, with no leading zero for the day: "Wo 3 Okt" and
  // then the year. Both helpers feed a %s, so they have to yield C strings.
  sdate.sprintf("%s %d %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  // Without includeTime the text ends after the year, with no trailing space, because the space
  // belongs to the time format.
  if (includeTime)
  {
    QCString stime;
    // %.2d pads to at least two digits, so 9, 5 and 7 become " 09:05:07". The values are printed
    // as given, with no range check. The time is formatted in a string of its own, which leaves
    // the date text intact until the two are joined.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorDutch::trGeneratedAutomatically(const char *s)
{
  QCString result("Automatisch gegenereerd door Quorvex");
  // A null s drops the project part and the sentence still closes properly, because the last piece
  // starts with its own space. An empty string is not null and would add " voor " with nothing
  // after it.
  if (s) result += QCString(" voor ") + s;
  result += " uit de programmatekst.";
  return result;
}

QCString TranslatorDutch::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Gegenereerd op ") + date;
  // Only the project is optional. The date is used without a test, so the caller has to supply
  // one.
  if (projName) result += QCString(" voor ") + projName;
  // The phrase stays open at "door" (by), so the name of the generator can come after it.
  result += " door";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorDutch::trSearchResults(int numDocuments)
{
  // Three sentences, because Dutch changes both verb and noun with the number. Zero has to be
  // caught first, or it would fall through to the plural, which promises best results.
  if (numDocuments == 0)
    return "Helaas, er zijn geen documenten gevonden die aan de zoekopdracht voldoen.";
  if (numDocuments == 1) return "Er is <b>1</b> document gevonden dat aan de zoekopdracht voldoet.";
  // $num is left in the text as a marker; numDocuments selects this sentence but is not printed.
  // Rewording must keep the marker exactly as written.
  return "Er zijn <b>$num</b> documenten gevonden die aan de zoekopdracht voldoen. "
         "De beste resultaten worden eerst getoond.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorDutch::trLegendDocs()
{
  // One string made of two long literals with the configured image format between them, so that
  // png gives graph_legend.png as the picture. The backslashes are doubled to leave the code and
  // endcode commands in the text, which frame the sample. The comment on Undocumented has no
  // exclamation mark, unlike the others, because that class has to show up as undocumented. The
  // lists of boxes and arrows describe the same picture, so the sample and the explanation belong
  // together.
  return QCString("Deze pagina legt uit hoe de grafen die door quorvex worden gegenereerd "
                  "ge&iuml;nterpreteerd moeten worden.<p>\n"
                  "Beschouw het volgende voorbeeld:\n"
                  "\\code\n"
                  "/*! Onzichtbare klasse vanwege afkapping */\n"
                  "class Invisible { };\n\n"
                  "/*! Afgekapte klasse, de overervingsrelatie is verborgen */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Klasse die niet met quorvex commentaar gedocumenteerd is */\n"
                  "class Undocumented { };\n\n"
                  "/*! Klasse die via public overerving wordt overge&euml;rfd */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Een template klasse */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Klasse die via protected overerving wordt overge&euml;rfd */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Klasse die via private overerving wordt overge&euml;rfd */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Klasse die door de overgeerfde klasse gebruikt wordt */\n"
                  "class Used { };\n\n"
                  "/*! Super klasse die van een aantal andere klassen overerft */\n"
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
                  "Dit levert de volgende graaf op:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "De rechthoeken in de bovenstaande graaf hebben de volgende betekenis:\n"
         "<ul>\n"
         "<li>Een gevulde grijze rechthoek is de struct of klasse waarvoor de graaf "
         "gegenereerd is.\n"
         "<li>Een rechthoek met een zwarte rand is een gedocumenteerde struct of klasse.\n"
         "<li>Een rechthoek met een grijze rand is een niet gedocumenteerde struct of "
         "klasse.\n"
         "<li>Een rechthoek met een rode rand is een gedocumenteerde struct of klasse "
         "waarvan niet alle overervings- of gebruiksrelaties getoond worden. Een graaf "
         "wordt afgekapt als hij niet binnen de opgegeven grenzen past.</ul>\n"
         "De pijlen hebben de volgende betekenis:\n"
         "<ul>\n"
         "<li>Een donkerblauwe pijl geeft een public overervingsrelatie tussen twee "
         "klassen aan.\n"
         "<li>Een donkergroene pijl geeft protected overerving aan.\n"
         "<li>Een donkerrode pijl geeft private overerving aan.\n"
         "<li>Een paars gestippelde pijl geeft aan dat een klasse door een andere klasse "
         "bevat of gebruikt wordt. Bij de pijl staat de variabele (of variabelen) via "
         "welke de klasse of struct bereikbaar is.\n"
         "<li>Een geel gestippelde pijl geeft de relatie aan tussen een template instantie "
         "en de template klasse waarvan deze is afgeleid. Bij de pijl staan de template "
         "parameters van de instantie.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorDutch::trClassDiagram(const char *clName)
{
  // Has no colon, unlike trCollaborationDiagram and trInclDepGraph, so code that treats these
  // captions alike cannot rely on one being there.
  return QCString("Klasse diagram voor ") + clName;
}

QCString TranslatorDutch::trFileReference(const char *fileName)
{
  // The name comes first and the Dutch words after it, so Foo.h gives "Foo.h Bestand Referentie".
  // The conversion to QCString is needed, because two character pointers cannot be added.
  return QCString(fileName) + " Bestand Referentie";
}

QCString TranslatorDutch::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Namespace Referentie";
}

QCString TranslatorDutch::trCollaborationDiagram(const char *clName)
{
  return QCString("Collaboratie diagram voor ") + clName + ":";
}

QCString TranslatorDutch::trInclDepGraph(const char *fName)
{
  return QCString("Include afhankelijkheidsgraaf voor ") + fName + ":";
}

QCString TranslatorDutch::trPackage(const char *name)
{
  return QCString("Package ") + name;
}

QCString TranslatorDutch::trSourceFile(QCString &filename)
{
  // Adding to filename produces a new string. The caller's object is passed by non-const reference
  // but is not changed.
  return filename + " Bron Bestand";
}

QCString TranslatorDutch::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Folder Referentie";
}

QCString TranslatorDutch::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Module Referentie";
}

QCString TranslatorDutch::trDirRelation(const char *name)
{
  return QCString(name) + " Relatie";
}

QCString TranslatorDutch::trDirDependency(const char *name)
{
  // The same words as trDirDepGraph without the colon: this one can serve as a title, the other
  // leads into what follows.
  return QCString("Folder afhankelijkheidsgraaf voor ") + name;
}

QCString TranslatorDutch::trFileIn(const char *name)
{
  return QCString("Bestand in ") + name;
}

QCString TranslatorDutch::trIncludesFileIn(const char *name)
{
  return QCString("Includeert bestand in ") + name;
}

QCString TranslatorDutch::trDirDepGraph(const char *name)
{
  return QCString("Folder afhankelijkheidsgraaf voor ") + name + ":";
}

QCString TranslatorDutch::trAndMore(const QCString &number)
{
  // number is text, not an integer, and being a QCString it lets the addition start with a plain
  // literal. The value "5" gives "en 5 anderen...".
  return "en " + number + " anderen...";
}

QCString TranslatorDutch::trEnumReference(const char *name)
{
  return QCString(name) + " Enum Referentie";
}

QCString TranslatorDutch::trInheritedFrom(const char *members, const char *what)
{
  // Both arguments are inserted as they are: "Public Members" and Foo give "Public Members
  // overge&euml;rfd van Foo". The entity counts on output that understands HTML.
  return QCString(members) + " overge&euml;rfd van " + what;
}

// ---- panel tooltip ----------------------------------------------------------------

QCString TranslatorDutch::trPanelSynchronisationTooltip(bool enable)
{
  // The flag picks the first part of a separable Dutch verb, "in" for switching on and "uit" for
  // switching off. It describes what a click will do, so pass the state to be reached and not the
  // current one.
  return QCString("klik hier de paneel synchronisatie ") + (enable ? "in" : "uit") +
         " the schakelen";
}
