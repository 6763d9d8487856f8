/*
 * Feeds small configuration texts and files to the store's parser and compares what comes back:
 * stored values, comments attached to options and the exact text on standard error. In-memory
 * texts go through parseText(), while the tests of files and includes first write into the scratch
 * directory and then call parse(). Everything lands in the one shared Config instance, so
 * table-driven tests reset it before each row. Errors that end the run are checked with
 * EXPECT_EXIT, which runs the parse in a child process and so leaves the store of the test process
 * as it was.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "config.h"
#include "configfixture.h"
#include "configutil.h"
#include "portable.h"

using namespace configtest;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

namespace
{

class ConfigParserTest : public ConfigTest
{
protected:
  // Parses \a text under the name "t.cfg"; returns what went to standard error.
  std::string parseText(const std::string &text)
  {
    // Only one capture of standard error can be open at a time, so a caller must have closed its
    // own capture before it calls parseText().
    CaptureStderr();
    Config::instance()->parseString("t.cfg", text.c_str());
    return GetCapturedStderr();
  }
};

// One assignment text and the value it leaves in one option. For integer and boolean options the
// expected value is the text as read, not the converted number or flag.
struct StringCase
{
  const char *what;
  const char *input;
  const char *option;
  const char *expected;
};

TEST_F(ConfigParserTest, StringValues)
{
  // The escapes are C++ ones: the escaped-quotes row reads "say \"hi\"" in the configuration and
  // is stored as say "hi" plus the blank a quoted word gets. Unquoted words are joined with
  // nothing between them, so a, a continuation and b give ab. The empty-value row works because
  // PROJECT_NAME has a non-empty default, so an empty result shows that the assignment itself
  // cleared it.
  const StringCase cases[] = {
      {"words are joined", "PROJECT_NAME = My Project\n", "PROJECT_NAME", "MyProject"},
      {"quotes keep blanks and add one", "PROJECT_NAME = \"My Project\"\n", "PROJECT_NAME",
       "My Project "},
      {"escaped quotes", "PROJECT_NAME = \"say \\\"hi\\\"\"\n", "PROJECT_NAME", "say \"hi\" "},
      {"continuation joins lines", "PROJECT_NAME = a \\\n  b\n", "PROJECT_NAME", "ab"},
      {"hash inside a word", "PROJECT_NAME = C#Lib\n", "PROJECT_NAME", "C#Lib"},
      {"lone hash starts a comment", "PROJECT_NAME = x # note\n", "PROJECT_NAME", "x"},
      {"CR is ignored", "PROJECT_NAME = abc\r\n", "PROJECT_NAME", "abc"},
      {"no blank before =", "PROJECT_NAME=abc\n", "PROJECT_NAME", "abc"},
      {"second assignment replaces", "PROJECT_NAME = a\nPROJECT_NAME = b\n", "PROJECT_NAME", "b"},
      {"empty value", "PROJECT_NAME =\n", "PROJECT_NAME", ""},
      {"integer text", "TAB_SIZE = 8\n", "TAB_SIZE", "8"},
      {"trailing ## comment ends the line", "QUIET = YES ## why\nTAB_SIZE = 2\n", "QUIET", "YES"},
      {"unterminated quote ends the assignment", "PROJECT_NAME = \"abc\nQUIET = YES\n", "QUIET",
       "YES"},
  };
  for (const StringCase &c : cases)
  {
    SCOPED_TRACE(c.what);
    // SetUp() runs once for the whole table, not per row. Without this reset the YES that one row
    // stores in QUIET would let the unterminated-quote row pass even if its second line were never
    // read.
    resetStore();
    parseText(c.input);
    ConfigOption *opt = Config::instance()->get(c.option);
    // A null option would be dereferenced next, so this stops the whole test and not just the row.
    ASSERT_NE(opt, nullptr);
    QCString value;
    // The cast has to match the kind, since each class keeps its text in its own member. An option
    // of another kind would leave value empty.
    if (opt->kind() == ConfigOption::O_String) value = static_cast<ConfigString *>(opt)->valueRef();
    if (opt->kind() == ConfigOption::O_Int) value = static_cast<ConfigInt *>(opt)->valueStringRef();
    if (opt->kind() == ConfigOption::O_Bool)
      value = static_cast<ConfigBool *>(opt)->valueStringRef();
    EXPECT_EQ(str(value), c.expected);
  }
}

// One text and the elements it leaves in INPUT, compared in order as well as in number.
struct ListCase
{
  const char *what;
  const char *input;
  std::vector<std::string> expected;
};

TEST_F(ConfigParserTest, ListValues)
{
  // A backslash continues the line when a blank stands before it; touching a word, as in src\, it
  // stays in the element. A hash also differs from the string case: a#b c yields just a, while
  // C#Lib is kept whole as a string value.
  const ListCase cases[] = {
      {"blank separated", "INPUT = a b\tc\n", {"a", "b", "c"}},
      {"plus-equals appends", "INPUT = a b\nINPUT += c\n", {"a", "b", "c"}},
      {"plain assignment empties first", "INPUT = a b\nINPUT = c\n", {"c"}},
      {"continuation adds elements", "INPUT = a \\\n  b \\\n  c\n", {"a", "b", "c"}},
      {"backslash touching a word is part of it", "INPUT = src\\\n", {"src\\"}},
      {"quoted element keeps its blanks", "INPUT = \"my dir\" x\n", {"my dir ", "x"}},
      {"commas are ordinary", "INPUT = a,b\n", {"a,b"}},
      {"comment after a blank", "INPUT = a # b\n", {"a"}},
      {"word touching a comment is kept", "INPUT = a#b c\n", {"a"}},
      {"no final newline in the text", "INPUT = a b", {"a", "b"}},
  };
  for (const ListCase &c : cases)
  {
    SCOPED_TRACE(c.what);
    resetStore();
    parseText(c.input);
    EXPECT_EQ(strs(Config_getList("INPUT")), c.expected);
  }
}

// The expected text is the complete output on standard error, so one message too many fails a row
// just as a wrong one does.
struct MessageCase
{
  const char *what;
  const char *input;
  const char *expected;
};

TEST_F(ConfigParserTest, MessagesNameFileAndLine)
{
  const MessageCase cases[] = {
      {"unsupported tag as written", "\nNO_SUCH_OPTION  = 1\nQUIET = YES\n",
       "Warning: ignoring unsupported tag `NO_SUCH_OPTION  =' at line 2, file t.cfg\n"},
      {"unsupported append", "NO_SUCH += 1\n",
       "Warning: ignoring unsupported tag `NO_SUCH +=' at line 1, file t.cfg\n"},
      {"bare word", "# c\n\nLONELY\n",
       "Warning: ignoring unknown tag `LONELY' at line 3, file t.cfg\n"},
      {"append to a non-list", "TAB_SIZE += 3\n",
       "Warning: operator += not supported for `TAB_SIZE +='. Ignoring line at line 1, file "
       "t.cfg\n"},
      {"obsolete", "USE_WINDOWS_ENCODING = YES\n",
       "Warning: Tag `USE_WINDOWS_ENCODING' at line 1 of file t.cfg has become obsolete.\n"
       "To avoid this warning please remove this line from your configuration file or upgrade "
       "it using \"quorvex -u\"\n"},
      {"obsolete append", "USE_WINDOWS_ENCODING += YES\n",
       "Warning: Tag `USE_WINDOWS_ENCODING' at line 1 of file t.cfg has become obsolete.\n"
       "To avoid this warning please update your configuration file using \"quorvex -u\"\n"},
      {"disabled", "\n\nCLANG_OPTIONS = -O2\n",
       "Warning: Tag `CLANG_OPTIONS' at line 3 of file t.cfg belongs to an option that was not "
       "enabled at compile time.\nTo avoid this warning please remove this line from your "
       "configuration file, upgrade it using \"quorvex -u\", or recompile quorvex with this "
       "feature enabled.\n"},
      {"missing end quote", "\nPROJECT_NAME = \"abc\n",
       "Warning: Missing end quote (\") on line 2, file t.cfg\n"},
      {"lines after continuations and quotes count",
       "INPUT = a \\\n b\nPROJECT_NAME = \"x\nTAB_SIZE = 3 \\\n 4\nBAD = 1\n",
       "Warning: Missing end quote (\") on line 3, file t.cfg\n"
       "Warning: ignoring unsupported tag `BAD =' at line 6, file t.cfg\n"},
  };
  for (const MessageCase &c : cases)
  {
    SCOPED_TRACE(c.what);
    resetStore();
    EXPECT_EQ(parseText(c.input), c.expected);
  }
}

TEST_F(ConfigParserTest, SkippedAssignmentLeavesValuesAndNextLineIsRead)
{
  // The refused append must leave the 8 in place, and the unsupported tag must swallow its whole
  // line, quoted part included. QUIET then shows that reading resumes cleanly at the next line.
  parseText("TAB_SIZE = 8\nTAB_SIZE += 3\nNO_SUCH = \"quoted\" words\nQUIET = YES\n");
  EXPECT_EQ(str(static_cast<ConfigInt *>(Config::instance()->get("TAB_SIZE"))->valueStringRef()),
            "8");
  EXPECT_EQ(str(static_cast<ConfigBool *>(Config::instance()->get("QUIET"))->valueStringRef()),
            "YES");
}

TEST_F(ConfigParserTest, DoubleHashCommentsGoWithTheNextOption)
{
  // Both ## lines wait until QUIET claims them, which leaves nothing for TAB_SIZE. The single-hash
  // line is dropped, and the last ## line has no option after it, so it stays pending until
  // takeUserComment() fetches it.
  parseText("# plain comment\n## first\n##second\nQUIET = YES\nTAB_SIZE = 3\n## left over\n");
  EXPECT_EQ(str(Config::instance()->get("QUIET")->userComment()), "## first\n##second\n");
  EXPECT_EQ(str(Config::instance()->get("TAB_SIZE")->userComment()), "");
  EXPECT_EQ(str(Config::instance()->takeUserComment()), "## left over\n");
}

TEST_F(ConfigParserTest, ParseReportsFilesThatCannotBeRead)
{
  CaptureStderr();
  EXPECT_FALSE(Config::instance()->parse(path("missing.cfg").c_str()));
  EXPECT_EQ(GetCapturedStderr(), "Error: file `" + path("missing.cfg") + "' not found\n");

  // a directory is not a configuration file
  CaptureStderr();
  EXPECT_FALSE(Config::instance()->parse(m_dir.c_str()));
  EXPECT_EQ(GetCapturedStderr(), "Error: file `" + m_dir.string() + "' not found\n");

  // A file with no bytes counts as read: parse() succeeds and prints nothing, unlike the failures
  // around it.
  std::string empty = write("empty.cfg", "");
  CaptureStderr();
  EXPECT_TRUE(Config::instance()->parse(empty.c_str()));
  EXPECT_EQ(GetCapturedStderr(), "");

  if (geteuid() != 0) // root reads anything
  {
    std::string locked = write("locked.cfg", "QUIET = YES\n");
    // Mode 0 blocks opening the file but not deleting it, which depends on the directory, so
    // TearDown() can still remove it.
    chmod(locked.c_str(), 0);
    CaptureStderr();
    EXPECT_FALSE(Config::instance()->parse(locked.c_str()));
    EXPECT_EQ(GetCapturedStderr(), "Error: cannot open file `" + locked + "' for reading\n");
    // The fixture emptied this text, and a file that cannot be opened must not change it.
    EXPECT_EQ(str(static_cast<ConfigBool *>(Config::instance()->get("QUIET"))->valueStringRef()),
              "");
  }
}

TEST_F(ConfigParserTest, FileWithoutFinalNewline)
{
  // QUIET is the last word of the file with no newline behind it; the end of input has to complete
  // the value.
  std::string f = write("a.cfg", "PROJECT_NAME = first\nQUIET = YES");
  EXPECT_TRUE(Config::instance()->parse(f.c_str()));
  EXPECT_EQ(str(Config_getString("PROJECT_NAME")), "first");
  EXPECT_EQ(str(static_cast<ConfigBool *>(Config::instance()->get("QUIET"))->valueStringRef()),
            "YES");
}

TEST_F(ConfigParserTest, StandardInputWithoutFinalNewline)
{
  // a text longer than one read block shows that blocks are joined
  std::string text = "## " + std::string(5000, 'c') + "\nINPUT = a b";
  std::string f = write("stdin.cfg", text);
  // Binds the standard input of the test process itself to the file. The binding outlasts this
  // test, so another test that reads standard input has to bind it anew.
  ASSERT_NE(freopen(f.c_str(), "r", stdin), nullptr);
  EXPECT_TRUE(Config::instance()->parse("-"));
  EXPECT_EQ(strs(Config_getList("INPUT")), (std::vector<std::string>{"a", "b"}));
  // Three characters of "## ", 5000 letters and the newline make 5004, so no byte may be lost or
  // doubled where two blocks meet.
  EXPECT_EQ(Config::instance()->get("INPUT")->userComment().length(), 5004u);
}

TEST_F(ConfigParserTest, IncludeFilesNameThemselvesInMessages)
{
  write("inc/sub.cfg", "\nBAD2 = y\nQUIET = YES\n");
  write("inc/my file.cfg", "TAB_SIZE = 7\n");
  // Has to be set before the parse, which replaces $(QVX_TEST_INC_DIR) by its value while reading
  // the include path.
  portable_setenv("QVX_TEST_INC_DIR", path("inc").c_str());
  std::string main = write("main.cfg", "PROJECT_NAME = top\n"
                                       "@INCLUDE_PATH = $(QVX_TEST_INC_DIR)\n"
                                       "@INCLUDE = sub.cfg\n"
                                       "@INCLUDE =\n"
                                       "  \"my file.cfg\"\n"
                                       "BAD1 = x\n");
  CaptureStderr();
  EXPECT_TRUE(Config::instance()->parse(main.c_str()));
  // The included file is named as the include line wrote it, sub.cfg, without the directory it was
  // found in.
  EXPECT_EQ(GetCapturedStderr(), "Warning: ignoring unsupported tag `BAD2 =' at line 2, file "
                                 "sub.cfg\n"
                                 "Warning: ignoring unsupported tag `BAD1 =' at line 6, file " +
                                     main + "\n");
  EXPECT_EQ(str(Config_getString("PROJECT_NAME")), "top");
  EXPECT_EQ(str(static_cast<ConfigBool *>(Config::instance()->get("QUIET"))->valueStringRef()),
            "YES");
  EXPECT_EQ(str(static_cast<ConfigInt *>(Config::instance()->get("TAB_SIZE"))->valueStringRef()),
            "7");
  portable_unsetenv("QVX_TEST_INC_DIR");
}

// Adds chains of nested includes, used to test the depth limit from both sides.
class ConfigIncludeTest : public ConfigParserTest
{
protected:
  // main.cfg includes inc1.cfg, which includes inc2.cfg, ... down to inc<levels>.cfg,
  // the last of which sets QUIET.
  std::string writeChain(int levels)
  {
    // With levels = 3, inc1 includes inc2, inc2 includes inc3, and inc3 alone holds QUIET. Each
    // include gives the path into the scratch directory, so no @INCLUDE_PATH is needed.
    for (int i = 1; i <= levels; i++)
    {
      std::string body = i < levels
                             ? "@INCLUDE = " + path("inc" + std::to_string(i + 1) + ".cfg") + "\n"
                             : std::string("QUIET = YES\n");
      write("inc" + std::to_string(i) + ".cfg", "# level " + std::to_string(i) + "\n" + body);
    }
    // TAB_SIZE stands after the include, so its value shows that main.cfg is read on once the
    // chain has been worked through.
    return write("main.cfg", "@INCLUDE = " + path("inc1.cfg") + "\nTAB_SIZE = 5\n");
  }
};

TEST_F(ConfigIncludeTest, ChainOfTenIsRead)
{
  // Ten nested includes are exactly the limit: they must all be read, without a message.
  std::string main = writeChain(10);
  CaptureStderr();
  EXPECT_TRUE(Config::instance()->parse(main.c_str()));
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(str(static_cast<ConfigBool *>(Config::instance()->get("QUIET"))->valueStringRef()),
            "YES");
  EXPECT_EQ(str(static_cast<ConfigInt *>(Config::instance()->get("TAB_SIZE"))->valueStringRef()),
            "5");
}

TEST_F(ConfigIncludeTest, EleventhLevelEndsTheRun)
{
  std::string main = writeChain(11);
  // inc11.cfg would be the eleventh nested include, so it is the one named. The pattern is a
  // regular expression, which is why brackets and full stops of the message are escaped.
  EXPECT_EXIT(Config::instance()->parse(main.c_str()), ::testing::ExitedWithCode(1),
              "^Error: maximum include depth \\(10\\) reached, " + path("inc11.cfg") +
                  " is not included\\. Aborting\\.\\.\\.\n$");
}

TEST_F(ConfigIncludeTest, MissingIncludeEndsTheRun)
{
  EXPECT_EXIT(Config::instance()->parseString("t.cfg", "@INCLUDE = no_such_qvx_file.cfg\n"),
              ::testing::ExitedWithCode(1),
              "^Error: @INCLUDE = no_such_qvx_file.cfg: not found!\n$");
}

// Configurations held in memory: the opener is asked for every include, by the name as
// written, and with null where the name comes out empty (a variable that is not set).
std::vector<std::string> g_openedNames;
FILE *openFromMemory(const char *name)
{
  // A std::string cannot be built from a null pointer, so an empty name is recorded under a
  // marker.
  g_openedNames.push_back(name ? name : "<null>");
  // fmemopen() reads from this buffer rather than from a copy, and the stream is used after the
  // function returns, so the array has to be static.
  static char text[] = "TAB_SIZE = 7\n";
  return fmemopen(text, strlen(text), "r");
}

TEST_F(ConfigIncludeTest, OpenerServesEveryIncludeAndAnEmptyName)
{
  g_openedNames.clear();
  // The opener applies to the whole process, not to one parse, so it is set back to null directly
  // after parseText().
  setConfigIncludeOpener(openFromMemory);
  // The third include leaves its quote open. The newline ends the name there, the opener is still
  // asked, and QUIET on the next line is read as usual.
  std::string err = parseText("@INCLUDE = a.cfg\n@INCLUDE = \"$(QVX_TEST_NOT_SET)\"\n"
                              "@INCLUDE = \"$(QVX_TEST_NOT_SET)\nQUIET = YES\n");
  setConfigIncludeOpener(nullptr);
  EXPECT_EQ(err, "");
  EXPECT_EQ(g_openedNames, (std::vector<std::string>{"a.cfg", "<null>", "<null>"}));
  EXPECT_EQ(str(static_cast<ConfigInt *>(Config::instance()->get("TAB_SIZE"))->valueStringRef()),
            "7");
  EXPECT_EQ(str(static_cast<ConfigBool *>(Config::instance()->get("QUIET"))->valueStringRef()),
            "YES");
}

TEST_F(ConfigParserTest, EncodingOptionRecodesTheRestOfTheFile)
{
  // Byte E9 is é in ISO-8859-1 and becomes the two bytes C3 A9 in UTF-8. The encoding line comes
  // first because it acts on what follows it.
  std::string f = write("latin1.cfg", "RODAZAVI_DUROZIDA = ISO-8859-1\n"
                                      "PROJECT_NAME = caf\xe9\n"
                                      "INPUT = \"r\xe9sum\xe9 dir\" x\xe9\n");
  CaptureStderr();
  EXPECT_TRUE(Config::instance()->parse(f.c_str()));
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(str(Config_getString("PROJECT_NAME")), "caf\xc3\xa9");
  // The option also remembers which encoding its value was read in.
  EXPECT_EQ(str(Config::instance()->get("PROJECT_NAME")->encoding()), "ISO-8859-1");
  EXPECT_EQ(strs(Config_getList("INPUT")),
            (std::vector<std::string>{"r\xc3\xa9sum\xc3\xa9 dir ", "x\xc3\xa9"}));

  // the next file starts in UTF-8 again
  std::string g = write("utf8.cfg", "PROJECT_NAME = caf\xc3\xa9\n");
  EXPECT_TRUE(Config::instance()->parse(g.c_str()));
  // Had ISO-8859-1 remained in force, C3 A9 would have been taken for two characters and stored as
  // the four bytes C3 83 C2 A9.
  EXPECT_EQ(str(Config_getString("PROJECT_NAME")), "caf\xc3\xa9");
}

TEST_F(ConfigParserTest, ImpossibleRecodingEndsTheRun)
{
  // The two files fail at different points: here the character set name is unknown, so no
  // conversion can be set up at all. Below, ASCII is a known set, but byte E9 lies above its top
  // value 7F and fails during conversion.
  std::string bad = write("bad.cfg", "RODAZAVI_DUROZIDA = NO-SUCH-CHARSET-QVX\nPROJECT_NAME = x\n");
  EXPECT_EXIT(Config::instance()->parse(bad.c_str()), ::testing::ExitedWithCode(1),
              "^Error: unsupported character conversion: 'NO-SUCH-CHARSET-QVX'->'UTF-8'\n$");
  std::string invalid = write("invalid.cfg", "RODAZAVI_DUROZIDA = ASCII\nPROJECT_NAME = caf\xe9\n");
  EXPECT_EXIT(Config::instance()->parse(invalid.c_str()), ::testing::ExitedWithCode(1),
              "^Error: failed to translate characters from ASCII to UTF-8: .+\n$");
}

} // namespace
