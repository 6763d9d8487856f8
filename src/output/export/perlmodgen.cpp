// The Perl-module export: the whole model as one Perl hash in QuorDocs.pm, written through one
// PerlModOutput, with every documentation block parsed and written by PerlModDocVisitor.

#include "perlmodgen.h"

#include <memory>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "exportdir.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "includeinfo.h"
#include "memberdef.h"
#include "memberkind.h"
#include "membergroup.h"
#include "memberlist.h"
#include "membername.h"
#include "message.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "perlmoddocvisitor.h"
#include "perlmodgenerator.h"
#include "qdir.h"
#include "qfile.h"
#include "quorvex.h"
#include "section.h"
#include "vhdldocgen.h"

namespace
{
// Both paths are filled by setPerlModRevororu and stay empty until it has run. They sit outside
// PerlModGenerator, so they survive from that call to the later one to generatePerlMod, where
// generate checks them before any make file is written.
QCString pathRevororu;
QCString pathQuorExec;

/** One documentation field: an empty hash for a blank text, else a hash holding "doc". */
void addPerlModDocBlock(PerlModOutput &output, const char *name, const QCString &fileName,
                        int lineNr, Definition *scope, MemberDef *md, const QCString &text)
{
  // The text is stripped before the test, so a text of blanks alone counts as empty and never
  // reaches the parser. The key is written either way, and a reader of the module finds a hash
  // under it in both cases.
  QCString stext = text.stripWhiteSpace();
  if (stext.isEmpty())
  {
    output.addField(name).add("{}");
    return;
  }
  // The unique_ptr owns the parsed tree and frees it on return. The visitor writes straight into
  // the same output while it walks the tree, so the hash must be open before accept and stay open
  // until finish has run; otherwise the documentation would land in the enclosing block.
  std::unique_ptr<DocRoot> root(
      validatingParseDoc(fileName, lineNr, scope, md, stext, false, false, nullptr, false, false));
  output.openHash(name);
  auto visitor = std::make_unique<PerlModDocVisitor>(output);
  root->accept(visitor.get());
  visitor->finish();
  output.closeHash();
}

const char *getProtectionName(Protection prot)
{
  switch (prot)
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
  // Reached only for a value outside the four cases. PerlModOutput::iaddFieldQuotedString writes
  // nothing for null content, so such a value gives no field instead of an empty one.
  return nullptr;
}

const char *getVirtualnessName(Specifier virt)
{
  switch (virt)
  {
  case Normal:
    return "non_virtual";
  case Virtual:
    return "virtual";
  case Pure:
    return "pure_virtual";
  }
  return nullptr;
}

void addTemplateArgumentList(ArgumentList *al, PerlModOutput &output, const char *)
{
  // A null list leaves the key out, while a list without elements still writes an empty
  // "template_parameters". Callers can therefore pass the argument list of a member or class that
  // is no template without testing it first.
  if (al == nullptr) return;
  output.openList("template_parameters");
  for (const auto &a : *al)
  {
    output.openHash();
    if (!a->type.isEmpty()) output.addFieldQuotedString("type", a->type);
    if (!a->name.isEmpty())
    {
      // A template parameter has one name here, so it fills both keys. Function parameters differ:
      // generatePerlModForMember compares two argument lists and writes the second name only where
      // it differs.
      output.addFieldQuotedString("declaration_name", a->name);
      output.addFieldQuotedString("definition_name", a->name);
    }
    if (!a->defval.isEmpty()) output.addFieldQuotedString("default", a->defval);
    output.closeHash();
  }
  output.closeList();
}

void addTemplateList(ClassDef *cd, PerlModOutput &output)
{
  addTemplateArgumentList(cd->templateArguments(), output, cd->name());
}

/** A list \a name of hashes with the single key \a key, one per element of \a list. */
template <class List, class Text>
void nameList(PerlModOutput &output, const char *name, const char *key, List *list, Text text)
{
  // A null or empty list drops the key altogether, unlike includeList, which writes an empty list.
  // The callback picks the text for an element, so one template serves lists shown by name and
  // lists shown by title.
  if (list == nullptr || list->isEmpty()) return;
  output.openList(name);
  for (auto *e : *list)
    output.openHash().addFieldQuotedString(key, text(e)).closeHash();
  output.closeList();
}

/** The declaration sections of a namespace, file or group, in their order. */
template <class Def> void declarationSections(PerlModGenerator &g, Def *d)
{
  // Sections a definition lacks need no test here, because generatePerlModSection returns at once
  // on a null list. The strings become keys of the definition's own hash, so they must differ from
  // each other and from the keys its caller writes.
  g.generatePerlModSection(d, d->getMemberList(MemberListType_decDefineMembers), "defines");
  g.generatePerlModSection(d, d->getMemberList(MemberListType_decProtoMembers), "prototypes");
  g.generatePerlModSection(d, d->getMemberList(MemberListType_decTypedefMembers), "typedefs");
  g.generatePerlModSection(d, d->getMemberList(MemberListType_decEnumMembers), "enums");
  g.generatePerlModSection(d, d->getMemberList(MemberListType_decFuncMembers), "functions");
  g.generatePerlModSection(d, d->getMemberList(MemberListType_decVarMembers), "variables");
}

template <class Def> void memberGroupSections(PerlModGenerator &g, Def *d, const char *name)
{
  if (MemberGroupSDict *mgl = d->getMemberGroupSDict())
    for (MemberGroup *mg : *mgl)
      g.generatePerlModSection(d, mg->members(), name, mg->header());
}

void includeList(PerlModOutput &output, const char *name, IncludeInfoList *list)
{
  output.openList(name);
  if (list)
  {
    for (IncludeInfo *ii : *list)
    {
      output.openHash().addFieldQuotedString("name", ii->includeName);
      // generatePerlModForFile writes no entry for a file that is a reference, so "ref" is given
      // only for files that are not. An include that was not resolved to a file has a null fileDef
      // and keeps just its name.
      if (ii->fileDef && !ii->fileDef->isReference())
        output.addFieldQuotedString("ref", ii->fileDef->getOutputFileBase());
      output.closeHash();
    }
  }
  output.closeList();
}
} // namespace

// Writes one member as an unnamed hash, an element of the "members" list that
// generatePerlModSection holds open. The common fields come first, then those that depend on the
// kind: functions get a parameter list, macros a list of bare names, other members their argument
// string, and enumerations their values.
void PerlModGenerator::generatePerlModForMember(MemberDef *md, Definition *)
{
  ExportMemberKind k = exportMemberKind(md->memberType());
  m_output.openHash()
      .addFieldQuotedString("kind", k.kind)
      .addFieldQuotedString("name", md->name())
      .addFieldQuotedString("virtualness", getVirtualnessName(md->virtualness()))
      .addFieldQuotedString("protection", getProtectionName(md->protection()))
      .addFieldBoolean("static", md->isStatic());

  addPerlModDocBlock(m_output, "brief", md->briefFile(), md->briefLine(), md->getOuterScope(), md,
                     md->briefDescription());
  addPerlModDocBlock(m_output, "detailed", md->docFile(), md->docLine(), md->getOuterScope(), md,
                     md->documentation());
  // a member template's own parameters, as a class template's are written
  addTemplateArgumentList(md->templateArguments(), m_output, md->name());
  if (md->memberType() != MemberType_Define && md->memberType() != MemberType_Enumeration)
    m_output.addFieldQuotedString("type", exportedMemberType(md));

  ArgumentList *al = md->argumentList();
  if (k.isFunc)
  {
    // The qualifiers come from the argument list, so a function without one is written as neither
    // const nor volatile. Both fields and the "parameters" list are present for every function,
    // even one that takes nothing.
    m_output.addFieldBoolean("const", al != nullptr && al->constSpecifier);
    m_output.addFieldBoolean("volatile", al != nullptr && al->volatileSpecifier);
    m_output.openList("parameters");
    ArgumentList *declAl = md->declArgumentList();
    if (declAl != nullptr && !declAl->isEmpty())
    {
      uint defIndex = 0;
      for (const auto &a : *declAl)
      {
        // The declaration's arguments drive the loop and the definition's are matched by position.
        // With f(int a, int b) declared and f(int x, int b) defined, the first hash gets
        // declaration_name a and definition_name x, the second only declaration_name b. Once no
        // definition argument is found the index stays put, and the remaining parameters are
        // written from the declaration alone.
        Argument *defArg = al ? al->at(defIndex) : nullptr;
        if (defArg) defIndex++;
        m_output.openHash();
        if (!a->name.isEmpty()) m_output.addFieldQuotedString("declaration_name", a->name);
        if (defArg && !defArg->name.isEmpty() && defArg->name != a->name)
          m_output.addFieldQuotedString("definition_name", defArg->name);
        if (!a->type.isEmpty()) m_output.addFieldQuotedString("type", a->type);
        if (!a->array.isEmpty()) m_output.addFieldQuotedString("array", a->array);
        if (!a->defval.isEmpty()) m_output.addFieldQuotedString("default_value", a->defval);
        if (!a->attrib.isEmpty()) m_output.addFieldQuotedString("attributes", a->attrib);
        m_output.closeHash();
      }
    }
    m_output.closeList();
  }
  else if (md->memberType() == MemberType_Define && md->argsString() != nullptr)
  {
    m_output.openList("parameters");
    if (al)
      for (const auto &a : *al) // a macro keeps its parameter names as types
        m_output.openHash().addFieldQuotedString("name", a->type).closeHash();
    m_output.closeList();
  }
  else if (md->argsString() != nullptr && *md->argsString() != 0)
  {
    m_output.addFieldQuotedString("arguments", VhdlDocGen::shownArgs(md));
  }

  if (!md->initializer().isEmpty()) m_output.addFieldQuotedString("initializer", md->initializer());
  if (md->excpString()) m_output.addFieldQuotedString("exceptions", md->excpString());

  if (md->memberType() == MemberType_Enumeration)
  {
    // Enumeration values are nested in their enumeration's hash, each with its own documentation
    // blocks. They are written out here and not through generatePerlModForMember, so they carry no
    // kind, protection or type.
    if (MemberList *enumFields = md->enumFieldList())
    {
      m_output.openList("values");
      for (MemberDef *emd : *enumFields)
      {
        m_output.openHash().addFieldQuotedString("name", emd->name());
        if (!emd->initializer().isEmpty())
          m_output.addFieldQuotedString("initializer", emd->initializer());
        addPerlModDocBlock(m_output, "brief", emd->briefFile(), emd->briefLine(),
                           emd->getOuterScope(), emd, emd->briefDescription());
        addPerlModDocBlock(m_output, "detailed", emd->docFile(), emd->docLine(),
                           emd->getOuterScope(), emd, emd->documentation());
        m_output.closeHash();
      }
      m_output.closeList();
    }
  }

  // Related members are given by name only. Following them with a full entry would repeat members
  // that have their own place in the output, and reimplements and reimplementedBy could lead back
  // to each other.
  if (MemberDef *rmd = md->reimplements())
    m_output.openHash("reimplements").addFieldQuotedString("name", rmd->name()).closeHash();
  if (MemberList *rbml = md->reimplementedBy())
  {
    m_output.openList("reimplemented_by");
    for (MemberDef *rmd : *rbml)
      m_output.openHash().addFieldQuotedString("name", rmd->name()).closeHash();
    m_output.closeList();
  }
  m_output.closeHash();
}

void PerlModGenerator::generatePerlModSection(Definition *d, MemberList *ml, const char *name,
                                              const char *header)
{
  // Only a null list drops the section; an empty one still gives a hash with an empty "members"
  // list. The optional header is a field beside that list, and the callers that pass one are those
  // writing member groups.
  if (ml == nullptr) return;
  m_output.openHash(name);
  if (header) m_output.addFieldQuotedString("header", header);
  m_output.openList("members");
  for (MemberDef *md : *ml)
    generatePerlModForMember(md, d);
  m_output.closeList().closeHash();
}

// Writes a flat index of the class's members with a few fields each, in contrast to the sections,
// which hold the full entries. The key is written even when the class has no name dictionary.
void PerlModGenerator::addListOfAllMembers(ClassDef *cd)
{
  m_output.openList("all_members");
  if (MemberNameInfoSDict *names = cd->memberNameInfoSDict())
  {
    for (MemberNameInfo *mni : *names)
    {
      for (MemberInfo *mi : *mni)
      {
        MemberDef *md = mi->memberDef;
        ClassDef *mcd = md->getClassDef();
        m_output.openHash()
            .addFieldQuotedString("name", md->name())
            .addFieldQuotedString("virtualness", getVirtualnessName(md->virtualness()))
            .addFieldQuotedString("protection", getProtectionName(mi->prot));
        if (!mi->ambiguityResolutionScope.isEmpty())
          m_output.addFieldQuotedString("ambiguity_scope", mi->ambiguityResolutionScope);
        // A member that belongs to no class gets an empty scope, since mcd is null then and must
        // not be asked for its name.
        m_output.addFieldQuotedString("scope", mcd ? mcd->name() : QCString(""));
        m_output.closeHash();
      }
    }
  }
  m_output.closeList();
}

namespace
{
// Serves both directions of inheritance. The virtualness and protection are those of the
// inheritance relation stored in the BaseClassDef, not of the class named: a relation marked
// Virtual and Public gives "virtual" and "public".
void classRefs(PerlModOutput &output, const char *name, BaseClassList *bcl)
{
  if (bcl == nullptr) return;
  output.openList(name);
  for (BaseClassDef *bcd : *bcl)
    output.openHash()
        .addFieldQuotedString("name", bcd->classDef->displayName())
        .addFieldQuotedString("virtualness", getVirtualnessName(bcd->virt))
        .addFieldQuotedString("protection", getProtectionName(bcd->prot))
        .closeHash();
  output.closeList();
}

struct ClassSection
{
  MemberListType type;
  const char *name;
};

// The table fixes both the keys and the order of a class's sections. A new member list needs only
// a row here, but its name must be unused in the class hash, because a Perl hash keeps just the
// last value of a repeated key.
const ClassSection g_classSections[] = {
    {MemberListType_pubTypes, "public_typedefs"},
    {MemberListType_pubMethods, "public_methods"},
    {MemberListType_pubAttribs, "public_members"},
    {MemberListType_pubSlots, "public_slots"},
    {MemberListType_signals, "signals"},
    {MemberListType_dcopMethods, "dcop_methods"},
    {MemberListType_properties, "properties"},
    {MemberListType_pubStaticMethods, "public_static_methods"},
    {MemberListType_pubStaticAttribs, "public_static_members"},
    {MemberListType_proTypes, "protected_typedefs"},
    {MemberListType_proMethods, "protected_methods"},
    {MemberListType_proAttribs, "protected_members"},
    {MemberListType_proSlots, "protected_slots"},
    {MemberListType_proStaticMethods, "protected_static_methods"},
    {MemberListType_proStaticAttribs, "protected_static_members"},
    {MemberListType_priTypes, "private_typedefs"},
    {MemberListType_priMethods, "private_methods"},
    {MemberListType_priAttribs, "private_members"},
    {MemberListType_priSlots, "private_slots"},
    {MemberListType_priStaticMethods, "private_static_methods"},
    {MemberListType_priStaticAttribs, "private_static_members"},
    {MemberListType_friends, "friend_methods"},
    {MemberListType_related, "related_methods"},
};
} // namespace

void PerlModGenerator::generatePerlModForClass(ClassDef *cd)
{
  // The test comes before openHash, so a skipped class leaves no open block behind. Classes with a
  // template master are left out along with references and names containing '@'.
  if (cd->isReference() || cd->name().find('@') != -1 || cd->templateMaster() != nullptr) return;
  m_output.openHash().addFieldQuotedString("name", cd->name());
  classRefs(m_output, "base", cd->baseClasses());
  classRefs(m_output, "derived", cd->subClasses());
  nameList(m_output, "inner", "name", cd->getClassSDict(),
           [](ClassDef *icd) { return icd->name(); });

  if (IncludeInfo *ii = cd->includeInfo())
  {
    QCString name = ii->includeName;
    // The name written in the include information wins, and the file's own name stands in when
    // that is empty. With neither there is no "includes" key at all. Here the key holds a single
    // hash, while for a file it holds a list.
    if (name.isEmpty() && ii->fileDef) name = ii->fileDef->docName();
    if (!name.isEmpty())
      m_output.openHash("includes")
          .addFieldBoolean("local", ii->local)
          .addFieldQuotedString("name", name)
          .closeHash();
  }

  addTemplateList(cd, m_output);
  addListOfAllMembers(cd);
  memberGroupSections(*this, cd, "user_defined");
  for (const ClassSection &s : g_classSections)
    generatePerlModSection(cd, cd->getMemberList(s.type), s.name);

  // The class itself is the scope in which its documentation is parsed. Namespaces, files, groups
  // and pages pass null for it.
  addPerlModDocBlock(m_output, "brief", cd->briefFile(), cd->briefLine(), cd, nullptr,
                     cd->briefDescription());
  addPerlModDocBlock(m_output, "detailed", cd->docFile(), cd->docLine(), cd, nullptr,
                     cd->documentation());
  m_output.closeHash();
}

// Contained classes and namespaces appear by name only; their full entries are written by the
// top-level loops in generatePerlModOutput.
void PerlModGenerator::generatePerlModForNamespace(NamespaceDef *nd)
{
  if (nd->isReference()) return;
  m_output.openHash().addFieldQuotedString("name", nd->name());
  nameList(m_output, "classes", "name", nd->getClassSDict(),
           [](ClassDef *cd) { return cd->name(); });
  nameList(m_output, "namespaces", "name", nd->getNamespaceSDict(),
           [](NamespaceDef *ind) { return ind->name(); });
  memberGroupSections(*this, nd, "user-defined");
  declarationSections(*this, nd);
  addPerlModDocBlock(m_output, "brief", nd->briefFile(), nd->briefLine(), nullptr, nullptr,
                     nd->briefDescription());
  addPerlModDocBlock(m_output, "detailed", nd->docFile(), nd->docLine(), nullptr, nullptr,
                     nd->documentation());
  m_output.closeHash();
}

void PerlModGenerator::generatePerlModForFile(FileDef *fd)
{
  if (fd->isReference()) return;
  m_output.openHash().addFieldQuotedString("name", fd->name());
  includeList(m_output, "includes", fd->includeFileList());
  includeList(m_output, "included_by", fd->includedByFileList());
  declarationSections(*this, fd);
  addPerlModDocBlock(m_output, "brief", fd->briefFile(), fd->briefLine(), nullptr, nullptr,
                     fd->briefDescription());
  addPerlModDocBlock(m_output, "detailed", fd->docFile(), fd->docLine(), nullptr, nullptr,
                     fd->documentation());
  m_output.closeHash();
}

void PerlModGenerator::generatePerlModForGroup(GroupDef *gd)
{
  if (gd->isReference()) return;
  m_output.openHash()
      .addFieldQuotedString("name", gd->name())
      .addFieldQuotedString("title", gd->groupTitle());
  nameList(m_output, "files", "name", gd->getFiles(), [](FileDef *fd) { return fd->name(); });
  nameList(m_output, "classes", "name", gd->getClasses(), [](ClassDef *cd) { return cd->name(); });
  nameList(m_output, "namespaces", "name", gd->getNamespaces(),
           [](NamespaceDef *nd) { return nd->name(); });
  // Pages and subgroups are listed by title under the key "title", whereas files, classes and
  // namespaces are listed by name. Code that reads the module must look up the matching key.
  nameList(m_output, "pages", "title", gd->getPages(), [](PageDef *pd) { return pd->title(); });
  nameList(m_output, "groups", "title", gd->getSubGroups(),
           [](GroupDef *sgd) { return QCString(sgd->groupTitle()); });
  memberGroupSections(*this, gd, "user-defined");
  declarationSections(*this, gd);
  addPerlModDocBlock(m_output, "brief", gd->briefFile(), gd->briefLine(), nullptr, nullptr,
                     gd->briefDescription());
  addPerlModDocBlock(m_output, "detailed", gd->docFile(), gd->docLine(), nullptr, nullptr,
                     gd->documentation());
  m_output.closeHash();
}

void PerlModGenerator::generatePerlModForPage(PageDef *pd)
{
  if (pd->isReference()) return;
  m_output.openHash().addFieldQuotedString("name", pd->name());
  // The title is looked up in the section dictionary under the page's name. A page without a
  // section there, or a run without the dictionary, gets no "title" field.
  if (Quorvex::sectionDict)
    if (SectionInfo *si = Quorvex::sectionDict->find(pd->name()))
      m_output.addFieldQuotedString("title", si->title);
  addPerlModDocBlock(m_output, "detailed", pd->docFile(), pd->docLine(), nullptr, nullptr,
                     pd->documentation());
  m_output.closeHash();
}

// On success the file is left open for the caller, whose QFile object closes it when it goes out
// of scope. A failure is reported here, so callers need only stop.
bool PerlModGenerator::createOutputFile(QFile &f, const char *s)
{
  f.setName(s);
  if (!f.open(IO_WriteOnly))
  {
    err("Cannot open file %s for writing!\n", s);
    return false;
  }
  return true;
}

bool PerlModGenerator::createOutputDir(QCString &perlModDir)
{
  return createExportDir("perlmod", perlModDir);
}

bool PerlModGenerator::generatePerlModOutput()
{
  QFile outputFile;
  if (!createOutputFile(outputFile, pathQuorDocsPM)) return false;
  // These locals are destroyed in reverse order, so the text stream goes before the file it writes
  // to. m_output is a member and outlives them, which is why its stream pointer is cleared before
  // the return.
  FTextStream outputTextStream(&outputFile);
  PerlModOutputStream outputStream(&outputTextStream);
  m_output.setPerlModOutputStream(&outputStream);
  m_output.add("$quordocs=").openHash();

  m_output.openList("classes");
  if (Quorvex::classSDict)
    for (ClassDef *cd : *Quorvex::classSDict)
      generatePerlModForClass(cd);
  m_output.closeList();

  m_output.openList("namespaces");
  if (Quorvex::namespaceSDict)
    for (NamespaceDef *nd : *Quorvex::namespaceSDict)
      generatePerlModForNamespace(nd);
  m_output.closeList();

  m_output.openList("files");
  if (Quorvex::inputNameList)
    for (FileName *fn : *Quorvex::inputNameList)
      for (FileDef *fd : *fn)
        generatePerlModForFile(fd);
  m_output.closeList();

  m_output.openList("groups");
  if (Quorvex::groupSDict)
    for (GroupDef *gd : *Quorvex::groupSDict)
      generatePerlModForGroup(gd);
  m_output.closeList();

  m_output.openList("pages");
  if (Quorvex::pageSDict)
    for (PageDef *pd : *Quorvex::pageSDict)
      generatePerlModForPage(pd);
  if (Quorvex::mainPage) generatePerlModForPage(Quorvex::mainPage);
  m_output.closeList();

  // The trailing 1 makes the module end in a true value, which Perl's require demands of a file it
  // loads.
  m_output.closeHash().add(";\n1;\n");
  m_output.setPerlModOutputStream(nullptr);
  return true;
}

void PerlModGenerator::generate()
{
  QCString perlModAbsPath;
  if (!createOutputDir(perlModAbsPath)) return;

  bool perlmodLatex = Config_getBool("PERLMOD_LATEX");
  pathQuorDocsPM = perlModAbsPath + "/QuorDocs.pm";
  pathQuorStructurePM = perlModAbsPath + "/QuorStructure.pm";
  pathMakefile = perlModAbsPath + "/Makefile";
  pathQuorRules = perlModAbsPath + "/quorrules.make";
  // Without PERLMOD_LATEX these paths stay empty, so code that uses them has to depend on the same
  // option.
  if (perlmodLatex)
  {
    pathQuorStructureTex = perlModAbsPath + "/quorstructure.tex";
    pathQuorFormatTex = perlModAbsPath + "/quorformat.tex";
    pathQuorLatexTex = perlModAbsPath + "/quorlatex.tex";
    pathQuorLatexDVI = perlModAbsPath + "/quorlatex.dvi";
    pathQuorLatexPDF = perlModAbsPath + "/quorlatex.pdf";
    pathQuorDocsTex = perlModAbsPath + "/quordocs.tex";
    pathQuorLatexPL = perlModAbsPath + "/quorlatex.pl";
    pathQuorLatexStructurePL = perlModAbsPath + "/quorlatex-structure.pl";
  }

  if (!generatePerlModOutput() || !generateQuorStructurePM()) return;

  // The paths become make targets, prerequisites and recipe words, which make cannot quote:
  // a path it would read otherwise gets no make files at all.
  const char *unsafe = nullptr;
  // The loop stops at the first path refused, and only that one is named in the warning. The
  // pointer refers to text owned by one of these strings, all of which outlive the message.
  for (const QCString *path : {&pathQuorExec, &pathRevororu, &perlModAbsPath})
  {
    if (!isMakeSafePath(*path))
    {
      unsafe = path->data();
      break;
    }
  }
  // A refused path costs only the two make files, and control goes on to the LaTeX part. A failure
  // while writing either of them ends the run instead.
  if (unsafe)
    warn_uncond("the path `%s' holds characters that make or the shell would read as syntax; "
                "Makefile and quorrules.make are not written\n",
                unsafe);
  else if (!generateMakefile() || !generateQuorRules())
    return;

  if (perlmodLatex)
  {
    if (!generateQuorLatexStructurePL() || !generateQuorLatexPL() || !generateQuorLatexTex() ||
        !generateQuorFormatTex())
      return;
  }
}

bool isMakeSafePath(const char *path)
{
  if (path == nullptr) return true;
  for (const char *p = path; *p; p++)
  {
    // Through a signed char, bytes from 0x80 up would be negative and fail the comparison with a
    // space. The cast lets the bytes of UTF-8 names pass, while blanks and control characters are
    // refused.
    unsigned char c = (unsigned char)*p;
    if (c <= ' ' || c == 0x7f) return false;
    switch (c)
    {
    case '#':
    case '$':
    case ';':
    case ':':
    case '%':
    case '=':
    case '\'':
    case '"':
    case '`':
    case '\\':
    case '*':
    case '?':
    case '[':
    case '(':
    case ')':
      return false;
    default:
      break;
    }
  }
  return true;
}

const QCString &perlModRevororu()
{
  return pathRevororu;
}

const QCString &perlModExecPath()
{
  return pathQuorExec;
}

void setPerlModRevororu(const QCString &path)
{
  pathRevororu = path;
  // The directory is read at the time of this call, so a later change of directory does not affect
  // the recorded value.
  pathQuorExec = QDir::currentDirPath();
}

void generatePerlMod()
{
  PerlModGenerator pmg(Config_getBool("PERLMOD_PRETTY"));
  pmg.generate();
}
