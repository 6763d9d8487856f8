// The line machinery of the highlighters: line frames, numbers and the links they carry,
// font classes across line breaks, multi-line links and the search document switch.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "code/codesink.h"
#include "codeline.h"
#include "quorvex.h"
#include "resolve/modelfixture.h"

namespace
{

/** How a test run is set up. */
struct RunSetup
{
  bool withFile = true;
  bool lineNumbers = true;
  bool fragment = false;
  bool searchCtx = false;
  CodeLinePolicy policy;
};

/** A source file with a documented global f whose body starts on line 42, a documented class
 *  B whose body starts on line 8 and a class Hidden that no page documents on line 7. */
class CodeLineTest : public ResolveTest
{
protected:
  void SetUp() override
  {
    m_file = m_model.file("/src/", "a.cpp");
    m_file->setDocumentation("A file.", "a.cpp", 1);
    m_f = m_model.member(m_model.global(), MemberType_Function, "int", "f", "()");
    m_f->setFileDef(m_file);
    m_f->setDocumentation("A function.", "a.cpp", 1);
    m_f->setAnchor();
    m_file->addSourceRef(42, m_f, m_f);
    m_b = m_model.cls("B");
    m_b->setDocumentation("A class.", "a.cpp", 1);
    m_file->addSourceRef(8, m_b, nullptr);
    m_hidden = m_model.cls("Hidden");
    m_hidden->setArtificial(true);
    m_file->addSourceRef(7, m_hidden, nullptr);
    m_ctx = m_model.cls("Ctx");
    Quorvex::searchIndex = &m_search;
  }
  void TearDown() override { Quorvex::searchIndex = nullptr; }

  CodeSink::Namer namer() const
  {
    return [this](const char *ref, const char *file, const char *anchor)
    {
      std::string r = ref && *ref ? std::string(ref) + ":" : "";
      if (QCString(file) == m_f->getOutputFileBase() && QCString(anchor) == m_f->anchor())
        return r + "f";
      if (QCString(file) == m_b->getOutputFileBase() && (anchor == nullptr || !*anchor))
        return r + "B";
      return r + "?" + (file ? file : "");
    };
  }

  /** Runs the frame of a highlighting run around \a scan and gives what the sink received. */
  std::string run(const char *text, int startLine, int endLine,
                  const std::function<void(CodeLines &)> &scan, const RunSetup &r = RunSetup())
  {
    CodeSink sink(namer());
    lines = CodeLines(r.policy);
    lines.sourceFileDef = r.withFile ? m_file : nullptr;
    lines.lineNumbers = r.withFile && r.lineNumbers;
    lines.includeCodeFragment = r.fragment;
    lines.beginRun(sink, text, startLine, endLine, r.searchCtx ? m_ctx : nullptr);
    lines.startCodeLine();
    scan(lines);
    lines.endRun();
    return sink.text();
  }
  static void plain(CodeLines &l) { l.codifyLines(l.inputString); }

  HandModel m_model;
  FileDef *m_file = nullptr;
  MemberDef *m_f = nullptr;
  ClassDef *m_b = nullptr;
  ClassDef *m_hidden = nullptr;
  ClassDef *m_ctx = nullptr;
  NullSearchIndex m_search;
  CodeLines lines;
};

TEST_F(CodeLineTest, EveryLineOfTheTextIsOpenedAndClosedOnce)
{
  struct Case
  {
    const char *text;
    int start, end;
    bool withFile;
    const char *expected;
  } cases[] = {
      {"a\nb\nc\n", -1, -1, false, "( \"a\" ) ( \"b\" ) ( \"c\" )"},
      {"a\nb\nc", -1, -1, false, "( \"a\" ) ( \"b\" ) ( \"c\" )"},
      // an end line given and no final line break: the last line is still closed
      {"a\nb\nc", 1, 3, false, "( \"a\" ) ( \"b\" ) ( \"c\" )"},
      {"a\nb\nc\n", 1, 3, false, "( \"a\" ) ( \"b\" ) ( \"c\" )"},
      // a start line without an end line: every line of the text is inside a code line
      {"a\nb\nc", 10, -1, true, "n10 L( \"a\" ) n11 L( \"b\" ) n12 L( \"c\" )"},
      {"a\nb\nc\n", 10, -1, true, "n10 L( \"a\" ) n11 L( \"b\" ) n12 L( \"c\" )"},
      {"x", 10, 10, true, "n10 L( \"x\" )"},
  };
  for (const auto &c : cases)
  {
    RunSetup r;
    r.withFile = c.withFile;
    EXPECT_EQ(run(c.text, c.start, c.end, plain, r), c.expected) << c.text << " " << c.start;
  }
}

TEST_F(CodeLineTest, CountLinesGivesTheLimitAndTheTerminationFlag)
{
  struct Case
  {
    const char *text;
    int limit;
    bool needsTermination;
  } cases[] = {{"", 1, false},         {"a\n", 2, false}, {"a\nb", 3, true}, {"a\nb\nc\n", 4, false},
               {"\n", 2, false},       {"a", 2, true},    {"\n\nb", 4, true}};
  for (const auto &c : cases)
  {
    CodeLines l;
    l.inputString = c.text;
    EXPECT_EQ(l.countLines(), c.limit) << c.text;
    EXPECT_EQ(l.needsTermination, c.needsTermination) << c.text;
  }
}

TEST_F(CodeLineTest, ABlockCommentCarriesItsFontClassOnEachLine)
{
  auto scan = [](CodeLines &l)
  {
    l.codifyLines("x\ny\n");
    l.startFontClass("comment");
    l.codifyLines("/* a\n b\n c */");
    l.endFontClass();
    l.codifyLines("\nz");
  };
  RunSetup off;
  off.lineNumbers = false;
  EXPECT_EQ(run("", 1, 6, scan, off), "( \"x\" ) ( \"y\" ) ( comment{ \"/* a\" } ) "
                                      "( comment{ \" b\" } ) ( comment{ \" c */\" } ) ( \"z\" )");
  // with numbers: the span opens after the number and closes before the line ends
  EXPECT_EQ(run("", 3, 5,
                [](CodeLines &l)
                {
                  l.startFontClass("comment");
                  l.codifyLines("/* a\n b\n c */");
                  l.endFontClass();
                }),
            "n3 L( comment{ \"/* a\" } ) n4 L( comment{ \" b\" } ) n5 L( comment{ \" c */\" } )");
}

TEST_F(CodeLineTest, OpeningAFontClassClosesThePreviousOne)
{
  EXPECT_EQ(run(
                "", 1, 1,
                [](CodeLines &l)
                {
                  l.startFontClass("keyword");
                  l.codifyLines("int");
                  l.startFontClass("comment");
                  l.codifyLines("//");
                  l.endFontClass();
                  l.endFontClass(); // nothing open any more: writes nothing
                },
                RunSetup{true, false}),
            "( keyword{ \"int\" } comment{ \"//\" } )");
}

TEST_F(CodeLineTest, LineNumbersAndTheDefinitionsTheyLinkTo)
{
  auto at = [this](int line, const RunSetup &r) { return run("x", line, line, plain, r); };
  RunSetup numbers;
  // a documented member: linked number, then the search document at the line's anchor
  EXPECT_EQ(at(42, numbers), "n42[f] doc(a.cpp#l00042,src) L( \"x\" )");
  EXPECT_EQ(lines.currentDefinition, m_f);
  EXPECT_EQ(lines.currentMemberDef, m_f);
  // a linkable class without a member: linked to its page without anchor
  EXPECT_EQ(at(8, numbers), "n8[B] doc(a.cpp#l00008,src) L( \"x\" )");
  EXPECT_EQ(lines.currentMemberDef, nullptr);
  // a definition no page documents still gets a number, unlinked
  EXPECT_EQ(at(7, numbers), "n7 L( \"x\" )");
  EXPECT_EQ(lines.currentDefinition, m_hidden);
  // a line without a definition
  EXPECT_EQ(at(3, numbers), "n3 L( \"x\" )");
  EXPECT_EQ(lines.currentDefinition, nullptr);

  RunSetup ctx;
  ctx.searchCtx = true; // the search context's own anchor, and not as a source file
  EXPECT_EQ(at(42, ctx), "n42[f] doc(Ctx#) L( \"x\" )");

  RunSetup fragment;
  fragment.fragment = true;
  EXPECT_EQ(at(42, fragment), "n42 L( \"x\" )");
  EXPECT_EQ(lines.currentDefinition, nullptr);

  RunSetup off;
  off.lineNumbers = false;
  EXPECT_EQ(at(42, off), "( \"x\" )");
  RunSetup noFile;
  noFile.withFile = false;
  EXPECT_EQ(at(42, noFile), "( \"x\" )");

  Quorvex::searchIndex = nullptr; // without a search index no document is switched
  EXPECT_EQ(at(42, numbers), "n42[f] L( \"x\" )");
}

TEST_F(CodeLineTest, ADefinitionLineTellsTheListener)
{
  struct Listener : CodeLineListener
  {
    std::vector<Definition *> seen;
    void definitionLineStarted(Definition *d) override { seen.push_back(d); }
  } listener;
  CodeSink sink;
  lines.sourceFileDef = m_file;
  lines.lineNumbers = true;
  lines.listener = &listener;
  lines.beginRun(sink, "a\nb\n", 41, 42, nullptr);
  lines.startCodeLine();
  lines.codifyLines("a\nb\n");
  EXPECT_EQ(listener.seen, std::vector<Definition *>{m_f});
}

TEST_F(CodeLineTest, ALinkOverTwoLinesIsTwoLinksToOneTarget)
{
  auto scan = [this](CodeLines &l) {
    l.writeMultiLineCodeLink(*l.code, nullptr, m_b->getOutputFileBase(), nullptr, "A::\nB", "tip");
  };
  RunSetup off;
  off.lineNumbers = false;
  EXPECT_EQ(run("", 1, 2, scan, off), "( link{A:: -> B|tip} ) ( link{B -> B|tip} )");
  off.policy.linkTooltips = false;
  EXPECT_EQ(run("", 1, 2, scan, off), "( link{A:: -> B} ) ( link{B -> B} )");
}

TEST_F(CodeLineTest, PoliciesOfTheOtherHighlighters)
{
  // search data straight to the index; only definitions linkable in the project change the
  // current definition
  RunSetup r;
  r.policy.searchThroughSink = false;
  r.policy.projectLinkableOnly = true;
  EXPECT_EQ(run(
                "x", 42, 42,
                [](CodeLines &l)
                {
                  l.addToSearchIndex("x");
                  plain(l);
                },
                r),
            "n42[f] L( \"x\" )");
  EXPECT_EQ(m_search.text, " doc(a.cpp#l00042,src) w:x");
  EXPECT_EQ(run("x", 7, 7, plain, r), "n7 L( \"x\" )");
  EXPECT_EQ(lines.currentDefinition, nullptr);
}

TEST_F(CodeLineTest, ReadCopiesTheTextInPieces)
{
  CodeLines l;
  CodeSink sink;
  l.beginRun(sink, "abc", 1, -1, nullptr);
  char buf[4] = {};
  EXPECT_EQ(l.read(buf, 2), 2);
  EXPECT_EQ(std::string(buf, 2), "ab");
  EXPECT_EQ(l.read(buf, 2), 1);
  EXPECT_EQ(buf[0], 'c');
  EXPECT_EQ(l.read(buf, 2), 0);
}

} // namespace
