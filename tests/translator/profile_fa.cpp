/*
 * Registers the expected output of the Persian translator and adds checks on its digits, because
 * its dates are written with Persian digits instead of ASCII ones. A helper runs trDateTime over
 * many dates and gathers the ASCII digits that remain, and it is used as a golden entry like any
 * other call. Two further entries test the digit conversion function directly, without going
 * through a phrase. The finished profile is added during static initialisation.
 */
#include "languages/translator_fa.h"
#include "profile.h"

namespace
{

/** Every ASCII digit in the dates of a whole year, with and without the time. */
QCString asciiDigitsInDates(Translator &t)
{
  // Collects over all dates instead of stopping at the first hit, so a failing comparison shows
  // which digits were left unconverted. An unconverted day, for example, would add "28" for each
  // date.
  QCString found;
  // The loops cover 7 weekdays, 12 months and both time settings, 168 dates in total. The weekday
  // is not matched to the calendar; the aim is to reach every name in both tables.
  for (int dow = 1; dow <= 7; dow++)
    for (int month = 1; month <= 12; month++)
      for (bool withTime : {false, true})
      {
        // The numbers 1987, 28, 10, 45 and 36 together contain all ten digits, so a single missed
        // digit is noticed; without the time only 1, 2, 7, 8 and 9 occur. Day 28 exists in every
        // month. The result is kept in a named variable because the loop below walks a pointer
        // into its buffer.
        const QCString date = t.trDateTime(1987, month, 28, dow, 10, 45, 36, withTime);
        // Testing single bytes is enough in UTF-8: every byte of a multi-byte character is 0x80 or
        // above, so no part of a Persian digit or letter can fall between '0' and '9'. The first
        // test on p stops the loop at once if data() gives a null pointer.
        for (const char *p = date.data(); p && *p; p++)
          if (*p >= '0' && *p <= '9') found += *p;
      }
  return found;
}

LanguageProfile persian()
{
  LanguageProfile p;
  p.className = "TranslatorPersian";
  p.create = [] { return new TranslatorPersian; };
  p.declared = declaredOperations<TranslatorPersian>;
  // Two names lead to the same translator. className and idLanguage stay the same for both, so
  // "farsi" is only a second key.
  p.keys = {{"persian", false}, {"farsi", false}};
  p.idLanguage = "persian";
  p.latex = "";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1256";
  p.rtfCharSet = "178";
  p.updateRelease = "release 1.7.5";
  p.fallback = operationsFrom("trCiteReferences");
  p.english = {"trModules",
               "trInvariant",
               "trTestList",
               "trStaticPackageMembers",
               "trStaticPackageAttribs",
               "trSearchMatches",
               "trOverloadText",
               "trCompoundIndexFortran",
               "trTypeDocumentation",
               "trModulesIndex",
               "trTypeConstraints",
               "trType",
               "trAuthor",
               "trGlobal",
               "trGroup",
               "trGeneratedFromFilesFortran",
               "trCompoundReferenceFortran",
               "trModuleReference",
               "trDirRelation",
               "trIncludesFileIn",
               "trPackage",
               "trCollaborationDiagram"};
  p.cVariant = {"trMemberDataDocumentation",
                "trCompoundList",
                "trCompoundMembers",
                "trFileMembers",
                "trCompoundListDescription",
                "trCompoundMembersDescription",
                "trCompoundIndex",
                "trClassDocumentation",
                "trCompounds",
                "trPublicAttribs",
                "trClasses"};
  p.days = {"دوشنبه", "سه\u200cشنبه", "چهارشنبه", "پنجشنبه", "جمعه", "شنبه", "یکشنبه"};
  p.months = {"ژانویه", "فوریه", "مارس",    "آوریل", "می",     "جون",
              "جولای",  "آگوست", "سپتامبر", "اکتبر", "نوامبر", "دسامبر"};
  p.finalSeparator = " و ";
  // The weekday comes from the argument and is not worked out from the date: 1 January 1999 was a
  // Friday, yet weekday 1 is passed and the Monday name is expected. The conversion entry shows
  // that only digits change, while letters, the hyphen and the space pass through. The
  // trGeneratedAt text closes a div that it did not open and leaves a new right-to-left one open,
  // so it depends on the markup around it.
  p.golden = {
      QVX_GOLDEN(trDateTime(1999, 1, 1, 1, 23, 59, 59, true), "دوشنبه ۱ ژانویه ۱۹۹۹ ۲۳:۵۹:۵۹"),
      QVX_GOLDEN(trDateTime(2020, 12, 31, 7, 23, 59, 59, true), "یکشنبه ۳۱ دسامبر ۲۰۲۰ ۲۳:۵۹:۵۹"),
      QVX_GOLDEN(trDateTime(2013, 3, 7, 4, 9, 5, 3, true), "پنجشنبه ۷ مارس ۲۰۱۳ ۰۹:۰۵:۰۳"),
      QVX_GOLDEN(trDateTime(1999, 1, 1, 1, 23, 59, 59, false), "دوشنبه ۱ ژانویه ۱۹۹۹"),
      // the Tuesday name keeps its zero-width non-joiner
      QVX_GOLDEN(trDateTime(2020, 1, 7, 2, 0, 0, 0, false), "سه\u200cشنبه ۷ ژانویه ۲۰۲۰"),
      {"no ASCII digit in any date", asciiDigitsInDates, ""},
      {"convertDigitsToFarsi(a1b2-09 x)",
       [](Translator &) { return TranslatorPersian::convertDigitsToFarsi("a1b2-09 x"); },
       "a۱b۲-۰۹ x"},
      {"convertDigitsToFarsi(empty)",
       [](Translator &) { return TranslatorPersian::convertDigitsToFarsi(QCString()); }, ""},
      QVX_GOLDEN(trGeneratedAt("D", "P"), "</div><div dir=\"rtl\">توليد شده در D برای P توسط"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "</div><div dir=\"rtl\">توليد شده در D توسط"),
      QVX_GOLDEN(trGeneratedAutomatically("S"),
                 "تولید شده توسط نرم افزار Quorvex  برای S از کد برنامه "),
      QVX_GOLDEN(trWriteList(3), "@0, @1 و @2"),
      QVX_GOLDEN(trWriteList(4), "@0, @1, @2 و @3"),
      QVX_GOLDEN(trReimplementedInList(2), "تعریف شده است @0 و @1 دوباره در "),
      QVX_GOLDEN(trReimplementedInList(0), "تعریف شده است  دوباره در "),
      QVX_GOLDEN(trReimplementedFromList(3), "Reimplemented from @0, @1 و @2."),
      QVX_GOLDEN(trClass(true, true), "کلاس"),
      QVX_GOLDEN(trClass(false, true), "کلاس"),
      QVX_GOLDEN(trClass(true, false), "کلاسها"),
      QVX_GOLDEN(trType(false, false), "types"),
      QVX_GOLDEN(trDir(true, true), "شاخه"),
      QVX_GOLDEN(trDir(false, false), "شاخه ها "),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Struct, true), "Foo مرجع ساختار داده قالب"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Foo مرجع"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "مستندات اين  کلاس از روی پرونده زير توليد شده است :"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Union, false),
                 "مستندات اين  union از روی پرونده های زير توليد شده است :"),
      QVX_GOLDEN(trCompoundMembersDescription(false),
                 " در ذيل ليست  آن اعضايي که مستند شده اند  به همراه ارتباطشان با كلاس ها و "
                 "مستندات کلاس برای هر عضو را مشاهده ميکنيد :"),
      QVX_GOLDEN(trModulesMemberDescription(true),
                 "لیست اعضاء ماژول ها به همراه مستندات ماژول مربوطه"),
      QVX_GOLDEN(trModulesMemberDescription(false),
                 "لیست اعضاء ماژول ها به همراه مستندات ماژول مربوطه"),
      // Arabic letter forms where they were written so, beside the Persian ones
      QVX_GOLDEN(trClasses(), "كلاس ها"),
      QVX_GOLDEN(trCompounds(), "کلاس ها"),
      QVX_GOLDEN(trForInternalUseOnly(), ".فقط برای استعمال داخلی"),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "اين ليستی کامل از همه اعضای  "),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), ".در خط @0 از پرونده @1 تعريف شده است"),
      QVX_GOLDEN(trDefineDocumentation(), "Define Documentation"),
      QVX_GOLDEN(trSeeAlso(), "See also"),
      QVX_GOLDEN(trSearchResults(0), "متاسفانه هیچ صفحه ای برای جستجو ی شما یافت نشد."),
      QVX_GOLDEN(trSearchResults(1), "یک سند برای این مورد یافت شد."),
      QVX_GOLDEN(trSearchResults(5), "Found <b>$num</b> documents matching your query. Showing "
                                     "best matches first."),
  };
  return p;
}

const bool registered = addProfile(persian());

} // namespace
