#include "linkify.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "arguments.h"
#include "classdef.h"
#include "classlist.h"
#include "classresolve.h"
#include "collections.h"
#include "config.h"
#include "example.h"
#include "filedef.h"
#include "memberdef.h"
#include "memberlist.h"
#include "membername.h"
#include "namespacedef.h"
#include "outputgen.h"
#include "outputlist.h"
#include "qcache.h"
#include "qregexp.h"
#include "quorvex.h"
#include "refresolve.h"
#include "textescape.h"
#include "translator.h"
#include "util.h"

namespace
{

// The words of a declaration: a letter, "_" or a byte of 128 or more, then any run of those,
// digits and the characters that join the parts of a qualified name ("::", ".", "\", and "~"
// or "!" of destructors and finalizers, "$" of some languages' identifiers).
bool isWordStart(unsigned char c)
{
  return isalpha(c) || c == '_' || c >= 0x80;
}
bool isWordChar(unsigned char c)
{
  return isalnum(c) || c == '_' || c >= 0x80 || c == '~' || c == '!' || c == '$' || c == '\\' ||
         c == '.' || c == ':';
}

/** The next word at or after \a from in \a t (of length \a len): its start and length. */
bool nextWord(const char *t, int len, int from, int &start, int &wordLen)
{
  int i = from;
  while (i < len && !isWordStart(static_cast<unsigned char>(t[i])))
    i++;
  if (i >= len) return false;
  int e = i + 1;
  while (e < len && isWordChar(static_cast<unsigned char>(t[e])))
    e++;
  start = i;
  wordLen = e - i;
  return true;
}

/** Writes the stretches of one text. The text is a private copy: each stretch is ended by a
 *  NUL for the moment of the call, so no word or stretch needs a string of its own. */
class StretchWriter
{
public:
  StretchWriter(const TextGeneratorIntf &out, char *text, bool keepSpaces)
      : m_out(out), m_text(text), m_keepSpaces(keepSpaces)
  {
  }
  void write(int from, int to) const
  {
    if (from >= to) return;
    char c = m_text[to];
    m_text[to] = '\0';
    m_out.writeString(m_text + from, m_keepSpaces);
    m_text[to] = c;
  }
  void link(const Definition *d, int from, int to) const
  {
    char c = m_text[to];
    m_text[to] = '\0';
    m_out.writeLink(d->getReference(), d->getOutputFileBase(), d->anchor(), m_text + from);
    m_text[to] = c;
  }

private:
  const TextGeneratorIntf &m_out;
  char *m_text;
  bool m_keepSpaces;
};

/** Where a break goes in the stretch [from, to): after the first comma, else before the first
 *  "<", else after the first ">", else after the first blank; -1 when there is none of them. */
int breakPoint(const char *t, int from, int to)
{
  for (char c : {',', '<', '>', ' '})
    for (int i = from; i < to; i++)
      if (t[i] == c) return c == '<' ? i : i + 1;
  return -1;
}

bool linkableAs(const Definition *d, bool external)
{
  return external ? d->isLinkable() : d->isLinkableInProject();
}

// The lookups behind a word do not depend on the definition being documented, which only
// filters their answers; on a settled model the same words come back for every member of a
// scope, so the lookups are kept too, bounded as the word answers are. Looking a name up can
// warn about a cycle of namespace aliases: with aliases every lookup is made again, so that
// each warning is given as often as before.
const int kMaxLookups = 2048;

bool lookupsMemoized()
{
  return SettledModelMemos::active() && Quorvex::namespaceAliasDict.isEmpty();
}

/** The typedef and the class or protocol a name resolves to in a scope and file. */
struct ClassLookup
{
  MemberDef *typeDef = nullptr;
  ClassDef *cd = nullptr;
};
std::unique_ptr<QCache<ClassLookup>> g_classLookups;

ClassLookup lookUpClass(Definition *scope, FileDef *fileScope, const QCString &matchWord)
{
  ClassLookup r;
  r.cd = getResolvedClass(scope, fileScope, matchWord, &r.typeDef);
  if (r.cd == nullptr) r.cd = getClass(matchWord);
  if (r.cd == nullptr && Quorvex::classSDict)
  {
    // an Objective-C protocol; the key is built in a buffer kept for the run, as nearly every
    // word of every declaration comes here
    static std::string protocolKey;
    protocolKey.assign(matchWord.data());
    protocolKey += "-p";
    r.cd = Quorvex::classSDict->find(protocolKey.c_str());
  }
  return r;
}

ClassLookup memoizedClassLookup(Definition *scope, FileDef *fileScope, const QCString &matchWord)
{
  if (!lookupsMemoized()) return lookUpClass(scope, fileScope, matchWord);
  if (!g_classLookups) g_classLookups = std::make_unique<QCache<ClassLookup>>(kMaxLookups);
  static std::string key;
  key.clear();
  appendPointerKey(key, scope);
  appendPointerKey(key, fileScope);
  key.append(matchWord.data(), matchWord.length());
  if (const ClassLookup *known = g_classLookups->find(key)) return *known;
  ClassLookup r = lookUpClass(scope, fileScope, matchWord);
  g_classLookups->insert(key.c_str(), std::make_unique<ClassLookup>(r));
  return r;
}

/** The typedef, class or protocol \a matchWord names, when it may be linked to; null else. */
const Definition *findClassTarget(Definition *scope, FileDef *fileScope, const Definition *self,
                                  const QCString &matchWord, bool external)
{
  ClassLookup r = memoizedClassLookup(scope, fileScope, matchWord);
  if (r.typeDef && linkableAs(r.typeDef, external) && r.typeDef->getOuterScope() != self)
    return r.typeDef;
  if (r.cd && linkableAs(r.cd, external) && r.cd != self) return r.cd;
  return nullptr;
}

/** The member a name resolves to in a scope, or null. */
struct MemberLookup
{
  MemberDef *md = nullptr;
};
std::unique_ptr<QCache<MemberLookup>> g_memberLookups;

MemberDef *lookUpMember(Definition *scope, QCString matchWord)
{
  // most words name no member at all: ask the member dictionaries before the full search
  int last = matchWord.findRev("::");
  const char *memberName = last != -1 && last < (int)matchWord.length() - 2
                               ? matchWord.data() + last + 2
                               : matchWord.data();
  if (!(Quorvex::memberNameSDict && Quorvex::memberNameSDict->find(memberName)) &&
      !(Quorvex::functionNameSDict && Quorvex::functionNameSDict->find(memberName)))
    return nullptr;

  QCString scopeName;
  if (scope && scope != static_cast<Definition *>(Quorvex::globalScope) &&
      (scope->definitionType() == Definition::TypeClass ||
       scope->definitionType() == Definition::TypeNamespace))
  {
    scopeName = scope->name();
  }
  else
  {
    int i = matchWord.findRev("::");
    if (i != -1)
    {
      scopeName = matchWord.left((uint)i);
      matchWord = matchWord.mid((uint)i + 2);
    }
  }
  MemberDef *md = nullptr;
  ClassDef *cd = nullptr;
  FileDef *fd = nullptr;
  NamespaceDef *nd = nullptr;
  GroupDef *gd = nullptr;
  if (!getDefs(scopeName, matchWord, nullptr, md, cd, fd, nd, gd)) return nullptr;
  return md;
}

MemberDef *memoizedMemberLookup(Definition *scope, const QCString &matchWord)
{
  if (!lookupsMemoized()) return lookUpMember(scope, matchWord);
  if (!g_memberLookups) g_memberLookups = std::make_unique<QCache<MemberLookup>>(kMaxLookups);
  static std::string key;
  key.clear();
  appendPointerKey(key, scope);
  key.append(matchWord.data(), matchWord.length());
  if (const MemberLookup *known = g_memberLookups->find(key)) return known->md;
  MemberDef *md = lookUpMember(scope, matchWord);
  g_memberLookups->insert(key.c_str(), std::make_unique<MemberLookup>(MemberLookup{md}));
  return md;
}

/** The member \a matchWord names, when it may be linked to; null else. The member being
 *  documented and its overloads are never linked. */
const Definition *findMemberTarget(Definition *scope, const Definition *self,
                                   const QCString &matchWord, bool external)
{
  MemberDef *md = memoizedMemberLookup(scope, matchWord);
  if (md == nullptr) return nullptr;
  if (!linkableAs(md, external) || md == self || (self && md->name() == self->name()))
    return nullptr;
  return md;
}

/** The name to look up for a word: its "." and "\" separators written as "::". */
QCString matchWordOf(const char *word, int len)
{
  QCString w(word, (uint)len);
  for (int i = 0; i < len; i++)
    if (word[i] == '.' || word[i] == '\\') return substitute(substitute(w, "\\", "::"), ".", "::");
  return w;
}

/** The position of the last scope separator ("::", "." or "\") of the word, or -1. */
int lastSeparator(const char *word, int len)
{
  for (int i = len - 1; i > 0; i--)
  {
    if (word[i] == '.' || word[i] == '\\') return i;
    if (word[i] == ':' && word[i - 1] == ':') return i - 1;
  }
  return -1;
}

/** What one word of a declaration links to: \a target for its first \a len characters (the
 *  whole word, or its scope part), or nothing. */
struct WordLink
{
  const Definition *target = nullptr;
  int len = 0;
};

WordLink findWordLink(Definition *scope, FileDef *fileScope, Definition *self, const char *word,
                      int wordLen, bool external, int arity)
{
  QCString matchWord = matchWordOf(word, wordLen);
  if (arity > 0)
  {
    ClassDef *cd = findGenericClass(scope, fileScope, matchWord, arity);
    if (cd && linkableAs(cd, external) && cd != self) return {cd, wordLen};
    // the namesake with another number of type parameters is another type
    ClassLookup r = memoizedClassLookup(scope, fileScope, matchWord);
    ArgumentList *tal = r.cd ? r.cd->templateArguments() : nullptr;
    if (r.cd && r.typeDef == nullptr && r.cd->getLanguage() == SrcLangExt_CSharp &&
        !(r.cd->isGeneric() && tal && (int)tal->count() == arity))
      return {};
  }
  const Definition *target = findClassTarget(scope, fileScope, self, matchWord, external);
  if (target == nullptr) target = findMemberTarget(scope, self, matchWord, external);
  if (target) return {target, wordLen};
  // "A::f" written on the page of f itself: the class part is still worth a link
  for (int sep = lastSeparator(word, wordLen); sep > 0; sep = lastSeparator(word, sep))
  {
    const Definition *scopeTarget =
        findClassTarget(scope, fileScope, self, matchWordOf(word, sep), external);
    if (scopeTarget) return {scopeTarget, sep};
  }
  return {};
}

// The words of the declarations on one page repeat (types, parameters of overloads): the
// most recent answers are kept while the model is settled, up to a bound that keeps the
// memory small (on java.base over half of the lookups are answered from it).
const int kMaxWordLinks = 4096;
std::unique_ptr<QCache<WordLink>> g_wordLinks;

WordLink memoizedWordLink(Definition *scope, FileDef *fileScope, Definition *self, const char *word,
                          int wordLen, bool external, int arity)
{
  if (!SettledModelMemos::active())
    return findWordLink(scope, fileScope, self, word, wordLen, external, arity);
  if (!g_wordLinks) g_wordLinks = std::make_unique<QCache<WordLink>>(kMaxWordLinks);
  static std::string key; // kept to spare an allocation per word
  // the cache keeps keys as C strings: the pointers as hex digits (formatting them with
  // printf for every word cost more than the lookup saved)
  key.clear();
  appendPointerKey(key, scope);
  appendPointerKey(key, fileScope);
  appendPointerKey(key, self);
  key += external ? '1' : '0';
  if (arity > 0) key += "<" + std::to_string(arity) + ">";
  key.append(word, (size_t)wordLen);
  if (const WordLink *known = g_wordLinks->find(key)) return *known;
  WordLink link = findWordLink(scope, fileScope, self, word, wordLen, external, arity);
  g_wordLinks->insert(key.c_str(), std::make_unique<WordLink>(link));
  return link;
}

} // namespace

int genericArityAt(const char *t, int len, int from)
{
  int i = from;
  while (i < len && t[i] == ' ')
    i++;
  if (i >= len || t[i] != '<') return 0;
  int depth = 0, count = 1;
  for (; i < len; i++)
  {
    char c = t[i];
    if (c == '<' || c == '(' || c == '[')
      depth++;
    else if (c == '>' || c == ')' || c == ']')
    {
      if (--depth == 0) return count;
    }
    else if (c == ',' && depth == 1)
      count++;
  }
  return 0; // not closed: no argument list
}

ClassDef *findGenericClass(Definition *scope, FileDef *fileScope, const QCString &name,
                           int arity)
{
  if (Quorvex::genericsDict == nullptr) return nullptr;
  QCString args = "<T";
  for (int n = 1; n < arity; n++)
    args += ",T";
  args += ">";
  auto inScope = [&](const QCString &prefix) -> ClassDef *
  {
    // the dictionary reads the first "<" as the start of the arguments: a generic scope's
    // nested types are not found through it
    if (prefix.find('<') != -1) return nullptr;
    ClassDef *cd = Quorvex::genericsDict->find(
        (prefix.isEmpty() ? name : prefix + "::" + name) + args);
    return cd && cd->templateArguments() && (int)cd->templateArguments()->count() == arity ? cd
                                                                                            : nullptr;
  };
  auto throughUsing = [&](const UsingScope *us) -> ClassDef *
  {
    if (us == nullptr || us->getUsedNamespaces() == nullptr) return nullptr;
    for (NamespaceDef *nd : *us->getUsedNamespaces())
      if (ClassDef *cd = inScope(nd->name())) return cd;
    return nullptr;
  };
  int depth = 0;
  for (Definition *d = scope; d && depth < 64; d = d->getOuterScope(), depth++)
  {
    bool global = d == static_cast<Definition *>(Quorvex::globalScope);
    if (ClassDef *cd = inScope(global ? QCString() : d->name())) return cd;
    if (d->definitionType() == Definition::TypeNamespace)
      if (ClassDef *cd = throughUsing(static_cast<NamespaceDef *>(d))) return cd;
    if (global) break;
  }
  return throughUsing(fileScope);
}

void clearLinkifyMemo()
{
  g_wordLinks.reset();
  g_classLookups.reset();
  g_memberLookups.reset();
}

void linkifyText(const TextGeneratorIntf &out, Definition *scope, FileDef *fileScope,
                 Definition *self, const char *text, bool autoBreak, bool external, bool keepSpaces,
                 int indentLevel)
{
  if (text == nullptr || text[0] == '\0') return;
  std::string buf(text);
  char *t = buf.data();
  const int len = (int)buf.size();
  StretchWriter w(out, t, keepSpaces);

  // Words that stay plain are not written on their own: the text waits from writtenIndex on
  // until a break or a link comes, so a sink sees as few pieces as the links allow.
  int index = 0, skipIndex = 0, writtenIndex = 0, lineLen = 0;
  int start = 0, wordLen = 0;
  bool insideString = false;
  // in C# a word with type arguments names the generic of that many parameters
  const Definition *langOf = self;
  if (langOf == nullptr && scope != static_cast<Definition *>(Quorvex::globalScope)) langOf = scope;
  if (langOf == nullptr) langOf = fileScope;
  const bool csharp = langOf && langOf->getLanguage() == SrcLangExt_CSharp;
  while (nextWord(t, len, index, start, wordLen))
  {
    for (int i = index; i < start; i++)
      if (t[i] == '"') insideString = !insideString;
    const int end = start + wordLen;

    lineLen += start - skipIndex + wordLen;
    int split = autoBreak && len > 35 && lineLen > 30 ? breakPoint(t, skipIndex, start) : -1;
    if (split != -1)
    {
      w.write(writtenIndex, split);
      out.writeBreak(indentLevel == 0 ? 0 : indentLevel + 1);
      writtenIndex = split;
      lineLen = start - split + wordLen;
    }

    // the rest of a number ("x1F" of 0x1F, "ULL" of 10ULL) is no name
    bool afterDigit = start > 0 && isdigit(static_cast<unsigned char>(t[start - 1]));
    // a word right after "$" is a variable's name ("$keys"), never the symbol of that name
    bool afterDollar = start > 0 && t[start - 1] == '$';
    if (!insideString && !afterDigit && !afterDollar)
    {
      int arity = csharp ? genericArityAt(t, len, end) : 0;
      WordLink link = memoizedWordLink(scope, fileScope, self, t + start, wordLen, external, arity);
      if (link.target)
      {
        w.write(writtenIndex, start);
        w.link(link.target, start, start + link.len);
        writtenIndex = start + link.len;
      }
    }
    index = skipIndex = end;
  }
  w.write(writtenIndex, len);
}

void writeExample(OutputList &ol, ExampleSDict *ed)
{
  if (ed == nullptr) return;
  QCString exampleLine = theTranslator->trWriteList((int)ed->count());
  static const QRegExp marker("@[0-9]+");
  int index = 0, newIndex = 0, matchLen = 0;
  while ((newIndex = marker.match(exampleLine, index, &matchLen)) != -1)
  {
    ol.parseText(exampleLine.mid((uint)index, (uint)(newIndex - index)));
    bool ok = false;
    uint entryIndex = exampleLine.mid((uint)newIndex + 1, (uint)matchLen - 1).toUInt(&ok);
    Example *e = ok ? ed->at(entryIndex) : nullptr;
    if (e)
    {
      // the printed formats have no anchors inside an example page
      ol.pushGeneratorState();
      ol.disable(OutputGenerator::Latex);
      ol.disable(OutputGenerator::RTF);
      ol.writeObjectLink(nullptr, e->file, e->anchor, e->name);
      ol.popGeneratorState();

      ol.pushGeneratorState();
      ol.disable(OutputGenerator::Man);
      ol.disable(OutputGenerator::Html);
      ol.writeObjectLink(nullptr, e->file, nullptr, e->name);
      ol.popGeneratorState();
    }
    index = newIndex + matchLen;
  }
  ol.parseText(exampleLine.right(exampleLine.length() - (uint)index));
  ol.writeString(".");
}

void setAnchors(MemberList *ml)
{
  if (ml == nullptr) return;
  for (MemberDef *md : *ml)
    if (!md->isReference()) md->setAnchor();
}

CrossRefOptions CrossRefOptions::fromConfig()
{
  CrossRefOptions opt;
  opt.referencedByRelation = Config_getBool("REFERENCED_BY_RELATION");
  opt.referencesRelation = Config_getBool("REFERENCES_RELATION");
  opt.callerGraph = Config_getBool("CALLER_GRAPH");
  opt.callGraph = Config_getBool("CALL_GRAPH");
  return opt;
}

void addDocCrossReference(MemberDef *src, MemberDef *dst, const CrossRefOptions &opt)
{
  if (src == nullptr || dst == nullptr) return;
  if (dst->isTypedef() || dst->isEnumerate()) return; // types are no calls
  if (!src->showInCallGraph()) return;
  if (opt.referencedByRelation || opt.callerGraph || dst->hasCallerGraph())
  {
    dst->addSourceReferencedBy(src);
    if (MemberDef *mdDef = dst->memberDefinition()) mdDef->addSourceReferencedBy(src);
    if (MemberDef *mdDecl = dst->memberDeclaration()) mdDecl->addSourceReferencedBy(src);
  }
  if (opt.referencesRelation || opt.callGraph || src->hasCallGraph())
  {
    src->addSourceReferences(dst);
    if (MemberDef *mdDef = src->memberDefinition()) mdDef->addSourceReferences(dst);
    if (MemberDef *mdDecl = src->memberDeclaration()) mdDecl->addSourceReferences(dst);
  }
}

void addDocCrossReference(MemberDef *src, MemberDef *dst)
{
  static const CrossRefOptions opt = CrossRefOptions::fromConfig();
  addDocCrossReference(src, dst, opt);
}
