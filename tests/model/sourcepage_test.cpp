// The source page of a file and the silent pass over its source, checked as the calls the
// generators and the code parser receive.

#include <memory>
#include <string>
#include <vector>

#include "dirdef.h"
#include "docfixture.h"
#include "filedef.h"
#include "foundation/tempdir_fixture.h"
#include "pagefixture.h"
#include "parserintf.h"

using namespace docfixture;
using namespace pagefixture;

namespace
{

/** A code parser that logs how it is called and writes the text it gets as one codify. */
class RecordingParser : public NullParser
{
public:
  // Both pointers are borrowed. The log and the sink have to outlive the parser, and the sink is
  // used for nothing but an address comparison.
  RecordingParser(std::vector<std::string> *log, CodeOutputInterface *pageSink)
      : m_log(log), m_pageSink(pageSink)
  {
  }
  // Leaves two log entries per call, the arguments and then the text. With the one entry from
  // resetCodeParserState() this makes the three entries both tests demand before they index the
  // log.
  void parseCode(CodeOutputInterface &out, const char *scopeName, const QCString &input,
                 bool isExampleBlock, const char *exampleName, FileDef *fd, int startLine,
                 int endLine, bool inlineFragment, MemberDef *md, bool showLineNumbers,
                 Definition *searchCtx) override
  {
    using recording::fmt;
    // The fields follow the order of the parameters after out. The last one describes out itself:
    // "page" when it is the very object the test handed over, "other" for a different sink. That
    // tells a written page from a silent pass.
    m_log->push_back("parseCode(" + fmt(scopeName) + "," + fmt(isExampleBlock) + "," +
                     fmt(exampleName) + "," + (fd ? fd->name().data() : "null") + "," +
                     fmt(startLine) + "," + fmt(endLine) + "," + fmt(inlineFragment) + "," +
                     fmt(md) + "," + fmt(showLineNumbers) + "," + fmt(searchCtx) + "," +
                     (&out == m_pageSink ? "page" : "other") + ")");
    // A QCString can have null data, and building a std::string from a null pointer is undefined,
    // hence the fallback to an empty text.
    m_log->push_back("text:" + std::string(input.data() ? input.data() : ""));
    // Handing the text on puts it into the generators' trace, where the page test looks for it
    // between startCodeFragment() and endCodeFragment().
    out.codify(input);
  }
  void resetCodeParserState() override { m_log->push_back("reset"); }

private:
  std::vector<std::string> *m_log;
  CodeOutputInterface *m_pageSink;
};

/** The four generators a source page may reach, writing into one trace. */
struct SourceOutputs : Outputs
{
  // Adds RTF to the generators that Outputs brings along. It records into the same trace, so
  // out.of("rtf") can show that a source page leaves it untouched.
  SourceOutputs() { ol.add(new RecordingGenerator<OutputGenerator::RTF>(&trace, "rtf")); }
};

/** Registers a recording parser as the parser of every extension. */
void useRecordingParser(std::vector<std::string> *log, CodeOutputInterface *pageSink)
{
  // Replaces a manager left from before, together with its parsers. The new parser points at
  // locals of the calling scenario, so the scenario resets the manager before those locals go out
  // of scope.
  Quorvex::parserManager = std::make_unique<ParserManager>();
  Quorvex::parserManager->registerParser("c", std::make_unique<RecordingParser>(log, pageSink),
                                         true);
}

// Stops just before the sink field, so that a test can append "page)" or "other)". The values
// stand for no scope, no example, file a.c, both line limits -1, no inline fragment, no member,
// line numbers on and no search context.
const char *const kExpectedParseCode = "parseCode(null,false,null,a.c,-1,-1,false,null,true,null,";

} // namespace

TEST(SourcePage, FrameAroundTheHighlightedText)
{
  struct Case
  {
    const char *what;
    bool latexSourceCode, withDir, treeView, documented, version;
  };
  // The rows differ in more than one flag at a time, so the expectations below are computed from
  // the flags instead of being stored per row.
  const Case cases[] = {
      {"no directory", false, false, false, true, false},
      {"no directory, printed source, version", true, false, false, true, true},
      {"directory, version", false, true, false, true, true},
      {"directory with tree view, undocumented", false, true, true, false, false},
  };
  TempDir dir;
  // The script prints 1.4, so a row with version set expects the title "a.c (1.4)" instead of
  // "a.c".
  std::string filter = dir.write("version.sh", "echo 1.4");
  // The line ends in CR LF while the expected codify text is "int x;\n": the carriage return has
  // to be gone before the parser gets the text.
  dir.write("a.c", "int x;\r\n");
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      Config_getBool("FULL_PATH_NAMES") = false;
      Config_getBool("LATEX_SOURCE_CODE") = c.latexSourceCode;
      Config_getBool("GENERATE_TREEVIEW") = c.treeView;
      if (c.version) Config_getString("FILE_VERSION_FILTER") = ("/bin/sh " + filter).c_str();
      PageWorld w;
      SourceOutputs out;
      std::vector<std::string> parser;
      useRecordingParser(&parser, &out.ol);
      testing::internal::CaptureStdout();
      FileDef fd((dir.path() + "/").c_str(), "a.c");
      testing::internal::GetCapturedStdout();
      if (c.documented) fd.setDocumentation("A file.", "a.c", 1);
      DirDef dd((dir.path() + "/").c_str());
      if (c.withDir) fd.setDirDef(&dd);
      fd.writeSource(out.ol);

      std::string title = c.version ? "a.c (1.4)" : "a.c";
      std::vector<std::string> html = out.of("html");
      EXPECT_EQ(out.of("man").size(), 0u) << out.text();
      EXPECT_EQ(out.of("rtf").size(), 0u);
      EXPECT_EQ(out.of("latex").empty(), !c.latexSourceCode);
      EXPECT_TRUE(contains(html, "startFile(\"a_8c_source\",null,\"" + title + " Source File\")"))
          << out.text();
      if (c.withDir)
      {
        // With a directory the heading uses the file's own anchor, a_8c, and endTitleHead()
        // receives the title, including a version.
        EXPECT_TRUE(inOrder(
            html, {"startTitleHead(\"a_8c\")", "endTitleHead(\"a_8c\",\"" + title + "\")"}));
        // The parsed title is the bare name here even when there is a version: the third row has
        // "a.c (1.4)" in the heading but "a.c" in this call.
        EXPECT_TRUE(contains(out.trace, "*:parseText(\"a.c\")"));
      }
      else
      {
        // Without a directory the anchor is that of the source page, a_8c_source, and
        // endTitleHead() gets null, so the version shows up in the parsed title instead.
        EXPECT_TRUE(inOrder(
            html, {"startTitleHead(\"a_8c_source\")", "endTitleHead(\"a_8c_source\",null)"}));
        EXPECT_TRUE(contains(out.trace, "*:parseText(\"" + title + "\")"));
      }
      // the directory's path above the title, unless the tree view shows where the page is
      int navPath = indexOf(html, "writeNavigationPath(");
      EXPECT_EQ(navPath != -1, c.withDir && !c.treeView);
      if (navPath != -1) EXPECT_LT(navPath, indexOf(html, "endQuickIndices("));
      // the link back to the documentation, on screen only
      EXPECT_EQ(contains(html, "startTextLink(\"a_8c\",null)"), c.documented);
      EXPECT_EQ(countOf(out.of("latex"), "startTextLink("), 0);
      for (const char *g : {"html", "latex"})
        if (g == std::string("html") || c.latexSourceCode)
          EXPECT_TRUE(
              inOrder(out.of(g), {"startContents()", "startCodeFragment()", "codify(\"int x;\n\")",
                                  "endCodeFragment()", "endFile()"}))
              << g;
      ASSERT_EQ(parser.size(), 3u);
      EXPECT_EQ(parser[0], "reset");
      EXPECT_EQ(parser[1], std::string(kExpectedParseCode) + "page)");
      for (auto t : {OutputGenerator::Html, OutputGenerator::Latex, OutputGenerator::Man,
                     OutputGenerator::RTF})
        EXPECT_TRUE(out.ol.isEnabled(t)) << t;
      Quorvex::parserManager.reset();
    }) << c.what;
}

// Both rounds set the same INPUT_FILTER and differ in FILTER_SOURCE_FILES alone. The sed command
// turns "int x;" into "int y;", so the logged text tells whether the filter was applied. The text
// is compared as a prefix, which leaves room for something after the line.
TEST(SourcePage, ParsingOnlyWritesNothingAndSeesTheFilteredText)
{
  TempDir dir;
  dir.write("a.c", "int x;\n");
  for (bool filterSources : {false, true})
    EXPECT_SCENARIO({
      Config_getBool("FULL_PATH_NAMES") = false;
      Config_getString("INPUT_FILTER") = "sed s/x/y/";
      Config_getBool("FILTER_SOURCE_FILES") = filterSources;
      PageWorld w;
      SourceOutputs out;
      std::vector<std::string> parser;
      useRecordingParser(&parser, &out.ol);
      FileDef fd((dir.path() + "/").c_str(), "a.c");
      fd.parseSource();
      EXPECT_TRUE(out.trace.empty()) << out.text();
      ASSERT_EQ(parser.size(), 3u);
      EXPECT_EQ(parser[0], "reset");
      EXPECT_EQ(parser[1], std::string(kExpectedParseCode) + "other)");
      EXPECT_EQ(parser[2].rfind(filterSources ? "text:int y;\n" : "text:int x;\n", 0), 0u)
          << parser[2];
      Quorvex::parserManager.reset();
    }) << filterSources;
}
