// The page of a file: title with version, include lines, graphs, the sections its layout
// names, and its section of the tag file.

#include "definition.h"
#include "classdef.h"
#include "collections.h"
#include "compoundpage.h"
#include "config.h"
#include "dirdef.h"
#include "dot.h"
#include "filedef.h"
#include "pageframe.h"
#include "indexlist.h"
#include "layout.h"
#include "memberdef.h"
#include "membergroup.h"
#include "message.h"
#include "outputlist.h"
#include "quorvex.h"
#include "searchindexintf.h"
#include "textescape.h"
#include "translator.h"
#include "util.h"
#include "vhdldocgen.h"

// Turns a file's model entry into its documentation page and, when a tag file is wanted, a
// matching compound block there. writeDocumentation opens the page, then walks the layout entries
// and passes them by kind to the section writers, so the order of sections comes from the layout.
// The compound element is opened before that walk and closed after it, which lets
// writeIncludeFiles add its elements in between. Output for certain formats is bracketed by
// pushGeneratorState and popGeneratorState, which must pair up or later sections would miss
// formats. Separate member pages follow once the file page is closed.
void FileDef::writeDocumentation(OutputList &ol)
{
  // Function-local statics are read at the first call and keep that value for the rest of the run,
  // so the configuration must be complete before the first page is written.
  static const bool generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  static const bool separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  // Without a version this stays empty and title is m_docname alone; version 1.2 gives (1.2),
  // which is used again below for the version shown in HTML.
  QCString versionTitle = m_fileVersion.isEmpty() ? QCString() : "(" + m_fileVersion + ")";
  QCString title = m_docname + versionTitle;
  QCString pageTitle = theTranslator->trFileReference(m_docname);
  QCString fileBase = getOutputFileBase();

  // With the last argument true the quick indices stay open, and this function has to call
  // endQuickIndices itself, on either branch below, before the title starts. With a tree view the
  // argument is false and those calls are skipped.
  startFile(ol, fileBase, name(), pageTitle, HLI_FileVisible, !generateTreeView);
  if (m_dir)
  {
    if (!generateTreeView)
    {
      m_dir->writeNavigationPath(ol);
      ol.endQuickIndices();
    }
    startTitle(ol, fileBase, this);
    // HTML shows the short name: the path is in the navigation bar
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.parseText(theTranslator->trFileReference(name()));
    ol.popGeneratorState();
    ol.pushGeneratorState();
    // The complement of the block above: formats other than HTML get the title built from
    // m_docname, so no enabled format ends up with two titles or none.
    ol.disable(OutputGenerator::Html);
    ol.parseText(pageTitle);
    ol.popGeneratorState();
  }
  else
  {
    if (!generateTreeView) ol.endQuickIndices();
    startTitle(ol, fileBase, this);
    ol.parseText(pageTitle);
  }
  addGroupListToTitle(ol, this);
  endTitle(ol, fileBase, title);
  // RTF has no source pages: a link to this file's source meets the file's own page
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::RTF);
  ol.writeAnchor(getSourceFileBase(), nullptr);
  ol.popGeneratorState();

  ol.startContents();
  if (!m_fileVersion.isEmpty())
  {
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.startProjectNumber();
    ol.docify(versionTitle);
    ol.endProjectNumber();
    ol.popGeneratorState();
  }
  // The search index is optional. setCurrentDoc comes first because the word added next is filed
  // under the current document.
  if (SearchIndexIntf *si = Quorvex::searchIndex)
  {
    si->setCurrentDoc(this, anchor(), false);
    si->addWord(localName(), true);
  }
  FTextStream &tag = Quorvex::tagFile;
  if (tagFileWanted())
  {
    // Names and paths go through convertToXML since characters such as & and < would break the
    // XML.
    tag << "  <compound kind=\"file\">" << endl;
    tag << "    <name>" << convertToXML(name()) << "</name>" << endl;
    tag << "    <path>" << convertToXML(getPath()) << "</path>" << endl;
    tag << "    <filename>" << convertToXML(fileBase) << "</filename>" << endl;
  }

  SrcLangExt lang = getLanguage();
  // Start and end markers are entries of their own, so a layout must put MemberDeclStart before
  // the declaration sections and MemberDeclEnd after them; nothing here pairs them up. The same
  // goes for MemberDefStart and MemberDefEnd.
  for (const auto &lde : LayoutDocManager::instance().docEntries(LayoutDocManager::File))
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
      writeBriefParagraph(ol, this);
      break;
    case LayoutDocEntry::MemberDeclStart:
      ol.startMemberSections();
      break;
    case LayoutDocEntry::FileIncludes:
      writeIncludeFiles(ol);
      break;
    case LayoutDocEntry::FileIncludeGraph:
      writeIncludeGraph(ol, false);
      break;
    case LayoutDocEntry::FileIncludedByGraph:
      writeIncludeGraph(ol, true);
      break;
    case LayoutDocEntry::FileSourceLink:
      writeSourceLink(ol);
      break;
    case LayoutDocEntry::FileClasses:
      // A null dictionary leaves out the whole section, title included; the namespace and inline
      // class cases follow the same rule.
      if (m_classSDict) m_classSDict->writeDeclaration(ol, sectionTitle(), false);
      break;
    case LayoutDocEntry::FileNamespaces:
      if (m_namespaceSDict) m_namespaceSDict->writeDeclaration(ol, sectionTitle(), false, false);
      break;
    case LayoutDocEntry::FileConstantGroups:
      // Walks the same dictionary as the namespaces section; the third argument, true here,
      // selects the constant groups instead.
      if (m_namespaceSDict) m_namespaceSDict->writeDeclaration(ol, sectionTitle(), true, false);
      break;
    case LayoutDocEntry::MemberGroups:
      writeOwnMemberGroups(ol, m_memberGroupSDict.get(), m_subGrouping, nullptr, this);
      break;
    case LayoutDocEntry::MemberDecl:
    {
      // static_cast does no check at run time: an entry of this kind must really be a
      // LayoutDocEntryMemberDecl. The MemberDef case below relies on its own type in the same way.
      auto *lmd = static_cast<LayoutDocEntryMemberDecl *>(lde.get());
      writeMemberDeclarations(ol, lmd->type, lmd->title(lang));
      break;
    }
    case LayoutDocEntry::MemberDeclEnd:
      ol.endMemberSections();
      break;
    case LayoutDocEntry::DetailedDesc:
      writeDetailedDescription(ol, sectionTitle());
      break;
    case LayoutDocEntry::MemberDefStart:
      startMemberDocumentationFrame(ol);
      break;
    case LayoutDocEntry::FileInlineClasses:
      if (m_classSDict) m_classSDict->writeDocumentation(ol, this);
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
      // An entry of a kind not handled above is reported and skipped, and the rest of the page is
      // still written.
      err("Internal inconsistency: member %d should not be part of LayoutDocManager::File entry "
          "list\n",
          (int)lde->kind());
      break;
    }
  }

  if (tagFileWanted())
  {
    // Has to run before the closing tag, so that the anchors land inside this file's compound.
    writeDocAnchorsToTagFile();
    tag << "  </compound>" << endl;
    // the sections of classes shown inline follow as blocks of their own
    writeEmbeddedClassTagSections();
  }
  ol.endContents();
  endFileWithNavPath(this, ol);

  if (separateMemberPages)
  {
    // writeQuickMemberLinks takes its table from this same list, so the list is put in order
    // before the member pages are written. A file that has no such list skips the sort.
    if (MemberList *all = getMemberList(MemberListType_allMembersList)) all->sort();
    writeMemberPages(ol);
  }
}

void FileDef::writeDetailedDescription(OutputList &ol, const QCString &title)
{
  static const bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  static const bool sourceBrowser = Config_getBool("SOURCE_BROWSER");
  // One reason is enough: a brief text that is to be repeated, documentation that is more than
  // white space, or a known body while sources are browsable. A file with a brief text,
  // REPEAT_BRIEF off, blank documentation and no body gets no section, not even the heading.
  bool wanted = (!briefDescription().isEmpty() && repeatBrief) ||
                !documentation().stripWhiteSpace().isEmpty() ||
                (sourceBrowser && getStartBodyLine() != -1 && getBodyDef());
  if (!wanted) return;
  writeDetailsHeading(ol, title);
  ol.startTextBlock(false);
  writeDetailsText(ol, this);
  if (sourceBrowser)
  {
    // written whether the source page exists or not
    ol.startParagraph();
    QCString refText = theTranslator->trDefinedInSourceFile();
    int fileMarkerPos = refText.find("@0");
    // The text is split around the two-character marker so that the link can stand in its place.
    // For "see @0." the marker is at 4 and the length is 7: left(4) gives "see ", and right(7 - 4
    // - 2) gives the final dot. A text without the marker leaves the paragraph empty.
    if (fileMarkerPos != -1)
    {
      ol.parseText(refText.left((uint)fileMarkerPos));
      ol.writeObjectLink(nullptr, getSourceFileBase(), nullptr, name());
      ol.parseText(refText.right(refText.length() - (uint)fileMarkerPos - 2));
    }
    ol.endParagraph();
  }
  ol.endTextBlock(false);
}

void FileDef::writeIncludeFiles(OutputList &ol)
{
  if (!m_includeList || m_includeList->isEmpty()) return;
  ol.startTextBlock(true);
  for (IncludeInfo *ii : *m_includeList)
  {
    if (ii->indirect) continue;
    FileDef *fd = ii->fileDef;
    // A file the model does not know has a null fd and is treated as neither IDL nor Java, so it
    // gets the C form.
    bool isIDLorJava =
        fd && (fd->getLanguage() == SrcLangExt_IDL || fd->getLanguage() == SrcLangExt_Java);
    // IDL and Java files print as import "x.idl"; with quotes and a semicolon even when not marked
    // local, while a C header that is not local prints as #include <x.h>.
    bool quoted = ii->local || isIDLorJava;
    ol.startTypewriter();
    ol.docify(isIDLorJava ? "import " : ii->imported ? "#import " : "#include ");
    ol.docify(quoted ? "\"" : "<");
    // The name is written twice, first as plain text for the other formats and then for HTML
    // alone, where it can be a link. The quotes or brackets stand outside both blocks and so reach
    // each enabled format once.
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
    ol.docify(ii->includeName);
    ol.popGeneratorState();
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    if (fd && fd->isLinkable())
    {
      // The link leads to the source page if the file has one, otherwise to its documentation
      // page.
      ol.writeObjectLink(fd->getReference(),
                         fd->generateSourceFile() ? fd->includeName() : fd->getOutputFileBase(),
                         nullptr, ii->includeName);
      // The generator state around this block governs ol and not the tag file, so the element is
      // written whichever formats are enabled. Files that come from another project's tag file are
      // left out.
      if (tagFileWanted() && !fd->isReference())
      {
        bool localOrJava = ii->local || isIDLorJava;
        bool importedOrJava = ii->imported || isIDLorJava;
        Quorvex::tagFile << "    <includes id=\"" << convertToXML(fd->getOutputFileBase())
                         << "\" name=\"" << convertToXML(fd->name()) << "\" local=\""
                         << (localOrJava ? "yes" : "no") << "\" imported=\""
                         << (importedOrJava ? "yes" : "no") << "\">"
                         << convertToXML(ii->includeName) << "</includes>" << endl;
      }
    }
    else
      ol.docify(ii->includeName);
    ol.popGeneratorState();
    ol.docify(quoted ? "\"" : ">");
    if (isIDLorJava) ol.docify(";");
    ol.endTypewriter();
    ol.lineBreak(nullptr);
  }
  ol.endTextBlock(false);
}

void FileDef::writeIncludeGraph(OutputList &ol, bool inverse)
{
  static const bool haveDot = Config_getBool("HAVE_DOT");
  if (!haveDot) return;
  DotInclDepGraph graph(this, inverse);
  // Size is tested before triviality: a graph with too many nodes is dropped with a warning, a
  // trivial one without a word.
  if (graph.isTooBig())
  {
    warn_uncond(inverse ? "Included by graph for '%s' not generated, too many nodes. Consider "
                          "increasing DOT_GRAPH_MAX_NODES.\n"
                        : "Include graph for '%s' not generated, too many nodes. Consider "
                          "increasing DOT_GRAPH_MAX_NODES.\n",
                name().data());
    return;
  }
  if (graph.isTrivial()) return;
  ol.startTextBlock(false);
  // Man output is off for the caption and graph alone. The text block is opened and closed outside
  // this state, so its start and end stay balanced in all formats.
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.startInclDepGraph();
  ol.parseText(inverse ? theTranslator->trInclByDepGraph() : theTranslator->trInclDepGraph(name()));
  ol.endInclDepGraph(graph);
  ol.popGeneratorState();
  ol.endTextBlock(true);
}

void FileDef::writeSourceLink(OutputList &ol)
{
  // Without a source page the link would have no target. The target name is includeName(), the
  // same one writeIncludeFiles uses for source pages.
  if (!generateSourceFile()) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.startParagraph();
  ol.startTextLink(includeName(), nullptr);
  ol.parseText(theTranslator->trGotoSourceCode());
  ol.endTextLink();
  ol.endParagraph();
  ol.popGeneratorState();
}

void FileDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title)
{
  static const bool optimizeVhdl = Config_getBool("OPTIMIZE_OUTPUT_VHDL");
  MemberList *ml = getMemberList(lt);
  // No list of this type means no section and no heading.
  if (ml == nullptr) return;
  // The VHDL writer is not given the title, so a title set in the layout has no effect on VHDL
  // declarations.
  if (optimizeVhdl)
    VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, nullptr, this, nullptr);
  else
    ml->writeDeclarations(ol, nullptr, nullptr, this, nullptr, title, nullptr, definitionType());
}

void FileDef::writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title)
{
  if (MemberList *ml = getMemberList(lt)) ml->writeDocumentation(ol, name(), this, title);
}

void FileDef::writeMemberPages(OutputList &ol)
{
  writeDocumentationListPages(ol, *m_memberLists, name(), this);
}

void FileDef::writeSummaryLinks(OutputList &ol)
{
  // The callback answers for the sections that are not member lists: it returns the anchor name
  // when the section has something visible to declare, and an empty string otherwise.
  writeCompoundSummaryLinks(
      ol, this, LayoutDocManager::File, *m_memberLists,
      [this](LayoutDocEntry::Kind kind)
      {
        if (kind == LayoutDocEntry::FileClasses && m_classSDict && m_classSDict->declVisible())
          return QCString("nested-classes");
        // VHDL pages list no namespaces (NamespaceSDict::writeDeclaration)
        if (kind == LayoutDocEntry::FileNamespaces && m_namespaceSDict &&
            m_namespaceSDict->declVisible() && !Config_getBool("OPTIMIZE_OUTPUT_VHDL"))
          return QCString("namespaces");
        return QCString();
      });
}

void FileDef::writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const
{
  writeQuickMemberLinkTable(ol, getMemberList(MemberListType_allMembersList), currentMd,
                            [this](const MemberDef *md) {
                              // The file's full list can also hold members that belong to a
                              // namespace or have no linkable documentation; both kinds are kept
                              // out of the table.
                              return md->getFileDef() == this && md->getNamespaceDef() == nullptr &&
                                     md->isLinkable();
                            });
}
