/*
 * Collects the attributes that Fortran statements give to names and writes them into entries and
 * arguments when the enclosing scope closes. startScope makes a scope the current root with an
 * empty map, the two |= operators merge attribute texts into its records, and endScope applies the
 * records, drops the map and makes the parent current again. Inner scopes close first, so a
 * module's accessibility statements act on types and interfaces that are already complete. The
 * list of module procedures holds raw pointers into the entry tree and must lose an entry before
 * that entry is deleted.
 */
#include "fortransymbols.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arguments.h"
#include "entry.h"
#include "message.h"

// Indexed by the Direction value itself, so the order has to follow the enum: INOUT is 3 and picks
// "intent(inout)" here and "[in,out]" below.
const char *const directionStrs[4] = {"", "intent(in)", "intent(out)", "intent(inout)"};
const char *const directionParam[4] = {"", "[in]", "[out]", "[in,out]"};

// Protection, direction and dimension change just when the incoming record sets them: PUBLIC
// merged with a record that holds nothing but optional stays PUBLIC, while a later PRIVATE
// replaces it.
SymbolModifiers &SymbolModifiers::operator|=(const SymbolModifiers &mdfs)
{
  if (mdfs.protection != NONE_P) protection = mdfs.protection;
  if (mdfs.direction != NONE_D) direction = mdfs.direction;
  optional |= mdfs.optional;
  if (!mdfs.dimension.isEmpty()) dimension = mdfs.dimension;
  allocatable |= mdfs.allocatable;
  external |= mdfs.external;
  intrinsic |= mdfs.intrinsic;
  protect |= mdfs.protect;
  parameter |= mdfs.parameter;
  pointer |= mdfs.pointer;
  target |= mdfs.target;
  save |= mdfs.save;
  deferred |= mdfs.deferred;
  nonoverridable |= mdfs.nonoverridable;
  nopass |= mdfs.nopass;
  pass |= mdfs.pass;
  passVar = mdfs.passVar;
  return *this;
}

SymbolModifiers &SymbolModifiers::operator|=(const QCString &mdfStringArg)
{
  QCString mdfString = mdfStringArg.lower();
  SymbolModifiers newMdf;
  if (mdfString.find("dimension") == 0)
  {
    newMdf.dimension = mdfString;
  }
  else if (mdfString.contains("intent"))
  {
    QCString tmp = extractFromParens(mdfString);
    // Both tests look at the text inside the parentheses, because the word "intent" itself
    // contains "in". "inout" and "in out" satisfy both and give INOUT.
    bool isin = tmp.contains("in");
    bool isout = tmp.contains("out");
    if (isin && isout)
      newMdf.direction = INOUT;
    else if (isin)
      newMdf.direction = IN;
    else if (isout)
      newMdf.direction = OUT;
  }
  else if (mdfString == "public")
    newMdf.protection = PUBLIC;
  else if (mdfString == "private")
    newMdf.protection = PRIVATE;
  else if (mdfString == "protected")
    newMdf.protect = true;
  else if (mdfString == "optional")
    newMdf.optional = true;
  else if (mdfString == "allocatable")
    newMdf.allocatable = true;
  else if (mdfString == "external")
    newMdf.external = true;
  else if (mdfString == "intrinsic")
    newMdf.intrinsic = true;
  else if (mdfString == "parameter")
    newMdf.parameter = true;
  else if (mdfString == "pointer")
    newMdf.pointer = true;
  else if (mdfString == "target")
    newMdf.target = true;
  else if (mdfString == "save")
    newMdf.save = true;
  else if (mdfString == "nopass")
    newMdf.nopass = true;
  else if (mdfString == "deferred")
    newMdf.deferred = true;
  else if (mdfString == "non_overridable")
    newMdf.nonoverridable = true;
  else if (mdfString.contains("pass"))
  {
    // Reached for "pass" and "pass(arg)". The test for "nopass" has to stay ahead of this one,
    // since that word contains "pass" too. "PASS(Self)" arrives in lower case and gives the
    // passVar "self".
    newMdf.pass = true;
    if (mdfString.contains("(")) newMdf.passVar = extractFromParens(mdfString);
    else newMdf.passVar = "";
  }
  else
  {
    // Returning before the merge leaves the record untouched; merging the empty newMdf would still
    // clear passVar.
    return *this; // nothing this scanner keeps
  }
  return *this |= newMdf;
}

QCString applyModifiers(const QCString &typeName, const SymbolModifiers &mdfs)
{
  QCString result = typeName;
  // The separator goes in front of an attribute that follows something, so an empty type yields
  // "optional" and not ", optional". "real" with dimension(3), IN and optional becomes "real,
  // dimension(3), intent(in), optional".
  auto add = [&result](const QCString &attr)
  {
    if (!result.isEmpty()) result += ", ";
    result += attr;
  };
  if (!mdfs.dimension.isEmpty()) add(mdfs.dimension);
  if (mdfs.direction != SymbolModifiers::NONE_D) add(directionStrs[mdfs.direction]);
  if (mdfs.optional) add("optional");
  if (mdfs.allocatable) add("allocatable");
  if (mdfs.external) add("external");
  if (mdfs.intrinsic) add("intrinsic");
  if (mdfs.parameter) add("parameter");
  if (mdfs.pointer) add("pointer");
  if (mdfs.target) add("target");
  if (mdfs.save) add("save");
  if (mdfs.deferred) add("deferred");
  if (mdfs.nonoverridable) add("non_overridable");
  if (mdfs.nopass) add("nopass");
  if (mdfs.pass)
  {
    add("pass");
    if (!mdfs.passVar.isEmpty()) result += "(" + mdfs.passVar + ")";
  }
  if (mdfs.protection == SymbolModifiers::PUBLIC)
    add("public");
  else if (mdfs.protection == SymbolModifiers::PRIVATE)
    add("private");
  if (mdfs.protect) add("protected");
  return result;
}

void applyModifiers(Argument *arg, const SymbolModifiers &mdfs)
{
  arg->type = applyModifiers(arg->type, mdfs);
}

void applyModifiers(Entry *ent, const SymbolModifiers &mdfs)
{
  ent->type = applyModifiers(ent->type, mdfs);
  if (mdfs.protection == SymbolModifiers::PUBLIC)
    ent->protection = Public;
  else if (mdfs.protection == SymbolModifiers::PRIVATE)
    ent->protection = Private;
}

Argument *findArgument(Entry *subprog, const QCString &name, bool byTypeName)
{
  // The lookup by type serves endScope, where the name of a dummy procedure can sit in the
  // argument's type field. The argument list is dereferenced untested, so the subprogram must have
  // one.
  QCString cname = name.lower();
  for (const auto &arg : *subprog->argList)
  {
    if ((!byTypeName && arg->name.lower() == cname) || (byTypeName && arg->type.lower() == cname))
      return arg.get();
  }
  return nullptr;
}

QCString extractFromParens(const QCString &name)
{
  // Cutting at the first "(" and the last ")" keeps inner pairs: "dimension(size(a))" gives
  // "size(a)". Text without parentheses comes back whole, merely stripped.
  QCString extracted = name;
  int start = extracted.find("(");
  if (start != -1) extracted.remove(0, start + 1);
  int end = extracted.findRev(")");
  if (end != -1)
  {
    int length = extracted.length();
    extracted.remove(end, length);
  }
  return extracted.stripWhiteSpace();
}

QCString withoutBlanks(const char *text)
{
  QCString result;
  for (const char *p = text; p && *p; p++)
    if (*p != ' ' && *p != '\t') result += *p;
  return result;
}

static std::string key(const QCString &name)
{
  // Shared by record and findRecord, which makes both ignore case. The empty name is handled
  // apart, since a std::string must not be built from a null pointer.
  QCString l = name.lower();
  return l.isEmpty() ? std::string() : std::string(l.data());
}

SymbolModifiers &FortranScopes::record(Entry *scope, const QCString &name)
{
  // Both subscripts insert on a miss, so this also creates the map of a scope that was not opened;
  // findRecord and mapOf leave the maps as they are.
  return m_maps[scope][key(name)];
}

SymbolModifiers *FortranScopes::findRecord(Entry *scope, const QCString &name)
{
  auto m = m_maps.find(scope);
  if (m == m_maps.end()) return nullptr;
  auto r = m->second.find(key(name));
  return r == m->second.end() ? nullptr : &r->second;
}

void FortranScopes::open(Entry *scope) { m_maps[scope] = SymbolMap(); }

FortranScopes::SymbolMap *FortranScopes::mapOf(Entry *scope)
{
  auto m = m_maps.find(scope);
  return m == m_maps.end() ? nullptr : &m->second;
}

void FortranScopes::remove(Entry *scope) { m_maps.erase(scope); }

void startScope(FortranScopeContext ctx, Entry *scope)
{
  ctx.current_root = scope;
  ctx.modifiers.open(scope);
}

bool endScope(FortranScopeContext ctx, Entry *scope, bool isGlobalRoot, const char *what)
{
  if (scope->parent() == nullptr && !isGlobalRoot)
  {
    // an end statement with no unit open: nothing to close, and the file goes on
    QCString name = what ? QCString(what) : scope->name;
    warn(ctx.fileName, ctx.lineNr, "parse error in end %s", name.isEmpty() ? "" : name.data());
    return false;
  }
  Entry *parent = scope->parent();
  // The context is passed by value, but current_root is a reference in it, so the caller's pointer
  // moves. For the global root the parent is null, hence the tests of parent further down.
  ctx.current_root = parent;
  FortranScopes &mods = ctx.modifiers;

  if (scope->section == Entry::FUNCTION_SEC)
  {
    // the arguments receive their attributes
    if (FortranScopes::SymbolMap *map = mods.mapOf(scope))
    {
      for (auto &[name, mdfs] : *map)
      {
        if (Argument *arg = findArgument(scope, QCString(name.c_str())))
          applyModifiers(arg, mdfs);
      }
    }
    // and the result variable types the function
    QCString returnName;
    // The parent's record of the function names the result variable, whose own attributes lie in
    // the function's scope. For a function f with result r, record f in the parent leads to record
    // r here; its type replaces the function's type before the attributes are appended.
    if (SymbolModifiers *fn = parent ? mods.findRecord(parent, scope->name) : nullptr)
      returnName = fn->returnName.lower();
    if (!returnName.isEmpty())
    {
      if (SymbolModifiers *result = mods.findRecord(scope, returnName))
      {
        scope->type = result->type;
        applyModifiers(scope, *result);
      }
    }
  }

  if (scope->section == Entry::CLASS_SEC && parent && parent->section == Entry::FUNCTION_SEC)
  {
    // an interface block in a subprogram that only repeats a dummy procedure goes away
    size_t count = 0;
    bool found = false;
    for (const auto &child : scope->children())
    {
      count++;
      if (child->section == Entry::FUNCTION_SEC)
      {
        // The argument is matched by type, where the dummy procedure's name was put. That name now
        // moves to the name field, and the interface's name becomes the type.
        if (Argument *arg = findArgument(parent, child->name, true))
        {
          arg->name = arg->type;
          arg->type = scope->name;
        }
        if (child->name.lower() == scope->name.lower()) found = true;
      }
    }
    if (count == 1 && found)
    {
      mods.remove(scope);
      // The pointers have to be cleared while the subtree still exists, because this test climbs
      // the parent links of entries that removeSubEntry is about to delete.
      auto inside = [scope](const Entry *e)
      {
        for (; e; e = e->parent())
          if (e == scope) return true;
        return false;
      };
      if (ctx.moduleProcedures)
        std::erase_if(*ctx.moduleProcedures, inside);
      if (ctx.lastEntry && inside(*ctx.lastEntry)) *ctx.lastEntry = nullptr;
      parent->removeSubEntry(scope); // deletes it
      return true;
    }
  }

  if (scope->section != Entry::FUNCTION_SEC)
  {
    // the variables and procedures of a module, type, interface or file
    for (const auto &child : scope->children())
    {
      if (child->section == Entry::CLASS_SEC)
      {
        // "public :: name" after a module's "private" opens a type or generic interface too;
        // they are filed under their qualified names
        int sep = child->name.findRev("::");
        QCString own = sep == -1 ? child->name : child->name.mid((uint)sep + 2);
        SymbolModifiers *mdfs = mods.findRecord(scope, own);
        // an operator's statement is recorded without blanks, however its interface wrote it
        if (mdfs == nullptr && own.find('(') != -1)
          mdfs = mods.findRecord(scope, withoutBlanks(own.data()));
        // Without an explicit public or private the child keeps the protection it came with. Other
        // attributes in the record are not appended to a class-like child.
        if (mdfs == nullptr || mdfs->protection == SymbolModifiers::NONE_P) continue;
        Protection prot = mdfs->protection == SymbolModifiers::PUBLIC ? Public : Private;
        child->protection = prot;
        // an abstract or specific interface stands for its one procedure, which the statement
        // names as well
        if ((child->spec & Entry::Interface) && child->type != "generic")
        {
          for (const auto &proc : child->children())
            if (proc->section == Entry::FUNCTION_SEC && proc->name.lower() == own.lower())
              proc->protection = prot;
        }
        // a public generic is called through its name: the specific procedures it lists are
        // what its page shows, whatever their own accessibility
        if ((child->spec & Entry::Interface) && child->type == "generic" && prot == Public)
        {
          for (const auto &proc : child->children())
            if (proc->section == Entry::FUNCTION_SEC) proc->protection = Public;
        }
        continue;
      }
      if (child->section != Entry::VARIABLE_SEC && child->section != Entry::FUNCTION_SEC) continue;
      if (SymbolModifiers *mdfs = mods.findRecord(scope, child->name))
        applyModifiers(child.get(), *mdfs);
    }
  }

  mods.remove(scope);
  return true;
}

void resolveModuleProcedures(std::vector<Entry *> &moduleProcedures, Entry *scope)
{
  // Data flows from the scope's child into the listed entry. The list does not own its entries, so
  // clearing it deletes nothing.
  for (Entry *ce1 : moduleProcedures)
  {
    for (const auto &ce2 : scope->children())
    {
      if (ce1->name == ce2->name) copyEntry(ce1, ce2.get());
    }
  }
  moduleProcedures.clear();
}

void foldConstructorInterfaces(Entry *scope, std::vector<Entry *> &moduleProcedures)
{
  // a constructor shares its type's name, and so its accessibility: "type, public :: t"
  // opens the interface "t" in a private module as well
  std::unordered_map<std::string, Protection> typeNames;
  // Gathered in a pass of its own, so that a type declared after its interface is found too. For a
  // repeated name emplace keeps the first protection.
  for (const auto &child : scope->children())
    if (child->section == Entry::CLASS_SEC && (child->spec & Entry::Struct))
      typeNames.emplace(child->name.str(), child->protection);
  if (typeNames.empty()) return;
  // a procedure declared in the interface block itself has no other place: it joins the scope
  std::vector<std::unique_ptr<Entry>> declaredHere;
  for (const auto &child : scope->children())
  {
    Entry *e = child.get();
    if (e->section != Entry::CLASS_SEC || !(e->spec & Entry::Interface) || e->type != "generic")
      continue;
    auto type = typeNames.find(e->name.str());
    if (type == typeNames.end()) continue;
    e->protection = type->second;
    QCString procs;
    // The front child is taken out on each pass until the interface is empty, building a text such
    // as " => new_t, copy_t".
    while (!e->children().empty())
    {
      std::unique_ptr<Entry> proc = e->removeSubEntry(e->children().front().get());
      procs += procs.isEmpty() ? " => " : ", ";
      procs += proc->name;
      // A listed procedure stands for one defined elsewhere: its pointer leaves the list first,
      // then the entry dies with proc at the end of this pass. An unlisted one is moved to
      // declaredHere and lives on.
      auto it = std::find(moduleProcedures.begin(), moduleProcedures.end(), proc.get());
      if (it != moduleProcedures.end())
        moduleProcedures.erase(it);
      else
        declaredHere.push_back(std::move(proc));
    }
    // The type lookup above needed the qualified name; as a member of the scope the entry carries
    // the last part, "t" for "m::t".
    int sep = e->name.findRev("::");
    if (sep != -1) e->name = e->name.mid((uint)sep + 2);
    e->section = Entry::FUNCTION_SEC;
    e->spec = 0;
    e->type = "interface";
    e->args = procs;
  }
  // Done after the loop, as adding children while iterating over them would invalidate the
  // iteration.
  for (auto &proc : declaredHere)
    scope->addSubEntry(std::move(proc));
}

void copyEntry(Entry *dest, const Entry *src)
{
  // The name, section and protection of dest stay its own. The deep copy gives dest its own
  // arguments, so a change there does not reach src, whose list must exist.
  dest->type = src->type;
  dest->fileName = src->fileName;
  dest->bodyLine = src->bodyLine;
  dest->args = src->args;
  dest->argList = src->argList->deepCopy();
  dest->doc = src->doc;
  dest->brief = src->brief;
}

const char *fortranUnitKind(const Entry *scope)
{
  if (scope->section == Entry::CLASS_SEC)
  {
    // Interface blocks and derived types are class sections as modules are, so the module answer
    // has to come last.
    if (scope->spec & Entry::Interface) return "an interface block";
    if (scope->spec & Entry::Struct) return "a derived type";
    return "a module";
  }
  if (scope->type == "program") return "a program";
  if (scope->type.contains("function")) return "a function";
  return "a subroutine";
}
