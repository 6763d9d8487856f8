// Argument-list matching: canonical types, the comparison and the merge of matched lists,
// and the inheritance distance between classes.

#include "argmatch.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "classrelations.h"
#include "classresolve.h"
#include "memberdef.h"
#include "message.h"
#include "namehelpers.h"
#include "qregexp.h"
#include "qvxassert.h"
#include "textescape.h"
#include "util.h"

namespace
{

// Typedef chains are followed this deep before a word is left as written.
constexpr int kMaxTypedefSteps = 10;

QCString getCanonicalTypeForIdentifier(Definition *d, FileDef *fs, const QCString &word,
                                       QCString *tSpec, int count = 0);

QCString getCanonicalTemplateSpec(Definition *d, FileDef *fs, const QCString &spec)
{
  QCString templSpec = spec.stripWhiteSpace();
  if (!templSpec.isEmpty() && templSpec.at(0) == '<')
    templSpec = "< " + extractCanonicalType(d, fs, templSpec.mid(1).stripWhiteSpace());
  QCString resolvedType = resolveTypeDef(d, templSpec);
  if (!resolvedType.isEmpty()) templSpec = resolvedType;
  return templSpec;
}

QCString getCanonicalTypeForIdentifier(Definition *d, FileDef *fs, const QCString &word,
                                       QCString *tSpec, int count)
{
  if (count > kMaxTypedefSteps) return word;

  QCString templSpec;
  if (tSpec && !tSpec->isEmpty())
    templSpec = stripDeclKeywords(getCanonicalTemplateSpec(d, fs, *tSpec));

  MemberDef *mType = nullptr;
  QCString ts, resolvedType;
  ClassDef *cd = getResolvedClass(d, fs, word + templSpec, &mType, &ts, true, true, &resolvedType);
  bool isTemplInst = cd && !templSpec.isEmpty();
  if (cd == nullptr && !templSpec.isEmpty())
  {
    // an unfamiliar specialisation falls back to its template
    cd = getResolvedClass(d, fs, word, &mType, &ts, true, true, &resolvedType);
  }
  if (cd && cd->isUsedOnly()) cd = nullptr; // known only from a usage relation

  QCString result;
  if (cd)
  {
    if (d == cd && tSpec) *tSpec = "";
    if (mType && mType->isTypedef())
    {
      result = resolvedType + ts;
    }
    else
    {
      if (isTemplInst)
      {
        templSpec = "";
        if (tSpec) *tSpec = "";
      }
      else if (!ts.isEmpty() && templSpec.isEmpty())
      {
        templSpec = stripDeclKeywords(getCanonicalTemplateSpec(d, fs, ts));
      }
      result = removeRedundantWhiteSpace(cd->qualifiedName() + templSpec);
      if (cd->isTemplate() && tSpec)
      {
        if (!templSpec.isEmpty())
          result = cd->name() + templSpec;
        else
          result = cd->qualifiedNameWithTemplateParameters();
        *tSpec = "";
      }
      else if (ts.isEmpty() && !templSpec.isEmpty() && !cd->isTemplate() && tSpec)
      {
        // used with template arguments although the model does not hold it as a template
        *tSpec = "";
      }
    }
  }
  else if (mType && (mType->isEnumerate() || mType->isEnumValue()))
  {
    result = mType->qualifiedName();
  }
  else if (mType && mType->isTypedef())
  {
    QCString type = mType->typeString();
    if (type != word)
      result = getCanonicalTypeForIdentifier(d, fs, type, tSpec, count + 1);
    else
      result = type;
  }
  else
  {
    result = resolveTypeDef(d, word);
    if (result.isEmpty()) result = word;
  }
  return result;
}

/** The namespaces (the global one aside) that enclose both \a a and \a b. */
std::vector<Definition *> sharedNamespaces(Definition *a, Definition *b)
{
  std::unordered_set<Definition *> aroundB;
  int depth = 0; // a scope chain is never deeper; it guards against a cycle
  for (Definition *d = b; d && depth < 256; d = d->getOuterScope(), depth++)
    aroundB.insert(d);
  std::vector<Definition *> shared;
  depth = 0;
  for (Definition *d = a; d && depth < 256; d = d->getOuterScope(), depth++)
  {
    if (d->definitionType() == Definition::TypeNamespace && d->getOuterScope() != nullptr &&
        aroundB.count(d))
      shared.push_back(d);
  }
  return shared;
}

/** True when a qualified name in \a canType is a class of the model. */
bool namesAKnownClass(const QCString &canType)
{
  const uint n = canType.length();
  for (uint i = 0; i < n;)
  {
    uint e = i;
    while (e < n && (isIdChar(canType.at(e)) || canType.at(e) == ':')) e++;
    if (e == i)
    {
      i++;
      continue;
    }
    QCString word = canType.mid(i, e - i);
    if (word.find("::") != -1 && getClass(word) != nullptr) return true;
    i = e;
  }
  return false;
}

/** \a canType without the qualifiers that name one of \a namespaces (each enclosing the scope
 *  that wrote it): inside namespace o::d, "o::clk::time_point" and "clk::time_point" are one type,
 *  and so are "o::d::tp", "d::tp" and "tp". */
QCString withoutEnclosingNamespaces(const std::vector<Definition *> &namespaces,
                                    const QCString &canType)
{
  // every way of naming an enclosing namespace from inside it, the longest first
  std::vector<QCString> prefixes;
  for (Definition *d : namespaces)
  {
    QCString q = d->qualifiedName();
    for (int i = 0; i != -1 && !q.isEmpty(); i = q.find("::", i))
    {
      if (i > 0) i += 2;
      prefixes.push_back(q.mid((uint)i) + "::");
      if (i == 0) i = 1; // find the next "::" after the start
    }
  }
  if (prefixes.empty()) return canType;
  std::stable_sort(prefixes.begin(), prefixes.end(),
                   [](const QCString &a, const QCString &b) { return a.length() > b.length(); });
  QCString result;
  const uint n = canType.length();
  for (uint i = 0; i < n;)
  {
    char before = i > 0 ? canType.at(i - 1) : ' ';
    if (!isIdChar(before) && before != ':')
    {
      auto hit = std::find_if(prefixes.begin(), prefixes.end(),
                              [&](const QCString &p) { return canType.mid(i, p.length()) == p; });
      if (hit != prefixes.end())
      {
        i += hit->length();
        continue;
      }
    }
    result += canType.at(i);
    i++;
  }
  return result;
}

bool matchArgument2(Definition *srcScope, FileDef *srcFileScope, Argument *srcA,
                    Definition *dstScope, FileDef *dstFileScope, Argument *dstA)
{
  QCString sSrcName = " " + srcA->name;
  QCString sDstName = " " + dstA->name;
  QCString srcType = srcA->type;
  QCString dstType = dstA->type;
  stripIrrelevantConstVolatile(srcType);
  stripIrrelevantConstVolatile(dstType);

  // a name that is really the last word of the type ("unsigned" "int") joins the type
  if (sSrcName == dstType.right(sSrcName.length()))
  {
    srcA->type += sSrcName;
    srcA->name = "";
    srcA->canType = "";
  }
  else if (sDstName == srcType.right(sDstName.length()))
  {
    dstA->type += sDstName;
    dstA->name = "";
    dstA->canType = "";
  }

  if (srcA->canType.isEmpty())
    srcA->canType = extractCanonicalArgType(srcScope, srcFileScope, srcA);
  if (dstA->canType.isEmpty())
    dstA->canType = extractCanonicalArgType(dstScope, dstFileScope, dstA);
  if (srcA->canType == dstA->canType) return true;
  // a type the model does not know stays as written, with or without a namespace around both
  // scopes; a class the model does know has been named in full already, and a namespace around
  // one scope only is no qualifier the other may leave out
  if (srcA->canType.find("::") == -1 && dstA->canType.find("::") == -1) return false;
  if (namesAKnownClass(srcA->canType) || namesAKnownClass(dstA->canType)) return false;
  std::vector<Definition *> shared = sharedNamespaces(srcScope, dstScope);
  return !shared.empty() && withoutEnclosingNamespaces(shared, srcA->canType) ==
                                withoutEnclosingNamespaces(shared, dstA->canType);
}

bool isVoidOnly(const ArgumentList *al)
{
  return al->count() == 1 && al->getFirst()->type.stripWhiteSpace() == "void";
}

void appendVoid(ArgumentList *al)
{
  auto a = std::make_unique<Argument>();
  a->type = "void";
  al->append(std::move(a));
}

/** Moves a misplaced "const" or "volatile" from the name into the type. */
void foldQualifierName(Argument *a)
{
  if (a->name == "const" || a->name == "volatile")
  {
    a->type += " " + a->name;
    a->name.resize(0);
  }
}

} // namespace

QCString stripDeclKeywords(const QCString &s)
{
  for (const char *kw : {" class ", " typename ", " union ", " struct "})
  {
    int i = s.find(kw);
    if (i != -1) return s.left((uint)i) + s.mid((uint)i + qstrlen(kw) - 1);
  }
  return s;
}

void stripIrrelevantString(QCString &target, const QCString &str)
{
  if (target == str)
  {
    target.resize(0);
    return;
  }
  const int l = (int)str.length();
  int i = 0, p = 0;
  bool changed = false;
  while ((i = target.find(str, p)) != -1)
  {
    const int tl = (int)target.length();
    bool wholeWord = (i == 0 || !isIdChar(target.at((uint)i - 1))) &&
                     (i + l == tl || !isIdChar(target.at((uint)(i + l))));
    if (!wholeWord)
    {
      p = i + l;
      continue;
    }
    int i1 = target.find('*', i + l);
    int i2 = target.find('&', i + l);
    if (i1 == -1 && i2 == -1)
    {
      target = target.left((uint)i) + target.mid((uint)(i + l));
      changed = true;
      p = i;
    }
    else
    {
      // the qualifier applies to what is pointed to or referred to: it stays, in front
      target = str + " " + target.left((uint)i) + target.mid((uint)(i + l));
      changed = true;
      p = i + l;
    }
  }
  if (changed) target = target.stripWhiteSpace();
}

void stripIrrelevantConstVolatile(QCString &s)
{
  stripIrrelevantString(s, "const");
  stripIrrelevantString(s, "volatile");
}

namespace
{
/** \a type without the word "typename" wherever it stands ("const typename A::B &"). */
QCString withoutTypenameWord(const QCString &type)
{
  QCString t = type;
  int i = 0;
  while ((i = t.find("typename", i)) != -1)
  {
    const uint e = (uint)i + 8;
    bool word = (i == 0 || !isIdChar(t.at((uint)i - 1))) && (e < t.length() && t.at(e) == ' ');
    if (word)
      t = t.left((uint)i) + t.mid(e + 1);
    else
      i = (int)e;
  }
  return t;
}

} // namespace

QCString withoutOwnQualification(Definition *d, const QCString &type)
{
  if (d == nullptr || d->definitionType() != Definition::TypeClass) return type;
  const QCString own = d->localName();
  if (own.isEmpty() || type.left(own.length()) != own) return type;
  uint p = own.length();
  QCString args;
  if (p < type.length() && type.at(p) == '<')
  {
    int depth = 0;
    uint q = p;
    for (; q < type.length(); q++)
    {
      if (type.at(q) == '<')
        depth++;
      else if (type.at(q) == '>' && --depth == 0)
        break;
    }
    if (q >= type.length()) return type;
    args = substitute(type.mid(p, q - p + 1).data(), " ", "");
    p = q + 1;
    QCString params;
    if (ArgumentList *tal = static_cast<ClassDef *>(d)->templateArguments())
    {
      for (const auto &a : *tal)
      {
        params += (params.isEmpty() ? "" : ",") + templateParamName(a.get());
      }
    }
    if (args != "<" + params + ">") return type;
  }
  if (type.mid(p, 2) != "::") return type;
  return type.mid(p + 2);
}

namespace
{

/** \a type without the Java annotations it starts with ("@SuppressWarnings("unused") final
 *  Options" is "final Options"); a type that is nothing but such a word is kept, as a C#
 *  verbatim name ("@class") is one. */
QCString withoutLeadingAnnotations(QCString type)
{
  for (;;)
  {
    int n = (int)type.length(), i = 1;
    if (n == 0 || type.at(0) != '@') return type;
    while (i < n && (isIdChar(type.at((uint)i)) || type.at((uint)i) == '.'))
      i++;
    if (i == 1) return type;
    int j = i;
    while (j < n && type.at((uint)j) == ' ')
      j++;
    if (j < n && type.at((uint)j) == '(')
    {
      int depth = 0;
      bool inString = false;
      for (; j < n; j++)
      {
        char c = type.at((uint)j);
        if (c == '"' && type.at((uint)(j - 1)) != '\\')
          inString = !inString;
        else if (!inString && c == '(')
          depth++;
        else if (!inString && c == ')' && --depth == 0)
          break;
      }
      if (j >= n) return type; // not closed: no annotation
      i = j + 1;
    }
    QCString rest = type.mid((uint)i).stripWhiteSpace();
    if (rest.isEmpty()) return type;
    type = rest;
  }
}

} // namespace

QCString extractCanonicalType(Definition *d, FileDef *fs, QCString type)
{
  type = withoutLeadingAnnotations(type.stripWhiteSpace());
  stripIrrelevantConstVolatile(type);
  // a Java parameter's "final" and its annotations bind the name, not the type: an override
  // may leave them out
  for (const char *kw : {"final ", "class ", "struct ", "union ", "enum ", "typename "})
    type.stripPrefix(kw);
  type = withoutOwnQualification(d, withoutTypenameWord(removeRedundantWhiteSpace(type)));
  type = removeRedundantWhiteSpace(type);

  QCString canType, templSpec, word;
  int i = 0, p = 0, pp = 0;
  while ((i = extractClassNameFromType(type, p, word, templSpec)) != -1)
  {
    canType += type.mid((uint)pp, (uint)(i - pp));
    QCString ct = getCanonicalTypeForIdentifier(d, fs, word, &templSpec);
    if (ct.isEmpty() && type.mid((uint)p, 2) == "::")
      p += 2; // the name stood for the scope itself
    else
      canType += ct;
    if (!templSpec.isEmpty())
    {
      // the specifier was not absorbed: canonicalise each identifier inside it
      int tp = 0, tl = 0, ti = 0;
      while ((ti = findIdentifier(templSpec.data(), tp, &tl)) != -1)
      {
        canType += templSpec.mid((uint)tp, (uint)(ti - tp));
        canType += getCanonicalTypeForIdentifier(d, fs, templSpec.mid((uint)ti, (uint)tl), nullptr);
        tp = ti + tl;
      }
      canType += templSpec.mid((uint)tp);
    }
    pp = p;
  }
  canType += type.mid((uint)pp);
  return removeRedundantWhiteSpace(canType);
}

QCString extractCanonicalArgType(Definition *d, FileDef *fs, const Argument *arg)
{
  QCString type = arg->type.stripWhiteSpace();
  QCString name = arg->name;
  // "const" parsed as the type and the real type as the name
  if ((type == "const" || type == "volatile") && !name.isEmpty()) type += " " + name;
  if (name == "const" || name == "volatile")
  {
    if (!type.isEmpty()) type += " ";
    type += name;
  }
  if (!arg->array.isEmpty()) type += arg->array;
  return extractCanonicalType(d, fs, type);
}

bool matchArguments2(Definition *srcScope, FileDef *srcFileScope, ArgumentList *srcAl,
                     Definition *dstScope, FileDef *dstFileScope, ArgumentList *dstAl, bool checkCV)
{
  ASSERT(srcScope != 0 && dstScope != 0);
  if (srcAl == nullptr || dstAl == nullptr) return srcAl == dstAl; // function vs non-function

  // "f()" and "f(void)" are the same; afterwards both lists print the same
  if (srcAl->count() == 0 && isVoidOnly(dstAl))
  {
    appendVoid(srcAl);
    return true;
  }
  if (dstAl->count() == 0 && isVoidOnly(srcAl))
  {
    appendVoid(dstAl);
    return true;
  }
  if (srcAl->count() != dstAl->count()) return false;
  // "value() const&" and "value() const&&" are two overloads
  if (checkCV && (srcAl->constSpecifier != dstAl->constSpecifier ||
                  srcAl->volatileSpecifier != dstAl->volatileSpecifier ||
                  srcAl->refQualifier != dstAl->refQualifier))
    return false;
  for (uint i = 0; i < srcAl->count(); i++)
  {
    if (!matchArgument2(srcScope, srcFileScope, srcAl->at(i), dstScope, dstFileScope, dstAl->at(i)))
      return false;
  }
  return true;
}

namespace
{
/** \a type without any of its type argument lists: "Map< K, V >::Entry" gives "Map::Entry".
 *  The "<" of an operator name is no type argument list; such a type is kept whole. */
QCString withoutTypeArguments(const QCString &type)
{
  if (type.find("operator") != -1) return type;
  QCString result;
  int depth = 0;
  for (uint i = 0; i < type.length(); i++)
  {
    char c = type.at(i);
    if (c == '<')
      depth++;
    else if (c == '>' && depth > 0)
      depth--;
    else if (depth == 0)
      result += c;
  }
  return depth == 0 ? removeRedundantWhiteSpace(result) : type;
}
/** \a type without the modifiers and annotations a Java parameter may carry, which are no part
 *  of its type: "final @NonNull String" gives "String". */
QCString withoutParameterModifiers(const QCString &type)
{
  if (type.find("final") == -1 && type.find('@') == -1) return type;
  QCString result;
  const uint n = type.length();
  uint i = 0;
  while (i < n)
  {
    char c = type.at(i);
    bool wordStart = i == 0 || !isIdChar(type.at(i - 1));
    if (c == '@' && i + 1 < n && isIdChar(type.at(i + 1)))
    {
      // an annotation: its (qualified) name and its arguments
      i++;
      while (i < n && (isIdChar(type.at(i)) || type.at(i) == '.'))
        i++;
      uint j = i;
      while (j < n && type.at(j) == ' ')
        j++;
      if (j < n && type.at(j) == '(')
      {
        int depth = 0;
        for (; j < n; j++)
        {
          if (type.at(j) == '(') depth++;
          else if (type.at(j) == ')' && --depth == 0) break;
        }
        i = j < n ? j + 1 : n;
      }
      continue;
    }
    if (wordStart && type.mid(i, 5) == "final" && (i + 5 == n || !isIdChar(type.at(i + 5))))
    {
      i += 5;
      continue;
    }
    result += c;
    i++;
  }
  return removeRedundantWhiteSpace(result.stripWhiteSpace());
}

/** \a canType as a link may write it: without type arguments, its scopes joined by dots, and
 *  a varargs parameter as the array it is ("char..." is "char[]"). */
QCString erasedForm(const QCString &canType)
{
  QCString t = substitute(withoutTypeArguments(canType), "::", ".").stripWhiteSpace();
  if (t.right(3) == "...") t = t.left(t.length() - 3).stripWhiteSpace() + "[]";
  return substitute(t, " [", "[");
}

/** Whether \a longer names \a shorter qualified by a scope: "java.util.Map" and "Map",
 *  "java.net.http.HttpResponse.BodyHandler" and "HttpResponse.BodyHandler". */
bool qualifies(const QCString &longer, const QCString &shorter)
{
  return !shorter.isEmpty() && longer.length() > shorter.length() &&
         longer.right(shorter.length()) == shorter &&
         longer.at(longer.length() - shorter.length() - 1) == '.';
}

/** Whether the parameter type \a declType is the type \a linkType that a link names in its
 *  erased form; a type written without a scope on one side matches the other in any scope,
 *  as a declaration may name a type through its imports and a link by its full name. */
bool sameErasedType(const QCString &declType, const QCString &linkType)
{
  QCString d = erasedForm(declType), l = erasedForm(linkType);
  return d == l || qualifies(d, l) || qualifies(l, d);
}

/** \a type with a type parameter of \a typeParams standing at its start ("E", "T[]",
 *  "T ...") replaced by its erasure; \a type itself when it names none. */
QCString eraseTypeParameter(const QCString &type,
                            const std::vector<const ArgumentList *> &typeParams)
{
  uint e = 0;
  while (e < type.length() && isIdChar(type.at(e)))
    e++;
  if (e == 0) return type;
  QCString head = type.left(e), rest = type.mid(e);
  for (uint k = 0; k < rest.length(); k++)
    if (!strchr("[]. ", rest.at(k))) return type; // "T.Inner" or "T<X>" is no bare parameter
  for (const ArgumentList *al : typeParams)
  {
    if (al == nullptr) continue;
    for (const auto &param : *al)
    {
      QCString name;
      QCString erasure = typeParameterErasure(*param, name);
      if (name == head) return erasure + rest;
    }
  }
  return type;
}
} // namespace

QCString dotsAsScopes(const QCString &s)
{
  if (s.find('.') == -1) return s;
  QCString result;
  const uint n = s.length();
  for (uint i = 0; i < n; i++)
  {
    if (s.at(i) != '.')
      result += s.at(i);
    else if (i + 2 < n && s.at(i + 1) == '.' && s.at(i + 2) == '.')
    {
      result += "...";
      i += 2;
    }
    else
      result += "::";
  }
  return result;
}

QCString typeParameterErasure(const Argument &param, QCString &name)
{
  // a Java parameter is stored as its name and its bound ("T", "extends Number"); one read
  // otherwise keeps the whole text in its type and name ("T extends Number", "class T")
  const bool nameAndBound =
      !param.name.isEmpty() && (param.type.isEmpty() || param.type.left(8) == "extends ");
  QCString text = (nameAndBound ? param.name + " " + param.type : param.type + " " + param.name)
                      .simplifyWhiteSpace();
  for (const char *kw : {"class ", "typename "})
    text.stripPrefix(kw);
  int ext = text.find(" extends ");
  name = (ext == -1 ? text : text.left((uint)ext)).stripWhiteSpace();
  if (ext == -1) return "Object";
  QCString bound = text.mid((uint)ext + 9);
  int amp = bound.find('&');
  if (amp != -1) bound = bound.left((uint)amp);
  return withoutTypeArguments(bound.stripWhiteSpace());
}

namespace
{
/** \a text with each identifier replaced by what \a replace gives for it; with \a keepAfterDot
 *  a name right after a dot (a member of something else) stays as written. */
template <class F> QCString rewriteWords(const QCString &text, bool keepAfterDot, F replace)
{
  QCString result;
  const uint n = text.length();
  uint i = 0;
  while (i < n)
  {
    char c = text.at(i);
    if (!isIdChar(c) ||
        (i > 0 && (isIdChar(text.at(i - 1)) || (keepAfterDot && text.at(i - 1) == '.'))))
    {
      result += c;
      i++;
      continue;
    }
    uint e = i;
    while (e < n && isIdChar(text.at(e)))
      e++;
    result += replace(text.mid(i, e - i));
    i = e;
  }
  return result;
}
} // namespace

QCString substituteTypeParameters(const QCString &type, const ArgumentList *formal,
                                  const std::vector<QCString> &actual)
{
  if (formal == nullptr || formal->count() == 0) return type;
  // a name after a dot is a member of something else: "Map.Entry" has no parameter Entry
  return rewriteWords(type, true,
                      [&](const QCString &word)
                      {
                        for (uint k = 0; k < formal->count(); k++)
                        {
                          QCString name;
                          QCString erasure = typeParameterErasure(*formal->at(k), name);
                          if (name != word) continue;
                          return k < actual.size() && !actual[k].isEmpty() ? actual[k] : erasure;
                        }
                        return word;
                      });
}

bool matchArgumentsErased(Definition *declScope, FileDef *declFileScope, ArgumentList *declAl,
                          Definition *linkScope, FileDef *linkFileScope, ArgumentList *linkAl,
                          const std::vector<const ArgumentList *> &typeParams)
{
  if (declAl == nullptr || linkAl == nullptr || declAl->count() != linkAl->count()) return false;
  for (uint i = 0; i < declAl->count(); i++)
  {
    Argument *decl = declAl->at(i);
    Argument *link = linkAl->at(i);
    if (matchArgument2(declScope, declFileScope, decl, linkScope, linkFileScope, link)) continue;
    // only a type written without type arguments stands for its parameterised forms
    if (link->type.find('<') != -1) return false;
    // the type as a link writes it: no modifiers, a type parameter by its erasure, a nested
    // type's outer types joined as in a link ("Map.Entry" is "Map::Entry")
    Argument bare(*decl);
    bare.type = dotsAsScopes(eraseTypeParameter(withoutParameterModifiers(decl->type), typeParams));
    const Argument *used = decl;
    if (bare.type != decl->type)
    {
      if (matchArgument2(declScope, declFileScope, &bare, linkScope, linkFileScope, link))
        continue;
      used = &bare;
    }
    if (!sameErasedType(used->canType, link->canType)) return false;
  }
  return true;
}

void mergeArguments(ArgumentList *srcAl, ArgumentList *dstAl, bool forceNameOverwrite)
{
  if (srcAl == nullptr || dstAl == nullptr || srcAl->count() != dstAl->count()) return;
  for (uint k = 0; k < srcAl->count(); k++)
  {
    Argument *srcA = srcAl->at(k);
    Argument *dstA = dstAl->at(k);

    if (srcA->defval.isEmpty() && !dstA->defval.isEmpty())
      srcA->defval = dstA->defval;
    else if (!srcA->defval.isEmpty() && dstA->defval.isEmpty())
      dstA->defval = srcA->defval;

    foldQualifierName(srcA);
    foldQualifierName(dstA);

    if (srcA->type == dstA->type)
    {
      if (srcA->name.isEmpty() && !dstA->name.isEmpty())
      {
        srcA->type = dstA->type;
        srcA->name = dstA->name;
      }
      else if (!srcA->name.isEmpty() && dstA->name.isEmpty())
      {
        dstA->type = srcA->type;
        dstA->name = srcA->name;
      }
      else if (!srcA->name.isEmpty() && !dstA->name.isEmpty())
      {
        if (forceNameOverwrite)
          srcA->name = dstA->name;
        else if (srcA->docs.isEmpty() && !dstA->docs.isEmpty())
          srcA->name = dstA->name;
        else if (!srcA->docs.isEmpty() && dstA->docs.isEmpty())
          dstA->name = srcA->name;
      }
    }
    else
    {
      srcA->type = srcA->type.stripWhiteSpace();
      dstA->type = dstA->type.stripWhiteSpace();
      if (srcA->type + " " + srcA->name == dstA->type)
      {
        srcA->type += " " + srcA->name;
        srcA->name = dstA->name;
      }
      else if (dstA->type + " " + dstA->name == srcA->type)
      {
        dstA->type += " " + dstA->name;
        dstA->name = srcA->name;
      }
      else if (srcA->name.isEmpty() && !dstA->name.isEmpty())
      {
        srcA->name = dstA->name;
      }
      else if (dstA->name.isEmpty() && !srcA->name.isEmpty())
      {
        dstA->name = srcA->name;
      }
    }

    // one side written with a scope prefix the other lacks
    int i1 = srcA->type.find("::");
    int i2 = dstA->type.find("::");
    if (i1 != -1 && i2 == -1 && srcA->type.mid((uint)i1 + 2) == dstA->type)
    {
      dstA->type = srcA->type.left((uint)i1 + 2) + dstA->type;
      dstA->name = srcA->name;
    }
    else if (i1 == -1 && i2 != -1 && dstA->type.mid((uint)i2 + 2) == srcA->type)
    {
      srcA->type = dstA->type.left((uint)i2 + 2) + srcA->type;
      srcA->name = dstA->name;
    }

    if (srcA->docs.isEmpty() && !dstA->docs.isEmpty())
      srcA->docs = dstA->docs;
    else if (dstA->docs.isEmpty() && !srcA->docs.isEmpty())
      dstA->docs = srcA->docs;
  }
}

// ---------------------------------------------------------------------------
// Inheritance distance

namespace
{

constexpr int kUnrelated = 100000;
constexpr int kMaxInheritanceDepth = 256;
constexpr int kUnbounded = INT_MAX;

/** What the walk over every inheritance path would find, kept per class pair. The answer of
 *  the walk from a class at some level follows from two figures: the fewest steps to the
 *  target and the longest path that avoids it (a path reaching the depth limit ends the walk
 *  with -1). Both are the same at every level, so they are computed once. */
class DistanceMemo
{
public:
  int distance(ClassDef *cd, ClassDef *bcd, int level)
  {
    uint64_t gen = classRelationGeneration();
    if (gen != m_generation)
    {
      m_longest.clear();
      m_shortest.clear();
      m_lineage.clear();
      m_generation = gen;
    }
    if (cd == bcd) return level;
    int remaining = kMaxInheritanceDepth - level;
    if (remaining < 0) return kUnrelated; // a caller past the limit: nothing to walk
    Lineage &lin = lineage(cd);
    if (lin.ancestors.count(bcd) == 0)
    {
      // Most pairs a lookup asks about are unrelated (every class with a member of the
      // name); for them the walk avoids nothing, so one figure per class answers them all
      // and no pair needs to be kept.
      if (lin.longest == kUnknown) lin.longest = longestAvoiding(cd, nullptr);
      if (lin.longest < remaining) return kUnrelated;
    }
    if (longestAvoiding(cd, bcd) >= remaining)
    {
      // the first path in walk order that hits the limit names the class of the warning
      ClassDef *deep = firstDeepClass(cd, bcd, remaining);
      warn_uncond("class %s seem to have a recursive inheritance relation!\n", deep->name().data());
      return -1;
    }
    int steps = shortest(cd, bcd);
    return steps == kUnbounded ? kUnrelated : level + steps;
  }

private:
  using Key = std::pair<const ClassDef *, const ClassDef *>;

  static ClassDef *bcdFor(BaseClassDef *link) { return link->classDef; }

  static constexpr int kUnknown = -2;
  /** The classes reached from a class through its base classes, and the longest base path
   *  from it (kUnknown until asked for). */
  struct Lineage
  {
    std::unordered_set<const ClassDef *> ancestors;
    int longest = kUnknown;
  };

  Lineage &lineage(ClassDef *cd)
  {
    auto it = m_lineage.find(cd);
    if (it == m_lineage.end())
    {
      std::unordered_set<const ClassDef *> seen;
      std::vector<ClassDef *> todo{cd};
      while (!todo.empty())
      {
        ClassDef *c = todo.back();
        todo.pop_back();
        if (BaseClassList *bcl = c->baseClasses())
          for (BaseClassDef *link : *bcl)
          {
            ClassDef *base = bcdFor(link);
            if (base && seen.insert(base).second) todo.push_back(base);
          }
      }
      it = m_lineage.emplace(cd, Lineage{std::move(seen), kUnknown}).first;
    }
    return it->second;
  }

  /** Length of the longest base path from \a cd whose classes are all not \a bcd;
   *  kUnbounded when such a path can loop. */
  int longestAvoiding(ClassDef *cd, ClassDef *bcd)
  {
    std::map<const ClassDef *, int> onPath;
    return longestRec(cd, bcd, onPath);
  }

  int longestRec(ClassDef *cd, ClassDef *bcd, std::map<const ClassDef *, int> &onPath)
  {
    Key key(cd, bcd);
    auto it = m_longest.find(key);
    if (it != m_longest.end()) return it->second;
    if (onPath.count(cd)) return kUnbounded; // a cycle that avoids the target
    onPath[cd] = 1;
    int best = 0;
    if (BaseClassList *bcl = cd->baseClasses())
    {
      for (BaseClassDef *link : *bcl)
      {
        ClassDef *base = bcdFor(link);
        if (base == nullptr || base == bcd) continue;
        int sub = longestRec(base, bcd, onPath);
        if (sub == kUnbounded)
        {
          best = kUnbounded;
          break;
        }
        best = std::max(best, sub + 1);
      }
    }
    onPath.erase(cd);
    // an unbounded answer is final too: the cycle that made it is reachable from this class
    m_longest.emplace(key, best);
    return best;
  }

  ClassDef *firstDeepClass(ClassDef *cd, ClassDef *bcd, int remaining)
  {
    while (remaining > 0)
    {
      ClassDef *next = nullptr;
      for (BaseClassDef *link : *cd->baseClasses())
      {
        ClassDef *base = bcdFor(link);
        if (base == nullptr || base == bcd) continue;
        if (longestAvoiding(base, bcd) >= remaining - 1)
        {
          next = base;
          break;
        }
      }
      if (next == nullptr) break;
      cd = next;
      remaining--;
    }
    return cd;
  }

  int shortest(ClassDef *cd, ClassDef *bcd)
  {
    Key key(cd, bcd);
    auto it = m_shortest.find(key);
    if (it != m_shortest.end()) return it->second;
    std::map<const ClassDef *, int> dist;
    std::deque<ClassDef *> queue;
    dist[cd] = 0;
    queue.push_back(cd);
    int answer = kUnbounded;
    while (!queue.empty() && answer == kUnbounded)
    {
      ClassDef *c = queue.front();
      queue.pop_front();
      BaseClassList *bcl = c->baseClasses();
      if (bcl == nullptr) continue;
      for (BaseClassDef *link : *bcl)
      {
        ClassDef *base = bcdFor(link);
        if (base == nullptr || dist.count(base)) continue;
        dist[base] = dist[c] + 1;
        if (base == bcd)
        {
          answer = dist[base];
          break;
        }
        queue.push_back(base);
      }
    }
    m_shortest.emplace(key, answer);
    return answer;
  }

  uint64_t m_generation = ~0ULL;
  std::map<Key, int> m_longest;
  std::map<Key, int> m_shortest;
  std::unordered_map<const ClassDef *, Lineage> m_lineage;
};

} // namespace

int minClassDistance(const ClassDef *cd, const ClassDef *bcd, int level)
{
  if (cd == nullptr || bcd == nullptr) return kUnrelated;
  if (bcd->compoundType() == ClassDef::Category && bcd->categoryOf()) bcd = bcd->categoryOf();
  static DistanceMemo memo;
  return memo.distance(const_cast<ClassDef *>(cd), const_cast<ClassDef *>(bcd), level);
}

namespace
{
/** The kind of the template parameter at \a k of \a al, comparable across declarations: the
 *  parameters' own names as their positions, "class" as "typename", blanks only between
 *  words. */
QCString templateParameterKind(const ArgumentList *al, uint k)
{
  QCString result = rewriteWords(al->at(k)->type, false,
                                 [&](const QCString &word)
                                 {
                                   for (uint p = 0; p < al->count(); p++)
                                     if (!al->at(p)->name.isEmpty() && al->at(p)->name == word)
                                       return "$" + QCString().setNum((int)p);
                                   return word == "class" ? QCString("typename") : word;
                                 });
  // a blank counts only between two words
  QCString kind;
  for (uint k = 0; k < result.length(); k++)
  {
    char c = result.at(k);
    if (!isspace((uchar)c))
    {
      kind += c;
      continue;
    }
    uint next = k;
    while (next < result.length() && isspace((uchar)result.at(next)))
      next++;
    if (!kind.isEmpty() && next < result.length() && isIdChar(kind.at(kind.length() - 1)) &&
        (isIdChar(result.at(next)) || result.at(next) == '$'))
      kind += ' ';
    k = next - 1;
  }
  return kind;
}
} // namespace

bool sameTemplateParameters(const ArgumentList *a, const ArgumentList *b)
{
  if (a == nullptr || b == nullptr)
    return (a == nullptr || a->count() == 0) == (b == nullptr || b->count() == 0);
  if (a->count() != b->count()) return false;
  for (uint k = 0; k < a->count(); k++)
    if (templateParameterKind(a, k) != templateParameterKind(b, k)) return false;
  return true;
}
