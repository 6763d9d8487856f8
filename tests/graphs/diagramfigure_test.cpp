// The class diagram as a PostScript picture with its LaTeX figure, and its PDF.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "config/testutil.h"
#include "diagramfixture.h"
#include "dot.h"
#include "externaltool.h"
#include "portable.h"

using namespace diagramtest;

namespace
{

// Checks the EPS picture, the LaTeX figure text and the PDF that ClassDiagram::writeFigure leads
// to. Each test builds a small class model with the fixture's cls, derive and around, writes the
// figure into the temporary directory, then searches or compares the EPS text and usually lets
// Ghostscript run it. The PDF tests switch USE_PDFLATEX on inside a child process and often put
// scripts first on PATH, so that a count file shows which tool ran and how often. PDFs come from a
// queue that DotManager finishes: figure() drains it after each picture, while the batch tests
// queue several pictures before draining it once.
class FigureTest : public DiagramTest
{
protected:
  void SetUp() override
  {
    DiagramTest::SetUp();
    // Set after the base SetUp so that it holds whatever that does. With conversion off, the tests
    // that only read the EPS do not depend on epstopdf; the PDF tests turn it on in their own
    // child.
    Config_getBool("USE_PDFLATEX") = false;
  }

  /** Writes the figure of \a d as \a name in the temporary directory and waits for its PDF,
   *  which the graph workers make; the LaTeX text. */
  std::string figure(const ClassDiagram &d, const std::string &name = "f")
  {
    std::string latex =
        written([&](FTextStream &t) { d.writeFigure(t, m_dir.path().c_str(), name.c_str()); });
    // Waiting here lets callers look at the PDF, the count file or captured stderr right after the
    // call. It also means each picture is queued alone, so tests of joint conversion must call
    // writeFigure themselves.
    DotManager::instance()->finishPdfConversions();
    return latex;
  }
  std::string eps(const std::string &name = "f") { return TempDir::read(m_dir / (name + ".eps")); }

  /** Ghostscript's complaints about the picture \a name; empty when it runs cleanly. */
  std::string gsComplaints(const std::string &name = "f")
  {
    // The nullpage device executes the whole PostScript program but produces no page output, and
    // stderr is merged into the pipe, so what is read is just what Ghostscript has to say.
    std::string cmd = "gs -dSAFER -dBATCH -dNOPAUSE -dQUIET -sDEVICE=nullpage '" +
                      (m_dir / (name + ".eps")) + "' 2>&1";
    FILE *p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    // Reads up to end of file before pclose, so Ghostscript can finish writing. If popen failed, p
    // is null, the loop is skipped and rc becomes -1.
    while (p && (n = fread(buf, 1, sizeof(buf), p)) > 0)
      out.append(buf, n);
    int rc = p ? pclose(p) : -1;
    // A nonzero status gives a non-empty result even when Ghostscript printed nothing, so
    // comparing with "" checks both the status and the output.
    return rc == 0 ? out : "exit status " + std::to_string(rc) + ": " + out;
  }

  /** A directory on PATH that holds an epstopdf script with the body \a script. */
  void standIn(const std::string &script)
  {
    // The directory has to exist before the script is written into it, and the script before chmod
    // can make it executable.
    std::string bin = m_dir / "bin";
    mkdir(bin.c_str(), 0755);
    m_dir.write("bin/epstopdf", "#!/bin/sh\n" + script);
    chmod((bin + "/epstopdf").c_str(), 0755);
    // Putting bin in front makes the script win over an installed epstopdf while the other tools
    // stay reachable. The change lasts for the whole process, hence the use in child processes
    // only.
    setenv("PATH", (bin + ":" + getenv("PATH")).c_str(), 1);
  }
};

/** The number after "height=" in the LaTeX text. */
double heightOf(const std::string &latex)
{
  // The 7 skips "height=", and atof stops at the unit: "height=2.000000cm" gives 2.0. Without a
  // height the result is -1, which no case of the height test accepts.
  size_t p = latex.find("height=");
  return p == std::string::npos ? -1 : atof(latex.c_str() + p + 7);
}

// Formats with six decimals as the picture and the LaTeX text do, so 2.0 becomes "2.000000" and
// expected text can be compared exactly.
std::string fmt(double v)
{
  char buf[64];
  snprintf(buf, sizeof(buf), "%f", v);
  return buf;
}

TEST_F(FigureTest, TwoRowPictureByteForByte)
{
  // One base gives two rows. PostScript's y axis points up, so C stands at y 0 and its base B at y
  // 1, and two rows make the figure 2 cm high.
  ClassDef *c = cls("C");
  derive(c, cls("B"));
  ClassDiagram d(c);
  std::string latex = figure(d);
  EXPECT_EQ(latex, "\\begin{figure}[H]\n\\begin{center}\n\\leavevmode\n"
                   "\\includegraphics[height=2.000000cm]{f}\n\\end{center}\n\\end{figure}\n");
  // The widest label in pixels plus 20 is the estimated width. The picture is 500 wide and two
  // rows of 40 are 80 high, so the bounding box height is 80 * 500 / estWidth: an estimate of 100
  // would give 400.
  uint estWidth = std::max(width("B"), width("C")) + 20;
  std::string text = eps();
  EXPECT_EQ(text.substr(0, text.find("% ----- variables")),
            "%!PS-Adobe-2.0 EPSF-2.0\n%%Title: ClassName\n%%Creator: Quorvex\n"
            "%%CreationDate: Time\n%%For: \n%Magnification: 1.00\n%%Orientation: Portrait\n"
            "%%BoundingBox: 0 0 500 " +
                fmt(80 * 500.0 / estWidth) +
                "\n%%Pages: 0\n%%BeginSetup\n%%EndSetup\n%%EndComments\n\n");
  // The aspect is divided as a float, 80.0f, and only then widened for printing. A double division
  // could differ in the last printed decimals and break the exact match.
  std::string variables = "% ----- variables -----\n\n/boxwidth 0 def\n/boxheight 40 def\n"
                          "/fontheight 24 def\n/marginwidth 10 def\n/distx 20 def\n"
                          "/disty 40 def\n/boundaspect " +
                          fmt(estWidth / 80.0f) +
                          " def  % aspect ratio of the BoundingBox (width/height)\n"
                          "/boundx 500 def\n/boundy boundx boundaspect div def\n"
                          "/xspacing 0 def\n/yspacing 0 def\n/rows 2 def\n/cols 1 def\n"
                          "/scalefactor 0 def\n"
                          "/boxfont /Times-Roman findfont fontheight scalefont def\n\n"
                          "% ----- procedures -----\n\n/dotted { [1 4] 0 setdash } def\n"
                          "/dashed { [5] 0 setdash } def\n/solid  { [] 0 setdash } def\n\n";
  EXPECT_NE(text.find(variables), std::string::npos);
  // The flag before "out" and "in" is 1 at the base class's end of a relation and 0 at the derived
  // end, so here B carries the 1.
  std::string main = "% ----- main ------\n\nboxfont setfont\n1 boundaspect scale\n"
                     "(C) cw\n(B) cw\n/boxwidth boxwidth marginwidth 2 mul add def\n"
                     "/xspacing boxwidth distx add def\n/yspacing boxheight disty add def\n"
                     "/scalefactor \n  boxwidth cols mul distx cols 1 sub mul add\n"
                     "  boxheight rows mul disty rows 1 sub mul add boundaspect mul \n"
                     "  max def\nboundx scalefactor div boundy scalefactor div scale\n\n"
                     "% ----- classes -----\n\n"
                     " (C) 0.000000 0.000000 box\n (B) 0.000000 1.000000 box\n\n"
                     "% ----- relations -----\n\n"
                     "solid\n0 0.000000 0.000000 out\nsolid\n1 0.000000 1.000000 in\n";
  // Must be an ASSERT: with a shorter text the unsigned subtraction below would wrap and substr
  // would throw. Comparing the tail also proves that nothing follows the relations.
  ASSERT_GE(text.size(), main.size());
  EXPECT_EQ(text.substr(text.size() - main.size()), main);
  EXPECT_EQ(gsComplaints(), "");
  EXPECT_FALSE(exists(m_dir / "f.pdf")); // USE_PDFLATEX off: no conversion
}

TEST_F(FigureTest, TwoDerivedClassesJoinBelowTheClass)
{
  // The children take x 0 and 1 and the parent their mean, 0.5. The class is on row 1 with the
  // derived classes below it on row 0, the reverse of a diagram with bases.
  ClassDef *c = cls("C");
  around(c, "D", 2, false);
  ClassDiagram d(c);
  figure(d);
  std::string text = eps();
  std::string relations = text.substr(text.find("% ----- relations -----"));
  // A stub leaves C at y 0.25, "conn" joins x 0 to x 1, and a stub enters each child at 0.75. C is
  // the base here, so its "out" has the flag 1 and both "in" lines have 0.
  EXPECT_EQ(relations, "% ----- relations -----\n\n"
                       "solid\n1 0.500000 0.250000 out\n"
                       "solid\n0.000000 1.000000 1.000000 conn\n"
                       "solid\n0 0.000000 0.750000 in\n"
                       "solid\n0 1.000000 0.750000 in\n");
  // The three boxes are matched as one string, so their order is checked too: the class first,
  // then its derived classes from left to right.
  EXPECT_NE(text.find(" (C) 0.500000 1.000000 box\n (D0) 0.000000 0.000000 box\n"
                      " (D1) 1.000000 0.000000 box\n"),
            std::string::npos);
  EXPECT_EQ(gsComplaints(), "");
}

TEST_F(FigureTest, FigureHeightStaysWithinTwelveByFourteenCentimetres)
{
  struct Case
  {
    const char *what;
    std::function<ClassDef *()> build;
    double height; // < 0: whatever makes the width 14 cm
  };
  // At 1 cm for a row of 40 units, 14 cm is 560 units. Less the 20 added to the widest label, that
  // leaves 540 pixels, which seventy wide letters are meant to exceed.
  const std::string longName(70, 'W');
  const Case cases[] = {
      {"one row", [&] { return cls("C"); }, 1.0},
      {"one row with a label wider than 540 pixels", [&] { return cls(longName); }, -1},
      {"fifteen rows",
       [&]
       {
         ClassDef *c = cls("C0"), *top = c;
         // Fourteen further classes, each a base of the one before, make a chain of fifteen rows.
         // At 1 cm a row that would be 15 cm, so the limit of 12 applies.
         for (int i = 1; i < 15; i++)
         {
           ClassDef *b = cls("C" + std::to_string(i));
           derive(top, b);
           top = b;
         }
         return c;
       },
       12.0},
      {"seven wide columns",
       [&]
       {
         ClassDef *c = cls("C");
         // Seven is the largest number of derived classes that still stays a row; eight would fold
         // into a column and the picture would no longer be wide.
         around(c, "Derived_with_a_long_name_", 7, false);
         return c;
       },
       -1},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    ClassDiagram d(c.build());
    // Each case writes the same file name, so eps() and gsComplaints() below refer to the picture
    // of the current case.
    double h = heightOf(figure(d));
    if (c.height > 0)
    {
      EXPECT_EQ(fmt(h), fmt(c.height));
    }
    else
    {
      // the width the figure's bounding box gives at that height
      std::string text = eps();
      // The 23 is the length of the searched prefix, so atof starts at the bounding box height.
      double bbHeight = atof(text.c_str() + text.find("%%BoundingBox: 0 0 500 ") + 23);
      EXPECT_LT(h, c.height < 0 ? 2.0 : 0);
      // LaTeX scales the picture in proportion, so its width is the height times 500 over the box
      // height: 1 cm with a box height of 50 would be 10 cm wide. The tolerance allows for both
      // numbers being read back from six decimals.
      EXPECT_NEAR(h * 500.0 / bbHeight, 14.0, 1e-3);
    }
    EXPECT_EQ(gsComplaints(), "");
  }
}

TEST_F(FigureTest, VirtualBasesAndAColumnOfTenBases)
{
  ClassDef *c = cls("C");
  // Nine bases and then V make ten, enough to fold the row into a column at x 1. The first base
  // goes on top, so B0 is at y 10 and V, added last, at y 1.
  std::vector<ClassDef *> b = around(c, "B", 9, true);
  ClassDef *v = cls("V");
  derive(c, v, Public, Virtual);
  ClassDiagram d(c);
  figure(d);
  std::string text = eps();
  // The virtual base's box is drawn dashed, and the solid style must come back right after it or
  // later lines would be dashed as well.
  EXPECT_NE(text.find("dashed\n (V) 1.000000 1.000000 box\nsolid\n"), std::string::npos);
  EXPECT_NE(text.find(" (B0) 1.000000 10.000000 box\n"), std::string::npos); // on top
  // The leading space keeps the procedure's own definition, written with a slash, out of the
  // count.
  EXPECT_EQ(countOf(text, " hedge\n"), 10);
  EXPECT_EQ(countOf(text, "\n1 0.000000 "), 10); // every hedge carries the arrow flag
  // Edges meet a box at half its height, so a box at row 10 has its edge at 10.5 and one at row 1
  // at 1.5.
  EXPECT_NE(text.find("solid\n1 0.000000 10.500000 hedge\n"), std::string::npos); // B0
  EXPECT_NE(text.find("solid\n1 0.000000 1.500000 hedge\n"), std::string::npos);  // V
  EXPECT_EQ(countOf(text, " vedge\n"), 1);
  // A single vertical line serves the whole column, from y 1, the top of C's row, to 10.5, where
  // the edge of the topmost base begins.
  EXPECT_NE(text.find("solid\n0.000000 1.000000 10.500000 vedge\n"), std::string::npos);
  EXPECT_EQ(gsComplaints(), "");
}

TEST_F(FigureTest, ColumnOfDerivedClassesRunsDownward)
{
  ClassDef *c = cls("C");
  std::vector<ClassDef *> d = around(c, "D", 9, false);
  // E would need a row below the folded one, which is not laid out. D2 therefore gets a mark to
  // show that it has derived classes of its own.
  derive(cls("E"), d[2]);
  ClassDiagram diagram(c);
  figure(diagram);
  std::string text = eps();
  // the class stands on the top row (9 rows of derived classes below it)
  EXPECT_NE(text.find(" (C) 0.000000 9.000000 box\n"), std::string::npos);
  // Rows count down from the class at y 9: D0 is at 8, D2 at 6 and D8 at 0. That is why the
  // vertical line ends at 0.5, the middle of D8.
  EXPECT_NE(text.find(" (D0) 1.000000 8.000000 box\n"), std::string::npos);
  EXPECT_NE(text.find(" (D2) 1.000000 6.000000 box\n1.000000 6.000000 mark\n"), std::string::npos);
  // The flag is 0 because the derived classes are at this end; in the column of bases each such
  // edge has 1.
  EXPECT_NE(text.find("solid\n0 0.000000 8.500000 hedge\n"), std::string::npos);
  EXPECT_NE(text.find("solid\n0.000000 9.000000 0.500000 vedge\n"), std::string::npos);
  EXPECT_EQ(gsComplaints(), "");
}

TEST_F(FigureTest, NamesWithParenthesesAndBackslashesStayInsideTheirStrings)
{
  ClassDef *c = cls("C");
  // A bare parenthesis or backslash would end or alter a PostScript string. The names have
  // unbalanced parentheses on purpose, since balanced ones are legal in a string without escaping.
  derive(c, cls("X<')'>"));
  derive(c, cls("Y<'\\n'>"));
  derive(cls("Z(("), c);
  ClassDiagram d(c);
  figure(d);
  std::string text = eps();
  EXPECT_NE(text.find("'\\)'"), std::string::npos);
  EXPECT_NE(text.find("'\\\\n'"), std::string::npos);
  // The label appears once where its width is measured and once where its box is drawn, and both
  // places need the escaping.
  EXPECT_NE(text.find("(Z\\(\\() cw\n"), std::string::npos);
  EXPECT_NE(text.find(" (Z\\(\\() "), std::string::npos);
  EXPECT_EQ(gsComplaints(), "");
}

TEST_F(FigureTest, PictureThatCannotBeCreatedEndsTheRun)
{
  // This style starts the test program afresh for the child instead of only forking, which matters
  // when worker threads may be running. The child repeats the test up to the EXPECT_EXIT
  // statement.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ClassDiagram d(cls("C"));
  EXPECT_EXIT(figure(d, "no-such-dir/f"), ::testing::ExitedWithCode(1),
              "Could not open file .*/no-such-dir/f\\.eps for writing");
}

// ---------------------------------------------------------------------------------------
// Conversion to PDF. Each case runs in a child: it changes PATH or the working directory,
// and a missing tool is reported once per process.

TEST_F(FigureTest, RealToolMakesThePdf)
{
  // Failures recorded in the child do not reach the parent's result by themselves, so the body
  // returns whether it had none. The setting made inside ends with the child.
  EXPECT_IN_CHILD({
    Config_getBool("USE_PDFLATEX") = true;
    ClassDiagram d(cls("C"));
    figure(d);
    EXPECT_EQ(TempDir::read(m_dir / "f.pdf").substr(0, 5), "%PDF-");
    return !::testing::Test::HasFailure();
  });
}

TEST_F(FigureTest, FailingToolIsReportedAndTheEpsStays)
{
  // Capturing works because figure() returns only after the conversion has ended, so the message
  // has been written by the time stderr is read back.
  EXPECT_IN_CHILD({
    Config_getBool("USE_PDFLATEX") = true;
    standIn("exit 3\n");
    ClassDiagram d(cls("C"));
    testing::internal::CaptureStderr();
    figure(d);
    std::string e = testing::internal::GetCapturedStderr();
    EXPECT_NE(e.find("Problems running epstopdf. Check your TeX installation!\n"),
              std::string::npos)
        << e;
    EXPECT_NE(eps().find("%!PS-Adobe"), std::string::npos);
    return !::testing::Test::HasFailure();
  });
}

TEST_F(FigureTest, FileNamesNeverReachTheShellAsCode)
{
  // The name holds a quote, a space and a command substitution. The working directory is moved to
  // the temporary one because a touch run by a shell would create PWNED there, where the check
  // looks. The PDF must still appear under the literal name.
  EXPECT_IN_CHILD({
    Config_getBool("USE_PDFLATEX") = true;
    EXPECT_EQ(chdir(m_dir.path().c_str()), 0);
    const std::string name = "a'b $(touch PWNED)";
    ClassDiagram d(cls("C"));
    figure(d, name);
    EXPECT_FALSE(exists(m_dir / "PWNED"));
    EXPECT_EQ(TempDir::read(m_dir / (name + ".pdf")).substr(0, 5), "%PDF-");
    return !::testing::Test::HasFailure();
  });
}

TEST_F(FigureTest, UnchangedPictureIsNotConvertedAgain)
{
  // The script appends a line to the count file and then hands over to the real tool. The expected
  // lines grow from one to two when a base changes the picture, and to three when the PDF is
  // deleted; the repeated figure in between adds none.
  EXPECT_IN_CHILD({
    Config_getBool("USE_PDFLATEX") = true;
    std::string count = m_dir / "count";
    standIn("echo run >> '" + count + "'\nexec /usr/bin/epstopdf \"$@\"\n");
    ClassDef *c = cls("C");
    {
      ClassDiagram d(c);
      figure(d);
      figure(d); // a second run over the same model
    }
    EXPECT_EQ(TempDir::read(count), "run\n");
    EXPECT_TRUE(exists(m_dir / "f.pdf"));
    derive(c, cls("B"));
    ClassDiagram changed(c);
    figure(changed);
    EXPECT_EQ(TempDir::read(count), "run\nrun\n");
    unlink((m_dir / "f.pdf").c_str()); // a lost PDF is made again
    figure(changed);
    EXPECT_EQ(TempDir::read(count), "run\nrun\nrun\n");
    return !::testing::Test::HasFailure();
  });
}

TEST_F(FigureTest, MissingToolIsReportedOnceAndEpsFilesAreWritten)
{
  // PATH is replaced rather than extended, so no installed tool can be found. Two pictures are
  // written to show that the second adds no further message and that both EPS files are kept.
  EXPECT_IN_CHILD({
    Config_getBool("USE_PDFLATEX") = true;
    setenv("PATH", (m_dir / "nothing-here").c_str(), 1);
    ClassDiagram a(cls("A")), b(cls("B"));
    testing::internal::CaptureStderr();
    figure(a, "a");
    figure(b, "b");
    std::string e = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(e, "epstopdf"), 1) << e;
    EXPECT_TRUE(exists(m_dir / "a.eps"));
    EXPECT_TRUE(exists(m_dir / "b.eps"));
    EXPECT_FALSE(exists(m_dir / "a.pdf"));
    return !::testing::Test::HasFailure();
  });
}

/** The PDF file \a pdf without what differs between two conversions of the same picture: its
 *  dates, its identifiers and the metadata's document ids. */
std::string withoutDates(const std::string &pdf)
{
  // Matches PDF date strings such as (D:20200102030405Z) up to the closing parenthesis, whatever
  // their length or time zone.
  std::string s = std::regex_replace(pdf, std::regex(R"(\(D:[^)]*\))"), "(D)");
  // the identifiers come as hexadecimal strings or, now and then, as literal ones
  s = std::regex_replace(s, std::regex(R"(/ID \[[\s\S]*?\]\n>>)"), "/ID []\n>>");
  // Takes the 16-byte identifiers in hexadecimal that stand outside the /ID array, which has
  // already been emptied above.
  s = std::regex_replace(s, std::regex("<[0-9A-Fa-f]{32}>"), "<ID>");
  s = std::regex_replace(s, std::regex("uuid:[0-9a-f-]+"), "uuid:X");
  // Covers the metadata's dates, for example 2020-01-02T03:04:05+01:00.
  return std::regex_replace(s, std::regex(R"(\d{4}-\d\d-\d\dT[0-9:+-]+)"), "DATE");
}

// Class diagrams queued together are converted in one Ghostscript run; each PDF is the one
// epstopdf makes of that diagram alone (but for its dates), also the first of a batch and
// the ones whose box is not a whole number of points high.
TEST_F(FigureTest, DiagramsConvertedTogetherGiveThePdfsOfEpstopdf)
{
  // The skip is decided before the child starts, since it has to be recorded by, and return from,
  // the test itself.
  for (const char *tool : {"epstopdf", "gs"})
    if (portable_findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  // The pictures are queued with writeFigure directly, because figure() would convert each one
  // before the next was queued. The count file must be checked before the comparison loop, whose
  // own conversions go through the counting script.
  EXPECT_IN_CHILD({
    Config_getBool("USE_PDFLATEX") = true;
    std::string count = m_dir / "count";
    standIn("echo run >> '" + count + "'\nexec /usr/bin/epstopdf \"$@\"\n");
    ClassDef *a = cls("A");
    ClassDef *wide = cls("Wide");
    for (int i = 0; i < 5; i++)
      derive(cls("W" + std::to_string(i)), wide);
    ClassDef *tall = cls("Tall");
    derive(tall, cls("T1"));
    derive(cls("T2"), tall);
    std::vector<std::string> names = {"a", "wide", "tall"};
    {
      ClassDiagram da(a), dw(wide), dt(tall);
      const ClassDiagram *d[] = {&da, &dw, &dt};
      for (size_t i = 0; i < names.size(); i++)
        written([&](FTextStream &t) { d[i]->writeFigure(t, m_dir.path().c_str(), names[i].c_str()); });
      DotManager::instance()->finishPdfConversions();
    }
    EXPECT_EQ(TempDir::read(count), "<missing>"); // no epstopdf run
    for (const std::string &n : names)
    {
      SCOPED_TRACE(n);
      std::string batched = TempDir::read(m_dir / (n + ".pdf"));
      EXPECT_EQ(batched.substr(0, 5), "%PDF-");
      // The single conversion gets its own name, such as a1.pdf, so that the batched PDF stays in
      // place for the comparison.
      EXPECT_TRUE(convertEpsToPdf((m_dir / (n + ".eps")).c_str(), (m_dir / (n + "1.pdf")).c_str()));
      EXPECT_EQ(withoutDates(batched), withoutDates(TempDir::read(m_dir / (n + "1.pdf"))));
    }
    std::vector<std::string> left;
    for (const auto &e : std::filesystem::directory_iterator(m_dir.path()))
      if (e.path().filename().string().rfind("_pdfbatch", 0) == 0) left.push_back(e.path());
    EXPECT_EQ(left, std::vector<std::string>{});
    return !::testing::Test::HasFailure();
  });
}

// When the batch's Ghostscript run fails, each diagram goes through epstopdf on its own.
TEST_F(FigureTest, FailingBatchLeavesEachDiagramToEpstopdf)
{
  // The script cuts "--outfile=" from its second argument and writes the text PDF to that path, so
  // the content proves who made the file. The failing gs goes into the bin directory that standIn
  // created and put first on PATH. Two lines in the count file mean one epstopdf run for each
  // diagram.
  EXPECT_IN_CHILD({
    Config_getBool("USE_PDFLATEX") = true;
    std::string count = m_dir / "count";
    standIn("echo run >> '" + count + "'\necho PDF > \"${2#--outfile=}\"\n");
    m_dir.write("bin/gs", "#!/bin/sh\nexit 1\n");
    chmod((m_dir / "bin/gs").c_str(), 0755);
    {
      ClassDiagram a(cls("A")), b(cls("B"));
      written([&](FTextStream &t) { a.writeFigure(t, m_dir.path().c_str(), "a"); });
      written([&](FTextStream &t) { b.writeFigure(t, m_dir.path().c_str(), "b"); });
      DotManager::instance()->finishPdfConversions();
    }
    EXPECT_EQ(TempDir::read(count), "run\nrun\n");
    EXPECT_EQ(TempDir::read(m_dir / "a.pdf"), "PDF\n");
    EXPECT_EQ(TempDir::read(m_dir / "b.pdf"), "PDF\n");
    return !::testing::Test::HasFailure();
  });
}

} // namespace
