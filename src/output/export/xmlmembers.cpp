// The member and section elements of the XML export, the list of all members of a class and
// the lists of nested compounds.

#include "classdef.h"
#include "collections.h"
#include "dirdef.h"
#include "filedef.h"
#include "filename.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberkind.h"
#include "membername.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "util.h"
#include "vhdldocgen.h"
#include "xmltext.h"
#include "xmlwriters.h"

namespace xmlexport
{

namespace
{
// Local to this file through the unnamed namespace, so it does not clash with the function of the
// same signature in xmlgen.cpp.
void attribute(FTextStream &t, const char *name, const char *value)
{
  t << " " << name << "=\"";
  writeXMLAttribute(t, value);
  t << "\"";
}

/** An attribute made of a file base, "_1" and an anchor. */
void idAttribute(FTextStream &t, const char *name, const QCString &base, const QCString &anchor)
{
  // Base "classFoo" and anchor "a12" give "classFoo_1a12". Ids and the refids that point to them
  // are both built here, so a change to the form reaches both at once.
  t << " " << name << "=\"";
  writeXMLAttribute(t, base);
  t << "_1";
  writeXMLAttribute(t, anchor);
  t << "\"";
}

// Writes the attribute in both cases; compare yesOnly, where a missing attribute stands for no.
void yesNo(FTextStream &t, const char *name, bool value)
{
  t << " " << name << "=\"" << (value ? "yes" : "no") << "\"";
}

// Keeps rare flags out of the output unless they are set.
void yesOnly(FTextStream &t, const char *name, bool value)
{
  if (value) t << " " << name << "=\"yes\"";
}

/** An element on one line at \a indent blanks holding escaped text. */
void textElement(FTextStream &t, const char *indent, const char *name, const char *text)
{
  t << indent << "<" << name << ">";
  writeXMLText(t, text);
  t << "</" << name << ">" << endl;
}

// Like textElement, but the text passes through linkifyText, so names it recognises can become
// references. Use it where code is shown, such as types, default values and initializers. The sink
// writes straight to t, so the call has to stand between the two tags.
void linkifiedElement(FTextStream &t, const char *indent, const char *name, MemberDef *md,
                      Definition *def, const char *text)
{
  t << indent << "<" << name << ">";
  TextGeneratorXMLImpl sink(t);
  linkifyText(sink, def, md->getBodyDef(), md, text, false, true, false, 0);
  t << "</" << name << ">" << endl;
}

} // namespace

const char *protectionWord(Protection p)
{
  switch (p)
  {
  case Public:
    return "public";
  case Protected:
    return "protected";
  case Private:
    return "private";
  case Package:
    return "package";
  }
  // Reached only by a value outside the four enumerators. The switch has no default, so a compiler
  // can warn when an enumerator is added.
  return "public";
}

const char *virtualnessWord(Specifier v)
{
  switch (v)
  {
  case Normal:
    return "non-virtual";
  case Virtual:
    return "virtual";
  case Pure:
    return "pure-virtual";
  }
  // Covers a value outside the enumerators, as in protectionWord.
  return "non-virtual";
}

// The element name does more than label the output: "briefdescription" also makes the last
// argument of writeXMLDocBlock true. Renaming that element would therefore change how its text is
// handled. The tags are written even when the text is empty.
void descriptionElement(FTextStream &t, const char *indent, const char *name, const QCString &file,
                        int line, Definition *scope, MemberDef *md, const QCString &text)
{
  t << indent << "<" << name << ">" << endl;
  // a brief is one line of text: an inherited brief is the base's brief only
  writeXMLDocBlock(t, file, line, scope, md, text, qstrcmp(name, "briefdescription") == 0);
  t << indent << "</" << name << ">" << endl;
}

namespace
{
/** Whether generateXMLForMember writes anything for \a md in the section of \a d. */
bool isWrittenInSection(Definition *d, MemberDef *md)
{
  // Must agree with the first test in generateXMLForMember. If this accepted a member that is
  // refused there, a section could be opened and stay empty.
  if (md->isEnumValue() || md->isHidden()) return false;
  // A file's section leaves out members that belong to a namespace; for any other kind of compound
  // the namespace plays no part.
  return d->definitionType() != Definition::TypeFile || md->getNamespaceDef() == nullptr;
}

// Writes the complete start tag of the memberdef element; generateXMLForMember adds the content
// and the end tag. Which attributes appear depends on the kind, so a reader must not expect, say,
// "virt" on a variable.
void writeMemberAttributes(FTextStream &t, MemberDef *md, Definition *def,
                           const ExportMemberKind &k)
{
  MemberType type = md->memberType();
  t << "      <memberdef kind=\"" << k.kind << "\"";
  // In a group's own file, a grouped member takes its id from the group's file base. In all other
  // cases memberOutputFileBase decides, as it does for the refids.
  QCString base = md->getGroupDef() && def->definitionType() == Definition::TypeGroup
                      ? md->getGroupDef()->getOutputFileBase()
                      : memberOutputFileBase(md);
  idAttribute(t, "id", base, md->anchor());
  t << " prot=\"" << protectionWord(md->protection()) << "\"";
  yesNo(t, "static", md->isStatic());
  if (k.isFunc)
  {
    // The argument list can be null, and the member then counts as not const.
    ArgumentList *al = md->argumentList();
    yesNo(t, "const", al && al->constSpecifier);
    yesNo(t, "explicit", md->isExplicit());
    yesNo(t, "inline", md->isInline());
    yesOnly(t, "final", md->isFinal());
    yesOnly(t, "sealed", md->isSealed());
    yesOnly(t, "new", md->isNew());
    yesOnly(t, "optional", md->isOptional());
    yesOnly(t, "required", md->isRequired());
    t << " virt=\"" << virtualnessWord(md->virtualness()) << "\"";
  }
  if (type == MemberType_Variable)
  {
    yesNo(t, "mutable", md->isMutable());
    yesOnly(t, "initonly", md->isInitonly());
    yesOnly(t, "attribute", md->isAttribute());
    yesOnly(t, "property", md->isUNOProperty());
    yesOnly(t, "readonly", md->isReadonly());
    yesOnly(t, "bound", md->isBound());
    yesOnly(t, "removable", md->isRemovable());
    yesOnly(t, "constrained", md->isConstrained());
    yesOnly(t, "transient", md->isTransient());
    yesOnly(t, "maybevoid", md->isMaybeVoid());
    yesOnly(t, "maybedefault", md->isMaybeDefault());
    yesOnly(t, "maybeambiguous", md->isMaybeAmbiguous());
  }
  if (type == MemberType_Property)
  {
    yesNo(t, "readable", md->isReadable());
    yesNo(t, "writable", md->isWritable());
    yesNo(t, "gettable", md->isGettable());
    yesNo(t, "settable", md->isSettable());
    // At most one accessor is written and the first match wins: a property that is both copy and
    // strong gets "copy". With none of the five set, the attribute is left out.
    const char *accessor = md->isAssign()   ? "assign"
                           : md->isCopy()   ? "copy"
                           : md->isRetain() ? "retain"
                           : md->isStrong() ? "strong"
                           : md->isWeak()   ? "weak"
                                            : nullptr;
    if (accessor) t << " accessor=\"" << accessor << "\"";
  }
  if (type == MemberType_Event)
  {
    yesNo(t, "add", md->isAddable());
    yesNo(t, "remove", md->isRemovable());
    yesNo(t, "raise", md->isRaisable());
  }
  t << ">" << endl;
}

// Functions get one param element for each declared argument, completed from the definition's
// list. Macros get theirs from the single list they have, and other kinds of member get none.
void writeParams(FTextStream &t, MemberDef *md, Definition *def, const ExportMemberKind &k)
{
  if (k.isFunc)
  {
    ArgumentList *declAl = md->declArgumentList();
    ArgumentList *defAl = md->argumentList();
    // a member read without argument text (a D-Bus method) has only its parameter list
    if ((declAl == nullptr || declAl->isEmpty()) && md->argsString() == nullptr) declAl = defAl;
    if (declAl == nullptr || declAl->isEmpty()) return;
    // Walks the definition's list in step with the declaration's. When that list is shorter, b
    // becomes null and the remaining parameters are written from the declaration alone.
    uint defIndex = 0;
    for (const auto &a : *declAl)
    {
      Argument *b = defAl ? defAl->at(defIndex) : nullptr;
      if (b) defIndex++;
      t << "        <param>" << endl;
      if (!a->attrib.isEmpty()) textElement(t, "          ", "attributes", a->attrib);
      if (!a->type.isEmpty()) linkifiedElement(t, "          ", "type", md, def, a->type);
      if (!a->name.isEmpty()) textElement(t, "          ", "declname", a->name);
      // Written only when the two names differ: declared f(int a) and defined f(int b) give
      // declname "a" and defname "b". If the definition's list also serves as the declaration's, a
      // and b are the same argument and no defname appears.
      if (b && !b->name.isEmpty() && b->name != a->name)
        textElement(t, "          ", "defname", b->name);
      if (!a->array.isEmpty()) textElement(t, "          ", "array", a->array);
      if (!a->defval.isEmpty()) linkifiedElement(t, "          ", "defval", md, def, a->defval);
      // Parameter documentation is taken from the definition's list, so a parameter without a
      // counterpart there gets no description.
      if (b && b->hasDocumentation())
      {
        t << "          <briefdescription>";
        writeXMLDocBlock(t, md->getDefFileName(), md->getDefLine(), md->getOuterScope(), md,
                         b->docs);
        t << "</briefdescription>" << endl;
      }
      t << "        </param>" << endl;
    }
  }
  else if (md->memberType() == MemberType_Define && md->argsString())
  {
    ArgumentList *al = md->argumentList();
    if (al == nullptr || al->isEmpty())
    {
      // An empty param element tells a macro with an empty parameter list from one without any:
      // "#define F() 1" gets it, while "#define F 1" has no argument string and never enters this
      // branch.
      t << "        <param></param>" << endl;
      return;
    }
    for (const auto &a : *al)
    {
      t << "        <param><defname>";
      // For macros the parameter's name is held in the type field.
      writeXMLText(t, a->type);
      t << "</defname></param>" << endl;
    }
  }
}

// Writes each value to both streams. In the index the values follow the enumeration's entry, which
// is already closed, as siblings; in the compound file they are nested inside its memberdef.
void writeEnumValues(FTextStream &ti, FTextStream &t, MemberDef *md)
{
  MemberList *values = md->enumFieldList();
  if (values == nullptr) return;
  for (MemberDef *e : *values)
  {
    // Computed once and used for the refid in the index and for the id in the file, so that the
    // two match.
    QCString base = memberOutputFileBase(e);
    ti << "    <member";
    idAttribute(ti, "refid", base, e->anchor());
    ti << " kind=\"enumvalue\"><name>";
    writeXMLText(ti, e->name());
    ti << "</name></member>" << endl;

    t << "        <enumvalue";
    idAttribute(t, "id", base, e->anchor());
    t << " prot=\"" << protectionWord(e->protection()) << "\">" << endl;
    textElement(t, "          ", "name", e->name());
    // The value's initializer is plain escaped text here, while that of an ordinary member is
    // linkified.
    if (!e->initializer().isEmpty()) textElement(t, "          ", "initializer", e->initializer());
    descriptionElement(t, "          ", "briefdescription", e->briefFile(), e->briefLine(),
                       e->getOuterScope(), e, e->briefDescription());
    descriptionElement(t, "          ", "detaileddescription", e->docFile(), e->docLine(),
                       e->getOuterScope(), e, e->documentation());
    t << "        </enumvalue>" << endl;
  }
}

void writeLocation(FTextStream &t, MemberDef *md)
{
  // A line of -1 means that the place of definition is unknown, and the whole element is left out.
  if (md->getDefLine() == -1) return;
  t << "        <location";
  attribute(t, "file", md->getDefFileName());
  t << " line=\"" << md->getDefLine() << "\" column=\"" << md->getDefColumn() << "\"";
  if (md->getStartBodyLine() != -1)
  {
    // The file of the body is optional even when its lines are known, so test it before use.
    if (md->getBodyDef()) attribute(t, "bodyfile", md->getBodyDef()->absFilePath());
    t << " bodystart=\"" << md->getStartBodyLine() << "\" bodyend=\"" << md->getEndBodyLine()
      << "\"";
  }
  t << "/>" << endl;
}
} // namespace

// Writes one member twice: a short entry in the index and the full memberdef in the compound's
// file. The parameter def is the compound being written, which affects the id and the linking of
// names, and need not be the member's own scope.
void generateXMLForMember(MemberDef *md, FTextStream &ti, FTextStream &t, Definition *def)
{
  // Has to come before the first write to either stream. Enumeration values are left out because
  // writeEnumValues writes them with their enumeration.
  if (md->isEnumValue() || md->isHidden()) return;
  ExportMemberKind k = exportMemberKind(md->memberType());
  MemberType type = md->memberType();

  // The entry is opened and closed at once, so nothing written later in this function lands inside
  // it.
  ti << "    <member";
  idAttribute(ti, "refid", memberOutputFileBase(md), md->anchor());
  ti << " kind=\"" << k.kind << "\"><name>";
  writeXMLText(ti, md->name());
  ti << "</name></member>" << endl;

  writeMemberAttributes(t, md, def, k);

  const char *ind = "        ";
  // Macros and enumerations have none of these elements; they go straight to the name.
  if (type != MemberType_Define && type != MemberType_Enumeration)
  {
    if (type != MemberType_Typedef) writeMemberTemplateLists(md, t);
    QCString typeStr = exportedMemberType(md);
    // Changes typeStr in place, which is why the type is first put into a local string.
    stripQualifiers(typeStr);
    linkifiedElement(t, ind, "type", md, def, typeStr);
    textElement(t, ind, "definition", VhdlDocGen::shownDefinition(md));
    textElement(t, ind, "argsstring", VhdlDocGen::shownArgs(md));
  }
  textElement(t, ind, "name", md->name());
  if (type == MemberType_Property)
  {
    // Accessor names are written only for the directions the property allows, so a read-only
    // property has no write element.
    if (md->isReadable()) textElement(t, ind, "read", md->getReadAccessor());
    if (md->isWritable()) textElement(t, ind, "write", md->getWriteAccessor());
  }
  if (type == MemberType_Variable && md->bitfieldString())
  {
    const char *bits = md->bitfieldString();
    // Drops the leading colon: ":3" is written as "3", and a string without a colon is kept whole.
    if (*bits == ':') bits++;
    textElement(t, ind, "bitfield", bits);
  }
  // A member reimplements at most one other, but may be reimplemented by several, hence the single
  // element here and the loop below.
  if (MemberDef *rmd = md->reimplements())
  {
    t << ind << "<reimplements";
    idAttribute(t, "refid", memberOutputFileBase(rmd), rmd->anchor());
    t << ">";
    writeXMLText(t, rmd->name());
    t << "</reimplements>" << endl;
  }
  if (MemberList *rbml = md->reimplementedBy())
  {
    for (MemberDef *rmd : *rbml)
    {
      t << ind << "<reimplementedby";
      idAttribute(t, "refid", memberOutputFileBase(rmd), rmd->anchor());
      t << ">";
      writeXMLText(t, rmd->name());
      t << "</reimplementedby>" << endl;
    }
  }
  writeParams(t, md, def, k);
  // Long initializers, such as big tables, are left out completely rather than cut: one of 1999
  // characters is written, one of 2000 is not.
  if (!md->initializer().isEmpty() && md->initializer().length() < 2000)
    linkifiedElement(t, ind, "initializer", md, def, md->initializer());
  if (md->excpString()) linkifiedElement(t, ind, "exceptions", md, def, md->excpString());
  // Needs the index stream as well, because each value gets its own index entry.
  if (type == MemberType_Enumeration) writeEnumValues(ti, t, md);

  // The three descriptions are always present, empty or not. They use the member's outer scope
  // rather than def, so the text is read in the same scope whichever compound is being written.
  descriptionElement(t, ind, "briefdescription", md->briefFile(), md->briefLine(),
                     md->getOuterScope(), md, md->briefDescription());
  descriptionElement(t, ind, "detaileddescription", md->docFile(), md->docLine(),
                     md->getOuterScope(), md, md->documentation());
  descriptionElement(t, ind, "inbodydescription", md->inbodyFile(), md->inbodyLine(),
                     md->getOuterScope(), md, md->inbodyDocumentation());
  writeLocation(t, md);
  // Either set of references may be null, and no element is then written for it.
  if (MemberSDict *refs = md->getReferencesMembers())
    for (MemberDef *r : *refs)
      writeMemberReference(t, def, r, "references");
  if (MemberSDict *refs = md->getReferencedByMembers())
    for (MemberDef *r : *refs)
      writeMemberReference(t, def, r, "referencedby");
  t << "      </memberdef>" << endl;
}

void generateXMLSection(Definition *d, FTextStream &ti, FTextStream &t, MemberList *ml,
                        const char *kind, const char *header, const char *documentation)
{
  // Callers pass lists without testing them, so null has to be accepted here.
  if (ml == nullptr) return;
  // A section without any member written would break the schema, which wants at least one.
  bool any = false;
  // Looks ahead before anything is written, since a start tag could not be taken back. It stops at
  // the first member that qualifies.
  for (MemberDef *md : *ml)
  {
    if (isWrittenInSection(d, md))
    {
      any = true;
      break;
    }
  }
  if (!any) return;
  t << "      <sectiondef";
  // The kind may be null or empty, and the attribute is then left out instead of being written
  // without a value.
  if (kind && *kind) attribute(t, "kind", kind);
  t << ">" << endl;
  if (header) textElement(t, "      ", "header", header);
  if (documentation)
  {
    t << "      <description>";
    // The text may be that of a member group, but the position passed with it is the compound's
    // documentation, so messages about it would point there.
    writeXMLDocBlock(t, d->docFile(), d->docLine(), d, nullptr, documentation);
    t << "</description>" << endl;
  }
  // Applies the same test as the look-ahead above; if the two differed, an empty section could be
  // written.
  for (MemberDef *md : *ml)
    if (isWrittenInSection(d, md)) generateXMLForMember(md, ti, t, d);
  t << "      </sectiondef>" << endl;
}

// The outer element is written even when the class has no members. The entries hold references
// only; the full members are in the files their refids name.
void writeListOfAllMembers(ClassDef *cd, FTextStream &t)
{
  t << "    <listofallmembers>" << endl;
  if (MemberNameInfoSDict *names = cd->memberNameInfoSDict())
  {
    for (MemberNameInfo *mni : *names)
    {
      for (MemberInfo *mi : *mni)
      {
        MemberDef *md = mi->memberDef;
        // Names that begin with '@' are skipped. The test for an empty name comes first, so that
        // at(0) is not asked for a character that does not exist.
        if (!md->name().isEmpty() && md->name().at(0) == '@') continue;
        t << "      <member";
        idAttribute(t, "refid", memberOutputFileBase(md), md->anchor());
        // The protection is that of this class's entry, not md's own, as inheritance can change
        // it. The virtualness comes from the member itself.
        t << " prot=\"" << protectionWord(mi->prot) << "\"";
        t << " virt=\"" << virtualnessWord(md->virtualness()) << "\"";
        if (!mi->ambiguityResolutionScope.isEmpty())
          attribute(t, "ambiguityscope", mi->ambiguityResolutionScope);
        t << "><scope>";
        // The scope is the class being listed, also for a member whose refid leads to another
        // class.
        writeXMLText(t, cd->name());
        t << "</scope><name>";
        writeXMLText(t, md->name());
        t << "</name></member>" << endl;
      }
    }
  }
  t << "    </listofallmembers>" << endl;
}

namespace
{
/** One line at four blanks: an element with a refid (and more attributes) and escaped text. */
void innerElement(FTextStream &t, const char *name, const QCString &refid, const char *text,
                  const char *prot = nullptr, const char *refidSuffix = nullptr)
{
  t << "    <" << name << " refid=\"";
  writeXMLAttribute(t, refid);
  // Null means no suffix, while an empty suffix still adds the underscore. writeInnerPages relies
  // on this difference.
  if (refidSuffix)
  {
    t << "_";
    writeXMLAttribute(t, refidSuffix);
  }
  t << "\"";
  if (prot) t << " prot=\"" << prot << "\"";
  t << ">";
  writeXMLText(t, text);
  t << "</" << name << ">" << endl;
}
} // namespace

// Hidden classes and names containing '@' are left out, because generateXMLForClass writes no file
// for them and a refid would lead nowhere.
void writeInnerClasses(const ClassSDict *cl, FTextStream &t)
{
  if (cl == nullptr) return;
  for (ClassDef *cd : *cl)
  {
    if (cd->isHidden() || cd->name().find('@') != -1) continue;
    innerElement(t, "innerclass", classOutputFileBase(cd), cd->name(),
                 protectionWord(cd->protection()));
  }
}

// Hidden namespaces and empty placeholders are refused by generateXMLForNamespace too, so they
// must not be linked here.
void writeInnerNamespaces(const NamespaceSDict *nl, FTextStream &t)
{
  if (nl == nullptr) return;
  for (NamespaceDef *nd : *nl)
  {
    if (nd->isHidden() || nd->name().find('@') != -1 || nd->isEmptyPlaceholder()) continue;
    innerElement(t, "innernamespace", nd->getOutputFileBase(), nd->name());
  }
}

void writeInnerFiles(const FileList *fl, FTextStream &t)
{
  if (fl == nullptr) return;
  for (FileDef *fd : *fl)
    innerElement(t, "innerfile", fd->getOutputFileBase(), fd->name());
}

// The link text is the page's title, not its name.
void writeInnerPages(const PageSDict *pl, FTextStream &t)
{
  if (pl == nullptr) return;
  // Matches the ids from pageId: in a group, base "group_net" and name "setup" give
  // "group_net_setup". An empty name is passed as "" and not through data(), which might be null
  // and would then drop the underscore that pageId adds.
  for (PageDef *pd : *pl)
    innerElement(t, "innerpage", pd->getOutputFileBase(), pd->title(), nullptr,
                 pd->getGroupDef() ? (pd->name().isEmpty() ? "" : pd->name().data()) : nullptr);
}

// Shows the group's title, while the group's index entry shows its name.
void writeInnerGroups(const GroupList *gl, FTextStream &t)
{
  if (gl == nullptr) return;
  for (GroupDef *gd : *gl)
    innerElement(t, "innergroup", gd->getOutputFileBase(), gd->groupTitle());
}

// Uses the display name, the same text generateXMLForDir puts into compoundname.
void writeInnerDirs(const DirList *dl, FTextStream &t)
{
  if (dl == nullptr) return;
  for (DirDef *dd : *dl)
    innerElement(t, "innerdir", dd->getOutputFileBase(), dd->displayName());
}

} // namespace xmlexport
