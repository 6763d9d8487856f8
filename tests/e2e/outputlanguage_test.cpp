// Choosing the output language in the configuration: each landed key, in any letter case,
// prints its update warning or nothing, and the run succeeds.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"

TEST(OutputLanguage, EachKeyPrintsItsWarningOrNothing)
{
  const struct
  {
    const char *value; // as a user may write it
    const char *warning;
  } cases[] = {
      {"Slovak", ""},
      {"CZECH", "Warning: The selected output language \"czech\" has not been updated\n"
                "since release 1.8.2.  As a result some sentences may appear in English.\n\n"},
      {"hunGarian", "Warning: The selected output language \"hungarian\" has not been updated\n"
                    "since release 1.4.6.  As a result some sentences may appear in "
                    "English.\n\n"},
      {"slovene", "Warning: The selected output language \"slovene\" has not been updated\n"
                  "since release 1.4.6.  As a result some sentences may appear in English.\n\n"},
  };
  for (const auto &c : cases)
  {
    TempDir dir;
    dir.write("a.h", "/** A function. */\nvoid f();\n");
    dir.write("Revororu",
              std::string("INPUT = a.h\nGENERATE_LATEX = NO\nOUTPUT_LANGUAGE = ") + c.value + "\n");
    const RunResult r = runQuorvex(dir, "Revororu");
    EXPECT_EQ(r.status, 0) << c.value << "\n" << r.err;
    EXPECT_EQ(r.err, c.warning) << c.value;
    EXPECT_FALSE(contains(r.out + r.err, "not supported")) << c.value;
  }
}
