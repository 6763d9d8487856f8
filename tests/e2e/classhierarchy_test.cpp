// The class hierarchy page through the program, on a project where one class has two bases,
// a documented class has an undocumented base, and a chain of classes is eight long.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "e2eutil.h"

namespace
{

const char *const kSource = "/** \\file */\n"
                            "namespace ns {\n"
                            "/** Root. */ class A {};\n"
                            "/** Left. */ class B : public A {};\n"
                            "/** Right. */ class C : public A {};\n"
                            "/** Both. */ class D : public B, public C {};\n"
                            "/** Below both. */ class E : public D {};\n"
                            "/** A template. */ template <class T> class Tpl {};\n"
                            "class U {};\n"
                            "/** On an undocumented base. */ class V : public U {};\n"
                            "/** Level 0. */ class L0 {};\n"
                            "/** Level 1. */ class L1 : public L0 {};\n"
                            "/** Level 2. */ class L2 : public L1 {};\n"
                            "/** Level 3. */ class L3 : public L2 {};\n"
                            "/** Level 4. */ class L4 : public L3 {};\n"
                            "/** Level 5. */ class L5 : public L4 {};\n"
                            "/** Level 6. */ class L6 : public L5 {};\n"
                            "/** Level 7. */ class L7 : public L6 {};\n"
                            "}\n";

/** Row id of the inline tree ("0_1_") by the page it links to, for every row; a page linked
 *  from two rows is stored under its name and a "+" for the second. */
std::map<std::string, std::string> treeRows(const std::string &page)
{
  std::map<std::string, std::string> rows;
  std::regex row("<tr id=\"row_([0-9_]+)\"[^>]*>.*?<a class=\"el\" href=\"class([^\"]+)\\.html\"");
  for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
  {
    std::string key = (*it)[2].str();
    if (rows.count(key)) key += "+";
    rows[key] = (*it)[1].str();
  }
  return rows;
}

bool modelPassesBuilt()
{
  std::string passes = TempDir::read(QUORVEX_SOURCE_DIR "/src/resolve/passes.h");
  return !contains(passes, "not built yet: computes base-class and usage relations") &&
         !contains(passes, "not built yet: counts the documented structures for the indices");
}

} // namespace

TEST(ClassHierarchy, PageAndGraphicalLink)
{
  // The inheritance relations and the index counters come from passes that land separately.
  if (!modelPassesBuilt())
    GTEST_SKIP() << "the class relations or index counters are not built yet";

  for (bool graphical : {true, false})
  {
    SCOPED_TRACE(graphical ? "graphical hierarchy" : "dot alone");
    TempDir dir;
    dir.write("h.h", kSource);
    dir.write("Revororu", std::string("INPUT = h.h\nGENERATE_LATEX = NO\nQUIET = YES\n"
                                      "HIDE_UNDOC_CLASSES = YES\nHAVE_DOT = YES\n") +
                              "GRAPHICAL_HIERARCHY = " + (graphical ? "YES" : "NO") + "\n");
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string page = TempDir::read(dir / "html/hierarchy.html");
    std::map<std::string, std::string> rows = treeRows(page);
    std::string a = rows["ns_1_1A"];
    ASSERT_FALSE(a.empty()) << page;
    // D under both of its bases, its own sub-class only under the first
    EXPECT_EQ(rows["ns_1_1B"], a + "0_");
    EXPECT_EQ(rows["ns_1_1D"], a + "0_0_");
    EXPECT_EQ(rows["ns_1_1E"], a + "0_0_0_");
    EXPECT_EQ(rows["ns_1_1C"], a + "1_");
    EXPECT_EQ(rows["ns_1_1D+"], a + "1_0_");
    EXPECT_EQ(rows.count("ns_1_1E+"), 0u);
    // the undocumented base is left out, so V is at the top
    EXPECT_EQ(rows["ns_1_1V"].size(), 2u) << rows["ns_1_1V"];
    EXPECT_EQ(rows.count("ns_1_1U"), 0u);
    EXPECT_EQ(rows["ns_1_1L7"], rows["ns_1_1L0"] + "0_0_0_0_0_0_0_");

    EXPECT_EQ(contains(page, "href=\"inherits.html\""), graphical);
    EXPECT_EQ(exists(dir / "html/inherits.html"), graphical);
    std::string check = "xmllint --html --noout '" + (dir / "html/hierarchy.html") + "' 2>&1";
    EXPECT_EQ(system(check.c_str()), 0);
  }
}
