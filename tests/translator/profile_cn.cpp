/*
 * Builds the expected results for the Chinese translator and passes them to addProfile while
 * namespace-scope objects are initialised, so nothing has to call this code by name. One function
 * fills a LanguageProfile with settings, lists of operation names and golden entries, which pair a
 * call on a translator with the text it should give. The tables and the golden texts describe the
 * same phrases, so a changed translation usually has to be updated in both.
 */
#include "languages/translator_cn.h"
#include "profile.h"

namespace
{

LanguageProfile chinese()
{
  LanguageProfile p;
  p.className = "TranslatorChinese";
  // Every call makes a new heap object, and ownership travels with the returned pointer. The class
  // built here and the template argument of declared have to be the same, or the declared
  // operations would belong to another translator.
  p.create = [] { return new TranslatorChinese; };
  p.declared = declaredOperations<TranslatorChinese>;
  p.keys = {{"chinese", false}};
  p.idLanguage = "chinese";
  p.latex = "";
  p.charset = "UTF-8";
  p.rtfAnsiCp = "936";
  p.rtfCharSet = "134";
  p.updateRelease = "release 1.8.2";
  p.fallback = operationsFrom("trPanelSynchronisationTooltip");
  p.english = {"trPageAbbreviation", "trBug"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Monday comes first and trDateTime counts weekdays from 1, so weekday 4 corresponds to "四". The
  // table holds the bare numeral; the date phrase puts 星期 before it.
  p.days = {"一", "二", "三", "四", "五", "六", "日"};
  p.months = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
  p.finalSeparator = " , 以及 ";
  // trSearchResults has three forms: 0 reports no match, 1 writes the number itself, and 5 keeps a
  // literal $num in the text. Markers are numbered by value and not by position, so the file @1
  // may stand before the line @0.
  p.golden = {
      QVX_GOLDEN(trWriteList(2), "@0 , 以及 @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 , 以及 @2"),
      QVX_GOLDEN(trInheritedByList(1), "被 @0 继承."),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Class, true), "X 模板类 参考"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Class, false), "X类 参考"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Singleton, false), "X 参考"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Service, true), "X 模板 参考"),
      QVX_GOLDEN(trCompoundReferenceFortran("M", ClassDef::Class, true), "M 模块模板 参考手册"),
      QVX_GOLDEN(trCompoundReferenceFortran("M", ClassDef::Category, false), "M 目录参考手册"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, true), "该的文档由以下文件生成:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, false), "该的文档由以下文件生成:"),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, true), "2015年 三月 5日 星期四 09:07:03"),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, false), "2015年 三月 5日 星期四"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr), "由 Quorvex 通过分析 源代码自动生成."),
      QVX_GOLDEN(trGeneratedAutomatically("P"), "由 Quorvex 通过分析 P 的 源代码自动生成."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "生成于 D使用 "),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "生成于 D , 为 P使用 "),
      QVX_GOLDEN(trSearchResults(0), "抱歉,未找到与您查询相符的文档."),
      QVX_GOLDEN(trSearchResults(1), "找到<b>1</b>篇与您查询相符的文档."),
      QVX_GOLDEN(trSearchResults(5), "找到<b>$num</b>篇与您查询相符的文档.优先显示最符合的文档."),
      QVX_GOLDEN(trClass(true, true), "类"),
      QVX_GOLDEN(trClass(true, false), "类"),
      QVX_GOLDEN(trClass(false, true), "类"),
      QVX_GOLDEN(trClass(false, false), "类"),
      QVX_GOLDEN(trCompoundMembersDescription(true), "这里列出了所有类成员，并附带类的详细说明:"),
      QVX_GOLDEN(trCompoundMembersDescription(false),
                 "这里列出了所有文档化的类成员，并附带类所属的文件:"),
      QVX_GOLDEN(trModulesMemberDescription(true),
                 "这里是模块成员列表，含有到成员所属的模块的链接:"),
      QVX_GOLDEN(trModulesMemberDescription(false),
                 "这里是有文档的模块成员列表，含有到每个成员所在模块的文档的链接:"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "在文件 @1 第 @0 行定义."),
      QVX_GOLDEN(trClassDiagram("X"), "类 X 继承关系图:"),
      QVX_GOLDEN(trInheritedFrom("M", "B"), "M 继承自 B"),
  };
  return p;
}

const bool registered = addProfile(chinese());

} // namespace
