#ifndef PYCODEMODEL_H
#define PYCODEMODEL_H

// What the Python highlighter knows of the code it reads: the class whose header is being
// read, the indented suites that are open, the definition the current line belongs to, and
// the classes the highlighted text defines itself. The link routines turn names into links
// through the global symbol model, the symbol map and those code-local classes.

#include <memory>
#include <vector>

#include "codeline.h"
#include "qcstring.h"

class ClassDef;
class ClassSDict;
class CodeOutputInterface;
class Definition;

/** The line policy of the Python highlighter: search words straight to the index, lines
 *  numbered whenever a file is set, a line switches only to project-linkable definitions. */
CodeLinePolicy pythonLinePolicy();

class PyCodeModel : public CodeLineListener
{
public:
  PyCodeModel();
  ~PyCodeModel() override;
  PyCodeModel(const PyCodeModel &) = delete;
  PyCodeModel &operator=(const PyCodeModel &) = delete;

  CodeLines lines{pythonLinePolicy()};

  // ---- kept across runs ----
  QCString classScope;   ///< the definition whose body starts on the most recent such line
  QCString curClassName; ///< the class whose header is being read
  std::vector<QCString> curClassBases;        ///< its base names, kept sorted
  std::unique_ptr<ClassSDict> codeClassSDict; ///< classes the highlighted text defines (owning)

  // ---- emptied at the start of every run ----
  std::vector<unsigned> indents; ///< widths of the open suites, innermost last
  bool noSuiteFound = false;

  /** Starts a run: no open suite, no current definition. */
  void startRun();

  /** Closes the suites that a line indented by \a indentLength ends, moving the current
   *  definition outwards once per suite. True when a suite is still open. */
  bool adjustScopesAndSuites(unsigned indentLength);

  // ---- class headers ----
  void startClass(const char *name);
  void addClassBase(const char *name);
  /** Makes the code-local class of the header with the bases that resolve. */
  void endClassHeader();
  ClassDef *codeClass(const QCString &name) const;

  // ---- symbol links: each writes the name, linked when it denotes a documented symbol ----
  bool getLinkInScope(const QCString &c, const QCString &m, const char *memberText,
                      CodeOutputInterface &ol, const char *text);
  bool getLink(const char *className, const char *memberName, CodeOutputInterface &ol,
               const char *text);
  void generateClassOrGlobalLink(CodeOutputInterface &ol, const char *clName, bool typeOnly);
  void generateFunctionLink(CodeOutputInterface &ol, const char *funcName);
  void findMemberLink(CodeOutputInterface &ol, const char *symName);
  bool findMemberLink(CodeOutputInterface &ol, Definition *sym, const char *symName);

  // ---- CodeLineListener ----
  void definitionLineStarted(Definition *d) override;

private:
  void writeLink(CodeOutputInterface &ol, Definition *d, const char *text);
  /** Links \a memberName as a member of a base of the code-local class \a scope. */
  bool linkThroughCodeBases(CodeOutputInterface &ol, const QCString &scope,
                            const QCString &memberName, const char *text);
};

#endif
