// Choosing the output language in the configuration: every key whose class exists, in
// mixed letter case, prints that class's update warning or nothing, and the run succeeds.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "e2eutil.h"
#include "language.h"
#include "translator.h"

namespace
{

/** \a key as a user might type it: every other letter a capital. */
std::string mixedCase(const std::string &key)
{
  std::string s = key;
  for (size_t i = 0; i < s.size(); i += 2)
    s[i] = (char)toupper((unsigned char)s[i]);
  return s;
}

} // namespace

TEST(OutputLanguage, EachKeyPrintsItsWarningOrNothing)
{
  int landed = 0;
  for (const LanguageEntry &lang : languageTable())
  {
    if (!lang.built) continue;
    landed++;
    // the class's own message; its wording is checked by the translator tests
    testing::internal::CaptureStderr();
    ASSERT_TRUE(setTranslator(lang.key));
    testing::internal::GetCapturedStderr();
    const QCString message = theTranslator->updateNeededMessage();
    const std::string expected = message.isEmpty() ? "" : "Warning: " + message.str();

    TempDir dir;
    const std::string value = mixedCase(lang.key);
    dir.write("a.h", "/** A function. */\nvoid f();\n");
    dir.write("Revororu", "INPUT = a.h\nGENERATE_LATEX = NO\nOUTPUT_LANGUAGE = " + value + "\n");
    const RunResult r = runQuorvex(dir, "Revororu");
    EXPECT_EQ(r.status, 0) << value << "\n" << r.err;
    EXPECT_EQ(r.err, expected) << value;
    EXPECT_FALSE(contains(r.out + r.err, "not supported")) << value;
  }
  delete theTranslator;
  theTranslator = nullptr;
  EXPECT_GE(landed, 5); // English and the first four languages at least
}
