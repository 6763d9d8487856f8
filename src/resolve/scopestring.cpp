// Taking scoped names and types apart and putting them together again.

#include <cstring>

#include "arguments.h"
#include "classdef.h"
#include "classresolve.h"
#include "collections.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "qregexp.h"
#include "quorvex.h"
#include "util.h"

namespace
{

const QRegExp &classNamePattern()
{
  static const QRegExp re("[a-z_A-Z\\x80-\\xFF][a-z_A-Z0-9:\\x80-\\xFF]*");
  return re;
}

// Fortran types such as character(len=10) are one word
const QRegExp &fortranClassNamePattern()
{
  static const QRegExp re("[a-z_A-Z\\x80-\\xFF][()=_a-z_A-Z0-9:\\x80-\\xFF]*");
  return re;
}

// Defaults that name each other (T defaults to U, U to T) would otherwise recurse forever.
constexpr int kMaxDefaultDepth = 32;

QCString substituteTemplateArguments(const QCString &name, const ArgumentList *formalArgs,
                                     const ArgumentList *actualArgs, int depth)
{
  if (formalArgs == nullptr) return name;
  // Most words of most members name no parameter: the result is built only from the first
  // word that is replaced on, and until then stands for the text read so far.
  QCString result;
  bool changed = false;
  const char *text = name.data();
  const int len = (int)name.length();
  int p = 0, l = 0, i = 0;
  while ((i = findIdentifier(text, p, &l)) != -1)
  {
    // compared in place: this runs for every word of every member of every instance
    auto isWord = [&](const char *w)
    { return strlen(w) == (size_t)l && memcmp(w, text + i, (size_t)l) == 0; };
    QCString replacement;
    bool found = false;
    for (uint k = 0; k < formalArgs->count() && !found; k++)
    {
      const Argument *formArg = formalArgs->at(k);
      const QCString &formType = formArg->type;
      bool typeParam;
      if (!formArg->name.isEmpty())
      {
        if (!isWord(formArg->name.data())) continue;
        typeParam =
            formType == "class" || formType == "typename" || formType.left(8) == "template";
      }
      // a parameter written in one piece ("class T") is read as type "class" and name "T"
      else if (formType.data() && strncmp(formType.data(), "class ", 6) == 0)
      {
        if (!isWord(formType.data() + 6)) continue;
        typeParam = true;
      }
      else if (formType.data() && strncmp(formType.data(), "typename ", 9) == 0)
      {
        if (!isWord(formType.data() + 9)) continue;
        typeParam = true;
      }
      else
      {
        continue; // no name to match: the word is never empty
      }
      const Argument *actArg = actualArgs ? actualArgs->at(k) : nullptr;
      if (typeParam && actArg && !actArg->type.isEmpty())
      {
        // keeps A from becoming A::T, then A::T::T, ...
        if (!leftScopeMatch(actArg->type, QCString(text + i, (uint)l)))
        {
          if (actArg->name.isEmpty())
            replacement = actArg->type + " ";
          else // the name part carries the rest of types like "unsigned int"
            replacement = actArg->type + " " + actArg->name + " ";
          found = true;
        }
      }
      else if (actArg == nullptr && !formArg->defval.isEmpty() && formArg->defval != name &&
               depth < kMaxDefaultDepth)
      {
        replacement =
            substituteTemplateArguments(formArg->defval, formalArgs, actualArgs, depth + 1) + " ";
        found = true;
      }
    }
    if (found)
    {
      // the text before the word, then what stands for it
      if (changed)
        result += name.mid((uint)p, (uint)(i - p));
      else
        result = name.left((uint)i);
      changed = true;
      result += replacement;
    }
    else if (changed)
    {
      result += name.mid((uint)p, (uint)(i + l - p));
    }
    p = i + l;
  }
  if (!changed) return name.stripWhiteSpace();
  result += name.right((uint)(len - p));
  return result.stripWhiteSpace();
}

} // namespace

ClassDef *getClass(const char *n)
{
  if (n == nullptr || n[0] == '\0' || Quorvex::classSDict == nullptr) return nullptr;
  return Quorvex::classSDict->find(n);
}

Definition *getClassOrNamespace(const char *n)
{
  if (ClassDef *cd = getClass(n)) return cd;
  if (n == nullptr || n[0] == '\0' || Quorvex::namespaceSDict == nullptr) return nullptr;
  return Quorvex::namespaceSDict->find(n);
}

int computeQualifiedIndex(const QCString &name)
{
  // the last "::" before the first '<': asked for every name looked up, so the end is found
  // with the library's fast scans and the pair looked for from there backwards
  const char *s = name.data();
  if (s == nullptr) return -1;
  const char *lt = strchr(s, '<');
  int i = (lt ? (int)(lt - s) : (int)strlen(s)) - 1;
  for (; i > 0; i--)
    if (s[i] == ':' && s[i - 1] == ':') return i - 1;
  return -1;
}

int extractClassNameFromType(const QCString &type, int &pos, QCString &name, QCString &templSpec,
                             SrcLangExt lang)
{
  const int typeLen = (int)type.length();
  const QRegExp *re = &classNamePattern();
  name = QCString();
  templSpec = QCString();
  if (lang == SrcLangExt_Fortran)
  {
    if (pos >= 0 && pos < typeLen && type.at((uint)pos) == ',') return -1;
    if (type.left(4).lower() != "type") re = &fortranClassNamePattern();
  }
  int l = 0;
  int i = type.isEmpty() ? -1 : re->match(type.data(), pos, &l);
  if (i == -1)
  {
    pos = typeLen;
    return -1;
  }
  int ts = i + l;
  while (ts < typeLen && type.at((uint)ts) == ' ')
    ts++;
  if (ts < typeLen && type.at((uint)ts) == '<')
  {
    // ">>" closes two levels where two are open; otherwise "<<" and ">>" are operators
    int depth = 1;
    int te = ts + 1;
    while (te < typeLen && depth > 0)
    {
      char c = type.at((uint)te);
      char nc = te + 1 < typeLen ? type.at((uint)(te + 1)) : '\0';
      if (c == '<' && nc == '<')
        te += 2;
      else if (c == '>' && nc == '>')
      {
        if (depth >= 2) depth -= 2;
        te += 2;
      }
      else
      {
        if (c == '<')
          depth++;
        else if (c == '>')
          depth--;
        te++;
      }
    }
    templSpec = type.mid((uint)ts, (uint)(te - ts));
    pos = te;
  }
  else
  {
    pos = i + l;
  }
  name = type.mid((uint)i, (uint)l);
  return i;
}

QCString substituteTemplateArgumentsInString(const QCString &name, const ArgumentList *formalArgs,
                                             const ArgumentList *actualArgs)
{
  return substituteTemplateArguments(name, formalArgs, actualArgs, 0);
}

QCString stripTemplateSpecifiersFromScope(const QCString &fullName, bool parentOnly,
                                          QCString *pLastScopeStripped)
{
  const int l = (int)fullName.length();
  int p = fullName.find('<');
  if (p == -1) return fullName;
  QCString result;
  int i = 0;
  while (p != -1)
  {
    int e = p + 1;
    int count = 1;
    while (e < l && count > 0)
    {
      char c = fullName.at((uint)e++);
      if (c == '<')
        count++;
      else if (c == '>')
        count--;
    }
    if (parentOnly && fullName.find("::", e) == -1) break;
    result += fullName.mid((uint)i, (uint)(p - i));
    QCString spec = fullName.mid((uint)p, (uint)(e - p));
    if (getClass(result + spec) != nullptr)
      result += spec;
    else if (pLastScopeStripped)
      *pLastScopeStripped = spec;
    i = e;
    p = fullName.find('<', e);
  }
  result += fullName.right((uint)(l - i));
  return result;
}

QCString mergeScopes(const QCString &leftScope, const QCString &rightScope)
{
  if (leftScopeMatch(rightScope, leftScope)) return rightScope;
  QCString result;
  bool found = false;
  const int ll = (int)leftScope.length();
  int p = ll;
  int i = 0;
  while (p > 0 && (i = leftScope.findRev("::", p)) != -1)
  {
    if (leftScopeMatch(rightScope, leftScope.right((uint)(ll - i - 2))))
    {
      result = leftScope.left((uint)(i + 2)) + rightScope;
      found = true;
    }
    p = i - 1;
  }
  if (found) return result;
  result = leftScope;
  if (!leftScope.isEmpty() && !rightScope.isEmpty()) result += "::";
  result += rightScope;
  return result;
}

int getScopeFragment(const QCString &s, int p, int *l)
{
  const int sl = (int)s.length();
  int sp = p;
  if (sp >= sl) return -1;
  while (sp < sl && s.at((uint)sp) == ':')
  {
    sp++;
    p++;
  }
  while (sp < sl)
  {
    char c = s.at((uint)sp);
    if (c == ':') break;
    sp++;
    if (c == '<')
    {
      int count = 1;
      while (sp < sl && count > 0)
      {
        char cc = s.at((uint)sp++);
        if (cc == '<')
          count++;
        else if (cc == '>')
          count--;
      }
    }
  }
  *l = sp - p;
  return p;
}

QCString normalizeNonTemplateArgumentsInString(const QCString &name, Definition *context,
                                               const ArgumentList *formalArgs)
{
  int p = name.find('<');
  if (p == -1) return name;
  p++;
  QCString result = name.left((uint)p);
  int l = 0, i = 0;
  while ((i = findIdentifier(name.data(), p, &l)) != -1)
  {
    result += name.mid((uint)p, (uint)(i - p));
    QCString n = name.mid((uint)i, (uint)l);
    bool isFormal = false;
    if (formalArgs)
    {
      for (const auto &formArg : *formalArgs)
      {
        if (formArg->name == n)
        {
          isFormal = true;
          break;
        }
      }
    }
    ClassDef *cd = isFormal ? nullptr : getResolvedClass(context, nullptr, n);
    result += cd ? cd->name() : n;
    p = i + l;
  }
  result += name.mid((uint)p);
  return removeRedundantWhiteSpace(result);
}
