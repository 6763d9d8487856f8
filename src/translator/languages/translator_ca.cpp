/*
 * Supplies the Catalan wording for generated documentation, one method per phrase, each returning
 * its text by value as a QCString. Most methods return a fixed literal; the others choose or
 * assemble text from their arguments, from the OPTIMIZE_OUTPUT_FOR_C option, or from both. Nouns
 * go through nounForm, lists of names through markerList, and the phrases that depend on a
 * compound's kind through small word tables and two file-local helpers. No method stores anything,
 * so calls may come in any order. Spaces and punctuation at the edges of a phrase are part of the
 * text, because many results are joined to names or other phrases.
 */
#include "translator_ca.h"

#include "config.h"

QCString TranslatorCatalan::idLanguage()
{
  return "catalan";
}

// The result is a line of LaTeX source, not a phrase: it loads the babel package with its Catalan
// option. The doubled backslash yields the single one LaTeX expects, and the final newline keeps
// whatever is written next off this line.
QCString TranslatorCatalan::latexLanguageSupportCommand()
{
  return "\\usepackage[catalan]{babel}\n";
}

// The accented letters in this file's literals go out as the bytes stored here, so the encoding
// named here and the encoding the file is saved in have to stay the same.
QCString TranslatorCatalan::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorCatalan::trRelatedFunctions()
{
  return "Funcions Relacionades";
}

QCString TranslatorCatalan::trRelatedSubscript()
{
  return "(Tingueu en compte que aquestes no són funcions membre.)";
}

QCString TranslatorCatalan::trDetailedDescription()
{
  return "Descripció Detallada";
}

QCString TranslatorCatalan::trMemberTypedefDocumentation()
{
  return "Documentació de les Definicions de Tipus Membre";
}

QCString TranslatorCatalan::trMemberEnumerationDocumentation()
{
  return "Documentació de les Enumeracions Membre";
}

QCString TranslatorCatalan::trMemberFunctionDocumentation()
{
  return "Documentació de les Funcions Membre";
}

QCString TranslatorCatalan::trMore()
{
  return "Més...";
}

QCString TranslatorCatalan::trListOfAllMembers()
{
  return "Llista de tots els membres";
}

QCString TranslatorCatalan::trMemberList()
{
  return "Llista dels Membres";
}

// First half of a sentence that continues with a name, hence the trailing space. For a class Foo,
// joined with trIncludingInheritedMembers, it reads "Aquesta és la llista complerta dels membres
// de Foo, incloent tots els membres heretats."
QCString TranslatorCatalan::trThisIsTheListOfAllMembers()
{
  return "Aquesta és la llista complerta dels membres de ";
}

// Begins with a comma and ends with the full stop because it closes a sentence begun elsewhere,
// directly after a name. A space in front of the comma would show up in the output.
QCString TranslatorCatalan::trIncludingInheritedMembers()
{
  return ", incloent tots els membres heretats.";
}

QCString TranslatorCatalan::trEnumName()
{
  return "nom de l'enumeració";
}

QCString TranslatorCatalan::trEnumValue()
{
  return "valor de l'enumeració";
}

QCString TranslatorCatalan::trDefinedIn()
{
  return "definit a";
}

QCString TranslatorCatalan::trModules()
{
  return "Mòduls";
}

QCString TranslatorCatalan::trClassHierarchy()
{
  return "Jerarquia de Classes";
}

QCString TranslatorCatalan::trFileList()
{
  return "Llista dels Fitxers";
}

QCString TranslatorCatalan::trRelatedPages()
{
  return "Pàgines Relacionades";
}

QCString TranslatorCatalan::trExamples()
{
  return "Exemples";
}

QCString TranslatorCatalan::trSearch()
{
  return "Cerca";
}

QCString TranslatorCatalan::trClassHierarchyDescription()
{
  // The two adjacent literals are joined by the compiler with nothing between them, so the space
  // after the comma in the first piece is what separates "completa," from "alfabèticament". The
  // same holds for each phrase here that is split over lines.
  return "Aquesta llista d'herència està ordenada aproximadament, però no completa, "
         "alfabèticament:";
}

QCString TranslatorCatalan::trExamplesDescription()
{
  return "Aquesta és la llista de tots els exemples:";
}

QCString TranslatorCatalan::trRelatedPagesDescription()
{
  return "Aquesta és la llista de totes les pàgines de documentació relacionades:";
}

QCString TranslatorCatalan::trModulesDescription()
{
  return "Aquesta és la llista de tots els mòduls:";
}

// A suffix rather than a heading of its own: the leading colon and space attach it to text that
// comes before it, as in "Foo: Documentació".
QCString TranslatorCatalan::trDocumentation()
{
  return ": Documentació";
}

QCString TranslatorCatalan::trModuleIndex()
{
  return "Índex de Mòduls";
}

QCString TranslatorCatalan::trHierarchicalIndex()
{
  return "Índex Jeràrquic";
}

QCString TranslatorCatalan::trFileIndex()
{
  return "Índex de Fitxers";
}

QCString TranslatorCatalan::trModuleDocumentation()
{
  return "Documentació dels Mòduls";
}

QCString TranslatorCatalan::trFileDocumentation()
{
  return "Documentació dels Fitxers";
}

QCString TranslatorCatalan::trExampleDocumentation()
{
  return "Documentació dels Exemples";
}

QCString TranslatorCatalan::trPageDocumentation()
{
  return "Documentació de les Pàgines";
}

QCString TranslatorCatalan::trReferenceManual()
{
  return "Manual de Referència";
}

QCString TranslatorCatalan::trDefines()
{
  return "Definicions";
}

QCString TranslatorCatalan::trFuncProtos()
{
  return "Prototipus de Funcions";
}

QCString TranslatorCatalan::trTypedefs()
{
  return "Definicions de Tipus";
}

QCString TranslatorCatalan::trEnumerations()
{
  return "Enumeracions";
}

QCString TranslatorCatalan::trFunctions()
{
  return "Funcions";
}

QCString TranslatorCatalan::trVariables()
{
  return "Variables";
}

QCString TranslatorCatalan::trEnumerationValues()
{
  return "Valors de l'enumeració";
}

QCString TranslatorCatalan::trDefineDocumentation()
{
  return "Documentació de les Definicions";
}

QCString TranslatorCatalan::trFunctionPrototypeDocumentation()
{
  return "Documentació dels Prototipus de les Funcions";
}

QCString TranslatorCatalan::trTypedefDocumentation()
{
  return "Documentació de les Definicions de Tipus";
}

QCString TranslatorCatalan::trEnumerationTypeDocumentation()
{
  return "Documentació de les Enumeracions";
}

QCString TranslatorCatalan::trFunctionDocumentation()
{
  return "Documentació de les Funcions";
}

QCString TranslatorCatalan::trVariableDocumentation()
{
  return "Documentació de les Variables";
}

QCString TranslatorCatalan::trWrittenBy()
{
  return "escrit per";
}

QCString TranslatorCatalan::trForInternalUseOnly()
{
  return "Només per a ús intern.";
}

QCString TranslatorCatalan::trWarning()
{
  return "Atenció";
}

QCString TranslatorCatalan::trVersion()
{
  return "Versió";
}

QCString TranslatorCatalan::trDate()
{
  return "Data";
}

QCString TranslatorCatalan::trReturns()
{
  return "Retorna";
}

QCString TranslatorCatalan::trSeeAlso()
{
  return "Vegeu també";
}

QCString TranslatorCatalan::trParameters()
{
  return "Paràmetres";
}

QCString TranslatorCatalan::trExceptions()
{
  return "Excepcions";
}

QCString TranslatorCatalan::trGeneratedBy()
{
  return "Generat per";
}

QCString TranslatorCatalan::trNamespaceList()
{
  return "Llista dels Espais de Noms";
}

QCString TranslatorCatalan::trFriends()
{
  return "Amics";
}

QCString TranslatorCatalan::trRelatedFunctionDocumentation()
{
  return "Documentació de les Funcions Amigues i Relacionades";
}

QCString TranslatorCatalan::trPublicMembers()
{
  return "Mètodes públics";
}

QCString TranslatorCatalan::trPublicSlots()
{
  return "Slots públics";
}

QCString TranslatorCatalan::trSignals()
{
  return "Senyals";
}

QCString TranslatorCatalan::trStaticPublicMembers()
{
  return "Mètodes públics estàtics";
}

QCString TranslatorCatalan::trProtectedMembers()
{
  return "Mètodes protegits";
}

QCString TranslatorCatalan::trProtectedSlots()
{
  return "Slots protegits";
}

QCString TranslatorCatalan::trStaticProtectedMembers()
{
  return "Mètodes protegits estàtics";
}

QCString TranslatorCatalan::trPrivateMembers()
{
  return "Mètodes privats";
}

QCString TranslatorCatalan::trPrivateSlots()
{
  return "Slots privats";
}

QCString TranslatorCatalan::trStaticPrivateMembers()
{
  return "Mètodes privats estàtics";
}

QCString TranslatorCatalan::trNamespaceMembers()
{
  return "Membres de l'Espai de Noms";
}

QCString TranslatorCatalan::trNamespaceIndex()
{
  return "Índex d'Espais de Noms";
}

QCString TranslatorCatalan::trNamespaceDocumentation()
{
  return "Documentació de l'Espai de Noms";
}

QCString TranslatorCatalan::trNamespaces()
{
  return "Espais de Noms";
}

QCString TranslatorCatalan::trAlphabeticalList()
{
  return "Llista Alfabètica";
}

QCString TranslatorCatalan::trReturnValues()
{
  return "Valors de retorn";
}

QCString TranslatorCatalan::trMainPage()
{
  return "Pàgina principal";
}

QCString TranslatorCatalan::trPageAbbreviation()
{
  return "p.";
}

// The text carries markers instead of values, and the method takes no arguments to fill them. @0
// stands where the line number belongs and @1 where the file name belongs. A rewording may change
// their order in the sentence, but each number must keep its meaning.
QCString TranslatorCatalan::trDefinedAtLineInSourceFile()
{
  return "Definició a la línia @0 del fitxer @1.";
}

// With no line number in this variant, @0 marks the file name, whereas in
// trDefinedAtLineInSourceFile the file name is @1. Copying one sentence over the other would
// therefore put the wrong value in the gap.
QCString TranslatorCatalan::trDefinedInSourceFile()
{
  return "Definició al fitxer @0.";
}

QCString TranslatorCatalan::trDeprecated()
{
  return "Obsolet";
}

QCString TranslatorCatalan::trConstructorDocumentation()
{
  return "Documentació del Constructor i el Destructor";
}

QCString TranslatorCatalan::trGotoSourceCode()
{
  return "Veure el codi font d'aquest fitxer.";
}

QCString TranslatorCatalan::trGotoDocumentation()
{
  return "Veure la documentació d'aquest fitxer.";
}

QCString TranslatorCatalan::trPrecondition()
{
  return "Precondició";
}

QCString TranslatorCatalan::trPostcondition()
{
  return "Postcondició";
}

QCString TranslatorCatalan::trInvariant()
{
  return "Invariant";
}

// The colon belongs to the phrase, as it does in trDefineValue, so text placed after it needs no
// punctuation of its own.
QCString TranslatorCatalan::trInitialValue()
{
  return "Valor inicial:";
}

QCString TranslatorCatalan::trCode()
{
  return "codi";
}

QCString TranslatorCatalan::trGraphicalHierarchy()
{
  return "Jerarquia Gràfica de la Classe";
}

QCString TranslatorCatalan::trGotoGraphicalHierarchy()
{
  return "Veure la jerarquia gràfica de la classe";
}

QCString TranslatorCatalan::trGotoTextualHierarchy()
{
  return "Veure la jerarquia textual de la classe";
}

QCString TranslatorCatalan::trPageIndex()
{
  return "Índex de Pàgines";
}

QCString TranslatorCatalan::trNote()
{
  return "Nota";
}

QCString TranslatorCatalan::trPublicTypes()
{
  return "Tipus Públics";
}

QCString TranslatorCatalan::trStaticPublicAttribs()
{
  return "Atributs Públics Estàtics";
}

QCString TranslatorCatalan::trProtectedTypes()
{
  return "Tipus Protegits";
}

QCString TranslatorCatalan::trProtectedAttribs()
{
  return "Atributs Protegits";
}

QCString TranslatorCatalan::trStaticProtectedAttribs()
{
  return "Atributs Protegits Estàtics";
}

QCString TranslatorCatalan::trPrivateTypes()
{
  return "Tipus Privats";
}

QCString TranslatorCatalan::trPrivateAttribs()
{
  return "Atributs Privats";
}

QCString TranslatorCatalan::trStaticPrivateAttribs()
{
  return "Atributs Privats Estàtics";
}

QCString TranslatorCatalan::trTodo()
{
  return "Per fer";
}

QCString TranslatorCatalan::trTodoList()
{
  return "Llista de coses per fer";
}

QCString TranslatorCatalan::trReferencedBy()
{
  return "Referenciat per";
}

QCString TranslatorCatalan::trRemarks()
{
  return "Observacions";
}

// Gives the same word as trWarning. The two remain separate phrases, so either can be reworded
// without touching the other.
QCString TranslatorCatalan::trAttention()
{
  return "Atenció";
}

QCString TranslatorCatalan::trInclByDepGraph()
{
  return "Aquest gràfic mostra quins fitxers inclouen, de forma directa o indirecta, aquest "
         "fitxer:";
}

QCString TranslatorCatalan::trSince()
{
  return "Des de";
}

QCString TranslatorCatalan::trLegendTitle()
{
  return "Llegenda del Gràfic";
}

QCString TranslatorCatalan::trLegend()
{
  return "llegenda";
}

QCString TranslatorCatalan::trTest()
{
  return "Prova";
}

QCString TranslatorCatalan::trTestList()
{
  return "Llista de Proves";
}

QCString TranslatorCatalan::trDCOPMethods()
{
  return "Mètodes DCOP";
}

QCString TranslatorCatalan::trProperties()
{
  return "Propietats";
}

QCString TranslatorCatalan::trPropertyDocumentation()
{
  return "Documentació de les Propietats";
}

QCString TranslatorCatalan::trPackageList()
{
  return "Llista de Paquets";
}

QCString TranslatorCatalan::trPackageListDescription()
{
  return "Aquesta és la llista de paquets, amb una breu descripció (si se'n disposa):";
}

QCString TranslatorCatalan::trPackages()
{
  return "Paquets";
}

QCString TranslatorCatalan::trDefineValue()
{
  return "Valor:";
}

QCString TranslatorCatalan::trBug()
{
  return "Error";
}

QCString TranslatorCatalan::trBugList()
{
  return "Llista d'Errors";
}

// A setting for RTF output rather than wording: the digits are text only because each phrase
// method returns a QCString. Leave it alone when revising the Catalan, and treat trRTFCharSet the
// same way.
QCString TranslatorCatalan::trRTFansicp()
{
  return "1252";
}

QCString TranslatorCatalan::trRTFCharSet()
{
  return "0";
}

QCString TranslatorCatalan::trRTFGeneralIndex()
{
  return "Índex";
}

QCString TranslatorCatalan::trReferences()
{
  return "Referències";
}

QCString TranslatorCatalan::trRTFTableOfContents()
{
  return "Taula de Continguts";
}

QCString TranslatorCatalan::trDeprecatedList()
{
  return "Llista d'Elements Obsolets";
}

QCString TranslatorCatalan::trEvents()
{
  return "Esdeveniments";
}

QCString TranslatorCatalan::trEventDocumentation()
{
  return "Documentació dels Esdeveniments";
}

QCString TranslatorCatalan::trPackageTypes()
{
  return "Tipus del Paquet";
}

QCString TranslatorCatalan::trPackageMembers()
{
  return "Funcions del Paquet";
}

QCString TranslatorCatalan::trStaticPackageMembers()
{
  return "Funcions Estàtiques del Paquet";
}

QCString TranslatorCatalan::trPackageAttribs()
{
  return "Atributs del Paquet";
}

QCString TranslatorCatalan::trStaticPackageAttribs()
{
  return "Atributs Estàtics del Paquet";
}

QCString TranslatorCatalan::trAll()
{
  return "Tot";
}

// Covers the calls this function makes, "crides d'aquesta funció". trCallerGraph covers the calls
// made to it, "crides a aquesta funció". Only the preposition tells the two captions apart, so
// they are easy to swap by mistake.
QCString TranslatorCatalan::trCallGraph()
{
  return "Gràfic de crides d'aquesta funció:";
}

QCString TranslatorCatalan::trSearchForIndex()
{
  return "Cerca";
}

QCString TranslatorCatalan::trSearchResultsTitle()
{
  return "Resultats de la Búsqueda";
}

QCString TranslatorCatalan::trSearchMatches()
{
  return "Coincidències:";
}

QCString TranslatorCatalan::trDirIndex()
{
  return "Jerarquia de Directoris";
}

QCString TranslatorCatalan::trDirDocumentation()
{
  return "Documentació dels Directoris";
}

QCString TranslatorCatalan::trDirectories()
{
  return "Directoris";
}

QCString TranslatorCatalan::trDirDescription()
{
  return "Aquesta jerarquia de directoris està ordenada aproximadament, però no completa, "
         "alfabèticament:";
}

QCString TranslatorCatalan::trOverloadText()
{
  return "Aquesta és una funció membre sobrecarregada, proporcionada per conveniència. Es "
         "diferencia de la funció anterior només en els arguments que accepta.";
}

QCString TranslatorCatalan::trCallerGraph()
{
  return "Gràfic de crides a aquesta funció:";
}

QCString TranslatorCatalan::trEnumerationValueDocumentation()
{
  return "Documentació dels Valors de l'Enumeració";
}

// The phrases ending in Fortran are methods of their own and do not consult OPTIMIZE_OUTPUT_FOR_C;
// the choice between this one and trMemberFunctionDocumentation is made by whoever asks for the
// phrase.
QCString TranslatorCatalan::trMemberFunctionDocumentationFortran()
{
  return "Documentació de les Funcions/Subrutines Membre";
}

QCString TranslatorCatalan::trCompoundListFortran()
{
  return "Llista de Tipus de Dades";
}

QCString TranslatorCatalan::trCompoundMembersFortran()
{
  return "Camps de Dades";
}

QCString TranslatorCatalan::trCompoundListDescriptionFortran()
{
  return "Aquests són els tipus de dades amb breus descripcions:";
}

QCString TranslatorCatalan::trCompoundIndexFortran()
{
  return "Índex de Tipus de Dades";
}

QCString TranslatorCatalan::trTypeDocumentation()
{
  return "Documentació dels Tipus de Dades";
}

QCString TranslatorCatalan::trSubprograms()
{
  return "Funcions/Subrutines";
}

QCString TranslatorCatalan::trSubprogramDocumentation()
{
  return "Documentació de les Funcions/Subrutines";
}

QCString TranslatorCatalan::trDataTypes()
{
  return "Tipus de Dades";
}

QCString TranslatorCatalan::trModulesList()
{
  return "Llista de Mòduls";
}

QCString TranslatorCatalan::trModulesMembers()
{
  return "Membres del Mòdul";
}

// The same text as trModuleIndex, although the two are asked for separately; a change to one does
// not carry over to the other.
QCString TranslatorCatalan::trModulesIndex()
{
  return "Índex de Mòduls";
}

QCString TranslatorCatalan::trTypeConstraints()
{
  return "Restriccions de Tipus";
}

QCString TranslatorCatalan::trLoading()
{
  return "Carregant...";
}

QCString TranslatorCatalan::trGlobalNamespace()
{
  return "Espai de Noms Global";
}

QCString TranslatorCatalan::trSearching()
{
  return "Cercant...";
}

QCString TranslatorCatalan::trNoMatches()
{
  return "Cap coincidència";
}

QCString TranslatorCatalan::trCiteReferences()
{
  return "Referències Bibliogràfiques";
}

QCString TranslatorCatalan::trCopyright()
{
  return "Copyright";
}

// ---- word forms -------------------------------------------------------------------

QCString TranslatorCatalan::trClass(bool first_capital, bool singular)
{
  // nounForm receives the capitalised stem, the lower-case stem, the singular ending and the
  // plural ending. Here the stem is already the singular, so its ending is empty: "Classe" in the
  // singular, "Classes" in the plural.
  return nounForm(first_capital, singular, "Classe", "classe", "", "s");
}

QCString TranslatorCatalan::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Fitxer", "fitxer", "", "s");
}

// The stem is the English word with a regular plural, giving "namespace" and "namespaces", while
// headings such as trNamespaceList say "Espais de Noms". Rewording one group leaves the other as
// it is.
QCString TranslatorCatalan::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Namespace", "namespace", "", "s");
}

QCString TranslatorCatalan::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grup", "grup", "", "s");
}

// Catalan changes the final vowel in this plural, so the stem stops before it and both numbers
// need an ending: "pàgin" plus "a" is "pàgina", and "pàgin" plus "es" is "pàgines". Using the full
// singular as the stem would give a wrong plural.
QCString TranslatorCatalan::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Pàgin", "pàgin", "a", "es");
}

QCString TranslatorCatalan::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Membre", "membre", "", "s");
}

QCString TranslatorCatalan::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "s");
}

QCString TranslatorCatalan::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Autor", "autor", "", "s");
}

QCString TranslatorCatalan::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Directori", "directori", "", "s");
}

QCString TranslatorCatalan::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Mòdul", "mòdul", "", "s");
}

// The word is the same in both numbers.
QCString TranslatorCatalan::trType(bool first_capital, bool)
{
  return first_capital ? "Tipus" : "tipus";
}

// Follows the pattern of trPage, with a stem cut before the final vowel: "Subprograma" in the
// singular and "Subprogrames" in the plural.
QCString TranslatorCatalan::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Subprogram", "subprogram", "a", "es");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorCatalan::trMemberDataDocumentation()
{
  // The option is read on each call and nothing is cached, so the answer follows the setting in
  // force at that moment. When it is on, the wording speaks of fields and structures, since C has
  // no classes. The other phrases in this group work in the same way.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentació dels Camps";
  return "Documentació de les Dades Membre";
}

QCString TranslatorCatalan::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estructures de Dades";
  return "Llista de Classes";
}

QCString TranslatorCatalan::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Camps de Dades";
  return "Membres de Classes";
}

// With the C option on, a file's members are titled "Globals", matching the lists of functions,
// variables and types that trFileMembersDescription announces for the same setting.
QCString TranslatorCatalan::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globals";
  return "Membres de Fitxers";
}

QCString TranslatorCatalan::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Aquestes són les estructures de dades acompanyades amb breus descripcions:";
  return "Aquestes són les classes, estructures, unions i interfícies acompanyades amb breus "
         "descripcions:";
}

QCString TranslatorCatalan::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Índex d'Estructures de Dades";
  return "Índex de Classes";
}

QCString TranslatorCatalan::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentació de les Estructures de Dades";
  return "Documentació de les Classes";
}

// Gives the same pair of answers as trClasses, and in C mode the same title as trCompoundList.
// Change them together if the structure headings are to stay alike.
QCString TranslatorCatalan::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estructures de Dades";
  return "Classes";
}

// In C mode the word "Públics" is dropped altogether, because C fields have no access levels to
// tell apart. The result is then the same as that of trCompoundMembers.
QCString TranslatorCatalan::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Camps de Dades";
  return "Atributs Públics";
}

QCString TranslatorCatalan::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estructures de Dades";
  return "Classes";
}

// Builds one sentence in three steps: what is listed, whether only documented entries are
// included, and where the links lead. With the C option off and extractAll false it reads "Aquesta
// és la llista de tots els membres de fitxers documentats amb enllaços a la documentació:".
QCString TranslatorCatalan::trFileMembersDescription(bool extractAll)
{
  // Stops before the article, because the two branches need different ones: "totes les" in front
  // of the feminine list of C items and "tots els" in front of "membres".
  QCString result("Aquesta és la llista de ");
  // the "documented" word agrees with the noun the option chooses
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
  {
    result += "totes les funcions, variables, definicions, enumeracions, i definicions de tipus";
    if (!extractAll) result += " documentades";
  }
  else
  {
    result += "tots els membres de fitxers";
    if (!extractAll) result += " documentats";
  }
  // No preposition here, since it differs between the two endings: "als" has the article merged
  // into it, while the other ending uses "a la". Moving a shared "a" up into this piece would
  // break the first one.
  result += " amb enllaços ";
  result += extractAll ? "als fitxers als quals corresponen:" : "a la documentació:";
  return result;
}

// Combines two independent choices, the C option and extractAll, which gives four sentences. With
// the option on and extractAll false the result is "Aquesta és la llista de tots els camps
// d'estructures i unions documentats amb enllaços a la documentació de l'estructura/unió per a
// cada camp:".
QCString TranslatorCatalan::trCompoundMembersDescription(bool extractAll)
{
  QCString result("Aquesta és la llista de tots els ");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "camps d'estructures i unions"
                                                    : "membres de classe";
  // One form of the adjective is enough, unlike in trFileMembersDescription, because "camps" and
  // "membres" are both masculine plural. A feminine noun in the line above would need its own form
  // here.
  if (!extractAll) result += " documentats";
  result += " amb enllaços a ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  // The target of the links depends on extractAll: when it is true they lead to the owning
  // structures or classes, otherwise to the documentation of the owner. Each ending supplies its
  // own article, as the shared part stops at " a ".
  if (extractAll)
    result += forC ? "les estructures/unions a que pertanyen:" : "les classes a que pertanyen:";
  else
    result += forC ? "la documentació de l'estructura/unió per a cada camp:"
                   : "la documentació de la classe per a cada membre:";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

QCString TranslatorCatalan::trFileListDescription(bool extractAll)
{
  // The optional word brings its own trailing space, so leaving it out still gives exactly one
  // space before "acompanyats". The parentheses are needed because + binds tighter than ?:. The
  // first piece is wrapped in a QCString because C++ cannot add two plain string literals.
  return QCString("Aquesta és la llista de tots els fitxers ") +
         (extractAll ? "" : "documentats ") + "acompanyats amb breus descripcions:";
}

QCString TranslatorCatalan::trNamespaceListDescription(bool extractAll)
{
  return QCString("Aquests són tots els espais de noms ") + (extractAll ? "" : "documentats ") +
         "amb breus descripcions:";
}

QCString TranslatorCatalan::trModulesListDescription(bool extractAll)
{
  return QCString("Aquesta és la llista de tots els mòduls ") + (extractAll ? "" : "documentats ") +
         "amb breus descripcions:";
}

QCString TranslatorCatalan::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Aquesta és la llista de tots els membres de l'espai de noms ") +
         (extractAll ? "" : "documentats ") + "amb enllaços a " +
         (extractAll ? "la documentació de l'espai de noms de cada membre:"
                     : "l'espai de noms al qual corresponen:");
}

// Here the optional word starts with its space, since the text before it ends without one;
// trModulesListDescription places the space the other way round. Moving the word between the two
// would double or lose a space. With extractAll true the links lead to the owning modules,
// otherwise to the module documentation for each member.
QCString TranslatorCatalan::trModulesMemberDescription(bool extractAll)
{
  return QCString("Aquesta és la llista de tots els membres del mòdul") +
         (extractAll ? "" : " documentats") + " amb enllaços a " +
         (extractAll ? "els mòduls a que pertanyen:"
                     : "la documentació del mòdul per a cada membre:");
}

// Has the same structure as trModulesMemberDescription, with data types in place of modules. With
// extractAll false the text reads "tots els membres de tipus de dades documentats", followed by
// links to the documentation.
QCString TranslatorCatalan::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Aquesta és la llista de tots els membres de tipus de dades") +
         (extractAll ? "" : " documentats") + " amb enllaços a " +
         (extractAll ? "els tipus de dades a que pertanyen:"
                     : "la documentació del tipus de dades per a cada membre:");
}

// ---- compound-kind phrases --------------------------------------------------------

// A fragment starting with "l" turns "de" into "del"; one starting with "a" makes
// "aquest" feminine.

static QCString compoundReference(const char *clName, CompoundType compType, bool isTemplate,
                                  const char *const words[7])
{
  // Ends in a bare "de" with no space, because each table entry begins either with a space or with
  // the letter that completes "del". " la Classe " gives "Referència de la Classe Foo", and "l
  // Protocol " gives "Referència del Protocol Foo". A space added here would split "del".
  QCString result("Referència de");
  // The size written in the words parameter is not enforced: C++ passes the array as a plain
  // pointer, so a shorter table would still compile. Keep seven entries in each table, in the
  // order compoundKindWord expects for compType.
  result += compoundKindWord(compType, words);
  // Comes after the kind word and before the name, relying on the trailing space of the table
  // entry and adding its own: "Referència de la Classe Template Foo".
  if (isTemplate) result += "Template ";
  result += clName;
  return result;
}

// Composes the sentence from a noun fragment and a number. "a classe" with single true gives "La
// documentació d'aquesta classe es va generar a partir del següent fitxer:". With single false the
// tail becomes "dels següents fitxers:".
static QCString generatedFrom(const char *object, bool single)
{
  QCString result("La documentació d'aquest");
  result += object;
  result += " es va generar a partir del";
  // The plural touches three words, "dels", "següents" and "fitxers", so the same flag is tested
  // after each one. Missing one of them would leave the sentence in mixed number.
  if (!single) result += "s";
  result += " següent";
  if (!single) result += "s";
  result += " fitxer";
  result += single ? ":" : "s:";
  return result;
}

QCString TranslatorCatalan::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  // Each entry ends in a space because the name, or "Template ", is attached directly to it. The
  // table is static, so it is set up once rather than on each call, and its entries go by
  // position: reordering them would give a compound the word of another kind.
  static const char *const words[7] = {" la Classe ",     " l'Estructura ", " la Unió ",
                                       " la Interfície ", "l Protocol ",    " la Categoria ",
                                       " l'Excepció "};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorCatalan::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  // Only the first two positions differ from the table in trCompoundReference, where class and
  // structure give way to module and type. The other five entries are identical, so a change to
  // their wording belongs in both tables.
  static const char *const words[7] = {" el Mòdul ",      " el Tipus ",  " la Unió ",
                                       " la Interfície ", "l Protocol ", " la Categoria ",
                                       " l'Excepció "};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorCatalan::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // These fragments have no trailing space, unlike those in trCompoundReference, because the text
  // that follows them in generatedFrom starts with one. Feminine nouns start with "a" and no
  // space, so that "aquest" becomes "aquesta"; " protocol" starts with a space and leaves it
  // masculine.
  static const char *const words[7] = {"a classe",  "a estructura", "a unió",    "a interfície",
                                       " protocol", "a categoria",  "a excepció"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

QCString TranslatorCatalan::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  // "Mòdul" and "tipus" are masculine, so they start with a space and produce "aquest mòdul" and
  // "aquest tipus". From the third position on, the entries are the same as in
  // trGeneratedFromFiles.
  static const char *const words[7] = {" mòdul",    " tipus",      "a unió",    "a interfície",
                                       " protocol", "a categoria", "a excepció"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorCatalan::trWriteList(int numEntries)
{
  // Takes only the number of entries, not the names themselves. The " i " passed along is the
  // Catalan "and", including the spaces on both sides. The six sentences below all get their list
  // from here, so a change to this word affects every one of them.
  return markerList(numEntries, " i ");
}

QCString TranslatorCatalan::trInheritsList(int numEntries)
{
  // A literal can stand first because trWriteList returns a QCString, which makes this a string
  // addition. The lead-in keeps its trailing space and the full stop is added after the list; the
  // five sentences that follow are built in the same way.
  return "Hereta de " + trWriteList(numEntries) + ".";
}

QCString TranslatorCatalan::trInheritedByList(int numEntries)
{
  return "Heretat per " + trWriteList(numEntries) + ".";
}

QCString TranslatorCatalan::trReimplementedFromList(int numEntries)
{
  return "Reimplementat de " + trWriteList(numEntries) + ".";
}

QCString TranslatorCatalan::trReimplementedInList(int numEntries)
{
  return "Reimplementat a " + trWriteList(numEntries) + ".";
}

QCString TranslatorCatalan::trImplementedFromList(int numEntries)
{
  return "Implementa " + trWriteList(numEntries) + ".";
}

QCString TranslatorCatalan::trImplementedInList(int numEntries)
{
  return "Implementat a " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorCatalan::trFileReference(const char *fileName)
{
  // The literal becomes a QCString first, since adding it to a const char pointer directly would
  // not compile. The name is not tested for null here, nor in the other phrases built around a
  // name, so callers are expected to pass one.
  return QCString("Referència del Fitxer ") + fileName;
}

QCString TranslatorCatalan::trNamespaceReference(const char *namespaceName)
{
  return QCString("Referència de l'Espai de Noms ") + namespaceName;
}

QCString TranslatorCatalan::trModuleReference(const char *namespaceName)
{
  return QCString("Referència del Mòdul ") + namespaceName;
}

QCString TranslatorCatalan::trDirReference(const char *dirName)
{
  return QCString("Referència del Directori ") + dirName;
}

QCString TranslatorCatalan::trPackage(const char *name)
{
  return QCString("Paquet ") + name;
}

// The argument is a non-const reference, so a temporary or a literal cannot be passed, although
// the method only reads it. As it is already a QCString, the leading literal needs no wrapping.
QCString TranslatorCatalan::trSourceFile(QCString &filename)
{
  return "Fitxer de Codi " + filename;
}

QCString TranslatorCatalan::trClassDiagram(const char *clName)
{
  return QCString("Diagrama d'Herència per a ") + clName + ":";
}

QCString TranslatorCatalan::trCollaborationDiagram(const char *clName)
{
  return QCString("Diagrama de col·laboració per a ") + clName + ":";
}

QCString TranslatorCatalan::trInclDepGraph(const char *fName)
{
  return QCString("Inclou el graf de dependències per a ") + fName + ":";
}

// The name comes first in this phrase, so it is the operand turned into a QCString; the literal
// carries the separating space.
QCString TranslatorCatalan::trDirRelation(const char *name)
{
  return QCString(name) + " Relació";
}

QCString TranslatorCatalan::trDirDependency(const char *name)
{
  return QCString("Graf de dependència de directoris per a ") + name;
}

// Differs from trDirDependency only in the closing colon. Keep the rest of the wording the same in
// both when editing.
QCString TranslatorCatalan::trDirDepGraph(const char *name)
{
  return QCString("Graf de dependència de directoris per a ") + name + ":";
}

QCString TranslatorCatalan::trFileIn(const char *name)
{
  return QCString("Fitxer a ") + name;
}

QCString TranslatorCatalan::trIncludesFileIn(const char *name)
{
  return QCString("Inclou fitxer a ") + name;
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorCatalan::trGeneratedAt(const char *date, const char *projName)
{
  // The project part is optional: a null projName leaves it out, while an empty string still adds
  // " per a ". The date is used without a test. For date D and project P the result is "Generat a
  // D per a P per".
  QCString result = QCString("Generat a ") + date;
  if (projName) result += QCString(" per a ") + projName;
  // The phrase ends on "per" ("by") with neither a full stop nor a trailing space, so it is an
  // open sentence that the text placed after it has to complete.
  result += " per";
  return result;
}

// Unlike trGeneratedAt, this is a complete sentence ending in a full stop. A null s simply removes
// the " per a " part, and the spaces at the start of the later pieces keep the sentence well
// spaced either way.
QCString TranslatorCatalan::trGeneratedAutomatically(const char *s)
{
  QCString result("Generat automàticament per Quorvex");
  if (s) result += QCString(" per a ") + s;
  result += " a partir del codi font.";
  return result;
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorCatalan::trLegendDocs()
{
  return QCString("Aquesta pàgina explica com interpretar els gràfics generats per "
                  "quorvex.<p>\n"
                  "Considereu aquest exemple:\n"
                  "\\code\n"
                  "/*! Classe invisible per culpa del truncament */\n"
                  "class Invisible { };\n\n"
                  "/*! Classe truncada, la relació d'herència està amagada */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Classe no documentada amb comentaris de quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Classe heretada amb herència pública */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Una classe plantilla */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Classe heretada amb herència protegida */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Classe heretada amb herència privada */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Classe que utilitza la classe Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Classe que hereta d'altres classes */\n"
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
                  "Això donarà com a resultat el gràfic següent:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Les caixes del gràfic anterior tenen el significat següent:\n"
         "<ul>\n"
         "<li>Una caixa omplerta de negre representa l'estructura o classe per a la qual s'ha "
         "generat el gràfic.\n"
         "<li>Una caixa amb la vora negra indica una estructura o classe documentada.\n"
         "<li>Una caixa amb la vora grisa indica una estructura o classe no documentada.\n"
         "<li>Una caixa amb la vora vermella indica una estructura o classe documentada de la "
         "qual no es mostren totes les relacions d'herència o de contenció. Un gràfic es trunca "
         "quan no cap dins dels límits especificats.\n"
         "</ul>\n"
         "Les fletxes tenen el significat següent:\n"
         "<ul>\n"
         "<li>Una fletxa blau fosc indica una relació d'herència pública entre dues classes.\n"
         "<li>Una fletxa verd fosc indica herència protegida.\n"
         "<li>Una fletxa vermell fosc indica herència privada.\n"
         "<li>Una fletxa puntejada morada indica que una classe està continguda o és utilitzada "
         "per una altra classe. La fletxa s'etiqueta amb la variable o variables a través de "
         "les quals s'hi accedeix.\n"
         "<li>Una fletxa puntejada groga indica la relació entre una instància d'una plantilla i "
         "la classe plantilla a partir de la qual s'ha instanciat. La fletxa s'etiqueta amb els "
         "paràmetres de plantilla de la instància.\n"
         "</ul>\n";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorCatalan::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                       int minutes, int seconds, bool includeTime)
{
  // The week starts on Monday ("Dl") and ends on Sunday ("Dg"). The position of each entry is its
  // meaning, as dayName picks one by dayOfWeek; the months run from January in the same way.
  // Neither index is checked in this method.
  static const char *const days[] = {"Dl", "Dt", "Dc", "Dj", "Dv", "Ds", "Dg"};
  static const char *const months[] = {"Gen", "Feb", "Mar", "Abr", "Mai", "Jun",
                                       "Jul", "Ago", "Sep", "Oct", "Nov", "Dec"};
  QCString sdate;
  // Day and year are printed without padding, in the order weekday, month, day, year. With "Dl"
  // and "Gen" selected, day 5 and year 2015 give "Dl Gen 5 2015". The arguments must stay in the
  // order of the format, since sprintf cannot match them up by itself.
  sdate.sprintf("%s %s %d %d", dayName(days, dayOfWeek), monthName(months, month), day, year);
  if (includeTime)
  {
    QCString stime;
    // The precision in %.2d pads to two digits, so 9, 7 and 3 become " 09:07:03". The leading
    // space separates the time from the date already in sdate; without includeTime no stray space
    // is left at the end.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorCatalan::trSearchResults(int numDocuments)
{
  // Zero and one have their own sentences because Catalan needs a different form for each: "cap
  // document", "Trobat" and "Trobats".
  if (numDocuments == 0) return "No s'ha trobat cap document.";
  if (numDocuments == 1) return "Trobat <b>1</b> document.";
  // Covers every count other than 0 and 1. $num is returned literally, since numDocuments only
  // selects the sentence and is not written into it; the marker must therefore survive any
  // rewording.
  return "Trobats <b>$num</b> documents. Mostrant els millors resultats primer.";
}
