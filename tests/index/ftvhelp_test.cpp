/*
 * Builds trees through the contents calls of FTVHelp and checks the inline HTML table made from
 * them, row by row, along with the node structure and the addresses. The helpers leaf and dir add
 * items, inlineTree renders the tree, and row cuts out one table row by its label. The bodies run
 * under withEntries, which sets the entry limit and the other options before a tree is built. A
 * depth increase puts the following items below the last one added, until the matching decrease.
 */
#include <gtest/gtest.h>

#include <string>

#include "config.h"
#include "config/testutil.h"
#include "definition.h"
#include "filedef.h"
#include "ftextstream.h"
#include "ftvhelp.h"
#include "language.h"
#include "quorvex.h"

namespace
{
/** A definition of a chosen kind without documentation. */
class KindDef : public Definition
{
public:
  // The kind is the part that varies, so a row's icon can be tied to definitionType alone; name,
  // file and linkability are the same for all instances.
  explicit KindDef(DefType t) : Definition("a.h", 1, 1, "X"), m_type(t) {}
  DefType definitionType() const override { return m_type; }
  QCString displayName(bool = true) const override { return name(); }
  QCString getOutputFileBase() const override { return "x"; }
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override { return true; }
  bool isLinkable() const override { return true; }

private:
  DefType m_type;
};

std::string inlineTree(FTVHelp &ftv)
{
  QGString s;
  FTextStream t(&s);
  ftv.generateTreeViewInline(t);
  // data() may be null for an empty string, and std::string must not be built from a null pointer.
  return std::string(s.data() ? s.data() : "", s.length());
}

// The search resumes one character after a match, so overlapping matches would count too.
size_t count(const std::string &s, const std::string &what)
{
  size_t n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
    n++;
  return n;
}

/** The text of the table row with \a label. */
std::string row(const std::string &html, const std::string &label)
{
  // A label is the path of sibling positions, each followed by "_": "0_0_" is the first child of
  // the first top node. The closing quote in the pattern keeps "0_" from matching that child's
  // row.
  size_t b = html.find("<tr id=\"row_" + label + "\"");
  if (b == std::string::npos) return std::string();
  // The result ends before "</tr>". A missing row gives an empty string, which lets callers test
  // for a row's presence.
  return html.substr(b, html.find("</tr>", b) - b);
}

// A null file makes an item without a link; d is the definition from which the icon and the
// description are drawn.
void leaf(FTVHelp &f, const char *name, const char *file = "f", Definition *d = nullptr)
{
  f.addContentsItem(false, name, nullptr, file, nullptr, false, false, d);
}

void dir(FTVHelp &f, const char *name, Definition *d = nullptr)
{
  f.addContentsItem(true, name, nullptr, "d", nullptr, false, false, d);
}

/** Runs \a body with the options an inline tree reads. */
template <class F> bool withEntries(int numEntries, F body)
{
  // The limit is set before body runs, because the rendering inside body depends on it. Failed
  // expectations in body are handed back as false.
  return inChild(
      [&]() -> bool
      {
        Config::instance()->init();
        Config_getInt("HTML_INDEX_NUM_ENTRIES") = numEntries;
        Quorvex::htmlFileExtension = ".html";
        setTranslator("english");
        body();
        return !::testing::Test::HasFailure();
      });
}
} // namespace

TEST(FTVHelpInline, EmptyTreeAndFlatTree)
{
  EXPECT_TRUE(withEntries(
      100,
      []
      {
        // no table without a row: XHTML allows none
        FTVHelp empty(false);
        EXPECT_EQ(inlineTree(empty), "<div class=\"directory\">\n"
                                     "</div><!-- directory -->\n");
        FTVHelp flat(false);
        // A folder without children still gets an arrow and a closed folder picture that toggle
        // it. As the tree has one level, there is neither a level selector nor a hidden row.
        dir(flat, "folder");
        leaf(flat, "page");
        std::string html = inlineTree(flat);
        EXPECT_EQ(html.find("levels"), std::string::npos);
        EXPECT_EQ(html.find("display:none"), std::string::npos);
        EXPECT_EQ(row(html, "0_"),
                  "<tr id=\"row_0_\" class=\"even\"><td class=\"entry\">"
                  "<img id=\"arr_0_\" src=\"ftv2pnode.png\" alt=\"o\" width=\"16\" "
                  "height=\"22\" onclick=\"toggleFolder('0_')\"/>"
                  "<img id=\"img_0_\" src=\"ftv2folderclosed.png\" alt=\"+\" "
                  "width=\"24\" height=\"22\" onclick=\"toggleFolder('0_')\"/>"
                  "<a class=\"el\" href=\"d.html\" target=\"_self\">folder</a>"
                  "</td><td class=\"desc\"></td>");
        // The second visible row has no "even" class, and as the last sibling it gets the closing
        // connector. A leaf's pictures carry no id and no click handler.
        EXPECT_EQ(row(html, "1_"), "<tr id=\"row_1_\"><td class=\"entry\">"
                                   "<img src=\"ftv2lastnode.png\" alt=\"\\\" width=\"16\" "
                                   "height=\"22\" /><img src=\"ftv2doc.png\" alt=\"*\" "
                                   "width=\"24\" height=\"22\" />"
                                   "<a class=\"el\" href=\"f.html\" target=\"_self\">page</a>"
                                   "</td><td class=\"desc\"></td>");
      }));
}

TEST(FTVHelpInline, ThreeLevelsAllOpen)
{
  EXPECT_TRUE(
      withEntries(0,
                  []
                  {
                    // With a limit of 0 all levels start open, so no row is hidden and folders
                    // show the "m" arrow and the open folder.
                    FTVHelp f(false);
                    dir(f, "a");
                    f.incContentsDepth();
                    dir(f, "b");
                    f.incContentsDepth();
                    leaf(f, "c");
                    f.decContentsDepth();
                    f.decContentsDepth();
                    leaf(f, "z");
                    std::string html = inlineTree(f);
                    // One selector entry is written per level: a, b and c make three.
                    EXPECT_NE(html.find("<div class=\"levels\">[detail level "
                                        "<span onclick=\"javascript:toggleLevel(1);\">1</span>"
                                        "<span onclick=\"javascript:toggleLevel(2);\">2</span>"
                                        "<span onclick=\"javascript:toggleLevel(3);\">3</span>"
                                        "]</div><table"),
                              std::string::npos);
                    EXPECT_EQ(html.find("display:none"), std::string::npos);
                    EXPECT_NE(row(html, "0_").find("ftv2mnode.png"), std::string::npos);
                    EXPECT_NE(row(html, "0_").find("ftv2folderopen.png"), std::string::npos);
                    // the ancestor of c that has a later sibling draws a vertical line
                    EXPECT_NE(row(html, "0_0_").find("ftv2vertline.png"), std::string::npos);
                    // b is the last child of a, hence the "last" form of the arrow, while the line
                    // to its left belongs to a, which z still follows.
                    EXPECT_NE(row(html, "0_0_").find("ftv2mlastnode.png"), std::string::npos);
                    EXPECT_NE(row(html, "0_0_0_"), "");
                  }));
}

TEST(FTVHelpInline, OpenLevelsFollowEntryLimit)
{
  struct Case
  {
    int entries, hidden;
  };
  // The tree has 10 folders with 5 leaves each, 60 rows in all. A limit of 60 lets both levels
  // start open; with 59 only the first level fits, and the 50 leaves are hidden.
  for (Case c : {Case{60, 0}, Case{59, 50}})
  {
    EXPECT_TRUE(withEntries(c.entries,
                            [&]
                            {
                              FTVHelp f(false);
                              for (int i = 0; i < 10; i++)
                              {
                                dir(f, "n");
                                f.incContentsDepth();
                                for (int j = 0; j < 5; j++)
                                  leaf(f, "c");
                                f.decContentsDepth();
                              }
                              std::string html = inlineTree(f);
                              EXPECT_EQ(count(html, "display:none"), size_t(c.hidden)) << c.entries;
                            }));
  }
}

TEST(FTVHelpInline, HiddenRowKeepsParity)
{
  EXPECT_TRUE(withEntries(
      2,
      []
      {
        // Two top rows fit the limit of 2, but the third, a1, does not, so its level starts
        // hidden.
        FTVHelp f(false);
        dir(f, "a");
        f.incContentsDepth();
        leaf(f, "a1");
        f.decContentsDepth();
        leaf(f, "b");
        std::string html = inlineTree(f);
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix: the hidden row carries no class.
        EXPECT_EQ(row(html, "0_0_").rfind("<tr id=\"row_0_0_\" style=\"display:none;\">", 0), 0u);
        // Rows alternate starting with "even" for a. Were the hidden a1 counted, b would be the
        // third row and "even" again; without the class it is the second visible row.
        EXPECT_EQ(row(html, "1_").rfind("<tr id=\"row_1_\"><td", 0), 0u);
      }));
}

TEST(FTVHelpInline, IconsLinksAndExternals)
{
  EXPECT_TRUE(withEntries(
      100,
      []
      {
        // Declared before the tree, so the definitions outlive the nodes that point to them.
        KindDef ns(Definition::TypeNamespace), cl(Definition::TypeClass),
            grp(Definition::TypeGroup), pg(Definition::TypePage);
        FTVHelp f(false);
        dir(f, "ns", &ns);
        // The markup in the description has to arrive in the last column as bold text, not as
        // escaped characters.
        cl.setBriefDescription("A <b>short</b> one.", "a.h", 3);
        leaf(f, "cl", "f", &cl);
        leaf(f, "grp", "f", &grp);
        leaf(f, "pg", "f", &pg);
        // Without a file the name is written in bold instead of as a link, and its angle brackets
        // are escaped.
        leaf(f, "bold <x>", nullptr);
        f.addContentsItem(false, "ext", "tagfile", "e", nullptr, false, false, nullptr);
        std::string html = inlineTree(f);
        EXPECT_NE(row(html, "0_").find("ftv2ns.png"), std::string::npos);
        // The namespace icon is no toggle, so it has no "img_" id. The arrow in the same row still
        // has its own id and opens the children.
        EXPECT_EQ(row(html, "0_").find("img_"), std::string::npos);
        EXPECT_NE(row(html, "0_").find("arr_0_"), std::string::npos);
        EXPECT_NE(row(html, "1_").find("ftv2cl.png"), std::string::npos);
        EXPECT_NE(row(html, "1_").find("<td class=\"desc\">A <b>short</b> one"), std::string::npos)
            << row(html, "1_");
        for (const char *label : {"2_", "3_"})
        {
          std::string r = row(html, label);
          EXPECT_EQ(count(r, "<img"), 1u) << label; // the connector only
        }
        EXPECT_NE(row(html, "4_").find("<b>bold &lt;x&gt;</b>"), std::string::npos);
        std::string ext = row(html, "5_");
        // An item with a tag file reference gets the class for external links and the "[external]"
        // mark behind the name.
        EXPECT_NE(ext.find("<a class=\"elRef\" "), std::string::npos);
        EXPECT_NE(ext.find(">ext</a>&#160;[external]"), std::string::npos);
      }));
}

TEST(FTVHelpInline, FileIconLinksToItsSourcePage)
{
  EXPECT_TRUE(withEntries(
      100,
      []
      {
        Config_getBool("SOURCE_BROWSER") = true;
        // wrapped tells whether the icon is expected inside a link to the source page. The name
        // and the reference decide it: a.c qualifies, while a ".md" file and a file with a
        // reference do not.
        struct Case
        {
          const char *name, *ref;
          bool wrapped;
        };
        const Case cases[] = {
            {"a.c", nullptr, true},
            {"notes.md", nullptr, false}, // documentation only
            {"e.c", "other.tag", false},  // another project's
        };
        FTVHelp f(false);
        std::vector<std::unique_ptr<FileDef>> files;
        for (const Case &c : cases)
        {
          // The list owns the definitions while the tree holds plain pointers, so it has to live
          // until the HTML has been made.
          files.push_back(std::make_unique<FileDef>("/src/", c.name, c.ref));
          files.back()->setDocumentation("A file.", c.name, 1);
          leaf(f, c.name, files.back()->getOutputFileBase(), files.back().get());
        }
        std::string html = inlineTree(f);
        for (size_t i = 0; i < files.size(); i++)
        {
          std::string r = row(html, std::to_string(i) + "_");
          // The first picture in a row is the connector. The search starts one character behind it
          // and so finds the second one, the icon.
          std::string icon = r.substr(r.find("<img", r.find("<img") + 1));
          std::string wrapped =
              "<a href=\"" + std::string(files[i]->getSourceFileBase().data()) + ".html\"><img ";
          EXPECT_EQ(r.find(wrapped) != std::string::npos, cases[i].wrapped) << r;
          EXPECT_NE(r.find("ftv2doc.png"), std::string::npos) << r;
          // The first "/>" after the icon's start must be followed directly by "</a>", so that the
          // link encloses the picture and nothing else.
          if (cases[i].wrapped) EXPECT_EQ(icon.find("/>"), icon.find("/></a>")) << icon;
        }
      }));
}

TEST(FTVHelpInline, AddressIsEscapedAsAttribute)
{
  EXPECT_TRUE(withEntries(100,
                          []
                          {
                            FTVHelp f(false);
                            // The "!" is dropped and the rest used as the address without ".html",
                            // with the characters that are special in an attribute escaped.
                            leaf(f, "n\"<'", "!a\"b<c&d");
                            // The same for a "^" address, with a backslash and a line break added
                            // in both name and address.
                            f.addContentsItem(false, "q\"\\<'\nr", nullptr, "^x\"\\<'\ny", nullptr,
                                              false, false, nullptr);
                            std::string html = inlineTree(f);
                            TempDir dir;
                            std::string page =
                                dir.write("t.html", "<html><head><title>t</title></head><body>" +
                                                        html + "</body></html>");
                            // xmllint parses the page as HTML and prints its complaints; with
                            // error output merged in, an empty text means it found none.
                            std::string cmd = "xmllint --html --noout " + page + " 2>&1";
                            FILE *p = popen(cmd.c_str(), "r");
                            char buf[512];
                            std::string out;
                            size_t n;
                            while ((n = fread(buf, 1, sizeof buf, p)) > 0)
                              out.append(buf, n);
                            // The exit status is checked as well as the text, because a command
                            // that fails could do so without printing.
                            EXPECT_EQ(pclose(p), 0);
                            EXPECT_EQ(out, "");
                            EXPECT_NE(html.find("href=\"a&quot;b&lt;c&amp;d\""), std::string::npos);
                            EXPECT_NE(html.find(">n&quot;&lt;&#39;</a>"), std::string::npos);
                          }));
}

TEST(FTVHelpTree, DeepAndOrphanNodesAreKept)
{
  EXPECT_TRUE(withEntries(100,
                          []
                          {
                            FTVHelp deep(false);
                            dir(deep, "root");
                            ::testing::internal::CaptureStderr();
                            // More levels than the tree accepts, with no items between them. The
                            // report must come once, not again for the calls that follow.
                            for (int i = 0; i < 1030; i++)
                              deep.incContentsDepth();
                            leaf(deep, "deep");
                            // The same number of decreases has to lead back to the top without
                            // another report, since the capture still runs.
                            for (int i = 0; i < 1030; i++)
                              deep.decContentsDepth();
                            std::string errs = ::testing::internal::GetCapturedStderr();
                            EXPECT_EQ(count(errs, "ASSERT"), 1u) << errs;
                            // The code below indexes the first node, so the test must not go on
                            // without it.
                            ASSERT_EQ(deep.topNodes().size(), 1u);
                            const FTVNode *n = deep.topNodes()[0].get();
                            EXPECT_EQ(n->name, QCString("root"));
                            // The child has no children of its own, so it adds nothing to the
                            // level passed in.
                            EXPECT_EQ(n->computeTreeDepth(1), 1);
                            ASSERT_EQ(n->children.size(), 1u);
                            // The leaf hangs directly under root, the last existing item, and not
                            // under 1030 empty levels.
                            EXPECT_EQ(n->children[0]->name, QCString("deep"));
                            EXPECT_EQ(n->children[0]->parent, n);

                            FTVHelp orphan(false);
                            // There is no item yet that could become the parent, so "o" has to end
                            // up at the top instead of being lost.
                            orphan.incContentsDepth();
                            leaf(orphan, "o");
                            orphan.decContentsDepth();
                            leaf(orphan, "p");
                            ASSERT_EQ(orphan.topNodes().size(), 2u);
                            EXPECT_EQ(orphan.topNodes()[0]->name, QCString("o"));
                            // "p" follows at the same level, so "o" must give up its mark as last
                            // sibling, and "p" gets position 1.
                            EXPECT_FALSE(orphan.topNodes()[0]->isLast);
                            EXPECT_EQ(orphan.topNodes()[1]->index, 1);
                            std::string html = inlineTree(orphan);
                            EXPECT_NE(row(html, "0_"), "");
                            EXPECT_NE(row(html, "1_"), "");
                          }));
}

TEST(FTVHelpTree, Node2URL)
{
  EXPECT_TRUE(withEntries(100,
                          []
                          {
                            struct Case
                            {
                              const char *file, *anchor, *url;
                            };
                            // A "!" address loses its marker and ignores the anchor, and a "^"
                            // address stays as it is, marker included. Other files get the HTML
                            // extension and then "#" with the anchor, if there is one. An empty
                            // file name yields the bare extension.
                            const Case cases[] = {{"!sub/page.htm", "a", "sub/page.htm"},
                                                  {"^https://x.org/y", nullptr, "^https://x.org/y"},
                                                  {"classA", "x1", "classA.html#x1"},
                                                  {"", nullptr, ".html"}};
                            for (const Case &c : cases)
                            {
                              FTVNode n(false, nullptr, c.file, c.anchor, "n", false, false,
                                        nullptr);
                              EXPECT_EQ(node2URL(&n), QCString(c.url)) << c.file;
                            }
                          }));
}
