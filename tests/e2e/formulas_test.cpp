// Formula images made with Debian's latex, dvips and Ghostscript over three runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <lodepng.h>

#include "e2eutil.h"
#include "pagecheck.h"
#include "portable.h"

namespace
{

struct Png
{
  unsigned width = 0;
  unsigned height = 0;
  size_t paletteSize = 0;
  unsigned char firstAlpha = 0; // of the background level
  unsigned char firstRed = 0;
  unsigned char darkest = 0; // the highest level used
};

bool decode(const std::string &file, Png &png)
{
  std::vector<unsigned char> bytes, raw;
  if (lodepng::load_file(bytes, file) != 0) return false;
  lodepng::State state;
  state.decoder.color_convert = 0;
  if (lodepng::decode(raw, png.width, png.height, state, bytes) != 0) return false;
  const LodePNGColorMode &c = state.info_png.color;
  if (c.colortype != LCT_PALETTE || c.palettesize == 0) return false;
  png.paletteSize = c.palettesize;
  png.firstRed = c.palette[0];
  png.firstAlpha = c.palette[3];
  for (unsigned char v : raw)
    if (v > png.darkest) png.darkest = v;
  return true;
}

std::string page(const char *first)
{
  return std::string("/** \\mainpage Formulas\n\nInline \\f$") + first +
         "\\f$ and displayed:\n\\f[\\sum_i i\\f]\n*/\n";
}

} // namespace

TEST(Formulas, ImagesAreMadeOnceAndKeepTheirNumbers)
{
  for (const char *tool : {"latex", "dvips", "gs"})
    if (portable_findExecutable(tool).isEmpty())
      GTEST_SKIP() << tool << " is not installed (scripts/deps.sh)";
  TempDir dir;
  std::filesystem::create_directories(dir / "bin");
  std::string wrapper =
      dir.write("bin/latex", "#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/latex.log\"\n"
                             "exec latex \"$@\"\n");
  chmod(wrapper.c_str(), 0755);
  std::string config =
      "INPUT = main.h\nGENERATE_LATEX = NO\nSEARCHENGINE = NO\nLATEX_CMD_NAME = " + wrapper + "\n";
  dir.write("Revororu", config);
  dir.write("main.h", page("x^2"));
  std::string html = dir / "html";

  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "Error")) << r.err;
  EXPECT_EQ(TempDir::read(html + "/formula.repository"),
            "\\form#0:$x^2$\n\\form#1:\\[\\sum_i i\\]\n");
  Png inl, dsp;
  ASSERT_TRUE(decode(html + "/form_0.png", inl));
  ASSERT_TRUE(decode(html + "/form_1.png", dsp));
  for (const Png *p : {&inl, &dsp})
  {
    EXPECT_EQ(p->paletteSize, 16u);
    EXPECT_EQ(p->firstAlpha, 0); // a transparent background by default
    EXPECT_GE(p->darkest, 12);   // the strokes reach nearly black
  }
  // x squared at 10 points is a few characters wide; the sum with its index is taller
  EXPECT_GT(inl.width, 10u);
  EXPECT_LT(inl.width, 60u);
  EXPECT_GT(inl.height, 8u);
  EXPECT_GT(dsp.height, inl.height);
  std::string index = TempDir::read(html + "/index.html");
  EXPECT_TRUE(contains(index, "src=\"form_0.png\"")) << index;
  EXPECT_TRUE(contains(index, "src=\"form_1.png\"")) << index;
  // no file of LaTeX's, dvips's or Ghostscript's is left
  for (const auto &e : std::filesystem::directory_iterator(html))
    EXPECT_NE(e.path().filename().string().rfind("_form", 0), 0u) << e.path();
  EXPECT_EQ(TempDir::read(dir / "bin/latex.log"), "-interaction=nonstopmode _formulas.tex\n");
  std::string first = TempDir::read(html + "/form_0.png");

  // nothing new: LaTeX does not run
  r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(TempDir::read(dir / "bin/latex.log"), "-interaction=nonstopmode _formulas.tex\n");

  // a changed formula is a new one at the end; the old images stay as they are
  dir.write("main.h", page("y^3"));
  dir.write("Revororu", config + "FORMULA_TRANSPARENT = NO\n");
  r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(TempDir::read(html + "/formula.repository"),
            "\\form#0:$x^2$\n\\form#1:\\[\\sum_i i\\]\n\\form#2:$y^3$\n");
  EXPECT_EQ(TempDir::read(dir / "bin/latex.log"),
            "-interaction=nonstopmode _formulas.tex\n-interaction=nonstopmode _formulas.tex\n");
  EXPECT_EQ(TempDir::read(html + "/form_0.png"), first);
  Png changed;
  ASSERT_TRUE(decode(html + "/form_2.png", changed));
  EXPECT_EQ(changed.paletteSize, 16u);
  EXPECT_EQ(changed.firstAlpha, 255); // opaque white without transparency
  EXPECT_EQ(changed.firstRed, 255);
  EXPECT_TRUE(contains(TempDir::read(html + "/index.html"), "src=\"form_2.png\""));
  EXPECT_EQ(xhtmlComplaints(html), "");
  EXPECT_EQ(linkComplaints(html), "");
}

// With one worker every formula goes into one dvips and one Ghostscript run, whose list of
// the files it may read is then far longer than one option of Ghostscript's may be.
TEST(Formulas, HundredsOfFormulasInOneBatchAllGetImages)
{
  for (const char *tool : {"latex", "dvips", "gs"})
    if (portable_findExecutable(tool).isEmpty())
      GTEST_SKIP() << tool << " is not installed (scripts/deps.sh)";
  TempDir dir;
  const int count = 260;
  std::string text = "/** \\mainpage Formulas\n\n";
  for (int i = 0; i < count; i++)
    text += "\\f$x_{" + std::to_string(i) + "}\\f$\n";
  dir.write("main.h", text + "*/\n");
  dir.write("Revororu",
            "INPUT = main.h\nGENERATE_LATEX = NO\nSEARCHENGINE = NO\nDOT_NUM_THREADS = 1\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "rror")) << r.err;
  std::string html = dir / "html";
  for (int i = 0; i < count; i++)
  {
    Png png;
    EXPECT_TRUE(decode(html + "/form_" + std::to_string(i) + ".png", png)) << i;
  }
  for (const auto &e : std::filesystem::directory_iterator(html))
    EXPECT_NE(e.path().filename().string().rfind("_form", 0), 0u) << e.path();
}
