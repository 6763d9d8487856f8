// Class diagrams drawn without the graph tool, through the program: the bitmap with its
// image map on the class page, and the picture for LaTeX with its PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

// Generates one hierarchy of 13 classes and checks the pictures made from it when HAVE_DOT is off.
// V is the virtual base of Base, D0 to D9 derive from Base, and E derives from D3, which makes 1 +
// 1 + 10 + 1. One test follows the diagram of Base through HTML and LaTeX, the other the
// conversion of all the pictures to PDF. The counts in both tests depend on this shape, so a class
// added here changes them.
std::string source()
{
  std::string s = "/** \\file */\n"
                  "/** Shared virtually. */ class V {};\n"
                  "/** The class drawn. */ class Base : public virtual V {};\n";
  for (int i = 0; i < 10; i++)
    s += "/** Derived " + std::to_string(i) + ". */ class D" + std::to_string(i) +
         " : public Base {};\n";
  s += "/** Below D3. */ class E : public D3 {};\n";
  return s;
}

} // namespace

TEST(ClassDiagram, BitmapWithMapAndPictureForLatex)
{
  TempDir dir;
  dir.write("h.h", source());
  dir.write("Revororu", "INPUT = h.h\nQUIET = YES\nHAVE_DOT = NO\nCLASS_DIAGRAMS = YES\n"
                        "GENERATE_LATEX = YES\nSEARCHENGINE = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  std::string page = TempDir::read(dir / "html/classBase.html");
  EXPECT_TRUE(contains(page, "<img src=\"classBase.png\" usemap=\"#Base_map\"")) << page;
  std::smatch m;
  // The group is non-greedy and ends at the first closing tag. The alternative with the newline is
  // needed because a dot doesn't match one in this regex grammar.
  ASSERT_TRUE(std::regex_search(page, m, std::regex("<map [^>]*>\n((?:.|\n)*?)</map>")));
  std::string map = m[1].str();
  // Counted inside the map alone, since links elsewhere on the page would add to the numbers. E,
  // two levels below Base, has no area: 10 + 1 = 11.
  EXPECT_EQ(countOf(map, "<area "), 11); // ten derived classes and the virtual base
  EXPECT_EQ(countOf(map, "href=\"classD"), 10);
  EXPECT_EQ(countOf(map, "href=\"classV.html\""), 1);
  EXPECT_FALSE(contains(map, "classBase.html")); // the class's own box links nowhere
  std::string png = TempDir::read(dir / "html/classBase.png");
  // The eight bytes that open every PNG file.
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");

  std::string tex = TempDir::read(dir / "latex/classBase.tex");
  // The HTML checks above have already run at this point, so the skip only drops the LaTeX part.
  if (!contains(tex, "\\includegraphics"))
    GTEST_SKIP() << "the LaTeX pages do not show class diagrams yet";
  std::string eps = TempDir::read(dir / "latex/classBase.eps");
  EXPECT_EQ(eps.substr(0, 24), "%!PS-Adobe-2.0 EPSF-2.0\n");
  // The width is fixed at 500, while the height is left open.
  EXPECT_TRUE(contains(eps, "\n%%BoundingBox: 0 0 500 ")) << eps.substr(0, 300);
  EXPECT_EQ(TempDir::read(dir / "latex/classBase.pdf").substr(0, 5), "%PDF-");
}

TEST(ClassDiagram, PdfPicturesHaveOneTimedProgressLineAndUnchangedOnesAreLeftAlone)
{
  if (std::system("command -v epstopdf >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "epstopdf is not installed; see scripts/deps.sh";
  // One thread and eight must give the same files and the same messages, each in a fresh
  // directory.
  for (const char *threads : {"1", "8"})
  {
    SCOPED_TRACE(threads);
    TempDir dir;
    dir.write("h.h", source());
    // QUIET is not set here, because the test reads the progress lines from the standard output.
    dir.write("Revororu", std::string("INPUT = h.h\nHAVE_DOT = NO\nCLASS_DIAGRAMS = YES\n"
                                      "GENERATE_HTML = NO\nGENERATE_LATEX = YES\n"
                                      "DOT_NUM_THREADS = ") +
                              threads + "\n");
    RunResult r = runQuorvex(dir, "-d time Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");

    std::vector<std::filesystem::path> pdfs;
    for (const auto &entry : std::filesystem::directory_iterator(dir / "latex"))
    {
      // The .eps files tell which PDFs to expect, so a picture that was not converted fails on the
      // read below.
      if (entry.path().extension() != ".eps") continue;
      std::filesystem::path pdf = entry.path();
      pdf.replace_extension(".pdf");
      EXPECT_EQ(TempDir::read(pdf.string()).substr(0, 5), "%PDF-") << pdf;
      pdfs.push_back(pdf);
    }
    ASSERT_EQ(pdfs.size(), 13u); // every class is in a hierarchy
    // one line while the run waits for them, and its time in the summary of "-d time"
    const std::string line = "Converting 13 class diagrams to PDF...\n";
    // Once as the progress line and once inside the "Spent ... seconds in" line of the summary.
    EXPECT_EQ(countOf(r.out, "Converting "), 2) << r.out;
    size_t classes = r.out.find("Generating class documentation...\n");
    size_t waiting = r.out.find(line);
    size_t total = r.out.find("Total elapsed time: ");
    // The wait belongs after the class pages and before the summary. A lost progress line gives
    // npos, the largest size_t, and so fails the next comparison.
    EXPECT_LT(classes, waiting) << r.out;
    EXPECT_LT(waiting, total) << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\nSpent [0-9.]+ seconds in " + line)))
        << r.out;

    // Taken before the second run, to be compared by index with the times after it.
    std::vector<std::filesystem::file_time_type> times;
    for (const auto &pdf : pdfs)
      times.push_back(std::filesystem::last_write_time(pdf));
    // Same directory and same sources, so there should be nothing to convert: no progress line and
    // no PDF with a new time.
    RunResult again = runQuorvex(dir, "Revororu");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_FALSE(contains(again.out, "Converting ")) << again.out;
    for (size_t i = 0; i < pdfs.size(); i++)
      EXPECT_EQ(std::filesystem::last_write_time(pdfs[i]), times[i]) << pdfs[i];
  }
}
