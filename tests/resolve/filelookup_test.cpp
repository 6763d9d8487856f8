#include <gtest/gtest.h>

#include <string>

#include "config.h"
#include "config/testutil.h"
#include "filedef.h"
#include "filelookup.h"
#include "filename.h"
#include "qcache.h"
#include "resolve/resolvefixture.h"
#include "util.h"

namespace
{

/** Three util.h files, one other.h, and a file under a backslash directory. */
class FileLookup : public ResolveTest
{
protected:
  FileLookup() : m_dict(257)
  {
    // answers are keyed by the dictionary's address, which a later fixture may reuse
    findFileDefCache().clear();
    add("util.h", "/p/src/lib/");
    add("util.h", "/p/src/app/");
    add("util.h", "/p/include/lib/");
    add("other.h", "/p/src/lib/");
    add("win.h", "c:\\p\\src\\");
    add("mix.h", "/p/a\\b/");
  }
  ~FileLookup() override
  {
    findFileDefCache().clear();
    for (FileName *fn : m_names)
      delete fn;
  }
  FileDef *add(const char *name, const char *dir)
  {
    FileName *fn = m_dict.find(name);
    if (fn == nullptr)
    {
      fn = new FileName(name, name);
      m_names.push_back(fn);
      m_dict.append(name, fn);
    }
    auto *fd = new FileDef(dir, name);
    fn->append(fd);
    return fd;
  }
  QCString dirOf(const char *n)
  {
    bool ambig = false;
    FileDef *fd = findFileDef(&m_dict, n, ambig);
    return fd ? fd->getPath() + (ambig ? " ambig" : "") : QCString(ambig ? "null ambig" : "null");
  }
  FileNameDict m_dict;
  std::vector<FileName *> m_names;
};

TEST_F(FileLookup, FindFileDef)
{
  const struct
  {
    const char *name;
    const char *result;
  } cases[] = {
      {"util.h", "/p/include/lib/ ambig"},     // the last of three
      {"src/lib/util.h", "/p/src/lib/"},       // a directory part picks one
      {"lib/util.h", "/p/include/lib/ ambig"}, // two of them end in lib/
      {"app/util.h", "/p/src/app/"},
      {"/p/src/app/util.h", "/p/src/app/"},
      {"pp/util.h", "null"}, // "app/" ends in "pp/" but not at a "/"
      {"other.h", "/p/src/lib/"},
      {"lib/other.h", "/p/src/lib/"},
      {"src/lib/other.h", "/p/src/lib/"},
      {"b/other.h", "null"}, // "lib/" ends in "b/" but not at a "/"
      {"app/other.h", "null"},
      {"x/p/src/lib/other.h", "null"},         // longer than the directory
      {"./lib/../lib/other.h", "/p/src/lib/"}, // cleaned before the split
      {"lib/", "null"},
      {"", "null"},
      {"nothere.h", "null"},
      {"src\\win.h", "c:\\p\\src\\"}, // split at the backslash
      {"a\\b/mix.h", "/p/a\\b/"},     // the later separator counts
      {"b/mix.h", "/p/a\\b/"},        // "\" is a separator in the directory too
  };
  for (const auto &c : cases)
    EXPECT_EQ(dirOf(c.name), QCString(c.result)) << c.name;

  bool ambig = true;
  EXPECT_EQ(findFileDef(&m_dict, nullptr, ambig), nullptr);
  EXPECT_FALSE(ambig);
}

TEST_F(FileLookup, StripFromIncPathPrefixes)
{
  QStrList &strip = Config_getList("STRIP_FROM_INC_PATH");
  strip.push_back("/p/src/");
  strip.push_back("/p/include/");
  // both remaining prefixes leave "lib/": a part that is only a prefix fits every file
  EXPECT_EQ(dirOf("/p/src/util.h"), QCString("/p/include/lib/ ambig"));
  EXPECT_EQ(dirOf("app/util.h"), QCString("/p/src/app/"));
  strip.clear();
}

TEST_F(FileLookup, AnswersAreCachedPerDictionaryAndName)
{
  QCache<FindFileCacheElem> &cache = findFileDefCache();
  EXPECT_EQ(dirOf("src/app/util.h"), QCString("/p/src/app/"));
  long hits = cache.hits();
  // later files do not change a remembered answer
  add("util.h", "/q/src/app/");
  EXPECT_EQ(dirOf("src/app/util.h"), QCString("/p/src/app/"));
  EXPECT_EQ(cache.hits(), hits + 1);
  // a miss is remembered as well
  EXPECT_EQ(dirOf("gone/util.h"), QCString("null"));
  hits = cache.hits();
  EXPECT_EQ(dirOf("gone/util.h"), QCString("null"));
  EXPECT_EQ(cache.hits(), hits + 1);
  EXPECT_EQ(cache.maxCost(), 5000);

  // another dictionary never shares an answer
  FileNameDict other(17);
  bool ambig = false;
  EXPECT_EQ(findFileDef(&other, "src/app/util.h", ambig), nullptr);
}

TEST_F(FileLookup, ShowFileDefMatches)
{
  EXPECT_EQ(showFileDefMatches(&m_dict, "util.h"),
            QCString("   /p/src/lib/util.h\n   /p/src/app/util.h\n   /p/include/lib/util.h\n"));
  EXPECT_EQ(showFileDefMatches(&m_dict, "lib/util.h"),
            QCString("   /p/src/lib/util.h\n   /p/include/lib/util.h\n"));
  EXPECT_EQ(showFileDefMatches(&m_dict, "b/util.h"), QCString());
  EXPECT_EQ(showFileDefMatches(&m_dict, "none.h"), QCString());
  EXPECT_EQ(showFileDefMatches(&m_dict, nullptr), QCString());
}

TEST(FileVisibleInIndex, DocumentationAndTagFiles)
{
  // ALLEXTERNALS is read once per process
  for (bool allExternals : {false, true})
  {
    EXPECT_IN_CHILD({
      Config::instance()->init();
      Config_getBool("ALLEXTERNALS") = allExternals;
      FileDef doc("/p/", "intro.txt", "ext.tag");
      FileDef ext("/e/", "ext.h", "ext.tag");
      bool gen = true;
      bool docVisible = fileVisibleInIndex(&doc, gen);
      bool docGen = gen;
      bool extVisible = fileVisibleInIndex(&ext, gen);
      return !docVisible && !docGen && extVisible == allExternals;
    });
  }
  for (const char *doc : {"a.doc", "a.txt", "a.qvx", "a.md", "a.markdown"})
    EXPECT_TRUE(FileDef("/p/", doc).isDocumentationFile()) << doc;
  for (const char *src : {"a.h", "md", "a.mdx", "a.cpp"})
    EXPECT_FALSE(FileDef("/p/", src).isDocumentationFile()) << src;
}

} // namespace
