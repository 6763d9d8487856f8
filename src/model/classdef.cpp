#include "classdef.h"

#include <unordered_set>

#include "arguments.h"
#include "classlist.h"
#include "collections.h"
#include "config.h"
#include "docparser.h"
#include "entry.h"
#include "filedef.h"
#include "filenames.h"
#include "groupdef.h"
#include "langmap.h"
#include "memberdef.h"
#include "membergroup.h"
#include "membername.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "textescape.h"
#include "util.h"
#include "vhdldocgen.h"

/** The private state of a class. */
struct ClassDefImpl
{
  QCString fileName;
  std::unique_ptr<BaseClassList> inherits;
  std::unique_ptr<BaseClassList> inheritedBy;
  FileDef *fileDef = nullptr; // not owned
  std::unique_ptr<MemberNameInfoSDict> allMemberNameInfoSDict;
  std::unique_ptr<ArgumentList> tempArgs;
  ClassDef::CompoundType compType = ClassDef::Class;
  Protection prot = Public;
  std::unique_ptr<ClassSDict> innerClasses;           // the classes are not owned
  std::unique_ptr<SDict<ClassDef>> templateInstances; // the instances are not owned
  ClassDef *templateMaster = nullptr;
  QCString className;
  ClassDef *categoryOf = nullptr;
  MemberLists memberLists;
  std::unique_ptr<MemberGroupSDict> memberGroupSDict;
  bool isAbstract = false;
  bool isStatic = false;
  bool isLocal = false;
  bool isTemplArg = false;
  bool subGrouping = true;
  bool usedOnly = false;
  SDict<QCString> vhdlSummaryTitles;
  bool isSimple = false;
  MemberDef *arrowOperator = nullptr;
  std::unique_ptr<ClassList> taggedInnerClasses; // the classes are not owned
  ClassDef *tagLessRef = nullptr;
  bool isJavaEnum = false;
  bool isGeneric = false;
  uint64_t spec = 0;

  ClassDefImpl() : vhdlSummaryTitles(17) { vhdlSummaryTitles.setAutoDelete(true); }
};

int BaseClassList::compareItems(const BaseClassDef *item1, const BaseClassDef *item2) const
{
  if (item1->classDef == nullptr || item2->classDef == nullptr) return 0;
  return qstricmp(item1->classDef->name(), item2->classDef->name());
}

// ---------------------------------------------------------------------------
// Construction

ClassDef::ClassDef(const char *defFileName, int defLine, int defColumn, const char *nm,
                   CompoundType ct, const char *lref, const char *fName, bool isSymbol,
                   bool isJavaEnum)
    : Definition(defFileName, defLine, defColumn, removeRedundantWhiteSpace(nm), nullptr, nullptr,
                 isSymbol),
      m_impl(std::make_unique<ClassDefImpl>())
{
  static const bool subGrouping = Config_getBool("SUBGROUPING");
  static const bool inlineSimpleStructs = Config_getBool("INLINE_SIMPLE_STRUCTS");
  setReference(lref);
  m_impl->compType = ct;
  m_impl->isJavaEnum = isJavaEnum;
  if (fName)
    m_impl->fileName = stripExtension(fName);
  else
    m_impl->fileName = compoundTypeString() + name();
  m_impl->subGrouping = subGrouping;
  m_impl->isSimple = inlineSimpleStructs;
  SrcLangExt lang = getLanguageFromFileName(defFileName);
  m_impl->isLocal = (lang == SrcLangExt_Cpp || lang == SrcLangExt_ObjC) &&
                    guessSection(defFileName) == Entry::SOURCE_SEC;
  m_impl->isGeneric = lang == SrcLangExt_CSharp && QCString(nm).find('<') != -1;
}

ClassDef::~ClassDef() = default;

// ---------------------------------------------------------------------------
// Kind, flags and names

ClassDef::CompoundType ClassDef::compoundType() const
{
  return m_impl->compType;
}
void ClassDef::setCompoundType(CompoundType t)
{
  m_impl->compType = t;
}

QCString ClassDef::compoundTypeString() const
{
  if (getLanguage() == SrcLangExt_Fortran)
  {
    switch (m_impl->compType)
    {
    case Class:
      return "module";
    case Struct:
      return "type";
    case Union:
      return "union";
    case Interface:
      return "interface";
    case Protocol:
      return "protocol";
    case Category:
      return "category";
    case Exception:
      return "exception";
    default:
      return "unknown";
    }
  }
  switch (m_impl->compType)
  {
  case Class:
    return isJavaEnum() ? "enum" : "class";
  case Struct:
    return "struct";
  case Union:
    return "union";
  case Interface:
    return getLanguage() == SrcLangExt_ObjC ? "class" : "interface";
  case Protocol:
    return "protocol";
  case Category:
    return "category";
  case Exception:
    return "exception";
  case Service:
    return "service";
  case Singleton:
    return "singleton";
  }
  return "unknown";
}

Protection ClassDef::protection() const
{
  return m_impl->prot;
}
void ClassDef::setProtection(Protection p)
{
  m_impl->prot = p;
}
FileDef *ClassDef::getFileDef() const
{
  return m_impl->fileDef;
}
void ClassDef::setFileDef(FileDef *fd)
{
  m_impl->fileDef = fd;
}
bool ClassDef::isLocal() const
{
  return m_impl->isLocal;
}
void ClassDef::setIsStatic(bool b)
{
  m_impl->isStatic = b;
}
void ClassDef::setSubGrouping(bool enabled)
{
  m_impl->subGrouping = enabled;
}
bool ClassDef::subGrouping() const
{
  return m_impl->subGrouping;
}
bool ClassDef::isSimple() const
{
  return m_impl->isSimple;
}
MemberDef *ClassDef::isSmartPointer() const
{
  return m_impl->arrowOperator;
}
bool ClassDef::isTemplateArgument() const
{
  return m_impl->isTemplArg;
}
void ClassDef::makeTemplateArgument(bool b)
{
  m_impl->isTemplArg = b;
}
bool ClassDef::isUsedOnly() const
{
  return m_impl->usedOnly;
}
void ClassDef::setUsedOnly(bool b)
{
  m_impl->usedOnly = b;
}
ClassDef *ClassDef::categoryOf() const
{
  return m_impl->categoryOf;
}
void ClassDef::setCategoryOf(ClassDef *cd)
{
  m_impl->categoryOf = cd;
}
bool ClassDef::isJavaEnum() const
{
  return m_impl->isJavaEnum;
}
bool ClassDef::isGeneric() const
{
  return m_impl->isGeneric;
}
void ClassDef::setClassSpecifier(uint64_t spec)
{
  m_impl->spec = spec;
}
bool ClassDef::isAbstract() const
{
  return m_impl->isAbstract || (m_impl->spec & Entry::Abstract) != 0;
}
bool ClassDef::isFinal() const
{
  return (m_impl->spec & Entry::Final) != 0;
}
bool ClassDef::isSealed() const
{
  return (m_impl->spec & Entry::Sealed) != 0;
}
bool ClassDef::isPublished() const
{
  return (m_impl->spec & Entry::Published) != 0;
}
bool ClassDef::isObjectiveC() const
{
  return getLanguage() == SrcLangExt_ObjC;
}
bool ClassDef::isCSharp() const
{
  return getLanguage() == SrcLangExt_CSharp;
}

bool ClassDef::isExtension() const
{
  QCString n = name();
  int si = n.find('(');
  int ei = n.find(')');
  if (si == -1 || ei <= si) return false;
  return n.mid(static_cast<uint>(si + 1), static_cast<uint>(ei - si - 1))
      .stripWhiteSpace()
      .isEmpty();
}

QCString ClassDef::className() const
{
  return m_impl->className.isEmpty() ? localName() : m_impl->className;
}
void ClassDef::setClassName(const char *name)
{
  m_impl->className = name;
}

QCString ClassDef::displayName(bool includeScope) const
{
  SrcLangExt lang = getLanguage();
  QCString n;
  if (lang == SrcLangExt_VHDL)
    n = VhdlDocGen::getClassName(this);
  else
    n = includeScope ? qualifiedNameWithTemplateParameters() : className();
  QCString sep = getLanguageSpecificSeparator(lang);
  if (sep != "::") n = substitute(n, "::", sep);
  if (m_impl->compType == Protocol && n.right(2) == "-p") n = "<" + n.left(n.length() - 2) + ">";
  return n;
}

// ---------------------------------------------------------------------------
// File names and placement

QCString ClassDef::getOutputFileBase() const
{
  static const bool inlineGroupedClasses = Config_getBool("INLINE_GROUPED_CLASSES");
  static const bool inlineSimpleClasses = Config_getBool("INLINE_SIMPLE_STRUCTS");
  if (!Quorvex::generatingXmlOutput)
  {
    // an embedded class lives on the page of its group or container
    GroupList *groups = partOfGroups();
    Definition *scope = getOuterScope();
    if (inlineGroupedClasses && groups) return groups->at(0)->getOutputFileBase();
    if (inlineSimpleClasses && isSimple() && groups) return groups->at(0)->getOutputFileBase();
    if (inlineSimpleClasses && isSimple() && scope)
    {
      if (scope == Quorvex::globalScope && m_impl->fileDef &&
          m_impl->fileDef->isLinkableInProject())
        return m_impl->fileDef->getOutputFileBase();
      if (scope->isLinkableInProject()) return scope->getOutputFileBase();
    }
  }
  if (m_impl->templateMaster) return m_impl->templateMaster->getOutputFileBase();
  if (isReference()) return m_impl->fileName;
  return convertNameToFile(m_impl->fileName);
}

QCString ClassDef::getSourceFileBase() const
{
  if (m_impl->templateMaster) return m_impl->templateMaster->getSourceFileBase();
  return convertNameToFile(m_impl->fileName) + "_source";
}

QCString ClassDef::getFileBase() const
{
  if (m_impl->templateMaster) return m_impl->templateMaster->getFileBase();
  return m_impl->fileName;
}

QCString ClassDef::getMemberListFileName() const
{
  return convertNameToFile(compoundTypeString() + name() + "-members");
}

bool ClassDef::containerLinkable() const
{
  Definition *container = getOuterScope();
  if (container == nullptr) return false;
  if (container == Quorvex::globalScope && m_impl->fileDef &&
      m_impl->fileDef->isLinkableInProject())
    return true;
  return container->isLinkableInProject();
}

bool ClassDef::isEmbeddedInOuterScope() const
{
  static const bool inlineGroupedClasses = Config_getBool("INLINE_GROUPED_CLASSES");
  static const bool inlineSimpleClasses = Config_getBool("INLINE_SIMPLE_STRUCTS");
  bool grouped = partOfGroups() != nullptr;
  return (inlineGroupedClasses && grouped) ||
         (inlineSimpleClasses && isSimple() && (grouped || containerLinkable()));
}

QCString ClassDef::anchor() const
{
  if (!isEmbeddedInOuterScope() || Quorvex::generatingXmlOutput) return QCString();
  if (m_impl->templateMaster) return m_impl->templateMaster->getOutputFileBase();
  if (isReference()) return m_impl->fileName;
  return convertNameToFile(m_impl->fileName);
}

// ---------------------------------------------------------------------------
// References, linkability and visibility

QCString ClassDef::getReference() const
{
  if (m_impl->templateMaster) return m_impl->templateMaster->getReference();
  return Definition::getReference();
}

bool ClassDef::isReference() const
{
  if (m_impl->templateMaster) return m_impl->templateMaster->isReference();
  return Definition::isReference();
}

bool ClassDef::hasDocumentation() const
{
  return Definition::hasDocumentation();
}

bool ClassDef::isLinkableInProject() const
{
  static const bool extractLocal = Config_getBool("EXTRACT_LOCAL_CLASSES");
  static const bool extractStatic = Config_getBool("EXTRACT_STATIC");
  static const bool hideUndoc = Config_getBool("HIDE_UNDOC_CLASSES");
  if (m_impl->templateMaster) return m_impl->templateMaster->isLinkableInProject();
  return !name().isEmpty() && !isArtificial() && !isHidden() && name().find('@') == -1 &&
         protectionLevelVisible(m_impl->prot) && (!m_impl->isLocal || extractLocal) &&
         (hasDocumentation() || !hideUndoc) && (!m_impl->isStatic || extractStatic) &&
         !isReference();
}

bool ClassDef::isLinkable() const
{
  if (m_impl->templateMaster) return m_impl->templateMaster->isLinkable();
  return isLinkableInProject() || isReference();
}

bool ClassDef::isVisibleInHierarchy() const
{
  static const bool allExternals = Config_getBool("ALLEXTERNALS");
  static const bool hideUndoc = Config_getBool("HIDE_UNDOC_CLASSES");
  static const bool extractStatic = Config_getBool("EXTRACT_STATIC");
  return (allExternals || hasNonReferenceSuperClass()) && name().find('@') == -1 &&
         protectionLevelVisible(m_impl->prot) &&
         (hasDocumentation() || !hideUndoc ||
          (m_impl->templateMaster && m_impl->templateMaster->hasDocumentation()) ||
          isReference()) &&
         (!m_impl->isStatic || extractStatic);
}

// Relations read from tag files never pass the recursion check of the passes, so the walk
// remembers where it has been: a class seen before has already failed or is being asked.
static bool hasNonReferenceSuperClass(const ClassDef *cd,
                                      std::unordered_set<const ClassDef *> &seen)
{
  if (!seen.insert(cd).second) return false;
  if (!cd->isReference() && cd->isLinkableInProject() && !cd->isHidden()) return true;
  BaseClassList *derived = cd->subClasses();
  if (derived == nullptr) return false;
  for (BaseClassDef *bcd : *derived)
  {
    ClassDef *dcd = bcd->classDef;
    if (dcd == nullptr) continue;
    if (hasNonReferenceSuperClass(dcd, seen)) return true;
    if (SDict<ClassDef> *instances = dcd->getTemplateInstances())
      for (ClassDef *inst : *instances)
        if (hasNonReferenceSuperClass(inst, seen)) return true;
  }
  return false;
}

bool ClassDef::hasNonReferenceSuperClass() const
{
  std::unordered_set<const ClassDef *> seen;
  return ::hasNonReferenceSuperClass(this, seen);
}

// ---------------------------------------------------------------------------
// Nested classes

void ClassDef::addInnerCompound(Definition *d)
{
  if (d == nullptr || d->definitionType() != TypeClass) return;
  if (!m_impl->innerClasses) m_impl->innerClasses = std::make_unique<ClassSDict>(17);
  m_impl->innerClasses->inSort(d->localName(), static_cast<ClassDef *>(d));
}

Definition *ClassDef::findInnerCompound(const char *name)
{
  if (name == nullptr || !m_impl->innerClasses) return nullptr;
  return m_impl->innerClasses->find(name);
}

ClassSDict *ClassDef::getClassSDict() const
{
  return m_impl->innerClasses.get();
}

void ClassDef::addTaggedInnerClass(ClassDef *cd)
{
  if (!m_impl->taggedInnerClasses) m_impl->taggedInnerClasses = std::make_unique<ClassList>();
  m_impl->taggedInnerClasses->append(cd);
}

ClassList *ClassDef::getTaggedInnerClasses() const
{
  return m_impl->taggedInnerClasses.get();
}
void ClassDef::setTagLessReference(ClassDef *cd)
{
  m_impl->tagLessRef = cd;
}
ClassDef *ClassDef::tagLessReference() const
{
  return m_impl->tagLessRef;
}

// ---------------------------------------------------------------------------
// Inheritance

BaseClassList *ClassDef::baseClasses() const
{
  return m_impl->inherits.get();
}
BaseClassList *ClassDef::subClasses() const
{
  return m_impl->inheritedBy.get();
}

void ClassDef::insertBaseClass(ClassDef *cd, const char *n, Protection p, Specifier s,
                               const char *t)
{
  if (!m_impl->inherits) m_impl->inherits = std::make_unique<BaseClassList>();
  m_impl->inherits->append(new BaseClassDef(cd, n, p, s, t));
  m_impl->isSimple = false;
}

void ClassDef::insertSubClass(ClassDef *cd, Protection p, Specifier s, const char *t)
{
  if (!m_impl->inheritedBy) m_impl->inheritedBy = std::make_unique<BaseClassList>();
  m_impl->inheritedBy->inSort(new BaseClassDef(cd, nullptr, p, s, t));
  m_impl->isSimple = false;
}

// ---------------------------------------------------------------------------
// Templates

ArgumentList *ClassDef::templateArguments() const
{
  return m_impl->tempArgs.get();
}

void ClassDef::setTemplateArguments(ArgumentList *al)
{
  if (al == nullptr) return;
  auto copy = std::make_unique<ArgumentList>();
  for (const auto &a : *al)
    copy->append(std::make_unique<Argument>(*a));
  m_impl->tempArgs = std::move(copy);
}

bool ClassDef::isTemplate() const
{
  return m_impl->tempArgs != nullptr;
}
ClassDef *ClassDef::templateMaster() const
{
  return m_impl->templateMaster;
}
void ClassDef::setTemplateMaster(ClassDef *tm)
{
  m_impl->templateMaster = tm;
}
SDict<ClassDef> *ClassDef::getTemplateInstances() const
{
  return m_impl->templateInstances.get();
}

QCString
ClassDef::qualifiedNameWithTemplateParameters(const std::vector<ArgumentList *> *actualParams,
                                              uint *actualParamIndex) const
{
  static const bool hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
  QCString scName;
  Definition *d = getOuterScope();
  if (d)
  {
    if (d->definitionType() == TypeClass)
      scName = static_cast<ClassDef *>(d)->qualifiedNameWithTemplateParameters(actualParams,
                                                                               actualParamIndex);
    else if (!hideScopeNames)
      scName = d->qualifiedName();
  }
  SrcLangExt lang = getLanguage();
  if (!scName.isEmpty()) scName += getLanguageSpecificSeparator(lang);
  scName += className();
  ArgumentList *al = templateArguments();
  if (al)
  {
    bool isSpecialization = localName().find('<') != -1;
    if (actualParams && actualParamIndex && *actualParamIndex < actualParams->size())
    {
      const ArgumentList *actual = (*actualParams)[*actualParamIndex];
      if (!isSpecialization) scName += tempArgListToString(actual, lang);
      (*actualParamIndex)++;
    }
    else if (!isSpecialization)
    {
      scName += tempArgListToString(al, lang);
    }
  }
  return scName;
}

// ---------------------------------------------------------------------------
// Members

namespace
{
/** The list for protection \a prot, or -1 when the protection is none of the four. */
int byProtection(Protection prot, MemberListType pub, MemberListType pro, MemberListType pri,
                 MemberListType pac)
{
  switch (prot)
  {
  case Public:
    return pub;
  case Protected:
    return pro;
  case Private:
    return pri;
  case Package:
    return pac;
  }
  return -1;
}

int declarationListOf(const MemberDef *md, Protection prot, bool visible)
{
  auto same = [prot](MemberListType lt) { return byProtection(prot, lt, lt, lt, lt); };
  if (md->isRelated() && visible) return same(MemberListType_related);
  if (md->isFriend()) return same(MemberListType_friends);
  if (md->isSignal()) return same(MemberListType_signals);
  if (md->isSlot())
    return byProtection(prot, MemberListType_pubSlots, MemberListType_proSlots,
                        MemberListType_priSlots, MemberListType_proSlots);
  if (md->isDCOP()) return same(MemberListType_dcopMethods);
  if (md->isProperty()) return same(MemberListType_properties);
  if (md->isEvent()) return same(MemberListType_events);
  if (md->memberType() == MemberType_Interface) return same(MemberListType_interfaces);
  if (md->memberType() == MemberType_Service) return same(MemberListType_services);
  if (md->isStatic())
  {
    if (md->isVariable())
      return byProtection(prot, MemberListType_pubStaticAttribs, MemberListType_proStaticAttribs,
                          MemberListType_priStaticAttribs, MemberListType_pacStaticAttribs);
    return byProtection(prot, MemberListType_pubStaticMethods, MemberListType_proStaticMethods,
                        MemberListType_priStaticMethods, MemberListType_pacStaticMethods);
  }
  if (md->isVariable())
    return byProtection(prot, MemberListType_pubAttribs, MemberListType_proAttribs,
                        MemberListType_priAttribs, MemberListType_pacAttribs);
  if (md->isTypedef() || md->isEnumerate() || md->isEnumValue())
    return byProtection(prot, MemberListType_pubTypes, MemberListType_proTypes,
                        MemberListType_priTypes, MemberListType_pacTypes);
  return byProtection(prot, MemberListType_pubMethods, MemberListType_proMethods,
                      MemberListType_priMethods, MemberListType_pacMethods);
}
} // namespace

void ClassDef::insertMember(MemberDef *md)
{
  internalInsertMember(md, md->protection(), true);
}

void ClassDef::internalInsertMember(MemberDef *md, Protection prot, bool addToAllList)
{
  static const bool hideFriendCompounds = Config_getBool("HIDE_FRIEND_COMPOUNDS");
  if (md->isHidden()) return;

  if (getLanguage() == SrcLangExt_VHDL)
  {
    QCString title = VhdlDocGen::trVhdlType(md->getMemberSpecifiers(), false);
    if (!m_impl->vhdlSummaryTitles.find(title))
      m_impl->vhdlSummaryTitles.append(title, new QCString(title));
  }

  bool visible = protectionLevelVisible(prot);
  int decl = declarationListOf(md, prot, visible);
  if (decl != -1) addMemberToList(static_cast<MemberListType>(decl), md, true);

  // a simple struct holds nothing but public fields and plain public types
  bool stillSimple =
      (decl == MemberListType_pubAttribs && !md->isFunctionPtr()) ||
      (decl == MemberListType_pubTypes && QCString(md->typeString()).find(")(") == -1);
  if (!stillSimple) m_impl->isSimple = false;

  if ((md->isRelated() && visible) || md->isFriend())
    addMemberToList(MemberListType_relatedMembers, md, false);
  else if (md->memberType() == MemberType_Service)
    addMemberToList(MemberListType_serviceMembers, md, false);
  else if (md->memberType() == MemberType_Interface)
    addMemberToList(MemberListType_interfaceMembers, md, false);
  else if (md->isProperty())
    addMemberToList(MemberListType_propertyMembers, md, false);
  else if (md->isEvent())
    addMemberToList(MemberListType_eventMembers, md, false);
  else if (md->isSignal() || md->isDCOP())
    addMemberToList(MemberListType_functionMembers, md, false);
  else if (md->isSlot())
  {
    if (visible) addMemberToList(MemberListType_functionMembers, md, false);
  }
  else if (!visible)
  {
    // filtered protections get no detailed documentation
  }
  else if (md->isFunction() && (md->isConstructor() || md->isDestructor()))
    createMemberList(MemberListType_constructors)->append(md); // kept in declaration order
  else if (md->isFunction())
    addMemberToList(MemberListType_functionMembers, md, false);
  else if (md->isVariable())
    addMemberToList(MemberListType_variableMembers, md, false);
  else if (md->isTypedef())
    addMemberToList(MemberListType_typedefMembers, md, false);
  else if (md->isEnumerate())
    addMemberToList(MemberListType_enumMembers, md, false);
  else if (md->isEnumValue())
    addMemberToList(MemberListType_enumValMembers, md, false);
  else
    err("Unexpected member type %d found!\n", static_cast<int>(md->memberType()));

  if (md->virtualness() == Pure) m_impl->isAbstract = true;
  if (md->name() == "operator->") m_impl->arrowOperator = md;

  if (!addToAllList) return;
  if (hideFriendCompounds && md->isFriend())
  {
    QCString type = md->typeString();
    if (type == "friend class" || type == "friend struct" || type == "friend union") return;
  }
  if (!m_impl->allMemberNameInfoSDict)
    m_impl->allMemberNameInfoSDict = std::make_unique<MemberNameInfoSDict>(17);
  MemberNameInfo *mni = m_impl->allMemberNameInfoSDict->find(md->name());
  if (mni == nullptr)
  {
    mni = new MemberNameInfo(md->name());
    m_impl->allMemberNameInfoSDict->append(mni->memberName(), mni);
  }
  mni->append(new MemberInfo(md, prot, md->virtualness(), false));
}

void ClassDef::reclassifyMember(MemberDef *md, MemberType t)
{
  md->setMemberType(t);
  for (MemberList *ml : m_impl->memberLists)
    ml->removeRef(md);
  insertMember(md);
}

void ClassDef::addMemberToList(MemberListType lt, MemberDef *md, bool isBrief)
{
  static const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  static const bool sortMemberDocs = Config_getBool("SORT_MEMBER_DOCS");
  MemberList *ml = createMemberList(lt);
  ml->setNeedsSorting((isBrief && sortBriefDocs) || (!isBrief && sortMemberDocs));
  ml->append(md);
  // member grouping finds a member's declaration section through this
  if ((ml->listType() & MemberListType_detailedLists) == 0) md->setSectionList(this, ml);
}

MemberList *ClassDef::createMemberList(MemberListType lt)
{
  if (MemberList *ml = getMemberList(lt)) return ml;
  auto *ml = new MemberList(lt);
  m_impl->memberLists.append(ml);
  return ml;
}

MemberList *ClassDef::getMemberList(MemberListType lt) const
{
  for (MemberList *ml : m_impl->memberLists)
    if (ml->listType() == lt) return ml;
  return nullptr;
}

const MemberLists &ClassDef::getMemberLists() const
{
  return m_impl->memberLists;
}
MemberGroupSDict *ClassDef::getMemberGroupSDict() const
{
  return m_impl->memberGroupSDict.get();
}
MemberNameInfoSDict *ClassDef::memberNameInfoSDict() const
{
  return m_impl->allMemberNameInfoSDict.get();
}
const SDict<QCString> &ClassDef::vhdlSummaryTitles() const
{
  return m_impl->vhdlSummaryTitles;
}

void ClassDef::sortMemberLists()
{
  for (MemberList *ml : m_impl->memberLists)
  {
    if (!ml->needsSorting()) continue;
    ml->sort();
    ml->setNeedsSorting(false);
  }
}

void ClassDef::computeAnchors()
{
  for (MemberList *ml : m_impl->memberLists)
    if ((ml->listType() & MemberListType_detailedLists) == 0) setAnchors(ml);
  if (m_impl->memberGroupSDict)
    for (MemberGroup *mg : *m_impl->memberGroupSDict)
      mg->setAnchors();
}

void ClassDef::addMembersToMemberGroup()
{
  for (MemberList *ml : m_impl->memberLists)
  {
    if ((ml->listType() & MemberListType_detailedLists) != 0) continue;
    MemberGroupSDict *groups = m_impl->memberGroupSDict.release();
    ::addMembersToMemberGroup(ml, &groups, this);
    m_impl->memberGroupSDict.reset(groups);
  }
  if (!m_impl->memberGroupSDict) return;
  m_impl->memberGroupSDict->setAutoDelete(true); // the class owns the groups made for it
  if (!m_impl->subGrouping) return;
  for (MemberGroup *mg : *m_impl->memberGroupSDict)
    if (mg->allMembersInSameSection()) mg->addToDeclarationSection();
}

void ClassDef::distributeMemberGroupDocumentation()
{
  if (!m_impl->memberGroupSDict) return;
  for (MemberGroup *mg : *m_impl->memberGroupSDict)
    mg->distributeMemberGroupDocumentation();
}

void ClassDef::findSectionsInDocumentation()
{
  docFindSections(documentation(), this, nullptr, docFile());
  if (m_impl->memberGroupSDict)
    for (MemberGroup *mg : *m_impl->memberGroupSDict)
      mg->findSectionsInDocumentation();
  for (MemberList *ml : m_impl->memberLists)
    if ((ml->listType() & MemberListType_detailedLists) == 0) ml->findSectionsInDocumentation();
}

MemberDef *ClassDef::getMemberByName(const QCString &name) const
{
  if (!m_impl->allMemberNameInfoSDict) return nullptr;
  MemberNameInfo *mni = m_impl->allMemberNameInfoSDict->find(name);
  if (mni == nullptr) return nullptr;
  MemberDef *result = nullptr;
  int minDist = 100000;
  for (MemberInfo *mi : *mni)
  {
    ClassDef *mcd = mi->memberDef->getClassDef();
    if (mcd == nullptr) continue;
    int dist = minClassDistance(this, mcd);
    if (dist < minDist && mcd->isLinkable())
    {
      minDist = dist;
      result = mi->memberDef;
    }
  }
  return result;
}

bool ClassDef::isAccessibleMember(MemberDef *md)
{
  ClassDef *mcd = md->getClassDef();
  return mcd && isBaseClass(mcd, true);
}

void ClassDef::setGroupDefForAllMembers(GroupDef *gd, Grouping::GroupPri_t pri,
                                        const QCString &fileName, int startLine, bool hasDocs)
{
  gd->addClass(this);
  if (!m_impl->allMemberNameInfoSDict) return;
  for (MemberNameInfo *mni : *m_impl->allMemberNameInfoSDict)
  {
    for (MemberInfo *mi : *mni)
    {
      MemberDef *md = mi->memberDef;
      md->setGroupDef(gd, pri, fileName, startLine, hasDocs);
      gd->insertMember(md, true);
      if (ClassDef *anon = md->getClassDefOfAnonymousType())
        anon->setGroupDefForAllMembers(gd, pri, fileName, startLine, hasDocs);
    }
  }
}
