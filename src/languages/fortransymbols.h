#ifndef FORTRANSYMBOLS_H
#define FORTRANSYMBOLS_H

// Fortran spreads the attributes of a name over several statements (a type declaration, an
// intent or dimension statement, a result clause), so the scanner collects them per scope
// and name and applies them to the entries when the scope closes.

#include <map>
#include <string>
#include <vector>

#include "qcstring.h"

class Entry;
struct Argument;

/** The attributes gathered for one name in one scope. */
struct SymbolModifiers
{
  enum Protection
  {
    NONE_P,
    PUBLIC,
    PRIVATE
  };
  enum Direction
  {
    NONE_D,
    IN,
    OUT,
    INOUT
  };

  QCString type;       ///< type recorded for a function result or an argument (not merged)
  QCString returnName; ///< name of a function's result variable (not merged)
  Protection protection = NONE_P;
  Direction direction = NONE_D;
  bool optional = false;
  bool protect = false;
  QCString dimension; ///< the whole attribute text, keyword and bounds
  bool allocatable = false;
  bool external = false;
  bool intrinsic = false;
  bool parameter = false;
  bool pointer = false;
  bool target = false;
  bool save = false;
  bool deferred = false;
  bool nonoverridable = false;
  bool nopass = false;
  bool pass = false;
  QCString passVar; ///< the argument a pass attribute names; empty when none

  /** Takes over what \a mdfs sets; the flags are or-ed, passVar always replaced. */
  SymbolModifiers &operator|=(const SymbolModifiers &mdfs);
  /** Reads one attribute as written (any case) and merges it. */
  SymbolModifiers &operator|=(const QCString &mdfString);
};

/** The intent texts and the documentation markers, by SymbolModifiers::Direction. */
extern const char *const directionStrs[4];
extern const char *const directionParam[4];

/** \a typeName with the attributes of \a mdfs appended, each after ", ". */
QCString applyModifiers(const QCString &typeName, const SymbolModifiers &mdfs);
/** Appends the attributes to the argument's type. */
void applyModifiers(Argument *arg, const SymbolModifiers &mdfs);
/** Appends the attributes to the entry's type and sets its protection. */
void applyModifiers(Entry *ent, const SymbolModifiers &mdfs);

/** The first argument of \a subprog whose name (or type, with \a byTypeName) equals \a name,
 *  case ignored; null when there is none. */
Argument *findArgument(Entry *subprog, const QCString &name, bool byTypeName = false);

/** The text between the first "(" and the last ")" of \a name, stripped. */
QCString extractFromParens(const QCString &name);

/** \a text without its blanks and tabs: "operator (.x.)" as "operator(.x.)". */
QCString withoutBlanks(const char *text);

/** The attribute records of the open scopes: by scope entry, then by lower-case name. */
class FortranScopes
{
public:
  using SymbolMap = std::map<std::string, SymbolModifiers>;

  /** The record of \a name (lower case) in \a scope; created empty when missing. */
  SymbolModifiers &record(Entry *scope, const QCString &name);
  /** The record of \a name in \a scope, or null when there is none. */
  SymbolModifiers *findRecord(Entry *scope, const QCString &name);
  /** A fresh map for \a scope, replacing any earlier one. */
  void open(Entry *scope);
  SymbolMap *mapOf(Entry *scope);
  void remove(Entry *scope);
  bool empty() const { return m_maps.empty(); }

private:
  std::map<const Entry *, SymbolMap> m_maps;
};

/** Where a scope is closed: the innermost open scope and the place for messages. */
struct FortranScopeContext
{
  FortranScopes &modifiers;
  Entry *&current_root;
  const char *fileName;
  int lineNr;
  /** Pointers into the tree that must forget the entries of a scope that is taken out. */
  std::vector<Entry *> *moduleProcedures = nullptr;
  Entry **lastEntry = nullptr;
};

/** Opens \a scope: it becomes the innermost and gets an empty attribute map. */
void startScope(FortranScopeContext ctx, Entry *scope);

/** Closes \a scope, the innermost open one, and applies what was gathered in it. A scope
 *  without a parent is only closed at the end of the file (\a isGlobalRoot); anywhere else it
 *  closes nothing and gives "parse error in end" with \a what (the scope's name when null).
 *  False when nothing was closed. */
bool endScope(FortranScopeContext ctx, Entry *scope, bool isGlobalRoot = false,
              const char *what = nullptr);

/** Gives each entry of \a moduleProcedures the type, place, parameters and documentation of
 *  the child of \a scope with its name, and empties the list. */
void resolveModuleProcedures(std::vector<Entry *> &moduleProcedures, Entry *scope);

/** A generic interface of \a scope named like a derived type of \a scope (the constructor
 *  idiom) becomes a member of \a scope, listing its procedures, so that the type stays a
 *  type; the procedures it held leave \a moduleProcedures. */
void foldConstructorInterfaces(Entry *scope, std::vector<Entry *> &moduleProcedures);

/** Copies type, file, line, parameters and documentation of \a src into \a dest. */
void copyEntry(Entry *dest, const Entry *src);

/** What a user calls the unit \a scope is: "a module", "a program", "a subroutine",
 *  "a function", "a derived type" or "an interface block". */
const char *fortranUnitKind(const Entry *scope);

#endif
