// Comment commands that say what a comment documents: each row maps one comment to the entry
// fields it sets, the text it leaves for the markup engine and the warnings it gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commentscanfixture.h"
#include "util.h"

namespace
{

const char *const OVERLOAD = "@OVERLOAD@"; // stands for the translated overload text

// The defaults describe an entry that the scan leaves untouched, so a row names only the fields
// its comment changes, and runTable still compares all the others with their defaults. Rows use
// designated initializers, which must follow the order of declaration here. A new field has an
// effect only once runTable compares it as well.
struct CmdCase
{
  const char *name;
  const char *input;
  int section = Entry::EMPTY_SEC;
  const char *entryName = "";
  const char *args = "";
  const char *includeFile = "";
  const char *includeName = "";
  const char *relates = "";
  RelatesType relatesType = Simple;
  Protection protection = Public; // of the entry
  Protection prot = Public;       // handed back for the members that follow
  bool stat = false;
  Specifier virt = Normal;
  // The default -1 stands for a comment without an initializer command. The rows expect 0 after
  // \hideinitializer and 100000 after \showinitializer, so 0 cannot serve as the "not set" value.
  int initLines = -1;
  // One flag is compared with both callGraph and callerGraph, so a row cannot describe a comment
  // that sets just one of them.
  bool graphs = false; // both call graph flags
  bool subGrouping = true;
  // Base names in the order the scan added them, joined by commas without blanks.
  const char *extends = "";
  const char *brief = "";
  const char *doc = "";
  std::vector<std::string> prototypes = {};
  // The exact stderr text, line ends included. The empty default makes an unexpected warning fail
  // the row.
  const char *warnings = "";
  bool internalDocs = false;
};

// Puts the translated overload text in place of the first marker, so "@OVERLOAD@Text " becomes
// that text followed by "Text ". A string without the marker comes back unchanged, which lets
// runTable pass every expected brief and doc through here.
std::string expand(const char *text)
{
  std::string s = text;
  size_t pos = s.find(OVERLOAD);
  if (pos != std::string::npos) s.replace(pos, strlen(OVERLOAD), getOverloadDocs().str());
  return s;
}

class CommentCommands : public CommentScanTest
{
protected:
  // Scans each row into a fresh Entry and BlockCall, then compares the results field by field. The
  // checks are EXPECT and not ASSERT, so one wrong field hides neither the other fields nor the
  // rows after it.
  void runTable(const std::vector<CmdCase> &cases)
  {
    for (const CmdCase &c : cases)
    {
      // All rows fail on the same source lines below, so the row's name has to be added to each
      // failure message.
      SCOPED_TRACE(c.name);
      // Set for every row and not only where it is true, so that a row with internalDocs does not
      // change how the next one treats \internal.
      Config_getBool("INTERNAL_DOCS") = c.internalDocs;
      // The same parser serves all rows. Without this, prototypes collected for one row would
      // still be in the list when the next row compares it.
      parser->prototypes.clear();
      Entry e;
      BlockCall call;
      // The scan has to run inside the capture for its warnings to be compared. The lambda takes e
      // and call by reference, so what it fills in can be read afterwards.
      std::string warnings = stderrOf([&] { scan(e, c.input, call); });
      EXPECT_EQ(e.section, c.section);
      EXPECT_EQ(e.name.str(), c.entryName);
      EXPECT_EQ(e.args.str(), c.args);
      EXPECT_EQ(e.includeFile.str(), c.includeFile);
      EXPECT_EQ(e.includeName.str(), c.includeName);
      EXPECT_EQ(e.relates.str(), c.relates);
      EXPECT_EQ(e.relatesType, c.relatesType);
      EXPECT_EQ(e.protection, c.protection);
      // Kept apart from the entry's own protection: \privatesection changes both, while \protected
      // changes the entry and leaves this one Public.
      EXPECT_EQ(call.prot, c.prot);
      EXPECT_EQ(e.stat, c.stat);
      EXPECT_EQ(e.virt, c.virt);
      EXPECT_EQ(e.initLines, c.initLines);
      EXPECT_EQ(e.callGraph, c.graphs);
      EXPECT_EQ(e.callerGraph, c.graphs);
      EXPECT_EQ(e.subGrouping, c.subGrouping);
      // The bases are flattened into one string so that a single comparison covers their number,
      // names and order. With Base and a.I the first adds no comma and the second adds one, which
      // gives "Base,a.I".
      std::string bases;
      for (const BaseInfo &bi : e.extends)
        bases += (bases.empty() ? "" : ",") + bi.name.str();
      EXPECT_EQ(bases, c.extends);
      EXPECT_EQ(e.brief.str(), expand(c.brief));
      EXPECT_EQ(e.doc.str(), expand(c.doc));
      // The whole list is compared, so a row that names no prototype also checks that the scan
      // collected none.
      EXPECT_EQ(parser->prototypes, c.prototypes);
      EXPECT_EQ(warnings, c.warnings);
    }
  }
};

// A missing name still sets the section and keeps the text after the command; the scan only adds a
// warning. \file is different: without a name it takes that of the scanned file, test.h, and gives
// no warning.
TEST_F(CommentCommands, CompoundsAndPages)
{
  // In the first row the words after \class become the name, the include file and the include name
  // in turn, and only a blank is left as doc. Dots in class and namespace names become "::", and a
  // protocol gets "-p" appended. A page title keeps its line end in args when there is one, so "
  // Introduction\n" and " Introduction" are separate rows. \tableofcontents sets stat on a page
  // but not on a class.
  runTable({
      {.name = "class with header and include name",
       .input = "\\class A::B b.h <b.h>",
       .section = Entry::CLASSDOC_SEC,
       .entryName = "A::B",
       .includeFile = "b.h",
       .includeName = "<b.h>",
       .doc = " "},
      {.name = "dots in a class name",
       .input = "\\class A.B\nText",
       .section = Entry::CLASSDOC_SEC,
       .entryName = "A::B",
       .doc = "Text "},
      {.name = "protocol",
       .input = "@protocol P",
       .section = Entry::PROTOCOLDOC_SEC,
       .entryName = "P-p"},
      {.name = "category",
       .input = "\\category Cls (Ext)\n",
       .section = Entry::CATEGORYDOC_SEC,
       .entryName = "Cls (Ext)"},
      {.name = "class without a name",
       .input = "\\class\nText",
       .section = Entry::CLASSDOC_SEC,
       .doc = "Text ",
       .warnings = "test.h:1: Warning: missing argument after \\class.\n"},
      {.name = "struct without a name",
       .input = "\\struct\nText",
       .section = Entry::STRUCTDOC_SEC,
       .doc = "Text ",
       .warnings = "test.h:1: Warning: missing argument after \\class.\n"},
      {.name = "namespace with dots",
       .input = "\\namespace a.b\n",
       .section = Entry::NAMESPACEDOC_SEC,
       .entryName = "a::b"},
      {.name = "enum without a name",
       .input = "\\enum\n",
       .section = Entry::ENUMDOC_SEC,
       .warnings = "test.h:1: Warning: missing argument after \\enum.\n"},
      {.name = "file without a name",
       .input = "\\file",
       .section = Entry::FILEDOC_SEC,
       .entryName = "test.h",
       .doc = "\n\n"},
      {.name = "file with a quoted name",
       .input = "\\file \"my file.h\"\nText",
       .section = Entry::FILEDOC_SEC,
       .entryName = "my file.h",
       .doc = "Text "},
      {.name = "page with its title on its line",
       .input = "\\page intro Introduction\nText",
       .section = Entry::PAGEDOC_SEC,
       .entryName = "intro",
       .args = " Introduction\n",
       .doc = "Text "},
      {.name = "page title at the end of the block",
       .input = "\\page intro Introduction",
       .section = Entry::PAGEDOC_SEC,
       .entryName = "intro",
       .args = " Introduction"},
      {.name = "main page title at the end of the block",
       .input = "\\mainpage My Project",
       .section = Entry::MAINPAGEDOC_SEC,
       .entryName = "mainpage",
       .args = "My Project"},
      {.name = "page without a name",
       .input = "\\page\n",
       .section = Entry::PAGEDOC_SEC,
       .warnings = "test.h:1: Warning: missing argument after \\page.\n"},
      {.name = "table of contents of a page",
       .input = "\\page p T\n\\tableofcontents",
       .section = Entry::PAGEDOC_SEC,
       .entryName = "p",
       .args = " T\n",
       .stat = true},
      {.name = "table of contents of a class",
       .input = "\\class C\n\\tableofcontents",
       .section = Entry::CLASSDOC_SEC,
       .entryName = "C"},
  });
}

// These commands hand their declaration to the parser's prototypes and leave the entry's name
// empty. \overload has two forms: alone on its line it keeps the section and puts the overload
// text into doc, with a declaration it sets OVERLOADDOC_SEC and collects the declaration instead.
TEST_F(CommentCommands, MembersAndPrototypes)
{
  // A line end inside open parentheses continues the prototype and is dropped, so "int f(int
  // a,\nint b)" is collected as "int f(int a,int b)". A prototype that runs to the end of the
  // block is still handed over, with a blank at its end, even if a parenthesis is left open.
  // \extends and \implements add to one list and keep the dot in a.I, unlike \class.
  runTable({
      {.name = "prototype over two lines",
       .input = "\\fn int f(int a,\nint b)\nText",
       .section = Entry::MEMBERDOC_SEC,
       .doc = "Text ",
       .prototypes = {"int f(int a,int b)"}},
      {.name = "prototype at the end of the block",
       .input = "\\fn void f(int)",
       .section = Entry::MEMBERDOC_SEC,
       .prototypes = {"void f(int) "}},
      {.name = "unbalanced prototype at the end of the block",
       .input = "\\var int (x",
       .section = Entry::MEMBERDOC_SEC,
       .prototypes = {"int (x "}},
      {.name = "macro",
       .input = "\\def MAX(a,b)\nText",
       .section = Entry::DEFINEDOC_SEC,
       .doc = "Text ",
       .prototypes = {"MAX(a,b)"}},
      {.name = "overload alone on its line", .input = "\\overload\nText", .doc = "@OVERLOAD@Text "},
      {.name = "overload at the end of the block", .input = "\\overload", .doc = "@OVERLOAD@"},
      {.name = "overload with a declaration",
       .input = "\\overload void f(int)\nText",
       .section = Entry::OVERLOADDOC_SEC,
       .doc = "Text ",
       .prototypes = {"void f(int)"}},
      {.name = "overload declaration at the end of the block",
       .input = "\\overload void f(int)",
       .section = Entry::OVERLOADDOC_SEC,
       .prototypes = {"void f(int) "}},
      {.name = "relatesalso",
       .input = "\\relatesalso Foo",
       .relates = "Foo",
       .relatesType = Duplicate,
       .doc = " "},
      {.name = "memberof",
       .input = "\\memberof ns::Foo",
       .relates = "ns::Foo",
       .relatesType = MemberOf,
       .doc = " "},
      {.name = "relates without a target",
       .input = "\\relates\n",
       .warnings = "test.h:1: Warning: Missing argument of \\relates or \\memberof command\n"},
      {.name = "extends and implements",
       .input = "\\extends Base\n\\implements a.I",
       .extends = "Base,a.I"},
      {.name = "inherit without a name",
       .input = "\\inherit +x",
       .doc = "x ",
       .warnings = "test.h:1: Warning: Invalid or missing name for \\inherit command\n"},
  });
}

// Covers commands that set a flag or rewrite text but leave the section at EMPTY_SEC.
TEST_F(CommentCommands, FlagsProtectionAndText)
{
  // \copydoc is split in two: a \copybrief goes into brief and a \copydetails into doc. Hidden
  // internal text leaves its line ends behind: the input "A\n\internal\nhidden\n\endinternal\nB"
  // has four, and so has its doc. In the last row the \if X inside the hidden text takes the first
  // \endif, so the second one closes \ifnot Y, which also ends the hidden text and lets B through.
  runTable({
      {.name = "protection section",
       .input = "\\privatesection",
       .protection = Private,
       .prot = Private},
      {.name = "protection of the entry only", .input = "\\protected", .protection = Protected},
      {.name = "initializer, graphs and sub-grouping",
       .input = "\\showinitializer \\callgraph \\callergraph \\nosubgrouping",
       .initLines = 100000,
       .graphs = true,
       .subGrouping = false},
      {.name = "hidden initializer", .input = "\\hideinitializer", .initLines = 0},
      {.name = "static after a brief",
       .input = "\\brief Brief \\static rest",
       .stat = true,
       .brief = "Brief",
       .doc = " \\static rest "},
      {.name = "pure", .input = "\\pure", .virt = Pure},
      {.name = "details", .input = "\\brief B \\details D", .brief = "B", .doc = "D "},
      {.name = "copydoc on its line",
       .input = "\\copydoc Foo::bar()\nText",
       .brief = "\\copybrief Foo::bar()\n",
       .doc = "\\copydetails Foo::bar()\nText "},
      {.name = "copydoc at the end of the block",
       .input = "\\copydoc Foo::bar()",
       .brief = "\\copybrief Foo::bar() \n",
       .doc = "\\copydetails Foo::bar() "},
      {.name = "index entry",
       .input = "\\addindex foo bar\nText",
       .doc = "@addindex foo bar\nText "},
      {.name = "folded line break", .input = "a\\_linebr b", .doc = "a\nb "},
      {.name = "verbatim block keeps other end commands",
       .input = "\\verbatim\nx @endcode\n\\endverbatim\nText",
       .doc = "@verbatim \nx @endcode\n\\endverbatim\nText "},
      {.name = "unterminated verbatim-like block",
       .input = "\\code\nx /* y */ */\n",
       .doc = "@code \nx /* y */ */",
       .warnings = "test.h:2: Warning: found */ without matching /* while inside a \\code "
                   "block! Perhaps a missing \\endcode?\n"
                   "test.h:3: Warning: reached end of comment while inside a @code block; "
                   "check for missing @endcode tag!\n"},
      {.name = "hidden internal text keeps its line ends",
       .input = "A\n\\internal\nhidden\n\\endinternal\nB",
       .doc = "A\n\n\n\nB "},
      {.name = "internal text before any documentation", .input = "  \\internal hidden", .doc = ""},
      {.name = "shown internal text",
       .input = "\\internal shown",
       .doc = "\\internal shown ",
       .internalDocs = true},
      {.name = "endif after hidden internal text closes the section",
       .input = "\\ifnot Y\nA\n\\internal\n\\if X\nh\n\\endif\nh\n\\endif\nB",
       .doc = "A\n\n\n\n\n\nB "},
  });
}

TEST_F(CommentCommands, SecondStructuralCommandSplitsTheBlock)
{
  const std::string text = "\\fn void f()\nText f.\n\\var int x\nText x.";
  Entry e;
  BlockCall call;
  // True means that the scan stopped before the end of the block. The checks below read the
  // stopping state from call, so the test cannot go on without it.
  ASSERT_TRUE(scan(e, text, call));
  EXPECT_TRUE(call.newEntryNeeded);
  // The position is that of the second command itself, not of the text after it, so that a further
  // scan from there with a new entry sees \var again.
  EXPECT_EQ(call.position, (int)text.find("\\var"));
  EXPECT_EQ(e.section, Entry::MEMBERDOC_SEC);
  // The line end before \var is dropped, and the blank that closes a doc at the end of a block is
  // not added here.
  EXPECT_EQ(e.doc.str(), "Text f.");

  // a kind that does not count as documentation is overwritten instead
  Entry i;
  BlockCall call2;
  // False means the block was read to its end in one go, with no second entry asked for.
  EXPECT_FALSE(scan(i, "\\interface I\n\\class C\n", call2));
  EXPECT_EQ(i.section, Entry::CLASSDOC_SEC);
  EXPECT_EQ(i.name.str(), "C");

  // a prototype of a new block starts with no open parentheses
  auto entries = scanAll("\\fn void f(\n\\def MAX\nText");
  ASSERT_EQ(entries.size(), 1u); // the open parenthesis took the rest of the block
  // The scan above has already put a prototype into the list, and the check below expects MAX
  // alone.
  parser->prototypes.clear();
  Entry d;
  BlockCall call3;
  scan(d, "\\def MAX\nText", call3);
  // If the count of open parentheses were carried over from the block before, the line end after
  // MAX would not end the prototype, and "Text" would be joined to it instead of going to doc.
  EXPECT_EQ(parser->prototypes, std::vector<std::string>{"MAX"});
  EXPECT_EQ(d.doc.str(), "Text ");
}

TEST_F(CommentCommands, LinesAfterAMultiLinePrototype)
{
  Entry e;
  BlockCall call;
  call.lineNr = 20;
  std::string warnings =
      stderrOf([&] { scan(e, "\\fn int f(int a,\n   int b,\n   int c)\nText\n\\endif", call); });
  EXPECT_EQ(warnings, "test.h:24: Warning: found \\endif without matching start command\n");
  // The line handed back has to include the two line ends dropped from the prototype; without them
  // it would be 22.
  EXPECT_EQ(call.lineNr, 24);
}

} // namespace
