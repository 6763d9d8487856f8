/*
 * Records what TranslatorJapanese should answer and registers it from a static initialiser. The
 * charset is euc-jp while the expected phrases are written as ordinary Japanese text, so a
 * conversion lies between the class and the comparison. Most rows call one operation with fixed
 * arguments, but one also switches a global option, and that row has to leave the option as the
 * others expect it.
 */
#include "languages/translator_jp.h"
#include "options.h"
#include "profile.h"

namespace
{

LanguageProfile japanese()
{
  LanguageProfile p;
  p.className = "TranslatorJapanese";
  p.create = [] { return new TranslatorJapanese; };
  p.declared = declaredOperations<TranslatorJapanese>;
  p.keys = {{"japanese", true}};
  p.idLanguage = "japanese";
  p.latex = "";
  p.charset = "euc-jp";
  p.rtfAnsiCp = "932";
  p.rtfCharSet = "128";
  p.updateRelease = "release 1.6.0";
  // Day and month names are not set for this language, and golden has no trDateTime row to need
  // them.
  p.fallback = operationsFrom("trDirRelation");
  // The range derived from trDirRelation takes in trInterfaces, but the class has its own version,
  // so the name must not stay among the inherited ones.
  p.fallback.erase("trInterfaces");
  p.english = {"trPageAbbreviation"};
  // the file title is the bare name, and a Service or Singleton title may be the bare name
  p.allowedEmpty = {"trFileReference", "trCompoundReference", "trCompoundReferenceFortran"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Used before the last item only, so three items give "@0, @1, と @2".
  p.finalSeparator = ", と ";
  // Same call as a row in golden. Its Japanese characters have different bytes in euc-jp and
  // UTF-8, so the text is right only after conversion.
  p.legacyProbe = QVX_GOLDEN(trInheritsList(2), "@0, と @1を継承しています。");
  // The four trClass rows expect one word, since neither capitals nor plurals change it. A Service
  // has no word for its kind, so its title is the bare name, while a Singleton with the template
  // flag still gets the word for template. File marker @1 comes before line marker @0 in
  // trDefinedAtLineInSourceFile, following Japanese word order.
  p.golden = {
      QVX_GOLDEN(trWriteList(2), "@0, と @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1, と @2"),
      QVX_GOLDEN(trInheritsList(2), "@0, と @1を継承しています。"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr), "ソースから Quorvex により生成しました。"),
      QVX_GOLDEN(trGeneratedAutomatically("P"), "Pのソースから Quorvex により生成しました。"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Dに生成されました。"),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Pに対してDに生成されました。"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Class, true), "クラス テンプレート X"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Service, false), "X"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Singleton, true), "テンプレート X"),
      QVX_GOLDEN(trCompoundReferenceFortran("X", ClassDef::Interface, false), "インターフェース X"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, true),
                 "このの説明は次のファイルから生成されました:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "このクラスの説明は次のファイルから生成されました:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Singleton, false),
                 "の説明は次のファイルから生成されました:"),
      QVX_GOLDEN(trSearchResults(0), "入力された条件にマッチするドキュメントがありませんでした."),
      QVX_GOLDEN(trSearchResults(1),
                 "入力された条件にマッチするドキュメントが <b>1</b> 件みつかりました."),
      QVX_GOLDEN(trSearchResults(5), "入力された条件にマッチするドキュメントが <b>$num</b> "
                                     "件みつかりました. 最も一致しているものから表示されます."),
      QVX_GOLDEN(trClass(true, true), "クラス"),
      QVX_GOLDEN(trClass(true, false), "クラス"),
      QVX_GOLDEN(trClass(false, true), "クラス"),
      QVX_GOLDEN(trClass(false, false), "クラス"),
      QVX_GOLDEN(trType(true, false), "TYPE"),
      QVX_GOLDEN(trFileReference("a.h"), "a.h"),
      QVX_GOLDEN(trFileListDescription(true), "これはファイル一覧です。"),
      QVX_GOLDEN(trFileListDescription(false), "これはファイル一覧です。"),
      QVX_GOLDEN(trModulesListDescription(false), "これは生成されたモジュール一覧です"),
      QVX_GOLDEN(trModulesListDescription(true), "これはモジュール一覧です"),
      QVX_GOLDEN(trModulesMemberDescription(false),
                 "これはモジュールメンバ一覧です。それぞれ の説明へリンクしています。"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), " @1 の @0 行で定義されています。"),
      QVX_GOLDEN(trEnumName(), "Enum"),
      QVX_GOLDEN(trTodo(), "TODO"),
      QVX_GOLDEN(trMemberFunctionDocumentation(), "関数"),
      {"trMemberFunctionDocumentation() for Java",
       [](Translator &t)
       {
         // The phrase depends on this option at the moment of the call: the row above expects 関数
         // with it off, and this one expects メソッド with it on.
         setBoolOption("OPTIMIZE_OUTPUT_JAVA", true);
         // Kept in a local so that the option can be reset after the call and before returning.
         const QCString result = t.trMemberFunctionDocumentation();
         // The option is global, so leaving it on would change what later calls return. It is set
         // to false and not to a saved value, so the row counts on it being off at the start.
         setBoolOption("OPTIMIZE_OUTPUT_JAVA", false);
         return result;
       },
       "メソッド"},
      QVX_GOLDEN(trClassDiagram("Müller"), "Müllerに対する継承グラフ"),
  };
  return p;
}

const bool registered = addProfile(japanese());

} // namespace
