/*
 * Holds the expected behaviour of the Traditional Chinese translator as plain data. One function
 * fills a LanguageProfile with settings, lists of operation names and phrase calls paired with the
 * text each should give. The finished profile goes to addProfile from a namespace-scope
 * initializer, so including this source in the program is enough and no other code has to name it.
 */
#include "languages/translator_tw.h"
#include "profile.h"

namespace
{

LanguageProfile chineseTraditional()
{
  LanguageProfile p;
  p.className = "TranslatorChinesetraditional";
  // Each call makes a new object and the lambda keeps no pointer to it, so ownership goes to the
  // caller.
  p.create = [] { return new TranslatorChinesetraditional; };
  p.declared = declaredOperations<TranslatorChinesetraditional>;
  p.keys = {{"chinese-traditional", true}};
  p.idLanguage = "chinese-traditional";
  p.latex = "";
  p.charset = "big5";
  p.rtfAnsiCp = "950";
  p.rtfCharSet = "136";
  p.updateRelease = "release 1.8.0";
  p.fallback = operationsFrom("trDetailLevel");
  p.english = {"trPageAbbreviation", "trPackage", "trPackages", "trEvents"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Monday comes first. The golden call trDateTime(2015, 3, 5, 4, ...) passes weekday 4 and
  // expects the fourth entry, 星期四, so the order here matters.
  p.days = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
  // Bare numbers, because the date text brings its own 月: month 3 and day 5 of 2015 give
  // 2015年3月5日.
  p.months = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
  // The comma is part of the separator and appears even between two items, as in "@0, 及 @1".
  p.finalSeparator = ", 及 ";
  // The same call and text stand in the golden list below, so a change to this phrase has to be
  // made in both places.
  p.legacyProbe = QVX_GOLDEN(trReimplementedInList(1), "在@0重新實作.");
  // The markers @0, @1 and $num are literal parts of the expected text. A null project name drops
  // the project part, while "P" adds 專案:P. Search results have separate forms for 0, 1 and 5 hits.
  // All four flag pairs of trClass give 類別, since the word changes neither for case nor for
  // number.
  p.golden = {
      QVX_GOLDEN(trWriteList(2), "@0, 及 @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1, 及 @2"),
      QVX_GOLDEN(trReimplementedInList(1), "在@0重新實作."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "產生日期:D, 產生器:"),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "產生日期:D, 專案:P, 產生器:"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr), "本文件由Quorvex 的原始碼中自動產生."),
      QVX_GOLDEN(trGeneratedAutomatically("P"), "本文件由Quorvex 自 P 的原始碼中自動產生."),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, false), "2015年3月5日 星期四"),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, true), "2015年3月5日 星期四 09:07:03"),
      QVX_GOLDEN(trSearchResults(0), "找不到符合的資料."),
      QVX_GOLDEN(trSearchResults(1), "找到 <b>1</b> 筆符合的資料."),
      QVX_GOLDEN(trSearchResults(5), "找到 <b>$num</b> 筆符合的資料. 越符合的結果顯示在越前面."),
      QVX_GOLDEN(trClass(true, true), "類別"),
      QVX_GOLDEN(trClass(true, false), "類別"),
      QVX_GOLDEN(trClass(false, true), "類別"),
      QVX_GOLDEN(trClass(false, false), "類別"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Class, false), "X  類別 參考文件"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Service, false), "X  參考文件"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Singleton, true), "X  樣版 參考文件"),
      QVX_GOLDEN(trCompoundReferenceFortran("M", ClassDef::Class, true), "M模組 Template參考文件"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, true), "此 文件是由下列檔案中產生:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "此類別(class) 文件是由下列檔案中產生:"),
      QVX_GOLDEN(trFileListDescription(false), "這是附帶簡略說明且經過文件化的檔案列表:"),
      QVX_GOLDEN(trFileListDescription(true), "這是附帶簡略說明的檔案列表:"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "定義在 @1 檔案之第 @0 行."),
      // a name Big5 cannot hold passes the wrapper whole
      QVX_GOLDEN(trClassDiagram("类"), "類別类的繼承圖:"),
      QVX_GOLDEN(trClassDiagram("Müller"), "類別Müller的繼承圖:"),
      // Big5 trail bytes 0x5C survive the round trip
      QVX_GOLDEN(trOverloadText(), "這是為了方便使用而提供的多載成員函式. 它與上面的函式功能相同, "
                                   "只有所接受的參數不同."),
      QVX_GOLDEN(trClassHierarchyDescription(), "這個繼承列表大致依字母順序排列，但或許並不完全:"),
  };
  return p;
}

// The bool exists to give the call a place at namespace scope; deleting it as an unused variable
// would drop the profile.
const bool registered = addProfile(chineseTraditional());

} // namespace
