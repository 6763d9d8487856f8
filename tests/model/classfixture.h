#ifndef CLASSFIXTURE_H
#define CLASSFIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classdef.h"
#include "config.h"
#include "layout.h"
#include "namespacedef.h"
#include "qcstring.h"
#include "config/testutil.h"
#include "quorvex.h"

// Class operations read their options once and keep them for the run, so every case of the
// class tests runs in a child process that starts from the default configuration.

namespace classfixture
{

using Options = std::vector<const char *>;

/** \a derived inherits from \a base, recorded on both sides as the relation passes do. */
inline void derive(ClassDef *derived, ClassDef *base, Protection p = Public, Specifier v = Normal)
{
  derived->insertBaseClass(base, base->name(), p, v);
  base->insertSubClass(derived, p, v);
}

/** A global scope for the case's classes and a class layout of its choosing (the layout
 *  manager takes the entries); HTML pages get the ".html" extension. */
struct ClassScope
{
  NamespaceDef global{"<globalScope>", 1, 1, "<globalScope>"};
  explicit ClassScope(const std::vector<LayoutDocEntry *> &layout)
  {
    Quorvex::globalScope = &global;
    Quorvex::htmlFileExtension = ".html";
    LayoutDocManager &lm = LayoutDocManager::instance();
    lm.clear(LayoutDocManager::Class);
    for (LayoutDocEntry *e : layout)
      lm.addEntry(LayoutDocManager::Class, e);
  }
};

/** The text of \a s, empty for a null string. */
inline std::string str(const QCString &s)
{
  return s.data() ? s.data() : "";
}

/** Runs \a body in a child with the boolean options \a on switched on. */
inline bool withOptions(const Options &on, const std::function<void()> &body)
{
  return inChild(
      [&]() -> bool
      {
        Config::instance()->init();
        for (const char *o : on)
          Config_getBool(o) = true;
        body();
        return !::testing::Test::HasFailure();
      });
}

} // namespace classfixture

#endif
