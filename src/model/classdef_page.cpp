// The page of a class: title, the sections its layout names, and its section of the tag file.

#include <vector>

#include "definition.h"
#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "diagram.h"
#include "dot.h"
#include "example.h"
#include "filedef.h"
#include "filenames.h"
#include "includeinfo.h"
#include "pageframe.h"
#include "indexlist.h"
#include "language.h"
#include "layout.h"
#include "memberdef.h"
#include "membergroup.h"
#include "memberlist.h"
#include "membername.h"
#include "namespacedef.h"
#include "message.h"
#include "outputlist.h"
#include "outpututil.h"
#include "qregexp.h"
#include "quorvex.h"
#include "searchindexintf.h"
#include "textescape.h"
#include "translator.h"
#include "util.h"
#include "vhdldocgen.h"

namespace
{
/** The kind used in phrases: an Objective-C interface is a class. */
ClassDef::CompoundType phraseType(const ClassDef *cd)
{
  // Only the title and the line about the used files go through this mapping. The tag file and the
  // class lists take compoundTypeString and so keep the real kind.
  if (cd->compoundType() == ClassDef::Interface && cd->isObjectiveC()) return ClassDef::Class;
  return cd->compoundType();
}
} // namespace

// ---------------------------------------------------------------------------
// Tag file

void ClassDef::writeTagFileMarker()
{
  // The compound element is left open on purpose. Whoever calls this writes members, bases and
  // anchors into it and then the closing tag, after checking tagFileWanted as well, so that an
  // opening tag always has its end.
  if (!tagFileWanted()) return;
  FTextStream &t = Quorvex::tagFile;
  t << "  <compound kind=\"" << compoundTypeString() << "\"";
  if (isObjectiveC()) t << " objc=\"yes\"";
  t << ">" << endl;
  // Names are escaped because a template instance or an operator brings characters such as < that
  // would break the XML.
  t << "    <name>" << convertToXML(name()) << "</name>" << endl;
  t << "    <filename>" << convertToXML(getOutputFileBase() + Quorvex::htmlFileExtension)
    << "</filename>" << endl;
  // An anchor is written only when the class has one, and it then locates the class inside the
  // file named above. Without one the file name alone has to do.
  QCString a = anchor();
  if (!a.isEmpty()) t << "    <anchor>" << convertToXML(a) << "</anchor>" << endl;
  QCString idStr = id();
  if (!idStr.isEmpty()) t << "    <clangid>" << convertToXML(idStr) << "</clangid>" << endl;
  if (ArgumentList *al = templateArguments())
    for (const auto &arg : *al)
      t << "    <templarg>" << convertToXML(arg->name) << "</templarg>" << endl;
}

// Must be called while the compound element of the derived class is open, and with a resolved
// classDef, since its name is read without a test. Public protection and non-virtual inheritance
// are expressed by leaving the attribute out: a protected virtual base gets both attributes, a
// plain public base none.
static void writeBaseTagElement(const BaseClassDef *bcd)
{
  FTextStream &t = Quorvex::tagFile;
  t << "    <base";
  if (bcd->prot == Protected)
    t << " protection=\"protected\"";
  else if (bcd->prot == Private)
    t << " protection=\"private\"";
  if (bcd->virt == Virtual) t << " virtualness=\"virtual\"";
  t << ">" << convertToXML(bcd->classDef->name()) << "</base>" << endl;
}

// ---------------------------------------------------------------------------
// Title and page frame

QCString ClassDef::title() const
{
  // The order of the tests matters. Fortran and VHDL have wordings of their own and return before
  // any kind is looked at, and the Java enum, service, singleton and trait tests must come before
  // the general phrase, which would otherwise take them all.
  SrcLangExt lang = getLanguage();
  QCString dn = displayName();
  if (lang == SrcLangExt_Fortran)
    return theTranslator->trCompoundReferenceFortran(dn, compoundType(), isTemplate());
  if (lang == SrcLangExt_VHDL) return VhdlDocGen::getClassTitle(this) + " Reference";
  if (isJavaEnum()) return theTranslator->trEnumReference(dn);
  if (compoundType() == Service) return theTranslator->trServiceReference(dn);
  if (compoundType() == Singleton) return theTranslator->trSingletonReference(dn);
  // a PHP trait is read as a class but named by its own keyword, as in the declaration lists
  if (isTrait()) return theTranslator->trTraitReference(dn);
  return theTranslator->trCompoundReference(dn, phraseType(this), isTemplate());
}

// Writes one complete file: frame, title, contents, end of file. The class attributes and the
// group list belong to the title, so they are added between startTitle and endTitle.
void ClassDef::writeDocumentation(OutputList &ol)
{
  static const bool generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  static const bool separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  QCString pageTitle = title();
  startFile(ol, getOutputFileBase(), name(), pageTitle, HLI_ClassVisible, !generateTreeView);
  // The same option is passed to startFile above. With the tree view on, neither the navigation
  // path nor the end of the quick index area is written here, so the two uses have to stay in
  // agreement.
  if (!generateTreeView)
  {
    if (getOuterScope() != static_cast<Definition *>(Quorvex::globalScope)) writeNavigationPath(ol);
    ol.endQuickIndices();
  }
  startTitle(ol, getOutputFileBase(), this);
  ol.parseText(pageTitle);
  addClassAttributes(ol);
  addGroupListToTitle(ol, this);
  endTitle(ol, getOutputFileBase(), displayName());
  writeDocumentationContents(ol);
  endFileWithNavPath(this, ol);
  // The member pages are files of their own and can begin only after the page of the class has
  // been ended.
  if (separateMemberPages) writeMemberPages(ol);
}

// The body of the page is driven by the layout: each entry is written in the order the layout
// gives, and an entry left out of it leaves its section out. The tag section is opened before the
// loop because several of the writers called from it add to that section.
void ClassDef::writeDocumentationContents(OutputList &ol)
{
  ol.startContents();
  writeTagFileMarker();
  if (Quorvex::indexList) Quorvex::indexList->addIndexItem(this, nullptr);
  // The current document has to be set before the first word is added, since words are filed under
  // it. The local name is entered first, ahead of any text from the descriptions.
  if (Quorvex::searchIndex)
  {
    Quorvex::searchIndex->setCurrentDoc(this, anchor(), false);
    Quorvex::searchIndex->addWord(localName(), true);
  }
  bool exampleFlag = hasExamples();
  SrcLangExt lang = getLanguage();
  for (const auto &entry : LayoutDocManager::instance().docEntries(LayoutDocManager::Class))
  {
    const LayoutDocEntry *e = entry.get();
    // Only some layout entries carry a section title. For the others the cast gives null and the
    // title is empty, so the helper can be called for any entry.
    auto section = [e, lang]
    {
      auto *ls = dynamic_cast<const LayoutDocEntrySection *>(e);
      return ls ? ls->title(lang) : QCString();
    };
    switch (e->kind())
    {
    case LayoutDocEntry::MemberGroups:
      writeMemberGroups(ol, false);
      break;
    case LayoutDocEntry::MemberDeclStart:
      startMemberDeclarations(ol);
      break;
    case LayoutDocEntry::MemberDeclEnd:
      endMemberDeclarations(ol);
      break;
    case LayoutDocEntry::MemberDecl:
    {
      auto *lmd = static_cast<const LayoutDocEntryMemberDecl *>(e);
      writeMemberDeclarations(ol, lmd->type, lmd->title(lang), lmd->subtitle(lang));
      break;
    }
    case LayoutDocEntry::MemberDefStart:
      startMemberDocumentation(ol);
      break;
    case LayoutDocEntry::MemberDefEnd:
      endMemberDocumentation(ol);
      break;
    case LayoutDocEntry::MemberDef:
    {
      auto *lmd = static_cast<const LayoutDocEntryMemberDef *>(e);
      writeMemberDocumentation(ol, lmd->type, lmd->title(lang));
      break;
    }
    case LayoutDocEntry::BriefDesc:
      writeBriefDescription(ol, exampleFlag);
      break;
    case LayoutDocEntry::DetailedDesc:
      writeDetailedDescription(ol, exampleFlag, section());
      break;
    case LayoutDocEntry::AuthorSection:
      writeAuthorSection(ol);
      break;
    case LayoutDocEntry::ClassIncludes:
      writeIncludeFiles(ol);
      break;
    case LayoutDocEntry::ClassInlineClasses:
      writeInlineClasses(ol);
      break;
    case LayoutDocEntry::ClassInheritanceGraph:
      writeInheritanceGraph(ol);
      break;
    case LayoutDocEntry::ClassNestedClasses:
      writeNestedClasses(ol, section());
      break;
    case LayoutDocEntry::ClassCollaborationGraph:
      writeCollaborationGraph(ol);
      break;
    case LayoutDocEntry::ClassAllMembersLink:
      break; // one of the summary links in the page header
    case LayoutDocEntry::ClassUsedFiles:
      showUsedFiles(ol);
      break;
    // Unlike the loop in writeInlineDocumentation, this one is expected to know each kind of the
    // class layout. A new kind needs a case here, even an empty one like ClassAllMembersLink, or
    // each class page will report an error.
    default:
      err("Internal inconsistency: member %d should not be part of LayoutDocManager::Class "
          "entry list\n",
          static_cast<int>(e->kind()));
      break;
    }
  }
  // The order is fixed: anchors go inside the element, then it is closed, and only then may the
  // sections of the embedded classes follow as elements of their own.
  if (tagFileWanted())
  {
    writeDocAnchorsToTagFile();
    Quorvex::tagFile << "  </compound>" << endl;
    writeEmbeddedClassTagSections();
  }
  ol.endContents();
}

// ---------------------------------------------------------------------------
// Descriptions

void ClassDef::writeBriefDescription(OutputList &ol, bool exampleFlag)
{
  static const bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  static const bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  QCString brief = briefDescription();
  if (!brief.isEmpty() && briefMemberDesc)
  {
    ol.startParagraph();
    ol.generateDoc(briefFile(), briefLine(), this, nullptr, brief, true, false, nullptr, true,
                   false);
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::RTF);
    ol.writeString(" \n");
    ol.popGeneratorState();
    // These are the conditions under which writeDetailedDescription has text to show, given that
    // the brief is not empty here. A detailed section that exists only because of the source
    // browser gets no link.
    if (repeatBrief || !documentation().isEmpty() || exampleFlag) writeMoreLink(ol, anchor());
    ol.endParagraph();
  }
  // Stands outside the block above, so it also runs for a class without a brief description.
  ol.writeSynopsis();
}

// The link is written in two passes because the formats differ in where it may lead. In HTML a
// class without an anchor is linked to "details", the anchor that writeDetailedDescription sets;
// the other formats have no such anchor and get no link in that case.
void ClassDef::writeMoreLink(OutputList &ol, const QCString &anchor)
{
  static const bool pdfHyperlinks = Config_getBool("PDF_HYPERLINKS");
  static const bool rtfHyperlinks = Config_getBool("RTF_HYPERLINKS");
  static const bool usePdfLatex = Config_getBool("USE_PDFLATEX");
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.docify(" ");
  ol.startTextLink(getOutputFileBase(), anchor.isEmpty() ? QCString("details") : anchor);
  ol.parseText(theTranslator->trMore());
  ol.endTextLink();
  ol.popGeneratorState();
  if (anchor.isEmpty()) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.disable(OutputGenerator::Man);
  // LaTeX takes part only if the document is built with pdflatex and hyperlinks are on, RTF only
  // if its own hyperlinks are on. In a format without working links the word alone would lead
  // nowhere.
  if (!(usePdfLatex && pdfHyperlinks)) ol.disable(OutputGenerator::Latex);
  if (!rtfHyperlinks) ol.disable(OutputGenerator::RTF);
  ol.docify(" ");
  ol.startTextLink(getOutputFileBase(), anchor);
  ol.parseText(theTranslator->trMore());
  ol.endTextLink();
  ol.disable(OutputGenerator::Latex); // RTF alone ends the paragraph
  ol.writeString("\\par");
  ol.popGeneratorState();
}

void ClassDef::writeDetailedDescription(OutputList &ol, bool exampleFlag, const QCString &title)
{
  static const bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  static const bool sourceBrowser = Config_getBool("SOURCE_BROWSER");
  // The section appears if at least one source of content exists: a brief that is to be repeated,
  // a documentation text, examples, or a known body that the source browser can point to. A class
  // with a brief alone and REPEAT_BRIEF off gets no heading at all.
  bool wanted = (!briefDescription().isEmpty() && repeatBrief) || !documentation().isEmpty() ||
                exampleFlag || (sourceBrowser && getStartBodyLine() != -1 && getBodyDef());
  if (!wanted) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.writeRuler();
  ol.popGeneratorState();
  // The target of the "More..." link for classes without an anchor of their own. It is written
  // before the heading so that a jump lands above the title.
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.writeAnchor(nullptr, "details");
  ol.popGeneratorState();
  ol.startGroupHeader(0);
  ol.parseText(title);
  ol.endGroupHeader(0);
  writeDetailedDocumentationBody(ol);
}

// Shared by the class page, which puts a heading in front, and by writeInlineDocumentation, which
// does not. It makes no check for content of its own, so an inline class without any text still
// gets the text block.
void ClassDef::writeDetailedDocumentationBody(OutputList &ol)
{
  static const bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  ol.startTextBlock(false);
  if (getLanguage() == SrcLangExt_Cpp) writeTemplateSpec(ol, this, compoundTypeString());
  if (getLanguage() == SrcLangExt_Java) writeJavaTypeParameterHead(ol, this);
  QCString brief = briefDescription();
  QCString doc = documentation();
  if (!brief.isEmpty() && repeatBrief)
  {
    ol.generateDoc(briefFile(), briefLine(), this, nullptr, brief, false, false);
    // The brief and the detailed text are two separate calls to generateDoc. The blank line keeps
    // them apart as paragraphs in the formats other than HTML, and it is needed only if both are
    // present.
    if (!doc.isEmpty())
    {
      ol.pushGeneratorState();
      ol.disable(OutputGenerator::Html);
      ol.writeString("\n\n");
      ol.popGeneratorState();
    }
  }
  if (!doc.isEmpty()) ol.generateDoc(docFile(), docLine(), this, nullptr, doc, true, false);
  writeTypeConstraints(ol, this, typeConstraints());
  if (hasExamples())
  {
    ol.startSimpleSect(BaseOutputDocInterface::Examples, nullptr, nullptr,
                       theTranslator->trExamples() + ": ");
    ol.startDescForItem();
    writeExample(ol, exampleList());
    ol.endDescForItem();
    ol.endSimpleSect();
  }
  writeSourceDef(ol, name());
  ol.endTextBlock(false);
}

void ClassDef::showUsedFiles(OutputList &ol)
{
  static const bool fullPathNames = Config_getBool("FULL_PATH_NAMES");
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.writeRuler();
  const std::vector<QCString> &files = usedFiles();
  // Singular or plural depends on the number of recorded names, not on how many are found below.
  // With two names of which one has no file entry, the phrase is plural and the list has one item.
  bool single = files.size() == 1;
  ClassDef::CompoundType type = phraseType(this);
  QCString phrase;
  if (getLanguage() == SrcLangExt_Fortran)
    phrase = theTranslator->trGeneratedFromFilesFortran(type, single);
  else if (isJavaEnum())
    phrase = theTranslator->trEnumGeneratedFromFiles(single);
  else if (compoundType() == Service)
    phrase = theTranslator->trServiceGeneratedFromFiles(single);
  else if (compoundType() == Singleton)
    phrase = theTranslator->trSingletonGeneratedFromFiles(single);
  else
    phrase = theTranslator->trGeneratedFromFiles(type, single);
  ol.parseText(phrase);
  bool first = true;
  for (const QCString &file : files)
  {
    bool ambig = false;
    FileDef *fd = findFileDef(Quorvex::inputNameDict, file, ambig);
    // A name without a file entry is skipped. For that reason the list is started by the first
    // file that is found and ended only if it was started, so no empty list is written.
    if (fd == nullptr) continue;
    if (first) ol.startItemList();
    first = false;
    ol.startItemListItem();
    if (fullPathNames) ol.docify(stripFromPath(fd->getPath()));
    QCString fname = fd->name();
    // Each name is written twice, once per group of formats. HTML prefers the page with the source
    // and falls back to the documentation of the file; the other formats know only the latter.
    // Without a target the name is plain text.
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    if (fd->generateSourceFile())
      ol.writeObjectLink(nullptr, fd->getSourceFileBase(), nullptr, fname);
    else if (fd->isLinkable())
      ol.writeObjectLink(fd->getReference(), fd->getOutputFileBase(), nullptr, fname);
    else
      ol.docify(fname);
    ol.popGeneratorState();
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
    if (fd->isLinkable())
      ol.writeObjectLink(fd->getReference(), fd->getOutputFileBase(), nullptr, fname);
    else
      ol.docify(fname);
    ol.popGeneratorState();
    ol.endItemListItem();
  }
  if (!first) ol.endItemList();
  ol.popGeneratorState();
}

// ---------------------------------------------------------------------------
// Inheritance, collaboration and the include line

namespace
{
/** Writes \a phrase with each "@n" marker replaced by \a writeItem(n); false from writeItem
 *  means the marker named no entry. */
template <class F> void writeMarkerPhrase(OutputList &ol, const QCString &phrase, F writeItem)
{
  static const QRegExp marker("@[0-9]+");
  int index = 0, newIndex, matchLen;
  // For "Inherits @0 and @1." the first match is at 9 with length 2: "Inherits " is written, then
  // item 0, and index becomes 11. The next match at 16 writes " and " and item 1, and index
  // becomes 18. The items thus follow the order of the markers in the translated phrase, not that
  // of the list.
  while ((newIndex = marker.match(phrase, index, &matchLen)) != -1)
  {
    ol.parseText(phrase.mid(static_cast<uint>(index), static_cast<uint>(newIndex - index)));
    bool ok = false;
    // The text after the '@' consists of digits only, so ok is false just when the number is too
    // large for an unsigned int.
    uint entryIndex =
        phrase.mid(static_cast<uint>(newIndex) + 1, static_cast<uint>(matchLen) - 1).toUInt(&ok);
    writeItem(ok, entryIndex);
    index = newIndex + matchLen;
  }
  // Writes what follows the last marker, the "." in the example; a phrase without markers is
  // written here as a whole.
  ol.parseText(phrase.right(phrase.length() - static_cast<uint>(index)));
}
} // namespace

void ClassDef::writeInheritanceGraph(OutputList &ol)
{
  static const bool haveDot = Config_getBool("HAVE_DOT");
  static const bool classDiagrams = Config_getBool("CLASS_DIAGRAMS");
  static const bool classGraph = Config_getBool("CLASS_GRAPH");
  BaseClassList *bases = baseClasses();
  BaseClassList *derived = subClasses();
  // The number of relations that the built-in diagram could draw: all derived classes, plus those
  // bases that are resolved and visible in the hierarchy. At zero no such diagram is made.
  int count = derived ? static_cast<int>(derived->count()) : 0;
  if (bases)
    for (BaseClassDef *bcd : *bases)
      if (bcd->classDef && bcd->classDef->isVisibleInHierarchy()) count++;

  bool rendered = false;
  // With dot in use, a graph that is trivial or too big is not replaced by the built-in diagram.
  // Nothing is drawn then, rendered stays false, and the lists below are written for all formats
  // the caller has enabled.
  if (haveDot && (classDiagrams || classGraph))
  {
    DotClassGraph graph(this, DotClassGraph::Inheritance);
    if (!graph.isTrivial() && !graph.isTooBig())
    {
      ol.pushGeneratorState();
      ol.disable(OutputGenerator::Man);
      ol.startDotGraph();
      ol.parseText(theTranslator->trClassDiagram(displayName()));
      ol.endDotGraph(graph);
      ol.popGeneratorState();
      rendered = true;
    }
  }
  else if (classDiagrams && count > 0)
  {
    ClassDiagram diagram(this);
    ol.startClassDiagram();
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Man);
    ol.parseText(theTranslator->trClassDiagram(displayName()));
    ol.popGeneratorState();
    ol.endClassDiagram(diagram, getOutputFileBase(), displayName());
    rendered = true;
  }

  // with a picture the lists are for man pages only; the caller's selection comes back after
  ol.pushGeneratorState();
  if (rendered) ol.disableAllBut(OutputGenerator::Man);

  if (bases && bases->count() > 0)
  {
    ol.startParagraph();
    writeMarkerPhrase(
        ol, theTranslator->trInheritsList(static_cast<int>(bases->count())),
        [&](bool ok, uint entryIndex)
        {
          // A marker can name no entry, or an entry whose class is unresolved. Both are reported
          // and leave a gap in the sentence instead of stopping the page.
          BaseClassDef *bcd = ok ? bases->at(entryIndex) : nullptr;
          if (bcd == nullptr || bcd->classDef == nullptr)
          {
            err("invalid marker %d in inherits list!\n", static_cast<int>(entryIndex));
            return;
          }
          ClassDef *cd = bcd->classDef;
          QCString shown = insertTemplateSpecifierInScope(cd->displayName(), bcd->templSpecifiers);
          if (cd->isLinkable())
          {
            // The tag file is not one of the output formats, so the base is recorded even when a
            // picture limits the list to man pages. It depends on this loop, though: a layout
            // without the inheritance entry, or a base that is not linkable, gives no base
            // element.
            if (tagFileWanted()) writeBaseTagElement(bcd);
            ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), shown);
          }
          else
          {
            ol.docify(shown);
          }
        });
    ol.endParagraph();
  }

  if (derived && derived->count() > 0)
  {
    ol.startParagraph();
    writeMarkerPhrase(ol, theTranslator->trInheritedByList(static_cast<int>(derived->count())),
                      [&](bool ok, uint entryIndex)
                      {
                        BaseClassDef *bcd = ok ? derived->at(entryIndex) : nullptr;
                        // The counterpart of the test in the inherits list, but without a message.
                        // Nothing is added to the tag file here either, as the relation is
                        // recorded from the side of the derived class.
                        if (bcd == nullptr || bcd->classDef == nullptr) return;
                        ClassDef *cd = bcd->classDef;
                        if (cd->isLinkable())
                          ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(),
                                             cd->anchor(), cd->displayName());
                        else
                          ol.docify(cd->displayName());
                        writeInheritanceSpecifier(ol, bcd);
                      });
    ol.endParagraph();
  }
  ol.popGeneratorState();
}

void ClassDef::writeCollaborationGraph(OutputList &ol)
{
  static const bool haveDot = Config_getBool("HAVE_DOT");
  // There is no built-in substitute for this graph, so without dot the section is simply missing.
  if (!haveDot) return;
  DotClassGraph graph(this, DotClassGraph::Collaboration);
  if (graph.isTrivial()) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.startDotGraph();
  ol.parseText(theTranslator->trCollaborationDiagram(displayName()));
  ol.endDotGraph(graph);
  ol.popGeneratorState();
}

void ClassDef::writeIncludeFiles(OutputList &ol)
{
  IncludeInfo *ii = includeInfo();
  if (ii == nullptr) return;
  QCString nm = ii->includeName;
  // The name given explicitly wins, and the documented name of the file is the fallback. If both
  // are empty, the method returns before the paragraph is opened, so no empty include line
  // appears.
  if (nm.isEmpty() && ii->fileDef) nm = ii->fileDef->docName();
  if (nm.isEmpty()) return;
  SrcLangExt lang = getLanguage();
  bool importStyle = lang == SrcLangExt_IDL || lang == SrcLangExt_Java;
  ol.startParagraph();
  ol.startTypewriter();
  ol.docify(importStyle ? "import " : isObjectiveC() ? "#import " : "#include ");
  // IDL and Java lines are quoted in any case and end with a semicolon, as in import "shapes.idl";
  // while the others follow the local flag, giving #include "list.h" if it is set and #include
  // <list.h> if not. Both delimiters use the same flag and so match.
  bool quoted = ii->local || importStyle;
  ol.docify(quoted ? "\"" : "<");
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.docify(nm);
  ol.popGeneratorState();
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (ii->fileDef) // the file's include name is the page that shows its source
    ol.writeObjectLink(nullptr, ii->fileDef->getSourceFileBase(), nullptr, nm);
  else
    ol.docify(nm);
  ol.popGeneratorState();
  ol.docify(quoted ? "\"" : ">");
  if (importStyle) ol.docify(";");
  ol.endTypewriter();
  ol.endParagraph();
}

// ---------------------------------------------------------------------------
// Member sections

void ClassDef::writeMemberGroups(OutputList &ol, bool showInline)
{
  MemberGroupSDict *groups = getMemberGroupSDict();
  if (groups == nullptr) return;
  // Sorting changes the dictionary itself, so later loops over the groups see the same order.
  groups->sort();
  // The same test as in hasOwnSection. A group is passed over here if all its members belong to
  // one section and subgrouping is on; with subgrouping off, each group is written here.
  for (MemberGroup *mg : *groups)
    if (!mg->allMembersInSameSection() || !subGrouping())
      mg->writeDeclarations(ol, this, nullptr, nullptr, nullptr, showInline);
}

void ClassDef::writeNestedClasses(OutputList &ol, const QCString &title)
{
  if (ClassSDict *inner = getClassSDict()) inner->writeDeclaration(ol, title, true);
}

void ClassDef::writeInlineClasses(OutputList &ol)
{
  if (ClassSDict *inner = getClassSDict()) inner->writeDocumentation(ol, this);
}

void ClassDef::startMemberDeclarations(OutputList &ol)
{
  ol.startMemberSections();
}

void ClassDef::endMemberDeclarations(OutputList &ol)
{
  static const bool inlineInheritedMembers = Config_getBool("INLINE_INHERITED_MEMB");
  // The count is taken before the header is written, because a heading without entries below it
  // would be left over otherwise. With inherited members inlined there is nothing additional to
  // show. The block has to come before endMemberSections, as it is still part of the declarations.
  if (!inlineInheritedMembers && countAdditionalInheritedMembers() > 0)
  {
    ol.startMemberHeader("inherited");
    ol.parseText(theTranslator->trAdditionalInheritedMembers());
    ol.endMemberHeader();
    writeAdditionalInheritedMembers(ol);
  }
  ol.endMemberSections();
}

void ClassDef::startMemberDocumentation(OutputList &ol)
{
  startMemberDocumentationFrame(ol);
}

void ClassDef::endMemberDocumentation(OutputList &ol)
{
  endMemberDocumentationFrame(ol);
}

void ClassDef::writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title,
                                        bool showInline)
{
  // A class has no list object for a kind of member it lacks, so a missing list means that the
  // section is left out without a heading.
  if (MemberList *ml = getMemberList(lt))
    ml->writeDocumentation(ol, displayName(), this, title, false, showInline);
}

void ClassDef::writeSimpleMemberDocumentation(OutputList &ol, MemberListType lt)
{
  if (MemberList *ml = getMemberList(lt)) ml->writeSimpleDocumentation(ol, this);
}

void ClassDef::writeAuthorSection(OutputList &ol)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Man);
  // Man page macros are recognised only at the start of a line, so the header must not follow
  // directly on the text before it.
  ol.writeString("\n");
  ol.startGroupHeader(0);
  ol.parseText(theTranslator->trAuthor(true, true));
  ol.endGroupHeader(0);
  ol.parseText(theTranslator->trGeneratedAutomatically(Config_getString("PROJECT_NAME")));
  ol.popGeneratorState();
}

void ClassDef::addClassAttributes(OutputList &ol)
{
  std::vector<const char *> labels;
  if (isRecord()) labels.push_back("record");
  if (isFinal()) labels.push_back("final");
  if (isSealed()) labels.push_back("sealed");
  if (isAbstract()) labels.push_back("abstract");
  if (getLanguage() == SrcLangExt_IDL && isPublished()) labels.push_back("published");
  // Leaving early avoids an empty label block in the title of a class without attributes.
  if (labels.empty()) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.startLabels();
  // The last label is flagged as such: for a class that is final and abstract, "final" is passed
  // with false and "abstract" with true.
  for (size_t i = 0; i < labels.size(); i++)
    ol.writeLabel(labels[i], i + 1 == labels.size());
  ol.endLabels();
  ol.popGeneratorState();
}

// ---------------------------------------------------------------------------
// Links in the page header, member pages, nested pages, cross references

void ClassDef::writeSummaryLinks(OutputList &ol)
{
  static const bool optimizeForC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  // first stays true until a link has been written. It is handed to each link so that the opening
  // one can be told from the rest, and it decides at the end whether there is anything to close.
  bool first = true;
  SrcLangExt lang = getLanguage();
  if (lang == SrcLangExt_VHDL)
  {
    // VHDL pages have fixed sections instead of the layout entries, and the title serves both as
    // the link target and as the text.
    for (const QCString *t : vhdlSummaryTitles())
    {
      ol.writeSummaryLink(nullptr, *t, *t, first);
      first = false;
    }
  }
  else
  {
    for (const auto &entry : LayoutDocManager::instance().docEntries(LayoutDocManager::Class))
    {
      const LayoutDocEntry *e = entry.get();
      // The target "nested-classes" is the id that writeDeclarationLink gives to the header of the
      // class list, so the two strings must remain the same. The link is offered only if at least
      // one nested class will be visible there.
      if (e->kind() == LayoutDocEntry::ClassNestedClasses && getClassSDict() &&
          getClassSDict()->declVisible())
      {
        auto *ls = dynamic_cast<const LayoutDocEntrySection *>(e);
        ol.writeSummaryLink(nullptr, "nested-classes", ls ? ls->title(lang) : QCString(), first);
        first = false;
      }
      else if (e->kind() == LayoutDocEntry::ClassAllMembersLink && memberNameInfoSDict() &&
               !optimizeForC)
      {
        ol.writeSummaryLink(getMemberListFileName(), "all-members-list",
                            theTranslator->trListOfAllMembers(), first);
        first = false;
      }
      else if (e->kind() == LayoutDocEntry::MemberDecl)
      {
        auto *lmd = static_cast<const LayoutDocEntryMemberDecl *>(e);
        MemberList *ml = getMemberList(lmd->type);
        if (ml && ml->declVisible())
        {
          ol.writeSummaryLink(nullptr, MemberList::listTypeAsString(ml->listType()),
                              lmd->title(lang), first);
          first = false;
        }
      }
    }
  }
  // Closes the group of links. Without any link nothing was opened, and a lone closing tag would
  // upset the nesting of the page.
  if (!first) ol.writeString("  </div>\n");
  ol.popGeneratorState();
}

void ClassDef::writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const
{
  ol.writeString("      <div class=\"navtab\">\n");
  ol.writeString("        <table>\n");
  if (MemberNameInfoSDict *all = memberNameInfoSDict())
  {
    for (MemberNameInfo *mni : *all)
    {
      for (MemberInfo *mi : *mni)
      {
        MemberDef *md = mi->memberDef;
        // The dictionary also holds inherited members. Only those that belong to this class are
        // listed here, and only if there is something to link to.
        if (md->getClassDef() == this && md->isLinkable())
          writeQuickMemberLinkRow(ol, md, currentMd, md->name());
      }
    }
  }
  ol.writeString("        </table>\n");
  ol.writeString("      </div>\n");
}

void ClassDef::writeMemberPages(OutputList &ol)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  // The list type is used as a bit mask: the lists for detailed documentation get pages, the
  // declaration lists do not. The pages exist in HTML only.
  for (MemberList *ml : getMemberLists())
    if (ml->listType() & MemberListType_detailedLists)
      ml->writeDocumentationPage(ol, displayName(), this);
  ol.popGeneratorState();
}

void ClassDef::writeDocumentationForInnerClasses(OutputList &ol)
{
  ClassSDict *inner = getClassSDict();
  if (inner == nullptr) return;
  for (ClassDef *cd : *inner)
  {
    // A nested class gets its own page only if it is linkable in this project, is no template
    // instance and is visible at its protection level. One that is embedded is left out, as its
    // documentation is part of the page of its outer scope.
    if (cd->isLinkableInProject() && cd->templateMaster() == nullptr &&
        protectionLevelVisible(cd->protection()) && !cd->isEmbeddedInOuterScope())
    {
      msg("Generating docs for nested compound %s...\n", cd->name().data());
      cd->writeDocumentation(ol);
      cd->writeMemberList(ol);
    }
    // Stands outside the condition on purpose: a class that gets no page itself can still contain
    // classes that do.
    cd->writeDocumentationForInnerClasses(ol);
  }
}

void ClassDef::addListReferences()
{
  // The entries link to the page of the class, so a class without one in this project is not
  // entered, and neither are its members.
  if (!isLinkableInProject()) return;
  bool fortran = getLanguage() == SrcLangExt_Fortran;
  addRefItem(xrefListItems(), qualifiedName(),
             fortran ? theTranslator->trType(true, true) : theTranslator->trClass(true, true),
             getOutputFileBase(), displayName(), nullptr, this);
  if (MemberGroupSDict *groups = getMemberGroupSDict())
    for (MemberGroup *mg : *groups)
      mg->addListReferences(this);
  // As in writeMemberPages, only the lists for detailed documentation are used; the declaration
  // lists are passed over.
  for (MemberList *ml : getMemberLists())
    if (ml->listType() & MemberListType_detailedLists) ml->addListReferences(this);
}
