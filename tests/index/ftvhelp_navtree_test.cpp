/*
 * Feeds hand-built node trees to the navigation tree writer and runs the scripts it produces under
 * node, so that the data is judged by the values a script engine sees and not by its spelling. The
 * writing happens in a callback under inOutput, with a temporary directory as HTML output; the
 * files are evaluated or read after that returns. Further tests read the style sheet and the
 * pictures directly, and block output files to check what is reported.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "config.h"
#include "config/testutil.h"
#include "filedef.h"
#include "ftvhelp.h"
#include "language.h"
#include "layout.h"
#include "pagedef.h"
#include "quorvex.h"

namespace
{
// Evaluates every script of the output directory with node's vm module, the way a browser
// would load them, and prints the data the navigation script reads.
const char *const kEvalScript = R"JS(
const fs = require('fs'), vm = require('vm'), path = require('path');
const dir = process.argv[2];
const ctx = vm.createContext({});
const files = [];
(function walk(d) {
  for (const f of fs.readdirSync(d).sort()) {
    const p = path.join(d, f);
    if (fs.statSync(p).isDirectory()) walk(p); else if (f.endsWith('.js')) files.push(p);
  }
})(dir);
for (const f of files) vm.runInContext(fs.readFileSync(f, 'utf8') + '\n', ctx, {filename: f});
const out = {NAVTREE: ctx.NAVTREE, NAVTREEINDEX: ctx.NAVTREEINDEX, indices: []};
for (let i = 0; ctx['NAVTREEINDEX' + i] !== undefined; i++) {
  const keys = Object.keys(ctx['NAVTREEINDEX' + i]);
  const sorted = keys.every((k, j) => j == 0 || Buffer.compare(Buffer.from(keys[j - 1]), Buffer.from(k)) <= 0);
  out.indices.push({count: keys.length, first: keys[0] === ctx.NAVTREEINDEX[i], sorted: sorted});
}
for (const v of (process.argv[3] || '').split(',').filter(x => x)) out[v] = ctx[v];
process.stdout.write(JSON.stringify(out));
)JS";

// Returns what the evaluation script prints: one JSON object with NAVTREE, NAVTREEINDEX, a summary
// of the numbered index files, and the globals named in vars, separated by commas. Error output is
// merged in, so a script that does not parse shows up as a mismatch in the caller's comparison.
std::string evalScripts(const TempDir &dir, const std::string &vars = "")
{
  // The script goes beside the output directory, as the walk would otherwise meet it among the
  // files under test. The directory's own name in the file name keeps runs on different
  // directories apart, and ".cjs" makes node accept require.
  std::string script = dir.write(
      "../eval-" + std::filesystem::path(dir.path()).filename().string() + ".cjs", kEvalScript);
  std::string cmd = "node " + script + " " + dir.path() + " " + vars + " 2>&1";
  std::string out;
  FILE *p = popen(cmd.c_str(), "r");
  char buf[4096];
  size_t n;
  // A read of 0 bytes means the end of the output; longer output arrives in pieces of up to 4096
  // bytes.
  while ((n = fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  pclose(p);
  // The script lies outside dir, so it is removed by hand.
  std::filesystem::remove(script);
  return out;
}

// A node that is no directory and has no tag file reference, anchor or definition. nav asks for an
// entry in the index files, separate for the children to go into a script of their own.
std::unique_ptr<FTVNode> node(const char *name, const char *file, bool nav = true,
                              bool separate = false)
{
  return std::make_unique<FTVNode>(false, nullptr, file, nullptr, name, separate, nav, nullptr);
}

// Keeps the links between nodes consistent: index is the position among the siblings, so it is
// taken before the child is appended, and the former last child gives up isLast. The returned
// pointer stays valid when more children follow, because the vector moves the owning pointers and
// not the nodes.
FTVNode *addChild(FTVNode *parent, std::unique_ptr<FTVNode> child)
{
  child->parent = parent;
  child->index = static_cast<int>(parent->children.size());
  if (!parent->children.empty()) parent->children.back()->isLast = false;
  parent->children.push_back(std::move(child));
  return parent->children.back().get();
}

// The options are initialised before the output directory is set, and body runs last, so it can
// override them. Failed expectations inside body become a false result, which the caller's
// EXPECT_TRUE picks up.
template <class F> bool inOutput(const TempDir &dir, F body)
{
  return inChild(
      [&]() -> bool
      {
        Config::instance()->init();
        Config_getString("HTML_OUTPUT") = dir.path().c_str();
        Quorvex::htmlFileExtension = ".html";
        setTranslator("english");
        body();
        return !::testing::Test::HasFailure();
      });
}
} // namespace

TEST(NavTreeData, RootTitle)
{
  struct Case
  {
    const char *projectName, *mainTitle, *expected;
  };
  // The order of preference for the root title: the project name, then the title of the main page,
  // then the translated "Main Page" when there is neither.
  const Case cases[] = {{"Proj", "Main", "Proj"}, {"", "Main", "Main"}, {"", nullptr, "Main Page"}};
  for (const Case &c : cases)
  {
    TempDir dir;
    EXPECT_TRUE(inOutput(dir,
                         [&]
                         {
                           Config_getString("PROJECT_NAME") = c.projectName;
                           if (c.mainTitle)
                             Quorvex::mainPage = new PageDef("a.md", 1, "index", "", c.mainTitle);
                           LayoutDocManager::instance().init();
                           generateJSNavTree({});
                         }));
    // Two keys are counted although the tree is empty, because the index page and the page list
    // are entered in any case.
    EXPECT_EQ(evalScripts(dir), std::string("{\"NAVTREE\":[[\"") + c.expected +
                                    "\",\"index.html\"]],\"NAVTREEINDEX\":[\"index.html\"],"
                                    "\"indices\":[{\"count\":2,\"first\":true,\"sorted\":true}]}")
        << c.expected;
  }
}

TEST(NavTreeData, IndexFilesSplitAt250)
{
  // 250 entries just fill one index file; entry 251 has to open a second one that holds a single
  // key.
  for (int entries : {250, 251})
  {
    TempDir dir;
    EXPECT_TRUE(inOutput(dir,
                         [&]
                         {
                           std::vector<std::unique_ptr<FTVNode>> top;
                           // This node is an entry itself. With 250 wanted, the loop adds 247
                           // children, and 247 + 1 + 2 gives 250.
                           top.push_back(node("top", "top"));
                           // the index and page list entries make two more
                           for (int i = 0; i < entries - 3; i++)
                           {
                             char file[16];
                             // 37 and 1000 share no factor, so the names do not repeat, yet they
                             // come unsorted: p999 for i = 27 is followed by p036 for i = 28. The
                             // order in the index files must therefore come from the writer.
                             snprintf(file, sizeof file, "p%03d", (i * 37) % 1000);
                             addChild(top[0].get(), node("n", file));
                           }
                           generateJSNavTree(top);
                         }));
    std::string idx0 = readFile(dir / "navtreeindex0.js");
    EXPECT_EQ(idx0.substr(idx0.size() - 5), "]\n};\n") << entries; // last line of a file: no comma
    EXPECT_EQ(std::filesystem::exists(dir / "navtreeindex1.js"), entries == 251);
    std::string out = evalScripts(dir);
    if (entries == 250)
      EXPECT_NE(out.find("\"indices\":[{\"count\":250,\"first\":true,\"sorted\":true}]}"),
                std::string::npos)
          << out;
    else
      EXPECT_NE(out.find("\"indices\":[{\"count\":250,\"first\":true,\"sorted\":true},"
                         "{\"count\":1,\"first\":true,\"sorted\":true}]}"),
                std::string::npos)
          << out;
  }
}

TEST(NavTreeData, SubTreeFiles)
{
  TempDir dir;
  EXPECT_TRUE(inOutput(dir,
                       [&]
                       {
                         // The script for d1/a-b is written into this subdirectory, which has to
                         // exist beforehand.
                         std::filesystem::create_directory(dir / "d1");
                         std::vector<std::unique_ptr<FTVNode>> top;
                         top.push_back(node("files", "files", true, true));
                         FTVNode *dirNode =
                             addChild(top[0].get(), node("d1", "d1/a-b", true, true));
                         addChild(dirNode, node("x", "x"));
                         // Has the same file as its parent, so its script needs another name,
                         // d1/a-b_dup.js. With nav off it adds no key: files, d1/a-b, x and y with
                         // the two fixed entries make the 6 expected below.
                         FTVNode *dup = addChild(dirNode, node("same", "d1/a-b", false, true));
                         addChild(dup, node("y", "y"));
                         generateJSNavTree(top);
                       }));
  EXPECT_TRUE(std::filesystem::exists(dir / "files.js"));
  EXPECT_TRUE(std::filesystem::exists(dir / "d1/a-b.js"));
  EXPECT_TRUE(std::filesystem::exists(dir / "d1/a-b_dup.js"));
  // The variable in a subtree script is named after the file without its directory and with "-"
  // turned into "_", so d1/a-b gives a_b. The parent's entry still carries the path d1/a-b.
  EXPECT_EQ(evalScripts(dir, "files,a_b,a_b_dup"),
            "{\"NAVTREE\":[[\"My Project\",\"index.html\",[[\"files\",\"files.html\",\"files\"]]]],"
            "\"NAVTREEINDEX\":[\"d1/a-b.html\"],"
            "\"indices\":[{\"count\":6,\"first\":true,\"sorted\":true}],"
            "\"files\":[[\"d1\",\"d1/a-b.html\",\"d1/a-b\"]],"
            "\"a_b\":[[\"x\",\"x.html\",null],[\"same\",\"d1/a-b.html\",\"d1/a-b_dup\"]],"
            "\"a_b_dup\":[[\"y\",\"y.html\",null]]}");
}

TEST(NavTreeData, QuotesAndLineBreaksStayInsideStrings)
{
  TempDir dir;
  EXPECT_TRUE(inOutput(dir,
                       [&]
                       {
                         std::vector<std::unique_ptr<FTVNode>> top;
                         // Name and address both hold a double quote, a backslash and a line
                         // break, any of which would end or alter a script string if written
                         // unescaped. The "^" address keeps its marker and gets no ".html".
                         top.push_back(node("a\"b\\c<d'e\nf", "^http://x/\"\\<'\n"));
                         generateJSNavTree(top);
                       }));
  std::string out = evalScripts(dir);
  EXPECT_NE(out.find("[\"a\\\"b\\\\c<d'e\\nf\",\"^http://x/\\\"\\\\<'\\n\",null]"),
            std::string::npos)
      << out;
  // The address is a key of the index as well, next to the two fixed entries.
  EXPECT_NE(out.find("\"count\":3"), std::string::npos) << out;
}

TEST(NavTreeData, UnwritableOutputIsReported)
{
  TempDir dir;
  // This directory is never created, so opening any file in it fails.
  std::string missing = dir / "missing";
  EXPECT_TRUE(inChild(
      [&]() -> bool
      {
        Config::instance()->init();
        Config_getString("HTML_OUTPUT") = missing.c_str();
        setTranslator("english");
        ::testing::internal::CaptureStderr();
        FTVHelp ftv(true);
        ftv.generateTreeViewScripts();
        std::string errs = ::testing::internal::GetCapturedStderr();
        // All three messages are expected from one call, so a file that fails must not keep the
        // next ones from being tried.
        for (const char *f : {"navtree.js", "resize.js", "navtree.css"})
          EXPECT_NE(errs.find("Failed to open file " + missing + "/" + f + " for writing!"),
                    std::string::npos)
              << errs;
        return !::testing::Test::HasFailure();
      }));
}

TEST(NavTreeData, StyleSheetTakesPanelWidth)
{
  TempDir dir;
  EXPECT_TRUE(inOutput(dir,
                       [&]
                       {
                         // The panel width must reach the style sheet as "321px", and the checks
                         // below make sure that no "$width" or "##" marker is left in the text.
                         Config_getInt("TREEVIEW_WIDTH") = 321;
                         FTVHelp ftv(true);
                         ftv.generateTreeViewScripts();
                       }));
  std::string css = readFile(dir / "navtree.css");
  EXPECT_NE(css.find("width: 321px;"), std::string::npos);
  EXPECT_EQ(css.find("##"), std::string::npos);
  EXPECT_EQ(css.find("$width"), std::string::npos);
  EXPECT_FALSE(readFile(dir / "resize.js").empty());
}

TEST(TreeViewImages, EveryPictureHasItsSize)
{
  TempDir dir;
  EXPECT_TRUE(inOutput(dir, [] { FTVHelp::generateTreeViewImages(); }));
  struct Case
  {
    const char *name;
    unsigned width, height;
  };
  const Case cases[] = {
      {"ftv2blank.png", 16, 22},        {"ftv2doc.png", 24, 22},
      {"ftv2folderclosed.png", 24, 22}, {"ftv2folderopen.png", 24, 22},
      {"ftv2lastnode.png", 16, 22},     {"ftv2link.png", 24, 22},
      {"ftv2mlastnode.png", 16, 22},    {"ftv2mnode.png", 16, 22},
      {"ftv2node.png", 16, 22},         {"ftv2plastnode.png", 16, 22},
      {"ftv2pnode.png", 16, 22},        {"ftv2vertline.png", 16, 22},
      {"ftv2ns.png", 24, 22},           {"ftv2cl.png", 24, 22},
      {"ftv2mo.png", 24, 22},           {"ftv2splitbar.png", 6, 1024},
  };
  // PNG stores its numbers with the highest byte first. The casts to uint8_t keep a byte of 0x80
  // or more from being sign-extended: the bytes 0, 0, 4, 0 give 4 << 8 = 1024, the height of the
  // split bar.
  auto be32 = [](const std::string &s, size_t at)
  {
    return (unsigned(uint8_t(s[at])) << 24) | (unsigned(uint8_t(s[at + 1])) << 16) |
           (unsigned(uint8_t(s[at + 2])) << 8) | unsigned(uint8_t(s[at + 3]));
  };
  for (const Case &c : cases)
  {
    std::string png = readFile(dir / c.name);
    // The reads below go up to byte 23: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
    // then width and height. The assertion stops the test before a shorter file is indexed.
    ASSERT_GT(png.size(), 24u) << c.name;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << c.name;
    EXPECT_EQ(png.substr(12, 4), "IHDR") << c.name;
    EXPECT_EQ(be32(png, 16), c.width) << c.name;
    EXPECT_EQ(be32(png, 20), c.height) << c.name;
  }
  // the side panel's split bar is opaque: grey without alpha (colour type 0 or 2)
  std::string bar = readFile(dir / "ftv2splitbar.png");
  // After width and height the header holds the bit depth in byte 24 and the colour type in byte
  // 25.
  EXPECT_TRUE(bar[25] == 0 || bar[25] == 2) << int(bar[25]);
}

TEST(NavTreeData, UnwritableSubTreeIsReportedAndNotNamed)
{
  TempDir dir;
  std::string errs;
  EXPECT_TRUE(
      inOutput(dir,
               [&]
               {
                 std::vector<std::unique_ptr<FTVNode>> top;
                 // The directory nodir is not created, so the script for the children of this node
                 // cannot be opened.
                 top.push_back(node("sub", "nodir/s", true, true));
                 addChild(top[0].get(), node("x", "x"));
                 ::testing::internal::CaptureStderr();
                 generateJSNavTree(top);
                 std::string e = ::testing::internal::GetCapturedStderr();
                 EXPECT_NE(e.find("Failed to open file " + (dir / "nodir/s.js") + " for writing!"),
                           std::string::npos)
                     << e;
               }));
  std::string out = evalScripts(dir);
  // The last field, which would name the script with the children, is null, so the tree does not
  // refer to a file that was never written. The remaining scripts still evaluate.
  EXPECT_NE(out.find("[\"sub\",\"nodir/s.html\",null]"), std::string::npos) << out;
}

// A file that has both a page and a source page is found from either page.
TEST(NavTreeData, FileNodeIndexesPageAndSourcePage)
{
  TempDir dir;
  EXPECT_TRUE(inOutput(dir,
                       [&]
                       {
                         Config_getBool("SOURCE_BROWSER") = true;
                         // Declared before top, so the definition outlives the node that points to
                         // it. The source browser option gives it a source page, the documentation
                         // a page of its own.
                         FileDef fd("/src/", "a.c");
                         fd.setDocumentation("A file.", "a.c", 1);
                         std::vector<std::unique_ptr<FTVNode>> top;
                         top.push_back(node("files", "files"));
                         // Built directly, since node() passes no definition and the source page
                         // can be found only through one.
                         auto file = std::make_unique<FTVNode>(false, nullptr, "a_8c", nullptr,
                                                               "a.c", false, true, &fd);
                         addChild(top[0].get(), std::move(file));
                         generateJSNavTree(top);
                       }));
  std::string out = evalScripts(dir, "NAVTREEINDEX0");
  EXPECT_NE(out.find("\"NAVTREEINDEX0\":{"), std::string::npos) << out;
  // Both pages lead to the same path, [0,0]: the first child of the first top node.
  EXPECT_NE(out.find("\"a_8c.html\":[0,0],\"a_8c_source.html\":[0,0]"), std::string::npos) << out;
  EXPECT_NE(out.find("\"sorted\":true"), std::string::npos) << out;
}
