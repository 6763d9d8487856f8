/*
 * Supplies the Traditional Chinese wording for generated documentation: headings, sentences, list
 * frames, dates and the graph legend. Methods return a finished QCString or a piece that the
 * caller completes with a name, a number or a list, so leading and trailing spaces and colons are
 * part of the result. Nothing is stored between calls and no call order is needed; the static
 * tables are constant. Wording varies with the arguments and with two settings,
 * OPTIMIZE_OUTPUT_FOR_C and DOT_IMAGE_FORMAT, which are read at the time of the call. Sentences
 * that depend on a compound kind, a list length or a date pass their local words to shared helpers
 * and build the grammar around what comes back.
 */
#include "translator_tw.h"

#include "config.h"

QCString TranslatorChinesetraditional::idLanguage()
{
  // An ASCII identifier rather than display text, so it stays untranslated, unlike the phrases
  // below.
  return "chinese-traditional";
}

QCString TranslatorChinesetraditional::latexLanguageSupportCommand()
{
  return "";
}

QCString TranslatorChinesetraditional::idLanguageCharset()
{
  // Names the Big5 charset. trRTFansicp() and trRTFCharSet() give the RTF numbers for the same
  // charset, so the three values have to change together.
  return "big5";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorChinesetraditional::trRelatedFunctions()
{
  return "相關函式";
}

QCString TranslatorChinesetraditional::trRelatedSubscript()
{
  // The brackets are part of the phrase. It warns the reader that the functions listed are not
  // member functions.
  return "(請注意: 這些不是成員函式)";
}

QCString TranslatorChinesetraditional::trDetailedDescription()
{
  return "詳細描述";
}

QCString TranslatorChinesetraditional::trMemberTypedefDocumentation()
{
  // The English term stays in brackets after the Chinese one, so readers can match the heading to
  // the C++ keyword. The enumeration and function headings below do the same.
  return "成員型態定義(Typedef)說明文件";
}

QCString TranslatorChinesetraditional::trMemberEnumerationDocumentation()
{
  return "成員列舉型態(Enumeration)說明文件";
}

QCString TranslatorChinesetraditional::trMemberFunctionDocumentation()
{
  return "成員函式(Function)說明文件";
}

QCString TranslatorChinesetraditional::trMore()
{
  return "更多...";
}

QCString TranslatorChinesetraditional::trListOfAllMembers()
{
  return "全部成員列表";
}

QCString TranslatorChinesetraditional::trMemberList()
{
  return "成員列表";
}

QCString TranslatorChinesetraditional::trThisIsTheListOfAllMembers()
{
  // First half of a sentence: it ends in "belonging to" plus a space, so that a class name can
  // follow directly. trIncludingInheritedMembers() supplies the ending.
  return "成員的完整列表，所屬於 ";
}

QCString TranslatorChinesetraditional::trIncludingInheritedMembers()
{
  // Starts with a comma because it continues the sentence begun by trThisIsTheListOfAllMembers(),
  // after the class name. It can't stand alone as a heading.
  return "，包含所有繼承而來的成員";
}

QCString TranslatorChinesetraditional::trEnumName()
{
  return "列舉型態名稱";
}

QCString TranslatorChinesetraditional::trEnumValue()
{
  // The same text as trEnumerationValues(), since Chinese doesn't mark the plural. The two methods
  // can't be told apart by their result.
  return "列舉值";
}

QCString TranslatorChinesetraditional::trDefinedIn()
{
  return "定義於";
}

QCString TranslatorChinesetraditional::trModules()
{
  return "模組";
}

QCString TranslatorChinesetraditional::trClassHierarchy()
{
  return "類別階層";
}

QCString TranslatorChinesetraditional::trFileList()
{
  return "檔案列表";
}

QCString TranslatorChinesetraditional::trRelatedPages()
{
  return "相關頁面";
}

QCString TranslatorChinesetraditional::trExamples()
{
  return "範例";
}

QCString TranslatorChinesetraditional::trSearch()
{
  return "搜尋";
}

QCString TranslatorChinesetraditional::trClassHierarchyDescription()
{
  // Tells the reader that the order is only roughly alphabetical and may be incomplete. The
  // closing colon leads into the list, as in the other description phrases here.
  return "這個繼承列表大致依字母順序排列，但或許並不完全:";
}

QCString TranslatorChinesetraditional::trExamplesDescription()
{
  return "這是全部範例的列表:";
}

QCString TranslatorChinesetraditional::trRelatedPagesDescription()
{
  return "這是全部相關文件頁面的列表:";
}

QCString TranslatorChinesetraditional::trModulesDescription()
{
  return "這是全部模組的列表:";
}

QCString TranslatorChinesetraditional::trDocumentation()
{
  return "說明文件";
}

QCString TranslatorChinesetraditional::trModuleIndex()
{
  return "模組索引";
}

QCString TranslatorChinesetraditional::trHierarchicalIndex()
{
  return "階層索引";
}

QCString TranslatorChinesetraditional::trFileIndex()
{
  return "檔案索引";
}

QCString TranslatorChinesetraditional::trModuleDocumentation()
{
  return "模組說明文件";
}

QCString TranslatorChinesetraditional::trFileDocumentation()
{
  return "檔案說明文件";
}

QCString TranslatorChinesetraditional::trExampleDocumentation()
{
  return "範例說明文件";
}

QCString TranslatorChinesetraditional::trPageDocumentation()
{
  return "頁面說明文件";
}

QCString TranslatorChinesetraditional::trReferenceManual()
{
  return "參考手冊";
}

QCString TranslatorChinesetraditional::trDefines()
{
  return "巨集定義";
}

QCString TranslatorChinesetraditional::trFuncProtos()
{
  return "函式原型";
}

QCString TranslatorChinesetraditional::trTypedefs()
{
  return "型態定義";
}

QCString TranslatorChinesetraditional::trEnumerations()
{
  return "列舉型態";
}

QCString TranslatorChinesetraditional::trFunctions()
{
  return "函式";
}

QCString TranslatorChinesetraditional::trVariables()
{
  return "變數";
}

QCString TranslatorChinesetraditional::trEnumerationValues()
{
  return "列舉值";
}

QCString TranslatorChinesetraditional::trDefineDocumentation()
{
  return "巨集定義說明文件";
}

QCString TranslatorChinesetraditional::trFunctionPrototypeDocumentation()
{
  return "函式原型說明文件";
}

QCString TranslatorChinesetraditional::trTypedefDocumentation()
{
  return "型態定義說明文件";
}

QCString TranslatorChinesetraditional::trEnumerationTypeDocumentation()
{
  return "列舉型態說明文件";
}

QCString TranslatorChinesetraditional::trFunctionDocumentation()
{
  return "函式說明文件";
}

QCString TranslatorChinesetraditional::trVariableDocumentation()
{
  return "變數說明文件";
}

QCString TranslatorChinesetraditional::trWrittenBy()
{
  return "作者";
}

QCString TranslatorChinesetraditional::trForInternalUseOnly()
{
  return "僅供內部使用.";
}

QCString TranslatorChinesetraditional::trWarning()
{
  return "警告";
}

QCString TranslatorChinesetraditional::trVersion()
{
  return "版本";
}

QCString TranslatorChinesetraditional::trDate()
{
  return "日期";
}

QCString TranslatorChinesetraditional::trReturns()
{
  // Identical to trReturnValues(), because the Chinese term covers both a description of the
  // result and a list of particular values.
  return "傳回值";
}

QCString TranslatorChinesetraditional::trSeeAlso()
{
  return "參閱";
}

QCString TranslatorChinesetraditional::trParameters()
{
  return "參數";
}

QCString TranslatorChinesetraditional::trExceptions()
{
  return "例外";
}

QCString TranslatorChinesetraditional::trGeneratedBy()
{
  return "產生者";
}

QCString TranslatorChinesetraditional::trNamespaceList()
{
  return "命名空間(Namespace)列表";
}

QCString TranslatorChinesetraditional::trFriends()
{
  return "類別朋友(Friends)";
}

QCString TranslatorChinesetraditional::trRelatedFunctionDocumentation()
{
  return "類別朋友及相關函式說明文件";
}

QCString TranslatorChinesetraditional::trPublicMembers()
{
  return "公開方法(Public Methods)";
}

QCString TranslatorChinesetraditional::trPublicSlots()
{
  return "公開插槽(Public Slots)";
}

QCString TranslatorChinesetraditional::trSignals()
{
  return "訊號(Signals)";
}

QCString TranslatorChinesetraditional::trStaticPublicMembers()
{
  return "靜態公開方法(Static Public Methods)";
}

QCString TranslatorChinesetraditional::trProtectedMembers()
{
  return "保護方法(Protected Methods)";
}

QCString TranslatorChinesetraditional::trProtectedSlots()
{
  return "保護插槽(Protected Slots)";
}

QCString TranslatorChinesetraditional::trStaticProtectedMembers()
{
  return "靜態保護方法(Static Protected Methods)";
}

QCString TranslatorChinesetraditional::trPrivateMembers()
{
  return "私有方法(Private Methods)";
}

QCString TranslatorChinesetraditional::trPrivateSlots()
{
  return "私有插槽(Private Slots)";
}

QCString TranslatorChinesetraditional::trStaticPrivateMembers()
{
  return "靜態私有方法(Static Private Methods)";
}

QCString TranslatorChinesetraditional::trNamespaceMembers()
{
  return "命名空間(Namespace)成員";
}

QCString TranslatorChinesetraditional::trNamespaceIndex()
{
  return "命名空間(Namespace)索引";
}

QCString TranslatorChinesetraditional::trNamespaceDocumentation()
{
  return "命名空間(Namespace)說明文件";
}

QCString TranslatorChinesetraditional::trNamespaces()
{
  return "命名空間(Namespaces)";
}

QCString TranslatorChinesetraditional::trAlphabeticalList()
{
  return "依字母順序排列的列表";
}

QCString TranslatorChinesetraditional::trReturnValues()
{
  return "傳回值";
}

QCString TranslatorChinesetraditional::trMainPage()
{
  return "首頁";
}

QCString TranslatorChinesetraditional::trPageAbbreviation()
{
  // A Latin abbreviation with its full stop included, so a page number can follow it.
  return "p.";
}

QCString TranslatorChinesetraditional::trDefinedAtLineInSourceFile()
{
  // Chinese puts the file before the line, so @1 (the file) comes before @0 (the line). The
  // numbers identify the values and not their position in the text; swapping them would print the
  // line number as the file name.
  return "定義在 @1 檔案之第 @0 行.";
}

QCString TranslatorChinesetraditional::trDefinedInSourceFile()
{
  // Here @0 is the file, whereas in trDefinedAtLineInSourceFile() @0 is the line. Don't copy
  // markers from one phrase to the other.
  return "定義在 @0 檔.";
}

QCString TranslatorChinesetraditional::trDeprecated()
{
  return "已過時";
}

QCString TranslatorChinesetraditional::trConstructorDocumentation()
{
  // One heading for both constructors and destructors; the text names the two.
  return "建構子與解構子說明文件";
}

QCString TranslatorChinesetraditional::trGotoSourceCode()
{
  return "移至此檔案的原始程式碼.";
}

QCString TranslatorChinesetraditional::trGotoDocumentation()
{
  return "移至此檔案的說明文件.";
}

QCString TranslatorChinesetraditional::trPrecondition()
{
  return "前置條件";
}

QCString TranslatorChinesetraditional::trPostcondition()
{
  return "後置條件";
}

QCString TranslatorChinesetraditional::trInvariant()
{
  return "不變性";
}

QCString TranslatorChinesetraditional::trInitialValue()
{
  // The colon is included because the initial value is shown after it. trDefineValue() follows the
  // same pattern for macros.
  return "初始值:";
}

QCString TranslatorChinesetraditional::trCode()
{
  return "程式碼";
}

QCString TranslatorChinesetraditional::trGraphicalHierarchy()
{
  return "圖形化類別階層";
}

QCString TranslatorChinesetraditional::trGotoGraphicalHierarchy()
{
  return "移至圖形化類別階層";
}

QCString TranslatorChinesetraditional::trGotoTextualHierarchy()
{
  return "移至文字化類別階層";
}

QCString TranslatorChinesetraditional::trPageIndex()
{
  return "頁面索引";
}

QCString TranslatorChinesetraditional::trNote()
{
  return "註";
}

QCString TranslatorChinesetraditional::trPublicTypes()
{
  return "公開型態";
}

QCString TranslatorChinesetraditional::trStaticPublicAttribs()
{
  return "靜態公開屬性";
}

QCString TranslatorChinesetraditional::trProtectedTypes()
{
  return "保護型態";
}

QCString TranslatorChinesetraditional::trProtectedAttribs()
{
  return "保護屬性";
}

QCString TranslatorChinesetraditional::trStaticProtectedAttribs()
{
  return "靜態保護屬性";
}

QCString TranslatorChinesetraditional::trPrivateTypes()
{
  return "私有型態";
}

QCString TranslatorChinesetraditional::trPrivateAttribs()
{
  return "私有屬性";
}

QCString TranslatorChinesetraditional::trStaticPrivateAttribs()
{
  return "靜態私有屬性";
}

QCString TranslatorChinesetraditional::trTodo()
{
  return "待辦事項";
}

QCString TranslatorChinesetraditional::trTodoList()
{
  return "待辦事項列表";
}

QCString TranslatorChinesetraditional::trReferencedBy()
{
  return "被參考於";
}

QCString TranslatorChinesetraditional::trRemarks()
{
  return "備註";
}

QCString TranslatorChinesetraditional::trAttention()
{
  return "注意";
}

QCString TranslatorChinesetraditional::trInclByDepGraph()
{
  // Describes the graph in the direction of the includers: files that include this one directly or
  // indirectly. The graph of what a file itself depends on is titled by trInclDepGraph().
  return "這個圖形顯示出哪些檔案直接或間接含入這個檔案:";
}

QCString TranslatorChinesetraditional::trSince()
{
  return "自從";
}

QCString TranslatorChinesetraditional::trLegendTitle()
{
  return "圖示說明";
}

QCString TranslatorChinesetraditional::trLegend()
{
  // Same wording as trLegendTitle(), so the link text and the page title match. Change both
  // together.
  return "圖示說明";
}

QCString TranslatorChinesetraditional::trTest()
{
  return "測試";
}

QCString TranslatorChinesetraditional::trTestList()
{
  return "測試列表";
}

QCString TranslatorChinesetraditional::trDCOPMethods()
{
  return "DCOP 方法";
}

QCString TranslatorChinesetraditional::trProperties()
{
  return "屬性";
}

QCString TranslatorChinesetraditional::trPropertyDocumentation()
{
  return "屬性說明文件";
}

QCString TranslatorChinesetraditional::trPackageList()
{
  return "套件列表";
}

QCString TranslatorChinesetraditional::trPackageListDescription()
{
  return "這是附帶簡略說明的套件列表(如果有的話):";
}

QCString TranslatorChinesetraditional::trPackages()
{
  return "Packages";
}

QCString TranslatorChinesetraditional::trDefineValue()
{
  return "值:";
}

QCString TranslatorChinesetraditional::trBug()
{
  return "臭蟲";
}

QCString TranslatorChinesetraditional::trBugList()
{
  return "臭蟲列表";
}

QCString TranslatorChinesetraditional::trRTFansicp()
{
  // Code page 950 is the Windows code page for Traditional Chinese (Big5). It is returned as text
  // because it is written into the RTF output rather than calculated with.
  return "950";
}

QCString TranslatorChinesetraditional::trRTFCharSet()
{
  // 136 is the RTF font charset number for Chinese Big5. It has to agree with code page 950 above,
  // or a reader may choose a font without the right characters.
  return "136";
}

QCString TranslatorChinesetraditional::trRTFGeneralIndex()
{
  return "索引";
}

QCString TranslatorChinesetraditional::trReferences()
{
  return "參考";
}

QCString TranslatorChinesetraditional::trRTFTableOfContents()
{
  // The word means both a table of contents and a file system directory, so trDirectories() and
  // trDir() return the same text. Only the context separates them.
  return "目錄";
}

QCString TranslatorChinesetraditional::trDeprecatedList()
{
  return "過時項目列表";
}

QCString TranslatorChinesetraditional::trEvents()
{
  return "Events";
}

QCString TranslatorChinesetraditional::trEventDocumentation()
{
  return "事件說明文件";
}

QCString TranslatorChinesetraditional::trPackageTypes()
{
  return "套件型態";
}

QCString TranslatorChinesetraditional::trPackageMembers()
{
  return "套件函式";
}

QCString TranslatorChinesetraditional::trStaticPackageMembers()
{
  return "靜態套件函式";
}

QCString TranslatorChinesetraditional::trPackageAttribs()
{
  return "套件屬性";
}

QCString TranslatorChinesetraditional::trStaticPackageAttribs()
{
  return "靜態套件屬性";
}

QCString TranslatorChinesetraditional::trAll()
{
  return "全部";
}

QCString TranslatorChinesetraditional::trCallGraph()
{
  // Covers the functions that this function calls. trCallerGraph() uses the passive form for the
  // opposite direction, and that one added character is what tells the two captions apart.
  return "這是此函式的呼叫圖:";
}

QCString TranslatorChinesetraditional::trSearchForIndex()
{
  return "搜尋";
}

QCString TranslatorChinesetraditional::trSearchResultsTitle()
{
  return "搜尋結果";
}

QCString TranslatorChinesetraditional::trSearchMatches()
{
  // Ends in a colon because the matched terms are listed after it.
  return "符合的結果:";
}

QCString TranslatorChinesetraditional::trDirIndex()
{
  return "目錄階層";
}

QCString TranslatorChinesetraditional::trDirDocumentation()
{
  return "目錄說明文件";
}

QCString TranslatorChinesetraditional::trDirectories()
{
  return "目錄";
}

QCString TranslatorChinesetraditional::trDirDescription()
{
  return "這個目錄階層大致依字母順序排列，但並不完全:";
}

QCString TranslatorChinesetraditional::trOverloadText()
{
  // A complete paragraph of two sentences, shown for an overload that has no description of its
  // own: it does the same as the function above and differs only in the arguments it accepts.
  return "這是為了方便使用而提供的多載成員函式. 它與上面的函式功能相同, 只有所接受的參數不同.";
}

QCString TranslatorChinesetraditional::trCallerGraph()
{
  return "這是此函式的被呼叫圖:";
}

QCString TranslatorChinesetraditional::trEnumerationValueDocumentation()
{
  return "列舉值說明文件";
}

QCString TranslatorChinesetraditional::trMemberFunctionDocumentationFortran()
{
  // From here to trSubprogramDocumentation() the wording suits Fortran: functions and subroutines
  // stand in for member functions, and data types stand in for classes.
  return "成員函式/子程序說明文件";
}

QCString TranslatorChinesetraditional::trCompoundListFortran()
{
  return "資料型別列表";
}

QCString TranslatorChinesetraditional::trCompoundMembersFortran()
{
  return "資料欄位";
}

QCString TranslatorChinesetraditional::trCompoundListDescriptionFortran()
{
  return "這是附帶簡略說明的資料型別列表:";
}

QCString TranslatorChinesetraditional::trCompoundIndexFortran()
{
  return "資料型別索引";
}

QCString TranslatorChinesetraditional::trTypeDocumentation()
{
  return "資料型別說明文件";
}

QCString TranslatorChinesetraditional::trSubprograms()
{
  return "函式/子程序";
}

QCString TranslatorChinesetraditional::trSubprogramDocumentation()
{
  return "函式/子程序說明文件";
}

QCString TranslatorChinesetraditional::trDataTypes()
{
  return "資料型別";
}

QCString TranslatorChinesetraditional::trModulesList()
{
  return "模組列表";
}

QCString TranslatorChinesetraditional::trModulesMembers()
{
  return "模組成員";
}

QCString TranslatorChinesetraditional::trModulesIndex()
{
  // Identical to trModuleIndex(), so the two indexes carry the same title if both appear in one
  // output.
  return "模組索引";
}

QCString TranslatorChinesetraditional::trTypeConstraints()
{
  return "型別限制";
}

QCString TranslatorChinesetraditional::trLoading()
{
  return "載入中...";
}

QCString TranslatorChinesetraditional::trGlobalNamespace()
{
  return "全域命名空間";
}

QCString TranslatorChinesetraditional::trSearching()
{
  return "搜尋中...";
}

QCString TranslatorChinesetraditional::trNoMatches()
{
  return "沒有符合的結果";
}

QCString TranslatorChinesetraditional::trCiteReferences()
{
  return "參考文獻";
}

QCString TranslatorChinesetraditional::trCopyright()
{
  return "版權所有";
}

// ---- noun forms: one word for both cases and both numbers -------------------------

QCString TranslatorChinesetraditional::trClass(bool /*first_capital*/, bool /*singular*/)
{
  // Both flags are left unnamed because Chinese has neither capital letters nor plural endings.
  // They stay in the signature so that it matches the interface that other languages use.
  return "類別";
}

QCString TranslatorChinesetraditional::trFile(bool /*first_capital*/, bool /*singular*/)
{
  return "檔案";
}

QCString TranslatorChinesetraditional::trNamespace(bool /*first_capital*/, bool /*singular*/)
{
  return "命名空間";
}

QCString TranslatorChinesetraditional::trGroup(bool /*first_capital*/, bool /*singular*/)
{
  return "群組";
}

QCString TranslatorChinesetraditional::trPage(bool /*first_capital*/, bool /*singular*/)
{
  return "頁面";
}

QCString TranslatorChinesetraditional::trMember(bool /*first_capital*/, bool /*singular*/)
{
  return "成員";
}

QCString TranslatorChinesetraditional::trGlobal(bool /*first_capital*/, bool /*singular*/)
{
  return "全域";
}

QCString TranslatorChinesetraditional::trAuthor(bool /*first_capital*/, bool /*singular*/)
{
  // Also the text of trWrittenBy(), so one author and several authors get the same label.
  return "作者";
}

QCString TranslatorChinesetraditional::trDir(bool /*first_capital*/, bool /*singular*/)
{
  return "目錄";
}

QCString TranslatorChinesetraditional::trModule(bool /*first_capital*/, bool /*singular*/)
{
  return "模組";
}

QCString TranslatorChinesetraditional::trType(bool /*first_capital*/, bool /*singular*/)
{
  return "型別";
}

QCString TranslatorChinesetraditional::trSubprogram(bool /*first_capital*/, bool /*singular*/)
{
  return "子程式";
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorChinesetraditional::trMemberDataDocumentation()
{
  // With the C setting on, the words move from classes and members to structures and fields, since
  // C has no classes. The setting is read on each call in this group, so nothing is cached.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "資料欄位說明文件";
  return "成員資料(Data)說明文件";
}

QCString TranslatorChinesetraditional::trCompoundList()
{
  // In C mode this, trCompounds() and trClasses() all return the same words for "data structures".
  // Outside C mode the three differ, so don't treat the C text as a unique key.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "資料結構";
  return "複合項目列表";
}

QCString TranslatorChinesetraditional::trCompoundMembers()
{
  // The C wording is shared with trPublicAttribs(): a structure has only fields, so no public or
  // private distinction is needed.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "資料欄位";
  return "複合項目成員";
}

QCString TranslatorChinesetraditional::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "全域資料";
  return "檔案成員";
}

QCString TranslatorChinesetraditional::trCompoundListDescription()
{
  // The C sentence mentions data structures alone. The other one names classes, structures, unions
  // and interfaces, with English terms for the last two.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "這是附帶簡略說明的資料結構列表:";
  return "這是附帶簡略說明的類別，結構，聯合型態(unions)及介面(interfaces)列表:";
}

QCString TranslatorChinesetraditional::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "資料結構索引";
  return "複合項目索引";
}

QCString TranslatorChinesetraditional::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "資料結構說明文件";
  return "類別說明文件";
}

QCString TranslatorChinesetraditional::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "資料結構";
  return "複合項目";
}

QCString TranslatorChinesetraditional::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "資料欄位";
  return "公開屬性";
}

QCString TranslatorChinesetraditional::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "資料結構";
  return "類別";
}

// ---- completeness phrases ---------------------------------------------------------

QCString TranslatorChinesetraditional::trFileListDescription(bool extractAll)
{
  // The first piece stops before the particle 的, so the qualifier can be joined on and the last
  // piece can supply it. With extractAll true the result is 這是附帶簡略說明的檔案列表: and with false it is
  // 這是附帶簡略說明且經過文件化的檔案列表:
  QCString result("這是附帶簡略說明");
  // When everything is extracted, undocumented entries are listed too, so the word "documented"
  // would be untrue and is left out. The other description methods in this section apply the same
  // test.
  if (!extractAll) result += "且經過文件化";
  result += "的檔案列表:";
  return result;
}

QCString TranslatorChinesetraditional::trNamespaceListDescription(bool extractAll)
{
  // Unlike trFileListDescription(), the opening already ends in 的, and the optional qualifier
  // brings its own. Either way the noun phrase that follows is joined correctly.
  QCString result("這是所有附帶簡略說明的");
  if (!extractAll) result += "文件化的";
  result += "命名空間(namespaces):";
  return result;
}

QCString TranslatorChinesetraditional::trModulesListDescription(bool extractAll)
{
  QCString result("此處列出所有");
  if (!extractAll) result += "有文件的";
  result += "模組附帶簡短說明:";
  return result;
}

QCString TranslatorChinesetraditional::trCompoundMembersDescription(bool extractAll)
{
  // Read once and kept, so that the noun and the link target chosen further down can't disagree
  // within one sentence.
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  QCString result("這是全部");
  if (!extractAll) result += "文件化過";
  result += forC ? "結構及聯合型態欄位" : "類別成員";
  result += ", 並且帶有連結至";
  // Two flags give four endings. With extractAll false and C mode on, the links are said to lead
  // to the structure or union documentation for each field; with extractAll true and C mode off,
  // to the classes that the members belong to.
  if (extractAll)
    result += forC ? "這些結構/聯合型態所屬:" : "這些類別所屬:";
  else
    result += forC ? "每個欄位的結構/聯合型態說明文件:" : "每個成員的類別說明文件:";
  return result;
}

QCString TranslatorChinesetraditional::trFileMembersDescription(bool extractAll)
{
  QCString result("這是全部");
  if (!extractAll) result += "文件化的";
  // In C mode the sentence spells out functions, variables, defines, enumerations and typedefs.
  // Otherwise it just says "file members". The brackets are needless here, but the colon after the
  // link target is not: a list follows.
  result +=
      Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "函式，變數，定義，列舉，及型態定義" : "檔案成員";
  result += "，並且帶有連結至";
  result += extractAll ? "這些檔案所屬:" : "說明文件:";
  return result;
}

QCString TranslatorChinesetraditional::trNamespaceMemberDescription(bool extractAll)
{
  // The ASCII space at the end belongs to the sentence. The optional qualifier also ends in a
  // space, so exactly one space comes before the noun with or without it.
  QCString result("此處列表為所有 ");
  if (!extractAll) result += "文件化的 ";
  result += "命名空間(namespace)成員，並且附帶連結至 ";
  result += extractAll ? "每個成員的說明文件:" : "該命名空間所屬之處:";
  return result;
}

// Both targets end without a colon.
QCString TranslatorChinesetraditional::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result("此處列出所有");
  if (!extractAll) result += "有文件的";
  result += "資料型別成員函數";
  result += " 附帶連結到 ";
  result += extractAll ? "他們屬於的資料型別" : "每個成員函數的資料結構文件";
  return result;
}

QCString TranslatorChinesetraditional::trModulesMemberDescription(bool extractAll)
{
  QCString result("此處列出所有");
  if (!extractAll) result += "有文件的";
  result += "模組成員附帶連結到";
  result += extractAll ? "每個函數的模組文件:" : "他們所屬的模組:";
  return result;
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorChinesetraditional::trCompoundReference(const char *clName,
                                                           CompoundType compType, bool isTemplate)
{
  // The order is class, struct, union, interface, protocol, category, exception, and the four kind
  // tables here all keep it. compoundKindWord() chooses by compType, so a moved entry would give
  // the wrong kind. The size is written as 7, so a dropped word would compile and leave a null
  // pointer in the last slot.
  static const char *const words[7] = {" 類別", " 結構", " 聯合", " 介面",
                                       " 協定", " 分類", " 例外"};
  QCString result(clName);
  result += " ";
  result += compoundKindWord(compType, words);
  // The template word goes between the kind and "reference", because Chinese puts such qualifiers
  // before the noun they describe.
  if (isTemplate) result += " 樣版";
  result += " 參考文件";
  return result;
}

QCString TranslatorChinesetraditional::trCompoundReferenceFortran(const char *clName,
                                                                  CompoundType compType,
                                                                  bool isTemplate)
{
  // The slots match the table above, but the first two words are "module" and "type", the Fortran
  // counterparts of class and struct.
  static const char *const words[7] = {"模組", "型態", "聯合", "介面", "協議", "分類", "例外"};
  QCString result(clName);
  // No space is placed between name and kind. For a name Foo and the first table word the result
  // is Foo模組參考文件.
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " Template";
  result += "參考文件";
  return result;
}

// One file and several read the same, so single is not read.
QCString TranslatorChinesetraditional::trGeneratedFromFiles(CompoundType compType, bool /*single*/)
{
  // Each word carries its English term in brackets. The first entry gives 此類別(class) 文件是由下列檔案中產生:
  // with the file list expected after the colon.
  static const char *const words[7] = {"類別(class)",     "結構(structure)", "聯合(union)",
                                       "介面(interface)", "協定(protocol)",  "分類(category)",
                                       "例外(exception)"};
  QCString result("此");
  result += compoundKindWord(compType, words);
  result += " 文件是由下列檔案中產生";
  result += ":";
  return result;
}

QCString TranslatorChinesetraditional::trGeneratedFromFilesFortran(CompoundType compType,
                                                                   bool /*single*/)
{
  static const char *const words[7] = {"模組", "型態", "聯合", "介面", "協議", "分類", "例外"};
  // The leading literal is wrapped in QCString so that the additions are string joins whatever
  // type the helper returns. This version has no closing colon, unlike trGeneratedFromFiles().
  return QCString("這個") + compoundKindWord(compType, words) + "文件由下列檔案產生";
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorChinesetraditional::trWriteList(int numEntries)
{
  // The second argument is the local joining text, a comma and "and". The six list sentences below
  // all get their list here, so a change to this text alters each of them.
  return markerList(numEntries, ", 及 ");
}

QCString TranslatorChinesetraditional::trInheritsList(int numEntries)
{
  return "繼承自 " + trWriteList(numEntries) + ".";
}

QCString TranslatorChinesetraditional::trInheritedByList(int numEntries)
{
  // The passive needs words on both sides of the list: 被 before it and 繼承 after it. That is why
  // the method builds the whole sentence around the list rather than returning a prefix.
  return "被 " + trWriteList(numEntries) + "繼承.";
}

QCString TranslatorChinesetraditional::trReimplementedFromList(int numEntries)
{
  // The preposition is the only difference from trReimplementedInList(): 依據 points to the base
  // version and 在 to the overriding ones. Mixing them up would reverse the meaning.
  return "依據" + trWriteList(numEntries) + "重新實作.";
}

QCString TranslatorChinesetraditional::trReimplementedInList(int numEntries)
{
  return "在" + trWriteList(numEntries) + "重新實作.";
}

QCString TranslatorChinesetraditional::trImplementedFromList(int numEntries)
{
  return "實作 " + trWriteList(numEntries) + ".";
}

QCString TranslatorChinesetraditional::trImplementedInList(int numEntries)
{
  return "實作於 " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorChinesetraditional::trDateTime(int year, int month, int day, int dayOfWeek,
                                                  int hour, int minutes, int seconds,
                                                  bool includeTime)
{
  // The week starts on Monday and ends on Sunday. dayName() selects from this order, so the
  // entries must not be rotated to put Sunday first.
  static const char *const days[] = {"星期一", "星期二", "星期三", "星期四",
                                     "星期五", "星期六", "星期日"};
  // Chinese dates write the month as a number, but monthName() works on a table of words, so the
  // numbers are held as text.
  static const char *const months[] = {"1", "2", "3", "4",  "5",  "6",
                                       "7", "8", "9", "10", "11", "12"};
  QCString sdate;
  // Year, month and day run from largest to smallest, each followed by its own character, with the
  // weekday last. Year 2024, month text "3", day 5 and Tuesday give 2024年3月5日 星期二. Day and month
  // are not zero-padded.
  sdate.sprintf("%d年%s月%d日 %s", year, monthName(months, month), day, dayName(days, dayOfWeek));
  if (includeTime)
  {
    QCString stime;
    // The leading space separates the time from the weekday. Each part has at least two digits, so
    // 9, 5 and 7 become 09:05:07.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorChinesetraditional::trGeneratedAutomatically(const char *s)
{
  QCString result("本文件由Quorvex");
  // A null s means no project name, and the "from" phrase is then left out. With Foo the text
  // reads 本文件由Quorvex 自 Foo 的原始碼中自動產生.
  if (s) result += QCString(" 自 ") + s;
  result += " 的原始碼中自動產生.";
  return result;
}

QCString TranslatorChinesetraditional::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("產生日期:") + date;
  // The project part, with its leading comma, is added only when a name is given, so a null
  // projName leaves no empty label behind.
  if (projName) result += QCString(", 專案:") + projName;
  // Ends with the label "generator" and a colon. The sentence is left open for the caller to add
  // the generator's name or logo.
  result += ", 產生器:";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorChinesetraditional::trSearchResults(int numDocuments)
{
  // Zero and one have complete sentences of their own. Any other value falls through to the last
  // return.
  if (numDocuments == 0) return "找不到符合的資料.";
  if (numDocuments == 1) return "找到 <b>1</b> 筆符合的資料.";
  // $num is returned literally; the count is not inserted here, so the text must be expanded
  // later. Keep the marker unchanged. The added sentence says that better matches come first,
  // which would be pointless for one result.
  return "找到 <b>$num</b> 筆符合的資料. 越符合的結果顯示在越前面.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorChinesetraditional::trLegendDocs()
{
  // The text is documentation source, not finished HTML: \code, \endcode and \c are commands, and
  // their backslashes are doubled for the C++ literal. Only the comments in the sample are
  // translated; the class names stay in English. The sample shows public, protected and private
  // inheritance, a template instance and a used class, which the arrow list explains. The first
  // literal is wrapped in QCString so that the later pieces can be added with +.
  return QCString("本頁說明如何解讀由 quorvex 所產生的圖形.<p>\n"
                  "請參考下面的範例:\n"
                  "\\code\n"
                  "/*! 因為截斷而看不見的類別 */\n"
                  "class Invisible { };\n\n"
                  "/*! 被截斷的類別，繼承關係被隱藏 */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* 沒有 quorvex 註解的類別 */\n"
                  "class Undocumented { };\n\n"
                  "/*! 以公開(public)方式繼承的類別 */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! 一個樣版類別 */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! 以保護(protected)方式繼承的類別 */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! 以私有(private)方式繼承的類別 */\n"
                  "class PrivateBase { };\n\n"
                  "/*! 被 Inherited 類別所使用的類別 */\n"
                  "class Used { };\n\n"
                  "/*! 繼承許多其他類別的類別 */\n"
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
                  "若設定檔中的 \\c MAX_DOT_GRAPH_HEIGHT 設為 240，"
                  "將會產生下面的圖形:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "上圖中的方塊代表下列意義:\n"
         "<ul>\n"
         "<li>%A 填滿灰色的方塊代表產生此圖形的結構或類別.\n"
         "<li>%A 黑色外框的方塊代表有說明文件的結構或類別.\n"
         "<li>%A 灰色外框的方塊代表沒有說明文件的結構或類別.\n"
         "<li>%A 紅色外框的方塊代表未顯示全部繼承或包含關係的結構或類別. "
         "%A 圖形若超出指定的範圍就會被截斷.\n"
         "</ul>\n"
         "箭頭代表下列意義:\n"
         "<ul>\n"
         "<li>%A 深藍色箭頭代表兩個類別之間的公開繼承關係.\n"
         "<li>%A 深綠色箭頭代表保護繼承.\n"
         "<li>%A 深紅色箭頭代表私有繼承.\n"
         "<li>%A 紫色虛線箭頭代表某個類別被另一個類別包含或使用. "
         "箭頭上標示著可存取該類別或結構的變數.\n"
         "<li>%A 黃色虛線箭頭代表樣版實體與其所屬樣版類別之間的關係. "
         "箭頭上標示著該實體的樣版參數.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorChinesetraditional::trClassDiagram(const char *clName)
{
  // The name stands inside the phrase, so there is text on both sides. Wrapping the first literal
  // is required: two plain character pointers can't be added in C++. The methods below wrap either
  // the name or the literal for the same reason.
  return QCString("類別") + clName + "的繼承圖:";
}

QCString TranslatorChinesetraditional::trFileReference(const char *fileName)
{
  return QCString(fileName) + " 檔案參考文件";
}

QCString TranslatorChinesetraditional::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " 命名空間(Namespace)參考文件";
}

QCString TranslatorChinesetraditional::trCollaborationDiagram(const char *clName)
{
  return QCString(clName) + "的合作圖:";
}

QCString TranslatorChinesetraditional::trInclDepGraph(const char *fName)
{
  // Titles the graph of files that fName includes, the opposite direction to trInclByDepGraph().
  return QCString(fName) + "的包含相依圖:";
}

QCString TranslatorChinesetraditional::trPackage(const char *name)
{
  return QCString("Package ") + name;
}

QCString TranslatorChinesetraditional::trSourceFile(QCString &filename)
{
  // filename is already a QCString, so no wrapping is needed. The parameter is a non-const
  // reference, so callers must pass a named string and not a temporary.
  return filename + " 原始程式檔";
}

QCString TranslatorChinesetraditional::trDirReference(const char *dirName)
{
  return QCString(dirName) + " 目錄參考文件";
}

QCString TranslatorChinesetraditional::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + "模組參考文件";
}

QCString TranslatorChinesetraditional::trDirRelation(const char *name)
{
  return QCString(name) + " 關連";
}

QCString TranslatorChinesetraditional::trDirDependency(const char *name)
{
  // The same words as trDirDepGraph() but without the colon, which suits a title or link. Keep the
  // two in step when rewording.
  return QCString(name) + "的目錄關連圖";
}

QCString TranslatorChinesetraditional::trFileIn(const char *name)
{
  // A column heading for the files in one directory. trIncludesFileIn() is its partner for the
  // included side, and the two share the same word order so that the headings read as a pair.
  return QCString("檔案在") + name;
}

QCString TranslatorChinesetraditional::trIncludesFileIn(const char *name)
{
  return QCString("含入檔案在") + name;
}

QCString TranslatorChinesetraditional::trDirDepGraph(const char *name)
{
  return QCString(name) + "的目錄關連圖" + ":";
}
