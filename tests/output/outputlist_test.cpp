/*
 * Checks how one output generator is switched on and off, and how a list forwards calls to its
 * active generators. Recording generators write the calls they receive as text into a trace,
 * either their own or a vector shared through a pointer, so a test can compare whole call
 * sequences. Switching follows a bracket rule: a push saves the current state, a pop restores it,
 * and inside a bracket enabling works only if the saved state was active. In a list each generator
 * keeps its own state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "outputlist.h"
#include "recordinggenerator.h"

using OT = OutputGenerator;
using HtmlRec = RecordingGenerator<OutputGenerator::Html>;
using LatexRec = RecordingGenerator<OutputGenerator::Latex>;

TEST(OutputGenerator, SelectionStateRules)
{
  HtmlRec g;
  // with an empty stack enable always activates
  g.disable();
  g.enable();
  EXPECT_TRUE(g.isEnabled());

  // disable, push, enable: still inactive (top of the stack is false); after pop inactive
  g.disable();
  // The push saves false, so the enable that follows has no effect: within a bracket a generator
  // can return only to the state it had on entry.
  g.pushGeneratorState();
  g.enable();
  EXPECT_FALSE(g.isEnabled());
  g.popGeneratorState();
  EXPECT_FALSE(g.isEnabled());

  // popping "true" inside an outer bracket saved as false leaves it inactive
  g.pushGeneratorState(); // saved false
  g.enable();
  g.pushGeneratorState(); // saved false (enable could not switch it on)
  g.popGeneratorState();
  EXPECT_FALSE(g.isEnabled());
  g.popGeneratorState();
  g.enable();
  EXPECT_TRUE(g.isEnabled());

  // popping an empty stack reports and changes nothing
  testing::internal::CaptureStderr();
  g.popGeneratorState();
  std::string errText = testing::internal::GetCapturedStderr();
  EXPECT_NE(errText.find("ASSERT: \"lb!=0\""), std::string::npos);
  EXPECT_TRUE(g.isEnabled());
}

TEST(OutputGenerator, TypeQueries)
{
  HtmlRec g;
  EXPECT_EQ(g.get(OT::Latex), nullptr);
  EXPECT_EQ(g.get(OT::Html), &g);
  EXPECT_TRUE(g.isEnabled(OT::Html));
  EXPECT_FALSE(g.isEnabled(OT::Latex));
  g.disable();
  // Type and state must both fit: Html matches here, yet the answer is false because the generator
  // is off.
  EXPECT_FALSE(g.isEnabled(OT::Html));

  enum Op
  {
    EnableIf,
    DisableIf,
    DisableIfNot
  };
  struct Case
  {
    Op op;
    OutputGenerator::OutputType arg;
    // New generators start active, so startActive needs an action only when it is false. Example:
    // DisableIfNot with RTF turns an HTML generator off, since the types differ, while DisableIf
    // with Man leaves it on.
    bool startActive, endActive;
  } cases[] = {
      {EnableIf, OT::Html, false, true},      {EnableIf, OT::Latex, false, false},
      {DisableIf, OT::Html, true, false},     {DisableIf, OT::Man, true, true},
      {DisableIfNot, OT::Html, true, true},   {DisableIfNot, OT::RTF, true, false},
  };
  for (const auto &c : cases)
  {
    HtmlRec h;
    if (!c.startActive) h.disable();
    if (c.op == EnableIf) h.enableIf(c.arg);
    if (c.op == DisableIf) h.disableIf(c.arg);
    if (c.op == DisableIfNot) h.disableIfNot(c.arg);
    EXPECT_EQ(h.isEnabled(), c.endActive) << c.op << " " << c.arg;
  }
}

TEST(OutputGenerator, ParseTextOnAGeneratorWritesNothing)
{
  HtmlRec g;
  EXPECT_TRUE(g.parseText(QCString("")));
  EXPECT_TRUE(g.parseText(QCString()));
  // Empty and null strings count as handled, while real text yields false; in neither case does a
  // call reach the trace.
  EXPECT_FALSE(g.parseText(QCString("text")));
  EXPECT_TRUE(g.trace().empty());
}

TEST(OutputGenerator, PlainFileIsOpenedInItsDirectory)
{
  struct FileGen : public HtmlRec
  {
    void setDir(const char *d) { dir = d; }
    void write(const char *s) { t << s; }
    const QCString &name() const { return fileName; }
  } g;
  // mkdtemp overwrites the six X characters in place, so the template has to be a writable array
  // and not a pointer to a literal.
  char tmpl[] = "/tmp/qvx_og_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  g.setDir(tmpl);
  g.startPlainFile("page.html");
  EXPECT_EQ(g.name(), QCString(tmpl) + "/page.html");
  g.write("<p>hello</p>");
  // The file must be ended before it is read back, since text may sit in the stream's buffer until
  // then. Ending it also clears the stored name.
  g.endPlainFile();
  EXPECT_TRUE(g.name().isEmpty());
  std::ifstream in(std::string(tmpl) + "/page.html");
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "<p>hello</p>");
  std::remove((std::string(tmpl) + "/page.html").c_str());
  rmdir(tmpl);
}

TEST(OutputGeneratorDeathTest, UnwritableFileEndsTheRun)
{
  struct FileGen : public HtmlRec
  {
    void setDir(const char *d) { dir = d; }
  } g;
  g.setDir("/nonexistent/dir/for/sure");
  // The statement runs in a child process, so the exit does not stop the test program. Both the
  // exit code and the message on stderr must match, the message being treated as a regular
  // expression.
  EXPECT_EXIT(g.startPlainFile("x.html"), testing::ExitedWithCode(1),
              "Could not open file /nonexistent/dir/for/sure/x.html for writing");
}

TEST(OutputList, SelectionAndBrackets)
{
  std::vector<std::string> trace;
  OutputList ol;
  // The raw pointers are kept to look at each generator's state after the list has taken them
  // over; use them only while the list lives.
  auto *html = new HtmlRec(&trace, "html");
  auto *latex = new LatexRec(&trace, "latex");
  ol.add(html);
  ol.add(latex);

  // push, disable(Html), pop: HTML is active again
  ol.pushGeneratorState();
  ol.disable(OT::Html);
  EXPECT_FALSE(html->isEnabled());
  ol.popGeneratorState();
  EXPECT_TRUE(html->isEnabled());

  // disableAllBut keeps only the named type
  ol.pushGeneratorState();
  ol.disableAllBut(OT::Latex);
  ol.docify("x");
  ol.popGeneratorState();
  EXPECT_EQ(trace, std::vector<std::string>{"latex:docify(\"x\")"});

  // a format switched off by the caller stays off through an inner bracket
  ol.disable(OT::Html);
  ol.pushGeneratorState();
  ol.disableAll();
  // The bracket saved HTML as off and LaTeX as on. Enabling therefore has no effect on HTML, while
  // enableAll brings LaTeX back after disableAll.
  ol.enable(OT::Html);
  ol.enableAll();
  EXPECT_FALSE(html->isEnabled());
  EXPECT_TRUE(latex->isEnabled());
  ol.popGeneratorState();
  EXPECT_FALSE(html->isEnabled());
  EXPECT_TRUE(latex->isEnabled());

  // nested brackets
  ol.enableAll();
  ol.pushGeneratorState();
  ol.disable(OT::Latex);
  ol.pushGeneratorState();
  ol.disableAll();
  // The inner push saved HTML on and LaTeX off, so this pop yields that mix; the outer pop then
  // restores both to on.
  ol.popGeneratorState();
  EXPECT_TRUE(html->isEnabled());
  EXPECT_FALSE(latex->isEnabled());
  ol.popGeneratorState();
  EXPECT_TRUE(latex->isEnabled());

  OutputList empty;
  EXPECT_FALSE(empty.isEnabled(OT::Html));
}

TEST(OutputList, ForwardsWithArguments)
{
  std::vector<std::string> trace;
  OutputList ol;
  ol.add(new HtmlRec(&trace, "html"));
  ol.add(new LatexRec(&trace, "latex"));
  // HTML misses only the first docify, so the expected trace opens with a lone LaTeX entry. From
  // then on each call shows up twice, in the order the generators were added.
  ol.disable(OT::Html);
  ol.docify("a<b");
  ol.enableAll();
  ol.writeObjectLink(nullptr, "file", "anc", "name");
  ol.startMemberItem("a1", 2, nullptr);
  ol.startSection("lab", "Title", SectionInfo::Subsection);
  ol.writeQuickLinks(true, HLI_Classes, "f");
  ol.writeChar('<');
  ol.startSimpleSect(BaseOutputDocInterface::Examples, nullptr, nullptr, "Examples: ");
  // Enumerators are traced as numbers: Subsection as 2, HLI_Classes as 5 and Examples as 1, so
  // renumbering these enums changes the expected text. Null pointers appear as null without
  // quotes, unlike strings.
  std::vector<std::string> expected = {
      "latex:docify(\"a<b\")",
      "html:writeObjectLink(null,\"file\",\"anc\",\"name\")",
      "latex:writeObjectLink(null,\"file\",\"anc\",\"name\")",
      "html:startMemberItem(\"a1\",2,null)",
      "latex:startMemberItem(\"a1\",2,null)",
      "html:startSection(\"lab\",\"Title\",2)",
      "latex:startSection(\"lab\",\"Title\",2)",
      "html:writeQuickLinks(true,5,\"f\")",
      "latex:writeQuickLinks(true,5,\"f\")",
      "html:writeChar('<')",
      "latex:writeChar('<')",
      "html:startSimpleSect(1,null,null,\"Examples: \")",
      "latex:startSimpleSect(1,null,null,\"Examples: \")",
  };
  EXPECT_EQ(trace, expected);
}

TEST(OutputList, DocumentationEntryPoints)
{
  std::vector<std::string> trace;
  OutputList ol;
  ol.add(new HtmlRec(&trace, "html"));
  // empty text: true, no generator called
  EXPECT_TRUE(ol.generateDoc("f.h", 1, nullptr, nullptr, QCString(""), false, false));
  // all generators disabled: true without parsing
  ol.disableAll();
  EXPECT_TRUE(ol.generateDoc("f.h", 1, nullptr, nullptr, QCString("text"), false, false));
  EXPECT_TRUE(ol.parseText(QCString("text")));
  EXPECT_TRUE(trace.empty());
}

TEST(TextGeneratorOLImpl, WritesThroughTheList)
{
  std::vector<std::string> trace;
  OutputList ol;
  ol.add(new HtmlRec(&trace));
  TextGeneratorOLImpl tg(ol);
  // The flag chooses how spaces are written. With true, "a b" becomes docify a, one non-breakable
  // space, docify b; with false the whole string goes out in one docify call. A null string writes
  // nothing.
  tg.writeString("a b", true);
  tg.writeString("a b", false);
  tg.writeString(nullptr, false);
  // The argument sets the indent: 2 gives one line break followed by two groups of three
  // non-breakable spaces.
  tg.writeBreak(2);
  tg.writeLink("ext", "file", "anc", "text");
  std::vector<std::string> expected = {
      "docify(\"a\")",
      "writeNonBreakableSpace(1)",
      "docify(\"b\")",
      "docify(\"a b\")",
      "lineBreak(\"typebreak\")",
      "writeNonBreakableSpace(3)",
      "writeNonBreakableSpace(3)",
      "writeObjectLink(\"ext\",\"file\",\"anc\",\"text\")",
  };
  EXPECT_EQ(trace, expected);
}

TEST(OutputList, SelectionTable)
{
  // Each script runs on a fresh list of an HTML and a LaTeX generator; the state of both
  // and the list's own queries are checked afterwards.
  using Step = std::function<void(OutputList &)>;
  const Step push = [](OutputList &l) { l.pushGeneratorState(); };
  const Step pop = [](OutputList &l) { l.popGeneratorState(); };
  const Step offAll = [](OutputList &l) { l.disableAll(); };
  const Step onAll = [](OutputList &l) { l.enableAll(); };
  const Step offHtml = [](OutputList &l) { l.disable(OT::Html); };
  const Step onHtml = [](OutputList &l) { l.enable(OT::Html); };
  const Step offLatex = [](OutputList &l) { l.disable(OT::Latex); };
  const Step onlyLatex = [](OutputList &l) { l.disableAllBut(OT::Latex); };
  const Step onlyMan = [](OutputList &l) { l.disableAllBut(OT::Man); };
  const Step offMan = [](OutputList &l) { l.disable(OT::Man); };
  struct Case
  {
    const char *name;
    // The expected flags describe the state after the last step, with unclosed brackets left open.
    // Example: disable HTML, push, enable HTML ends with HTML off, because the push saved false.
    std::vector<Step> steps;
    bool html, latex;
  } cases[] = {
      {"fresh list", {}, true, true},
      {"disable(Html)", {offHtml}, false, true},
      {"disable of a type not in the list", {offMan}, true, true},
      {"disableAllBut(Latex)", {onlyLatex}, false, true},
      {"disableAllBut a type not in the list", {onlyMan}, false, false},
      {"disableAll", {offAll}, false, false},
      {"disableAll, enable(Html)", {offAll, onHtml}, true, false},
      {"disableAll, enableAll", {offAll, onAll}, true, true},
      {"push, disable(Html), pop", {push, offHtml, pop}, true, true},
      {"push, disableAll, pop", {push, offAll, pop}, true, true},
      {"disable(Html), push, enable(Html)", {offHtml, push, onHtml}, false, true},
      {"disable(Html), push, enableAll, pop", {offHtml, push, onAll, pop}, false, true},
      {"push, disableAll, enable(Html): back to the pushed state",
       {push, offAll, onHtml},
       true,
       false},
      {"nested: inner pop restores the inner push",
       {push, offLatex, push, offAll, pop},
       true,
       false},
      {"nested: outer pop restores the outer push",
       {push, offLatex, push, offAll, pop, pop},
       true,
       true},
      {"inner enableAll cannot undo the outer disable", {push, offHtml, push, onAll}, false, true},
      {"after the brackets enable works again",
       {push, offHtml, push, pop, pop, offHtml, onHtml},
       true,
       true},
  };
  for (const Case &c : cases)
  {
    OutputList ol;
    auto *html = new HtmlRec;
    auto *latex = new LatexRec;
    ol.add(html);
    ol.add(latex);
    for (const Step &s : c.steps)
      s(ol);
    EXPECT_EQ(html->isEnabled(), c.html) << c.name;
    EXPECT_EQ(latex->isEnabled(), c.latex) << c.name;
    EXPECT_EQ(ol.isEnabled(OT::Html), c.html) << c.name;
    EXPECT_EQ(ol.isEnabled(OT::Latex), c.latex) << c.name;
    EXPECT_FALSE(ol.isEnabled(OT::Man)) << c.name;
    // a forwarded call reaches exactly the active generators
    ol.docify("x");
    // The trace is empty before docify because the switching calls are not recorded, so its size
    // is 1 for an active generator and 0 for an inactive one.
    EXPECT_EQ(html->trace().size(), c.html ? 1u : 0u) << c.name;
    EXPECT_EQ(latex->trace().size(), c.latex ? 1u : 0u) << c.name;
  }
}

TEST(OutputList, AddTakesOwnershipAndIgnoresNull)
{
  OutputList ol;
  EXPECT_EQ(ol.count(), 0u);
  ol.add(nullptr);
  EXPECT_EQ(ol.count(), 0u);
  ol.add(new HtmlRec);
  ol.add(new LatexRec);
  ol.disableAll();
  EXPECT_EQ(ol.count(), 2u); // inactive generators still count
}
