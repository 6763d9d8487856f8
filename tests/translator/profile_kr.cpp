/*
 * Holds the expected settings and phrases of TranslatorKorean and registers them while static
 * objects are initialised. No fallback set is assigned, because the class is expected to define
 * every operation itself, so phrases still in English have to be named in english. The golden rows
 * check word order, plural endings and optional parts of sentences, in text that the class
 * delivers in euc-kr.
 */
#include "languages/translator_kr.h"
#include "profile.h"

namespace
{

LanguageProfile korean()
{
  LanguageProfile p;
  p.className = "TranslatorKorean";
  p.create = [] { return new TranslatorKorean; };
  p.declared = declaredOperations<TranslatorKorean>;
  p.keys = {{"korean", true}};
  p.idLanguage = "korean";
  p.latex = "\\usepackage{hfont}\n";
  p.charset = "euc-kr";
  p.rtfAnsiCp = "949";
  p.rtfCharSet = "129";
  p.updateRelease = "release 1.7.5"; // given by the base although nothing falls back
  // These operations are defined by the class and still give the English text; the trEnumReference
  // row, "E Enum Reference", shows one of them.
  p.english = {"trFriends", "trPublicSlots", "trSignals",   "trProtectedSlots", "trPrivateSlots",
               "trRemarks", "trSince",       "trCopyright", "trEnumReference"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Monday first, counted from one: 5 March 2015 is passed as weekday 4 and month 3 and gives "목
  // 3월 5 2015".
  p.days = {"월", "화", "수", "목", "금", "토", "일"};
  p.months = {"1월", "2월", "3월", "4월",  "5월",  "6월",
              "7월", "8월", "9월", "10월", "11월", "12월"};
  // The same as the separator between earlier items, so the last one is not marked: three items
  // give "@0, @1, @2".
  p.finalSeparator = ", ";
  // Hangul has different bytes in euc-kr and UTF-8, so this sentence comes out right only if it
  // was converted.
  p.legacyProbe = QVX_GOLDEN(trInheritsList(2), "@0, @1를(을) 상속했습니다.");
  // An empty list is allowed: trInheritsList(0) leaves just the end of the sentence. Arguments may
  // change places, as in trInheritedFrom("M", "B"), where B comes first. The capital flag has no
  // effect and the plural adds 들, but trEnumGeneratedFromFiles has one text for both numbers, with
  // the ending in brackets. A null project name removes its whole part from trGeneratedAt and
  // trGeneratedAutomatically. The last row passes a name that euc-kr cannot hold and expects it
  // back unchanged.
  p.golden = {
      QVX_GOLDEN(trWriteList(2), "@0, @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1, @2"),
      QVX_GOLDEN(trInheritsList(2), "@0, @1를(을) 상속했습니다."),
      QVX_GOLDEN(trInheritsList(0), "를(을) 상속했습니다."),
      QVX_GOLDEN(trInheritedFrom("M", "B"), "B(으)로부터 상속된 M"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "생성시간 : D, 생성자 : "),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "생성시간 : D, 프로젝트명 : P, 생성자 : "),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "소스 코드로부터 Quorvex에 의해 자동으로 생성됨."),
      QVX_GOLDEN(trGeneratedAutomatically("P"),
                 "소스 코드로부터 P를 위해 Quorvex에 의해 자동으로 생성됨."),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, true), "목 3월 5 2015 09:07:03"),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, false), "목 3월 5 2015"),
      QVX_GOLDEN(trClass(true, true), "클래스"),
      QVX_GOLDEN(trClass(false, true), "클래스"),
      QVX_GOLDEN(trClass(true, false), "클래스들"),
      QVX_GOLDEN(trClass(false, false), "클래스들"),
      QVX_GOLDEN(trGlobal(true, false), "전역"),
      QVX_GOLDEN(trGlobal(false, true), "전역"),
      QVX_GOLDEN(trSearchResults(0), "죄송합니다. 질의에 일치하는 문서가 없습니다."),
      QVX_GOLDEN(trSearchResults(1), "질의에 일치하는 <b>1</b> 개의 문서를 찾았습니다."),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Class, true), "X 클래스 템플릿 참조"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Service, false), "X 참조"),
      QVX_GOLDEN(trTraitReference("X"), "X 트레이트 레퍼런스"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Singleton, true), "X 템플릿 참조"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, true),
                 "이 에 대한 문서화 페이지는 다음의 파일로부터 생성되었습니다.:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "이 클래스에 대한 문서화 페이지는 다음의 파일들로부터 생성되었습니다.:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Service, true),
                 "다음 파일로부터 생성된 이 의 문서화 페이지:"),
      QVX_GOLDEN(trEnumGeneratedFromFiles(true),
                 "이 열거형에 대한 문서가 다음 파일(들)로부터 생성되었습니다.:"),
      QVX_GOLDEN(trEnumGeneratedFromFiles(false),
                 "이 열거형에 대한 문서가 다음 파일(들)로부터 생성되었습니다.:"),
      QVX_GOLDEN(trFileMembersDescription(false),
                 "다음은 문서화된  파일 멤버들의 목록입니다. 각 항목은 그들에 대한 문서화 "
                 "페이지의 링크를 가지고 있습니다. :"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "@1 파일의 @0 번째 라인에서 정의되었습니다."),
      QVX_GOLDEN(trProvidedByCategory(), "카테고리 @1에 의해 제공됨."),
      QVX_GOLDEN(trPanelSynchronisationTooltip(false),
                 "패널 동기화를 비활성화하기 위해 클릭하십시오"),
      QVX_GOLDEN(trEnumReference("E"), "E Enum Reference"),
      QVX_GOLDEN(trClassDiagram("Müller"), "Müller에 대한 상속 다이어그램 : "),
  };
  return p;
}

// The constant exists to give addProfile an initialiser to run in; its value is not read in this
// file.
const bool registered = addProfile(korean());

} // namespace
