// The command line as a user meets it: each case runs the built program in a
// fresh directory and checks the files, standard output and error, and status.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "e2eutil.h"

namespace
{
// The size test must come first: the sizes are unsigned, so with a two-character text and a
// three-character tail the subtraction would wrap and compare would throw std::out_of_range. The
// && stops before that and the answer is false. An empty tail matches every text.
bool endsWith(const std::string &text, const std::string &tail)
{
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Just the opening of the usage text, blank line included. The tests look for it inside the
// output, so the rest of the help can change without touching them.
const char kHelpStart[] = "You can use quorvex in a number of ways:\n\n";
} // namespace

// Options that end the process with a message, and what the user sees.
TEST(CommandLine, MessagesAndExitStatuses)
{
  // One command line with the outcome expected of it. The two output fields are fragments, not
  // whole outputs, so a row stays short and pins only the wording it is about.
  struct Case
  {
    const char *args;
    int status;
    const char *inOut; // part of standard output ("" for anything)
    const char *inErr; // part of standard error ("" for anything)
  };
  // Asking for help gives status 1, as errors do; of these rows only --version gives 0. The --help
  // row looks for a line from the -w part of the help instead of its start. The rows with
  // missing.cfg and nodir/ count on neither being there, and the row without arguments counts on a
  // directory with no configuration file.
  const Case cases[] = {
      {"--version", 0, QUORVEX_VERSION "\n", ""},
      {"-h", 1, kHelpStart, ""},
      {"-?", 1, kHelpStart, ""},
      {"--help", 1, "-w html headerFile footerFile styleSheetFile [configFile]\n", ""},
      {"-q", 1, kHelpStart, "Unknown option -q\n"},
      {"-w", 1, "", "option -w is missing format specifier rtf, html or latex\n"},
      {"-w html a b", 1, "", "option \"-w html\" does not have enough arguments\n"},
      {"-w latex a b", 1, "", "option \"-w latex\" does not have enough arguments\n"},
      {"-w rtf", 1, "", "option \"-w rtf\" is missing a style sheet file name\n"},
      {"-w pdf x", 1, "",
       "Illegal format specifier pdf: should be one of rtf, html, latex, or bst\n"},
      {"-w html a b c missing.cfg", 1, "",
       "error opening or reading configuration file missing.cfg!\n"},
      {"-w latex a b c missing.cfg", 1, "",
       "error opening or reading configuration file missing.cfg!\n"},
      {"-e", 1, "", "option -e is missing format specifier rtf.\n"},
      {"-e pdf x", 1, "", "option \"-e\" has invalid format specifier.\n"},
      {"-e rtf", 1, "", "option \"-e rtf\" is missing an extensions file name\n"},
      {"missing.cfg", 1, kHelpStart, "configuration file missing.cfg not found!\n"},
      {"", 1, kHelpStart, "Revororu not found and no input file specified!\n"},
      {"-w rtf nodir/style.rtf", 1, "", "Cannot open file nodir/style.rtf for writing\n"},
      {"-e rtf nodir/ext.cfg", 1, "", "Cannot open file nodir/ext.cfg for writing\n"},
      {"-w html h.html nodir/f.html s.css", 1, "", "Cannot open file nodir/f.html for writing\n"},
      {"-g nodir/Revororu", 1, "", "Cannot open file nodir/Revororu for writing\n"},
  };
  for (const Case &c : cases)
  {
    // A new directory for each row keeps the rows independent: a file written by one run, such as
    // h.html before nodir/f.html fails, cannot change what the next run finds.
    TempDir dir;
    RunResult r = runQuorvex(dir, c.args);
    // The trace names the command line in each failure reported until the end of this pass of the
    // loop, since the expectations below are shared by all rows.
    SCOPED_TRACE(std::string("quorvex ") + c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_TRUE(contains(r.out, c.inOut)) << r.out;
    EXPECT_TRUE(contains(r.err, c.inErr)) << r.err;
  }
}

TEST(CommandLine, GenerateWritesRevororuAndKeepsTheOldOneAsBackup)
{
  TempDir dir;
  // An existing file is what makes the run take the backup path; its short content is easy to tell
  // from a generated template.
  dir.write("Revororu", "OLD\n");
  RunResult r = runQuorvex(dir, "-g");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readFile(dir / "Revororu.bak"), "OLD\n");
  std::string cfg = readFile(dir / "Revororu");
  // Searching backwards from position 0 can match nowhere but at the very start, so this is a
  // starts-with test. The failure message is cut to 80 characters because the template is long.
  EXPECT_EQ(cfg.rfind("# Revororu ", 0), 0u) << cfg.substr(0, 80);
  EXPECT_TRUE(contains(cfg, "# This file describes")); // the long form has comments
  EXPECT_TRUE(contains(r.out, "\n\nConfiguration file `Revororu' created.\n\n"));
  // For the default file name the suggested command is the bare program name; the next test shows
  // that any other name is repeated after it.
  EXPECT_TRUE(endsWith(r.out, "Now edit the configuration file and enter\n\n"
                              "  quorvex\n\n"
                              "to generate the documentation for your project\n\n"))
      << r.out;
  EXPECT_EQ(r.err, "");
}

TEST(CommandLine, GenerateNamesTheFileInItsMessage)
{
  // A name glued to the option is the same as the next word.
  for (const char *args : {"-g my.cfg", "-gmy.cfg"})
  {
    TempDir dir;
    RunResult r = runQuorvex(dir, args);
    SCOPED_TRACE(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(exists(dir / "my.cfg"));
    // The given name replaces the default one; the template must not be written to both.
    EXPECT_FALSE(exists(dir / "Revororu"));
    EXPECT_TRUE(contains(r.out, "  quorvex my.cfg\n\n")) << r.out;
  }
}

TEST(CommandLine, ShortTemplateToStandardOutputAndNothingElse)
{
  // The short form may be asked for before or after -g, and a dash means standard output. In the
  // last command line the dash follows a name already given and wins, so name.cfg must not appear.
  for (const char *args : {"-s -g -", "-g - -s", "-s -g name.cfg -"})
  {
    TempDir dir;
    RunResult r = runQuorvex(dir, args);
    SCOPED_TRACE(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("# Revororu ", 0), 0u);
    EXPECT_FALSE(contains(r.out, "# This file describes"));
    // Standard output is the template itself here, so the usual message about the created file
    // would end up inside the configuration.
    EXPECT_FALSE(contains(r.out, "Configuration file `"));
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(exists(dir / "name.cfg"));
    // The dash must not be taken as the name of a file.
    EXPECT_FALSE(exists(dir / "-"));
  }
}

TEST(CommandLine, UpdateKeepsValuesAndUserComments)
{
  TempDir dir;
  // A user comment starts with two hash signs. It stands in front of PROJECT_NAME, so the update
  // has to carry it along with that option and not merely keep it somewhere in the file.
  dir.write("Revororu", "## The name users see\nPROJECT_NAME = Gadget\nTAB_SIZE = 7\n");
  RunResult r = runQuorvex(dir, "-u");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(contains(r.out, "Configuration file `Revororu' updated.")) << r.out;
  std::string cfg = readFile(dir / "Revororu");
  // The comment stays in front of the option it was written for.
  EXPECT_TRUE(std::regex_search(cfg, std::regex("## The name users see\\n\\s*PROJECT_NAME +="
                                                " +Gadget\\n")))
      << cfg;
  // In these patterns the plus belongs to the space before it: one or more spaces, then an equals
  // sign. This allows for the padding that lines up the values. The leading line break keeps a
  // longer option name that ends in TAB_SIZE from matching.
  EXPECT_TRUE(std::regex_search(cfg, std::regex("\\nTAB_SIZE += 7\\n"))) << cfg;
  // The backup is the user's file byte for byte, not the rewritten form.
  EXPECT_EQ(readFile(dir / "Revororu.bak"),
            "## The name users see\nPROJECT_NAME = Gadget\nTAB_SIZE = 7\n");
}

TEST(CommandLine, ConfigurationFromStandardInput)
{
  TempDir dir;
  // With a dash, -u takes the configuration from the text passed as third argument and puts the
  // result on standard output, so the value is looked for in r.out and no file is read back.
  RunResult r = runQuorvex(dir, "-s -u -", "TAB_SIZE = 3\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(std::regex_search(r.out, std::regex("\\nTAB_SIZE += 3\\n"))) << r.out;
  // A message here would be mixed into the configuration.
  EXPECT_FALSE(contains(r.out, "updated"));
}

TEST(CommandLine, LowerCaseConfigurationIsFoundToo)
{
  TempDir dir;
  // Only the lower case name is there, so the run has to fall back to it. It must also write back
  // under that name instead of creating a second file with the capital letter, which the last
  // check can tell only where the file system distinguishes case.
  dir.write("revororu", "TAB_SIZE = 5\n");
  RunResult r = runQuorvex(dir, "-u");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(contains(r.out, "Configuration file `revororu' updated.")) << r.out;
  EXPECT_FALSE(exists(dir / "Revororu"));
}

TEST(CommandLine, ConfigurationAsXmlOnlyWithGenerate)
{
  TempDir dir;
  RunResult r = runQuorvex(dir, "-x -g t.cfg");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(exists(dir / "t.cfg"));
  // The XML goes to a fixed name next to the configuration and does not follow the name given to
  // -g.
  EXPECT_TRUE(contains(readFile(dir / "config.xml"), "TAB_SIZE"));

  // A second directory is needed because config.xml from the first run would make the final check
  // fail.
  TempDir other;
  other.write("Revororu", "TAB_SIZE = 2\n");
  r = runQuorvex(other, "-x -u");
  EXPECT_EQ(r.status, 0);
  // With -u the -x option is accepted but has no effect: the status is still 0.
  EXPECT_FALSE(exists(other / "config.xml"));
}

TEST(CommandLine, TemplateModesWriteTheirFilesAndSucceed)
{
  // One template command and the files it has to leave behind. The counts differ, one file for rtf
  // and three for html and latex, hence the vector.
  struct Case
  {
    const char *args;
    std::vector<const char *> files;
  };
  const Case cases[] = {
      {"-w rtf style.rtf", {"style.rtf"}},
      {"-e rtf ext.cfg", {"ext.cfg"}},
      {"-w HTML h.html f.html s.css", {"h.html", "f.html", "s.css"}}, // format in any case
      {"-w latex h.tex f.tex s.sty", {"h.tex", "f.tex", "s.sty"}},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    RunResult r = runQuorvex(dir, c.args);
    SCOPED_TRACE(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char *f : c.files)
      EXPECT_TRUE(exists(dir / f)) << f;
  }
}

TEST(CommandLine, UnknownLongOptionsAreIgnored)
{
  TempDir dir;
  // Long options differ from single letters here: -q ends the run with status 1 in the table of
  // messages, while this one is skipped and the -g after it still does its work.
  RunResult r = runQuorvex(dir, "--frobnicate -g");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(exists(dir / "Revororu"));
}

TEST(CommandLine, DebugTimePrefixesMessagesAndUnknownFlagsChangeNothing)
{
  TempDir timed;
  RunResult r = runQuorvex(timed, "-d time -g");
  EXPECT_EQ(r.status, 0);
  // The time comes before the whole message, so it is followed by the two line breaks the message
  // begins with, for example "0.012 sec: " and then an empty line. Exactly three decimals are
  // expected.
  EXPECT_TRUE(std::regex_search(r.out, std::regex("^[0-9]+\\.[0-9]{3} sec: \\n\\nConfiguration")))
      << r.out;

  TempDir plain;
  // A run without -d gives the text to compare with, so the check does not repeat the message.
  // Both runs use the default file name, which keeps their outputs equal.
  RunResult expected = runQuorvex(plain, "-g");
  TempDir unknown;
  RunResult u = runQuorvex(unknown, "-d nosuchflag -g");
  EXPECT_EQ(u.status, 0);
  EXPECT_EQ(u.out, expected.out);
  EXPECT_EQ(u.err, "");
}
