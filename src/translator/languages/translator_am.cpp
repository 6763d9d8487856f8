/*
 * Supplies the Armenian wording for the generated documentation, as UTF-8 text. Most operations
 * return one fixed phrase; the others assemble a phrase from a stem and ending, a kind word, a
 * marker list or a name handed in, with the joining and range checks left to the helpers in
 * languageshape. No state is kept here: what varies comes from the arguments and from the settings
 * OPTIMIZE_OUTPUT_FOR_C and DOT_IMAGE_FORMAT, read at each call. Spaces and punctuation at the
 * edges of a phrase belong to it.
 */
#include "translator_am.h"

#include "config.h"
#include "languageshape.h"

QCString TranslatorArmenian::idLanguage()
{
  return "armenian";
}

// The preamble already loads inputenc for UTF-8, the encoding of every phrase and name.
QCString TranslatorArmenian::latexLanguageSupportCommand()
{
  // The doubled backslash yields a single one in the LaTeX source, and the newline ends the
  // preamble line, so that whatever is written next starts on a line of its own.
  return "\\usepackage[latin]{armtex}\n";
}

// Has to agree with the encoding the literals of this file are saved in; the selection table
// enters this class as not wrapped, so no decoder converts them on the way out.
QCString TranslatorArmenian::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorArmenian::trRelatedFunctions()
{
  return "Դասի հետ կապված ֆունկցիաներ";
}

// A whole sentence, "note that these are not member functions", with its own parentheses. The
// final colon is the Armenian full stop typed as an ASCII colon, as in many phrases below, so it
// does not announce a list.
QCString TranslatorArmenian::trRelatedSubscript()
{
  return "(Նկատի ունեցեք, որ սրանք անդամ ֆունկցիաներ չեն:)";
}

QCString TranslatorArmenian::trDetailedDescription()
{
  return "Մանրամասն նկարագրություն";
}

// Documentation titles put the noun in the genitive plural before "փաստագրություն", as in
// "Ֆունկցիաներ" and "Ֆունկցիաների փաստագրություն", so a title cannot be made by appending a word
// to the plain heading.
QCString TranslatorArmenian::trMemberTypedefDocumentation()
{
  return "Անդամ տիպերի սահմանումների փաստագրություն";
}

QCString TranslatorArmenian::trMemberEnumerationDocumentation()
{
  return "Անդամ թվարկումների փաստագրություն";
}

QCString TranslatorArmenian::trMemberFunctionDocumentation()
{
  return "Անդամ ֆունկցիաների փաստագրություն";
}

QCString TranslatorArmenian::trMore()
{
  return "Մանրամասն...";
}

QCString TranslatorArmenian::trListOfAllMembers()
{
  return "Բոլոր անդամների ցուցակը";
}

QCString TranslatorArmenian::trMemberList()
{
  return "Անդամների ցուցակ";
}

// Left open with a trailing space, where trIncludingInheritedMembers begins with a comma: the two
// are parts of one sentence, and text joined on after this part relies on that space.
QCString TranslatorArmenian::trThisIsTheListOfAllMembers()
{
  return "Բոլոր անդամների ամբողջական ցուցակը ";
}

QCString TranslatorArmenian::trIncludingInheritedMembers()
{
  return ", ներառյալ բոլոր ժառանգված անդամները:";
}

QCString TranslatorArmenian::trEnumName()
{
  return "թվարկման անուն";
}

QCString TranslatorArmenian::trEnumValue()
{
  return "թվարկման արժեք";
}

QCString TranslatorArmenian::trDefinedIn()
{
  return "սահմանված է";
}

QCString TranslatorArmenian::trModules()
{
  return "Մոդուլներ";
}

QCString TranslatorArmenian::trClassHierarchy()
{
  return "Դասերի հիերարխիա";
}

QCString TranslatorArmenian::trFileList()
{
  return "Ֆայլերի ցուցակ";
}

QCString TranslatorArmenian::trRelatedPages()
{
  return "Կապված էջեր";
}

QCString TranslatorArmenian::trExamples()
{
  return "Օրինակներ";
}

QCString TranslatorArmenian::trSearch()
{
  return "Որոնում";
}

// Says that the list is sorted roughly, but not entirely, by alphabet. trDirDescription repeats
// the wording for directories, so a correction to one belongs in the other too.
QCString TranslatorArmenian::trClassHierarchyDescription()
{
  return "Ժառանգման այս ցուցակը դասավորված է մոտավորապես, բայց ոչ ամբողջովին, այբբենական կարգով:";
}

QCString TranslatorArmenian::trExamplesDescription()
{
  return "Բոլոր օրինակների ցուցակը:";
}

QCString TranslatorArmenian::trRelatedPagesDescription()
{
  return "Փաստագրության բոլոր կապված էջերի ցուցակը:";
}

QCString TranslatorArmenian::trModulesDescription()
{
  return "Բոլոր մոդուլների ցուցակը:";
}

QCString TranslatorArmenian::trDocumentation()
{
  return "Փաստագրություն";
}

QCString TranslatorArmenian::trModuleIndex()
{
  return "Մոդուլների ցուցիչ";
}

QCString TranslatorArmenian::trHierarchicalIndex()
{
  return "Հիերարխիկ ցուցիչ";
}

QCString TranslatorArmenian::trFileIndex()
{
  return "Ֆայլերի ցուցիչ";
}

QCString TranslatorArmenian::trModuleDocumentation()
{
  return "Մոդուլների փաստագրություն";
}

QCString TranslatorArmenian::trFileDocumentation()
{
  return "Ֆայլերի փաստագրություն";
}

QCString TranslatorArmenian::trExampleDocumentation()
{
  return "Օրինակների փաստագրություն";
}

QCString TranslatorArmenian::trPageDocumentation()
{
  return "Էջերի փաստագրություն";
}

QCString TranslatorArmenian::trReferenceManual()
{
  return "Տեղեկատու ձեռնարկ";
}

QCString TranslatorArmenian::trDefines()
{
  return "Մակրոսներ";
}

QCString TranslatorArmenian::trFuncProtos()
{
  return "Ֆունկցիաների նախատիպեր";
}

QCString TranslatorArmenian::trTypedefs()
{
  return "Տիպերի սահմանումներ";
}

QCString TranslatorArmenian::trEnumerations()
{
  return "Թվարկումներ";
}

QCString TranslatorArmenian::trFunctions()
{
  return "Ֆունկցիաներ";
}

QCString TranslatorArmenian::trVariables()
{
  return "Փոփոխականներ";
}

QCString TranslatorArmenian::trEnumerationValues()
{
  return "Թվարկման արժեքներ";
}

QCString TranslatorArmenian::trDefineDocumentation()
{
  return "Մակրոսների փաստագրություն";
}

QCString TranslatorArmenian::trFunctionPrototypeDocumentation()
{
  return "Ֆունկցիաների նախատիպերի փաստագրություն";
}

QCString TranslatorArmenian::trTypedefDocumentation()
{
  return "Տիպերի սահմանումների փաստագրություն";
}

QCString TranslatorArmenian::trEnumerationTypeDocumentation()
{
  return "Թվարկման տիպերի փաստագրություն";
}

QCString TranslatorArmenian::trFunctionDocumentation()
{
  return "Ֆունկցիաների փաստագրություն";
}

QCString TranslatorArmenian::trVariableDocumentation()
{
  return "Փոփոխականների փաստագրություն";
}

QCString TranslatorArmenian::trWrittenBy()
{
  return "գրված է";
}

QCString TranslatorArmenian::trForInternalUseOnly()
{
  return "Միայն ներքին օգտագործման համար:";
}

QCString TranslatorArmenian::trWarning()
{
  return "Զգուշացում";
}

QCString TranslatorArmenian::trVersion()
{
  return "Տարբերակ";
}

QCString TranslatorArmenian::trDate()
{
  return "Ամսաթիվ";
}

QCString TranslatorArmenian::trReturns()
{
  return "Վերադարձնում է";
}

QCString TranslatorArmenian::trSeeAlso()
{
  return "Տես նաև";
}

QCString TranslatorArmenian::trParameters()
{
  return "Պարամետրեր";
}

QCString TranslatorArmenian::trExceptions()
{
  return "Բացառություններ";
}

QCString TranslatorArmenian::trGeneratedBy()
{
  return "Ստեղծված է";
}

QCString TranslatorArmenian::trNamespaceList()
{
  return "Անունների տարածությունների ցուցակ";
}

QCString TranslatorArmenian::trFriends()
{
  return "Ընկերներ";
}

QCString TranslatorArmenian::trRelatedFunctionDocumentation()
{
  return "Ընկեր և կապված ֆունկցիաների փաստագրություն";
}

// The access words are the same throughout the class: "Բաց" (open) for public, "Պաշտպանված" for
// protected and "Փակ" (closed) for private. The types, attributes and slots use them, and so does
// the legend text for inheritance, so replacing one means replacing it in all these places.
QCString TranslatorArmenian::trPublicMembers()
{
  return "Բաց անդամ ֆունկցիաներ";
}

QCString TranslatorArmenian::trPublicSlots()
{
  return "Բաց սլոթեր";
}

QCString TranslatorArmenian::trSignals()
{
  return "Ազդանշաններ";
}

QCString TranslatorArmenian::trStaticPublicMembers()
{
  return "Բաց ստատիկ անդամ ֆունկցիաներ";
}

QCString TranslatorArmenian::trProtectedMembers()
{
  return "Պաշտպանված անդամ ֆունկցիաներ";
}

QCString TranslatorArmenian::trProtectedSlots()
{
  return "Պաշտպանված սլոթեր";
}

QCString TranslatorArmenian::trStaticProtectedMembers()
{
  return "Պաշտպանված ստատիկ անդամ ֆունկցիաներ";
}

QCString TranslatorArmenian::trPrivateMembers()
{
  return "Փակ անդամ ֆունկցիաներ";
}

QCString TranslatorArmenian::trPrivateSlots()
{
  return "Փակ սլոթեր";
}

QCString TranslatorArmenian::trStaticPrivateMembers()
{
  return "Փակ ստատիկ անդամ ֆունկցիաներ";
}

QCString TranslatorArmenian::trNamespaceMembers()
{
  return "Անունների տարածությունների անդամներ";
}

QCString TranslatorArmenian::trNamespaceIndex()
{
  return "Անունների տարածությունների ցուցիչ";
}

QCString TranslatorArmenian::trNamespaceDocumentation()
{
  return "Անունների տարածությունների փաստագրություն";
}

QCString TranslatorArmenian::trNamespaces()
{
  return "Անունների տարածություններ";
}

QCString TranslatorArmenian::trAlphabeticalList()
{
  return "Այբբենական ցուցակ";
}

QCString TranslatorArmenian::trReturnValues()
{
  return "Վերադարձվող արժեքներ";
}

QCString TranslatorArmenian::trMainPage()
{
  return "Գլխավոր էջ";
}

// The same word that trPage(false, true) gives; no shortened form is used.
QCString TranslatorArmenian::trPageAbbreviation()
{
  return "էջ";
}

// @1 is the file and @0 the line. The Armenian sentence names the file first, so the markers stand
// in reverse order; their numbers and not their positions tell which value goes where.
QCString TranslatorArmenian::trDefinedAtLineInSourceFile()
{
  return "Սահմանումը @1 ֆայլի @0 տողում է:";
}

QCString TranslatorArmenian::trDefinedInSourceFile()
{
  return "Սահմանումը @0 ֆայլում է:";
}

QCString TranslatorArmenian::trDeprecated()
{
  return "Հնացած";
}

QCString TranslatorArmenian::trConstructorDocumentation()
{
  return "Կոնստրուկտորների և դեստրուկտորի փաստագրություն";
}

QCString TranslatorArmenian::trGotoSourceCode()
{
  return "Դիտել այս ֆայլի ելակետային կոդը:";
}

QCString TranslatorArmenian::trGotoDocumentation()
{
  return "Դիտել այս ֆայլի փաստագրությունը:";
}

QCString TranslatorArmenian::trPrecondition()
{
  return "Նախապայման";
}

QCString TranslatorArmenian::trPostcondition()
{
  return "Հետպայման";
}

QCString TranslatorArmenian::trInvariant()
{
  return "Ինվարիանտ";
}

QCString TranslatorArmenian::trInitialValue()
{
  return "Սկզբնական արժեք:";
}

QCString TranslatorArmenian::trCode()
{
  return "կոդ";
}

QCString TranslatorArmenian::trGraphicalHierarchy()
{
  return "Դասերի գրաֆիկական հիերարխիա";
}

QCString TranslatorArmenian::trGotoGraphicalHierarchy()
{
  return "Դիտել դասերի գրաֆիկական հիերարխիան";
}

QCString TranslatorArmenian::trGotoTextualHierarchy()
{
  return "Դիտել դասերի տեքստային հիերարխիան";
}

QCString TranslatorArmenian::trPageIndex()
{
  return "Էջերի ցուցիչ";
}

QCString TranslatorArmenian::trNote()
{
  return "Նշում";
}

QCString TranslatorArmenian::trPublicTypes()
{
  return "Բաց տիպեր";
}

QCString TranslatorArmenian::trStaticPublicAttribs()
{
  return "Բաց ստատիկ ատրիբուտներ";
}

QCString TranslatorArmenian::trProtectedTypes()
{
  return "Պաշտպանված տիպեր";
}

QCString TranslatorArmenian::trProtectedAttribs()
{
  return "Պաշտպանված ատրիբուտներ";
}

QCString TranslatorArmenian::trStaticProtectedAttribs()
{
  return "Պաշտպանված ստատիկ ատրիբուտներ";
}

QCString TranslatorArmenian::trPrivateTypes()
{
  return "Փակ տիպեր";
}

QCString TranslatorArmenian::trPrivateAttribs()
{
  return "Փակ ատրիբուտներ";
}

QCString TranslatorArmenian::trStaticPrivateAttribs()
{
  return "Փակ ստատիկ ատրիբուտներ";
}

QCString TranslatorArmenian::trTodo()
{
  return "Անելիք";
}

// The list titles inflect the noun: "Անելիք" becomes "Անելիքների" here, and trTestList, trBugList
// and trDeprecatedList do the same, so changing trTodo means changing this phrase by hand as well.
QCString TranslatorArmenian::trTodoList()
{
  return "Անելիքների ցուցակ";
}

QCString TranslatorArmenian::trReferencedBy()
{
  return "Օգտագործվում է";
}

QCString TranslatorArmenian::trRemarks()
{
  return "Դիտողություններ";
}

QCString TranslatorArmenian::trAttention()
{
  return "Ուշադրություն";
}

QCString TranslatorArmenian::trInclByDepGraph()
{
  return "Այս գծագիրը ցույց է տալիս, թե որ ֆայլերն են ուղղակի կամ անուղղակի ներառում այս ֆայլը:";
}

QCString TranslatorArmenian::trSince()
{
  return "Սկսած";
}

QCString TranslatorArmenian::trLegendTitle()
{
  return "Գծագրի լեգենդ";
}

QCString TranslatorArmenian::trLegend()
{
  return "լեգենդ";
}

QCString TranslatorArmenian::trTest()
{
  return "Թեստ";
}

QCString TranslatorArmenian::trTestList()
{
  return "Թեստերի ցուցակ";
}

QCString TranslatorArmenian::trDCOPMethods()
{
  return "DCOP անդամ ֆունկցիաներ";
}

QCString TranslatorArmenian::trProperties()
{
  return "Հատկություններ";
}

QCString TranslatorArmenian::trPropertyDocumentation()
{
  return "Հատկությունների փաստագրություն";
}

QCString TranslatorArmenian::trPackageList()
{
  return "Փաթեթների ցուցակ";
}

QCString TranslatorArmenian::trPackageListDescription()
{
  return "Փաթեթների ցուցակը կարճ բացատրություններով (եթե կան):";
}

QCString TranslatorArmenian::trPackages()
{
  return "Փաթեթներ";
}

QCString TranslatorArmenian::trDefineValue()
{
  return "Արժեք:";
}

QCString TranslatorArmenian::trBug()
{
  return "Սխալ";
}

QCString TranslatorArmenian::trBugList()
{
  return "Սխալների ցուցակ";
}

QCString TranslatorArmenian::trRTFansicp()
{
  // Digits handed over as text, as in trRTFCharSet below: both are values for the RTF output, not
  // words, so a translator leaves them alone.
  return "1252";
}

QCString TranslatorArmenian::trRTFCharSet()
{
  return "0";
}

QCString TranslatorArmenian::trRTFGeneralIndex()
{
  return "Ցուցիչ";
}

QCString TranslatorArmenian::trReferences()
{
  return "Հղումներ";
}

QCString TranslatorArmenian::trRTFTableOfContents()
{
  return "Բովանդակություն";
}

QCString TranslatorArmenian::trDeprecatedList()
{
  return "Հնացածների ցուցակ";
}

QCString TranslatorArmenian::trEvents()
{
  return "Պատահարներ";
}

QCString TranslatorArmenian::trEventDocumentation()
{
  return "Պատահարների փաստագրություն";
}

QCString TranslatorArmenian::trPackageTypes()
{
  return "Փաթեթի տիպեր";
}

QCString TranslatorArmenian::trPackageMembers()
{
  return "Փաթեթի ֆունկցիաներ";
}

QCString TranslatorArmenian::trStaticPackageMembers()
{
  return "Փաթեթի ստատիկ ֆունկցիաներ";
}

QCString TranslatorArmenian::trPackageAttribs()
{
  return "Փաթեթի ատրիբուտներ";
}

QCString TranslatorArmenian::trStaticPackageAttribs()
{
  return "Փաթեթի ստատիկ ատրիբուտներ";
}

QCString TranslatorArmenian::trAll()
{
  return "Բոլորը";
}

QCString TranslatorArmenian::trCallGraph()
{
  return "Այս ֆունկցիայի կանչերի գծագիրը:";
}

QCString TranslatorArmenian::trSearchForIndex()
{
  return "Որոնել";
}

QCString TranslatorArmenian::trSearchResultsTitle()
{
  return "Որոնման արդյունքներ";
}

QCString TranslatorArmenian::trSearchMatches()
{
  return "Համընկնումներ:";
}

QCString TranslatorArmenian::trDirIndex()
{
  return "Ֆայլադարանների հիերարխիա";
}

QCString TranslatorArmenian::trDirDocumentation()
{
  return "Ֆայլադարանների փաստագրություն";
}

QCString TranslatorArmenian::trDirectories()
{
  return "Ֆայլադարաններ";
}

QCString TranslatorArmenian::trDirDescription()
{
  // Adjacent literals are joined with nothing between them, so the space that ends the first piece
  // keeps "այբբենական" and "կարգով" apart.
  return "Ֆայլադարանների այս հիերարխիան դասավորված է մոտավորապես, բայց ոչ ամբողջովին, այբբենական "
         "կարգով:";
}

// getOverloadDocs returns this text. It says that the function differs from the one mentioned
// above it only in its arguments, which makes sense when it is shown after the function it
// overloads.
QCString TranslatorArmenian::trOverloadText()
{
  return "Սա վերաբեռնված անդամ ֆունկցիա է, որը տրված է հարմարության համար: Այն տարբերվում է վերը "
         "նշված ֆունկցիայից միայն իր ընդունած արգումենտներով:";
}

// The opposite direction to trCallGraph: that phrase heads the graph of what this function calls,
// this one the graph of the functions that call it. The Armenian texts look alike, so take care
// not to swap them.
QCString TranslatorArmenian::trCallerGraph()
{
  return "Այս ֆունկցիան կանչող ֆունկցիաների գծագիրը:";
}

QCString TranslatorArmenian::trEnumerationValueDocumentation()
{
  return "Թվարկման արժեքների փաստագրություն";
}

// The Fortran phrases speak of data types and subprograms instead of classes and functions. They
// are fixed texts that do not look at OPTIMIZE_OUTPUT_FOR_C, unlike trCompoundList and its
// neighbours further down.
QCString TranslatorArmenian::trMemberFunctionDocumentationFortran()
{
  return "Անդամ ֆունկցիաների և ենթածրագրերի փաստագրություն";
}

QCString TranslatorArmenian::trCompoundListFortran()
{
  return "Տվյալների տիպերի ցուցակ";
}

QCString TranslatorArmenian::trCompoundMembersFortran()
{
  return "Տվյալների դաշտեր";
}

QCString TranslatorArmenian::trCompoundListDescriptionFortran()
{
  return "Տվյալների տիպերի ցուցակը կարճ բացատրություններով:";
}

QCString TranslatorArmenian::trCompoundIndexFortran()
{
  return "Տվյալների տիպերի ցուցիչ";
}

QCString TranslatorArmenian::trTypeDocumentation()
{
  return "Տվյալների տիպերի փաստագրություն";
}

QCString TranslatorArmenian::trSubprograms()
{
  return "Ֆունկցիաներ և ենթածրագրեր";
}

QCString TranslatorArmenian::trSubprogramDocumentation()
{
  return "Ֆունկցիաների և ենթածրագրերի փաստագրություն";
}

QCString TranslatorArmenian::trDataTypes()
{
  return "Տվյալների տիպեր";
}

QCString TranslatorArmenian::trModulesList()
{
  return "Մոդուլների ցուցակ";
}

QCString TranslatorArmenian::trModulesMembers()
{
  return "Մոդուլի անդամներ";
}

QCString TranslatorArmenian::trModulesIndex()
{
  return "Մոդուլների ինդեքս";
}

QCString TranslatorArmenian::trTypeConstraints()
{
  return "Տիպերի սահմանափակումներ";
}

QCString TranslatorArmenian::trLoading()
{
  return "Բեռնվում է...";
}

QCString TranslatorArmenian::trGlobalNamespace()
{
  return "Գլոբալ անունների տարածություն";
}

QCString TranslatorArmenian::trSearching()
{
  return "Որոնվում է...";
}

QCString TranslatorArmenian::trNoMatches()
{
  return "Համընկնումներ չկան";
}

// Rendered as a list of literature and not with "Հղումներ", the word trReferences already uses, so
// the bibliography is not mistaken for the references between symbols.
QCString TranslatorArmenian::trCiteReferences()
{
  return "Գրականության ցանկ";
}

QCString TranslatorArmenian::trCopyright()
{
  return "Հեղինակային իրավունք";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorArmenian::trClass(bool first_capital, bool singular)
{
  // The setting is tested first, so in C mode the class stems and endings below are not used and
  // the reader sees "data structure" instead.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return first_capital ? "Տվյալների կառուցվածք" : "տվյալների կառուցվածք";
  // (true, true) gives "Դաս", (true, false) "Դասեր" and (false, false) "դասեր". The singular
  // ending is empty because the stem is already the singular word.
  return nounForm(first_capital, singular, "Դաս", "դաս", "", "եր");
}

// Armenian plurals decide the endings in these forms: words of one syllable, such as "Ֆայլ", "Էջ"
// and "Տիպ", take "եր", longer ones, such as "Անդամ" and "Մոդուլ", take "ներ". A replaced stem may
// need the other ending.
QCString TranslatorArmenian::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Ֆայլ", "ֆայլ", "", "եր");
}

QCString TranslatorArmenian::trNamespace(bool first_capital, bool singular)
{
  // Just the last word is inflected; "անունների" is already a genitive plural, "of names", and
  // stays put. The plural comes out as "Անունների տարածություններ", the text trNamespaces returns
  // whole.
  return nounForm(first_capital, singular, "Անունների տարածություն", "անունների տարածություն", "",
                  "ներ");
}

// The group and subprogram words change inside, so only their first letter is shared.
QCString TranslatorArmenian::trGroup(bool first_capital, bool singular)
{
  // "Խ" + "ումբ" gives the singular "Խումբ" and "Խ" + "մբեր" the plural "Խմբեր": the vowel drops
  // out, so the full singular cannot serve as the stem.
  return nounForm(first_capital, singular, "Խ", "խ", "ումբ", "մբեր");
}

// addListReferences asks for (true, true), which gives "Էջ", as the prefix of the cross-reference
// items that come from pages.
QCString TranslatorArmenian::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Էջ", "էջ", "", "եր");
}

QCString TranslatorArmenian::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Անդամ", "անդամ", "", "ներ");
}

QCString TranslatorArmenian::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Գլոբալ", "գլոբալ", "", "ներ");
}

QCString TranslatorArmenian::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Հեղինակ", "հեղինակ", "", "ներ");
}

// addListReferences uses (true, true), "Ֆայլադարան", as the prefix for directory items; (true,
// false) equals the text of trDirectories.
QCString TranslatorArmenian::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Ֆայլադարան", "ֆայլադարան", "", "ներ");
}

QCString TranslatorArmenian::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Մոդուլ", "մոդուլ", "", "ներ");
}

QCString TranslatorArmenian::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Տիպ", "տիպ", "", "եր");
}

QCString TranslatorArmenian::trSubprogram(bool first_capital, bool singular)
{
  // "Ե" + "նթածրագիր" is one subprogram, "Ե" + "նթածրագրեր" several: the "ի" of the last syllable
  // is lost in the plural, so the endings carry nearly the whole word.
  return nounForm(first_capital, singular, "Ե", "ե", "նթածրագիր", "նթածրագրեր");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorArmenian::trMemberDataDocumentation()
{
  // The setting is read when the phrase is asked for and not stored, so this and the phrases that
  // follow track the configuration at that moment. C output speaks of fields, other output of
  // member data.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Դաշտերի փաստագրություն";
  return "Անդամ տվյալների փաստագրություն";
}

QCString TranslatorArmenian::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Տվյալների կառուցվածքներ";
  return "Դասերի ցուցակ";
}

QCString TranslatorArmenian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Տվյալների կառուցվածքների դաշտեր";
  return "Դասի անդամներ";
}

QCString TranslatorArmenian::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Գլոբալ անդամներ";
  return "Ֆայլի անդամներ";
}

QCString TranslatorArmenian::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Տվյալների կառուցվածքների ցուցակը կարճ բացատրություններով:";
  return "Դասերի, կառուցվածքների, միավորումների և ինտերֆեյսների ցուցակը կարճ "
         "բացատրություններով:";
}

QCString TranslatorArmenian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Տվյալների կառուցվածքների ցուցիչ";
  return "Դասերի ցուցիչ";
}

QCString TranslatorArmenian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Տվյալների կառուցվածքների փաստագրություն";
  return "Դասերի փաստագրություն";
}

QCString TranslatorArmenian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Տվյալների կառուցվածքներ";
  return "Դասեր";
}

QCString TranslatorArmenian::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Տվյալների դաշտեր";
  return "Բաց ատրիբուտներ";
}

// Word for word the same pair as trCompounds, kept as a separate operation; a new wording has to
// go into both to stay consistent.
QCString TranslatorArmenian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Տվյալների կառուցվածքներ";
  return "Դասեր";
}

// ---- completeness phrases ---------------------------------------------------------

static const char *documented(bool extractAll)
{
  // Goes in front of a noun, so the word carries its own trailing space and the empty result
  // leaves no gap: false gives "Բոլոր փաստագրված ֆայլերի", true gives "Բոլոր ֆայլերի". When
  // everything is extracted, undocumented items are listed too and the word would be untrue.
  return extractAll ? "" : "փաստագրված ";
}

QCString TranslatorArmenian::trFileListDescription(bool extractAll)
{
  // The first literal is made a QCString because + cannot join two character pointers; the rest is
  // then appended to a QCString.
  return QCString("Բոլոր ") + documented(extractAll) +
         "ֆայլերի մի ցուցակ` կարճ բացատրություններով:";
}

QCString TranslatorArmenian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Բոլոր ") + documented(extractAll) +
         "անունների տարածությունների ցուցակը` կարճ բացատրություններով.";
}

QCString TranslatorArmenian::trModulesListDescription(bool extractAll)
{
  return QCString("Բոլոր") + documented(extractAll) +
         "մոդուլների ցուցակը` կարճ բացատրություններով.";
}

// Built from three choices: the word "documented", the C or class noun, and the link target. With
// extractAll the text promises links to the classes or structures the members belong to, without
// it links to the documentation.
QCString TranslatorArmenian::trCompoundMembersDescription(bool extractAll)
{
  QCString result = QCString("Բոլոր ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "կառուցվածքների և միավորումների դաշտերի "
                                                    : "դասի անդամների ";
  result += "ցուցակը`";
  result += " հղումներով դեպի ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  if (extractAll)
    result += forC ? "կառուցվածքները/միավորումները, որոնց նրանք պատկանում են."
                   : "դասերը, որոնց նրանք պատկանում են.";
  else
    result += forC ? "կառուցվածք/միավորում փաստագրությունները բոլոր անդամների համար."
                   : "դասի փաստագրությունը բոլոր անդամների համար.";
  return result;
}

QCString TranslatorArmenian::trFileMembersDescription(bool extractAll)
{
  // Same skeleton as trCompoundMembersDescription, with one C choice instead of two: the C text
  // spells out functions, variables, macros, enumerations and typedefs, while the link target
  // depends on extractAll alone.
  QCString result = QCString("Բոլոր ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "ֆունկցիաների, փոփոխականների, մակրոսների, թվարկումների և տիպերի "
                  "սահմանումների (typedef)"
                : "ֆայլի անդամների ";
  result += "ցուցակը`";
  result += " հղումներով դեպի ";
  result += extractAll ? "ֆայլերը, որոնց նրանք պատկանում են." : "փաստագրությունը.";
  return result;
}

QCString TranslatorArmenian::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Բոլոր ") + documented(extractAll) +
         "անունների տարածության անդամների ցուցակը` հղումներով դեպի " +
         (extractAll ? "բոլոր անդամների անունների տարածության փաստագրությունը."
                     : "անունների տարածությունը, որին նրանք պատկանում են.");
}

QCString TranslatorArmenian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The brackets around the conditional are needed: + binds tighter than ?:, so without them the
  // whole joined text would become the condition.
  return QCString("Բոլոր ") + documented(extractAll) +
         "տվյալների տիպերի անդամների ցուցակը` հղումներով դեպի " +
         (extractAll ? "տվյալների տիպերը, որոնց նրանք պատկանում են"
                     : "բոլոր անդամների տվյալների կառուցվածքի փաստագրությունը");
}

QCString TranslatorArmenian::trModulesMemberDescription(bool extractAll)
{
  return QCString("Մոդուլի բոլոր ") + documented(extractAll) +
         "անդամների ցուցակը` հղումներով դեպի " +
         (extractAll ? "բոլոր անդամների փաստագրությունները."
                     : "մոդուլները, որոնց նրանք պատկանում են.");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorArmenian::trCompoundReference(const char *clName, CompoundType compType,
                                                 bool isTemplate)
{
  // The entries begin with a space, so the name can be put straight in front, and an unknown kind,
  // which yields an empty word, leaves no stray blank. The order must be that of the compound
  // kinds, since the kind is the index.
  static const char *const plain[7] = {" Դաս",         " Կառուցվածք",      " Միավորում",
                                       " Ինտերֆեյս",   " Արձանագրություն", " Դասակարգում",
                                       " Բացառություն"};
  // Genitive forms, because the word for templates follows: "Foo" of the class kind gives "Foo
  // Դասի Ձևանմուշներ" as a template and "Foo Դաս" otherwise.
  static const char *const genitive[7] = {" Դասի",       " Կառուցվածքի",    " Միավորման",
                                          " Ինտերֆեյսի", " Արձանագրության", " Դասակարգման",
                                          " Բացառության"};
  QCString result(clName);
  if (isTemplate)
    result += QCString(compoundKindWord(compType, genitive)) + " Ձևանմուշներ";
  else
    result += compoundKindWord(compType, plain);
  return result;
}

QCString TranslatorArmenian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                        bool isTemplate)
{
  // Differs from the table in trCompoundReference in its first two entries: for Fortran the class
  // kind is shown as a module and the one after it as a type.
  static const char *const plain[7] = {
      " Մոդուլ",          " Տիպ",         " Միավորում",   " Ինտերֆեյս",
      " Արձանագրություն", " Դասակարգում", " Բացառություն"};
  static const char *const genitive[7] = {" Մոդուլի",    " Տիպի",           " Միավորման",
                                          " Ինտերֆեյսի", " Արձանագրության", " Դասակարգման",
                                          " Բացառության"};
  QCString result(clName);
  if (isTemplate)
    result += QCString(compoundKindWord(compType, genitive)) + " Ձևանմուշ";
  else
    result += compoundKindWord(compType, plain);
  return result;
}

QCString TranslatorArmenian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Genitive, like the template tables, but without leading spaces, because the literals on both
  // sides bring them. An unknown kind therefore leaves two spaces in a row.
  static const char *const words[7] = {"դասի",           "կառուցվածքի", "միավորման",  "ինտերֆեյսի",
                                       "արձանագրության", "դասակարգման", "բացառության"};
  // The file noun is split after "ֆայլ": "ից." makes "ֆայլից.", from one file, and "երից." makes
  // "ֆայլերից.", from several.
  return QCString("Այս ") + compoundKindWord(compType, words) +
         " փաստագրությունը ստեղծվել է հետևյալ ֆայլ" + (single ? "ից." : "երից.");
}

QCString TranslatorArmenian::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"մոդուլի",        "տիպի",        "միավորման",  "ինտերֆեյսի",
                                       "արձանագրության", "դասակարգման", "բացառության"};
  return QCString("Այս ") + compoundKindWord(compType, words) +
         " փաստագրությունը ստեղծվել է հետևալ ֆայլ" + (single ? "ից." : "երից.");
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorArmenian::trWriteList(int numEntries)
{
  // For 3 the result is "@0, @1 և @2"; the conjunction brings its own spaces and no comma stands
  // before it. The list phrases below build on this method, so a change here reaches all of them.
  return markerList(numEntries, " և ");
}

QCString TranslatorArmenian::trInheritsList(int numEntries)
{
  // The markers are left in the text to be replaced later; with two entries the phrase is
  // "Հենքային դասեր - @0 և @1:". A count of zero leaves the dash with nothing after it.
  return "Հենքային դասեր - " + trWriteList(numEntries) + ":";
}

QCString TranslatorArmenian::trInheritedByList(int numEntries)
{
  return "Ժառանգորդ դասեր - " + trWriteList(numEntries) + ":";
}

QCString TranslatorArmenian::trReimplementedFromList(int numEntries)
{
  return "Վերասահմանված ֆունկցիաներ - " + trWriteList(numEntries) + ":";
}

QCString TranslatorArmenian::trReimplementedInList(int numEntries)
{
  // The locative ending "ում", meaning "in", follows the list after a space, since it cannot be
  // fused onto a marker that a name will replace.
  return "Վերասահմանված է " + trWriteList(numEntries) + " ում:";
}

QCString TranslatorArmenian::trImplementedFromList(int numEntries)
{
  return "Իրագործում է հետևյալ դաս(եր)ի ֆունկցիաները - " + trWriteList(numEntries) + ":";
}

QCString TranslatorArmenian::trImplementedInList(int numEntries)
{
  return "Իրագործվում է հետևյալում - " + trWriteList(numEntries) + ":";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorArmenian::trClassDiagram(const char *clName)
{
  // The "-ի" is the genitive ending, "of", set off by a hyphen so that the name itself need not be
  // inflected: "Foo -ի ժառանգման գծագիրը.".
  return QCString(clName) + " -ի ժառանգման գծագիրը.";
}

QCString TranslatorArmenian::trFileReference(const char *fileName)
{
  return QCString(fileName) + " ֆայլեր";
}

QCString TranslatorArmenian::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " անունների տարածություններ";
}

QCString TranslatorArmenian::trCollaborationDiagram(const char *clName)
{
  return QCString(clName) + "-ի համագործակցությունների գծագիր.";
}

QCString TranslatorArmenian::trInclDepGraph(const char *fName)
{
  return QCString(fName) + "-ի ներառումների կախվածությունների գծագիր.";
}

QCString TranslatorArmenian::trPackage(const char *name)
{
  return QCString("Փաթեթ ") + name;
}

// The parameter is a non-const reference, so the caller needs a QCString variable and not a
// temporary; the text is only read here.
QCString TranslatorArmenian::trSourceFile(QCString &filename)
{
  return "Ելակետային ֆայլ " + filename;
}

QCString TranslatorArmenian::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Ֆայլադարան";
}

QCString TranslatorArmenian::trModuleReference(const char *namespaceName)
{
  return QCString("Մոդուլ ") + namespaceName;
}

QCString TranslatorArmenian::trDirRelation(const char *name)
{
  return QCString(name) + " Կապ";
}

QCString TranslatorArmenian::trDirDependency(const char *name)
{
  return QCString(name) + " -ի կախվածությունների գծագիր";
}

QCString TranslatorArmenian::trFileIn(const char *name)
{
  // The name sits in the middle, between "file" and the locative ending "ում"; trIncludesFileIn
  // has the same frame with the verb "includes" in front.
  return QCString("Ֆայլը ") + name + " ում";
}

QCString TranslatorArmenian::trIncludesFileIn(const char *name)
{
  return QCString("Ներառում է ֆայլը ") + name + " ում";
}

QCString TranslatorArmenian::trDirDepGraph(const char *name)
{
  return QCString(name) + "-ի ֆայլադարանների կախվածությունների գծագիր:";
}

// ---- date ---------------------------------------------------------------------------

QCString TranslatorArmenian::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                        int minutes, int seconds, bool includeTime)
{
  // The comma belongs to the weekday, so it vanishes along with the name when dayOfWeek is out of
  // range and dayName returns an empty string. Monday comes first, for dayOfWeek 1.
  static const char *const days[] = {"Երկուշաբթի,", "Երեքշաբթի,", "Չորեքշաբթի,", "Հինգշաբթի,",
                                     "Ուրբաթ,",     "Շաբաթ,",     "Կիրակի,"};
  // Months are in the genitive, as they stand between day and year: dayOfWeek 1, day 3 and month 5
  // give "Երկուշաբթի, 3 Մայիսի" and then the year.
  static const char *const months[] = {"Հունվարի",   "Փետրվարի",   "Մարտի",     "Ապրրիլի",
                                       "Մայիսի",     "Հունիսի",    "Հուլիսի",   "Օգոստոսի",
                                       "Սեպտեմբերի", "Հոկտեբմերի", "Նոյեմբերի", "Դեկտեմբերի"};
  QCString sdate;
  sdate.sprintf("%s %d %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  if (includeTime)
  {
    QCString stime;
    // %.2d pads to two digits, so 9, 5 and 0 give " 09:05:00 ". The leading space parts the time
    // from the year; the closing one stays at the end of the result, and trGeneratedAt puts no
    // space of its own after its date.
    stime.sprintf(" %.2d:%.2d:%.2d ", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorArmenian::trGeneratedAutomatically(const char *s)
{
  QCString result("Ավտոմատ ստեղծված է ելքային կոդից, Quorvex-ի միջոցով, ");
  // The name is followed by "համար", "for"; a null s skips this part and the opening text is
  // returned alone.
  if (s) result += QCString(s) + " համար:";
  return result;
}

QCString TranslatorArmenian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Ստեղծվել է ") + date;
  // A null projName drops the "for the project" part; the closing words, "by the following
  // system", are added in both cases.
  if (projName) result += QCString(projName) + " -ի համար,";
  result += " հետևյալ համակարգով.";
  return result;
}

// ---- search and legend ------------------------------------------------------------

QCString TranslatorArmenian::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Ներեցեք, բայց Ձեր որոնումը արդյունք չտվեց:";
  if (numDocuments == 1) return "Հայտնաբերվել է 1 փաստաթուղթ:";
  // Reached for counts other than 0 and 1. $num is left in the text as a placeholder rather than
  // filled in here, so it must be kept letter for letter in any new wording.
  return "Հայտնաբերվել է <b>$num</b> փաստաթուղթ:"
         "Փաստաթղթերը դասավորված են ըստ համապատասխանության";
}

// Returns documentation source, not finished output: doubled backslashes yield the code and
// endcode commands that frame the sample, and HTML tags lay out the rest. The image name is
// "graph_legend." plus the DOT_IMAGE_FORMAT setting, so the value png gives "graph_legend.png".
QCString TranslatorArmenian::trLegendDocs()
{
  // The comment styles in the sample matter: the class Undocumented has an ordinary comment where
  // the others have documentation comments, since it stands for the box with the grey border. The
  // colours named below, such as dark blue for public, dark green for protected and dark red for
  // private inheritance, must be kept in step with what the graphs draw.
  return QCString("Այս էջը բացատրում է, թե ինչպես մեկնաբանել quorvex-ի ստեղծած գծագրերը:<p>\n"
                  "Դիտարկենք հետևյալ օրինակը:\n"
                  "\\code\n"
                  "/*! Անտեսանելի դաս՝ գծագիրը կտրված է */\n"
                  "class Invisible { };\n\n"
                  "/*! Կտրված դաս, ժառանգման կապը թաքցված է */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* quorvex-ի մեկնաբանություններով չփաստագրված դաս */\n"
                  "class Undocumented { };\n\n"
                  "/*! Բաց ժառանգմամբ ժառանգվող դաս */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Դասի ձևանմուշ */\n"
                  "template<class T> class Templ {};\n\n"
                  "/*! Պաշտպանված ժառանգմամբ ժառանգվող դաս */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Փակ ժառանգմամբ ժառանգվող դաս */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Դաս, որն օգտագործվում է Inherited դասի կողմից */\n"
                  "class Used { };\n\n"
                  "/*! Դաս, որը ժառանգում է մի քանի այլ դասեր */\n"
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
                  "Արդյունքում կստացվի հետևյալ գծագիրը:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Վերևի գծագրի ուղղանկյունները ունեն հետևյալ իմաստը.\n"
         "<ul>\n"
         "<li>%A Լցված մոխրագույն ուղղանկյունը ներկայացնում է այն կառուցվածքը կամ դասը, "
         "որի համար ստեղծվել է գծագիրը:</li>\n"
         "<li>%A Սև եզրով ուղղանկյունը նշանակում է փաստագրված կառուցվածք կամ դաս:</li>\n"
         "<li>%A Մոխրագույն եզրով ուղղանկյունը նշանակում է չփաստագրված կառուցվածք կամ "
         "դաս:</li>\n"
         "<li>%A Կարմիր եզրով ուղղանկյունը նշանակում է փաստագրված կառուցվածք կամ դաս, որի "
         "ժառանգման կամ պարունակման բոլոր կապերը ցույց չեն տրված:<br>Գծագիրը կտրվում է, եթե "
         "այն չի տեղավորվում տրված սահմաններում:</li>\n"
         "</ul>\n"
         "Սլաքները ունեն հետևյալ իմաստը.\n"
         "<ul>\n"
         "<li>%A Մուգ կապույտ սլաքը ցույց է տալիս երկու դասերի միջև բաց ժառանգումը:</li>\n"
         "<li>%A Մուգ կանաչ սլաքը ցույց է տալիս պաշտպանված ժառանգումը:</li>\n"
         "<li>%A Մուգ կարմիր սլաքը ցույց է տալիս փակ ժառանգումը:</li>\n"
         "<li>%A Մանուշակագույն կետագծով սլաքը ցույց է տալիս, որ դասը պարունակվում է կամ "
         "օգտագործվում է մեկ այլ դասի կողմից: Սլաքի վրա գրված է այն փոփոխականը (կամ "
         "փոփոխականները), որի միջոցով հասանելի է մատնանշված դասը կամ կառուցվածքը:</li>\n"
         "<li>Դեղին կետագծով սլաքը ցույց է տալիս ձևանմուշի նմուշի և այն ձևանմուշի կապը, "
         "որից այն ստեղծվել է: Սլաքի վրա գրված են նմուշի ձևանմուշային պարամետրերը:</li>\n"
         "</ul>\n";
}
