/*
 * Checks how files that share one base name get disk names that tell them apart, and how file
 * names are looked up and sorted under the case and path options. The disk name cases add a row's
 * files to one FileName and call generateDiskNames once, after the last append, since a name
 * depends on the other files in the row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.h"
#include "config/testutil.h"
#include "filedef.h"
#include "filename.h"

namespace
{

struct DiskCase
{
  std::vector<const char *> paths; // a path prefixed with "tag:" is a file from a tag file
  std::vector<const char *> names; // resulting disk names, in the same order
};

TEST(FileName, DiskNames)
{
  // In the second row the shared directories "/p/src/" are dropped, which leaves "x/a/util.h" and
  // "y/a/util.h". Two equal directories leave nothing to tell the files apart, so both stay
  // "util.h".
  const DiskCase cases[] = {
      {{"src/a/", "src/b/"}, {"a/util.h", "b/util.h"}},
      {{"/p/src/x/a/", "/p/src/y/a/"}, {"x/a/util.h", "y/a/util.h"}},
      {{"src/", "src/sub/"}, {"util.h", "sub/util.h"}},
      {{"src/", "src/"}, {"util.h", "util.h"}},
      {{"/only/", "tag:/ext/"}, {"util.h", "util.h"}},
      {{"a/", "b/"}, {"a/util.h", "b/util.h"}}, // relative paths with nothing in common
  };
  for (const DiskCase &c : cases)
  {
    SCOPED_TRACE(std::string(c.paths[0]) + " " + c.paths[1]);
    FileName fn("util.h", "util.h");
    std::vector<FileDef *> files;
    for (const char *p : c.paths)
    {
      std::string path = p;
      bool tag = path.rfind("tag:", 0) == 0;
      if (tag) path = path.substr(4);
      auto *fd = new FileDef(path.c_str(), "util.h", tag ? "ext.tag" : nullptr, "keep");
      fn.append(fd);
      files.push_back(fd);
    }
    fn.generateDiskNames();
    for (size_t i = 0; i < files.size(); i++)
    {
      // A tag file's entry must still have the "keep" it was constructed with, so the table's name
      // for it is not compared.
      bool tag = std::string(c.paths[i]).rfind("tag:", 0) == 0;
      EXPECT_EQ(files[i]->diskName(), QCString(tag ? "keep" : c.names[i])) << i;
      // the definition's name; the file's own name() shows it only without FULL_PATH_NAMES
      if (!tag) EXPECT_EQ(files[i]->Definition::name(), QCString(c.names[i])) << i;
    }
  }
}

TEST(FileName, DictionaryCaseAndListOrder)
{
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("CASE_SENSE_NAMES") = false;
    FileNameDict dict(257);
    FileName fn("/src/list.h", "list.h");
    dict.append("list.h", &fn);
    return dict.find("List.h") == &fn;
  });
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("CASE_SENSE_NAMES") = true;
    FileNameDict dict(257);
    FileName fn("/src/list.h", "list.h");
    dict.append("list.h", &fn);
    return dict.find("List.h") == nullptr;
  });

  Config::instance()->init();
  for (bool fullPaths : {false, true})
  {
    Config_getBool("FULL_PATH_NAMES") = fullPaths;
    FileNameList list;
    // The list owns the FileName objects created below and deletes them.
    list.setAutoDelete(true);
    list.inSort(new FileName("/z/Beta.h", "Beta.h"));
    list.inSort(new FileName("/a/gamma.h", "gamma.h"));
    list.inSort(new FileName("/m/alpha.h", "alpha.h"));
    std::vector<std::string> got;
    for (FileName *fn : list) got.push_back(fn->fileName().data());
    // Full paths sort as /a/gamma.h, /m/alpha.h, /z/Beta.h. Without them the short names sort
    // ignoring case; a plain byte comparison would put "Beta.h" before "alpha.h".
    std::vector<std::string> want = fullPaths ? std::vector<std::string>{"gamma.h", "alpha.h", "Beta.h"}
                                              : std::vector<std::string>{"alpha.h", "Beta.h", "gamma.h"};
    EXPECT_EQ(got, want);
  }
}

} // namespace
