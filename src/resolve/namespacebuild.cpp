// Namespaces, the using directives and using declarations of files and namespaces, and the
// members that a using declaration inside a class brings in.

#include <memory>
#include <vector>

#include "classbuild.h"
#include "classresolve.h"
#include "collections.h"
#include "debug.h"
#include "entry.h"
#include "entrywalk.h"
#include "filedef.h"
#include "filename.h"
#include "groupdef.h"
#include "memberdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "passes.h"
#include "quorvex.h"
#include "textescape.h"
#include "util.h"

void buildNamespaceList(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  {
    int sec = nav->section();
    return (sec == Entry::NAMESPACE_SEC || sec == Entry::NAMESPACEDOC_SEC ||
            sec == Entry::PACKAGEDOC_SEC) &&
           !nav->name().isEmpty();
  };
  walk.handle = [](EntryNav *nav)
  {
    Entry *root = nav->entry();
    QCString fName = root->name;
    if (nav->section() == Entry::PACKAGEDOC_SEC) fName = substitute(fName, ".", "::");
    QCString fullName = stripAnonymousNamespaceScope(fName);
    if (fullName.isEmpty()) return; // only anonymous namespaces
    FileDef *fd = nav->fileDef();
    if (NamespaceDef *nd = Quorvex::namespaceSDict->find(fullName))
    {
      // met before, possibly as a placeholder for an outer scope
      nd->setDocumentation(root->doc, root->docFile, root->docLine);
      nd->addSectionsToDefinition(root->anchors.get());
      nd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
      if (nd->getLanguage() == SrcLangExt_Unknown) nd->setLanguage(root->lang);
      if (fd) fd->insertNamespace(nd);
      addNamespaceToGroups(root, nd);
      nd->setRefItems(root->sli.get());
      return;
    }
    const TagInfo *tag = nav->tagInfo();
    // a D template block is declared on its "template" line, which its brace may follow (the
    // entry's start is the brace, where its body's lines are counted from)
    int line = root->lang == SrcLangExt_D && root->bodyLine > 0 ? root->bodyLine : root->startLine;
    auto *nd =
        new NamespaceDef(root->fileName, line, root->startColumn, fullName,
                         tag ? tag->tagName.data() : nullptr, tag ? tag->fileName.data() : nullptr,
                         root->type, (root->spec & Entry::Published) != 0);
    nd->setDocumentation(root->doc, root->docFile, root->docLine);
    nd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    nd->addSectionsToDefinition(root->anchors.get());
    nd->setHidden(root->hidden);
    nd->setArtificial(root->artificial);
    nd->setLanguage(root->lang);
    nd->setId(root->id);
    addNamespaceToGroups(root, nd);
    nd->setRefItems(root->sli.get());
    if (fd) fd->insertNamespace(nd);
    nd->insertUsedFile(root->fileName);
    nd->setBodySegment(root->bodyLine, root->endBodyLine);
    nd->setBodyDef(fd);
    // a D template block is named with its parameters and constraint
    if (root->lang == SrcLangExt_D && root->tArgLists && !root->tArgLists->empty())
    {
      QCString head = dTemplateParameterText(root->tArgLists->back().get());
      if (!root->args.isEmpty()) head += " " + root->args.simplifyWhiteSpace();
      nd->setTemplateHead(head);
      nd->setTemplateArguments(root->tArgLists->back().get());
    }
    Quorvex::namespaceSDict->inSort(fullName, nd);
    Definition *d = findScopeFromQualifiedName(Quorvex::globalScope, fullName, nullptr);
    if (d == nullptr)
      d = buildScopeFromQualifiedName(fullName, fullName.contains("::"), nd->getLanguage());
    d->addInnerCompound(nd);
    nd->setOuterScope(d);
  };
  walkEntryTree(rootNav, walk);
}

NamespaceDef *findUsedNamespace(NamespaceSDict *unl, const QCString &name)
{
  if (unl == nullptr) return nullptr;
  for (NamespaceDef *und : *unl)
    if (NamespaceDef *nd = getResolvedNamespace(und->name() + "::" + name)) return nd;
  return nullptr;
}

namespace
{
/** A namespace known nowhere, named in a using directive of \a fd: made up, so that the name
 *  still resolves and links. */
void makeUpUsedNamespace(Entry *root, FileDef *fd, const QCString &name)
{
  auto *und = new NamespaceDef(root->fileName, root->startLine, root->startColumn, name);
  und->setDocumentation(root->doc, root->docFile, root->docLine);
  und->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  und->addSectionsToDefinition(root->anchors.get());
  und->setHidden(root->hidden);
  und->setArtificial(true);
  und->setLanguage(root->lang);
  und->setId(root->id);
  for (const Grouping &g : root->groups)
  {
    if (GroupDef *gd = existingGroup(g)) gd->addNamespace(und);
  }
  if (fd)
  {
    fd->insertNamespace(und);
    fd->addUsingDirective(und);
  }
  und->insertUsedFile(root->fileName);
  Quorvex::namespaceSDict->inSort(name, und);
  und->setRefItems(root->sli.get());
}
} // namespace

void findUsingDirectives(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav) { return nav->section() == Entry::USINGDIR_SEC; };
  walk.handle = [](EntryNav *nav)
  {
    Entry *root = nav->entry();
    QCString name = substitute(root->name, ".", "::");
    if (name.isEmpty()) return;
    FileDef *fd = nav->fileDef();
    NamespaceDef *nd = nullptr;
    QCString nsName;
    // a Java import inside a package belongs to the file
    const EntryNav *parent = nav->parent();
    if (parent && parent->section() == Entry::NAMESPACE_SEC &&
        (fd == nullptr || fd->getLanguage() != SrcLangExt_Java))
    {
      nsName = stripAnonymousNamespaceScope(parent->name());
      if (!nsName.isEmpty()) nd = getResolvedNamespace(nsName);
    }

    // from the innermost enclosing namespace outwards: A::B::C, A::C, C
    NamespaceDef *usingNd = nullptr;
    int scopeOffset = static_cast<int>(nsName.length());
    do
    {
      QCString scope =
          scopeOffset > 0 ? nsName.left(static_cast<uint>(scopeOffset)) + "::" : QCString("");
      usingNd = getResolvedNamespace(scope + name);
      if (scopeOffset == 0)
      {
        scopeOffset = -1;
      }
      else
      {
        int i = nsName.findRev("::", scopeOffset - 1);
        scopeOffset = i == -1 ? 0 : i;
      }
    } while (usingNd == nullptr && scopeOffset >= 0);

    for (Definition *pnd = nd; pnd && usingNd == nullptr;)
    {
      usingNd = findUsedNamespace(static_cast<NamespaceDef *>(pnd)->getUsedNamespaces(), name);
      Definition *outer = pnd->getOuterScope();
      pnd = outer && outer->definitionType() == DefinitionIntf::TypeNamespace ? outer : nullptr;
    }
    if (usingNd == nullptr && fd) usingNd = findUsedNamespace(fd->getUsedNamespaces(), name);

    if (usingNd)
    {
      if (nd)
        nd->addUsingDirective(usingNd);
      else if (fd)
        fd->addUsingDirective(usingNd);
      return;
    }
    // a PHP "use" imports a class, function or constant far more often than a namespace, so a
    // name known nowhere stays unknown there
    if (root->lang == SrcLangExt_PHP) return;
    // a Java import on demand may name a class, known only once classes are built
    if (fd && fd->getLanguage() == SrcLangExt_Java) return;
    makeUpUsedNamespace(root, fd, name);
  };
  walkEntryTree(rootNav, walk);
}

void findClassImports(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  {
    return nav->section() == Entry::USINGDIR_SEC && nav->fileDef() &&
           nav->fileDef()->getLanguage() == SrcLangExt_Java;
  };
  walk.handle = [](EntryNav *nav)
  {
    Entry *root = nav->entry();
    QCString name = substitute(root->name, ".", "::");
    if (name.isEmpty()) return;
    FileDef *fd = nav->fileDef();
    // a package: known from the start, or made up for an earlier file
    if (NamespaceDef *nd = getResolvedNamespace(name))
      fd->addUsingDirective(nd);
    else if (ClassDef *cd = getClass(name))
      fd->addImportedClassScope(cd);
    else
      makeUpUsedNamespace(root, fd, name);
  };
  walkEntryTree(rootNav, walk);
  NamespaceDef *javaLang = getResolvedNamespace("java::lang");
  if (Quorvex::inputNameList == nullptr) return;
  for (FileName *fn : *Quorvex::inputNameList)
    for (FileDef *fd : *fn)
    {
      if (fd->getLanguage() != SrcLangExt_Java) continue;
      // the file's own package, whose types it sees without an import
      if (NamespaceSDict *packages = fd->getNamespaceSDict())
        for (NamespaceDef *nd : *packages)
          fd->addUsingDirective(nd);
      // every Java file imports java.lang on demand without saying so
      if (javaLang) fd->addUsingDirective(javaLang);
    }
}

void findUsingDeclarations(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  {
    return nav->section() == Entry::USINGDECL_SEC &&
           !(nav->parent() && (nav->parent()->section() & Entry::CLASS_SEC));
  };
  walk.handle = [](EntryNav *nav)
  {
    Entry *root = nav->entry();
    if (root->name.isEmpty()) return;
    FileDef *fd = nav->fileDef();
    NamespaceDef *nd = nullptr;
    if (nav->parent() && nav->parent()->section() == Entry::NAMESPACE_SEC)
    {
      QCString scName = nav->parent()->name();
      if (!scName.isEmpty()) nd = getResolvedNamespace(scName);
    }
    QCString name = substitute(root->name, ".", "::");
    ClassDef *usingCd = getClass(name);
    if (usingCd == nullptr && Quorvex::hiddenClasses) usingCd = Quorvex::hiddenClasses->find(name);
    if (usingCd == nullptr)
    {
      Debug::print(Debug::Classes, 0, "  New using class `%s' (sec=0x%08x)! #tArgLists=%d\n",
                   name.data(), static_cast<unsigned>(root->section),
                   root->tArgLists ? static_cast<int>(root->tArgLists->size()) : -1);
      // only there for lookups: the class is never listed
      usingCd = new ClassDef("<using>", 1, 1, name, ClassDef::Class, nullptr, nullptr, true, false);
      if (Quorvex::hiddenClasses == nullptr)
      {
        Quorvex::hiddenClasses = new ClassSDict(257);
        Quorvex::hiddenClasses->setAutoDelete(true);
      }
      Quorvex::hiddenClasses->append(name, usingCd);
      usingCd->setArtificial(true);
      usingCd->setLanguage(root->lang);
    }
    else
    {
      Debug::print(Debug::Classes, 0, "  Found used class %s in scope=%s\n", usingCd->name().data(),
                   nd ? nd->name().data() : (fd ? fd->name().data() : ""));
    }
    if (nd)
      nd->addUsingDeclaration(usingCd);
    // a Java import is the file's own: its file takes nothing over from the packages it uses
    if (fd && (nd == nullptr || fd->getLanguage() == SrcLangExt_Java))
      fd->addUsingDeclaration(usingCd);
  };
  walkEntryTree(rootNav, walk);
}

/** The members copied into classes by using declarations. They are in no global member
 *  dictionary (the member passes must not meet them), so they are kept here. */
static std::vector<std::unique_ptr<MemberDef>> &importedMembers()
{
  static std::vector<std::unique_ptr<MemberDef>> members;
  return members;
}

void releaseImportedMembers()
{
  importedMembers().clear();
}

void keepDetachedMember(std::unique_ptr<MemberDef> md)
{
  importedMembers().push_back(std::move(md));
}

void findUsingDeclImports(EntryNav *rootNav)
{
  EntryWalk walk;
  // only the node's own fields decide; the entry is loaded per imported member below
  walk.wants = [](const EntryNav *nav)
  {
    if (nav->section() != Entry::USINGDECL_SEC || nav->parent() == nullptr ||
        !(nav->parent()->section() & Entry::CLASS_SEC))
      return false;
    QCString fullName = stripTemplateSpecifiersFromScope(
        stripAnonymousNamespaceScope(removeRedundantWhiteSpace(nav->parent()->name())), true);
    ClassDef *cd = getClass(fullName);
    int i = nav->name().find("::");
    if (cd == nullptr || i == -1) return false;
    QCString scope = nav->name().left(static_cast<uint>(i));
    QCString memName = nav->name().mid(static_cast<uint>(i) + 2);
    ClassDef *bcd = getResolvedClass(cd, nullptr, scope);
    if (bcd == nullptr || bcd->memberNameInfoSDict() == nullptr) return false;
    MemberNameInfo *mni = bcd->memberNameInfoSDict()->find(memName);
    if (mni == nullptr) return false;
    for (MemberInfo *mi : *mni)
      if (mi->memberDef->protection() != Private) return true;
    return false;
  };
  walk.handle = [](EntryNav *nav)
  {
    Entry *root = nav->entry();
    QCString fullName = stripTemplateSpecifiersFromScope(
        stripAnonymousNamespaceScope(removeRedundantWhiteSpace(nav->parent()->name())), true);
    ClassDef *cd = getClass(fullName);
    int i = nav->name().find("::");
    QCString scope = nav->name().left(static_cast<uint>(i));
    QCString memName = nav->name().mid(static_cast<uint>(i) + 2);
    ClassDef *bcd = getResolvedClass(cd, nullptr, scope);
    MemberNameInfo *mni = bcd->memberNameInfoSDict()->find(memName);
    // copy first: inserting into cd may touch the base's lists when cd shares them
    std::vector<MemberDef *> sources;
    for (MemberInfo *mi : *mni)
      if (mi->memberDef->protection() != Private) sources.push_back(mi->memberDef);
    for (MemberDef *md : sources)
    {
      auto newMd = std::make_unique<MemberDef>(
          root->fileName, root->startLine, root->startColumn, md->typeString(), memName,
          md->argsString(), md->excpString(), root->protection, root->virt, md->isStatic(), Member,
          md->memberType(), md->templateArguments(), md->argumentList());
      newMd->setMemberClass(cd);
      cd->insertMember(newMd.get());
      if (!root->doc.isEmpty() || !root->brief.isEmpty())
      {
        newMd->setDocumentation(root->doc, root->docFile, root->docLine);
        newMd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
        newMd->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
      }
      else
      {
        newMd->setDocumentation(md->documentation(), md->docFile(), md->docLine());
        newMd->setBriefDescription(md->briefDescription(), md->briefFile(), md->briefLine());
        newMd->setInbodyDocumentation(md->inbodyDocumentation(), md->inbodyFile(),
                                      md->inbodyLine());
      }
      newMd->setDefinition(md->definition());
      newMd->enableCallGraph(root->callGraph);
      newMd->enableCallerGraph(root->callerGraph);
      newMd->setBitfields(md->bitfieldString());
      newMd->addSectionsToDefinition(root->anchors.get());
      newMd->setBodySegment(md->getStartBodyLine(), md->getEndBodyLine());
      newMd->setBodyDef(md->getBodyDef());
      newMd->setInitializer(md->initializer());
      newMd->setMaxInitLines(md->initializerLines());
      newMd->setMemberGroupId(root->mGrpId);
      newMd->setMemberSpecifiers(md->getMemberSpecifiers());
      newMd->setLanguage(root->lang);
      newMd->setId(root->id);
      importedMembers().push_back(std::move(newMd));
    }
  };
  walkEntryTree(rootNav, walk);
}

void findIncludedUsingDirectives()
{
  if (Quorvex::inputNameList == nullptr) return;
  for (FileName *fn : *Quorvex::inputNameList)
    for (FileDef *fd : *fn)
      fd->visited = false;
  for (FileName *fn : *Quorvex::inputNameList)
    for (FileDef *fd : *fn)
      if (!fd->visited) fd->addIncludedUsingDirectives();
}
