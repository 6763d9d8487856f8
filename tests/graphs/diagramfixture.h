#ifndef DIAGRAMFIXTURE_H
#define DIAGRAMFIXTURE_H

// Class models for the class diagram tests: classes made in memory, related as the
// relation passes relate them, and the PNG as an independent decoder reads it.

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "classdef.h"
#include "diagram.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"
#include "image.h"
#include "model/classfixture.h"
#include "namespacedef.h"
#include "pngdecode.h"

namespace diagramtest
{
using namespace graphtest;
using classfixture::derive;

class DiagramTest : public GraphTest
{
protected:
  void SetUp() override
  {
    GraphTest::SetUp();
    Quorvex::globalScope = &m_global;
  }
  void TearDown() override
  {
    Quorvex::globalScope = nullptr;
    GraphTest::TearDown();
  }

  ClassDef *cls(const std::string &name, bool documented = true)
  {
    m_classes.push_back(std::make_unique<ClassDef>("a.h", 1, 1, name.c_str(), ClassDef::Class));
    ClassDef *cd = m_classes.back().get();
    if (documented) cd->setBriefDescription(("About " + name + ".").c_str(), "a.h", 1);
    return cd;
  }
  /** \a n classes named \a prefix + number, each deriving from \a cd (or its bases). */
  std::vector<ClassDef *> around(ClassDef *cd, const std::string &prefix, int n, bool bases)
  {
    std::vector<ClassDef *> v;
    for (int i = 0; i < n; i++)
    {
      v.push_back(cls(prefix + std::to_string(i)));
      if (bases)
        derive(cd, v.back());
      else
        derive(v.back(), cd);
    }
    return v;
  }

  /** The diagram drawn into the temporary directory: the PNG and the map text. */
  std::string draw(const ClassDiagram &d, Png &png, bool map = true)
  {
    std::string text =
        written([&](FTextStream &t) { d.writeImage(t, m_dir.path().c_str(), "", "d", map); });
    png = decodePng(m_dir / "d.png");
    EXPECT_TRUE(png.ok);
    return text;
  }

  NamespaceDef m_global{"<globalScope>", 1, 1, "<globalScope>"};
  std::vector<std::unique_ptr<ClassDef>> m_classes;
  TempDir m_dir;
};

inline std::string str(const QCString &s)
{
  return s.data() ? s.data() : "";
}

/** How often \a part occurs in \a text. */
inline int countOf(const std::string &text, const std::string &part)
{
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
    n++;
  return n;
}

/** The rows of a tree as "label:x" items, "*" marking a folded item, rows split by " / ". */
inline std::string rows(const TreeDiagram &t)
{
  std::string s;
  for (uint r = 0; r < t.count(); r++)
  {
    if (r) s += " / ";
    const DiagramRow *dr = t.row(r);
    for (uint i = 0; i < dr->count(); i++)
    {
      const DiagramItem *di = dr->at(i);
      if (i) s += " ";
      s += str(di->label()) + ":" + std::to_string(di->x) + (di->inList ? "*" : "");
    }
  }
  return s;
}

inline uint width(const char *s)
{
  return Image::stringLength(s);
}

} // namespace diagramtest

#endif
