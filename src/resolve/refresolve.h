#ifndef REFRESOLVE_H
#define REFRESOLVE_H

// Turning the names that documentation refers to (references, links, automatically linked
// words) into the members, classes, files, pages, groups and sections they denote.

#include <vector>

#include "qcstring.h"
#include "srclangext.h"

class ClassDef;
class Definition;
class FileDef;
class GroupDef;
class MemberDef;
class MemberName;
class NamespaceDef;

/** Finds the member that \a memberName (maybe qualified) with the argument text \a args (null
 *  for any overload) denotes seen from scope \a scName: a class member, a related member, a
 *  namespace member or a global. True when a linkable one was found; \a md is the member and
 *  \a cd, \a nd, \a fd or \a gd tells where it lives. With \a forceEmptyScope the scope is not
 *  searched for class members; with \a checkCV const and volatile must agree; \a forceTagFile
 *  accepts only members read from that tag file. */
bool getDefs(const QCString &scName, const QCString &memberName, const char *args, MemberDef *&md,
             ClassDef *&cd, FileDef *&fd, NamespaceDef *&nd, GroupDef *&gd,
             bool forceEmptyScope = false, FileDef *currentFile = nullptr, bool checkCV = false,
             const char *forceTagFile = nullptr);

/** While an object of this kind lives, lookups of class members take the member lists and
 *  the classes of their members as settled (new members may still be appended) and keep an
 *  index of them by class, so a lookup visits only the members of the class and its bases
 *  instead of every class with a member of the name. */
class SettledMemberLookups
{
public:
  SettledMemberLookups();
  ~SettledMemberLookups();
  SettledMemberLookups(const SettledMemberLookups &) = delete;
  SettledMemberLookups &operator=(const SettledMemberLookups &) = delete;
};

/** Appends to \a members the members of \a mn outside namespaces that are linkable, match
 *  \a args and come from \a forceTagFile when given; with \a checkStatics static members and
 *  macros count only in \a currentFile. */
void findMembersWithSpecificName(MemberName *mn, const char *args, bool checkStatics,
                                 FileDef *currentFile, bool checkCV, const char *forceTagFile,
                                 std::vector<MemberDef *> &members);

/** True when \a scope, seen from \a docScope, names a linkable class (or protocol) or
 *  namespace, which goes to \a cd or \a nd. A leading "::" makes \a scope global. */
bool getScopeDefs(const char *docScope, const char *scope, ClassDef *&cd, NamespaceDef *&nd);

/** Resolves the reference \a name written in scope \a scName. True when found: \a resContext
 *  is the definition linked to and \a resMember the member when it is one. Outside a see-also
 *  block (\a inSeeBlock false) a lower-case single word is never resolved. With
 *  \a lookForSpecialization a template specialisation is tried before the plain template;
 *  with \a checkScope a global member does not answer a qualified name. */
bool resolveRef(const char *scName, const char *name, bool inSeeBlock, Definition **resContext,
                MemberDef **resMember, bool lookForSpecialization = true,
                FileDef *currentFile = nullptr, bool checkScope = false);

/** Resolves \a word of running documentation text written in scope \a context for an automatic
 *  link: as resolveRef() does in \a context from \a currentFile, and else, when \a context is
 *  not empty, globally. True when found; \a compound and \a member as with resolveRef(). While
 *  a SettledModelMemos lives, the answers are remembered per context, word, see-also flag and
 *  file. */
bool resolveAutolink(const QCString &context, const QCString &word, bool inSeeBlock,
                     FileDef *currentFile, Definition **compound, MemberDef **member);

/** Whether a class may be an Objective-C protocol (kept under a name ending in "-p"), so that
 *  looking a word up as one can find something. Before the model is settled always true;
 *  while a SettledModelMemos lives, the classes are looked at once. */
bool runHasProtocols();

/** While an object of this kind lives, the model is final (the output phase): the answers of
 *  resolveAutolink(), runHasProtocols() and linkifyText()'s word lookups are remembered on the
 *  thread that made it. The memory goes with the object. */
class SettledModelMemos
{
public:
  SettledModelMemos();
  ~SettledModelMemos();
  SettledModelMemos(const SettledModelMemos &) = delete;
  SettledModelMemos &operator=(const SettledModelMemos &) = delete;
  /** True on the thread that made the live object. */
  static bool active();
};

/** Resolves the target \a lr of an explicit link written in scope \a scName: a page, section,
 *  example, group, file, class, protocol, namespace or directory, else a reference, else one
 *  through the imports of \a currentFile. True when found; the definition goes to
 *  \a resContext and the anchor within it to \a resAnchor. */
bool resolveLink(const char *scName, const char *lr, bool inSeeBlock, Definition **resContext,
                 QCString &resAnchor, FileDef *currentFile = nullptr);

/** \a name, written in scope \a scName of the Java or C# file \a file, with its first part
 *  replaced by the qualified name of the class that part denotes there (through the file's
 *  imports or using directives, as for the types of its declarations): "Inner#run()" becomes
 *  "p::Outer::Inner::run()". Empty when \a file is no Java or C# file or the first part names
 *  no other linkable class. */
QCString nameThroughImports(const char *scName, const char *name, FileDef *file);

/** True when every character of \a s is a lower-case letter; a null string counts. */
bool isLowerCase(const QCString &s);
bool isLowerCase(const char *s);

/** The text shown for the link target \a link: "#" and (outside file names and template
 *  arguments) "." as scope separators, no leading "::", and the separator of \a lang. */
QCString linkToText(SrcLangExt lang, const char *link, bool isFileName);

#endif
