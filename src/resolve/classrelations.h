#ifndef CLASSRELATIONS_H
#define CLASSRELATIONS_H

// Connecting classes: base and derived classes, used classes, and the template instances that
// base lists and member types name.

#include "qcstring.h"

struct Argument;
class ArgumentList;
class ClassDef;
class Definition;
class Entry;
class EntryNav;
struct BaseInfo;
template <class T> class SDict;

/** What one attempt to link a base class may do. */
enum FindBaseClassRelation_Mode
{
  TemplateInstances = 0, ///< only create the template instances the name asks for
  DocumentedOnly = 1,    ///< link classes that exist
  Undocumented = 2       ///< link, making placeholder classes where none exists
};

/** The name of a template parameter; one written as a whole ("class T") carries it in its
 *  type until a substitution splits it. */
QCString templateParamName(const Argument *arg);

/** True when the node stands for a class, or for a class documentation block that names
 *  base classes. */
bool isClassSection(EntryNav *rootNav);

/** The formal parameters of \a templateArguments named in \a name, by their position; a new
 *  dictionary owned by the caller (empty without a list). */
SDict<int> *getTemplateArgumentsInName(const ArgumentList *templateArguments, const QCString &name);

/** The class \a name denotes near \a cd: from \a context, from \a cd, by its full name, or as
 *  a C# generic. */
ClassDef *findClassWithinClassContext(Definition *context, ClassDef *cd, const QCString &name);

/** The position just after the '>' closing the template argument list that opens just before
 *  \a startPos in \a s, or -1 when it does not close. */
int findEndOfTemplate(const QCString &s, int startPos);

/** True when \a name, without its template arguments, is \a scope or ends it. */
bool isRecursiveBaseClass(const QCString &scope, const QCString &name);

/** Links \a cd with the base \a bi written in the entry of \a rootNav, resolving the name from
 *  \a context, as \a mode allows; true when it was linked, instantiated or made. */
bool findClassRelation(EntryNav *rootNav, Definition *context, ClassDef *cd, BaseInfo *bi,
                       SDict<int> *templateNames, FindBaseClassRelation_Mode mode,
                       bool isArtificial);

/** Links \a instanceCd with the bases the entry of \a rootNav (that of \a masterCd) names;
 *  \a actualArgs replace the formal parameters of \a masterCd in the names. */
void findBaseClassesForClass(EntryNav *rootNav, Definition *context, ClassDef *masterCd,
                             ClassDef *instanceCd, FindBaseClassRelation_Mode mode,
                             bool isArtificial, ArgumentList *actualArgs = nullptr,
                             SDict<int> *templateNames = nullptr);

/** Records on \a instanceCd the classes the variable members of \a masterCd use. */
void findUsedClassesForClass(EntryNav *rootNav, Definition *context, ClassDef *masterCd,
                             ClassDef *instanceCd, bool isArtificial,
                             ArgumentList *actualArgs = nullptr,
                             SDict<int> *templateNames = nullptr);

/** Makes the instance of \a templateClass for the arguments \a templSpec once, and links it
 *  as its template's entry says. */
bool findTemplateInstanceRelation(Entry *root, Definition *context, ClassDef *templateClass,
                                  const QCString &templSpec, SDict<int> *templateNames,
                                  bool isArtificial);

#endif
