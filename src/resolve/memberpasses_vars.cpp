// Variables, typedefs and function pointers: deciding what a data declaration is, where it
// belongs, and making or merging its member.

#include "arguments.h"
#include "classdef.h"
#include "classresolve.h"
#include "collections.h"
#include "config.h"
#include "debug.h"
#include "passstate.h"
#include "entry.h"
#include "entrywalk.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberdocs.h"
#include "memberindex.h"
#include "membername.h"
#include "memberpasses.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "passes.h"
#include "qregexp.h"
#include "textescape.h"
#include "quorvex.h"
#include "util.h"

#include <memory>

// identifiers include every byte from 0x80 on, so names written in UTF-8 stay whole
static const char *const kIdentifier = "[a-z_A-Z\\x80-\\xFF][a-z_A-Z0-9\\x80-\\xFF]*";

namespace
{

/** Class members by class and file members by place, while a variable pass runs; outside one
 *  the whole list of the name is searched. */
struct VariableIndex
{
  MemberIndex<const ClassDef *> byClass{[](const MemberDef *md)
                                        { return (const ClassDef *)md->getClassDef(); }};
  MemberIndex<std::string> byPlace{memberPlaceKey};
};

std::unique_ptr<VariableIndex> g_variableIndex;

/** Makes the variable lookups of one pass go through one index. */
class VariablePassScope
{
public:
  VariablePassScope() : m_owner(g_variableIndex == nullptr)
  {
    if (m_owner) g_variableIndex = std::make_unique<VariableIndex>();
  }
  ~VariablePassScope()
  {
    if (m_owner) g_variableIndex.reset();
  }
  VariablePassScope(const VariablePassScope &) = delete;
  VariablePassScope &operator=(const VariablePassScope &) = delete;

private:
  bool m_owner;
};

} // namespace

int findFunctionPtr(const QCString &type, int lang, int *pLength)
{
  if (lang == SrcLangExt_Fortran) return -1;
  if (type.isEmpty()) return -1;
  static const QRegExp re("([^)]*[\\*\\^][^)]*)");
  int bb = type.find('<');
  int be = type.findRev('>');
  int l = 0;
  int i = re.match(type, 0, &l);
  if (i != -1 && type.find("operator") == -1 &&
      (type.find(")(") == -1 || type.find("typedef ") != -1) && !(bb < i && i < be))
  {
    if (pLength) *pLength = l;
    return i;
  }
  return -1;
}

/** The entry's argument text reads as an expression: it starts with a digit, a quote or one of
 *  "&*!^". */
static bool startsLikeInitializer(const QCString &s)
{
  static const QRegExp initChars("[0-9\"'&*!^]+");
  int l = 0;
  return !s.isEmpty() && initChars.match(s, 0, &l) == 0;
}

bool isVarWithConstructor(EntryNav *rootNav)
{
  EntryNav *parent = rootNav->parent();
  if (parent && (parent->section() & Entry::CLASS_SEC)) return false; // a method
  FileDef *fd = rootNav->fileDef();
  if (fd)
  {
    QCString fn = fd->name();
    if (fn.right(2) == ".c" || fn.right(2) == ".h") return false; // C has no constructors
  }
  Entry *root = rootNav->entry();
  if (root->type.isEmpty()) return false;

  Definition *ctx = nullptr;
  if (parent && !parent->name().isEmpty() && Quorvex::namespaceSDict)
    ctx = Quorvex::namespaceSDict->find(parent->name());
  if (ctx == nullptr) ctx = Quorvex::globalScope;

  QCString type = root->type;
  while (findAndRemoveWord(type, "const"))
  {
  }
  while (findAndRemoveWord(type, "static"))
  {
  }
  while (findAndRemoveWord(type, "volatile"))
  {
  }
  bool typeIsClass = getResolvedClass(ctx, fd, type) != nullptr;
  if (!typeIsClass && type.find('<') != -1)
    typeIsClass = getResolvedClass(ctx, fd, type.left((uint)type.find('<'))) != nullptr;
  if (!typeIsClass) return false;

  ArgumentList *al = root->argList.get();
  if (al == nullptr || al->empty()) return false; // "T f();" is a prototype

  static const QRegExp idChars(kIdentifier);
  for (const auto &a : *al)
  {
    if (!a->name.isEmpty() || !a->defval.isEmpty())
      return startsLikeInitializer(a->name); // "type name" is a prototype
    if (a->type.isEmpty() || getResolvedClass(ctx, fd, a->type) != nullptr) return false;
    if (checkIfTypedef(ctx, fd, a->type)) return false;
    if (a->type.right(1) == "*" || a->type.right(1) == "&") return false;
    if (startsLikeInitializer(a->type)) return true;
    QCString resType = resolveTypeDef(ctx, a->type);
    if (resType.isEmpty()) resType = a->type;
    int len = 0;
    if (idChars.match(resType, 0, &len) == 0)
    {
      QCString word = resType.left((uint)len);
      static const char *const keywords[] = {"int",    "long",  "float",    "double", "char",
                                             "signed", "const", "unsigned", "void"};
      for (const char *k : keywords)
        if (word == k) return false;
    }
  }
  return true; // every argument reads as an expression
}

/** The name of the nearest named scope around \a rootNav, empty when there is none. */
static QCString enclosingScopeName(EntryNav *rootNav)
{
  for (EntryNav *p = rootNav->parent(); p && (p->section() & Entry::SCOPE_MASK); p = p->parent())
    if (!p->name().isEmpty()) return p->name();
  return QCString();
}

static bool isFriendCompound(const QCString &type)
{
  return type == "friend class" || type == "friend struct" || type == "friend union";
}

void addVariable(EntryNav *rootNav, int isFuncPtr)
{
  Entry *root = rootNav->entry();
  Debug::print(Debug::Variables, 0,
               "VARIABLE_SEC: \n"
               "  type=`%s' name=`%s' args=`%s' bodyLine=`%d' mGrpId=%d relates=`%s'\n",
               traceText(root->type), traceText(root->name), traceText(root->args), root->bodyLine,
               root->mGrpId, traceText(root->relates));

  if (root->type.isEmpty() && root->name.find("operator") == -1 &&
      (root->name.find('*') != -1 || root->name.find('&') != -1))
  {
    // "int *(var[10]);" is read as type "", name "int *", args "(var[10])"
    static const QRegExp reName(kIdentifier);
    root->type = root->name;
    int l = 0;
    int i = root->args.isEmpty() ? -1 : reName.match(root->args, 0, &l);
    if (i != -1)
    {
      root->name = root->args.mid((uint)i, (uint)l);
      int j = root->args.find(')', i + l);
      root->args = j == -1 ? root->args.mid((uint)(i + l))
                           : root->args.mid((uint)(i + l), (uint)(j - i - l));
    }
    else
    {
      root->name.resize(0);
    }
  }
  else
  {
    int i = isFuncPtr;
    if (i == -1 && (root->spec & Entry::Alias) == 0) i = findFunctionPtr(root->type, root->lang);
    Debug::print(Debug::Variables, 0, "  functionPtr? %s\n", i != -1 ? "yes" : "no");
    if (i != -1)
    {
      int ai = root->type.find('[', i);
      if (ai > i) // an array of function pointers
      {
        root->args.prepend(root->type.right(root->type.length() - (uint)ai));
        root->type = root->type.left((uint)ai);
      }
      else if (root->type.find(')', i) != -1) // the declarator's ")" belongs to the arguments
      {
        root->type = root->type.left(root->type.length() - 1);
        root->args.prepend(")");
      }
    }
    else if (root->type.find("typedef ") != -1 && root->type.right(2) == "()")
    {
      root->type = root->type.left(root->type.length() - 1);
      root->args.prepend(")");
    }
  }

  QCString name = removeRedundantWhiteSpace(root->name);
  QCString scope = enclosingScopeName(rootNav);
  QCString type = root->type.stripWhiteSpace();
  QCString classScope =
      stripTemplateSpecifiersFromScope(stripAnonymousNamespaceScope(scope), false);
  QCString annScopePrefix = scope.left(scope.length() - classScope.length());

  if (root->name.find("::") != -1)
  {
    // out-of-class definitions are documented through the declaration in the class
    if (isFriendCompound(root->type))
      if (ClassDef *cd = getClass(scope))
        addVariableToClass(rootNav, cd, MemberType_Friend, name, false, nullptr, Public, Member);
    return;
  }

  MemberType mtype;
  if (type == "@")
    mtype = MemberType_EnumValue;
  else if (type.left(8) == "typedef ")
    mtype = MemberType_Typedef;
  else if (type.left(7) == "friend ")
    mtype = MemberType_Friend;
  else if (root->mtype == Property)
    mtype = MemberType_Property;
  else if (root->mtype == Event)
    mtype = MemberType_Event;
  else
    mtype = MemberType_Variable;

  bool isRelated = false;
  bool isMemberOf = false;
  if (!root->relates.isEmpty())
  {
    isRelated = true;
    isMemberOf = root->relatesType == MemberOf;
    if (getClass(root->relates) == nullptr && !scope.isEmpty())
      scope = mergeScopes(scope, root->relates);
    else
      scope = root->relates;
  }
  Relationship related = isMemberOf ? Foreign : isRelated ? Related : Member;

  ClassDef *cd = getClass(scope);
  if (cd == nullptr && classScope != scope) cd = getClass(classScope);
  if (cd)
  {
    MemberDef *md = nullptr;
    static const bool inlineSimpleStructs = Config_getBool("INLINE_SIMPLE_STRUCTS");
    int si = scope.find('@');
    if (si != -1 && !inlineSimpleStructs)
    {
      // a field of an anonymous struct or union also belongs to the named scope around it
      QCString pScope = scope.left((uint)std::max(si - 2, 0));
      if (!pScope.isEmpty())
        pScope.prepend(annScopePrefix);
      else if (annScopePrefix.length() > 2)
        pScope = annScopePrefix.left(annScopePrefix.length() - 2);
      if (name.at(0) != '@')
      {
        ClassDef *pcd = pScope.isEmpty() ? nullptr : getClass(pScope);
        if (pcd)
          md = addVariableToClass(rootNav, pcd, mtype, name, true, nullptr, root->protection,
                                  related);
        else if (mtype == MemberType_Variable)
          md = addVariableToFile(rootNav, mtype, pScope, name, true, nullptr);
      }
    }
    addVariableToClass(rootNav, cd, mtype, name, false, md, root->protection, related);
  }
  else if (!name.isEmpty())
  {
    addVariableToFile(rootNav, mtype, scope, name, false, nullptr);
  }
}

/** "using name = T" from an alias entry, whose type reads "typedef T". */
static QCString aliasDefinition(const QCString &qualifiedName, const QCString &type)
{
  return "using " + qualifiedName + " = " + type.right(type.length() > 7 ? type.length() - 7 : 0);
}

static const ArgumentList *lastTemplateList(const Entry *root)
{
  if (root->tArgLists == nullptr || root->tArgLists->empty()) return nullptr;
  return root->tArgLists->back().get();
}

void addToMemberName(MemberNameSDict *dict, const QCString &name, MemberDef *md)
{
  MemberName *mn = dict->find(name);
  if (mn == nullptr)
  {
    mn = new MemberName(name);
    dict->append(name, mn);
  }
  mn->append(md);
}

/** A Python attribute written again (in the class body and in a method, say) has its member
 *  now; the member-documentation pass must not read its annotation as a C declaration. */
static void pythonAttributeJoined(EntryNav *rootNav)
{
  if (rootNav->lang() == SrcLangExt_Python) rootNav->changeSection(Entry::EMPTY_SEC);
}

MemberDef *addVariableToClass(EntryNav *rootNav, ClassDef *cd, MemberType mtype,
                              const QCString &name, bool fromAnnScope, MemberDef *fromAnnMemb,
                              Protection prot, Relationship related)
{
  Entry *root = rootNav->entry();
  QCString qualScope = cd->qualifiedNameWithTemplateParameters();
  QCString scopeSeparator = "::";
  SrcLangExt lang = cd->getLanguage();
  if (lang == SrcLangExt_Java || lang == SrcLangExt_CSharp || lang == SrcLangExt_Python)
  {
    qualScope = substitute(qualScope, "::", ".");
    scopeSeparator = ".";
  }
  Debug::print(Debug::Variables, 0,
               "  class variable:\n"
               "    `%s' `%s'::`%s' `%s' prot=`%d ann=%d init=`%s'\n",
               traceText(root->type), traceText(qualScope), traceText(name), traceText(root->args),
               root->protection, fromAnnScope,
               root->initializer.data() ? root->initializer.data() : "");

  const bool hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
  bool isAlias = (root->spec & Entry::Alias) != 0;
  QCString def;
  if (!root->type.isEmpty())
  {
    QCString shown = (related != Member || mtype == MemberType_Friend || hideScopeNames)
                         ? name
                         : qualScope + scopeSeparator + name;
    def = isAlias ? aliasDefinition(shown, root->type) : root->type + " " + shown + root->args;
  }
  else
  {
    def = (hideScopeNames ? name : qualScope + scopeSeparator + name) + root->args;
  }
  def.stripPrefix("static ");

  // every enumerator is a member of its own, unless an IDL scope declared in several files
  // holds it already
  if (mtype == MemberType_EnumValue)
    if (MemberDef *held =
            sameMemberFromAnotherFile(rootNav, Quorvex::memberNameSDict, cd, name, mtype))
    {
      joinMemberFromAnotherFile(rootNav, held);
      return held;
    }
  if (MemberName *mn = Quorvex::memberNameSDict->find(name))
  {
    QCString type = removeRedundantWhiteSpace(root->type);
    for (MemberDef *md : g_variableIndex ? g_variableIndex->byClass.find(mn, cd) : allMembers(mn))
    {
      if (md->getClassDef() != cd) continue;
      // a VHDL name declared again in the same unit stands in another generate branch: each
      // declaration is a member as it is written
      if (root->lang == SrcLangExt_VHDL) continue;
      // an IDL typedef the interface holds from another file: its type is kept without the word
      const bool sameIdlTypedef = root->lang == SrcLangExt_IDL && mtype == MemberType_Typedef &&
                                  md->isTypedef() && type == "typedef " + QCString(md->typeString());
      if (type != md->typeString() && !sameIdlTypedef)
      {
        // a Python attribute assigned again, once with its annotation and once without, is
        // one member, which keeps the annotation
        QCString known = md->typeString();
        bool sameAttribute = root->lang == SrcLangExt_Python && md->isStatic() == root->stat &&
                             (type.isEmpty() || known.isEmpty());
        if (!sameAttribute) continue;
        if (known.isEmpty())
        {
          md->setType(type);
        }
        else
        {
          QCString kept = md->definition();
          addMemberDocs(rootNav, md, kept, nullptr, false);
          pythonAttributeJoined(rootNav);
          return md;
        }
      }
      // every enumerator is a member of its own, also one that shares its name with another
      if (mtype == MemberType_EnumValue && md->isEnumValue()) continue;
      if (root->lang == SrcLangExt_ObjC && root->mtype == Property &&
          md->memberType() == MemberType_Variable)
      {
        // a property declared for an existing instance variable
        md->setProtection(root->protection);
        cd->reclassifyMember(md, MemberType_Property);
      }
      addMemberDocs(rootNav, md, def, nullptr, false);
      pythonAttributeJoined(rootNav);
      // an IDL or D-Bus interface declared in another file too: this is the same member, and
      // nothing is left to look up for it
      if (rootNav->lang() == SrcLangExt_IDL || rootNav->lang() == SrcLangExt_XML)
        rootNav->changeSection(Entry::EMPTY_SEC);
      return md;
    }
  }

  auto *md = new MemberDef(root->fileName, root->startLine, root->startColumn, root->type, name,
                           root->args, root->exception, prot, Normal, root->stat, related, mtype,
                           lastTemplateList(root), nullptr);
  md->setTagInfo(rootNav->tagInfo());
  md->setMemberClass(cd);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setDefinition(def);
  md->setBitfields(root->bitfields);
  md->addSectionsToDefinition(root->anchors.get());
  md->setFromAnonymousScope(fromAnnScope);
  md->setFromAnonymousMember(fromAnnMemb);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setInitializer(root->initializer.data());
  md->setMaxInitLines(root->initLines);
  md->setMemberGroupId(root->mGrpId);
  md->setMemberSpecifiers(root->spec);
  md->setReadAccessor(root->read);
  md->setWriteAccessor(root->write);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  md->setHidden(root->hidden);
  md->setArtificial(root->artificial);
  md->setLanguage(root->lang);
  md->setId(root->id);
  addMemberToGroups(root, md);
  md->setBodyDef(rootNav->fileDef());

  addToMemberName(Quorvex::memberNameSDict, name, md);
  cd->insertMember(md);
  md->setRefItems(root->sli.get());
  cd->insertUsedFile(root->fileName);
  rootNav->changeSection(Entry::EMPTY_SEC);
  return md;
}

MemberDef *addVariableToFile(EntryNav *rootNav, MemberType mtype, const QCString &scope,
                             const QCString &name, bool fromAnnScope, MemberDef *fromAnnMemb)
{
  Entry *root = rootNav->entry();
  Debug::print(Debug::Variables, 0,
               "  global variable:\n"
               "    type=`%s' scope=`%s' name=`%s' args=`%s' prot=`%d mtype=%d lang=%d\n",
               traceText(root->type), traceText(scope), traceText(name), traceText(root->args),
               root->protection, mtype, root->lang);
  FileDef *fd = rootNav->fileDef();

  if (mtype == MemberType_Typedef && Config_getBool("TYPEDEF_HIDES_STRUCT"))
  {
    QCString t = root->type;
    t.stripPrefix("typedef ");
    if (t.stripPrefix("struct ") || t.stripPrefix("union "))
    {
      static const QRegExp re(kIdentifier);
      int l = 0;
      int i = re.match(t, 0, &l);
      if (i != -1)
      {
        if (ClassDef *cd = getClass(t.mid((uint)i, (uint)l)))
        {
          // the typedef names the struct: no member of its own
          cd->setClassName(name);
          cd->setDocumentation(root->doc, root->docFile, root->docLine);
          cd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
          return nullptr;
        }
      }
    }
  }

  NamespaceDef *nd = nullptr;
  if (!scope.isEmpty())
  {
    if (scope.find('@') != -1) return nullptr;
    nd = getResolvedNamespace(scope);
  }
  bool namedNamespace = nd && !nd->name().isEmpty() && nd->name().at(0) != '@';

  const bool hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
  bool isAlias = (root->spec & Entry::Alias) != 0;
  QCString def;
  if (namedNamespace && !hideScopeNames)
  {
    QCString qualified = nd->name() + getLanguageSpecificSeparator(nd->getLanguage()) + name;
    if (root->type.isEmpty())
      def = qualified + root->args;
    else
      def = isAlias ? aliasDefinition(qualified, root->type)
                    : root->type + " " + qualified + root->args;
  }
  else if (!root->type.isEmpty() && !root->name.isEmpty())
  {
    if (name.at(0) == '@') // the dummy variable of an anonymous union
      def = root->type;
    else
      def =
          isAlias ? aliasDefinition(root->name, root->type) : root->type + " " + name + root->args;
  }
  else
  {
    def = name + root->args;
  }
  def.stripPrefix("static ");

  if (mtype == MemberType_EnumValue && namedNamespace)
    if (MemberDef *held =
            sameMemberFromAnotherFile(rootNav, Quorvex::functionNameSDict, nd, name, mtype))
    {
      joinMemberFromAnotherFile(rootNav, held);
      return held;
    }
  if (MemberName *mn = Quorvex::functionNameSDict->find(name))
  {
    std::vector<MemberDef *> candidates =
        !g_variableIndex || (nd && nd->name().isEmpty()) ? allMembers(mn)
        : nd ? g_variableIndex->byPlace.find(mn, placeKey(nd->name(), QCString()))
             : g_variableIndex->byPlace.find(mn, placeKey(QCString(), root->fileName));
    for (MemberDef *md : candidates)
    {
      // a function-like macro may share the name; so may a C# enum and its value
      if (md->isDefine() || md->isEnumerate()) continue;
      // every enumerator is a member of its own, also one that shares its name with another
      if (mtype == MemberType_EnumValue && md->isEnumValue()) continue;
      bool samePlace = nd ? md->getNamespaceDef() == nd
                          : md->getNamespaceDef() == nullptr && md->getFileDef() &&
                                root->fileName == md->getFileDef()->absFilePath();
      if (!samePlace) continue;
      bool isPHPArray = md->getLanguage() == SrcLangExt_PHP && root->args != md->argsString() &&
                        root->args.find('[') != -1;
      bool staticsInDifferentFiles =
          root->stat && md->isStatic() && root->fileName != md->getDefFileName();
      if (md->getFileDef() && !isPHPArray && !staticsInDifferentFiles)
      {
        Definition *outer = md->getOuterScope();
        Debug::print(Debug::Variables, 0, "    variable already found: scope=%s\n",
                     outer ? traceText(outer->name()) : "");
        // a Python name assigned or annotated again (in a version's branch) is the variable
        // it was first: it keeps its type and the definition made of it
        QCString kept = md->getLanguage() == SrcLangExt_Python ? QCString(md->definition()) : def;
        addMemberDocs(rootNav, md, kept, nullptr, false);
        md->setRefItems(root->sli.get());
        return md;
      }
    }
  }

  Debug::print(Debug::Variables, 0, "    new variable, nd=%s!\n",
               nd ? traceText(nd->name()) : "<global>");
  // a D module's variable may be private ("private int x;", "private { ... }"), as its
  // functions are
  Protection prot = root->lang == SrcLangExt_D ? root->protection : Public;
  auto *md = new MemberDef(root->fileName, root->startLine, root->startColumn, root->type, name,
                           root->args, nullptr, prot, Normal, root->stat, Member, mtype,
                           lastTemplateList(root), nullptr);
  md->setTagInfo(rootNav->tagInfo());
  md->setMemberSpecifiers(root->spec);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->addSectionsToDefinition(root->anchors.get());
  md->setFromAnonymousScope(fromAnnScope);
  md->setFromAnonymousMember(fromAnnMemb);
  md->setInitializer(root->initializer.data());
  md->setMaxInitLines(root->initLines);
  md->setMemberGroupId(root->mGrpId);
  md->setDefinition(def);
  md->setLanguage(root->lang);
  md->setId(root->id);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  md->setExplicitExternal(root->explicitExternal);
  if (!root->explicitExternal)
  {
    md->setBodySegment(root->bodyLine, root->endBodyLine);
    md->setBodyDef(fd);
  }
  addMemberToGroups(root, md);
  md->setRefItems(root->sli.get());

  if (namedNamespace)
  {
    md->setNamespace(nd);
    nd->insertMember(md);
  }
  if (fd)
  {
    md->setFileDef(fd);
    fd->insertMember(md);
  }
  addToMemberName(Quorvex::functionNameSDict, name, md);
  rootNav->changeSection(Entry::EMPTY_SEC);
  return md;
}

void buildTypedefList(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.skipEnumChildren = true;
  walk.wants = [](const EntryNav *nav)
  {
    return !nav->name().isEmpty() && nav->section() == Entry::VARIABLE_SEC &&
           nav->type().find("typedef ") != -1;
  };
  walk.handle = [](EntryNav *nav) { addVariable(nav, -1); };
  VariablePassScope scope;
  walkEntryTree(rootNav, walk);
}

void buildVarList(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.skipEnumChildren = true;
  walk.wants = [](const EntryNav *nav)
  {
    if (nav->name().isEmpty()) return false;
    if (!nav->type().isEmpty() && g_compoundKeywordDict.count(nav->type().data()) != 0)
      return false;
    return nav->section() == Entry::VARIABLE_SEC || nav->section() == Entry::FUNCTION_SEC;
  };
  walk.handle = [](EntryNav *nav)
  {
    if (nav->section() == Entry::VARIABLE_SEC)
    {
      addVariable(nav, -1);
      return;
    }
    int i = findFunctionPtr(nav->type(), nav->lang());
    if (i != -1)
      addVariable(nav, i);
    else if (isVarWithConstructor(nav))
      addVariable(nav, -1);
  };
  VariablePassScope scope;
  walkEntryTree(rootNav, walk);
}
