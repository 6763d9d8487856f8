#include "translator_za.h"

#include "config.h"

QCString TranslatorAfrikaans::idLanguage()
{
  return "afrikaans";
}

QCString TranslatorAfrikaans::latexLanguageSupportCommand()
{
  return "";
}

QCString TranslatorAfrikaans::idLanguageCharset()
{
  return "iso-8859-1";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorAfrikaans::trRelatedFunctions()
{
  return "Verwante Funksies";
}

QCString TranslatorAfrikaans::trRelatedSubscript()
{
  return "(Let daarop dat hierdie nie lede funksies is nie.)";
}

QCString TranslatorAfrikaans::trDetailedDescription()
{
  return "Detail Beskrywing";
}

QCString TranslatorAfrikaans::trMemberTypedefDocumentation()
{
  return "Lede Typedef Dokumentasie";
}

QCString TranslatorAfrikaans::trMemberEnumerationDocumentation()
{
  return "Lede Enumerasie Dokumentasie";
}

QCString TranslatorAfrikaans::trMemberFunctionDocumentation()
{
  return "Lede Funksie Dokumentasie";
}

QCString TranslatorAfrikaans::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Veld Dokumentasie";
  return "Lede Data Dokumentasie";
}

QCString TranslatorAfrikaans::trMore()
{
  return "Meer detail...";
}

QCString TranslatorAfrikaans::trListOfAllMembers()
{
  return "Lys van alle lede";
}

QCString TranslatorAfrikaans::trMemberList()
{
  return "Lede Lys";
}

QCString TranslatorAfrikaans::trThisIsTheListOfAllMembers()
{
  return "Hierdie is 'n volledige lys van lede vir ";
}

QCString TranslatorAfrikaans::trIncludingInheritedMembers()
{
  return ", insluitend alle afgeleide lede.";
}

QCString TranslatorAfrikaans::trEnumName()
{
  return "enum naam";
}

QCString TranslatorAfrikaans::trEnumValue()
{
  return "enum waarde";
}

QCString TranslatorAfrikaans::trDefinedIn()
{
  return "gedefinie&euml;r in";
}

QCString TranslatorAfrikaans::trModules()
{
  return "Modules";
}

QCString TranslatorAfrikaans::trClassHierarchy()
{
  return "Klas Hierargie";
}

QCString TranslatorAfrikaans::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Strukture";
  return "Klas Lys";
}

QCString TranslatorAfrikaans::trFileList()
{
  return "Le&euml;r Lys";
}

QCString TranslatorAfrikaans::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Velde";
  return "Klas Lede";
}

QCString TranslatorAfrikaans::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globals";
  return "Le&euml;r Lede";
}

QCString TranslatorAfrikaans::trRelatedPages()
{
  return "Verwante Bladsye";
}

QCString TranslatorAfrikaans::trExamples()
{
  return "Voorbeelde";
}

QCString TranslatorAfrikaans::trSearch()
{
  return "Soek";
}

QCString TranslatorAfrikaans::trClassHierarchyDescription()
{
  return "Hierdie afgeleide lys word rofweg, maar nie volledig nie, alfabeties gesorteer: ";
}

QCString TranslatorAfrikaans::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return " Data strukture met kort beskrywings:";
  return "Klasse, structs, unions en intervlakke met kort beskrywings:";
}

QCString TranslatorAfrikaans::trExamplesDescription()
{
  return "Hier is 'n lys van alle voorbeelde:";
}

QCString TranslatorAfrikaans::trRelatedPagesDescription()
{
  return "Hier is 'n lys van alle verwante dokumentasie:";
}

QCString TranslatorAfrikaans::trModulesDescription()
{
  return "Hier is 'n lys van alle modules:";
}

QCString TranslatorAfrikaans::trDocumentation()
{
  return "Dokumentasie";
}

QCString TranslatorAfrikaans::trModuleIndex()
{
  return "Module Indeks";
}

QCString TranslatorAfrikaans::trHierarchicalIndex()
{
  return "Hi&euml;rargiese Indeks";
}

QCString TranslatorAfrikaans::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Strukture Indeks";
  return "Klas Indeks";
}

QCString TranslatorAfrikaans::trFileIndex()
{
  return "Le&euml;r Indeks";
}

QCString TranslatorAfrikaans::trModuleDocumentation()
{
  return "Module Dokumentasie";
}

QCString TranslatorAfrikaans::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Strukture Dokumentasie";
  return "Klas Dokumentasie";
}

QCString TranslatorAfrikaans::trFileDocumentation()
{
  return "Le&euml;r Dokumentasie";
}

QCString TranslatorAfrikaans::trExampleDocumentation()
{
  return "Voorbeeld Dokumentasie";
}

QCString TranslatorAfrikaans::trPageDocumentation()
{
  return "Bladsy Dokumentasie";
}

QCString TranslatorAfrikaans::trReferenceManual()
{
  return "Verwysings Handleiding";
}

QCString TranslatorAfrikaans::trDefines()
{
  return "Makros";
}

QCString TranslatorAfrikaans::trFuncProtos()
{
  return "Funksie Prototipes";
}

QCString TranslatorAfrikaans::trTypedefs()
{
  return "Typedefs";
}

QCString TranslatorAfrikaans::trEnumerations()
{
  return "Enumerations";
}

QCString TranslatorAfrikaans::trFunctions()
{
  return "Funksies";
}

QCString TranslatorAfrikaans::trVariables()
{
  return "Veranderlikes";
}

QCString TranslatorAfrikaans::trEnumerationValues()
{
  return "Enumereerders";
}

QCString TranslatorAfrikaans::trDefineDocumentation()
{
  return "Define Documentation";
}

QCString TranslatorAfrikaans::trFunctionPrototypeDocumentation()
{
  return "Funksie Prototipe Dokumentasie";
}

QCString TranslatorAfrikaans::trTypedefDocumentation()
{
  return "Typedef Dokumentasie";
}

QCString TranslatorAfrikaans::trEnumerationTypeDocumentation()
{
  return "Enumerasie Tipe Dokumentasie";
}

QCString TranslatorAfrikaans::trFunctionDocumentation()
{
  return "Funksie Dokumentasie";
}

QCString TranslatorAfrikaans::trVariableDocumentation()
{
  return "Veranderlike Dokumentasie";
}

QCString TranslatorAfrikaans::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Strukture";
  return "Klasse";
}

QCString TranslatorAfrikaans::trWrittenBy()
{
  return "geskryf deur";
}

QCString TranslatorAfrikaans::trForInternalUseOnly()
{
  return "Slegs vir interne gebruik.";
}

QCString TranslatorAfrikaans::trWarning()
{
  return "Waarskuwing";
}

QCString TranslatorAfrikaans::trVersion()
{
  return "Weergawe";
}

QCString TranslatorAfrikaans::trDate()
{
  return "Datum";
}

QCString TranslatorAfrikaans::trReturns()
{
  return "Returns";
}

QCString TranslatorAfrikaans::trSeeAlso()
{
  return "Sien ook";
}

QCString TranslatorAfrikaans::trParameters()
{
  return "Parameters";
}

QCString TranslatorAfrikaans::trExceptions()
{
  return "Exceptions";
}

QCString TranslatorAfrikaans::trGeneratedBy()
{
  return "Gegenereer deur";
}

QCString TranslatorAfrikaans::trNamespaceList()
{
  return "Namespace Lys";
}

QCString TranslatorAfrikaans::trFriends()
{
  return "Friends";
}

QCString TranslatorAfrikaans::trRelatedFunctionDocumentation()
{
  return "Friends En Verwante Funksie Dokumentasie";
}

QCString TranslatorAfrikaans::trPublicMembers()
{
  return "Publieke Lede Funksies";
}

QCString TranslatorAfrikaans::trPublicSlots()
{
  return "Publieke Slots";
}

QCString TranslatorAfrikaans::trSignals()
{
  return "Signals";
}

QCString TranslatorAfrikaans::trStaticPublicMembers()
{
  return "Statiese Publieke Lede Funksies";
}

QCString TranslatorAfrikaans::trProtectedMembers()
{
  return "Beskermde Lede Funksies";
}

QCString TranslatorAfrikaans::trProtectedSlots()
{
  return "Beskermde Slots";
}

QCString TranslatorAfrikaans::trStaticProtectedMembers()
{
  return "Statiese Beskermde Lede Funksies";
}

QCString TranslatorAfrikaans::trPrivateMembers()
{
  return "Private Lede Funksies";
}

QCString TranslatorAfrikaans::trPrivateSlots()
{
  return "Private Slots";
}

QCString TranslatorAfrikaans::trStaticPrivateMembers()
{
  return "Statiese Private Lede Funksies";
}

QCString TranslatorAfrikaans::trNamespaceMembers()
{
  return "Namespace Lede";
}

QCString TranslatorAfrikaans::trNamespaceIndex()
{
  return "Namespace Indeks";
}

QCString TranslatorAfrikaans::trNamespaceDocumentation()
{
  return "Namespace Dokumentasie";
}

QCString TranslatorAfrikaans::trNamespaces()
{
  return "Namespaces";
}

QCString TranslatorAfrikaans::trAlphabeticalList()
{
  return "Alfabetiese Lys";
}

QCString TranslatorAfrikaans::trReturnValues()
{
  return "Terugkeer waardes";
}

QCString TranslatorAfrikaans::trMainPage()
{
  return "Hoof Bladsy";
}

QCString TranslatorAfrikaans::trPageAbbreviation()
{
  return "p.";
}

QCString TranslatorAfrikaans::trDefinedAtLineInSourceFile()
{
  return "Gedefinie&euml;r by lyn @0 van le&euml;r @1.";
}

QCString TranslatorAfrikaans::trDefinedInSourceFile()
{
  return "Definisie in le&euml;r @0.";
}

QCString TranslatorAfrikaans::trDeprecated()
{
  return "Verouderd";
}

QCString TranslatorAfrikaans::trConstructorDocumentation()
{
  return "Konstruktor & Destruktor Dokumentasie";
}

QCString TranslatorAfrikaans::trGotoSourceCode()
{
  return "Skakel na die bron kode van hierdie le&euml;r.";
}

QCString TranslatorAfrikaans::trGotoDocumentation()
{
  return "Skakel na die dokumentasie van hierdie le&euml;r.";
}

QCString TranslatorAfrikaans::trPrecondition()
{
  return "Voorkondisie";
}

QCString TranslatorAfrikaans::trPostcondition()
{
  return "Nakondisie";
}

QCString TranslatorAfrikaans::trInvariant()
{
  return "Invariant";
}

QCString TranslatorAfrikaans::trInitialValue()
{
  return "Oorspronklike waarde:";
}

QCString TranslatorAfrikaans::trCode()
{
  return "kode";
}

QCString TranslatorAfrikaans::trGraphicalHierarchy()
{
  return "Grafiese Klasse Hi&euml;rargie";
}

QCString TranslatorAfrikaans::trGotoGraphicalHierarchy()
{
  return "Skakel na die grafiese klasse hi&euml;rargie";
}

QCString TranslatorAfrikaans::trGotoTextualHierarchy()
{
  return "Skakel na die teks klasse hi&euml;rargie";
}

QCString TranslatorAfrikaans::trPageIndex()
{
  return "Bladsy Indeks";
}

QCString TranslatorAfrikaans::trNote()
{
  return "Nota";
}

QCString TranslatorAfrikaans::trPublicTypes()
{
  return "Publieke Tipes";
}

QCString TranslatorAfrikaans::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Velde";
  return "Publieke Public Attributes";
}

QCString TranslatorAfrikaans::trStaticPublicAttribs()
{
  return "Statiese Publieke Attribute";
}

QCString TranslatorAfrikaans::trProtectedTypes()
{
  return "Beskermde Tipes";
}

QCString TranslatorAfrikaans::trProtectedAttribs()
{
  return "Beskermde Attribute";
}

QCString TranslatorAfrikaans::trStaticProtectedAttribs()
{
  return "Statiese Beskermde Attribute";
}

QCString TranslatorAfrikaans::trPrivateTypes()
{
  return "Private Tipes";
}

QCString TranslatorAfrikaans::trPrivateAttribs()
{
  return "Private Attribute";
}

QCString TranslatorAfrikaans::trStaticPrivateAttribs()
{
  return "Statiese Private Attribute";
}

QCString TranslatorAfrikaans::trTodo()
{
  return "Aksies";
}

QCString TranslatorAfrikaans::trTodoList()
{
  return "Aksie Lys";
}

QCString TranslatorAfrikaans::trReferencedBy()
{
  return "Verwysing deur";
}

QCString TranslatorAfrikaans::trRemarks()
{
  return "Opmerkings";
}

QCString TranslatorAfrikaans::trAttention()
{
  return "Aandag";
}

QCString TranslatorAfrikaans::trInclByDepGraph()
{
  return "Hierdie diagram verduidelik watter le&euml;rs direk of indirek hierdie le&euml;r "
         "insluit:";
}

QCString TranslatorAfrikaans::trSince()
{
  return "Sederd";
}

QCString TranslatorAfrikaans::trLegendTitle()
{
  return "Diagram beskrywing";
}

QCString TranslatorAfrikaans::trLegend()
{
  return "beskrywing";
}

QCString TranslatorAfrikaans::trTest()
{
  return "Toets";
}

QCString TranslatorAfrikaans::trTestList()
{
  return "Toets Lys";
}

QCString TranslatorAfrikaans::trDCOPMethods()
{
  return "DCOP Lede Funksies";
}

QCString TranslatorAfrikaans::trProperties()
{
  return "Eienskappe";
}

QCString TranslatorAfrikaans::trPropertyDocumentation()
{
  return "Eienskap Dokumentasie";
}

QCString TranslatorAfrikaans::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Strukture";
  return "Klasse";
}

QCString TranslatorAfrikaans::trPackageList()
{
  return "Pakket Lys";
}

QCString TranslatorAfrikaans::trPackageListDescription()
{
  return "Die pakkette met kort beskrywings (indien beskikbaar):";
}

QCString TranslatorAfrikaans::trPackages()
{
  return "Pakkette";
}

QCString TranslatorAfrikaans::trDefineValue()
{
  return "Waarde:";
}

QCString TranslatorAfrikaans::trBug()
{
  return "Bug";
}

QCString TranslatorAfrikaans::trBugList()
{
  return "Bug Lys";
}

QCString TranslatorAfrikaans::trRTFansicp()
{
  return "1252";
}

QCString TranslatorAfrikaans::trRTFCharSet()
{
  return "0";
}

QCString TranslatorAfrikaans::trRTFGeneralIndex()
{
  return "Indeks";
}

QCString TranslatorAfrikaans::trReferences()
{
  return "Verwysings";
}

QCString TranslatorAfrikaans::trRTFTableOfContents()
{
  return "Inhoudsopgawe";
}

QCString TranslatorAfrikaans::trDeprecatedList()
{
  return "Verouderde Lys";
}

QCString TranslatorAfrikaans::trEvents()
{
  return "Events";
}

QCString TranslatorAfrikaans::trEventDocumentation()
{
  return "Event Dokumentasie";
}

QCString TranslatorAfrikaans::trPackageTypes()
{
  return "Pakket Tipes";
}

QCString TranslatorAfrikaans::trPackageMembers()
{
  return "Pakket Funksies";
}

QCString TranslatorAfrikaans::trStaticPackageMembers()
{
  return "Statiese Pakket Funksies";
}

QCString TranslatorAfrikaans::trPackageAttribs()
{
  return "Pakket Eienskappe";
}

QCString TranslatorAfrikaans::trStaticPackageAttribs()
{
  return "Statiese Pakket Eienskappe";
}

QCString TranslatorAfrikaans::trAll()
{
  return "Alle Lede";
}

QCString TranslatorAfrikaans::trCallGraph()
{
  return "'n Roep diagram vir hierdie funksie:";
}

QCString TranslatorAfrikaans::trSearchForIndex()
{
  return "Soek vir";
}

QCString TranslatorAfrikaans::trSearchResultsTitle()
{
  return "Soektog Resultate";
}

QCString TranslatorAfrikaans::trSearchMatches()
{
  return "Teikens:";
}

QCString TranslatorAfrikaans::trDirIndex()
{
  return "Directory Hi&euml;rargie";
}

QCString TranslatorAfrikaans::trDirDocumentation()
{
  return "Directory Documentasie";
}

QCString TranslatorAfrikaans::trDirectories()
{
  return "Directories";
}

QCString TranslatorAfrikaans::trDirDescription()
{
  return "Hierdie directory hi&euml;rargie is min of meer alfabeties gesorteer:";
}

QCString TranslatorAfrikaans::trOverloadText()
{
  return "Hierdie is 'n oorlaaide lede funksie, vir gemaklikheid bygevoeg. Dit verskil slegs van "
         "die bogenoemde funksie in watter argument(e) dit aanvaar.";
}

QCString TranslatorAfrikaans::trCallerGraph()
{
  return "Hier is die roeper diagram vir hierdie funksie:";
}

QCString TranslatorAfrikaans::trEnumerationValueDocumentation()
{
  return "Enumerasie Waarde Dokumentasie";
}

QCString TranslatorAfrikaans::trMemberFunctionDocumentationFortran()
{
  return "Lede Funksie/Subroetine Dokumentasie";
}

QCString TranslatorAfrikaans::trCompoundListFortran()
{
  return "Data Tipes Lys";
}

QCString TranslatorAfrikaans::trCompoundMembersFortran()
{
  return "Data Velde";
}

QCString TranslatorAfrikaans::trCompoundListDescriptionFortran()
{
  return "Hier is die data tipes met kort beskrywings:";
}

QCString TranslatorAfrikaans::trCompoundIndexFortran()
{
  return "Data Tipe Indeks";
}

QCString TranslatorAfrikaans::trTypeDocumentation()
{
  return "Data Tipe Dokumentasie";
}

QCString TranslatorAfrikaans::trSubprograms()
{
  return "Funksies/Subroetines";
}

QCString TranslatorAfrikaans::trSubprogramDocumentation()
{
  return "Funksies/Subroetine Dokumentasie";
}

QCString TranslatorAfrikaans::trDataTypes()
{
  return "Data Tipes";
}

QCString TranslatorAfrikaans::trModulesList()
{
  return "Module Lys";
}

QCString TranslatorAfrikaans::trModulesMembers()
{
  return "Module Lede";
}

QCString TranslatorAfrikaans::trModulesIndex()
{
  return "Modules Indeks";
}

QCString TranslatorAfrikaans::trTypeConstraints()
{
  return "Tipe Beperkings";
}

// ---- word forms -------------------------------------------------------------------

QCString TranslatorAfrikaans::trClass(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Klas", "klas", "", "se");
}

QCString TranslatorAfrikaans::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Le&euml;r", "le&euml;r", "", "s");
}

QCString TranslatorAfrikaans::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Namespace", "namespace", "", "s");
}

QCString TranslatorAfrikaans::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Groep", "groep", "", "e");
}

QCString TranslatorAfrikaans::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Bladsy", "bladsy", "", "e");
}

// the plural is a word of its own
QCString TranslatorAfrikaans::trMember(bool first_capital, bool singular)
{
  if (singular) return first_capital ? "Lid" : "lid";
  return first_capital ? "Lede" : "lede";
}

QCString TranslatorAfrikaans::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "s");
}

QCString TranslatorAfrikaans::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Outeur", "outeur", "", "s");
}

QCString TranslatorAfrikaans::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Director", "director", "y", "ies");
}

QCString TranslatorAfrikaans::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Module", "module", "", "s");
}

QCString TranslatorAfrikaans::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tipe", "tipe", "", "s");
}

QCString TranslatorAfrikaans::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Subprogram", "subprogram", "", "me");
}

// ---- compound-kind phrases --------------------------------------------------------

QCString TranslatorAfrikaans::trCompoundReference(const char *clName, CompoundType compType,
                                                  bool isTemplate)
{
  static const char *const words[7] = {" klas",     " Struct",    " Union",    " Intervlak",
                                       " Protocol", " Kategorie", " Exception"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " Template";
  result += " Verwysing";
  return result;
}

QCString TranslatorAfrikaans::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                         bool isTemplate)
{
  static const char *const words[7] = {" Module",   " Tipe",      " Unie",    " Interflak",
                                       " Protokol", " Kategorie", " Eksepsie"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " Template";
  result += " Bron";
  return result;
}

QCString TranslatorAfrikaans::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"klas",     "struct",    "union",   "intervlak",
                                       "protokol", "kategorie", "eksepsie"};
  QCString result("Die dokumentasie vir hierdie ");
  result += compoundKindWord(compType, words);
  result += " is gegenereer vanaf die volgende le&euml;r";
  result += single ? ":" : "s:";
  return result;
}

QCString TranslatorAfrikaans::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"module",    "tipe",      "unie",    "Interflak",
                                       "protokcol", "kategorie", "eksepsie"};
  QCString result("The documentation for this ");
  result += compoundKindWord(compType, words);
  result += " is gegenereer vanaf die foldende leer";
  result += single ? ":" : "s:";
  return result;
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorAfrikaans::trWriteList(int numEntries)
{
  return markerList(numEntries, ", en ");
}

QCString TranslatorAfrikaans::trInheritsList(int numEntries)
{
  return "Afgelei van " + trWriteList(numEntries) + ".";
}

QCString TranslatorAfrikaans::trInheritedByList(int numEntries)
{
  return "Ge&euml;rf deur " + trWriteList(numEntries) + ".";
}

QCString TranslatorAfrikaans::trReimplementedFromList(int numEntries)
{
  return "Hergeimplimenteer van " + trWriteList(numEntries) + ".";
}

QCString TranslatorAfrikaans::trReimplementedInList(int numEntries)
{
  return "Hergeimplimenter in " + trWriteList(numEntries) + ".";
}

QCString TranslatorAfrikaans::trImplementedFromList(int numEntries)
{
  return "Implimenteer " + trWriteList(numEntries) + ".";
}

QCString TranslatorAfrikaans::trImplementedInList(int numEntries)
{
  return "Geimplimenteer in " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorAfrikaans::trFileReference(const char *fileName)
{
  return QCString(fileName) + " Le&euml;r Verwysing";
}

QCString TranslatorAfrikaans::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Namespace Verwysing";
}

QCString TranslatorAfrikaans::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Module Bron";
}

QCString TranslatorAfrikaans::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Directory Verwysing";
}

QCString TranslatorAfrikaans::trPackage(const char *name)
{
  return QCString("Pakket ") + name;
}

QCString TranslatorAfrikaans::trSourceFile(QCString &filename)
{
  return filename + " Bron kode Le&euml;r";
}

QCString TranslatorAfrikaans::trClassDiagram(const char *clName)
{
  return QCString("Afleidings diagram vir ") + clName + ":";
}

QCString TranslatorAfrikaans::trCollaborationDiagram(const char *clName)
{
  return QCString("Samewerkings diagram vir ") + clName + ":";
}

QCString TranslatorAfrikaans::trInclDepGraph(const char *fName)
{
  return QCString("Insluitings afhanklikheid diagram vir ") + fName + ":";
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorAfrikaans::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Gegenereer op ") + date;
  if (projName) result += QCString(" vir ") + projName;
  result += " deur";
  return result;
}

QCString TranslatorAfrikaans::trGeneratedAutomatically(const char *s)
{
  QCString result("Automaties gegenereer deur Quorvex");
  if (s) result += QCString(" vir ") + s;
  result += " van die bron kode af.";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

static QCString listOfAll(const char *head, bool extractAll)
{
  QCString result(head);
  if (!extractAll) result += "gedokumenteerde ";
  return result;
}

QCString TranslatorAfrikaans::trFileListDescription(bool extractAll)
{
  return listOfAll("Hier is 'n lys van alle  ", extractAll) + "le&euml;rs met kort beskrywings:";
}

QCString TranslatorAfrikaans::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("'n Lys van alle ", extractAll) + "namespaces met kort beskrywings:";
}

QCString TranslatorAfrikaans::trModulesListDescription(bool extractAll)
{
  return listOfAll("Hier is 'n lys van alle ", extractAll) + "modules met kort beskrywings:";
}

QCString TranslatorAfrikaans::trNamespaceMemberDescription(bool extractAll)
{
  return listOfAll("'n Lys van alle ", extractAll) + "namespace lede met skakels na " +
         (extractAll ? "die namespace dokumentasie vir elke lid:"
                     : "die namespaces waaraan hulle behoort:");
}

QCString TranslatorAfrikaans::trModulesMemberDescription(bool extractAll)
{
  return listOfAll("Hier is 'n lys van alle ", extractAll) + "module lede met skakels na " +
         (extractAll ? "die module dokumentasie vir elke lid:"
                     : "die modules waaraan hulle behoort:");
}

QCString TranslatorAfrikaans::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return listOfAll("Hier is 'n lys van alle ", extractAll) + "data tipe lede" + " met skakels na " +
         (extractAll ? "die data tipes waaraan hulle behoort:"
                     : "die data strukture dokumentasie vir elke lid");
}

QCString TranslatorAfrikaans::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll("'n Lys van alle ", extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "funksies, veranderlikes, defines, enums, en typedefs"
                : "le&euml;r lede";
  result += " met skakels na ";
  result += extractAll ? "die le&euml;rs waaraan hulle behoort:" : "die dokumentasie:";
  return result;
}

QCString TranslatorAfrikaans::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll("'n Lys van alle ", extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "struct en union velde" : "klas lede";
  result += " met skakels na ";
  if (!extractAll)
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                  ? "die struct/union dokumentasie vir elke veld:"
                  : "die klas dokumentasie vir elke lid:";
  else
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                  ? "die structures/unions waaraan hulle behoort:"
                  : "die klasse waaraan hulle behoort:";
  return result;
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorAfrikaans::trLegendDocs()
{
  return QCString("Hierdie bladsy beskryf die diagram konvensies wat quorvex gebruik.<p>\n"
                  "Beskou die volgende voorbeeld:\n"
                  "\\code\n"
                  "/*! Onsigbare klas weens afkorting */\n"
                  "class Invisible { };\n\n"
                  "/*! Afgekorte klas, die afleidings verwantskap is versteek */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Klas nie gedokumenteer met quorvex kommentaar nie */\n"
                  "class Undocumented { };\n\n"
                  "/*! Klas wat deur publieke afleiding afgelei word */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! 'n Sjabloon klas */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Klas wat deur beskermde afleiding afgelei word */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Klas wat deur private afleiding afgelei word */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Klas wat deur die afgeleide klas gebruik word */\n"
                  "class Used { };\n\n"
                  "/*! Super klas wat 'n aantal ander klasse aflei */\n"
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
                  "As die \\c MAX_DOT_GRAPH_HEIGHT merker in die konfigurasie le&euml;r "
                  "aan 240 gelyk gestel is, lei dit tot die volgende diagram:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Die blokke in die diagram hierbo beteken die volgende:\n"
         "<ul>\n"
         "<li>%'n Soliede swart blok verteenwoordig die struct of klas waarvoor die "
         "diagram gegenereer is.\n"
         "<li>%'n Blok met 'n swart rand dui 'n gedokumenteerde struct of klas aan.\n"
         "<li>%'n Blok met 'n grys rand dui 'n ongedokumenteerde struct of klas aan.\n"
         "<li>%'n Blok met 'n rooi rand dui 'n gedokumenteerde struct of klas aan waarvoor "
         "nie alle verwante klasse gewys word nie. %'n Diagram word so afgekort as dit nie "
         "in die gegewe raam pas nie.\n"
         "</ul>\n"
         "Die pyltjies beteken die volgende:\n"
         "<ul>\n"
         "<li>%'n Donker blou pyltjie dui 'n publieke afleiding tussen twee klasse aan.\n"
         "<li>%'n Donker groen pyltjie word gebruik vir beskermde afleiding.\n"
         "<li>%'n Donker rooi pyltjie dui private afleiding aan.\n"
         "<li>%'n Pers pyltjie word gebruik as 'n klas gebruik of bevat word deur 'n ander "
         "klas. Die pyltjie word gemerk met die veranderlike(s) waardeur die klas of "
         "struct bereik word.\n"
         "<li>%'n Geel stippel pyltjie dui die verwantskap tussen 'n sjabloon instansie en "
         "die sjabloon klas waaruit dit gemaak is aan. Die pyltjie word gemerk met die "
         "sjabloon parameters van die instansie.\n"
         "</ul>\n";
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorAfrikaans::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Geen dokumente na gelang van jou navraag nie.";
  if (numDocuments == 1)
    return "Die soektog het <b>1</b> dokument gevind na gelang van jou navraag.";
  return "Die soektog het <b>$num</b> dokumente gevind na gelang van jou navraag. "
         "Beste resultate eerste.";
}
