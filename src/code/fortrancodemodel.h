#ifndef FORTRANCODEMODEL_H
#define FORTRANCODEMODEL_H

// What the Fortran highlighter knows of the code it reads: the module the text is in, the
// modules that are used (with their ONLY lists) and the local variables of the program units
// that are open. The link routines turn a name into a link to a documented type or member
// through that knowledge and the global symbol model.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "codeline.h"
#include "qcstring.h"

class ClassDef;
class CodeOutputInterface;
class MemberDef;

/** The line policy of the Fortran highlighter: search words straight to the index, lines
 *  numbered whenever a file is set, links without tooltips. */
CodeLinePolicy fortranLinePolicy();

/** One use statement. */
struct UseEntry
{
  QCString module;                 ///< lower-cased name of the used module
  std::vector<QCString> onlyNames; ///< the names after ONLY, lower-cased
};

/** One program unit or interface being read. */
struct FortranScope
{
  std::vector<UseEntry *> uses; ///< the use statements of this unit (owned by the model)
  std::unordered_set<std::string> localVars; ///< lower-cased names declared here
};

class FortranCodeModel : public CodeLineListener
{
public:
  FortranCodeModel();
  ~FortranCodeModel() override;
  FortranCodeModel(const FortranCodeModel &) = delete;
  FortranCodeModel &operator=(const FortranCodeModel &) = delete;

  CodeLines lines{fortranLinePolicy()};

  // ---- kept across runs: only the END statements of a text shrink them ----
  std::vector<std::unique_ptr<UseEntry>> useMembers; ///< in the order the uses were met
  std::vector<FortranScope> scopeStack;              ///< innermost last
  QCString currentModule; ///< lower-cased; "module" between the keyword and the name

  bool insideBody = false; ///< a link written now records a cross-reference

  void startScope();
  /** Closes the innermost unit, forgetting its use statements and local variables. */
  void endScope();
  /** A use of \a moduleName (lower-cased) in the innermost unit; the new entry takes the ONLY
   *  names that follow. */
  UseEntry *addUse(const QCString &moduleName);
  void addLocalVar(const QCString &varName);
  bool isLocalVar(const QCString &name) const;

  /** A documented type or interface \a tname, plain, in \a moduleName or in a used module. */
  bool getFortranTypeDefs(const QCString &tname, const QCString &moduleName, ClassDef *&cd) const;
  /** A documented procedure or variable \a memberName visible from \a moduleName: global, of
   *  that module, or of a used module whose ONLY list (if any) names it. */
  bool getFortranDefs(const QCString &memberName, const QCString &moduleName, MemberDef *&md) const;
  /** Writes \a text as a link to the member that \a memberText names, if it is linkable. */
  bool getLink(const QCString &memberText, CodeOutputInterface &ol, const char *text);
  /** Writes \a text as it stands, linked to the type or member that its lower-cased,
   *  normalised form names. */
  void generateLink(CodeOutputInterface &ol, const char *text);
  /** The module name of a use statement: linked to the documented module it names, else as
   *  generateLink. */
  void generateModuleLink(CodeOutputInterface &ol, const char *text);

  // ---- CodeLineListener ----
  void definitionLineStarted(Definition *d) override;

private:
  void forgetUse(UseEntry *ue);

  /** How many open units declare each local name: old code ends its units with a plain END,
   *  which closes none, so the stack can grow long. */
  std::unordered_map<std::string, int> m_localVarCount;
  /** The same growth holds for uses, so lookups go through each used module once: its entries
   *  in the order met (the first one decides) and the modules in the order of their first
   *  entry. */
  std::unordered_map<std::string, std::vector<UseEntry *>> m_usesByModule;
  std::vector<QCString> m_usedModules;

  /** True when the class dictionary changed since the scopes of its names were taken. */
  bool refreshClassScopes() const;
  void rebuildTypeModules() const;
  /** The used modules that scope some class, in the same order: only these can give a type,
   *  so a long list of open uses costs a type lookup nothing. */
  mutable std::vector<QCString> m_typeModules;
  /** What precedes the last "::" of every class name, lower-cased. */
  mutable std::unordered_set<std::string> m_classScopes;
  mutable const void *m_classScopesDict = nullptr;
  mutable unsigned m_classScopesCount = 0;
};

/** True when \a contents reads as fixed-form Fortran: the first line that decides has a
 *  comment letter in column 1 or its code starting in column 7. */
bool recognizeFixedForm(const char *contents);

#endif
