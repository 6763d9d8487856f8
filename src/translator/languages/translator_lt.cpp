/*
 * Supplies Lithuanian text for generated documentation: headings, labels, sentences and the
 * language settings for HTML, LaTeX and RTF output. Each method hands back a QCString built on the
 * spot; the bulk return one literal, while the later sections assemble theirs from arguments.
 * Inflected nouns go through nounForm, compound kinds through compoundKindWord with a local word
 * table, and the inheritance and implementation sentences through trWriteList. Several phrases
 * depend on OPTIMIZE_OUTPUT_FOR_C, which is read from the configuration on the call itself.
 * Nothing is stored between calls, so methods can be called in any order, but the configuration
 * has to be loaded before those that consult it.
 */
#include "translator_lt.h"

#include "config.h"

// A plain ASCII identifier rather than a translated phrase, so it stays in English and lower case.
QCString TranslatorLithuanian::idLanguage()
{
  return "lithuanian";
}

QCString TranslatorLithuanian::latexLanguageSupportCommand()
{
  // LaTeX source, not display text: the doubled backslashes yield single ones, and each package
  // command closes with a newline so that whatever is written next starts on its own line.
  return "\\usepackage[T2A]{fontenc}\n\\usepackage[lithuanian]{babel}\n";
}

// The phrases in this class are returned as the bytes stored in the literals, with no conversion
// here. The charset named below therefore has to agree with the encoding this source is saved in;
// re-saving it in another encoding, or changing only this name, would garble letters such as ė, š
// and ų.
QCString TranslatorLithuanian::idLanguageCharset()
{
  return "iso-8859-13";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorLithuanian::trRelatedFunctions()
{
  return "Susijusios funkcijos";
}

QCString TranslatorLithuanian::trRelatedSubscript()
{
  // The parentheses and the full stop are part of the phrase, which says that these are not member
  // functions.
  return "(Atkreipkite dėmesį: tai nėra narių funkcijos.)";
}

QCString TranslatorLithuanian::trDetailedDescription()
{
  return "Smulkus aprašymas";
}

// "Narių" (of members) is what sets this heading apart from trTypedefDocumentation, which has the
// same words without it. The enumeration and function headings below follow the same pattern with
// their non-member counterparts.
QCString TranslatorLithuanian::trMemberTypedefDocumentation()
{
  return "Narių tipų apibrėžimų dokumentacija";
}

QCString TranslatorLithuanian::trMemberEnumerationDocumentation()
{
  return "Narių išvardinimų dokumentacija";
}

QCString TranslatorLithuanian::trMemberFunctionDocumentation()
{
  return "Narių funkcijų dokumentacija";
}

QCString TranslatorLithuanian::trMore()
{
  return "Daugiau...";
}

QCString TranslatorLithuanian::trListOfAllMembers()
{
  return "Visų narių sąrašas";
}

QCString TranslatorLithuanian::trMemberList()
{
  return "Narių sąrašas";
}

// An opening fragment: the trailing space separates it from the text that is to follow, and
// trimming it would run the words together.
QCString TranslatorLithuanian::trThisIsTheListOfAllMembers()
{
  return "Tai galutinis narių sąrašas ";
}

// A closing fragment that starts with its own comma and no space before it, so it attaches
// directly to the preceding word. It also carries the full stop that ends the sentence.
QCString TranslatorLithuanian::trIncludingInheritedMembers()
{
  return ", įtraukiant visus paveldėtus narius.";
}

// The stem "išvardinim-" is the term for enumerations throughout, also in trEnumValue,
// trEnumerations, trEnumerationValues, both enumeration documentation headings and
// trFileMembersDescription. Replace it in all of them together, or the output will mix two terms
// for one thing.
QCString TranslatorLithuanian::trEnumName()
{
  return "išvardinimo vardas";
}

QCString TranslatorLithuanian::trEnumValue()
{
  return "išvardinimo reikšmė";
}

// Lower case, unlike the headings around it, because the phrase reads as part of a running line.
QCString TranslatorLithuanian::trDefinedIn()
{
  return "apibrėžta";
}

QCString TranslatorLithuanian::trModules()
{
  return "Moduliai";
}

QCString TranslatorLithuanian::trClassHierarchy()
{
  return "Klasių hierarchija";
}

QCString TranslatorLithuanian::trFileList()
{
  return "Failai";
}

QCString TranslatorLithuanian::trFileMembers()
{
  return "Globalūs Nariai";
}

QCString TranslatorLithuanian::trRelatedPages()
{
  return "Susiję puslapiai";
}

QCString TranslatorLithuanian::trExamples()
{
  return "Pavyzdžiai";
}

QCString TranslatorLithuanian::trSearch()
{
  return "Paieška";
}

// Says that the order is roughly but not entirely alphabetical. trDirDescription uses the same
// wording for directories, so keep the two alike.
QCString TranslatorLithuanian::trClassHierarchyDescription()
{
  return "Šis paveldėjimo sąrašas surikiuotas beveik, bet ne visiškai, abėcėlės tvarka:";
}

QCString TranslatorLithuanian::trExamplesDescription()
{
  return "Visų pavyzdžių sąrašas:";
}

QCString TranslatorLithuanian::trRelatedPagesDescription()
{
  return "Visų susijusių dokumentacijos puslapių sąrašas:";
}

QCString TranslatorLithuanian::trModulesDescription()
{
  return "Visų modulių sąrašas:";
}

QCString TranslatorLithuanian::trDocumentation()
{
  return "Dokumentacija";
}

QCString TranslatorLithuanian::trModuleIndex()
{
  return "Modulių indeksas";
}

QCString TranslatorLithuanian::trHierarchicalIndex()
{
  return "Hierarchijos indeksas";
}

QCString TranslatorLithuanian::trFileIndex()
{
  return "Failų indeksas";
}

QCString TranslatorLithuanian::trModuleDocumentation()
{
  return "Modulių dokumentacija";
}

QCString TranslatorLithuanian::trFileDocumentation()
{
  return "Failų dokumentacija";
}

QCString TranslatorLithuanian::trExampleDocumentation()
{
  return "Pavyzdžių dokumentacija";
}

QCString TranslatorLithuanian::trPageDocumentation()
{
  return "Puslapių dokumentacija";
}

QCString TranslatorLithuanian::trReferenceManual()
{
  return "Informacinis vadovas";
}

// Uses the word for macros. trDefineDocumentation builds on the same noun in the genitive, so a
// change of term concerns both.
QCString TranslatorLithuanian::trDefines()
{
  return "Makrokomandos";
}

QCString TranslatorLithuanian::trFuncProtos()
{
  return "Funkcijų prototipai";
}

QCString TranslatorLithuanian::trTypedefs()
{
  return "Tipų apibrėžimai";
}

QCString TranslatorLithuanian::trEnumerations()
{
  return "Išvardinimai";
}

QCString TranslatorLithuanian::trFunctions()
{
  return "Funkcijos";
}

QCString TranslatorLithuanian::trVariables()
{
  return "Kintamieji";
}

QCString TranslatorLithuanian::trEnumerationValues()
{
  return "Išvardinimų reikšmės";
}

QCString TranslatorLithuanian::trDefineDocumentation()
{
  return "Makrokomandų dokumentacija";
}

QCString TranslatorLithuanian::trFunctionPrototypeDocumentation()
{
  return "Funkcijų prototipų dokumentacija";
}

QCString TranslatorLithuanian::trTypedefDocumentation()
{
  return "Tipų apibrėžimų dokumentacija";
}

QCString TranslatorLithuanian::trEnumerationTypeDocumentation()
{
  return "Išvardinimo tipų dokumentacija";
}

QCString TranslatorLithuanian::trFunctionDocumentation()
{
  return "Funkcijų dokumentacija";
}

QCString TranslatorLithuanian::trVariableDocumentation()
{
  return "Kintamųjų dokumentacija";
}

QCString TranslatorLithuanian::trWrittenBy()
{
  return "parašė";
}

QCString TranslatorLithuanian::trForInternalUseOnly()
{
  return "Tik vidiniam naudojimui.";
}

QCString TranslatorLithuanian::trWarning()
{
  return "Įspėjimas";
}

QCString TranslatorLithuanian::trVersion()
{
  return "Versija";
}

QCString TranslatorLithuanian::trDate()
{
  return "Data";
}

QCString TranslatorLithuanian::trReturns()
{
  return "Grąžina";
}

QCString TranslatorLithuanian::trSeeAlso()
{
  return "Taip pat žiūrėti";
}

QCString TranslatorLithuanian::trParameters()
{
  return "Parametrai";
}

QCString TranslatorLithuanian::trExceptions()
{
  return "Išimtys";
}

QCString TranslatorLithuanian::trGeneratedBy()
{
  return "Sugeneruota";
}

QCString TranslatorLithuanian::trNamespaceList()
{
  return "Vardų sričių sąrašas";
}

QCString TranslatorLithuanian::trFriends()
{
  return "Draugai";
}

// Covers friends as well as related functions, which is wider than the method name suggests;
// trFriends and trRelatedFunctions give the two separate headings.
QCString TranslatorLithuanian::trRelatedFunctionDocumentation()
{
  return "Draugiškų ir susijusių funkcijų dokumentacija";
}

// In these section headings the adjective agrees with its noun: feminine "Viešos ... funkcijos"
// here, masculine "Vieši slotai" in the next method. That is why every access level and kind has
// its own full phrase; joining one shared adjective to different nouns would give wrong grammar.
QCString TranslatorLithuanian::trPublicMembers()
{
  return "Viešos narių funkcijos";
}

QCString TranslatorLithuanian::trPublicSlots()
{
  return "Vieši slotai";
}

QCString TranslatorLithuanian::trSignals()
{
  return "Signalai";
}

QCString TranslatorLithuanian::trStaticPublicMembers()
{
  return "Statinės viešos narių funkcijos";
}

QCString TranslatorLithuanian::trProtectedMembers()
{
  return "Apsaugotos narių funkcijos";
}

QCString TranslatorLithuanian::trProtectedSlots()
{
  return "Apsaugoti slotai";
}

QCString TranslatorLithuanian::trStaticProtectedMembers()
{
  return "Statinės apsaugotos narių funkcijos";
}

QCString TranslatorLithuanian::trPrivateMembers()
{
  return "Privačios narių funkcijos";
}

QCString TranslatorLithuanian::trPrivateSlots()
{
  return "Privatūs slotai";
}

QCString TranslatorLithuanian::trStaticPrivateMembers()
{
  return "Statinės privačios narių funkcijos";
}

QCString TranslatorLithuanian::trNamespaceMembers()
{
  return "Vardų srities nariai";
}

QCString TranslatorLithuanian::trNamespaceIndex()
{
  return "Vardų sričių indeksas";
}

QCString TranslatorLithuanian::trNamespaceDocumentation()
{
  return "Vardų sričių dokumentacija";
}

QCString TranslatorLithuanian::trNamespaces()
{
  return "Vardų sritys";
}

QCString TranslatorLithuanian::trAlphabeticalList()
{
  return "Abėcėlinis sąrašas";
}

QCString TranslatorLithuanian::trReturnValues()
{
  return "Grąžinamos reikšmės";
}

QCString TranslatorLithuanian::trMainPage()
{
  return "Pagrindinis Puslapis";
}

// The full stop marks the abbreviation and is part of the returned text.
QCString TranslatorLithuanian::trPageAbbreviation()
{
  return "psl.";
}

QCString TranslatorLithuanian::trDefinedAtLineInSourceFile()
{
  return "Apibrėžimas failo @1 eilutėje @0.";
}

// With no line number in the sentence, @0 stands for the file here, whereas in
// trDefinedAtLineInSourceFile it stands for the line.
QCString TranslatorLithuanian::trDefinedInSourceFile()
{
  return "Apibrėžimas faile @0.";
}

QCString TranslatorLithuanian::trDeprecated()
{
  return "Pasenęs";
}

// One heading for both constructors and destructors, as the text names the two.
QCString TranslatorLithuanian::trConstructorDocumentation()
{
  return "Konstruktoriaus ir destruktoriaus dokumentacija";
}

QCString TranslatorLithuanian::trGotoSourceCode()
{
  return "Eiti į šio failo išeities tekstą.";
}

QCString TranslatorLithuanian::trGotoDocumentation()
{
  return "Eiti į šio failo dokumentaciją.";
}

QCString TranslatorLithuanian::trPrecondition()
{
  return "Išankstinė sąlyga";
}

QCString TranslatorLithuanian::trPostcondition()
{
  return "Postcondition";
}

QCString TranslatorLithuanian::trInvariant()
{
  return "Invariantas";
}

// The colon is included, as it is in trDefineValue. Headings such as trParameters come without
// one, so punctuation has to be judged phrase by phrase.
QCString TranslatorLithuanian::trInitialValue()
{
  return "Pradinė reikšmė:";
}

QCString TranslatorLithuanian::trCode()
{
  return "kodas";
}

QCString TranslatorLithuanian::trGraphicalHierarchy()
{
  return "Grafinė klasių hierarchija";
}

QCString TranslatorLithuanian::trGotoGraphicalHierarchy()
{
  return "Eiti į grafinę klasių hierarchiją";
}

QCString TranslatorLithuanian::trGotoTextualHierarchy()
{
  return "Eiti į tekstinę klasių hierarchiją";
}

QCString TranslatorLithuanian::trPageIndex()
{
  return "Puslapių indeksas";
}

QCString TranslatorLithuanian::trNote()
{
  return "Pastaba";
}

QCString TranslatorLithuanian::trPublicTypes()
{
  return "Vieši tipai";
}

// "Atributai" is masculine, hence "Statiniai vieši" here against "Statinės viešos" in
// trStaticPublicMembers. The protected, private and package attribute headings use the same
// masculine forms.
QCString TranslatorLithuanian::trStaticPublicAttribs()
{
  return "Statiniai vieši atributai";
}

QCString TranslatorLithuanian::trProtectedTypes()
{
  return "Apsaugoti tipai";
}

QCString TranslatorLithuanian::trProtectedAttribs()
{
  return "Apsaugoti atributai";
}

QCString TranslatorLithuanian::trStaticProtectedAttribs()
{
  return "Statiniai apsaugoti atributai";
}

QCString TranslatorLithuanian::trPrivateTypes()
{
  return "Privatūs tipai";
}

QCString TranslatorLithuanian::trPrivateAttribs()
{
  return "Privatūs atributai";
}

QCString TranslatorLithuanian::trStaticPrivateAttribs()
{
  return "Statiniai privatūs atributai";
}

QCString TranslatorLithuanian::trTodo()
{
  return "Daryti";
}

QCString TranslatorLithuanian::trTodoList()
{
  return "Darbų sąrašas";
}

QCString TranslatorLithuanian::trReferencedBy()
{
  return "Naudojamas";
}

QCString TranslatorLithuanian::trRemarks()
{
  return "Pastabos";
}

QCString TranslatorLithuanian::trAttention()
{
  return "Attention";
}

QCString TranslatorLithuanian::trInclByDepGraph()
{
  return "Šis grafas rodo, kurie failai tiesiogiai ar netiesiogiai įtraukia šį failą:";
}

QCString TranslatorLithuanian::trSince()
{
  return "Nuo";
}

QCString TranslatorLithuanian::trLegendTitle()
{
  return "Grafo legenda";
}

QCString TranslatorLithuanian::trLegend()
{
  return "legenda";
}

QCString TranslatorLithuanian::trTest()
{
  return "Testas";
}

QCString TranslatorLithuanian::trTestList()
{
  return "Testų sąrašas";
}

QCString TranslatorLithuanian::trDCOPMethods()
{
  return "DCOP funkcijos";
}

QCString TranslatorLithuanian::trProperties()
{
  return "Savybės";
}

QCString TranslatorLithuanian::trPropertyDocumentation()
{
  return "Savybių dokumentacija";
}

QCString TranslatorLithuanian::trPackageList()
{
  return "Paketų sąrašas";
}

QCString TranslatorLithuanian::trPackageListDescription()
{
  return "Paketai su trumpais aprašymais (jei yra):";
}

QCString TranslatorLithuanian::trPackages()
{
  return "Paketai";
}

QCString TranslatorLithuanian::trDefineValue()
{
  return "Reikšmė:";
}

QCString TranslatorLithuanian::trBug()
{
  return "Klaida";
}

QCString TranslatorLithuanian::trBugList()
{
  return "Klaidų sąrašas";
}

// The Windows ANSI code page for Baltic languages, given as digits in a string. It goes with the
// RTF character set in trRTFCharSet, and the two have to describe the same alphabet, so change
// them as a pair.
QCString TranslatorLithuanian::trRTFansicp()
{
  return "1257";
}

QCString TranslatorLithuanian::trRTFCharSet()
{
  return "186";
}

QCString TranslatorLithuanian::trRTFGeneralIndex()
{
  return "Indeksas";
}

QCString TranslatorLithuanian::trReferences()
{
  return "Ryšiai";
}

QCString TranslatorLithuanian::trRTFTableOfContents()
{
  return "Turinys";
}

QCString TranslatorLithuanian::trDeprecatedList()
{
  return "Pasenusių elementų sąrašas";
}

QCString TranslatorLithuanian::trEvents()
{
  return "Įvykiai";
}

QCString TranslatorLithuanian::trEventDocumentation()
{
  return "Įvykių dokumentacija";
}

QCString TranslatorLithuanian::trPackageTypes()
{
  return "Paketo tipai";
}

QCString TranslatorLithuanian::trPackageMembers()
{
  return "Paketo funkcijos";
}

QCString TranslatorLithuanian::trStaticPackageMembers()
{
  return "Statinės paketo funkcijos";
}

QCString TranslatorLithuanian::trPackageAttribs()
{
  return "Paketo atributai";
}

QCString TranslatorLithuanian::trStaticPackageAttribs()
{
  return "Statiniai paketo atributai";
}

QCString TranslatorLithuanian::trAll()
{
  return "Visi";
}

QCString TranslatorLithuanian::trCallGraph()
{
  return "Šios funkcijos iškvietimų grafas:";
}

QCString TranslatorLithuanian::trSearchForIndex()
{
  return "Ieškoti";
}

QCString TranslatorLithuanian::trSearchResultsTitle()
{
  return "Paieškos Rezultatai";
}

QCString TranslatorLithuanian::trSearchMatches()
{
  return "Atitikmenys:";
}

QCString TranslatorLithuanian::trDirIndex()
{
  return "Direktorijų hierarchija";
}

QCString TranslatorLithuanian::trDirDocumentation()
{
  return "Direktorijų dokumentacija";
}

QCString TranslatorLithuanian::trDirectories()
{
  return "Direktorijos";
}

QCString TranslatorLithuanian::trDirDescription()
{
  return "Ši direktorijų hierarchija surikiuota beveik, bet ne visiškai, abėcėlės tvarka:";
}

QCString TranslatorLithuanian::trOverloadText()
{
  // The two literals are joined into one string at compile time. The space after "ji" at the end
  // of the first is the only thing separating it from "skiriasi".
  return "Tai perkrauta narių funkcija, pateikta patogumui. Nuo aukščiau esančios funkcijos ji "
         "skiriasi tik priimamais argumentais.";
}

// ---- word forms -------------------------------------------------------------------

QCString TranslatorLithuanian::trClass(bool first_capital, bool singular)
{
  // The arguments are the capitalised stem, the lower-case stem, the singular ending and the
  // plural ending. The singular is the bare stem "Klasė", so its ending is empty, and the plural
  // adds "s" to give "Klasės".
  return nounForm(first_capital, singular, "Klasė", "klasė", "", "s");
}

QCString TranslatorLithuanian::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grupė", "grupė", "", "s");
}

QCString TranslatorLithuanian::trFile(bool first_capital, bool singular)
{
  // The stem keeps the "a" shared by both numbers: "Faila" with "s" gives "Failas", with "i" gives
  // "Failai". A stem and its endings must be edited together, since the cut between them is chosen
  // per noun.
  return nounForm(first_capital, singular, "Faila", "faila", "s", "i");
}

QCString TranslatorLithuanian::trNamespace(bool first_capital, bool singular)
{
  // Only the second word is inflected: "Vardų sritis" becomes "Vardų sritys". "Vardų" is a fixed
  // genitive, so it sits inside the stem, and capitalisation affects that first word alone.
  return nounForm(first_capital, singular, "Vardų srit", "vardų srit", "is", "ys");
}

QCString TranslatorLithuanian::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Puslapi", "puslapi", "s", "ai");
}

QCString TranslatorLithuanian::trMember(bool first_capital, bool singular)
{
  // The whole ending changes here, "narys" to "nariai", so the stem stops at "nar".
  return nounForm(first_capital, singular, "Nar", "nar", "ys", "iai");
}

QCString TranslatorLithuanian::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "us", "ūs");
}

QCString TranslatorLithuanian::trAuthor(bool first_capital, bool singular)
{
  // The "i" belongs to the stem because both forms have it: "autorius" and "autoriai".
  return nounForm(first_capital, singular, "Autori", "autori", "us", "ai");
}

QCString TranslatorLithuanian::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Direktorij", "direktorij", "a", "os");
}

// ---- index-page descriptions ------------------------------------------------------

static const char *documented(bool extractAll)
{
  // Gives the optional word "documented" for the five descriptions below. It brings its own
  // trailing space, so callers join it without adding one and the empty case leaves no double
  // space. The word is a genitive plural; whatever follows it in a sentence has to begin in that
  // case too.
  return extractAll ? "" : "dokumentuotų ";
}

QCString TranslatorLithuanian::trFileListDescription(bool extractAll)
{
  // Starting with a QCString makes each + a string concatenation; two bare literals cannot be
  // added in C++. With extractAll false the result is "Visų dokumentuotų failų sąrašas su trumpais
  // aprašymais:", and with true the second word drops out.
  return QCString("Visų ") + documented(extractAll) + "failų sąrašas su trumpais aprašymais:";
}

QCString TranslatorLithuanian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Sąrašas visų ") + documented(extractAll) +
         "vardų sričių su trumpais aprašymais:";
}

QCString TranslatorLithuanian::trNamespaceMemberDescription(bool extractAll)
{
  // extractAll acts twice, once through documented() and once on the ending. The parentheses
  // around the conditional are required, because + binds tighter than ?: and would otherwise take
  // the whole preceding text as the condition.
  return QCString("Sąrašas visų ") + documented(extractAll) +
         "vardų srities narių su nuorodomis į " +
         (extractAll ? "vardų srities dokumentaciją kiekvienam nariui:"
                     : "vardų sritis, kurioms jos priklauso:");
}

QCString TranslatorLithuanian::trFileMembersDescription(bool extractAll)
{
  // Assembled in four steps: the opening, the kind of member, the link phrase and the link target.
  // With extractAll true and the C option off, this gives "Sąrašas visų globalių narių su ryšiais
  // į failus, kuriems jie priklauso:".
  QCString result = QCString("Sąrašas visų ") + documented(extractAll);
  // For C output the members are listed by kind (functions, variables, defines, enumerations,
  // typedefs) in place of the general "global members".
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "funkcijų, kintamųjų, apibrėžimų, išvardinimų, ir tipų apibrėžimų"
                : "globalių narių";
  result += " su ryšiais į ";
  result += extractAll ? "failus, kuriems jie priklauso:" : "dokumentacija:";
  return result;
}

QCString TranslatorLithuanian::trCompoundMembersDescription(bool extractAll)
{
  // Two independent switches, extractAll and the C option, give four sentences. The C option is
  // used for the subject first and again for the ending, so that a sentence about structures and
  // unions does not end by speaking of classes.
  QCString result = QCString("Visų ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "struktūrų ir sąjungų laukų sąrašas"
                                                    : "klasių nariai";
  result += " su ryšiais į ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  // extractAll picks between pointing at the owning compounds and pointing at the documentation of
  // each member; the C option then picks the noun inside that choice. Each literal ends in a
  // colon, so nothing may be appended afterwards.
  if (extractAll)
    result += forC ? "struktūros/sąjungos, kurios priklauso:" : "klasės, kurios priklauso:";
  else
    result += forC ? "struktūrų/sąjungų kiekvieno lauko dokumentaciją:"
                   : "klasės dokumentacija kiekvienam nariui:";
  return result;
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorLithuanian::trCompoundList()
{
  // The option is looked up on every call and not cached, so the wording follows the setting in
  // force at that moment. The same test opens the other methods of this section: C output speaks
  // of data structures and fields, other output of classes, members and attributes.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Duomenų Struktūros";
  return "Klasės";
}

// Returns the same two phrases as trCompoundList; a change of wording in one usually belongs in
// the other.
QCString TranslatorLithuanian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Duomenų Struktūros";
  return "Klasės";
}

QCString TranslatorLithuanian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Duomenų struktųros";
  return "Klasės";
}

QCString TranslatorLithuanian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Duomenų Laukai";
  return "Klasių Nariai";
}

QCString TranslatorLithuanian::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Duomenų struktūros su trumpais aprašymais:";
  // The non-C sentence names classes, structures, unions and interfaces, a wider range than the
  // short "Klasės" title of trCompoundList.
  return "Klasės, struktūros, sąjungos ir sąsajos su trumpais aprašymais:";
}

QCString TranslatorLithuanian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Duomenų Struktūros Indeksas";
  return "Klasės Indeksas";
}

QCString TranslatorLithuanian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Duomenų Struktūros Dokumentacija";
  return "Klasės Dokumentacija";
}

QCString TranslatorLithuanian::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Lauko aprašymas";
  return "Atributų Dokumentacija";
}

QCString TranslatorLithuanian::trPublicAttribs()
{
  // The C phrase is the one trCompoundMembers also returns, while the other wording differs
  // between the two methods.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Duomenų Laukai";
  return "Vieši Atributai";
}

// ---- compound title and source files ----------------------------------------------

QCString TranslatorLithuanian::trCompoundReference(const char *clName, CompoundType compType,
                                                   bool isTemplate)
{
  // The table has one word per compound kind, in the order class, structure, union, interface,
  // protocol, category, exception. compoundKindWord selects by compType, so entries must not be
  // reordered or dropped. Each word starts with a space because it is appended straight after the
  // name.
  static const char *const words[7] = {" Klasė",      " Struktūra",  " Sąjunga", " Sąsaja",
                                       " Protokolas", " Kategorija", " Išimtis"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  // The template word comes last, again with its own leading space. For a template named Foo whose
  // kind word is " Struktūra", the title is "Foo Struktūra Šablonas".
  if (isTemplate) result += " Šablonas";
  return result;
}

QCString TranslatorLithuanian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Same order of kinds as the table in trCompoundReference, but in the dative and without a
  // leading space, since "Dokumentacija " already ends in one. The word for "this" is stored in
  // each entry because it follows the gender of the noun: "šiam" for the protocol, "šiai" for the
  // others.
  static const char *const words[7] = {"šiai klasei",  "šiai struktūrai", "šiai sąjungai",
                                       "šiai sąsajai", "šiam protocolui", "šiai kategorijai",
                                       "šiai išimčiai"};
  // single changes both words of the ending, "šio failo" for one file and "šių failų" for several,
  // so the two forms are kept as whole phrases.
  return QCString("Dokumentacija ") + compoundKindWord(compType, words) + " sugeneruota iš " +
         (single ? "šio failo:" : "šių failų:");
}

// ---- titles around one name -------------------------------------------------------

QCString TranslatorLithuanian::trFileReference(const char *fileName)
{
  // The name comes first and stays exactly as passed, with only the words after it in Lithuanian:
  // main.c gives "main.c Failo Nuoroda". The namespace and directory titles are built the same
  // way.
  return QCString(fileName) + " Failo Nuoroda";
}

QCString TranslatorLithuanian::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Vardų Srities Nuoroda";
}

QCString TranslatorLithuanian::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Directorijos aprašas";
}

QCString TranslatorLithuanian::trSourceFile(QCString &filename)
{
  // The parameter is a non-const reference, so a caller needs a named QCString and cannot pass a
  // temporary. It is only read here: + makes a new string and leaves filename as it was.
  return filename + " išeities tekstas";
}

QCString TranslatorLithuanian::trPackage(const char *name)
{
  return QCString("Paketas ") + name;
}

QCString TranslatorLithuanian::trClassDiagram(const char *clName)
{
  // In the three diagram captions the name goes at the end, directly before the colon, and is not
  // inflected. The text before it must keep its trailing space.
  return QCString("Paveldimumo diagrama ") + clName + ":";
}

QCString TranslatorLithuanian::trCollaborationDiagram(const char *clName)
{
  return QCString("Bendradarbiavimo diagrama ") + clName + ":";
}

QCString TranslatorLithuanian::trInclDepGraph(const char *fName)
{
  return QCString("Įtraukimo priklausomybių diagrama ") + fName + ":";
}

// ---- lists ------------------------------------------------------------------------

QCString TranslatorLithuanian::trWriteList(int numEntries)
{
  // Source of the enumeration in all six sentences below, so the conjunction is set in one place.
  // ", ir " means ", and " and includes the spaces on both sides.
  return markerList(numEntries, ", ir ");
}

QCString TranslatorLithuanian::trInheritsList(int numEntries)
{
  // A bare literal can stand on the left here because trWriteList returns a QCString, which makes
  // + a concatenation. Each of these sentences adds its own verb in front and a full stop behind;
  // the list itself has neither.
  return "Paveldi " + trWriteList(numEntries) + ".";
}

QCString TranslatorLithuanian::trInheritedByList(int numEntries)
{
  return "Paveldėta " + trWriteList(numEntries) + ".";
}

QCString TranslatorLithuanian::trReimplementedFromList(int numEntries)
{
  // "Iš" (from) gives the direction: the listed entries are where the method comes from.
  // trReimplementedInList puts the verb in the passive for the opposite direction.
  return "Perkrauna metodą iš " + trWriteList(numEntries) + ".";
}

QCString TranslatorLithuanian::trReimplementedInList(int numEntries)
{
  return "Metodas perkraunamas " + trWriteList(numEntries) + ".";
}

QCString TranslatorLithuanian::trImplementedFromList(int numEntries)
{
  // Active "Realizuoja" (implements) here and passive "Realizuota" (implemented) in the next
  // method. They differ by little in spelling but state opposite relations, so take care not to
  // interchange them.
  return "Realizuoja " + trWriteList(numEntries) + ".";
}

QCString TranslatorLithuanian::trImplementedInList(int numEntries)
{
  return "Realizuota " + trWriteList(numEntries) + ".";
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorLithuanian::trSearchResults(int numDocuments)
{
  // The count only selects a sentence. Zero and one have fully worded answers, and every other
  // value falls through to the plural text.
  if (numDocuments == 0) return "Atsiprašome, jokių dokumentų nerasta pagal Jūsų užklausą.";
  if (numDocuments == 1) return "Surasta <b>1</b> dokumentas, atitinkantis Jūsų užklausą.";
  // $num is returned literally: for 5 documents the string still contains "<b>$num</b>", because
  // numDocuments is not inserted here. The marker must survive any rewording, or the plural
  // sentence would lose its count.
  return "Surasta <b>$num</b> dokumentų, atitinkančių Jūsų užklausą. Pirmiausiai rodomi "
         "labiausiai tenkinantys užklausą.";
}

// ---- footer sentences -------------------------------------------------------------

QCString TranslatorLithuanian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Sugeneruota ") + date;
  // A null projName leaves the name out together with the space before it. The closing space is
  // added in either case, so "Sugeneruota", the date and a project Demo give "Sugeneruota <date>
  // Demo " with room for the text that follows.
  if (projName) result += QCString(" ") + projName;
  result += " ";
  return result;
}

QCString TranslatorLithuanian::trGeneratedAutomatically(const char *s)
{
  QCString result("Automatiškai sugeneruota Quorvex įrankiu");
  // s is optional, and null skips it. It brings its own leading space, and the closing words begin
  // with one as well, so the sentence is spaced correctly with or without it. An empty but
  // non-null s passes the test and leaves two spaces in a row.
  if (s) result += QCString(" ") + s;
  result += " iš programos kodo.";
  return result;
}

// ---- graph legend -----------------------------------------------------------------

QCString TranslatorLithuanian::trLegendDocs()
{
  // The page is markup with embedded commands, so \\code and \\endcode must stay paired and the
  // escaped quotes and newlines kept. The sample classes are only text, never compiled here; they
  // show the inheritance kinds, the usage and the template instance that the arrow list explains,
  // so sample and list should change together. Adjacent literals merge first, and wrapping the
  // first run in QCString allows the + that follows.
  return QCString("Šis puslapis paaiškina, kaip interpretuoti sugeneruotus grafus su Quorvex "
                  "įrankiu.<p>\n"
                  "Panagrinėkite pavyzdį:\n"
                  "\\code\n"
                  "/*! Invisible class because of truncation */\n"
                  "class Invisible { };\n\n"
                  "/*! Truncated class, inheritance relation is hidden */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Class not documented with quorvex comments */\n"
                  "class Undocumented { };\n\n"
                  "/*! Class that is inherited using public inheritance */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! A template class */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Class that is inherited using protected inheritance */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Class that is inherited using private inheritance */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Class that is used by the Inherited class */\n"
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
                  "If the \\c MAX_DOT_GRAPH_HEIGHT tag in the configuration file is set to 240 "
                  "this will result in the following graph:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "The boxes in the above graph have the following meaning:\n"
         "<ul>\n"
         "<li>%A filled black box represents the struct or class for which the graph is "
         "generated.\n"
         "<li>%A box with a black border denotes a documented struct or class.\n"
         "<li>%A box with a grey border denotes an undocumented struct or class.\n"
         "<li>%A box with a red border denotes a documented struct or class forwhich not all "
         "inheritance/containment relations are shown. %A graph is truncated if it does not fit "
         "within the specified boundaries.\n"
         "</ul>\n"
         "The arrows have the following meaning:\n"
         "<ul>\n"
         "<li>%A dark blue arrow is used to visualize a public inheritance relation between two "
         "classes.\n"
         "<li>%A dark green arrow is used for protected inheritance.\n"
         "<li>%A dark red arrow is used for private inheritance.\n"
         "<li>%A purple dashed arrow is used if a class is contained or used by another class. "
         "The arrow is labeled with the variable(s) through which the pointed class or struct "
         "is accessible.\n"
         "<li>%A yellow dashed arrow denotes a relation between a template instance and the "
         "template class it was instantiated from. The arrow is labeled with the template "
         "parameters of the instance.\n"
         "</ul>\n";
}
