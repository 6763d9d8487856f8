// The template language of HTML page headers and footers, and the two search boxes.

#include <cstring>

#include "config.h"
#include "ftextstream.h"
#include "htmlgen.h"
#include "outpututil.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "resourcedata.h"
#include "textescape.h"
#include "translator.h"
#include "version.h"

QCString g_header;
QCString g_footer;
QCString g_mathjax_code;

QCString htmlResource(const char *name)
{
  const ResourceData *r = findResource(name);
  return r ? QCString((const char *)r->data, (uint)r->size) : QCString();
}

QCString builtInHtmlHeader()
{
  return htmlResource("html/header.html");
}

QCString builtInHtmlFooter()
{
  return htmlResource("html/footer.html");
}

QCString clearBlock(const char *s, const char *begin, const char *end)
{
  if (s == nullptr || begin == nullptr || end == nullptr) return QCString(s);
  size_t beginLen = strlen(begin), endLen = strlen(end);
  if (beginLen == 0 || endLen == 0) return QCString(s);
  // first pass: the size of the result; second pass: the copy
  QCString result;
  for (int pass = 0; pass < 2; pass++)
  {
    size_t size = 0;
    char *out = pass == 1 ? result.data() : nullptr;
    const char *p = s;
    for (;;)
    {
      const char *b = strstr(p, begin);
      const char *e = b ? strstr(b + beginLen, end) : nullptr;
      const char *stop = e ? b : p + strlen(p);
      size_t n = (size_t)(stop - p);
      if (out) memcpy(out + size, p, n);
      size += n;
      if (e == nullptr) break; // the rest, an unterminated begin marker included, stays
      p = e + endLen;
    }
    if (pass == 0) result.resize((uint)size + 1);
  }
  return result;
}

QCString selectBlock(const QCString &s, const QCString &name, bool enable)
{
  // every marker holds the name: a template without it has nothing to select
  if (s.isEmpty() || s.find(name) == -1) return s;
  QCString begin = "<!--BEGIN " + name + "-->";
  QCString end = "<!--END " + name + "-->";
  QCString nbegin = "<!--BEGIN !" + name + "-->";
  QCString nend = "<!--END !" + name + "-->";
  if (enable)
  {
    QCString result = substitute(s, begin, nullptr);
    result = substitute(result, end, nullptr);
    return clearBlock(result, nbegin, nend);
  }
  QCString result = substitute(s, nbegin, nullptr);
  result = substitute(result, nend, nullptr);
  return clearBlock(result, begin, end);
}

QCString removeEmptyLines(const QCString &s)
{
  const char *p = s.data();
  if (p == nullptr) return s;
  std::string out;
  out.reserve(s.length());
  while (*p)
  {
    char c = *p++;
    if (c == '\n')
    {
      const char *q = p;
      while (*q == ' ' || *q == '\t')
        q++;
      if (*q == '\n')
      {
        p = q; // the line feed ends a line of blanks only: drop both
        continue;
      }
    }
    out += c;
  }
  return QCString(out.c_str());
}

void writeClientSearchBox(FTextStream &t, const QCString &relPath)
{
  t << "        <div id=\"MSearchBox\" class=\"MSearchBoxInactive\">\n";
  t << "        <span class=\"left\">\n";
  t << "          <img id=\"MSearchSelect\" src=\"" << relPath << "search/mag_sel.png\"\n";
  t << "               onmouseover=\"return searchBox.OnSearchSelectShow()\"\n";
  t << "               onmouseout=\"return searchBox.OnSearchSelectHide()\"\n";
  t << "               alt=\"\"/>\n";
  t << "          <input type=\"text\" id=\"MSearchField\" value=\"" << theTranslator->trSearch()
    << "\" accesskey=\"S\"\n";
  t << "               onfocus=\"searchBox.OnSearchFieldFocus(true)\" \n";
  t << "               onblur=\"searchBox.OnSearchFieldFocus(false)\" \n";
  t << "               onkeyup=\"searchBox.OnSearchFieldChange(event)\"/>\n";
  t << "          </span><span class=\"right\">\n";
  t << "            <a id=\"MSearchClose\" href=\"javascript:searchBox.CloseResultsWindow()\">"
    << "<img id=\"MSearchCloseImg\" border=\"0\" src=\"" << relPath
    << "search/close.png\" alt=\"\"/></a>\n";
  t << "          </span>\n";
  t << "        </div>\n";
}

void writeServerSearchBox(FTextStream &t, const QCString &relPath, bool highlightSearch)
{
  static bool externalSearch = Config_getBool("EXTERNAL_SEARCH");
  t << "        <div id=\"MSearchBox\" class=\"MSearchBoxInactive\">\n";
  t << "          <div class=\"left\">\n";
  t << "            <form id=\"FSearchBox\" action=\"" << relPath;
  if (externalSearch)
    t << "search" << Quorvex::htmlFileExtension;
  else
    t << "search.php";
  t << "\" method=\"get\">\n";
  t << "              <img id=\"MSearchSelect\" src=\"" << relPath
    << "search/mag.png\" alt=\"\"/>\n";
  if (highlightSearch) return; // the search page closes the form and the divisions
  t << "              <input type=\"text\" id=\"MSearchField\" name=\"query\" value=\""
    << theTranslator->trSearch() << "\" size=\"20\" accesskey=\"S\" \n";
  t << "                     onfocus=\"searchBox.OnSearchFieldFocus(true)\" \n";
  t << "                     onblur=\"searchBox.OnSearchFieldFocus(false)\"/>\n";
  t << "            </form>\n";
  t << "          </div><div class=\"right\"></div>\n";
  t << "        </div>\n";
}

QCString getSearchBox(bool serverSide, const QCString &relPath, bool highlightSearch)
{
  QGString result;
  {
    FTextStream t(&result);
    if (serverSide)
      writeServerSearchBox(t, relPath, highlightSearch);
    else
      writeClientSearchBox(t, relPath);
  }
  return QCString(result.data() ? result.data() : "");
}

namespace
{
/** The configuration the filling reads, taken once per run. */
struct TemplateSettings
{
  QCString projectName = Config_getString("PROJECT_NAME");
  bool timeStamp = Config_getBool("HTML_TIMESTAMP");
  bool treeView = Config_getBool("GENERATE_TREEVIEW");
  bool searchEngine = Config_getBool("SEARCHENGINE");
  bool serverBasedSearch = Config_getBool("SERVER_BASED_SEARCH");
  bool mathJax = Config_getBool("USE_MATHJAX");
  QCString mathJaxFormat = Config_getEnum("MATHJAX_FORMAT");
  bool disableIndex = Config_getBool("DISABLE_INDEX");
  bool hasProjectName = !Config_getString("PROJECT_NAME").isEmpty();
  bool hasProjectNumber = !Config_getString("PROJECT_NUMBER").isEmpty();
  bool hasProjectBrief = !Config_getString("PROJECT_BRIEF").isEmpty();
  bool hasProjectLogo = !Config_getString("PROJECT_LOGO").isEmpty();
  bool titleArea =
      hasProjectName || hasProjectBrief || hasProjectLogo || (disableIndex && searchEngine);
  QCString styleSheet = styleSheetName();
  QCString extraStyleSheet = Config_getString("HTML_EXTRA_STYLESHEET");

  TemplateSettings()
  {
    if (mathJaxFormat.isEmpty()) mathJaxFormat = "HTML-CSS";
  }
  static QCString styleSheetName()
  {
    QCString css = Config_getString("HTML_STYLESHEET");
    if (css.isEmpty()) return "quorvex.css";
    QFileInfo fi(css);
    return fi.exists() ? fi.fileName() : QCString("quorvex.css");
  }
};

const char *const g_treeViewText =
    "<link href=\"$relpath^navtree.css\" rel=\"stylesheet\" type=\"text/css\"/>\n"
    "<script type=\"text/javascript\" src=\"$relpath^resize.js\"></script>\n"
    "<script type=\"text/javascript\" src=\"$relpath^navtree.js\"></script>\n"
    "<script type=\"text/javascript\">\n"
    "  $(document).ready(initResizable);\n"
    "  $(window).on('load', resizeHeight);\n"
    "</script>";

QCString searchText(const TemplateSettings &cfg, const char *relPath)
{
  QCString r = "<link href=\"$relpath^search/search.css\" rel=\"stylesheet\" type=\"text/css\"/>\n"
               "<script type=\"text/javascript\" src=\"$relpath^search/search.js\"></script>\n";
  if (!cfg.serverBasedSearch)
  {
    r += "<script type=\"text/javascript\">\n"
         "  $(document).ready(function() { searchBox.OnSelectItem(0); });\n"
         "</script>";
    return r;
  }
  r += "<script type=\"text/javascript\">\n"
       "  $(document).ready(function() {\n"
       "    if ($('.searchresults').length > 0) { searchBox.DOMSearchField().focus(); }\n"
       "  });\n"
       "</script>\n"
       "<link rel=\"search\" href=\"";
  r += relPath;
  r += "search-opensearch.php?v=opensearch.xml\" type=\"application/opensearchdescription+xml\" "
       "title=\"";
  // an attribute value: the name may hold quotes, ampersands or control characters
  r += cfg.hasProjectName ? convertToHtml(cfg.projectName, true) : QCString("Quorvex");
  r += "\"/>";
  return r;
}

QCString mathJaxText(const TemplateSettings &cfg, const char *relPath)
{
  QCString r = "<script type=\"text/x-mathjax-config\">\n"
               "  MathJax.Hub.Config({\n"
               "    extensions: [\"tex2jax.js\"";
  for (const QCString &ext : Config_getList("MATHJAX_EXTENSIONS"))
  {
    r += ", \"";
    r += ext;
    r += ".js\"";
  }
  r += "],\n    jax: [\"input/TeX\",\"output/";
  r += cfg.mathJaxFormat;
  r += "\"],\n});\n";
  if (!g_mathjax_code.isEmpty())
  {
    r += g_mathjax_code;
    r += "\n";
  }
  r += "</script>";
  QCString path = Config_getString("MATHJAX_RELPATH");
  if (!path.isEmpty() && path.at(path.length() - 1) != '/') path += "/";
  if (path.isEmpty() || path.left(2) == "..") path.prepend(relPath);
  r += "<script src=\"";
  r += path;
  r += "MathJax.js\"></script>\n";
  return r;
}
} // namespace

QCString substituteHtmlKeywords(const QCString &s, const char *title, const char *relPath,
                                const char *navPath)
{
  static const TemplateSettings cfg;

  QCString treeView = cfg.treeView ? QCString(g_treeViewText) : QCString();
  QCString searchBox, search;
  if (cfg.searchEngine)
  {
    searchBox = getSearchBox(cfg.serverBasedSearch, relPath, false);
    search = searchText(cfg, relPath);
  }
  QCString mathJax = cfg.mathJax ? mathJaxText(cfg, relPath) : QCString();
  // the project name reaches the page escaped, also inside the generated-at phrase
  QCString projectName = convertToHtml(Config_getString("PROJECT_NAME"), true);
  QCString generatedBy = cfg.timeStamp
                             ? theTranslator->trGeneratedAt(dateToString(true), projectName)
                             : theTranslator->trGeneratedBy();
  QCString extraStyleSheet;
  if (!cfg.extraStyleSheet.isEmpty())
  {
    extraStyleSheet = "<link href=\"$relpath^" + QFileInfo(cfg.extraStyleSheet).fileName() +
                      "\" rel=\"stylesheet\" type=\"text/css\"/>\n";
  }

  QCString result = substituteKeywords(s, title, projectName,
                                       convertToHtml(Config_getString("PROJECT_NUMBER"), true),
                                       convertToHtml(Config_getString("PROJECT_BRIEF"), true));
  result = substitute(result, "$navpath", navPath);
  result = substitute(result, "$stylesheet", cfg.styleSheet);
  result = substitute(result, "$treeview", treeView);
  result = substitute(result, "$searchbox", searchBox); // before its prefix "$search"
  result = substitute(result, "$search", search);
  result = substitute(result, "$mathjax", mathJax);
  result = substitute(result, "$generatedby", generatedBy);
  result = substitute(result, "$extrastylesheet", extraStyleSheet);
  // last, so the texts inserted above get the real relative path
  result = substitute(result, "$relpath$", relPath);
  result = substitute(result, "$relpath^", relPath);

  result = selectBlock(result, "DISABLE_INDEX", cfg.disableIndex);
  result = selectBlock(result, "GENERATE_TREEVIEW", cfg.treeView);
  result = selectBlock(result, "SEARCHENGINE", cfg.searchEngine);
  result = selectBlock(result, "TITLEAREA", cfg.titleArea);
  result = selectBlock(result, "PROJECT_NAME", cfg.hasProjectName);
  result = selectBlock(result, "PROJECT_NUMBER", cfg.hasProjectNumber);
  result = selectBlock(result, "PROJECT_BRIEF", cfg.hasProjectBrief);
  result = selectBlock(result, "PROJECT_LOGO", cfg.hasProjectLogo);
  return removeEmptyLines(result);
}

static void writeTemplateExport(QFile &file, const char *what, const QCString &text)
{
  FTextStream t(&file);
  t << "<!-- HTML " << what << " for quorvex " << versionString << "-->\n";
  t << text;
}

void HtmlGenerator::writeHeaderFile(QFile &file, const char *)
{
  writeTemplateExport(file, "header", builtInHtmlHeader());
}

void HtmlGenerator::writeFooterFile(QFile &file)
{
  writeTemplateExport(file, "footer", builtInHtmlFooter());
}
