// The graph font in the output directories of a run with the graph tool enabled.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"

// Runs the program with HAVE_DOT on, once for each value of DOT_CLEANUP, and compares the html
// directory's font with the system's FreeSans.ttf, which must be installed.
TEST(GraphFont, WrittenUnchangedAndRemovedOnlyWithCleanUp)
{
  const std::string freeSans = TempDir::read("/usr/share/fonts/truetype/freefont/FreeSans.ttf");
  for (bool cleanup : {false, true})
  {
    SCOPED_TRACE(cleanup);
    TempDir dir;
    dir.write("a.h", "/** A function. */\nvoid f();\n");
    dir.write("Revororu", std::string("INPUT = a.h\nGENERATE_LATEX = NO\nHAVE_DOT = YES\n"
                                      "DOT_PATH = ") +
                              dir.path() + "\nDOT_CLEANUP = " + (cleanup ? "YES" : "NO") + "\n");
    RunResult r = runQuorvex(dir, "Revororu");
    // EXPECT lets the second round run after a failed first one; ASSERT would leave the whole
    // test.
    EXPECT_EQ(r.status, 0) << r.err;
    std::string font = dir / "html/FreeSans.ttf";
    if (cleanup)
      EXPECT_FALSE(std::filesystem::exists(font));
    else
      EXPECT_TRUE(TempDir::read(font) == freeSans) << "the font differs from FreeSans";
  }
}
