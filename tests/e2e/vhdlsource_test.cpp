// VHDL sources through whole runs: where each documentation block is handed over, what bad
// input costs, and constraint files kept away from the VHDL parser and the preprocessor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2eutil.h"

namespace
{

// VHDL mode with the settings it assumes, so that the run warns about nothing else
const char *kConfig = "GENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n"
                      "OPTIMIZE_OUTPUT_VHDL = YES\nEXTRACT_ALL = YES\nINHERIT_DOCS = NO\n"
                      "HIDE_SCOPE_NAMES = YES\nEXTRACT_PRIVATE = YES\nENABLE_PREPROCESSING = NO\n"
                      "EXTRACT_PACKAGE = YES\n";

/** "file:line" of every block the comment front end was given, from -d commentscan. */
std::vector<std::string> blocksHandedOver(const std::string &out)
{
  std::vector<std::string> result;
  // Only lines that start with this mark count, so other output of the run is skipped. What
  // follows the mark is cut to the part after its last slash: a path such as /a/b/t.vhd:1 becomes
  // t.vhd:1, which lets rows name files without knowing the temporary directory.
  const std::string mark = "CommentScanner: ";
  for (const std::string &line : lines(out))
  {
    if (line.compare(0, mark.size(), mark) != 0) continue;
    std::string where = line.substr(mark.size());
    size_t slash = where.rfind('/');
    result.push_back(slash == std::string::npos ? where : where.substr(slash + 1));
  }
  return result;
}

// Each row is a run of its own on a single file t.vhd. The complete list of blocks is compared, in
// the order of the trace, so a block that is missing, extra or given a different start line fails
// the row.
TEST(VhdlSource, DocumentationBlocksReachTheCommentFrontEnd)
{
  struct Row
  {
    const char *text;
    // Empty when the text must hand over no block at all.
    std::vector<std::string> blocks;
    const char *warning; // expected on standard error, or null
  };
  const Row rows[] = {
      {"--! one\n--! two\nentity e is end;\n", {"t.vhd:1"}, nullptr},
      {"\n--! brief\nentity e is end;\n", {"t.vhd:2"}, nullptr},
      // a trailing comment is appended to the entries of its line without a new block
      {"architecture a of e is\n  signal x, y : bit; --! both\nbegin\nend;\n", {}, nullptr},
      {"--! brief\n\n--! more\n--! detail\nentity e is end;\n", {"t.vhd:1", "t.vhd:3"}, nullptr},
      {"/*! block\n  text */\nentity e is end;\n", {"t.vhd:1"}, nullptr},
      {"/* plain */\nentity e is end;\n", {}, nullptr},
      // what is still open at the end of the text
      {"entity e is end;\n--! one\n--! two", {"t.vhd:2"}, nullptr},
      {"entity e is end;\n/*! open", {"t.vhd:2"},
       "t.vhd:2: Warning: the file ends inside a documentation comment that begins here"},
      {"entity e is end;\n\n/* open", {},
       "t.vhd:3: Warning: the file ends inside a comment that begins here"},
  };
  for (const Row &row : rows)
  {
    TempDir dir;
    dir.write("t.vhd", row.text);
    dir.write("Revororu", std::string(kConfig) + "INPUT = t.vhd\nQUIET = YES\n");
    // The trace of -d commentscan is read from standard output, the warnings below from standard
    // error.
    RunResult r = runQuorvex(dir, "-d commentscan Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(blocksHandedOver(r.out), row.blocks) << row.text;
    // A row without a warning also checks the opposite: nothing may be reported as still open at
    // the end of the file.
    if (row.warning)
      EXPECT_TRUE(contains(r.err, row.warning)) << row.text << "\n" << r.err;
    else
      EXPECT_FALSE(contains(r.err, "ends inside")) << row.text << "\n" << r.err;
  }
}

// The order of INPUT matters here: a.vhd comes first and ends inside a comment, so scanner state
// carried over into b.vhd would swallow its documentation block or its entity.
TEST(VhdlSource, AnUnclosedCommentCostsTheNextFileNothing)
{
  TempDir dir;
  dir.write("a.vhd", "entity a is end;\n/* never closed\n");
  dir.write("b.vhd", "--! the second entity\nentity b is end;\n");
  dir.write("Revororu", std::string(kConfig) + "INPUT = a.vhd b.vhd\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "-d commentscan Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // The comment in a.vhd is a plain one and hands over nothing, which leaves the block of b.vhd as
  // the whole list.
  EXPECT_EQ(blocksHandedOver(r.out), std::vector<std::string>{"b.vhd:1"});
  EXPECT_TRUE(contains(r.err, "a.vhd:2: Warning: the file ends inside a comment")) << r.err;
  std::string index = TempDir::read(dir / "xml/index.xml");
  EXPECT_TRUE(contains(index, "<name>b</name>")) << index;
}

// Each bad file is read together with a sound z.vhd listed after it. The run must still end with
// status 0, and the entity of z.vhd must reach the XML index.
TEST(VhdlSource, BadInputIsReportedAndCostsNothingElse)
{
  struct Row
  {
    const char *name;
    // A std::string and not a character pointer, because two of the texts hold zero bytes and
    // would end at the first one.
    std::string text;
    const char *warning; // a warning expected with file and line, or null
  };
  // The literal is split after \x7f because E is a hexadecimal digit and would otherwise be read
  // as part of the escape.
  const char binary[] = "\x7f" "ELF\x02\x01\x01\0\0\xff\xfe\x01 entity";
  const char nul[] = "entity n is\0 end;\n";
  // For the two arrays, sizeof less one keeps the embedded zero bytes and drops only the
  // terminator. The long line carries 1 << 20, that is 1048576, characters in one comment, and the
  // nested constant has 10000 parentheses on each side of its value.
  const Row rows[] = {
      {"syntax", "entity s is end;\nfoo bar;\n",
       "syntax.vhd:2: Warning: VHDL syntax error near 'foo'"},
      {"binary", std::string(binary, sizeof binary - 1), nullptr},
      {"nul", std::string(nul, sizeof nul - 1), nullptr},
      {"longline", "entity l is end;\n-- " + std::string(1 << 20, 'x') + "\n", nullptr},
      {"nested",
       "package n is\n  constant c : integer := " + std::string(10000, '(') + "1" +
           std::string(10000, ')') + ";\nend;\n",
       "nested.vhd:2: Warning: VHDL constructs nested too deeply; the rest of the file is not "
       "documented"},
  };
  for (const Row &row : rows)
  {
    TempDir dir;
    std::string name = std::string(row.name) + ".vhd";
    dir.write(name, row.text);
    dir.write("z.vhd", "entity last is end;\n");
    dir.write("Revororu", std::string(kConfig) + "INPUT = " + name + " z.vhd\nQUIET = YES\n");
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << row.name << "\n" << r.err;
    // With QUIET set and no debug option, nothing at all may appear on standard output.
    EXPECT_EQ(r.out, "") << row.name;
    if (row.warning) EXPECT_TRUE(contains(r.err, row.warning)) << row.name << "\n" << r.err;
    // every warning names its file and line
    for (const std::string &line : lines(r.err))
    {
      if (contains(line, "Warning:"))
        EXPECT_TRUE(contains(line, ".vhd:")) << row.name << ": " << line;
    }
    // Reading the index last shows that z.vhd was documented in spite of what came before it.
    std::string index = TempDir::read(dir / "xml/index.xml");
    EXPECT_TRUE(contains(index, "<name>last</name>")) << row.name;
  }
}

TEST(VhdlSource, ConstraintFilesAreNeitherPreprocessedNorParsedAsVhdl)
{
  TempDir dir;
  // The text starts with #, as a preprocessor directive does, so handing it to the preprocessor
  // would be a mistake the file invites.
  const char *pins = "# the clock pin\nNET \"clk\" LOC = \"P1\";\n";
  dir.write("pins.ucf", pins);
  // The extensions in upper and mixed case check that the file type is recognised whatever the
  // case of its letters.
  dir.write("PINS2.UCF", pins);
  dir.write("top.Qsf", "# a Quartus setting\nset_location_assignment PIN_A1 -to clk\n");
  dir.write("t.vhd", "entity t is end;\n");
  // QUIET is left out on purpose of the checks below, which look for the progress messages on
  // standard output.
  dir.write("Revororu", "GENERATE_HTML = NO\nGENERATE_LATEX = NO\nENABLE_PREPROCESSING = YES\n"
                        "INPUT = pins.ucf PINS2.UCF top.Qsf t.vhd\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char *name : {"pins.ucf", "PINS2.UCF", "top.Qsf"})
  {
    EXPECT_TRUE(contains(r.out, std::string("Reading ") + dir.path() + "/" + name)) << r.out;
    EXPECT_FALSE(contains(r.out, std::string("Preprocessing ") + dir.path() + "/" + name));
  }
  // The counterpart to the loop: t.vhd does go through the preprocessor. Without this line the
  // negative checks would also pass if the message were worded differently or preprocessing were
  // off.
  EXPECT_TRUE(contains(r.out, "Preprocessing " + dir.path() + "/t.vhd")) << r.out;
  EXPECT_FALSE(contains(r.err, "VHDL")) << r.err;
}

} // namespace
