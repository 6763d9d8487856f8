// Compiled from a copy in windows-1250 (see QUORVEX_LEGACY_LANGUAGES in CMakeLists.txt).
#include "translator_si.h"

#include "config.h"

// Supplies the Slovene wording for the generated documentation, one method per phrase. Most
// methods return a fixed literal, while the rest assemble a sentence from names, flags or counts.
// Inherited helpers take the Slovene parts for noun forms, kind words and lists, so the grammar
// sits in the arguments passed here. Text that has to be filled in afterwards carries markers such
// as @0 or $num. The code here keeps no changeable state and the methods can be called in any
// order, but trClasses and trLegendDocs read the configuration on each call.
QCString TranslatorSlovene::idLanguage()
{
  return "slovene";
}

QCString TranslatorSlovene::latexLanguageSupportCommand()
{
  // Each doubled backslash yields one backslash in the LaTeX output, and each package line ends
  // with its own newline so that whatever follows in the preamble starts on a fresh line. Babel
  // switches LaTeX's built-in words and hyphenation to Slovene, and the T1 encoding provides real
  // glyphs for accented letters such as č, which also lets words containing them hyphenate.
  return "\\usepackage[slovene]{babel}\n\\usepackage[T1]{fontenc}\n";
}

QCString TranslatorSlovene::idLanguageCharset()
{
  // This name has to agree with the bytes of the literals in the compiled copy of this file. If
  // the two differ, letters such as č, š and ž show up wrongly in the output. The code page in
  // trRTFansicp is the same 1250, so change both together with the encoding of the compiled copy.
  return "windows-1250";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorSlovene::trRelatedFunctions()
{
  return "Povezane funkcije";
}

QCString TranslatorSlovene::trRelatedSubscript()
{
  // The parentheses and the full stop belong to the phrase, so it reads as a complete remark
  // beside the heading from trRelatedFunctions.
  return "(To niso metode razreda.)";
}

QCString TranslatorSlovene::trDetailedDescription()
{
  return "Podroben opis";
}

QCString TranslatorSlovene::trMemberTypedefDocumentation()
{
  // trTypedefDocumentation returns the same words for its own heading. The two literals are
  // separate, so a change of wording has to be made in both to keep the headings alike.
  return "Opis uporabniško definiranih tipov";
}

QCString TranslatorSlovene::trMemberEnumerationDocumentation()
{
  // The same text is repeated in trEnumerationTypeDocumentation, so edit the two together.
  return "Opis naštevnih tipov";
}

QCString TranslatorSlovene::trMemberFunctionDocumentation()
{
  return "Opis metod";
}

QCString TranslatorSlovene::trMemberDataDocumentation()
{
  return "Opis atributov";
}

QCString TranslatorSlovene::trMore()
{
  return "Več...";
}

QCString TranslatorSlovene::trListOfAllMembers()
{
  return "Seznam vseh elementov";
}

QCString TranslatorSlovene::trMemberList()
{
  return "Seznam elementov";
}

QCString TranslatorSlovene::trThisIsTheListOfAllMembers()
{
  // The trailing space is needed because a class name goes between this phrase and
  // trIncludingInheritedMembers. For a class Foo the pieces read "To je celoten seznam elementov
  // razreda Foo, vključno z vsemi podedovanimi elementi."
  return "To je celoten seznam elementov razreda ";
}

QCString TranslatorSlovene::trIncludingInheritedMembers()
{
  // Starts with a comma and no space because it continues the sentence opened by
  // trThisIsTheListOfAllMembers directly after the class name, and it supplies the closing full
  // stop.
  return ", vključno z vsemi podedovanimi elementi.";
}

QCString TranslatorSlovene::trEnumName()
{
  // Lower case, like trEnumValue, since the phrase stands in for a name rather than serving as a
  // heading.
  return "ime naštevnega tipa";
}

QCString TranslatorSlovene::trEnumValue()
{
  return "vrednost naštevnega tipa";
}

QCString TranslatorSlovene::trDefinedIn()
{
  return "definirano v";
}

QCString TranslatorSlovene::trModules()
{
  return "Moduli";
}

QCString TranslatorSlovene::trClassHierarchy()
{
  return "Hierarhija razredov";
}

QCString TranslatorSlovene::trCompoundList()
{
  return "Seznam razredov";
}

QCString TranslatorSlovene::trFileList()
{
  return "Seznam datotek";
}

QCString TranslatorSlovene::trCompoundMembers()
{
  return "Elementi razredov";
}

QCString TranslatorSlovene::trFileMembers()
{
  return "Elementi datotek";
}

QCString TranslatorSlovene::trRelatedPages()
{
  return "Povezane strani";
}

QCString TranslatorSlovene::trExamples()
{
  return "Primeri";
}

QCString TranslatorSlovene::trSearch()
{
  return "Iskanje";
}

QCString TranslatorSlovene::trClassHierarchyDescription()
{
  // The word in parentheses tells the reader that the alphabetical order is only approximate.
  // trDirDescription makes the same reservation, but there the participle is "urejena" because it
  // agrees with "hierarhija" and not with "drevo".
  return "Hierarhično drevo je (okvirno) urejeno po abecedi:";
}

QCString TranslatorSlovene::trCompoundListDescription()
{
  return "Seznam razredov, struktur, unij in vmesnikov s kratkim opisom:";
}

QCString TranslatorSlovene::trExamplesDescription()
{
  return "Seznam vseh primerov:";
}

QCString TranslatorSlovene::trRelatedPagesDescription()
{
  return "Seznam vseh povezanih strani z dokumentacijo:";
}

QCString TranslatorSlovene::trModulesDescription()
{
  return "Seznam vseh modulov:";
}

QCString TranslatorSlovene::trDocumentation()
{
  return "Dokumentacija";
}

QCString TranslatorSlovene::trModuleIndex()
{
  // The headings keep a fixed vocabulary: "Kazalo" for an index, "Seznam" for a list and "Opis"
  // for the detailed description of something. Keep to these words when adding a phrase, or
  // readers will not see which kind of section a title refers to.
  return "Kazalo modulov";
}

QCString TranslatorSlovene::trHierarchicalIndex()
{
  return "Hierarhično kazalo";
}

QCString TranslatorSlovene::trCompoundIndex()
{
  return "Kazalo razredov";
}

QCString TranslatorSlovene::trFileIndex()
{
  return "Kazalo datotek";
}

QCString TranslatorSlovene::trModuleDocumentation()
{
  return "Opis modulov";
}

QCString TranslatorSlovene::trClassDocumentation()
{
  return "Opis razreda";
}

QCString TranslatorSlovene::trFileDocumentation()
{
  return "Opis datoteke";
}

QCString TranslatorSlovene::trExampleDocumentation()
{
  return "Opis primera";
}

QCString TranslatorSlovene::trPageDocumentation()
{
  return "Opis strani";
}

QCString TranslatorSlovene::trReferenceManual()
{
  return "Priročnik";
}

QCString TranslatorSlovene::trDefines()
{
  return "Makri";
}

QCString TranslatorSlovene::trFuncProtos()
{
  return "Prototipi funkcij";
}

QCString TranslatorSlovene::trTypedefs()
{
  return "Uporabniško definirani tipi";
}

QCString TranslatorSlovene::trEnumerations()
{
  return "Naštevni tipi";
}

QCString TranslatorSlovene::trFunctions()
{
  return "Funkcije";
}

QCString TranslatorSlovene::trVariables()
{
  return "Spremenljivke";
}

QCString TranslatorSlovene::trEnumerationValues()
{
  return "Vrednosti naštevnih tipov";
}

QCString TranslatorSlovene::trDefineDocumentation()
{
  return "Opis makrov";
}

QCString TranslatorSlovene::trFunctionPrototypeDocumentation()
{
  return "Opis prototipov funkcij";
}

QCString TranslatorSlovene::trTypedefDocumentation()
{
  return "Opis uporabniško definiranih tipov";
}

QCString TranslatorSlovene::trEnumerationTypeDocumentation()
{
  return "Opis naštevnih tipov";
}

QCString TranslatorSlovene::trFunctionDocumentation()
{
  return "Opis funkcij";
}

QCString TranslatorSlovene::trVariableDocumentation()
{
  return "Opis spremenljivk";
}

QCString TranslatorSlovene::trCompounds()
{
  return "Strukture";
}

QCString TranslatorSlovene::trWrittenBy()
{
  return "napisal";
}

QCString TranslatorSlovene::trForInternalUseOnly()
{
  return "Samo za interno uporabo.";
}

QCString TranslatorSlovene::trWarning()
{
  return "Opozorilo";
}

QCString TranslatorSlovene::trVersion()
{
  return "Verzija";
}

QCString TranslatorSlovene::trDate()
{
  return "Datum";
}

QCString TranslatorSlovene::trReturns()
{
  return "Rezultat";
}

QCString TranslatorSlovene::trSeeAlso()
{
  return "Glej";
}

QCString TranslatorSlovene::trParameters()
{
  return "Parametri";
}

QCString TranslatorSlovene::trExceptions()
{
  // Exceptions are called "prekinitve" here, and the exception entries in trCompoundReference and
  // trGeneratedFromFiles use the same noun. Change all three together so that the documentation
  // keeps one term.
  return "Prekinitve";
}

QCString TranslatorSlovene::trGeneratedBy()
{
  return "Izdelano s pomočjo";
}

QCString TranslatorSlovene::trNamespaceList()
{
  return "Seznam imenskih prostorov";
}

QCString TranslatorSlovene::trFriends()
{
  // The English word stays in parentheses so that readers can connect the Slovene term with the
  // C++ keyword.
  return "Prijatelji (friends)";
}

QCString TranslatorSlovene::trRelatedFunctionDocumentation()
{
  return "Opis prijateljskih in povezanih funkcij";
}

QCString TranslatorSlovene::trPublicMembers()
{
  // In these member headings the adjective agrees with its noun: feminine "Javne metode", but
  // masculine "Javni sloti" and "Javni atributi". Replacing a noun therefore means checking the
  // adjective, and "Statične" or "Statični" in the static variants as well.
  return "Javne metode";
}

QCString TranslatorSlovene::trPublicSlots()
{
  return "Javni sloti";
}

QCString TranslatorSlovene::trSignals()
{
  return "Signali";
}

QCString TranslatorSlovene::trStaticPublicMembers()
{
  return "Statične javne metode";
}

QCString TranslatorSlovene::trProtectedMembers()
{
  return "Zaščitene metode";
}

QCString TranslatorSlovene::trProtectedSlots()
{
  return "Zaščiteni sloti";
}

QCString TranslatorSlovene::trStaticProtectedMembers()
{
  return "Statične zaščitene metode";
}

QCString TranslatorSlovene::trPrivateMembers()
{
  // Private members are called "skrite", literally hidden, throughout the headings for methods,
  // slots, types and attributes, and the legend's sample code describes private inheritance with
  // the same word.
  return "Skrite metode";
}

QCString TranslatorSlovene::trPrivateSlots()
{
  return "Skriti sloti";
}

QCString TranslatorSlovene::trStaticPrivateMembers()
{
  return "Statične skrite metode";
}

QCString TranslatorSlovene::trNamespaceMembers()
{
  return "Elementi imenskih prostorov";
}

QCString TranslatorSlovene::trNamespaceIndex()
{
  return "Kazalo imenskih prostorov";
}

QCString TranslatorSlovene::trNamespaceDocumentation()
{
  return "Opis imenskih prostorov";
}

QCString TranslatorSlovene::trNamespaces()
{
  return "Imenski prostori";
}

QCString TranslatorSlovene::trAlphabeticalList()
{
  return "Abecedni seznam";
}

QCString TranslatorSlovene::trReturnValues()
{
  return "Vrnjene vrednosti";
}

QCString TranslatorSlovene::trMainPage()
{
  return "Glavna stran";
}

QCString TranslatorSlovene::trPageAbbreviation()
{
  return "str.";
}

QCString TranslatorSlovene::trDefinedAtLineInSourceFile()
{
  // Here @0 stands for the line number and @1 for the file name. The numbers identify the values,
  // not their places in the sentence, so a rewording may move the markers but must not swap their
  // numbers.
  return "Definirano v @0 vrstici datoteke @1.";
}

QCString TranslatorSlovene::trDefinedInSourceFile()
{
  // With no line number in this sentence, the file name is @0 here, whereas it is @1 in
  // trDefinedAtLineInSourceFile. Copying a marker from one phrase to the other would put the wrong
  // value in the text.
  return "Definirano v datoteki @0.";
}

QCString TranslatorSlovene::trDeprecated()
{
  return "Zastarelo";
}

QCString TranslatorSlovene::trConstructorDocumentation()
{
  return "Opis konstruktorjev in destruktorjev";
}

QCString TranslatorSlovene::trGotoSourceCode()
{
  return "Izvorna koda te datoteke.";
}

QCString TranslatorSlovene::trGotoDocumentation()
{
  return "Opis te datoteke.";
}

QCString TranslatorSlovene::trPrecondition()
{
  return "Predpogoji";
}

QCString TranslatorSlovene::trPostcondition()
{
  return "Popogoji";
}

QCString TranslatorSlovene::trInvariant()
{
  return "Invarianta";
}

QCString TranslatorSlovene::trInitialValue()
{
  // The colon is part of the phrase, as it is in trDefineValue, trReferencedBy and
  // trSearchMatches. Headings such as trNote and trWarning come without one, so check the literal
  // before adding punctuation around it.
  return "Začetna vrednost:";
}

QCString TranslatorSlovene::trCode()
{
  return "koda";
}

QCString TranslatorSlovene::trGraphicalHierarchy()
{
  return "Grafična hierarhija razredov";
}

QCString TranslatorSlovene::trGotoGraphicalHierarchy()
{
  return "Pojdi na grafično hierarhijo razredov";
}

QCString TranslatorSlovene::trGotoTextualHierarchy()
{
  return "Pojdi na tekstovno hierarhijo razredov";
}

QCString TranslatorSlovene::trPageIndex()
{
  return "Kazalo strani";
}

QCString TranslatorSlovene::trNote()
{
  return "Opomba";
}

QCString TranslatorSlovene::trPublicTypes()
{
  return "Javni tipi";
}

QCString TranslatorSlovene::trPublicAttribs()
{
  return "Javni atributi";
}

QCString TranslatorSlovene::trStaticPublicAttribs()
{
  return "Statični javni atributi";
}

QCString TranslatorSlovene::trProtectedTypes()
{
  return "Zaščiteni tipi";
}

QCString TranslatorSlovene::trProtectedAttribs()
{
  return "Zaščiteni atributi";
}

QCString TranslatorSlovene::trStaticProtectedAttribs()
{
  return "Statični zaščiteni atributi";
}

QCString TranslatorSlovene::trPrivateTypes()
{
  return "Skriti tipi";
}

QCString TranslatorSlovene::trPrivateAttribs()
{
  return "Skriti atributi";
}

QCString TranslatorSlovene::trStaticPrivateAttribs()
{
  return "Statični skriti atributi";
}

QCString TranslatorSlovene::trTodo()
{
  return "Za narediti";
}

QCString TranslatorSlovene::trTodoList()
{
  return "Seznam nedokončanih opravil";
}

QCString TranslatorSlovene::trReferencedBy()
{
  return "Uporabniki:";
}

QCString TranslatorSlovene::trRemarks()
{
  return "Pripombe";
}

QCString TranslatorSlovene::trAttention()
{
  return "Pozor";
}

QCString TranslatorSlovene::trInclByDepGraph()
{
  // Speaks of "this file" and so needs no argument. Its counterpart for the opposite direction,
  // trInclDepGraph, names the file explicitly.
  return "Graf prikazuje, katere datoteke neposredno ali posredno vključujejo to datoteko:";
}

QCString TranslatorSlovene::trSince()
{
  return "Od";
}

QCString TranslatorSlovene::trLegendTitle()
{
  return "Legenda grafa";
}

QCString TranslatorSlovene::trLegend()
{
  // The lower-case short form, while trLegendTitle gives the capitalised title "Legenda grafa".
  return "legenda";
}

QCString TranslatorSlovene::trTest()
{
  return "Test";
}

QCString TranslatorSlovene::trTestList()
{
  return "Seznam testov";
}

QCString TranslatorSlovene::trDCOPMethods()
{
  return "Metode DCOP";
}

QCString TranslatorSlovene::trProperties()
{
  return "Lastnosti";
}

QCString TranslatorSlovene::trPropertyDocumentation()
{
  return "Opis lastnosti";
}

QCString TranslatorSlovene::trPackageList()
{
  return "Seznam JAVA paketov";
}

QCString TranslatorSlovene::trPackageListDescription()
{
  // The words in parentheses mean "if available", so the sentence stays true for packages that
  // have no brief description.
  return "Seznam JAVA paketov s kratkim opisom (če je na voljo):";
}

QCString TranslatorSlovene::trPackages()
{
  return "JAVA paketi";
}

QCString TranslatorSlovene::trDefineValue()
{
  return "Vrednost:";
}

QCString TranslatorSlovene::trBug()
{
  return "Napaka";
}

QCString TranslatorSlovene::trBugList()
{
  return "Seznam napak";
}

QCString TranslatorSlovene::trRTFansicp()
{
  // Digits only, because RTF states its ANSI code page as a bare number. It is the same page that
  // idLanguageCharset names as windows-1250.
  return "1250";
}

QCString TranslatorSlovene::trRTFCharSet()
{
  return "0";
}

QCString TranslatorSlovene::trRTFGeneralIndex()
{
  return "Kazalo";
}

QCString TranslatorSlovene::trReferences()
{
  return "Reference";
}

QCString TranslatorSlovene::trRTFTableOfContents()
{
  return "Vsebina";
}

QCString TranslatorSlovene::trDeprecatedList()
{
  return "Seznam zastarelih elementov";
}

QCString TranslatorSlovene::trEvents()
{
  return "Dogodki";
}

QCString TranslatorSlovene::trEventDocumentation()
{
  return "Opis dogodkov";
}

QCString TranslatorSlovene::trPackageTypes()
{
  return "Tipi paketa";
}

QCString TranslatorSlovene::trPackageMembers()
{
  return "Funkcije paketa";
}

QCString TranslatorSlovene::trStaticPackageMembers()
{
  return "Statične funkcije paketa";
}

QCString TranslatorSlovene::trPackageAttribs()
{
  return "Atributi paketa";
}

QCString TranslatorSlovene::trStaticPackageAttribs()
{
  return "Statični atributi paketa";
}

QCString TranslatorSlovene::trAll()
{
  return "Vse";
}

QCString TranslatorSlovene::trCallGraph()
{
  return "Graf klicev te funkcije:";
}

QCString TranslatorSlovene::trSearchForIndex()
{
  return "Išči";
}

QCString TranslatorSlovene::trSearchResultsTitle()
{
  return "Rezultati iskanja";
}

QCString TranslatorSlovene::trSearchMatches()
{
  return "Zadetki:";
}

QCString TranslatorSlovene::trDirIndex()
{
  return "Hierarhija imenikov";
}

QCString TranslatorSlovene::trDirDocumentation()
{
  return "Opis imenikov";
}

QCString TranslatorSlovene::trDirectories()
{
  return "Imeniki";
}

QCString TranslatorSlovene::trDirDescription()
{
  return "Hierarhija imenikov je (okvirno) urejena po abecedi:";
}

QCString TranslatorSlovene::trOverloadText()
{
  // The compiler joins the two literals into one, so the space after "le" at the end of the first
  // is what separates it from "po". The text refers to the method above, so it only makes sense
  // below the documentation of another overload.
  return "To je preobložena metoda, dodana zaradi priročnosti. Od zgornje metode se razlikuje le "
         "po argumentih, ki jih sprejme.";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorSlovene::trClass(bool first_capital, bool singular)
{
  // The arguments are the capitalised stem, the lower-case stem, the singular ending and the
  // plural ending. The singular "razred" needs no ending, hence the empty string, and the plural
  // adds "i" to give "razredi".
  return nounForm(first_capital, singular, "Razred", "razred", "", "i");
}

QCString TranslatorSlovene::trFile(bool first_capital, bool singular)
{
  // The stem stops before the final vowel because both numbers need an ending: "datotek" with "a"
  // gives "datoteka", and with "e" gives "datoteke".
  return nounForm(first_capital, singular, "Datotek", "datotek", "a", "e");
}

QCString TranslatorSlovene::trNamespace(bool first_capital, bool singular)
{
  // Only the end of the phrase can vary, which is enough here because the adjective "imenski" has
  // the same form in both numbers: "imenski prostor" and "imenski prostori".
  return nounForm(first_capital, singular, "Imenski prostor", "imenski prostor", "", "i");
}

QCString TranslatorSlovene::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Skupina", "skupina", "", "s");
}

QCString TranslatorSlovene::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Stran", "stran", "", "i");
}

QCString TranslatorSlovene::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Element", "element", "", "i");
}

QCString TranslatorSlovene::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "s");
}

QCString TranslatorSlovene::trAuthor(bool first_capital, bool singular)
{
  // The plural ending has two letters, since "avtor" becomes "avtorji".
  return nounForm(first_capital, singular, "Avtor", "avtor", "", "ji");
}

QCString TranslatorSlovene::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Imenik", "imenik", "", "i");
}

// ---- the one phrase that follows OPTIMIZE_OUTPUT_FOR_C ----------------------------

QCString TranslatorSlovene::trClasses()
{
  // The option is looked up on each call rather than stored, so the heading follows its current
  // value. When it is on, the heading speaks of data structures instead of classes.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Podatkovne strukture";
  return "Razredi";
}

// ---- completeness phrases ---------------------------------------------------------

static const char *documented(bool extractAll)
{
  // The space belongs to the word, so an empty result leaves no double space in the sentence. The
  // return value is a plain pointer to a literal, which is why callers start their concatenation
  // with a QCString: two raw pointers cannot be added.
  return extractAll ? "" : "dokumentiranih ";
}

QCString TranslatorSlovene::trFileListDescription(bool extractAll)
{
  // With extractAll false this gives "Seznam vseh dokumentiranih datotek s kratkim opisom:", and
  // with true "Seznam vseh datotek s kratkim opisom:".
  return QCString("Seznam vseh ") + documented(extractAll) + "datotek s kratkim opisom:";
}

QCString TranslatorSlovene::trCompoundMembersDescription(bool extractAll)
{
  // The flag acts twice: it drops the word for "documented", and it makes the links point to the
  // description of the individual member instead of the class. The parentheses around the
  // conditional are required because + binds tighter than ?:, so without them the whole
  // concatenation would become the condition.
  return QCString("Seznam vseh ") + documented(extractAll) + "metod in atributov s povezavami na " +
         (extractAll ? "opis posamezne metode in/ali atributa:" : "opis razreda :");
}

QCString TranslatorSlovene::trFileMembersDescription(bool extractAll)
{
  // With extractAll false the result is "Seznam dokumentiranih entitet v datotekah s povezavami na
  // datoteke v katerih se nahajajo:". With true, "dokumentiranih" disappears and the ending speaks
  // of the file's description instead.
  return QCString("Seznam ") + documented(extractAll) + "entitet v datotekah " +
         (extractAll ? "skupaj z opisom datoteke v kateri se nahajajo:"
                     : "s povezavami na datoteke v katerih se nahajajo:");
}

QCString TranslatorSlovene::trNamespaceListDescription(bool extractAll)
{
  return QCString("Seznam ") + documented(extractAll) + "imenskih prostorov z opisom:";
}

QCString TranslatorSlovene::trNamespaceMemberDescription(bool extractAll)
{
  // With extractAll true the sentence ends in "opis vsakega elementa:", so the links lead to each
  // element. With false they lead to the namespace that the elements belong to.
  return QCString("Seznam vseh ") + documented(extractAll) +
         "elementov imenskega prostora s povezavami na " +
         (extractAll ? "opis vsakega elementa:" : "imenski prostor, ki mu pripadajo:");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorSlovene::trCompoundReference(const char *clName, CompoundType compType, bool)
{
  // The position in the table carries the meaning, since the helper gets only the kind and the
  // array. Keep the order in step with CompoundType and with the table in trGeneratedFromFiles.
  // Each word has a space on both sides, so the class entry with the name Foo gives " Razred Foo",
  // including the leading space. The unnamed bool parameter has no effect on the Slovene text.
  static const char *const words[7] = {" Razred ",        " Struktura ", " Množica ",
                                       " IDL vmesnik ",   " protocol ",  " category ",
                                       " IDL prekinitev "};
  QCString result;
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

QCString TranslatorSlovene::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // The same seven kinds in the same order as in trCompoundReference, but in the genitive, because
  // they follow "Opis". These entries carry no spaces; the literals around them supply those.
  static const char *const words[7] = {"razreda",
                                       "strukture",
                                       "unije",
                                       "vmesnika (interface)",
                                       "protocol",
                                       "category",
                                       "prekinitve (exception)"};
  QCString result("Opis ");
  result += compoundKindWord(compType, words);
  result += " je zgrajen na podlagi naslednj";
  // The stems "naslednj" and "datotek" are shared by both forms, and each gets its ending
  // according to single. For a class built from several files the result is "Opis razreda je
  // zgrajen na podlagi naslednjih datotek :". Both conditionals must test the same flag, or the
  // adjective and the noun would disagree in number.
  result += single ? "e " : "ih";
  result += " datotek";
  result += single ? "e :" : " :";
  return result;
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorSlovene::trWriteList(int numEntries)
{
  // Passes the Slovene "and", with the spaces it needs on both sides. The six phrases below all
  // embed this result, so a change here alters each of those sentences.
  return markerList(numEntries, " in ");
}

QCString TranslatorSlovene::trInheritsList(int numEntries)
{
  // A literal can stand first because trWriteList returns a QCString, which makes this a string
  // concatenation. The list itself has no closing punctuation added here, so each of these phrases
  // appends its own full stop.
  return "Deduje od " + trWriteList(numEntries) + ".";
}

QCString TranslatorSlovene::trInheritedByList(int numEntries)
{
  return "Naslijeđena u " + trWriteList(numEntries) + ".";
}

QCString TranslatorSlovene::trReimplementedFromList(int numEntries)
{
  return "Skrije implementacijo iz " + trWriteList(numEntries) + ".";
}

QCString TranslatorSlovene::trReimplementedInList(int numEntries)
{
  return "Metodo skrijejo implementacije v razredih " + trWriteList(numEntries) + ".";
}

QCString TranslatorSlovene::trImplementedFromList(int numEntries)
{
  return "Implementira " + trWriteList(numEntries) + ".";
}

QCString TranslatorSlovene::trImplementedInList(int numEntries)
{
  return "Implementirano v " + trWriteList(numEntries) + ".";
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorSlovene::trGeneratedAutomatically(const char *s)
{
  QCString result("zgenerirano z Quorvex-om");
  // A null s leaves out the project part. With "Foo" the text is "zgenerirano z Quorvex-om za Foo
  // iz izvorne kode.", and without it "zgenerirano z Quorvex-om iz izvorne kode."
  if (s) result += QCString(" za ") + s;
  result += " iz izvorne kode.";
  return result;
}

QCString TranslatorSlovene::trGeneratedAt(const char *date, const char *projName)
{
  // The wrapper is needed because a literal and a const char pointer cannot be added directly. The
  // project name is optional and is skipped when null, but date is used without a check.
  QCString result = QCString("Generirano ") + date;
  if (projName) result += QCString(" projekt: ") + projName;
  // The phrase ends after the colon and a space, leaving the sentence open for the generator's
  // name to follow.
  result += " generator: ";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorSlovene::trSearchResults(int numDocuments)
{
  // Slovene has a dual: two documents take their own sentence
  if (numDocuments == 0) return "Žal noben dokument ne ustreza vašemu povpraševanju.";
  // The counts 1 and 2 are written into their sentences, because noun, pronoun and verb change
  // with the number: "dokument, ki ustreza" against "dokumenta, ki ustrezata". These two texts
  // therefore contain no marker.
  if (numDocuments == 1) return "Našel sem <b>1</b> dokument, ki ustreza vašemu povpraševanju.";
  if (numDocuments == 2) return "Našel sem <b>2</b> dokumenta, ki ustrezata vašemu povpraševanju.";
  // Reached for any count other than 0, 1 and 2. The number is not inserted here: $num stays in
  // the returned text as a marker, so it must survive any rewording. Only this variant adds that
  // the best matches come first.
  return "Našel sem <b>$num</b> dokumentov, ki ustrezajo vašemu povpraševanju. Dokumenti z "
         "najboljšim ujemanjem so prikazani prvi.";
}

// ---- a file's include graph ---------------------------------------------------------

QCString TranslatorSlovene::trInclDepGraph(const char *fName)
{
  // The file name appears twice, first in quotes as the subject of the sentence and later to say
  // which file the black box stands for. Both uses must stay if the sentence is rearranged.
  return QCString("Graf prikazuje seznam datotek, ki jih datoteka \"") + fName +
         "\" direktno ali indirektno vključuje. Pravokotniki ponazarjajo datoteke, puščice "
         "predstavljajo relacije med njimi. Črn pravokotnik ponazarja datoteko " +
         fName + ". Puščica A->B ponazarja usmerjeno relacijo \"A vključuje B\".";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorSlovene::trLegendDocs()
{
  return QCString("Tukaj je razloženo, kako brati grafe, ki jih izdela program quorvex.<p>\n"
                  "Vzemimo naslednji primer:\n"
                  "\\code\n"
                  "/*! Nevidni razred, ker je graf obrezan */\n"
                  "class Invisible { };\n\n"
                  "/*! Obrezan razred, relacija dedovanja je skrita */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Razred, ki ni opisan s komentarji */\n"
                  "class Undocumented { };\n\n"
                  "/*! Razred, ki je dedovan javno */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! A template class */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Razred, ki je dedovan zaščiteno */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Razred, ki je dedovan skrito */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Razred, ki ga uporablja dedovani razred */\n"
                  "class Used { };\n\n"
                  "/*! Super class that inherits a number of other classes */\n"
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
                  "If the \\c MAX_DOT_GRAPH_HEIGHT tag in the configuration file "
                  "is set to 200 this will result in the following graph:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "The boxes in the above graph have the following meaning:\n"
         "<ul>\n"
         "<li>A filled black box represents the struct or class for which the graph is "
         "generated.\n"
         "<li>A box with a black border denotes a documented struct or class.\n"
         "<li>A box with a grey border denotes an undocumented struct or class.\n"
         "<li>A box with a red border denotes a documented struct or class for which not all "
         "inheritance/containment relations are shown. A graph is truncated if it does not "
         "fit within the specified boundaries.\n"
         "</ul>\n"
         "The arrows have the following meaning:\n"
         "<ul>\n"
         "<li>A dark blue arrow is used to visualize a public inheritance relation between two "
         "classes.\n"
         "<li>A dark green arrow is used for protected inheritance.\n"
         "<li>A dark red arrow is used for private inheritance.\n"
         "<li>A purple dashed arrow is used if a class is contained or used by another class. "
         "The arrow is labeled with the variable(s) through which the pointed class or struct "
         "is accessible.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorSlovene::trClassDiagram(const char *clName)
{
  // The fixed part ends in a space because the name follows directly: Foo gives "Diagram razredov
  // za Foo". The other templates that put the name last work the same way.
  return QCString("Diagram razredov za ") + clName;
}

QCString TranslatorSlovene::trFileReference(const char *fileName)
{
  return QCString("Datoteka ") + fileName;
}

QCString TranslatorSlovene::trNamespaceReference(const char *namespaceName)
{
  return QCString("Imenski prostor ") + namespaceName;
}

QCString TranslatorSlovene::trCollaborationDiagram(const char *clName)
{
  // Unlike trClassDiagram, this caption closes with a colon after the class name.
  return QCString("Kolaboracijski diagram razreda ") + clName + ":";
}

QCString TranslatorSlovene::trPackage(const char *name)
{
  return QCString("JAVA paket ") + name;
}

QCString TranslatorSlovene::trSourceFile(QCString &filename)
{
  // The parameter is already a QCString, so no wrapper is needed, and the addition builds a new
  // string and leaves filename unchanged. As the reference is not const, callers must pass a named
  // variable, not a temporary or a literal.
  return filename + " izvorna koda";
}

QCString TranslatorSlovene::trDirReference(const char *dirName)
{
  // Here the name comes first, so the wrapper goes around the argument and the literal supplies
  // the separating space: src gives "src imeniške reference".
  return QCString(dirName) + " imeniške reference";
}
