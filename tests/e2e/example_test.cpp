// The bundled example documented as its user documents it, and read back as a reader meets
// it: every page valid, every link leading somewhere, the class template's page complete with
// links into its source, and a tag file that names everything documented.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/pagecheck.h"
#include "e2eutil.h"

namespace
{
namespace fs = std::filesystem;
const std::string kExample = QUORVEX_SOURCE_DIR "/examples/basic";

/** The example copied into \a dir and documented there. */
RunResult documentExample(const TempDir &dir)
{
  fs::copy(kExample, dir.path(), fs::copy_options::recursive);
  return runQuorvex(dir, "Revororu");
}

/** \a html without its tags and entities of white space, trimmed. */
std::string plainText(const std::string &html)
{
  std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
  text = std::regex_replace(text, std::regex("&#160;|&nbsp;"), " ");
  text = pagecheck::decodeEntities(text);
  size_t b = text.find_first_not_of(" \n\t");
  size_t e = text.find_last_not_of(" \n\t");
  return b == std::string::npos ? "" : text.substr(b, e - b + 1);
}

/** The first line of \a file (counted from 1) that declares \a name: a line outside comments
 *  where the name is followed by its parameter list. 0 when there is none. */
int declarationLine(const std::string &file, const std::string &name)
{
  std::ifstream in(file);
  const std::regex decl("(^|[^\\w.])" + name + "\\s*\\(");
  int n = 0;
  for (std::string line; std::getline(in, line);)
  {
    n++;
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '*' || line[first] == '/') continue;
    if (std::regex_search(line, decl)) return n;
  }
  return 0;
}

/** The page links that the navigation and search scripts hold: every quoted "*.html" string,
 *  with its anchor, in the data scripts of \a dir and of its search directory, made relative
 *  to \a dir. */
std::vector<std::string> scriptLinks(const std::string &dir)
{
  std::vector<std::string> links;
  const std::regex quoted("[\"']([^\"'\\s]+\\.html(#[^\"'\\s]*)?)[\"']");
  for (const char *sub : {"", "search"})
  {
    fs::path from = fs::path(dir) / sub;
    for (const auto &e : fs::directory_iterator(from))
    {
      // the data, not the libraries and the search script, which builds its links itself
      std::string name = e.path().filename().string();
      if (e.path().extension() != ".js" || name == "jquery.js" || name == "search.js") continue;
      std::string text = TempDir::read(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it)
        links.push_back((from / std::string((*it)[1])).lexically_normal().lexically_relative(dir));
    }
  }
  return links;
}
} // namespace

TEST(Example, EveryPageValidAndEveryLinkLeadsSomewhere)
{
  TempDir dir;
  RunResult r = documentExample(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  // a user's first run is a clean one
  EXPECT_FALSE(contains(r.err, "Warning") || contains(r.err, "rror")) << r.err;
  const std::string html = dir / "out/html";
  // what the example is there to show
  for (const char *page :
       {"index.html", "usage.html", "todo.html", "bug.html", "group__measures.html",
        "namespacegeo.html", "area_8cpp-example.html", "composite_8h_source.html",
        "classgeo_1_1Composite.html", "navtree.js", "search/search.js"})
    EXPECT_TRUE(exists(html + "/" + page)) << page;

  // the file list holds the sources; the main page and the Markdown page are documentation
  const std::string files = TempDir::read(html + "/files.html");
  for (const char *source : {"composite.h", "shape.h", "shape.cpp"})
    EXPECT_TRUE(contains(files, source)) << source;
  for (const char *doc : {"mainpage", "usage.md"})
    EXPECT_FALSE(contains(files, doc)) << doc;
  for (const auto &e : fs::directory_iterator(html))
    EXPECT_FALSE(contains(e.path().filename().string(), "mainpage")) << e.path();

  EXPECT_EQ(xhtmlComplaints(html), "");
  EXPECT_EQ(linkComplaints(html), "");

  // the tree view's and the search's page lists point at pages and anchors that exist too
  std::vector<std::string> links = scriptLinks(html);
  EXPECT_GT(links.size(), 40u);
  for (const std::string &link : links)
  {
    size_t hash = link.find('#');
    std::string file = html + "/" + link.substr(0, hash);
    if (!exists(file))
    {
      ADD_FAILURE() << "a script links the missing page " << link;
      continue;
    }
    if (hash == std::string::npos) continue;
    pagecheck::PageLinks target = pagecheck::scanPage(TempDir::read(file));
    EXPECT_TRUE(target.anchors.count(link.substr(hash + 1))) << "a script links " << link;
  }
}

TEST(Example, TheClassTemplatePageShowsMembersBaseAndSourceLines)
{
  TempDir dir;
  RunResult r = documentExample(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = dir / "out/html";
  const std::string page = TempDir::read(html + "/classgeo_1_1Composite.html");
  EXPECT_TRUE(contains(page, "Composite&lt; Part &gt; Class Template Reference")) << page;

  // the base class is a link, in words or as a node of the inheritance graph
  const std::regex baseLink(
      "Inherits <a class=\"el\" href=\"classgeo_1_1Shape.html\">geo::Shape</a>|"
      "<area [^>]*href=\"classgeo_1_1Shape.html\"");
  EXPECT_TRUE(std::regex_search(page, baseLink)) << page;

  const std::string header = dir / "src/composite.h";
  const struct
  {
    const char *type, *name, *brief;
  } members[] = {
      {"void", "add", "Adds a copy of part."},
      {"int", "count", "Returns how many parts there are."},
      {"double", "area", "Returns the sum of the parts' areas."},
      {"double", "perimeter", "Returns the sum of the parts' perimeters."},
  };
  for (const auto &m : members)
  {
    SCOPED_TRACE(m.name);
    // the summary row links the member, and the row below it gives its brief description
    std::smatch row;
    ASSERT_TRUE(std::regex_search(
        page, row,
        std::regex(
            std::string("<tr class=\"memitem:(\\w+)\">(?:(?!</tr>)[\\s\\S])*href=\"classgeo_1_1"
                        "Composite.html#\\1\">") +
            m.name + "</a>")));
    const std::string anchor = row[1];
    std::smatch desc;
    ASSERT_TRUE(std::regex_search(page, desc,
                                  std::regex("<tr class=\"memdesc:" + anchor +
                                             "\"><td class=\"mdescLeft\">&#160;</td>"
                                             "<td class=\"mdescRight\">(.*?)</td></tr>")));
    // and a link to the rest below
    EXPECT_EQ(plainText(desc[1]), std::string(m.brief) + "  More...");

    // its documentation: the heading names it once, and its definition line is a link to
    // the line of the source page where it is declared
    size_t at =
        page.find("<a class=\"anchor\" id=\"" + anchor + "\"></a>\n<div class=\"memitem\">");
    ASSERT_NE(at, std::string::npos);
    size_t end = page.find("<a class=\"anchor\" id=", at + 1);
    const std::string doc = page.substr(at, end == std::string::npos ? end : end - at);
    std::smatch heading;
    ASSERT_TRUE(std::regex_search(doc, heading, std::regex("<td class=\"memname\">(.*?)</td>")));
    EXPECT_EQ(plainText(heading[1]), std::string(m.type) + " geo::Composite< Part >::" + m.name)
        << heading[1];
    std::smatch def;
    ASSERT_TRUE(std::regex_search(
        doc, def,
        std::regex("Definition at line <a class=\"el\" href=\"composite_8h_source.html#l(\\d{5})\">"
                   "(\\d+)</a> of file <a class=\"el\" href=\"composite_8h_source.html\">"
                   "composite.h</a>")))
        << doc;
    const int line = declarationLine(header, m.name);
    ASSERT_GT(line, 0);
    EXPECT_EQ(std::stoi(def[1]), line);
    EXPECT_EQ(std::stoi(def[2]), line);
    const std::string source = TempDir::read(html + "/composite_8h_source.html");
    std::smatch shown;
    ASSERT_TRUE(std::regex_search(
        source, shown, std::regex("<a name=\"l" + std::string(def[1]) + "\"></a>(.*?)</div>")));
    EXPECT_TRUE(
        std::regex_search(plainText(shown[1]), std::regex("\\b" + std::string(m.name) + "\\(")))
        << shown[1];
  }
}

TEST(Example, TagFileNamesEveryDocumentedClassAndMember)
{
  TempDir dir;
  RunResult r = documentExample(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string tagPath = dir / "out/shapes.tag";
  ASSERT_TRUE(exists(tagPath));
  int status = 0;
  std::string lint;
  {
    FILE *p = popen(("xmllint --noout '" + tagPath + "' 2>&1").c_str(), "r");
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0)
      lint.append(buf, n);
    status = p ? pclose(p) : -1;
  }
  EXPECT_EQ(status, 0) << lint;
  const std::string tag = TempDir::read(tagPath);

  const struct
  {
    const char *kind, *name;
    std::vector<const char *> members;
  } compounds[] = {
      {"class", "geo::Shape", {"area", "perimeter", "style", "setStyle"}},
      {"class", "geo::Circle", {"Circle", "area", "perimeter"}},
      {"class", "geo::Rectangle", {"Rectangle", "area", "perimeter"}},
      {"class", "geo::Composite", {"add", "count", "area", "perimeter"}},
      {"namespace",
       "geo",
       {"LineStyle", "Solid", "Dashed", "Dotted", "totalArea", "longestPerimeter"}},
      {"file", "shape.h", {"GEO_VERSION"}},
      {"group", "measures", {"totalArea", "longestPerimeter"}},
      {"page", "usage", {}},
  };
  for (const auto &c : compounds)
  {
    SCOPED_TRACE(c.name);
    std::smatch block;
    ASSERT_TRUE(
        std::regex_search(tag, block,
                          std::regex(std::string("<compound kind=\"") + c.kind + "\">\\s*<name>" +
                                     c.name + "</name>((?:(?!</compound>)[\\s\\S])*)</compound>")))
        << tag;
    const std::string body = block[1];
    for (const char *member : c.members)
      EXPECT_TRUE(contains(body, std::string("<name>") + member + "</name>")) << member << body;
  }

  // every member's page and anchor exist, so a project reading the tag file links to them
  const std::regex member("<anchorfile>([^<]+)</anchorfile>\\s*<anchor>([^<]*)</anchor>");
  int members = 0;
  for (std::sregex_iterator it(tag.begin(), tag.end(), member), end; it != end; ++it)
  {
    members++;
    const std::string file = dir / ("out/html/" + std::string((*it)[1]));
    ASSERT_TRUE(exists(file)) << (*it)[1];
    EXPECT_TRUE(pagecheck::scanPage(TempDir::read(file)).anchors.count((*it)[2]))
        << (*it)[1] << "#" << (*it)[2];
  }
  EXPECT_GE(members, 20);

  // and every member a class page lists as its own is in that class's record
  for (const auto &e : fs::directory_iterator(dir / "out/html"))
  {
    const std::string name = e.path().filename().string();
    if (name.rfind("classgeo_1_1", 0) != 0 || contains(name, "-members") ||
        e.path().extension() != ".html")
      continue;
    std::smatch block;
    ASSERT_TRUE(std::regex_search(
        tag, block, std::regex("<filename>" + name + "</filename>((?:(?!</compound>)[\\s\\S])*)")))
        << name;
    const std::string record = block[1];
    const std::string page = TempDir::read(e.path());
    const std::regex ownRow("<tr class=\"memitem:(\\w+)\">");
    int rows = 0;
    for (std::sregex_iterator it(page.begin(), page.end(), ownRow), end; it != end; ++it, rows++)
      EXPECT_TRUE(contains(record, "<anchor>" + std::string((*it)[1]) + "</anchor>"))
          << name << " lists " << (*it)[1];
    EXPECT_GT(rows, 0) << name;
  }
}
