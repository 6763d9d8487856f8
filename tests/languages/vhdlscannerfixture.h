#ifndef LANGUAGES_VHDLSCANNERFIXTURE_H
#define LANGUAGES_VHDLSCANNERFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config.h"
#include "entry.h"
#include "input/commentscanfixture.h"
#include "input/entrydump.h"
#include "scannerfixture.h"
#include "vhdldocgen.h"
#include "vhdlscanner.h"

using VhdlCase = ScannerCase;

/** One line per entry: what entrydump.h writes, with the VHDL kind in place of the specifier
 *  bits and the parameters a subprogram carries. */
inline std::string vhdlDumpEntry(const Entry &e, int depth)
{
  Entry copy(e);
  uint64_t kind = copy.spec;
  copy.spec = 0;
  std::string s = dumpEntry(copy, depth);
  if (kind) s += " kind=" + std::to_string(kind);
  s += dumpParams(e,
                  [](const Argument &a)
                  {
                    std::string p;
                    p += a.name.isEmpty() ? "" : a.name.data();
                    return p;
                  });
  return s;
}

inline std::string vhdlDumpEntries(const Entry &root, int depth = 0)
{
  return dumpEntryTree(root, vhdlDumpEntry, depth);
}

/** Runs the VHDL front end over snippets with the real comment front end behind it. */
class VhdlScannerTest : public CommentScanTest
{
protected:
  void SetUp() override
  {
    CommentScanTest::SetUp();
    Config_getBool("QUIET") = true;
    VhdlDocGen::resetCounters(); // processes without a label are numbered from 0
  }

  std::unique_ptr<Entry> parse(const std::string &text, const char *fileName = "t.vhd")
  {
    auto root = std::make_unique<Entry>();
    QStrList sameTu;
    VHDLLanguageScanner scanner;
    scanner.parseInput(fileName, text.c_str(), root.get(), false, sameTu);
    return root;
  }
  std::string dump(const std::string &text, const char *fileName = "t.vhd")
  {
    return vhdlDumpEntries(*parse(text, fileName));
  }
  void expectDumps(const VhdlCase *cases, size_t n)
  {
    for (size_t i = 0; i < n; i++)
      EXPECT_EQ(dump(cases[i].text), cases[i].expected) << "case " << i << ":\n" << cases[i].text;
  }
};

#endif
