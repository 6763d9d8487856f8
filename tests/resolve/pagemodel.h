#ifndef PAGEMODEL_H
#define PAGEMODEL_H

// The collections of groups, pages, examples, sections, cross-reference lists and directories
// on top of a hand-made symbol model, created empty and removed again by the fixture.

#include <memory>
#include <string>
#include <vector>

#include "collections.h"
#include "dirdef.h"
#include "entry.h"
#include "groupdef.h"
#include "pagedef.h"
#include "quorvex.h"
#include "reflist.h"
#include "resolve/modelfixture.h"
#include "section.h"
#include "sortdict.h"

class PageModel : public HandModel
{
public:
  PageModel()
  {
    Quorvex::groupSDict = new GroupSDict(17);
    Quorvex::groupSDict->setAutoDelete(true);
    Quorvex::pageSDict = new PageSDict(17);
    Quorvex::pageSDict->setAutoDelete(true);
    Quorvex::exampleSDict = new PageSDict(17);
    Quorvex::exampleSDict->setAutoDelete(true);
    Quorvex::directories = new DirSDict(17);
    Quorvex::directories->setAutoDelete(true);
    Quorvex::xrefLists = new SDict<RefList>(17);
    Quorvex::xrefLists->setAutoDelete(true);
    Quorvex::sectionDict = std::make_unique<SectionDict>(17);
    Quorvex::sectionDict->setAutoDelete(true);
    Quorvex::mainPage = nullptr;
    m_oldExtension = Quorvex::htmlFileExtension;
    Quorvex::htmlFileExtension = ".html";
  }
  ~PageModel()
  {
    // the pages and directories may be in groups: those go last
    destroy(Quorvex::mainPage);
    destroy(Quorvex::pageSDict);
    destroy(Quorvex::exampleSDict);
    destroy(Quorvex::directories);
    destroy(Quorvex::groupSDict);
    destroy(Quorvex::xrefLists);
    Quorvex::sectionDict.reset();
    Quorvex::htmlFileExtension = m_oldExtension;
  }

  /** The directory of that full path (ending in "/"), registered like the directory pass does. */
  DirDef *dir(const char *path)
  {
    auto *dd = new DirDef(path);
    Quorvex::directories->append(path, dd);
    return dd;
  }

  /** A cross-reference list with one item per text; the item ids are 1, 2, ... */
  RefList *refList(const char *name, const std::vector<const char *> &texts)
  {
    auto *rl = new RefList(name, name, name);
    Quorvex::xrefLists->append(name, rl);
    for (const char *t : texts)
      rl->getRefItem(rl->addRefItem())->text = t;
    return rl;
  }

private:
  template <class T> static void destroy(T *&p)
  {
    delete p;
    p = nullptr;
  }
  QCString m_oldExtension;
};

/** The names of the pages of \a dict in its order. */
inline std::vector<std::string> pageNames(const PageSDict *dict)
{
  std::vector<std::string> names;
  for (PageDef *pd : *dict)
    names.push_back(str(pd->name()));
  return names;
}

#endif
