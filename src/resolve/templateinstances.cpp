// The passes over the class entries that make template instances and link every class with
// its bases, and the two passes that keep the lookup cache right while instances appear.

#include <memory>

#include "arguments.h"
#include "classdef.h"
#include "classlist.h"
#include "classrelations.h"
#include "collections.h"
#include "config.h"
#include "debug.h"
#include "defargs.h"
#include "passstate.h"
#include "entry.h"
#include "filenames.h"
#include "lookupinfo.h"
#include "memberdef.h"
#include "membername.h"
#include "memberpasses.h"
#include "message.h"
#include "namehelpers.h"
#include "passes.h"
#include "qcache.h"
#include "quorvex.h"
#include "store.h"
#include "util.h"

namespace
{

// The marks are stored in the classes themselves, so those set by one pass would still be there in
// the next. Passes that rely on them call this before they walk the class entries.
void clearVisitedMarks()
{
  for (ClassDef *cd : *Quorvex::classSDict)
    cd->visited = false;
}

/** The class name of a class entry, without anonymous scopes and template specifiers. */
QCString baseName(const QCString &name)
{
  return stripTemplateSpecifiersFromScope(stripAnonymousNamespaceScope(name));
}

/** Loads the entry of \a nav for \a body and releases it again. */
template <class F> void withEntry(EntryNav *nav, F body)
{
  // The body may use the entry only while it runs, because it is released right afterwards. A
  // return inside the body leaves just the body, so the release still happens.
  if (!nav->loadEntry(g_storage.get())) corruptTempStore();
  body(nav->entry());
  nav->releaseEntry();
}

/** The class entries in registration order; the passes below may register no new ones, but
 *  the dictionary is walked by position all the same. */
template <class F> void forEachClassEntry(F body)
{
  // The count is read again on each round and no iterator is held, so an entry appended during the
  // walk would be visited too.
  for (uint i = 0; i < g_classEntries.count(); i++)
    body(g_classEntries.at(i));
}

template <class F> void forEachMember(F body)
{
  for (MemberNameSDict *dict : {Quorvex::functionNameSDict, Quorvex::memberNameSDict})
  {
    if (dict == nullptr) continue;
    for (MemberName *mn : *dict)
      for (MemberDef *md : *mn)
        body(md);
  }
}

} // namespace

// Runs findBaseClassesForClass in its TemplateInstances mode, while computeClassRelations later
// uses the same function with DocumentedOnly to make the links.
void findInheritedTemplateInstances()
{
  clearVisitedMarks();
  forEachClassEntry(
      [](EntryNav *rootNav)
      {
        QCString bName = baseName(rootNav->name());
        Debug::print(Debug::Classes, 0, "  Inheritance: Class %s : \n", traceText(bName));
        // The name comes from the navigator, so an entry without a class is passed over before
        // anything is loaded from the store.
        if (ClassDef *cd = getClass(bName))
          withEntry(rootNav, [&](Entry *)
                    { findBaseClassesForClass(rootNav, cd, cd, cd, TemplateInstances, false); });
      });
}

void findUsedTemplateInstances()
{
  clearVisitedMarks();
  forEachClassEntry(
      [](EntryNav *rootNav)
      {
        QCString bName = baseName(rootNav->name());
        Debug::print(Debug::Classes, 0, "  Usage: Class %s : \n", traceText(bName));
        if (ClassDef *cd = getClass(bName))
          withEntry(rootNav, [&](Entry *) { findUsedClassesForClass(rootNav, cd, cd, cd, true); });
      });
}

// Fills each instance with members taken from its template. The key under which an instance is
// stored is its template argument text, which is why an explicit iterator is used here: a
// range-based loop would not give the key.
void createTemplateInstanceMembers()
{
  for (ClassDef *cd : *Quorvex::classSDict)
  {
    SDict<ClassDef> *instances = cd->getTemplateInstances();
    if (instances == nullptr) continue;
    SDict<ClassDef>::Iterator it(*instances);
    for (ClassDef *tcd = it.toFirst(); tcd; tcd = ++it)
      tcd->addMembersToTemplateInstance(cd, it.currentKey());
  }
}

// Links each template instance with its bases by rewriting the base names of the template. For a
// template A with parameter T and base B<T>, the instance stored under "<int>" gets the base name
// B<int>, and that name is then resolved for the instance, not for A.
void computeTemplateClassRelations()
{
  forEachClassEntry(
      [](EntryNav *rootNav)
      {
        withEntry(rootNav,
                  [&](Entry *root)
                  {
                    QCString bName = baseName(root->name);
                    ClassDef *cd = getClass(bName);
                    SDict<ClassDef> *instances = cd ? cd->getTemplateInstances() : nullptr;
                    if (instances == nullptr) return;
                    Debug::print(Debug::Classes, 0, "  Template class %s : \n",
                                 traceText(cd->name()));
                    SDict<ClassDef>::Iterator tdi(*instances);
                    for (ClassDef *tcd = tdi.toFirst(); tcd; tcd = ++tdi)
                    {
                      QCString templSpec = tdi.currentKey();
                      Debug::print(Debug::Classes, 0, "    Template instance %s : \n",
                                   traceText(tcd->name()));
                      ArgumentList templArgs;
                      stringToArgumentList(templSpec, &templArgs);
                      ArgumentList *tl = cd->templateArguments();
                      // Without formal parameters there is nothing to map the actual arguments to,
                      // so the instance gets no relations here.
                      if (tl == nullptr) continue;
                      SDict<int> *baseNames = tcd->getTemplateBaseClassNames();
                      for (const BaseInfo &bi : root->extends)
                      {
                        // Holds the template parameters that occur in the base name, each with its
                        // position, which is used below as an index into the actual arguments. The
                        // result is owned here.
                        std::unique_ptr<SDict<int>> templateNames(
                            getTemplateArgumentsInName(tl, bi.name));
                        SDict<int> actualTemplateNames(17);
                        // The dictionary owns the integers allocated below and frees them at the
                        // end of each base.
                        actualTemplateNames.setAutoDelete(true);
                        SDict<int>::Iterator qdi(*templateNames);
                        for (int *templIndex = qdi.toFirst(); templIndex; templIndex = ++qdi)
                        {
                          Argument *actArg = templArgs.at((uint)*templIndex);
                          // An argument counts only when its type is among the base class names of
                          // the instance, and each type is recorded once. If two parameters both
                          // stand for Foo, the position met first is kept.
                          if (actArg && baseNames && baseNames->find(actArg->type) &&
                              !actualTemplateNames.find(actArg->type))
                            actualTemplateNames.append(actArg->type, new int(*templIndex));
                        }
                        // The substitution works on a copy, since the next instance needs the base
                        // name with its parameters still in place.
                        BaseInfo tbi = bi;
                        tbi.name = substituteTemplateArgumentsInString(bi.name, tl, &templArgs);
                        // The undocumented search is a fallback: it runs only when the documented
                        // one finds no relation.
                        if (!findClassRelation(rootNav, cd, tcd, &tbi, &actualTemplateNames,
                                               DocumentedOnly, false))
                          findClassRelation(rootNav, cd, tcd, &tbi, &actualTemplateNames,
                                            Undocumented, true);
                      }
                    }
                  });
      });
}

// Makes the final base class links and then warns about undocumented classes. The links come
// first, because the checks after them return early for documented classes, references and classes
// without members.
void computeClassRelations()
{
  static const bool extractLocalClasses = Config_getBool("EXTRACT_LOCAL_CLASSES");
  static const bool hideUndocClasses = Config_getBool("HIDE_UNDOC_CLASSES");
  clearVisitedMarks();
  forEachClassEntry(
      [](EntryNav *rootNav)
      {
        withEntry(
            rootNav,
            [&](Entry *root)
            {
              QCString bName = baseName(rootNav->name());
              Debug::print(Debug::Classes, 0, "  Relations: Class %s : \n", traceText(bName));
              ClassDef *cd = getClass(bName);
              if (cd == nullptr) return;
              findBaseClassesForClass(rootNav, cd, cd, cd, DocumentedOnly, false);
              MemberNameInfoSDict *mnd = cd->memberNameInfoSDict();
              bool hasMembers = mnd && mnd->count() > 0;
              if (cd->hasDocumentation() || cd->isReference() || !hasMembers ||
                  bName.right(2) == "::")
                return;
              // A warning needs all of these to hold. For example, a class in a file that is not
              // taken for a header is reported only when EXTRACT_LOCAL_CLASSES is set, and
              // HIDE_UNDOC_CLASSES silences the warning everywhere.
              if (!root->name.isEmpty() && root->name.find('@') == -1 &&
                  (guessSection(root->fileName) == Entry::HEADER_SEC || extractLocalClasses) &&
                  protectionLevelVisible(root->protection) && !hideUndocClasses)
                warn_undoc(root->fileName, root->startLine, "Compound %s is not documented.",
                           root->name.data());
            });
      });
}

// Drops cached answers that name a class and keeps the failures, which flushUnresolvedRelations
// handles. An answer with only a typedef survives both.
void flushCachedTemplateRelations()
{
  // a new instance may now be the better answer for a name that found its template
  if (Quorvex::lookupCache)
    Quorvex::lookupCache->removeIf([](const QCString &, const LookupInfo &li)
                                   { return li.classDef != nullptr; });
  forEachMember(
      [](MemberDef *md)
      {
        if (!md->isTypedefValCached()) return;
        ClassDef *cd = md->getCachedTypedefVal();
        // Only a typedef that leads to a template can be affected by a new instance, so other
        // cached values, null included, are kept.
        if (cd && cd->templateArguments()) md->invalidateTypedefValCache();
      });
}

void flushUnresolvedRelations()
{
  // a failure may now succeed through the relations made since
  if (Quorvex::lookupCache)
    Quorvex::lookupCache->removeIf([](const QCString &, const LookupInfo &li)
                                   { return li.classDef == nullptr && li.typeDef == nullptr; });
  // Argument types are dropped for every member, whether or not they were resolved.
  forEachMember([](MemberDef *md) { md->invalidateCachedArgumentTypes(); });
}
