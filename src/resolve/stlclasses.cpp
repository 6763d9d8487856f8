// Entries for the common standard-library classes, so that user classes deriving from or
// holding them get their relations.

#include <memory>

#include "entry.h"
#include "passes.h"

namespace
{
// One table row describes one class, and addSTLClasses turns it into a small tree of entries: the
// class under the std namespace node, and below it optional data members, an operator-> for the
// pointer classes and four iterator classes. A null pointer in a row means that the part is
// absent. The rows are read by position, so a new field has to be added in the same place in each
// initializer.
struct STLInfo
{
  // Written without "std::", which is put in front when the entry is made. Null marks the end of
  // the table.
  const char *className;
  // Copied to the entry as written, without "std::". It may use the row's own parameter, as in
  // "basic_ios<Char>", or a concrete type, as in "basic_ios<char>".
  const char *baseClass1;
  const char *baseClass2;
  // The name of the first template parameter, which is also the type of the member named by
  // templName1. Null makes the class a plain one, even if templType2 were set.
  const char *templType1;
  // May be null although templType1 is set: basic_string has the parameter Char but gets no data
  // member.
  const char *templName1;
  // Set for the map-like rows, where K is the type of "keys" and T the type of "elements".
  const char *templType2;
  const char *templName2;
  // Applies to both bases of the row. It is set on basic_istream and basic_ostream, so that
  // basic_iostream, which derives from both, has a single shared basic_ios.
  bool virtualInheritance;
  bool iterators;
};

// the data members named after template parameters let collaboration diagrams follow
// vector<T> to T
const STLInfo g_stlinfo[] = {
    // className, baseClass1, baseClass2, templType1, templName1, templType2, templName2,
    // virtualInheritance, iterators
    {"allocator", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"array", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"auto_ptr", nullptr, nullptr, "T", "ptr", nullptr, nullptr, false, false},
    {"smart_ptr", nullptr, nullptr, "T", "ptr", nullptr, nullptr, false, false},
    {"unique_ptr", nullptr, nullptr, "T", "ptr", nullptr, nullptr, false, false},
    {"weak_ptr", nullptr, nullptr, "T", "ptr", nullptr, nullptr, false, false},
    {"ios_base", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"error_code", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"error_category", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"system_error", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"error_condition", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"thread", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"basic_ios", "ios_base", nullptr, "Char", nullptr, nullptr, nullptr, false, false},
    {"basic_istream", "basic_ios<Char>", nullptr, "Char", nullptr, nullptr, nullptr, true, false},
    {"basic_ostream", "basic_ios<Char>", nullptr, "Char", nullptr, nullptr, nullptr, true, false},
    {"basic_iostream", "basic_istream<Char>", "basic_ostream<Char>", "Char", nullptr, nullptr,
     nullptr, false, false},
    {"basic_ifstream", "basic_istream<Char>", nullptr, "Char", nullptr, nullptr, nullptr, false,
     false},
    {"basic_ofstream", "basic_ostream<Char>", nullptr, "Char", nullptr, nullptr, nullptr, false,
     false},
    {"basic_fstream", "basic_iostream<Char>", nullptr, "Char", nullptr, nullptr, nullptr, false,
     false},
    {"basic_istringstream", "basic_istream<Char>", nullptr, "Char", nullptr, nullptr, nullptr,
     false, false},
    {"basic_ostringstream", "basic_ostream<Char>", nullptr, "Char", nullptr, nullptr, nullptr,
     false, false},
    {"basic_stringstream", "basic_iostream<Char>", nullptr, "Char", nullptr, nullptr, nullptr,
     false, false},
    {"ios", "basic_ios<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wios", "basic_ios<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"istream", "basic_istream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wistream", "basic_istream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false},
    {"ostream", "basic_ostream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wostream", "basic_ostream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false},
    {"ifstream", "basic_ifstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wifstream", "basic_ifstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false},
    {"ofstream", "basic_ofstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wofstream", "basic_ofstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false},
    {"fstream", "basic_fstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wfstream", "basic_fstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false},
    {"istringstream", "basic_istringstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr,
     false, false},
    {"wistringstream", "basic_istringstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr,
     false, false},
    {"ostringstream", "basic_ostringstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr,
     false, false},
    {"wostringstream", "basic_ostringstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr,
     false, false},
    {"stringstream", "basic_stringstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false},
    {"wstringstream", "basic_stringstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr,
     false, false},
    {"basic_string", nullptr, nullptr, "Char", nullptr, nullptr, nullptr, false, true},
    {"string", "basic_string<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, true},
    {"wstring", "basic_string<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, true},
    {"complex", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"bitset", nullptr, nullptr, "Bits", nullptr, nullptr, nullptr, false, false},
    {"deque", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, true},
    {"list", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, true},
    {"forward_list", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, true},
    {"map", nullptr, nullptr, "K", "keys", "T", "elements", false, true},
    {"unordered_map", nullptr, nullptr, "K", "keys", "T", "elements", false, true},
    {"multimap", nullptr, nullptr, "K", "keys", "T", "elements", false, true},
    {"unordered_multimap", nullptr, nullptr, "K", "keys", "T", "elements", false, true},
    {"set", nullptr, nullptr, "K", "keys", nullptr, nullptr, false, true},
    {"unordered_set", nullptr, nullptr, "K", "keys", nullptr, nullptr, false, true},
    {"multiset", nullptr, nullptr, "K", "keys", nullptr, nullptr, false, true},
    {"unordered_multiset", nullptr, nullptr, "K", "keys", nullptr, nullptr, false, true},
    {"vector", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, true},
    {"queue", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"priority_queue", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"stack", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"valarray", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"exception", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"bad_alloc", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"bad_cast", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"bad_typeid", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"logic_error", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"ios_base::failure", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"runtime_error", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"bad_exception", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"domain_error", "logic_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"invalid_argument", "logic_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"length_error", "logic_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"out_of_range", "logic_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"range_error", "runtime_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"overflow_error", "runtime_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"underflow_error", "runtime_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false}};

/** Makes a node for \a e below \a parent; the node keeps the entry in memory for good. */
EntryNav *addNode(EntryNav *parent, std::unique_ptr<Entry> e)
{
  // The node is built from the raw pointer while e still owns the entry; ownership passes to the
  // node in the next step, so the order matters.
  auto nav = std::make_unique<EntryNav>(parent, e.get());
  nav->setEntry(std::move(e));
  // Taken before the move, since nav is empty once the parent has it. The returned pointer does
  // not own the node.
  EntryNav *raw = nav.get();
  parent->addChild(std::move(nav));
  return raw;
}

// Sets what the namespace, class, variable and function entries here have in common. File name,
// start line, type and protection are left to the callers, as they differ by kind.
std::unique_ptr<Entry> newEntry(int section, const QCString &name, const char *brief,
                                bool artificial)
{
  auto e = std::make_unique<Entry>();
  e->section = section;
  e->name = name;
  e->brief = brief;
  e->artificial = artificial;
  e->hidden = false;
  return e;
}

std::unique_ptr<Entry> newClassEntry(const QCString &name, const char *brief)
{
  auto e = newEntry(Entry::CLASS_SEC, name, brief, true);
  e->fileName = "[STL]";
  e->startLine = 1;
  return e;
}
} // namespace

// rootNav is the node of the class here, not the root of the tree: the variable becomes a child of
// its class. For vector the type is "T" and the name "elements", so the type is the template
// parameter itself.
static void addSTLMember(EntryNav *rootNav, const char *type, const char *name)
{
  auto e = newEntry(Entry::VARIABLE_SEC, name, "STL member", true);
  e->type = type;
  e->protection = Public;
  addNode(rootNav, std::move(e));
}

// The name has to be fully qualified already, such as "std::vector::iterator"; being a child of
// the class node does not add the scope.
static void addSTLIterator(EntryNav *classEntryNav, const QCString &name)
{
  addNode(classEntryNav, newClassEntry(name, "STL iterator class"));
}

// For the map row this makes class "std::map" with parameters K and T, the variables "keys" of
// type K and "elements" of type T, and the four iterator classes. It does not look for existing
// nodes, so a second call with the same root would add a second std node with the whole set below
// it.
void addSTLClasses(EntryNav *rootNav)
{
  auto ns = newEntry(Entry::NAMESPACE_SEC, "std", "STL namespace", true);
  ns->fileName = "[STL]";
  ns->startLine = 1;
  EntryNav *nsNav = addNode(rootNav, std::move(ns));
  // Runs until the row with a null class name, so new rows belong before that one.
  for (const STLInfo *info = g_stlinfo; info->className; info++)
  {
    // The scope is part of the name although the entry also sits below the std node. A row name
    // may itself be nested: "ios_base::failure" becomes "std::ios_base::failure" and is still a
    // direct child of std.
    QCString fullName = QCString("std::") + info->className;
    auto ce = newClassEntry(fullName, "STL class");
    // A row without parameters, such as "string", gets no argument lists at all rather than an
    // empty one.
    if (info->templType1)
    {
      auto al = std::make_unique<ArgumentList>();
      // The order gives the parameter positions: map becomes a template over K, then T. Rows with
      // one parameter have null in second place, which is skipped.
      for (const char *t : {info->templType1, info->templType2})
      {
        if (t == nullptr) continue;
        auto a = std::make_unique<Argument>();
        a->type = "typename";
        a->name = t;
        al->push_back(std::move(a));
      }
      // The outer list can hold several template parameter lists; these classes need just one.
      ce->tArgLists = std::make_unique<ArgumentLists>();
      ce->tArgLists->push_back(std::move(al));
    }
    Specifier virt = info->virtualInheritance ? Virtual : Normal;
    for (const char *base : {info->baseClass1, info->baseClass2})
      if (base) ce->extends.emplace_back(base, Public, virt);
    // Template parameters and bases are filled in before this point because ce gives up its entry
    // here. What follows hangs children on classNav.
    EntryNav *classNav = addNode(nsNav, std::move(ce));
    if (info->templName1) addSTLMember(classNav, info->templType1, info->templName1);
    if (info->templName2) addSTLMember(classNav, info->templType2, info->templName2);
    // The comparison is with the qualified name. The rows of these four classes all name their
    // parameter "T", which the return type "T*" below relies on; a row with another parameter name
    // would need a different type.
    if (fullName == "std::auto_ptr" || fullName == "std::smart_ptr" ||
        fullName == "std::unique_ptr" || fullName == "std::weak_ptr")
    {
      // Built directly rather than through addSTLMember, which makes variables: this one is a
      // function with an argument string, and it is not marked artificial.
      auto op = newEntry(Entry::FUNCTION_SEC, "operator->", "STL member", false);
      op->args = "()";
      op->type = "T*";
      op->protection = Public;
      addNode(classNav, std::move(op));
    }
    // Each suffix starts with "::", so it can be appended directly to the class name: "std::list"
    // gives "std::list::iterator" and three more.
    if (info->iterators)
      for (const char *it :
           {"::iterator", "::const_iterator", "::reverse_iterator", "::const_reverse_iterator"})
        addSTLIterator(classNav, fullName + it);
  }
}
