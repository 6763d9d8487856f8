#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.h"
#include "config/testutil.h"
#include "fileindex.h"
#include "index.h"
#include "index/contentsrecorder.h"
#include "index/indexworld.h"
#include "language.h"
#include "layout.h"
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
