/*
 * Builds tables behind the Quorvex globals, links a file, a class, members and a page into them,
 * and takes the tables down again in the destructor. The accessors hand out raw pointers into
 * those tables, valid as long as the model lives. Quorvex::sectionDict must exist before
 * construction, as FrontEndGlobals provides it: the constructor appends to it and the destructor
 * leaves it alone. Since the state is global, the lifetimes of two models must not overlap.
 */
#ifndef FUZZMODEL_H
#define FUZZMODEL_H

// A small documented model for the targets that resolve names: the class Widget with a
// constructor, a method, a variable and an enumeration, the global function helper, the file
// widget.h that holds them, and the page intro with one section. Made for one input and
// removed with it, so that nothing a reader records in the model reaches the next input.

#include <memory>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "defargs.h"
#include "filedef.h"
#include "filelookup.h"
#include "filename.h"
#include "lookupinfo.h"
#include "memberdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "qcache.h"
#include "quorvex.h"
#include "section.h"

class FuzzModel
{
public:
  FuzzModel()
  {
    // Made before any definition and destroyed after them, because definitions leave this map as
    // they are deleted.
    Quorvex::symbolMap = new SDict<DefinitionIntf>(257);
    Quorvex::classSDict = new ClassSDict(17);
    Quorvex::classSDict->setAutoDelete(true);
    Quorvex::hiddenClasses = new ClassSDict(17);
    Quorvex::hiddenClasses->setAutoDelete(true);
    Quorvex::namespaceSDict = new NamespaceSDict(17);
    Quorvex::namespaceSDict->setAutoDelete(true);
    Quorvex::memberNameSDict = new MemberNameSDict(17);
    Quorvex::functionNameSDict = new MemberNameSDict(17);
    Quorvex::pageSDict = new PageSDict(17);
    Quorvex::pageSDict->setAutoDelete(true);
    Quorvex::exampleSDict = new PageSDict(17);
    Quorvex::exampleSDict->setAutoDelete(true);
    Quorvex::groupSDict = new GroupSDict(17);
    Quorvex::groupSDict->setAutoDelete(true);
    Quorvex::inputNameList = new FileNameList;
    Quorvex::inputNameList->setAutoDelete(true);
    // Auto-delete is not switched on for the file dictionaries: inputNameDict holds the same
    // FileName as inputNameList, which already deletes it.
    Quorvex::inputNameDict = new FileNameDict(17);
    Quorvex::includeNameDict = new FileNameDict(17);
    Quorvex::exampleNameDict = new FileNameDict(17);
    Quorvex::imageNameDict = new FileNameDict(17);
    Quorvex::dotFileNameDict = new FileNameDict(17);
    Quorvex::mscFileNameDict = new FileNameDict(17);
    Quorvex::globalScope = nullptr; // the global scope has no outer scope
    m_global = std::make_unique<NamespaceDef>("<globalScope>", 1, 1, "<globalScope>");
    Quorvex::globalScope = m_global.get();
    // A cache per model, since results kept from an earlier one could refer to deleted
    // definitions.
    m_cache = std::make_unique<QCache<LookupInfo>>(4096, 4096);
    Quorvex::lookupCache = m_cache.get();
    Quorvex::htmlFileExtension = ".html";

    auto *fn = new FileName("/src/widget.h", "widget.h");
    m_file = new FileDef("/src/", "widget.h");
    m_file->setDocumentation("The widget file.", "widget.h", 1);
    fn->append(m_file);
    Quorvex::inputNameList->append(fn);
    Quorvex::inputNameDict->append("widget.h", fn);

    m_class = new ClassDef("widget.h", 3, 1, "Widget", ClassDef::Class);
    m_class->setDocumentation("A widget.", "widget.h", 3);
    m_class->setOuterScope(m_global.get());
    m_class->setFileDef(m_file);
    // The class is entered in its scope, in classSDict and in its file; classSDict has auto-delete
    // on and frees it.
    m_global->addInnerCompound(m_class);
    Quorvex::classSDict->append("Widget", m_class);
    m_file->insertClass(m_class);

    // The first call decides what firstMember() returns, here the constructor taking int w. The
    // null class in the last call makes helper a global function.
    member(m_class, MemberType_Function, "", "Widget", "(int w)");
    member(m_class, MemberType_Function, "void", "resize", "(int w, int h)");
    member(m_class, MemberType_Variable, "int", "width", "");
    member(m_class, MemberType_Enumeration, "", "Mode", "");
    member(nullptr, MemberType_Function, "Widget *", "helper", "(const char *name)");

    auto *page = new PageDef("intro.md", 1, "intro", "The introduction.", "Introduction");
    Quorvex::pageSDict->append("intro", page);
    Quorvex::sectionDict->append(
        "intro", new SectionInfo("intro", "intro", "Introduction", SectionInfo::Page, 0));
    Quorvex::sectionDict->append(
        "usage", new SectionInfo("intro", "usage", "Usage", SectionInfo::Section, 1));
  }
  // A copy's destructor would take down the global tables while the other object still pointed
  // into them.
  FuzzModel(const FuzzModel &) = delete;
  FuzzModel &operator=(const FuzzModel &) = delete;
  ~FuzzModel()
  {
    // members first: they leave the symbol map as they go
    destroy(Quorvex::memberNameSDict);
    destroy(Quorvex::functionNameSDict);
    destroy(Quorvex::pageSDict);
    destroy(Quorvex::exampleSDict);
    destroy(Quorvex::groupSDict);
    destroy(Quorvex::classSDict);
    destroy(Quorvex::hiddenClasses);
    destroy(Quorvex::namespaceSDict);
    // Holds the addresses of the globals, so that destroy() nulls the globals themselves and not
    // copies of the pointers.
    for (FileNameDict **d : {&Quorvex::inputNameDict, &Quorvex::includeNameDict,
                             &Quorvex::exampleNameDict, &Quorvex::imageNameDict,
                             &Quorvex::dotFileNameDict, &Quorvex::mscFileNameDict})
      destroy(*d);
    destroy(Quorvex::inputNameList); // owns the file names and so the file
    // Cleared before the reset, so code run by the scope's destructor finds null and not an object
    // being destroyed.
    Quorvex::globalScope = nullptr;
    m_global.reset();
    destroy(Quorvex::symbolMap);
    // Only the global pointer is dropped here; m_cache frees the cache after the destructor body
    // has run.
    Quorvex::lookupCache = nullptr;
    Quorvex::namespaceAliasDict.clear();
    // file lookups are remembered by dictionary address, and the next model's dictionaries
    // may get the same addresses
    findFileDefCache().clear();
  }

  FileDef *file() const { return m_file; }
  ClassDef *widget() const { return m_class; }
  MemberDef *firstMember() const { return m_first; }

private:
  // Takes the pointer by reference so that it ends up null; a pointer that is already null is
  // fine.
  template <class T> static void destroy(T *&p)
  {
    delete p;
    p = nullptr;
  }

  // Creates one member, files it under its name and attaches it to its class, or to the file and
  // global scope when cd is null. args must not be null, as its first character is read.
  MemberDef *member(ClassDef *cd, MemberType mt, const char *type, const char *name,
                    const char *args)
  {
    auto *md = new MemberDef("widget.h", 5, 1, type, name, args, nullptr, Public, Normal, false,
                             Member, mt, nullptr, nullptr);
    MemberNameSDict *dict = cd ? Quorvex::memberNameSDict : Quorvex::functionNameSDict;
    if (cd) md->setMemberClass(cd);
    md->setOuterScope(cd ? static_cast<Definition *>(cd) : m_global.get());
    // Members of the same name share one MemberName, so a second resize would join the first as an
    // overload.
    MemberName *mn = dict->find(name);
    if (mn == nullptr)
    {
      mn = new MemberName(name);
      dict->append(name, mn);
    }
    mn->append(md);
    // An empty string means no argument list at all, as for width, while "(int w, int h)" is
    // parsed into one.
    if (args[0] != '\0')
    {
      auto al = std::make_unique<ArgumentList>();
      stringToArgumentList(args, al.get());
      md->setArgumentList(std::move(al));
    }
    if (!cd) md->setFileDef(m_file);
    md->setBodyDef(m_file);
    md->setBodySegment(5, 6);
    md->setDocumentation("A member.", "widget.h", 5);
    md->setAnchor();
    if (cd)
      cd->insertMember(md);
    else
      m_file->insertMember(md);
    // Later calls leave the first member in place.
    if (!m_first) m_first = md;
    return md;
  }

  std::unique_ptr<NamespaceDef> m_global;
  std::unique_ptr<QCache<LookupInfo>> m_cache;
  // These three pointers do not own; the objects are freed through the global tables.
  FileDef *m_file = nullptr;
  ClassDef *m_class = nullptr;
  MemberDef *m_first = nullptr;
};

#endif
