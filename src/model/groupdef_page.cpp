// The page of a group: its title, its lists of nested groups, directories, files,
// namespaces, classes and members, the pages it holds, and its section of the tag file.

#include "classdef.h"
#include "collections.h"
#include "compoundpage.h"
#include "config.h"
#include "dirdef.h"
#include "dot.h"
#include "filedef.h"
#include "filename.h"
#include "groupdef.h"
#include "pageframe.h"
#include "indexlist.h"
#include "layout.h"
#include "memberdef.h"
#include "membergroup.h"
#include "memberlist.h"
#include "message.h"
#include "outputlist.h"
#include "pagedef.h"
#include "qregexp.h"
#include "quorvex.h"
#include "searchindexintf.h"
#include "section.h"
#include "textescape.h"
#include "translator.h"
#include "util.h"
#include "vhdldocgen.h"

namespace
{

/** Every word of \a title goes to the search index as a word of high priority. */
void addTitleWords(SearchIndexIntf *si, const QCString &title)
{
  // A word starts with an ASCII letter or an underscore and may go on with digits and hyphens. The
  // title "2nd-pass I/O" gives "nd-pass", "I" and "O": the leading digit cannot start a word and
  // the slash ends one.
  static const QRegExp word("[a-zA-Z_][-a-zA-Z_0-9]*");
  if (title.isEmpty()) return;
  int len = 0;
  int p = 0;
  // The search resumes behind the last word, so p has to grow on each round; a match of length 0
  // would leave it in place, and the test on len ends the loop then.
  while ((p = word.match(title.data(), p, &len)) != -1 && len > 0)
  {
    si->addWord(title.mid(p, len), true);
    p += len;
  }
}

} // namespace

// The layout decides which sections the page has and in what order; this method only maps each
// entry's kind to the function that writes it. The tag file is filled during the same walk,
// because the functions for files, nested groups, directories and pages write their tag lines
// together with their part of the page.
void GroupDef::writeDocumentation(OutputList &ol)
{
  static const bool separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  FTextStream &tag = Quorvex::tagFile;
  QCString fileBase = getOutputFileBase();
  QCString title = m_title;

  // Matched by popGeneratorState() after endFile(), so that changes to the set of enabled
  // generators made for this page do not reach the next one.
  ol.pushGeneratorState();
  startFile(ol, fileBase, name(), title, HLI_None);
  startTitle(ol, fileBase, this);
  ol.parseText(title);
  addGroupListToTitle(ol, this);
  endTitle(ol, fileBase, title);
  ol.startContents();

  if (SearchIndexIntf *si = Quorvex::searchIndex)
  {
    // The index has to know the current document before words are added, since addWord() itself
    // names no page.
    si->setCurrentDoc(this, anchor(), false);
    addTitleWords(si, title);
  }

  if (Quorvex::indexList) Quorvex::indexList->addIndexItem(this, nullptr, nullptr, title);

  // The compound element has to be open before the layout loop, as the rows written there put
  // their own lines into it. It is closed after the page is finished.
  if (tagFileWanted())
  {
    tag << "  <compound kind=\"group\">" << endl;
    tag << "    <name>" << convertToXML(name()) << "</name>" << endl;
    tag << "    <title>" << convertToXML(m_title) << "</title>" << endl;
    tag << "    <filename>" << convertToXML(fileBase) << Quorvex::htmlFileExtension << "</filename>"
        << endl;
  }

  SrcLangExt lang = getLanguage();
  for (const auto &lde : LayoutDocManager::instance().docEntries(LayoutDocManager::Group))
  {
    // a section kind given by an entry of another type gets an empty title
    auto sectionTitle = [&]()
    {
      auto *ls = dynamic_cast<const LayoutDocEntrySection *>(lde.get());
      return ls ? ls->title(lang) : QCString();
    };
    switch (lde->kind())
    {
    case LayoutDocEntry::BriefDesc:
      writeBriefDescription(ol);
      break;
    case LayoutDocEntry::GroupGraph:
      writeGroupGraph(ol);
      break;
    case LayoutDocEntry::MemberDeclStart:
      ol.startMemberSections();
      break;
    case LayoutDocEntry::GroupNestedGroups:
      writeNestedGroups(ol, sectionTitle());
      break;
    case LayoutDocEntry::GroupDirs:
      writeDirs(ol, sectionTitle());
      break;
    case LayoutDocEntry::GroupFiles:
      writeFiles(ol, sectionTitle());
      break;
    case LayoutDocEntry::GroupNamespaces:
      m_namespaceSDict->writeDeclaration(ol, sectionTitle(), false, false);
      break;
    case LayoutDocEntry::GroupClasses:
      getClasses()->writeDeclaration(ol, sectionTitle(), false);
      break;
    case LayoutDocEntry::MemberDecl:
    {
      // The cast is unchecked: it relies on entries of kind MemberDecl being
      // LayoutDocEntryMemberDecl objects, which carry the list type as well as the title. The
      // MemberDef case below has the same precondition.
      auto *lmd = static_cast<LayoutDocEntryMemberDecl *>(lde.get());
      writeMemberDeclarations(ol, lmd->type, lmd->title(lang));
      break;
    }
    case LayoutDocEntry::MemberGroups:
      writeMemberGroups(ol);
      break;
    case LayoutDocEntry::MemberDeclEnd:
      ol.endMemberSections();
      break;
    case LayoutDocEntry::DetailedDesc:
      writeDetailedDescription(ol, sectionTitle());
      break;
    case LayoutDocEntry::MemberDefStart:
      startMemberDocumentationFrame(ol);
      break;
    case LayoutDocEntry::GroupPageDocs:
      writePageDocumentation(ol);
      break;
    case LayoutDocEntry::GroupInlineClasses:
      getClasses()->writeDocumentation(ol);
      break;
    case LayoutDocEntry::MemberDef:
    {
      auto *lmd = static_cast<LayoutDocEntryMemberDef *>(lde.get());
      writeMemberDocumentation(ol, lmd->type, lmd->title(lang));
      break;
    }
    case LayoutDocEntry::MemberDefEnd:
      endMemberDocumentationFrame(ol);
      break;
    case LayoutDocEntry::AuthorSection:
      writeManAuthorSection(ol);
      break;
    default:
      // An unexpected kind is reported and passed over; the remaining entries are still written.
      err("Internal inconsistency: member %d should not be part of LayoutDocManager::Group "
          "entry list\n",
          (int)lde->kind());
      break;
    }
  }

  endFile(ol);
  ol.popGeneratorState();

  if (tagFileWanted())
  {
    // The anchors belong to this group's compound, so they are written before its closing tag.
    writeDocAnchorsToTagFile();
    tag << "  </compound>" << endl;
    // the sections of classes shown inline follow as blocks of their own
    writeEmbeddedClassTagSections();
  }

  if (separateMemberPages)
  {
    // writeQuickMemberLinks() hands out this list in its current order, so the sorting is done
    // before the member pages are written.
    m_allMemberList->sort();
    writeDocumentationListPages(ol, *m_memberLists, name(), this);
  }
}

void GroupDef::writeBriefDescription(OutputList &ol)
{
  // a group page has no synopsis heading
  writeBriefParagraph(ol, this, true, false);
}

// Writes nothing unless there is detailed or in-body text, or a brief description that
// REPEAT_BRIEF wants repeated. The heading depends on a comparison of counts: with 3 pages and
// nothing else, 3 equals 3 and there is no heading; with 3 pages and a file, 3 differs from 4 and
// it is written.
void GroupDef::writeDetailedDescription(OutputList &ol, const QCString &title)
{
  static const bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  if (!((!briefDescription().isEmpty() && repeatBrief) || !documentation().isEmpty() ||
        !inbodyDocumentation().isEmpty()))
    return;
  // a group of pages only shows their text, without a heading of its own
  if ((int)m_pageDict->count() != countMembers()) writeDetailsHeading(ol, title);
  writeDetailsText(ol, this);
  // In-body text follows as a block of its own, because it has its own file and line to be parsed
  // with.
  if (!inbodyDocumentation().isEmpty())
    ol.generateDoc(inbodyFile(), inbodyLine(), this, nullptr, inbodyDocumentation() + "\n", true,
                   false);
}

// Without dot, or when the graph has nothing worth showing, the method returns before any output,
// so no empty diagram section is left behind.
void GroupDef::writeGroupGraph(OutputList &ol)
{
  static const bool haveDot = Config_getBool("HAVE_DOT");
  if (!haveDot) return;
  DotGroupCollaboration graph(this);
  if (graph.isTrivial()) return;
  msg("Generating dependency graph for group %s\n", qualifiedName().data());
  ol.pushGeneratorState();
  // Only the diagram is kept from the man page; the pop at the end enables that generator again if
  // it was enabled before.
  ol.disable(OutputGenerator::Man);
  ol.startGroupCollaboration();
  ol.parseText(theTranslator->trCollaborationDiagram(m_title));
  ol.endGroupCollaboration(graph);
  ol.popGeneratorState();
}

// The caller passes tagLine complete, with names already converted to XML, since the element
// differs per list. An empty typeWord, as for nested groups, leaves the first column blank.
void GroupDef::writeListRow(OutputList &ol, Definition *d, const QCString &typeWord, bool parsed,
                            const QCString &linkText, const QCString &tagLine)
{
  static const bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  QCString base = d->getOutputFileBase();
  ol.startMemberDeclaration();
  ol.startMemberItem(base, 0, nullptr);
  if (!typeWord.isEmpty())
  {
    // Files pass false and have their word written by docify(); directories pass true and have
    // theirs go through parseText().
    if (parsed)
      ol.parseText(typeWord);
    else
      ol.docify(typeWord);
  }
  ol.insertMemberAlign(false);
  ol.writeObjectLink(d->getReference(), base, nullptr, linkText);
  // Relies on the group's compound element being open in the tag file, as it is while
  // writeDocumentation() walks the layout.
  if (tagFileWanted()) Quorvex::tagFile << tagLine << endl;
  ol.endMemberItem();
  if (!d->briefDescription().isEmpty() && briefMemberDesc)
  {
    ol.startMemberDescription(base, nullptr);
    ol.generateDoc(briefFile(), briefLine(), d, nullptr, d->briefDescription(), false, false,
                   nullptr, true, false);
    ol.endMemberDescription();
  }
  ol.endMemberDeclaration(nullptr, nullptr);
}

void GroupDef::writeFiles(OutputList &ol, const QCString &title)
{
  // Returning before the header keeps a group without files from getting a heading over an empty
  // list.
  if (m_fileList->isEmpty()) return;
  ol.startMemberHeader("files");
  ol.parseText(title);
  ol.endMemberHeader();
  ol.startMemberList();
  for (FileDef *fd : *m_fileList)
    writeListRow(ol, fd, theTranslator->trFile(false, true) + " ", false, fd->name(),
                 "    <file>" + convertToXML(fd->name()) + "</file>");
  ol.endMemberList();
}

void GroupDef::writeNestedGroups(OutputList &ol, const QCString &title)
{
  static const bool sortGroupNames = Config_getBool("SORT_GROUP_NAMES");
  // Hidden sub-groups stay in m_groupList, so a test for an empty list is not enough: with two
  // sub-groups, both hidden, the list has two elements but the section must not appear.
  bool anyVisible = false;
  for (GroupDef *gd : *m_groupList)
    if (gd->isVisible()) anyVisible = true;
  if (!anyVisible) return;
  // sorted in place: the indices and the navigation tree see the same order later
  if (sortGroupNames) m_groupList->sort();
  ol.startMemberHeader("groups");
  ol.parseText(title);
  ol.endMemberHeader();
  ol.startMemberList();
  for (GroupDef *gd : *m_groupList)
  {
    // A hidden sub-group is left out of the tag file too, as its line is written by
    // writeListRow().
    if (!gd->isVisible()) continue;
    writeListRow(ol, gd, QCString(), false, gd->groupTitle(),
                 "    <subgroup>" + convertToXML(gd->name()) + "</subgroup>");
  }
  ol.endMemberList();
}

void GroupDef::writeDirs(OutputList &ol, const QCString &title)
{
  if (m_dirList->isEmpty()) return;
  ol.startMemberHeader("dirs");
  ol.parseText(title);
  ol.endMemberHeader();
  ol.startMemberList();
  // The page shows the short name of the directory, while the tag file gets its display name.
  for (DirDef *dd : *m_dirList)
    writeListRow(ol, dd, theTranslator->trDir(false, true), true, dd->shortName(),
                 "    <dir>" + convertToXML(dd->displayName()) + "</dir>");
  ol.endMemberList();
}

void GroupDef::writePageDocumentation(OutputList &ol)
{
  for (PageDef *pd : *m_pageDict)
  {
    // Pages that are references have their documentation elsewhere, so they get neither text here
    // nor a line in the tag file.
    if (pd->isReference()) continue;
    // the page's output file base, which for a page of a group is the group's
    if (tagFileWanted())
      Quorvex::tagFile << "    <page>" << convertToXML(pd->getOutputFileBase()) << "</page>"
                       << endl;
    // Stays null when the page has no title or name, when there is no section dictionary, or when
    // the name is not in it. The text is then written without a heading.
    SectionInfo *si = nullptr;
    if (!pd->title().isEmpty() && !pd->name().isEmpty() && Quorvex::sectionDict)
      si = Quorvex::sectionDict->find(pd->name());
    if (si)
    {
      ol.startSection(si->label, si->title, SectionInfo::Subsection);
      ol.docify(si->title);
      ol.endSection(si->label, SectionInfo::Subsection);
    }
    ol.startTextBlock(false);
    ol.generateDoc(pd->docFile(), pd->docLine(), pd, nullptr,
                   pd->documentation() + pd->inbodyDocumentation(), true, false, nullptr, true,
                   false);
    ol.endTextBlock(false);
  }
}

void GroupDef::writeMemberGroups(OutputList &ol)
{
  // The dictionary may be null, unlike the other containers, which the writers above use without a
  // test.
  if (!m_memberGroupSDict) return;
  m_memberGroupSDict->sort();
  for (MemberGroup *mg : *m_memberGroupSDict)
    mg->writeDeclarations(ol, nullptr, nullptr, nullptr, this);
}

void GroupDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title)
{
  static const bool optimizeVhdl = Config_getBool("OPTIMIZE_OUTPUT_VHDL");
  // Null when the group has no list of this type; a layout may name more member types than a group
  // has.
  MemberList *ml = getMemberList(lt);
  if (ml == nullptr) return;
  if (optimizeVhdl)
    VhdlDocGen::writeVhdlDeclarations(ml, ol, this, nullptr, nullptr, nullptr);
  else
    ml->writeDeclarations(ol, nullptr, nullptr, nullptr, this, title, nullptr, TypeGroup);
}

void GroupDef::writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title)
{
  if (MemberList *ml = getMemberList(lt)) ml->writeDocumentation(ol, name(), this, title);
}

// ---------------------------------------------------------------------------
// HTML navigation

void GroupDef::writeSummaryLinks(OutputList &ol)
{
  // The callback answers, for each section kind, with the anchor to link to, or with an empty
  // string for no link. The names "files", "groups" and "dirs" must stay equal to those given to
  // startMemberHeader() in writeFiles(), writeNestedGroups() and writeDirs(), or the links lead
  // nowhere.
  writeCompoundSummaryLinks(
      ol, this, LayoutDocManager::Group, *m_memberLists,
      [this](LayoutDocEntry::Kind kind)
      {
        // the nested groups count whether they are visible or not
        if (kind == LayoutDocEntry::GroupClasses && getClasses()->declVisible())
          return QCString("nested-classes");
        if (kind == LayoutDocEntry::GroupNamespaces && m_namespaceSDict->declVisible())
          return QCString("namespaces");
        if (kind == LayoutDocEntry::GroupFiles && !m_fileList->isEmpty()) return QCString("files");
        if (kind == LayoutDocEntry::GroupNestedGroups && !m_groupList->isEmpty())
          return QCString("groups");
        if (kind == LayoutDocEntry::GroupDirs && !m_dirList->isEmpty()) return QCString("dirs");
        return QCString();
      });
}

void GroupDef::writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const
{
  // The list can hold members that name another group as theirs; the filter leaves these out,
  // together with members that cannot be linked to.
  writeQuickMemberLinkTable(ol, m_allMemberList.get(), currentMd,
                            [this](const MemberDef *md)
                            { return md->getGroupDef() == this && md->isLinkable(); });
}
