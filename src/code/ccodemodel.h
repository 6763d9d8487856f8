#ifndef CCODEMODEL_H
#define CCODEMODEL_H

// The light model that the C-family highlighter keeps of the code it reads: the class scope,
// the open blocks, the visible local variables and their classes, the class a chain of member
// accesses refers to, and the classes the highlighted text defines itself. The scanner's rules
// drive it; the link routines read it to decide what a name denotes.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "codeline.h"
#include "qcstring.h"
#include "sortdict.h"

class ClassDef;
class ClassSDict;
class CodeOutputInterface;
class Definition;
class FileDef;
class GroupDef;
class MemberDef;
class NamespaceDef;
struct CCodeState;

/** What an open brace that the rules track stands for. */
enum class BlockMarker
{
  ClassBody,  ///< a class, struct, union, namespace or protocol body, or a using-namespace scope
  NamedScope, ///< a function body whose scope was switched to the class owning the function
  PlainBlock  ///< any other block
};

/** The local variables visible at the current point, each with the class of its type. */
class VariableContext
{
public:
  /** Stands for a variable whose type is no known class; such a name hides global symbols of
   *  the same name. Never dereferenced. */
  static ClassDef *const dummyContext;

  explicit VariableContext(const CCodeState &state);
  VariableContext(const VariableContext &) = delete;
  VariableContext &operator=(const VariableContext &) = delete;

  void pushScope();
  /** Closes the innermost local block; nothing when none is open. */
  void popScope();
  /** Removes every local block and empties the global scope. */
  void clear();
  void addVariable(const char *type, const QCString &name);
  /** The class of the visible variable \a name, the sentinel, or null. */
  ClassDef *findVariable(const QCString &name) const;
  int localBlockCount() const { return (int)m_scopes.size(); }

private:
  /** The classes bound to one name, outermost block first: the innermost binding is the last
   *  one, so a lookup hashes the name once however many blocks are open. */
  using Bindings = std::vector<ClassDef *>; // does not own the classes

  /** Binds \a name to \a cd in the innermost open block, or globally when none is open. */
  void bind(const QCString &name, ClassDef *cd);

  const CCodeState &m_state;
  std::unordered_map<std::string, Bindings> m_bindings;
  /** Per open local block, innermost last: the binding lists it added to, once per addition
   *  (the map's elements stay put while it grows). */
  std::vector<std::vector<Bindings *>> m_scopes;
};

/** The class each open bracket level of an expression evaluates to. Never empty. */
class CallContext
{
public:
  struct Ctx
  {
    QCString name;
    QGString type;
    ClassDef *cd = nullptr;
  };

  /** Records save and restore the declaration texts \a name and \a type. */
  CallContext(QCString &name, QGString &type);
  void pushScope();
  /** Restores the texts from the top record and drops it, unless it is the last one. */
  void popScope();
  void setClass(ClassDef *cd) { m_stack.back().cd = cd; }
  ClassDef *getClass() const { return m_stack.back().cd; }
  void clear();
  int depth() const { return (int)m_stack.size(); }

private:
  QCString &m_name;
  QGString &m_type;
  std::vector<Ctx> m_stack;
};

/** One Objective-C message expression while it is collected: its text with every name replaced
 *  by a numbered escape, and what the writer finds out about its receiver and method. */
struct ObjCCallCtx
{
  int id = 0;
  QCString methodName;       ///< a single name, or the keyword parts each followed by ":"
  QCString objectTypeOrName; ///< the receiver as written, or the escape of a nested message
  ClassDef *objectType = nullptr;
  MemberDef *objectVar = nullptr;
  MemberDef *method = nullptr;
  QCString format; ///< the text; "$n", "$o", "$w", "$c", "$k" and a number are escapes, "$$" a "$"
  int lexState = 0;
  int braceCount = 0; ///< parenthesis depth of the enclosing message when this one opened
};

/** A comment met inside a message, written at its place when the message is written. */
struct ObjCComment
{
  QCString text;
  bool stripped = false; ///< a special comment that STRIP_CODE_COMMENTS removes
};

/** The outermost message being collected and the messages nested in it. Nothing of it is
 *  written before the message ends (or the text does). */
struct ObjCMessage
{
  std::vector<std::unique_ptr<ObjCCallCtx>> contexts; ///< by id
  std::vector<QCString> names, objects, words;        ///< the texts of the escapes, by number
  std::vector<ObjCComment> comments;
  std::vector<ObjCCallCtx *> contextStack; ///< the enclosing messages of the current one
  ObjCCallCtx *current = nullptr;
  int braceCount = 0; ///< parenthesis depth inside the current message

  void clear();
};

/** What getDefs() and getResolvedClass() answered for the links of one source file: the same
 *  names are looked up on almost every line, and the same member types are read for the
 *  classes they name. Only used while the model is settled; emptied when the file changes,
 *  when a template instance may have added members to the model and when the file gets a
 *  using directive. */
struct DefsMemo
{
  struct Answer
  {
    bool found;
    MemberDef *md;
    ClassDef *cd;
    FileDef *fd;
    NamespaceDef *nd;
    GroupDef *gd;
  };
  /** What getResolvedClass() answered for a name seen from a definition. */
  struct ClassAnswer
  {
    ClassDef *cd;
    MemberDef *md;
  };
  const FileDef *file = nullptr;
  std::unordered_map<std::string, Answer> answers;
  std::unordered_map<std::string, ClassAnswer> classes;
  /** The first class a type names, seen from a definition in a class scope. */
  std::unordered_map<std::string, ClassDef *> typeClasses;
  void clear()
  {
    answers.clear();
    classes.clear();
    typeClasses.clear();
    file = nullptr;
  }
  /** Empties the memo when \a f is not the file it holds answers for, or when it has grown
   *  large: a bound keeps the memory small, and most repeats are near one another. */
  void useFor(const FileDef *f)
  {
    if (file == f && answers.size() + classes.size() + typeClasses.size() < kMaxAnswers) return;
    clear();
    file = f;
  }
  static constexpr size_t kMaxAnswers = 2048;
};

/** The whole state of the C-family highlighter outside the scanner itself. */
struct CCodeState
{
  CCodeState();
  ~CCodeState();
  CCodeState(const CCodeState &) = delete;
  CCodeState &operator=(const CCodeState &) = delete;

  // ---- reset by every run ----
  CodeLines lines; ///< sink, text, line numbers, font class, current definition
  bool exampleBlock = false;
  QCString exampleName;
  QCString exampleFile;
  QCString classScope;
  std::vector<BlockMarker> scopeStack;
  /// the declaration being read; the types keep their length, since a text with no
  /// declaration end (a Markdown page in a listing, a long argument list) grows them by every
  /// word
  QGString type, parmType;
  QCString name, parmName;
  QCString saveType, saveName;             ///< copies taken where a message or index may start
  QCString curClassName;                   ///< the class whose head is being read
  QCString realScope;                      ///< the definition whose body starts on this line
  bool insideBody = false;
  bool searchingForBody = false;
  int bodyCurlyCount = 0;
  int bracketCount = 0;
  int argScopeBase = 0; ///< the local scopes open before the current list's first bracket
  int sharpCount = 0;
  bool insideTemplate = false;
  bool inFunctionTryBlock = false;
  bool insideObjC = false;
  bool insideJS = false; ///< a JavaScript file: a "/" may open a regular expression
  bool insideProtocolList = false;
  CallContext callContext{name, type};
  ObjCMessage objc;

  // ---- kept until the reset ----
  std::vector<int> classScopeLengthStack;
  VariableContext varContext{*this};
  mutable DefsMemo defsMemo; ///< a cache only: emptied by the variable context too
  std::unique_ptr<ClassSDict> codeClassSDict; ///< classes the highlighted text defines (owning)
  std::vector<QCString> curClassBases;        ///< base names of the class head, kept sorted
  QCString forceTagReference;
  int anchorCount = 0;
};

/** CCodeModel::findClass() over the state \a s; the variable context resolves through it too. */
ClassDef *findResolvedClass(const CCodeState &s, const QCString &name, MemberDef *&md);

/** The operations over the state that the rules call. */
class CCodeModel : public CodeLineListener
{
public:
  CCodeModel();
  CCodeState s;

  /** Empties what lives from one reset to the next: variables, scope lengths, code-local
   *  classes (deleted and made anew), base names, the forced tag and the anchor counter. */
  void reset();

  // ---- class scope and blocks ----
  void pushScope(const char *s);
  void popScope();
  void setClassScope(const QCString &name);
  void pushBlock(BlockMarker m) { s.scopeStack.push_back(m); }
  /** Closes the innermost tracked brace; a class body or named scope also drops one scope
   *  component. Nothing when no brace is open. */
  void popBlock();
  bool insideClassBody() const
  {
    return !s.scopeStack.empty() && s.scopeStack.back() == BlockMarker::ClassBody;
  }
  /** Inserts a base name of the class head in sorted position. */
  void addClassBase(const QCString &name);

  // ---- declarations ----
  void addType();
  void addParmType();
  void addUsingDirective(const char *name);
  void setParameterList(MemberDef *md);
  /** The code-local class of that name, or null. */
  ClassDef *codeClass(const QCString &name) const;
  /** Adds a class the highlighted text defines; the model owns it until the reset. */
  ClassDef *addCodeClass(const QCString &name);

  /** The first class named in \a type, seen from \a d and the source file, or null. */
  ClassDef *stripClassName(const char *type, Definition *d);

  // ---- call contexts ----
  MemberDef *setCallContextForVar(const QCString &name);
  void updateCallContextForSmartPointer();

  // ---- symbol links: each writes the name, linked when it denotes a documented symbol ----
  bool getLinkInScope(const QCString &c, const QCString &m, const char *memberText,
                      CodeOutputInterface &ol, const char *text, bool varOnly = false);
  bool getLink(const char *className, const char *memberName, CodeOutputInterface &ol,
               const char *text = nullptr, bool varOnly = false);
  void generateClassOrGlobalLink(CodeOutputInterface &ol, const char *clName, bool typeOnly = false,
                                 bool varOnly = false);
  bool generateClassMemberLink(CodeOutputInterface &ol, MemberDef *xmd, const char *memName);
  bool generateClassMemberLink(CodeOutputInterface &ol, ClassDef *mcd, const char *memName);
  void generatePHPVariableLink(CodeOutputInterface &ol, const char *varName);
  void generateFunctionLink(CodeOutputInterface &ol, const char *funcName);

  // ---- Objective-C messages ----
  /** Starts collecting an outermost message. */
  void startObjCMessage();
  QCString escapeName(const char *name);
  QCString escapeObject(const char *name);
  QCString escapeWord(const char *name);
  /** Stores a comment met inside the message; \a stripped ones leave only their line breaks. */
  QCString escapeComment(const char *text, bool stripped);
  /** Appends \a text to the message being read; carriage returns are dropped. */
  void appendObjC(const char *text);
  /** Opens a (possibly nested) message; \a state is the scanner state at its "[", and
   *  \a atReceiver tells that the "[" stands where the enclosing message's receiver goes. */
  void saveObjCContext(int state, bool atReceiver);
  /** Closes the current message; returns the scanner state it was opened in. */
  int restoreObjCContext();
  /** True while a message is collected. */
  bool insideObjCMessage() const { return s.objc.current != nullptr; }
  /** Resolves the receivers and methods of \a ctx and its nested messages and writes them. */
  void writeObjCMethodCall(ObjCCallCtx *ctx);
  /** Writes a message that is still open when the text ends, as far as it was read. */
  void flushObjCMessage();

  // ---- CodeLineListener ----
  void definitionLineStarted(Definition *d) override;

private:
  /** getDefs() for the member \a m in scope \a c, seen from the source file, with the tag
   *  file the links are forced to; remembered per file once the model is settled. */
  bool findDefs(const QCString &c, const QCString &m, MemberDef *&md, ClassDef *&cd, FileDef *&fd,
                NamespaceDef *&nd, GroupDef *&gd);
  /** getResolvedClass() for \a name seen from the current definition and the source file,
   *  with the typedef it went through in \a md; remembered like findDefs(). */
  ClassDef *findClass(const QCString &name, MemberDef *&md) { return findResolvedClass(s, name, md); }
  /** stripClassName() without the memo. */
  ClassDef *firstClassOfType(const char *type, Definition *d);
  void writeLink(CodeOutputInterface &ol, Definition *d, const char *text);
  void writePlain(const char *text);
  void writeExampleAnchor(CodeOutputInterface &ol, MemberDef *md);
};

#endif
