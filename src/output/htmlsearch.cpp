// The pages and scripts of the two searches that need a web server: the server-based search
// (PHP scripts over the binary index "search/search.idx") and the external search (a page
// asking the search engine at SEARCHENGINE_URL for results).

#include <string>

#include "config.h"
#include "ftextstream.h"
#include "htmlgen.h"
#include "message.h"
#include "qfile.h"
#include "quorvex.h"
#include "translator.h"
#include "version.h"

namespace
{
/** \a s as a single-quoted PHP literal: nothing inside one is ever evaluated, so the project
 *  name and the phrases reach the scripts as they are, whatever characters they hold. */
QCString phpLiteral(const QCString &s)
{
  std::string r = "'";
  for (const char *p = s.data() ? s.data() : ""; *p; p++)
  {
    if (*p == '\\' || *p == '\'') r += '\\';
    r += *p;
  }
  r += '\'';
  return QCString(r.c_str());
}

/** Opens \a fileName for writing; a file that cannot be opened is reported and skipped. */
bool openForWriting(QFile &f, const QCString &fileName)
{
  f.setName(fileName);
  if (f.open(IO_WriteOnly)) return true;
  err("Failed to open file '%s' for writing...\n", fileName.data());
  return false;
}

void writeResource(const QCString &fileName, const char *resource)
{
  QFile f;
  if (!openForWriting(f, fileName)) return;
  FTextStream t(&f);
  t << htmlResource(resource);
}

/** The head of both result pages, up to the quick links. */
void writeSearchPageHead(FTextStream &t)
{
  t << substituteHtmlKeywords(g_header, "Search", "", "");
  t << "<!-- " << theTranslator->trGeneratedBy() << " Quorvex " << versionString << " -->\n";
  t << "<script type=\"text/javascript\">\n"
       "var searchBox = new SearchBox(\"searchBox\", \"search\",false,'"
    << theTranslator->trSearch() << "');\n"
    << "</script>\n";
}

void writeSearchConfig(const QCString &fileName, bool treeView, bool disableIndex)
{
  QFile f;
  if (!openForWriting(f, fileName)) return;
  FTextStream t(&f);
  Translator *tr = theTranslator;
  t << "<?php\n\n";
  t << "$config = array(\n";
  t << "  'PROJECT_NAME' => " << phpLiteral(Config_getString("PROJECT_NAME")) << ",\n";
  t << "  'GENERATE_TREEVIEW' => " << (treeView ? "true" : "false") << ",\n";
  t << "  'DISABLE_INDEX' => " << (disableIndex ? "true" : "false") << ",\n";
  t << ");\n\n";
  t << "$translator = array(\n";
  t << "  'search_results_title' => " << phpLiteral(tr->trSearchResultsTitle()) << ",\n";
  t << "  'search_results' => array(\n";
  t << "    0 => " << phpLiteral(tr->trSearchResults(0)) << ",\n";
  t << "    1 => " << phpLiteral(tr->trSearchResults(1)) << ",\n";
  t << "    2 => " << phpLiteral(tr->trSearchResults(2)) << ",\n";
  t << "  ),\n";
  t << "  'search_matches' => " << phpLiteral(tr->trSearchMatches()) << ",\n";
  t << "  'search' => " << phpLiteral(tr->trSearch()) << ",\n";
  t << "  'split_bar' => " << phpLiteral(writeSplitBarAsString("search", "")) << ",\n";
  t << "  'logo' => " << phpLiteral(writeLogoAsString("")) << ",\n";
  t << ");\n\n";
  t << "?>\n";
}

/** The tag-to-destination table of EXTRA_SEARCH_MAPPINGS, one entry a line; entries without
 *  "=" or with an empty side are left out. */
void writeTagMap(FTextStream &t)
{
  t << "var tagMap = {\n";
  bool first = true;
  for (const QCString &mapping : Config_getList("EXTRA_SEARCH_MAPPINGS"))
  {
    int eq = mapping.find('=');
    if (eq == -1) continue;
    QCString tag = mapping.left((uint)eq).stripWhiteSpace();
    QCString destination = mapping.mid((uint)eq + 1).stripWhiteSpace();
    if (tag.isEmpty() || destination.isEmpty()) continue;
    if (!first) t << ",\n";
    t << "  \"" << tag << "\": \"" << destination << "\"";
    first = false;
  }
  if (!first) t << "\n";
  t << "};\n\n";
}
} // namespace

void HtmlGenerator::writeSearchPage()
{
  bool treeView = Config_getBool("GENERATE_TREEVIEW");
  bool disableIndex = Config_getBool("DISABLE_INDEX");
  QCString dir = Config_getString("HTML_OUTPUT");

  writeSearchConfig(dir + "/search-config.php", treeView, disableIndex);
  writeResource(dir + "/search-functions.php", "html/search-functions.php");
  writeResource(dir + "/search-opensearch.php", "html/search-opensearch.php");

  QFile f;
  if (openForWriting(f, dir + "/search.php"))
  {
    FTextStream t(&f);
    writeSearchPageHead(t);
    if (!disableIndex)
      writeDefaultQuickLinks(t, true, HLI_Search, nullptr, "");
    else
      t << "</div>\n";
    // the script finishes the search form the tab row left open, then writes the results
    t << "<?php\n"
         "require_once \"search-functions.php\";\n"
         "main();\n"
         "?>\n";
    if (treeView) t << "</div><!-- doc-contents -->\n";
    writePageFooter(t, "Search", "", "");
  }

  // only the search box of this script is used here: the results come from search.php
  writeResource(dir + "/search/search.js", "html/extsearch.js");
}

void HtmlGenerator::writeExternalSearchPage()
{
  bool treeView = Config_getBool("GENERATE_TREEVIEW");
  bool disableIndex = Config_getBool("DISABLE_INDEX");
  QCString dir = Config_getString("HTML_OUTPUT");
  Translator *tr = theTranslator;

  QFile f;
  if (openForWriting(f, dir + "/search" + Quorvex::htmlFileExtension))
  {
    FTextStream t(&f);
    writeSearchPageHead(t);
    if (!disableIndex)
    {
      writeDefaultQuickLinks(t, true, HLI_Search, nullptr, "");
      // the server search box the top tab row left open
      t << "            <input type=\"text\" id=\"MSearchField\" name=\"query\" value=\"\" "
           "size=\"20\" accesskey=\"S\" onfocus=\"searchBox.OnSearchFieldFocus(true)\" "
           "onblur=\"searchBox.OnSearchFieldFocus(false)\"/>\n"
           "            </form>\n"
           "          </div><div class=\"right\"></div>\n"
           "        </div>\n"
           "      </li>\n"
           "    </ul>\n"
           "  </div>\n"
           "</div>\n";
    }
    else
    {
      t << "</div>\n";
    }
    t << writeSplitBarAsString("search", "");
    t << "<div class=\"header\">\n"
         "  <div class=\"headertitle\">\n"
         "    <div class=\"title\">"
      << tr->trSearchResultsTitle()
      << "</div>\n"
         "  </div>\n"
         "</div>\n"
         "<div class=\"contents\">\n"
         "<div id=\"searchresults\"></div>\n"
         "</div>\n";
    if (treeView) t << "</div><!-- doc-contents -->\n";
    writePageFooter(t, "Search", "", "");
  }

  QFile sf;
  if (!openForWriting(sf, dir + "/search/search.js")) return;
  FTextStream t(&sf);
  t << "var searchResultsText=[\"" << tr->trSearchResults(0) << "\",\"" << tr->trSearchResults(1)
    << "\",\"" << tr->trSearchResults(2) << "\"];\n";
  t << "var serverUrl=\"" << Config_getString("SEARCHENGINE_URL") << "\";\n";
  writeTagMap(t);
  t << htmlResource("html/extsearch.js") << "\n";
  t << "$(document).ready(function() {\n"
       "  var query = trim(getURLParameter('query'));\n"
       "  if (query) {\n"
       "    searchFor(query,0,20);\n"
       "  } else {\n"
       "    var results = $('#searchresults');\n"
       "    results.html('<p>"
    << tr->trSearchResults(0)
    << "</p>');\n"
       "  }\n"
       "});\n";
}
