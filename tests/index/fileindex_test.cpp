#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.h"
#include "config/testutil.h"
#include "fileindex.h"
#include "ftvhelp.h"
#include "index.h"
#include "index/contentsrecorder.h"
#include "index/indexworld.h"
#include "language.h"
#include "layout.h"
#include "message.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"

namespace
{
using Trace = std::vector<std::string>;

/** The calls of \a trace with \a label from the first \a from on, up to and including the
 *  first \a to after it, without the label. */
std::string slice(const Trace &trace, const std::string &label, const std::string &from,
                  const std::string &to)
{
  std::string s;
  bool on = false;
  for (const std::string &l : trace)
  {
    if (l.rfind(label + ":", 0) != 0) continue;
    std::string call = l.substr(label.size() + 1);
    if (call.rfind(from, 0) == 0) on = true;
    if (!on) continue;
    s += call + "\n";
    if (call.rfind(to, 0) == 0) break;
  }
  return s;
}
} // namespace

TEST(FileIndex, PrintedListGroupsByPathAndMarksSourceOnlyFiles)
{
  EXPECT_IN_CHILD({
    Config::instance()->init();
    setTranslator("english");
    Config_getBool("SOURCE_BROWSER") = true;
    Config_getBool("FULL_PATH_NAMES") = true;
    Quorvex::htmlFileExtension = ".html";
    LayoutDocManager::instance().init();
    IndexWorld w;
    w.file("/p/B/", "x.h", true);
    w.file("/p/a/", "Z.h", true);
    w.file("/p/a/", "y.cpp", false); // no page, but its source is written
    w.file("", "ext.h", true);
    w.file("/p/a/", "guide.md", true); // documentation files are never listed
    documentedHtmlFiles = 4;
    documentedFiles = 3;

    Trace trace;
    OutputList ol;
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
    ol.add(new RecordingGenerator<OutputGenerator::Latex>(&trace, "latex"));
    RecordedContents rc;
    writeFileIndex(ol);

    // the groups in path order ignoring case, "[external]" for the file without a path,
    // the files of a group in name order ignoring case; the source-only file in bold
    EXPECT_EQ(slice(trace, "latex", "startIndexList", "endIndexList"),
              "startIndexList()\n"
              "startIndexKey()\ndocify(\"/p/a/\")\n"
              "startBold()\ndocify(\"y.cpp\")\nendBold()\n"
              "endIndexKey()\nstartIndexValue(false)\nendIndexValue(\"y_8cpp\",false)\n"
              "startIndexKey()\ndocify(\"/p/a/\")\n"
              "writeObjectLink(null,\"Z_8h\",null,\"Z.h\")\n"
              "endIndexKey()\nstartIndexValue(true)\nwriteDoc(ptr,ptr,null)\n"
              "endIndexValue(\"Z_8h\",true)\n"
              "startIndexKey()\ndocify(\"/p/B/\")\n"
              "writeObjectLink(null,\"x_8h\",null,\"x.h\")\n"
              "endIndexKey()\nstartIndexValue(true)\nwriteDoc(ptr,ptr,null)\n"
              "endIndexValue(\"x_8h\",true)\n"
              "startIndexKey()\ndocify(null)\n"
              "writeObjectLink(null,\"ext_8h\",null,\"ext.h\")\n"
              "endIndexKey()\nstartIndexValue(true)\nwriteDoc(ptr,ptr,null)\n"
              "endIndexValue(\"ext_8h\",true)\n"
              "endIndexList()\n");
    // the contents: the page, then the files outside directories (no directories here), the
    // source-only one pointing at its source page
    std::string contents;
    for (const std::string &l : rc.trace)
      contents += l + "\n";
    EXPECT_EQ(contents, "File List dir files sep nav\ninc\n"
                        "x.h leaf x_8h nav def\n"
                        "Z.h leaf Z_8h nav def\n"
                        "y.cpp leaf y_8cpp_source nav def\n"
                        "ext.h leaf ext_8h nav def\n"
                        "dec\n");
    return !::testing::Test::HasFailure();
  });
}

namespace
{
std::string lines(const Trace &t)
{
  std::string s;
  for (const std::string &l : t)
    s += l + "\n";
  return s;
}

std::string str(const QCString &s)
{
  return s.data() ? s.data() : "";
}

/** The tree of \a nodes, one line a node, indented by depth: name, link, "dir" for isDir. */
void outline(const std::vector<std::unique_ptr<FTVNode>> &nodes, int depth, std::string &out)
{
  for (const auto &n : nodes)
  {
    out += std::string(2 * depth, ' ') + str(n->name) + " " + str(n->file) +
           (n->isDir ? " dir" : "") + "\n";
    outline(n->children, depth + 1, out);
  }
}

template <class F> bool inIndexRun(F body)
{
  return inChild(
      [&]() -> bool
      {
        Config::instance()->init();
        setTranslator("english");
        Config_getBool("FULL_PATH_NAMES") = true;
        initWarningFormat();
        Quorvex::htmlFileExtension = ".html";
        LayoutDocManager::instance().init();
        body();
        return !::testing::Test::HasFailure();
      });
}
} // namespace

TEST(FileIndex, DirectoryTreeListsWhatHoldsFilesAndStopsAtCycles)
{
  EXPECT_TRUE(inIndexRun(
      []
      {
        IndexWorld w;
        DirDef *p = DirDef::createNewDir("/p/");
        DirDef *src = DirDef::createNewDir("/p/src/");
        p->addSubDir(src);
        src->addFile(w.file("/p/src/", "a.h", true));
        // a directory with nothing but an undocumented source file without source page
        DirDef *empty = DirDef::createNewDir("/p/empty/");
        p->addSubDir(empty);
        empty->addFile(w.file("/p/empty/", "undoc.cpp", false));
        // a chain of directories deeper than the walk follows
        std::vector<DirDef *> chain;
        std::string path = "/d/";
        for (int i = 0; i < 23; i++)
        {
          chain.push_back(DirDef::createNewDir(path.c_str()));
          if (i > 0) chain[i - 1]->addSubDir(chain[i]);
          path += "x" + std::to_string(i) + "/";
        }
        chain.back()->addFile(w.file(path.c_str(), "deep.h", true));

        Trace trace;
        OutputList ol;
        ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
        RecordedContents rc;
        FTVHelp ftv(false);
        ::testing::internal::CaptureStderr();
        writeDirHierarchy(ol, &ftv, true);
        std::string err = ::testing::internal::GetCapturedStderr();

        // the walk reaches the generators through the tree view only
        EXPECT_EQ(lines(trace), "");
        std::string contents = lines(rc.trace);
        EXPECT_EQ(contents.substr(contents.find("p dir")),
                  "p dir " + str(p->getOutputFileBase()) + " sep nav\ninc\n" + "src dir " +
                      str(src->getOutputFileBase()) + " sep nav\ninc\n" +
                      "a.h leaf a_8h nav def\ndec\ndec\n");
        std::string tree;
        outline(ftv.topNodes(), 0, tree);
        EXPECT_NE(tree.find("p " + str(p->getOutputFileBase()) + " dir\n" + "  src " +
                            str(src->getOutputFileBase()) + " dir\n" + "    a.h a_8h\n"),
                  std::string::npos)
            << tree;
        EXPECT_EQ(tree.find("empty"), std::string::npos) << tree;
        // levels 0 to 20 are written; the 22nd directory is reported and cut off
        EXPECT_NE(tree.find(std::string(40, ' ') + "x19 "), std::string::npos) << tree;
        EXPECT_EQ(tree.find("x20 "), std::string::npos) << tree;
        EXPECT_EQ(tree.find("deep.h"), std::string::npos) << tree;
        EXPECT_NE(err.find("maximum nesting level exceeded for directory " +
                           str(chain[21]->name()) +
                           ": check for possible recursive directory relation!"),
                  std::string::npos)
            << err;
      }));
}

TEST(FileIndex, NamespaceTreeSkipsAnonymousNamespacesAndKeepsUnlinkedParents)
{
  EXPECT_TRUE(inIndexRun(
      []
      {
        IndexWorld w;
        NamespaceDef *outer = w.ns("outer", false);
        NamespaceDef *inner = w.ns("outer::inner", true);
        inner->setOuterScope(outer);
        outer->addInnerCompound(inner);
        NamespaceDef *anon = w.ns("@1", true);
        NamespaceDef *hidden = w.ns("@1::h", true);
        hidden->setOuterScope(anon);
        anon->addInnerCompound(hidden);
        NamespaceDef *vhdl = w.ns("work", true);
        vhdl->setLanguage(SrcLangExt_VHDL);
        ClassDef *cd = w.cls("outer::inner::C", true);
        cd->setOuterScope(inner);
        inner->addInnerCompound(cd);

        RecordedContents rc;
        FTVHelp ftv(false);
        writeNamespaceTree(Quorvex::namespaceSDict, &ftv, true, true, true);
        std::string tree;
        outline(ftv.topNodes(), 0, tree);
        // outer has no page but a documented namespace below it; the VHDL namespace links to
        // its page as a class
        EXPECT_EQ(tree, "outer  dir\n"
                        "  inner namespaceouter_1_1inner dir\n"
                        "    C classouter_1_1inner_1_1C\n"
                        "work classwork\n");
        EXPECT_EQ(lines(rc.trace), "outer dir  nav\ninc\n"
                                   "inner dir namespaceouter_1_1inner sep nav\ninc\n"
                                   "C leaf classouter_1_1inner_1_1C nav def\n"
                                   "dec\ndec\n"
                                   "work leaf classwork nav\n");
      }));
}
