// The page of a directory, the page of a dependency between two directories, and the
// directory's section of the tag file.

#include "collections.h"
#include "compoundpage.h"
#include "config.h"
#include "dirdef.h"
#include "dot.h"
#include "filedef.h"
#include "filename.h"
#include "pageframe.h"
#include "layout.h"
#include "message.h"
#include "outputlist.h"
#include "quorvex.h"
#include "textescape.h"
#include "translator.h"

// The layout decides which sections the page has and in what order. The tag file's compound
// element is opened before the layout entries are run and closed after them, because
// writeSubDirList and writeFileList add their own lines to it; a layout without those entries
// leaves the sub-directories or files out of the tag file as well.
void DirDef::writeDocumentation(OutputList &ol)
{
  static const bool generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  ol.pushGeneratorState();
  QCString title = theTranslator->trDirReference(m_dispName);
  QCString shortTitle = theTranslator->trDirReference(m_shortName);
  QCString fileBase = getOutputFileBase();

  // the man page is named by the directory as its title shows it, not by its absolute path
  startFile(ol, fileBase, m_dispName, title, HLI_None, !generateTreeView);
  if (!generateTreeView)
  {
    writeNavigationPath(ol);
    ol.endQuickIndices();
  }
  startTitle(ol, fileBase, this);
  // HTML shows the short name: the path is in the navigation bar
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.parseText(shortTitle);
  ol.popGeneratorState();
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.parseText(title);
  ol.popGeneratorState();
  // the NAME line of the man page gives the directory's name, then its title: an index of man
  // pages reads the names before the dash
  ol.popGeneratorState();
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.endTitleHead(fileBase, title);
  ol.popGeneratorState();
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Man);
  ol.endTitleHead(fileBase, m_dispName);
  ol.docify(title);
  ol.popGeneratorState();
  ol.endHeaderSection();
  ol.startContents();

  FTextStream &tag = Quorvex::tagFile;
  if (tagFileWanted())
  {
    tag << "  <compound kind=\"dir\">" << endl;
    tag << "    <name>" << convertToXML(displayName()) << "</name>" << endl;
    tag << "    <path>" << convertToXML(name()) << "</path>" << endl;
    tag << "    <filename>" << convertToXML(fileBase) << Quorvex::htmlFileExtension << "</filename>"
        << endl;
  }

  SrcLangExt lang = getLanguage();
  for (const auto &lde : LayoutDocManager::instance().docEntries(LayoutDocManager::Directory))
  {
    switch (lde->kind())
    {
    case LayoutDocEntry::MemberDeclStart:
      ol.startMemberSections();
      break;
    case LayoutDocEntry::MemberDeclEnd:
      ol.endMemberSections();
      break;
    case LayoutDocEntry::BriefDesc:
      writeBriefDescription(ol);
      break;
    case LayoutDocEntry::DetailedDesc:
    {
      // An entry that is not a section has no title to give; the cast then yields null and an
      // empty title is passed on.
      auto *ls = dynamic_cast<const LayoutDocEntrySection *>(lde.get());
      writeDetailedDescription(ol, ls ? ls->title(lang) : QCString());
      break;
    }
    case LayoutDocEntry::DirSubDirs:
      writeSubDirList(ol);
      break;
    case LayoutDocEntry::DirFiles:
      writeFileList(ol);
      break;
    case LayoutDocEntry::DirGraph:
      writeDirectoryGraph(ol);
      break;
    // A kind that does not belong on a directory page is reported and skipped; the rest of the
    // page is still written.
    default:
      err("Internal inconsistency: member %d should not be part of LayoutDocManager::Directory "
          "entry list\n",
          (int)lde->kind());
      break;
    }
  }

  // Has to test the same condition as the opening above, or the element would be left unclosed.
  // The anchors go inside it.
  if (tagFileWanted())
  {
    writeDocAnchorsToTagFile();
    tag << "  </compound>" << endl;
  }
  ol.endContents();
  endFileWithNavPath(this, ol);
  ol.popGeneratorState();
}

void DirDef::writeBriefDescription(OutputList &ol)
{
  // unlike a file's, a directory's brief text may span more than one line
  writeBriefParagraph(ol, this, false);
}

void DirDef::writeDetailedDescription(OutputList &ol, const QCString &title)
{
  static const bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  // Writes the section when there is detailed text, or when REPEAT_BRIEF lets the brief text stand
  // in for it. With only a brief text and the option off, not even the heading appears.
  if (!((!briefDescription().isEmpty() && repeatBrief) || !documentation().isEmpty())) return;
  writeDetailsHeading(ol, title);
  writeDetailsText(ol, this);
}

void DirDef::writeRowBrief(OutputList &ol, Definition *d, const QCString &anchor)
{
  static const bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  if (d->briefDescription().isEmpty() || !briefMemberDesc) return;
  ol.startMemberDescription(anchor, nullptr);
  ol.generateDoc(briefFile(), briefLine(), d, nullptr, d->briefDescription(), false, false, nullptr,
                 true, true);
  ol.endMemberDescription();
}

void DirDef::writeSubDirList(OutputList &ol)
{
  if (m_subdirs.isEmpty()) return;
  ol.startMemberHeader("subdirs");
  ol.parseText(theTranslator->trDir(true, false));
  ol.endMemberHeader();
  ol.startMemberList();
  for (DirDef *dd : m_subdirs)
  {
    QCString subBase = dd->getOutputFileBase();
    ol.startMemberDeclaration();
    ol.startMemberItem(subBase, 0, nullptr);
    ol.parseText(theTranslator->trDir(false, true) + " ");
    ol.insertMemberAlign(false);
    ol.writeObjectLink(dd->getReference(), subBase, nullptr, dd->shortName());
    ol.endMemberItem();
    // Goes into the compound element that writeDocumentation has opened, so this method must run
    // between its opening and its closing. The name is escaped because a path may hold characters
    // such as an ampersand.
    if (tagFileWanted())
      Quorvex::tagFile << "    <dir>" << convertToXML(dd->displayName()) << "</dir>" << endl;
    writeRowBrief(ol, dd, subBase);
    ol.endMemberDeclaration(nullptr, nullptr);
  }
  ol.endMemberList();
}

void DirDef::writeFileList(OutputList &ol)
{
  if (m_fileList->isEmpty()) return;
  ol.startMemberHeader("files");
  ol.parseText(theTranslator->trFile(true, false));
  ol.endMemberHeader();
  ol.startMemberList();
  for (FileDef *fd : *m_fileList)
  {
    QCString fileBase = fd->getOutputFileBase();
    ol.startMemberDeclaration();
    ol.startMemberItem(fileBase, 0, nullptr);
    ol.docify(theTranslator->trFile(false, true) + " ");
    ol.insertMemberAlign(false);
    // A link to an unlinkable file would lead nowhere, so its name is set in bold; the file is
    // still listed here and in the tag file.
    if (fd->isLinkable())
      ol.writeObjectLink(fd->getReference(), fileBase, nullptr, fd->name());
    else
    {
      ol.startBold();
      ol.docify(fd->name());
      ol.endBold();
    }
    // The link to the source goes into HTML only. The state is pushed and popped inside this
    // branch, so that the other formats are back for the rest of the row.
    if (fd->generateSourceFile())
    {
      ol.pushGeneratorState();
      ol.disableAllBut(OutputGenerator::Html);
      ol.docify(" ");
      ol.startTextLink(fd->includeName(), nullptr);
      ol.docify("[");
      ol.parseText(theTranslator->trCode());
      ol.docify("]");
      ol.endTextLink();
      ol.popGeneratorState();
    }
    if (tagFileWanted())
      Quorvex::tagFile << "    <file>" << convertToXML(fd->name()) << "</file>" << endl;
    ol.endMemberItem();
    writeRowBrief(ol, fd, fileBase);
    ol.endMemberDeclaration(nullptr, nullptr);
  }
  ol.endMemberList();
}

void DirDef::writeDirectoryGraph(OutputList &ol)
{
  static const bool directoryGraph = Config_getBool("DIRECTORY_GRAPH");
  static const bool haveDot = Config_getBool("HAVE_DOT");
  if (!directoryGraph || !haveDot) return;
  // never trivial: the graph shows at least the directory itself
  DotDirDeps dirDep(this);
  msg("Generating dependency graph for directory %s\n", displayName().data());
  ol.pushGeneratorState();
  // The man page gets neither the graph nor its caption.
  ol.disable(OutputGenerator::Man);
  ol.startDirDepGraph();
  ol.parseText(theTranslator->trDirDepGraph(shortName()));
  ol.endDirDepGraph(dirDep);
  ol.popGeneratorState();
}

// ---------------------------------------------------------------------------
// The page of one dependency

namespace
{
/** The path from below \a root down to \a dir, each directory a link. */
void writePartialDirPath(OutputList &ol, const DirDef *root, const DirDef *dir)
{
  // Climbs first and writes on the way back, so the names come out from the top down, with root
  // left out. For root src/ and dir src/a/b/, the call for b recurses to a, whose parent is root,
  // and the result reads a / b. If root is not among the ancestors, the climb ends at the
  // directory that has no parent.
  if (dir->parent() && dir->parent() != root)
  {
    writePartialDirPath(ol, root, dir->parent());
    ol.writeString("&#160;/&#160;");
  }
  ol.writeObjectLink(dir->getReference(), dir->getOutputFileBase(), nullptr, dir->shortName());
}

/** The path of \a fd below \a root: its directories, then the file. */
void writePartialFilePath(OutputList &ol, const DirDef *root, const FileDef *fd)
{
  // A file directly in root shows only its name. The test also keeps writePartialDirPath from
  // being called with root itself, which it would write out along with the ancestors above it.
  if (fd->getDirDef() && fd->getDirDef() != root)
  {
    writePartialDirPath(ol, root, fd->getDirDef());
    ol.writeString("&#160;/&#160;");
  }
  if (fd->isLinkable())
    ol.writeObjectLink(fd->getReference(), fd->getOutputFileBase(), nullptr, fd->name());
  else
  {
    ol.startBold();
    ol.docify(fd->name());
    ol.endBold();
  }
}
} // namespace

// A relation is not a Definition, so the navigation path and the end of the page are taken from
// the source directory, while the file is named by the relation. The page is written for HTML
// only: disableAllBut holds until the popGeneratorState at the end.
void DirRelation::writeDocumentation(OutputList &ol)
{
  static const bool generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  DirDef *usedDir = m_dst->dir();
  // the short title goes into the page as markup, so its names are escaped
  QCString shortTitle = theTranslator->trDirRelation(
      convertToHtml(m_src->shortName()) + " &rarr; " + convertToHtml(usedDir->shortName()));
  QCString title =
      theTranslator->trDirRelation(m_src->displayName() + " -> " + usedDir->shortName());
  startFile(ol, m_name, m_name, title, HLI_None, !generateTreeView, m_src->getOutputFileBase());
  if (!generateTreeView)
  {
    m_src->writeNavigationPath(ol);
    ol.endQuickIndices();
  }
  ol.startContents();

  ol.writeString("<h3>" + shortTitle + "</h3>");
  ol.writeString("<table class=\"dirtab\">");
  ol.writeString("<tr class=\"dirtab\">");
  ol.writeString("<th class=\"dirtab\">");
  ol.parseText(theTranslator->trFileIn(m_src->pathFragment()));
  ol.writeString("</th>");
  ol.writeString("<th class=\"dirtab\">");
  ol.parseText(theTranslator->trIncludesFileIn(usedDir->pathFragment()));
  ol.writeString("</th>");
  ol.writeString("</tr>");
  // The rows come in the order of FilePairDict. A pair may come from deeper directories on either
  // side, since addUsesDependency passes it up both trees, so each file is shown by its path below
  // the directory of its column: src/a/x.cpp appears as a / x.cpp under src/.
  for (FilePair *fp : m_dst->filePairs())
  {
    ol.writeString("<tr class=\"dirtab\">");
    ol.writeString("<td class=\"dirtab\">");
    writePartialFilePath(ol, m_src, fp->source());
    ol.writeString("</td>");
    ol.writeString("<td class=\"dirtab\">");
    writePartialFilePath(ol, usedDir, fp->destination());
    ol.writeString("</td>");
    ol.writeString("</tr>");
  }
  ol.writeString("</table>");

  ol.endContents();
  endFileWithNavPath(m_src, ol);
  ol.popGeneratorState();
}

// Either list may be null and is then passed over. Relation pages depend here on DIRECTORY_GRAPH
// and on what dirRelations holds; HAVE_DOT is not tested.
void generateDirDocs(OutputList &ol)
{
  static const bool directoryGraph = Config_getBool("DIRECTORY_GRAPH");
  if (Quorvex::directories)
    for (DirDef *dir : *Quorvex::directories)
      dir->writeDocumentation(ol);
  if (directoryGraph && Quorvex::dirRelations)
    for (DirRelation *dr : *Quorvex::dirRelations)
      dr->writeDocumentation(ol);
}
