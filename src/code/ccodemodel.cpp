/*
 * Turns the names a C-like code highlighter meets into links, and tracks the scopes, variables and
 * types needed to find out what each name refers to. The link writers ask the variable bindings,
 * the classes found in the code and the documented model in turn, and write plain text when
 * nothing linkable is found. Each resolved member or variable also sets the call context, which
 * tells later member accesses what class they go to. Lookup answers are kept in a memo only while
 * the model is settled, and must be dropped when names become visible. Objective-C messages are
 * collected as text with placeholders first and written once the receiver and method are known.
 */
#include "ccodemodel.h"

#include <algorithm>

#include "arguments.h"
#include "groupdef.h"
#include "outputgen.h"
#include "classdef.h"
#include "classresolve.h"
#include "collections.h"
#include "filedef.h"
#include "memberdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "refresolve.h"
#include "textescape.h"
#include "util.h"

namespace
{
// The sentinel's address: a static object of its own, so it equals no real class.
alignas(std::max_align_t) unsigned char g_dummyContextObject[1];
} // namespace

// Points at a raw byte, not at a ClassDef, so it may be compared but must not be dereferenced. As
// a binding it means that the variable is known but its class is not.
ClassDef *const VariableContext::dummyContext = reinterpret_cast<ClassDef *>(g_dummyContextObject);

// ---------------------------------------------------------------------------
// VariableContext

VariableContext::VariableContext(const CCodeState &state) : m_state(state) {}

// Each scope records which binding lists were extended inside it, so that popScope can undo
// exactly those.
void VariableContext::pushScope()
{
  m_scopes.emplace_back();
}

void VariableContext::popScope()
{
  // A closing bracket too many is ignored, and the file-level bindings stay.
  if (m_scopes.empty()) return;
  // the block's bindings are the last ones of their lists: deeper blocks are closed already
  for (Bindings *b : m_scopes.back())
    b->pop_back();
  m_scopes.pop_back();
}

// Both containers go together: the scopes hold pointers to the lists inside m_bindings, which
// would dangle if only the bindings were cleared.
void VariableContext::clear()
{
  m_scopes.clear();
  m_bindings.clear();
}

void VariableContext::bind(const QCString &name, ClassDef *cd)
{
  // The scope keeps the address of this list, so m_bindings must be a container whose values stay
  // in place when other names are added.
  Bindings &b = m_bindings[name.str()];
  b.push_back(cd);
  // A name bound twice in one block is recorded twice and popped twice. With no block open nothing
  // is recorded, and the binding lasts until clear().
  if (!m_scopes.empty()) m_scopes.back().push_back(&b);
}

// Finds the class of the type and binds the name to it. Classes seen in the code itself are tried
// first, then the model, then a template instance. An empty type or name binds nothing.
void VariableContext::addVariable(const char *type, const QCString &name)
{
  QCString ltype = QCString(type).simplifyWhiteSpace();
  QCString lname = name.simplifyWhiteSpace();
  if (!ltype.stripPrefix("struct ")) ltype.stripPrefix("union ");
  if (ltype.isEmpty() || lname.isEmpty()) return;
  const CodeLines &lines = m_state.lines;
  auto codeClass = [this](const QCString &n)
  { return m_state.codeClassSDict ? m_state.codeClassSDict->find(n) : nullptr; };
  // An exact match among the classes of the code being shown takes precedence over the documented
  // model.
  ClassDef *cd = codeClass(ltype);
  if (cd == nullptr)
  {
    // A lookup may warn about a cycle of namespace aliases: with aliases each one is made.
    if (Quorvex::namespaceAliasDict.isEmpty())
    {
      MemberDef *typedefMember = nullptr; // unused: only the class counts here
      cd = findResolvedClass(m_state, ltype, typedefMember);
    }
    else
      cd = getResolvedClass(lines.currentDefinition, lines.sourceFileDef, ltype);
  }
  if (cd)
  {
    bind(lname, cd);
    return;
  }
  int i = ltype.find('<');
  if (i != -1)
  {
    // a template instance: the variable is of the instance's class when there is one
    QCString typeName = ltype.left((uint)i);
    // "Vec<int>" gives the type name "Vec" and the arguments "<int>".
    QCString templateArgs = ltype.mid((uint)i);
    ClassDef *tcd = codeClass(typeName);
    if (tcd == nullptr)
      tcd = getResolvedClass(lines.currentDefinition, lines.sourceFileDef, typeName, nullptr,
                             nullptr, true, true);
    ClassDef *inst = nullptr;
    if (tcd && tcd->templateArguments())
    {
      // a new instance puts copies of its members into the model's member names; one met
      // before changes nothing, and the answers found so far still hold
      bool fresh = false;
      inst = tcd->getVariableInstance(templateArgs, &fresh);
      if (fresh) m_state.defsMemo.clear();
    }
    // Without an instance the call is repeated with the bare template name. That name has no "<"
    // left, so the repetition goes one level deep at most.
    if (inst)
      bind(lname, inst);
    else
      addVariable(typeName, lname);
  }
  else if (!m_scopes.empty())
  {
    // an unknown type hides globals of that name inside a block; at file level it is no clue
    bind(lname, dummyContext);
  }
}

// The innermost binding wins. A null result means that the name is no known variable, while
// dummyContext means a variable of unknown class; callers have to tell the two apart.
ClassDef *VariableContext::findVariable(const QCString &name) const
{
  if (name.isEmpty() || m_bindings.empty()) return nullptr;
  auto it = m_bindings.find(name.str());
  // A name's list stays in the map after its last block has closed, so an entry that is found can
  // still be empty.
  return it == m_bindings.end() || it->second.empty() ? nullptr : it->second.back();
}

// ---------------------------------------------------------------------------
// CallContext

CallContext::CallContext(QCString &name, QGString &type) : m_name(name), m_type(type)
{
  // A base record exists from the start and popScope never removes it, so the stack is not empty
  // between calls.
  m_stack.push_back(Ctx{m_name, m_type, nullptr});
}

void CallContext::pushScope()
{
  // The depth is capped, so deeply nested brackets cannot grow the stack without limit.
  if ((int)m_stack.size() >= kMaxRecords)
  {
    // Brackets past the cap are only counted, so that their closing ones do not pop records of
    // outer levels. Three opened past the cap make the count 3, and the next three closings just
    // bring it back to 0.
    m_beyond++;
    return;
  }
  m_stack.push_back(Ctx{m_name, m_type, nullptr});
}

void CallContext::popScope()
{
  if (m_beyond > 0)
  {
    m_beyond--;
    return;
  }
  if (m_stack.size() <= 1) return; // unbalanced closing brackets keep the last record
  // The name and type go back to what they were at the opening bracket. They are references to the
  // caller's variables, so this changes the caller's state directly.
  m_name = m_stack.back().name;
  m_type = m_stack.back().type;
  m_stack.pop_back();
}

// Starts again with a single base record that takes the current name and type.
void CallContext::clear()
{
  m_beyond = 0;
  m_stack.clear();
  m_stack.push_back(Ctx{m_name, m_type, nullptr});
}

// ---------------------------------------------------------------------------
// CCodeState

CCodeState::CCodeState() = default;
// Defaulted here, where the class dictionary's type is complete, as deleting the owned dictionary
// requires.
CCodeState::~CCodeState() = default;

// ---------------------------------------------------------------------------
// CCodeModel

CCodeModel::CCodeModel()
{
  // The lines keep this object's address, so the model has to stay where it is while they are in
  // use.
  s.lines.listener = this;
}

void CCodeModel::reset()
{
  s.forceTagReference.resize(0);
  // The bindings may point at classes owned by the dictionary replaced below, so they are dropped
  // before those classes are deleted.
  s.varContext.clear();
  s.classScopeLengthStack.clear();
  s.codeClassSDict = std::make_unique<ClassSDict>(17);
  s.codeClassSDict->setAutoDelete(true);
  s.curClassBases.clear();
  s.anchorCount = 0;
  s.defsMemo.clear();
}

void CCodeModel::pushScope(const char *c)
{
  // The length before the addition is what popScope returns to. With "A" as the scope, pushing "B"
  // stores 1 and makes the scope "A::B".
  s.classScopeLengthStack.push_back((int)s.classScope.length());
  if (!s.classScope.isEmpty()) s.classScope += "::";
  s.classScope += c;
}

void CCodeModel::popScope()
{
  if (s.classScopeLengthStack.empty()) return;
  int l = s.classScopeLengthStack.back();
  s.classScopeLengthStack.pop_back();
  // The size passed to resize counts the terminating NUL, hence the one extra: a stored length of
  // 1 cuts "A::B" back to "A", and 0 gives an empty scope.
  s.classScope.resize((uint)l + 1);
}

// Replaces the whole scope and pushes its parts one by one, so that later pops remove one level
// each. "N::A<int>::B" loses its template part and is pushed as N, A and B, with the stored
// lengths 0, 1 and 4.
void CCodeModel::setClassScope(const QCString &name)
{
  QCString n = name.simplifyWhiteSpace();
  int ts = n.find('<');
  int te = n.findRev('>');
  if (ts != -1 && te != -1 && te > ts) n = n.left((uint)ts) + n.right(n.length() - (uint)te - 1);
  while (!s.classScopeLengthStack.empty())
    popScope();
  s.classScope.resize(0);
  int i;
  while ((i = n.find("::")) != -1)
  {
    pushScope(n.left((uint)i));
    n = n.mid((uint)i + 2);
  }
  pushScope(n);
}

void CCodeModel::popBlock()
{
  if (s.scopeStack.empty()) return;
  BlockMarker m = s.scopeStack.back();
  s.scopeStack.pop_back();
  // Only these two kinds of block have a name on the class scope. Popping for another kind would
  // remove the name of an enclosing class or namespace.
  if (m == BlockMarker::ClassBody || m == BlockMarker::NamedScope) popScope();
}

void CCodeModel::addClassBase(const QCString &name)
{
  // Keeps the list sorted by byte order. A name already present is inserted again behind its
  // equals.
  auto pos = std::upper_bound(s.curClassBases.begin(), s.curClassBases.end(), name,
                              [](const QCString &a, const QCString &b)
                              { return qstrcmp(a.data(), b.data()) < 0; });
  s.curClassBases.insert(pos, name);
}

void CCodeModel::addType()
{
  // The type is later looked up as a class name, so the qualifier is left out of it.
  if (s.name == "const")
  {
    s.name.resize(0);
    return;
  }
  // one blank between words is all the variable's type keeps of them: a run of words with no
  // name (the values of a long enum) would otherwise grow it by a blank each
  if (!s.type.isEmpty() && s.type.at(s.type.length() - 1) != ' ') s.type += ' ';
  // With the type "unsigned" and the name "int" this makes "unsigned int". An empty name leaves
  // one trailing blank, which the next call does not double.
  s.type += s.name;
  s.name.resize(0);
}

void CCodeModel::addParmType()
{
  if (s.parmName != "const")
  {
    if (!s.parmType.isEmpty()) s.parmType += ' ';
    s.parmType += s.parmName;
  }
  // The word is used up in either case; "const" is dropped without reaching the type.
  s.parmName.resize(0);
}

void CCodeModel::addUsingDirective(const char *name)
{
  if (s.lines.sourceFileDef == nullptr || name == nullptr || Quorvex::namespaceSDict == nullptr)
    return;
  // A namespace the model does not know is ignored, and the memo stays as it is.
  if (NamespaceDef *nd = Quorvex::namespaceSDict->find(name))
  {
    // the file sees more names from here on
    s.defsMemo.clear();
    s.lines.sourceFileDef->addUsingDirective(nd);
  }
}

// Makes the parameters of a documented member known as variables, so that names in its body
// resolve to their classes.
void CCodeModel::setParameterList(MemberDef *md)
{
  ClassDef *cd = md->getClassDef();
  s.classScope = cd ? cd->name() : QCString();
  ArgumentList *al = md->argumentList();
  if (al == nullptr) return;
  for (const auto &a : *al)
  {
    s.parmName = a->name.copy();
    QCString t = a->type.copy();
    int i;
    // The type is cut down to a bare class name: "const Foo *&" is cut at the "*", loses "const "
    // and its blanks, and ends as "Foo".
    if ((i = t.find('*')) != -1) t = t.left((uint)i);
    if ((i = t.find('&')) != -1) t = t.left((uint)i);
    t.stripPrefix("const ");
    s.parmType = t.stripWhiteSpace();
    s.varContext.addVariable(s.parmType, s.parmName);
  }
}

ClassDef *CCodeModel::codeClass(const QCString &name) const
{
  return s.codeClassSDict && !name.isEmpty() ? s.codeClassSDict->find(name) : nullptr;
}

// The dictionary owns the new class and deletes it, so the returned pointer is good only until
// reset() replaces the dictionary.
ClassDef *CCodeModel::addCodeClass(const QCString &name)
{
  if (!s.codeClassSDict)
  {
    s.codeClassSDict = std::make_unique<ClassSDict>(17);
    s.codeClassSDict->setAutoDelete(true);
  }
  auto *cd = new ClassDef("<code>", 1, 1, name, ClassDef::Class, nullptr, nullptr, false, false);
  s.codeClassSDict->append(name, cd);
  return cd;
}

// Gives the class a type refers to as seen from the definition d, or null. This is the memo in
// front of firstClassOfType.
ClassDef *CCodeModel::stripClassName(const char *type, Definition *d)
{
  // without aliases no lookup warns, so an answer kept is as good as one made again
  if (!SettledModelMemos::active() || !Quorvex::namespaceAliasDict.isEmpty())
    return firstClassOfType(type, d);
  DefsMemo &memo = s.defsMemo;
  // The source file influences the answer but is not part of the key, so the memo has to be told
  // the file before it is read.
  memo.useFor(s.lines.sourceFileDef);
  // the definition's address, the class scope and the type; no name holds a NUL byte
  std::string key(reinterpret_cast<const char *>(&d), sizeof(Definition *));
  if (s.classScope.data()) key += s.classScope.data();
  key += '\0';
  if (type) key += type;
  auto it = memo.typeClasses.find(key);
  // A null answer is stored as well, so a type without a known class is not searched for again.
  if (it == memo.typeClasses.end())
    it = memo.typeClasses.emplace(std::move(key), firstClassOfType(type, d)).first;
  return it->second;
}

// Tries the names found in the type from left to right and returns the first one that resolves to
// a class.
ClassDef *CCodeModel::firstClassOfType(const char *type, Definition *d)
{
  QCString t = type;
  QCString clName, templSpec;
  int pos = 0;
  while (extractClassNameFromType(t, pos, clName, templSpec) != -1)
  {
    QCString n = clName + templSpec;
    ClassDef *cd = nullptr;
    // The name is tried inside the current class scope before it is tried alone: with the scope
    // "A", the type "B" is looked up as "A::B" and then as "B".
    if (!s.classScope.isEmpty())
      cd = getResolvedClass(d, s.lines.sourceFileDef, s.classScope + "::" + n);
    if (cd == nullptr) cd = getResolvedClass(d, s.lines.sourceFileDef, n);
    if (cd) return cd;
  }
  return nullptr;
}

// Finds the member a name refers to and makes the class of its type the call context. A qualified
// name is tried in its scope first; after that come the local variables or the members of the
// current class, and the global functions last.
MemberDef *CCodeModel::setCallContextForVar(const QCString &name)
{
  if (name.isEmpty()) return nullptr;
  auto evaluate = [this](MemberDef *md)
  {
    // A type without a known class sets a null context, so the class of an earlier expression does
    // not linger.
    s.callContext.setClass(stripClassName(md->typeString(), md->getOuterScope()));
    return md;
  };

  int scopeEnd = name.findRev("::");
  if (scopeEnd != -1)
  {
    // "A::b" is split into the scope "A" and the name "b". The namespace is asked only when no
    // class has the scope's name.
    QCString scope = name.left((uint)scopeEnd);
    QCString locName = name.mid((uint)scopeEnd + 2);
    if (ClassDef *cd = getClass(scope))
    {
      if (!locName.isEmpty())
        if (MemberDef *md = cd->getMemberByName(locName)) return evaluate(md);
    }
    else if (NamespaceDef *nd = getResolvedNamespace(scope))
    {
      if (!locName.isEmpty())
        if (MemberDef *md = nd->getMemberByName(locName)) return evaluate(md);
    }
  }

  if (ClassDef *vcd = s.varContext.findVariable(name))
  {
    if (vcd != VariableContext::dummyContext) s.callContext.setClass(vcd);
  }
  else if (ClassDef *cd = getClass(s.classScope))
  {
    if (MemberDef *md = cd->getMemberByName(name))
    {
      // Inside a class body the member is still returned, but the call context is left alone.
      if (!insideClassBody()) evaluate(md);
      return md;
    }
  }

  // globals: looked up by hash, never by walking all of them
  MemberName *mn = Quorvex::functionNameSDict ? Quorvex::functionNameSDict->find(name) : nullptr;
  if (mn == nullptr) return nullptr;
  FileDef *src = s.lines.sourceFileDef;
  if (mn->count() == 1)
  {
    MemberDef *md = mn->first();
    if (md->isStatic() && md->getBodyDef() != src) return nullptr; // static elsewhere
    return evaluate(md);
  }
  // Among several functions of this name the first visible one is taken: not static, or static
  // with its body in this file, and from the forced tag file when one is set.
  for (MemberDef *md : *mn)
  {
    if ((!md->isStatic() || md->getBodyDef() == src) &&
        (s.forceTagReference.isEmpty() || md->getReference() == s.forceTagReference))
      return evaluate(md);
  }
  return nullptr;
}

// Moves the context from a smart pointer class to the class it points to, read from the type of
// the member isSmartPointer returns. If that type has no known class the context stays on the
// pointer class.
void CCodeModel::updateCallContextForSmartPointer()
{
  ClassDef *cd = s.callContext.getClass();
  // The sentinel is no object, so the member call below must not be reached with it.
  if (cd == nullptr || cd == VariableContext::dummyContext) return;
  if (MemberDef *md = cd->isSmartPointer())
    if (ClassDef *ncd = stripClassName(md->typeString(), md->getOuterScope()))
      s.callContext.setClass(ncd);
}

// Puts the state back to looking for a body. Type and parameter words left over from the code
// before would otherwise be joined to those of the new definition.
void CCodeModel::definitionLineStarted(Definition *d)
{
  s.insideBody = false;
  s.searchingForBody = true;
  s.realScope = d->name();
  s.type.resize(0);
  s.name.resize(0);
  s.parmType.resize(0);
  s.parmName.resize(0);
  s.bodyCurlyCount = 0;
}

// ---------------------------------------------------------------------------
// Symbol links

namespace
{
/** \a s without the stretch from its first "<" to its last ">". */
QCString stripTemplateStretch(const QCString &s)
{
  // In "A<int>::B" the "<" is at 1 and the ">" at 5, and the three characters after it are kept,
  // which gives "A::B". A name with just one of the brackets, such as "operator<", is returned as
  // it is.
  int ts = s.find('<');
  int te = s.findRev('>');
  if (ts != -1 && te != -1 && te > ts) return s.left((uint)ts) + s.right(s.length() - (uint)te - 1);
  return s;
}
} // namespace

// The text goes to the output and to the search index together, as in writePlain, so a word can be
// found whether or not it became a link.
void CCodeModel::writeLink(CodeOutputInterface &ol, Definition *d, const char *text)
{
  s.lines.writeMultiLineCodeLink(ol, d->getReference(), d->getOutputFileBase(), d->anchor(), text,
                                 d->briefDescriptionAsTooltip());
  s.lines.addToSearchIndex(text);
}

void CCodeModel::writePlain(const char *text)
{
  s.lines.codifyLines(text);
  s.lines.addToSearchIndex(text);
}

void CCodeModel::writeExampleAnchor(CodeOutputInterface &ol, MemberDef *md)
{
  if (!s.exampleBlock) return;
  QCString anchor;
  anchor.sprintf("a%d", s.anchorCount);
  // The number moves on only when the member accepts the example; otherwise the same anchor name
  // is offered to the next one.
  if (md->addExample(anchor, s.exampleName, s.exampleFile))
  {
    ol.writeCodeAnchor(anchor);
    s.anchorCount++;
  }
}

// Runs getDefs with the result kept in the memo. All five results are assigned from the stored
// answer even when nothing was found, so a repeated call leaves the caller's variables as the
// first one did.
bool CCodeModel::findDefs(const QCString &c, const QCString &m, MemberDef *&md, ClassDef *&cd,
                          FileDef *&fd, NamespaceDef *&nd, GroupDef *&gd)
{
  FileDef *file = s.lines.sourceFileDef;
  auto lookUp = [&]
  {
    return getDefs(c, m, "()", md, cd, fd, nd, gd, false, file, false, s.forceTagReference);
  };
  // before the output phase the model may still change between two lookups
  if (!SettledModelMemos::active()) return lookUp();
  DefsMemo &memo = s.defsMemo;
  memo.useFor(file);
  // no name holds a NUL byte: the key is unambiguous
  std::string key(c.data() ? c.data() : "");
  // The separator keeps the parts apart: the scope "ab" with the member "c" would otherwise share
  // a key with the scope "a" and the member "bc".
  key += '\0';
  if (m.data()) key += m.data();
  key += '\0';
  if (s.forceTagReference.data()) key += s.forceTagReference.data();
  auto it = memo.answers.find(key);
  if (it == memo.answers.end())
  {
    bool found = lookUp();
    it = memo.answers.emplace(std::move(key), DefsMemo::Answer{found, md, cd, fd, nd, gd}).first;
  }
  const DefsMemo::Answer &a = it->second;
  md = a.md;
  cd = a.cd;
  fd = a.fd;
  nd = a.nd;
  gd = a.gd;
  return a.found;
}

// The class a name resolves to at the current definition, with the member the lookup reports in
// md. Both are stored, so an answer from the memo sets md just as a fresh lookup does.
ClassDef *findResolvedClass(const CCodeState &s, const QCString &name, MemberDef *&md)
{
  const CodeLines &l = s.lines;
  md = nullptr;
  if (!SettledModelMemos::active())
    return getResolvedClass(l.currentDefinition, l.sourceFileDef, name, &md);
  DefsMemo &memo = s.defsMemo;
  memo.useFor(l.sourceFileDef);
  // the definition's address and the name; no name holds a NUL byte
  std::string key(reinterpret_cast<const char *>(&l.currentDefinition), sizeof(Definition *));
  if (name.data()) key += name.data();
  auto it = memo.classes.find(key);
  if (it == memo.classes.end())
  {
    ClassDef *cd = getResolvedClass(l.currentDefinition, l.sourceFileDef, name, &md);
    it = memo.classes.emplace(std::move(key), DefsMemo::ClassAnswer{cd, md}).first;
  }
  md = it->second.md;
  return it->second.cd;
}

// Returns true only when the link has been written. On false no text is out yet, and the caller
// may try another scope or write the name plainly.
bool CCodeModel::getLinkInScope(const QCString &c, const QCString &m, const char *memberText,
                                CodeOutputInterface &ol, const char *text, bool varOnly)
{
  MemberDef *md = nullptr;
  ClassDef *cd = nullptr;
  FileDef *fd = nullptr;
  NamespaceDef *nd = nullptr;
  GroupDef *gd = nullptr;
  // The order of the tests matters: md is usable only after findDefs has succeeded.
  if (!findDefs(c, m, md, cd, fd, nd, gd) || !md->isLinkable() || (varOnly && !md->isVariable()))
    return false;
  writeExampleAnchor(ol, md);
  Definition *d = memberScope(md);
  if (d == nullptr || !d->isLinkable()) return false;
  s.callContext.setClass(stripClassName(md->typeString(), md->getOuterScope()));
  const CodeLines &l = s.lines;
  // A reference is recorded only from inside a body, and not from a member to itself.
  if (l.currentDefinition && l.currentMemberDef && md != l.currentMemberDef && s.insideBody)
    addDocCrossReference(l.currentMemberDef, md);
  writeLink(ol, md, text ? text : memberText);
  return true;
}

// Tries the given scope and then the same scope inside the class being read: with the current
// class "D" and the scope "B", the second try is "D::B".
bool CCodeModel::getLink(const char *className, const char *memberName, CodeOutputInterface &ol,
                         const char *text, bool varOnly)
{
  QCString m = removeRedundantWhiteSpace(memberName);
  QCString c = className;
  if (getLinkInScope(c, m, memberName, ol, text, varOnly)) return true;
  if (s.curClassName.isEmpty()) return false;
  // the class whose head is being read may hold the member
  c = c.isEmpty() ? s.curClassName : s.curClassName + "::" + c;
  return getLinkInScope(c, m, memberName, ol, text, varOnly);
}

// Writes one name as a link to a class or member, or as plain text. A non-empty name reaches the
// output on each path, so the caller must not write it again.
void CCodeModel::generateClassOrGlobalLink(CodeOutputInterface &ol, const char *clName,
                                           bool typeOnly, bool varOnly)
{
  QCString className = clName;
  if (className.isEmpty()) return;
  if (className.at(0) == '~')
  {
    // a complement, not a destructor: the rest is the name
    ol.codify("~");
    className = className.mid(1);
    if (className.isEmpty()) return;
  }
  QCString lookupName = className;
  if (s.insideProtocolList) lookupName += "-p";
  // Backslash separators are turned into the model's form, "A\B" into "A::B". Only the lookup name
  // changes; the text shown keeps its own.
  if (lookupName.find('\\') != -1) lookupName = substitute(lookupName, "\\", "::");

  ClassDef *cd = nullptr;
  MemberDef *md = nullptr;
  bool isLocal = false;
  CodeLines &l = s.lines;
  if (ClassDef *lcd = s.varContext.findVariable(lookupName))
  {
    if (lcd != VariableContext::dummyContext) s.callContext.setClass(lcd);
    // A local variable hides classes and globals of the same name, so the lookups below are
    // skipped and the name ends as plain text.
    isLocal = true;
  }
  else
  {
    cd = findClass(lookupName, md);
    if (cd == nullptr && md == nullptr)
    {
      int i = lookupName.find('<');
      if (i != -1)
      {
        // "Foo<int>" is tried again as "Foo" when the full name is unknown.
        QCString bareName = lookupName.left((uint)i);
        if (bareName != lookupName) cd = findClass(bareName, md);
      }
    }
    if (cd == nullptr && md == nullptr && getLink(s.classScope, className, ol, className, varOnly))
      return;
  }

  if (cd && cd->isLinkable())
  {
    if (s.exampleBlock)
    {
      QCString anchor;
      // The underscore keeps class anchors apart from the member anchors of writeExampleAnchor,
      // which draw on the same counter.
      anchor.sprintf("_a%d", s.anchorCount);
      if (cd->addExample(anchor, s.exampleName, s.exampleFile))
      {
        ol.writeCodeAnchor(anchor);
        s.anchorCount++;
      }
    }
    l.writeMultiLineCodeLink(ol, cd->getReference(), cd->getOutputFileBase(), cd->anchor(),
                             className, cd->briefDescriptionAsTooltip());
    l.addToSearchIndex(lookupName);
    s.callContext.setClass(cd);
    if (md)
    {
      Definition *d = memberScope(md);
      if (d && d->isLinkable() && md->isLinkable() && l.currentMemberDef)
        addDocCrossReference(l.currentMemberDef, md);
    }
    return;
  }

  if (!isLocal && (md || (cd == nullptr && !typeOnly)))
  {
    if (md == nullptr)
    {
      md = setCallContextForVar(lookupName);
      // A result of -1 means that the member cannot be reached from the current definition, so it
      // gets no link.
      if (md && l.currentDefinition &&
          isAccessibleFrom(l.currentDefinition, l.sourceFileDef, md) == -1)
        md = nullptr;
    }
    if (md)
    {
      if (varOnly && !md->isVariable())
      {
        writePlain(className);
        return;
      }
      if (md->isLinkable())
      {
        QCString text = className;
        if (!s.forceTagReference.isEmpty())
        {
          // the member's own names stay: renaming it here would change later pages
          text = s.forceTagReference;
          // A forced reference "lib.tag" is shown as "lib", followed by the language's separator
          // and the name. The length test keeps a bare ".tag" from becoming empty.
          if (text.length() > 4 && text.right(4) == ".tag") text = text.left(text.length() - 4);
          text += getLanguageSpecificSeparator(md->getLanguage());
          text += className;
        }
        l.writeMultiLineCodeLink(ol, md->getReference(), md->getOutputFileBase(), md->anchor(),
                                 text, md->briefDescriptionAsTooltip());
        l.addToSearchIndex(className);
        if (l.currentMemberDef) addDocCrossReference(l.currentMemberDef, md);
        return;
      }
    }
  }
  writePlain(className);
}

// Links the text to a known member. The call context is set before the link tests, so a chain of
// accesses can go on even when this name gets no link and false is returned.
bool CCodeModel::generateClassMemberLink(CodeOutputInterface &ol, MemberDef *xmd,
                                         const char *memName)
{
  if (xmd == nullptr) return false;
  writeExampleAnchor(ol, xmd);
  s.callContext.setClass(
      stripClassName(removeAnonymousScopes(xmd->typeString()), xmd->getOuterScope()));
  Definition *xd = memberScope(xmd);
  if (xd == nullptr || !xd->isLinkable()) return false;
  // The member of a template instance is replaced by the template's own member, and the link tests
  // and the link then use that one.
  if (MemberDef *tmd = xmd->templateMaster()) xmd = tmd;
  // a member the pages do not write (a private one, say) has no anchor to link to
  if (!xmd->isLinkable()) return false;
  const CodeLines &l = s.lines;
  if (l.currentDefinition && l.currentMemberDef && s.insideBody)
    addDocCrossReference(l.currentMemberDef, xmd);
  writeLink(ol, xmd, memName);
  return true;
}

bool CCodeModel::generateClassMemberLink(CodeOutputInterface &ol, ClassDef *mcd,
                                         const char *memName)
{
  if (mcd == nullptr) return false;
  MemberDef *xmd = mcd->getMemberByName(memName);
  return xmd && generateClassMemberLink(ol, xmd, memName);
}

void CCodeModel::generatePHPVariableLink(CodeOutputInterface &ol, const char *varName)
{
  // "$this->name": the member is looked up as "$name"
  QCString v = varName;
  // "$this->" has seven characters, so a longer text has a name behind it: "$this->name" is looked
  // up as "$name". Without a match the text is written as it stands.
  if (v.length() > 7)
  {
    QCString name = "$" + v.mid(7);
    if (getLink(s.classScope, name, ol, varName)) return;
  }
  s.lines.codifyLines(varName);
}

// Links a function name, trying the member defined on this line, the base classes of classes in
// the code, the scope itself, and finally any class or global of that name.
void CCodeModel::generateFunctionLink(CodeOutputInterface &ol, const char *funcName)
{
  QCString locScope = s.classScope;
  QCString locFunc = removeRedundantWhiteSpace(funcName);
  QCString funcScope;
  QCString funcWithScope = locFunc;
  QCString fullScope = locScope;
  MemberDef *cmd = s.lines.currentMemberDef;
  // The forced tag reference applies to a single function name, so each way out has to clear it.
  auto done = [this] { s.forceTagReference.resize(0); };

  // a function name on the line that defines it is that very member, whatever its overloads
  if (cmd && cmd->getClassDef() && cmd->localName() == QCString(funcName) &&
      cmd->getDefLine() == s.lines.yyLineNr && generateClassMemberLink(ol, cmd, funcName))
  {
    done();
    return;
  }

  int len = 2;
  int i = locFunc.findRev("::");
  if (i == -1)
  {
    i = locFunc.findRev(".");
    len = 1;
  }
  if (i == -1)
  {
    i = locFunc.findRev("\\");
    len = 1;
  }
  // A separator at the very start, as in "::f", leaves the name whole. With the scope "N",
  // "A<int>::f" gives the function "f", the scoped name "A::f" and the full scope "N::A".
  if (i > 0)
  {
    funcScope = locFunc.left((uint)i);
    locFunc = locFunc.right(locFunc.length() - (uint)i - (uint)len).stripWhiteSpace();
    locScope = stripTemplateStretch(locScope);
    funcScope = stripTemplateStretch(funcScope);
    if (!funcScope.isEmpty())
    {
      funcWithScope = funcScope + "::" + locFunc;
      if (!locScope.isEmpty()) fullScope = locScope + "::" + funcScope;
    }
  }

  auto viaBases = [&](const QCString &scope, const QCString &member)
  {
    // Only classes defined in the code being shown are searched here; others give false and are
    // left to getLink.
    ClassDef *ccd = codeClass(scope);
    if (ccd == nullptr || ccd->baseClasses() == nullptr) return false;
    for (BaseClassDef *bcd : *ccd->baseClasses())
      if (bcd->classDef && getLink(bcd->classDef->name(), member, ol, funcName)) return true;
    return false;
  };
  if (!fullScope.isEmpty() && viaBases(fullScope, locFunc))
  {
    done();
    return;
  }
  // With equal scopes no scope was written before the name, and this search would repeat the one
  // above.
  if (!locScope.isEmpty() && fullScope != locScope && viaBases(locScope, funcWithScope))
  {
    done();
    return;
  }
  if (!getLink(locScope, funcWithScope, ol, funcName)) generateClassOrGlobalLink(ol, funcName);
  done();
}

// ---------------------------------------------------------------------------
// Objective-C messages

void ObjCMessage::clear()
{
  // This list owns the contexts, while current and contextStack only point into it, so all of them
  // are reset together.
  contexts.clear();
  names.clear();
  objects.clear();
  words.clear();
  comments.clear();
  contextStack.clear();
  current = nullptr;
  braceCount = 0;
}

void CCodeModel::startObjCMessage()
{
  s.objc.clear();
}

namespace
{
// Stores the text and returns the placeholder that stands for it in the format. The number is the
// index in the store: the first name gives "$n0", the next one "$n1". writeObjCMethodCall reads
// them back.
QCString escape(char kind, std::vector<QCString> &store, const char *name)
{
  QCString e;
  e.sprintf("$%c%d", kind, (int)store.size());
  store.emplace_back(name);
  return e;
}

int lineBreakCount(const QCString &text)
{
  int n = 0;
  for (uint i = 0; i < text.length(); i++)
    if (text.at(i) == '\n') n++;
  return n;
}
} // namespace

QCString CCodeModel::escapeName(const char *name)
{
  return escape('n', s.objc.names, name);
}

QCString CCodeModel::escapeObject(const char *name)
{
  return escape('o', s.objc.objects, name);
}

QCString CCodeModel::escapeWord(const char *name)
{
  return escape('w', s.objc.words, name);
}

QCString CCodeModel::escapeComment(const char *text, bool stripped)
{
  QCString e;
  e.sprintf("$k%d", (int)s.objc.comments.size());
  QCString t = text;
  s.objc.comments.push_back(ObjCComment{substitute(t, "\r", ""), stripped});
  return e;
}

void CCodeModel::appendObjC(const char *text)
{
  ObjCCallCtx *ctx = s.objc.current;
  if (ctx == nullptr || text == nullptr) return;
  // Carriage returns are left out. A dollar sign is copied as it is, so a literal one has to come
  // in as "$$", or it will be read as a placeholder.
  for (const char *p = text; *p; p++)
    if (*p != '\r') ctx->format += *p;
}

// Opens a message. The lexer state and the outer bracket count are saved in the new context, and
// restoreObjCContext hands them back when the message closes.
void CCodeModel::saveObjCContext(int state, bool atReceiver)
{
  ObjCMessage &m = s.objc;
  // The id is the index the context is about to get. In "[[a b] c]" the outer message is 0 and the
  // inner one 1, and the outer format holds "$c1".
  int id = (int)m.contexts.size();
  if (ObjCCallCtx *outer = m.current)
  {
    QCString e;
    e.sprintf("$c%d", id);
    outer->format += e;
    // a nested message read where the receiver goes is the receiver
    if (m.braceCount == 0 && atReceiver) outer->objectTypeOrName = e;
    m.contextStack.push_back(outer);
  }
  auto ctx = std::make_unique<ObjCCallCtx>();
  ctx->id = id;
  ctx->lexState = state;
  ctx->braceCount = m.braceCount;
  m.current = ctx.get();
  m.contexts.push_back(std::move(ctx));
  m.braceCount = 0;
}

// Closes the innermost message and returns the lexer state to go on with, or 0 when none is open.
// The context itself stays in the list, because it is written later.
int CCodeModel::restoreObjCContext()
{
  ObjCMessage &m = s.objc;
  if (m.current == nullptr) return 0;
  int state = m.current->lexState;
  m.braceCount = m.current->braceCount;
  if (m.contextStack.empty())
  {
    m.current = nullptr;
  }
  else
  {
    m.current = m.contextStack.back();
    m.contextStack.pop_back();
  }
  return state;
}

// Writes out a message that was never closed, so that its collected text is not lost. Starting
// from the outermost context is enough, as the nested ones are reached through their placeholders.
void CCodeModel::flushObjCMessage()
{
  ObjCMessage &m = s.objc;
  if (m.current == nullptr) return;
  m.current = nullptr;
  m.contextStack.clear();
  if (!m.contexts.empty()) writeObjCMethodCall(m.contexts.front().get());
}

// Works out the receiver and the method from the names, then walks through the format and replaces
// the placeholders with links or text. It calls itself for nested messages, whose result can still
// change the method of the outer one.
void CCodeModel::writeObjCMethodCall(ObjCCallCtx *ctx)
{
  if (ctx == nullptr) return;
  CodeLines &l = s.lines;
  CodeOutputInterface &ol = *l.code;
  Definition *cdef = l.currentDefinition;
  ClassDef *curClass = cdef && cdef->definitionType() == DefinitionIntf::TypeClass
                           ? static_cast<ClassDef *>(cdef)
                           : nullptr;
  auto memberOf = [ctx](ClassDef *cd)
  { return cd ? cd->getMemberByName(ctx->methodName) : nullptr; };

  // the receiver's class and the method, as far as the names tell
  const QCString &recv = ctx->objectTypeOrName;
  // A receiver that starts with "$" is a nested message; its class is known only once the "c"
  // placeholder below has been written.
  if (!ctx->methodName.isEmpty() && !recv.isEmpty() && recv.at(0) != '$')
  {
    if (ClassDef *vcd = s.varContext.findVariable(recv))
    {
      if (vcd != VariableContext::dummyContext) ctx->method = memberOf(vcd);
    }
    else if (recv == "self")
    {
      if (curClass) ctx->objectType = curClass;
    }
    else
    {
      ctx->objectType = getResolvedClass(cdef, l.sourceFileDef, recv, &ctx->method);
    }
    // With a class found, the method is taken from it, replacing whatever the lookup put there.
    // Otherwise the receiver may be a member variable, whose type then names the class.
    if (ctx->objectType)
    {
      ctx->method = memberOf(ctx->objectType);
    }
    else if (ctx->method == nullptr && curClass)
    {
      // a member variable of the class whose method this is
      ctx->objectVar = curClass->getMemberByName(recv);
      if (ctx->objectVar)
      {
        ctx->objectType = stripClassName(ctx->objectVar->typeString(), curClass);
        ctx->method = memberOf(ctx->objectType);
      }
    }
  }

  auto link = [&](Definition *d, const QCString &text)
  {
    l.writeMultiLineCodeLink(ol, d->getReference(), d->getOutputFileBase(), d->anchor(), text,
                             d->briefDescriptionAsTooltip());
  };
  auto keyword = [&](const QCString &text)
  {
    l.startFontClass("keyword");
    l.codifyLines(text);
    l.endFontClass();
  };
  // Numbers outside the store give null, so a placeholder without a stored text writes nothing.
  auto stored = [](const auto &v, int i) -> const QCString *
  { return i >= 0 && i < (int)v.size() ? &v[(size_t)i] : nullptr; };

  const QCString &f = ctx->format;
  const char *p = f.data() ? f.data() : "";
  std::string plain; // ordinary text is written in runs
  auto flush = [&]
  {
    if (!plain.empty()) l.codifyLines(plain.c_str());
    plain.clear();
  };
  while (*p)
  {
    if (*p != '$')
    {
      plain += *p++;
      continue;
    }
    char kind = p[1];
    if (kind == '$')
    {
      plain += '$';
      p += 2;
      continue;
    }
    if (kind == '\0') break;
    p += 2;
    int id = 0;
    // Reads the decimal index: "$n12" gives 1 and then 1 * 10 + 2 = 12.
    while (*p >= '0' && *p <= '9')
      id = id * 10 + (*p++ - '0');
    // The text collected before the placeholder must go out first to keep the order of the source.
    flush();
    switch (kind)
    {
    case 'n':
      if (const QCString *name = stored(s.objc.names, id))
      {
        if (ctx->method && ctx->method->isLinkable())
        {
          link(ctx->method, *name);
          if (l.currentMemberDef) addDocCrossReference(l.currentMemberDef, ctx->method);
        }
        else
        {
          l.codifyLines(*name);
        }
      }
      break;
    case 'o':
      if (const QCString *name = stored(s.objc.objects, id))
      {
        if (*name == "self" || *name == "super")
        {
          // Inside a category, self and super refer to the class the category extends. The
          // receiver comes before the method name, so the method set here is the one the name
          // parts link to.
          ClassDef *cd = curClass && curClass->categoryOf() ? curClass->categoryOf() : curClass;
          if (cd && *name == "self")
          {
            ctx->objectType = cd;
            ctx->method = memberOf(cd);
          }
          else if (cd && cd->baseClasses())
          {
            // Protocols are skipped since super means the base class. The loop does not stop at
            // the first match, so the last base that is no protocol decides.
            for (BaseClassDef *bcd : *cd->baseClasses())
            {
              if (bcd->classDef && bcd->classDef->compoundType() != ClassDef::Protocol)
              {
                ctx->objectType = bcd->classDef;
                ctx->method = memberOf(bcd->classDef);
              }
            }
          }
          keyword(*name);
        }
        else if (ctx->objectVar && ctx->objectVar->isLinkable())
        {
          link(ctx->objectVar, *name);
          if (l.currentMemberDef) addDocCrossReference(l.currentMemberDef, ctx->objectVar);
        }
        else if (ctx->objectType && ctx->objectType != VariableContext::dummyContext &&
                 ctx->objectType->isLinkable())
        {
          link(ctx->objectType, *name);
        }
        else
        {
          ClassDef *cd = getResolvedClass(cdef, l.sourceFileDef, *name);
          if (cd && cd->isLinkable())
          {
            if (ctx->objectType == nullptr) ctx->objectType = cd;
            link(cd, *name);
          }
          else
          {
            l.codifyLines(*name);
          }
        }
      }
      break;
    case 'c':
      if (id >= 0 && id < (int)s.objc.contexts.size())
      {
        ObjCCallCtx *inner = s.objc.contexts[(size_t)id].get();
        // The inner message is written first, because its method has to be known before the type
        // it returns can be used.
        writeObjCMethodCall(inner);
        if (inner->method)
        {
          // the outer message goes to what the inner one returns
          QCString type = inner->method->typeString();
          // The type "id" says nothing about the class, so the method is accepted only if a single
          // member in the whole model has its name.
          if (type == "id")
          {
            MemberName *mn = Quorvex::memberNameSDict
                                 ? Quorvex::memberNameSDict->find(ctx->methodName)
                                 : nullptr;
            if (mn && mn->count() == 1) ctx->method = mn->first();
          }
          else
          {
            ctx->objectType = stripClassName(type, cdef);
            if (ctx->objectType) ctx->method = memberOf(ctx->objectType);
          }
        }
      }
      break;
    case 'w':
      if (const QCString *word = stored(s.objc.words, id)) l.codifyLines(*word);
      break;
    case 'k':
      if (id >= 0 && id < (int)s.objc.comments.size())
      {
        const ObjCComment &c = s.objc.comments[(size_t)id];
        if (c.stripped)
        {
          l.yyLineNr += lineBreakCount(c.text); // as a removed comment outside a message
        }
        else
        {
          l.startFontClass("comment");
          l.codifyLines(c.text);
          l.endFontClass();
        }
      }
      break;
    default:
      ASSERT(!"invalid escape sequence");
      break;
    }
  }
  // Writes the text after the last placeholder, such as the closing bracket.
  flush();
}
