#ifndef REFWORLD_H
#define REFWORLD_H

// Documented members on top of the hand-made model, and names for the definitions that links
// point at, so that link traces read as "[text|target]".

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "defargs.h"
#include "resolve/modelfixture.h"

class RefWorld
{
public:
  explicit RefWorld(HandModel &m) : m_model(m)
  {
    m_file = m.file("/src/", "f.h");
    m_file->setDocumentation("A file.", "f.h", 1);
  }

  HandModel &model() const { return m_model; }
  FileDef *file() const { return m_file; }

  ClassDef *cls(const char *name, ClassDef::CompoundType ct = ClassDef::Class)
  {
    ClassDef *cd = m_model.cls(name, ct);
    cd->setDocumentation("A class.", "f.h", 1);
    return label(cd, name);
  }
  NamespaceDef *ns(const char *name)
  {
    NamespaceDef *nd = m_model.ns(name);
    nd->setDocumentation("A namespace.", "f.h", 1);
    return label(nd, name);
  }

  /** A documented member \a name of \a scope (a class, a namespace, or null for a global of
   *  the world's file); a function has its argument list read from \a args. */
  MemberDef *member(Definition *scope, const char *name, const char *args = "",
                    MemberType mt = MemberType_Function, const char *type = "void")
  {
    MemberDef *md = m_model.member(scope ? scope : m_model.global(), mt, type, name, args);
    if (args[0] != '\0')
    {
      auto al = std::make_unique<ArgumentList>();
      stringToArgumentList(args, al.get());
      md->setArgumentList(std::move(al));
    }
    md->setFileDef(m_file);
    md->setDocumentation("A member.", "f.h", 1);
    md->setAnchor();
    std::string l = scope ? str(scope->name()) + "::" : std::string();
    return label(md, (l + name + args).c_str());
  }

  /** The name given to the definition a link goes to, or "?" when the link fits none. */
  std::string target(const char *ref, const char *file, const char *anchor) const
  {
    for (const auto &[d, l] : m_labels)
      if (d->getOutputFileBase() == QCString(file) && str(d->anchor()) == (anchor ? anchor : "") &&
          str(d->getReference()) == (ref ? ref : ""))
        return l + (ref && *ref ? std::string("@") + ref : "");
    return "?";
  }

  /** The name given to \a d, "null" for none, or "?" for a definition without a name. */
  std::string labelOf(const Definition *d) const
  {
    if (d == nullptr) return "null";
    for (const auto &[ld, l] : m_labels)
      if (ld == d) return l;
    return "?";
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
