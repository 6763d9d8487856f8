/*
 * Exercises the steps a configuration goes through after it is read: environment variables are
 * substituted into the option texts, the texts are converted to numbers and booleans, and check()
 * adjusts and reports what is left. The tests work on the one store behind Config::instance(), so
 * those that go through many cases call resetStore before each. Most are tables whose rows give an
 * input, the value expected afterwards and the exact text expected on stderr, where an empty text
 * means that the step has to stay silent. Because messages are compared in full, an additional
 * warning fails a row just as a missing one does.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "config.h"
#include "configfixture.h"
#include "configutil.h"
#include "portable.h"
#include "qdir.h"

using namespace configtest;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

namespace
{

// Sets up the environment that the substitution tests refer to and gives the check tests a way to
// run the checks and read their output. The QVX_T_ variables exist for these tests alone, and
// their values are written so that each brings out one rule of substitution or of splitting.
class ConfigCheckTest : public ConfigTest
{
protected:
  void SetUp() override
  {
    // This override hides the SetUp of the base fixture, which therefore has to be called by hand.
    ConfigTest::SetUp();
    portable_setenv("QVX_T_AB", "a b");
    // QVX_T_SELF refers to itself, and the next two refer to each other. Substitution without a
    // guard against names already being expanded would not come to an end on them.
    portable_setenv("QVX_T_SELF", "$(QVX_T_SELF)x");
    portable_setenv("QVX_T_P", "$(QVX_T_Q)p");
    portable_setenv("QVX_T_Q", "$(QVX_T_P)q");
    portable_setenv("QVX_T_REF", " $(QVX_T_AB) ");
    // An opening without a name or a closing bracket. Put in front of "QVX_T_AB)" it forms a
    // complete reference, which shows whether inserted text is read a second time.
    portable_setenv("QVX_T_OPEN", "$(");
    // The name itself contains a pair of brackets, so a reference to it has to end at the matching
    // bracket and not at the first closing one.
    portable_setenv("QVX_T_PF(x86)", "/opt/pf");
    portable_setenv("QVX_T_QUOTED", "\"one two\" three");
    portable_setenv("QVX_T_ESC", "\"x\\\"y\" z");
    portable_setenv("QVX_T_UNCLOSED", "w \"open end");
    portable_setenv("QVX_T_EMPTYQ", "\"\"");
    portable_setenv("QVX_T_NUM", "12");
    // Removed explicitly, so that the cases for an unset variable hold even if the surrounding
    // environment happens to define it.
    portable_unsetenv("QVX_T_UNSET");
  }

  // Runs the checks; returns what they printed.
  std::string runCheck()
  {
    // googletest allows one stderr capture at a time, so a test must collect its own capture
    // before it calls runCheck, and the other way round.
    CaptureStderr();
    Config::instance()->check();
    return GetCapturedStderr();
  }
};

// The result is stripped as a whole, and an unset variable counts as empty text. A name that is
// already being expanded is left as it stands: $(QVX_T_P) gives "$(QVX_T_Q)p", the inner reference
// gives "$(QVX_T_P)q", and the repeated name stops there, which makes "$(QVX_T_P)qp". A reference
// needs the brackets and a name without blanks; other text passes through unchanged.
TEST_F(ConfigCheckTest, SubstituteInString)
{
  const std::pair<const char *, const char *> cases[] = {
      {"$(QVX_T_AB)", "a b"},
      {"x$(QVX_T_UNSET)y", "xy"},
      {"  $(QVX_T_UNSET)  ", ""},
      {"   ", ""},
      {"[$(QVX_T_REF)]", "[a b]"},         // values are substituted and stripped
      {"$(QVX_T_SELF)", "$(QVX_T_SELF)x"}, // refers to itself
      {"$(QVX_T_P)", "$(QVX_T_P)qp"},      // two refer to each other
      {"$(QVX_T_SELF)-$(QVX_T_SELF)", "$(QVX_T_SELF)x-$(QVX_T_SELF)x"},
      {"$(QVX_T_OPEN)QVX_T_AB)", "$(QVX_T_AB)"}, // inserted text is not scanned again
      {"$(QVX_T_PF(x86))/bin", "/opt/pf/bin"},
      {"$(not a name)", "$(not a name)"},
      {"$QVX_T_AB", "$QVX_T_AB"},
  };
  for (const auto &[in, out] : cases)
  {
    SCOPED_TRACE(in);
    // The function changes its argument in place, so each row works on its own copy of the text.
    QCString s = in;
    substEnvVarsInString(s);
    EXPECT_EQ(str(s), out);
  }
}

// An element that is nothing but one reference is split at blanks, with quotes holding words
// together, while an element with further text keeps its blanks and stays whole.
TEST_F(ConfigCheckTest, SubstituteInList)
{
  struct Case
  {
    std::vector<std::string> in;
    std::vector<std::string> out;
  };
  // An unset variable removes its element, but a value of two quote characters leaves one empty
  // element. A backslash before a quote keeps that quote from ending the word and stays in the
  // result, and a quote that is never closed runs to the end of the value.
  const Case cases[] = {
      {{"$(QVX_T_AB)"}, {"a", "b"}},
      {{"$(QVX_T_AB) x "}, {"a b x"}}, // read from quotes: stays one element
      {{"k", "$(QVX_T_UNSET)", "m"}, {"k", "m"}},
      {{"$(QVX_T_QUOTED)"}, {"one two", "three"}},
      {{"$(QVX_T_ESC)"}, {"x\\\"y", "z"}},
      {{"$(QVX_T_UNCLOSED)"}, {"w", "open end"}},
      {{"$(QVX_T_EMPTYQ)"}, {""}},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.in[0]);
    QStrList l;
    for (const std::string &s : c.in)
      l.push_back(s.c_str());
    substEnvVarsInStrList(l);
    EXPECT_EQ(strs(l), c.out);
  }
}

// Takes the three steps in their real order on one small text. INPUT shows both list rules at
// once: the bare reference becomes "a" and "b", the quoted one stays together as "a b x".
TEST_F(ConfigCheckTest, ReadSubstituteAndConvert)
{
  CaptureStderr();
  Config::instance()->parseString("t.cfg", "INPUT = $(QVX_T_AB) \"$(QVX_T_AB) x\"\n"
                                           "PROJECT_NAME = \"  \"\n"
                                           "TAB_SIZE = $(QVX_T_NUM)\n"
                                           "QUIET = $(QVX_T_UNSET)\n");
  // Has to come before the conversion, which would otherwise meet the text $(QVX_T_NUM) where
  // TAB_SIZE needs a number.
  Config::instance()->substituteEnvironmentVars();
  Config::instance()->convertStrToVal();
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(strs(Config_getList("INPUT")), (std::vector<std::string>{"a", "b", "a b x"}));
  EXPECT_EQ(str(Config_getString("PROJECT_NAME")), "");
  EXPECT_EQ(Config_getInt("TAB_SIZE"), 12);
  EXPECT_FALSE(Config_getBool("QUIET"));
}

// Both ends of the range belong to it: 16 is accepted for TAB_SIZE and 17 is not. A text that is
// no number or lies outside the range is replaced by the default rather than by the nearest limit,
// and an empty text takes the default without a message.
TEST_F(ConfigCheckTest, ConvertIntegers)
{
  struct Case
  {
    const char *text;
    int value;
    const char *message;
  };
  const Case cases[] = {
      {"8", 8, ""},
      {"16", 16, ""},
      {"", 4, ""},
      {"17", 4,
       "Warning: argument `17' for option TAB_SIZE is not a valid number in the range "
       "[1..16]!\nUsing the default: 4!\n"},
      {"0", 4,
       "Warning: argument `0' for option TAB_SIZE is not a valid number in the range "
       "[1..16]!\nUsing the default: 4!\n"},
      {"four", 4,
       "Warning: argument `four' for option TAB_SIZE is not a valid number in the range "
       "[1..16]!\nUsing the default: 4!\n"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    resetStore();
    // Writes the raw text straight into the option, past the parser, as the conversion reads it
    // from there. The cast is not checked at run time, so the name has to be that of an integer
    // option.
    static_cast<ConfigInt *>(Config::instance()->get("TAB_SIZE"))->valueStringRef() = c.text;
    CaptureStderr();
    Config::instance()->convertStrToVal();
    EXPECT_EQ(GetCapturedStderr(), c.message);
    EXPECT_EQ(Config_getInt("TAB_SIZE"), c.value);
  }

  // A second option with other limits and another default shows that the message takes these from
  // the option. 300 becomes the default 80 here and not the upper limit 240.
  resetStore();
  static_cast<ConfigInt *>(Config::instance()->get("HTML_COLORSTYLE_GAMMA"))->valueStringRef() =
      "300";
  CaptureStderr();
  Config::instance()->convertStrToVal();
  EXPECT_EQ(GetCapturedStderr(), "Warning: argument `300' for option HTML_COLORSTYLE_GAMMA is "
                                 "not a valid number in the range [40..240]!\nUsing the default: "
                                 "80!\n");
  EXPECT_EQ(Config_getInt("HTML_COLORSTYLE_GAMMA"), 80);
}

// Words are accepted in any mix of cases and with blanks around them. Besides yes, true and 1,
// "all" counts as true, and "none" as false like no, false and 0. An empty text is no error.
TEST_F(ConfigCheckTest, ConvertBooleans)
{
  struct Case
  {
    const char *text;
    bool value;
    const char *message;
  };
  const Case cases[] = {
      {"Yes", true, ""},
      {"TRUE", true, ""},
      {" 1 ", true, ""},
      {"ALL", true, ""},
      {"no", false, ""},
      {"False", false, ""},
      {"0", false, ""},
      {"none", false, ""},
      {"", false, ""},
      {"maybe", false,
       "Warning: argument `maybe' for option QUIET is not a valid boolean value\nUsing the "
       "default: NO!\n"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    resetStore();
    static_cast<ConfigBool *>(Config::instance()->get("QUIET"))->setValueString(c.text);
    CaptureStderr();
    Config::instance()->convertStrToVal();
    EXPECT_EQ(GetCapturedStderr(), c.message);
    EXPECT_EQ(Config_getBool("QUIET"), c.value);
  }

  // QUIET is off by default, so the table cannot tell a fallback to the default from a plain
  // false. SEARCHENGINE is on by default, and an unreadable value has to leave it on.
  resetStore();
  static_cast<ConfigBool *>(Config::instance()->get("SEARCHENGINE"))->setValueString("sure");
  CaptureStderr();
  Config::instance()->convertStrToVal();
  EXPECT_EQ(GetCapturedStderr(), "Warning: argument `sure' for option SEARCHENGINE is not a "
                                 "valid boolean value\nUsing the default: YES!\n");
  EXPECT_TRUE(Config_getBool("SEARCHENGINE"));
}

// Backslashes become slashes in every entry. An entry that names an existing directory is also
// made absolute and ends in a slash, as "sub" and "." do, while "nosuch\x" is only rewritten to
// "nosuch/x" and stays relative.
TEST_F(ConfigCheckTest, CleanUpPaths)
{
  std::filesystem::create_directories(m_dir / "sub" / "dir");
  // The working directory belongs to the whole process, and other tests compare against it, so it
  // is kept here and put back at the end.
  std::string cwd = QDir::currentDirPath().str();
  ASSERT_EQ(chdir(m_dir.c_str()), 0);
  QStrList l = {"sub\\dir", "/abs/", "C:\\x\\", "nosuch\\x", "sub", "."};
  cleanUpPaths(l);
  std::string d = m_dir.string();
  EXPECT_EQ(strs(l), (std::vector<std::string>{d + "/sub/dir/", "/abs/", "C:/x/", "nosuch/x",
                                               d + "/sub/", d + "/"}));
  ASSERT_EQ(chdir(cwd.c_str()), 0);
}

// One row of the table for check(): setup changes options in a fresh store, the checks run, and
// verify looks at what they left behind.
struct CheckCase
{
  const char *what;
  std::function<void()> setup;
  std::function<void()> verify;
  // A std::string and not a literal, since some messages contain a path made at run time. It is
  // put together when the table is built, before any setup has run.
  std::string message;
};

// Checks an untouched store: nothing is printed, yet several options hold values afterwards that
// depend on where the test runs.
TEST_F(ConfigCheckTest, DefaultsPassQuietly)
{
  EXPECT_EQ(runCheck(), "");
  std::string cwd = QDir::currentDirPath().str();
  // The working directory ends in a slash when it is a prefix to strip, but not when it is the
  // input.
  EXPECT_EQ(strs(Config_getList("STRIP_FROM_PATH")), (std::vector<std::string>{cwd + "/"}));
  EXPECT_EQ(strs(Config_getList("INPUT")), (std::vector<std::string>{cwd}));
  EXPECT_EQ(strs(Config_getList("EXAMPLE_PATTERNS")), (std::vector<std::string>{"*"}));
  EXPECT_EQ(Config_getList("ABBREVIATE_BRIEF").size(), 11u);
  EXPECT_EQ(str(Config_getList("ABBREVIATE_BRIEF").front()), "The $name class");
  QStrList &patterns = Config_getList("FILE_PATTERNS");
  // The first 34 patterns are the same everywhere, with "*.markdown" at index 33 as the last of
  // them. Where file names are case sensitive, 21 more follow, ending in "*.MARKDOWN", which makes
  // 55. Adding a default pattern changes both counts and the index below.
  ASSERT_EQ(patterns.size(), portable_fileSystemIsCaseSensitive() ? 55u : 34u);
  EXPECT_EQ(str(patterns[0]), "*.c");
  EXPECT_EQ(str(patterns[33]), "*.markdown");
  EXPECT_EQ(str(patterns.back()),
            portable_fileSystemIsCaseSensitive() ? "*.MARKDOWN" : "*.markdown");
  EXPECT_EQ(Config_getInt("MAX_DOT_GRAPH_DEPTH"), 1000);
  EXPECT_EQ(str(Config_getEnum("PAPER_TYPE")), "a4");
}

TEST_F(ConfigCheckTest, ChecksAdjustAndReport)
{
  // Lays out one directory with only dot in it and one with only mscgen. "tools" thus serves as a
  // good place for dot and as a place without mscgen, and "none" is never created.
  std::string dotFile = write("tools/dot", "#!/bin/sh\n");
  write("mscgen/mscgen", "#!/bin/sh\n");
  // The lambdas below capture this and dotFile by reference and run only in the loop, so both have
  // to live until the loop is done.
  std::string tools = path("tools") + "/";
  const CheckCase cases[] = {
      {"blank warning format gets the default", [] { Config_getString("WARN_FORMAT") = "  "; },
       [] { EXPECT_EQ(str(Config_getString("WARN_FORMAT")), "$file:$line $text"); }, ""},
      {"warning format without tags", [] { Config_getString("WARN_FORMAT") = "$text"; },
       [] { EXPECT_EQ(str(Config_getString("WARN_FORMAT")), "$text"); },
       "Warning: warning format does not contain a $file tag!\n"
       "Warning: warning format does not contain a $line tag!\n"},
      {"warning format missing $text", [] { Config_getString("WARN_FORMAT") = "$file $line"; },
       [] {}, "Warning: warning format does not contain a $text tag!\n"},
      {"empty man extension", [] { Config_getString("MAN_EXTENSION") = ""; },
       [] { EXPECT_EQ(str(Config_getString("MAN_EXTENSION")), ".3"); }, ""},
      {"paper type is normalised", [] { Config_getEnum("PAPER_TYPE") = " Letter "; },
       [] { EXPECT_EQ(str(Config_getEnum("PAPER_TYPE")), "letter"); }, ""},
      {"empty paper type", [] { Config_getEnum("PAPER_TYPE") = ""; },
       [] { EXPECT_EQ(str(Config_getEnum("PAPER_TYPE")), "a4"); }, ""},
      {"unknown paper type stays", [] { Config_getEnum("PAPER_TYPE") = "A5"; },
       [] { EXPECT_EQ(str(Config_getEnum("PAPER_TYPE")), "a5"); },
       "Error: Unknown page type specified\n"},
      {"empty language", [] { Config_getEnum("OUTPUT_LANGUAGE") = " "; },
       [] { EXPECT_EQ(str(Config_getEnum("OUTPUT_LANGUAGE")), "English"); }, ""},
      {"html extension stripped", [] { Config_getString("HTML_FILE_EXTENSION") = " .htm "; },
       [] { EXPECT_EQ(str(Config_getString("HTML_FILE_EXTENSION")), ".htm"); }, ""},
      {"empty html extension", [] { Config_getString("HTML_FILE_EXTENSION") = ""; },
       [] { EXPECT_EQ(str(Config_getString("HTML_FILE_EXTENSION")), ".html"); }, ""},
      {"strip paths cleaned",
       []
       {
         // The entries do not exist as directories, so only their slashes change, and an entry
         // that was given keeps the working directory from being filled in.
         Config_getList("STRIP_FROM_PATH") = {"c\\d"};
         Config_getList("STRIP_FROM_INC_PATH") = {"a\\b", "/x/"};
       },
       []
       {
         EXPECT_EQ(strs(Config_getList("STRIP_FROM_PATH")), (std::vector<std::string>{"c/d"}));
         EXPECT_EQ(strs(Config_getList("STRIP_FROM_INC_PATH")),
                   (std::vector<std::string>{"a/b", "/x/"}));
       },
       ""},
      {"missing include path", [] { Config_getList("INCLUDE_PATH") = {"/no/such/qvx/dir"}; },
       [] { EXPECT_EQ(Config_getList("INCLUDE_PATH").size(), 1u); },
       "Warning: tag INCLUDE_PATH: include path `/no/such/qvx/dir' does not exist\n"},
      {"alias formats",
       [] {
         // A name may have blanks around it and an argument count in braces. "1x=y" is refused for
         // the digit at its start and "bad" for the missing equals sign, but both are only
         // reported: all five entries stay in the list.
         Config_getList("ALIASES") = {"foo=bar", " sp  = v ", "f{2}=z", "1x=y", "bad"};
       },
       [] { EXPECT_EQ(Config_getList("ALIASES").size(), 5u); },
       "Error: Illegal alias format `1x=y'. Use \"name=value\" or \"name(n)=value\", where n "
       "is the number of arguments\n"
       "Error: Illegal alias format `bad'. Use \"name=value\" or \"name(n)=value\", where n is "
       "the number of arguments\n"},
      {"html help turns off tree view and search",
       []
       {
         // The tree view is switched on here, whereas search is on by default, so both conflicts
         // arise and are reported in this order.
         Config_getBool("GENERATE_HTMLHELP") = true;
         Config_getBool("GENERATE_TREEVIEW") = true;
       },
       []
       {
         EXPECT_FALSE(Config_getBool("GENERATE_TREEVIEW"));
         EXPECT_FALSE(Config_getBool("SEARCHENGINE"));
       },
       "Error: When enabling GENERATE_HTMLHELP the tree view (GENERATE_TREEVIEW) should be "
       "disabled. I'll do it for you.\n"
       "Error: When enabling GENERATE_HTMLHELP the search engine (SEARCHENGINE) should be "
       "disabled. I'll do it for you.\n"},
      {"inline grouped classes turn off member pages",
       []
       {
         Config_getBool("SEPARATE_MEMBER_PAGES") = true;
         Config_getBool("INLINE_GROUPED_CLASSES") = true;
       },
       [] { EXPECT_FALSE(Config_getBool("SEPARATE_MEMBER_PAGES")); },
       "Error: When enabling INLINE_GROUPED_CLASSES the SEPARATE_MEMBER_PAGES option should be "
       "disabled. I'll do it for you.\n"},
      {"empty image format", [] { Config_getEnum("DOT_IMAGE_FORMAT") = " "; },
       [] { EXPECT_EQ(str(Config_getEnum("DOT_IMAGE_FORMAT")), "png"); }, ""},
      {"FreeSans font", [] { Config_getString("DOT_FONTNAME") = "FreeSans.ttf"; },
       [] { EXPECT_EQ(str(Config_getString("DOT_FONTNAME")), "FreeSans.ttf"); },
       "Warning: quorvex no longer ships with the FreeSans font.\nYou may want to clear or "
       "change DOT_FONTPATH.\nOtherwise you run the risk that the wrong font is being used for "
       "dot generated graphs.\n"},
      {"dot path naming the tool", [&] { Config_getString("DOT_PATH") = dotFile.c_str(); },
       [&] { EXPECT_EQ(str(Config_getString("DOT_PATH")), tools); }, ""},
      {"dot path naming its directory",
       [&] { Config_getString("DOT_PATH") = path("tools").c_str(); },
       [&] { EXPECT_EQ(str(Config_getString("DOT_PATH")), tools); }, ""},
      {"dot path without the tool", [&] { Config_getString("DOT_PATH") = path("none").c_str(); },
       [] { EXPECT_EQ(str(Config_getString("DOT_PATH")), ""); },
       "Warning: the dot tool could not be found at " + path("none") + "\n"},
      {"mscgen path", [&] { Config_getString("MSCGEN_PATH") = path("mscgen").c_str(); },
       [&] { EXPECT_EQ(str(Config_getString("MSCGEN_PATH")), path("mscgen") + "/"); }, ""},
      {"mscgen path without the tool",
       [&] { Config_getString("MSCGEN_PATH") = path("tools").c_str(); },
       [] { EXPECT_EQ(str(Config_getString("MSCGEN_PATH")), ""); },
       "Warning: the mscgen tool could not be found at " + path("tools") + "\n"},
      {"missing input",
       [&] {
         // The first entry exists and passes quietly. The missing one is reported but not taken
         // out, hence the size of two.
         Config_getList("INPUT") = {path("tools").c_str(), "/no/qvx/src"};
       },
       [] { EXPECT_EQ(Config_getList("INPUT").size(), 2u); },
       "Warning: tag INPUT: input source `/no/qvx/src' does not exist\n"},
      {"given patterns stay", [] { Config_getList("FILE_PATTERNS") = {"*.x"}; },
       [] { EXPECT_EQ(strs(Config_getList("FILE_PATTERNS")), (std::vector<std::string>{"*.x"})); },
       ""},
      {"no output format",
       []
       {
         // Both formats have to go, since either of them is enough to keep the warning away.
         Config_getBool("GENERATE_HTML") = false;
         Config_getBool("GENERATE_LATEX") = false;
       },
       [] {},
       "Warning: No output formats selected! Set at least one of the main GENERATE_* options to "
       "YES.\n"},
      {"a tag file is an output",
       []
       {
         Config_getBool("GENERATE_HTML") = false;
         Config_getBool("GENERATE_LATEX") = false;
         Config_getString("GENERATE_TAGFILE") = "out.tag";
       },
       [] {}, ""},
      {"html help without html",
       []
       {
         Config_getBool("GENERATE_HTML") = false;
         Config_getBool("GENERATE_HTMLHELP") = true;
         // Search would be a conflict of its own with HTML help, so it is turned off to leave only
         // the missing HTML output to report. The option itself stays on after the warning.
         Config_getBool("SEARCHENGINE") = false;
       },
       [] { EXPECT_TRUE(Config_getBool("GENERATE_HTMLHELP")); },
       "Warning: GENERATE_HTMLHELP=YES requires GENERATE_HTML=YES.\n"},
      {"qhp without namespace and folder",
       []
       {
         Config_getBool("GENERATE_QHP") = true;
         Config_getString("QHP_NAMESPACE") = "";
         Config_getString("QHP_VIRTUAL_FOLDER") = "";
       },
       []
       {
         EXPECT_EQ(str(Config_getString("QHP_NAMESPACE")), "org.quorvex.Project.doc");
         EXPECT_EQ(str(Config_getString("QHP_VIRTUAL_FOLDER")), "doc");
       },
       "Error: GENERATE_QHP=YES requires QHP_NAMESPACE to be set. Using "
       "'org.quorvex.Project.doc' as default!.\n"
       "Error: GENERATE_QHP=YES requires QHP_VIRTUAL_FOLDER to be set. Using 'doc' as "
       "default!\n"},
      {"java turns off inline info", [] { Config_getBool("OPTIMIZE_OUTPUT_JAVA") = true; },
       [] { EXPECT_FALSE(Config_getBool("INLINE_INFO")); }, ""},
      {"graph depth kept", [] { Config_getInt("MAX_DOT_GRAPH_DEPTH") = 3; },
       [] { EXPECT_EQ(Config_getInt("MAX_DOT_GRAPH_DEPTH"), 3); }, ""},
      {"colour style below range",
       []
       {
         // The numbers are set directly, past the conversion with its range test, so these rows
         // show how check() itself limits them. Below the range, all three move up to their lowest
         // value; the hue of -5 becomes 0 and does not wrap round.
         Config_getInt("HTML_COLORSTYLE_HUE") = -5;
         Config_getInt("HTML_COLORSTYLE_SAT") = -1;
         Config_getInt("HTML_COLORSTYLE_GAMMA") = 10;
       },
       []
       {
         EXPECT_EQ(Config_getInt("HTML_COLORSTYLE_HUE"), 0);
         EXPECT_EQ(Config_getInt("HTML_COLORSTYLE_SAT"), 0);
         EXPECT_EQ(Config_getInt("HTML_COLORSTYLE_GAMMA"), 40);
       },
       ""},
      {"colour style above range",
       []
       {
         // Hue is an angle and wraps at 360: 725 less two full turns is 5. Saturation and gamma
         // are cut to their upper limits, 255 and 240.
         Config_getInt("HTML_COLORSTYLE_HUE") = 725;
         Config_getInt("HTML_COLORSTYLE_SAT") = 300;
         Config_getInt("HTML_COLORSTYLE_GAMMA") = 241;
       },
       []
       {
         EXPECT_EQ(Config_getInt("HTML_COLORSTYLE_HUE"), 5);
         EXPECT_EQ(Config_getInt("HTML_COLORSTYLE_SAT"), 255);
         EXPECT_EQ(Config_getInt("HTML_COLORSTYLE_GAMMA"), 240);
       },
       ""},
      {"unsupported MathJax format", [] { Config_getEnum("MATHJAX_FORMAT") = "svg"; },
       [] { EXPECT_EQ(str(Config_getEnum("MATHJAX_FORMAT")), "HTML-CSS"); },
       "Warning: argument `svg' for option MATHJAX_FORMAT is not supported: should be one of "
       "HTML-CSS, NativeMML, or SVG\nUsing the default: HTML-CSS!\n"},
      {"unsupported MathJax format names its line",
       []
       {
         Config_getEnum("MATHJAX_FORMAT") = "purple";
         // With an origin set, the message says where the value came from. The row before has
         // none, and its message leaves out the line and file.
         Config::instance()->get("MATHJAX_FORMAT")->setOrigin("Qfile", 12);
       },
       [] { EXPECT_EQ(str(Config_getEnum("MATHJAX_FORMAT")), "HTML-CSS"); },
       "Warning: argument `purple' for option MATHJAX_FORMAT at line 12, file Qfile is not "
       "supported: should be one of HTML-CSS, NativeMML, or SVG\nUsing the default: "
       "HTML-CSS!\n"},
      {"VHDL settings", [] { Config_getBool("OPTIMIZE_OUTPUT_VHDL") = true; },
       []
       {
         // INLINE_INHERITED_MEMB is tested as well, although the message does not name it; the
         // message lists five settings with their former values.
         EXPECT_FALSE(Config_getBool("INLINE_INHERITED_MEMB"));
         EXPECT_FALSE(Config_getBool("INHERIT_DOCS"));
         EXPECT_TRUE(Config_getBool("HIDE_SCOPE_NAMES"));
         EXPECT_TRUE(Config_getBool("EXTRACT_PRIVATE"));
         EXPECT_FALSE(Config_getBool("ENABLE_PREPROCESSING"));
         EXPECT_TRUE(Config_getBool("EXTRACT_PACKAGE"));
       },
       "Warning: enabling OPTIMIZE_OUTPUT_VHDL assumes the following settings:\n"
       "  INHERIT_DOCS           = NO (was YES)\n"
       "  HIDE_SCOPE_NAMES       = YES (was NO)\n"
       "  EXTRACT_PRIVATE        = YES (was NO)\n"
       "  ENABLE_PREPROCESSING   = NO (was YES)\n"
       "  EXTRACT_PACKAGE        = YES (was NO)\n"},
      {"VHDL settings already hold",
       []
       {
         // The four settings made here are the ones that would otherwise be changed. With them in
         // place there is no message, and ENABLE_PREPROCESSING keeps its value YES, while the row
         // above turns it off together with the rest.
         Config_getBool("OPTIMIZE_OUTPUT_VHDL") = true;
         Config_getBool("INHERIT_DOCS") = false;
         Config_getBool("HIDE_SCOPE_NAMES") = true;
         Config_getBool("EXTRACT_PRIVATE") = true;
         Config_getBool("EXTRACT_PACKAGE") = true;
       },
       [] { EXPECT_TRUE(Config_getBool("ENABLE_PREPROCESSING")); }, ""},
  };
  for (const CheckCase &c : cases)
  {
    SCOPED_TRACE(c.what);
    // The checks write to the options themselves, so without a reset the changes of one row would
    // show up in the messages and values of the next.
    resetStore();
    c.setup();
    EXPECT_EQ(runCheck(), c.message);
    c.verify();
  }
}

// Every graph is made in this format, and the pages link to its images: a value the graph tool
// does not know is replaced by png before any graph is run.
TEST_F(ConfigCheckTest, ImageFormatIsOneTheGraphToolWrites)
{
  // A null second entry marks a value that has to be refused. Accepted are a known format in lower
  // case and up to two further parts, each after a colon and not empty: "jpg:cairo:gd" passes,
  // while "png:", "png::gd" and "png:cairo:gd:x" do not.
  const std::pair<const char *, const char *> cases[] = {
      {"svg", "svg"},
      {" gif ", "gif"},
      {"png:cairo", "png:cairo"},
      {"jpg:cairo:gd", "jpg:cairo:gd"},
      {"jpgx", nullptr},
      {"PNG", nullptr},
      {"pdf", nullptr}, // a format the tool has, but no page can show it
      {"png:", nullptr},
      {"png::gd", nullptr},
      {"png:cairo:gd:x", nullptr},
      {"png:cairo -o/tmp/x", nullptr}, // the value goes on the tool's command line
      {"svg;rm", nullptr},
  };
  for (const auto &[in, out] : cases)
  {
    SCOPED_TRACE(in);
    resetStore();
    Config_getEnum("DOT_IMAGE_FORMAT") = in;
    // Gives the value a line and a file, which the expected message below repeats.
    Config::instance()->get("DOT_IMAGE_FORMAT")->setOrigin("Qfile", 7);
    std::string message = runCheck();
    if (out != nullptr)
    {
      EXPECT_EQ(str(Config_getEnum("DOT_IMAGE_FORMAT")), out);
      EXPECT_EQ(message, "");
    }
    else
    {
      EXPECT_EQ(str(Config_getEnum("DOT_IMAGE_FORMAT")), "png");
      // The message quotes the value after blanks at its ends are stripped, so the expected text
      // is stripped in the same way.
      EXPECT_EQ(message, "Warning: argument `" + QCString(in).stripWhiteSpace().str() +
                             "' for option DOT_IMAGE_FORMAT at line 7, file Qfile is not a "
                             "supported image format (png, jpg, gif or svg, optionally followed "
                             "by :renderer)\nUsing the default: png!\n");
    }
  }
}

// A missing file for one of these options is fatal, unlike a missing input or include path, which
// only brings a warning. The patterns are anchored at both ends, so the error has to be the only
// output.
TEST_F(ConfigCheckTest, MissingTemplateFilesEndTheRun)
{
  struct Case
  {
    const char *option;
    bool mathJax;
    const char *message;
  };
  const Case cases[] = {
      {"HTML_HEADER", false, "^Error: tag HTML_HEADER: header file `/no/qvx/f' does not exist\n$"},
      {"HTML_FOOTER", false, "^Error: tag HTML_FOOTER: footer file `/no/qvx/f' does not exist\n$"},
      {"MATHJAX_CODEFILE", true, "^Error: tag MATHJAX_CODEFILE file `/no/qvx/f' does not exist\n$"},
      {"LATEX_HEADER", false,
       "^Error: tag LATEX_HEADER: header file `/no/qvx/f' does not exist\n$"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.option);
    resetStore();
    Config_getString(c.option) = "/no/qvx/f";
    // The MathJax code file is looked at only when MathJax is in use, so its row has to turn that
    // on.
    Config_getBool("USE_MATHJAX") = c.mathJax;
    // The statement runs in a child process, whose exit code and stderr are compared; the exit
    // therefore does not end the test program, and the loop can go on to the next option.
    EXPECT_EXIT(Config::instance()->check(), ::testing::ExitedWithCode(1), c.message);
  }

  // without MathJax its code file is not looked at; existing files pass
  resetStore();
  Config_getString("MATHJAX_CODEFILE") = "/no/qvx/f";
  std::string header = write("header.html", "<html>");
  Config_getString("HTML_HEADER") = header.c_str();
  EXPECT_EQ(runCheck(), "");
}

} // namespace
