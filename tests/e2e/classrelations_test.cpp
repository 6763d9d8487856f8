// Base classes, template instances, documentation written apart from its declaration, IDL
// services and tag-less structures, as a run over real sources shows them: the traces, the
// symbol dump, the tag file and the warnings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2eutil.h"

namespace
{

// Each test writes small sources and a configuration, runs the program and looks for the relations
// in its output. Tests that need both the traces and the tag file run the program twice, as
// tagFileOf() does a run of its own. symbolRows() and compoundOf() cut the symbol dump and the tag
// file down to one name, so that a check can't be met by text about another class. Several tests
// call writeConfig() again to repeat a run over the same sources with another option.
const char *kBaseConfig = "GENERATE_LATEX = NO\nQUIET = YES\nGENERATE_TAGFILE = out.tag\n";

/** Writes the configuration with \a inputs and \a extra lines. */
void writeConfig(const TempDir &dir, const std::string &inputs, const std::string &extra = "")
{
  // Replaces the earlier configuration, which lets a test switch options between two runs; the
  // extra lines follow the common ones.
  dir.write("Revororu", "INPUT = " + inputs + "\n" + kBaseConfig + extra);
}

/** Runs the documentation pass and returns the tag file, checked to be well-formed. */
std::string tagFileOf(const TempDir &dir)
{
  RunResult r = runQuorvex(dir, "Revororu");
  // EXPECT and not ASSERT, since the fatal form can't be used in a function that returns a value.
  EXPECT_EQ(r.status, 0) << r.err;
  std::string cmd = "xmllint --noout '" + (dir / "out.tag") + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << TempDir::read(dir / "out.tag");
  return TempDir::read(dir / "out.tag");
}

/** The symbol rows of the dump for the symbol \a name. */
int symbolRows(const std::string &sql, const std::string &name)
{
  int n = 0;
  // The quotes and commas on both sides make this match a whole field between two others: "V"
  // doesn't count a row for "V< int >", nor "Outer.mid" one for "Outer.mid.deep".
  std::string key = "','" + name + "','";
  for (size_t p = sql.find(key); p != std::string::npos; p = sql.find(key, p + 1))
    n++;
  return n;
}

/** The text of the tag file's compound named \a name, empty when there is none. */
std::string compoundOf(const std::string &tag, const std::string &name)
{
  size_t p = tag.find("    <name>" + name + "</name>");
  if (p == std::string::npos) return "";
  // Goes back from the name to the nearest opening tag and forward to the next closing one, which
  // is itself left out of the result.
  size_t start = tag.rfind("<compound", p);
  size_t end = tag.find("</compound>", p);
  return tag.substr(start, end - start);
}

// The header documents A but not f, whose text is only at the definition in a.cpp. The trace shows
// the two being matched, and the missing warning shows that the text reached the declaration.
TEST(ClassRelationRuns, OutOfLineDefinitionFindsItsDeclaration)
{
  TempDir dir;
  dir.write("a.h", "/** The A. */\nclass A : public B { public: void f(int x); };\n");
  dir.write("a.cpp", "/** Does f. \\param x the value */\nvoid A::f(int x) { }\n");
  writeConfig(dir, "a.h a.cpp");
  // The debug option prints the matching steps, and -m writes the symbols.sql read below.
  RunResult r = runQuorvex(dir, "-d findmembers -m Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "4. class definition A found\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "6. match results of matchArguments2 = 1\n")) << r.out;
  EXPECT_FALSE(contains(r.err, "not documented")) << r.err;
  // the unknown base becomes a placeholder class of its own
  std::string sql = TempDir::read(dir / "symbols.sql");
  // B is declared nowhere; it is known only as the base that A names, and the row gives a.h as its
  // file.
  EXPECT_TRUE(contains(sql, "('classB.html','','B','" + (dir / "a.h") + "','2');")) << sql;

  std::string a = compoundOf(tagFileOf(dir), "A");
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(contains(a, "<name>f</name>")) << a;
  EXPECT_TRUE(contains(a, "<anchorfile>classA.html</anchorfile>")) << a;
  EXPECT_TRUE(contains(a, "<arglist>(int x)</arglist>")) << a;
}

// The definition of f documents the double overload only, so f(int) must still be reported. The
// \fn for g() doesn't fit g(int): without strict matching the single candidate takes the text
// anyway, with it the text is refused.
TEST(ClassRelationRuns, OverloadsAndStrictPrototypes)
{
  TempDir dir;
  // The numbers beside the strings are the lines in the written file, which the expected warnings
  // quote.
  dir.write("a.h", "/** The A. */\n"
                   "class A {\n"
                   "public:\n"
                   "  void f(int i);\n"    // 4
                   "  void f(double d);\n" // 5
                   "  void g(int);\n"      // 6
                   "};\n");
  dir.write("a.cpp", "/** Double f. */\n"
                     "void A::f(double d) {}\n"
                     "/** \\fn void A::g()\n" // 3
                     " *  The g. */\n");
  writeConfig(dir, "a.h a.cpp");
  RunResult r = runQuorvex(dir, "Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string h = dir / "a.h";
  EXPECT_TRUE(contains(r.err, h + ":4: Warning: Member f(int i) (function) of class A is not"))
      << r.err;
  // A mention of this overload would mean that the definition's text went to the wrong f or to
  // none.
  EXPECT_FALSE(contains(r.err, "f(double d)")) << r.err;
  // the one candidate takes the text, silently
  EXPECT_FALSE(contains(r.err, "g(int)")) << r.err;
  EXPECT_FALSE(contains(r.err, "no matching")) << r.err;

  writeConfig(dir, "a.h a.cpp", "STRICT_PROTO_MATCHING = YES\n");
  r = runQuorvex(dir, "Revororu");
  EXPECT_TRUE(contains(r.err, (dir / "a.cpp") + ":3: Warning: no matching class member found for \n"
                                                "  void A::g()\n"
                                                "Possible candidates:\n"
                                                "  void A::g(int)\n"))
      << r.err;
  // Having lost the text it got in the first run, g(int) is now undocumented itself.
  EXPECT_TRUE(contains(r.err, h + ":6: Warning: Member g(int) (function) of class A is not"))
      << r.err;
}

// Four ways to name a base: through a using directive (C), through a namespace alias (D), from the
// global scope with a leading :: (M::E), and as an instance of the class itself (R).
TEST(ClassRelationRuns, BasesAreResolvedInTheirScopes)
{
  TempDir dir;
  dir.write("a.h", "namespace N { class B {}; }\n"
                   "using namespace N;\n"
                   "class C : public B {};\n"
                   "namespace fs = N;\n"
                   "class D : public fs::B {};\n"
                   "class A {};\n"
                   "namespace M { class A {}; class E : public ::A {}; }\n"
                   "class R : public R<int> {};\n"); // 8
  // None of these classes has a comment, so EXTRACT_ALL is needed to get them into the tag file.
  writeConfig(dir, "a.h", "EXTRACT_ALL = YES\n");
  std::string tag = tagFileOf(dir);
  EXPECT_TRUE(contains(compoundOf(tag, "C"), "<base>N::B</base>")) << tag;
  EXPECT_TRUE(contains(compoundOf(tag, "D"), "<base>N::B</base>")) << tag;
  // M has an A of its own, which would be listed as M::A if the leading :: were ignored.
  EXPECT_TRUE(contains(compoundOf(tag, "M::E"), "<base>A</base>")) << tag;
  // A class that would inherit from itself is warned about, and the relation is dropped.
  EXPECT_FALSE(contains(compoundOf(tag, "R"), "<base>")) << tag;

  RunResult r = runQuorvex(dir, "-d classes Revororu");
  // the explicitly global name is tried once, not as M::A first
  EXPECT_FALSE(contains(r.out, "class relation M::A inherited/used by M::E")) << r.out;
  EXPECT_TRUE(contains(r.err, (dir / "a.h") + ":8: Warning: Detected potential recursive class "
                                              "relation between class R and base class R<int>!\n"))
      << r.err;
}

// Follows instances made by a base class (V<int>) and by the type of a field (List<Item>), a
// member template defined with another parameter name, and a class that derives from its own
// parameter.
TEST(ClassRelationRuns, TemplateInstances)
{
  TempDir dir;
  dir.write("a.h", "/** V. */\n"
                   "template<class T> class V { public: void push(T v); };\n"
                   "/** I. */\n"
                   "class I : public V<int> {};\n"
                   "/** L. */\n"
                   "template<class E> class List {};\n"
                   "/** Item. */\n"
                   "class Item {};\n"
                   "/** H. */\n"
                   "class H { public: List<Item> items; };\n"
                   "/** P. */\n"
                   "template<class T> class P : public T {};\n");
  // The parameter is U here but T in the header, so comparing the argument lists as written would
  // fail.
  dir.write("a.cpp", "/** Pushes. */\ntemplate<class U> void V<U>::push(U v) {}\n");
  writeConfig(dir, "a.h a.cpp", "EXTRACT_ALL = YES\n");
  RunResult r = runQuorvex(dir, "-d classes -d findmembers -m Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  // the definition's U matched the declaration's T
  EXPECT_TRUE(contains(r.out, "5. matching `(U v)'<=>`(U v)'")) << r.out;
  EXPECT_TRUE(contains(r.out, "6. match results of matchArguments2 = 1\n")) << r.out;
  std::string sql = TempDir::read(dir / "symbols.sql");
  // The source says V<int>; the instance is stored with spaces inside the brackets, and only once.
  EXPECT_EQ(symbolRows(sql, "V< int >"), 1) << sql;
  EXPECT_EQ(symbolRows(sql, "List< Item >"), 1) << sql;
  EXPECT_TRUE(contains(r.out, "    Adding used class `List< Item >' (2)\n")) << r.out;
  // For P the parameter T is first taken as a base class like any unknown name; the tag file below
  // must not show it.
  EXPECT_TRUE(contains(r.out, "    New undocumented base class `T' baseClassName=T")) << r.out;

  std::string tag = tagFileOf(dir);
  // The same spaced name, with its angle brackets escaped for XML.
  EXPECT_TRUE(contains(compoundOf(tag, "I"), "<base>V&lt; int &gt;</base>")) << tag;
  // the template parameter is a hidden class: no compound, and P lists no base
  EXPECT_TRUE(compoundOf(tag, "T").empty()) << tag;
  EXPECT_FALSE(contains(compoundOf(tag, "P"), "<base>")) << tag;
}

// An interface that a service lists becomes a base of the service and also a member of it.
TEST(ClassRelationRuns, IdlServiceExportsInterfaces)
{
  TempDir dir;
  dir.write("s.idl", "/** Foo. */\n"
                     "interface XFoo { void go(); };\n"
                     "/** Bar. */\n"
                     "interface XBar { void stop(); };\n"
                     "/** The service. */\n"
                     "service Svc {\n"
                     "  interface XFoo;\n"
                     "  [optional] interface XBar;\n"
                     "};\n");
  writeConfig(dir, "s.idl", "EXTRACT_ALL = YES\n");
  std::string svc = compoundOf(tagFileOf(dir), "Svc");
  EXPECT_TRUE(contains(svc, "<base>XFoo</base>")) << svc;
  // The optional interface is told apart by its protection: XFoo has no such attribute, XBar is
  // protected.
  EXPECT_TRUE(contains(svc, "<base protection=\"protected\">XBar</base>")) << svc;
  EXPECT_TRUE(contains(svc, "<member kind=\"interface\">\n"
                            "      <type>interface</type>\n"
                            "      <name>XFoo</name>\n"))
      << svc;
}

TEST(ClassRelationRuns, TagLessFieldTypesOnlyWithTheOption)
{
  TempDir dir;
  dir.write("a.h", "/** Outer. */\nstruct Outer { struct { int a; } inner; };\n");
  writeConfig(dir, "a.h");
  RunResult r = runQuorvex(dir, "-m Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string without = TempDir::read(dir / "symbols.sql");
  // By default the structure without a tag gets no class named after its field.
  EXPECT_EQ(symbolRows(without, "Outer.inner"), 0) << without;

  writeConfig(dir, "a.h", "INLINE_SIMPLE_STRUCTS = YES\n");
  r = runQuorvex(dir, "-m Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string with = TempDir::read(dir / "symbols.sql");
  EXPECT_EQ(symbolRows(with, "Outer.inner"), 1) << with;
  // the copy of a is a member of Outer.inner
  EXPECT_TRUE(contains(with, "'structOuter_8inner.html','a','")) << with;
}

// The source covers two fields of one type, a union with neither tag nor field name, and a
// structure nested in another. Each gets a class named by the path of fields that leads to it.
TEST(ClassRelationRuns, TagLessFieldsShareNestAndGoUnnamed)
{
  TempDir dir;
  dir.write("a.h", "/** Outer. */\n"
                   "struct Outer {\n"
                   "  struct { int a; } x, y;\n"
                   "  union { int u; float f; };\n"
                   "  struct { struct { int d; } deep; int m; } mid;\n"
                   "};\n");
  writeConfig(dir, "a.h", "INLINE_SIMPLE_STRUCTS = YES\n");
  RunResult r = runQuorvex(dir, "-m Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string sql = TempDir::read(dir / "symbols.sql");
  // x and y share one structure, yet each has a class of its own. The union has no field to be
  // named after and gets __unnamed__ in that place.
  for (const char *cls : {"Outer.x", "Outer.y", "Outer.__unnamed__", "Outer.mid", "Outer.mid.deep"})
    EXPECT_EQ(symbolRows(sql, cls), 1) << cls << "\n" << sql;
  // The copies come on top of the original field: 1 + 2 for a, which x and y both copy, and 1 + 1
  // for deep and d.
  EXPECT_EQ(symbolRows(sql, "a"), 3) << sql;    // the field, in Outer.x and in Outer.y
  EXPECT_EQ(symbolRows(sql, "deep"), 2) << sql; // the field and its copy in Outer.mid
  EXPECT_EQ(symbolRows(sql, "d"), 2) << sql;    // the field and its copy in Outer.mid.deep
}

// Puts several kinds of documentation mistakes into two files and expects each to be reported at
// the line where it stands, without making the run fail.
TEST(ClassRelationRuns, WarningsAtTheirPlaces)
{
  TempDir dir;
  dir.write("a.h", "class U { public: void m(); };\n"
                   "/** \\fn void g()\n" // 2
                   " *  No such g. */\n"
                   "/** \\relates Other\n"
                   " *  Related f. */\n"
                   "void f();\n"           // 6
                   "/** \\fn void A::()\n" // 7
                   " *  No name. */\n");
  // L is declared in a source file and U in a header, which is the difference the second run
  // depends on.
  dir.write("b.cpp", "class L { public: void m(); };\n");
  writeConfig(dir, "a.h b.cpp");
  RunResult r = runQuorvex(dir, "Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string h = dir / "a.h";
  std::string cpp = dir / "b.cpp";
  for (const std::string &w : {h + ":1: Warning: Compound U is not documented.\n",
                               cpp + ":1: Warning: Compound L is not documented.\n",
                               h + ":2: Warning: documented symbol `void g' was not declared or "
                                   "defined.\n",
                               h + ":6: Warning: class `Other' for related function `f' is not "
                                   "documented.\n",
                               h + ":7: Warning: member with no name found.\n"})
    EXPECT_TRUE(contains(r.err, w)) << w << "\n" << r.err;

  // With this option off, classes of source files are left out, so L is no longer missed while U
  // still is.
  writeConfig(dir, "a.h b.cpp", "EXTRACT_LOCAL_CLASSES = NO\n");
  r = runQuorvex(dir, "Revororu");
  EXPECT_TRUE(contains(r.err, h + ":1: Warning: Compound U is not documented.\n")) << r.err;
  EXPECT_FALSE(contains(r.err, "Compound L")) << r.err;
}

} // namespace
