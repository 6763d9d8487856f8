// Runs the end-to-end tests' checks of the written pages over one output directory, as
// bench/trials.py reads them: the local links and anchors of the HTML pages, the pages against
// the XHTML DTD, the XML compound files against the run's own schema, and the DocBook book.
// Each report follows a line "@@ <name>", one problem a line (xmllint's own, for the validators).
// Usage: bench_trialreaders <output directory>

#include <cstdio>
#include <string>

#include "../tests/e2e/pagecheck.h"

int main(int argc, char **argv)
{
  if (argc != 2)
  {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  auto section = [](const char *name, const std::string &report)
  { std::printf("@@ %s\n%s", name, report.c_str()); };
  if (pagecheck::fs::exists(out + "/html"))
  {
    section("links", linkComplaints(out + "/html"));
    section("xhtml", xhtmlComplaints(out + "/html"));
  }
  if (pagecheck::fs::exists(out + "/xml/compound.xsd"))
    section("xml", pagecheck::compoundSchemaComplaints(out + "/xml"));
  if (pagecheck::fs::exists(out + "/docbook/index.xml")) section("docbook", docbookComplaints(out + "/docbook"));
  return 0;
}
