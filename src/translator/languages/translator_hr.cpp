/*
 * Supplies the Croatian wording that goes into generated documentation, from one-word headings to
 * whole HTML passages. Most methods hand back a fixed phrase; the rest assemble a sentence from
 * their arguments, from word tables or from two configuration settings read at the time of the
 * call. Nouns go through nounForm, kinds of compound through compoundKindWord, and lists through
 * markerList, so the grammar stays in the small pieces passed to those helpers. Many results are
 * fragments that a caller completes, which makes leading and trailing blanks, colons and
 * lower-case initials part of the contract. The methods keep nothing between calls and can run in
 * any order.
 */
#include "translator_hr.h"

#include "config.h"

QCString TranslatorCroatian::idLanguage()
{
  // An identifier in English lower case, not a phrase for readers, so it must not be turned into
  // Croatian like the strings below.
  return "croatian";
}

QCString TranslatorCroatian::latexLanguageSupportCommand()
{
  // A complete LaTeX preamble line: the doubled backslash yields a single one in the output, and
  // the newline at the end keeps whatever is written next off this line. The babel option selects
  // Croatian hyphenation and LaTeX's own fixed words.
  return "\\usepackage[croatian]{babel}\n";
}

QCString TranslatorCroatian::idLanguageCharset()
{
  // Names the encoding of the phrases below. They contain letters such as č, š and ž directly in
  // the literals, so this source must stay saved as UTF-8, or the declared charset would no longer
  // match the bytes written.
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorCroatian::trRelatedFunctions()
{
  return "Povezane funkcije";
}

QCString TranslatorCroatian::trRelatedSubscript()
{
  // Brackets and full stop belong to the text, so this is a finished remark to stand beside a
  // heading, not a fragment to be extended.
  return "(To nisu funkcije članovi.)";
}

QCString TranslatorCroatian::trDetailedDescription()
{
  return "Detaljno objašnjenje";
}

QCString TranslatorCroatian::trMemberTypedefDocumentation()
{
  return "Dokumentacija typedef članova";
}

QCString TranslatorCroatian::trMemberEnumerationDocumentation()
{
  return "Dokumentacija enumeracijskih članova";
}

QCString TranslatorCroatian::trMemberFunctionDocumentation()
{
  return "Dokumentacija funkcija članova";
}

QCString TranslatorCroatian::trMemberDataDocumentation()
{
  return "Dokumentacija varijabli članova";
}

QCString TranslatorCroatian::trMore()
{
  return "Opširnije...";
}

QCString TranslatorCroatian::trListOfAllMembers()
{
  return "Popis svih članova";
}

QCString TranslatorCroatian::trMemberList()
{
  return "Popis članova";
}

QCString TranslatorCroatian::trThisIsTheListOfAllMembers()
{
  // First half of a sentence that is closed by trIncludingInheritedMembers. The name goes between
  // them: with Foo the reader sees "Ovo je potpuni popis članova za Foo, uključujući sve
  // naslijeđene članove." The blank at the end is what separates the name.
  return "Ovo je potpuni popis članova za ";
}

QCString TranslatorCroatian::trIncludingInheritedMembers()
{
  // Starts with a comma and no blank because it attaches straight to the name that follows
  // trThisIsTheListOfAllMembers, and its full stop ends that sentence.
  return ", uključujući sve naslijeđene članove.";
}

QCString TranslatorCroatian::trEnumName()
{
  // Lower case on purpose of use: the word reads as a label inside a line, unlike the capitalised
  // heading in trEnumerations.
  return "enumeracija";
}

QCString TranslatorCroatian::trEnumValue()
{
  return "vrijednost enumeracije";
}

QCString TranslatorCroatian::trDefinedIn()
{
  // Needs a place name after it, and has no blank at the end, so the separator has to come from
  // outside.
  return "definirano u";
}

QCString TranslatorCroatian::trModules()
{
  return "Moduli";
}

QCString TranslatorCroatian::trClassHierarchy()
{
  return "Stablo klasa";
}

QCString TranslatorCroatian::trFileList()
{
  return "Popis datoteka";
}

QCString TranslatorCroatian::trFileMembers()
{
  return "Članovi datoteke";
}

QCString TranslatorCroatian::trRelatedPages()
{
  return "Povezane stranice";
}

QCString TranslatorCroatian::trExamples()
{
  return "Primjeri";
}

QCString TranslatorCroatian::trSearch()
{
  return "Traži";
}

QCString TranslatorCroatian::trClassHierarchyDescription()
{
  // The wording promises only a rough alphabetical order; trDirDescription makes the same
  // reservation for directories. Both end in a colon because the list comes directly after.
  return "Ovaj popis naslijeđivanja poredan je približno, ali ne posve, abecednim redom:";
}

QCString TranslatorCroatian::trCompoundListDescription()
{
  // Names classes, structures, unions and interfaces together, so unlike trCompoundList it needs
  // no separate wording for C output.
  return "Popis klasa, struktura, unija i sučelja s kratkim opisom:";
}

QCString TranslatorCroatian::trExamplesDescription()
{
  return "Popis svih primjera:";
}

QCString TranslatorCroatian::trRelatedPagesDescription()
{
  return "Popis svih povezanih stranica s dokumentacijom:";
}

QCString TranslatorCroatian::trModulesDescription()
{
  return "Popis svih modula:";
}

QCString TranslatorCroatian::trDocumentation()
{
  return "Dokumentacija";
}

QCString TranslatorCroatian::trModuleIndex()
{
  // Same words as trModulesIndex further down. The two are separate entries, so changing one
  // leaves the other as it was.
  return "Kazalo modula";
}

QCString TranslatorCroatian::trHierarchicalIndex()
{
  return "Hijerarhijsko kazalo";
}

QCString TranslatorCroatian::trFileIndex()
{
  return "Kazalo datoteka";
}

QCString TranslatorCroatian::trModuleDocumentation()
{
  return "Dokumentacija modula";
}

QCString TranslatorCroatian::trFileDocumentation()
{
  return "Dokumentacija datoteka";
}

QCString TranslatorCroatian::trExampleDocumentation()
{
  return "Dokumentacija primjera";
}

QCString TranslatorCroatian::trPageDocumentation()
{
  return "Dokumentacija stranica";
}

QCString TranslatorCroatian::trReferenceManual()
{
  return "Priručnik";
}

QCString TranslatorCroatian::trDefines()
{
  return "Makroi";
}

QCString TranslatorCroatian::trFuncProtos()
{
  return "Prototipi funkcija";
}

QCString TranslatorCroatian::trTypedefs()
{
  // The C++ keyword stays untranslated and takes its Croatian plural ending after a hyphen;
  // trTypedefDocumentation does the same with the genitive ending.
  return "Typedef-ovi";
}

QCString TranslatorCroatian::trEnumerations()
{
  return "Enumeracije";
}

QCString TranslatorCroatian::trFunctions()
{
  return "Funkcije";
}

QCString TranslatorCroatian::trVariables()
{
  return "Varijable";
}

QCString TranslatorCroatian::trEnumerationValues()
{
  return "Vrijednosti enumeracija";
}

QCString TranslatorCroatian::trDefineDocumentation()
{
  return "Dokumentacija makroa";
}

QCString TranslatorCroatian::trFunctionPrototypeDocumentation()
{
  return "Dokumentacija prototipa funkcija";
}

QCString TranslatorCroatian::trTypedefDocumentation()
{
  return "Dokumentacija typedef-ova";
}

QCString TranslatorCroatian::trEnumerationTypeDocumentation()
{
  return "Dokumentacija enumeracijskih tipova";
}

QCString TranslatorCroatian::trFunctionDocumentation()
{
  return "Dokumentacija funkcija";
}

QCString TranslatorCroatian::trVariableDocumentation()
{
  return "Dokumentacija varijabli";
}

QCString TranslatorCroatian::trCompounds()
{
  // Fixed as structures whatever the configuration says; the heading for classes comes from
  // trClasses.
  return "Strukture";
}

QCString TranslatorCroatian::trWrittenBy()
{
  return "napisao";
}

QCString TranslatorCroatian::trForInternalUseOnly()
{
  return "Isključivo za unutarnju upotrebu.";
}

QCString TranslatorCroatian::trWarning()
{
  return "Upozorenje";
}

QCString TranslatorCroatian::trVersion()
{
  return "Verzija";
}

QCString TranslatorCroatian::trDate()
{
  return "Datum";
}

QCString TranslatorCroatian::trReturns()
{
  return "Povratna vrijednost";
}

QCString TranslatorCroatian::trSeeAlso()
{
  return "Vidi također";
}

QCString TranslatorCroatian::trParameters()
{
  return "Parametri";
}

QCString TranslatorCroatian::trExceptions()
{
  return "Iznimke";
}

QCString TranslatorCroatian::trGeneratedBy()
{
  return "Generirao";
}

QCString TranslatorCroatian::trNamespaceList()
{
  return "Popis imenika";
}

QCString TranslatorCroatian::trFriends()
{
  return "Prijatelji";
}

QCString TranslatorCroatian::trRelatedFunctionDocumentation()
{
  // One heading covers both friends and related functions, whereas trFriends and
  // trRelatedFunctions name them separately.
  return "Dokumentacija prijatelja i povezanih funkcija";
}

QCString TranslatorCroatian::trPublicMembers()
{
  // The text says member functions, not members in general: data has its own heading in
  // trPublicAttribs and types have theirs in trPublicTypes. The protected, private and package
  // groups are divided in the same way, with further static variants for functions and attributes.
  return "Javne funkcije članovi";
}

QCString TranslatorCroatian::trPublicSlots()
{
  return "Javni slotovi";
}

QCString TranslatorCroatian::trSignals()
{
  return "Signali";
}

QCString TranslatorCroatian::trStaticPublicMembers()
{
  return "Statičke javne funkcije članovi";
}

QCString TranslatorCroatian::trProtectedMembers()
{
  return "Zaštićene funkcije članovi";
}

QCString TranslatorCroatian::trProtectedSlots()
{
  return "Zaštićeni slotovi";
}

QCString TranslatorCroatian::trStaticProtectedMembers()
{
  return "Statičke zaštićene funkcije članovi";
}

QCString TranslatorCroatian::trPrivateMembers()
{
  return "Privatne funkcije članovi";
}

QCString TranslatorCroatian::trPrivateSlots()
{
  return "Privatni slotovi";
}

QCString TranslatorCroatian::trStaticPrivateMembers()
{
  return "Statičke privatne funkcije članovi";
}

QCString TranslatorCroatian::trNamespaceMembers()
{
  return "Članovi imenika";
}

QCString TranslatorCroatian::trNamespaceIndex()
{
  return "Kazalo imenika";
}

QCString TranslatorCroatian::trNamespaceDocumentation()
{
  return "Dokumentacija imenika";
}

QCString TranslatorCroatian::trNamespaces()
{
  return "Imenici";
}

QCString TranslatorCroatian::trAlphabeticalList()
{
  return "Abecedni popis";
}

QCString TranslatorCroatian::trReturnValues()
{
  return "Povratne vrijednosti";
}

QCString TranslatorCroatian::trMainPage()
{
  return "Glavna stranica";
}

QCString TranslatorCroatian::trPageAbbreviation()
{
  return "str.";
}

QCString TranslatorCroatian::trDefinedAtLineInSourceFile()
{
  // @0 marks the place of the line number and @1 that of the file name. The markers are returned
  // as they are, so the text has to be expanded before it is shown. Since they are numbered, a
  // translation may move them within the sentence, but must not renumber or drop them.
  return "Definirano u liniji @0 datoteke @1.";
}

QCString TranslatorCroatian::trDefinedInSourceFile()
{
  // Here @0 is the file name, while in trDefinedAtLineInSourceFile the file is @1. The numbering
  // starts afresh in each phrase, so the two texts are not interchangeable.
  return "Definirano u datoteci @0.";
}

QCString TranslatorCroatian::trDeprecated()
{
  return "Zastarjelo";
}

QCString TranslatorCroatian::trConstructorDocumentation()
{
  // Constructors and destructors share this one heading.
  return "Dokumentacija konstruktora i destruktora";
}

QCString TranslatorCroatian::trGotoSourceCode()
{
  return "Idi na izvorni kod ove datoteke.";
}

QCString TranslatorCroatian::trGotoDocumentation()
{
  return "Idi na dokumentaciju ove datoteke.";
}

QCString TranslatorCroatian::trPrecondition()
{
  return "Preduvjet";
}

QCString TranslatorCroatian::trPostcondition()
{
  return "Postuvjet";
}

QCString TranslatorCroatian::trInvariant()
{
  return "Invarijanta";
}

QCString TranslatorCroatian::trInitialValue()
{
  // Carries its own colon, as does trDefineValue, because the value is printed after it.
  return "Početna vrijednost:";
}

QCString TranslatorCroatian::trCode()
{
  return "kod";
}

QCString TranslatorCroatian::trGraphicalHierarchy()
{
  return "Grafičko stablo klasa";
}

QCString TranslatorCroatian::trGotoGraphicalHierarchy()
{
  return "Idi na grafičko stablo klasa";
}

QCString TranslatorCroatian::trGotoTextualHierarchy()
{
  return "Idi na tekstualno stablo klasa";
}

QCString TranslatorCroatian::trPageIndex()
{
  return "Kazalo stranica";
}

QCString TranslatorCroatian::trNote()
{
  return "Napomena";
}

QCString TranslatorCroatian::trPublicTypes()
{
  return "Javni tipovi";
}

QCString TranslatorCroatian::trPublicAttribs()
{
  return "Javni atributi";
}

QCString TranslatorCroatian::trStaticPublicAttribs()
{
  return "Statički javni atributi";
}

QCString TranslatorCroatian::trProtectedTypes()
{
  return "Zaštićeni tipovi";
}

QCString TranslatorCroatian::trProtectedAttribs()
{
  return "Zaštićeni atributi";
}

QCString TranslatorCroatian::trStaticProtectedAttribs()
{
  return "Statički zaštićeni atributi";
}

QCString TranslatorCroatian::trPrivateTypes()
{
  return "Privatni tipovi";
}

QCString TranslatorCroatian::trPrivateAttribs()
{
  return "Privatni atributi";
}

QCString TranslatorCroatian::trStaticPrivateAttribs()
{
  return "Statički privatni atributi";
}

QCString TranslatorCroatian::trTodo()
{
  return "Zadatak";
}

QCString TranslatorCroatian::trTodoList()
{
  return "Popis zadataka";
}

QCString TranslatorCroatian::trReferencedBy()
{
  // Literally "is used in": it only makes sense with a list of users after it, and it ends without
  // a blank or colon.
  return "Koristi se u";
}

QCString TranslatorCroatian::trRemarks()
{
  return "Primjedbe";
}

QCString TranslatorCroatian::trAttention()
{
  return "Pažnja";
}

QCString TranslatorCroatian::trInclByDepGraph()
{
  // Speaks of files that include this one, directly or indirectly. That is the reverse direction
  // of trInclDepGraph, so swapping the two captions would turn the meaning of the graph around.
  return "Ovaj graf pokazuje koje datoteke izravno ili neizravno uključuju ovu datoteku:";
}

QCString TranslatorCroatian::trSince()
{
  return "Od";
}

QCString TranslatorCroatian::trLegendTitle()
{
  return "Legenda grafa";
}

QCString TranslatorCroatian::trLegend()
{
  // Lower case for use within a line; the capitalised page title is trLegendTitle.
  return "legenda";
}

QCString TranslatorCroatian::trTest()
{
  return "Test";
}

QCString TranslatorCroatian::trTestList()
{
  return "Popis testova";
}

QCString TranslatorCroatian::trDCOPMethods()
{
  return "DCOP metode";
}

QCString TranslatorCroatian::trProperties()
{
  return "Svojstva";
}

QCString TranslatorCroatian::trPropertyDocumentation()
{
  return "Dokumentacija svojstava";
}

QCString TranslatorCroatian::trClasses()
{
  return "Klase";
}

QCString TranslatorCroatian::trPackageList()
{
  return "Popis paketa";
}

QCString TranslatorCroatian::trPackageListDescription()
{
  return "Popis paketa s kratkim opisom (ako je dostupan):";
}

QCString TranslatorCroatian::trPackages()
{
  return "Paketi";
}

QCString TranslatorCroatian::trDefineValue()
{
  return "Vrijednost:";
}

QCString TranslatorCroatian::trBug()
{
  return "Greška";
}

QCString TranslatorCroatian::trBugList()
{
  return "Popis grešaka";
}

QCString TranslatorCroatian::trRTFansicp()
{
  // A number in text form for the RTF output, not a phrase. The same goes for trRTFCharSet;
  // neither is subject to translation or wording changes.
  return "1252";
}

QCString TranslatorCroatian::trRTFCharSet()
{
  return "238";
}

QCString TranslatorCroatian::trRTFGeneralIndex()
{
  // Uses the same word as trRTFTableOfContents, so the two headings look alike in the finished
  // document.
  return "Sadržaj";
}

QCString TranslatorCroatian::trReferences()
{
  return "Reference";
}

QCString TranslatorCroatian::trRTFTableOfContents()
{
  return "Sadržaj";
}

QCString TranslatorCroatian::trDeprecatedList()
{
  return "Popis zastarjelih elemenata";
}

QCString TranslatorCroatian::trEvents()
{
  return "Događaji";
}

QCString TranslatorCroatian::trEventDocumentation()
{
  return "Dokumentacija događaja";
}

QCString TranslatorCroatian::trPackageTypes()
{
  return "Tipovi u paketu";
}

QCString TranslatorCroatian::trPackageMembers()
{
  return "Funkcije u paketu";
}

QCString TranslatorCroatian::trStaticPackageMembers()
{
  return "Statičke funkcije u paketu";
}

QCString TranslatorCroatian::trPackageAttribs()
{
  return "Atributi u paketu";
}

QCString TranslatorCroatian::trStaticPackageAttribs()
{
  return "Statički atributi u paketu";
}

QCString TranslatorCroatian::trAll()
{
  return "Sve";
}

QCString TranslatorCroatian::trCallGraph()
{
  return "Ovo je graf poziva ove funkcije:";
}

QCString TranslatorCroatian::trSearchForIndex()
{
  return "Traži";
}

QCString TranslatorCroatian::trSearchResultsTitle()
{
  return "Rezultati pretrage";
}

QCString TranslatorCroatian::trSearchMatches()
{
  return "Pronađeno:";
}

QCString TranslatorCroatian::trDirIndex()
{
  return "Stablo direktorija";
}

QCString TranslatorCroatian::trDirDocumentation()
{
  return "Dokumentacija direktorija";
}

QCString TranslatorCroatian::trDirectories()
{
  return "Direktoriji";
}

QCString TranslatorCroatian::trDirDescription()
{
  return "Ovo stablo direktorija poredano je približno, ali ne posve, abecednim redom:";
}

QCString TranslatorCroatian::trOverloadText()
{
  // The two literals are joined by the compiler, and the blank before the first closing quote
  // keeps "funkcije" and "razlikuje" apart. The text refers to "the function above", so it only
  // reads correctly when placed below the function that is being overloaded.
  return "Ovo je preopterećena funkcija članica, navedena radi praktičnosti. Od gornje funkcije "
         "razlikuje se samo po argumentima koje prima.";
}

QCString TranslatorCroatian::trCallerGraph()
{
  return "Ovo je graf funkcija koje pozivaju ovu funkciju:";
}

QCString TranslatorCroatian::trEnumerationValueDocumentation()
{
  return "Dokumentacija vrijednosti enumeracije";
}

QCString TranslatorCroatian::trMemberFunctionDocumentationFortran()
{
  // The Fortran variants replace class vocabulary with functions and subprograms, data types and
  // fields. They are separate methods, so nothing in them depends on a setting; the choice between
  // them and the general ones is made by the caller.
  return "Dokumentacija funkcija i subprograma članova";
}

QCString TranslatorCroatian::trCompoundListFortran()
{
  return "Popis tipova podataka";
}

QCString TranslatorCroatian::trCompoundMembersFortran()
{
  return "Polja podataka";
}

QCString TranslatorCroatian::trCompoundListDescriptionFortran()
{
  return "Tipovi podataka s kratkim opisom:";
}

QCString TranslatorCroatian::trCompoundIndexFortran()
{
  return "Kazalo tipova podataka";
}

QCString TranslatorCroatian::trTypeDocumentation()
{
  return "Dokumentacija tipova podataka";
}

QCString TranslatorCroatian::trSubprograms()
{
  return "Funkcije i subprogrami";
}

QCString TranslatorCroatian::trSubprogramDocumentation()
{
  return "Dokumentacija funkcija i subprograma";
}

QCString TranslatorCroatian::trDataTypes()
{
  return "Tipovi podataka";
}

QCString TranslatorCroatian::trModulesList()
{
  return "Popis modula";
}

QCString TranslatorCroatian::trModulesMembers()
{
  return "Članovi modula";
}

QCString TranslatorCroatian::trModulesIndex()
{
  return "Kazalo modula";
}

QCString TranslatorCroatian::trTypeConstraints()
{
  return "Ograničenja tipova";
}

QCString TranslatorCroatian::trLoading()
{
  // A status text with its dots included, like trSearching; trNoMatches is the matching final
  // state and therefore has none.
  return "Učitavanje...";
}

QCString TranslatorCroatian::trGlobalNamespace()
{
  return "Globalni imenik";
}

QCString TranslatorCroatian::trSearching()
{
  return "Tražim...";
}

QCString TranslatorCroatian::trNoMatches()
{
  return "Nema rezultata";
}

QCString TranslatorCroatian::trCiteReferences()
{
  return "Popis literature";
}

QCString TranslatorCroatian::trCopyright()
{
  return "Copyright";
}

QCString TranslatorCroatian::trDetailLevel()
{
  return "razina detalja";
}

QCString TranslatorCroatian::trTemplateParameters()
{
  return "Parametri predloška";
}

QCString TranslatorCroatian::trAdditionalInheritedMembers()
{
  return "Dodatni naslijeđeni članovi";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorCroatian::trClass(bool first_capital, bool singular)
{
  // The arguments are the capitalised stem, the lower-case stem, the singular ending and the
  // plural ending. "Klas" with "a" gives Klasa and with "e" gives Klase; the lower-case stem gives
  // klasa and klase. An ending must therefore fit both stems.
  return nounForm(first_capital, singular, "Klas", "klas", "a", "e");
}

QCString TranslatorCroatian::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Datotek", "datotek", "a", "e");
}

QCString TranslatorCroatian::trNamespace(bool first_capital, bool singular)
{
  // The final k of imenik becomes c in the plural imenici, so no ending can simply be added to the
  // singular word. All four forms are written out instead of going through nounForm.
  if (singular) return first_capital ? "Imenik" : "imenik";
  return first_capital ? "Imenici" : "imenici";
}

QCString TranslatorCroatian::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grup", "grup", "a", "e");
}

QCString TranslatorCroatian::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Stranic", "stranic", "a", "e");
}

QCString TranslatorCroatian::trMember(bool first_capital, bool singular)
{
  // An empty singular ending leaves the stem as the whole word: Član, plural Članovi. Passing both
  // stems also matters for the letter itself, since Č takes two bytes in UTF-8 and cannot be made
  // from č by upper-casing a single char.
  return nounForm(first_capital, singular, "Član", "član", "", "ovi");
}

QCString TranslatorCroatian::trGlobal(bool first_capital, bool singular)
{
  // The adjective and the noun both change in the plural, so almost the whole phrase is the ending
  // and the stem is just the first letter: "G" with "lobalna varijabla" gives "Globalna
  // varijabla", and "g" with "lobalne varijable" gives "globalne varijable".
  return nounForm(first_capital, singular, "G", "g", "lobalna varijabla", "lobalne varijable");
}

QCString TranslatorCroatian::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Autor", "autor", "", "i");
}

QCString TranslatorCroatian::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Direktorij", "direktorij", "", "i");
}

QCString TranslatorCroatian::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Modul", "modul", "", "i");
}

QCString TranslatorCroatian::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tip", "tip", "", "ovi");
}

QCString TranslatorCroatian::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Subprogram", "subprogram", "", "i");
}

// ---- C-variant phrases ------------------------------------------------------------

QCString TranslatorCroatian::trCompoundList()
{
  // With OPTIMIZE_OUTPUT_FOR_C on, readers see structures instead of classes. The setting is read
  // on each call, and the three methods after this one test it the same way, so list, members,
  // index and documentation headings agree within a run.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Popis struktura";
  return "Popis klasa";
}

QCString TranslatorCroatian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Članovi struktura";
  return "Članovi klasa";
}

QCString TranslatorCroatian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Kazalo struktura";
  return "Kazalo klasa";
}

QCString TranslatorCroatian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentacija struktura";
  return "Dokumentacija klasa";
}

// ---- completeness phrases ---------------------------------------------------------

static const char *documented(bool extractAll)
{
  // The word brings its own trailing blank, and the empty alternative brings none, so callers can
  // put the noun straight after it. "Popis svih " followed by "datoteka" gives "Popis svih
  // datoteka" when everything is extracted and "Popis svih dokumentiranih datoteka" otherwise. The
  // form is genitive plural, so it only fits after "svih" and before a noun in that case.
  return extractAll ? "" : "dokumentiranih ";
}

QCString TranslatorCroatian::trFileListDescription(bool extractAll)
{
  // The chain begins with a QCString object because C++ cannot add two plain char pointers; from
  // there on each + works on a QCString. The other phrases that begin with a literal wrapped in
  // QCString need it for the same reason.
  return QCString("Popis svih ") + documented(extractAll) + "datoteka, s kratkim opisom:";
}

QCString TranslatorCroatian::trCompoundMembersDescription(bool extractAll)
{
  // Built in steps because two independent choices meet: extractAll and the C setting. With both
  // false the result is "Popis svih dokumentiranih članova klasa s linkovima na dokumentaciju
  // svakog člana:".
  QCString result = QCString("Popis svih ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "članova struktura s linkovima na "
                                                    : "članova klasa s linkovima na ";
  // When only documented members are listed, the link target is described as the member's own
  // documentation, the same for C and other output. Otherwise it is the documentation of the
  // enclosing structure or class, so the setting has to be consulted a second time.
  if (!extractAll)
    result += "dokumentaciju svakog člana:";
  else
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "dokumentaciju strukture"
                                                      : "dokumentaciju klase :";
  return result;
}

QCString TranslatorCroatian::trFileMembersDescription(bool extractAll)
{
  // The brackets around the conditional are required: + binds more tightly than ?:, so without
  // them the whole text so far would become the condition. The namespace, field and module
  // descriptions below rely on the same brackets.
  return QCString("Popis svih ") + documented(extractAll) + "članova s linkovima na " +
         (extractAll ? "dokumentaciju datoteke u kojima se nalaze:"
                     : "datoteke u kojima se nalaze:");
}

QCString TranslatorCroatian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Popis svih ") + documented(extractAll) + "imenika s kratkim opisom:";
}

QCString TranslatorCroatian::trNamespaceMemberDescription(bool extractAll)
{
  // extractAll acts twice, on the adjective and on the link target. With false the text is "Lista
  // svih dokumentiranih članova imenika s linkovima na imenike kojima pripadaju:"; with true the
  // adjective goes and the links lead to "imeničku dokumentaciju svakog člana:".
  return QCString("Lista svih ") + documented(extractAll) + "članova imenika s linkovima na " +
         (extractAll ? "imeničku dokumentaciju svakog člana:" : "imenike kojima pripadaju:");
}

QCString TranslatorCroatian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Lista svih ") + documented(extractAll) + "polja" + " s linkovima na " +
         (extractAll ? "strukture kojima pripadaju:"
                     : "dokumentaciju struktura podataka za svako polje");
}

QCString TranslatorCroatian::trModulesListDescription(bool extractAll)
{
  return QCString("Lista svih ") + documented(extractAll) + "modula s kratkim opisom:";
}

QCString TranslatorCroatian::trModulesMemberDescription(bool extractAll)
{
  return QCString("Lista svih ") + documented(extractAll) + "članova modula s linkovima na " +
         (extractAll ? "dokumentaciju modula za svaki član:" : "modul kojem pripadaju:");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorCroatian::trCompoundReference(const char *clName, CompoundType compType, bool)
{
  // One word for each kind, in the order class, structure, union, interface, protocol, category,
  // exception. The tables in the next three methods keep this order, so a new or moved kind must
  // be changed in all of them together. The words are genitives, as "Opis" requires, and carry a
  // blank on both sides so that the name can follow directly.
  static const char *const words[7] = {
      " klase ",      " strukture ",          " unije ", " sučelja (interface) ", " protokola ",
      " kategorije ", " iznimke (exception) "};
  // The last parameter has no name because the Croatian sentence is the same for templates; only
  // the Fortran version below mentions them.
  return QCString("Opis ") + compoundKindWord(compType, words) + clName;
}

QCString TranslatorCroatian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                        bool isTemplate)
{
  // Nominative words with a blank only in front, because here the name comes first and each
  // further word is appended to it.
  static const char *const words[7] = {" Modul",    " Tip",        " Unija",  " Sučelje",
                                       " Protokol", " Kategorija", " Iznimka"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  // Appended between the kind and the closing word. For a type Foo the result is "Foo Tip
  // Referenca", and for a template "Foo Tip Predložak Referenca".
  if (isTemplate) result += " Predložak";
  result += " Referenca";
  return result;
}

QCString TranslatorCroatian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Same genitives as in trCompoundReference but without blanks, because the sentence around them
  // supplies its own. Copying entries from one table to the other would double or lose the
  // spacing.
  static const char *const words[7] = {
      "klase",      "strukture",          "unije", "sučelja (interface)", "protokola",
      "kategorije", "iznimke (exception)"};
  // Ends with a colon and a blank, ready for the file names to be added.
  return QCString("Dokumentacija ") + compoundKindWord(compType, words) + " je napravljena iz " +
         trFile(false, single) + ": ";
}

QCString TranslatorCroatian::trGeneratedFromFilesFortran(CompoundType compType, bool)
{
  static const char *const words[7] = {"modula",    "tipa",       "unije",  "sučelja",
                                       "protokola", "kategorije", "iznimke"};
  // The number of files does not affect this wording, which is why the second parameter is
  // unnamed. "ovog" is fixed in the sentence, while the kind comes from the table.
  return QCString("Dokumentacija ovog ") + compoundKindWord(compType, words) +
         " je napravljena iz :";
}

QCString TranslatorCroatian::trEnumGeneratedFromFiles(bool single)
{
  // After "iz" the noun stands in the genitive: "datoteke" for one file, "datoteka" for several.
  // These look like the forms of trFile exchanged, since trFile supplies nominatives, so the two
  // words are written out here.
  return QCString("Dokumatacija za ovu enumeraciju je generirana iz ") +
         (single ? "datoteke:" : "datoteka:");
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorCroatian::trWriteList(int numEntries)
{
  // " i " is Croatian "and", with the blanks it needs on both sides. The sentences below all embed
  // this list, so a change to the joining word shows up in each of them.
  return markerList(numEntries, " i ");
}

QCString TranslatorCroatian::trInheritsList(int numEntries)
{
  // The literal can stand first without a QCString wrapper because trWriteList already returns
  // one, which makes the + valid. The list brings no closing punctuation of its own, so the full
  // stop is added here and in the sentences that follow.
  return "Naslijeđuje od " + trWriteList(numEntries) + ".";
}

QCString TranslatorCroatian::trInheritedByList(int numEntries)
{
  return "Naslijeđena u " + trWriteList(numEntries) + ".";
}

QCString TranslatorCroatian::trReimplementedFromList(int numEntries)
{
  return "Reimplementirano od  " + trWriteList(numEntries) + ".";
}

QCString TranslatorCroatian::trReimplementedInList(int numEntries)
{
  return "Reimplementacija u " + trWriteList(numEntries) + ".";
}

QCString TranslatorCroatian::trImplementedFromList(int numEntries)
{
  return "Implementira " + trWriteList(numEntries) + ".";
}

QCString TranslatorCroatian::trImplementedInList(int numEntries)
{
  return "Implementirano u " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorCroatian::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                        int minutes, int seconds, bool includeTime)
{
  // The week starts with Monday and the year with January; dayName and monthName pick the entry,
  // so the order of both tables must not change. The abbreviations vary in length, "Velj" having
  // four letters, so the date has no fixed width.
  static const char *const days[] = {"Pon", "Uto", "Sri", "Čet", "Pet", "Sub", "Ned"};
  static const char *const months[] = {"Sje", "Velj", "Ožu", "Tra", "Svi", "Lip",
                                       "Srp", "Kol",  "Ruj", "Lis", "Stu", "Pro"};
  QCString sdate;
  // The order is weekday, month, day, year, with the day unpadded: a Tuesday, 5 March, begins "Uto
  // Ožu 5".
  sdate.sprintf("%s %s %d %d", dayName(days, dayOfWeek), monthName(months, month), day, year);
  if (includeTime)
  {
    QCString stime;
    // A separate string is formatted because sprintf replaces the previous content, which would
    // wipe out the date. The precision .2 pads with zeros, so 9, 7 and 3 become " 09:07:03", and
    // the leading blank separates time from date.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorCroatian::trGeneratedAutomatically(const char *s)
{
  QCString result("napravljeno automatski Quorvex-om");
  // Only a null pointer leaves out the project part; an empty string still adds " za ". The
  // sentence begins in lower case, so it is meant to continue a line already started.
  if (s) result += QCString(" za ") + s;
  result += " iz programskog koda.";
  return result;
}

QCString TranslatorCroatian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Napravljeno ") + date;
  // The project is optional and skipped on null, whereas date is used without a check and must be
  // given.
  if (projName) result += QCString(" projekt: ") + projName;
  // Ends in a label with colon and blank: the name of the generator has to be written after the
  // returned text.
  result += " generator: ";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorCroatian::trSearchResults(int numDocuments)
{
  // Croatian counts in three forms, so the cases are tested from small to large: 1 takes
  // "dokument", 2 to 4 take "dokumenta", and 5 or more take "dokumenata". Zero gets a sentence of
  // its own without a number.
  if (numDocuments == 0) return "Nijedan dokument ne odgovara vašem upitu";
  if (numDocuments == 1) return "Nađen <b>1</b> dokument koji odgovara vašem upitu.";
  // Reached only after 0 and 1 are dealt with, so for real counts this means 2, 3 and 4. $num
  // stays in the text as a placeholder, here and in the last return; numDocuments only selects the
  // grammatical form and is not inserted.
  if (numDocuments < 5)
    return "Nađena <b>$num</b> dokumenta koji odgovaraju vašem upitu.Najbolji su prikazani "
           "prvi.";
  return "Nađeno <b>$num</b> dokumenata koji odgovaraju vašem upitu.Najbolji su prikazani prvi.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorCroatian::trLegendDocs()
{
  return QCString("Ova stranica objašnjava kako treba čitati grafove koje crta program "
                  "quorvex.<p>\n"
                  "Uzmimo sljedeći primjer:\n"
                  "\\code\n"
                  "/*! Nevidljiva klasa jer je graf odrezan */\n"
                  "class Invisible { };\n\n"
                  "/*! Odrezana klasa, veza naslijeđivanja je skrivena */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Klasa bez komentara za quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Klasa koja se javno naslijeđuje */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! A template class */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Klasa koja se naslijeđuje kao zaštićena */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Klasa koja se naslijeđuje kao privatna */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Klasa koju koristi klasa Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Klasa koja naslijeđuje nekoliko drugih klasa */\n"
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
                  "Iz gornjeg primjera nastaje sljedeći graf:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Pravokutnici u grafu imaju sljedeće značenje:\n"
         "<ul>\n"
         "<li>Ispunjeni sivi pravokutnik predstavlja strukturu ili klasu za koju je graf "
         "nacrtan.\n"
         "<li>Pravokutnik s crnim rubom označava dokumentiranu strukturu ili klasu.\n"
         "<li>Pravokutnik sa sivim rubom označava nedokumentiranu strukturu ili klasu.\n"
         "<li>Pravokutnik s crvenim rubom označava dokumentiranu strukturu ili klasu za koju "
         "nisu prikazane sve veze naslijeđivanja ili sadržavanja. Graf se odreže ako ne stane "
         "unutar zadanih granica.\n"
         "</ul>\n"
         "Strelice imaju sljedeće značenje:\n"
         "<ul>\n"
         "<li>Tamnoplava strelica označava javno naslijeđivanje između dviju klasa.\n"
         "<li>Tamnozelena strelica označava zaštićeno naslijeđivanje.\n"
         "<li>Tamnocrvena strelica označava privatno naslijeđivanje.\n"
         "<li>Ljubičasta isprekidana strelica označava da je klasa sadržana u drugoj klasi ili "
         "da je druga klasa koristi. Strelica je označena varijablama preko kojih je klasa "
         "dostupna.\n"
         "<li>Žuta isprekidana strelica označava vezu između instance predloška i predloška "
         "klase iz kojeg je nastala. Strelica je označena parametrima predloška te instance.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorCroatian::trClassDiagram(const char *clName)
{
  // Like the other templates here, this puts the name at the end of a fixed text whose trailing
  // blank separates the two. No colon follows, in contrast to trCollaborationDiagram.
  return QCString("Dijagram klasa za ") + clName;
}

QCString TranslatorCroatian::trFileReference(const char *fileName)
{
  return QCString("Opis datoteke ") + fileName;
}

QCString TranslatorCroatian::trNamespaceReference(const char *namespaceName)
{
  return QCString("Opis imenika ") + namespaceName;
}

QCString TranslatorCroatian::trCollaborationDiagram(const char *clName)
{
  return QCString("Kolaboracijski dijagram za ") + clName + ":";
}

QCString TranslatorCroatian::trInclDepGraph(const char *fName)
{
  return QCString("Graf include međuovisnosti za ") + fName + ":";
}

QCString TranslatorCroatian::trPackage(const char *name)
{
  return QCString("Paket ") + name;
}

QCString TranslatorCroatian::trSourceFile(QCString &filename)
{
  // The parameter is a non-const reference, so callers need a named QCString and cannot pass a
  // literal, although the method only reads it.
  return "Izvorni kod datoteke " + filename;
}

QCString TranslatorCroatian::trDirReference(const char *dirName)
{
  return QCString("Opis direktorija ") + dirName;
}

QCString TranslatorCroatian::trModuleReference(const char *namespaceName)
{
  // The name comes first here, so it is the name that has to be wrapped in QCString: foo gives
  // "foo - Sadržaj modula".
  return QCString(namespaceName) + " - Sadržaj modula";
}

QCString TranslatorCroatian::trDirRelation(const char *name)
{
  return QCString("Relacije ") + name;
}

QCString TranslatorCroatian::trDirDependency(const char *name)
{
  return QCString("Graf povezanih direktorija za ") + name;
}

QCString TranslatorCroatian::trFileIn(const char *name)
{
  return QCString("Datoteka u ") + name;
}

QCString TranslatorCroatian::trIncludesFileIn(const char *name)
{
  return QCString("Uključuje datotake u ") + name;
}

QCString TranslatorCroatian::trDirDepGraph(const char *name)
{
  return QCString("Direktoriji o kojima ovisi ") + name + ":";
}

QCString TranslatorCroatian::trAndMore(const QCString &number)
{
  // The count arrives as finished text and is not formatted or checked; "3" gives "i još 3 ...".
  return "i još " + number + " ...";
}

QCString TranslatorCroatian::trEnumReference(const char *name)
{
  return QCString("Opis enumeracije ") + name;
}

QCString TranslatorCroatian::trInheritedFrom(const char *members, const char *what)
{
  // members is a ready heading and what the source of the inheritance, so "Javni atributi" and Foo
  // give "Javni atributi naslijeđeni od Foo". Both blanks are in the middle literal, and neither
  // argument should bring its own.
  return QCString(members) + " naslijeđeni od " + what;
}
