// The directory tree built from the paths of the input files, its disk names and page names,
// and the dependencies that includes make between directories.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config.h"
#include "docfixture.h"
#include "dirfixture.h"
#include "filenames.h"

using dirfixture::DirWorld;

namespace
{

// One file to register. The path has to end in a slash, because addFile() joins path and name
// without adding one. A non-null ref makes the file a reference, for which the test expects no
// directory.
struct InputFile
{
  const char *path;
  const char *name;
  const char *ref = nullptr; // another project's file
};

/** One directory as the tree should have it. */
struct ExpectedDir
{
  // Both the expected name() and the key by which the test looks the directory up, so it needs the
  // trailing slash.
  std::string path;
  // The path without the prefix shared by the tree, slash kept. With the prefix "/p/",
  // "/p/s/xx/ab/" leaves "s/xx/ab/"; with no common prefix the whole path stays, as in "/abs/".
  std::string diskName;
  // Depends on FULL_PATH_NAMES: the disk name without its final slash when the option is on
  // ("src/util"), the last path component when it is off ("ab").
  std::string displayName;
  std::string parent; // empty for a top directory
  // The number of steps up to a top directory, which itself has level 0.
  int level;
  std::vector<std::string> files;
};

// Options, input and expected tree of one scenario. The options belong to the row because they
// shape the result: the stripped paths decide which directories exist, and the full-path option
// how they are displayed.
struct TreeCase
{
  const char *what;
  QStrList stripFromPath;
  bool fullPathNames;
  std::vector<InputFile> files;
  // The order is compared too. It agrees with sorting by display name, not by path: ab, s, xx,
  // although /p/s/ is the ancestor of the other two.
  std::vector<ExpectedDir> dirs; // in the collection's order
};

// A QCString may hold a null pointer, from which a std::string must not be built; it becomes an
// empty string here.
std::string str(const QCString &s)
{
  return s.data() ? s.data() : "";
}

} // namespace

TEST(DirTree, DirectoriesDiskNamesAndLevels)
{
  // The prefix must leave every directory a name of its own. In the row with /p/s/, the prefix
  // stops at "/p/" although all three paths begin with "/p/s/", as otherwise /p/s/ would have an
  // empty disk name. A lone "/a/" likewise loses just the root.
  const std::vector<TreeCase> cases = {
      {"stripped project: nothing at or above the stripped path; documentation and tag-file "
       "files get no directory",
       {"/home/u/proj/"},
       true,
       {{"/home/u/proj/src/", "a.c"},
        {"/home/u/proj/src/util/", "b.c"},
        {"/home/u/proj/include/", "c.h"},
        {"/home/u/proj/doc/", "readme.md"},
        {"/home/u/proj/ext/", "e.h", "other.tag"}},
       {{"/home/u/proj/include/", "include/", "include", "", 0, {"c.h"}},
        {"/home/u/proj/src/", "src/", "src", "", 0, {"a.c"}},
        {"/home/u/proj/src/util/", "src/util/", "src/util", "/home/u/proj/src/", 1, {"b.c"}}}},
      {"a single directory keeps the root as prefix",
       {},
       false,
       {{"/a/", "f.c"}},
       {{"/a/", "a/", "a", "", 0, {"f.c"}}}},
      {"two top directories share only the root",
       {},
       false,
       {{"/x/", "f.c"}, {"/y/", "g.c"}},
       {{"/x/", "x/", "x", "", 0, {"f.c"}}, {"/y/", "y/", "y", "", 0, {"g.c"}}}},
      {"the prefix is cut back to what every directory extends",
       {"/p/"},
       false,
       {{"/p/s/xx/ab/", "h.c"}, {"/p/s/", "f.c"}, {"/p/s/xx/", "g.c"}},
       {{"/p/s/xx/ab/", "s/xx/ab/", "ab", "/p/s/xx/", 2, {"h.c"}},
        {"/p/s/", "s/", "s", "", 0, {"f.c"}},
        {"/p/s/xx/", "s/xx/", "xx", "/p/s/", 1, {"g.c"}}}},
      {"a relative path has no prefix",
       {},
       true,
       {{"src/", "a.c"}, {"src/", "b.c"}},
       {{"src/", "src/", "src", "", 0, {"a.c", "b.c"}}}},
      {"absolute and relative directories share nothing, not even the root",
       {},
       false,
       {{"/abs/", "a.c"}, {"rel/", "b.c"}},
       {{"/abs/", "/abs/", "abs", "", 0, {"a.c"}}, {"rel/", "rel/", "rel", "", 0, {"b.c"}}}},
  };
  for (const TreeCase &c : cases)
    EXPECT_SCENARIO({
      Config_getList("STRIP_FROM_PATH") = c.stripFromPath;
      Config_getBool("FULL_PATH_NAMES") = c.fullPathNames;
      DirWorld w;
      std::vector<FileDef *> files;
      for (const InputFile &f : c.files)
        files.push_back(w.addFile(f.path, f.name, true, f.ref));
      buildDirectories();
      computeDirDependencies();
      std::vector<std::string> paths;
      for (DirDef *dd : *Quorvex::directories)
        paths.push_back(str(dd->name()));
      std::vector<std::string> expectedPaths;
      for (const ExpectedDir &e : c.dirs)
        expectedPaths.push_back(e.path);
      ASSERT_EQ(paths, expectedPaths) << c.what;
      for (const ExpectedDir &e : c.dirs)
      {
        // The fatal comparison of the path lists comes first, since dd is dereferenced below
        // without a null check.
        DirDef *dd = DirWorld::dir(e.path.c_str());
        EXPECT_EQ(str(dd->diskName()), e.diskName) << e.path;
        // The expected name is computed with md5Hex() from the row's disk name, so this checks
        // what is hashed. KnownPageName checks the resulting digests against literals.
        EXPECT_EQ(str(dd->getOutputFileBase()),
                  "dir_" + str(md5Hex(e.diskName.data(), e.diskName.size())))
            << e.path;
        EXPECT_EQ(str(dd->displayName()), e.displayName) << e.path;
        // A missing parent is turned into an empty string to match the table's notation for a top
        // directory.
        EXPECT_EQ(dd->parent() ? str(dd->parent()->name()) : std::string(), e.parent) << e.path;
        if (dd->parent()) EXPECT_EQ(dd->getOuterScope(), dd->parent()) << e.path;
        EXPECT_EQ(dd->level(), e.level) << e.path;
        std::vector<std::string> names;
        // Membership is recorded on both sides: the directory lists the file and the file points
        // back to the directory. Both must agree.
        for (FileDef *fd : *dd->getFiles())
        {
          names.push_back(str(fd->name()));
          EXPECT_EQ(fd->getDirDef(), dd) << fd->name();
        }
        EXPECT_EQ(names, e.files) << e.path;
        // No directory in the table was given documentation of its own, so being linkable must not
        // depend on it.
        EXPECT_TRUE(dd->isLinkable());
      }
      for (FileDef *fd : files)
        if (fd->isReference() || fd->isDocumentationFile())
          EXPECT_EQ(fd->getDirDef(), nullptr) << fd->name();
    }) << c.what;
}

// Literal digests catch a change in the hash that a computed expectation would follow unnoticed.
// The one file lies in src/util/, so src/ exists purely as an intermediate directory. The last
// checks show that isParentOf() has a direction and that a directory is not its own parent.
TEST(DirTree, KnownPageName)
{
  // the page name is the digest of the disk name, not of the full path
  EXPECT_SCENARIO({
    Config_getList("STRIP_FROM_PATH") = QStrList{"/home/u/proj/"};
    DirWorld w;
    w.addFile("/home/u/proj/src/util/", "b.c");
    buildDirectories();
    EXPECT_EQ(DirWorld::dir("/home/u/proj/src/")->getOutputFileBase(),
              "dir_68267d1309a1af8e8297ef4c3efbcdba");
    EXPECT_EQ(DirWorld::dir("/home/u/proj/src/util/")->getOutputFileBase(),
              "dir_b7878ad5ecbf2506f4125b9d34c97e45");
    EXPECT_TRUE(
        DirWorld::dir("/home/u/proj/src/")->isParentOf(DirWorld::dir("/home/u/proj/src/util/")));
    EXPECT_FALSE(
        DirWorld::dir("/home/u/proj/src/util/")->isParentOf(DirWorld::dir("/home/u/proj/src/")));
    EXPECT_FALSE(
        DirWorld::dir("/home/u/proj/src/")->isParentOf(DirWorld::dir("/home/u/proj/src/")));
  });
}

// The comparison covers as many characters as the path has, so a path matches when it is a leading
// part of an entry, not the other way round.
TEST(DirTree, MatchPathIgnoresCaseOverThePathsLength)
{
  struct Row
  {
    const char *path;
    QStrList list;
    bool match;
  };
  // For "/home/", the first entry fails and the search goes on to "/Home/U/", whose first 6
  // characters match without regard to case. "/home/u/proj/src/" has 17 characters against 13 in
  // its entry and cannot match; "/home/x/" differs in the seventh. An empty list matches nothing.
  const std::vector<Row> rows = {
      {"/home/", {"/other/", "/Home/U/"}, true}, // an entry begins with the path
      {"/HOME/u/", {"/home/u/proj/"}, true},
      {"/home/u/proj/src/", {"/home/u/proj/"}, false}, // the entry is shorter
      {"/home/x/", {"/home/u/"}, false},
      {"/home/", {}, false},
  };
  for (const Row &r : rows)
    EXPECT_EQ(DirDef::matchPath(r.path, r.list), r.match) << r.path;
}

// A repeated path returns the existing object, so pointers to it stay usable and the collection
// has no duplicate. A null path is reported on stderr and returns null without ending the program;
// the final count of 1 shows that it added nothing.
TEST(DirTree, NewDirectoryOncePerPathAndNullPathReported)
{
  EXPECT_SCENARIO({
    DirWorld w;
    DirDef *d = DirDef::createNewDir("/a/");
    EXPECT_EQ(DirDef::createNewDir("/a/"), d);
    testing::internal::CaptureStderr();
    EXPECT_EQ(DirDef::createNewDir(nullptr), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ASSERT: \"path != nullptr\""), std::string::npos) << err;
    EXPECT_EQ(Quorvex::directories->count(), 1u);
  });
}

// ---------------------------------------------------------------------------
// Dependencies

namespace
{

/** Every recorded dependency as "from -> to [pairs]", "(inherited)" marked, in the
 *  collection's order and each directory's order of dependencies. */
std::vector<std::string> dependencies()
{
  // A directory without dependencies contributes no string, so an empty result means that no
  // directory depends on another.
  std::vector<std::string> r;
  for (DirDef *dd : *Quorvex::directories)
    for (UsedDir *ud : *dd->usedDirs())
    {
      std::string s = str(dd->shortName()) + " -> " + str(ud->dir()->shortName()) + " [";
      bool first = true;
      for (FilePair *fp : ud->filePairs())
      {
        s += (first ? "" : ", ") + str(fp->source()->name()) + ">" + str(fp->destination()->name());
        first = false;
      }
      s += "]";
      if (ud->inherited()) s += " (inherited)";
      r.push_back(s);
    }
  return r;
}

/** The tree a/x and y/z/w below the stripped /r/, with one file in each directory. */
struct DepWorld : DirWorld
{
  // These are files, not directories: x is /r/a/x/x.c, while "x" in the strings from
  // dependencies() is the directory /r/a/x/.
  FileDef *a, *x, *y, *z, *w, *x2, *undocumented;
  DepWorld()
  {
    // The name zz.c sorts after x.c, so a pair from this file that is recorded first still has to
    // move behind the one inherited from x.
    a = addFile("/r/a/", "zz.c");
    x = addFile("/r/a/x/", "x.c");
    x2 = addFile("/r/a/x/", "x2.h");
    y = addFile("/r/y/", "g.h");
    z = addFile("/r/y/z/", "z.h");
    w = addFile("/r/y/z/w/", "f.h");
    // It lies beside the documented f.h, so the two differ for the dependency code in being
    // documented, not in their directory.
    undocumented = addFile("/r/y/z/w/", "u.h", false);
  }
};

} // namespace

TEST(DirDependencies, IncludesBetweenDirectories)
{
  struct Case
  {
    const char *what;
    // A function rather than a list of files, because the files do not exist until each scenario
    // creates its DepWorld.
    void (*includes)(DepWorld &);
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"a documented file deep in y makes x depend on its directory and every ancestor; x's "
       "ancestor inherits them",
       [](DepWorld &d) { d.x->addIncludeDependency(d.w, "f.h", true, false, false); },
       {"a -> y [x.c>f.h] (inherited)", "a -> z [x.c>f.h] (inherited)",
        "a -> w [x.c>f.h] (inherited)", "x -> w [x.c>f.h]", "x -> z [x.c>f.h]",
        "x -> y [x.c>f.h]"}},
      {"a dependency the ancestor had already stays its own and gathers the pairs sorted by name",
       [](DepWorld &d)
       {
         // This gives a its own dependency on y. The later inheritance from x adds x.c>f.h to that
         // entry without marking it inherited, while z and w, new to a, are marked.
         d.a->addIncludeDependency(d.y, "g.h", true, false, false); // recorded first
         d.x->addIncludeDependency(d.w, "f.h", true, false, false);
       },
       {"a -> y [x.c>f.h, zz.c>g.h]", "a -> z [x.c>f.h] (inherited)",
        "a -> w [x.c>f.h] (inherited)", "x -> w [x.c>f.h]", "x -> z [x.c>f.h]",
        "x -> y [x.c>f.h]"}},
      {"includes in the same directory, of undocumented or unknown files, add nothing",
       [](DepWorld &d)
       {
         d.x->addIncludeDependency(d.x2, "x2.h", true, false, false);
         d.x->addIncludeDependency(d.undocumented, "u.h", true, false, false);
         d.x->addIncludeDependency(nullptr, "stdio.h", false, false, false);
       },
       {}},
  };
  // Includes are added after the directories are built and before the dependencies are computed
  // from them. The second computation must neither duplicate a pair nor change an inherited mark.
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      Config_getList("STRIP_FROM_PATH") = QStrList{"/r/"};
      DepWorld d;
      buildDirectories();
      c.includes(d);
      computeDirDependencies();
      EXPECT_EQ(dependencies(), c.expected) << c.what;
      // a second computation finds every pair recorded already
      computeDirDependencies();
      EXPECT_EQ(dependencies(), c.expected) << c.what << " (again)";
    }) << c.what;
}

// The key is the source's output name followed directly by the destination's: "a_8c" and "b_8h"
// make "a_8cb_8h". The reversed key finds nothing, so a pair has a direction. The empty and null
// keys must return null as well.
TEST(DirDependencies, FindFilePair)
{
  EXPECT_SCENARIO({
    DirWorld w;
    FileDef *src = w.addFile("/s/", "a.c");
    FileDef *dst = w.addFile("/d/", "b.h");
    buildDirectories();
    UsedDir ud(DirWorld::dir("/d/"), false);
    ud.addFileDep(src, dst);
    FilePair *fp = ud.findFilePair("a_8cb_8h");
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(fp->source(), src);
    EXPECT_EQ(fp->destination(), dst);
    EXPECT_EQ(ud.findFilePair(""), nullptr);
    EXPECT_EQ(ud.findFilePair(nullptr), nullptr);
    EXPECT_EQ(ud.findFilePair("b_8ha_8c"), nullptr);
  });
}
