/*
 * Gathers the classes, nested namespaces, files and members of one namespace, then writes its
 * page, tag file entry and navigation links. insertMember feeds an all-members list, a lookup
 * dictionary and, for most kinds, a pair of declaration and documentation lists; the later passes
 * and page sections read these lists. The passes that set anchors, form member groups and collect
 * references work on this content, so it has to be in place before them. writeDocumentation then
 * follows the entries of the layout, handing each section to a small writer method.
 */
#include "definition.h"
#include "namespacedef.h"

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "compoundpage.h"
#include "config.h"
#include "docparser.h"
#include "ftextstream.h"
#include "pageframe.h"
#include "indexlist.h"
#include "layout.h"
#include "memberdef.h"
#include "membergroup.h"
#include "message.h"
#include "namehelpers.h"
#include "outputlist.h"
#include "quorvex.h"
#include "searchindexintf.h"
#include "textescape.h"
#include "translator.h"
#include "usingrelations.h"
#include "util.h"

// ---------------------------------------------------------------------------
// Construction

NamespaceDef::NamespaceDef(const char *defFileName, int defLine, int defColumn, const char *name,
                           const char *ref, const char *refFile, const char *type, bool isPublished)
    : Definition(defFileName, defLine, defColumn, name),
      m_innerCompounds(std::make_unique<SDict<Definition>>(17)),
      m_memberLists(std::make_unique<MemberLists>()),
      m_memberGroupSDict(std::make_unique<MemberGroupSDict>(17)),
      m_classSDict(std::make_unique<ClassSDict>(17)),
      m_namespaceSDict(std::make_unique<NamespaceSDict>(17)), m_isPublished(isPublished)
{
  const bool subGrouping = Config_getBool("SUBGROUPING");
  setReference(ref);
  // A given refFile is used without its extension; otherwise the name is built, so "a::b" gives
  // "namespacea::b". The "::" is still in it at this point, and getOutputFileBase converts the
  // name for a namespace that is not a reference.
  m_fileName = refFile ? stripExtension(refFile) : QCString("namespace") + name;
  m_memberGroupSDict->setAutoDelete(true);
  m_subGrouping = subGrouping;
  QCString t = type;
  // Any type other than "module" and "constants" ends up as NAMESPACE.
  m_type = t == "module" ? MODULE : t == "constants" ? CONSTANT_GROUP : NAMESPACE;
}

NamespaceDef::~NamespaceDef() = default;

void NamespaceDef::setTemplateArguments(const ArgumentList *al)
{
  // The deep copy keeps this namespace independent of later changes to the caller's list. Passing
  // null drops arguments set earlier.
  m_templateArguments = al ? al->deepCopy() : nullptr;
}

// ---------------------------------------------------------------------------
// Contents

void NamespaceDef::insertUsedFile(const char *fname)
{
  const bool sortMemberDocs = Config_getBool("SORT_MEMBER_DOCS");
  if (fname == nullptr) return;
  QCString f = fname;
  // A file that is already listed is skipped, so a namespace reopened several times in one file
  // names it once.
  for (const QCString &known : m_files)
    if (known == f) return;
  // Without SORT_MEMBER_DOCS the position stays at the end and the files keep the order in which
  // they were found.
  auto pos = m_files.end();
  if (sortMemberDocs)
  {
    // Stops at the first entry greater than the new one: with a.h and c.h present, b.h passes a.h
    // and goes in before c.h. This relies on the earlier entries having been inserted in sorted
    // order too.
    pos = m_files.begin();
    while (pos != m_files.end() && qstrcmp(pos->data(), f.data()) <= 0)
      ++pos;
  }
  m_files.insert(pos, f);
}

void NamespaceDef::insertClass(ClassDef *cd)
{
  const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  // The full name is the key, and the first class inserted under it stays; a later one of the same
  // name is ignored.
  if (m_classSDict->find(cd->name()) != nullptr) return;
  if (sortBriefDocs)
    m_classSDict->inSort(cd->name(), cd);
  else
    m_classSDict->append(cd->name(), cd);
}

void NamespaceDef::insertNamespace(NamespaceDef *nd)
{
  // Nested namespaces follow SORT_MEMBER_DOCS, whereas insertClass follows SORT_BRIEF_DOCS, so the
  // two dictionaries can be ordered differently.
  const bool sortMemberDocs = Config_getBool("SORT_MEMBER_DOCS");
  if (m_namespaceSDict->find(nd->name()) != nullptr) return;
  if (sortMemberDocs)
    m_namespaceSDict->inSort(nd->name(), nd);
  else
    m_namespaceSDict->append(nd->name(), nd);
}

void NamespaceDef::addInnerCompound(Definition *d)
{
  if (d == nullptr) return;
  // The key here is the local name, while the class and namespace dictionaries filled below use
  // the full name. findInnerCompound therefore expects an unqualified name for inner compounds.
  m_innerCompounds->append(d->localName(), d);
  // The definition type justifies the casts. A definition of another type stays in the general
  // dictionary alone.
  if (d->definitionType() == TypeNamespace)
    insertNamespace(static_cast<NamespaceDef *>(d));
  else if (d->definitionType() == TypeClass)
    insertClass(static_cast<ClassDef *>(d));
}

Definition *NamespaceDef::findInnerCompound(const char *n)
{
  if (n == nullptr) return nullptr;
  // The order sets precedence: a compound declared inside hides a namespace from a using
  // directive, which in turn hides a using declaration. Either using list may be null, hence the
  // tests.
  if (Definition *d = m_innerCompounds->find(n)) return d;
  if (m_usingDirList)
    if (NamespaceDef *nd = m_usingDirList->find(n)) return nd;
  if (m_usingDeclList)
    if (Definition *d = m_usingDeclList->find(n)) return d;
  return nullptr;
}

void NamespaceDef::insertMember(MemberDef *md)
{
  // Leaving here keeps a hidden member out of every list and out of the name lookup, so the passes
  // and page sections that work from them do not meet it.
  if (md->isHidden()) return;
  // the list of all members keeps insertion order until the member pages sort it
  MemberList *all = m_memberLists->findOrCreate(MemberListType_allMembersList);
  all->append(md);
  // Created with the first visible member; until then getMemberByName finds no dictionary and
  // returns null.
  if (!m_allMembersDict) m_allMembersDict = std::make_unique<MemberSDict>(17);
  m_allMembersDict->append(md->localName(), md);
  // Each kind listed on the page goes into two lists, one for the declaration section and one for
  // the detailed documentation. A function, for example, lands in decFuncMembers and
  // docFuncMembers. A new kind needs both, or it will be missing from one half of the page.
  switch (md->memberType())
  {
  case MemberType_Variable:
    addMemberToList(MemberListType_decVarMembers, md);
    addMemberToList(MemberListType_docVarMembers, md);
    break;
  case MemberType_Function:
    addMemberToList(MemberListType_decFuncMembers, md);
    addMemberToList(MemberListType_docFuncMembers, md);
    break;
  case MemberType_Typedef:
    addMemberToList(MemberListType_decTypedefMembers, md);
    addMemberToList(MemberListType_docTypedefMembers, md);
    break;
  case MemberType_Enumeration:
    addMemberToList(MemberListType_decEnumMembers, md);
    addMemberToList(MemberListType_docEnumMembers, md);
    break;
  case MemberType_Define:
    addMemberToList(MemberListType_decDefineMembers, md);
    addMemberToList(MemberListType_docDefineMembers, md);
    break;
  case MemberType_EnumValue:
    // It has already entered the all-members list and the dictionary above, so it still takes part
    // in anchors and name lookup.
    break; // listed with its enumeration
  default:
    err("NamespaceDef::insertMembers(): member `%s' with class scope `%s' inserted in namespace "
        "scope `%s'!\n",
        md->name().data(), md->getClassDef() ? md->getClassDef()->name().data() : "",
        name().data());
    break;
  }
}

MemberDef *NamespaceDef::getMemberByName(const QCString &n) const
{
  if (!m_allMembersDict || n.isEmpty()) return nullptr;
  return m_allMembersDict->find(n);
}

// ---------------------------------------------------------------------------
// Member lists

void NamespaceDef::addMemberToList(MemberListType lt, MemberDef *md)
{
  appendToCompoundList(createMemberList(lt), md, this);
}

MemberList *NamespaceDef::createMemberList(MemberListType lt)
{
  // Lists come into being on first use, so a kind without members has none and getMemberList
  // returns null for it. Callers must test the result.
  return m_memberLists->findOrCreate(lt);
}

MemberList *NamespaceDef::getMemberList(MemberListType lt) const
{
  return m_memberLists->find(lt);
}

void NamespaceDef::sortMemberLists()
{
  m_memberLists->sortMarked();
}

// ---------------------------------------------------------------------------
// Model-building passes

void NamespaceDef::computeAnchors()
{
  // The all-members list covers each visible member once, enumeration values included, whereas the
  // section lists hold a member twice. It is absent as long as no visible member has been
  // inserted.
  if (MemberList *all = getMemberList(MemberListType_allMembersList)) setAnchors(all);
}

void NamespaceDef::addMembersToMemberGroup()
{
  // The helper receives the owning pointer itself, not just the dictionary, so the pointer is
  // checked again afterwards. The loops here and in the later passes dereference it without a
  // test.
  addCompoundMembersToMemberGroups(*m_memberLists, m_memberGroupSDict, this);
  if (!m_memberGroupSDict) m_memberGroupSDict = std::make_unique<MemberGroupSDict>(17);
  // Repeated because the dictionary may be a new one, which has not had the setting from the
  // constructor.
  m_memberGroupSDict->setAutoDelete(true);
  if (!m_subGrouping) return;
  // With subgrouping, a group joins a declaration section only if its members all belong to the
  // same one; a mixed group stays separate.
  for (MemberGroup *mg : *m_memberGroupSDict)
    if (mg->allMembersInSameSection()) mg->addToDeclarationSection();
}

void NamespaceDef::distributeMemberGroupDocumentation()
{
  // Counts on a non-null dictionary, which the constructor creates and addMembersToMemberGroup
  // ensures again.
  for (MemberGroup *mg : *m_memberGroupSDict)
    mg->distributeMemberGroupDocumentation();
}

void NamespaceDef::findSectionsInDocumentation()
{
  findSectionsInCompound(this, m_memberGroupSDict.get(), *m_memberLists);
}

void NamespaceDef::addListReferences()
{
  // Fortran calls this construct a module, so the cross-reference lists label it that way.
  QCString prefix = getLanguage() == SrcLangExt_Fortran ? theTranslator->trModule(true, true)
                                                        : theTranslator->trNamespace(true, true);
  addRefItem(xrefListItems(), qualifiedName(), prefix, getOutputFileBase(), displayName(), nullptr,
             this);
  for (MemberGroup *mg : *m_memberGroupSDict)
    mg->addListReferences(this);
  // The flag test picks the documentation lists: docFuncMembers is 57 + 0x4000 and passes,
  // decFuncMembers is 43 + 0x2000 and does not. As a member sits in several lists, going through
  // all of them would add its references repeatedly.
  for (MemberList *ml : *m_memberLists)
    if (ml->listType() & MemberListType_documentationLists) ml->addListReferences(this);
}

// ---------------------------------------------------------------------------
// Using relations

void NamespaceDef::combineUsingRelations()
{
  if (visited) return;
  // Set before the work starts, so that a call coming back to this namespace through a cycle of
  // using directives returns at once instead of recursing without end.
  visited = true;
  combineUsingRelationsOf(*this);
}

// ---------------------------------------------------------------------------
// Names and linkability

QCString NamespaceDef::getOutputFileBase() const
{
  // A reference keeps the file name it was given, since its page is not generated here and a
  // converted name might not match it.
  if (isReference()) return m_fileName;
  return convertNameToFile(m_fileName);
}

QCString NamespaceDef::displayName(bool includeScope) const
{
  QCString result = includeScope ? name() : localName();
  QCString sep = getLanguageSpecificSeparator(getLanguage());
  // Names are held with "::" and translated only for display: with "." as separator, "a::b"
  // becomes "a.b". Use name() rather than this result as a lookup key.
  if (sep != "::") result = substitute(result, "::", sep);
  return result;
}

bool NamespaceDef::isLinkableInProject() const
{
  const bool extractAnonNs = Config_getBool("EXTRACT_ANON_NSPACES");
  const QCString &n = name();
  int i = n.findRev("::");
  // Moves to the start of the last component: for "a::b" findRev gives 1 and i becomes 3; for
  // plain "b" it gives -1 and i becomes 0.
  i = i == -1 ? 0 : i + 2;
  // The compared text is exactly 20 characters long, so this is a prefix test on the last
  // component. With EXTRACT_ANON_NSPACES a match is linkable at once, before documentation,
  // reference or hidden state is looked at.
  if (extractAnonNs && n.mid((uint)i, 20) == "anonymous_namespace{") return true;
  // The bounds check covers a name that is empty or ends in "::", where there is no character to
  // read.
  char c = (uint)i < n.length() ? n.at((uint)i) : '\0';
  // A C# namespace qualifies without documentation; in other languages it needs some. References,
  // hidden and artificial namespaces are ruled out whatever the language.
  return !n.isEmpty() && c != '@' && (hasDocumentation() || getLanguage() == SrcLangExt_CSharp) &&
         !isReference() && !isHidden() && !isArtificial();
}

bool NamespaceDef::isLinkable() const
{
  return isLinkableInProject() || isReference();
}

bool NamespaceDef::isEmptyPlaceholder() const
{
  // Only an artificial namespace without a page of its own can be a placeholder; any class, nested
  // namespace or listed member then makes it count as real content.
  if (!isArtificial() || isLinkableInProject()) return false;
  if (m_classSDict && m_classSDict->count() > 0) return false;
  if (m_namespaceSDict && m_namespaceSDict->count() > 0) return false;
  for (const MemberList *ml : getMemberLists())
    if (ml->count() > 0) return false;
  return true;
}

// ---------------------------------------------------------------------------
// The page

QCString NamespaceDef::pageTitle() const
{
  // The template head is added to the display name here, so it shows in the title but not in file
  // names or links.
  QCString n = displayName() + m_templateHead;
  switch (getLanguage())
  {
  case SrcLangExt_IDL:
    return isConstantGroup() ? theTranslator->trConstantGroupReference(n)
                             : theTranslator->trModuleReference(n);
  case SrcLangExt_Java:
  case SrcLangExt_CSharp:
    return theTranslator->trPackage(n);
  case SrcLangExt_Fortran:
    return theTranslator->trModuleReference(n);
  default:
    return theTranslator->trNamespaceReference(n);
  }
}

void NamespaceDef::writeDocumentation(OutputList &ol)
{
  const bool generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  const bool separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  QCString title = pageTitle();
  QCString fileBase = getOutputFileBase();

  // The last argument and the block below depend on the same option: endQuickIndices is called
  // only when the tree view is off. Change the two conditions together.
  startFile(ol, fileBase, name(), title, HLI_NamespaceVisible, !generateTreeView);
  if (!generateTreeView)
  {
    // A namespace directly in the global scope has no enclosing compound to show, so it gets no
    // path here.
    if (getOuterScope() != Quorvex::globalScope) writeNavigationPath(ol);
    ol.endQuickIndices();
  }
  startTitle(ol, fileBase, this);
  ol.parseText(title);
  addGroupListToTitle(ol, this);
  addNamespaceAttributes(ol);
  endTitle(ol, fileBase, displayName());
  ol.startContents();

  if (SearchIndexIntf *si = Quorvex::searchIndex)
  {
    // The current document has to be set before the word is added, since that is what the word is
    // indexed under.
    si->setCurrentDoc(this, anchor(), false);
    si->addWord(localName(), true);
  }

  FTextStream &tag = Quorvex::tagFile;
  // Opens the compound element that is closed after the page ends. Tag output written by the
  // sections in between falls inside it, so this block must come before the layout loop.
  if (tagFileWanted())
  {
    tag << "  <compound kind=\"namespace\">" << endl;
    tag << "    <name>" << convertToXML(name()) << "</name>" << endl;
    tag << "    <filename>" << convertToXML(fileBase) << Quorvex::htmlFileExtension << "</filename>"
        << endl;
    QCString idStr = id();
    if (!idStr.isEmpty()) tag << "    <clangid>" << convertToXML(idStr) << "</clangid>" << endl;
  }

  if (Quorvex::indexList) Quorvex::indexList->addIndexItem(this, nullptr);

  SrcLangExt lang = getLanguage();
  // The layout decides both which sections appear and their order. The start and end entries of
  // the declaration and documentation parts are separate entries, so their pairing depends on the
  // layout as well.
  for (const auto &lde : LayoutDocManager::instance().docEntries(LayoutDocManager::Namespace))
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
    case LayoutDocEntry::MemberDeclStart:
      startMemberDeclarations(ol);
      break;
    case LayoutDocEntry::NamespaceClasses:
      writeClassDeclarations(ol, sectionTitle());
      break;
    case LayoutDocEntry::NamespaceNestedNamespaces:
      writeNamespaceDeclarations(ol, sectionTitle(), false);
      break;
    // Uses the same dictionary as the nested namespaces; the flag alone tells the two sections
    // apart.
    case LayoutDocEntry::NamespaceNestedConstantGroups:
      writeNamespaceDeclarations(ol, sectionTitle(), true);
      break;
    case LayoutDocEntry::MemberGroups:
      writeMemberGroups(ol);
      break;
    case LayoutDocEntry::MemberDecl:
    {
      // The cast is unchecked and rests on the entry's kind: an entry marked MemberDecl must be a
      // LayoutDocEntryMemberDecl. The same holds for MemberDef below.
      auto *lmd = static_cast<LayoutDocEntryMemberDecl *>(lde.get());
      writeMemberDeclarations(ol, lmd->type, lmd->title(lang));
      break;
    }
    case LayoutDocEntry::MemberDeclEnd:
      endMemberDeclarations(ol);
      break;
    case LayoutDocEntry::DetailedDesc:
      writeDetailedDescription(ol, sectionTitle());
      break;
    case LayoutDocEntry::MemberDefStart:
      startMemberDocumentation(ol);
      break;
    case LayoutDocEntry::NamespaceInlineClasses:
      writeInlineClasses(ol);
      break;
    case LayoutDocEntry::MemberDef:
    {
      auto *lmd = static_cast<LayoutDocEntryMemberDef *>(lde.get());
      writeMemberDocumentation(ol, lmd->type, lmd->title(lang));
      break;
    }
    case LayoutDocEntry::MemberDefEnd:
      endMemberDocumentation(ol);
      break;
    case LayoutDocEntry::AuthorSection:
      writeAuthorSection(ol);
      break;
    default:
      // An entry that does not belong on a namespace page is reported and skipped, and the rest of
      // the page is still written.
      err("Internal inconsistency: member %d should not be part of "
          "LayoutDocManager::Namespace entry list\n",
          (int)lde->kind());
      break;
    }
  }

  ol.endContents();
  endFileWithNavPath(this, ol);

  // The same test as at the opening tag, so the element is closed exactly when it was opened. The
  // anchors must go out before the closing tag to belong to this compound.
  if (tagFileWanted())
  {
    writeDocAnchorsToTagFile();
    tag << "  </compound>" << endl;
    // the sections of classes shown inline follow as blocks of their own
    writeEmbeddedClassTagSections();
  }

  if (separateMemberPages)
  {
    // Sorting waits until the page is done, because it reorders the shared list in place.
    // writeQuickMemberLinks reads that same list, so its rows take the sorted order.
    if (MemberList *all = getMemberList(MemberListType_allMembersList)) all->sort();
    writeMemberPages(ol);
  }
}

void NamespaceDef::writeBriefDescription(OutputList &ol)
{
  writeBriefParagraph(ol, this);
}

void NamespaceDef::writeDetailedDescription(OutputList &ol, const QCString &title)
{
  const bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  // Returns before the heading is written, so no empty section appears. A namespace with just a
  // brief description gets a detailed section only if REPEAT_BRIEF is on.
  if ((briefDescription().isEmpty() || !repeatBrief) && documentation().isEmpty()) return;
  writeDetailsHeading(ol, title);
  ol.startTextBlock(false);
  writeDetailsText(ol, this);
  ol.endTextBlock(false);
}

void NamespaceDef::startMemberDeclarations(OutputList &ol)
{
  ol.startMemberSections();
}

void NamespaceDef::endMemberDeclarations(OutputList &ol)
{
  ol.endMemberSections();
}

void NamespaceDef::startMemberDocumentation(OutputList &ol)
{
  // Needs a matching endMemberDocumentation, which restores the output state this call changes;
  // otherwise that state would carry over into what follows.
  startMemberDocumentationFrame(ol);
}

void NamespaceDef::endMemberDocumentation(OutputList &ol)
{
  endMemberDocumentationFrame(ol);
}

void NamespaceDef::writeClassDeclarations(OutputList &ol, const QCString &title)
{
  m_classSDict->writeDeclaration(ol, title, true);
}

void NamespaceDef::writeInlineClasses(OutputList &ol)
{
  m_classSDict->writeDocumentation(ol, this);
}

void NamespaceDef::writeNamespaceDeclarations(OutputList &ol, const QCString &title,
                                              bool isConstantGroup)
{
  m_namespaceSDict->writeDeclaration(ol, title, isConstantGroup, true);
}

void NamespaceDef::writeMemberGroups(OutputList &ol)
{
  writeOwnMemberGroups(ol, m_memberGroupSDict.get(), m_subGrouping, this, nullptr);
}

void NamespaceDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title)
{
  // A null list means that no member of this kind was inserted, and the section is then left out,
  // title included. This namespace fills the namespace argument, while class, file and group stay
  // null.
  if (MemberList *ml = getMemberList(lt))
    ml->writeDeclarations(ol, nullptr, this, nullptr, nullptr, title, nullptr, TypeNamespace);
}

void NamespaceDef::writeMemberDocumentation(OutputList &ol, MemberListType lt,
                                            const QCString &title)
{
  // The display name is passed as scope, so the documentation shows the separator of the
  // namespace's language.
  if (MemberList *ml = getMemberList(lt)) ml->writeDocumentation(ol, displayName(), this, title);
}

void NamespaceDef::writeAuthorSection(OutputList &ol)
{
  writeManAuthorSection(ol);
}

void NamespaceDef::addNamespaceAttributes(OutputList &ol)
{
  // The label applies solely to published constant groups in IDL; everything else leaves before
  // the generator state is touched.
  if (getLanguage() != SrcLangExt_IDL || !isConstantGroup() || !isPublished()) return;
  // Restricts output to HTML for the label. The matching pop brings the other formats back;
  // without it they would miss the rest of the page.
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.startLabels();
  ol.writeLabel("published", false);
  ol.endLabels();
  ol.popGeneratorState();
}

void NamespaceDef::writeMemberPages(OutputList &ol)
{
  // The member lists go to the shared page writer, with the display name as scope;
  // writeDocumentation calls this after sorting the all-members list.
  writeDocumentationListPages(ol, *m_memberLists, displayName(), this);
}

// ---------------------------------------------------------------------------
// HTML navigation

void NamespaceDef::writeSummaryLinks(OutputList &ol)
{
  // The callback turns a layout kind into the anchor of its section. It names one only if the
  // dictionary has entries and at least one visible declaration, so that no link leads to a
  // section that was not written.
  writeCompoundSummaryLinks(ol, this, LayoutDocManager::Namespace, *m_memberLists,
                            [this](LayoutDocEntry::Kind kind)
                            {
                              if (kind == LayoutDocEntry::NamespaceClasses &&
                                  m_classSDict->count() > 0 && m_classSDict->declVisible())
                                return QCString("nested-classes");
                              if (kind == LayoutDocEntry::NamespaceNestedNamespaces &&
                                  m_namespaceSDict->count() > 0 && m_namespaceSDict->declVisible())
                                return QCString("namespaces");
                              return QCString();
                            });
}

void NamespaceDef::writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const
{
  // The filter keeps linkable members whose own namespace is this one, so a listed member that
  // belongs to another namespace gets no row.
  writeQuickMemberLinkTable(ol, getMemberList(MemberListType_allMembersList), currentMd,
                            [this](const MemberDef *md)
                            { return md->getNamespaceDef() == this && md->isLinkable(); });
}
