#ifndef MODEL_PAGEFIXTURE_H
#define MODEL_PAGEFIXTURE_H

// What the compound page tests share: a world with the global scope, a section dictionary
// and the built-in layout, and helpers that find calls in a trace.

#include <memory>
#include <string>
#include <vector>

#include "layout.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "section.h"

namespace pagefixture
{

/** The model and layout a page needs: the global scope, sections and the built-in layout. */
struct PageWorld
{
  NamespaceDef global{"<globalScope>", 1, 1, "<globalScope>"};
  PageWorld()
  {
    Quorvex::globalScope = &global;
    Quorvex::htmlFileExtension = ".html";
    Quorvex::sectionDict = std::make_unique<SectionDict>(257);
    Quorvex::sectionDict->setAutoDelete(true);
    LayoutDocManager::instance().init();
  }
  ~PageWorld()
  {
    Quorvex::sectionDict.reset();
    Quorvex::globalScope = nullptr;
  }
};

/** The position of the \a nth call in \a v that starts with \a prefix, or -1. */
inline int indexOf(const std::vector<std::string> &v, const std::string &prefix, int nth = 0)
{
  for (size_t i = 0; i < v.size(); i++)
    if (v[i].compare(0, prefix.size(), prefix) == 0 && nth-- == 0) return (int)i;
  return -1;
}

/** How many calls in \a v start with \a prefix. */
inline int countOf(const std::vector<std::string> &v, const std::string &prefix)
{
  int n = 0;
  for (const auto &l : v)
    if (l.compare(0, prefix.size(), prefix) == 0) n++;
  return n;
}

} // namespace pagefixture

#endif
