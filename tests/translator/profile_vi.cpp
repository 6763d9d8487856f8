/*
 * Gives the Vietnamese translator its expected settings and phrases, then passes them to
 * addProfile before the tests can look for them. Much of the content records which phrases stay
 * English, since this language class mixes loanwords with Vietnamese text. The golden calls show
 * both sides of that mix, from plain "Classes" to sentences that embed words such as struct and
 * file.
 */
#include "languages/translator_vi.h"
#include "profile.h"

namespace
{

// Fields that are not assigned here keep what LanguageProfile gives them. That includes days and
// months, and accordingly the golden list has no trDateTime entry.
LanguageProfile vietnamese()
{
  LanguageProfile p;
  p.className = "TranslatorVietnamese";
  // Returns a raw pointer from new, so whoever calls create has to delete the object.
  p.create = [] { return new TranslatorVietnamese; };
  p.declared = declaredOperations<TranslatorVietnamese>;
  p.keys = {{"vietnamese", false}};
  p.idLanguage = "vietnamese";
  p.latex = "";
  p.charset = "utf-8";
  // The RTF code page is given separately from charset, which is utf-8 for this language.
  p.rtfAnsiCp = "1258";
  p.rtfCharSet = "163";
  p.updateRelease = "release 1.6.0";
  // Names the same operation as the Afrikaans profile, which also has release 1.6.0.
  p.fallback = operationsFrom("trDirRelation");
  // the English loanwords: the noun forms, and headings that are English words only
  p.english = {"trClass",         "trFile",           "trNamespace",    "trGroup",
               "trMember",        "trGlobal",         "trFileIndex",    "trNamespaceIndex",
               "trCompoundIndex", "trCompounds",      "trClasses",      "trFriends",
               "trPublicSlots",   "trProtectedSlots", "trPrivateSlots", "trSignals",
               "trPublicTypes"};
  // trCompoundIndex, trCompounds and trClasses are also in the english list above. The two lists
  // are independent, so renaming one of these operations means editing both.
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Holds its comma and both spaces, so two items give "@0, và @1" and three give "@0, @1, và @2".
  p.finalSeparator = ", và ";
  // The trClass entries show how the flags work: the first selects the capital, the second the
  // singular, so (true, false) gives "Classes" and (false, true) gives "class". The sentence of
  // trGeneratedFromFiles for Struct is the same for both flag values. An empty list is still a
  // full sentence, "Kế thừa .", with nothing between the space and the full stop. One search hit
  // has the digit 1 in the text, while two hits leave $num in place.
  p.golden = {
      QVX_GOLDEN(trWriteList(2), "@0, và @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1, và @2"),
      QVX_GOLDEN(trInheritsList(1), "Kế thừa @0."),
      QVX_GOLDEN(trInheritsList(0), "Kế thừa ."),
      QVX_GOLDEN(trClass(true, false), "Classes"),
      QVX_GOLDEN(trClass(true, true), "Class"),
      QVX_GOLDEN(trClass(false, true), "class"),
      QVX_GOLDEN(trClass(false, false), "classes"),
      QVX_GOLDEN(trFile(false, false), "files"),
      QVX_GOLDEN(trPage(true, false), "Trang"),
      QVX_GOLDEN(trDir(false, false), "thư mục"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true),
                 "Foo Class Template Tham chiếu"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Singleton, false), "Foo Tham chiếu"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Struct, false),
                 "Thông tin cho struct được biên soạn từ các file sau đây:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Struct, true),
                 "Thông tin cho struct được biên soạn từ các file sau đây:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Class, false),
                 "Thông tin cho module được biên soạn từ các file sau đây:"),
      QVX_GOLDEN(trGeneratedAt("d", nullptr), "Được biên soạn vào d bởi"),
      QVX_GOLDEN(trGeneratedAt("d", "P"), "Được biên soạn vào d cho mã nguồn dự án P bởi"),
      QVX_GOLDEN(trCompoundMembersDescriptionFortran(true),
                 "Danh sách tất cả các kiểu dữ liệu thành viên cùng với liên kết với  các kiểu "
                 "dữ liệu thuộc:"),
      QVX_GOLDEN(trCompoundMembersDescriptionFortran(false),
                 "Danh sách tất cả (đã được mô tả) các kiểu dữ liệu thành viên cùng với liên kết "
                 "với Thông tin cấu trúc dữ liệu cho từng thành viên"),
      QVX_GOLDEN(trMainPage(), "Tranh chính"),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "Danh sách các thành viên đầy đủ cho "),
      QVX_GOLDEN(trIncludingInheritedMembers(), ", cùng với tất cả các thành viên kế thừa."),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Định nghĩa tại dòng @0 trong file @1."),
      QVX_GOLDEN(trSearchResults(0), "Không có tài liệu nào thỏa mãn các truy vấn của bạn."),
      QVX_GOLDEN(trSearchResults(1), "Tìm thấy <b>1</b> tài liệu thỏa mã truy vấn của bạn."),
      QVX_GOLDEN(trSearchResults(2), "Tìm thấy tất cả <b>$num</b> tài liệu thỏa mã truy vấn của "
                                     "bạn. Hiển thị những thỏa mãn tốt nhất trước."),
  };
  return p;
}

// Runs as dynamic initialization. The order between source files is not fixed by the language, so
// nothing here may count on another profile being registered earlier.
const bool registered = addProfile(vietnamese());

} // namespace
