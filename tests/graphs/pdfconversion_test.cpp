// The PDF conversions of the LaTeX pictures as jobs of the graph workers, against a stand-in
// epstopdf that logs its input and writes a PDF made from it.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "config/testutil.h"
#include "diagramfixture.h"
#include "dot.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"

using namespace graphtest;
using diagramtest::countOf;

namespace
{

// Appends its input's name to "calls" beside itself; fails for an input whose name holds
// "fail"; otherwise writes "PDF of" and the input's text into the --outfile.
const char *kStandIn = R"(#!/bin/sh
echo "$1" >> "$(dirname "$0")/calls"
case "$1" in *fail*) exit 1;; esac
{ echo "PDF of"; cat "$1"; } > "${2#--outfile=}"
)";

class PdfConversionTest : public GraphTest
{
protected:
  void SetUp() override
  {
    GraphTest::SetUp();
    std::filesystem::create_directories(m_tool / "bin");
    std::string script = m_tool.write("bin/epstopdf", kStandIn);
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    m_oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", ((m_tool / "bin") + ":" + m_oldPath).c_str(), 1);
  }
  void TearDown() override
  {
    setenv("PATH", m_oldPath.c_str(), 1);
    GraphTest::TearDown();
  }

  /** The number of times the tool was started for \a eps. */
  int callsFor(const std::string &eps) const
  {
    std::string calls = TempDir::read(m_tool / "bin/calls");
    return countOf(calls, eps + "\n");
  }

  TempDir m_tool;
  std::string m_oldPath;
};

/** The progress line of \a m's queued conversions; "" for none. */
std::string progressLine(const DotManager &m)
{
  QCString line = m.pdfConversionMessage();
  return line.isEmpty() ? "" : line.data();
}

/** Every file in \a dir with its contents. */
std::map<std::string, std::string> filesIn(const TempDir &dir)
{
  std::map<std::string, std::string> files;
  for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
  {
    std::string name = entry.path().filename();
    files[name] = TempDir::read(dir / name);
  }
  return files;
}

TEST_F(PdfConversionTest, OneWorkerAndEightMakeTheSamePdfs)
{
  const std::string awkward = "a'b $(touch PWNED)";
  std::map<std::string, std::string> made[2];
  int slot = 0;
  for (int workers : {1, 8})
  {
    SCOPED_TRACE(workers);
    TempDir dir;
    DotManager m(workers);
    std::vector<std::string> names;
    for (int i = 0; i < 12; i++)
      names.push_back("p" + std::to_string(i));
    names.push_back(awkward);
    names.push_back("fail");
    for (size_t i = 0; i < names.size(); i++)
    {
      dir.write(names[i] + ".eps", "%!PS picture " + names[i] + "\n");
      m.addPdfConversion((dir / (names[i] + ".eps")).c_str(), (dir / (names[i] + ".pdf")).c_str(),
                         i % 4 != 0);
    }
    // a picture queued twice is converted once
    m.addPdfConversion((dir / "p1.eps").c_str(), (dir / "p1.pdf").c_str(), true);
    EXPECT_EQ(progressLine(m),
              "Converting 10 class diagrams and 4 other pictures to PDF...\n");

    testing::internal::CaptureStderr();
    m.finishPdfConversions();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(err, "Problems running epstopdf. Check your TeX installation!\n"), 1)
        << err;
    EXPECT_EQ(progressLine(m), ""); // nothing left for a later progress line

    for (const std::string &n : names)
    {
      EXPECT_EQ(callsFor(dir / (n + ".eps")), 1) << n;
      if (n == "fail")
        EXPECT_FALSE(exists(dir / "fail.pdf"));
      else // each picture's own text: no job wrote another one's file
        EXPECT_EQ(TempDir::read(dir / (n + ".pdf")), "PDF of\n%!PS picture " + n + "\n");
    }
    EXPECT_FALSE(exists(dir / "PWNED"));
    made[slot++] = filesIn(dir); // no temporary file is left either
  }
  EXPECT_EQ(made[0], made[1]);
  EXPECT_EQ(made[0].size(), 14u + 13u); // every picture and every PDF but the failed one
}

TEST_F(PdfConversionTest, RelativeNamesAreTakenWhereTheyWereQueued)
{
  for (int workers : {1, 8})
  {
    SCOPED_TRACE(workers);
    EXPECT_IN_CHILD({
      TempDir dir, elsewhere;
      dir.write("rel.eps", "%!PS relative\n");
      DotManager m(workers);
      EXPECT_EQ(chdir(dir.path().c_str()), 0);
      m.addPdfConversion("rel.eps", "rel.pdf", true);
      // the chart tool runs inside its output directory while conversions are under way
      EXPECT_EQ(chdir(elsewhere.path().c_str()), 0);
      m.finishPdfConversions();
      EXPECT_EQ(TempDir::read(dir / "rel.pdf"), "PDF of\n%!PS relative\n");
      EXPECT_FALSE(exists(elsewhere / "rel.pdf"));
      return !::testing::Test::HasFailure();
    });
  }
}

TEST_F(PdfConversionTest, ProgressLineCountsWhatIsQueued)
{
  struct Row
  {
    int diagrams;
    int others;
    const char *line;
  } rows[] = {
      {0, 0, ""},
      {1, 0, "Converting 1 class diagram to PDF...\n"},
      {3, 0, "Converting 3 class diagrams to PDF...\n"},
      {0, 1, "Converting 1 picture to PDF...\n"},
      {1, 2, "Converting 1 class diagram and 2 other pictures to PDF...\n"},
  };
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.line);
    TempDir dir;
    DotManager m(1);
    for (int i = 0; i < row.diagrams + row.others; i++)
    {
      std::string n = "x" + std::to_string(i);
      dir.write(n + ".eps", "%!PS\n");
      m.addPdfConversion((dir / (n + ".eps")).c_str(), (dir / (n + ".pdf")).c_str(),
                         i < row.diagrams);
    }
    EXPECT_EQ(progressLine(m), row.line);
    m.finishPdfConversions();
  }
}

TEST_F(PdfConversionTest, TheGraphRunWaitsForConversionsStillUnderWay)
{
  TempDir dir;
  dir.write("a.eps", "%!PS a\n");
  Config_getString("DOT_PATH") = (m_tool / "nothing-here/").c_str();
  DotManager m(4);
  m.addPdfConversion((dir / "a.eps").c_str(), (dir / "a.pdf").c_str(), true);
  testing::internal::CaptureStdout();
  m.run(); // no graphs, no graph tool: only the conversion
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(TempDir::read(dir / "a.pdf"), "PDF of\n%!PS a\n");
  EXPECT_EQ(progressLine(m), "");
}

} // namespace
