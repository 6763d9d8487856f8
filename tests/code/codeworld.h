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
#include "resolve/modelfixture.h"

class CodeWorld
{
public:
  explicit CodeWorld(HandModel &m) : m_model(m) { m_file = file("a.cpp"); }

  HandModel &model() const { return m_model; }
  /** The file the highlighted text belongs to. */
  FileDef *source() const { return m_file; }

  FileDef *file(const char *name)
  {
    FileDef *fd = m_model.file("/src/", name);
    fd->setDocumentation("A file.", name, 1);
    return fd;
  }

  ClassDef *cls(const char *name, ClassDef::CompoundType ct = ClassDef::Class)
  {
    ClassDef *cd = m_model.cls(name, ct);
    cd->setDocumentation("A class.", "a.cpp", 1);
    return label(cd, name);
  }
  ClassDef *templ(const char *name, const char *param)
  {
    ClassDef *cd = cls(name);
    cd->setTemplateArguments(typeParams(param).get());
    return cd;
  }
  NamespaceDef *ns(const char *name)
  {
    NamespaceDef *nd = m_model.ns(name);
    nd->setDocumentation("A namespace.", "a.cpp", 1);
    return label(nd, name);
  }

  /** A documented member \a name of type \a type in \a scope (a class, a namespace, or null
   *  for a global), its body in \a body (the source file when null). */
  MemberDef *member(Definition *scope, MemberType mt, const char *type, const char *name,
                    const char *args = "", bool isStatic = false, FileDef *body = nullptr)
  {
    body = body ? body : m_file;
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
    md->setOuterScope(scope ? scope : m_model.global());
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

  /** The label of the definition a link goes to, "?" when the link fits none. */
  std::string target(const char *ref, const char *file, const char *anchor) const
  {
    std::string r = ref && *ref ? std::string(ref) + ":" : "";
    for (const auto &[d, l] : m_labels)
      if (d->getOutputFileBase() == QCString(file) && str(d->anchor()) == (anchor ? anchor : "") &&
          str(d->getReference()) == (ref ? ref : ""))
        return r + l;
    return r + "?" + (file ? file : "") + "#" + (anchor ? anchor : "");
  }
  std::string labelOf(const Definition *d) const
  {
    if (d == nullptr) return "null";
    for (const auto &[ld, l] : m_labels)
      if (ld == d) return l;
    return d->name().data() ? d->name().data() : "?";
  }

  template <class D> D *label(D *d, const char *l)
  {
    m_labels.emplace_back(d, l);
    return d;
  }

private:
  HandModel &m_model;
  FileDef *m_file;
  std::vector<std::pair<const Definition *, std::string>> m_labels;
};

#endif
