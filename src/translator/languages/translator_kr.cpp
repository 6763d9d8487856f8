#include "translator_kr.h"

#include "config.h"

QCString TranslatorKorean::idLanguage()
{
  return "korean";
}

QCString TranslatorKorean::latexLanguageSupportCommand()
{
  return "\\usepackage{hfont}\n";
}

QCString TranslatorKorean::idLanguageCharset()
{
  return "euc-kr";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorKorean::trRelatedFunctions()
{
  return "관련된 함수들";
}

QCString TranslatorKorean::trRelatedSubscript()
{
  return "(다음은 멤버 함수들이 아닙니다. 주의하십시오.)";
}

QCString TranslatorKorean::trDetailedDescription()
{
  return "상세한 설명";
}

QCString TranslatorKorean::trMemberTypedefDocumentation()
{
  return "멤버 타입정의 문서화";
}

QCString TranslatorKorean::trMemberEnumerationDocumentation()
{
  return "멤버 열거형 문서화";
}

QCString TranslatorKorean::trMemberFunctionDocumentation()
{
  return "멤버 함수 문서화";
}

QCString TranslatorKorean::trMore()
{
  return "더 자세히 ...";
}

QCString TranslatorKorean::trListOfAllMembers()
{
  return "모든 멤버 목록";
}

QCString TranslatorKorean::trMemberList()
{
  return "멤버 목록";
}

QCString TranslatorKorean::trThisIsTheListOfAllMembers()
{
  return "다음에 대한 모든 멤버의 목록입니다 : ";
}

QCString TranslatorKorean::trIncludingInheritedMembers()
{
  return " (모든 상속된 멤버들도 포함합니다.)";
}

QCString TranslatorKorean::trEnumName()
{
  return "열거형 이름";
}

QCString TranslatorKorean::trEnumValue()
{
  return "열거형 값";
}

QCString TranslatorKorean::trDefinedIn()
{
  return "다음에서 정의됨 :";
}

QCString TranslatorKorean::trModules()
{
  return "모듈";
}

QCString TranslatorKorean::trClassHierarchy()
{
  return "클래스 계통도";
}

QCString TranslatorKorean::trFileList()
{
  return "파일 목록";
}

QCString TranslatorKorean::trRelatedPages()
{
  return "관련된 페이지";
}

QCString TranslatorKorean::trExamples()
{
  return "예제";
}

QCString TranslatorKorean::trSearch()
{
  return "검색";
}

QCString TranslatorKorean::trClassHierarchyDescription()
{
  return "이 상속 목록은 완전하지는 않지만 대략 알파벳순으로 정렬되어 있습니다:";
}

QCString TranslatorKorean::trExamplesDescription()
{
  return "다음은 모든 예제들의 목록입니다.:";
}

QCString TranslatorKorean::trRelatedPagesDescription()
{
  return "다음은 관련된 모든 문서화 페이지들의 목록입니다.:";
}

QCString TranslatorKorean::trModulesDescription()
{
  return "다음은 모든 모듈들의 목록입니다.:";
}

QCString TranslatorKorean::trDocumentation()
{
  return "문서화";
}

QCString TranslatorKorean::trModuleIndex()
{
  return "모듈 색인";
}

QCString TranslatorKorean::trHierarchicalIndex()
{
  return "계통도 색인";
}

QCString TranslatorKorean::trFileIndex()
{
  return "파일 색인";
}

QCString TranslatorKorean::trModuleDocumentation()
{
  return "모듈 문서화";
}

QCString TranslatorKorean::trFileDocumentation()
{
  return "파일 문서화";
}

QCString TranslatorKorean::trExampleDocumentation()
{
  return "예제 문서화";
}

QCString TranslatorKorean::trPageDocumentation()
{
  return "페이지 문서화";
}

QCString TranslatorKorean::trReferenceManual()
{
  return "참조 매뉴얼";
}

QCString TranslatorKorean::trDefines()
{
  return "매크로";
}

QCString TranslatorKorean::trFuncProtos()
{
  return "함수 원형";
}

QCString TranslatorKorean::trTypedefs()
{
  return "타입정의";
}

QCString TranslatorKorean::trEnumerations()
{
  return "열거형 타입";
}

QCString TranslatorKorean::trFunctions()
{
  return "함수";
}

QCString TranslatorKorean::trVariables()
{
  return "변수";
}

QCString TranslatorKorean::trEnumerationValues()
{
  return "열거형 멤버";
}

QCString TranslatorKorean::trDefineDocumentation()
{
  return "매크로 문서화";
}

QCString TranslatorKorean::trFunctionPrototypeDocumentation()
{
  return "함수 원형 문서화";
}

QCString TranslatorKorean::trTypedefDocumentation()
{
  return "타입정의 문서화";
}

QCString TranslatorKorean::trEnumerationTypeDocumentation()
{
  return "열거형 타입 문서화";
}

QCString TranslatorKorean::trFunctionDocumentation()
{
  return "함수 문서화";
}

QCString TranslatorKorean::trVariableDocumentation()
{
  return "변수 문서화";
}

QCString TranslatorKorean::trWrittenBy()
{
  return "작성자 :";
}

QCString TranslatorKorean::trForInternalUseOnly()
{
  return "내부적으로만 사용됩니다.";
}

QCString TranslatorKorean::trWarning()
{
  return "경고";
}

QCString TranslatorKorean::trVersion()
{
  return "버전";
}

QCString TranslatorKorean::trDate()
{
  return "날짜";
}

QCString TranslatorKorean::trReturns()
{
  return "반환값";
}

QCString TranslatorKorean::trSeeAlso()
{
  return "참고";
}

QCString TranslatorKorean::trParameters()
{
  return "매개변수";
}

QCString TranslatorKorean::trExceptions()
{
  return "예외";
}

QCString TranslatorKorean::trGeneratedBy()
{
  return "다음에 의해 생성됨 :";
}

QCString TranslatorKorean::trNamespaceList()
{
  return "네임스페이스 목록";
}

QCString TranslatorKorean::trFriends()
{
  return "Friends";
}

QCString TranslatorKorean::trRelatedFunctionDocumentation()
{
  return "Friend, 그리고 관련된 함수 문서화";
}

QCString TranslatorKorean::trPublicMembers()
{
  return "Public 멤버 함수";
}

QCString TranslatorKorean::trPublicSlots()
{
  return "Public Slots";
}

QCString TranslatorKorean::trSignals()
{
  return "Signals";
}

QCString TranslatorKorean::trStaticPublicMembers()
{
  return "정적 Public 멤버 함수";
}

QCString TranslatorKorean::trProtectedMembers()
{
  return "Protected 멤버 함수";
}

QCString TranslatorKorean::trProtectedSlots()
{
  return "Protected Slots";
}

QCString TranslatorKorean::trStaticProtectedMembers()
{
  return "정적 Protected 멤버 함수";
}

QCString TranslatorKorean::trPrivateMembers()
{
  return "Private 멤버 함수";
}

QCString TranslatorKorean::trPrivateSlots()
{
  return "Private Slots";
}

QCString TranslatorKorean::trStaticPrivateMembers()
{
  return "정적 Private 멤버 함수";
}

QCString TranslatorKorean::trNamespaceMembers()
{
  return "네임스페이스 멤버";
}

QCString TranslatorKorean::trNamespaceIndex()
{
  return "네임스페이스 색인";
}

QCString TranslatorKorean::trNamespaceDocumentation()
{
  return "네임스페이스 문서화";
}

QCString TranslatorKorean::trNamespaces()
{
  return "네임스페이스";
}

QCString TranslatorKorean::trAlphabeticalList()
{
  return "알파벳순 목록";
}

QCString TranslatorKorean::trReturnValues()
{
  return "반환값";
}

QCString TranslatorKorean::trMainPage()
{
  return "메인 페이지";
}

QCString TranslatorKorean::trPageAbbreviation()
{
  return "페이지";
}

QCString TranslatorKorean::trDefinedAtLineInSourceFile()
{
  return "@1 파일의 @0 번째 라인에서 정의되었습니다.";
}

QCString TranslatorKorean::trDefinedInSourceFile()
{
  return "@0 파일에서 정의되었습니다.";
}

QCString TranslatorKorean::trDeprecated()
{
  return "더 이상 사용되지 않음";
}

QCString TranslatorKorean::trConstructorDocumentation()
{
  return "생성자 & 소멸자 문서화";
}

QCString TranslatorKorean::trGotoSourceCode()
{
  return "이 파일의 소스 코드 페이지로 가기";
}

QCString TranslatorKorean::trGotoDocumentation()
{
  return "이 파일의 문서화 페이지로 가기";
}

QCString TranslatorKorean::trPrecondition()
{
  return "전제조건";
}

QCString TranslatorKorean::trPostcondition()
{
  return "사후조건";
}

QCString TranslatorKorean::trInvariant()
{
  return "불변조건";
}

QCString TranslatorKorean::trInitialValue()
{
  return "초기값:";
}

QCString TranslatorKorean::trCode()
{
  return "코드";
}

QCString TranslatorKorean::trGraphicalHierarchy()
{
  return "그래픽 클래스 계통도";
}

QCString TranslatorKorean::trGotoGraphicalHierarchy()
{
  return "그래픽 클래스 계통도 페이지로 가기";
}

QCString TranslatorKorean::trGotoTextualHierarchy()
{
  return "텍스트 형식의 클래스 계통도 페이지로 가기";
}

QCString TranslatorKorean::trPageIndex()
{
  return "페이지 색인";
}

QCString TranslatorKorean::trNote()
{
  return "주의";
}

QCString TranslatorKorean::trPublicTypes()
{
  return "Public 타입";
}

QCString TranslatorKorean::trStaticPublicAttribs()
{
  return "정적 Public 속성";
}

QCString TranslatorKorean::trProtectedTypes()
{
  return "Protected 타입";
}

QCString TranslatorKorean::trProtectedAttribs()
{
  return "Protected 속성";
}

QCString TranslatorKorean::trStaticProtectedAttribs()
{
  return "정적 Protected 속성";
}

QCString TranslatorKorean::trPrivateTypes()
{
  return "Private 타입";
}

QCString TranslatorKorean::trPrivateAttribs()
{
  return "Private 속성";
}

QCString TranslatorKorean::trStaticPrivateAttribs()
{
  return "정적 Private 속성";
}

QCString TranslatorKorean::trTodo()
{
  return "할일";
}

QCString TranslatorKorean::trTodoList()
{
  return "할일 목록";
}

QCString TranslatorKorean::trReferencedBy()
{
  return "다음에 의해서 참조됨 : ";
}

QCString TranslatorKorean::trRemarks()
{
  return "Remarks";
}

QCString TranslatorKorean::trAttention()
{
  return "주의";
}

QCString TranslatorKorean::trInclByDepGraph()
{
  return "이 그래프는 이 파일을 직/간접적으로 include 하는 파일들을 보여줍니다.:";
}

QCString TranslatorKorean::trSince()
{
  return "Since";
}

QCString TranslatorKorean::trLegendTitle()
{
  return "그래프 범례";
}

QCString TranslatorKorean::trLegend()
{
  return "범례";
}

QCString TranslatorKorean::trTest()
{
  return "테스트";
}

QCString TranslatorKorean::trTestList()
{
  return "테스트 목록";
}

QCString TranslatorKorean::trDCOPMethods()
{
  return "DCOP 멤버 함수";
}

QCString TranslatorKorean::trProperties()
{
  return "속성";
}

QCString TranslatorKorean::trPropertyDocumentation()
{
  return "속성 문서화";
}

QCString TranslatorKorean::trPackageList()
{
  return "패키지 목록";
}

QCString TranslatorKorean::trPackageListDescription()
{
  return "다음은 패키지들이며 가능한 곳에는 간략한 설명을 가지고 있습니다.:";
}

QCString TranslatorKorean::trPackages()
{
  return "패키지";
}

QCString TranslatorKorean::trDefineValue()
{
  return "값:";
}

QCString TranslatorKorean::trBug()
{
  return "버그";
}

QCString TranslatorKorean::trBugList()
{
  return "버그 목록";
}

QCString TranslatorKorean::trRTFansicp()
{
  return "949";
}

QCString TranslatorKorean::trRTFCharSet()
{
  return "129";
}

QCString TranslatorKorean::trRTFGeneralIndex()
{
  return "색인";
}

QCString TranslatorKorean::trReferences()
{
  return "참조";
}

QCString TranslatorKorean::trRTFTableOfContents()
{
  return "목차";
}

QCString TranslatorKorean::trDeprecatedList()
{
  return "더 이상 사용되지 않는 항목 목록";
}

QCString TranslatorKorean::trEvents()
{
  return "이벤트";
}

QCString TranslatorKorean::trEventDocumentation()
{
  return "이벤트 문서화";
}

QCString TranslatorKorean::trPackageTypes()
{
  return "패키지 타입";
}

QCString TranslatorKorean::trPackageMembers()
{
  return "패키지 함수";
}

QCString TranslatorKorean::trStaticPackageMembers()
{
  return "정적 패키지 함수";
}

QCString TranslatorKorean::trPackageAttribs()
{
  return "패키지 속성";
}

QCString TranslatorKorean::trStaticPackageAttribs()
{
  return "정적 패키지 속성";
}

QCString TranslatorKorean::trAll()
{
  return "모두";
}

QCString TranslatorKorean::trCallGraph()
{
  return "이 함수 내부에서 호출하는 함수들에 대한 그래프입니다.:";
}

QCString TranslatorKorean::trSearchForIndex()
{
  return "검색";
}

QCString TranslatorKorean::trSearchResultsTitle()
{
  return "검색 결과";
}

QCString TranslatorKorean::trSearchMatches()
{
  return "결과:";
}

QCString TranslatorKorean::trDirIndex()
{
  return "디렉토리 계통도";
}

QCString TranslatorKorean::trDirDocumentation()
{
  return "디렉토리 문서화";
}

QCString TranslatorKorean::trDirectories()
{
  return "디렉토리";
}

QCString TranslatorKorean::trDirDescription()
{
  return "이 디렉토리 계통도는 완전하지는 않지만 대략 알파벳순으로 정렬되어 있습니다:";
}

QCString TranslatorKorean::trOverloadText()
{
  return "이 함수는 편의를 제공하기 위해 오버로드된 멤버 함수입니다. 위의 함수와는 받아들이는 "
         "인자만 다릅니다.";
}

QCString TranslatorKorean::trCallerGraph()
{
  return "이 함수를 호출하는 함수들에 대한 그래프입니다.:";
}

QCString TranslatorKorean::trEnumerationValueDocumentation()
{
  return "열거형 문서화";
}

QCString TranslatorKorean::trMemberFunctionDocumentationFortran()
{
  return "멤버 함수/서브루틴 문서화";
}

QCString TranslatorKorean::trCompoundListFortran()
{
  return "데이타 타입 목록";
}

QCString TranslatorKorean::trCompoundMembersFortran()
{
  return "데이타 필드";
}

QCString TranslatorKorean::trCompoundListDescriptionFortran()
{
  return "대략적인 설명과 함께 데이타 타입들의 목록입니다.:";
}

QCString TranslatorKorean::trCompoundIndexFortran()
{
  return "데이타 타입 색인";
}

QCString TranslatorKorean::trTypeDocumentation()
{
  return "데이타 타입 문서화";
}

QCString TranslatorKorean::trSubprograms()
{
  return "함수/서브루틴";
}

QCString TranslatorKorean::trSubprogramDocumentation()
{
  return "함수/서브루틴 문서화";
}

QCString TranslatorKorean::trDataTypes()
{
  return "데이타 타입";
}

QCString TranslatorKorean::trModulesList()
{
  return "모듈 목록";
}

QCString TranslatorKorean::trModulesMembers()
{
  return "모듈 멤버";
}

QCString TranslatorKorean::trModulesIndex()
{
  return "모듈 색인";
}

QCString TranslatorKorean::trTypeConstraints()
{
  return "타입 제약 조건";
}

QCString TranslatorKorean::trLoading()
{
  return "로딩중...";
}

QCString TranslatorKorean::trGlobalNamespace()
{
  return "전역 네임스페이스";
}

QCString TranslatorKorean::trSearching()
{
  return "검색중...";
}

QCString TranslatorKorean::trNoMatches()
{
  return "일치하는 항목 없음";
}

QCString TranslatorKorean::trCiteReferences()
{
  return "참고 문헌";
}

QCString TranslatorKorean::trCopyright()
{
  return "Copyright";
}

QCString TranslatorKorean::trDetailLevel()
{
  return "상세 단계";
}

QCString TranslatorKorean::trTemplateParameters()
{
  return "템플릿 매개변수";
}

QCString TranslatorKorean::trAdditionalInheritedMembers()
{
  return "추가로 상속된 멤버들";
}

QCString TranslatorKorean::trProvidedByCategory()
{
  return "카테고리 @1에 의해 제공됨.";
}

QCString TranslatorKorean::trExtendsClass()
{
  return "클래스 @1 확장.";
}

QCString TranslatorKorean::trClassMethods()
{
  return "클래스 메소드";
}

QCString TranslatorKorean::trInstanceMethods()
{
  return "인스턴스 메소드";
}

QCString TranslatorKorean::trMethodDocumentation()
{
  return "메소드 문서화";
}

QCString TranslatorKorean::trDesignOverview()
{
  return "디자인 개요";
}

QCString TranslatorKorean::trInterfaces()
{
  return "익스포트된 인터페이스들";
}

QCString TranslatorKorean::trServices()
{
  return "포함된 서비스들";
}

QCString TranslatorKorean::trConstantGroups()
{
  return "상수 그룹들";
}

// ---- noun forms: no capitals; the plural takes a suffix ---------------------------

QCString TranslatorKorean::trClass(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "클래스", "클래스", "", "들");
}

QCString TranslatorKorean::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "파일", "파일", "", "들");
}

QCString TranslatorKorean::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "네임스페이스", "네임스페이스", "", "들");
}

QCString TranslatorKorean::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "그룹", "그룹", "", "들");
}

QCString TranslatorKorean::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "페이지", "페이지", "", "들");
}

QCString TranslatorKorean::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "멤버", "멤버", "", "들");
}

QCString TranslatorKorean::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "전역", "전역", "", "");
}

QCString TranslatorKorean::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "작성자", "작성자", "", "들");
}

QCString TranslatorKorean::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "디렉토리", "디렉토리", "", "들");
}

QCString TranslatorKorean::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "모듈", "모듈", "", "들");
}

QCString TranslatorKorean::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "타입", "타입", "", "들");
}

QCString TranslatorKorean::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "서브프로그램", "서브프로그램", "", "들");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorKorean::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "필드 문서화";
  return "멤버 데이타 문서화";
}

QCString TranslatorKorean::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "데이타 구조";
  return "클래스 목록";
}

QCString TranslatorKorean::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "데이타 필드";
  return "클래스 멤버";
}

QCString TranslatorKorean::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "전역";
  return "파일 멤버";
}

QCString TranslatorKorean::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "다음은 데이타 구조들입니다. (간략한 설명만을 보여줍니다) :";
  return "다음은 클래스, 구조체, 공용체 그리고 인터페이스들입니다. "
         "(간략한 설명만을 보여줍니다) :";
}

QCString TranslatorKorean::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "데이타 구조 색인";
  return "클래스 색인";
}

QCString TranslatorKorean::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "데이타 구조 문서화";
  return "클래스 문서화";
}

QCString TranslatorKorean::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "데이타 구조";
  return "클래스";
}

QCString TranslatorKorean::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "데이타 필드";
  return "Public 속성";
}

QCString TranslatorKorean::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "데이타 구조";
  return "클래스";
}

// ---- completeness phrases ---------------------------------------------------------

static QCString hereIs(bool extractAll)
{
  return extractAll ? "다음은 " : "다음은 문서화된 ";
}

QCString TranslatorKorean::trFileListDescription(bool extractAll)
{
  return hereIs(extractAll) + "모든 파일에 대한 목록입니다. (간략한 설명만을 보여줍니다) :";
}

QCString TranslatorKorean::trNamespaceListDescription(bool extractAll)
{
  return hereIs(extractAll) + "모든 네임스페이스에 대한 목록입니다. (간략한 설명만을 보여줍니다) :";
}

QCString TranslatorKorean::trModulesListDescription(bool extractAll)
{
  return hereIs(extractAll) + "모든 모듈에 대한 목록입니다. (간략한 설명만을 보여줍니다) :";
}

QCString TranslatorKorean::trCompoundMembersDescription(bool extractAll)
{
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  QCString result = hereIs(extractAll);
  result += forC ? "모든 구조체와 공용체의 필드들" : "모든 클래스 멤버들";
  result += "의 목록입니다. ";
  if (extractAll)
    result += forC ? "각 필드들은 해당 필드가 속해 있는 구조체와 공용체에 대한 링크를 "
                     "가지고 있습니다. :"
                   : "각 멤버들은 해당 멤버가 속해 있는 클래스에 대한 링크를 가지고 "
                     "있습니다. :";
  else
    result += forC ? "각 필드들은 해당 필드에 대한 구조체와 공용체의 문서화 페이지의 링크를 "
                     "가지고 있습니다. :"
                   : "각 멤버들은 해당 멤버에 대한 클래스의 문서화 페이지의 링크를 가지고 "
                     "있습니다. :";
  return result;
}

// The only phrase whose "documented" word is followed by two blanks.
QCString TranslatorKorean::trFileMembersDescription(bool extractAll)
{
  QCString result(extractAll ? "다음은 " : "다음은 문서화된  ");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "모든 함수, 변수, 매크로, 열거형, 타입정의들"
                                                    : "파일 멤버들";
  result += "의 목록입니다. ";
  result += "각 항목은 ";
  result += extractAll ? "그들이 속한 파일 페이지의 링크를 가지고 있습니다. :"
                       : "그들에 대한 문서화 페이지의 링크를 가지고 있습니다. :";
  return result;
}

QCString TranslatorKorean::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = hereIs(extractAll);
  result += "모든 네임스페이스 멤버들의 목록입니다. ";
  result += extractAll ? "각 멤버들은 해당 멤버의 네임스페이스 문서화 페이지의 링크를 가지고 "
                         "있습니다. :"
                       : "각 멤버들은 해당 멤버가 속한 네임스페이스 페이지의 링크를 가지고 "
                         "있습니다. :";
  return result;
}

QCString TranslatorKorean::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = hereIs(extractAll);
  result += "모든 데이타 타입 멤버들의 목록입니다. ";
  result += "각 항목은 ";
  result += extractAll ? "그들이 속한 데이타 타입의 링크를 가지고 있습니다. :"
                       : "각 멤버에 대한 데이타 구조 문서화 페이지의 링크를 가지고 있습니다.";
  return result;
}

QCString TranslatorKorean::trModulesMemberDescription(bool extractAll)
{
  QCString result = hereIs(extractAll);
  result += "모든 모듈 멤버의 목록입니다. ";
  result += extractAll ? "각 항목은 각 멤버의 모듈 문서화 페이지의 링크를 가지고 있습니다. :"
                       : "각 항목은 그들이 속한 모듈의 링크를 가지고 있습니다. :";
  return result;
}

// ---- kind phrases -----------------------------------------------------------------

static QCString compoundReference(const char *clName, CompoundType compType, bool isTemplate,
                                  const char *const words[7])
{
  QCString result(clName);
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " 템플릿";
  result += " 참조";
  return result;
}

QCString TranslatorKorean::trCompoundReference(const char *clName, CompoundType compType,
                                               bool isTemplate)
{
  static const char *const words[7] = {" 클래스",   " 구조체",   " 공용체", " 인터페이스",
                                       " 프로토콜", " 카테고리", " 예외"};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorKorean::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                      bool isTemplate)
{
  static const char *const words[7] = {" 모듈",     " 타입",     " 공용체", " 인터페이스",
                                       " 프로토콜", " 카테고리", " 예외"};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorKorean::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"클래스",   "구조체",   "공용체", "인터페이스",
                                       "프로토콜", "카테고리", "예외"};
  QCString result("이 ");
  result += compoundKindWord(compType, words);
  result += "에 대한 문서화 페이지는 다음의 파일";
  if (!single) result += "들";
  result += "로부터 생성되었습니다.:";
  return result;
}

// The files come first here.
QCString TranslatorKorean::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"모듈",     "타입",     "공용체", "인터페이스",
                                       "프로토콜", "카테고리", "예외"};
  QCString result("다음 파일");
  if (!single) result += "들";
  result += "로부터 생성된 ";
  result += "이 ";
  result += compoundKindWord(compType, words);
  result += "의 문서화 페이지:";
  return result;
}

QCString TranslatorKorean::trServiceGeneratedFromFiles(bool single)
{
  QCString result("이 서비스에 대한 문서화는 다음의 파일");
  if (!single) result += "들";
  result += "로부터 생성되었습니다.:";
  return result;
}

QCString TranslatorKorean::trSingletonGeneratedFromFiles(bool single)
{
  QCString result("이 싱글톤에 대한 문서화는 다음의 파일");
  if (!single) result += "들";
  result += "로부터 생성되었습니다.:";
  return result;
}

// "파일(들)" covers one file and several.
QCString TranslatorKorean::trEnumGeneratedFromFiles(bool /*single*/)
{
  return "이 열거형에 대한 문서가 다음 파일(들)로부터 생성되었습니다.:";
}

// ---- list phrases: Korean has no "and" before the last entry ----------------------

QCString TranslatorKorean::trWriteList(int numEntries)
{
  return markerList(numEntries, ", ");
}

QCString TranslatorKorean::trInheritsList(int numEntries)
{
  return trWriteList(numEntries) + "를(을) 상속했습니다.";
}

QCString TranslatorKorean::trInheritedByList(int numEntries)
{
  return trWriteList(numEntries) + "에 의해 상속되었습니다.";
}

QCString TranslatorKorean::trReimplementedFromList(int numEntries)
{
  return trWriteList(numEntries) + "(으)로부터 재구현되었습니다.";
}

QCString TranslatorKorean::trReimplementedInList(int numEntries)
{
  return trWriteList(numEntries) + "에서 재구현되었습니다.";
}

QCString TranslatorKorean::trImplementedFromList(int numEntries)
{
  return trWriteList(numEntries) + "를 구현.";
}

QCString TranslatorKorean::trImplementedInList(int numEntries)
{
  return trWriteList(numEntries) + "에서 구현되었습니다.";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorKorean::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                      int minutes, int seconds, bool includeTime)
{
  static const char *const days[] = {"월", "화", "수", "목", "금", "토", "일"};
  static const char *const months[] = {"1월", "2월", "3월", "4월",  "5월",  "6월",
                                       "7월", "8월", "9월", "10월", "11월", "12월"};
  QCString sdate;
  sdate.sprintf("%s %s %d %d", dayName(days, dayOfWeek), monthName(months, month), day, year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorKorean::trGeneratedAutomatically(const char *s)
{
  QCString result("소스 코드로부터 ");
  if (s) result += QCString(s) + "를 위해 ";
  result += "Quorvex에 의해 자동으로 생성됨.";
  return result;
}

QCString TranslatorKorean::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("생성시간 : ") + date;
  if (projName) result += QCString(", 프로젝트명 : ") + projName;
  result += ", 생성자 : ";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorKorean::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "죄송합니다. 질의에 일치하는 문서가 없습니다.";
  if (numDocuments == 1) return "질의에 일치하는 <b>1</b> 개의 문서를 찾았습니다.";
  return "질의에 일치하는 <b>$num</b> 개의 문서를 찾았습니다. "
         "가장 잘 일치하는 문서를 먼저 보여줍니다.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorKorean::trLegendDocs()
{
  return QCString("이 페이지는 quorvex가 생성한 그래프를 어떻게 이해하는지 설명합니다.<p>\n"
                  "다음의 예제를 살펴보십시오:\n"
                  "\\code\n"
                  "/*! 잘려서 보이지 않는 클래스 */\n"
                  "class Invisible { };\n\n"
                  "/*! 잘린 클래스, 상속 관계는 숨겨져 있음 */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* quorvex 주석으로 문서화되지 않은 클래스 */\n"
                  "class Undocumented { };\n\n"
                  "/*! public 상속으로 상속된 클래스 */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! 템플릿 클래스 */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! protected 상속으로 상속된 클래스 */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! private 상속으로 상속된 클래스 */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Inherited 클래스가 사용하는 클래스 */\n"
                  "class Used { };\n\n"
                  "/*! 여러 다른 클래스들을 상속하는 클래스 */\n"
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
                  "위 예제는 다음과 같은 그래프가 됩니다:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "위 그래프의 상자들은 다음과 같은 의미를 가집니다:\n"
         "<ul>\n"
         "<li>%A 회색으로 채워진 상자는 그래프를 생성하게 한 구조체나 클래스를 나타냅니다.\n"
         "<li>%A 검은색 테두리의 상자는 문서화된 구조체나 클래스를 나타냅니다.\n"
         "<li>%A 회색 테두리의 상자는 문서화되지 않은 구조체나 클래스를 나타냅니다.\n"
         "<li>%A 빨간색 테두리의 상자는 모든 상속/포함 관계가 보이지는 않는 문서화된 "
         "구조체나 클래스를 나타냅니다. %A 그래프는 정해진 경계 안에 들어가지 않으면 "
         "잘리게 됩니다.\n"
         "</ul>\n"
         "화살표들은 다음과 같은 의미를 가집니다:\n"
         "<ul>\n"
         "<li>%A 진한 파란색 화살표는 두 클래스 사이의 public 상속 관계를 나타냅니다.\n"
         "<li>%A 진한 초록색 화살표는 protected 상속 관계를 나타냅니다.\n"
         "<li>%A 진한 빨간색 화살표는 private 상속 관계를 나타냅니다.\n"
         "<li>%A 보라색 점선 화살표는 다른 클래스에 포함되거나 사용되는 클래스를 "
         "나타냅니다. 화살표에는 가리키는 클래스나 구조체에 접근하는 변수(들)가 "
         "표시됩니다.\n"
         "<li>%A 노란색 점선 화살표는 템플릿 인스턴스와 그것을 만든 템플릿 클래스 사이의 "
         "관계를 나타냅니다. 화살표에는 인스턴스의 템플릿 매개변수가 표시됩니다.\n"
         "</ul>\n";
}

// ---- name templates: the name stands before its particle --------------------------

QCString TranslatorKorean::trClassDiagram(const char *clName)
{
  return QCString(clName) + "에 대한 상속 다이어그램 : ";
}

QCString TranslatorKorean::trFileReference(const char *fileName)
{
  return QCString(fileName) + " 파일 참조";
}

QCString TranslatorKorean::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " 네임스페이스 참조";
}

QCString TranslatorKorean::trCollaborationDiagram(const char *clName)
{
  return QCString(clName) + "에 대한 협력 다이어그램:";
}

QCString TranslatorKorean::trInclDepGraph(const char *fName)
{
  return QCString(fName) + "에 대한 include 의존 그래프";
}

QCString TranslatorKorean::trPackage(const char *name)
{
  return QCString(name) + " 패키지";
}

QCString TranslatorKorean::trSourceFile(QCString &filename)
{
  return filename + " 소스 파일";
}

QCString TranslatorKorean::trDirReference(const char *dirName)
{
  return QCString(dirName) + " 디렉토리 참조";
}

QCString TranslatorKorean::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " 모듈 참조";
}

QCString TranslatorKorean::trDirRelation(const char *name)
{
  return QCString(name) + " 관계";
}

QCString TranslatorKorean::trDirDependency(const char *name)
{
  return QCString(name) + "에 대한 디렉토리 의존 그래프";
}

QCString TranslatorKorean::trFileIn(const char *name)
{
  return QCString(name) + "의 파일";
}

QCString TranslatorKorean::trIncludesFileIn(const char *name)
{
  return QCString(name) + "의 파일 포함";
}

QCString TranslatorKorean::trDirDepGraph(const char *name)
{
  return QCString(name) + "에 대한 디렉토리 의존성 그래프:";
}

QCString TranslatorKorean::trAndMore(const QCString &number)
{
  return "그리고 " + number + "개 더...";
}

QCString TranslatorKorean::trEnumReference(const char *name)
{
  return QCString(name) + " Enum Reference";
}

// The base (what) comes first, the members after it.
QCString TranslatorKorean::trInheritedFrom(const char *members, const char *what)
{
  return QCString(what) + "(으)로부터 상속된 " + members;
}

QCString TranslatorKorean::trConstantGroupReference(const char *namespaceName)
{
  return QCString(namespaceName) + " 상수 그룹 레퍼런스";
}

QCString TranslatorKorean::trServiceReference(const char *sName)
{
  return QCString(sName) + " 서비스 레퍼런스";
}

QCString TranslatorKorean::trSingletonReference(const char *sName)
{
  return QCString(sName) + " 싱글톤 레퍼런스";
}

QCString TranslatorKorean::trTraitReference(const char *clName)
{
  return QCString(clName) + " 트레이트 레퍼런스";
}

// ---- panel tooltip ----------------------------------------------------------------

QCString TranslatorKorean::trPanelSynchronisationTooltip(bool enable)
{
  return QCString("패널 동기화를 ") + (enable ? "활성화" : "비활성화") + "하기 위해 클릭하십시오";
}
