// Compiled from a copy in ISO-8859-1 (see QUORVEX_LEGACY_LANGUAGES in CMakeLists.txt).
#include "translator_fr.h"

#include "config.h"

// The language goes by its English name in lower case, while the phrases further down are in
// French; this is an identifier, not text to translate.
QCString TranslatorFrench::idLanguage()
{
  return "french";
}

QCString TranslatorFrench::latexLanguageSupportCommand()
{
  return "\\usepackage[french]{babel}\n";
}

// This has to name the encoding that the literals in this file have once compiled. Accented
// letters are returned as raw bytes, so changing this value alone, or compiling from a copy in
// another encoding, would make every é or à in the output come out wrong.
QCString TranslatorFrench::idLanguageCharset()
{
  return "iso-8859-1";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorFrench::trRelatedFunctions()
{
  return "Fonctions associées";
}

// The parentheses and the full stop belong to the phrase, so it stands as a complete remark next
// to a heading and needs no punctuation around it.
QCString TranslatorFrench::trRelatedSubscript()
{
  return "(Notez que ce ne sont pas des fonctions membres.)";
}

QCString TranslatorFrench::trDetailedDescription()
{
  return "Description détaillée";
}

QCString TranslatorFrench::trMemberTypedefDocumentation()
{
  return "Documentation des définitions de type membres";
}

QCString TranslatorFrench::trMemberEnumerationDocumentation()
{
  return "Documentation des énumérations membres";
}

QCString TranslatorFrench::trMemberFunctionDocumentation()
{
  return "Documentation des fonctions membres";
}

QCString TranslatorFrench::trMemberDataDocumentation()
{
  // Under OPTIMIZE_OUTPUT_FOR_C the class vocabulary gives way to C terms, here fields instead of
  // member data. The option is looked up on each call and nothing is cached in this file, so the
  // wording follows whatever the configuration holds at that moment.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentation des champs";
  return "Documentation des données membres";
}

QCString TranslatorFrench::trMore()
{
  return "Plus de détails...";
}

QCString TranslatorFrench::trListOfAllMembers()
{
  return "Liste de tous les membres";
}

QCString TranslatorFrench::trMemberList()
{
  return "Liste des membres";
}

// First half of a sentence that is completed outside: the trailing space is there for a class name
// to follow directly. With trIncludingInheritedMembers as the tail, a class Foo gives "Liste
// complète des membres de Foo, y compris tous les membres hérités."
QCString TranslatorFrench::trThisIsTheListOfAllMembers()
{
  return "Liste complète des membres de ";
}

// Tail of the sentence begun by trThisIsTheListOfAllMembers. It starts with the comma and no
// space, so it attaches straight to the name before it, and it brings the final full stop.
QCString TranslatorFrench::trIncludingInheritedMembers()
{
  return ", y compris tous les membres hérités.";
}

// Lower case, unlike the headings: this and trEnumValue are words for use inside a line, not
// titles. The capitalised plural heading is a separate phrase, trEnumerations.
QCString TranslatorFrench::trEnumName()
{
  return "énumération";
}

QCString TranslatorFrench::trEnumValue()
{
  return "valeur énumérée";
}

QCString TranslatorFrench::trDefinedIn()
{
  return "défini dans";
}

QCString TranslatorFrench::trModules()
{
  return "Modules";
}

QCString TranslatorFrench::trClassHierarchy()
{
  return "Hiérarchie des classes";
}

// The C wording is the same text that trCompounds and trClasses return under the option, so a
// change of term has to be made in all three. Without the option this one says "Liste des
// classes", while the other two say only "Classes".
QCString TranslatorFrench::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Structures de données";
  return "Liste des classes";
}

QCString TranslatorFrench::trFileList()
{
  return "Liste des fichiers";
}

// Title that goes with trCompoundMembersDescription; both switch on the same option, so the
// heading and the sentence under it change from class members to fields together.
QCString TranslatorFrench::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Champs de donnée";
  return "Membres de classe";
}

QCString TranslatorFrench::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Variables globales";
  return "Membres de fichier";
}

QCString TranslatorFrench::trRelatedPages()
{
  return "Pages associées";
}

QCString TranslatorFrench::trExamples()
{
  return "Exemples";
}

QCString TranslatorFrench::trSearch()
{
  return "Recherche";
}

QCString TranslatorFrench::trClassHierarchyDescription()
{
  return "Cette liste d'héritage est classée approximativement par ordre alphabétique :";
}

QCString TranslatorFrench::trCompoundListDescription()
{
  // The C sentence names data structures only; the other one spells out classes, structures,
  // unions and interfaces, since the list can hold all of these kinds.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Liste des structures de données avec une brève description :";
  return "Liste des classes, structures, unions et interfaces avec une brève description :";
}

QCString TranslatorFrench::trExamplesDescription()
{
  return "Liste de tous les exemples :";
}

QCString TranslatorFrench::trRelatedPagesDescription()
{
  return "Liste de toutes les pages de documentation associées :";
}

QCString TranslatorFrench::trModulesDescription()
{
  return "Liste de tous les modules :";
}

QCString TranslatorFrench::trDocumentation()
{
  return "Documentation";
}

// Returns the same text as trModulesIndex further down. They are separate methods, so rewording
// one leaves the other as it was.
QCString TranslatorFrench::trModuleIndex()
{
  return "Index des modules";
}

QCString TranslatorFrench::trHierarchicalIndex()
{
  return "Index hiérarchique";
}

QCString TranslatorFrench::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Index des structures de données";
  return "Index des classes";
}

QCString TranslatorFrench::trFileIndex()
{
  return "Index des fichiers";
}

QCString TranslatorFrench::trModuleDocumentation()
{
  return "Documentation des modules";
}

// Heading for the documentation section of the compounds; it uses the same pair of terms as
// trCompoundIndex, which keeps index and section consistent in both modes.
QCString TranslatorFrench::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentation des structures de données";
  return "Documentation des classes";
}

QCString TranslatorFrench::trFileDocumentation()
{
  return "Documentation des fichiers";
}

QCString TranslatorFrench::trExampleDocumentation()
{
  return "Documentation des exemples";
}

QCString TranslatorFrench::trPageDocumentation()
{
  return "Documentation des pages";
}

QCString TranslatorFrench::trReferenceManual()
{
  return "Manuel de référence";
}

QCString TranslatorFrench::trDefines()
{
  return "Macros";
}

QCString TranslatorFrench::trFuncProtos()
{
  return "Prototypes de fonctions";
}

QCString TranslatorFrench::trTypedefs()
{
  return "Définitions de type";
}

QCString TranslatorFrench::trEnumerations()
{
  return "Énumérations";
}

QCString TranslatorFrench::trFunctions()
{
  return "Fonctions";
}

QCString TranslatorFrench::trVariables()
{
  return "Variables";
}

QCString TranslatorFrench::trEnumerationValues()
{
  return "Valeurs énumérées";
}

QCString TranslatorFrench::trDefineDocumentation()
{
  return "Documentation des macros";
}

QCString TranslatorFrench::trFunctionPrototypeDocumentation()
{
  return "Documentation des prototypes de fonctions";
}

QCString TranslatorFrench::trTypedefDocumentation()
{
  return "Documentation des définitions de type";
}

// The singular "l'énumération" sets this apart from trMemberEnumerationDocumentation, which is a
// heading in the plural for the enumerations of a class.
QCString TranslatorFrench::trEnumerationTypeDocumentation()
{
  return "Documentation du type de l'énumération";
}

QCString TranslatorFrench::trFunctionDocumentation()
{
  return "Documentation des fonctions";
}

QCString TranslatorFrench::trVariableDocumentation()
{
  return "Documentation des variables";
}

// Same two texts as trClasses. Keep the two in step, or one kind of entity gets two names in the
// same output.
QCString TranslatorFrench::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Structures de données";
  return "Classes";
}

QCString TranslatorFrench::trWrittenBy()
{
  return "écrit par";
}

QCString TranslatorFrench::trForInternalUseOnly()
{
  return "Pour un usage interne uniquement.";
}

QCString TranslatorFrench::trWarning()
{
  return "Avertissement";
}

QCString TranslatorFrench::trVersion()
{
  return "Version";
}

QCString TranslatorFrench::trDate()
{
  return "Date";
}

// A verb form, to introduce a description of the result. The heading for a list of individual
// values is the noun phrase in trReturnValues.
QCString TranslatorFrench::trReturns()
{
  return "Renvoie";
}

QCString TranslatorFrench::trSeeAlso()
{
  return "Voir également";
}

QCString TranslatorFrench::trParameters()
{
  return "Paramètres";
}

QCString TranslatorFrench::trExceptions()
{
  return "Exceptions";
}

QCString TranslatorFrench::trGeneratedBy()
{
  return "Généré par";
}

QCString TranslatorFrench::trNamespaceList()
{
  return "Liste des espaces de nommage";
}

QCString TranslatorFrench::trFriends()
{
  return "Amis";
}

// One heading covers two kinds of functions, friends and related ones, so it joins the terms that
// trFriends and trRelatedFunctions use separately.
QCString TranslatorFrench::trRelatedFunctionDocumentation()
{
  return "Documentation des fonctions amies et associées";
}

QCString TranslatorFrench::trPublicMembers()
{
  return "Fonctions membres publiques";
}

// "Connecteurs" is the term for slots here and in trProtectedSlots and trPrivateSlots. All three
// have to change together to keep the headings uniform.
QCString TranslatorFrench::trPublicSlots()
{
  return "Connecteurs publics";
}

QCString TranslatorFrench::trSignals()
{
  return "Signaux";
}

QCString TranslatorFrench::trStaticPublicMembers()
{
  return "Fonctions membres publiques statiques";
}

QCString TranslatorFrench::trProtectedMembers()
{
  return "Fonctions membres protégées";
}

QCString TranslatorFrench::trProtectedSlots()
{
  return "Connecteurs protégés";
}

QCString TranslatorFrench::trStaticProtectedMembers()
{
  return "Fonctions membres protégées statiques";
}

QCString TranslatorFrench::trPrivateMembers()
{
  return "Fonctions membres privées";
}

QCString TranslatorFrench::trPrivateSlots()
{
  return "Connecteurs privés";
}

QCString TranslatorFrench::trStaticPrivateMembers()
{
  return "Fonctions membres privées statiques";
}

QCString TranslatorFrench::trNamespaceMembers()
{
  return "Membres de l'espace de nommage";
}

QCString TranslatorFrench::trNamespaceIndex()
{
  return "Index des espaces de nommage";
}

QCString TranslatorFrench::trNamespaceDocumentation()
{
  return "Documentation des espaces de nommage";
}

QCString TranslatorFrench::trNamespaces()
{
  return "Espaces de nommage";
}

QCString TranslatorFrench::trAlphabeticalList()
{
  return "Liste alphabétique";
}

QCString TranslatorFrench::trReturnValues()
{
  return "Valeurs retournées";
}

QCString TranslatorFrench::trMainPage()
{
  return "Page principale";
}

QCString TranslatorFrench::trPageAbbreviation()
{
  return "p.";
}

// The numbered markers stand for the values: @0 for the line and @1 for the file. With 12 and
// a.cpp the sentence reads "Définition à la ligne 12 du fichier a.cpp." A translation may move the
// markers around but has to keep both, with these numbers.
QCString TranslatorFrench::trDefinedAtLineInSourceFile()
{
  return "Définition à la ligne @0 du fichier @1.";
}

// With no line number in the sentence, the file takes marker @0 here, not @1 as in
// trDefinedAtLineInSourceFile. Copying the marker from there would refer to a value that this
// phrase does not have.
QCString TranslatorFrench::trDefinedInSourceFile()
{
  return "Définition dans le fichier @0.";
}

QCString TranslatorFrench::trDeprecated()
{
  return "Obsolète";
}

// Constructors are in the plural and the destructor in the singular, because a class can have
// several constructors but just one destructor.
QCString TranslatorFrench::trConstructorDocumentation()
{
  return "Documentation des constructeurs et destructeur";
}

// Counterpart of trGotoDocumentation: this one leads from a file's documentation to its source,
// the other leads back. Both are full sentences with their own full stop.
QCString TranslatorFrench::trGotoSourceCode()
{
  return "Aller au code source de ce fichier.";
}

QCString TranslatorFrench::trGotoDocumentation()
{
  return "Aller à la documentation de ce fichier.";
}

QCString TranslatorFrench::trPrecondition()
{
  return "Précondition";
}

QCString TranslatorFrench::trPostcondition()
{
  return "Postcondition";
}

QCString TranslatorFrench::trInvariant()
{
  return "Invariant";
}

// The colon is part of the phrase, with the space before it that French typography asks for.
// trDefineValue is built the same way.
QCString TranslatorFrench::trInitialValue()
{
  return "Valeur initiale :";
}

QCString TranslatorFrench::trCode()
{
  return "code";
}

QCString TranslatorFrench::trGraphicalHierarchy()
{
  return "Graphe hiérarchique des classes";
}

// Forms a pair with trGotoTextualHierarchy: each names the other view of the class hierarchy as
// its target, so the two texts must not be swapped.
QCString TranslatorFrench::trGotoGraphicalHierarchy()
{
  return "Aller au graphe hiérarchique des classes";
}

QCString TranslatorFrench::trGotoTextualHierarchy()
{
  return "Aller à la hiérarchie des classes en mode texte";
}

QCString TranslatorFrench::trPageIndex()
{
  return "Index des pages";
}

QCString TranslatorFrench::trNote()
{
  return "Note";
}

QCString TranslatorFrench::trPublicTypes()
{
  return "Types publics";
}

// For C output the heading loses "publics" and speaks of data fields, as access levels do not
// exist in C. The static, protected and private variants below have no C wording and return the
// same text in both modes.
QCString TranslatorFrench::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Champs de données";
  return "Attributs publics";
}

QCString TranslatorFrench::trStaticPublicAttribs()
{
  return "Attributs publics statiques";
}

QCString TranslatorFrench::trProtectedTypes()
{
  return "Types protégés";
}

QCString TranslatorFrench::trProtectedAttribs()
{
  return "Attributs protégés";
}

QCString TranslatorFrench::trStaticProtectedAttribs()
{
  return "Attributs protégés statiques";
}

QCString TranslatorFrench::trPrivateTypes()
{
  return "Types privés";
}

QCString TranslatorFrench::trPrivateAttribs()
{
  return "Attributs privés";
}

QCString TranslatorFrench::trStaticPrivateAttribs()
{
  return "Attributs privés statiques";
}

QCString TranslatorFrench::trTodo()
{
  return "A faire";
}

QCString TranslatorFrench::trTodoList()
{
  return "Liste des choses à faire";
}

QCString TranslatorFrench::trReferencedBy()
{
  return "Référencé par";
}

QCString TranslatorFrench::trRemarks()
{
  return "Remarques";
}

QCString TranslatorFrench::trAttention()
{
  return "Attention";
}

QCString TranslatorFrench::trInclByDepGraph()
{
  return "Ce graphe montre quels fichiers incluent directement ou indirectement ce fichier :";
}

QCString TranslatorFrench::trSince()
{
  return "Depuis";
}

// Capitalised title for the legend. The short lower case form that can stand inside a line is
// trLegend.
QCString TranslatorFrench::trLegendTitle()
{
  return "Légende du graphe";
}

QCString TranslatorFrench::trLegend()
{
  return "légende";
}

QCString TranslatorFrench::trTest()
{
  return "Test";
}

QCString TranslatorFrench::trTestList()
{
  return "Liste des tests";
}

// DCOP is a proper name and stays as it is; only the words around it are French.
QCString TranslatorFrench::trDCOPMethods()
{
  return "Fonctions membres DCOP";
}

QCString TranslatorFrench::trProperties()
{
  return "Propriétés";
}

QCString TranslatorFrench::trPropertyDocumentation()
{
  return "Documentation des propriétés";
}

QCString TranslatorFrench::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Structures de données";
  return "Classes";
}

QCString TranslatorFrench::trPackageList()
{
  return "Liste des paquetages";
}

QCString TranslatorFrench::trPackageListDescription()
{
  return "Liste des paquetages avec une brève description (si disponible) :";
}

QCString TranslatorFrench::trPackages()
{
  return "Paquetages";
}

QCString TranslatorFrench::trDefineValue()
{
  return "Valeur :";
}

QCString TranslatorFrench::trBug()
{
  return "Bogue";
}

QCString TranslatorFrench::trBugList()
{
  return "Liste des bogues";
}

// The Windows code page, returned as text. Code page 1252 gives the printable characters of
// ISO-8859-1 the same codes, so it agrees with idLanguageCharset; a change of encoding has to
// touch both.
QCString TranslatorFrench::trRTFansicp()
{
  return "1252";
}

// In RTF font tables character set 0 is ANSI, which goes with code page 1252 from trRTFansicp. The
// two values describe the same text and have to stay compatible.
QCString TranslatorFrench::trRTFCharSet()
{
  return "0";
}

QCString TranslatorFrench::trRTFGeneralIndex()
{
  return "Index";
}

// Cross references from one piece of code to others, the opposite direction of trReferencedBy. The
// bibliography has its own heading in trCiteReferences.
QCString TranslatorFrench::trReferences()
{
  return "Références";
}

QCString TranslatorFrench::trRTFTableOfContents()
{
  return "Table des matières";
}

QCString TranslatorFrench::trDeprecatedList()
{
  return "Liste des éléments obsolètes";
}

QCString TranslatorFrench::trEvents()
{
  return "Événements";
}

QCString TranslatorFrench::trEventDocumentation()
{
  return "Documentation des événements";
}

QCString TranslatorFrench::trPackageTypes()
{
  return "Types de paquetage";
}

QCString TranslatorFrench::trPackageMembers()
{
  return "Fonctions de paquetage";
}

QCString TranslatorFrench::trStaticPackageMembers()
{
  return "Fonctions de paquetage statiques";
}

QCString TranslatorFrench::trPackageAttribs()
{
  return "Attributs de paquetage";
}

QCString TranslatorFrench::trStaticPackageAttribs()
{
  return "Attributs de paquetage statiques";
}

QCString TranslatorFrench::trAll()
{
  return "Tout";
}

// Covers the functions that this function calls. The reverse graph, with the functions that call
// it, is trCallerGraph; the two sentences differ in little more than "appel" and "appelants", so
// take care to edit the right one.
QCString TranslatorFrench::trCallGraph()
{
  return "Voici le graphe d'appel pour cette fonction :";
}

// An infinitive, as suits a control that starts a search, whereas trSearch is the noun and
// trSearching adds dots to show a search in progress.
QCString TranslatorFrench::trSearchForIndex()
{
  return "Rechercher";
}

QCString TranslatorFrench::trSearchResultsTitle()
{
  return "Résultats de la recherche";
}

QCString TranslatorFrench::trSearchMatches()
{
  return "Correspondances :";
}

QCString TranslatorFrench::trDirIndex()
{
  return "Hiérarchie des répertoires";
}

QCString TranslatorFrench::trDirDocumentation()
{
  return "Documentation des répertoires";
}

QCString TranslatorFrench::trDirectories()
{
  return "Répertoires";
}

QCString TranslatorFrench::trDirDescription()
{
  return "Cette hiérarchie de répertoire est triée approximativement par ordre alphabétique :";
}

// The two adjacent literals join into one string at compile time. The space after "de la" at the
// end of the first is needed, since without it the words would run together as "lafonction".
QCString TranslatorFrench::trOverloadText()
{
  return "Ceci est une fonction membre surchargée, proposée par commodité. Elle diffère de la "
         "fonction ci-dessus uniquement par le(s) argument(s) qu'elle accepte.";
}

QCString TranslatorFrench::trCallerGraph()
{
  return "Voici le graphe des appelants de cette fonction :";
}

QCString TranslatorFrench::trEnumerationValueDocumentation()
{
  return "Documentation des valeurs énumérées";
}

// The phrases with Fortran in their name replace the class wording by Fortran terms: member
// functions become functions or subroutines, and classes become data types. They are methods of
// their own, so OPTIMIZE_OUTPUT_FOR_C has no effect on them.
QCString TranslatorFrench::trMemberFunctionDocumentationFortran()
{
  return "Documentation des fonctions/subroutines membres";
}

QCString TranslatorFrench::trCompoundListFortran()
{
  return "Liste des types de données";
}

QCString TranslatorFrench::trCompoundMembersFortran()
{
  return "Champs de données";
}

QCString TranslatorFrench::trCompoundListDescriptionFortran()
{
  return "Liste des types de données avec une brève description :";
}

QCString TranslatorFrench::trCompoundIndexFortran()
{
  return "Index des types de données";
}

QCString TranslatorFrench::trTypeDocumentation()
{
  return "Documentation des types de données";
}

// Heading form of the pair "Fonctions/Subroutines", repeated in lower case by
// trSubprogramDocumentation. The countable noun, by contrast, is "Sous-programme" in trSubprogram.
QCString TranslatorFrench::trSubprograms()
{
  return "Fonctions/Subroutines";
}

QCString TranslatorFrench::trSubprogramDocumentation()
{
  return "Documentation des fonctions/subroutines";
}

QCString TranslatorFrench::trDataTypes()
{
  return "Types de données";
}

QCString TranslatorFrench::trModulesList()
{
  return "Liste des modules";
}

QCString TranslatorFrench::trModulesMembers()
{
  return "Membres du module";
}

QCString TranslatorFrench::trModulesIndex()
{
  return "Index des modules";
}

QCString TranslatorFrench::trTypeConstraints()
{
  return "Contraintes de type";
}

QCString TranslatorFrench::trLoading()
{
  return "Chargement...";
}

QCString TranslatorFrench::trGlobalNamespace()
{
  return "Espace de nommage global";
}

QCString TranslatorFrench::trSearching()
{
  return "Recherche...";
}

QCString TranslatorFrench::trNoMatches()
{
  return "Aucune correspondance";
}

QCString TranslatorFrench::trCiteReferences()
{
  return "Références bibliographiques";
}

QCString TranslatorFrench::trCopyright()
{
  return "Copyright";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorFrench::trClass(bool first_capital, bool singular)
{
  // Two flags select one of four forms: the first picks the capitalised or the lower case stem,
  // the second the singular or the plural ending. Here true and false give "Classes", false and
  // true give "classe". Both stems are written out in full, so no accented letter ever has to be
  // converted between cases.
  return nounForm(first_capital, singular, "Classe", "classe", "", "s");
}

QCString TranslatorFrench::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Fichier", "fichier", "", "s");
}

// the plural ending goes inside the compound, before "de nommage"
QCString TranslatorFrench::trNamespace(bool first_capital, bool singular)
{
  // With first_capital set and singular unset the noun part is "Espaces", and the whole becomes
  // "Espaces de nommage". Passing the full compound as the stem would put the "s" after "nommage"
  // instead.
  return nounForm(first_capital, singular, "Espace", "espace", "", "s") + " de nommage";
}

QCString TranslatorFrench::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Groupe", "groupe", "", "s");
}

QCString TranslatorFrench::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Page", "page", "", "s");
}

QCString TranslatorFrench::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Membre", "membre", "", "s");
}

QCString TranslatorFrench::trGlobal(bool first_capital, bool singular)
{
  // The stem stops before the "l" because the plural replaces that letter: "Globa" with "l(e)"
  // gives "Global(e)", and with "ux(ales)" it gives "Globaux(ales)". The parentheses offer the
  // feminine endings, as the noun being described is not known here.
  return nounForm(first_capital, singular, "Globa", "globa", "l(e)", "ux(ales)");
}

QCString TranslatorFrench::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Auteur", "auteur", "", "s");
}

QCString TranslatorFrench::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Répertoire", "répertoire", "", "s");
}

QCString TranslatorFrench::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Module", "module", "", "s");
}

QCString TranslatorFrench::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Type", "type", "", "s");
}

QCString TranslatorFrench::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Sous-programme", "sous-programme", "", "s");
}

// ---- completeness phrases ---------------------------------------------------------

// The qualifier follows the noun it qualifies.
static const char *documented(bool extractAll)
{
  // The word carries its own trailing space and the empty case carries none, so a caller puts a
  // space before this piece and starts the next one without a space. Either way exactly one space
  // separates the words. The form is fixed as masculine plural.
  return extractAll ? "" : "documentés ";
}

// With extractAll false the result is "Liste de tous les fichiers documentés avec une brève
// description :"; with true the word "documentés" drops out. The first literal has to be wrapped
// in QCString, since two plain character pointers cannot be added with +.
QCString TranslatorFrench::trFileListDescription(bool extractAll)
{
  return QCString("Liste de tous les fichiers ") + documented(extractAll) +
         "avec une brève description :";
}

QCString TranslatorFrench::trNamespaceListDescription(bool extractAll)
{
  return QCString("Liste de tous les espaces de nommage ") + documented(extractAll) +
         "avec une brève description:";
}

QCString TranslatorFrench::trModulesListDescription(bool extractAll)
{
  return QCString("Liste de tous les modules ") + documented(extractAll) +
         "avec une brève description :";
}

// Two independent choices, C output or not and extractAll or not, lead to four sentences. With
// extractAll the links go to the compounds that own the members, as some members may have no
// documentation; otherwise they go to each member's documentation.
QCString TranslatorFrench::trCompoundMembersDescription(bool extractAll)
{
  QCString result("Liste de tous les ");
  // The conditional is the whole right side of +=, so it needs no parentheses. Each alternative
  // ends in a space because documented() may add nothing. For classes without extractAll the text
  // so far is "Liste de tous les membres de classe documentés ".
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "champs de structure et d'union "
                                                    : "membres de classe ";
  result += documented(extractAll);
  result += "avec des liens vers ";
  if (extractAll)
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                  ? "les structures/unions auxquelles ils appartiennent :"
                  : "les classes auxquelles ils appartiennent :";
  else
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                  ? "la documentation de structure/union de chaque champ :"
                  : "la documentation de classe de chaque membre :";
  return result;
}

QCString TranslatorFrench::trFileMembersDescription(bool extractAll)
{
  // The text stops before the article because its gender depends on the choice that follows: "de
  // toutes les fonctions" for C, but "de tous les membres" otherwise.
  QCString result("Liste ");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "de toutes les fonctions, variables, macros, énumérations, et définitions de "
                  "type "
                : "de tous les membres de fichier ";
  result += documented(extractAll);
  result += "avec des liens vers ";
  // The colon belongs to both alternatives, so nothing is added after them. For non-C output with
  // extractAll the full sentence is "Liste de tous les membres de fichier avec des liens vers les
  // fichiers auxquels ils appartiennent :".
  result += extractAll ? "les fichiers auxquels ils appartiennent :" : "la documentation :";
  return result;
}

QCString TranslatorFrench::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Liste de tous les membres des espaces de nommage ") + documented(extractAll) +
         "avec des liens vers " +
         (extractAll ? "la documentation de namespace de chaque membre :"
                     : "les espaces de nommage auxquels ils appartiennent :");
}

QCString TranslatorFrench::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The parentheses around the conditional are required: + binds tighter than ?:, so without them
  // the concatenated string would become the condition instead of the text before the chosen
  // ending.
  return QCString("Liste de tous les membres de types de données ") + documented(extractAll) +
         "avec des liens vers " +
         (extractAll ? "les types des données auxquels ils appartiennent :"
                     : "la documentation de la structure des données de chaque membre :");
}

QCString TranslatorFrench::trModulesMemberDescription(bool extractAll)
{
  // The qualifier is placed between "membres" and "du module", next to the noun it describes,
  // which is why "du module" opens the following literal instead of closing the first.
  return QCString("Liste de tous les membres ") + documented(extractAll) +
         "du module avec des liens vers " +
         (extractAll ? "la documentation du module de chaque membre :"
                     : "les modules auxquels ils appartiennent :");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorFrench::trCompoundReference(const char *clName, CompoundType compType,
                                               bool isTemplate)
{
  // Each entry holds its article and ends in a space or, for "l'union", carries the elision, so
  // the code around it needs no grammar of its own. The order is class, structure, union,
  // interface, protocol, category, exception, as in the other tables of this section;
  // compoundKindWord picks by kind, so entries must not be moved.
  static const char *const words[7] = {"la classe ",   "la structure ", "l'union ",
                                       "l'interface ", "le protocol ",  "la catégorie ",
                                       "l'exception "};
  QCString result("Référence ");
  // The template words go before "de", so a class Foo gives "Référence de la classe Foo" and a
  // class template gives "Référence du modèle de la classe Foo".
  if (isTemplate) result += "du modèle ";
  result += "de ";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

QCString TranslatorFrench::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                      bool isTemplate)
{
  // Unlike the table in trCompoundReference, these entries already include the preposition,
  // contracted where French demands it ("du module", "de l'union"). That is why no separate "de "
  // is added below. The first two kinds, class and structure elsewhere, are called module and type
  // here.
  static const char *const words[7] = {"du module ",      "du type ",      "de l'union ",
                                       "de l'interface ", "du protocole ", "de la catégorie ",
                                       "de l'exception "};
  QCString result("Réference ");
  if (isTemplate) result += "du modèle ";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

// Supplies the contracted preposition along with the noun, "du fichier" or "des fichiers", so the
// phrases that use it stop at "à partir " and must not add a "de". It also brings the closing
// colon.
static const char *fromFiles(bool single)
{
  return single ? "du fichier suivant :" : "des fichiers suivants :";
}

QCString TranslatorFrench::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // No trailing spaces here, unlike the tables for references, because the participle phrase
  // appended next starts with a space. For a class and a single file the result is "La
  // documentation de cette classe a été générée à partir du fichier suivant :".
  static const char *const words[7] = {"cette classe",    "cette structure", "cette union",
                                       "cette interface", "ce protocol",     "cette catégorie",
                                       "cette exception"};
  QCString result("La documentation de ");
  result += compoundKindWord(compType, words);
  // the participle agrees with the one masculine noun of the list
  result +=
      compType == CompoundKind::Protocol ? " a été généré à partir " : " a été générée à partir ";
  result += fromFiles(single);
  return result;
}

QCString TranslatorFrench::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  // Same order of kinds as the table in trGeneratedFromFiles, with module and type in the first
  // two places. The entries again have no trailing space, since the next piece begins with one.
  static const char *const words[7] = {"ce module",       "ce type",      "cette union",
                                       "cette interface", "ce protocole", "cette catégorie",
                                       "cette exception"};
  QCString result("La documentation de ");
  result += compoundKindWord(compType, words);
  result += " a été générée à partir ";
  result += fromFiles(single);
  return result;
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorFrench::trWriteList(int numEntries)
{
  return markerList(numEntries, ", et ");
}

// Adding a literal in front works without a QCString wrapper because trWriteList returns a
// QCString. The full stop closes the sentence after the last entry; trInheritedByList is the same
// relation seen from the base class.
QCString TranslatorFrench::trInheritsList(int numEntries)
{
  return "Est dérivée de " + trWriteList(numEntries) + ".";
}

QCString TranslatorFrench::trInheritedByList(int numEntries)
{
  return "Dérivée par " + trWriteList(numEntries) + ".";
}

QCString TranslatorFrench::trReimplementedFromList(int numEntries)
{
  return "Réimplémentée à partir de " + trWriteList(numEntries) + ".";
}

// The opposite view of trReimplementedFromList: that one names where a member comes from, this one
// where it is redefined. The two implementation phrases below form a pair in the same way.
QCString TranslatorFrench::trReimplementedInList(int numEntries)
{
  return "Réimplémentée dans " + trWriteList(numEntries) + ".";
}

QCString TranslatorFrench::trImplementedFromList(int numEntries)
{
  return "Implémente " + trWriteList(numEntries) + ".";
}

QCString TranslatorFrench::trImplementedInList(int numEntries)
{
  return "Implémenté dans " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorFrench::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                      int minutes, int seconds, bool includeTime)
{
  // The week starts on Monday in this table. dayName picks from it by dayOfWeek, as monthName does
  // from the months, so the order of the entries is what ties a number to its name.
  static const char *const days[] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                     "Vendredi", "Samedi", "Dimanche"};
  static const char *const months[] = {"Janvier",   "Février", "Mars",     "Avril",
                                       "Mai",       "Juin",    "Juillet",  "Août",
                                       "Septembre", "Octobre", "Novembre", "Décembre"};
  QCString sdate;
  // The order is weekday, month, day, year. The day is not padded, so the 5th appears as 5 and not
  // 05.
  sdate.sprintf("%s %s %d %d", dayName(days, dayOfWeek), monthName(months, month), day, year);
  if (includeTime)
  {
    QCString stime;
    // The precision .2 pads with zeros: 9, 5 and 3 give " 09:05:03". The leading space separates
    // the time from the year; when includeTime is false, hour, minutes and seconds are ignored.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorFrench::trGeneratedAutomatically(const char *s)
{
  QCString result("Généré automatiquement par Quorvex");
  // A null name is the case that leaves out "pour", and the sentence then reads "Généré
  // automatiquement par Quorvex à partir du code source." An empty string is not null and still
  // adds the word.
  if (s) result += QCString(" pour ") + s;
  result += " à partir du code source.";
  return result;
}

// The sentence is left open after "par", so the name of the generator has to follow it, with a
// space added by whoever appends it. The project part appears when projName is not null.
QCString TranslatorFrench::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Généré le ") + date;
  if (projName) result += QCString(" pour ") + projName;
  result += " par";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorFrench::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Désolé, aucun document ne correspond à votre requête.";
  if (numDocuments == 1) return "Trouvé <b>1</b> document correspondant à votre requête.";
  return "Trouvé  <b>$num</b> documents correspondant à votre requête. "
         "Classés par ordre de pertinence décroissante.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorFrench::trLegendDocs()
{
  // The first string ends in the middle of the image name, right after "graph_legend.", and the
  // configured DOT_IMAGE_FORMAT completes it: png gives graph_legend.png. This way the page points
  // to the format that the configuration selects. The string after it has to begin by closing the
  // src attribute.
  return QCString("Cette page explique comment interpréter les graphes générés par "
                  "quorvex.<p>\n"
                  "Considérez l'exemple suivant :\n"
                  "\\code\n"
                  "/*! Classe invisible à cause d'une troncature */\n"
                  "class Invisible { };\n\n"
                  "/*! Classe tronquée, la relation d'héritage est masquée */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Classe non documentée avec des commentaires quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Classe dérivée par héritage public */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Un modèle de classe */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Classe dérivée par héritage protégé */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Classe dérivée par héritage privé */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Classe utilisée par la classe dérivée */\n"
                  "class Used { };\n\n"
                  "/*! Super-classe qui hérite de plusieurs autres classes */\n"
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
                  "Si la valeur 240 est attribuée à l'option de configuration "
                  "\\c MAX_DOT_GRAPH_HEIGHT, le graphe suivant est obtenu :"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Les rectangles du graphe ci-dessus ont la signification suivante :\n"
         "<ul>\n"
         "<li>Un rectangle plein gris représente la structure ou la classe pour laquelle "
         "le graphe est généré.\n"
         "<li>Un rectangle avec un bord noir indique une structure ou une classe "
         "documentée.\n"
         "<li>Un rectangle avec un bord gris indique une structure ou une classe non "
         "documentée.\n"
         "<li>Un rectangle avec un bord rouge indique une structure ou une classe "
         "documentée pour laquelle des relations d'héritage ou de collaboration ne sont "
         "pas toutes montrées. Un graphe est tronqué s'il ne rentre pas dans les limites "
         "spécifiées.</ul>\n"
         "Les flèches ont la signification suivante :\n"
         "<ul>\n"
         "<li>Une flèche bleu foncé est utilisée pour visualiser une relation d'héritage "
         "public entre deux classes.\n"
         "<li>Une flèche vert foncé est utilisée pour une relation d'héritage protégé.\n"
         "<li>Une flèche rouge foncé est utilisée pour une relation d'héritage privé.\n"
         "<li>Une flèche violette en pointillés est utilisée si une classe est contenue ou "
         "utilisée par une autre classe. La flèche est étiquetée avec la ou les variable(s) "
         "par lesquelles la classe ou la structure pointée est accessible.\n"
         "<li>Une flèche jaune en pointillés indique une relation entre une instance d'un "
         "modèle et le modèle de classe dont elle est instanciée. La flèche est étiquetée "
         "avec les paramètres de modèle de l'instance.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorFrench::trClassDiagram(const char *clName)
{
  return QCString("Graphe d'héritage de ") + clName + ":";
}

QCString TranslatorFrench::trFileReference(const char *fileName)
{
  return QCString("Référence du fichier ") + fileName;
}

QCString TranslatorFrench::trNamespaceReference(const char *namespaceName)
{
  return QCString("Référence de l'espace de nommage ") + namespaceName;
}

QCString TranslatorFrench::trCollaborationDiagram(const char *clName)
{
  return QCString("Graphe de collaboration de ") + clName + ":";
}

// Shows the files that this file includes. The reverse direction, the files that include this one,
// is the fixed sentence of trInclByDepGraph, which takes no name.
QCString TranslatorFrench::trInclDepGraph(const char *fName)
{
  return QCString("Graphe des dépendances par inclusion de ") + fName + ":";
}

QCString TranslatorFrench::trPackage(const char *name)
{
  return QCString("Paquetage ") + name;
}

// The parameter is a non-const reference, so a caller needs a named QCString and cannot pass a
// temporary or a literal. The method only reads it, and as it is already a QCString, the literal
// in front needs no wrapper.
QCString TranslatorFrench::trSourceFile(QCString &filename)
{
  return " Fichier source de " + filename;
}

QCString TranslatorFrench::trDirReference(const char *dirName)
{
  return QCString("Répertoire de référence de ") + dirName;
}

QCString TranslatorFrench::trModuleReference(const char *namespaceName)
{
  return QCString("Référence du module ") + namespaceName;
}

QCString TranslatorFrench::trDirRelation(const char *name)
{
  return QCString("Relation ") + name;
}

// A title without a colon, with "répertoire" in the singular. trDirDepGraph is nearly the same
// sentence but has the plural and ends in a colon, so it introduces the graph that follows.
QCString TranslatorFrench::trDirDependency(const char *name)
{
  return QCString("Graphe des dépendances de répertoire pour ") + name;
}

// Together with trIncludesFileIn this labels the two sides of a directory relation: the including
// file here, the included one there. In both, the directory name comes last and no punctuation
// follows it.
QCString TranslatorFrench::trFileIn(const char *name)
{
  return QCString("Fichier dans ") + name;
}

QCString TranslatorFrench::trIncludesFileIn(const char *name)
{
  return QCString("Inclut le fichier dans ") + name;
}

QCString TranslatorFrench::trDirDepGraph(const char *name)
{
  return QCString("Graphe des dépendances de répertoires pour ") + name + ":";
}
