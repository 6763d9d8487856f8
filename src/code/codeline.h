#ifndef CODELINE_H
#define CODELINE_H

// The line machinery shared by the source highlighters: opening and closing code lines with
// their numbers, carrying the font class across line breaks, writing texts and links that
// span lines, and switching the search document at lines where a definition's body starts.

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class MemberDef;

/** Where the highlighters differ in how they write lines. */
struct CodeLinePolicy
{
  /** Search words and documents go through the sink (which forwards them); otherwise they go
   *  straight to Quorvex::searchIndex. */
  bool searchThroughSink = true;
  /** A line switches only to definitions linkable in the project. */
  bool projectLinkableOnly = false;
  /** Links written over several lines carry the symbol's tooltip. */
  bool linkTooltips = true;
};

/** Told when a line starts the body of a definition, so that the highlighter can reset the
 *  tracking state of its rules. */
class CodeLineListener
{
public:
  virtual ~CodeLineListener() = default;
  virtual void definitionLineStarted(Definition *d) = 0;
};

/** The state of one highlighting run as far as lines are concerned, and the routines that
 *  write through the sink. One run at a time. */
class CodeLines
{
public:
  explicit CodeLines(const CodeLinePolicy &policy = CodeLinePolicy()) : m_policy(policy) {}

  // ---- set by the entry point at the start of each run ----
  CodeOutputInterface *code = nullptr;
  const char *inputString = nullptr; ///< the whole text, NUL-terminated
  int inputPosition = 0;
  FileDef *sourceFileDef = nullptr;
  /** Lines are numbered only when the caller gave a file and asked for numbers: a fragment
   *  shown on a documentation page has no line anchors of its own that could repeat. */
  bool lineNumbers = false;
  bool includeCodeFragment = false;
  int yyLineNr = 1;
  int inputLines = 0;
  bool needsTermination = false;
  const char *currentFontClass = nullptr; ///< never owned: always a literal class name
  Definition *searchCtx = nullptr;
  Definition *currentDefinition = nullptr;
  MemberDef *currentMemberDef = nullptr;
  CodeLineListener *listener = nullptr;

  /** Starts a run over \a text: the read position, the font class and the termination flag are
   *  cleared; the first line is \a startLine (1 when -1) and the line limit is \a endLine + 1
   *  when given, otherwise counted from the text. The search context is \a searchCtx. */
  void beginRun(CodeOutputInterface &od, const char *text, int startLine, int endLine,
                Definition *searchCtx);
  /** Closes the line that is still open when the scan ends: its font class first. */
  void endRun();

  void startCodeLine();
  void endCodeLine();
  void nextCodeLine();
  void codifyLines(const char *text);
  void writeMultiLineCodeLink(CodeOutputInterface &ol, const char *ref, const char *file,
                              const char *anchor, const char *text, const char *tooltip);
  void startFontClass(const char *s);
  void endFontClass();
  void setCurrentDoc(const QCString &anchor);
  void addToSearchIndex(const char *text);
  /** The line limit of a text counted from line 1; sets needsTermination when the text does
   *  not end with a line break. */
  int countLines();
  /** The scanner's input: copies up to \a maxSize bytes from the read position. */
  int read(char *buf, int maxSize);

  /** True while a code line is open on the sink. */
  bool lineOpen() const { return m_lineOpen; }
  const CodeLinePolicy &policy() const { return m_policy; }

private:
  CodeLinePolicy m_policy;
  bool m_lineOpen = false;
};

/** The line anchor of line \a n: "l" and the number padded with zeros to five digits. */
QCString lineAnchor(int n);

/** Where a member is documented: its group, the file holding the body of a global, else its
 *  outer scope. */
Definition *memberScope(MemberDef *md);

#endif
