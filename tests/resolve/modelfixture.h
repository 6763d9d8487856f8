#ifndef MODELFIXTURE_H
#define MODELFIXTURE_H

// A symbol model made by hand: the global collections the lookups read, and helpers that
// create classes, namespaces, files and members in them the way the model-building passes do.

#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "filedef.h"
#include "lookupinfo.h"
#include "memberdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "qcache.h"
#include "quorvex.h"
#include "resolve/resolvefixture.h"

/** The text of \a s, empty for a null string. */
inline std::string str(const QCString &s)
{
  return s.data() ? s.data() : "";
}

/** A template parameter list with the one type parameter \a name. */
inline std::unique_ptr<ArgumentList> typeParams(const char *name)
{
  auto al = std::make_unique<ArgumentList>();
  auto a = std::make_unique<Argument>();
  a->type = "class";
  a->name = name;
  al->append(std::move(a));
  return al;
}

/** Owns everything it makes and leaves the global collections as it found them (null). */
class HandModel
{
public:
  explicit HandModel(int cacheCost = 65536)
  {
    Quorvex::globalScope = nullptr; // the global scope has no outer scope
    Quorvex::symbolMap = new SDict<DefinitionIntf>(1009);
    Quorvex::classSDict = new ClassSDict(1009);
    Quorvex::classSDict->setAutoDelete(true);
    Quorvex::namespaceSDict = new NamespaceSDict(17);
    Quorvex::namespaceSDict->setAutoDelete(true);
    Quorvex::memberNameSDict = new MemberNameSDict(17);
    Quorvex::functionNameSDict = new MemberNameSDict(17);
    m_global = std::make_unique<NamespaceDef>("<globalScope>", 1, 1, "<globalScope>");
    Quorvex::globalScope = m_global.get();
    m_cache = std::make_unique<QCache<LookupInfo>>(cacheCost, cacheCost);
    Quorvex::lookupCache = m_cache.get();
  }
  HandModel(const HandModel &) = delete;
  HandModel &operator=(const HandModel &) = delete;
  ~HandModel()
  {
    // members first: they leave the symbol map as they go
    destroy(Quorvex::memberNameSDict);
    destroy(Quorvex::functionNameSDict);
    m_files.clear();
    destroy(Quorvex::classSDict);
    destroy(Quorvex::namespaceSDict);
    Quorvex::globalScope = nullptr;
    m_global.reset();
    destroy(Quorvex::symbolMap);
    Quorvex::lookupCache = nullptr;
    Quorvex::namespaceAliasDict.clear();
  }

  NamespaceDef *global() const { return m_global.get(); }
  QCache<LookupInfo> &cache() const { return *m_cache; }

  /** The namespace of that full name, nested in the scope its prefix names. */
  NamespaceDef *ns(const char *fullName)
  {
    auto *nd = new NamespaceDef("f.h", 1, 1, fullName);
    place(nd, fullName);
    Quorvex::namespaceSDict->inSort(fullName, nd);
    return nd;
  }

  /** A class of that full name (its symbol name may carry "-p" for a protocol). */
  ClassDef *cls(const char *fullName, ClassDef::CompoundType ct = ClassDef::Class)
  {
    auto *cd = new ClassDef("f.h", 1, 1, fullName, ct);
    place(cd, fullName);
    Quorvex::classSDict->append(fullName, cd);
    return cd;
  }

  FileDef *file(const char *dir, const char *name)
  {
    m_files.push_back(std::make_unique<FileDef>(dir, name));
    return m_files.back().get();
  }

  /** A typedef or enumeration member named \a name with type \a type in \a scope. */
  MemberDef *member(Definition *scope, MemberType mt, const char *type, const char *name,
                    const char *args = "")
  {
    auto *md = new MemberDef("f.h", 1, 1, type, name, args, nullptr, Public, Normal, false, Member,
                             mt, nullptr, nullptr);
    MemberNameSDict *dict = Quorvex::functionNameSDict;
    if (scope && scope->definitionType() == DefinitionIntf::TypeClass)
    {
      md->setMemberClass(static_cast<ClassDef *>(scope));
      dict = Quorvex::memberNameSDict;
    }
    else if (scope && scope->definitionType() == DefinitionIntf::TypeNamespace &&
             scope != Quorvex::globalScope)
    {
      md->setNamespace(static_cast<NamespaceDef *>(scope));
    }
    MemberName *mn = dict->find(name);
    if (mn == nullptr)
    {
      mn = new MemberName(name);
      dict->append(name, mn);
    }
    mn->append(md);
    return md;
  }
  MemberDef *typedefOf(Definition *scope, const char *type, const char *name, const char *args = "")
  {
    return member(scope, MemberType_Typedef, type, name, args);
  }

private:
  template <class T> static void destroy(T *&p)
  {
    delete p;
    p = nullptr;
  }

  /** Nests \a d in the namespace or class its name's prefix names, else in the global scope. */
  void place(Definition *d, const QCString &fullName)
  {
    int i = computeQualifiedIndexOf(fullName);
    Definition *outer = m_global.get();
    if (i != -1)
    {
      QCString prefix = fullName.left((uint)i);
      if (NamespaceDef *nd = Quorvex::namespaceSDict->find(prefix))
        outer = nd;
      else if (ClassDef *cd = Quorvex::classSDict->find(prefix))
        outer = cd;
    }
    d->setOuterScope(outer);
    outer->addInnerCompound(d);
  }
  static int computeQualifiedIndexOf(const QCString &name)
  {
    int i = name.find('<');
    return i == -1 ? name.findRev("::") : name.findRev("::", i);
  }

  std::unique_ptr<NamespaceDef> m_global;
  std::unique_ptr<QCache<LookupInfo>> m_cache;
  std::vector<std::unique_ptr<FileDef>> m_files;
};

#endif
