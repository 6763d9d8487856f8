// The preprocessor as a user sees it through its debug dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"

TEST(Preprocessor, DebugDumpOfEachFile)
{
  TempDir dir;
  dir.write("a.c", "#define A 1\n#if A\nint a;\n#else\nint no;\n#endif\n/* open");
  dir.write("b.c", "#define B 2\nint b = B;\n");
  dir.write("notes.java", "#define J 1\n");
  dir.write("Revororu", "INPUT = a.c b.c notes.java\nGENERATE_LATEX = NO\nQUIET = YES\n"
                        "MACRO_EXPANSION = YES\nENABLE_PREPROCESSING = YES\n");
  RunResult r = runQuorvex(dir, "-d preprocessor Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // reading adds a line end to every file; the comment left open stays in a.c
  EXPECT_TRUE(contains(r.out, "Preprocessor output (size: 29 bytes):\n"
                              "---------\n"
                              "00001 #define A\n"
                              "00002 \n"
                              "00003 int a;\n"
                              "00004 \n"
                              "00005 \n"
                              "00006 \n"
                              "00007 /* open\n"
                              "00008 \n"
                              "---------\n"
                              "Macros accessible in this file:\n"
                              "---------\n"
                              "A \n"
                              "---------\n"))
      << r.out;
  EXPECT_TRUE(contains(r.out, "Preprocessor output (size: 24 bytes):\n"
                              "---------\n"
                              "00001 #define B\n"
                              "00002 int b =  2 ;\n"
                              "00003 \n"
                              "00004 \n"
                              "---------\n"
                              "Macros accessible in this file:\n"
                              "---------\n"
                              "B \n"
                              "---------\n"))
      << r.out;
  // Java has no preprocessor
  EXPECT_EQ(r.out.find("#define J"), std::string::npos) << r.out;
}

TEST(Preprocessor, NoDumpWithoutPreprocessing)
{
  TempDir dir;
  dir.write("a.c", "#define A 1\n");
  dir.write("Revororu",
            "INPUT = a.c\nGENERATE_LATEX = NO\nQUIET = YES\nENABLE_PREPROCESSING = NO\n");
  RunResult r = runQuorvex(dir, "-d preprocessor Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.out, "Preprocessor output")) << r.out;
}
