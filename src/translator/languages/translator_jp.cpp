/*
 * Supplies the Japanese wording for generated documentation. Most methods return a fixed literal;
 * the later ones assemble a sentence from fragments, steered by their arguments and by
 * OPTIMIZE_OUTPUT_FOR_C or OPTIMIZE_OUTPUT_JAVA, which are read again on each call that depends on
 * them. Compound titles and generated-from sentences take their kind word from local tables
 * through compoundKindWord, while the inheritance and reimplementation sentences set a verb behind
 * the list from trWriteList. No method here stores anything, so calls may come in any order.
 * Markers such as @0 and $num stay in the returned text and are not filled in here.
 */
#include "translator_jp.h"

#include "config.h"

QCString TranslatorJapanese::idLanguage()
{
  return "japanese";
}

QCString TranslatorJapanese::latexLanguageSupportCommand()
{
  return "";
}

// TranslatorJapaneseEn in translator_je.cpp returns the same name from its own copy, so a change
// here has to be repeated there.
QCString TranslatorJapanese::idLanguageCharset()
{
  return "euc-jp";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorJapanese::trRelatedFunctions()
{
  return "関連関数";
}

// The round brackets belong to the phrase; text placed around it must not add a second pair.
QCString TranslatorJapanese::trRelatedSubscript()
{
  return "(これらはメンバ関数ではないことに注意してください)";
}

QCString TranslatorJapanese::trDetailedDescription()
{
  return "詳解";
}

QCString TranslatorJapanese::trMemberTypedefDocumentation()
{
  return "型定義メンバ詳解";
}

QCString TranslatorJapanese::trMemberEnumerationDocumentation()
{
  return "列挙型メンバ詳解";
}

// The square brackets are part of the link text, unlike in trDetailedDescription, which has the
// same word bare.
QCString TranslatorJapanese::trMore()
{
  return "[詳解]";
}

QCString TranslatorJapanese::trListOfAllMembers()
{
  return "全メンバ一覧";
}

// Differs from trListOfAllMembers by the missing 全 ("all"), so the two titles stay
// distinguishable.
QCString TranslatorJapanese::trMemberList()
{
  return "メンバ一覧";
}

// Ends in a colon and a blank because the class name is meant to follow: 次のクラス means "the
// following class". trIncludingInheritedMembers starts with a blank in turn, so that it can be set
// directly behind that name.
QCString TranslatorJapanese::trThisIsTheListOfAllMembers()
{
  return "次のクラスの全メンバの一覧です: ";
}

QCString TranslatorJapanese::trIncludingInheritedMembers()
{
  return " (継承したメンバもすべて含みます)";
}

QCString TranslatorJapanese::trEnumName()
{
  return "Enum";
}

// The same word as in trEnumerationValues, as the Japanese noun is alike for one value and for
// several.
QCString TranslatorJapanese::trEnumValue()
{
  return "列挙値";
}

// The colon is included here, as in trInitialValue and trDefineValue, so a caller that adds its
// own would print two.
QCString TranslatorJapanese::trDefinedIn()
{
  return "定義場所:";
}

QCString TranslatorJapanese::trModules()
{
  return "モジュール";
}

QCString TranslatorJapanese::trClassHierarchy()
{
  return "クラス階層";
}

QCString TranslatorJapanese::trFileList()
{
  return "ファイル一覧";
}

QCString TranslatorJapanese::trRelatedPages()
{
  return "関連ページ";
}

QCString TranslatorJapanese::trExamples()
{
  return "例";
}

QCString TranslatorJapanese::trSearch()
{
  return "検索";
}

QCString TranslatorJapanese::trClassHierarchyDescription()
{
  return "この継承一覧はおおよそアルファベット順に並んでいますが、完全ではありません:";
}

QCString TranslatorJapanese::trExamplesDescription()
{
  return "例の一覧です:";
}

QCString TranslatorJapanese::trRelatedPagesDescription()
{
  return "関連ページの一覧です:";
}

QCString TranslatorJapanese::trModulesDescription()
{
  return "モジュールの一覧です:";
}

QCString TranslatorJapanese::trDocumentation()
{
  return "ドキュメント";
}

QCString TranslatorJapanese::trModuleIndex()
{
  return "モジュール索引";
}

QCString TranslatorJapanese::trHierarchicalIndex()
{
  return "階層索引";
}

QCString TranslatorJapanese::trFileIndex()
{
  return "ファイル索引";
}

QCString TranslatorJapanese::trModuleDocumentation()
{
  return "モジュール詳解";
}

QCString TranslatorJapanese::trFileDocumentation()
{
  return "ファイル詳解";
}

QCString TranslatorJapanese::trExampleDocumentation()
{
  return "例詳解";
}

QCString TranslatorJapanese::trPageDocumentation()
{
  return "ページ詳解";
}

QCString TranslatorJapanese::trReferenceManual()
{
  return "リファレンスマニュアル";
}

QCString TranslatorJapanese::trDefines()
{
  return "マクロ定義";
}

QCString TranslatorJapanese::trFuncProtos()
{
  return "関数プロトタイプ";
}

QCString TranslatorJapanese::trTypedefs()
{
  return "型定義";
}

QCString TranslatorJapanese::trEnumerations()
{
  return "列挙型";
}

QCString TranslatorJapanese::trFunctions()
{
  return "関数";
}

QCString TranslatorJapanese::trVariables()
{
  return "変数";
}

QCString TranslatorJapanese::trEnumerationValues()
{
  return "列挙値";
}

QCString TranslatorJapanese::trDefineDocumentation()
{
  return "マクロ定義詳解";
}

QCString TranslatorJapanese::trFunctionPrototypeDocumentation()
{
  return "関数プロトタイプ詳解";
}

QCString TranslatorJapanese::trTypedefDocumentation()
{
  return "型定義詳解";
}

QCString TranslatorJapanese::trEnumerationTypeDocumentation()
{
  return "列挙型詳解";
}

QCString TranslatorJapanese::trFunctionDocumentation()
{
  return "関数詳解";
}

QCString TranslatorJapanese::trVariableDocumentation()
{
  return "変数詳解";
}

// Three similar words are kept apart: 作成者 here for who wrote something, 生成者 in trGeneratedBy for
// what generated it, and 作者 in trAuthor for the author noun.
QCString TranslatorJapanese::trWrittenBy()
{
  return "作成者";
}

QCString TranslatorJapanese::trForInternalUseOnly()
{
  return "内部使用専用です。";
}

QCString TranslatorJapanese::trWarning()
{
  return "警告";
}

QCString TranslatorJapanese::trVersion()
{
  return "バージョン";
}

QCString TranslatorJapanese::trDate()
{
  return "日付";
}

// Shares its text with trReturnValues, so the headings for a described result and for a list of
// single values read alike.
QCString TranslatorJapanese::trReturns()
{
  return "戻り値";
}

QCString TranslatorJapanese::trSeeAlso()
{
  return "参照";
}

QCString TranslatorJapanese::trParameters()
{
  return "引数";
}

QCString TranslatorJapanese::trExceptions()
{
  return "例外";
}

QCString TranslatorJapanese::trGeneratedBy()
{
  return "生成者";
}

QCString TranslatorJapanese::trNamespaceList()
{
  return "ネームスペース一覧";
}

QCString TranslatorJapanese::trFriends()
{
  return "フレンド";
}

QCString TranslatorJapanese::trRelatedFunctionDocumentation()
{
  return "フレンドと関連関数の詳解";
}

// The member headings follow one scheme: 公開 is public, 限定公開 protected and 非公開 private, followed by
// メンバ関数 for functions, スロット for slots, 型 for types or 変数 for variables. Since 公開 is contained in
// the other two words, a plain text replacement of it would alter all three access levels.
QCString TranslatorJapanese::trPublicMembers()
{
  return "公開メンバ関数";
}

QCString TranslatorJapanese::trPublicSlots()
{
  return "公開スロット";
}

QCString TranslatorJapanese::trSignals()
{
  return "シグナル";
}

// Static members put 静的 in front of the access word, giving 静的 + 公開 + メンバ関数; the protected and
// private variants are formed in the same order.
QCString TranslatorJapanese::trStaticPublicMembers()
{
  return "静的公開メンバ関数";
}

QCString TranslatorJapanese::trProtectedMembers()
{
  return "限定公開メンバ関数";
}

QCString TranslatorJapanese::trProtectedSlots()
{
  return "限定公開スロット";
}

QCString TranslatorJapanese::trStaticProtectedMembers()
{
  return "静的限定公開メンバ関数";
}

QCString TranslatorJapanese::trPrivateMembers()
{
  return "非公開メンバ関数";
}

QCString TranslatorJapanese::trPrivateSlots()
{
  return "非公開スロット";
}

QCString TranslatorJapanese::trStaticPrivateMembers()
{
  return "静的非公開メンバ関数";
}

QCString TranslatorJapanese::trNamespaceMembers()
{
  return "ネームスペースメンバ";
}

QCString TranslatorJapanese::trNamespaceIndex()
{
  return "ネームスペース索引";
}

QCString TranslatorJapanese::trNamespaceDocumentation()
{
  return "ネームスペース詳解";
}

QCString TranslatorJapanese::trNamespaces()
{
  return "ネームスペース";
}

QCString TranslatorJapanese::trAlphabeticalList()
{
  return "アルファベット順一覧";
}

QCString TranslatorJapanese::trReturnValues()
{
  return "戻り値";
}

QCString TranslatorJapanese::trMainPage()
{
  return "メインページ";
}

QCString TranslatorJapanese::trPageAbbreviation()
{
  return "p.";
}

QCString TranslatorJapanese::trDefinedAtLineInSourceFile()
{
  return " @1 の @0 行で定義されています。";
}

// Here @0 is the file, whereas in trDefinedAtLineInSourceFile @0 is the line; the two phrases
// cannot share one set of replacement values.
QCString TranslatorJapanese::trDefinedInSourceFile()
{
  return " @0 で定義されています。";
}

QCString TranslatorJapanese::trDeprecated()
{
  return "非推奨";
}

// One heading covers constructors and destructors together, and the text names both.
QCString TranslatorJapanese::trConstructorDocumentation()
{
  return "コンストラクタとデストラクタの詳解";
}

QCString TranslatorJapanese::trGotoSourceCode()
{
  return "このファイルのソースコードを見る";
}

QCString TranslatorJapanese::trGotoDocumentation()
{
  return "このファイルのドキュメントを見る";
}

QCString TranslatorJapanese::trPrecondition()
{
  return "事前条件";
}

QCString TranslatorJapanese::trPostcondition()
{
  return "事後条件";
}

QCString TranslatorJapanese::trInvariant()
{
  return "不変条件";
}

QCString TranslatorJapanese::trInitialValue()
{
  return "初期値:";
}

QCString TranslatorJapanese::trCode()
{
  return "コード";
}

// 図 marks the drawn hierarchy and 一覧 the textual one; the two "go to" phrases below differ by just
// that word.
QCString TranslatorJapanese::trGraphicalHierarchy()
{
  return "クラス階層図";
}

QCString TranslatorJapanese::trGotoGraphicalHierarchy()
{
  return "クラス階層図を見る";
}

QCString TranslatorJapanese::trGotoTextualHierarchy()
{
  return "クラス階層一覧を見る";
}

QCString TranslatorJapanese::trPageIndex()
{
  return "ページ索引";
}

QCString TranslatorJapanese::trNote()
{
  return "覚え書き";
}

QCString TranslatorJapanese::trPublicTypes()
{
  return "公開型";
}

QCString TranslatorJapanese::trStaticPublicAttribs()
{
  return "静的公開変数";
}

QCString TranslatorJapanese::trProtectedTypes()
{
  return "限定公開型";
}

QCString TranslatorJapanese::trProtectedAttribs()
{
  return "限定公開変数";
}

QCString TranslatorJapanese::trStaticProtectedAttribs()
{
  return "静的限定公開変数";
}

QCString TranslatorJapanese::trPrivateTypes()
{
  return "非公開型";
}

QCString TranslatorJapanese::trPrivateAttribs()
{
  return "非公開変数";
}

QCString TranslatorJapanese::trStaticPrivateAttribs()
{
  return "静的非公開変数";
}

QCString TranslatorJapanese::trTodo()
{
  return "TODO";
}

QCString TranslatorJapanese::trTodoList()
{
  return "TODO一覧";
}

// 参照元 is the place a reference comes from, and trReferences has 参照先, the place it points to. The
// last character alone carries the direction, so swapping the two would reverse the meaning of the
// cross-reference lists.
QCString TranslatorJapanese::trReferencedBy()
{
  return "参照元";
}

QCString TranslatorJapanese::trRemarks()
{
  return "注釈";
}

QCString TranslatorJapanese::trAttention()
{
  return "注意";
}

// States the "included by" direction: which files include this one, directly or indirectly. The
// opposite direction, what a file itself includes, is titled by trInclDepGraph.
QCString TranslatorJapanese::trInclByDepGraph()
{
  return "このグラフは、どのファイルから直接、間接的にインクルードされているかを示しています。";
}

QCString TranslatorJapanese::trSince()
{
  return "開始バージョン";
}

QCString TranslatorJapanese::trLegendTitle()
{
  return "グラフの凡例";
}

QCString TranslatorJapanese::trLegend()
{
  return "凡例";
}

QCString TranslatorJapanese::trTest()
{
  return "テスト";
}

QCString TranslatorJapanese::trTestList()
{
  return "テスト一覧";
}

QCString TranslatorJapanese::trDCOPMethods()
{
  return "DCOP メンバ関数";
}

QCString TranslatorJapanese::trProperties()
{
  return "プロパティ";
}

QCString TranslatorJapanese::trPropertyDocumentation()
{
  return "プロパティ詳解";
}

QCString TranslatorJapanese::trPackageList()
{
  return "パッケージ一覧";
}

QCString TranslatorJapanese::trPackageListDescription()
{
  return "パッケージの一覧です(簡単な説明がついているものもあります):";
}

QCString TranslatorJapanese::trPackages()
{
  return "パッケージ";
}

QCString TranslatorJapanese::trDefineValue()
{
  return "値:";
}

QCString TranslatorJapanese::trBug()
{
  return "バグ";
}

QCString TranslatorJapanese::trBugList()
{
  return "バグ一覧";
}

// The code page is handed over as a string of digits. It belongs together with trRTFCharSet, and
// TranslatorJapaneseEn repeats both values, so all four returns have to be kept in step.
QCString TranslatorJapanese::trRTFansicp()
{
  return "932";
}

QCString TranslatorJapanese::trRTFCharSet()
{
  return "128";
}

QCString TranslatorJapanese::trRTFGeneralIndex()
{
  return "索引";
}

QCString TranslatorJapanese::trReferences()
{
  return "参照先";
}

QCString TranslatorJapanese::trRTFTableOfContents()
{
  return "目次";
}

QCString TranslatorJapanese::trDeprecatedList()
{
  return "非推奨一覧";
}

QCString TranslatorJapanese::trEvents()
{
  return "イベント";
}

QCString TranslatorJapanese::trEventDocumentation()
{
  return "イベント詳解";
}

// Package-level headings begin with パッケージ内の ("inside the package") in place of an access word, and
// here 静的 comes after that prefix, not before it.
QCString TranslatorJapanese::trPackageTypes()
{
  return "パッケージ内の型";
}

QCString TranslatorJapanese::trPackageMembers()
{
  return "パッケージ内の関数";
}

QCString TranslatorJapanese::trStaticPackageMembers()
{
  return "パッケージ内の静的関数";
}

QCString TranslatorJapanese::trPackageAttribs()
{
  return "パッケージ内の変数";
}

QCString TranslatorJapanese::trStaticPackageAttribs()
{
  return "パッケージ内の静的変数";
}

QCString TranslatorJapanese::trAll()
{
  return "全て";
}

QCString TranslatorJapanese::trCallGraph()
{
  return "関数の呼び出しグラフ:";
}

// Same text as trSearch; the two are separate methods, so either can be reworded without touching
// the other.
QCString TranslatorJapanese::trSearchForIndex()
{
  return "検索";
}

QCString TranslatorJapanese::trSearchResultsTitle()
{
  return "検索結果";
}

QCString TranslatorJapanese::trSearchMatches()
{
  return "一致した語句:";
}

QCString TranslatorJapanese::trDirIndex()
{
  return "ディレクトリ階層";
}

QCString TranslatorJapanese::trDirDocumentation()
{
  return "ディレクトリ詳解";
}

QCString TranslatorJapanese::trDirectories()
{
  return "ディレクトリ";
}

QCString TranslatorJapanese::trDirDescription()
{
  return "このディレクトリ一覧はおおよそアルファベット順に並んでいますが、完全ではありません:";
}

QCString TranslatorJapanese::trOverloadText()
{
  // The two literals are joined by the compiler with nothing between them. Japanese needs no blank
  // at the seam, so none may be added when the text is wrapped anew.
  return "これは便利さのために用意されたオーバーロードメンバ関数です。上の関数とは受け取る引数だけ"
         "が異なります。";
}

QCString TranslatorJapanese::trCallerGraph()
{
  return "この関数を呼び出している関数のグラフ:";
}

QCString TranslatorJapanese::trEnumerationValueDocumentation()
{
  return "列挙値詳解";
}

QCString TranslatorJapanese::trMemberFunctionDocumentationFortran()
{
  return "メンバ関数/サブルーチン詳解";
}

QCString TranslatorJapanese::trCompoundListFortran()
{
  return "データ型一覧";
}

// The same wording that trCompoundMembers gives for C output, but fixed: the Fortran variants do
// not consult the C option.
QCString TranslatorJapanese::trCompoundMembersFortran()
{
  return "データフィールド";
}

QCString TranslatorJapanese::trCompoundListDescriptionFortran()
{
  return "データ型の一覧と簡単な説明です:";
}

QCString TranslatorJapanese::trCompoundIndexFortran()
{
  return "データ型索引";
}

QCString TranslatorJapanese::trTypeDocumentation()
{
  return "データ型詳解";
}

// Functions and subroutines share a heading here, joined by a slash, while the noun from
// trSubprogram is the single word サブプログラム.
QCString TranslatorJapanese::trSubprograms()
{
  return "関数/サブルーチン";
}

QCString TranslatorJapanese::trSubprogramDocumentation()
{
  return "関数/サブルーチン詳解";
}

QCString TranslatorJapanese::trDataTypes()
{
  return "データ型";
}

QCString TranslatorJapanese::trModulesList()
{
  return "モジュール一覧";
}

QCString TranslatorJapanese::trModulesMembers()
{
  return "モジュールメンバ";
}

// The text equals that of trModuleIndex, although the calls are distinct; a new wording for one
// index does not reach the other.
QCString TranslatorJapanese::trModulesIndex()
{
  return "モジュール索引";
}

QCString TranslatorJapanese::trTypeConstraints()
{
  return "型制約";
}

QCString TranslatorJapanese::trInterfaces()
{
  return "エクスポートされたインタフェース";
}

// ---- noun forms: one word for both cases and both numbers -------------------------

QCString TranslatorJapanese::trClass(bool /*first_capital*/, bool /*singular*/)
{
  return "クラス";
}

QCString TranslatorJapanese::trFile(bool /*first_capital*/, bool /*singular*/)
{
  return "ファイル";
}

QCString TranslatorJapanese::trNamespace(bool /*first_capital*/, bool /*singular*/)
{
  return "ネームスペース";
}

QCString TranslatorJapanese::trGroup(bool /*first_capital*/, bool /*singular*/)
{
  return "グループ";
}

QCString TranslatorJapanese::trPage(bool /*first_capital*/, bool /*singular*/)
{
  return "ページ";
}

QCString TranslatorJapanese::trMember(bool /*first_capital*/, bool /*singular*/)
{
  return "メンバ";
}

QCString TranslatorJapanese::trGlobal(bool /*first_capital*/, bool /*singular*/)
{
  return "グローバル";
}

QCString TranslatorJapanese::trAuthor(bool /*first_capital*/, bool /*singular*/)
{
  return "作者";
}

QCString TranslatorJapanese::trDir(bool /*first_capital*/, bool /*singular*/)
{
  return "ディレクトリ";
}

QCString TranslatorJapanese::trModule(bool /*first_capital*/, bool /*singular*/)
{
  return "モジュール";
}

// Left in Latin capitals like the Fortran keyword. The Fortran kind tables further down use the
// same spelling in their second slot.
QCString TranslatorJapanese::trType(bool /*first_capital*/, bool /*singular*/)
{
  return "TYPE";
}

QCString TranslatorJapanese::trSubprogram(bool /*first_capital*/, bool /*singular*/)
{
  return "サブプログラム";
}

// ---- phrases that follow the options ----------------------------------------------

// Java calls member functions methods; the C option plays no part here.
QCString TranslatorJapanese::trMemberFunctionDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_JAVA")) return "メソッド";
  return "関数";
}

// The C option turns "member" into "field", since a C structure has fields; the other
// option-dependent headings below make the same kind of switch from class words to structure
// words.
QCString TranslatorJapanese::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "フィールド詳解";
  return "メンバ詳解";
}

QCString TranslatorJapanese::trCompoundList()
{
  // With the C option this equals the texts of trCompounds and trClasses; without it, this one
  // alone adds 一覧 ("list") to クラス.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "データ構造";
  return "クラス一覧";
}

QCString TranslatorJapanese::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "データフィールド";
  return "クラスメンバ";
}

QCString TranslatorJapanese::trFileMembers()
{
  // For C the heading becomes "globals", the same word that trGlobal returns.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "グローバル";
  return "ファイルメンバ";
}

QCString TranslatorJapanese::trCompoundListDescription()
{
  // The C text speaks of data structures alone, while the general text names classes, structs,
  // unions and interfaces.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "データ構造の一覧と簡単な説明です:";
  return "クラス、構造体、共用体、インタフェースの一覧と簡単な説明です:";
}

QCString TranslatorJapanese::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "データ構造索引";
  return "クラス索引";
}

QCString TranslatorJapanese::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "データ構造詳解";
  return "クラス詳解";
}

QCString TranslatorJapanese::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "データ構造";
  return "クラス";
}

QCString TranslatorJapanese::trPublicAttribs()
{
  // The default text ends in 変数類, not in the plain 変数 that the protected and private counterparts
  // use.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "フィールド";
  return "公開変数類";
}

QCString TranslatorJapanese::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "データ構造";
  return "クラス";
}

// ---- completeness phrases: no "documented" word -----------------------------------

QCString TranslatorJapanese::trFileListDescription(bool /*extractAll*/)
{
  // The first piece is wrapped in QCString because + cannot join two plain literals; the other
  // sums in this file start with a QCString for the same reason.
  return QCString("これは") + "ファイル一覧です。";
}

QCString TranslatorJapanese::trNamespaceListDescription(bool /*extractAll*/)
{
  return "ネームスペースの一覧です。";
}

QCString TranslatorJapanese::trCompoundMembersDescription(bool extractAll)
{
  // The sentence is built in three steps: a shared opening, a middle chosen by the C option and
  // extractAll, and a shared ending that begins with の and so must follow a noun or それぞれ. For C
  // with extractAll set it reads これはフィールドの一覧でそれぞれが属している構造体/共用体の説明へリンクしています。
  QCString result("これは");
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
  {
    result += "フィールドの一覧でそれぞれ";
    // Without extractAll the owner is left out and それぞれ runs straight into の説明へ, so the links are
    // said to lead to the description of each field.
    if (extractAll) result += "が属している構造体/共用体";
  }
  else
  {
    result += "クラスメンバの一覧で、それぞれ";
    if (extractAll) result += "が属しているクラス";
  }
  result += "の説明へリンクしています。";
  return result;
}

QCString TranslatorJapanese::trFileMembersDescription(bool /*extractAll*/)
{
  QCString result("これは");
  // For C the kinds are spelled out (functions, variables, macros, enums, typedefs). Both
  // alternatives end in の, which ties them to the 一覧です that follows.
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "関数、変数、マクロ、Enum、Typedef の"
                                                    : "ファイルメンバの";
  result += "一覧です。それぞれが属しているファイルの説明へリンクしています。";
  return result;
}

QCString TranslatorJapanese::trNamespaceMemberDescription(bool extractAll)
{
  // The parentheses around the conditional are required: + binds tighter than ?:, so without them
  // the joined text would become the condition.
  return QCString("これは") + "ネームスペースの一覧です。それぞれ" +
         (extractAll ? "のネームスペース" : "が属しているネームスペース") + "へリンクしています。";
}

QCString TranslatorJapanese::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result("これは");
  result += "フィールドの一覧です。それぞれ";
  // Adds the owning data type when extractAll is set; otherwise それぞれ connects directly with の説明へ,
  // as in trCompoundMembersDescription.
  if (extractAll) result += "が属しているデータ型";
  result += "の説明へリンクしています。";
  return result;
}

QCString TranslatorJapanese::trModulesListDescription(bool extractAll)
{
  QCString result("これは");
  // The test is negated here: 生成された ("generated") is added when extractAll is false. False gives
  // これは生成されたモジュール一覧です, true gives これはモジュール一覧です.
  if (!extractAll) result += "生成された";
  result += "モジュール一覧です";
  return result;
}

QCString TranslatorJapanese::trModulesMemberDescription(bool extractAll)
{
  QCString result("これはモジュールメンバ一覧です。それぞれ ");
  if (extractAll) result += "属しているモジュール";
  result += "の説明へリンクしています。";
  return result;
}

// ---- kind phrases: the kind word comes first, the name last -----------------------

static QCString compoundReference(const char *clName, CompoundType compType, bool isTemplate,
                                  const char *const words[7])
{
  // The kind word has to bring its own trailing blank, since nothing is inserted after it. For a
  // class template Vec the pieces are "クラス ", "テンプレート " and "Vec", giving "クラス テンプレート Vec";
  // without isTemplate the result is "クラス Vec". The [7] in the parameter list is not checked by
  // the compiler, so a caller must really pass seven entries.
  QCString result(compoundKindWord(compType, words));
  if (isTemplate) result += "テンプレート ";
  result += clName;
  return result;
}

QCString TranslatorJapanese::trCompoundReference(const char *clName, CompoundType compType,
                                                 bool isTemplate)
{
  // The slot order must agree with compoundKindWord, which receives nothing but the type and the
  // table; all four tables in this file keep the same order. Each word ends in a blank to separate
  // it from the name.
  static const char *const words[7] = {"クラス ",     "構造体 ",   "共用体 ", "インタフェース ",
                                       "プロトコル ", "カテゴリ ", "例外 "};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorJapanese::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                        bool isTemplate)
{
  // Same slots as the general table, but the class slot reads "module", the struct slot TYPE.
  static const char *const words[7] = {"モジュール ", "TYPE ",     "共用体 ", "インターフェース ",
                                       "プロトコル ", "カテゴリ ", "例外 "};
  return compoundReference(clName, compType, isTemplate, words);
}

// Japanese does not mark the number of files, so single is not read.
QCString TranslatorJapanese::trGeneratedFromFiles(CompoundType compType, bool /*single*/)
{
  // These words carry no trailing blank, unlike the title tables, because の説明は follows directly: a
  // struct gives この構造体の説明は次のファイルから生成されました:. The two sorts of table are therefore not
  // interchangeable.
  static const char *const words[7] = {"クラス",     "構造体",   "共用体", "インタフェース",
                                       "プロトコル", "カテゴリ", "例外"};
  return QCString("この") + compoundKindWord(compType, words) +
         "の説明は次のファイルから生成されました:";
}

QCString TranslatorJapanese::trGeneratedFromFilesFortran(CompoundType compType, bool /*single*/)
{
  static const char *const words[7] = {"モジュール", "TYPE",     "共用体", "インターフェース",
                                       "プロトコル", "カテゴリ", "例外"};
  // Begins with the kind word itself, without the この that trGeneratedFromFiles puts in front.
  return QCString(compoundKindWord(compType, words)) + "の説明は次のファイルから生成されました:";
}

// ---- list phrases: the list, then its verb ----------------------------------------

QCString TranslatorJapanese::trWriteList(int numEntries)
{
  // Passes ", と " to markerList as the joining text. The six sentences below obtain their list
  // through this method, so a change here shows up in each of them.
  return markerList(numEntries, ", と ");
}

QCString TranslatorJapanese::trInheritsList(int numEntries)
{
  // The particle decides the direction. を with an active verb says that this class inherits from
  // the listed ones; に or で with a passive verb, as in trInheritedByList, says that the listed
  // ones do it to this class. Particle and verb have to be changed together.
  return trWriteList(numEntries) + "を継承しています。";
}

QCString TranslatorJapanese::trInheritedByList(int numEntries)
{
  return trWriteList(numEntries) + "に継承されています。";
}

QCString TranslatorJapanese::trReimplementedFromList(int numEntries)
{
  return trWriteList(numEntries) + "を再定義しています。";
}

QCString TranslatorJapanese::trReimplementedInList(int numEntries)
{
  return trWriteList(numEntries) + "で再定義されています。";
}

// Follows the reimplementation pair with another verb, 実装 ("implement") instead of 再定義
// ("redefine"); again を means from the listed ones and で in them.
QCString TranslatorJapanese::trImplementedFromList(int numEntries)
{
  return trWriteList(numEntries) + "を実装しています。";
}

QCString TranslatorJapanese::trImplementedInList(int numEntries)
{
  return trWriteList(numEntries) + "で実装されています。";
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorJapanese::trGeneratedAutomatically(const char *s)
{
  QCString result;
  // A null s drops the owner: "Foo" gives Fooのソースから Quorvex により生成しました。, null starts at ソースから. An
  // empty string is not null and would still add の, so a caller without a name should pass null.
  if (s) result = QCString(s) + "の";
  result += "ソースから Quorvex により生成しました。";
  return result;
}

// The project comes before the date.
QCString TranslatorJapanese::trGeneratedAt(const char *date, const char *projName)
{
  QCString result;
  // Only the project may be left out, by passing null; date is used unconditionally. The date "D"
  // with project "P" gives Pに対してDに生成されました。, and without a project Dに生成されました。
  if (projName) result = QCString(projName) + "に対して";
  result += QCString(date) + "に生成されました。";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorJapanese::trSearchResults(int numDocuments)
{
  // Zero and one have complete sentences of their own; every other count falls through to the last
  // return, which keeps $num literally for the caller's side to replace and adds that the best
  // matches come first.
  if (numDocuments == 0) return "入力された条件にマッチするドキュメントがありませんでした.";
  if (numDocuments == 1)
    return "入力された条件にマッチするドキュメントが <b>1</b> 件みつかりました.";
  return "入力された条件にマッチするドキュメントが <b>$num</b> 件みつかりました. "
         "最も一致しているものから表示されます.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorJapanese::trLegendDocs()
{
  return QCString("このページでは quorvex で生成されたグラフをどのように見たらよいかを"
                  "説明します。<p>\n"
                  "次の例を考えてみます。\n"
                  "\\code\n"
                  "/*! 切り詰められたため見えないクラス */\n"
                  "class Invisible { };\n\n"
                  "/*! 切り詰められたクラス (継承関係は隠されています) */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* quorvex のコメントで文書化されていないクラス */\n"
                  "class Undocumented { };\n\n"
                  "/*! 公開継承されているクラス */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! A template class */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! 限定公開で継承されているクラス */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! 非公開で継承されているクラス */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Inherited クラス内で使われているクラス */\n"
                  "class Used { };\n\n"
                  "/*! 複数のクラスを継承しているクラス */\n"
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
                  "設定ファイル中で、タグ \\c MAX_DOT_GRAPH_HEIGHT が 200 にセットされた"
                  "場合、次のようなグラフとなります。"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "上のグラフ内の箱には次の意味があります。\n"
         "<ul>\n"
         "<li>灰色で塗りつぶされた箱は、グラフを生成した構造体やクラスを表します。\n"
         "<li>黒枠の箱は、文書化された構造体やクラスを表します。\n"
         "<li>灰色の枠の箱は、文書化されていない構造体やクラスを表します。\n"
         "<li>赤枠の箱は、継承や包含の関係がすべては示されていない、文書化された"
         "構造体やクラスを表します。グラフは指定された範囲に収まらないときに"
         "切り詰められます。\n"
         "</ul>\n"
         "矢印には次の意味があります。\n"
         "<ul>\n"
         "<li>青い矢印は、二つのクラスの間の公開継承の関係を表します。\n"
         "<li>緑の矢印は、限定公開の継承を表します。\n"
         "<li>赤い矢印は、非公開の継承を表します。\n"
         "<li>紫の破線の矢印は、クラスが別のクラスに含まれているか、使われていることを"
         "表します。矢印には、指し示されたクラスや構造体にアクセスするための変数名が"
         "付きます。\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorJapanese::trClassDiagram(const char *clName)
{
  // The name comes first and the description is attached to it with a particle;
  // trCollaborationDiagram and trInclDepGraph are built the same way.
  return QCString(clName) + "に対する継承グラフ";
}

// The file name alone is the title.
QCString TranslatorJapanese::trFileReference(const char *fileName)
{
  return QCString(fileName);
}

QCString TranslatorJapanese::trNamespaceReference(const char *namespaceName)
{
  // Here the kind word leads and its blank separates it from the name: std gives "ネームスペース std".
  // trPackage follows the same order.
  return QCString("ネームスペース ") + namespaceName;
}

QCString TranslatorJapanese::trCollaborationDiagram(const char *clName)
{
  return QCString(clName) + "のコラボレーション図";
}

QCString TranslatorJapanese::trInclDepGraph(const char *fName)
{
  return QCString(fName) + "のインクルード依存関係図";
}

QCString TranslatorJapanese::trPackage(const char *name)
{
  return QCString("パッケージ ") + name;
}

QCString TranslatorJapanese::trSourceFile(QCString &filename)
{
  // filename is taken by non-const reference, so a temporary cannot be passed, but the method just
  // reads it and returns a new string.
  return filename + " ソースファイル";
}

QCString TranslatorJapanese::trDirReference(const char *dirName)
{
  return QCString(dirName) + " ディレクトリリファレンス";
}

QCString TranslatorJapanese::trModuleReference(const char *namespaceName)
{
  // Whatever its parameter is called, the name is labelled as a module, and no blank is put
  // between: core gives coreモジュール, whereas trDirReference does insert one.
  return QCString(namespaceName) + "モジュール";
}
