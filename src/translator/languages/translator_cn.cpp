/*
 * Supplies the Simplified Chinese wording for generated documentation, with one method per phrase.
 * Many methods return a constant; others choose the wording from a configuration option or a flag,
 * or build a sentence around a name, a count or a date. Repeated wording has shared sources:
 * listOfAll opens descriptions of full lists, kKindWords names the kinds of compound, and
 * trWriteList makes the list inside the inheritance and implementation phrases. The methods here
 * keep no state between calls, so no order of calls is needed. Spaces and punctuation at the ends
 * of the strings matter, because some results are fragments to be joined with other text.
 */
#include "translator_cn.h"

#include "config.h"

QCString TranslatorChinese::idLanguage()
{
  // An identifier rather than a phrase for readers, which is why it is not in Chinese like the
  // text below.
  return "chinese";
}

QCString TranslatorChinese::latexLanguageSupportCommand()
{
  return "";
}

// Names the encoding of the Chinese literals in this file. Source encoding and returned name have
// to agree, so saving the file in another encoding would make this value untrue.
QCString TranslatorChinese::idLanguageCharset()
{
  return "UTF-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorChinese::trRelatedFunctions()
{
  return "相关函数";
}

QCString TranslatorChinese::trRelatedSubscript()
{
  return "(请注意: 这些不是成员函数.)";
}

QCString TranslatorChinese::trDetailedDescription()
{
  return "详细描述";
}

QCString TranslatorChinese::trMemberTypedefDocumentation()
{
  return "成员类型定义说明";
}

QCString TranslatorChinese::trMemberEnumerationDocumentation()
{
  return "成员枚举类型说明";
}

QCString TranslatorChinese::trMemberFunctionDocumentation()
{
  return "成员函数说明";
}

QCString TranslatorChinese::trMore()
{
  return "更多...";
}

QCString TranslatorChinese::trListOfAllMembers()
{
  return "所有成员列表";
}

QCString TranslatorChinese::trMemberList()
{
  return "成员列表";
}

// A fragment, not a sentence: it ends in "belong to" plus a space, so a name has to follow.
// trIncludingInheritedMembers starts with a comma and can close the same sentence, as in
// "成员的完整列表，这些成员属于 Foo，包括所有继承而来的成员".
QCString TranslatorChinese::trThisIsTheListOfAllMembers()
{
  return "成员的完整列表，这些成员属于 ";
}

// Begins with a full-width comma because it continues a sentence already begun; used alone it
// would read as a broken clause.
QCString TranslatorChinese::trIncludingInheritedMembers()
{
  return "，包括所有继承而来的成员";
}

QCString TranslatorChinese::trEnumName()
{
  return "枚举名称";
}

QCString TranslatorChinese::trEnumValue()
{
  return "枚举值";
}

QCString TranslatorChinese::trDefinedIn()
{
  return "定义于";
}

QCString TranslatorChinese::trModules()
{
  return "模块";
}

QCString TranslatorChinese::trClassHierarchy()
{
  return "类继承关系";
}

QCString TranslatorChinese::trFileList()
{
  return "文件列表";
}

QCString TranslatorChinese::trRelatedPages()
{
  return "相关页面";
}

QCString TranslatorChinese::trExamples()
{
  return "示例";
}

QCString TranslatorChinese::trSearch()
{
  return "搜索";
}

QCString TranslatorChinese::trClassHierarchyDescription()
{
  return "此继承关系列表按字典顺序粗略的排序:";
}

QCString TranslatorChinese::trExamplesDescription()
{
  return "这里列出了所有示例:";
}

QCString TranslatorChinese::trRelatedPagesDescription()
{
  return "这里列出了所有相关页面:";
}

QCString TranslatorChinese::trModulesDescription()
{
  return "这里列出了所有模块:";
}

QCString TranslatorChinese::trDocumentation()
{
  return "文档";
}

QCString TranslatorChinese::trModuleIndex()
{
  return "模块索引";
}

QCString TranslatorChinese::trHierarchicalIndex()
{
  return "继承关系索引";
}

QCString TranslatorChinese::trFileIndex()
{
  return "文件索引";
}

QCString TranslatorChinese::trModuleDocumentation()
{
  return "模块说明";
}

QCString TranslatorChinese::trFileDocumentation()
{
  return "文件说明";
}

QCString TranslatorChinese::trExampleDocumentation()
{
  return "示例说明";
}

QCString TranslatorChinese::trPageDocumentation()
{
  return "页面说明";
}

QCString TranslatorChinese::trReferenceManual()
{
  return "参考手册";
}

QCString TranslatorChinese::trDefines()
{
  return "宏定义";
}

QCString TranslatorChinese::trFuncProtos()
{
  return "函数原型";
}

QCString TranslatorChinese::trTypedefs()
{
  return "类型定义";
}

QCString TranslatorChinese::trEnumerations()
{
  return "枚举";
}

QCString TranslatorChinese::trFunctions()
{
  return "函数";
}

QCString TranslatorChinese::trVariables()
{
  return "变量";
}

QCString TranslatorChinese::trEnumerationValues()
{
  return "枚举值";
}

QCString TranslatorChinese::trDefineDocumentation()
{
  return "宏定义说明";
}

QCString TranslatorChinese::trFunctionPrototypeDocumentation()
{
  return "函数原型说明";
}

QCString TranslatorChinese::trTypedefDocumentation()
{
  return "类型定义说明";
}

QCString TranslatorChinese::trEnumerationTypeDocumentation()
{
  return "枚举类型说明";
}

QCString TranslatorChinese::trFunctionDocumentation()
{
  return "函数说明";
}

QCString TranslatorChinese::trVariableDocumentation()
{
  return "变量说明";
}

QCString TranslatorChinese::trWrittenBy()
{
  return "作者";
}

QCString TranslatorChinese::trForInternalUseOnly()
{
  return "仅限内部使用.";
}

QCString TranslatorChinese::trWarning()
{
  return "警告";
}

QCString TranslatorChinese::trVersion()
{
  return "版本";
}

QCString TranslatorChinese::trDate()
{
  return "日期";
}

QCString TranslatorChinese::trReturns()
{
  return "返回";
}

QCString TranslatorChinese::trSeeAlso()
{
  return "参见";
}

QCString TranslatorChinese::trParameters()
{
  return "参数";
}

QCString TranslatorChinese::trExceptions()
{
  return "异常";
}

QCString TranslatorChinese::trGeneratedBy()
{
  return "制作者";
}

QCString TranslatorChinese::trNamespaceList()
{
  return "命名空间列表";
}

QCString TranslatorChinese::trFriends()
{
  return "友元";
}

// The heading covers friends (友元) as well as related functions, so it is wider than
// trRelatedFunctions.
QCString TranslatorChinese::trRelatedFunctionDocumentation()
{
  return "友元及相关函数说明";
}

// The access words Public, Protected and Private stay in English, like the C++ keywords,
// throughout this family of headings, and only the noun is translated. trPublicAttribs is the one
// that drops the word, when OPTIMIZE_OUTPUT_FOR_C is set.
QCString TranslatorChinese::trPublicMembers()
{
  return "Public 成员函数";
}

QCString TranslatorChinese::trPublicSlots()
{
  return "Public 槽";
}

QCString TranslatorChinese::trSignals()
{
  return "信号";
}

QCString TranslatorChinese::trStaticPublicMembers()
{
  return "静态 Public 成员函数";
}

QCString TranslatorChinese::trProtectedMembers()
{
  return "Protected 成员函数";
}

QCString TranslatorChinese::trProtectedSlots()
{
  return "Protected 槽";
}

QCString TranslatorChinese::trStaticProtectedMembers()
{
  return "静态 Protected 成员函数";
}

QCString TranslatorChinese::trPrivateMembers()
{
  return "Private 成员函数";
}

QCString TranslatorChinese::trPrivateSlots()
{
  return "Private 槽";
}

QCString TranslatorChinese::trStaticPrivateMembers()
{
  return "静态 Private 成员函数";
}

QCString TranslatorChinese::trNamespaceMembers()
{
  return "命名空间成员";
}

QCString TranslatorChinese::trNamespaceIndex()
{
  return "命名空间索引";
}

QCString TranslatorChinese::trNamespaceDocumentation()
{
  return "命名空间说明";
}

QCString TranslatorChinese::trNamespaces()
{
  return "命名空间";
}

QCString TranslatorChinese::trAlphabeticalList()
{
  return "按字母顺序排列的列表";
}

QCString TranslatorChinese::trReturnValues()
{
  return "返回值";
}

QCString TranslatorChinese::trMainPage()
{
  return "首页";
}

// Stays in Latin letters, unlike the headings around it.
QCString TranslatorChinese::trPageAbbreviation()
{
  return "p.";
}

QCString TranslatorChinese::trDefinedAtLineInSourceFile()
{
  return "在文件 @1 第 @0 行定义.";
}

// With no line number in the phrase, @0 stands for the file here, whereas in
// trDefinedAtLineInSourceFile the file is @1. The two strings therefore can't share one
// substitution order.
QCString TranslatorChinese::trDefinedInSourceFile()
{
  return "在文件 @0 中定义.";
}

QCString TranslatorChinese::trDeprecated()
{
  return "已弃用";
}

// One heading serves both constructors (构造) and destructors (析构).
QCString TranslatorChinese::trConstructorDocumentation()
{
  return "构造及析构函数说明";
}

QCString TranslatorChinese::trGotoSourceCode()
{
  return "浏览该文件的源代码.";
}

QCString TranslatorChinese::trGotoDocumentation()
{
  return "浏览该文件的文档.";
}

QCString TranslatorChinese::trPrecondition()
{
  return "前置条件";
}

QCString TranslatorChinese::trPostcondition()
{
  return "后置条件";
}

QCString TranslatorChinese::trInvariant()
{
  return "不变式";
}

// The colon is part of the phrase, as it is in trDefineValue, while headings such as trNote carry
// none. Moving the colon to the caller would mean changing both places together.
QCString TranslatorChinese::trInitialValue()
{
  return "初始值:";
}

QCString TranslatorChinese::trCode()
{
  return "代码";
}

QCString TranslatorChinese::trGraphicalHierarchy()
{
  return "类继承关系图";
}

QCString TranslatorChinese::trGotoGraphicalHierarchy()
{
  return "浏览类继承关系图";
}

QCString TranslatorChinese::trGotoTextualHierarchy()
{
  return "浏览类继承关系列表";
}

QCString TranslatorChinese::trPageIndex()
{
  return "页面索引";
}

QCString TranslatorChinese::trNote()
{
  return "注解";
}

QCString TranslatorChinese::trPublicTypes()
{
  return "Public 类型";
}

QCString TranslatorChinese::trStaticPublicAttribs()
{
  return "静态 Public 属性";
}

QCString TranslatorChinese::trProtectedTypes()
{
  return "Protected 类型";
}

QCString TranslatorChinese::trProtectedAttribs()
{
  return "Protected 属性";
}

QCString TranslatorChinese::trStaticProtectedAttribs()
{
  return "静态 Protected 属性";
}

QCString TranslatorChinese::trPrivateTypes()
{
  return "Private 类型";
}

QCString TranslatorChinese::trPrivateAttribs()
{
  return "Private 属性";
}

QCString TranslatorChinese::trStaticPrivateAttribs()
{
  return "静态 Private 属性";
}

QCString TranslatorChinese::trTodo()
{
  return "待办事项";
}

QCString TranslatorChinese::trTodoList()
{
  return "待办事项列表";
}

// The passive partner of trReferences: this one introduces the functions that use an item, while
// 引用了 introduces what the item itself uses. Exchanging them would reverse the direction of the
// relation.
QCString TranslatorChinese::trReferencedBy()
{
  return "被这些函数引用";
}

QCString TranslatorChinese::trRemarks()
{
  return "备注";
}

QCString TranslatorChinese::trAttention()
{
  return "注意";
}

// Speaks of "this file" without taking a name, and describes files that include it directly or
// indirectly. trInclDepGraph covers the opposite direction and puts the file name into its
// caption.
QCString TranslatorChinese::trInclByDepGraph()
{
  return "此图展示该文件直接或间接的被哪些文件引用了:";
}

QCString TranslatorChinese::trSince()
{
  return "自从";
}

// Gives the same word as trLegend. They remain separate methods, so a change to one leaves the
// other as it was.
QCString TranslatorChinese::trLegendTitle()
{
  return "图例";
}

QCString TranslatorChinese::trLegend()
{
  return "图例";
}

QCString TranslatorChinese::trTest()
{
  return "测试";
}

QCString TranslatorChinese::trTestList()
{
  return "测试列表";
}

QCString TranslatorChinese::trDCOPMethods()
{
  return "DCOP 成员函数";
}

QCString TranslatorChinese::trProperties()
{
  return "属性";
}

QCString TranslatorChinese::trPropertyDocumentation()
{
  return "属性说明";
}

QCString TranslatorChinese::trPackageList()
{
  return "包列表";
}

QCString TranslatorChinese::trPackageListDescription()
{
  return "这里列出了所有的包，并附带简要说明(如果有的话):";
}

QCString TranslatorChinese::trPackages()
{
  return "包";
}

QCString TranslatorChinese::trDefineValue()
{
  return "值:";
}

QCString TranslatorChinese::trBug()
{
  return "Bug";
}

QCString TranslatorChinese::trBugList()
{
  return "Bug 列表";
}

// A numeric identifier for RTF output, returned as text. It is not wording, so it must not be
// translated or given punctuation.
QCString TranslatorChinese::trRTFansicp()
{
  return "936";
}

// Like trRTFansicp, a number in text form that belongs to the RTF encoding settings rather than to
// the visible wording. Both describe the same language, so consider them together when changing
// either.
QCString TranslatorChinese::trRTFCharSet()
{
  return "134";
}

QCString TranslatorChinese::trRTFGeneralIndex()
{
  return "索引";
}

QCString TranslatorChinese::trReferences()
{
  return "引用了";
}

// Here 目录 means a table of contents. The same word means a file system directory in trDirectories
// and trDir, so a search and replace on it would mix up two meanings.
QCString TranslatorChinese::trRTFTableOfContents()
{
  return "目录";
}

QCString TranslatorChinese::trDeprecatedList()
{
  return "已弃用的列表";
}

QCString TranslatorChinese::trEvents()
{
  return "事件";
}

QCString TranslatorChinese::trEventDocumentation()
{
  return "事件说明";
}

QCString TranslatorChinese::trPackageTypes()
{
  return "包类型";
}

QCString TranslatorChinese::trPackageMembers()
{
  return "包函数";
}

QCString TranslatorChinese::trStaticPackageMembers()
{
  return "静态包函数";
}

QCString TranslatorChinese::trPackageAttribs()
{
  return "包属性";
}

QCString TranslatorChinese::trStaticPackageAttribs()
{
  return "静态包属性";
}

QCString TranslatorChinese::trAll()
{
  return "全部";
}

QCString TranslatorChinese::trCallGraph()
{
  return "函数调用图:";
}

QCString TranslatorChinese::trSearchForIndex()
{
  return "搜索";
}

QCString TranslatorChinese::trSearchResultsTitle()
{
  return "搜索结果";
}

QCString TranslatorChinese::trSearchMatches()
{
  return "符合的结果:";
}

QCString TranslatorChinese::trDirIndex()
{
  return "目录结构";
}

QCString TranslatorChinese::trDirDocumentation()
{
  return "目录说明";
}

QCString TranslatorChinese::trDirectories()
{
  return "目录";
}

QCString TranslatorChinese::trDirDescription()
{
  return "此目录结构按字典顺序粗略的排序:";
}

// The text compares this member with "the function above", so it reads correctly only when placed
// below the overload it refers to.
QCString TranslatorChinese::trOverloadText()
{
  return "这是为便于使用而提供的一个重载成员函数. 它与上面的函数的不同之处仅在于所接受的参数.";
}

QCString TranslatorChinese::trCallerGraph()
{
  return "这是这个函数的调用关系图:";
}

QCString TranslatorChinese::trEnumerationValueDocumentation()
{
  return "枚举值说明";
}

// The Fortran phrases speak of subprograms (子程序) and data types (数据类型) where the general ones say
// functions and classes. They are methods of their own with no option test, so the choice between
// the two sets is made by the caller, unlike the OPTIMIZE_OUTPUT_FOR_C phrases further down.
QCString TranslatorChinese::trMemberFunctionDocumentationFortran()
{
  return "成员函数/子程序说明";
}

QCString TranslatorChinese::trCompoundListFortran()
{
  return "数据类型列表";
}

QCString TranslatorChinese::trCompoundMembersFortran()
{
  return "数据字段";
}

QCString TranslatorChinese::trCompoundListDescriptionFortran()
{
  return "这里列出了所有数据类型，并附带简要说明:";
}

QCString TranslatorChinese::trCompoundIndexFortran()
{
  return "数据类型索引";
}

QCString TranslatorChinese::trTypeDocumentation()
{
  return "数据类型说明";
}

QCString TranslatorChinese::trSubprograms()
{
  return "函数/子程序";
}

QCString TranslatorChinese::trSubprogramDocumentation()
{
  return "函数/子程序说明";
}

QCString TranslatorChinese::trDataTypes()
{
  return "数据类型";
}

QCString TranslatorChinese::trModulesList()
{
  return "模块列表";
}

QCString TranslatorChinese::trModulesMembers()
{
  return "模块成员";
}

QCString TranslatorChinese::trModulesIndex()
{
  return "模块索引";
}

QCString TranslatorChinese::trTypeConstraints()
{
  return "类型约束";
}

QCString TranslatorChinese::trLoading()
{
  return "载入中...";
}

QCString TranslatorChinese::trGlobalNamespace()
{
  return "全局命名空间";
}

QCString TranslatorChinese::trSearching()
{
  return "搜索中...";
}

QCString TranslatorChinese::trNoMatches()
{
  return "未找到";
}

QCString TranslatorChinese::trCiteReferences()
{
  return "参考文献";
}

QCString TranslatorChinese::trCopyright()
{
  return "版权所有";
}

QCString TranslatorChinese::trDetailLevel()
{
  return "详情级别";
}

QCString TranslatorChinese::trTemplateParameters()
{
  return "模板参数";
}

QCString TranslatorChinese::trAdditionalInheritedMembers()
{
  return "额外继承的成员函数";
}

// ---- noun forms: one word for both cases and both numbers -------------------------

QCString TranslatorChinese::trClass(bool /*first_capital*/, bool /*singular*/)
{
  // The parameters are left unnamed because nothing reads them: trClass(true, true) and
  // trClass(false, false) give the same word. They remain in the signature so that callers can
  // pass case and number without knowing the language.
  return "类";
}

QCString TranslatorChinese::trFile(bool /*first_capital*/, bool /*singular*/)
{
  return "文件";
}

QCString TranslatorChinese::trNamespace(bool /*first_capital*/, bool /*singular*/)
{
  return "命名空间";
}

QCString TranslatorChinese::trGroup(bool /*first_capital*/, bool /*singular*/)
{
  return "组";
}

QCString TranslatorChinese::trPage(bool /*first_capital*/, bool /*singular*/)
{
  return "页";
}

QCString TranslatorChinese::trMember(bool /*first_capital*/, bool /*singular*/)
{
  return "成员";
}

QCString TranslatorChinese::trGlobal(bool /*first_capital*/, bool /*singular*/)
{
  return "全局";
}

QCString TranslatorChinese::trAuthor(bool /*first_capital*/, bool /*singular*/)
{
  return "作者";
}

QCString TranslatorChinese::trDir(bool /*first_capital*/, bool /*singular*/)
{
  return "目录";
}

QCString TranslatorChinese::trModule(bool /*first_capital*/, bool /*singular*/)
{
  return "模块";
}

QCString TranslatorChinese::trType(bool /*first_capital*/, bool /*singular*/)
{
  return "类型";
}

QCString TranslatorChinese::trSubprogram(bool /*first_capital*/, bool /*singular*/)
{
  return "子程序";
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorChinese::trMemberDataDocumentation()
{
  // C has no classes, so the option swaps class wording for struct wording. Each method in this
  // group follows the same pattern: an early return for C, then the general phrase. The option is
  // read on each call and not cached, so the wording follows its current value.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "结构体成员变量说明";
  return "类成员变量说明";
}

QCString TranslatorChinese::trCompoundList()
{
  // The C wording is just "structs", the same as in trCompounds; only the general wording includes
  // 列表, "list".
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "结构体";
  return "类列表";
}

QCString TranslatorChinese::trCompoundMembers()
{
  // For C this matches trPublicAttribs, since a struct's members are its variables. The general
  // phrases differ: class members here, public attributes there.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "成员变量";
  return "类成员";
}

QCString TranslatorChinese::trFileMembers()
{
  // For C the heading says "global definitions" instead of "file members", in line with
  // trFileMembersDescription, which then lists functions, variables, macros, enums and typedefs.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "全局定义";
  return "文件成员";
}

QCString TranslatorChinese::trCompoundListDescription()
{
  // The C text mentions structs only, while the general text also names classes, unions and
  // interfaces.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "这里列出了所有结构体，并附带简要说明:";
  return "这里列出了所有类、结构体、联合体以及接口定义等，并附带简要说明:";
}

QCString TranslatorChinese::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "结构体索引";
  return "类索引";
}

QCString TranslatorChinese::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "结构体说明";
  return "类说明";
}

QCString TranslatorChinese::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "结构体";
  return "类";
}

QCString TranslatorChinese::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "成员变量";
  return "Public 属性";
}

// Gives the same words as trCompounds in both modes, so a change of terminology has to be made in
// both methods.
QCString TranslatorChinese::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "结构体";
  return "类";
}

// ---- completeness phrases ---------------------------------------------------------

static QCString listOfAll(bool extractAll)
{
  // Opening shared by the list descriptions below. True gives "all", false gives "all documented"
  // (文档化的). Both end without a noun or a space, so the caller must append the thing being listed
  // at once. Returning a QCString also lets callers join a plain literal with +.
  return extractAll ? "这里列出了所有" : "这里列出了所有文档化的";
}

QCString TranslatorChinese::trFileListDescription(bool extractAll)
{
  // With extractAll false this becomes "这里列出了所有文档化的文件，并附带简要说明:"; with true, 文档化的 is absent and the
  // rest is the same.
  return listOfAll(extractAll) + "文件，并附带简要说明:";
}

QCString TranslatorChinese::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll) + "命名空间定义,附带简要说明:";
}

QCString TranslatorChinese::trModulesListDescription(bool extractAll)
{
  return listOfAll(extractAll) + "模块，并附带简要说明:";
}

QCString TranslatorChinese::trCompoundMembersDescription(bool extractAll)
{
  // Read once because two later choices depend on it: the noun in the middle and the ending. This
  // keeps both halves of the sentence on the same wording, struct or class.
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  QCString result = listOfAll(extractAll);
  result += forC ? "结构体和联合体的成员变量，并附带" : "类成员，并附带";
  // The ending depends on both flags, giving four variants. With extractAll true and forC false
  // the whole text is "这里列出了所有类成员，并附带类的详细说明:". Each ending must carry on from 并附带, "together
  // with".
  if (extractAll)
    result += forC ? "结构体或联合的详细说明:" : "类的详细说明:";
  else
    result += forC ? "结构或联合所属的文件:" : "类所属的文件:";
  return result;
}

QCString TranslatorChinese::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll);
  // Only the middle part depends on the option; the ending depends on extractAll alone. Both
  // middle variants already end in 并附带, so the ending must begin with what accompanies the list.
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "函数,变量,宏,枚举和类型定义等,并附带"
                                                    : "文件成员,并附带";
  result += extractAll ? "其所属的文件:" : "其详细说明:";
  return result;
}

QCString TranslatorChinese::trNamespaceMemberDescription(bool extractAll)
{
  // The conditional needs its parentheses: + binds tighter than ?:, so without them the joined
  // text would become the condition instead of extractAll.
  return listOfAll(extractAll) + "命名空间成员，并附带" +
         (extractAll ? "其说明文档:" : "其所属的文件:");
}

QCString TranslatorChinese::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return listOfAll(extractAll) + "数据类型成员,并附带" +
         (extractAll ? "其所属的文件:" : "其说明文档:");
}

QCString TranslatorChinese::trModulesMemberDescription(bool extractAll)
{
  // Written out in full instead of using listOfAll, because the sentence opens differently and
  // both variants end by saying where the links lead.
  if (extractAll) return "这里是模块成员列表，含有到成员所属的模块的链接:";
  return "这里是有文档的模块成员列表，含有到每个成员所在模块的文档的链接:";
}

// ---- kind phrases -----------------------------------------------------------------

static const char *const kKindWords[7] = {"类", "结构体", "联合体", "接口", "协议", "分类", "异常"};

// Joins name, optional template mark and kind. For "Foo" and the first kind the result is "Foo类
// 参考", and with isTemplate set it is "Foo 模板类 参考". The space before 模板 is in that literal, since
// the words in kKindWords have none.
QCString TranslatorChinese::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  QCString result(clName);
  if (isTemplate) result += " 模板";
  result += compoundKindWord(compType, kKindWords);
  result += " 参考";
  return result;
}

QCString TranslatorChinese::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  // Holds Fortran words in the same order of kinds as kKindWords, because compoundKindWord chooses
  // from both. Reordering one table alone would attach the wrong word to a kind. Each entry starts
  // with a space that separates it from the name before it.
  static const char *const words[7] = {" 模块", " 类型", " 联合体", " 接口",
                                       " 协议", " 目录", " 异常"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  // The template mark comes after the kind here, while trCompoundReference puts it before. For
  // "foo" and the first kind the results are "foo 模块参考手册" and, as a template, "foo 模块模板 参考手册".
  if (isTemplate) result += "模板 ";
  result += "参考手册";
  return result;
}

// Chinese does not mark the number of files, so single is not read.
QCString TranslatorChinese::trGeneratedFromFiles(CompoundType compType, bool /*single*/)
{
  // For the first kind this gives "该类的文档由以下文件生成:". Starting from a QCString makes each + a string
  // concatenation.
  return QCString("该") + compoundKindWord(compType, kKindWords) + "的文档由以下文件生成:";
}

QCString TranslatorChinese::trGeneratedFromFilesFortran(CompoundType compType, bool /*single*/)
{
  // Differs from the table in trCompoundReferenceFortran in its second entry, 结构体 instead of 类型,
  // so the two are not interchangeable. The order of kinds is the same. The leading spaces show in
  // the result: "该 模块 的文档由以下文件生成:".
  static const char *const words[7] = {" 模块", " 结构体", " 联合体", " 接口",
                                       " 协议", " 目录",   " 异常"};
  return QCString("该") + compoundKindWord(compType, words) + " 的文档由以下文件生成:";
}

QCString TranslatorChinese::trEnumGeneratedFromFiles(bool /*single*/)
{
  return "枚举说明文档从下列文件生成:";
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorChinese::trWriteList(int numEntries)
{
  // Makes the list body for the six phrases below, so a change to the separator 以及 ("and") reaches
  // all of them. The separator brings its own spaces on both sides.
  return markerList(numEntries, " , 以及 ");
}

QCString TranslatorChinese::trInheritsList(int numEntries)
{
  return "继承自 " + trWriteList(numEntries) + " .";
}

QCString TranslatorChinese::trInheritedByList(int numEntries)
{
  // The passive wraps around the list: 被 goes before the names and the verb after them. The "in"
  // phrases below also need text on both sides, so the list can't simply be appended to a fixed
  // prefix.
  return "被 " + trWriteList(numEntries) + " 继承.";
}

QCString TranslatorChinese::trReimplementedFromList(int numEntries)
{
  return "重载 " + trWriteList(numEntries) + " .";
}

QCString TranslatorChinese::trReimplementedInList(int numEntries)
{
  return "被 " + trWriteList(numEntries) + " 重载.";
}

QCString TranslatorChinese::trImplementedFromList(int numEntries)
{
  return "实现了 " + trWriteList(numEntries) + ".";
}

QCString TranslatorChinese::trImplementedInList(int numEntries)
{
  return "在 " + trWriteList(numEntries) + " 内被实现.";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorChinese::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                       int minutes, int seconds, bool includeTime)
{
  // The tables hold only the changing numerals and start with Monday and January; 星期 and 月 come
  // from the format string. Sunday is 日, not a number, which is why the weekday can't be printed
  // as a digit.
  static const char *const days[] = {"一", "二", "三", "四", "五", "六", "日"};
  static const char *const months[] = {"一", "二", "三", "四", "五",   "六",
                                       "七", "八", "九", "十", "十一", "十二"};
  QCString sdate;
  // The arguments must match the format in order and type: year and day are printed as integers,
  // month and weekday as C strings. The third month and second weekday come out as "三月" and "星期二".
  sdate.sprintf("%d年 %s月 %d日 星期%s", year, monthName(months, month), day,
                dayName(days, dayOfWeek));
  if (includeTime)
  {
    // The time is formatted in a string of its own and then appended, so that the date already in
    // sdate is kept. The leading space separates the two, and %.2d pads to two digits: 9, 5, 7
    // becomes " 09:05:07".
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorChinese::trGeneratedAutomatically(const char *s)
{
  QCString result("由 Quorvex 通过分析 ");
  // A null s leaves out the name and its 的, so the sentence speaks of the source code in general.
  // Only null is tested: an empty string still adds 的.
  if (s) result += QCString(s) + " 的 ";
  result += "源代码自动生成.";
  return result;
}

QCString TranslatorChinese::trGeneratedAt(const char *date, const char *projName)
{
  // The date always goes in, while the project part is added only when projName is not null. The
  // text stops after 使用 ("using") and a space, so the caller has to supply what follows.
  QCString result = QCString("生成于 ") + date;
  if (projName) result += QCString(" , 为 ") + projName;
  result += "使用 ";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorChinese::trSearchResults(int numDocuments)
{
  // The count only selects the sentence. Zero and one have complete texts; any other value gets
  // the last one, in which $num stays as a literal marker. For 5 the result still contains "$num",
  // not "5", so the number has to be filled in afterwards.
  if (numDocuments == 0) return "抱歉,未找到与您查询相符的文档.";
  if (numDocuments == 1) return "找到<b>1</b>篇与您查询相符的文档.";
  return "找到<b>$num</b>篇与您查询相符的文档.优先显示最符合的文档.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorChinese::trLegendDocs()
{
  return QCString("本页将向您解释如何理解由 quorvex 生成的图.<p>\n"
                  "请看下面的例子:\n"
                  "\\code\n"
                  "/*! 由于截断而不可见的类 */\n"
                  "class Invisible { };\n\n"
                  "/*! 被截断的类，其继承关系被隐藏 */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* 没有 quorvex 注释的类 */\n"
                  "class Undocumented { };\n\n"
                  "/*! 以 public 方式被继承的类 */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! 一个模板类 */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! 以 protected 方式被继承的类 */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! 以 private 方式被继承的类 */\n"
                  "class PrivateBase { };\n\n"
                  "/*! 被 Inherited 类使用的类 */\n"
                  "class Used { };\n\n"
                  "/*! 继承了若干其它类的类 */\n"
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
                  "结果将会生成以下的图:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center></p>\n"
         "<p>\n"
         "上图中的矩形有如下意义:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%灰色填充的矩形 表示上图是由该结构体或类生成.</li>\n"
         "<li>%黑色边框的矩形 表示已经被文档化的结构体或类.</li>\n"
         "<li>%灰色边框的矩形 表示未被文档化的结构体或类.</li>\n"
         "<li>%红色边框的矩形 表示该结构体或类的继承或包含关系没有被完全显示. "
         "%如果一幅图无法容纳在指定的边界中，它将被截断.</li>\n"
         "</ul>\n"
         "<p>\n"
         "箭头有如下意义:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%深蓝色的箭头表示两个类之间的 public 继承关系.</li>\n"
         "<li>%深绿色的箭头表示 protected 继承关系.</li>\n"
         "<li>%深红色的箭头表示 private 继承关系.</li>\n"
         "<li>%紫色虚线箭头表示一个类被另一个类包含或使用. "
         "箭头上标明了可以访问该类或结构体的变量.</li>\n"
         "<li>%黄色虚线箭头表示模板实例与其所实例化的模板类之间的关系. "
         "箭头上标明了该实例的模板参数.</li>\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorChinese::trClassDiagram(const char *clName)
{
  // Wrapping the first operand in QCString is what makes + work in these templates, since two C
  // strings can't be added. The name sits inside the phrase: "Foo" gives "类 Foo 继承关系图:".
  return QCString("类 ") + clName + " 继承关系图:";
}

QCString TranslatorChinese::trFileReference(const char *fileName)
{
  return QCString(fileName) + " 文件参考";
}

QCString TranslatorChinese::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " 命名空间参考";
}

QCString TranslatorChinese::trCollaborationDiagram(const char *clName)
{
  return QCString(clName) + " 的协作图:";
}

QCString TranslatorChinese::trInclDepGraph(const char *fName)
{
  return QCString(fName) + " 的引用(Include)关系图:";
}

QCString TranslatorChinese::trPackage(const char *name)
{
  return QCString("包 ") + name;
}

QCString TranslatorChinese::trSourceFile(QCString &filename)
{
  // The parameter is a non-const reference but is only read: + builds a new string, so the
  // caller's filename keeps its value.
  return filename + " 源文件";
}

QCString TranslatorChinese::trDirReference(const char *dirName)
{
  return QCString(dirName) + " 目录参考";
}

QCString TranslatorChinese::trModuleReference(const char *namespaceName)
{
  // Ends in 参考手册, as trCompoundReferenceFortran does, while the file, namespace and directory
  // titles here end in the shorter 参考.
  return QCString(namespaceName) + " 模块参考手册";
}

QCString TranslatorChinese::trDirRelation(const char *name)
{
  return QCString(name) + " 关系";
}

QCString TranslatorChinese::trDirDependency(const char *name)
{
  // Produces the same text as trDirDepGraph, so a change of wording has to be made in both.
  return QCString(name) + " 的目录依赖关系图";
}

QCString TranslatorChinese::trFileIn(const char *name)
{
  return QCString("文件在") + " " + name;
}

QCString TranslatorChinese::trIncludesFileIn(const char *name)
{
  // The name stands between 在 and 中引用, so "src" gives "在 src 中引用". trFileIn puts it at the end:
  // "文件在 src".
  return QCString("在 ") + name + " 中引用";
}

QCString TranslatorChinese::trDirDepGraph(const char *name)
{
  return QCString(name) + " 的目录依赖关系图";
}

QCString TranslatorChinese::trAndMore(const QCString &number)
{
  // number arrives as ready-made text and is inserted unchanged; "3" gives "和 3 更多...". As it is
  // already a QCString, the literal before it needs no wrapping.
  return "和 " + number + " 更多...";
}

QCString TranslatorChinese::trEnumReference(const char *name)
{
  return QCString(name) + " 枚举类型参考";
}

QCString TranslatorChinese::trInheritedFrom(const char *members, const char *what)
{
  // The order is members first, then their origin: "Public 类型" and "Base" give "Public 类型 继承自
  // Base". Swapping the arguments would still compile, as both are C strings, but would reverse
  // the meaning.
  return QCString(members) + " 继承自 " + what;
}
