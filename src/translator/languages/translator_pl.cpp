/*
 * Supplies the Polish wording for generated documentation, one phrase per method, returned by
 * value as a QCString. The methods keep no state between calls: a result depends on the arguments
 * and, for the C-variant phrases and the legend, on configuration values read at the moment of the
 * call. Many phrases are bare text, while the others are glued together from fragments by small
 * static helpers and by nounForm, compoundKindWord and markerList. Because Polish endings change
 * with gender, case and number, fragments are often cut in the middle of a word, and their leading
 * and trailing spaces are part of the result.
 */
#include "translator_pl.h"

#include "config.h"

// An identifier rather than a phrase, so it stays in English and plain ASCII, unlike the
// translated texts below.
QCString TranslatorPolish::idLanguage()
{
  return "polish";
}

// Returns two preamble lines, each closed by its own newline so that following LaTeX text starts
// on a fresh line. The order matters: fontenc makes the encoding it loads the document default, so
// T1 is requested after polski. The doubled backslashes are C++ escapes for single ones.
QCString TranslatorPolish::latexLanguageSupportCommand()
{
  return "\\usepackage{polski}\n\\usepackage[T1]{fontenc}\n";
}

// Names the encoding of the string literals in this source. Letters such as ą, ł and ż are typed
// directly into them, so saving the file in another encoding would make the phrases disagree with
// this name.
QCString TranslatorPolish::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorPolish::trRelatedFunctions()
{
  return "Funkcje powiązane";
}

QCString TranslatorPolish::trRelatedSubscript()
{
  return "(Zauważ, że to nie są funkcje składowe.)";
}

QCString TranslatorPolish::trDetailedDescription()
{
  return "Opis szczegółowy";
}

QCString TranslatorPolish::trMemberTypedefDocumentation()
{
  return "Dokumentacja składowych definicji typu";
}

QCString TranslatorPolish::trMemberEnumerationDocumentation()
{
  return "Dokumentacja składowych wyliczanych";
}

QCString TranslatorPolish::trMemberFunctionDocumentation()
{
  return "Dokumentacja funkcji składowych";
}

QCString TranslatorPolish::trMore()
{
  return "Więcej...";
}

QCString TranslatorPolish::trListOfAllMembers()
{
  return "Lista wszystkich składowych";
}

QCString TranslatorPolish::trMemberList()
{
  return "Lista składowych";
}

// The trailing space is deliberate: the phrase breaks off after "dla" (for), leaving room for a
// name. trIncludingInheritedMembers supplies the matching end of the sentence.
QCString TranslatorPolish::trThisIsTheListOfAllMembers()
{
  return "To jest pełna lista składowych dla ";
}

// Starts with a comma and ends with a full stop because it closes the sentence opened by
// trThisIsTheListOfAllMembers. With a name Foo between them the two read "To jest pełna lista
// składowych dla Foo, uwzględniająca wszystkie dziedziczone składowe."
QCString TranslatorPolish::trIncludingInheritedMembers()
{
  return ", uwzględniająca wszystkie dziedziczone składowe.";
}

QCString TranslatorPolish::trEnumName()
{
  return "nazwa wyliczenia";
}

QCString TranslatorPolish::trEnumValue()
{
  return "wartość wyliczenia";
}

// Lower case, since it continues a line rather than starting one. The feminine ending agrees with
// "składowa" (member), the noun used for members throughout these phrases.
QCString TranslatorPolish::trDefinedIn()
{
  return "zdefiniowana w";
}

QCString TranslatorPolish::trModules()
{
  return "Moduły";
}

QCString TranslatorPolish::trClassHierarchy()
{
  return "Hierarchia klas";
}

QCString TranslatorPolish::trFileList()
{
  return "Lista plików";
}

QCString TranslatorPolish::trRelatedPages()
{
  return "Dodatkowe strony";
}

QCString TranslatorPolish::trExamples()
{
  return "Przykłady";
}

// Same word as trSearchForIndex; the two are separate literals, so a change of term has to be made
// in both.
QCString TranslatorPolish::trSearch()
{
  return "Szukaj";
}

// Promises only a roughly alphabetical order, not a strict one. trDirDescription makes the same
// reservation for directories, so keep the two wordings in step.
QCString TranslatorPolish::trClassHierarchyDescription()
{
  return "Ta lista dziedziczenia posortowana jest z grubsza, choć nie całkowicie, alfabetycznie:";
}

// This phrase, trRelatedPagesDescription and trModulesDescription write out the opening "Tutaj
// znajduje się lista wszystkich" themselves. They do not use the allOf constant further down, so
// an edit there does not reach them.
QCString TranslatorPolish::trExamplesDescription()
{
  return "Tutaj znajduje się lista wszystkich przykładów:";
}

QCString TranslatorPolish::trRelatedPagesDescription()
{
  return "Tutaj znajduje się lista wszystkich stron z dodatkową dokumentacją:";
}

QCString TranslatorPolish::trModulesDescription()
{
  return "Tutaj znajduje się lista wszystkich modułów:";
}

QCString TranslatorPolish::trDocumentation()
{
  return "Dokumentacja";
}

// Gives the same text as trModulesIndex, which is a separate method with its own literal.
QCString TranslatorPolish::trModuleIndex()
{
  return "Indeks modułów";
}

QCString TranslatorPolish::trHierarchicalIndex()
{
  return "Indeks hierarchiczny";
}

QCString TranslatorPolish::trFileIndex()
{
  return "Indeks plików";
}

QCString TranslatorPolish::trModuleDocumentation()
{
  return "Dokumentacja modułów";
}

QCString TranslatorPolish::trFileDocumentation()
{
  return "Dokumentacja plików";
}

QCString TranslatorPolish::trExampleDocumentation()
{
  return "Dokumentacja przykładów";
}

QCString TranslatorPolish::trPageDocumentation()
{
  return "Dokumentacja stron";
}

QCString TranslatorPolish::trReferenceManual()
{
  return "Podręcznik";
}

QCString TranslatorPolish::trDefines()
{
  return "Definicje";
}

QCString TranslatorPolish::trFuncProtos()
{
  return "Prototypy funkcji";
}

QCString TranslatorPolish::trTypedefs()
{
  return "Definicje typów";
}

QCString TranslatorPolish::trEnumerations()
{
  return "Wyliczenia";
}

QCString TranslatorPolish::trFunctions()
{
  return "Funkcje";
}

QCString TranslatorPolish::trVariables()
{
  return "Zmienne";
}

QCString TranslatorPolish::trEnumerationValues()
{
  return "Wartości wyliczeń";
}

QCString TranslatorPolish::trDefineDocumentation()
{
  return "Dokumentacja definicji";
}

QCString TranslatorPolish::trFunctionPrototypeDocumentation()
{
  return "Dokumentacja prototypów funkcji";
}

QCString TranslatorPolish::trTypedefDocumentation()
{
  return "Dokumentacja definicji typów";
}

QCString TranslatorPolish::trEnumerationTypeDocumentation()
{
  return "Dokumentacja typów wyliczanych";
}

QCString TranslatorPolish::trFunctionDocumentation()
{
  return "Dokumentacja funkcji";
}

QCString TranslatorPolish::trVariableDocumentation()
{
  return "Dokumentacja zmiennych";
}

QCString TranslatorPolish::trWrittenBy()
{
  return "napisane przez";
}

QCString TranslatorPolish::trForInternalUseOnly()
{
  return "Tylko do użytku wewnętrznego.";
}

QCString TranslatorPolish::trWarning()
{
  return "Ostrzeżenie";
}

QCString TranslatorPolish::trVersion()
{
  return "Wersja";
}

QCString TranslatorPolish::trDate()
{
  return "Data";
}

QCString TranslatorPolish::trReturns()
{
  return "Zwraca";
}

QCString TranslatorPolish::trSeeAlso()
{
  return "Zobacz również";
}

QCString TranslatorPolish::trParameters()
{
  return "Parametry";
}

QCString TranslatorPolish::trExceptions()
{
  return "Wyjątki";
}

QCString TranslatorPolish::trGeneratedBy()
{
  return "Wygenerowano przez";
}

QCString TranslatorPolish::trNamespaceList()
{
  return "Lista przestrzeni nazw";
}

QCString TranslatorPolish::trFriends()
{
  return "Przyjaciele";
}

// Covers friends as well as related functions, hence the two nouns in the phrase, although the
// method name mentions only the latter.
QCString TranslatorPolish::trRelatedFunctionDocumentation()
{
  return "Dokumentacja przyjaciół i funkcji związanych";
}

QCString TranslatorPolish::trPublicMembers()
{
  return "Metody publiczne";
}

QCString TranslatorPolish::trPublicSlots()
{
  return "Sloty publiczne";
}

QCString TranslatorPolish::trSignals()
{
  return "Sygnały";
}

QCString TranslatorPolish::trStaticPublicMembers()
{
  return "Statyczne metody publiczne";
}

QCString TranslatorPolish::trProtectedMembers()
{
  return "Metody chronione";
}

QCString TranslatorPolish::trProtectedSlots()
{
  return "Sloty chronione";
}

QCString TranslatorPolish::trStaticProtectedMembers()
{
  return "Statyczne metody chronione";
}

QCString TranslatorPolish::trPrivateMembers()
{
  return "Metody prywatne";
}

QCString TranslatorPolish::trPrivateSlots()
{
  return "Sloty prywatne";
}

QCString TranslatorPolish::trStaticPrivateMembers()
{
  return "Statyczne metody prywatne";
}

QCString TranslatorPolish::trNamespaceMembers()
{
  return "Składowe przestrzeni nazw";
}

QCString TranslatorPolish::trNamespaceIndex()
{
  return "Indeks przestrzeni nazw";
}

QCString TranslatorPolish::trNamespaceDocumentation()
{
  return "Dokumentacja przestrzeni nazw";
}

QCString TranslatorPolish::trNamespaces()
{
  return "Przestrzenie nazw";
}

QCString TranslatorPolish::trAlphabeticalList()
{
  return "Lista alfabetyczna";
}

QCString TranslatorPolish::trReturnValues()
{
  return "Zwracane wartości";
}

QCString TranslatorPolish::trMainPage()
{
  return "Strona główna";
}

// The full stop belongs to the abbreviation of "strona" (page), so it is part of the phrase.
QCString TranslatorPolish::trPageAbbreviation()
{
  return "str.";
}

// @0 and @1 are markers left in the text for later replacement: @0 stands where the line number
// goes and @1 where the file name goes. Since they are numbered, a rewording may move them around,
// but their meanings must stay as they are.
QCString TranslatorPolish::trDefinedAtLineInSourceFile()
{
  return "Definicja w linii @0 pliku @1.";
}

// Here @0 marks the file, whereas in trDefinedAtLineInSourceFile it marks the line. Marker numbers
// are local to each phrase, so text cannot be copied between the two without renumbering.
QCString TranslatorPolish::trDefinedInSourceFile()
{
  return "Definicja w pliku @0.";
}

QCString TranslatorPolish::trDeprecated()
{
  return "Do wycofania";
}

// One heading serves both constructors and destructors, as the Polish text says.
QCString TranslatorPolish::trConstructorDocumentation()
{
  return "Dokumentacja konstruktora i destruktora";
}

QCString TranslatorPolish::trGotoSourceCode()
{
  return "Idź do kodu źródłowego tego pliku.";
}

QCString TranslatorPolish::trGotoDocumentation()
{
  return "Idź do dokumentacji tego pliku.";
}

QCString TranslatorPolish::trPrecondition()
{
  return "Warunek wstępny";
}

QCString TranslatorPolish::trPostcondition()
{
  return "Warunek końcowy";
}

QCString TranslatorPolish::trInvariant()
{
  return "Niezmiennik";
}

// The colon is part of the phrase, as in trDefineValue. Headings such as trReturnValues carry
// none, so punctuation has to be checked phrase by phrase.
QCString TranslatorPolish::trInitialValue()
{
  return "Wartość początkowa:";
}

QCString TranslatorPolish::trCode()
{
  return "kod";
}

QCString TranslatorPolish::trGraphicalHierarchy()
{
  return "Graficzna hierarchia klas";
}

QCString TranslatorPolish::trGotoGraphicalHierarchy()
{
  return "Idź do graficznej hierarchii klas";
}

QCString TranslatorPolish::trGotoTextualHierarchy()
{
  return "Idź do tekstowej hierarchii klas";
}

QCString TranslatorPolish::trPageIndex()
{
  return "Indeks stron";
}

QCString TranslatorPolish::trNote()
{
  return "Notatka";
}

QCString TranslatorPolish::trPublicTypes()
{
  return "Typy publiczne";
}

QCString TranslatorPolish::trStaticPublicAttribs()
{
  return "Statyczne atrybuty publiczne";
}

QCString TranslatorPolish::trProtectedTypes()
{
  return "Typy chronione";
}

QCString TranslatorPolish::trProtectedAttribs()
{
  return "Atrybuty chronione";
}

QCString TranslatorPolish::trStaticProtectedAttribs()
{
  return "Statyczne atrybuty chronione";
}

QCString TranslatorPolish::trPrivateTypes()
{
  return "Typy prywatne";
}

QCString TranslatorPolish::trPrivateAttribs()
{
  return "Atrybuty prywatne";
}

QCString TranslatorPolish::trStaticPrivateAttribs()
{
  return "Statyczne atrybuty prywatne";
}

QCString TranslatorPolish::trTodo()
{
  return "Do zrobienia";
}

QCString TranslatorPolish::trTodoList()
{
  return "Lista rzeczy do zrobienia";
}

// Reads "referenced in" and points from an item to the places that mention it. trReferences,
// "refers to", is the opposite direction, so the two must not be swapped.
QCString TranslatorPolish::trReferencedBy()
{
  return "Odwołania w";
}

QCString TranslatorPolish::trRemarks()
{
  return "Spostrzeżenia";
}

QCString TranslatorPolish::trAttention()
{
  return "Uwaga";
}

QCString TranslatorPolish::trInclByDepGraph()
{
  return "Ten wykres pokazuje, które pliki bezpośrednio lub pośrednio załączają ten plik:";
}

QCString TranslatorPolish::trSince()
{
  return "Od";
}

QCString TranslatorPolish::trLegendTitle()
{
  return "Legenda wykresu";
}

// Lower-case short form, in contrast to trLegendTitle, which is the full capitalised heading for
// the page.
QCString TranslatorPolish::trLegend()
{
  return "legenda";
}

QCString TranslatorPolish::trTest()
{
  return "Test";
}

QCString TranslatorPolish::trTestList()
{
  return "Lista testów";
}

QCString TranslatorPolish::trDCOPMethods()
{
  return "Metody DCOP";
}

QCString TranslatorPolish::trProperties()
{
  return "Właściwości";
}

QCString TranslatorPolish::trPropertyDocumentation()
{
  return "Dokumentacja właściwości";
}

QCString TranslatorPolish::trPackageList()
{
  return "Lista pakietów";
}

QCString TranslatorPolish::trPackageListDescription()
{
  return "Oto lista pakietów wraz z krótkimi opisami (jeśli są dostępne):";
}

QCString TranslatorPolish::trPackages()
{
  return "Pakiety";
}

QCString TranslatorPolish::trDefineValue()
{
  return "Wartość:";
}

QCString TranslatorPolish::trBug()
{
  return "Błąd";
}

QCString TranslatorPolish::trBugList()
{
  return "Lista błędów";
}

// The value is digits held as text, not an integer. In RTF terms 1250 is the Windows code page for
// Central European languages, and it is independent of the utf-8 named by idLanguageCharset.
QCString TranslatorPolish::trRTFansicp()
{
  return "1250";
}

// Windows character set number for Eastern European fonts, again as text. It has to describe the
// same script as the code page from trRTFansicp, so change the two together.
QCString TranslatorPolish::trRTFCharSet()
{
  return "238";
}

QCString TranslatorPolish::trRTFGeneralIndex()
{
  return "Indeks";
}

QCString TranslatorPolish::trReferences()
{
  return "Odwołuje się do";
}

QCString TranslatorPolish::trRTFTableOfContents()
{
  return "Spis treści";
}

// Built on the same expression, "do wycofania", as trDeprecated, so that an item's label and the
// title of the list stay recognisably related.
QCString TranslatorPolish::trDeprecatedList()
{
  return "Lista elementów do wycofania";
}

QCString TranslatorPolish::trEvents()
{
  return "Zdarzenia";
}

QCString TranslatorPolish::trEventDocumentation()
{
  return "Dokumentacja zdarzeń";
}

QCString TranslatorPolish::trPackageTypes()
{
  return "Typy pakietu";
}

QCString TranslatorPolish::trPackageMembers()
{
  return "Funkcje pakietu";
}

QCString TranslatorPolish::trStaticPackageMembers()
{
  return "Statyczne funkcje pakietu";
}

QCString TranslatorPolish::trPackageAttribs()
{
  return "Atrybuty pakietu";
}

QCString TranslatorPolish::trStaticPackageAttribs()
{
  return "Statyczne atrybuty pakietu";
}

QCString TranslatorPolish::trAll()
{
  return "All";
}

QCString TranslatorPolish::trCallGraph()
{
  return "Oto graf wywołań dla tej funkcji:";
}

QCString TranslatorPolish::trSearchForIndex()
{
  return "Szukaj";
}

QCString TranslatorPolish::trSearchResultsTitle()
{
  return "Wyniki szukania";
}

QCString TranslatorPolish::trSearchMatches()
{
  return "Pasujące:";
}

QCString TranslatorPolish::trDirIndex()
{
  return "Struktura katalogów";
}

QCString TranslatorPolish::trDirDocumentation()
{
  return "Dokumentacja katalogów";
}

QCString TranslatorPolish::trDirectories()
{
  return "Katalogi";
}

QCString TranslatorPolish::trDirDescription()
{
  return "Ta struktura katalogów posortowana jest z grubsza, choć nie całkowicie, alfabetycznie:";
}

// The compiler joins the two adjacent literals into one string. The space at the end of the first
// is what keeps "tylko" and "zestawem" apart.
QCString TranslatorPolish::trOverloadText()
{
  return "To jest metoda przeciążona, udostępniona dla wygody. Różni się od powyższej metody tylko "
         "zestawem akceptowanych argumentów.";
}

// Very close in wording to trCallGraph, but for the other direction: this graph shows who calls
// the function, not what the function calls. The distinction rests on "wywoływań" against
// "wywołań", so do not merge the phrases.
QCString TranslatorPolish::trCallerGraph()
{
  return "Oto graf wywoływań tej funkcji:";
}

QCString TranslatorPolish::trEnumerationValueDocumentation()
{
  return "Dokumentacja wartości wyliczeń";
}

// The Fortran phrases are separate methods, not branches on a setting. They speak of subprograms
// ("podprogramy") and data types ("typy danych") where the general ones speak of member functions
// and classes.
QCString TranslatorPolish::trMemberFunctionDocumentationFortran()
{
  return "Dokumentacja składowych funkcji i podprogramów";
}

QCString TranslatorPolish::trCompoundListFortran()
{
  return "Lista typów danych";
}

// The same words as the C variant of trCompoundMembers, because fields of a data type are meant in
// both cases.
QCString TranslatorPolish::trCompoundMembersFortran()
{
  return "Pola danych";
}

QCString TranslatorPolish::trCompoundListDescriptionFortran()
{
  return "Tutaj znajdują się typy danych wraz z ich krótkimi opisami:";
}

QCString TranslatorPolish::trCompoundIndexFortran()
{
  return "Indeks typów danych";
}

QCString TranslatorPolish::trTypeDocumentation()
{
  return "Dokumentacja typów danych";
}

QCString TranslatorPolish::trSubprograms()
{
  return "Funkcje i podprogramy";
}

QCString TranslatorPolish::trSubprogramDocumentation()
{
  return "Dokumentacja funkcji i podprogramów";
}

QCString TranslatorPolish::trDataTypes()
{
  return "Typy danych";
}

QCString TranslatorPolish::trModulesList()
{
  return "Lista modułów";
}

QCString TranslatorPolish::trModulesMembers()
{
  return "Składowe modułu";
}

QCString TranslatorPolish::trModulesIndex()
{
  return "Indeks modułów";
}

QCString TranslatorPolish::trTypeConstraints()
{
  return "Ograniczenia typów";
}

QCString TranslatorPolish::trLoading()
{
  return "Wczytywanie...";
}

QCString TranslatorPolish::trGlobalNamespace()
{
  return "Globalna przestrzeń nazw";
}

QCString TranslatorPolish::trSearching()
{
  return "Szukanie...";
}

QCString TranslatorPolish::trNoMatches()
{
  return "Brak dopasowań";
}

QCString TranslatorPolish::trCiteReferences()
{
  return "Odwołania do literatury";
}

QCString TranslatorPolish::trCopyright()
{
  return "Copyright";
}

QCString TranslatorPolish::trDetailLevel()
{
  return "poziom szczegółów";
}

QCString TranslatorPolish::trTemplateParameters()
{
  return "Parametry szablonu";
}

QCString TranslatorPolish::trAdditionalInheritedMembers()
{
  return "Dodatkowe dziedziczone składowe";
}

QCString TranslatorPolish::trInterfaces()
{
  return "Eksportowane interfejsy";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorPolish::trClass(bool first_capital, bool singular)
{
  // The arguments are the capitalised stem, the lower-case stem, the singular ending and the
  // plural ending, in that order. For this noun the pieces make Klasa, klasa, Klasy and klasy. A
  // stem holds only the letters that both numbers share.
  return nounForm(first_capital, singular, "Klas", "klas", "a", "y");
}

QCString TranslatorPolish::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Plik", "plik", "", "i");
}

QCString TranslatorPolish::trNamespace(bool first_capital, bool singular)
{
  // The singular "przestrzeń" turns into the plural "przestrzenie", so the stem has to stop before
  // the ń and both endings supply that letter in their own form. The qualifier " nazw" is the same
  // in either number and is therefore appended afterwards, with its own leading space.
  return nounForm(first_capital, singular, "Przestrze", "przestrze", "ń", "nie") + " nazw";
}

QCString TranslatorPolish::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grup", "grup", "a", "y");
}

QCString TranslatorPolish::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Stron", "stron", "a", "y");
}

QCString TranslatorPolish::trMember(bool first_capital, bool singular)
{
  // Feminine noun with the plural in -e: Składowa and Składowe. It differs in this from Klasa,
  // Grupa and Strona, whose plurals end in -y.
  return nounForm(first_capital, singular, "Składow", "składow", "a", "e");
}

QCString TranslatorPolish::trGlobal(bool first_capital, bool singular)
{
  // An adjective rather than a noun, so the endings are adjectival: Globalny and Globalne.
  return nounForm(first_capital, singular, "Global", "global", "ny", "ne");
}

QCString TranslatorPolish::trAuthor(bool first_capital, bool singular)
{
  // The plural of "autor" is "autorzy", where r becomes rz. The r is therefore left out of the
  // stem "Auto" and placed in both endings, "r" and "rzy".
  return nounForm(first_capital, singular, "Auto", "auto", "r", "rzy");
}

QCString TranslatorPolish::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Katalog", "katalog", "", "i");
}

QCString TranslatorPolish::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Moduł", "moduł", "", "y");
}

QCString TranslatorPolish::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Typ", "typ", "", "y");
}

QCString TranslatorPolish::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Podprogram", "podprogram", "", "y");
}

// ---- C-variant phrases ------------------------------------------------------------

QCString TranslatorPolish::trMemberDataDocumentation()
{
  // The setting is looked up on every call here and in the other C-variant phrases, with nothing
  // cached. The configuration must thus be in place before a phrase is requested, and a later
  // change of the setting shows in the next call.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentacja pól";
  return "Dokumentacja atrybutów składowych";
}

// For C output this, trCompounds and trClasses all give "Struktury danych". Their other wordings
// differ ("Lista klas", "Komponenty" and "Klasy"), so they cannot be folded into one method.
QCString TranslatorPolish::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Struktury danych";
  return "Lista klas";
}

QCString TranslatorPolish::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Pola danych";
  return "Składowe klas";
}

// C output has no wording about members here: the heading becomes "Globalne", that is, globals.
QCString TranslatorPolish::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globalne";
  return "Składowe plików";
}

QCString TranslatorPolish::trCompoundListDescription()
{
  // For C the sentence mentions data structures only; otherwise it lists classes, structures,
  // unions and interfaces. Both versions end in a colon to introduce the list.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Tutaj znajdują się struktury danych wraz z ich krótkimi opisami:";
  return "Tutaj znajdują się klasy, struktury, unie i interfejsy wraz z ich krótkimi opisami:";
}

QCString TranslatorPolish::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Indeks struktur danych";
  return "Indeks klas";
}

QCString TranslatorPolish::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentacja struktur danych";
  return "Dokumentacja klas";
}

QCString TranslatorPolish::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Struktury danych";
  return "Komponenty";
}

// The C wording equals that of trCompoundMembers, while the general one belongs to the series of
// public, protected and private attribute headings.
QCString TranslatorPolish::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Pola danych";
  return "Atrybuty publiczne";
}

QCString TranslatorPolish::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Struktury danych";
  return "Klasy";
}

// ---- completeness phrases ---------------------------------------------------------

static const char *const allOf = "Tutaj znajduje się lista wszystkich ";

// Supplies the optional adjective that follows allOf. Both fragments end in a space, so the next
// noun can be added directly. The adjective is in the genitive plural because "lista wszystkich"
// demands it: with extractAll false and "plików" next, the text runs "Tutaj znajduje się lista
// wszystkich udokumentowanych plików".
static const char *documented(bool extractAll)
{
  return extractAll ? "" : "udokumentowanych ";
}

// Assembles one sentence from two independent choices. extractAll decides whether the links lead
// to the owning classes or to their documentation, and the C setting decides whether structures
// and unions or classes are named. With both false the result is "Tutaj znajduje się lista
// wszystkich udokumentowanych składowych wraz z odnośnikami do dokumentacji klas dla każdej
// składowej:".
QCString TranslatorPolish::trCompoundMembersDescription(bool extractAll)
{
  // Read once and kept, since all later choices of noun must agree within the one sentence.
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  // allOf and the result of documented() are both plain char pointers, which C++ cannot add.
  // Wrapping the first in a QCString makes the + a string concatenation, and the other description
  // methods rely on the same step.
  QCString result = QCString(allOf) + documented(extractAll);
  result += forC ? "pól struktur i unii" : "składowych";
  result += " wraz z odnośnikami do ";
  // Each ending repeats the noun chosen above, "pole" for C and "składowa" otherwise, in the case
  // its clause needs. Replacing one noun therefore means adapting these endings as well.
  if (!extractAll)
    result += forC ? "dokumentacji struktur/unii dla każdego pola:"
                   : "dokumentacji klas dla każdej składowej:";
  else
    result += forC ? "struktur/unii, do których dane pole należy:"
                   : "klas, do których dana składowa należy:";
  return result;
}

// Follows the pattern of trCompoundMembersDescription, but here the C setting affects only the
// list of things, not the link target. For C with extractAll true, the part after allOf is
// "funkcji, zmiennych, makr, wyliczeń i definicji typów wraz z odnośnikami do plików, do których
// one należą:".
QCString TranslatorPolish::trFileMembersDescription(bool extractAll)
{
  QCString result = QCString(allOf) + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "funkcji, zmiennych, makr, wyliczeń i definicji typów"
                : "składowych plików";
  result += " wraz z odnośnikami do ";
  result += extractAll ? "plików, do których one należą:" : "dokumentacji:";
  return result;
}

QCString TranslatorPolish::trNamespaceMemberDescription(bool extractAll)
{
  return QCString(allOf) + documented(extractAll) + "składowych wraz z odnośnikami do " +
         (extractAll ? "dokumentacji przestrzeni nazw dla każdej składowej:"
                     : "przestrzeni nazw do których składowe te należą:");
}

// Fortran counterpart of trCompoundMembersDescription. It does not consult the C setting, because
// the nouns are fixed to data types and only extractAll changes the sentence. The parentheses
// around the conditional are required, since + binds more tightly than ?: and would otherwise
// become part of the condition.
QCString TranslatorPolish::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString(allOf) + documented(extractAll) + "składowych typów danych" +
         " wraz z odnośnikami do " +
         (extractAll ? "typów danych, do których dana składowa należy:"
                     : "dokumentacji struktury danych dla każdej składowej");
}

QCString TranslatorPolish::trModulesMemberDescription(bool extractAll)
{
  return QCString(allOf) + documented(extractAll) + "składowych modułów wraz z odnośnikami do " +
         (extractAll ? "dokumentacji modułu dla każdej składowej:"
                     : "modułów do których składowe te należą:");
}

// The noun and the tail are fixed; only the adjective from documented() depends on extractAll.
// trModulesListDescription differs from this just in the noun.
QCString TranslatorPolish::trFileListDescription(bool extractAll)
{
  return QCString(allOf) + documented(extractAll) + "plików z ich krótkimi opisami:";
}

QCString TranslatorPolish::trModulesListDescription(bool extractAll)
{
  return QCString(allOf) + documented(extractAll) + "modułów z ich krótkimi opisami:";
}

// Does not use allOf or documented(), because this sentence is built in the nominative: "wszystkie
// udokumentowane przestrzenie nazw". Their genitive forms "wszystkich" and "udokumentowanych"
// would not agree with it.
QCString TranslatorPolish::trNamespaceListDescription(bool extractAll)
{
  return QCString("Tutaj znajdują się wszystkie ") + (extractAll ? "" : "udokumentowane ") +
         "przestrzenie nazw wraz z ich krótkimi opisami:";
}

// ---- kind phrases -----------------------------------------------------------------

static QCString compoundReference(const char *clName, CompoundType compType, bool isTemplate,
                                  const char *const words[7])
{
  // "Dokumentacja" has no trailing space because both possible continuations bring a leading one.
  // The kind words also end in a space, so the name can follow at once. For a class Foo the result
  // is "Dokumentacja klasy Foo", and with isTemplate set it is "Dokumentacja szablonu klasy Foo".
  QCString result("Dokumentacja");
  if (isTemplate) result += " szablonu";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

QCString TranslatorPolish::trCompoundReference(const char *clName, CompoundType compType,
                                               bool isTemplate)
{
  // One genitive noun per compound kind, in the order class, struct, union, interface, protocol,
  // category, exception. The other word tables below keep this order too. The table must hold
  // seven entries: an array parameter is passed as a pointer, so the compiler does not enforce the
  // size in the helper's signature.
  static const char *const words[7] = {" klasy ",     " struktury ", " unii ",   " interfejsu ",
                                       " protokołu ", " kategorii ", " wyjątku "};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorPolish::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                      bool isTemplate)
{
  // Only the first two places differ from the general table: a class is called a module and a
  // struct a type. The remaining entries are repeated so that the positions still correspond.
  static const char *const words[7] = {" modułu ",    " typu ",      " unii ",   " interfejsu ",
                                       " protokołu ", " kategorii ", " wyjątku "};
  return compoundReference(clName, compType, isTemplate, words);
}

// Builds the sentence around two words that are cut in the middle. "te" is completed by the table
// entry to "tej" or "tego", according to the noun's gender, and "plik" by single to "pliku" or
// "plików". A class documented from one file gives "Dokumentacja dla tej klasy została
// wygenerowana z pliku:".
static QCString generatedFrom(CompoundType compType, bool single, const char *const words[7])
{
  return QCString("Dokumentacja dla te") + compoundKindWord(compType, words) +
         " została wygenerowana z plik" + (single ? "u:" : "ów:");
}

QCString TranslatorPolish::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Entries begin with the rest of the pronoun, "j" for feminine nouns and "go" for masculine
  // ones, and so have no leading space. They are not interchangeable with the tables used for
  // compoundReference, whose entries are whole words surrounded by spaces.
  static const char *const words[7] = {"j klasy",      "j struktury", "j unii",    "go interfejsu",
                                       "go protokołu", "j kategorii", "go wyjątku"};
  return generatedFrom(compType, single, words);
}

QCString TranslatorPolish::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  // A module and a type are both masculine in Polish, so the first two entries start with "go"
  // where the general table has "j".
  static const char *const words[7] = {"go modułu",    "go typu",     "j unii",    "go interfejsu",
                                       "go protokołu", "j kategorii", "go wyjątku"};
  return generatedFrom(compType, single, words);
}

// Needs no word table, since the noun is known: "wyliczenia" always goes with "tego". Only the
// ending of "plik" varies, just as in generatedFrom.
QCString TranslatorPolish::trEnumGeneratedFromFiles(bool single)
{
  return QCString("Dokumentacja dla tego wyliczenia została wygenerowana z plik") +
         (single ? "u:" : "ów:");
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorPolish::trWriteList(int numEntries)
{
  // The conjunction " i " (and) carries its own spaces. The six list sentences below obtain their
  // entries through this method, so a change to the conjunction here affects them all.
  return markerList(numEntries, " i ");
}

// trWriteList returns a QCString, which is what lets a plain literal stand to the left of the +.
// This method and its siblings add only an introduction and a full stop around the same list.
QCString TranslatorPolish::trInheritsList(int numEntries)
{
  return "Dziedziczy " + trWriteList(numEntries) + ".";
}

QCString TranslatorPolish::trInheritedByList(int numEntries)
{
  return "Dziedziczona przez " + trWriteList(numEntries) + ".";
}

QCString TranslatorPolish::trReimplementedFromList(int numEntries)
{
  return "Reimplementowana z " + trWriteList(numEntries) + ".";
}

QCString TranslatorPolish::trReimplementedInList(int numEntries)
{
  return "Reimplementowana w " + trWriteList(numEntries) + ".";
}

QCString TranslatorPolish::trImplementedFromList(int numEntries)
{
  return "Implementuje " + trWriteList(numEntries) + ".";
}

QCString TranslatorPolish::trImplementedInList(int numEntries)
{
  return "Implementowany w " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorPolish::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                      int minutes, int seconds, bool includeTime)
{
  // The days run from Monday (Pn) to Sunday (N) and the months from January (sty) to December
  // (gru). Positions carry the meaning, so entries may be respelled but not reordered.
  static const char *const days[] = {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "N"};
  static const char *const months[] = {"sty", "lut", "mar", "kwi", "maj", "cze",
                                       "lip", "sie", "wrz", "paź", "lis", "gru"};
  QCString sdate;
  // The argument order follows the format: day name, day, month name, year. With "Wt", 3 and "maj"
  // the text begins "Wt, 3 maj", and the year comes next. The day number is not padded.
  sdate.sprintf("%s, %d %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  if (includeTime)
  {
    QCString stime;
    // %.2d pads to two digits, so 9, 5 and 3 become " 09:05:03". The leading space separates the
    // time from the year already in sdate.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorPolish::trGeneratedAutomatically(const char *s)
{
  QCString result("Wygenerowano automatycznie z kodu źródłowego programem Quorvex");
  // A null s leaves out the whole "dla" part, so the sentence goes straight to its full stop. With
  // "Foo" the phrase ends in " dla Foo."
  if (s) result += QCString(" dla ") + s;
  result += ".";
  return result;
}

// Gives an unfinished sentence: it stops after "programem" with neither a space nor a full stop,
// so the program's name still has to follow. Only projName is tested for null here; date is
// appended unconditionally.
QCString TranslatorPolish::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Wygenerowano ") + date;
  if (projName) result += QCString(" dla ") + projName;
  result += " programem";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorPolish::trSearchResults(int numDocuments)
{
  // Zero and one need sentences of their own and are compared exactly. A count such as 21
  // therefore does not get the singular wording, although its last digit is 1.
  if (numDocuments == 0) return "Niestety, żaden dokument nie pasuje do twojego zapytania.";
  if (numDocuments == 1) return "Znaleziono <b>1</b> dokument pasujący do twojego zapytania.";
  // only the last digit decides, as the phrases have always done
  const int lastDigit = numDocuments % 10;
  // Polish uses different plural forms here. Counts of 2, 3, 4 or 22 take "dokumenty pasujące",
  // while 5, 21 or 25 fall through to "dokumentów pasujących" below. Both sentences leave the
  // count as the literal text $num, which must survive any rewording.
  if (lastDigit >= 2 && lastDigit <= 4)
    return "Znaleziono <b>$num</b> dokumenty pasujące do twojego zapytania. Najlepiej pasujące "
           "dokumenty wyświetlane są na początku listy.";
  return "Znaleziono <b>$num</b> dokumentów pasujących do twojego zapytania. Najlepiej pasujące "
         "dokumenty wyświetlane są na początku listy.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorPolish::trLegendDocs()
{
  // The sample classes and the explanation after them belong together. Okrojona hides its base
  // class, which illustrates the red border, and Dziedziczona shows public, protected and private
  // inheritance as well as use through m_usedClass, matching the four arrow colours. The image
  // name is "graph_legend." plus the configured DOT_IMAGE_FORMAT, so a value of png refers to
  // graph_legend.png. "\\code" and "\\endcode" leave a single backslash in the text, and they must
  // stay paired around the sample.
  return QCString("Ta strona wyjaśnia, jak czytać wykresy generowane przez program "
                  "quorvex.<p>\n"
                  "Rozważ następujący przykład:\n"
                  "\\code\n"
                  "/*! Klasa niewidzialna z powodu okrojenia */\n"
                  "class Niewidzialna { };\n\n"
                  "/*! Klasa okrojona, relacja dziedziczenia jest ukryta */\n"
                  "class Okrojona : public Niewidzialna { };\n\n"
                  "/* Klasa nieudokumentowana komentarzami programu quorvex */\n"
                  "class Nieudokumentowana { };\n\n"
                  "/*! Klasa dziedziczona publicznie */\n"
                  "class PublicznaBaza : public Okrojona { };\n\n"
                  "/*! A template class */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Klasa dziedziczona w trybie chronionym */\n"
                  "class ChronionaBaza { };\n\n"
                  "/*! Klasa dziedziczona prywatnie */\n"
                  "class PrywatnaBaza { };\n\n"
                  "/*! Klasa używana przez klasę Dziedziczona */\n"
                  "class Uzyta { };\n\n"
                  "/*! Klasa, która dziedziczy po kilku innych klasach */\n"
                  "class Dziedziczona : public PublicznaBaza,\n"
                  "                     protected ChronionaBaza,\n"
                  "                     private PrywatnaBaza,\n"
                  "                     public Nieudokumentowana,\n"
                  "                     public Templ<int>\n"
                  "{\n"
                  "  private:\n"
                  "    Uzyta *m_usedClass;\n"
                  "};\n"
                  "\\endcode\n"
                  "Z powyższego przykładu powstanie następujący wykres:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center></p>\n"
         "<p>\n"
         "Prostokąty na powyższym wykresie mają następujące znaczenie:\n"
         "<ul>\n"
         "<li>Wypełniony czarny prostokąt oznacza strukturę lub klasę, dla której "
         "utworzono wykres.</li>\n"
         "<li>Prostokąt z czarną obwódką oznacza udokumentowaną strukturę lub klasę.</li>\n"
         "<li>Prostokąt z szarą obwódką oznacza nieudokumentowaną strukturę lub klasę.</li>\n"
         "<li>Prostokąt z czerwoną obwódką oznacza udokumentowaną strukturę lub klasę, dla "
         "której nie są pokazane wszystkie relacje dziedziczenia lub zawierania. Wykres jest "
         "okrajany, jeśli nie mieści się w określonych granicach.</li>\n"
         "</ul>\n"
         "Strzałki mają następujące znaczenie:\n"
         "<p>\n"
         "<ul>\n"
         "<li>Ciemnoniebieska strzałka oznacza publiczne dziedziczenie między dwiema "
         "klasami.</li>\n"
         "<li>Ciemnozielona strzałka oznacza dziedziczenie chronione.</li>\n"
         "<li>Ciemnoczerwona strzałka oznacza dziedziczenie prywatne.</li>\n"
         "<li>Fioletowa przerywana strzałka oznacza, że klasa jest zawarta w innej klasie lub "
         "przez nią używana. Strzałka jest opisana nazwami zmiennych, przez które wskazywana "
         "klasa lub struktura jest dostępna.</li>\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorPolish::trClassDiagram(const char *clName)
{
  // No colon here, unlike trCollaborationDiagram and trInclDepGraph, which end in one after the
  // name.
  return QCString("Diagram dziedziczenia dla ") + clName;
}

QCString TranslatorPolish::trFileReference(const char *fileName)
{
  return QCString("Dokumentacja pliku ") + fileName;
}

QCString TranslatorPolish::trNamespaceReference(const char *namespaceName)
{
  return QCString("Dokumentacja przestrzeni nazw ") + namespaceName;
}

QCString TranslatorPolish::trCollaborationDiagram(const char *clName)
{
  return QCString("Diagram współpracy dla ") + clName + ":";
}

QCString TranslatorPolish::trInclDepGraph(const char *fName)
{
  return QCString("Wykres zależności załączania dla ") + fName + ":";
}

QCString TranslatorPolish::trPackage(const char *name)
{
  return QCString("Pakiet ") + name;
}

// filename is a non-const reference, so a caller has to pass a named QCString and not a literal or
// temporary. The method only reads it.
QCString TranslatorPolish::trSourceFile(QCString &filename)
{
  return "Plik źródłowy " + filename;
}

QCString TranslatorPolish::trDirReference(const char *dirName)
{
  return QCString("Dokumentacja katalogu ") + dirName;
}

QCString TranslatorPolish::trModuleReference(const char *namespaceName)
{
  return QCString("Dokumentacja modułu ") + namespaceName;
}

QCString TranslatorPolish::trDirRelation(const char *name)
{
  return QCString("Relcja ") + name;
}

// Same wording as trDirDepGraph, except that the latter adds a closing colon. Keep the text of
// both alike when editing.
QCString TranslatorPolish::trDirDependency(const char *name)
{
  return QCString("Wykres zależności katalogu dla ") + name;
}

QCString TranslatorPolish::trFileIn(const char *name)
{
  return QCString("Plik w ") + name;
}

QCString TranslatorPolish::trIncludesFileIn(const char *name)
{
  return QCString("Zawiera plik w ") + name;
}

QCString TranslatorPolish::trDirDepGraph(const char *name)
{
  return QCString("Wykres zależności katalogu dla ") + name + ":";
}

// The number arrives already formatted as text, so "5" gives "i 5 więcej...". Being a QCString, it
// also allows the literal to come first in the concatenation.
QCString TranslatorPolish::trAndMore(const QCString &number)
{
  return "i " + number + " więcej...";
}

QCString TranslatorPolish::trEnumReference(const char *name)
{
  return QCString("Dokumentacja wyliczenia ") + name;
}

QCString TranslatorPolish::trInheritedFrom(const char *members, const char *what)
{
  // members has to be wrapped before the literal is added, as two char pointers cannot be summed.
  // With "Metody publiczne" and "Foo" the result is "Metody publiczne dziedziczone z Foo".
  return QCString(members) + " dziedziczone z " + what;
}
