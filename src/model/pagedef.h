#ifndef PAGEDEF_H
#define PAGEDEF_H

#include <memory>

#include "definition.h"

class OutputList;
class PageSDict;

/** A page of free-standing documentation: a related page, the main page, an example page,
 *  a Markdown file read as a page, or a page the run makes itself (the cross-reference
 *  lists and the citation list). A page in a group is shown on the group's page. */
class PageDef : public Definition
{
public:
  PageDef(const char *fileName, int line, const char *name, const char *doc, const char *title);
  ~PageDef() override;
  PageDef(const PageDef &) = delete;
  PageDef &operator=(const PageDef &) = delete;

  // ---- overrides of Definition ----
  DefType definitionType() const override { return TypePage; }
  /** The title, or the name when the title is empty. */
  QCString displayName(bool = true) const override;
  /** The group's page for a page in a group, else the page's own file name. */
  QCString getOutputFileBase() const override;
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override { return !isReference(); }
  bool isLinkable() const override { return isLinkableInProject() || isReference(); }
  /** Nests a page below this one; other definitions are ignored. */
  void addInnerCompound(Definition *d) override;

  // ---- model ----
  /** The page's title; empty when it has none. */
  QCString title() const { return m_title; }
  void setTitle(const char *title) { m_title = title; }
  void setFileName(const char *name) { m_fileName = name; }
  PageSDict *getSubPages() const { return m_subPageDict.get(); }
  Definition *getPageScope() const { return m_pageScope; }
  void setPageScope(Definition *d) { m_pageScope = d; }
  bool showToc() const { return m_showToc; }
  void setShowToc(bool b) { m_showToc = b; }
  void setNestingLevel(int l) { m_nestingLevel = l; }
  int nestingLevel() const { return m_nestingLevel; }
  /** The first group the page is in, or null. */
  GroupDef *getGroupDef() const;
  /** True when the page is nested in another page. */
  bool hasParentPage() const;
  bool hasSubPages() const;
  /** True when the page gets a page of its own: in no group and not from a tag file. */
  bool documentedPage() const;
  /** True when the page index lists it: in no group, and ours or EXTERNAL_PAGES is set. */
  bool visibleInIndex() const;

  // ---- passes and output ----
  void findSectionsInDocumentation();
  /** Writes the page file (and, for a sub page, only its HTML and man page), its tag-file
   *  section and its index entry. */
  void writeDocumentation(OutputList &ol);
  /** Writes the page's text and, in LaTeX and RTF, its sub pages as sections below it. */
  void writePageDocumentation(OutputList &ol);

private:
  /** True for the pages the run makes for its citation and cross-reference lists. */
  bool isGeneratedListPage() const;
  void writeTagFileSection();

  QCString m_fileName;
  QCString m_title;
  std::unique_ptr<PageSDict> m_subPageDict;
  Definition *m_pageScope = nullptr;
  int m_nestingLevel = 0;
  bool m_showToc = false;
};

#endif
