/*
 * Supplies the Italian wording for a documentation generator: the TranslatorItalian methods return
 * text as QCString and leave placing it in the output to the caller. The first group returns fixed
 * literals; later groups choose a wording by the OPTIMIZE_OUTPUT_FOR_C option or by flags for
 * capital, number or extent, or build a phrase round a name passed in. Word tables, stems and
 * joining words go to helpers such as compoundKindWord, nounForm and markerList. Nothing is kept
 * between calls, so they can come in any order. Pieces are joined by plain concatenation, so
 * spaces and punctuation inside the literals are part of the result.
 */
#include "translator_it.h"

#include "config.h"

QCString TranslatorItalian::idLanguage()
{
  // An identifier, not a phrase for the reader, so it stays in English and lower case.
  return "italian";
}

QCString TranslatorItalian::latexLanguageSupportCommand()
{
  // The doubled backslash puts a single one in the returned text, which loads the LaTeX babel
  // package with its italian option. The newline ends the line, so whatever is written next starts
  // on a fresh one.
  return "\\usepackage[italian]{babel}\n";
}

QCString TranslatorItalian::idLanguageCharset()
{
  // Must agree with the encoding this source is saved in: letters such as è and à stand directly
  // in the literals and are returned as they are, so saving the source in another encoding would
  // garble them in the output.
  return "UTF-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorItalian::trRelatedFunctions()
{
  return "Funzioni correlate";
}

QCString TranslatorItalian::trRelatedSubscript()
{
  // The brackets and the full stop belong to the phrase, so it can stand as a complete remark.
  return "(Si noti che queste non sono funzioni membro.)";
}

QCString TranslatorItalian::trDetailedDescription()
{
  return "Descrizione dettagliata";
}

QCString TranslatorItalian::trMemberTypedefDocumentation()
{
  // The C++ keyword stays in brackets after the Italian term, as in the other typedef and enum
  // headings, so readers can match the heading to the code.
  return "Documentazione delle ridefinizioni dei tipi (typedef)";
}

QCString TranslatorItalian::trMemberEnumerationDocumentation()
{
  return "Documentazione dei tipi enumerati (enum)";
}

QCString TranslatorItalian::trMemberFunctionDocumentation()
{
  return "Documentazione delle funzioni membro";
}

QCString TranslatorItalian::trMore()
{
  return "Continua...";
}

QCString TranslatorItalian::trListOfAllMembers()
{
  return "Elenco di tutti i membri";
}

QCString TranslatorItalian::trMemberList()
{
  return "Elenco dei membri";
}

QCString TranslatorItalian::trThisIsTheListOfAllMembers()
{
  // First half of a sentence that a class name completes. The trailing space separates "di" from
  // the name, and trIncludingInheritedMembers supplies the rest: for Foo the whole reads "Questo è
  // l'elenco completo di tutti i membri di Foo, inclusi tutti i membri ereditati."
  return "Questo è l'elenco completo di tutti i membri di ";
}

QCString TranslatorItalian::trIncludingInheritedMembers()
{
  // Opens with a comma and no space before it, because it is meant to follow directly on the name
  // placed after trThisIsTheListOfAllMembers.
  return ", inclusi tutti i membri ereditati.";
}

QCString TranslatorItalian::trEnumName()
{
  // Lower case and without a full stop, like trEnumValue and trDefinedIn, so it reads as a
  // fragment beside other text and not as a heading.
  return "nome di tipo enumerato";
}

QCString TranslatorItalian::trEnumValue()
{
  return "valore di tipo enumerato";
}

QCString TranslatorItalian::trDefinedIn()
{
  return "definito in";
}

QCString TranslatorItalian::trModules()
{
  return "Moduli";
}

QCString TranslatorItalian::trClassHierarchy()
{
  return "Gerarchia delle classi";
}

QCString TranslatorItalian::trFileList()
{
  return "Elenco dei file";
}

QCString TranslatorItalian::trRelatedPages()
{
  return "Pagine correlate";
}

QCString TranslatorItalian::trExamples()
{
  return "Esempi";
}

QCString TranslatorItalian::trSearch()
{
  return "Cerca";
}

QCString TranslatorItalian::trClassHierarchyDescription()
{
  // Adjacent literals are joined with nothing between them, so the space after "in" at the end of
  // the first one is what keeps "in ordine" as two words.
  return "Questo elenco di ereditarietà è ordinato approssimativamente, ma non completamente, in "
         "ordine alfabetico:";
}

QCString TranslatorItalian::trExamplesDescription()
{
  return "Questo è l'elenco di tutti gli esempi:";
}

QCString TranslatorItalian::trRelatedPagesDescription()
{
  return "Questo è l'elenco di tutte le pagine di documentazione collegate:";
}

QCString TranslatorItalian::trModulesDescription()
{
  return "Questo è l'elenco di tutti i moduli:";
}

QCString TranslatorItalian::trDocumentation()
{
  return "Documentazione";
}

QCString TranslatorItalian::trModuleIndex()
{
  return "Indice dei moduli";
}

QCString TranslatorItalian::trHierarchicalIndex()
{
  return "Indice della gerarchia";
}

QCString TranslatorItalian::trFileIndex()
{
  return "Indice dei file";
}

QCString TranslatorItalian::trModuleDocumentation()
{
  return "Documentazione dei moduli";
}

QCString TranslatorItalian::trClassDocumentation()
{
  return "Documentazione delle classi";
}

QCString TranslatorItalian::trFileDocumentation()
{
  return "Documentazione dei file";
}

QCString TranslatorItalian::trExampleDocumentation()
{
  return "Documentazione degli esempi";
}

QCString TranslatorItalian::trPageDocumentation()
{
  return "Documentazione delle pagine";
}

QCString TranslatorItalian::trReferenceManual()
{
  return "Manuale di riferimento";
}

QCString TranslatorItalian::trDefines()
{
  return "Definizioni";
}

QCString TranslatorItalian::trFuncProtos()
{
  return "Prototipi delle funzioni";
}

QCString TranslatorItalian::trTypedefs()
{
  return "Ridefinizioni di tipo (typedef)";
}

QCString TranslatorItalian::trEnumerations()
{
  // Plural heading for the enum types themselves; the values inside a type have their own phrases
  // in trEnumerationValues and trEnumerationValueDocumentation.
  return "Tipi enumerati (enum)";
}

QCString TranslatorItalian::trFunctions()
{
  return "Funzioni";
}

QCString TranslatorItalian::trVariables()
{
  return "Variabili";
}

QCString TranslatorItalian::trEnumerationValues()
{
  return "Valori del tipo enumerato";
}

QCString TranslatorItalian::trDefineDocumentation()
{
  return "Documentazione delle definizioni";
}

QCString TranslatorItalian::trFunctionPrototypeDocumentation()
{
  return "Documentazione dei prototipi delle funzioni";
}

QCString TranslatorItalian::trTypedefDocumentation()
{
  return "Documentazione delle ridefinizioni di tipo (typedef)";
}

QCString TranslatorItalian::trEnumerationTypeDocumentation()
{
  return "Documentazione dei tipi enumerati";
}

QCString TranslatorItalian::trFunctionDocumentation()
{
  return "Documentazione delle funzioni";
}

QCString TranslatorItalian::trVariableDocumentation()
{
  return "Documentazione delle variabili";
}

QCString TranslatorItalian::trWrittenBy()
{
  return "scritto da";
}

QCString TranslatorItalian::trForInternalUseOnly()
{
  return "Solo per uso interno.";
}

QCString TranslatorItalian::trWarning()
{
  return "Avvertimento";
}

QCString TranslatorItalian::trVersion()
{
  return "Versione";
}

QCString TranslatorItalian::trDate()
{
  return "Data";
}

QCString TranslatorItalian::trReturns()
{
  return "Restituisce";
}

QCString TranslatorItalian::trSeeAlso()
{
  return "Si veda anche";
}

QCString TranslatorItalian::trParameters()
{
  return "Parametri";
}

QCString TranslatorItalian::trExceptions()
{
  return "Eccezioni";
}

QCString TranslatorItalian::trGeneratedBy()
{
  // Ends without a space, unlike the opening in trThisIsTheListOfAllMembers, so the name that
  // follows needs its own separator.
  return "Generato da";
}

QCString TranslatorItalian::trNamespaceList()
{
  return "Lista dei namespace";
}

QCString TranslatorItalian::trFriends()
{
  // Borrowed English words keep one form for singular and plural in Italian, so this heading has
  // no plural s. "Slot", "Namespace" and "Package" below follow the same rule.
  return "Friend";
}

QCString TranslatorItalian::trRelatedFunctionDocumentation()
{
  return "Documentazione dei friend e delle funzioni collegate";
}

QCString TranslatorItalian::trPublicMembers()
{
  return "Membri pubblici";
}

QCString TranslatorItalian::trPublicSlots()
{
  return "Slot pubblici";
}

QCString TranslatorItalian::trSignals()
{
  return "Segnali";
}

QCString TranslatorItalian::trStaticPublicMembers()
{
  return "Membri pubblici statici";
}

QCString TranslatorItalian::trProtectedMembers()
{
  return "Membri protetti";
}

QCString TranslatorItalian::trProtectedSlots()
{
  return "Slot protetti";
}

QCString TranslatorItalian::trStaticProtectedMembers()
{
  return "Membri protetti statici";
}

QCString TranslatorItalian::trPrivateMembers()
{
  return "Membri privati";
}

QCString TranslatorItalian::trPrivateSlots()
{
  return "Slot privati";
}

QCString TranslatorItalian::trStaticPrivateMembers()
{
  return "Membri privati statici";
}

QCString TranslatorItalian::trNamespaceMembers()
{
  return "Membri dei namespace";
}

QCString TranslatorItalian::trNamespaceIndex()
{
  return "Indice dei namespace";
}

QCString TranslatorItalian::trNamespaceDocumentation()
{
  return "Documentazione dei namespace";
}

QCString TranslatorItalian::trNamespaces()
{
  // Serves as a plural heading although it looks singular; trNamespace returns the same word when
  // asked for a capital, whatever the number.
  return "Namespace";
}

QCString TranslatorItalian::trAlphabeticalList()
{
  return "Elenco in ordine alfabetico";
}

QCString TranslatorItalian::trReturnValues()
{
  return "Valori di ritorno";
}

QCString TranslatorItalian::trMainPage()
{
  return "Pagina principale";
}

QCString TranslatorItalian::trPageAbbreviation()
{
  // The full stop marks the abbreviation and is already included.
  return "pag.";
}

QCString TranslatorItalian::trDefinedAtLineInSourceFile()
{
  // @0 stands for the line and @1 for the file, and both are returned unreplaced. The numbers tie
  // each marker to its value, so a rewording may move them within the sentence but must keep both
  // and must not swap their meaning.
  return "Definizione alla linea @0 del file @1.";
}

QCString TranslatorItalian::trDefinedInSourceFile()
{
  // Here @0 is the file, whereas in trDefinedAtLineInSourceFile @0 is the line. The two texts
  // therefore need different values for the same marker.
  return "Definizione nel file @0.";
}

QCString TranslatorItalian::trDeprecated()
{
  return "Deprecato";
}

QCString TranslatorItalian::trConstructorDocumentation()
{
  return "Documentazione dei costruttori e dei distruttori";
}

QCString TranslatorItalian::trGotoSourceCode()
{
  return "Vai al codice sorgente di questo file.";
}

QCString TranslatorItalian::trGotoDocumentation()
{
  return "Vai alla documentazione di questo file.";
}

QCString TranslatorItalian::trPrecondition()
{
  return "Precondizione";
}

QCString TranslatorItalian::trPostcondition()
{
  return "Postcondizione";
}

QCString TranslatorItalian::trInvariant()
{
  return "Invariante";
}

QCString TranslatorItalian::trInitialValue()
{
  // Brings its own colon, as do trDefineValue and trSearchMatches; adding another after it would
  // double it.
  return "Valore iniziale:";
}

QCString TranslatorItalian::trCode()
{
  // Lower case, for use as a short label inside other text.
  return "codice";
}

QCString TranslatorItalian::trGraphicalHierarchy()
{
  // Title of the graphical class hierarchy; trGotoGraphicalHierarchy and trGotoTextualHierarchy
  // hold the texts that lead from one view to the other.
  return "Schema della gerarchia delle classi";
}

QCString TranslatorItalian::trGotoGraphicalHierarchy()
{
  return "Vai allo schema grafico della gerarchia delle classi";
}

QCString TranslatorItalian::trGotoTextualHierarchy()
{
  return "Vai alla gerarchia delle classi (testuale)";
}

QCString TranslatorItalian::trPageIndex()
{
  return "Indice delle pagine";
}

QCString TranslatorItalian::trNote()
{
  return "Nota";
}

QCString TranslatorItalian::trPublicTypes()
{
  return "Tipi pubblici";
}

QCString TranslatorItalian::trStaticPublicAttribs()
{
  return "Attributi pubblici statici";
}

QCString TranslatorItalian::trProtectedTypes()
{
  return "Tipi protetti";
}

QCString TranslatorItalian::trProtectedAttribs()
{
  return "Attributi protetti";
}

QCString TranslatorItalian::trStaticProtectedAttribs()
{
  return "Attributi protetti statici";
}

QCString TranslatorItalian::trPrivateTypes()
{
  return "Tipi privati";
}

QCString TranslatorItalian::trPrivateAttribs()
{
  return "Attributi privati";
}

QCString TranslatorItalian::trStaticPrivateAttribs()
{
  return "Attributi privati statici";
}

QCString TranslatorItalian::trTodo()
{
  return "Da fare";
}

QCString TranslatorItalian::trTodoList()
{
  return "Elenco delle cose da fare";
}

QCString TranslatorItalian::trReferencedBy()
{
  return "Referenziato da";
}

QCString TranslatorItalian::trRemarks()
{
  return "Osservazioni";
}

QCString TranslatorItalian::trAttention()
{
  return "Attenzione";
}

QCString TranslatorItalian::trInclByDepGraph()
{
  // Covers both direct and indirect inclusion, seen from the included file. The opposite
  // direction, what a file itself includes, is worded by trInclDepGraph.
  return "Questo grafo mostra quali altri file includono direttamente o indirettamente questo "
         "file:";
}

QCString TranslatorItalian::trSince()
{
  return "A partire da";
}

QCString TranslatorItalian::trLegendTitle()
{
  // Capitalised title, while trLegend returns the lower case word for use as a short label.
  return "Legenda del grafo";
}

QCString TranslatorItalian::trLegend()
{
  return "legenda";
}

QCString TranslatorItalian::trTest()
{
  return "Collaudo";
}

QCString TranslatorItalian::trTestList()
{
  return "Lista dei collaudi";
}

QCString TranslatorItalian::trDCOPMethods()
{
  return "Funzioni membro DCOP";
}

QCString TranslatorItalian::trProperties()
{
  return "Proprietà";
}

QCString TranslatorItalian::trPropertyDocumentation()
{
  return "Documentazione delle proprietà";
}

QCString TranslatorItalian::trPackageList()
{
  return "Lista dei package";
}

QCString TranslatorItalian::trPackageListDescription()
{
  return "Questi sono i package e una loro breve descrizione (se disponibile):";
}

QCString TranslatorItalian::trPackages()
{
  return "Package";
}

QCString TranslatorItalian::trDefineValue()
{
  return "Valore:";
}

QCString TranslatorItalian::trBug()
{
  return "Anomalie";
}

QCString TranslatorItalian::trBugList()
{
  return "Lista delle anomalie";
}

QCString TranslatorItalian::trRTFansicp()
{
  // Returned as text, not as a number. This value and the one from trRTFCharSet concern RTF output
  // only and are independent of idLanguageCharset, which names UTF-8.
  return "1252";
}

QCString TranslatorItalian::trRTFCharSet()
{
  return "0";
}

QCString TranslatorItalian::trRTFGeneralIndex()
{
  return "Indice analitico";
}

QCString TranslatorItalian::trReferences()
{
  return "Referenzia";
}

QCString TranslatorItalian::trRTFTableOfContents()
{
  return "Sommario";
}

QCString TranslatorItalian::trDeprecatedList()
{
  return "Lista degli elementi deprecati";
}

QCString TranslatorItalian::trEvents()
{
  return "Eventi";
}

QCString TranslatorItalian::trEventDocumentation()
{
  return "Documentazione degli eventi";
}

QCString TranslatorItalian::trPackageTypes()
{
  return "Tipi con visibilità di package";
}

QCString TranslatorItalian::trPackageMembers()
{
  // The package-level headings speak of "Funzioni", whereas the public, protected and private ones
  // say "Membri"; both stand beside separate headings for types and attributes.
  return "Funzioni con visibilità di package";
}

QCString TranslatorItalian::trStaticPackageMembers()
{
  return "Funzioni statiche con visibilità di package";
}

QCString TranslatorItalian::trPackageAttribs()
{
  return "Attributi con visibilità di package";
}

QCString TranslatorItalian::trStaticPackageAttribs()
{
  return "Attributi statici con visibilità di package";
}

QCString TranslatorItalian::trAll()
{
  return "Tutto";
}

QCString TranslatorItalian::trCallGraph()
{
  // This graph shows the calls made from the function. trCallerGraph words the reverse direction,
  // and the two texts differ by little more than "chiamate" against "chiamanti", so they are
  // easily swapped by mistake.
  return "Questo è il grafo delle chiamate per questa funzione:";
}

QCString TranslatorItalian::trSearchForIndex()
{
  // Same word as trSearch, but a method of its own, so either text can be changed without touching
  // the other.
  return "Cerca";
}

QCString TranslatorItalian::trSearchResultsTitle()
{
  return "Risultati della ricerca";
}

QCString TranslatorItalian::trSearchMatches()
{
  return "Corrispondenze:";
}

QCString TranslatorItalian::trDirIndex()
{
  return "Gerarchia delle directory";
}

QCString TranslatorItalian::trDirDocumentation()
{
  return "Documentazione delle directory";
}

QCString TranslatorItalian::trDirectories()
{
  return "Directory";
}

QCString TranslatorItalian::trDirDescription()
{
  return "Questa gerarchia di directory è ordinata approssimativamente, ma non completamente, in "
         "ordine alfabetico:";
}

QCString TranslatorItalian::trOverloadText()
{
  // Two complete sentences. The space after "comodità." closes the first literal because the
  // second is attached to it directly.
  return "Questa è una funzione membro sovraccaricata (overloaded), fornita per comodità. "
         "Differisce dalla funzione di cui sopra unicamente per gli argomenti passati.";
}

QCString TranslatorItalian::trCallerGraph()
{
  return "Questo è il grafo dei chiamanti di questa funzione:";
}

QCString TranslatorItalian::trEnumerationValueDocumentation()
{
  return "Documentazione dei valori dei tipi enumerati";
}

QCString TranslatorItalian::trMemberFunctionDocumentationFortran()
{
  // The methods with Fortran in their names return their texts without reading any option. The
  // choice between them and the general versions has to be made by the caller.
  return "Documentazione delle funzioni membro/subroutine";
}

QCString TranslatorItalian::trCompoundListFortran()
{
  // Fortran counterpart of trCompoundList, speaking of data types where that one speaks of classes
  // or data structures.
  return "Elenco dei tipi di dato";
}

QCString TranslatorItalian::trCompoundMembersFortran()
{
  // The same text as trCompoundMembers gives when output is optimised for C, but returned here
  // whatever that option says.
  return "Campi dei dati";
}

QCString TranslatorItalian::trCompoundListDescriptionFortran()
{
  return "Questi sono i tipi di dato con una loro breve descrizione:";
}

QCString TranslatorItalian::trCompoundIndexFortran()
{
  return "Indice dei tipi di dato";
}

QCString TranslatorItalian::trTypeDocumentation()
{
  return "Documentazione dei tipi di dato";
}

QCString TranslatorItalian::trSubprograms()
{
  return "Funzioni/Subroutine";
}

QCString TranslatorItalian::trSubprogramDocumentation()
{
  return "Documentazione delle funzioni/subroutine";
}

QCString TranslatorItalian::trDataTypes()
{
  return "Tipi di dato";
}

QCString TranslatorItalian::trModulesList()
{
  return "Elenco dei moduli";
}

QCString TranslatorItalian::trModulesMembers()
{
  return "Membri dei moduli";
}

QCString TranslatorItalian::trModulesIndex()
{
  // Equal to the text of trModuleIndex, so the two headings cannot be told apart in the output by
  // their wording alone.
  return "Indice dei moduli";
}

QCString TranslatorItalian::trTypeConstraints()
{
  return "Vincoli dei tipi";
}

QCString TranslatorItalian::trLoading()
{
  return "Caricamento in corso...";
}

QCString TranslatorItalian::trGlobalNamespace()
{
  return "Namespace globale";
}

QCString TranslatorItalian::trSearching()
{
  return "Ricerca in corso...";
}

QCString TranslatorItalian::trNoMatches()
{
  return "Nessuna corrispondenza";
}

QCString TranslatorItalian::trCiteReferences()
{
  return "Riferimenti bibliografici";
}

QCString TranslatorItalian::trCopyright()
{
  return "Diritti d'autore";
}

QCString TranslatorItalian::trDetailLevel()
{
  return "livello di dettaglio";
}

QCString TranslatorItalian::trTemplateParameters()
{
  return "Parametri del template";
}

QCString TranslatorItalian::trAdditionalInheritedMembers()
{
  return "Altri membri ereditati";
}

// ---- C-variant phrases ------------------------------------------------------------

QCString TranslatorItalian::trMemberDataDocumentation()
{
  // The option is read on each call, so the wording follows the setting in force at that moment.
  // The C text is returned early and the general text is the fallback; the other methods of this
  // group work the same way.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentazione dei campi";
  return "Documentazione dei membri dato";
}

QCString TranslatorItalian::trCompoundList()
{
  // With the option on, this method, trCompounds and trClasses all return "Strutture dati". With
  // it off they differ: "Elenco delle classi", "Composti" and "Classi". A change to the C wording
  // has to be made in all three to keep them alike.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Strutture dati";
  return "Elenco delle classi";
}

QCString TranslatorItalian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Campi dei dati";
  return "Membri delle classi";
}

QCString TranslatorItalian::trFileMembers()
{
  // The C wording speaks of global elements instead of elements of files, so the same page gets a
  // different title under each setting.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Elementi globali";
  return "Elementi dei file";
}

QCString TranslatorItalian::trCompoundListDescription()
{
  // The C text names only data structures, since C has no classes or interfaces; the general text
  // lists classes, structs, unions and interfaces.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Queste sono le strutture dati con una loro breve descrizione:";
  return "Queste sono le classi, le struct, le union e le interfacce con una loro breve "
         "descrizione:";
}

QCString TranslatorItalian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Indice delle strutture dati";
  return "Indice delle classi";
}

QCString TranslatorItalian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Strutture dati";
  return "Composti";
}

QCString TranslatorItalian::trPublicAttribs()
{
  // C has no access levels, so its text drops "pubblici" and is just "Campi". The static,
  // protected and private attribute headings have no such variant and ignore the option.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Campi";
  return "Attributi pubblici";
}

QCString TranslatorItalian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Strutture dati";
  return "Classi";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorItalian::trClass(bool first_capital, bool singular)
{
  // The unchanging part of the word is given twice, capitalised and in lower case, followed by the
  // singular and the plural ending. "Class" with "e" makes "Classe" and with "i" makes "Classi",
  // so the shared stem must stop just before the letter that changes.
  return nounForm(first_capital, singular, "Class", "class", "e", "i");
}

// file, namespace and directory are the same word in both numbers
QCString TranslatorItalian::trFile(bool first_capital, bool)
{
  // The second parameter, the number flag, has no name because the result does not depend on it;
  // only the capital is chosen.
  return first_capital ? "File" : "file";
}

QCString TranslatorItalian::trNamespace(bool first_capital, bool)
{
  return first_capital ? "Namespace" : "namespace";
}

QCString TranslatorItalian::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grupp", "grupp", "o", "i");
}

QCString TranslatorItalian::trPage(bool first_capital, bool singular)
{
  // A feminine noun in -a takes -e in the plural, so the endings differ from the neighbouring
  // nouns: "pagina" becomes "pagine".
  return nounForm(first_capital, singular, "Pagin", "pagin", "a", "e");
}

QCString TranslatorItalian::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Membr", "membr", "o", "i");
}

QCString TranslatorItalian::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "e", "i");
}

QCString TranslatorItalian::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Autor", "autor", "e", "i");
}

QCString TranslatorItalian::trDir(bool first_capital, bool)
{
  // As with trFile, the number flag is accepted but left unnamed, so asking for a plural still
  // gives "directory".
  return first_capital ? "Directory" : "directory";
}

QCString TranslatorItalian::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Modul", "modul", "o", "i");
}

QCString TranslatorItalian::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tip", "tip", "o", "i");
}

QCString TranslatorItalian::trSubprogram(bool first_capital, bool singular)
{
  // A masculine noun despite its -a, so the plural ending is "i" and not the "e" used in trPage:
  // "sottoprogramma" becomes "sottoprogrammi".
  return nounForm(first_capital, singular, "Sottoprogramm", "sottoprogramm", "a", "i");
}

// ---- completeness phrases ---------------------------------------------------------

QCString TranslatorItalian::trFileListDescription(bool extractAll)
{
  // The first literal is wrapped in QCString because + cannot join two plain character pointers.
  // The brackets round the conditional are needed too, since + binds more tightly than ?:. With
  // extractAll false the result is "Questo è un elenco dei file documentati con una loro breve
  // descrizione:".
  return QCString("Questo è un elenco ") +
         (extractAll ? "di tutti i file " : "dei file documentati ") +
         "con una loro breve descrizione:";
}

QCString TranslatorItalian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Questa è l'elenco ") +
         (extractAll ? "di tutti i namespace " : "dei namespace documentati, ") +
         "con una loro breve descrizione:";
}

QCString TranslatorItalian::trModulesListDescription(bool extractAll)
{
  // Only the word "documentati" comes and goes. It carries its own trailing space, so the empty
  // alternative leaves exactly one space before "con".
  return QCString("Questa è una lista di tutti i moduli ") + (extractAll ? "" : "documentati ") +
         "con una loro breve descrizione:";
}

QCString TranslatorItalian::trNamespaceMemberDescription(bool extractAll)
{
  // extractAll is tested twice, once for what is listed and once for where the links lead, and
  // both tests must point the same way for the sentence to make sense. With true it reads "Questa
  // è la lista di tutti i membri del namespace con collegamenti alla documentazione del namespace
  // per ciascun membro:".
  return QCString("Questa è la lista ") +
         (extractAll ? "di tutti i membri del namespace "
                     : "dei membri documentati del namespace, ") +
         "con collegamenti " +
         (extractAll ? "alla documentazione del namespace per ciascun membro:"
                     : "ai namespace a cui appartengono:");
}

QCString TranslatorItalian::trModulesMemberDescription(bool extractAll)
{
  // "Documentati" is inserted after "moduli" when extractAll is false, giving "Questo è un elenco
  // di tutti i membri dei moduli documentati con collegamenti al modulo a cui appartengono:".
  return QCString("Questo è un elenco di tutti i membri dei moduli ") +
         (extractAll ? "" : "documentati ") + "con collegamenti " +
         (extractAll ? "alla documentazione del modulo per ciascun membro:"
                     : "al modulo a cui appartengono:");
}

QCString TranslatorItalian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Questa è una lista di tutti i membri ") + (extractAll ? "" : "documentati ") +
         "dei tipi di dato con collegamenti " +
         (extractAll ? "ai tipi dato a cui appartengono:"
                     : "alla documentazione della struttura dati per ciascun membro:");
}

QCString TranslatorItalian::trCompoundMembersDescription(bool extractAll)
{
  // Built in steps because two conditions, the C option and extractAll, shape the sentence in two
  // places. Outside C mode with extractAll false the steps give "Questo è un elenco dei membri
  // documentati con collegamenti alla documentazione delle classi a cui appartengono:".
  QCString result("Questo è un elenco ");
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result +=
        extractAll ? "di tutte le struct e le union " : "delle struct e delle union documentate ";
  else
    result += extractAll ? "di tutti i membri " : "dei membri documentati ";
  // Common to all four variants. The trailing space is required, as each ending below starts
  // directly with a word.
  result += "con collegamenti alla documentazione ";
  // Tests the same option as above, so that the target of the links matches the kind of item named
  // in the first half.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result += extractAll ? "della struct/union per ciascun campo:"
                         : "delle struct/union a cui appartengono:";
  else
    result += extractAll ? "della classe a cui appartengono:" : "delle classi a cui appartengono:";
  return result;
}

QCString TranslatorItalian::trFileMembersDescription(bool extractAll)
{
  // Same plan as trCompoundMembersDescription, but the C option affects only the list of items;
  // the link part depends on extractAll alone.
  QCString result("Questo è un elenco ");
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result += extractAll ? "di tutte le funzioni, variabili, definizioni, enumerazioni e "
                           "ridefinizioni di tipo "
                         : "delle funzioni, variabili, definizioni, enumerazioni e ridefinizioni "
                           "di tipo documentate ";
  else
    result +=
        extractAll ? "di tutti gli elementi dei file " : "degli elementi documentati dei file ";
  // No trailing space here, unlike the same step in trCompoundMembersDescription, because a bare
  // colon may follow. The longer ending therefore brings its own leading space.
  result += "con collegamenti alla documentazione";
  // With extractAll false the sentence closes at once: "con collegamenti alla documentazione:".
  // With true it continues "del file a cui appartengono:".
  result += extractAll ? " del file a cui appartengono:" : ":";
  return result;
}

// ---- kind phrases -----------------------------------------------------------------

// a template replaces the opening rather than extending it
static const char *referenceOpening(bool isTemplate)
{
  return isTemplate ? "Template per " : "Riferimenti per ";
}

QCString TranslatorItalian::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  // Each entry holds the article as well as the noun, since the article changes with it (la, il,
  // l'), and ends in a space so the name can follow directly. The four word tables of this group
  // share one order of kinds, class, struct, union, interface, protocol, category, exception, with
  // the Fortran tables using their own terms in the first two places; reordering one would pair a
  // kind with the wrong word.
  static const char *const words[7] = {"la classe ",     "la struct ",     "la union ",
                                       "l'interfaccia ", "il protocollo ", "la categoria ",
                                       "l'eccezione "};
  // For a class Foo this gives "Riferimenti per la classe Foo", or "Template per la classe Foo"
  // when isTemplate is set. The opening is a plain pointer, so it is wrapped in QCString before
  // anything is joined to it.
  return QCString(referenceOpening(isTemplate)) + compoundKindWord(compType, words) + clName;
}

QCString TranslatorItalian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  static const char *const words[7] = {"il modulo",    "il tipo dato",  "l'union",
                                       "l'nterfaccia", "il protocollo", "la categoria",
                                       "l'eccezione"};
  // These table entries have no trailing space, so one is added before the name here. Copying
  // entries between this table and the one in trCompoundReference would lose or double that space.
  return QCString(referenceOpening(isTemplate)) + compoundKindWord(compType, words) + " " + clName;
}

static const char *fromFiles(bool single)
{
  // Starts without a space, so the two methods that use it end their preceding literal with one.
  return single ? "dal seguente file:" : "dai seguenti file:";
}

// the ending after "quest" makes the demonstrative agree with the noun
QCString TranslatorItalian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Entries begin with the last letter of the demonstrative, "a" for feminine nouns and "o" for
  // masculine: "quest" plus "a classe" gives "questa classe", and "quest" plus "o protocollo"
  // gives "questo protocollo". A new noun needs the letter for its gender.
  static const char *const words[7] = {"a classe",     "a struct",    "a union",    "a interfaccia",
                                       "o protocollo", "a categoria", "a eccezione"};
  // "È stata generata" agrees with "documentazione" and so stays the same for every kind. A class
  // described in one file gives "La documentazione per questa classe è stata generata a partire
  // dal seguente file:".
  return QCString("La documentazione per quest") + compoundKindWord(compType, words) +
         " è stata generata a partire " + fromFiles(single);
}

QCString TranslatorItalian::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"o modulo",     "o tipo",      "a union",    "a interfaccia",
                                       "o protocollo", "a categoria", "a eccezione"};
  // Identical to the general version except for the table, where the first two kinds become
  // "questo modulo" and "questo tipo".
  return QCString("La documentazione per quest") + compoundKindWord(compType, words) +
         " è stata generata a partire " + fromFiles(single);
}

QCString TranslatorItalian::trEnumGeneratedFromFiles(bool single)
{
  // The noun is fixed, so no table is needed. The space sits at the start of each alternative
  // instead of after "partire", and "file" is shared because it is the same in both numbers.
  return QCString("La documentazione per questo tipo enumerato è stata generata a partire") +
         (single ? " dal seguente" : " dai seguenti") + " file:";
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorItalian::trWriteList(int numEntries)
{
  // markerList receives the count and the Italian joining text ", e " ("and"). The six sentences
  // below all take their list from this method, so a change here shows in every one of them.
  return markerList(numEntries, ", e ");
}

QCString TranslatorItalian::trInheritsList(int numEntries)
{
  // Only the words round the list belong to this method: numEntries is passed on untouched and the
  // closing full stop is added here, so the list itself must not end with one. The next five
  // methods follow the same pattern.
  return "Eredita da " + trWriteList(numEntries) + ".";
}

QCString TranslatorItalian::trInheritedByList(int numEntries)
{
  return "Base per " + trWriteList(numEntries) + ".";
}

QCString TranslatorItalian::trReimplementedFromList(int numEntries)
{
  return "Reimplementa " + trWriteList(numEntries) + ".";
}

QCString TranslatorItalian::trReimplementedInList(int numEntries)
{
  return "Reimplementata in " + trWriteList(numEntries) + ".";
}

QCString TranslatorItalian::trImplementedFromList(int numEntries)
{
  return "Implementa " + trWriteList(numEntries) + ".";
}

QCString TranslatorItalian::trImplementedInList(int numEntries)
{
  return "Implementato in " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorItalian::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                       int minutes, int seconds, bool includeTime)
{
  // The week starts on Monday here. The position of each name carries its meaning, so the order
  // must stay in step with the way dayName reads the table.
  static const char *const days[] = {"Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom"};
  // January comes first, and the order has to match what monthName expects of the table.
  static const char *const months[] = {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu",
                                       "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
  QCString sdate;
  // Day number before month, as Italian dates are written, with no leading zero: a Monday, the
  // third of February 2020, becomes "Lun 3 Feb 2020".
  sdate.sprintf("%s %d %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  // Without includeTime the values for hour, minutes and seconds are not used at all, and the text
  // ends at the year.
  if (includeTime)
  {
    QCString stime;
    // "%.2d" fills each number to two digits, so 9, 5 and 3 become " 09:05:03". The leading space
    // separates the time from the year already in sdate.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorItalian::trGeneratedAutomatically(const char *s)
{
  QCString result("Generato automaticamente da Quorvex");
  // A null s leaves out the "per" part, and the sentence still reads correctly. With "Demo" the
  // end becomes "per Demo a partire dal codice sorgente."
  if (s) result += QCString(" per ") + s;
  result += " a partire dal codice sorgente.";
  return result;
}

QCString TranslatorItalian::trGeneratedAt(const char *date, const char *projName)
{
  // The date is joined as received, already formatted; only projName is tested for null.
  QCString result = QCString("Generato ") + date;
  if (projName) result += QCString(" per ") + projName;
  // The text deliberately stops at "da" ("by") without a space, so the name of the generator has
  // to follow, set off by its own separator. With the date "Lun 3 Feb 2020" and the project "Demo"
  // it reads "Generato Lun 3 Feb 2020 per Demo da".
  result += " da";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorItalian::trSearchResults(int numDocuments)
{
  // Zero and one have sentences of their own because noun and verb change with the number; neither
  // contains a marker to fill in.
  if (numDocuments == 0) return "Nessun documento soddisfa la tua richiesta.";
  if (numDocuments == 1) return "Trovato <b>1</b> documento che soddisfa la tua richiesta.";
  // Any other count ends here. $num is returned as it stands, not replaced by numDocuments, so it
  // must survive translation for the number to be filled in later. The remark on the order of
  // matches appears only here, where there can be more than one.
  return "Trovati <b>$num</b> documenti che soddisfano la tua richiesta. Le corrispondenze "
         "migliori sono in testa.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorItalian::trLegendDocs()
{
  // One text in three parts: example code, a reference to the graph image, and the meaning of
  // boxes and arrows. The text is still input for the generator, with \code and \endcode round the
  // example, which is why those backslashes are doubled. The configured DOT_IMAGE_FORMAT completes
  // the file name, so "png" gives "graph_legend.png". The image is only referred to here, not
  // made, and the colours and class names in the text have to match what it shows.
  return QCString("Questa pagina spiega come interpretare i grafi generati da quorvex.<p>\n"
                  "Si consideri l'esempio seguente:\n"
                  "\\code\n"
                  "/*! Classe invisibile a causa del troncamento */\n"
                  "class Invisible { };\n\n"
                  "/*! Classe troncata, la relazione di ereditarietà è nascosta */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Classe non documentata con i commenti speciali di quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Classe che viene ereditata con ereditarietà pubblica */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Classe template */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Classe che viene ereditata con ereditarietà protetta */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Classe che viene ereditata con ereditarietà privata */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Classe usata dalla classe Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Classe che eredita da varie altre classi */\n"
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
                  "Ne risulterà il grafo seguente:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center></p>\n"
         "<p>\n"
         "I riquadri del grafo qui sopra hanno il significato seguente:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Un riquadro pieno grigio rappresenta la struct o la classe per cui il grafo è "
         "stato generato.</li>\n"
         "<li>Un riquadro con un bordo nero denota una struct o una classe documentata.</li>\n"
         "<li>Un riquadro con un bordo grigio denota una struct o una classe non "
         "documentata.</li>\n"
         "<li>Un riquadro con un bordo rosso denota una struct o una classe documentata per "
         "la quale non sono mostrate tutte le relazioni di ereditarietà o di contenimento. Un "
         "grafo viene troncato se non rientra nei limiti prestabiliti.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Le frecce hanno il significato seguente:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Una freccia blu scuro indica una relazione di ereditarietà pubblica tra due "
         "classi.</li>\n"
         "<li>Una freccia verde scuro indica un'ereditarietà protetta.</li>\n"
         "<li>Una freccia rosso scuro indica un'ereditarietà privata.</li>\n"
         "<li>Una freccia viola tratteggiata indica che una classe è contenuta o usata da "
         "un'altra classe. La freccia è etichettata con la variabile o le variabili attraverso "
         "cui la struct o la classe puntata è accessibile.</li>\n"
         "<li>Una freccia gialla tratteggiata indica la relazione tra un'istanza di un template "
         "e la classe template da cui è stata istanziata. La freccia è etichettata con i "
         "parametri di template dell'istanza.</li>\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorItalian::trClassDiagram(const char *clName)
{
  // Ends with the bare name, whereas trCollaborationDiagram and trInclDepGraph close with a colon.
  return QCString("Diagramma delle classi per ") + clName;
}

QCString TranslatorItalian::trFileReference(const char *fileName)
{
  return QCString("Riferimenti per il file ") + fileName;
}

QCString TranslatorItalian::trNamespaceReference(const char *namespaceName)
{
  return QCString("Riferimenti per il namespace ") + namespaceName;
}

QCString TranslatorItalian::trCollaborationDiagram(const char *clName)
{
  return QCString("Diagramma di collaborazione per ") + clName + ":";
}

QCString TranslatorItalian::trInclDepGraph(const char *fName)
{
  return QCString("Grafo delle dipendenze di inclusione per ") + fName + ":";
}

QCString TranslatorItalian::trPackage(const char *name)
{
  return QCString("Package ") + name;
}

QCString TranslatorItalian::trSourceFile(QCString &filename)
{
  // Starts with a space, so it can follow other text directly. filename is only read, but as a
  // non-const reference it needs a QCString variable; a temporary or a literal cannot be passed.
  return " File sorgente " + filename;
}

QCString TranslatorItalian::trDirReference(const char *dirName)
{
  return QCString("Riferimenti per la directory ") + dirName;
}

QCString TranslatorItalian::trModuleReference(const char *namespaceName)
{
  return QCString("Riferimenti per il modulo ") + namespaceName;
}

QCString TranslatorItalian::trDirRelation(const char *name)
{
  return QCString("Relazione per ") + name;
}

QCString TranslatorItalian::trDirDependency(const char *name)
{
  // Same words as trDirDepGraph but without the final colon, so this one suits a title and the
  // other an introduction to the graph.
  return QCString("Grafo di dipendenza delle directory per ") + name;
}

QCString TranslatorItalian::trFileIn(const char *name)
{
  return QCString("File in ") + name;
}

QCString TranslatorItalian::trIncludesFileIn(const char *name)
{
  return QCString("Include il file in ") + name;
}

QCString TranslatorItalian::trDirDepGraph(const char *name)
{
  return QCString("Grafo di dipendenza delle directory per ") + name + ":";
}

QCString TranslatorItalian::trAndMore(const QCString &number)
{
  // number arrives already as text and is set between the words: "5" gives "e altri 5 ...".
  return "e altri " + number + " ...";
}

QCString TranslatorItalian::trEnumReference(const char *name)
{
  return QCString("Riferimenti per il tipo enumerato ") + name;
}

QCString TranslatorItalian::trInheritedFrom(const char *members, const char *what)
{
  // members is the heading of the inherited group and what is the class it comes from. "Membri
  // pubblici" and "Base" give "Membri pubblici ereditati da Base". Wrapping members in QCString
  // lets + join it to the literal that follows.
  return QCString(members) + " ereditati da " + what;
}
