/*
 * Checks node trees built by hand, without the parser: the order in which accept() calls a
 * visitor, ownership through DocNodeList, attribute lists and a few derived fields. The walk tests
 * build a tree, let a RecordingVisitor log its calls as strings such as "visitPre DocPara", and
 * compare or scan that log. The first group of helpers builds small trees with their expected
 * calls, the second builds composite and leaf kinds for one deep tree. A node gets its parent
 * through the constructor and its owner through the list it is appended to, so the helpers supply
 * both. The formula test swaps a global dictionary and must put it back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "docnode.h"
#include "formula.h"
#include "quorvex.h"
#include "recordingvisitor.h"

using Calls = std::vector<std::string>;

namespace
{
// Appends a paragraph holding one word and returns it. The list owns the paragraph, so the result
// is only borrowed. The parent is given apart from the list, and callers pass the node that the
// list belongs to.
DocPara *paraWith(DocNodeList &list, DocNode *parent, const char *word)
{
  auto *p = static_cast<DocPara *>(list.append(new DocPara(parent)));
  p->children().append(new DocWord(p, word));
  return p;
}

// Builds a table of two rows with one cell each, holding the words r1 and r2, and on request a
// caption with the word "cap". The caption goes in through setCaption() and not among the
// children, so the walk is free to place it before or after the rows.
std::unique_ptr<DocHtmlTable> tableWithRows(bool withCaption)
{
  HtmlAttribList none;
  auto table = std::make_unique<DocHtmlTable>(nullptr, none);
  for (const char *w : {"r1", "r2"})
  {
    auto *row =
        static_cast<DocHtmlRow *>(table->children().append(new DocHtmlRow(table.get(), none)));
    auto *cell =
        static_cast<DocHtmlCell *>(row->children().append(new DocHtmlCell(row, none, false)));
    cell->children().append(new DocWord(cell, w));
  }
  if (withCaption)
  {
    // The word needs the caption's raw pointer as its parent, so the caption is filled before its
    // ownership moves into the table.
    auto caption = std::make_unique<DocHtmlCaption>(table.get(), none);
    caption->children().append(new DocWord(caption.get(), "cap"));
    table->setCaption(std::move(caption));
  }
  return table;
}

// The calls for one row of tableWithRows(). Row and cell are composites and give a visitPre and a
// visitPost; the word is a leaf and gives a single visit, for example "visit DocWord:r1".
const Calls rowCalls(const char *w)
{
  return {"visitPre DocHtmlRow", "visitPre DocHtmlCell", std::string("visit DocWord:") + w,
          "visitPost DocHtmlCell", "visitPost DocHtmlRow"};
}

// Joins the parts in the order given, so that an expected walk can be put together from whole row
// and caption blocks.
Calls concat(std::initializer_list<Calls> parts)
{
  Calls all;
  for (const Calls &p : parts)
    all.insert(all.end(), p.begin(), p.end());
  return all;
}

const Calls captionCalls = {"visitPre DocHtmlCaption", "visit DocWord:cap",
                            "visitPost DocHtmlCaption"};
} // namespace

// Compares the complete call list of each shape, so that an extra, a missing or a misplaced call
// fails as well as a wrong one.
TEST(DocNodeWalk, OrderOfEveryShape)
{
  struct Case
  {
    const char *name;
    // A function and not a finished tree: the vector copies its cases out of the initializer list,
    // and a unique_ptr member could not be copied. It also keeps the building inside the loop,
    // under the trace of its case.
    std::function<std::unique_ptr<DocNode>()> build;
    // The walk depends on this id. The two cases with a caption build the same tree and differ
    // only here: the HTML visitor meets the caption before the rows, the Latex one after them.
    int visitorId;
    Calls expected;
  };
  const std::vector<Case> cases = {
      {"empty composite",
       [] { return std::make_unique<DocPara>(nullptr); },
       DocVisitor_Other,
       {"visitPre DocPara", "visitPost DocPara"}},
      {"table with caption, HTML", [] { return tableWithRows(true); }, DocVisitor_Html,
       concat({{"visitPre DocHtmlTable"},
               captionCalls,
               rowCalls("r1"),
               rowCalls("r2"),
               {"visitPost DocHtmlTable"}})},
      {"table with caption, other format", [] { return tableWithRows(true); }, DocVisitor_Latex,
       concat({{"visitPre DocHtmlTable"},
               rowCalls("r1"),
               rowCalls("r2"),
               captionCalls,
               {"visitPost DocHtmlTable"}})},
      {"table without caption", [] { return tableWithRows(false); }, DocVisitor_Html,
       concat({{"visitPre DocHtmlTable"},
               rowCalls("r1"),
               rowCalls("r2"),
               {"visitPost DocHtmlTable"}})},
      {"simple section with title",
       []
       {
         // The title is set apart from the children, yet it is walked like a composite of its own,
         // inside the section and ahead of the body.
         auto s = std::make_unique<DocSimpleSect>(nullptr, DocSimpleSect::Note);
         auto title = std::make_unique<DocTitle>(s.get());
         title->children().append(new DocWord(title.get(), "T"));
         s->setTitle(std::move(title));
         paraWith(s->children(), s.get(), "body");
         return s;
       },
       DocVisitor_Other,
       {"visitPre DocSimpleSect", "visitPre DocTitle", "visit DocWord:T", "visitPost DocTitle",
        "visitPre DocPara", "visit DocWord:body", "visitPost DocPara", "visitPost DocSimpleSect"}},
      {"simple section without title",
       []
       {
         // Without a title the walk goes straight to the body; no empty pair of DocTitle calls
         // stands in for it.
         auto s = std::make_unique<DocSimpleSect>(nullptr, DocSimpleSect::Note);
         paraWith(s->children(), s.get(), "body");
         return s;
       },
       DocVisitor_Other,
       {"visitPre DocSimpleSect", "visitPre DocPara", "visit DocWord:body", "visitPost DocPara",
        "visitPost DocSimpleSect"}},
      {"parameter list walks only its paragraphs",
       []
       {
         // Names and types go into lists of their own and bring no calls: of "a", "b", "int" and
         // "desc" only the last is visited. A visitor that needs the names has to read them from
         // the list node.
         auto pl = std::make_unique<DocParamList>(nullptr, DocParamSect::Param,
                                                  DocParamSect::Unspecified);
         pl->parameters().append(new DocWord(pl.get(), "a"));
         pl->parameters().append(new DocWord(pl.get(), "b"));
         pl->paramTypes().append(new DocWord(pl.get(), "int"));
         auto *p = pl->paragraphs().append(new DocPara(pl.get()));
         p->children().append(new DocWord(p, "desc"));
         return pl;
       },
       DocVisitor_Other,
       {"visitPre DocParamList", "visitPre DocPara", "visit DocWord:desc", "visitPost DocPara",
        "visitPost DocParamList"}},
      {"simple list item walks its paragraph",
       []
       {
         // The item comes with its paragraph, so the test fills paragraph() and appends none.
         auto item = std::make_unique<DocSimpleListItem>(nullptr);
         item->paragraph()->children().append(new DocWord(item->paragraph(), "x"));
         return item;
       },
       DocVisitor_Other,
       {"visitPre DocSimpleListItem", "visitPre DocPara", "visit DocWord:x", "visitPost DocPara",
        "visitPost DocSimpleListItem"}},
      {"copy makes no call",
       [] { return std::make_unique<DocCopy>(nullptr, QCString("target"), true, true); },
       DocVisitor_Other,
       {}},
  };
  for (const Case &c : cases)
  {
    // All cases share one expectation below, so the name is what tells a failing case from the
    // others.
    SCOPED_TRACE(c.name);
    std::unique_ptr<DocNode> tree = c.build();
    RecordingVisitor v(c.visitorId);
    tree->accept(&v);
    EXPECT_EQ(v.calls, c.expected);
  }
}

// Kind_Ref alone does not prove that a node is a DocRef, since DocCite reports it too. Code that
// casts by kind() has to allow for that.
TEST(DocNodeWalk, KindsThatAreEasyToGetWrong)
{
  DocCite cite(nullptr, "key", "");
  DocInternalRef iref(nullptr, "file#anchor");
  DocRef ref(nullptr, "x", "");
  EXPECT_EQ(cite.kind(), DocNode::Kind_Ref); // a citation reports the reference kind
  EXPECT_EQ(ref.kind(), DocNode::Kind_Ref);
  EXPECT_EQ(iref.kind(), DocNode::Kind_InternalRef);
  // Pins the number of one enumerator, so that a shift in the numbering of the kinds shows up
  // here.
  EXPECT_EQ(DocNode::Kind_VhdlFlow, 50);
}

// take() gives ownership back to the caller and closes the gap: after take(0) on {a, b} the count
// is 1 and b comes first. findRef() gives the index of a node, or -1 once the node has left the
// list.
TEST(DocNodeList, TakeHandsANodeOutAndFindRefGivesPositions)
{
  DocRoot root(false, false);
  DocNodeList &kids = root.children();
  DocNode *a = kids.append(new DocWord(&root, "a"));
  DocNode *b = kids.append(new DocWord(&root, "b"));
  EXPECT_EQ(kids.findRef(b), 1);
  std::unique_ptr<DocNode> taken = kids.take(0);
  EXPECT_EQ(taken.get(), a);
  EXPECT_EQ(kids.count(), 1u);
  EXPECT_EQ(kids.findRef(a), -1);
  EXPECT_EQ(kids.getFirst(), b);
  // Declared after root, so it is destroyed first and never outlives the parent it points to.
  DocPara para(&root);
  // The word was constructed with root as its parent, so it gets the new one before it moves into
  // the other list.
  taken->setParent(&para);
  para.children().append(std::move(taken));
  EXPECT_EQ(static_cast<DocWord *>(para.children().at(0))->word(), "a");
}

// Nodes and the arrays of long lists are kept for the next trees: lists that grow, shrink,
// move between threads and are freed in any order must keep every node exactly once.
TEST(DocNodeList, LongListsGrowShrinkAndOutliveTheirThread)
{
  // Appends n words whose text is their index, so that the words read back later tell which nodes
  // are left and in what order.
  auto fill = [](DocRoot &root, int n)
  {
    for (int i = 0; i < n; i++)
      root.children().append(new DocWord(&root, std::to_string(i).c_str()));
  };
  // Rounds two and three build after the trees of the round before have been freed, which is when
  // kept memory can be used again.
  for (int round = 0; round < 3; round++)
  {
    std::vector<std::unique_ptr<DocRoot>> roots;
    // The sizes fix the indexes used below: roots[2] holds 700 words, roots[3] 5000 and roots[4]
    // 20000.
    for (int n : {40, 100, 700, 5000, 20000})
    {
      roots.push_back(std::make_unique<DocRoot>(false, false));
      fill(*roots.back(), n);
    }
    DocNodeList &kids = roots[3]->children();
    // Moves word 2500 from the middle to the front and then cuts the list to ten entries. What
    // stays is 2500 followed by 0 to 8; word 9 is by then the eleventh entry and goes with the
    // rest.
    std::unique_ptr<DocNode> mid = kids.take(2500);
    kids.insert(0, std::move(mid));
    while (kids.count() > 10)
      kids.removeLast();
    std::vector<std::string> words;
    for (DocNode *n : kids)
      words.push_back(static_cast<DocWord *>(n)->word().str());
    EXPECT_EQ(words,
              (std::vector<std::string>{"2500", "0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    // This list was not touched, so its count and last word show that shrinking another list left
    // it alone.
    EXPECT_EQ(roots[4]->children().count(), 20000u);
    EXPECT_EQ(static_cast<DocWord *>(roots[4]->children().getLast())->word(), "19999");
    roots.erase(roots.begin() + 2); // freed out of order
  }

  // built on another thread, freed on this one, and the other way round
  std::unique_ptr<DocRoot> fromThread;
  // join() completes the building before the next statement reads fromThread, so no lock is
  // needed. It may not be dropped either: destroying a thread that is still joinable ends the
  // program.
  std::thread(
      [&]
      {
        fromThread = std::make_unique<DocRoot>(false, false);
        fill(*fromThread, 3000);
      })
      .join();
  EXPECT_EQ(fromThread->children().count(), 3000u);
  fromThread.reset();
  auto here = std::make_unique<DocRoot>(false, false);
  fill(*here, 3000);
  // The pointer is captured by reference, so the other thread frees the tree and clears this very
  // variable, which the check after the join relies on.
  std::thread([&] { here.reset(); }).join();
  EXPECT_EQ(here, nullptr);
}

namespace
{
// Reaches children() through the concrete class, as a plain function that can be stored in a
// table. The cast is unchecked, so n has to be a T.
template <class T> DocNodeList &kidsOf(DocNode *n)
{
  return static_cast<T *>(n)->children();
}

// Pairs a factory with the accessor for the children of what it makes, so that the deep tree can
// descend without knowing the class. Both have to name the same class; a mismatch would be a wrong
// cast.
struct CompositeMaker
{
  std::function<DocNode *(DocNode *)> make;
  DocNodeList &(*kids)(DocNode *);
};

// Holds one attribute, so that nodes built with it have something to carry. It lives at namespace
// scope and so outlasts the trees of the test, which matters where addLeaves() passes its address.
const HtmlAttribList g_attrs = []
{
  HtmlAttribList l;
  l.append({"class", "c"});
  return l;
}();

// One of each composite kind; each can hold any node for this test.
const std::vector<CompositeMaker> &composites()
{
  // Built on first use and shared afterwards. The deep tree picks entries by level, so a new kind
  // added here is covered without further changes as long as the tree has at least as many levels
  // as entries.
  static const std::vector<CompositeMaker> makers = {
      {[](DocNode *p) { return new DocPara(p); }, kidsOf<DocPara>},
      {[](DocNode *p) { return new DocTitle(p); }, kidsOf<DocTitle>},
      {[](DocNode *p) { return new DocSection(p, 1, "s"); }, kidsOf<DocSection>},
      {[](DocNode *p) { return new DocAutoList(p, 0, true, 1); }, kidsOf<DocAutoList>},
      {[](DocNode *p) { return new DocAutoListItem(p, 0, 1); }, kidsOf<DocAutoListItem>},
      {[](DocNode *p) { return new DocSimpleSect(p, DocSimpleSect::See); }, kidsOf<DocSimpleSect>},
      {[](DocNode *p) { return new DocSimpleList(p); }, kidsOf<DocSimpleList>},
      {[](DocNode *p) { return new DocParamSect(p, DocParamSect::Param); }, kidsOf<DocParamSect>},
      {[](DocNode *p) { return new DocHtmlList(p, g_attrs, DocHtmlList::Ordered); },
       kidsOf<DocHtmlList>},
      {[](DocNode *p) { return new DocHtmlListItem(p, g_attrs, 1); }, kidsOf<DocHtmlListItem>},
      {[](DocNode *p) { return new DocHtmlDescList(p, g_attrs); }, kidsOf<DocHtmlDescList>},
      {[](DocNode *p) { return new DocHtmlDescTitle(p, g_attrs); }, kidsOf<DocHtmlDescTitle>},
      {[](DocNode *p) { return new DocHtmlDescData(p); }, kidsOf<DocHtmlDescData>},
      {[](DocNode *p) { return new DocHtmlTable(p, g_attrs); }, kidsOf<DocHtmlTable>},
      {[](DocNode *p) { return new DocHtmlCaption(p, g_attrs); }, kidsOf<DocHtmlCaption>},
      {[](DocNode *p) { return new DocHtmlRow(p, g_attrs); }, kidsOf<DocHtmlRow>},
      {[](DocNode *p) { return new DocHtmlCell(p, g_attrs, true); }, kidsOf<DocHtmlCell>},
      {[](DocNode *p) { return new DocHtmlHeader(p, g_attrs, 2); }, kidsOf<DocHtmlHeader>},
      {[](DocNode *p) { return new DocHtmlBlockQuote(p, g_attrs); }, kidsOf<DocHtmlBlockQuote>},
      {[](DocNode *p) { return new DocHRef(p, g_attrs, "http://x", ""); }, kidsOf<DocHRef>},
      {[](DocNode *p) { return new DocInternal(p); }, kidsOf<DocInternal>},
      {[](DocNode *p) { return new DocImage(p, g_attrs, "a.png", DocImage::Html); },
       kidsOf<DocImage>},
      {[](DocNode *p) { return new DocDotFile(p, "g.dot", ""); }, kidsOf<DocDotFile>},
      {[](DocNode *p) { return new DocMscFile(p, "g.msc", ""); }, kidsOf<DocMscFile>},
      {[](DocNode *p) { return new DocVhdlFlow(p); }, kidsOf<DocVhdlFlow>},
      {[](DocNode *p) { return new DocLink(p, "#t"); }, kidsOf<DocLink>},
      {[](DocNode *p) { return new DocRef(p, "t", ""); }, kidsOf<DocRef>},
      {[](DocNode *p) { return new DocInternalRef(p, "f#a"); }, kidsOf<DocInternalRef>},
      {[](DocNode *p) { return new DocSecRefList(p); }, kidsOf<DocSecRefList>},
      {[](DocNode *p) { return new DocSecRefItem(p, "t"); }, kidsOf<DocSecRefItem>},
      {[](DocNode *p) { return new DocXRefItem(p, 1, "todo"); }, kidsOf<DocXRefItem>},
      {[](DocNode *p)
       {
         // This constructor takes no parent, so the node is linked by hand to match the other
         // makers.
         DocNode *t = new DocText;
         t->setParent(p);
         return t;
       },
       kidsOf<DocText>},
  };
  return makers;
}

// Every leaf kind, including the two that own nodes of their own.
void addLeaves(DocNodeList &list, DocNode *p)
{
  list.append(new DocWord(p, "w"));
  list.append(new DocLinkedWord(p, "lw", "", "file", "anchor", "tip"));
  list.append(new DocWhiteSpace(p, " "));
  list.append(new DocSymbol(p, DocSymbol::Uml, 'o'));
  list.append(new DocURL(p, "http://x", false));
  list.append(new DocStyleChange(p, 1, DocStyleChange::Bold, true, &g_attrs));
  list.append(new DocVerbatim(p, "", "text", DocVerbatim::Code, false, ""));
  list.append(new DocLineBreak(p));
  list.append(new DocHorRuler(p));
  list.append(new DocSimpleSectSep(p));
  list.append(new DocAnchor(p, "a", true));
  list.append(new DocInclude(p, "f.cpp", "", DocInclude::Include, false, "", ""));
  list.append(new DocIncOperator(p, DocIncOperator::Line, "pat", "", false, ""));
  list.append(new DocFormula(p, 12345));
  list.append(new DocIndexEntry(p, nullptr, nullptr));
  list.append(new DocCite(p, "key", ""));
  list.append(new DocCopy(p, "target", true, false));
  auto *item = static_cast<DocSimpleListItem *>(list.append(new DocSimpleListItem(p)));
  // This word, like those put into the parameter list below, does not hang in an ordinary
  // children() list; it is freed only if the node that holds it frees it.
  item->paragraph()->children().append(new DocWord(item->paragraph(), "in item"));
  auto *pl = static_cast<DocParamList *>(
      list.append(new DocParamList(p, DocParamSect::Param, DocParamSect::In)));
  pl->parameters().append(new DocWord(pl, "x"));
  pl->paramTypes().append(new DocWord(pl, "int"));
  pl->paragraphs().append(new DocPara(pl))->children().append(new DocWord(pl, "d"));
}
} // namespace

// Chains 200 composites below one root, with a set of leaves beside each, so that both the walk
// and the release pass through the kinds at depth.
TEST(DocNodeTree, DeepTreeOfEveryKindIsFreedThroughItsRootAndWalksBalanced)
{
  auto root = std::make_unique<DocRoot>(false, false);
  DocNode *parent = root.get();
  DocNodeList *list = &root->children();
  for (int level = 0; level < 200; level++)
  {
    // There are 32 makers, so 200 levels go round six times and then use the first eight once
    // more.
    const CompositeMaker &m = composites()[level % composites().size()];
    // The leaves go in first, so each list ends with the composite that leads to the next level.
    addLeaves(*list, parent);
    DocNode *n = list->append(m.make(parent));
    // Caption and title are held apart from the children, so these two kinds get theirs here to
    // have them walked and freed too.
    if (auto *t = dynamic_cast<DocHtmlTable *>(n))
      t->setCaption(std::make_unique<DocHtmlCaption>(t, g_attrs));
    if (auto *s = dynamic_cast<DocSimpleSect *>(n)) s->setTitle(std::make_unique<DocTitle>(s));
    // Parent and list have to move down together, or the next nodes would name one node as parent
    // and live in another.
    parent = n;
    list = &m.kids(n);
  }

  // Every visitPre is closed by the visitPost of the same class, innermost first.
  RecordingVisitor v;
  root->accept(&v);
  // A stack of the classes entered and not yet left. A visitPre pushes its name, a visitPost has
  // to match the top and pops it; plain visit calls are leaves and pass by.
  std::vector<std::string> open;
  int deepest = 0;
  for (const std::string &call : v.calls)
  {
    if (call.rfind("visitPre ", 0) == 0)
    {
      // Nine characters are the length of "visitPre " with its blank; the longer "visitPost "
      // takes ten.
      open.push_back(call.substr(9));
      deepest = std::max(deepest, (int)open.size());
    }
    else if (call.rfind("visitPost ", 0) == 0)
    {
      // Has to be an ASSERT: going on with an empty stack would call back() on an empty vector.
      ASSERT_FALSE(open.empty()) << call;
      ASSERT_EQ(open.back(), call.substr(10));
      open.pop_back();
    }
  }
  EXPECT_TRUE(open.empty());
  // The root and the 200 levels are open together at the last composite, which makes 201. Leaves
  // that hold a paragraph may reach deeper, so this is a lower bound.
  EXPECT_GE(deepest, 201);
  root.reset(); // the sanitizers report anything left behind
}

TEST(HtmlAttribList, CopiesFindAndText)
{
  auto original = std::make_unique<HtmlAttribList>();
  original->append({"NAME", "v1"});
  original->append({"c", "x"});
  original->append({"c", "second"});
  HtmlAttribList copy = *original;
  // The original goes before the copy is read, so the copy has to stand on its own.
  original.reset();
  ASSERT_EQ(copy.count(), 3u);
  EXPECT_EQ(copy.find("c"), "x");          // the first of equal names
  EXPECT_TRUE(copy.find("name").isNull()); // names compare case-sensitively
  EXPECT_TRUE(copy.find("missing").isNull());
  EXPECT_TRUE(HtmlAttribList().find("c").isNull());

  HtmlAttribList one;
  one.append({"c", "x"});
  // Each attribute brings its own leading blank, so the text can follow a tag name directly.
  EXPECT_STREQ(one.toString().data(), " c=\"x\"");
  HtmlAttribList raw; // values are neither escaped nor dropped when empty
  raw.append({"a", "<&\""});
  raw.append({"e", ""});
  EXPECT_STREQ(raw.toString().data(), " a=\"<&\"\" e=\"\"");
  EXPECT_TRUE(HtmlAttribList().toString().isEmpty());
}

TEST(DocNodeFields, IncludeExtensionAndFormulaPlacement)
{
  struct ExtCase
  {
    const char *file;
    const char *extension;
  };
  // The extension runs from the last dot and includes it: "a.b.cpp" gives ".cpp", a trailing dot
  // gives just ".", and a name without a dot gives an empty text.
  for (const ExtCase &c : {ExtCase{"a.b.cpp", ".cpp"}, ExtCase{"Makefile", ""}, ExtCase{"x.", "."}})
  {
    DocInclude inc(nullptr, c.file, "", DocInclude::Include, false, "", "");
    EXPECT_EQ(inc.extension().str(), c.extension) << c.file;
  }

  FormulaDict dict;
  // The formula nodes look up their id in this global while they are constructed. The old pointer
  // returns right after the last constructor, since dict is a local and the global must not go on
  // pointing to it.
  FormulaDict *saved = Quorvex::formulaNameDict;
  Quorvex::formulaNameDict = &dict;
  Formula dollar("$x^2$");
  Formula display("\\[x^2\\]");
  // Entries are found by a key made from the formula's id, here built the same way. Taking the ids
  // from the formulas spares the test from assuming numbers.
  for (Formula *f : {&dollar, &display})
    dict.insert(QCString().sprintf("\\form#%d", f->getId()), f);

  DocFormula inlineF(nullptr, dollar.getId());
  DocFormula displayF(nullptr, display.getId());
  // This id is not in the dictionary, which leaves name and text empty but still gives a usable
  // node.
  DocFormula unknownF(nullptr, display.getId() + 1000);
  Quorvex::formulaNameDict = saved;

  // The placement follows from the text: "$x^2$" is inline, while "\\[x^2\\]" is not.
  EXPECT_TRUE(inlineF.isInline());
  EXPECT_EQ(inlineF.name(), QCString().sprintf("form_%d", dollar.getId()));
  EXPECT_EQ(inlineF.text(), "$x^2$");
  EXPECT_FALSE(displayF.isInline());
  EXPECT_TRUE(unknownF.text().isEmpty());
  EXPECT_TRUE(unknownF.name().isEmpty());
  EXPECT_TRUE(unknownF.isInline()); // an empty text counts as inline
}

TEST(DocNodeFields, TypeAndStyleNames)
{
  EXPECT_STREQ(DocSimpleSect(nullptr, DocSimpleSect::Author).typeString(), "author");
  // Both author types share one name, so typeString() cannot be turned back into a type without
  // loss.
  EXPECT_STREQ(DocSimpleSect(nullptr, DocSimpleSect::Authors).typeString(), "author");
  EXPECT_STREQ(DocSimpleSect(nullptr, DocSimpleSect::Invar).typeString(), "invariant");
  EXPECT_STREQ(DocSimpleSect(nullptr, DocSimpleSect::Unknown).typeString(), "unknown");
  EXPECT_STREQ(DocStyleChange(nullptr, 0, DocStyleChange::Italic, true).styleString(), "em");
  // A number forced in by a cast that matches no style gives a fixed text and not a null pointer.
  EXPECT_STREQ(DocStyleChange(nullptr, 0, (DocStyleChange::Style)15, true).styleString(),
               "<invalid>");
}
