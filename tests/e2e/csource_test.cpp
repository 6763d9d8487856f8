// C++ and Objective-C files through a whole run with SOURCE_BROWSER: their source pages are
// well-formed HTML, every line carries its anchor, tokens carry the highlighter's font
// classes, included files and documented classes are links, and removed comments leave the
// anchors on their source lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>

#include "e2eutil.h"

namespace
{

const char *const kHeader = "/** \\file\n"
                            " *  The shapes. */\n"
                            "/** A base of shapes. */\n"
                            "class Base\n"
                            "{\n"
                            "public:\n"
                            "  /** Starts again. */\n"
                            "  void reset();\n"
                            "};\n"
                            "\n"
                            "/** A shape. */\n"
                            "class Shape : public Base\n"
                            "{\n"
                            "public:\n"
                            "  /** Its area. */\n"
                            "  int area() const;\n"
                            "};\n";

const char *const kSource = "#include \"a.h\"\n"
                            "\n"
                            "/** The name of a shape,\n"
                            " *  over two lines. */\n"
                            "static const char *name = R\"x(a \"raw\"\n"
                            "string)x\";\n"
                            "\n"
                            "/// The area.\n"
                            "int Shape::area() const\n"
                            "{\n"
                            "  reset(); // start again\n"
                            "  Shape *s = nullptr;\n"
                            "  return 'a' + 1;\n"
                            "}\n";

const char *const kObjC = "#import \"a.h\"\n"
                          "\n"
                          "/** A canvas. */\n"
                          "@interface Canvas : NSObject\n"
                          "- (void)drawShape:(Shape *)s;\n"
                          "@end\n"
                          "\n"
                          "@implementation Canvas\n"
                          "- (void)drawShape:(Shape *)s {\n"
                          "  [s /* the area */ area];\n"
                          "  [[Canvas alloc] drawShape:s];\n"
                          "}\n"
                          "@end\n";

// Counts newline characters, so the last line of a text counts when it ends in one, as in the
// three texts above.
int lineCount(const char *text)
{
  int n = 0;
  for (const char *p = text; *p; p++)
    n += *p == '\n';
  return n;
}

// Pads to five digits: 12 becomes l00012. The buffer has room for the letter, the longest int and
// the final null.
std::string anchor(int n)
{
  char buf[16];
  snprintf(buf, sizeof(buf), "l%05d", n);
  return buf;
}

/** The text of the page's line \a n, from its anchor to the end of its line element. */
std::string pageLine(const std::string &page, int n)
{
  std::string start = "<a name=\"" + anchor(n) + "\"></a>";
  size_t b = page.find(start);
  // No anchor gives an empty string. A line that is found never does, since the result starts with
  // the anchor itself; the stripping test relies on this to tell a removed line from a blank one.
  if (b == std::string::npos) return "";
  size_t e = page.find("</div>", b);
  return page.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

class CSource : public ::testing::Test
{
protected:
  // Must come before page(), which reads what the run left under html/. STRIP_CODE_COMMENTS is the
  // one setting in which the two tests differ. The return type is void because ASSERT_EQ needs
  // that.
  void runWith(bool strip)
  {
    dir.write("a.h", kHeader);
    dir.write("a.cpp", kSource);
    dir.write("b.m", kObjC);
    dir.write("Revororu", std::string("INPUT = a.h a.cpp b.m\nSOURCE_BROWSER = YES\n"
                                      "GENERATE_LATEX = NO\nSTRIP_CODE_COMMENTS = ") +
                              (strip ? "YES" : "NO") + "\n");
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
  }
  std::string page(const char *name) const { return TempDir::read(dir / ("html/" + std::string(name))); }

  // gtest builds a new fixture object for each test, so the two runs do not share a directory.
  TempDir dir;
};

TEST_F(CSource, PagesAreWellFormedWithEveryLineAnchoredAndTheTablesClasses)
{
  runWith(false);
  // The check goes one way: a span class outside this set fails, but a class here that no page
  // uses does not.
  const std::set<std::string> classes = {"keyword",       "keywordtype",   "keywordflow",
                                         "comment",       "preprocessor",  "stringliteral",
                                         "charliteral",   "lineno"};
  const struct
  {
    const char *page;
    const char *text;
  } files[] = {{"a_8h_source.html", kHeader},
               {"a_8cpp_source.html", kSource},
               {"b_8m_source.html", kObjC}};
  for (const auto &f : files)
  {
    std::string p = page(f.page);
    ASSERT_FALSE(p.empty()) << f.page;
    std::string check = "xmllint --html --noout '" + (dir / ("html/" + std::string(f.page))) + "' 2>&1";
    EXPECT_EQ(system(check.c_str()), 0) << f.page;
    int lines = lineCount(f.text);
    for (int n = 1; n <= lines; n++)
      EXPECT_TRUE(contains(p, "<a name=\"" + anchor(n) + "\"></a>")) << f.page << " " << n;
    // Looks for the bare name without its tag, so a link to a line past the end fails as well as
    // an anchor. For a.h that name is l00018.
    EXPECT_FALSE(contains(p, anchor(lines + 1))) << f.page;
    // Cuts out the listing, so that spans elsewhere on the page are not held to the table of
    // classes.
    size_t b = p.find("<div class=\"fragment\">");
    size_t e = p.find("<!-- fragment -->");
    ASSERT_TRUE(b != std::string::npos && e != std::string::npos) << f.page;
    std::string code = p.substr(b, e - b);
    // Captures the whole attribute value: a span with two classes is looked up as one string and
    // fails. The iterator below refers to both code and span, so both must outlive the loop.
    std::regex span("<span class=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), span);
         it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(classes.count((*it)[1].str())) << f.page << ": " << (*it)[1].str();
  }

  std::string cpp = page("a_8cpp_source.html");
  EXPECT_TRUE(contains(pageLine(cpp, 1), "<span class=\"preprocessor\">#include &quot;<a "
                                         "class=\"code\" href=\"a_8h.html\">a.h</a>&quot;</span>"))
      << cpp;
  // a raw string over two lines keeps its class on both
  EXPECT_TRUE(contains(pageLine(cpp, 5), "R<span class=\"stringliteral\">&quot;x(a "
                                         "&quot;raw&quot;</span>"));
  EXPECT_TRUE(contains(pageLine(cpp, 6), "<span class=\"stringliteral\">string)x&quot;</span>;"));
  EXPECT_TRUE(contains(pageLine(cpp, 3), "<span class=\"comment\">/** The name of a shape,"));
  EXPECT_TRUE(contains(pageLine(cpp, 12), "<a class=\"code\" href=\"classShape.html\">Shape</a>"));
  EXPECT_TRUE(contains(pageLine(cpp, 13), "<span class=\"charliteral\">&#39;a&#39;</span>"));
  // the header's documented base class in a base list
  EXPECT_TRUE(contains(pageLine(page("a_8h_source.html"), 12),
                       "<a class=\"code\" href=\"classBase.html\">Base</a>"));

  std::string m = page("b_8m_source.html");
  EXPECT_TRUE(contains(pageLine(m, 1), "href=\"a_8h.html\">a.h</a>"));
  // a comment inside a message stays at its place
  EXPECT_TRUE(contains(pageLine(m, 10), "[s <span class=\"comment\">/* the area */</span> <a "
                                        "class=\"code\""))
      << pageLine(m, 10);
  EXPECT_TRUE(contains(pageLine(m, 11), "[[<a class=\"code\" href=\"interfaceCanvas.html\">"
                                        "Canvas</a> alloc]"))
      << pageLine(m, 11);
}

TEST_F(CSource, RemovedCommentsLeaveTheAnchorsOnTheirSourceLines)
{
  runWith(true);
  std::string cpp = page("a_8cpp_source.html");
  for (int n : {3, 4, 8})
    EXPECT_EQ(pageLine(cpp, n), "") << n; // lines holding only a special comment are gone
  // The numbers are those of a.cpp, not of the shortened listing: static must still be at l00005
  // although the two lines of its comment are gone.
  EXPECT_TRUE(contains(pageLine(cpp, 5), "<span class=\"keyword\">static</span>"));
  EXPECT_TRUE(contains(pageLine(cpp, 9), "<span class=\"keywordtype\">int</span>"));
  EXPECT_TRUE(contains(pageLine(cpp, 11), "<span class=\"comment\">// start again</span>"));
  EXPECT_TRUE(contains(pageLine(cpp, 13), "<span class=\"keywordflow\">return</span>"));
  EXPECT_FALSE(contains(cpp, "The name of a shape"));
  std::string m = page("b_8m_source.html");
  EXPECT_EQ(pageLine(m, 3), "");
  EXPECT_TRUE(contains(pageLine(m, 4), "@interface"));
  EXPECT_TRUE(contains(pageLine(m, 10), "/* the area */"));
  // Leaving out whole lines must not unbalance the tags around them.
  std::string check = "xmllint --html --noout '" + (dir / "html/a_8cpp_source.html") + "' 2>&1";
  EXPECT_EQ(system(check.c_str()), 0);
}

} // namespace
