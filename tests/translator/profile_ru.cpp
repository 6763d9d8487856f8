/*
 * Registers the profile of TranslatorRussian and tests that selecting the language by name leaves
 * its phrases unchanged. The profile is built during static initialisation, before any test runs,
 * so a row that depends on an option has to switch it when it is called; withCOption wraps a row
 * to do that. The test works with the global theTranslator, which setTranslator fills and which
 * the test deletes and clears at the end.
 */
#include <gtest/gtest.h>

#include "language.h"
#include "languages/translator_ru.h"
#include "options.h"
#include "profile.h"

namespace
{

// The row asked with OPTIMIZE_OUTPUT_FOR_C on; the option is off again afterwards.
GoldenRow withCOption(GoldenRow row)
{
  // Without the suffix, the row would carry the same label as the plain row for the same call.
  row.what += " with OPTIMIZE_OUTPUT_FOR_C";
  // The old call is copied into the lambda before the assignment replaces it. Capturing row by
  // reference would leave the lambda pointing at a parameter that is gone once this function
  // returns.
  row.call = [call = row.call](Translator &t)
  {
    setBoolOption("OPTIMIZE_OUTPUT_FOR_C", true);
    // The result is kept in a variable so that the option can be switched off between the call and
    // the return.
    const QCString result = call(t);
    setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false);
    return result;
  };
  return row;
}

LanguageProfile russian()
{
  LanguageProfile p;
  p.className = "TranslatorRussian";
  p.create = [] { return new TranslatorRussian; };
  p.declared = declaredOperations<TranslatorRussian>;
  p.keys = {{"russian", true}};
  p.idLanguage = "russian";
  p.latex = "\\usepackage[T2A]{fontenc}\n\\usepackage[russian]{babel}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1251";
  p.rtfCharSet = "204";
  p.updateRelease = "release 1.7.5";
  p.fallback = operationsFrom("trCiteReferences");
  p.cVariant = {"trMemberDataDocumentation",
                "trCompoundList",
                "trCompoundMembers",
                "trCompoundListDescription",
                "trCompoundMembersDescription",
                "trFileMembersDescription",
                "trCompoundIndex",
                "trClassDocumentation",
                "trCompounds",
                "trPublicAttribs",
                "trClasses",
                "trClass"};
  // a null name of a kind without a word leaves nothing
  p.allowedEmpty = {"trCompoundReferenceFortran"};
  // Weekday 1 picks index 0, "Пн", and month 3 picks index 2, "Мар", which gives "Пн 9 Мар 2015".
  p.days = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
  p.months = {"Янв", "Фев", "Мар", "Апр", "Май", "Июн", "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"};
  p.finalSeparator = " и ";
  // The number of items can change the sentence itself: trReimplementedFromList has "метод предка"
  // for one and "методы предков" for two. The two trClass rows under withCOption pin the wording
  // with the option on, where "класс" gives way to "структуры данных"; this is why trClass also
  // stands in cVariant.
  p.golden = {
      QVX_GOLDEN(trWriteList(3), "@0, @1 и @2"),
      QVX_GOLDEN(trInheritsList(2), "Базовые классы:@0 и @1."),
      QVX_GOLDEN(trReimplementedFromList(1), "Переопределяет метод предка @0."),
      QVX_GOLDEN(trReimplementedFromList(2), "Переопределяет методы предков @0 и @1."),
      QVX_GOLDEN(trNamespace(true, true), "Пространство имен"),
      QVX_GOLDEN(trNamespace(true, false), "Пространства имен"),
      QVX_GOLDEN(trNamespace(false, true), "пространство имен"),
      QVX_GOLDEN(trNamespace(false, false), "пространства имен"),
      QVX_GOLDEN(trClass(false, true), "класс"),
      QVX_GOLDEN(trClass(true, false), "Классы"),
      withCOption(QVX_GOLDEN(trClass(false, true), "структуры данных")),
      withCOption(QVX_GOLDEN(trClass(true, false), "Структуры данных")),
      QVX_GOLDEN(trDateTime(2015, 3, 9, 1, 14, 5, 7, true), "Пн 9 Мар 2015 14:05:07"),
      QVX_GOLDEN(trDateTime(2015, 3, 9, 1, 14, 5, 7, false), "Пн 9 Мар 2015"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Автоматически создано Quorvex из исходного текста."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr),
                 "Документация . Последние изменения: D. Создано системой"),
      QVX_GOLDEN(trSearchResults(1), "Найден 1 документ."),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), " Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, true), "Шаблон  Foo"),
      QVX_GOLDEN(trCompoundReferenceFortran("Foo", ClassDef::Class, false), "Foo Модуль"),
      QVX_GOLDEN(trCompoundReferenceFortran("Foo", ClassDef::Class, true), "Foo Шаблон модуля"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Struct, false),
                 "Объявления и описания членов структур находятся в файлах:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Singleton, true),
                 "Объявления и описания членов  находятся в файле:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Class, true),
                 "Документация по модулю сгенерирована на основе следующего файла:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Category, false),
                 "Документация по кетегории сгенерирована на основе следующих файлов:"),
      QVX_GOLDEN(trNamespaceMemberDescription(false),
                 "Полный список документированных членов простанств имен."),
      QVX_GOLDEN(trModulesListDescription(true), "Аннотированный списокмодулей:"),
      QVX_GOLDEN(trFileMembersDescription(false),
                 "Список всех документированных членов файлов  со ссылками на документацию."),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "См. определение в файле @1 строка @0"),
      QVX_GOLDEN(trClassDiagram("A"), "Граф наследования:A:"),
      QVX_GOLDEN(trDirRelation("d"), "d Связь"),
  };
  return p;
}

const bool registered = addProfile(russian());

// The class stores UTF-8 and the selection still wraps it: the round trip through the
// wrapper must leave every phrase as the class wrote it, names included.
TEST(RussianThroughTheWrapper, EveryPhraseKeepsItsBytes)
{
  // Both options are fixed before any phrase is asked for, so the comparison does not depend on
  // what an earlier test left behind.
  setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false);
  setEnumOption("DOT_IMAGE_FORMAT", "png");
  // The reference: the same class without the wrapper, asked under the same options.
  TranslatorRussian raw;
  ::testing::internal::CaptureStderr();
  // The selection has to succeed before the loop may dereference theTranslator, hence ASSERT,
  // which ends the test at once. Standard error is captured around it, so messages printed while
  // selecting stay out of the test output.
  ASSERT_TRUE(setTranslator("russian"));
  ::testing::internal::GetCapturedStderr();
  // Both translators get the same call with the same arguments. EXPECT lets the loop go on after a
  // mismatch, so one run reports every phrase that differs, by its label.
  for (const PhraseCall &c : allCalls())
    EXPECT_EQ(c.run(*theTranslator).str(), c.run(raw).str()) << c.label;
  // The test disposes of the selected translator itself.
  delete theTranslator;
  // Cleared so that no later code finds a pointer to the deleted object.
  theTranslator = nullptr;
}

} // namespace
