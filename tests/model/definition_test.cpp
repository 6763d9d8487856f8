/*
 * Checks the behaviour that Definition gives to its subclasses: storing and merging documentation,
 * registering symbols by name, hiding, qualified names, cross references, sections, and the table
 * of contents and tag file made from them. Much of this goes through global state, namely the
 * configuration, the symbol map, the section dictionary and the tag file stream. DefinitionTest
 * sets up the first two before a definition is built and clears the map and sections afterwards.
 * Tests outside that fixture run their definitions in a child process, so settings made there do
 * not reach the tests that follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "config/testutil.h"
#include "definition.h"
#include "entry.h"
#include "ftextstream.h"
#include "language.h"
#include "memberdef.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"
#include "qgstringbuffer.h"
#include "quorvex.h"
#include "section.h"

namespace
{

// A plain symbol: the base class's own behaviour, linkable on request.
class TestDef : public Definition
{
public:
  TestDef(const char *name, const char *b = nullptr, const char *d = nullptr)
      : Definition("test.cpp", 10, 1, name, b, d)
  {
  }
  // Must not be TypeSymbolList: symbolsNamed would then cast this object to a list, and TearDown
  // would delete it.
  DefType definitionType() const override { return TypeClass; }
  QCString displayName(bool = true) const override { return name(); }
  QCString getOutputFileBase() const override { return "test"; }
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override { return true; }
  bool isLinkable() const override { return true; }
};

// The brief test comes first: OUTPUT_LANGUAGE is kept for the run once read, and a
// child process inherits what its parent has read already.
TEST(DefinitionBrief, FullStopRules)
{
  // A stop is added in the English rows when the trimmed text starts with a capital and ends in a
  // plain letter. A small first letter, closing punctuation or a multi-byte character at the end
  // prevents it, and the Japanese and Korean rows never get one.
  struct Case
  {
    const char *language, *text, *stored;
  } cases[] = {
      {"English", "Returns the size", "Returns the size."},
      {"English", "  Returns the size  ", "Returns the size."},
      {"English", "returns the size", "returns the size"},
      {"English", "Size (in bytes)", "Size (in bytes)"},
      {"English", "Done!", "Done!"},
      {"English", "\xc3\x84rger", "\xc3\x84rger."}, // 0xc3 read as Latin-1 is a capital
      {"English", "Size \xe5\xa4\xa7", "Size \xe5\xa4\xa7"}, // ends in a multi-byte character
      {"English", "Z", "Z."},
      {"Japanese", "Returns the size", "Returns the size"},
      {"Korean", "Returns the size", "Returns the size"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::string(c.language) + ": " + c.text);
    // The language is set before the definition is built, because the constructor already receives
    // the brief text. The value returned by the block is the result of the check.
    EXPECT_IN_CHILD({
      Config::instance()->init();
      Config_getEnum("OUTPUT_LANGUAGE") = c.language;
      TestDef d("A", c.text);
      return d.briefDescription() == QCString(c.stored);
    });
  }
  EXPECT_IN_CHILD({
    Config::instance()->init();
    TestDef d("A", "   ");
    return d.briefDescription().isEmpty() && d.briefLine() == 1;
  });
}

TEST(DefinitionExclude, SymbolPatterns)
{
  // Without anchors a pattern has to cover whole name parts between "::", so Foo matches ns::Foo
  // but neither FooBar nor MyFoo. A star widens it, ^ ties it to the start of the full name and $
  // to its end. An empty pattern matches nothing.
  struct Case
  {
    const char *pattern, *name;
    bool hidden;
  } cases[] = {
      {"Foo", "Foo", true},         {"Foo", "ns::Foo", true},     {"Foo", "FooBar", false},
      {"Foo", "MyFoo", false},      {"Foo*", "FooBar", true},     {"^Foo", "ns::Foo", false},
      {"^Foo", "Foo::Bar", true},   {"Foo$", "ns::Foo", true},    {"Foo$", "Foo::Bar", false},
      {"*::detail::*", "a::detail::x", true}, {"*Impl", "WidgetImpl", true},
      {"ns::*", "other::ns::x", true}, {"", "Foo", false},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
    EXPECT_EQ(matchSymbolPatterns(QStrList{c.pattern}, c.name), c.hidden);
  }
  // One matching entry is enough: Bar fails here and Foo decides.
  EXPECT_TRUE(matchSymbolPatterns(QStrList{"Bar", "Foo"}, "x::Foo"));
  // TestDef reports itself linkable in any case, so the false from isVisible comes from the
  // hiding.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getList("EXCLUDE_SYMBOLS") = QStrList{"Foo"};
    TestDef hidden("ns::Foo");
    TestDef shown("FooBar");
    return hidden.isHidden() && !shown.isHidden() && !hidden.isVisible();
  });
}

// Each test gets a fresh configuration and symbol map; map lists left over are freed.
class DefinitionTest : public ::testing::Test
{
protected:
  // The map must exist before a test builds its first definition, since definitions enter
  // themselves in it on construction.
  void SetUp() override
  {
    Config::instance()->init();
    Quorvex::symbolMap = new SDict<DefinitionIntf>(50177);
  }
  void TearDown() override
  {
    // The tests own their definitions, and those held in locals are gone by now. Lists belong to
    // the map's bookkeeping, so they are freed here, and before the map that leads to them.
    for (DefinitionIntf *di : *Quorvex::symbolMap)
      if (di->definitionType() == DefinitionIntf::TypeSymbolList) delete di;
    delete Quorvex::symbolMap;
    Quorvex::symbolMap = nullptr;
    Quorvex::sectionDict.reset();
  }
};

// The symbols the map holds under \a name, in the order they came; empty when it has none.
static std::vector<Definition *> symbolsNamed(const char *name)
{
  std::vector<Definition *> result;
  // An entry has one of two forms: the symbol itself while the name is unique, or a list once
  // several share it. The type must be checked before either cast.
  DefinitionIntf *di = Quorvex::symbolMap->find(name);
  if (di == nullptr) return result;
  if (di->definitionType() != DefinitionIntf::TypeSymbolList)
    return {static_cast<Definition *>(di)};
  for (Definition *d : *static_cast<DefinitionList *>(di)) result.push_back(d);
  return result;
}

TEST_F(DefinitionTest, SymbolMapListsSymbolsByNameAndRemovesByIdentity)
{
  using Defs = std::vector<Definition *>;
  // The definitions live on the heap so that the test can choose when each leaves the map.
  auto a = std::make_unique<TestDef>("A::f");
  EXPECT_EQ(symbolsNamed("f"), Defs{a.get()});
  EXPECT_EQ(a->symbolName(), QCString("f"));
  auto b = std::make_unique<TestDef>("B::f");
  // Such a name is not cut at its last "::"; it is filed under its full text, as the lookup below
  // shows.
  auto c = std::make_unique<TestDef>("N<A::B>::g"); // "::" inside template arguments
  EXPECT_EQ(symbolsNamed("f"), (Defs{a.get(), b.get()}));
  EXPECT_EQ(symbolsNamed("N<A::B>::g"), Defs{c.get()});
  // Two keys for three symbols: f holds a list of two, and the template name holds one.
  EXPECT_EQ(Quorvex::symbolMap->count(), 2u);

  // Both symbols are called f, so removal has to go by object; taking out the entry by name would
  // lose b as well. Once b goes too, the key itself disappears.
  a.reset();
  EXPECT_EQ(symbolsNamed("f"), Defs{b.get()});
  b.reset();
  EXPECT_EQ(Quorvex::symbolMap->find("f"), nullptr);
  c.reset();
  EXPECT_EQ(Quorvex::symbolMap->count(), 0u);

  // With this option the full name is the key. It has to be set before v is built, because the key
  // is chosen on registration.
  Config_getBool("OPTIMIZE_OUTPUT_VHDL") = true;
  TestDef v("work::ent");
  EXPECT_EQ(symbolsNamed("work::ent"), Defs{&v});
}

TEST_F(DefinitionTest, ExcludeSymbolsIsReadWhenUsed)
{
  // made before the option is set, as the global scope is at start-up
  TestDef early("Foo");
  EXPECT_FALSE(early.isHidden());
  // The empty list in force when early was built must not be remembered, or later would stay
  // visible. It matches through its last name part, while Bar does not match.
  Config_getList("EXCLUDE_SYMBOLS") = QStrList{"Foo"};
  TestDef later("ns::Foo");
  EXPECT_TRUE(later.isHidden());
  TestDef other("Bar");
  EXPECT_FALSE(other.isHidden());
}

TEST_F(DefinitionTest, DocumentationIsMergedOnceBySignature)
{
  // Before documentation is set, the file is the name in angle brackets and the line is 1,
  // independent of where the definition stands.
  TestDef d("A");
  EXPECT_EQ(d.docFile(), QCString("<A>"));
  EXPECT_EQ(d.docLine(), 1);
  d.setDocumentation("\n\nFirst   text.\n", "a.h", 3);
  EXPECT_EQ(d.documentation(), QCString("First   text."));
  EXPECT_EQ(d.docLine(), 5); // moved past the two stripped lines
  d.setDocumentation(" First text. ", "b.h", 9); // same after white space is simplified
  EXPECT_EQ(d.documentation(), QCString("First   text."));
  EXPECT_EQ(d.docFile(), QCString("a.h"));
  // fragments of several places each say where they were written, for the warnings about them
  d.setDocumentation("Second.", "c.h", -1);
  const char *joined = "\\_fileline 5 a.h\nFirst   text.\n\n\\_fileline 1 c.h\nSecond.";
  EXPECT_EQ(d.documentation(), QCString(joined));
  EXPECT_EQ(d.docFile(), QCString("c.h"));
  EXPECT_EQ(d.docLine(), 1);

  d.setBriefDescription("Short", "a.h", 1); // stored as "Short."
  d.setDocumentation("Short.", "a.h", 2);  // equals the brief text after its full stop
  EXPECT_EQ(d.documentation(), QCString(joined));
  // A second brief does not replace the first. Its text, with a full stop added, goes in front of
  // the detailed documentation under a marker of its own.
  d.setBriefDescription("Another one", "a.h", 4);
  EXPECT_EQ(d.briefDescription(), QCString("Short."));
  EXPECT_EQ(d.documentation(), QCString("\\_fileline 4 a.h\nAnother one.\n\n") + joined);
  // another fragment of the same place needs no marker
  TestDef e("E");
  e.setDocumentation("One.", "e.h", 2);
  e.setDocumentation("Two.", "e.h", 2);
  EXPECT_EQ(e.documentation(), QCString("One.\n\nTwo."));

  d.setInbodyDocumentation("in body", "a.cpp", 20);
  d.setInbodyDocumentation("in body", "b.cpp", 30); // not protected against repetition
  EXPECT_EQ(d.inbodyDocumentation(), QCString("in body\n\nin body"));
  // In-body text keeps the position of its first fragment, unlike the detailed documentation
  // above, whose position moved on to c.h.
  EXPECT_EQ(d.inbodyFile(), QCString("a.cpp"));
  EXPECT_EQ(d.inbodyLine(), 20);
  d.setDocumentation(nullptr, "x", 1);
  EXPECT_TRUE(d.hasUserDocumentation());
}

TEST_F(DefinitionTest, QualifiedNameAndHiddenScopes)
{
  NamespaceDef global("<globalScope>", 1, 1, "<globalScope>");
  global.setOuterScope(nullptr);
  Quorvex::globalScope = &global;
  // An empty name for the global scope keeps it from showing up as a prefix in the names of its
  // children.
  EXPECT_TRUE(global.qualifiedName().isEmpty());
  TestDef ns("ns");
  ns.setOuterScope(&global);
  TestDef cls("ns::C");
  EXPECT_EQ(cls.localName(), QCString("C"));
  cls.setOuterScope(&ns);
  TestDef orphan("x::y");
  orphan.setOuterScope(nullptr);
  // Without an outer scope the name is just the local part; the x:: in the given name is not used.
  EXPECT_EQ(orphan.qualifiedName(), QCString("y"));
  EXPECT_EQ(ns.qualifiedName(), QCString("ns"));
  EXPECT_EQ(cls.qualifiedName(), QCString("ns::C"));
  // Switching to Java makes the separator a dot. The name was already computed with "::", so the
  // new form shows after the scope change that follows.
  cls.setLanguage(SrcLangExt_Java);
  TestDef other("other");
  other.setOuterScope(&global);
  cls.setOuterScope(&other); // the cache is emptied when the scope changes
  EXPECT_EQ(cls.qualifiedName(), QCString("other.C"));

  TestDef hiddenScope("H");
  hiddenScope.setHidden(true);
  hiddenScope.setHidden(false); // stays hidden
  TestDef inner("H::I");
  inner.setOuterScope(&hiddenScope);
  EXPECT_TRUE(inner.isHidden());
  // Hiding was taken over from the first scope and is not undone by moving to a visible one.
  inner.setOuterScope(&ns);
  EXPECT_TRUE(inner.isHidden());
  // The fragment uses slashes whatever the language's separator, and it follows the current scope,
  // other.
  EXPECT_EQ(cls.pathFragment(), QCString("other/C"));
  // The global scope is a local of this test, so the pointer is cleared before it goes out of
  // life.
  Quorvex::globalScope = nullptr;
}

TEST_F(DefinitionTest, AbbreviatedBrief)
{
  // In the first entry $name stands for the local name Widget, so "The Widget class" is cut off.
  // What remains, "draws.", gets a capital and loses its full stop. The stored text is unchanged.
  Config_getList("ABBREVIATE_BRIEF") = QStrList{"The $name class", "The"};
  TestDef d("ui::Widget", "The Widget class draws.");
  EXPECT_EQ(d.briefDescription(true), QCString("Draws"));
  EXPECT_EQ(d.briefDescription(), QCString("The Widget class draws."));
}

TEST_F(DefinitionTest, SourceReferencesKeepTheFirstPerName)
{
  TestDef d("f");
  MemberDef m1("a.cpp", 1, 1, "void", "g", "()", nullptr, Public, Normal, false, Member, MemberType_Function, nullptr, nullptr);
  MemberDef m2("b.cpp", 1, 1, "void", "g", "()", nullptr, Public, Normal, false, Member, MemberType_Function, nullptr, nullptr);
  d.addSourceReferences(&m1);
  // Both members are called g, and the name is the key, so the second is dropped although it is a
  // different object from another file.
  d.addSourceReferences(&m2);
  d.addSourceReferences(nullptr);
  ASSERT_NE(d.getReferencesMembers(), nullptr);
  EXPECT_EQ(d.getReferencesMembers()->count(), 1u);
  EXPECT_EQ(d.getReferencesMembers()->find("g"), &m1);
  EXPECT_EQ(d.getReferencedByMembers(), nullptr);
}

TEST_F(DefinitionTest, RefItemsMergeByListName)
{
  TestDef a("a");
  TestDef b("b");
  std::vector<ListItemInfo> sa{{"todo", 1}, {"bug", 2}};
  std::vector<ListItemInfo> sb{{"todo", 7}, {"test", 8}};
  a.setRefItems(&sa);
  b.setRefItems(&sb);
  a.mergeRefItems(&b);
  ASSERT_NE(a.xrefListItems(), nullptr);
  std::vector<std::pair<std::string, int>> got;
  for (const ListItemInfo &l : *a.xrefListItems()) got.emplace_back(l.type.data(), l.itemId);
  std::vector<std::pair<std::string, int>> want{{"todo", 1}, {"bug", 2}, {"test", 8}};
  EXPECT_EQ(got, want);
}

TEST_F(DefinitionTest, SectionsAreSharedWithTheGlobalDictionary)
{
  SectionInfoList anchors;
  SectionInfo s1("a.h", "intro", "Intro", SectionInfo::Section, 1);
  SectionInfo s2("a.h", "anc", "", SectionInfo::Anchor, 1);
  anchors.append(&s1);
  anchors.append(&s2);
  TestDef a("A");
  TestDef b("B");
  a.addSectionsToDefinition(&anchors);
  SectionInfo *global = Quorvex::sectionDict->find("intro");
  ASSERT_NE(global, nullptr);
  EXPECT_NE(global, &s1); // a copy is owned by the global dictionary
  EXPECT_EQ(global->definition, &a);
  // The entry is not duplicated for a second definition; its owner field moves on to the latest
  // one that adds it.
  b.addSectionsToDefinition(&anchors);
  EXPECT_EQ(global->definition, &b);
  a.addSectionsToDefinition(&anchors); // already there: nothing changes
  EXPECT_EQ(global->definition, &b);
  EXPECT_EQ(Quorvex::sectionDict->count(), 2u);
  // The definition's own dictionary refers to the same object as the global one, so a change made
  // through either is seen in both.
  EXPECT_EQ(a.getSectionDict()->find("intro"), global);
  EXPECT_TRUE(a.hasSections());

  SectionInfoList onlyAnchors;
  onlyAnchors.append(&s2);
  TestDef c("C");
  c.addSectionsToDefinition(&onlyAnchors);
  EXPECT_FALSE(c.hasSections());
}

// The HTML recorder has no label, so its lines can be compared as they are, while a call reaching
// LaTeX would add a labelled line and break the comparison.
std::vector<std::string> tocTrace(Definition &d)
{
  std::vector<std::string> trace;
  OutputList ol;
  ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace));
  ol.add(new RecordingGenerator<OutputGenerator::Latex>(&trace, "latex"));
  d.writeToc(ol);
  return trace;
}

std::string ws(const std::string &s) { return "writeString(\"" + s + "\")"; }

TEST_F(DefinitionTest, TableOfContentsAsCallTrace)
{
  // The heading "Table of Contents" comes from the translator, so one must be chosen before the
  // table is written.
  setTranslator("English");
  SectionInfoList anchors;
  SectionInfo s1("a.h", "one", "Foo<T> & co", SectionInfo::Section, 1);
  SectionInfo s3("a.h", "three", "Three", SectionInfo::Subsubsection, 3);
  SectionInfo s2("a.h", "two", "", SectionInfo::Subsection, 2);
  SectionInfo an("a.h", "anchor", "Anchor", SectionInfo::Anchor, 1);
  // The order gives levels 1, 3 and 2, with a plain anchor in between that must not appear. Going
  // from 1 to 3 opens two lists at once, and coming back to 2 closes one of them.
  for (SectionInfo *si : {&s1, &an, &s3, &s2}) anchors.append(si);
  TestDef d("A");
  d.addSectionsToDefinition(&anchors);
  std::vector<std::string> want{
      ws("<div class=\\\"toc\\\">"), ws("<h3>"), ws("Table of Contents"), ws("</h3>\n"), ws("<ul>"),
      ws("<li class=\\\"level1\\\"><a href=\\\"#one\\\">Foo&lt;T&gt; &amp; co</a>"), ws("<ul>"),
      ws("<ul>"), ws("<li class=\\\"level3\\\"><a href=\\\"#three\\\">Three</a>"), ws("</li>\n"),
      ws("</ul>\n"), ws("<li class=\\\"level2\\\"><a href=\\\"#two\\\"></a>"), ws("</li>\n"),
      ws("</ul>\n"), ws("</li>\n"), ws("</ul>\n"), ws("</div>\n")};
  // the recorder shows newlines as they are; compare against the same form
  for (auto &w : want)
    for (size_t p; (p = w.find("\\\"")) != std::string::npos;) w.replace(p, 2, "\"");
  EXPECT_EQ(tocTrace(d), want); // nothing reaches the LaTeX generator

  TestDef e("E");
  SectionInfoList onlyAnchor;
  onlyAnchor.append(&an);
  // A lone anchor still gives the definition a section dictionary, so the frame is written around
  // an empty list. A definition that was given no sections writes nothing at all.
  e.addSectionsToDefinition(&onlyAnchor);
  std::vector<std::string> empty{ws("<div class=\"toc\">"), ws("<h3>"), ws("Table of Contents"),
                                 ws("</h3>\n"), ws("<ul>"), ws("</ul>\n"), ws("</div>\n")};
  EXPECT_EQ(tocTrace(e), empty);
  TestDef none("N");
  EXPECT_TRUE(tocTrace(none).empty());
}

TEST_F(DefinitionTest, TagFileAnchorsAreEscaped)
{
  SectionInfoList anchors;
  SectionInfo s1("a&b.h", "sec<1>", "A & \"B\"", SectionInfo::Section, 1);
  SectionInfo s2("a.h", "plain", "", SectionInfo::Anchor, 1);
  SectionInfo s3("a.h", "made", "Made", SectionInfo::Anchor, 1);
  // A generated anchor is left out of the tag file, so the expected text has two lines per
  // definition for three anchors.
  s3.generated = true;
  for (SectionInfo *si : {&s1, &s2, &s3}) anchors.append(si);
  TestDef d("A");
  // The same anchors are given to a member, whose lines are indented by six blanks instead of
  // four.
  MemberDef m("a.h", 1, 1, "void", "m", "()", nullptr, Public, Normal, false, Member, MemberType_Function, nullptr, nullptr);
  d.addSectionsToDefinition(&anchors);
  m.addSectionsToDefinition(&anchors);

  QGString out;
  QGStringBuffer buf(&out);
  buf.open(IO_WriteOnly);
  // The global stream is pointed at a memory buffer and released again before the result is read,
  // so it does not keep a pointer to a local.
  Quorvex::tagFile.setDevice(&buf);
  d.writeDocAnchorsToTagFile(); // GENERATE_TAGFILE empty: nothing
  EXPECT_EQ(out.data(), nullptr);
  Config_getString("GENERATE_TAGFILE") = "out.tag";
  d.writeDocAnchorsToTagFile();
  m.writeDocAnchorsToTagFile();
  Quorvex::tagFile.unsetDevice();
  // Data may be null while nothing was written, and a std::string must not be built from null. An
  // empty title leaves the attribute out, as in the lines for plain.
  EXPECT_EQ(std::string(out.data() ? out.data() : ""),
            "    <docanchor file=\"a&amp;b.h\" title=\"A &amp; &quot;B&quot;\">sec&lt;1&gt;</docanchor>\n"
            "    <docanchor file=\"a.h\">plain</docanchor>\n"
            "      <docanchor file=\"a&amp;b.h\" title=\"A &amp; &quot;B&quot;\">sec&lt;1&gt;</docanchor>\n"
            "      <docanchor file=\"a.h\">plain</docanchor>\n");
}

} // namespace
