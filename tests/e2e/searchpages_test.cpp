// A run with the server-based search writes its page and scripts, and PHP accepts every
// script it writes.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"

// Runs a one-function project with the server-based search on and checks that the search script
// and the PHP files exist and that PHP can parse them.
TEST(SearchPages, RunWritesThePageAndScripts)
{
  if (system("php --version >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "php-cli is not installed (scripts/deps.sh)";
  TempDir dir;
  dir.write("a.h", "/** A function. */\nvoid f();\n");
  dir.write("Revororu", "INPUT = a.h\nGENERATE_LATEX = NO\nQUIET = YES\n"
                        "SEARCHENGINE = YES\nSERVER_BASED_SEARCH = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "Failed to open")) << r.err;
  EXPECT_TRUE(exists(dir / "html/search/search.js"));
  for (const char *f :
       {"search.php", "search-config.php", "search-functions.php", "search-opensearch.php"})
  {
    std::string path = dir / (std::string("html/") + f);
    ASSERT_TRUE(exists(path)) << f;
    // With -l PHP only checks the syntax and does not run the script. Its output is dropped, so
    // the exit status alone decides.
    EXPECT_EQ(system(("php -l '" + path + "' >/dev/null 2>&1").c_str()), 0) << f;
  }
}
