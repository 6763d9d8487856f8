// Headers written the way Windows, template and plug-in headers are: a function-pointer typedef
// with a calling convention and a blank before its parameters, a comment inside a class head's
// template arguments, a function behind compiler attributes, and a header included inside a
// namespace and inside a class body. Each declaration is documented as written, and every link of
// every page resolves. Enumerators that share a name (through a macro that is not expanded, a
// clash, a scoped enumeration beside a plain one) stay members of their own enumeration, here and
// in the installed libcurl and Eigen headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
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
/** Old. */
__declspec(dllexport) __attribute__((deprecated("use \"new_f\" (or g) now")))
  __attribute__((visibility("default"))) int old_f(int a);
/** After. */
int after_f(int b);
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

class FaithfulHeaders : public OneRunSuite<FaithfulHeaders>
{
protected:
  static void SetUpTestSuite()
  {
    runOnce({{"win.h", kWin},
             {"traits.hpp", kTraits},
             {"b.h", kInner},
             {"plugin.h", kPlugin},
             {"ns.h", kNs},
             {"cls.h", kCls},
             {"Revororu", "INPUT = ns.h cls.h b.h plugin.h win.h traits.hpp\n"
                          "EXTRACT_ALL = YES\nSOURCE_BROWSER = YES\nGENERATE_LATEX = NO\n"
                          "GENERATE_XML = YES\nGENERATE_TAGFILE = all.tag\nQUIET = YES\n"}});
  }
};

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

TEST_F(FaithfulHeaders, CompilerAttributesAreNoNames)
{
  std::string xml = read("xml/win_8h.xml");
  for (const char *text : {"<definition>int old_f</definition>", "<argsstring>(int a)</argsstring>",
                           "<para>Old. </para>", "<definition>int after_f</definition>"})
    EXPECT_TRUE(contains(xml, text)) << text << "\n" << xml;
  // the source listing shows them as written; the documentation does not
  for (const char *page : {"xml/win_8h.xml", "html/win_8h.html", "all.tag"})
  {
    std::string text = read(page);
    text = text.substr(0, text.find("<programlisting>"));
    EXPECT_FALSE(contains(text, "__attribute__") || contains(text, "__declspec")) << page;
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

/** The values of each enumeration of an XML compound file, in order: "name initializer" each,
 *  by the enumeration's name; every id of the file goes to \a ids. */
std::map<std::string, std::vector<std::string>> enumValues(const std::string &xml,
                                                           std::vector<std::string> &ids)
{
  std::map<std::string, std::vector<std::string>> values;
  static const std::regex id(" id=\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), id); it != std::sregex_iterator();
       ++it)
    ids.push_back((*it)[1].str());
  static const std::regex value("<enumvalue id=\"[^\"]+\"[^>]*>\\s*<name>([^<]*)</name>"
                                "(\\s*<initializer>([^<]*)</initializer>)?");
  for (size_t at = xml.find("<memberdef kind=\"enum\""); at != std::string::npos;
       at = xml.find("<memberdef kind=\"enum\"", at + 1))
  {
    std::string def = xml.substr(at, xml.find("</memberdef>", at) - at);
    size_t n = def.find("<name>") + 6;
    std::vector<std::string> &list = values[def.substr(n, def.find('<', n) - n)];
    for (auto it = std::sregex_iterator(def.begin(), def.end(), value);
         it != std::sregex_iterator(); ++it)
      list.push_back((*it)[1].str() + " " + (*it)[3].str());
  }
  return values;
}

TEST(FaithfulEnums, EachEnumeratorIsAMemberOfTheEnumerationThatDeclaresIt)
{
  TempDir dir;
  // macros that are not expanded: each call reads as an enumerator named after the macro
  dir.write("e.h", "/** @file e.h A header. */\n"
                   "#define M(a,b) a = b\n"
                   "#define DEP(v)\n"
                   "/** First enum. */  enum A { M(A1, 1), M(A2, 2) };\n"
                   "/** Second enum. */ enum B { M(B1, 3) };\n"
                   "/** Third enum. */  enum C { C1 DEP(7) = 5, C2 DEP(8) = 6 };\n"
                   "/** Fourth enum. */ enum D { D1 DEP(9), D2 DEP(10) };\n");
  // one name in two enumerations of a C file, which a compiler rejects
  dir.write("clash.c", "/** @file clash.c A source. */\n"
                       "/** P. */ enum P { X = 1 /**< the first X */ };\n"
                       "/** Q. */ enum Q { X = 2 /**< the second X */ };\n");
  dir.write("d.hpp",
            "/** \\file */ namespace d {\n"
            "/** F. */ enum class float_format : unsigned char { general, exp, fixed, hex };\n"
            "/** D. */ enum dragon { predecessor_closer = 1, fixup = 2, fixed = 4, }; }\n");
  dir.write("Revororu", "INPUT = e.h clash.c d.hpp\nGENERATE_XML = YES\nGENERATE_DOCBOOK = YES\n"
                        "GENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // the macros were not documented; nothing else is warned about
  EXPECT_EQ(r.err, dir.path() +
                       "/e.h:2: Warning: Member M(a, b) (macro definition) of file e.h "
                       "is not documented.\n" +
                       dir.path() +
                       "/e.h:3: Warning: Member DEP(v) (macro definition) of file "
                       "e.h is not documented.\n");

  struct Row
  {
    const char *file, *enumName;
    std::vector<std::string> values;
  };
  const Row rows[] = {
      {"e_8h.xml", "A", {"M =(A1, 1)", "M =(A2, 2)"}},
      {"e_8h.xml", "B", {"M =(B1, 3)"}},
      {"e_8h.xml", "C", {"DEP =(7) = 5", "DEP =(8) = 6"}},
      {"e_8h.xml", "D", {"DEP =(9)", "DEP =(10)"}},
      {"clash_8c.xml", "P", {"X = 1"}},
      {"clash_8c.xml", "Q", {"X = 2"}},
      {"namespaced.xml", "float_format", {"general ", "exp ", "fixed ", "hex "}},
      {"namespaced.xml", "dragon", {"predecessor_closer = 1", "fixup = 2", "fixed = 4"}},
  };
  std::map<std::string, std::vector<std::string>> ids;
  std::map<std::string, std::map<std::string, std::vector<std::string>>> enums;
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.enumName);
    if (!enums.count(row.file))
      enums[row.file] =
          enumValues(TempDir::read(dir / ("xml/" + std::string(row.file))), ids[row.file]);
    EXPECT_EQ(enums[row.file][row.enumName], row.values);
  }
  for (const auto &[file, list] : ids)
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()) << file;
  // each X keeps its own documentation
  std::string clash = TempDir::read(dir / "xml/clash_8c.xml");
  EXPECT_LT(clash.find("the first X"), clash.find("the second X"));
  EXPECT_EQ(docbookComplaints(dir / "docbook"), "");
}

/** Every id that stands twice in one XML file below \a xmlDir, one line each. */
std::string repeatedXmlIds(const std::string &xmlDir)
{
  std::string report;
  for (const auto &e : std::filesystem::directory_iterator(xmlDir))
  {
    std::vector<std::string> ids;
    enumValues(TempDir::read(e.path()), ids);
    std::set<std::string> seen;
    for (const std::string &id : ids)
      if (!seen.insert(id).second) report += e.path().filename().string() + ": " + id + "\n";
  }
  return report;
}

// libcurl's headers write their options as macro calls, CURLOPT(CURLOPT_URL, ...), and wrap
// their functions in export and deprecation macros: read with the settings the README gives
TEST(InstalledHeaders, Libcurl)
{
  std::string curl = packageDir("libcurl4-openssl-dev", "/curl");
  if (curl.empty()) GTEST_SKIP() << "libcurl4-openssl-dev is not installed";
  TempDir dir;
  dir.write("Revororu", "PROJECT_NAME = curl\nINPUT = " + curl +
                            "\nRECURSIVE = YES\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\n"
                            "MACRO_EXPANSION = YES\n"
                            "PREDEFINED = CURL_EXTERN= \"CURL_DEPRECATED(version, message)=\"\n"
                            "GENERATE_XML = YES\nGENERATE_DOCBOOK = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> ids;
  auto enums = enumValues(TempDir::read(dir / "xml/curl_8h.xml"), ids);
  // an option is an enumerator of its own, named as the macro call names it (the expanded
  // value is spaced as the macro's expansion leaves it)
  std::vector<std::string> options;
  for (const std::string &v : enums["CURLoption"])
    options.push_back(std::regex_replace(v, std::regex(" +"), " "));
  EXPECT_EQ(std::count(options.begin(), options.end(), "CURLOPT_URL = 10000 + 2"), 1)
      << ::testing::PrintToString(options);
  EXPECT_EQ(std::count_if(options.begin(), options.end(),
                          [](const std::string &v) { return v.rfind("CURLOPT ", 0) == 0; }),
            0);
  EXPECT_GT(options.size(), 250u);
  // the search finds it, and leads to its entry
  std::string found;
  for (const auto &e : std::filesystem::directory_iterator(dir / "html/search"))
  {
    std::string text = TempDir::read(e.path());
    size_t at = text.find("['CURLOPT_URL',['../curl_8h.html#");
    if (at != std::string::npos) found = text.substr(at + 33, text.find('\'', at + 33) - at - 33);
  }
  ASSERT_FALSE(found.empty());
  EXPECT_TRUE(contains(TempDir::read(dir / "html/curl_8h.html"), "id=\"" + found + "\"")) << found;
  EXPECT_EQ(repeatedXmlIds(dir / "xml"), "");
  EXPECT_EQ(docbookComplaints(dir / "docbook"), "");
}

// Eigen specialises packet_traits<float> once per instruction set: one class, with the
// same-named values of one anonymous enumeration per header
TEST(InstalledHeaders, EigenPacketTraits)
{
  std::string core = packageDir("libeigen3-dev", "/Eigen/src/Core");
  if (core.empty()) GTEST_SKIP() << "libeigen3-dev is not installed";
  TempDir dir;
  dir.write("Revororu", "INPUT = " + core + "/GenericPacketMath.h " + core +
                            "/arch/SSE/PacketMath.h " + core +
                            "/arch/AVX/PacketMath.h\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\n"
                            "GENERATE_DOCBOOK = YES\nQUIET = YES\nWARNINGS = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(docbookComplaints(dir / "docbook"), "");
}

} // namespace
