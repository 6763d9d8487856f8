// The shared write procedure as the class, include and call graphs use it: the page fragment
// of each format for a picture that must be made and for one that is up to date, and the
// exporter fragments.

#include <string>

#include "classdef.h"
#include "dotclassgraph.h"
#include "dotincldepgraph.h"
#include "filedef.h"
#include "filenames.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"
#include "resolve/modelfixture.h"

using namespace graphtest;

namespace
{

// The picture cases here write a graph into a temporary directory, call finish to put the results
// of a drawing run beside it, and write the graph again with the model unchanged. What passes from
// one write to the next lies on disk: the graph text, its digest and the output files. The order
// matters, because finish hashes the graph file that the preceding write left behind. The exporter
// case needs no directory and compares text only.
class GraphWriteTest : public GraphTest
{
protected:
  HandModel model;
  TempDir dir;

  ClassDef *cls(const char *name)
  {
    ClassDef *cd = model.cls(name);
    cd->setBriefDescription("Brief.", "f.h", 1);
    return cd;
  }
  /** A class with one documented derived class. */
  ClassDef *pair(const char *base, const char *derived)
  {
    ClassDef *a = cls(base), *b = cls(derived);
    // The relation is entered on both classes by hand, the derived one naming its base and the
    // base its sub class, so that a graph can follow it from either end.
    b->insertBaseClass(a, a->name(), Public, Normal);
    a->insertSubClass(b, Public, Normal);
    return a;
  }
  /** Leaves the graph files as a finished drawing would: the digest of the graph text,
   *  and the outputs named by the extensions. */
  void finish(const std::string &base, std::initializer_list<std::string> outputs)
  {
    // The digest is taken from the bytes on disk, so a write that left the graph file has to come
    // first. A failing ASSERT leaves only this function; the calling test goes on.
    std::string text = TempDir::read(dir / (base + ".dot"));
    ASSERT_FALSE(text.empty()) << base;
    writeMd5Signature((dir / base).c_str(), md5Hex(text.data(), text.size()));
    for (const std::string &ext : outputs)
    {
      // A plain "x" is enough for an output that only has to exist. The map, SVG and EPS get real
      // content because the page fragment can depend on it, as with the link rewritten from the
      // map and the size read from the SVG.
      std::string content = "x";
      if (ext == "map")
        content = "<map id=\"m\" name=\"m\">\n<area shape=\"rect\" href=\"$classB.html\" "
                  "title=\"B\" alt=\"\" coords=\"1,2,3,4\"/>\n</map>\n";
      else if (ext == "svg")
        content = "<svg width=\"72pt\" height=\"36pt\" viewBox=\"0 0 72 36\"></svg>\n";
      else if (ext == "eps")
        content = "%!PS-Adobe-3.0 EPSF-3.0\n%%PageBoundingBox: 36 36 108 72\n";
      dir.write(base + "." + ext, content);
    }
  }
  // Fixes "../" as the relative path, which is what the expected image and map links start with.
  // Callers that expect a fragment give a new page name for each write, since the numbers in the
  // markers count per page and so start at 0 again.
  std::string write(const DotClassGraph &g, GraphOutputFormat format, const char *page,
                    bool map = true)
  {
    return written([&](FTextStream &t)
                   { g.writeGraph(t, format, dir.path().c_str(), page, "../", true, map, 3); });
  }
  // Tells whether a drawing is still pending: the graph file stays while the picture has to be
  // made and is gone once a write finds everything up to date.
  bool dotFileKept(const std::string &base) { return exists(dir / (base + ".dot")); }
  static bool exists(const std::string &p) { return access(p.c_str(), F_OK) == 0; }
};

TEST_F(GraphWriteTest, HtmlBitmapMarkerThenInsertedMap)
{
  ClassDef *a = pair("A", "B");
  DotClassGraph g(a, DotClassGraph::Inheritance);
  const std::string base = "classA__inherit__graph";
  const std::string img = "<div class=\"center\"><img src=\"../" + base +
                          ".png\" border=\"0\" usemap=\"#A_inherit__map\" "
                          "alt=\"Inheritance graph\"/></div>\n";
  // Without a finished map the page gets a numbered marker in the place where the map belongs,
  // while the image tag already has its final form.
  EXPECT_EQ(write(g, BITMAP, "png1.html"), img + "<!-- MAP 0 -->\n");
  EXPECT_TRUE(dotFileKept(base));
  finish(base, {"png", "map"});
  // The inserted map takes the name that the image's usemap refers to, not the "m" from the file.
  // The link "$classB.html" loses its "$" and gains the relative path, giving "../classB.html",
  // and the line break before the closing map tag is dropped.
  EXPECT_EQ(write(g, BITMAP, "png2.html"),
            img + "<map name=\"A_inherit__map\" id=\"A_inherit__map\">\n<area shape=\"rect\" "
                  "href=\"../classB.html\" title=\"B\" alt=\"\" coords=\"1,2,3,4\"/></map>\n");
  EXPECT_FALSE(dotFileKept(base)); // DOT_CLEANUP
  // a missing map alone makes the picture again
  std::remove((dir / (base + ".map")).c_str());
  EXPECT_EQ(write(g, BITMAP, "png3.html"), img + "<!-- MAP 0 -->\n");
}

TEST_F(GraphWriteTest, HtmlSvgObjectThenFigureLink)
{
  Config_getEnum("DOT_IMAGE_FORMAT") = "svg";
  ClassDef *a = pair("A", "B");
  DotClassGraph g(a, DotClassGraph::Collaboration);
  ClassDef *u = cls("U");
  // The used class makes A a neighbour of U, so the collaboration graph of U has an edge to show.
  u->addUsedClass(a, "member", Public);
  DotClassGraph coll(u, DotClassGraph::Collaboration);
  const std::string base = "classU__coll__graph";
  // Called directly instead of through write, because an empty relative path is wanted: the SVG is
  // later expected under its bare file name.
  EXPECT_EQ(written([&](FTextStream &t)
                    { coll.writeGraph(t, BITMAP, dir.path().c_str(), "svg1.html", "", true, true, 3); }),
            "<div class=\"center\"><!-- SVG 0 -->\n</div>\n");
  // The size in the second fragment comes from this SVG: 72pt by 36pt at 96 pixels to 72 points
  // gives width 96 and height 48.
  finish(base, {"svg", "map"});
  // the line end the marker had stays, so a page written again is the patched page's bytes
  EXPECT_EQ(written([&](FTextStream &t)
                    { coll.writeGraph(t, BITMAP, dir.path().c_str(), "svg2.html", "", true, true, 3); }),
            "<div class=\"center\"><iframe scrolling=\"no\" frameborder=\"0\" src=\"" + base +
                ".svg\" width=\"96\" height=\"48\"><p><b>This browser is not able to show SVG: "
                "try Firefox, Chrome, Safari, or Opera instead.</b></p></iframe>\n</div>\n");
}

TEST_F(GraphWriteTest, LatexFigureMarkerThenFigure)
{
  ClassDef *a = pair("A", "B");
  DotClassGraph g(a, DotClassGraph::Inheritance);
  const std::string base = "classA__inherit__graph";
  for (bool pdf : {true, false})
  {
    Config_getBool("USE_PDFLATEX") = pdf;
    // The reset follows the option change, so that settings derived from the configuration are
    // taken afresh in this round.
    DotSettings::reset();
    std::string page = pdf ? "a_pdf.tex" : "a_ps.tex";
    EXPECT_EQ(write(g, EPS, page.c_str()), "\n% FIG 0\n") << pdf;
    // only the EPS file is there: up to date for PostScript, not for PDF
    finish(base, {"eps"});
    // The digest matches in both rounds, so the result depends only on whether the output of the
    // wanted kind exists. With PDF on, the EPS file does not count and the marker comes back.
    std::string second = write(g, EPS, ("again_" + page).c_str());
    if (pdf)
      EXPECT_EQ(second, "\n% FIG 0\n");
    else
      EXPECT_EQ(second.find("% FIG"), std::string::npos) << second;
    // The EPS file stays behind after the first round. Were the digest left as well, the
    // PostScript round would find its picture up to date at once and its first write would give no
    // marker.
    std::remove((dir / (base + ".md5")).c_str());
  }
}

TEST_F(GraphWriteTest, RtfBitmapWritesNothingAndNeedsNoMap)
{
  ClassDef *a = pair("A", "B");
  DotClassGraph g(a, DotClassGraph::Inheritance);
  const std::string base = "classA__inherit__graph";
  // The fragment is empty whether or not the picture exists, so the graph file is the only thing
  // that can show which path was taken.
  EXPECT_EQ(write(g, BITMAP, "a.rtf", false), "");
  finish(base, {"png"});
  EXPECT_EQ(write(g, BITMAP, "a.rtf", false), "");
  EXPECT_FALSE(dotFileKept(base)); // up to date without a map
}

TEST_F(GraphWriteTest, ExporterFragments)
{
  ClassDef *a = pair("A", "B");
  DotClassGraph g(a, DotClassGraph::Inheritance);
  // Node numbers are asked from the graph, so the expected text does not depend on where the
  // numbering starts. The child entry stands in the derived class B and points to its base A,
  // although A is the root.
  EXPECT_EQ(written([&](FTextStream &t) { g.writeXML(t); }),
            "      <node id=\"" + std::to_string(g.root()->number()) + "\">\n"
            "        <label>A</label>\n"
            "        <link refid=\"classA\"/>\n"
            "      </node>\n"
            "      <node id=\"" + std::to_string(g.findNode("B")->number()) + "\">\n"
            "        <label>B</label>\n"
            "        <link refid=\"classB\"/>\n"
            "        <childnode refid=\"" + std::to_string(g.root()->number()) +
                "\" relation=\"public-inheritance\">\n"
            "        </childnode>\n"
            "      </node>\n");
  const std::string a_ = std::to_string(g.root()->number());
  const std::string b_ = std::to_string(g.findNode("B")->number());
  // The same two nodes and the same edge from B to A, in the other syntax: the edge again belongs
  // to the derived class.
  EXPECT_EQ(written([&](FTextStream &t) { g.writeDEF(t); }),
            "      node = {\n        node-id    = " + a_ + ";\n        node-label = 'A';\n"
            "        node-link = {\n          node-link-id = 'classA';\n        };\n"
            "      }; /* node */\n"
            "      node = {\n        node-id    = " + b_ + ";\n        node-label = 'B';\n"
            "        node-link = {\n          node-link-id = 'classB';\n        };\n"
            "        node-child = {\n          child-id = '" + a_ + "';\n"
            "          relation = public-inheritance;\n        }; /* node-child */\n"
            "      }; /* node */\n");

  FileDef *f = model.file("/src/", "f.h");
  FileDef *h = model.file("/src/", "h.h");
  // Only the including side is recorded, which is enough for a graph that follows includes
  // downwards from f.h.
  f->addIncludeDependency(h, "h.h", true, false, false);
  h->setBriefDescription("Brief.", "h.h", 1);
  DotInclDepGraph ig(f, false);
  const std::string f_ = std::to_string(ig.root()->number());
  const std::string h_ = std::to_string(ig.findNode("/src/h.h")->number());
  // Here the edge runs from the root to the included file. The root is labelled with the file's
  // own document name, the other node with the name given in the include dependency, and the
  // references write "f.h" as "f_8h".
  EXPECT_EQ(written([&](FTextStream &t) { ig.writeXML(t); }),
            "      <node id=\"" + f_ + "\">\n        <label>" + str(f->docName()) + "</label>\n"
            "        <link refid=\"f_8h\"/>\n"
            "        <childnode refid=\"" + h_ + "\" relation=\"include\">\n        </childnode>\n"
            "      </node>\n"
            "      <node id=\"" + h_ + "\">\n        <label>h.h</label>\n"
            "        <link refid=\"h_8h\"/>\n      </node>\n");
}

} // namespace
