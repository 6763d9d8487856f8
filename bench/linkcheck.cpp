// Runs the end-to-end tests' link checker over a directory of written HTML pages and prints how
// many links lead nowhere, in total and per kind of page and reason, plus the number of empty
// href attributes (a link to the page itself). With -v every broken link is listed as well.
// Usage: bench_linkcheck [-v] <html directory>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "../tests/e2e/pagecheck.h"

namespace
{
/** A coarse name for the kind of page a complaint line is about, from its file name. */
std::string pageKind(const std::string &page)
{
  static const char *const lists[] = {"todo.html", "bug.html", "test.html", "deprecated.html"};
  for (const char *l : lists)
    if (page == l) return "cross-reference list";
  auto has = [&](const char *s) { return page.find(s) != std::string::npos; };
  if (has("_source.html")) return "source page";
  if (has("class") || has("struct") || has("union") || has("interface")) return "class page";
  if (has("namespace")) return "namespace page";
  if (has("group")) return "group page";
  if (has("functions") || has("globals") || has("namespacemembers")) return "member index";
  if (has("_8")) return "file page";
  return "other page";
}

std::string reasonKind(const std::string &why)
{
  if (why.compare(0, 9, "no anchor") == 0) return "missing anchor";
  return why;
}
} // namespace

int main(int argc, char **argv)
{
  bool verbose = argc > 1 && std::strcmp(argv[1], "-v") == 0;
  if (argc != (verbose ? 3 : 2))
  {
    std::fprintf(stderr, "usage: %s [-v] <html directory>\n", argv[0]);
    return 2;
  }
  std::string dir = argv[verbose ? 2 : 1];
  std::string report = linkComplaints(dir);
  std::map<std::string, long> perKind;
  long total = 0;
  size_t start = 0;
  while (start < report.size())
  {
    size_t end = report.find('\n', start);
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(start, end - start);
    start = end + 1;
    // "<page>: <target>: <why>"
    size_t first = line.find(": ");
    size_t last = line.rfind(": ");
    if (first == std::string::npos) continue;
    total++;
    perKind[pageKind(line.substr(0, first)) + ", " + reasonKind(line.substr(last + 2))]++;
    if (verbose) std::printf("%s\n", line.c_str());
  }
  long emptyHrefs = 0;
  for (const auto &page : pagecheck::htmlFiles(dir))
  {
    std::string text = pagecheck::readAll(page);
    for (size_t p = text.find("href=\"\""); p != std::string::npos; p = text.find("href=\"\"", p + 1))
      emptyHrefs++;
  }
  std::printf("links that do not resolve: %ld\n", total);
  for (const auto &k : perKind)
    std::printf("   %6ld  %s\n", k.second, k.first.c_str());
  std::printf("empty href attributes: %ld\n", emptyHrefs);
  return 0;
}
