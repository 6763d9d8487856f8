#ifndef DEFINITION_H
#define DEFINITION_H

#include <memory>
#include <vector>

#include "qcstring.h"
#include "qstrlist.h"
#include "sortdict.h"
#include "types.h"

class FileDef;
class GroupDef;
class MemberDef;
class MemberSDict;
class OutputList;
class SectionDict;
class SectionInfoList;
struct DefinitionImpl;
struct ListItemInfo;

/** Root of everything the symbol map can hold: a single definition or a list of them. */
class DefinitionIntf
{
public:
  enum DefType
  {
    TypeClass = 0,
    TypeFile = 1,
    TypeNamespace = 2,
    TypeMember = 3,
    TypeGroup = 4,
    TypePackage = 5,
    TypePage = 6,
    TypeDir = 7,
    TypeSymbolList = 8
  };
  DefinitionIntf() = default;
  DefinitionIntf(const DefinitionIntf &) = default;
  DefinitionIntf &operator=(const DefinitionIntf &) = default;
  virtual ~DefinitionIntf() = default;
  virtual DefType definitionType() const = 0;
};

/** A documentation text with the place it came from. */
struct DocInfo
{
  QCString doc;
  int line = 1;
  QCString file;
};

/** The brief description, its plain-text tooltip and where it came from. */
struct BriefInfo
{
  QCString doc;
  QCString tooltip;
  int line = 1;
  QCString file;
};

/** Where the body of a symbol lies in a source file. */
struct BodyInfo
{
  int startLine = -1;
  int endLine = -1;
  FileDef *fileDef = nullptr; // not owned
};

/** The groups a symbol belongs to, in the order added; never owns them.
 *  Sorted, the groups are ordered by their titles (case-sensitive). */
class GroupList : public SList<GroupDef>
{
public:
  int compareItems(const GroupDef *g1, const GroupDef *g2) const override;
};

/** Base of every documented symbol of the model.
 *
 *  A definition made with its symbol flag registers itself in the global symbol
 *  map (Quorvex::symbolMap) under its unqualified name and leaves it again when
 *  destroyed. */
class Definition : public DefinitionIntf
{
public:
  Definition(const char *df, int dl, int dc, const char *name, const char *b = nullptr,
             const char *d = nullptr, bool isSymbol = true);
  ~Definition() override;
  Definition &operator=(const Definition &) = delete;

  // ---- overridable operations ----
  virtual QCString displayName(bool includeScope = true) const = 0;
  virtual QCString qualifiedName() const;
  virtual QCString getOutputFileBase() const = 0;
  virtual QCString anchor() const = 0;
  virtual QCString getSourceFileBase() const;
  virtual bool hasDocumentation() const;
  virtual bool hasUserDocumentation() const;
  virtual bool isLinkableInProject() const = 0;
  virtual bool isLinkable() const = 0;
  virtual bool isVisibleInProject() const;
  virtual bool isVisible() const;
  virtual QCString getReference() const;
  virtual bool isReference() const;
  virtual Definition *findInnerCompound(const char *name);
  virtual Definition *getOuterScope() const;
  virtual void setDocumentation(const char *d, const char *docFile, int docLine,
                                bool stripWhiteSpace = true);
  virtual void setBriefDescription(const char *b, const char *briefFile, int briefLine);
  virtual void setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine);
  virtual void addInnerCompound(Definition *d);
  virtual void setOuterScope(Definition *d);
  virtual void setHidden(bool b);
  virtual void writeQuickMemberLinks(OutputList &ol, MemberDef *md) const;
  virtual void writeSummaryLinks(OutputList &ol);

  // ---- construction and identity ----
  const QCString &name() const { return m_name; }
  void setName(const char *name);
  const QCString &localName() const;
  void setLocalName(const QCString name);
  const QCString &symbolName() const { return m_symbolName; }
  QCString getDefFileName() const;
  QCString getDefFileExtension() const;
  int getDefLine() const { return m_defLine; }
  int getDefColumn() const { return m_defColumn; }
  QCString id() const;
  void setId(const char *id);
  SrcLangExt getLanguage() const;
  void setLanguage(SrcLangExt lang);
  bool isHidden() const;
  bool isArtificial() const;
  void setArtificial(bool b);
  void setReference(const char *r);
  /** The output file name of \a name; names from tag files are kept as they are. */
  QCString convertNameToFile(const char *name, bool allowDots = false) const;

  // ---- documentation ----
  QCString documentation() const;
  int docLine() const;
  QCString docFile() const;
  QCString briefDescription(bool abbr = false) const;
  QCString briefDescriptionAsTooltip() const;
  int briefLine() const;
  QCString briefFile() const;
  QCString inbodyDocumentation() const;
  int inbodyLine() const;
  QCString inbodyFile() const;

  // ---- body and source references ----
  void setBodySegment(int bls, int ble);
  void setBodyDef(FileDef *fd);
  int getStartBodyLine() const;
  int getEndBodyLine() const;
  FileDef *getBodyDef() const;
  void addSourceReferencedBy(MemberDef *md);
  void addSourceReferences(MemberDef *md);
  MemberSDict *getReferencedByMembers() const;
  MemberSDict *getReferencesMembers() const;

  // ---- scope, groups and cross-reference items ----
  QCString pathFragment() const;
  void makePartOfGroup(GroupDef *gd);
  GroupList *partOfGroups() const;
  void setRefItems(const std::vector<ListItemInfo> *sli);
  void mergeRefItems(Definition *d);
  std::vector<ListItemInfo> *xrefListItems() const;

  // ---- sections and anchors ----
  /** Attaches the anchors found in this symbol's documentation (records stay the
   *  global section dictionary's). */
  void addSectionsToDefinition(const SectionInfoList *anchorList);
  bool hasSections() const;
  void addSectionsToIndex();
  void writeToc(OutputList &ol);
  void writeDocAnchorsToTagFile();
  SectionDict *getSectionDict() const;

  // ---- source links, inline code and navigation path ----
  /** The "Definition at line N of file F." sentence, linked into the source pages. */
  void writeSourceDef(OutputList &ol, const char *scopeName);
  /** The members this symbol's body uses (REFERENCES_RELATION). */
  void writeSourceRefs(OutputList &ol, const char *scopeName);
  /** The members whose bodies use this symbol (REFERENCED_BY_RELATION). */
  void writeSourceReffedBy(OutputList &ol, const char *scopeName);
  /** The symbol's body as highlighted code (INLINE_SOURCES). */
  void writeInlineCode(OutputList &ol, const char *scopeName);
  /** The trail of enclosing scopes as HTML list items. */
  QCString navigationPathAsString() const;
  /** The navigation block of a page; HTML only. */
  void writeNavigationPath(OutputList &ol) const;

  /** How many times a symbol has left the global symbol map so far. Symbols only join the
   *  end of their name's list otherwise, so a list of the same length holds the same ones. */
  static unsigned long symbolMapRemovals();

protected:
  Definition(const Definition &d);

private:
  static void addToMap(const char *name, Definition *d);
  static void removeFromMap(Definition *d);
  void _setSymbolName(const QCString &name) { m_symbolName = name; }
  bool _docsAlreadyAdded(const QCString &doc);
  void _setDocumentation(const char *d, const char *docFile, int docLine, bool stripWhiteSpace,
                         bool atTop);
  void _setBriefDescription(const char *b, const char *briefFile, int briefLine);
  void _setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine);
  int _getXRefListId(const char *listName) const;
  void _writeSourceRefList(OutputList &ol, const char *scopeName, const QCString &text,
                           MemberSDict *members, bool funcOnly);

  std::unique_ptr<DefinitionImpl> m_impl;
  QCString m_name;
  bool m_isSymbol = false;
  QCString m_symbolName;
  int m_defLine = 0;
  int m_defColumn = 0;
};

/** All definitions registered under one key of the symbol map, in registration
 *  order; never owns them. Sorted, they are ordered by name, ignoring case. */
class DefinitionList : public SList<Definition>, public DefinitionIntf
{
public:
  DefType definitionType() const override { return TypeSymbolList; }
  int compareItems(const Definition *d1, const Definition *d2) const override
  {
    return qstricmp(d1->name(), d2->name());
  }
};

using DefinitionListIterator = SList<Definition>::Iterator;

/** True when \a name matches one of \a patterns in the way EXCLUDE_SYMBOLS
 *  patterns are matched ("*" wild cards, "^" and "$" anchors, whole words). */
bool matchSymbolPatterns(const QStrList &patterns, const char *name);

/** Reads the body of a symbol from \a fileName (through FILTER_SOURCE_FILES filters) from the
 *  first "{" or lone ":" at or after \a startLine to \a endLine, into \a result. The lines are
 *  updated to the lines actually read. False when no body start was found; languages without
 *  braces (VHDL, Tcl, Python, Fortran) take whole lines and give true. */
bool readCodeFragment(const char *fileName, int &startLine, int &endLine, QCString &result);

/** True when the run writes a tag file (GENERATE_TAGFILE is set). */
bool tagFileWanted();

/** The marker ("\\_fileline LINE FILE" and a line end) that makes the documentation text after
 *  it count its lines from \a line of \a fileName, so that warnings about text joined or copied
 *  from elsewhere name the place it was written; empty when that place is not known. */
QCString docFileLineMarker(const QCString &fileName, int line);

#endif
