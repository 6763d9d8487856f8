/*
 * Keeps what is known about one class, struct, interface or similar compound and answers questions
 * about its names, page, visibility, relations and members. Members come in through
 * insertMember(), which files them in section lists and in a dictionary by name; mergeMembers()
 * later adds records for what the bases hold, so the base links and the own members must be in
 * place by then. Questions about base and derived classes go through shared cached walks, whose
 * answers hold until a counter shows that a relation changed. A template instance points to its
 * template and passes many questions on to it. Configuration values are held in function-level
 * statics, read at the first call and fixed from then on.
 */
#include "classdef.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arguments.h"
#include "classlist.h"
#include "collections.h"
#include "config.h"
#include "debug.h"
#include "defargs.h"
#include "docparser.h"
#include "entry.h"
#include "example.h"
#include "filedef.h"
#include "filenames.h"
#include "groupdef.h"
#include "includeinfo.h"
#include "langmap.h"
#include "memberdef.h"
#include "membergroup.h"
#include "membername.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "quorvex.h"
#include "textescape.h"
#include "util.h"
#include "vhdldocgen.h"

/** The private state of a class. */
struct ClassDefImpl
{
  // This is the name before convertNameToFile(); getFileBase() returns it in this form, while the
  // methods that name a page or an anchor convert it, except for external classes.
  QCString fileName;
  // the page name made from fileName (which is set once, by the constructor), asked for on
  // every link to the class
  mutable QCString fileBase;
  std::unique_ptr<IncludeInfo> incInfo;
  std::unique_ptr<BaseClassList> inherits;
  std::unique_ptr<BaseClassList> inheritedBy;
  FileDef *fileDef = nullptr; // not owned
  // Holds the class's own members, and the inherited ones too once mergeMembers() has run. It
  // stays null until a first member is recorded, so readers have to test it.
  std::unique_ptr<MemberNameInfoSDict> allMemberNameInfoSDict;
  // Null means that the class is not a template, which is what isTemplate() tests; an empty list
  // still makes it one.
  std::unique_ptr<ArgumentList> tempArgs;
  std::unique_ptr<ArgumentList> typeConstraints;
  std::vector<QCString> files;
  std::unique_ptr<ExampleSDict> exampleSDict;
  ClassDef::CompoundType compType = ClassDef::Class;
  Protection prot = Public;
  std::unique_ptr<ClassSDict> innerClasses; // the classes are not owned
  std::unique_ptr<UsesClassDict> usesImplClassDict;
  std::unique_ptr<UsesClassDict> usedByImplClassDict;
  std::unique_ptr<SDict<ClassDef>> templateInstances; // the instances are not owned
  std::unique_ptr<SDict<ClassDef>> variableInstances; // owns its instances
  std::unique_ptr<SDict<int>> templBaseClassNames;
  // Set for a template instance. File names, references and linkability are then asked of the
  // template instead of the instance.
  ClassDef *templateMaster = nullptr;
  QCString className;
  ClassDef *categoryOf = nullptr;
  MemberLists memberLists;
  std::unique_ptr<MemberGroupSDict> memberGroupSDict;
  bool isAbstract = false;
  bool membersMerged = false;
  bool templateMembersAdded = false;
  bool isStatic = false;
  bool isLocal = false;
  bool isTemplArg = false;
  bool subGrouping = true;
  bool usedOnly = false;
  SDict<QCString> vhdlSummaryTitles;
  // Starts with the value of INLINE_SIMPLE_STRUCTS and is cleared by a base or derived link, or by
  // a member that is not a plain public field or type.
  bool isSimple = false;
  // The last member named operator-> that was filed. isSmartPointer() returns it, so null doubles
  // as the answer no.
  MemberDef *arrowOperator = nullptr;
  std::unique_ptr<ClassList> taggedInnerClasses; // the classes are not owned
  ClassDef *tagLessRef = nullptr;
  bool isJavaEnum = false;
  bool isTrait = false;
  bool isGeneric = false;
  // Bit set of Entry flags; queries such as isFinal() and isSealed() each test one bit of it.
  uint64_t spec = 0;

  ClassDefImpl() : vhdlSummaryTitles(17) { vhdlSummaryTitles.setAutoDelete(true); }
};

/** A name for messages: a null text prints as an empty one. */
static const char *textOf(const QCString &s)
{
  return s.data() ? s.data() : "";
}

int BaseClassList::compareItems(const BaseClassDef *item1, const BaseClassDef *item2) const
{
  // A link without a class has no name to compare and counts as equal to the others. The rest are
  // ordered by name, ignoring case.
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
  // The fallback name needs compoundTypeString(), which reads compType and isJavaEnum, so both
  // must be set before this point. Without fName a C++ struct Foo gets "structFoo", while a name
  // that was passed in loses its extension.
  if (fName)
    m_impl->fileName = stripExtension(fName);
  else
    m_impl->fileName = compoundTypeString() + name();
  m_impl->subGrouping = subGrouping;
  m_impl->isSimple = inlineSimpleStructs;
  SrcLangExt lang = getLanguageFromFileName(defFileName);
  // Local means that a C++ or Objective-C class stands in a file that guessSection() takes for a
  // source file; for other languages the flag stays false. isLinkableInProject() leaves local
  // classes out unless EXTRACT_LOCAL_CLASSES is set.
  m_impl->isLocal = (lang == SrcLangExt_Cpp || lang == SrcLangExt_ObjC) &&
                    guessSection(defFileName) == Entry::SOURCE_SEC;
  m_impl->isGeneric = lang == SrcLangExt_CSharp && QCString(nm).find('<') != -1;
}

// memos keyed by class pointers must not outlive a class whose address may be reused
static uint64_t g_classRelationGeneration = 0;

ClassDef::~ClassDef()
{
  g_classRelationGeneration++;
}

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
  // Fortran uses the same enum for its own notions, so Class reads "module" and Struct reads
  // "type". These words also go into the names built by the constructor and by
  // getMemberListFileName(), so changing one changes the names of output files.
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
bool ClassDef::isTrait() const
{
  return m_impl->isTrait;
}
void ClassDef::setTrait(bool b)
{
  m_impl->isTrait = b;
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
  // Two sources feed the answer and either is enough: a pure virtual member seen by
  // internalInsertMember(), or the Abstract flag given for the class itself.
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
bool ClassDef::isRecord() const
{
  return (m_impl->spec & Entry::Record) != 0;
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
  // The test is for a pair of parentheses holding nothing but blanks: "Foo()" and "Foo( )" give
  // true, "Foo(Bar)" gives false, and so does a name without parentheses or with them in the wrong
  // order.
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
  // The local name stands in until setClassName() has supplied a name that is not empty.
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
  // Protocol names carry the suffix "-p", which is turned into angle brackets for display: "Foo-p"
  // becomes "<Foo>".
  if (m_impl->compType == Protocol && n.right(2) == "-p") n = "<" + n.left(n.length() - 2) + ">";
  return n;
}

// ---------------------------------------------------------------------------
// File names and placement

QCString ClassDef::getOutputFileBase() const
{
  static const bool inlineGroupedClasses = Config_getBool("INLINE_GROUPED_CLASSES");
  static const bool inlineSimpleClasses = Config_getBool("INLINE_SIMPLE_STRUCTS");
  // XML output skips the embedding rules. Otherwise the first group wins over the outer scope, and
  // a simple class in the global scope goes to the page of its file. If no container can be
  // linked, the class keeps a page of its own. isEmbeddedInOuterScope() tests the same conditions
  // in another form, so the two must change together, or links would name a page that does not
  // hold the class.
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
  // An external class already has a page named by its own project, so the name is returned without
  // conversion.
  if (isReference()) return m_impl->fileName;
  if (m_impl->fileBase.isNull()) m_impl->fileBase = convertNameToFile(m_impl->fileName);
  return m_impl->fileBase;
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
  // Built from kind and name, not from fileName, so a file name passed to the constructor has no
  // effect on this page.
  return convertNameToFile(compoundTypeString() + name() + "-members");
}

bool ClassDef::containerLinkable() const
{
  Definition *container = getOuterScope();
  if (container == nullptr) return false;
  // For a class in the global scope the file acts as the container, provided that the file can be
  // linked. Otherwise the scope's own answer decides.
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
  // An empty anchor says that the class is not a section of some other page, so a link needs the
  // page name alone.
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
  // An instance is shown through its template, so its own flags are not consulted. For other
  // classes one failed condition is enough for false. References fail here because their page lies
  // in another project; isLinkable() lets them in again.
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
  // Looser than isLinkableInProject(): a reference passes without documentation, and an
  // undocumented instance passes when its template is documented. Protection and the static flag
  // are still those of the instance itself.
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
  // In spite of the name, the walk goes down through the derived classes, starting with the class
  // asked. An external class thus counts when it has a linkable, unhidden class of this project
  // below it.
  if (!cd->isReference() && cd->isLinkableInProject() && !cd->isHidden()) return true;
  BaseClassList *derived = cd->subClasses();
  if (derived == nullptr) return false;
  for (BaseClassDef *bcd : *derived)
  {
    ClassDef *dcd = bcd->classDef;
    if (dcd == nullptr) continue;
    if (hasNonReferenceSuperClass(dcd, seen)) return true;
    // Classes can derive from an instance and not from the template, so the instances of a derived
    // class are searched as well.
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
  // Definitions other than classes are ignored. The dictionary is sorted by local name, which is
  // also the key that findInnerCompound() expects, so a qualified name is not the right thing to
  // ask for.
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

uint64_t classRelationGeneration()
{
  return g_classRelationGeneration;
}

// Stores this side of the relation; the entry in the derived list of cd needs its own
// insertSubClass() call. The counter must go up with each change of links, because cached answers
// of the relation walks would otherwise survive it.
void ClassDef::insertBaseClass(ClassDef *cd, const char *n, Protection p, Specifier s,
                               const char *t)
{
  g_classRelationGeneration++;
  if (!m_impl->inherits) m_impl->inherits = std::make_unique<BaseClassList>();
  m_impl->inherits->append(new BaseClassDef(cd, n, p, s, t));
  m_impl->isSimple = false;
}

void ClassDef::insertSubClass(ClassDef *cd, Protection p, Specifier s, const char *t)
{
  g_classRelationGeneration++;
  if (!m_impl->inheritedBy) m_impl->inheritedBy = std::make_unique<BaseClassList>();
  // Derived links are kept in the order of compareItems(), whereas insertBaseClass() keeps bases
  // in the order in which they were added, and mergeMembers() works through them in that order.
  m_impl->inheritedBy->inSort(new BaseClassDef(cd, nullptr, p, s, t));
  m_impl->isSimple = false;
}

namespace
{
/** The links a relation walk follows. */
enum RelationWalk
{
  WalkBases,         // base classes, a template instance as itself
  WalkBaseTemplates, // base classes, a template instance as its template
  WalkSubClasses,    // derived classes
  WalkKinds
};

/** The classes one link away from \a cd, in list order. */
void linkedClasses(const ClassDef *cd, RelationWalk kind, std::vector<ClassDef *> &out)
{
  BaseClassList *links = kind == WalkSubClasses ? cd->subClasses() : cd->baseClasses();
  if (links == nullptr) return;
  for (BaseClassDef *link : *links)
  {
    ClassDef *next = link->classDef;
    if (next == nullptr) continue;
    // Replacing the instance by its template lets a question about the template succeed where the
    // link names an instance of it. The other two kinds report the class exactly as linked.
    if (kind == WalkBaseTemplates && next->templateMaster()) next = next->templateMaster();
    out.push_back(next);
  }
}

struct ClassPairHash
{
  size_t operator()(const std::pair<const ClassDef *, const ClassDef *> &p) const
  {
    // The hashes are mixed unevenly because a plain XOR would give (A, B) and (B, A) the same
    // value, and zero for a class paired with itself.
    size_t a = std::hash<const ClassDef *>()(p.first);
    return a ^
           (std::hash<const ClassDef *>()(p.second) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
  }
};

/** Where a class stands among the links that can be walked from it. */
struct ClassReach
{
  bool circle; // a circle of links can be reached
  int height;  // without one: the longest chain of links that starts here
};

/** What the relation walks know while no relation changes: whether a circle can be reached
 *  from a class, and, where none can, which classes reach which. A walk over every path is
 *  exponential on stacked diamonds, so each class is looked at once per question. */
struct RelationCache
{
  // Differs from the counter's starting value, so the first question synchronises the tables.
  uint64_t generation = ~0ULL;
  std::unordered_map<const ClassDef *, ClassReach> reachesCircle[WalkKinds];
  std::unordered_map<std::pair<const ClassDef *, const ClassDef *>, bool, ClassPairHash>
      reaches[WalkKinds];
};
RelationCache g_relations;

void syncRelationCache()
{
  // Has to run before a lookup, as reachesClass() and basesWithoutCircle() see to: the tables are
  // keyed by bare pointers, and their answers hold for one generation of relations.
  if (g_relations.generation == g_classRelationGeneration) return;
  // clear() wipes every bucket, and the tables are grown by the large walks: one that holds
  // few answers now is made anew instead
  auto forget = [](auto &table)
  {
    // With 1000 buckets and 200 answers, 800 is below 1000 and the table is swapped for a new one.
    // With 300 answers it is cleared and keeps its buckets for the next walks.
    if (table.size() * 4 < table.bucket_count())
      std::remove_reference_t<decltype(table)>().swap(table);
    else
      table.clear();
  };
  for (int k = 0; k < WalkKinds; k++)
  {
    forget(g_relations.reachesCircle[k]);
    forget(g_relations.reaches[k]);
  }
  g_relations.generation = g_classRelationGeneration;
}

/** One class of a walk in progress: the classes it links to and the next one to visit. */
struct WalkFrame
{
  ClassDef *cd;
  std::vector<ClassDef *> next;
  size_t i = 0;
  bool circle = false;
  int height = 0;
};

/** Whether a circle of links can be reached from \a root, and the height of the classes
 *  where none can (a depth-first walk that keeps the answer of every class it finishes). */
const ClassReach &classReach(ClassDef *root, RelationWalk kind)
{
  // An explicit stack takes the place of recursion, so a long chain of classes cannot exhaust the
  // call stack. A class gets its answer when everything it links to is finished. For D over B and
  // C, which both lie over A, A gets height 0, B and C get 1 and D gets 2, and A is walked once
  // although two paths lead to it.
  auto &known = g_relations.reachesCircle[kind];
  if (auto it = known.find(root); it != known.end()) return it->second;
  std::vector<WalkFrame> stack;
  std::unordered_set<const ClassDef *> onStack;
  auto push = [&](ClassDef *cd)
  {
    stack.push_back(WalkFrame{cd, {}});
    linkedClasses(cd, kind, stack.back().next);
    onStack.insert(cd);
  };
  push(root);
  while (!stack.empty())
  {
    // push() may move the storage of the stack and leave f dangling, so f must not be used between
    // a push and the next round of the loop.
    WalkFrame &f = stack.back();
    if (f.i < f.next.size())
    {
      ClassDef *n = f.next[f.i++];
      // A link to a class still on the stack closes a circle. That class has no stored answer yet,
      // so without this test it would be pushed again and the walk would not end.
      if (onStack.count(n))
      {
        f.circle = true;
      }
      else if (auto it = known.find(n); it != known.end())
      {
        f.circle = f.circle || it->second.circle;
        f.height = std::max(f.height, it->second.height + 1);
      }
      else
      {
        push(n);
      }
      continue;
    }
    ClassReach reach{f.circle, f.height};
    known[f.cd] = reach;
    onStack.erase(f.cd);
    stack.pop_back();
    if (!stack.empty())
    {
      // The result is handed to the class that linked here, so a circle found deep down marks the
      // whole chain above it. Next to a circle the height has no meaning and must not be compared.
      stack.back().circle = stack.back().circle || reach.circle;
      stack.back().height = std::max(stack.back().height, reach.height + 1);
    }
  }
  // References into an unordered_map survive later insertions, so a caller may keep the result
  // while it asks about further classes, as long as the table is not cleared.
  return known[root];
}

bool reachesCircle(ClassDef *root, RelationWalk kind)
{
  return classReach(root, kind).circle;
}

/** Whether \a target is reached from \a from where no circle can be reached from it. The
 *  answer of every class the walk finishes is kept for the next questions. A class reaches
 *  only classes lower than itself, so the walk never enters one that is not. */
bool reachesWithoutCircle(ClassDef *from, ClassDef *target, RelationWalk kind)
{
  // Expects synchronised tables and a start from which no circle can be reached; reachesClass()
  // checks both before it calls. No class has to be marked as being on the stack here, because
  // without circles the walk cannot meet one of its own ancestors.
  auto &known = g_relations.reaches[kind];
  if (auto it = known.find({from, target}); it != known.end()) return it->second;
  if (target == nullptr) return false;
  // a class that links nowhere reaches nothing: asked before a new class's first link is
  // made, this spares a walk over everything the target reaches
  if (classReach(from, kind).height == 0) return false;
  // a class from which a circle can be reached is not reached from here
  const ClassReach &wanted = classReach(target, kind);
  if (wanted.circle) return false;
  const int targetHeight = wanted.height;
  std::vector<WalkFrame> stack;
  auto push = [&](ClassDef *cd)
  {
    stack.push_back(WalkFrame{cd, {}});
    linkedClasses(cd, kind, stack.back().next);
  };
  push(from);
  while (!stack.empty())
  {
    WalkFrame &f = stack.back();
    if (f.i < f.next.size())
    {
      ClassDef *n = f.next[f.i++];
      bool found = n == target;
      if (!found)
      {
        // Heights cut the walk short. If the target has height 2, another class of height 2 or
        // less cannot reach it and is passed over, while one of height 3 might and is looked up or
        // entered.
        if (classReach(n, kind).height <= targetHeight) continue;
        auto it = known.find({n, target});
        if (it == known.end())
        {
          push(n);
          continue;
        }
        found = it->second;
      }
      if (found)
      {
        // Each class on the stack links to the next one, and the last one reaches the target, so a
        // single hit settles the answer for the whole stack.
        for (const WalkFrame &g : stack)
          known[{g.cd, target}] = true;
        return true;
      }
      continue;
    }
    // The links of this class are used up without a hit. The stored false stops the walk at once
    // when another path leads here again.
    known[{f.cd, target}] = false;
    stack.pop_back();
  }
  return false;
}

/** Whether \a target is reached from \a from, \a from being \a level links deep in the
 *  question asked. Where a circle can be reached, each class is still looked at once: the
 *  first circle met is reported, naming the class where a walk along every path would have
 *  given up at its depth limit, and the walk goes on beside it. */
bool reachesClass(ClassDef *from, ClassDef *target, RelationWalk kind, int level)
{
  // The level goes into the choice of class for the error message and does not limit this walk.
  // The tables are synchronised once at the start, which is enough because no relation changes
  // during the walk.
  syncRelationCache();
  if (!reachesCircle(from, kind)) return reachesWithoutCircle(from, target, kind);
  std::vector<WalkFrame> stack;
  std::unordered_map<const ClassDef *, size_t> onStack; // class -> its place on the stack
  // These results serve this one walk and are kept out of the shared tables. If A links to B and
  // then to the target, and B links back to A, B is finished without success although it does
  // reach the target through A; the walk from A still finds it.
  std::unordered_set<const ClassDef *> done;
  bool reported = false;
  auto push = [&](ClassDef *cd)
  {
    onStack.emplace(cd, stack.size());
    stack.push_back(WalkFrame{cd, {}});
    linkedClasses(cd, kind, stack.back().next);
  };
  push(from);
  while (!stack.empty())
  {
    WalkFrame &f = stack.back();
    if (f.i < f.next.size())
    {
      ClassDef *n = f.next[f.i++];
      // The comparison is made on links and not on the starting class, so a class counts as
      // related to itself only if a circle leads back to it.
      if (n == target) return true;
      if (auto it = onStack.find(n); it != onStack.end())
      {
        if (!reported)
        {
          // the walk along every path would go round this circle until it got too deep
          size_t p = it->second;
          size_t length = stack.size() - p;
          // If A and B derive from each other and the question starts at A with level 0, the
          // circle has p = 0 and length 2. The offset is 257, 257 % 2 is 1, and the message names
          // B, the class that a path of 257 links would end on. A negative offset means that the
          // circle begins beyond the limit, and its first class is named.
          long offset = 257L - level - static_cast<long>(p);
          const ClassDef *at = stack[offset < 0 ? p : p + static_cast<size_t>(offset) % length].cd;
          err("Possible recursive class relation while inside %s and looking for %s class %s\n",
              textOf(at->name()), kind == WalkSubClasses ? "derived" : "base",
              target ? textOf(target->name()) : "");
          reported = true;
        }
        continue;
      }
      if (done.count(n)) continue;
      // Below a class that reaches no circle the cached walk can take over, so its answer is
      // shared with later questions even though the starting class does reach a circle.
      if (!reachesCircle(n, kind))
      {
        if (reachesWithoutCircle(n, target, kind)) return true;
        done.insert(n);
        continue;
      }
      push(n);
      continue;
    }
    done.insert(f.cd);
    onStack.erase(f.cd);
    stack.pop_back();
  }
  return false;
}
} // namespace

// With followInstances a template instance counts as itself, without it as its template: for a
// class derived from V<int>, the base V<int> is found with true and V with false. The two settings
// use separate tables, so their answers do not mix.
bool ClassDef::isBaseClass(ClassDef *bcd, bool followInstances, int level)
{
  // Callers that recurse pass the number of links they have already followed. Beyond 256 the
  // answer is false with an error message, so such a recursion comes to an end even on circular
  // relations.
  if (level > 256)
  {
    err("Possible recursive class relation while inside %s and looking for base class %s\n",
        textOf(name()), bcd ? textOf(bcd->name()) : "");
    return false;
  }
  return reachesClass(this, bcd, followInstances ? WalkBases : WalkBaseTemplates, level);
}

bool ClassDef::basesWithoutCircle(std::vector<ClassDef *> &out)
{
  // False means that a circle can be reached, and out is then left as it was. Otherwise each
  // direct and indirect base is appended once, without clearing out first. For D over B and C,
  // both over A, it receives B, C, A; the class itself is in met from the start and is not listed.
  syncRelationCache();
  if (reachesCircle(this, WalkBases)) return false;
  std::unordered_set<const ClassDef *> met{this};
  std::vector<ClassDef *> todo{this};
  std::vector<ClassDef *> next;
  while (!todo.empty())
  {
    ClassDef *cd = todo.back();
    todo.pop_back();
    next.clear();
    linkedClasses(cd, WalkBases, next);
    for (ClassDef *n : next)
      if (met.insert(n).second)
      {
        out.push_back(n);
        todo.push_back(n);
      }
  }
  return true;
}

// Follows the derived links, which are stored separately from the base links. The answer agrees
// with isBaseClass() seen from the other side only where both insertBaseClass() and
// insertSubClass() were called for a relation.
bool ClassDef::isSubClass(ClassDef *cd, int level)
{
  if (level > 256)
  {
    err("Possible recursive class relation while inside %s and looking for derived class %s\n",
        textOf(name()), cd ? textOf(cd->name()) : "");
    return false;
  }
  return reachesClass(this, cd, WalkSubClasses, level);
}

namespace
{
/** The protection an inherited member has in the derived class. */
Protection inheritedProtection(Protection memberProt, Protection linkProt)
{
  // A link can narrow access but not widen it. A public member becomes protected over a protected
  // link, a protected member stays protected over a public one, and a private link makes
  // everything private. Public and package links leave the member's protection as it is.
  if (linkProt == Private) return Private;
  if (linkProt == Protected && memberProt == Public) return Protected;
  return memberProt;
}

/** Assignment, constructors and destructors are never inherited into a class's sections. */
bool isStandardFunc(const MemberDef *md)
{
  return md->name() == "operator=" || md->isConstructor() || md->isDestructor();
}

/** The first class name of \a scopePath with its separator. */
QCString firstScope(const QCString &scopePath, const QCString &sep)
{
  // With the separator "::", the path "B::A::" gives "B::". A path without a separator comes back
  // whole.
  int i = scopePath.find(sep);
  return i == -1 ? scopePath : scopePath.left(static_cast<uint>(i) + sep.length());
}

/** Marks \a mi as reached along a path that needs its first scope to be named. */
void qualifyByFirstScope(MemberInfo *mi, const QCString &sep)
{
  // A record can meet several rivals during a merge. The comparison with the existing prefix keeps
  // the scope from being put in front twice, which would give "B::B::".
  QCString scope = firstScope(mi->scopePath, sep);
  if (scope != mi->ambiguityResolutionScope.left(scope.length()))
    mi->ambiguityResolutionScope.prepend(scope);
}

/** Java does not inherit the static methods of an interface. */
bool staticOfJavaInterface(const MemberDef *md)
{
  const ClassDef *owner = md->getClassDef();
  return md->isStatic() && md->isFunction() && owner && owner->getLanguage() == SrcLangExt_Java &&
         owner->compoundType() == ClassDef::Interface;
}

/** Answers of isBaseClass for one merge: the same class pairs are asked for every overload
 *  of every name, so each pair walks the hierarchy once. */
class BaseAnswers
{
public:
  bool isBase(ClassDef *derived, ClassDef *base)
  {
    auto key = std::make_pair(derived, base);
    auto it = m_answers.find(key);
    if (it != m_answers.end()) return it->second;
    // The answers live as long as one merge, during which no links are added, so they need no
    // check against the generation counter. Both true and false are kept.
    bool answer = derived->isBaseClass(base, true);
    m_answers.emplace(key, answer);
    return answer;
  }

private:
  std::map<std::pair<ClassDef *, ClassDef *>, bool> m_answers;
};

/** Puts \a md into the global dictionary of member names, which owns it from then on. */
void addToGlobalMemberNames(std::unique_ptr<MemberDef> md)
{
  if (!Quorvex::memberNameSDict) Quorvex::memberNameSDict = new MemberNameSDict(10000);
  QCString n = md->name();
  MemberName *mn = Quorvex::memberNameSDict->find(n);
  if (mn == nullptr)
  {
    mn = new MemberName(n);
    Quorvex::memberNameSDict->append(n, mn);
  }
  // Ownership passes to the name entry, but the object stays where it is. Pointers taken before
  // the call remain valid, which mergeCategory() and addMembersToTemplateInstance() rely on.
  mn->append(md.release());
}
} // namespace

// Takes over the records of the bases, one base after the other. Each base is merged first, so its
// dictionary already holds what it inherited and a single level of links is enough here. A name
// new to this class is taken over as a group; for a known name each record is checked against
// those present and is dropped, qualified or marked as hidden. The merge runs once per class, so
// bases and members that arrive later are not considered.
void ClassDef::mergeMembers()
{
  if (m_impl->membersMerged) return;
  m_impl->membersMerged = true; // before the bases are visited, so a cycle ends here
  static const bool inlineInheritedMembers = Config_getBool("INLINE_INHERITED_MEMB");
  if (!m_impl->inherits) return;
  const QCString sep = getLanguageSpecificSeparator(getLanguage(), true);
  BaseAnswers answers;

  for (BaseClassDef *bcd : *m_impl->inherits)
  {
    ClassDef *bClass = bcd->classDef;
    if (bClass == nullptr) continue;
    bClass->mergeMembers();
    MemberNameInfoSDict *srcMnd = bClass->memberNameInfoSDict();
    if (srcMnd == nullptr) continue;
    // For a base B this is "B::". Put in front of the path that the base has recorded, it gives
    // the route from this class to the member: a member of A that came through B gets "B::A::".
    const QCString basePrefix = bClass->name() + sep;

    // the record for an inherited member, as this class sees it
    auto inheritedRecord = [&](MemberInfo *srcMi, Protection prot)
    {
      MemberDef *srcMd = srcMi->memberDef;
      // The last argument is false because the record made below is the one that enters the name
      // dictionary; with true the member would be recorded there a second time, as if it were the
      // class's own.
      if (inlineInheritedMembers && !isStandardFunc(srcMd))
        internalInsertMember(srcMd, prot, false);
      Specifier virt = srcMi->virt;
      // A virtual link marks the record even when the member itself is not virtual, and the mark
      // is handed on to classes further down. When two routes to one member meet and both records
      // are marked, they count as one shared sub-object.
      if (virt == Normal && bcd->virt != Normal) virt = bcd->virt;
      auto *mi = new MemberInfo(srcMd, prot, virt, true);
      mi->scopePath = basePrefix + srcMi->scopePath;
      return mi;
    };

    for (MemberNameInfo *srcMni : *srcMnd)
    {
      // Fetched again for each name, because the dictionary may have been created while the
      // previous name was handled.
      MemberNameInfoSDict *dstMnd = m_impl->allMemberNameInfoSDict.get();
      MemberNameInfo *dstMni = dstMnd ? dstMnd->find(srcMni->memberName()) : nullptr;
      if (dstMni)
      {
        for (MemberInfo *srcMi : *srcMni)
        {
          MemberDef *srcMd = srcMi->memberDef;
          ClassDef *srcCd = srcMd->getClassDef();
          // found drops the base's record, ambiguous asks for a path in front of it, and hidden
          // notes that a class further down has the name with other arguments. The scan ends at
          // the first found; the other two flags add up over the records met before that.
          bool found = false, ambiguous = false, hidden = false;
          for (MemberInfo *dstMi : *dstMni)
          {
            MemberDef *dstMd = dstMi->memberDef;
            ClassDef *dstCd = dstMd->getClassDef();
            if (srcMd != dstMd)
            {
              if (dstCd && (srcCd == dstCd || answers.isBase(dstCd, srcCd)))
              {
                // a member of the same name in a derived class: overrides or hides it
                found = matchArguments2(srcMd->getOuterScope(), srcMd->getFileDef(),
                                        srcMd->argumentList(), dstMd->getOuterScope(),
                                        dstMd->getFileDef(), dstMd->argumentList(), true);
                // If this class has f(int) and the base has f(), the arguments differ, so the
                // base's f() is kept and marked as hidden. With f() in both, the base's record is
                // dropped as overridden.
                hidden = hidden || !found;
              }
              else
              {
                // the same name reached through an unrelated class
                qualifyByFirstScope(dstMi, sep);
                ambiguous = true;
              }
            }
            else if ((srcMi->virt != Normal && dstMi->virt != Normal) ||
                     basePrefix + srcMi->scopePath == dstMi->scopePath ||
                     (dstCd && dstCd->compoundType() == Interface))
            {
              found = true; // one shared sub-object, the same path again, or an interface
            }
            else
            {
              // the same member along a second path: each copy needs its path named
              qualifyByFirstScope(dstMi, sep);
              ambiguous = true;
            }
            if (found) break;
          }
          // the record's protection is what the base already made of the member
          if (found || srcMd->protection() == Private || srcMi->prot == Private ||
              srcMd->isFriend() || staticOfJavaInterface(srcMd))
            continue;
          // The calculation starts from the record and not from the member, since an earlier link
          // may have narrowed access. A public member that the base received over a protected link
          // arrives as protected here even if this link is public.
          MemberInfo *newMi = inheritedRecord(srcMi, inheritedProtection(srcMi->prot, bcd->prot));
          if (ambiguous && srcMi->ambiguityResolutionScope.left(basePrefix.length()) != basePrefix)
            newMi->ambiguityResolutionScope = basePrefix + srcMi->ambiguityResolutionScope;
          if (hidden)
          {
            // A member that was already hidden further up keeps the class noted there; otherwise
            // this base is the one to name. The scope text is then set anew from that class,
            // replacing whatever the ambiguity step put in.
            newMi->ambigClass = srcMi->ambigClass ? srcMi->ambigClass : bClass;
            newMi->ambiguityResolutionScope = newMi->ambigClass->name() + sep;
          }
          dstMni->append(newMi);
        }
      }
      else
      {
        auto *newMni = new MemberNameInfo(srcMni->memberName());
        for (MemberInfo *mi : *srcMni)
        {
          if (mi->memberDef->isFriend() || mi->prot == Private || staticOfJavaInterface(mi->memberDef))
            continue;
          MemberInfo *newMi = inheritedRecord(mi, inheritedProtection(mi->prot, bcd->prot));
          // Nothing in this class competes for the name, so the marks that the base worked out are
          // still right and are carried over unchanged.
          newMi->ambigClass = mi->ambigClass;
          newMi->ambiguityResolutionScope = mi->ambiguityResolutionScope;
          newMni->append(newMi);
        }
        if (!m_impl->allMemberNameInfoSDict)
          m_impl->allMemberNameInfoSDict = std::make_unique<MemberNameInfoSDict>(17);
        m_impl->allMemberNameInfoSDict->append(newMni->memberName(), newMni);
      }
    }
  }
}

void ClassDef::mergeCategory(ClassDef *category)
{
  static const bool extractLocalMethods = Config_getBool("EXTRACT_LOCAL_METHODS");
  if (category == nullptr || category == this) return;
  // A category from a source file is taken over only with EXTRACT_LOCAL_METHODS. Without it the
  // merge stops before setCategoryOf(), so neither side shows a trace of the attempt.
  bool makePrivate = category->isLocal();
  if (makePrivate && !extractLocalMethods) return;
  bool isExtension = category->isExtension();

  category->setCategoryOf(this);
  if (isExtension)
  {
    category->setArtificial(true);
    // the extension's protocols become the class's own bases
    if (BaseClassList *bases = category->baseClasses())
    {
      for (BaseClassDef *bcd : *bases)
      {
        // Both ends of the relation are moved. For a protocol P adopted by the extension, this
        // class gets a base link to P, and the derived link in P that named the extension is
        // pointed at this class. Calling insertSubClass() instead would leave the extension in the
        // list as a second derived class.
        insertBaseClass(bcd->classDef, bcd->usedName, bcd->prot, bcd->virt, bcd->templSpecifiers);
        if (bcd->classDef == nullptr) continue;
        if (BaseClassList *derived = bcd->classDef->subClasses())
        {
          for (BaseClassDef *link : *derived)
            if (link->classDef == category) link->classDef = this;
          // A redirected link now sorts under another name, so the order that inSort() relies on
          // has to be restored.
          derived->sort();
        }
      }
      g_classRelationGeneration++; // the links moved from the extension to this class
    }
  }

  MemberNameInfoSDict *srcMnd = category->memberNameInfoSDict();
  MemberNameInfoSDict *dstMnd = m_impl->allMemberNameInfoSDict.get();
  if (srcMnd == nullptr || dstMnd == nullptr) return;
  for (MemberNameInfo *srcMni : *srcMnd)
  {
    MemberNameInfo *dstMni = dstMnd->find(srcMni->memberName());
    if (dstMni)
    {
      // the category implements what the class declares
      MemberInfo *srcMi = srcMni->first();
      // Objective-C has no overloading, so the first record under a name can stand for the method
      // on either side.
      MemberInfo *dstMi = dstMni->first();
      // An entry can be without records: mergeMembers() adds a name even when its members were
      // left out as private or as friends.
      if (srcMi == nullptr || dstMi == nullptr) continue;
      combineDeclarationAndDefinition(srcMi->memberDef, dstMi->memberDef);
      dstMi->memberDef->setCategory(category);
      dstMi->memberDef->setCategoryRelation(srcMi->memberDef);
      srcMi->memberDef->setCategoryRelation(dstMi->memberDef);
      continue;
    }
    auto *newMni = new MemberNameInfo(srcMni->memberName());
    for (MemberInfo *mi : *srcMni)
    {
      // The category keeps its own member and the class receives a copy, so each can be documented
      // in its place. The two then refer to each other through setCategoryRelation().
      std::unique_ptr<MemberDef> copy = mi->memberDef->deepCopy();
      MemberDef *newMd = copy.get();
      newMd->moveTo(this);
      auto *newMi = new MemberInfo(newMd, mi->prot, mi->virt, mi->inherited);
      newMi->scopePath = mi->scopePath;
      newMi->ambigClass = mi->ambigClass;
      newMi->ambiguityResolutionScope = mi->ambiguityResolutionScope;
      newMni->append(newMi);
      addToGlobalMemberNames(std::move(copy));
      newMd->setCategory(category);
      newMd->setCategoryRelation(mi->memberDef);
      mi->memberDef->setCategoryRelation(newMd);
      if (makePrivate || isExtension) newMd->makeImplementationDetail();
      // The record was already appended to newMni above, so the name dictionary must not get
      // another one; this call just fills the section lists and updates the flags of the class.
      internalInsertMember(newMd, mi->prot, false);
    }
    dstMnd->append(newMni->memberName(), newMni);
  }
}

// Tells which lists of a base supply a given section when inherited members are shown; -1 stands
// for no list. Over a protected link, pubMethods gives -1, proMethods gives pubMethods and
// proMethods, and priMethods gives -1. A list type missing from the table, such as the signals,
// comes back unchanged for each kind of link.
void convertProtectionLevel(MemberListType inListType, Protection inProt, int *outListType1,
                            int *outListType2)
{
  // the public, protected and private section of each kind
  static const MemberListType kinds[][3] = {
      {MemberListType_pubMethods, MemberListType_proMethods, MemberListType_priMethods},
      {MemberListType_pubStaticMethods, MemberListType_proStaticMethods,
       MemberListType_priStaticMethods},
      {MemberListType_pubSlots, MemberListType_proSlots, MemberListType_priSlots},
      {MemberListType_pubAttribs, MemberListType_proAttribs, MemberListType_priAttribs},
      {MemberListType_pubStaticAttribs, MemberListType_proStaticAttribs,
       MemberListType_priStaticAttribs},
      {MemberListType_pubTypes, MemberListType_proTypes, MemberListType_priTypes},
  };
  *outListType1 = inListType;
  *outListType2 = -1;
  int level = inProt == Public ? 0 : inProt == Protected ? 1 : inProt == Private ? 2 : -1;
  if (level == -1) return; // package links show everything where it is
  for (const auto &kind : kinds)
  {
    for (int p = 0; p < 3; p++)
    {
      if (kind[p] != inListType) continue;
      if (level == 0)
      {
        // a public link shows the base's sections one to one, but private ones never
        if (p == 2) *outListType1 = -1;
      }
      else if (p != level)
      {
        *outListType1 = -1;
      }
      else
      {
        // the base's public and protected members land in the link's section
        *outListType1 = kind[0];
        *outListType2 = kind[1];
      }
      return;
    }
  }
}

// Follows a class name with text such as " [virtual]" or " [protected, virtual]". A public link
// that is not virtual is the normal case and writes nothing.
void writeInheritanceSpecifier(OutputList &ol, const BaseClassDef *bcd)
{
  if (bcd->prot == Public && bcd->virt == Normal) return;
  std::vector<const char *> words;
  if (bcd->prot == Protected)
    words.push_back("protected");
  else if (bcd->prot == Private)
    words.push_back("private");
  if (bcd->virt == Virtual) words.push_back("virtual");
  ol.startTypewriter();
  ol.docify(" [");
  for (size_t i = 0; i < words.size(); i++)
  {
    if (i > 0) ol.docify(", ");
    ol.docify(words[i]);
  }
  ol.docify("]");
  ol.endTypewriter();
}

// ---------------------------------------------------------------------------
// Templates

ArgumentList *ClassDef::templateArguments() const
{
  return m_impl->tempArgs.get();
}

/** A copy of the arguments of \a al and its requires-clause; the function qualifiers stay at
 *  their defaults. */
static std::unique_ptr<ArgumentList> copyArguments(const ArgumentList &al)
{
  auto copy = std::make_unique<ArgumentList>();
  for (const auto &a : al)
    copy->append(std::make_unique<Argument>(*a));
  copy->requiresClause = al.requiresClause;
  return copy;
}

// Stores a copy, so the caller keeps its own list. Null leaves the present arguments in place and
// cannot turn a template back into a plain class.
void ClassDef::setTemplateArguments(ArgumentList *al)
{
  if (al) m_impl->tempArgs = copyArguments(*al);
}

ArgumentList *ClassDef::typeConstraints() const
{
  return m_impl->typeConstraints.get();
}

void ClassDef::setTypeConstraints(ArgumentList *al)
{
  if (al) m_impl->typeConstraints = copyArguments(*al);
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
  g_classRelationGeneration++; // isBaseClass without following instances reads it
  m_impl->templateMaster = tm;
}
SDict<ClassDef> *ClassDef::getTemplateInstances() const
{
  return m_impl->templateInstances.get();
}

// Returns the existing instance or makes a new one, with freshInstance telling which. A fresh
// instance has its name, template and outer scope but no members or base links yet, so filling it
// is up to the caller. The dictionary does not own it.
ClassDef *ClassDef::insertTemplateInstance(const QCString &fileName, int startLine, int startColumn,
                                           const QCString &templSpec, bool &freshInstance)
{
  freshInstance = false;
  if (!m_impl->templateInstances) m_impl->templateInstances = std::make_unique<SDict<ClassDef>>(17);
  // The text is used as the key exactly as passed. Blanks are tidied for the name of the instance,
  // not for the key, so repeated requests should use the same spelling.
  if (ClassDef *inst = m_impl->templateInstances->find(templSpec)) return inst;
  Debug::print(Debug::Classes, 0, "      New template instance class `%s'`%s'\n", textOf(name()),
               textOf(templSpec));
  QCString instName = removeRedundantWhiteSpace(localName() + templSpec);
  auto *inst = new ClassDef(fileName, startLine, startColumn, instName, ClassDef::Class);
  inst->setTemplateMaster(this);
  inst->setOuterScope(getOuterScope());
  inst->setHidden(isHidden());
  m_impl->templateInstances->append(templSpec, inst);
  freshInstance = true;
  return inst;
}

// Makes an instance for a template type met in a variable's declaration. Unlike
// insertTemplateInstance(), it fills in the members at once, and this class owns the result. The
// instance is created with isSymbol false and carries the full name, since no outer scope is set
// for it.
ClassDef *ClassDef::getVariableInstance(const char *templSpec, bool *fresh)
{
  if (fresh) *fresh = false;
  if (!m_impl->variableInstances)
  {
    m_impl->variableInstances = std::make_unique<SDict<ClassDef>>(17);
    m_impl->variableInstances->setAutoDelete(true);
  }
  if (ClassDef *inst = m_impl->variableInstances->find(templSpec)) return inst;
  Debug::print(Debug::Classes, 0, "      New template variable instance class `%s'`%s'\n",
               textOf(name()), textOf(templSpec));
  QCString instName = removeRedundantWhiteSpace(name() + templSpec);
  auto *inst = new ClassDef("<code>", 1, 1, instName, ClassDef::Class, nullptr, nullptr, false);
  m_impl->variableInstances->append(templSpec, inst);
  inst->addMembersToTemplateInstance(this, templSpec);
  inst->setTemplateMaster(this);
  if (fresh) *fresh = true;
  return inst;
}

void ClassDef::addMembersToTemplateInstance(ClassDef *templateClass, const char *templSpec)
{
  if (templateClass == nullptr || m_impl->templateMembersAdded) return;
  MemberNameInfoSDict *mnd = templateClass->memberNameInfoSDict();
  // Leaving here keeps the flag false, so a later call can still add the copies once the template
  // has members.
  if (mnd == nullptr) return;
  m_impl->templateMembersAdded = true; // an instance gets its copies once
  // every copy reads the same actual arguments, so they are parsed once
  ArgumentList actualArguments;
  stringToArgumentList(templSpec, &actualArguments);
  for (MemberNameInfo *mni : *mnd)
  {
    for (MemberInfo *mi : *mni)
    {
      MemberDef *md = mi->memberDef;
      std::unique_ptr<MemberDef> imd =
          md->createTemplateInstanceMember(templateClass->templateArguments(), &actualArguments);
      // The copies take over documentation and group id from the template's members, each text
      // together with its file and line, so messages about the text can point to where it was
      // written.
      imd->setMemberClass(this);
      imd->setTemplateMaster(md);
      imd->setDocumentation(md->documentation(), md->docFile(), md->docLine());
      imd->setBriefDescription(md->briefDescription(), md->briefFile(), md->briefLine());
      imd->setInbodyDocumentation(md->inbodyDocumentation(), md->inbodyFile(), md->inbodyLine());
      imd->setMemberSpecifiers(md->getMemberSpecifiers());
      imd->setMemberGroupId(md->getMemberGroupId());
      // The lists of this class hold bare pointers. The global dictionary becomes the owner in the
      // next step and keeps the copy alive for them.
      insertMember(imd.get());
      addToGlobalMemberNames(std::move(imd));
    }
  }
}

void ClassDef::setTemplateBaseClassNames(SDict<int> *templateNames)
{
  if (templateNames == nullptr) return;
  if (!m_impl->templBaseClassNames)
  {
    m_impl->templBaseClassNames = std::make_unique<SDict<int>>(17);
    m_impl->templBaseClassNames->setAutoDelete(true);
  }
  SDict<int>::Iterator it(*templateNames);
  for (int *value = it.toFirst(); value; value = ++it)
  {
    QCString key = it.currentKey();
    // The first value stored for a name wins. If T is known with 0 and the argument holds T with 2
    // and U with 1, the result is T with 0 and U with 1. The numbers are copied, so the caller's
    // dictionary may go away afterwards.
    if (!m_impl->templBaseClassNames->find(key))
      m_impl->templBaseClassNames->append(key, new int(*value));
  }
}

SDict<int> *ClassDef::getTemplateBaseClassNames() const
{
  return m_impl->templBaseClassNames.get();
}

void ClassDef::getTemplateParameterLists(std::vector<ArgumentList *> &lists) const
{
  // Climbing to the outer class before adding the own list puts the outermost list first. The
  // pointers refer to lists that stay owned by their classes.
  Definition *d = getOuterScope();
  if (d && d->definitionType() == TypeClass)
    static_cast<ClassDef *>(d)->getTemplateParameterLists(lists);
  if (m_impl->tempArgs) lists.push_back(m_impl->tempArgs.get());
}

// Actual parameter lists are used up from the outside in. The outer name is built first and moves
// *actualParamIndex on, so for Outer<T>::Inner<U> Outer takes list 0 and Inner takes list 1.
// Without actual lists, or once they have run out, the class's own parameters are shown. Classes
// that are no templates use up no list.
QCString
ClassDef::qualifiedNameWithTemplateParameters(const std::vector<ArgumentList *> *actualParams,
                                              uint *actualParamIndex) const
{
  static const bool hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
  QCString scName;
  SrcLangExt lang = getLanguage();
  Definition *d = getOuterScope();
  if (d)
  {
    if (d->definitionType() == TypeClass && lang == SrcLangExt_Java)
    {
      // Java names a nested type through its outer types' plain names: Map.Entry<K,V>
      auto *outer = static_cast<ClassDef *>(d);
      scName = outer->qualifiedNameWithTemplateParameters();
      if (ArgumentList *oal = outer->templateArguments())
        if (outer->localName().find('<') == -1)
        {
          // The outer name ends with its parameter list, which is cut off by comparing text. The
          // list must therefore be formatted here with the same function and language as when that
          // name was built, or the comparison would fail and the parameters would stay.
          QCString params = tempArgListToString(oal, lang);
          if (scName.right(params.length()) == params)
            scName = scName.left(scName.length() - params.length());
        }
    }
    else if (d->definitionType() == TypeClass)
      scName = static_cast<ClassDef *>(d)->qualifiedNameWithTemplateParameters(actualParams,
                                                                               actualParamIndex);
    else if (!hideScopeNames)
      scName = d->qualifiedName();
  }
  if (!scName.isEmpty()) scName += getLanguageSpecificSeparator(lang);
  scName += className();
  ArgumentList *al = templateArguments();
  if (al)
  {
    // A specialisation already has its arguments in its local name, so none are appended. The
    // index still moves on in that case, which keeps the inner classes matched to their own lists.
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

void searchTemplateSpecs(Definition *d, std::vector<ArgumentList *> &result, QCString &name)
{
  // The climb ends at the first scope that is not a class, whose qualified name already covers
  // everything above it. Because the outer scope is handled before the class itself, name grows
  // from left to right and result holds the outermost list first. Callers pass both in empty.
  if (d->definitionType() != Definition::TypeClass)
  {
    name += d->qualifiedName();
    return;
  }
  if (d->getOuterScope()) searchTemplateSpecs(d->getOuterScope(), result, name);
  auto *cd = static_cast<ClassDef *>(d);
  if (!name.isEmpty()) name += "::";
  QCString clName = d->localName();
  if (clName.right(2) == "-p") clName = clName.left(clName.length() - 2); // protocol suffix
  name += clName;
  if (ArgumentList *al = cd->templateArguments())
  {
    result.push_back(al);
    if (d->localName().find('<') == -1) name += tempArgListToString(al, d->getLanguage());
  }
}

void writeTemplateSpec(OutputList &ol, Definition *d, const QCString &type)
{
  // Writes one head for each templated class from the outside in, then the kind and the full name.
  // A parameter with type "class", name "T" and default "int" reads "class T = int". If neither
  // the class nor one around it is a template, nothing is written.
  std::vector<ArgumentList *> specs;
  QCString name;
  searchTemplateSpecs(d, specs, name);
  if (specs.empty()) return;
  ol.startSubsubsection();
  for (const ArgumentList *al : specs)
  {
    ol.docify("template<");
    bool first = true;
    for (const auto &a : *al)
    {
      if (!first) ol.docify(", ");
      first = false;
      ol.docify(a->type);
      if (!a->name.isEmpty())
      {
        ol.docify(" ");
        ol.docify(a->name);
      }
      if (!a->defval.isEmpty())
      {
        ol.docify(" = ");
        ol.docify(a->defval);
      }
    }
    ol.docify(">");
    if (!al->requiresClause.isEmpty()) ol.docify(" requires " + al->requiresClause);
    // each head on a line of its own in HTML, a blank before what follows elsewhere
    ol.pushGeneratorState();
    // Switching outputs off must stay between push and pop, or the text that follows would be
    // missing from the other formats.
    ol.disableAllBut(OutputGenerator::Html);
    ol.lineBreak(nullptr);
    ol.popGeneratorState();
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
    ol.docify(" ");
    ol.popGeneratorState();
  }
  ol.docify(type.lower() + " " + name);
  ol.endSubsubsection();
  ol.writeString("\n");
}

void writeJavaTypeParameterHead(OutputList &ol, ClassDef *cd)
{
  // The Java form puts the parameters behind the type's own name in a single head, without heads
  // for the outer types. A missing list and an empty one both write nothing.
  ArgumentList *al = cd->templateArguments();
  if (al == nullptr || al->empty()) return;
  QCString head =
      cd->compoundTypeString().lower() + " " + cd->localName() + javaTypeParameterListText(al);
  ol.startSubsubsection();
  ol.docify(head);
  ol.endSubsubsection();
  ol.writeString("\n");
}

// ---------------------------------------------------------------------------
// Usage relations, examples, include information and files

namespace
{
void addUse(std::unique_ptr<UsesClassDict> &dict, ClassDef *cd, const char *accessName,
            Protection prot)
{
  // Private uses count only with EXTRACT_PRIVATE. There is one entry per class name, so a class
  // used by the fields a and b has one entry that is given both accessors. With UML_LOOK the
  // accessor starts with the UML visibility sign, and a private field a is passed on as "-a".
  static const bool extractPrivate = Config_getBool("EXTRACT_PRIVATE");
  static const bool umlLook = Config_getBool("UML_LOOK");
  if (cd == nullptr || (prot == Private && !extractPrivate)) return;
  if (!dict) dict = std::make_unique<UsesClassDict>();
  UsesClassDef *ucd = dict->find(cd->name());
  if (ucd == nullptr)
  {
    ucd = new UsesClassDef(cd);
    dict->append(cd->name(), ucd);
  }
  QCString acc = accessName;
  if (umlLook)
  {
    switch (prot)
    {
    case Public:
      acc.prepend("+");
      break;
    case Protected:
      acc.prepend("#");
      break;
    case Private:
      acc.prepend("-");
      break;
    case Package:
      acc.prepend("~");
      break;
    }
  }
  ucd->addAccessor(acc);
}
} // namespace

void ClassDef::addUsedClass(ClassDef *cd, const char *accessName, Protection prot)
{
  addUse(m_impl->usesImplClassDict, cd, accessName, prot);
}

void ClassDef::addUsedByClass(ClassDef *cd, const char *accessName, Protection prot)
{
  addUse(m_impl->usedByImplClassDict, cd, accessName, prot);
}

UsesClassDict *ClassDef::usedImplementationClasses() const
{
  return m_impl->usesImplClassDict.get();
}
UsesClassDict *ClassDef::usedByImplementationClasses() const
{
  return m_impl->usedByImplClassDict.get();
}

bool ClassDef::addExample(const char *anchor, const char *nameStr, const char *file)
{
  if (!m_impl->exampleSDict) m_impl->exampleSDict = std::make_unique<ExampleSDict>(17);
  // An example is identified by its name alone. For a repeated name the first entry stays and
  // false is returned, whatever anchor or file came with the second.
  if (m_impl->exampleSDict->find(nameStr)) return false;
  m_impl->exampleSDict->inSort(nameStr, new Example{anchor, nameStr, file});
  return true;
}

bool ClassDef::hasExamples() const
{
  return m_impl->exampleSDict && !m_impl->exampleSDict->isEmpty();
}
ExampleSDict *ClassDef::exampleList() const
{
  return m_impl->exampleSDict.get();
}

void ClassDef::setIncludeFile(FileDef *fd, const char *incName, bool local, bool force)
{
  if (!m_impl->incInfo) m_impl->incInfo = std::make_unique<IncludeInfo>();
  IncludeInfo &ii = *m_impl->incInfo;
  bool nameGiven = incName && *incName;
  // The record is written while it still lacks a name or a file that this call can supply. Once
  // both are present, only a forced call with a name that is not empty changes it, and that call
  // replaces the name and the local flag but leaves the file alone.
  if ((nameGiven && ii.includeName.isEmpty()) || (fd && ii.fileDef == nullptr))
  {
    ii.fileDef = fd;
    ii.includeName = incName;
    ii.local = local;
  }
  if (force && nameGiven)
  {
    ii.includeName = incName;
    ii.local = local;
  }
}

IncludeInfo *ClassDef::includeInfo() const
{
  return m_impl->incInfo.get();
}

void ClassDef::insertUsedFile(const char *fileName)
{
  QCString f = fileName;
  // A file is listed once, in the order of first use. The name is also passed to the template
  // instances that exist at this moment; an instance made later starts with an empty list.
  if (std::find(m_impl->files.begin(), m_impl->files.end(), f) == m_impl->files.end())
    m_impl->files.push_back(f);
  if (m_impl->templateInstances)
    for (ClassDef *inst : *m_impl->templateInstances)
      inst->insertUsedFile(fileName);
}

const std::vector<QCString> &ClassDef::usedFiles() const
{
  return m_impl->files;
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

// The order of the tests decides where a member with several traits goes: a static property stays
// with the properties because that is asked before isStatic(). A protected static variable ends in
// proStaticAttribs. Package slots share the list of the protected ones, and a related member with
// filtered protection falls through to the tests below the first.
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

// Files a member in up to three places: a declaration list by kind and protection, a list for the
// detailed part, and the name dictionary if addToAllList is set. prot is passed separately because
// an inherited member can have another protection here than in its own class. A hidden member is
// not filed at all and does not touch the flags either.
void ClassDef::internalInsertMember(MemberDef *md, Protection prot, bool addToAllList)
{
  static const bool hideFriendCompounds = Config_getBool("HIDE_FRIEND_COMPOUNDS");
  if (md->isHidden()) return;

  if (getLanguage() == SrcLangExt_VHDL)
  {
    // One title is kept for each type text met; the dictionary owns the string, as the constructor
    // of ClassDefImpl switched automatic deletion on.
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
  // The flag is cleared and not set again, so one function or one protected field is enough,
  // however many plain fields follow. The text ")(" in a type marks a function pointer, which does
  // not count as plain.
  if (!stillSimple) m_impl->isSimple = false;

  // The kinds asked before the test of visibility, such as friends, properties, events and
  // signals, enter a detailed list at any protection. The order of this chain therefore affects
  // what is shown, not just where.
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

  // This runs for members filtered out by protection too, so a private pure virtual function also
  // makes the class abstract.
  if (md->virtualness() == Pure) m_impl->isAbstract = true;
  if (md->name() == "operator->") m_impl->arrowOperator = md;

  if (!addToAllList) return;
  // Such a friend names a whole class rather than something that can be called, so it stays out of
  // the name dictionary. The lists above already hold it.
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
  // The record is marked as not inherited and belongs to the class itself. mergeMembers() compares
  // the records of the bases with these to find overrides and hidden names.
  mni->append(new MemberInfo(md, prot, md->virtualness(), false));
}

void ClassDef::reclassifyMember(MemberDef *md, MemberType t)
{
  // insertMember() picks the lists by the kind of member, so the new type has to be set before it
  // runs. The old references go first, or the member would stay in its former section as well.
  md->setMemberType(t);
  for (MemberList *ml : m_impl->memberLists)
    ml->removeRef(md);
  insertMember(md);
}

void ClassDef::addMemberToList(MemberListType lt, MemberDef *md, bool isBrief)
{
  static const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  static const bool sortMemberDocs = Config_getBool("SORT_MEMBER_DOCS");
  // Sorting is just requested here, by the option for brief or for detailed lists, and is carried
  // out in sortMemberLists(). Until that has run, the members stand in the order of insertion. The
  // list is created at first use.
  MemberList *ml = createMemberList(lt);
  ml->setNeedsSorting((isBrief && sortBriefDocs) || (!isBrief && sortMemberDocs));
  ml->append(md);
  // member grouping finds a member's declaration section through this
  if ((ml->listType() & MemberListType_detailedLists) == 0) md->setSectionList(this, ml);
}

MemberList *ClassDef::createMemberList(MemberListType lt)
{
  return m_impl->memberLists.findOrCreate(lt);
}

MemberList *ClassDef::getMemberList(MemberListType lt) const
{
  return m_impl->memberLists.find(lt);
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
  m_impl->memberLists.sortMarked();
}

void ClassDef::computeAnchors()
{
  // Members of the detailed lists also stand in a declaration list, so those lists are skipped to
  // avoid numbering a member twice. Groups are handled separately.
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
    // The helper takes the address of a bare pointer, through which it can create the dictionary.
    // Ownership is given up for the call and taken back right after it; nothing must leave the
    // loop in between.
    MemberGroupSDict *groups = m_impl->memberGroupSDict.release();
    ::addMembersToMemberGroup(ml, &groups, this);
    m_impl->memberGroupSDict.reset(groups);
  }
  if (!m_impl->memberGroupSDict) return;
  m_impl->memberGroupSDict->setAutoDelete(true); // the class owns the groups made for it
  // This step has to wait until the loop above has visited the lists. Before that a group might
  // seem to lie in a single section because its members from other sections had not been added
  // yet.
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
    // Among members of this name the one from the nearest linkable class wins, and at equal
    // distance the one recorded first. Null means that the name is unknown or that no class
    // holding it can be linked.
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
  // A member without a class, such as a global function, is not accessible in this sense. Template
  // instances among the bases count as themselves.
  ClassDef *mcd = md->getClassDef();
  return mcd && isBaseClass(mcd, true);
}

void ClassDef::setGroupDefForAllMembers(GroupDef *gd, Grouping::GroupPri_t pri,
                                        const QCString &fileName, int startLine, bool hasDocs)
{
  gd->addClass(this);
  if (!m_impl->allMemberNameInfoSDict) return;
  // After mergeMembers() the dictionary also holds inherited members, so the point at which this
  // is called decides whether members of the bases join the group. Members of an anonymous type
  // are reached through the recursion below, because they are recorded in that type's own
  // dictionary.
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
