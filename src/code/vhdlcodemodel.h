#ifndef VHDLCODEMODEL_H
#define VHDLCODEMODEL_H

// What the VHDL highlighter knows while it reads a text: the design unit whose names it links,
// the component, instance or subprogram header it is in, and the routines that split text
// into words and write each as a keyword, a number, a string or a link.

#include <string>
#include <unordered_set>

#include "codeline.h"
#include "qcstring.h"

class CodeOutputInterface;
class MemberDef;

/** The line policy of the VHDL highlighter: search words straight to the index, lines
 *  numbered whenever a file is set. */
CodeLinePolicy vhdlLinePolicy();

class VhdlCodeModel : public CodeLineListener
{
public:
  VhdlCodeModel();

  CodeLines lines{vhdlLinePolicy()};

  // ---- reset by every run ----
  QCString currClass;          ///< the unit whose members names link to ("_" + name for a body)
  QCString tempComp;           ///< the component whose declaration is being written
  QCString portMapComp;        ///< the unit instantiated by the map being written
  QCString funcProto;          ///< the subprogram or process header being collected
  QCString prevString;         ///< the last word or header read
  int braceCount = 0;          ///< parenthesis depth in a header, component or map
  bool isProto = false;        ///< the subprogram header has been written
  bool isFuncProto = false;    ///< inside a process header or body
  bool isComponent = false;    ///< in a component declaration before its port clause
  bool isPackageBody = false;  ///< inside a package body
  bool constraintFile = false; ///< the text is a pin-constraint file (".ucf", ".qsf")
  bool atLineStart = true;     ///< the last match ended a line, or nothing was read yet

  // ---- kept until the reset ----
  std::unordered_set<std::string> localNames; ///< names declared in the current process

  /** Sets up a run: every flag false, the count 0, the names empty, the unit \a unit. */
  void startRun(const QCString &unit, bool isConstraintFile);
  void clearLocalNames() { localNames.clear(); }
  bool isLocalName(const QCString &n) const;
  void addLocalName(const QCString &n);

  // ---- writing ----
  /** Text cut at line breaks, each piece through the word writer with \a unit. */
  void codifyLines(const char *text, const char *unit = nullptr, bool classLink = false);
  /** Text sent to the sink as it is, with the line breaks it holds. */
  void codifyRaw(const char *text);
  /** Text sent to the sink as it is inside the font class \a cls. */
  void writeInClass(const char *cls, const char *text);
  /** One span of \a cls holding \a text; inside an open class the text joins it. */
  void writeFont(const char *cls, const char *text);
  /** The word in its keyword class; false when it is no keyword. */
  bool writeColoredWord(const QCString &word);
  /** A string or a number in its class; false, writing nothing, for any other word. */
  bool checkVhdlString(const QCString &word);
  /** The word writer up to the end of \a text or its first line break; returns where it
   *  stopped. */
  const char *writeWords(const char *text, const char *unit, bool classLink);

  // ---- links ----
  void generateMemLink(const QCString &unit, const QCString &mem);
  void generateClassOrGlobalLink(const QCString &name);
  void generateFuncLink(MemberDef *md, const QCString &text);

  // ---- constructs ----
  void writeFuncProto();
  void writeProcessProto();
  void codifyMapLines(const QCString &text);
  void writePortMapHeader(const QCString &text);
  void writeAssociation(const QCString &text);
  void writeUseClause(const QCString &text);
  /** A string: in "vhdllogic" when it holds a number, else in "keyword". */
  void writeString(const char *text);
  /** True when the end of a subprogram read in \a text leaves the subprogram's body. */
  static bool endsSubprogram(const QCString &text);

  // ---- CodeLineListener ----
  void definitionLineStarted(Definition *d) override;

private:
  void flushPlain(std::string &pending);
};

#endif
