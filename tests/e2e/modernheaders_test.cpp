// Headers written the way C libraries and modern C++ headers are: function names in
// parentheses (what export macros expand to), decltype types over lines, friends without a
// class key, explicit instantiations, attributes after the declarator, C++20 declarations and
// member templates whose types hold comparisons. Every declaration is documented as written, in
// every format, without a warning, and parameter types link alike in summary and detail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

// Here the first pair of parentheses holds the name and the second the parameters. The last
// function has blanks inside the first pair, which must not end up in its name.
const char *const kNames = R"(/** @file names.h A header. */
/** The version. */            unsigned (version)(void);
/** Sets it. @param v value */ extern void (set_it)(int v);
/** A name. @param k key */    char *(name_of)(int k);
/** Spaced. */                 extern unsigned ( spaced ) (void);
)";

// Each declaration has a trap: the decltype of apply breaks across two lines, pure shares its name
// with one of its own attributes, S befriends m::Impl without writing class, and the two
// instantiations of std::vector look like class declarations but must produce no entry.
const char *const kCxx = R"(/** @file cxx.hpp C++. */
/** A namespace. */
namespace n {
/** A. */ class A {};
/** F. @param a an A */ void f(A a);
/** C. */ class C { public: /** M. @param a an A */ void m(A a); };
/** Inner. */
namespace inner {
/** G. @param a an A */ void g(A a);
}
/** Say. @param fmt f @return n */
int say(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
/** Pure. @return n */
int pure(int) __attribute__((pure, nothrow));
}
/** M. */
namespace m { /** Impl. */ class Impl {}; }
/** P. */
struct P {
  /** Applies. @param x x */
  static decltype(g(
      x)) apply(int x);
};
/** S. */
class S {
  friend m::Impl;
public:
  /** Makes one. */
  S();
};
extern template class std::vector<int>;
template class std::vector<char>;
)";

// Mostly members whose declaration and definition are spelled differently. The class writes
// iterator where the definition writes typename L<T>::iterator, the constructor of M has a
// typename that its definition drops, and hex returns Arg inside R but R::Arg outside. In the type
// of connect, the first character of >= must not be taken for the end of the template arguments.
const char *const kTemplates = R"(/** @file templates.hpp Templates. */
/** E. */
template <int N> struct E { /** The type. */ typedef int type; };
/** O. */
class O {
public:
  /** Connects. @param f f @return c */
  template <typename F>
  static typename E<int(sizeof(F)) >= 0>::type connect(F f);
  /** After. @return n */
  int after();
};
/** L. */
template <typename T> class L {
public:
  /** An iterator. */
  class iterator { };
  /** Erases one. @param pos where */
  iterator erase(iterator pos);
  /** @param first from @param last to @return next */
  iterator erase(iterator first, iterator last);
};
/** Erases a range. */
template <typename T>
typename L<T>::iterator L<T>::erase(typename L<T>::iterator first, typename L<T>::iterator last)
{ return first; }
/** Standard. */
namespace std { /** Map. */ template <class K, class T> class map {}; }
/** Map-like. */
template <class K, class T> class M {
public:
  /** Empty. */
  M();
  explicit M(const typename std::map<K, T> &other);
};
/** From a map. @param other the map */
template <class K, class T> M<K, T>::M(const std::map<K, T> &other) { }
/** R. */
class R {
public:
  /** An argument. */
  class Arg {};
  template <typename T>
  static Arg hex(T *ptr);
};
/** Reads in base 16. @param ptr where @return the argument */
template <typename T>
inline R::Arg R::hex(T *ptr) { return Arg(); }
)";

// The clause appears in both of its positions: after the template head for twice and Box, after
// the parameter list for once. The parenthesised sizeof comparison has a > that does not close a
// template list.
const char *const kConcepts = R"(/** @file concepts.hpp Constrained templates. */
/** A namespace. */
namespace a::b {
/** Constrained. @param t t */
template<typename T> requires std::integral<T> void twice(T t);
/** A constrained class. */
template<class T>
  requires std::integral<T> && (sizeof(T) > 1)
class Box { };
/** Trailing. @param t t */
template<class T> void once(T t) requires std::integral<T> && (sizeof(T) > 1);
}
)";

// The tests of this suite look at the output of one shared run, so they must only read it. A test
// that changed a file there would affect those that run after it.
class ModernHeaders : public OneRunSuite<ModernHeaders>
{
protected:
  // GoogleTest calls this once, before the first test of the suite, and not before each test.
  static void SetUpTestSuite()
  {
    // HTML is not switched off, so the run writes it along with XML, man pages and the Perl
    // module. The tests below compare the same declarations across these formats.
    runOnce(
        {{"names.h", kNames},
         {"cxx.hpp", kCxx},
         {"templates.hpp", kTemplates},
         {"concepts.hpp", kConcepts},
         {"Revororu", "INPUT = names.h cxx.hpp templates.hpp concepts.hpp\nGENERATE_LATEX = NO\n"
                      "GENERATE_XML = YES\nGENERATE_MAN = YES\nGENERATE_PERLMOD = YES\n"
                      "QUIET = YES\n"}});
  }
};

TEST_F(ModernHeaders, NoWarningAndValidPages)
{
  // The run covers the four headers together, so a warning about any of them fails here.
  EXPECT_EQ(s_run->err, "");
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
}

// The name must come out of its parentheses without leaving an empty pair on the type: unsigned
// (version)(void) becomes type unsigned, name version and arguments (void).
TEST_F(ModernHeaders, NamesInParenthesesLeaveThePlainType)
{
  std::string xml = read("xml/names_8h.xml");
  for (const char *text :
       {"<type>unsigned</type>", "<definition>unsigned version</definition>",
        "<argsstring>(void)</argsstring>", "<definition>void set_it</definition>",
        "<argsstring>(int v)</argsstring>", "<type>char *</type>", "<name>name_of</name>",
        "<definition>unsigned spaced</definition>"})
    EXPECT_TRUE(contains(xml, text)) << text << "\n" << xml;
  for (const char *page :
       {"xml/names_8h.xml", "html/names_8h.html", "man/man3/names.h.3", "perlmod/QuorDocs.pm"})
  {
    std::string text = read(page);
    // These are the forms a type takes when the name is removed but its parentheses stay behind.
    // No function in the header has an empty parameter list, as they use (void) or a named
    // parameter, so such a pair can't be legitimate.
    EXPECT_FALSE(contains(text, "unsigned()") || contains(text, "void()") ||
                 contains(text, "char *()") || contains(text, "*()"))
        << page;
    for (const char *name : {"version", "set_it", "name_of", "spaced"})
      EXPECT_TRUE(contains(text, name)) << page << " " << name;
  }
  std::string man = read("man/man3/names.h.3");
  EXPECT_TRUE(contains(man, "unsigned \\fBversion\\fP (void)")) << man;
}

TEST_F(ModernHeaders, MembersAttributesAndFriendsAreDocumentedAsWritten)
{
  std::string p = read("xml/structP.xml");
  // The line break and indentation inside the decltype are gone: "g(" and "x))" on two source
  // lines are shown as g(x).
  EXPECT_TRUE(contains(p, "<definition>static decltype(g(x)) P::apply</definition>")) << p;
  EXPECT_TRUE(contains(p, "<para>Applies.")) << p;

  std::string n = read("xml/namespacen.xml");
  EXPECT_TRUE(
      contains(n, "<argsstring>(const char *fmt,...) __attribute__((format(printf, 1, 2)))"))
      << n;
  EXPECT_TRUE(contains(n, "<argsstring>(int) __attribute__((pure, nothrow))</argsstring>")) << n;
  EXPECT_TRUE(contains(n, "<definition>int n::pure</definition>")) << n;
  // The attribute list is kept as part of the arguments, and a word from it must not turn into a
  // member of its own.
  EXPECT_FALSE(contains(n, "<name>nothrow</name>")) << n;

  std::string s = read("xml/classS.xml");
  EXPECT_TRUE(contains(s, "<memberdef kind=\"friend\"")) << s;
  EXPECT_TRUE(contains(s, "m::Impl")) << s;
  // explicit instantiations document nothing
  EXPECT_FALSE(contains(read("xml/index.xml"), "vector")) << read("xml/index.xml");
}

// Cuts each page at the heading of its detailed part and looks for the link to class A on both
// sides, so a link in the summary can't stand in for one that is lacking in the detail.
TEST_F(ModernHeaders, DetailedEntriesOfNamespaceFunctionsLinkTheirParameterTypes)
{
  // summary row and detailed entry alike, in the namespace and in a nested one
  struct Case
  {
    const char *page, *member;
  };
  // In file names "::" is written as _1_1, so classn_1_1C.html is the page of n::C.
  const Case cases[] = {{"html/namespacen.html", "f"},
                        {"html/namespacen_1_1inner.html", "g"},
                        {"html/classn_1_1C.html", "m"}};
  for (const Case &c : cases)
  {
    std::string page = read(c.page);
    // The pattern starts at the end of the tag, so it can't match within "Member Function
    // Documentation". Class pages use that longer heading, which the second search finds.
    size_t details = page.find("groupheader\">Function Documentation");
    if (details == std::string::npos)
      details = page.find("groupheader\">Member Function Documentation");
    // This has to stop the test, because substr with npos as its start would throw.
    ASSERT_NE(details, std::string::npos) << c.page;
    const std::string link = "classn_1_1A.html\">A</a>";
    EXPECT_TRUE(contains(page.substr(0, details), link)) << c.page << " summary";
    EXPECT_TRUE(contains(page.substr(details), link)) << c.page << " detail\n" << page;
  }
}

// The descriptions of the definitions are written only outside the classes. Finding one in the XML
// of its class shows that the definition was matched to the declared member.
TEST_F(ModernHeaders, MemberTemplatesAndOutOfLineDefinitionsMatch)
{
  std::string o = read("xml/classO.xml");
  EXPECT_TRUE(contains(o, "<name>connect</name>")) << o;
  // XML escapes the angle brackets, so this is static E<int(sizeof(F)) >= 0>::type O::connect. The
  // whole comparison stays inside the template arguments.
  EXPECT_TRUE(contains(o, "<definition>static E&lt;int(sizeof(F)) &gt;= 0&gt;::type O::connect<"))
      << o;
  // The member declared after connect must still be there, and no variable may appear, which shows
  // that reading the comparison did not upset what follows it.
  EXPECT_TRUE(contains(o, "<name>after</name>")) << o;
  EXPECT_FALSE(contains(o, "<memberdef kind=\"variable\"")) << o;

  std::string l = read("xml/classL.xml");
  EXPECT_TRUE(contains(l, "Erases a range.")) << l;
  std::string m = read("xml/classM.xml");
  EXPECT_TRUE(contains(m, "From a map.")) << m;
  // a static member template defined outside its class, its type naming the class: one member
  std::string r = read("xml/classR.xml");
  // An unmatched definition would show up as a second function next to the declared one, so the
  // count matters as much as the text.
  EXPECT_EQ(countOf(r, "<memberdef kind=\"function\""), 1) << r;
  EXPECT_TRUE(contains(r, "Reads in base 16.")) << r;
}

TEST_F(ModernHeaders, RequiresClausesAreShownWithTheirTemplateHead)
{
  std::string ns = read("html/namespacea_1_1b.html");
  size_t details = ns.find("groupheader\">Function Documentation");
  ASSERT_NE(details, std::string::npos) << ns;
  std::string detail = ns.substr(details);
  // the template head and its clause come before the name, the type stays void
  struct Case
  {
    // What to look for in one detailed entry: the cell text that starts with the name, the
    // template head shown before it, and the markup that follows the parameters.
    const char *name, *head, *after;
  };
  // For twice the clause belongs to the head, so the cell after the closing parenthesis is empty.
  // For once it is the other way round: the head ends without a clause and the last cell holds it.
  const Case cases[] = {
      {"void a::b::twice ", "template&lt;typename T &gt; requires std::integral&lt;T&gt; </div>",
       ")</td><td></td>"},
      // a clause after the parameter list follows the parameters
      {"void a::b::once ", "template&lt;class T &gt; </div>",
       "<td> requires std::integral&lt;T&gt; &amp;&amp; (sizeof(T) &gt; 1)</td>"}};
  for (const Case &c : cases)
  {
    size_t name = detail.find(std::string("<td class=\"memname\">") + c.name);
    ASSERT_NE(name, std::string::npos) << c.name << "\n" << detail;
    // The template head stands before the name, so the search goes backwards to the start of the
    // enclosing block and then forwards to the end of its table. Cutting out this one entry keeps
    // the clause of the other function from satisfying the check.
    size_t proto = detail.rfind("<div class=\"memproto\">", name);
    std::string entry = detail.substr(proto, detail.find("</table>", name) - proto);
    EXPECT_TRUE(contains(entry, c.head)) << entry;
    EXPECT_TRUE(contains(entry, c.after)) << entry;
  }
  // In the summary the trailing clause follows the parameters directly, in the same text.
  EXPECT_TRUE(contains(ns.substr(0, details),
                       "(T t) requires std::integral&lt;T&gt; &amp;&amp; (sizeof(T) &gt; 1)"))
      << ns;

  std::string box = read("html/classa_1_1b_1_1Box.html");
  EXPECT_TRUE(contains(box, "template&lt;class T&gt; requires std::integral&lt;T&gt; &amp;&amp; "
                            "(sizeof(T) &gt; 1)"))
      << box;
  std::string man = read("man/man3/a_b.3");
  EXPECT_TRUE(contains(man, "requires std::integral<T>")) << man;
  // outside HTML the head and the class word are apart
  std::string boxMan = read("man/man3/a_b_Box.3");
  // The blank between the closing parenthesis and class is the point here, as the two could run
  // together once there is no markup between them.
  EXPECT_TRUE(contains(boxMan, "(sizeof(T) > 1) class a::b::Box")) << boxMan;
  std::string xml = read("xml/namespacea_1_1b.xml");
  EXPECT_TRUE(contains(xml, "<type>void</type>")) << xml;
  // A clause read as part of the return type would begin the type element, whereas the type has to
  // remain void.
  EXPECT_FALSE(contains(xml, "<type>requires")) << xml;
  EXPECT_TRUE(contains(xml, "<argsstring>(T t) requires std::integral&lt;T&gt; &amp;&amp; "
                            "(sizeof(T) &gt; 1)</argsstring>"))
      << xml;
}

TEST(ModernHeadersC23, TypeofAndBitIntAreTypesAndPrivateSpecialisationsStayPrivate)
{
  // the same declarations in a header and in a C file; a member template's specialisation
  // written outside its class is private as its declaration is
  const char *api = "/** Typeof. */\ntypeof(int) k(typeof(int) *q);\n"
                    "/** Bit-precise. */\n_BitInt(17) wide(unsigned _BitInt(5) x);\n"
                    "/** Unqualified. */\ntypeof_unqual(const int) u(__typeof__(int) a, __typeof(int) b);\n"
                    "/** After. */\nint after(int a);\n";
  TempDir dir;
  // Both files get the same four declarations and differ only in their file comment, so a
  // difference in the results comes from the kind of file.
  dir.write("api.h", std::string("/** @file api.h C23. */\n") + api);
  dir.write("api.c", std::string("/** @file api.c C23. */\n") + api);
  // The specialisation is written outside the class, where no access section applies to it. Its
  // private status can only come from the declaration of Assign.
  dir.write("node.h", "/** @file node.h */\n/** A node. */\nclass Node {\npublic:\n"
                      "  /** Puts. */ void put(int v);\nprivate:\n"
                      "  /** Assigns. */ template <typename T> void Assign(const T& rhs);\n};\n"
                      "/** Assigns a string. */\n"
                      "template <> inline void Node::Assign(const std::string& rhs) {}\n");
  dir.write("Revororu", "INPUT = api.h api.c node.h\nGENERATE_XML = YES\nGENERATE_LATEX = NO\n"
                        "GENERATE_MAN = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  for (const char *file : {"xml/api_8h.xml", "xml/api_8c.xml"})
  {
    std::string xml = TempDir::read(dir / file);
    // The four are k, wide, u and after. The plain function at the end shows that the unusual
    // types before it did not swallow the next declaration.
    EXPECT_EQ(countOf(xml, "<memberdef kind=\"function\""), 4) << file;
    for (const char *part : {"<definition>typeof(int) k</definition>",
                             "<definition>_BitInt(17) wide</definition>",
                             "<argsstring>(unsigned _BitInt(5) x)</argsstring>",
                             "<definition>typeof_unqual(const int) u</definition>",
                             "<argsstring>(__typeof__(int) a, __typeof(int) b)</argsstring>",
                             "<definition>int after</definition>"})
      EXPECT_TRUE(contains(xml, part)) << file << ": " << part << "\n" << xml;
  }
  std::string html = TempDir::read(dir / "html/classNode.html");
  std::string man = TempDir::read(dir / "man/man3/Node.3");
  EXPECT_TRUE(contains(html, ">put</a>"));
  // The configuration does not ask for private members, so neither the declaration nor the
  // specialisation may appear on the readable pages, while the public put does.
  EXPECT_FALSE(contains(html, "Assign")) << html;
  EXPECT_FALSE(contains(man, "Assign")) << man;
  std::string xml = TempDir::read(dir / "xml/classNode.xml");
  // Unlike the HTML and man pages, the XML lists private members too: put, the template Assign and
  // its specialisation make three functions, of which the last two are private.
  EXPECT_EQ(countOf(xml, "<memberdef kind=\"function\" id=\"classNode_1a"), 3) << xml;
  EXPECT_EQ(countOf(xml, "prot=\"private\" static=\"no\""), 2) << xml;
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
}

TEST(ModernHeadersReal, LibpngExportMacrosLeaveThePlainTypes)
{
  // the installed libpng headers, read with the README's macro settings
  const std::string png = "/usr/include/libpng16";
  // The test needs headers installed on the machine, so without them it is skipped rather than
  // failed.
  if (!std::filesystem::exists(png + "/png.h")) GTEST_SKIP() << "libpng-dev is not installed";
  TempDir dir;
  // Macro expansion is needed for the export macros to be replaced by the declarations they stand
  // for, and INCLUDE_PATH lets the headers find each other. EXTRACT_ALL brings in functions
  // without documentation.
  dir.write("Revororu", "INPUT = " + png + "\nMACRO_EXPANSION = YES\nINCLUDE_PATH = " + png +
                            "\nEXTRACT_ALL = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\n"
                            "GENERATE_XML = YES\nQUIET = YES\n");
  RunResult run = runQuorvex(dir, "Revororu");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string xml = TempDir::read(dir / "xml/png_8h.xml");
  // A floor rather than an exact number, so that it does not depend on the installed release. It
  // also gives the zero count below a meaning, which an almost empty file would pass as well.
  EXPECT_GT(countOf(xml, "<memberdef kind=\"function\""), 200);
  EXPECT_EQ(countOf(xml, "()</type>"), 0);
  EXPECT_TRUE(contains(xml, "<definition>png_uint_32 png_access_version_number</definition>"));
  // A parameter list (void) mistaken for a name in parentheses would give an entry called void.
  EXPECT_FALSE(contains(xml, "<name>void</name>"));
}

} // namespace
