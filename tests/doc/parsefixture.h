#ifndef PARSEFIXTURE_H
#define PARSEFIXTURE_H

// Parses documentation texts in a child process (the parser, the tokenizer and the options are
// global) and gives back the printed tree and the warnings, one "file:line: text" a line.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/testutil.h"
#include "docnode.h"
#include "docparser.h"
#include "ftextstream.h"
#include "printdocvisitor.h"
#include "quorvex.h"
#include "section.h"
#include "warncapture.h"

namespace parsefixture
{
struct Parsed
{
  std::string tree;
  std::string warnings;
};

inline std::string printTree(DocNode *n)
{
  QGString out;
  {
    FTextStream t(&out);
    PrintDocVisitor v(t);
    n->accept(&v);
  }
  return out.length() ? std::string(out.data(), out.length()) : std::string();
}

/** Runs \a body in a child with a fresh configuration; \a body returns the tree to print
 *  (or null) and may set up the model first. */
inline Parsed inParser(const std::function<std::unique_ptr<DocNode>()> &body)
{
  TempDir dir;
  std::string treeFile = dir.file("tree");
  std::string warnings = warningsOf(
      [&]
      {
        std::unique_ptr<DocNode> root = body();
        writeFile(treeFile, root ? printTree(root.get()) : std::string());
        return true;
      });
  if (warnings == "FAILED") return {"FAILED", "FAILED"};
  return {readFile(treeFile), warnings};
}

/** Makes the section labels known, each with title "T:" + label. */
inline void addSections(const std::vector<std::string> &labels)
{
  Quorvex::sectionDict = std::make_unique<SectionDict>(257);
  Quorvex::sectionDict->setAutoDelete(true);
  for (const std::string &l : labels)
    Quorvex::sectionDict->append(
        l.c_str(),
        new SectionInfo("page.html", l.c_str(), ("T:" + l).c_str(), SectionInfo::Section, 1));
}

/** One comment parsed as the documentation of nothing in particular. */
inline std::unique_ptr<DocNode> parseDoc(const std::string &text)
{
  return std::unique_ptr<DocNode>(validatingParseDoc("test.h", 1, nullptr, nullptr, text.c_str(),
                                                     false, false, nullptr, false, false));
}
/** One golden row: a comment text, its printed tree and its warnings. */
struct Row
{
  const char *text;
  std::string tree;
  std::string warnings;
  int subpageLevel = 0;
};

/** Parses every row after \a setup has made the model it needs. */
inline void checkRows(
    const std::vector<Row> &rows, const std::function<void()> &setup = [] {})
{
  for (const Row &r : rows)
  {
    Parsed p = inParser(
        [&]
        {
          setup();
          Quorvex::subpageNestingLevel = r.subpageLevel;
          return parseDoc(r.text);
        });
    EXPECT_EQ(p.tree, r.tree) << "text: " << r.text;
    EXPECT_EQ(p.warnings, r.warnings) << "text: " << r.text;
  }
}
} // namespace parsefixture

#endif
