// Formula images against stand-ins for LaTeX, dvips and Ghostscript that log what they were
// asked and fail on request; the real tools are used by the end-to-end formula tests.

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <lodepng.h>

#include "config.h"
#include "formula.h"
#include "message.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"
#include "indexintf.h"
#include "indexlist.h"
#include "quorvex.h"

using namespace graphtest;

namespace
{

// Each tool appends its arguments to <tool>.log beside itself; a control file beside it
// changes what it does.
const char *kLatex = R"TOOL(#!/usr/bin/python3
import os, sys
d = os.path.dirname(os.path.abspath(__file__))
def ctl(name, default=None):
    p = os.path.join(d, name)
    return open(p).read().strip() if os.path.exists(p) else default
with open(os.path.join(d, "latex.log"), "a") as f:
    f.write(" ".join(sys.argv[1:]) + (" dvi-present" if os.path.exists("_formulas.dvi") else "") + "\n")
tex = open(sys.argv[-1]).read()
open(os.path.join(d, "last.tex"), "w").write(tex)
status = int(ctl("latex.status", "0"))
pages = int(ctl("latex.pages", str(tex.count("\\pagebreak"))))
# a line holding \fail is an error reported on that line, as LaTeX does; one holding \late
# is reported on the next line, as LaTeX reports a brace left open
errors = [i + 1 for i, l in enumerate(tex.split("\n")) if "\\fail" in l]
errors += [i + 2 for i, l in enumerate(tex.split("\n")) if "\\late" in l]
if errors:
    status = 1
with open("_formulas.log", "w") as f:
    f.write("stand-in\n")
    for n in errors:
        f.write("! Undefined control sequence.\nl.%d \\fail\n" % n)
    if errors:
        f.write("! Emergency stop.\n")
    if status == 0:
        f.write("Output written on _formulas.dvi (%d page%s, 100 bytes).\n" % (pages, "" if pages == 1 else "s"))
if status == 0:
    open("_formulas.dvi", "w").write("dvi")
open("_formulas.aux", "w").write("aux")
sys.exit(status)
)TOOL";

const char *kDvips = R"TOOL(#!/usr/bin/python3
import os, sys
d = os.path.dirname(os.path.abspath(__file__))
def ctl(name):
    p = os.path.join(d, name)
    return open(p).read().strip() if os.path.exists(p) else None
args = sys.argv[1:]
with open(os.path.join(d, "dvips.log"), "a") as f:
    f.write(" ".join(args) + "\n")
page = args[args.index("-p") + 1]
out = args[args.index("-o") + 1]
if ctl("dvips.fail") == page or not os.path.exists("_formulas.dvi"):
    sys.exit(1)
if ctl("dvips.noeps") == page:
    sys.exit(0)
with open(out, "w") as f:
    f.write("%!PS-Adobe-3.0 EPSF-3.0\n")
    if ctl("dvips.nobox") != page:
        f.write("%%BoundingBox: 10 20 82 38\n")
)TOOL";

// Writes the size asked with -g: white, with one black pixel in the block (1,1), the left
// half of the block (3,1) black and the block (5,1) all black.
const char *kGs = R"TOOL(#!/usr/bin/python3
import os, shutil, sys
d = os.path.dirname(os.path.abspath(__file__))
args = sys.argv[1:]
with open(os.path.join(d, "gs.log"), "a") as f:
    f.write(" ".join(args) + "\n")
shutil.copy(args[-1], os.path.join(d, "last.ps"))
if os.path.exists(os.path.join(d, "gs.fail")):
    sys.exit(2)
w, h = map(int, [a for a in args if a.startswith("-g")][0][2:].split("x"))
out = [a for a in args if a.startswith("-sOutputFile=")][0][len("-sOutputFile="):]
px = bytearray(b"\xff" * (w * h * 3))
def black(x, y):
    i = (y * w + x) * 3
    px[i:i + 3] = b"\0\0\0"
black(5, 5)
for y in range(4, 8):
    for x in (12, 13):
        black(x, y)
    for x in range(20, 24):
        black(x, y)
data = b"P6\n# stand-in\n%d %d\n255\n" % (w, h) + bytes(px)
if os.path.exists(os.path.join(d, "gs.short")):
    data = data[:len(data) // 2]
open(out, "wb").write(data)
)TOOL";

std::vector<std::string> lines(const std::string &text)
{
  std::vector<std::string> result;
  size_t start = 0;
  while (start < text.size())
  {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    result.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

class FormulaImages : public GraphTest
{
protected:
  void SetUp() override
  {
    GraphTest::SetUp();
    std::filesystem::create_directories(m_dir / "bin");
    std::filesystem::create_directories(html());
    for (auto [name, text] : {std::pair{"latex", kLatex}, {"dvips", kDvips}, {"gs", kGs}})
    {
      std::string script = m_dir.write(std::string("bin/") + name, text);
      chmod(script.c_str(), 0755);
    }
    const char *path = getenv("PATH");
    m_oldPath = path ? path : "";
    setenv("PATH", (m_dir / "bin" + ":" + m_oldPath).c_str(), 1);
    Config_getString("LATEX_CMD_NAME") = (m_dir / "bin/latex").c_str();
    m_savedIndex = Quorvex::indexList;
    m_index.addIndex(std::make_unique<ImageRecorder>(&m_images));
    Quorvex::indexList = &m_index;
  }
  void TearDown() override
  {
    Quorvex::indexList = m_savedIndex;
    setenv("PATH", m_oldPath.c_str(), 1);
    GraphTest::TearDown();
  }

  std::string html() const { return m_dir / "html"; }
  std::string inHtml(const std::string &name) const { return html() + "/" + name; }
  std::string tool(const std::string &name) const { return TempDir::read(m_dir / ("bin/" + name)); }
  void control(const std::string &name, const std::string &value) const
  {
    m_dir.write("bin/" + name, value);
  }
  void removeControl(const std::string &name) const
  {
    std::remove((m_dir / ("bin/" + name)).c_str());
  }
  int add(const char *text)
  {
    auto f = std::make_unique<Formula>(text);
    int id = f->getId();
    m_list.append(std::move(f));
    return id;
  }
  std::string image(int id) const { return inHtml("form_" + std::to_string(id) + ".png"); }
  bool exists(const std::string &path) const { return std::filesystem::exists(path); }
  /** Runs the image making and gives what it reported as errors. */
  std::string generate()
  {
    testing::internal::CaptureStderr();
    m_list.generateBitmaps(html().c_str());
    return testing::internal::GetCapturedStderr();
  }
  std::string repository() const { return TempDir::read(inHtml("formula.repository")); }
  std::string expectedRepository() const
  {
    std::string r;
    for (const auto &f : m_list)
      r += "\\form#" + std::to_string(f->getId()) + ":" + f->getFormulaText().data() + "\n";
    return r;
  }

  TempDir m_dir;
  FormulaList m_list;
  std::vector<std::string> m_images;
  IndexList m_index;
  IndexList *m_savedIndex = nullptr;
  std::string m_oldPath;
};

TEST_F(FormulaImages, MakesEachMissingImageFromItsPageAndKeepsTheWorkingDirectory)
{
  int a = add("$a$");
  int b = add("\\[b\\]");
  int c = add("$c$");
  m_dir.write("html/form_" + std::to_string(b) + ".png", "made by an earlier run");
  std::string cwd = std::filesystem::current_path();

  std::string errors = generate();
  EXPECT_EQ(errors, "");
  EXPECT_EQ(std::filesystem::current_path(), cwd);

  // one LaTeX page for each missing image, in list order, taken by page number
  std::string tex = tool("last.tex");
  EXPECT_NE(tex.find("$a$\n\\pagebreak\n\n$c$\n\\pagebreak\n\n\\end{document}"), std::string::npos)
      << tex;
  EXPECT_EQ(tex.find("\\[b\\]"), std::string::npos);
  // the conversions run side by side, so only the set of tool runs is fixed, not their order
  std::vector<std::string> dvipsRuns = lines(tool("dvips.log"));
  std::sort(dvipsRuns.begin(), dvipsRuns.end());
  EXPECT_EQ(dvipsRuns,
            (std::vector<std::string>{
                "-q -D 600 -E -n 1 -p 1 -o _form" + std::to_string(a) + ".eps _formulas.dvi",
                "-q -D 600 -E -n 1 -p 2 -o _form" + std::to_string(c) + ".eps _formulas.dvi"}));
  EXPECT_TRUE(exists(image(a)));
  EXPECT_TRUE(exists(image(c)));
  // every image is registered, also the one that was there
  EXPECT_EQ(m_images, (std::vector<std::string>{"form_" + std::to_string(a) + ".png",
                                                "form_" + std::to_string(b) + ".png",
                                                "form_" + std::to_string(c) + ".png"}));
  EXPECT_EQ(repository(), expectedRepository());
  for (const char *gone : {"_formulas.tex", "_formulas.dvi", "_formulas.log", "_formulas.aux"})
    EXPECT_FALSE(exists(inHtml(gone))) << gone;
  for (int id : {a, c})
    for (const char *ext : {".eps", ".ps", ".pnm"})
      EXPECT_FALSE(exists(inHtml("_form" + std::to_string(id) + ext)));

  // nothing missing: no LaTeX run, the preamble-only file removed, the repository rewritten
  std::remove(inHtml("formula.repository").c_str());
  generate();
  EXPECT_EQ(lines(tool("latex.log")).size(), 1u);
  EXPECT_FALSE(exists(inHtml("_formulas.tex")));
  EXPECT_EQ(repository(), expectedRepository());
}

TEST_F(FormulaImages, FramesTheBoxAndScalesByTheFontSize)
{
  struct Case
  {
    int fontSize;
    const char *gsSize; // for the stand-in's box of 72 x 18 points
    int resolution;
  };
  for (Case k : {Case{10, "-g386x98", 384},
                 {20, "-g770x194", 768},
                 {7, "-g386x98", 384},
                 {51, "-g386x98", 384}})
  {
    SCOPED_TRACE(k.fontSize);
    Config_getInt("FORMULA_FONTSIZE") = k.fontSize;
    removeControl("gs.log");
    int id = add(("$x_" + std::to_string(k.fontSize) + "$").c_str());
    EXPECT_EQ(generate(), "");
    std::string base = "_form" + std::to_string(id);
    std::string r = std::to_string(k.resolution);
    EXPECT_EQ(tool("gs.log"), std::string("-q ") + k.gsSize + " -r" + r + "x" + r +
                                  "x -sDEVICE=ppmraw -sOutputFile=" + base +
                                  ".pnm -dNOPAUSE -dBATCH --permit-file-read=" + base + ".eps -- " +
                                  base + ".ps\n");
    if (k.fontSize != 10) continue;

    // a white frame one point larger than the box, the box moved to the origin
    EXPECT_EQ(tool("last.ps"), "1 1 1 setrgbcolor\nnewpath\n-1 -1 moveto\n74 -1 lineto\n"
                               "74 20 lineto\n-1 20 lineto\nclosepath\nfill\n-10 -20 translate\n"
                               "0 0 0 setrgbcolor\n(" +
                                   base + ".eps) run\n");
    // a quarter of the rendering in each direction, in grey levels of 4 x 4 pixels
    std::vector<unsigned char> pixels;
    unsigned w = 0, h = 0;
    ASSERT_EQ(lodepng::decode(pixels, w, h, image(id), LCT_GREY, 8), 0u);
    ASSERT_EQ(w, 96u);
    ASSERT_EQ(h, 24u);
    std::vector<unsigned char> raw;
    lodepng::State state;
    std::vector<unsigned char> png;
    lodepng::load_file(png, image(id));
    state.decoder.color_convert = 0;
    ASSERT_EQ(lodepng::decode(raw, w, h, state, png), 0u);
    EXPECT_EQ(state.info_png.color.palettesize, 16u);
    auto level = [&](int x, int y) { return (int)raw[(size_t)y * w + x]; };
    EXPECT_EQ(level(0, 0), 0);
    EXPECT_EQ(level(1, 1), 1);  // one pixel
    EXPECT_EQ(level(3, 1), 9);  // the left half
    EXPECT_EQ(level(4, 1), 0);  // nothing spills across the block's right edge
    EXPECT_EQ(level(5, 1), 15); // all black
    EXPECT_EQ(level(50, 20), 0);
  }
}

// A formula LaTeX cannot typeset is named where the documentation used it and left out; LaTeX
// runs again for the others, which get their images. An error before the first formula
// (a package) is LaTeX's own: no images then.
TEST_F(FormulaImages, AFormulaLatexCannotTypesetIsNamedAndTheOthersGetImages)
{
  struct Row
  {
    std::vector<const char *> formulas;
    const char *package; // EXTRA_PACKAGES, or null
    std::vector<bool> made;
    int latexRuns;
    std::vector<std::string> warned; // texts of the formulas named, in order
    bool latexError;
  } rows[] = {
      {{"$a$", "$\\fail$", "$c$"}, nullptr, {true, false, true}, 2, {"$\\fail$"}, false},
      {{"$\\late{$", "$b$"}, nullptr, {false, true}, 2, {"$\\late{$"}, false},
      {{"$\\fail$", "$b$", "$\\fail x$"},
       nullptr,
       {false, true, false},
       2,
       {"$\\fail$", "$\\fail x$"},
       false},
      {{"$\\fail$"}, nullptr, {false}, 1, {"$\\fail$"}, false},
      {{"$a$"}, "\\fail", {false}, 1, {}, true},
  };
  initWarningFormat();
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.formulas.size());
    m_list = FormulaList();
    std::filesystem::remove_all(html());
    std::filesystem::create_directories(html());
    std::remove((m_dir / "bin/latex.log").c_str());
    Config_getList("EXTRA_PACKAGES").clear();
    if (row.package) Config_getList("EXTRA_PACKAGES").push_back(row.package);
    std::vector<int> ids;
    int line = 10;
    for (const char *text : row.formulas)
    {
      auto f = std::make_unique<Formula>(text);
      f->setLocation("doc.h", line++);
      ids.push_back(f->getId());
      m_list.append(std::move(f));
    }
    std::string errors = generate();
    for (size_t i = 0; i < ids.size(); i++)
      EXPECT_EQ(exists(image(ids[i])), row.made[i]) << row.formulas[i];
    EXPECT_EQ(lines(tool("latex.log")).size(), (size_t)row.latexRuns);
    std::vector<std::string> warned;
    for (const std::string &l : lines(errors))
    {
      if (l.find("Warning: ") == std::string::npos) continue;
      warned.push_back(l);
    }
    ASSERT_EQ(warned.size(), row.warned.size()) << errors;
    for (size_t i = 0; i < warned.size(); i++)
    {
      size_t at = 0;
      while (row.formulas[at] != std::string(row.warned[i]))
        at++;
      EXPECT_EQ(warned[i], "doc.h:" + std::to_string(10 + at) +
                               ": Warning: LaTeX could not typeset the formula " + row.warned[i] +
                               ", so it gets no image: ! Undefined control sequence.");
    }
    EXPECT_EQ(errors.find("Problems running latex") != std::string::npos, row.latexError) << errors;
    EXPECT_EQ(repository(), expectedRepository());
  }
  Config_getList("EXTRA_PACKAGES").clear();
}

TEST_F(FormulaImages, FailingLatexMakesNoImagesFromAnOldDviFile)
{
  int a = add("$a$");
  control("latex.status", "1");
  m_dir.write("html/_formulas.dvi", "stale");

  std::string errors = generate();
  EXPECT_NE(errors.find("Problems running latex"), std::string::npos) << errors;
  // the old DVI was gone before LaTeX ran
  EXPECT_EQ(tool("latex.log"), "-interaction=nonstopmode _formulas.tex\n");
  EXPECT_EQ(tool("dvips.log"), "<missing>");
  EXPECT_FALSE(exists(image(a)));
  EXPECT_TRUE(exists(inHtml("_formulas.tex")));
  EXPECT_TRUE(exists(inHtml("_formulas.log")));
  EXPECT_EQ(repository(), expectedRepository());
}

TEST_F(FormulaImages, PageCountOtherThanTheFormulaCountMakesNoImages)
{
  add("$a$");
  add("$b$");
  control("latex.pages", "1");
  std::string errors = generate();
  EXPECT_NE(errors.find("LaTeX wrote 1 pages for 2 formulas"), std::string::npos) << errors;
  EXPECT_EQ(tool("dvips.log"), "<missing>");
  EXPECT_TRUE(exists(inHtml("_formulas.tex")));
  EXPECT_EQ(repository(), expectedRepository());
}

TEST_F(FormulaImages, FailingDvipsKeepsTheRepositoryAndTheNextRunMakesOnlyTheRest)
{
  int a = add("$a$");
  int b = add("$b$");
  control("dvips.fail", "2");
  std::string errors = generate();
  EXPECT_NE(errors.find("Problems running dvips"), std::string::npos) << errors;
  EXPECT_TRUE(exists(image(a)));
  EXPECT_FALSE(exists(image(b)));
  EXPECT_EQ(repository(), expectedRepository());

  removeControl("dvips.fail");
  removeControl("dvips.log");
  EXPECT_EQ(generate(), "");
  EXPECT_EQ(tool("dvips.log"),
            "-q -D 600 -E -n 1 -p 1 -o _form" + std::to_string(b) + ".eps _formulas.dvi\n");
  EXPECT_EQ(tool("last.tex").find("$a$"), std::string::npos);
  EXPECT_TRUE(exists(image(b)));
}

TEST_F(FormulaImages, FailingGhostscriptKeepsTheRepository)
{
  int a = add("$a$");
  control("gs.fail", "");
  std::string errors = generate();
  EXPECT_NE(errors.find("Problem running ghostscript gs -q"), std::string::npos) << errors;
  EXPECT_FALSE(exists(image(a)));
  EXPECT_EQ(repository(), expectedRepository());
}

TEST_F(FormulaImages, FormulaWithoutBoxOrWithAShortPixmapGetsNoImage)
{
  int a = add("$a$");
  int b = add("$b$");
  int c = add("$c$");
  int d = add("$d$");
  control("dvips.nobox", "2");
  control("dvips.noeps", "3");
  std::string errors = generate();
  EXPECT_NE(errors.find("Couldn't extract bounding box!"), std::string::npos) << errors;
  EXPECT_NE(errors.find("dvips wrote no _form" + std::to_string(c) + ".eps"), std::string::npos)
      << errors;
  EXPECT_TRUE(exists(image(a)));
  EXPECT_FALSE(exists(image(b)));
  EXPECT_FALSE(exists(image(c)));
  EXPECT_TRUE(exists(image(d))); // the next formula is not shifted
  EXPECT_EQ(lines(tool("gs.log")).size(), 2u);
  removeControl("dvips.noeps");

  removeControl("dvips.nobox");
  control("gs.short", "");
  errors = generate();
  EXPECT_NE(errors.find("ghostscript produced an illegal image format!"), std::string::npos)
      << errors;
  EXPECT_FALSE(exists(image(b)));
  EXPECT_FALSE(exists(inHtml("_form" + std::to_string(b) + ".pnm")));
}

TEST_F(FormulaImages, MissingLatexIsReportedOnce)
{
  add("$a$");
  add("$b$");
  QCString missing = (m_dir / "nowhere/latex").c_str();
  Config_getString("LATEX_CMD_NAME") = missing;
  std::string errors = generate();
  errors += generate();
  EXPECT_EQ(errors, "Error: The program '" + std::string(missing.data()) +
                        "' cannot be started, so formula images are not made. Install it, or "
                        "configure where it is.\n");
  EXPECT_TRUE(exists(inHtml("_formulas.tex")));
  EXPECT_EQ(repository(), expectedRepository());
}

} // namespace
