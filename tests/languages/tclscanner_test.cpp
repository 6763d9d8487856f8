#include <string>
#include <vector>

#include "tclscannerfixture.h"
#include "tclscannerhelpers.h"

namespace
{
std::string str(const QCString &s)
{
  return s.isEmpty() ? std::string() : std::string(s.data());
}

std::string joined(const std::vector<QCString> &list)
{
  std::string s;
  for (const QCString &e : list)
    s += "[" + std::string(e.isEmpty() ? "" : e.data()) + "]";
  return s;
}

/** Whether \a text occurs in the documentation of the entry called \a name. */
bool docHolds(const Entry &root, const char *name, const char *text)
{
  for (const auto &c : root.children())
  {
    if (c->name == name && !c->doc.isEmpty() && std::string(c->doc.data()).find(text) != std::string::npos)
      return true;
    if (docHolds(*c, name, text)) return true;
  }
  return false;
}
} // namespace

// --- names, scopes and lists

TEST_F(TclScannerTest, NamesSplitIntoNamespaceAndLocalName)
{
  const struct
  {
    const char *ns0, *name0, *ns, *name;
  } cases[] = {
      {"a", "::x::y::p", "x::y", "p"}, // a leading "::" ignores the namespace
      {"", "p", "", "p"},
      {" ", "p", "", "p"},
      {"a::b", "p", "a::b", "p"},     // relative to the namespace, which comes back whole
      {"a", "c::p", "a::c", "p"},
      {"", "::p", "", "p"},
      {"", "q::", "q", ""},
  };
  for (const auto &c : cases)
  {
    QCString ns, name;
    tcl_name(c.ns0, c.name0, ns, name);
    EXPECT_EQ(str(ns), c.ns) << c.ns0 << " " << c.name0;
    EXPECT_EQ(str(name), c.name) << c.ns0 << " " << c.name0;
  }
}

TEST_F(TclScannerTest, EmptyNamespaceNameIsTheGlobalNamespace)
{
  Entry root;
  tcl.input_string = "";
  tcl_init();
  tcl.entry_main = &root;
  Entry *global = tcl_entry_new();
  root.addSubEntry(global);
  tcl.ns["::"] = global;

  EXPECT_EQ(tcl_entry_namespace(""), global);
  Entry *a = tcl_entry_namespace("a");
  EXPECT_NE(a, global);
  EXPECT_EQ(a->section, Entry::NAMESPACE_SEC);
  EXPECT_EQ(tcl_entry_namespace("a"), a);
  EXPECT_EQ(tcl_entry_class(""), nullptr);
  EXPECT_EQ(root.children().size(), 2u);

  tcl.ns.clear();
  tcl_free_unattached();
  tcl.entry_main = nullptr;
}

TEST_F(TclScannerTest, SubstitutionPairs)
{
  Config_getList("TCL_SUBST") = {" class = itcl::class ", "=proc", "noequals", "empty=",
                                 "a=b=c", "a2=first", "a2=second"};
  tcl.input_string = "";
  tcl_init();
  std::string pairs;
  for (const auto &p : tcl.config_subst)
    pairs += p.first + "->" + (p.second.isEmpty() ? "" : p.second.data()) + ";";
  // the newest pair of a name wins; the value may be empty or hold "="
  EXPECT_EQ(pairs, "a->b=c;a2->second;class->itcl::class;empty->;");
}

TEST_F(TclScannerTest, SplitList)
{
  const struct
  {
    const char *text;
    const char *elements;
  } cases[] = {
      {"{a {b c} d}", "[a][b c][d]"}, // the outer braces go, the inner ones too
      {"a {b", "[a {b]"},             // unclosed brace: the whole text
      {"a\\ b c", "[a\\ b][c]"},      // a backslash-blank keeps both and does not split
      {"\"x y\"", "[x][y]"},
      {"  ", ""},
      {"{}", ""},
      {"a {} \"\" b", "[a][][][b]"},
      {"{a}b c", "[{a}b c]"},         // a brace not followed by a blank: malformed
  };
  for (const auto &c : cases)
  {
    QCString s = c.text;
    std::vector<QCString> list;
    tcl_split_list(s, list);
    EXPECT_EQ(joined(list), c.elements) << c.text;
  }
}

TEST_F(TclScannerTest, FindElementFailures)
{
  const struct
  {
    const char *text;
    int result;
    const char *element;
    int brace;
  } cases[] = {
      {"{a}b", 1, "", 0},     {"\"a\"b", 1, "", 0},  {"{a", 1, "", 0},
      {"\"a", 1, "", 0},      {"{a {b}", 1, "", 0},  {"  {a b}  c", 0, "a b", 1},
      {"a\\ b c", 0, "a\\ b", 0}, {"", 0, "", 0},    {"x\\", 0, "x\\", 0},
  };
  for (const auto &c : cases)
  {
    const char *start = nullptr;
    const char *next = nullptr;
    int size = -1;
    int brace = -1;
    int r = TclFindElement(c.text, (int)strlen(c.text), &start, &next, &size, &brace);
    EXPECT_EQ(r, c.result) << c.text;
    if (r == 0)
    {
      EXPECT_EQ(std::string(start, (size_t)size), c.element) << c.text;
      EXPECT_EQ(brace, c.brace) << c.text;
    }
  }
  std::vector<QCString> elements = {"stale"};
  EXPECT_EQ(Tcl_SplitList("a {b", elements), 1);
  EXPECT_TRUE(elements.empty());
}

// --- the parse driver and the lexer

TEST_F(TclScannerTest, FinalNewlineMakesNoDifference)
{
  const char *body = "namespace eval n {\n  ## Doc.\n  proc p {a} {}\n}\nproc q {} {}";
  EXPECT_EQ(dump(std::string(body) + "\n"), dump(body));
  // global procedures come first: they are under the global namespace made at the start
  EXPECT_EQ(dump(body), "  FUNCTION_SEC name='q' line=5 body=5 end=5\n"
                        "NAMESPACE_SEC name='n' body=1 end=4\n"
                        "  FUNCTION_SEC name='p' args='a ' line=3 body=3 end=3 doc(t.tcl:2)='Doc.' "
                        "params=(a)\n");
  // an empty text makes no entries at all, not even the file
  EXPECT_TRUE(parse("")->children().empty());
}

TEST_F(TclScannerTest, CommentBlocks)
{
  const TclCase cases[] = {
      // "##" then "#" documents the next command
      {"## Doc of p.\n# More.\nproc p {} {}\n",
       "  FUNCTION_SEC name='p' line=3 body=3 end=3 doc(t.tcl:1)='Doc of p.'\n"},
      // two plain comment lines give nothing
      {"# one\n# two\nproc p {} {}\n", "  FUNCTION_SEC name='p' line=3 body=3 end=3\n"},
      // indented lines continue the block; an empty line ends it, and an ordinary command
      // leaves it to the next definition
      {"  ## Indented.\n  # more\n\n  proc p {} {}\n",
       "  FUNCTION_SEC name='p' line=4 body=4 end=4 doc(t.tcl:1)='Indented.'\n"},
      {"## Doc.\n\n# Not in it.\nproc p {} {}\n## Kept.\nset x 1\n# Neither.\nproc q {} {}\n",
       "  FUNCTION_SEC name='p' line=4 body=4 end=4 doc(t.tcl:1)='Doc.'\n"
       "  FUNCTION_SEC name='q' line=8 body=8 end=8 doc(t.tcl:5)='Kept.'\n"},
      // a block followed by another "##" block documents the enclosing scope
      {"namespace eval n {\n  ## Of n.\n  ## Of q.\n  proc q {} {}\n}\n",
       "NAMESPACE_SEC name='n' body=1 end=5 doc(t.tcl:2)='Of n.'\n"
       "  FUNCTION_SEC name='q' line=4 body=4 end=4 doc(t.tcl:2)='Of q.'\n"},
      {"proc p {} {\n  ## Of p.\n  ## Of nothing.\n}\n",
       "  FUNCTION_SEC name='p' body=1 end=4 doc(t.tcl:2)='Of p.'\n"},
      // a line of three hashes keeps two of them
      {"## Doc.\n### hashes\nproc p {} {}\n",
       "  FUNCTION_SEC name='p' line=3 body=3 end=3 doc(t.tcl:1)='Doc.'\n"},
      // a continued comment line
      {"## Doc \\\n   continued.\nproc p {} {}\n",
       "  FUNCTION_SEC name='p' line=3 body=3 end=3 doc(t.tcl:1)='Doc \\'\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
  EXPECT_TRUE(docHolds(*parse("## Doc.\n### hashes\nproc p {} {}\n"), "p", "## hashes"));
  EXPECT_TRUE(docHolds(*parse("## Doc \\\n   continued.\nproc p {} {}\n"), "p", "continued."));
  EXPECT_FALSE(docHolds(*parse("## Doc.\n\n# Not in it.\nproc p {} {}\n"), "p", "Not in it."));
}

TEST_F(TclScannerTest, CodeBlockInCommentIsAlsoScannedAsCode)
{
  const char *text = "## Block\n#@code\nproc inner {} {}\n#@endcode\n# tail\nproc p {} {}\n";
  // the raw line goes into the block and is then read as the command the block documents
  EXPECT_EQ(dump(text), "  FUNCTION_SEC name='inner' line=3 body=3 end=3 doc(t.tcl:1)='Block'\n"
                        "  FUNCTION_SEC name='p' line=6 body=6 end=6\n");
  auto root = parse(text);
  EXPECT_TRUE(docHolds(*root, "inner", "proc inner {} {}"));
  EXPECT_FALSE(docHolds(*root, "inner", "tail"));
  // a verbatim block the same way; one never ended keeps the lines for the code
  EXPECT_TRUE(docHolds(*parse("## V\n#\\verbatim\nproc v {} {}\n#\\endverbatim\n\n"), "v",
                       "proc v {} {}"));
  EXPECT_EQ(dump("## Open\n#@code\nproc w {} {}\n"),
            "  FUNCTION_SEC name='w' line=3 body=3 end=3 doc(t.tcl:1)='Open'\n");
}

TEST_F(TclScannerTest, TrailingBriefs)
{
  const TclCase cases[] = {
      {"proc p {} {} ;#< Brief of p.\nproc q {} {}\n",
       "  FUNCTION_SEC name='p' body=1 end=1 brief(t.tcl:1)='Brief of p.'\n"
       "  FUNCTION_SEC name='q' line=2 body=2 end=2\n"},
      // on the last line of the file it is an ordinary comment
      {"proc p {} {} ;#< dropped", "  FUNCTION_SEC name='p' body=1 end=1\n"},
      // the end of a script right after it drops it
      {"namespace eval n {\n  proc p {} {} ;#< dropped\n}\n",
       "NAMESPACE_SEC name='n' body=1 end=3\n  FUNCTION_SEC name='p' line=2 body=2 end=3\n"},
      // continued: each continuation line keeps all its text
      {"variable v ;#< first\\\nsecond\nproc q {} {}\n",
       "  VARIABLE_SEC name='v' body=1 end=1 brief(t.tcl:1)='first'\n"
       "  FUNCTION_SEC name='q' line=3 body=3 end=3\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
  auto root = parse("variable v ;#< first\\\nsecond\\\nthird\nproc q {} {}\n");
  const Entry &v = *root->children()[1]->children()[0];
  EXPECT_EQ(std::string(v.brief.data()), " first\nsecond\nthird\n");
}

TEST_F(TclScannerTest, MalformedWordCostsOneCommand)
{
  const struct
  {
    const char *text, *entries, *warnings;
  } cases[] = {
      // in an expression a braced part may be followed by anything: no error at all
      {"proc a {x} {\n  if { ($x == {}) } break\n}\nproc b {} {}\n",
       "  FUNCTION_SEC name='a' args='x ' body=1 end=3 params=(x)\n"
       "  FUNCTION_SEC name='b' line=4 body=4 end=4\n",
       ""},
      {"proc c {i} {\n  while { ($i < [llength {}]) } { incr i }\n}\nproc d {} {}\n",
       "  FUNCTION_SEC name='c' args='i ' body=1 end=3 params=(i)\n"
       "  FUNCTION_SEC name='d' line=4 body=4 end=4\n",
       ""},
      {"if {$a} {} elseif { ({} eq $b) } {}\nfor {} { ({} < $i) } {} {}\nexpr ({} eq $c)\n"
       "proc e {} {}\n",
       "  FUNCTION_SEC name='e' line=4 body=4 end=4\n", ""},
      // a braced part followed by a letter: that command is given up, the next one is read
      {"proc a {} {}\nproc p {} {}x\nproc q {} {}\n",
       "  FUNCTION_SEC name='a' body=1 end=1\n  FUNCTION_SEC name='q' line=3 body=3 end=3\n",
       "t.tcl:2: Warning: expected word separator: x\n"},
      // one warning for a command with two bad words; inside a body only that command goes
      {"set x {a}b {c}d\nproc p {} {\n  set y {a}\"b\"\n  proc inner {} {}\n}\nproc q {} {}\n",
       "  FUNCTION_SEC name='p' line=2 body=2 end=5\n"
       "  FUNCTION_SEC name='inner' line=4 body=4 end=4\n"
       "  FUNCTION_SEC name='q' line=6 body=6 end=6\n",
       "t.tcl:1: Warning: expected word separator: b\nt.tcl:3: Warning: expected word separator: "
       "\"\n"},
      // a condition is an expression, a body is not
      {"if {1} {\n  set z {a}b\n}\nproc q {} {}\n", "  FUNCTION_SEC name='q' line=4 body=4 end=4\n",
       "t.tcl:2: Warning: expected word separator: b\n"},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(dump(c.text), c.entries) << c.text;
    EXPECT_EQ(warnings(c.text), c.warnings) << c.text;
  }
}

TEST_F(TclScannerTest, Words)
{
  const TclCase cases[] = {
      // a quoted part followed by a letter is one word
      {"proc p \"a\"b {}\n", "  FUNCTION_SEC name='p' args='\"a\"b ' body=1 end=1 params=(\"a\"b)\n"},
      // braces keep separators, brackets nest, escapes are not separators
      {"proc p {a b;c} {}\n", "  FUNCTION_SEC name='p' args='a b;c ' body=1 end=1 params=(a,b;c)\n"},
      {"proc p [list a] {}\n", "  FUNCTION_SEC name='p' args='[list a] ' body=1 end=1 "
                               "params=([list,a])\n"},
      {"proc a\\ b {} {}\n", "  FUNCTION_SEC name='a\\ b' body=1 end=1\n"},
      {"proc p {} \\\n  {}\n", "  FUNCTION_SEC name='p' body=1 end=2\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
  // the expansion prefix stays at the front of its word
  EXPECT_EQ(warnings("proc {*}$x\n"), "t.tcl:1: Warning: 2227 count=3: proc   {*}$x\n");
  // a brace left open: the level warning, and the command still ends
  EXPECT_EQ(warnings("proc p {a} {\n"), "t.tcl:1: Warning: level=1 expected={\n");
  EXPECT_EQ(dump("proc p {a} {\n"),
            "  FUNCTION_SEC name='p' args='a ' body=1 end=1 params=(a)\n");
}

TEST_F(TclScannerTest, DeepNesting)
{
  // a word nested 5,000 braces deep is followed to its end
  std::string deep = "set x " + std::string(5000, '{') + std::string(5000, '}') + "\nproc p {} {}\n";
  EXPECT_EQ(warnings(deep), "");
  EXPECT_EQ(dump(deep), "  FUNCTION_SEC name='p' line=2 body=2 end=2\n");

  // scripts nested deeper than 256 levels are not scanned
  std::string open, close;
  for (int i = 0; i < 300; i++)
  {
    open += "namespace eval n {\n";
    close += "}\n";
  }
  std::string text = open + "proc lost {} {}\n" + close + "proc kept {} {}\n";
  std::string w = warnings(text);
  EXPECT_EQ(w, "t.tcl:257: Warning: script nested more than 256 levels deep; its commands are not "
               "scanned\n");
  std::string d = dump(text);
  EXPECT_EQ(d.find("lost"), std::string::npos);
  EXPECT_NE(d.find("FUNCTION_SEC name='kept' line=602"), std::string::npos) << d;
}

TEST_F(TclScannerTest, OddCommandNames)
{
  // a command named "::" alone, or empty after a substitution
  Config_getList("TCL_SUBST") = {"empty="};
  EXPECT_EQ(dump(":: a b\nempty x y\n::\nproc p {} {}\n"),
            "  FUNCTION_SEC name='p' line=4 body=4 end=4\n");
}

TEST_F(TclScannerTest, EndMarkerByteEndsTheScript)
{
  EXPECT_EQ(dump(std::string("proc p {} {}\n\x1Aproc q {} {}\n")),
            "  FUNCTION_SEC name='p' body=1 end=1\n");
}

// --- dispatch

TEST_F(TclScannerTest, Dispatch)
{
  const TclCase cases[] = {
      // a proc without a body is padded
      {"proc p {a}\n", "  FUNCTION_SEC name='p' args='a ' body=1 end=1 params=(a)\n"},
      {"::proc p {} {}\n::itcl::class C {}\n",
       "  FUNCTION_SEC name='p' body=1 end=1\nCLASS_SEC name='C' line=2 body=2 end=2\n"},
      // "class" alone, "namespace" without "eval" and "oo::class" without "create" are
      // ordinary commands
      {"class C {}\nnamespace x y\noo::class new C\nitcl::class\n", ""},
      {"itcl::class C {\n  private method m {} {}\n  protected {\n    method n {} {}\n  }\n"
       "  method o {} {}\n  public {\n    method r {} {}\n  }\n}\n",
       "CLASS_SEC name='C' body=1 end=10\n"
       "  FUNCTION_SEC name='m' prot=Private line=2 body=2 end=2\n"
       "  FUNCTION_SEC name='n' prot=Protected line=4 body=4 end=4\n"
       "  FUNCTION_SEC name='o' line=6 body=6 end=6\n"
       "  FUNCTION_SEC name='r' line=8 body=8 end=8\n"},
      {"proc p {} {\n  variable v 1\n  common c\n}\nnamespace eval n {\n  variable w 2\n}\n",
       "  FUNCTION_SEC name='p' body=1 end=4\n"
       "NAMESPACE_SEC name='n' line=5 body=5 end=7\n"
       "  VARIABLE_SEC name='w' line=6 body=6 end=6\n"},
      {"itcl::class D {\n  inherit A B\n}\n", "CLASS_SEC name='D' body=1 end=3 bases=A,B\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
  EXPECT_EQ(warnings("class C {}\nnamespace x y\noo::class new C\nprivate x\n"), "");
}

TEST_F(TclScannerTest, CountWarnings)
{
  const struct
  {
    const char *text;
    const char *warning;
  } cases[] = {
      {"proc p\n", "t.tcl:1: Warning: 2227 count=3: proc   p\n"},
      {"namespace eval a\n", "t.tcl:1: Warning: 2258 count=5: namespace   eval   a\n"},
      {"itcl::class C\n", "t.tcl:1: Warning: 2267 count=3: itcl::class   C\n"},
      {"constructor {}\n", "t.tcl:1: Warning: 2244 count=3: constructor   {}\n"},
      {"while {1}\n", "t.tcl:1: Warning: 2405 count=3: while   {1}\n"},
      // the "if" classification
      {"if {1} {}\nif {1} {} else {}\nif {1} {} else\n", ""},
      {"if {1} then\n", "t.tcl:1: Warning: 2399 count=5: if   {1}   then\n"},
      {"if {1} {} foo {}\n", "t.tcl:1: Warning: 2390 count=9: if   {1}   {}   foo   {}\n"},
      {"if {1} {} elseif {2}\n", "t.tcl:1: Warning: 2399 count=9: if   {1}   {}   elseif   {2}\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(warnings(c.text), c.warning) << c.text;
}

TEST_F(TclScannerTest, SubstitutedCommandNames)
{
  EXPECT_EQ(dump("class C {\n  method m {} {}\n}\n"), "");
  Config_getList("TCL_SUBST") = {"class=itcl::class", "def = proc"};
  EXPECT_EQ(dump("class C {\n  method m {} {}\n}\ndef f {x} {}\n"),
            "  FUNCTION_SEC name='f' args='x ' line=4 body=4 end=4 params=(x)\n"
            "CLASS_SEC name='C' body=1 end=3\n"
            "  FUNCTION_SEC name='m' line=2 body=2 end=2\n");
}

// --- definitions

TEST_F(TclScannerTest, Definitions)
{
  const TclCase cases[] = {
      {"proc ::a::b::p {} {\n  proc q {} {}\n}\n",
       "NAMESPACE_SEC name='a::b'\n"
       "  FUNCTION_SEC name='p' body=1 end=3\n"
       "  FUNCTION_SEC name='q' line=2 body=2 end=2\n"},
      // a proc named by its namespace alone is the namespace's own command, shown under the
      // namespace's last component; its body runs in that namespace, and the procs after it
      // keep their own names
      {"proc ::tk::dialog::file:: {type args} {\n  proc inner {} {}\n}\n"
       "proc ::tk::dialog::file::after {} {}\n",
       "NAMESPACE_SEC name='tk::dialog::file'\n"
       "  FUNCTION_SEC name='file' args='type args ' body=1 end=3 params=(type,args)\n"
       "  FUNCTION_SEC name='inner' line=2 body=2 end=2\n"
       "  FUNCTION_SEC name='after' line=4 body=4 end=4\n"},
      {"namespace eval tk::dialog {\n  proc color:: {args} {}\n  proc next {} {}\n}\n",
       "NAMESPACE_SEC name='tk::dialog' body=1 end=4\n"
       "  FUNCTION_SEC name='next' line=3 body=3 end=3\n"
       "NAMESPACE_SEC name='tk::dialog::color'\n"
       "  FUNCTION_SEC name='color' args='args ' line=2 body=2 end=2 params=(args)\n"},
      // one named at run time stays unknown
      {"proc ::n::$x:: {} {}\nproc ::n::kept {} {}\n",
       "NAMESPACE_SEC name='n'\n  FUNCTION_SEC name='kept' line=2 body=2 end=2\n"},
      {"itcl::body C::m {x} {}\n",
       "CLASS_SEC name='C'\n  FUNCTION_SEC name='m' args='x ' body=1 end=1 params=(x)\n"},
      {"itcl::class C {\n  method m {a}\n  constructor {} {}\n  destructor {}\n}\n",
       "CLASS_SEC name='C' body=1 end=5\n"
       "  FUNCTION_SEC name='m' args='a ' line=2 body=2 end=2 params=(a)\n"
       "  FUNCTION_SEC name='constructor' line=3 body=3 end=3\n"
       "  FUNCTION_SEC name='destructor' line=4 body=4 end=4\n"},
      {"namespace eval a {\n  namespace eval b {\n    proc p {} {}\n  }\n"
       "  namespace eval ::c {}\n}\n",
       "NAMESPACE_SEC name='a' body=1 end=6\n"
       "NAMESPACE_SEC name='a::b' line=2 body=2 end=4\n"
       "  FUNCTION_SEC name='p' line=3 body=3 end=3\n"
       "NAMESPACE_SEC name='c' line=5 body=5 end=5\n"},
      // "namespace eval" with more words scans them joined
      {"namespace eval n proc p {} {}\n",
       "NAMESPACE_SEC name='n' body=1 end=1\n  FUNCTION_SEC name='p' body=1 end=1\n"},
      {"oo::define C method m {a} {body}\n",
       "CLASS_SEC name='C'\n  FUNCTION_SEC name='m' args='a ' body=1 end=1 params=(a)\n"},
      // a class whose name alone makes its namespace ("cat" is a proc and, by the class's
      // name, a namespace): the class keeps its full name, and the proc after it its own
      {"namespace eval ::tcl::chan {}\nproc ::tcl::chan::cat {args} {}\n"
       "oo::class create ::tcl::chan::cat::implementation {\n  method read {c n} {}\n}\n"
       "proc ::tcl::chan::after {} {}\n",
       "NAMESPACE_SEC name='tcl::chan' body=1 end=1\n"
       "  FUNCTION_SEC name='cat' args='args ' line=2 body=2 end=2 params=(args)\n"
       "  FUNCTION_SEC name='after' line=6 body=6 end=6\n"
       "CLASS_SEC name='tcl::chan::cat::implementation' line=3 body=3 end=5\n"
       "  FUNCTION_SEC name='read' args='c n ' line=4 body=4 end=4 params=(c,n)\n"},
      {"oo::class create P {\n  method mv {dx} {}\n}\n",
       "CLASS_SEC name='P' body=1 end=3\n"
       "  FUNCTION_SEC name='mv' args='dx ' line=2 body=2 end=2 params=(dx)\n"},
      {"variable g 1\n", "  VARIABLE_SEC name='g' body=1 end=1\n"},
      // a namespace's "variable" declares each name of its pairs, the last one without a
      // value; a TclOO class's each name it lists, and "self method" is a method of the class
      {"namespace eval n {\n  variable a 1 b {x y} c\n  proc after {} {}\n}\n",
       "NAMESPACE_SEC name='n' body=1 end=4\n"
       "  VARIABLE_SEC name='a' line=2 body=2 end=2\n"
       "  VARIABLE_SEC name='b' line=2 body=2 end=2\n"
       "  VARIABLE_SEC name='c' line=2 body=2 end=2\n"
       "  FUNCTION_SEC name='after' line=3 body=3 end=3\n"},
      {"oo::class create W {\n  variable w hull options\n  variable -append extra\n"
       "  self method make {name} {}\n  method after {} {}\n}\n",
       "CLASS_SEC name='W' body=1 end=6\n"
       "  VARIABLE_SEC name='w' line=2 body=2 end=2\n"
       "  VARIABLE_SEC name='hull' line=2 body=2 end=2\n"
       "  VARIABLE_SEC name='options' line=2 body=2 end=2\n"
       "  VARIABLE_SEC name='extra' line=3 body=3 end=3\n"
       "  FUNCTION_SEC name='make' args='name ' static line=4 body=4 end=4 params=(name)\n"
       "  FUNCTION_SEC name='after' line=5 body=5 end=5\n"},
      // outside a TclOO class "self" is any other command, and an itcl variable is one name
      {"itcl::class C {\n  variable x 1 {puts set}\n  self method m {} {}\n}\n",
       "CLASS_SEC name='C' body=1 end=4\n"
       "  VARIABLE_SEC name='x' line=2 body=2 end=2\n"},
      // in a class body a plain name is a member of the class
      {"itcl::class C {\n  variable x\n  common y 0\n  variable ::z\n  variable ::n::w\n}\n",
       "CLASS_SEC name='C' body=1 end=6\n"
       "  VARIABLE_SEC name='x' line=2 body=2 end=2\n"
       "  VARIABLE_SEC name='y' static line=3 body=3 end=3\n"
       "  VARIABLE_SEC name='z' line=4 body=4 end=4\n"
       "NAMESPACE_SEC name='n'\n"
       "  VARIABLE_SEC name='w' line=5 body=5 end=5\n"},
      {"itcl::class C {}\nitcl::class C {\n  method m {} {}\n}\n",
       "CLASS_SEC name='C' body=1 end=1\n"
       "CLASS_SEC name='C' line=2 body=2 end=4\n"
       "  FUNCTION_SEC name='m' line=3 body=3 end=3\n"},
      // a constructor outside a class goes nowhere, nor does what its body defines
      {"## Doc.\nconstructor {a} {\n  ## Inner.\n  proc q {} {}\n}\n",
       "  FUNCTION_SEC name='q' line=4 body=4 end=4 doc(t.tcl:3)='Inner.'\n"},
      {"method m {} {\n  ## Lost.\n  ## Lost too.\n  variable v\n}\n", ""},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(TclScannerTest, NamesMadeAtRunTime)
{
  const TclCase cases[] = {
      // a namespace named with a variable or a command is no namespace of its own: its script
      // is read as any other script of the enclosing namespace
      {"namespace eval ::n::$name {\n  ## Of p.\n  proc p {} {}\n  variable v\n"
       "  proc ::abs::known {} {}\n}\nnamespace eval a {\n  namespace eval [list m] {\n"
       "    proc q {} {}\n    namespace eval inner {}\n  }\n}\n",
       "  FUNCTION_SEC name='p' line=3 body=3 end=3 doc(t.tcl:2)='Of p.'\n"
       "  VARIABLE_SEC name='v' line=4 body=4 end=4\n"
       "NAMESPACE_SEC name='abs'\n  FUNCTION_SEC name='known' line=5 body=5 end=5\n"
       "NAMESPACE_SEC name='a' line=7 body=7 end=12\n"
       "  FUNCTION_SEC name='q' line=9 body=9 end=9\n"
       "NAMESPACE_SEC name='a::inner' line=10 body=10 end=10\n"},
      // procedures, classes and variables named at run time are skipped, and so are the
      // members of such a class; a procedure's body still runs in a known namespace
      {"proc $name {} {\n  proc inner {} {}\n}\nproc ::n::[x] {} {}\nvariable ::n::$v\n"
       "itcl::class $c {\n  ## Of the class.\n  ## Of m.\n  method m {} {}\n  variable w\n}\n"
       "oo::define $c method m {} {}\n",
       "  FUNCTION_SEC name='inner' line=2 body=2 end=2\n"},
      // a known name may still hold a character such as "*", and be quoted like any word
      {"namespace eval n {\n  proc trim* {s} {}\n}\nproc {n::operator +} {} {}\n"
       "namespace eval \"m\" {variable {v w}}\n",
       "NAMESPACE_SEC name='n' body=1 end=3\n"
       "  FUNCTION_SEC name='trim*' args='s ' line=2 body=2 end=2 params=(s)\n"
       "  FUNCTION_SEC name='operator +' line=4 body=4 end=4\n"
       "NAMESPACE_SEC name='m' line=5 body=5 end=5\n"
       "  VARIABLE_SEC name='v w' line=5 body=5 end=5\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
  EXPECT_EQ(warnings(std::string(cases[0].text) + cases[1].text), "");
}

TEST_F(TclScannerTest, ArgumentLists)
{
  const struct
  {
    const char *list;
    const char *args;
    const char *params;
  } cases[] = {
      {"a {b 2} c", "a ?b? c ", "params=(a,b=2,c)"},
      {"w {len 30} {msg {hello world}}", "w ?len? ?msg? ", "params=(w,len=30,msg=hello world)"},
      {"{x {}}", "?x? ", "params=(x= )"}, // an empty default still counts as one
      {"{x y z}", "x y z ", "params=(x y z)"},
      {"args", "args ", "params=(args)"},
      {"", "", ""},
  };
  for (const auto &c : cases)
  {
    std::string text = std::string("proc p {") + c.list + "} {}\n";
    std::string expected = std::string("  FUNCTION_SEC name='p'") +
                           (*c.args ? std::string(" args='") + c.args + "'" : "") +
                           " body=1 end=1" + (*c.params ? std::string(" ") + c.params : "") + "\n";
    EXPECT_EQ(dump(text), expected) << c.list;
  }
}

TEST_F(TclScannerTest, DefinitionsInsideControlStructures)
{
  EXPECT_EQ(dump("namespace eval n {\n  while {1} {\n    proc inLoop {} {}\n  }\n"
                 "  if {$a} {\n    proc inIf {} {}\n  } else {\n    proc inElse {} {}\n  }\n"
                 "  for {proc inStart {} {}} {1} {} {}\n  foreach x {proc no {} {}} {proc inBody {} {}}\n}\n"),
            "NAMESPACE_SEC name='n' body=1 end=12\n"
            "  FUNCTION_SEC name='inLoop' line=3 body=3 end=3\n"
            "  FUNCTION_SEC name='inIf' line=6 body=6 end=6\n"
            "  FUNCTION_SEC name='inElse' line=8 body=8 end=8\n"
            "  FUNCTION_SEC name='inStart' line=10 body=10 end=10\n"
            "  FUNCTION_SEC name='inBody' line=11 body=11 end=11\n");
}
