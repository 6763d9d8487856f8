#include "translator_sr.h"

#include "config.h"

QCString TranslatorSerbian::idLanguage()
{
  return "serbian";
}

QCString TranslatorSerbian::latexLanguageSupportCommand()
{
  return "\\usepackage[serbian]{babel}\n";
}

QCString TranslatorSerbian::idLanguageCharset()
{
  return "UTF-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorSerbian::trRelatedFunctions()
{
  return "Povezane funkcije";
}

QCString TranslatorSerbian::trRelatedSubscript()
{
  return "(To nisu funkcije članice.)";
}

QCString TranslatorSerbian::trDetailedDescription()
{
  return "Opširniji opis";
}

QCString TranslatorSerbian::trMemberTypedefDocumentation()
{
  return "Dokumentacija unutrašnjih definicija tipa";
}

QCString TranslatorSerbian::trMemberEnumerationDocumentation()
{
  return "Dokumentacija unutrašnjih nabrajanja";
}

QCString TranslatorSerbian::trMemberFunctionDocumentation()
{
  return "Dokumentacija funkcija članica";
}

QCString TranslatorSerbian::trMore()
{
  return "Još...";
}

QCString TranslatorSerbian::trListOfAllMembers()
{
  return "Spisak svih članova";
}

QCString TranslatorSerbian::trMemberList()
{
  return "Spisak članova";
}

QCString TranslatorSerbian::trThisIsTheListOfAllMembers()
{
  return "Ovo je spisak svih članova ";
}

QCString TranslatorSerbian::trIncludingInheritedMembers()
{
  return ", uključujući nasleđene članove.";
}

QCString TranslatorSerbian::trEnumName()
{
  return "ime nabrajanja ";
}

QCString TranslatorSerbian::trEnumValue()
{
  return "vrednost nabrojane konstante";
}

QCString TranslatorSerbian::trDefinedIn()
{
  return "definicija u";
}

QCString TranslatorSerbian::trModules()
{
  return "Moduli";
}

QCString TranslatorSerbian::trClassHierarchy()
{
  return "Hijerarhija klasa";
}

QCString TranslatorSerbian::trFileList()
{
  return "Spisak datoteka";
}

QCString TranslatorSerbian::trFileMembers()
{
  return "Članovi datoteke";
}

QCString TranslatorSerbian::trRelatedPages()
{
  return "Stranice koje su povezane";
}

QCString TranslatorSerbian::trExamples()
{
  return "Primeri";
}

QCString TranslatorSerbian::trSearch()
{
  return "Traži";
}

QCString TranslatorSerbian::trClassHierarchyDescription()
{
  return "Ovaj spisak nasleđivanja je uređen približno, ali ne potpuno, po abecedi:";
}

QCString TranslatorSerbian::trExamplesDescription()
{
  return "Spisak svih primera:";
}

QCString TranslatorSerbian::trRelatedPagesDescription()
{
  return "Spisak svih povezanih stranica sa dokumentacijom:";
}

QCString TranslatorSerbian::trModulesDescription()
{
  return "Spisak svih modula:";
}

QCString TranslatorSerbian::trDocumentation()
{
  return "Dokumentacija";
}

QCString TranslatorSerbian::trModuleIndex()
{
  return "Indeks modula";
}

QCString TranslatorSerbian::trHierarchicalIndex()
{
  return "Hijerarhijski sadržaj";
}

QCString TranslatorSerbian::trFileIndex()
{
  return "Indeks datoteka";
}

QCString TranslatorSerbian::trModuleDocumentation()
{
  return "Dokumentacija modula";
}

QCString TranslatorSerbian::trFileDocumentation()
{
  return "Dokumentacija datoteke";
}

QCString TranslatorSerbian::trExampleDocumentation()
{
  return "Dokumentacija primera";
}

QCString TranslatorSerbian::trPageDocumentation()
{
  return "Dokumentacija stranice";
}

QCString TranslatorSerbian::trReferenceManual()
{
  return "Priručnik";
}

QCString TranslatorSerbian::trDefines()
{
  return "Makroi";
}

QCString TranslatorSerbian::trFuncProtos()
{
  return "Prototipovi funkcija";
}

QCString TranslatorSerbian::trTypedefs()
{
  return "Definicije tipa";
}

QCString TranslatorSerbian::trEnumerations()
{
  return "Nabrajanja";
}

QCString TranslatorSerbian::trFunctions()
{
  return "Funkcije";
}

QCString TranslatorSerbian::trVariables()
{
  return "Promenljive";
}

QCString TranslatorSerbian::trEnumerationValues()
{
  return "Vrednosti nabrojanih konstanti";
}

QCString TranslatorSerbian::trDefineDocumentation()
{
  return "Dokumentacija makroa";
}

QCString TranslatorSerbian::trFunctionPrototypeDocumentation()
{
  return "Dokumentacija prototipova funkcija";
}

QCString TranslatorSerbian::trTypedefDocumentation()
{
  return "Dokumentacija definicija tipa";
}

QCString TranslatorSerbian::trEnumerationTypeDocumentation()
{
  return "Dokumentacija nabrajanja";
}

QCString TranslatorSerbian::trFunctionDocumentation()
{
  return "Dokumentacija funkcija";
}

QCString TranslatorSerbian::trVariableDocumentation()
{
  return "Dokumentacija promenljivih";
}

QCString TranslatorSerbian::trWrittenBy()
{
  return "napisao";
}

QCString TranslatorSerbian::trForInternalUseOnly()
{
  return "Samo za unutrašnju upotrebu.";
}

QCString TranslatorSerbian::trWarning()
{
  return "Upozorenje";
}

QCString TranslatorSerbian::trVersion()
{
  return "Verzija";
}

QCString TranslatorSerbian::trDate()
{
  return "Datum";
}

QCString TranslatorSerbian::trReturns()
{
  return "Vraća";
}

QCString TranslatorSerbian::trSeeAlso()
{
  return "Pogledajte takođe";
}

QCString TranslatorSerbian::trParameters()
{
  return "Parametri";
}

QCString TranslatorSerbian::trExceptions()
{
  return "Izuzeci";
}

QCString TranslatorSerbian::trGeneratedBy()
{
  return "Napravio";
}

QCString TranslatorSerbian::trNamespaceList()
{
  return "Spisak prostora imena";
}

QCString TranslatorSerbian::trFriends()
{
  return "Prijatelji";
}

QCString TranslatorSerbian::trRelatedFunctionDocumentation()
{
  return "Dokumentacija prijatelja i povezanih funkcija";
}

QCString TranslatorSerbian::trPublicMembers()
{
  return "Javne funkcije članice";
}

QCString TranslatorSerbian::trPublicSlots()
{
  return "Javni slotovi";
}

QCString TranslatorSerbian::trSignals()
{
  return "Signali";
}

QCString TranslatorSerbian::trStaticPublicMembers()
{
  return "Zajednički javni članovi";
}

QCString TranslatorSerbian::trProtectedMembers()
{
  return "Zaštićene funkcije članice";
}

QCString TranslatorSerbian::trProtectedSlots()
{
  return "Zaštićeni slotovi";
}

QCString TranslatorSerbian::trStaticProtectedMembers()
{
  return "Zajednički zaštićeni članovi";
}

QCString TranslatorSerbian::trPrivateMembers()
{
  return "Privatne funkcije članice";
}

QCString TranslatorSerbian::trPrivateSlots()
{
  return "Privatni slotovi";
}

QCString TranslatorSerbian::trStaticPrivateMembers()
{
  return "Zajednički privatni članovi";
}

QCString TranslatorSerbian::trNamespaceMembers()
{
  return "Članovi prostora imena";
}

QCString TranslatorSerbian::trNamespaceIndex()
{
  return "Indeks prostora imena";
}

QCString TranslatorSerbian::trNamespaceDocumentation()
{
  return "Dokumentacija prostora imena";
}

QCString TranslatorSerbian::trNamespaces()
{
  return "Prostori imena";
}

QCString TranslatorSerbian::trAlphabeticalList()
{
  return "Spisak po abecedi";
}

QCString TranslatorSerbian::trReturnValues()
{
  return "Vraćene vrednosti";
}

QCString TranslatorSerbian::trMainPage()
{
  return "Glavna strana";
}

QCString TranslatorSerbian::trPageAbbreviation()
{
  return "str.";
}

QCString TranslatorSerbian::trDefinedAtLineInSourceFile()
{
  return "Definicija je u redu @0 datoteke @1.";
}

QCString TranslatorSerbian::trDefinedInSourceFile()
{
  return "Definicija je u datoteci @0.";
}

QCString TranslatorSerbian::trDeprecated()
{
  return "Zastarelo";
}

QCString TranslatorSerbian::trConstructorDocumentation()
{
  return "Dokumentacija konstruktora i destruktora";
}

QCString TranslatorSerbian::trGotoSourceCode()
{
  return "Izvorni kod ove datoteke.";
}

QCString TranslatorSerbian::trGotoDocumentation()
{
  return "Dokumentacija ove datoteke.";
}

QCString TranslatorSerbian::trPrecondition()
{
  return "Preduslov";
}

QCString TranslatorSerbian::trPostcondition()
{
  return "Postuslov";
}

QCString TranslatorSerbian::trInvariant()
{
  return "Invarijanta";
}

QCString TranslatorSerbian::trInitialValue()
{
  return "Početna vrednost:";
}

QCString TranslatorSerbian::trCode()
{
  return "kod";
}

QCString TranslatorSerbian::trGraphicalHierarchy()
{
  return "Grafička hijerarhija klasa";
}

QCString TranslatorSerbian::trGotoGraphicalHierarchy()
{
  return "Prikaži grafičku hijerarhiju klasa";
}

QCString TranslatorSerbian::trGotoTextualHierarchy()
{
  return "Prikaži tekstualnu hijerarhiju klasa";
}

QCString TranslatorSerbian::trPageIndex()
{
  return "Indeks stranica";
}

QCString TranslatorSerbian::trNote()
{
  return "Napomena";
}

QCString TranslatorSerbian::trPublicTypes()
{
  return "Javni tipovi";
}

QCString TranslatorSerbian::trStaticPublicAttribs()
{
  return "Zajednički javni članovi";
}

QCString TranslatorSerbian::trProtectedTypes()
{
  return "Zaštićeni tipovi";
}

QCString TranslatorSerbian::trProtectedAttribs()
{
  return "Zaštićene funkcije članice";
}

QCString TranslatorSerbian::trStaticProtectedAttribs()
{
  return "Zajednički zaštićeni članovi";
}

QCString TranslatorSerbian::trPrivateTypes()
{
  return "Privatni tipovi";
}

QCString TranslatorSerbian::trPrivateAttribs()
{
  return "Privatne funkcije članice";
}

QCString TranslatorSerbian::trStaticPrivateAttribs()
{
  return "Zajednički privatni članovi";
}

QCString TranslatorSerbian::trTodo()
{
  return "Uraditi";
}

QCString TranslatorSerbian::trTodoList()
{
  return "Spisak stvari koje treba uraditi";
}

QCString TranslatorSerbian::trReferencedBy()
{
  return "Korisnici: ";
}

QCString TranslatorSerbian::trRemarks()
{
  return "Napomene";
}

QCString TranslatorSerbian::trAttention()
{
  return "Pažnja";
}

QCString TranslatorSerbian::trInclByDepGraph()
{
  return "Ovaj graf pokazuje koje datoteke direktno ili indirektno uključuju ovu datoteku:";
}

QCString TranslatorSerbian::trSince()
{
  return "Od";
}

QCString TranslatorSerbian::trLegendTitle()
{
  return "Legenda";
}

QCString TranslatorSerbian::trLegend()
{
  return "Legenda";
}

QCString TranslatorSerbian::trTest()
{
  return "Test";
}

QCString TranslatorSerbian::trTestList()
{
  return "Spisak testova";
}

QCString TranslatorSerbian::trDCOPMethods()
{
  return "DCOP funkcije članice";
}

QCString TranslatorSerbian::trProperties()
{
  return "Osobine";
}

QCString TranslatorSerbian::trPropertyDocumentation()
{
  return "Dokumentacija osobina";
}

QCString TranslatorSerbian::trPackageList()
{
  return "Spisak paketa";
}

QCString TranslatorSerbian::trPackageListDescription()
{
  return "Paketi sa kratkim opisima (ukoliko postoje):";
}

QCString TranslatorSerbian::trPackages()
{
  return "Paketi";
}

QCString TranslatorSerbian::trDefineValue()
{
  return "Vrednost:";
}

QCString TranslatorSerbian::trBug()
{
  return "Greška";
}

QCString TranslatorSerbian::trBugList()
{
  return "Spisak grešaka";
}

QCString TranslatorSerbian::trRTFansicp()
{
  return "1252";
}

QCString TranslatorSerbian::trRTFCharSet()
{
  return "238";
}

QCString TranslatorSerbian::trRTFGeneralIndex()
{
  return "Sadržaj";
}

QCString TranslatorSerbian::trReferences()
{
  return "Koristi";
}

QCString TranslatorSerbian::trRTFTableOfContents()
{
  return "Sadržaj";
}

QCString TranslatorSerbian::trDeprecatedList()
{
  return "Spisak zastarelih stvari";
}

QCString TranslatorSerbian::trEvents()
{
  return "Događaji";
}

QCString TranslatorSerbian::trEventDocumentation()
{
  return "Dokumentacija događaja";
}

QCString TranslatorSerbian::trPackageTypes()
{
  return "Tipovi u paketu";
}

QCString TranslatorSerbian::trPackageMembers()
{
  return "Funkcije u paketu";
}

QCString TranslatorSerbian::trStaticPackageMembers()
{
  return "Statičke funkcije u paketu";
}

QCString TranslatorSerbian::trPackageAttribs()
{
  return "Atributi u paketu";
}

QCString TranslatorSerbian::trStaticPackageAttribs()
{
  return "Statički atributi u paketu";
}

QCString TranslatorSerbian::trAll()
{
  return "Sve";
}

QCString TranslatorSerbian::trCallGraph()
{
  return "Ovo je graf poziva za ovu funkciju:";
}

QCString TranslatorSerbian::trSearchForIndex()
{
  return "Traži";
}

QCString TranslatorSerbian::trSearchResultsTitle()
{
  return "Rezultati pretraživanja";
}

QCString TranslatorSerbian::trSearchMatches()
{
  return "Pronađeno:";
}

QCString TranslatorSerbian::trDirIndex()
{
  return "Hijerarhija direktorijuma";
}

QCString TranslatorSerbian::trDirDocumentation()
{
  return "Dokumentacija direktorijuma";
}

QCString TranslatorSerbian::trDirectories()
{
  return "Direktorijumi";
}

QCString TranslatorSerbian::trDirDescription()
{
  return "Ova hijerarhija direktorijuma je uređena približno, ali ne potpuno, po abecedi:";
}

QCString TranslatorSerbian::trOverloadText()
{
  return "Ovo je preopterećena funkcija članica, data radi udobnosti. Od gornje funkcije se "
         "razlikuje samo po argumentima koje prima.";
}

QCString TranslatorSerbian::trCallerGraph()
{
  return "Ovo je graf funkcija koje pozivaju ovu funkciju:";
}

QCString TranslatorSerbian::trEnumerationValueDocumentation()
{
  return "Dokumentacija nabrojanih konstanti";
}

QCString TranslatorSerbian::trMemberFunctionDocumentationFortran()
{
  return "Dokumentacija funkcija i procedura članica";
}

QCString TranslatorSerbian::trCompoundListFortran()
{
  return "Spisak složenih tipova podataka";
}

QCString TranslatorSerbian::trCompoundMembersFortran()
{
  return "Polja";
}

QCString TranslatorSerbian::trCompoundListDescriptionFortran()
{
  return "Složeni tipovi podataka sa kratkim opisima:";
}

QCString TranslatorSerbian::trCompoundIndexFortran()
{
  return "Indeks složenih tipova podataka";
}

QCString TranslatorSerbian::trTypeDocumentation()
{
  return "Dokumentacija tipova podataka";
}

QCString TranslatorSerbian::trSubprograms()
{
  return "Funkcije i procedure";
}

QCString TranslatorSerbian::trSubprogramDocumentation()
{
  return "Dokumentacija funkcija i procedura članica";
}

QCString TranslatorSerbian::trDataTypes()
{
  return "Spisak složenih tipova podataka";
}

QCString TranslatorSerbian::trModulesList()
{
  return "Spisak modula";
}

QCString TranslatorSerbian::trModulesMembers()
{
  return "Članovi modula";
}

QCString TranslatorSerbian::trModulesIndex()
{
  return "Spisak modula";
}

QCString TranslatorSerbian::trTypeConstraints()
{
  return "Ograničenja tipova";
}

// ---- word forms -------------------------------------------------------------------

QCString TranslatorSerbian::trClass(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Klas", "klas", "a", "e");
}

QCString TranslatorSerbian::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Datotek", "datotek", "a", "e");
}

QCString TranslatorSerbian::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Prostor", "prostor", "", "i") + " imena";
}

QCString TranslatorSerbian::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grup", "grup", "a", "e");
}

QCString TranslatorSerbian::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Stran", "stran", "a", "e");
}

QCString TranslatorSerbian::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Član", "član", "", "ovi");
}

QCString TranslatorSerbian::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Globalni ", "globalni ", "podatak", "podaci");
}

QCString TranslatorSerbian::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Autor", "autor", "", "i");
}

QCString TranslatorSerbian::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Direktorijum", "direktorijum", "", "i");
}

QCString TranslatorSerbian::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Modul", "modul", "", "i");
}

QCString TranslatorSerbian::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tip", "tip", "", "ovi");
}

QCString TranslatorSerbian::trSubprogram(bool first_capital, bool singular)
{
  if (singular) return first_capital ? "Procedura" : "procedura";
  return first_capital ? "Procedure" : "procedure";
}

// ---- compound-kind phrases --------------------------------------------------------

QCString TranslatorSerbian::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  static const char *const words[7] = {"klase ",     "strukture ",  "unije ",   "interfejsa ",
                                       "protokola ", "kategorije ", "izuzetka "};
  QCString result("Dokumentacija ");
  result += compoundKindWord(compType, words);
  if (isTemplate) result += "šablona ";
  result += clName;
  return result;
}

QCString TranslatorSerbian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  static const char *const words[7] = {" Modul",    " Tip",        " Unija",   " Interfejs",
                                       " Protokol", " Kategorija", " Izuzetak"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  result += " - sažet pregled";
  if (isTemplate) result += " šablona";
  return result;
}

QCString TranslatorSerbian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"ove klase",       "ove strukture",  "ove unije",
                                       "ovog interfejsa", "ovog protokola", "ove kategorije",
                                       "ovog izuzetka"};
  return QCString("Dokumentacija ") + compoundKindWord(compType, words) +
         " je napravljena na osnovu " + (single ? "datoteke " : "sledećih datoteka:");
}

QCString TranslatorSerbian::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"modul",    "tip",        "uniju",   "interfejs",
                                       "protokol", "kategoriju", "izuzetak"};
  return QCString("Dokumentacija za ovaj ") + compoundKindWord(compType, words) +
         " napravljena je automatski od sledeć" + (single ? "e datoteke:" : "ih datoteka:");
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorSerbian::trWriteList(int numEntries)
{
  return markerList(numEntries, " i ");
}

QCString TranslatorSerbian::trInheritsList(int numEntries)
{
  return "Spisak osnovnih klasa: " + trWriteList(numEntries) + ".";
}

QCString TranslatorSerbian::trInheritedByList(int numEntries)
{
  return "Spisak izvedenih klasa: " + trWriteList(numEntries) + ".";
}

QCString TranslatorSerbian::trReimplementedFromList(int numEntries)
{
  return "Menja definiciju iz " + trWriteList(numEntries) + ".";
}

QCString TranslatorSerbian::trReimplementedInList(int numEntries)
{
  return "Definicija je izmenjena u " + trWriteList(numEntries) + ".";
}

QCString TranslatorSerbian::trImplementedFromList(int numEntries)
{
  return "Definiše apstraktnu funkciju deklarisanu u " + trWriteList(numEntries) + ".";
}

QCString TranslatorSerbian::trImplementedInList(int numEntries)
{
  return "Definicija u " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorSerbian::trFileReference(const char *fileName)
{
  return QCString("Opis datoteke ") + fileName;
}

QCString TranslatorSerbian::trNamespaceReference(const char *namespaceName)
{
  return QCString("Opis prostora imena ") + namespaceName;
}

QCString TranslatorSerbian::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " - sažet pregled modula";
}

QCString TranslatorSerbian::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Opis direktorijuma";
}

QCString TranslatorSerbian::trSourceFile(QCString &filename)
{
  return "Izvorni kod datoteke " + filename;
}

QCString TranslatorSerbian::trPackage(const char *name)
{
  return QCString("Paket ") + name;
}

QCString TranslatorSerbian::trClassDiagram(const char *clName)
{
  return QCString("Dijagram nasleđivanja za klasu ") + clName + ":";
}

QCString TranslatorSerbian::trCollaborationDiagram(const char *clName)
{
  return QCString("Klasni dijagram za ") + clName + ":";
}

QCString TranslatorSerbian::trInclDepGraph(const char *fName)
{
  return QCString("Graf zavisnosti datoteka za ") + fName + ":";
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorSerbian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("[") + date + "] Napravljeno automatski ";
  if (projName) result += QCString(" za projekat ") + projName;
  result += " upotrebom ";
  return result;
}

QCString TranslatorSerbian::trGeneratedAutomatically(const char *s)
{
  QCString result("Napravljeno automatski korišćenjem alata Quorvex");
  if (s) result += QCString(" za projekat ") + s;
  result += " od izvornog koda.";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

static const char *documented(bool extractAll)
{
  return extractAll ? "" : "dokumentovanih ";
}

QCString TranslatorSerbian::trFileListDescription(bool extractAll)
{
  return QCString("Spisak svih ") + documented(extractAll) + "datoteka, sa kratkim opisima:";
}

QCString TranslatorSerbian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Spisak svih ") + documented(extractAll) + "prostora imena sa kratkim opisom:";
}

QCString TranslatorSerbian::trModulesListDescription(bool extractAll)
{
  return QCString("Spisak svih ") + documented(extractAll) + "modula sa kratkim opisima:";
}

QCString TranslatorSerbian::trModulesMemberDescription(bool extractAll)
{
  return QCString("Spisak svih ") + documented(extractAll) + "članova modula sa vezama ka " +
         (extractAll ? "dokumentaciji za svakog člana modula:" : "modulima kojima pripadaju:");
}

QCString TranslatorSerbian::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Spisak svih ") + documented(extractAll) +
         "članova prostora imena sa vezama prema " +
         (extractAll ? "dokumentaciji svakog člana prostora imena: "
                     : "prostorima imena kojima pripadaju: ");
}

QCString TranslatorSerbian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString(" Spisak svih ") + documented(extractAll) + "polja složenih tipova podataka" +
         " sa vezama ka " +
         (extractAll ? "složenim tipovima podataka kojima pripadaju:"
                     : "dokumentaciji strukture podataka za svakog člana");
}

QCString TranslatorSerbian::trFileMembersDescription(bool extractAll)
{
  QCString result = QCString("Spisak svih ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "funkcija, promenljivih, makro zamena, nabrajanja i definicija tipa"
                : "članova";
  result += " sa vezama ka ";
  result += extractAll ? "datotekama u kojima se nalaze:" : "dokumentaciji:";
  return result;
}

QCString TranslatorSerbian::trCompoundMembersDescription(bool extractAll)
{
  QCString result = QCString("Spisak svih ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "članova struktura/unija" : "članova klasa";
  result += " sa vezama ka ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  if (extractAll)
    result +=
        forC ? "dokumentaciji svakog polja strukture/unije:" : "dokumentaciji svakog člana klase:";
  else
    result += forC ? "strukturama/unijama kojima pripadaju:" : "klasama kojima pripadaju:";
  return result;
}

// ---- configuration-dependent phrases ----------------------------------------------

QCString TranslatorSerbian::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Spisak struktura";
  return "Spisak klasa";
}

QCString TranslatorSerbian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Sva polja struktura";
  return "Svi članovi klasa";
}

QCString TranslatorSerbian::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Spisak struktura sa kratkim opisima:";
  return "Spisak klasa, struktura, unija i interfejsa sa kratkim opisima:";
}

QCString TranslatorSerbian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Spisak struktura/unija";
  return "Spisak klasa";
}

QCString TranslatorSerbian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentacija stuktura/unija";
  return "Dokumentacija klasa";
}

QCString TranslatorSerbian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Strukture i unije";
  return "Klase, strukture i unije";
}

QCString TranslatorSerbian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Strukture i unije";
  return "Klase";
}

QCString TranslatorSerbian::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Polja";
  return "Javni članovi";
}

QCString TranslatorSerbian::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentacija polja";
  return "Dokumentacija atributa";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorSerbian::trLegendDocs()
{
  return QCString("Ova stranica objašnjava kako tumačiti grafikone koje je napravio "
                  "quorvex.<p>\n"
                  "Na primer:\n"
                  "\\code\n"
                  "/*! Nevidljiva klasa, jer je graf odsečen */\n"
                  "class Invisible { };\n\n"
                  "/*! Odsečena klasa, veza nasleđivanja je skrivena */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Klasa bez komentara za quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Klasa koja se javno nasleđuje */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Šablon klase */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Klasa koja se nasleđuje kao zaštićena */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Klasa koja se nasleđuje kao privatna */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Klasa koju koristi klasa Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Klasa koja nasleđuje više drugih klasa */\n"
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
                  "Ako je \\c MAX_DOT_GRAPH_HEIGHT tag u konfiguracionoj datoteci postavljen na "
                  "\\c 200 graf izvođenja će izgledati ovako:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "Graf će biti odsečen ako ne stane unutar zadatih granica.\n"
         "<p>\n"
         "Pravougaonici imaju sledeća značenja:\n"
         "<ul>\n"
         "<li>Popunjen sivi pravougaonik predstavlja strukturu ili klasu za koju je graf "
         "napravljen.\n"
         "<li>Pravougaonik sa crnom ivicom označava dokumentovanu strukturu ili klasu.\n"
         "<li>Pravougaonik sa sivom ivicom označava strukturu ili klasu bez komentara za "
         "quorvex.\n"
         "<li>Pravougaonik sa crvenom ivicom označava dokumentovanu strukturu ili klasu za\n"
         "koju nisu prikazani svi relevantni grafovi.\n"
         "</ul>Strelice imaju sledeća značenja:\n"
         "<ul>\n"
         "<li>Tamnoplava strelica označava javno izvođenje.\n"
         "<li>Tamnozelena strelica označava zaštićeno izvođenje.\n"
         "<li>Tamnocrvena strelica označava privatno izvođenje.\n"
         "<li>Ljubičasta isprekidana strelica označava da je klasa sadržana u drugoj klasi ili "
         "da je druga klasa koristi. Strelica je označena atributom preko kojeg se klasi "
         "pristupa.\n"
         "<li>Žuta isprekidana strelica označava vezu između primerka šablona i šablona klase "
         "iz kojeg je napravljen. Strelica je označena stvarnim argumentima šablona.\n"
         "</ul>\n";
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorSerbian::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Nema dokumenata koji odgovaraju Vašem upitu.";
  if (numDocuments == 1) return "Nađen je <b>1</b> dokument koji odgovara vašem upitu.";
  if (numDocuments < 5)
    return "Nađena su <b>$num</b> dokumenta koji odgovaraju vašem upitu.Najbolji su prikazani "
           "prvi.";
  return "Nađeno je <b>$num</b> dokumenata koji odgovaraju vašem upitu.Najbolji su prikazani "
         "prvi.";
}
