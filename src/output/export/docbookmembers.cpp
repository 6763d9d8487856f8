// The member entries, member sections and lists of nested compounds of the DocBook export.

#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "dirdef.h"
#include "docbookid.h"
#include "docbookwriters.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberlist.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "util.h"
#include "vhdldocgen.h"
#include "xmltext.h"

namespace docbookexport
{

namespace
{
const char g_xincludeNamespace[] = "http://www.w3.org/2001/XInclude";

void linkified(FTextStream &t, MemberDef *md, Definition *def, const char *text)
{
  TextGeneratorDocbookImpl sink(t);
  linkifyText(sink, def, md->getBodyDef(), md, text, false, true, false, 0);
}

/** What \a md raises or throws ("raises (E, F)"), on one line. */
QCString exceptionsOf(const MemberDef *md)
{
  return QCString(md->excpString()).simplifyWhiteSpace();
}

/** The brief description of \a md in a paragraph of its own at \a indent, emphasised as a
 *  member list shows it; a brief of other blocks as they are. False when it writes nothing. */
bool writeBrief(FTextStream &t, MemberDef *md, const char *indent)
{
  bool isInline = false;
  QCString brief = docbookMemberBrief(md, isInline);
  if (brief.isEmpty()) return false;
  if (isInline)
    t << indent << "<para><emphasis>" << brief << "</emphasis></para>" << endl;
  else
    t << indent << brief << endl;
  return true;
}

/** The anchor of \a md as docbookId takes it: null when the member has none, so that links
 *  to it name the compound alone. */
const char *anchorOf(const MemberDef *md, QCString &keep)
{
  keep = md->anchor();
  return keep.isEmpty() ? nullptr : keep.data();
}

/** The id of \a md written in the file of \a def. */
QCString memberId(MemberDef *md, Definition *def)
{
  QCString anchor;
  const char *a = anchorOf(md, anchor);
  if (md->getGroupDef() && def->definitionType() == Definition::TypeGroup)
    return docbookId(md->getGroupDef()->getOutputFileBase(), a);
  return docbookId(memberOutputFileBase(md), a);
}

QCString enumValueId(MemberDef *value)
{
  QCString anchor;
  return docbookId(memberOutputFileBase(value), anchorOf(value, anchor));
}

/** " <link linkend="id">name</link>" for the member, with its leading blank. */
void memberLink(FTextStream &t, MemberDef *md, Definition *def)
{
  t << " <link linkend=\"";
  writeXMLAttribute(t, memberId(md, def));
  t << "\">";
  writeXMLText(t, md->name());
  t << "</link>";
}

/** The detailed entry of a member stands once in the book: in its group's file when it is
 *  grouped, otherwise in the file of the compound it belongs to. */
bool documentedIn(MemberDef *md, Definition *def)
{
  if (md->getGroupDef()) return def == md->getGroupDef();
  return def->definitionType() != Definition::TypeGroup;
}

/** Whether \a md gets entries: a kind that has a declaration to show, not hidden. */
bool hasEntries(const MemberDef *md)
{
  if (md->isHidden()) return false;
  switch (md->memberType())
  {
  case MemberType_Enumeration:
  case MemberType_Define:
  case MemberType_Variable:
  case MemberType_Typedef:
  case MemberType_Function:
  case MemberType_Interface: // a service's exported interfaces and included services
  case MemberType_Service:
    return true;
  default:
    return false;
  }
}

void writeDeclaration(MemberDef *md, FTextStream &t, Definition *def)
{
  t << "            <para>" << endl;
  t << "                <itemizedlist>" << endl;
  t << "                    <listitem>" << endl;
  bool brief = false; // the brief description follows the entry's paragraph
  switch (md->memberType())
  {
  case MemberType_Enumeration:
  {
    t << "                            <para>enum";
    memberLink(t, md, def);
    if (MemberList *values = md->enumFieldList())
    {
      t << "{";
      bool first = true;
      for (MemberDef *v : *values)
      {
        if (!first) t << ", ";
        first = false;
        t << "<link linkend=\"";
        writeXMLAttribute(t, enumValueId(v));
        t << "\">";
        writeXMLText(t, v->name());
        t << "</link>";
        if (!v->initializer().isEmpty())
        {
          t << "=";
          writeXMLText(t, v->initializer());
        }
      }
      t << "}";
    }
    break;
  }
  case MemberType_Define:
    t << "                            <para>#define";
    memberLink(t, md, def);
    if (!md->initializer().isEmpty() && md->initializer().length() < 2000)
    {
      t << " ";
      linkified(t, md, def, md->initializer());
    }
    brief = true;
    break;
  case MemberType_Variable:
    if (md->getClassDef())
    {
      t << "                        <para>";
      // a VHDL declaration is shown as its definition is, the parser's separators left out
      writeXMLText(t, md->getLanguage() == SrcLangExt_VHDL ? VhdlDocGen::shownDefinition(md)
                                                           : QCString(md->declaration()));
      brief = true;
    }
    else
    {
      t << "                        <para>";
      linkified(t, md, def, VhdlDocGen::shownType(md));
      memberLink(t, md, def);
    }
    break;
  case MemberType_Typedef:
    t << "                            <para>typedef ";
    linkified(t, md, def, VhdlDocGen::shownType(md));
    t << " ";
    memberLink(t, md, def);
    break;
  case MemberType_Function:
  {
    t << "                        <para>";
    linkified(t, md, def, VhdlDocGen::shownType(md));
    memberLink(t, md, def);
    if (md->getLanguage() == SrcLangExt_Tcl)
    {
      // Tcl arguments are words after the name, as the other summaries write them
      QCString words = VhdlDocGen::shownArgs(md);
      if (!words.isEmpty())
      {
        t << " ";
        writeXMLText(t, words);
      }
      break;
    }
    t << " (" << endl;
    ArgumentList *al = md->declArgumentList();
    bool python = md->getLanguage() == SrcLangExt_Python;
    if (al && al->count() > 0)
    {
      bool first = true;
      for (const auto &a : *al)
      {
        if (!first) t << ", ";
        first = false;
        if (python)
        {
          // as written: stars, name, then the annotation
          writeXMLText(t, a->attrib + a->name);
          if (!a->type.isEmpty()) t << ": ";
        }
        if (!a->type.isEmpty()) linkified(t, md, def, a->type);
        if (python) continue;
        t << " ";
        if (!a->name.isEmpty()) writeXMLText(t, a->name);
      }
    }
    t << ")";
    if (python && al) writeXMLText(t, al->trailingReturnType);
    if (md->getLanguage() != SrcLangExt_VHDL && !exceptionsOf(md).isEmpty())
    {
      t << " ";
      linkified(t, md, def, exceptionsOf(md));
    }
    break;
  }
  case MemberType_Interface:
  case MemberType_Service:
    // the kind word, then the interface or service as the service names it
    t << "                        <para>";
    linkified(t, md, def, md->typeString());
    memberLink(t, md, def);
    brief = true;
    break;
  default:
    break;
  }
  t << "</para>" << endl;
  if (brief && !md->briefDescription().isEmpty()) writeBrief(t, md, "                        ");
  t << "                    </listitem>" << endl;
  t << "                </itemizedlist>" << endl;
  t << "            </para>" << endl;
}

/** The start tag of a member's section: no id for a member without anchor, which links name
 *  by its compound alone. */
void openSection(FTextStream &t, MemberDef *md, Definition *def)
{
  t << "            <section";
  if (!md->anchor().isEmpty())
  {
    t << " xml:id=\"";
    writeXMLAttribute(t, memberId(md, def));
    t << "\"";
  }
  t << ">" << endl;
}

void closeSection(FTextStream &t)
{
  t << "            </section>" << endl;
}

void docBlock(FTextStream &t, MemberDef *md)
{
  writeDocbookDocBlock(t, md->docFile(), md->docLine(), md->getOuterScope(), md,
                       md->documentation());
}

void definedAt(FTextStream &t, MemberDef *md)
{
  t << "Definition at line " << md->getDefLine() << " of file ";
  writeXMLText(t, stripPath(md->getDefFileName()));
}

/** Title, documentation and the definition notes of a documented define or class variable;
 *  \a what names the kind of compound in the note. */
void writeDefinitionNotes(FTextStream &t, MemberDef *md, const char *what)
{
  t << "                <title>";
  writeXMLText(t, VhdlDocGen::shownDefinition(md));
  t << "</title>";
  t << "                ";
  docBlock(t, md);
  t << endl;
  t << "                <para>";
  definedAt(t, md);
  t << "</para>" << endl;
  t << "                <para>The Documentation for this " << what
    << " was generated from the following file: </para>" << endl;
  t << "                <para><itemizedlist><listitem><para>";
  writeXMLText(t, stripPath(md->getDefFileName()));
  t << "</para></listitem></itemizedlist></para>" << endl;
}

/** The title line of typedefs, functions and variables outside classes: \a title, then the
 *  brief description in an emphasis (empty too). */
void writeTitledEntry(FTextStream &t, MemberDef *md, Definition *def, const QCString &title)
{
  openSection(t, md, def);
  t << "                <title>";
  writeXMLText(t, title);
  t << "</title>" << endl;
  bool text = !md->briefDescription().isEmpty() && writeBrief(t, md, "                ");
  QCString doc =
      docbookDocBlock(md->docFile(), md->docLine(), md->getOuterScope(), md, md->documentation());
  if (!doc.isEmpty())
  {
    t << "                " << doc << endl;
    text = true;
  }
  // a section holds at least one block, and links name undocumented members too
  if (!text) t << "                <para/>" << endl;
  closeSection(t);
}

void writeEnumeration(FTextStream &t, MemberDef *md, Definition *def)
{
  openSection(t, md, def);
  t << "               <title>enum ";
  writeXMLText(t, md->name());
  t << " </title>" << endl;
  QCString doc =
      docbookDocBlock(md->docFile(), md->docLine(), md->getOuterScope(), md, md->documentation());
  t << "               " << doc << endl;
  MemberList *values = md->enumFieldList();
  // a section holds at least one block: an undocumented enumeration without values gets an
  // empty paragraph
  if (doc.isEmpty() && (values == nullptr || values->count() == 0))
    t << "                <para/>" << endl;
  // an empty variablelist would be no DocBook; without values the entry is title and text
  if (values && values->count() > 0)
  {
    // a titled list: a formal paragraph holds one paragraph, no list
    t << "                    <variablelist>" << endl;
    t << "                    <title>Enumerator:</title>" << endl;
    for (MemberDef *v : *values)
    {
      t << "                        <varlistentry";
      if (!v->anchor().isEmpty())
      {
        t << " xml:id=\"";
        writeXMLAttribute(t, enumValueId(v));
        t << "\"";
      }
      t << ">" << endl;
      t << "                            <term>";
      writeXMLText(t, v->name());
      t << "</term>" << endl;
      t << "                            <listitem>" << endl;
      bool isInline = false;
      QCString brief = docbookMemberBrief(v, isInline);
      if (isInline || brief.isEmpty())
        t << "                                <para>" << brief << "</para>" << endl;
      else
        t << brief << endl;
      t << "                            </listitem>" << endl;
      t << "                        </varlistentry>" << endl;
    }
    t << "                     </variablelist>" << endl;
    t << "                <para>";
    definedAt(t, md);
    t << endl;
    t << "                    <programlisting>" << endl;
    t << "{" << endl;
    for (MemberDef *v : *values)
    {
      writeXMLText(t, v->name());
      if (!v->initializer().isEmpty())
      {
        t << "=";
        writeXMLText(t, v->initializer());
      }
      t << ", " << endl;
    }
    t << "}";
    writeXMLText(t, md->name());
    t << ";" << endl;
    t << "                    </programlisting>" << endl;
    t << "                </para>" << endl;
  }
  closeSection(t);
}

void writeDetailed(MemberDef *md, FTextStream &t, Definition *def)
{
  switch (md->memberType())
  {
  case MemberType_Enumeration:
    writeEnumeration(t, md, def);
    break;
  case MemberType_Typedef:
    writeTitledEntry(t, md, def, VhdlDocGen::shownDefinition(md));
    break;
  case MemberType_Function:
  {
    QCString title = VhdlDocGen::shownDefinition(md);
    title += " ";
    title += VhdlDocGen::shownArgs(md);
    // a VHDL function's purity sits there, and its definition shows it already
    if (md->getLanguage() != SrcLangExt_VHDL && !exceptionsOf(md).isEmpty())
    {
      title += " ";
      title += exceptionsOf(md);
    }
    writeTitledEntry(t, md, def, title);
    break;
  }
  case MemberType_Define:
    // every define's summary entry links here, documented or not
    openSection(t, md, def);
    writeDefinitionNotes(t, md, "define");
    closeSection(t);
    break;
  case MemberType_Variable:
    if (md->getClassDef())
    {
      // types and texts link to a class's variables, documented or not
      openSection(t, md, def);
      writeDefinitionNotes(t, md, "struct");
      closeSection(t);
    }
    else
    {
      writeTitledEntry(t, md, def, VhdlDocGen::shownDefinition(md));
    }
    break;
  case MemberType_Interface:
  case MemberType_Service:
    writeTitledEntry(t, md, def, QCString(md->definition()).simplifyWhiteSpace());
    break;
  default:
    break;
  }
}

// ---------------------------------------------------------------------------------------------
// list titles

struct ListTitles
{
  MemberListType type;
  const char *summary;
  const char *detailed; // the title of the section around the detailed entries
};

const ListTitles g_listTitles[] = {
    {MemberListType_decDefineMembers, "Defines", "Define Documentation"},
    {MemberListType_decTypedefMembers, "Typedefs", "Typedef Documentation"},
    {MemberListType_decEnumMembers, "Enumerations", "Enumeration Type documentation"},
    {MemberListType_decFuncMembers, "Functions", "Function Documentation"},
    {MemberListType_decVarMembers, "Variables", "Variable Documentation"},
    {MemberListType_pubAttribs, "Public Attributes", "Member Documentation"},
    {MemberListType_proAttribs, "Protected Attributes", "Member Documentation"},
    {MemberListType_priAttribs, "Private Attributes", "Member Documentation"},
};

ListTitles titlesOf(MemberListType type)
{
  for (const ListTitles &l : g_listTitles)
    if (l.type == type) return l;
  return {type, "", nullptr};
}

/** One element of a titled list: the word before the link, the linked base and the text. */
struct ListEntry
{
  const char *word;
  QCString base;
  QCString text;
};

/** A titled list of links in a section of its own; nothing when no element is written, as a
 *  section holds more than its title. */
void titledList(FTextStream &t, const char *title, const std::vector<ListEntry> &entries);

/** One element of a titled list: \a word and a link to \a base with the text \a text, in an
 *  itemized list of its own. */
void titledListEntry(FTextStream &t, const char *word, const QCString &base, const char *text)
{
  t << "            <para>" << endl;
  t << "                <itemizedlist>" << endl;
  t << "                    <listitem>" << endl;
  t << "                        <para>" << word << " <link linkend=\"";
  writeXMLAttribute(t, docbookId(base, nullptr));
  t << "\">";
  writeXMLText(t, text);
  t << "</link></para>" << endl;
  t << "                    </listitem>" << endl;
  t << "                </itemizedlist>" << endl;
  t << "            </para>" << endl;
}

void titledList(FTextStream &t, const char *title, const std::vector<ListEntry> &entries)
{
  if (entries.empty()) return;
  t << "        <section>" << endl;
  t << "            <title> " << title << " </title>" << endl;
  for (const ListEntry &e : entries)
    titledListEntry(t, e.word, e.base, e.text);
  t << "        </section>" << endl;
}

void xinclude(FTextStream &t, const char *holder, const QCString &base)
{
  t << "<xi:include href=\"";
  writeXMLAttribute(t, relativePathToRoot(holder) + base + ".xml");
  t << "\" xmlns:xi=\"" << g_xincludeNamespace << "\"/>" << endl;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// members and member lists

void generateDocbookForMember(MemberDef *md, FTextStream &t, Definition *def, bool detailed)
{
  if (!hasEntries(md)) return;
  if (!detailed)
    writeDeclaration(md, t, def);
  else if (documentedIn(md, def))
    writeDetailed(md, t, def);
}

void generateDocbookSection(Definition *d, FTextStream &t, MemberList *ml, bool detailed,
                            const char *header, const char *documentation)
{
  if (ml == nullptr) return;
  bool isFile = d->definitionType() == Definition::TypeFile;
  // a section is written only around entries, as it holds more than its title
  auto written = [&](MemberDef *md)
  {
    if (isFile && md->getNamespaceDef()) return false;
    return hasEntries(md) && (!detailed || documentedIn(md, d));
  };
  int count = 0;
  for (MemberDef *md : *ml)
    if (written(md)) count++;
  if (count == 0) return;

  ListTitles titles = titlesOf(ml->listType());
  // every titled part of a compound is a section: the member entries that follow are
  // sections too, and DocBook allows no section after a simple section
  bool wrapped = !detailed || titles.detailed;
  if (wrapped)
  {
    t << "        <section>" << endl;
    t << "            <title>";
    if (detailed)
      t << titles.detailed;
    else if (header)
      writeXMLText(t, header);
    else
      t << titles.summary;
    t << "</title>" << endl;
  }
  if (documentation) writeDocbookDocBlock(t, d->docFile(), d->docLine(), d, nullptr, documentation);
  for (MemberDef *md : *ml)
    if (written(md)) generateDocbookForMember(md, t, d, detailed);
  if (wrapped) t << "        </section>" << endl;
}

// ---------------------------------------------------------------------------------------------
// lists of nested compounds

void writeInnerClasses(const ClassSDict *cl, FTextStream &t)
{
  if (cl == nullptr) return;
  std::vector<ListEntry> entries;
  for (ClassDef *cd : *cl)
    if (!cd->isHidden() && cd->name().find('@') == -1)
      entries.push_back(
          {"struct", classOutputFileBase(cd), dottedForLanguage(cd->name(), cd->getLanguage())});
  titledList(t, "Classes", entries);
}

void writeInnerNamespaces(const NamespaceSDict *nl, FTextStream &t)
{
  if (nl == nullptr) return;
  std::vector<ListEntry> entries;
  for (NamespaceDef *nd : *nl)
    if (hasDocbookFile(nd) && nd->name().find('@') == -1)
      entries.push_back({"struct", nd->getOutputFileBase(),
                         dottedForLanguage(nd->name(), nd->getLanguage())});
  titledList(t, "Namespaces", entries);
}

void writeInnerFiles(const FileList *fl, FTextStream &t)
{
  if (fl == nullptr) return;
  std::vector<ListEntry> entries;
  for (FileDef *fd : *fl)
    entries.push_back({"file", fd->getOutputFileBase(), fd->name()});
  titledList(t, "Files", entries);
}

void writeInnerDirs(const DirList *dl, FTextStream &t)
{
  if (dl == nullptr) return;
  std::vector<ListEntry> entries;
  for (DirDef *dd : *dl)
    entries.push_back({"dir", dd->getOutputFileBase(), dd->displayName(true)});
  titledList(t, "Directories", entries);
}

void writeInnerGroups(const GroupList *gl, FTextStream &t)
{
  if (gl == nullptr || gl->count() == 0) return;
  t << "    <section>" << endl;
  t << "        <title>Modules</title>" << endl;
  t << "    <para>" << endl;
  t << "        <itemizedlist>" << endl;
  for (GroupDef *gd : *gl)
  {
    t << "            <listitem><para><link linkend=\"";
    writeXMLAttribute(t, docbookId(gd->getOutputFileBase(), nullptr));
    t << "\">";
    writeXMLText(t, gd->groupTitle());
    t << "</link></para></listitem>" << endl;
  }
  t << "        </itemizedlist>" << endl;
  t << "    </para>" << endl;
  t << "    </section>" << endl;
}

void writeInnerPages(const PageSDict *pl, FTextStream &t, const char *holder)
{
  if (pl == nullptr) return;
  for (PageDef *pd : *pl)
    xinclude(t, holder, docbookPageName(pd));
}

void writeInnerGroupFiles(const GroupList *gl, FTextStream &t, const char *holder,
                          const GroupDef *parent)
{
  if (gl == nullptr) return;
  for (GroupDef *gd : *gl)
  {
    // an xml:id stands once in a book
    const GroupList *parents = gd->partOfGroups();
    if (parent && parents && !parents->isEmpty() && parents->at(0) != parent) continue;
    xinclude(t, holder, gd->getOutputFileBase());
  }
}

} // namespace docbookexport
