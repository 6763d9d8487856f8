// The navigation tree: the contents tree of every page, written as the tree view's scripts
// and as the nested lists of the index pages.

#include "ftvhelp.h"

#include <algorithm>

#include "config.h"
#include "definition.h"
#include "docnode.h"
#include "docparser.h"
#include "filedef.h"
#include "filenames.h"
#include "ftextstream.h"
#include "htmlcodegen.h"
#include "htmldocvisitor.h"
#include "namehelpers.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "filelookup.h"
#include "htmlgen.h"
#include "image.h"
#include "layout.h"
#include "message.h"
#include "pagedef.h"
#include "qfile.h"
#include "textescape.h"
#include "translator.h"

namespace
{
// Builds a contents tree from a stream of open-level, close-level and add-item calls, then writes
// it in two forms. Items collect in one list per open level, and closing a level hands its nodes
// to the last node of the level above. Both outputs start from the level 0 list, so the open and
// close calls must balance before anything is written. One output is an HTML table whose row ids
// encode each node's path; the other is script data plus index files that map a URL to such a
// path. The pictures used by the table are drawn in memory and written next to it.
struct FTVImageInfo
{
  const char *alt;
  const char *name;
  int width;
  int height;
};

// Alt text and size for each picture the HTML rows use. The sizes must match those of the pictures
// drawn in generateTreeViewImages, and the all-null entry must stay last because the lookup has no
// other end mark.
const FTVImageInfo image_info[] = {
    {"&#160;", "ftv2blank.png", 16, 22},   {"*", "ftv2doc.png", 24, 22},
    {"+", "ftv2folderclosed.png", 24, 22}, {"-", "ftv2folderopen.png", 24, 22},
    {"\\", "ftv2lastnode.png", 16, 22},    {"-", "ftv2link.png", 24, 22},
    {"\\", "ftv2mlastnode.png", 16, 22},   {"o", "ftv2mnode.png", 16, 22},
    {"o", "ftv2node.png", 16, 22},         {"\\", "ftv2plastnode.png", 16, 22},
    {"o", "ftv2pnode.png", 16, 22},        {"|", "ftv2vertline.png", 16, 22},
    {"N", "ftv2ns.png", 24, 22},           {"C", "ftv2cl.png", 24, 22},
    {"M", "ftv2mo.png", 24, 22},           {nullptr, nullptr, 0, 0},
};

// Linear search by file name. An unknown name yields the closing entry with a null alt text and
// zero size, so a new picture needs its row in the table before it is used.
const FTVImageInfo &imageInfo(const char *name)
{
  const FTVImageInfo *p = image_info;
  while (p->name && qstrcmp(p->name, name) != 0)
    p++;
  return *p;
}

void writeImageAttrs(FTextStream &t, const char *name)
{
  const FTVImageInfo &ii = imageInfo(name);
  t << "src=\"" << name << "\" alt=\"" << ii.alt << "\" width=\"" << ii.width << "\" height=\""
    << ii.height << "\" ";
}

void writePlainImage(FTextStream &t, const char *name)
{
  t << "<img ";
  writeImageAttrs(t, name);
  t << "/>";
}

// The label is used twice: in the element id, behind a prefix that keeps a row's arrow and folder
// ids apart, and as the argument of the click handler. Both must be the same label for the script
// to find the row.
void writeInteractiveImage(FTextStream &t, const char *idPrefix, const QCString &label,
                           const char *name)
{
  t << "<img id=\"" << idPrefix << label << "\" ";
  writeImageAttrs(t, name);
  t << "onclick=\"toggleFolder('" << label << "')\"/>";
}

void generateBriefDoc(FTextStream &t, Definition *def)
{
  QCString brief = def->briefDescription(true);
  if (brief.isEmpty()) return;
  std::unique_ptr<DocRoot> root(validatingParseDoc(def->briefFile(), def->briefLine(), def, nullptr,
                                                   brief, false, false, nullptr, true, true));
  HtmlCodeGenerator htmlGen(t, relativePathToRoot(def->getOutputFileBase()));
  HtmlDocVisitor visitor(t, htmlGen, def, nullptr);
  root->accept(&visitor);
}

/** Rows per depth below the nodes of \a nl, from \a level on, added to \a counts. */
void countRows(const std::vector<std::unique_ptr<FTVNode>> &nl, size_t level,
               std::vector<int> &counts)
{
  // Depth-first walk. Level 0 counts the nodes of the list passed first, so two top nodes with
  // three children between them give the counts 2 and 3.
  for (const auto &n : nl)
  {
    if (counts.size() <= level) counts.resize(level + 1, 0);
    counts[level]++;
    countRows(n->children, level + 1, counts);
  }
}
} // namespace

// Only children that have children of their own are descended into, because a leaf adds no level
// that can be opened. For a chain A, B, C, asking A with level 2 asks B with level 3, and B
// returns 3 since C is a leaf.
int FTVNode::computeTreeDepth(int level) const
{
  int maxDepth = level;
  for (const auto &n : children)
    if (!n->children.empty()) maxDepth = std::max(maxDepth, n->computeTreeDepth(level + 1));
  return maxDepth;
}

// The node counts itself as one, and maxLevel is exclusive. A node with two leaf children gives 1
// for (0, 1) and 3 for (0, 2).
int FTVNode::numNodesAtLevel(int level, int maxLevel) const
{
  if (level >= maxLevel) return 0;
  int num = 1;
  for (const auto &n : children)
    num += n->numNodesAtLevel(level + 1, maxLevel);
  return num;
}

QCString node2URL(const FTVNode *n, bool overruleFile, bool srcLink)
{
  QCString url = n->file;
  // Both marked forms return early, so they get neither extension nor anchor. The exclamation mark
  // is removed, while the caret stays part of the result.
  if (!url.isEmpty() && url.at(0) == '!') return url.mid(1);
  if (!url.isEmpty() && url.at(0) == '^') return url;
  // A file entry can stand for two pages, its documentation and its source listing. With
  // overruleFile set, srcLink picks between them and the base name stored in the node is ignored.
  if (overruleFile && n->def && n->def->definitionType() == Definition::TypeFile)
  {
    const FileDef *fd = static_cast<const FileDef *>(n->def);
    url = srcLink ? fd->getSourceFileBase() : fd->getOutputFileBase();
  }
  url += Quorvex::htmlFileExtension;
  if (!n->anchor.isEmpty()) url += "#" + n->anchor;
  return url;
}

FTVHelp::FTVHelp(bool topLevelIndex) : m_indentNodes(MAX_INDENT), m_topLevelIndex(topLevelIndex) {}

FTVHelp::~FTVHelp() = default;

void FTVHelp::finalize()
{
  generateTreeView();
}

void FTVHelp::incContentsDepth()
{
  // With 1024 lists the last usable index is 1023, so opening a level from there only raises the
  // excess count.
  if (m_indent + 1 >= MAX_INDENT)
  {
    // Items deeper than the last level list stay at that level; the excess is counted so the
    // matching decreases close nothing until it is used up.
    if (!m_excessReported)
    {
      // The condition cannot hold in this branch; the failing assertion is itself the report, and
      // the flag limits it to one per tree.
      ASSERT(m_indent < MAX_INDENT - 1);
      m_excessReported = true;
    }
    m_excess++;
    return;
  }
  m_indent++;
}

void FTVHelp::decContentsDepth()
{
  // The excess is used up first, since those levels were the last to be opened. Closing a real
  // list here would attach nodes to their parent while items may still follow at that depth.
  if (m_excess > 0)
  {
    m_excess--;
    return;
  }
  ASSERT(m_indent > 0);
  if (m_indent <= 0) return;
  // The outer vector gets its full size in the constructor and is not resized, so references to
  // its lists stay valid while nodes are moved between them.
  auto &deeper = m_indentNodes[m_indent];
  m_indent--;
  auto &current = m_indentNodes[m_indent];
  FTVNode *parent = current.empty() ? nullptr : current.back().get();
  // Without a parent the nodes move up a level, so they reach the next node above or stay at
  // the top level instead of being lost.
  auto &target = parent ? parent->children : current;
  for (auto &n : deeper)
  {
    // Parent, index and isLast are set again on the move, because the target may already hold
    // children from an earlier open and close under the same parent. With two children present,
    // the first node moved gets index 2. Labels and paths are built from these indexes, so they
    // must be unique among siblings.
    n->parent = parent;
    if (!target.empty()) target.back()->isLast = false;
    n->isLast = true;
    n->index = static_cast<int>(target.size());
    target.push_back(std::move(n));
  }
  deeper.clear();
}

void FTVHelp::addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                              const char *anchor, bool separateIndex, bool addToNavIndex,
                              Definition *def)
{
  auto &nl = m_indentNodes[m_indent];
  auto node =
      std::make_unique<FTVNode>(isDir, ref, file, anchor, name, separateIndex, addToNavIndex, def);
  if (!nl.empty()) nl.back()->isLast = false;
  node->index = static_cast<int>(nl.size());
  // The parent is the latest node one level up, or null if that level is still empty; closing the
  // level settles it. The raw pointer stays good when lists grow or move, since each node sits in
  // its own heap allocation.
  if (m_indent > 0)
  {
    auto &pl = m_indentNodes[m_indent - 1];
    node->parent = pl.empty() ? nullptr : pl.back().get();
  }
  nl.push_back(std::move(node));
}

// Joins the indexes from the root down, each followed by an underscore: the second child of the
// first top node is "0_1_". The ending underscore keeps "1_" from being a prefix of "11_", so a
// label is a prefix only of the labels below it.
QCString FTVHelp::generateIndentLabel(const FTVNode *n)
{
  QCString result;
  if (n->parent) result = generateIndentLabel(n->parent);
  QCString num;
  num.setNum(n->index);
  result += num + "_";
  return result;
}

// The recursion goes to the root before writing, so the cells appear from the outermost ancestor
// inwards. Here level is the distance from the row's own node: 0 is the node itself, which gets
// the arrow if it is a folder, and higher values are ancestors, which get only spacing.
void FTVHelp::generateIndent(FTextStream &t, const FTVNode *n, int level, bool opened)
{
  if (n->parent) generateIndent(t, n->parent, level + 1, opened);
  if (level > 0)
  {
    writePlainImage(t, n->isLast ? "ftv2blank.png" : "ftv2vertline.png");
  }
  else if (n->isDir)
  {
    const char *img = n->isLast ? (opened ? "ftv2mlastnode.png" : "ftv2plastnode.png")
                                : (opened ? "ftv2mnode.png" : "ftv2pnode.png");
    writeInteractiveImage(t, "arr_", generateIndentLabel(n), img);
  }
  else
  {
    writePlainImage(t, n->isLast ? "ftv2lastnode.png" : "ftv2node.png");
  }
}

void FTVHelp::generateLink(FTextStream &t, const FTVNode *n)
{
  // An entry without a page is a plain heading in bold. Returning here also keeps node2URL from
  // turning an empty file name into a bare extension.
  if (n->file.isEmpty())
  {
    t << "<b>" << convertToHtml(n->name, true) << "</b>";
    return;
  }
  if (!n->ref.isEmpty())
    t << "<a class=\"elRef\" " << externalLinkTarget() << externalRef("", n->ref, false);
  else
    t << "<a class=\"el\" ";
  // Addresses may come from the layout file or a tag file: escaped as an attribute value, the
  // browser still sees the same address.
  t << "href=\"" << convertToHtml(externalRef("", n->ref, true) + node2URL(n), false);
  // The leading quote closes the href value begun above. The top level index opens pages in the
  // frame named basefrm, other trees in the frame they are shown in.
  t << (m_topLevelIndex ? "\" target=\"basefrm\">" : "\" target=\"_self\">");
  t << convertToHtml(n->name, true) << "</a>";
  if (!n->ref.isEmpty()) t << "&#160;[external]";
}

// All rows go into one flat table, each child directly after its parent; nesting shows only in the
// ids and the indent. The index is passed by reference so that striping continues across the
// recursion.
void FTVHelp::generateTree(FTextStream &t, const std::vector<std::unique_ptr<FTVNode>> &nl,
                           int level, int maxLevel, int &index)
{
  for (const auto &n : nl)
  {
    QCString label = generateIndentLabel(n.get());
    t << "<tr id=\"row_" << label << "\"";
    if ((index & 1) == 0) t << " class=\"even\"";
    // Rows at or below maxLevel are written but hidden, so the script can show them later. They do
    // not advance the index, which keeps the stripes alternating over the rows visible at first.
    if (level >= maxLevel)
      t << " style=\"display:none;\"";
    else
      index++;
    t << "><td class=\"entry\">";
    bool opened = level + 1 < maxLevel;
    generateIndent(t, n.get(), 0, opened);
    Definition::DefType kind = n->def ? n->def->definitionType() : Definition::TypeSymbolList;
    // The definition type is tested before the cast, so the cast to FileDef is reached only for a
    // file. Folders are left out because their icon is itself a click target.
    const FileDef *srcFile = (!n->isDir && n->def && kind == Definition::TypeFile &&
                              static_cast<const FileDef *>(n->def)->generateSourceFile())
                                 ? static_cast<const FileDef *>(n->def)
                                 : nullptr;
    if (srcFile)
      t << "<a href=\"" << convertToHtml(srcFile->getSourceFileBase(), true)
        << Quorvex::htmlFileExtension << "\">";
    // Groups and pages get no icon. Namespaces and classes are tested before isDir, so a class
    // with children keeps its class icon and is unfolded by its arrow alone.
    if (n->def && (kind == Definition::TypeGroup || kind == Definition::TypePage))
    {
    }
    else if (n->def && kind == Definition::TypeNamespace)
      writePlainImage(t, "ftv2ns.png");
    else if (n->def && kind == Definition::TypeClass)
      writePlainImage(t, "ftv2cl.png");
    else if (n->isDir)
      writeInteractiveImage(t, "img_", label,
                            opened ? "ftv2folderopen.png" : "ftv2folderclosed.png");
    else
      writePlainImage(t, "ftv2doc.png");
    if (srcFile) t << "</a>";
    generateLink(t, n.get());
    t << "</td><td class=\"desc\">";
    if (n->def) generateBriefDoc(t, n->def);
    t << "</td></tr>\n";
    if (n->isDir) generateTree(t, n->children, level + 1, maxLevel, index);
  }
}

void FTVHelp::generateTreeViewInline(FTextStream &t)
{
  t << "<div class=\"directory\">\n";
  const auto &top = m_indentNodes[0];
  int depth = 1;
  // A top node with children already means two levels, hence the start value 2; with only leaves
  // the depth stays 1 and no level selector is written.
  for (const auto &n : top)
    if (!n->children.empty()) depth = std::max(depth, n->computeTreeDepth(2));
  int preferred = depth;
  if (depth > 1)
  {
    t << "<div class=\"levels\">[" << theTranslator->trDetailLevel() << " ";
    for (int i = 1; i <= depth; i++)
      t << "<span onclick=\"javascript:toggleLevel(" << i << ");\">" << i << "</span>";
    t << "]</div>";
    int maxEntries = Config_getInt("HTML_INDEX_NUM_ENTRIES");
    if (maxEntries > 0)
    {
      // Rows per depth in one walk; the rows visible when i levels are open are the sum of
      // the first i counts.
      std::vector<int> counts;
      countRows(top, 0, counts);
      // Level 1 stays open even if it exceeds the limit by itself. With a limit of 100 and counts
      // of 5, 40 and 80 the sums are 5, 45 and 125, so two levels start open. A limit of zero or
      // less skips this and opens the whole tree.
      preferred = 1;
      int rows = 0;
      for (int i = 1; i <= depth; i++)
      {
        if (static_cast<size_t>(i - 1) < counts.size()) rows += counts[i - 1];
        if (rows > maxEntries) break;
        preferred = i;
      }
    }
  }
  // a table needs a row: a list with nothing in it (a VHDL design of packages alone, whose
  // design unit list leaves packages out) is written without one
  if (!top.empty())
  {
    t << "<table class=\"directory\">\n";
    int index = 0;
    generateTree(t, top, 0, preferred, index);
    t << "</table>\n";
  }
  t << "</div><!-- directory -->\n";
}

void FTVHelp::generateTreeView()
{
  generateTreeViewImages();
  generateTreeViewScripts();
}

namespace
{
const int maxElemCount = 250;

struct NavIndexEntry
{
  QCString url;
  QCString path;
};

/** A name or address inside a double-quoted script string: a line break would end the
 *  string, so it is written as an escape like the quote and the backslash. */
QCString jsString(const char *s)
{
  // The line breaks are replaced after the general conversion; the other way round, the
  // backslashes added here would be escaped again.
  return substitute(substitute(convertToJSString(s), "\n", "\\n"), "\r", "\\r");
}

bool openForWriting(QFile &f, const QCString &name)
{
  f.setName(name);
  if (f.open(IO_WriteOnly)) return true;
  err("Failed to open file %s for writing!\n", name.data());
  return false;
}

// Writes the indexes from the root to the leaf, such as "0,2,1". The leaf is handed down unchanged
// so that each call can tell whether a comma must follow its number.
QCString pathToNode(const FTVNode *leaf, const FTVNode *n)
{
  QCString result;
  if (n->parent) result += pathToNode(leaf, n->parent);
  QCString num;
  num.setNum(n->index);
  result += num;
  if (leaf != n) result += ",";
  return result;
}

bool dupOfParent(const FTVNode *n)
{
  if (!n->parent) return false;
  return n->file == n->parent->file;
}

void generateJSLink(FTextStream &t, const FTVNode *n)
{
  if (n->file.isEmpty())
    t << "\"" << jsString(n->name) << "\", null, ";
  else
    t << "\"" << jsString(n->name) << "\", \""
      << jsString(externalRef("", n->ref, true) + node2URL(n)) << "\", ";
}

void addNavIndex(std::vector<NavIndexEntry> &navIndex, const FTVNode *n)
{
  QCString path = pathToNode(n, n);
  if (n->def && n->def->definitionType() == Definition::TypeFile)
  {
    bool src = false;
    // The call reports through src whether the source page is listed. Both pages may be entered
    // with the same path, so either one selects the same tree node.
    bool doc = fileVisibleInIndex(static_cast<FileDef *>(n->def), src);
    if (doc) navIndex.push_back({node2URL(n, true, false), path});
    if (src) navIndex.push_back({node2URL(n, true, true), path});
  }
  else
  {
    navIndex.push_back({node2URL(n), path});
  }
}

// Writes one list of nodes and returns whether it opened a bracket, which the caller must then
// close. Commas go before a node, as the walk need not know which node is last. The same navIndex
// is passed into sub-tree files too, so it ends up covering the whole tree.
bool generateJSTree(std::vector<NavIndexEntry> &navIndex, FTextStream &t,
                    const std::vector<std::unique_ptr<FTVNode>> &nl, int level, bool &first,
                    const QCString &htmlOutput)
{
  QCString indent;
  indent.fill(' ', level * 2);
  bool found = false;
  for (const auto &n : nl)
  {
    if (!first) t << ",\n";
    first = false;
    if (!found) t << "[\n";
    found = true;
    if (n->addToNavIndex) addNavIndex(navIndex, n.get());
    t << indent << "  [ ";
    generateJSLink(t, n.get());
    if (n->separateIndex)
    {
      if (!n->children.empty())
      {
        QCString fileId = n->file;
        // A child that shares its parent's page would otherwise open the same script file while
        // the parent's list is still being written to it. For a page "classes" the child's list
        // goes to classes_dup.js.
        if (dupOfParent(n.get())) fileId += "_dup";
        QFile f;
        if (openForWriting(f, htmlOutput + "/" + fileId + ".js"))
        {
          FTextStream tt(&f);
          tt << "var " << convertFileId2Var(fileId) << " =\n";
          bool subFirst = true;
          generateJSTree(navIndex, tt, n->children, 1, subFirst, htmlOutput);
          tt << "\n];";
          t << "\"" << jsString(fileId) << "\" ]";
        }
        else
        {
          // a sub-tree that could not be written is not named, so the script never loads it
          t << "null ]";
        }
      }
      else
      {
        t << "null ]";
      }
    }
    else
    {
      bool subFirst = true;
      if (!generateJSTree(navIndex, t, n->children, level + 1, subFirst, htmlOutput))
        t << "null ]";
      else
        t << "\n" << indent << "  ] ]";
    }
  }
  return found;
}

QCString rootTitle()
{
  QCString projName = Config_getString("PROJECT_NAME");
  if (!projName.isEmpty()) return projName;
  if (Quorvex::mainPage && !Quorvex::mainPage->title().isEmpty()) return Quorvex::mainPage->title();
  LayoutNavEntry *lne = LayoutDocManager::instance().rootNavEntry()->find(LayoutNavEntry::MainPage);
  return lne ? lne->title() : QCString();
}
} // namespace

// Drops the directory part and replaces hyphens, which a script identifier cannot contain:
// "d0/my-page" becomes "my_page".
QCString convertFileId2Var(const QCString &fileId)
{
  int i = fileId.findRev('/');
  QCString varId = i == -1 ? fileId : fileId.right(fileId.length() - i - 1);
  return substitute(varId, "-", "_");
}

void generateJSNavTree(const std::vector<std::unique_ptr<FTVNode>> &nodeList)
{
  QCString htmlOutput = Config_getString("HTML_OUTPUT");
  std::vector<NavIndexEntry> navIndex;
  QFile f;
  if (!openForWriting(f, htmlOutput + "/navtree.js")) return;
  FTextStream t(&f);
  t << "var NAVTREE =\n";
  t << "[\n";
  t << "  [ ";
  t << "\"" << jsString(rootTitle()) << "\", ";
  t << "\"index" << jsString(Quorvex::htmlFileExtension) << "\", ";
  // The empty path is written as [], which stands for the root of the tree rather than for one of
  // its nodes.
  navIndex.push_back({"index" + Quorvex::htmlFileExtension, ""});
  navIndex.push_back({"pages" + Quorvex::htmlFileExtension, ""});
  bool first = true;
  generateJSTree(navIndex, t, nodeList, 1, first, htmlOutput);
  // If first is still set, no node was written and no child list was opened, so only the root
  // entry needs its bracket.
  if (first)
    t << "]\n";
  else
    t << "\n  ] ]\n";
  t << "];\n\n";

  // The main array names only the first URL of each index file, so the entries must be sorted for
  // a file to cover one unbroken range. The stable sort keeps equal URLs in tree order.
  std::stable_sort(navIndex.begin(), navIndex.end(),
                   [](const NavIndexEntry &a, const NavIndexEntry &b)
                   { return qstrcmp(a.url, b.url) < 0; });

  int subIndex = 0;
  int elemCount = 0;
  QFile fi;
  if (openForWriting(fi, htmlOutput + "/navtreeindex0.js"))
  {
    auto tsidx = std::make_unique<FTextStream>(&fi);
    t << "var NAVTREEINDEX =\n";
    t << "[\n";
    *tsidx << "var NAVTREEINDEX" << subIndex << " =\n";
    *tsidx << "{\n";
    bool firstIndex = true;
    for (size_t i = 0; i < navIndex.size(); i++)
    {
      const NavIndexEntry &e = navIndex[i];
      bool more = i + 1 < navIndex.size();
      if (elemCount == 0)
      {
        if (!firstIndex) t << ",\n";
        firstIndex = false;
        t << "\"" << jsString(e.url) << "\"";
      }
      *tsidx << "\"" << jsString(e.url) << "\":[" << e.path << "]";
      if (more && elemCount < maxElemCount - 1) *tsidx << ",";
      *tsidx << "\n";
      elemCount++;
      // A new file is begun only if entries remain: 250 entries fill navtreeindex0.js alone, and a
      // 251st goes into navtreeindex1.js. The stream is destroyed before its file is closed, as it
      // still refers to that file.
      if (more && elemCount >= maxElemCount)
      {
        *tsidx << "};\n";
        tsidx.reset();
        fi.close();
        subIndex++;
        elemCount = 0;
        QCString num;
        num.setNum(subIndex);
        // On failure the loop ends with no stream, which is why the closing brace below is
        // conditional. The array in navtree.js is still closed, so that script stays well formed.
        if (!openForWriting(fi, htmlOutput + "/navtreeindex" + num + ".js")) break;
        tsidx = std::make_unique<FTextStream>(&fi);
        *tsidx << "var NAVTREEINDEX" << subIndex << " =\n";
        *tsidx << "{\n";
      }
    }
    if (tsidx) *tsidx << "};\n";
    t << "\n];\n";
  }
  t << "\nvar SYNCONMSG = '" << theTranslator->trPanelSynchronisationTooltip(false) << "';\n";
  t << "var SYNCOFFMSG = '" << theTranslator->trPanelSynchronisationTooltip(true) << "';\n";
  t << htmlResource("html/navtree.js");
}

void FTVHelp::generateTreeViewScripts()
{
  generateJSNavTree(m_indentNodes[0]);
  QCString htmlOutput = Config_getString("HTML_OUTPUT");
  {
    QFile f;
    if (openForWriting(f, htmlOutput + "/resize.js"))
    {
      FTextStream t(&f);
      t << htmlResource("html/resize.js");
    }
  }
  {
    QFile f;
    if (openForWriting(f, htmlOutput + "/navtree.css"))
    {
      FTextStream t(&f);
      QCString width;
      width.setNum(Config_getInt("TREEVIEW_WIDTH"));
      t << substitute(replaceColorMarkers(htmlResource("html/navtree.css")), "$width",
                      width + "px");
    }
  }
}

namespace
{
// The tree pictures: grey brightness and alpha, drawn once into arrays and tinted by the colour
// style when written.
struct Picture
{
  int w, h;
  std::vector<unsigned char> grey, alpha;
  // The arrays start at zero, so a pixel that is not drawn is fully transparent; an untouched
  // Picture is a blank image.
  Picture(int width, int height) : w(width), h(height), grey(width * height), alpha(width * height)
  {
  }
  void set(int x, int y, unsigned char g, unsigned char a = 255)
  {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    grey[y * w + x] = g;
    alpha[y * w + x] = a;
  }
  void rect(int x0, int y0, int x1, int y1, unsigned char border, unsigned char fill)
  {
    for (int y = y0; y <= y1; y++)
      for (int x = x0; x <= x1; x++)
        set(x, y, (x == x0 || x == x1 || y == y0 || y == y1) ? border : fill);
  }
};

Picture docPicture()
{
  Picture p(24, 22);
  p.rect(7, 3, 17, 18, 0x50, 0xF8);
  for (int y = 6; y <= 15; y += 3)
    for (int x = 9; x <= 15; x++)
      p.set(x, y, 0x90);
  return p;
}

Picture folderPicture(bool open)
{
  Picture p(24, 22);
  // The body is drawn after the tab and overlaps its lower two rows, so the order decides which
  // border shows there.
  p.rect(3, 5, 10, 8, 0x50, 0xC0); // the tab
  p.rect(3, 7, 20, 17, 0x50, 0xD8);
  if (open)
    for (int y = 10; y <= 17; y++)
      for (int x = 5 + (17 - y) / 2; x <= 21 - (17 - y) / 4; x++)
        p.set(x, y, (y == 10 || y == 17) ? 0x50 : 0xF0);
  return p;
}

// The letter is 5 by 7 pixels, light on a dark box with its four corner pixels left out. The array
// size in the parameter is not checked by the language, so callers must pass seven rows of at
// least five characters.
Picture letterBox(const char *const rows[7])
{
  Picture p(24, 22);
  for (int y = 4; y <= 17; y++)
    for (int x = 5; x <= 18; x++)
    {
      bool corner = (y == 4 || y == 17) && (x == 5 || x == 18);
      if (!corner) p.set(x, y, 0x60);
    }
  for (int r = 0; r < 7; r++)
    for (int c = 0; c < 5; c++)
      if (rows[r][c] == '#') p.set(9 + c, 7 + r, 0xF8);
  return p;
}

Picture arrowPicture(bool down)
{
  Picture p(16, 22);
  // Each step is two pixels shorter than the last: 7, 5, 3, 1. Pointing down, the tip is at (8,
  // 12); pointing right, at (9, 11).
  for (int i = 0; i < 4; i++)
    for (int j = -3 + i; j <= 3 - i; j++)
    {
      if (down)
        p.set(8 + j, 9 + i, 0x60);
      else
        p.set(6 + i, 11 + j, 0x60);
    }
  return p;
}

Picture splitbarPicture()
{
  Picture p(6, 1024);
  static const unsigned char shade[6] = {0xD0, 0xE8, 0xF4, 0xF4, 0xE8, 0xC0};
  for (int y = 0; y < 1024; y++)
    for (int x = 0; x < 6; x++)
      p.set(x, y, shade[x]);
  return p;
}

const char *const letterN[7] = {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"};
const char *const letterM[7] = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
const char *const letterC[7] = {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."};
} // namespace

void FTVHelp::generateTreeViewImages()
{
  // The pictures are static, so each is drawn on the first call only. The items below hold bare
  // pointers into their arrays, so a temporary Picture must not be passed to item.
  static const Picture blank(16, 22);
  static const Picture doc = docPicture();
  static const Picture folderClosed = folderPicture(false);
  static const Picture folderOpen = folderPicture(true);
  static const Picture ns = letterBox(letterN);
  static const Picture mo = letterBox(letterM);
  static const Picture cl = letterBox(letterC);
  static const Picture arrowDown = arrowPicture(true);
  static const Picture arrowRight = arrowPicture(false);
  static const Picture splitbar = splitbarPicture();
  // Passing false for alpha leaves that pointer null, as done for the split bar, which has no
  // transparent pixels.
  auto item = [](const char *name, const Picture &p, bool alpha = true)
  {
    return ColoredImgDataItem{name, static_cast<unsigned short>(p.w),
                              static_cast<unsigned short>(p.h), p.grey.data(),
                              alpha ? p.alpha.data() : nullptr};
  };
  const ColoredImgDataItem ftv_image_data[] = {
      item("ftv2blank.png", blank),
      item("ftv2doc.png", doc),
      item("ftv2folderclosed.png", folderClosed),
      item("ftv2folderopen.png", folderOpen),
      item("ftv2ns.png", ns),
      item("ftv2mo.png", mo),
      item("ftv2cl.png", cl),
      item("ftv2lastnode.png", blank),
      item("ftv2link.png", doc),
      item("ftv2mlastnode.png", arrowDown),
      item("ftv2mnode.png", arrowDown),
      item("ftv2node.png", blank),
      item("ftv2plastnode.png", arrowRight),
      item("ftv2pnode.png", arrowRight),
      item("ftv2vertline.png", blank),
      item("ftv2splitbar.png", splitbar, false),
      {nullptr, 0, 0, nullptr, nullptr},
  };
  writeColoredImgData(Config_getString("HTML_OUTPUT"), ftv_image_data);
}
