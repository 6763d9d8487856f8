// UNO IDL, Python and Tcl as their projects write them, and members inherited through a base
// that has none of their kind: a service's exports written with a leading "::", an exception
// list spread over two lines, a comment whose first sentence stands after its opener, a dunder
// class attribute, a chained assignment, a class local to a function and a Tcl proc defined
// once per platform. Each declaration keeps its place and text in HTML, XML, LaTeX, man, RTF
// and DocBook; every output passes its reader and every link resolves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "output/man_testgen.h"
#include "output/rtfcheck.h"
#include "pagecheck.h"

namespace
{
namespace fs = std::filesystem;

// The list after raises breaks between E and F, which the exception list test needs. S1 mixes
// exports with and without a leading "::". XA and S0 are declared in this module, while nothing
// here declares the names under other, so those can be checked only as written text. S2 names just
// XB, so its f and g both have to come from the interfaces.
const char *const kUno = R"(module m {
/** An exception. */
exception E {};
/** Another exception. */
exception F {};
/** An interface. */
interface XA {
    /** Does f.

    @param a the value
     */
    void f([in] long a) raises (E,
                                F);
};
/** A derived interface. */
interface XB : XA {
    /** Does g. */
    void g();
};
/** Service zero. */
service S0 : XA;
/** Service one. */
service S1 {
    /** exports A. */ interface ::m::XA;
    /** exports B. */ interface ::other::XB;
    /** exports B2. */ interface other::XB2;
    /** exports S. */ service ::m::S0;
};
/** A service on XB. */
service S2 : XB;
};
)";

// Mid declares a field and no method, so a() can reach Leaf only by passing through a class
// without functions of its own. The comment of d() starts its text on the opener line and
// continues with indented lines, a layout that Markdown rules could take for an indented code
// block.
const char *const kClasses = R"(/** @file classes.h Classes. */
/** The base. */
class Base { public: /** Does a. */ void a(); };
/** Adds a field. */
class Mid : public Base { public: /** The e. */ int e; };
/** Adds a method. */
class Leaf : public Mid {
  public:
    /** Returns the count.

    More words here.
     */
    void d();
};
)";

// Each construct has its counterpart below: a name with underscores on both ends beside one with
// leading underscores only, a chain ending in a literal, a chain ending in another attribute, and
// an assignment to self.fh in a class that exists only inside save().
const char *const kPython = R"(## @package np
# A module.

## A mixin.
class C:
    ## Priority used by ufuncs.
    __array_priority__ = -100.0
    ## Kept private.
    __hidden = 1

## Both names.
D = E = 3

## A polynomial.
class P:
    ## The coefficients.
    coeffs = [1]
    ## Its other names.
    c = coef = coefficients = coeffs

## Saves.
def save(fname):
    class Wrap:
        def __init__(self, fh): self.fh = fh
    return Wrap(fname)
)";

const char *const kTcl = R"(if {$tcl_platform(platform) eq "windows"} {
    ## Finds a program on Windows.
    proc auto_execok {name} { return win }
} else {
    ## Finds a program on Unix.
    proc auto_execok {name} { return unix }
}
)";

// The tests share the output of one run and read it through s_dir and s_run. A test must therefore
// leave the generated files as they are, or the outcome of the others would depend on their order.
class UnoPythonTcl : public OneRunSuite<UnoPythonTcl>
{
protected:
  // GoogleTest calls this once, before the first test of the suite, so the program runs a single
  // time for all of them.
  static void SetUpTestSuite()
  {
    // The names on the INPUT line have to match the files written here. HTML is not requested, yet
    // the tests read html/, so they rely on it being produced by default. QUIET matters to the
    // test that expects an empty error stream.
    runOnce({{"uno.idl", kUno},
             {"classes.h", kClasses},
             {"np.py", kPython},
             {"init.tcl", kTcl},
             {"Revororu", "INPUT = uno.idl classes.h np.py init.tcl\nEXTRACT_ALL = YES\n"
                          "GENERATE_LATEX = YES\nGENERATE_MAN = YES\nGENERATE_RTF = YES\n"
                          "GENERATE_XML = YES\nGENERATE_DOCBOOK = YES\nHAVE_DOT = NO\n"
                          "QUIET = YES\n"}});
  }
  /** What groff shows of the man page \a page, blank runs as one blank. */
  static std::string man(const char *page)
  {
    // A page is named without its section directory, so "m_S1.3" is looked up as "man3/m_S1.3".
    // Because runs of blanks are collapsed, the expected strings in the tests can span what are
    // separate lines on the page.
    return pagecheck::manRenderedText(*s_dir / "man", std::string("man3/") + page);
  }
};

// Formats whose reader comes with the test helpers are checked unconditionally. Those that need an
// installed tool are checked when it is present, and the absent tools are gathered in one string
// for the skip message at the end.
TEST_F(UnoPythonTcl, EveryOutputIsReadByItsReader)
{
  // A single warning on the error stream is enough to fail here, even when all files were written.
  EXPECT_EQ(s_run->err, "");
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(*s_dir / "xml"), "");
  EXPECT_EQ(docbookComplaints(*s_dir / "docbook"), "");
  std::string rtf = read("rtf/refman.rtf");
  EXPECT_EQ(rtfProblem(rtf), "");

  // An empty string means that the man page checkers are all there. Otherwise it already holds
  // text, and the later branches append to it.
  std::string missing = missingManCheckers();
  if (missing.empty()) EXPECT_EQ(manCheckerReport(*s_dir / "man", "man3/*.3"), "");
  // The shell returns 0 only if both commands are found, since the LaTeX directory is built by
  // running make, which in turn needs pdflatex.
  if (system("command -v pdflatex >/dev/null 2>&1 && command -v make >/dev/null 2>&1") == 0)
  {
    // Starting at -1 keeps the check below from passing on a status that was never set.
    int status = -1;
    // TeX stops at an error to ask for input. With /dev/null as its input it meets the end of file
    // instead of waiting, and timeout ends a build that hangs for 300 seconds.
    std::string out = capture(
        "cd '" + std::string(*s_dir / "latex") + "' && timeout 300 make </dev/null 2>&1", &status);
    // TeX reports errors near the end of a long log, so only the last 4000 characters are shown: a
    // log of 10000 is printed from offset 6000, a shorter one in full.
    EXPECT_EQ(status, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  }
  else
    missing += " pdflatex";
  if (!sofficeProgram().empty())
  {
    const std::string file = *s_dir / "rtf/refman.rtf";
    // The result is looked up by input path, so a count of 1 means that a text came back for this
    // very file.
    EXPECT_EQ(rtfToText(*s_dir / "soffice", {file}).count(file), 1u) << "the RTF does not load";
  }
  else
    missing += " soffice";
  // The skip comes last so that all checks that can run have run. A failure recorded before it
  // still makes the test fail rather than count as skipped.
  if (!missing.empty()) GTEST_SKIP() << "not checked for want of:" << missing;
}

// The exports are checked for their text in each format first, then DocBook is followed from
// summary to entry.
TEST_F(UnoPythonTcl, AServiceKeepsEveryExportWithItsText)
{
  std::string xml = read("xml/servicem_1_1S1.xml");
  for (const char *text : {"<name>::m::XA</name>", "<name>::other::XB</name>",
                           "<name>other::XB2</name>", "<name>::m::S0</name>", "exports A. ",
                           "exports B. ", "exports B2. ", "exports S. "})
    EXPECT_TRUE(contains(xml, text)) << text << "\n" << xml;
  std::string html = read("html/servicem_1_1S1.html");
  std::string latex = read("latex/servicem_1_1S1.tex");
  std::string page = man("m_S1.3");
  std::string rtf = read("rtf/refman.rtf");
  for (const char *text : {"exports A.", "exports B.", "exports B2.", "exports S."})
  {
    EXPECT_TRUE(contains(html, text)) << text;
    EXPECT_TRUE(contains(latex, text)) << text;
    EXPECT_TRUE(contains(page, text)) << text << "\n" << page;
    EXPECT_TRUE(contains(rtf, text)) << text;
  }
  // DocBook lists each export in the summary, linked to its own entry, as the kind word and the
  // name the service gives, and the entry holds its text
  std::string docbook = read("docbook/servicem_1_1S1.xml");
  // The names are spelled as in the source, with or without the leading "::", because the summary
  // and the title must both repeat that spelling.
  const struct
  {
    const char *kind, *name, *text;
  } exports[] = {{"interface", "::m::XA", "exports A."},
                 {"interface", "::other::XB", "exports B."},
                 {"interface", "other::XB2", "exports B2."},
                 {"service", "::m::S0", "exports S."}};
  for (const auto &e : exports)
  {
    // The id is not known beforehand, so it is cut out of the summary line <para>interface <link
    // linkend="ID">::m::XA</link></para>, starting from its end. The closing tag in the search
    // string keeps "::other::XB" from matching a longer name, and the "> before it keeps a name
    // from matching the tail of another.
    size_t end = docbook.find("\">" + std::string(e.name) + "</link></para>");
    // The positions found here feed the searches and substr calls that follow, so a miss has to
    // end the test at once.
    ASSERT_NE(end, std::string::npos) << e.name << "\n" << docbook;
    std::string summary = std::string("<para>") + e.kind + " <link linkend=\"";
    // Searching backwards from the end finds the nearest opener, which is the one of this line and
    // not that of an earlier export of the same kind.
    size_t at = docbook.rfind(summary, end);
    ASSERT_NE(at, std::string::npos) << e.name << "\n" << docbook;
    std::string id = docbook.substr(at + summary.size(), end - at - summary.size());
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test:
    // the link must lead to an entry of S1 itself.
    EXPECT_EQ(id.rfind("servicem_1_1S1_1", 0), 0u) << id;
    size_t entry = docbook.find("<section xml:id=\"" + id + "\">");
    ASSERT_NE(entry, std::string::npos) << e.name << "\n" << docbook;
    std::string title = std::string("<title>") + e.kind + " " + e.name + "</title>";
    // Both searches start at the entry. They agree only when the first title after it is the
    // expected one; if that title stood only in a later entry, the two positions would differ.
    EXPECT_EQ(docbook.find(title, entry), docbook.find("<title>", entry)) << e.name << "\n"
                                                                           << docbook;
    EXPECT_NE(docbook.find(e.text, entry), std::string::npos) << e.name << "\n" << docbook;
  }
}

// Each page must name the class or interface that really declares the member, not the nearest
// base.
TEST_F(UnoPythonTcl, InheritedMembersComeThroughABaseWithoutTheirKind)
{
  // Mid adds no function, yet Leaf lists Base's; S2's interface XB adds g to XA's f
  std::string leaf = read("html/classLeaf.html");
  EXPECT_TRUE(contains(leaf, "Public Member Functions inherited from <a class=\"el\" "
                             "href=\"classBase.html\">Base</a>"))
      << leaf;
  EXPECT_TRUE(contains(leaf, "Public Attributes inherited from <a class=\"el\" "
                             "href=\"classMid.html\">Mid</a>"))
      << leaf;
  // The open "#" asks for a link to some member of Base's page, beyond the link to the page that
  // the heading already has.
  EXPECT_TRUE(contains(leaf, "href=\"classBase.html#")) << leaf;
  std::string s2 = read("html/servicem_1_1S2.html");
  EXPECT_TRUE(contains(s2, "inherited from <a class=\"el\" href=\"interfacem_1_1XA.html\">m::XA</a>"))
      << s2;
  EXPECT_TRUE(contains(s2, "inherited from <a class=\"el\" href=\"interfacem_1_1XB.html\">m::XB</a>"))
      << s2;
  // The XML lists inherited members under the scope of the service that receives them, so both f
  // and g carry m::S2 although neither is declared there.
  std::string xml = read("xml/servicem_1_1S2.xml");
  EXPECT_TRUE(contains(xml, "<scope>m::S2</scope><name>f</name>")) << xml;
  EXPECT_TRUE(contains(xml, "<scope>m::S2</scope><name>g</name>")) << xml;
}

// The source breaks the line between E and F. The expected strings have a single blank there,
// whether the names are linked, bold or plain.
TEST_F(UnoPythonTcl, AnExceptionListReadsAsWrittenInEveryFormat)
{
  std::string html = read("html/interfacem_1_1XA.html");
  EXPECT_TRUE(contains(html, "f</a> ([in] long a) raises (E, F)</td>")) << html;
  EXPECT_TRUE(contains(html, "<td align=\"right\">raises </td><td>(</td>")) << html;
  EXPECT_TRUE(contains(read("xml/interfacem_1_1XA.xml"),
                       "<exceptions> raises (<ref refid=\"exceptionm_1_1E\" kindref=\"compound\">"
                       "E</ref>, <ref refid=\"exceptionm_1_1F\" kindref=\"compound\">F</ref>)"
                       "</exceptions>"));
  // The man page shows the signature twice, short in the summary and with its full scope in the
  // details, so each form is looked for separately.
  std::string page = man("m_XA.3");
  EXPECT_TRUE(contains(page, "void f ([in] long a) raises (E, F)")) << page;
  EXPECT_TRUE(contains(page, "void m::XA::f ([in] long a) raises (E, F)")) << page;
  std::string latex = read("latex/interfacem_1_1XA.tex");
  EXPECT_TRUE(contains(latex, ") raises ({\\bf E}, {\\bf F})}}")) << latex;
  std::string rtf = read("rtf/refman.rtf");
  EXPECT_TRUE(contains(rtf, "void {\\b m::XA}::f ([in] long {\\i a}) raises ({\\b E}, {\\b F})"))
      << rtf;
  // This is the summary form: f is bold and the exceptions are plain, while the detailed form
  // above qualifies the name and sets the exceptions in bold.
  EXPECT_TRUE(contains(rtf, "void {\\b f} ([in] long a) raises (E, F)\\par")) << rtf;
  std::string docbook = read("docbook/interfacem_1_1XA.xml");
  EXPECT_TRUE(contains(docbook, "<title>void m::XA::f ([in] long a) raises (E, F)</title>"))
      << docbook;
  EXPECT_TRUE(contains(docbook, ") raises (<link linkend=\"exceptionm_1_1E\">E</link>, "
                                "<link linkend=\"exceptionm_1_1F\">F</link>)</para>"))
      << docbook;
  // no output keeps the source's line break as a run of blanks
  for (const std::string &text : {html, latex, rtf, docbook})
    EXPECT_FALSE(contains(text, "E,  ")) << text;
}

TEST_F(UnoPythonTcl, AFirstSentenceAfterTheOpenerIsNoCode)
{
  // The two XML rows differ in reach: the one for Leaf also fixes the paragraph break between
  // first sentence and remaining text, which the LaTeX row does with an empty line.
  const struct
  {
    const char *file, *text;
  } pages[] = {
      {"xml/classLeaf.xml", "<para>Returns the count.</para><para>More words here. </para>"},
      {"xml/interfacem_1_1XA.xml", "<para>Does f.</para>"},
      {"html/classLeaf.html", "<p>Returns the count.</p>"},
      {"docbook/classLeaf.xml", "<para>Returns the count.</para>"},
      {"latex/classLeaf.tex", "\nReturns the count.\n\nMore words here."},
  };
  for (const auto &p : pages)
  {
    std::string text = read(p.file);
    EXPECT_TRUE(contains(text, p.text)) << p.file << "\n" << text;
    // These are the ways the formats open a code block. The DocBook one includes the first word of
    // the sentence, so a listing with other content does not fail the check.
    for (const char *code : {"<verbatim>", "<pre class=\"fragment\">", "<programlisting>Returns",
                             "\\begin{QuorVerb}"})
      EXPECT_FALSE(contains(text, code)) << p.file << ": " << code;
  }
  EXPECT_TRUE(contains(man("Leaf.3"), "void Leaf::d () Returns the count. More words here."));
  EXPECT_TRUE(contains(man("m_XA.3"), "Does f. Parameters: a the value"));
}

// Covers which names become members, how many members a chain makes, and which assignments make
// none.
TEST_F(UnoPythonTcl, PythonNamesAreReadAsTheModuleDefinesThem)
{
  // the dunder attribute is public, "__x" stays private
  std::string c = read("html/classnp_1_1C.html");
  EXPECT_TRUE(contains(c, "__array_priority__")) << c;
  EXPECT_TRUE(contains(c, "Priority used by ufuncs.")) << c;
  EXPECT_FALSE(contains(c, "__hidden")) << c;
  // The protection is checked together with scope and name, so a public attribute of another
  // member cannot satisfy it.
  EXPECT_TRUE(contains(read("xml/classnp_1_1C.xml"),
                       "prot=\"public\" virt=\"non-virtual\"><scope>np::C</scope>"
                       "<name>__array_priority__</name>"));
  EXPECT_TRUE(contains(man("np_C.3"), "Priority used by ufuncs."));
  // both targets of each chained assignment, with the same text
  std::string module = read("xml/namespacenp.xml");
  for (const char *name : {"<name>D</name>", "<name>E</name>"})
    EXPECT_TRUE(contains(module, name)) << name;
  // D = E = 3 has two targets, and the comment above it must appear once for each.
  EXPECT_EQ(countOf(module, "Both names."), 2) << module;
  std::string p = read("xml/classnp_1_1P.xml");
  // In c = coef = coefficients = coeffs the last name is the value, not a target. That leaves
  // three members with this text, while coeffs keeps its own.
  EXPECT_EQ(countOf(p, "Its other names."), 3) << p;
  for (const char *name : {"<name>c</name>", "<name>coef</name>", "<name>coefficients</name>"})
    EXPECT_TRUE(contains(p, name)) << name << "\n" << p;
  std::string docbook = read("docbook/namespacenp.xml");
  // The source gives no type. The int comes from the assigned 3, and it must reach both targets of
  // the chain.
  EXPECT_TRUE(contains(docbook, "<title>int np.D</title>")) << docbook;
  EXPECT_TRUE(contains(docbook, "<title>int np.E</title>")) << docbook;
  // a class local to a function gives the module no variable
  for (const char *file : {"xml/namespacenp.xml", "xml/np_8py.xml", "xml/index.xml"})
    EXPECT_FALSE(contains(read(file), "<name>fh</name>")) << file;
  // The surrounding blanks make this match fh as a word of its own, not as part of a longer one.
  EXPECT_FALSE(contains(man("np.3"), " fh ")) << man("np.3");
}

// Both branches of the if define auto_execok. Neither definition may replace the other or take
// over its text, so names, texts and line numbers are all checked.
TEST_F(UnoPythonTcl, AProcDefinedPerPlatformIsTwoMembers)
{
  std::string xml = read("xml/init_8tcl.xml");
  EXPECT_EQ(countOf(xml, "<name>auto_execok</name>"), 2) << xml;
  // The texts serve as landmarks for cutting the XML into one piece per proc.
  size_t windows = xml.find("Finds a program on Windows."), unix = xml.find("Finds a program on Unix.");
  ASSERT_NE(windows, std::string::npos) << xml;
  ASSERT_NE(unix, std::string::npos) << xml;
  EXPECT_TRUE(contains(xml.substr(windows, unix - windows), "line=\"3\"")) << xml;
  EXPECT_TRUE(contains(xml.substr(unix), "line=\"6\"")) << xml;
  EXPECT_EQ(countOf(xml, "Finds a program on Windows."), 1) << xml;
  std::string page = man("init.tcl.3");
  // One string covers both entries, so the order of the source and the pairing of name and text
  // are checked together.
  EXPECT_TRUE(contains(page, "auto_execok name Finds a program on Windows. auto_execok name "
                             "Finds a program on Unix."))
      << page;
  std::string docbook = read("docbook/init_8tcl.xml");
  EXPECT_EQ(countOf(docbook, "<title>auto_execok name</title>"), 2) << docbook;
  std::string rtf = read("rtf/refman.rtf");
  EXPECT_EQ(countOf(rtf, "Finds a program on Windows."), 1);
  EXPECT_EQ(countOf(rtf, "Finds a program on Unix."), 1);
  std::string latex = read("latex/init_8tcl.tex");
  // The underscore is escaped for LaTeX and has a hyphenation point on either side, hence the
  // spelling of the name in the heading.
  EXPECT_EQ(countOf(latex, "\\subsubsection[{auto\\-\\_\\-execok}]"), 2) << latex;
}

} // namespace
