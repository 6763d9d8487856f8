/*
 * Supplies the Persian wording for generated documentation, one method per phrase, with some
 * phrases given in English. Most methods return a fixed string, while the others build theirs from
 * a name, a count, a flag or a compound kind. The object keeps no state between calls: results
 * depend on the arguments and, for one group, on the OPTIMIZE_OUTPUT_FOR_C option, read afresh at
 * each call. List phrases share trWriteList, kind phrases choose from seven-word tables, and dates
 * pass through convertDigitsToFarsi as their last step. Spaces and punctuation at the ends of
 * strings matter, because many results are fragments joined to other text.
 */
#include "translator_fa.h"

#include "config.h"
#include "englishlegend.h"
#include "languageshape.h"

QCString TranslatorPersian::idLanguage()
{
  // Plain lower-case ASCII, unlike the phrases below, because this is an identifier and not text
  // for the reader.
  return "persian";
}

QCString TranslatorPersian::latexLanguageSupportCommand()
{
  return "";
}

QCString TranslatorPersian::idLanguageCharset()
{
  // The literals in this file hold Persian letters as UTF-8 bytes, so the file's own encoding and
  // this name have to stay in agreement.
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorPersian::trRelatedFunctions()
{
  return "توابع مرتبط";
}

QCString TranslatorPersian::trRelatedSubscript()
{
  return "(توجه داشته باشید که این ها توابع عضو نیستند.)";
}

QCString TranslatorPersian::trDetailedDescription()
{
  return "توضيحات جزئی";
}

QCString TranslatorPersian::trMemberTypedefDocumentation()
{
  return "مستندات تعریف نوع های عضو";
}

QCString TranslatorPersian::trMemberEnumerationDocumentation()
{
  return "مستندات شمارش های عضو";
}

QCString TranslatorPersian::trMemberFunctionDocumentation()
{
  return "مستندات توابع عضو";
}

QCString TranslatorPersian::trMore()
{
  return "بیشتر...";
}

QCString TranslatorPersian::trListOfAllMembers()
{
  return "ليست تمام اعضاء ";
}

QCString TranslatorPersian::trMemberList()
{
  return "لیست اعضاء";
}

QCString TranslatorPersian::trThisIsTheListOfAllMembers()
{
  // An unfinished sentence, "this is a complete list of all members of", so it ends in spaces to
  // keep the name that comes next apart from it. trIncludingInheritedMembers supplies the closing
  // words.
  return "اين ليستی کامل از همه اعضای  ";
}

QCString TranslatorPersian::trIncludingInheritedMembers()
{
  return "شامل همه ی اعضای به ارث برده شده می باشد.";
}

QCString TranslatorPersian::trEnumName()
{
  return "enum نام";
}

QCString TranslatorPersian::trEnumValue()
{
  return "enum مقدار";
}

QCString TranslatorPersian::trDefinedIn()
{
  return "تعریف شده در";
}

QCString TranslatorPersian::trModules()
{
  return "Modules";
}

QCString TranslatorPersian::trClassHierarchy()
{
  return "سلسله مراتب کلاس ها";
}

QCString TranslatorPersian::trFileList()
{
  return "ليست فايل ها";
}

QCString TranslatorPersian::trRelatedPages()
{
  return "صفحات مرتبط";
}

QCString TranslatorPersian::trExamples()
{
  return "مثال ها";
}

QCString TranslatorPersian::trSearch()
{
  return "جستجو";
}

QCString TranslatorPersian::trClassHierarchyDescription()
{
  return "این فهرست وراثت تقریباً، و نه به طور کامل، به ترتیب الفبا مرتب شده است:";
}

QCString TranslatorPersian::trExamplesDescription()
{
  return "لیست همه ی مثال ها:";
}

QCString TranslatorPersian::trRelatedPagesDescription()
{
  return "لیست همه ی صفحات مستندات مرتبط:";
}

QCString TranslatorPersian::trModulesDescription()
{
  return "لیست همه ی ماژول ها:";
}

QCString TranslatorPersian::trDocumentation()
{
  return "مستندات";
}

QCString TranslatorPersian::trModuleIndex()
{
  return "فهرست ماژول ها";
}

QCString TranslatorPersian::trHierarchicalIndex()
{
  return "فهرست سلسله مراتبی";
}

QCString TranslatorPersian::trFileIndex()
{
  return "فهرست پرونده ها";
}

QCString TranslatorPersian::trModuleDocumentation()
{
  return "مستندات ماژول ها";
}

QCString TranslatorPersian::trFileDocumentation()
{
  return "مستندات پرونده ها";
}

QCString TranslatorPersian::trExampleDocumentation()
{
  return "مستندات مثال ها";
}

QCString TranslatorPersian::trPageDocumentation()
{
  return "مستندات صفحه ها";
}

QCString TranslatorPersian::trReferenceManual()
{
  return "راهنمای مرجع";
}

QCString TranslatorPersian::trDefines()
{
  return "تعاريف";
}

QCString TranslatorPersian::trFuncProtos()
{
  return "پیش تعریف توابع";
}

QCString TranslatorPersian::trTypedefs()
{
  return "تعریف نوع ها";
}

QCString TranslatorPersian::trEnumerations()
{
  return "تعاريف";
}

QCString TranslatorPersian::trFunctions()
{
  return "توابع";
}

QCString TranslatorPersian::trVariables()
{
  return "متغیر ها";
}

QCString TranslatorPersian::trEnumerationValues()
{
  return "مقادیر شمارشی";
}

QCString TranslatorPersian::trDefineDocumentation()
{
  return "Define Documentation";
}

QCString TranslatorPersian::trFunctionPrototypeDocumentation()
{
  return "مستندات پیش تعریف توابع";
}

QCString TranslatorPersian::trTypedefDocumentation()
{
  return "Typedef";
}

QCString TranslatorPersian::trEnumerationTypeDocumentation()
{
  return "مستندات نوع های شمارشی";
}

QCString TranslatorPersian::trFunctionDocumentation()
{
  return "مستندات توابع";
}

QCString TranslatorPersian::trVariableDocumentation()
{
  return "مستندات متغیر ها";
}

QCString TranslatorPersian::trWrittenBy()
{
  return "نوشته شده توسط";
}

QCString TranslatorPersian::trForInternalUseOnly()
{
  // The full stop is the first character of the string. In a left-to-right line it then appears at
  // the left end, which is where a sentence read from right to left finishes.
  return ".فقط برای استعمال داخلی";
}

QCString TranslatorPersian::trWarning()
{
  return "هشدار";
}

QCString TranslatorPersian::trVersion()
{
  return "نسخه";
}

QCString TranslatorPersian::trDate()
{
  return "تاریخ";
}

QCString TranslatorPersian::trReturns()
{
  return "خروجی";
}

QCString TranslatorPersian::trSeeAlso()
{
  return "See also";
}

QCString TranslatorPersian::trParameters()
{
  return "پارامترها";
}

QCString TranslatorPersian::trExceptions()
{
  return "استثناء ها";
}

QCString TranslatorPersian::trGeneratedBy()
{
  return "تولید شده توسط";
}

QCString TranslatorPersian::trNamespaceList()
{
  return "لیست فضاهای نام";
}

QCString TranslatorPersian::trFriends()
{
  return "کلاس های دوست";
}

QCString TranslatorPersian::trRelatedFunctionDocumentation()
{
  return "مستندات توابع دوست و مرتبط";
}

QCString TranslatorPersian::trPublicMembers()
{
  return "توابع عمومی عضو کلاس";
}

QCString TranslatorPersian::trPublicSlots()
{
  return "اسلات های عمومی";
}

QCString TranslatorPersian::trSignals()
{
  return "سیگنال ها";
}

QCString TranslatorPersian::trStaticPublicMembers()
{
  return "توابع ایستای عمومی عضو کلاس";
}

QCString TranslatorPersian::trProtectedMembers()
{
  return "توابع محافظت شده ی عضو کلاس";
}

QCString TranslatorPersian::trProtectedSlots()
{
  return "اسلات های محافظت شده";
}

QCString TranslatorPersian::trStaticProtectedMembers()
{
  return "توابع ایستای محافظت شده ی عضو کلاس";
}

QCString TranslatorPersian::trPrivateMembers()
{
  return "توابع خصوصی عضو کلاس";
}

QCString TranslatorPersian::trPrivateSlots()
{
  return "اسلات های خصوصی";
}

QCString TranslatorPersian::trStaticPrivateMembers()
{
  return "توابع ایستای خصوصی عضو کلاس";
}

QCString TranslatorPersian::trNamespaceMembers()
{
  return "اعضاء فضای نام";
}

QCString TranslatorPersian::trNamespaceIndex()
{
  return "فهرست فضاهای نام";
}

QCString TranslatorPersian::trNamespaceDocumentation()
{
  return "مستندات فضای نام";
}

QCString TranslatorPersian::trNamespaces()
{
  return "فضاهای نام";
}

QCString TranslatorPersian::trAlphabeticalList()
{
  return "فهرست الفبایی";
}

QCString TranslatorPersian::trReturnValues()
{
  return "مقادیر خروجی";
}

QCString TranslatorPersian::trMainPage()
{
  return "صفحه ی اصلی";
}

QCString TranslatorPersian::trPageAbbreviation()
{
  return "ص.";
}

QCString TranslatorPersian::trDefinedAtLineInSourceFile()
{
  // The sentence reads "at line @0 of file @1", so @0 belongs to the line and @1 to the file. The
  // markers may move within the sentence if the wording changes, but their numbers must stay with
  // the same words.
  return ".در خط @0 از پرونده @1 تعريف شده است";
}

QCString TranslatorPersian::trDefinedInSourceFile()
{
  // Only one marker here, and @0 is the file, whereas in trDefinedAtLineInSourceFile @0 is the
  // line. The two texts can't be swapped for one another.
  return ".در فايل @0 تعريف شده است";
}

QCString TranslatorPersian::trDeprecated()
{
  return "منسوخ شده";
}

QCString TranslatorPersian::trConstructorDocumentation()
{
  return "مستندات سازنده و مخرب";
}

QCString TranslatorPersian::trGotoSourceCode()
{
  return ".رفتن به کد منبع این پرونده";
}

QCString TranslatorPersian::trGotoDocumentation()
{
  return ".رفتن به مستندات این پرونده";
}

QCString TranslatorPersian::trPrecondition()
{
  return "پیش شرط";
}

QCString TranslatorPersian::trPostcondition()
{
  return "پس شرط";
}

QCString TranslatorPersian::trInvariant()
{
  return "Invariant";
}

QCString TranslatorPersian::trInitialValue()
{
  return "مقدار اولیه:";
}

QCString TranslatorPersian::trCode()
{
  return "کد";
}

QCString TranslatorPersian::trGraphicalHierarchy()
{
  return "سلسله مراتب گرافیکی کلاس ها";
}

QCString TranslatorPersian::trGotoGraphicalHierarchy()
{
  return "رفتن به سلسله مراتب گرافیکی کلاس ها";
}

QCString TranslatorPersian::trGotoTextualHierarchy()
{
  return "رفتن به سلسله مراتب متنی کلاس ها";
}

QCString TranslatorPersian::trPageIndex()
{
  return "فهرست صفحه ها";
}

QCString TranslatorPersian::trNote()
{
  return "نکته";
}

QCString TranslatorPersian::trPublicTypes()
{
  return "انواع عمومی";
}

QCString TranslatorPersian::trStaticPublicAttribs()
{
  return "خواص ایستای عمومی";
}

QCString TranslatorPersian::trProtectedTypes()
{
  return "انواع محافظت شده";
}

QCString TranslatorPersian::trProtectedAttribs()
{
  return "خواص محافظت شده";
}

QCString TranslatorPersian::trStaticProtectedAttribs()
{
  return "خواص ایستای محافظت شده";
}

QCString TranslatorPersian::trPrivateTypes()
{
  return "انواع خصوصی";
}

QCString TranslatorPersian::trPrivateAttribs()
{
  return "خواص خصوصی";
}

QCString TranslatorPersian::trStaticPrivateAttribs()
{
  return "خواص ایستای خصوصی";
}

QCString TranslatorPersian::trTodo()
{
  return "کارهای انجام نشده";
}

QCString TranslatorPersian::trTodoList()
{
  return "لیست کارهای انجام نشده";
}

QCString TranslatorPersian::trReferencedBy()
{
  // The spaces at both ends are part of the phrase, since it stands between other pieces of text.
  return " استفاده شده توسط ";
}

QCString TranslatorPersian::trRemarks()
{
  return "ملاحظات";
}

QCString TranslatorPersian::trAttention()
{
  return "توجه";
}

QCString TranslatorPersian::trInclByDepGraph()
{
  // Two adjacent literals that the compiler joins into one. The space that separates the words at
  // the join is the last character of the first literal and would be easy to lose when rewrapping.
  return "این نمودار پرونده هایی را نشان می دهد که این پرونده را به طور مستقیم یا غیر مستقیم شامل "
         "می کنند:";
}

QCString TranslatorPersian::trSince()
{
  return "از";
}

QCString TranslatorPersian::trLegendTitle()
{
  return "راهنمای نمودار";
}

QCString TranslatorPersian::trLegend()
{
  return "راهنما";
}

QCString TranslatorPersian::trTest()
{
  return "آزمون";
}

QCString TranslatorPersian::trTestList()
{
  return "Test List";
}

QCString TranslatorPersian::trDCOPMethods()
{
  // DCOP stays in Latin letters as the name of a technology; only the words for member functions
  // are translated.
  return "توابع عضو DCOP";
}

QCString TranslatorPersian::trProperties()
{
  return "خواص";
}

QCString TranslatorPersian::trPropertyDocumentation()
{
  return "مستندات خواص";
}

QCString TranslatorPersian::trPackageList()
{
  return "لیست بسته ها";
}

QCString TranslatorPersian::trPackageListDescription()
{
  return "لیست بسته ها به همراه توضیحی کوتاه (در صورت وجود):";
}

QCString TranslatorPersian::trPackages()
{
  return "بسته ها";
}

QCString TranslatorPersian::trDefineValue()
{
  return "مقدار:";
}

QCString TranslatorPersian::trBug()
{
  return "اشکال";
}

QCString TranslatorPersian::trBugList()
{
  return "لیست اشکالات";
}

QCString TranslatorPersian::trRTFansicp()
{
  // A number returned as text, in ASCII digits. It must not go through convertDigitsToFarsi,
  // because it is a setting for the RTF output and not a number for the reader.
  return "1256";
}

QCString TranslatorPersian::trRTFCharSet()
{
  // Kept as ASCII text for the same reason as trRTFansicp.
  return "178";
}

QCString TranslatorPersian::trRTFGeneralIndex()
{
  return "فهرست";
}

QCString TranslatorPersian::trReferences()
{
  return "را استفاده ميکند ";
}

QCString TranslatorPersian::trRTFTableOfContents()
{
  // The same word as trRTFGeneralIndex, since Persian uses it both for an index and for a table of
  // contents. A change meant for one of them has to be made in that method alone.
  return "فهرست";
}

QCString TranslatorPersian::trDeprecatedList()
{
  return "لیست منسوخ شده ها";
}

QCString TranslatorPersian::trEvents()
{
  return "رویداد ها";
}

QCString TranslatorPersian::trEventDocumentation()
{
  return "مستندات رویداد ها";
}

QCString TranslatorPersian::trPackageTypes()
{
  return "انواع بسته";
}

QCString TranslatorPersian::trPackageMembers()
{
  return "توابع بسته";
}

QCString TranslatorPersian::trStaticPackageMembers()
{
  return "Static Package Functions";
}

QCString TranslatorPersian::trPackageAttribs()
{
  return "خواص بسته";
}

QCString TranslatorPersian::trStaticPackageAttribs()
{
  return "Static Package Attributes";
}

QCString TranslatorPersian::trAll()
{
  return "همه";
}

QCString TranslatorPersian::trCallGraph()
{
  return "نمودار فراخوانی برای این تابع:";
}

QCString TranslatorPersian::trSearchForIndex()
{
  return "جستجو برای";
}

QCString TranslatorPersian::trSearchResultsTitle()
{
  return "نتايج جستجو";
}

QCString TranslatorPersian::trSearchMatches()
{
  return "Matches:";
}

QCString TranslatorPersian::trDirIndex()
{
  return "ساختار شاخه ها";
}

QCString TranslatorPersian::trDirDocumentation()
{
  return "مستندات شاخه ها";
}

QCString TranslatorPersian::trDirectories()
{
  return "شاخه ها";
}

QCString TranslatorPersian::trDirDescription()
{
  return "این ساختار شاخه ها تقریباً، و نه به طور کامل، به ترتیب الفبا مرتب شده است:";
}

QCString TranslatorPersian::trOverloadText()
{
  // The literals join into one string, with the space after "the" in the first one keeping it
  // apart from "above".
  return "This is an overloaded member function, provided for convenience. It differs from the "
         "above function only in what argument(s) it accepts.";
}

QCString TranslatorPersian::trCallerGraph()
{
  return "نمودار فراخوانندگان این تابع:";
}

QCString TranslatorPersian::trEnumerationValueDocumentation()
{
  return "مستندات مقادیر شمارشی";
}

QCString TranslatorPersian::trMemberFunctionDocumentationFortran()
{
  return "مستندات توابع و زیربرنامه های عضو";
}

QCString TranslatorPersian::trCompoundListFortran()
{
  return "لیست نوع های داده";
}

QCString TranslatorPersian::trCompoundMembersFortran()
{
  return "فیلدهای داده";
}

QCString TranslatorPersian::trCompoundListDescriptionFortran()
{
  return "لیست نوع های داده به همراه توضیحات کوتاه:";
}

QCString TranslatorPersian::trCompoundIndexFortran()
{
  return "Data Type Index";
}

QCString TranslatorPersian::trTypeDocumentation()
{
  return "Data Type Documentation";
}

QCString TranslatorPersian::trSubprograms()
{
  return "توابع و زیربرنامه ها";
}

QCString TranslatorPersian::trSubprogramDocumentation()
{
  return "مستندات توابع و زیربرنامه ها";
}

QCString TranslatorPersian::trDataTypes()
{
  return "نوع های داده";
}

QCString TranslatorPersian::trModulesList()
{
  return "لیست ماژول ها";
}

QCString TranslatorPersian::trModulesMembers()
{
  return "اعضاء ماژول ها";
}

QCString TranslatorPersian::trModulesIndex()
{
  return "Modules Index";
}

QCString TranslatorPersian::trTypeConstraints()
{
  return "Type Constraints";
}

QCString TranslatorPersian::trLoading()
{
  return "در حال بارگذاری...";
}

QCString TranslatorPersian::trGlobalNamespace()
{
  return "فضای نام جهانی";
}

QCString TranslatorPersian::trSearching()
{
  return "در حال جستجو...";
}

QCString TranslatorPersian::trNoMatches()
{
  return "یافت نشد";
}

// ---- noun forms -------------------------------------------------------------------

// The Persian words have no capital letters; the English ones keep their two stems.

QCString TranslatorPersian::trClass(bool, bool singular)
{
  // The flag for a capital is unnamed because it has no effect on Persian. The parentheses are
  // required: + binds tighter than ?:, so without them the sum itself would become the condition.
  // The plural ending is attached directly to the word here.
  return QCString("کلاس") + (singular ? "" : "ها");
}

QCString TranslatorPersian::trFile(bool, bool singular)
{
  // Here the plural ending begins with a space, so it is written as a separate word, unlike in
  // trClass.
  return QCString("پرونده") + (singular ? "" : " ها");
}

QCString TranslatorPersian::trNamespace(bool, bool singular)
{
  // The space belongs to the stem, so the singular form ends with a space too. Code that compares
  // or joins this result has to allow for that.
  return QCString("فضای نام ") + (singular ? "" : "ها");
}

QCString TranslatorPersian::trGroup(bool first_capital, bool singular)
{
  // An English noun, so both flags count: nounForm receives a capitalised and a lower-case stem,
  // then the singular and the plural ending. With both flags false the wanted form is "groups".
  return nounForm(first_capital, singular, "Group", "group", "", "s");
}

QCString TranslatorPersian::trPage(bool, bool singular)
{
  // The plural ends with a space and the singular does not, so the spacing after this word depends
  // on the flag. trDir and trSubprogram follow the same pattern.
  return QCString("صفحه") + (singular ? "" : " ها ");
}

QCString TranslatorPersian::trMember(bool, bool singular)
{
  return QCString("عضو") + (singular ? "" : "ها");
}

QCString TranslatorPersian::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "s");
}

QCString TranslatorPersian::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Author", "author", "", "s");
}

QCString TranslatorPersian::trDir(bool, bool singular)
{
  return QCString("شاخه") + (singular ? "" : " ها ");
}

QCString TranslatorPersian::trModule(bool, bool singular)
{
  return QCString("ماژول") + (singular ? "" : " ها");
}

QCString TranslatorPersian::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Type", "type", "", "s");
}

QCString TranslatorPersian::trSubprogram(bool, bool singular)
{
  return QCString("زیربرنامه") + (singular ? "" : " ها ");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorPersian::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  // compoundKindWord picks the entry by compType, so the order is fixed: class, struct, union,
  // interface, protocol, category, exception. The other kind tables keep the same order. Each word
  // starts with a space because it is appended straight after another word. The array size is
  // written out, so a missing entry would compile and leave a null pointer at the end.
  static const char *const words[7] = {" کلاس",     " ساختار داده", " Union",  " Interface",
                                       " Protocol", " Category",    " استثناء"};
  // The name comes first and the description follows it. For a class template Foo the pieces are
  // "Foo", the word for reference, the word for class and the word for template, each bringing its
  // own leading space.
  QCString result(clName);
  result += " مرجع";
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " قالب";
  return result;
}

QCString TranslatorPersian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  // The same order as the table in trCompoundReference, but the first two words are "Module" and
  // "Type", the Fortran terms for what the other table calls class and struct.
  static const char *const words[7] = {" Module",   " Type",     " Union",    " Interface",
                                       " Protocol", " Category", " Exception"};
  QCString result(clName);
  // Unlike the Persian version, the kind comes directly after the name and "Reference" closes the
  // phrase. A name Foo of the second kind with isTemplate set gives "Foo Type Template Reference".
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " Template";
  result += " Reference";
  return result;
}

QCString TranslatorPersian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // These words have no leading space, because the opening below already ends in one. Copying
  // entries from the trCompoundReference table would add an extra space.
  static const char *const words[7] = {"کلاس",     "ساختار داده", "union",    "interface",
                                       "protocol", "category",    "exception"};
  QCString result("مستندات اين  ");
  result += compoundKindWord(compType, words);
  result += " از روی پرونده ";
  // The plural is made by adding an ending after the word for file, and the ending brings the
  // space needed before the next word. The rest of the sentence is the same for one file or
  // several.
  if (!single) result += "های ";
  result += "زير توليد شده است :";
  return result;
}

QCString TranslatorPersian::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"module",   "type",     "union",    "interface",
                                       "protocol", "category", "exception"};
  QCString result("The documentation for this ");
  result += compoundKindWord(compType, words);
  result += " was generated from the following file";
  // The "s" and the colon are chosen together, so a single file gives "following file:" and
  // several give "following files:".
  result += single ? ":" : "s:";
  return result;
}

// ---- list phrases -----------------------------------------------------------------

// Several openings carry the sentence's full stop at their start, as written right to left.

QCString TranslatorPersian::trWriteList(int numEntries)
{
  // The separator is the Persian word for "and" with a space on each side. The list phrases below
  // all take their entries from here, so a change to this line reaches every one of them.
  return markerList(numEntries, " و ");
}

QCString TranslatorPersian::trInheritsList(int numEntries)
{
  // Adding to a literal works because trWriteList returns a QCString; two bare literals could not
  // be added. The words "inherits" stand before the list in the string.
  return ".را به ارث می برد " + trWriteList(numEntries) + ".";
}

QCString TranslatorPersian::trInheritedByList(int numEntries)
{
  return ".اين کلاس را به ارث برده است " + trWriteList(numEntries) + ".";
}

QCString TranslatorPersian::trReimplementedFromList(int numEntries)
{
  return "Reimplemented from " + trWriteList(numEntries) + ".";
}

QCString TranslatorPersian::trReimplementedInList(int numEntries)
{
  // The sentence is split around the list: the verb stands before it and the words for "again in"
  // after it. The sum runs from left to right, so the last two literals are each added to a
  // QCString and never to each other.
  return "تعریف شده است " + trWriteList(numEntries) + " " + "دوباره در ";
}

QCString TranslatorPersian::trImplementedFromList(int numEntries)
{
  return "را تکميل می کند " + trWriteList(numEntries) + ".";
}

QCString TranslatorPersian::trImplementedInList(int numEntries)
{
  return ".تکميل شده است " + trWriteList(numEntries) + " در";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorPersian::trFileReference(const char *fileName)
{
  // The name is turned into a QCString first because two C strings can't be joined with +. The
  // name leads and the Persian words follow, as in the other reference titles.
  return QCString(fileName) + " مرجع پرونده";
}

QCString TranslatorPersian::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " مرجع فضای نام";
}

QCString TranslatorPersian::trDirReference(const char *dirName)
{
  return QCString(dirName) + " مرجع شاخه ی";
}

QCString TranslatorPersian::trSourceFile(QCString &filename)
{
  // No conversion is needed, as filename is already a QCString. It is taken by non-const
  // reference, so a caller must pass a named string and not a temporary.
  return filename + " کد و پرونده منبع";
}

QCString TranslatorPersian::trClassDiagram(const char *clName)
{
  return QCString(clName) + " نمودار وراثت برای  :";
}

QCString TranslatorPersian::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Module Reference";
}

QCString TranslatorPersian::trDirRelation(const char *name)
{
  return QCString(name) + " Relation";
}

QCString TranslatorPersian::trPackage(const char *name)
{
  return QCString("Package ") + name;
}

QCString TranslatorPersian::trIncludesFileIn(const char *name)
{
  return QCString("Includes file in ") + name;
}

QCString TranslatorPersian::trFileIn(const char *name)
{
  // Here the Persian words lead and the name ends the phrase, so the literal carries the space
  // that separates them.
  return QCString("پرونده ای در ") + name;
}

QCString TranslatorPersian::trDirDependency(const char *name)
{
  return QCString("نمودار وابستگی دایرکتوری ها برای ") + name;
}

QCString TranslatorPersian::trCollaborationDiagram(const char *clName)
{
  return QCString("Collaboration diagram for ") + clName + ":";
}

QCString TranslatorPersian::trInclDepGraph(const char *fName)
{
  return QCString("نمودار شامل شدن ها برای ") + fName + ":";
}

// ---- generation notes -------------------------------------------------------------

// The footer closes the enclosing block and opens a right-to-left one for the Persian words.
QCString TranslatorPersian::trGeneratedAt(const char *date, const char *projName)
{
  // One block is closed and one opened, so the nesting depth is the same before and after. The new
  // block is still open when the method returns, and whatever is written after this text has to
  // close it.
  QCString result("</div><div dir=\"rtl\">");
  result += "توليد شده در ";
  result += date;
  // The project part is optional: a null projName leaves out both the name and the word "for" in
  // front of it.
  if (projName) result += QCString(" برای ") + projName;
  // The text stops at the word "by", so the name of the generating tool is expected to come next.
  result += " توسط";
  return result;
}

QCString TranslatorPersian::trGeneratedAutomatically(const char *s)
{
  QCString result("تولید شده توسط نرم افزار Quorvex ");
  // A null s leaves out the whole "for ..." part, and the sentence still reads on to its ending.
  if (s) result += QCString(" برای ") + s;
  result += " از کد برنامه ";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

static const char *documented(bool extractAll)
{
  // The bracketed word "documented" is added only when extractAll is false, that is, when the list
  // is limited to documented items. Its trailing space is part of the string, so callers need no
  // separate one.
  return extractAll ? "" : "(مستند شده) ";
}

QCString TranslatorPersian::trFileListDescription(bool extractAll)
{
  return QCString("ليست همه ي پرونده های ") + documented(extractAll) + " :";
}

QCString TranslatorPersian::trNamespaceListDescription(bool extractAll)
{
  // Uses its own wording for "documented" instead of the shared helper, so a change to
  // documented() does not reach this sentence.
  return QCString("در ذيل ليستی از همه ی فضاهای نام  ") + (extractAll ? "" : "(مستند سازی شده) ") +
         "به همراه توضيح کوتاه آنها مشاهده می کنيد :";
}

QCString TranslatorPersian::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("ليست همه اعضای فضای نام  ") + documented(extractAll) + " با ارتباطشان با" +
         "فضاهای نامی که به آن مربوط اند را مشاهده ميکنيد :";
}

QCString TranslatorPersian::trFileMembersDescription(bool extractAll)
{
  // The two literals at the end are joined correctly only because the sum starts with a QCString
  // and runs from left to right. Putting parentheses around them would not compile.
  return QCString("ليست همه ی توابع ، متغيير ها، تعاريف و ... ") + documented(extractAll) +
         " به همراه ارتباط آنها " + "با پرونده هايی که به آن مربوط اند :";
}

QCString TranslatorPersian::trModulesListDescription(bool)
{
  // The flag is unnamed and ignored, so the text is the same whether or not undocumented items are
  // listed. The next two methods do the same.
  return "لیست ماژول ها به همراه توضیحات کوتاه";
}

QCString TranslatorPersian::trModulesMemberDescription(bool)
{
  return "لیست اعضاء ماژول ها به همراه مستندات ماژول مربوطه";
}

QCString TranslatorPersian::trCompoundMembersDescriptionFortran(bool)
{
  return "توضیحات اعضا ساختارها به همراه مستندات ساختار داده ی مربوطه";
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorPersian::trCompoundMembersDescription(bool extractAll)
{
  // The sentence is built from left to right out of fixed parts and two independent choices:
  // extractAll selects all members or only the documented ones, and the option selects the wording
  // for structures or for classes.
  QCString result(" در ذيل ليست  ");
  result += extractAll ? "همه ی اعضاء " : "آن اعضايي که مستند شده اند ";
  result += " به همراه ارتباطشان با ";
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "ساختارهای داده " : "كلاس ها ";
  // This tests the same option as the line above, so that both halves of the sentence speak of
  // data structures or both speak of classes. The two conditions must be changed together.
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "و مستندات ساختار داده برای هر عضو "
                                                    : "و مستندات کلاس برای هر عضو ";
  result += "را مشاهده ميکنيد :";
  return result;
}

QCString TranslatorPersian::trCompoundList()
{
  // The C wording returns early and the general wording is the fall-through. The methods below use
  // the same shape, so each one needs both texts kept up to date.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "ساختار های داده ";
  return "ليست کلاس ها ";
}

QCString TranslatorPersian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "فضاهای داده ها";
  return "اعضاء کلاس ها";
}

QCString TranslatorPersian::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globals";
  return "اعضاء پرونده";
}

QCString TranslatorPersian::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "ليست ساختارهای داده به همراه توضيحی کوتاه :";
  return "ليست کلاس ها ، ساختارهای داده و ... به همراه توضيحات مختصر راجع به آنها :";
}

QCString TranslatorPersian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "فهرست ساختار داده ها";
  return "فهرست کلاس های";
}

QCString TranslatorPersian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "مستندات ساختار داده ها";
  return "مستندات کلاس ها";
}

QCString TranslatorPersian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "ساختارهای داده";
  return "کلاس ها";
}

QCString TranslatorPersian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "ساختار های داده";
  return "كلاس ها";
}

QCString TranslatorPersian::trPublicAttribs()
{
  // With the option on, this gives the same text as trCompoundMembers, because the public
  // attributes of a C structure are its data fields.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "فضاهای داده ها";
  return "خواص (متغييرهای) عمومی";
}

QCString TranslatorPersian::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Field مستندات";
  return "مستندات متغيير های عضو";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorPersian::trLegendDocs()
{
  // The legend page is taken whole from the shared English helper, so its text is edited there and
  // not in this class.
  return olderEnglishLegendDocs();
}

// ---- date ---------------------------------------------------------------------------

QCString TranslatorPersian::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                       int minutes, int seconds, bool includeTime)
{
  // Tuesday is written with a zero-width non-joiner between its two parts.
  static const char *const days[] = {"دوشنبه", "سه\u200cشنبه", "چهارشنبه", "پنجشنبه",
                                     "جمعه",   "شنبه",         "یکشنبه"};
  // Gregorian month names written in Persian letters, starting with January as the day table
  // starts with Monday. The order must not change, since monthName and dayName choose entries by
  // number. No conversion to another calendar takes place.
  static const char *const months[] = {"ژانویه", "فوریه", "مارس",    "آوریل", "می",     "جون",
                                       "جولای",  "آگوست", "سپتامبر", "اکتبر", "نوامبر", "دسامبر"};
  QCString sdate;
  // The order is weekday, day, month, year. The day is not padded, so the fifth appears as a
  // single digit.
  sdate.sprintf("%s %d %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  if (includeTime)
  {
    QCString stime;
    // The precision .2 pads each part with a zero: 9, 7 and 3 give " 09:07:03". The leading space
    // separates the time from the year, so none is needed when appending.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  // Digits are converted once, after the time has been added, so date and time are treated alike.
  // Converting earlier would not work, because sprintf writes ASCII digits.
  return convertDigitsToFarsi(sdate);
}

// Replaces each ASCII digit with its Persian form and copies every other byte unchanged, so
// "09:07" becomes "۰۹:۰۷". The input is not modified.
QCString TranslatorPersian::convertDigitsToFarsi(const QCString &str)
{
  // Indexed by the digit's value, so the entries must run from zero to nine. They are strings and
  // not single characters because each Persian digit takes two bytes in UTF-8, which also makes
  // the result longer than the input.
  static const char *const PersianDigits[10] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
  QCString result;
  // The test of p itself covers a string without data, which then gives an empty result.
  for (const char *p = str.data(); p && *p; p++)
  {
    // Going byte by byte is sound for UTF-8, since the bytes of a multi-byte character all lie
    // outside the ASCII range and can't be taken for a digit. The day and month names therefore
    // pass through intact.
    if (*p >= '0' && *p <= '9')
      result += PersianDigits[*p - '0'];
    else
      result += *p;
  }
  return result;
}

// ---- search -------------------------------------------------------------------------

QCString TranslatorPersian::trSearchResults(int numDocuments)
{
  // Zero and one have full sentences of their own, and any other count falls through to the last
  // text.
  if (numDocuments == 0) return "متاسفانه هیچ صفحه ای برای جستجو ی شما یافت نشد.";
  if (numDocuments == 1) return "یک سند برای این مورد یافت شد.";
  // The count is not inserted here: $num is returned literally, as a marker for whoever displays
  // the text, and has to be kept as it is in a translation. The string also contains HTML tags.
  return "Found <b>$num</b> documents matching your query. Showing best matches first.";
}
