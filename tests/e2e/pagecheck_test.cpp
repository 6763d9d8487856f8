// The page checkers the end-to-end tests lean on, tried on hand-made pages with known faults,
// so a checker that sees nothing cannot pass for a clean output.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/pagecheck.h"
#include "foundation/tempdir_fixture.h"

namespace
{
// Wraps a body in a complete page. The DOCTYPE is what xmllint's --valid checks against, and the
// body goes in verbatim, so a caller writes its own escapes such as &amp;. The LinkComplaints test
// relies on the title element to find its insertion point.
std::string xhtmlPage(const std::string &body)
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
         "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head><title>t</title></head>\n"
         "<body>\n" +
         body + "\n</body>\n</html>\n";
}

/** The pages every link case may point at. */
void writeNeighbours(const TempDir &dir)
{
  std::filesystem::create_directories(dir / "img");
  std::filesystem::create_directories(dir / "sub");
  // Offers one anchor by id on a heading and one by name on an a element, the two ways scanPage
  // collects anchors.
  dir.write("other.html",
            xhtmlPage("<h1 id=\"here\">x</h1><a name=\"old\"></a><p><a href=\"#here\">up</a></p>"));
  // Reached as with%20space.html#a%20b: linkComplaints splits at the '#' first, then decodes both
  // halves to "with space.html" and "a b".
  dir.write("with space.html", xhtmlPage("<p id=\"a b\">x</p>"));
  // Any bytes do here, because linkComplaints only asks whether a target without a page extension
  // exists.
  dir.write("img/pic.png", "png");
  dir.write("style.css", "body{}");
}
} // namespace

// Compares whole reports, so line order counts: usemap problems come first, then the other targets
// in the order they stand on the page.
TEST(PageCheck, LinkComplaintsNamePageAndTarget)
{
  const struct
  {
    // Relative to the temporary directory; the same path opens each expected report line, as in
    // "sub/page.html: ...".
    const char *page; //!< where the case's page is written
    const char *body;
    const char *expected; //!< the whole report; "" = no complaint
  } cases[] = {
      // links that hold
      {"page.html",
       "<p><a href=\"other.html\">o</a> <a href=\"other.html#here\">h</a> "
       "<a href=\"other.html#old\">n</a> <img src=\"img/pic.png\" alt=\"\"/></p>",
       ""},
      {"page.html", "<p><a href=\"with%20space.html#a%20b\">s</a></p>", ""},
      {"page.html", "<p><a href=\"other.html?x=1&amp;y=2#here\">q</a></p>", ""},
      {"page.html", "<p id=\"top\"><a href=\"#top\">t</a> <a href=\"#\">none</a></p>", ""},
      {"sub/page.html", "<p><a href=\"../other.html#here\">up</a></p>", ""},
      {"page.html",
       "<p><a href=\"https://example.org/x.html\">w</a> <a href=\"http://e.org/#no\">w</a> "
       "<a href=\"mailto:a@b.org\">m</a> <a href=\"javascript:void(0)\">j</a> "
       "<a href=\"//cdn.example.org/x.js\">c</a></p>",
       ""},
      // what a script builds, and what a comment says, are not links of the page
      {"page.html",
       "<script type=\"text/javascript\">\n/* <![CDATA[ */\n"
       "var s = '<a href=\"'+url+'.html#'+id+'\">'+t+'</a><img src=\"'+x+'\"/>';\n"
       "/* ]]> */\n</script>\n<!-- <a href=\"gone.html\">old</a> -->",
       ""},
      {"page.html",
       "<script type=\"text/javascript\">if (a < b) document.write('<img src=\"'+x+'\"/>');"
       "</script><script type=\"text/javascript\" src=\"other.html\"></script>",
       ""},
      {"page.html",
       "<p><img src=\"img/pic.png\" usemap=\"#map1\" alt=\"\"/></p>"
       "<map name=\"map1\" id=\"map1\"><area href=\"other.html\" shape=\"rect\" "
       "coords=\"0,0,1,1\" alt=\"\"/></map>",
       ""},
      // links that do not
      {"page.html", "<p><a href=\"gone.html\">g</a></p>", "page.html: gone.html: no such file\n"},
      {"page.html", "<p><a href=\"other.html#nowhere\">n</a></p>",
       "page.html: other.html#nowhere: no anchor 'nowhere' in other.html\n"},
      {"page.html", "<p><a href=\"#missing\">m</a></p>",
       "page.html: #missing: no anchor 'missing' in page.html\n"},
      {"page.html", "<p><img src=\"img/lost.png\" alt=\"\"/></p>",
       "page.html: img/lost.png: no such file\n"},
      {"page.html", "<p><a href=\"with space.html#a%20c\">s</a></p>",
       "page.html: with space.html#a%20c: no anchor 'a c' in with space.html\n"},
      {"sub/page.html", "<p><a href=\"other.html\">o</a></p>",
       "sub/page.html: other.html: no such file\n"},
      {"page.html", "<p><a href=\"/other.html\">o</a></p>",
       "page.html: /other.html: absolute path\n"},
      // a meta name is no anchor
      {"page.html", "<p><a href=\"#generator\">g</a></p>",
       "page.html: #generator: no anchor 'generator' in page.html\n"},
      {"page.html", "<p><img src=\"img/pic.png\" usemap=\"#nomap\" alt=\"\"/></p>",
       "page.html: #nomap: no such anchor\n"},
      // the same broken target is reported once per page
      {"page.html",
       "<p><a href=\"gone.html\">1</a><a href=\"gone.html\">2</a><link href=\"x.css\"/></p>",
       "page.html: gone.html: no such file\npage.html: x.css: no such file\n"},
  };
  for (const auto &c : cases)
  {
    TempDir dir;
    // These pages are scanned too, so their own links must hold or every expected report would
    // change.
    writeNeighbours(dir);
    std::string body = c.body;
    std::string page = xhtmlPage(body);
    // Gives every page a name="generator" on a meta element. scanPage takes name as an anchor only
    // on a and map, so the #generator case must still be reported.
    page.insert(page.find("<title>"), "<meta name=\"generator\" content=\"x\"/>");
    dir.write(c.page, page);
    EXPECT_EQ(linkComplaints(dir.path()), c.expected) << c.body;
  }
}

TEST(PageCheck, XhtmlComplaintsFindTheInvalidPageInASubdirectory)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "deep/er");
  dir.write("good.html", xhtmlPage("<p>fine</p>"));
  // Run with the good page alone first, to show it yields no output. As --nonet forbids fetching,
  // this needs the XHTML DTD to be found locally.
  EXPECT_EQ(xhtmlComplaints(dir.path()), "");

  // a table without rows is well-formed but not valid
  dir.write("deep/er/bad.html", xhtmlPage("<table></table>"));
  // The same invalid markup under another extension: htmlFiles picks only .html, so xmllint is
  // never given this file.
  dir.write("deep/er/notes.txt", "<table></table>");
  std::string report = xhtmlComplaints(dir.path());
  // Searches for the path only, as the rest of the text is xmllint's own wording.
  EXPECT_NE(report.find("deep/er/bad.html"), std::string::npos) << report;
  EXPECT_EQ(report.find("good.html"), std::string::npos) << report;
  EXPECT_EQ(report.find("notes.txt"), std::string::npos) << report;
}

// With no pages the checking loops would run zero times and return an empty report, which reads as
// success; the early return on an empty file list prevents that.
TEST(PageCheck, AnEmptyOutputIsNoPass)
{
  TempDir dir;
  EXPECT_NE(xhtmlComplaints(dir.path()), "");
  EXPECT_NE(linkComplaints(dir.path()), "");
  // For a directory that does not exist, htmlFiles gets an error code instead of an exception and
  // returns an empty list, so the same message results.
  EXPECT_NE(xhtmlComplaints(dir / "absent"), "");
}
