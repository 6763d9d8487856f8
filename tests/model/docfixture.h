#ifndef MODEL_DOCFIXTURE_H
#define MODEL_DOCFIXTURE_H

// Shared set-up of the documentation-output tests: compounds whose links and pages the
// tests choose, an output list that also logs the texts it parses, and trace helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classdef.h"
#include "config.h"
#include "config/testutil.h"
#include "filedef.h"
#include "language.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"

namespace docfixture
{

/** A class compound with a page name, anchor and linkability of the test's choosing. */
class TestClass : public ClassDef
{
public:
  TestClass(const char *name, const char *file, bool linkable = true)
      : ClassDef("t.h", 1, 1, name, ClassDef::Class), m_file(file), m_linkable(linkable)
  {
    setLocalName(name);
  }
  QCString getOutputFileBase() const override { return m_file; }
  bool isLinkableInProject() const override { return m_linkable; }
  QCString anchor() const override { return m_anchor; }
  QCString m_file;
  bool m_linkable;
  QCString m_anchor;
};

/** A file compound with a source page. */
class TestFile : public FileDef
{
public:
  TestFile(const char *path, const char *name, const char *sourceBase)
      : FileDef(path, name), m_sourceBase(sourceBase)
  {
  }
  QCString getSourceFileBase() const override { return m_sourceBase; }
  QCString m_sourceBase;
};

/** An output list that logs the texts handed to the markup parser as "*:" lines. */
class RecordingOutputList : public OutputList
{
public:
  explicit RecordingOutputList(std::vector<std::string> *trace) : m_trace(trace) {}
  bool parseText(const QCString &text) override
  {
    if (anyEnabled())
      m_trace->push_back("*:parseText(\"" + std::string(text.data() ? text.data() : "") + "\")");
    return OutputList::parseText(text);
  }
  bool generateDoc(const char *fileName, int startLine, Definition *ctx, MemberDef *md,
                   const QCString &docStr, bool indexWords, bool isExample,
                   const char *exampleName = nullptr, bool singleLine = false,
                   bool linkFromIndex = false) override
  {
    if (anyEnabled())
      m_trace->push_back("*:generateDoc(\"" + std::string(docStr.data() ? docStr.data() : "") +
                         "\"," + recording::fmt(indexWords) + "," + recording::fmt(singleLine) +
                         ")");
    return OutputList::generateDoc(fileName, startLine, ctx, md, docStr, indexWords, isExample,
                                   exampleName, singleLine, linkFromIndex);
  }

private:
  bool anyEnabled()
  {
    return isEnabled(OutputGenerator::Html) || isEnabled(OutputGenerator::Latex) ||
           isEnabled(OutputGenerator::Man);
  }
  std::vector<std::string> *m_trace;
};

/** An output list with an HTML, a LaTeX and a man generator writing into one trace. */
struct Outputs
{
  std::vector<std::string> trace;
  RecordingOutputList ol{&trace};
  Outputs()
  {
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
    ol.add(new RecordingGenerator<OutputGenerator::Latex>(&trace, "latex"));
    ol.add(new RecordingGenerator<OutputGenerator::Man>(&trace, "man"));
  }
  /** The calls one generator received, without its label. */
  std::vector<std::string> of(const std::string &label) const
  {
    std::vector<std::string> r;
    for (const auto &l : trace)
      if (l.compare(0, label.size() + 1, label + ":") == 0) r.push_back(l.substr(label.size() + 1));
    return r;
  }
  std::string text() const
  {
    std::string s;
    for (const auto &l : trace)
      s += l + "\n";
    return s;
  }
};

inline bool contains(const std::vector<std::string> &v, const std::string &s)
{
  for (const auto &l : v)
    if (l == s) return true;
  return false;
}

/** True when \a expected occur in \a v in this order (other lines may come between). */
inline bool inOrder(const std::vector<std::string> &v, const std::vector<std::string> &expected)
{
  size_t j = 0;
  for (size_t i = 0; i < v.size() && j < expected.size(); i++)
    if (v[i] == expected[j]) j++;
  return j == expected.size();
}

inline std::string joined(const std::vector<std::string> &v)
{
  std::string s;
  for (const auto &l : v)
    s += l + "\n";
  return s;
}

/** Options are kept for the run by the code under test; each scenario runs in a child
 *  process that starts from the defaults with English output. */
template <class F> bool scenario(F body)
{
  return inChild(
      [&]() -> bool
      {
        Config::instance()->init();
        setTranslator("English");
        body();
        return !::testing::Test::HasFailure();
      });
}

} // namespace docfixture

#define EXPECT_SCENARIO(...) EXPECT_TRUE(docfixture::scenario([&]() { __VA_ARGS__ }))

#endif
