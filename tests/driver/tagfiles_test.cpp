/*
 * Checks the preparation of inputs and output directories: tag file locations, the formula
 * repository, style sheets with extra files, and the directory of an output format. Files are
 * prepared in a temporary directory by the parent, then the function under test runs in a child
 * process, because it changes options and global collections that would otherwise last into the
 * next test. The body returns true when its conditions hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "config.h"
#include "driver/childprocess.h"
#include "formula.h"
#include "foundation/tempdir_fixture.h"
#include "inputphase.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "tagfiles.h"

TEST(ReadTagFile, RecordsTheLocationEvenForAMissingFile)
{
  TempDir dir;
  std::string present = dir.write("b.tag", "<tagfile/>\n");
  // The first item names a file that does not exist and still has its location recorded; the
  // second exists but has no "=", so the count stays at 1.
  EXPECT_IN_CHILD({
    Config_getBool("QUIET") = true;
    std::string missing = dir / "a.tag";
    readTagFile(nullptr, (" " + missing + " = ../a/html ").c_str());
    readTagFile(nullptr, present.c_str());
    const QCString *loc = Quorvex::tagDestinationDict.find(QCString(missing));
    // Only the item with "=" records a location; blanks around the parts are dropped.
    return loc && *loc == "../a/html" && Quorvex::tagDestinationDict.count() == 1;
  });
}

TEST(ReadFormulaRepository, NumbersFormulasInReadingOrderAndStopsAtACorruptLine)
{
  TempDir dir;
  // The name ends at the first colon, so the text of the first formula keeps its own: $x:y$. Ids
  // follow reading order, so form#3 gets 0 and the next one 1. The line without a colon ends the
  // reading, and form#1 is never stored.
  dir.write("formula.repository", "\\form#3:$x:y$\n\\form#0:\\[a\\]\nbroken line\n\\form#1:$z$\n");
  EXPECT_IN_CHILD({
    Config_getBool("QUIET") = true;
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    readFormulaRepository();
    if (!Quorvex::formulaList || Quorvex::formulaList->count() != 2) return false;
    Formula *f = Quorvex::formulaNameDict->find("\\form#3");
    Formula *g = Quorvex::formulaDict->find("\\[a\\]");
    return f && f->getId() == 0 && f->getFormulaText() == "$x:y$" && g && g->getId() == 1 &&
           !Quorvex::formulaNameDict->find("\\form#1");
  });
}

TEST(ReadFormulaRepository, AMissingRepositoryIsSilent)
{
  TempDir dir;
  // The list must be created even when there is no repository, so that later code finds an empty
  // list and not a null pointer.
  EXPECT_IN_CHILD({
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    readFormulaRepository();
    return Quorvex::formulaList && Quorvex::formulaList->count() == 0;
  });
}

TEST(CopyStyleSheet, CopiesPresentFilesAndForgetsMissingOnes)
{
  TempDir dir;
  std::string sheet = dir.write("my.css", "body{}\n");
  // The target directory is made by hand, as createOutputDirectory() is not called in this test.
  QDir(QCString(dir.path())).mkdir("html");
  // A missing HTML_STYLESHEET is cleared, whereas HTML_EXTRA_FILES keeps its three entries,
  // including the empty and the missing one.
  EXPECT_IN_CHILD({
    Config_getString("HTML_OUTPUT") = (dir / "html").c_str();
    Config_getString("HTML_STYLESHEET") = (dir / "none.css").c_str();
    Config_getString("HTML_EXTRA_STYLESHEET") = sheet.c_str();
    Config_getList("HTML_EXTRA_FILES") = {"", (dir / "gone.js").c_str(), sheet.c_str()};
    copyStyleSheet();
    copyExtraFiles("HTML_EXTRA_FILES", "HTML_OUTPUT");
    return Config_getString("HTML_STYLESHEET").isEmpty() &&
           Config_getString("HTML_EXTRA_STYLESHEET") == QCString(sheet) &&
           TempDir::read(dir / "html/my.css") == "body{}\n" &&
           Config_getList("HTML_EXTRA_FILES").size() == 3;
  });
}

TEST(CreateOutputDirectory, PlacesTheFormatDirectoryBelowTheOutputDirectory)
{
  TempDir dir;
  std::string base = dir.path();
  std::string absValue = base + "/abs";
  // An empty value takes the default "/html", and a relative one is placed below the base.
  // Absolute paths and values with a drive letter, such as "C:x", stay as given; the single letter
  // "w" must not be taken for a drive.
  struct
  {
    const char *value;
    std::string expected;
  } cases[] = {{"", base + "/html"},
               {"web", base + "/web"},
               {"w", base + "/w"},
               {absValue.c_str(), absValue},
               {"C:x", "C:x"}};
  for (const auto &c : cases)
  {
    // The option itself must afterwards hold the resulting path, not the value first configured,
    // and the directory must exist.
    EXPECT_IN_CHILD({
      CwdGuard cwd;
      QDir::setCurrent(QCString(base)); // "C:x" is created here, as given
      Config_getString("HTML_OUTPUT") = c.value;
      QCString got = createOutputDirectory(QCString(base), "HTML_OUTPUT", "/html");
      return got.str() == c.expected && Config_getString("HTML_OUTPUT") == got &&
             QFileInfo(got).isDir();
    }) << c.value;
  }
}
