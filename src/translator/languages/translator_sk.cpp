#include "translator_sk.h"

#include <cstdlib>

#include "config.h"
#include "languageshape.h"

QCString TranslatorSlovak::idLanguage()
{
  return "slovak";
}

QCString TranslatorSlovak::latexLanguageSupportCommand()
{
  return "\\usepackage[slovak]{babel}\n";
}

QCString TranslatorSlovak::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorSlovak::trRelatedFunctions()
{
  return "Súvisiace funkcie";
}

QCString TranslatorSlovak::trRelatedSubscript()
{
  return "(Uvedené funkcie nie sú členskými funkciami.)";
}

QCString TranslatorSlovak::trDetailedDescription()
{
  return "Detailný popis";
}

QCString TranslatorSlovak::trMemberTypedefDocumentation()
{
  return "Dokumentácia k členským definíciám typov";
}

QCString TranslatorSlovak::trMemberEnumerationDocumentation()
{
  return "Dokumentácia k členským enumeráciám";
}

QCString TranslatorSlovak::trMemberFunctionDocumentation()
{
  return "Dokumentácia k metódam";
}

QCString TranslatorSlovak::trMore()
{
  return "...";
}

QCString TranslatorSlovak::trListOfAllMembers()
{
  return "Zoznam všetkých členov";
}

QCString TranslatorSlovak::trMemberList()
{
  return "Zoznam členov triedy";
}

QCString TranslatorSlovak::trThisIsTheListOfAllMembers()
{
  return "Tu nájdete úplný zoznam členov triedy ";
}

QCString TranslatorSlovak::trIncludingInheritedMembers()
{
  return ", vrátane všetkých zdedených členov.";
}

QCString TranslatorSlovak::trEnumName()
{
  return "meno enumerácie";
}

QCString TranslatorSlovak::trEnumValue()
{
  return "hodnota enumerácie";
}

QCString TranslatorSlovak::trDefinedIn()
{
  return "definovaný v";
}

QCString TranslatorSlovak::trModules()
{
  return "Moduly";
}

QCString TranslatorSlovak::trClassHierarchy()
{
  return "Hierarchia tried";
}

QCString TranslatorSlovak::trFileList()
{
  return "Zoznam súborov";
}

QCString TranslatorSlovak::trRelatedPages()
{
  return "Ostatné stránky";
}

QCString TranslatorSlovak::trExamples()
{
  return "Príklady";
}

QCString TranslatorSlovak::trSearch()
{
  return "Hľadať";
}

QCString TranslatorSlovak::trClassHierarchyDescription()
{
  return "Tu nájdete zoznam, vyjadrujúci vzťah dedičnosti tried. Je zoradený približne (ale nie "
         "úplne) podľa abecedy:";
}

QCString TranslatorSlovak::trExamplesDescription()
{
  return "Tu nájdete zoznam všetkých príkladov:";
}

QCString TranslatorSlovak::trRelatedPagesDescription()
{
  return "Tu nájdete zoznam všetkých ostatných stránok s dokumentáciou:";
}

QCString TranslatorSlovak::trModulesDescription()
{
  return "Tu nájdete zoznam všetkých modulov:";
}

QCString TranslatorSlovak::trDocumentation()
{
  return "Dokumentácia";
}

QCString TranslatorSlovak::trModuleIndex()
{
  return "Register modulov";
}

QCString TranslatorSlovak::trHierarchicalIndex()
{
  return "Register hierarchie tried";
}

QCString TranslatorSlovak::trFileIndex()
{
  return "Register súborov";
}

QCString TranslatorSlovak::trModuleDocumentation()
{
  return "Dokumentácia modulov";
}

QCString TranslatorSlovak::trClassDocumentation()
{
  return "Dokumentácia tried";
}

QCString TranslatorSlovak::trFileDocumentation()
{
  return "Dokumentácia súborov";
}

QCString TranslatorSlovak::trExampleDocumentation()
{
  return "Dokumentácia príkladov";
}

QCString TranslatorSlovak::trPageDocumentation()
{
  return "Dokumentácia súvisiacich stránok";
}

QCString TranslatorSlovak::trReferenceManual()
{
  return "Referenčná príručka";
}

QCString TranslatorSlovak::trDefines()
{
  return "Makrá";
}

QCString TranslatorSlovak::trFuncProtos()
{
  return "Prototypy funkcií";
}

QCString TranslatorSlovak::trTypedefs()
{
  return "Definície typov";
}

QCString TranslatorSlovak::trEnumerations()
{
  return "Enumerácie";
}

QCString TranslatorSlovak::trFunctions()
{
  return "Funkcie";
}

QCString TranslatorSlovak::trVariables()
{
  return "Premenné";
}

QCString TranslatorSlovak::trEnumerationValues()
{
  return "Hodnoty enumerácií";
}

QCString TranslatorSlovak::trDefineDocumentation()
{
  return "Dokumentácia k definíciám makier";
}

QCString TranslatorSlovak::trFunctionPrototypeDocumentation()
{
  return "Dokumentácia prototypov funkcií";
}

QCString TranslatorSlovak::trTypedefDocumentation()
{
  return "Dokumentácia definícií typov";
}

QCString TranslatorSlovak::trEnumerationTypeDocumentation()
{
  return "Dokumentácia enumeračných typov";
}

QCString TranslatorSlovak::trFunctionDocumentation()
{
  return "Dokumentácia funkcií";
}

QCString TranslatorSlovak::trVariableDocumentation()
{
  return "Dokumentácia premenných";
}

QCString TranslatorSlovak::trWrittenBy()
{
  return " -- autor ";
}

QCString TranslatorSlovak::trForInternalUseOnly()
{
  return "Iba pre interné použitie.";
}

QCString TranslatorSlovak::trWarning()
{
  return "Pozor";
}

QCString TranslatorSlovak::trVersion()
{
  return "Verzia";
}

QCString TranslatorSlovak::trDate()
{
  return "Dátum";
}

QCString TranslatorSlovak::trReturns()
{
  return "Návratová hodnota";
}

QCString TranslatorSlovak::trSeeAlso()
{
  return "Viz tiež";
}

QCString TranslatorSlovak::trParameters()
{
  return "Parametre";
}

QCString TranslatorSlovak::trExceptions()
{
  return "Výnimky";
}

QCString TranslatorSlovak::trGeneratedBy()
{
  return "Generované programom";
}

QCString TranslatorSlovak::trNamespaceList()
{
  return "Zoznam priestorov mien";
}

QCString TranslatorSlovak::trFriends()
{
  return "Priatelia (friends)";
}

QCString TranslatorSlovak::trRelatedFunctionDocumentation()
{
  return "Dokumentácia k priateľom (friends)";
}

QCString TranslatorSlovak::trPublicMembers()
{
  return "Verejné metódy";
}

QCString TranslatorSlovak::trPublicSlots()
{
  return "Verejné sloty";
}

QCString TranslatorSlovak::trSignals()
{
  return "Signály";
}

QCString TranslatorSlovak::trStaticPublicMembers()
{
  return "Statické verejné metódy";
}

QCString TranslatorSlovak::trProtectedMembers()
{
  return "Chránené metódy";
}

QCString TranslatorSlovak::trProtectedSlots()
{
  return "Chránené sloty";
}

QCString TranslatorSlovak::trStaticProtectedMembers()
{
  return "Statické chránené metódy";
}

QCString TranslatorSlovak::trPrivateMembers()
{
  return "Privátne metódy";
}

QCString TranslatorSlovak::trPrivateSlots()
{
  return "Privátne sloty";
}

QCString TranslatorSlovak::trStaticPrivateMembers()
{
  return "Statické privátne metódy";
}

QCString TranslatorSlovak::trNamespaceMembers()
{
  return "Symboly v priestoroch mien";
}

QCString TranslatorSlovak::trNamespaceIndex()
{
  return "Register priestorov mien";
}

QCString TranslatorSlovak::trNamespaceDocumentation()
{
  return "Dokumentácia priestorov mien";
}

QCString TranslatorSlovak::trNamespaces()
{
  return "Priestory mien";
}

QCString TranslatorSlovak::trAlphabeticalList()
{
  return "Register tried";
}

QCString TranslatorSlovak::trReturnValues()
{
  return "Návratové hodnoty";
}

QCString TranslatorSlovak::trMainPage()
{
  return "Hlavná stránka";
}

QCString TranslatorSlovak::trPageAbbreviation()
{
  return "s.";
}

QCString TranslatorSlovak::trDefinedAtLineInSourceFile()
{
  return "Definícia je uvedená na riadku @0 v súbore @1.";
}

QCString TranslatorSlovak::trDefinedInSourceFile()
{
  return "Definícia v súbore @0.";
}

QCString TranslatorSlovak::trDeprecated()
{
  return "Zastaralé";
}

QCString TranslatorSlovak::trConstructorDocumentation()
{
  return "Dokumentácia konštruktoru a deštruktoru";
}

QCString TranslatorSlovak::trGotoSourceCode()
{
  return "Zobraziť zdrojový text tohoto súboru.";
}

QCString TranslatorSlovak::trGotoDocumentation()
{
  return "Zobraziť dokumentáciu tohoto súboru.";
}

QCString TranslatorSlovak::trPrecondition()
{
  return "Prepodmienka";
}

QCString TranslatorSlovak::trPostcondition()
{
  return "Postpodmienka";
}

QCString TranslatorSlovak::trInvariant()
{
  return "Invariant";
}

QCString TranslatorSlovak::trInitialValue()
{
  return "Inicializátor:";
}

QCString TranslatorSlovak::trCode()
{
  return "zdrojový text";
}

QCString TranslatorSlovak::trGraphicalHierarchy()
{
  return "Grafické zobrazenie hierarchie tried";
}

QCString TranslatorSlovak::trGotoGraphicalHierarchy()
{
  return "Zobraziť grafickú podobu hierarchie tried";
}

QCString TranslatorSlovak::trGotoTextualHierarchy()
{
  return "Zobraziť textovú podobu hierarchie tried";
}

QCString TranslatorSlovak::trPageIndex()
{
  return "Register stránok";
}

QCString TranslatorSlovak::trNote()
{
  return "Poznámka";
}

QCString TranslatorSlovak::trPublicTypes()
{
  return "Verejné typy";
}

QCString TranslatorSlovak::trStaticPublicAttribs()
{
  return "Statické verejné atribúty";
}

QCString TranslatorSlovak::trProtectedTypes()
{
  return "Chránené typy";
}

QCString TranslatorSlovak::trProtectedAttribs()
{
  return "Chránené atribúty";
}

QCString TranslatorSlovak::trStaticProtectedAttribs()
{
  return "Statické chránené atribúty";
}

QCString TranslatorSlovak::trPrivateTypes()
{
  return "Privátne typy";
}

QCString TranslatorSlovak::trPrivateAttribs()
{
  return "Privátne atribúty";
}

QCString TranslatorSlovak::trStaticPrivateAttribs()
{
  return "Statické privátne atribúty";
}

QCString TranslatorSlovak::trTodo()
{
  return "Plánované úpravy";
}

QCString TranslatorSlovak::trTodoList()
{
  return "Zoznam plánovaných úprav";
}

QCString TranslatorSlovak::trReferencedBy()
{
  return "Používa sa v";
}

QCString TranslatorSlovak::trRemarks()
{
  return "Poznámky";
}

QCString TranslatorSlovak::trAttention()
{
  return "Upozornenie";
}

QCString TranslatorSlovak::trInclByDepGraph()
{
  return "Nasledujúci graf ukazuje, ktoré súbory priamo alebo nepriamo vkladajú tento súbor:";
}

QCString TranslatorSlovak::trSince()
{
  return "Od";
}

QCString TranslatorSlovak::trLegendTitle()
{
  return "Vysvetlivky ku grafu";
}

QCString TranslatorSlovak::trLegend()
{
  return "vysvetlivky";
}

QCString TranslatorSlovak::trTest()
{
  return "Test";
}

QCString TranslatorSlovak::trTestList()
{
  return "Zoznam testov";
}

QCString TranslatorSlovak::trDCOPMethods()
{
  return "Metódy DCOP";
}

QCString TranslatorSlovak::trProperties()
{
  return "Vlastnosti";
}

QCString TranslatorSlovak::trPropertyDocumentation()
{
  return "Dokumentácia k vlastnosti";
}

QCString TranslatorSlovak::trClasses()
{
  return "Triedy";
}

QCString TranslatorSlovak::trPackageList()
{
  return "Zoznam balíkov";
}

QCString TranslatorSlovak::trPackageListDescription()
{
  return "Tu nájdete zoznam balíkov so stručným popisom (pokiaľ bol uvedený):";
}

QCString TranslatorSlovak::trPackages()
{
  return "Balíky";
}

QCString TranslatorSlovak::trDefineValue()
{
  return "Hodnota:";
}

QCString TranslatorSlovak::trBug()
{
  return "Chyba";
}

QCString TranslatorSlovak::trBugList()
{
  return "Zoznam chýb";
}

QCString TranslatorSlovak::trRTFansicp()
{
  return "1250";
}

QCString TranslatorSlovak::trRTFCharSet()
{
  return "238";
}

QCString TranslatorSlovak::trRTFGeneralIndex()
{
  return "Index";
}

QCString TranslatorSlovak::trReferences()
{
  return "Odkazuje sa na";
}

QCString TranslatorSlovak::trRTFTableOfContents()
{
  return "Obsah";
}

QCString TranslatorSlovak::trDeprecatedList()
{
  return "Zoznam zastaraných prvkov";
}

QCString TranslatorSlovak::trEvents()
{
  return "Udalosti";
}

QCString TranslatorSlovak::trEventDocumentation()
{
  return "Dokumentácia udalostí";
}

QCString TranslatorSlovak::trPackageTypes()
{
  return "Typy v balíku";
}

QCString TranslatorSlovak::trPackageMembers()
{
  return "Funkcie v balíku";
}

QCString TranslatorSlovak::trStaticPackageMembers()
{
  return "Statické funkcie v balíku";
}

QCString TranslatorSlovak::trPackageAttribs()
{
  return "Atribúty balíka";
}

QCString TranslatorSlovak::trStaticPackageAttribs()
{
  return "Statické atribúty balíka";
}

QCString TranslatorSlovak::trAll()
{
  return "Všetko";
}

QCString TranslatorSlovak::trCallGraph()
{
  return "Tu je graf volaní pre túto funkciu:";
}

QCString TranslatorSlovak::trSearchForIndex()
{
  return "Vyhľadať";
}

QCString TranslatorSlovak::trSearchResultsTitle()
{
  return "Výsledky vyhľadávania";
}

QCString TranslatorSlovak::trSearchMatches()
{
  return "Nájdené slová:";
}

QCString TranslatorSlovak::trDirIndex()
{
  return "Hierarchia adresárov";
}

QCString TranslatorSlovak::trDirDocumentation()
{
  return "Dokumentácia k adresárom";
}

QCString TranslatorSlovak::trDirectories()
{
  return "Adresáre";
}

QCString TranslatorSlovak::trDirDescription()
{
  return "Tu nájdete hierarchiu adresárov. Je zoradená približne (ale nie úplne) podľa abecedy:";
}

QCString TranslatorSlovak::trOverloadText()
{
  return "Ide o preťaženú (overloaded) metódu, ktorá má uľahčiť používanie. Od vyššie uvedenej "
         "metódy sa líši iba inak zadávanými argumentmi.";
}

QCString TranslatorSlovak::trCallerGraph()
{
  return "Tu je graf volaní, ktoré vedú k tejto funkcii:";
}

QCString TranslatorSlovak::trEnumerationValueDocumentation()
{
  return "Dokumentácia hodnôt enumerácie";
}

QCString TranslatorSlovak::trMemberFunctionDocumentationFortran()
{
  return "Dokumentácia k členským funkciám a podprogramom";
}

QCString TranslatorSlovak::trCompoundListFortran()
{
  return "Zoznam dátových typov";
}

QCString TranslatorSlovak::trCompoundMembersFortran()
{
  return "Dátové položky";
}

QCString TranslatorSlovak::trCompoundListDescriptionFortran()
{
  return "Dátové typy so stručnými popismi:";
}

QCString TranslatorSlovak::trCompoundIndexFortran()
{
  return "Register dátových typov";
}

QCString TranslatorSlovak::trTypeDocumentation()
{
  return "Dokumentácia k dátovým typom";
}

QCString TranslatorSlovak::trSubprograms()
{
  return "Funkcie a podprogramy";
}

QCString TranslatorSlovak::trSubprogramDocumentation()
{
  return "Dokumentácia k funkciám a podprogramom";
}

QCString TranslatorSlovak::trDataTypes()
{
  return "Dátové typy";
}

QCString TranslatorSlovak::trModulesList()
{
  return "Zoznam modulov";
}

QCString TranslatorSlovak::trModulesMembers()
{
  return "Časti modulov";
}

QCString TranslatorSlovak::trModulesIndex()
{
  return "Register modulov";
}

QCString TranslatorSlovak::trTypeConstraints()
{
  return "Obmedzenia typov";
}

QCString TranslatorSlovak::trLoading()
{
  return "Načítam...";
}

QCString TranslatorSlovak::trGlobalNamespace()
{
  return "Globálny priestor mien";
}

QCString TranslatorSlovak::trSearching()
{
  return "Vyhľadávam...";
}

QCString TranslatorSlovak::trNoMatches()
{
  return "Nič sa nenašlo";
}

QCString TranslatorSlovak::trCiteReferences()
{
  return "Použitá literatúra";
}

QCString TranslatorSlovak::trCopyright()
{
  return "Copyright";
}

QCString TranslatorSlovak::trDetailLevel()
{
  return "úroveň detailov";
}

QCString TranslatorSlovak::trTemplateParameters()
{
  return "Parametre šablóny";
}

QCString TranslatorSlovak::trAdditionalInheritedMembers()
{
  return "Ďalšie zdedené členy";
}

QCString TranslatorSlovak::trProvidedByCategory()
{
  return "Deklarované v kategórii @1.";
}

QCString TranslatorSlovak::trExtendsClass()
{
  return "Rozširuje triedu @1.";
}

QCString TranslatorSlovak::trClassMethods()
{
  return "Metódy triedy";
}

QCString TranslatorSlovak::trInstanceMethods()
{
  return "Metódy inštancie";
}

QCString TranslatorSlovak::trMethodDocumentation()
{
  return "Dokumentácia metód";
}

QCString TranslatorSlovak::trDesignOverview()
{
  return "Prehľad návrhu";
}

QCString TranslatorSlovak::trInterfaces()
{
  return "Exportované rozhrania";
}

QCString TranslatorSlovak::trServices()
{
  return "Začlenené služby";
}

QCString TranslatorSlovak::trConstantGroups()
{
  return "Konštantné skupiny";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorSlovak::trClass(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tried", "tried", "a", "y");
}

QCString TranslatorSlovak::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Súbor", "súbor", "", "y");
}

QCString TranslatorSlovak::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Priestor", "priestor", "", "y") + " mien";
}

QCString TranslatorSlovak::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Skupin", "skupin", "a", "y");
}

QCString TranslatorSlovak::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Stránk", "stránk", "a", "y");
}

QCString TranslatorSlovak::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Člen", "člen", "", "y");
}

QCString TranslatorSlovak::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Globáln", "globáln", "y", "e");
}

QCString TranslatorSlovak::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Auto", "auto", "r", "ri");
}

QCString TranslatorSlovak::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Adresár", "adresár", "", "e");
}

QCString TranslatorSlovak::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Modul", "modul", "", "y");
}

QCString TranslatorSlovak::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Typ", "typ", "", "y");
}

QCString TranslatorSlovak::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Podprogram", "podprogram", "", "y");
}

// ---- kind phrases -----------------------------------------------------------------

static const char *singleOrMany(bool single)
{
  return single ? "nasledujúceho súboru:" : "nasledujúcich súborov:";
}

QCString TranslatorSlovak::trCompoundReference(const char *clName, CompoundType compType,
                                               bool isTemplate)
{
  static const char *const words[7] = {"triedy ",   "štruktúry ", "unionu ", "rozhrania ",
                                       "protokol ", "kategória ", "výnimky "};
  QCString result("Dokumentácia ");
  if (isTemplate) result += "šablóny ";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

QCString TranslatorSlovak::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                      bool isTemplate)
{
  static const char *const words[7] = {"triedy ",    "typu ",      "únie ",   "rozhrania ",
                                       "protokolu ", "kategórie ", "výnimky "};
  QCString result("Dokumentácia ");
  if (isTemplate) result += "šablóny ";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

QCString TranslatorSlovak::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"túto triedu", "túto štruktúru (struct)",
                                       "tento union", "toto rozhranie",
                                       "protokol",    "kategória",
                                       "túto výnimku"};
  return QCString("Dokumentácia pre ") + compoundKindWord(compType, words) + " bola generovaná z " +
         singleOrMany(single);
}

QCString TranslatorSlovak::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {
      "k tomuto modulu",    "k tomuto typu",     "k tejto únii",   "k tomuto rozhraniu",
      "k tomuto protokolu", "k tejto kategórii", "k tejto výnimke"};
  return QCString("Dokumentácia ") + compoundKindWord(compType, words) + " bola vygenerovaná z " +
         singleOrMany(single);
}

QCString TranslatorSlovak::trEnumGeneratedFromFiles(bool single)
{
  return QCString("Dokumentácia pre tuto enumeráciu bola generovaná z ") + singleOrMany(single);
}

QCString TranslatorSlovak::trServiceGeneratedFromFiles(bool single)
{
  return QCString("Dokumentácia k tejto službe bola vygenerovaná z ") + singleOrMany(single);
}

QCString TranslatorSlovak::trSingletonGeneratedFromFiles(bool single)
{
  return QCString("Dokumentácia k tomuto singletonu bola vygenerovaná z ") + singleOrMany(single);
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorSlovak::trWriteList(int numEntries)
{
  return markerList(numEntries, " a ");
}

QCString TranslatorSlovak::trInheritsList(int numEntries)
{
  return QCString("Dedí od ") + (numEntries == 1 ? "bázovej triedy " : "bázových tried ") +
         trWriteList(numEntries) + ".";
}

QCString TranslatorSlovak::trInheritedByList(int numEntries)
{
  return QCString("Zdedená ") + (numEntries == 1 ? "triedou " : "triedami ") +
         trWriteList(numEntries) + ".";
}

QCString TranslatorSlovak::trReimplementedFromList(int numEntries)
{
  return QCString("Reimplementuje ") + (numEntries == 1 ? "metódu triedy " : "metódy tried ") +
         trWriteList(numEntries) + ".";
}

QCString TranslatorSlovak::trReimplementedInList(int numEntries)
{
  return QCString("Reimplementované ") + (numEntries == 1 ? "triedou " : "triedami ") +
         trWriteList(numEntries) + ".";
}

QCString TranslatorSlovak::trImplementedFromList(int numEntries)
{
  return "Implementuje " + trWriteList(numEntries) + ".";
}

QCString TranslatorSlovak::trImplementedInList(int numEntries)
{
  return "Implementované v " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorSlovak::trFileReference(const char *fileName)
{
  return QCString("Dokumentácia súboru ") + fileName;
}

QCString TranslatorSlovak::trNamespaceReference(const char *namespaceName)
{
  return QCString("Dokumentácia priestoru mien ") + namespaceName;
}

QCString TranslatorSlovak::trModuleReference(const char *namespaceName)
{
  return QCString("Dokumentácia modulu ") + namespaceName;
}

QCString TranslatorSlovak::trDirReference(const char *dirName)
{
  return QCString("Referencia k adresáru ") + dirName;
}

QCString TranslatorSlovak::trEnumReference(const char *name)
{
  return QCString("Referencia k enumerácii ") + name;
}

QCString TranslatorSlovak::trConstantGroupReference(const char *namespaceName)
{
  return QCString("Konštantné skupiny z ") + namespaceName;
}

QCString TranslatorSlovak::trServiceReference(const char *sName)
{
  return QCString("Popis služby ") + sName;
}

QCString TranslatorSlovak::trSingletonReference(const char *sName)
{
  return QCString("Popis singletonu ") + sName;
}

QCString TranslatorSlovak::trTraitReference(const char *clName)
{
  return QCString("Popis traitu ") + clName;
}

QCString TranslatorSlovak::trPackage(const char *name)
{
  return QCString("Balík ") + name;
}

QCString TranslatorSlovak::trSourceFile(QCString &filename)
{
  return "Zdrojový súbor " + filename;
}

QCString TranslatorSlovak::trClassDiagram(const char *clName)
{
  return QCString("Diagram dedičnosti pre triedu ") + clName;
}

QCString TranslatorSlovak::trCollaborationDiagram(const char *clName)
{
  return QCString("Diagram tried pre ") + clName + ":";
}

QCString TranslatorSlovak::trInclDepGraph(const char *fName)
{
  return QCString("Graf závislostí na vkladaných súboroch pre ") + fName + ":";
}

QCString TranslatorSlovak::trDirDepGraph(const char *name)
{
  return QCString("Graf závislosti na priečinkoch pre  ") + name + ":";
}

QCString TranslatorSlovak::trDirDependency(const char *name)
{
  return QCString("Graf závislosti adresárov pre ") + name;
}

QCString TranslatorSlovak::trDirRelation(const char *name)
{
  return QCString("Relácia ") + name;
}

QCString TranslatorSlovak::trFileIn(const char *name)
{
  return QCString("Súbor v ") + name;
}

QCString TranslatorSlovak::trIncludesFileIn(const char *name)
{
  return QCString("Vkladá (include) súbor z ") + name;
}

QCString TranslatorSlovak::trInheritedFrom(const char *members, const char *what)
{
  return QCString(members) + " dedí sa z " + what;
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorSlovak::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Generované ") + date;
  if (projName) result += QCString(" pre projekt ") + projName;
  result += " programom";
  return result;
}

QCString TranslatorSlovak::trGeneratedAutomatically(const char *s)
{
  QCString result("Generované automaticky programom Quorvex zo zdrojových textov");
  if (s) result += QCString(" projektu ") + s;
  result += ".";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

static const char *documented(bool extractAll)
{
  return extractAll ? "" : "dokumentovaných ";
}

QCString TranslatorSlovak::trFileListDescription(bool extractAll)
{
  return QCString("Tu nájdete zoznam všetkých ") + documented(extractAll) +
         "súborov so stručnými popismi:";
}

QCString TranslatorSlovak::trNamespaceListDescription(bool extractAll)
{
  return QCString("Tu nájdete zoznam všetkých ") + documented(extractAll) +
         "priestorov mien so stručným popisom:";
}

QCString TranslatorSlovak::trModulesListDescription(bool extractAll)
{
  return QCString("Nasleduje zoznam všetkých ") + documented(extractAll) +
         "modulov so stručnými popismi:";
}

QCString TranslatorSlovak::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Tu nájdete zoznam všetkých ") + documented(extractAll) +
         "symbolov, ktoré sú definované vo svojich priestoroch mien. U každého je uvedený "
         "odkaz na " +
         (extractAll ? "dokumentáciu príslušného priestoru mien:" : "príslušný priestor mien:");
}

QCString TranslatorSlovak::trModulesMemberDescription(bool extractAll)
{
  return QCString("Nasleduje zoznam všetkých ") + documented(extractAll) +
         "častí modulov s odkazmi " +
         (extractAll ? "na dokumentáciu modulov pre danú časť:"
                     : "na moduly, ku ktorým časť patrí:");
}

QCString TranslatorSlovak::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Nasleduje zoznam všetkých ") + documented(extractAll) +
         "zložiek dátových typov" + " s odkazmi na " +
         (extractAll ? "příslušné dátové typy:"
                     : "dokumentáciu dátovej štruktúry pre každú zložku:");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorSlovak::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentácia k položkám";
  return "Dokumentácia k dátovým členom";
}

QCString TranslatorSlovak::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dátové štruktúry";
  return "Zoznam tried";
}

QCString TranslatorSlovak::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dátové položky";
  return "Zoznam členov tried";
}

QCString TranslatorSlovak::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globálne symboly";
  return "Symboly v súboroch";
}

QCString TranslatorSlovak::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Nasledujúci zoznam obsahuje identifikáciu dátových štruktúr a ich stručné popisy:";
  return "Nasledujúci zoznam obsahuje predovšetkým identifikáciu tried, ale nachádzajú sa tu i "
         "ďalšie netriviálne prvky, ako sú štruktúry (struct), uniony (union) a rozhrania "
         "(interface). V zozname sú uvedené ich stručné popisy:";
}

QCString TranslatorSlovak::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Register dátových štruktúr";
  return "Register tried";
}

QCString TranslatorSlovak::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dátové štruktúry";
  return "Triedy";
}

QCString TranslatorSlovak::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dátové položky";
  return "Verejné atribúty";
}

QCString TranslatorSlovak::trFileMembersDescription(bool extractAll)
{
  QCString result = QCString("Tu nájdete zoznam všetkých ") + documented(extractAll);
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result += "funkcií, premenných, makier, enumerácií a definícií typov (typedef) s odkazmi na ";
  else
    result += "symbolov, ktoré sú definované na úrovni svojich súborov. Pre každý symbol je "
              "uvedený odkaz na ";
  result += extractAll ? "súbory, ku ktorým prislúchajú:" : "dokumentáciu:";
  return result;
}

QCString TranslatorSlovak::trCompoundMembersDescription(bool extractAll)
{
  QCString result = QCString("Tu nájdete zoznam všetkých ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "položiek štruktúr (struct) a unionov (union) "
                : "členov tried ";
  result += "s odkazmi na ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  if (!extractAll)
    result += forC ? "dokumentáciu štruktúr/unionov, ku ktorým prislúchajú:"
                   : "dokumentáciu tried, ku ktorým prislúchajú:";
  else
    result += forC ? "štruktúry/uniony, ku ktorým prislúchajú:" : "triedy, ku ktorým prislúchajú:";
  return result;
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorSlovak::trLegendDocs()
{
  return QCString("Tu nájdete vysvetlenie, ako máte rozumieť grafom, ktoré vygeneroval "
                  "program quorvex.<p>\n"
                  "Uvažujte nasledujúci príklad:\n"
                  "\\code\n"
                  "/*! Neviditeľná trieda, pretože graf je orezaný */\n"
                  "class Invisible { };\n\n"
                  "/*! Orezaná trieda, vzťah dedičnosti je skrytý */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Trieda bez dokumentačných komentárov programu quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Trieda, ktorá sa dedí verejne */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Šablóna triedy */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Trieda, ktorá sa dedí ako chránená */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Trieda, ktorá sa dedí ako privátna */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Trieda, ktorú používa trieda Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Odvodená trieda, ktorá dedí od viacerých iných tried */\n"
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
                  "K vyššie uvedenému príkladu sa vygeneruje nasledujúci graf:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center></p>\n"
         "<p>\n"
         "Obdĺžniky v grafe majú tento význam:\n"
         "<ul>\n"
         "<li>Čierne vyplnený obdĺžnik predstavuje štruktúru alebo triedu, pre ktorú bol graf "
         "vygenerovaný.\n"
         "<li>Obdĺžnik s čiernym obrysom označuje dokumentovanú štruktúru alebo triedu.\n"
         "<li>Obdĺžnik so šedým obrysom označuje nedokumentovanú štruktúru alebo triedu.\n"
         "<li>Obdĺžnik s červeným obrysom označuje dokumentovanú štruktúru alebo triedu, pre "
         "ktorú nie sú zobrazené všetky vzťahy dedičnosti alebo obsahovania. Graf sa oreže, "
         "keď sa nezmestí do určených hraníc.\n"
         "</ul>\n"
         "<p>\n"
         "Šípky majú tento význam:\n"
         "<ul>\n"
         "<li>Tmavomodrá šípka zobrazuje verejnú dedičnosť medzi dvoma triedami.\n"
         "<li>Tmavozelená šípka zobrazuje chránenú dedičnosť.\n"
         "<li>Tmavočervená šípka zobrazuje privátnu dedičnosť.\n"
         "<li>Fialová prerušovaná šípka ukazuje, že trieda je obsiahnutá v inej triede alebo je "
         "ňou používaná. Šípka je označená identifikátormi premenných alebo objektov, cez ktoré "
         "je trieda dostupná.\n"
         "</ul>\n";
}

// ---- date ---------------------------------------------------------------------------

QCString TranslatorSlovak::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                      int minutes, int seconds, bool includeTime)
{
  static const char *const days[] = {"po", "ut", "st", "št", "pi", "so", "ne"};
  static const char *const months[] = {"jan", "feb", "mar", "apr", "máj", "jún",
                                       "júl", "aug", "sep", "okt", "nov", "dec"};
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

// ---- search and other phrases -----------------------------------------------------

QCString TranslatorSlovak::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Ľutujem. Vášmu dotazu neodpovedá žiadny dokument.";
  if (numDocuments == 1) return "Bol nájdený jediný dokument, ktorý vyhovuje vášmu dotazu.";
  return "Bolo nájdených <b>$num</b> dokumentov, ktoré vyhovujú vášmu dotazu. Najviac "
         "odpovedajúce dokumenty sú ako prvé.";
}

QCString TranslatorSlovak::trPanelSynchronisationTooltip(bool enable)
{
  return QCString(enable ? "povoliť" : "zakázať") + " synchronizáciu panelov";
}

QCString TranslatorSlovak::trAndMore(const QCString &number)
{
  QCString result = "a " + number + " ďaľší";
  if (atoi(number.data() ? number.data() : "") >= 5) result += "ch";
  result += "...";
  return result;
}
