/*
 * Keeps the record of one program member, such as a function, variable, enum or friend, and
 * answers where it is documented, under which anchor, and in which sections it shows. The
 * constructor tidies the scanned text into type, name and argument strings; setters then attach
 * the member to a class, namespace, file, group or template master. Page, anchor and reference are
 * worked out on request from those links, so they change when a link changes, while the hash
 * behind the anchor is fixed by setAnchor() or setTagInfo(). Linkability and the constructor and
 * destructor tests are cached, and setters that alter their input reset them. The free functions
 * at the end merge a declaration with its definition so that both carry the same documentation.
 */
#include "memberdef.h"

#include <cstdio>

#include "classdef.h"
#include "config.h"
#include "defargs.h"
#include "docparser.h"
#include "entry.h"
#include "example.h"
#include "filedef.h"
#include "filenames.h"
#include "groupdef.h"
#include "langmap.h"
#include "membergroup.h"
#include "memberlist.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "qregexp.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "searchindexintf.h"
#include "sortdict.h"
#include "taginfo.h"
#include "translator.h"
#include "util.h"
#include "vhdldocgen.h"

int MemberDef::s_indentLevel = 0;

/** The member's plain data: everything deepCopy() takes over by assignment. */
struct MemberDefData
{
  ClassDef *classDef = nullptr;
  FileDef *fileDef = nullptr;
  NamespaceDef *nspace = nullptr;
  MemberDef *enumScope = nullptr;
  bool livesInsideEnum = false;
  MemberDef *annEnumType = nullptr;
  MemberDef *redefines = nullptr;
  MemberDef *memDef = nullptr;
  MemberDef *memDec = nullptr;
  ClassDef *relatedAlso = nullptr;
  QCString type;
  QCString accessorType;
  ClassDef *accessorClass = nullptr;
  QCString args;
  QCString def;
  QCString anc;
  Specifier virt = Normal;
  Protection prot = Public;
  QCString decl;
  QCString bitfields;
  QCString read;
  QCString write;
  QCString exception;
  QCString initializer;
  QCString extraTypeChars;
  QCString enumBaseType;
  // The number of newline characters in the trimmed initializer, not its number of lines: 0 for a
  // one-line value, 2 for text spread over three lines.
  int initLines = 0;
  uint64_t memSpec = 0;
  MemberType mtype = MemberType_Function;
  int maxInitLines = 0;
  // The limit set for this member alone; -1 means none was given and maxInitLines, read from the
  // configuration, applies. 0 is a real limit that hides the initializer.
  int userInitLines = -1;
  MemberDef *annMemb = nullptr;
  MemberDef *templateMaster = nullptr;
  ClassDef *cachedAnonymousType = nullptr;
  MemberDef *groupAlias = nullptr;
  // -1 means that the member is in no user member group; isBriefSectionVisible() looks up group
  // documentation only for other values.
  int grpId = -1;
  MemberGroup *memberGroup = nullptr;
  GroupDef *group = nullptr;
  Grouping::GroupPri_t grouppri = Grouping::GROUPING_LOWEST;
  QCString groupFileName;
  int groupStartLine = 0;
  // The member whose group membership this one took over, or null. When it is set and the member
  // is in a group, anchor() gives that member's anchor in place of its own.
  MemberDef *groupMember = nullptr;
  bool isTypedefValCached = false;
  ClassDef *cachedTypedefValue = nullptr;
  QCString cachedTypedefTemplSpec;
  QCString cachedResolvedType;
  MemberDef *docProvider = nullptr;
  QCString explicitOutputFileBase;
  bool implOnly = false;
  bool hasDocumentedParams = false;
  bool hasDocumentedReturnType = false;
  bool isDMember = false;
  Relationship related = Member;
  bool stat = false;
  bool proto = false;
  bool docEnumValues = false;
  bool annScope = false;
  bool annUsed = false;
  bool hasCallGraph = false;
  bool hasCallerGraph = false;
  bool explExt = false;
  bool tspec = false;
  bool groupHasDocs = false;
  bool docsForDefinition = true;
  ClassDef *category = nullptr;
  MemberDef *categoryRelation = nullptr;
  unsigned int tagDataWritten = 0;
};

/** Member lists that hold the member, one per container; the lists are not owned. */
class MemberSectionDict : public SDict<MemberList>
{
public:
  MemberSectionDict() : SDict<MemberList>(7) {}
};

/** The private record: the plain data plus what the member owns. */
struct MemberDefImpl : MemberDefData
{
  // These pointers cannot be copied by plain assignment, which is why they are kept apart from
  // MemberDefData. A field added here also needs its own step in deepCopy(), or copies will
  // silently come out without it; a field added to the base is taken over without further work.
  // Each pointer stays null until there is something to hold.
  std::unique_ptr<MemberList> enumFields;
  std::unique_ptr<MemberList> redefinedBy;
  std::unique_ptr<ExampleSDict> exampleSDict;
  std::unique_ptr<ArgumentList> defArgList;
  std::unique_ptr<ArgumentList> declArgList;
  std::unique_ptr<ArgumentList> tArgList;
  std::unique_ptr<ArgumentList> typeConstraints;
  std::unique_ptr<ArgumentLists> defTmpArgLists;
  std::unique_ptr<MemberSectionDict> classSectionSDict;
};

// ------------------------------------------------------------------------------------------
// construction

/** \a args with its blanks tidied, except for a trailing requires-clause of \a al: that is
 *  an expression, whose "&&" and "<" are no declarator parts, and stays as written. So does
 *  the default value of a Java annotation element, which has no parameters to tidy. */
static QCString tidiedArgs(const QCString &args, const ArgumentList *al)
{
  if (args.left(11) == "() default ") return args;
  if (al && !al->requiresClause.isEmpty())
  {
    // Only an exact match at the end of the text is kept back. For "(T  a) requires A<T> && B<T>"
    // the part "(T  a)" is tidied and the clause is put back unchanged. If the clause is spelled
    // with other blanks in the argument text, the comparison fails and the whole text goes through
    // the normal tidying below.
    QCString clause = " requires " + al->requiresClause;
    if (args.length() > clause.length() && args.right(clause.length()) == clause)
      return removeRedundantWhiteSpace(args.left(args.length() - clause.length())) + clause;
  }
  return removeRedundantWhiteSpace(args);
}

/** A D function's argument text with the blanks D writes that the C rules took out: before
 *  an attribute after the list ("(int a) @safe") and after a constraint's "if". */
static QCString dArgsAsWritten(const QCString &args)
{
  // Copies character by character and only ever adds blanks: "(int a)@safe" becomes "(int a)
  // @safe", and "(T)(T a)if(isX!T)" becomes "(T)(T a)if (isX!T)". Text inside quotes is copied as
  // it is, so a default value such as "x@y" keeps its spelling.
  QCString out;
  const char *p = args.data() ? args.data() : "";
  char quote = 0;
  for (const char *c = p; *c; c++)
  {
    if (quote)
    {
      // A backslash is copied together with the character after it, so an escaped quote does not
      // end the literal. The test on c[1] keeps a backslash at the very end from stepping over the
      // terminator.
      if (*c == '\\' && c[1])
        out += *c++;
      else if (*c == quote)
        quote = 0;
      out += *c;
      continue;
    }
    if (*c == '"' || *c == '\'') quote = *c;
    // The test c > p comes first because c[-1] would otherwise read before the start of the text.
    if (*c == '@' && c > p && (c[-1] == ')' || isIdChar(c[-1]))) out += ' ';
    out += *c;
    // Two characters must come before the current one, since c[-2] is read to make sure that "if"
    // is a word of its own: in "notif(" the character before "if" is an identifier character and
    // no blank is added.
    if (c - p >= 2 && *c == 'f' && c[-1] == 'i' && c[1] == '(' && !isIdChar(c[-2])) out += ' ';
  }
  return out;
}

// With asWritten the name and arguments keep their inner spacing; otherwise both are tidied. The
// lists tal and al are deep-copied, so the caller keeps its own. Container links are not set here:
// until a setter attaches the member to a class, namespace, file or group, getOutputFileBase() has
// no page to give and warns.
MemberDef::MemberDef(const char *df, int dl, int dc, const char *t, const char *na,
                     const char *a, const char *e, Protection p, Specifier v, bool s,
                     Relationship r, MemberType mt, const ArgumentList *tal,
                     const ArgumentList *al, bool asWritten)
    : Definition(df, dl, dc, asWritten ? QCString(na) : removeRedundantWhiteSpace(na))
    , m_impl(std::make_unique<MemberDefImpl>())
{
  MemberDefImpl &d = *m_impl;
  d.type = t;
  if (mt == MemberType_Typedef) d.type.stripPrefix("typedef ");
  d.type = removeRedundantWhiteSpace(d.type);
  d.args = asWritten ? QCString(a).stripWhiteSpace() : tidiedArgs(QCString(a), al);
  // This has to follow the tidying above, since it puts back blanks which that step removed.
  if (!asWritten && QCString(df).right(2).lower() == ".d") d.args = dArgsAsWritten(d.args);
  // arguments written as words follow the name after a blank
  QCString nameArgs = asWritten && !d.args.isEmpty() ? name() + " " + d.args : name() + d.args;
  // The declaration text is type, blank, name and arguments: "int", "f" and "(int a)" give "int
  // f(int a)". A member without a type, such as a constructor, gets no leading blank.
  if (d.type.isEmpty())
    d.decl = nameArgs;
  else
    d.decl = d.type + " " + nameArgs;
  d.virt = v;
  d.prot = p;
  d.related = r;
  d.stat = s;
  d.mtype = mt;
  d.exception = e;
  d.maxInitLines = Config_getInt("MAX_INITIALIZER_LINES");
  if (tal) d.tArgList = tal->deepCopy();
  if (al) d.defArgList = al->deepCopy();
  // The member holds two argument lists: defArgList is the copy of what the scanner read, while
  // declArgList is parsed again from the tidied text, which also yields extraTypeChars. With empty
  // argument text declArgList stays null, so users of declArgumentList() must test for that.
  if (!d.args.isEmpty())
  {
    d.declArgList = std::make_unique<ArgumentList>();
    stringToArgumentList(d.args, d.declArgList.get(), &d.extraTypeChars,
                         getLanguageFromFileName(df));
    // a JavaScript parameter is a name, as in the list the scanner read
    if (getLanguageFromFileName(df) == SrcLangExt_JS) fixArgumentListForJavaScript(d.declArgList.get());
  }
  d.isDMember = QCString(df).right(2).lower() == ".d";
}

// Copies the Definition part only and starts with a fresh record of default values. deepCopy() is
// what fills in the record, so this constructor alone does not yield a usable duplicate.
MemberDef::MemberDef(const MemberDef &md) : Definition(md), m_impl(std::make_unique<MemberDefImpl>())
{
}

// Defined here rather than in the class because MemberDefImpl is a complete type only in this
// source file, and std::unique_ptr needs the complete type to delete it.
MemberDef::~MemberDef() = default;

// ------------------------------------------------------------------------------------------
// overrides of Definition

QCString MemberDef::displayName(bool) const { return name(); }

QCString MemberDef::qualifiedName() const
{
  // Objective-C methods get the bracket form: a static method "make" of class "Shape" gives
  // "+[Shape make]", an instance method "-[Shape make]". isObjCMethod() is true only when classDef
  // is set, so it can be used below without a test.
  if (isObjCMethod())
  {
    QCString qm = isStatic() ? "+" : "-";
    qm += "[";
    qm += m_impl->classDef->name();
    qm += " ";
    qm += name();
    qm += "]";
    return qm;
  }
  return Definition::qualifiedName();
}

QCString MemberDef::getOutputFileBase() const
{
  const MemberDefImpl &d = *m_impl;
  // The order of these tests decides which page wins. A file name from a tag file is used as it
  // stands, without a member suffix. A template instance has no page of its own and uses that of
  // its master. After that a group takes precedence over the class, the class over the namespace,
  // and the namespace over the file.
  if (!d.explicitOutputFileBase.isEmpty()) return d.explicitOutputFileBase;
  if (d.templateMaster) return d.templateMaster->getOutputFileBase();
  QCString baseName;
  if (d.group)
    baseName = d.group->getOutputFileBase();
  else if (d.classDef)
    baseName = d.classDef->getOutputFileBase();
  else if (d.nspace)
    baseName = d.nspace->getOutputFileBase();
  else if (d.fileDef)
    baseName = d.fileDef->getOutputFileBase();
  // Reached when no container is set, or when the one chosen has an empty name. The warning is
  // followed by a placeholder name, so callers get a non-empty string.
  if (baseName.isEmpty())
  {
    warn(getDefFileName(), getDefLine(),
         "Internal inconsistency: member %s does not belong to any container!",
         name().isEmpty() ? "" : name().data());
    return "dummy";
  }
  if (Config_getBool("SEPARATE_MEMBER_PAGES"))
  {
    // enumeration values are written on the page of their enumeration
    baseName += "_";
    // The page name then ends in the anchor: base "classFoo" and anchor "a12" give "classFoo_a12".
    // The anchor of the enumeration must be used for its values, or their links would lead to
    // pages that are not written.
    baseName += d.enumScope ? d.enumScope->anchor() : anchor();
  }
  return baseName;
}

QCString MemberDef::getReference() const
{
  // The member's own reference comes first; without one the answer is inherited, in the same order
  // of containers as in getOutputFileBase(). A member of an external class thus counts as external
  // without being marked itself.
  QCString ref = Definition::getReference();
  if (!ref.isEmpty()) return ref;
  const MemberDefImpl &d = *m_impl;
  if (d.templateMaster) return d.templateMaster->getReference();
  if (d.group) return d.group->getReference();
  if (d.classDef) return d.classDef->getReference();
  if (d.nspace) return d.nspace->getReference();
  if (d.fileDef) return d.fileDef->getReference();
  return "";
}

QCString MemberDef::anchor() const
{
  const MemberDefImpl &d = *m_impl;
  // An alias or template instance hands the question on completely, so the stored hash in anc is
  // not used for it. hasOwnAnchor() repeats the conditions for borrowing an anchor and has to be
  // kept in step with this method.
  if (d.groupAlias) return d.groupAlias->anchor();
  if (d.templateMaster) return d.templateMaster->anchor();
  QCString result = d.anc;
  // An enum value's anchor starts with that of its enumeration: "aE" and "aV" give "aEaV". The
  // comparison with this stops a member that is its own enum scope from recursing without end.
  if (d.enumScope && d.enumScope != this) result.prepend(d.enumScope->anchor());
  // Grouped members of this project get a "g" in front, while an anchor with a reference is left
  // alone, because it must match the one in the external documentation. For an enum and its value
  // in the same local group, with hashes "aE" and "aV", the enum has "gaE" and the value "ggaEaV":
  // one "g" comes with the enum's anchor, the other from this step.
  if (d.group)
  {
    if (d.groupMember)
      result = d.groupMember->anchor();
    else if (getReference().isEmpty())
      result.prepend("g");
  }
  return result;
}

bool MemberDef::hasDocumentation() const
{
  // Widens the base test: an enum counts as documented if a value of it is, and a function if an
  // argument is. The linkability test relies on this wider meaning.
  return Definition::hasDocumentation() ||
         (m_impl->mtype == MemberType_Enumeration && m_impl->docEnumValues) ||
         (m_impl->defArgList && m_impl->defArgList->hasDocumentation());
}

bool MemberDef::_computeLinkableInProject() const
{
  const MemberDefImpl &d = *m_impl;
  if (isHidden()) return false;
  // An instance follows its master, so the tests below, including the one for documentation, are
  // not applied to the instance itself.
  if (d.templateMaster) return d.templateMaster->isLinkableInProject();
  if (name().isEmpty() || name().at(0) == '@') return false; // anonymous scope
  if (!hasDocumentation() && !isReference()) return false;
  // The container that holds the member's page must itself be linkable. A group replaces the other
  // containers here, so a grouped member stays linkable even if its class or namespace is not.
  // Related and foreign members skip the namespace and file tests.
  if (d.group && !d.group->isLinkableInProject()) return false;
  if (!d.group && d.classDef && !d.classDef->isLinkableInProject()) return false;
  if (!d.group && d.nspace && d.related == Member && !d.nspace->isLinkableInProject())
    return false;
  if (!d.group && !d.nspace && d.related == Member && !d.classDef && d.fileDef &&
      !d.fileDef->isLinkableInProject())
    return false;
  // friends are listed whatever their protection
  if (!protectionLevelVisible(d.prot) && d.mtype != MemberType_Friend) return false;
  // the values of an enum hidden by its protection are written nowhere
  if (d.enumScope && !protectionLevelVisible(d.enumScope->protection())) return false;
  // Static members of a class pass; only static members outside a class depend on EXTRACT_STATIC.
  if (d.stat && d.classDef == nullptr && !Config_getBool("EXTRACT_STATIC")) return false;
  return true;
}

bool MemberDef::isLinkableInProject() const
{
  // The cache holds 0 for not computed, 1 for no and 2 for yes. Code that changes something
  // _computeLinkableInProject() reads must put it back to 0, as setFileDef() and moveTo() do, or
  // the old answer stays in use.
  if (m_isLinkableCached == 0) m_isLinkableCached = _computeLinkableInProject() ? 2 : 1;
  ASSERT(m_isLinkableCached > 0);
  return m_isLinkableCached == 2;
}

bool MemberDef::isLinkable() const
{
  // The instance's own reference is not looked at; the master decides alone. For other members an
  // external one is linkable too, even if isLinkableInProject() says no.
  if (m_impl->templateMaster) return m_impl->templateMaster->isLinkable();
  return isLinkableInProject() || isReference();
}

// Whether a member has documentation is part of the linkability answer, so the cached result is
// dropped along with each change of the text. The overrides below do the same for the brief,
// in-body and hidden state.
void MemberDef::setDocumentation(const char *d, const char *docFile, int docLine,
                                 bool stripWhiteSpace)
{
  Definition::setDocumentation(d, docFile, docLine, stripWhiteSpace);
  clearLinkableCache();
}

void MemberDef::setBriefDescription(const char *b, const char *briefFile, int briefLine)
{
  Definition::setBriefDescription(b, briefFile, briefLine);
  clearLinkableCache();
}

void MemberDef::setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine)
{
  Definition::setInbodyDocumentation(d, inbodyFile, inbodyLine);
  clearLinkableCache();
}

void MemberDef::setHidden(bool b)
{
  Definition::setHidden(b);
  clearLinkableCache();
}

// ------------------------------------------------------------------------------------------
// plain accessors

const char *MemberDef::declaration() const { return m_impl->decl; }
// The const char pointers returned by these accessors refer to strings held by the member. Setting
// the string again or deleting the member may leave them dangling, so copy the text if it has to
// last longer.
const char *MemberDef::definition() const { return m_impl->def; }
const char *MemberDef::extraTypeChars() const { return m_impl->extraTypeChars; }
const char *MemberDef::typeString() const { return m_impl->type; }
const char *MemberDef::argsString() const { return m_impl->args; }
const char *MemberDef::excpString() const { return m_impl->exception; }
const char *MemberDef::bitfieldString() const { return m_impl->bitfields; }
const QCString &MemberDef::initializer() const { return m_impl->initializer; }
int MemberDef::initializerLines() const { return m_impl->initLines; }
const char *MemberDef::getReadAccessor() const { return m_impl->read; }
const char *MemberDef::getWriteAccessor() const { return m_impl->write; }
QCString MemberDef::enumBaseType() const { return m_impl->enumBaseType; }

MemberType MemberDef::memberType() const { return m_impl->mtype; }
Protection MemberDef::protection() const { return m_impl->prot; }
uint64_t MemberDef::getMemberSpecifiers() const { return m_impl->memSpec; }
bool MemberDef::isStatic() const { return m_impl->stat; }
bool MemberDef::isPrototype() const { return m_impl->proto; }
bool MemberDef::isImplementation() const { return m_impl->implOnly; }
bool MemberDef::isExternal() const { return m_impl->explExt; }
bool MemberDef::isTemplateSpecialization() const { return m_impl->tspec; }
bool MemberDef::isDocsForDefinition() const { return m_impl->docsForDefinition; }
bool MemberDef::hasDocumentedParams() const { return m_impl->hasDocumentedParams; }
bool MemberDef::hasDocumentedReturnType() const { return m_impl->hasDocumentedReturnType; }
bool MemberDef::hasDocumentedEnumValues() const { return m_impl->docEnumValues; }
bool MemberDef::fromAnonymousScope() const { return m_impl->annScope; }
bool MemberDef::anonymousDeclShown() const { return m_impl->annUsed; }
bool MemberDef::hasCallGraph() const { return m_impl->hasCallGraph; }
bool MemberDef::hasCallerGraph() const { return m_impl->hasCallerGraph; }
bool MemberDef::livesInsideEnum() const { return m_impl->livesInsideEnum; }
bool MemberDef::isDMember() const { return m_impl->isDMember; }
unsigned int MemberDef::tagDataWritten() const { return m_impl->tagDataWritten; }
void MemberDef::setTagDataWritten(unsigned int bits) { m_impl->tagDataWritten = bits; }

bool MemberDef::isDefine() const { return m_impl->mtype == MemberType_Define; }
bool MemberDef::isFunction() const { return m_impl->mtype == MemberType_Function; }
bool MemberDef::isVariable() const { return m_impl->mtype == MemberType_Variable; }
bool MemberDef::isTypedef() const { return m_impl->mtype == MemberType_Typedef; }
bool MemberDef::isEnumerate() const { return m_impl->mtype == MemberType_Enumeration; }
bool MemberDef::isEnumValue() const { return m_impl->mtype == MemberType_EnumValue; }
bool MemberDef::isSignal() const { return m_impl->mtype == MemberType_Signal; }
bool MemberDef::isSlot() const { return m_impl->mtype == MemberType_Slot; }
bool MemberDef::isFriend() const { return m_impl->mtype == MemberType_Friend; }
bool MemberDef::isDCOP() const { return m_impl->mtype == MemberType_DCOP; }
bool MemberDef::isProperty() const { return m_impl->mtype == MemberType_Property; }
bool MemberDef::isEvent() const { return m_impl->mtype == MemberType_Event; }
bool MemberDef::isRelated() const { return m_impl->related == Related; }
bool MemberDef::isForeign() const { return m_impl->related == Foreign; }
bool MemberDef::isFunctionPtr() const
{
  // A function pointer is recognised by its argument text alone: for "void (*cb)(int)" split into
  // a type, a name and the rest ")(int)", the search finds ")(" at position 0 and the answer is
  // true.
  return m_impl->mtype == MemberType_Variable && m_impl->args.find(")(") != -1;
}
bool MemberDef::isObjCMethod() const
{
  return m_impl->classDef && m_impl->classDef->isObjectiveC() && isFunction();
}
bool MemberDef::isObjCProperty() const
{
  return m_impl->classDef && m_impl->classDef->isObjectiveC() && isProperty();
}
bool MemberDef::showInCallGraph() const
{
  return isFunction() || isSlot() || isConstructor() || isDestructor() || isObjCMethod();
}
bool MemberDef::hasExamples() const
{
  return m_impl->exampleSDict && m_impl->exampleSDict->count() > 0;
}

// Generates one predicate per specifier bit of memSpec. The result depends on the bits only, not
// on the member type: isUNOProperty() tests the Property bit, while isProperty() above compares
// mtype.
#define SPEC_PREDICATE(fn, bit)                                                                    \
  bool MemberDef::fn() const { return (m_impl->memSpec & Entry::bit) != 0; }
SPEC_PREDICATE(isInline, Inline)
SPEC_PREDICATE(isExplicit, Explicit)
SPEC_PREDICATE(isMutable, Mutable)
SPEC_PREDICATE(isSettable, Settable)
SPEC_PREDICATE(isInitable, Initable)
SPEC_PREDICATE(isGettable, Gettable)
SPEC_PREDICATE(isReadable, Readable)
SPEC_PREDICATE(isWritable, Writable)
SPEC_PREDICATE(isFinal, Final)
SPEC_PREDICATE(isAbstract, Abstract)
SPEC_PREDICATE(isAddable, Addable)
SPEC_PREDICATE(isRemovable, Removable)
SPEC_PREDICATE(isRaisable, Raisable)
SPEC_PREDICATE(isOverride, Override)
SPEC_PREDICATE(isNew, New)
SPEC_PREDICATE(isSealed, Sealed)
SPEC_PREDICATE(isInitonly, Initonly)
SPEC_PREDICATE(isOptional, Optional)
SPEC_PREDICATE(isRequired, Required)
SPEC_PREDICATE(isNonAtomic, NonAtomic)
SPEC_PREDICATE(isCopy, Copy)
SPEC_PREDICATE(isRetain, Retain)
SPEC_PREDICATE(isAssign, Assign)
SPEC_PREDICATE(isStrong, Strong)
SPEC_PREDICATE(isWeak, Weak)
SPEC_PREDICATE(isUnretained, Unretained)
SPEC_PREDICATE(isAlias, Alias)
SPEC_PREDICATE(isDefault, Default)
SPEC_PREDICATE(isDelete, Delete)
SPEC_PREDICATE(isNoExcept, NoExcept)
SPEC_PREDICATE(isAttribute, Attribute)
SPEC_PREDICATE(isUNOProperty, Property)
SPEC_PREDICATE(isReadonly, Readonly)
SPEC_PREDICATE(isBound, Bound)
SPEC_PREDICATE(isConstrained, Constrained)
SPEC_PREDICATE(isTransient, Transient)
SPEC_PREDICATE(isMaybeVoid, MaybeVoid)
SPEC_PREDICATE(isMaybeDefault, MaybeDefault)
SPEC_PREDICATE(isMaybeAmbiguous, MaybeAmbiguous)
SPEC_PREDICATE(isPublished, Published)
#undef SPEC_PREDICATE

bool MemberDef::hasOneLineInitializer() const
{
  // Without a limit of its own (-1), the member shows a one-line value when the configured maximum
  // is above 0. A member limit replaces that: 0 hides the value, 1 or more shows it even if the
  // configured maximum is 0.
  const MemberDefImpl &d = *m_impl;
  return !d.initializer.isEmpty() && d.initLines == 0 &&
         ((d.maxInitLines > 0 && d.userInitLines == -1) || d.userInitLines > 0);
}

bool MemberDef::hasMultiLineInitializer() const
{
  // Newlines are compared with the limit by "less than", so the limit counts lines: a value on
  // three lines has initLines 2 and is shown with a limit of 3 but not of 2. When userInitLines is
  // -1 the second comparison cannot succeed, because initLines is above 0.
  const MemberDefImpl &d = *m_impl;
  return d.initLines > 0 && ((d.initLines < d.maxInitLines && d.userInitLines == -1) ||
                             d.initLines < d.userInitLines);
}

ClassDef *MemberDef::getClassDef() const { return m_impl->classDef; }
FileDef *MemberDef::getFileDef() const { return m_impl->fileDef; }
NamespaceDef *MemberDef::getNamespaceDef() const { return m_impl->nspace; }
MemberDef *MemberDef::getEnumScope() const { return m_impl->enumScope; }
MemberDef *MemberDef::getAnonymousEnumType() const { return m_impl->annEnumType; }
// Null until the first insertEnumField(), so an enum without recorded values has no list rather
// than an empty one. The list of reimplementing members works the same way.
MemberList *MemberDef::enumFieldList() const { return m_impl->enumFields.get(); }
MemberDef *MemberDef::reimplements() const { return m_impl->redefines; }
MemberList *MemberDef::reimplementedBy() const { return m_impl->redefinedBy.get(); }
MemberDef *MemberDef::memberDefinition() const { return m_impl->memDef; }
MemberDef *MemberDef::memberDeclaration() const { return m_impl->memDec; }
ClassDef *MemberDef::relatedAlso() const { return m_impl->relatedAlso; }
MemberDef *MemberDef::inheritsDocsFrom() const { return m_impl->docProvider; }
MemberDef *MemberDef::getGroupAlias() const { return m_impl->groupAlias; }
MemberDef *MemberDef::templateMaster() const { return m_impl->templateMaster; }
ClassDef *MemberDef::category() const { return m_impl->category; }
MemberDef *MemberDef::categoryRelation() const { return m_impl->categoryRelation; }
ExampleSDict *MemberDef::getExamples() const { return m_impl->exampleSDict.get(); }
MemberDef *MemberDef::fromAnonymousMember() const { return m_impl->annMemb; }
ClassDef *MemberDef::accessorClass() const { return m_impl->accessorClass; }
const char *MemberDef::getAccessorType() const { return m_impl->accessorType; }

GroupDef *MemberDef::getGroupDef() const { return m_impl->group; }
Grouping::GroupPri_t MemberDef::getGroupPri() const { return m_impl->grouppri; }
const char *MemberDef::getGroupFileName() const { return m_impl->groupFileName; }
int MemberDef::getGroupStartLine() const { return m_impl->groupStartLine; }
bool MemberDef::getGroupHasDocs() const { return m_impl->groupHasDocs; }
int MemberDef::getMemberGroupId() const { return m_impl->grpId; }
MemberGroup *MemberDef::getMemberGroup() const { return m_impl->memberGroup; }

ArgumentList *MemberDef::argumentList() const { return m_impl->defArgList.get(); }
ArgumentList *MemberDef::declArgumentList() const { return m_impl->declArgList.get(); }
ArgumentList *MemberDef::templateArguments() const { return m_impl->tArgList.get(); }
ArgumentList *MemberDef::typeConstraints() const { return m_impl->typeConstraints.get(); }
ArgumentLists *MemberDef::definitionTemplateParameterLists() const
{
  return m_impl->defTmpArgLists.get();
}

// Ask this before reading the cached values below. A null class can be a stored result, so the
// pointer does not tell whether the cache is filled.
bool MemberDef::isTypedefValCached() const { return m_impl->isTypedefValCached; }
ClassDef *MemberDef::getCachedTypedefVal() const { return m_impl->cachedTypedefValue; }
QCString MemberDef::getCachedTypedefTemplSpec() const { return m_impl->cachedTypedefTemplSpec; }
QCString MemberDef::getCachedResolvedTypedef() const { return m_impl->cachedResolvedType; }

void MemberDef::cacheTypedefVal(ClassDef *val, const QCString &templSpec,
                                const QCString &resolvedType)
{
  m_impl->isTypedefValCached = true;
  m_impl->cachedTypedefValue = val;
  m_impl->cachedTypedefTemplSpec = templSpec;
  m_impl->cachedResolvedType = resolvedType;
}

// Only the flag is cleared; the getters go on returning the old values until cacheTypedefVal()
// stores new ones.
void MemberDef::invalidateTypedefValCache() { m_impl->isTypedefValCached = false; }

// ------------------------------------------------------------------------------------------
// setters

void MemberDef::setMemberType(MemberType t)
{
  m_impl->mtype = t;
  clearLinkableCache();
}

void MemberDef::setProtection(Protection p)
{
  m_impl->prot = p;
  clearLinkableCache();
}

void MemberDef::makeRelated()
{
  m_impl->related = Related;
  clearLinkableCache();
}

void MemberDef::makeForeign()
{
  m_impl->related = Foreign;
  clearLinkableCache();
}

void MemberDef::setTemplateMaster(MemberDef *mt)
{
  // From here on the member takes its anchor and linkability from mt, and its page too unless a
  // tag file named one. Its reference comes from mt only if it has none of its own. The chain of
  // masters must not form a ring, since these lookups follow it recursively.
  m_impl->templateMaster = mt;
  clearLinkableCache();
}

void MemberDef::setFileDef(FileDef *fd)
{
  m_impl->fileDef = fd;
  m_isLinkableCached = 0;
  m_isConstructorCached = 0;
  m_isDestructorCached = 0;
}

void MemberDef::setMemberClass(ClassDef *cd)
{
  m_impl->classDef = cd;
  m_isLinkableCached = 0;
  // Whether the member is a constructor is decided by comparing its name with that of its class,
  // so the cached answer does not survive a change of class.
  m_isConstructorCached = 0;
  setOuterScope(cd);
}

void MemberDef::setEnumClassScope(ClassDef *cd)
{
  // Unlike setMemberClass(), this leaves the outer scope as it was: the class is recorded for
  // lookups such as page and linkability, but the member is not moved under it.
  m_impl->classDef = cd;
  m_isLinkableCached = 0;
  m_isConstructorCached = 0;
}

void MemberDef::setNamespace(NamespaceDef *nd)
{
  m_impl->nspace = nd;
  setOuterScope(nd);
}

void MemberDef::setGroupDef(GroupDef *gd, Grouping::GroupPri_t pri, const QCString &fileName,
                            int startLine, bool hasDocs, MemberDef *member)
{
  m_impl->group = gd;
  m_impl->grouppri = pri;
  m_impl->groupFileName = fileName;
  m_impl->groupStartLine = startLine;
  m_impl->groupHasDocs = hasDocs;
  // Passing a member makes anchor() follow it, so a declaration and its definition in one group
  // share a link target. Pass null for a member that stands for itself. Members linked this way
  // must not lead back to each other, because anchor() would then recurse without end.
  m_impl->groupMember = member;
  clearLinkableCache();
}

void MemberDef::setEnumScope(MemberDef *md, bool livesInsideEnum)
{
  m_impl->enumScope = md;
  m_impl->livesInsideEnum = livesInsideEnum;
  // A value follows its enumeration into the group. md must not be null. The group is read at this
  // moment, so the enum has to be in its group before this call; later changes to it are not
  // passed on.
  if (md->getGroupDef())
  {
    m_impl->group = md->getGroupDef();
    m_impl->grouppri = md->getGroupPri();
    m_impl->groupFileName = md->getGroupFileName();
    m_impl->groupStartLine = md->getGroupStartLine();
    m_impl->groupHasDocs = md->getGroupHasDocs();
    clearLinkableCache();
  }
}

void MemberDef::setMemberSpecifiers(uint64_t s) { m_impl->memSpec = s; }
void MemberDef::mergeMemberSpecifiers(uint64_t s) { m_impl->memSpec |= s; }

void MemberDef::setMaxInitLines(int lines)
{
  // -1 stands for "no limit given" and leaves an earlier limit in place.
  if (lines != -1) m_impl->userInitLines = lines;
}

void MemberDef::setAnonymousUsed() { m_impl->annUsed = true; }
void MemberDef::makeImplementationDetail() { m_impl->implOnly = true; }

void MemberDef::setAccessorType(ClassDef *cd, const char *t)
{
  m_impl->accessorClass = cd;
  m_impl->accessorType = t;
}

void MemberDef::setArgumentList(std::unique_ptr<ArgumentList> al)
{
  m_impl->defArgList = std::move(al);
}

void MemberDef::setDeclArgumentList(std::unique_ptr<ArgumentList> al)
{
  m_impl->declArgList = std::move(al);
}

void MemberDef::setTypeConstraints(const ArgumentList *al)
{
  // Null means that nothing was given and keeps the constraints already stored; it does not clear
  // them.
  if (al == nullptr) return;
  auto tc = std::make_unique<ArgumentList>();
  for (const auto &a : *al) tc->append(std::make_unique<Argument>(*a));
  m_impl->typeConstraints = std::move(tc);
}

void MemberDef::setDefinitionTemplateParameterLists(const ArgumentLists *lists)
{
  // Null is accepted and changes nothing, which lets deepCopy() pass on the pointer of a member
  // that has no such lists.
  if (lists == nullptr) return;
  m_impl->defTmpArgLists = copyArgumentLists(*lists);
}

void MemberDef::enableCallGraph(bool e)
{
  m_impl->hasCallGraph = e;
  // The flag is shared by the whole run: one member with a graph is enough to require parsing the
  // sources. Turning the graph off here does not clear it, since another member may still need it.
  if (e) Quorvex::parseSourcesNeeded = true;
}

void MemberDef::enableCallerGraph(bool e)
{
  m_impl->hasCallerGraph = e;
  if (e) Quorvex::parseSourcesNeeded = true;
}

void MemberDef::setInitializer(const char *i)
{
  QCString &init = m_impl->initializer;
  init = i;
  int l = static_cast<int>(init.length());
  int p = l - 1;
  // Trailing blanks and line ends are dropped before newlines are counted. Otherwise "= 5"
  // followed by a newline would count as a multi-line initializer and leave the summary row. For
  // text made up only of blanks, p reaches -1 and left(0) gives an empty string.
  while (p >= 0 && (init.at(p) == ' ' || init.at(p) == '\t' || init.at(p) == '\n' ||
                    init.at(p) == '\v' || init.at(p) == '\f' || init.at(p) == '\r'))
    p--;
  init = init.left(static_cast<uint>(p + 1));
  m_impl->initLines = init.contains('\n');
}

void MemberDef::setReimplements(MemberDef *md) { m_impl->redefines = md; }
void MemberDef::setRelatedAlso(ClassDef *cd) { m_impl->relatedAlso = cd; }
void MemberDef::setInheritsDocsFrom(MemberDef *md) { m_impl->docProvider = md; }
void MemberDef::setAnonymousEnumType(MemberDef *md) { m_impl->annEnumType = md; }
void MemberDef::setFromAnonymousMember(MemberDef *m) { m_impl->annMemb = m; }
void MemberDef::setFromAnonymousScope(bool b) { m_impl->annScope = b; }
void MemberDef::setGroupAlias(MemberDef *md) { m_impl->groupAlias = md; }
void MemberDef::setMemberDefinition(MemberDef *md) { m_impl->memDef = md; }
void MemberDef::setMemberDeclaration(MemberDef *md) { m_impl->memDec = md; }
void MemberDef::setCategory(ClassDef *cd) { m_impl->category = cd; }
void MemberDef::setCategoryRelation(MemberDef *md) { m_impl->categoryRelation = md; }
void MemberDef::setMemberGroup(MemberGroup *grp) { m_impl->memberGroup = grp; }
void MemberDef::setMemberGroupId(int id) { m_impl->grpId = id; }
void MemberDef::setPrototype(bool p) { m_impl->proto = p; }
void MemberDef::setExplicitExternal(bool b) { m_impl->explExt = b; }
void MemberDef::setTemplateSpecialization(bool b) { m_impl->tspec = b; }
void MemberDef::setHasDocumentedParams(bool b) { m_impl->hasDocumentedParams = b; }
void MemberDef::setHasDocumentedReturnType(bool b) { m_impl->hasDocumentedReturnType = b; }
void MemberDef::setDocumentedEnumValues(bool value) { m_impl->docEnumValues = value; }
void MemberDef::setDocsForDefinition(bool b) { m_impl->docsForDefinition = b; }
void MemberDef::setType(const char *t) { m_impl->type = t; }
void MemberDef::setArgsString(const char *as) { m_impl->args = as; }
void MemberDef::setDefinition(const char *d) { m_impl->def = d; }
void MemberDef::setBitfields(const char *s) { m_impl->bitfields = s; }
void MemberDef::setReadAccessor(const char *r) { m_impl->read = r; }
void MemberDef::setWriteAccessor(const char *w) { m_impl->write = w; }
void MemberDef::setEnumBaseType(const QCString &type) { m_impl->enumBaseType = type; }

void MemberDef::setAnchor(int variant)
{
  // The hashed text is built from the definition, the name and the arguments, so those must be
  // final before this call; later setters do not update the anchor. Definition "void f", name "f"
  // and arguments "(int)" give "void ff(int)", and a member template with one parameter gives
  // "1:void ff(int)". The same input always gives the same anchor, which keeps links stable
  // between runs.
  QCString memAnchor = name();
  if (!m_impl->args.isEmpty()) memAnchor += m_impl->args;
  // a VHDL subprogram's argument text holds only the parameter names, so its overloads
  // differ by the classes, modes and types of the parameters
  if (getLanguage() == SrcLangExt_VHDL && m_impl->defArgList &&
      (VhdlDocGen::isVhdlFunction(this) || VhdlDocGen::isProcedure(this)))
  {
    for (const auto &a : *m_impl->defArgList)
      memAnchor += ";" + a->defval + " " + a->attrib + " " + a->type;
  }
  memAnchor.prepend(m_impl->def);
  // a member template must not collide with a plain member of the same signature
  if (m_impl->tArgList)
  {
    char buf[20];
    snprintf(buf, sizeof(buf), "%d:", m_impl->tArgList->count());
    buf[19] = '\0';
    memAnchor.prepend(buf);
  }
  // Variant 0 is the plain text; higher ones tell apart members that would hash alike. For a
  // template, variant 1 adds the parameters, such as "<typename T=>", and variant 2 adds "#2" as
  // well. A member without template parameters gets "#1" already at variant 1, as it has nothing
  // else to add.
  if (variant > 0)
  {
    // overloads that differ only in their template parameters; a counter for the rest
    if (m_impl->tArgList)
      for (const auto &a : *m_impl->tArgList)
        memAnchor += "<" + a->type + " " + a->name + "=" + a->defval + ">";
    if (!m_impl->tArgList || variant > 1) memAnchor += "#" + QCString().setNum(variant);
  }
  const char *text = memAnchor.data();
  m_impl->anc = "a" + md5Hex(text ? text : "", memAnchor.length());
}

bool MemberDef::hasOwnAnchor() const
{
  const MemberDefImpl &d = *m_impl;
  return !isReference() && !d.groupAlias && !d.templateMaster && !(d.group && d.groupMember);
}

void MemberDef::setTagInfo(const TagInfo *t)
{
  // The member then belongs to external documentation: anchor, reference and page come from the
  // tag entry, and getOutputFileBase() returns that page ahead of the containers. A null entry
  // leaves the member as it is.
  if (t == nullptr) return;
  m_impl->anc = t->anchor;
  setReference(t->tagName);
  m_impl->explicitOutputFileBase = stripExtension(t->fileName);
}

void MemberDef::insertEnumField(MemberDef *md)
{
  if (!m_impl->enumFields)
    m_impl->enumFields = std::make_unique<MemberList>(MemberListType_enumFields);
  m_impl->enumFields->append(md);
}

void MemberDef::insertReimplementedBy(MemberDef *md)
{
  // The master records the new member as well, because an instance and its master share one page.
  // The check for an existing entry makes repeated calls harmless, which deepCopy() depends on.
  if (m_impl->templateMaster) m_impl->templateMaster->insertReimplementedBy(md);
  if (!m_impl->redefinedBy)
    m_impl->redefinedBy = std::make_unique<MemberList>(MemberListType_redefinedBy);
  if (!m_impl->redefinedBy->containsRef(md)) m_impl->redefinedBy->inSort(md);
}

bool MemberDef::isReimplementedBy(ClassDef *cd) const
{
  if (cd == nullptr || !m_impl->redefinedBy) return false;
  for (MemberDef *md : *m_impl->redefinedBy)
  {
    ClassDef *mcd = md->getClassDef();
    // True if cd reimplements the member itself or has a base class that does, so a class that
    // merely inherits the new version counts too. Entries without a class are passed over.
    if (mcd && (cd == mcd || cd->isBaseClass(mcd, true))) return true;
  }
  return false;
}

bool MemberDef::addExample(const char *anchor, const char *nameStr, const char *file)
{
  if (!m_impl->exampleSDict) m_impl->exampleSDict = std::make_unique<ExampleSDict>();
  // Examples are keyed by name, and the first one stays: a second call with the same name changes
  // nothing and returns false, even if its anchor or file differs.
  if (m_impl->exampleSDict->find(nameStr) != nullptr) return false;
  Example *e = new Example;
  e->anchor = anchor;
  e->name = nameStr;
  e->file = file;
  m_impl->exampleSDict->inSort(nameStr, e); // the dictionary owns it
  return true;
}

static QCString sectionKey(const Definition *d)
{
  // The key is the address of the container printed as text. It identifies the object and not its
  // name, so it is only good while that object lives and must not be stored beyond the run. The
  // buffer has room to spare for a 64-bit address.
  char key[32];
  snprintf(key, sizeof(key), "%p", static_cast<const void *>(d));
  return key;
}

void MemberDef::setSectionList(Definition *d, MemberList *sl)
{
  if (!m_impl->classSectionSDict) m_impl->classSectionSDict = std::make_unique<MemberSectionDict>();
  m_impl->classSectionSDict->append(sectionKey(d), sl);
}

MemberList *MemberDef::getSectionList(Definition *d) const
{
  // Gives null for a null container, before the first setSectionList(), and for a container that
  // has not registered a list with this member.
  if (d == nullptr || !m_impl->classSectionSDict) return nullptr;
  return m_impl->classSectionSDict->find(sectionKey(d));
}

// ------------------------------------------------------------------------------------------
// visibility

// A member of a user member group with a header or a text of its own counts as documented.
static bool memberGroupHasDocs(int grpId)
{
  if (Quorvex::memGrpInfoDict == nullptr) return false;
  const MemberGroupInfo *info = Quorvex::memGrpInfoDict->find(grpId);
  return info && (!info->doc.isEmpty() || !info->header.isEmpty());
}

bool MemberDef::isBriefSectionVisible() const
{
  const MemberDefImpl &d = *m_impl;
  bool extractStatic = Config_getBool("EXTRACT_STATIC");
  bool hideUndocMembers = Config_getBool("HIDE_UNDOC_MEMBERS");
  bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  bool hideFriendCompounds = Config_getBool("HIDE_FRIEND_COMPOUNDS");

  bool hasDocs = hasDocumentation() || (d.grpId != -1 && memberGroupHasDocs(d.grpId));

  // A static member of a class is not file-local, so only statics outside a class need
  // EXTRACT_STATIC.
  bool visibleIfStatic = d.classDef || !d.stat || extractStatic;
  bool visibleIfDocumented = !hideUndocMembers || hasDocs || isDocumentedFriendClass();
  // Matters only with HIDE_UNDOC_MEMBERS: a member with nothing but a brief description then needs
  // BRIEF_MEMBER_DESC or REPEAT_BRIEF, since with both off its text would be shown nowhere.
  bool visibleIfEnabled =
      !hideUndocMembers || !documentation().isEmpty() || briefMemberDesc || repeatBrief;
  bool visibleIfPrivate = protectionLevelVisible(d.prot) || d.mtype == MemberType_Friend;
  // an undocumented default constructor or destructor says nothing worth a summary row
  bool visibleIfNotDefaultCDTor =
      !(isConstructor() || isDestructor()) || !d.defArgList ||
      (!d.defArgList->isEmpty() && d.defArgList->getFirst()->type != "void") || hasDocs;
  bool visibleIfFriendCompound = !(hideFriendCompounds && isFriend() &&
                                   (d.type == "friend class" || d.type == "friend struct" ||
                                    d.type == "friend union"));
  // Each condition can hide the row by itself. Members taken from an anonymous scope are left out
  // here.
  return visibleIfStatic && visibleIfDocumented && visibleIfEnabled && visibleIfPrivate &&
         visibleIfNotDefaultCDTor && visibleIfFriendCompound && !d.annScope && !isHidden();
}

bool MemberDef::isDetailedSectionLinkable() const
{
  const MemberDefImpl &d = *m_impl;
  bool extractAll = Config_getBool("EXTRACT_ALL");
  bool alwaysDetailedSec = Config_getBool("ALWAYS_DETAILED_SEC");
  bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  bool hideUndocMembers = Config_getBool("HIDE_UNDOC_MEMBERS");
  bool extractStatic = Config_getBool("EXTRACT_STATIC");
  bool hideFriendCompounds = Config_getBool("HIDE_FRIEND_COMPOUNDS");

  // One reason is enough for a detailed block. A brief description by itself counts for ordinary
  // members only with ALWAYS_DETAILED_SEC, and then only if it is repeated in the details or not
  // shown in the summary; for an enum value a brief is always enough. The configuration can thus
  // change which members have a block to link to.
  bool docFilter =
      extractAll || !documentation().isEmpty() || !inbodyDocumentation().isEmpty() ||
      (d.mtype == MemberType_Enumeration && d.docEnumValues) ||
      (d.mtype == MemberType_EnumValue && !briefDescription().isEmpty()) ||
      (!briefDescription().isEmpty() && alwaysDetailedSec && (repeatBrief || !briefMemberDesc)) ||
      (hasMultiLineInitializer() && !hideUndocMembers) ||
      (d.defArgList && d.defArgList->hasDocumentation()) ||
      (d.memSpec & (Entry::Attribute | Entry::Property)) != 0;

  bool staticFilter = d.classDef || !d.stat || extractStatic;
  bool privateFilter = protectionLevelVisible(d.prot) || d.mtype == MemberType_Friend;
  bool friendCompoundFilter = !(hideFriendCompounds && isFriend() &&
                                (d.type == "friend class" || d.type == "friend struct" ||
                                 d.type == "friend union"));
  return docFilter && staticFilter && privateFilter && friendCompoundFilter && !isHidden();
}

bool MemberDef::isDetailedSectionVisible(bool inGroup, bool inFile) const
{
  const MemberDefImpl &d = *m_impl;
  bool separateMemPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  bool inlineSimpleStructs = Config_getBool("INLINE_SIMPLE_STRUCTS");
  bool hideUndocMembers = Config_getBool("HIDE_UNDOC_MEMBERS");
  // A grouped member has its details on the group's page, so other pages leave them out unless
  // each member has a page of its own. The next test does the same for namespace members on a file
  // page.
  bool groupFilter = d.group == nullptr || inGroup || separateMemPages;
  bool fileFilter = d.nspace == nullptr || !inFile;
  // This case bypasses the filters above: a field of a simple struct shown inline gets its block
  // even without documentation, unless undocumented members are hidden.
  bool simpleFilter =
      !hideUndocMembers && inlineSimpleStructs && d.classDef && d.classDef->isSimple();
  return (isDetailedSectionLinkable() && groupFilter && fileFilter && !isReference()) ||
         simpleFilter;
}

bool MemberDef::isFriendClass() const
{
  const QCString &t = m_impl->type;
  return isFriend() && (t == "friend class" || t == "friend struct" || t == "friend union");
}

bool MemberDef::isDocumentedFriendClass() const
{
  ClassDef *fcd = nullptr;
  QCString baseName = name();
  int i = baseName.find('<');
  // Template arguments are cut off before the lookup, so "Vec< T >" is searched as "Vec< T >" up
  // to the bracket, that is "Vec". The lookup runs only for friend classes, because the first
  // operand of the condition below stops it for others.
  if (i != -1) baseName = baseName.left(static_cast<uint>(i));
  return isFriendClass() && (fcd = getClass(baseName)) && fcd->isLinkable();
}

bool MemberDef::visibleMemberGroup(bool hideNoHeader) const
{
  // "[NOHEADER]" is the header text that marks a group without a title; with hideNoHeader such a
  // group is treated as not visible.
  return m_impl->memberGroup != nullptr &&
         (!hideNoHeader || m_impl->memberGroup->header() != "[NOHEADER]");
}

// ------------------------------------------------------------------------------------------
// names

QCString MemberDef::objCMethodName(bool localLink, bool showStatic) const
{
  // With both parts, an instance method "setX:" of class "Shape" reads "- setX: (Shape)". A local
  // link leaves the class out, as the reader is already on its page.
  QCString qm;
  if (showStatic) qm = isStatic() ? "+ " : "- ";
  qm += name();
  if (!localLink && m_impl->classDef)
  {
    qm += " (";
    qm += m_impl->classDef->name();
    qm += ")";
  }
  return qm;
}

QCString MemberDef::getScopeString() const
{
  if (m_impl->classDef) return m_impl->classDef->displayName();
  if (m_impl->nspace) return m_impl->nspace->displayName();
  return QCString();
}

// ------------------------------------------------------------------------------------------
// constructors and destructors

bool MemberDef::_computeIsConstructor() const
{
  const ClassDef *cd = m_impl->classDef;
  if (cd == nullptr) return false;
  const QCString &n = name();
  // D is tested ahead of the language switch because its constructors are named "this" whatever
  // the class is called. The languages with a fixed constructor name return at once; Python
  // returns only on a match and otherwise goes on to the name comparison.
  if (m_impl->isDMember) return n == "this";
  SrcLangExt lang = getLanguage();
  if (lang == SrcLangExt_PHP) return n == "__construct";
  if (n == "__init__" && lang == SrcLangExt_Python) return true;
  if (lang == SrcLangExt_Tcl) return n == "constructor";
  // a Fortran interface holding a procedure of its own name is no class with a constructor
  if (lang == SrcLangExt_Fortran) return false;
  // The template part is removed from the class name, so a specialization "Vec<int>" still matches
  // a constructor named "Vec".
  QCString locName = cd->localName();
  int i = locName.find('<');
  if (i != -1) locName = locName.left(static_cast<uint>(i));
  return n == locName;
}

bool MemberDef::isConstructor() const
{
  if (m_isConstructorCached == 0)
  {
    // The cache is set to "no" before the computation. Should the computation lead back to this
    // method, the inner call ends with that answer instead of recursing; the real result
    // overwrites it afterwards.
    m_isConstructorCached = 1;
    m_isConstructorCached = _computeIsConstructor() ? 2 : 1;
  }
  ASSERT(m_isConstructorCached > 0);
  return m_isConstructorCached == 2;
}

bool MemberDef::_computeIsDestructor() const
{
  const QCString &n = name();
  if (m_impl->isDMember) return n == "~this";
  SrcLangExt lang = getLanguage();
  if (lang == SrcLangExt_PHP) return n == "__destruct";
  if (lang == SrcLangExt_Tcl) return n == "destructor";
  if (n == "__del__" && lang == SrcLangExt_Python) return true;
  // Covers "~Foo" and the C++/CLI finalizer "!Foo". Names containing "operator" are excluded, or
  // "operator~" and "operator!=" would count as destructors. No class is needed for this test,
  // unlike for constructors.
  return (n.find('~') != -1 || n.find('!') != -1) && n.find("operator") == -1;
}

bool MemberDef::isDestructor() const
{
  if (m_isDestructorCached == 0)
  {
    m_isDestructorCached = 1;
    m_isDestructorCached = _computeIsDestructor() ? 2 : 1;
  }
  ASSERT(m_isDestructorCached > 0);
  return m_isDestructorCached == 2;
}

// ------------------------------------------------------------------------------------------
// virtualness and anonymous types

Specifier MemberDef::virtualness(int count) const
{
  // The counter bounds the walk up the chain of reimplemented members. A ring in that relation
  // ends here with a warning and Normal, instead of exhausting the stack.
  if (count > 25)
  {
    warn(getDefFileName(), getDefLine(),
         "Internal inconsistency: recursion detected in overload relation for member %s!",
         name().isEmpty() ? "" : name().data());
    return Normal;
  }
  // The reimplemented member's answer already covers the rest of the chain, so one step
  // is enough; walking on would never end on a cyclic relation.
  Specifier v = m_impl->virt;
  MemberDef *rmd = reimplements();
  // A member not marked virtual becomes Virtual if something it reimplements is virtual or pure;
  // purity is not passed on, since this member is an override. A specifier of its own is left
  // alone.
  if (v == Normal && rmd && rmd->virtualness(count + 1) != Normal) v = Virtual;
  return v;
}

static bool isIdOrScopeChar(char c)
{
  return isIdChar(c) || c == ':' || c == '@';
}

ClassDef *MemberDef::getClassDefOfAnonymousType() const
{
  // Only a class that was found is remembered. A failed lookup is repeated on the next call, so
  // the class may be registered later.
  if (m_impl->cachedAnonymousType) return m_impl->cachedAnonymousType;

  QCString cname;
  if (m_impl->classDef)
    cname = m_impl->classDef->name();
  else if (m_impl->nspace)
    cname = m_impl->nspace->name();
  QCString ltype = m_impl->type;
  ltype.stripPrefix("friend ");

  static const QRegExp r("@[0-9]+");
  int l = 0;
  int i = r.match(ltype, 0, &l);
  if (i == -1) return nullptr;

  // Widens the match to the whole scoped name. In "struct Foo::@3 *" the marker starts at 12 with
  // length 2; the left index stops at the blank at 6 and is moved to 7, the right one stays at 14,
  // and mid(7, 7) gives "Foo::@3". If the name opens the text, the left index runs to -1 and is
  // set to 0.
  int il = i - 1, ir = i + l;
  while (il >= 0 && isIdOrScopeChar(ltype.at(static_cast<uint>(il)))) il--;
  if (il > 0)
    il++;
  else if (il < 0)
    il = 0;
  int len = static_cast<int>(ltype.length());
  while (ir < len && isIdOrScopeChar(ltype.at(static_cast<uint>(ir)))) ir++;
  QCString annName = ltype.mid(static_cast<uint>(il), static_cast<uint>(ir - il));

  ClassDef *annoClassDef = nullptr;
  // The name is tried inside the member's own scope first, so "@3" in class "Foo" looks up
  // "Foo::@3" before plain "@3". A name that already starts with the scope skips this step, which
  // would double the prefix.
  if (!cname.isEmpty() && annName.find(cname + "::") != 0)
    annoClassDef = getClass(stripAnonymousNamespaceScope(cname + "::" + annName));
  if (annoClassDef == nullptr) annoClassDef = getClass(stripAnonymousNamespaceScope(annName));
  m_impl->cachedAnonymousType = annoClassDef;
  return annoClassDef;
}

// ------------------------------------------------------------------------------------------
// cross-reference items, search index and section labels

void MemberDef::addListReference(Definition *)
{
  // Set before the linkability test, so members that produce no item are marked as well.
  visited = true;
  if (!isLinkableInProject()) return;
  SrcLangExt lang = getLanguage();
  QCString memLabel;
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    memLabel = theTranslator->trGlobal(true, true);
  else if (lang == SrcLangExt_Fortran)
    memLabel = theTranslator->trSubprogram(true, true);
  else
    memLabel = theTranslator->trMember(true, true);

  QCString memName = name();
  QCString memArgs;
  Definition *pd = getOuterScope();
  // A related member is listed by its bare name. An Objective-C method uses "[Class name]" without
  // arguments, and other members get their scope in front and their arguments as separate text.
  if (!isRelated())
  {
    if (isObjCMethod())
    {
      memName = "[" + (pd ? pd->name() : QCString()) + " " + name() + "]";
    }
    else
    {
      if (pd && pd != Quorvex::globalScope)
      {
        QCString pdName = pd->definitionType() == TypeClass ? pd->displayName() : pd->name();
        memName.prepend(pdName + getLanguageSpecificSeparator(lang, true));
      }
      memArgs = argsString();
    }
  }
  std::vector<ListItemInfo> *xrefItems = xrefListItems();
  if (xrefItems)
  {
    // the arguments are part of the key so that overloads get items of their own
    addRefItem(xrefItems, qualifiedName() + argsString(), memLabel,
               getOutputFileBase() + "#" + anchor(), memName, memArgs, pd);
  }
}

void MemberDef::_addToSearchIndex()
{
  SearchIndexIntf *index = Quorvex::searchIndex;
  if (index == nullptr || !isLinkableInProject()) return;
  // The page and anchor are set first, because the words added afterwards are filed under the
  // current document.
  index->setCurrentDoc(this, anchor(), false);
  QCString ln = localName(), qn = qualifiedName();
  index->addWord(ln, true);
  if (ln != qn)
  {
    // A name that equals its qualified form is indexed once only. The scope's display name is
    // added so that a search for the class or namespace also finds its members.
    index->addWord(qn, true);
    if (m_impl->classDef)
      index->addWord(m_impl->classDef->displayName(), true);
    else if (m_impl->nspace)
      index->addWord(m_impl->nspace->displayName(), true);
  }
}

void MemberDef::findSectionsInDocumentation()
{
  docFindSections(documentation(), this, nullptr, docFile());
}

// ------------------------------------------------------------------------------------------
// copies and template instances

std::unique_ptr<MemberDef> MemberDef::deepCopy() const
{
  std::unique_ptr<MemberDef> result(new MemberDef(*this));
  // plain fields and shared pointers come over as they are; owned ones are rebuilt below
  static_cast<MemberDefData &>(*result->m_impl) = static_cast<const MemberDefData &>(*m_impl);
  // The base assignment has already copied templateMaster, so each call here offers the member to
  // the master's list as well. It is there already in the usual case, and the duplicate test in
  // insertReimplementedBy() drops it.
  if (m_impl->redefinedBy)
    for (MemberDef *md : *m_impl->redefinedBy) result->insertReimplementedBy(md);
  // Examples are created anew because each dictionary owns its entries; sharing the pointers would
  // delete them twice.
  if (m_impl->exampleSDict)
    for (const Example *e : *m_impl->exampleSDict) result->addExample(e->anchor, e->name, e->file);
  if (m_impl->enumFields)
    for (MemberDef *md : *m_impl->enumFields) result->insertEnumField(md);
  if (m_impl->defArgList) result->m_impl->defArgList = m_impl->defArgList->deepCopy();
  if (m_impl->tArgList) result->m_impl->tArgList = m_impl->tArgList->deepCopy();
  if (m_impl->typeConstraints)
    result->m_impl->typeConstraints = m_impl->typeConstraints->deepCopy();
  result->setDefinitionTemplateParameterLists(m_impl->defTmpArgLists.get());
  if (m_impl->classSectionSDict)
  {
    // Keys and list pointers are taken over as they are: the copy refers to the same section
    // lists, and a list set for one of the two members later is not seen by the other.
    result->m_impl->classSectionSDict = std::make_unique<MemberSectionDict>();
    MemberSectionDict::Iterator it(*m_impl->classSectionSDict);
    for (MemberList *ml; (ml = it.current()); ++it)
      result->m_impl->classSectionSDict->append(it.currentKey(), ml);
  }
  if (m_impl->declArgList) result->m_impl->declArgList = m_impl->declArgList->deepCopy();
  return result;
}

void MemberDef::moveTo(Definition *scope)
{
  // scope must not be null. Only the pointer for the new kind of scope is set; links to containers
  // of other kinds stay, and since getOutputFileBase() prefers class over namespace over file, an
  // older link can still decide the page. A scope of another kind changes the outer scope alone.
  setOuterScope(scope);
  switch (scope->definitionType())
  {
  case TypeClass:
    m_impl->classDef = static_cast<ClassDef *>(scope);
    break;
  case TypeFile:
    m_impl->fileDef = static_cast<FileDef *>(scope);
    break;
  case TypeNamespace:
    m_impl->nspace = static_cast<NamespaceDef *>(scope);
    break;
  default:
    break;
  }
  m_isLinkableCached = 0;
  m_isConstructorCached = 0;
}

std::unique_ptr<MemberDef>
MemberDef::createTemplateInstanceMember(const ArgumentList *formalArgs,
                                        const ArgumentList *actualArgs) const
{
  std::unique_ptr<ArgumentList> actualArgList;
  if (m_impl->defArgList)
  {
    // Works on a copy, so the template's own argument list keeps its formal names. With formal T
    // and actual int, "T get(T a)" becomes "int get(int a)".
    actualArgList = m_impl->defArgList->deepCopy();
    for (auto &arg : *actualArgList)
      arg->type = substituteTemplateArgumentsInString(arg->type, formalArgs, actualArgs);
    actualArgList->trailingReturnType = substituteTemplateArgumentsInString(
        actualArgList->trailingReturnType, formalArgs, actualArgs);
  }

  QCString methodName = name();
  // Only a conversion operator has a type in its name: "operator T" becomes "operator int". Other
  // names are left alone, so a method that happens to share its name with a template parameter is
  // not renamed; "operator+" has no blank after the word and is not touched.
  if (methodName.left(9) == "operator ") // conversion operator
    methodName = substituteTemplateArgumentsInString(methodName, formalArgs, actualArgs);

  // The lists are passed as null and the substituted one is set afterwards; the constructor still
  // parses a declaration list from the substituted argument text. The new member has no link to
  // this one: the caller has to call setTemplateMaster() if it should use the template's page and
  // anchor.
  std::unique_ptr<MemberDef> imd(new MemberDef(
      getDefFileName(), getDefLine(), getDefColumn(),
      substituteTemplateArgumentsInString(m_impl->type, formalArgs, actualArgs), methodName,
      substituteTemplateArgumentsInString(m_impl->args, formalArgs, actualArgs),
      m_impl->exception, m_impl->prot, m_impl->virt, m_impl->stat, m_impl->related,
      m_impl->mtype, nullptr, nullptr));
  imd->setArgumentList(std::move(actualArgList));
  imd->setDefinition(substituteTemplateArgumentsInString(m_impl->def, formalArgs, actualArgs));
  // An instance has no code of its own, so it points to the body of the template.
  imd->setBodyDef(getBodyDef());
  imd->setBodySegment(getStartBodyLine(), getEndBodyLine());
  return imd;
}

static void copyNames(ArgumentList *dst, const ArgumentList *src)
{
  if (dst == nullptr || src == nullptr) return;
  // Names are paired by position up to the shorter list; surplus arguments keep the names they
  // have.
  for (uint i = 0; i < dst->count() && i < src->count(); i++) dst->at(i)->name = src->at(i)->name;
}

void MemberDef::copyArgumentNames(const MemberDef *bmd)
{
  copyNames(m_impl->defArgList.get(), bmd->m_impl->defArgList.get());
  copyNames(m_impl->declArgList.get(), bmd->m_impl->declArgList.get());
}

static void invalidateCachedTypesInArgumentList(ArgumentList *al)
{
  if (al == nullptr) return;
  for (auto &a : *al) a->canType = QCString();
}

void MemberDef::invalidateCachedArgumentTypes()
{
  invalidateCachedTypesInArgumentList(m_impl->defArgList.get());
  invalidateCachedTypesInArgumentList(m_impl->declArgList.get());
}

// ------------------------------------------------------------------------------------------
// free functions

QCString extractDirection(QCString &docs)
{
  static const QRegExp re("\\[[^\\]]+\\]"); // [...]
  int l = 0;
  // The bracket must open the text; one further on is ordinary prose and docs stays unchanged.
  if (re.match(docs, 0, &l) != 0) return QCString();
  // The search skips the bracket, ignores case, and hits beyond the match length l do not count:
  // in "[x] in use" the word is at 4 and l is 3, so no direction is found. "[out,in] buf" gives
  // "[in,out]" and leaves " buf", so the order written does not matter.
  int inPos = docs.find("in", 1, false);
  int outPos = docs.find("out", 1, false);
  bool input = inPos != -1 && inPos < l;
  bool output = outPos != -1 && outPos < l;
  if (!input && !output) return QCString();
  docs = docs.mid(static_cast<uint>(l));
  if (input && output) return "[in,out]";
  return input ? "[in]" : "[out]";
}

void transferArgumentDocumentation(ArgumentList *decAl, ArgumentList *defAl)
{
  if (decAl == nullptr || defAl == nullptr) return;
  for (uint i = 0; i < decAl->count() && i < defAl->count(); i++)
  {
    Argument *decA = decAl->at(i);
    Argument *defA = defAl->at(i);
    // Documentation goes to whichever side lacks it. If both sides have a text, each keeps its
    // own.
    if (decA->docs.isEmpty() && !defA->docs.isEmpty())
      decA->docs = defA->docs;
    else if (defA->docs.isEmpty() && !decA->docs.isEmpty())
      defA->docs = decA->docs;
  }
}

void combineDeclarationAndDefinition(MemberDef *mdec, MemberDef *mdef)
{
  // Only a non-static function with a body or a variable that is not external or static can be the
  // definition of something declared elsewhere. File-local names may occur in several files, and
  // joining them would mix up unrelated members.
  bool mergeable = (mdef->isFunction() && !mdef->isStatic() && !mdef->isPrototype()) ||
                   (mdef->isVariable() && !mdef->isExternal() && !mdef->isStatic());
  if (!mergeable) return;

  ArgumentList *mdefAl = mdef->argumentList();
  ArgumentList *mdecAl = mdec->argumentList();
  // The signatures must match before something is changed, so a failed match leaves both members
  // as they were.
  if (!matchArguments2(mdef->getOuterScope(), mdef->getFileDef(), mdefAl, mdec->getOuterScope(),
                       mdec->getFileDef(), mdecAl, true))
    return;

  // Done before the lists are rebuilt below, since the rebuilt lists take their texts from these
  // two.
  transferArgumentDocumentation(mdecAl, mdefAl);

  // The declaration's brief description wins, while for the detailed and in-body text further down
  // the definition's does. The other side is used only if the preferred one is empty.
  if (!mdec->briefDescription().isEmpty())
    mdef->setBriefDescription(mdec->briefDescription(), mdec->briefFile(), mdec->briefLine());
  else if (!mdef->briefDescription().isEmpty())
    mdec->setBriefDescription(mdef->briefDescription(), mdef->briefFile(), mdef->briefLine());

  if (!mdef->documentation().isEmpty())
  {
    mdec->setDocumentation(mdef->documentation(), mdef->docFile(), mdef->docLine());
    mdec->setDocsForDefinition(mdef->isDocsForDefinition());
    if (mdefAl)
    {
      // The declaration receives the definition's text, which refers to parameters by the names
      // used in the definition. Its argument list is therefore rebuilt from the definition's
      // argument text and given the collected parameter documentation, so names and text agree.
      auto mdefAlComb = std::make_unique<ArgumentList>();
      stringToArgumentList(mdef->argsString(), mdefAlComb.get());
      transferArgumentDocumentation(mdefAl, mdefAlComb.get());
      // This replaces and frees the list that mdecAl points to, so mdecAl must not be used after
      // this line.
      mdec->setArgumentList(std::move(mdefAlComb));
    }
  }
  else if (!mdec->documentation().isEmpty())
  {
    mdef->setDocumentation(mdec->documentation(), mdec->docFile(), mdec->docLine());
    mdef->setDocsForDefinition(mdec->isDocsForDefinition());
    if (mdecAl)
    {
      auto mdecAlComb = std::make_unique<ArgumentList>();
      stringToArgumentList(mdec->argsString(), mdecAlComb.get());
      transferArgumentDocumentation(mdecAl, mdecAlComb.get());
      mdef->setDeclArgumentList(std::move(mdecAlComb));
    }
  }

  if (!mdef->inbodyDocumentation().isEmpty())
    mdec->setInbodyDocumentation(mdef->inbodyDocumentation(), mdef->inbodyFile(),
                                 mdef->inbodyLine());
  else if (!mdec->inbodyDocumentation().isEmpty())
    mdef->setInbodyDocumentation(mdec->inbodyDocumentation(), mdec->inbodyFile(),
                                 mdec->inbodyLine());

  // A start line of -1 means that no body is known. The location is copied only from the side that
  // has one; if both do, each keeps its own.
  if (mdec->getStartBodyLine() != -1 && mdef->getStartBodyLine() == -1)
  {
    mdef->setBodySegment(mdec->getStartBodyLine(), mdec->getEndBodyLine());
    mdef->setBodyDef(mdec->getBodyDef());
  }
  else if (mdef->getStartBodyLine() != -1 && mdec->getStartBodyLine() == -1)
  {
    mdec->setBodySegment(mdef->getStartBodyLine(), mdef->getEndBodyLine());
    mdec->setBodyDef(mdef->getBodyDef());
  }

  // The order does not matter, but both calls are needed: the first gives mdec the union of the
  // bits, the second passes that union back to mdef.
  mdec->mergeMemberSpecifiers(mdef->getMemberSpecifiers());
  mdef->mergeMemberSpecifiers(mdec->getMemberSpecifiers());

  // Membership spreads only to a side without a group; two members already in groups stay where
  // they are. The last argument ties the receiver to the other member, so both lead to the same
  // anchor.
  if (mdec->getGroupDef() == nullptr && mdef->getGroupDef() != nullptr)
  {
    mdec->setGroupDef(mdef->getGroupDef(), mdef->getGroupPri(), mdef->docFile(), mdef->docLine(),
                      mdef->hasDocumentation(), mdef);
  }
  else if (mdef->getGroupDef() == nullptr && mdec->getGroupDef() != nullptr)
  {
    mdef->setGroupDef(mdec->getGroupDef(), mdec->getGroupPri(), mdec->docFile(), mdec->docLine(),
                      mdec->hasDocumentation(), mdec);
  }

  mdec->mergeRefItems(mdef);
  mdef->mergeRefItems(mdec);

  mdef->setMemberDeclaration(mdec);
  mdec->setMemberDefinition(mdef);

  // Both flags are combined before either member is changed, so a graph requested on one side is
  // switched on for both.
  bool callGraph = mdef->hasCallGraph() || mdec->hasCallGraph();
  bool callerGraph = mdef->hasCallerGraph() || mdec->hasCallerGraph();
  mdef->enableCallGraph(callGraph);
  mdef->enableCallerGraph(callerGraph);
  mdec->enableCallGraph(callGraph);
  mdec->enableCallerGraph(callerGraph);
}
