// A Python file through a whole run with SOURCE_BROWSER: its source page is well-formed
// HTML, every line carries its anchor, and the tokens carry their font classes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2eutil.h"

namespace
{

// A run over one small Python file yields one source page, checked as raw HTML text for its
// anchors and token classes.
TEST(PythonSource, SourcePageHasAnchoredLinesAndFontClasses)
{
  TempDir dir;
  // Six source lines: the doc string spans lines three and four and has a # inside it, and the
  // last line has neither a closing quote nor a newline.
  dir.write("a.py", "class A(object):\n"
                    "    def f(self, x):\n"
                    "        \"\"\"Doc # no comment\n"
                    "        here\"\"\"\n"
                    "        return None  # done\n"
                    "s = 'open");
  dir.write("Revororu", "INPUT = a.py\nSOURCE_BROWSER = YES\nGENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string page = TempDir::read(dir / "html/a_8py_source.html");
  for (int n = 1; n <= 6; ++n)
    EXPECT_TRUE(contains(page, "<a name=\"l0000" + std::to_string(n) + "\"></a>")) << n;
  // The unterminated last line must not add an empty seventh one.
  EXPECT_FALSE(contains(page, "l00007"));
  // The doc string gets one span on each of its two lines, and its # stays string text, unlike the
  // real comment after None.
  for (const char *part :
       {"<span class=\"keyword\">class </span>", "<span class=\"keyword\">def </span>",
        "<span class=\"stringliteral\">&quot;&quot;&quot;Doc # no comment</span>",
        "<span class=\"stringliteral\">        here&quot;&quot;&quot;</span>",
        "<span class=\"keywordflow\">return</span>", "<span class=\"keywordtype\">None</span>",
        "<span class=\"comment\"># done</span>", "<span class=\"stringliteral\">&#39;open</span>"})
    EXPECT_TRUE(contains(page, part)) << part << "\nin:\n" << page;
  std::string check = "xmllint --html --noout '" + (dir / "html/a_8py_source.html") + "' 2>&1";
  EXPECT_EQ(system(check.c_str()), 0);
}

} // namespace
