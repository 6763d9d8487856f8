/*
 * Checks that a language built on the adapter of an older release answers in its own words for the
 * operations that release knew and in English for newer ones. The QVX_TRANSLATOR_OPS lists drive
 * both sides: expanded with QVX_OWN_PHRASE they give a test language its overrides, and expanded
 * with QVX_EXPECT_SOURCE they produce one check per operation. An own phrase reads "own:" plus the
 * operation's name, so it cannot be mistaken for English. The lists a language expands and the
 * index passed to expectFallbacksFrom must therefore change together.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "options.h"
#include "sample_args.h"
#include "translator_adapter.h"

namespace
{

// A language's own phrase: recognisable, and never the English text.
#define QVX_OWN_PHRASE(name, params, args)                                                         \
  QCString name params override                                                                    \
  {                                                                                                \
    [](auto &&...) {} args;                                                                        \
    return "own:" #name;                                                                           \
  }

// These overrides are not in the operation lists that the languages expand, so each language adds
// them here. Only the id differs, and the update message quotes it.
#define QVX_TEST_IDENTITY(id)                                                                      \
  QCString idLanguage() override                                                                   \
  {                                                                                                \
    return id;                                                                                     \
  }                                                                                                \
  QCString latexLanguageSupportCommand() override                                                  \
  {                                                                                                \
    return "";                                                                                     \
  }                                                                                                \
  QCString idLanguageCharset() override                                                            \
  {                                                                                                \
    return "utf-8";                                                                                \
  }

// Test languages last brought up to date at each release a language can derive from.
struct Lang_1_8_2 : TranslatorAdapter_1_8_2
{
  // A list's suffix names the last release without its operations, not the first one with them. A
  // language of release 1.8.2 therefore stops at the 1_8_0 list, and the 1_8_2 list is already
  // left to the adapter.
  QVX_TEST_IDENTITY("lang182")
  QVX_TRANSLATOR_OPS_BASE(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_4_6(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_5_4(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_6_0(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_6_3(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_7_5(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_8_0(QVX_OWN_PHRASE)
};
// Expanding one list too many would override the adapter's fallback, and the check for English
// would fail for that group.
struct Lang_1_8_0 : TranslatorAdapter_1_8_0
{
  QVX_TEST_IDENTITY("lang180")
  QVX_TRANSLATOR_OPS_BASE(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_4_6(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_5_4(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_6_0(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_6_3(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_7_5(QVX_OWN_PHRASE)
};
struct Lang_1_7_5 : TranslatorAdapter_1_7_5
{
  QVX_TEST_IDENTITY("lang175")
  QVX_TRANSLATOR_OPS_BASE(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_4_6(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_5_4(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_6_0(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_6_3(QVX_OWN_PHRASE)
};
// Owns three lists, indexes 0 to 2, so English has to start at index 3, the 1_6_0 list.
struct Lang_1_6_0 : TranslatorAdapter_1_6_0
{
  QVX_TEST_IDENTITY("lang160")
  QVX_TRANSLATOR_OPS_BASE(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_4_6(QVX_OWN_PHRASE)
  QVX_TRANSLATOR_OPS_1_5_4(QVX_OWN_PHRASE)
};
// The oldest case: only the base list is its own, and the adapter supplies the rest.
struct Lang_1_4_6 : TranslatorAdapter_1_4_6
{
  QVX_TEST_IDENTITY("lang146")
  QVX_TRANSLATOR_OPS_BASE(QVX_OWN_PHRASE)
};

// An operation that neither the language nor its adapter implements would leave the class
// abstract, so a gap at either end of the release range stops the build.
static_assert(!std::is_abstract_v<Lang_1_4_6> && !std::is_abstract_v<Lang_1_8_2>);

/** Every operation answers in English from release \a firstEnglish on, and in the language
 *  itself before it; the groups are listed in release order.
 */
void expectFallbacksFrom(Translator &lang, int firstEnglish)
{
  TranslatorEnglish english;
  int group = 0;
// The braces give each operation its own got, so one expansion can repeat the block for a whole
// list. The call goes through a pointer to a Translator member, hence virtual dispatch picks the
// language's override or the adapter's fallback.
#define QVX_EXPECT_SOURCE(name, params, args)                                                      \
  {                                                                                                \
    const QCString got = callWithSamples(lang, &Translator::name);                                 \
    if (group >= firstEnglish)                                                                     \
      EXPECT_EQ(got, callWithSamples(english, &Translator::name))                                  \
          << lang.idLanguage().data() << " " #name;                                                \
    else                                                                                           \
      EXPECT_STREQ(got.data(), "own:" #name) << lang.idLanguage().data();                          \
  }
  // clang-format off
  QVX_TRANSLATOR_OPS_BASE(QVX_EXPECT_SOURCE) group++;
  // A list expands to a run of complete blocks, so the increment after it happens once per list
  // and not once per operation. The base list has index 0 and this one index 1.
  QVX_TRANSLATOR_OPS_1_4_6(QVX_EXPECT_SOURCE) group++;
  QVX_TRANSLATOR_OPS_1_5_4(QVX_EXPECT_SOURCE) group++;
  QVX_TRANSLATOR_OPS_1_6_0(QVX_EXPECT_SOURCE) group++;
  QVX_TRANSLATOR_OPS_1_6_3(QVX_EXPECT_SOURCE) group++;
  QVX_TRANSLATOR_OPS_1_7_5(QVX_EXPECT_SOURCE) group++;
  QVX_TRANSLATOR_OPS_1_8_0(QVX_EXPECT_SOURCE) group++;
  // Index 7, the first list expected in English for the 1.8.2 language.
  QVX_TRANSLATOR_OPS_1_8_2(QVX_EXPECT_SOURCE) group++;
  // Index 8 is the last, so no increment follows.
  QVX_TRANSLATOR_OPS_1_8_4(QVX_EXPECT_SOURCE)
  // clang-format on
#undef QVX_EXPECT_SOURCE
}

} // namespace

TEST(AdapterTest, EachAdapterSuppliesEnglishExactlyForNewerOperations)
{
  // Both options are pinned so that phrases depending on them do not vary with settings left by
  // another test.
  setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false);
  setEnumOption("DOT_IMAGE_FORMAT", "png");
  Lang_1_8_2 l182;
  Lang_1_8_0 l180;
  Lang_1_7_5 l175;
  Lang_1_6_0 l160;
  Lang_1_4_6 l146;
  // group index of the first operation newer than the release
  expectFallbacksFrom(l182, 7);
  // The argument equals the number of lists the language expands: six for 1.8.0, five for 1.7.5,
  // three for 1.6.0 and one for 1.4.6.
  expectFallbacksFrom(l180, 6);
  expectFallbacksFrom(l175, 5);
  expectFallbacksFrom(l160, 3);
  expectFallbacksFrom(l146, 1);
}

// Compares with literal texts, where the test above compares with TranslatorEnglish and would not
// notice a change to both sides.
TEST(AdapterTest, FallbacksAreTheEnglishTexts)
{
  setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false);
  Lang_1_4_6 old;
  EXPECT_STREQ(old.trSingletonReference("S").data(), "S Singleton Reference");
  EXPECT_STREQ(old.trCallerGraph().data(), "Here is the caller graph for this function:");
  EXPECT_STREQ(old.trDirRelation("d").data(), "d Relation");
  // The 5 after the date is the weekday and gives "Fri"; 9, 5, 0 become "09:05:00" with leading
  // zeros, shown because the last argument is true.
  EXPECT_STREQ(old.trDateTime(2026, 12, 18, 5, 9, 5, 0, true).data(), "Fri Dec 18 2026 09:05:00");
  EXPECT_STREQ(old.trCompoundReference("C", ClassDef::Class, false).data(),
               "own:trCompoundReference");
  Lang_1_8_2 recent;
  EXPECT_STREQ(recent.trDesignOverview().data(), "Design Overview");
  EXPECT_STREQ(recent.trInterfaces().data(), "Exported Interfaces");
  EXPECT_STREQ(recent.trServiceGeneratedFromFiles(false).data(),
               "The documentation for this service was generated from the following files:");
  EXPECT_STREQ(recent.trDetailLevel().data(), "own:trDetailLevel");
  // For release 1.6.0 trLoading is newer and falls back, while trModule was already known and
  // stays the language's own.
  Lang_1_6_0 mid;
  EXPECT_STREQ(mid.trLoading().data(), "Loading...");
  EXPECT_STREQ(mid.trModule(true, false).data(), "own:trModule");
}

TEST(AdapterTest, UpdateMessageNamesTheLanguageAndItsRelease)
{
  Lang_1_8_2 l182;
  Lang_1_8_0 l180;
  Lang_1_7_5 l175;
  Lang_1_6_0 l160;
  Lang_1_4_6 l146;
  const struct
  {
    // A reference, because the abstract Translator cannot be stored by value and the call must
    // reach each adapter's version of the message.
    Translator &lang;
    const char *text;
  } cases[] = {
      {l182, "The selected output language \"lang182\" has not been updated\n"
             "since release 1.8.2.  As a result some sentences may appear in English.\n\n"},
      {l180, "The selected output language \"lang180\" has not been updated\n"
             "since release 1.8.0.  As a result some sentences may appear in English.\n\n"},
      {l175, "The selected output language \"lang175\" has not been updated\n"
             "since release 1.7.5.  As a result some sentences may appear in English.\n\n"},
      {l160, "The selected output language \"lang160\" has not been updated\n"
             "since release 1.6.0.  As a result some sentences may appear in English.\n\n"},
      {l146, "The selected output language \"lang146\" has not been updated\n"
             "since release 1.4.6.  As a result some sentences may appear in English.\n\n"},
  };
  for (const auto &c : cases)
    EXPECT_STREQ(c.lang.updateNeededMessage().data(), c.text);
}
