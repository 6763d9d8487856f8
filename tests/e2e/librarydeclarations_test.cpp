// C#, Java and JavaScript declarations as their libraries write them, on the pages and in the
// XML a user reads: expression bodies holding generics, constraints before "=>", inherited
// property documentation, annotation array defaults and crefs written as ID strings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
const char *kMapper = R"(namespace Probe
{
    /// <summary>A pair.</summary>
    /// <typeparam name="A">the first</typeparam>
    /// <typeparam name="B">the second</typeparam>
    public class Pair<A, B>
    {
        /// <summary>Makes one.</summary>
        public Pair(A a, B b) { }
    }

    /// <summary>Has a name.</summary>
    public interface INamed
    {
        /// <summary>The name.</summary>
        string Name { get; }

        /// <summary>Raised on renaming.</summary>
        event EventHandler Renamed;
    }

    /// <summary>Maps rows; see <see cref="T:Probe.Pair`2"/>, <see cref="P:Probe.INamed.Name"/>
    /// and <see cref="T:System.Collections.Generic.IEnumerator`1"/>.</summary>
    public class Mapper : INamed
    {
        /// <summary>Makes a pair.</summary>
        public Pair<A, B> Make<A, B>(A a, B b) =>
            new Pair<A, B>(a, b);

        /// <summary>Wraps a value.</summary>
        public static T Wrap<T>(T x) where T : struct
            => Keep(new Pair<T, T>(x, x));

        /// <inheritdoc />
        public string Name { get; }

        /// <inheritdoc/>
        public event EventHandler Renamed;

        /// <summary>The count.</summary>
        public int Count;
    }
}
)";

const char *kAnnotation = R"(package probe;

/** Names a field. */
public @interface SerializedName {
  /** The name. */
  String value();
  /** Other names. */
  String[] alternate() default {};
  /** Codes. */
  int[] codes() default {1, 2};
}
)";
} // namespace

TEST(LibraryDeclarations, CSharpAndJava)
{
  TempDir dir;
  dir.write("Mapper.cs", kMapper);
  dir.write("SerializedName.java", kAnnotation);
  dir.write("Revororu", "INPUT = Mapper.cs SerializedName.java\nOUTPUT_DIRECTORY = out\n"
                        "EXTRACT_ALL = YES\nGENERATE_XML = YES\nGENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // only the outside type's cref names nothing here, and says so
  EXPECT_EQ(countOf(r.err, "Warning"), 1) << r.err;
  EXPECT_TRUE(contains(r.err, "unable to resolve link to `System.Collections.Generic.IEnumerator'"))
      << r.err;

  std::string xml = TempDir::read(dir / "out/xml/classProbe_1_1Mapper.xml");
  // only the members written: none made of the generic in an expression body
  EXPECT_EQ(countOf(xml, "<memberdef "), 5) << xml;
  EXPECT_FALSE(contains(xml, "<name>B</name>")) << xml;
  EXPECT_TRUE(contains(xml, "<name>Wrap&lt; T &gt;</name>")) << xml;
  // the property and the event implement the interface's, with its text
  for (const char *name : {"Name", "Renamed"})
  {
    size_t at = xml.find(std::string("<name>") + name + "</name>");
    ASSERT_NE(at, std::string::npos) << name;
    size_t end = xml.find("</memberdef>", at);
    std::string member = xml.substr(at, end - at);
    EXPECT_TRUE(contains(member, "<reimplements refid=\"interfaceProbe_1_1INamed_1")) << member;
    EXPECT_TRUE(contains(member, name == std::string("Name") ? "The name." : "Raised on renaming."))
        << member;
  }
  // ID-string crefs: a project type links, an outside one is its plain name
  EXPECT_TRUE(contains(xml, "<ref refid=\"classProbe_1_1Pair_3_01A_00_01B_01_4\" "
                            "kindref=\"compound\">Probe.Pair&lt;A,B&gt;</ref>"))
      << xml;
  EXPECT_TRUE(contains(xml, "kindref=\"member\">Probe.INamed.Name</ref>")) << xml;
  EXPECT_TRUE(contains(xml, " and System.Collections.Generic.IEnumerator.")) << xml;

  std::string page = TempDir::read(dir / "out/html/classProbe_1_1Mapper.html");
  EXPECT_FALSE(contains(page, "inherited from")) << page;
  EXPECT_FALSE(contains(page, "T:")) << page;
  // the where clause holds its own constraint, nothing of the body
  EXPECT_EQ(countOf(page, "<td>&#160;:</td>"), 1) << page;
  EXPECT_TRUE(contains(page, "<td>&#160;:</td><td valign=\"top\"><em>struct</em></td>")) << page;

  std::string annotation = TempDir::read(dir / "out/xml/interfaceprobe_1_1SerializedName.xml");
  EXPECT_TRUE(contains(annotation, "<argsstring>() default {}</argsstring>")) << annotation;
  EXPECT_TRUE(contains(annotation, "<argsstring>() default {1, 2}</argsstring>")) << annotation;
  EXPECT_TRUE(contains(annotation, "<argsstring>()</argsstring>")) << annotation;
  std::string annotationPage =
      TempDir::read(dir / "out/html/interfaceprobe_1_1SerializedName.html");
  EXPECT_TRUE(contains(annotationPage, "codes</a> () default {1, 2}</td>")) << annotationPage;

  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

namespace
{
const char *kUtils = R"(import isFunction from './isFunction.js';
import { a, b as c } from "./pair.js";

var re = /[&<>"']/g;

/** Adds.
 * @static
 * @category Math
 * @param a The first.
 * @param b The second.
 * @returns The sum.
 * @example
 *
 * add(1, 2);
 */
const add = (a, b) => {
  return a + b
}

/**
 * Subtracts.
 * @example
 * ```js
 * sub(3, 1);
 * ```
 */
export function sub(a, b) { return a - b; }

/** Negates. */
const neg = (a) => -a;

/** Multiplies. */
export default function mul(a, b) { return a * b; }

utils.add = add;
module.exports = mul;
export { add, neg };
)";
} // namespace

TEST(LibraryDeclarations, JavaScriptAsItsProjectsWriteIt)
{
  TempDir dir;
  dir.write("utils.js", kUtils);
  dir.write("Revororu", "INPUT = utils.js\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "SOURCE_BROWSER = YES\nGENERATE_XML = YES\nGENERATE_LATEX = NO\n"
                        "QUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "EXAMPLE_PATH")) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(std::filesystem::exists(dir / "out/html/examples.html"));

  std::string xml = TempDir::read(dir / "out/xml/utils_8js.xml");
  // every declaration, none made of an import, an export list or an assignment
  for (const char *name : {"re", "add", "sub", "neg", "mul"})
    EXPECT_TRUE(contains(xml, std::string("<name>") + name + "</name>")) << name;
  EXPECT_EQ(countOf(xml, "<memberdef "), 5) << xml;
  for (const char *invented : {"<name>from</name>", "<name>exports</name>", "export "})
    EXPECT_FALSE(contains(xml, invented)) << invented;
  EXPECT_TRUE(contains(xml, "<definition>function sub</definition>")) << xml;
  EXPECT_TRUE(contains(xml, "<definition>function mul</definition>")) << xml;
  // the example is a section of the member's own documentation, its parameters kept
  size_t at = xml.find("<name>add</name>");
  ASSERT_NE(at, std::string::npos);
  std::string member = xml.substr(at, xml.find("</memberdef>", at) - at);
  // (the grouping tag names no Objective-C category: the text stays with the function)
  for (const char *part : {"<parametername>a</parametername>", "<simplesect kind=\"return\">",
                           "<title>Category</title><para>Math", "Adds.",
                           "<title>Example</title><para>add(1, 2);"})
    EXPECT_TRUE(contains(member, part)) << part << "\n" << member;
  // JSDoc's @static leaves it a function of the file, shown on the file's page
  size_t head = xml.rfind("<memberdef", at);
  std::string tag = xml.substr(head, at - head);
  EXPECT_TRUE(contains(tag, "static=\"no\"")) << tag;
  EXPECT_TRUE(contains(TempDir::read(dir / "out/html/utils_8js.html"), ">Category</dt>"));
  at = xml.find("<name>sub</name>");
  ASSERT_NE(at, std::string::npos);
  member = xml.substr(at, xml.find("</memberdef>", at) - at);
  EXPECT_TRUE(contains(member, "<title>Example</title><para><programlisting")) << member;
  // the listing: the regular expression is one piece, the code after it keeps its links
  EXPECT_TRUE(contains(xml, "<highlight class=\"stringliteral\">/[&amp;&lt;&gt;&quot;&apos;]/g"
                            "</highlight>"))
      << xml;
  std::string source = TempDir::read(dir / "out/html/utils_8js_source.html");
  EXPECT_TRUE(contains(source, "<span class=\"stringliteral\">/[&amp;&lt;&gt;&quot;&#39;]/g"
                               "</span>"))
      << source;
  EXPECT_TRUE(contains(source, ">neg</a> = (a) =&gt; -a;")) << source;

  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

namespace
{
const char *kShapes = R"(namespace Lib
{
    /// <summary>Plain request.</summary>
    public interface IRequest { }

    /// <summary>Generic request.</summary>
    public interface IRequest<out TResponse> { }

    /// <summary>Plain generic.</summary>
    public interface IPlain<TResponse> { }

    /// <summary>An act.</summary>
    public interface IAct<in TRequest, in TException> { }

    /// <summary>A profile.</summary>
    public class Profile { }

    /// <summary>A shape.</summary>
    public interface IShape
    {
        /// <summary>The area.</summary>
        double Area();
    }
}
)";

const char *kApp = R"(using System;
using Lib;

namespace App
{
    /// <summary>Finds <see cref="Profile"/>, <see cref="IAct{TRequest, TException}"/> and
    /// <see cref="M:App.Run.Make``1"/>.</summary>
    public class Run : IComparable, IShape
    {
        /// <summary>Sends.</summary>
        public TResponse Send<TResponse>(IRequest<TResponse> request, IPlain<TResponse> p) { return default; }

        /// <summary>Makes.</summary>
        public T Make<T>() { return default; }

        /// <summary>Compares.</summary>
        int System.IComparable.CompareTo(object other) { return 0; }

        double IShape.Area() => 1;
    }

    /// <summary>A struct.</summary>
    public struct Point
    {
        /// <summary>Hidden in the struct.</summary>
        int x;
    }
}
)";
} // namespace

// Each of these lost documentation or links without a word: a final parameter kept an
// override from its interface, an annotation with arguments took a constant's place, a C#
// generic linked to its non-generic namesake or to nothing, a cref did not see the file's
// using directives or a type declared with "in", members without a modifier were shown as
// public, and an explicit interface implementation was typed "int System.IComparable.".
TEST(LibraryDeclarations, JavaAndCSharpMembersFindWhatTheyName)
{
  TempDir dir;
  dir.write("I.java", "package p;\n/** An interface. */\npublic interface I {\n"
                           "  /** Does f.\n   * @param s the string */\n  void f(String s);\n"
                           "  /** Does g. */\n  void g(int n);\n}\n");
  dir.write("C.java", "package p;\n/** A class. */\npublic class C implements I {\n"
                           "  @Override public void f(final String s) { }\n"
                           "  @Override public void g(@SuppressWarnings(\"unused\") final int n) { }\n}\n");
  dir.write("Feat.java",
            "package p;\n/** Features. */\npublic enum Feat {\n  /** First. */\n"
            "  @SuppressWarnings(\"deprecation\") FIRST(false),\n  /** Second. */\n"
            "  @SuppressWarnings(\"deprecation\")\n  SECOND(true),\n  /** Third. */\n"
            "  THIRD(true);\n  /** Hidden field. */\n  int hidden;\n  Feat(boolean d) { }\n}\n");
  dir.write("Base.java", "package p;\n/** Base. */\npublic class Base {\n"
                              "  private static final int LIMIT = 42;\n"
                              "  /** Runs up to {@value #LIMIT} times. */\n  public void run() { }\n}\n");
  dir.write("Sub.java", "package p;\n/** Sub. */\npublic class Sub extends Base {\n"
                             "  @Override public void run() { }\n}\n");
  dir.write("Lib.cs", kShapes);
  dir.write("App.cs", kApp);
  dir.write("Revororu", "INPUT = I.java C.java Feat.java Base.java Sub.java Lib.cs App.cs\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "EXTRACT_PRIVATE = YES\nEXTRACT_PACKAGE = YES\nGENERATE_XML = YES\n"
                        "GENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, ""); // every link and value found

  // the override with a final parameter implements the interface's method, with its text
  std::string c = TempDir::read(dir / "out/xml/classp_1_1C.xml");
  EXPECT_TRUE(contains(c, "<reimplements refid=\"interfacep_1_1I_1")) << c;
  EXPECT_TRUE(contains(c, "<argsstring>(final String s)</argsstring>")) << c;
  std::string cPage = TempDir::read(dir / "out/html/classp_1_1C.html");
  EXPECT_TRUE(contains(cPage, "<p>Does f. </p>")) << cPage;
  // and so does the one whose parameter is annotated
  EXPECT_EQ(countOf(c, "<reimplements refid=\"interfacep_1_1I_1"), 2) << c;
  EXPECT_TRUE(contains(cPage, "<p>Does g. </p>")) << cPage;
  EXPECT_TRUE(contains(cPage, "<p>Implements <a class=\"el\" href=\"interfacep_1_1I.html#")) << cPage;
  // the inherited value is the base's private constant
  EXPECT_TRUE(contains(TempDir::read(dir / "out/html/classp_1_1Sub.html"), "Runs up to 42 times."));

  // every constant is there, on the line of its name; the field is package-private
  std::string feat = TempDir::read(dir / "out/xml/enump_1_1Feat.xml");
  EXPECT_FALSE(contains(feat, "SuppressWarnings")) << feat;
  for (const char *name : {"FIRST", "SECOND", "THIRD"})
    EXPECT_TRUE(contains(feat, std::string("<name>") + name + "</name>")) << name;
  EXPECT_TRUE(contains(feat, "Feat.java\" line=\"8\"")) << "SECOND";
  EXPECT_TRUE(contains(feat, "prot=\"package\" static=\"no\" mutable=\"no\">\n"
                             "        <type>int</type>"))
      << feat;
  std::string featPage = TempDir::read(dir / "out/html/enump_1_1Feat.html");
  size_t packageRows = featPage.find("Package Attributes</h2>");
  ASSERT_NE(packageRows, std::string::npos) << featPage;
  EXPECT_LT(featPage.find(">THIRD</a>"), packageRows) << featPage;
  EXPECT_GT(featPage.find(">hidden</a>"), packageRows) << featPage;

  // generic types link to the type with their number of parameters
  std::string run = TempDir::read(dir / "out/xml/classApp_1_1Run.xml");
  EXPECT_TRUE(contains(run, "<type><ref refid=\"interfaceLib_1_1IRequest_3_01TResponse_01_4\" "
                            "kindref=\"compound\">IRequest</ref>&lt; TResponse &gt;</type>"))
      << run;
  EXPECT_TRUE(contains(run, "<type><ref refid=\"interfaceLib_1_1IPlain_3_01TResponse_01_4\" "
                            "kindref=\"compound\">IPlain</ref>&lt; TResponse &gt;</type>"))
      << run;
  // crefs through the using directive, to a type declared with "in", to a generic method
  for (const char *ref : {"<ref refid=\"classLib_1_1Profile\" kindref=\"compound\">Profile</ref>",
                          "<ref refid=\"interfaceLib_1_1IAct_3_01TRequest_00_01TException_01_4\" "
                          "kindref=\"compound\">IAct&lt;TRequest, TException&gt;</ref>",
                          "kindref=\"member\">App.Run.Make&lt;T&gt;</ref>"})
    EXPECT_TRUE(contains(run, ref)) << ref << "\n" << run;
  // explicit implementations: named with their interface, typed as written
  EXPECT_TRUE(contains(run, "<type>int</type>\n        <definition>int "
                            "App.Run.System.IComparable.CompareTo</definition>"))
      << run;
  size_t area = run.find("<name>IShape.Area</name>");
  ASSERT_NE(area, std::string::npos) << run;
  EXPECT_TRUE(contains(run.substr(area, run.find("</memberdef>", area) - area),
                       "<reimplements refid=\"interfaceLib_1_1IShape_1"))
      << run;
  std::string act = TempDir::read(dir / "out/xml/interfaceLib_1_1IAct_3_01TRequest_00_01TException_01_4.xml");
  EXPECT_TRUE(contains(act, "<type>in</type>\n        <declname>TRequest</declname>")) << act;
  std::string runPage = TempDir::read(dir / "out/html/classApp_1_1Run.html");
  EXPECT_TRUE(contains(runPage, "(<a class=\"el\" href=\"interfaceLib_1_1IRequest_3_01TResponse_01_"
                                "4.html\">IRequest</a>&lt; TResponse &gt; request"))
      << runPage;
  EXPECT_TRUE(contains(runPage, "<p>Finds <a class=\"el\" href=\"classLib_1_1Profile.html\""))
      << runPage;
  EXPECT_FALSE(contains(runPage, "System.IComparable. ")) << runPage;
  // a struct's member without a modifier is private
  std::string point = TempDir::read(dir / "out/xml/structApp_1_1Point.xml");
  EXPECT_TRUE(contains(point, "prot=\"private\"")) << point;
  EXPECT_FALSE(contains(point, "prot=\"public\" static")) << point;
  EXPECT_TRUE(contains(TempDir::read(dir / "out/html/structApp_1_1Point.html"),
                       "Private Attributes"));

  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}
