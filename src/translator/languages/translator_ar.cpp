/*
 * Supplies Arabic wording for generated documentation, one method per phrase, with part of the
 * text in English. Callers get back a finished string, or one that still holds markers such as @0
 * or $num to be filled in. Plain phrases return a literal; longer ones join fragments, so the
 * blanks at the fragment edges matter. Some wordings switch on OPTIMIZE_OUTPUT_FOR_C, which is
 * read again on each call, others on arguments such as extractAll or singular. The methods keep no
 * state and can be called in any order. Phrases not defined here are left to the base class
 * TranslatorAdapter_1_4_6.
 */
#include "translator_ar.h"

#include "config.h"
#include "englishlegend.h"
#include "languageshape.h"

QCString TranslatorArabic::idLanguage()
{
  // An identifier rather than a phrase, so it is not translated. Code that compares against this
  // value would stop matching if it were reworded.
  return "arabic";
}

QCString TranslatorArabic::latexLanguageSupportCommand()
{
  return "";
}

// This name has to agree with the bytes of the Arabic literals below, so re-encoding the text
// means changing it here as well.
QCString TranslatorArabic::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorArabic::trRelatedFunctions()
{
  return "دوال ذات صلة";
}

QCString TranslatorArabic::trRelatedSubscript()
{
  return "(لاحظ أن هذه ليست دوال أعضاء.)";
}

QCString TranslatorArabic::trDetailedDescription()
{
  return "وصف تفصيلي";
}

QCString TranslatorArabic::trMemberTypedefDocumentation()
{
  return "توثيق تعريفات الأنواع الأعضاء";
}

QCString TranslatorArabic::trMemberEnumerationDocumentation()
{
  return "توثيق التعدادات الأعضاء";
}

QCString TranslatorArabic::trMemberFunctionDocumentation()
{
  return "توثيق الدوال الأعضاء";
}

QCString TranslatorArabic::trMore()
{
  return "المزيد...";
}

QCString TranslatorArabic::trListOfAllMembers()
{
  return "قائمة بكل الأعضاء";
}

QCString TranslatorArabic::trMemberList()
{
  return "قائمة الأعضاء";
}

QCString TranslatorArabic::trThisIsTheListOfAllMembers()
{
  // The trailing blank lets a name follow directly. trIncludingInheritedMembers starts with a
  // comma for the same reason, so the two can stand on either side of a name with no separators
  // added by the caller.
  return "هذه فائمة بكل الأعضاء في ";
}

QCString TranslatorArabic::trIncludingInheritedMembers()
{
  return ", متضمنة كل الأعضاء الموروثة";
}

QCString TranslatorArabic::trEnumName()
{
  return "اسم التعداد";
}

QCString TranslatorArabic::trEnumValue()
{
  return "قيمة التعداد";
}

QCString TranslatorArabic::trDefinedIn()
{
  return "معرف في";
}

QCString TranslatorArabic::trModules()
{
  return "الوحدات";
}

QCString TranslatorArabic::trClassHierarchy()
{
  return "الشكل الهرمي للفئة";
}

QCString TranslatorArabic::trFileList()
{
  return "قائمة الملفات";
}

QCString TranslatorArabic::trRelatedPages()
{
  return "صفحات ذات صلة";
}

QCString TranslatorArabic::trExamples()
{
  return "أمثلة";
}

QCString TranslatorArabic::trSearch()
{
  return "بحث";
}

QCString TranslatorArabic::trClassHierarchyDescription()
{
  return "قائمة التوارث هذه مرتبة أبجديا بشكل تقريبي وليس بشكل كامل:";
}

QCString TranslatorArabic::trExamplesDescription()
{
  return "هذه قائمة بكل الأمثلة:";
}

QCString TranslatorArabic::trRelatedPagesDescription()
{
  return "هذه قائمة بكل صفحات التوثيق ذات الصلة:";
}

QCString TranslatorArabic::trModulesDescription()
{
  return "هذه قائمة بكل الوحدات:";
}

QCString TranslatorArabic::trDocumentation()
{
  return "التوثيق";
}

QCString TranslatorArabic::trModuleIndex()
{
  return "فهرس الوحدات";
}

QCString TranslatorArabic::trHierarchicalIndex()
{
  return "الفهرس الهرمي";
}

QCString TranslatorArabic::trFileIndex()
{
  return "فهرس الملفات";
}

QCString TranslatorArabic::trModuleDocumentation()
{
  return "توثيق الوحدات";
}

QCString TranslatorArabic::trFileDocumentation()
{
  return "توثيق الملفات";
}

QCString TranslatorArabic::trExampleDocumentation()
{
  return "توثيق الأمثلة";
}

QCString TranslatorArabic::trPageDocumentation()
{
  return "توثيق الصفحات";
}

QCString TranslatorArabic::trReferenceManual()
{
  return "الدليل المرجعي";
}

QCString TranslatorArabic::trDefines()
{
  return "الماكرو";
}

// This phrase and some of its neighbours, such as trTypedefs and trDefineDocumentation, are in
// English. No other method in this file uses the returned text, so each can be reworded by itself.
QCString TranslatorArabic::trFuncProtos()
{
  return "Function Prototypes";
}

QCString TranslatorArabic::trTypedefs()
{
  return "Typedefs";
}

QCString TranslatorArabic::trEnumerations()
{
  return "التعدادات";
}

QCString TranslatorArabic::trFunctions()
{
  return "الدوال";
}

QCString TranslatorArabic::trVariables()
{
  return "المتغيرات";
}

QCString TranslatorArabic::trEnumerationValues()
{
  return "Enumerator";
}

QCString TranslatorArabic::trDefineDocumentation()
{
  return "Define Documentation";
}

QCString TranslatorArabic::trFunctionPrototypeDocumentation()
{
  return "Function Prototype Documentation";
}

QCString TranslatorArabic::trTypedefDocumentation()
{
  return "Typedef Documentation";
}

QCString TranslatorArabic::trEnumerationTypeDocumentation()
{
  return "Enumeration Type Documentation";
}

QCString TranslatorArabic::trFunctionDocumentation()
{
  return "توثيق الدوال";
}

QCString TranslatorArabic::trVariableDocumentation()
{
  return "توثيق المتغيرات";
}

QCString TranslatorArabic::trWrittenBy()
{
  return "كتبه";
}

QCString TranslatorArabic::trForInternalUseOnly()
{
  return "للاستخدام الداخلي فقط.";
}

QCString TranslatorArabic::trWarning()
{
  return "تنبيه";
}

QCString TranslatorArabic::trVersion()
{
  return "إصدارة";
}

QCString TranslatorArabic::trDate()
{
  return "تاريخ";
}

QCString TranslatorArabic::trReturns()
{
  return "Returns";
}

QCString TranslatorArabic::trSeeAlso()
{
  return "انظر أيضا";
}

QCString TranslatorArabic::trParameters()
{
  return "Parameters";
}

QCString TranslatorArabic::trExceptions()
{
  return "استثناءات";
}

QCString TranslatorArabic::trGeneratedBy()
{
  return "تم التكوين بواسطة";
}

QCString TranslatorArabic::trNamespaceList()
{
  return "قائمة مجالات الأسماء";
}

QCString TranslatorArabic::trFriends()
{
  return "Friends";
}

QCString TranslatorArabic::trRelatedFunctionDocumentation()
{
  return "Friends And Related Function Documentation";
}

// The function headings are split by access and by static, the slot headings by access alone. The
// same few words recur in trStaticPublicMembers, trProtectedMembers and the private headings, so a
// new wording here has to be carried through them to keep the set uniform.
QCString TranslatorArabic::trPublicMembers()
{
  return "Public Member Functions";
}

QCString TranslatorArabic::trPublicSlots()
{
  return "Public Slots";
}

QCString TranslatorArabic::trSignals()
{
  return "Signals";
}

QCString TranslatorArabic::trStaticPublicMembers()
{
  return "Static Public Member Functions";
}

QCString TranslatorArabic::trProtectedMembers()
{
  return "Protected Member Functions";
}

QCString TranslatorArabic::trProtectedSlots()
{
  return "Protected Slots";
}

QCString TranslatorArabic::trStaticProtectedMembers()
{
  return "Static Protected Member Functions";
}

QCString TranslatorArabic::trPrivateMembers()
{
  return "Private Member Functions";
}

QCString TranslatorArabic::trPrivateSlots()
{
  return "Private Slots";
}

QCString TranslatorArabic::trStaticPrivateMembers()
{
  return "Static Private Member Functions";
}

QCString TranslatorArabic::trNamespaceMembers()
{
  return "Namespace Members";
}

QCString TranslatorArabic::trNamespaceIndex()
{
  return "فهرس مجالات الأسماء";
}

QCString TranslatorArabic::trNamespaceDocumentation()
{
  return "توثيق مجالات الأسماء";
}

QCString TranslatorArabic::trNamespaces()
{
  return "مجالات الأسماء";
}

QCString TranslatorArabic::trAlphabeticalList()
{
  return "قائمة أبجدية";
}

QCString TranslatorArabic::trReturnValues()
{
  return "قيم الإرجاع";
}

QCString TranslatorArabic::trMainPage()
{
  return "الصفحة الرئيسية";
}

// The full stop belongs to the abbreviation; a caller that adds its own would double it.
QCString TranslatorArabic::trPageAbbreviation()
{
  return "ص.";
}

QCString TranslatorArabic::trDefinedAtLineInSourceFile()
{
  // Markers stand for the values: @0 for the line number and @1 for the file. A translation may
  // move them within the sentence, but must keep each number with its meaning.
  return "Definition at line @0 of file @1.";
}

QCString TranslatorArabic::trDefinedInSourceFile()
{
  // Here @0 is the file, whereas in trDefinedAtLineInSourceFile @0 is the line and the file is @1.
  // Copying a marker from one phrase to the other would put the wrong value in the text.
  return "Definition in file @0.";
}

QCString TranslatorArabic::trDeprecated()
{
  return "Deprecated";
}

QCString TranslatorArabic::trConstructorDocumentation()
{
  return "توثيق المشيد والهادم";
}

QCString TranslatorArabic::trGotoSourceCode()
{
  return "اذهب إلى الكود المصدري لهذا الملف.";
}

QCString TranslatorArabic::trGotoDocumentation()
{
  return "اذهب إلى توثيق هذا الملف.";
}

QCString TranslatorArabic::trPrecondition()
{
  return "شرط سابق";
}

QCString TranslatorArabic::trPostcondition()
{
  return "شرط لاحق";
}

QCString TranslatorArabic::trInvariant()
{
  return "ثابت";
}

// The colon is part of the phrase, as it is in trDefineValue and trSearchMatches, so the value can
// be written straight after it.
QCString TranslatorArabic::trInitialValue()
{
  return "قيمة مبدئية:";
}

QCString TranslatorArabic::trCode()
{
  return "كود";
}

QCString TranslatorArabic::trGraphicalHierarchy()
{
  return "الشكل الرسومي الهرمي للفئات";
}

QCString TranslatorArabic::trGotoGraphicalHierarchy()
{
  return "اذهب إلى الشكل الرسومي الهرمي للفئات";
}

QCString TranslatorArabic::trGotoTextualHierarchy()
{
  return "اذهب إلى الشكل النصي الهرمي للفئات";
}

QCString TranslatorArabic::trPageIndex()
{
  return "فهرس الصفحات";
}

QCString TranslatorArabic::trNote()
{
  return "ملاحظة";
}

QCString TranslatorArabic::trPublicTypes()
{
  return "أنواع عامة";
}

// The word for static stands between the noun and the access word, and the protected and private
// attribute headings follow the same order.
QCString TranslatorArabic::trStaticPublicAttribs()
{
  return "صفات ساكنة عامة";
}

QCString TranslatorArabic::trProtectedTypes()
{
  return "أنواع محمية";
}

QCString TranslatorArabic::trProtectedAttribs()
{
  return "صفات محمية";
}

QCString TranslatorArabic::trStaticProtectedAttribs()
{
  return "صفات ساكنة محمية";
}

QCString TranslatorArabic::trPrivateTypes()
{
  return "أنواع خاصة";
}

QCString TranslatorArabic::trPrivateAttribs()
{
  return "صفات خاصة";
}

QCString TranslatorArabic::trStaticPrivateAttribs()
{
  return "صفات ساكنة خاصة";
}

QCString TranslatorArabic::trTodo()
{
  return "مهام";
}

QCString TranslatorArabic::trTodoList()
{
  return "قائمة المهام";
}

QCString TranslatorArabic::trReferencedBy()
{
  return "ذكر بواسطة";
}

QCString TranslatorArabic::trRemarks()
{
  return "ملاحظات";
}

QCString TranslatorArabic::trAttention()
{
  return "انتبه";
}

QCString TranslatorArabic::trInclByDepGraph()
{
  // Speaks of "this file" without naming it, which is why the method takes no argument;
  // trInclDepGraph, the graph in the other direction, puts the file name in its text.
  return "هذا الرسم يوضح الملفات التي تتضمن هذا الملف بشكل مباشر أو غير مباشر:";
}

QCString TranslatorArabic::trSince()
{
  return "منذ";
}

QCString TranslatorArabic::trLegendTitle()
{
  return "Graph Legend";
}

QCString TranslatorArabic::trLegend()
{
  return "legend";
}

QCString TranslatorArabic::trTest()
{
  return "اختبار";
}

QCString TranslatorArabic::trTestList()
{
  return "قائمة الاختبارات";
}

QCString TranslatorArabic::trDCOPMethods()
{
  return "DCOP Member Functions";
}

QCString TranslatorArabic::trProperties()
{
  return "خصائص";
}

QCString TranslatorArabic::trPropertyDocumentation()
{
  return "توثيق الخصائص";
}

QCString TranslatorArabic::trPackageList()
{
  return "قائمة الحزم";
}

QCString TranslatorArabic::trPackageListDescription()
{
  return "هذه هي الحزم مع وصف مختصر (إن وجد):";
}

QCString TranslatorArabic::trPackages()
{
  return "الحزم";
}

QCString TranslatorArabic::trDefineValue()
{
  return "القيمة:";
}

QCString TranslatorArabic::trBug()
{
  return "ثغرة";
}

QCString TranslatorArabic::trBugList()
{
  return "قائمة الثغرات";
}

QCString TranslatorArabic::trRTFansicp()
{
  // Returned as digits in a string, as in trRTFCharSet. These RTF values are independent of
  // idLanguageCharset, so changing one does not change the other.
  return "1256";
}

QCString TranslatorArabic::trRTFCharSet()
{
  return "178";
}

QCString TranslatorArabic::trRTFGeneralIndex()
{
  return "فهرس";
}

QCString TranslatorArabic::trReferences()
{
  return "مرجعيات";
}

QCString TranslatorArabic::trRTFTableOfContents()
{
  return "جدول المحتويات";
}

QCString TranslatorArabic::trDeprecatedList()
{
  return "Deprecated List";
}

QCString TranslatorArabic::trEvents()
{
  return "الأحداث";
}

QCString TranslatorArabic::trEventDocumentation()
{
  return "توثيق الأحداث";
}

QCString TranslatorArabic::trPackageTypes()
{
  return "أنواع الحزمة";
}

QCString TranslatorArabic::trPackageMembers()
{
  return "دوال الحزمة";
}

// With the word for static in between, the package word takes a preposition instead of following
// the noun directly as it does in trPackageMembers. The attribute pair below works the same way.
QCString TranslatorArabic::trStaticPackageMembers()
{
  return "دوال ساكنة للحزمة";
}

QCString TranslatorArabic::trPackageAttribs()
{
  return "صفات الحزمة";
}

QCString TranslatorArabic::trStaticPackageAttribs()
{
  return "صفات ساكنة للحزمة";
}

QCString TranslatorArabic::trAll()
{
  return "الكل";
}

QCString TranslatorArabic::trCallGraph()
{
  return "هذا هو رسم الاستدعاءات لهذه الدالة:";
}

QCString TranslatorArabic::trSearchForIndex()
{
  return "ابحث عن";
}

QCString TranslatorArabic::trSearchResultsTitle()
{
  return "نتائج البحث";
}

QCString TranslatorArabic::trSearchMatches()
{
  return "يطابق:";
}

QCString TranslatorArabic::trDirIndex()
{
  return "الشكل الهرمي للأدلة";
}

QCString TranslatorArabic::trDirDocumentation()
{
  return "توثيق الأدلة";
}

QCString TranslatorArabic::trDirectories()
{
  return "الأدلة";
}

QCString TranslatorArabic::trDirDescription()
{
  return "هذا الشكل الهرمي للأدلة مرتب أبجديا بشكل تقريبي وليس بشكل كامل:";
}

QCString TranslatorArabic::trOverloadText()
{
  // Adjacent literals are joined by the compiler with nothing between them, so the blank at the
  // end of the first piece is what separates the two words at the break.
  return "هذه دالة عضو زائدة التعريف ، وفرت للتسهيل. وهي تختلف عن الدالة أعلاه فقط في نوعية القيم "
         "التي تقبلها.";
}

// Declared by name in the class rather than through one of the QVX_TR_ macros, like trInterfaces
// below. Dropping the definition means dropping that declaration too, or the override is left
// undefined at link time.
QCString TranslatorArabic::trEnumerationValueDocumentation()
{
  return "Enumerator Documentation";
}

QCString TranslatorArabic::trInterfaces()
{
  return "واجهات";
}

// ---- noun forms -------------------------------------------------------------------

// Arabic has no capital letters; each number has a word of its own.

QCString TranslatorArabic::trClass(bool, bool singular)
{
  // The capital flag is left unnamed because it has no effect here, but it must stay in the
  // signature for the override to match. For example, trClass(true, false) and trClass(false,
  // false) both give the plural.
  return singular ? "فئة" : "فئات";
}

QCString TranslatorArabic::trFile(bool, bool singular)
{
  return singular ? "ملف" : "ملفات";
}

QCString TranslatorArabic::trNamespace(bool, bool singular)
{
  return singular ? "مجال أسماء" : "مجالات أسماء";
}

QCString TranslatorArabic::trGroup(bool, bool singular)
{
  return singular ? "مجموعة" : "مجموعات";
}

QCString TranslatorArabic::trPage(bool, bool singular)
{
  return singular ? "صفحة" : "صفحات";
}

// The plural changes the inside of the word, not just its ending, so a shared stem with two
// endings, as trDir uses, could not express it. Two whole words are kept instead.
QCString TranslatorArabic::trMember(bool, bool singular)
{
  return singular ? "عضو" : "أعضاء";
}

QCString TranslatorArabic::trGlobal(bool, bool singular)
{
  return singular ? "عام" : "عوام";
}

// Both forms carry the definite article, unlike the other Arabic nouns in this group, so they read
// as a heading of their own.
QCString TranslatorArabic::trAuthor(bool, bool singular)
{
  return singular ? "المؤلف" : "المؤلفون";
}

QCString TranslatorArabic::trDir(bool first_capital, bool singular)
{
  // The word is English here, so the capital flag does matter. The stem is passed in both letter
  // cases, followed by the singular and the plural ending: "Director" with "y" gives "Directory",
  // "director" with "ies" gives "directories".
  return nounForm(first_capital, singular, "Director", "director", "y", "ies");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorArabic::trCompoundReference(const char *clName, CompoundType compType,
                                               bool isTemplate)
{
  // One slot per compound kind, and the order must match what compoundKindWord expects for
  // CompoundType; moving an entry would label one kind as another. Each word starts with a blank
  // because it is joined straight onto the name.
  static const char *const words[7] = {" Class",    " Struct",   " Union",    " Interface",
                                       " Protocol", " Category", " Exception"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  // The word goes between the kind and "Reference". A class template Foo gives "Foo Class Template
  // Reference", a plain class "Foo Class Reference".
  if (isTemplate) result += " Template";
  result += " Reference";
  return result;
}

QCString TranslatorArabic::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Each entry holds the demonstrative as well as the noun, because "this" differs by gender in
  // Arabic: class and interface take the feminine form, the others the masculine. A new noun must
  // bring the matching form with it.
  static const char *const words[7] = {"هذه الفئة",    "هذا البناء",     "هذا الإتحاد",
                                       "هذه الواجهة",  "هذا البروتوكول", "هذا التصنيف",
                                       "هذا الإستثناء"};
  QCString result("توثيق   ");
  result += compoundKindWord(compType, words);
  // This wording is the same for all kinds: the pronoun in it refers to the documentation, the
  // first word of the sentence, and not to the class or struct.
  result += " تم تكوينه من ";
  result += single ? "هذا الملف:" : "هذه الملفات:";
  return result;
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorArabic::trWriteList(int numEntries)
{
  // Only the count goes in, so the result cannot contain the names themselves; they have to be put
  // in afterwards. The joining word is English because the sentences below that use this list are
  // English.
  return markerList(numEntries, ", and ");
}

QCString TranslatorArabic::trInheritsList(int numEntries)
{
  // The list is built by trWriteList and the full stop added after it, as in the five methods that
  // follow, so a change to the joining word there reaches all six sentences.
  return "Inherits " + trWriteList(numEntries) + ".";
}

QCString TranslatorArabic::trInheritedByList(int numEntries)
{
  return "Inherited by " + trWriteList(numEntries) + ".";
}

QCString TranslatorArabic::trReimplementedFromList(int numEntries)
{
  return "Reimplemented from " + trWriteList(numEntries) + ".";
}

QCString TranslatorArabic::trReimplementedInList(int numEntries)
{
  return "Reimplemented in " + trWriteList(numEntries) + ".";
}

QCString TranslatorArabic::trImplementedFromList(int numEntries)
{
  return "Implements " + trWriteList(numEntries) + ".";
}

QCString TranslatorArabic::trImplementedInList(int numEntries)
{
  return "Implemented in " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorArabic::trSourceFile(QCString &filename)
{
  // The argument is a non-const reference, but it is only read here. As it is already a QCString,
  // the literal in front can be added to it without a wrapper.
  return " ملف المصدر " + filename;
}

QCString TranslatorArabic::trDirReference(const char *dirName)
{
  // The literal is wrapped in QCString because two plain char pointers cannot be added with +. The
  // same holds for the other phrases here that take a const char pointer.
  return QCString(" مرجع الدليل ") + dirName;
}

QCString TranslatorArabic::trPackage(const char *name)
{
  return QCString("حزمة ") + name;
}

QCString TranslatorArabic::trCollaborationDiagram(const char *clName)
{
  return QCString("رسم التعاون لـ ") + clName + ":";
}

QCString TranslatorArabic::trInclDepGraph(const char *fName)
{
  return QCString("رسم اعتمادية التضمين لـ ") + fName + ":";
}

QCString TranslatorArabic::trFileReference(const char *fileName)
{
  // The name comes first, so it is the name that gets wrapped. The English label follows with its
  // own leading blank.
  return QCString(fileName) + " File Reference";
}

QCString TranslatorArabic::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Namespace Reference";
}

QCString TranslatorArabic::trClassDiagram(const char *clName)
{
  return QCString("Inheritance diagram for ") + clName + ":";
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorArabic::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Generated on ") + date;
  // A null project name leaves the clause out: "Generated on D by" instead of "Generated on D for
  // P by". An empty but non-null name still adds "for" with nothing after it.
  if (projName) result += QCString(" for ") + projName;
  // The sentence stops at "by", leaving the name of the generator to be added by the caller.
  result += " by";
  return result;
}

QCString TranslatorArabic::trGeneratedAutomatically(const char *s)
{
  QCString result("تم تكوينها آليا بواسطة Quorvex");
  // The clause naming the project is added just for a non-null s; the sentence reads on correctly
  // without it, since the next fragment brings its own leading blank.
  if (s) result += QCString(" لـ ") + s;
  result += " من ملفات المصدر.";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

static const char *documentedEnglish(bool extractAll)
{
  // Opening shared by the English descriptions below. Both variants end in a blank, so callers
  // append the noun directly and must not start it with another one.
  return extractAll ? "Here is a list of all " : "Here is a list of all documented ";
}

// The first fragment runs on into the next without a blank, as it was written.
QCString TranslatorArabic::trFileListDescription(bool extractAll)
{
  // The parentheses round the conditional are needed, because + binds tighter than ?: and the sum
  // would otherwise become the condition.
  return QCString("هذه قائمة بكل الملفات") + (extractAll ? "" : "الموثقة ") + "مع وصف مختصر :";
}

QCString TranslatorArabic::trNamespaceListDescription(bool extractAll)
{
  // With extractAll true this gives "Here is a list of all namespaces with brief descriptions:";
  // with false, "documented" comes before "namespaces".
  return QCString(documentedEnglish(extractAll)) + "namespaces with brief descriptions:";
}

QCString TranslatorArabic::trNamespaceMemberDescription(bool extractAll)
{
  // The flag is used twice, in the opening and in the link target. With false the text is "Here is
  // a list of all documented namespace members with links to the namespaces they belong to:".
  return QCString(documentedEnglish(extractAll)) + "namespace members with links to " +
         (extractAll ? "the namespace documentation for each member:"
                     : "the namespaces they belong to:");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorArabic::trFileMembersDescription(bool extractAll)
{
  // Two independent choices are combined: the option picks the noun group, extractAll picks both
  // the opening and the link target. With the option off and extractAll true the text is "Here is
  // a list of all file members with links to the files they belong to:".
  QCString result(documentedEnglish(extractAll));
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "functions, variables, defines, enums, and typedefs"
                : "file members";
  result += " with links to ";
  result += extractAll ? "the files they belong to:" : "the documentation:";
  return result;
}

QCString TranslatorArabic::trCompoundMembersDescription(bool extractAll)
{
  QCString result("هذه قائمة بكل ");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "حقول البناءات والإتحادات" : "أعضاء الفئة";
  if (!extractAll) result += " الموثقة ";
  result += " مع وصلات إلى ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  // Four endings, so that the noun agrees with the one chosen above: the option decides between
  // structs or unions and classes, extractAll between the owner itself and its documentation for
  // each member.
  if (extractAll)
    result += forC ? "البناءات/الإتحادات التي ينتمون إليها:" : "الفئات التي ينتمون إليها:";
  else
    result += forC ? "توثيق البناء/الإتحاد لكل حقل:" : "توثيق الفئة لكل عضو:";
  return result;
}

QCString TranslatorArabic::trCompoundList()
{
  // With the option on, trCompounds and trClasses return this same text. With it off the three
  // differ: a class list, the classes, and classes without the article.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "هياكل البيانات";
  return "قائمة الفئات";
}

QCString TranslatorArabic::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "حقول البيانات";
  return "أعضاء الفئة";
}

QCString TranslatorArabic::trFileMembers()
{
  // The C wording is the plural that trGlobal returns, with the definite article added, so the two
  // should be changed together.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "العوام";
  return "أعضاء الملف";
}

QCString TranslatorArabic::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "هذه هي هياكل البيانات مع وصف مختصر:";
  return "هذه هي الفئات ، البناءات ،الإتحادات والواجهات مع وصف مختصر:";
}

QCString TranslatorArabic::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "فهرس هيكل البيانات";
  return "فهرس الفئة";
}

QCString TranslatorArabic::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "توثيق هياكل البيانات";
  return "توثيق الفئة";
}

QCString TranslatorArabic::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "هياكل البيانات";
  return "الفئات";
}

QCString TranslatorArabic::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "هياكل البيانات";
  return "فئات";
}

QCString TranslatorArabic::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "حقول بيانات";
  return "صفات عامة";
}

QCString TranslatorArabic::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "توثيق الحقل";
  return "توثيق البيان العضو";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorArabic::trLegendDocs()
{
  // The legend page is not translated: its whole text comes from the shared English version, so
  // edits to it show up here as well.
  return olderEnglishLegendDocs();
}

// ---- search -------------------------------------------------------------------------

QCString TranslatorArabic::trSearchResults(int numDocuments)
{
  // Zero and one have sentences of their own, and the one for a single match spells out the 1, so
  // neither holds a marker.
  if (numDocuments == 0) return "عفوا ، لا يوجد توثيق ملائم لما بحثت عنه.";
  if (numDocuments == 1) return "وثيقة مناسبة لما بحثت عنه. <b>1</b> تم العثور على.";
  // Reached for any other count. The number is not inserted here; $num stays in the text for the
  // caller to replace, so it must survive any rewording.
  return "وثيقة مطابقة لما بحثت عنه <b>$num</b> تم إيجاد .وتم ترتيبهم بحيث يكون الأقرب لنتيجة "
         "البحث أولا.";
}
