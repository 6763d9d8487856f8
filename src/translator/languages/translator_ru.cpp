/*
 * Supplies the Russian wording for generated documentation, one phrase for each method, as UTF-8
 * text. Many phrases are constant, while others are assembled from a name, a count or a flag that
 * the caller passes in. Where C output needs other terms, the method reads OPTIMIZE_OUTPUT_FOR_C
 * from the configuration on each call, so no wording is cached here. Russian inflects nouns by
 * case and number, so the assembled phrases pick words or endings from tables and pass them to
 * shared helpers such as compoundKindWord, nounForm and markerList. The methods touch no member
 * data and need no call order; the inheritance and override lists all go through trWriteList.
 */
#include "translator_ru.h"

#include "config.h"
#include "languageshape.h"

// Gives an English, lower-case ASCII name, unlike the display phrases below, so it must not be
// translated.
QCString TranslatorRussian::idLanguage()
{
  return "russian";
}

// Returns two LaTeX preamble lines, each ending in a newline so that whatever follows starts on
// its own line. T2A is a Cyrillic font encoding, and babel's russian option selects the
// hyphenation and built-in captions; without T2A the Cyrillic text would lack suitable fonts.
QCString TranslatorRussian::latexLanguageSupportCommand()
{
  return "\\usepackage[T2A]{fontenc}\n\\usepackage[russian]{babel}\n";
}

QCString TranslatorRussian::idLanguageCharset()
{
  // The literals in this source are returned byte for byte, with no conversion, so the file itself
  // has to stay saved in the encoding named here. Saving it in another one would garble the
  // Cyrillic output while this name still claimed UTF-8.
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorRussian::trRelatedFunctions()
{
  return "Функции, относящиеся к классу";
}

// The parentheses and the full stop belong to the phrase, which reads "Note that these are not
// member functions".
QCString TranslatorRussian::trRelatedSubscript()
{
  return "(Обратите внимание: это не функции-члены.)";
}

QCString TranslatorRussian::trDetailedDescription()
{
  return "Подробное описание";
}

QCString TranslatorRussian::trMemberTypedefDocumentation()
{
  return "Описание определений типов";
}

QCString TranslatorRussian::trMemberEnumerationDocumentation()
{
  return "Описание перечислений";
}

QCString TranslatorRussian::trMemberFunctionDocumentation()
{
  return "Описание методов";
}

QCString TranslatorRussian::trMore()
{
  return "Подробнее...";
}

QCString TranslatorRussian::trListOfAllMembers()
{
  return "Список всех членов";
}

QCString TranslatorRussian::trMemberList()
{
  return "Список членов класса";
}

// First half of a sentence that trIncludingInheritedMembers completes. The trailing space
// separates the class name that goes between them: with Foo the whole reads "Полный список членов
// класса Foo, включая все унаследованные члены."
QCString TranslatorRussian::trThisIsTheListOfAllMembers()
{
  return "Полный список членов класса ";
}

QCString TranslatorRussian::trIncludingInheritedMembers()
{
  // Starts with a comma and no space because it attaches directly to the name before it, and it
  // brings the full stop that ends the sentence.
  return ", включая все унаследованные члены.";
}

QCString TranslatorRussian::trEnumName()
{
  return "имя перечисления";
}

QCString TranslatorRussian::trEnumValue()
{
  return "значение перечисления";
}

// Lower case with no trailing space or punctuation, so it suits the middle of a line and the
// caller has to supply the separator.
QCString TranslatorRussian::trDefinedIn()
{
  return "определено в";
}

// The text says "groups", not "modules". The word "модуль" is kept for the phrases further down,
// such as trModulesList and trModule, and mixing the two would make different listings look alike.
QCString TranslatorRussian::trModules()
{
  return "Группы";
}

QCString TranslatorRussian::trClassHierarchy()
{
  return "Иерархия классов";
}

QCString TranslatorRussian::trFileList()
{
  return "Список файлов";
}

QCString TranslatorRussian::trFileMembers()
{
  return "Члены файлов";
}

QCString TranslatorRussian::trRelatedPages()
{
  return "Связанные страницы";
}

QCString TranslatorRussian::trExamples()
{
  return "Примеры";
}

QCString TranslatorRussian::trSearch()
{
  return "Поиск";
}

// Says that the list is sorted roughly, but not completely, alphabetically. trDirDescription uses
// the same wording for directories, so a change to one should be carried over to the other.
QCString TranslatorRussian::trClassHierarchyDescription()
{
  return "Список наследований упорядочен примерно, но не полностью, по алфавиту:";
}

QCString TranslatorRussian::trExamplesDescription()
{
  return "Список всех примеров:";
}

QCString TranslatorRussian::trRelatedPagesDescription()
{
  return "Список всех связанных страниц документации:";
}

QCString TranslatorRussian::trModulesDescription()
{
  return "Список всех групп:";
}

QCString TranslatorRussian::trDocumentation()
{
  return "Документация";
}

// Uses "групп" to agree with trModules; trModulesIndex is the counterpart that really says
// "модулей".
QCString TranslatorRussian::trModuleIndex()
{
  return "Указатель групп";
}

QCString TranslatorRussian::trHierarchicalIndex()
{
  return "Иерархический указатель";
}

QCString TranslatorRussian::trFileIndex()
{
  return "Указатель файлов";
}

QCString TranslatorRussian::trModuleDocumentation()
{
  return "Описание групп";
}

QCString TranslatorRussian::trFileDocumentation()
{
  return "Описание файлов";
}

QCString TranslatorRussian::trExampleDocumentation()
{
  return "Описание примеров";
}

QCString TranslatorRussian::trPageDocumentation()
{
  return "Описание страниц";
}

QCString TranslatorRussian::trReferenceManual()
{
  return "Справочное руководство";
}

QCString TranslatorRussian::trDefines()
{
  return "Макросы";
}

QCString TranslatorRussian::trFuncProtos()
{
  return "Прототипы функций";
}

QCString TranslatorRussian::trTypedefs()
{
  return "Определения типов";
}

QCString TranslatorRussian::trEnumerations()
{
  return "Перечисления";
}

QCString TranslatorRussian::trFunctions()
{
  return "Функции";
}

QCString TranslatorRussian::trVariables()
{
  return "Переменные";
}

QCString TranslatorRussian::trEnumerationValues()
{
  return "Элементы перечислений";
}

QCString TranslatorRussian::trDefineDocumentation()
{
  return "Описание макросов";
}

QCString TranslatorRussian::trFunctionPrototypeDocumentation()
{
  return "Описание прототипов функций";
}

QCString TranslatorRussian::trTypedefDocumentation()
{
  return "Описание определений типов";
}

QCString TranslatorRussian::trEnumerationTypeDocumentation()
{
  return "Описание перечисляемых типов";
}

QCString TranslatorRussian::trFunctionDocumentation()
{
  return "Описание функций";
}

QCString TranslatorRussian::trVariableDocumentation()
{
  return "Описание переменных";
}

// Lower case, in contrast to the capitalised form that trAuthor can give.
QCString TranslatorRussian::trWrittenBy()
{
  return "автор";
}

QCString TranslatorRussian::trForInternalUseOnly()
{
  return "Только для внутреннего использования.";
}

QCString TranslatorRussian::trWarning()
{
  return "Предупреждение";
}

QCString TranslatorRussian::trVersion()
{
  return "Версия";
}

QCString TranslatorRussian::trDate()
{
  return "Дата";
}

QCString TranslatorRussian::trReturns()
{
  return "Возвращает";
}

QCString TranslatorRussian::trSeeAlso()
{
  return "См. также";
}

QCString TranslatorRussian::trParameters()
{
  return "Аргументы";
}

QCString TranslatorRussian::trExceptions()
{
  return "Исключения";
}

// Ends without a full stop because the name of the generating system is expected to follow.
// trGeneratedAt closes with the same words for the same reason.
QCString TranslatorRussian::trGeneratedBy()
{
  return "Создано системой";
}

QCString TranslatorRussian::trNamespaceList()
{
  return "Список пространств имен";
}

QCString TranslatorRussian::trFriends()
{
  return "Друзья";
}

QCString TranslatorRussian::trRelatedFunctionDocumentation()
{
  return "Описание друзей и функций, относящихся к классу";
}

// Access levels are rendered as "открытый" for public, "защищенный" for protected and "закрытый"
// for private. The slot, type and attribute headings and the arrow descriptions in trLegendDocs
// use the same three terms, so they should be changed together.
QCString TranslatorRussian::trPublicMembers()
{
  return "Открытые члены";
}

QCString TranslatorRussian::trPublicSlots()
{
  return "Открытые слоты";
}

QCString TranslatorRussian::trSignals()
{
  return "Сигналы";
}

QCString TranslatorRussian::trStaticPublicMembers()
{
  return "Открытые статические члены";
}

QCString TranslatorRussian::trProtectedMembers()
{
  return "Защищенные члены";
}

QCString TranslatorRussian::trProtectedSlots()
{
  return "Защищенные слоты";
}

QCString TranslatorRussian::trStaticProtectedMembers()
{
  return "Защищенные статические члены";
}

QCString TranslatorRussian::trPrivateMembers()
{
  return "Закрытые члены";
}

QCString TranslatorRussian::trPrivateSlots()
{
  return "Закрытые слоты";
}

QCString TranslatorRussian::trStaticPrivateMembers()
{
  return "Закрытые статические члены";
}

QCString TranslatorRussian::trNamespaceMembers()
{
  return "Члены пространств имен";
}

QCString TranslatorRussian::trNamespaceIndex()
{
  return "Указатель пространств имен";
}

QCString TranslatorRussian::trNamespaceDocumentation()
{
  return "Описание пространств имен";
}

QCString TranslatorRussian::trNamespaces()
{
  return "Пространства имен";
}

QCString TranslatorRussian::trAlphabeticalList()
{
  return "Алфавитный указатель";
}

QCString TranslatorRussian::trReturnValues()
{
  return "Возвращаемые значения";
}

QCString TranslatorRussian::trMainPage()
{
  return "Главная страница";
}

// The full stop marks the abbreviation and is part of the text, so a caller should not add
// another.
QCString TranslatorRussian::trPageAbbreviation()
{
  return "стр.";
}

QCString TranslatorRussian::trDefinedAtLineInSourceFile()
{
  // The markers are replaced outside this method: @0 stands after the word for line and @1 after
  // the word for file. Russian word order puts the file first, so they appear in reverse;
  // renumbering them to read 0, 1 would swap the file and the line in the output.
  return "См. определение в файле @1 строка @0";
}

QCString TranslatorRussian::trDefinedInSourceFile()
{
  // With no line number to show, @0 marks the file here, whereas in trDefinedAtLineInSourceFile
  // the file is @1.
  return "См. определение в файле @0";
}

QCString TranslatorRussian::trDeprecated()
{
  return "Устарело";
}

QCString TranslatorRussian::trConstructorDocumentation()
{
  // The "(ы)" covers one or several constructors, while the destructor stays singular because a
  // class has at most one.
  return "Конструктор(ы) и деструктор";
}

QCString TranslatorRussian::trGotoSourceCode()
{
  return "Перейти к исходному тексту этого файла.";
}

QCString TranslatorRussian::trGotoDocumentation()
{
  return "Перейти к описанию этого файла.";
}

QCString TranslatorRussian::trPrecondition()
{
  return "Предусловие";
}

QCString TranslatorRussian::trPostcondition()
{
  return "Постусловие";
}

QCString TranslatorRussian::trInvariant()
{
  return "Инвариант";
}

// The colon is included, as it is in trDefineValue, so the value can follow directly.
QCString TranslatorRussian::trInitialValue()
{
  return "Начальное значение:";
}

// Lower-case noun phrase meaning "source text", without punctuation.
QCString TranslatorRussian::trCode()
{
  return "исходный текст";
}

QCString TranslatorRussian::trGraphicalHierarchy()
{
  return "Графическая иерархия классов";
}

QCString TranslatorRussian::trGotoGraphicalHierarchy()
{
  return "Перейти к графической иерархии классов";
}

QCString TranslatorRussian::trGotoTextualHierarchy()
{
  return "Перейти к текстовой иерархии классов";
}

QCString TranslatorRussian::trPageIndex()
{
  return "Указатель страниц";
}

QCString TranslatorRussian::trNote()
{
  return "Заметки";
}

QCString TranslatorRussian::trPublicTypes()
{
  return "Открытые типы";
}

QCString TranslatorRussian::trStaticPublicAttribs()
{
  return "Открытые статические атрибуты";
}

QCString TranslatorRussian::trProtectedTypes()
{
  return "Защищенные типы";
}

QCString TranslatorRussian::trProtectedAttribs()
{
  return "Защищенные атрибуты";
}

QCString TranslatorRussian::trStaticProtectedAttribs()
{
  return "Защищенные статические атрибуты";
}

QCString TranslatorRussian::trPrivateTypes()
{
  return "Закрытые типы";
}

QCString TranslatorRussian::trPrivateAttribs()
{
  return "Закрытые атрибуты";
}

QCString TranslatorRussian::trStaticPrivateAttribs()
{
  return "Закрытые статические атрибуты";
}

QCString TranslatorRussian::trTodo()
{
  return "Необходимо сделать";
}

QCString TranslatorRussian::trTodoList()
{
  return "Список задач";
}

// Means "used in" and forms a pair with trReferences, "uses". The two describe opposite directions
// of the same relation, so swapping them would reverse the meaning of the cross-references.
QCString TranslatorRussian::trReferencedBy()
{
  return "Используется в";
}

QCString TranslatorRussian::trRemarks()
{
  return "Примечания";
}

QCString TranslatorRussian::trAttention()
{
  return "Внимание";
}

// Describes the files that directly or indirectly include this one. It takes no file name, unlike
// trInclDepGraph, which covers the opposite direction and names the file.
QCString TranslatorRussian::trInclByDepGraph()
{
  return "Граф файлов, которые прямо или косвенно включают этот файл:";
}

// An open phrase, "starting from", that only makes sense when something such as a version follows
// it.
QCString TranslatorRussian::trSince()
{
  return "Начиная с";
}

QCString TranslatorRussian::trLegendTitle()
{
  return "Легенда графа";
}

// The short lower-case word, while trLegendTitle gives the full heading "Легенда графа".
QCString TranslatorRussian::trLegend()
{
  return "легенда";
}

QCString TranslatorRussian::trTest()
{
  return "Тест";
}

QCString TranslatorRussian::trTestList()
{
  return "Список тестов";
}

QCString TranslatorRussian::trDCOPMethods()
{
  return "Методы DCOP";
}

QCString TranslatorRussian::trProperties()
{
  return "Свойства";
}

QCString TranslatorRussian::trPropertyDocumentation()
{
  return "Описание свойств";
}

QCString TranslatorRussian::trPackageList()
{
  return "Список пакетов";
}

QCString TranslatorRussian::trPackageListDescription()
{
  return "Список пакетов с кратким описанием (если оно есть):";
}

QCString TranslatorRussian::trPackages()
{
  return "Пакеты";
}

QCString TranslatorRussian::trDefineValue()
{
  return "Значение:";
}

QCString TranslatorRussian::trBug()
{
  return "Ошибка";
}

QCString TranslatorRussian::trBugList()
{
  return "Список ошибок";
}

// Returned as a string of digits, ready to be placed in RTF text. It is separate from
// idLanguageCharset, which reports utf-8, so changing one does not change the other.
QCString TranslatorRussian::trRTFansicp()
{
  return "1251";
}

QCString TranslatorRussian::trRTFCharSet()
{
  return "204";
}

QCString TranslatorRussian::trRTFGeneralIndex()
{
  return "Предметный указатель";
}

QCString TranslatorRussian::trReferences()
{
  return "Использует";
}

QCString TranslatorRussian::trRTFTableOfContents()
{
  return "Содержание";
}

QCString TranslatorRussian::trDeprecatedList()
{
  return "Список устаревших элементов";
}

QCString TranslatorRussian::trEvents()
{
  return "События";
}

QCString TranslatorRussian::trEventDocumentation()
{
  return "Описание событий";
}

QCString TranslatorRussian::trPackageTypes()
{
  return "Типы пакета";
}

// The text says "functions of the package", which keeps it distinct from trPackageAttribs and
// trPackageTypes.
QCString TranslatorRussian::trPackageMembers()
{
  return "Функции пакета";
}

QCString TranslatorRussian::trStaticPackageMembers()
{
  return "Статические функции пакета";
}

QCString TranslatorRussian::trPackageAttribs()
{
  return "Атрибуты пакета";
}

QCString TranslatorRussian::trStaticPackageAttribs()
{
  return "Статические атрибуты пакета";
}

QCString TranslatorRussian::trAll()
{
  return "Все";
}

// Covers the calls made by the function; trCallerGraph covers the calls that lead to it. Both
// include the closing colon.
QCString TranslatorRussian::trCallGraph()
{
  return "Граф вызовов этой функции:";
}

// An imperative, "search", whereas trSearch is the noun and trSearching adds dots to show a search
// in progress.
QCString TranslatorRussian::trSearchForIndex()
{
  return "Искать";
}

QCString TranslatorRussian::trSearchResultsTitle()
{
  return "Результаты поиска";
}

QCString TranslatorRussian::trSearchMatches()
{
  return "Совпадения:";
}

QCString TranslatorRussian::trDirIndex()
{
  return "Иерархия директорий";
}

QCString TranslatorRussian::trDirDocumentation()
{
  return "Описание директорий";
}

QCString TranslatorRussian::trDirectories()
{
  return "Директории";
}

QCString TranslatorRussian::trDirDescription()
{
  return "Иерархия директорий упорядочена примерно, но не полностью, по алфавиту:";
}

QCString TranslatorRussian::trOverloadText()
{
  // The two adjacent literals are joined by the compiler, so the space at the end of the first is
  // what separates "только" from "принимаемыми".
  return "Эта функция-член перегружена для удобства. Она отличается от описанной выше только "
         "принимаемыми аргументами.";
}

QCString TranslatorRussian::trCallerGraph()
{
  return "Граф вызовов, ведущих к этой функции:";
}

QCString TranslatorRussian::trEnumerationValueDocumentation()
{
  return "Описание элементов перечисления";
}

// The Fortran variants are separate methods with their own terms, so none of them looks at
// OPTIMIZE_OUTPUT_FOR_C; choosing between them and the general phrases is left to the caller.
QCString TranslatorRussian::trMemberFunctionDocumentationFortran()
{
  return "Описание функций и подпрограмм-членов";
}

QCString TranslatorRussian::trCompoundListFortran()
{
  return "Список типов данных";
}

QCString TranslatorRussian::trCompoundMembersFortran()
{
  return "Поля данных";
}

QCString TranslatorRussian::trCompoundListDescriptionFortran()
{
  return "Типы данных с кратким описанием:";
}

QCString TranslatorRussian::trCompoundIndexFortran()
{
  return "Указатель типов данных";
}

QCString TranslatorRussian::trTypeDocumentation()
{
  return "Описание типов данных";
}

QCString TranslatorRussian::trSubprograms()
{
  return "Функции и подпрограммы";
}

QCString TranslatorRussian::trSubprogramDocumentation()
{
  return "Описание функций и подпрограмм";
}

QCString TranslatorRussian::trDataTypes()
{
  return "Типы данных";
}

// Here "модулей" means real modules, as opposed to the groups named by trModules.
QCString TranslatorRussian::trModulesList()
{
  return "Список модулей";
}

QCString TranslatorRussian::trModulesMembers()
{
  return "Члены модулей";
}

QCString TranslatorRussian::trModulesIndex()
{
  return "Указатель модулей";
}

QCString TranslatorRussian::trTypeConstraints()
{
  return "Ограничения типов";
}

QCString TranslatorRussian::trLoading()
{
  return "Загрузка...";
}

QCString TranslatorRussian::trGlobalNamespace()
{
  return "Глобальное пространство имен";
}

QCString TranslatorRussian::trSearching()
{
  return "Поиск...";
}

QCString TranslatorRussian::trNoMatches()
{
  return "Ничего не найдено";
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorRussian::trMemberDataDocumentation()
{
  // C has no classes, so its wording speaks of fields. The methods in this group share one
  // pattern: the C text returns early and the last line is the general case.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Описание полей";
  return "Описание данных класса";
}

QCString TranslatorRussian::trCompoundList()
{
  // This early return gives the same words as trCompounds and trClasses do for C, which keeps the
  // list title and the section headings consistent.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структуры данных";
  return "Список классов";
}

QCString TranslatorRussian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Поля структур";
  return "Члены классов";
}

QCString TranslatorRussian::trCompoundListDescription()
{
  // The C text names only data structures, while the general one also lists classes, unions and
  // interfaces.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структуры данных с кратким описанием:";
  return "Классы, структуры, объединения и интерфейсы с кратким описанием:";
}

QCString TranslatorRussian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Указатель структур данных";
  return "Указатель классов";
}

QCString TranslatorRussian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Описание структур данных";
  return "Описание классов";
}

QCString TranslatorRussian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структуры данных";
  return "Классы";
}

QCString TranslatorRussian::trPublicAttribs()
{
  // In C every field is accessible, so the C wording drops the word for "public" and says just
  // "data fields".
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Поля данных";
  return "Открытые атрибуты";
}

QCString TranslatorRussian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структуры данных";
  return "Классы";
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorRussian::trGeneratedAutomatically(const char *s)
{
  // Each piece brings its own spaces, so the optional middle part can be left out cleanly. A null
  // s gives "Автоматически создано Quorvex из исходного текста."; with s = "Foo" the words " для
  // Foo" come before " из".
  QCString result("Автоматически создано Quorvex");
  if (s) result += QCString(" для ") + s;
  result += " из исходного текста.";
  return result;
}

// The project name comes before the date in the sentence, the reverse of the parameter order. The
// text stops after "Создано системой" so that the generator's name can follow.
QCString TranslatorRussian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result("Документация ");
  if (projName) result += QCString("по ") + projName;
  result += QCString(". Последние изменения: ") + date + ". Создано системой";
  return result;
}

// ---- completeness phrases ---------------------------------------------------------

static const char *documented(bool extractAll)
{
  // The adjective carries its own trailing space, so the result can be placed straight before a
  // noun and the empty case leaves no double space. It is genitive plural and therefore fits only
  // after wording such as "список" or "список всех", with a genitive plural noun after it.
  return extractAll ? "" : "документированных ";
}

QCString TranslatorRussian::trFileListDescription(bool extractAll)
{
  // With extractAll true this gives "Полный список файлов."; with false it gives "Полный список
  // документированных файлов."
  return QCString("Полный список ") + documented(extractAll) + "файлов.";
}

QCString TranslatorRussian::trCompoundMembersDescription(bool extractAll)
{
  // Read once because the option selects words in two places, and both halves of the sentence have
  // to agree on structures or classes.
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  QCString result = QCString("Список всех ") + documented(extractAll);
  result += forC ? "членов структур данных со ссылками на " : "членов классов со ссылками на ";
  // When only documented members are listed, the links lead to documentation; otherwise they lead
  // to the owning structures or classes. For C with extractAll true the result is "Список всех
  // членов структур данных со ссылками на структуры, к которым они принадлежат."
  if (!extractAll)
    result += forC ? "документацию по структуре для каждого члена."
                   : "документацию по классу для каждого члена.";
  else
    result += QCString(forC ? "структуры" : "классы") + ", к которым они принадлежат.";
  return result;
}

QCString TranslatorRussian::trFileMembersDescription(bool extractAll)
{
  QCString result = QCString("Список всех ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "функций, переменных, макроопределений, перечислений и определений типов"
                : "членов файлов ";
  result += " со ссылками на ";
  // The tail follows the same rule as trCompoundMembersDescription: listing everything links to
  // the containing files, and listing documented items links to their documentation.
  result += extractAll ? "файлы, к которым они принадлежат." : "документацию.";
  return result;
}

QCString TranslatorRussian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Полный список ") + documented(extractAll) + "пространств имен.";
}

QCString TranslatorRussian::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Полный список ") + documented(extractAll) + "членов простанств имен.";
}

QCString TranslatorRussian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The ending depends on the same flag as the adjective: with extractAll true the links go to the
  // containing structure, with false to the documentation of each member.
  return QCString("Список всех ") + documented(extractAll) + "членов типа со ссылками " +
         (extractAll ? "на содержащую структуру:" : "на документацию для каждого члена:");
}

QCString TranslatorRussian::trModulesListDescription(bool extractAll)
{
  return QCString("Аннотированный список") + documented(extractAll) + "модулей:";
}

QCString TranslatorRussian::trModulesMemberDescription(bool extractAll)
{
  return QCString("Список всех ") + documented(extractAll) + "модулей со ссылками " +
         (extractAll ? "на документацию для каждого члена:" : "на модули, их содержащие:");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorRussian::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  // Nominative forms, for use when the kind word opens the phrase. The entries follow the same
  // order as the genitive table, because compType selects from either one; a new kind needs an
  // entry in both at the same position.
  static const char *const plain[7] = {"Класс",    "Структура", "Объединение", "Интерфейс",
                                       "Протокол", "Категория", "Исключение"};
  // Genitive forms, needed because "Шаблон" (template) governs that case: a class template Foo
  // reads "Шаблон класса Foo", while an ordinary class reads "Класс Foo".
  static const char *const genitive[7] = {"класса",    "структуры", "объединения", "интерфейса",
                                          "протокола", "категории", "исключения"};
  QCString result;
  if (isTemplate)
    result = QCString("Шаблон ") + compoundKindWord(compType, genitive);
  else
    result = compoundKindWord(compType, plain);
  result += QCString(" ") + clName;
  return result;
}

QCString TranslatorRussian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  // These entries start with a space because the name comes first here: foo as a type reads "foo
  // Тип". The genitive entries have none, since the " Шаблон " put before them already supplies
  // the spaces, as in "foo Шаблон типа".
  static const char *const plain[7] = {" Модуль",   " Тип",       " Объединение", " Интерфейс",
                                       " Протокол", " Категория", " Исключение"};
  static const char *const genitive[7] = {"модуля",    "типа",      "объединения", "интерфейса",
                                          "протокола", "категории", "исключения"};
  QCString result(clName);
  if (isTemplate)
    result += QCString(" Шаблон ") + compoundKindWord(compType, genitive);
  else
    result += compoundKindWord(compType, plain);
  return result;
}

QCString TranslatorRussian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Word stems without their case endings. An ending from one of the next two tables is glued on
  // without a space, so all three tables must keep the same order and length.
  static const char *const stems[7] = {"класс",    "структур", "объединени", "интерфейс",
                                       "протокол", "категори", "исключени"};
  // Genitive singular endings: "класс" + "а" gives "класса" and "структур" + "ы" gives
  // "структуры".
  static const char *const singleEndings[7] = {"а", "ы", "я", "а", "а", "и", "я"};
  // Genitive plural endings: "класс" + "ов" gives "классов" and "объединени" + "й" gives
  // "объединений". The entry for "структур" is an empty string because the stem is already the
  // complete plural form; it still has to be there to keep the later entries aligned.
  static const char *const manyEndings[7] = {"ов", "", "й", "ов", "ов", "й", "й"};
  // The flag single affects two words: the ending of the kind noun and that of "файл", which
  // becomes "файле:" or "файлах:". For a class in one file the result is "Объявления и описания
  // членов класса находятся в файле:".
  return QCString("Объявления и описания членов ") + compoundKindWord(compType, stems) +
         compoundKindWord(compType, single ? singleEndings : manyEndings) + " находятся в файл" +
         (single ? "е:" : "ах:");
}

QCString TranslatorRussian::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  // Full dative forms, as required after "по". The kind noun stays singular here whatever single
  // says, so one table is enough.
  static const char *const words[7] = {"модулю",    "типу",      "объединению", "интерфейсу",
                                       "протоколу", "кетегории", "исключению"};
  // Only the closing words depend on the number of files: "следующ" continues as "следующего
  // файла:" or "следующих файлов:".
  return QCString("Документация по ") + compoundKindWord(compType, words) +
         " сгенерирована на основе следующ" + (single ? "его файла:" : "их файлов:");
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorRussian::trWriteList(int numEntries)
{
  // Supplies the Russian "and", with a space on each side, as the joining text. The six list
  // phrases below call this method, so a change here alters them all.
  return markerList(numEntries, " и ");
}

QCString TranslatorRussian::trInheritsList(int numEntries)
{
  return "Базовые классы:" + trWriteList(numEntries) + ".";
}

QCString TranslatorRussian::trInheritedByList(int numEntries)
{
  return "Производные классы:" + trWriteList(numEntries) + ".";
}

QCString TranslatorRussian::trReimplementedFromList(int numEntries)
{
  // The wording depends on the count: one entry gives "метод предка" (method of the ancestor) and
  // two or more give "методы предков". A count of zero would take the singular branch.
  return QCString("Переопределяет метод") + (numEntries > 1 ? "ы предков" : " предка") + " " +
         trWriteList(numEntries) + ".";
}

QCString TranslatorRussian::trReimplementedInList(int numEntries)
{
  // This wording does not change with the number of entries, so no branch on numEntries is needed,
  // unlike in trReimplementedFromList.
  return "Переопределяется в " + trWriteList(numEntries) + ".";
}

QCString TranslatorRussian::trImplementedFromList(int numEntries)
{
  return "Замещает " + trWriteList(numEntries) + ".";
}

QCString TranslatorRussian::trImplementedInList(int numEntries)
{
  return "Замещается в " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorRussian::trClassDiagram(const char *clName)
{
  return QCString("Граф наследования:") + clName + ":";
}

QCString TranslatorRussian::trFileReference(const char *fileName)
{
  return QCString("Файл ") + fileName;
}

QCString TranslatorRussian::trNamespaceReference(const char *namespaceName)
{
  return QCString("Пространство имен ") + namespaceName;
}

// The word "класса" is fixed in the text, so the phrase speaks of a class whatever kind of
// compound the name belongs to.
QCString TranslatorRussian::trCollaborationDiagram(const char *clName)
{
  return QCString("Граф связей класса ") + clName + ":";
}

QCString TranslatorRussian::trInclDepGraph(const char *fName)
{
  return QCString("Граф включаемых заголовочных файлов для ") + fName + ":";
}

QCString TranslatorRussian::trPackage(const char *name)
{
  return QCString("Пакет ") + name;
}

// The parameter is a non-const reference, so a temporary cannot be passed, although the method
// only reads it and returns a new string.
QCString TranslatorRussian::trSourceFile(QCString &filename)
{
  return "Исходный файл " + filename;
}

QCString TranslatorRussian::trDirReference(const char *dirName)
{
  return QCString("Содержание директории ") + dirName;
}

QCString TranslatorRussian::trModuleReference(const char *namespaceName)
{
  return QCString("Модуль ") + namespaceName;
}

// The name comes first here, whereas the neighbouring phrases put it after the Russian words.
QCString TranslatorRussian::trDirRelation(const char *name)
{
  return QCString(name) + " Связь";
}

QCString TranslatorRussian::trDirDependency(const char *name)
{
  return QCString("Диаграмма каталогов для ") + name;
}

QCString TranslatorRussian::trFileIn(const char *name)
{
  return QCString("Файл в ") + name;
}

QCString TranslatorRussian::trIncludesFileIn(const char *name)
{
  return QCString("Включает файл в ") + name;
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorRussian::trClass(bool first_capital, bool singular)
{
  // C output uses a fixed phrase in place of the inflected noun, so only first_capital still has
  // an effect.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return first_capital ? "Структуры данных" : "структуры данных";
  // The arguments are the capitalised stem, the lower-case stem, the singular ending and the
  // plural ending. "Класс" is already complete in the singular, hence the empty ending, and takes
  // "ы" in the plural. The noun methods below follow the same layout.
  return nounForm(first_capital, singular, "Класс", "класс", "", "ы");
}

QCString TranslatorRussian::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Файл", "файл", "", "ы");
}

QCString TranslatorRussian::trNamespace(bool first_capital, bool singular)
{
  // Only the first word of this two-word term changes, so the unchanging " имен" is carried inside
  // both endings: "Пространство имен" and "Пространства имен".
  return nounForm(first_capital, singular, "Пространств", "пространств", "о имен", "а имен");
}

QCString TranslatorRussian::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Групп", "групп", "а", "ы");
}

QCString TranslatorRussian::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Страниц", "страниц", "а", "ы");
}

QCString TranslatorRussian::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Член", "член", "", "ы");
}

QCString TranslatorRussian::trGlobal(bool first_capital, bool singular)
{
  // An adjective rather than a noun, so its endings differ from the others: "Глобальный" in the
  // singular and "Глобальные" in the plural.
  return nounForm(first_capital, singular, "Глобальны", "глобальны", "й", "е");
}

QCString TranslatorRussian::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Автор", "автор", "", "ы");
}

QCString TranslatorRussian::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Директори", "директори", "я", "и");
}

QCString TranslatorRussian::trModule(bool first_capital, bool singular)
{
  // The stem stops before the soft sign because the plural replaces it: "Модуль" becomes "Модули".
  // Using the full singular as the stem would give a misspelt plural.
  return nounForm(first_capital, singular, "Модул", "модул", "ь", "и");
}

QCString TranslatorRussian::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Тип", "тип", "", "ы");
}

QCString TranslatorRussian::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Подпрограмм", "подпрограмм", "а", "ы");
}

// ---- search, legend and date ------------------------------------------------------

QCString TranslatorRussian::trSearchResults(int numDocuments)
{
  // Zero and one have complete sentences of their own, since neither fits the general wording; the
  // count 1 is written directly into its text.
  if (numDocuments == 0) return "К сожалению, по вашему запросу ничего не найдено.";
  if (numDocuments == 1) return "Найден 1 документ.";
  // $num is returned as a literal placeholder, not replaced by numDocuments here, so it must
  // survive editing unchanged. The bracketed endings are there because Russian uses different noun
  // forms after 2 and after 5, and a single text serves every larger count.
  return "Найден(о) <b>$num</b> документ(ов). Документы отсортированы по степени "
         "соответствия запросу.";
}

QCString TranslatorRussian::trLegendDocs()
{
  return QCString("Эта страница объясняет, как читать графы, которые создает quorvex.<p>\n"
                  "Рассмотрим следующий пример:\n"
                  "\\code\n"
                  "/*! Невидимый класс: граф обрезан */\n"
                  "class Invisible { };\n\n"
                  "/*! Обрезанный класс: отношение наследования скрыто */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Класс без документирующих комментариев quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Класс, от которого наследуют открыто */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Шаблонный класс */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Класс, от которого наследуют защищенно */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Класс, от которого наследуют закрыто */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Класс, который использует класс Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Класс, который наследует несколько других классов */\n"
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
                  "Если значение \\c MAX_DOT_GRAPH_HEIGHT в файле конфигурации равно 240, "
                  "получится следующий граф:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Прямоугольники в этом графе имеют следующий смысл:\n"
         "<ul>\n"
         "<li>Заполненный черным прямоугольник обозначает структуру или класс, для которых "
         "создан граф.\n"
         "<li>Прямоугольник с черной границей обозначает документированную структуру или "
         "класс.\n"
         "<li>Прямоугольник с серой границей обозначает недокументированную структуру или "
         "класс.\n"
         "<li>Прямоугольник с красной границей обозначает документированную структуру или "
         "класс, для которых показаны не все отношения наследования или включения. Граф "
         "обрезается, если он не помещается в заданные границы.\n"
         "</ul>\n"
         "Стрелки имеют следующий смысл:\n"
         "<ul>\n"
         "<li>Темно-синяя стрелка обозначает открытое наследование между двумя классами.\n"
         "<li>Темно-зеленая стрелка обозначает защищенное наследование.\n"
         "<li>Темно-красная стрелка обозначает закрытое наследование.\n"
         "<li>Фиолетовая пунктирная стрелка показывает, что класс содержится в другом классе "
         "или используется им. Стрелка подписана переменной (или переменными), через которую "
         "доступен указываемый класс или структура.\n"
         "<li>Желтая пунктирная стрелка связывает экземпляр шаблона с шаблоном класса, из "
         "которого он создан. Стрелка подписана параметрами экземпляра шаблона.\n"
         "</ul>\n";
}

// Builds the date in the order weekday, day, month, year, with abbreviated names, and appends the
// time only on request.
QCString TranslatorRussian::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                       int minutes, int seconds, bool includeTime)
{
  // The table starts with Monday and ends with Sunday, and dayName picks from it; rearranging the
  // entries would show wrong weekdays.
  static const char *const days[] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
  static const char *const months[] = {"Янв", "Фев", "Мар", "Апр", "Май", "Июн",
                                       "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"};
  QCString sdate;
  // The day is printed without padding, so the 5th appears as "5", unlike the two-digit time
  // fields.
  sdate.sprintf("%s %d %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  if (includeTime)
  {
    QCString stime;
    // The time is formatted into its own string because sprintf replaces the contents of the
    // string it is called on; using sdate again would lose the date. The leading space separates
    // the two parts, and %.2d pads each field, so 9, 7 and 3 give " 09:07:03".
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}
