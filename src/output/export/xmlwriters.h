#ifndef XMLWRITERS_H
#define XMLWRITERS_H

// The element writers and code sinks of the XML export. Internal to the XML exporter: only its
// own units (and their tests) include this header. They live in a namespace of their own, since
// the DocBook export has writers of the same names and shapes.
//
// Every value taken from the model, the file system or the configuration is written through
// writeXMLText (content) or writeXMLAttribute (attribute values), so no name, path or comment
// can end an element or an attribute; the program's own ids and anchors pass through unchanged.

#include "memberlist.h"
#include "markuptextgen.h"
#include "outputgen.h"
#include "qcstring.h"

class ArgumentList;
class ClassDef;
class ClassSDict;
class DirDef;
class GroupDef;
class NamespaceDef;
class PageDef;
class Definition;
class DirList;
class FileDef;
class FileList;
class FTextStream;
class GroupList;
class MemberDef;
class MemberList;
class NamespaceSDict;
class PageSDict;

namespace xmlexport
{

/** The code sink of the program listings: writes one "codeline" element per line, its text in
 *  "highlight" elements. Lives for one code block or one documentation text. */
class XMLCodeGenerator : public CodeOutputInterface
{
public:
  explicit XMLCodeGenerator(FTextStream &t);
  ~XMLCodeGenerator() override = default;

  void codify(const char *text) override;
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override;
  void writeLineNumber(const char *extRef, const char *compId, const char *anchorId,
                       int l) override;
  void startCodeLine(bool) override;
  void endCodeLine() override;
  void startCodeAnchor(const char *id) override;
  void endCodeAnchor() override;
  void startFontClass(const char *colorClass) override;
  void endFontClass() override;
  void writeCodeAnchor(const char *) override {}
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}

  /** Closes a line left open at the end of the parse. */
  void finish();

private:
  /** Opens the "normal" highlight before plain text, a link or an anchor of an open line. */
  void openNormalHighlight();

  FTextStream &m_t;
  QCString m_refId;
  QCString m_external;
  int m_lineNumber = -1;
  bool m_isMemberRef = false;
  int col = 0;
  bool m_insideCodeLine = false;
  bool m_normalHLNeedStartTag = true;
  bool m_insideSpecialHL = false;
};

/** The sink of linkified text: escaped text and "ref" elements without tooltip. */
class TextGeneratorXMLImpl : public MarkupTextGenerator
{
public:
  explicit TextGeneratorXMLImpl(FTextStream &t);
};

/** The "kind" words of the sections of member lists; null for a list type without one. */
class XmlSectionMapper
{
public:
  const char *find(MemberListType listType) const;
};
extern const XmlSectionMapper g_xmlSectionMapper;

// --- shared writers

/** One "ref" element; a null \a anchorId refers to the compound, otherwise to its member. */
void writeXMLLink(FTextStream &t, const char *extRef, const char *compoundId, const char *anchorId,
                  const char *text, const char *tooltip);
/** One "templateparamlist" element at \a indent spaces, or nothing for a null list. */
void writeTemplateArgumentList(const ArgumentList *al, FTextStream &t, Definition *scope,
                               FileDef *fileScope, int indent);
void writeMemberTemplateLists(MemberDef *md, FTextStream &t);
void writeTemplateList(ClassDef *cd, FTextStream &t);
/** The parsed documentation \a text as description markup, without an enclosing element;
 *  nothing (and no parse) for a text of white space only. A \a singleLine text is a brief
 *  description. */
void writeXMLDocBlock(FTextStream &t, const QCString &fileName, int lineNr, Definition *scope,
                      MemberDef *md, const QCString &text, bool singleLine = false);
/** The "codeline" elements of the whole source file \a fd. */
void writeXMLCodeBlock(FTextStream &t, FileDef *fd);
/** Code text with blanks as "sp" elements and tabs expanded at the column \a col counts (in
 *  characters); advances \a col. */
void writeXMLCodeString(FTextStream &t, const char *s, int &col);
/** One "references" or "referencedby" element (\a tagName) for the member \a rmd, written in
 *  the file of \a def. */
void writeMemberReference(FTextStream &t, Definition *def, MemberDef *rmd, const char *tagName);
/** Removes leading "static ", "virtual " and "volatile " words, and a lone "virtual". */
void stripQualifiers(QCString &typeStr);
QCString classOutputFileBase(const ClassDef *cd);
QCString memberOutputFileBase(const MemberDef *md);

// --- member and section elements

/** "public", "protected", "private" or "package". */
const char *protectionWord(Protection p);
/** "non-virtual", "virtual" or "pure-virtual". */
const char *virtualnessWord(Specifier v);
/** A documentation block in its element \a name: start tag and end tag on lines of their own,
 *  at \a indent blanks. */
void descriptionElement(FTextStream &t, const char *indent, const char *name, const QCString &file,
                        int line, Definition *scope, MemberDef *md, const QCString &text);

/** The index line of \a md into \a ti and its "memberdef" element into \a t, the file of
 *  \a def. Hidden members and enum values write nothing. */
void generateXMLForMember(MemberDef *md, FTextStream &ti, FTextStream &t, Definition *def);
/** One "sectiondef" element for the list \a ml of \a d, or nothing when no member of it is
 *  written; a null \a kind writes no kind attribute. */
void generateXMLSection(Definition *d, FTextStream &ti, FTextStream &t, MemberList *ml,
                        const char *kind, const char *header = nullptr,
                        const char *documentation = nullptr);
void writeListOfAllMembers(ClassDef *cd, FTextStream &t);
void writeInnerClasses(const ClassSDict *cl, FTextStream &t);
void writeInnerNamespaces(const NamespaceSDict *nl, FTextStream &t);
void writeInnerFiles(const FileList *fl, FTextStream &t);
void writeInnerPages(const PageSDict *pl, FTextStream &t);
void writeInnerGroups(const GroupList *gl, FTextStream &t);
void writeInnerDirs(const DirList *dl, FTextStream &t);

// --- compound files

/** The XML declaration and the start tag of the root "quorvex" of the compound file \a id
 *  (its schema hint leads from the file's directory to the output root). */
void writeXMLHeader(FTextStream &t, const QCString &id = QCString());
/** Each writes the compound's entry into the index stream \a ti and its own file into
 *  XML_OUTPUT; a skipped compound writes neither. */
void generateXMLForClass(ClassDef *cd, FTextStream &ti);
void generateXMLForNamespace(NamespaceDef *nd, FTextStream &ti);
void generateXMLForFile(FileDef *fd, FTextStream &ti);
void generateXMLForGroup(GroupDef *gd, FTextStream &ti);
void generateXMLForDir(DirDef *dd, FTextStream &ti);
void generateXMLForPage(PageDef *pd, FTextStream &ti, bool isExample);
/** The id of a page or example: its file base, "_" and its name for a grouped page, and
 *  "indexpage" for the base "index". */
QCString pageId(PageDef *pd);
/** Writes combine.xslt, the style sheet that merges index.xml and the compound files. */
void writeCombineScript();

} // namespace xmlexport

#endif
