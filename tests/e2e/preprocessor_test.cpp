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
  // The expanded value gets a blank on each side, hence the two blanks before the 2. The 24 bytes
  // are 10 for the first line, 13 for the second and 1 for the line end added in reading.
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
  // The dump is asked for here too, so its absence comes from ENABLE_PREPROCESSING = NO and not
  // from a missing option.
  RunResult r = runQuorvex(dir, "-d preprocessor Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.out, "Preprocessor output")) << r.out;
}

namespace
{

/** A small C project: two sources that share a configuration header, and includes of every
 *  kind. \a configDir is where config.h lies ("inc" is on INCLUDE_PATH, "." is only the
 *  directory the program starts in). */
void writeIncludeProject(const TempDir &dir, const std::string &configDir)
{
  std::filesystem::create_directories(dir / "inc");
  std::filesystem::create_directories(dir / "src");
  // The header has an include guard, yet CONFIG_H is not in the list of macros that IncludeFiles
  // expects, while FEATURE_X is.
  dir.write(configDir + "/config.h", "#ifndef CONFIG_H\n"
                                     "#define CONFIG_H\n"
                                     "#define FEATURE_X 1 /**< Feature switch. */\n"
                                     "#endif\n");
  dir.write("src/a.c", "#include <config.h>\n"
                       "#include \"config.h\"\n"
                       "#if FEATURE_X\n"
                       "int a_on;\n"
                       "#else\n"
                       "int a_off;\n"
                       "#endif\n"
                       "#include \"local.h\"\n"
                       "#include <angle.h>\n"
                       "#define HDR \"macro.h\"\n"
                       "#include HDR\n"
                       "int m = FROM_MACRO + LOCAL;\n"
                       "#import \"lib.tlb\" rest\n"
                       "void f() {\n"
                       "#include \"body.inc\"\n"
                       "#include \"missing.h\"\n"
                       "}\n"
                       "extern \"C\" {\n"
                       "#include \"ext.h\"\n"
                       "}\n");
  // The closing mark on the last line ends the comment that open.h leaves open. Without open.h
  // being read first, that line would be an ordinary #define.
  dir.write("src/b.c", "#include <config.h>\n"
                       "#if FEATURE_X\n"
                       "int b_on;\n"
                       "#else\n"
                       "int b_off;\n"
                       "#endif\n"
                       "#import \"imp.h\" ignored\n"
                       "int imp = IMP;\n"
                       "#include \"open.h\"\n"
                       "#define IN_COMMENT 1 */\n");
  dir.write("src/local.h", "#define LOCAL 1\n");
  // This second local.h has another value to show which one is taken: the sum in a.c expands to 3
  // + 1, so the quoted form finds the file beside a.c before the one on INCLUDE_PATH.
  dir.write("inc/local.h", "#define LOCAL 2\n");
  // It lies beside a.c but not on INCLUDE_PATH, so the form with angle brackets must not find it.
  dir.write("src/angle.h", "#define ANGLE 1\n");
  dir.write("inc/macro.h", "#define FROM_MACRO 3\n");
  // In the dump "int last;" still has a line of its own before the marker that returns to a.c,
  // thanks to the line end added in reading.
  dir.write("src/body.inc", "int inlined;\nint last;"); // no line end at its end
  dir.write("src/ext.h", "int ext_fn(void);\n");
  dir.write("src/imp.h", "#define IMP 5\n");
  dir.write("src/open.h", "/* a comment left open\n");
  // Only a.c and b.c are input, in this order. b.c relies on it: config.h has been read for a.c by
  // then, and b.c takes FEATURE_X from that reading.
  dir.write("Revororu", "INPUT = src/a.c src/b.c\nENABLE_PREPROCESSING = YES\n"
                        "MACRO_EXPANSION = YES\nINCLUDE_PATH = inc\nSEARCH_INCLUDES = YES\n"
                        "GENERATE_LATEX = NO\nQUIET = YES\n");
}

} // namespace

TEST(Preprocessor, IncludeFiles)
{
  // The expected output is the same for both places, so a header found through INCLUDE_PATH and
  // one found from the starting directory must behave alike.
  for (const std::string configDir : {"inc", "."})
  {
    TempDir dir;
    writeIncludeProject(dir, configDir);
    RunResult r = runQuorvex(dir, "-d preprocessor Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    // The program prints resolved paths, so a temporary directory reached through a symbolic link
    // has to be resolved here as well. canonical() throws if the path does not exist, so the
    // project must be written first.
    const std::string src = std::filesystem::canonical(dir.path()).string() + "/src";
    EXPECT_TRUE(contains(r.out, "---------\n"
                                "00001 # 1 \"" +
                                    src +
                                    "/a.c\" 2\n"
                                    "00002 \n"
                                    "00003 \n"
                                    "00004 int a_on;\n"
                                    "00005 \n"
                                    "00006 \n"
                                    "00007 \n"
                                    "00008 # 8 \"" +
                                    src +
                                    "/a.c\" 2\n"
                                    "00009 \n"
                                    "00010 #define HDR\n"
                                    "00011 # 11 \"" +
                                    src +
                                    "/a.c\" 2\n"
                                    "00012 int m =  3  +  1 ;\n"
                                    "00013 \n"
                                    "00014 void f() {\n"
                                    "00015 # 1 \"" +
                                    src +
                                    "/body.inc\" 1\n"
                                    "00016 int inlined;\n"
                                    "00017 int last;\n"
                                    "00018 # 15 \"" +
                                    src +
                                    "/a.c\" 2\n"
                                    "00019 \n"
                                    "00020 }\n"
                                    "00021 extern \"C\" {\n"
                                    "00022 # 19 \"" +
                                    src +
                                    "/a.c\" 2\n"
                                    "00023 }\n"
                                    "00024 \n"
                                    "00025 \n"
                                    "---------\n"
                                    "Macros accessible in this file:\n"
                                    "---------\n"
                                    "FEATURE_X LOCAL HDR FROM_MACRO \n"))
        << configDir << "\n"
        << r.out;
    // b.c does not read config.h again but sees its macro; the rest of an #import line is
    // ignored; the comment open at the end of open.h goes on in b.c, so its #define is
    // comment text
    EXPECT_TRUE(contains(r.out, "00001 \n"
                                "00002 \n"
                                "00003 int b_on;\n"
                                "00004 \n"
                                "00005 \n"
                                "00006 \n"
                                "00007 # 7 \"" +
                                    src +
                                    "/b.c\" 2\n"
                                    "00008 int imp =  5 ;\n"
                                    "00009 # 9 \"" +
                                    src +
                                    "/b.c\" 2\n"
                                    "00010 #define IN_COMMENT 1 */\n"))
        << configDir << "\n"
        << r.out;
    // once in each file: a.c includes it twice, b.c after a.c
    const std::string again = "#include config.h: already included! skipping...\n";
    size_t first = r.out.find(again);
    // This has to stop the test, because with nothing found first + 1 would wrap round to 0 and
    // the next search would start from the beginning again.
    ASSERT_NE(first, std::string::npos) << r.out;
    EXPECT_NE(r.out.find(again, first + 1), std::string::npos) << r.out;
    EXPECT_TRUE(contains(r.out, "#include angle.h: not found! skipping...\n")) << r.out;
    // The import of a .tlb file is passed over without a message, neither as found nor as missing.
    EXPECT_FALSE(contains(r.out, "lib.tlb")) << r.out;
    // The whole error output is compared, so this is the one warning allowed: angle.h, though not
    // found either, is reported in the dump alone.
    EXPECT_EQ(r.err, src + "/a.c:16: Warning: include file missing.h not found, perhaps you "
                           "forgot to add its directory to INCLUDE_PATH?\n");
  }
}
