// The pages and scripts of the server-based and the external search: the PHP scripts run
// under PHP's own web server against a small index written here; the external page is opened
// in a browser by tests/e2e/htmlsearch_browser.py, which asks for it through
// QUORVEX_SEARCH_PAGES.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "config.h"
#include "config/testutil.h"
#include "htmlgen.h"
#include "language.h"
#include "layout.h"
#include "outputlist.h"
#include "quorvex.h"
#include "translator.h"

extern char **environ;

namespace
{
bool havePhp()
{
  return std::system("php --version >/dev/null 2>&1") == 0;
}

/** The output of \a command (stdout and stderr) and whether it exited with 0. */
bool run(const std::string &command, std::string *output = nullptr)
{
  TempDir tmp;
  std::string out = tmp / "out";
  int rc = std::system((command + " >'" + out + "' 2>&1").c_str());
  if (output) *output = readFile(out);
  return rc == 0;
}

/** A directory with the search set up: a run with the server-based search on, the options
 *  \a options, one tab, and the style sheets and images the pages use. */
void setUpRun(const std::string &outDir, const std::function<void()> &options)
{
  Config::instance()->init();
  Config_getString("HTML_OUTPUT") = outDir.c_str();
  Config_getBool("SEARCHENGINE") = true;
  Config_getBool("SERVER_BASED_SEARCH") = true;
  if (options) options();
  setTranslator("English");
  Quorvex::htmlFileExtension = ".html";

  using NE = LayoutNavEntry;
  NE *root = LayoutDocManager::instance().rootNavEntry();
  root->clear();
  new NE(root, NE::MainPage, true, "index", "Main Page", "");

  HtmlGenerator::init();
  HtmlGenerator::writeTabData();
  {
    OutputList ol;
    ol.add(new HtmlGenerator);
    ol.writeStyleInfo(0);
  }
  mkdir((outDir + "/search").c_str(), 0755);
  HtmlGenerator::writeSearchData((outDir + "/search").c_str());
}

/** As setUpRun, with the external search on as well. */
void setUpExternalRun(const std::string &outDir, const std::function<void()> &options)
{
  setUpRun(outDir,
           [&]
           {
             Config_getBool("EXTERNAL_SEARCH") = true;
             if (options) options();
           });
}

/** The checker's complaints about \a page, empty when it is valid XHTML. */
std::string validate(const std::string &page)
{
  std::string text;
  if (!run("xmllint --noout --valid --nonet '" + page + "'", &text) && text.empty())
    text = "xmllint failed to run";
  return text;
}

// ---- a search index file ----

struct IndexDoc
{
  std::string name, url;
};

struct IndexWord
{
  std::string word;
  std::vector<std::pair<int, uint32_t>> docs; // document number, frequency value
};

void putInt(std::string &s, size_t at, uint32_t v)
{
  s[at] = (char)(v >> 24);
  s[at + 1] = (char)(v >> 16);
  s[at + 2] = (char)(v >> 8);
  s[at + 3] = (char)v;
}

void addInt(std::string &s, uint32_t v)
{
  s.append(4, '\0');
  putInt(s, s.size() - 4, v);
}

/** The bytes of an index holding \a words of the documents \a docs. */
std::string buildIndex(const std::vector<IndexDoc> &docs, const std::vector<IndexWord> &words)
{
  std::map<int, std::vector<const IndexWord *>> buckets;
  for (const auto &w : words)
    buckets[(unsigned char)w.word[0] * 256 + (unsigned char)w.word[1]].push_back(&w);

  std::string s = "QVXS";
  s.append(65536 * 4, '\0');
  std::map<const IndexWord *, size_t> statsSlot; // where a word's statistics offset goes
  for (const auto &[hash, list] : buckets)
  {
    putInt(s, 4 + 4 * (size_t)hash, (uint32_t)s.size());
    for (const IndexWord *w : list)
    {
      s += w->word;
      s += '\0';
      statsSlot[w] = s.size();
      addInt(s, 0);
    }
    s += '\0';
  }
  std::vector<std::vector<size_t>> docSlots(docs.size());
  for (const auto &w : words)
  {
    putInt(s, statsSlot[&w], (uint32_t)s.size());
    addInt(s, (uint32_t)w.docs.size());
    for (const auto &[doc, freq] : w.docs)
    {
      docSlots[(size_t)doc].push_back(s.size());
      addInt(s, 0);
      addInt(s, freq);
    }
  }
  for (size_t i = 0; i < docs.size(); i++)
  {
    for (size_t slot : docSlots[i])
      putInt(s, slot, (uint32_t)s.size());
    s += docs[i].name;
    s += '\0';
    s += docs[i].url;
    s += '\0';
  }
  return s;
}

// ---- PHP's built-in web server ----

struct Reply
{
  std::string head, body;
};

class PhpServer
{
public:
  /** Serves \a root on a free loopback port; false when the server did not come up. */
  bool start(const std::string &root)
  {
    m_port = freePort();
    std::string address = "127.0.0.1:" + std::to_string(m_port);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char *argv[] = {"php", "-S", address.c_str(), "-t", root.c_str(), nullptr};
    int rc = posix_spawnp(&m_pid, "php", &actions, nullptr, const_cast<char **>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
    {
      m_pid = 0;
      return false;
    }
    for (int i = 0; i < 100; i++)
    {
      int fd = connectTo();
      if (fd >= 0)
      {
        close(fd);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  ~PhpServer()
  {
    if (m_pid > 0)
    {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
  }
  int port() const { return m_port; }

  /** The answer to a GET of \a path, sent with the host name \a host. */
  Reply get(const std::string &path, const std::string &host = "") const
  {
    Reply reply;
    int fd = connectTo();
    if (fd < 0) return reply;
    std::string request = "GET " + path + " HTTP/1.0\r\nHost: " +
                          (host.empty() ? "127.0.0.1:" + std::to_string(m_port) : host) +
                          "\r\n\r\n";
    if (write(fd, request.data(), request.size()) != (ssize_t)request.size())
    {
      close(fd);
      return reply;
    }
    std::string all;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
      all.append(buf, (size_t)n);
    close(fd);
    size_t end = all.find("\r\n\r\n");
    if (end == std::string::npos) return reply;
    reply.head = all.substr(0, end);
    reply.body = all.substr(end + 4);
    return reply;
  }

private:
  static int freePort()
  {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (bind(fd, (sockaddr *)&a, sizeof a) == 0 && getsockname(fd, (sockaddr *)&a, &len) == 0)
      port = ntohs(a.sin_port);
    close(fd);
    return port;
  }
  int connectTo() const
  {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons((uint16_t)m_port);
    if (connect(fd, (sockaddr *)&a, sizeof a) == 0) return fd;
    close(fd);
    return -1;
  }
  pid_t m_pid = 0;
  int m_port = 0;
};

/** The document links of a result page, in order: "name -> url". */
std::vector<std::string> resultLinks(const std::string &page)
{
  std::vector<std::string> links;
  const std::string start = "<a class=\"el\" href=\"";
  for (size_t p = page.find(start); p != std::string::npos; p = page.find(start, p + 1))
  {
    size_t urlEnd = page.find('"', p + start.size());
    size_t nameEnd = page.find("</a>", urlEnd);
    std::string url = page.substr(p + start.size(), urlEnd - p - start.size());
    std::string name = page.substr(urlEnd + 2, nameEnd - urlEnd - 2);
    links.push_back(name + " -> " + url);
  }
  return links;
}

std::string between(const std::string &s, const std::string &from, const std::string &to)
{
  size_t b = s.find(from);
  if (b == std::string::npos) return "<missing " + from + ">";
  size_t e = s.find(to, b + from.size());
  if (e == std::string::npos) return "<missing " + to + ">";
  return s.substr(b, e + to.size() - b);
}
} // namespace

// The configuration script holds every value as a literal PHP never evaluates: PHP reads
// back exactly what the generator wrote, and a project name made to run code does nothing.
TEST(HtmlSearchConfig, PhpReadsBackEveryValue)
{
  if (!havePhp()) GTEST_SKIP() << "php-cli is not installed (scripts/deps.sh)";
  const struct
  {
    const char *projectName;
    bool treeView, disableIndex;
  } cases[] = {
      {"A \"B\" $c {${d}}", true, false},
      {"{${system('touch pwned')}} $_GET['c']", false, true},
      {"it's C:\\dir\\ \\' end\\", true, true},
      {"", false, false},
  };
  for (const auto &c : cases)
  {
    EXPECT_IN_CHILD({
      TempDir out;
      std::string dir = out.path() + "/html";
      setUpRun(dir,
               [&]
               {
                 Config_getString("PROJECT_NAME") = c.projectName;
                 Config_getBool("GENERATE_TREEVIEW") = c.treeView;
                 Config_getBool("DISABLE_INDEX") = c.disableIndex;
                 // a time in the logo line could change between writing and reading
                 Config_getBool("HTML_TIMESTAMP") = false;
               });
      HtmlGenerator::writeSearchPage();
      std::string config = dir + "/search-config.php";
      std::string lint;
      if (!run("php -l '" + config + "'", &lint))
      {
        fprintf(stderr, "%s: php -l: %s\n", c.projectName, lint.c_str());
        return false;
      }
      // every value ended by a NUL, read in the output directory, so an evaluated
      // command would leave its file there
      std::string got;
      run("cd '" + dir +
              "' && php -r 'require \"search-config.php\";"
              " $v = array($config[\"PROJECT_NAME\"],"
              " var_export($config[\"GENERATE_TREEVIEW\"], true),"
              " var_export($config[\"DISABLE_INDEX\"], true));"
              " foreach (array(\"search_results_title\", \"search_matches\", \"search\","
              " \"split_bar\", \"logo\") as $k) $v[] = $translator[$k];"
              " foreach ($translator[\"search_results\"] as $p) $v[] = $p;"
              " foreach ($v as $x) echo $x, \"\\0\";'",
          &got);
      Translator *tr = theTranslator;
      std::string want;
      for (const QCString &v :
           {QCString(c.projectName), QCString(c.treeView ? "true" : "false"),
            QCString(c.disableIndex ? "true" : "false"), tr->trSearchResultsTitle(),
            tr->trSearchMatches(), tr->trSearch(), writeSplitBarAsString("search", ""),
            writeLogoAsString(""), tr->trSearchResults(0), tr->trSearchResults(1),
            tr->trSearchResults(2)})
      {
        want += v.data() ? v.data() : "";
        want += '\0';
      }
      bool ok = got == want && !exists(dir + "/pwned");
      if (!ok) fprintf(stderr, "%s:\ngot  %s\nwant %s\n", c.projectName, got.c_str(), want.c_str());
      return ok;
    }) << c.projectName;
  }
}

TEST(HtmlSearchConfig, MarkerOfTheCountReachesPhpUnchanged)
{
  EXPECT_IN_CHILD({
    TempDir out;
    setUpRun(out.path() + "/html", nullptr);
    HtmlGenerator::writeSearchPage();
    std::string config = readFile(out.path() + "/html/search-config.php");
    return config.find("    2 => 'Found <b>$num</b> documents matching your query. "
                       "Showing best matches first.',\n") != std::string::npos &&
           config.compare(0, 7, "<?php\n\n") == 0 && config.find("<script") == std::string::npos;
  });
}

// A file that cannot be written is reported with its path; the others are still written.
TEST(HtmlSearchPages, UnwritableFilesAreReported)
{
  EXPECT_IN_CHILD({
    TempDir out;
    std::string dir = out.path() + "/html";
    setUpRun(dir, nullptr);
    // a directory where a file should go cannot be opened for writing
    mkdir((dir + "/search-config.php").c_str(), 0755);
    mkdir((dir + "/search.html").c_str(), 0755);
    std::filesystem::remove_all(dir + "/search");
    testing::internal::CaptureStderr();
    HtmlGenerator::writeSearchPage();
    HtmlGenerator::writeExternalSearchPage();
    std::string errors = testing::internal::GetCapturedStderr();
    bool ok = true;
    for (const char *f : {"search-config.php", "search/search.js", "search.html"})
    {
      std::string line = "Failed to open file '" + dir + "/" + f + "' for writing...";
      if (errors.find(line) == std::string::npos)
      {
        fprintf(stderr, "no report for %s in:\n%s\n", f, errors.c_str());
        ok = false;
      }
    }
    for (const char *f : {"search-functions.php", "search-opensearch.php", "search.php"})
      if (!exists(dir + "/" + f)) ok = false;
    return ok;
  });
}

TEST(HtmlExternalSearch, TagMapOfTheMappings)
{
  const struct
  {
    std::vector<const char *> mappings;
    const char *tagMap;
  } cases[] = {
      {{}, "var tagMap = {\n};\n\n"},
      {{"lib=../lib/html", " other = http://example.org/docs "},
       "var tagMap = {\n  \"lib\": \"../lib/html\",\n  \"other\": "
       "\"http://example.org/docs\"\n};\n\n"},
      {{"noequals", "lib=../lib", "=nodestination", "notag=", " = ", "last=x=y"},
       "var tagMap = {\n  \"lib\": \"../lib\",\n  \"last\": \"x=y\"\n};\n\n"},
      {{"only=", "alone"}, "var tagMap = {\n};\n\n"},
  };
  for (const auto &c : cases)
  {
    EXPECT_IN_CHILD({
      TempDir out;
      std::string dir = out.path() + "/html";
      setUpExternalRun(dir,
                       [&]
                       {
                         for (const char *m : c.mappings)
                           Config_getList("EXTRA_SEARCH_MAPPINGS").push_back(m);
                       });
      HtmlGenerator::writeExternalSearchPage();
      std::string got = between(readFile(dir + "/search/search.js"), "var tagMap", "};\n\n");
      if (got != c.tagMap) fprintf(stderr, "got:\n%s\nwant:\n%s\n", got.c_str(), c.tagMap);
      return got == c.tagMap;
    });
  }
}

TEST(HtmlExternalSearch, SettingsAndStartOfTheScript)
{
  EXPECT_IN_CHILD({
    TempDir out;
    std::string dir = out.path() + "/html";
    setUpExternalRun(dir,
                     [] { Config_getString("SEARCHENGINE_URL") = "http://127.0.0.1:9/engine"; });
    HtmlGenerator::writeExternalSearchPage();
    std::string js = readFile(dir + "/search/search.js");
    const char *head =
        "var searchResultsText=[\"Sorry, no documents matching your query.\","
        "\"Found <b>1</b> document matching your query.\","
        "\"Found <b>$num</b> documents matching your query. Showing best matches first.\"];\n"
        "var serverUrl=\"http://127.0.0.1:9/engine\";\n"
        "var tagMap = {\n};\n\n";
    const char *tail = "$(document).ready(function() {\n"
                       "  var query = trim(getURLParameter('query'));\n"
                       "  if (query) {\n"
                       "    searchFor(query,0,20);\n"
                       "  } else {\n"
                       "    var results = $('#searchresults');\n"
                       "    results.html('<p>Sorry, no documents matching your query.</p>');\n"
                       "  }\n"
                       "});\n";
    bool ok = js.compare(0, strlen(head), head) == 0 && js.size() > strlen(tail) &&
              js.compare(js.size() - strlen(tail), strlen(tail), tail) == 0 &&
              js.find("function searchFor(") != std::string::npos;
    // the page writes its results into the division the script fills
    std::string page = readFile(dir + "/search.html");
    ok = ok && page.find("<div id=\"searchresults\"></div>") != std::string::npos &&
         page.find("var searchBox = new SearchBox(\"searchBox\", \"search\",false,'Search');") !=
             std::string::npos;
    if (!ok) fprintf(stderr, "%s\n", js.c_str());
    return ok;
  });
}

// ---- the server-based search under PHP's web server ----

namespace
{
/** Documents and words of the fixture index. */
const std::vector<IndexDoc> g_docs = {
    {"Alpha", "alpha.html"},                     // 0: foo
    {"Beta", "beta.html#b1"},                    // 1: foobar, qux
    {"Gamma<T> & \"co\"", "gamma.html?a=1&b=2"}, // 2: qux
    {"Delta", "delta.html"},                     // 3: hiword once in a title
    {"Epsilon", "epsilon.html"},                 // 4: hiword twice in the text
};
const std::vector<IndexWord> g_words = {
    // the prefix match comes first in the word list: only its rank puts the whole word first
    {"foobar", {{1, 2}}},
    {"foo", {{0, 2}}},
    {"qux", {{1, 2}, {2, 2}}},
    {"hiword", {{3, 3}, {4, 4}}},
    {"a<b", {{2, 4}}},
    {"f", {{0, 2}}}, // never reached: a one-letter word has no hash entry
};

/** An output directory per kind of index below one root, served by PHP. */
class ServerSearch : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    if (!havePhp()) return;
    s_root = new TempDir;
    // each output in a run of its own: the pages read their options once per run
    const struct
    {
      const char *dir;
      std::function<void()> options;
    } outputs[] = {
        {"good", nullptr},
        {"missing", nullptr},
        {"badheader", nullptr},
        {"noindex",
         []
         {
           Config_getBool("DISABLE_INDEX") = true;
           Config_getBool("GENERATE_TREEVIEW") = true;
         }},
    };
    for (const auto &o : outputs)
    {
      ASSERT_TRUE(inChild(
          [&]
          {
            setUpRun(s_root->path() + "/" + o.dir, o.options);
            HtmlGenerator::writeSearchPage();
            return true;
          }))
          << o.dir;
    }
    writeFile(s_root->path() + "/good/search/search.idx", buildIndex(g_docs, g_words));
    writeFile(s_root->path() + "/noindex/search/search.idx", buildIndex(g_docs, g_words));
    writeFile(s_root->path() + "/badheader/search/search.idx", "QVXT" + std::string(262144, '\0'));
    s_server = new PhpServer;
    ASSERT_TRUE(s_server->start(s_root->path()));
  }
  static void TearDownTestSuite()
  {
    delete s_server;
    delete s_root;
    s_server = nullptr;
    s_root = nullptr;
  }
  void SetUp() override
  {
    if (!havePhp()) GTEST_SKIP() << "php-cli is not installed (scripts/deps.sh)";
  }
  static std::string search(const std::string &query, const char *dir = "good")
  {
    return s_server->get(std::string("/") + dir + "/search.php?query=" + query).body;
  }
  static TempDir *s_root;
  static PhpServer *s_server;
};
TempDir *ServerSearch::s_root = nullptr;
PhpServer *ServerSearch::s_server = nullptr;
} // namespace

TEST_F(ServerSearch, QueriesFindRankAndFilter)
{
  const struct
  {
    const char *query; // as sent, URL-encoded
    std::vector<std::string> links;
  } cases[] = {
      // by prefix, the whole word first at equal frequency and priority
      {"foo", {"Alpha -> alpha.html", "Beta -> beta.html#b1"}},
      {"FOO", {"Alpha -> alpha.html", "Beta -> beta.html#b1"}},
      // Beta's ranks for foobar and qux add up to more than Alpha's for foo
      {"foo+qux",
       {"Beta -> beta.html#b1", "Alpha -> alpha.html",
        "Gamma&lt;T&gt; &amp; &quot;co&quot; -> gamma.html?a=1&amp;b=2"}},
      {"%2Bfoo+qux", {"Beta -> beta.html#b1", "Alpha -> alpha.html"}},
      {"qux+%2Bfoo", {"Beta -> beta.html#b1", "Alpha -> alpha.html"}},
      {"-foo+qux", {"Gamma&lt;T&gt; &amp; &quot;co&quot; -> gamma.html?a=1&amp;b=2"}},
      {"%2Bfoo+-qux", {"Alpha -> alpha.html"}},
      // a title place outweighs more occurrences in the text
      {"hiword", {"Delta -> delta.html", "Epsilon -> epsilon.html"}},
      {"f", {}},
      {"fo", {"Beta -> beta.html#b1", "Alpha -> alpha.html"}},
      {"zz", {}},
      {"", {}},
  };
  for (const auto &c : cases)
  {
    std::string page = search(c.query);
    EXPECT_EQ(resultLinks(page), c.links) << c.query;
    const char *count = c.links.empty()       ? "Sorry, no documents matching your query."
                        : c.links.size() == 1 ? "Found <b>1</b> document matching your query."
                                              : nullptr;
    if (count) EXPECT_NE(page.find(count), std::string::npos) << c.query;
  }
  EXPECT_NE(search("foo+qux").find("Found <b>3</b> documents matching your query. Showing best "
                                   "matches first."),
            std::string::npos);
}

TEST_F(ServerSearch, ResultRowsShowTheMatches)
{
  std::string page = search("foo+qux");
  EXPECT_NE(page.find("  <tr>\n    <td align=\"right\">1.</td><td><a class=\"el\" "
                      "href=\"beta.html#b1\">Beta</a></td>\n  </tr>\n  <tr>\n    <td></td>"
                      "<td class=\"tiny\">Matches: <b>foo</b>bar(1) <b>qux</b>(1)     </td>\n"
                      "  </tr>\n"),
            std::string::npos)
      << page;
  // the form the tab row left open is finished with the query, cleaned, as its value
  EXPECT_NE(page.find("<input type=\"text\" id=\"MSearchField\" name=\"query\" value=\"foo "
                      "qux\" size=\"20\""),
            std::string::npos);
  // the footer ends the page once
  size_t end = page.find("</html>");
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(page.find("</body>"), page.rfind("</body>"));
  EXPECT_EQ(page.substr(end), "</html>\n");
}

TEST_F(ServerSearch, QueryTextIsNeverMarkup)
{
  for (const char *query : {"%3Cscript%3Ealert(1)%3C%2Fscript%3E", "a%3Cb",
                            "%22%3E%3Cimg+src%3Dx+onerror%3Dalert(1)%3E"})
  {
    std::string page = search(query);
    EXPECT_EQ(page.find("<script>"), std::string::npos) << query;
    EXPECT_EQ(page.find("<img src=x"), std::string::npos) << query;
  }
  // a matched word with markup characters is shown as text
  std::string page = search("a%3Cb");
  EXPECT_NE(page.find("Matches: <b>a&lt;b</b>(2) "), std::string::npos) << page;
  EXPECT_NE(page.find("value=\"a b\""), std::string::npos);
  // an array where one value belongs is no query
  EXPECT_NE(s_server->get("/good/search.php?query[]=foo").body.find("Sorry, no documents"),
            std::string::npos);
}

TEST_F(ServerSearch, BrokenIndexGivesItsMessage)
{
  std::string page = search("foo", "missing");
  EXPECT_NE(page.find("<p>Error: Search index file could NOT be opened!</p>"), std::string::npos)
      << page;
  page = search("foo", "badheader");
  EXPECT_NE(page.find("<p>Error: Header of index file is invalid!</p>"), std::string::npos) << page;
  // the page still ends properly
  EXPECT_NE(page.find("</html>"), std::string::npos);
  EXPECT_NE(s_server->get("/missing/search-opensearch.php?v=json&query=foo")
                .body.find("Error: Search index file could NOT be opened!"),
            std::string::npos);
}

TEST_F(ServerSearch, ResultPageIsValidXhtml)
{
  std::string file = s_root->path() + "/result.html";
  for (const char *query : {"foo+qux", "zz"})
  {
    writeFile(file, search(query));
    EXPECT_EQ(validate(file), "") << query;
  }
  writeFile(file, search("foo", "missing"));
  EXPECT_EQ(validate(file), "");
}

// Without the tab rows the header's title area holds the whole search box; the tree view
// puts its side bar between the form and the results.
TEST_F(ServerSearch, ResultPageWithoutTabsAndWithTreeView)
{
  std::string page = search("foo", "noindex");
  std::string file = s_root->path() + "/noindex.html";
  writeFile(file, page);
  EXPECT_EQ(validate(file), "");
  EXPECT_EQ(page.find("navrow1"), std::string::npos);
  size_t field = page.find("id=\"MSearchField\"");
  EXPECT_NE(field, std::string::npos);
  EXPECT_EQ(field, page.rfind("id=\"MSearchField\""));
  EXPECT_LT(page.find("id=\"titlearea\""), field);
  size_t sideNav = page.find("<div id=\"side-nav\"");
  EXPECT_NE(sideNav, std::string::npos);
  EXPECT_LT(sideNav, page.find("<div class=\"searchresults\">"));
  EXPECT_NE(page.find("</div><!-- doc-contents -->"), std::string::npos);
  EXPECT_EQ(resultLinks(page),
            (std::vector<std::string>{"Alpha -> alpha.html", "Beta -> beta.html#b1"}));
}

TEST_F(ServerSearch, OpenSearchAnswers)
{
  std::string base = "http://127.0.0.1:" + std::to_string(s_server->port()) + "/good";
  Reply description = s_server->get("/good/search-opensearch.php?v=opensearch.xml");
  EXPECT_NE(description.head.find("Content-Type: application/xml"), std::string::npos);
  for (const std::string &url :
       {"<Url type=\"text/html\" method=\"get\" template=\"" + base +
            "/search.php?query={searchTerms}\"/>",
        "<Url type=\"application/x-suggestions+json\" method=\"get\" template=\"" + base +
            "/search-opensearch.php?v=json&amp;query={searchTerms}\"/>",
        "<Url type=\"application/x-suggestions+xml\" method=\"get\" template=\"" + base +
            "/search-opensearch.php?v=xml&amp;query={searchTerms}\"/>",
        std::string("<ShortName>Search My Project</ShortName>")})
  {
    EXPECT_NE(description.body.find(url), std::string::npos) << url << "\n" << description.body;
  }

  std::string file = s_root->path() + "/answer.xml";
  auto wellFormed = [&](const std::string &text)
  {
    writeFile(file, text);
    std::string out;
    bool ok = run("xmllint --noout --nonet '" + file + "'", &out);
    return ok ? std::string() : out;
  };
  EXPECT_EQ(wellFormed(description.body), "");
  // the host name comes from the request: it cannot break the document
  EXPECT_EQ(wellFormed(s_server
                           ->get("/good/search-opensearch.php?v=opensearch.xml",
                                 "x\"/><Url template=\"&amp;<")
                           .body),
            "");

  std::string json = s_server->get("/good/search-opensearch.php?v=json&query=foo+qux").body;
  EXPECT_EQ(json, "[\"foo qux\", [\"foobar\", \"qux\", \"foo\"],"
                  "[\"1 result\", \"2 results\", \"1 result\"]]");
  std::string jsonFile = s_root->path() + "/answer.json";
  writeFile(jsonFile, s_server->get("/good/search-opensearch.php?v=json&query=a%3Cb+%22%5C").body);
  EXPECT_TRUE(
      run("php -r 'exit(json_decode(file_get_contents(\"" + jsonFile + "\")) === null ? 1 : 0);'"));

  std::string xml = s_server->get("/good/search-opensearch.php?v=xml&query=a%3Cb").body;
  EXPECT_EQ(wellFormed(xml), "");
  EXPECT_NE(xml.find("<Query>a&lt;b</Query>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Item><Text>a&lt;b</Text><Description>1 results</Description></Item>"),
            std::string::npos)
      << xml;

  Reply dump = s_server->get("/good/search-opensearch.php?query=%3Cb%3Efoo");
  EXPECT_NE(dump.body.find("Search results for '&lt;b&gt;foo':\n\n"), std::string::npos);
  EXPECT_NE(dump.head.find("text/plain"), std::string::npos);
}

// ---- the page files in each layout ----

TEST(HtmlSearchPages, PagesAreValidXhtml)
{
  const struct
  {
    const char *what;
    std::function<void()> options;
  } configs[] = {
      {"default options", nullptr},
      {"DISABLE_INDEX", [] { Config_getBool("DISABLE_INDEX") = true; }},
      {"GENERATE_TREEVIEW", [] { Config_getBool("GENERATE_TREEVIEW") = true; }},
  };
  for (const auto &c : configs)
  {
    EXPECT_IN_CHILD({
      TempDir out;
      std::string dir = out.path() + "/html";
      setUpExternalRun(dir, c.options);
      HtmlGenerator::writeExternalSearchPage();
      std::string complaints = validate(dir + "/search.html");
      if (!complaints.empty()) fprintf(stderr, "%s:\n%s\n", c.what, complaints.c_str());
      return complaints.empty();
    }) << c.what;
  }
}

// Writes the external search into the directory named by QUORVEX_SEARCH_PAGES for the
// browser script, with the search engine and the mapping it names; without it there is
// nothing to do.
TEST(HtmlSearchPages, BrowserPages)
{
  const char *dir = getenv("QUORVEX_SEARCH_PAGES");
  const char *engine = getenv("QUORVEX_SEARCH_ENGINE");
  if (dir == nullptr || *dir == '\0' || engine == nullptr)
    GTEST_SKIP() << "written only for the browser script";
  EXPECT_IN_CHILD({
    setUpExternalRun(dir,
                     [&]
                     {
                       Config_getString("SEARCHENGINE_URL") = engine;
                       Config_getList("EXTRA_SEARCH_MAPPINGS").push_back("mapped=../other/docs");
                     });
    HtmlGenerator::writeExternalSearchPage();
    return true;
  });
}
