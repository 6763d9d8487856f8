/*
 * Supplies the Esperanto wording for generated documentation: headings, labels, sentences and
 * dates, each handed back as a QCString. Many methods return one fixed literal, a second group
 * picks between two literals by reading OPTIMIZE_OUTPUT_FOR_C on the spot, and others assemble a
 * sentence from their arguments. The sentence builders share file-local helpers that hold the
 * common stem, while each method adds its own nouns and ending. No method here stores anything, so
 * calls may come in any order once the configuration is loaded. Pieces are joined without added
 * separators, so blanks, colons and markers inside the literals matter.
 */
#include "translator_eo.h"

#include "config.h"

QCString TranslatorEsperanto::idLanguage()
{
  return "esperanto";
}

QCString TranslatorEsperanto::latexLanguageSupportCommand()
{
  // The doubled backslash yields a single one in the output, and the newline ends the line so that
  // the next piece of LaTeX starts on its own. The babel option switches LaTeX's built-in words,
  // such as chapter titles, to Esperanto.
  return "\\usepackage[esperanto]{babel}\n";
}

QCString TranslatorEsperanto::idLanguageCharset()
{
  // The literals in this file hold letters such as ĉ, ŝ and ŭ as multi-byte sequences. The source
  // therefore has to stay saved as UTF-8; in another encoding the returned bytes would disagree
  // with the charset named here.
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorEsperanto::trRelatedFunctions()
{
  return "Rilataj funkcioj";
}

QCString TranslatorEsperanto::trRelatedSubscript()
{
  // The sentence brings its own parentheses, so a caller that adds a pair would double them.
  return "(Rimarku ke ĉi tiuj ne estas membraj funkcioj.)";
}

QCString TranslatorEsperanto::trDetailedDescription()
{
  return "Detala Priskribo";
}

QCString TranslatorEsperanto::trMemberTypedefDocumentation()
{
  return "Dokumentado de la membraj tipodifinoj";
}

QCString TranslatorEsperanto::trMemberEnumerationDocumentation()
{
  return "Dokumentado de la membraj enumeracioj";
}

QCString TranslatorEsperanto::trMemberFunctionDocumentation()
{
  return "Dokumentado de la membraj funkcioj";
}

QCString TranslatorEsperanto::trMore()
{
  return "Pli...";
}

QCString TranslatorEsperanto::trListOfAllMembers()
{
  return "Listo de ĉiuj membroj";
}

QCString TranslatorEsperanto::trMemberList()
{
  return "Membra listo";
}

QCString TranslatorEsperanto::trThisIsTheListOfAllMembers()
{
  // The trailing blank is needed because a name follows directly. Together with
  // trIncludingInheritedMembers this frames the name: for Foo the line reads "Jen la kompleta
  // listo de membroj por Foo, inkluzive ĉiujn hereditajn membrojn."
  return "Jen la kompleta listo de membroj por ";
}

QCString TranslatorEsperanto::trIncludingInheritedMembers()
{
  // Starts with the comma and ends with the full stop, as it closes the sentence opened by
  // trThisIsTheListOfAllMembers. A blank before the comma would show up after the name.
  return ", inkluzive ĉiujn hereditajn membrojn.";
}

QCString TranslatorEsperanto::trEnumName()
{
  return "enumeracia nomo";
}

QCString TranslatorEsperanto::trEnumValue()
{
  return "enumeracia valoro";
}

QCString TranslatorEsperanto::trDefinedIn()
{
  // No trailing blank here, unlike trThisIsTheListOfAllMembers, so a name placed after it needs
  // its own separator.
  return "difinita en";
}

QCString TranslatorEsperanto::trModules()
{
  return "Moduloj";
}

QCString TranslatorEsperanto::trClassHierarchy()
{
  return "Klasa hierarkio";
}

QCString TranslatorEsperanto::trFileList()
{
  return "Dosierlisto";
}

QCString TranslatorEsperanto::trRelatedPages()
{
  return "Rilataj paĝoj";
}

QCString TranslatorEsperanto::trExamples()
{
  return "Ekzemploj";
}

QCString TranslatorEsperanto::trSearch()
{
  // trSearchForIndex returns the same word from its own literal; a change of wording has to be
  // made in both places.
  return "Serĉi";
}

QCString TranslatorEsperanto::trClassHierarchyDescription()
{
  return "Tiu ĉi heredada listo estas plimalpli, sed ne tute, ordigita alfabete:";
}

QCString TranslatorEsperanto::trExamplesDescription()
{
  return "Jen listo de ĉiuj ekzemploj:";
}

QCString TranslatorEsperanto::trRelatedPagesDescription()
{
  return "Jen listo de ĉiuj rilataj dokumentadaj paĝoj:";
}

QCString TranslatorEsperanto::trModulesDescription()
{
  return "Jen listo de ĉiuj moduloj:";
}

QCString TranslatorEsperanto::trDocumentation()
{
  return "Dokumentado";
}

QCString TranslatorEsperanto::trModuleIndex()
{
  // Easily confused with trModulesIndex, which differs by one letter in its name and returns
  // "Indekso de la moduloj". Changing one leaves the other as it was.
  return "Modula Indekso";
}

QCString TranslatorEsperanto::trHierarchicalIndex()
{
  return "Hierarkia Indekso";
}

QCString TranslatorEsperanto::trFileIndex()
{
  return "Dosiera Indekso";
}

QCString TranslatorEsperanto::trModuleDocumentation()
{
  return "Modula Dokumentado";
}

QCString TranslatorEsperanto::trFileDocumentation()
{
  return "Dosiera Dokumentado";
}

QCString TranslatorEsperanto::trExampleDocumentation()
{
  return "Ekzempla Dokumentado";
}

QCString TranslatorEsperanto::trPageDocumentation()
{
  return "Paĝa Dokumentado";
}

QCString TranslatorEsperanto::trReferenceManual()
{
  return "Referenca Manlibro";
}

QCString TranslatorEsperanto::trDefines()
{
  return "Makrooj";
}

QCString TranslatorEsperanto::trFuncProtos()
{
  return "Funkciaj Prototipoj";
}

QCString TranslatorEsperanto::trTypedefs()
{
  return "Tipdifinoj";
}

QCString TranslatorEsperanto::trEnumerations()
{
  return "Enumeracioj";
}

QCString TranslatorEsperanto::trFunctions()
{
  return "Funkcioj";
}

QCString TranslatorEsperanto::trVariables()
{
  return "Variabloj";
}

QCString TranslatorEsperanto::trEnumerationValues()
{
  return "Enumeraciilo";
}

QCString TranslatorEsperanto::trDefineDocumentation()
{
  return "Dokumentado de la makroaj difinoj";
}

QCString TranslatorEsperanto::trFunctionPrototypeDocumentation()
{
  return "Dokumentado de la funkciaj prototipoj";
}

QCString TranslatorEsperanto::trTypedefDocumentation()
{
  return "Dokumentado de la tipdifinoj";
}

QCString TranslatorEsperanto::trEnumerationTypeDocumentation()
{
  return "Dokumentado de la enumeraciaj tipoj";
}

QCString TranslatorEsperanto::trFunctionDocumentation()
{
  return "Dokumentado de la funkcioj";
}

QCString TranslatorEsperanto::trVariableDocumentation()
{
  return "Dokumentado de la variabloj";
}

QCString TranslatorEsperanto::trWrittenBy()
{
  return "verkita de";
}

QCString TranslatorEsperanto::trForInternalUseOnly()
{
  return "Nur por ena uzo.";
}

QCString TranslatorEsperanto::trWarning()
{
  return "Averto";
}

QCString TranslatorEsperanto::trVersion()
{
  return "Versio";
}

QCString TranslatorEsperanto::trDate()
{
  return "Dato";
}

QCString TranslatorEsperanto::trReturns()
{
  return "Liveras";
}

QCString TranslatorEsperanto::trSeeAlso()
{
  return "Vidu ankaŭ";
}

QCString TranslatorEsperanto::trParameters()
{
  return "Parametroj";
}

QCString TranslatorEsperanto::trExceptions()
{
  return "Esceptoj";
}

QCString TranslatorEsperanto::trGeneratedBy()
{
  return "Generita de";
}

QCString TranslatorEsperanto::trNamespaceList()
{
  return "Nomspaca Listo";
}

QCString TranslatorEsperanto::trFriends()
{
  return "Amikoj";
}

QCString TranslatorEsperanto::trRelatedFunctionDocumentation()
{
  return "Dokumentado de la amikoj kaj rilataj funkcioj";
}

QCString TranslatorEsperanto::trPublicMembers()
{
  return "Publikaj Membraj Funkcioj";
}

QCString TranslatorEsperanto::trPublicSlots()
{
  // "Ingoj" is the noun for slots. trProtectedSlots and trPrivateSlots repeat it in their own
  // literals, so the three headings have to be changed together to stay uniform.
  return "Publikaj Ingoj";
}

QCString TranslatorEsperanto::trSignals()
{
  return "Signaloj";
}

QCString TranslatorEsperanto::trStaticPublicMembers()
{
  return "Statikaj Publikaj Membraj Funkcioj";
}

QCString TranslatorEsperanto::trProtectedMembers()
{
  return "Protektitaj Membraj Funkcioj";
}

QCString TranslatorEsperanto::trProtectedSlots()
{
  return "Protektitaj Ingoj";
}

QCString TranslatorEsperanto::trStaticProtectedMembers()
{
  return "Statikaj Protektitaj Membraj Funkcioj";
}

QCString TranslatorEsperanto::trPrivateMembers()
{
  return "Privataj Membraj Funkcioj";
}

QCString TranslatorEsperanto::trPrivateSlots()
{
  return "Privataj Ingoj";
}

QCString TranslatorEsperanto::trStaticPrivateMembers()
{
  return "Statikaj Privataj Membraj Funkcioj";
}

QCString TranslatorEsperanto::trNamespaceMembers()
{
  return "Nomspacaj Membroj";
}

QCString TranslatorEsperanto::trNamespaceIndex()
{
  return "Nomspaca Indekso";
}

QCString TranslatorEsperanto::trNamespaceDocumentation()
{
  return "Nomspaca Dokumentado";
}

QCString TranslatorEsperanto::trNamespaces()
{
  return "Nomspacoj";
}

QCString TranslatorEsperanto::trAlphabeticalList()
{
  return "Alfabeta Listo";
}

QCString TranslatorEsperanto::trReturnValues()
{
  return "Liveraĵaj valoroj";
}

QCString TranslatorEsperanto::trMainPage()
{
  return "Ĉefa Paĝo";
}

QCString TranslatorEsperanto::trPageAbbreviation()
{
  return "paĝ.";
}

QCString TranslatorEsperanto::trDefinedAtLineInSourceFile()
{
  // The markers are returned as they stand: @0 marks the place of the line number and @1 that of
  // the file name. A translation may move them around in the sentence, but must keep which number
  // belongs to which value.
  return "Difinita sur la lineo @0 de la dosiero @1.";
}

QCString TranslatorEsperanto::trDefinedInSourceFile()
{
  // With no line number in the sentence, the file name takes @0 here, while it is @1 in
  // trDefinedAtLineInSourceFile. The numbering belongs to each phrase and does not carry over
  // between them.
  return "Difinita en la dosiero @0.";
}

QCString TranslatorEsperanto::trDeprecated()
{
  return "Evitinda";
}

QCString TranslatorEsperanto::trConstructorDocumentation()
{
  return "Dokumentado de la konstruiloj kaj detruiloj";
}

QCString TranslatorEsperanto::trGotoSourceCode()
{
  return "Iri al la fontkodo de ĉi tiu dosiero.";
}

QCString TranslatorEsperanto::trGotoDocumentation()
{
  return "Iri al la dokumentado de ĉi tiu dosiero.";
}

QCString TranslatorEsperanto::trPrecondition()
{
  return "Antaŭkondiĉo";
}

QCString TranslatorEsperanto::trPostcondition()
{
  return "Postkondiĉo";
}

QCString TranslatorEsperanto::trInvariant()
{
  return "Malvariaĵo";
}

QCString TranslatorEsperanto::trInitialValue()
{
  // The colon is part of the phrase, as it is in trDefineValue; headings such as trNote leave it
  // out.
  return "Komenca valoro:";
}

QCString TranslatorEsperanto::trCode()
{
  return "kodo";
}

QCString TranslatorEsperanto::trGraphicalHierarchy()
{
  return "Grafika Klasa Hierarkio";
}

QCString TranslatorEsperanto::trGotoGraphicalHierarchy()
{
  return "Iri al la grafika klasa hierarkio";
}

QCString TranslatorEsperanto::trGotoTextualHierarchy()
{
  return "Iri al la teksta klasa hierarkio";
}

QCString TranslatorEsperanto::trPageIndex()
{
  return "Paĝa Indekso";
}

QCString TranslatorEsperanto::trNote()
{
  return "Noto";
}

QCString TranslatorEsperanto::trPublicTypes()
{
  return "Publikaj Tipoj";
}

QCString TranslatorEsperanto::trStaticPublicAttribs()
{
  return "Statikaj Publikaj Atributoj";
}

QCString TranslatorEsperanto::trProtectedTypes()
{
  return "Protektitaj Tipoj";
}

QCString TranslatorEsperanto::trProtectedAttribs()
{
  return "Protektitaj Atributoj";
}

QCString TranslatorEsperanto::trStaticProtectedAttribs()
{
  return "Statikaj Protektitaj Atributoj";
}

QCString TranslatorEsperanto::trPrivateTypes()
{
  return "Privataj Tipoj";
}

QCString TranslatorEsperanto::trPrivateAttribs()
{
  return "Privataj Atributoj";
}

QCString TranslatorEsperanto::trStaticPrivateAttribs()
{
  return "Statikaj Privataj Atributoj";
}

QCString TranslatorEsperanto::trTodo()
{
  return "Farendaĵo";
}

QCString TranslatorEsperanto::trTodoList()
{
  return "Listo de farendaĵoj";
}

QCString TranslatorEsperanto::trReferencedBy()
{
  return "Referencita de";
}

QCString TranslatorEsperanto::trRemarks()
{
  return "Rimarkoj";
}

QCString TranslatorEsperanto::trAttention()
{
  return "Atentu";
}

QCString TranslatorEsperanto::trInclByDepGraph()
{
  return "Tiu ĉi diagramo montras kiuj dosieroj rekte aŭ nerekte inkluzivas ĉi tiun dosieron:";
}

QCString TranslatorEsperanto::trSince()
{
  return "De";
}

QCString TranslatorEsperanto::trLegendTitle()
{
  return "Diagrama Klarigeto";
}

QCString TranslatorEsperanto::trLegend()
{
  // Lower case, in contrast to the capitalised wording of trLegendTitle, so the two are not
  // interchangeable.
  return "klarigeto";
}

QCString TranslatorEsperanto::trTest()
{
  return "Testo";
}

QCString TranslatorEsperanto::trTestList()
{
  return "Testa Listo";
}

QCString TranslatorEsperanto::trDCOPMethods()
{
  return "DCOP Membraj Funkcioj";
}

QCString TranslatorEsperanto::trProperties()
{
  return "Ecoj";
}

QCString TranslatorEsperanto::trPropertyDocumentation()
{
  return "Dokumentado de la ecoj";
}

QCString TranslatorEsperanto::trPackageList()
{
  return "Pakaĵa Listo";
}

QCString TranslatorEsperanto::trPackageListDescription()
{
  return "Jen la pakaĵoj kun mallongaj priskriboj (se ekzistas):";
}

QCString TranslatorEsperanto::trPackages()
{
  return "Pakaĵoj";
}

QCString TranslatorEsperanto::trDefineValue()
{
  return "Valoro:";
}

QCString TranslatorEsperanto::trBug()
{
  return "Cimo";
}

QCString TranslatorEsperanto::trBugList()
{
  return "Cima Listo";
}

QCString TranslatorEsperanto::trRTFansicp()
{
  return "";
}

QCString TranslatorEsperanto::trRTFCharSet()
{
  return "1";
}

QCString TranslatorEsperanto::trRTFGeneralIndex()
{
  return "Indekso";
}

QCString TranslatorEsperanto::trReferences()
{
  return "Referencoj";
}

QCString TranslatorEsperanto::trRTFTableOfContents()
{
  return "Enhava Tabelo";
}

QCString TranslatorEsperanto::trDeprecatedList()
{
  return "Listo de evitindaĵoj";
}

QCString TranslatorEsperanto::trEvents()
{
  return "Eventoj";
}

QCString TranslatorEsperanto::trEventDocumentation()
{
  return "Dokumentado de la eventoj";
}

QCString TranslatorEsperanto::trPackageTypes()
{
  return "Pakaĵaj Tipoj";
}

QCString TranslatorEsperanto::trPackageMembers()
{
  return "Pakaĵaj Funkcioj";
}

QCString TranslatorEsperanto::trStaticPackageMembers()
{
  return "Statikaj Pakaĵaj Funkcioj";
}

QCString TranslatorEsperanto::trPackageAttribs()
{
  return "Pakaĵaj Atributoj";
}

QCString TranslatorEsperanto::trStaticPackageAttribs()
{
  return "Statikaj Pakaĵaj Atributoj";
}

QCString TranslatorEsperanto::trAll()
{
  return "Ĉiuj";
}

QCString TranslatorEsperanto::trCallGraph()
{
  return "Jen la vokdiagramo por ĉi tiu funkcio:";
}

QCString TranslatorEsperanto::trSearchForIndex()
{
  return "Serĉi";
}

QCString TranslatorEsperanto::trSearchResultsTitle()
{
  return "Serĉaj Rezultoj";
}

QCString TranslatorEsperanto::trSearchMatches()
{
  return "Kongruoj:";
}

QCString TranslatorEsperanto::trDirIndex()
{
  return "Dosieruja Hierarkio";
}

QCString TranslatorEsperanto::trDirDocumentation()
{
  return "Dosieruja Dokumentado";
}

QCString TranslatorEsperanto::trDirectories()
{
  return "Dosierujoj";
}

QCString TranslatorEsperanto::trDirDescription()
{
  return "Tiu ĉi dosieruja hierarkio estas plimalpli, sed ne tute, ordigita alfabete:";
}

QCString TranslatorEsperanto::trOverloadText()
{
  // The two adjacent literals are merged by the compiler into one. The blank after "supra" at the
  // end of the first keeps it from running into "funkcio".
  return "Ĉi tiu estas superŝarĝita membra funkcio, donita por oportuno. Ĝi diferencas de la supra "
         "funkcio nur pro la argumento(j) kiujn ĝi akceptas.";
}

QCString TranslatorEsperanto::trCallerGraph()
{
  // Differs from trCallGraph by a few letters only: "vokdiagramo" is the graph of calls made by
  // the function, "vokantdiagramo" the graph of those who call it. Swapping them would turn the
  // meaning round.
  return "Jen la vokantdiagramo por ĉi tiu funkcio:";
}

QCString TranslatorEsperanto::trEnumerationValueDocumentation()
{
  return "Dokumentado de la enumeraciiloj";
}

QCString TranslatorEsperanto::trMemberFunctionDocumentationFortran()
{
  return "Dokumentado de la membraj funkcioj/subrutinoj";
}

QCString TranslatorEsperanto::trCompoundListFortran()
{
  // The Fortran wordings are methods of their own and do not look at OPTIMIZE_OUTPUT_FOR_C.
  // Choosing between this and trCompoundList is left to the caller.
  return "Datumtipa Listo";
}

QCString TranslatorEsperanto::trCompoundMembersFortran()
{
  return "Datumkampoj";
}

QCString TranslatorEsperanto::trCompoundListDescriptionFortran()
{
  return "Jen la datumtipoj kun mallongaj priskriboj:";
}

QCString TranslatorEsperanto::trCompoundIndexFortran()
{
  return "Datumtipa Indekso";
}

QCString TranslatorEsperanto::trTypeDocumentation()
{
  return "Dokumentado de la datumtipoj";
}

QCString TranslatorEsperanto::trSubprograms()
{
  return "Funkcioj/Subrutinoj";
}

QCString TranslatorEsperanto::trSubprogramDocumentation()
{
  return "Dokumentado de la funkcioj/subrutinoj";
}

QCString TranslatorEsperanto::trDataTypes()
{
  return "Datumtipoj";
}

QCString TranslatorEsperanto::trModulesList()
{
  return "Modula Listo";
}

QCString TranslatorEsperanto::trModulesMembers()
{
  return "Modulaj Membroj";
}

QCString TranslatorEsperanto::trModulesIndex()
{
  return "Indekso de la moduloj";
}

QCString TranslatorEsperanto::trTypeConstraints()
{
  return "Tipaj Limigoj";
}

QCString TranslatorEsperanto::trLoading()
{
  return "Ŝarĝante...";
}

QCString TranslatorEsperanto::trGlobalNamespace()
{
  return "Malloka Nomspaco";
}

QCString TranslatorEsperanto::trSearching()
{
  return "Serĉante...";
}

QCString TranslatorEsperanto::trNoMatches()
{
  return "Neniu kongruo";
}

QCString TranslatorEsperanto::trCiteReferences()
{
  return "Bibliografiaj Referencoj";
}

QCString TranslatorEsperanto::trCopyright()
{
  return "Kopirajto";
}

QCString TranslatorEsperanto::trDetailLevel()
{
  // Kept in lower case, so it reads as a label beside other text and not as a heading.
  return "detala nivelo";
}

QCString TranslatorEsperanto::trTemplateParameters()
{
  return "Ŝablonaj Parametroj";
}

QCString TranslatorEsperanto::trAdditionalInheritedMembers()
{
  return "Kromaj Hereditaj Membroj";
}

QCString TranslatorEsperanto::trProvidedByCategory()
{
  return "Provizita de kategorio @1.";
}

QCString TranslatorEsperanto::trExtendsClass()
{
  return "Etendi klason @1.";
}

QCString TranslatorEsperanto::trClassMethods()
{
  return "Klasaj Metodoj";
}

QCString TranslatorEsperanto::trInstanceMethods()
{
  return "Aperaĵaj Metodoj";
}

QCString TranslatorEsperanto::trMethodDocumentation()
{
  return "Dokumentado de la metodoj";
}

QCString TranslatorEsperanto::trDesignOverview()
{
  return "Fasona Superrigardo";
}

// ---- C-variant phrases ------------------------------------------------------------

QCString TranslatorEsperanto::trMemberDataDocumentation()
{
  // The option is looked up on each call and nothing is cached, so the answer follows the
  // configuration in force at that moment. The methods of this group share the pattern: C wording
  // returned early, general wording as the fallback.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentado de la kampoj";
  return "Dokumentado de la membraj datumoj";
}

QCString TranslatorEsperanto::trCompoundList()
{
  // The C wording "Datumstrukturoj" is also what trCompounds and trClasses return, so under this
  // option the three titles are identical. Without it this one reads "Klaslisto" and the other two
  // "Klasoj".
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datumstrukturoj";
  return "Klaslisto";
}

QCString TranslatorEsperanto::trCompoundMembers()
{
  // Under the C option this gives the same "Datumkampoj" as trPublicAttribs; the general wordings
  // differ, since this one speaks of class members and that one of public attributes.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datumkampoj";
  return "Klasaj membroj";
}

QCString TranslatorEsperanto::trFileMembers()
{
  // The C wording means "globals" and is the plural of the noun used in trGlobal, so the two
  // should keep the same stem.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Mallokalaĵoj";
  return "Dosieraj membroj";
}

QCString TranslatorEsperanto::trCompoundListDescription()
{
  // Both variants end in a colon because a list follows. The C text speaks of data structures
  // only, while the general one names classes, structures, unions and interfaces.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Jen la datumstrukturoj kun mallongaj priskriboj:";
  return "Jen la klasoj, strukturoj, kunigoj kaj interfacoj kun mallongaj priskriboj:";
}

QCString TranslatorEsperanto::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datumstruktura Indekso";
  return "Klasa Indekso";
}

QCString TranslatorEsperanto::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datumstruktura Dokumentado";
  return "Klasa Dokumentado";
}

QCString TranslatorEsperanto::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datumstrukturoj";
  return "Klasoj";
}

QCString TranslatorEsperanto::trPublicAttribs()
{
  // "Public" is dropped from the C wording, as C has no access levels to tell apart.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datumkampoj";
  return "Publikaj Atributoj";
}

QCString TranslatorEsperanto::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datumstrukturoj";
  return "Klasoj";
}

// ---- noun forms -------------------------------------------------------------------

// Two literals for the capital, so the multi-byte letters are never touched; the plural
// always appends "j".
static QCString noun(bool first_capital, bool singular, const char *capital, const char *lower)
{
  // The two flags are independent, which gives four forms from two literals. The last two
  // arguments are the endings for singular and plural, in that order; swapping them would give
  // every caller the wrong number.
  return nounForm(first_capital, singular, capital, lower, "", "j");
}

QCString TranslatorEsperanto::trClass(bool first_capital, bool singular)
{
  // For example, first_capital true with singular false gives "Klasoj", and first_capital false
  // with singular true gives "klaso". The other noun methods differ from this one only in their
  // two literals.
  return noun(first_capital, singular, "Klaso", "klaso");
}

QCString TranslatorEsperanto::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Dosiero", "dosiero");
}

QCString TranslatorEsperanto::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Nomspaco", "nomspaco");
}

QCString TranslatorEsperanto::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grupo", "grupo");
}

QCString TranslatorEsperanto::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Paĝo", "paĝo");
}

QCString TranslatorEsperanto::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Membro", "membro");
}

QCString TranslatorEsperanto::trGlobal(bool first_capital, bool singular)
{
  // The pair must be the same word apart from its first letter. The plural adds "j" to whichever
  // literal was chosen, so both have to be given in the singular.
  return noun(first_capital, singular, "Mallokalaĵo", "mallokalaĵo");
}

QCString TranslatorEsperanto::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Aŭtoro", "aŭtoro");
}

QCString TranslatorEsperanto::trDir(bool first_capital, bool singular)
{
  // Differs from the word in trFile, "Dosiero", by the "uj" before the final "o": a directory is
  // named as a container of files.
  return noun(first_capital, singular, "Dosierujo", "dosierujo");
}

QCString TranslatorEsperanto::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modulo", "modulo");
}

QCString TranslatorEsperanto::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tipo", "tipo");
}

QCString TranslatorEsperanto::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprogramo", "subprogramo");
}

// ---- completeness phrases ---------------------------------------------------------

static QCString listOfAll(bool extractAll)
{
  // Both stems end in a blank because callers append their noun directly. Without extractAll the
  // word "dokumentitaj" narrows the claim to documented items, so the sentence stays true when
  // undocumented ones are left out. Returning a QCString, and not a char pointer, is what lets
  // callers go on with "+" and a literal.
  return extractAll ? "Jen listo de ĉiuj " : "Jen listo de ĉiuj dokumentitaj ";
}

QCString TranslatorEsperanto::trFileListDescription(bool extractAll)
{
  // With extractAll set this reads "Jen listo de ĉiuj dosieroj kun mallongaj priskriboj:"; without
  // it "dokumentitaj" stands before "dosieroj". The appended nouns must be plural to agree with
  // "ĉiuj".
  return listOfAll(extractAll) + "dosieroj kun mallongaj priskriboj:";
}

QCString TranslatorEsperanto::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll) + "nomspacoj kun mallongaj priskriboj:";
}

QCString TranslatorEsperanto::trModulesListDescription(bool extractAll)
{
  return listOfAll(extractAll) + "moduloj kun mallongaj priskriboj:";
}

QCString TranslatorEsperanto::trNamespaceMemberDescription(bool extractAll)
{
  // The parentheses around the choice are required: "+" binds tighter than "?:", so without them
  // the joined text would become part of the condition. With extractAll the links are said to lead
  // to each member's documentation, otherwise to the namespaces the members belong to.
  return listOfAll(extractAll) + "nomspacaj membroj kun ligiloj al " +
         (extractAll ? "la nomspaca dokumentado de ĉiu membro:"
                     : "la nomspacoj al kiuj ili apartenas:");
}

QCString TranslatorEsperanto::trModulesMemberDescription(bool extractAll)
{
  // Here the article "la" sits in the common part, whereas trNamespaceMemberDescription puts it
  // into both endings. Moving an ending from one method to the other would double or lose it.
  return listOfAll(extractAll) + "modulaj membroj kun ligiloj al la " +
         (extractAll ? "modula dokumentado de ĉiu membro:" : "moduloj al kiuj ili apartenas:");
}

QCString TranslatorEsperanto::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The chain is evaluated from left to right and starts with a QCString, so each literal is
  // appended to a string object. Two bare literals could not be added to each other, so the order
  // of the operands matters.
  return listOfAll(extractAll) + "datumtipaj membroj" + " kun ligiloj al " +
         (extractAll ? "la datumtipoj al kiuj ili apartenas:"
                     : "la datumstruktura dokumentado de ĉiu membro");
}

QCString TranslatorEsperanto::trCompoundMembersDescription(bool extractAll)
{
  // The sentence is built in four steps: stem, noun, link phrase, ending. extractAll affects the
  // stem and the ending, the C option affects the noun and the ending.
  QCString result = listOfAll(extractAll);
  // No parentheses are needed here, unlike with "+", because "+=" takes the whole conditional
  // expression as its right-hand side.
  result +=
      Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "strukturaj kaj kunigaj kampoj" : "klasaj membroj";
  result += " kun ligiloj al ";
  // This has to be the same option that chose the noun above, or the sentence would mix struct
  // fields with classes.
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  // Four endings are possible. With extractAll and C output the full text is "Jen listo de ĉiuj
  // strukturaj kaj kunigaj kampoj kun ligiloj al la strukturoj/kunigoj al kiuj ili apartenas:".
  // With extractAll the links lead to the owners, otherwise to the documentation, which is the
  // reverse of trNamespaceMemberDescription; the endings cannot be shared by position.
  if (extractAll)
    result +=
        forC ? "la strukturoj/kunigoj al kiuj ili apartenas:" : "la klasoj al kiuj ili apartenas:";
  else
    result += forC ? "la struktura/kuniga dokumentado por ĉiu kampo:"
                   : "la klasa dokumentado por ĉiu membro:";
  return result;
}

QCString TranslatorEsperanto::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll);
  // In C output the kinds of file-level items are spelled out one by one; otherwise the general
  // "dosieraj membroj" covers them.
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "funkcioj, variabloj, difinoj, enumeracioj kaj tipodifinoj"
                : "dosieraj membroj";
  result += " kun ligiloj al ";
  // The ending depends on extractAll alone, as files exist in both output styles and need no C
  // variant.
  result += extractAll ? "la dosieroj al kiuj ili apartenas:" : "la dokumentado:";
  return result;
}

// ---- kind phrases -----------------------------------------------------------------

// the template words are appended, so a template reference holds two blanks after "la"
static QCString compoundReference(const char *clName, CompoundType compType, bool isTemplate,
                                  const char *const words[7])
{
  // Shared by trCompoundReference and trCompoundReferenceFortran, which differ only in the word
  // table they pass. The [7] on the parameter is not checked by the compiler, since an array
  // parameter is just a pointer; each table has to supply the seven entries itself.
  QCString result("Referenco de la ");
  if (isTemplate) result += " ŝablono de la ";
  // The table is indexed through compoundKindWord, so the entries must keep the order that
  // function expects from compType. Reordering a table would compile and quietly name the wrong
  // kind.
  result += compoundKindWord(compType, words);
  // Appended with no separator, which is why the table words end in a blank. With "klaso " and the
  // name Foo the result is "Referenco de la klaso Foo".
  result += clName;
  return result;
}

QCString TranslatorEsperanto::trCompoundReference(const char *clName, CompoundType compType,
                                                  bool isTemplate)
{
  // Each entry carries a trailing blank for the name that follows. The table in
  // trGeneratedFromFiles holds the same words without it, so the two cannot be merged as they are.
  static const char *const words[7] = {"klaso ",     "strukturo ", "kunigo ", "interfaco ",
                                       "protokolo ", "kategorio ", "escepto "};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorEsperanto::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                         bool isTemplate)
{
  // Only the first two entries differ from the general table: "modulo" replaces "klaso" and "tipo"
  // replaces "strukturo". The positions must still match, because the same lookup is used for
  // both.
  static const char *const words[7] = {"modulo ",    "tipo ",      "kunigo ", "interfaco ",
                                       "protokolo ", "kategorio ", "escepto "};
  return compoundReference(clName, compType, isTemplate, words);
}

static const char *followingFiles(bool single)
{
  // Both words change with the number, adjective and noun alike, so the whole phrase is chosen at
  // once. The pointers refer to string literals, which live for the whole run, so the caller has
  // nothing to free.
  return single ? "sekva dosiero:" : "sekvaj dosieroj:";
}

QCString TranslatorEsperanto::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // No trailing blanks here: the text appended after the word begins with its own.
  static const char *const words[7] = {"klaso",     "strukturo", "kunigo", "interfaco",
                                       "protokolo", "kategorio", "escepto"};
  // Wrapping the first literal in QCString makes the following "+" operators string joins. For the
  // entry "klaso" and a single file this gives "La dokumentado por tiu ĉi klaso generitas el la
  // sekva dosiero:".
  return QCString("La dokumentado por tiu ĉi ") + compoundKindWord(compType, words) +
         " generitas el la " + followingFiles(single);
}

QCString TranslatorEsperanto::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"modulo",    "tipo",      "kunigo", "interfaco",
                                       "protokolo", "kategorio", "escepto"};
  // Same structure as trGeneratedFromFiles, with another verb and another word table; the ending
  // comes from followingFiles in both, colon included.
  return QCString("La dokumentado por tiu ĉi ") + compoundKindWord(compType, words) +
         " kreiĝis el la " + followingFiles(single);
}

// the plural is the appended letter, not the language's plural ending
QCString TranslatorEsperanto::trEnumGeneratedFromFiles(bool single)
{
  return QCString("La dokumentado por tiu ĉi enumeracio generitas el la sekva dosiero") +
         (single ? "" : "s") + ":";
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorEsperanto::trWriteList(int numEntries)
{
  // The six list sentences below all go through this method, so a change to the separator text
  // reaches each of them. The blanks on both sides of "kaj" belong to the separator.
  return markerList(numEntries, ", kaj ");
}

QCString TranslatorEsperanto::trInheritsList(int numEntries)
{
  // The list carries no full stop of its own, so each sentence adds one. The opening literal can
  // be joined directly because trWriteList returns a QCString.
  return "Heredas de " + trWriteList(numEntries) + ".";
}

QCString TranslatorEsperanto::trInheritedByList(int numEntries)
{
  return "Heredita de " + trWriteList(numEntries) + ".";
}

QCString TranslatorEsperanto::trReimplementedFromList(int numEntries)
{
  return "Rerealigita el " + trWriteList(numEntries) + ".";
}

QCString TranslatorEsperanto::trReimplementedInList(int numEntries)
{
  return "Rerealigita en " + trWriteList(numEntries) + ".";
}

QCString TranslatorEsperanto::trImplementedFromList(int numEntries)
{
  return "Realigas " + trWriteList(numEntries) + ".";
}

QCString TranslatorEsperanto::trImplementedInList(int numEntries)
{
  return "Realigita en " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorEsperanto::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                         int minutes, int seconds, bool includeTime)
{
  // The week starts with Monday in this table. Entries are picked by position through dayName, so
  // the order must not change, whatever the language's custom.
  static const char *const days[] = {"lundo",    "mardo",  "merkredo", "ĵaŭdo",
                                     "vendredo", "sabato", "dimanĉo"};
  // January comes first, and monthName picks by position as well. Month names are capitalised
  // while the day names are not, so the two tables follow different spelling.
  static const char *const months[] = {"Januaro",   "Februaro", "Marto",    "Aprilo",
                                       "Majo",      "Junio",    "Julio",    "Aŭgusto",
                                       "Septembro", "Oktobro",  "Novembro", "Decembro"};
  QCString sdate;
  // When the helpers give "mardo" and "Marto", day 5 and year 2024 produce "mardo, 5-a de Marto
  // 2024". The "-a" turns the number into an ordinal. The argument order has to follow the
  // conversions, since a variadic call does not check it.
  sdate.sprintf("%s, %d-a de %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  if (includeTime)
  {
    QCString stime;
    // The leading blank separates the time from the date. "%.2d" pads to at least two digits, so
    // 9, 7 and 3 come out as " 09:07:03"; it does not limit or check the values.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorEsperanto::trGeneratedAutomatically(const char *s)
{
  QCString result("Generita aŭtomate de Quorvex");
  // A null s leaves out the "por" part, and the sentence still reads correctly. An empty but
  // non-null string passes the test and leaves "por" with nothing after it. The QCString wrapper
  // is needed because two char pointers cannot be added.
  if (s) result += QCString(" por ") + s;
  result += " el la fontkodo.";
  return result;
}

QCString TranslatorEsperanto::trGeneratedAt(const char *date, const char *projName)
{
  // The date is used without a null test, unlike projName, so a caller must always provide it.
  QCString result = QCString("Generita la ") + date;
  if (projName) result += QCString(" por ") + projName;
  // The sentence stops at "de" ("by") with no trailing blank; whatever names the generator has to
  // follow with its own separator. For the project Foo the text ends in "por Foo de".
  result += " de";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorEsperanto::trSearchResults(int numDocuments)
{
  // Zero and one need sentences of their own because verb, noun and pronoun wording change with
  // the number. Any other value, a negative one included, falls through to the plural.
  if (numDocuments == 0) return "Pardonu, nenio dokumento kongruas vian peton.";
  if (numDocuments == 1) return "Trovita <b>unu</b> dokumento kiu kongruas vian peton.";
  // The count is not inserted here: "$num" is returned literally as a marker, so 12 and 500 give
  // the same text. The marker must survive translation unchanged, as must the HTML tags around it.
  return "Trovitaj <b>$num</b> dokumentoj kiuj kongruas vian peton. Montriĝas unue la plej "
         "bonaj kongruoj.";
}

// ---- panel tooltip ----------------------------------------------------------------

QCString TranslatorEsperanto::trPanelSynchronisationTooltip(bool enable)
{
  // The word names what a click will do, not the present state: with enable true the text is
  // "klaku por aktivigi panelan sinkronigon".
  return QCString("klaku por ") + (enable ? "aktivigi" : "malaktivigi") + " panelan sinkronigon";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorEsperanto::trLegendDocs()
{
  // The page is an example in a code block, an image, and a key to its boxes and arrows. The
  // example classes belong with the key: they cover public, protected and private inheritance, a
  // used class, a template instance, an undocumented class and a truncated relation, so dropping
  // one leaves an entry unillustrated. Undocumented must keep its plain comment opener without the
  // exclamation mark. The image suffix comes from DOT_IMAGE_FORMAT; "png" gives graph_legend.png.
  // No formatting call is involved, so the percent signs come out literally.
  return QCString("Tiu ĉi paĝo klarigas kiel interpreti la diagramojn generitajn de "
                  "quorvex.<p>\n"
                  "Konsideru la sekvan ekzemplon:\n"
                  "\\code\n"
                  "/*! Nevidebla klaso pro trunkado */\n"
                  "class Invisible { };\n\n"
                  "/*! Trunkita klaso, heredada rilato estas kaŝita */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Klaso ne dokumentita per quorvex-komentoj */\n"
                  "class Undocumented { };\n\n"
                  "/*! Klaso kiu estas heredita per publika heredado */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Ŝablona klaso */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Klaso kiu estas heredita per protektita heredado */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Klaso kiu estas heredita per privata heredado */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Klaso uzata de la klaso Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Superklaso kiu heredas kelkajn aliajn klasojn */\n"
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
                  "Tio ĉi rezultos en la sekva diagramo:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "La skatoloj en la supra diagramo havas la sekvajn signifojn:\n"
         "<ul>\n"
         "<li>%Plenigita griza skatolo reprezentas la strukturon aŭ klason por kiu la "
         "diagramo estas generita.\n"
         "<li>%Skatolo kun nigra bordero indikas dokumentitan strukturon aŭ klason.\n"
         "<li>%Skatolo kun griza bordero indikas nedokumentitan strukturon aŭ klason.\n"
         "<li>%Skatolo kun ruĝa bordero indikas dokumentitan strukturon aŭ klason por kiu ne "
         "ĉiuj heredadaj aŭ enhavadaj rilatoj estas montritaj. %Diagramo estas trunkita se ĝi "
         "ne enteniĝas en la difinitaj limoj.\n"
         "</ul>\n"
         "La sagoj havas la sekvajn signifojn:\n"
         "<ul>\n"
         "<li>%Malhelblua sago estas uzata por bildigi publikan heredadan rilaton inter du "
         "klasoj.\n"
         "<li>%Malhelverda sago estas uzata por protektita heredado.\n"
         "<li>%Malhelruĝa sago estas uzata por privata heredado.\n"
         "<li>%Purpura streka sago estas uzata se klaso estas enhavata aŭ uzata de alia klaso. "
         "La sago estas etikedita per la variablo(j) tra kiu(j) la montrita klaso aŭ strukturo "
         "estas alirebla.\n"
         "<li>%Flava streka sago indikas rilaton inter ŝablona apero kaj la ŝablona klaso el "
         "kiu ĝi estis aperigita. La sago estas etikedita per la ŝablonaj parametroj de la "
         "apero.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorEsperanto::trClassDiagram(const char *clName)
{
  // The wrapper around the first literal is required, since clName is a char pointer and two
  // pointers cannot be added. The same holds for the other phrases below that start with a literal
  // and end with a name.
  return QCString("Heredada diagramo por ") + clName + ":";
}

QCString TranslatorEsperanto::trFileReference(const char *fileName)
{
  // Here the name comes first, so it is the name that gets wrapped, and the label starts with a
  // blank to keep the two apart.
  return QCString(fileName) + " Dosiera referenco";
}

QCString TranslatorEsperanto::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Nomspaca referenco";
}

QCString TranslatorEsperanto::trCollaborationDiagram(const char *clName)
{
  return QCString("Kunlaborada diagramo por ") + clName + ":";
}

QCString TranslatorEsperanto::trInclDepGraph(const char *fName)
{
  return QCString("Inkluzivaĵa dependeca diagramo por ") + fName + ":";
}

QCString TranslatorEsperanto::trPackage(const char *name)
{
  return QCString("Pakaĵo ") + name;
}

QCString TranslatorEsperanto::trSourceFile(QCString &filename)
{
  // The parameter is a non-const reference, yet it is only read: the join builds a new string and
  // leaves filename as it was. A caller still needs a named QCString, because a temporary cannot
  // bind to it.
  return filename + " Fonta Dosiero";
}

QCString TranslatorEsperanto::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Dosieruja Referenco";
}

QCString TranslatorEsperanto::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Modula Referenco";
}

QCString TranslatorEsperanto::trDirRelation(const char *name)
{
  return QCString(name) + " Rilato";
}

QCString TranslatorEsperanto::trDirDependency(const char *name)
{
  // Ends with the bare name, while trDirDepGraph, a similar phrase, closes with a colon. The two
  // are therefore not interchangeable in front of a graph.
  return QCString("Diagramo de dependecoj dosierujaj por ") + name;
}

QCString TranslatorEsperanto::trFileIn(const char *name)
{
  return QCString("Dosiero en ") + name;
}

QCString TranslatorEsperanto::trIncludesFileIn(const char *name)
{
  return QCString("Inkluzivas dosieron en ") + name;
}

QCString TranslatorEsperanto::trDirDepGraph(const char *name)
{
  return QCString("Dosieruja dependa diagramo por ") + name + ":";
}

QCString TranslatorEsperanto::trAndMore(const QCString &number)
{
  // The number arrives already turned into text, so this works for a marker as well as for digits:
  // "5" gives "kaj 5 pli...". No wrapper is needed, as number is itself a QCString.
  return "kaj " + number + " pli...";
}

QCString TranslatorEsperanto::trEnumReference(const char *name)
{
  return QCString(name) + " Enum Referenco";
}

QCString TranslatorEsperanto::trInheritedFrom(const char *members, const char *what)
{
  // The argument order follows the sentence: first what is inherited, then the source. Both are
  // char pointers, so swapped arguments would compile and reverse the statement.
  return QCString(members) + " heredita el " + what;
}
