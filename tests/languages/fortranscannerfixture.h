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
