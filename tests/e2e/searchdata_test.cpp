// The three kinds of search on one fixture project: the data of the search in the browser,
// the word index of the server-side search, and the data for an external indexer.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>

#include "e2e/pagecheck.h"
#include "e2eutil.h"

namespace
{
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/searchdata";

RunResult runFixture(const TempDir &dir, const std::string &extra = "")
{
  std::filesystem::copy(kFixture, dir.path(), std::filesystem::copy_options::recursive);
  dir.write("Revororu", TempDir::read(dir / "Revororu") + extra);
  return runQuorvex(dir, "Revororu");
}

/** A port of 127.0.0.1 that nothing listens on just now. */
int freePort()
{
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  int port = -1;
  if (bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  close(fd);
  return port;
}

/** The entry line of dump.js for \a base and \a id, or "" when there is none. */
std::string entry(const std::string &dump, const std::string &base, const std::string &id)
{
  std::string key = "\n" + base + "\t" + id + "\t";
  size_t at = ("\n" + dump).find(key);
  if (at == std::string::npos) return "";
  size_t end = dump.find('\n', at);
  return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
}
} // namespace

TEST(SearchData, BrowserSearchFilesAndEntries)
{
  if (system("node --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";
  TempDir dir;
  RunResult r = runFixture(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "Failed to open")) << r.err;
  std::string html = dir / "out/html";
  for (const char *f : {"functions_7e", "all_7e", "classes_c3", "all_c3", "all_6f", "classes_66"})
  {
    EXPECT_TRUE(exists(html + "/search/" + f + ".js")) << f;
    EXPECT_TRUE(exists(html + "/search/" + f + ".html")) << f;
  }
  EXPECT_TRUE(exists(html + "/search/nomatches.html"));
  // the results pages load in a frame of every page: the same DTD holds for them
  EXPECT_EQ(xhtmlComplaints(html + "/search"), "");
  int status = 0;
  std::string dump = capture("node " + kFixture + "/dump.js " + html, &status);
  ASSERT_EQ(status, 0) << dump;

  // Foo and foo share an entry; A::Foo and B::Foo have their own with the same id
  EXPECT_TRUE(contains(entry(dump, "classes_66", "foo"), "\tFoo\t")) << dump;
  EXPECT_TRUE(contains(dump, "classes_66\tfoo\tFoo\t../class_a_1_1_foo.html,1,") ||
              contains(dump, "classes_66\tfoo\tFoo\t../classA_1_1Foo.html,1,"))
      << dump;
  int fooEntries = 0;
  for (size_t at = dump.find("\nclasses_66\tfoo\t"); at != std::string::npos;
       at = dump.find("\nclasses_66\tfoo\t", at + 1))
    fooEntries++;
  EXPECT_EQ(fooEntries, 3) << dump;
  // overloads in one class show their argument lists; a member of another class its scope
  std::string run = entry(dump, "functions_72", "run");
  EXPECT_TRUE(contains(run, ",1,A::Foo::run(int n)|")) << run;
  EXPECT_TRUE(contains(run, ",1,A::Foo::run(double d)|")) << run;
  EXPECT_TRUE(contains(run, "B::Foo::run()")) << run;
  // a single global function names its file
  EXPECT_TRUE(contains(entry(dump, "functions_67", "globalrun"), ",1,foo.h")) << dump;
  EXPECT_TRUE(contains(entry(dump, "functions_7e", "_7efoo"), "\t~Foo\t")) << dump;
  EXPECT_TRUE(contains(entry(dump, "all_6f", "operator_3c"), "\toperator&lt;\t")) << dump;
  EXPECT_TRUE(contains(entry(dump, "classes_c3", "_c3_89lan"), "\t\xc3\x89lan\t")) << dump;
  // the PHP namespace's backslash survives as a backslash in the scope text
  EXPECT_TRUE(contains(entry(dump, "functions_75", "update"), ",1,App\\update()")) << dump;
  // the page title keeps its quote, ampersand and backslash
  EXPECT_TRUE(contains(entry(dump, "pages_74", "tom_27s_20a_26b_20at_20c_3a_5c_5cdir"),
                       "\tTom&apos;s A&amp;B at C:\\\\dir\t"))
      << dump;
  // the hidden friend class is filed nowhere; the friend function under all and related
  EXPECT_EQ(entry(dump, "all_62", "bar"), "") << dump;
  EXPECT_EQ(entry(dump, "related_62", "bar"), "") << dump;
  EXPECT_NE(entry(dump, "all_73", "swapfoo"), "") << dump;
  EXPECT_NE(entry(dump, "related_73", "swapfoo"), "") << dump;
  EXPECT_TRUE(contains(dump, "menu\t0\tall\nmenu\t1\tclasses\nmenu\t2\tnamespaces\n")) << dump;
  // the menu of a page lists the same categories under the same numbers
  std::string page = TempDir::read(html + "/classFoo.html");
  EXPECT_TRUE(contains(page, "onclick=\"searchBox.OnSelectItem(0)\"><span "
                             "class=\"SelectionMark\">&#160;</span>All</a>"))
      << page;
}

TEST(SearchData, ServerIndexFindsTheClassWithItsMark)
{
  TempDir dir;
  RunResult r = runFixture(dir, "SERVER_BASED_SEARCH = YES\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string idx = dir / "out/html/search/search.idx";
  ASSERT_TRUE(exists(idx));
  std::string hits = capture("/usr/bin/python3 " QUORVEX_SOURCE_DIR "/tests/index/searchidx.py " +
                             idx + " \xc3\x89lan");
  EXPECT_TRUE(contains(hits, "\xc3\x89lan\tclass_xC3_x89lan.html\tclass \xc3\x89lan\t1\thigh\n"))
      << hits;
  hits =
      capture("/usr/bin/python3 " QUORVEX_SOURCE_DIR "/tests/index/searchidx.py " + idx + " foo");
  // Foo and foo are one word with a hit on each class's page
  EXPECT_TRUE(contains(hits, "foo\tclassFoo.html\tclass Foo\t2\thigh\n")) << hits;
  EXPECT_TRUE(contains(hits, "foo\tclassfoo.html\tclass foo\t2\thigh\n")) << hits;
}

TEST(SearchData, ServerSearchPageRanksTheClassesFirst)
{
  if (system("php --version >/dev/null 2>&1") != 0 || system("curl --version >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "php-cli or curl is not installed (scripts/deps.sh)";
  TempDir dir;
  RunResult r = runFixture(dir, "SERVER_BASED_SEARCH = YES\n");
  ASSERT_EQ(r.status, 0) << r.err;
  int port = freePort();
  ASSERT_GT(port, 0);
  std::string html = dir / "out/html";
  pid_t pid = fork();
  if (pid == 0)
  {
    std::string where = "127.0.0.1:" + std::to_string(port);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execlp("php", "php", "-S", where.c_str(), "-t", html.c_str(), (char *)nullptr);
    _exit(127);
  }
  std::string url = "http://127.0.0.1:" + std::to_string(port) + "/search.php?query=";
  std::string page;
  for (int i = 0; i < 50 && !contains(page, "</html>"); i++)
  {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    page = capture("curl -s '" + url + "foo'");
  }
  std::string model = capture("curl -s '" + url + "model'");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  // the high-priority hits of a class and its members rank above the source page's many plain
  // ones
  const std::string link = "<a class=\"el\" href=\"";
  size_t first = page.find(link);
  ASSERT_NE(first, std::string::npos) << page;
  std::string target = page.substr(first + link.size(), 14);
  EXPECT_TRUE(target == "classFoo.html\"" || target == "classFoo.html#" ||
              target == "classfoo.html\"" || target == "classfoo.html#")
      << page.substr(first, 80);
  EXPECT_TRUE(contains(model, "<a class=\"el\" href=\"classApp_1_1Model.html\">class "
                              "App\\Model</a>"))
      << model;
}

TEST(SearchData, ExternalDataIsWellFormed)
{
  TempDir dir;
  RunResult r = runFixture(dir, "SERVER_BASED_SEARCH = YES\nEXTERNAL_SEARCH = YES\n"
                                "EXTERNAL_SEARCH_ID = libs/proj\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string xml = dir / "out/searchdata.xml";
  ASSERT_TRUE(exists(xml));
  EXPECT_EQ(system(("xmllint --noout " + xml).c_str()), 0);
  std::string data = TempDir::read(xml);
  EXPECT_TRUE(contains(data, "<field name=\"tag\">proj</field>")) << data;
  EXPECT_FALSE(contains(data, "libs/proj"));
  EXPECT_TRUE(contains(data, "<field name=\"name\">A::Foo</field>\n"
                             "    <field name=\"tag\">proj</field>"))
      << data;
  EXPECT_FALSE(contains(data, "-verbose")) << data;
  EXPECT_TRUE(contains(data, "raised")) << data;
  // members are entered without a tag file too: the destructor with its argument list
  EXPECT_TRUE(contains(data, "<field name=\"name\">Foo::~Foo</field>")) << data;
  // a function with "()" has its argument field, a variable none
  EXPECT_TRUE(contains(data, "<field name=\"name\">globalRun</field>\n"
                             "    <field name=\"args\">()</field>"))
      << data;
  EXPECT_TRUE(contains(data, "<field name=\"name\">counter</field>\n"
                             "    <field name=\"tag\">proj</field>\n"
                             "    <field name=\"url\">"))
      << data;
}
