#include "translator_cz.h"

#include "config.h"

QCString TranslatorCzech::idLanguage()
{
  return "czech";
}

QCString TranslatorCzech::latexLanguageSupportCommand()
{
  return "\\usepackage[T2A]{fontenc}\n\\usepackage[czech]{babel}\n";
}

QCString TranslatorCzech::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorCzech::trRelatedFunctions()
{
  return "Související funkce";
}

QCString TranslatorCzech::trRelatedSubscript()
{
  return "(Uvedené funkce nejsou členskými funkcemi.)";
}

QCString TranslatorCzech::trDetailedDescription()
{
  return "Podrobný popis";
}

QCString TranslatorCzech::trMemberTypedefDocumentation()
{
  return "Dokumentace k členským typům";
}

QCString TranslatorCzech::trMemberEnumerationDocumentation()
{
  return "Dokumentace k členským výčtům";
}

QCString TranslatorCzech::trMemberFunctionDocumentation()
{
  return "Dokumentace k metodám";
}

QCString TranslatorCzech::trMore()
{
  return "Podrobnosti...";
}

QCString TranslatorCzech::trListOfAllMembers()
{
  return "Seznam všech členů";
}

QCString TranslatorCzech::trMemberList()
{
  return "Seznam členů třídy";
}

QCString TranslatorCzech::trThisIsTheListOfAllMembers()
{
  return "Zde naleznete úplný seznam členů třídy ";
}

QCString TranslatorCzech::trIncludingInheritedMembers()
{
  return ", včetně všech zděděných členů.";
}

QCString TranslatorCzech::trEnumName()
{
  return "jméno výčtu";
}

QCString TranslatorCzech::trEnumValue()
{
  return "hodnota výčtu";
}

QCString TranslatorCzech::trDefinedIn()
{
  return "definován v";
}

QCString TranslatorCzech::trModules()
{
  return "Moduly";
}

QCString TranslatorCzech::trClassHierarchy()
{
  return "Hierarchie tříd";
}

QCString TranslatorCzech::trFileList()
{
  return "Seznam souborů";
}

QCString TranslatorCzech::trRelatedPages()
{
  return "Ostatní stránky";
}

QCString TranslatorCzech::trExamples()
{
  return "Příklady";
}

QCString TranslatorCzech::trSearch()
{
  return "Hledat";
}

QCString TranslatorCzech::trClassHierarchyDescription()
{
  return "Zde naleznete seznam, vyjadřující vztah dědičnosti tříd. Je seřazen přibližně (ale ne "
         "úplně) podle abecedy:";
}

QCString TranslatorCzech::trExamplesDescription()
{
  return "Zde naleznete seznam všech příkladů:";
}

QCString TranslatorCzech::trRelatedPagesDescription()
{
  return "Zde naleznete seznam všech souvisejících stránek s dokumentací:";
}

QCString TranslatorCzech::trModulesDescription()
{
  return "Zde naleznete seznam všech modulů:";
}

QCString TranslatorCzech::trDocumentation()
{
  return "Dokumentace";
}

QCString TranslatorCzech::trModuleIndex()
{
  return "Rejstřík modulů";
}

QCString TranslatorCzech::trHierarchicalIndex()
{
  return "Rejstřík hierarchie tříd";
}

QCString TranslatorCzech::trFileIndex()
{
  return "Rejstřík souborů";
}

QCString TranslatorCzech::trModuleDocumentation()
{
  return "Dokumentace modulů";
}

QCString TranslatorCzech::trFileDocumentation()
{
  return "Dokumentace souborů";
}

QCString TranslatorCzech::trExampleDocumentation()
{
  return "Dokumentace příkladů";
}

QCString TranslatorCzech::trPageDocumentation()
{
  return "Dokumentace souvisejících stránek";
}

QCString TranslatorCzech::trReferenceManual()
{
  return "Referenční příručka";
}

QCString TranslatorCzech::trDefines()
{
  return "Makra";
}

QCString TranslatorCzech::trFuncProtos()
{
  return "Prototypy funkcí";
}

QCString TranslatorCzech::trTypedefs()
{
  return "Definice typů";
}

QCString TranslatorCzech::trEnumerations()
{
  return "Výčty";
}

QCString TranslatorCzech::trFunctions()
{
  return "Funkce";
}

QCString TranslatorCzech::trVariables()
{
  return "Proměnné";
}

QCString TranslatorCzech::trEnumerationValues()
{
  return "Hodnoty výčtu";
}

QCString TranslatorCzech::trDefineDocumentation()
{
  return "Dokumentace k definicím maker";
}

QCString TranslatorCzech::trFunctionPrototypeDocumentation()
{
  return "Dokumentace prototypů funkcí";
}

QCString TranslatorCzech::trTypedefDocumentation()
{
  return "Dokumentace definic typů";
}

QCString TranslatorCzech::trEnumerationTypeDocumentation()
{
  return "Dokumentace výčtových typů";
}

QCString TranslatorCzech::trFunctionDocumentation()
{
  return "Dokumentace funkcí";
}

QCString TranslatorCzech::trVariableDocumentation()
{
  return "Dokumentace proměnných";
}

QCString TranslatorCzech::trWrittenBy()
{
  return " -- autor ";
}

QCString TranslatorCzech::trForInternalUseOnly()
{
  return "Pouze pro vnitřní použití.";
}

QCString TranslatorCzech::trWarning()
{
  return "Pozor";
}

QCString TranslatorCzech::trVersion()
{
  return "Verze";
}

QCString TranslatorCzech::trDate()
{
  return "Datum";
}

QCString TranslatorCzech::trReturns()
{
  return "Vrací";
}

QCString TranslatorCzech::trSeeAlso()
{
  return "Viz také";
}

QCString TranslatorCzech::trParameters()
{
  return "Parametry";
}

QCString TranslatorCzech::trExceptions()
{
  return "Výjimky";
}

QCString TranslatorCzech::trGeneratedBy()
{
  return "Generováno programem";
}

QCString TranslatorCzech::trNamespaceList()
{
  return "Seznam prostorů jmen";
}

QCString TranslatorCzech::trFriends()
{
  return "Friends";
}

QCString TranslatorCzech::trRelatedFunctionDocumentation()
{
  return "Dokumentace k přátelům (friends) a souvisejícím funkcím";
}

QCString TranslatorCzech::trPublicMembers()
{
  return "Veřejné metody";
}

QCString TranslatorCzech::trPublicSlots()
{
  return "Veřejné sloty";
}

QCString TranslatorCzech::trSignals()
{
  return "Signály";
}

QCString TranslatorCzech::trStaticPublicMembers()
{
  return "Statické veřejné metody";
}

QCString TranslatorCzech::trProtectedMembers()
{
  return "Chráněné metody";
}

QCString TranslatorCzech::trProtectedSlots()
{
  return "Chráněné sloty";
}

QCString TranslatorCzech::trStaticProtectedMembers()
{
  return "Statické chráněné metody";
}

QCString TranslatorCzech::trPrivateMembers()
{
  return "Privátní metody";
}

QCString TranslatorCzech::trPrivateSlots()
{
  return "Privátní sloty";
}

QCString TranslatorCzech::trStaticPrivateMembers()
{
  return "Statické privátní metody";
}

QCString TranslatorCzech::trNamespaceMembers()
{
  return "Symboly v prostorech jmen";
}

QCString TranslatorCzech::trNamespaceIndex()
{
  return "Rejstřík prostorů jmen";
}

QCString TranslatorCzech::trNamespaceDocumentation()
{
  return "Dokumentace prostorů jmen";
}

QCString TranslatorCzech::trNamespaces()
{
  return "Prostory jmen";
}

QCString TranslatorCzech::trAlphabeticalList()
{
  return "Abecední seznam";
}

QCString TranslatorCzech::trReturnValues()
{
  return "Vracené hodnoty";
}

QCString TranslatorCzech::trMainPage()
{
  return "Hlavní stránka";
}

QCString TranslatorCzech::trPageAbbreviation()
{
  return "s.";
}

QCString TranslatorCzech::trDefinedAtLineInSourceFile()
{
  return "Definice je uvedena na řádku @0 v souboru @1.";
}

QCString TranslatorCzech::trDefinedInSourceFile()
{
  return "Definice v souboru @0.";
}

QCString TranslatorCzech::trDeprecated()
{
  return "Zastaralé";
}

QCString TranslatorCzech::trConstructorDocumentation()
{
  return "Dokumentace konstruktoru a destruktoru";
}

QCString TranslatorCzech::trGotoSourceCode()
{
  return "Zobrazit zdrojový text tohoto souboru.";
}

QCString TranslatorCzech::trGotoDocumentation()
{
  return "Zobrazit dokumentaci tohoto souboru.";
}

QCString TranslatorCzech::trPrecondition()
{
  return "Precondition";
}

QCString TranslatorCzech::trPostcondition()
{
  return "Postcondition";
}

QCString TranslatorCzech::trInvariant()
{
  return "Invariant";
}

QCString TranslatorCzech::trInitialValue()
{
  return "Initializer:";
}

QCString TranslatorCzech::trCode()
{
  return "zdrojový text";
}

QCString TranslatorCzech::trGraphicalHierarchy()
{
  return "Grafické zobrazení hierarchie tříd";
}

QCString TranslatorCzech::trGotoGraphicalHierarchy()
{
  return "Zobrazit grafickou podobu hierarchie tříd";
}

QCString TranslatorCzech::trGotoTextualHierarchy()
{
  return "Zobrazit textovou podobu hierarchie tříd";
}

QCString TranslatorCzech::trPageIndex()
{
  return "Rejstřík stránek";
}

QCString TranslatorCzech::trNote()
{
  return "Poznámka";
}

QCString TranslatorCzech::trPublicTypes()
{
  return "Veřejné typy";
}

QCString TranslatorCzech::trStaticPublicAttribs()
{
  return "Statické veřejné atributy";
}

QCString TranslatorCzech::trProtectedTypes()
{
  return "Chráněné typy";
}

QCString TranslatorCzech::trProtectedAttribs()
{
  return "Chráněné atributy";
}

QCString TranslatorCzech::trStaticProtectedAttribs()
{
  return "Statické chráněné atributy";
}

QCString TranslatorCzech::trPrivateTypes()
{
  return "Privátní typy";
}

QCString TranslatorCzech::trPrivateAttribs()
{
  return "Privátní atributy";
}

QCString TranslatorCzech::trStaticPrivateAttribs()
{
  return "Statické privátní atributy";
}

QCString TranslatorCzech::trTodo()
{
  return "Plánované úpravy";
}

QCString TranslatorCzech::trTodoList()
{
  return "Seznam plánovaných úprav";
}

QCString TranslatorCzech::trReferencedBy()
{
  return "Používá se v";
}

QCString TranslatorCzech::trRemarks()
{
  return "Poznámky";
}

QCString TranslatorCzech::trAttention()
{
  return "Upozornění";
}

QCString TranslatorCzech::trInclByDepGraph()
{
  return "Následující graf ukazuje, které soubory přímo nebo nepřímo vkládají tento soubor:";
}

QCString TranslatorCzech::trSince()
{
  return "Od";
}

QCString TranslatorCzech::trLegendTitle()
{
  return "Vysvětlivky ke grafu";
}

QCString TranslatorCzech::trLegend()
{
  return "vysvětlivky";
}

QCString TranslatorCzech::trTest()
{
  return "Test";
}

QCString TranslatorCzech::trTestList()
{
  return "Seznam testů";
}

QCString TranslatorCzech::trDCOPMethods()
{
  return "Metody DCOP";
}

QCString TranslatorCzech::trProperties()
{
  return "Vlastnosti";
}

QCString TranslatorCzech::trPropertyDocumentation()
{
  return "Dokumentace k vlastnosti";
}

QCString TranslatorCzech::trClasses()
{
  return "Třídy";
}

QCString TranslatorCzech::trPackageList()
{
  return "Seznam balíků";
}

QCString TranslatorCzech::trPackageListDescription()
{
  return "Zde naleznete seznam balíků se stručným popisem (pokud byl uveden):";
}

QCString TranslatorCzech::trPackages()
{
  return "Balíky";
}

QCString TranslatorCzech::trDefineValue()
{
  return "Hodnota:";
}

QCString TranslatorCzech::trBug()
{
  return "Chyba";
}

QCString TranslatorCzech::trBugList()
{
  return "Seznam chyb";
}

QCString TranslatorCzech::trRTFansicp()
{
  return "1250";
}

QCString TranslatorCzech::trRTFCharSet()
{
  return "238";
}

QCString TranslatorCzech::trRTFGeneralIndex()
{
  return "Rejstřík";
}

QCString TranslatorCzech::trReferences()
{
  return "Odkazuje se na";
}

QCString TranslatorCzech::trRTFTableOfContents()
{
  return "Obsah";
}

QCString TranslatorCzech::trDeprecatedList()
{
  return "Seznam zastaralých prvků";
}

QCString TranslatorCzech::trEvents()
{
  return "Události";
}

QCString TranslatorCzech::trEventDocumentation()
{
  return "Dokumentace událostí";
}

QCString TranslatorCzech::trPackageTypes()
{
  return "Typy v balíku";
}

QCString TranslatorCzech::trPackageMembers()
{
  return "Funkce v balíku";
}

QCString TranslatorCzech::trStaticPackageMembers()
{
  return "Statické funkce v balíku";
}

QCString TranslatorCzech::trPackageAttribs()
{
  return "Atributy balíku";
}

QCString TranslatorCzech::trStaticPackageAttribs()
{
  return "Statické atributy balíku";
}

QCString TranslatorCzech::trAll()
{
  return "Vše";
}

QCString TranslatorCzech::trCallGraph()
{
  return "Zde je graf volání pro tuto funkci:";
}

QCString TranslatorCzech::trSearchForIndex()
{
  return "Vyhledat";
}

QCString TranslatorCzech::trSearchResultsTitle()
{
  return "Výsledky vyhledávání";
}

QCString TranslatorCzech::trSearchMatches()
{
  return "Nalezená slova:";
}

QCString TranslatorCzech::trDirIndex()
{
  return "Hierarchie adresářů";
}

QCString TranslatorCzech::trDirDocumentation()
{
  return "Dokumentace adresářů";
}

QCString TranslatorCzech::trDirectories()
{
  return "Adresáře";
}

QCString TranslatorCzech::trDirDescription()
{
  return "Zde naleznete hierarchii adresářů. Je seřazena přibližně (ale ne úplně) podle abecedy:";
}

QCString TranslatorCzech::trOverloadText()
{
  return "Jde o přetíženou (overloaded) metodu, která má usnadnit používání. Od výše uvedené "
         "metody se liší pouze jinak zadávanými argumenty.";
}

QCString TranslatorCzech::trCallerGraph()
{
  return "Zde je graf volání, která vedou k této funkci:";
}

QCString TranslatorCzech::trEnumerationValueDocumentation()
{
  return "Dokumentace hodnot výčtu";
}

QCString TranslatorCzech::trMemberFunctionDocumentationFortran()
{
  return "Dokumentace členských funkcí a podprogramů";
}

QCString TranslatorCzech::trCompoundListFortran()
{
  return "Seznam datových typů";
}

QCString TranslatorCzech::trCompoundMembersFortran()
{
  return "Datové položky";
}

QCString TranslatorCzech::trCompoundListDescriptionFortran()
{
  return "Datové typy se stručnými popisy:";
}

QCString TranslatorCzech::trCompoundIndexFortran()
{
  return "Rejstřík datových typů";
}

QCString TranslatorCzech::trTypeDocumentation()
{
  return "Dokumentace datových typů";
}

QCString TranslatorCzech::trSubprograms()
{
  return "Funkce a podprogramy";
}

QCString TranslatorCzech::trSubprogramDocumentation()
{
  return "Dokumentace funkcí a podprogramů";
}

QCString TranslatorCzech::trDataTypes()
{
  return "Datové typy";
}

QCString TranslatorCzech::trModulesList()
{
  return "Seznam modulů";
}

QCString TranslatorCzech::trModulesMembers()
{
  return "Části modulů";
}

QCString TranslatorCzech::trModulesIndex()
{
  return "Rejstřík modulů";
}

QCString TranslatorCzech::trTypeConstraints()
{
  return "Omezení typů";
}

QCString TranslatorCzech::trLoading()
{
  return "Načítám...";
}

QCString TranslatorCzech::trGlobalNamespace()
{
  return "Globální prostor jmen";
}

QCString TranslatorCzech::trSearching()
{
  return "Vyhledávám...";
}

QCString TranslatorCzech::trNoMatches()
{
  return "Nic se nenašlo";
}

QCString TranslatorCzech::trCiteReferences()
{
  return "Použitá literatura";
}

QCString TranslatorCzech::trCopyright()
{
  return "Copyright";
}

QCString TranslatorCzech::trDetailLevel()
{
  return "úroveň detailů";
}

QCString TranslatorCzech::trTemplateParameters()
{
  return "Parametry šablon";
}

QCString TranslatorCzech::trAdditionalInheritedMembers()
{
  return "Další zděděné členy";
}

QCString TranslatorCzech::trProvidedByCategory()
{
  return "Deklarováno v kategorii @1.";
}

QCString TranslatorCzech::trExtendsClass()
{
  return "Rozšiřuje třídu @1.";
}

QCString TranslatorCzech::trClassMethods()
{
  return "Metody třídy";
}

QCString TranslatorCzech::trInstanceMethods()
{
  return "Metody instance";
}

QCString TranslatorCzech::trMethodDocumentation()
{
  return "Dokumentace metod";
}

QCString TranslatorCzech::trDesignOverview()
{
  return "Přehled návrhu";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorCzech::trClass(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tříd", "tříd", "a", "y");
}

QCString TranslatorCzech::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Soubor", "soubor", "", "y");
}

QCString TranslatorCzech::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Prostor", "prostor", "", "y") + " jmen";
}

QCString TranslatorCzech::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Skupin", "skupin", "a", "y");
}

QCString TranslatorCzech::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Stránk", "stránk", "a", "y");
}

QCString TranslatorCzech::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Člen", "člen", "", "y");
}

QCString TranslatorCzech::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "s");
}

QCString TranslatorCzech::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Auto", "auto", "r", "ři");
}

QCString TranslatorCzech::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Adresář", "adresář", "", "e");
}

QCString TranslatorCzech::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Modul", "modul", "", "y");
}

QCString TranslatorCzech::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Typ", "typ", "", "y");
}

QCString TranslatorCzech::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Podprogram", "podprogram", "", "y");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorCzech::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentace k položkám";
  return "Dokumentace k datovým členům";
}

QCString TranslatorCzech::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datové struktury";
  return "Seznam tříd";
}

QCString TranslatorCzech::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datové položky";
  return "Seznam členů tříd";
}

QCString TranslatorCzech::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globální symboly";
  return "Symboly v souborech";
}

QCString TranslatorCzech::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Následující seznam obsahuje identifikace datových struktur a jejich stručné "
           "popisy:";
  return "Následující seznam obsahuje především identifikace tříd, ale nacházejí se zde i "
         "další netriviální prvky, jako jsou struktury (struct), unie (union) a rozhraní "
         "(interface). V seznamu jsou uvedeny jejich stručné popisy:";
}

QCString TranslatorCzech::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Rejstřík datových struktur";
  return "Rejstřík tříd";
}

QCString TranslatorCzech::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentace datových struktur";
  return "Dokumentace tříd";
}

QCString TranslatorCzech::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datové struktury";
  return "Třídy";
}

QCString TranslatorCzech::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datové položky";
  return "Veřejné atributy";
}

// ---- completeness phrases ---------------------------------------------------------

static const char *documented(bool extractAll)
{
  return extractAll ? "" : "dokumentovaných ";
}

QCString TranslatorCzech::trFileListDescription(bool extractAll)
{
  return QCString("Zde naleznete seznam všech ") + documented(extractAll) +
         "souborů se stručnými popisy:";
}

QCString TranslatorCzech::trNamespaceListDescription(bool extractAll)
{
  return QCString("Zde naleznete seznam všech ") + documented(extractAll) +
         "prostorů jmen se stručným popisem:";
}

QCString TranslatorCzech::trModulesListDescription(bool extractAll)
{
  return QCString("Následuje seznam všech ") + documented(extractAll) +
         "modulů se stručnými popisy:";
}

QCString TranslatorCzech::trCompoundMembersDescription(bool extractAll)
{
  QCString result = QCString("Zde naleznete seznam všech ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "položek struktur (struct) a unií (union) "
                                                    : "členů tříd ";
  result += "s odkazy na ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  if (extractAll)
    result += forC ? "dokumentaci struktur/unií, ke kterým příslušejí:"
                   : "dokumentaci tříd, ke kterým příslušejí:";
  else
    result += forC ? "struktury/unie, ke kterým příslušejí:" : "třídy, ke kterým příslušejí:";
  return result;
}

QCString TranslatorCzech::trFileMembersDescription(bool extractAll)
{
  QCString result = QCString("Zde naleznete seznam všech ") + documented(extractAll);
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result += "funkcí, proměnných, maker, výčtů a definic typů (typedef) s odkazy na ";
  else
    result += "symbolů, které jsou definovány na úrovni svých souborů. Pro každý symbol je "
              "uveden odkaz na ";
  result += extractAll ? "soubory, ke kterým příslušejí:" : "dokumentaci:";
  return result;
}

QCString TranslatorCzech::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Zde naleznete seznam všech ") + documented(extractAll) +
         "symbolů, které jsou definovány ve svých prostorech jmen. U každého je uveden odkaz "
         "na " +
         (extractAll ? "dokumentaci příslušného prostoru jmen:" : "příslušný prostor jmen:");
}

QCString TranslatorCzech::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Následuje seznam všech ") + documented(extractAll) + "složek datových typů" +
         " s odkazy na " +
         (extractAll ? "příslušné datové typy:"
                     : "dokumentaci datové struktury pro každou složku:");
}

QCString TranslatorCzech::trModulesMemberDescription(bool extractAll)
{
  return QCString("Následuje seznam všech ") + documented(extractAll) + "částí modulů s odkazy " +
         (extractAll ? "na dokumentaci modulu pro danou část:"
                     : "na moduly, ke kterým část patří:");
}

// ---- kind phrases -----------------------------------------------------------------

static const char *singleOrMany(bool single)
{
  return single ? "následujícího souboru:" : "následujících souborů:";
}

static QCString compoundReference(const char *clName, CompoundType compType, bool isTemplate,
                                  const char *const words[7])
{
  QCString result("Dokumentace ");
  if (isTemplate) result += "šablony ";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

QCString TranslatorCzech::trCompoundReference(const char *clName, CompoundType compType,
                                              bool isTemplate)
{
  static const char *const words[7] = {"třídy ",     "struktury ", "unie ",   "rozhraní ",
                                       "protokolu ", "kategorie ", "výjimky "};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorCzech::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                     bool isTemplate)
{
  static const char *const words[7] = {"třídy ",     "typu ",      "unie ",   "rozhraní ",
                                       "protokolu ", "kategorie ", "výjimky "};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorCzech::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {
      "tuto třídu",      "tuto strukturu (struct)", "tuto unii (union)", "toto rozhraní",
      "tento protokol ", "tuto kategorii ",         "tuto výjimku"};
  return QCString("Dokumentace pro ") + compoundKindWord(compType, words) + " byla generována z " +
         singleOrMany(single);
}

QCString TranslatorCzech::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {
      "k tomuto modulu",    "k tomuto typu",    "k této unii",   "k tomuto rozhraní",
      "k tomuto protokolu", "k této kategorii", "k této výjimce"};
  return QCString("Dokumentace ") + compoundKindWord(compType, words) + " byla vygenerována z " +
         singleOrMany(single);
}

QCString TranslatorCzech::trEnumGeneratedFromFiles(bool single)
{
  return QCString("Dokumentace pro tento výčet byla generována z ") + singleOrMany(single);
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorCzech::trWriteList(int numEntries)
{
  return markerList(numEntries, " a ");
}

QCString TranslatorCzech::trInheritsList(int numEntries)
{
  return QCString("Dědí z ") + (numEntries == 1 ? "bázové třídy " : "bázových tříd ") +
         trWriteList(numEntries) + ".";
}

QCString TranslatorCzech::trInheritedByList(int numEntries)
{
  return QCString("Zděděna ") + (numEntries == 1 ? "třídou " : "třídami ") +
         trWriteList(numEntries) + ".";
}

QCString TranslatorCzech::trReimplementedFromList(int numEntries)
{
  return "Reimplementuje stejnojmenný prvek z " + trWriteList(numEntries) + ".";
}

QCString TranslatorCzech::trReimplementedInList(int numEntries)
{
  return "Reimplementováno v " + trWriteList(numEntries) + ".";
}

QCString TranslatorCzech::trImplementedFromList(int numEntries)
{
  return "Implementuje " + trWriteList(numEntries) + ".";
}

QCString TranslatorCzech::trImplementedInList(int numEntries)
{
  return "Implementováno v " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorCzech::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                     int minutes, int seconds, bool includeTime)
{
  static const char *const days[] = {"po", "út", "st", "čt", "pá", "so", "ne"};
  static const char *const months[] = {"led", "úno", "bře", "dub", "kvě", "čer",
                                       "čec", "srp", "zář", "říj", "lis", "pro"};
  QCString sdate;
  sdate.sprintf("%s %d. %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d.%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorCzech::trGeneratedAutomatically(const char *s)
{
  QCString result("Generováno automaticky programem Quorvex ze zdrojových textů");
  if (s) result += QCString(" projektu ") + s;
  result += ".";
  return result;
}

QCString TranslatorCzech::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Generováno ") + date;
  if (projName) result += QCString(" pro projekt ") + projName;
  result += " programem";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorCzech::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Lituji. Vašemu dotazu neodpovídá žádný dokument.";
  if (numDocuments == 1) return "Nalezen jediný dokument, který vyhovuje vašemu dotazu.";
  return "Nalezeno <b>$num</b> dokumentů, které vyhovují vašemu dotazu. Nejlépe odpovídající "
         "dokumenty jsou zobrazeny jako první.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorCzech::trLegendDocs()
{
  return QCString("Zde naleznete vysvětlení, jak je třeba rozumět grafům, které program "
                  "quorvex vytváří.<p>\n"
                  "Uvažujte následující příklad:\n"
                  "\\code\n"
                  "/*! Neviditelná třída, protože graf je oříznutý */\n"
                  "class Invisible { };\n\n"
                  "/*! Oříznutá třída, vztah dědičnosti je skrytý */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Třída bez dokumentačních komentářů programu quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Třída, která se dědí veřejně */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Šablona třídy */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Třída, která se dědí jako chráněná */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Třída, která se dědí jako privátní */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Třída, kterou používá třída Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Odvozená třída, která dědí z více jiných tříd */\n"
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
                  "K výše uvedenému příkladu se vytvoří následující graf:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Obdélníky v grafu mají tento význam:\n"
         "<ul>\n"
         "<li>Šedě vyplněný obdélník představuje strukturu nebo třídu, pro kterou byl graf "
         "vytvořen.\n"
         "<li>Obdélník s černým obrysem označuje dokumentovanou strukturu nebo třídu.\n"
         "<li>Obdélník s šedým obrysem označuje nedokumentovanou strukturu nebo třídu.\n"
         "<li>Obdélník s červeným obrysem označuje dokumentovanou strukturu nebo třídu, pro\n"
         "kterou nejsou zobrazeny všechny vztahy dědičnosti nebo obsažení. Graf se ořízne,\n"
         "když se nevejde do určených hranic.\n"
         "</ul>\n"
         "Šipky mají tento význam:\n"
         "<ul>\n"
         "<li>Tmavě modrá šipka zobrazuje veřejnou dědičnost mezi dvěma třídami.\n"
         "<li>Tmavě zelená šipka zobrazuje chráněnou dědičnost.\n"
         "<li>Tmavě červená šipka zobrazuje privátní dědičnost.\n"
         "<li>Fialová přerušovaná šipka ukazuje, že třída je obsažena v jiné třídě nebo je jí\n"
         "používána. Šipka je označena proměnnými, přes které je třída dostupná.\n"
         "<li>Žlutá přerušovaná šipka spojuje instanci šablony se šablonou třídy, z níž byla\n"
         "vytvořena. Šipka je označena parametry šablony této instance.\n"
         "</ul>\n";
}

// ---- name templates and the panel tooltip -----------------------------------------

QCString TranslatorCzech::trClassDiagram(const char *clName)
{
  return QCString("Diagram dědičnosti pro třídu ") + clName;
}

QCString TranslatorCzech::trFileReference(const char *fileName)
{
  return QCString("Dokumentace souboru ") + fileName;
}

QCString TranslatorCzech::trNamespaceReference(const char *namespaceName)
{
  return QCString("Dokumentace prostoru jmen ") + namespaceName;
}

QCString TranslatorCzech::trCollaborationDiagram(const char *clName)
{
  return QCString("Diagram tříd pro ") + clName + ":";
}

QCString TranslatorCzech::trInclDepGraph(const char *fName)
{
  return QCString("Graf závislostí na vkládaných souborech pro ") + fName + ":";
}

QCString TranslatorCzech::trPackage(const char *name)
{
  return QCString("Balík ") + name;
}

QCString TranslatorCzech::trSourceFile(QCString &filename)
{
  return "Zdrojový soubor " + filename;
}

QCString TranslatorCzech::trDirReference(const char *dirName)
{
  return QCString("Reference k adresáři ") + dirName;
}

QCString TranslatorCzech::trModuleReference(const char *namespaceName)
{
  return QCString("Dokumentace modulu ") + namespaceName;
}

QCString TranslatorCzech::trDirRelation(const char *name)
{
  return QCString("Relace ") + name;
}

QCString TranslatorCzech::trDirDependency(const char *name)
{
  return QCString("Graf závislosti adresářů pro ") + name;
}

QCString TranslatorCzech::trFileIn(const char *name)
{
  return QCString("Soubor v ") + name;
}

QCString TranslatorCzech::trIncludesFileIn(const char *name)
{
  return QCString("Vkládá (include) soubor z ") + name;
}

QCString TranslatorCzech::trDirDepGraph(const char *name)
{
  return QCString("Graf závislosti na adresářích pro  ") + name + ":";
}

QCString TranslatorCzech::trAndMore(const QCString &number)
{
  return "a " + number + " další(ch)...";
}

QCString TranslatorCzech::trEnumReference(const char *name)
{
  return QCString("Reference k výčtu ") + name;
}

QCString TranslatorCzech::trInheritedFrom(const char *members, const char *what)
{
  return QCString(members) + " dědí se z " + what;
}

QCString TranslatorCzech::trPanelSynchronisationTooltip(bool enable)
{
  return QCString(enable ? "povolit" : "zakázat") + " synchronizaci panelů";
}
