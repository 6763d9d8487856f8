// Sealed types and records as Java 17 and C# 9 write them: each type has its page under its own
// name, a record's components are its members, and every format stays valid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

// One run of the tool over four kinds of Java declaration and a C# file feeds every check below:
// which HTML pages exist, what they show, the XML, the tag file and the DocBook output. The
// sources must all be written before the run. The EXPECT checks carry on after a failure, so one
// run can report several.
TEST(RecordTypes, SealedTypesAndRecordsHaveTheirPagesAndMembers)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src/p");
  dir.write("src/p/S.java", "package p;\n/** S. */\n"
                            "public sealed interface S permits A, B { /** M. */ void m(); }\n");
  // The permitted type is given by a qualified name and is nested in the interface itself, so C
  // has to come out as p::T::C although T.C is mentioned before C is declared.
  dir.write("src/p/T.java", "package p;\n/** T. */\npublic sealed interface T permits T.C {\n"
                            "  /** C. */ final class C implements T {}\n}\n");
  dir.write("src/p/A.java", "package p;\n/** A. */\npublic non-sealed class A implements S {\n"
                            "  /** M. */ public void m() {}\n}\n");
  dir.write("src/p/B.java", "package p;\n/** B. */\npublic final class B implements S {\n"
                            "  /** M. */ public void m() {}\n}\n");
  // The compact constructor has no parameter list of its own, and the @param entries for x and y
  // stand in the comment of the record. Pair adds a generic record nested in another one.
  dir.write(
      "src/p/Point.java",
      "package p;\n"
      "/** A point. @param x the x @param y the y */\n"
      "public record Point(int x, int y) implements Comparable<Point> {\n"
      "    /** Checks. */ public Point { if (x < 0) throw new IllegalArgumentException(); }\n"
      "    /** Sum. @return s */ public int sum() { return x + y; }\n"
      "    /** Compares. @param o o @return c */ public int compareTo(Point o) { return 0; }\n"
      "    /** A pair. @param a the first */ public record Pair<L>(L a) {}\n"
      "}\n");
  // Order ends in a semicolon and has no body, so its members can come only from the positional
  // parameters; Line has both a parameter and a body.
  dir.write("src/Shop.cs", "namespace Shop.Models {\n"
                           "/// <summary>After.</summary>\n"
                           "/// <param name=\"Id\">The number.</param>\n"
                           "public record Order(int Id, string Who);\n"
                           "/// <summary>A line.</summary>\n"
                           "public record struct Line(int Qty) {\n"
                           "  /// <summary>Total.</summary>\n"
                           "  public int Total() { return Qty; }\n"
                           "}\n"
                           "}\n");
  // The paths read below depend on these values: OUTPUT_DIRECTORY puts the formats under out,
  // while the tag file spells out its own out/ prefix.
  dir.write("Revororu", "INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "GENERATE_LATEX = NO\nGENERATE_XML = YES\nGENERATE_DOCBOOK = YES\n"
                        "GENERATE_TAGFILE = out/p.tag\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  // Stops the test here on failure, since everything after it reads the output of this run.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "not found in the argument list")) << r.err;

  // each type under its own name; the permitted ones are no names of the sealed ones
  for (const char *page :
       {"interfacep_1_1S.html", "interfacep_1_1T.html", "classp_1_1T_1_1C.html",
        "classp_1_1Point.html", "classp_1_1Point_1_1Pair.html", "classp_1_1A.html",
        "classp_1_1B.html", "classShop_1_1Models_1_1Order.html",
        "structShop_1_1Models_1_1Line.html"})
    EXPECT_TRUE(exists(dir / (std::string("out/html/") + page))) << page;
  // In page names "_1_1" stands for "::". Taking the last permitted name for the type's own would
  // turn S, which permits A, B, into interfacep_1_1B, and T, which permits T.C, into
  // interfacep_1_1C.
  for (const char *page : {"interfacep_1_1B.html", "interfacep_1_1C.html", "classp_1_1C_1_1C.html"})
    EXPECT_FALSE(exists(dir / (std::string("out/html/") + page))) << page;
  std::string s = TempDir::read(dir / "out/html/interfacep_1_1S.html");
  EXPECT_TRUE(contains(s, "<span class=\"mlabel\">sealed</span>")) << s;
  EXPECT_TRUE(contains(s, ">m</a> ()")) << s;

  // the record: its components are its fields, documented by the record comment, with the
  // compact constructor (which takes them), the methods and the interface it implements
  std::string point = TempDir::read(dir / "out/html/classp_1_1Point.html");
  EXPECT_TRUE(contains(point, "<span class=\"mlabel\">record</span>")) << point;
  // The rows for x and y close right after the name, with no argument list, which marks them as
  // fields. The Point row must show an int parameter although the source constructor lists none.
  for (const char *row :
       {">x</a></td></tr>", ">y</a></td></tr>", ">sum</a> ()",
        ">compareTo</a> (<a class=\"el\" href=\"classp_1_1Point.html\">Point</a> o)",
        ">Point</a> (int <a class=\"el\"", "<td class=\"mdescRight\">the x",
        "<td class=\"mdescRight\">the y"})
    EXPECT_TRUE(contains(point, row)) << row;
  std::string pointXml = TempDir::read(dir / "out/xml/classp_1_1Point.xml");
  EXPECT_TRUE(contains(pointXml, "<compounddef id=\"classp_1_1Point\" kind=\"class\"")) << pointXml;
  EXPECT_TRUE(contains(pointXml, "<basecompoundref prot=\"public\" virt=\"non-virtual\">"
                                 "Comparable&lt; Point &gt;</basecompoundref>"))
      << pointXml;
  EXPECT_TRUE(contains(pointXml, "<innerclass refid=\"classp_1_1Point_1_1Pair\"")) << pointXml;
  EXPECT_TRUE(contains(TempDir::read(dir / "out/p.tag"), "<name>p::Point::Pair</name>"));

  // the C# records: positional parameters are properties, the body's members follow
  std::string order = TempDir::read(dir / "out/html/classShop_1_1Models_1_1Order.html");
  // Who has no documentation but must still be listed.
  for (const char *row :
       {">Id</a>", ">Who</a>", "The number.", "<span class=\"mlabel\">get</span>"})
    EXPECT_TRUE(contains(order, row)) << row;
  std::string line = TempDir::read(dir / "out/html/structShop_1_1Models_1_1Line.html");
  // The set label fits C#, where positional properties of a plain record struct are writable,
  // unlike the init-only ones of a record class.
  for (const char *row : {">Qty</a>", ">Total</a> ()", "<span class=\"mlabel\">set</span>"})
    EXPECT_TRUE(contains(line, row)) << row;

  // index.xml is left out because it has a schema of its own, checked separately below. Each path
  // gets a leading space, so the list can be appended straight after the schema path.
  std::string files;
  for (const auto &e : std::filesystem::directory_iterator(dir / "out/xml"))
    if (e.path().extension() == ".xml" && e.path().filename() != "index.xml")
      files += " " + pagecheck::shellQuoted(e.path().string());
  // xmllint reports "validates" for each good file on stderr, so stderr is merged in and those
  // lines are filtered out. Whatever remains is an error, and an empty result means that every
  // file passed.
  EXPECT_EQ(capture("xmllint --noout --nonet --schema " +
                    pagecheck::shellQuoted(dir / "out/xml/compound.xsd") + files +
                    " 2>&1 | grep -v ' validates$'"),
            "");
  EXPECT_EQ(capture("xmllint --noout --nonet --schema " +
                    pagecheck::shellQuoted(dir / "out/xml/index.xsd") + " " +
                    pagecheck::shellQuoted(dir / "out/xml/index.xml") +
                    " 2>&1 | grep -v ' validates$'"),
            "");
  EXPECT_EQ(docbookComplaints(dir / "out/docbook"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}
