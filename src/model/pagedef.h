#ifndef PAGEDEF_H
#define PAGEDEF_H

#include "definition.h"

class OutputList;

/** A related page (also the main page and the pages of cross-reference lists). */
class PageDef : public Definition
{
public:
  PageDef(const char *fileName, int line, const char *name, const char *doc, const char *title)
      : Definition(fileName, line, 1, name), m_title(title)
  {
    setDocumentation(doc, fileName, line);
  }

  DefType definitionType() const override { return TypePage; }
  QCString displayName(bool = true) const override
  {
    return m_title.isEmpty() ? name() : m_title;
  }
  // not built yet: the page's file name made from its name
  QCString getOutputFileBase() const override { return QCString(); }
  QCString anchor() const override { return QCString(); }
  // not built yet: documented pages not read from a tag file
  bool isLinkableInProject() const override { return false; }
  bool isLinkable() const override { return isLinkableInProject() || isReference(); }

  /** The page's title; empty when it has none. */
  QCString title() const { return m_title; }
  void setTitle(const char *title) { m_title = title; }
  // not built yet: the scope the page belongs to, null for none
  Definition *getPageScope() const { return nullptr; }
  // not built yet: true when the page is a sub-page of another page
  bool hasParentPage() const { return false; }
  // not built yet: the group the page is in
  GroupDef *getGroupDef() const { return nullptr; }
  // not built yet: writes the page
  void writeDocumentation(OutputList &ol) { (void)ol; }

private:
  QCString m_title;
};

#endif
