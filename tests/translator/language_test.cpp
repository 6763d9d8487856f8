/*
 * Checks how an output language is chosen by name and how an adapter-based one is installed. Each
 * test looks at three results of a call: its return value or message, the text on stderr and the
 * type of the object left in theTranslator. That global is shared, so the fixture frees and clears
 * it after every test. Stderr capture starts before the call and is read right after it, so a
 * comparison sees that call's output alone.
 */
#include <gtest/gtest.h>

#include "language.h"
#include "sample_args.h"
#include "translator_adapter.h"
#include "translatordecoder.h"

namespace
{

class LanguageTest : public ::testing::Test
{
protected:
  void TearDown() override
  {
    // Clearing the pointer after the delete keeps the next test from meeting a dangling one.
    // Deleting null does nothing, so a test that installed no translator is fine too.
    delete theTranslator;
    theTranslator = nullptr;
  }
};

/** A language last brought up to date at release 1.7.5. */
struct Outdated : TranslatorAdapter_1_7_5
{
  QCString idLanguage() override { return "outdated"; }
  QCString latexLanguageSupportCommand() override { return ""; }
  QCString idLanguageCharset() override { return "iso-8859-1"; }
// args brings its own parentheses, so the empty lambda is called with the parameters just to mark
// them as used. The returned byte 0xE9 is e acute in ISO-8859-1, the charset named above, and
// becomes C3 A9 in UTF-8.
#define QVX_OWN(name, params, args)                                                                \
  QCString name params override                                                                    \
  {                                                                                                \
    [](auto &&...) {} args;                                                                        \
    return "\xE9";                                                                                 \
  }
  QVX_TRANSLATOR_OPS_BASE(QVX_OWN)
  QVX_TRANSLATOR_OPS_1_4_6(QVX_OWN)
  QVX_TRANSLATOR_OPS_1_5_4(QVX_OWN)
  QVX_TRANSLATOR_OPS_1_6_0(QVX_OWN)
  QVX_TRANSLATOR_OPS_1_6_3(QVX_OWN)
#undef QVX_OWN
};

} // namespace

TEST_F(LanguageTest, EnglishInAnyLetterCase)
{
  for (const char *name : {"english", "English", "ENGLISH"})
  {
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(setTranslator(name)) << name;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << name;
    // ASSERT stops the test here on a null result, because the next line dereferences the pointer.
    ASSERT_NE(dynamic_cast<TranslatorEnglish *>(theTranslator), nullptr) << name;
    EXPECT_TRUE(theTranslator->updateNeededMessage().isEmpty());
  }
}

TEST_F(LanguageTest, UnknownNamesFallBackToEnglish)
{
  // "englishx" and "engl" rule out a prefix match in either direction.
  const char *const names[] = {"klingon", "englishx", "engl", "", nullptr};
  for (const char *name : names)
  {
    // the caller names the value in its own warning; the selection itself prints nothing
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(setTranslator(name)) << (name ? name : "(null)");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(dynamic_cast<TranslatorEnglish *>(theTranslator), nullptr);
    EXPECT_STREQ(theTranslator->trMore().data(), "More...");
  }
}

TEST_F(LanguageTest, OutdatedLanguageIsInstalledWithItsUpdateMessage)
{
  const char *message = "The selected output language \"outdated\" has not been updated\n"
                        "since release 1.7.5.  As a result some sentences may appear in "
                        "English.\n\n";
  for (bool wrapped : {false, true})
  {
    ::testing::internal::CaptureStderr();
    installTranslator(new Outdated, wrapped);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, std::string("Warning: ") + message);
    EXPECT_STREQ(theTranslator->updateNeededMessage().data(), message);
    EXPECT_EQ(dynamic_cast<TranslatorDecoder *>(theTranslator) != nullptr, wrapped);
    // its own phrases, converted only when wrapped; English for the newer ones
    EXPECT_EQ(hexBytes(theTranslator->trMore()), wrapped ? "\\xC3\\xA9" : "\\xE9");
    EXPECT_STREQ(theTranslator->trCopyright().data(), "Copyright");
  }
}
