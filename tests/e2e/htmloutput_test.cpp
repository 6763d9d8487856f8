// The fixed files of the HTML output: style sheets, scripts and images, as a run writes them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2eutil.h"

namespace
{
// Runs the generator on a one-function header with varying options and checks the fixed files that
// come with the pages. runHtml writes the input and settings, and each test passes only the
// options it is about. Images are judged by their decoded size, type and pixels and not by their
// file bytes, so a change in compression does no harm.
RunResult runHtml(const TempDir &dir, const std::string &extra)
{
  dir.write("a.h", "/** A function. */\nvoid f();\n");
  dir.write("Revororu", "INPUT = a.h\nGENERATE_LATEX = NO\nQUIET = YES\n" + extra);
  return runQuorvex(dir, "Revororu");
}

std::string command(const std::string &cmd, int *status = nullptr)
{
  std::string out;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), p)) > 0)
    out.append(buf, n);
  int rc = pclose(p);
  // This is the wait status from pclose, which is zero only if the command ended normally with
  // exit code 0.
  if (status) *status = rc;
  return out;
}

/** "size W H", "type T D" and "pixels HEX" of a PNG, read by the tests' own decoder. */
std::string decodePng(const std::string &path)
{
  int rc = 0;
  std::string out =
      command("python3 '" QUORVEX_SOURCE_DIR "/tests/config/pngdecode.py' '" + path + "'", &rc);
  // This word holds none of the keys, so line() returns an empty string for it and a comparison
  // with an expected value fails.
  return rc == 0 ? out : "undecodable";
}

std::string line(const std::string &text, const std::string &key)
{
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l))
    if (l.rfind(key + " ", 0) == 0) return l.substr(key.size() + 1);
  return "";
}

size_t count(const std::string &text, const std::string &part)
{
  size_t n = 0;
  // Moves on by one character, so overlapping hits count too: "aa" is found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    n++;
  return n;
}
} // namespace

TEST(HtmlOutput, StyleSheetsScriptsAndImages)
{
  TempDir dir;
  RunResult r = runHtml(dir, "");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char *css : {"html/tabs.css", "html/quorvex.css", "html/search/search.css"})
  {
    std::string text = readFile(dir / css);
    EXPECT_FALSE(text.empty()) << css;
    EXPECT_FALSE(contains(text, "##")) << css;
    EXPECT_FALSE(contains(text, "$quorvexversion")) << css;
  }
  // The value for search in the browser; OptionsChooseWhatIsWritten expects 0px with the search on
  // the server.
  EXPECT_TRUE(contains(readFile(dir / "html/search/search.css"), "margin-top: 8px;"));
  std::string jquery = readFile(dir / "html/jquery.js");
  EXPECT_EQ(jquery.rfind("/* jQuery 3.", 0), 0u) << jquery.substr(0, 80);
  EXPECT_FALSE(contains(jquery, "/* jQuery UI"));
  EXPECT_FALSE(exists(dir / "html/svgpan.js"));
  EXPECT_TRUE(exists(dir / "html/dynsections.js"));
  int rc = 0;
  // Node only parses the script here and does not run it.
  command("node --check '" + (dir / "html/dynsections.js") + "' 2>&1", &rc);
  EXPECT_EQ(rc, 0) << "dynsections.js does not parse";

  struct Image
  {
    const char *name;
    int w, h;
    bool alpha;
  } images[] = {
      {"tab_a.png", 1, 36, false},    {"tab_b.png", 1, 36, false},    {"tab_h.png", 1, 36, false},
      {"tab_s.png", 1, 36, false},    {"nav_h.png", 1, 12, false},    {"nav_f.png", 1, 56, false},
      {"bc_s.png", 8, 30, true},      {"quorvex.png", 104, 31, true}, {"closed.png", 9, 9, true},
      {"open.png", 9, 9, true},       {"bdwn.png", 7, 8, true},       {"sync_on.png", 24, 24, true},
      {"sync_off.png", 24, 24, true},
  };
  for (const auto &i : images)
  {
    std::string png = decodePng(dir / (std::string("html/") + i.name));
    EXPECT_EQ(line(png, "size"), std::to_string(i.w) + " " + std::to_string(i.h)) << i.name;
    // In PNG, colour type 6 is RGB with alpha and type 2 is plain RGB; the 8 is the bit depth.
    EXPECT_EQ(line(png, "type"), i.alpha ? "6 8" : "2 8") << i.name;
  }
  // a fixed dark shading: grey 5, alpha from 80 down to 0
  std::string navG = decodePng(dir / "html/nav_g.png");
  EXPECT_EQ(line(navG, "size"), "1 6");
  // Eight hex digits make one pixel: 05050550 is grey 5 with alpha 0x50 = 80. The six alphas are
  // 80, 60, 40, 20, 10 and 0.
  EXPECT_EQ(line(navG, "pixels"), "050505500505053c05050528050505140505050a05050500");
  for (const char *img :
       {"mag_sel.png", "close.png", "search_l.png", "search_m.png", "search_r.png"})
    EXPECT_EQ(line(decodePng(dir / (std::string("html/search/") + img)), "type"), "6 8") << img;
  EXPECT_FALSE(exists(dir / "html/search/mag.png"));

  // another hue tints the images differently
  TempDir other;
  ASSERT_EQ(runHtml(other, "HTML_COLORSTYLE_HUE = 100\n").status, 0);
  EXPECT_NE(line(decodePng(other / "html/tab_a.png"), "pixels"),
            line(decodePng(dir / "html/tab_a.png"), "pixels"));
  EXPECT_NE(readFile(other / "html/tabs.css"), readFile(dir / "html/tabs.css"));
}

TEST(HtmlOutput, OptionsChooseWhatIsWritten)
{
  TempDir dir;
  RunResult r = runHtml(dir, "GENERATE_TREEVIEW = YES\nINTERACTIVE_SVG = YES\nHAVE_DOT = YES\n"
                             "SERVER_BASED_SEARCH = YES\nDISABLE_INDEX = YES\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string jquery = readFile(dir / "html/jquery.js");
  size_t core = jquery.find("/* jQuery 3."), ui = jquery.find("/* jQuery UI 1."),
         scroll = jquery.find("/* jQuery.scrollTo 2.");
  // npos is the largest value, so a missing UI part already fails ui < scroll. Only a missing last
  // part would pass the comparisons, hence its own test.
  EXPECT_TRUE(core == 0 && core < ui && ui < scroll && scroll != std::string::npos);
  EXPECT_EQ(count(jquery, "MIT license */"), 3u);
  EXPECT_TRUE(exists(dir / "html/svgpan.js"));
  EXPECT_TRUE(exists(dir / "html/search/mag.png"));
  EXPECT_FALSE(exists(dir / "html/search/mag_sel.png"));
  EXPECT_FALSE(exists(dir / "html/search/close.png"));
  std::string search = readFile(dir / "html/search/search.css");
  EXPECT_TRUE(contains(search, "margin-top: 0px;"));
  EXPECT_FALSE(contains(search, "margin-top: 8px;"));
}

TEST(HtmlOutput, OwnStyleSheetIsCopiedUnchanged)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "style");
  // Holds the very marks that are replaced in the built-in sheets, so any processing of a user's
  // sheet would show.
  dir.write("style/site.css", "body { color: ##40; } /* $quorvexversion */\n");
  RunResult r = runHtml(dir, "HTML_STYLESHEET = style/site.css\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readFile(dir / "html/site.css"), "body { color: ##40; } /* $quorvexversion */\n");
  EXPECT_FALSE(exists(dir / "html/quorvex.css"));
}

TEST(HtmlOutput, UnwritableScriptIsReported)
{
  TempDir dir;
  // A directory cannot be opened for writing whatever the user's rights, so this works for root
  // too, where a read-only file would not.
  std::filesystem::create_directories(dir / "html/dynsections.js"); // a directory in its way
  RunResult r = runHtml(dir, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(contains(r.err, "dynsections.js for writing")) << r.err;
  // One failed file must not stop the others from being written.
  EXPECT_TRUE(exists(dir / "html/jquery.js"));
}
