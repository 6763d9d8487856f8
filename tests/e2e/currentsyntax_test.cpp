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

} // namespace

TEST(CurrentSyntax, CSharpAndPhpDeclarationsInTheirScopes)
{
  TempDir dir;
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
  EXPECT_FALSE(contains(reader, "=&gt;")) << reader;
  std::string readerXml = TempDir::read(dir / "out/xml/classProbe_1_1Reading_1_1Reader.xml");
  EXPECT_TRUE(contains(readerXml, "<compoundname>Probe::Reading::Reader</compoundname>"));
  for (const char *name : {"TokenType", "this[int i]"})
  {
    size_t at = readerXml.find(std::string("<name>") + name + "</name>");
    ASSERT_NE(at, std::string::npos) << name << "\n" << readerXml;
    size_t def = readerXml.rfind("<memberdef ", at);
    EXPECT_TRUE(contains(readerXml.substr(def, at - def),
                         "kind=\"property\" id=\"classProbe_1_1Reading_1_1Reader_1"))
        << name;
    EXPECT_TRUE(contains(readerXml.substr(def, at - def), "gettable=\"yes\" settable=\"no\""))
        << name;
  }

  // the enum: its cases with their values and comments, its method and constant, and the
  // interface it implements
  std::string suit = TempDir::read(dir / "out/html/enumApp_1_1Model_1_1Suit.html");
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
  dir.write("Revororu", "INPUT = Foo.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n"
                        "GENERATE_XML = YES\nGENERATE_PERLMOD = YES\n"
                        "EXTENSION_MAPPING = h=Objective-C\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, ""); // no parameter is undocumented

  // one parameter "done" whose type is the whole block type, and a block as a result type
  std::string html = TempDir::read(dir / "out/html/interfaceFoo.html");
  for (const char *part :
       {"<td class=\"paramtype\">(nullable void(^)(NSError *error, id result))&#160;</td>",
        "<td class=\"paramname\"><em>done</em></td>", "(void(^)(int code))"})
    EXPECT_TRUE(contains(html, part)) << part << "\n" << html;
  std::string xml = TempDir::read(dir / "out/xml/interfaceFoo.xml");
  EXPECT_EQ(countOf(xml, "<declname>"), 1) << xml;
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
  EXPECT_TRUE(contains(html, "&lt;NSCopying&gt;")) << html;
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  int status = 0;
  std::string out =
      capture("cd " + pagecheck::shellQuoted(dir / "out/perlmod") + " && perl -c QuorDocs.pm 2>&1",
              &status);
  EXPECT_EQ(status, 0) << out;
}
