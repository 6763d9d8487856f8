#ifndef DOCBOOKWRITERS_H
#define DOCBOOKWRITERS_H

// The element writers and sinks of the DocBook export. Internal to the DocBook exporter: only
// its own units (and their tests) include this header. They live in a namespace of their own,
// since the XML export has writers of the same names and shapes.
//
// Every text taken from the model, the file system or the configuration is written through
// writeXMLText (content) or writeXMLAttribute (attribute values), and every "xml:id" and
// "linkend" is formed by docbookId, so no name, path or comment can end an element or an
// attribute, and every id is an NCName.

#include "markuptextgen.h"
#include "outputgen.h"
#include "qcstring.h"

class ArgumentList;
class ClassDef;
class ClassSDict;
class Definition;
class DirList;
class FileDef;
class FileList;
class DirDef;
class FTextStream;
class GroupDef;
class GroupList;
class MemberDef;
class MemberList;
class NamespaceDef;
class NamespaceSDict;
class PageDef;
class PageSDict;

namespace docbookexport
{

/** The code sink of the code fragments in documentation: escaped code text with blanks as
 *  character references, line numbers (linked when they belong to a member) and every
 *  highlighting class as "emphasis". Lives for one documentation block. */
class DocbookCodeGenerator : public CodeOutputInterface
{
public:
  explicit DocbookCodeGenerator(FTextStream &t);
  ~DocbookCodeGenerator() override = default;

  void codify(const char *text) override;
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override;
  void writeLineNumber(const char *extRef, const char *compId, const char *anchorId,
                       int l) override;
  void startCodeLine(bool) override;
  void endCodeLine() override;
  void startCodeAnchor(const char *id) override;
  void endCodeAnchor() override;
  void startFontClass(const char *) override;
  void endFontClass() override;
  void writeCodeAnchor(const char *) override {}
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}

private:
  FTextStream &m_t;
  QCString m_refId;
  int m_lineNumber = -1;
  int col = 0;
  bool m_insideCodeLine = false;
};

/** The sink of linkified text: escaped text and "link" elements, never a line break. */
class TextGeneratorDocbookImpl : public MarkupTextGenerator
{
public:
  explicit TextGeneratorDocbookImpl(FTextStream &t);
};

// --- shared writers

/** One "link" element to \a compoundId, or to its member \a anchorId when that is not null.
 *  A target in another project's tag file (\a extRef) has no id in this book: its text is
 *  written alone. No tooltip is written. */
void writeDocbookLink(FTextStream &t, const char *extRef, const char *compoundId,
                      const char *anchorId, const char *text, const char *tooltip);
/** A template head ("template <class T, int N = 3>") in a paragraph at \a indent blanks, its
 *  types and defaults linkified; nothing for a null list. */
void writeTemplateArgumentList(const ArgumentList *al, FTextStream &t, Definition *scope,
                               FileDef *fileScope, int indent);
void writeTemplateList(ClassDef *cd, FTextStream &t);
/** The parsed documentation \a text as DocBook, without an enclosing element; nothing (and no
 *  parse) for a text of white space only. \a singleLine: a one-line text, as a brief. */
void writeDocbookDocBlock(FTextStream &t, const QCString &fileName, int lineNr, Definition *scope,
                          MemberDef *md, const QCString &text, bool singleLine = false);
/** What writeDocbookDocBlock writes for \a text, or an empty string when that is white space
 *  only: a caller whose element needs a block sees whether it has one. */
QCString docbookDocBlock(const QCString &fileName, int lineNr, Definition *scope, MemberDef *md,
                         const QCString &text, bool singleLine = false);
/** The brief description of \a md rendered as the other formats render it (links, code,
 *  emphasis) for a member list or an entry's title line: the content of its one paragraph, on
 *  one line, with \a isInline set; a brief whose paragraph holds blocks (a list, a table, a
 *  heading) or that makes more than one gives
 *  them as they are. Empty when it writes nothing. */
QCString docbookMemberBrief(MemberDef *md, bool &isInline);
/** Code text with blanks as "&#32;" and tabs expanded at the column \a col counts (in
 *  characters); advances \a col. */
void writeDocbookCodeString(FTextStream &t, const char *s, int &col);
/** Whether the namespace \a nd gets a file of its own (and so may be linked): not one of
 *  another project, not hidden, and not made up for a used or imported name with nothing in
 *  it; one made up that holds something keeps its file, so its contents are not lost. */
bool hasDocbookFile(const NamespaceDef *nd);
QCString classOutputFileBase(const ClassDef *cd);
QCString memberOutputFileBase(const MemberDef *md);

// --- member and section elements

/** \a md as seen from the compound \a def: its declaration entry, or (\a detailed) its
 *  detailed entry, which only the compound whose file documents the member writes. Hidden
 *  members and enum values write nothing. */
void generateDocbookForMember(MemberDef *md, FTextStream &t, Definition *def, bool detailed);
/** The list \a ml of \a d with its heading; nothing when no member of it is written. A
 *  \a header replaces the summary title, a \a documentation is written as its description. */
void generateDocbookSection(Definition *d, FTextStream &t, MemberList *ml, bool detailed,
                            const char *header = nullptr, const char *documentation = nullptr);
void writeInnerClasses(const ClassSDict *cl, FTextStream &t);
void writeInnerNamespaces(const NamespaceSDict *nl, FTextStream &t);
void writeInnerFiles(const FileList *fl, FTextStream &t);
void writeInnerDirs(const DirList *dl, FTextStream &t);
void writeInnerGroups(const GroupList *gl, FTextStream &t);
/** XInclude references to the files of the pages or groups, relative to the file of base
 *  \a holder that holds them. */
void writeInnerPages(const PageSDict *pl, FTextStream &t, const char *holder);
/** A group in several groups stands once in the book: in the first of them, so \a parent (the
 *  group of \a holder) includes only the subgroups it is the first group of. */
void writeInnerGroupFiles(const GroupList *gl, FTextStream &t, const char *holder,
                          const GroupDef *parent = nullptr);

// --- compound files

/** The file base of the DocBook file of a page or example: its output file base, "_" and its
 *  name after it when the page is grouped, and "mainpage" for "index". */
QCString docbookPageName(const PageDef *pd);
/** The start of the file of a page without parent page: a "chapter", with the id \a id
 *  unless that is empty. */
void writeDocbookHeaderMainpage(FTextStream &t, const QCString &id = QCString());
void writeDocbookHeader_ID(FTextStream &t, const QCString &id);
/** Each writes the compound's file into DOCBOOK_OUTPUT and appends the line that includes it
 *  to the book stream \a ti (a sub-group's, a sub-page's and a grouped page's file is included
 *  by its parent's file instead). */
void generateDocbookForClass(ClassDef *cd, FTextStream &ti);
void generateDocbookForNamespace(NamespaceDef *nd, FTextStream &ti);
void generateDocbookForFile(FileDef *fd, FTextStream &ti);
void generateDocbookForGroup(GroupDef *gd, FTextStream &ti);
void generateDocbookForDir(DirDef *dd, FTextStream &ti);
void generateDocbookForPage(PageDef *pd, FTextStream &ti, bool isExample);

} // namespace docbookexport

#endif
