#include "translator_vi.h"

#include "config.h"
#include "languageshape.h"

QCString TranslatorVietnamese::idLanguage()
{
  return "vietnamese";
}

QCString TranslatorVietnamese::latexLanguageSupportCommand()
{
  return "";
}

QCString TranslatorVietnamese::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorVietnamese::trRelatedFunctions()
{
  return "Các hàm liên quan";
}

QCString TranslatorVietnamese::trRelatedSubscript()
{
  return "(Lưu ý rằng đây không phải là các hàm thành viên.)";
}

QCString TranslatorVietnamese::trDetailedDescription()
{
  return "Mô tả chi tiết";
}

QCString TranslatorVietnamese::trMemberTypedefDocumentation()
{
  return "Thông tin về Member Typedef";
}

QCString TranslatorVietnamese::trMemberEnumerationDocumentation()
{
  return "Thông tin về Member Enumeration";
}

QCString TranslatorVietnamese::trMemberFunctionDocumentation()
{
  return "Thông tin về hàm thành viên";
}

QCString TranslatorVietnamese::trMore()
{
  return "Tiếp...";
}

QCString TranslatorVietnamese::trListOfAllMembers()
{
  return "Danh sách tất cả các thành viên";
}

QCString TranslatorVietnamese::trMemberList()
{
  return "Danh sách thành viên";
}

QCString TranslatorVietnamese::trThisIsTheListOfAllMembers()
{
  return "Danh sách các thành viên đầy đủ cho ";
}

QCString TranslatorVietnamese::trIncludingInheritedMembers()
{
  return ", cùng với tất cả các thành viên kế thừa.";
}

QCString TranslatorVietnamese::trEnumName()
{
  return "tên enum";
}

QCString TranslatorVietnamese::trEnumValue()
{
  return "giá trị enum";
}

QCString TranslatorVietnamese::trDefinedIn()
{
  return "được định nghĩa trong";
}

QCString TranslatorVietnamese::trModules()
{
  return "Các Module";
}

QCString TranslatorVietnamese::trClassHierarchy()
{
  return "Kiến trúc Class";
}

QCString TranslatorVietnamese::trFileList()
{
  return "Danh mục File";
}

QCString TranslatorVietnamese::trRelatedPages()
{
  return "Các trang liên quan";
}

QCString TranslatorVietnamese::trExamples()
{
  return "Các ví dụ";
}

QCString TranslatorVietnamese::trSearch()
{
  return "Tìm kiếm";
}

QCString TranslatorVietnamese::trClassHierarchyDescription()
{
  return "Danh sách kế thừa này được sắp xếp gần đúng, nhưng không hoàn toàn, theo thứ tự "
         "alphabet:";
}

QCString TranslatorVietnamese::trExamplesDescription()
{
  return "Danh sách tất cả các ví dụ:";
}

QCString TranslatorVietnamese::trRelatedPagesDescription()
{
  return "Danh sách tất cả các trang tài liệu liên quan:";
}

QCString TranslatorVietnamese::trModulesDescription()
{
  return "Danh sách tất cả các module:";
}

QCString TranslatorVietnamese::trDocumentation()
{
  return "Tài liệu";
}

QCString TranslatorVietnamese::trModuleIndex()
{
  return "Index Module";
}

QCString TranslatorVietnamese::trHierarchicalIndex()
{
  return "Index phân cấp";
}

QCString TranslatorVietnamese::trFileIndex()
{
  return "File Index";
}

QCString TranslatorVietnamese::trModuleDocumentation()
{
  return "Thông tin về Module";
}

QCString TranslatorVietnamese::trFileDocumentation()
{
  return "Thông tin về File";
}

QCString TranslatorVietnamese::trExampleDocumentation()
{
  return "Thông tin về các ví dụ";
}

QCString TranslatorVietnamese::trPageDocumentation()
{
  return "Thông tin về các trang";
}

QCString TranslatorVietnamese::trReferenceManual()
{
  return "Tài liệu tham khảo";
}

QCString TranslatorVietnamese::trDefines()
{
  return "Các macro";
}

QCString TranslatorVietnamese::trFuncProtos()
{
  return "Các nguyên mẫu hàm";
}

QCString TranslatorVietnamese::trTypedefs()
{
  return "Các Typedef";
}

QCString TranslatorVietnamese::trEnumerations()
{
  return "Các Enumeration";
}

QCString TranslatorVietnamese::trFunctions()
{
  return "Các hàm";
}

QCString TranslatorVietnamese::trVariables()
{
  return "Các biến";
}

QCString TranslatorVietnamese::trEnumerationValues()
{
  return "Các giá trị enum";
}

QCString TranslatorVietnamese::trDefineDocumentation()
{
  return "Thông tin về các định nghĩa macro";
}

QCString TranslatorVietnamese::trFunctionPrototypeDocumentation()
{
  return "Thông tin về các nguyên mẫu hàm";
}

QCString TranslatorVietnamese::trTypedefDocumentation()
{
  return "Thông tin về các Typedef";
}

QCString TranslatorVietnamese::trEnumerationTypeDocumentation()
{
  return "Thông tin về kiểu Enumeration";
}

QCString TranslatorVietnamese::trFunctionDocumentation()
{
  return "Thông tin về hàm";
}

QCString TranslatorVietnamese::trVariableDocumentation()
{
  return "Thông tin về các biến";
}

QCString TranslatorVietnamese::trWrittenBy()
{
  return "được viết bởi";
}

QCString TranslatorVietnamese::trForInternalUseOnly()
{
  return "Chỉ dùng cho nội bộ.";
}

QCString TranslatorVietnamese::trWarning()
{
  return "Cảnh báo";
}

QCString TranslatorVietnamese::trVersion()
{
  return "Phiên bản";
}

QCString TranslatorVietnamese::trDate()
{
  return "Ngày";
}

QCString TranslatorVietnamese::trReturns()
{
  return "Giá trị trả về";
}

QCString TranslatorVietnamese::trSeeAlso()
{
  return "Xem thêm";
}

QCString TranslatorVietnamese::trParameters()
{
  return "Các tham số";
}

QCString TranslatorVietnamese::trExceptions()
{
  return "Ngoại lệ";
}

QCString TranslatorVietnamese::trGeneratedBy()
{
  return "Được biên soạn bởi";
}

QCString TranslatorVietnamese::trNamespaceList()
{
  return "Danh sách Namespace";
}

QCString TranslatorVietnamese::trFriends()
{
  return "Friends";
}

QCString TranslatorVietnamese::trRelatedFunctionDocumentation()
{
  return "Thông tin về Friends và các hàm liên quan";
}

QCString TranslatorVietnamese::trPublicMembers()
{
  return "Các hàm thành viên Public";
}

QCString TranslatorVietnamese::trPublicSlots()
{
  return "Public Slots";
}

QCString TranslatorVietnamese::trSignals()
{
  return "Signals";
}

QCString TranslatorVietnamese::trStaticPublicMembers()
{
  return "Các hàm thành viên Static Public";
}

QCString TranslatorVietnamese::trProtectedMembers()
{
  return "Các hàm thành viên Protected";
}

QCString TranslatorVietnamese::trProtectedSlots()
{
  return "Protected Slots";
}

QCString TranslatorVietnamese::trStaticProtectedMembers()
{
  return "Các hàm thành viên Static Protected";
}

QCString TranslatorVietnamese::trPrivateMembers()
{
  return "Các hàm thành viên Private";
}

QCString TranslatorVietnamese::trPrivateSlots()
{
  return "Private Slots";
}

QCString TranslatorVietnamese::trStaticPrivateMembers()
{
  return "Các hàm thành viên Static Private";
}

QCString TranslatorVietnamese::trNamespaceMembers()
{
  return "Thành viên Namespace";
}

QCString TranslatorVietnamese::trNamespaceIndex()
{
  return "Namespace Index";
}

QCString TranslatorVietnamese::trNamespaceDocumentation()
{
  return "Thông tin về Namespace";
}

QCString TranslatorVietnamese::trNamespaces()
{
  return "Các Namespace";
}

QCString TranslatorVietnamese::trAlphabeticalList()
{
  return "Danh sách theo thứ tự alphabet";
}

QCString TranslatorVietnamese::trReturnValues()
{
  return "Các giá trị trả về";
}

QCString TranslatorVietnamese::trMainPage()
{
  return "Tranh chính";
}

QCString TranslatorVietnamese::trPageAbbreviation()
{
  return "tr.";
}

QCString TranslatorVietnamese::trDefinedAtLineInSourceFile()
{
  return "Định nghĩa tại dòng @0 trong file @1.";
}

QCString TranslatorVietnamese::trDefinedInSourceFile()
{
  return "Định nghĩa trong file @0.";
}

QCString TranslatorVietnamese::trDeprecated()
{
  return "Không tán thành";
}

QCString TranslatorVietnamese::trConstructorDocumentation()
{
  return "Thông tin về Constructor và Destructor";
}

QCString TranslatorVietnamese::trGotoSourceCode()
{
  return "Tới mã nguồn của file này.";
}

QCString TranslatorVietnamese::trGotoDocumentation()
{
  return "Tới tài liệu của file này.";
}

QCString TranslatorVietnamese::trPrecondition()
{
  return "Điều kiện trước";
}

QCString TranslatorVietnamese::trPostcondition()
{
  return "Điều kiện sau";
}

QCString TranslatorVietnamese::trInvariant()
{
  return "Bất biến";
}

QCString TranslatorVietnamese::trInitialValue()
{
  return "Giá trị khởi tạo:";
}

QCString TranslatorVietnamese::trCode()
{
  return "mã";
}

QCString TranslatorVietnamese::trGraphicalHierarchy()
{
  return "Kiến trúc đồ họa của Class";
}

QCString TranslatorVietnamese::trGotoGraphicalHierarchy()
{
  return "Tới kiến trúc đồ họa của Class";
}

QCString TranslatorVietnamese::trGotoTextualHierarchy()
{
  return "Tới kiến trúc dạng văn bản của Class";
}

QCString TranslatorVietnamese::trPageIndex()
{
  return "Index trang";
}

QCString TranslatorVietnamese::trNote()
{
  return "Ghi chú";
}

QCString TranslatorVietnamese::trPublicTypes()
{
  return "Public Types";
}

QCString TranslatorVietnamese::trStaticPublicAttribs()
{
  return "Các thuộc tính Static Public";
}

QCString TranslatorVietnamese::trProtectedTypes()
{
  return "Các kiểu Protected";
}

QCString TranslatorVietnamese::trProtectedAttribs()
{
  return "Các thuộc tính Protected";
}

QCString TranslatorVietnamese::trStaticProtectedAttribs()
{
  return "Các thuộc tính Static Protected";
}

QCString TranslatorVietnamese::trPrivateTypes()
{
  return "Các kiểu Private";
}

QCString TranslatorVietnamese::trPrivateAttribs()
{
  return "Các thuộc tính Private";
}

QCString TranslatorVietnamese::trStaticPrivateAttribs()
{
  return "Các thuộc tính Static Private";
}

QCString TranslatorVietnamese::trTodo()
{
  return "Việc cần làm";
}

QCString TranslatorVietnamese::trTodoList()
{
  return "Danh sách việc cần làm";
}

QCString TranslatorVietnamese::trReferencedBy()
{
  return "Được tham chiếu bởi";
}

QCString TranslatorVietnamese::trRemarks()
{
  return "Ghi chú";
}

QCString TranslatorVietnamese::trAttention()
{
  return "Chú ý";
}

QCString TranslatorVietnamese::trInclByDepGraph()
{
  return "Biểu đồ này chỉ ra các file nào trực tiếp hoặc gián tiếp include file này:";
}

QCString TranslatorVietnamese::trSince()
{
  return "Từ";
}

QCString TranslatorVietnamese::trLegendTitle()
{
  return "Chú giải biểu đồ";
}

QCString TranslatorVietnamese::trLegend()
{
  return "chú giải";
}

QCString TranslatorVietnamese::trTest()
{
  return "Kiểm thử";
}

QCString TranslatorVietnamese::trTestList()
{
  return "Danh sách kiểm thử";
}

QCString TranslatorVietnamese::trDCOPMethods()
{
  return "Các hàm thành viên DCOP";
}

QCString TranslatorVietnamese::trProperties()
{
  return "Các thuộc tính";
}

QCString TranslatorVietnamese::trPropertyDocumentation()
{
  return "Thông tin về thuộc tính";
}

QCString TranslatorVietnamese::trPackageList()
{
  return "Danh sách gói";
}

QCString TranslatorVietnamese::trPackageListDescription()
{
  return "Danh sách các gói cùng với mô tả tóm tắt (nếu có):";
}

QCString TranslatorVietnamese::trPackages()
{
  return "Các gói";
}

QCString TranslatorVietnamese::trDefineValue()
{
  return "Giá trị:";
}

QCString TranslatorVietnamese::trBug()
{
  return "Lỗi";
}

QCString TranslatorVietnamese::trBugList()
{
  return "Danh sách lỗi";
}

QCString TranslatorVietnamese::trRTFansicp()
{
  return "1258";
}

QCString TranslatorVietnamese::trRTFCharSet()
{
  return "163";
}

QCString TranslatorVietnamese::trRTFGeneralIndex()
{
  return "Mục lục";
}

QCString TranslatorVietnamese::trReferences()
{
  return "Tham chiếu";
}

QCString TranslatorVietnamese::trRTFTableOfContents()
{
  return "Mục lục nội dung";
}

QCString TranslatorVietnamese::trDeprecatedList()
{
  return "Danh sách không tán thành";
}

QCString TranslatorVietnamese::trEvents()
{
  return "Sự kiện";
}

QCString TranslatorVietnamese::trEventDocumentation()
{
  return "Thông tin về sự kiện";
}

QCString TranslatorVietnamese::trPackageTypes()
{
  return "Các kiểu gói";
}

QCString TranslatorVietnamese::trPackageMembers()
{
  return "Các hàm của gói";
}

QCString TranslatorVietnamese::trStaticPackageMembers()
{
  return "Các hàm Static của gói";
}

QCString TranslatorVietnamese::trPackageAttribs()
{
  return "Các thuộc tính của gói";
}

QCString TranslatorVietnamese::trStaticPackageAttribs()
{
  return "Các thuộc tính Static của gói";
}

QCString TranslatorVietnamese::trAll()
{
  return "Tất cả";
}

QCString TranslatorVietnamese::trCallGraph()
{
  return "Biểu đồ các lời gọi cho hàm này:";
}

QCString TranslatorVietnamese::trSearchForIndex()
{
  return "Tìm kiếm";
}

QCString TranslatorVietnamese::trSearchResultsTitle()
{
  return "Kết quả tìm kiếm";
}

QCString TranslatorVietnamese::trSearchMatches()
{
  return "Kết quả:";
}

QCString TranslatorVietnamese::trDirIndex()
{
  return "Cấu trúc thư mục";
}

QCString TranslatorVietnamese::trDirDocumentation()
{
  return "Thông tin về thư mục";
}

QCString TranslatorVietnamese::trDirectories()
{
  return "Các thư mục";
}

QCString TranslatorVietnamese::trDirDescription()
{
  return "Cấu trúc thư mục này được sắp xếp gần đúng, nhưng không hoàn toàn, theo thứ tự alphabet:";
}

QCString TranslatorVietnamese::trOverloadText()
{
  return "Đây là hàm thành viên overload, được cung cấp cho tiện lợi. Nó chỉ khác với hàm ở trên ở "
         "các tham số mà nó nhận.";
}

QCString TranslatorVietnamese::trCallerGraph()
{
  return "Biểu đồ các lời gọi cho hàm này:";
}

QCString TranslatorVietnamese::trEnumerationValueDocumentation()
{
  return "Thông tin về Enumerator";
}

QCString TranslatorVietnamese::trMemberFunctionDocumentationFortran()
{
  return "Thông tin về hàm/chương trình con thành viên";
}

QCString TranslatorVietnamese::trCompoundListFortran()
{
  return "Danh sách kiểu dữ liệu";
}

QCString TranslatorVietnamese::trCompoundMembersFortran()
{
  return "Các trường dữ liệu";
}

QCString TranslatorVietnamese::trCompoundListDescriptionFortran()
{
  return "Đây là các kiểu dữ liệu với mô tả tóm tắt:";
}

QCString TranslatorVietnamese::trCompoundIndexFortran()
{
  return "Index kiểu dữ liệu";
}

QCString TranslatorVietnamese::trTypeDocumentation()
{
  return "Thông tin về kiểu dữ liệu";
}

QCString TranslatorVietnamese::trSubprograms()
{
  return "Các hàm/chương trình con";
}

QCString TranslatorVietnamese::trSubprogramDocumentation()
{
  return "Thông tin về hàm/chương trình con";
}

QCString TranslatorVietnamese::trDataTypes()
{
  return "Các kiểu dữ liệu";
}

QCString TranslatorVietnamese::trModulesList()
{
  return "Danh sách Module";
}

QCString TranslatorVietnamese::trModulesMembers()
{
  return "Các thành viên Module";
}

QCString TranslatorVietnamese::trModulesIndex()
{
  return "Index Module";
}

QCString TranslatorVietnamese::trTypeConstraints()
{
  return "Ràng buộc của kiểu";
}

// ---- noun forms -------------------------------------------------------------------

// The English loanwords take English plurals; the Vietnamese nouns do not change.

QCString TranslatorVietnamese::trClass(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Class", "class", "", "es");
}

QCString TranslatorVietnamese::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "File", "file", "", "s");
}

QCString TranslatorVietnamese::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Namespace", "namespace", "", "s");
}

QCString TranslatorVietnamese::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Group", "group", "", "s");
}

QCString TranslatorVietnamese::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Trang", "trang", "", "");
}

QCString TranslatorVietnamese::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Member", "member", "", "s");
}

QCString TranslatorVietnamese::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "s");
}

QCString TranslatorVietnamese::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tác giả", "tác giả", "", "");
}

QCString TranslatorVietnamese::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Thư mục", "thư mục", "", "");
}

QCString TranslatorVietnamese::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Module", "module", "", "");
}

QCString TranslatorVietnamese::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Kiểu", "kiểu", "", "");
}

QCString TranslatorVietnamese::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Chương trình con", "chương trình con", "", "");
}

// ---- kind phrases -----------------------------------------------------------------

static QCString titleOf(const char *clName, const char *kind, bool isTemplate)
{
  QCString result(clName);
  result += kind;
  if (isTemplate) result += " Template";
  result += " Tham chiếu";
  return result;
}

// The number of files does not change the sentence.
static QCString generatedFrom(const char *kind)
{
  return QCString("Thông tin cho ") + kind + " được biên soạn từ các file sau đây" + ":";
}

QCString TranslatorVietnamese::trCompoundReference(const char *clName, CompoundType compType,
                                                   bool isTemplate)
{
  static const char *const words[7] = {" Class",    " Struct",   " Union",    " Interface",
                                       " Protocol", " Category", " Exception"};
  return titleOf(clName, compoundKindWord(compType, words), isTemplate);
}

QCString TranslatorVietnamese::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                          bool isTemplate)
{
  static const char *const words[7] = {" Module",   " Type",     " Union",    " Interface",
                                       " Protocol", " Category", " Exception"};
  return titleOf(clName, compoundKindWord(compType, words), isTemplate);
}

QCString TranslatorVietnamese::trGeneratedFromFiles(CompoundType compType, bool)
{
  static const char *const words[7] = {"class",    "struct",   "union",    "interface",
                                       "protocol", "category", "exception"};
  return generatedFrom(compoundKindWord(compType, words));
}

QCString TranslatorVietnamese::trGeneratedFromFilesFortran(CompoundType compType, bool)
{
  static const char *const words[7] = {"module",   "type",     "union",    "interface",
                                       "protocol", "category", "exception"};
  return generatedFrom(compoundKindWord(compType, words));
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorVietnamese::trWriteList(int numEntries)
{
  return markerList(numEntries, ", và ");
}

QCString TranslatorVietnamese::trInheritsList(int numEntries)
{
  return "Kế thừa " + trWriteList(numEntries) + ".";
}

QCString TranslatorVietnamese::trInheritedByList(int numEntries)
{
  return "Được kế thừa bởi " + trWriteList(numEntries) + ".";
}

QCString TranslatorVietnamese::trReimplementedFromList(int numEntries)
{
  return "Được thực thi lại từ " + trWriteList(numEntries) + ".";
}

QCString TranslatorVietnamese::trReimplementedInList(int numEntries)
{
  return "Được thực thi lại trong " + trWriteList(numEntries) + ".";
}

QCString TranslatorVietnamese::trImplementedFromList(int numEntries)
{
  return "Thực hiện " + trWriteList(numEntries) + ".";
}

QCString TranslatorVietnamese::trImplementedInList(int numEntries)
{
  return "Được thực hiện trong " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorVietnamese::trClassDiagram(const char *clName)
{
  return QCString("Sơ đồ kế thừa cho ") + clName + ":";
}

QCString TranslatorVietnamese::trCollaborationDiagram(const char *clName)
{
  return QCString("Sơ đồ liên kết cho ") + clName + ":";
}

QCString TranslatorVietnamese::trInclDepGraph(const char *fName)
{
  return QCString("Kèm theo graph phụ thuộc cho ") + fName + ":";
}

QCString TranslatorVietnamese::trPackage(const char *name)
{
  return QCString("Gói ") + name;
}

QCString TranslatorVietnamese::trFileReference(const char *fileName)
{
  return QCString(fileName) + " File Tham chiếu";
}

QCString TranslatorVietnamese::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Namespace Tham chiếu";
}

QCString TranslatorVietnamese::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Tham chiếu Module";
}

QCString TranslatorVietnamese::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Tham chiếu thư mục";
}

QCString TranslatorVietnamese::trSourceFile(QCString &filename)
{
  return filename + " File nguồn";
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorVietnamese::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Được biên soạn vào ") + date;
  if (projName) result += QCString(" cho mã nguồn dự án ") + projName;
  result += " bởi";
  return result;
}

QCString TranslatorVietnamese::trGeneratedAutomatically(const char *s)
{
  QCString result("Được tạo ra bởi Quorvex");
  if (s) result += QCString(" cho ") + s;
  result += " từ mã nguồn.";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

// The parenthesised word for "documented" is not the same in every sentence.

QCString TranslatorVietnamese::trFileListDescription(bool extractAll)
{
  return QCString("Danh mục đầy đủ tất cả các ") + (extractAll ? "" : "(đã được biên soạn) ") +
         "files cùng với các mô tả tóm tắt:";
}

QCString TranslatorVietnamese::trNamespaceListDescription(bool extractAll)
{
  return QCString("Danh sách tất cả các ") + (extractAll ? "" : "(đã được biên tập) ") +
         "namespaces với mô tả tóm tắt:";
}

QCString TranslatorVietnamese::trModulesListDescription(bool extractAll)
{
  return QCString("Danh sách tất cả ") + (extractAll ? "" : "(đã được mô tả) ") +
         "các module với mô tả tóm tắt:";
}

QCString TranslatorVietnamese::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Danh sách tất cả các ") + (extractAll ? "" : "(đã được biên soạn) ") +
         "các thành viên namespace cùng với link tới " +
         (extractAll ? "Thông tin namespace cho từng thành viên:"
                     : " namespaces mà phụ thuộc bởi:");
}

QCString TranslatorVietnamese::trModulesMemberDescription(bool extractAll)
{
  return QCString("Danh sách tất cả ") + (extractAll ? "" : "(đã được mô tả) ") +
         "các module thành viên cùng với liên kết tới " +
         (extractAll ? "Thông tin module cho từng thành viên:" : "các module thuộc:");
}

QCString TranslatorVietnamese::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Danh sách tất cả ") + (extractAll ? "" : "(đã được mô tả) ") +
         "các kiểu dữ liệu thành viên" + " cùng với liên kết với " +
         (extractAll ? " các kiểu dữ liệu thuộc:"
                     : "Thông tin cấu trúc dữ liệu cho từng thành viên");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorVietnamese::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Thông tin về trường";
  return "Thông tin về Member Data";
}

QCString TranslatorVietnamese::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Cấu trúc cơ sở dữ liệu (Data Structures)";
  return "Danh mục các Class";
}

QCString TranslatorVietnamese::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Các trường dữ liệu";
  return "Các thành viên của Class";
}

QCString TranslatorVietnamese::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Toàn cục";
  return "File thành viên";
}

QCString TranslatorVietnamese::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Đây là cấu trúc cơ sở dữ liệu với mô tả tóm tắt:";
  return "Đây là các classes, structs, unions và interfaces với các mô tả tóm tắt:";
}

QCString TranslatorVietnamese::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Index cấu trúc cơ sở dữ liệu";
  return "Class Index";
}

QCString TranslatorVietnamese::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Thông tin về cấu trúc cơ sở dữ liệu";
  return "Thông tin về Class";
}

QCString TranslatorVietnamese::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Cấu trúc cơ sở dữ liệu";
  return "Classes";
}

QCString TranslatorVietnamese::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "các trường đữ liệu";
  return "Các thuộc tính Public";
}

QCString TranslatorVietnamese::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Cấu trúc dữ liệu";
  return "Classes";
}

QCString TranslatorVietnamese::trFileMembersDescription(bool extractAll)
{
  QCString result = QCString("Danh sách tất cả các ") + (extractAll ? "" : "(đã được mô tat) ");
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result += "functions, variables, defines, enums, và typedefs";
  else
    result += "các file thành viên";
  result += " cùng với links tới ";
  result += extractAll ? "các files thuộc:" : "tài liệu:";
  return result;
}

QCString TranslatorVietnamese::trCompoundMembersDescription(bool extractAll)
{
  QCString result = QCString("Danh mục tất cả các ") + (extractAll ? "" : "(đã được mô tả) ");
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result += "struct và union fields";
  else
    result += "class members";
  result += " cùng với các các liên kết đến ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  if (!extractAll)
    result += forC ? "Thông tin về struct/union cho từng trường:"
                   : "Thông tin về class cho từng thành viên:";
  else
    result += forC ? "các structures/unions thuộc:" : "các lớp thuộc:";
  return result;
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorVietnamese::trLegendDocs()
{
  return QCString("Trang này giải nghĩa các biểu đồ được biên soạn bởi  quorvex.<p>\n"
                  "Hãy xem xét các ví dụ sau:\n"
                  "\\code\n"
                  "/*! Lớp không nhìn thấy vì bị cắt bớt */\n"
                  "class Invisible { };\n\n"
                  "/*! Lớp bị cắt bớt, quan hệ kế thừa bị ẩn */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Lớp không có chú giải quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Lớp được kế thừa theo kiểu public */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Một lớp template */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Lớp được kế thừa theo kiểu protected */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Lớp được kế thừa theo kiểu private */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Lớp được sử dụng bởi lớp Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Lớp cha kế thừa từ một số lớp khác */\n"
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
                  "Kết quả trong biểu đồ sau đây:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Các hộp trong biểu đồ trên có ý nghĩa như sau:\n"
         "<ul>\n"
         "<li>%Hộp màu xám là struct hoặc class mà biểu đồ được biên soạn cho.\n"
         "<li>%Hộp có viền đen là struct hoặc class đã được mô tả.\n"
         "<li>%Hộp có viền xám là struct hoặc class chưa được mô tả.\n"
         "<li>%Hộp có viền đỏ là struct hoặc class đã được mô tả nhưng không hiển thị hết "
         "các quan hệ kế thừa hoặc bao hàm. Biểu đồ bị cắt bớt nếu không vừa trong giới hạn "
         "cho phép.\n"
         "</ul>\n"
         "Các mũi tên có ý nghĩa như sau::\n"
         "<ul>\n"
         "<li>%Mũi tên màu xanh đậm chỉ quan hệ kế thừa public giữa hai class.\n"
         "<li>%Mũi tên màu xanh lá đậm chỉ kế thừa protected.\n"
         "<li>%Mũi tên màu đỏ đậm chỉ kế thừa private.\n"
         "<li>%Mũi tên nét đứt màu hồng chỉ một class được sử dụng bởi class khác. Mũi tên "
         "được gắn nhãn bằng các biến mà qua đó class hoặc struct được trỏ tới có thể truy "
         "cập.\n"
         "<li>%Mũi tên nét đứt màu vàng chỉ quan hệ giữa một thể hiện template và lớp template "
         "mà nó được tạo ra từ đó. Mũi tên được gắn nhãn bằng các tham số template của thể "
         "hiện.\n"
         "</ul>\n";
}

// ---- search -------------------------------------------------------------------------

QCString TranslatorVietnamese::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Không có tài liệu nào thỏa mãn các truy vấn của bạn.";
  if (numDocuments == 1) return "Tìm thấy <b>1</b> tài liệu thỏa mã truy vấn của bạn.";
  return "Tìm thấy tất cả <b>$num</b> tài liệu thỏa mã truy vấn của bạn. Hiển thị những thỏa "
         "mãn tốt nhất trước.";
}
