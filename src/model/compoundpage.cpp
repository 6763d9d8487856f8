/*
 * Writes the brief, details, author, member-group and navigation parts of a page to an OutputList,
 * and files members in the typed lists behind them. The writers share no state except the
 * generator switches of the OutputList: a part meant for some formats saves the switches, changes
 * them and restores them, so each push needs its pop. The anchor written by writeDetailsHeading()
 * is the target of the link made by writeBriefParagraph(). Members are filed with
 * appendToCompoundList() first, because addCompoundMembersToMemberGroups() only sees what the
 * declaration lists hold when it runs.
 */
#include "compoundpage.h"

#include <algorithm>
#include <memory>

#include "classdef.h"
#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "memberdef.h"
#include "membergroup.h"
#include "memberlist.h"
#include "outputlist.h"
#include "translator.h"
#include "util.h"
#include "vhdldocgen.h"

void writeBriefParagraph(OutputList &ol, Definition *d, bool singleLine, bool synopsis)
{
  // The option values are read on the first call and kept for the rest of the run.
  static const bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  static const bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  if (!d->briefDescription().isEmpty() && briefMemberDesc)
  {
    std::unique_ptr<DocRoot> rootNode(validatingParseDoc(d->briefFile(), d->briefLine(), d, nullptr,
                                                         d->briefDescription(), true, false,
                                                         nullptr, singleLine, false));
    // The raw text was not empty, but parsing can still leave nothing to show; without this test
    // an empty paragraph would be written.
    if (rootNode && !rootNode->isEmpty())
    {
      // a brief of several lines brings its own paragraphs, which HTML cannot nest
      ol.pushGeneratorState();
      if (!singleLine) ol.disable(OutputGenerator::Html);
      ol.startParagraph();
      ol.popGeneratorState();
      ol.writeDoc(rootNode.get(), d, nullptr);
      // This saved state spans both the separator and the link: RTF is switched back on by hand
      // after the separator, and the pop further down undoes whatever the link changed.
      ol.pushGeneratorState();
      ol.disable(OutputGenerator::RTF);
      ol.writeString(" \n");
      ol.enable(OutputGenerator::RTF);
      // These are the cases in which writeDetailsText() has something to write, so the link does
      // not lead to an empty section.
      if (repeatBrief || !d->documentation().isEmpty())
      {
        ol.disableAllBut(OutputGenerator::Html);
        ol.startTextLink(nullptr, "details");
        ol.parseText(theTranslator->trMore());
        ol.endTextLink();
      }
      ol.popGeneratorState();
      ol.pushGeneratorState();
      // Must mirror the condition used for the paragraph start, or HTML would get an end without a
      // start.
      if (!singleLine) ol.disable(OutputGenerator::Html);
      ol.endParagraph();
      ol.popGeneratorState();
    }
  }
  if (synopsis) ol.writeSynopsis();
}

void writeDetailsHeading(OutputList &ol, const QCString &title)
{
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.writeRuler();
  ol.popGeneratorState();
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.writeAnchor(nullptr, "details");
  ol.popGeneratorState();
  ol.startGroupHeader(0);
  ol.parseText(title);
  ol.endGroupHeader(0);
}

void writeDetailsText(OutputList &ol, Definition *d)
{
  static const bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  bool showBrief = !d->briefDescription().isEmpty() && repeatBrief;
  if (showBrief)
    ol.generateDoc(d->briefFile(), d->briefLine(), d, nullptr, d->briefDescription(), false, false);
  // The break keeps the repeated brief and the details apart in man pages, and is needed only when
  // both are written.
  if (showBrief && !d->documentation().isEmpty())
  {
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Man);
    ol.writeString("\n\n");
    ol.popGeneratorState();
  }
  if (!d->documentation().isEmpty())
    ol.generateDoc(d->docFile(), d->docLine(), d, nullptr, d->documentation() + "\n", true, false);
}

void writeManAuthorSection(OutputList &ol)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Man);
  ol.startGroupHeader(0);
  ol.parseText(theTranslator->trAuthor(true, true));
  ol.endGroupHeader(0);
  ol.parseText(theTranslator->trGeneratedAutomatically(Config_getString("PROJECT_NAME")));
  ol.popGeneratorState();
}

void writeOwnMemberGroups(OutputList &ol, MemberGroupSDict *groups, bool subGrouping,
                          NamespaceDef *nd, FileDef *fd)
{
  if (groups == nullptr) return;
  // Sorts the caller's dictionary in place, so the new order stays after this call.
  groups->sort();
  for (MemberGroup *mg : *groups)
  {
    if (subGrouping && mg->allMembersInSameSection()) continue; // written in its section
    if (mg->header() == "[NOHEADER]") continue;
    mg->writeDeclarations(ol, nullptr, nd, fd, nullptr);
  }
}

void writeDocumentationListPages(OutputList &ol, const MemberLists &lists, const QCString &scope,
                                 Definition *container)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  for (MemberList *ml : lists)
    if (ml->listType() & MemberListType_documentationLists)
      ml->writeDocumentationPage(ol, scope, container);
  ol.popGeneratorState();
}

void appendToCompoundList(MemberList *ml, MemberDef *md, Definition *container)
{
  static const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  static const bool sortMemberDocs = Config_getBool("SORT_MEMBER_DOCS");
  MemberListType lt = ml->listType();
  // List types are bit flags, so one test covers a whole family of lists. With SORT_BRIEF_DOCS on
  // and SORT_MEMBER_DOCS off, a declaration list is marked for sorting and a documentation list
  // keeps the order of appending.
  ml->setNeedsSorting(((lt & MemberListType_declarationLists) && sortBriefDocs) ||
                      ((lt & MemberListType_documentationLists) && sortMemberDocs));
  ml->append(md);
  // member grouping finds a member's declaration section through this
  if (lt & MemberListType_declarationLists) md->setSectionList(container, ml);
}

void findSectionsInCompound(Definition *d, MemberGroupSDict *groups, const MemberLists &lists)
{
  docFindSections(d->documentation(), d, nullptr, d->docFile());
  if (groups)
    for (MemberGroup *mg : *groups)
      mg->findSectionsInDocumentation();
  // Documentation lists are passed over, so a member held only by one of those does not get its
  // labels registered here.
  for (MemberList *ml : lists)
    if (ml->listType() & MemberListType_declarationLists) ml->findSectionsInDocumentation();
}

void addCompoundMembersToMemberGroups(const MemberLists &lists,
                                      std::unique_ptr<MemberGroupSDict> &groups, Definition *d)
{
  for (MemberList *ml : lists)
  {
    if ((ml->listType() & MemberListType_declarationLists) == 0) continue;
    // The called function takes a raw pointer by address and may create the dictionary. Ownership
    // is therefore given up before the call and taken back after it, whether the pointer is old,
    // new or still null.
    MemberGroupSDict *dict = groups.release();
    ::addMembersToMemberGroup(ml, &dict, d);
    groups.reset(dict);
  }
}

void writeCompoundSummaryLinks(OutputList &ol, Definition *d, LayoutDocManager::LayoutPart part,
                               const MemberLists &lists,
                               const std::function<QCString(LayoutDocEntry::Kind)> &sectionLabel)
{
  static const bool optimizeVhdl = Config_getBool("OPTIMIZE_OUTPUT_VHDL");
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  // Stays true until a link is really written, so skipped entries must not clear it. The closing
  // tag at the end depends on it too: without any link there is nothing to close.
  bool first = true;
  SrcLangExt lang = d->getLanguage();
  QStrList vhdlTitles; // a title heads one section however many lists hold its kind
  for (const auto &lde : LayoutDocManager::instance().docEntries(part))
  {
    QCString anchor, title;
    if (lde->kind() == LayoutDocEntry::MemberDecl)
    {
      auto *lmd = static_cast<LayoutDocEntryMemberDecl *>(lde.get());
      MemberList *ml = lists.find(lmd->type);
      if (ml == nullptr || !ml->declVisible()) continue;
      if (optimizeVhdl)
      {
        // the VHDL writer heads its sections by kind, each title its own anchor
        for (const QCString &t : VhdlDocGen::declarationTitles(ml))
        {
          if (std::find(vhdlTitles.begin(), vhdlTitles.end(), t) != vhdlTitles.end()) continue;
          vhdlTitles.push_back(t);
          ol.writeSummaryLink(nullptr, t, t, first);
          first = false;
        }
        // The links for this list were written title by title above, so the common call at the end
        // of the loop must not run.
        continue;
      }
      anchor = ml->listTypeAsString();
      title = lmd->title(lang);
    }
    else
    {
      anchor = sectionLabel(lde->kind());
      if (anchor.isEmpty()) continue;
      // An entry that is not a section entry has no title of its own; the cast then gives null and
      // the link gets an empty title.
      auto *ls = dynamic_cast<const LayoutDocEntrySection *>(lde.get());
      title = ls ? ls->title(lang) : QCString();
    }
    ol.writeSummaryLink(nullptr, anchor, title, first);
    first = false;
  }
  if (!first) ol.writeString("  </div>\n");
  ol.popGeneratorState();
}

void writeQuickMemberLinkTable(OutputList &ol, const MemberList *all, const MemberDef *currentMd,
                               const std::function<bool(const MemberDef *)> &shown)
{
  ol.writeString("      <div class=\"navtab\">\n");
  ol.writeString("        <table>\n");
  // Without a member list the table is still written, only without rows.
  if (all)
    for (MemberDef *md : *all)
      if (shown(md)) writeQuickMemberLinkRow(ol, md, currentMd, md->localName());
  ol.writeString("        </table>\n");
  ol.writeString("      </div>\n");
}
