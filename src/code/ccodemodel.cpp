#include "ccodemodel.h"

#include <algorithm>

#include "arguments.h"
#include "classdef.h"
#include "classresolve.h"
#include "collections.h"
#include "filedef.h"
#include "memberdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "util.h"

namespace
{
// The sentinel's address: a static object of its own, so it equals no real class.
alignas(std::max_align_t) unsigned char g_dummyContextObject[1];
} // namespace

ClassDef *const VariableContext::dummyContext = reinterpret_cast<ClassDef *>(g_dummyContextObject);

// ---------------------------------------------------------------------------
// VariableContext

VariableContext::VariableContext(const CCodeState &state) : m_state(state) {}

void VariableContext::pushScope()
{
  m_scopes.push_back(std::make_unique<Scope>(17));
}

void VariableContext::popScope()
{
  if (!m_scopes.empty()) m_scopes.pop_back();
}

void VariableContext::clear()
{
  m_scopes.clear();
  m_globalScope.clear();
}

void VariableContext::addVariable(const QCString &type, const QCString &name)
{
  QCString ltype = type.simplifyWhiteSpace();
  QCString lname = name.simplifyWhiteSpace();
  if (!ltype.stripPrefix("struct ")) ltype.stripPrefix("union ");
  if (ltype.isEmpty() || lname.isEmpty()) return;
  Scope *scope = m_scopes.empty() ? &m_globalScope : m_scopes.back().get();
  const CodeLines &lines = m_state.lines;
  auto codeClass = [this](const QCString &n)
  { return m_state.codeClassSDict ? m_state.codeClassSDict->find(n) : nullptr; };
  ClassDef *cd = codeClass(ltype);
  if (cd == nullptr) cd = getResolvedClass(lines.currentDefinition, lines.sourceFileDef, ltype);
  if (cd)
  {
    scope->append(lname, cd);
    return;
  }
  int i = ltype.find('<');
  if (i != -1)
  {
    // a template instance: the variable is of the instance's class when there is one
    QCString typeName = ltype.left((uint)i);
    QCString templateArgs = ltype.mid((uint)i);
    ClassDef *tcd = codeClass(typeName);
    if (tcd == nullptr)
      tcd = getResolvedClass(lines.currentDefinition, lines.sourceFileDef, typeName, nullptr,
                             nullptr, true, true);
    ClassDef *inst =
        tcd && tcd->templateArguments() ? tcd->getVariableInstance(templateArgs) : nullptr;
    if (inst)
      scope->append(lname, inst);
    else
      addVariable(typeName, lname);
  }
  else if (!m_scopes.empty())
  {
    // an unknown type hides globals of that name inside a block; at file level it is no clue
    scope->append(lname, dummyContext);
  }
}

ClassDef *VariableContext::findVariable(const QCString &name) const
{
  if (name.isEmpty()) return nullptr;
  for (auto it = m_scopes.rbegin(); it != m_scopes.rend(); ++it)
    if (ClassDef *cd = (*it)->find(name)) return cd;
  return m_globalScope.find(name);
}

// ---------------------------------------------------------------------------
// CallContext

CallContext::CallContext(QCString &name, QCString &type) : m_name(name), m_type(type)
{
  m_stack.push_back(Ctx{m_name, m_type, nullptr});
}

void CallContext::pushScope()
{
  m_stack.push_back(Ctx{m_name, m_type, nullptr});
}

void CallContext::popScope()
{
  if (m_stack.size() <= 1) return; // unbalanced closing brackets keep the last record
  m_name = m_stack.back().name;
  m_type = m_stack.back().type;
  m_stack.pop_back();
}

void CallContext::clear()
{
  m_stack.clear();
  m_stack.push_back(Ctx{m_name, m_type, nullptr});
}

// ---------------------------------------------------------------------------
// CCodeState

CCodeState::CCodeState() = default;
CCodeState::~CCodeState() = default;

// ---------------------------------------------------------------------------
// CCodeModel

CCodeModel::CCodeModel()
{
  s.lines.listener = this;
}

void CCodeModel::reset()
{
  s.forceTagReference.resize(0);
  s.varContext.clear();
  s.classScopeLengthStack.clear();
  s.codeClassSDict = std::make_unique<ClassSDict>(17);
  s.codeClassSDict->setAutoDelete(true);
  s.curClassBases.clear();
  s.anchorCount = 0;
}

void CCodeModel::pushScope(const char *c)
{
  s.classScopeLengthStack.push_back((int)s.classScope.length());
  if (!s.classScope.isEmpty()) s.classScope += "::";
  s.classScope += c;
}

void CCodeModel::popScope()
{
  if (s.classScopeLengthStack.empty()) return;
  int l = s.classScopeLengthStack.back();
  s.classScopeLengthStack.pop_back();
  s.classScope.resize((uint)l + 1);
}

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
  if (m == BlockMarker::ClassBody || m == BlockMarker::NamedScope) popScope();
}

void CCodeModel::addClassBase(const QCString &name)
{
  auto pos = std::upper_bound(s.curClassBases.begin(), s.curClassBases.end(), name,
                              [](const QCString &a, const QCString &b)
                              { return qstrcmp(a.data(), b.data()) < 0; });
  s.curClassBases.insert(pos, name);
}

void CCodeModel::addType()
{
  if (s.name == "const")
  {
    s.name.resize(0);
    return;
  }
  if (!s.type.isEmpty()) s.type += ' ';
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
  s.parmName.resize(0);
}

void CCodeModel::addUsingDirective(const char *name)
{
  if (s.lines.sourceFileDef == nullptr || name == nullptr || Quorvex::namespaceSDict == nullptr)
    return;
  if (NamespaceDef *nd = Quorvex::namespaceSDict->find(name))
    s.lines.sourceFileDef->addUsingDirective(nd);
}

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

ClassDef *CCodeModel::addCodeClass(const QCString &name)
{
  if (!s.codeClassSDict) reset();
  auto *cd = new ClassDef("<code>", 1, 1, name, ClassDef::Class, nullptr, nullptr, false, false);
  s.codeClassSDict->append(name, cd);
  return cd;
}

ClassDef *CCodeModel::stripClassName(const char *type, Definition *d)
{
  QCString t = type;
  QCString clName, templSpec;
  int pos = 0;
  while (extractClassNameFromType(t, pos, clName, templSpec) != -1)
  {
    QCString n = clName + templSpec;
    ClassDef *cd = nullptr;
    if (!s.classScope.isEmpty())
      cd = getResolvedClass(d, s.lines.sourceFileDef, s.classScope + "::" + n);
    if (cd == nullptr) cd = getResolvedClass(d, s.lines.sourceFileDef, n);
    if (cd) return cd;
  }
  return nullptr;
}

MemberDef *CCodeModel::setCallContextForVar(const QCString &name)
{
  if (name.isEmpty()) return nullptr;
  auto evaluate = [this](MemberDef *md)
  {
    s.callContext.setClass(stripClassName(md->typeString(), md->getOuterScope()));
    return md;
  };

  int scopeEnd = name.findRev("::");
  if (scopeEnd != -1)
  {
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
  for (MemberDef *md : *mn)
  {
    if ((!md->isStatic() || md->getBodyDef() == src) &&
        (s.forceTagReference.isEmpty() || md->getReference() == s.forceTagReference))
      return evaluate(md);
  }
  return nullptr;
}

void CCodeModel::updateCallContextForSmartPointer()
{
  ClassDef *cd = s.callContext.getClass();
  if (cd == nullptr || cd == VariableContext::dummyContext) return;
  if (MemberDef *md = cd->isSmartPointer())
    if (ClassDef *ncd = stripClassName(md->typeString(), md->getOuterScope()))
      s.callContext.setClass(ncd);
}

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
