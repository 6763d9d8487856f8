// Formula images against stand-ins for LaTeX, dvips and Ghostscript that log what they were
// asked and fail on request; the real tools are used by the end-to-end formula tests.

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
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
#include "portable.h"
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
# is reported on the next line, as LaTeX reports a brace left open; one holding \open fails and
# makes the next formula fail too, as math mode left open does; one holding \spoil fails and
# makes every later formula fail. A page end of a file that typesets formulas apart
# (\QuorvexPageEnd) closes what they leave open, and the log says where it had to.
lines = tex.split("\n")
errors = [i + 1 for i, l in enumerate(lines) if "\\fail" in l or "\\open" in l or "\\spoil" in l]
errors += [i + 2 for i, l in enumerate(lines) if "\\late" in l]
errors += [i + 4 for i, l in enumerate(lines) if "\\open" in l and i + 3 < len(lines) and "$" in lines[i + 3]]
spoilt = False
ends = []
for i, l in enumerate(lines):
    if l.startswith("\\QuorvexPageEnd{"):
        ends.append(l[len("\\QuorvexPageEnd{"):-1] + (":leaked" if "\\open" in lines[i - 3] or "\\spoil" in lines[i - 3] else ""))
        spoilt = False
    elif "$" in l and spoilt:
        errors.append(i + 1)
    elif "\\spoil" in l:
        spoilt = True
# one holding \together fails only beside other formulas
if tex.count("\\pagebreak") > 1:
    errors += [i + 1 for i, l in enumerate(lines) if "\\together" in l]
# one holding \runaway opens a brace that nothing closes: the run ends at the end of the file
# with an error that names no line, and the pages before it are shipped
runaway = [i for i, l in enumerate(lines) if "\\runaway" in l]
if runaway:
    cut = runaway[0]
    errors = [n for n in errors if n <= cut]
    ends = ends[:sum(1 for l in lines[:cut] if l.startswith("\\QuorvexPageEnd{"))]
    pages = sum(1 for l in lines[:cut] if l == "\\pagebreak")
    status = 1
if errors:
    status = 1
with open("_formulas.log", "w") as f:
    f.write("stand-in\n")
    for n in sorted(errors):
        f.write("! Undefined control sequence.\nl.%d \\fail\n" % n)
    for e in ends:
        f.write("quorvex-page-end:%s\n" % e)
    if runaway:
        f.write("Runaway argument?\n! File ended while scanning use of \\frac .\n<*> _formulas.tex\n")
    if errors or runaway:
        f.write("! Emergency stop.\n")
    if status == 0 or runaway:
        if pages == 0:
            f.write("No pages of output.\n")
        else:
            f.write("Output written on _formulas.dvi (%d page%s, 100 bytes).\n" % (pages, "" if pages == 1 else "s"))
if status == 0 or (runaway and pages > 0):
    open("_formulas.dvi", "w").write("dvi")
open("_formulas.aux", "w").write("aux")
sys.exit(status)
)TOOL";

// Writes one EPS file per page asked for (-p first, -n count), named as dvips names them with
// -i -S 1, each holding its page number.
const char *kDvips = R"TOOL(#!/usr/bin/python3
import os, sys
d = os.path.dirname(os.path.abspath(__file__))
def ctl(name):
    p = os.path.join(d, name)
    return open(p).read().strip() if os.path.exists(p) else None
args = sys.argv[1:]
with open(os.path.join(d, "dvips.log"), "a") as f:
    f.write(" ".join(args) + "\n")
first = int(args[args.index("-p") + 1])
count = int(args[args.index("-n") + 1])
out = os.path.splitext(args[args.index("-o") + 1])[0]
pages = [str(p) for p in range(first, first + count)]
if ctl("dvips.fail") in pages or not os.path.exists("_formulas.dvi"):
    sys.exit(1)
for k, page in enumerate(pages):
    if ctl("dvips.noeps") == page:
        continue
    with open("%s.%03d" % (out, k + 1), "w") as f:
        f.write("%!PS-Adobe-3.0 EPSF-3.0\n")
        if ctl("dvips.nobox") != page:
            f.write("%%BoundingBox: 10 20 82 38\n")
        f.write("% page " + page + "\n")
)TOOL";

// Writes a pixmap for each page of the program, of the page size it sets at the resolution of
// -r: white, with one black pixel in the block (1,1), the left half of the block (3,1) black,
// the block (5,1) all black, and the block (8 + n, 3) black for the EPS file of page n. Fails,
// as the safe mode does, on a file it may not read, and, as Ghostscript does, on an argument
// of 2048 characters or more.
const char *kGs = R"TOOL(#!/usr/bin/python3
import os, re, shutil, sys
d = os.path.dirname(os.path.abspath(__file__))
args = sys.argv[1:]
with open(os.path.join(d, "gs.log"), "a") as f:
    f.write(" ".join(args) + "\n")
shutil.copy(args[-1], os.path.join(d, "last.ps"))
if os.path.exists(os.path.join(d, "gs.fail")):
    sys.exit(2)
res = int([a for a in args if a.startswith("-r")][0][2:].split("x")[0])
out = [a for a in args if a.startswith("-sOutputFile=")][0][len("-sOutputFile="):]
if any(len(a) >= 2048 for a in args):
    sys.exit(5)
readable = [p for a in args if a.startswith("--permit-file-read=")
            for p in a.split("=", 1)[1].split(":")]
program = open(args[-1]).read()
sizes = re.findall(r"<< /PageSize \[([0-9.]+) ([0-9.]+)\] >> setpagedevice", program)
files = re.findall(r"\((.*)\) run", program)
if len(sizes) != len(files):
    sys.exit(3)
for n, ((pw, ph), eps) in enumerate(zip(sizes, files)):
    if eps not in readable:
        sys.exit(4)
    page = int(re.search(r"% page (\d+)", open(eps).read()).group(1))
    w, h = round(float(pw) * res / 72), round(float(ph) * res / 72)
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
    for y in range(12, 16):
        for x in range(4 * (8 + page), 4 * (8 + page) + 4):
            black(x, y)
    data = b"P6\n# stand-in\n%d %d\n255\n" % (w, h) + bytes(px)
    if os.path.exists(os.path.join(d, "gs.short")):
        data = data[:len(data) // 2]
    open(out.replace("%d", str(n + 1)), "wb").write(data)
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

/** The pages the dvips runs of \a runs (the stand-in's log lines) made, sorted. */
std::vector<int> dvipsPages(const std::vector<std::string> &runs)
{
  std::vector<int> pages;
  for (const std::string &r : runs)
  {
    int first = 0, count = 0;
    EXPECT_EQ(sscanf(r.c_str(), "-q -D 600 -E -i -S 1 -p %d -n %d", &first, &count), 2) << r;
    for (int p = first; p < first + count; p++)
      pages.push_back(p);
  }
  std::sort(pages.begin(), pages.end());
  return pages;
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
  /** Runs the image making, on \a workers threads (0: the graph workers' count and the
   *  usual batch sizes) in batches of at least \a minBatch formulas, and gives what it
   *  reported as errors. */
  std::string generate(int workers = 0, int minBatch = 1)
  {
    testing::internal::CaptureStderr();
    if (workers == 0)
      m_list.generateBitmaps(html().c_str());
    else
      m_list.generateBitmaps(html().c_str(), workers, minBatch);
    return testing::internal::GetCapturedStderr();
  }
  /** The number of the DVI page whose picture the image of formula \a id shows (the
   *  stand-ins mark it), or -1 for none or no image. */
  int pageShown(int id) const
  {
    std::vector<unsigned char> raw;
    unsigned w = 0, h = 0;
    lodepng::State state;
    std::vector<unsigned char> png;
    state.decoder.color_convert = 0;
    if (lodepng::load_file(png, image(id)) != 0 || lodepng::decode(raw, w, h, state, png) != 0 ||
        h < 4)
      return -1;
    for (unsigned x = 8; x < w; x++)
      if (raw[3 * (size_t)w + x] == 15) return (int)x - 8;
    return -1;
  }
  /** The names in the output directory of the files the conversions work with. */
  std::vector<std::string> leftOver() const
  {
    std::vector<std::string> names;
    for (const auto &e : std::filesystem::directory_iterator(html()))
    {
      std::string name = e.path().filename().string();
      if (name.rfind("_form", 0) == 0) names.push_back(name);
    }
    return names;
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

  std::string errors = generate(2);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(std::filesystem::current_path(), cwd);

  // one LaTeX page for each missing image, in list order, taken by page number
  std::string tex = tool("last.tex");
  EXPECT_NE(tex.find("$a$\n\\pagebreak\n\n$c$\n\\pagebreak\n\n\\end{document}"), std::string::npos)
      << tex;
  EXPECT_EQ(tex.find("\\[b\\]"), std::string::npos);
  // two workers: one dvips run and one Ghostscript run for each of them, side by side
  std::vector<std::string> dvipsRuns = lines(tool("dvips.log"));
  std::sort(dvipsRuns.begin(), dvipsRuns.end());
  EXPECT_EQ(dvipsRuns,
            (std::vector<std::string>{"-q -D 600 -E -i -S 1 -p 1 -n 1 -o _formb0.eps _formulas.dvi",
                                      "-q -D 600 -E -i -S 1 -p 2 -n 1 -o _formb1.eps _formulas.dvi"}));
  EXPECT_EQ(lines(tool("gs.log")).size(), 2u);
  EXPECT_EQ(pageShown(a), 1);
  EXPECT_EQ(pageShown(c), 2);
  EXPECT_EQ(TempDir::read(image(b)), "made by an earlier run");
  // every image is registered, also the one that was there
  EXPECT_EQ(m_images, (std::vector<std::string>{"form_" + std::to_string(a) + ".png",
                                                "form_" + std::to_string(b) + ".png",
                                                "form_" + std::to_string(c) + ".png"}));
  EXPECT_EQ(repository(), expectedRepository());
  EXPECT_EQ(leftOver(), std::vector<std::string>{});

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
    const char *pageSize; // in points, for the stand-in's box of 72 x 18 points
    int resolution;
    unsigned width, height; // of the image
  };
  for (Case k : {Case{10, "72.375 18.375", 384, 96, 24},
                 {20, "72.1875 18.1875", 768, 192, 48},
                 {13, "72.4328657 18.1803607", 499, 125, 31},
                 {7, "72.375 18.375", 384, 96, 24},
                 {51, "72.375 18.375", 384, 96, 24}})
  {
    SCOPED_TRACE(k.fontSize);
    Config_getInt("FORMULA_FONTSIZE") = k.fontSize;
    removeControl("gs.log");
    int id = add(("$x_" + std::to_string(k.fontSize) + "$").c_str());
    EXPECT_EQ(generate(), "");
    std::string r = std::to_string(k.resolution);
    EXPECT_EQ(tool("gs.log"), "-q -r" + r + "x" + r +
                                  "x -sDEVICE=ppmraw -sOutputFile=_formb0_%d.pnm -dNOPAUSE -dBATCH "
                                  "--permit-file-read=_formb0.001 -- _formb0.ps\n");
    // the page's size in pixels is what Ghostscript makes of the size in points
    std::string ps = tool("last.ps");
    EXPECT_EQ(ps.substr(0, ps.find('\n')),
              std::string("<< /PageSize [") + k.pageSize + "] >> setpagedevice");
    std::vector<unsigned char> pixels;
    unsigned w = 0, h = 0;
    ASSERT_EQ(lodepng::decode(pixels, w, h, image(id), LCT_GREY, 8), 0u);
    EXPECT_EQ(w, k.width);
    EXPECT_EQ(h, k.height);
    if (k.fontSize != 10) continue;

    // a white frame one point larger than the box, the box moved to the origin, drawn with
    // showpage turned off so that the page is shown once, after it
    EXPECT_EQ(ps, "<< /PageSize [72.375 18.375] >> setpagedevice\nsave /showpage {} def\n"
                  "1 1 1 setrgbcolor\nnewpath\n-1 -1 moveto\n74 -1 lineto\n74 20 lineto\n"
                  "-1 20 lineto\nclosepath\nfill\n-10 -20 translate\n0 0 0 setrgbcolor\n"
                  "(_formb0.001) run\nrestore showpage\n");
    // a quarter of the rendering in each direction, in grey levels of 4 x 4 pixels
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
    EXPECT_EQ(level(6, 1), 1);  // its right column weighs into the next block, as its
    EXPECT_EQ(level(5, 2), 1);  // bottom row does into the block below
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
    std::vector<std::string> formulas;
    const char *package; // EXTRA_PACKAGES, or null
    std::vector<bool> made;
    int latexRuns;
    std::vector<std::string> warned; // texts of the formulas named, in order
    bool latexError;
  };
  // 300 formulas that typeset with 80 that fail on their own among them, every fourth
  std::vector<std::string> many, manyFailing;
  std::vector<bool> manyMade;
  for (int i = 0; i < 380; i++)
  {
    bool fails = i % 4 == 1 && (int)manyFailing.size() < 80;
    many.push_back((fails ? "$\\fail_{" : "$g_{") + std::to_string(i) + "}$");
    manyMade.push_back(!fails);
    if (fails) manyFailing.push_back(many.back());
  }
  std::vector<Row> rows = {
      // the first formula blamed failed with nothing open before it: it is left out at
      // once; the others blamed are typeset once more, apart, before they are left out
      {{"$a$", "$\\fail$", "$c$"}, nullptr, {true, false, true}, 2, {"$\\fail$"}, false},
      {{"$\\late{$", "$b$"}, nullptr, {false, true}, 2, {"$\\late{$"}, false},
      {{"$\\fail$", "$b$", "$\\fail x$"},
       nullptr,
       {false, true, false},
       3,
       {"$\\fail$", "$\\fail x$"},
       false},
      {{"$\\fail$"}, nullptr, {false}, 1, {"$\\fail$"}, false},
      // eighty that fail on their own cost one run more together, not one each
      {many, nullptr, manyMade, 3, manyFailing, false},
      // the formula after one that leaves math mode open fails only with it: apart it
      // typesets and gets its image
      {{"$\\open$", "$b$", "$c$"}, nullptr, {false, true, true}, 3, {"$\\open$"}, false},
      {{"$\\fail$", "$a$", "$\\open$", "$b$", "$c$"},
       nullptr,
       {false, true, false, true, true},
       3,
       {"$\\fail$", "$\\open$"},
       false},
      // one that spoils every later one, behind one that fails: apart, the later ones typeset
      {{"$\\fail$", "$a$", "$\\spoil$", "$b$", "$c$", "$d$"},
       nullptr,
       {false, true, false, true, true, true},
       3,
       {"$\\fail$", "$\\spoil$"},
       false},
      // a failure on the page after one that left something open is not taken as its own:
      // that formula is tried alone
      {{"$\\fail$", "$\\open$", "$\\fail y$", "$c$"},
       nullptr,
       {false, false, false, true},
       4,
       {"$\\fail$", "$\\open$", "$\\fail y$"},
       false},
      // one that fails only in company is left out all the same, so the rounds end
      {{"$a$", "$\\together$"}, nullptr, {true, false}, 2, {"$\\together$"}, false},
      {{"$a$"}, "\\fail", {false}, 1, {}, true},
      // a brace that nothing closes: the error names no line, and the formula after the last
      // page shipped is blamed
      {{"$a$", "$\\runaway{a$", "$b$"},
       nullptr,
       {true, false, true},
       2,
       {"$\\runaway{a$"},
       false},
      // the first one: nothing shipped, so a file without formulas is tried first, in case
      // the preamble is what fails
      {{"$\\runaway{$", "$b$"}, nullptr, {false, true}, 3, {"$\\runaway{$"}, false},
      {{"$a$", "$b$"}, "\\runaway", {false, false}, 2, {}, true},
      // behind one whose error names its line, in the round after
      {{"$\\fail$", "$a$", "$\\runaway{$", "$b$"},
       nullptr,
       {false, true, false, true},
       3,
       {"$\\fail$", "$\\runaway{$"},
       false},
  };
  for (size_t r = 0; r < rows.size(); r++)
  {
    const Row &row = rows[r];
    SCOPED_TRACE(r);
    initWarningFormat(); // each row reads as a run of its own
    m_list = FormulaList();
    std::filesystem::remove_all(html());
    std::filesystem::create_directories(html());
    std::remove((m_dir / "bin/latex.log").c_str());
    Config_getList("EXTRA_PACKAGES").clear();
    if (row.package) Config_getList("EXTRA_PACKAGES").push_back(row.package);
    std::vector<int> ids;
    int line = 10;
    for (const std::string &text : row.formulas)
    {
      auto f = std::make_unique<Formula>(text.c_str());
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
      while (row.formulas[at] != row.warned[i])
        at++;
      EXPECT_EQ(warned[i], "doc.h:" + std::to_string(10 + at) +
                               ": Warning: LaTeX could not typeset the formula " + row.warned[i] +
                               ", so it gets no image: " +
                               (row.warned[i].find("\\runaway") != std::string::npos
                                    ? "! File ended while scanning use of \\frac ."
                                    : "! Undefined control sequence."));
    }
    EXPECT_EQ(errors.find("Problems running latex") != std::string::npos, row.latexError) << errors;
    EXPECT_EQ(repository(), expectedRepository());
  }
  Config_getList("EXTRA_PACKAGES").clear();
}

// The pages are written before the images: one that shows a formula LaTeX could not typeset
// gets the formula's text instead of an image that is not there; the others stay as written.
TEST_F(FormulaImages, PagesShowAFormulaWithoutImageAsText)
{
  m_list = FormulaList();
  std::filesystem::remove_all(html());
  std::filesystem::create_directories(html() + "/d1/d02");
  auto good = std::make_unique<Formula>("$a$");
  auto bad = std::make_unique<Formula>("$\\fail<x>$");
  std::string goodImg = "form_" + std::to_string(good->getId()) + ".png";
  std::string badImg = "form_" + std::to_string(bad->getId()) + ".png";
  m_list.append(std::move(good));
  m_list.append(std::move(bad));
  auto img = [](const std::string &kind, const std::string &src)
  { return "<img class=\"formula" + kind + "\" alt=\"x\" src=\"" + src + "\"/>"; };
  std::string page = "<p>A " + img("Inl", goodImg) + " and " + img("Inl", badImg) + ".</p>\n" +
                     "<p class=\"formulaDsp\">\n" + img("Dsp", badImg) + "\n</p>\n";
  std::string deep = "<p>" + img("Inl", "../../" + badImg) + "</p>\n";
  std::string other = "<p>" + img("Inl", goodImg) + "</p>\n";
  m_dir.write("html/a.html", page);
  m_dir.write("html/d1/d02/b.html", deep);
  m_dir.write("html/c.html", other);
  generate();
  m_list.showFormulasWithoutImageAsText(html().c_str());
  ASSERT_TRUE(exists(inHtml(goodImg)));
  ASSERT_FALSE(exists(inHtml(badImg)));
  std::string text = "<code>$\\fail&lt;x&gt;$</code>";
  EXPECT_EQ(TempDir::read(inHtml("a.html")), "<p>A " + img("Inl", goodImg) + " and " + text +
                                                 ".</p>\n<p class=\"formulaDsp\">\n" + text +
                                                 "\n</p>\n");
  EXPECT_EQ(TempDir::read(inHtml("d1/d02/b.html")), "<p>" + text + "</p>\n");
  EXPECT_EQ(TempDir::read(inHtml("c.html")), other);
}

// The LaTeX pages hold every formula as LaTeX: one LaTeX could not typeset becomes its text,
// spelt by the text function the caller gives, in every page below the directory.
TEST_F(FormulaImages, LatexPagesShowAnUntypesetFormulaAsItsText)
{
  m_list = FormulaList();
  std::filesystem::remove_all(html());
  std::filesystem::create_directories(html());
  std::filesystem::create_directories(m_dir / "latex/sub");
  auto good = std::make_unique<Formula>("$a$");
  auto bad = std::make_unique<Formula>("$\\fail \xcf\x80$");
  m_list.append(std::move(good));
  m_list.append(std::move(bad));
  m_dir.write("latex/a.tex", "A $a$ and $\\fail \xcf\x80$.\n");
  m_dir.write("latex/sub/b.tex", "$\\fail \xcf\x80$ $\\fail \xcf\x80$\n");
  m_dir.write("latex/c.tex", "Only $a$.\n");
  generate();
  std::vector<std::string> asked;
  m_list.showUntypesetFormulasAsTextInLatex((m_dir / "latex").c_str(),
                                            [&asked](const QCString &text)
                                            {
                                              asked.push_back(text.data());
                                              return std::string("<shown>");
                                            });
  EXPECT_EQ(TempDir::read(m_dir / "latex/a.tex"), "A $a$ and \\texttt{<shown>}.\n");
  EXPECT_EQ(TempDir::read(m_dir / "latex/sub/b.tex"), "\\texttt{<shown>} \\texttt{<shown>}\n");
  EXPECT_EQ(TempDir::read(m_dir / "latex/c.tex"), "Only $a$.\n");
  ASSERT_FALSE(asked.empty());
  for (const std::string &text : asked)
    EXPECT_EQ(text, "$\\fail \xcf\x80$");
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

// A failing dvips costs the images of its batch (with two workers, one formula each); the
// others are made, and the next run makes only the rest.
TEST_F(FormulaImages, FailingDvipsKeepsTheRepositoryAndTheNextRunMakesOnlyTheRest)
{
  int a = add("$a$");
  int b = add("$b$");
  control("dvips.fail", "2");
  std::string errors = generate(2);
  EXPECT_NE(errors.find("Problems running dvips"), std::string::npos) << errors;
  EXPECT_TRUE(exists(image(a)));
  EXPECT_FALSE(exists(image(b)));
  EXPECT_EQ(repository(), expectedRepository());

  removeControl("dvips.fail");
  removeControl("dvips.log");
  EXPECT_EQ(generate(2), "");
  EXPECT_EQ(tool("dvips.log"), "-q -D 600 -E -i -S 1 -p 1 -n 1 -o _formb0.eps _formulas.dvi\n");
  EXPECT_EQ(tool("last.tex").find("$a$"), std::string::npos);
  EXPECT_EQ(pageShown(b), 1);
}

// Batches split the pages among the workers; whatever their number, each formula gets the
// picture of its own page, and the images are the same.
TEST_F(FormulaImages, OneOrEightWorkersMakeTheSameImages)
{
  std::vector<int> ids;
  for (int i = 0; i < 11; i++)
    ids.push_back(add(("$x_{" + std::to_string(i) + "}$").c_str()));
  m_dir.write("html/form_" + std::to_string(ids[4]) + ".png", "made by an earlier run");
  std::vector<std::string> made[2];
  int workerCounts[2] = {1, 8};
  for (int run = 0; run < 2; run++)
  {
    SCOPED_TRACE(workerCounts[run]);
    for (size_t i = 0; i < ids.size(); i++)
      if (i != 4) std::remove(image(ids[i]).c_str());
    removeControl("dvips.log");
    EXPECT_EQ(generate(workerCounts[run]), "");
    for (size_t i = 0; i < ids.size(); i++)
    {
      if (i == 4) continue;
      // the formulas after the one that has its image come a page earlier
      EXPECT_EQ(pageShown(ids[i]), (int)(i < 4 ? i + 1 : i)) << i;
      made[run].push_back(TempDir::read(image(ids[i])));
    }
    // the batches' pages, each once, in runs of consecutive pages
    std::vector<std::string> dvipsRuns = lines(tool("dvips.log"));
    EXPECT_EQ(dvipsRuns.size(), run == 0 ? 1u : 8u);
    std::vector<int> pages = dvipsPages(dvipsRuns);
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
  }
  EXPECT_EQ(made[0], made[1]);
}

// A batch is two tool start-ups, so a worker gets one only for enough pages; one that holds
// hundreds of pages still names every EPS file it may read, in options Ghostscript accepts.
TEST_F(FormulaImages, BatchesAreFewForFewFormulasAndLongOnesStillRun)
{
  struct Case
  {
    int formulas, workers;
    size_t runs;
  } cases[] = {{20, 8, 1}, {130, 8, 2}, {300, 8, 4}, {300, 1, 1}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::to_string(c.formulas) + " formulas, " + std::to_string(c.workers) +
                 " workers");
    m_list = FormulaList();
    std::vector<int> ids;
    for (int i = 0; i < c.formulas; i++)
      ids.push_back(add(("$y_{" + std::to_string(i) + "}$").c_str()));
    removeControl("dvips.log");
    removeControl("gs.log");
    testing::internal::CaptureStderr();
    m_list.generateBitmaps(html().c_str(), c.workers); // the usual batch sizes
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::vector<std::string> dvipsRuns = lines(tool("dvips.log"));
    EXPECT_EQ(dvipsRuns.size(), c.runs);
    EXPECT_EQ(lines(tool("gs.log")).size(), c.runs);
    std::vector<int> pages = dvipsPages(dvipsRuns);
    std::vector<int> all(c.formulas);
    for (int i = 0; i < c.formulas; i++)
      all[i] = i + 1;
    EXPECT_EQ(pages, all);
    for (int i = 0; i < c.formulas; i++)
    {
      // the stand-in marks pages only as far as the picture is wide
      if (i < 60) EXPECT_EQ(pageShown(ids[i]), i + 1) << i;
      EXPECT_TRUE(exists(image(ids[i]))) << i;
    }
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
  }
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
  std::string errors = generate(1);
  EXPECT_NE(errors.find("Couldn't extract bounding box!"), std::string::npos) << errors;
  EXPECT_NE(errors.find("dvips wrote no _formb0.003 for formula " + std::to_string(c)),
            std::string::npos)
      << errors;
  EXPECT_EQ(pageShown(a), 1);
  EXPECT_FALSE(exists(image(b)));
  EXPECT_FALSE(exists(image(c)));
  EXPECT_EQ(pageShown(d), 4); // the next formula is not shifted
  // one Ghostscript run draws the two pages that have a box
  EXPECT_EQ(lines(tool("gs.log")).size(), 1u);
  std::string ps = tool("last.ps");
  EXPECT_EQ(ps.find("(_formb0.002)"), std::string::npos) << ps;
  EXPECT_NE(ps.find("(_formb0.004) run"), std::string::npos) << ps;
  EXPECT_EQ(leftOver(), std::vector<std::string>{});
  removeControl("dvips.noeps");

  removeControl("dvips.nobox");
  control("gs.short", "");
  errors = generate(1);
  EXPECT_NE(errors.find("ghostscript produced an illegal image format!"), std::string::npos)
      << errors;
  EXPECT_FALSE(exists(image(b)));
  EXPECT_FALSE(exists(image(c)));
  EXPECT_EQ(leftOver(), std::vector<std::string>{});
}

// The same with LaTeX itself (counted by a wrapper), whose recovery from an error decides
// what a formula leaves to the next: the pages that typeset formulas apart must keep it to
// their own.
TEST_F(FormulaImages, RealLatexJudgesFormulasApartInOneRun)
{
  std::string realLatex;
  {
    std::string saved = getenv("PATH");
    setenv("PATH", m_oldPath.c_str(), 1);
    QCString found = portable_findExecutable("latex");
    if (!found.isEmpty()) realLatex = found.data();
    setenv("PATH", saved.c_str(), 1);
  }
  if (realLatex.empty()) GTEST_SKIP() << "latex is not installed; see scripts/deps.sh";
  std::string wrapper = m_dir.write("bin/countlatex", "#!/bin/sh\necho run >> '" +
                                                          (m_dir / "bin/runs.log") + "'\nexec '" +
                                                          realLatex + "' \"$@\" >/dev/null\n");
  chmod(wrapper.c_str(), 0755);
  Config_getString("LATEX_CMD_NAME") = wrapper.c_str();
  Config_getBool("LATEX_BATCHMODE") = true;

  const std::string texttt = "\\[\\texttt{(_Tp*)(((size_t)ptr + n-1) & -n)}\\]";
  const std::string array = "\\[ \\begin{array}{c} a \\]";
  struct Row
  {
    const char *name;
    std::vector<std::string> formulas;
    std::vector<bool> made;
    int latexRuns;
  };
  std::vector<std::string> many;
  std::vector<bool> manyMade;
  for (int i = 0; i < 380; i++)
  {
    bool fails = i % 4 == 1 && i < 320; // 80 of them
    many.push_back((fails ? "$\\boldsymbol{v}_{" : "$g_{") + std::to_string(i) + "}$");
    manyMade.push_back(!fails);
  }
  std::vector<Row> rows = {
      {"one failing alone", {"$a$", "$\\boldsymbol{x}$", "$c$"}, {true, false, true}, 2},
      {"a brace that nothing closes", {"$a$", "$\\frac{a$", "$b$"}, {true, false, true}, 2},
      {"a brace that nothing closes, behind one that fails",
       {"$\\boldsymbol{x}$", "$a$", "$\\frac{a$", "$b$"},
       {false, true, false, true},
       3},
      {"eighty failing alone among three hundred", many, manyMade, 3},
      {"one spoiling the next", {texttt, "\\[ y = 2 x \\]", "$\\boldsymbol{z}$"}, {false, true, false}, 3},
      {"one spoiling every later one",
       {"$\\boldsymbol{x}$", "$a$", array, "$b$", "\\[c\\]", "$d$"},
       {false, true, false, true, true, true},
       3},
  };
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.name);
    initWarningFormat();
    m_list = FormulaList();
    std::filesystem::remove_all(html());
    std::filesystem::create_directories(html());
    std::remove((m_dir / "bin/runs.log").c_str());
    std::vector<int> ids;
    for (const std::string &text : row.formulas) ids.push_back(add(text.c_str()));
    std::string errors = generate();
    int failing = 0;
    for (size_t i = 0; i < ids.size(); i++)
    {
      EXPECT_EQ(exists(image(ids[i])), row.made[i]) << row.formulas[i];
      if (!row.made[i]) failing++;
    }
    EXPECT_EQ(lines(tool("runs.log")).size(), (size_t)row.latexRuns);
    size_t warned = 0;
    for (size_t at = errors.find("LaTeX could not typeset"); at != std::string::npos;
         at = errors.find("LaTeX could not typeset", at + 1))
      warned++;
    EXPECT_EQ(warned, (size_t)failing) << errors;
    EXPECT_EQ(repository(), expectedRepository());
  }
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
