#ifndef INPUT_CSCANNERFIXTURE_H
#define INPUT_CSCANNERFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commentscanfixture.h"
#include "config.h"
#include "entry.h"
#include "entrydump.h"
#include "languageparsers.h"
#include "scanner.h"

/** A snippet, the file name that picks its language, and the dump of the entries it gives. */
struct DumpCase
{
  const char *fileName;
  const char *text;
  const char *expected; // the dump without the file entry
};

/** The dump of every entry below the root except the file entry. */
inline std::string declDump(const Entry &root)
{
  std::string s;
  for (const auto &c : root.children())
  {
    if (c->section & Entry::FILE_MASK) continue;
    s += dumpEntry(*c, 0) + "\n";
    s += dumpEntries(*c, 1);
  }
  return s;
}

/** Runs the C-family scanner over snippets with the real comment front end behind it: the
 *  front end's globals come from its own fixture, the languages from the file names. */
class CScannerTest : public CommentScanTest
{
protected:
  void SetUp() override
  {
    CommentScanTest::SetUp();
    registerStandInParsers();
    Config_getBool("QUIET") = true;
  }

  /** Scans \a text as the file \a fileName and returns the tree it gives. */
  std::unique_ptr<Entry> parse(const char *fileName, const std::string &text)
  {
    auto root = std::make_unique<Entry>();
    QStrList sameTu;
    CLanguageScanner scanner;
    scanner.parseInput(fileName, text.c_str(), root.get(), false, sameTu);
    return root;
  }
  /** The dump of the tree \a text gives as the file \a fileName. */
  std::string dump(const char *fileName, const std::string &text)
  {
    return dumpEntries(*parse(fileName, text));
  }
  /** Expects each case's snippet to give its dump. */
  void expectDumps(const DumpCase *cases, size_t n)
  {
    for (size_t i = 0; i < n; i++)
    {
      const DumpCase &c = cases[i];
      EXPECT_EQ(declDump(*parse(c.fileName, c.text)), c.expected) << c.fileName << ": " << c.text;
    }
  }
  /** The first entry called \a name, depth first; null when there is none. */
  static const Entry *find(const Entry &root, const char *name)
  {
    for (const auto &c : root.children())
    {
      if (c->name == name) return c.get();
      if (const Entry *e = find(*c, name)) return e;
    }
    return nullptr;
  }
};

#endif
