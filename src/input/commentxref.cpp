// Comment commands that create records outside the text: cross-reference list items,
// sections, anchors, sub-pages, formulas and citations.

#include <memory>

#include "cite.h"
#include "commentscanstate.h"
#include "entry.h"
#include "formula.h"
#include "markdown.h"
#include "message.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "reflist.h"
#include "section.h"
#include "sortdict.h"

namespace commentscan
{

QCString formulaText;
QCString formulaEnv;
int formulaNewLines = 0;

namespace
{
SectionInfo::SectionType sectionLevelToType(int level)
{
  switch (level)
  {
  case 0:
    return SectionInfo::Page;
  case 1:
    return SectionInfo::Section;
  case 2:
    return SectionInfo::Subsection;
  case 3:
    return SectionInfo::Subsubsection;
  case 4:
    return SectionInfo::Paragraph;
  default:
    return SectionInfo::Anchor;
  }
}

/** Records \a si in the global dictionary, which owns it, and in the entry's anchors. */
void storeSection(SectionInfo *si)
{
  current->anchors->append(si);
  Quorvex::sectionDict->append(si->label, si);
}

QCString xrefText()
{
  return Quorvex::markdownSupport ? processMarkdown(yyFileName, current, outputXRef) : outputXRef;
}

/** The blanks before a command are taken with it; one is given back for commands that
 *  stand inside running text. */
void keepSpaceBeforeCmd()
{
  if (g_spaceBeforeCmd)
  {
    addOutput(' ');
    g_spaceBeforeCmd = false;
  }
}

bool xrefCommand(XRefKind kind)
{
  newXRefKind = kind;
  setOutput(OutputXRef);
  xrefKind = kind;
  return false;
}
} // namespace

void addXRefItem(const char *listName, const char *itemTitle, const char *listTitle, bool append)
{
  if (!listName || !*listName) return;
  if (!Quorvex::xrefLists || !Quorvex::sectionDict) return; // start-up creates both

  RefList *refList = Quorvex::xrefLists->find(listName);
  if (!refList)
  {
    refList = new RefList(listName, listTitle, itemTitle);
    Quorvex::xrefLists->append(listName, refList);
  }

  const ListItemInfo *last = nullptr;
  if (current->sli)
  {
    for (const ListItemInfo &lii : *current->sli)
      if (lii.type == listName) last = &lii;
  }

  if (last && append)
  {
    RefItem *item = refList->getRefItem(last->itemId);
    ASSERT(item != 0);
    if (item)
    {
      item->text += " <p>";
      item->text += xrefText();
    }
  }
  else
  {
    int itemId = refList->addRefItem();
    QCString anchorLabel;
    anchorLabel.sprintf("_%s%06d", listName, itemId);
    RefItem *item = refList->getRefItem(itemId);
    ASSERT(item != 0);
    if (item)
    {
      item->text = xrefText();
      item->listAnchor = anchorLabel;
      item->fileName = yyFileName;
      item->lineNr = xrefLineNr;
      current->addSpecialListItem(listName, itemId);
      QCString cmdString;
      cmdString.sprintf("\\xrefitem %s %d.", listName, itemId);
      // straight into the entry's text: the output context may point elsewhere now
      if (inBody)
        current->inbodyDocs += cmdString;
      else
        current->doc += cmdString;
      // the list's page holds the anchor
      storeSection(new SectionInfo(listName, anchorLabel, g_sectionTitle, SectionInfo::Anchor,
                                   g_sectionLevel));
    }
  }
  outputXRef.resize(0);
}

void addSection(const char *lastPart)
{
  g_sectionTitle += lastPart;
  g_sectionTitle = g_sectionTitle.stripWhiteSpace();
  if (!Quorvex::sectionDict) return;
  storeSection(new SectionInfo(yyFileName, g_sectionLabel, g_sectionTitle,
                               sectionLevelToType(g_sectionLevel), g_sectionLevel));
}

void addAnchor(const char *label)
{
  if (!Quorvex::sectionDict) return;
  storeSection(new SectionInfo(yyFileName, label, nullptr, SectionInfo::Anchor, 0));
}

void addCite(const char *label)
{
  if (Quorvex::citeDict) Quorvex::citeDict->insert(label);
}

QCString addFormula()
{
  QCString formLabel;
  QCString text = formulaText.simplifyWhiteSpace();
  // the collections exist whenever formulas can be written
  if (Quorvex::formulaList && Quorvex::formulaDict && Quorvex::formulaNameDict)
  {
    Formula *f = Quorvex::formulaDict->find(text);
    if (!f)
    {
      auto nf = std::make_unique<Formula>(text);
      f = nf.get();
      Quorvex::formulaList->append(std::move(nf));
      Quorvex::formulaDict->insert(text, f);
      formLabel.sprintf("\\form#%d", f->getId());
      Quorvex::formulaNameDict->insert(formLabel, f);
    }
    else
    {
      formLabel.sprintf("\\form#%d", f->getId());
    }
    // the line the formula started on, for the warning when LaTeX cannot typeset it
    f->setLocation(yyFileName, yyLineNr - formulaNewLines);
  }
  // so that the markup engine still counts the lines the formula spanned
  for (int i = 0; i < formulaNewLines; i++)
    formLabel += "@_fakenl";
  return formLabel;
}

bool handleTodo(const QCString &)
{
  return xrefCommand(XRef_Todo);
}

bool handleTest(const QCString &)
{
  return xrefCommand(XRef_Test);
}

bool handleBug(const QCString &)
{
  return xrefCommand(XRef_Bug);
}

bool handleDeprecated(const QCString &)
{
  return xrefCommand(XRef_Deprecated);
}

bool handleXRefItem(const QCString &)
{
  newXRefKind = XRef_Item;
  enterState(ScanState::InXRefKeyArg);
  return false;
}

bool handleSection(const QCString &s)
{
  setOutput(OutputDoc);
  // kept for the markup engine, always with "@"
  addOutput('@');
  addOutput(s.data());
  addOutput(' ');
  if (s == "section")
    g_sectionLevel = 1;
  else if (s == "subsection")
    g_sectionLevel = 2;
  else if (s == "subsubsection")
    g_sectionLevel = 3;
  else if (s == "paragraph")
    g_sectionLevel = 4;
  enterState(ScanState::InSectionLabelArg);
  return false;
}

bool handleSubpage(const QCString &)
{
  if (current->section != Entry::EMPTY_SEC && current->section != Entry::PAGEDOC_SEC &&
      current->section != Entry::MAINPAGEDOC_SEC)
  {
    warn(yyFileName, yyLineNr,
         "found \\subpage command in a comment block that is not marked as a page!");
  }
  keepSpaceBeforeCmd();
  addOutput("@subpage ");
  enterState(ScanState::InSubpageLabelArg);
  return false;
}

bool handleAnchor(const QCString &)
{
  addOutput("@anchor ");
  enterState(ScanState::InAnchorLabelArg);
  return false;
}

bool handleCite(const QCString &)
{
  keepSpaceBeforeCmd(); // a citation stands inside a sentence
  addOutput("@cite ");
  enterState(ScanState::InCiteLabelArg);
  return false;
}

} // namespace commentscan
