// The XML output of the bundled example together with the output-formats fixture, read back
// by the programs that read XML: every compound file validates against the compound schema the
// run wrote, the index against the index schema, and the style sheet merges every compound
// file into one document. The same with the compound files in hashed sub-directories.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "e2eutil.h"

namespace
{
namespace fs = std::filesystem;
const std::string kExample = QUORVEX_SOURCE_DIR "/examples/basic";
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/outputformats";

std::string capture(const std::string &cmd)
{
  std::string out;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  pclose(p);
  return out;
}

/** The example with the fixture's header, and what neither has: the project name "A & B", in a directory "R&D": a form
 *  feed and a tab after "é" in C code, a Java enum and an IDL method with an "[in]" parameter. */
RunResult documentWithXml(const TempDir &dir, const std::string &extra)
{
  fs::copy(kExample, dir.path(), fs::copy_options::recursive);
  fs::create_directory(dir / "R&D");
  fs::copy(kFixture + "/geo.h", dir / "R&D/geo.h");
  dir.write("R&D/feed.c", "/** @file feed.c @brief Pages of code. */\n"
                          "/** @brief Counts the caf\xC3\xA9s. */\n"
                          "int count(void)\n{\n  int n = 0; /* \xC3\xA9\tcaf\xC3\xA9 */\n"
                          "\f\n  return n;\n}\n");
  dir.write("R&D/Palette.java", "/** The palette of a painter. */\n"
                                "public enum Palette { /** warm */ RED, /** cold */ BLUE }\n");
  dir.write("R&D/port.idl", "/** A port. */\ninterface Port {\n"
                            "  /** Sends @p size bytes. */\n  void send([in] long size);\n};\n");
  // A main page titled "notitle" in any letter case takes the project's name.
  std::string mainPage = TempDir::read(dir / "doc/mainpage.qvx");
  mainPage.replace(mainPage.find("@mainpage Shapes"), 16, "@mainpage NoTitle");
  dir.write("doc/mainpage.qvx", mainPage);
  std::string config = TempDir::read(dir / "Revororu");
  dir.write("Revororu", config +
                            "\nPROJECT_NAME = \"A & B\"\nINPUT = src doc \"R&D\"\n"
                            "FILE_PATTERNS = *.h *.cpp *.md *.qvx *.c *.java *.idl\n"
                            "GENERATE_HTML = NO\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n"
                            "GENERATE_TAGFILE =\nGENERATE_XML = YES\nXML_PROGRAMLISTING = YES\n" +
                            extra);
  return runQuorvex(dir, "Revororu");
}

/** The compound files below \a xmlDir (every .xml file but the index), quoted for a shell. */
std::string compoundFiles(const std::string &xmlDir, int *count)
{
  std::string files;
  *count = 0;
  for (const auto &e : fs::recursive_directory_iterator(xmlDir))
  {
    if (e.path().extension() != ".xml" || e.path().filename() == "index.xml") continue;
    files += " '" + e.path().string() + "'";
    ++*count;
  }
  return files;
}

/** xpath \a expr evaluated by xmllint on \a file. */
std::string xpath(const std::string &file, const std::string &expr)
{
  std::string v = capture("xmllint --xpath \"" + expr + "\" '" + file + "' 2>&1");
  if (!v.empty() && v.back() == '\n') v.pop_back();
  return v;
}

/** Validation, merging and spot checks shared by the flat and the sub-directory layout. */
void checkXmlOutput(const std::string &xml, bool subdirs)
{
  std::string index = TempDir::read(xml + "/index.xml");
  ASSERT_FALSE(index.empty());

  int compounds = 0;
  std::string files = compoundFiles(xml, &compounds);
  ASSERT_GT(compounds, 10);
  EXPECT_EQ(countOf(index, "<compound "), compounds);
  std::string report = capture("xmllint --noout --nonet --schema '" + xml + "/compound.xsd'" +
                               files + " 2>&1 | grep -v ' validates$'");
  EXPECT_EQ(report, "");
  report = capture("xmllint --noout --nonet --schema '" + xml + "/index.xsd' '" + xml +
                   "/index.xml' 2>&1");
  EXPECT_EQ(report, xml + "/index.xml validates\n");

  std::string all = capture("cd '" + xml + "' && xsltproc combine.xslt index.xml");
  EXPECT_EQ(countOf(all, "<compounddef "), compounds);
  EXPECT_TRUE(contains(all, "<quorvex version=\"")) << all.substr(0, 200);

  // Each compound file's schema hint names the schema the run wrote.
  int below = 0;
  for (const auto &e : fs::recursive_directory_iterator(xml))
  {
    if (e.path().extension() != ".xml" || e.path().filename() == "index.xml") continue;
    std::string text = TempDir::read(e.path().string());
    size_t at = text.find("xsi:noNamespaceSchemaLocation=\"");
    ASSERT_NE(at, std::string::npos) << e.path();
    at += 31;
    std::string hint = text.substr(at, text.find('"', at) - at);
    EXPECT_TRUE(fs::exists(e.path().parent_path() / hint)) << e.path() << " " << hint;
    bool inRoot = e.path().parent_path() == fs::path(xml);
    EXPECT_EQ(hint == "compound.xsd", inRoot) << e.path();
    below += !inRoot;
  }
  EXPECT_EQ(below > 0, subdirs);

  // Directories, then examples, then the main page last.
  EXPECT_EQ(xpath(xml + "/index.xml", "string(//compound[last()]/@refid)"), "indexpage");
  EXPECT_EQ(xpath(xml + "/index.xml", "string(//compound[last()-1]/@kind)"), "example");
  EXPECT_EQ(xpath(xml + "/index.xml", "string(//compound[last()-2]/@kind)"), "dir");

  std::string shape = xpath(xml + "/index.xml", "string(//compound[name='geo::Shape']/@refid)");
  std::string circle = xpath(xml + "/index.xml", "string(//compound[name='geo::Circle']/@refid)");
  ASSERT_FALSE(shape.empty());
  EXPECT_EQ(subdirs, shape.find('/') != std::string::npos) << shape;
  EXPECT_EQ(xpath(xml + "/" + shape + ".xml", "string(//memberdef[name='area']/@virt)"),
            "pure-virtual");

  // The inheritance graph is written without the graph program too, and leads from the circle
  // to the shape by public inheritance.
  std::string cfile = xml + "/" + circle + ".xml";
  std::string shapeNode =
      xpath(cfile, "string(//inheritancegraph/node[label='geo::Shape']/@id)");
  ASSERT_FALSE(shapeNode.empty());
  EXPECT_EQ(xpath(cfile, "string(//inheritancegraph/node[label='geo::Circle']/childnode[@refid='" +
                             shapeNode + "']/@relation)"),
            "public-inheritance");

  EXPECT_EQ(xpath(xml + "/index.xml", "count(//member[name='Red'])"), "1");
  EXPECT_TRUE(contains(all, "<name>Red</name>"));
  EXPECT_EQ(capture("cd '" + xml + "' && xsltproc combine.xslt index.xml | xmllint --xpath "
                    "\"count(//enumvalue[name='Red']/initializer)\" -"),
            "1\n");
  EXPECT_EQ(capture("cd '" + xml + "' && xsltproc combine.xslt index.xml | xmllint --xpath "
                    "\"count(//compounddef[@kind='file']/programlisting/codeline[not(@lineno)])\" -"),
            "0\n");

  // What the example lacks: the Java enum, the IDL parameter's attribute, the directory "R&D",
  // the project name, the code with a form feed and a tab after "é".
  EXPECT_EQ(xpath(xml + "/index.xml", "string(//compound[name='Palette']/@kind)"), "enum");
  EXPECT_TRUE(contains(all, "<attributes>[in]</attributes>"));
  EXPECT_TRUE(contains(all, "R&amp;D"));
  EXPECT_TRUE(contains(all, "<title>A &amp; B</title>"));
  EXPECT_TRUE(contains(all, "\xC3\xA9<sp/><sp/>"));
}

TEST(XmlOutput, ExampleAndFixtureValidateAndMerge)
{
  TempDir dir;
  RunResult r = documentWithXml(dir, "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "Generate XML output for dir ")) << r.out;
  EXPECT_TRUE(contains(r.out, "Generating XML output for the main page")) << r.out;
  std::string xml = (dir / "out/xml");
  for (const char *f : {"index.xsd", "compound.xsd", "combine.xslt"})
    EXPECT_TRUE(fs::exists(xml + "/" + f)) << f;
  checkXmlOutput(xml, false);
}

TEST(XmlOutput, SubDirectoriesValidateAndMerge)
{
  TempDir dir;
  RunResult r = documentWithXml(dir, "CREATE_SUBDIRS = YES\n");
  ASSERT_EQ(r.status, 0) << r.err;
  checkXmlOutput(dir / "out/xml", true);
}

} // namespace
