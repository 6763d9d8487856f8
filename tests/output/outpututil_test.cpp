/*
 * Checks the helpers that format dates, fill in keywords, write page references and type
 * constraints, and split file names. The fixture gives each test initialised settings, English
 * phrases and a fixed local time, so the expected dates can be written out. The tests of writing
 * helpers compare traces from recording generators, which show both the calls made and the formats
 * that received them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arguments.h"
#include "config.h"
#include "filedef.h"
#include "language.h"
#include "model/docfixture.h"
#include "outputlist.h"
#include "outpututil.h"
#include "recordinggenerator.h"
#include "version.h"

using OT = OutputGenerator;

namespace
{
std::tm friday()
{
  // The fields are not derived from one another here, so the weekday must be set to suit the date.
  // Months count from 0 and years from 1900: 11 is December and 126 is 2026.
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 18;
  tm.tm_wday = 5;
  tm.tm_hour = 14;
  tm.tm_min = 5;
  tm.tm_sec = 9;
  return tm;
}

std::tm sunday()
{
  std::tm tm = friday();
  tm.tm_mday = 20;
  tm.tm_wday = 0;
  tm.tm_hour = 0;
  return tm;
}

class OutputUtil : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::instance()->init();
    setTranslator("English");
    setLocalTimeSource(friday);
  }
  // The time source is held outside the fixture, so leaving it set would carry the fixed date over
  // to later tests.
  void TearDown() override { setLocalTimeSource(nullptr); }
};
} // namespace

TEST_F(OutputUtil, DateInTheOutputLanguage)
{
  EXPECT_EQ(dateToString(false), QCString("Fri Dec 18 2026"));
  EXPECT_EQ(dateToString(true), QCString("Fri Dec 18 2026 14:05:09"));
  setLocalTimeSource(sunday); // the clock counts Sunday 0, the phrases want 7
  EXPECT_EQ(dateToString(true), QCString("Sun Dec 20 2026 00:05:09"));
}

TEST_F(OutputUtil, KeywordTable)
{
  // Only the last part of the path reaches the output: images/logo.png becomes logo.png.
  Config_getString("PROJECT_LOGO") = "images/logo.png";
  struct Case
  {
    // A null title leaves $title in place, whereas a null name gives empty text. Keywords inside
    // the title are expanded too, so "My $projectname" with name P ends as "My P". $datetime must
    // be recognised as a whole, not as $date followed by "time".
    const char *in, *title, *name, *number, *brief, *out;
  } cases[] = {
      {"$date $datetime", "T", "P", "1", "B", "Fri Dec 18 2026 Fri Dec 18 2026 14:05:09"},
      {"[$title]", nullptr, "P", "1", "B", "[$title]"},
      {"[$title]", "My $projectname", "P", "1", "B", "[My P]"},
      {"[$projectname|$projectnumber|$projectbrief]", "T", nullptr, "1.2", "short", "[|1.2|short]"},
      {"<img src=\"$projectlogo\">", "T", "P", "1", "B", "<img src=\"logo.png\">"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(substituteKeywords(c.in, c.title, c.name, c.number, c.brief), QCString(c.out))
        << c.in;
  EXPECT_EQ(substituteKeywords("v$quorvexversion", "T", "P", "1", "B"),
            QCString("v") + versionString);
}

TEST_F(OutputUtil, PageRefOnlyForPrintedFormatsWithoutHyperlinks)
{
  struct Case
  {
    bool pdfLinks, rtfLinks;
    // LaTeX that is off beforehand must stay off during the call, and the earlier selection is
    // expected back afterwards. PDF_HYPERLINKS removes LaTeX and RTF_HYPERLINKS removes RTF; with
    // both set the trace is empty.
    bool latexActive; // state before the call
    std::vector<std::string> expected;
  } cases[] = {
      {false,
       false,
       true,
       {"latex:startPageRef()", "rtf:startPageRef()", "latex:docify(\"p.\")", "rtf:docify(\"p.\")",
        "latex:endPageRef(\"cls\",\"m1\")", "rtf:endPageRef(\"cls\",\"m1\")"}},
      {true,
       false,
       true,
       {"rtf:startPageRef()", "rtf:docify(\"p.\")", "rtf:endPageRef(\"cls\",\"m1\")"}},
      {false,
       true,
       true,
       {"latex:startPageRef()", "latex:docify(\"p.\")", "latex:endPageRef(\"cls\",\"m1\")"}},
      {true, true, true, {}},
      {false,
       false,
       false,
       {"rtf:startPageRef()", "rtf:docify(\"p.\")", "rtf:endPageRef(\"cls\",\"m1\")"}},
  };
  for (const auto &c : cases)
  {
    Config_getBool("PDF_HYPERLINKS") = c.pdfLinks;
    Config_getBool("RTF_HYPERLINKS") = c.rtfLinks;
    std::vector<std::string> trace;
    OutputList ol;
    ol.add(new RecordingGenerator<OT::Html>(&trace, "html"));
    ol.add(new RecordingGenerator<OT::Latex>(&trace, "latex"));
    ol.add(new RecordingGenerator<OT::Man>(&trace, "man"));
    ol.add(new RecordingGenerator<OT::RTF>(&trace, "rtf"));
    if (!c.latexActive) ol.disable(OT::Latex);
    writePageRef(ol, "cls", "m1");
    EXPECT_EQ(trace, c.expected) << "pdf " << c.pdfLinks << " rtf " << c.rtfLinks;
    EXPECT_TRUE(ol.isEnabled(OT::Html));
    EXPECT_TRUE(ol.isEnabled(OT::Man));
    EXPECT_TRUE(ol.isEnabled(OT::RTF));
    EXPECT_EQ(ol.isEnabled(OT::Latex), c.latexActive);
  }
}

TEST_F(OutputUtil, TypeConstraintsAsCallTraces)
{
  docfixture::TestClass cls("Box", "class_box");
  cls.setDocumentation("A box.", "box.h", 7);

  auto traceOf = [&](ArgumentList *al)
  {
    std::vector<std::string> trace;
    // List and generator share one trace, so calls on the list itself, marked with *, are ordered
    // together with the generator's calls.
    docfixture::RecordingOutputList ol(&trace);
    ol.add(new RecordingGenerator<OT::Html>(&trace, "html"));
    writeTypeConstraints(ol, &cls, al);
    return trace;
  };

  EXPECT_TRUE(traceOf(nullptr).empty());

  ArgumentList empty;
  // An empty list still writes the heading and closes it, unlike a null list, which writes
  // nothing.
  EXPECT_EQ(traceOf(&empty),
            (std::vector<std::string>{"html:startConstraintList(\"Type Constraints\")",
                                      "html:endConstraintList()"}));

  ArgumentList two;
  auto add = [&](const char *name, const char *type, const char *docs)
  {
    auto a = std::make_unique<Argument>();
    a->name = name;
    a->type = type;
    a->docs = docs;
    two.push_back(std::move(a));
  };
  add("T", "Comparable", "must compare");
  // An empty description does not shorten the output: the docs section is opened, generateDoc gets
  // an empty string, and the section is closed.
  add("U", "IHashable", "");
  std::vector<std::string> trace = traceOf(&two);
  // the type text goes through the linker, whose calls may come between its start and end
  EXPECT_TRUE(docfixture::inOrder(
      trace,
      {"html:startConstraintList(\"Type Constraints\")", "html:startConstraintParam()",
       "*:parseText(\"T\")", "html:endConstraintParam()", "html:startConstraintType()",
       "html:endConstraintType()", "html:startConstraintDocs()",
       "*:generateDoc(\"must compare\",true,false)", "html:endConstraintDocs()",
       "html:startConstraintParam()", "*:parseText(\"U\")", "html:endConstraintParam()",
       "html:startConstraintType()", "html:endConstraintType()", "html:startConstraintDocs()",
       "*:generateDoc(\"\",true,false)", "html:endConstraintDocs()", "html:endConstraintList()"}))
      << docfixture::joined(trace);
}

TEST_F(OutputUtil, IncludedFileSplitIntoDirectoryAndName)
{
  struct Case
  {
    const char *name, *dir, *file;
  } cases[] = {{"src/sub/a.cpp", "src/sub/", "a.cpp"},
               {"a.cpp", "", "a.cpp"},
               {"/a.cpp", "/", "a.cpp"}};
  for (const Case &c : cases)
  {
    std::unique_ptr<FileDef> fd = includedFileDef(c.name);
    // The split falls after the last slash, which stays with the directory, so directory plus name
    // gives the input again. Without a slash the directory is empty.
    EXPECT_EQ(fd->getPath().str(), c.dir) << c.name;
    EXPECT_EQ(fd->name().str(), c.file) << c.name;
  }
}
