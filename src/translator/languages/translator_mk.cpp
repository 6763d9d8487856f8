/*
 * Supplies the Macedonian wording of the generated documentation, returning each phrase as a
 * string built on demand. Most methods return one fixed phrase; the others assemble a sentence
 * from a name, a count, a kind of compound or a flag. They store nothing between calls and read
 * OPTIMIZE_OUTPUT_FOR_C and DOT_IMAGE_FORMAT when called, so call order does not matter. Repeated
 * sentence parts live in two file-local helpers, generatedFrom and listOfAll, while nounForm,
 * compoundKindWord and markerList receive the Macedonian pieces as arguments. The class body in
 * translator_mk.h holds just two macros, so a method defined here compiles only if they declare it
 * with the same signature.
 */
#include "translator_mk.h"

#include "config.h"
#include "languageshape.h"

QCString TranslatorMacedonian::idLanguage()
{
  // An identifier in plain ASCII rather than text for the reader, so it is not translated like the
  // phrases further down.
  return "macedonian";
}

QCString TranslatorMacedonian::latexLanguageSupportCommand()
{
  // The doubled backslash leaves a single one in the LaTeX output, and the newline ends the line
  // so that the next thing written does not land behind the package command.
  return "\\usepackage[macedonian]{babel}\n";
}

QCString TranslatorMacedonian::idLanguageCharset()
{
  // The Cyrillic literals below are returned byte for byte with no conversion, so the encoding
  // this file is saved in has to stay the one named here.
  return "UTF-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorMacedonian::trRelatedFunctions()
{
  return "Поврзани функции";
}

QCString TranslatorMacedonian::trRelatedSubscript()
{
  // The parentheses and the full stop are part of the phrase, so the remark can stand alone beside
  // a heading.
  return "(Забелешка: овие не се функции членови.)";
}

QCString TranslatorMacedonian::trDetailedDescription()
{
  return "Детален опис";
}

QCString TranslatorMacedonian::trMemberTypedefDocumentation()
{
  return "Документација на дефиниции на тип";
}

QCString TranslatorMacedonian::trMemberEnumerationDocumentation()
{
  return "Документација на набројувања";
}

QCString TranslatorMacedonian::trMemberFunctionDocumentation()
{
  return "Документација на функции членови";
}

QCString TranslatorMacedonian::trMemberDataDocumentation()
{
  return "Документација на податочни членови";
}

QCString TranslatorMacedonian::trMore()
{
  return "Повеќе...";
}

QCString TranslatorMacedonian::trListOfAllMembers()
{
  return "Список на сите членови";
}

QCString TranslatorMacedonian::trMemberList()
{
  return "Список на членови";
}

QCString TranslatorMacedonian::trThisIsTheListOfAllMembers()
{
  // An unfinished sentence: it ends in the preposition and a space, ready for a name to follow.
  // Dropping that trailing space would glue the name to the preposition.
  return "Ова е целосниот список на членови на ";
}

QCString TranslatorMacedonian::trIncludingInheritedMembers()
{
  // Continues the sentence begun by trThisIsTheListOfAllMembers after the name, which is why it
  // opens with a comma and no space and brings the closing full stop. With a class Foo the whole
  // reads "Ова е целосниот список на членови на Foo, вклучувајќи ги сите наследени членови."
  return ", вклучувајќи ги сите наследени членови.";
}

QCString TranslatorMacedonian::trEnumName()
{
  return "име на набројувањето";
}

QCString TranslatorMacedonian::trEnumValue()
{
  return "вредност на набројувањето";
}

QCString TranslatorMacedonian::trDefinedIn()
{
  return "дефинирано во";
}

QCString TranslatorMacedonian::trModules()
{
  return "Модули";
}

QCString TranslatorMacedonian::trClassHierarchy()
{
  return "Стебло на класи";
}

QCString TranslatorMacedonian::trFileList()
{
  return "Список на Датотеки";
}

QCString TranslatorMacedonian::trRelatedPages()
{
  return "Поврзани страни";
}

QCString TranslatorMacedonian::trExamples()
{
  return "Примери";
}

QCString TranslatorMacedonian::trSearch()
{
  return "Пребарај";
}

QCString TranslatorMacedonian::trClassHierarchyDescription()
{
  // The wording promises a rough alphabetical order and no more, so it stays true for a tree whose
  // entries are not strictly sorted. The colon leads into the listing and belongs to the phrase.
  return "Ова стебло на наследување е подредено приближно, но не целосно, по азбучен ред:";
}

QCString TranslatorMacedonian::trExamplesDescription()
{
  return "Список на сите примери:";
}

QCString TranslatorMacedonian::trRelatedPagesDescription()
{
  return "Список на сите поврзани страни со документација:";
}

QCString TranslatorMacedonian::trModulesDescription()
{
  return "Список на сите модули:";
}

QCString TranslatorMacedonian::trDocumentation()
{
  return "Документација";
}

QCString TranslatorMacedonian::trModuleIndex()
{
  // trModulesList and trModulesIndex return this same text from literals of their own, so a change
  // of wording here does not reach them.
  return "Попис на Модули";
}

QCString TranslatorMacedonian::trHierarchicalIndex()
{
  return "Хиерархиски попис";
}

QCString TranslatorMacedonian::trFileIndex()
{
  return "Попис на Датотеки";
}

QCString TranslatorMacedonian::trModuleDocumentation()
{
  return "Документација на Модули";
}

QCString TranslatorMacedonian::trFileDocumentation()
{
  return "Документација на Датотеки";
}

QCString TranslatorMacedonian::trExampleDocumentation()
{
  return "Документација на Примери";
}

QCString TranslatorMacedonian::trPageDocumentation()
{
  return "Документација на Страни";
}

QCString TranslatorMacedonian::trReferenceManual()
{
  return "Прирачник";
}

QCString TranslatorMacedonian::trDefines()
{
  return "Макроа";
}

QCString TranslatorMacedonian::trFuncProtos()
{
  return "Прототипи на функции";
}

QCString TranslatorMacedonian::trTypedefs()
{
  return "Дефиниции на тип";
}

QCString TranslatorMacedonian::trEnumerations()
{
  return "Набројувања";
}

QCString TranslatorMacedonian::trFunctions()
{
  return "Функции";
}

QCString TranslatorMacedonian::trVariables()
{
  return "Променливи";
}

QCString TranslatorMacedonian::trEnumerationValues()
{
  return "Вредности на набројувањата";
}

QCString TranslatorMacedonian::trDefineDocumentation()
{
  return "Документација на макроа";
}

QCString TranslatorMacedonian::trFunctionPrototypeDocumentation()
{
  return "Документација на прототипи на функции";
}

QCString TranslatorMacedonian::trTypedefDocumentation()
{
  // Same words as trMemberTypedefDocumentation. The two are separate literals, so member and
  // non-member typedef headings can be worded apart, but a correction has to be made in both
  // places.
  return "Документација на дефиниции на тип";
}

QCString TranslatorMacedonian::trEnumerationTypeDocumentation()
{
  return "Документација на типови на набројување";
}

QCString TranslatorMacedonian::trFunctionDocumentation()
{
  return "Документација на функции";
}

QCString TranslatorMacedonian::trVariableDocumentation()
{
  return "Документација на променливи";
}

QCString TranslatorMacedonian::trWrittenBy()
{
  return "напишано од";
}

QCString TranslatorMacedonian::trForInternalUseOnly()
{
  return "Само за внатрешна употреба.";
}

QCString TranslatorMacedonian::trWarning()
{
  return "Предупредување";
}

QCString TranslatorMacedonian::trVersion()
{
  return "Верзија";
}

QCString TranslatorMacedonian::trDate()
{
  return "Датум";
}

QCString TranslatorMacedonian::trReturns()
{
  return "Враќа";
}

QCString TranslatorMacedonian::trSeeAlso()
{
  return "Види исто така";
}

QCString TranslatorMacedonian::trParameters()
{
  return "Параметри";
}

QCString TranslatorMacedonian::trExceptions()
{
  return "Исклучоци";
}

QCString TranslatorMacedonian::trGeneratedBy()
{
  return "Создадено од";
}

QCString TranslatorMacedonian::trNamespaceList()
{
  return "Список на Имиња на Простори";
}

QCString TranslatorMacedonian::trFriends()
{
  return "Пријатели";
}

QCString TranslatorMacedonian::trRelatedFunctionDocumentation()
{
  // Covers friends as well as related functions, so it is wider than the heading in
  // trRelatedFunctions, which names related functions alone.
  return "Документација на пријатели и поврзани функции";
}

QCString TranslatorMacedonian::trPublicMembers()
{
  return "Јавни функции членови";
}

QCString TranslatorMacedonian::trPublicSlots()
{
  return "Јавни слотови";
}

QCString TranslatorMacedonian::trSignals()
{
  return "Сигнали";
}

QCString TranslatorMacedonian::trStaticPublicMembers()
{
  return "Статички јавни функции членови";
}

QCString TranslatorMacedonian::trProtectedMembers()
{
  return "Заштитени функции членови";
}

QCString TranslatorMacedonian::trProtectedSlots()
{
  return "Заштитени слотови";
}

QCString TranslatorMacedonian::trStaticProtectedMembers()
{
  return "Статички заштитени функции членови";
}

QCString TranslatorMacedonian::trPrivateMembers()
{
  return "Приватни функции членови";
}

QCString TranslatorMacedonian::trPrivateSlots()
{
  return "Приватни слотови";
}

QCString TranslatorMacedonian::trStaticPrivateMembers()
{
  return "Статички приватни функции членови";
}

QCString TranslatorMacedonian::trNamespaceMembers()
{
  return "Членови на Имиња на Простори";
}

QCString TranslatorMacedonian::trNamespaceIndex()
{
  return "Попис на Имиња на Простори";
}

QCString TranslatorMacedonian::trNamespaceDocumentation()
{
  // The term for namespaces is written out again in each fixed heading and also built from pieces
  // in trNamespace. A different term has to be changed in every one of them to keep the output
  // consistent.
  return "Документација на Имиња на Простори";
}

QCString TranslatorMacedonian::trNamespaces()
{
  return "Имиња на Простори";
}

QCString TranslatorMacedonian::trAlphabeticalList()
{
  return "Азбучен список";
}

QCString TranslatorMacedonian::trReturnValues()
{
  return "Повратни вредности";
}

QCString TranslatorMacedonian::trMainPage()
{
  return "Главна Страна";
}

QCString TranslatorMacedonian::trPageAbbreviation()
{
  // The full stop marks the abbreviation and is not the end of a sentence.
  return "стр.";
}

QCString TranslatorMacedonian::trDefinedAtLineInSourceFile()
{
  return "Дефиницијата е на линија @0 во датотека @1.";
}

QCString TranslatorMacedonian::trDefinedInSourceFile()
{
  // Here @0 is the file, not a line number as in trDefinedAtLineInSourceFile, because this
  // sentence has no line to report. Copying a marker from one phrase to the other would swap the
  // meaning.
  return "Дефинијата е во датотека @0.";
}

QCString TranslatorMacedonian::trDeprecated()
{
  return "Застарено";
}

QCString TranslatorMacedonian::trConstructorDocumentation()
{
  return "Документација на конструктор и деструктор";
}

QCString TranslatorMacedonian::trGotoSourceCode()
{
  return "Оди до изворниот код на оваа датотека.";
}

QCString TranslatorMacedonian::trGotoDocumentation()
{
  return "Оди до документацијата на оваа датотека.";
}

QCString TranslatorMacedonian::trPrecondition()
{
  return "Предуслов";
}

QCString TranslatorMacedonian::trPostcondition()
{
  return "Постуслов";
}

QCString TranslatorMacedonian::trInvariant()
{
  return "Инваријанта";
}

QCString TranslatorMacedonian::trInitialValue()
{
  // Carries its own colon, as trDefineValue does, so a value can follow directly; adding another
  // colon around it would double the mark.
  return "Почетна вредност:";
}

QCString TranslatorMacedonian::trCode()
{
  return "код";
}

QCString TranslatorMacedonian::trGraphicalHierarchy()
{
  return "Графичко стебло на класи";
}

QCString TranslatorMacedonian::trGotoGraphicalHierarchy()
{
  // Counterpart of trGotoTextualHierarchy: one leads to the drawn class tree and the other to the
  // written one, so the adjective is the part that must stay different.
  return "Оди до графичкото стебло на класи";
}

QCString TranslatorMacedonian::trGotoTextualHierarchy()
{
  return "Оди до текстуалното стебло на класи";
}

QCString TranslatorMacedonian::trPageIndex()
{
  return "Попис на Страни";
}

QCString TranslatorMacedonian::trNote()
{
  return "Забелешка";
}

QCString TranslatorMacedonian::trPublicTypes()
{
  return "Јавни типови";
}

QCString TranslatorMacedonian::trStaticPublicAttribs()
{
  return "Статички јавни атрибути";
}

QCString TranslatorMacedonian::trProtectedTypes()
{
  return "Заштитени типови";
}

QCString TranslatorMacedonian::trProtectedAttribs()
{
  return "Заштитени атрибути";
}

QCString TranslatorMacedonian::trStaticProtectedAttribs()
{
  return "Статички заштитени атрибути";
}

QCString TranslatorMacedonian::trPrivateTypes()
{
  return "Приватни типови";
}

QCString TranslatorMacedonian::trPrivateAttribs()
{
  return "Приватни атрибути";
}

QCString TranslatorMacedonian::trStaticPrivateAttribs()
{
  return "Статички приватни атрибути";
}

QCString TranslatorMacedonian::trTodo()
{
  return "За правење";
}

QCString TranslatorMacedonian::trTodoList()
{
  return "Список на задачи";
}

QCString TranslatorMacedonian::trReferencedBy()
{
  return "Повикано од";
}

QCString TranslatorMacedonian::trRemarks()
{
  return "Напомени";
}

QCString TranslatorMacedonian::trAttention()
{
  return "Внимание";
}

QCString TranslatorMacedonian::trInclByDepGraph()
{
  // Describes the reverse direction from trInclDepGraph: the files that include this one, directly
  // or through others, rather than the files it depends on.
  return "Овој дијаграм покажува кои датотеки директно или индиректно ја вклучуваат оваа датотека:";
}

QCString TranslatorMacedonian::trSince()
{
  return "Од";
}

QCString TranslatorMacedonian::trLegendTitle()
{
  return "Легенда на дијаграмот";
}

QCString TranslatorMacedonian::trLegend()
{
  return "легенда";
}

QCString TranslatorMacedonian::trTest()
{
  return "Тест";
}

QCString TranslatorMacedonian::trTestList()
{
  return "Список на тестови";
}

QCString TranslatorMacedonian::trDCOPMethods()
{
  return "DCOP функции членови";
}

QCString TranslatorMacedonian::trProperties()
{
  return "Својства";
}

QCString TranslatorMacedonian::trPropertyDocumentation()
{
  return "Документација на својства";
}

QCString TranslatorMacedonian::trPackageList()
{
  return "Список на пакети";
}

QCString TranslatorMacedonian::trPackageListDescription()
{
  // The words in parentheses, "if there are any", keep the sentence true for packages that have no
  // brief description.
  return "Список на пакети со кратки описи (ако ги има):";
}

QCString TranslatorMacedonian::trPackages()
{
  return "Пакети";
}

QCString TranslatorMacedonian::trDefineValue()
{
  return "Вредност:";
}

QCString TranslatorMacedonian::trBug()
{
  return "Грешка";
}

QCString TranslatorMacedonian::trBugList()
{
  return "Список на грешки";
}

QCString TranslatorMacedonian::trRTFansicp()
{
  // The Windows code page for Cyrillic, given as digits in a string. It concerns RTF and is
  // independent of the UTF-8 returned by idLanguageCharset.
  return "1251";
}

QCString TranslatorMacedonian::trRTFCharSet()
{
  // The RTF character set number that goes with Cyrillic fonts. It belongs with code page 1251 in
  // trRTFansicp, so change the two together.
  return "204";
}

QCString TranslatorMacedonian::trRTFGeneralIndex()
{
  return "Попис";
}

QCString TranslatorMacedonian::trReferences()
{
  return "Повикувања";
}

QCString TranslatorMacedonian::trRTFTableOfContents()
{
  return "Содржина";
}

QCString TranslatorMacedonian::trDeprecatedList()
{
  return "Список на застарени елементи";
}

QCString TranslatorMacedonian::trEvents()
{
  return "Настани";
}

QCString TranslatorMacedonian::trEventDocumentation()
{
  return "Документација на настани";
}

QCString TranslatorMacedonian::trPackageTypes()
{
  return "Типови во пакетот";
}

QCString TranslatorMacedonian::trPackageMembers()
{
  return "Функции во пакетот";
}

QCString TranslatorMacedonian::trStaticPackageMembers()
{
  return "Статички функции во пакетот";
}

QCString TranslatorMacedonian::trPackageAttribs()
{
  return "Атрибути во пакетот";
}

QCString TranslatorMacedonian::trStaticPackageAttribs()
{
  return "Статички атрибути во пакетот";
}

QCString TranslatorMacedonian::trAll()
{
  return "Сите";
}

QCString TranslatorMacedonian::trCallGraph()
{
  // Announces the functions that this one calls. trCallerGraph covers the opposite direction, and
  // the two sentences differ in little more than "повикувања" (calls) and "повикувачи" (callers),
  // so take care not to swap them.
  return "Дијаграм на повикувања за оваа функција:";
}

QCString TranslatorMacedonian::trSearchForIndex()
{
  // Identical to trSearch, but kept as its own literal.
  return "Пребарај";
}

QCString TranslatorMacedonian::trSearchResultsTitle()
{
  return "Резултати од Пребарувањето";
}

QCString TranslatorMacedonian::trSearchMatches()
{
  return "Совпаѓања:";
}

QCString TranslatorMacedonian::trDirIndex()
{
  return "Стебло на именици";
}

QCString TranslatorMacedonian::trDirDocumentation()
{
  return "Документација на именици";
}

QCString TranslatorMacedonian::trDirectories()
{
  return "Именици";
}

QCString TranslatorMacedonian::trDirDescription()
{
  // Follows the wording of trClassHierarchyDescription with directories in place of inheritance,
  // including the reservation that the sorting is not complete.
  return "Ова стебло на именици е подредено приближно, но не целосно, по азбучен ред:";
}

QCString TranslatorMacedonian::trOverloadText()
{
  // The compiler joins the two adjacent literals into one string. The space before the closing
  // quote of the first is what separates "горната" from "функција".
  return "Ова е преоптоварена функција членка, дадена за удобност. Се разликува од горната "
         "функција само по аргументите што ги прима.";
}

QCString TranslatorMacedonian::trCallerGraph()
{
  return "Дијаграм на повикувачи на оваа функција:";
}

QCString TranslatorMacedonian::trEnumerationValueDocumentation()
{
  return "Документација на вредностите на набројувањето";
}

QCString TranslatorMacedonian::trMemberFunctionDocumentationFortran()
{
  // The Fortran wording sits in separate methods instead of behind an option test. The phrases for
  // C, by contrast, are picked inside one method by reading OPTIMIZE_OUTPUT_FOR_C.
  return "Документација на функции и потпрограми членови";
}

QCString TranslatorMacedonian::trCompoundListFortran()
{
  // Speaks of data types where trCompoundList speaks of classes or structures, and does not look
  // at OPTIMIZE_OUTPUT_FOR_C.
  return "Список на типови на податоци";
}

QCString TranslatorMacedonian::trCompoundMembersFortran()
{
  return "Полиња на податоци";
}

QCString TranslatorMacedonian::trCompoundListDescriptionFortran()
{
  return "Типови на податоци со кратки описи:";
}

QCString TranslatorMacedonian::trCompoundIndexFortran()
{
  return "Попис на типови на податоци";
}

QCString TranslatorMacedonian::trTypeDocumentation()
{
  return "Документација на типови на податоци";
}

QCString TranslatorMacedonian::trSubprograms()
{
  return "Функции и потпрограми";
}

QCString TranslatorMacedonian::trSubprogramDocumentation()
{
  return "Документација на функции и потпрограми";
}

QCString TranslatorMacedonian::trDataTypes()
{
  return "Типови на податоци";
}

QCString TranslatorMacedonian::trModulesList()
{
  return "Попис на Модули";
}

QCString TranslatorMacedonian::trModulesMembers()
{
  return "Членови на модули";
}

QCString TranslatorMacedonian::trModulesIndex()
{
  return "Попис на Модули";
}

QCString TranslatorMacedonian::trTypeConstraints()
{
  return "Ограничувања на типови";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorMacedonian::trClass(bool first_capital, bool singular)
{
  // The pieces are the capitalised stem, the lower-case stem, the singular ending and the plural
  // ending, which gives "Класа" and "Класи" or "класа" and "класи". Both stems need the same
  // letters apart from the first, or the two spellings drift apart.
  return nounForm(first_capital, singular, "Клас", "клас", "а", "и");
}

QCString TranslatorMacedonian::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Датотек", "датотек", "а", "и");
}

QCString TranslatorMacedonian::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Груп", "груп", "а", "и");
}

QCString TranslatorMacedonian::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Стран", "стран", "а", "и");
}

QCString TranslatorMacedonian::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Потпрограм", "потпрограм", "а", "и");
}

QCString TranslatorMacedonian::trMember(bool first_capital, bool singular)
{
  // The bare stem already is the singular, hence the empty ending. The plural adds "ови": "Член"
  // becomes "Членови". An empty string is a real ending here and not a gap to be filled.
  return nounForm(first_capital, singular, "Член", "член", "", "ови");
}

QCString TranslatorMacedonian::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Тип", "тип", "", "ови");
}

QCString TranslatorMacedonian::trModule(bool first_capital, bool singular)
{
  // Also an empty singular ending, but the plural takes "и", not the "ови" of trMember and trType:
  // "Модул" becomes "Модули".
  return nounForm(first_capital, singular, "Модул", "модул", "", "и");
}

QCString TranslatorMacedonian::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Автор", "автор", "", "и");
}

// The stems stop inside the word so the number ending can change its last letters.
QCString TranslatorMacedonian::trGlobal(bool first_capital, bool singular)
{
  // "Глобал" with "ен" gives "Глобален" and with "ни" gives "Глобални". A stem of "Глобален" would
  // not work, since the plural loses the "е" before the "н".
  return nounForm(first_capital, singular, "Глобал", "глобал", "ен", "ни");
}

QCString TranslatorMacedonian::trDir(bool first_capital, bool singular)
{
  // The last consonant changes with the number, "именик" against "именици", so it has to belong to
  // the endings.
  return nounForm(first_capital, singular, "Имени", "имени", "к", "ци");
}

QCString TranslatorMacedonian::trNamespace(bool first_capital, bool singular)
{
  // The noun comes first in this term, so the endings carry the rest of the phrase as well: "Им"
  // with "е на простор" gives "Име на простор", and with "иња на простори" gives "Имиња на
  // простори".
  return nounForm(first_capital, singular, "Им", "им", "е на простор", "иња на простори");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorMacedonian::trCompoundReference(const char *clName, CompoundType compType,
                                                   bool isTemplate)
{
  // One word per compound kind, picked by compoundKindWord from compType, so the position of an
  // entry is its meaning and the tables in this file share one order. The length is spelled out as
  // 7: removing an entry would still compile and leave a null pointer at the end. Each word starts
  // with a space because it is appended straight to the name.
  static const char *const words[7] = {" Класа",    " Структура",  " Унија",   " Интерфејс",
                                       " Протокол", " Категорија", " Исклучок"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  // The template word comes after the kind word. For Foo with the first entry and isTemplate set,
  // the title grows to "Foo Класа Образец Повикување"; without the flag the word "Образец" drops
  // out together with its leading space.
  if (isTemplate) result += " Образец";
  result += " Повикување";
  return result;
}

QCString TranslatorMacedonian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                          bool isTemplate)
{
  // Differs from the table in trCompoundReference in the second entry alone, " Тип" instead of "
  // Структура". The other positions have to stay aligned with it.
  static const char *const words[7] = {" Класа",    " Тип",        " Унија",   " Интерфејс",
                                       " Протокол", " Категорија", " Исклучок"};
  QCString result(clName);
  // Unlike trCompoundReference, the word for reference comes before the kind word here, giving
  // "Foo - Повикување на Тип Образец" for a template. No space follows "на" because the table
  // entry brings its own.
  result += " - Повикување на";
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " Образец";
  return result;
}

// Holds the sentence shared by trGeneratedFromFiles and trGeneratedFromFilesFortran, so the two
// differ in their tables alone. It has to stay static: translator_nl.cpp defines a function with
// the same name and parameter types, and with external linkage the two would collide when linking.
static QCString generatedFrom(const char *kindPhrase, bool single)
{
  // The first piece is wrapped in QCString because two plain literals cannot be added. The
  // parentheses matter too, since + binds more tightly than the conditional operator. With "оваа
  // класа" and single set, the result is "Документацијата за оваа класа беше создадена од следнава
  // датотека:".
  return QCString("Документацијата за ") + kindPhrase + " беше создадена од " +
         (single ? "следнава датотека:" : "следниве датотеки:");
}

QCString TranslatorMacedonian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // The entries include the demonstrative, since "оваа" or "овој" depends on the gender of the
  // noun after it. They have no leading space, because generatedFrom already puts one before them.
  static const char *const words[7] = {"оваа класа",     "оваа структура", "оваа унија",
                                       "овој интерфејс", "овој протокол",  "оваа категорија",
                                       "овој исклучок"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

QCString TranslatorMacedonian::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  // Only the second entry changes for Fortran, and its demonstrative changes with the noun: "оваа
  // структура" becomes "овој тип".
  static const char *const words[7] = {"оваа класа",     "овој тип",      "оваа унија",
                                       "овој интерфејс", "овој протокол", "оваа категорија",
                                       "овој исклучок"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorMacedonian::trWriteList(int numEntries)
{
  // The joining word carries a space on either side. The six list sentences that follow get their
  // entries through this method, so a new joining word here reaches all of them.
  return markerList(numEntries, " и ");
}

QCString TranslatorMacedonian::trInheritsList(int numEntries)
{
  // Wraps the text from trWriteList between an opening verb and a full stop. The count is passed
  // on unchecked and the sentence has no form of its own for zero entries, so it is meant for at
  // least one.
  return "Наследува " + trWriteList(numEntries) + ".";
}

QCString TranslatorMacedonian::trInheritedByList(int numEntries)
{
  return "Наследено од " + trWriteList(numEntries) + ".";
}

QCString TranslatorMacedonian::trReimplementedFromList(int numEntries)
{
  // Says "taken over from"; trReimplementedInList names the opposite side of the same relation
  // with "во" instead of "од".
  return "Преприменето од " + trWriteList(numEntries) + ".";
}

QCString TranslatorMacedonian::trReimplementedInList(int numEntries)
{
  return "Преприменето во " + trWriteList(numEntries) + ".";
}

QCString TranslatorMacedonian::trImplementedFromList(int numEntries)
{
  return "Применува " + trWriteList(numEntries) + ".";
}

QCString TranslatorMacedonian::trImplementedInList(int numEntries)
{
  return "Применето во " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

// The opening words of the file and namespace titles hold one Latin letter each (a and e);
// they are kept as they stand.
QCString TranslatorMacedonian::trFileReference(const char *fileName)
{
  return QCString("Опис на Датотекaта ") + fileName;
}

QCString TranslatorMacedonian::trNamespaceReference(const char *namespaceName)
{
  return QCString("Опис на Имeто на Простор ") + namespaceName;
}

QCString TranslatorMacedonian::trDirReference(const char *dirName)
{
  // In this group the name comes last, after a space that is part of the literal.
  // trModuleReference is the other way round and starts with the name.
  return QCString("Опис на Именикот ") + dirName;
}

QCString TranslatorMacedonian::trSourceFile(QCString &filename)
{
  // The literal can be added directly because filename is already a QCString. The parameter is a
  // non-const reference, yet the method just reads it, so the caller's string keeps its value.
  return "Изворен код на датотеката " + filename;
}

QCString TranslatorMacedonian::trPackage(const char *name)
{
  return QCString("Пакет ") + name;
}

QCString TranslatorMacedonian::trModuleReference(const char *namespaceName)
{
  // Converting the name first makes the addition possible, since both operands would otherwise be
  // plain character pointers.
  return QCString(namespaceName) + " - Содржина на Модул";
}

QCString TranslatorMacedonian::trClassDiagram(const char *clName)
{
  // Ends in a colon like trCollaborationDiagram and trInclDepGraph, so these three captions lead
  // into a picture without extra punctuation.
  return QCString("Диаграм на наследување за ") + clName + ":";
}

QCString TranslatorMacedonian::trCollaborationDiagram(const char *clName)
{
  return QCString("Диаграм на соработка за ") + clName + ":";
}

QCString TranslatorMacedonian::trInclDepGraph(const char *fName)
{
  return QCString("Вклучен дијаграм на зависност за ") + fName + ":";
}

// ---- generation notes -------------------------------------------------------------

QCString TranslatorMacedonian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Создадено на ") + date;
  // A null projName leaves the project part out. Only null is tested, so an empty string would
  // still add " за ". The date has no such test and has to be given.
  if (projName) result += QCString(" за ") + projName;
  // The text stops at "од" (by) on purpose, leaving room for the generator to be named after it.
  // For project Foo it reads "Создадено на", the date, then "за Foo од".
  result += " од";
  return result;
}

QCString TranslatorMacedonian::trGeneratedAutomatically(const char *s)
{
  QCString result("Автоматски создадено од Quorvex");
  // The optional project name goes in the middle of the sentence. Since " изворниот код." starts
  // with its own space, the spacing is right with or without a name.
  if (s) result += QCString(" за ") + s;
  result += " изворниот код.";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

static QCString listOfAll(bool extractAll)
{
  // Returns "Список на сите " or "Список на сите документирани ", both ending in a space so that a
  // noun can be added directly. The qualifier appears when extractAll is false, as the list then
  // covers documented items alone.
  return QCString("Список на сите ") + (extractAll ? "" : "документирани ");
}

QCString TranslatorMacedonian::trFileListDescription(bool extractAll)
{
  return listOfAll(extractAll) + "членови со кратки описи:";
}

QCString TranslatorMacedonian::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll) + "имиња на простор со кратки описи:";
}

QCString TranslatorMacedonian::trModulesListDescription(bool extractAll)
{
  // With extractAll false this becomes "Список на сите документирани модули со кратки описи:".
  return listOfAll(extractAll) + "модули со кратки описи:";
}

QCString TranslatorMacedonian::trNamespaceMemberDescription(bool extractAll)
{
  // extractAll is used twice: listOfAll uses it for the qualifier, and here it picks the link
  // target. When true, the links lead to the documentation of each member; when false, to the
  // namespace the members belong to.
  return listOfAll(extractAll) + "членови на името на простор со врски до " +
         (extractAll ? "документацијата на секој член:"
                     : "името на простор на кое што му припаѓаат:");
}

QCString TranslatorMacedonian::trModulesMemberDescription(bool extractAll)
{
  // Same choice as in trNamespaceMemberDescription: member documentation when extractAll is true,
  // the owning modules when it is false.
  return listOfAll(extractAll) + "членови на модулот со врски до " +
         (extractAll ? "документацијата за секој член:" : "модулите на кои што припаѓаат:");
}

QCString TranslatorMacedonian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The two endings are the other way round from trModulesMemberDescription: when extractAll is
  // true the links lead to the types the members belong to. Check the order before merging these
  // methods into one helper.
  return listOfAll(extractAll) + "членови на типови" + " со врски до " +
         (extractAll ? "типовите на кои што припаѓаат:" : "документацијата за секој член:");
}

QCString TranslatorMacedonian::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll);
  // No parentheses are needed around the conditional, because += is applied after it. In the
  // methods that use + they cannot be left out.
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "функции, променливи, дефиниции, набројувања и дефиниции на тип"
                : "членови на датотеки";
  result += " со врски до ";
  // Independent of the C option: extractAll alone decides between the owning files and the
  // documentation, so the two flags give four possible sentences.
  result += extractAll ? "датотеките на кои што припаѓаат:" : "документацијата:";
  return result;
}

QCString TranslatorMacedonian::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll);
  // The option changes the nouns here and again in the ending below. Both have to follow the same
  // setting, or a sentence about structures would end by speaking of classes.
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "структури и унии" : "членови на класата";
  result += " со врски до ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  // extractAll picks the link target and forC its noun. With extractAll and forC both true, the
  // full sentence is "Список на сите структури и унии со врски до структурите/униите на кои што
  // припаѓаат:".
  if (extractAll)
    result += forC ? "структурите/униите на кои што припаѓаат:" : "класите на кои што припаѓаат:";
  else
    result += forC ? "документацијата за секој член на структурата/унијата:"
                   : "документацијата на секој член на класата:";
  return result;
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorMacedonian::trCompoundList()
{
  // The option is read on each call and not cached, so this group of methods follows the setting
  // in force at that moment. Each has one wording for C and a general one as the fallback.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Список на Структури";
  return "Список на Класи";
}

QCString TranslatorMacedonian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Членови";
  return "Членови на Класата";
}

QCString TranslatorMacedonian::trFileMembers()
{
  // For C the heading speaks of global members instead of members of a file.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Глобални Членови";
  return "Членови на Датотеката";
}

QCString TranslatorMacedonian::trCompoundListDescription()
{
  // The C sentence mentions structures alone, while the general one lists classes, structures,
  // unions and interfaces.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Список на структури со кратки описи:";
  return "Список на класи, структури, унии и интерфејси со кратки описи:";
}

QCString TranslatorMacedonian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Попис на Структури";
  return "Попис на Класи";
}

QCString TranslatorMacedonian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Документација на Структури";
  return "Документација на Класи";
}

QCString TranslatorMacedonian::trCompounds()
{
  // trClasses returns the same pair of words from its own literals, so a change here has to be
  // repeated there.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структури";
  return "Класи";
}

QCString TranslatorMacedonian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Структури";
  return "Класи";
}

QCString TranslatorMacedonian::trPublicAttribs()
{
  // The C heading drops the word for public and then equals the C wording of trCompoundMembers.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Членови";
  return "Јавни Членови";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorMacedonian::trLegendDocs()
{
  // Builds one long string from two literals with the image format between them; with png the
  // picture is graph_legend.png. Doubled backslashes leave documentation commands such as code and
  // endcode in the text. In the sample, the comment on Undocumented lacks the exclamation mark
  // that the others have, which is what makes that class count as undocumented. The box and arrow
  // lists explain that sample, so class names, inheritance kinds and lists have to be changed
  // together.
  return QCString("Оваа страна објаснува како да ги толкувате дијаграмите создадени од "
                  "quorvex.<p>\n"
                  "На пример:\n"
                  "\\code\n"
                  "/*! Невидлива класа поради кратење на дијаграмот */\n"
                  "class Invisible { };\n\n"
                  "/*! Скратена класа, врската на наследување е скриена */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Класата не е документирана со quorvex коментари */\n"
                  "class Undocumented { };\n\n"
                  "/*! Класа што се наследува јавно */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Класа образец */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Класа што се наследува заштитено */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Класа што се наследува приватно */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Класа што ја користи класата Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Класа што наследува неколку други класи */\n"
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
                  "Ако вредноста на \\c MAX_DOT_GRAPH_HEIGHT во конфигурациската датотека е "
                  "240 тогаш примерот ќе го создаде следниов дијаграм:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Правоаголниците во дијаграмот погоре го имаат следново значење:\n"
         "<ul>\n"
         "<li>Исполнет сив правоаголник ја претставува структурата или класата за која е "
         "создаден дијаграмот.\n"
         "<li>Правоаголник со црна граница означува документирана структура или класа.\n"
         "<li>Правоаголник со сива граница означува недокументирана структура или класа.\n"
         "<li>Правоаголник со црвена граница означува документирана структура или класа за "
         "која не се прикажани сите врски на наследување. Дијаграмот се скратува кога не "
         "собира во зададените граници.\n"
         "</ul>\n"
         "Стрелките го имаат следново значење:\n"
         "<ul>\n"
         "<li>Сина стрелка означува јавно наследување помеѓу две класи.\n"
         "<li>Зелена стрелка означува заштитено наследување.\n"
         "<li>Црвена стрелка означува приватно наследување.\n"
         "<li>Виолетова испрекината линија означува класа што е содржана во друга класа или "
         "се користи од неа. Линијата е означена со променливата преку која е достапна "
         "класата.\n"
         "<li>Жолта испрекината линија ја поврзува инстанцата на образецот со класата образец "
         "од која е создадена. Линијата е означена со параметрите на образецот.\n"
         "</ul>\n";
}

// ---- search -----------------------------------------------------------------------

QCString TranslatorMacedonian::trSearchResults(int numDocuments)
{
  // Zero, one and many need sentences of their own, because the verb, adjective and noun change
  // with the number.
  if (numDocuments == 0) return "Нема документи кои се поклопуваат со вашето барање.";
  if (numDocuments == 1) return "Пронајден <b>1</b> документ кој се поклопува со вашето барање.";
  // The count is not filled in here: $num stays in the returned text as a marker and has to
  // survive rewording. numDocuments does no more than choose the sentence, so 2 and 200 give the
  // same string, and so would a negative value.
  return "Пронајдени <b>$num</b> документи кои се поклопуваат со вашето барање.Најдобро "
         "поклопените документи се прикажани први.";
}
