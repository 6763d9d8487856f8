// Set-up of the HTML output: the output directory, the templates, and the style sheets,
// scripts and images every page relies on.

#include "htmlgen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "collections.h"
#include "config.h"
#include "diagram.h"
#include "dot.h"
#include "docnode.h"
#include "dotfilepatcher.h"
#include "filenames.h"
#include "ftextstream.h"
#include "htmldocvisitor.h"
#include "htmlimages.h"
#include "image.h"
#include "index.h"
#include "indexlist.h"
#include "inputfile.h"
#include "layout.h"
#include "message.h"
#include "namehelpers.h"
#include "outpututil.h"
#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "searchindex.h"
#include "textescape.h"
#include "translator.h"
#include "version.h"

/** Writes \a text to \a fileName; a file that cannot be written is reported and skipped. */
static void writeResourceFile(const QCString &fileName, const QCString &text)
{
  QFile f(fileName);
  if (!f.open(IO_WriteOnly))
  {
    err("Cannot open file %s for writing\n", fileName.data());
    return;
  }
  // The stream is declared after the file and so is destroyed before it, which means it never
  // outlives the file it writes to.
  FTextStream t(&f);
  t << text;
}

// Options that later methods test per page or per block are copied into members here, so the
// configuration must be complete before a generator is created.
HtmlGenerator::HtmlGenerator()
{
  dir = Config_getString("HTML_OUTPUT");
  m_treeView = Config_getBool("GENERATE_TREEVIEW");
  m_dynamicSections = Config_getBool("HTML_DYNAMIC_SECTIONS");
  // The legend link under class graphs needs both conditions: the legend is switched on and the
  // graphs are not drawn in UML style. endDotGraph tests the combined flag.
  m_legend = Config_getBool("GENERATE_LEGEND") && !Config_getBool("UML_LOOK");
}

// Has to run before the first page: startFile expands g_header and writePageFooter expands
// g_footer, and both templates are loaded here. A directory that cannot be made ends the program,
// while a single file that cannot be written is only reported.
void HtmlGenerator::init()
{
  QCString dname = Config_getString("HTML_OUTPUT");
  QDir d(dname);
  // An existing directory is reused as it is; mkdir is tried only when there is none. Everything
  // written later goes below this directory, so going on without it would make no sense.
  if (!d.exists() && !QDir(".").mkdir(dname))
  {
    err("Could not create output directory %s\n", dname.data());
    exit(1);
  }

  QCString header = Config_getString("HTML_HEADER");
  // The template is kept with its placeholders. They are filled in page by page in startFile,
  // because the title and the way back to the root differ between pages.
  g_header = header.isEmpty() ? builtInHtmlHeader() : fileToString(header);
  QCString footer = Config_getString("HTML_FOOTER");
  g_footer = footer.isEmpty() ? builtInHtmlFooter() : fileToString(footer);
  if (Config_getBool("USE_MATHJAX") && !Config_getString("MATHJAX_CODEFILE").isEmpty())
    g_mathjax_code = fileToString(Config_getString("MATHJAX_CODEFILE"));

  createSubDirs(d);

  QCString tabsName = dname + "/tabs.css";
  QFile tabs(tabsName);
  if (tabs.open(IO_WriteOnly))
  {
    FTextStream t(&tabs);
    t << replaceColorMarkers(htmlResource("html/tabs.css"));
  }
  else
  {
    fprintf(stderr, "Warning: Cannot open file %s for writing\n", tabsName.data());
  }

  // One file carries all the libraries, and the order of the pieces matters: jQuery UI and
  // scrollTo are plug-ins that attach themselves to the jQuery object, so the core must come
  // first. Without the tree view only the core is written.
  QCString jquery = htmlResource("html/lib/jquery.min.js");
  if (Config_getBool("GENERATE_TREEVIEW"))
  {
    jquery += htmlResource("html/lib/jquery-ui.min.js");
    jquery += htmlResource("html/lib/jquery.scrollTo.min.js");
  }
  writeResourceFile(dname + "/jquery.js", jquery);
  if (Config_getBool("INTERACTIVE_SVG"))
    writeResourceFile(dname + "/svgpan.js", htmlResource("html/svgpan.js"));
  writeResourceFile(dname + "/dynsections.js", htmlResource("html/dynsections.js"));
}

void HtmlGenerator::writeTabData()
{
  QCString dname = Config_getString("HTML_OUTPUT");
  if (Quorvex::indexList) Quorvex::indexList->addStyleSheetFile("tabs.css");
  writeColoredImgData(dname, coloredTabData());

  // a fixed dark shading under member prototypes, whatever the colour style
  static const uchar shadingGrey[6] = {5, 5, 5, 5, 5, 5};
  // The opacity falls from 80 to 0 over the six entries, so the shading fades out. Both tables
  // hold six entries to match the 1 by 6 pixels given below; a change of the size needs a change
  // of both tables.
  static const uchar shadingAlpha[6] = {80, 60, 40, 20, 10, 0};
  ColoredImage img(1, 6, shadingGrey, shadingAlpha, 0, 0, 100);
  img.save(dname + "/nav_g.png");
}

// Here dir only decides where the files are written. The index list gets the name with a fixed
// "/search/" in front, whatever dir holds.
static void writeImgData(const char *dir, const img_data_item *data)
{
  // The table carries no count: an entry with a null name marks its end, so a table without that
  // entry would be read past its last item.
  for (const img_data_item *item = data; item->name; item++)
  {
    QCString fileName = QCString(dir) + "/" + item->name;
    QFile f(fileName);
    if (f.open(IO_WriteOnly))
      f.writeBlock((const char *)item->content, item->len);
    else
      fprintf(stderr, "Warning: Cannot open file %s for writing\n", item->name);
    if (Quorvex::indexList) Quorvex::indexList->addImageFile(QCString("/search/") + item->name);
  }
}

void HtmlGenerator::writeSearchData(const char *dir)
{
  // A static local, so the option is read at the first call and keeps that value for the rest of
  // the run.
  static bool serverBasedSearch = Config_getBool("SERVER_BASED_SEARCH");
  writeImgData(dir, serverBasedSearch ? searchServerData() : searchClientData());

  QCString css = replaceColorMarkers(htmlResource("html/search/search.css"));
  css = substitute(css, "$quorvexversion", versionString);
  // This is a plain text replacement that relies on the exact spelling of the rule in the search
  // style sheet. If that rule is reworded there, nothing is replaced here and the margin stays.
  if (Config_getBool("DISABLE_INDEX"))
    css = substitute(css, "margin-top: 8px;", "margin-top: 0px;");
  writeResourceFile(Config_getString("HTML_OUTPUT") + "/search/search.css", css);
  if (Quorvex::indexList) Quorvex::indexList->addStyleSheetFile("search/search.css");
}

/** The default style sheet as written: version and colours filled in. */
static QCString defaultStyleSheet()
{
  // Used by both writeStyleSheetFile and writeStyleInfo, so the sheet handed out as a template and
  // the one in the output have the same text.
  return replaceColorMarkers(
      substitute(htmlResource("html/quorvex.css"), "$quorvexversion", versionString));
}

// The file is not opened here, so the caller must pass one that is already open for writing.
void HtmlGenerator::writeStyleSheetFile(QFile &file)
{
  FTextStream t(&file);
  t << defaultStyleSheet();
}

// The style sheet is written for part 0; calls with another part return without doing anything.
void HtmlGenerator::writeStyleInfo(int part)
{
  if (part != 0) return;
  QCString cssName = Config_getString("HTML_STYLESHEET");
  if (cssName.isEmpty())
  {
    // Between startPlainFile and endPlainFile the member stream t leads to the named file. A write
    // outside this pair would not reach it, so the two calls and the text between them belong
    // together.
    startPlainFile("quorvex.css");
    t << defaultStyleSheet();
    endPlainFile();
    if (Quorvex::indexList) Quorvex::indexList->addStyleSheetFile("quorvex.css");
  }
  else
  {
    QFileInfo cssfi(cssName);
    if (!cssfi.exists() || !cssfi.isFile() || !cssfi.isReadable())
    {
      err("style sheet %s does not exist or is not readable!", cssName.data());
    }
    else
    {
      // The source is read completely before the output file is started. If the configured sheet
      // already lies in the output directory under the same name, starting the file first would
      // empty it before it was read.
      QCString text = fileToString(cssName);
      // Only the file name is kept, so a sheet given as "styles/my.css" becomes "my.css" at the
      // top of the output. The index list below gets the same short name.
      startPlainFile(cssfi.fileName());
      t << text;
      endPlainFile();
    }
    if (Quorvex::indexList) Quorvex::indexList->addStyleSheetFile(cssfi.fileName());
  }
  static QCString extraCss = Config_getString("HTML_EXTRA_STYLESHEET");
  if (!extraCss.isEmpty())
  {
    // The extra sheet is registered with the index list here but not copied by this method, and a
    // name that does not exist is passed over silently.
    QFileInfo fi(extraCss);
    if (fi.exists() && Quorvex::indexList) Quorvex::indexList->addStyleSheetFile(fi.fileName());
  }
}

// ---- the page frame ----

namespace
{
/** The options of the page frame, read once per run. */
struct FrameSettings
{
  bool searchEngine = Config_getBool("SEARCHENGINE");
  bool serverBasedSearch = Config_getBool("SERVER_BASED_SEARCH");
  bool treeView = Config_getBool("GENERATE_TREEVIEW");
  bool showNamespaces = Config_getBool("SHOW_NAMESPACES");
  bool showFiles = Config_getBool("SHOW_FILES");
  bool timeStamp = Config_getBool("HTML_TIMESTAMP");
};

const FrameSettings &frameSettings()
{
  // The settings are read when this function is first called, so that call must come after the
  // configuration has been loaded. Later changes of an option are not seen by the page frame.
  static const FrameSettings settings;
  return settings;
}

/** Writes a literal as one byte run. */
template <size_t N> void put(FTextStream &t, const char (&text)[N])
{
  // N counts the terminating zero of the literal, which must not reach the output: put(t, "<ul>")
  // has N = 5 and writes 4 bytes. The array parameter also keeps plain pointers out, as their
  // length is not known at compile time.
  t.writeBlock(text, N - 1);
}
} // namespace

// The filter and result windows belong to the search that runs in the browser. With the search
// engine off, or with a search answered by the server, nothing is written.
void writeSearchInfo(FTextStream &t, const QCString &)
{
  const FrameSettings &cfg = frameSettings();
  if (!cfg.searchEngine || cfg.serverBasedSearch) return;
  put(t, "<!-- window showing the filter options -->\n"
         "<div id=\"MSearchSelectWindow\"\n"
         "     onmouseover=\"return searchBox.OnSearchSelectShow()\"\n"
         "     onmouseout=\"return searchBox.OnSearchSelectHide()\"\n"
         "     onkeydown=\"return searchBox.OnSearchSelectKey(event)\">\n");
  // The categories are written while the selection window's div is still open, so this call has to
  // stay between the two blocks of markup.
  writeSearchCategories(t);
  put(t, "</div>\n\n"
         "<!-- iframe showing the search results (closed by default) -->\n"
         "<div id=\"MSearchResultsWindow\">\n"
         "<iframe src=\"javascript:void(0)\" frameborder=\"0\" \n"
         "        name=\"MSearchResults\" id=\"MSearchResults\">\n"
         "</iframe>\n"
         "</div>\n\n");
}

// The path is put directly in front of the image name, so it must be empty or end with a slash:
// "../" gives "../quorvex.png". With the time stamp option the text holds the date and the project
// name, so the pages then differ from one run to the next.
QCString writeLogoAsString(const char *path)
{
  QCString result;
  if (frameSettings().timeStamp)
    result = theTranslator->trGeneratedAt(dateToString(true),
                                          convertToHtml(Config_getString("PROJECT_NAME"), true));
  else
    result = theTranslator->trGeneratedBy();
  result += "&#160;\n<a href=\"https://www.quorvex.org/\">\n<img class=\"footer\" src=\"";
  result += path;
  result += "quorvex.png\" alt=\"quorvex\"/></a> ";
  result += versionString;
  result += " ";
  return result;
}

// Only the title is escaped here, with entities already in it kept. The navigation path goes into
// the template unchanged and must therefore be ready markup.
void writePageFooter(FTextStream &t, const QCString &lastTitle, const QCString &relPath,
                     const QCString &navPath)
{
  t << substituteHtmlKeywords(g_footer, convertToHtml(lastTitle, true), relPath, navPath);
}

// The text ends with the doc-content div still open, because the page's content is to follow
// inside it; whatever ends the page has to close that div. Without the tree view the result is
// empty and no div is opened.
QCString writeSplitBarAsString(const char *name, const char *relpath)
{
  QCString result;
  if (!frameSettings().treeView) return result;
  result = "<div id=\"side-nav\" class=\"ui-resizable side-nav-resizable\">\n"
           "  <div id=\"nav-tree\">\n"
           "    <div id=\"nav-tree-contents\">\n"
           "      <div id=\"nav-sync\" class=\"sync\"></div>\n"
           "    </div>\n"
           "  </div>\n"
           "  <div id=\"splitbar\" style=\"-moz-user-select:none;\" \n"
           "       class=\"ui-resizable-handle\">\n"
           "  </div>\n"
           "</div>\n"
           "<script type=\"text/javascript\">\n"
           "$(document).ready(function(){initNavTree('";
  // The extension is appended here, so name must come without it. The script call gets the page to
  // select first and the way to the root second.
  result += name;
  result += Quorvex::htmlFileExtension;
  result += "','";
  result += relpath;
  result += "');});\n"
            "</script>\n"
            "<div id=\"doc-content\">\n";
  return result;
}

// -- quick links: tab rows or a tree of lists made from the layout's navigation tabs --

static void startQuickIndexList(FTextStream &t, bool compact, bool topLevel)
{
  // The plain form is a bare list, while the compact form wraps the list in a div for the row.
  // endQuickIndexList must be given the same compact value, or the end tags do not match what was
  // opened here.
  if (!compact)
  {
    put(t, "<ul>");
    return;
  }
  if (topLevel)
    put(t, "  <div id=\"navrow1\" class=\"tabs\">\n");
  else
    put(t, "  <div id=\"navrow2\" class=\"tabs2\">\n");
  put(t, "    <ul class=\"tablist\">\n");
}

static void endQuickIndexList(FTextStream &t, bool compact)
{
  if (compact)
    put(t, "    </ul>\n  </div>\n");
  else
    put(t, "</ul>\n");
}

// A null l gives a tab without a link, for an entry that has no page of its own. The same l has to
// go to endQuickIndexItem, which uses it to decide whether an anchor must be closed.
static void startQuickIndexItem(FTextStream &t, const char *l, bool hl, const QCString &relPath)
{
  put(t, "      <li");
  if (hl) put(t, " class=\"current\"");
  put(t, ">");
  // a link from the layout may hold "&" or quotes: written as an attribute value
  if (l) t << "<a href=\"" << convertToHtml(correctURL(l, relPath), true) << "\">";
  put(t, "<span>");
}

static void endQuickIndexItem(FTextStream &t, const char *l)
{
  put(t, "</span>");
  if (l) put(t, "</a>");
  put(t, "</li>\n");
}

/** A tab title as markup: escaped (entities the layout wrote kept), blanks not breaking. */
static QCString tabTitle(const LayoutNavEntry &e)
{
  return fixSpaces(convertToHtml(e.title(), true));
}

// A tab is offered only when there is something to show behind it, judged by the counters of
// documented items. Those counters must be final before the first page is written, or pages would
// differ in their tabs. Kinds that are always offered are listed first, and a kind missing from
// the switch ends up hidden.
static bool quickLinkVisible(LayoutNavEntry::Kind kind)
{
  const FrameSettings &cfg = frameSettings();
  switch (kind)
  {
  case LayoutNavEntry::MainPage:
  case LayoutNavEntry::User:
  case LayoutNavEntry::UserGroup:
    return true;
  case LayoutNavEntry::Pages:
    return indexedPages > 0;
  case LayoutNavEntry::Modules:
    return documentedGroups > 0;
  case LayoutNavEntry::Namespaces:
  case LayoutNavEntry::NamespaceList:
    // Two conditions apply here: there are namespaces to list, and the option has not turned their
    // list off. The file lists below follow the same pattern.
    return documentedNamespaces > 0 && cfg.showNamespaces;
  case LayoutNavEntry::NamespaceMembers:
    return documentedNamespaceMembers[NMHL_All] > 0;
  case LayoutNavEntry::Classes:
  case LayoutNavEntry::ClassList:
  case LayoutNavEntry::ClassIndex:
    return annotatedClasses > 0;
  case LayoutNavEntry::ClassHierarchy:
    return hierarchyClasses > 0;
  case LayoutNavEntry::ClassMembers:
    return documentedClassMembers[CMHL_All] > 0;
  case LayoutNavEntry::Files:
  case LayoutNavEntry::FileList:
    return documentedHtmlFiles > 0 && cfg.showFiles;
  case LayoutNavEntry::FileGlobals:
    return documentedFileMembers[FMHL_All] > 0;
  case LayoutNavEntry::Examples:
    return Quorvex::exampleSDict && Quorvex::exampleSDict->count() > 0;
  }
  return false;
}

// Both sides have a say: the layout may hide an entry that has content, and an entry the layout
// wants is still dropped when it has nothing to show.
static bool shown(const LayoutNavEntry &e)
{
  return e.visible() && quickLinkVisible(e.kind());
}

// Counts direct children only. The callers compare the result with zero to avoid writing a list or
// a tab row without entries.
static int shownChildren(const LayoutNavEntry &e)
{
  int count = 0;
  for (const auto &child : e.children())
    if (shown(*child)) count++;
  return count;
}

static void renderQuickLinksAsTree(FTextStream &t, const QCString &relPath,
                                   const LayoutNavEntry &root)
{
  // This ends the recursion: an entry without children to show writes nothing, so no empty list
  // appears in the markup.
  if (shownChildren(root) == 0) return;
  startQuickIndexList(t, false, true);
  for (const auto &child : root.children())
  {
    if (!shown(*child)) continue;
    // a tab may lead to another site: only a relative link gets the way back to the root
    t << "<li><a href=\"" << convertToHtml(correctURL(child->url(), relPath), true) << "\"><span>"
      << tabTitle(*child)
      << "</span></a>\n";
    // The recursion runs while the list item is still open, so the child's own entries become a
    // list nested inside that item.
    renderQuickLinksAsTree(t, relPath, *child);
    put(t, "</li>");
  }
  endQuickIndexList(t, false);
}

// Writes the tab rows from the top down by recursing towards the root before writing its own row.
// For a class list entry below a classes entry, the call first handles the classes entry, whose
// row is the top one, and then writes the row that holds the class list. In each row hlEntry is
// the entry on the way to the current page.
static void renderQuickLinksAsTabs(FTextStream &t, const QCString &relPath,
                                   const LayoutNavEntry &hlEntry, LayoutNavEntry::Kind kind,
                                   bool highlightParent, bool highlightSearch)
{
  const LayoutNavEntry *parent = hlEntry.parent();
  // The root has no siblings and so no row; reaching it stops the recursion.
  if (parent == nullptr) return;
  renderQuickLinksAsTabs(t, relPath, *parent, kind, highlightParent, highlightSearch);
  if (shownChildren(*parent) == 0) return;
  bool topRow = parent->parent() == nullptr;
  startQuickIndexList(t, true, topRow);
  for (const auto &child : parent->children())
  {
    if (!shown(*child)) continue;
    QCString url = child->url();
    const char *link = url.isEmpty() ? nullptr : url.data();
    // An entry with children is lit whenever it lies on the path. A leaf is lit only when it has
    // the wanted kind and highlightParent is off. HLI_Annotated with a class list below a classes
    // tab lights both tabs; HLI_ClassVisible finds the same entry but sets highlightParent, so
    // only the classes tab above it is lit.
    bool hl = child.get() == &hlEntry &&
              (!child->children().empty() || (child->kind() == kind && !highlightParent));
    startQuickIndexItem(t, link, hl, relPath);
    t << tabTitle(*child);
    endQuickIndexItem(t, link);
  }
  const FrameSettings &cfg = frameSettings();
  // The search box is a further item of the top row, written after the tabs and inside the same
  // list, and so it appears once per page.
  if (topRow && cfg.searchEngine)
  {
    put(t, "      <li>\n");
    if (!cfg.serverBasedSearch)
    {
      writeClientSearchBox(t, relPath);
      put(t, "      </li>\n");
    }
    else
    {
      writeServerSearchBox(t, relPath, highlightSearch);
      // On the search page the item is left open together with the list, because the form begun by
      // the search box goes on after the tabs.
      if (!highlightSearch) put(t, "      </li>\n");
    }
  }
  // the search page finishes the top row inside its open search form
  if (!(topRow && highlightSearch)) endQuickIndexList(t, true);
}

namespace
{
// Tells which navigation entry to look for. The first kind is tried first; altKind counts only
// when hasAlt is set and serves layouts that lack the more specific entry. With found false the
// remaining values are placeholders.
struct QuickLinkTarget
{
  bool found; // false: nothing to highlight
  LayoutNavEntry::Kind kind;
  LayoutNavEntry::Kind altKind;
  bool hasAlt;
  bool highlightParent;
};

// Translates the page's request into layout terms. List pages name the specific list first and the
// group above it as a second choice, so a layout with a plain classes tab and no class list still
// gets its tab lit.
QuickLinkTarget quickLinkTarget(HighlightedItem hli)
{
  using K = LayoutNavEntry;
  switch (hli)
  {
  case HLI_Main:
    return {true, K::MainPage, K::MainPage, false, false};
  case HLI_Modules:
    return {true, K::Modules, K::Modules, false, false};
  case HLI_Namespaces:
    return {true, K::NamespaceList, K::Namespaces, true, false};
  case HLI_Hierarchy:
    return {true, K::ClassHierarchy, K::ClassHierarchy, false, false};
  case HLI_Classes:
    return {true, K::ClassIndex, K::Classes, true, false};
  case HLI_Annotated:
    return {true, K::ClassList, K::Classes, true, false};
  case HLI_Files:
    return {true, K::FileList, K::Files, true, false};
  case HLI_NamespaceMembers:
    return {true, K::NamespaceMembers, K::NamespaceMembers, false, false};
  case HLI_Functions:
    return {true, K::ClassMembers, K::ClassMembers, false, false};
  case HLI_Globals:
    return {true, K::FileGlobals, K::FileGlobals, false, false};
  case HLI_Pages:
    return {true, K::Pages, K::Pages, false, false};
  case HLI_Examples:
    return {true, K::Examples, K::Examples, false, false};
  case HLI_UserGroup:
    return {true, K::UserGroup, K::UserGroup, false, false};
  // The three "Visible" items search for the same entries as the list pages above, but with
  // highlightParent set, so a leaf that is found is used to place the rows and is not lit itself.
  case HLI_ClassVisible:
    return {true, K::ClassList, K::Classes, true, true};
  case HLI_NamespaceVisible:
    return {true, K::NamespaceList, K::Namespaces, true, true};
  case HLI_FileVisible:
    return {true, K::FileList, K::Files, true, true};
  // No tab stands for these two. The search page is handled by its own flag, which
  // writeDefaultQuickLinks passes on when it draws the rows.
  case HLI_None:
  case HLI_Search:
    break;
  }
  return {false, K::MainPage, K::MainPage, false, false};
}
} // namespace

// Picks the entry that decides which rows are drawn and hands it to the tab writer. In the
// non-compact form the whole tree is written and no entry is highlighted, so hli and file play no
// part there.
void writeDefaultQuickLinks(FTextStream &t, bool compact, HighlightedItem hli, const char *file,
                            const QCString &relPath)
{
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  if (root == nullptr) return;
  if (!compact)
  {
    renderQuickLinksAsTree(t, relPath, *root);
    return;
  }
  QuickLinkTarget target = quickLinkTarget(hli);
  LayoutNavEntry::Kind kind = target.kind;
  bool highlightParent = target.highlightParent;
  LayoutNavEntry *entry = nullptr;
  if (target.found)
  {
    // The file is used as a search key for user groups only; for the other kinds the kind alone
    // decides.
    entry = root->find(kind, kind == LayoutNavEntry::UserGroup ? file : nullptr);
    if (entry == nullptr && target.hasAlt)
    {
      // The kind has to change along with the entry, because renderQuickLinksAsTabs compares a
      // leaf's kind with it before lighting the leaf. With the old kind, the alternative tab would
      // be found but stay unlit.
      kind = target.altKind;
      entry = root->find(kind);
    }
  }
  if (entry == nullptr)
  {
    // Rows are drawn even when nothing matches, and they need some entry to start from. The first
    // child serves as that start, and highlightParent keeps it unlit if it is a leaf. The check
    // for an empty list must come first, as front() on an empty container is undefined.
    if (root->children().empty()) return;
    entry = root->children().front().get();
    highlightParent = true;
  }
  // The tab writer draws the row an entry stands in and the rows above it, but not the row of its
  // children. Stepping down to the first child of the group makes the group's own sub-tabs appear
  // as well.
  if (kind == LayoutNavEntry::UserGroup && !entry->children().empty())
    entry = entry->children().front().get();
  renderQuickLinksAsTabs(t, relPath, *entry, kind, highlightParent, hli == HLI_Search);
}

// -- the page operations --

void HtmlGenerator::startFile(const char *name, const char *, const char *title)
{
  // Begins a page: the path, the stream and the per-page state are set first, and only then is the
  // header written. Most other methods write through t and relPath, so they may be called only
  // after this one.
  QCString pageName = name;
  relPath = relativePathToRoot(pageName);
  const QCString &ext = Quorvex::htmlFileExtension;
  // The extension is added only when it is not there yet: with ".html", both "index" and
  // "index.html" end up as "index.html". The length test comes first so that right() is not asked
  // for more characters than a short name has.
  if (pageName.length() < ext.length() || pageName.right(ext.length()) != ext) pageName += ext;
  startPlainFile(pageName);
  m_insideParagraph = false;
  // Anchors must be unique within one page, not across pages, so the set starts empty for each
  // file.
  m_pageAnchors.clear();
  // The code generator writes into the page directly. It has to be given the stream after
  // startPlainFile has opened the new file and before any code is written.
  m_codeGen.setTextStream(t);
  m_codeGen.setRelativePath(relPath);
  if (Quorvex::indexList) Quorvex::indexList->addIndexFile(pageName);
  lastFile = pageName;
  // Kept for the end of the page: writeFooter puts this title into the footer template.
  lastTitle = title;

  t << substituteHtmlKeywords(g_header, convertToHtml(title, true), relPath);
  t << "<!-- " << theTranslator->trGeneratedBy() << " Quorvex " << versionString << " -->\n";
  if (frameSettings().searchEngine)
  {
    t << "<script type=\"text/javascript\">\n"
         "var searchBox = new SearchBox(\"searchBox\", \""
      << relPath << "search\",false,'" << theTranslator->trSearch() << "');\n</script>\n";
  }
  // The number is part of the ids of the collapsible blocks, which need to be unique within a page
  // only, so counting starts again at zero.
  m_sectionCount = 0;
}

// The leading "::" selects the free function. Without it the name would be looked up in the class
// first and find this method.
void HtmlGenerator::writeSearchInfo()
{
  ::writeSearchInfo(t, relPath);
}

void HtmlGenerator::writeFooter(const char *navPath)
{
  writePageFooter(t, lastTitle, relPath, navPath);
}

void HtmlGenerator::endFile()
{
  endPlainFile();
}

void HtmlGenerator::startProjectNumber()
{
  put(t, "<h3 class=\"version\">");
}

void HtmlGenerator::endProjectNumber()
{
  put(t, "</h3>");
}

void HtmlGenerator::writeLogo()
{
  t << writeLogoAsString(relPath);
}

void HtmlGenerator::writeQuickLinks(bool compact, HighlightedItem hli, const char *file)
{
  writeDefaultQuickLinks(t, compact, hli, file, relPath);
}

void HtmlGenerator::endQuickIndices()
{
  put(t, "</div><!-- top -->\n");
}

void HtmlGenerator::writeSplitBar(const char *name)
{
  t << writeSplitBarAsString(name, relPath);
}

// The path is prepared with a marker in place of the way to the root, so one text can serve pages
// at different depths. The marker is replaced here with the current page's relPath.
void HtmlGenerator::writeNavigationPath(const char *s)
{
  t << substitute(s, "$relpath^", relPath);
}

void HtmlGenerator::startContents()
{
  put(t, "<div class=\"contents\">\n");
}

void HtmlGenerator::endContents()
{
  put(t, "</div><!-- contents -->\n");
}

// ---- text structure operations ----

#define QVX_FORWARD_CODE_OP(name, params, args)                                                    \
  void HtmlGenerator::name params                                                                  \
  {                                                                                                \
    m_codeGen.name args;                                                                           \
  }
// The code operations are passed on unchanged to the code generator, which writes to the stream
// startFile gave it. Parameters and arguments are wrapped in parentheses so that their commas do
// not split them into further macro arguments.
QVX_FORWARD_CODE_OP(codify, (const char *s), (s))
QVX_FORWARD_CODE_OP(writeLineNumber,
                    (const char *ref, const char *file, const char *anchor, int lineNumber),
                    (ref, file, anchor, lineNumber))
QVX_FORWARD_CODE_OP(startCodeLine, (bool hasLineNumbers), (hasLineNumbers))
QVX_FORWARD_CODE_OP(endCodeLine, (), ())
QVX_FORWARD_CODE_OP(startCodeAnchor, (const char *label), (label))
QVX_FORWARD_CODE_OP(endCodeAnchor, (), ())
QVX_FORWARD_CODE_OP(startFontClass, (const char *c), (c))
QVX_FORWARD_CODE_OP(endFontClass, (), ())
QVX_FORWARD_CODE_OP(writeCodeAnchor, (const char *name), (name))
QVX_FORWARD_CODE_OP(writeCodeLink,
                    (const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip),
                    (ref, file, anchor, name, tooltip))
#undef QVX_FORWARD_CODE_OP

void HtmlGenerator::setCurrentDoc(Definition *context, const char *anchor, bool isSourceFile)
{
  // There may be no search index, in which case this call and addWord do nothing.
  if (Quorvex::searchIndex) Quorvex::searchIndex->setCurrentDoc(context, anchor, isSourceFile);
}

void HtmlGenerator::addWord(const char *word, bool hiPriority)
{
  if (Quorvex::searchIndex) Quorvex::searchIndex->addWord(word, hiPriority);
}

// The flag set here is what writeDoc passes to the visitor, so that a block inside the text can
// end this paragraph and restart it. Writing "<p>" by other means would leave the visitor unaware
// of the open paragraph.
void HtmlGenerator::startParagraph()
{
  t << "\n<p>";
  m_insideParagraph = true;
}

void HtmlGenerator::endParagraph()
{
  t << "</p>\n";
  m_insideParagraph = false;
}

void HtmlGenerator::writeDoc(DocNode *n, Definition *ctx, MemberDef *md)
{
  // a one-line text in our own paragraph: a block in it ends that paragraph for a while
  HtmlDocVisitor visitor(t, m_codeGen, ctx, md, m_insideParagraph);
  // The visitor lives for this one call. It writes into the page's own stream and sends
  // highlighted code to m_codeGen, so the output of both ends up in the order of the tree.
  n->accept(&visitor);
}

// Writes plain text as HTML. A backslash before "<" or ">" is taken as an escape and dropped, so
// "a\<b" becomes "a&lt;b", while any other backslash is written as it stands. A null string writes
// nothing. Unlike attr(), entities are not kept: "&amp;" comes out as "&amp;amp;".
void HtmlGenerator::docify(const char *str)
{
  if (!str) return;
  const char *p = str;
  for (;;)
  {
    // the plain text up to the next character that needs care goes out as one block
    static constexpr StopBytes special = stopBytes("<>&\"\\");
    const char *run = p;
    p = plainRunEnd(p, special);
    if (p != run) t.writeBlock(run, (uint)(p - run));
    // The pointer moves past the stop character before the switch, so the backslash case can look
    // at the next character through *p. At the end of the text that is the terminating zero, which
    // matches neither bracket.
    char c = *p++;
    switch (c)
    {
    // The terminating zero also stops the run, and this is the only way out of the loop. The text
    // before it has already been written above.
    case '\0':
      return;
    case '<':
      t.writeBlock("&lt;", 4);
      break;
    case '>':
      t.writeBlock("&gt;", 4);
      break;
    case '&':
      t.writeBlock("&amp;", 5);
      break;
    case '"':
      t.writeBlock("&quot;", 6);
      break;
    case '\\':
      if (*p == '<')
      {
        t.writeBlock("&lt;", 4);
        p++;
      }
      else if (*p == '>')
      {
        t.writeBlock("&gt;", 4);
        p++;
      }
      else
        t << '\\';
      break;
    default: // a control character no output keeps
      break;
    }
  }
}

// Goes through docify so that one character is escaped like a longer text. Each call stands alone:
// a backslash followed by "<" in a second call is not seen as a pair, and both characters are
// written.
void HtmlGenerator::writeChar(char c)
{
  char s[2] = {c, 0};
  docify(s);
}

// Writes the text as it is, without escaping, so it must already be HTML. Use docify for plain
// text.
void HtmlGenerator::writeString(const char *text)
{
  if (text) t << text;
}

// Fixed markup: written as a byte run, no formatting.
#define QVX_FIXED(name, text)                                                                      \
  void HtmlGenerator::name()                                                                       \
  {                                                                                                \
    t.writeBlock(text, sizeof(text) - 1);                                                          \
  }
// sizeof counts the literal's terminating zero, hence the minus one: "<li>" takes 5 bytes and 4
// are written. The text must be a literal, since for a pointer sizeof would give the pointer's
// size. Nothing here checks nesting, so the caller must match each start with its end.
QVX_FIXED(startItemList, "<ul>\n")
QVX_FIXED(endItemList, "</ul>\n")
QVX_FIXED(startItemListItem, "<li>")
QVX_FIXED(endItemListItem, "</li>\n")
QVX_FIXED(endHtmlLink, "</a>")
QVX_FIXED(startBold, "<b>")
QVX_FIXED(endBold, "</b>")
QVX_FIXED(startTypewriter, "<code>")
QVX_FIXED(endTypewriter, "</code>")
QVX_FIXED(startEmphasis, "<em>")
QVX_FIXED(endEmphasis, "</em>")
QVX_FIXED(startCodeFragment, "<div class=\"fragment\">")
QVX_FIXED(endCodeFragment, "</div><!-- fragment -->")
QVX_FIXED(writeRuler, "<hr/>")
QVX_FIXED(startDescription, "\n<dl>\n")
QVX_FIXED(endDescription, "\n</dl>\n\n")
QVX_FIXED(startDescItem, "<dt>")
QVX_FIXED(endDescItem, "</dt>")
QVX_FIXED(startDescForItem, "<dd>")
QVX_FIXED(endDescForItem, "</dd>\n")
QVX_FIXED(startCenter, "<center>\n")
QVX_FIXED(endCenter, "</center>\n")
QVX_FIXED(startSmall, "<small>\n")
QVX_FIXED(endSmall, "</small>\n")
QVX_FIXED(endSimpleSect, "</dl>")
QVX_FIXED(endParamList, "</dl>")
QVX_FIXED(startTitle, "<div class=\"title\">")
QVX_FIXED(endTitle, "</div>")
QVX_FIXED(endDescTable, "</table>\n")
QVX_FIXED(startDescTableTitle, "<tr><td class=\"fieldname\"><em>")
QVX_FIXED(endDescTableTitle, "</em>&nbsp;</td>")
QVX_FIXED(startDescTableData, "<td class=\"fielddoc\">\n")
QVX_FIXED(endDescTableData, "</td></tr>\n")
QVX_FIXED(endTextLink, "</a>")
QVX_FIXED(startSubsection, "<h2>")
QVX_FIXED(endSubsection, "</h2>\n")
QVX_FIXED(startSubsubsection, "<h3>")
QVX_FIXED(endSubsubsection, "</h3>\n")
QVX_FIXED(startHeaderSection, "<div class=\"header\">\n")
QVX_FIXED(endHeaderSection, "</div><!--header-->\n")
QVX_FIXED(startIndexList, "<table>\n")
QVX_FIXED(endIndexList, "</table>\n")
QVX_FIXED(startIndexKey, "  <tr><td class=\"indexkey\">")
QVX_FIXED(endIndexKey, "</td>")
QVX_FIXED(startIndexListItem, "<li>")
QVX_FIXED(endIndexListItem, "</li>\n")
#undef QVX_FIXED

void HtmlGenerator::startTextBlock(bool)
{
  t << "<div class=\"textblock\">";
}
void HtmlGenerator::endTextBlock(bool)
{
  t << "</div>";
}
void HtmlGenerator::startIndexValue(bool)
{
  t << "<td class=\"indexvalue\">";
}
void HtmlGenerator::endIndexValue(const char *, bool)
{
  t << "</td></tr>\n";
}

// Opens two divs, the header title one and the title one inside it; endTitleHead closes them in
// reverse order.
void HtmlGenerator::startTitleHead(const char *)
{
  t << "  <div class=\"headertitle\">\n";
  startTitle();
}

void HtmlGenerator::endTitleHead(const char *, const char *)
{
  endTitle();
  t << "  </div>\n";
}

void HtmlGenerator::writeNonBreakableSpace(int n)
{
  for (int i = 0; i < n; i++)
    t.writeBlock("&#160;", 6);
}

void HtmlGenerator::lineBreak(const char *style)
{
  if (style)
    t << "<br class=\"" << style << "\"/>\n";
  else
    t << "<br/>\n";
}

// These operations have no counterpart in the HTML output, so they accept the call and write
// nothing.
void HtmlGenerator::addIndexItem(const char *, const char *) {}
void HtmlGenerator::startPageRef() {}
void HtmlGenerator::endPageRef(const char *, const char *) {}

/** The heading level of a section type; 0 for types that have no heading. */
static int sectionLevel(SectionInfo::SectionType type)
{
  // startSection and endSection both take the level from here, so a heading's start and end tags
  // agree as long as both calls get the same type. A section, for example, gives level 2 and so
  // "<h2>" and "</h2>".
  switch (type)
  {
  case SectionInfo::Page:
    return 1;
  case SectionInfo::Section:
    return 2;
  case SectionInfo::Subsection:
    return 3;
  case SectionInfo::Subsubsection:
    return 4;
  case SectionInfo::Paragraph:
    return 5;
  default:
    return 0;
  }
}

/** \a s escaped for an attribute value; entities already in it are kept. */
static QCString attr(const char *s)
{
  return convertToHtml(s, true);
}

namespace
{
/** A value written into an attribute as attr() escapes it. */
struct AttrValue
{
  // Holds the caller's pointer and no copy, so the value should be used within the expression that
  // creates it.
  const char *s;
};

// The separate type makes the stream choose the escaping operator below. A bare const char* would
// go out unescaped.
AttrValue attrValue(const char *s)
{
  return AttrValue{s};
}

FTextStream &operator<<(FTextStream &t, AttrValue v)
{
  // file names and anchors seldom hold anything to escape: those go out as they are
  static constexpr StopBytes special = stopBytes("<>\"'&");
  // Must come before the scan, which reads the string. A null value writes nothing and leaves the
  // attribute empty.
  if (v.s == nullptr) return t;
  // One scan decides between the two ways. "classFoo" is clean to the end and is written as one
  // block without building a string, whereas "a&b" stops at the "&" and the whole value goes
  // through attr().
  const char *p = plainRunEnd(v.s, special);
  if (*p == '\0') return t.writeBlock(v.s, (uint)(p - v.s));
  return t << attr(v.s);
}
} // namespace

void HtmlGenerator::startSection(const char *lab, const char *, SectionInfo::SectionType type)
{
  int level = sectionLevel(type);
  if (level)
    t << "\n\n<h" << level << ">";
  else
    ASSERT(0);
  // The anchor is written inside the heading that was just opened, so a link to the section lands
  // on its title.
  t << "<a class=\"anchor\" id=\"" << attrValue(lab) << "\"></a>";
}

void HtmlGenerator::endSection(const char *, SectionInfo::SectionType type)
{
  int level = sectionLevel(type);
  if (level)
    t << "</h" << level << ">";
  else
    ASSERT(0);
}

// The set of used anchors is cleared by startFile, so the test covers the current page only.
// insert() reports through its second value whether the anchor is new.
void HtmlGenerator::startQuorAnchor(const char *, const char *, const char *anchor, const char *,
                                    const char *)
{
  // members of one signature share their anchor, and an id is defined once per page: the
  // first keeps it, and links to the anchor lead there
  if (!m_pageAnchors.insert(anchor ? anchor : "").second) return;
  t << "<a class=\"anchor\" id=\"" << attrValue(anchor) << "\"></a>";
}

void HtmlGenerator::writeAnchor(const char *, const char *name)
{
  // the page's HTML reader takes an anchor's name for an id too: the same value twice would
  // be a second definition of that id
  t << "<a id=\"" << attrValue(name) << "\"></a>";
}

// Without a file the title is plain text; with one it becomes a link inside this documentation, as
// a null ref is passed. The list stays open for the descriptions that follow, until endSimpleSect
// ends it.
void HtmlGenerator::startSimpleSect(SectionTypes, const char *filename, const char *anchor,
                                    const char *title)
{
  t << "<dl><dt><b>";
  if (filename)
    writeObjectLink(nullptr, filename, anchor, title);
  else
    docify(title);
  t << "</b></dt>";
}

void HtmlGenerator::startParamList(ParamListTypes, const char *title)
{
  t << "<dl><dt><b>";
  docify(title);
  t << "</b></dt>";
}

// The title is written as it is and must already be HTML, unlike the one given to startParamList.
void HtmlGenerator::startDescTable(const char *title)
{
  t << "<table class=\"fieldtable\">\n<tr><th colspan=\"2\">" << title << "</th></tr>";
}

// Leaves the href attribute unfinished on purpose: the caller adds the file and the anchor, then
// closes the quote and the tag. A non-null ref marks a target in other documentation, which gets
// its own class and extra attributes.
void HtmlGenerator::writeLinkStart(const char *ref)
{
  if (ref)
    t << "<a class=\"elRef\" " << externalLinkTarget() << externalRef(relPath, ref, false);
  else
    t << "<a class=\"el\" ";
  t << "href=\"" << externalRef(relPath, ref, true);
}

void HtmlGenerator::writeObjectLink(const char *ref, const char *f, const char *anchor,
                                    const char *name)
{
  writeLinkStart(ref);
  // File and anchor are each optional. With ".html" as the extension, "classA" and "a1" add
  // "classA.html#a1" to the address begun by writeLinkStart.
  if (f) t << attrValue(f) << Quorvex::htmlFileExtension;
  if (anchor) t << "#" << attrValue(anchor);
  t << "\">";
  docify(name);
  t << "</a>";
}

void HtmlGenerator::startIndexItem(const char *ref, const char *f)
{
  // With neither a reference nor a file there is nothing to link to, so the entry is set in bold.
  // endIndexItem repeats this test to choose the end tag and must therefore get the same two
  // values.
  if (!ref && !f)
  {
    t << "<b>";
    return;
  }
  writeLinkStart(ref);
  if (f) t << attrValue(f) << Quorvex::htmlFileExtension;
  t << "\">";
}

void HtmlGenerator::endIndexItem(const char *ref, const char *f)
{
  t << (!ref && !f ? "</b>" : "</a>");
}

void HtmlGenerator::writeStartAnnoItem(const char *, const char *f, const char *path,
                                       const char *name)
{
  t << "<li>";
  // The path is shown in front of the link as plain text and is not part of what can be clicked.
  if (path) docify(path);
  t << "<a class=\"el\" href=\"" << attrValue(f) << Quorvex::htmlFileExtension << "\">";
  docify(name);
  t << "</a> ";
}

void HtmlGenerator::writeEndAnnoItem(const char *)
{
  t << "\n";
}

// Without a file the link stays within the current page and consists of the anchor alone.
void HtmlGenerator::startTextLink(const char *f, const char *anchor)
{
  t << "<a href=\"";
  if (f) t << relPath << attrValue(f) << Quorvex::htmlFileExtension;
  if (anchor) t << "#" << attrValue(anchor);
  t << "\">";
}

// The address is taken as given: the way to the root is not added here, so a caller linking to one
// of our own pages must put relPath in front, as endDotGraph does.
void HtmlGenerator::startHtmlLink(const char *url)
{
  t << "<a ";
  if (m_treeView) t << "target=\"top\" ";
  t << "href=\"" << attrValue(url) << "\">";
}

// ---- member documentation blocks ----

#define QVX_FIXED(name, text)                                                                      \
  void HtmlGenerator::name()                                                                       \
  {                                                                                                \
    t.writeBlock(text, sizeof(text) - 1);                                                          \
  }
// endIndent writes two end tags: one for the memdoc div of startIndent and one for the memitem div
// that startMemberDoc opened around the whole member. The two methods therefore depend on each
// other.
QVX_FIXED(startMemberDocPrefixItem, "<div class=\"memtemplate\">\n")
QVX_FIXED(endMemberDocPrefixItem, "</div>\n")
QVX_FIXED(endMemberDocName, "</td>\n")
QVX_FIXED(startIndent, "<div class=\"memdoc\">\n")
QVX_FIXED(endIndent, "\n</div>\n</div>\n")
QVX_FIXED(endParameterType, "&#160;</td>\n")
QVX_FIXED(endParameterList, "</td>\n        </tr>\n")
QVX_FIXED(startLabels, "<span class=\"mlabels\">")
QVX_FIXED(endLabels, "</span>")
QVX_FIXED(endMemberDocSimple, "</table>\n")
QVX_FIXED(startInlineMemberType, "<tr><td class=\"fieldtype\">\n")
QVX_FIXED(endInlineMemberType, "</td>\n")
QVX_FIXED(startInlineMemberName, "<td class=\"fieldname\">\n")
QVX_FIXED(endInlineMemberName, "</td>\n")
QVX_FIXED(startInlineMemberDoc, "<td class=\"fielddoc\">\n")
QVX_FIXED(endInlineMemberDoc, "</td></tr>\n")
QVX_FIXED(startConstraintParam, "<tr><td valign=\"top\"><em>")
QVX_FIXED(endConstraintParam, "</em></td>")
QVX_FIXED(startConstraintType, "<td>&#160;:</td><td valign=\"top\"><em>")
QVX_FIXED(endConstraintType, "</em></td>")
QVX_FIXED(startConstraintDocs, "<td>&#160;")
QVX_FIXED(endConstraintDocs, "</td></tr>\n")
// the description opened after the term is closed before the list
QVX_FIXED(endConstraintList, "</table>\n</dd>\n</dl>\n</div>\n")
#undef QVX_FIXED

void HtmlGenerator::startMemberDoc(const char *, const char *, const char *, const char *, bool)
{
  t << "\n<div class=\"memitem\">\n<div class=\"memproto\">\n";
}

// With arguments, endParameterList has already ended the table row. Without them the row from
// startMemberDocName is still open and is ended here.
void HtmlGenerator::endMemberDoc(bool hasArgs)
{
  if (!hasArgs) t << "        </tr>\n";
  t << "      </table>\n";
}

// Opens the table, its first row and the name cell. endMemberDocName closes only the cell, so the
// bracket and the first parameter continue in the same row.
void HtmlGenerator::startMemberDocName(bool)
{
  t << "      <table class=\"memname\">\n        <tr>\n          <td class=\"memname\">";
}

void HtmlGenerator::startParameterList(bool openBracket)
{
  // The cell is written even without a bracket, so the columns keep their places.
  t << "          <td>";
  if (openBracket) t << "(";
  t << "</td>\n";
}

void HtmlGenerator::startParameterType(bool first, const char *key)
{
  // The table has four columns: name, bracket, type and parameter name. The first parameter
  // continues the row of the member's name; later ones start a new row, whose key cell and empty
  // cell fill the first two columns so that the types line up.
  if (first)
    t << "          <td class=\"paramtype\">";
  else
    t << "        <tr>\n          <td class=\"paramkey\">" << key
      << "</td>\n          <td></td>\n          <td class=\"paramtype\">";
}

void HtmlGenerator::startParameterName(bool)
{
  t << "          <td class=\"paramname\">";
}

void HtmlGenerator::endParameterName(bool last, bool emptyList, bool closeBracket)
{
  // There are three ways to go on. Before a further parameter the row just ends. After the last
  // one a new row puts the closing bracket under the opening one. With an empty list the bracket
  // stays in the same row. In the last two cases a cell is left open, which endParameterList or
  // exceptionEntry closes.
  if (!last)
    t << "</td>\n        </tr>\n";
  else if (!emptyList)
  {
    t << "&#160;</td>\n        </tr>\n        <tr>\n          <td></td>\n          <td>";
    if (closeBracket) t << ")";
    t << "</td>\n          <td></td><td>";
  }
  else
  {
    if (closeBracket) t << ")</td><td>";
    t << "</td>\n          <td>";
  }
}

void HtmlGenerator::exceptionEntry(const char *prefix, bool closeBracket)
{
  // Ends the cell and row left open by the call before and starts a new row. Each variant fills
  // the same four columns: a prefix, "(" and a cell over two columns; or a blank, ")", a blank and
  // one cell; or two blanks and a cell over two columns. The last cell stays open for the text
  // that follows.
  t << "</td>\n        </tr>\n        <tr>\n          <td align=\"right\">";
  if (prefix)
    t << prefix << "</td><td>(</td><td colspan=\"2\">";
  else if (closeBracket)
    t << "</td><td>)</td><td></td><td>";
  else
    t << "</td><td></td><td colspan=\"2\">";
}

void HtmlGenerator::writeLabel(const char *l, bool)
{
  t << "<span class=\"mlabel\">" << l << "</span>";
}

// The heading spans three columns, matching the type, name and documentation cells written by the
// inline member methods.
void HtmlGenerator::startMemberDocSimple()
{
  t << "<table class=\"fieldtable\">\n<tr><th colspan=\"3\">" << theTranslator->trCompoundMembers()
    << "</th></tr>\n";
}

void HtmlGenerator::startConstraintList(const char *header)
{
  // the term closes with its own end tag, not a second term
  t << "<div class=\"typeconstraint\">\n<dl><dt><b>" << header
    << "</b></dt><dd>\n<table border=\"0\" cellspacing=\"2\" cellpadding=\"0\">\n";
}

// ---- member declaration tables ----

#define QVX_FIXED(name, text)                                                                      \
  void HtmlGenerator::name()                                                                       \
  {                                                                                                \
    t.writeBlock(text, sizeof(text) - 1);                                                          \
  }
// These write rows or parts of rows and do not open a table themselves, so a table from
// openDeclTable must already be there.
QVX_FIXED(endMemberHeader, "</h2></td></tr>\n")
QVX_FIXED(startMemberSubtitle, "<tr><td class=\"ititle\" colspan=\"2\">")
QVX_FIXED(endMemberSubtitle, "</td></tr>\n")
QVX_FIXED(endInlineHeader, "</h3></td></tr>\n")
QVX_FIXED(endMemberItem, "</td></tr>\n")
QVX_FIXED(endMemberDescription, "<br/></td></tr>\n")
QVX_FIXED(endMemberGroupHeader, "</div></td></tr>\n")
QVX_FIXED(startMemberGroupDocs, "<tr><td colspan=\"2\"><div class=\"groupText\">")
QVX_FIXED(endMemberGroupDocs, "</div></td></tr>\n")
#undef QVX_FIXED

void HtmlGenerator::openDeclTable()
{
  // Starts the table at the first row that needs it. m_emptySection is true while no table is
  // open, so repeated calls are harmless and a section without rows leaves no empty table behind.
  if (m_emptySection)
  {
    t << "<table class=\"memberdecls\">\n";
    m_emptySection = false;
  }
}

// The anchor becomes part of the class name: "memitem:" and "a1" give "memitem:a1". With inheritId
// the row gets two more classes, which tie it to the heading from writeInheritedSectionTitle that
// folds and unfolds it.
void HtmlGenerator::writeRowClass(const char *kind, const char *anchor, const char *inheritId)
{
  t << "<tr class=\"" << kind << attrValue(anchor);
  if (inheritId) t << " inherit " << attrValue(inheritId);
  t << "\">";
}

void HtmlGenerator::startMemberSections()
{
  m_emptySection = true;
}

void HtmlGenerator::endMemberSections()
{
  // The end tag is written only if some row opened a table, the mirror image of openDeclTable.
  if (!m_emptySection) t << "</table>\n";
}

void HtmlGenerator::startMemberHeader(const char *anchor)
{
  // Each heading begins a table of its own. An open one is closed first, and setting the flag back
  // makes the next call open a new one.
  if (!m_emptySection)
  {
    t << "</table>";
    m_emptySection = true;
  }
  openDeclTable();
  // The title "Use Clauses" gives the anchor "Use:20Clauses", since the blank is replaced by a
  // colon and its hex code. writeSummaryLink must convert the title in the same way, or its links
  // miss the heading.
  t << "<tr class=\"heading\"><td colspan=\"2\"><h2 class=\"groupheader\">";
  // a heading's anchor may be its title ("Use Clauses"), which a name token cannot hold as it is
  if (anchor) t << "<a name=\"" << convertIndexWordToAnchor(anchor) << "\"></a>\n";
}

void HtmlGenerator::startInlineHeader()
{
  openDeclTable();
  t << "<tr><td colspan=\"2\"><h3>";
}

void HtmlGenerator::startGroupHeader(int extraIndentLevel)
{
  // Level 1 gives h3, level 2 gives h4 and all other values give h2. endGroupHeader uses the same
  // rule and needs the same argument.
  int level = extraIndentLevel == 1 ? 3 : extraIndentLevel == 2 ? 4 : 2;
  t << "<h" << level << " class=\"groupheader\">";
}

void HtmlGenerator::endGroupHeader(int extraIndentLevel)
{
  int level = extraIndentLevel == 1 ? 3 : extraIndentLevel == 2 ? 4 : 2;
  t << "</h" << level << ">\n";
}

void HtmlGenerator::startMemberItem(const char *anchor, int annoType, const char *inheritId)
{
  openDeclTable();
  writeRowClass("memitem:", anchor, inheritId);
  switch (annoType)
  {
  case 0:
    t << "<td class=\"memItemLeft\" align=\"right\" valign=\"top\">";
    break;
  case 1:
    t << "<td class=\"memItemLeft\" >";
    break;
  case 2:
    t << "<td class=\"memItemLeft\" valign=\"top\">";
    break;
  // Template parameters take the full width in a row of their own. endMemberTemplateParams then
  // ends that row and starts the one for the declaration itself.
  default:
    t << "<td class=\"memTemplParams\" colspan=\"2\">";
    break;
  }
}

// The second row gets the same anchor and inheritId as the first, so the two rows of a template
// member fold and unfold together.
void HtmlGenerator::endMemberTemplateParams(const char *anchor, const char *inheritId)
{
  t << "</td></tr>\n";
  writeRowClass("memitem:", anchor, inheritId);
  t << "<td class=\"memTemplItemLeft\" align=\"right\" valign=\"top\">";
}

// Moves from the left cell to the right one. The templ flag should be set for a member whose left
// cell came from endMemberTemplateParams, so that both halves have the matching style.
void HtmlGenerator::insertMemberAlign(bool templ)
{
  t << "&#160;</td><td class=\"" << (templ ? "memTemplItemRight" : "memItemRight")
    << "\" valign=\"bottom\">";
}

void HtmlGenerator::startMemberDescription(const char *anchor, const char *inheritId)
{
  openDeclTable();
  writeRowClass("memdesc:", anchor, inheritId);
  t << "<td class=\"mdescLeft\">&#160;</td><td class=\"mdescRight\">";
}

// Unlike the item and the description, this row does not open the table; it relies on the member's
// item having done so.
void HtmlGenerator::endMemberDeclaration(const char *anchor, const char *inheritId)
{
  writeRowClass("separator:", anchor, inheritId);
  t << "<td class=\"memSeparator\" colspan=\"2\">&#160;</td></tr>\n";
}

void HtmlGenerator::startMemberGroupHeader(bool)
{
  t << "<tr><td colspan=\"2\"><div class=\"groupHeader\">";
}

void HtmlGenerator::writeInheritedSectionTitle(const char *id, const char *ref, const char *file,
                                               const char *anchor, const char *title,
                                               const char *name)
{
  QCString link;
  if (file == nullptr || *file == '\0')
  {
    // a base without a page of its own is named, not linked
    link = convertToHtml(name, false);
  }
  else
  {
    // file and anchor may come from another project's tag file: keep them inside the attribute
    link = "<a class=\"el\" ";
    // A base from other documentation gets its address from externalRef, while one of our own
    // starts from relPath. The file, the extension and the optional anchor are then added in the
    // same way for both.
    if (ref)
    {
      link += externalLinkTarget();
      link += "href=\"";
      link += externalRef(relPath, ref, true);
    }
    else
    {
      link += "href=\"";
      link += relPath;
    }
    link += attr(file);
    link += Quorvex::htmlFileExtension;
    if (anchor && *anchor)
    {
      link += "#";
      link += attr(anchor);
    }
    link += "\">";
    link += convertToHtml(name, false);
    link += "</a>";
  }

  // The id is used both as a class of this row and as the argument of toggleInherit. It must equal
  // the inheritId given to the member rows, or a click would not reach them.
  t << "<tr class=\"inherit_header " << id << "\">"
    << "<td colspan=\"2\" onclick=\"javascript:toggleInherit('" << id << "')\">"
    << "<img src=\"" << relPath << "closed.png\" alt=\"-\"/>&#160;"
    << theTranslator->trInheritedFrom(convertToHtml(title, false), link) << "</td></tr>\n";
}

// The first link opens the summary div and later ones put a bar in front of themselves. The div is
// not closed here, so the caller has to end it after the last link.
void HtmlGenerator::writeSummaryLink(const char *file, const char *anchor, const char *title,
                                     bool first)
{
  if (first)
    t << "  <div class=\"summary\">\n";
  else
    t << " &#124;\n";
  t << "<a href=\"";
  if (file)
    t << relPath << file << Quorvex::htmlFileExtension;
  else
    t << "#" << convertIndexWordToAnchor(anchor); // as startMemberHeader writes it
  t << "\">" << title << "</a>";
}

// ---- collapsible blocks ----

void HtmlGenerator::startSectionHeader()
{
  // The header, trigger, summary and content ids of one block share the same number, for instance
  // "dynsection-3" and "dynsection-3-content", which ties the parts together for the script. The
  // number must therefore not change before closeBlock.
  if (m_dynamicSections)
    t << "<div id=\"dynsection-" << m_sectionCount
      << "\" onclick=\"return toggleVisibility(this)\" class=\"dynheader closed\" "
         "style=\"cursor:pointer;\">\n  <img id=\"dynsection-"
      << m_sectionCount << "-trigger\" src=\"" << relPath << "closed.png\" alt=\"+\"/> ";
  else
    t << "<div class=\"dynheader\">\n";
}

void HtmlGenerator::endSectionHeader()
{
  t << "</div>\n";
}

void HtmlGenerator::startSectionSummary()
{
  if (m_dynamicSections)
    t << "<div id=\"dynsection-" << m_sectionCount
      << "-summary\" class=\"dynsummary\" style=\"display:block;\">\n";
}

void HtmlGenerator::endSectionSummary()
{
  if (m_dynamicSections) t << "</div>\n";
}

void HtmlGenerator::startSectionContent()
{
  // A collapsible block starts hidden, in line with the "closed" class of its header; without
  // dynamic sections the content is simply visible.
  if (m_dynamicSections)
    t << "<div id=\"dynsection-" << m_sectionCount
      << "-content\" class=\"dyncontent\" style=\"display:none;\">\n";
  else
    t << "<div class=\"dyncontent\">\n";
}

void HtmlGenerator::endSectionContent()
{
  t << "</div>\n";
}

// Expects the header to be open already, from the start method of the diagram or graph. It ends
// the header, writes an empty summary and leaves the content div open for closeBlock.
void HtmlGenerator::openBlockContent()
{
  endSectionHeader();
  startSectionSummary();
  endSectionSummary();
  startSectionContent();
}

void HtmlGenerator::closeBlock()
{
  endSectionContent();
  // Counted only once the block is finished, as its ids and the graph writers use the number until
  // then.
  m_sectionCount++;
}

void HtmlGenerator::startClassDiagram()
{
  startSectionHeader();
}

void HtmlGenerator::endClassDiagram(const ClassDiagram &d, const char *fName, const char *name)
{
  openBlockContent();
  // The map's name is an id: a template class name holds blanks and "<", which an id may not,
  // so it is escaped as a file name is, and any byte left over as an anchor word is.
  QCString mapName = convertIndexWordToAnchor(escapeCharsInString(name, false)) + "_map";
  t << " <div class=\"center\">\n  <img src=\"" << relPath << fName << ".png\" usemap=\"#"
    << mapName << "\" alt=\"\"/>\n";
  QGString areas;
  {
    // The inner scope destroys the stream before areas is read, so nothing can still be pending in
    // it when the text is examined.
    FTextStream at(&areas);
    d.writeImage(at, dir, relPath, fName);
  }
  // the image closes the map itself; the shared writer gives a map without a link its one area
  static const char mapEnd[] = "</map>\n";
  uint len = areas.length(), endLen = sizeof(mapEnd) - 1;
  // The length test comes first because the lengths are unsigned: with fewer than 7 characters the
  // subtraction would wrap around and point far outside the buffer.
  if (len >= endLen && memcmp(areas.data() + len - endLen, mapEnd, endLen) == 0)
  {
    // Cuts the end tag off in place. With a length of 107, the byte at 100 becomes the terminating
    // zero and the length is then set to 100, so the text and its recorded length stay in step.
    areas.at(len - endLen) = '\0';
    areas.setLen(len - endLen);
  }
  writeMapElement(t, mapName, areas);
  t << " </div>";
  closeBlock();
}

void HtmlGenerator::startDotGraph()
{
  startSectionHeader();
}

void HtmlGenerator::endDotGraph(const DotClassGraph &g)
{
  openBlockContent();
  // The current block number is handed to the graph writer, so this call must come before
  // closeBlock raises it.
  g.writeGraph(t, BITMAP, dir, fileName, relPath, true, true, m_sectionCount);
  if (m_legend)
  {
    t << "<center><span class=\"legend\">[";
    startHtmlLink(relPath + "graph_legend" + Quorvex::htmlFileExtension);
    t << theTranslator->trLegend();
    endHtmlLink();
    t << "]</span></center>";
  }
  closeBlock();
}

// Shared by the graphs whose writeGraph takes the same arguments. The class graph takes one more
// flag and may add a legend, so endDotGraph does these steps itself.
template <class Graph> void HtmlGenerator::writeGraphBlock(const Graph &g)
{
  openBlockContent();
  g.writeGraph(t, BITMAP, dir, fileName, relPath, true, m_sectionCount);
  closeBlock();
}

void HtmlGenerator::startCallGraph()
{
  startSectionHeader();
}

void HtmlGenerator::endCallGraph(const DotCallGraph &g)
{
  writeGraphBlock(g);
}

void HtmlGenerator::startInclDepGraph()
{
  startSectionHeader();
}

void HtmlGenerator::endInclDepGraph(const DotInclDepGraph &g)
{
  writeGraphBlock(g);
}

void HtmlGenerator::startGroupCollaboration()
{
  startSectionHeader();
}

void HtmlGenerator::endGroupCollaboration(const DotGroupCollaboration &g)
{
  writeGraphBlock(g);
}

void HtmlGenerator::startDirDepGraph()
{
  startSectionHeader();
}

void HtmlGenerator::endDirDepGraph(const DotDirDeps &g)
{
  writeGraphBlock(g);
}

// Written straight into the page without a collapsible block, so neither the section header nor
// the block counter is involved.
void HtmlGenerator::writeGraphicalHierarchy(const DotGfxHierarchyTable &g)
{
  g.writeGraph(t, dir, fileName);
}
