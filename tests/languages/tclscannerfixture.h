#ifndef LANGUAGES_TCLSCANNERFIXTURE_H
#define LANGUAGES_TCLSCANNERFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config.h"
#include "entry.h"
#include "input/commentscanfixture.h"
#include "input/entrydump.h"
#include "scannerfixture.h"
#include "tclscanner.h"

using TclCase = ScannerCase;

/** One line per entry as entrydump.h writes it, with the arguments and bases of Tcl
 *  entries and the member's mtype left out (all functions are methods). */
inline std::string tclDumpEntry(const Entry &e, int depth)
{
  std::string s = dumpEntry(e, depth);
  s += dumpParams(e,
                  [](const Argument &a)
                  {
                    std::string p;
                    p += a.name.isEmpty() ? "" : a.name.data();
                    if (!a.defval.isEmpty()) p += std::string("=") + a.defval.data();
                    return p;
                  });
  for (size_t i = 0; i < e.extends.size(); i++)
    s += std::string(i == 0 ? " bases=" : ",") + e.extends[i].name.data();
  return s;
}

inline std::string tclDumpEntries(const Entry &root, int depth = 0)
{
  return dumpEntryTree(root, tclDumpEntry, depth);
}

/** Runs the Tcl scanner over snippets with the real comment front end behind it. */
class TclScannerTest : public CommentScanTest
{
protected:
  void SetUp() override
  {
    CommentScanTest::SetUp();
    Config_getBool("QUIET") = true;
  }

  std::unique_ptr<Entry> parse(const std::string &text, const char *fileName = "t.tcl")
  {
    auto root = std::make_unique<Entry>();
    QStrList sameTu;
    TclLanguageScanner scanner;
    scanner.parseInput(fileName, text.c_str(), root.get(), false, sameTu);
    return root;
  }
  /** The dump of every entry of the run below the file entry: the global namespace, the
   *  namespaces and classes, in the order they were made. */
  std::string dump(const std::string &text)
  {
    auto root = parse(text);
    std::string s = tclDumpEntries(*root);
    const std::string file = "SOURCE_SEC name='t.tcl'\nEMPTY_SEC\n";
    if (s.compare(0, file.size(), file) == 0) return s.substr(file.size());
    return "(no file entry)\n" + s;
  }
  void expectDumps(const TclCase *cases, size_t n)
  {
    for (size_t i = 0; i < n; i++)
      EXPECT_EQ(dump(cases[i].text), cases[i].expected) << "case " << i << ":\n" << cases[i].text;
  }
  /** The warnings a snippet gives, as "line: text" lines. */
  std::string warnings(const std::string &text)
  {
    return stderrOf([&] { parse(text); });
  }
};

#endif
