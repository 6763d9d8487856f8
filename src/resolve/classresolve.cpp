// Class and typedef resolution: which class, typedef or namespace a written name denotes.

#include "classresolve.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "defargs.h"
#include "filedef.h"
#include "linkify.h"
#include "lookupinfo.h"
#include "memberdef.h"
#include "membername.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "qcache.h"
#include "quorvex.h"
#include "textescape.h"
#include "util.h"

namespace
{

// Distances at or above this are "not found".
constexpr int kNoDistance = 10000;
// Alias chains longer than this are taken for a cycle.
constexpr int kMaxAliasSteps = 10;

/** Typedefs whose resolution is in progress: a typedef that refers to itself ends in null. */
std::unordered_map<std::string, MemberDef *> &resolvedTypedefs()
{
  static std::unordered_map<std::string, MemberDef *> dict(17);
  return dict;
}

/** Namespaces already searched within one accessibility question. */
std::unordered_set<std::string> &visitedNamespaces()
{
  static std::unordered_set<std::string> set(17);
  return set;
}

/** Keys whose resolution is running: a lookup of one of them from inside its own resolution
 *  gets null, like the empty cache entry made before the search. */
std::unordered_set<std::string> &runningKeys()
{
  static std::unordered_set<std::string> set;
  return set;
}

/** The questions an accessibility test is in the middle of; a repeated one is answered -1.
 *  Like a fixed array it stops recording when full; deeper questions still end. */
class AccessStack
{
public:
  struct AccessElem
  {
    Definition *scope;
    FileDef *fileScope;
    Definition *item;
    // the caller's qualifier, which outlives the entry: entries are popped before it returns
    const QCString *expScope;
  };
  void push(Definition *scope, FileDef *fs, Definition *item)
  {
    if (m_elements.size() < kMaxElements)
      m_elements.push_back({scope, fs, item, nullptr});
    else
      m_overflow++;
  }
  void push(Definition *scope, FileDef *fs, Definition *item, const QCString &expScope)
  {
    if (m_elements.size() < kMaxElements)
      m_elements.push_back({scope, fs, item, &expScope});
    else
      m_overflow++;
  }
  void pop()
  {
    // pops match pushes, so a push that was not recorded is matched by a pop that removes nothing
    if (m_overflow > 0)
      m_overflow--;
    else if (!m_elements.empty())
      m_elements.pop_back();
  }
  bool find(Definition *scope, FileDef *fs, Definition *item) const
  {
    for (const AccessElem &e : m_elements)
      if (e.scope == scope && e.fileScope == fs && e.item == item) return true;
    return false;
  }
  bool find(Definition *scope, FileDef *fs, Definition *item, const QCString &expScope) const
  {
    for (const AccessElem &e : m_elements)
      if (e.scope == scope && e.fileScope == fs && e.item == item && e.expScope &&
          e.expScope->isNull() == expScope.isNull() && *e.expScope == expScope)
        return true;
    return false;
  }

private:
  static constexpr size_t kMaxElements = 1000;
  std::vector<AccessElem> m_elements;
  size_t m_overflow = 0;
};

inline bool isClass(const Definition *d)
{
  return d && d->definitionType() == DefinitionIntf::TypeClass;
}
inline bool isNamespace(const Definition *d)
{
  return d && d->definitionType() == DefinitionIntf::TypeNamespace;
}
inline bool isFile(const Definition *d)
{
  return d && d->definitionType() == DefinitionIntf::TypeFile;
}
inline bool isMember(const Definition *d)
{
  return d && d->definitionType() == DefinitionIntf::TypeMember;
}

/** Cuts the qualifier off \a name and returns it with its namespace aliases replaced. */
QCString splitQualifier(QCString &name)
{
  QCString explicitScopePart;
  int qualifierIndex = computeQualifiedIndex(name);
  if (qualifierIndex != -1)
  {
    explicitScopePart = name.left((uint)qualifierIndex);
    replaceNamespaceAliases(explicitScopePart, (int)explicitScopePart.length());
    name = name.mid((uint)qualifierIndex + 2);
  }
  return explicitScopePart;
}

/** Calls \a fn for each symbol of a symbol-map value, in registration order. The symbols are
 *  taken first: judging one may register more under the same name. */
template <class Fn> void forEachSymbol(DefinitionIntf *di, Fn fn)
{
  if (di->definitionType() != DefinitionIntf::TypeSymbolList)
  {
    fn(static_cast<Definition *>(di));
    return;
  }
  std::vector<Definition *> symbols;
  for (Definition *d : *static_cast<DefinitionList *>(di))
    symbols.push_back(d);
  for (Definition *d : symbols)
    fn(d);
}

/** Whether \a d can answer a lookup of a class: a class, a typedef or an enumeration. */
bool isClassCandidate(Definition *d)
{
  if (isClass(d)) return true;
  if (!isMember(d)) return false;
  auto *md = static_cast<MemberDef *>(d);
  return md->isTypedef() || md->isEnumerate();
}

/** The candidates of one list of symbols, and the list's length and the map's removals when
 *  they were picked. */
struct ClassCandidates
{
  uint count = 0;
  unsigned long removals = 0;
  std::vector<Definition *> symbols;
};
// A common name ("get", "size") has hundreds of members and next to no class: each lookup of
// it would look at every one of them.
constexpr uint kCandidateListMin = 16;
bool g_keepCandidates = false;
std::unordered_map<const DefinitionIntf *, ClassCandidates> g_classCandidates;

/** Calls \a fn for each symbol of \a di that isClassCandidate() accepts, in their order. */
template <class Fn> void forEachClassCandidate(DefinitionIntf *di, Fn fn)
{
  if (!g_keepCandidates || di->definitionType() != DefinitionIntf::TypeSymbolList ||
      static_cast<DefinitionList *>(di)->count() < kCandidateListMin)
  {
    forEachSymbol(di,
                  [&](Definition *d)
                  {
                    if (isClassCandidate(d)) fn(d);
                  });
    return;
  }
  auto *list = static_cast<DefinitionList *>(di);
  ClassCandidates &known = g_classCandidates[di];
  if (known.count != list->count() || known.removals != Definition::symbolMapRemovals())
  {
    known.symbols.clear();
    for (Definition *d : *list)
      if (isClassCandidate(d)) known.symbols.push_back(d);
    known.count = list->count();
    known.removals = Definition::symbolMapRemovals();
  }
  // a lookup made by fn may pick the candidates of this list again
  std::vector<Definition *> symbols = known.symbols;
  for (Definition *d : symbols)
    fn(d);
}

template <class Dict> bool hasEntries(const Dict *d)
{
  return d != nullptr && d->count() > 0;
}

/** The classes among the symbols named in using declarations. */
template <class Fn> bool anyUsedClass(const SDict<Definition> *decls, Fn fn)
{
  if (decls == nullptr) return false;
  for (Definition *d : *decls)
    if (isClass(d) && fn(static_cast<ClassDef *>(d))) return true;
  return false;
}

SDict<Definition> *usedDeclarationsOf(Definition *d)
{
  if (isNamespace(d)) return static_cast<NamespaceDef *>(d)->getUsedDefinitions();
  if (isFile(d)) return static_cast<FileDef *>(d)->getUsedDefinitions();
  return nullptr;
}

NamespaceSDict *usedNamespacesOf(Definition *d)
{
  if (isNamespace(d)) return static_cast<NamespaceDef *>(d)->getUsedNamespaces();
  if (isFile(d)) return static_cast<FileDef *>(d)->getUsedNamespaces();
  return nullptr;
}

Definition *followPath(Definition *start, FileDef *fileScope, const QCString &path);

/** The class of \a cl whose local name is \a localName, or null. */
ClassDef *endOfPathIsUsedClass(const SDict<Definition> *cl, const QCString &localName)
{
  ClassDef *found = nullptr;
  anyUsedClass(cl,
               [&](ClassDef *cd)
               {
                 if (cd->localName() != localName) return false;
                 found = cd;
                 return true;
               });
  return found;
}

bool accessibleViaUsingClass(const SDict<Definition> *cl, FileDef *fileScope, Definition *item,
                             const QCString &explicitScopePart = QCString())
{
  return anyUsedClass(cl,
                      [&](ClassDef *ucd)
                      {
                        Definition *sc = explicitScopePart.isEmpty()
                                             ? ucd
                                             : followPath(ucd, fileScope, explicitScopePart);
                        return sc != nullptr && sc == item;
                      });
}

/** One query of accessibleViaUsingNamespace: its answer for a namespace depends only on that
 *  namespace, the file scope, the item and the qualifier, never on the path that led to it, so
 *  each namespace's used namespaces are searched once. Forgetting a namespace on the way back
 *  would walk every path through modules that import each other, exponential in their number. */
bool searchUsedNamespaces(const NamespaceSDict *nl, FileDef *fileScope, Definition *item,
                          const QCString &explicitScopePart,
                          std::unordered_set<const NamespaceDef *> &visited)
{
  if (nl == nullptr) return false;
  for (NamespaceDef *und : *nl)
  {
    Definition *sc =
        explicitScopePart.isEmpty() ? und : followPath(und, fileScope, explicitScopePart);
    if (sc && item->getOuterScope() == sc) return true;
    if (und->getUsedNamespaces() && visited.insert(und).second &&
        searchUsedNamespaces(und->getUsedNamespaces(), fileScope, item, explicitScopePart,
                             visited))
      return true;
  }
  return false;
}

bool accessibleViaUsingNamespace(const NamespaceSDict *nl, FileDef *fileScope, Definition *item,
                                 const QCString &explicitScopePart = QCString())
{
  std::unordered_set<const NamespaceDef *> visited;
  return searchUsedNamespaces(nl, fileScope, item, explicitScopePart, visited);
}

/** True when \a item is a member type of a class whose member types an import on demand of
 *  \a fileScope makes visible. */
bool inImportedClassScope(FileDef *fileScope, Definition *item)
{
  if (fileScope == nullptr) return false;
  for (ClassDef *cd : fileScope->getImportedClassScopes())
    if (item->getOuterScope() == cd) return true;
  return false;
}

/** True when the Java file \a fileScope sees \a item through one of its imports on demand:
 *  a package's or a class's member types ("import p.*;", "import p.C.*;"). */
bool importedOnDemand(FileDef *fileScope, Definition *item)
{
  if (fileScope == nullptr || fileScope->getLanguage() != SrcLangExt_Java) return false;
  if (inImportedClassScope(fileScope, item)) return true;
  if (NamespaceSDict *nl = fileScope->getUsedNamespaces())
    for (NamespaceDef *nd : *nl)
      if (item->getOuterScope() == nd) return true;
  return false;
}

/** The typedef among the symbols \a di that is nearest to \a scope seen from \a fileScope, or
 *  null. The accessibility tests it makes start afresh and read only the model. */
MemberDef *nearestTypedef(Definition *scope, FileDef *fileScope, DefinitionIntf *di)
{
  MemberDef *bestMatch = nullptr;
  int minDist = kNoDistance;
  auto judge = [&](Definition *d)
  {
    if (!isMember(d)) return;
    auto *md = static_cast<MemberDef *>(d);
    if (!md->isTypedef()) return;
    int distance = isAccessibleFromWithExpScope(scope, fileScope, md, QCString(""));
    if (distance != -1 && distance < minDist)
    {
      minDist = distance;
      bestMatch = md;
    }
  };
  forEachClassCandidate(di, judge);
  return bestMatch;
}

/** The answers of nearestTypedef() while a lookup runs. A lookup changes nothing those
 *  answers read, and the candidates of one name ask the same questions again and again (each
 *  qualifier, each enclosing scope); the answers are forgotten when the outermost lookup
 *  returns, since the model may change between lookups. */
class TypedefChoices
{
public:
  /** Marks a lookup running for as long as it lives. */
  class Frame
  {
  public:
    Frame() { instance().m_depth++; }
    ~Frame()
    {
      TypedefChoices &c = instance();
      // stale answers are told apart by their generation rather than cleared one by one
      if (--c.m_depth == 0) c.m_generation++;
    }
    Frame(const Frame &) = delete;
    Frame &operator=(const Frame &) = delete;
  };

  static MemberDef *nearest(Definition *scope, FileDef *fileScope, DefinitionIntf *di)
  {
    TypedefChoices &c = instance();
    if (c.m_depth == 0) return nearestTypedef(scope, fileScope, di);
    Key key{scope, fileScope, di};
    auto it = c.m_answers.find(key);
    if (it != c.m_answers.end() && it->second.generation == c.m_generation)
      return it->second.typeDef;
    MemberDef *md = nearestTypedef(scope, fileScope, di);
    if (c.m_answers.size() >= kMaxAnswers) c.m_answers.clear();
    c.m_answers[key] = Answer{md, c.m_generation};
    return md;
  }

private:
  static TypedefChoices &instance()
  {
    static TypedefChoices choices;
    return choices;
  }
  struct Key
  {
    Definition *scope;
    FileDef *fileScope;
    DefinitionIntf *symbols;
    bool operator==(const Key &o) const
    {
      return scope == o.scope && fileScope == o.fileScope && symbols == o.symbols;
    }
  };
  struct KeyHash
  {
    size_t operator()(const Key &k) const
    {
      size_t h = std::hash<const void *>()(k.scope);
      h = h * 31 + std::hash<const void *>()(k.fileScope);
      return h * 31 + std::hash<const void *>()(k.symbols);
    }
  };
  struct Answer
  {
    MemberDef *typeDef;
    uint64_t generation;
  };
  static constexpr size_t kMaxAnswers = 4096;
  std::unordered_map<Key, Answer, KeyHash> m_answers;
  int m_depth = 0;
  uint64_t m_generation = 0;
};

/** The typedef visible from \a scope that \a name is, or null. */
MemberDef *typedefNamed(Definition *scope, FileDef *fileScope, const QCString &name)
{
  if (name.isEmpty() || Quorvex::symbolMap == nullptr) return nullptr;
  DefinitionIntf *di = Quorvex::symbolMap->find(name);
  return di ? TypedefChoices::nearest(scope, fileScope, di) : nullptr;
}

/** Where the qualifier \a path leads when read from \a start, or null. */
Definition *followPath(Definition *start, FileDef *fileScope, const QCString &path)
{
  Definition *current = start;
  int l = 0, is = 0, ps = 0;
  while (current && (is = getScopeFragment(path, ps, &l)) != -1)
  {
    QCString qualScopePart = path.mid((uint)is, (uint)l);
    Definition *next;
    if (MemberDef *typeDef = typedefNamed(current, fileScope, qualScopePart))
    {
      // a typedef standing for a class ends the path there; otherwise its type is looked for
      if (ClassDef *cd = newResolveTypedef(fileScope, typeDef)) return cd;
      const char *type = typeDef->typeString();
      next = current->findInnerCompound(type && *type ? type : nullptr);
    }
    else
    {
      next = current->findInnerCompound(qualScopePart);
    }
    if (next == nullptr && (isNamespace(current) || isFile(current)))
      next = endOfPathIsUsedClass(usedDeclarationsOf(current), qualScopePart);
    current = next;
    ps = is + l;
  }
  return current;
}

AccessStack &accessStack()
{
  static AccessStack stack;
  return stack;
}

AccessStack &accessStackWithExpScope()
{
  static AccessStack stack;
  return stack;
}

ClassDef *getResolvedClassRec(Definition *scope, FileDef *fileScope, const char *n,
                              MemberDef **pTypeDef, QCString *pTemplSpec, QCString *pResolvedType);

/** Judges one candidate \a d for the name and keeps it in the best values when it is nearer. */
void getResolvedSymbol(Definition *scope, FileDef *fileScope, Definition *d,
                       const QCString &explicitScopePart, ArgumentList *actTemplParams,
                       int &minDistance, ClassDef *&bestMatch, MemberDef *&bestTypedef,
                       QCString &bestTemplSpec, QCString &bestResolvedType, bool &ambiguous)
{
  bool classCandidate = isClass(d);
  MemberDef *md = isMember(d) ? static_cast<MemberDef *>(d) : nullptr;
  if (!classCandidate && !(md && (md->isTypedef() || md->isEnumerate()))) return;

  visitedNamespaces().clear();
  int distance = isAccessibleFromWithExpScope(scope, fileScope, d, explicitScopePart);
  if (distance == -1) return;

  if (classCandidate)
  {
    auto *cd = static_cast<ClassDef *>(d);
    if (cd->isTemplateArgument()) return;
    // two Java imports on demand that both hold the name leave it unresolved
    if (distance == minDistance && bestMatch && bestMatch != cd && explicitScopePart.isEmpty() &&
        importedOnDemand(fileScope, cd) && importedOnDemand(fileScope, bestMatch))
      ambiguous = true;
    if (distance < minDistance) ambiguous = false;
    bool usedNamespaceWins = false;
    if (distance == minDistance && fileScope && fileScope->getUsedNamespaces() && bestMatch &&
        isNamespace(d->getOuterScope()) && bestMatch->getOuterScope() == Quorvex::globalScope)
      usedNamespaceWins = true; // a class of a used namespace beats a global one
    if (distance < minDistance || usedNamespaceWins)
    {
      minDistance = distance;
      bestMatch = cd;
      bestTypedef = nullptr;
      bestTemplSpec.resize(0);
      bestResolvedType = cd->qualifiedName();
    }
  }
  else if (md->isTypedef())
  {
    QCString args = md->argsString();
    // a typedef with arguments is a function pointer, never a class
    if (args.isEmpty() && distance < minDistance)
    {
      minDistance = distance;
      MemberDef *enumType = nullptr;
      QCString spec, type;
      ClassDef *cd = newResolveTypedef(fileScope, md, &enumType, &spec, &type, actTemplParams);
      if (cd)
      {
        bestMatch = cd;
        bestTypedef = md;
        bestTemplSpec = spec;
        bestResolvedType = type;
      }
      else if (enumType)
      {
        bestMatch = nullptr;
        bestTypedef = enumType;
        bestTemplSpec = "";
        bestResolvedType = enumType->qualifiedName();
      }
      else if (md->isReference())
      {
        bestMatch = nullptr;
        bestTypedef = md;
        bestTemplSpec = spec;
        bestResolvedType = type;
      }
      else
      {
        bestMatch = nullptr;
        bestTypedef = md;
        bestTemplSpec.resize(0);
        bestResolvedType.resize(0);
      }
    }
  }
  else if (distance < minDistance) // an enum
  {
    minDistance = distance;
    bestMatch = nullptr;
    bestTypedef = md;
    bestTemplSpec = "";
    bestResolvedType = md->qualifiedName();
  }
}

/** The cache key: scope, name, qualifier and, when the file has using statements, the file. */
std::string lookupKey(Definition *scope, const QCString &name, const QCString &explicitScopePart,
                      FileDef *fileScope, bool hasUsingStatements)
{
  const QCString &scopeName = scope->name();
  std::string key;
  key.reserve(scopeName.length() + name.length() + explicitScopePart.length() + 3 +
              (hasUsingStatements ? fileScope->absFilePath().length() + 1 : 0));
  key.append(scopeName.data() ? scopeName.data() : "", scopeName.length());
  key += '+';
  key.append(name.data(), name.length());
  key += '+';
  if (!explicitScopePart.isEmpty())
    key.append(explicitScopePart.data(), explicitScopePart.length());
  if (hasUsingStatements)
  {
    key += '+';
    const QCString &path = fileScope->absFilePath();
    if (!path.isEmpty()) key.append(path.data(), path.length());
  }
  return key;
}

ClassDef *getResolvedClassRec(Definition *scope, FileDef *fileScope, const char *n,
                              MemberDef **pTypeDef, QCString *pTemplSpec, QCString *pResolvedType)
{
  if (Quorvex::symbolMap == nullptr || scope == nullptr) return nullptr;
  TypedefChoices::Frame frame;
  // removeRedundantWhiteSpace() remembers its answers: the same few names come back
  QCString name = removeRedundantWhiteSpace(n);
  QCString strippedTemplateParams;
  if (name.find('<') != -1) name = stripTemplateSpecifiersFromScope(name, true, &strippedTemplateParams);

  QCString explicitScopePart = splitQualifier(name);
  if (name.isEmpty()) return nullptr;

  DefinitionIntf *di = Quorvex::symbolMap->find(name);
  if (di == nullptr)
  {
    // an Objective-C protocol; most names are neither, so the key is built in a kept buffer
    static std::string protocolName;
    protocolName.assign(name.data(), name.length());
    protocolName += "-p";
    di = Quorvex::symbolMap->find(protocolName.c_str());
  }
  if (di == nullptr) return nullptr;

  bool hasUsingStatements = fileScope && (hasEntries(fileScope->getUsedNamespaces()) ||
                                          hasEntries(fileScope->getUsedDefinitions()) ||
                                          !fileScope->getImportedClassScopes().empty());
  std::string key = lookupKey(scope, name, explicitScopePart, fileScope, hasUsingStatements);

  QCache<LookupInfo> *cache = Quorvex::lookupCache;
  if (cache)
  {
    if (LookupInfo *pval = cache->find(key))
    {
      if (pTemplSpec) *pTemplSpec = pval->templSpec;
      if (pTypeDef) *pTypeDef = pval->typeDef;
      if (pResolvedType) *pResolvedType = pval->resolvedType;
      return pval->classDef;
    }
    // an empty answer first: a lookup of the same key from inside this one gets null
    cache->insert(key.c_str(), std::make_unique<LookupInfo>());
  }
  // The empty entry may be evicted by the lookups made meanwhile; the running keys give the
  // same empty answer then, so no answer depends on the cache's size.
  if (!runningKeys().insert(key).second)
  {
    if (pTemplSpec) pTemplSpec->resize(0);
    if (pTypeDef) *pTypeDef = nullptr;
    if (pResolvedType) pResolvedType->resize(0);
    return nullptr;
  }

  // parsed only now: a cache hit needs no argument list
  std::unique_ptr<ArgumentList> actTemplParams;
  if (!strippedTemplateParams.isEmpty())
  {
    actTemplParams = std::make_unique<ArgumentList>();
    stringToArgumentList(strippedTemplateParams, actTemplParams.get());
  }

  int minDistance = kNoDistance;
  ClassDef *bestMatch = nullptr;
  MemberDef *bestTypedef = nullptr;
  QCString bestTemplSpec, bestResolvedType;
  bool ambiguous = false;
  forEachClassCandidate(di,
                [&](Definition *d)
                {
                  getResolvedSymbol(scope, fileScope, d, explicitScopePart, actTemplParams.get(),
                                    minDistance, bestMatch, bestTypedef, bestTemplSpec,
                                    bestResolvedType, ambiguous);
                });
  if (ambiguous && bestMatch)
  {
    bestMatch = nullptr;
    bestTemplSpec.resize(0);
    bestResolvedType.resize(0);
  }

  if (pTypeDef) *pTypeDef = bestTypedef;
  if (pTemplSpec) *pTemplSpec = bestTemplSpec;
  if (pResolvedType) *pResolvedType = bestResolvedType;

  if (cache)
  {
    if (LookupInfo *pval = cache->find(key))
    {
      pval->classDef = bestMatch;
      pval->typeDef = bestTypedef;
      pval->templSpec = bestTemplSpec;
      pval->resolvedType = bestResolvedType;
    }
    else // evicted by the lookups made meanwhile
    {
      cache->insert(key.c_str(), std::make_unique<LookupInfo>(bestMatch, bestTypedef, bestTemplSpec,
                                                              bestResolvedType));
    }
  }
  runningKeys().erase(key);
  return bestMatch;
}

/** The C# generic that \a type ("N.Box<int, string>", its type argument list starting at
 *  \a lt) names from \a scope, or null when the list does not end the type or there is none
 *  with that many type parameters. */
ClassDef *csharpGenericNamed(Definition *scope, FileDef *fileScope, const QCString &type, int lt)
{
  int depth = 0, close = -1;
  for (int k = lt; k < (int)type.length() && close == -1; k++)
  {
    if (type.at((uint)k) == '<')
      depth++;
    else if (type.at((uint)k) == '>' && --depth == 0)
      close = k;
  }
  if (close != (int)type.length() - 1) return nullptr;
  int arity = genericArityAt(type.data(), (int)type.length(), lt);
  QCString name = substitute(type.left((uint)lt).stripWhiteSpace(), ".", "::");
  return arity > 0 ? findGenericClass(scope, fileScope, name, arity) : nullptr;
}

} // namespace

ClassDef *newResolveTypedef(FileDef *fileScope, MemberDef *md, MemberDef **pMemType,
                            QCString *pTemplSpec, QCString *pResolvedType,
                            ArgumentList *actTemplParams)
{
  if (md->isTypedefValCached())
  {
    ClassDef *result = md->getCachedTypedefVal();
    if (pTemplSpec) *pTemplSpec = md->getCachedTypedefTemplSpec();
    if (pResolvedType) *pResolvedType = md->getCachedResolvedTypedef();
    return result;
  }
  std::string qname = md->qualifiedName().str();
  auto &inProgress = resolvedTypedefs();
  if (inProgress.find(qname) != inProgress.end()) return nullptr; // refers to itself
  inProgress.emplace(qname, md);

  ClassDef *typeClass = md->getClassDef();
  QCString type = md->typeString();
  if (typeClass && typeClass->isTemplate() && actTemplParams && actTemplParams->count() > 0)
    type =
        substituteTemplateArgumentsInString(type, typeClass->templateArguments(), actTemplParams);
  QCString typedefValue = type;
  int tl = (int)type.length();
  int ip = tl - 1;
  while (ip >= 0 &&
         (type.at((uint)ip) == '*' || type.at((uint)ip) == '&' || type.at((uint)ip) == ' '))
    ip--;
  type = type.left((uint)(ip + 1));
  type.stripPrefix("const ");
  type.stripPrefix("struct ");
  type.stripPrefix("union ");
  int sp = 0;
  while (sp < (int)type.length() && type.at((uint)sp) == ' ')
    sp++;

  MemberDef *memTypeDef = nullptr;
  ClassDef *result = getResolvedClassRec(md->getOuterScope(), fileScope, type, &memTypeDef, nullptr,
                                         pResolvedType);
  if (memTypeDef && memTypeDef->isTypedef())
  {
    result = newResolveTypedef(fileScope, memTypeDef, pMemType, pTemplSpec);
  }
  else
  {
    if (memTypeDef && memTypeDef->isEnumerate() && pMemType) *pMemType = memTypeDef;
    if (result == nullptr)
    {
      // the typedef may name a specialisation the model does not hold: try the template
      // the scope ends at the last "::" outside the template lists: "in::W<in::A>" is W
      // of in with the arguments <in::A>
      const uint localLen = stripScope(type).length();
      int si = localLen < type.length() ? (int)(type.length() - localLen) - 2 : -1;
      int i = type.find('<');
      if (md->getLanguage() == SrcLangExt_CSharp && i != -1)
      {
        // a C# generic is a type of its own: the alias stands for the one with as many type
        // parameters as it gives arguments, never for a namesake with another number
        if (pTemplSpec) *pTemplSpec = type.mid((uint)i);
        result = csharpGenericNamed(md->getOuterScope(), fileScope, type, i);
      }
      else if (si == -1 && i != -1)
      {
        if (pTemplSpec) *pTemplSpec = type.mid((uint)i);
        result = getResolvedClassRec(md->getOuterScope(), fileScope, type.left((uint)i), nullptr,
                                     nullptr, pResolvedType);
      }
      else if (si != -1)
      {
        i = type.find('<', si);
        if (i == -1)
          i = (int)type.length();
        else if (pTemplSpec)
          *pTemplSpec = type.mid((uint)i);
        result = getResolvedClassRec(md->getOuterScope(), fileScope,
                                     stripTemplateSpecifiersFromScope(type.left((uint)i), false),
                                     nullptr, nullptr, pResolvedType);
      }
    }
  }

  if (pResolvedType)
  {
    if (result)
    {
      *pResolvedType = result->qualifiedName();
      if (sp > 0) pResolvedType->prepend(typedefValue.left((uint)sp));
      if (ip < tl - 1) *pResolvedType += typedefValue.mid((uint)(ip + 1));
    }
    else
    {
      *pResolvedType = typedefValue;
    }
  }

  // classes made up while parsing code fragments go away again: never keep them
  if (result && result->getDefFileName() != "<code>")
    md->cacheTypedefVal(result, pTemplSpec ? *pTemplSpec : QCString(""),
                        pResolvedType ? *pResolvedType : QCString(""));

  inProgress.erase(qname);
  return result;
}

int isAccessibleFrom(Definition *scope, FileDef *fileScope, Definition *item)
{
  if (scope == nullptr || item == nullptr) return -1;
  AccessStack &stack = accessStack();
  if (stack.find(scope, fileScope, item)) return -1;
  stack.push(scope, fileScope, item);

  int result = 0;
  Definition *itemScope = item->getOuterScope();
  bool memberAccessibleFromScope =
      isMember(item) && isClass(itemScope) && isClass(scope) &&
      static_cast<ClassDef *>(scope)->isAccessibleMember(static_cast<MemberDef *>(item));
  bool nestedClassInsideBaseClass =
      isClass(item) && isClass(itemScope) && isClass(scope) &&
      static_cast<ClassDef *>(scope)->isBaseClass(static_cast<ClassDef *>(itemScope), true);

  if (itemScope == scope || memberAccessibleFromScope || nestedClassInsideBaseClass)
  {
    result = nestedClassInsideBaseClass ? 1 : 0;
  }
  else if (scope == Quorvex::globalScope)
  {
    if (fileScope && accessibleViaUsingClass(fileScope->getUsedDefinitions(), fileScope, item))
      result = 0;
    else if (fileScope &&
             (accessibleViaUsingNamespace(fileScope->getUsedNamespaces(), fileScope, item) ||
              inImportedClassScope(fileScope, item)))
      // in Java a single-type import wins over an import on demand
      result = fileScope->getLanguage() == SrcLangExt_Java ? 1 : 0;
    else
      result = -1;
  }
  else
  {
    if (isNamespace(scope) &&
        (accessibleViaUsingClass(usedDeclarationsOf(scope), fileScope, item) ||
         accessibleViaUsingNamespace(usedNamespacesOf(scope), fileScope, item)))
    {
      result = 0;
    }
    else
    {
      int i = isAccessibleFrom(scope->getOuterScope(), fileScope, item);
      result = i == -1 ? -1 : i + 2;
    }
  }
  stack.pop();
  return result;
}

int isAccessibleFromWithExpScope(Definition *scope, FileDef *fileScope, Definition *item,
                                 const QCString &explicitScopePart)
{
  if (explicitScopePart.isEmpty()) return isAccessibleFrom(scope, fileScope, item);
  if (scope == nullptr || item == nullptr) return -1;
  TypedefChoices::Frame frame;
  AccessStack &stack = accessStackWithExpScope();
  if (stack.find(scope, fileScope, item, explicitScopePart)) return -1;
  stack.push(scope, fileScope, item, explicitScopePart);

  int result = -1;
  Definition *newScope = followPath(scope, fileScope, explicitScopePart);
  if (newScope)
  {
    Definition *itemScope = item->getOuterScope();
    if (itemScope == newScope)
    {
      result = 0;
    }
    else if (isClass(itemScope) && isClass(newScope) &&
             static_cast<ClassDef *>(newScope)->isBaseClass(static_cast<ClassDef *>(itemScope),
                                                            true))
    {
      result = 1;
    }
    else
    {
      int i = -1;
      bool found = false;
      if (isNamespace(newScope))
      {
        auto *nscope = static_cast<NamespaceDef *>(newScope);
        visitedNamespaces().insert(nscope->name().str());
        // "using A::B" in the namespace makes B reachable as N::B
        found =
            anyUsedClass(nscope->getUsedDefinitions(), [&](ClassDef *cd) { return cd == item; });
        if (!found && nscope->getUsedNamespaces())
        {
          for (NamespaceDef *nd : *nscope->getUsedNamespaces())
          {
            if (visitedNamespaces().count(nd->name().str())) continue;
            i = isAccessibleFromWithExpScope(scope, fileScope, item, nd->name());
            if (i != -1)
            {
              found = true;
              break;
            }
          }
        }
      }
      if (found)
      {
        result = 0;
      }
      else
      {
        if (scope != Quorvex::globalScope)
          i = isAccessibleFromWithExpScope(scope->getOuterScope(), fileScope, item,
                                           explicitScopePart);
        result = i == -1 ? -1 : i + 2;
      }
    }
  }
  else
  {
    if (isNamespace(scope) &&
        accessibleViaUsingNamespace(static_cast<NamespaceDef *>(scope)->getUsedNamespaces(),
                                    fileScope, item, explicitScopePart))
    {
      result = 0;
    }
    else if (scope == Quorvex::globalScope)
    {
      result = (fileScope && accessibleViaUsingNamespace(fileScope->getUsedNamespaces(), fileScope,
                                                         item, explicitScopePart))
                   ? 0
                   : -1;
    }
    else
    {
      int i =
          isAccessibleFromWithExpScope(scope->getOuterScope(), fileScope, item, explicitScopePart);
      result = i == -1 ? -1 : i + 2;
    }
  }
  stack.pop();
  return result;
}

void replaceNamespaceAliases(QCString &scope, int i)
{
  // asked for every qualified name looked up; most projects define no alias at all
  if (Quorvex::namespaceAliasDict.isEmpty()) return;
  const QCString given = scope;
  int steps = 0;
  while (i > 0)
  {
    QCString ns = scope.left((uint)i);
    const QCString *target = Quorvex::namespaceAliasDict.find(ns);
    if (target)
    {
      if (steps == kMaxAliasSteps)
      {
        // a cycle of aliases would replace for ever; use the text reached
        warn_uncond("possible recursive namespace alias detected for %s!\n", given.data());
        return;
      }
      QCString t = *target; // copied: the dictionary's value outlives no change of scope
      scope = t + scope.mid((uint)i);
      i = (int)t.length();
      steps++;
    }
    if (i > 0 && ns == scope.left((uint)i)) break;
  }
}

void keepClassCandidates(bool on)
{
  g_keepCandidates = on;
  std::unordered_map<const DefinitionIntf *, ClassCandidates>().swap(g_classCandidates);
}

ClassDef *getResolvedClass(Definition *scope, FileDef *fileScope, const char *n,
                           MemberDef **pTypeDef, QCString *pTemplSpec, bool mayBeUnlinkable,
                           bool mayBeHidden, QCString *pResolvedType)
{
  static const bool optimizeOutputVhdl = Config_getBool("OPTIMIZE_OUTPUT_VHDL");
  resolvedTypedefs().clear();
  if (scope == nullptr || (!isClass(scope) && !isNamespace(scope)) ||
      (scope->getLanguage() == SrcLangExt_Java && n && strstr(n, "::") != nullptr))
    scope = Quorvex::globalScope;

  ClassDef *result;
  if (optimizeOutputVhdl)
    result = getClass(n);
  else
    result = getResolvedClassRec(scope, fileScope, n, pTypeDef, pTemplSpec, pResolvedType);
  if (result == nullptr) return nullptr;
  if (!mayBeUnlinkable && !result->isLinkable())
  {
    if (!mayBeHidden || !result->isHidden()) result = nullptr;
  }
  return result;
}

NamespaceDef *getResolvedNamespace(const char *name)
{
  if (name == nullptr || name[0] == '\0' || Quorvex::namespaceSDict == nullptr) return nullptr;
  const QCString *subst = Quorvex::namespaceAliasDict.find(name);
  if (subst == nullptr) return Quorvex::namespaceSDict->find(name);
  int count = 0;
  while (count < kMaxAliasSteps)
  {
    const QCString *next = Quorvex::namespaceAliasDict.find(*subst);
    if (next == nullptr) break;
    subst = next;
    count++;
  }
  if (count == kMaxAliasSteps)
    warn_uncond("possible recursive namespace alias detected for %s!\n", name);
  return Quorvex::namespaceSDict->find(*subst);
}

namespace
{

/** The answers for the parts of qualifiers while one resolveTypeDef() runs, by context and
 *  text. A qualifier is read from each enclosing scope in turn, and the template arguments of
 *  its parts hold qualifiers of their own, so without them the same parts are read again and
 *  again, more often the deeper the nesting. Nothing read changes while one runs. */
using ScopePartAnswers = std::unordered_map<std::string, QCString>;

QCString resolveTypeDefIn(Definition *context, const QCString &qualifiedName,
                          Definition **typedefContext, ScopePartAnswers &parts);

QCString resolveScopePart(Definition *context, const QCString &part, ScopePartAnswers &parts)
{
  std::string key(reinterpret_cast<const char *>(&context), sizeof(context));
  if (!part.isEmpty()) key.append(part.data(), part.length());
  auto it = parts.find(key);
  if (it != parts.end()) return it->second;
  QCString result = resolveTypeDefIn(context, part, nullptr, parts);
  parts.emplace(std::move(key), result);
  return result;
}

QCString resolveTypeDefIn(Definition *context, const QCString &qualifiedName,
                          Definition **typedefContext, ScopePartAnswers &parts)
{
  QCString result;
  if (qualifiedName.isEmpty()) return result;
  if (typedefContext) *typedefContext = context;

  int scopeIndex = qualifiedName.findRev("::");
  QCString resName = qualifiedName;
  if (scopeIndex != -1)
  {
    resName = qualifiedName.mid((uint)scopeIndex + 2);
    if (resName.isEmpty()) return result;
  }

  MemberDef *md = nullptr;
  for (Definition *mContext = context; mContext && md == nullptr;
       mContext = mContext->getOuterScope())
  {
    Definition *resScope = mContext;
    if (scopeIndex != -1)
    {
      QCString resScopeName = qualifiedName.left((uint)scopeIndex);
      int is = 0, ps = 0, l = 0;
      while ((is = getScopeFragment(resScopeName, ps, &l)) != -1)
      {
        QCString qualScopePart = resScopeName.mid((uint)is, (uint)l);
        QCString tmp = resolveScopePart(mContext, qualScopePart, parts);
        if (!tmp.isEmpty()) qualScopePart = tmp;
        resScope = resScope->findInnerCompound(qualScopePart);
        if (resScope == nullptr) break;
        ps = is + l;
      }
    }
    if (resScope == nullptr) continue;
    MemberNameSDict *mnd =
        isClass(resScope) ? Quorvex::memberNameSDict : Quorvex::functionNameSDict;
    MemberName *mn = mnd ? mnd->find(resName) : nullptr;
    if (mn == nullptr) continue;
    int minDist = -1;
    for (MemberDef *tmd : *mn)
    {
      if (!tmd->isTypedef()) continue;
      int dist = isAccessibleFrom(resScope, nullptr, tmd);
      if (dist != -1 && (md == nullptr || dist < minDist))
      {
        md = tmd;
        minDist = dist;
      }
    }
  }

  if (md)
  {
    result = md->typeString();
    QCString args = md->argsString();
    // function-pointer and array typedefs keep the part that follows the name
    if (args.find(")(") != -1 || args.find('[') != -1) result += args;
    if (typedefContext) *typedefContext = md->getOuterScope();
  }
  return result;
}

} // namespace

QCString resolveTypeDef(Definition *context, const QCString &qualifiedName,
                        Definition **typedefContext)
{
  ScopePartAnswers parts;
  return resolveTypeDefIn(context, qualifiedName, typedefContext, parts);
}

MemberDef *getMemberFromSymbol(Definition *scope, FileDef *fileScope, const char *n)
{
  if (scope == nullptr || (!isClass(scope) && !isNamespace(scope))) scope = Quorvex::globalScope;
  QCString name = n;
  if (name.isEmpty() || Quorvex::symbolMap == nullptr) return nullptr;

  QCString explicitScopePart = splitQualifier(name);
  if (name.isEmpty()) return nullptr;
  DefinitionIntf *di = Quorvex::symbolMap->find(name);
  if (di == nullptr) return nullptr;

  TypedefChoices::Frame frame;
  int minDistance = kNoDistance;
  MemberDef *bestMatch = nullptr;
  auto judge = [&](Definition *d)
  {
    if (!isMember(d)) return;
    visitedNamespaces().clear();
    int distance = isAccessibleFromWithExpScope(scope, fileScope, d, explicitScopePart);
    if (distance != -1 && distance < minDistance)
    {
      minDistance = distance;
      bestMatch = static_cast<MemberDef *>(d);
    }
  };
  forEachSymbol(di, judge);
  return bestMatch;
}

bool checkIfTypedef(Definition *scope, FileDef *fileScope, const char *n)
{
  MemberDef *md = getMemberFromSymbol(scope, fileScope, n);
  return md && md->isTypedef();
}
