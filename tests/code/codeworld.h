#ifndef CODEWORLD_H
#define CODEWORLD_H

// A small documented model for the highlighter tests, made by hand on top of the lookup
// fixture: classes, namespaces and members with types, placed in files, with names for the
// targets that links point at.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "defargs.h"
#include "resolve/refworld.h"

/** The documented world of the reference tests, with what the highlighter reads besides:
 *  template classes, members inserted into their scopes, static members with bodies in other
 *  files. */
class CodeWorld : public RefWorld
{
public:
  explicit CodeWorld(HandModel &m) : RefWorld(m) {}

  /** The file the highlighted text belongs to. */
  FileDef *source() const { return file(); }

  /** Another documented file. */
  FileDef *otherFile(const char *name)
  {
    FileDef *fd = model().file("/src/", name);
    fd->setDocumentation("A file.", name, 1);
    return fd;
  }

  ClassDef *templ(const char *name, const char *param)
  {
    ClassDef *cd = cls(name);
    cd->setTemplateArguments(typeParams(param).get());
    return cd;
  }

  /** A documented member \a name of type \a type in \a scope (a class, a namespace, or null
   *  for a global), its body in \a body (the source file when null). */
  MemberDef *member(Definition *scope, MemberType mt, const char *type, const char *name,
                    const char *args = "", bool isStatic = false, FileDef *body = nullptr)
  {
    body = body ? body : file();
    auto *md = new MemberDef("a.cpp", 1, 1, type, name, args, nullptr, Public, Normal, isStatic,
                             Member, mt, nullptr, nullptr);
    MemberNameSDict *dict = Quorvex::functionNameSDict;
    if (scope && scope->definitionType() == DefinitionIntf::TypeClass)
    {
      auto *cd = static_cast<ClassDef *>(scope);
      md->setMemberClass(cd);
      dict = Quorvex::memberNameSDict;
    }
    else if (scope && scope->definitionType() == DefinitionIntf::TypeNamespace)
    {
      md->setNamespace(static_cast<NamespaceDef *>(scope));
    }
    md->setOuterScope(scope ? scope : model().global());
    MemberName *mn = dict->find(name);
    if (mn == nullptr)
    {
      mn = new MemberName(name);
      dict->append(name, mn);
    }
    mn->append(md);
    if (args[0] != '\0')
    {
      auto al = std::make_unique<ArgumentList>();
      stringToArgumentList(args, al.get());
      md->setArgumentList(std::move(al));
    }
    if (scope == nullptr || scope->definitionType() != DefinitionIntf::TypeClass)
      md->setFileDef(body);
    md->setBodyDef(body);
    md->setBodySegment(1, 2);
    md->setDocumentation("A member.", "a.cpp", 1);
    md->setAnchor();
    if (scope && scope->definitionType() == DefinitionIntf::TypeClass)
      static_cast<ClassDef *>(scope)->insertMember(md);
    else if (scope && scope->definitionType() == DefinitionIntf::TypeNamespace)
      static_cast<NamespaceDef *>(scope)->insertMember(md);
    std::string l = scope ? std::string(scope->name().data()) + "::" : std::string();
    return label(md, (l + name + args).c_str());
  }

  /** The label of \a d; a definition without one (a template instance) by its name. */
  std::string nameOf(const Definition *d) const
  {
    std::string l = labelOf(d);
    return l == "?" ? str(d->name()) : l;
  }
};

#endif
