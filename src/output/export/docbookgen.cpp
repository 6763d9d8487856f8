// The compound files and the book file of the DocBook export.

#include "docbookgen.h"

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "dirdef.h"
#include "docbookid.h"
#include "docparser.h"
#include "docbooklinks.h"
#include "docbookwriters.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "includeinfo.h"
#include "membergroup.h"
#include "memberlist.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "qdir.h"
#include "qfile.h"
#include "quorvex.h"
#include "section.h"
#include "xmltext.h"

#include <cstdlib>
#include <functional>

namespace docbookexport
{

namespace
{
// The book file and the compound files all begin with this same declaration, written by
// generateDocbook and sectionStart. The two namespaces after it go on each root element, while the
// XInclude one is put on the include lines themselves.
const char g_declaration[] = "<?xml version='1.0' encoding='UTF-8' standalone='no'?>";
const char g_docbookNamespace[] = "http://docbook.org/ns/docbook";
const char g_xlinkNamespace[] = "http://www.w3.org/1999/xlink";
const char g_xincludeNamespace[] = "http://www.w3.org/2001/XInclude";

/** The line of the book (or of a parent's file) that includes the file of base \a base. */
void includeLine(FTextStream &ti, const QCString &base)
{
  // The href is a bare file name, so it resolves against the directory of the including file: base
  // "a_b" gives href="a_b.xml". Since no root element written here declares the xi prefix, each
  // include element has to bring its own declaration.
  ti << "        <xi:include href=\"";
  writeXMLAttribute(ti, base + ".xml");
  ti << "\" xmlns:xi=\"" << g_xincludeNamespace << "\"/>" << endl;
}

// Must agree with includeLine, which appends the same ".xml" to the same base; a change to one
// naming rule without the other would leave the book including files that do not exist.
QCString outputFileName(const QCString &base)
{
  return Config_getString("DOCBOOK_OUTPUT") + "/" + base + ".xml";
}

/** Opens the file of \a base; the texts written next stand on the page of output file base
 *  \a page, which gives the ids of their anchors. */
bool openCompoundFile(QFile &f, const QCString &base, const QCString &page)
{
  QCString fileName = outputFileName(base);
  // Set before any documentation text is generated, because the anchor ids depend on it. The page
  // stays in force until the next call, also when the open below fails; generateDocbook clears it
  // at the end of the run.
  docSetOutputPage(page);
  f.setName(fileName);
  // Callers write their include line after this has succeeded, so a file that could not be opened
  // is reported and left out of the book rather than included as a broken reference.
  if (f.open(IO_WriteOnly)) return true;
  err("Cannot open file %s for writing!\n", fileName.data());
  return false;
}

// Streams the block straight to its destination, for callers that need not know whether it is
// empty. docText makes the same choice between brief and full documentation but returns the text,
// for callers that test it or insert something into it.
void docBlock(FTextStream &t, Definition *d, bool brief)
{
  if (brief)
    writeDocbookDocBlock(t, d->briefFile(), d->briefLine(), d, nullptr, d->briefDescription());
  else
    writeDocbookDocBlock(t, d->docFile(), d->docLine(), d, nullptr, d->documentation());
}

QCString docText(Definition *d, bool brief)
{
  if (brief)
    return docbookDocBlock(d->briefFile(), d->briefLine(), d, nullptr, d->briefDescription());
  return docbookDocBlock(d->docFile(), d->docLine(), d, nullptr, d->documentation());
}

/** Nothing for a description that writes nothing (commands only), as a section holds more
 *  than its title. */
void briefSection(FTextStream &t, Definition *d)
{
  QCString text = docText(d, true);
  if (text.isEmpty()) return;
  t << "    <section>" << endl;
  t << "        <title>Brief Description</title>" << endl;
  t << text;
  t << "    </section>" << endl;
}

/** \a text with the blocks \a tail after its own blocks: before its first section, since
 *  no block may follow a section. */
void writeWithTail(FTextStream &t, const QCString &text, const QCString &tail)
{
  // The search is for the tag without its closing bracket, so a section carrying attributes is
  // found too. For the text "<para>a</para><section>b</section>" the split falls after "</para>",
  // and the tail lands between the paragraph and the section.
  int section = text.find("<section");
  if (section < 0)
  {
    t << text << tail;
    return;
  }
  t << text.left(section) << tail << text.mid(section);
}

// With definitionLines set the section is written even if the documentation yields no text,
// because the definition paragraphs then serve as its content. Without them an empty text writes
// nothing, which avoids a section holding just a title. Classes and namespaces ask for the lines,
// groups do not.
void detailedSection(FTextStream &t, Definition *d, bool definitionLines)
{
  QCString text = docText(d, false);
  if (text.isEmpty() && !definitionLines) return;
  t << "        <section>" << endl;
  t << "            <title>Detailed Description</title>" << endl;
  // Collected apart from the text because its place depends on whether the text contains sections.
  // It stays empty without definitionLines, and writeWithTail then reproduces the text unchanged.
  QGString tail;
  if (definitionLines)
  {
    FTextStream tt(&tail);
    QCString file = stripPath(d->getDefFileName());
    tt << "                <para>Definition at line " << d->getDefLine() << " of file ";
    writeXMLText(tt, file);
    tt << "</para>" << endl;
    tt << "                <para>The Documentation for this struct was generated from the "
          "following file: </para>"
       << endl;
    tt << "                <para><itemizedlist><listitem><para>";
    writeXMLText(tt, file);
    tt << "</para></listitem></itemizedlist></para>" << endl;
  }
  writeWithTail(t, text, QCString(tail.data()));
  t << "        </section>" << endl;
}

/** Brief and detailed description in one section, then \a location with \a path. */
void combinedSection(FTextStream &t, Definition *d, const char *location, const QCString &path)
{
  // Unlike detailedSection this has no empty case: the location paragraph is always written, so
  // the section has content even for a file or directory without documentation.
  t << "    <section>" << endl;
  t << "        <title>Detailed Description</title>" << endl;
  docBlock(t, d, true);
  // The brief text has already gone to the output; the detailed text is buffered so that the
  // location paragraph can be placed before its first section. Each stream lives in its own block,
  // so it has ended by the time its buffer is read.
  QGString text, tail;
  {
    FTextStream tt(&text);
    docBlock(tt, d, false);
  }
  {
    FTextStream tt(&tail);
    tt << "    <para>" << location;
    writeXMLText(tt, path);
    tt << "</para>" << endl;
  }
  writeWithTail(t, QCString(text.data()), QCString(tail.data()));
  t << "    </section>" << endl;
}

/** The member groups of \a d: in summary mode each under its header with its documentation;
 *  in detailed mode the entries that the summary links to. */
void memberGroupSections(FTextStream &t, Definition *d, MemberGroupSDict *mgd, bool detailed)
{
  if (mgd == nullptr) return;
  for (MemberGroup *mg : *mgd)
  {
    // The header and documentation are passed in the summary pass alone, so a group's heading
    // appears once although its members are visited twice.
    if (detailed)
      generateDocbookSection(d, t, mg->members(), true);
    else
      generateDocbookSection(d, t, mg->members(), false, mg->header(), mg->documentation());
  }
}

/** The member lists of \a d that its files show: for a class those that are no detailed
 *  lists, for the other kinds the declaration lists. */
void memberSections(FTextStream &t, Definition *d, const MemberLists &lists, bool isClass,
                    bool detailed)
{
  // The filter does not depend on the detailed flag, so the summary pass and the detailed pass
  // visit the same lists, and what the summary refers to is covered by the second pass. The list
  // type is tested as bits, not compared for equality.
  for (MemberList *ml : lists)
  {
    bool qualifies = isClass ? (ml->listType() & MemberListType_detailedLists) == 0
                             : (ml->listType() & MemberListType_declarationLists) != 0;
    if (qualifies) generateDocbookSection(d, t, ml, detailed);
  }
}

void writeIncludeParagraph(FTextStream &t, ClassDef *cd)
{
  IncludeInfo *ii = cd->includeInfo();
  if (ii == nullptr) return;
  // The name given for the include takes precedence, and the file's documented name is the
  // fallback. When both are empty the whole paragraph is dropped, rather than showing an include
  // of nothing.
  QCString name = ii->includeName;
  if (name.isEmpty() && ii->fileDef) name = ii->fileDef->docName();
  if (name.isEmpty()) return;
  // A file that comes from a reference gets no DocBook file of its own, as generateDocbookForFile
  // returns early for it, so a link to it would have no target. The name is then written as plain
  // text.
  bool link = ii->fileDef && !ii->fileDef->isReference();
  t << "<para>" << endl;
  t << "    <programlisting>#include ";
  if (link)
  {
    t << "<link linkend=\"";
    // This is the same id that sectionStart writes on the root element of the file's page: both
    // pass the output file base and no anchor to docbookId, and they have to stay in step for the
    // link to resolve.
    writeXMLAttribute(t, docbookId(ii->fileDef->getOutputFileBase(), nullptr));
    t << "\">";
  }
  t << "&lt;";
  writeXMLText(t, name);
  t << "&gt;";
  if (link) t << "</link>";
  t << "</programlisting>" << endl;
  t << "</para>" << endl;
}

/** Ends the file's section; with an empty paragraph first when nothing followed its title
 *  (written up to \a afterTitle), as a section holds more than its title. */
void sectionEnd(FTextStream &t, const QFile &f, long long afterTitle)
{
  // Compares file positions instead of tracking each writer, so it depends on the stream handing
  // its text to the file without holding it back. The caller must take afterTitle directly after
  // the title line; any output in between would count as content and suppress the empty paragraph.
  if (f.at() == afterTitle) t << "    <para/>" << endl;
  t << "</section>" << endl;
}

// Leaves the root element open: the caller must close the same element it named here. A null id
// omits the xml:id attribute altogether, since an empty one would not be valid.
void sectionStart(FTextStream &t, const char *element, const QCString *id)
{
  t << g_declaration << endl;
  t << "<" << element << " xmlns=\"" << g_docbookNamespace << "\" version=\"5.0\" xmlns:xlink=\""
    << g_xlinkNamespace << "\"";
  if (id)
  {
    t << " xml:id=\"";
    writeXMLAttribute(t, docbookId(*id, nullptr));
    t << "\"";
  }
  t << ">" << endl;
}
} // namespace

QCString docbookPageName(const PageDef *pd)
{
  QCString name = pd->getOutputFileBase();
  // For a base "B" and a page named "intro" in a group the result is "B_intro", which keeps the
  // pages of one group in separate files.
  if (pd->getGroupDef()) name += "_" + pd->name();
  // index.xml is the book file itself. Without this renaming a page with the base "index" would be
  // written over the book while that is still open.
  if (name == "index") name = "mainpage";
  return name;
}

void writeDocbookHeaderMainpage(FTextStream &t, const QCString &id)
{
  sectionStart(t, "chapter", id.isEmpty() ? nullptr : &id);
}

void writeDocbookHeader_ID(FTextStream &t, const QCString &id)
{
  sectionStart(t, "section", &id);
}

void generateDocbookForClass(ClassDef *cd, FTextStream &ti)
{
  // These classes get neither a file nor an include line: references to other documentation,
  // hidden classes, names containing '@', and classes that have a template master.
  if (cd->isReference() || cd->isHidden() || cd->name().find('@') != -1 || cd->templateMaster())
    return;
  msg("Generating Docbook output for class %s\n", cd->name().data());
  QCString base = classOutputFileBase(cd);
  QFile f;
  if (!openCompoundFile(f, base, base)) return;
  includeLine(ti, base);
  FTextStream t(&f);
  writeDocbookHeader_ID(t, base);
  t << "<title>";
  writeXMLText(t, dottedForLanguage(cd->name(), cd->getLanguage()) + " " + cd->compoundTypeString() +
                     " Reference");
  t << "</title>" << endl;
  long long afterTitle = f.at();
  writeIncludeParagraph(t, cd);
  // a paragraph, so before the first section
  writeTemplateList(cd, t);
  writeInnerClasses(cd->getClassSDict(), t);
  // The member groups and lists are written twice: a summary here, and after the descriptions the
  // detailed entries. The description sections stand between the two passes.
  memberGroupSections(t, cd, cd->getMemberGroupSDict(), false);
  memberSections(t, cd, cd->getMemberLists(), true, false);
  if (!cd->briefDescription().isEmpty()) briefSection(t, cd);
  if (!cd->documentation().isEmpty()) detailedSection(t, cd, true);
  memberGroupSections(t, cd, cd->getMemberGroupSDict(), true);
  memberSections(t, cd, cd->getMemberLists(), true, true);
  sectionEnd(t, f, afterTitle);
}

void generateDocbookForNamespace(NamespaceDef *nd, FTextStream &ti)
{
  // The caller prints its progress message before this test, so a namespace can be announced in
  // the log and still produce no file.
  if (!hasDocbookFile(nd)) return;
  QCString base = nd->getOutputFileBase();
  QFile f;
  if (!openCompoundFile(f, base, base)) return;
  includeLine(ti, base);
  FTextStream t(&f);
  writeDocbookHeader_ID(t, base);
  t << "<title>";
  writeXMLText(t, dottedForLanguage(nd->name(), nd->getLanguage()));
  t << "</title>" << endl;
  long long afterTitle = f.at();
  writeInnerClasses(nd->getClassSDict(), t);
  writeInnerNamespaces(nd->getNamespaceSDict(), t);
  memberGroupSections(t, nd, nd->getMemberGroupSDict(), false);
  memberSections(t, nd, nd->getMemberLists(), false, false);
  if (!nd->briefDescription().isEmpty()) briefSection(t, nd);
  if (!nd->documentation().isEmpty()) detailedSection(t, nd, true);
  memberGroupSections(t, nd, nd->getMemberGroupSDict(), true);
  memberSections(t, nd, nd->getMemberLists(), false, true);
  sectionEnd(t, f, afterTitle);
}

void generateDocbookForFile(FileDef *fd, FTextStream &ti)
{
  if (fd->isReference()) return;
  QCString base = fd->getOutputFileBase();
  QFile f;
  if (!openCompoundFile(f, base, base)) return;
  includeLine(ti, base);
  FTextStream t(&f);
  writeDocbookHeader_ID(t, base);
  t << "    <title>";
  writeXMLText(t, fd->name() + " File Reference");
  t << "</title>" << endl;
  long long afterTitle = f.at();
  // These listings are written directly into the section, so they must come before the parts below
  // that open sections of their own.
  if (IncludeInfoList *includes = fd->includeFileList())
  {
    for (IncludeInfo *ii : *includes)
    {
      t << "    <programlisting>#include ";
      writeXMLText(t, ii->includeName);
      t << "</programlisting>" << endl;
    }
  }
  if (fd->getClassSDict()) writeInnerClasses(fd->getClassSDict(), t);
  if (fd->getNamespaceSDict()) writeInnerNamespaces(fd->getNamespaceSDict(), t);
  memberGroupSections(t, fd, fd->getMemberGroupSDict(), false);
  memberSections(t, fd, fd->getMemberLists(), false, false);
  // Written without testing for documentation, because the place of definition is shown for every
  // file. It also means that sectionEnd finds content here and adds no empty paragraph.
  combinedSection(t, fd, "Definition in file ", fd->getDefFileName());
  memberGroupSections(t, fd, fd->getMemberGroupSDict(), true);
  memberSections(t, fd, fd->getMemberLists(), false, true);
  sectionEnd(t, f, afterTitle);
}

void generateDocbookForGroup(GroupDef *gd, FTextStream &ti)
{
  if (gd->isReference()) return;
  QCString base = gd->getOutputFileBase();
  QFile f;
  if (!openCompoundFile(f, base, base)) return;
  // The file of a subgroup is written like that of any other group, but it gets no line in the
  // book. Its parent hands its subgroups to writeInnerGroupFiles at the end of its own file; a
  // line here as well would bring the same ids into the book twice.
  if (!gd->isASubGroup()) includeLine(ti, base);
  FTextStream t(&f);
  writeDocbookHeader_ID(t, base);
  t << "    <title>";
  writeXMLText(t, gd->groupTitle());
  t << "</title>" << endl;
  long long afterTitle = f.at();
  if (!gd->briefDescription().isEmpty()) briefSection(t, gd);
  if (!gd->documentation().isEmpty()) detailedSection(t, gd, false);
  writeInnerFiles(gd->getFiles(), t);
  writeInnerClasses(gd->getClasses(), t);
  writeInnerNamespaces(gd->getNamespaces(), t);
  writeInnerPages(gd->getPages(), t, base);
  writeInnerGroups(gd->getSubGroups(), t);
  memberGroupSections(t, gd, gd->getMemberGroupSDict(), false);
  memberSections(t, gd, gd->getMemberLists(), false, false);
  memberGroupSections(t, gd, gd->getMemberGroupSDict(), true);
  memberSections(t, gd, gd->getMemberLists(), false, true);
  writeInnerGroupFiles(gd->getSubGroups(), t, base, gd);
  sectionEnd(t, f, afterTitle);
}

void generateDocbookForDir(DirDef *dd, FTextStream &ti)
{
  if (dd->isReference()) return;
  QCString base = dd->getOutputFileBase();
  QFile f;
  if (!openCompoundFile(f, base, base)) return;
  includeLine(ti, base);
  FTextStream t(&f);
  writeDocbookHeader_ID(t, base);
  t << "    <title>";
  // The title uses the display name, while the location paragraph further down gives the
  // directory's full name().
  writeXMLText(t, dd->displayName() + " Directory Reference");
  t << "</title>" << endl;
  long long afterTitle = f.at();
  writeInnerDirs(&dd->subDirs(), t);
  writeInnerFiles(dd->getFiles(), t);
  combinedSection(t, dd, "Directory location is ", dd->name());
  sectionEnd(t, f, afterTitle);
}

void generateDocbookForPage(PageDef *pd, FTextStream &ti, bool isExample)
{
  if (pd->isReference()) return;
  QCString name = docbookPageName(pd);
  QFile f;
  // The file name and the page for anchors can differ here: a page with the base "index" is stored
  // in mainpage.xml, yet its anchors are still formed from "index", which is what links to it use.
  if (!openCompoundFile(f, name, pd->getOutputFileBase())) return;
  // a grouped page stands in its group's file, a sub-page in its parent's
  bool topLevel = !pd->hasParentPage() && pd->getGroupDef() == nullptr;
  // an example stands in the book's chapter of examples, so it is a section of its own
  bool chapter = topLevel && !isExample;
  FTextStream t(&f);
  if (topLevel) includeLine(ti, name);
  // links to a top-level page name its output file base; its chapter or section carries it
  if (chapter)
    writeDocbookHeaderMainpage(t, pd->getOutputFileBase());
  else if (topLevel)
    writeDocbookHeader_ID(t, pd->getOutputFileBase());
  else
    writeDocbookHeader_ID(t, name + "_1" + name);

  // The title comes from the section registered under the page's name; without a dictionary or an
  // entry the name itself is shown.
  SectionInfo *si = Quorvex::sectionDict ? Quorvex::sectionDict->find(pd->name()) : nullptr;
  t << "    <title>";
  writeXMLText(t, si ? QCString(si->title) : pd->name());
  t << "</title>" << endl;
  QCString text = pd->documentation();
  // The name of an example page doubles as the name of its source file, so the appended command
  // makes the parser show that source after the description. The newline keeps the command off the
  // last line of the text.
  if (isExample) text += "\n\\include " + pd->name();
  QCString doc = docbookDocBlock(pd->docFile(), pd->docLine(), pd, nullptr, text);
  t << doc;
  // a chapter or section holds more than its title, also for a page without text
  bool subPages = pd->getSubPages() && pd->getSubPages()->count() > 0;
  // Sub-pages count as content because writeInnerPages follows, so the filler is needed just when
  // there is neither text nor a sub-page.
  if (!subPages && doc.isEmpty()) t << "    <para/>" << endl;
  writeInnerPages(pd->getSubPages(), t, name);
  t << (chapter ? "</chapter>" : "</section>") << endl;
}

} // namespace docbookexport

using namespace docbookexport;

namespace
{
/** Sets the flag that gives every class its own file base, and clears it on every way out. */
struct XmlOutputFlag
{
  XmlOutputFlag() { Quorvex::generatingXmlOutput = true; }
  ~XmlOutputFlag() { Quorvex::generatingXmlOutput = false; }
  // A copy would clear the flag when it is destroyed, while the original still relies on it.
  XmlOutputFlag(const XmlOutputFlag &) = delete;
  XmlOutputFlag &operator=(const XmlOutputFlag &) = delete;
};

/** A chapter titled \a title around the include lines that \a write makes; no chapter when it
 *  makes none (every compound skipped), as a chapter holds more than its title. */
void chapter(FTextStream &t, const char *title, const std::function<void(FTextStream &)> &write)
{
  // The callback also creates the compound files as it runs; this buffer receives just their
  // include lines. That way it is known whether there are any before the chapter is opened. The
  // title goes out unescaped, so callers must pass text that is already valid XML.
  QGString lines;
  {
    FTextStream ct(&lines);
    write(ct);
  }
  if (lines.length() == 0) return;
  t << "    <chapter>" << endl;
  t << "        <title>" << title << "</title>" << endl;
  t << lines.data();
  t << "    </chapter>" << endl;
}
} // namespace

// Drives the whole export. It prepares the output directory, opens the book file, then lets each
// kind of compound write its own file and add an include line to the book, and finally goes over
// the finished directory to deal with links that lead nowhere. The order of the blocks below is
// the order of the chapters in the book. Failure to create the directory or open the book ends the
// export.
void generateDocbook()
{
  XmlOutputFlag flag;
  docbookexport::resetBookAnchors();

  // The book file is placed under this path, whereas outputFileName reads the DOCBOOK_OUTPUT
  // setting again. Both must name the same directory, as the include lines carry no path to it.
  QCString outputDirectory =
      makeOutputDirectory("DOCBOOK_OUTPUT", Config_getString("DOCBOOK_OUTPUT"));
  QDir dir;
  dir.setPath(outputDirectory);
  if (!dir.exists() && !dir.mkdir(outputDirectory))
  {
    err("Cannot create directory %s\n", outputDirectory.data());
    return;
  }
  createSubDirs(dir);

  QCString fileName = outputDirectory + "/index.xml";
  QFile f(fileName);
  if (!f.open(IO_WriteOnly))
  {
    err("Cannot open file %s for writing!\n", fileName.data());
    return;
  }
  FTextStream t(&f);
  t << g_declaration << endl;
  t << "<book xmlns=\"" << g_docbookNamespace << "\" version=\"5.0\" xmlns:xlink=\""
    << g_xlinkNamespace << "\">" << endl;
  t << "    <info>" << endl;
  t << "    <title>";
  writeXMLText(t, Config_getString("PROJECT_NAME"));
  t << "</title>" << endl;
  t << "    </info>" << endl;

  if (Quorvex::namespaceSDict && !Quorvex::namespaceSDict->isEmpty())
  {
    chapter(t, "Namespace Documentation",
            [&](FTextStream &ct)
            {
              for (NamespaceDef *nd : *Quorvex::namespaceSDict)
              {
                msg("Generating Docbook output for namespace %s\n", nd->name().data());
                generateDocbookForNamespace(nd, ct);
              }
            });
  }

  if (Quorvex::mainPage)
  {
    msg("Generating Docbook output for the main page\n");
    // Passed the book's own stream, not a chapter buffer: a top-level page has a chapter as its
    // root element, so its include line belongs directly under the book.
    generateDocbookForPage(Quorvex::mainPage, t, false);
  }

  if (Quorvex::pageSDict)
  {
    // Grouped pages and sub-pages pass through here as well. Their files are written, but
    // generateDocbookForPage adds a line to the book for top-level pages alone.
    for (PageDef *pd : *Quorvex::pageSDict)
    {
      msg("Generating Docbook output for page %s\n", pd->name().data());
      generateDocbookForPage(pd, t, false);
    }
  }

  if (Quorvex::groupSDict && !Quorvex::groupSDict->isEmpty())
  {
    chapter(t, "Module Documentation",
            [&](FTextStream &ct)
            {
              for (GroupDef *gd : *Quorvex::groupSDict)
              {
                msg("Generating Docbook output for group %s\n", gd->name().data());
                generateDocbookForGroup(gd, ct);
              }
            });
  }

  if (Quorvex::classSDict && !Quorvex::classSDict->isEmpty())
  {
    chapter(t, "Class Documentation",
            [&](FTextStream &ct)
            {
              for (ClassDef *cd : *Quorvex::classSDict)
                generateDocbookForClass(cd, ct);
            });
  }

  if (Quorvex::inputNameList && !Quorvex::inputNameList->isEmpty())
  {
    chapter(t, "File Documentation",
            [&](FTextStream &ct)
            {
              // Each entry of the list can hold several files that share one name, hence the inner
              // loop.
              for (FileName *fn : *Quorvex::inputNameList)
              {
                for (FileDef *fd : *fn)
                {
                  msg("Generating Docbook output for file %s\n", fd->name().data());
                  generateDocbookForFile(fd, ct);
                }
              }
            });
  }

  if (Quorvex::directories && !Quorvex::directories->isEmpty())
  {
    chapter(t, "Directory Documentation",
            [&](FTextStream &ct)
            {
              for (DirDef *dd : *Quorvex::directories)
              {
                msg("Generate Docbook output for dir %s\n", dd->name().data());
                generateDocbookForDir(dd, ct);
              }
            });
  }

  if (Quorvex::exampleSDict && !Quorvex::exampleSDict->isEmpty())
  {
    chapter(t, "Example Documentation",
            [&](FTextStream &ct)
            {
              for (PageDef *pd : *Quorvex::exampleSDict)
              {
                msg("Generating Docbook output for example %s\n", pd->name().data());
                // The true argument makes the page's root a section instead of a chapter, since it
                // is included inside the chapter opened here and chapters cannot be nested.
                generateDocbookForPage(pd, ct, true);
              }
            });
  }

  t << "</book>" << endl;
  // The stream lets go of the file before it is closed, so that the book is complete on disk when
  // the link pass below reads the directory.
  t.unsetDevice();
  f.close();
  docSetOutputPage(QCString());
  // Has to come last: whether a link dangles can be told only when every file that might hold its
  // target has been written.
  unlinkDanglingDocbookLinks(outputDirectory);
}
