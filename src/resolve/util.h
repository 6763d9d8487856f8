#ifndef UTIL_H
#define UTIL_H

#include <vector>

#include "namehelpers.h"
#include "qcstring.h"
#include "types.h"

class ArgumentList;
struct Argument;
class ClassDef;
class Definition;
class FileDef;
class TextGeneratorIntf;
struct ListItemInfo;

class MemberDef;
class NamespaceDef;
class GroupDef;

// getDefs, resolveRef, resolveLink, linkToText and their helpers
#include "refresolve.h"

/** The text with the spacing of a type or declaration normalised. */
QCString removeRedundantWhiteSpace(const QCString &s);
QCString removeRedundantWhiteSpace(QCString &&s);

/** The argument list written back as "(type name[array]=default, ...)" with its qualifiers,
 *  normalised; empty for a null list. */
QCString argListToString(const ArgumentList *al, bool useCanonicalType = false,
                         bool showDefVals = true);

/** Java type parameters as the argument reader leaves them ("T extends" and "Number") made
 *  name and bound: the name "T" and the type "extends Number"; annotations go to attrib. */
void splitJavaTypeParameters(ArgumentList *al);
/** A Java type parameter split so written as in the source: "T extends Number". */
QCString javaTypeParameterText(const Argument &a);
/** Java type parameters as written: "<T extends Number, V>". */
QCString javaTypeParameterListText(const ArgumentList *al);

/** The template parameter list written as "< T, N >"; empty for a null list. */
QCString tempArgListToString(const ArgumentList *al, SrcLangExt lang);

/** True when the word "operator" stands before position \a i with only white space after it. */
bool findOperator(const QCString &s, int i);
/** True when "operator" stands before position \a i with no identifier character after it. */
bool findOperator2(const QCString &s, int i);
/** Position of the "(" opening the parameter list of a function name, or -1. */
int findParameterList(const QCString &name);
/** True when \a scope is \a name or ends with "::" (or ":") and \a name. */
bool rightScopeMatch(const QCString &scope, const QCString &name);
/** True when \a scope is \a name or starts with \a name and ":". */
bool leftScopeMatch(const QCString &scope, const QCString &name);

/** Index of the next class-like name in \a type at or after \a pos, or -1; \a pos moves past
 *  the name and its template specifier, which go to \a name and \a templSpec. */
int extractClassNameFromType(const QCString &type, int &pos, QCString &name, QCString &templSpec,
                             SrcLangExt lang = SrcLangExt_Unknown);

/** \a fullName without the template specifiers of scopes that are no known class; the last
 *  dropped specifier goes to \a pLastScopeStripped. With \a parentOnly the last scope keeps its
 *  specifier. */
QCString stripTemplateSpecifiersFromScope(const QCString &fullName, bool parentOnly = true,
                                          QCString *pLastScopeStripped = nullptr);

/** The two scopes joined, sharing the part that ends \a leftScope and begins \a rightScope. */
QCString mergeScopes(const QCString &leftScope, const QCString &rightScope);

/** Start of the scope fragment of \a s at or after \a p (its length in \a l), or -1. */
int getScopeFragment(const QCString &s, int p, int *l);

/** True when the two argument lists denote the same signature, each type taken in its own
 *  scope and file; "void" equals an empty list; with \a checkCV const and volatile must agree. */
bool matchArguments2(Definition *srcScope, FileDef *srcFileScope, ArgumentList *srcAl,
                     Definition *dstScope, FileDef *dstFileScope, ArgumentList *dstAl,
                     bool checkCV);

/** \a s with each '.' written as "::", but for the dots of a varargs parameter ("int..."). */
QCString dotsAsScopes(const QCString &s);

/** True when the argument list \a linkAl of a link matches the declared \a declAl as Java and
 *  C# links are written: a link type without type arguments also matches a declared type that
 *  differs from it only by its type arguments ("Supplier" for "Supplier<? extends T>"); the
 *  modifiers and annotations of a declared parameter ("final", "@NonNull") do not count; and a
 *  parameter whose type is one of \a typeParams (or an array of one) matches its erasure:
 *  "Object" for an unbounded one, its first bound for a bounded one. */
bool matchArgumentsErased(Definition *declScope, FileDef *declFileScope, ArgumentList *declAl,
                          Definition *linkScope, FileDef *linkFileScope, ArgumentList *linkAl,
                          const std::vector<const ArgumentList *> &typeParams = {});

/** \a name with each formal template parameter name replaced by the matching actual argument. */
QCString substituteTemplateArgumentsInString(const QCString &name, const ArgumentList *formalArgs,
                                             const ArgumentList *actualArgs);

/** \a name with the class names inside its template argument list made fully qualified as
 *  seen from \a context; the formal parameters of \a formalArgs stay as written. */
QCString normalizeNonTemplateArgumentsInString(const QCString &name, Definition *context,
                                               const ArgumentList *formalArgs);
class FileNameDict;

/** The file that the name \a n (maybe with part of its directory) denotes in \a fnDict, or
 *  null; \a ambig is set when several files fit, the last of them being returned. */
FileDef *findFileDef(const FileNameDict *fnDict, const char *n, bool &ambig);

/** The file object that the collection made for the input file at \a absPath, or null. */
FileDef *inputFileDef(const QCString &absPath);

class PageDef;
class GroupDef;
class SectionInfoList;
struct TagInfo;
struct ListItemInfo;

/** The position of the last "::" that lies before the first "<" of \a name, or -1. */
int computeQualifiedIndex(const QCString &name);

/** The related page \a name (without ".tex" or the HTML extension), made with the title and
 *  text when new, else with \a doc added to it; a page of a tag file (\a tagInfo) is always
 *  new. A titled new page's name becomes a section label. */
PageDef *addRelatedPage(const char *name, const QCString &ptitle, const QCString &doc,
                        const SectionInfoList *anchors, const char *fileName, int startLine,
                        const std::vector<ListItemInfo> *sli, GroupDef *gd = nullptr,
                        const TagInfo *tagInfo = nullptr, SrcLangExt lang = SrcLangExt_Unknown);

/** The class of that full name, or null. */
ClassDef *getClass(const char *key);

/** The class of that full name, else the namespace, or null. */
Definition *getClassOrNamespace(const char *key);

/** The qualified name without its leading anonymous-namespace scopes. */
QCString stripAnonymousNamespaceScope(const QCString &s);

class TextGeneratorIntf;
class OutputList;
class ExampleSDict;

/** Writes \a text through \a out, turning the words that name documented symbols (looked up
 *  from \a scope and \a fileScope) into links; \a self is never linked to itself. */
void linkifyText(const TextGeneratorIntf &out, Definition *scope, FileDef *fileScope,
                 Definition *self, const char *text, bool autoBreak = false, bool external = true,
                 bool keepSpaces = false, int indentLevel = 0);

/** Writes the list sentence naming the examples in \a ed, each linked to its page. */
void writeExample(OutputList &ol, ExampleSDict *ed);

/** Records that the body of \a src refers to \a dst, in the lists of both (and of their
 *  declarations and definitions) that the reference relations and call graphs show. */
void addDocCrossReference(MemberDef *src, MemberDef *dst);

/** Files the items of \a sli into their cross-reference lists under \a key, linking to
 *  \a name with the text \a title; nothing for an anonymous key (starting with "@") or a
 *  built-in list that is switched off. The items' texts resolve their links in \a scope (a
 *  class or namespace; otherwise the global scope), where the symbol's documentation does. */
void addRefItem(const std::vector<ListItemInfo> *sli, const char *key, const char *prefix,
                const char *name, const char *title, const char *args, Definition *scope);

// ---- class model helpers ----
class MemberList;
class MemberGroupSDict;

/** The number of inheritance steps from \a cd up to \a bcd plus \a level; 100000 when
 *  unrelated, -1 (with a warning) on a cycle or a chain deeper than 256. */
int minClassDistance(const ClassDef *cd, const ClassDef *bcd, int level = 0);

/** Gives every member of \a ml that is not from a tag file its anchor. */
void setAnchors(MemberList *ml);

/** Moves the members of \a ml that carry a known member-group id into the member groups of
 *  \a context, making the dictionary \a *ppMemberGroupSDict and the groups on first need.
 *  Grouped enum values join their group and stay in their enumeration. */
void addMembersToMemberGroup(MemberList *ml, MemberGroupSDict **ppMemberGroupSDict,
                             Definition *context);

/** \a scope with the template specifier \a templ placed after the class that takes it. */
QCString insertTemplateSpecifierInScope(const QCString &scope, const QCString &templ);

/** Splits \a scopeName into its namespace part and its class part (the longest prefix that
 *  is a namespace and not a class); with \a allowEmptyClass a namespace alone leaves the class
 *  part empty. */
void extractNamespaceName(const QCString &scopeName, QCString &className, QCString &namespaceName,
                          bool allowEmptyClass = false);

/** The standard text of an overloaded member's documentation, in the output language. */
QCString getOverloadDocs();

/** Writes the links to the groups \a d belongs to under a page title (HTML only). */
void addGroupListToTitle(OutputList &ol, Definition *d);

#endif
