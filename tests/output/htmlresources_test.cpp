// The embedded style sheets and scripts against the names the generated pages rely on.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "resourcedata.h"

namespace
{
// Copies the resource by its stored size, so it needs no terminating NUL. An unknown name gives an
// empty string, which the tests then report as a failure instead of reading through a null
// pointer.
std::string resource(const char *name)
{
  const ResourceData *r = findResource(name);
  return r ? std::string((const char *)r->data, r->size) : std::string();
}

// The backslash makes the dot of a class selector literal. With kind '.' and name "tabs" the
// pattern matches ".tabs {" but not ".tabs2", as the lookahead refuses a further name character.
// The name goes into the pattern as it is, so it must hold no regex operators.
bool hasRule(const std::string &css, char kind, const std::string &name)
{
  // the selector, not followed by more of a name
  std::regex re(std::string("\\") + kind + name + "(?![A-Za-z0-9_-])");
  return std::regex_search(css, re);
}
} // namespace

TEST(HtmlResources, EveryNamedSelectorHasARule)
{
  struct Sheet
  {
    // The lists below are words separated by spaces. Adjacent literals are joined without a gap,
    // so each piece but the last must end in a space, or two names would become one. An empty list
    // checks nothing.
    const char *file;
    const char *ids;
    const char *classes;
    const char *images;
  } sheets[] = {
      {"html/tabs.css", "", "tabs tabs2 tabs3 tablist current",
       "tab_a.png tab_b.png tab_h.png tab_s.png"},
      {"html/search/search.css",
       "FSearchBox MSearchBox MSearchClose MSearchField MSearchResults MSearchResultsWindow "
       "MSearchSelect MSearchSelectWindow SRIndex searchresults",
       "MSearchBoxActive left right SelectItem SelectionMark SRPage SREntry SRSymbol SRChildren "
       "SRScope SRStatus SRResult searchresult searchresults searchpages pages hl",
       "search_l.png search_m.png search_r.png"},
      {"html/quorvex.css",
       "top titlearea projectlogo projectname projectnumber projectbrief nav-path side-nav "
       "doc-content",
       "ah attention bug caption center charliteral citelist code codeRef comment contents "
       "deprecated desc directory dirtab dotgraph qvxtable dynheader el elRef enddd endli endtd "
       "entry even exception fielddoc fieldname fieldtable fieldtype footer formulaDsp formulaInl "
       "fragment glow groupHeader groupText groupheader header headertitle heading image indexkey "
       "indexvalue ingroups inherit inherit_header invariant keyword keywordflow keywordtype "
       "legend level1 level2 level3 level4 levels line lineno mdescLeft mdescRight memItemLeft "
       "memItemRight memSeparator memTemplItemLeft memTemplItemRight memTemplParams memberdecls "
       "memdoc memitem memlist memname memnav mempage memproto memtemplate mlabel mlabels "
       "mlabels-left mlabels-right mscgraph multicol navelem navpath navtab note paramdir "
       "paramkey paramname params paramtype post pre preprocessor qindex qindexHL reflist retval "
       "section startdd startli starttd stringliteral summary tabsearch test tiny title toc todo "
       "tparams version vhdlchar vhdldigit vhdlkeyword vhdllogic warning zoom ititle "
       "typeconstraint",
       "bc_s.png nav_f.png nav_g.png nav_h.png tab_b.png"},
  };
  for (const auto &s : sheets)
  {
    std::string css = resource(s.file);
    // A missing sheet ends the whole test here, rather than adding one failure for each of its
    // names.
    ASSERT_FALSE(css.empty()) << s.file;
    auto each = [](const char *list, const std::function<void(const std::string &)> &f)
    {
      std::istringstream words(list);
      std::string w;
      while (words >> w)
        f(w);
    };
    each(s.ids, [&](const std::string &id)
         { EXPECT_TRUE(hasRule(css, '#', id)) << s.file << " #" << id; });
    each(s.classes,
         [&](const std::string &c) { EXPECT_TRUE(hasRule(css, '.', c)) << s.file << " ." << c; });
    // Image names are looked up as plain text, because the dot before png would match any
    // character in a regex.
    each(s.images, [&](const std::string &i)
         { EXPECT_NE(css.find(i), std::string::npos) << s.file << " " << i; });
  }

  std::string search = resource("html/search/search.css");
  // Since [^}]* cannot pass a closing brace, the property has to stand in this same rule and not
  // in a later one.
  EXPECT_TRUE(std::regex_search(search, std::regex("#MSearchBox \\{[^}]*margin-top: 8px;")));
  for (const char *popup : {"#MSearchSelectWindow", "#MSearchResultsWindow"})
    EXPECT_TRUE(
        std::regex_search(search, std::regex(std::string(popup) + " \\{[^}]*display: none;")))
        << popup;
  std::string main = resource("html/quorvex.css");
  // With a start position of 0, rfind can match only at the very beginning. The version is still a
  // placeholder in the embedded sheet, so the next check looks for its name on the first line.
  EXPECT_EQ(main.rfind("/* ", 0), 0u);
  EXPECT_NE(main.substr(0, main.find('\n')).find("quorvex $quorvexversion"), std::string::npos);
  EXPECT_TRUE(std::regex_search(main, std::regex("\\n\\.inherit \\{\\s*display: none;")));
}

TEST(HtmlResources, ScriptsDefineTheirFunctions)
{
  struct Script
  {
    const char *file;
    const char *functions;
  } scripts[] = {
      {"html/dynsections.js",
       "toggleVisibility updateStripes toggleLevel toggleFolder toggleInherit"},
      {"html/svgpan.js", "init handlePan handleZoom handleReset handlePrint"},
  };
  for (const auto &s : scripts)
  {
    std::string js = resource(s.file);
    std::istringstream words(s.functions);
    std::string f;
    // The line break before the keyword accepts only functions that start at the beginning of a
    // line, so an indented inner function does not count.
    while (words >> f)
      EXPECT_TRUE(std::regex_search(js, std::regex("\\nfunction " + f + "\\(")))
          << s.file << " " << f;
  }
  std::string svgpan = resource("html/svgpan.js");
  // The quoted names are element ids and the last three are variables; the graph page written in
  // htmlpages_test.cpp supplies them.
  for (const char *name :
       {"'viewport'", "'graph'", "registerShow", "sectionId", "viewWidth", "viewHeight"})
    EXPECT_NE(svgpan.find(name), std::string::npos) << name;
  EXPECT_EQ(resource("html/no-such-file"), "");
}
