/*
 * Supplies the Greek text that the documentation generator puts into its output, as the method
 * bodies of TranslatorGreek. The methods keep no state: a result depends on the arguments, on
 * constant text and, for some phrases, on two configuration settings read at call time. Many
 * phrases are plain literals turned into QCString. Others go through helpers: nounForm joins a
 * stem and an ending, compoundKindWord picks from a table of kinds, and markerList makes the text
 * of a list. Markers such as @0 and $num leave here unfilled. Spaces, colons and lower case belong
 * to the phrases, so changing them changes how they join their surroundings.
 */
#include "translator_gr.h"

#include "config.h"
#include "languageshape.h"

QCString TranslatorGreek::idLanguage()
{
  return "greek";
}

// Babel takes the last language in its option list as the main one. With greek,english the
// document therefore starts in English and Greek is loaded beside it, so swapping the two names
// changes the default language of the LaTeX output. The newline ends the preamble line.
QCString TranslatorGreek::latexLanguageSupportCommand()
{
  return "\\usepackage[greek,english]{babel}\n";
}

QCString TranslatorGreek::idLanguageCharset()
{
  // Has to agree with the bytes of the literals in this file, which are Greek letters stored
  // directly and not as escapes. Saving the file in another encoding would make this value untrue
  // for its own phrases.
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorGreek::trRelatedFunctions()
{
  return "Σχετικές Συναρτήσεις";
}

QCString TranslatorGreek::trRelatedSubscript()
{
  // Carries its own parentheses and full stop because it is a remark to the heading from
  // trRelatedFunctions, not a heading itself.
  return "(Σημειώστε ότι αυτές δεν είναι συναρτήσεις μέλη.)";
}

QCString TranslatorGreek::trDetailedDescription()
{
  return "Λεπτομερής Περιγραφή";
}

QCString TranslatorGreek::trMemberTypedefDocumentation()
{
  return "Τεκμηρίωση Μελών Typedef";
}

QCString TranslatorGreek::trMemberEnumerationDocumentation()
{
  return "Τεκμηρίωση Απαριθμήσεων Μελών";
}

QCString TranslatorGreek::trMemberFunctionDocumentation()
{
  return "Τεκμηρίωση Συναρτήσεων Μελών";
}

QCString TranslatorGreek::trMore()
{
  return "Περισσότερα...";
}

QCString TranslatorGreek::trListOfAllMembers()
{
  return "Λίστα όλων των μελών";
}

QCString TranslatorGreek::trMemberList()
{
  return "Λίστα Μελών";
}

QCString TranslatorGreek::trThisIsTheListOfAllMembers()
{
  // The trailing space is deliberate: a name is meant to follow at once, and
  // trIncludingInheritedMembers then continues the same sentence. For a class Foo the parts read
  // "... των μελών της Foo, συμπεριλαμβανομένων ...".
  return "Ακολουθεί η πλήρης λίστα των μελών της ";
}

QCString TranslatorGreek::trIncludingInheritedMembers()
{
  // Starts with a comma and no space, since it attaches directly to the name that follows the text
  // of trThisIsTheListOfAllMembers.
  return ", συμπεριλαμβανομένων όλων των κληρονομημένων μελών.";
}

QCString TranslatorGreek::trEnumName()
{
  return "όνομα απαρίθμησης";
}

QCString TranslatorGreek::trEnumValue()
{
  return "τιμή απαρίθμησης";
}

QCString TranslatorGreek::trDefinedIn()
{
  return "ορίζεται στο";
}

QCString TranslatorGreek::trModules()
{
  // The same Greek noun serves here and in the trModulesList family further down, so the two
  // groups of phrases cannot be told apart by wording. Check which method is meant before changing
  // one of them.
  return "Υπομονάδες";
}

QCString TranslatorGreek::trClassHierarchy()
{
  return "Ιεραρχία Κλάσεων";
}

QCString TranslatorGreek::trFileList()
{
  return "Λίστα Αρχείων";
}

QCString TranslatorGreek::trRelatedPages()
{
  return "Σχετικές Σελίδες";
}

QCString TranslatorGreek::trExamples()
{
  return "Παραδείγματα";
}

QCString TranslatorGreek::trSearch()
{
  return "Αναζήτηση";
}

QCString TranslatorGreek::trClassHierarchyDescription()
{
  // The two literals are joined at compile time with nothing between them. The space before the
  // first closing quote is what keeps the last two words apart.
  return "Αυτή η λίστα κληρονομικότητας είναι ταξινομημένη κατά προσέγγιση, αλλά όχι πλήρως, "
         "αλφαβητικά:";
}

QCString TranslatorGreek::trExamplesDescription()
{
  return "Ακολουθεί η λίστα όλων των παραδειγμάτων:";
}

QCString TranslatorGreek::trRelatedPagesDescription()
{
  return "Ακολουθεί η λίστα όλων των σχετικών σελίδων τεκμηρίωσης:";
}

QCString TranslatorGreek::trModulesDescription()
{
  return "Ακολουθεί η λίστα όλων των υπομονάδων:";
}

QCString TranslatorGreek::trDocumentation()
{
  return "Τεκμηρίωση";
}

QCString TranslatorGreek::trModuleIndex()
{
  return "Ευρετήριο Υπομονάδων";
}

QCString TranslatorGreek::trHierarchicalIndex()
{
  return "Ιεραρχικό Ευρετήριο";
}

QCString TranslatorGreek::trFileIndex()
{
  return "Ευρετήριο Αρχείων";
}

QCString TranslatorGreek::trModuleDocumentation()
{
  return "Τεκμηρίωση Υπομονάδων";
}

QCString TranslatorGreek::trFileDocumentation()
{
  return "Τεκμηρίωση Αρχείων";
}

QCString TranslatorGreek::trExampleDocumentation()
{
  return "Τεκμηρίωση Παραδειγμάτων";
}

QCString TranslatorGreek::trPageDocumentation()
{
  return "Τεκμηρίωση Σελίδων";
}

QCString TranslatorGreek::trReferenceManual()
{
  return "Εγχειρίδιο Αναφοράς";
}

QCString TranslatorGreek::trDefines()
{
  // Translated as "macros", which matches trDefineDocumentation; a new term has to go into both.
  return "Μακροεντολές";
}

QCString TranslatorGreek::trFuncProtos()
{
  return "Πρωτότυπα Συναρτήσεων";
}

QCString TranslatorGreek::trTypedefs()
{
  return "Ορισμοί Τύπων";
}

QCString TranslatorGreek::trEnumerations()
{
  return "Απαριθμήσεις";
}

QCString TranslatorGreek::trFunctions()
{
  return "Συναρτήσεις";
}

QCString TranslatorGreek::trVariables()
{
  return "Μεταβλητές";
}

QCString TranslatorGreek::trEnumerationValues()
{
  return "Τιμές Απαριθμήσεων";
}

QCString TranslatorGreek::trDefineDocumentation()
{
  return "Τεκμηρίωση Μακροεντολών";
}

QCString TranslatorGreek::trFunctionPrototypeDocumentation()
{
  return "Τεκμηρίωση Πρωτοτύπων Συναρτήσεων";
}

QCString TranslatorGreek::trTypedefDocumentation()
{
  return "Τεκμηρίωση Ορισμών Τύπων";
}

QCString TranslatorGreek::trEnumerationTypeDocumentation()
{
  return "Τεκμηρίωση Τύπων Απαρίθμησης";
}

QCString TranslatorGreek::trFunctionDocumentation()
{
  return "Τεκμηρίωση Συναρτήσεων";
}

QCString TranslatorGreek::trVariableDocumentation()
{
  return "Τεκμηρίωση Μεταβλητών";
}

QCString TranslatorGreek::trWrittenBy()
{
  return "γραμμένο από";
}

QCString TranslatorGreek::trForInternalUseOnly()
{
  return "Μόνο για εσωτερική χρήση.";
}

QCString TranslatorGreek::trWarning()
{
  return "Προειδοποίηση";
}

QCString TranslatorGreek::trVersion()
{
  return "Έκδοση";
}

QCString TranslatorGreek::trDate()
{
  return "Ημερομηνία";
}

QCString TranslatorGreek::trReturns()
{
  return "Επιστρέφει";
}

QCString TranslatorGreek::trSeeAlso()
{
  return "Δείτε επίσης";
}

QCString TranslatorGreek::trParameters()
{
  return "Παράμετροι";
}

QCString TranslatorGreek::trExceptions()
{
  return "Εξαιρέσεις";
}

QCString TranslatorGreek::trGeneratedBy()
{
  return "Δημιουργήθηκε από";
}

QCString TranslatorGreek::trNamespaceList()
{
  return "Λίστα Χώρων Ονομάτων";
}

QCString TranslatorGreek::trFriends()
{
  return "Φίλοι";
}

QCString TranslatorGreek::trRelatedFunctionDocumentation()
{
  // The wording covers friends as well as related functions, so it is wider than the heading in
  // trRelatedFunctions and also matches trFriends.
  return "Τεκμηρίωση Φίλων και Σχετικών Συναρτήσεων";
}

QCString TranslatorGreek::trPublicMembers()
{
  // Says "public member functions", not "public members". Data members have their own heading in
  // trPublicAttribs, and the protected and private variants below divide things the same way.
  return "Δημόσιες Συναρτήσεις Μέλη";
}

QCString TranslatorGreek::trPublicSlots()
{
  // The word Slots stays in Latin letters as a Qt term, and the adjective is neuter plural to go
  // with it. The protected and private headings follow the same pattern.
  return "Δημόσια Slots";
}

QCString TranslatorGreek::trSignals()
{
  return "Σήματα";
}

QCString TranslatorGreek::trStaticPublicMembers()
{
  return "Στατικές Δημόσιες Συναρτήσεις Μέλη";
}

QCString TranslatorGreek::trProtectedMembers()
{
  return "Προστατευμένες Συναρτήσεις Μέλη";
}

QCString TranslatorGreek::trProtectedSlots()
{
  return "Προστατευμένα Slots";
}

QCString TranslatorGreek::trStaticProtectedMembers()
{
  return "Στατικές Προστατευμένες Συναρτήσεις Μέλη";
}

QCString TranslatorGreek::trPrivateMembers()
{
  return "Ιδιωτικές Συναρτήσεις Μέλη";
}

QCString TranslatorGreek::trPrivateSlots()
{
  return "Ιδιωτικά Slots";
}

QCString TranslatorGreek::trStaticPrivateMembers()
{
  return "Στατικές Ιδιωτικές Συναρτήσεις Μέλη";
}

QCString TranslatorGreek::trNamespaceMembers()
{
  return "Μέλη Χώρων Ονομάτων";
}

QCString TranslatorGreek::trNamespaceIndex()
{
  return "Ευρετήριο Χώρων Ονομάτων";
}

QCString TranslatorGreek::trNamespaceDocumentation()
{
  return "Τεκμηρίωση Χώρων Ονομάτων";
}

QCString TranslatorGreek::trNamespaces()
{
  return "Χώροι Ονομάτων";
}

QCString TranslatorGreek::trAlphabeticalList()
{
  return "Αλφαβητική Λίστα";
}

QCString TranslatorGreek::trReturnValues()
{
  return "Τιμές Επιστροφής";
}

QCString TranslatorGreek::trMainPage()
{
  return "Κύρια Σελίδα";
}

QCString TranslatorGreek::trPageAbbreviation()
{
  return "σελ.";
}

QCString TranslatorGreek::trDefinedAtLineInSourceFile()
{
  return "Ορισμός στη γραμμή @0 του αρχείου @1.";
}

QCString TranslatorGreek::trDefinedInSourceFile()
{
  // With no line number in the sentence, the file is @0 here, whereas it is @1 in
  // trDefinedAtLineInSourceFile. Copying the marker from that phrase would point at the wrong
  // argument.
  return "Ορισμός στο αρχείο @0.";
}

QCString TranslatorGreek::trDeprecated()
{
  return "Παρωχημένο";
}

QCString TranslatorGreek::trConstructorDocumentation()
{
  // The ampersand is a plain character, not an HTML entity, so this text is not ready-made markup
  // in the way trLegendDocs is.
  return "Τεκμηρίωση Constructor & Destructor";
}

QCString TranslatorGreek::trGotoSourceCode()
{
  return "Μετάβαση στον πηγαίο κώδικα αυτού του αρχείου.";
}

QCString TranslatorGreek::trGotoDocumentation()
{
  return "Μετάβαση στην τεκμηρίωση αυτού του αρχείου.";
}

QCString TranslatorGreek::trPrecondition()
{
  return "Προϋπόθεση";
}

QCString TranslatorGreek::trPostcondition()
{
  return "Μετασυνθήκη";
}

QCString TranslatorGreek::trInvariant()
{
  return "Αναλλοίωτο";
}

QCString TranslatorGreek::trInitialValue()
{
  // The colon is part of the phrase, as in trDefineValue and trSearchMatches, so adding another
  // after it would double it.
  return "Αρχική τιμή:";
}

QCString TranslatorGreek::trCode()
{
  return "κώδικας";
}

QCString TranslatorGreek::trGraphicalHierarchy()
{
  return "Γραφική Ιεραρχία Κλάσεων";
}

QCString TranslatorGreek::trGotoGraphicalHierarchy()
{
  return "Μετάβαση στη γραφική ιεραρχία κλάσεων";
}

QCString TranslatorGreek::trGotoTextualHierarchy()
{
  return "Μετάβαση στην κειμενική ιεραρχία κλάσεων";
}

QCString TranslatorGreek::trPageIndex()
{
  return "Ευρετήριο Σελίδων";
}

QCString TranslatorGreek::trNote()
{
  return "Σημείωση";
}

QCString TranslatorGreek::trPublicTypes()
{
  return "Δημόσιοι Τύποι";
}

QCString TranslatorGreek::trStaticPublicAttribs()
{
  return "Στατικά Δημόσια Χαρακτηριστικά";
}

QCString TranslatorGreek::trProtectedTypes()
{
  return "Προστατευμένοι Τύποι";
}

QCString TranslatorGreek::trProtectedAttribs()
{
  return "Προστατευμένα Χαρακτηριστικά";
}

QCString TranslatorGreek::trStaticProtectedAttribs()
{
  return "Στατικά Προστατευμένα Χαρακτηριστικά";
}

QCString TranslatorGreek::trPrivateTypes()
{
  return "Ιδιωτικοί Τύποι";
}

QCString TranslatorGreek::trPrivateAttribs()
{
  return "Ιδιωτικά Χαρακτηριστικά";
}

QCString TranslatorGreek::trStaticPrivateAttribs()
{
  return "Στατικά Ιδιωτικά Χαρακτηριστικά";
}

QCString TranslatorGreek::trTodo()
{
  return "Προς υλοποίηση";
}

QCString TranslatorGreek::trTodoList()
{
  return "Λίστα Εκκρεμοτήτων";
}

QCString TranslatorGreek::trReferencedBy()
{
  return "Αναφέρεται από";
}

QCString TranslatorGreek::trRemarks()
{
  return "Παρατηρήσεις";
}

QCString TranslatorGreek::trAttention()
{
  return "Προσοχή";
}

QCString TranslatorGreek::trInclByDepGraph()
{
  // A whole sentence that ends in a colon because the graph it introduces comes next. trCallGraph
  // and trCallerGraph are built the same way.
  return "Αυτό το διάγραμμα δείχνει ποια αρχεία συμπεριλαμβάνουν άμεσα ή έμμεσα αυτό το αρχείο:";
}

QCString TranslatorGreek::trSince()
{
  return "Από";
}

QCString TranslatorGreek::trLegendTitle()
{
  return "Υπόμνημα Διαγράμματος";
}

QCString TranslatorGreek::trLegend()
{
  // Lower case, unlike trLegendTitle, which is the title-style form of the same word.
  return "υπόμνημα";
}

QCString TranslatorGreek::trTest()
{
  return "Δοκιμή";
}

QCString TranslatorGreek::trTestList()
{
  return "Λίστα Δοκιμών";
}

QCString TranslatorGreek::trDCOPMethods()
{
  // DCOP is a KDE technology name and stays untranslated; the rest is the wording for member
  // functions used in trPublicMembers.
  return "Συναρτήσεις Μέλη DCOP";
}

QCString TranslatorGreek::trProperties()
{
  return "Ιδιότητες";
}

QCString TranslatorGreek::trPropertyDocumentation()
{
  return "Τεκμηρίωση Ιδιοτήτων";
}

QCString TranslatorGreek::trPackageList()
{
  return "Λίστα Πακέτων";
}

QCString TranslatorGreek::trPackageListDescription()
{
  return "Ακολουθούν τα πακέτα με σύντομες περιγραφές (αν υπάρχουν):";
}

QCString TranslatorGreek::trPackages()
{
  return "Πακέτα";
}

QCString TranslatorGreek::trDefineValue()
{
  return "Τιμή:";
}

QCString TranslatorGreek::trBug()
{
  return "Σφάλμα";
}

QCString TranslatorGreek::trBugList()
{
  return "Λίστα Σφαλμάτων";
}

QCString TranslatorGreek::trRTFansicp()
{
  // Windows code page 1253 is the Greek one, returned as text and not as a number. It concerns RTF
  // and is separate from the utf-8 that idLanguageCharset reports.
  return "1253";
}

QCString TranslatorGreek::trRTFCharSet()
{
  // RTF font character set 161 is Greek. It belongs with the code page in trRTFansicp, so the two
  // have to be changed together or fonts and text would disagree.
  return "161";
}

QCString TranslatorGreek::trRTFGeneralIndex()
{
  return "Ευρετήριο";
}

QCString TranslatorGreek::trReferences()
{
  return "Αναφορές";
}

QCString TranslatorGreek::trRTFTableOfContents()
{
  return "Πίνακας Περιεχομένων";
}

QCString TranslatorGreek::trDeprecatedList()
{
  return "Λίστα Παρωχημένων";
}

QCString TranslatorGreek::trEvents()
{
  return "Συμβάντα";
}

QCString TranslatorGreek::trEventDocumentation()
{
  return "Τεκμηρίωση Συμβάντων";
}

QCString TranslatorGreek::trPackageTypes()
{
  return "Τύποι Πακέτου";
}

QCString TranslatorGreek::trPackageMembers()
{
  return "Συναρτήσεις Πακέτου";
}

QCString TranslatorGreek::trStaticPackageMembers()
{
  return "Στατικές Συναρτήσεις Πακέτου";
}

QCString TranslatorGreek::trPackageAttribs()
{
  return "Χαρακτηριστικά Πακέτου";
}

QCString TranslatorGreek::trStaticPackageAttribs()
{
  return "Στατικά Χαρακτηριστικά Πακέτου";
}

QCString TranslatorGreek::trAll()
{
  return "Όλα";
}

QCString TranslatorGreek::trCallGraph()
{
  return "Το διάγραμμα κλήσεων αυτής της συνάρτησης:";
}

QCString TranslatorGreek::trSearchForIndex()
{
  return "Αναζήτηση για";
}

QCString TranslatorGreek::trSearchResultsTitle()
{
  return "Αποτελέσματα Αναζήτησης";
}

QCString TranslatorGreek::trSearchMatches()
{
  return "Ταιριάσματα:";
}

QCString TranslatorGreek::trDirIndex()
{
  return "Ιεραρχία Καταλόγων";
}

QCString TranslatorGreek::trDirDocumentation()
{
  return "Τεκμηρίωση Καταλόγων";
}

QCString TranslatorGreek::trDirectories()
{
  return "Κατάλογοι";
}

QCString TranslatorGreek::trDirDescription()
{
  return "Αυτή η ιεραρχία καταλόγων είναι ταξινομημένη κατά προσέγγιση, αλλά όχι πλήρως, "
         "αλφαβητικά:";
}

QCString TranslatorGreek::trOverloadText()
{
  // Also two literals joined by the compiler; the space after the article at the end of the first
  // one must stay.
  return "Αυτή είναι μια υπερφορτωμένη συνάρτηση μέλος, που δίνεται για ευκολία. Διαφέρει από την "
         "παραπάνω συνάρτηση μόνο στα ορίσματα που δέχεται.";
}

QCString TranslatorGreek::trCallerGraph()
{
  return "Το διάγραμμα των συναρτήσεων που καλούν αυτή τη συνάρτηση:";
}

QCString TranslatorGreek::trEnumerationValueDocumentation()
{
  return "Enumerator Documentation";
}

QCString TranslatorGreek::trMemberFunctionDocumentationFortran()
{
  // First of the Fortran wordings: this one names subroutines beside functions, and the compound
  // phrases that follow speak of data types where the general ones speak of classes.
  return "Τεκμηρίωση Συναρτήσεων και Υπορουτινών Μελών";
}

QCString TranslatorGreek::trCompoundListFortran()
{
  return "Λίστα Τύπων Δεδομένων";
}

QCString TranslatorGreek::trCompoundMembersFortran()
{
  return "Πεδία Τύπων Δεδομένων";
}

QCString TranslatorGreek::trCompoundListDescriptionFortran()
{
  return "Ακολουθούν οι τύποι δεδομένων με σύντομες περιγραφές:";
}

QCString TranslatorGreek::trCompoundIndexFortran()
{
  return "Ευρετήριο Τύπων Δεδομένων";
}

QCString TranslatorGreek::trTypeDocumentation()
{
  return "Τεκμηρίωση Τύπων Δεδομένων";
}

QCString TranslatorGreek::trSubprograms()
{
  return "Συναρτήσεις και Υπορουτίνες";
}

QCString TranslatorGreek::trSubprogramDocumentation()
{
  return "Τεκμηρίωση Συναρτήσεων και Υπορουτινών";
}

QCString TranslatorGreek::trDataTypes()
{
  return "Τύποι Δεδομένων";
}

QCString TranslatorGreek::trModulesList()
{
  return "Λίστα Υπομονάδων";
}

QCString TranslatorGreek::trModulesMembers()
{
  return "Μέλη Υπομονάδων";
}

QCString TranslatorGreek::trModulesIndex()
{
  return "Ευρετήριο Λίστας Υπομονάδων";
}

QCString TranslatorGreek::trTypeConstraints()
{
  return "Περιορισμοί Τύπων";
}

QCString TranslatorGreek::trLoading()
{
  return "Φόρτωση...";
}

QCString TranslatorGreek::trGlobalNamespace()
{
  return "Καθολικός Χώρος Ονομάτων";
}

QCString TranslatorGreek::trSearching()
{
  // Shares its first word with trSearch but adds "in progress" and dots, so a running search can
  // be told from the search label.
  return "Αναζήτηση σε εξέλιξη...";
}

QCString TranslatorGreek::trNoMatches()
{
  return "Δεν βρέθηκαν αποτελέσματα";
}

QCString TranslatorGreek::trCiteReferences()
{
  return "Βιβλιογραφικές Αναφορές";
}

QCString TranslatorGreek::trCopyright()
{
  return "Πνευματικά Δικαιώματα";
}

QCString TranslatorGreek::trDetailLevel()
{
  return "επίπεδο λεπτομέρειας";
}

QCString TranslatorGreek::trTemplateParameters()
{
  return "Παράμετροι Προτύπου";
}

QCString TranslatorGreek::trAdditionalInheritedMembers()
{
  return "Επιπλέον Κληρονομημένα Μέλη";
}

QCString TranslatorGreek::trProvidedByCategory()
{
  return "Παρέχεται από την κατηγορία @1.";
}

QCString TranslatorGreek::trExtendsClass()
{
  return "Κληρονομει την κλάση @1.";
}

QCString TranslatorGreek::trClassMethods()
{
  return "Μέθοδοι Κλάσης";
}

QCString TranslatorGreek::trInstanceMethods()
{
  return "Μέθοδοι Στιγμιοτύπου";
}

QCString TranslatorGreek::trMethodDocumentation()
{
  return "Τεκμηρίωση Μεθόδων";
}

QCString TranslatorGreek::trDesignOverview()
{
  return "Επισκόπηση Σχεδίασης";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorGreek::trClass(bool first_capital, bool)
{
  // The noun is written out whole instead of going through nounForm, and the second flag is
  // unnamed, so the result varies with first_capital alone.
  return first_capital ? "Κλάση" : "κλάση";
}

QCString TranslatorGreek::trFile(bool first_capital, bool singular)
{
  // The arguments are the capitalised stem, the lower-case stem, the singular ending and the
  // plural ending. A capitalised plural takes "Αρχεί" and "α" and gives "Αρχεία"; a lower-case
  // singular gives "αρχείο".
  return nounForm(first_capital, singular, "Αρχεί", "αρχεί", "ο", "α");
}

QCString TranslatorGreek::trNamespace(bool first_capital, bool singular)
{
  // Keeps the English noun, so the singular ending is empty and the plural one is the English s:
  // "namespace" and "namespaces". The fixed phrases use the Greek term instead, as in
  // trNamespaces.
  return nounForm(first_capital, singular, "Namespace", "namespace", "", "s");
}

QCString TranslatorGreek::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Ομάδ", "ομάδ", "α", "ες");
}

QCString TranslatorGreek::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Σελίδ", "σελίδ", "α", "ες");
}

QCString TranslatorGreek::trMember(bool first_capital, bool singular)
{
  // The accent stays on the stem in both numbers, which lets the stem end right after it: "Μέλος"
  // and "Μέλη".
  return nounForm(first_capital, singular, "Μέλ", "μέλ", "ος", "η");
}

QCString TranslatorGreek::trGlobal(bool first_capital, bool singular)
{
  // An adjective in the feminine, and the accent sits on the ending. The stem is therefore
  // unaccented: "Καθολική", "Καθολικές".
  return nounForm(first_capital, singular, "Καθολικ", "καθολικ", "ή", "ές");
}

QCString TranslatorGreek::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Συγραφ", "συγραφ", "έας", "είς");
}

QCString TranslatorGreek::trDir(bool first_capital, bool singular)
{
  // Both endings follow the same o, so it stays in the stem and the endings are one letter long:
  // "Κατάλογος", "Κατάλογοι".
  return nounForm(first_capital, singular, "Κατάλογο", "κατάλογο", "ς", "ι");
}

QCString TranslatorGreek::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Υπομονάδ", "υπομονάδ", "α", "ες");
}

QCString TranslatorGreek::trSubprogram(bool first_capital, bool singular)
{
  // The stem stops before the first o because the accent moves between the numbers: singular
  // "υποπρόγραμμα", plural "υποπρογράμματα". A longer shared stem would put the accent in the
  // wrong place in one of them.
  return nounForm(first_capital, singular, "Υποπρ", "υποπρ", "όγραμμα", "ογράμματα");
}

// Two parts make the phrase: nounForm gives the noun in the right number, then a genitive is added
// that is the same for singular and plural. The qualifier has to test first_capital itself, since
// nounForm handles just the noun. A capitalised plural gives "Τύποι Δεδομένων".
QCString TranslatorGreek::trType(bool first_capital, bool singular)
{
  // the stem keeps its o, so the singular ending is the final s alone
  return nounForm(first_capital, singular, "Τύπο", "τύπο", "ς", "ι") +
         (first_capital ? " Δεδομένων" : "  δεδομένων");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorGreek::trCompoundReference(const char *clName, CompoundType compType,
                                              bool isTemplate)
{
  // Order matters, because the word is chosen by compound kind: class, struct, union, interface,
  // protocol, category, exception. The other tables of seven in this file keep the same slots. The
  // words are genitives that depend on "Αναφορά", and they carry a space on both sides so that
  // nothing else has to add one.
  static const char *const words[7] = {" Κλάσης ",      " Δομής ",       " Ένωσης ",
                                       " Διασύνδεσης ", " Πρωτοκόλλου ", " Κατηγορίας ",
                                       " Εξαίρεσης "};
  QCString result("Αναφορά");
  // Has a leading space but no trailing one, since the kind word brings its own. For a class
  // template Foo the parts add up to "Αναφορά Προτύπου Κλάσης Foo"; without the template flag the
  // result is "Αναφορά Κλάσης Foo".
  if (isTemplate) result += " Προτύπου";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

QCString TranslatorGreek::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                     bool isTemplate)
{
  // Same slots as in trCompoundReference, but the class slot means a module and the struct slot a
  // type. The entries have a leading space only, because the name now comes before them.
  static const char *const words[7] = {" Υπομονάδα",  " Τύπος",     " Ένωση",   " Interface",
                                       " Πρωτόκολλο", " Κατηγορία", " Εξαίρεση"};
  // The name opens the phrase here, the reverse of trCompoundReference. A module template named
  // foo becomes "foo Υπομονάδα Πρότυπο Δήλωση".
  QCString result(clName);
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " Πρότυπο";
  result += " Δήλωση";
  return result;
}

QCString TranslatorGreek::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Entries hold the demonstrative and article along with the noun, because these change with its
  // gender. They have no outer spaces; the sentence around them supplies those.
  static const char *const words[7] = {
      "αυτή την κλάση",     "αυτή τη δομή",       "αυτή την ένωση",   "αυτή τη διασύνδεση",
      "αυτό το πρωτόκολλο", "αυτή την κατηγορία", "αυτή την εξαίρεση"};
  // The article is split: its first letter closes the fixed part and each alternative begins with
  // the vowel that completes it. One file gives "το ακόλουθο αρχείο:", several give "τα ακόλουθα
  // αρχεία:". The parentheses are required, as + binds more tightly than the conditional operator.
  return QCString("Η τεκμηρίωση για ") + compoundKindWord(compType, words) +
         " δημιουργήθηκε απο τ" + (single ? "ο ακόλουθο αρχείο:" : "α ακόλουθα αρχεία:");
}

QCString TranslatorGreek::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  // The first two slots become module and data type, and the interface keeps its English name with
  // a neuter article. The remaining slots match trGeneratedFromFiles.
  static const char *const words[7] = {
      "αυτή την υπομονάδα", "αυτό τον τύπο δεδομένων", "αυτή την ένωση",   "αυτό το interface",
      "αυτό το πρωτόκολλο", "αυτή την κατηγορία",      "αυτή την εξαίρεση"};
  // Here the alternatives contain the whole article, so the fixed part ends in a space, unlike the
  // split article in trGeneratedFromFiles.
  return QCString("Η τεκμηρίωση για ") + compoundKindWord(compType, words) + " δημιουργήθηκε από " +
         (single ? "το παρακάτω αρχείο:" : "τα παρακάτω αρχεία:");
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorGreek::trWriteList(int numEntries)
{
  // Single source for the lists in the phrases below: they wrap this result in a verb and a full
  // stop. The separator passed in contains the comma, the word for "and" and both spaces, so
  // changing it alters the six sentences that use it.
  return markerList(numEntries, ", και ");
}

QCString TranslatorGreek::trInheritsList(int numEntries)
{
  // A literal can stand first because trWriteList returns a QCString, and that makes the + a
  // string operation. The closing full stop is added here, so the list text should not end with
  // one.
  return "Κληρονομεί " + trWriteList(numEntries) + ".";
}

QCString TranslatorGreek::trInheritedByList(int numEntries)
{
  return "Κληρονομείται από " + trWriteList(numEntries) + ".";
}

QCString TranslatorGreek::trReimplementedFromList(int numEntries)
{
  return "Επαναϋλοποιείται από " + trWriteList(numEntries) + ".";
}

QCString TranslatorGreek::trReimplementedInList(int numEntries)
{
  return "Επαναϋλοποιείται στην " + trWriteList(numEntries) + ".";
}

QCString TranslatorGreek::trImplementedFromList(int numEntries)
{
  return "Υλοποιεί " + trWriteList(numEntries) + ".";
}

QCString TranslatorGreek::trImplementedInList(int numEntries)
{
  return "Υλοποιείται από " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorGreek::trFileReference(const char *fileName)
{
  // The first literal is wrapped in QCString because C++ cannot add two character pointers. The
  // wrapper on the leftmost operand turns the whole chain into string concatenation, and the
  // phrases below that start with a literal rely on the same thing.
  return QCString("Αναφορά Αρχείου ") + fileName;
}

QCString TranslatorGreek::trNamespaceReference(const char *namespaceName)
{
  return QCString("Αναφορά Χώρου Ονομάτων ") + namespaceName;
}

QCString TranslatorGreek::trModuleReference(const char *namespaceName)
{
  // The name comes first in this phrase, so it is the name that gets wrapped, and the space moves
  // to the start of the literal.
  return QCString(namespaceName) + " Δηλώσεις Υπομονάδων";
}

QCString TranslatorGreek::trDirReference(const char *dirName)
{
  return QCString("Αναφορά του Καταλόγου ") + dirName;
}

QCString TranslatorGreek::trEnumReference(const char *name)
{
  return QCString("Αναφορά Απαρίθμησης ") + name;
}

QCString TranslatorGreek::trPackage(const char *name)
{
  return QCString("Πακέτο ") + name;
}

QCString TranslatorGreek::trSourceFile(QCString &filename)
{
  // No wrapper is needed since filename is already a QCString. It arrives by non-const reference
  // but is only read.
  return "Αρχείο κώδικα " + filename;
}

QCString TranslatorGreek::trClassDiagram(const char *clName)
{
  // The feminine article before the name agrees with the Greek word for class, although that word
  // itself is not written, unlike in trCollaborationDiagram.
  return QCString("Διάγραμμα κληρονομικότητας για την ") + clName + ":";
}

QCString TranslatorGreek::trCollaborationDiagram(const char *clName)
{
  return QCString("Δίαγραμμα Συνεργασίας για την κλάση ") + clName + ":";
}

QCString TranslatorGreek::trInclDepGraph(const char *fName)
{
  return QCString("Διάγραμμα εξάρτησης αρχείου συμπερίληψης για το ") + fName + ":";
}

QCString TranslatorGreek::trDirDepGraph(const char *name)
{
  return QCString("Διάγραμμα εξάρτησης φακέλων για ") + name + ":";
}

QCString TranslatorGreek::trDirDependency(const char *name)
{
  // Without a closing colon, in contrast to trDirDepGraph, whose colon leads into the graph below
  // it.
  return QCString("Διάγραμμα εξάρτησης φακέλου για το ") + name;
}

QCString TranslatorGreek::trDirRelation(const char *name)
{
  return QCString("Σχέση του ") + name;
}

QCString TranslatorGreek::trFileIn(const char *name)
{
  return QCString("Αρχείο σε ") + name;
}

QCString TranslatorGreek::trIncludesFileIn(const char *name)
{
  return QCString("Εσωκλείει το αρχείο στο ") + name;
}

QCString TranslatorGreek::trInheritedFrom(const char *members, const char *what)
{
  // Both arguments may be plain character pointers, so members is wrapped to start the
  // concatenation. The result keeps the order members, verb, source.
  return QCString(members) + " κληρονόμησαν από " + what;
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorGreek::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Δημιουργήθηκε στις ") + date;
  // A null project name drops the whole clause, preposition included. With date D and project P
  // the result is "Δημιουργήθηκε στις D για P από"; with no project it is "Δημιουργήθηκε στις D
  // από".
  if (projName) result += QCString(" για ") + projName;
  // Ends on the word for "by" with no space after it, so the text is unfinished until something
  // names the generator.
  result += " από";
  return result;
}

QCString TranslatorGreek::trGeneratedAutomatically(const char *s)
{
  QCString result("Δημιουργήθηκε αυτόματα από το Quorvex");
  // The test is for a null pointer, not for empty text: null leaves out the preposition and the
  // name together, and the sentence still closes properly with the next line.
  if (s) result += QCString(" για ") + s;
  result += " από τον πηγαίο κώδικα.";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

static const char *documentedPlural(bool extractAll)
{
  // The word brings its own trailing space, so the empty case leaves no double space in the
  // sentence. It is a genitive plural and fits after "όλων των", which is the construction its
  // callers use.
  return extractAll ? "" : "τεκμηριωμένων ";
}

QCString TranslatorGreek::trFileListDescription(bool extractAll)
{
  // With extractAll set the text runs "όλων των αρχείων"; otherwise "όλων των τεκμηριωμένων
  // αρχείων". The flag thus tells readers whether undocumented files are in the list too.
  return QCString("Ακολουθεί μια λίστα όλων των ") + documentedPlural(extractAll) +
         "αρχείων με σύντομες περιγραφές:";
}

QCString TranslatorGreek::trNamespaceListDescription(bool extractAll)
{
  return QCString("Ακολουθέι η λίστα όλων των ") + documentedPlural(extractAll) +
         "Χώρων Ονομάτων με σύντομες περιγραφές:";
}

QCString TranslatorGreek::trModulesListDescription(bool extractAll)
{
  // Does not use documentedPlural because this sentence is built on "όλες τις", which needs the
  // feminine accusative of the adjective. The trailing space works the same way as there.
  return QCString("Εδώ είναι μια λίστα με όλες τις ") + (extractAll ? "" : "τεκμηριωμένες ") +
         "υπομονάδες με σύντομή περιγραφή:";
}

QCString TranslatorGreek::trNamespaceMemberDescription(bool extractAll)
{
  // The flag is used twice: once for the adjective and once for the place the links lead to. Both
  // conditionals have to be kept in step when the wording changes.
  return QCString("Ακολουθεί η λίστα όλων των ") + documentedPlural(extractAll) +
         "μελών χώρων ονομάτων με συνδέσμους " +
         (extractAll ? "στην τεκμηρίωση του χώρου ονομάτων για κάθε μέλος:"
                     : "στους χώρους ονομάτων που ανήκουν:");
}

QCString TranslatorGreek::trModulesMemberDescription(bool extractAll)
{
  // Spells out the adjective for the same grammatical reason as trModulesListDescription, then
  // picks the link target from the same flag.
  return QCString("Εδώ είναι μια λίστα με όλες τις ") + (extractAll ? "" : "τεκμηριωμένες ") +
         "μέλη υπομονάδες με συνδέσεις " +
         (extractAll ? "στην τεκμηρίωση της υπομονάδας για κάθε μέλος:"
                     : "στις υπομονάδες που ανήκουν:");
}

QCString TranslatorGreek::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Εδώ είναι η λίστα όλων των ") + documentedPlural(extractAll) +
         "μελών τύπων δεδομένων" + " με συνδέσεις " +
         (extractAll ? "στους τύπους δεδομένων που ανήκουν:"
                     : "στην τεκμηρίωση της δομής δεδομένων για κάθε μέλος");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorGreek::trCompoundList()
{
  // The setting is read at each call and not cached, so the wording follows its value at that
  // moment. With it on, trCompoundList, trCompounds and trClasses share one phrase; with it off,
  // the list heading differs from the other two.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Δομές Δεδομένων";
  return "Λίστα Κλάσεων";
}

QCString TranslatorGreek::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Δομές Δεδομένων";
  return "Κλάσεις";
}

QCString TranslatorGreek::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Δομές Δεδομένων";
  return "Κλάσεις";
}

QCString TranslatorGreek::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Μέλη Δομών Δεδομένων";
  return "Μέλη Κλάσεων";
}

QCString TranslatorGreek::trFileMembers()
{
  // For C output the heading changes meaning and not just nouns: "global definitions" replaces
  // "file members".
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Καθολικοί ορισμοί";
  return "Μέλη Αρχείων";
}

QCString TranslatorGreek::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Ευρετήριο δομών δεδομένων";
  return "Συμπαγές Ευρετήριο";
}

QCString TranslatorGreek::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Τεκμηρίωση Δομών Δεδομένων";
  return "Τεκμηρίωση Κλάσεων";
}

QCString TranslatorGreek::trMemberDataDocumentation()
{
  // For C the shorter word for fields replaces "member data", matching the C wording of
  // trPublicAttribs.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Τεκμηρίωση Πεδίων";
  return "Τεκμηρίωση Δεδομένων Μελών";
}

QCString TranslatorGreek::trPublicAttribs()
{
  // The C phrase drops "public", since C structures have no access levels.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Πεδία Δεδομένων";
  return "Δημόσια Χαρακτηριστικά";
}

QCString TranslatorGreek::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Ακολουθούνε οι δομές δεδομένων με σύντομες περιγραφές:";
  return "Ακολουθούνε οι κλάσεις, δομές, ενώσεις και οι διασυνδέσεις με σύντομες περιγραφές:";
}

QCString TranslatorGreek::trFileMembersDescription(bool extractAll)
{
  // The sentence grows in four steps: opening with optional adjective, kind of member, the link
  // phrase, and the link target. The pieces carry their own spaces, so moving one means checking
  // the spacing on both sides.
  QCString result = QCString("Ακολουθεί η λίστα όλων των ") + documentedPlural(extractAll);
  // No parentheses are needed around this conditional, because += binds more loosely than ?:,
  // unlike the + chains above. The C wording lists the kinds one by one where the general one says
  // "file members".
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "συναρτήσεων, μεταβλητών, ορισμών, απαριθμήσεων, και ορισμών τύπων"
                : "μελών αρχείων";
  result += " με συνδέσμους ";
  result += extractAll ? "στα αρχεία που ανήκουν:" : "στην τεκμηρίωση:";
  return result;
}

QCString TranslatorGreek::trCompoundMembersDescription(bool extractAll)
{
  QCString result = QCString("Ακολουθεί η λίστα όλων των ") + documentedPlural(extractAll);
  result +=
      Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "μελών δομών δεδομένων και ενώσεων " : "κλάσεων";
  result += " με συνδέσμους ";
  // Held in a variable because both branches below need it. Together with extractAll it selects
  // one of four endings: with the setting on and extractAll off, for example, the text ends "στην
  // τεκμηρίωση των δομών/ενώσεων για κάθε πεδίο:".
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  if (!extractAll)
    result += forC ? "στην τεκμηρίωση των δομών/ενώσεων για κάθε πεδίο:"
                   : "στην τεκμηρίωση των κλάσεων για κάθε πεδίο:";
  else
    result += forC ? "στις δομές/ενώσεις που ανήκουν:" : "στις κλάσεις που ανήκουν:";
  return result;
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorGreek::trLegendDocs()
{
  return QCString("Αυτή η σελίδα εξηγεί πώς να ερμηνεύσετε τα διαγράμματα που δημιουργεί το "
                  "quorvex.<p>\n"
                  "Θεωρήστε το ακόλουθο παράδειγμα:\n"
                  "\\code\n"
                  "/*! Invisible class because of truncation */\n"
                  "class Invisible { };\n\n"
                  "/*! Truncated class, inheritance relation is hidden */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Class not documented with quorvex comments */\n"
                  "class Undocumented { };\n\n"
                  "/*! Class that is inherited using public inheritance */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! A template class */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Class that is inherited using protected inheritance */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Class that is inherited using private inheritance */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Class that is used by the Inherited class */\n"
                  "class Used { };\n\n"
                  "/*! Super class that inherits a number of other classes */\n"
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
                  "Αυτό θα έχει ως αποτέλεσμα το ακόλουθο διάγραμμα:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center></p>\n"
         "<p>\n"
         "Τα κουτιά στο παραπάνω διάγραμμα έχουν την ακόλουθη σημασία:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Ένα γεμισμένο μαύρο κουτί αναπαριστά τη δομή ή την κλάση για την οποία "
         "δημιουργήθηκε το διάγραμμα.</li>\n"
         "<li>Ένα κουτί με μαύρο περίγραμμα δηλώνει μια τεκμηριωμένη δομή ή κλάση.</li>\n"
         "<li>Ένα κουτί με γκρι περίγραμμα δηλώνει μια μη τεκμηριωμένη δομή ή κλάση.</li>\n"
         "<li>Ένα κουτί με κόκκινο περίγραμμα δηλώνει μια τεκμηριωμένη δομή ή κλάση για την "
         "οποία δεν εμφανίζονται όλες οι σχέσεις κληρονομικότητας και περιεχομένου. Ένα "
         "διάγραμμα περικόπτεται αν δεν χωράει στα καθορισμένα όρια.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Τα βέλη έχουν την ακόλουθη σημασία:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Ένα σκούρο μπλε βέλος δηλώνει δημόσια κληρονομικότητα μεταξύ δύο κλάσεων.</li>\n"
         "<li>Ένα σκούρο πράσινο βέλος δηλώνει προστατευμένη κληρονομικότητα.</li>\n"
         "<li>Ένα σκούρο κόκκινο βέλος δηλώνει ιδιωτική κληρονομικότητα.</li>\n"
         "<li>Ένα μωβ διακεκομμένο βέλος δηλώνει ότι μια κλάση περιέχεται ή χρησιμοποιείται "
         "από άλλη κλάση. Το βέλος φέρει τη μεταβλητή ή τις μεταβλητές μέσω των οποίων είναι "
         "προσβάσιμη η κλάση ή δομή στην οποία δείχνει.</li>\n"
         "<li>Ένα κίτρινο διακεκομμένο βέλος δηλώνει τη σχέση ανάμεσα σε ένα στιγμιότυπο "
         "προτύπου και την κλάση προτύπου από την οποία δημιουργήθηκε. Το βέλος φέρει τις "
         "παραμέτρους προτύπου του στιγμιοτύπου.</li>\n"
         "</ul>\n";
}

// ---- date, search and other phrases -----------------------------------------------

QCString TranslatorGreek::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                     int minutes, int seconds, bool includeTime)
{
  // Starts on Monday and ends on Sunday. The name is chosen from the day number, so the order must
  // not be altered, even for a locale whose week starts on another day.
  static const char *const days[] = {"Δευ", "Τρι", "Τετ", "Πεμ", "Παρ", "Σαβ", "Κυρ"};
  static const char *const months[] = {"Ιαν",  "Φεβ", "Μαρ", "Απρ", "Μαι", "Ιουν",
                                       "Ιουλ", "Αυγ", "Σεπ", "Οκτ", "Νοε", "Δεκ"};
  QCString sdate;
  // Arguments are reordered from the parameter list: weekday, day, month, year. The %.2d pads the
  // day, so 5 prints as 05, while the year is printed as it is. The names use a bare %s; a width
  // would count bytes, and Greek letters take two each in UTF-8.
  sdate.sprintf("%s %.2d %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  if (includeTime)
  {
    QCString stime;
    // The leading space separates the time from the date, so nothing is left dangling when
    // includeTime is false. Hour 9, minute 5 and second 7 give " 09:05:07".
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

QCString TranslatorGreek::trSearchResults(int numDocuments)
{
  // Zero needs its own sentence, an apology with no count in it, and must be tested before the
  // wording that reports matches.
  if (numDocuments == 0) return "Συγγνώμη, δεν υπάρχει κείμενο που να ταιριάζει με την αίτησή σας.";
  // One match has a separate text because verb, noun and relative clause are all singular in
  // Greek; the number is written directly into it.
  if (numDocuments == 1) return "Βρέθηκε <b>1</b> κείμενο που ταιριάζει με την αίτησή σας.";
  // Handles every other count. $num is returned as literal text and numDocuments is not inserted
  // here, so the marker must survive translation unchanged.
  return "Βρέθηκαν <b>$num</b> κείμενα που ταιριάζουν με την αίτησή σας. Πρώτα εμφανίζονται "
         "τα κείμενα που ταιριάζουν πιο πολύ.";
}

QCString TranslatorGreek::trPanelSynchronisationTooltip(bool enable)
{
  // Just the verb changes with the flag: true asks the reader to click to enable, false to
  // disable. The text therefore names what the click will do, not the present state.
  return QCString("Κάντε κλικ για να ") + (enable ? "ενεργοποιήσετε" : "απενεργοποιήσετε") +
         " το συγχρονισμό του παραθύρου";
}

// Both o of the single-file fragment are Latin letters; they are kept as they stand.
QCString TranslatorGreek::trEnumGeneratedFromFiles(bool single)
{
  // The article goes with the noun inside each alternative since both change in the plural, while
  // the colon is shared and added once after the parentheses.
  return QCString("Η τεκμηρίωση αυτής της απαρίθμησης δημιουργήθηκε από ") +
         (single ? "τo αρχείo" : "τα αρχεία") + ":";
}

QCString TranslatorGreek::trAndMore(const QCString &number)
{
  // The number comes in as text, so the caller decides how it is formatted. A value of 3 gives
  // "και 3 ακόμη...".
  return "και " + number + " ακόμη...";
}
