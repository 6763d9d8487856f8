// C#, PHP and Objective-C as they are written today: file-scoped namespaces, primary
// constructors, "=>" properties and indexers, PHP enums, and block-typed method parameters,
// each on the pages and in the XML a user reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
// The parameters are documented on the class, because a primary constructor has no declaration of
// its own to carry them. These raw literals have no delimiter, so a text put here must not contain
// a closing parenthesis directly followed by a double quote.
const char *kPerson = R"(namespace Probe {
/// <summary>A person.</summary>
/// <param name="name">the name</param>
/// <param name="age">the age</param>
public class Person(string name, int age)
{
    /// <summary>The name.</summary>
    public string Name { get; } = name;
    /// <summary>Age next year.</summary>
    public int NextYear() => age + 1;
}
}
)";

// The namespace ends in a semicolon and has no braces, so it holds for the rest of the file. Both
// public members use "=>" without an accessor list, which in C# makes them properties with a
// getter and no setter; the private field gives the first one something to return.
const char *kReader = R"(namespace Probe.Reading;

/// <summary>Reads tokens.</summary>
public class Reader
{
    private int _tokenType;
    /// <summary>The current token.</summary>
    public virtual int TokenType => _tokenType;
    /// <summary>The character at a place.</summary>
    public char this[int i] => 'x';
}
)";

// The enum implements an interface that is declared after it, so the link between them has to be
// resolved once the whole file is known. Wild is a constant that names a case and must not be
// taken for a third case.
const char *kSuit = R"(<?php
namespace App\Model;
/** A suit. */
enum Suit: string implements HasLabel
{
    /** Hearts. */
    case Hearts = 'H';
    /** Spades. */
    case Spades = 'S';
    /** The label. */
    public function label(): string { return 'x'; }
    /** The wild card. */
    const Wild = self::Spades;
}
/** Labelled. */
interface HasLabel { /** The label. */ public function label(): string; }
)";

// The two protocols are named but not declared in this text. The block types carry parameter names
// of their own (error, result, code), which must stay part of the type and not become parameters
// of the methods.
const char *kFoo = R"(#import <Foundation/Foundation.h>
/** `Foo` conforms to `<NSCopying>` and to NSSecureCoding. */
@interface Foo : NSObject <NSCopying, NSSecureCoding>
/** Runs.
 @param done Called at the end. */
- (void)runWithCompletion:(nullable void (^)(NSError *error, id result))done;
/** The handler.
 @return the block */
- (void (^)(int code))handler;
@end
)";

// generic and enumerator crefs, <inheritdoc/>, <code> and <see href> as C# libraries write
// them, and declarations of current C#: constructors with "=>" after their initializer, a type
// deriving from its generic namesake, nullable and tuple types, a type without a body, "init"
const char *kLibrary = R"(namespace Probe
{
    /// <summary>Levels of an event.</summary>
    public enum Level
    {
        /// <summary>Everything.</summary>
        Verbose,
        /// <summary>Problems.</summary>
        Error
    }

    /// <summary>Runs things.</summary>
    /// <typeparam name="TResult">the result</typeparam>
    public class Runner<TResult>
    {
        /// <summary>Runs once.</summary>
        /// <param name="count">how many</param>
        /// <returns>the result</returns>
        public virtual TResult Run(int count) { return default; }
    }

    /// <summary>Options.</summary>
    /// <typeparam name="TResult">the result</typeparam>
    public class Options<TResult>
    {
        /// <summary>The handler.</summary>
        public int Handle { get; set; }
    }

    /// <summary>See <see cref="Runner{TResult}"/> and <see cref="Options{TResult}.Handle"/>.</summary>
    /// <remarks>Write with the <see cref="Level.Verbose"/> level, see <see href="https://example.org/docs"/>
    /// or <see href="https://example.org/guide">the guide</see> for more.</remarks>
    /// <seealso cref="Runner{TResult}"/>
    /// <exception cref="Options{TResult}">never</exception>
    public class Derived : Runner<int>
    {
        /// <inheritdoc/>
        public override int Run(int count) { return 1; }

        /// <inheritdoc cref="Runner{TResult}.Run"/>
        public int Again(int count) { return 2; }

        /// <summary>Pairs.</summary>
        public (int Count, string Name) Pair() => (1, "x");

        /// <summary>Binds.</summary>
        public bool Bind(object?[]? values, object? value) { return true; }

        /// <summary>Completed.</summary>
        public event EventHandler<int>? Completed;

        /// <summary>The limit.</summary>
        public int Limit { get; init; } = 3;
    }

    /// <summary>Usage.</summary>
    /// <example>
    /// <code>
    /// var log = new LoggerConfiguration()
    ///     .WriteTo.Console()
    ///     .CreateLogger();
    /// </code>
    /// </example>
    public interface ILogger
    {
    }

    /// <summary>A failure.</summary>
    public class BrokenException : Exception
    {
        /// <summary>Makes one.</summary>
        /// <param name="message">the text</param>
        public BrokenException(string message) : base(message) => Code = 1;

        /// <summary>Makes another.</summary>
        public BrokenException() : this("x") => Code = 2;

        /// <summary>The code.</summary>
        public int Code { get; }
    }

    /// <summary>The generic strategy.</summary>
    /// <typeparam name="TResult">the result</typeparam>
    public interface IStrategy<TResult>
    {
        /// <summary>Executes.</summary>
        void Execute();
    }

    /// <summary>The plain strategy.</summary>
    public interface IStrategy : IStrategy<object>
    {
    }

    /// <summary>A clock.</summary>
    public abstract class Clock { }

    /// <summary>The system clock.</summary>
    public sealed class SystemClock : Clock;
}
)";

} // namespace

TEST(CurrentSyntax, CSharpAsItsLibrariesWriteIt)
{
  TempDir dir;
  dir.write("A.cs", kLibrary);
  // With EXTRACT_ALL set, undocumented declarations get their place in the output too, so a name
  // wrongly taken for a member would show up in the checks below.
  dir.write("Revororu", "INPUT = A.cs\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "GENERATE_XML = YES\nGENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // QUIET silences the progress messages, so whatever is left in the error output is a complaint
  // about the input.
  EXPECT_EQ(r.err, ""); // no constructor lost, no recursion, no missing cref

  // crefs: generics with their members, an enumerator, addresses inside their paragraph
  std::string derived = TempDir::read(dir / "out/html/classProbe_1_1Derived.html");
  // In the page names "::" is written _1_1 and "< TResult >" is written _3_01TResult_01_4, so
  // Probe::Runner< TResult > becomes classProbe_1_1Runner_3_01TResult_01_4.html. The parts also
  // cover the parameter row that Run and Again take over from the base, the tuple return type, the
  // init label and the nullable types.
  for (const char *part :
       {"href=\"classProbe_1_1Runner_3_01TResult_01_4.html\" title=\"Runs things.\">"
        "Runner&lt;TResult&gt;</a> and <a class=\"el\" href=\"classProbe_1_1Options_3_01TResult_"
        "01_4.html#",
        "Options&lt;TResult&gt;.Handle</a>", "\">Level.Verbose</a> level",
        "see <a href=\"https://example.org/docs\">https://example.org/docs</a> or <a "
        "href=\"https://example.org/guide\">the guide</a> for more.</p>",
        "<tr><td class=\"paramname\">count</td><td>how many</td></tr>",
        "<td class=\"memname\">(int Count, string Name) ", "mlabel\">init</span>",
        "<td class=\"paramtype\">object?[]?&#160;</td>", "event EventHandler&lt;int&gt;? "})
    EXPECT_TRUE(contains(derived, part)) << part << "\n" << derived;
  // Braces stand for angle brackets in a cref, so a "{TResult}" left on a page would mean that a
  // reference was printed as written and not resolved.
  for (const char *html : {"classProbe_1_1Derived.html", "interfaceProbe_1_1ILogger.html"})
    EXPECT_FALSE(contains(TempDir::read(dir / (std::string("out/html/") + html)), "{TResult}"))
        << html;
  std::string logger = TempDir::read(dir / "out/html/interfaceProbe_1_1ILogger.html");
  // One blank after "///" belongs to the comment and the other four are the code's own
  // indentation, which has to survive. The leading dot must not make the line anything but code.
  EXPECT_TRUE(contains(logger, "<div class=\"line\">    .WriteTo.Console()</div>")) << logger;

  std::string xml = TempDir::read(dir / "out/xml/classProbe_1_1Derived.xml");
  EXPECT_TRUE(contains(xml, "<argsstring>(object?[]? values, object? value)</argsstring>"));
  // In "(int Count, string Name) Pair()" the first parenthesis opens the return type. Read as a
  // parameter list, it would leave Count behind as a member.
  EXPECT_FALSE(contains(xml, "<name>Count</name>")) << xml; // no member made of the tuple
  // the inherited brief is the base's brief, its sections are in the details
  for (const char *name : {"Run", "Again"})
  {
    // The closing tag is part of the search, so that "Run" does not match a longer name beginning
    // with it. Run inherits from the method it overrides, while Again has another name and gets
    // its text through the cref.
    size_t at = xml.find(std::string("<name>") + name + "</name>");
    ASSERT_NE(at, std::string::npos) << name;
    size_t brief = xml.find("<briefdescription>", at);
    size_t details = xml.find("<detaileddescription>", at);
    size_t end = xml.find("<inbodydescription>", at);
    // Guards the two substr calls below, whose lengths are differences of these positions. A
    // missing brief or details section is npos, the largest size_t, and fails the comparison.
    ASSERT_TRUE(brief < details && details < end) << name;
    EXPECT_FALSE(contains(xml.substr(brief, details - brief), "parameterlist")) << name;
    EXPECT_TRUE(contains(xml.substr(brief, details - brief), "Runs once.")) << name;
    EXPECT_TRUE(
        contains(xml.substr(details, end - details), "<parametername>count</parametername>"))
        << name;
  }
  std::string broken = TempDir::read(dir / "out/xml/classProbe_1_1BrokenException.xml");
  // Both constructors have an initializer before their "=>", one with base(message) and the other
  // with this("x"). A count of 2 shows that neither was lost and that they were not merged.
  EXPECT_EQ(countOf(broken, "<definition>Probe.BrokenException.BrokenException</definition>"), 2)
      << broken;
  // The plain interface and its generic base differ just in the type parameter. The base reference
  // must name the generic one, since a type resolved to itself would be its own base.
  std::string plain = TempDir::read(dir / "out/xml/interfaceProbe_1_1IStrategy.xml");
  EXPECT_TRUE(contains(plain, "<basecompoundref refid=\"interfaceProbe_1_1IStrategy_3_01TResult_"
                              "01_4\""))
      << plain;
  // Execute is declared in the generic interface alone, so its name can stand in this file only
  // through inheritance.
  EXPECT_TRUE(contains(plain, "<name>Execute</name>")) << plain;
  // SystemClock ends in a semicolon where a body would open, and its base must be recorded all the
  // same.
  std::string clock = TempDir::read(dir / "out/xml/classProbe_1_1SystemClock.xml");
  EXPECT_TRUE(contains(clock, "<basecompoundref refid=\"classProbe_1_1Clock\"")) << clock;

  // The checkers return their complaints as text, so comparing with an empty string prints them
  // when a test fails.
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

TEST(CurrentSyntax, CSharpAndPhpDeclarationsInTheirScopes)
{
  TempDir dir;
  // INPUT names this directory, so the run finds the three files by itself; it must exist before
  // they are written.
  std::filesystem::create_directories(dir / "src");
  dir.write("src/Person.cs", kPerson);
  dir.write("src/Reader.cs", kReader);
  dir.write("src/Suit.php", kSuit);
  dir.write("Revororu", "INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n"
                        "GENERATE_XML = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  // the class with its primary constructor, its property and its method inside Probe
  std::string ns = TempDir::read(dir / "out/html/namespaceProbe.html");
  EXPECT_TRUE(contains(ns, "classProbe_1_1Person.html")) << ns;
  std::string person = TempDir::read(dir / "out/html/classProbe_1_1Person.html");
  // The constructor's signature comes from the class header, and its parameter descriptions from
  // the param tags above the class.
  for (const char *part : {">Person</a> (string name, int age)", ">NextYear</a> ()", ">Name</a>",
                           "<td class=\"paramname\">name</td><td>the name</td>",
                           "<td class=\"paramname\">age</td><td>the age</td>"})
    EXPECT_TRUE(contains(person, part)) << part << "\n" << person;
  std::string personXml = TempDir::read(dir / "out/xml/classProbe_1_1Person.xml");
  for (const char *part : {"<compoundname>Probe::Person</compoundname>", "<name>Person</name>",
                           "<name>NextYear</name>", "<memberdef kind=\"property\""})
    EXPECT_TRUE(contains(personXml, part)) << part << "\n" << personXml;

  // a file-scoped namespace holds its class; "=>" members are read-only properties
  std::string reader = TempDir::read(dir / "out/html/classProbe_1_1Reading_1_1Reader.html");
  EXPECT_TRUE(contains(reader, "Properties</h2>")) << reader;
  // An escaped arrow on the page would mean that the expression after "=>" was kept as part of a
  // declaration.
  EXPECT_FALSE(contains(reader, "=&gt;")) << reader;
  std::string readerXml = TempDir::read(dir / "out/xml/classProbe_1_1Reading_1_1Reader.xml");
  EXPECT_TRUE(contains(readerXml, "<compoundname>Probe::Reading::Reader</compoundname>"));
  // The indexer has no identifier, so its name is "this" together with its bracketed parameter
  // list.
  for (const char *name : {"TokenType", "this[int i]"})
  {
    size_t at = readerXml.find(std::string("<name>") + name + "</name>");
    ASSERT_NE(at, std::string::npos) << name << "\n" << readerXml;
    // The attributes stand in the opening tag, before the name, so the search goes backwards to
    // the nearest memberdef. The piece between the two positions holds this member's attributes
    // and not those of the next.
    size_t def = readerXml.rfind("<memberdef ", at);
    // The id starts with the id of Reader, which shows that the property belongs to the class and
    // not to the namespace or the file.
    EXPECT_TRUE(contains(readerXml.substr(def, at - def),
                         "kind=\"property\" id=\"classProbe_1_1Reading_1_1Reader_1"))
        << name;
    EXPECT_TRUE(contains(readerXml.substr(def, at - def), "gettable=\"yes\" settable=\"no\""))
        << name;
  }

  // the enum: its cases with their values and comments, its method and constant, and the
  // interface it implements
  std::string suit = TempDir::read(dir / "out/html/enumApp_1_1Model_1_1Suit.html");
  // The first two parts tie each case to its value, and the last one is the link to the interface
  // page. The quotes around H are plain in the HTML but written as &apos; in the XML checked
  // below.
  for (const char *part :
       {">Hearts</a> = 'H'", ">Spades</a> = 'S'", "<p>Hearts. </p>", ">label</a> ()",
        ">Wild</a> = self::Spades", "interfaceApp_1_1Model_1_1HasLabel.html"})
    EXPECT_TRUE(contains(suit, part)) << part << "\n" << suit;
  std::string suitXml = TempDir::read(dir / "out/xml/enumApp_1_1Model_1_1Suit.xml");
  for (const char *part : {"<basecompoundref refid=\"interfaceApp_1_1Model_1_1HasLabel\"",
                           "<name>Hearts</name>", "<initializer>= &apos;H&apos;</initializer>",
                           "<name>Spades</name>", "<name>label</name>", "<name>Wild</name>"})
    EXPECT_TRUE(contains(suitXml, part)) << part << "\n" << suitXml;

  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

TEST(CurrentSyntax, ObjectiveCBlockParametersAndFrameworkProtocols)
{
  TempDir dir;
  dir.write("Foo.h", kFoo);
  // The extension .h is mapped to Objective-C, so that Foo.h is read in that language. The Perl
  // module output is switched on because it lists parameters separately from the XML and is
  // checked for the same block type.
  dir.write("Revororu", "INPUT = Foo.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n"
                        "GENERATE_XML = YES\nGENERATE_PERLMOD = YES\n"
                        "EXTENSION_MAPPING = h=Objective-C\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, ""); // no parameter is undocumented

  // one parameter "done" whose type is the whole block type, and a block as a result type
  std::string html = TempDir::read(dir / "out/html/interfaceFoo.html");
  // The type keeps its nullable qualifier and the block's own parameter list, but the blank
  // between void and (^) is gone.
  for (const char *part :
       {"<td class=\"paramtype\">(nullable void(^)(NSError *error, id result))&#160;</td>",
        "<td class=\"paramname\"><em>done</em></td>", "(void(^)(int code))"})
    EXPECT_TRUE(contains(html, part)) << part << "\n" << html;
  std::string xml = TempDir::read(dir / "out/xml/interfaceFoo.xml");
  // Foo has two methods and one parameter, done. A higher count would mean that error, result or
  // code had been split off from its block type.
  EXPECT_EQ(countOf(xml, "<declname>"), 1) << xml;
  // The match includes line breaks and indentation, so that type and name are shown to be
  // neighbours in the same param element.
  EXPECT_TRUE(contains(xml, "<param>\n          <type>nullable void(^)(NSError *error, id "
                            "result)</type>\n          <declname>done</declname>"))
      << xml;
  EXPECT_TRUE(contains(xml, "<type>void(^)(int code)</type>")) << xml;
  std::string pm = TempDir::read(dir / "out/perlmod/QuorDocs.pm");
  EXPECT_TRUE(contains(pm, "declaration_name => 'done',\n                type => 'nullable "
                           "void(^)(NSError *error, id result)'"))
      << pm;
  EXPECT_FALSE(contains(pm, "declaration_name => 'error'")) << pm;

  // the framework's protocols have no pages: their names are text
  EXPECT_FALSE(contains(html, "-p.html")) << html;
  // This form comes from the backquoted name in the class comment; in the @interface line a comma
  // follows NSCopying instead of the bracket.
  EXPECT_TRUE(contains(html, "&lt;NSCopying&gt;")) << html;
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  int status = 0;
  // perl -c compiles the module without running its main code, which proves the generated text to
  // be valid Perl. Since && joins the commands, a failing cd gives a nonzero status too, and 2>&1
  // brings Perl's messages into the text printed on failure.
  std::string out =
      capture("cd " + pagecheck::shellQuoted(dir / "out/perlmod") + " && perl -c QuorDocs.pm 2>&1",
              &status);
  EXPECT_EQ(status, 0) << out;
}
