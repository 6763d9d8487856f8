// The XML export's driver and its compound files: one file per class, namespace, file, group,
// directory, page and example, the index of them all, the two schemas and the style sheet that
// merges everything into one document.

#include "xmlgen.h"

#include "bufferedfile.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "dirdef.h"
#include "dotclassgraph.h"
#include "docparser.h"
#include "dotincldepgraph.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "includeinfo.h"
#include "membergroup.h"
#include "message.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "qdir.h"
#include "qfile.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "resourcedata.h"
#include "section.h"
#include "textescape.h"
#include "util.h"
#include "version.h"
#include "xmltext.h"
#include "xmlwriters.h"

namespace xmlexport
{

namespace
{
// Bound to the xsi prefix in the root element of the index and of each compound file; without that
// binding the noNamespaceSchemaLocation attribute next to it would not be well-formed XML.
const char *const kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";

// Starts with its own blank, so a call can directly follow an element name or another attribute.
// The value is escaped but the name is written as it stands, so pass a literal.
void attribute(FTextStream &t, const char *name, const char *value)
{
  t << " " << name << "=\"";
  writeXMLAttribute(t, value);
  t << "\"";
}

/** A line element at four blanks holding escaped text. */
void nameElement(FTextStream &t, const char *name, const char *text)
{
  // Only the text is escaped; the element name goes out raw in both tags.
  t << "    <" << name << ">";
  writeXMLText(t, text);
  t << "</" << name << ">" << endl;
}

/** A compound's entry in the index and its file, opened in turn; the entry is closed on
 *  every path, so the index stays well-formed when the file cannot be written. */
class CompoundFile
{
public:
  // Opens the index entry before trying the file, so a compound appears in the index even when its
  // file fails. Whatever the caller writes to ti during the object's life, such as the member
  // entries, lands inside this entry. The id and name are escaped, the kind is not.
  CompoundFile(FTextStream &ti, const QCString &id, const char *kind, const QCString &name)
      : m_ti(ti)
  {
    ti << "  <compound refid=\"";
    writeXMLAttribute(ti, id);
    ti << "\" kind=\"" << kind << "\"><name>";
    writeXMLText(ti, name);
    ti << "</name>" << endl;
    auto file = std::make_unique<QFile>(Config_getString("XML_OUTPUT") + "/" + id + ".xml");
    // Returning here still leaves a complete object with m_open false, so the destructor runs and
    // closes the index entry. Callers must ask isOpen() before they use stream(), which has no
    // device in this case.
    if (!file->open(IO_WriteOnly))
    {
      err("Cannot open file %s for writing!\n", file->name().data());
      return;
    }
    // The buffer takes over the QFile, while the stream gets a plain pointer to the buffer. m_file
    // therefore has to stay alive as long as m_t is attached to it.
    m_file = std::make_unique<BufferedFile>(std::move(file));
    m_t.setDevice(m_file.get());
    m_open = true;
    // Set while this file is being written and cleared again in the destructor, so one compound's
    // page does not carry over to the next.
    docSetOutputPage(id);
    writeXMLHeader(m_t, id);
  }
  // Ends what the constructor began, in reverse. The root's end tag must go out while the stream
  // still has its device, and the stream is detached before the file is closed. The index entry is
  // closed in both cases, which is why the generate functions can simply return.
  ~CompoundFile()
  {
    if (m_open)
    {
      m_t << "</quorvex>" << endl;
      m_t.unsetDevice();
      m_file->close();
      docSetOutputPage(QCString());
    }
    m_ti << "  </compound>" << endl;
  }
  // A copy would write the closing tags a second time when it is destroyed.
  CompoundFile(const CompoundFile &) = delete;
  CompoundFile &operator=(const CompoundFile &) = delete;

  bool isOpen() const { return m_open; }
  FTextStream &stream() { return m_t; }

private:
  // Borrowed from generateXML, whose index stream outlives each CompoundFile.
  FTextStream &m_ti;
  std::unique_ptr<BufferedFile> m_file;
  FTextStream m_t;
  // True once the file is open; it decides whether the destructor has a root element to close.
  bool m_open = false;
};

/** The member groups, then the lists that \a qualifies accepts, each as a section. */
template <class Def, class Pred>
void writeSections(Def *d, FTextStream &ti, FTextStream &t, Pred qualifies)
{
  // Member groups are written whatever their list type, since the predicate is asked only about
  // the plain lists below. They carry the fixed kind "user-defined" plus their own header and
  // documentation.
  if (MemberGroupSDict *mgs = d->getMemberGroupSDict())
    for (MemberGroup *mg : *mgs)
      generateXMLSection(d, ti, t, mg->members(), "user-defined", mg->header(),
                         mg->documentation());
  // These sections have no header or documentation, and their kind word is looked up from the list
  // type. Accepting a list does not guarantee a section: generateXMLSection drops one in which no
  // member would be written.
  for (MemberList *ml : d->getMemberLists())
    if (qualifies(ml->listType()))
      generateXMLSection(d, ti, t, ml, g_xmlSectionMapper.find(ml->listType()));
}

// Used for namespaces, files and groups. Classes choose their lists by another test, the absence
// of the detailed bits, so a change here does not affect them.
bool isDeclarationList(MemberListType lt)
{
  return (lt & MemberListType_declarationLists) != 0;
}

// Both elements appear even for empty text, because descriptionElement writes its tags
// unconditionally. Each text is passed with its own file and line, and the null member says that
// it belongs to the compound itself.
void descriptions(FTextStream &t, Definition *d)
{
  descriptionElement(t, "    ", "briefdescription", d->briefFile(), d->briefLine(), d, nullptr,
                     d->briefDescription());
  descriptionElement(t, "    ", "detaileddescription", d->docFile(), d->docLine(), d, nullptr,
                     d->documentation());
}

/** The protection word of an inheritance relation; package protection is not expected there. */
const char *relationProtection(Protection p)
{
  if (p == Package) ASSERT(0);
  return protectionWord(p);
}

// Handles both directions of inheritance: bases picks the element name and also the rules for the
// refid and for the shown name. A null list writes nothing.
void writeClassRefs(FTextStream &t, const BaseClassList *bcl, bool bases)
{
  if (bcl == nullptr) return;
  for (const BaseClassDef *bcd : *bcl)
  {
    ClassDef *cd = bcd->classDef;
    t << "    <" << (bases ? "basecompoundref" : "derivedcompoundref");
    // A base that is not linkable is given by name alone, whereas a derived class gets its refid
    // in every case.
    if (!bases || cd->isLinkable()) attribute(t, "refid", classOutputFileBase(cd));
    t << " prot=\"" << relationProtection(bcd->prot) << "\" virt=\""
      << virtualnessWord(bcd->virt) << "\">";
    // Template specifiers matter only when looking towards a base, where they are worked into its
    // name. All other relations show the display name.
    if (bases && !bcd->templSpecifiers.isEmpty())
      writeXMLText(t, insertTemplateSpecifierInScope(cd->name(), bcd->templSpecifiers));
    else
      writeXMLText(t, cd->displayName());
    t << "</" << (bases ? "basecompoundref" : "derivedcompoundref") << ">" << endl;
  }
}

/** One "includes" or "includedby" element; nothing for an empty name. */
void writeInclude(FTextStream &t, const char *element, const IncludeInfo &ii,
                  const QCString &name)
{
  if (name.isEmpty()) return;
  t << "    <" << element;
  // A reference file gets no compound file from generateXMLForFile, so a refid to it would lead
  // nowhere; it is written with its name only.
  if (ii.fileDef && !ii.fileDef->isReference())
    attribute(t, "refid", ii.fileDef->getOutputFileBase());
  t << " local=\"" << (ii.local ? "yes" : "no") << "\">";
  writeXMLText(t, name);
  t << "</" << element << ">" << endl;
}

// Takes the name as the include entry holds it, with no fallback to the file's own name such as
// the one for classes. Entries with an empty name are dropped by writeInclude.
void writeIncludeList(FTextStream &t, const char *element, const IncludeInfoList *list)
{
  if (list == nullptr) return;
  for (const IncludeInfo *ii : *list)
    writeInclude(t, element, *ii, ii->includeName);
}

template <class Graph> void writeGraph(FTextStream &t, const char *element, const Graph &graph)
{
  // Tested before the wrapper is opened, so a trivial graph leaves no empty element behind. The
  // graph type needs only isTrivial() and writeXML(), and the caller's temporary lives until the
  // call returns.
  if (graph.isTrivial()) return;
  t << "    <" << element << ">" << endl;
  graph.writeXML(t);
  t << "    </" << element << ">" << endl;
}

/** The location of a compound: file, then line and column when \a withLine. */
void writeLocationStart(FTextStream &t, const QCString &file)
{
  // The tag is left open on purpose: classes and namespaces add line and column, files and
  // directories add nothing, and the caller must finish it with "/>".
  t << "    <location";
  attribute(t, "file", file);
}
} // namespace

void writeXMLHeader(FTextStream &t, const QCString &id)
{
  t << "<?xml version='1.0' encoding='UTF-8' standalone='no'?>" << endl;
  t << "<quorvex xmlns:xsi=\"" << kSchemaInstance << "\" xsi:noNamespaceSchemaLocation=\"";
  // Compound files may lie in subdirectories of XML_OUTPUT, while compound.xsd is at its top, so
  // the path back to the root is put before the schema's name. The root element stays open here
  // and is closed by ~CompoundFile.
  writeXMLAttribute(t, relativePathToRoot(id));
  t << "compound.xsd\" version=\"" << versionString << "\">" << endl;
}

void generateXMLForClass(ClassDef *cd, FTextStream &ti)
{
  // These tests must come before the CompoundFile is made, since its constructor already writes to
  // the index. The progress message stands after them, so a skipped class is not announced; for
  // the other kinds generateXML prints it before the call.
  if (cd->isReference() || cd->isHidden() || cd->name().find('@') != -1 ||
      cd->templateMaster() != nullptr || cd->isArtificial())
    return;
  msg("Generating XML output for class %s\n", cd->name().data());

  QCString id = classOutputFileBase(cd);
  QCString kind = cd->compoundTypeString();
  CompoundFile f(ti, id, kind, cd->name());
  if (!f.isOpen()) return;
  FTextStream &t = f.stream();
  t << "  <compounddef id=\"";
  writeXMLAttribute(t, id);
  t << "\" kind=\"" << kind << "\" prot=\"" << protectionWord(cd->protection()) << "\"";
  // The three flags are written only when true, so a missing attribute means no.
  if (cd->isFinal()) t << " final=\"yes\"";
  if (cd->isSealed()) t << " sealed=\"yes\"";
  if (cd->isAbstract()) t << " abstract=\"yes\"";
  t << ">" << endl;
  nameElement(t, "compoundname", cd->name());
  // The calls from here on fix the order of the elements in the file. Keep that order in step with
  // compound.xsd, which the header names as the schema.
  writeClassRefs(t, cd->baseClasses(), true);
  writeClassRefs(t, cd->subClasses(), false);
  if (const IncludeInfo *ii = cd->includeInfo())
  {
    // An include entry without a name falls back to the documented name of its file. If that is
    // missing too, writeInclude gets an empty name and writes nothing.
    QCString name = ii->includeName;
    if (name.isEmpty() && ii->fileDef) name = ii->fileDef->docName();
    writeInclude(t, "includes", *ii, name);
  }
  writeInnerClasses(cd->getClassSDict(), t);
  writeTemplateList(cd, t);
  // Takes each list whose type has none of the detailed bits, so the members are not written again
  // from their detailed lists.
  writeSections(cd, ti, t,
                [](MemberListType lt) { return (lt & MemberListType_detailedLists) == 0; });
  descriptions(t, cd);
  writeGraph(t, "inheritancegraph", DotClassGraph(cd, DotNode::Inheritance));
  writeGraph(t, "collaborationgraph", DotClassGraph(cd, DotNode::Collaboration));
  writeLocationStart(t, cd->getDefFileName());
  t << " line=\"" << cd->getDefLine() << "\" column=\"" << cd->getDefColumn() << "\"";
  // A start line of -1 means that no body is known, and then all body attributes are left out.
  // With a known body, bodyfile can still be missing while the two line numbers are written.
  if (cd->getStartBodyLine() != -1)
  {
    if (FileDef *bodyDef = cd->getBodyDef()) attribute(t, "bodyfile", bodyDef->absFilePath());
    t << " bodystart=\"" << cd->getStartBodyLine() << "\" bodyend=\"" << cd->getEndBodyLine()
      << "\"";
  }
  t << "/>" << endl;
  writeListOfAllMembers(cd, t);
  t << "  </compounddef>" << endl;
}

void generateXMLForNamespace(NamespaceDef *nd, FTextStream &ti)
{
  // writeInnerNamespaces also leaves out hidden namespaces and empty placeholders, so no parent
  // refers to a file that is skipped here. Change the two together.
  if (nd->isReference() || nd->isHidden() || nd->isEmptyPlaceholder()) return;
  QCString id = nd->getOutputFileBase();
  CompoundFile f(ti, id, "namespace", nd->name());
  if (!f.isOpen()) return;
  FTextStream &t = f.stream();
  t << "  <compounddef id=\"";
  writeXMLAttribute(t, id);
  t << "\" kind=\"namespace\">" << endl;
  nameElement(t, "compoundname", nd->name());
  // a D template block: its title holds the parameters and constraint as its page shows them
  if (!nd->templateHead().isEmpty()) nameElement(t, "title", nd->displayName() + nd->templateHead());
  writeInnerClasses(nd->getClassSDict(), t);
  writeInnerNamespaces(nd->getNamespaceSDict(), t);
  writeTemplateArgumentList(nd->templateArguments(), t, nd, nullptr, 4);
  writeSections(nd, ti, t, isDeclarationList);
  descriptions(t, nd);
  writeLocationStart(t, nd->getDefFileName());
  t << " line=\"" << nd->getDefLine() << "\" column=\"" << nd->getDefColumn() << "\"/>" << endl;
  t << "  </compounddef>" << endl;
}

void generateXMLForFile(FileDef *fd, FTextStream &ti)
{
  if (fd->isReference()) return;
  QCString id = fd->getOutputFileBase();
  CompoundFile f(ti, id, "file", fd->name());
  if (!f.isOpen()) return;
  FTextStream &t = f.stream();
  t << "  <compounddef id=\"";
  writeXMLAttribute(t, id);
  t << "\" kind=\"file\">" << endl;
  nameElement(t, "compoundname", fd->name());
  writeIncludeList(t, "includes", fd->includeFileList());
  writeIncludeList(t, "includedby", fd->includedByFileList());
  // The same graph class serves both elements; the flag turns the direction, from the files this
  // one includes to the files that include it.
  writeGraph(t, "incdepgraph", DotInclDepGraph(fd, false));
  writeGraph(t, "invincdepgraph", DotInclDepGraph(fd, true));
  if (fd->getClassSDict()) writeInnerClasses(fd->getClassSDict(), t);
  if (fd->getNamespaceSDict()) writeInnerNamespaces(fd->getNamespaceSDict(), t);
  writeSections(fd, ti, t, isDeclarationList);
  descriptions(t, fd);
  // Puts the whole source into the compound file, which can make it much larger, hence the option.
  if (Config_getBool("XML_PROGRAMLISTING"))
  {
    t << "    <programlisting>" << endl;
    writeXMLCodeBlock(t, fd);
    t << "    </programlisting>" << endl;
  }
  writeLocationStart(t, fd->getDefFileName());
  t << "/>" << endl;
  t << "  </compounddef>" << endl;
}

void generateXMLForGroup(GroupDef *gd, FTextStream &ti)
{
  if (gd->isReference()) return;
  QCString id = gd->getOutputFileBase();
  CompoundFile f(ti, id, "group", gd->name());
  if (!f.isOpen()) return;
  FTextStream &t = f.stream();
  t << "  <compounddef id=\"";
  writeXMLAttribute(t, id);
  t << "\" kind=\"group\">" << endl;
  nameElement(t, "compoundname", gd->name());
  // The name identifies the group and is also what the index shows; the title is the readable
  // heading, which writeInnerGroups uses as link text.
  nameElement(t, "title", gd->groupTitle());
  writeInnerFiles(gd->getFiles(), t);
  writeInnerClasses(gd->getClasses(), t);
  writeInnerNamespaces(gd->getNamespaces(), t);
  writeInnerPages(gd->getPages(), t);
  writeInnerGroups(gd->getSubGroups(), t);
  writeSections(gd, ti, t, isDeclarationList);
  descriptions(t, gd);
  t << "  </compounddef>" << endl;
}

void generateXMLForDir(DirDef *dd, FTextStream &ti)
{
  if (dd->isReference()) return;
  QCString id = dd->getOutputFileBase();
  // The index and compoundname both use the display name, while the location further down holds
  // name().
  CompoundFile f(ti, id, "dir", dd->displayName());
  if (!f.isOpen()) return;
  FTextStream &t = f.stream();
  t << "  <compounddef id=\"";
  writeXMLAttribute(t, id);
  t << "\" kind=\"dir\">" << endl;
  nameElement(t, "compoundname", dd->displayName());
  writeInnerDirs(&dd->subDirs(), t);
  writeInnerFiles(dd->getFiles(), t);
  descriptions(t, dd);
  writeLocationStart(t, dd->name());
  t << "/>" << endl;
  t << "  </compounddef>" << endl;
}

// Gives a page a file name of its own. A page in a group has the page name added: base "group_net"
// and name "setup" give "group_net_setup", the form writeInnerPages builds for its refid. The base
// "index" becomes "indexpage", as index.xml is the index itself and is still open while pages are
// written.
QCString pageId(PageDef *pd)
{
  QCString id = pd->getOutputFileBase();
  if (pd->getGroupDef()) id += "_" + pd->name();
  if (id == "index") id = "indexpage";
  return id;
}

// Serves ordinary pages, examples and the main page. The flag sets the kind and adds the example's
// source to the text; the main page is recognised by its pointer.
void generateXMLForPage(PageDef *pd, FTextStream &ti, bool isExample)
{
  if (pd->isReference()) return;
  const char *kind = isExample ? "example" : "page";
  QCString id = pageId(pd);
  CompoundFile f(ti, id, kind, pd->name());
  if (!f.isOpen()) return;
  FTextStream &t = f.stream();
  t << "  <compounddef id=\"";
  writeXMLAttribute(t, id);
  t << "\" kind=\"" << kind << "\">" << endl;
  nameElement(t, "compoundname", pd->name());
  if (pd == Quorvex::mainPage)
  {
    // The comparison ignores case, so a title of "NoTitle" counts as none. Like an empty title, it
    // is replaced by the project name, so the main page has a title element in either case.
    QCString title = pd->title();
    if (!title.isEmpty() && title.lower() != "notitle")
      nameElement(t, "title", filterTitle(title));
    else
      nameElement(t, "title", Config_getString("PROJECT_NAME"));
  }
  else if (SectionInfo *si = Quorvex::sectionDict ? Quorvex::sectionDict->find(pd->name())
                                                  : nullptr)
  {
    // Other pages take their title from the section that bears the page's name; without such a
    // section no title element is written.
    nameElement(t, "title", si->title);
  }
  writeInnerPages(pd->getSubPages(), t);
  QCString text = pd->documentation();
  // Brings in the example's source through the documentation parser: for a page named "demo.cpp"
  // the text gains a last line "\include demo.cpp". The line break keeps the command apart from
  // the text before it.
  if (isExample) text += "\n\\include " + pd->name();
  descriptionElement(t, "    ", "detaileddescription", pd->docFile(), pd->docLine(), pd, nullptr,
                     text);
  t << "  </compounddef>" << endl;
}

namespace
{
/** Writes the embedded resource \a name as XML_OUTPUT/\a fileName; false when the file
 *  cannot be opened. */
bool writeResourceFile(const char *name, const char *fileName)
{
  QCString path = Config_getString("XML_OUTPUT") + "/" + fileName;
  QFile f(path);
  if (!f.open(IO_WriteOnly))
  {
    err("Cannot open file %s for writing!\n", path.data());
    return false;
  }
  if (const ResourceData *r = findResource(name))
    f.writeBlock((const char *)r->data, (uint)r->size);
  f.close();
  return true;
}
} // namespace

// The result is not needed: a failure has already been reported, and the files written before
// remain as they are.
void writeCombineScript()
{
  writeResourceFile("xml/combine.xslt", "combine.xslt");
}

} // namespace xmlexport

void generateXML()
{
  using namespace xmlexport;
  QCString outputDirectory = Config_getString("XML_OUTPUT");
  QDir xmlDir(outputDirectory);
  // The subdirectories must exist before any compound file is opened in them.
  createSubDirs(xmlDir);
  // The schemas come first, and failing to open either one ends the export before the index is
  // begun. writeResourceFile has already reported the error.
  if (!writeResourceFile("xml/index.xsd", "index.xsd")) return;
  if (!writeResourceFile("xml/compound.xsd", "compound.xsd")) return;

  QCString fileName = outputDirectory + "/index.xml";
  QFile f(fileName);
  if (!f.open(IO_WriteOnly))
  {
    err("Cannot open file %s for writing!\n", fileName.data());
    return;
  }
  // The stream writes to the local file f, declared before it and so destroyed after it.
  FTextStream t(&f);
  t << "<?xml version='1.0' encoding='UTF-8' standalone='no'?>" << endl;
  t << "<quorvexindex xmlns:xsi=\"" << kSchemaInstance
    << "\" xsi:noNamespaceSchemaLocation=\"index.xsd\" version=\"" << versionString << "\">"
    << endl;

  // The model's containers may be null, so each is tested before its loop. Every generate call
  // closes its own index entry before it returns, which keeps the entries side by side.
  if (Quorvex::classSDict)
    for (ClassDef *cd : *Quorvex::classSDict)
      generateXMLForClass(cd, t);
  if (Quorvex::namespaceSDict)
    for (NamespaceDef *nd : *Quorvex::namespaceSDict)
    {
      msg("Generating XML output for namespace %s\n", nd->name().data());
      generateXMLForNamespace(nd, t);
    }
  // Two levels: each entry of the name list holds the files that share a name, and each of those
  // files gets its own compound.
  if (Quorvex::inputNameList)
    for (FileName *fn : *Quorvex::inputNameList)
      for (FileDef *fd : *fn)
      {
        msg("Generating XML output for file %s\n", fd->name().data());
        generateXMLForFile(fd, t);
      }
  if (Quorvex::groupSDict)
    for (GroupDef *gd : *Quorvex::groupSDict)
    {
      msg("Generating XML output for group %s\n", gd->name().data());
      generateXMLForGroup(gd, t);
    }
  if (Quorvex::pageSDict)
    for (PageDef *pd : *Quorvex::pageSDict)
    {
      msg("Generating XML output for page %s\n", pd->name().data());
      generateXMLForPage(pd, t, false);
    }
  if (Quorvex::directories)
    for (DirDef *dd : *Quorvex::directories)
    {
      msg("Generate XML output for dir %s\n", dd->name().data());
      generateXMLForDir(dd, t);
    }
  if (Quorvex::exampleSDict)
    for (PageDef *pd : *Quorvex::exampleSDict)
    {
      msg("Generating XML output for example %s\n", pd->name().data());
      generateXMLForPage(pd, t, true);
    }
  if (Quorvex::mainPage)
  {
    msg("Generating XML output for the main page\n");
    generateXMLForPage(Quorvex::mainPage, t, false);
  }
  // Must follow the last generate call, as the entries belong inside the root element. The script
  // after it goes to a file of its own, so f can stay open until the end.
  t << "</quorvexindex>" << endl;
  writeCombineScript();
  f.close();
}
