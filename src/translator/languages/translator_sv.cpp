// Compiled from a copy in ISO-8859-1 (see QUORVEX_LEGACY_LANGUAGES in CMakeLists.txt).
#include "translator_sv.h"

#include <cctype>

#include "config.h"

QCString TranslatorSwedish::idLanguage()
{
  return "swedish";
}

QCString TranslatorSwedish::latexLanguageSupportCommand()
{
  return "\\usepackage[swedish]{babel}\n";
}

QCString TranslatorSwedish::idLanguageCharset()
{
  return "iso-8859-1";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorSwedish::trRelatedFunctions()
{
  return "Besläktade funktioner";
}

QCString TranslatorSwedish::trRelatedSubscript()
{
  return "(Observera att dessa inte är medlemsfunktioner.)";
}

QCString TranslatorSwedish::trDetailedDescription()
{
  return "Detaljerad beskrivning";
}

QCString TranslatorSwedish::trMemberTypedefDocumentation()
{
  return "Dokumentation av typdefinierade medlemmar";
}

QCString TranslatorSwedish::trMemberEnumerationDocumentation()
{
  return "Dokumentation av uppräknade medlemmar";
}

QCString TranslatorSwedish::trMemberFunctionDocumentation()
{
  return "Dokumentation av medlemsfunktioner";
}

QCString TranslatorSwedish::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentation av fält";
  return "Dokumentation av datamedlemmar";
}

QCString TranslatorSwedish::trMore()
{
  return "Mer...";
}

QCString TranslatorSwedish::trListOfAllMembers()
{
  return "Lista över alla medlemmar";
}

QCString TranslatorSwedish::trMemberList()
{
  return "Medlemslista";
}

QCString TranslatorSwedish::trThisIsTheListOfAllMembers()
{
  return "Det här är en fullständig lista över medlemmar för ";
}

QCString TranslatorSwedish::trIncludingInheritedMembers()
{
  return ", inklusive alla ärvda medlemmar.";
}

QCString TranslatorSwedish::trEnumName()
{
  return "enum-namn";
}

QCString TranslatorSwedish::trEnumValue()
{
  return "enum-värde";
}

QCString TranslatorSwedish::trDefinedIn()
{
  return "definierad i";
}

QCString TranslatorSwedish::trModules()
{
  return "Moduler";
}

QCString TranslatorSwedish::trClassHierarchy()
{
  return "Klasshierarki";
}

QCString TranslatorSwedish::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturer";
  return "Klasslista";
}

QCString TranslatorSwedish::trFileList()
{
  return "Fillista";
}

QCString TranslatorSwedish::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datafält";
  return "Klassmedlemmar";
}

QCString TranslatorSwedish::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globala symboler";
  return "Filmedlemmar";
}

QCString TranslatorSwedish::trRelatedPages()
{
  return "Relaterade sidor";
}

QCString TranslatorSwedish::trExamples()
{
  return "Exempel";
}

QCString TranslatorSwedish::trSearch()
{
  return "Sök";
}

QCString TranslatorSwedish::trClassHierarchyDescription()
{
  return "Denna arvslista är grovt sorterad, men inte helt, i alfabetisk ordning:";
}

QCString TranslatorSwedish::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Här följer datastrukturerna med korta beskrivningar:";
  return "Här följer klasserna, strukterna, unionerna och gränssnitten med korta beskrivningar:";
}

QCString TranslatorSwedish::trExamplesDescription()
{
  return "Här följer en lista över alla exempel:";
}

QCString TranslatorSwedish::trRelatedPagesDescription()
{
  return "Här följer en lista över alla relaterade dokumentationssidor:";
}

QCString TranslatorSwedish::trModulesDescription()
{
  return "Här följer en lista över alla moduler:";
}

QCString TranslatorSwedish::trDocumentation()
{
  return "Dokumentation";
}

QCString TranslatorSwedish::trModuleIndex()
{
  return "Modulindex";
}

QCString TranslatorSwedish::trHierarchicalIndex()
{
  return "Hierarkiskt index";
}

QCString TranslatorSwedish::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturindex";
  return "Klassindex";
}

QCString TranslatorSwedish::trFileIndex()
{
  return "Filindex";
}

QCString TranslatorSwedish::trModuleDocumentation()
{
  return "Moduldokumentation";
}

QCString TranslatorSwedish::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentation av datastrukturer";
  return "Klassdokumentation";
}

QCString TranslatorSwedish::trFileDocumentation()
{
  return "Fildokumentation";
}

QCString TranslatorSwedish::trExampleDocumentation()
{
  return "Exempeldokumentation";
}

QCString TranslatorSwedish::trPageDocumentation()
{
  return "Siddokumentation";
}

QCString TranslatorSwedish::trReferenceManual()
{
  return "Referensmanual";
}

QCString TranslatorSwedish::trDefines()
{
  return "Makron";
}

QCString TranslatorSwedish::trFuncProtos()
{
  return "Funktionsprototyper";
}

QCString TranslatorSwedish::trTypedefs()
{
  return "Typdefinitioner";
}

QCString TranslatorSwedish::trEnumerations()
{
  return "Uppräkningar";
}

QCString TranslatorSwedish::trFunctions()
{
  return "Funktioner";
}

QCString TranslatorSwedish::trVariables()
{
  return "Variabler";
}

QCString TranslatorSwedish::trEnumerationValues()
{
  return "Uppräkningsvärden";
}

QCString TranslatorSwedish::trDefineDocumentation()
{
  return "Dokumentation av makrodefinitioner";
}

QCString TranslatorSwedish::trFunctionPrototypeDocumentation()
{
  return "Dokumentation av funktionsprototyper";
}

QCString TranslatorSwedish::trTypedefDocumentation()
{
  return "Dokumentation av typdefinitioner";
}

QCString TranslatorSwedish::trEnumerationTypeDocumentation()
{
  return "Dokumentation av uppräkningstyper";
}

QCString TranslatorSwedish::trFunctionDocumentation()
{
  return "Dokumentation av funktioner";
}

QCString TranslatorSwedish::trVariableDocumentation()
{
  return "Dokumentation av variabler";
}

QCString TranslatorSwedish::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturer";
  return "Klasser";
}

QCString TranslatorSwedish::trWrittenBy()
{
  return "skriven av";
}

QCString TranslatorSwedish::trForInternalUseOnly()
{
  return "Endast för internt bruk.";
}

QCString TranslatorSwedish::trWarning()
{
  return "Varning";
}

QCString TranslatorSwedish::trVersion()
{
  return "Version";
}

QCString TranslatorSwedish::trDate()
{
  return "Datum";
}

QCString TranslatorSwedish::trReturns()
{
  return "Returnerar";
}

QCString TranslatorSwedish::trSeeAlso()
{
  return "Se även";
}

QCString TranslatorSwedish::trParameters()
{
  return "Parametrar";
}

QCString TranslatorSwedish::trExceptions()
{
  return "Undantag";
}

QCString TranslatorSwedish::trGeneratedBy()
{
  return "Skapad av";
}

QCString TranslatorSwedish::trNamespaceList()
{
  return "Namnrymdslista";
}

QCString TranslatorSwedish::trFriends()
{
  return "Vänner";
}

QCString TranslatorSwedish::trRelatedFunctionDocumentation()
{
  return "Dokumentation av vänner och besläktade funktioner";
}

QCString TranslatorSwedish::trPublicMembers()
{
  return "Publika medlemsfunktioner";
}

QCString TranslatorSwedish::trPublicSlots()
{
  return "Publika slots";
}

QCString TranslatorSwedish::trSignals()
{
  return "Signaler";
}

QCString TranslatorSwedish::trStaticPublicMembers()
{
  return "Statiska publika medlemsfunktioner";
}

QCString TranslatorSwedish::trProtectedMembers()
{
  return "Skyddade medlemsfunktioner";
}

QCString TranslatorSwedish::trProtectedSlots()
{
  return "Skyddade slots";
}

QCString TranslatorSwedish::trStaticProtectedMembers()
{
  return "Statiska skyddade medlemsfunktioner";
}

QCString TranslatorSwedish::trPrivateMembers()
{
  return "Privata medlemsfunktioner";
}

QCString TranslatorSwedish::trPrivateSlots()
{
  return "Privata slots";
}

QCString TranslatorSwedish::trStaticPrivateMembers()
{
  return "Statiska privata medlemsfunktioner";
}

QCString TranslatorSwedish::trNamespaceMembers()
{
  return "Namnrymdsmedlemmar";
}

QCString TranslatorSwedish::trNamespaceIndex()
{
  return "Namnrymdsindex";
}

QCString TranslatorSwedish::trNamespaceDocumentation()
{
  return "Namnrymdsdokumentation";
}

QCString TranslatorSwedish::trNamespaces()
{
  return "Namnrymder";
}

QCString TranslatorSwedish::trAlphabeticalList()
{
  return "Alfabetisk lista";
}

QCString TranslatorSwedish::trReturnValues()
{
  return "Returvärden";
}

QCString TranslatorSwedish::trMainPage()
{
  return "Huvudsida";
}

QCString TranslatorSwedish::trPageAbbreviation()
{
  return "s.";
}

QCString TranslatorSwedish::trDefinedAtLineInSourceFile()
{
  return "Definition på rad @0 i filen @1.";
}

QCString TranslatorSwedish::trDefinedInSourceFile()
{
  return "Definition i filen @0.";
}

QCString TranslatorSwedish::trDeprecated()
{
  return "Föråldrad";
}

QCString TranslatorSwedish::trConstructorDocumentation()
{
  return "Dokumentation av konstruktorer och destruktorer";
}

QCString TranslatorSwedish::trGotoSourceCode()
{
  return "Gå till källkoden för denna fil.";
}

QCString TranslatorSwedish::trGotoDocumentation()
{
  return "Gå till dokumentationen för denna fil.";
}

QCString TranslatorSwedish::trPrecondition()
{
  return "Förhandsvillkor";
}

QCString TranslatorSwedish::trPostcondition()
{
  return "Eftervillkor";
}

QCString TranslatorSwedish::trInvariant()
{
  return "Invariant";
}

QCString TranslatorSwedish::trInitialValue()
{
  return "Begynnelsevärde:";
}

QCString TranslatorSwedish::trCode()
{
  return "kod";
}

QCString TranslatorSwedish::trGraphicalHierarchy()
{
  return "Grafisk klasshierarki";
}

QCString TranslatorSwedish::trGotoGraphicalHierarchy()
{
  return "Gå till den grafiska klasshierarkin";
}

QCString TranslatorSwedish::trGotoTextualHierarchy()
{
  return "Gå till den textbaserade klasshierarkin";
}

QCString TranslatorSwedish::trPageIndex()
{
  return "Sidindex";
}

QCString TranslatorSwedish::trNote()
{
  return "Notera";
}

QCString TranslatorSwedish::trPublicTypes()
{
  return "Publika typer";
}

QCString TranslatorSwedish::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datafält";
  return "Publika attribut";
}

QCString TranslatorSwedish::trStaticPublicAttribs()
{
  return "Statiska publika attribut";
}

QCString TranslatorSwedish::trProtectedTypes()
{
  return "Skyddade typer";
}

QCString TranslatorSwedish::trProtectedAttribs()
{
  return "Skyddade attribut";
}

QCString TranslatorSwedish::trStaticProtectedAttribs()
{
  return "Statiska skyddade attribut";
}

QCString TranslatorSwedish::trPrivateTypes()
{
  return "Privata typer";
}

QCString TranslatorSwedish::trPrivateAttribs()
{
  return "Privata attribut";
}

QCString TranslatorSwedish::trStaticPrivateAttribs()
{
  return "Statiska privata attribut";
}

QCString TranslatorSwedish::trTodo()
{
  return "Att göra";
}

QCString TranslatorSwedish::trTodoList()
{
  return "Att göra-lista";
}

QCString TranslatorSwedish::trReferencedBy()
{
  return "Refereras av";
}

QCString TranslatorSwedish::trRemarks()
{
  return "Anmärkningar";
}

QCString TranslatorSwedish::trAttention()
{
  return "Observera";
}

QCString TranslatorSwedish::trInclByDepGraph()
{
  return "Den här grafen visar vilka filer som direkt eller indirekt inkluderar denna fil:";
}

QCString TranslatorSwedish::trSince()
{
  return "Sedan";
}

QCString TranslatorSwedish::trLegendTitle()
{
  return "Grafförklaring";
}

QCString TranslatorSwedish::trLegend()
{
  return "förklaring";
}

QCString TranslatorSwedish::trTest()
{
  return "Test";
}

QCString TranslatorSwedish::trTestList()
{
  return "Testlista";
}

QCString TranslatorSwedish::trDCOPMethods()
{
  return "DCOP-medlemsfunktioner";
}

QCString TranslatorSwedish::trProperties()
{
  return "Egenskaper";
}

QCString TranslatorSwedish::trPropertyDocumentation()
{
  return "Egenskapsdokumentation";
}

QCString TranslatorSwedish::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datastrukturer";
  return "Klasser";
}

QCString TranslatorSwedish::trPackageList()
{
  return "Paketlista";
}

QCString TranslatorSwedish::trPackageListDescription()
{
  return "Här följer paketen med korta beskrivningar (om sådana finns):";
}

QCString TranslatorSwedish::trPackages()
{
  return "Paket";
}

QCString TranslatorSwedish::trDefineValue()
{
  return "Värde:";
}

QCString TranslatorSwedish::trBug()
{
  return "Bugg";
}

QCString TranslatorSwedish::trBugList()
{
  return "Bugglista";
}

QCString TranslatorSwedish::trRTFansicp()
{
  return "1252";
}

QCString TranslatorSwedish::trRTFCharSet()
{
  return "0";
}

QCString TranslatorSwedish::trRTFGeneralIndex()
{
  return "Index";
}

QCString TranslatorSwedish::trReferences()
{
  return "Referenser";
}

QCString TranslatorSwedish::trRTFTableOfContents()
{
  return "Innehållsförteckning";
}

QCString TranslatorSwedish::trDeprecatedList()
{
  return "Lista över föråldrade element";
}

QCString TranslatorSwedish::trEvents()
{
  return "Händelser";
}

QCString TranslatorSwedish::trEventDocumentation()
{
  return "Händelsedokumentation";
}

QCString TranslatorSwedish::trPackageTypes()
{
  return "Pakettyper";
}

QCString TranslatorSwedish::trPackageMembers()
{
  return "Paketfunktioner";
}

QCString TranslatorSwedish::trStaticPackageMembers()
{
  return "Statiska paketfunktioner";
}

QCString TranslatorSwedish::trPackageAttribs()
{
  return "Paketattribut";
}

QCString TranslatorSwedish::trStaticPackageAttribs()
{
  return "Statiska paketattribut";
}

QCString TranslatorSwedish::trAll()
{
  return "Alla";
}

QCString TranslatorSwedish::trCallGraph()
{
  return "Här är anropsdiagrammet för den här funktionen:";
}

QCString TranslatorSwedish::trSearchForIndex()
{
  return "Sök efter";
}

QCString TranslatorSwedish::trSearchResultsTitle()
{
  return "Sökresultat";
}

QCString TranslatorSwedish::trSearchMatches()
{
  return "Träffar:";
}

QCString TranslatorSwedish::trDirIndex()
{
  return "Katalogstruktur";
}

QCString TranslatorSwedish::trDirDocumentation()
{
  return "Katalogdokumentation";
}

QCString TranslatorSwedish::trDirectories()
{
  return "Kataloger";
}

QCString TranslatorSwedish::trDirDescription()
{
  return "Den här katalogstrukturen är grovt sorterad, men inte helt, i alfabetisk ordning:";
}

QCString TranslatorSwedish::trOverloadText()
{
  return "Det här är en överlagrad medlemsfunktion, tillhandahållen för bekvämlighets skull. Den "
         "skiljer sig från ovanstående funktion endast i vilka argument den tar emot.";
}

QCString TranslatorSwedish::trCallerGraph()
{
  return "Här är anroparnas diagram för den här funktionen:";
}

QCString TranslatorSwedish::trEnumerationValueDocumentation()
{
  return "Dokumentation av uppräkningsvärden";
}

QCString TranslatorSwedish::trMemberFunctionDocumentationFortran()
{
  return "Dokumentation av medlemsfunktioner/subrutiner";
}

QCString TranslatorSwedish::trCompoundListFortran()
{
  return "Datatypslista";
}

QCString TranslatorSwedish::trCompoundMembersFortran()
{
  return "Datafält";
}

QCString TranslatorSwedish::trCompoundListDescriptionFortran()
{
  return "Här följer datatyperna med korta beskrivningar:";
}

QCString TranslatorSwedish::trCompoundIndexFortran()
{
  return "Datatypsindex";
}

QCString TranslatorSwedish::trTypeDocumentation()
{
  return "Dokumentation av datatyper";
}

QCString TranslatorSwedish::trSubprograms()
{
  return "Funktioner/subrutiner";
}

QCString TranslatorSwedish::trSubprogramDocumentation()
{
  return "Dokumentation av funktioner/subrutiner";
}

QCString TranslatorSwedish::trDataTypes()
{
  return "Datatyper";
}

QCString TranslatorSwedish::trModulesList()
{
  return "Modullista";
}

QCString TranslatorSwedish::trModulesMembers()
{
  return "Modulmedlemmar";
}

QCString TranslatorSwedish::trModulesIndex()
{
  return "Modulindex";
}

QCString TranslatorSwedish::trTypeConstraints()
{
  return "Typbegränsningar";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorSwedish::createNoun(bool first_capital, bool singular, const char *base,
                                       const char *plurSuffix)
{
  QCString result(base);
  if (first_capital) result.at(0) = (char)toupper((unsigned char)result.at(0));
  if (!singular) result += plurSuffix;
  return result;
}

QCString TranslatorSwedish::trClass(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Klass", "klass", "", "er");
}

QCString TranslatorSwedish::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Fil", "fil", "", "er");
}

QCString TranslatorSwedish::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Namnrymd", "namnrynd", "", "er");
}

QCString TranslatorSwedish::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grupp", "grupp", "", "er");
}

QCString TranslatorSwedish::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Sid", "sid", "a", "or");
}

QCString TranslatorSwedish::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Medlem", "medlem", "", "mar");
}

QCString TranslatorSwedish::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "er");
}

QCString TranslatorSwedish::trAuthor(bool first_capital, bool)
{
  return first_capital ? "Författare" : "författare";
}

QCString TranslatorSwedish::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Katalog", "katalog", "", "er");
}

QCString TranslatorSwedish::trModule(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "modul", "er");
}

QCString TranslatorSwedish::trType(bool first_capital, bool singular)
{
  return createNoun(first_capital, singular, "typ", "er");
}

QCString TranslatorSwedish::trSubprogram(bool first_capital, bool)
{
  return first_capital ? "Subprogram" : "subprogram";
}

// ---- completeness phrases ---------------------------------------------------------

static QCString listOfAll(const char *opening, bool extractAll, const char *documented)
{
  QCString result(opening);
  if (!extractAll) result += documented;
  return result;
}

QCString TranslatorSwedish::trFileListDescription(bool extractAll)
{
  return listOfAll("Här följer en lista över alla ", extractAll, "dokumenterade ") +
         "filer, med en kort beskrivning:";
}

QCString TranslatorSwedish::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Här är en lista över alla ", extractAll, "dokumenterade ") +
         "namnrymder med en kort beskrivning:";
}

QCString TranslatorSwedish::trModulesListDescription(bool extractAll)
{
  return listOfAll("Här är en lista på alla ", extractAll, "dokumenterade ") +
         "moduler med en kort beskrivning:";
}

QCString TranslatorSwedish::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll("Här är en lista över alla ", extractAll, "dokumenterade ");
  result +=
      Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "struktur- och unions-fält" : "klassmedlemmar";
  result += " med länkar till ";
  if (extractAll)
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? " strukturerna/unionerna de tillhör:"
                                                      : "klasserna de tillhör:";
  else
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                  ? "struktur/unions-dokumentationen för varje fält:"
                  : "klassdokumentationen för varje medlem:";
  return result;
}

QCString TranslatorSwedish::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll("Här följer en lista över alla ", extractAll, "dokumenterade ");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "funktioner, variabler, definitioner, enumerationer och typdefinitioner"
                : "filmedlemmar";
  result += " med länkar till ";
  result += extractAll ? "filerna som de tillhör:" : "dokumentationen:";
  return result;
}

QCString TranslatorSwedish::trNamespaceMemberDescription(bool extractAll)
{
  return listOfAll("Här är en lista över alla ", extractAll, "dokumenterade ") +
         "namnrymdsmedlemmar med länkar till " +
         (extractAll ? " namnrymd-dokumentationen för varje medlem:" : "de namnrymder de tillhör:");
}

QCString TranslatorSwedish::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll("Här är en lista av alla ", extractAll, "dokumenterade ");
  result += "datatyps medlemmar";
  result += " med länkar till ";
  result += extractAll ? "klasserna de hör till:" : "datastrukturs documentation för varje medlem";
  return result;
}

QCString TranslatorSwedish::trModulesMemberDescription(bool extractAll)
{
  return listOfAll("Här är en lista på alla ", extractAll, "documented ") +
         "modul medlemmar med länkar till " +
         (extractAll ? "modul dokumentationen för varje medlem:" : "modulerna de hör till:");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorSwedish::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  static const char *const words[7] = {" klass",    " strukt",   " union",   " gränssnitt",
                                       " protocol", " category", " undantag"};
  QCString result(clName);
  result += " ";
  result += compoundKindWord(compType, words);
  if (isTemplate) result += "template";
  result += "referens";
  return result;
}

QCString TranslatorSwedish::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  static const char *const words[7] = {" Modul",     " Typ",      " Union",   " Gränssnitt",
                                       " Protokoll", " Kategori", " Undantag"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " Mall";
  result += " Referens";
  return result;
}

QCString TranslatorSwedish::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"denna klass ",      "denna strukt ", "denna union ",
                                       "detta gränssnitt ", "protocol ",     "category ",
                                       "detta undantag "};
  QCString result("Dokumentationen för ");
  result += compoundKindWord(compType, words);
  result += "var genererad från följande fil";
  result += single ? ":" : "er:";
  return result;
}

QCString TranslatorSwedish::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"modul",     "typ",      "union",   "gränssnitt",
                                       "protokoll", "kategori", "undantag"};
  QCString result("Dokumentationen för denna ");
  result += compoundKindWord(compType, words);
  result += " genererades från följade fil";
  result += single ? ":" : "er:";
  return result;
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorSwedish::trWriteList(int numEntries)
{
  return markerList(numEntries, ", och ");
}

QCString TranslatorSwedish::trInheritsList(int numEntries)
{
  return "Ärver " + trWriteList(numEntries) + ".";
}

QCString TranslatorSwedish::trInheritedByList(int numEntries)
{
  return "Ärvd av " + trWriteList(numEntries) + ".";
}

QCString TranslatorSwedish::trReimplementedFromList(int numEntries)
{
  return "Återskapad från " + trWriteList(numEntries) + ".";
}

QCString TranslatorSwedish::trReimplementedInList(int numEntries)
{
  return "Återskapad i " + trWriteList(numEntries) + ".";
}

QCString TranslatorSwedish::trImplementedFromList(int numEntries)
{
  return "Implementerar " + trWriteList(numEntries) + ".";
}

QCString TranslatorSwedish::trImplementedInList(int numEntries)
{
  return "Implementerad i " + trWriteList(numEntries) + ".";
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorSwedish::trGeneratedAutomatically(const char *s)
{
  QCString result("Automatiskt skapad av Quorvex");
  if (s) result += QCString(" för ") + s;
  result += " från källkoden.";
  return result;
}

QCString TranslatorSwedish::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Skapad ") + date;
  if (projName) result += QCString(" för ") + projName;
  result += " av";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorSwedish::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Tyvärr finns det inga dokument som matchar din sökning.";
  if (numDocuments == 1) return "Hittade <b>1</b> dokument som matchar din sökning.";
  return "Hittade <b>$num</b> dokument som matchar din sökning. "
         "De bästa träffarna visas först.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorSwedish::trLegendDocs()
{
  return QCString("Den här sidan förklarar hur man tolkar de grafer som skapas av "
                  "quorvex.<p>\n"
                  "Betrakta följande exempel:\n"
                  "\\code\n"
                  "/*! Osynlig klass på grund av avkortning */\n"
                  "class Invisible { };\n\n"
                  "/*! Avkortad klass, arvsrelationen är dold */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Klass som inte är dokumenterad med quorvex-kommentarer */\n"
                  "class Undocumented { };\n\n"
                  "/*! Klass som ärvs med publikt arv */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! En mallklass */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Klass som ärvs med skyddat arv */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Klass som ärvs med privat arv */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Klass som används av den ärvda klassen */\n"
                  "class Used { };\n\n"
                  "/*! Superklass som ärver ett antal andra klasser */\n"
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
                  "Om \\c MAX_DOT_GRAPH_HEIGHT i konfigurationsfilen är satt till 240 "
                  "ger detta följande graf:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Rektanglarna i grafen ovan har följande betydelse:\n"
         "<ul>\n"
         "<li>%En fylld svart rektangel representerar den strukt eller klass som grafen "
         "skapats för.\n"
         "<li>%En rektangel med svart kant betecknar en dokumenterad strukt eller klass.\n"
         "<li>%En rektangel med grå kant betecknar en odokumenterad strukt eller klass.\n"
         "<li>%En rektangel med röd kant betecknar en dokumenterad strukt eller klass där "
         "inte alla arvs- och innehållsrelationer visas. %En graf avkortas om den inte "
         "ryms inom de angivna gränserna.\n"
         "</ul>\n"
         "Pilarna har följande betydelse:\n"
         "<ul>\n"
         "<li>%En mörkblå pil används för att visa en publik arvsrelation mellan två "
         "klasser.\n"
         "<li>%En mörkgrön pil används för skyddat arv.\n"
         "<li>%En mörkröd pil används för privat arv.\n"
         "<li>%En lila streckad pil används om en klass ingår i eller används av en annan "
         "klass. Pilen är märkt med den eller de variabler genom vilka den utpekade "
         "klassen eller strukten kan nås.\n"
         "<li>%En gul streckad pil betecknar en relation mellan en mallinstans och den "
         "mallklass den instansierats från. Pilen är märkt med instansens "
         "mallparametrar.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorSwedish::trClassDiagram(const char *clName)
{
  return QCString("Klassdiagram för ") + clName;
}

QCString TranslatorSwedish::trFileReference(const char *fileName)
{
  return QCString(fileName) + " filreferens";
}

QCString TranslatorSwedish::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " namnrymdreferens";
}

QCString TranslatorSwedish::trCollaborationDiagram(const char *clName)
{
  return QCString("Samarbetsdiagram för ") + clName + ":";
}

QCString TranslatorSwedish::trInclDepGraph(const char *fName)
{
  return QCString("Include-beroendediagram för ") + fName + ":";
}

QCString TranslatorSwedish::trPackage(const char *name)
{
  return QCString("Paket ") + name;
}

QCString TranslatorSwedish::trSourceFile(QCString &filename)
{
  return "Källkodsfilen " + filename;
}

QCString TranslatorSwedish::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Katalogreferens";
}

QCString TranslatorSwedish::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Modul Referens";
}
