// Headers as installed C and C++ libraries write them: a visibility macro between a namespace's
// name and its brace, a class template declared in one header and defined in another, overloads
// on aliases of one template with scoped arguments, function templates told apart by an
// enable_if parameter, attributes after a typedef name and after an enumerator, a "<=" inside a
// specialisation's arguments, ref-qualified overloads defined outside their class and a using
// declaration of an assignment operator. Each declaration keeps its own place and text in HTML,
// XML and man pages, nothing is named after a macro or an attribute, every page is valid and
// every link resolves.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

const char *const kStd = R"(/** @file std.h The library. */
namespace std _GLIBCXX_VISIBILITY(default)
{
/** Finds. */ int find(int x);
/** Sorts. */ void sort(int *a, int n);
}
)";

const char *const kAhead = R"(/** @file ahead.h Declared ahead. */
template <typename T> class Box;
/** Uses a box. */ int use(const Box<int> &b);
template <typename K, int N = 4> class Bin;
)";

const char *const kBox = R"(/** @file box.h Defined. */

/** A box. */
template <typename T> class Box {
public:
  /** Gets. */ T get() const;
};

/** A bin. */
template <typename K, int N> class Bin {};
)";

const char *const kAlias = R"(/** @file alias.h Aliases. */
namespace n { namespace in { template <typename T> class W {}; struct A {}; struct B {}; }
using WA = in::W<in::A>;
using WB = in::W<in::B>;
/** Takes an A. */ void f(WA x);
/** Takes a B. */ void f(WB x);
}
)";

const char *const kSfinae = R"(/** @file sfinae.hpp Overloads. */
namespace m {
/** For pointers. */
template <typename T, std::enable_if_t<std::is_pointer<T>::value, int> = 0> void f(T t);
/** For the rest. */
template <typename T, std::enable_if_t<!std::is_pointer<T>::value, int> = 0> void f(T t);
/** Small. */
template <typename T, typename = void> struct Small {};
/** Small ones. */
template <typename T> struct Small<T, std::enable_if_t<sizeof(T) <= 8>> {};
}
)";

const char *const kAttr = R"(/** @file attr.h Attributes. */
struct _Old { int x; };
/** Old. */
typedef struct _Old Old __attribute__((deprecated));
/** The flags. */
typedef enum {
  FLAG_NONE __attribute__((deprecated)) = 0, /**< None. */
  FLAG_ONE = 1 /**< One. */
} Flags;
/** After. */ int after_attr(void);
)";

const char *const kRef = R"(/** @file ref.hpp Ref-qualified. */
/** A base. */
struct Base { /** Assigns. */ Base &operator=(int v); };
/** Derived. */
struct D : Base {
  using Base::operator=;
  /** Left. */ int value() &;
  /** Right. */ int value() &&;
};
int D::value() && { return 2; }
int D::value() & { return 1; }
)";

class HeaderReadings : public OneRunSuite<HeaderReadings>
{
protected:
  static void SetUpTestSuite()
  {
    runOnce({{"std.h", kStd},
             {"ahead.h", kAhead},
             {"box.h", kBox},
             {"alias.h", kAlias},
             {"sfinae.hpp", kSfinae},
             {"attr.h", kAttr},
             {"ref.hpp", kRef},
             {"Revororu", "INPUT = std.h ahead.h box.h alias.h sfinae.hpp attr.h ref.hpp\n"
                          "EXTENSION_MAPPING = h=C++\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\n"
                          "GENERATE_XML = YES\nGENERATE_MAN = YES\nQUIET = YES\n"}});
  }
  /** The memberdefs called \a name in the XML file \a page, one after the other. */
  static std::string members(const std::string &page, const std::string &name)
  {
    std::string xml = read("xml/" + page), result;
    for (size_t at = xml.find("<name>" + name + "</name>"); at != std::string::npos;
         at = xml.find("<name>" + name + "</name>", at + 1))
    {
      size_t begin = xml.rfind("<memberdef", at), end = xml.find("</memberdef>", at);
      if (begin != std::string::npos && end != std::string::npos)
        result += xml.substr(begin, end - begin) + "\n";
    }
    return result;
  }
};

TEST_F(HeaderReadings, PagesAreValidAndEveryLinkResolves)
{
  EXPECT_EQ(s_run->err, "");
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(*s_dir / "xml"), "");
}

TEST_F(HeaderReadings, EveryDeclarationKeepsItsOwnText)
{
  const struct
  {
    const char *page, *name, *text;
  } cases[] = {
      {"namespacestd.xml", "find", "<para>Finds. </para>"},
      {"namespacestd.xml", "sort", "<para>Sorts. </para>"},
      {"ahead_8h.xml", "use", "<para>Uses a box. </para>"},
      {"classBox.xml", "get", "<para>Gets. </para>"},
      {"attr_8h.xml", "Old", "<para>Old. </para>"},
      {"attr_8h.xml", "FLAG_NONE", "<para>None. </para>"},
      {"attr_8h.xml", "FLAG_ONE", "<para>One. </para>"},
      {"attr_8h.xml", "after_attr", "<para>After. </para>"},
  };
  for (const auto &c : cases)
  {
    std::string md = members(c.page, c.name);
    EXPECT_TRUE(contains(md, c.text)) << c.page << " " << c.name << "\n" << md;
  }
  std::string index = read("xml/index.xml");
  for (const char *wrong : {"<name>_GLIBCXX_VISIBILITY</name>", "<name>__attribute__</name>",
                            "<name>Base::operator</name>"})
    EXPECT_FALSE(contains(index, wrong)) << wrong;
}

TEST_F(HeaderReadings, AClassTemplateIsWhereItIsDefined)
{
  std::string box = read("xml/classBox.xml");
  EXPECT_TRUE(contains(box, "<includes refid=\"box_8h\" local=\"no\">box.h</includes>")) << box;
  EXPECT_TRUE(contains(box, "box.h\" line=\"4\" column=\"24\" bodyfile=")) << box;
  EXPECT_TRUE(contains(box, "bodystart=\"4\" bodyend=\"7\"")) << box;
  EXPECT_FALSE(contains(read("xml/ahead_8h.xml"), "<innerclass refid=\"classBox\""));
  EXPECT_TRUE(contains(read("xml/box_8h.xml"), "<innerclass refid=\"classBox\""));
}

TEST_F(HeaderReadings, AClassTemplateDefinedLaterKeepsTheDefaultWrittenAhead)
{
  std::string bin = read("xml/classBin.xml");
  EXPECT_TRUE(contains(bin, "<declname>N</declname>\n        <defname>N</defname>\n"
                            "        <defval>4</defval>"))
      << bin;
  EXPECT_TRUE(contains(bin, "box.h\" line=\"10\"")) << bin;
  std::string man = read("man/man3/Bin.3");
  EXPECT_TRUE(contains(man, "int N = 4")) << man;
}

TEST_F(HeaderReadings, OverloadsStayApart)
{
  // aliases of one template with different scoped arguments
  std::string f = members("namespacen.xml", "f");
  EXPECT_EQ(countOf(f, "<memberdef"), 2) << f;
  EXPECT_TRUE(contains(f, "<argsstring>(WA x)</argsstring>") && contains(f, "Takes an A."));
  EXPECT_TRUE(contains(f, "<argsstring>(WB x)</argsstring>") && contains(f, "Takes a B.")) << f;
  // templates that differ only in an enable_if parameter, each with its own text
  std::string g = members("namespacem.xml", "f");
  EXPECT_EQ(countOf(g, "<memberdef"), 2) << g;
  EXPECT_EQ(countOf(g, "For pointers."), 1) << g;
  EXPECT_EQ(countOf(g, "For the rest."), 1) << g;
  // ref-qualified definitions pair with their own declarations, whatever their order
  std::string v = members("structD.xml", "value");
  EXPECT_EQ(countOf(v, "<memberdef"), 2) << v;
  EXPECT_TRUE(std::regex_search(v, std::regex("Left\\. [\\s\\S]*bodystart=\"11\"[\\s\\S]*Right\\. "
                                               "[\\s\\S]*bodystart=\"10\"")))
      << v;
  // the man pages show the same
  std::string man = pagecheck::manRenderedText(*s_dir / "man", "man3/std.3 man3/attr.h.3");
  for (const char *text : {"int std::find (int x) Finds.", "void std::sort (int * a, int n) Sorts.",
                           "typedef struct _Old Old Old.", "FLAG_NONE None. FLAG_ONE One."})
    EXPECT_TRUE(contains(man, text)) << text << "\n" << man;
}

TEST_F(HeaderReadings, ASpecialisationIsTitledWhole)
{
  const std::string name = "m::Small&lt; T, std::enable_if_t&lt; sizeof(T)&lt;=8 &gt; &gt;";
  std::string page = read("html/structm_1_1Small_3_01T_00_01std_1_1enable__if__t_3_01sizeof_07T_08_3_0A8_01_4_01_4.html");
  EXPECT_TRUE(contains(page, "<title>My Project: " + name + " Struct Template Reference</title>"))
      << page;
  std::string classes = read("html/annotated.html");
  EXPECT_TRUE(contains(classes, ">Small&lt; T, std::enable_if_t&lt; sizeof(T)&lt;=8 &gt; &gt;<"))
      << classes;
  EXPECT_FALSE(contains(classes, ">enable_if_t&lt;")) << classes;
  std::string man = read("man/man3/m_Small_ T, std_enable_if_t_ sizeof(T)_=8 _ _.3");
  EXPECT_TRUE(contains(man, ".TH \"m::Small< T, std::enable_if_t< sizeof(T)<=8 > >\" 3")) << man;
}

} // namespace
