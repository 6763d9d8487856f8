// Making classes of the class entries and documentation blocks, and nesting every class in its
// enclosing scope.

#include "classbuild.h"

#include <unordered_set>

#include "arguments.h"
#include "classlist.h"
#include "collections.h"
#include "debug.h"
#include "entry.h"
#include "entrywalk.h"
#include "filedef.h"
#include "groupdef.h"
#include "message.h"
#include "namespacedef.h"
#include "passes.h"
#include "quorvex.h"
#include "util.h"

ClassDef::CompoundType convertToCompoundType(int section, uint64_t specifier)
{
  switch (section)
  {
  case Entry::STRUCTDOC_SEC:
    return ClassDef::Struct;
  case Entry::UNIONDOC_SEC:
    return ClassDef::Union;
  case Entry::INTERFACEDOC_SEC:
    return ClassDef::Interface;
  case Entry::PROTOCOLDOC_SEC:
    return ClassDef::Protocol;
  case Entry::CATEGORYDOC_SEC:
    return ClassDef::Category;
  case Entry::EXCEPTIONDOC_SEC:
    return ClassDef::Exception;
  case Entry::SERVICEDOC_SEC:
    return ClassDef::Service;
  case Entry::SINGLETONDOC_SEC:
    return ClassDef::Singleton;
  default:
    break;
  }
  static const struct
  {
    uint64_t bit;
    ClassDef::CompoundType type;
  } kinds[] = {{Entry::Struct, ClassDef::Struct},     {Entry::Union, ClassDef::Union},
               {Entry::Category, ClassDef::Category}, {Entry::Interface, ClassDef::Interface},
               {Entry::Protocol, ClassDef::Protocol}, {Entry::Exception, ClassDef::Exception},
               {Entry::Service, ClassDef::Service},   {Entry::Singleton, ClassDef::Singleton}};
  for (const auto &k : kinds)
    if (specifier & k.bit) return k.type;
  return ClassDef::Class;
}

static void setDocs(Definition *d, const Entry *root)
{
  d->setDocumentation(root->doc, root->docFile, root->docLine);
  d->setBriefDescription(root->brief, root->briefFile, root->briefLine);
}

/** True for "template <typename T> class Box;": a class template declared without its body.
 *  Such an entry only adds to the class its definition makes. */
static bool isTemplateForwardDeclaration(const EntryNav *nav, const Entry *root)
{
  return (root->section & Entry::CLASS_SEC) && root->tArgLists && !root->tArgLists->empty() &&
         root->bodyLine != -1 && root->endBodyLine == -1 && nav->tagInfo() == nullptr;
}

/** A default template argument is written once, mostly where the template is declared ahead:
 *  the definition's parameters \a own take those of \a ahead they have none of. */
static void takeTemplateDefaults(ArgumentList *own, const ArgumentList *ahead)
{
  if (own == nullptr || ahead == nullptr || own->count() != ahead->count()) return;
  for (uint k = 0; k < own->count(); k++)
    if (own->at(k)->defval.isEmpty()) own->at(k)->defval = ahead->at(k)->defval;
}

/** Creates the class of the loaded entry of \a nav, or adds the entry to the class met before. */
static void addClassToContext(EntryNav *nav)
{
  Entry *root = nav->entry();
  FileDef *fd = nav->fileDef();
  const bool forward = isTemplateForwardDeclaration(nav, root);
  QCString scName;
  if (nav->parent() && (nav->parent()->section() & Entry::SCOPE_MASK))
    scName = nav->parent()->name();
  // the enclosing scopes' specialisations go; the class's own stays
  QCString fullName = stripTemplateSpecifiersFromScope(root->name, true);
  QCString qualifiedName = fullName;
  if (!scName.isEmpty() && !leftScopeMatch(fullName, scName))
    qualifiedName = scName + "::" + fullName;

  ClassDef *cd = getClass(qualifiedName);
  // a documentation block inside a scope makes its class under the name it writes; a second
  // block of that name finds the class there instead of making it twice
  if (cd == nullptr && (root->section & Entry::COMPOUNDDOC_MASK) && qualifiedName != fullName)
    cd = getClass(fullName);
  Debug::print(Debug::Classes, 0, "  Found class with name %s (qualifiedName=%s -> cd=%p)\n",
               cd ? cd->name().data() : root->name.data(), qualifiedName.data(),
               static_cast<void *>(cd));
  if (cd)
  {
    fullName = cd->name();
    Debug::print(Debug::Classes, 0, "  Existing class %s!\n", fullName.data());
    setDocs(cd, root);
    if (root->bodyLine != -1 && cd->getStartBodyLine() == -1)
    {
      cd->setBodySegment(root->bodyLine, root->endBodyLine);
      cd->setBodyDef(fd);
    }
    if (cd->templateArguments() == nullptr)
      cd->setTemplateArguments(getTemplateArgumentsFromName(cd->name(), root->tArgLists.get()));
    else if (forward)
      takeTemplateDefaults(cd->templateArguments(),
                           getTemplateArgumentsFromName(cd->name(), root->tArgLists.get()));
    // the definition ("struct Box {...}") decides the kind, not "class Box;" ahead of it
    if (!forward) cd->setCompoundType(convertToCompoundType(root->section, root->spec));
  }
  else
  {
    ClassDef::CompoundType sec = convertToCompoundType(root->section, root->spec);
    const TagInfo *tag = nav->tagInfo();
    QCString tagName = tag ? tag->tagName : QCString();
    QCString refFileName = tag ? tag->fileName : QCString();
    cd = new ClassDef(root->fileName, root->startLine, root->startColumn, fullName, sec, tagName,
                      refFileName, true, (root->spec & Entry::Enum) != 0);
    Debug::print(Debug::Classes, 0, "  New class `%s' (sec=0x%08x)! #tArgLists=%d\n",
                 fullName.data(), static_cast<unsigned>(root->section),
                 root->tArgLists ? static_cast<int>(root->tArgLists->size()) : -1);
    setDocs(cd, root);
    cd->setLanguage(root->lang);
    cd->setId(root->id);
    cd->setHidden(root->hidden);
    cd->setArtificial(root->artificial);
    cd->setClassSpecifier(root->spec);
    cd->setTrait(root->lang == SrcLangExt_PHP && containsWord(root->type, "trait"));
    cd->setTypeConstraints(root->typeConstr.get());
    cd->setTemplateArguments(getTemplateArgumentsFromName(fullName, root->tArgLists.get()));
    cd->setProtection(root->protection);
    // in Java, C# and D a static nested type is one that is no inner class; only in the C
    // family does static make a class file-local (the EXTRACT_STATIC sense)
    cd->setIsStatic(root->stat && root->lang != SrcLangExt_Java &&
                    root->lang != SrcLangExt_CSharp && root->lang != SrcLangExt_D);
    cd->setBodySegment(root->bodyLine, root->endBodyLine);
    cd->setBodyDef(fd);
    cd->insertUsedFile(root->fileName);
    Quorvex::classSDict->append(fullName, cd);
    if (cd->isGeneric() && Quorvex::genericsDict) Quorvex::genericsDict->insert(fullName, cd);
  }

  cd->addSectionsToDefinition(root->anchors.get());
  if (!root->subGrouping) cd->setSubGrouping(false);
  // a class declared ahead of its definition is included from, and listed in, the
  // definition's file
  FileDef *defFd = forward && cd->getFileDef() ? cd->getFileDef() : fd;
  if (cd->hasDocumentation()) addIncludeFile(cd, defFd, root);
  if (fd && (root->section & Entry::CLASS_SEC) && defFd == fd)
  {
    cd->setFileDef(fd);
    fd->insertClass(cd);
  }
  addClassToGroups(root, cd);
  cd->setRefItems(root->sli.get());
}

void buildClassList(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  {
    return ((nav->section() & Entry::CLASS_SEC) || nav->section() == Entry::OBJCIMPL_SEC) &&
           !nav->name().isEmpty();
  };
  // class templates declared ahead come after all definitions, which set the place, the
  // body and the include
  std::unordered_set<const EntryNav *> forwards;
  walk.handle = [&forwards](EntryNav *nav)
  {
    if (isTemplateForwardDeclaration(nav, nav->entry()))
      forwards.insert(nav);
    else
      addClassToContext(nav);
  };
  walkEntryTree(rootNav, walk);
  if (forwards.empty()) return;
  EntryWalk later;
  later.wants = [&forwards](const EntryNav *nav) { return forwards.count(nav) != 0; };
  later.handle = addClassToContext;
  walkEntryTree(rootNav, later);
}

void buildClassDocList(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  { return (nav->section() & Entry::COMPOUNDDOC_MASK) && !nav->name().isEmpty(); };
  walk.handle = addClassToContext;
  walkEntryTree(rootNav, walk);
}

void resolveClassNestingRelations()
{
  if (Quorvex::classSDict == nullptr) return;
  std::vector<ClassDef *> todo;
  for (ClassDef *cd : *Quorvex::classSDict)
  {
    cd->visited = false;
    todo.push_back(cd);
  }
  // a class becomes findable once its outer class is nested, so sweep until nothing moves;
  // each sweep tries only the classes still waiting
  bool done = false;
  while (!done && !todo.empty())
  {
    done = true;
    std::vector<ClassDef *> waiting;
    for (ClassDef *cd : todo)
    {
      QCString name = stripAnonymousNamespaceScope(cd->name());
      Definition *d = findScopeFromQualifiedName(Quorvex::globalScope, name, cd->getFileDef());
      if (d)
      {
        d->addInnerCompound(cd);
        cd->setOuterScope(d);
        cd->visited = true;
        done = false;
      }
      else
      {
        waiting.push_back(cd);
      }
    }
    todo.swap(waiting);
  }
  for (ClassDef *cd : todo)
  {
    QCString name = stripAnonymousNamespaceScope(cd->name());
    Definition *d = buildScopeFromQualifiedName(name, name.contains("::"), cd->getLanguage());
    if (d != cd && !cd->getDefFileName().isEmpty())
    {
      d->addInnerCompound(cd);
      cd->setOuterScope(d);
      // a Tcl namespace exists by being named: "oo::class create a::b::C" makes a::b
      if (cd->getLanguage() != SrcLangExt_Tcl)
        warn(cd->getDefFileName(), cd->getDefLine(),
             "Internal inconsistency: scope for class %s not found!", name.data());
    }
  }
}
