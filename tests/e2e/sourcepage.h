// The check of a written source page shared by the highlighter tests of several languages.
#ifndef TESTS_E2E_SOURCEPAGE_H
#define TESTS_E2E_SOURCEPAGE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2eutil.h"

/** A source page of the HTML output, the number of lines of its source and the markup it
 *  must hold. */
struct SourcePage
{
  const char *file;
  int lines;
  std::vector<std::string> parts;
};

/** Every line of \a p has one anchor and one line element, every part is there, and the
 *  page is well-formed to xmllint's HTML reader. */
inline void expectSourcePage(const TempDir &dir, const SourcePage &p)
{
  std::string page = TempDir::read(dir / ("html/" + std::string(p.file)));
  for (int n = 1; n <= p.lines; ++n)
  {
    char anchor[32];
    snprintf(anchor, sizeof(anchor), "<a name=\"l%05d\"></a>", n);
    EXPECT_EQ(countOf(page, anchor), 1) << p.file << " line " << n;
  }
  EXPECT_EQ(countOf(page, "<div class=\"line\">"), p.lines) << p.file;
  for (const std::string &part : p.parts)
    EXPECT_TRUE(contains(page, part)) << p.file << ": " << part << "\nin:\n" << page;
  std::string check =
      "xmllint --html --noout '" + (dir / ("html/" + std::string(p.file))) + "' 2>&1";
  EXPECT_EQ(system(check.c_str()), 0) << p.file;
}

#endif
