#ifndef OUTPUT_DOCROWS_H
#define OUTPUT_DOCROWS_H

// Golden rows for the visitors of the XML exports: a comment (or a tree made by hand where the
// parser cannot make the node), the exact text the visitor writes into its stream, and what
// reached the code sink. The rows of a table run in one child process (the markup engine and
// the options are global); all their outputs, each inside a "row" element of one root, are
// checked well-formed by one xmllint run.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cite.h"
#include "collections.h"
#include "config.h"
#include "config/testutil.h"
#include "docnode.h"
#include "docparser.h"
#include "doc/filedicts.h"
#include "doctree.h"
#include "filedef.h"
#include "filename.h"
#include "formula.h"
#include "language.h"
#include "pagedef.h"
#include "parserintf.h"
#include "quorvex.h"
#include "reflist.h"
#include "section.h"
#include "testparser.h"

namespace docrows
{
using doctree::add;
using doctree::hrefTo;
using doctree::para;
using doctree::parsedOnPage;
using doctree::root;
using doctree::Tree;
using doctree::word;

struct Row
{
  const char *what;
  std::string comment;              // parsed as documentation unless build is given
  std::function<Tree()> build = {}; // a tree made by hand
  std::string xml;                  // exactly what is written into the stream
  std::string code = {};            // exactly what reached the code sink
  std::string message = {};         // text the row prints on stderr
  bool wellFormed = true;           // part of the well-formedness check
};

struct Output
{
  std::string xml;
  std::string code;
};

inline void addFile(FileNameDict *&dict, const std::string &dir, const char *name,
                    const std::string &text)
{
  std::filesystem::create_directories(dir);
  writeFile(dir + "/" + name, text);
  registerFile(dict, dir, name);
}

/** The model the rows refer to: sections, pages, a citation, a to-do list, examples, and the
 *  test parsers; no output format is on. */
inline void setUpModel(const std::string &dir)
{
  Config_getBool("GENERATE_HTML") = false;
  Config_getBool("GENERATE_LATEX") = false;
  Config_getBool("GENERATE_RTF") = false;
  setTranslator("English");
  useTestParsers();

  Quorvex::sectionDict = std::make_unique<SectionDict>(17);
  Quorvex::sectionDict->setAutoDelete(true);
  Quorvex::sectionDict->append(
      "usage", new SectionInfo("mainpage", "usage", "Use <it> & \"go\"", SectionInfo::Section, 1));
  Quorvex::sectionDict->append("s1",
                               new SectionInfo("page", "s1", "One <&>", SectionInfo::Section, 1));
  Quorvex::sectionDict->append("s2",
                               new SectionInfo("page", "s2", "Two", SectionInfo::Subsection, 2));
  Quorvex::sectionDict->append("child",
                               new SectionInfo("child", "child", "Child", SectionInfo::Page, 0));
  Quorvex::pageSDict = new PageSDict(17);
  Quorvex::pageSDict->setAutoDelete(true);
  auto *parentPage = new PageDef("doc.md", 1, "parent", "", "Parent");
  auto *childPage = new PageDef("doc.md", 5, "child", "", "Child");
  Quorvex::pageSDict->append("parent", parentPage);
  Quorvex::pageSDict->append("child", childPage);
  parentPage->addInnerCompound(childPage);

  Config_getList("CITE_BIB_FILES") = {"refs.bib"};
  Quorvex::citeDict = new CiteDict(257);
  Quorvex::citeDict->insert("knuth84");

  Quorvex::xrefLists = new SDict<RefList>(17);
  auto *todo = new RefList("todo", "Todo <List>", "To & do");
  Quorvex::xrefLists->append("todo", todo);
  int id = todo->addRefItem();
  todo->getRefItem(id)->text = "Fix it";
  todo->getRefItem(id)->listAnchor = "_todo000001";

  std::string ex = dir + "/examples";
  addFile(Quorvex::exampleNameDict, ex, "ex.cpp", "int a;\n//! [S]\nint b;\n//! [S]\n");
  addFile(Quorvex::exampleNameDict, ex + "/sub", "lined.cpp", "int l;\n");
  addFile(Quorvex::exampleNameDict, ex, "once.cpp", "//! [S]\nint c;\n");
  addFile(Quorvex::exampleNameDict, ex, "script.py", "x = 1\n");
  addFile(Quorvex::exampleNameDict, ex, "noext", "plain\n");
  addFile(Quorvex::exampleNameDict, ex, "page.html", "<b>x</b> & y\n");
  addFile(Quorvex::exampleNameDict, ex, "walk.cpp",
          "int a;\nint b;\nint c;\nfoo\nend here\ntail\n");
}

/** The complaints of xmllint about the fragments, each in a "row" element of one document
 *  whose root starts with \a rootOpen (a "rows" element that may bind prefixes); empty when
 *  the document is well-formed. */
inline std::string lintComplaints(const std::vector<std::string> &fragments,
                                  const std::string &rootOpen = "<rows>")
{
  TempDir dir;
  std::string doc = rootOpen + "\n";
  for (const std::string &f : fragments)
    doc += "<row>" + f + "</row>\n";
  doc += "</rows>\n";
  std::string file = dir.file("rows.xml");
  writeFile(file, doc);
  std::string report = dir.file("report");
  int rc = std::system(("xmllint --noout --nonet '" + file + "' >'" + report + "' 2>&1").c_str());
  std::string text = readFile(report);
  if (rc != 0 && text.empty()) text = "xmllint failed";
  return text;
}

/** How one table's rows are run: the visitor over the row's tree, the model beside the common
 *  one (given the child's work directory), and the root element of the lint document. */
struct Runner
{
  std::function<Output(const Row &)> run;
  std::function<void(const std::string &dir)> model = {};
  std::string rootOpen = "<rows>";
};

/** The row's tree: its comment parsed, or the tree it builds. */
inline Tree treeOf(const Row &r)
{
  return r.build ? r.build()
                 : Tree(validatingParseDoc("test.h", 1, nullptr, nullptr, r.comment.c_str(), false,
                                           false, nullptr, false, false));
}

/** Runs the rows in one child with the model set up, then \a setup; \a after checks what
 *  the rows left behind. */
inline void checkRows(const Runner &runner, const std::vector<Row> &rows,
                      const std::function<void()> &setup = {},
                      const std::function<void()> &after = {})
{
  TempDir dir;
  std::string errFile = dir.file("stderr");
  auto body = [&]
  {
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    setUpModel(dir.path());
    if (runner.model) runner.model(dir.path());
    if (setup) setup();
    std::vector<std::string> outputs;
    for (const Row &r : rows)
    {
      size_t errStart = readFile(errFile).size();
      Output o = runner.run(r);
      fflush(stderr);
      std::string printed = readFile(errFile).substr(errStart);
      EXPECT_EQ(o.xml, r.xml) << r.what;
      EXPECT_EQ(o.code, r.code) << r.what;
      if (r.message.empty())
        EXPECT_EQ(printed.find("ASSERT"), std::string::npos) << r.what << ": " << printed;
      else
        EXPECT_NE(printed.find(r.message), std::string::npos) << r.what << ": " << printed;
      if (r.wellFormed) outputs.push_back(o.xml);
    }
    EXPECT_EQ(lintComplaints(outputs, runner.rootOpen), "");
    if (after) after();
    return !::testing::Test::HasFailure();
  };
  EXPECT_TRUE(inChild(body)) << "stderr of the rows:\n" << readFile(errFile);
}

/** The number of the formula "$a<b & "c"$", made known to the formula nodes. */
inline int storedFormula()
{
  static Formula f("$a<b & \"c\"$");
  static FormulaDict dict;
  QCString key;
  key.sprintf("\\form#%d", f.getId());
  if (!dict.find(key)) dict.insert(key, &f);
  Quorvex::formulaNameDict = &dict;
  return f.getId();
}
} // namespace docrows

#endif
