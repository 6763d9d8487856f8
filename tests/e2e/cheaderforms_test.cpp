// C and C++ headers as installed libraries write them: warning-push macros that expand to
// pragma operators, braces and comparisons inside template and return-type brackets, a name in
// parentheses after a template type, attributes after a struct's body, a forward-declared
// struct's typedef, printf-style attribute macros after a parameter list, example lines with
// "//" inside a comment, member types of instances as bases, references to the call operator,
// namesakes in two namespaces and a macro of a header outside the input. Each declaration is
// documented with its own text, in HTML, XML and man pages, and every page is valid and every
// link resolves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

const char *const kPush = R"(/** @file push.h Pragmas from macros. */
#define PUSH(a) _Pragma(a)
PUSH("GCC push_options")
namespace ns { /** A. */ class A {}; /** G. */ int g(int); }
/** H. */ int h(void);
)";

const char *const kExprs = R"(/** @file exprs.hpp Templates with brackets. */
/** Tag. */
template <int N> struct tag {};
/** Reads. */
template <typename T> auto from(const T& j, int& out) -> decltype(check(j, tag<3> {}), j.template get<int>(), void()) { out = 1; }
/** An expression. */
template <typename D> class Expr {};
/** The sine. */
template <typename D> inline const Expr<D> (sin)(const Expr<D>& x);
/** Points. */
class Point {
public:
  /** Gets. */
  template <int I, typename T, enable_if_t<(I < 2), bool> = true> friend constexpr int get(T &&p) noexcept { return 0; }
  /** After get. */
  int afterGet();
};
/** Checks. */
auto check9() -> std::enable_if_t<sizeof(int) == 0, int>;
/** A value; see @ref value::operator() and @ref value::operator==. */
struct value {
  /** Calls. */
  int operator()(int k) const;
  /** Compares. */
  bool operator==(const value &o) const;
};
namespace internal {
/** The base of. */
template <typename T> struct base_of { typedef int type; };
}
/** Plain. */
template <typename D> class Plain : public internal::base_of<D>::type {};
)";

const char *const kConv = R"(/** @file conv.h Structs. */
/** Conv. */
typedef struct Conv { int needed; } __attribute__((packed)) Conv;
/** A mutex. */
struct M; typedef struct M M;
/** Sets. */ void set_error(int e, const char *fmt, ...) LA_PRINTF(3, 4);
/** After. */ int after_set(void);
/**
  Formats.

      auto s = format("{:L}", 12345);
      // Output: "12,345"
*/
int formats(void);
)";

const char *const kNew = R"(/** @file a.h New. */
namespace lib { namespace fs { /** A path. */ class path {}; /** Sets. */ inline void setp(const path &p) noexcept {}
/** Gets. */ inline int getr() { return 0; } } }
)";

const char *const kOld = R"(/** @file b.h Old. */
namespace lib { namespace old { namespace fs {
/** Sets too. */ void setp(const path &p) noexcept;
int getr();
} } }
)";

const char *const kCls = R"(/** @file cls.h A class with a plug-in. */
/** C. */
class C {
 public:
#include "plugin.h"
};
)";

const char *const kPlugin = R"(/** P. */
#define PLUGIN_OP 1
)";

class CHeaderForms : public OneRunSuite<CHeaderForms>
{
protected:
  static void SetUpTestSuite()
  {
    // the plug-in header lies outside the input, on the include path
    s_dir = new TempDir;
    std::filesystem::create_directories(*s_dir / "src");
    std::filesystem::create_directories(*s_dir / "ext");
    s_dir->write("ext/plugin.h", kPlugin);
    runFiles({{"src/push.h", kPush},
              {"src/exprs.hpp", kExprs},
              {"src/conv.h", kConv},
              {"src/a.h", kNew},
              {"src/b.h", kOld},
              {"src/cls.h", kCls},
              {"Revororu", "INPUT = src\nINCLUDE_PATH = ext\nEXTRACT_ALL = YES\n"
                           "MACRO_EXPANSION = YES\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n"
                           "GENERATE_MAN = YES\nQUIET = YES\n"}});
  }
  static void runFiles(std::initializer_list<std::pair<const char *, std::string>> files)
  {
    for (const auto &f : files)
      s_dir->write(f.first, f.second);
    s_run = new RunResult(runQuorvex(*s_dir, "Revororu"));
  }
  /** The memberdef of \a name in the XML file \a page, empty when there is none. */
  static std::string member(const std::string &page, const std::string &name)
  {
    std::string xml = read("xml/" + page);
    size_t at = xml.find("<name>" + name + "</name>");
    if (at == std::string::npos) return "";
    size_t begin = xml.rfind("<memberdef", at), end = xml.find("</memberdef>", at);
    return begin == std::string::npos || end == std::string::npos ? ""
                                                                  : xml.substr(begin, end - begin);
  }
};

TEST_F(CHeaderForms, PagesAreValidAndEveryLinkResolves)
{
  EXPECT_EQ(s_run->status, 0);
  EXPECT_EQ(s_run->err, "");
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(*s_dir / "xml"), "");
}

TEST_F(CHeaderForms, EveryDeclarationIsReadWithItsOwnText)
{
  const struct
  {
    const char *page, *name, *text;
  } cases[] = {
      // a pragma operator from a macro leaves nothing behind
      {"namespacens.xml", "g", "<para>G. </para>"},
      {"push_8h.xml", "h", "<para>H. </para>"},
      // a brace inside a trailing decltype belongs to the return type
      {"exprs_8hpp.xml", "from",
       "<argsstring>(const T &amp;j, int &amp;out) -&gt; decltype(check(j, tag&lt; 3 &gt;{}), "
       "j.template get&lt; int &gt;(), void())</argsstring>"},
      // a comparison in parentheses inside template arguments
      {"classPoint.xml", "get", "<para>Gets. </para>"},
      {"classPoint.xml", "afterGet", "<para>After get. </para>"},
      // a parenthesised name after a template return type
      {"exprs_8hpp.xml", "sin", "<argsstring>(const Expr&lt; D &gt; &amp;x)</argsstring>"},
      {"exprs_8hpp.xml", "check9",
       "<argsstring>() -&gt; std::enable_if_t&lt; sizeof(int)==0, int &gt;</argsstring>"},
      // an attribute between a struct's body and its typedef name
      {"conv_8h.xml", "Conv", "<memberdef kind=\"typedef\""},
      // a forward-declared struct's typedef is located where it is written
      {"conv_8h.xml", "M", "line=\"5\" column=\"29\""},
      // a macro after the parameter list is one unit with its commas
      {"conv_8h.xml", "set_error",
       "<argsstring>(int e, const char *fmt,...) LA_PRINTF(3, 4)</argsstring>"},
      {"conv_8h.xml", "after_set", "<para>After. </para>"},
      // an example line with "//" keeps it
      {"conv_8h.xml", "formats", "// Output: &quot;12,345&quot;</verbatim>"},
      // a namesake in another namespace keeps its own text and body
      {"namespacelib_1_1old_1_1fs.xml", "setp", "<para>Sets too. </para>"},
      {"namespacelib_1_1fs.xml", "setp", "<para>Sets. </para>"},
      // a macro of a header outside the input is filed under the input file that reads it
      {"cls_8h.xml", "PLUGIN_OP", "<para>P. </para>"},
  };
  for (const auto &c : cases)
  {
    std::string md = member(c.page, c.name);
    EXPECT_TRUE(contains(md, c.text)) << c.page << " " << c.name << "\n" << md;
  }
  // nothing is named after a pragma, an attribute or a piece of a return type
  std::string index = read("xml/index.xml");
  for (const char *wrong : {"<name>_Pragma</name>", "<name>__attribute__</name>",
                            "<name>get&lt; int &gt;</name>", "<name>Expr&lt; D &gt;</name>"})
    EXPECT_FALSE(contains(index, wrong)) << wrong;
  for (const char *name : {"setp", "getr"})
    EXPECT_FALSE(contains(member("namespacelib_1_1old_1_1fs.xml", name), "a.h")) << name;
  EXPECT_FALSE(contains(member("namespacelib_1_1old_1_1fs.xml", "getr"), "Gets."));
}

TEST_F(CHeaderForms, MemberTypesOfInstancesAndCallOperators)
{
  // a base named "ns::tmpl<D>::type" keeps that name and has no page of its own
  EXPECT_TRUE(contains(read("xml/classPlain.xml"),
                       ">internal::base_of&lt; D &gt;::type</basecompoundref>"));
  for (const auto &e : std::filesystem::directory_iterator(*s_dir / "xml"))
    EXPECT_FALSE(contains(e.path().filename().string(), "base__of_1_1type")) << e.path();
  // "@ref value::operator()" links to the operator as "@ref value::operator==" does
  std::string html = read("html/structvalue.html");
  EXPECT_TRUE(contains(html, "\">value::operator()</a>")) << html;
  EXPECT_TRUE(contains(html, "\">value::operator==</a>")) << html;
}

TEST_F(CHeaderForms, HeadingsShowTheWholeReturnType)
{
  // the summary, the heading and the man page show the comparison whole, without "= 0"
  std::string html = read("html/exprs_8hpp.html");
  EXPECT_TRUE(contains(html, "std::enable_if_t&lt; sizeof(int)==0, int &gt;")) << html;
  EXPECT_FALSE(contains(html, "sizeof(int)=</td>")) << html;
  std::string man = pagecheck::manRenderedText(*s_dir / "man", "man3/exprs.hpp.3");
  EXPECT_TRUE(contains(man, "auto check9 () -> std::enable_if_t< sizeof(int)==0, int >")) << man;
  EXPECT_FALSE(contains(man, "sizeof(int)=,")) << man;
  std::string conv = pagecheck::manRenderedText(*s_dir / "man", "man3/conv.h.3");
  EXPECT_TRUE(contains(conv, "// Output: \"12,345\"")) << conv;
  EXPECT_TRUE(contains(conv, "LA_PRINTF(3, 4)")) << conv;
}

} // namespace
