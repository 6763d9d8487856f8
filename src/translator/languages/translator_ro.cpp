#include "translator_ro.h"

#include "config.h"

QCString TranslatorRomanian::idLanguage()
{
  return "romanian";
}

QCString TranslatorRomanian::latexLanguageSupportCommand()
{
  return "\\usepackage[romanian]{babel}\n";
}

QCString TranslatorRomanian::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorRomanian::trRelatedFunctions()
{
  return "Funcţii înrudite";
}

QCString TranslatorRomanian::trRelatedSubscript()
{
  return "(Atenţie: acestea nu sunt funcţii membre.)";
}

QCString TranslatorRomanian::trDetailedDescription()
{
  return "Descriere detaliată";
}

QCString TranslatorRomanian::trMemberTypedefDocumentation()
{
  return "Documentaţia definiţiilor de tip membre";
}

QCString TranslatorRomanian::trMemberEnumerationDocumentation()
{
  return "Documentaţia enumerărilor membre";
}

QCString TranslatorRomanian::trMemberFunctionDocumentation()
{
  return "Documentaţia funcţiilor membre";
}

QCString TranslatorRomanian::trMore()
{
  return "Mai mult...";
}

QCString TranslatorRomanian::trListOfAllMembers()
{
  return "Lista tuturor membrilor";
}

QCString TranslatorRomanian::trMemberList()
{
  return "Lista membrilor";
}

QCString TranslatorRomanian::trThisIsTheListOfAllMembers()
{
  return "Lista completă a membrilor din ";
}

QCString TranslatorRomanian::trIncludingInheritedMembers()
{
  return ", inclusiv a tuturor membrilor moşteniţi.";
}

QCString TranslatorRomanian::trEnumName()
{
  return "nume enumerare";
}

QCString TranslatorRomanian::trEnumValue()
{
  return "valoare enumerare";
}

QCString TranslatorRomanian::trDefinedIn()
{
  return "definit în";
}

QCString TranslatorRomanian::trModules()
{
  return "Module";
}

QCString TranslatorRomanian::trClassHierarchy()
{
  return "Ierarhia claselor";
}

QCString TranslatorRomanian::trFileList()
{
  return "Lista fişierelor";
}

QCString TranslatorRomanian::trRelatedPages()
{
  return "Pagini înrudite";
}

QCString TranslatorRomanian::trExamples()
{
  return "Exemple";
}

QCString TranslatorRomanian::trSearch()
{
  return "Caută";
}

QCString TranslatorRomanian::trClassHierarchyDescription()
{
  return "Această listă de moşteniri este sortată în general, dar nu complet, în ordine "
         "alfabetică:";
}

QCString TranslatorRomanian::trExamplesDescription()
{
  return "Lista tuturor exemplelor:";
}

QCString TranslatorRomanian::trRelatedPagesDescription()
{
  return "Lista tuturor paginilor înrudite de documentaţie:";
}

QCString TranslatorRomanian::trModulesDescription()
{
  return "Lista tuturor modulelor:";
}

QCString TranslatorRomanian::trDocumentation()
{
  return "Documentaţie";
}

QCString TranslatorRomanian::trModuleIndex()
{
  return "Indexul modulelor";
}

QCString TranslatorRomanian::trHierarchicalIndex()
{
  return "Index ierarhic";
}

QCString TranslatorRomanian::trFileIndex()
{
  return "Indexul fişierelor";
}

QCString TranslatorRomanian::trModuleDocumentation()
{
  return "Documentaţia modulelor";
}

QCString TranslatorRomanian::trFileDocumentation()
{
  return "Documentaţia fişierelor";
}

QCString TranslatorRomanian::trExampleDocumentation()
{
  return "Documentaţia exemplelor";
}

QCString TranslatorRomanian::trPageDocumentation()
{
  return "Documentaţia paginilor";
}

QCString TranslatorRomanian::trReferenceManual()
{
  return "Manual de referinţă";
}

QCString TranslatorRomanian::trDefines()
{
  return "Macro-uri";
}

QCString TranslatorRomanian::trFuncProtos()
{
  return "Prototipuri de funcţii";
}

QCString TranslatorRomanian::trTypedefs()
{
  return "Definiţii de tip";
}

QCString TranslatorRomanian::trEnumerations()
{
  return "Enumerări";
}

QCString TranslatorRomanian::trFunctions()
{
  return "Funcţii";
}

QCString TranslatorRomanian::trVariables()
{
  return "Variabile";
}

QCString TranslatorRomanian::trEnumerationValues()
{
  return "Valori ale enumerărilor";
}

QCString TranslatorRomanian::trDefineDocumentation()
{
  return "Documentaţia macro-urilor";
}

QCString TranslatorRomanian::trFunctionPrototypeDocumentation()
{
  return "Documentaţia prototipurilor de funcţii";
}

QCString TranslatorRomanian::trTypedefDocumentation()
{
  return "Documentaţia definiţiilor de tip";
}

QCString TranslatorRomanian::trEnumerationTypeDocumentation()
{
  return "Documentaţia tipurilor enumerare";
}

QCString TranslatorRomanian::trFunctionDocumentation()
{
  return "Documentaţia funcţiilor";
}

QCString TranslatorRomanian::trVariableDocumentation()
{
  return "Documentaţia variabilelor";
}

QCString TranslatorRomanian::trWrittenBy()
{
  return "scris de";
}

QCString TranslatorRomanian::trForInternalUseOnly()
{
  return "Doar pentru uz intern.";
}

QCString TranslatorRomanian::trWarning()
{
  return "Atenţie";
}

QCString TranslatorRomanian::trVersion()
{
  return "Versiunea";
}

QCString TranslatorRomanian::trDate()
{
  return "Data";
}

QCString TranslatorRomanian::trReturns()
{
  return "Întoarce";
}

QCString TranslatorRomanian::trSeeAlso()
{
  return "Vezi şi";
}

QCString TranslatorRomanian::trParameters()
{
  return "Parametri";
}

QCString TranslatorRomanian::trExceptions()
{
  return "Excepţii";
}

QCString TranslatorRomanian::trGeneratedBy()
{
  return "Generat de";
}

QCString TranslatorRomanian::trNamespaceList()
{
  return "Lista de namespace-uri";
}

QCString TranslatorRomanian::trFriends()
{
  return "Prieteni";
}

QCString TranslatorRomanian::trRelatedFunctionDocumentation()
{
  return "Documentaţia funcţiilor prietene sau înrudite";
}

QCString TranslatorRomanian::trPublicMembers()
{
  return "Metode publice";
}

QCString TranslatorRomanian::trPublicSlots()
{
  return "Sloturi publice";
}

QCString TranslatorRomanian::trSignals()
{
  return "Semnale";
}

QCString TranslatorRomanian::trStaticPublicMembers()
{
  return "Metode statice publice";
}

QCString TranslatorRomanian::trProtectedMembers()
{
  return "Metode protejate";
}

QCString TranslatorRomanian::trProtectedSlots()
{
  return "Sloturi protejate";
}

QCString TranslatorRomanian::trStaticProtectedMembers()
{
  return "Metode statice protejate";
}

QCString TranslatorRomanian::trPrivateMembers()
{
  return "Metode private";
}

QCString TranslatorRomanian::trPrivateSlots()
{
  return "Sloturi private";
}

QCString TranslatorRomanian::trStaticPrivateMembers()
{
  return "Metode statice private";
}

QCString TranslatorRomanian::trNamespaceMembers()
{
  return "Membrii namespace-ului";
}

QCString TranslatorRomanian::trNamespaceIndex()
{
  return "Indexul namespace-urilor";
}

QCString TranslatorRomanian::trNamespaceDocumentation()
{
  return "Documentaţia namespace-urilor";
}

QCString TranslatorRomanian::trNamespaces()
{
  return "Namespace-uri";
}

QCString TranslatorRomanian::trAlphabeticalList()
{
  return "Listă alfabetică";
}

QCString TranslatorRomanian::trReturnValues()
{
  return "Valori returnate";
}

QCString TranslatorRomanian::trMainPage()
{
  return "Pagina principală";
}

QCString TranslatorRomanian::trPageAbbreviation()
{
  return "pag.";
}

QCString TranslatorRomanian::trDefinedAtLineInSourceFile()
{
  return "Definiţia în linia @0 a fişierului @1.";
}

QCString TranslatorRomanian::trDefinedInSourceFile()
{
  return "Definiţia în fişierul @0.";
}

QCString TranslatorRomanian::trDeprecated()
{
  return "Învechită";
}

QCString TranslatorRomanian::trConstructorDocumentation()
{
  return "Documentaţia pentru constructori şi destructori";
}

QCString TranslatorRomanian::trGotoSourceCode()
{
  return "Vezi sursele acestui fişier.";
}

QCString TranslatorRomanian::trGotoDocumentation()
{
  return "Vezi documentaţia acestui fişier.";
}

QCString TranslatorRomanian::trPrecondition()
{
  return "Precondiţie";
}

QCString TranslatorRomanian::trPostcondition()
{
  return "Postcondiţie";
}

QCString TranslatorRomanian::trInvariant()
{
  return "Invariant";
}

QCString TranslatorRomanian::trInitialValue()
{
  return "Valoarea iniţială:";
}

QCString TranslatorRomanian::trCode()
{
  return "cod";
}

QCString TranslatorRomanian::trGraphicalHierarchy()
{
  return "Ierarhia grafică a claselor";
}

QCString TranslatorRomanian::trGotoGraphicalHierarchy()
{
  return "Vezi ierarhia grafică a claselor";
}

QCString TranslatorRomanian::trGotoTextualHierarchy()
{
  return "Vezi ierarhia textuală a claselor";
}

QCString TranslatorRomanian::trPageIndex()
{
  return "Indexul paginilor";
}

QCString TranslatorRomanian::trNote()
{
  return "Notă";
}

QCString TranslatorRomanian::trPublicTypes()
{
  return "Tipuri publice";
}

QCString TranslatorRomanian::trStaticPublicAttribs()
{
  return "Atribute statice publice";
}

QCString TranslatorRomanian::trProtectedTypes()
{
  return "Tipuri protejate";
}

QCString TranslatorRomanian::trProtectedAttribs()
{
  return "Atribute protejate";
}

QCString TranslatorRomanian::trStaticProtectedAttribs()
{
  return "Atribute statice protejate";
}

QCString TranslatorRomanian::trPrivateTypes()
{
  return "Tipuri private";
}

QCString TranslatorRomanian::trPrivateAttribs()
{
  return "Atribute private";
}

QCString TranslatorRomanian::trStaticPrivateAttribs()
{
  return "Atribute statice private";
}

QCString TranslatorRomanian::trTodo()
{
  return "De făcut";
}

QCString TranslatorRomanian::trTodoList()
{
  return "Lista lucrurilor de făcut";
}

QCString TranslatorRomanian::trReferencedBy()
{
  return "Referit de";
}

QCString TranslatorRomanian::trRemarks()
{
  return "Observaţii";
}

QCString TranslatorRomanian::trAttention()
{
  return "Atenţie";
}

QCString TranslatorRomanian::trInclByDepGraph()
{
  return "Acest graf arată care fişiere includ, direct sau indirect, acest fişier:";
}

QCString TranslatorRomanian::trSince()
{
  return "Din";
}

QCString TranslatorRomanian::trLegendTitle()
{
  return "Legenda grafului";
}

QCString TranslatorRomanian::trLegend()
{
  return "legenda";
}

QCString TranslatorRomanian::trTest()
{
  return "Test";
}

QCString TranslatorRomanian::trTestList()
{
  return "Lista de teste";
}

QCString TranslatorRomanian::trDCOPMethods()
{
  return "Metode DCOP";
}

QCString TranslatorRomanian::trProperties()
{
  return "Proprietăţi";
}

QCString TranslatorRomanian::trPropertyDocumentation()
{
  return "Documentaţia proprietăţilor";
}

QCString TranslatorRomanian::trPackageList()
{
  return "Lista pachetelor";
}

QCString TranslatorRomanian::trPackageListDescription()
{
  return "Lista pachetelor, cu scurte descrieri (dacă există):";
}

QCString TranslatorRomanian::trPackages()
{
  return "Pachete";
}

QCString TranslatorRomanian::trDefineValue()
{
  return "Valoare:";
}

QCString TranslatorRomanian::trBug()
{
  return "Problema";
}

QCString TranslatorRomanian::trBugList()
{
  return "Lista problemelor";
}

QCString TranslatorRomanian::trRTFansicp()
{
  return "1250";
}

QCString TranslatorRomanian::trRTFCharSet()
{
  return "238";
}

QCString TranslatorRomanian::trRTFGeneralIndex()
{
  return "Index";
}

QCString TranslatorRomanian::trReferences()
{
  return "Referinţe";
}

QCString TranslatorRomanian::trRTFTableOfContents()
{
  return "Cuprins";
}

QCString TranslatorRomanian::trDeprecatedList()
{
  return "Lista elementelor învechite";
}

QCString TranslatorRomanian::trEvents()
{
  return "Evenimente";
}

QCString TranslatorRomanian::trEventDocumentation()
{
  return "Documentaţia evenimentelor";
}

QCString TranslatorRomanian::trPackageTypes()
{
  return "Tipuri în pachet";
}

QCString TranslatorRomanian::trPackageMembers()
{
  return "Funcţii în pachet";
}

QCString TranslatorRomanian::trStaticPackageMembers()
{
  return "Funcţii statice în pachet";
}

QCString TranslatorRomanian::trPackageAttribs()
{
  return "Atribute în pachet";
}

QCString TranslatorRomanian::trStaticPackageAttribs()
{
  return "Atribute statice în pachet";
}

QCString TranslatorRomanian::trAll()
{
  return "Toate";
}

QCString TranslatorRomanian::trCallGraph()
{
  return "Graful de apeluri al acestei funcţii:";
}

QCString TranslatorRomanian::trSearchForIndex()
{
  return "Caută";
}

QCString TranslatorRomanian::trSearchResultsTitle()
{
  return "Rezultatele căutării";
}

QCString TranslatorRomanian::trSearchMatches()
{
  return "Potriviri:";
}

QCString TranslatorRomanian::trDirIndex()
{
  return "Ierarhia directoarelor";
}

QCString TranslatorRomanian::trDirDocumentation()
{
  return "Documentaţia directoarelor";
}

QCString TranslatorRomanian::trDirectories()
{
  return "Directoare";
}

QCString TranslatorRomanian::trDirDescription()
{
  return "Această ierarhie de directoare este sortată în general, dar nu complet, în ordine "
         "alfabetică:";
}

QCString TranslatorRomanian::trOverloadText()
{
  return "Aceasta este o funcţie membră supraîncărcată, oferită pentru comoditate. Diferă de "
         "funcţia de mai sus doar prin argumentele pe care le primeşte.";
}

QCString TranslatorRomanian::trCallerGraph()
{
  return "Graful apelurilor către această funcţie:";
}

QCString TranslatorRomanian::trEnumerationValueDocumentation()
{
  return "Documentaţia valorilor enumerării";
}

QCString TranslatorRomanian::trMemberFunctionDocumentationFortran()
{
  return "Documentaţia funcţiilor/subrutinelor membre";
}

QCString TranslatorRomanian::trCompoundListFortran()
{
  return "Lista tipurilor de date";
}

QCString TranslatorRomanian::trCompoundMembersFortran()
{
  return "Câmpuri de date";
}

QCString TranslatorRomanian::trCompoundListDescriptionFortran()
{
  return "Lista tipurilor de date, cu scurte descrieri:";
}

QCString TranslatorRomanian::trCompoundIndexFortran()
{
  return "Indexul tipurilor de date";
}

QCString TranslatorRomanian::trTypeDocumentation()
{
  return "Documentaţia tipurilor de date";
}

QCString TranslatorRomanian::trSubprograms()
{
  return "Funcţii/Subrutine";
}

QCString TranslatorRomanian::trSubprogramDocumentation()
{
  return "Documentaţia funcţiilor/subrutinelor";
}

QCString TranslatorRomanian::trDataTypes()
{
  return "Tipuri de date";
}

QCString TranslatorRomanian::trModulesList()
{
  return "Lista modulelor";
}

QCString TranslatorRomanian::trModulesMembers()
{
  return "Membrii modulului";
}

QCString TranslatorRomanian::trModulesIndex()
{
  return "Indexul modulelor";
}

QCString TranslatorRomanian::trTypeConstraints()
{
  return "Constrângeri de tip";
}

QCString TranslatorRomanian::trLoading()
{
  return "Se încarcă...";
}

QCString TranslatorRomanian::trGlobalNamespace()
{
  return "Namespace-ul global";
}

QCString TranslatorRomanian::trSearching()
{
  return "Se caută...";
}

QCString TranslatorRomanian::trNoMatches()
{
  return "Nicio potrivire";
}

QCString TranslatorRomanian::trCiteReferences()
{
  return "Referințe bibliografice";
}

QCString TranslatorRomanian::trCopyright()
{
  return "Copyright";
}

QCString TranslatorRomanian::trDetailLevel()
{
  return "nivelul de detaliu";
}

QCString TranslatorRomanian::trTemplateParameters()
{
  return "Parametrii șablonului";
}

QCString TranslatorRomanian::trAdditionalInheritedMembers()
{
  return "Alți membri moșteniți";
}

QCString TranslatorRomanian::trProvidedByCategory()
{
  return "Furnizat de categoria @1.";
}

QCString TranslatorRomanian::trExtendsClass()
{
  return "Extinde clasa @1.";
}

QCString TranslatorRomanian::trClassMethods()
{
  return "Metodele clasei";
}

QCString TranslatorRomanian::trInstanceMethods()
{
  return "Metodele instanței";
}

QCString TranslatorRomanian::trMethodDocumentation()
{
  return "Documentația metodelor";
}

QCString TranslatorRomanian::trDesignOverview()
{
  return "Privire de ansamblu asupra designului";
}

QCString TranslatorRomanian::trInterfaces()
{
  return "Interfețe exportate";
}

QCString TranslatorRomanian::trServices()
{
  return "Servicii incluse";
}

QCString TranslatorRomanian::trConstantGroups()
{
  return "Grupuri de constante";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorRomanian::trClass(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Clas", "clas", "a", "ele");
}

QCString TranslatorRomanian::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Fişier", "fişier", "ul", "ele");
}

QCString TranslatorRomanian::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Namespace", "namespace", "-ul", "-urile");
}

QCString TranslatorRomanian::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grupu", "grupu", "l", "rile");
}

QCString TranslatorRomanian::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Pagin", "pagin", "a", "ile");
}

QCString TranslatorRomanian::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Membr", "membr", "ul", "ii");
}

QCString TranslatorRomanian::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "e");
}

QCString TranslatorRomanian::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Autor", "autor", "ul", "ii");
}

QCString TranslatorRomanian::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Directo", "directo", "r", "are");
}

QCString TranslatorRomanian::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Modul", "modul", "ul", "ele");
}

QCString TranslatorRomanian::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tip", "tip", "ul", "urile");
}

QCString TranslatorRomanian::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Subprogram", "subprogram", "ul", "ele");
}

// ---- C-variant phrases ------------------------------------------------------------

QCString TranslatorRomanian::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentaţia câmpurilor";
  return "Documentaţia datelor membre";
}

QCString TranslatorRomanian::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Structuri de date";
  return "Lista claselor";
}

QCString TranslatorRomanian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Câmpuri de date";
  return "Membrii claselor";
}

QCString TranslatorRomanian::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globale";
  return "Membrii fişierelor";
}

QCString TranslatorRomanian::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Lista structurilor de date, cu scurte descrieri:";
  return "Lista claselor, structurilor, uniunilor şi interfeţelor, cu scurte descrieri:";
}

QCString TranslatorRomanian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Indexul structurilor de date";
  return "Indexul claselor";
}

QCString TranslatorRomanian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentaţia structurilor de date";
  return "Documentaţia claselor";
}

QCString TranslatorRomanian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Structuri de date";
  return "Clase";
}

QCString TranslatorRomanian::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Câmpuri de date";
  return "Atribute publice";
}

QCString TranslatorRomanian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Structuri de date";
  return "Clase";
}

// ---- completeness phrases ---------------------------------------------------------

QCString TranslatorRomanian::trCompoundMembersDescription(bool extractAll)
{
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  QCString result("Lista tuturor ");
  if (forC)
    result +=
        QCString("câmpurilor ") + (extractAll ? "" : " documentate ") + "din structuri si uniuni ";
  else
    result += QCString("membrilor ") + (extractAll ? "" : "documentaţi ") + "din toate clasele ";
  result += ", cu legături către ";
  if (!extractAll)
    result += forC ? "documentaţia structurii/uniunii pentru fiecare câmp în parte:"
                   : "documentaţia clasei pentru fiecare membru în parte:";
  else
    result += forC ? "structurile/uniunile de care aparţin:" : "clasele de care aparţin:";
  return result;
}

QCString TranslatorRomanian::trFileMembersDescription(bool extractAll)
{
  QCString result("Lista tuturor ");
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result += QCString("funcţiilor, variabilelor, definiţiilor, enumerărilor şi definiţiilor de "
                       "tip") +
              (extractAll ? "" : " documentate");
  else
    result += QCString("membrilor ") + (extractAll ? "" : "documentaţi ") + "din toate fişierele";
  result += ", cu legături către ";
  result += extractAll ? "fişierele de care aparţin:" : "documentaţia aferentă:";
  return result;
}

QCString TranslatorRomanian::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Lista tuturor membrilor ") + (extractAll ? "" : "documentaţi ") +
         "din toate namespace-urile, cu legături către " +
         (extractAll ? "documentaţia namespace-ului pentru fiecare membru în parte:"
                     : "namespace-urile de care aparţin:");
}

QCString TranslatorRomanian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Lista tuturor tipurilor de date ") + (extractAll ? "" : "documentate ") +
         " cu legături către " +
         (extractAll ? "tipurile de date de care aparţin:"
                     : "documentaţia structurii de date pentru fiecare membru");
}

QCString TranslatorRomanian::trModulesMemberDescription(bool extractAll)
{
  return QCString("Lista tuturor membrilor ") + (extractAll ? "" : "documentaţi ai ") +
         "modulului cu legături către " +
         (extractAll ? "documentaţia modulului pentru fiecare membru:"
                     : "modulele de care aparţin:");
}

QCString TranslatorRomanian::trFileListDescription(bool extractAll)
{
  return QCString("Lista tuturor ") + "fişierelor" + (extractAll ? "" : " documentate") +
         ", cu scurte descrieri:";
}

QCString TranslatorRomanian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Lista tuturor ") + "namespace-urilor " + (extractAll ? "" : "documentate ") +
         ", cu scurte descrieri:";
}

QCString TranslatorRomanian::trModulesListDescription(bool extractAll)
{
  return QCString("Lista tuturor modulelor ") + (extractAll ? "" : "documentate ") +
         "cu scurte descrieri:";
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorRomanian::trCompoundReference(const char *clName, CompoundType compType,
                                                 bool isTemplate)
{
  static const char *const words[7] = {"clasa ",      "structura ", "uniunea ", "interfaţa ",
                                       "protocolul ", "categoria ", "excepţia "};
  QCString result("Referinţă la ");
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " (Template) ";
  result += clName;
  return result;
}

QCString TranslatorRomanian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                        bool isTemplate)
{
  static const char *const words[7] = {"Modulul ",    "Tipul ",     "Uniunea ", "Interfaţa ",
                                       "Protocolul ", "Categoria ", "Excepţia "};
  QCString result("Referinţă la ");
  result += compoundKindWord(compType, words);
  if (isTemplate) result += "(Template) ";
  result += clName;
  return result;
}

QCString TranslatorRomanian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"clasă",    "structură", "uniune",  "interfaţă",
                                       "protocol", "categorie", "excepţie"};
  return QCString("Documentaţia pentru această ") + compoundKindWord(compType, words) +
         " a fost generată din fişier" + (single ? "ul:" : "ele:");
}

QCString TranslatorRomanian::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"modulului",    "tipului",    "uniunii",  "interfeţei",
                                       "protocolului", "categoriei", "excepţiei"};
  return QCString("Documentaţia ") + compoundKindWord(compType, words) +
         " a fost generată din următo" + (single ? "rul fişier:" : "arele fişiere:");
}

static const char *fromFiles(bool single)
{
  return single ? "următorul fișier:" : "următoarele fișiere:";
}

QCString TranslatorRomanian::trEnumGeneratedFromFiles(bool single)
{
  return QCString("Documentația pentru acest enum a fost generată din ") + fromFiles(single);
}

QCString TranslatorRomanian::trServiceGeneratedFromFiles(bool single)
{
  return QCString("Documentația pentru acest serviciu a fost generată din ") + fromFiles(single);
}

QCString TranslatorRomanian::trSingletonGeneratedFromFiles(bool single)
{
  return QCString("Documentația pentru acest singleton a fost generată din ") + fromFiles(single);
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorRomanian::trWriteList(int numEntries)
{
  return markerList(numEntries, " şi ");
}

QCString TranslatorRomanian::trInheritsList(int numEntries)
{
  return "Moşteneşte " + trWriteList(numEntries) + ".";
}

QCString TranslatorRomanian::trInheritedByList(int numEntries)
{
  return "Moştenit de " + trWriteList(numEntries) + ".";
}

QCString TranslatorRomanian::trReimplementedFromList(int numEntries)
{
  return "Reimplementat din " + trWriteList(numEntries) + ".";
}

QCString TranslatorRomanian::trReimplementedInList(int numEntries)
{
  return "Reimplementat în " + trWriteList(numEntries) + ".";
}

QCString TranslatorRomanian::trImplementedFromList(int numEntries)
{
  return "Implementează " + trWriteList(numEntries) + ".";
}

QCString TranslatorRomanian::trImplementedInList(int numEntries)
{
  return "Implementat în " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorRomanian::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                        int minutes, int seconds, bool includeTime)
{
  static const char *const days[] = {"Luni",   "Marți",   "Miercuri", "Joi",
                                     "Vineri", "Sâmbătă", "Duminică"};
  static const char *const months[] = {"Ian", "Feb", "Mar", "Apr", "Mai", "Iun",
                                       "Iul", "Aug", "Sep", "Oct", "Noi", "Dec"};
  QCString sdate;
  sdate.sprintf("%s %s %d %d", dayName(days, dayOfWeek), monthName(months, month), day, year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorRomanian::trGeneratedAutomatically(const char *s)
{
  QCString result("Generat automat de Quorvex");
  if (s) result += QCString(" pentru ") + s;
  result += " din codul sursă.";
  return result;
}

QCString TranslatorRomanian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Generat ") + date;
  if (projName) result += QCString(" pentru ") + projName;
  result += " de către";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorRomanian::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Din păcate nu am găsit niciun document corespunzător cererii.";
  if (numDocuments == 1) return "Am găsit <b>1</b> document corespunzând cererii.";
  return "Am găsit <b>$num</b> documente corespunzând cererii. Documentele găsite sunt "
         "afişate în ordinea relevanţei.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorRomanian::trLegendDocs()
{
  return QCString("Această pagină arată cum trebuie citite grafurile generate de "
                  "quorvex.<p>\n"
                  "Să considerăm următorul exemplu:\n"
                  "\\code\n"
                  "/*! Clasă invizibilă, din cauza trunchierii */\n"
                  "class Invisible { };\n\n"
                  "/*! Clasă trunchiată, relaţia de moştenire e ascunsă */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Clasă fără comentarii pentru quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Clasă moştenită public */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Un şablon de clasă */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Clasă moştenită protejat */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Clasă moştenită privat */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Clasă folosită de clasa Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Clasă care moşteneşte mai multe alte clase */\n"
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
                  "Dacă tagul \\c MAX_DOT_GRAPH_HEIGHT din fişierul de configurare "
                  "este setat la 200, acesta este graful rezultat:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Căsuţele din graful de mai sus au următoarele semnificaţii:\n"
         "<ul>\n"
         "<li>O căsuţă neagră plină reprezintă structura sau clasa pentru care a fost generat "
         "graful.\n"
         "<li>O căsuţă cu marginea neagră reprezintă o structură sau o clasă documentate.\n"
         "<li>O căsuţă cu marginea gri reprezintă o structură sau o clasă nedocumentate.\n"
         "<li>O căsuţă cu marginea roşie reprezintă o structură sau o clasă documentate, pentru\n"
         "care nu toate relaţiile de moştenire/incluziune sunt arătate. Un graf este trunchiat "
         "dacă nu încape în marginile specificate.</ul>\n"
         "Săgeţile au următoarele semnificaţii:\n"
         "<ul>\n"
         "<li>O săgeată albastru închis reprezintă o relaţie de moştenire publică între două "
         "clase.\n"
         "<li>O săgeată verde închis reprezintă o moştenire protejată.\n"
         "<li>O săgeată roşu închis reprezintă o moştenire privată.\n"
         "<li>O săgeată violetă punctată arată că o clasă este conţinută sau folosită de altă "
         "clasă. Săgeata este etichetată cu variabila (sau variabilele) prin care este "
         "accesibilă clasa sau structura spre care arată.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorRomanian::trClassDiagram(const char *clName)
{
  return QCString("Diagrama de relaţii pentru ") + clName;
}

QCString TranslatorRomanian::trFileReference(const char *fileName)
{
  return QCString("Referinţă la fişierul ") + fileName;
}

QCString TranslatorRomanian::trNamespaceReference(const char *namespaceName)
{
  return QCString("Referinţă la Namespace-ul ") + namespaceName;
}

QCString TranslatorRomanian::trCollaborationDiagram(const char *clName)
{
  return QCString("Diagrama de relaţii pentru ") + clName + ":";
}

QCString TranslatorRomanian::trInclDepGraph(const char *fName)
{
  return QCString("Graful dependenţelor prin incluziune pentru ") + fName + ":";
}

QCString TranslatorRomanian::trPackage(const char *name)
{
  return QCString("Pachet ") + name;
}

QCString TranslatorRomanian::trSourceFile(QCString &filename)
{
  return " Fişierul sursă " + filename;
}

QCString TranslatorRomanian::trDirReference(const char *dirName)
{
  return QCString("Director-referinţă ") + dirName;
}

QCString TranslatorRomanian::trModuleReference(const char *namespaceName)
{
  return QCString("Referinţă la Modulul ") + namespaceName;
}

QCString TranslatorRomanian::trDirRelation(const char *name)
{
  return QCString(name) + " Relație";
}

QCString TranslatorRomanian::trDirDependency(const char *name)
{
  return QCString("Grafic de dependență a directoarelor pentru ") + name;
}

QCString TranslatorRomanian::trFileIn(const char *name)
{
  return QCString("Fișierul din ") + name;
}

QCString TranslatorRomanian::trIncludesFileIn(const char *name)
{
  return QCString("Include fișierul din ") + name;
}

QCString TranslatorRomanian::trDirDepGraph(const char *name)
{
  return QCString("Grafic de dependență a directoarelor pentru ") + name + ":";
}

QCString TranslatorRomanian::trAndMore(const QCString &number)
{
  return "și încă " + number;
}

QCString TranslatorRomanian::trEnumReference(const char *name)
{
  return QCString(name) + " Referință Enum";
}

QCString TranslatorRomanian::trInheritedFrom(const char *members, const char *what)
{
  return QCString(members) + " moștenit(e) din " + what;
}

QCString TranslatorRomanian::trConstantGroupReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Referință Grup Constant";
}

QCString TranslatorRomanian::trServiceReference(const char *sName)
{
  return QCString(sName) + " Referință Serviciu";
}

QCString TranslatorRomanian::trSingletonReference(const char *sName)
{
  return QCString(sName) + " Referință Singleton";
}

QCString TranslatorRomanian::trTraitReference(const char *clName)
{
  return QCString(clName) + " Referință Trait";
}

// ---- panel tooltip ----------------------------------------------------------------

QCString TranslatorRomanian::trPanelSynchronisationTooltip(bool enable)
{
  return QCString("apasă 'click' pentru a ") + (enable ? "activa" : "dezactiva") +
         " sincronizarea panourilor";
}
