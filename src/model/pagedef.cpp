/*
 * Turns one page of documentation text into output files, a tag-file section and an index entry.
 * Pages form a tree: addInnerCompound links a page below its parent and sets its nesting level,
 * which later decides the output formats that give it a file and the heading type of its sub
 * pages. writeDocumentation builds the frame and leaves the body to writePageDocumentation, which
 * recurses through the sub pages for LaTeX and RTF. Both switch generators on the shared
 * OutputList through a stack of states, so every push needs its pop.
 */
#include "pagedef.h"

#include "cite.h"
#include "collections.h"
#include "config.h"
#include "docparser.h"
#include "filenames.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "pageframe.h"
#include "indexlist.h"
#include "outputlist.h"
#include "quorvex.h"
#include "reflist.h"
#include "section.h"
#include "textescape.h"

// The output file name is not set here: until setFileName is called, getOutputFileBase returns an
// empty string for a page in no group.
PageDef::PageDef(const char *f, int l, const char *n, const char *d, const char *t)
    : Definition(f, l, 1, n), m_title(t), m_subPageDict(std::make_unique<PageSDict>(7))
{
  setDocumentation(d, f, l);
}

PageDef::~PageDef() = default;

QCString PageDef::displayName(bool) const
{
  return m_title.isEmpty() ? name() : m_title;
}

// A page in several groups counts as part of the first one only, which therefore decides its
// output file.
GroupDef *PageDef::getGroupDef() const
{
  GroupList *groups = partOfGroups();
  return groups ? groups->first() : nullptr;
}

QCString PageDef::getOutputFileBase() const
{
  if (GroupDef *gd = getGroupDef()) return gd->getOutputFileBase();
  return m_fileName;
}

// The level is computed from this page's level at the time of the call and is not passed on to
// pages already below the new one, so the order of nesting matters. Below an ordinary page of
// level 0 the new page gets 1; below the main page at level 0 it gets 0.
void PageDef::addInnerCompound(Definition *d)
{
  if (d == nullptr || d->definitionType() != TypePage) return;
  auto *pd = static_cast<PageDef *>(d);
  m_subPageDict->append(pd->name(), pd);
  pd->setOuterScope(this);
  // the main page's sub pages count as top-level pages
  pd->setNestingLevel(this == Quorvex::mainPage ? m_nestingLevel : m_nestingLevel + 1);
}

bool PageDef::hasParentPage() const
{
  Definition *outer = getOuterScope();
  return outer && outer->definitionType() == TypePage;
}

bool PageDef::hasSubPages() const
{
  return !m_subPageDict->isEmpty();
}

bool PageDef::documentedPage() const
{
  return getGroupDef() == nullptr && !isReference();
}

// The setting is read once, on the first call, so the configuration must be loaded by then. A page
// from a tag file can be listed here although documentedPage is false for it.
bool PageDef::visibleInIndex() const
{
  static const bool externalPages = Config_getBool("EXTERNAL_PAGES");
  return getGroupDef() == nullptr && (!isReference() || externalPages);
}

void PageDef::findSectionsInDocumentation()
{
  docFindSections(documentation(), this, nullptr, docFile());
}

bool PageDef::isGeneratedListPage() const
{
  if (name() == CiteConsts::fileName) return true;
  if (Quorvex::xrefLists)
    for (RefList *rl : *Quorvex::xrefLists)
      if (rl->listName() == name()) return true;
  return false;
}

void PageDef::writeDocumentation(OutputList &ol)
{
  static const bool generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  static const bool disableIndex = Config_getBool("DISABLE_INDEX");
  QCString pageName = escapeCharsInString(name(), false, true);
  QCString manPageName = escapeCharsInString(name(), true, true);
  QCString fileBase = getOutputFileBase();
  Definition *outer = getOuterScope();
  // A page nested in another page counts too, since addInnerCompound makes the parent its outer
  // scope.
  bool nestedInScope = outer && outer != (Definition *)Quorvex::globalScope;

  ol.pushGeneratorState();
  if (m_nestingLevel > 0)
  {
    // a sub page gets pages of its own in HTML and man only: in LaTeX and RTF it is a
    // section of its parent
    ol.disableAll();
    ol.enable(OutputGenerator::Man);
    ol.enable(OutputGenerator::Html);
  }

  // the man page is named so that it may keep dots
  ol.pushGeneratorState();
  // The file is started twice under one file base, with the generators split between the calls, so
  // that man gets its own form of the name and no generator starts the file twice.
  ol.disableAllBut(OutputGenerator::Man);
  startFile(ol, fileBase, manPageName, m_title, HLI_Pages, !generateTreeView);
  ol.popGeneratorState();
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  startFile(ol, fileBase, pageName, m_title, HLI_Pages, !generateTreeView);
  ol.popGeneratorState();

  if (!generateTreeView)
  {
    if (nestedInScope && !disableIndex) outer->writeNavigationPath(ol);
    ol.endQuickIndices();
  }

  // Null when no section is recorded under the page's name; the page then gets no heading from its
  // title.
  SectionInfo *si = Quorvex::sectionDict ? Quorvex::sectionDict->find(name()) : nullptr;

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Man);
  ol.startTitleHead(manPageName);
  ol.endTitleHead(manPageName, manPageName);
  if (si)
  {
    ol.generateDoc(docFile(), docLine(), this, nullptr, si->title, true, false, nullptr, true,
                   false);
    ol.endSection(si->label, si->type);
  }
  ol.popGeneratorState();

  ol.pushGeneratorState();
  // LaTeX gets the heading from its index of pages
  ol.disable(OutputGenerator::Latex);
  ol.disable(OutputGenerator::RTF);
  ol.disable(OutputGenerator::Man);
  if (!m_title.isEmpty() && !name().isEmpty() && si)
  {
    startTitle(ol, fileBase, this);
    ol.generateDoc(docFile(), docLine(), this, nullptr, si->title, true, false, nullptr, true,
                   false);
    endTitle(ol, fileBase, name());
  }
  ol.startContents();
  ol.popGeneratorState();

  if (m_showToc && hasSections()) writeToc(ol);

  writePageDocumentation(ol);

  // With a tree view the navigation path closes the page; without one it was already written at
  // the top.
  if (generateTreeView && nestedInScope && !disableIndex)
  {
    ol.endContents();
    endFileWithNavPath(outer, ol);
  }
  else
  {
    endFile(ol);
  }

  ol.popGeneratorState();

  // The lists the run makes itself stay out of the tag file, but still get an index entry below.
  if (tagFileWanted() && !isGeneratedListPage()) writeTagFileSection();

  if (Quorvex::indexList)
    Quorvex::indexList->addIndexItem(this, nullptr, nullptr, filterTitle(m_title));
}

void PageDef::writeTagFileSection()
{
  // Names and file bases go through the XML escaping as the title does: a page named with
  // "&" or "<" would otherwise leave the whole tag file unreadable.
  FTextStream &t = Quorvex::tagFile;
  t << "  <compound kind=\"page\">" << endl;
  t << "    <name>" << convertToXML(name()) << "</name>" << endl;
  t << "    <title>" << convertToXML(m_title) << "</title>" << endl;
  t << "    <filename>" << convertToXML(getOutputFileBase()) << "</filename>" << endl;
  writeDocAnchorsToTagFile();
  t << "  </compound>" << endl;
}

void PageDef::writePageDocumentation(OutputList &ol)
{
  // The flag is global, so it is saved and put back; otherwise a Markdown page would switch it on
  // for whatever is parsed next.
  bool markdownEnabled = Quorvex::markdownSupport;
  if (getLanguage() == SrcLangExt_Markdown) Quorvex::markdownSupport = true;
  ol.startTextBlock(false);
  ol.generateDoc(docFile(), docLine(), this, nullptr, documentation() + inbodyDocumentation(), true,
                 false, nullptr, false, false);
  ol.endTextBlock(false);
  Quorvex::markdownSupport = markdownEnabled;

  if (!hasSubPages()) return;
  ol.pushGeneratorState();
  ol.disableAll();
  ol.enable(OutputGenerator::Latex);
  ol.enable(OutputGenerator::RTF);
  // The heading type follows this page's level, not the sub page's: at level 1 the sub pages
  // become sections, and from level 4 down all are paragraphs.
  SectionInfo::SectionType sectionType = m_nestingLevel == 0   ? SectionInfo::Page
                                         : m_nestingLevel == 1 ? SectionInfo::Section
                                         : m_nestingLevel == 2 ? SectionInfo::Subsection
                                         : m_nestingLevel == 3 ? SectionInfo::Subsubsection
                                                               : SectionInfo::Paragraph;
  for (PageDef *subPage : *m_subPageDict)
  {
    QCString title = subPage->title();
    if (title.isEmpty()) title = subPage->name();
    ol.startSection(subPage->name(), title, sectionType);
    ol.parseText(title);
    ol.endSection(subPage->name(), sectionType);
    Quorvex::subpageNestingLevel++;
    // The recursion runs with only LaTeX and RTF enabled, so the sub page's text does not end up
    // in the parent's HTML or man page.
    subPage->writePageDocumentation(ol);
    Quorvex::subpageNestingLevel--;
  }
  ol.popGeneratorState();
}
