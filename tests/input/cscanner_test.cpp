// The C-family scanner's front end, directive lines and documentation comments, seen through
// the entries that snippets give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cscannerfixture.h"

namespace
{
bool has(const QCString &text, const char *part)
{
  return !text.isEmpty() && std::string(text.data()).find(part) != std::string::npos;
}

/** The names of the entries below \a root, file entries left out. */
std::vector<std::string> names(const Entry &root)
{
  std::vector<std::string> out;
  for (const auto &c : root.children())
  {
    if (!(c->section & Entry::FILE_MASK)) out.emplace_back(c->name.data() ? c->name.data() : "");
  }
  return out;
}
} // namespace

TEST_F(CScannerTest, FileEntryAndDocumentationOnlyBlocks)
{
  const DumpCase cases[] = {
      {"a.h", "", "HEADER_SEC name='a.h'\n"},
      {"a.cpp", "int x;\n", "SOURCE_SEC name='a.cpp'\nVARIABLE_SEC name='x' type='int' body=1\n"},
      {"a.xyz", "/** \\class A */\n", "CLASSDOC_SEC name='A'\n"},
      {"a.h", "/** \\class A\n * The A class.\n */\n",
       "HEADER_SEC name='a.h'\nCLASSDOC_SEC name='A' doc(a.h:2)='The A class.'\n"},
      {"a.h", "\n/** \\page p Title\n Text. */\n",
       "HEADER_SEC name='a.h'\nPAGEDOC_SEC name='p' args=' Title\n' line=2 doc(a.h:3)='Text.'\n"},
      {"a.h", "/** \\defgroup g G\n Group. */\n",
       "HEADER_SEC name='a.h'\nGROUPDOC_SEC name='g' type='G' doc(a.h:2)='Group.'\n"},
      // one block documenting two things
      {"a.h", "/** \\class A\n A doc.\n \\class B\n B doc. */\n",
       "HEADER_SEC name='a.h'\nCLASSDOC_SEC name='A' doc(a.h:2)='A doc.'\n"
       "CLASSDOC_SEC name='B' line=3 doc(a.h:4)='B doc.'\n"},
  };
  for (const DumpCase &c : cases)
  {
    EXPECT_EQ(dump(c.fileName, c.text), c.expected) << c.fileName << ": " << c.text;
  }
}

TEST_F(CScannerTest, WhichCommentsAreSpecial)
{
  struct Case
  {
    const char *text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"/** \\class A */\n", {"A"}},
      {"/*! \\class A */\n", {"A"}},
      {"//! \\class A\n", {"A"}},
      {"/// \\class A\n", {"A"}},
      {"// /** \\class A */\n", {"A"}}, // a block commented out with "//" still counts
      {"/**/ /*** \\class N */\n", {}},
      {"//// \\class N\n", {}},
      {"/* \\class N */ // \\class M\n", {}},
      {"#include <x.h> /** \\class N */\n", {}},
      {"/** \\class A */ /*! \\class B */ /// \\class C\n", {"A", "B", "C"}},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(names(*parse("a.h", c.text)), c.expected) << c.text;
  }
}

TEST_F(CScannerTest, LineCommentRunIsOneText)
{
  // three lines, one hand-over; the blanks in front of each marker stay
  auto root = parse("a.h", "/// \\class A\n/// First line.\n///   indented\n");
  ASSERT_EQ(names(*root), std::vector<std::string>{"A"});
  const Entry *a = find(*root, "A");
  EXPECT_TRUE(has(a->brief + a->doc, "First line.\n  indented")) << a->brief << "|" << a->doc;

  // a separator line between two comment lines is comment text; after the run it ends it
  root = parse("a.h", "/// \\class A\n////\n/// Inside.\n");
  a = find(*root, "A");
  EXPECT_TRUE(has(a->brief + a->doc, "Inside.")) << a->doc;
  EXPECT_TRUE(has(a->brief + a->doc, "////")) << a->doc;
  root = parse("a.h", "/// \\class A\n/// Of A.\n////\nint x;\n/// Later.\n/** \\class B */\n");
  a = find(*root, "A");
  EXPECT_FALSE(has(a->brief + a->doc, "/")) << a->brief << "|" << a->doc;
  EXPECT_FALSE(has(a->brief + a->doc, "Later.")) << a->brief << "|" << a->doc;
}

TEST_F(CScannerTest, BangBlockStartsANewParagraph)
{
  // only "/*!" separates its text from documentation the entry already has
  auto bang = parse("a.h", "/** First. */\n/*! \\class A\n Second. */\n");
  auto star = parse("a.h", "/** First. */\n/** \\class A\n Second. */\n");
  QCString withBang = find(*bang, "A")->doc, withStar = find(*star, "A")->doc;
  EXPECT_TRUE(has(withBang, "First.") && has(withBang, "\n\n")) << withBang;
  EXPECT_FALSE(has(withStar, "\n\n")) << withStar;
}

TEST_F(CScannerTest, AutoBriefOptions)
{
  struct Case
  {
    const char *option;
    bool on;
    const char *text;
    bool isBrief;
  };
  const Case cases[] = {
      {"QT_AUTOBRIEF", true, "/*! \\class A\n Short. Long text. */\n", true},
      {"QT_AUTOBRIEF", false, "/*! \\class A\n Short. Long text. */\n", false},
      {"JAVADOC_AUTOBRIEF", true, "/** \\class A\n Short. Long text. */\n", true},
      {"JAVADOC_AUTOBRIEF", false, "/** \\class A\n Short. Long text. */\n", false},
      {"QT_AUTOBRIEF", true, "/** \\class A\n Short. Long text. */\n", false},
  };
  for (const Case &c : cases)
  {
    Config_getBool(c.option) = c.on;
    auto root = parse("a.h", c.text);
    const Entry *a = find(*root, "A");
    ASSERT_NE(a, nullptr) << c.option << " " << c.on;
    EXPECT_EQ(firstLine(a->brief) == "Short.", c.isBrief) << c.option << " " << c.on;
    if (c.isBrief) EXPECT_EQ(a->briefLine, 1);
    Config_getBool(c.option) = false;
  }
}

TEST_F(CScannerTest, OneLineInlineCodeIsTextOfTheComment)
{
  // only a {@code} whose braces close on a later line opens a code block, in front of a
  // declaration as in a copied class body
  const struct
  {
    const char *text, *name;
  } cases[] = {
      {"/** A {@code x} is set. More. */\nclass A {}\n", "A"},
      {"class C {\n  /** A {@code x} is set. More. */\n  void run();\n}\n", "run"},
  };
  Config_getBool("JAVADOC_AUTOBRIEF") = true;
  for (const auto &c : cases)
  {
    std::unique_ptr<Entry> root;
    std::string err = stderrOf([&] { root = parse("A.java", c.text); });
    const Entry *e = find(*root, c.name);
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(firstLine(e->brief), "A {@code x} is set.") << c.text;
    EXPECT_TRUE(has(e->doc, "More.")) << c.text << "\n" << e->doc;
    EXPECT_EQ(err, "") << c.text;
  }
  Config_getBool("JAVADOC_AUTOBRIEF") = false;
}

TEST_F(CScannerTest, InlineReturnTagOfAJavaComment)
{
  // the tag's text is the brief sentence and the return section; no brace of it is left
  const struct
  {
    const char *text, *name, *brief, *returns;
  } cases[] = {
      {"interface K {\n  /** {@return the kind, or {@code null}}\n   *\n   * More. */\n"
       "  String kind();\n}\n",
       "kind", "Returns the kind, or {@code null}.", "@return the kind, or {@code null}"},
      {"interface K {\n  /** {@return the\n   * name} More. */\n  String name();\n}\n", "name",
       "Returns the\nname.", "@return the\nname"},
      {"interface K {\n  /** Counts. Then {@return the\n   * count}. */\n  int count();\n}\n",
       "count", "Counts.", "@return the\ncount"},
  };
  Config_getBool("JAVADOC_AUTOBRIEF") = true;
  for (const auto &c : cases)
  {
    std::unique_ptr<Entry> root;
    std::string err = stderrOf([&] { root = parse("K.java", c.text); });
    const Entry *e = find(*root, c.name);
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(e->brief.stripWhiteSpace().str(), c.brief) << c.text;
    EXPECT_TRUE(has(e->doc, c.returns)) << c.text << "\n" << e->doc;
    EXPECT_FALSE(has(e->brief + e->doc, "{@return")) << e->brief << "|" << e->doc;
    EXPECT_EQ(err, "") << c.text;
  }
  Config_getBool("JAVADOC_AUTOBRIEF") = false;
}

TEST_F(CScannerTest, VerbatimSectionsKeepTheCommentEnd)
{
  // the first "*/" stands inside the section; the comment ends at the one after it
  struct Case
  {
    const char *text;
    const char *inside;
  };
  const Case cases[] = {
      {"/** \\class A\n \\code\n x */ y\n \\endcode\n After. */\n", "x */ y"},
      {"/** \\class A\n ~~~~\n x */\n ~~~\n ~~~~\n After. */\n", "x */\n~~~\n~~~~"},
      {"/** \\class A\n <pre>\n x */\n </pre>\n After. */\n", "x */"},
      // the formula itself goes to the formula list
      {"/** \\class A\n \\f[ x */ \\f]\n After. */\n", nullptr},
      {"/** \\class A\n \\verbatim\n *x */\n \\endverbatim\n After. */\n", "*x */"},
  };
  for (const Case &c : cases)
  {
    std::string err;
    std::unique_ptr<Entry> root;
    err = stderrOf([&] { root = parse("a.h", c.text); });
    const Entry *a = find(*root, "A");
    ASSERT_NE(a, nullptr) << c.text;
    if (c.inside) EXPECT_TRUE(has(a->doc, c.inside)) << c.text << "\n" << a->doc;
    EXPECT_TRUE(has(a->doc, "After.")) << c.text << "\n" << a->doc;
    EXPECT_EQ(names(*root), std::vector<std::string>{"A"}) << c.text;
    EXPECT_EQ(err.find("the file ends"), std::string::npos) << err;
  }
}

TEST_F(CScannerTest, ABlockLeftOpenEndsWithItsComment)
{
  // a code or verbatim block whose end command is missing before the next comment ends at
  // the comment's end, as the compiler has it: what follows is read
  const char *const texts[] = {
      "/** S.\n * @code: the error code\n */\nstruct S { int code; };\n/** F. */\nvoid f(void);\n",
      "/** S.\n * \\verbatim\n * left open */\nstruct S { int a; };\n/** F. */\nvoid f(void);\n",
      "/** S.\n * \\verbatim\n * left open\n */\nstruct S { int a; };\n/** F. */\nvoid f(void);\n",
  };
  for (const char *text : texts)
  {
    std::unique_ptr<Entry> root;
    std::string err = stderrOf([&] { root = parse("a.h", text); });
    const Entry *s = find(*root, "S");
    ASSERT_NE(s, nullptr) << text;
    EXPECT_TRUE(has(s->doc, "S.")) << s->doc;
    const Entry *f = find(*root, "f");
    ASSERT_NE(f, nullptr) << text;
    EXPECT_EQ(firstLine(f->brief + f->doc), "F.") << text;
    EXPECT_EQ(err.find("the file ends"), std::string::npos) << err;
    EXPECT_NE(err.find("reached end of comment while inside a @"), std::string::npos) << err;
  }
}

TEST_F(CScannerTest, CodeLeftOpenInAMemberCommentEndsWithIt)
{
  // a member's comment in a body that is copied to be read later: the declarations after it
  // keep their scope
  const char *spellings[] = {
      "(@code pos)", "{@code}", "{@code} bound}", "@code{split()}", "{@link X}{@code(\"name\")}",
      "\\verbatim x"};
  for (const char *sp : spellings)
  {
    std::string java = std::string("package p;\n/** A. */\npublic class A {\n"
                                   "    /** Binds. Uses ") +
                       sp +
                       " here. */\n    public void bind() {}\n    /** After. */\n"
                       "    public void after() {}\n}\n/** B after. */\n"
                       "class B { /** m. */ void m() {} }\n";
    std::string cpp = std::string("/** S1. */\nstruct S1 {\n  /** Uses ") + sp +
                      " here. */\n  int f;\n};\n/** S2. */\nstruct S2 { int g; };\n";
    std::unique_ptr<Entry> root;
    std::string err = stderrOf([&] { root = parse("A.java", java); });
    const Entry *p = find(*root, "p");
    ASSERT_NE(p, nullptr) << sp;
    EXPECT_EQ(names(*p), (std::vector<std::string>{"p::A", "p::B"})) << sp;
    const Entry *a = find(*root, "p::A");
    ASSERT_NE(a, nullptr) << sp;
    EXPECT_EQ(names(*a), (std::vector<std::string>{"bind", "after"})) << sp;
    EXPECT_EQ(err.find("the file ends"), std::string::npos) << err;
    err = stderrOf([&] { root = parse("a.h", cpp); });
    EXPECT_EQ(names(*root), (std::vector<std::string>{"S1", "S2"})) << sp;
    EXPECT_EQ(err.find("the file ends"), std::string::npos) << err;
    const Entry *s2 = find(*root, "S2");
    ASSERT_NE(s2, nullptr) << sp;
    EXPECT_EQ(firstLine(s2->brief + s2->doc), "S2.") << sp;
  }
}

TEST_F(CScannerTest, TabsExpandToTheConfiguredWidth)
{
  // The opener's column becomes the first line's indentation; with the following lines
  // indented further, the common indentation that is stripped is that column.
  Config_getInt("TAB_SIZE") = 4;
  struct Case
  {
    const char *prefix;
    size_t blanksBeforeY; // 12 minus the column after the opener
  };
  const Case cases[] = {{"\t", 5}, {"    \t", 1}, {"  \t", 5}};
  for (const Case &c : cases)
  {
    std::string text = std::string(c.prefix) + "///\\verbatim\n///            y\n" +
                       "///             \\endverbatim\n/** \\class A */\n";
    auto root = parse("a.h", text);
    // the run documents the entry that the following block turns into A
    const Entry *a = find(*root, "A");
    ASSERT_NE(a, nullptr);
    std::string doc = a->doc.data() ? a->doc.data() : "";
    size_t y = doc.find('y');
    ASSERT_NE(y, std::string::npos) << doc;
    size_t lineStart = doc.rfind('\n', y);
    EXPECT_EQ(y - (lineStart + 1), c.blanksBeforeY) << "prefix [" << c.prefix << "] " << doc;
  }
}

TEST_F(CScannerTest, DirectiveLinesAndLineMarkers)
{
  // a directive is skipped with its continuation line, comments in it included
  auto root = parse("a.h", "#if X \\\n /** \\class N */ 1\n/** \\class A */\n");
  EXPECT_EQ(names(*root), std::vector<std::string>{"A"});
  EXPECT_EQ(find(*root, "A")->startLine, 3);

  // the line after a marker is the marker's number plus one, in the marker's file
  root = parse("a.h", "int a;\n# 42 \"src/a.h\" 1\n/** \\class A\n Doc. */\n");
  const Entry *a = find(*root, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->docFile, "src/a.h");
  EXPECT_EQ(a->docLine, 44);
  EXPECT_EQ(a->fileName, "src/a.h");
  EXPECT_EQ(a->startLine, 43);

  // in PHP "#" is no directive
  root = parse("a.php", "<?php # 7 \"x.h\"\n/** \\class A */\n");
  EXPECT_EQ(find(*root, "A")->fileName, "a.php");
  EXPECT_EQ(find(*root, "A")->startLine, 2);
}

TEST_F(CScannerTest, LineCommentEndingInABackslash)
{
  const char *text = "// note \\\n/** \\class A */\n/** \\class B */\n";
  EXPECT_EQ(names(*parse("a.cpp", text)), std::vector<std::string>{"B"});
  EXPECT_EQ(names(*parse("a.cs", text)), (std::vector<std::string>{"A", "B"}));
}

TEST_F(CScannerTest, EndOfFileInsideComments)
{
  struct Case
  {
    const char *text;
    const char *warnings;
    const char *docOfA; // part of A's documentation; null when there is no A
  };
  const Case cases[] = {
      {"int x;\n/** \\class A\n \\code\n x\n",
       "a.h:5: Warning: reached end of file while inside a code block!\n"
       "The command that should end the block seems to be missing!\n"
       "a.h:2: Warning: the file ends inside a documentation comment that begins here\n",
       "x"},
      {"\n/** \\class A\n Doc.",
       "a.h:2: Warning: the file ends inside a documentation comment that begins here\n", "Doc."},
      {"/// \\class A\n/// Doc.",
       "a.h:1: Warning: the file ends inside a documentation comment that begins here\n", "Doc."},
      // a cross-reference item cut off by the end of the file
      {"/** \\class A\n \\bug Broken.",
       "a.h:1: Warning: the file ends inside a documentation comment that begins here\n", ""},
      {"int x;\n/* open\n", "a.h:2: Warning: the file ends inside a comment that begins here\n",
       nullptr},
  };
  for (const Case &c : cases)
  {
    std::unique_ptr<Entry> root;
    std::string err = stderrOf([&] { root = parse("a.h", c.text); });
    EXPECT_EQ(err.substr(0, std::string(c.warnings).size()), c.warnings) << c.text;
    const Entry *a = find(*root, "A");
    EXPECT_EQ(a != nullptr, c.docOfA != nullptr) << c.text;
    if (a && c.docOfA) EXPECT_TRUE(has(a->brief + a->doc + " ", c.docOfA)) << c.text;
  }
}

TEST_F(CScannerTest, GroupLeftOpenAtTheEndOfTheFile)
{
  std::string got;
  std::string err = stderrOf(
      [&] { got = dump("a.h", "/** \\defgroup g G\n Group.\n @{ */\n/** \\class A */\n"); });
  EXPECT_EQ(got, "HEADER_SEC name='a.h'\nGROUPDOC_SEC name='g' type='G' doc(a.h:2)='Group.'\n"
                 "CLASSDOC_SEC name='A' groups=g line=4\n");
  EXPECT_EQ(err, "a.h:5: Warning: end of file while inside a group\n");
}

TEST_F(CScannerTest, NeedsPreprocessing)
{
  CLanguageScanner s;
  EXPECT_TRUE(s.needsPreprocessing(".cpp"));
  EXPECT_TRUE(s.needsPreprocessing(".c"));
  EXPECT_FALSE(s.needsPreprocessing(".JAVA"));
  EXPECT_FALSE(s.needsPreprocessing(".php"));
  EXPECT_FALSE(s.needsPreprocessing(".d"));
}

TEST_F(CScannerTest, TheOpenersPaddingMakesNoCodeBlock)
{
  // The first line stands after the opener; the padding for the opener counts only down to
  // the other lines' indentation, so a first sentence is no code block. Text indented deeper
  // after an empty line stays code, and a first line indented deeper still than its padding
  // allows for keeps that depth.
  struct Case
  {
    const char *text, *name, *doc;
  };
  const Case cases[] = {
      {"class K {\n    /** Returns the count.\n\n    More words here.\n     */\n    int count();\n"
       "    /** Next. */\n    int next();\n};\n",
       "count", "Returns the count.\n\nMore words here."},
      {"interface X {\n    /** creates a new AutoText group.\n\n    @param aGroupName the name\n"
       "     */\n    void make([in] string aGroupName);\n    /** Next. */\n    void next();\n};\n",
       "make", "creates a new AutoText group.\n\n@param aGroupName the name"},
      // the blank after the opener is no code indentation
      {"/** Col zero.\n\nMore.\n*/\nint zero();\n/** Next. */\nint next();\n", "zero",
       " Col zero.\n\nMore."},
      {"struct S {\n  int x; /**< The x value.\n\n  More. */\n  int y; /**< Next. */\n};\n", "x",
       "The x value.\n\nMore.  "},
      // deliberate code after an empty line keeps its depth
      {"class K {\n    /** Code follows.\n\n            int x = 1;\n\n    More.\n     */\n"
       "    void code();\n    /** Next. */\n    int next();\n};\n",
       "code", "Code follows.\n\n        int x = 1;\n\nMore."},
      // blanks typed after the opener are the writer's own
      {"/**        int x = 1;\nint y;\n*/\nint deep();\n/** Next. */\nint next();\n", "deep",
       "        int x = 1;\nint y;"},
      // the common layouts are left as they were
      {"  /** Starred.\n   *  More.\n   */\n  int starred();\n/** Next. */\nint next();\n",
       "starred", "Starred.\nMore."},
  };
  for (const Case &c : cases)
  {
    auto root = parse(c.text[0] == 'i' ? "a.idl" : "a.h", c.text);
    const Entry *e = find(*root, c.name);
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_TRUE(e->brief.isEmpty()) << c.text;
    EXPECT_EQ(std::string(e->doc.data() ? e->doc.data() : ""), c.doc) << c.text;
    const Entry *next = find(*root, c.name == std::string("x") ? "y" : "next");
    ASSERT_NE(next, nullptr) << c.text;
    EXPECT_TRUE(has(next->brief + next->doc, "Next.")) << c.text;
  }
}
