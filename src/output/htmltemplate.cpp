// The template language of HTML page headers and footers, and the two search boxes.

#include <cstring>
#include <map>
#include <string>

#include "config.h"
#include "ftextstream.h"
#include "htmlgen.h"
#include "namehelpers.h"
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

namespace
{
/** selectBlock() that shows every marker it replaces or cuts to \a observer first. */
QCString selectObservedBlock(const QCString &s, const QCString &name, bool enable,
                             const TemplateStepObserver &observer)
{
  QCString begin = "<!--BEGIN " + name + "-->";
  QCString end = "<!--END " + name + "-->";
  QCString nbegin = "<!--BEGIN !" + name + "-->";
  QCString nend = "<!--END !" + name + "-->";
  const QCString &kept = enable ? begin : nbegin;
  const QCString &keptEnd = enable ? end : nend;
  const QCString &cut = enable ? nbegin : begin;
  const QCString &cutEnd = enable ? nend : end;
  // the observer sees every marker, also where the text holds none
  if (observer) observer(s, kept, nullptr);
  // every marker holds the name: a template without it has nothing to select
  if (s.isEmpty() || s.find(name) == -1)
  {
    if (observer)
    {
      observer(s, keptEnd, nullptr);
      observer(s, cut, nullptr);
      observer(s, cutEnd, nullptr);
    }
    return s;
  }
  QCString result = substitute(s, kept, nullptr);
  if (observer) observer(result, keptEnd, nullptr);
  result = substitute(result, keptEnd, nullptr);
  if (observer)
  {
    observer(result, cut, nullptr);
    observer(result, cutEnd, nullptr);
  }
  return clearBlock(result, cut, cutEnd);
}
} // namespace

QCString selectBlock(const QCString &s, const QCString &name, bool enable)
{
  return selectObservedBlock(s, name, enable, TemplateStepObserver());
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

namespace
{
/** The phrase "$generatedby" stands for. */
QCString generatedByText(const TemplateSettings &cfg, const QCString &projectName)
{
  return cfg.timeStamp ? theTranslator->trGeneratedAt(dateToString(true), projectName)
                       : theTranslator->trGeneratedBy();
}

const TemplateSettings &templateSettings()
{
  static const TemplateSettings cfg;
  return cfg;
}

/** Fills the template \a s for one page; \a observer (if any) sees every replacement step. */
QCString fillHtmlTemplate(const QCString &s, const char *title, const char *relPath,
                          const char *navPath, const TemplateStepObserver &observer)
{
  const TemplateSettings &cfg = templateSettings();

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
  QCString generatedBy = generatedByText(cfg, projectName);
  QCString extraStyleSheet;
  if (!cfg.extraStyleSheet.isEmpty())
  {
    extraStyleSheet = "<link href=\"$relpath^" + QFileInfo(cfg.extraStyleSheet).fileName() +
                      "\" rel=\"stylesheet\" type=\"text/css\"/>\n";
  }

  QCString result = substituteKeywords(s, title, projectName,
                                       convertToHtml(Config_getString("PROJECT_NUMBER"), true),
                                       convertToHtml(Config_getString("PROJECT_BRIEF"), true),
                                       observer);
  auto step = [&](const char *pattern, const char *value)
  { result = substitute(result, pattern, observer ? observer(result, pattern, value) : value); };
  step("$navpath", navPath);
  step("$stylesheet", cfg.styleSheet);
  step("$treeview", treeView);
  step("$searchbox", searchBox); // before its prefix "$search"
  step("$search", search);
  step("$mathjax", mathJax);
  step("$generatedby", generatedBy);
  step("$extrastylesheet", extraStyleSheet);
  // last, so the texts inserted above get the real relative path
  step("$relpath$", relPath);
  step("$relpath^", relPath);

  result = selectObservedBlock(result, "DISABLE_INDEX", cfg.disableIndex, observer);
  result = selectObservedBlock(result, "GENERATE_TREEVIEW", cfg.treeView, observer);
  result = selectObservedBlock(result, "SEARCHENGINE", cfg.searchEngine, observer);
  result = selectObservedBlock(result, "TITLEAREA", cfg.titleArea, observer);
  result = selectObservedBlock(result, "PROJECT_NAME", cfg.hasProjectName, observer);
  result = selectObservedBlock(result, "PROJECT_NUMBER", cfg.hasProjectNumber, observer);
  result = selectObservedBlock(result, "PROJECT_BRIEF", cfg.hasProjectBrief, observer);
  result = selectObservedBlock(result, "PROJECT_LOGO", cfg.hasProjectLogo, observer);
  return removeEmptyLines(result);
}

/** What differs from page to page in a header or footer: the title and the clock. A template
 *  is filled once with a mark byte standing for each of them and the marks are replaced per
 *  page. */
enum PageValue
{
  TitleValue,
  DateTimeValue,
  DateValue,
  YearValue,
  GeneratedByValue,
  PageValueCount
};

/** The mark byte of value \a v: control bytes that no template or setting holds (checked). */
char markOf(int v)
{
  return (char)(1 + v);
}

bool isMark(char c)
{
  return c >= 1 && c <= PageValueCount;
}

/** Whether the filled text cannot depend on \a t beyond where it stands: it starts no keyword
 *  or marker, breaks no line and is no blank stretch that could empty a line. */
bool isInertValue(const char *t)
{
  if (t == nullptr) return false;
  bool visible = false;
  for (const char *p = t; *p; p++)
  {
    char c = *p;
    if (c == '$' || c == '<' || c == '>' || c == '\n' || isMark(c)) return false;
    if (c != ' ' && c != '\t') visible = true;
  }
  return visible;
}

/** A page header or footer filled with the marks. */
struct FilledTemplate
{
  QCString text;
  bool usable = true; ///< no step could have joined a value with the text around it
};

/** Fills \a s with marks for the page values; \a usable tells whether no step could have
 *  matched across the edge of a value, nor met a mark byte it did not put in. */
FilledTemplate fillWithMarks(const QCString &s, const char *relPath, const char *navPath)
{
  FilledTemplate f;
  if (s.data() == nullptr) return f;
  for (const char *p = s.data(); *p; p++)
    if (isMark(*p)) f.usable = false;
  static const char marks[PageValueCount][2] = {{markOf(0), 0}, {markOf(1), 0}, {markOf(2), 0},
                                                {markOf(3), 0}, {markOf(4), 0}};
  auto observer = [&](const QCString &text, const char *pattern, const char *value) -> const char *
  {
    const char *put = value;
    if (strcmp(pattern, "$datetime") == 0)
      put = marks[DateTimeValue];
    else if (strcmp(pattern, "$date") == 0)
      put = marks[DateValue];
    else if (strcmp(pattern, "$year") == 0)
      put = marks[YearValue];
    else if (strcmp(pattern, "$generatedby") == 0)
      put = marks[GeneratedByValue];
    else if (strcmp(pattern, "$title") == 0)
      put = marks[TitleValue];
    else if (value)
      for (const char *p = value; *p; p++)
        if (isMark(*p)) f.usable = false;
    // a match that begins before a mark and runs into it would have taken part of a value
    const char *t = text.data();
    size_t patternLen = strlen(pattern);
    for (const char *q = t; q && *q && f.usable; q++)
    {
      if (!isMark(*q)) continue;
      size_t before = (size_t)(q - t);
      for (size_t k = 1; k < patternLen && k <= before; k++)
        if (memcmp(q - k, pattern, k) == 0) f.usable = false;
    }
    return put;
  };
  f.text = fillHtmlTemplate(s, marks[TitleValue], relPath, navPath, observer);
  return f;
}
} // namespace

QCString substituteHtmlKeywords(const QCString &s, const char *title, const char *relPath,
                                const char *navPath)
{
  // Every page fills the same header and footer, but for its title and the clock: the filling
  // is kept per template and path, with marks where those go.
  QCString values[PageValueCount];
  values[TitleValue] = title;
  values[DateTimeValue] = dateToString(true);
  values[DateValue] = dateToString(false);
  values[YearValue] = yearToString();
  values[GeneratedByValue] =
      generatedByText(templateSettings(), convertToHtml(Config_getString("PROJECT_NAME"), true));
  bool inert = !s.isEmpty();
  for (const QCString &v : values)
    inert = inert && isInertValue(v.data());
  if (!inert) return fillHtmlTemplate(s, title, relPath, navPath, TemplateStepObserver());

  static std::map<std::string, FilledTemplate> filled;
  if (filled.size() > 64) filled.clear(); // page paths are few; keep it small anyway
  std::string key = s.str() + '\0' + (relPath ? relPath : "") + '\0' + (navPath ? navPath : "");
  auto it = filled.find(key);
  if (it == filled.end()) it = filled.emplace(std::move(key), fillWithMarks(s, relPath, navPath)).first;
  if (!it->second.usable) return fillHtmlTemplate(s, title, relPath, navPath, TemplateStepObserver());
  const QCString &text = it->second.text;
  std::string out;
  out.reserve(text.length() + 128);
  for (const char *p = text.data(); p && *p;)
  {
    const char *run = p;
    while (*p && !isMark(*p))
      p++;
    out.append(run, (size_t)(p - run));
    if (*p) out += values[*p++ - 1].data();
  }
  return QCString(out.c_str());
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
