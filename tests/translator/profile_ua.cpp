/*
 * Describes what the Ukrainian translator should return and registers that description during
 * static initialization. The settings come first, then the word tables for dates, then sample
 * calls with their exact texts. The tables and the samples overlap on purpose: weekday names,
 * month names and the list separator turn up again inside the golden texts, so a change to one
 * usually needs a change to the other.
 */
#include "languages/translator_ua.h"
#include "profile.h"

namespace
{

// Builds the profile by value, with no state kept between calls.
LanguageProfile ukrainian()
{
  LanguageProfile p;
  p.className = "TranslatorUkrainian";
  // The lambda captures nothing and hands out a fresh object on each call, which the caller then
  // owns.
  p.create = [] { return new TranslatorUkrainian; };
  p.declared = declaredOperations<TranslatorUkrainian>;
  p.keys = {{"ukrainian", false}};
  p.idLanguage = "ukrainian";
  // LaTeX preamble lines, each closed by its own newline so that text can follow directly. T2A
  // selects a Cyrillic font encoding, and babel supplies the Ukrainian language rules.
  p.latex = "\\usepackage[T2A]{fontenc}\n\\usepackage[ukrainian]{babel}\n";
  p.charset = "utf-8";
  // Set apart from charset: the text itself is utf-8 while RTF names code page 1251, so changing
  // one does not imply changing the other.
  p.rtfAnsiCp = "1251";
  p.rtfCharSet = "204";
  p.updateRelease = "release 1.8.2";
  p.fallback = operationsFrom("trInterfaces");
  // Differs from the list in the other profiles here in two names: trClass is added and
  // trFileMembers is absent.
  p.cVariant = {"trClass",
                "trCompoundList",
                "trCompounds",
                "trClasses",
                "trClassDocumentation",
                "trCompoundMembers",
                "trCompoundIndex",
                "trMemberDataDocumentation",
                "trPublicAttribs",
                "trCompoundListDescription",
                "trFileMembersDescription",
                "trCompoundMembersDescription"};
  // a null name of a kind without a word leaves nothing
  p.allowedEmpty = {"trCompoundReferenceFortran"};
  // Index 0 is Monday, while the weekday argument counts from 1: weekday 5 in the golden call for
  // 2 October 2015 expects the fifth entry.
  p.days = {"Понеділок", "Вівторок", "Середа", "Четвер", "П'ятниця", "Субота", "Неділя"};
  // The names are in the genitive, as they follow the day number: day 5 of month 1 reads "5 січня
  // 2015". A nominative form would break the date phrase.
  p.months = {"січня", "лютого", "березня", "квітня", "травня",    "червня",
              "липня", "серпня", "вересня", "жотня",  "листопада", "грудня"};
  // No comma, unlike the other profiles: three items read "@0, @1 і @2".
  p.finalSeparator = " і ";
  // Where a kind has no word, its place stays empty but the spaces around it remain, so Service
  // gives " Foo". For trGeneratedAt a null project and an empty one are different cases: the empty
  // string still adds "до". A count of -1 takes the plural search text with $num. Hours, minutes
  // and seconds are padded to two digits, so 9, 3, 7 becomes 09:03:07.
  p.golden = {
      QVX_GOLDEN(trDateTime(2015, 1, 5, 1, 9, 3, 7, true), "Понеділок, 5 січня 2015 09:03:07"),
      QVX_GOLDEN(trDateTime(2015, 1, 5, 1, 9, 3, 7, false), "Понеділок, 5 січня 2015"),
      QVX_GOLDEN(trDateTime(2015, 10, 2, 5, 0, 0, 0, false), "П'ятниця, 2 жотня 2015"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 і @2"),
      QVX_GOLDEN(trInheritsList(2), "Успадковує клас @0 і @1."),
      QVX_GOLDEN(trDir(false, true), "Каталог"),
      QVX_GOLDEN(trDir(true, false), "Каталоги"),
      QVX_GOLDEN(trNamespace(false, false), "простори імен"),
      QVX_GOLDEN(trNamespace(true, true), "Простір імен"),
      QVX_GOLDEN(trGlobal(true, true), "Глобальний"),
      QVX_GOLDEN(trClass(true, true), "Клас"),
      QVX_GOLDEN(trClass(false, false), "класи"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true), "Шаблон класу Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Struct, false), "Структура Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Exception, true), "Шаблон Виняток Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), " Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Singleton, true), "Шаблон  Foo"),
      QVX_GOLDEN(trCompoundReferenceFortran("Foo", ClassDef::Class, false), "Foo Модуль"),
      QVX_GOLDEN(trCompoundReferenceFortran("Foo", ClassDef::Class, true), "Foo Шаблон модуля"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "Документація  цього класу була створена з файлу:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "Документація  цих класів була створена з файлів:"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Документація  створена D системою"),
      QVX_GOLDEN(trGeneratedAt("D", ""), "Документація до  створена D системою"),
      QVX_GOLDEN(trAndMore("5"), "і ще  5..."),
      QVX_GOLDEN(trPackage(nullptr), "Пакет "),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Див. визначення в файлі @1, рядок @0"),
      QVX_GOLDEN(trCompoundListDescription(),
                 "Класи, структури, об'єднання та інтерфейси  з коротким описом."),
      QVX_GOLDEN(trFileMembersDescription(true),
                 "Список всіх елементів файлів  з посиланям на файли, до яких вони належать."),
      QVX_GOLDEN(trEnumGeneratedFromFiles(true),
                 "Документацію для цього переліку булозгенеровано з наступного файла:"),
      QVX_GOLDEN(trSearchResults(0), "Не знайдено документів відповідно до вашого запиту."),
      QVX_GOLDEN(trSearchResults(1),
                 "Було знайдено <b>1</b> документ відповідно до вашого запиту."),
      QVX_GOLDEN(trSearchResults(-1), "Було знайдено <b>$num</b> документів відповідно до "
                                      "вашого запиту. Найкращі відповідності показано "
                                      "спочатку."),
  };
  return p;
}

// The name has internal linkage through the unnamed namespace, so each profile source can use it
// without a clash at link time.
const bool registered = addProfile(ukrainian());

} // namespace
