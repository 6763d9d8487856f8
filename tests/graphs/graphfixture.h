#ifndef GRAPHFIXTURE_H
#define GRAPHFIXTURE_H

// Shared set-up of the graph tests: default options, English phrases, the ".html"
// extension and fresh run-wide graph state before every test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "dotgraph.h"
#include "dotnode.h"
#include "indexintf.h"
#include "ftextstream.h"
#include "language.h"
#include "quorvex.h"

namespace graphtest
{

class GraphTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::instance()->init();
    setTranslator("english");
    Quorvex::htmlFileExtension = ".html";
    DotSettings::reset();
    resetReNumbering();
  }
  void TearDown() override
  {
    DotSettings::reset();
    resetReNumbering();
  }

public:
  /** Nodes of one test; released at the end of the test. */
  DotNode *node(int n, const char *label, const char *url = "", const char *tip = "",
                bool root = false, ClassDef *cd = nullptr)
  {
    m_nodes.push_back(std::make_unique<DotNode>(n, label, tip, url, root, cd));
    m_nodes.back()->markAsVisible();
    return m_nodes.back().get();
  }

  std::vector<std::unique_ptr<DotNode>> m_nodes;
};

/** Links \a p to its child \a c in both directions, as the graph kinds do. */
inline void link(DotNode *p, DotNode *c, int color = 3, int style = 0, const char *label = nullptr)
{
  p->addChild(c, color, style, label);
  c->addParent(p);
}

/** What \a writer writes into a stream. */
inline std::string written(const std::function<void(FTextStream &)> &writer)
{
  QGString buf;
  {
    FTextStream t(&buf);
    writer(t);
  }
  return std::string(buf.data() ? buf.data() : "", buf.length());
}

/** An index that keeps only the names of the images registered with it. */
class ImageRecorder : public IndexIntf
{
public:
  explicit ImageRecorder(std::vector<std::string> *images) : m_images(images) {}
  void initialize() override {}
  void finalize() override {}
  void incContentsDepth() override {}
  void decContentsDepth() override {}
  void addContentsItem(bool, const char *, const char *, const char *, const char *, bool, bool,
                       Definition *) override
  {
  }
  void addIndexItem(Definition *, MemberDef *, const char *, const char *) override {}
  void addIndexFile(const char *) override {}
  void addImageFile(const char *name) override { m_images->push_back(name); }
  void addStyleSheetFile(const char *) override {}

private:
  std::vector<std::string> *m_images;
};

} // namespace graphtest

#endif
