// Declarations as libraries write them, read as declared: braced arguments in constructor
// initializers, a comparison in a trailing return type, ref-qualified overloads, a misread
// function-pointer declaration before a documented one, a guarded header included again inside
// a namespace, an alias qualified differently in an out-of-line definition, an undocumented
// definition read before its documented declaration, old-style C parameter comments, and a file
// without extension below a directory with a dot in its name. HTML, XML and man pages are valid
// and every link resolves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "output/man_testgen.h"
#include "pagecheck.h"

namespace
{

// The two-argument constructor is the hard one: its initializers hold a braced list and a lambda
// whose body has a semicolon, all before the constructor's own braces. The three at overloads
// differ only in qualifiers and return type.
const char *const kB = R"(/** @file b.h Braces. */
#include <vector>
/** A class. */
class B {
public:
  /** From a list. */ B(std::vector<int> v) {}
  /** From one. */    B(int one) : B({one}) {}
  /** From two. */    B(int one, int two) : B(std::vector<int>{one, two}), f_([] { return 1; }()) {}
  /** Destroys. */    virtual ~B() = default;
  /** Goes. */        void go();
  /** Gets. */ template<int I> auto get(int const &) noexcept -> typename std::conditional<I == 0, int const, long const &>::type;
  /** Lvalue at. */ int const &at(int i) const &;
  /** Rvalue at. */ int &&at(int i) &&;
  /** Plain at. */  int &at(int i) &;
private:
  int f_;
};
)";

// The first declaration carries names that no shown macro explains and a callback among its
// parameters; the documented function right after it shows whether reading recovers.
const char *const kCl = R"(/** @file cl.h Loaded entry points. */
extern E cl_int (C*clB)(cl_program, const char*, void (K*) (cl_program, void*), void*);
/** Frees memory. */ void release(void *p, size_t n);
)";

const char *const kNm = "#pragma once\nnamespace lib { namespace details {\n"
                        "/** A null mutex. */\nstruct null_mutex { /** Locks. */ void lock() {} };\n"
                        "} }\n";
// Includes the guarded header twice, first at file scope and then inside lib::sinks. Read again
// there, its contents would land in a nested lib::sinks::lib.
const char *const kSink = "/** @file sink.h Sinks. */\n#include \"lib/nm.h\"\n"
                          "/** Lib. */ namespace lib { /** Sinks. */ namespace sinks {\n"
                          "#include \"lib/nm.h\"\n/** A sink. */\n"
                          "class sink { public: /** Goes. */ virtual ~sink() = default; };\n} }\n";

// Inside o::d the constructor names its parameter type as clk, found through the enclosing o. It
// has no comment here, so its text can only come from the definition in msg.cpp.
const char *const kMsgH = R"(/** @file msg.h Messages. */
/** O. */
namespace o {
/** The clock. */
using clk = std::chrono::system_clock;
/** D. */
namespace d {
/** A message. */
struct msg {
  msg(clk::time_point t, int a);
  /** From an int. */
  msg(int);
};
} }
)";
const char *const kMsgCpp = "#include \"msg.h\"\n/** Made at a time. */\n"
                            "o::d::msg::msg(o::clk::time_point t, int a) {}\n";

const char *const kSerH = R"(/** @file ser.h Serialising. */
/** The namespace. */
namespace js {
/** A value. */
class value {};
/** Serialises.
 * @param t the value
 * @param indent blanks */
std::string serialize(value const &t, int indent = 2);
}
)";
// This definition has no comment and no default value, and names its parameters jv and n instead
// of t and indent, so output taken from it is easy to tell from the header's.
const char *const kSerIpp = "namespace js {\nstd::string serialize(value const &jv, int n) { return {}; }\n}\n";

// The trailing comment stands between the parameter's declaration and its semicolon, while the
// function's own comment comes before the old-style header.
const char *const kKr = "/** @file kr.c Old style. */\n/** G. */\nint kr3(a)\nint a ///< first\n;\n"
                        "{ return a; }\n";

const char *const kVec = "/** @file vec A header without extension. */\n"
                         "/** A vector. */\nclass vec { public: /** Size. */ int size(); };\n";

// One run serves all the tests of this suite: the set-up fills s_dir with sources and output and
// keeps the result in s_run, and the tests then examine what that run left behind.
class ReadAsDeclared : public OneRunSuite<ReadAsDeclared>
{
protected:
  static void SetUpTestSuite()
  {
    // The pattern list names vec outright because no wildcard in it matches a file without an
    // extension, and ipp is mapped to C++.
    const std::pair<const char *, const char *> files[] = {
        {"src/b.h", kB},
        {"src/cl.h", kCl},
        {"src/lib/nm.h", kNm},
        {"src/sink.h", kSink},
        {"src/msg.h", kMsgH},
        {"src/msg.cpp", kMsgCpp},
        {"src/impl/ser.ipp", kSerIpp},
        {"src/ser.h", kSerH},
        {"src/kr.c", kKr},
        {"src/lib.formats/vec", kVec},
        {"Revororu", "INPUT = src\nRECURSIVE = YES\nFILE_PATTERNS = *.h *.c *.cpp *.ipp vec\n"
                     "EXTENSION_MAPPING = ipp=C++\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n"
                     "GENERATE_MAN = YES\nWARN_IF_UNDOCUMENTED = NO\nQUIET = YES\n"}};
    s_dir = new TempDir;
    for (const char *sub : {"src/lib", "src/impl", "src/lib.formats"})
      std::filesystem::create_directories(*s_dir / sub);
    for (const auto &f : files)
      s_dir->write(f.first, f.second);
    s_run = new RunResult(runQuorvex(*s_dir, "Revororu"));
  }
};

TEST_F(ReadAsDeclared, PagesAreValidAndEveryLinkResolves)
{
  // Even a single warning fails here, so a declaration that merely reads with a complaint is
  // caught too.
  EXPECT_EQ(s_run->err, "");
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(*s_dir / "xml"), "");
  EXPECT_EQ(manCheckerReport(*s_dir / "man", "man3/*.3"), "");
}

TEST_F(ReadAsDeclared, BracedInitializerArgumentsKeepEveryMember)
{
  // The destructor, go and f_ all follow the constructor with braces in its initializers; if its
  // end were misjudged, they would be lost or swallowed.
  std::string xml = read("xml/classB.xml");
  for (const char *text :
       {"<argsstring>(int one, int two)</argsstring>", "<para>From two. </para>",
        "<para>Destroys. </para>", "<para>Goes. </para>", "<definition>int B::f_</definition>"})
    EXPECT_TRUE(contains(xml, text)) << text;
  // The lambda's body belongs to the initializer and must not surface as a member's text.
  EXPECT_FALSE(contains(xml, "return 1;"));
}

TEST_F(ReadAsDeclared, ComparisonsAndRefQualifiersStayInTheSignature)
{
  std::string xml = read("xml/classB.xml");
  // The expected text is the normalised form: the source's I == 0 loses its spaces, and the angle
  // brackets and ampersand are escaped as XML.
  EXPECT_TRUE(contains(xml, "std::conditional&lt; I==0, int const, long const &amp; &gt;::type"))
      << xml;
  // No function of B is pure virtual, but the == 0 in the return type ends like the = 0 that marks
  // one.
  EXPECT_FALSE(contains(xml, "virt=\"pure-virtual\""));
  // the detailed headings tell the three overloads apart in every format
  std::string html = read("html/classB.html");
  // The surrounding tags make each string exact, so a lone ampersand cannot match the const or the
  // double one.
  for (const char *q : {"<td> const &amp;</td>", "<td> &amp;&amp;</td>", "<td> &amp;</td>"})
    EXPECT_TRUE(contains(html, q)) << q;
  // Here the ampersands are unescaped, and the quote after each qualifier ends the match.
  std::string man = read("man/man3/B.3");
  for (const char *q : {"::at (int i) const &\"", "::at (int i) &&\"", "::at (int i) &\""})
    EXPECT_TRUE(contains(man, q)) << q << "\n" << man;
}

TEST_F(ReadAsDeclared, AMisreadDeclarationSpoilsNothingAfterIt)
{
  std::string xml = read("xml/cl_8h.xml");
  // The callback parameter begins with void and a parenthesis, which can pass for a function named
  // void.
  EXPECT_FALSE(contains(xml, "<name>void</name>")) << xml;
  EXPECT_TRUE(contains(xml, "<definition>void release</definition>")) << xml;
  EXPECT_TRUE(contains(xml, "<argsstring>(void *p, size_t n)</argsstring>"));
}

TEST_F(ReadAsDeclared, AGuardedHeaderIsReadOnce)
{
  // In file names _1_1 stands for the two colons, so this would be the page of lib::sinks::lib.
  EXPECT_FALSE(std::filesystem::exists(*s_dir / "xml/namespacelib_1_1sinks_1_1lib.xml"));
  // The index must list the struct once although its header is included twice and is also an input
  // file itself.
  EXPECT_EQ(countOf(read("xml/index.xml"), "<name>lib::details::null_mutex</name>"), 1);
  EXPECT_FALSE(contains(read("html/annotated.html"), "sinks::lib"));
}

TEST_F(ReadAsDeclared, DefinitionsMatchTheirDeclarations)
{
  // the alias written with its namespace names the same type
  EXPECT_TRUE(contains(read("xml/structo_1_1d_1_1msg.xml"), "<para>Made at a time. </para>"));
  // the documented declaration gives the signature, defaults included
  std::string ns = read("xml/namespacejs.xml");
  // The names t and indent and the default 2 occur only in the header, so this fails if the
  // definition's jv and n win.
  EXPECT_TRUE(contains(ns, "<argsstring>(value const &amp;t, int indent=2)</argsstring>")) << ns;
  EXPECT_TRUE(contains(read("html/namespacejs.html"), "int indent=2)"));
}

TEST_F(ReadAsDeclared, OldStyleParametersGetTheirOwnComments)
{
  std::string xml = read("xml/kr_8c.xml");
  EXPECT_TRUE(contains(xml, "<declname>a</declname>")) << xml;
  size_t param = xml.find("<declname>a</declname>");
  // Cuts out the rest of this one param element, so the next two checks see the parameter's
  // comment and not the function's.
  std::string paramDoc = xml.substr(param, xml.find("</param>", param) - param);
  EXPECT_TRUE(contains(paramDoc, "first")) << paramDoc;
  EXPECT_FALSE(contains(paramDoc, "G.")) << paramDoc;
  // The function keeps its own comment, exactly once.
  EXPECT_EQ(countOf(xml, "<para>G. </para>"), 1) << xml;
}

TEST_F(ReadAsDeclared, ADotInADirectoryNameIsNoExtension)
{
  // The directory is lib.formats and the file just vec; taking the text after the last dot of the
  // whole path would give formats/vec as an extension.
  std::string xml = read("xml/classvec.xml");
  EXPECT_TRUE(contains(xml, "<para>A vector. </para>"));
  EXPECT_TRUE(contains(xml, "<definition>int vec::size</definition>"));
}

} // namespace
