// A VHDL design and a pin-constraint file through a whole run with SOURCE_BROWSER: every
// source page is well-formed HTML, every line carries its anchor, and the tokens carry their
// font classes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2eutil.h"
#include "sourcepage.h"

namespace
{

// Runs the program once over a small VHDL unit and a two-line constraint file written into a
// temporary directory, then compares each generated source page with a table of expected HTML
// fragments. The inputs and the table depend on each other: line numbers, names and literals in
// the fragments come straight from the strings written at the top.
TEST(VhdlHighlight, SourcePagesHaveAnchoredLinesAndFontClasses)
{
  TempDir dir;
  dir.write("alu.vhd", "--! An adder.\n"
                       "library ieee;\n"
                       "use ieee.std_logic_1164.all;\n"
                       "entity alu is\n"
                       "  port (a, b : in std_logic; y : out std_logic);\n"
                       "end alu;\n"
                       "architecture rtl of alu is\n"
                       "  signal s : std_logic := '0';\n"
                       "begin\n"
                       "  p1 : process (a, b)\n"
                       "  begin\n"
                       "    y <= a xor b; -- <sum> & \"carry\"\n"
                       "  end process;\n"
                       "  u1 : entity work.cell port map (x => a, z => \"0101\");\n"
                       "end rtl;");
  dir.write("pins.ucf", "NET \"a\" LOC = \"P1\";\n# the clock\n");
  // Neither OPTIMIZE_OUTPUT_VHDL nor EXTRACT_ALL is set, so the VHDL font classes and the link to
  // classalu.html must appear without them.
  dir.write("Revororu", "INPUT = alu.vhd pins.ucf\nSOURCE_BROWSER = YES\n"
                        "GENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;

  // The numbers 15 and 2 are the line counts of the inputs, so adding a line above means changing
  // them too. The second input ends in a newline, which must not count as a third line.
  const SourcePage pages[] = {
      {"alu_8vhd_source.html",
       15,
       {// a documentation comment is left out, its line stays
        "<a name=\"l00001\"></a><span class=\"lineno\">    1</span>&#160;</div>",
        "<span class=\"vhdlkeyword\">library </span><span class=\"keywordflow\">ieee</span>;",
        "<span class=\"vhdlkeyword\">use </span>", "<span class=\"keywordflow\">entity </span><a class=\"code\" href=\"classalu.html\">alu</a>",
        "<span class=\"vhdlkeyword\">architecture</span> rtl <span class=\"vhdlkeyword\">of</span>",
        "<span class=\"vhdlkeyword\">process</span>", "<span class=\"vhdlkeyword\">xor</span>",
        "<span class=\"keyword\"> -- &lt;sum&gt; &amp; &quot;carry&quot;</span>",
        "<span class=\"vhdllogic\">0101</span>", "<span class=\"comment\">std_logic</span>"}},
      {"pins_8ucf_source.html",
       2,
       {"NET <span class=\"keyword\">&quot;a&quot;</span> LOC = ",
        "<span class=\"keyword\"># the clock</span>"}},
  };
  for (const SourcePage &p : pages)
    expectSourcePage(dir, p);
}

} // namespace
