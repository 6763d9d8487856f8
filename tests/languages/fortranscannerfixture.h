#ifndef LANGUAGES_FORTRANSCANNERFIXTURE_H
#define LANGUAGES_FORTRANSCANNERFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config.h"
#include "entry.h"
#include "fortranscanner.h"
#include "input/commentscanfixture.h"
#include "input/entrydump.h"
#include "scannerfixture.h"

using FortranCase = ScannerCase;

/** One line per entry as entrydump.h writes it, with what Fortran entries carry besides: the
 *  parameters with their types and documentation, the bases and the initializer. */
inline std::string fortranDumpEntry(const Entry &e, int depth)
{
  std::string s = dumpEntry(e, depth);
  s += dumpParams(e,
                  [](const Argument &a)
                  {
                    std::string p;
                    p += a.name.isEmpty() ? "" : a.name.data();
                    if (!a.type.isEmpty()) p += std::string(":") + a.type.data();
                    if (!a.docs.isEmpty()) p += std::string("[") + firstLine(a.docs) + "]";
                    return p;
                  });
  for (size_t i = 0; i < e.extends.size(); i++)
    s += std::string(i == 0 ? " bases=" : ",") + e.extends[i].name.data();
  if (!e.initializer.isEmpty()) s += std::string(" init='") + e.initializer.data() + "'";
  return s;
}

inline std::string fortranDumpEntries(const Entry &root, int depth = 0)
{
  return dumpEntryTree(root, fortranDumpEntry, depth);
}

/** Runs the Fortran scanner over snippets with the real comment front end behind it. */
class FortranScannerTest : public CommentScanTest
{
protected:
  void SetUp() override
  {
    CommentScanTest::SetUp();
    Config_getBool("QUIET") = true;
  }

  std::unique_ptr<Entry> parse(const char *fileName, const std::string &text)
  {
    auto root = std::make_unique<Entry>();
    QStrList sameTu;
    FortranLanguageScanner scanner;
    scanner.parseInput(fileName, text.c_str(), root.get(), false, sameTu);
    return root;
  }

  /** The dump of the entries \a text gives, without the file entry. */
  std::string dump(const std::string &text, const char *fileName = "a.f90")
  {
    auto root = parse(fileName, text);
    std::string s;
    for (const auto &c : root->children())
    {
      if (c->section == Entry::SOURCE_SEC) continue;
      s += fortranDumpEntry(*c, 0) + "\n";
      s += fortranDumpEntries(*c, 1);
    }
    return s;
  }
  void expectDumps(const FortranCase *cases, size_t n, const char *fileName = "a.f90")
  {
    for (size_t i = 0; i < n; i++)
      EXPECT_EQ(dump(cases[i].text, fileName), cases[i].expected) << "case " << i << ":\n" << cases[i].text;
  }

  /** The lines the rules read in \a text, with their numbers. */
  std::vector<std::pair<int, std::string>> scannedLines(const char *fileName, const std::string &text)
  {
    std::vector<std::pair<int, std::string>> lines;
    fortranScannerTraceLines(&lines);
    parse(fileName, text);
    fortranScannerTraceLines(nullptr);
    return lines;
  }

  /** What the run prints on standard output, with progress messages on. */
  std::string progressOf(const char *fileName, const std::string &text)
  {
    Config_getBool("QUIET") = false;
    ::testing::internal::CaptureStdout();
    parse(fileName, text);
    std::string out = ::testing::internal::GetCapturedStdout();
    Config_getBool("QUIET") = true;
    return out;
  }
};

#endif
