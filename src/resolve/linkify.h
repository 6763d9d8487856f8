#ifndef LINKIFY_H
#define LINKIFY_H

// The parts of the link writers (util.h) that callers other than the writers themselves need.

#include <cstdint>
#include <string>

class MemberDef;

/** Appends \a p to a memo's key as a fixed-width run of bytes that never holds a NUL (the
 *  memos keep their keys as C strings): six bits to a byte, fewer steps than hex digits. */
inline void appendPointerKey(std::string &key, const void *p)
{
  uintptr_t v = reinterpret_cast<uintptr_t>(p);
  constexpr int n = (int)(8 * sizeof(uintptr_t) + 5) / 6;
  char text[n];
  for (int i = 0; i < n; i++, v >>= 6)
    text[i] = (char)('0' + (v & 0x3F));
  key.append(text, (size_t)n);
}

/** The options that decide which reference lists addDocCrossReference fills. */
struct CrossRefOptions
{
  bool referencedByRelation = false; // REFERENCED_BY_RELATION
  bool referencesRelation = false;   // REFERENCES_RELATION
  bool callerGraph = false;          // CALLER_GRAPH
  bool callGraph = false;            // CALL_GRAPH

  /** The options as configured. */
  static CrossRefOptions fromConfig();
};

/** addDocCrossReference with the options given instead of the configured ones. */
void addDocCrossReference(MemberDef *src, MemberDef *dst, const CrossRefOptions &opt);

class ClassDef;
class Definition;
class FileDef;
class QCString;

/** The number of type arguments in the "<...>" that starts at or after blanks from \a from
 *  of \a t (of length \a len), or 0 when no closed list starts there. */
int genericArityAt(const char *t, int len, int from);

/** The C# generic class of \a arity type parameters that \a name names from \a scope: from
 *  the scope and those around it, then through the namespaces they and \a fileScope use.
 *  Null when there is none: a non-generic namesake is another type. */
ClassDef *findGenericClass(Definition *scope, FileDef *fileScope, const QCString &name, int arity);

/** Forgets the word lookups linkifyText() remembered while the model was settled. */
void clearLinkifyMemo();

#endif
