#include "translator_ua.h"

#include "config.h"
#include "languageshape.h"

QCString TranslatorUkrainian::idLanguage()
{
  return "ukrainian";
}

QCString TranslatorUkrainian::latexLanguageSupportCommand()
{
  return "\\usepackage[T2A]{fontenc}\n\\usepackage[ukrainian]{babel}\n";
}

QCString TranslatorUkrainian::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorUkrainian::trRelatedFunctions()
{
  return "Споріднені функції";
}

QCString TranslatorUkrainian::trRelatedSubscript()
{
  return "(Зверніть увагу: це не функції-члени.)";
}

QCString TranslatorUkrainian::trDetailedDescription()
{
  return "Детальний опис";
}

QCString TranslatorUkrainian::trMemberTypedefDocumentation()
{
  return "Опис визначень типів";
}

QCString TranslatorUkrainian::trMemberEnumerationDocumentation()
{
  return "Опис переліків";
}

QCString TranslatorUkrainian::trMemberFunctionDocumentation()
{
  return "Опис методів";
}

QCString TranslatorUkrainian::trMore()
{
  return "Детальніше...";
}

QCString TranslatorUkrainian::trListOfAllMembers()
{
  return "Список усіх елементів";
}

QCString TranslatorUkrainian::trMemberList()
{
  return "Список елементів";
}

QCString TranslatorUkrainian::trThisIsTheListOfAllMembers()
{
  return "Повний список елементів ";
}

QCString TranslatorUkrainian::trIncludingInheritedMembers()
{
  return ", включаючи всі успадковані елементи.";
}

QCString TranslatorUkrainian::trEnumName()
{
  return "ім'я переліку";
}

QCString TranslatorUkrainian::trEnumValue()
{
  return "значення переліку";
}

QCString TranslatorUkrainian::trDefinedIn()
{
  return "визначено в";
}

QCString TranslatorUkrainian::trModules()
{
  return "Модулі";
}

QCString TranslatorUkrainian::trClassHierarchy()
{
  return "Ієрархія класів";
}

QCString TranslatorUkrainian::trFileList()
{
  return "Файли";
}

QCString TranslatorUkrainian::trFileMembers()
{
  return "Елементи файлів";
}

QCString TranslatorUkrainian::trRelatedPages()
{
  return "Пов'язані сторінки";
}

QCString TranslatorUkrainian::trExamples()
{
  return "Приклади";
}

QCString TranslatorUkrainian::trSearch()
{
  return "Пошук";
}

QCString TranslatorUkrainian::trClassHierarchyDescription()
{
  return "Список успадкувань впорядковано наближено, але не повністю, за абеткою:";
}

QCString TranslatorUkrainian::trExamplesDescription()
{
  return "Список усіх прикладів:";
}

QCString TranslatorUkrainian::trRelatedPagesDescription()
{
  return "Список усіх пов'язаних сторінок документації:";
}

QCString TranslatorUkrainian::trModulesDescription()
{
  return "Список усіх модулів:";
}

QCString TranslatorUkrainian::trDocumentation()
{
  return "Документація";
}

QCString TranslatorUkrainian::trModuleIndex()
{
  return "Алфавітний покажчик модулів";
}

QCString TranslatorUkrainian::trHierarchicalIndex()
{
  return "Ієрархічний покажчик";
}

QCString TranslatorUkrainian::trFileIndex()
{
  return "Покажчик файлів";
}

QCString TranslatorUkrainian::trModuleDocumentation()
{
  return "Опис модулів";
}

QCString TranslatorUkrainian::trFileDocumentation()
{
  return "Файли";
}

QCString TranslatorUkrainian::trExampleDocumentation()
{
  return "Приклади";
}

QCString TranslatorUkrainian::trPageDocumentation()
{
  return "Опис сторінок";
}

QCString TranslatorUkrainian::trReferenceManual()
{
  return "Довідковий посібник";
}

QCString TranslatorUkrainian::trDefines()
{
  return "Макроси";
}

QCString TranslatorUkrainian::trFuncProtos()
{
  return "Прототипи функцій";
}

QCString TranslatorUkrainian::trTypedefs()
{
  return "Визначення типів";
}

QCString TranslatorUkrainian::trEnumerations()
{
  return "Переліки";
}

QCString TranslatorUkrainian::trFunctions()
{
  return "Функції";
}

QCString TranslatorUkrainian::trVariables()
{
  return "Змінні";
}

QCString TranslatorUkrainian::trEnumerationValues()
{
  return "Елементи переліків";
}

QCString TranslatorUkrainian::trDefineDocumentation()
{
  return "Опис макросів";
}

QCString TranslatorUkrainian::trFunctionPrototypeDocumentation()
{
  return "Опис прототипів функцій";
}

QCString TranslatorUkrainian::trTypedefDocumentation()
{
  return "Опис визначень типів";
}

QCString TranslatorUkrainian::trEnumerationTypeDocumentation()
{
  return "Опис типів переліків";
}

QCString TranslatorUkrainian::trFunctionDocumentation()
{
  return "Опис функцій";
}

QCString TranslatorUkrainian::trVariableDocumentation()
{
  return "Опис змінних";
}

QCString TranslatorUkrainian::trWrittenBy()
{
  return "автор";
}

QCString TranslatorUkrainian::trForInternalUseOnly()
{
  return "Тільки для внутрішнього використання.";
}

QCString TranslatorUkrainian::trWarning()
{
  return "Застереження";
}

QCString TranslatorUkrainian::trVersion()
{
  return "Версія";
}

QCString TranslatorUkrainian::trDate()
{
  return "Дата";
}

QCString TranslatorUkrainian::trReturns()
{
  return "Повертає";
}

QCString TranslatorUkrainian::trSeeAlso()
{
  return "Див. також";
}

QCString TranslatorUkrainian::trParameters()
{
  return "Аргументи";
}

QCString TranslatorUkrainian::trExceptions()
{
  return "Винятки";
}

QCString TranslatorUkrainian::trGeneratedBy()
{
  return "Створено системою";
}

QCString TranslatorUkrainian::trNamespaceList()
{
  return "Простір імен";
}

QCString TranslatorUkrainian::trFriends()
{
  return "Дружні класи";
}

QCString TranslatorUkrainian::trRelatedFunctionDocumentation()
{
  return "Опис дружніх і споріднених функцій";
}

QCString TranslatorUkrainian::trPublicMembers()
{
  return "Загальнодоступні елементи";
}

QCString TranslatorUkrainian::trPublicSlots()
{
  return "Загальнодоступні слоти";
}

QCString TranslatorUkrainian::trSignals()
{
  return "Сигнали";
}

QCString TranslatorUkrainian::trStaticPublicMembers()
{
  return "Загальнодоступні статичні елементи";
}

QCString TranslatorUkrainian::trProtectedMembers()
{
  return "Захищені елементи";
}

QCString TranslatorUkrainian::trProtectedSlots()
{
  return "Захищені слоти";
}

QCString TranslatorUkrainian::trStaticProtectedMembers()
{
  return "Захищені статичні елементи";
}

QCString TranslatorUkrainian::trPrivateMembers()
{
  return "Приватні елементи";
}

QCString TranslatorUkrainian::trPrivateSlots()
{
  return "Приватні слоти";
}

QCString TranslatorUkrainian::trStaticPrivateMembers()
{
  return "Приватні статичні елементи";
}

QCString TranslatorUkrainian::trNamespaceMembers()
{
  return "Елементи простору імен";
}

QCString TranslatorUkrainian::trNamespaceIndex()
{
  return "Алфавітний покажчик просторів імен";
}

QCString TranslatorUkrainian::trNamespaceDocumentation()
{
  return "Опис просторів імен";
}

QCString TranslatorUkrainian::trNamespaces()
{
  return "Простори імен";
}

QCString TranslatorUkrainian::trAlphabeticalList()
{
  return "Алфавітний покажчик";
}

QCString TranslatorUkrainian::trReturnValues()
{
  return "Значення, що повертаються";
}

QCString TranslatorUkrainian::trMainPage()
{
  return "Титульна сторінка";
}

QCString TranslatorUkrainian::trPageAbbreviation()
{
  return "стор.";
}

QCString TranslatorUkrainian::trDefinedAtLineInSourceFile()
{
  return "Див. визначення в файлі @1, рядок @0";
}

QCString TranslatorUkrainian::trDefinedInSourceFile()
{
  return "Див. визначення в файлі @0";
}

QCString TranslatorUkrainian::trDeprecated()
{
  return "Застаріле";
}

QCString TranslatorUkrainian::trConstructorDocumentation()
{
  return "Конструктор(и) і деструктор";
}

QCString TranslatorUkrainian::trGotoSourceCode()
{
  return "Перейти до тексту програми цього файлу.";
}

QCString TranslatorUkrainian::trGotoDocumentation()
{
  return "Перейти до опису цього файлу.";
}

QCString TranslatorUkrainian::trPrecondition()
{
  return "Передумова";
}

QCString TranslatorUkrainian::trPostcondition()
{
  return "Післяумова";
}

QCString TranslatorUkrainian::trInvariant()
{
  return "Інваріант";
}

QCString TranslatorUkrainian::trInitialValue()
{
  return "Початкове значення:";
}

QCString TranslatorUkrainian::trCode()
{
  return "текст програми";
}

QCString TranslatorUkrainian::trGraphicalHierarchy()
{
  return "Графічна ієрархія класів";
}

QCString TranslatorUkrainian::trGotoGraphicalHierarchy()
{
  return "Перейти до графічної ієрархії класів";
}

QCString TranslatorUkrainian::trGotoTextualHierarchy()
{
  return "Перейти до текстової ієрархії класів";
}

QCString TranslatorUkrainian::trPageIndex()
{
  return "Покажчик сторінок";
}

QCString TranslatorUkrainian::trNote()
{
  return "Примітка";
}

QCString TranslatorUkrainian::trPublicTypes()
{
  return "Загальнодоступні типи";
}

QCString TranslatorUkrainian::trStaticPublicAttribs()
{
  return "Загальнодоступні статичні атрибути";
}

QCString TranslatorUkrainian::trProtectedTypes()
{
  return "Захищені типи";
}

QCString TranslatorUkrainian::trProtectedAttribs()
{
  return "Захищені атрибути";
}

QCString TranslatorUkrainian::trStaticProtectedAttribs()
{
  return "Захищені статичні атрибути";
}

QCString TranslatorUkrainian::trPrivateTypes()
{
  return "Приватні типи";
}

QCString TranslatorUkrainian::trPrivateAttribs()
{
  return "Приватні атрибути";
}

QCString TranslatorUkrainian::trStaticPrivateAttribs()
{
  return "Приватні статичні атрибути";
}

QCString TranslatorUkrainian::trTodo()
{
  return "Необхідно зробити";
}

QCString TranslatorUkrainian::trTodoList()
{
  return "Список завдань";
}

QCString TranslatorUkrainian::trReferencedBy()
{
  return "Використовується в";
}

QCString TranslatorUkrainian::trRemarks()
{
  return "Зауваження";
}

QCString TranslatorUkrainian::trAttention()
{
  return "Увага";
}

QCString TranslatorUkrainian::trInclByDepGraph()
{
  return "Граф файлів, які прямо або опосередковано включають цей файл:";
}

QCString TranslatorUkrainian::trSince()
{
  return "Починаючи з";
}

QCString TranslatorUkrainian::trLegendTitle()
{
  return "Легенда графа";
}

QCString TranslatorUkrainian::trLegend()
{
  return "легенда";
}

QCString TranslatorUkrainian::trTest()
{
  return "Тест";
}

QCString TranslatorUkrainian::trTestList()
{
  return "Список тестів";
}

QCString TranslatorUkrainian::trDCOPMethods()
{
  return "Методи DCOP";
}

QCString TranslatorUkrainian::trProperties()
{
  return "Властивості";
}

QCString TranslatorUkrainian::trPropertyDocumentation()
{
  return "Опис властивостей";
}

QCString TranslatorUkrainian::trPackageList()
{
  return "Список пакетів";
}

QCString TranslatorUkrainian::trPackageListDescription()
{
  return "Список пакетів з коротким описом (якщо він є):";
}

QCString TranslatorUkrainian::trPackages()
{
  return "Пакети";
}

QCString TranslatorUkrainian::trDefineValue()
{
  return "Значення:";
}

QCString TranslatorUkrainian::trBug()
{
  return "Помилка";
}

QCString TranslatorUkrainian::trBugList()
{
  return "Список помилок";
}

QCString TranslatorUkrainian::trRTFansicp()
{
  return "1251";
}

QCString TranslatorUkrainian::trRTFCharSet()
{
  return "204";
}

QCString TranslatorUkrainian::trRTFGeneralIndex()
{
  return "Предметний покажчик";
}

QCString TranslatorUkrainian::trReferences()
{
  return "Використовує";
}

QCString TranslatorUkrainian::trRTFTableOfContents()
{
  return "Зміст";
}

QCString TranslatorUkrainian::trDeprecatedList()
{
  return "Список застарілих елементів";
}

QCString TranslatorUkrainian::trEvents()
{
  return "Події";
}

QCString TranslatorUkrainian::trEventDocumentation()
{
  return "Опис подій";
}

QCString TranslatorUkrainian::trPackageTypes()
{
  return "Типи пакета";
}

QCString TranslatorUkrainian::trPackageMembers()
{
  return "Функції пакета";
}

QCString TranslatorUkrainian::trStaticPackageMembers()
{
  return "Статичні функції пакета";
}

QCString TranslatorUkrainian::trPackageAttribs()
{
  return "Атрибути пакета";
}

QCString TranslatorUkrainian::trStaticPackageAttribs()
{
  return "Статичні атрибути пакета";
}

QCString TranslatorUkrainian::trAll()
{
  return "Усі";
}

QCString TranslatorUkrainian::trCallGraph()
{
  return "Граф викликів цієї функції:";
}

QCString TranslatorUkrainian::trSearchForIndex()
{
  return "Шукати";
}

QCString TranslatorUkrainian::trSearchResultsTitle()
{
  return "Результати пошуку";
}

QCString TranslatorUkrainian::trSearchMatches()
{
  return "Збіги:";
}

QCString TranslatorUkrainian::trDirIndex()
{
  return "Ієрархія каталогів";
}

QCString TranslatorUkrainian::trDirDocumentation()
{
  return "Опис каталогів";
}

QCString TranslatorUkrainian::trDirectories()
{
  return "Каталоги";
}

QCString TranslatorUkrainian::trDirDescription()
{
  return "Ієрархію каталогів впорядковано наближено, але не повністю, за абеткою:";
}

QCString TranslatorUkrainian::trOverloadText()
{
  return "Це перевантажена функція-член, надана для зручності. Вона відрізняється від описаної "
         "вище лише аргументами, які приймає.";
}

QCString TranslatorUkrainian::trCallerGraph()
{
  return "Граф викликів, що ведуть до цієї функції:";
}

QCString TranslatorUkrainian::trEnumerationValueDocumentation()
{
  return "Опис елементів переліку";
}

QCString TranslatorUkrainian::trMemberFunctionDocumentationFortran()
{
  return "Опис функцій і підпрограм-членів";
}

QCString TranslatorUkrainian::trCompoundListFortran()
{
  return "Список типів даних";
}

QCString TranslatorUkrainian::trCompoundMembersFortran()
{
  return "Поля даних";
}

QCString TranslatorUkrainian::trCompoundListDescriptionFortran()
{
  return "Типи даних з коротким описом:";
}

QCString TranslatorUkrainian::trCompoundIndexFortran()
{
  return "Список типів даних";
}

QCString TranslatorUkrainian::trTypeDocumentation()
{
  return "Опис типів даних";
}

QCString TranslatorUkrainian::trSubprograms()
{
  return "Функції і підпрограми";
}

QCString TranslatorUkrainian::trSubprogramDocumentation()
{
  return "Опис функцій і підпрограм";
}

QCString TranslatorUkrainian::trDataTypes()
{
  return "Типи даних";
}

QCString TranslatorUkrainian::trModulesList()
{
  return "Список модулів";
}

QCString TranslatorUkrainian::trModulesMembers()
{
  return "Елементи модулів";
}

QCString TranslatorUkrainian::trModulesIndex()
{
  return "Алфавітний покажчик модулів";
}

QCString TranslatorUkrainian::trTypeConstraints()
{
  return "Обмеження типів";
}

QCString TranslatorUkrainian::trLoading()
{
  return "Завантаження...";
}

QCString TranslatorUkrainian::trGlobalNamespace()
{
  return "Глобальний простір імен";
}

QCString TranslatorUkrainian::trSearching()
{
  return "Пошук...";
}

QCString TranslatorUkrainian::trNoMatches()
{
  return "Нічого не знайдено";
}

QCString TranslatorUkrainian::trCiteReferences()
{
  return "Бібліографічні посилання";
}

QCString TranslatorUkrainian::trCopyright()
{
  return "Авторські права";
}

QCString TranslatorUkrainian::trDetailLevel()
{
  return "рівень деталізації";
}

QCString TranslatorUkrainian::trTemplateParameters()
{
  return "Параметри шаблону";
}

QCString TranslatorUkrainian::trAdditionalInheritedMembers()
{
  return "Додаткові успадковані елементи";
}

QCString TranslatorUkrainian::trProvidedByCategory()
{
  return "Забезпечено категорією @1.";
}

QCString TranslatorUkrainian::trExtendsClass()
{
  return "Розширює клас @1.";
}

QCString TranslatorUkrainian::trClassMethods()
{
  return "Методи класу";
}

QCString TranslatorUkrainian::trInstanceMethods()
{
  return "Методи екземпляра";
}

QCString TranslatorUkrainian::trMethodDocumentation()
{
  return "Опис методів екземпляра";
}

QCString TranslatorUkrainian::trDesignOverview()
{
  return "Огляд дизайну";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorUkrainian::trClass(bool first_capital, bool singular)
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return first_capital ? "Структури даних" : "структури даних";
  return nounForm(first_capital, singular, "Клас", "клас", "", "и");
}

QCString TranslatorUkrainian::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Файл", "файл", "", "и");
}

QCString TranslatorUkrainian::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Прост", "прост", "ір імен", "ори імен");
}

QCString TranslatorUkrainian::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Груп", "груп", "а", "и");
}

QCString TranslatorUkrainian::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Сторінк", "сторінк", "а", "и");
}

QCString TranslatorUkrainian::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Елемент", "елемент", "", "и");
}

QCString TranslatorUkrainian::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Глобальн", "глобальн", "ий", "і");
}

QCString TranslatorUkrainian::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Автор", "автор", "", "и");
}

// The directory word is capitalised in both forms.
QCString TranslatorUkrainian::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Каталог", "Каталог", "", "и");
}

QCString TranslatorUkrainian::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Модул", "модул", "ь", "і");
}

QCString TranslatorUkrainian::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Підпрограм", "підпрограм", "а", "и");
}

QCString TranslatorUkrainian::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Тип", "тип", "", "и");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorUkrainian::trCompoundReference(const char *clName, CompoundType compType,
                                                  bool isTemplate)
{
  static const char *const plain[7] = {"Клас",     "Структура", "Об'єднання", "Інтерфейс",
                                       "Протокол", "Категорія", "Виняток"};
  static const char *const genitive[7] = {"класу",     "структури", "об'єднання", "інтерфейсу",
                                          "протоколу", "категорії", "Виняток"};
  QCString result;
  if (isTemplate)
    result = QCString("Шаблон ") + compoundKindWord(compType, genitive);
  else
    result = compoundKindWord(compType, plain);
  result += QCString(" ") + clName;
  return result;
}

QCString TranslatorUkrainian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                         bool isTemplate)
{
  static const char *const plain[7] = {" Модуль",   " Тип",       " Об'єднання", " Інтерфейс",
                                       " Протокол", " Категорія", " Виняток"};
  static const char *const genitive[7] = {"модуля",    "типу",      "об'єднання", "інтерфейсу",
                                          "протоколу", "категорії", "винятка"};
  QCString result(clName);
  if (isTemplate)
    result += QCString(" Шаблон ") + compoundKindWord(compType, genitive);
  else
    result += compoundKindWord(compType, plain);
  return result;
}

QCString TranslatorUkrainian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const one[7] = {"цього класу",      "цієї структури",  "цього об'єднання",
                                     "цього інтерфейсу", "цього протоколу", "цієї категорії",
                                     "цього винятку"};
  static const char *const many[7] = {"цих класів",      "цих структур",   "цих об'єднань",
                                      "цих інтерфейсів", "цих протоколів", "цих категорій",
                                      "цих винятків"};
  return QCString("Документація  ") + compoundKindWord(compType, single ? one : many) +
         " була створена з файл" + (single ? "у:" : "ів:");
}

QCString TranslatorUkrainian::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"цього модуля",     "цього типу",      "цього об'єднання",
                                       "цього інтерфейсу", "цього протоколу", "цієї категорії",
                                       "цього винятку"};
  return QCString("Документацію для ") + compoundKindWord(compType, words) +
         " було згенеровано з " + (single ? "наступного файлу:" : "наступних файлів:");
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorUkrainian::trWriteList(int numEntries)
{
  return markerList(numEntries, " і ");
}

QCString TranslatorUkrainian::trInheritsList(int numEntries)
{
  return "Успадковує клас " + trWriteList(numEntries) + ".";
}

QCString TranslatorUkrainian::trInheritedByList(int numEntries)
{
  return "Успадковано класами " + trWriteList(numEntries) + ".";
}

QCString TranslatorUkrainian::trReimplementedFromList(int numEntries)
{
  return "Переозначення з " + trWriteList(numEntries) + ".";
}

QCString TranslatorUkrainian::trReimplementedInList(int numEntries)
{
  return "Переозначається в " + trWriteList(numEntries) + ".";
}

QCString TranslatorUkrainian::trImplementedFromList(int numEntries)
{
  return "Реалізує " + trWriteList(numEntries) + ".";
}

QCString TranslatorUkrainian::trImplementedInList(int numEntries)
{
  return "Реалізує в " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorUkrainian::trFileReference(const char *fileName)
{
  return QCString("Файл ") + fileName;
}

QCString TranslatorUkrainian::trNamespaceReference(const char *namespaceName)
{
  return QCString("Простір імен ") + namespaceName;
}

QCString TranslatorUkrainian::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Модуль";
}

QCString TranslatorUkrainian::trDirReference(const char *dirName)
{
  return QCString("Довідник каталогу ") + dirName;
}

QCString TranslatorUkrainian::trEnumReference(const char *name)
{
  return QCString(name) + " Перелік";
}

QCString TranslatorUkrainian::trPackage(const char *name)
{
  return QCString("Пакет ") + name;
}

QCString TranslatorUkrainian::trSourceFile(QCString &filename)
{
  return "Текст програми " + filename;
}

QCString TranslatorUkrainian::trClassDiagram(const char *clName)
{
  return QCString("Схема успадкувань для ") + clName;
}

QCString TranslatorUkrainian::trCollaborationDiagram(const char *clName)
{
  return QCString("Діаграма зв'язків класу ") + clName + ":";
}

QCString TranslatorUkrainian::trInclDepGraph(const char *fName)
{
  return QCString("Діаграма включених заголовочних файлів для ") + fName + ":";
}

QCString TranslatorUkrainian::trDirDepGraph(const char *name)
{
  return QCString("Граф залежностей каталогу для ") + name + ":";
}

QCString TranslatorUkrainian::trDirDependency(const char *name)
{
  return QCString("Граф залежностей каталогу для ") + name;
}

QCString TranslatorUkrainian::trDirRelation(const char *name)
{
  return QCString("Зв'язок з ") + name;
}

QCString TranslatorUkrainian::trFileIn(const char *name)
{
  return QCString("Файл у ") + name;
}

QCString TranslatorUkrainian::trIncludesFileIn(const char *name)
{
  return QCString("Включає файли в ") + name;
}

QCString TranslatorUkrainian::trInheritedFrom(const char *members, const char *what)
{
  return QCString(members) + " успадковано з " + what;
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorUkrainian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result("Документація ");
  if (projName) result += QCString("до ") + projName;
  result += QCString(" створена ") + date + " системою";
  return result;
}

QCString TranslatorUkrainian::trGeneratedAutomatically(const char *s)
{
  QCString result("Автоматично створено за допомогою Quorvex");
  if (s) result += QCString(" для ") + s;
  result += " з тексту програми.";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

QCString TranslatorUkrainian::trFileListDescription(bool extractAll)
{
  return QCString("Повний список ") + (extractAll ? "" : "документованих ") + "файлів.";
}

QCString TranslatorUkrainian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Повний список ") + (extractAll ? "" : "документованих ") + "просторів імен.";
}

QCString TranslatorUkrainian::trModulesListDescription(bool extractAll)
{
  return QCString("Список усіх ") + (extractAll ? "" : "задокументованих ") +
         "модулів з коротким описом:";
}

QCString TranslatorUkrainian::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Повний список ") + (extractAll ? "" : "документованих ") +
         "елеметів простору імен з посиланням " +
         (extractAll ? "на документацію для кожного елементу:"
                     : "на простір імен до якого вони належать:");
}

QCString TranslatorUkrainian::trModulesMemberDescription(bool extractAll)
{
  return QCString("Список усіх ") + (extractAll ? "" : "задокументованих ") +
         "елементів модулів з посиланнями на " +
         (extractAll ? "документацію модуля для кожного елемента:"
                     : "модулі, до яких вони належать:");
}

QCString TranslatorUkrainian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Список усіх ") + (extractAll ? "" : "задокументованих ") +
         "елементів типів даних" + " з посиланнями на " +
         (extractAll ? "типи даних, до яких вони належать:"
                     : "документацію структури даних кожного елемента");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorUkrainian::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структури даних";
  return "Класи";
}

QCString TranslatorUkrainian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структури даних";
  return "Класи";
}

QCString TranslatorUkrainian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структури даних";
  return "Класи";
}

QCString TranslatorUkrainian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структури даних";
  return "Класи";
}

QCString TranslatorUkrainian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Поля структур";
  return "Елементи класів";
}

QCString TranslatorUkrainian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Алфавітний покажчик структур даних";
  return "Алфавітний покажчик класів";
}

QCString TranslatorUkrainian::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Поля";
  return "Компонентні дані";
}

QCString TranslatorUkrainian::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Поля даних";
  return "Загальнодоступні атрибути";
}

QCString TranslatorUkrainian::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структури даних з коротким описом.";
  return "Класи, структури, об'єднання та інтерфейси  з коротким описом.";
}

QCString TranslatorUkrainian::trFileMembersDescription(bool extractAll)
{
  QCString result("Список всіх ");
  if (!extractAll) result += "документованих ";
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "функцій, змінних, макровизначень, переліків і визначень типів"
                : "елементів файлів ";
  result += " з посиланям на ";
  result += extractAll ? "файли, до яких вони належать." : "документацію.";
  return result;
}

QCString TranslatorUkrainian::trCompoundMembersDescription(bool extractAll)
{
  QCString result("Список всіх ");
  if (!extractAll) result += "документоаних ";
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "елементів структур даних з посиланням на "
                                                    : "елементів класів даних з посиланням на ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  if (extractAll)
    result += forC ? "документацію по структурі/об'єднанню кожного елементу."
                   : "документацію по класу кожного елементу.";
  else
    result +=
        QCString(forC ? "відповідні структури" : "відповідні класи") + ", до яких вони належать.";
  return result;
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorUkrainian::trLegendDocs()
{
  return QCString("Позначення, що використовуються у графах.<p>\n"
                  "Розглянемо такий приклад:\n"
                  "\\code\n"
                  "/*! Невидимий клас через обрізання графа */\n"
                  "class Invisible { };\n\n"
                  "/*! Обрізаний клас, відношення успадкування приховано */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Клас без документуючих коментарів quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Клас, успадкований відкрито */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Шаблон класу */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Клас, успадкований захищено */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Клас, успадкований приватно */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Клас, який використовує клас Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Клас, що успадковує кілька інших класів */\n"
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
                  "Таким чином, отримуємо наступний граф:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Прямокутники в цьому графі мають таке значення:\n"
         "<ul>\n"
         "<li>Заповнений чорний прямокутник позначає структуру або клас, для яких створено "
         "граф.\n"
         "<li>Прямокутник з чорною межею позначає документовану структуру або клас.\n"
         "<li>Прямокутник з сірою межею позначає недокументовану структуру або клас.\n"
         "<li>Прямокутник з червоною межею позначає документовану структуру або клас, для яких "
         "показано не всі відношення успадкування або включення. Граф обрізається, якщо він не "
         "вміщується у задані межі.\n"
         "</ul>\n"
         "Стрілки мають таке значення:\n"
         "<ul>\n"
         "<li>Темно-синя стрілка позначає відкрите успадкування між двома класами.\n"
         "<li>Темно-зелена стрілка позначає захищене успадкування.\n"
         "<li>Темно-червона стрілка позначає приватне успадкування.\n"
         "<li>Фіолетова пунктирна стрілка показує, що клас міститься в іншому класі або "
         "використовується ним. Стрілку підписано змінною (або змінними), через яку доступний "
         "клас або структура, на яку вона вказує.\n"
         "</ul>\n";
}

// ---- date and search --------------------------------------------------------------

QCString TranslatorUkrainian::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                         int minutes, int seconds, bool includeTime)
{
  static const char *const days[] = {"Понеділок", "Вівторок", "Середа", "Четвер",
                                     "П'ятниця",  "Субота",   "Неділя"};
  static const char *const months[] = {"січня",   "лютого", "березня",   "квітня",
                                       "травня",  "червня", "липня",     "серпня",
                                       "вересня", "жотня",  "листопада", "грудня"};
  QCString sdate;
  sdate.sprintf("%s, %d %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

QCString TranslatorUkrainian::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Не знайдено документів відповідно до вашого запиту.";
  if (numDocuments == 1) return "Було знайдено <b>1</b> документ відповідно до вашого запиту.";
  return "Було знайдено <b>$num</b> документів відповідно до вашого запиту. Найкращі "
         "відповідності показано спочатку.";
}

QCString TranslatorUkrainian::trPanelSynchronisationTooltip(bool enable)
{
  return QCString("клацніть мишкою, щоб ") + (enable ? "дозволити" : "заборонити") +
         " синхронізацію панелі";
}

QCString TranslatorUkrainian::trEnumGeneratedFromFiles(bool single)
{
  return QCString("Документацію для цього переліку булозгенеровано з ") +
         (single ? "наступного файла" : "наступних файлів") + ":";
}

QCString TranslatorUkrainian::trAndMore(const QCString &number)
{
  return "і ще  " + number + "...";
}
