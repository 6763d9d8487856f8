#include "translator_de.h"

#include "config.h"

QCString TranslatorGerman::idLanguage()
{
  return "german";
}

QCString TranslatorGerman::latexLanguageSupportCommand()
{
  return "\\usepackage[ngerman]{babel}\n";
}

QCString TranslatorGerman::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorGerman::trRelatedFunctions()
{
  return "Verwandte Funktionen";
}

QCString TranslatorGerman::trRelatedSubscript()
{
  return "(Es handelt sich hierbei nicht um Elementfunktionen.)";
}

QCString TranslatorGerman::trDetailedDescription()
{
  return "Ausführliche Beschreibung";
}

QCString TranslatorGerman::trMemberTypedefDocumentation()
{
  return "Dokumentation der Element-Typdefinitionen";
}

QCString TranslatorGerman::trMemberEnumerationDocumentation()
{
  return "Dokumentation der Element-Aufzählungen";
}

QCString TranslatorGerman::trMemberFunctionDocumentation()
{
  return "Dokumentation der Elementfunktionen";
}

QCString TranslatorGerman::trMemberDataDocumentation()
{
  return "Dokumentation der Datenelemente";
}

QCString TranslatorGerman::trMore()
{
  return "Mehr ...";
}

QCString TranslatorGerman::trListOfAllMembers()
{
  return "Aufstellung aller Elemente";
}

QCString TranslatorGerman::trMemberList()
{
  return "Elementverzeichnis";
}

QCString TranslatorGerman::trThisIsTheListOfAllMembers()
{
  return "Vollständige Aufstellung aller Elemente für ";
}

QCString TranslatorGerman::trIncludingInheritedMembers()
{
  return " einschließlich aller geerbten Elemente.";
}

QCString TranslatorGerman::trEnumName()
{
  return "enum-Bezeichner";
}

QCString TranslatorGerman::trEnumValue()
{
  return "enum-Wert";
}

QCString TranslatorGerman::trDefinedIn()
{
  return "definiert in";
}

QCString TranslatorGerman::trModules()
{
  return "Module";
}

QCString TranslatorGerman::trClassHierarchy()
{
  return "Klassenhierarchie";
}

QCString TranslatorGerman::trFileList()
{
  return "Auflistung der Dateien";
}

QCString TranslatorGerman::trFileMembers()
{
  return "Datei-Elemente";
}

QCString TranslatorGerman::trRelatedPages()
{
  return "Zusätzliche Informationen";
}

QCString TranslatorGerman::trExamples()
{
  return "Beispiele";
}

QCString TranslatorGerman::trSearch()
{
  return "Suchen";
}

QCString TranslatorGerman::trClassHierarchyDescription()
{
  return "Die Liste der Ableitungen ist grob, aber nicht vollständig, alphabetisch sortiert:";
}

QCString TranslatorGerman::trExamplesDescription()
{
  return "Hier folgt eine Liste mit allen Beispielen:";
}

QCString TranslatorGerman::trRelatedPagesDescription()
{
  return "Hier folgt eine Liste mit allen zusätzlichen Dokumentationsseiten:";
}

QCString TranslatorGerman::trModulesDescription()
{
  return "Hier folgt die Aufzählung aller Module:";
}

QCString TranslatorGerman::trDocumentation()
{
  return "Dokumentation";
}

QCString TranslatorGerman::trModuleIndex()
{
  return "Modul-Verzeichnis";
}

QCString TranslatorGerman::trHierarchicalIndex()
{
  return "Hierarchie-Verzeichnis";
}

QCString TranslatorGerman::trFileIndex()
{
  return "Datei-Verzeichnis";
}

QCString TranslatorGerman::trModuleDocumentation()
{
  return "Modul-Dokumentation";
}

QCString TranslatorGerman::trFileDocumentation()
{
  return "Datei-Dokumentation";
}

QCString TranslatorGerman::trExampleDocumentation()
{
  return "Dokumentation der Beispiele";
}

QCString TranslatorGerman::trPageDocumentation()
{
  return "Seiten-Dokumentation";
}

QCString TranslatorGerman::trReferenceManual()
{
  return "Nachschlagewerk";
}

QCString TranslatorGerman::trDefines()
{
  return "Makros";
}

QCString TranslatorGerman::trFuncProtos()
{
  return "Funktionsprototypen";
}

QCString TranslatorGerman::trTypedefs()
{
  return "Typdefinitionen";
}

QCString TranslatorGerman::trEnumerations()
{
  return "Aufzählungen";
}

QCString TranslatorGerman::trFunctions()
{
  return "Funktionen";
}

QCString TranslatorGerman::trVariables()
{
  return "Variablen";
}

QCString TranslatorGerman::trEnumerationValues()
{
  return "Aufzählungswerte";
}

QCString TranslatorGerman::trDefineDocumentation()
{
  return "Makro-Dokumentation";
}

QCString TranslatorGerman::trFunctionPrototypeDocumentation()
{
  return "Dokumentation der Funktionsprototypen";
}

QCString TranslatorGerman::trTypedefDocumentation()
{
  return "Dokumentation der Typdefinitionen";
}

QCString TranslatorGerman::trEnumerationTypeDocumentation()
{
  return "Dokumentation der Aufzählungstypen";
}

QCString TranslatorGerman::trFunctionDocumentation()
{
  return "Dokumentation der Funktionen";
}

QCString TranslatorGerman::trVariableDocumentation()
{
  return "Dokumentation der Variablen";
}

QCString TranslatorGerman::trWrittenBy()
{
  return "geschrieben von";
}

QCString TranslatorGerman::trForInternalUseOnly()
{
  return "Nur für den internen Gebrauch.";
}

QCString TranslatorGerman::trWarning()
{
  return "Warnung";
}

QCString TranslatorGerman::trVersion()
{
  return "Version";
}

QCString TranslatorGerman::trDate()
{
  return "Datum";
}

QCString TranslatorGerman::trReturns()
{
  return "Rückgabe";
}

QCString TranslatorGerman::trSeeAlso()
{
  return "Siehe auch";
}

QCString TranslatorGerman::trParameters()
{
  return "Parameter";
}

QCString TranslatorGerman::trExceptions()
{
  return "Ausnahmen";
}

QCString TranslatorGerman::trGeneratedBy()
{
  return "Erzeugt von";
}

QCString TranslatorGerman::trNamespaceList()
{
  return "Liste aller Namensbereiche";
}

QCString TranslatorGerman::trFriends()
{
  return "Freundbeziehungen";
}

QCString TranslatorGerman::trRelatedFunctionDocumentation()
{
  return "Dokumentation der Freunde und verwandten Funktionen";
}

QCString TranslatorGerman::trPublicMembers()
{
  return "Öffentliche Elementfunktionen";
}

QCString TranslatorGerman::trPublicSlots()
{
  return "Öffentliche Slots";
}

QCString TranslatorGerman::trSignals()
{
  return "Signale";
}

QCString TranslatorGerman::trStaticPublicMembers()
{
  return "Öffentliche, statische Elementfunktionen";
}

QCString TranslatorGerman::trProtectedMembers()
{
  return "Geschützte Elementfunktionen";
}

QCString TranslatorGerman::trProtectedSlots()
{
  return "Geschützte Slots";
}

QCString TranslatorGerman::trStaticProtectedMembers()
{
  return "Geschützte, statische Elementfunktionen";
}

QCString TranslatorGerman::trPrivateMembers()
{
  return "Private Elementfunktionen";
}

QCString TranslatorGerman::trPrivateSlots()
{
  return "Private Slots";
}

QCString TranslatorGerman::trStaticPrivateMembers()
{
  return "Private, statische Elementfunktionen";
}

QCString TranslatorGerman::trNamespaceMembers()
{
  return "Elemente der Namensbereiche";
}

QCString TranslatorGerman::trNamespaceIndex()
{
  return "Verzeichnis der Namensbereiche";
}

QCString TranslatorGerman::trNamespaceDocumentation()
{
  return "Dokumentation der Namensbereiche";
}

QCString TranslatorGerman::trNamespaces()
{
  return "Namensbereiche";
}

QCString TranslatorGerman::trAlphabeticalList()
{
  return "Alphabetische Liste";
}

QCString TranslatorGerman::trReturnValues()
{
  return "Rückgabewerte";
}

QCString TranslatorGerman::trMainPage()
{
  return "Hauptseite";
}

QCString TranslatorGerman::trPageAbbreviation()
{
  return "S.";
}

QCString TranslatorGerman::trDefinedAtLineInSourceFile()
{
  return "Definiert in Zeile @0 der Datei @1.";
}

QCString TranslatorGerman::trDefinedInSourceFile()
{
  return "Definiert in Datei @0.";
}

QCString TranslatorGerman::trDeprecated()
{
  return "Veraltet";
}

QCString TranslatorGerman::trConstructorDocumentation()
{
  return "Beschreibung der Konstruktoren und Destruktoren";
}

QCString TranslatorGerman::trGotoSourceCode()
{
  return "gehe zum Quellcode dieser Datei";
}

QCString TranslatorGerman::trGotoDocumentation()
{
  return "gehe zur Dokumentation dieser Datei";
}

QCString TranslatorGerman::trPrecondition()
{
  return "Vorbedingung";
}

QCString TranslatorGerman::trPostcondition()
{
  return "Nachbedingung";
}

QCString TranslatorGerman::trInvariant()
{
  return "Invariante";
}

QCString TranslatorGerman::trInitialValue()
{
  return "Initialisierung:";
}

QCString TranslatorGerman::trCode()
{
  return "code";
}

QCString TranslatorGerman::trGraphicalHierarchy()
{
  return "Grafische Darstellung der Klassenhierarchie";
}

QCString TranslatorGerman::trGotoGraphicalHierarchy()
{
  return "gehe zur grafischen Darstellung der Klassenhierarchie";
}

QCString TranslatorGerman::trGotoTextualHierarchy()
{
  return "gehe zur textbasierten Darstellung der Klassenhierarchie";
}

QCString TranslatorGerman::trPageIndex()
{
  return "Seitenindex";
}

QCString TranslatorGerman::trNote()
{
  return "Zu beachten";
}

QCString TranslatorGerman::trPublicTypes()
{
  return "Öffentliche Typen";
}

QCString TranslatorGerman::trStaticPublicAttribs()
{
  return "Statische öffentliche Attribute";
}

QCString TranslatorGerman::trProtectedTypes()
{
  return "Geschützte Typen";
}

QCString TranslatorGerman::trProtectedAttribs()
{
  return "Geschützte Attribute";
}

QCString TranslatorGerman::trStaticProtectedAttribs()
{
  return "Statische, geschützte Attribute";
}

QCString TranslatorGerman::trPrivateTypes()
{
  return "Private Typen";
}

QCString TranslatorGerman::trPrivateAttribs()
{
  return "Private Attribute";
}

QCString TranslatorGerman::trStaticPrivateAttribs()
{
  return "Statische, private Attribute";
}

QCString TranslatorGerman::trTodo()
{
  return "Noch zu erledigen";
}

QCString TranslatorGerman::trTodoList()
{
  return "Ausstehende Aufgaben";
}

QCString TranslatorGerman::trReferencedBy()
{
  return "Wird benutzt von";
}

QCString TranslatorGerman::trRemarks()
{
  return "Bemerkungen";
}

QCString TranslatorGerman::trAttention()
{
  return "Achtung";
}

QCString TranslatorGerman::trInclByDepGraph()
{
  return "Dieser Graph zeigt, welche Dateien diese Datei direkt oder indirekt einbinden:";
}

QCString TranslatorGerman::trSince()
{
  return "Seit";
}

QCString TranslatorGerman::trLegendTitle()
{
  return "Erklärung des Graphen";
}

QCString TranslatorGerman::trLegend()
{
  return "Legende";
}

QCString TranslatorGerman::trTest()
{
  return "Test";
}

QCString TranslatorGerman::trTestList()
{
  return "Test-Liste";
}

QCString TranslatorGerman::trDCOPMethods()
{
  return "DCOP-Elementfunktionen";
}

QCString TranslatorGerman::trProperties()
{
  return "Eigenschaften";
}

QCString TranslatorGerman::trPropertyDocumentation()
{
  return "Dokumentation der Eigenschaften";
}

QCString TranslatorGerman::trPackageList()
{
  return "Paketliste";
}

QCString TranslatorGerman::trPackageListDescription()
{
  return "Hier folgen die Pakete mit einer Kurzbeschreibung (wenn verfügbar):";
}

QCString TranslatorGerman::trPackages()
{
  return "Pakete";
}

QCString TranslatorGerman::trDefineValue()
{
  return "Wert:";
}

QCString TranslatorGerman::trBug()
{
  return "Fehler";
}

QCString TranslatorGerman::trBugList()
{
  return "Liste der bekannten Fehler";
}

QCString TranslatorGerman::trRTFansicp()
{
  return "1252";
}

QCString TranslatorGerman::trRTFCharSet()
{
  return "0";
}

QCString TranslatorGerman::trRTFGeneralIndex()
{
  return "Index";
}

QCString TranslatorGerman::trReferences()
{
  return "Benutzt";
}

QCString TranslatorGerman::trRTFTableOfContents()
{
  return "Inhaltsverzeichnis";
}

QCString TranslatorGerman::trDeprecatedList()
{
  return "Liste der veralteten Elemente";
}

QCString TranslatorGerman::trEvents()
{
  return "Ereignisse";
}

QCString TranslatorGerman::trEventDocumentation()
{
  return "Ereignisdokumentation";
}

QCString TranslatorGerman::trPackageTypes()
{
  return "Pakettypen";
}

QCString TranslatorGerman::trPackageMembers()
{
  return "Paketfunktionen";
}

QCString TranslatorGerman::trStaticPackageMembers()
{
  return "Statische Paketfunktionen";
}

QCString TranslatorGerman::trPackageAttribs()
{
  return "Paketattribute";
}

QCString TranslatorGerman::trStaticPackageAttribs()
{
  return "Statische Paketattribute";
}

QCString TranslatorGerman::trAll()
{
  return "Alle";
}

QCString TranslatorGerman::trCallGraph()
{
  return "Hier ist ein Graph, der zeigt, was diese Funktion aufruft:";
}

QCString TranslatorGerman::trSearchForIndex()
{
  return "Suchen nach";
}

QCString TranslatorGerman::trSearchResultsTitle()
{
  return "Suchergebnisse";
}

QCString TranslatorGerman::trSearchMatches()
{
  return "Treffer:";
}

QCString TranslatorGerman::trDirIndex()
{
  return "Verzeichnishierarchie";
}

QCString TranslatorGerman::trDirDocumentation()
{
  return "Verzeichnisdokumentation";
}

QCString TranslatorGerman::trDirectories()
{
  return "Verzeichnisse";
}

QCString TranslatorGerman::trDirDescription()
{
  return "Diese Verzeichnishierarchie ist grob, aber nicht vollständig, alphabetisch sortiert:";
}

QCString TranslatorGerman::trOverloadText()
{
  return "Dies ist eine überladene Elementfunktion, die der Bequemlichkeit wegen bereitgestellt "
         "wird. Sie unterscheidet sich von der obigen Funktion nur in den Argumenten, die sie "
         "annimmt.";
}

QCString TranslatorGerman::trCallerGraph()
{
  return "Hier ist ein Graph, der zeigt, von wo aus diese Funktion aufgerufen wird:";
}

QCString TranslatorGerman::trEnumerationValueDocumentation()
{
  return "Dokumentation der Aufzählungswerte";
}

QCString TranslatorGerman::trMemberFunctionDocumentationFortran()
{
  return "Dokumentation der Elementfunktionen/Unterroutinen";
}

QCString TranslatorGerman::trCompoundListFortran()
{
  return "Datentyp-Liste";
}

QCString TranslatorGerman::trCompoundMembersFortran()
{
  return "Datenfelder";
}

QCString TranslatorGerman::trCompoundListDescriptionFortran()
{
  return "Hier folgen die Datentypen mit einer Kurzbeschreibung:";
}

QCString TranslatorGerman::trCompoundIndexFortran()
{
  return "Datentyp-Verzeichnis";
}

QCString TranslatorGerman::trTypeDocumentation()
{
  return "Datentyp-Dokumentation";
}

QCString TranslatorGerman::trSubprograms()
{
  return "Funktionen/Unterroutinen";
}

QCString TranslatorGerman::trSubprogramDocumentation()
{
  return "Dokumentation der Funktionen/Unterroutinen";
}

QCString TranslatorGerman::trDataTypes()
{
  return "Datentypen";
}

QCString TranslatorGerman::trModulesList()
{
  return "Modulliste";
}

QCString TranslatorGerman::trModulesMembers()
{
  return "Modul-Elemente";
}

QCString TranslatorGerman::trModulesIndex()
{
  return "Modulindex";
}

QCString TranslatorGerman::trTypeConstraints()
{
  return "Type Constraints";
}

QCString TranslatorGerman::trLoading()
{
  return "Lade ...";
}

QCString TranslatorGerman::trGlobalNamespace()
{
  return "Globaler Namensbereich";
}

QCString TranslatorGerman::trSearching()
{
  return "Suche ...";
}

QCString TranslatorGerman::trNoMatches()
{
  return "Keine Treffer";
}

QCString TranslatorGerman::trCiteReferences()
{
  return "Literaturverzeichnis";
}

QCString TranslatorGerman::trCopyright()
{
  return "Urheberrecht";
}

QCString TranslatorGerman::trDetailLevel()
{
  return "Detailebene";
}

QCString TranslatorGerman::trTemplateParameters()
{
  return "Template-Parameter";
}

QCString TranslatorGerman::trAdditionalInheritedMembers()
{
  return "Weitere geerbte Elemente";
}

QCString TranslatorGerman::trProvidedByCategory()
{
  return "Bestandteil der Kategorie @1.";
}

QCString TranslatorGerman::trExtendsClass()
{
  return "Erweitert Klasse @1.";
}

QCString TranslatorGerman::trClassMethods()
{
  return "Klassenmethoden";
}

QCString TranslatorGerman::trInstanceMethods()
{
  return "Instanzmethoden";
}

QCString TranslatorGerman::trMethodDocumentation()
{
  return "Methodendokumentation";
}

QCString TranslatorGerman::trDesignOverview()
{
  return "Übersicht über den Entwurf";
}

// ---- C-variant phrases ------------------------------------------------------------

QCString TranslatorGerman::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datenstrukturen";
  return "Auflistung der Klassen";
}

QCString TranslatorGerman::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datenstruktur-Elemente";
  return "Klassen-Elemente";
}

QCString TranslatorGerman::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Hier folgt die Aufzählung aller Datenstrukturen mit einer Kurzbeschreibung:";
  return "Hier folgt die Aufzählung aller Klassen, Strukturen, Varianten und Schnittstellen mit "
         "einer Kurzbeschreibung:";
}

QCString TranslatorGerman::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datenstruktur-Verzeichnis";
  return "Klassen-Verzeichnis";
}

QCString TranslatorGerman::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datenstruktur-Dokumentation";
  return "Klassen-Dokumentation";
}

QCString TranslatorGerman::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datenstrukturen";
  return "Klassen";
}

QCString TranslatorGerman::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datenfelder";
  return "Öffentliche Attribute";
}

QCString TranslatorGerman::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Datenstrukturen";
  return "Klassen";
}

// ---- noun forms -------------------------------------------------------------------

// German nouns are capitalised whatever the caller asks; the plural only adds a suffix.
static QCString noun(bool singular, const char *word, const char *pluralSuffix)
{
  return QCString(word) + (singular ? "" : pluralSuffix);
}

QCString TranslatorGerman::trClass(bool, bool singular)
{
  return noun(singular, "Klasse", "n");
}

QCString TranslatorGerman::trFile(bool, bool singular)
{
  return noun(singular, "Datei", "en");
}

QCString TranslatorGerman::trNamespace(bool, bool singular)
{
  return noun(singular, "Namensbereich", "e");
}

QCString TranslatorGerman::trGroup(bool, bool singular)
{
  return noun(singular, "Gruppe", "n");
}

QCString TranslatorGerman::trPage(bool, bool singular)
{
  return noun(singular, "Seite", "n");
}

QCString TranslatorGerman::trMember(bool, bool singular)
{
  return noun(singular, "Element", "e");
}

// the one noun that follows first_capital; singular and plural are the same word
QCString TranslatorGerman::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "");
}

QCString TranslatorGerman::trAuthor(bool, bool singular)
{
  return noun(singular, "Autor", "en");
}

QCString TranslatorGerman::trDir(bool, bool singular)
{
  return noun(singular, "Verzeichnis", "se");
}

QCString TranslatorGerman::trModule(bool, bool singular)
{
  return noun(singular, "Modul", "e");
}

QCString TranslatorGerman::trType(bool, bool singular)
{
  return noun(singular, "Typ", "en");
}

QCString TranslatorGerman::trSubprogram(bool, bool singular)
{
  return noun(singular, "Unterprogramm", "e");
}

// ---- completeness phrases ---------------------------------------------------------

static const char *documented(bool extractAll)
{
  return extractAll ? "" : "dokumentierten ";
}

QCString TranslatorGerman::trFileListDescription(bool extractAll)
{
  return QCString("Hier folgt die Aufzählung aller ") + documented(extractAll) +
         "Dateien mit einer Kurzbeschreibung:";
}

QCString TranslatorGerman::trNamespaceListDescription(bool extractAll)
{
  return QCString("Liste aller ") + documented(extractAll) + "Namensbereiche mit Kurzbeschreibung:";
}

QCString TranslatorGerman::trModulesListDescription(bool extractAll)
{
  return QCString("Hier folgt eine Liste aller ") + documented(extractAll) +
         "Module mit ihren Kurzbeschreibungen:";
}

QCString TranslatorGerman::trCompoundMembersDescription(bool extractAll)
{
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  QCString result = QCString("Hier folgt die Aufzählung aller ") + documented(extractAll);
  result += forC ? "Strukturen und Varianten" : "Klassenelemente";
  result += " mit Verweisen auf ";
  if (extractAll)
    result += forC ? "die zugehörigen Elemente:" : "die zugehörigen Klassen:";
  else
    result +=
        forC ? "die Dokumentation zu jedem Element:" : "die Klassendokumentation zu jedem Element:";
  return result;
}

// Links to each element's documentation when everything is extracted, and to the files
// otherwise: the other way round from the English phrase.
QCString TranslatorGerman::trFileMembersDescription(bool extractAll)
{
  QCString result = QCString("Hier folgt die Aufzählung aller ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "Funktionen, Variablen, Makros, Aufzählungen und Typdefinitionen"
                : "Dateielemente";
  result += " mit Verweisen auf ";
  result += extractAll ? "die Dokumentation zu jedem Element:" : "die zugehörigen Dateien:";
  return result;
}

QCString TranslatorGerman::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Hier folgt die Aufzählung aller ") + documented(extractAll) +
         "Namensbereichselemente mit Verweisen auf " +
         (extractAll ? "die Namensbereichsdokumentation für jedes Element:"
                     : "die zugehörigen Dateien:");
}

QCString TranslatorGerman::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Hier folgt eine Liste aller ") + documented(extractAll) + "Datentypelemente" +
         " mit Links " +
         (extractAll ? "zu den Datentypen, zu denen sie gehören:"
                     : "zur Datenstruktur-Dokumentation für jedes Element");
}

QCString TranslatorGerman::trModulesMemberDescription(bool extractAll)
{
  return QCString("Hier folgt eine Liste aller ") + documented(extractAll) +
         "Modulelemente mit Links " +
         (extractAll ? "zur Moduldokumentation für jedes Element:"
                     : "zu den Modulen, zu denen sie gehören:");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorGerman::trCompoundReference(const char *clName, CompoundType compType,
                                               bool isTemplate)
{
  static const char *const words[7] = {"Klassen",   "Struktur",  "Varianten", "Schnittstellen",
                                       "Protokoll", "Kategorie", "Ausnahmen"};
  QCString result = QCString(clName) + " ";
  if (isTemplate) result += "Template-";
  result += compoundKindWord(compType, words);
  result += "referenz";
  return result;
}

QCString TranslatorGerman::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                      bool isTemplate)
{
  static const char *const words[7] = {"Modul",     "Typ",       "Union",    "Interface",
                                       "Protokoll", "Kategorie", "Ausnahmen"};
  QCString result = QCString(clName) + "-" + compoundKindWord(compType, words);
  if (isTemplate) result += "-Template";
  result += "-Referenz";
  return result;
}

QCString TranslatorGerman::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // each fragment completes the demonstrative for its noun's gender
  static const char *const fragments[7] = {" Klasse",        " Struktur",   " Variante",
                                           " Schnittstelle", "s Protokoll", " Kategorie",
                                           " Ausnahme"};
  return QCString("Die Dokumentation für diese") + compoundKindWord(compType, fragments) +
         " wurde erzeugt aufgrund der Datei" + (single ? ":" : "en:");
}

QCString TranslatorGerman::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const phrases[7] = {"dieses Modul",     "diesen Typ",       "diese Union",
                                         "dieses Interface", "dieses Protokoll", "diese Kategorie",
                                         "diese Ausnahme"};
  return QCString("Die Dokumentation für ") + compoundKindWord(compType, phrases) +
         (single ? " wurde aus der folgenden Datei erzeugt:"
                 : " wurde aus den folgenden Dateien erzeugt:");
}

QCString TranslatorGerman::trEnumGeneratedFromFiles(bool single)
{
  return QCString("Die Dokumentation für diesen enum wurde aus ") +
         (single ? "der folgenden Datei" : "den folgenden Dateien") + " generiert:";
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorGerman::trWriteList(int numEntries)
{
  return markerList(numEntries, " und ");
}

QCString TranslatorGerman::trInheritsList(int numEntries)
{
  return "Abgeleitet von " + trWriteList(numEntries) + ".";
}

QCString TranslatorGerman::trInheritedByList(int numEntries)
{
  return "Basisklasse für " + trWriteList(numEntries) + ".";
}

QCString TranslatorGerman::trReimplementedFromList(int numEntries)
{
  return "Erneute Implementation von " + trWriteList(numEntries) + ".";
}

QCString TranslatorGerman::trReimplementedInList(int numEntries)
{
  return "Erneute Implementation in " + trWriteList(numEntries) + ".";
}

QCString TranslatorGerman::trImplementedFromList(int numEntries)
{
  return "Implementiert " + trWriteList(numEntries) + ".";
}

QCString TranslatorGerman::trImplementedInList(int numEntries)
{
  return "Implementiert in " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorGerman::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                      int minutes, int seconds, bool includeTime)
{
  static const char *const days[] = {"Mon", "Die", "Mit", "Don", "Fre", "Sam", "Son"};
  static const char *const months[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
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

QCString TranslatorGerman::trGeneratedAutomatically(const char *s)
{
  QCString result("Automatisch erzeugt von Quorvex");
  if (s) result += QCString(" für ") + s;
  result += " aus dem Quellcode.";
  return result;
}

QCString TranslatorGerman::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Erzeugt am ") + date;
  if (projName) result += QCString(" für ") + projName;
  result += " von";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorGerman::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Es wurden keine Dokumente zu Ihrer Suchanfrage gefunden.";
  if (numDocuments == 1) return "Es wurde <b>1</b> Dokument zu Ihrer Suchanfrage gefunden.";
  return "Es wurden <b>$num</b> Dokumente zu Ihrer Suchanfrage gefunden. Die besten Treffer "
         "werden zuerst angezeigt.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorGerman::trLegendDocs()
{
  return QCString("Diese Seite erklärt die Interpretation der von quorvex erzeugten Graphen.<p>\n"
                  "Beispiel:\n"
                  "\\code\n"
                  "/*! Wegen Verkürzung unsichtbare Klasse */\n"
                  "class Invisible { };\n\n"
                  "/*! Verkürzte Klasse, die Vererbungsbeziehung ist verborgen */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Klasse, die nicht mit quorvex-Kommentaren dokumentiert ist */\n"
                  "class Undocumented { };\n\n"
                  "/*! Klasse, die öffentlich vererbt wird */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Eine Template-Klasse */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Klasse, die geschützt vererbt wird */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Klasse, die privat vererbt wird */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Klasse, die von der Klasse Inherited benutzt wird */\n"
                  "class Used { };\n\n"
                  "/*! Oberklasse, die von mehreren anderen Klassen erbt */\n"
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
                  "Dies führt zu dem folgenden Graphen:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center></p>\n"
         "<p>\n"
         "Die Kästchen in obigem Graphen haben folgende Bedeutung:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Ein grau gefülltes Kästchen steht für die Struktur oder Klasse, für die der "
         "Graph erzeugt wurde.</li>\n"
         "<li>Ein Kästchen mit schwarzem Rahmen steht für eine dokumentierte Struktur oder "
         "Klasse.</li>\n"
         "<li>Ein Kästchen mit grauem Rahmen steht für eine undokumentierte Struktur oder "
         "Klasse.</li>\n"
         "<li>Ein Kästchen mit rotem Rahmen steht für eine dokumentierte Struktur oder Klasse, "
         "für die nicht alle Vererbungs- oder Enthaltenseinsbeziehungen gezeigt werden. Ein "
         "Graph wird gekürzt, wenn er nicht in die vorgegebenen Grenzen passt.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Die Pfeile haben folgende Bedeutung:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Ein dunkelblauer Pfeil stellt eine öffentliche Vererbungsbeziehung zwischen zwei "
         "Klassen dar.</li>\n"
         "<li>Ein dunkelgrüner Pfeil stellt geschützte Vererbung dar.</li>\n"
         "<li>Ein dunkelroter Pfeil stellt private Vererbung dar.</li>\n"
         "<li>Ein violetter, gestrichelter Pfeil zeigt, dass eine Klasse in einer anderen "
         "Klasse enthalten ist oder von ihr benutzt wird. Am Pfeil stehen die Variablen, über "
         "die die Klasse oder Struktur erreichbar ist.</li>\n"
         "<li>Ein gelber, gestrichelter Pfeil verbindet eine Template-Instanz mit der "
         "Template-Klasse, aus der sie erzeugt wurde. Am Pfeil stehen die Template-Parameter "
         "der Instanz.</li>\n"
         "</ul>\n";
}

// ---- panel tooltip ----------------------------------------------------------------

QCString TranslatorGerman::trPanelSynchronisationTooltip(bool enable)
{
  return QCString("Klicken um Panelsynchronisation ") +
         (enable ? "einzuschalten" : "auszuschalten");
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorGerman::trClassDiagram(const char *clName)
{
  return QCString("Klassendiagramm für ") + clName + ":";
}

QCString TranslatorGerman::trFileReference(const char *fileName)
{
  return QCString(fileName) + "-Dateireferenz";
}

QCString TranslatorGerman::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + "-Namensbereichsreferenz";
}

QCString TranslatorGerman::trCollaborationDiagram(const char *clName)
{
  return QCString("Zusammengehörigkeiten von ") + clName + ":";
}

QCString TranslatorGerman::trInclDepGraph(const char *fName)
{
  return QCString("Include-Abhängigkeitsdiagramm für ") + fName + ":";
}

QCString TranslatorGerman::trPackage(const char *name)
{
  return QCString("Paket ") + name;
}

QCString TranslatorGerman::trSourceFile(QCString &filename)
{
  return filename + " Quellcode";
}

QCString TranslatorGerman::trDirReference(const char *dirName)
{
  return QCString(dirName) + "-Verzeichnisreferenz";
}

QCString TranslatorGerman::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + "-Modul-Referenz";
}

QCString TranslatorGerman::trDirRelation(const char *name)
{
  return QCString("Bezug ") + name;
}

QCString TranslatorGerman::trDirDependency(const char *name)
{
  return QCString("Diagramm der Verzeichnisabhängigkeiten für ") + name;
}

QCString TranslatorGerman::trFileIn(const char *name)
{
  return QCString("Datei in ") + name;
}

QCString TranslatorGerman::trIncludesFileIn(const char *name)
{
  return QCString("Include-Dateien in ") + name;
}

QCString TranslatorGerman::trDirDepGraph(const char *name)
{
  return QCString("Diagramm der Verzeichnisabhängigkeiten für ") + name + ":";
}

QCString TranslatorGerman::trAndMore(const QCString &number)
{
  return "und " + number + " mehr ...";
}

QCString TranslatorGerman::trEnumReference(const char *name)
{
  return QCString(name) + " Enum-Referenz";
}

QCString TranslatorGerman::trInheritedFrom(const char *members, const char *what)
{
  return QCString(members) + " geerbt von " + what;
}
