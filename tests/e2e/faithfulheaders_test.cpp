// Headers written the way Windows, template and plug-in headers are: a function-pointer typedef
// with a calling convention and a blank before its parameters, a comment inside a class head's
// template arguments, and a header included inside a namespace and inside a class body. Each
// declaration is documented as written, and every link of every page resolves.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

const char *const kWin = R"(/** @file win.h A header. */
typedef int (WSAAPI *LPFN_Y) (int a);
typedef void (PASCAL *LPFN_GET)
    (void *data, unsigned int n);
/** A struct. */
struct s { /** a count */ int x; /** the data */ void *data; };
)";

const char *const kTraits = R"(/** @file traits.hpp Traits. */
namespace n { /** P. */ template<typename A, typename B, typename = void> struct impl {};
/** S. */
template<typename A, typename B> struct impl < A, B,
  enable_if_t < is_x<A>::value&&
  // special case, see https://example.org/x
  !is_y<B>::value >> {};
/** T. */
template<typename A> struct impl < A, /* a
  note */ int, void > {}; }
)";

const char *const kInner = "/** \\file */\n#ifndef B_H\n#define B_H\n/** M. */\n#define M 20\n"
                           "#endif\n";
const char *const kPlugin = "/** \\file */\n/** P. */\n#define PLUGIN_OP 1\n";
const char *const kNs = "/** \\file */\nnamespace N {\n#include \"b.h\"\n}\n";
const char *const kCls =
    "/** \\file */\n/** C. */\nclass C {\n public:\n#include \"plugin.h\"\n};\n";

class FaithfulHeaders : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    s_dir = new TempDir;
    s_dir->write("win.h", kWin);
    s_dir->write("traits.hpp", kTraits);
    s_dir->write("b.h", kInner);
    s_dir->write("plugin.h", kPlugin);
    s_dir->write("ns.h", kNs);
    s_dir->write("cls.h", kCls);
    s_dir->write("Revororu", "INPUT = ns.h cls.h b.h plugin.h win.h traits.hpp\n"
                             "EXTRACT_ALL = YES\nSOURCE_BROWSER = YES\nGENERATE_LATEX = NO\n"
                             "GENERATE_XML = YES\nGENERATE_TAGFILE = all.tag\nQUIET = YES\n");
    s_run = new RunResult(runQuorvex(*s_dir, "Revororu"));
  }
  static void TearDownTestSuite()
  {
    delete s_run;
    delete s_dir;
  }
  void SetUp() override { ASSERT_EQ(s_run->status, 0) << s_run->err; }
  static std::string read(const std::string &name) { return TempDir::read(*s_dir / name); }

  static TempDir *s_dir;
  static RunResult *s_run;
};
TempDir *FaithfulHeaders::s_dir = nullptr;
RunResult *FaithfulHeaders::s_run = nullptr;

TEST_F(FaithfulHeaders, PagesAreValidAndEveryLinkResolves)
{
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
  EXPECT_EQ(s_run->err, "");
}

TEST_F(FaithfulHeaders, CallingConventionTypedefsAreNamedByTheirDeclarator)
{
  std::string xml = read("xml/win_8h.xml");
  EXPECT_TRUE(contains(xml, "<name>LPFN_Y</name>")) << xml;
  EXPECT_TRUE(contains(xml, "<name>LPFN_GET</name>")) << xml;
  for (const std::string &dir : {"xml/", "html/"})
    for (const char *page : {"win_8h", "structs"})
    {
      std::string text = read(dir + page + (dir == "xml/" ? ".xml" : ".html"));
      EXPECT_FALSE(contains(text, "<name>int</name>") || contains(text, "<name>void</name>"))
          << page;
      // a built-in type is no link to a member
      EXPECT_FALSE(contains(text, "\">int</a>") || contains(text, "\">void</a>") ||
                   contains(text, "kindref=\"member\">int<") ||
                   contains(text, "kindref=\"member\">void<"))
          << dir << page;
    }
}

TEST_F(FaithfulHeaders, CommentsStayOutOfAClassHeadsName)
{
  std::string names;
  for (const char *page : {"xml/index.xml", "all.tag", "html/annotated.html"})
    names += read(page);
  EXPECT_TRUE(contains(names, "n::impl&lt; A, B, enable_if_t&lt; is_x&lt; A &gt;::value "
                              "&amp;&amp;!is_y&lt; B &gt;::value &gt; &gt;"))
      << names;
  EXPECT_TRUE(contains(names, "impl&lt; A, int, void &gt;")) << names;
  for (const char *comment : {"/*", "special case", "example.org", "note"})
    EXPECT_FALSE(contains(read("xml/index.xml"), comment)) << comment;
}

TEST_F(FaithfulHeaders, MacrosOfAHeaderReadInsideBracesBelongToThatHeader)
{
  struct Case
  {
    const char *header, *page;
    std::vector<const char *> macros;
  };
  const Case cases[] = {
      {"b.h", "b_8h.html", {"B_H", "M"}},
      {"plugin.h", "plugin_8h.html", {"PLUGIN_OP"}},
  };
  std::string tag = read("all.tag");
  for (const Case &c : cases)
  {
    std::string page = read(std::string("html/") + c.page);
    for (const char *m : c.macros)
    {
      // listed once, linked to the header's own page
      EXPECT_EQ(countOf(page, std::string("\">") + m + "</a>"), 1) << c.header << " " << m;
      EXPECT_EQ(countOf(tag, std::string("<name>") + m + "</name>"), 1) << m;
      size_t at = tag.find(std::string("<name>") + m + "</name>");
      EXPECT_EQ(tag.substr(at, tag.find("</member>", at) - at)
                        .find(std::string("<anchorfile>") + c.page + "</anchorfile>") !=
                    std::string::npos,
                true)
          << m;
    }
  }
  for (const char *includer : {"html/ns_8h.html", "html/cls_8h.html", "html/classC.html"})
    for (const char *m : {"\">M</a>", "\">PLUGIN_OP</a>"})
      EXPECT_FALSE(contains(read(includer), m)) << includer << " " << m;
}

} // namespace
