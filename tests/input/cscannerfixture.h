#ifndef INPUT_CSCANNERFIXTURE_H
#define INPUT_CSCANNERFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config.h"
#include "entry.h"
#include "entrydump.h"
#include "languageparsers.h"
#include "parserintf.h"
#include "quorvex.h"
#include "scanner.h"
#include "section.h"
#include "warncapture.h"

/** Runs the C-family scanner over snippets with the real comment front end behind it. */
class CScannerTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // the file name decides the language, through the default extension map
    registerStandInParsers();
  }
  static void TearDownTestSuite() { Quorvex::parserManager.reset(); }

  void SetUp() override
  {
    resetConfigForInput();
    Config_getBool("QUIET") = true;
    Quorvex::markdownSupport = false;
    Quorvex::sectionDict = std::make_unique<SectionDict>(257);
    Quorvex::sectionDict->setAutoDelete(true);
  }
  void TearDown() override { Quorvex::sectionDict.reset(); }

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
