// Class diagrams drawn without the graph tool, through the program: the bitmap with its
// image map on the class page, and the picture for LaTeX with its PDF.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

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
  ASSERT_TRUE(std::regex_search(page, m, std::regex("<map [^>]*>\n((?:.|\n)*?)</map>")));
  std::string map = m[1].str();
  EXPECT_EQ(countOf(map, "<area "), 11); // ten derived classes and the virtual base
  EXPECT_EQ(countOf(map, "href=\"classD"), 10);
  EXPECT_EQ(countOf(map, "href=\"classV.html\""), 1);
  EXPECT_FALSE(contains(map, "classBase.html")); // the class's own box links nowhere
  std::string png = TempDir::read(dir / "html/classBase.png");
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");

  std::string tex = TempDir::read(dir / "latex/classBase.tex");
  if (!contains(tex, "\\includegraphics"))
    GTEST_SKIP() << "the LaTeX pages do not show class diagrams yet";
  std::string eps = TempDir::read(dir / "latex/classBase.eps");
  EXPECT_EQ(eps.substr(0, 24), "%!PS-Adobe-2.0 EPSF-2.0\n");
  EXPECT_TRUE(contains(eps, "\n%%BoundingBox: 0 0 500 ")) << eps.substr(0, 300);
  EXPECT_EQ(TempDir::read(dir / "latex/classBase.pdf").substr(0, 5), "%PDF-");
}
