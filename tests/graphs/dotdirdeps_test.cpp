// Directory dependency graphs: their text, the relations they register, their files and
// page markup, and names that the graph language must not misread.

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dirdef.h"
#include "dot.h"
#include "filenames.h"
#include "filedef.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"
#include "model/dirfixture.h"

using namespace graphtest;

namespace
{

/** A directory tree made in memory; dependencies are set exactly as a case needs them. */
struct Tree
{
  // Owns the directories by path. The raw pointers handed out by dir() are valid only while the
  // Tree lives.
  std::map<std::string, std::unique_ptr<DirDef>> dirs;
  // Owns the files that the dependencies point to; its size also supplies the numbers in their
  // names.
  std::vector<std::unique_ptr<FileDef>> files;

  DirDef *dir(const std::string &path, const std::string &parent = "")
  {
    auto d = std::make_unique<DirDef>(path.c_str());
    DirDef *p = d.get();
    dirs[path] = std::move(d);
    // The parent has to be made first, under exactly the same path with its trailing slash,
    // because it is looked up by that string.
    if (!parent.empty()) dirs[parent]->addSubDir(p);
    return p;
  }
  /** \a from depends on \a to through \a pairs includes. */
  void uses(DirDef *from, DirDef *to, int pairs, bool inherited = false)
  {
    auto *u = new UsedDir(to, inherited);
    for (int i = 0; i < pairs; i++)
    {
      // Taken before either file is added, so both files of a pair share a number. Each pair adds
      // two files, so the names run s0.h and d0.h, then s2.h and d2.h, and do not repeat within a
      // Tree.
      std::string n = std::to_string(files.size());
      files.push_back(std::make_unique<FileDef>("/", ("s" + n + ".h").c_str()));
      FileDef *src = files.back().get();
      files.push_back(std::make_unique<FileDef>("/", ("d" + n + ".h").c_str()));
      u->addFileDep(src, files.back().get());
    }
    // Filed under the page base of the directory depended on, the same name that the graph text
    // uses for its node.
    from->usedDirs()->append(to->getOutputFileBase(), u);
  }
};

/** \a text with every "{x}" replaced by directory x's page base and every "{x,y}" by the
 *  name of the relation from x to y. */
std::string expand(std::string text, const std::map<std::string, DirDef *> &names)
{
  for (const auto &[k, d] : names)
  {
    for (const auto &[k2, d2] : names)
    {
      QCString rel;
      // Source first, then destination: counts 3 and 4 give dir_000003_000004, and the opposite
      // relation dir_000004_000003.
      rel.sprintf("dir_%06d_%06d", d->dirCount(), d2->dirCount());
      std::string key = "{" + k + "," + k2 + "}";
      // Each search starts again from the front. It ends because the inserted name holds only
      // letters, digits and underscores and so cannot contain the key.
      for (size_t p; (p = text.find(key)) != std::string::npos;)
        text.replace(p, key.size(), rel.data());
    }
    // "{a}" cannot match inside "{a,b}", since the closing brace has to follow the name directly.
    std::string key = "{" + k + "}";
    for (size_t p; (p = text.find(key)) != std::string::npos;)
      text.replace(p, key.size(), d->getOutputFileBase().data());
  }
  return text;
}

// The lines that each expected text shares after its title. The transparent case puts its bgcolor
// line in front of them.
const char *kHead = "  compound=true\n"
                    "  node [ fontsize=\"10\", fontname=\"Helvetica\"];\n"
                    "  edge [ labelfontsize=\"10\", labelfontname=\"Helvetica\"];\n";

std::string graphOf(DirDef *d)
{
  // Besides returning the text, drawing registers the drawn relations in Quorvex::dirRelations,
  // which outlives the call.
  return written([&](FTextStream &t) { writeDotDirDepGraph(t, d); });
}

class DirGraphTest : public GraphTest
{
protected:
  dirfixture::DirWorld world;
};

} // namespace

TEST_F(DirGraphTest, TextOfEachShape)
{
  struct Case
  {
    const char *what;
    bool transparent;
    // Makes the directories, files under short names those that the placeholders in expected refer
    // to, and returns the directory to draw.
    std::function<DirDef *(Tree &, std::map<std::string, DirDef *> &)> build;
    std::string expected; // after the title line
  };
  const std::vector<Case> cases = {
      {"top-level directory using two siblings", false,
       [](Tree &t, std::map<std::string, DirDef *> &n)
       {
         n["a"] = t.dir("/a/");
         n["b"] = t.dir("/b/");
         n["c"] = t.dir("/c/");
         // The number of include pairs comes back as the headlabel of the edge: 2 for b, 1 for c.
         t.uses(n["a"], n["b"], 2);
         t.uses(n["a"], n["c"], 1);
         return n["a"];
       },
       std::string(kHead) +
           "  {a} [shape=box, label=\"a\", style=\"filled\", fillcolor=\"#eeeeff\", "
           "pencolor=\"black\", URL=\"{a}.html\"];\n"
           "  {b} [shape=box label=\"b\" URL=\"{b}.html\"];\n"
           "  {c} [shape=box label=\"c\" URL=\"{c}.html\"];\n"
           "  {a}->{b} [headlabel=\"2\", labeldistance=1.5 headhref=\"{a,b}.html\"];\n"
           "  {a}->{c} [headlabel=\"1\", labeldistance=1.5 headhref=\"{a,c}.html\"];\n"
           "}\n"},
      {"sub-directories make a cluster; one with its own sub-directories is outlined red", false,
       [](Tree &t, std::map<std::string, DirDef *> &n)
       {
         n["a"] = t.dir("/a/");
         n["l"] = t.dir("/a/leaf/", "/a/");
         n["m"] = t.dir("/a/mid/", "/a/");
         // Not entered in the names, as no expected line mentions it. It is there only to give mid
         // a sub-directory and so its red outline.
         t.dir("/a/mid/x/", "/a/mid/");
         t.uses(n["l"], n["m"], 1);
         return n["a"];
       },
       std::string(kHead) +
           "  subgraph cluster{a} {\n"
           "    graph [ bgcolor=\"#eeeeff\", pencolor=\"black\", label=\"\" URL=\"{a}.html\"];\n"
           "    {a} [shape=plaintext label=\"a\"];\n"
           "    {l} [shape=box label=\"leaf\" color=\"black\" fillcolor=\"white\" "
           "style=\"filled\" URL=\"{l}.html\"];\n"
           "    {m} [shape=box label=\"mid\" color=\"red\" fillcolor=\"white\" "
           "style=\"filled\" URL=\"{m}.html\"];\n"
           "  }\n"
           "  {l}->{m} [headlabel=\"1\", labeldistance=1.5 headhref=\"{l,m}.html\"];\n"
           "}\n"},
      {"a parent makes the outer cluster; a used ancestor is not drawn, the parent's "
       "sibling is",
       false,
       [](Tree &t, std::map<std::string, DirDef *> &n)
       {
         n["p"] = t.dir("/p/");
         n["d"] = t.dir("/p/d/", "/p/");
         n["q"] = t.dir("/q/");
         t.dir("/q/z/", "/q/");
         // Leaves no edge in the expected text, because p encloses d and is already shown as the
         // outer cluster.
         t.uses(n["d"], n["p"], 1);
         t.uses(n["d"], n["q"], 3);
         return n["d"];
       },
       std::string(kHead) +
           "  subgraph cluster{p} {\n"
           "    graph [ bgcolor=\"#ddddee\", pencolor=\"black\", label=\"p\" "
           "fontname=\"Helvetica\", fontsize=\"10\", URL=\"{p}.html\"]\n"
           "  {d} [shape=box, label=\"d\", style=\"filled\", fillcolor=\"#eeeeff\", "
           "pencolor=\"black\", URL=\"{d}.html\"];\n"
           "  }\n"
           "  {q} [shape=box label=\"q\" fillcolor=\"white\" style=\"filled\" color=\"red\" "
           "URL=\"{q}.html\"];\n"
           "  {d}->{q} [headlabel=\"3\", labeldistance=1.5 headhref=\"{d,q}.html\"];\n"
           "}\n"},
      {"the same under DOT_TRANSPARENT: the used cluster keeps only its red outline", true,
       [](Tree &t, std::map<std::string, DirDef *> &n)
       {
         n["p"] = t.dir("/p/");
         n["d"] = t.dir("/p/d/", "/p/");
         n["q"] = t.dir("/q/");
         t.dir("/q/z/", "/q/");
         // Compared with the case before, q loses its white fill and filled style, while the
         // cluster p and the node d keep their colours.
         t.uses(n["d"], n["q"], 3);
         return n["d"];
       },
       std::string("  bgcolor=transparent;\n") + kHead +
           "  subgraph cluster{p} {\n"
           "    graph [ bgcolor=\"#ddddee\", pencolor=\"black\", label=\"p\" "
           "fontname=\"Helvetica\", fontsize=\"10\", URL=\"{p}.html\"]\n"
           "  {d} [shape=box, label=\"d\", style=\"filled\", fillcolor=\"#eeeeff\", "
           "pencolor=\"black\", URL=\"{d}.html\"];\n"
           "  }\n"
           "  {q} [shape=box label=\"q\" color=\"red\" URL=\"{q}.html\"];\n"
           "  {d}->{q} [headlabel=\"3\", labeldistance=1.5 headhref=\"{d,q}.html\"];\n"
           "}\n"},
      {"inherited dependencies: not drawn from or to the graph's directory, drawn between "
       "two others",
       false,
       [](Tree &t, std::map<std::string, DirDef *> &n)
       {
         n["a"] = t.dir("/a/");
         n["s"] = t.dir("/a/s/", "/a/");
         n["b"] = t.dir("/b/");
         // Of the three inherited dependencies, a to b and b to a touch the drawn directory and
         // give no edge. Only s to b is left, with its count of 1; b still appears as a node.
         t.uses(n["a"], n["b"], 1, true);
         t.uses(n["s"], n["b"], 1, true);
         t.uses(n["b"], n["a"], 1, true);
         return n["a"];
       },
       std::string(kHead) +
           "  subgraph cluster{a} {\n"
           "    graph [ bgcolor=\"#eeeeff\", pencolor=\"black\", label=\"\" URL=\"{a}.html\"];\n"
           "    {a} [shape=plaintext label=\"a\"];\n"
           "    {s} [shape=box label=\"s\" color=\"black\" fillcolor=\"white\" "
           "style=\"filled\" URL=\"{s}.html\"];\n"
           "  }\n"
           "  {b} [shape=box label=\"b\" URL=\"{b}.html\"];\n"
           "  {s}->{b} [headlabel=\"1\", labeldistance=1.5 headhref=\"{s,b}.html\"];\n"
           "}\n"},
  };
  for (const Case &c : cases)
  {
    Config_getBool("DOT_TRANSPARENT") = c.transparent;
    // Follows the change of the option, so that the settings are taken up afresh for each case,
    // including the return from transparent to not transparent.
    DotSettings::reset();
    Tree tree;
    std::map<std::string, DirDef *> names;
    DirDef *d = c.build(tree, names);
    std::string title = std::string("digraph \"") + d->displayName().data() + "\" {\n";
    EXPECT_EQ(graphOf(d), title + expand(c.expected, names)) << c.what;
    // Relations point at directories of this case's Tree, so they are dropped before the Tree goes
    // at the end of the loop body.
    Quorvex::dirRelations->clear();
  }
}

TEST_F(DirGraphTest, EachDrawnRelationIsRegisteredOnce)
{
  Tree t;
  DirDef *a = t.dir("/a/");
  DirDef *b = t.dir("/b/");
  t.uses(a, b, 2);
  t.uses(b, a, 1);
  graphOf(a);
  graphOf(b);
  // Drawing a again meets a relation that is already registered. The count stays at 2, one for
  // each direction.
  graphOf(a);
  ASSERT_EQ(Quorvex::dirRelations->count(), 2u);
  QCString ab;
  ab.sprintf("dir_%06d_%06d", a->dirCount(), b->dirCount());
  DirRelation *r = Quorvex::dirRelations->find(ab);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->source(), a);
  EXPECT_EQ(r->destination()->dir(), b);
  // Both include pairs from uses(a, b, 2) are reachable through the registered relation.
  EXPECT_EQ(r->destination()->filePairs().count(), 2u);
}

// Names with quotes and backslashes stay inside their strings: the real tool reads the
// graph, and a name cannot add an attribute such as a link of its own.
TEST_F(DirGraphTest, NamesWithQuotesAndBackslashesGiveAValidGraph)
{
  // The shell reports a missing program with a non-zero status, so the test is skipped where dot
  // cannot run.
  if (std::system("dot -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "graphviz dot not installed";
  TempDir tmp;
  // The first name mixes a quote and a backslash, the second would close its string and add a URL
  // attribute, and the third ends in a backslash that would swallow the closing quote.
  for (const char *name : {"a\"b\\c", "x\" URL=\"javascript:alert(1)", "end\\"})
  {
    Tree t;
    DirDef *top = t.dir(std::string("/") + name + "/");
    // Parent and child bear the same name, so it is written both as the label of the outer cluster
    // and as that of the node inside.
    DirDef *sub = t.dir(std::string("/") + name + "/" + name + "/", std::string("/") + name + "/");
    DirDef *other = t.dir("/o/");
    t.uses(sub, other, 1);
    std::string text = graphOf(sub);
    // The raw name between plain quotes must not appear. For the third name, label="end\" is
    // looked for, which does not match the escaped form with two backslashes.
    EXPECT_EQ(text.find(std::string("label=\"") + name + "\""), std::string::npos) << name;
    std::string dotFile = tmp.write("g.dot", text);
    std::string mapFile = tmp / "g.map";
    // The cmapx output lists the links that dot itself understood, so an attribute smuggled in by
    // a name would show up as an href.
    std::string cmd =
        "dot -Tcmapx -o '" + mapFile + "' '" + dotFile + "' 2>'" + (tmp / "err") + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << name << "\n" << text << TempDir::read(tmp / "err");
    EXPECT_EQ(TempDir::read(mapFile).find("href=\"javascript"), std::string::npos) << name;
    (void)top;
    Quorvex::dirRelations->clear();
  }
}

TEST_F(DirGraphTest, FilesAndMarkupFirstAndSecondRun)
{
  TempDir tmp;
  Tree t;
  DirDef *a = t.dir("/a/");
  DirDef *b = t.dir("/b/");
  t.uses(a, b, 1);
  DotDirDeps g(a);
  EXPECT_FALSE(g.isTrivial());
  const std::string base = std::string(a->getOutputFileBase().data()) + "_dep";
  // The map name is the escaped form of the file's base name, so the two are kept apart in the
  // expected markup.
  const std::string mapName = escapeCharsInString(base.c_str(), false, false).data();
  const std::string img = "<div class=\"center\"><img src=\"../" + base +
                          ".png\" border=\"0\" usemap=\"#" + mapName + "\" alt=\"" +
                          a->displayName().data() + "\"/></div>\n";
  std::string page = written(
      [&](FTextStream &s) {
        // Checked inside the lambda because written() hands back only the markup, not the base
        // name that writeGraph returns.
        EXPECT_EQ(g.writeGraph(s, BITMAP, tmp.path().c_str(), "dirfirst.html", "../"),
                  base.c_str());
      });
  // No map file exists yet on the first run, so a numbered placeholder stands where the map will
  // go.
  EXPECT_EQ(page, img + "<!-- MAP 0 -->\n");
  const std::string text = TempDir::read(tmp / (base + ".dot"));
  // The file holds exactly the text that the free function produces; the digest written below is
  // taken from it.
  EXPECT_EQ(text, graphOf(a));

  // the picture was made: digest, image and map are there
  writeMd5Signature((tmp / base).c_str(), md5Hex(text.data(), text.size()));
  // The content is no real picture; the second run only needs a file of that name.
  tmp.write(base + ".png", "png");
  // The map calls itself "x" here, so finding mapName in the page below shows that the name was
  // not copied from this file.
  tmp.write(base + ".map",
            "<map id=\"x\" name=\"x\">\n<area href=\"$" + base + ".html\"/>\n</map>\n");
  // Removed after its text was read, so that a graph file present after the second run could only
  // have been written by that run.
  std::remove((tmp / (base + ".dot")).c_str());
  page = written([&](FTextStream &s)
                 { g.writeGraph(s, BITMAP, tmp.path().c_str(), "dirsecond.html", "../"); });
  // TempDir::read answers "<missing>" for a file that is not there. With a matching digest, image
  // and map in place the graph is not written again.
  EXPECT_EQ(TempDir::read(tmp / (base + ".dot")), "<missing>") << "no graph file written";
  EXPECT_EQ(page.rfind(img, 0), 0u) << page;
  EXPECT_NE(page.find("<map name=\"" + mapName + "\""), std::string::npos) << page;
  // The map was ready this time and went straight into the page, so no placeholder is left.
  EXPECT_EQ(page.find("<!-- MAP"), std::string::npos) << page;
}
