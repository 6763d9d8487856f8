// Linking a class with the bases its entry names and the classes its variables use, and making
// the template instances those names ask for.

#include "classrelations.h"

#include "arguments.h"
#include "classdef.h"
#include "classlist.h"
#include "classresolve.h"
#include "collections.h"
#include "config.h"
#include "debug.h"
#include "defargs.h"
#include "passstate.h"
#include "entry.h"
#include "entrywalk.h"
#include "filedef.h"
#include "memberdef.h"
#include "memberlist.h"
#include "membername.h"
#include "memberpasses.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "qvxassert.h"
#include "quorvex.h"
#include "sortdict.h"
#include "util.h"

namespace
{

/** An identifier character that may start one. */
bool isIdentStart(char c)
{
  // Digits are left out so that a scan for names does not begin a word at a number: in "Base<3,T>"
  // the 3 is stepped over and T is the next word.
  return isIdChar(c) && !(c >= '0' && c <= '9');
}

const char *protectionWord(Protection p)
{
  return p == Private ? "private" : p == Protected ? "protected" : "public";
}

/** Records that \a user uses \a used through the member \a md. */
void addUsage(ClassDef *user, ClassDef *used, MemberDef *md)
{
  // Both directions are recorded together under the same member name and protection, so that the
  // user's list of used classes and the used class's list of users agree.
  user->addUsedClass(used, md->name(), md->protection());
  used->addUsedByClass(user, md->name(), md->protection());
}

/** Nesting of instance creation: an instance whose bases name ever longer instances of the
 *  same template would otherwise recurse without end. */
int g_instanceDepth = 0;
// The limit is compared before an instance's bases and members are followed, so at most 64 such
// steps are open at one time.
const int kMaxInstanceDepth = 64;

} // namespace

QCString templateParamName(const Argument *arg)
{
  // An argument without a name falls back on its type: "class T" gives "T" and "typename U" gives
  // "U". One such as a plain "int" matches neither prefix and gives its empty name, so callers
  // must expect an empty result.
  if (!arg->name.isEmpty()) return arg->name;
  if (arg->type.left(6) == "class ") return arg->type.mid(6).stripWhiteSpace();
  if (arg->type.left(9) == "typename ") return arg->type.mid(9).stripWhiteSpace();
  return arg->name;
}

bool isClassSection(EntryNav *rootNav)
{
  if (rootNav->name().isEmpty()) return false;
  if (rootNav->section() & Entry::COMPOUND_MASK) return true;
  if ((rootNav->section() & Entry::COMPOUNDDOC_MASK) == 0) return false;
  // a documentation block counts only when it names bases
  bool loaded = rootNav->entry() != nullptr;
  // A documentation block has to be read to see whether it names bases, so its entry is loaded
  // here if it is not in memory. One that cannot be loaded does not count as a class.
  if (!loaded && !rootNav->loadEntry(g_storage.get())) return false;
  bool result = !rootNav->entry()->extends.empty();
  // Released only when this call loaded it: a caller that already had the entry loaded may still
  // be holding a pointer into it.
  if (!loaded) rootNav->releaseEntry();
  return result;
}

void findClassEntries(EntryNav *rootNav)
{
  if (rootNav == nullptr) return;
  // The node is registered before its children, so an outer class comes ahead of its nested ones.
  // findTemplateInstanceRelation later looks a template up here by name to reach its bases, so
  // this walk has to run before instances are made.
  if (isClassSection(rootNav)) g_classEntries.append(rootNav->name(), rootNav);
  for (const auto &child : rootNav->children())
    findClassEntries(child.get());
}

SDict<int> *getTemplateArgumentsInName(const ArgumentList *templateArguments, const QCString &name)
{
  auto *templateNames = new SDict<int>(17);
  // The dictionary deletes the integers it holds, so a caller frees everything by deleting the
  // dictionary alone.
  templateNames->setAutoDelete(true);
  if (templateArguments == nullptr) return templateNames;
  int count = 0;
  const char *s = name.data();
  int len = (int)name.length();
  // The value stored is the parameter's position in the formal list, not its place in the name.
  // With the parameters T and N, the name "Base<N,T>" gives T the value 0 and N the value 1.
  for (const auto &arg : *templateArguments)
  {
    QCString argName = templateParamName(arg.get());
    int p = 0;
    while (p < len)
    {
      if (!isIdentStart(s[p]))
      {
        p++;
        continue;
      }
      int start = p;
      // Colons are taken into the word, so a qualified name is compared whole: in "Base<T::type>"
      // the words are "Base" and "T::type", and the parameter T is not reported.
      while (p < len && (isIdChar(s[p]) || s[p] == ':'))
        p++;
      QCString word = name.mid((uint)start, (uint)(p - start));
      // A parameter that occurs twice, as in "Pair<T,T>", is entered once; the test also avoids
      // allocating a second integer for it.
      if (word == argName && templateNames->find(word) == nullptr)
        templateNames->append(word, new int(count));
    }
    // Counted for parameters that do not occur in the name too, since otherwise the positions of
    // the later ones would shift.
    count++;
  }
  return templateNames;
}

ClassDef *findClassWithinClassContext(Definition *context, ClassDef *cd, const QCString &name)
{
  if (cd == nullptr) return nullptr;
  ClassDef *result = nullptr;
  // The lookups run from the nearest view to the widest, and the first answer wins. This one
  // passes no file, so the using statements of a file play no part in it; the next one reads from
  // the class together with its file. It is skipped when the context is the class itself.
  if (context && context != cd)
    result = getResolvedClass(context, nullptr, name, nullptr, nullptr, true, true);
  if (result == nullptr)
    result = getResolvedClass(cd, cd->getFileDef(), name, nullptr, nullptr, true, true);
  if (result == nullptr) result = getClass(name);
  // C# generics have a dictionary of their own, keyed by the name with its type arguments, so it
  // is asked only for a name that contains '<'.
  if (result == nullptr && cd->getLanguage() == SrcLangExt_CSharp && name.find('<') != -1 &&
      Quorvex::genericsDict)
    result = Quorvex::genericsDict->find(name);
  return result;
}

int findEndOfTemplate(const QCString &s, int startPos)
{
  int len = (int)s.length();
  if (startPos < 0 || startPos >= len) return -1;
  // The count starts at 1 because the opening '<' lies before the start position. For "A<B<int>
  // >::C" and position 2 it goes to 2 at the inner '<', back to 1 and then to 0 at the last '>',
  // and the result is 10, the index of the first colon.
  int brCount = 1, roundCount = 0;
  bool insideString = false, insideChar = false;
  char pc = 0;
  int e = startPos;
  while (e < len && brCount != 0)
  {
    char c = s.at((uint)e);
    // Brackets inside a string or character literal are text and must not change the count. The
    // previous character is kept so that a quote after a backslash does not end the literal.
    if (c == '"' && !insideChar)
    {
      if (!insideString)
        insideString = true;
      else if (pc != '\\')
        insideString = false;
    }
    else if (c == '\'' && !insideString)
    {
      if (!insideChar)
        insideChar = true;
      else if (pc != '\\')
        insideChar = false;
    }
    else if (!insideString && !insideChar)
    {
      char nc = e + 1 < len ? s.at((uint)(e + 1)) : 0;
      if ((c == '<' && nc == '<') || (c == '>' && nc == '>'))
      {
        // a shift operator inside the arguments
        pc = c;
        e += 2;
        continue;
      }
      // Inside parentheses '<' and '>' are comparisons: in "X<(a>b)>" the first '>' is passed over
      // because one parenthesis is open, and the last one closes the list, which gives 8.
      if (c == '(')
        roundCount++;
      else if (c == ')')
        roundCount--;
      else if (c == '<' && roundCount == 0)
        brCount++;
      else if (c == '>' && roundCount == 0)
        brCount--;
    }
    pc = c;
    e++;
  }
  return brCount == 0 ? e : -1;
}

bool isRecursiveBaseClass(const QCString &scope, const QCString &name)
{
  QCString n = name;
  // The cut is made at the first '<', so whatever follows the arguments is dropped as well:
  // "List<T>::Node" is compared as "List".
  int index = n.find('<');
  if (index != -1) n = n.left((uint)index);
  return rightScopeMatch(scope, n);
}

namespace
{
/** The number of type arguments in the first "<...>" of \a name; 0 without one. */
int genericArity(const QCString &name)
{
  int i = name.find('<');
  if (i == -1) return 0;
  int depth = 0, count = 1;
  // Only commas at depth 1 separate arguments of the outer list. In "Map<K,List<A,B>>" the first
  // comma raises the count to 2, the second lies at depth 2 and is ignored, and the loop ends when
  // the depth returns to 0.
  for (uint k = (uint)i; k < name.length(); k++)
  {
    char c = name.at(k);
    if (c == '<' || c == '(' || c == '[')
      depth++;
    else if (c == '>' || c == ')' || c == ']')
    {
      if (--depth == 0) break;
    }
    else if (c == ',' && depth == 1)
      count++;
  }
  return count;
}

/** True when the base \a baseName of the C# or Java type \a root only shares its name: there
 *  "X" and "X<T>" are different types, told apart by their number of type arguments. */
bool isGenericNamesake(const Entry *root, const QCString &baseName)
{
  if (root->lang != SrcLangExt_CSharp && root->lang != SrcLangExt_Java) return false;
  // The count comes from the name when the name carries arguments, otherwise from the last
  // template argument list of the entry. A class Box with one type parameter and a base written
  // "Box" compares 1 with 0, so they are different types and the base is not a recursion.
  int own = genericArity(root->name);
  if (own == 0 && root->tArgLists && !root->tArgLists->empty())
    own = (int)root->tArgLists->back()->size();
  return own != genericArity(baseName);
}

/** True when \a base, with the type arguments \a templSpec, is a direct base of \a cd already. */
bool isDirectBase(const ClassDef *cd, const ClassDef *base, const QCString &templSpec)
{
  const BaseClassList *bases = cd->baseClasses();
  if (bases == nullptr) return false;
  // The arguments are compared too, so "Base<int>" and "Base<char>" count as two separate bases of
  // one class.
  for (const BaseClassDef *bcd : *bases)
    if (bcd->classDef == base && bcd->templSpecifiers == templSpec) return true;
  return false;
}
} // namespace

bool findClassRelation(EntryNav *rootNav, Definition *context, ClassDef *cd, BaseInfo *bi,
                       SDict<int> *templateNames, FindBaseClassRelation_Mode mode,
                       bool isArtificial)
{
  const bool sipSupport = Config_getBool("SIP_SUPPORT");
  Entry *root = rootNav->entry();
  QCString biName = bi->name;
  bool explicitGlobalScope = false;
  // A leading "::" is taken off and remembered. It makes the name be looked up from the global
  // scope, leaves the loop a single round without a prefix, and switches the recursion test off,
  // because a class ns::List may well derive from ::List.
  if (biName.left(2) == "::")
  {
    biName = biName.right(biName.length() - 2);
    explicitGlobalScope = true;
  }

  EntryNav *parentNode = rootNav->parent();
  QCString scopeName = parentNode ? parentNode->name() : QCString();
  int scopeOffset = explicitGlobalScope ? 0 : (int)scopeName.length();
  bool isIdlMember =
      rootNav->lang() == SrcLangExt_IDL && (rootNav->section() == Entry::EXPORTED_INTERFACE_SEC ||
                                            rootNav->section() == Entry::INCLUDED_SERVICE_SEC);
  Definition *lookupScope =
      explicitGlobalScope ? static_cast<Definition *>(Quorvex::globalScope) : context;
  FileDef *fd = cd->getFileDef();

  for (;;)
  {
    // Each round puts a shorter part of the enclosing scope before the name. For the base "C" in
    // scope "A::B" the rounds try "A::B::C", "A::C" and "C", and the first one that succeeds
    // returns.
    QCString baseClassName = biName;
    if (scopeOffset > 0) baseClassName.prepend(scopeName.left((uint)scopeOffset) + "::");

    MemberDef *baseClassTypeDef = nullptr;
    QCString templSpec;
    // Outside the Undocumented mode a class that is neither linkable nor hidden is refused, which
    // leaves such a class to the later Undocumented try. The typedef, when the name was one, is
    // handed back because it decides below whether an instance is made and which name is shown.
    ClassDef *baseClass = getResolvedClass(lookupScope, fd, baseClassName, &baseClassTypeDef,
                                           &templSpec, mode == Undocumented, true);

    if (isRecursiveBaseClass(rootNav->name(), baseClassName) && !explicitGlobalScope &&
        !isIdlMember && !isGenericNamesake(root, baseClassName))
    {
      // the undocumented try follows a documented one that has said it already
      if (mode == DocumentedOnly)
        warn(root->fileName, root->startLine,
             "Detected potential recursive class relation between class %s and base class "
             "%s!\n",
             root->name.data(), baseClassName.data());
    }
    else
    {
      Debug::print(Debug::Classes, 0,
                   "    class relation %s inherited/used by %s found (%s and %s) templSpec='%s'\n",
                   traceText(baseClassName), traceText(rootNav->name()), protectionWord(bi->prot),
                   bi->virt == Normal ? "normal" : "virtual", traceText(templSpec));

      int i = baseClassName.find('<');
      // The search for the last "::" begins at the '<', so separators inside the arguments are not
      // taken for the scope: "ns::A<x::B>" gives 2. The position stays valid when the arguments
      // are cut off further down, since it lies before them.
      int si = baseClassName.findRev("::", i == -1 ? (int)baseClassName.length() : i);
      if (si == -1) si = 0;

      if (baseClass == nullptr && i != -1)
      {
        if (root->lang == SrcLangExt_CSharp)
        {
          if (Quorvex::genericsDict) baseClass = Quorvex::genericsDict->find(baseClassName);
        }
        else
        {
          // only a list that ends the name is the template's arguments: the base of
          // "ns::tmpl<D>::type" is a member type of an instance, named as written
          int e = findEndOfTemplate(baseClassName, i + 1);
          if (e != -1 && baseClassName.mid((uint)e).stripWhiteSpace().isEmpty())
          {
            // For "vec<int>" the '<' is at 3 and the list ends at 8, so the arguments become
            // "<int>" and the name "vec". The lookup that follows passes null for the arguments,
            // which keeps it from overwriting those just cut off.
            templSpec = removeRedundantWhiteSpace(baseClassName.mid((uint)i, (uint)(e - i)));
            baseClassName =
                baseClassName.left((uint)i) + baseClassName.right(baseClassName.length() - e);
            baseClass = getResolvedClass(lookupScope, fd, baseClassName, &baseClassTypeDef, nullptr,
                                         mode == Undocumented, true);
          }
        }
      }
      if (baseClass && !templSpec.isEmpty())
      {
        // an explicit specialisation or an instance made earlier is used directly
        if (ClassDef *templClass = getClass(baseClass->name() + templSpec))
        {
          baseClass = templClass;
          // With the arguments cleared, the class stands for itself: it is linked without them,
          // and the TemplateInstances mode has nothing left to create.
          templSpec.resize(0);
        }
      }

      // A class cannot be its own base. In the TemplateInstances mode no base is linked, so a name
      // that leads back to the class itself still counts as found.
      bool found = baseClass != nullptr && (baseClass != cd || mode == TemplateInstances);
      if (!found && si != -1)
      {
        // The arguments go into a separate variable because the lookup may write an empty string
        // there; a failed attempt must leave those found earlier untouched.
        QCString tmpTemplSpec;
        replaceNamespaceAliases(baseClassName, si);
        baseClass = getResolvedClass(lookupScope, fd, baseClassName, &baseClassTypeDef,
                                     &tmpTemplSpec, mode == Undocumented, true);
        found = baseClass != nullptr && baseClass != cd;
        if (found) templSpec = tmpTemplSpec;
      }
      if (!found)
      {
        baseClass = findClassWithinClassContext(context, cd, baseClassName);
        found = baseClass != nullptr && baseClass != cd;
        if (!found)
        {
          const QCString *alias = Quorvex::namespaceAliasDict.find(baseClassName);
          if (alias)
          {
            baseClass = getClass(*alias);
            found = baseClass != nullptr && baseClass != cd;
          }
        }
      }
      // The name is compared as it was written, without the scope put before it in this round,
      // since template parameters are known by their bare names.
      bool isATemplateArgument = templateNames != nullptr && templateNames->find(biName) != nullptr;

      if (found)
      {
        Debug::print(Debug::Classes, 0, "    Documented base class `%s' templSpec=%s\n",
                     traceText(biName), traceText(templSpec));
        if (!templSpec.isEmpty() && mode == TemplateInstances)
        {
          // a typedef to an instance names a class that exists already
          if (baseClassTypeDef == nullptr)
            findTemplateInstanceRelation(root, context, baseClass, templSpec, templateNames,
                                         isArtificial);
        }
        else if (mode == DocumentedOnly || mode == Undocumented)
        {
          // The name as written is passed on when a typedef stands between the class and its base,
          // or for C#; otherwise it stays empty.
          QCString usedName;
          if (baseClassTypeDef || cd->isCSharp()) usedName = biName;
          if (sipSupport) bi->prot = Public;
          if (isDirectBase(cd, baseClass, templSpec))
          {
            // named twice ("@extends \\App\\Base<T>" in the comment, "extends Base" or an alias
            // of it in the code): one base
          }
          else if (!cd->isSubClass(baseClass))
          {
            // The link is stored on both classes with the same protection, virtualness and
            // arguments, and the two calls belong together: walking up and walking down the
            // hierarchy must give the same picture.
            cd->insertBaseClass(baseClass, usedName, bi->prot, bi->virt, templSpec);
            baseClass->insertSubClass(cd, bi->prot, bi->virt, templSpec);
          }
          else
          {
            warn(root->fileName, root->startLine,
                 "Detected potential recursive class relation between class %s and base class "
                 "%s!",
                 cd->name().data(), baseClass->name().data());
          }
        }
        // True means that the name was resolved, even if no link was added because the base was
        // there already, would have been recursive, or only needed an instance. The caller then
        // does not go on to make a placeholder.
        return true;
      }
      else if (mode == Undocumented && (scopeOffset == 0 || isATemplateArgument))
      {
        Debug::print(Debug::Classes, 0,
                     "    New undocumented base class `%s' baseClassName=%s templSpec=%s "
                     "isArtificial=%d\n",
                     traceText(biName), traceText(baseClassName), traceText(templSpec),
                     isArtificial);
        baseClass = nullptr;
        if (isATemplateArgument)
        {
          // A base that is a template parameter gets its placeholder in the hidden dictionary,
          // apart from the ordinary classes. It is made in the first round, without waiting for
          // the shorter scopes, so its key carries the full enclosing scope. An existing
          // placeholder is reused.
          baseClass = Quorvex::hiddenClasses->find(baseClassName);
          if (baseClass == nullptr)
          {
            baseClass = new ClassDef(root->fileName, root->startLine, root->startColumn,
                                     baseClassName, ClassDef::Class);
            Quorvex::hiddenClasses->append(baseClassName, baseClass);
            if (isArtificial) baseClass->setArtificial(true);
            baseClass->setLanguage(root->lang);
          }
        }
        else
        {
          // An ordinary placeholder is made only in the last round, when no enclosing scope is
          // left to try. Classes that name the same unknown base share one placeholder, which
          // takes its location from the entry that named it first.
          baseClass = Quorvex::classSDict->find(baseClassName);
          if (baseClass == nullptr)
          {
            baseClass = new ClassDef(root->fileName, root->startLine, root->startColumn,
                                     baseClassName, ClassDef::Class);
            Quorvex::classSDict->append(baseClassName, baseClass);
            if (isArtificial) baseClass->setArtificial(true);
            baseClass->setLanguage(root->lang);
            int sep = baseClassName.findRev("::");
            if (sep != -1)
            {
              // a qualified name whose scope nobody declared stays out of the lists
              Definition *sd = findScopeFromQualifiedName(Quorvex::globalScope,
                                                          baseClassName.left((uint)sep), nullptr);
              if (sd == nullptr || sd == Quorvex::globalScope) baseClass->setArtificial(true);
              if (baseClassName.left((uint)sep).find('<') != -1)
              {
                // a member type of an instance ("ns::tmpl<D>::type") is no class of its own:
                // no page, and it is shown by its whole name as written
                baseClass->setArtificial(true);
                baseClass->setClassName(removeRedundantWhiteSpace(baseClassName));
              }
            }
          }
        }
        // The "-p" ending marks an Objective-C protocol in the dictionaries. Only the name shown
        // with the relation changes, "Drawable-p" to "<Drawable>"; the key of the class keeps its
        // ending, and that ending sets the compound kind below.
        if (biName.right(2) == "-p") biName = "<" + biName.left(biName.length() - 2) + ">";
        cd->insertBaseClass(baseClass, biName, bi->prot, bi->virt, templSpec);
        baseClass->insertSubClass(cd, bi->prot, bi->virt, templSpec);
        baseClass->insertUsedFile(root->fileName);
        baseClass->setOuterScope(Quorvex::globalScope);
        if (baseClassName.right(2) == "-p") baseClass->setCompoundType(ClassDef::Protocol);
        return true;
      }
      else
      {
        Debug::print(Debug::Classes, 0, "    Base class `%s' not found\n", traceText(biName));
      }
    }

    if (scopeOffset == 0) break;
    int p = scopeName.findRev("::", scopeOffset - 1);
    scopeOffset = p == -1 ? 0 : p;
  }
  // Reached when no round resolved the name, which includes the case where the rounds were skipped
  // as recursive.
  return false;
}

void findBaseClassesForClass(EntryNav *rootNav, Definition *context, ClassDef *masterCd,
                             ClassDef *instanceCd, FindBaseClassRelation_Mode mode,
                             bool isArtificial, ArgumentList *actualArgs, SDict<int> *templateNames)
{
  const bool hideUndocRelations = Config_getBool("HIDE_UNDOC_RELATIONS");
  Entry *root = rootNav->entry();
  masterCd->visited = true;
  ArgumentList *formalArgs = masterCd->templateArguments();
  // by index: a nested instance of the same template reads this list too
  for (size_t k = 0; k < root->extends.size(); k++)
  {
    const BaseInfo &bi = root->extends[k];
    // Without names from the caller, the parameters are collected anew for each base, and this
    // pointer frees them at the end of the round. Names handed in stay the property of the caller.
    std::unique_ptr<SDict<int>> ownNames;
    SDict<int> *names = templateNames;
    if (names == nullptr)
    {
      ownNames.reset(getTemplateArgumentsInName(formalArgs, bi.name));
      names = ownNames.get();
    }
    // The work is done on a copy because the name is rewritten and the protection may be changed,
    // while the entry's own record serves other instances too. With T replaced by int, "Base<T>"
    // becomes "Base<int>" in the copy alone.
    BaseInfo tbi = bi;
    if (actualArgs) tbi.name = substituteTemplateArgumentsInString(bi.name, formalArgs, actualArgs);
    if (mode == DocumentedOnly)
    {
      // Existing classes are tried in all enclosing scopes before a placeholder is considered.
      // Doing both in one pass could settle for a placeholder too early. When undocumented
      // relations are hidden, the placeholder is marked artificial.
      if (!findClassRelation(rootNav, context, instanceCd, &tbi, names, DocumentedOnly,
                             isArtificial))
        findClassRelation(rootNav, context, instanceCd, &tbi, names, Undocumented,
                          hideUndocRelations ? true : isArtificial);
    }
    else if (mode == TemplateInstances)
    {
      findClassRelation(rootNav, context, instanceCd, &tbi, names, TemplateInstances, isArtificial);
    }
  }
}

void findUsedClassesForClass(EntryNav *rootNav, Definition *context, ClassDef *masterCd,
                             ClassDef *instanceCd, bool isArtificial, ArgumentList *actualArgs,
                             SDict<int> *templateNames)
{
  const bool hideUndocRelations = Config_getBool("HIDE_UNDOC_RELATIONS");
  masterCd->visited = true;
  ArgumentList *formalArgs = masterCd->templateArguments();
  MemberNameInfoSDict *mnd = masterCd->memberNameInfoSDict();
  if (mnd == nullptr) return;
  // the members of a class do not change here, but collect them first: the lists are reached
  // again when an instance of the same template is made below
  std::vector<MemberDef *> members;
  for (MemberNameInfo *mni : *mnd)
    for (MemberInfo *mi : *mni)
      if (mi->memberDef->isVariable() || mi->memberDef->isObjCProperty())
        members.push_back(mi->memberDef);

  for (MemberDef *md : members)
  {
    // The arguments are put in after the typedef is resolved, since its type may name the
    // parameters as well: with "typedef Vec<T> V", a member of type V becomes "Vec<T>" and then
    // "Vec<int>". The other order would leave the T standing.
    QCString type = normalizeNonTemplateArgumentsInString(md->typeString(), masterCd, formalArgs);
    QCString typedefValue = resolveTypeDef(masterCd, type);
    if (!typedefValue.isEmpty()) type = typedefValue;
    if (actualArgs) type = substituteTemplateArgumentsInString(type, formalArgs, actualArgs);
    int pos = 0;
    QCString usedClassName, templSpec;
    bool found = false;
    // The names in the type are taken one after another until one is found, so a member adds at
    // most one used class.
    while (!found &&
           extractClassNameFromType(type, pos, usedClassName, templSpec, rootNav->lang()) != -1)
    {
      ClassDef *typeCd = getResolvedClass(masterCd, masterCd->getFileDef(), usedClassName, nullptr,
                                          nullptr, false, true);
      if (typeCd) usedClassName = typeCd->name();
      int sp = usedClassName.find('<');
      if (sp == -1) sp = 0;
      int si = usedClassName.findRev("::", sp);
      if (si != -1) replaceNamespaceAliases(usedClassName, si);
      QCString usedName = removeRedundantWhiteSpace(usedClassName + templSpec);

      std::unique_ptr<SDict<int>> ownNames;
      SDict<int> *names = templateNames;
      if (names == nullptr)
      {
        ownNames.reset(getTemplateArgumentsInName(formalArgs, usedName));
        names = ownNames.get();
      }
      // The protection and virtualness are only fillers, as this mode links no base. The call is
      // made for its side effect: an instance such as "Vec<int>" has to exist before the lookup
      // further down asks for it.
      BaseInfo bi(usedName, Public, Normal);
      findClassRelation(rootNav, context, instanceCd, &bi, names, TemplateInstances, isArtificial);

      if (formalArgs)
      {
        for (const auto &arg : *formalArgs)
        {
          if (templateParamName(arg.get()) != usedName) continue;
          found = true;
          Debug::print(Debug::Classes, 0, "    New used class `%s'\n", traceText(usedName));
          // The key is the bare parameter name, so templates that each have a parameter T share
          // one hidden class, which keeps the location of the first template that needed it.
          ClassDef *usedCd = Quorvex::hiddenClasses->find(usedName);
          if (usedCd == nullptr)
          {
            usedCd = new ClassDef(masterCd->getDefFileName(), masterCd->getDefLine(),
                                  masterCd->getDefColumn(), usedName, ClassDef::Class);
            usedCd->makeTemplateArgument();
            usedCd->setUsedOnly(true);
            usedCd->setLanguage(masterCd->getLanguage());
            Quorvex::hiddenClasses->append(usedName, usedCd);
          }
          if (isArtificial) usedCd->setArtificial(true);
          Debug::print(Debug::Classes, 0, "      Adding used class `%s' (1)\n",
                       traceText(usedCd->name()));
          addUsage(instanceCd, usedCd, md);
          break;
        }
      }
      if (!found)
      {
        if (ClassDef *usedCd = findClassWithinClassContext(context, masterCd, usedName))
        {
          found = true;
          Debug::print(Debug::Classes, 0, "    Adding used class `%s' (2)\n",
                       traceText(usedCd->name()));
          addUsage(instanceCd, usedCd, md);
        }
      }
    }
    if (!found && !type.isEmpty())
    {
      // When no name in the type led to a class, the whole type text serves as the name of a
      // hidden one. With undocumented relations hidden, one that exists is still used but none is
      // made.
      ClassDef *usedCd = Quorvex::hiddenClasses->find(type);
      if (usedCd == nullptr && !hideUndocRelations)
      {
        // The type of a function pointer stops at the opening of its declarator, so the rest is
        // added to make the name complete: "void (*" and ")(int)" give "void (*)(int)".
        if (type.right(2) == "(*" || type.right(2) == "(^") type += md->argsString();
        Debug::print(Debug::Classes, 0, "  New undocumented used class `%s'\n", traceText(type));
        usedCd = new ClassDef(masterCd->getDefFileName(), masterCd->getDefLine(),
                              masterCd->getDefColumn(), type, ClassDef::Class);
        usedCd->setUsedOnly(true);
        usedCd->setLanguage(masterCd->getLanguage());
        Quorvex::hiddenClasses->append(type, usedCd);
      }
      if (usedCd)
      {
        if (isArtificial) usedCd->setArtificial(true);
        Debug::print(Debug::Classes, 0, "    Adding used class `%s' (3)\n",
                     traceText(usedCd->name()));
        addUsage(instanceCd, usedCd, md);
      }
    }
  }
}

bool findTemplateInstanceRelation(Entry *root, Definition *context, ClassDef *templateClass,
                                  const QCString &templSpec, SDict<int> *templateNames,
                                  bool isArtificial)
{
  Debug::print(Debug::Classes, 0, "    derived from template %s with parameters %s\n",
               traceText(templateClass->name()), traceText(templSpec));
  // the template's own parameters name the template itself
  if (templSpec == tempArgListToString(templateClass->templateArguments(), root->lang)) return true;
  // a Java generic has no instances: Callable<String> is the class Callable itself
  if (root->lang == SrcLangExt_Java) return true;

  bool freshInstance = false;
  ClassDef *instanceClass = templateClass->insertTemplateInstance(
      root->fileName, root->startLine, root->startColumn, templSpec, freshInstance);
  if (isArtificial) instanceClass->setArtificial(true);
  instanceClass->setLanguage(root->lang);

  // An instance that exists had its bases and members followed when it was made, so doing it again
  // would only repeat the links.
  if (!freshInstance)
  {
    Debug::print(Debug::Classes, 0, "      instance already exists!\n");
    return true;
  }
  Debug::print(Debug::Classes, 0, "      found fresh instance '%s'!\n",
               traceText(instanceClass->name()));
  // Registered before its bases and members are followed. If A<T> has a member B<T> and B<T> a
  // member A<T>, then making A<int> leads to B<int> and back to A<int>, which is found by then and
  // ends the chain.
  Quorvex::classSDict->append(instanceClass->name(), instanceClass);
  instanceClass->setTemplateBaseClassNames(templateNames);

  // A template without an entry of its own leaves the instance with no bases or used classes to
  // copy. The instance still exists, so the answer remains true.
  EntryNav *templateRootNav = g_classEntries.find(templateClass->name());
  if (templateRootNav == nullptr)
  {
    Debug::print(Debug::Classes, 0, "        no template root entry found!\n");
    return true;
  }
  if (g_instanceDepth >= kMaxInstanceDepth) return true;
  bool unloadNeeded = false;
  Entry *templateRoot = templateRootNav->entry();
  if (templateRoot == nullptr)
  {
    if (templateRootNav->loadEntry(g_storage.get())) templateRoot = templateRootNav->entry();
    // Set only when the entry was loaded here. With nested instances of one template, an outer
    // call may still be reading the same entry, and an inner one must not release it.
    unloadNeeded = templateRoot != nullptr;
  }
  ASSERT(templateRoot != 0);
  if (templateRoot == nullptr) return true;
  Debug::print(Debug::Classes, 0, "        template root found %s templSpec=%s!\n",
               traceText(templateRoot->name), traceText(templSpec));
  ArgumentList templArgs;
  // The written arguments become a list whose members replace the template's formal parameters by
  // position, for both the bases and the member types.
  stringToArgumentList(templSpec, &templArgs);
  g_instanceDepth++;
  findBaseClassesForClass(templateRootNav, context, templateClass, instanceClass, TemplateInstances,
                          isArtificial, &templArgs, templateNames);
  findUsedClassesForClass(templateRootNav, context, templateClass, instanceClass, isArtificial,
                          &templArgs, templateNames);
  g_instanceDepth--;
  // The release has to wait until both passes are done, because the first reads the list of bases
  // straight from the loaded entry.
  if (unloadNeeded) templateRootNav->releaseEntry();
  return true;
}
