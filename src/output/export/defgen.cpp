// The definition-file export: every class and every input file of the model, with their
// members, as records of def/quorvex.def. Names, paths and ids are single-quoted strings;
// types, descriptions and graphs are here-documents.

#include "defgen.h"

#include <cctype>
#include <cstring>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "defargs.h"
#include "dotclassgraph.h"
#include "exportdir.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "ftextstream.h"
#include "memberdef.h"
#include "memberkind.h"
#include "memberlist.h"
#include "message.h"
#include "namehelpers.h"
#include "qfile.h"
#include "quorvex.h"
#include "textescape.h"

namespace
{
/** A record line "key = 'value';" with the value escaped. */
void quotedLine(FTextStream &t, const QCString &key, const char *value)
{
  t << key;
  writeDEFString(t, value);
  t << ";" << endl;
}

/** A name as a bare word when it is one (letters, digits and underscores), else quoted: a
 *  name of another language may hold what would end the record. */
void writeDEFWord(FTextStream &t, const QCString &name)
{
  // An empty name has to be quoted as well. The cast below keeps bytes above 127 within the range
  // that isalnum accepts. So Red_1 goes out bare and a-b quoted.
  bool word = !name.isEmpty();
  for (const char *p = name.data(); word && *p; p++)
    word = isalnum((unsigned char)*p) || *p == '_';
  if (word)
    t << name;
  else
    writeDEFString(t, name);
}

const char *protectionWord(Protection p)
{
  switch (p)
  {
  case Public:
    return "public;";
  case Protected:
    return "protected;";
  case Private:
    return "private;";
  case Package:
    return "package;";
  }
  // Reached only by a value outside the four enumerators, which then counts as public.
  return "public;";
}

/** The referenceto or referenceby records of \a md for the members in \a refs. */
void writeReferences(FTextStream &t, const QCString &M, const char *key, MemberSDict *refs,
                     Definition *def)
{
  if (refs == nullptr) return;
  // Two spaces deeper than M: for the prefix sec the keys begin with sec-mem-ref-.
  QCString R = "  " + M + "ref-";
  for (MemberDef *rmd : *refs)
  {
    // Without a known body there is neither a line to give nor a definition to build the id from,
    // so such a member gets no record.
    if (rmd->getStartBodyLine() == -1 || rmd->getBodyDef() == nullptr) continue;
    t << M << key << " = {" << endl;
    t << R << "id = ";
    writeDEFString(t, rmd->getBodyDef()->getOutputFileBase() + "_1" + rmd->anchor());
    t << ";" << endl;
    t << R << "line = '" << rmd->getStartBodyLine() << "';" << endl;
    QCString scope = rmd->getScopeString();
    QCString name = rmd->name();
    // A member of def's own scope keeps its short name: seen from class A, A::run is written as
    // run and B::run in full.
    if (!scope.isEmpty() && scope != def->name()) name.prepend(scope + "::");
    quotedLine(t, R + "name = ", name);
    t << "    };" << endl;
  }
}

void writeFunctionParams(FTextStream &t, MemberDef *md, const QCString &M)
{
  // declAl points either here or at a list the member holds, so parsed has to live as long as the
  // loop does.
  ArgumentList parsed;
  const ArgumentList *declAl = &parsed;
  // Python and Fortran parameters are no C declarations: the member holds the scanner's own list
  if (hasScannedParameters(md->getLanguage()) && md->declArgumentList())
    declAl = md->declArgumentList();
  else
    stringToArgumentList(md->argsString(), &parsed);
  ArgumentList *defAl = md->argumentList();
  QCString F = "  " + M + "param-";
  uint defIndex = 0;
  for (const auto &a : *declAl)
  {
    // Definition parameters are paired with declared ones by position. Once at() gives none,
    // defIndex stays put and the remaining parameters go out with what the declaration says.
    Argument *b = defAl ? defAl->at(defIndex) : nullptr;
    if (b) defIndex++;
    t << M << "param = {" << endl;
    if (!a->attrib.isEmpty()) quotedLine(t, F + "attributes = ", a->attrib);
    if (!a->type.isEmpty())
    {
      t << F << "type = ";
      writeDEFHereDoc(t, a->type);
    }
    if (!a->name.isEmpty()) quotedLine(t, F + "declname = ", a->name);
    // Written only where the definition adds something: for n declared and count defined, declname
    // is n and defname count; with equal names declname alone appears.
    if (b && !b->name.isEmpty() && b->name != a->name) quotedLine(t, F + "defname = ", b->name);
    if (!a->array.isEmpty()) quotedLine(t, F + "array = ", a->array);
    if (!a->defval.isEmpty())
    {
      t << F << "defval = ";
      writeDEFHereDoc(t, a->defval);
    }
    t << "      }; /*" << F << "-param */" << endl;
  }
}

/** The template parameters of a class or member template, one record each under the key
 *  prefix \a M: the type (for a Java parameter its bound), the name and the default. */
void writeTemplateParams(FTextStream &t, const ArgumentList *al, const QCString &M)
{
  if (al == nullptr) return;
  QCString F = "  " + M + "templateparam-";
  for (const auto &a : *al)
  {
    t << M << "templateparam = {" << endl;
    if (!a->type.isEmpty())
    {
      t << F << "type = ";
      writeDEFHereDoc(t, a->type);
    }
    if (!a->name.isEmpty()) quotedLine(t, F + "declname = ", a->name);
    if (!a->defval.isEmpty())
    {
      t << F << "defval = ";
      writeDEFHereDoc(t, a->defval);
    }
    // M's leading white space alone, which lines the brace up with the opening key: for two spaces
    // and cp- the lengths are 5 and 3, so 2 characters stay. M must not end in white space, or the
    // count would be too high.
    t << M.left(M.length() - M.stripWhiteSpace().length()) << "}; /*" << F << "-templateparam */"
      << endl;
  }
}

void writeDefineParams(FTextStream &t, MemberDef *md, const QCString &M)
{
  ArgumentList *al = md->argumentList();
  if (al == nullptr) return;
  QCString D = "  " + M + "def-";
  for (const auto &a : *al)
  {
    t << M << "param  = {" << endl;
    quotedLine(t, D + "name = ", a->type); // a macro keeps its parameter names as types
    t << "      }; /*" << D << "-param */" << endl;
  }
}
} // namespace

void generateDEFForMember(MemberDef *md, FTextStream &t, Definition *def, const char *Prefix)
{
  if (md->isEnumValue()) return; // listed by its enumeration
  ExportMemberKind k = exportMemberKind(md->memberType());
  // The prefix names the keys: sec gives sec-mem-kind in a class section, define gives
  // define-mem-kind in a file section.
  QCString M = QCString("      ") + Prefix + "-mem-";

  t << "    " << Prefix << "-member = {" << endl;
  quotedLine(t, M + "kind = ", k.kind);
  quotedLine(t, M + "id   = ", md->getOutputFileBase() + "_1" + md->anchor());
  t << M << "virt = ";
  switch (md->virtualness())
  {
  case Normal:
    t << "normal;" << endl;
    break;
  case Virtual:
    t << "virtual;" << endl;
    break;
  case Pure:
    t << "pure-virtual;" << endl;
    break;
  }
  t << M << "prot = " << protectionWord(md->protection()) << endl;
  // Macros and enumerations have no type key at all, rather than an empty one.
  if (md->memberType() != MemberType_Define && md->memberType() != MemberType_Enumeration)
  {
    t << M << "type = ";
    writeDEFHereDoc(t, replaceAnonymousScopes(exportedMemberType(md)));
  }
  quotedLine(t, M + "name = ", md->name());
  writeTemplateParams(t, md->templateArguments(), M);

  // The parameters follow the kind of member: functions go through the declared and defined lists,
  // while a macro is asked for its own only when it has an argument string; other kinds get no
  // param records.
  if (k.isFunc)
    writeFunctionParams(t, md, M);
  else if (md->memberType() == MemberType_Define && md->argsString() != nullptr)
    writeDefineParams(t, md, M);

  if (!md->initializer().isEmpty())
  {
    t << M << "initializer = ";
    writeDEFHereDoc(t, md->initializer());
  }
  if (md->memberType() == MemberType_Enumeration)
  {
    // An enum value gets no member record of its own, so this is where its name and initializer go
    // out.
    if (MemberList *values = md->enumFieldList())
    {
      for (MemberDef *emd : *values)
      {
        t << M << "enum = { enum-name = ";
        writeDEFWord(t, emd->name());
        t << ";";
        // For Red and Green = 4, Red gets only its name and Green also its initializer; no number
        // is worked out for Red.
        if (!emd->initializer().isEmpty())
        {
          t << " enum-value = ";
          writeDEFString(t, emd->initializer());
          t << ";";
        }
        t << " };" << endl;
      }
    }
  }
  quotedLine(t, M + "desc-file = ", md->getDefFileName());
  t << M << "desc-line = '" << md->getDefLine() << "';" << endl;
  t << M << "briefdesc =    ";
  writeDEFHereDoc(t, md->briefDescription());
  t << M << "documentation = ";
  writeDEFHereDoc(t, md->documentation());

  writeReferences(t, M, "referenceto", md->getReferencesMembers(), def);
  writeReferences(t, M, "referenceby", md->getReferencedByMembers(), def);

  t << "    }; /* " << Prefix << "-member */" << endl;
}

void generateDEFClassSection(ClassDef *cd, FTextStream &t, MemberList *ml, const char *kind)
{
  // An empty list leaves no cp-section behind, so the table loop in generateDEFForClass() can ask
  // for every kind.
  if (cd == nullptr || ml == nullptr || ml->isEmpty()) return;
  t << "  cp-section = {" << endl;
  quotedLine(t, "    sec-kind = ", kind);
  // The prefix sec is fixed here, so member keys are the same in all class sections and sec-kind
  // tells the sections apart.
  for (MemberDef *md : *ml)
    generateDEFForMember(md, t, cd, "sec");
  t << "  }; /* cp-section */" << endl;
}

namespace
{
struct ClassSection
{
  MemberListType type;
  const char *kind;
};

// The order here is the order of the sections in the record. A class member list whose type is
// missing from the table is not exported.
const ClassSection g_classSections[] = {
    {MemberListType_pubTypes, "public-type"},
    {MemberListType_interfaces, "interfaces"},
    {MemberListType_services, "services"},
    {MemberListType_pubMethods, "public-func"},
    {MemberListType_pubAttribs, "public-attrib"},
    {MemberListType_pubSlots, "public-slot"},
    {MemberListType_signals, "signal"},
    {MemberListType_dcopMethods, "dcop-func"},
    {MemberListType_properties, "property"},
    {MemberListType_pubStaticMethods, "public-static-func"},
    {MemberListType_pubStaticAttribs, "public-static-attrib"},
    {MemberListType_proTypes, "protected-type"},
    {MemberListType_proMethods, "protected-func"},
    {MemberListType_proAttribs, "protected-attrib"},
    {MemberListType_proSlots, "protected-slot"},
    {MemberListType_proStaticMethods, "protected-static-func"},
    {MemberListType_proStaticAttribs, "protected-static-attrib"},
    {MemberListType_priTypes, "private-type"},
    {MemberListType_priMethods, "private-func"},
    {MemberListType_priAttribs, "private-attrib"},
    {MemberListType_priSlots, "private-slot"},
    {MemberListType_priStaticMethods, "private-static-func"},
    {MemberListType_priStaticAttribs, "private-static-attrib"},
    {MemberListType_friends, "friend"},
    {MemberListType_related, "related"},
};

void writeClassRefs(FTextStream &t, BaseClassList *bcl, const char *refType)
{
  if (bcl == nullptr) return;
  for (BaseClassDef *bcd : *bcl)
  {
    t << "  cp-ref     = {" << endl;
    t << "    ref-type = " << refType << ";" << endl;
    // The same value the other class writes as its cp-id if it has a record, which is how a reader
    // can join the two.
    quotedLine(t, "    ref-id   = ", bcd->classDef->getOutputFileBase());
    // package-level inheritance has no word of its own here
    t << "    ref-prot = "
      << (bcd->prot == Public    ? "public;"
          : bcd->prot == Private ? "private;"
                                 : "protected;")
      << endl;
    t << "    ref-virt = "
      << (bcd->virt == Normal    ? "non-virtual;"
          : bcd->virt == Virtual ? "virtual;"
                                 : "pure-virtual;")
      << endl;
    t << "  };" << endl;
  }
}

void writeGraph(FTextStream &t, const char *key, ClassDef *cd, DotNode::GraphType type)
{
  DotClassGraph graph(cd, type);
  // Returns before the key is written, so a trivial graph leaves no line at all.
  if (graph.isTrivial()) return;
  // The graph is gathered in memory because writeDEFHereDoc() takes a finished text; the inner
  // scope ends the stream before text is read.
  QGString text;
  {
    FTextStream gt(&text);
    graph.writeDEF(gt);
  }
  t << key;
  writeDEFHereDoc(t, text.data());
}
} // namespace

void generateDEFForClass(ClassDef *cd, FTextStream &t)
{
  // Left out are classes marked as references, names that contain @ and classes with a template
  // master. The tests come before any output, so no half record remains.
  if (cd->isReference() || cd->name().find('@') != -1 || cd->templateMaster() != nullptr) return;
  QCString ct = cd->compoundTypeString();
  t << ct << " = {" << endl;
  quotedLine(t, "  cp-id     = ", cd->getOutputFileBase());
  quotedLine(t, "  cp-name   = ", cd->name());
  writeTemplateParams(t, cd->templateArguments(), "  cp-");
  writeClassRefs(t, cd->baseClasses(), "base");
  writeClassRefs(t, cd->subClasses(), "derived");

  int numMembers = 0;
  // Lists with a detailed flag are not counted. At zero the section table is not walked at all.
  for (MemberList *ml : cd->getMemberLists())
    if ((ml->listType() & MemberListType_detailedLists) == 0) numMembers += (int)ml->count();
  if (numMembers > 0)
  {
    for (const ClassSection &s : g_classSections)
      generateDEFClassSection(cd, t, cd->getMemberList(s.type), s.kind);
  }

  quotedLine(t, "  cp-filename  = ", cd->getDefFileName());
  t << "  cp-fileline  = '" << cd->getDefLine() << "';" << endl;
  t << "  cp-briefdesc = ";
  writeDEFHereDoc(t, cd->briefDescription());
  t << "  cp-documentation = ";
  writeDEFHereDoc(t, cd->documentation());
  writeGraph(t, "  cp-inheritancegraph = ", cd, DotNode::Inheritance);
  writeGraph(t, "  cp-collaborationgraph = ", cd, DotNode::Collaboration);
  t << "}; /* " << ct << " */" << endl;
}

void generateDEFSection(Definition *d, FTextStream &t, MemberList *ml, const char *kind)
{
  if (ml == nullptr || ml->isEmpty()) return;
  // Unlike in a class, kind is both the key of the section and the prefix of its members: a define
  // section holds define-member records.
  t << "    " << kind << " = {" << endl;
  for (MemberDef *md : *ml)
    generateDEFForMember(md, t, d, kind);
  t << "    };" << endl;
}

void generateDEFForFile(FileDef *fd, FTextStream &t)
{
  if (fd->isReference()) return;
  t << "file = {" << endl;
  quotedLine(t, "  file-id   = ", fd->getOutputFileBase());
  quotedLine(t, "  file-name = ", fd->name());
  // A null or empty list writes nothing, so a file without macros has no define section.
  generateDEFSection(fd, t, fd->getMemberList(MemberListType_decDefineMembers), "define");
  generateDEFSection(fd, t, fd->getMemberList(MemberListType_decProtoMembers), "prototype");
  generateDEFSection(fd, t, fd->getMemberList(MemberListType_decTypedefMembers), "typedef");
  generateDEFSection(fd, t, fd->getMemberList(MemberListType_decEnumMembers), "enum");
  generateDEFSection(fd, t, fd->getMemberList(MemberListType_decFuncMembers), "func");
  generateDEFSection(fd, t, fd->getMemberList(MemberListType_decVarMembers), "var");
  quotedLine(t, "  file-full-name  = ", fd->getDefFileName());
  t << "  file-first-line = '" << fd->getDefLine() << "';" << endl;
  t << "  file-briefdesc  = ";
  writeDEFHereDoc(t, fd->briefDescription());
  t << "  file-documentation = ";
  writeDEFHereDoc(t, fd->documentation());
  t << "}; /* file */" << endl;
}

void generateDEF()
{
  QCString dir;
  if (!createExportDir("def", dir)) return;
  QCString fileName = dir + "/quorvex.def";
  QFile f(fileName);
  if (!f.open(IO_WriteOnly))
  {
    err("Cannot open file %s for writing!\n", fileName.data());
    return;
  }
  // Declared after f and so destroyed before it, while the device it writes to still exists.
  FTextStream t(&f);
  t << "AutoGen Definitions dummy;" << endl;
  // The sum decides between records and the placeholder; a null dictionary counts as empty and is
  // tested again before its loop.
  uint classes = Quorvex::classSDict ? Quorvex::classSDict->count() : 0;
  uint names = Quorvex::inputNameList ? Quorvex::inputNameList->count() : 0;
  if (classes + names > 0)
  {
    if (Quorvex::classSDict)
      for (ClassDef *cd : *Quorvex::classSDict)
        generateDEFForClass(cd, t);
    // One FileName can hold several FileDefs, and each gets a record of its own unless it is a
    // reference.
    if (Quorvex::inputNameList)
      for (FileName *fn : *Quorvex::inputNameList)
        for (FileDef *fd : *fn)
          generateDEFForFile(fd, t);
  }
  else
  {
    // With neither classes nor files, this one assignment is all that follows the first line.
    t << "dummy_value = true;" << endl;
  }
}
