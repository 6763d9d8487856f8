#ifndef LANGUAGES_PYSCANNERFIXTURE_H
#define LANGUAGES_PYSCANNERFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config.h"
#include "entry.h"
#include "input/commentscanfixture.h"
#include "input/entrydump.h"
#include "scannerfixture.h"
#include "pyscanner.h"

using PyCase = ScannerCase;

/** One line per entry as entrydump.h writes it, with what Python entries carry besides:
 *  parameters (stars, name, ":" annotation, "=" default), the return annotation, bases, the
 *  initializer and the property kind. */
inline std::string pyDumpEntry(const Entry &e, int depth)
{
  std::string s = dumpEntry(e, depth);
  s += dumpParams(e,
                  [](const Argument &a)
                  {
                    std::string p;
                    p += a.attrib.isEmpty() ? "" : a.attrib.data();
                    p += a.name.isEmpty() ? "" : a.name.data();
                    if (!a.type.isEmpty()) p += std::string(":") + a.type.data();
                    if (!a.defval.isEmpty()) p += std::string("=") + a.defval.data();
                    return p;
                  });
  if (!e.argList->trailingReturnType.isEmpty())
    s += std::string(" ret='") + e.argList->trailingReturnType.data() + "'";
  for (size_t i = 0; i < e.extends.size(); i++)
  {
    s += std::string(i == 0 ? " bases=" : ",") + e.extends[i].name.data();
  }
  if (!e.initializer.isEmpty()) s += std::string(" init='") + e.initializer.data() + "'";
  if (e.mtype == Property) s += " property";
  return s;
}

inline std::string pyDumpEntries(const Entry &root, int depth = 0)
{
  return dumpEntryTree(root, pyDumpEntry, depth);
}

/** Runs the Python scanner over snippets with the real comment front end behind it. */
class PyScannerTest : public CommentScanTest
{
protected:
  void SetUp() override
  {
    CommentScanTest::SetUp();
    Config_getBool("QUIET") = true;
    pyscanFreeScanner();
  }
  void TearDown() override
  {
    pyscanFreeScanner();
    CommentScanTest::TearDown();
  }

  std::unique_ptr<Entry> parse(const char *fileName, const std::string &text)
  {
    auto root = std::make_unique<Entry>();
    QStrList sameTu;
    PythonLanguageScanner scanner;
    scanner.parseInput(fileName, text.c_str(), root.get(), false, sameTu);
    return root;
  }
  /** The dump of the module's entries (the module namespace itself left out). */
  std::string dump(const std::string &text, const char *fileName = "m.py")
  {
    auto root = parse(fileName, text);
    if (root->children().empty()) return "(no module)";
    return pyDumpEntries(*root->children()[0]);
  }
  void expectDumps(const PyCase *cases, size_t n)
  {
    for (size_t i = 0; i < n; i++)
      EXPECT_EQ(dump(cases[i].text), cases[i].expected) << "case " << i << ":\n" << cases[i].text;
  }
};

#endif
