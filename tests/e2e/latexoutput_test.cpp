// The LaTeX output of a small project, run through its own makefile with the real tools in the
// configurations users pick most: with the graph tool and without it (class diagrams then),
// with sub-directories, the DVI route, the compact layout and without hyperlinks.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
bool haveTools(const char *tools)
{
  std::string cmd =
      std::string("for t in ") + tools + "; do command -v $t >/dev/null 2>&1 || exit 1; done";
  return system(cmd.c_str()) == 0;
}

const char *const shapesHeader = R"(/** @file shapes.h
 *  @brief Shapes of plane geometry.
 *  @ingroup geometry
 */
#ifndef SHAPES_H
#define SHAPES_H

/** @defgroup geometry Geometry
 *  @brief Shapes and their measures.
 */

/** @brief A point of the plane. */
struct Point
{
  double x; //!< abscissa
  double y; //!< ordinate
  /** @brief The point halfway to @p o. */
  Point operator|(const Point &o) const;
  /** @brief Tells whether two points differ. */
  bool operator!=(const Point &o) const;
};

/** @brief A closed figure in the plane.
 *
 *  Every shape knows its area, see @cite knuth84 for the way it is written.
 *  @todo Add a bounding box.
 *  @par Units
 *  All measures are in metres.
 *  @ingroup geometry
 */
class Shape
{
public:
  virtual ~Shape() = default;
  /** @brief Returns the enclosed area of the figure. */
  virtual double area() const = 0;
  /** Scales the figure.
   *  @param[in] factor how much larger the figure becomes
   *  @param origin the fixed point of the scaling
   */
  virtual void scale(double factor, Point origin) = 0;
};

/** @brief A circle given by its centre and radius. */
class Circle : public Shape
{
public:
  double area() const override;
  void scale(double factor, Point origin) override;

private:
  Point m_centre;  //!< the centre
  double m_radius; //!< the radius
};

/** @brief An axis-parallel rectangle. */
class Rectangle : public Shape
{
public:
  double area() const override;
  void scale(double factor, Point origin) override;

private:
  Point m_corner; //!< lower left corner
};

/** @brief Returns @p v times @p v. */
double squared(double v);

/** @brief The sum of the areas of @p n shapes.
 *
 *  The area is @f$ \sum_{i=0}^{n-1} a_i @f$, and for a circle
 *  @f[ a = \pi r^2 @f]
 *  @param shapes the shapes
 *  @param n how many there are
 *  @return the total area
 */
double totalArea(const Shape *const *shapes, int n);

#endif
)";

const char *const shapesSource = R"(/** @file shapes.cpp
 *  @brief The measures of the shapes.
 */
#include "shapes.h"

double Circle::area() const
{
	return 3.14159 * squared(m_radius);
}

void Circle::scale(double factor, Point origin)
{
	m_centre.x = origin.x + factor * (m_centre.x - origin.x);
	m_radius *= factor;
}

double Rectangle::area() const
{
	return 1.0;
}

void Rectangle::scale(double, Point)
{
}

double totalArea(const Shape *const *shapes, int n)
{
	double sum = 0;
	for (int i = 0; i < n; i++)
		sum += shapes[i]->area();
	return squared(sum) / sum;
}

double squared(double v)
{
	return v * v;
}
)";

const char *const containersHeader = R"(/** @file box.h
 *  @brief Containers of shapes.
 *  @ingroup containers
 */
#include "../core/shapes.h"

/** @defgroup containers Containers
 *  @brief Things that hold other things.
 */

/** @brief A box holding one value.
 *  @tparam T the type of the value
 *
 *  <table>
 *  <tr><th colspan="2">Kinds</th><th>Note</th></tr>
 *  <tr><td rowspan="2">Value</td><td>int</td><td>small</td></tr>
 *  <tr><td>double</td><td>large</td></tr>
 *  </table>
 *
 *  @dot
 *  digraph boxes { rankdir=LR; Box -> Shape; }
 *  @enddot
 *
 *  @msc
 *  a, b;
 *  a -> b [label="put"];
 *  @endmsc
 *
 *  @dotfile flow.dot "The flow of values"
 *
 *  @image latex picture.eps "A picture" width=5cm
 *
 *  @code
 *  Box<int> b;
 *  	b.put(1);		// a tab before and two inside
 *  const char *line = "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"; // 120 characters and more
 *  @endcode
 *  @ingroup containers
 */
template <class T> class Box
{
public:
  /** Puts @p v into the box. */
  void put(const T &v);

private:
  T m_value; //!< the value held
};

/** @brief The base of many kinds. */
class Kind
{
public:
  /** @brief The kind's number. */
  virtual int number() const = 0;
};

/** @brief Kind 0. */ class Kind0 : public Kind { public: int number() const override; };
/** @brief Kind 1. */ class Kind1 : public Kind { public: int number() const override; };
/** @brief Kind 2. */ class Kind2 : public Kind { public: int number() const override; };
/** @brief Kind 3. */ class Kind3 : public Kind { public: int number() const override; };
/** @brief Kind 4. */ class Kind4 : public Kind { public: int number() const override; };
/** @brief Kind 5. */ class Kind5 : public Kind { public: int number() const override; };
/** @brief Kind 6. */ class Kind6 : public Kind { public: int number() const override; };
/** @brief Kind 7. */ class Kind7 : public Kind { public: int number() const override; };
/** @brief Kind 8. */ class Kind8 : public Kind { public: int number() const override; };
/** @brief Kind 9. */ class Kind9 : public Kind { public: int number() const override; };
)";

const char *const bibliography = R"(@book{knuth84,
  author    = {Donald Knuth},
  title     = {Literate Programming},
  publisher = {Center for the Study of Language and Information},
  year      = {1992}
}
)";

const char *const picture = R"(%!PS-Adobe-3.0 EPSF-3.0
%%BoundingBox: 0 0 100 50
%%EndComments
newpath 0 0 moveto 100 50 lineto 0 50 lineto closepath stroke
showpage
%%EOF
)";

/** The project, and a configuration with the common options and \a extra. */
void writeProject(const TempDir &dir, const std::string &extra)
{
  std::filesystem::create_directories(dir / "src/core");
  std::filesystem::create_directories(dir / "src/util");
  std::filesystem::create_directories(dir / "dots");
  std::filesystem::create_directories(dir / "images");
  dir.write("src/core/shapes.h", shapesHeader);
  dir.write("src/core/shapes.cpp", shapesSource);
  dir.write("src/util/box.h", containersHeader);
  dir.write("dots/flow.dot", "digraph flow { in -> box -> out; }\n");
  dir.write("images/picture.eps", picture);
  dir.write("refs.bib", bibliography);
  dir.write("Revororu", std::string("PROJECT_NAME = \"my_lib & co\"\n"
                                    "INPUT = src\n"
                                    "RECURSIVE = YES\n"
                                    "EXTRACT_ALL = YES\n"
                                    "EXTRACT_PRIVATE = YES\n"
                                    "FULL_PATH_NAMES = YES\n"
                                    "STRIP_FROM_PATH = src\n"
                                    "SOURCE_BROWSER = YES\n"
                                    "LATEX_SOURCE_CODE = YES\n"
                                    "CALL_GRAPH = YES\n"
                                    "DOTFILE_DIRS = dots\n"
                                    "IMAGE_PATH = images\n"
                                    "CITE_BIB_FILES = refs.bib\n"
                                    "GENERATE_HTML = NO\n"
                                    "GENERATE_LATEX = YES\n"
                                    "LATEX_BATCHMODE = YES\n"
                                    "QUIET = YES\n") +
                            extra);
}

/** Runs make with \a target in \a latexDir; "" when it went well, else what went wrong. */
std::string makeComplaints(const std::string &latexDir, const std::string &target)
{
  // the makefile's clean target removes *.log and *.out, so the output goes elsewhere
  std::string cmd = "cd '" + latexDir + "' && timeout 300 make " + target +
                    " </dev/null >../make-output.txt 2>&1";
  std::string out;
  if (system(cmd.c_str()) != 0)
    out += "make " + target + " failed:\n" + TempDir::read(latexDir + "/../make-output.txt");
  return out;
}

/** What is wrong with a finished LaTeX directory: errors in the log, unpatched figures,
 *  undefined references. */
std::string logComplaints(const std::string &latexDir)
{
  std::string out;
  std::string log = TempDir::read(latexDir + "/refman.log");
  if (log.rfind("!", 0) == 0 || contains(log, "\n!")) out += "LaTeX reported errors:\n" + log;
  if (contains(log, "There were undefined references"))
  {
    out += "undefined references:\n";
    for (size_t p = log.find("Reference `"); p != std::string::npos;
         p = log.find("Reference `", p + 1))
      out += log.substr(p, log.find('\n', p) - p) + "\n";
  }
  for (const auto &entry : std::filesystem::recursive_directory_iterator(latexDir))
  {
    if (entry.path().extension() != ".tex") continue;
    if (contains(TempDir::read(entry.path().string()), "% FIG"))
      out += "unpatched figure marker in " + entry.path().string() + "\n";
  }
  return out;
}

/** The \\includegraphics lines of every page in \a latexDir. */
std::string figures(const std::string &latexDir)
{
  std::string out;
  for (const auto &entry : std::filesystem::recursive_directory_iterator(latexDir))
  {
    if (entry.path().extension() != ".tex") continue;
    std::string tex = TempDir::read(entry.path().string());
    for (size_t p = tex.find("\\includegraphics"); p != std::string::npos;
         p = tex.find("\\includegraphics", p + 1))
      out += tex.substr(p, tex.find('\n', p) - p) + "\n";
  }
  return out;
}

std::string pdfText(const std::string &pdf)
{
  std::string txt = pdf + ".txt";
  std::string cmd = "pdftotext -enc UTF-8 '" + pdf + "' '" + txt + "' 2>&1";
  if (system(cmd.c_str()) != 0) return "";
  return TempDir::read(txt);
}

struct Configuration
{
  const char *name;
  const char *options;
  bool dviRoute; ///< USE_PDFLATEX off: make, then make pdf
  bool dot;      ///< graphs from the graph tool, else class diagrams
};

class LatexOutput : public testing::TestWithParam<Configuration>
{
};

TEST_P(LatexOutput, CompilesToAManualWithEverythingInIt)
{
  const Configuration &c = GetParam();
  if (!haveTools("pdflatex latex makeindex bibtex dvips ps2pdf make timeout pdftotext"))
    GTEST_SKIP() << "the LaTeX tools are not installed; see scripts/deps.sh";
  if (contains(c.options, "HAVE_DOT = YES") && !haveTools("dot"))
    GTEST_SKIP() << "the graph tool is not installed; see scripts/deps.sh";
  if (!haveTools("mscgen")) GTEST_SKIP() << "mscgen is not installed; see scripts/deps.sh";

  TempDir dir;
  writeProject(dir, c.options);
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string latexDir = dir / "latex";
  ASSERT_TRUE(exists(latexDir + "/refman.tex")) << r.err;

  std::string complaints = makeComplaints(latexDir, "");
  if (c.dviRoute)
  {
    EXPECT_TRUE(exists(latexDir + "/refman.dvi"));
    complaints += makeComplaints(latexDir, "pdf");
  }
  complaints += logComplaints(latexDir);
  EXPECT_EQ(complaints, "");
  ASSERT_TRUE(exists(latexDir + "/refman.pdf"));

  // the pictures: the user's graphs, chart and image always; the model's graphs with the
  // graph tool, class diagrams without it
  std::string pictures = figures(latexDir);
  std::vector<std::string> wanted = {"{dot_inline_dotgraph_1}", "{inline_mscgraph_1}", "{dot_flow}",
                                     "{picture}", "width=5cm"};
  if (c.dot)
    wanted.insert(wanted.end(), {"_cgraph}", "classKind__inherit__graph}",
                                 "classCircle__coll__graph}", "_incl}", "_dep}"});
  else
    wanted.insert(wanted.end(), {"{classKind}", "{classCircle}"});
  for (const std::string &w : wanted)
    EXPECT_TRUE(contains(pictures, w)) << w << " is not drawn:\n" << pictures;

  std::string text = pdfText(latexDir + "/refman.pdf");
  for (const char *wanted : {"my_lib & co", "Circle", "Rectangle", "Kind9", "Box",
                             "Returns the enclosed area of the figure", "Literate Programming",
                             "Geometry", "Containers"})
    EXPECT_TRUE(contains(text, wanted)) << wanted << " is missing from the manual";
  // the index at the end lists the members with the pages of their documentation
  EXPECT_TRUE(std::regex_search(text, std::regex("\\btotalArea, [0-9]+\\b"))) << text;
  // names holding makeindex's own characters keep their entries whole
  for (const char *op : {"operator!=", "operator|"})
    EXPECT_TRUE(contains(text, std::string(op) + ", ")) << op << " has no index entry:\n" << text;
}

const Configuration configurations[] = {
    {"DotDefaults", "HAVE_DOT = YES\n", false, true},
    {"DotSubdirs", "HAVE_DOT = YES\nCREATE_SUBDIRS = YES\n", false, true},
    {"DotDviRoute", "HAVE_DOT = YES\nUSE_PDFLATEX = NO\n", true, true},
    {"DiagramsDefaults", "HAVE_DOT = NO\n", false, false},
    {"DiagramsCompact", "HAVE_DOT = NO\nCOMPACT_LATEX = YES\n", false, false},
    {"DiagramsNoHyperlinks", "HAVE_DOT = NO\nPDF_HYPERLINKS = NO\n", false, false},
};

// The bundled example as a user builds it: its LaTeX output must compile as it is.
TEST(LatexExample, BundledExampleCompiles)
{
  if (!haveTools("pdflatex makeindex make timeout"))
    GTEST_SKIP() << "the LaTeX tools are not installed; see scripts/deps.sh";
  TempDir dir;
  std::filesystem::copy(QUORVEX_SOURCE_DIR "/examples/basic", dir.path(),
                        std::filesystem::copy_options::recursive);
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string latexDir = dir / "out/latex";
  ASSERT_TRUE(exists(latexDir + "/Makefile")) << "the example writes no LaTeX";
  EXPECT_EQ(makeComplaints(latexDir, "") + logComplaints(latexDir), "");
  EXPECT_TRUE(exists(latexDir + "/refman.pdf"));
}

// VHDL designs whose document pdflatex must take: types whose items are listed after the name
// (a record's fields, a physical type's units) are written as parameter items, and a design of
// packages alone has no design unit list (the list leaves packages out, so it would be empty).
TEST(LatexVhdl, DesignsCompile)
{
  if (!haveTools("pdflatex makeindex make timeout"))
    GTEST_SKIP() << "the LaTeX tools are not installed; see scripts/deps.sh";
  struct Row
  {
    const char *name, *source, *texFile, *texHolds;
    bool unitList;
  };
  const Row rows[] = {
      {"records and units",
       "--! Types.\npackage p is\n  --! A record.\n  type rec is record\n"
       "    x : bit;\n    y : integer;\n  end record;\n  --! A physical type.\n"
       "  type dist is range 0 to 1000\n    units\n      mm;\n      m = 1000 mm;\n"
       "    end units;\nend package p;\n--! A unit.\nentity e is\n"
       "  port (clk : in bit); --! the clock\nend entity e;\n",
       "classp.tex", "\\begin{QuorParamCaption}", true},
      {"packages only",
       "--! Constants.\npackage p is\n  constant c : integer := 1;\nend package p;\n",
       "classp.tex", "\\section", false},
  };
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.name);
    TempDir dir;
    dir.write("p.vhd", row.source);
    dir.write("Revororu", "INPUT = p.vhd\nOPTIMIZE_OUTPUT_VHDL = YES\nEXTRACT_ALL = YES\n"
                          "GENERATE_HTML = NO\nLATEX_BATCHMODE = YES\nQUIET = YES\n");
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const std::string latexDir = dir / "latex";
    EXPECT_TRUE(contains(TempDir::read(latexDir + "/" + row.texFile), row.texHolds));
    EXPECT_EQ(exists(latexDir + "/annotated.tex"), row.unitList);
    EXPECT_EQ(contains(TempDir::read(latexDir + "/refman.tex"), "annotated"), row.unitList);
    EXPECT_TRUE(contains(TempDir::read(latexDir + "/refman.tex"), "classp"));
    EXPECT_EQ(makeComplaints(latexDir, "") + logComplaints(latexDir), "");
    EXPECT_TRUE(exists(latexDir + "/refman.pdf"));
  }
}

// Anchors written as HTML in texts that stand on two pages or twice on one (a class brief in the
// file's list and above the details), with links to them: pdflatex finds every label once and
// every link's target.
TEST(LatexAnchors, LabelsOfTextsOnSeveralPagesStandOnce)
{
  if (!haveTools("pdflatex makeindex make timeout"))
    GTEST_SKIP() << "the LaTeX tools are not installed; see scripts/deps.sh";
  TempDir dir;
  dir.write("a.h", "/** \\file */\n"
                   "/** \\brief C, <a name=\"c\"></a>briefly, see <a href=\"#c\">here</a>.\n"
                   " *  More of C. */\n"
                   "class C {};\n"
                   "/** D. <a id=\"c\"></a> Text of D, <a href=\"#c\">here</a>. */\n"
                   "class D {};\n");
  dir.write("Revororu", "INPUT = a.h\nGENERATE_HTML = NO\nLATEX_BATCHMODE = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string latexDir = dir / "latex";
  EXPECT_EQ(makeComplaints(latexDir, "") + logComplaints(latexDir), "");
  std::string log = TempDir::read(latexDir + "/refman.log");
  EXPECT_FALSE(contains(log, "multiply defined")) << log;
  EXPECT_FALSE(contains(log, "Did you forget")) << log;
}

INSTANTIATE_TEST_SUITE_P(Configurations, LatexOutput, testing::ValuesIn(configurations),
                         [](const testing::TestParamInfo<Configuration> &info)
                         { return std::string(info.param.name); });
} // namespace

// Comments that hold Greek letters, mathematical symbols, a check mark, CJK text and an
// emoji: the manual builds with the defaults, the letters and symbols as themselves and the
// rest as visible stand-ins, each warned about once.
TEST(LatexUnicode, CommentsWithAnyCharactersBuild)
{
  if (!haveTools("pdflatex makeindex make timeout pdftotext"))
    GTEST_SKIP() << "the LaTeX tools are not installed; see scripts/deps.sh";
  TempDir dir;
  dir.write("u.h", "/** \\file\n"
                   " * Rates between \xce\xb1 and \xce\xb2, for n \xe2\x89\xa4 \xe2\x88\x9e "
                   "\xe2\x9c\x93.\n"
                   " * A snowman \xe2\x98\x83, \xe6\x97\xa5\xe6\x9c\xac and \xf0\x9f\x98\x80; "
                   "Latin \xc3\xa9\xc3\x9f\xc5\x82 and \xe2\x82\xac stay.\n"
                   " * @code\n"
                   " * x = \xce\xb1 \xe2\x89\xa5 \xce\xb2; // \xe2\x98\x83\n"
                   " * @endcode\n"
                   " */\n"
                   "/** F with \xce\xb1 \xe2\x89\x88 \xe2\x98\x83. */\n"
                   "void f(void);\n");
  dir.write("Revororu", "INPUT = u.h\nGENERATE_HTML = NO\nLATEX_BATCHMODE = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // one warning for each character shown as its code, however often it is met
  EXPECT_EQ(countOf(r.err, "Warning: the LaTeX output cannot typeset the character"), 4) << r.err;
  EXPECT_EQ(countOf(r.err, "(U+2603)"), 1) << r.err;
  for (const char *code : {"U+65E5", "U+672C", "U+1F600"})
    EXPECT_TRUE(contains(r.err, code)) << code;

  const std::string latexDir = dir / "latex";
  EXPECT_EQ(makeComplaints(latexDir, "") + logComplaints(latexDir), "");
  std::string text = pdfText(latexDir + "/refman.pdf");
  for (const char *shown :
       {"\xce\xb1", "\xce\xb2", "\xe2\x89\xa4", "\xe2\x88\x9e", "\xe2\x89\xa5", "\xe2\x89\x88",
        "U+2603", "U+65E5", "U+1F600", "\xc3\xa9\xc3\x9f\xc5\x82"})
    EXPECT_TRUE(contains(text, shown)) << shown << "\n" << text;
}

// Every way a text reaches the manual, each with characters the fonts lack: default values in
// the parameter lists, a function whose name and parameter stand in its heading, an enum
// value, a section, an index entry, verbatim text, source code, and a table caption holding a
// link. The manual builds and shows each stand-in.
TEST(LatexUnicode, EveryWayIntoTheManualBuilds)
{
  if (!haveTools("pdflatex makeindex make timeout pdftotext"))
    GTEST_SKIP() << "the LaTeX tools are not installed; see scripts/deps.sh";
  TempDir dir;
  dir.write("m.py",
            "\"\"\"Module.\"\"\"\n"
            "def greet(name, greeting=\"\xe3\x81\x93\xe3\x82\x93\"):\n"
            "    \"\"\"Greets.\"\"\"\n"
            "def arrow(sep=\"\xe2\x86\x92\", mark=\"\xe2\x9c\x93\", fun=\"\xf0\x9f\x8e\x89\"):\n"
            "    \"\"\"Joins with an arrow.\"\"\"\n");
  dir.write("f.h", "/** @file\n"
                   " * @section kan Section \xe5\xad\x97\n"
                   " * Text.@addindex \xe7\xb4\xa2\xe5\xbc\x95\n"
                   " * @verbatim\n"
                   "   verbatim \xe8\xaa\x9e\n"
                   "   @endverbatim\n"
                   " */\n"
                   "/** A function. */\n"
                   "int \xe9\x96\xa2\xe6\x95\xb0(int \xe5\xbc\x95\xe6\x95\xb0);\n"
                   "/** Colours. */\n"
                   "enum Colour { Red = 0, /**< \xe8\xb5\xa4 */ Green };\n"
                   "/** A tokenizer.\n"
                   " * <table><caption>Tok options</caption><tr><td>a</td></tr></table>\n"
                   " */\n"
                   "class Tok {};\n"
                   "/** A box. */\n"
                   "template<typename T = \xe5\x9e\x8b> class Box {};\n");
  dir.write("Revororu", "INPUT = m.py f.h\nGENERATE_HTML = NO\nLATEX_BATCHMODE = YES\nQUIET = YES\n"
                        "SOURCE_BROWSER = YES\nLATEX_SOURCE_CODE = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.out << r.err;

  const std::string latexDir = dir / "latex";
  EXPECT_EQ(makeComplaints(latexDir, "") + logComplaints(latexDir), "");
  std::string text = pdfText(latexDir + "/refman.pdf");
  for (const char *shown : {"U+3053",  // a default value in the parameter list
                            "U+1F389", // another, of four bytes
                            "U+95A2",  // a function's name, in its heading
                            "U+5F15",  // its parameter
                            "U+8D64",  // an enum value's text
                            "U+5B57",  // a section title
                            "U+7D22",  // an index entry
                            "U+8A9E",  // verbatim text
                            "U+578B",  // source code
                            "Tok options"})
    EXPECT_TRUE(contains(text, shown)) << shown << "\n" << text;
}

// Parameter tables of many lengths, some ending near a page break: the references settle
// within the makefile's passes, so the last pass asks for no rerun.
TEST(LatexTables, ReferencesSettleWhereTablesEndNearAPageBreak)
{
  if (!haveTools("pdflatex makeindex make timeout"))
    GTEST_SKIP() << "the LaTeX tools are not installed; see scripts/deps.sh";
  TempDir dir;
  std::string header = "/** @file */\n";
  unsigned seed = 7;
  for (int i = 0; i < 80; i++)
  {
    seed = seed * 1103515245u + 12345u;
    const int n = 1 + (int)((seed >> 16) % 14);
    std::string params, docs;
    for (int k = 0; k < n; k++)
    {
      params += (k ? ", int p" : "int p") + std::to_string(k);
      docs += " * @param p" + std::to_string(k) + " the parameter number " + std::to_string(k) +
              " of function f" + std::to_string(i) +
              ", which is described at some length here so that it wraps.\n";
    }
    header += "/** Function " + std::to_string(i) + ".\n" + docs + " */\nint f" +
              std::to_string(i) + "(" + params + ");\n";
  }
  dir.write("o.h", header);
  dir.write("Revororu", "INPUT = o.h\nGENERATE_HTML = NO\nLATEX_BATCHMODE = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string latexDir = dir / "latex";
  EXPECT_EQ(makeComplaints(latexDir, "") + logComplaints(latexDir), "");
  std::string log = TempDir::read(latexDir + "/refman.log");
  EXPECT_FALSE(contains(log, "Rerun to get cross-references right")) << log;
}

// A formula LaTeX cannot typeset costs the others nothing: the one after it, which fails only
// in its company, gets its image, and the manual shows the failing ones as their text, a
// character the fonts lack spelt as in any other text, and builds.
TEST(LatexFormulas, FailedFormulasLeaveTheOthersTheirImagesAndTheManualBuilds)
{
  if (!haveTools("latex dvips gs pdflatex makeindex make timeout pdftotext"))
    GTEST_SKIP() << "the LaTeX tools are not installed; see scripts/deps.sh";
  TempDir dir;
  dir.write("f.h", "/** @file f.h Formulas. */\n"
                   "/** A: \\f[\\texttt{(_Tp*)(((size_t)ptr + n-1) & -n)}\\f] */\n"
                   "void a();\n"
                   "/** B: \\f[ y = 2 x \\f] */\n"
                   "void b();\n"
                   "/** C: \\f$ \\theta_2 = \xcf\x80/2\\f$ */\n"
                   "void c();\n");
  dir.write("Revororu", "INPUT = f.h\nSEARCHENGINE = NO\nLATEX_BATCHMODE = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = dir / "html";
  // numbers as the comments give them; B, second, gets its image
  EXPECT_EQ(TempDir::read(html + "/formula.repository"),
            "\\form#0:\\[\\texttt{(_Tp*)(((size_t)ptr + n-1) & -n)}\\]\n"
            "\\form#1:\\[ y = 2 x \\]\n"
            "\\form#2:$ \\theta_2 = \xcf\x80/2$\n");
  EXPECT_TRUE(std::filesystem::exists(html + "/form_1.png"));
  EXPECT_FALSE(std::filesystem::exists(html + "/form_0.png"));
  EXPECT_FALSE(std::filesystem::exists(html + "/form_2.png"));
  EXPECT_EQ(countOf(r.err, "Warning: LaTeX could not typeset the formula"), 2) << r.err;
  EXPECT_FALSE(contains(r.err, "y = 2 x")) << r.err;
  EXPECT_TRUE(contains(TempDir::read(html + "/f_8h.html"), "src=\"form_1.png\""));

  const std::string latexDir = dir / "latex";
  std::string page = TempDir::read(latexDir + "/f_8h.tex");
  EXPECT_FALSE(contains(page, "\xcf\x80")) << page;
  EXPECT_EQ(makeComplaints(latexDir, "") + logComplaints(latexDir), "");
  std::string text = pdfText(latexDir + "/refman.pdf");
  EXPECT_TRUE(contains(text, "\xcf\x80/2")) << text;
}

// One construct each that used to stop the manual or fail a schema: a class name holding
// makeindex's characters, a trailing return type followed by directive lines, a property
// attribute with an underscore, a line break in a Markdown heading, a captioned table in a
// quotation and a formula holding \\ in a table cell. The manual builds, the XML and the
// DocBook book validate, and every heading stays on one line.
TEST(LatexHeadings, EveryConstructBuildsAndValidatesInEveryFormat)
{
  if (!haveTools("latex dvips gs pdflatex makeindex make timeout xmllint"))
    GTEST_SKIP() << "the LaTeX and XML tools are not installed; see scripts/deps.sh";
  TempDir dir;
  dir.write("f.h", "/** @file f.h Headings. */\n"
                   "/** Primary. */ template <int N, bool B = true> struct float_info {};\n"
                   "/** Wide. */ template <int N> struct float_info<N, (N == 64 || N == 128)> {\n"
                   "  int bits; ///< The bits.\n"
                   "};\n"
                   "/** A variant. */\n"
                   "class Variant {\n"
                   "public:\n"
                   "  /** Makes one. */\n"
                   "  static auto make(int value) -> int\n"
                   "#if defined(DOC_ONLY)\n"
                   "  ;\n"
                   "#endif\n"
                   "  { return 1; }\n"
                   "};\n"
                   "/** Brief.\n"
                   " *\n"
                   " * Title <br> two\n"
                   " * ---\n"
                   " *\n"
                   " * Text.\n"
                   " *\n"
                   " * <blockquote>\n"
                   " * <table><caption>Examples</caption><tr><th>Value</th></tr>"
                   "<tr><td>x</td></tr></table>\n"
                   " * </blockquote>\n"
                   " *\n"
                   " * Angle | Value\n"
                   " * ------|------\n"
                   " * A |\\f$ \\theta_1 = 1\\\\\\theta_2 = 2 \\f$\n"
                   " */\n"
                   "void f();\n");
  dir.write("pool.m", "/** A pool. */\n"
                      "@interface Pool : NSObject\n"
                      "/** The delegate. */\n"
                      "@property (atomic, unsafe_unretained, nullable) id delegate;\n"
                      "@end\n");
  dir.write("Revororu", "INPUT = f.h pool.m\nEXTRACT_ALL = YES\nSEARCHENGINE = NO\n"
                        "LATEX_BATCHMODE = YES\nQUIET = YES\nGENERATE_XML = YES\n"
                        "GENERATE_DOCBOOK = YES\nGENERATE_MAN = YES\nGENERATE_RTF = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;

  const std::string latexDir = dir / "latex";
  EXPECT_EQ(makeComplaints(latexDir, "") + logComplaints(latexDir), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "xml"), "");
  EXPECT_EQ(docbookComplaints(dir / "docbook"), "");

  // the heading of make holds its return type on one line in every format
  std::string variant = TempDir::read(latexDir + "/classVariant.tex");
  EXPECT_TRUE(contains(variant, ") -\\/$>$ int\\hspace{0.3cm}")) << variant;
  std::string man = TempDir::read(dir / "man/man3/Variant.3");
  EXPECT_TRUE(contains(man, ".SS \"static auto \\fBVariant\\fP::make (int value) -> int\\fC"))
      << man;
  std::string html = TempDir::read(dir / "html/classVariant.html");
  EXPECT_TRUE(contains(html, "<td> -&gt; int</td>")) << html;
  std::string rtf = TempDir::read(dir / "rtf/refman.rtf");
  EXPECT_TRUE(contains(rtf, "make (int {\\i value}) -> int{")) << rtf;
  // the line break of the heading is a blank wherever a heading cannot hold one
  EXPECT_TRUE(contains(TempDir::read(dir / "man/man3/f.h.3"), ".SS \"Title   two \"\n"));
  EXPECT_TRUE(contains(rtf, "Title   two \\par}"));
}
