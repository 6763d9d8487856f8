// The directories of a project as a user's run writes them into the tag file: one section per
// directory below the stripped path, nested directories named in their parent's section, and
// page names that do not depend on where the project lies.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"

TEST(Directories, TagFileSectionsFollowTheSourceTree)
{
  TempDir dir;
  for (const char *d : {"src/util", "doc"})
    std::filesystem::create_directories(dir / d);
  dir.write("src/a.h", "/** \\file\n * The first header. */\nint f(void);\n");
  dir.write("src/util/b.h",
            "/** \\file\n * The second header. */\n#include \"a.h\"\nint g(void);\n");
  dir.write("doc/guide.md", "# Guide\n\nText.\n");
  dir.write("Revororu",
            "INPUT = src doc\nRECURSIVE = YES\nINCLUDE_PATH = src\nGENERATE_LATEX = NO\n"
            "GENERATE_TAGFILE = project.tag\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string tag = TempDir::read(dir / "project.tag");
  // the page names are digests of the paths below the project, the same wherever it lies
  EXPECT_TRUE(
      contains(tag, "  <compound kind=\"dir\">\n"
                    "    <name>src</name>\n"
                    "    <path>" +
                        dir.path() +
                        "/src/</path>\n"
                        "    <filename>dir_68267d1309a1af8e8297ef4c3efbcdba.html</filename>\n"
                        "    <dir>src/util</dir>\n"
                        "    <file>a.h</file>\n"
                        "  </compound>\n"))
      << tag;
  EXPECT_TRUE(
      contains(tag, "    <name>src/util</name>\n"
                    "    <path>" +
                        dir.path() +
                        "/src/util/</path>\n"
                        "    <filename>dir_b7878ad5ecbf2506f4125b9d34c97e45.html</filename>\n"
                        "    <file>b.h</file>\n"))
      << tag;
  // a directory of documentation files only is no directory of the tree
  EXPECT_FALSE(contains(tag, "<name>doc</name>")) << tag;
  std::string check = "xmllint --noout '" + (dir / "project.tag") + "' 2>&1";
  EXPECT_EQ(system(check.c_str()), 0);
}
