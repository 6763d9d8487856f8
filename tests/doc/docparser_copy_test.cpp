/*
 * Parses short texts and checks what the copy commands and \xrefitem bring into the tree and which
 * warnings they give. Both depend on globals that have to be filled before the parse: makePages()
 * sets up the pages that copies come from, makeTodoList() the list behind \xrefitem. Plain cases
 * go as rows of text, tree and warnings to checkRows(), together with such a setup function. Where
 * a member or the fields of a node are needed, the test calls validatingParseDoc() itself inside
 * inParser().
 */
#include <gtest/gtest.h>

#include <string>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "groupdef.h"
#include "memberdef.h"
#include "pagedef.h"
#include "parsefixture.h"
#include "reflist.h"

using namespace parsefixture;

namespace
{
/** A page "src" with brief and detailed text, one whose text copies itself, and a group. */
void makePages()
{
  Quorvex::pageSDict = new PageSDict(17);
  auto *src = new PageDef("p.doc", 1, "src", "Details here.", "Source");
  src->setBriefDescription("Brief here.", "p.doc", 1);
  Quorvex::pageSDict->append("src", src);
  // Copies the page it belongs to, which sets up the recursion case.
  Quorvex::pageSDict->append("self", new PageDef("p.doc", 5, "self", "Me \\copydoc self", "Self"));
  Quorvex::pageSDict->append("ns::pg", new PageDef("p.doc", 9, "ns::pg", "Scoped.", "Scoped"));
}

// Wraps an expected body in the lines of the root node. The body has to end in a newline itself,
// as none is added.
std::string root(const std::string &inner)
{
  return "<root>\n" + inner + "</root>\n";
}
} // namespace

// \copydoc gives the brief text and then the details, as two paragraphs. An unknown target costs
// only the command, and a recursive one stops with a warning.
TEST(DocCopy, CopiesFromPages)
{
  const std::string brief = ".<para>\n..Brief here. \n.</para>\n";
  const std::string details = ".<para>\n..Details here. \n.</para>\n";
  checkRows(
      {
          {"\\copybrief src", "<root>\n" + brief + "</root>\n", ""},
          {"\\copydetails src", "<root>\n" + details + "</root>\n", ""},
          {"\\copydoc src", "<root>\n" + brief + details + "</root>\n", ""},
          // "#" separates scopes as "::" does
          {"\\copydoc ns#pg", root(".<para>\n..Scoped. \n.</para>\n"), ""},
          {"\\copydoc nothing\n\nNext", root(".<para>\n..Next \n.</para>\n"),
           "test.h:1: Warning: target nothing of \\copydoc command not found\n"},
          // the page's own copy finds the page on the copy stack: its text comes once
          {"\\copydoc self", root(".<para>\n..Me \n.</para>\n"),
           "test.h:2: Warning: recursive call chain of \\copydoc commands detected at 2\n"},
      },
      makePages);
}

TEST(DocCopy, ArgumentErrorsKeepTheRestOfTheText)
{
  checkRows(
      {
          {"\\copydoc\n\nStill here", root(".<para>\n..Still here \n.</para>\n"),
           "test.h:3: Warning: expected whitespace after copydoc command\n"},
          {"\\copybrief <b>x</b>\n\nStill here",
           root(".<para>\n..x\n.</para>\n.<para>\n..Still here \n.</para>\n"),
           "test.h:1: Warning: unexpected token TK_HTMLTAG as the argument of copybrief\n"
           "test.h:1: Warning: found </b> tag without matching <b>\n"},
      },
      makePages);
}

namespace
{
void makeTodoList(bool on)
{
  // The list below is filled for either value, so an empty tree with the switch off is due to the
  // switch and not to a missing list.
  Config_getBool("GENERATE_TODOLIST") = on;
  Quorvex::xrefLists = new SDict<RefList>(17);
  auto *todo = new RefList("todo", "Todo List", "Todo");
  Quorvex::xrefLists->append("todo", todo);
  int id = todo->addRefItem();
  todo->getRefItem(id)->text = "Fix <b>it</b>";
  todo->getRefItem(id)->listAnchor = "_todo000001";
}

// Returns "file anchor title" of the items found in the first paragraph, then a newline, the
// printed tree and the warnings. With memberName the text is parsed as the documentation of a
// variable of that name.
std::string xrefFacts(const std::string &text, const char *memberName = nullptr)
{
  TempDir dir;
  std::string facts = dir.file("facts");
  Parsed p = inParser(
      [&]
      {
        makeTodoList(true);
        MemberDef *md =
            memberName ? new MemberDef("a.h", 3, 1, "int", memberName, "", nullptr, Public, Normal,
                                       false, Member, MemberType_Variable, nullptr, nullptr)
                       : nullptr;
        std::unique_ptr<DocNode> root(validatingParseDoc("test.h", 1, nullptr, md, text.c_str(),
                                                         false, false, nullptr, false, false));
        std::string s;
        // The first child is cast unchecked, so the text has to yield a paragraph.
        auto *para =
            static_cast<DocPara *>(static_cast<DocRoot *>(root.get())->children().getFirst());
        for (DocNode *n : para->children())
          if (n->kind() == DocNode::Kind_XRefItem)
          {
            auto *x = static_cast<DocXRefItem *>(n);
            s += x->file().str() + " " + x->anchor().str() + " " + x->title().str();
          }
        // The facts leave the callback through a file, as its return value is the tree to print.
        writeFile(facts, s);
        return root;
      });
  return readFile(facts) + "\n" + p.tree + p.warnings;
}
} // namespace

TEST(DocXRefItem, TodoItemWithTheListOnAndOff)
{
  EXPECT_EQ(xrefFacts("\\xrefitem todo 1."),
            "todo _todo000001 Todo\n"
            "<root>\n.<para>\n..<xrefitem file=\"todo\" anchor=\"_todo000001\" title=\"Todo\"/>\n"
            "...<para>\n....Fix <bold>it</bold>\n...</para>\n..<xrefitem/>\n.</para>\n</root>\n");
  checkRows({{"\\xrefitem todo 1.", "<root>\n</root>\n", ""}}, [] { makeTodoList(false); });
}

TEST(DocXRefItem, AnonymousMemberCannotBeLinked)
{
  // An anonymous member leaves "@" for both file and anchor and keeps the title. The nine
  // characters compared are that first line with its newline.
  EXPECT_EQ(xrefFacts("\\xrefitem todo 1.", "@0").substr(0, 9), "@ @ Todo\n");
}

// Parameters described in copied text count as documented: the page "pp" describes b, so only the
// text without the copy is warned about.
TEST(DocCopy, ParametersDocumentedInCopiedTextCount)
{
  auto warnings = [](const char *text)
  {
    return inParser(
               [&]
               {
                 makePages();
                 Quorvex::pageSDict->append(
                     "pp", new PageDef("p.doc", 1, "pp", "\\param b the second", "P"));
                 auto *cls = new ClassDef("a.h", 1, 1, "C", ClassDef::Class);
                 ArgumentList al;
                 for (const char *n : {"a", "b"})
                 {
                   auto a = std::make_unique<Argument>();
                   a->type = "int";
                   a->name = n;
                   al.push_back(std::move(a));
                 }
                 auto *md = new MemberDef("a.h", 3, 1, "void", "f", "", nullptr, Public, Normal,
                                          false, Member, MemberType_Function, nullptr, &al);
                 md->setMemberClass(cls);
                 // The warning points to this place, a.h:5, and not to the test.h:1 given to the
                 // parse.
                 md->setDocumentation("doc", "a.h", 5);
                 delete validatingParseDoc("test.h", 1, nullptr, md, text, false, false, nullptr,
                                           false, false);
                 return nullptr;
               })
        .warnings;
  };
  EXPECT_EQ(warnings("\\param a the first\n\n\\copydoc pp"), "");
  EXPECT_EQ(warnings("\\param a the first"),
            "a.h:5: Warning: The following parameters of C::f(int a, int b) are not documented:\n"
            "  parameter 'b'\n");
}
