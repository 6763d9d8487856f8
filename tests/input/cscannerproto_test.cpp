// Prototypes written after documentation commands, read by the C-family scanner while it
// hands a file's comments to the comment front end.
#include <gtest/gtest.h>

#include <string>

#include "cscannerfixture.h"
#include "warncapture.h"

namespace
{
struct ProtoCase
{
  const char *comment; // the text after "/** " up to " */"
  const char *section;
  const char *name;
  const char *type;
  const char *args;
};

std::string text(const QCString &s)
{
  return s.data() ? s.data() : "";
}
} // namespace

class CScannerProtoTest : public CScannerTest
{
protected:
  /** The first entry that the file with \a text gives, the file entry aside. */
  static const Entry *firstEntry(const Entry &root)
  {
    for (const auto &c : root.children())
      if (!(c->section & Entry::FILE_MASK)) return c.get();
    return nullptr;
  }
};

TEST_F(CScannerProtoTest, PrototypesFillTheDocumentedEntry)
{
  const ProtoCase cases[] = {
      {"\\fn int Foo::bar(int x) const", "MEMBERDOC_SEC", "int Foo::bar", "", "(int x) const"},
      {"\\fn void (*handler)(int)", "MEMBERDOC_SEC", "handler", "void (*)", "(int)"},
      {"\\fn virtual void f() = 0", "MEMBERDOC_SEC", "virtual void f", "", "() = 0"},
      {"\\fn void f() throw (A, B)", "MEMBERDOC_SEC", "void f", "", "()"},
      {"\\fn bool operator()(int) const", "MEMBERDOC_SEC", "bool operator()", "", "(int) const"},
      {"\\fn void g() { return; }", "MEMBERDOC_SEC", "void g", "", "()"},
      {"\\var int x", "VARIABLEDOC_SEC", "int x", "", ""},
  };
  for (const ProtoCase &c : cases)
  {
    auto root = parse("a.cpp", std::string("/** ") + c.comment + " */\n");
    const Entry *e = firstEntry(*root);
    ASSERT_NE(e, nullptr) << c.comment;
    EXPECT_EQ(entrySectionName(e->section), c.section) << c.comment;
    EXPECT_EQ(e->name, c.name) << c.comment;
    EXPECT_EQ(text(e->type), c.type) << c.comment;
    EXPECT_EQ(text(e->args.stripWhiteSpace()), c.args) << c.comment;
  }

  auto root = parse("a.cpp", "/** \\fn int Foo::bar(int x) const volatile */\n");
  const Entry *e = firstEntry(*root);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->argList->constSpecifier);
  EXPECT_TRUE(e->argList->volatileSpecifier);
  EXPECT_NE(e->args.find(" const "), -1) << e->args;
  ASSERT_EQ(e->argList->size(), 1u);
  EXPECT_EQ(e->argList->at(0)->name, "x");

  root = parse("a.cpp", "/** \\fn virtual void f() = 0 */\n");
  e = firstEntry(*root);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->virt, Pure);
  EXPECT_TRUE(e->argList->pureSpecifier);

  root = parse("a.cpp", "/** \\fn void f() throw (A, B) */\n");
  e = firstEntry(*root);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->exception, "throw(A, B)");
}

TEST_F(CScannerProtoTest, EmptyPrototypeIsReported)
{
  Config_getString("WARN_FORMAT") = "$file:$line: $text";
  initWarningFormat();
  std::string err = stderrOf([&] { parse("a.cpp", "int a;\n/** \\fn */\nint b;\n"); });
  EXPECT_NE(err.find("a.cpp:2:"), std::string::npos) << err;
  EXPECT_NE(err.find("Empty prototype found!"), std::string::npos) << err;
}

TEST_F(CScannerProtoTest, ParameterCommentsOfAPrototypeAndTheDeclarationsAfterIt)
{
  // the comment front end does not run inside itself: the parameter comment is processed
  // once the comment holding the prototype is done, and the scan goes on where it was
  auto root = parse("a.cpp", "/// \\fn void f(int a /**< x */)\n"
                             "/// Does f.\n"
                             "\n"
                             "/** Doc of g. */\n"
                             "void g();\n"
                             "int h;\n");
  const Entry *f = find(*root, "void f");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->argList->size(), 1u);
  EXPECT_EQ(f->argList->at(0)->docs.stripWhiteSpace(), "x");
  EXPECT_EQ(f->brief.stripWhiteSpace(), "Does f.");
  const Entry *g = find(*root, "g");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->doc.stripWhiteSpace(), "Doc of g.");
  EXPECT_EQ(g->startLine, 5);
  EXPECT_EQ(g->docLine, 4);
  const Entry *h = find(*root, "h");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->startLine, 6);
}

TEST_F(CScannerProtoTest, MacroPrototypeNamesTheMacro)
{
  // a macro's prototype is its name and parameter list; the words after them on the line
  // describe it and come before the rest of the comment
  const struct
  {
    const char *text;
    const char *name, *args, *doc;
    int docLine;
  } cases[] = {
      {"/** \\def MISSING x */\n", "MISSING", "", "x", 1},
      {"\n/** \\def MAX(a,b) the larger\n *  of two */\n", "MAX", "(a,b)", "the larger\nof two", 2},
      {"/** \\def MIN (a, b) */\n", "MIN", "(a, b)", "", -1},
      {"/** \\def VERSION \"1.0\"\n *  The version.\n */\n", "VERSION", "", "\"1.0\"\nThe version.",
       1},
      {"/** \\def SIZE\n *  The size.\n */\n", "SIZE", "", "The size.", 2},
      {"/// \\def F(x) (f(x) + (1))\n", "F", "(x)", "(f(x) + (1))", 1},
  };
  for (const auto &c : cases)
  {
    auto root = parse("a.h", c.text);
    const Entry *e = firstEntry(*root);
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(entrySectionName(e->section), "DEFINEDOC_SEC") << c.text;
    EXPECT_EQ(text(e->name), c.name) << c.text;
    EXPECT_EQ(text(e->args.stripWhiteSpace()), c.args) << c.text;
    EXPECT_EQ(text(e->doc.stripWhiteSpace()), c.doc) << c.text;
    if (c.docLine != -1) EXPECT_EQ(e->docLine, c.docLine) << c.text;
  }

  // two macros in one comment each keep their own words
  auto root = parse("a.h", "/** \\def A one\n *  \\def B two\n */\nint after;\n");
  const Entry *a = find(*root, "A");
  const Entry *b = find(*root, "B");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->doc.stripWhiteSpace(), "one");
  EXPECT_EQ(b->doc.stripWhiteSpace(), "two");
  EXPECT_EQ(b->docLine, 2);
  const Entry *after = find(*root, "after");
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->doc.isEmpty());
  EXPECT_EQ(after->startLine, 4);

  // a prototype in a parameter's comment would be read into the very list whose comments are
  // being processed; it is passed over, and the list and the scan go on as they were
  root = parse("a.h", "void f(int a /**< first \\fn void g(int p, int q, int r, int s) */,\n"
                      "       int b /**< second \\def M(x, y, z) m */);\nint z;\n");
  const Entry *f = find(*root, "f");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->argList->size(), 2u);
  EXPECT_EQ(f->argList->at(0)->name, "a");
  EXPECT_EQ(f->argList->at(1)->name, "b");
  EXPECT_EQ(find(*root, "g"), nullptr);
  ASSERT_NE(find(*root, "z"), nullptr);
  EXPECT_EQ(find(*root, "z")->startLine, 3);

  // a prototype written in a parameter's comment leaves nothing behind for later comments
  root =
      parse("a.h", "/// \\fn void f(int a /**< \\def M m */)\nint x;\n/** Doc of y. */ int y;\n");
  const Entry *y = find(*root, "y");
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->doc.stripWhiteSpace(), "Doc of y.");
  EXPECT_EQ(y->startLine, 3);
}
