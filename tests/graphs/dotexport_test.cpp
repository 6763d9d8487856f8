// The graph fragments of the XML, DocBook and definition-file exports.

#include <cstdlib>
#include <string>

#include "foundation/tempdir_fixture.h"
#include "export/defgen.h"
#include "textescape.h"
#include "graphfixture.h"
#include "output/defreader.h"

using namespace graphtest;

namespace
{

// Renders small hand-built node nets through writeXML, writeDocbook and writeDEF and compares the
// text with expected fragments held in a table. Each row supplies a builder for its net, the two
// expected texts and whether the writers should report a consistency message on stderr. The XML
// pieces of the rows are also gathered into one document that xmllint must accept. Two further
// tests check that exports keep the node numbers given at creation, even after a graph text was
// made from the same net, and that a definition fragment survives being stored as a value and read
// back.
class ExportTest : public GraphTest
{
};

// One net with its expected exports. The same xml text is expected from writeXML and from
// writeDocbook, so a row has no separate DocBook field.
struct Row
{
  const char *name;
  // Builds the net through the fixture and returns the node to export. That node needs number 7,
  // because kDefHead has the 7 written into it.
  std::function<DotNode *(ExportTest &)> build;
  // Goes to the XML and DocBook writers only; writeDEF takes no such argument. It therefore
  // changes relation names in xml but never in def, as the include graph row shows.
  bool isClassGraph;
  std::string xml;
  std::string def;
  // True when both the XML and the definition writer must begin their stderr output with the
  // ASSERT text; false means that neither may begin with it.
  bool consistencyMessage;
};

// Opening shared by the def text of each row, up to and including the number of the root node.
const std::string kDefHead = "      node = {\n        node-id    = 7;\n";

TEST_F(ExportTest, NodeFragments)
{
  // In a link such as tagfile.tag$classA#a1 the part before the dollar sign becomes the external
  // name and the rest, anchor included, the id. With nothing before the dollar sign, as in
  // $classA, the external attribute is left out.
  const std::vector<Row> rows = {
      {"local link", [](ExportTest &f) { return f.node(7, "A", "$classA"); }, true,
       "      <node id=\"7\">\n"
       "        <label>A</label>\n"
       "        <link refid=\"classA\"/>\n"
       "      </node>\n",
       kDefHead + "        node-label = 'A';\n"
                  "        node-link = {\n"
                  "          node-link-id = 'classA';\n"
                  "        };\n"
                  "      }; /* node */\n",
       false},
      {"external link with anchor",
       [](ExportTest &f) { return f.node(7, "A", "tagfile.tag$classA#a1"); }, true,
       "      <node id=\"7\">\n"
       "        <label>A</label>\n"
       "        <link refid=\"classA#a1\" external=\"tagfile.tag\"/>\n"
       "      </node>\n",
       kDefHead + "        node-label = 'A';\n"
                  "        node-link = {\n"
                  "          node-link-id = 'classA#a1';\n"
                  "          node-link-external = 'tagfile.tag';\n"
                  "        };\n"
                  "      }; /* node */\n",
       false},
      {"two-line edge label",
       [](ExportTest &f)
       {
         DotNode *n = f.node(7, "A");
         // The label holds two lines. XML gives each its own edgelabel element, while the
         // definition file keeps them together in one here-document. Edge number 3 comes out as
         // usage in both.
         link(n, f.node(12, "B"), 3, 0, "m_a\nm_b");
         return n;
       },
       true,
       "      <node id=\"7\">\n"
       "        <label>A</label>\n"
       "        <childnode refid=\"12\" relation=\"usage\">\n"
       "          <edgelabel>m_a</edgelabel>\n"
       "          <edgelabel>m_b</edgelabel>\n"
       "        </childnode>\n"
       "      </node>\n",
       kDefHead + "        node-label = 'A';\n"
                  "        node-child = {\n"
                  "          child-id = '12';\n"
                  "          relation = usage;\n"
                  "          edgelabel = <<_EnD_oF_dEf_TeXt_\n"
                  "m_a\n"
                  "m_b\n"
                  "_EnD_oF_dEf_TeXt_;\n"
                  "        }; /* node-child */\n"
                  "      }; /* node */\n",
       false},
      {"markup in label and link",
       [](ExportTest &f)
       {
         // Markup characters are escaped in XML only: a<b&c becomes a&lt;b&amp;c there and stays
         // as it is in the definition text.
         DotNode *n = f.node(7, "a<b&c", "x&y$classA<int>");
         // an invisible child is exported too; a final line end gives an empty piece
         DotNode *hidden = f.node(8, "h");
         hidden->markAsVisible(false);
         // The definition writer puts a line end of its own after the label, so a label that
         // already ends in one is followed by an empty line before the marker.
         link(n, hidden, 5, 0, "<x>\n");
         return n;
       },
       true,
       "      <node id=\"7\">\n"
       "        <label>a&lt;b&amp;c</label>\n"
       "        <link refid=\"classA&lt;int&gt;\" external=\"x&amp;y\"/>\n"
       "        <childnode refid=\"8\" relation=\"template-instance\">\n"
       "          <edgelabel>&lt;x&gt;</edgelabel>\n"
       "          <edgelabel></edgelabel>\n"
       "        </childnode>\n"
       "      </node>\n",
       kDefHead + "        node-label = 'a<b&c';\n"
                  "        node-link = {\n"
                  "          node-link-id = 'classA<int>';\n"
                  "          node-link-external = 'x&y';\n"
                  "        };\n"
                  "        node-child = {\n"
                  "          child-id = '8';\n"
                  "          relation = template-instance;\n"
                  "          edgelabel = <<_EnD_oF_dEf_TeXt_\n"
                  "<x>\n\n"
                  "_EnD_oF_dEf_TeXt_;\n"
                  "        }; /* node-child */\n"
                  "      }; /* node */\n",
       false},
      {"include graph",
       [](ExportTest &f)
       {
         DotNode *n = f.node(7, "a.h", "a_8h");
         // Edge numbers 0 and 2 differ on purpose. With isClassGraph false both become include in
         // XML, but the definition text still says public-inheritance and private-inheritance.
         link(n, f.node(3, "b.h"), 0);
         link(n, f.node(4, "c.h"), 2);
         return n;
       },
       false,
       "      <node id=\"7\">\n"
       "        <label>a.h</label>\n"
       "        <childnode refid=\"3\" relation=\"include\">\n"
       "        </childnode>\n"
       "        <childnode refid=\"4\" relation=\"include\">\n"
       "        </childnode>\n"
       "      </node>\n",
       kDefHead + "        node-label = 'a.h';\n"
                  "        node-child = {\n"
                  "          child-id = '3';\n"
                  "          relation = public-inheritance;\n"
                  "        }; /* node-child */\n"
                  "        node-child = {\n"
                  "          child-id = '4';\n"
                  "          relation = private-inheritance;\n"
                  "        }; /* node-child */\n"
                  "      }; /* node */\n",
       false},
      {"quote in label, marker line in edge label",
       [](ExportTest &f)
       {
         // The label is o'neil followed by one backslash. XML turns the quote into &apos; and
         // leaves the backslash alone, whereas the definition text puts a backslash before each of
         // the two, since its strings stand in single quotes.
         DotNode *n = f.node(7, "o'neil\\", "$o'neil");
         // The middle line of the label equals the usual closing line of a here-document and would
         // end the value early. The writer is expected to choose another marker, here the usual
         // one with a 1 added, and to leave the label text unchanged.
         link(n, f.node(12, "B"), 3, 0, "m_a\n_EnD_oF_dEf_TeXt_;\n#shell");
         return n;
       },
       true,
       "      <node id=\"7\">\n"
       "        <label>o&apos;neil\\</label>\n"
       "        <link refid=\"o&apos;neil\"/>\n"
       "        <childnode refid=\"12\" relation=\"usage\">\n"
       "          <edgelabel>m_a</edgelabel>\n"
       "          <edgelabel>_EnD_oF_dEf_TeXt_;</edgelabel>\n"
       "          <edgelabel>#shell</edgelabel>\n"
       "        </childnode>\n"
       "      </node>\n",
       kDefHead + "        node-label = 'o\\'neil\\\\';\n"
                  "        node-link = {\n"
                  "          node-link-id = 'o\\'neil';\n"
                  "        };\n"
                  "        node-child = {\n"
                  "          child-id = '12';\n"
                  "          relation = usage;\n"
                  "          edgelabel = <<_EnD_oF_dEf_TeXt_1\n"
                  "m_a\n"
                  "_EnD_oF_dEf_TeXt_;\n"
                  "#shell\n"
                  "_EnD_oF_dEf_TeXt_1;\n"
                  "        }; /* node-child */\n"
                  "      }; /* node */\n",
       false},
      {"colour 4",
       [](ExportTest &f)
       {
         DotNode *n = f.node(7, "A");
         // Number 4 has no relation name: the child is still written, without a relation, and the
         // message goes to stderr. The second child with number 1 shows that writing goes on
         // normally afterwards.
         link(n, f.node(9, "B"), 4);
         link(n, f.node(10, "C"), 1);
         return n;
       },
       true,
       "      <node id=\"7\">\n"
       "        <label>A</label>\n"
       "        <childnode refid=\"9\">\n"
       "        </childnode>\n"
       "        <childnode refid=\"10\" relation=\"protected-inheritance\">\n"
       "        </childnode>\n"
       "      </node>\n",
       kDefHead + "        node-label = 'A';\n"
                  "        node-child = {\n"
                  "          child-id = '9';\n"
                  "        }; /* node-child */\n"
                  "        node-child = {\n"
                  "          child-id = '10';\n"
                  "          relation = protected-inheritance;\n"
                  "        }; /* node-child */\n"
                  "      }; /* node */\n",
       true},
  };
  // The fragments have no common root, so they are wrapped in one graph element to form a single
  // XML document.
  std::string all = "<graph>\n";
  for (const Row &row : rows)
  {
    DotNode *n = row.build(*this);
    // Googletest allows one stderr capture at a time, so each capture is fetched before the next
    // begins. The DocBook call below lies between the two captures, and its messages are not
    // looked at.
    testing::internal::CaptureStderr();
    std::string xml = written([&](FTextStream &t) { n->writeXML(t, row.isClassGraph); });
    std::string xmlErr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(xml, row.xml) << row.name;
    EXPECT_EQ(written([&](FTextStream &t) { n->writeDocbook(t, row.isClassGraph); }), row.xml)
        << row.name;
    testing::internal::CaptureStderr();
    EXPECT_EQ(written([&](FTextStream &t) { n->writeDEF(t); }), row.def) << row.name;
    std::string defErr = testing::internal::GetCapturedStderr();
    // Calling rfind with position 0 can only match at the very start, which makes this a
    // starts-with test. Comparing the result with the flag also fails a row that prints the
    // message unexpectedly.
    EXPECT_EQ(xmlErr.rfind("ASSERT: \"0\" in ", 0) == 0, row.consistencyMessage) << xmlErr;
    EXPECT_EQ(defErr.rfind("ASSERT: \"0\" in ", 0) == 0, row.consistencyMessage) << defErr;
    all += xml;
  }
  all += "</graph>\n";

  TempDir dir;
  std::string file = dir.write("graph.xml", all);
  // This needs xmllint on the search path, as a command that cannot be run gives a non-zero status
  // too. Only well-formedness is checked, so it does not matter that id 7 occurs once per row. The
  // quotes keep a path with spaces in one piece.
  std::string cmd = "xmllint --noout '" + file + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << all;
}

TEST_F(ExportTest, FragmentsShowTheNumbersGivenAtCreation)
{
  DotNode *root = node(41, "R", "", "", true);
  link(root, node(42, "C", "$classC"), 0);
  QCString text;
  // Making the graph text comes first because it gives the nodes new numbers for the output. The
  // exports below must not pick those up.
  computeMd5Signature(root, DotNode::Inheritance, BITMAP, false, false, true, "R", text);
  // Shows that renumbering really took place: node 41 is Node1 in the graph text. QCString reports
  // a failed search as -1, unlike std::string with npos further down.
  EXPECT_NE(text.find("Node1 ["), -1);
  std::string xml = written([&](FTextStream &t) { root->writeXML(t, true); });
  EXPECT_NE(xml.find("<node id=\"41\">"), std::string::npos);
  EXPECT_NE(xml.find("<childnode refid=\"42\""), std::string::npos);
  std::string def = written([&](FTextStream &t) { root->writeDEF(t); });
  EXPECT_NE(def.find("node-id    = 41;"), std::string::npos);
  EXPECT_NE(def.find("child-id = '42';"), std::string::npos);
}

TEST_F(ExportTest, DefinitionFragmentReadsBackInsideItsValue)
{
  DotNode *n = node(7, "o'neil\\", "$o'neil");
  // The same awkward net as in the table, so the fragment already contains a here-document with a
  // changed marker before it is wrapped in another one.
  link(n, node(12, "B"), 3, 0, "m_a\n_EnD_oF_dEf_TeXt_;\n#shell");
  std::string fragment = written([&](FTextStream &t) { n->writeDEF(t); });
  auto record = [&](FTextStream &t)
  {
    t << "graph = ";
    // The outer marker has to differ from each marker line inside the fragment, or the value would
    // stop in the middle.
    writeDEFHereDoc(t, fragment.c_str());
  };
  std::string file = "AutoGen Definitions dummy;\n" + written(record);
  defreader::File outer = defreader::read(file);
  ASSERT_EQ(outer.error, "") << file;
  // A label line starting with a hash sign, here #shell, must be read as text and not as a
  // directive.
  EXPECT_TRUE(outer.directives.empty());
  // The complete fragment has to come back byte for byte, including its nested marker lines and
  // final line end.
  EXPECT_EQ(outer.root.text("graph"), fragment);
  // The fragment is not a file by itself, so it gets a header line before it is parsed a second
  // time.
  defreader::File inner = defreader::read("AutoGen Definitions g;\n" + fragment);
  ASSERT_EQ(inner.error, "") << fragment;
  EXPECT_TRUE(inner.directives.empty());
  const defreader::Node *nd = inner.root.find("node");
  // Stops here if the node is absent, because the pointer is used right below.
  ASSERT_TRUE(nd);
  EXPECT_EQ(nd->text("node-label"), "o'neil\\");
  EXPECT_EQ(nd->find("node-link")->text("node-link-id"), "o'neil");
  // The line end that the writer put after the label is gone again, and the text equals the one
  // given to link.
  EXPECT_EQ(nd->find("node-child")->text("edgelabel"), "m_a\n_EnD_oF_dEf_TeXt_;\n#shell");
}

} // namespace
