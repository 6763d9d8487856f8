#ifndef DOCNODE_H
#define DOCNODE_H

#include <memory>

#include "docnodelist.h"
#include "docvisitor.h"
#include "htmlattrib.h"
#include "qcstring.h"

class Definition;
class MemberDef;

/** Base of every node of a parsed documentation tree. */
class DocNode
{
public:
  enum Kind
  {
    Kind_Root = 0,
    Kind_Word = 1,
    Kind_WhiteSpace = 2,
    Kind_Para = 3,
    Kind_AutoList = 4,
    Kind_AutoListItem = 5,
    Kind_Symbol = 6,
    Kind_URL = 7,
    Kind_StyleChange = 8,
    Kind_SimpleSect = 9,
    Kind_Title = 10,
    Kind_SimpleList = 11,
    Kind_SimpleListItem = 12,
    Kind_Section = 13,
    Kind_Verbatim = 14,
    Kind_XRefItem = 15,
    Kind_HtmlList = 16,
    Kind_HtmlListItem = 17,
    Kind_HtmlDescList = 18,
    Kind_HtmlDescData = 19,
    Kind_HtmlDescTitle = 20,
    Kind_HtmlTable = 21,
    Kind_HtmlRow = 22,
    Kind_HtmlCell = 23,
    Kind_HtmlCaption = 24,
    Kind_LineBreak = 25,
    Kind_HorRuler = 26,
    Kind_Anchor = 27,
    Kind_IndexEntry = 28,
    Kind_Internal = 29,
    Kind_HRef = 30,
    Kind_Include = 31,
    Kind_IncOperator = 32,
    Kind_HtmlHeader = 33,
    Kind_Image = 34,
    Kind_DotFile = 35,
    Kind_Link = 36,
    Kind_Ref = 37,
    Kind_Formula = 38,
    Kind_SecRefItem = 39,
    Kind_SecRefList = 40,
    Kind_SimpleSectSep = 41,
    Kind_LinkedWord = 42,
    Kind_ParamSect = 43,
    Kind_ParamList = 44,
    Kind_InternalRef = 45,
    Kind_Copy = 46,
    Kind_Text = 47,
    Kind_MscFile = 48,
    Kind_HtmlBlockQuote = 49,
    Kind_VhdlFlow = 50
  };

  DocNode(const DocNode &) = delete;
  DocNode &operator=(const DocNode &) = delete;
  virtual ~DocNode() = default;
  // every node of every kind comes from the per-thread node cache of docnodelist.h
  static void *operator new(size_t size) { return docnodelist_detail::getNode(size); }
  static void operator delete(void *p, size_t size) { docnodelist_detail::putNode(p, size); }
  virtual Kind kind() const = 0;
  /** Walks this node's subtree with \a v. */
  virtual void accept(DocVisitor *v) = 0;

  DocNode *parent() const { return m_parent; }
  void setParent(DocNode *parent) { m_parent = parent; }
  bool isPreformatted() const { return m_insidePre; }
  void setInsidePreformatted(bool p) { m_insidePre = p; }

protected:
  explicit DocNode(DocNode *parent) : m_parent(parent) {}

private:
  DocNode *m_parent = nullptr; // not owned
  bool m_insidePre = false;
};

using DocNodeList = DocOwnList<DocNode>;

/** The child list and the default walk of a composite node \a T. */
template <class T> class CompAccept
{
public:
  DocNodeList &children() { return m_children; }
  const DocNodeList &children() const { return m_children; }

protected:
  CompAccept() = default;
  ~CompAccept() = default; // never deleted through this base
  void accept(T *obj, DocVisitor *v)
  {
    v->visitPre(obj);
    for (DocNode *n : m_children)
      n->accept(v);
    v->visitPost(obj);
  }

  DocNodeList m_children;
};

// ---------------------------------------------------------------------------------------------
// Leaf nodes

class DocWord : public DocNode
{
public:
  DocWord(DocNode *parent, const QCString &word);
  DocWord(DocNode *parent, QCString &&word);
  Kind kind() const override { return Kind_Word; }
  void accept(DocVisitor *v) override { v->visit(this); }
  const QCString &word() const { return m_word; }

private:
  QCString m_word;
};

class DocLinkedWord : public DocNode
{
public:
  DocLinkedWord(DocNode *parent, const QCString &word, const QCString &ref, const QCString &file,
                const QCString &anchor, const QCString &tooltip);
  Kind kind() const override { return Kind_LinkedWord; }
  void accept(DocVisitor *v) override { v->visit(this); }
  const QCString &word() const { return m_word; }
  const QCString &ref() const { return m_ref; }
  const QCString &file() const { return m_file; }
  const QCString &relPath() const { return m_relPath; }
  const QCString &anchor() const { return m_anchor; }
  const QCString &tooltip() const { return m_tooltip; }

private:
  QCString m_word;
  QCString m_ref;
  QCString m_file;
  QCString m_relPath;
  QCString m_anchor;
  QCString m_tooltip;
};

class DocWhiteSpace : public DocNode
{
public:
  DocWhiteSpace(DocNode *parent, const QCString &chars) : DocNode(parent), m_chars(chars) {}
  Kind kind() const override { return Kind_WhiteSpace; }
  void accept(DocVisitor *v) override { v->visit(this); }
  const QCString &chars() const { return m_chars; }

private:
  QCString m_chars;
};

class DocSymbol : public DocNode
{
public:
  enum SymType
  {
    Unknown = 0,
    BSlash,
    At,
    Less,
    Greater,
    Amp,
    Dollar,
    Hash,
    DoubleColon,
    Percent,
    Copy,
    Tm,
    Reg,
    Apos,
    Quot,
    Uml,
    Acute,
    Grave,
    Circ,
    Tilde,
    Szlig,
    Cedil,
    Ring,
    Nbsp,
    Slash,
    Lsquo,
    Rsquo,
    Ldquo,
    Rdquo,
    Ndash,
    Mdash,
    Aelig,
    AElig,
    GrkGamma,
    GrkDelta,
    GrkTheta,
    GrkLambda,
    GrkXi,
    GrkPi,
    GrkSigma,
    GrkUpsilon,
    GrkPhi,
    GrkPsi,
    GrkOmega,
    Grkalpha,
    Grkbeta,
    Grkgamma,
    Grkdelta,
    Grkepsilon,
    Grkzeta,
    Grketa,
    Grktheta,
    Grkiota,
    Grkkappa,
    Grklambda,
    Grkmu,
    Grknu,
    Grkxi,
    Grkpi,
    Grkrho,
    Grksigma,
    Grktau,
    Grkupsilon,
    Grkphi,
    Grkchi,
    Grkpsi,
    Grkomega,
    Grkvarsigma,
    Section,
    Degree,
    Prime,
    DoublePrime,
    Infinity,
    EmptySet,
    PlusMinus,
    Times,
    Minus,
    CenterDot,
    Partial,
    Nabla,
    SquareRoot,
    Perpendicular,
    Sum,
    Integral,
    Product,
    Similar,
    Approx,
    NotEqual,
    Equivalent,
    Proportional,
    LessEqual,
    GreaterEqual,
    LeftArrow,
    RightArrow,
    SetIn,
    SetNotIn,
    LeftCeil,
    RightCeil,
    LeftFloor,
    RightFloor,
    Pipe
  };

  DocSymbol(DocNode *parent, SymType s, char letter = 0)
      : DocNode(parent), m_symbol(s), m_letter(letter)
  {
  }
  Kind kind() const override { return Kind_Symbol; }
  void accept(DocVisitor *v) override { v->visit(this); }
  SymType symbol() const { return m_symbol; }
  char letter() const { return m_letter; }
  /** Maps an entity text such as "&copy;" to its symbol; an accented letter also sets
   *  \a letter. Gives Unknown, and leaves \a letter alone, for any other text. */
  static SymType decodeSymbol(const QCString &symName, char *letter);
  /** The named HTML entity of a symbol that has one ("&copy;", "&alpha;", "&le;", ...); null
   *  for the ASCII symbols, the trade and registered marks, the accented letters and
   *  Unknown. */
  static const char *entityText(SymType s);
  /** The text of the ASCII symbols (backslash to pipe, quotes, "<", ">", "&"), with "<", ">"
   *  and "&" escaped for HTML; null for the others. */
  static const char *asciiHtmlText(SymType s);
  /** The entity ending of an accented letter ("uml;", "acute;", ... "slash;"), written after
   *  "&" and the letter; null for the other symbols. */
  static const char *accentEnding(SymType s);
  /** The symbol's character as UTF-8 text: for a letter with a mark (Uml to Slash) that of
   *  \a letter with the mark, null when ISO 8859-1 has no such letter; null for the ASCII
   *  symbols and Unknown. */
  static const char *utf8Text(SymType s, char letter = 0);

private:
  SymType m_symbol;
  char m_letter;
};

class DocURL : public DocNode
{
public:
  DocURL(DocNode *parent, const QCString &url, bool isEmail)
      : DocNode(parent), m_url(url), m_isEmail(isEmail)
  {
  }
  Kind kind() const override { return Kind_URL; }
  void accept(DocVisitor *v) override { v->visit(this); }
  const QCString &url() const { return m_url; }
  bool isEmail() const { return m_isEmail; }

private:
  QCString m_url;
  bool m_isEmail;
};

class DocStyleChange : public DocNode
{
public:
  enum Style
  {
    Bold = 0,
    Italic = 1,
    Code = 2,
    Center = 3,
    Small = 4,
    Subscript = 5,
    Superscript = 6,
    Preformatted = 7,
    Span = 8,
    Div = 9
  };
  /** \a position is the depth of the parser's node stack when the style changed. */
  DocStyleChange(DocNode *parent, uint position, Style s, bool enable,
                 const HtmlAttribList *attribs = nullptr)
      : DocNode(parent), m_position(position), m_style(s), m_enable(enable)
  {
    if (attribs) m_attribs = *attribs;
  }
  Kind kind() const override { return Kind_StyleChange; }
  void accept(DocVisitor *v) override { v->visit(this); }
  uint position() const { return m_position; }
  Style style() const { return m_style; }
  bool enable() const { return m_enable; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  const char *styleString() const;

private:
  uint m_position;
  Style m_style;
  bool m_enable;
  HtmlAttribList m_attribs;
};

class DocVerbatim : public DocNode
{
public:
  enum Type
  {
    Code = 0,
    HtmlOnly = 1,
    ManOnly = 2,
    LatexOnly = 3,
    RtfOnly = 4,
    XmlOnly = 5,
    Verbatim = 6,
    Dot = 7,
    Msc = 8,
    DocbookOnly = 9
  };
  DocVerbatim(DocNode *parent, const QCString &context, const QCString &text, Type t,
              bool isExample, const QCString &exampleFile, const QCString &lang = QCString());
  Kind kind() const override { return Kind_Verbatim; }
  void accept(DocVisitor *v) override { v->visit(this); }
  const QCString &context() const { return m_context; }
  const QCString &text() const { return m_text; }
  Type type() const { return m_type; }
  bool isExample() const { return m_isExample; }
  const QCString &exampleFile() const { return m_exampleFile; }
  const QCString &relPath() const { return m_relPath; }
  const QCString &language() const { return m_lang; }
  /** True for the code of a Markdown page, which is shown as written, comments and all. */
  bool keepsComments() const { return m_keepsComments; }
  void setKeepsComments(bool b) { m_keepsComments = b; }

private:
  QCString m_context;
  QCString m_text;
  Type m_type;
  bool m_keepsComments = false;
  bool m_isExample;
  QCString m_exampleFile;
  QCString m_relPath;
  QCString m_lang;
};

class DocLineBreak : public DocNode
{
public:
  explicit DocLineBreak(DocNode *parent) : DocNode(parent) {}
  Kind kind() const override { return Kind_LineBreak; }
  void accept(DocVisitor *v) override { v->visit(this); }
};

class DocHorRuler : public DocNode
{
public:
  explicit DocHorRuler(DocNode *parent) : DocNode(parent) {}
  Kind kind() const override { return Kind_HorRuler; }
  void accept(DocVisitor *v) override { v->visit(this); }
};

class DocSimpleSectSep : public DocNode
{
public:
  explicit DocSimpleSectSep(DocNode *parent) : DocNode(parent) {}
  Kind kind() const override { return Kind_SimpleSectSep; }
  void accept(DocVisitor *v) override { v->visit(this); }
};

class DocAnchor : public DocNode
{
public:
  /** \a newAnchor: the anchor is defined here rather than referring to a known label. */
  DocAnchor(DocNode *parent, const QCString &id, bool newAnchor);
  Kind kind() const override { return Kind_Anchor; }
  void accept(DocVisitor *v) override { v->visit(this); }
  const QCString &anchor() const { return m_anchor; }
  const QCString &file() const { return m_file; }

private:
  QCString m_anchor;
  QCString m_file;
};

class DocInclude : public DocNode
{
public:
  enum Type
  {
    Include = 0,
    DontInclude = 1,
    VerbInclude = 2,
    HtmlInclude = 3,
    IncWithLines = 4,
    Snippet = 5
  };
  DocInclude(DocNode *parent, const QCString &file, const QCString &context, Type t, bool isExample,
             const QCString &exampleFile, const QCString &blockId)
      : DocNode(parent), m_file(file), m_context(context), m_type(t), m_isExample(isExample),
        m_exampleFile(exampleFile), m_blockId(blockId)
  {
  }
  Kind kind() const override { return Kind_Include; }
  void accept(DocVisitor *v) override { v->visit(this); }
  const QCString &file() const { return m_file; }
  /** The file name from its last dot on, dot included; empty without a dot. */
  QCString extension() const;
  const QCString &context() const { return m_context; }
  const QCString &text() const { return m_text; }
  Type type() const { return m_type; }
  bool isExample() const { return m_isExample; }
  const QCString &exampleFile() const { return m_exampleFile; }
  const QCString &blockId() const { return m_blockId; }
  /** Reads the file; the texts that the include operators work on come from here. */
  void parse();

private:
  QCString m_file;
  QCString m_context;
  QCString m_text;
  Type m_type;
  bool m_isExample;
  QCString m_exampleFile;
  QCString m_blockId;
};

class DocIncOperator : public DocNode
{
public:
  enum Type
  {
    Line = 0,
    SkipLine = 1,
    Skip = 2,
    Until = 3
  };
  DocIncOperator(DocNode *parent, Type t, const QCString &pattern, const QCString &context,
                 bool isExample, const QCString &exampleFile)
      : DocNode(parent), m_type(t), m_pattern(pattern), m_context(context), m_isExample(isExample),
        m_exampleFile(exampleFile)
  {
  }
  Kind kind() const override { return Kind_IncOperator; }
  void accept(DocVisitor *v) override { v->visit(this); }
  Type type() const { return m_type; }
  const QCString &text() const { return m_text; }
  const QCString &pattern() const { return m_pattern; }
  const QCString &context() const { return m_context; }
  bool isFirst() const { return m_isFirst; }
  bool isLast() const { return m_isLast; }
  void markFirst(bool v = true) { m_isFirst = v; }
  void markLast(bool v = true) { m_isLast = v; }
  bool isExample() const { return m_isExample; }
  const QCString &exampleFile() const { return m_exampleFile; }
  /** Selects the lines of the current include text that the pattern picks. */
  void parse();

private:
  Type m_type;
  QCString m_text;
  QCString m_pattern;
  QCString m_context;
  bool m_isFirst = false;
  bool m_isLast = false;
  bool m_isExample;
  QCString m_exampleFile;
};

class DocFormula : public DocNode
{
public:
  /** \a id is the formula number of the "\form#" command. */
  DocFormula(DocNode *parent, int id);
  Kind kind() const override { return Kind_Formula; }
  void accept(DocVisitor *v) override { v->visit(this); }
  const QCString &name() const { return m_name; }
  const QCString &text() const { return m_text; }
  const QCString &relPath() const { return m_relPath; }
  int id() const { return m_id; }
  /** Display formulas start with a backslash; everything else is written in line. */
  bool isInline() const { return m_text.isEmpty() || m_text.at(0) != '\\'; }

private:
  QCString m_name;
  QCString m_text;
  QCString m_relPath;
  int m_id;
};

class DocIndexEntry : public DocNode
{
public:
  DocIndexEntry(DocNode *parent, Definition *scope, MemberDef *md)
      : DocNode(parent), m_scope(scope), m_member(md)
  {
  }
  Kind kind() const override { return Kind_IndexEntry; }
  void accept(DocVisitor *v) override { v->visit(this); }
  const QCString &entry() const { return m_entry; }
  Definition *scope() const { return m_scope; }
  MemberDef *member() const { return m_member; }
  /** Reads the entry text to the end of the line. */
  int parse();

private:
  QCString m_entry;
  Definition *m_scope; // not owned
  MemberDef *m_member; // not owned
};

class DocCite : public DocNode
{
public:
  DocCite(DocNode *parent, const QCString &target, const QCString &context);
  Kind kind() const override { return Kind_Ref; } // a citation is written as a reference
  void accept(DocVisitor *v) override { v->visit(this); }
  const QCString &file() const { return m_file; }
  const QCString &relPath() const { return m_relPath; }
  const QCString &ref() const { return m_ref; }
  const QCString &anchor() const { return m_anchor; }
  const QCString &text() const { return m_text; }

private:
  QCString m_file;
  QCString m_relPath;
  QCString m_ref;
  QCString m_anchor;
  QCString m_text;
};

/** Stands for copied documentation while parsing; replaced by what it copies. */
class DocCopy : public DocNode
{
public:
  DocCopy(DocNode *parent, const QCString &link, bool copyBrief, bool copyDetails)
      : DocNode(parent), m_link(link), m_copyBrief(copyBrief), m_copyDetails(copyDetails)
  {
  }
  Kind kind() const override { return Kind_Copy; }
  void accept(DocVisitor *) override {} // never part of a finished tree
  const QCString &link() const { return m_link; }
  /** Parses the target's documentation into \a children. */
  void parse(DocNodeList &children);

private:
  QCString m_link;
  bool m_copyBrief;
  bool m_copyDetails;
};

// ---------------------------------------------------------------------------------------------
// Composite nodes

/** The root of a parsed documentation block. */
class DocRoot : public CompAccept<DocRoot>, public DocNode
{
public:
  DocRoot(bool indent, bool singleLine)
      : DocNode(nullptr), m_indent(indent), m_singleLine(singleLine)
  {
  }
  Kind kind() const override { return Kind_Root; }
  void accept(DocVisitor *v) override { CompAccept<DocRoot>::accept(this, v); }
  bool indent() const { return m_indent; }
  bool singleLine() const { return m_singleLine; }
  bool isEmpty() const { return m_children.isEmpty(); }
  void parse();

private:
  bool m_indent;
  bool m_singleLine;
};

/** The root of a parsed plain text. */
class DocText : public CompAccept<DocText>, public DocNode
{
public:
  DocText() : DocNode(nullptr) {}
  Kind kind() const override { return Kind_Text; }
  void accept(DocVisitor *v) override { CompAccept<DocText>::accept(this, v); }
  bool isEmpty() const { return m_children.isEmpty(); }
  void parse();
};

class DocTitle : public CompAccept<DocTitle>, public DocNode
{
public:
  explicit DocTitle(DocNode *parent) : DocNode(parent) {}
  Kind kind() const override { return Kind_Title; }
  void accept(DocVisitor *v) override { CompAccept<DocTitle>::accept(this, v); }
  /** Reads the title up to the end of the line. */
  void parse();
  /** The whole of \a title becomes one word. */
  void parseFromString(const QCString &title);
};

class DocSection : public CompAccept<DocSection>, public DocNode
{
public:
  DocSection(DocNode *parent, int level, const QCString &id)
      : DocNode(parent), m_level(level), m_id(id)
  {
  }
  Kind kind() const override { return Kind_Section; }
  void accept(DocVisitor *v) override { CompAccept<DocSection>::accept(this, v); }
  int level() const { return m_level; }
  const QCString &id() const { return m_id; }
  const QCString &title() const { return m_title; }
  const QCString &anchor() const { return m_anchor; }
  const QCString &file() const { return m_file; }
  /** Parses the section's paragraphs and deeper sections; returns the code that ended it. */
  int parse();

private:
  int m_level;
  QCString m_id;
  QCString m_title;
  QCString m_anchor;
  QCString m_file;
};

class DocAutoList : public CompAccept<DocAutoList>, public DocNode
{
public:
  DocAutoList(DocNode *parent, int indent, bool isEnumList, int depth)
      : DocNode(parent), m_indent(indent), m_isEnumList(isEnumList), m_depth(depth)
  {
  }
  Kind kind() const override { return Kind_AutoList; }
  void accept(DocVisitor *v) override { CompAccept<DocAutoList>::accept(this, v); }
  int indent() const { return m_indent; }
  bool isEnumList() const { return m_isEnumList; }
  int depth() const { return m_depth; }
  int parse();

private:
  int m_indent;
  bool m_isEnumList;
  int m_depth;
};

class DocAutoListItem : public CompAccept<DocAutoListItem>, public DocNode
{
public:
  DocAutoListItem(DocNode *parent, int indent, int num)
      : DocNode(parent), m_indent(indent), m_itemNum(num)
  {
  }
  Kind kind() const override { return Kind_AutoListItem; }
  void accept(DocVisitor *v) override { CompAccept<DocAutoListItem>::accept(this, v); }
  int itemNumber() const { return m_itemNum; }
  int parse();

private:
  int m_indent;
  int m_itemNum;
};

class DocSimpleSect : public CompAccept<DocSimpleSect>, public DocNode
{
public:
  enum Type
  {
    Unknown = 0,
    See = 1,
    Return = 2,
    Author = 3,
    Authors = 4,
    Version = 5,
    Since = 6,
    Date = 7,
    Note = 8,
    Warning = 9,
    Copyright = 10,
    Pre = 11,
    Post = 12,
    Invar = 13,
    Remark = 14,
    Attention = 15,
    User = 16,
    Rcs = 17
  };
  DocSimpleSect(DocNode *parent, Type t) : DocNode(parent), m_type(t) {}
  Kind kind() const override { return Kind_SimpleSect; }
  void accept(DocVisitor *v) override;
  Type type() const { return m_type; }
  const char *typeString() const;
  /** The heading phrase of a section of \a type in the output language; null for the types
   *  whose heading is their own title (User, Rcs) and for Unknown. */
  static QCString typeTitle(Type type);
  /** The kind word of a section of \a type in the XML and Perl-module exports: typeString's,
   *  but "authors" for Authors and "par" for User; empty for Unknown. */
  static const char *exportKind(Type type);

private:
  static const char *typeName(Type type);

public:
  /** The section's title, or null when it has none. */
  DocTitle *title() const { return m_title.get(); }
  void setTitle(std::unique_ptr<DocTitle> title) { m_title = std::move(title); }
  /** Parses one paragraph of the section, after the title of a "par" command. */
  int parse(bool userTitle, bool needsSeparator);
  /** Parses paragraphs up to the closing XML element. */
  int parseXml();
  /** Parses the section opened by an RCS keyword line. */
  int parseRcs();
  /** Adds \a word, resolved as a link where possible, to the last paragraph. */
  void appendLinkWord(const QCString &word);

private:
  Type m_type;
  std::unique_ptr<DocTitle> m_title;
};

class DocParamSect : public CompAccept<DocParamSect>, public DocNode
{
public:
  enum Type
  {
    Unknown = 0,
    Param = 1,
    RetVal = 2,
    Exception = 3,
    TemplateParam = 4
  };
  enum Direction
  {
    Unspecified = 0,
    In = 1,
    Out = 2,
    InOut = 3
  };
  DocParamSect(DocNode *parent, Type t) : DocNode(parent), m_type(t) {}
  Kind kind() const override { return Kind_ParamSect; }
  void accept(DocVisitor *v) override { CompAccept<DocParamSect>::accept(this, v); }
  Type type() const { return m_type; }
  bool hasInOutSpecifier() const { return m_hasInOutSpecifier; }
  bool hasTypeSpecifier() const { return m_hasTypeSpecifier; }
  /** Adds one entry; \a cmdName is the command, or in XML the parameter's name. */
  int parse(const QCString &cmdName, bool xmlContext, Direction d);

private:
  friend class DocParamList;
  Type m_type;
  [[maybe_unused]] Direction m_dir = Unspecified;
  bool m_hasInOutSpecifier = false;
  bool m_hasTypeSpecifier = false;
};

class DocPara : public CompAccept<DocPara>, public DocNode
{
public:
  explicit DocPara(DocNode *parent) : DocNode(parent) {}
  Kind kind() const override { return Kind_Para; }
  void accept(DocVisitor *v) override { CompAccept<DocPara>::accept(this, v); }
  bool isEmpty() const { return m_children.isEmpty(); }
  bool isFirst() const { return m_isFirst; }
  bool isLast() const { return m_isLast; }
  void markFirst(bool v = true) { m_isFirst = v; }
  void markLast(bool v = true) { m_isLast = v; }

  /** Parses one paragraph; returns the token kind or result code that ended it. */
  int parse();
  /** Runs the command \a cmdName; returns a result code, or a token kind to parse again. */
  int handleCommand(const QCString &cmdName);
  int handleHtmlStartTag(const QCString &tagName, const HtmlAttribList &tagHtmlAttribs);
  int handleHtmlEndTag(const QCString &tagName);
  int handleHtmlHeader(const HtmlAttribList &tagHtmlAttribs, int level);
  int handleSimpleSection(DocSimpleSect::Type t, bool xmlContext = false);
  int handleParamSection(const QCString &cmdName, DocParamSect::Type t, bool xmlContext,
                         int direction);
  int handleXRefItem();
  int handleStartCode();
  void handleCite();
  void handleIncludeOperator(const QCString &cmdName, DocIncOperator::Type t);
  void handleImage(const QCString &cmdName);
  void handleDotFile(const QCString &cmdName);
  void handleMscFile(const QCString &cmdName);
  void handleVhdlFlow();
  void handleLink(const QCString &cmdName, bool isJavaLink);
  void handleRef(const QCString &cmdName);
  void handleSection(const QCString &cmdName);
  void handleInclude(const QCString &cmdName, DocInclude::Type t);
  void handleInheritDoc();
  void inheritSectionDoc(DocNode *sect);
  /** Hands \a tokText as a token of kind \a tok to the shared inline handler. */
  bool injectToken(int tok, const QCString &tokText);

private:
  [[maybe_unused]] QCString m_sectionId;
  bool m_isFirst = false;
  bool m_isLast = false;
};

class DocSimpleList : public CompAccept<DocSimpleList>, public DocNode
{
public:
  explicit DocSimpleList(DocNode *parent) : DocNode(parent) {}
  Kind kind() const override { return Kind_SimpleList; }
  void accept(DocVisitor *v) override { CompAccept<DocSimpleList>::accept(this, v); }
  int parse();
};

/** An item of a simple list: exactly one paragraph, created with the item. */
class DocSimpleListItem : public DocNode
{
public:
  explicit DocSimpleListItem(DocNode *parent);
  Kind kind() const override { return Kind_SimpleListItem; }
  void accept(DocVisitor *v) override;
  DocPara *paragraph() const { return m_paragraph.get(); }
  int parse();

private:
  std::unique_ptr<DocPara> m_paragraph;
};

/** One entry of a parameter section: the names, their types and the description. */
class DocParamList : public DocNode
{
public:
  DocParamList(DocNode *parent, DocParamSect::Type t, DocParamSect::Direction d)
      : DocNode(parent), m_type(t), m_dir(d)
  {
  }
  Kind kind() const override { return Kind_ParamList; }
  void accept(DocVisitor *v) override;
  DocOwnList<DocPara> &paragraphs() { return m_paragraphs; }
  const DocOwnList<DocPara> &paragraphs() const { return m_paragraphs; }
  DocNodeList &parameters() { return m_params; }
  const DocNodeList &parameters() const { return m_params; }
  DocNodeList &paramTypes() { return m_paramTypes; }
  const DocNodeList &paramTypes() const { return m_paramTypes; }
  DocParamSect::Type type() const { return m_type; }
  DocParamSect::Direction direction() const { return m_dir; }
  bool isFirst() const { return m_isFirst; }
  bool isLast() const { return m_isLast; }
  void markFirst(bool v = true) { m_isFirst = v; }
  void markLast(bool v = true) { m_isLast = v; }
  /** Reads the names after \a cmdName and one description paragraph. */
  int parse(const QCString &cmdName);
  /** Takes \a paramName from the XML element and reads paragraphs up to its end. */
  int parseXml(const QCString &paramName);

private:
  DocOwnList<DocPara> m_paragraphs;
  DocNodeList m_params;
  DocNodeList m_paramTypes;
  DocParamSect::Type m_type;
  DocParamSect::Direction m_dir;
  bool m_isFirst = true;
  bool m_isLast = true;
  // Members are destroyed in reverse: the types, then the names, then the paragraphs.
};

class DocHtmlList : public CompAccept<DocHtmlList>, public DocNode
{
public:
  enum Type
  {
    Unordered = 0,
    Ordered = 1
  };
  DocHtmlList(DocNode *parent, const HtmlAttribList &attribs, Type t)
      : DocNode(parent), m_type(t), m_attribs(attribs)
  {
  }
  Kind kind() const override { return Kind_HtmlList; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlList>::accept(this, v); }
  Type type() const { return m_type; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();
  int parseXml();

private:
  Type m_type;
  HtmlAttribList m_attribs;
};

class DocHtmlListItem : public CompAccept<DocHtmlListItem>, public DocNode
{
public:
  DocHtmlListItem(DocNode *parent, const HtmlAttribList &attribs, int num)
      : DocNode(parent), m_attribs(attribs), m_itemNum(num)
  {
  }
  Kind kind() const override { return Kind_HtmlListItem; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlListItem>::accept(this, v); }
  int itemNumber() const { return m_itemNum; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();
  int parseXml();

private:
  HtmlAttribList m_attribs;
  int m_itemNum;
};

class DocHtmlDescList : public CompAccept<DocHtmlDescList>, public DocNode
{
public:
  DocHtmlDescList(DocNode *parent, const HtmlAttribList &attribs)
      : DocNode(parent), m_attribs(attribs)
  {
  }
  Kind kind() const override { return Kind_HtmlDescList; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlDescList>::accept(this, v); }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();

private:
  HtmlAttribList m_attribs;
};

class DocHtmlDescTitle : public CompAccept<DocHtmlDescTitle>, public DocNode
{
public:
  DocHtmlDescTitle(DocNode *parent, const HtmlAttribList &attribs)
      : DocNode(parent), m_attribs(attribs)
  {
  }
  Kind kind() const override { return Kind_HtmlDescTitle; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlDescTitle>::accept(this, v); }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();

private:
  HtmlAttribList m_attribs;
};

class DocHtmlDescData : public CompAccept<DocHtmlDescData>, public DocNode
{
public:
  explicit DocHtmlDescData(DocNode *parent) : DocNode(parent) {}
  Kind kind() const override { return Kind_HtmlDescData; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlDescData>::accept(this, v); }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();

private:
  HtmlAttribList m_attribs;
};

class DocHtmlCaption : public CompAccept<DocHtmlCaption>, public DocNode
{
public:
  DocHtmlCaption(DocNode *parent, const HtmlAttribList &attribs)
      : DocNode(parent), m_attribs(attribs)
  {
  }
  Kind kind() const override { return Kind_HtmlCaption; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlCaption>::accept(this, v); }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();

private:
  HtmlAttribList m_attribs;
};

class DocHtmlCell : public CompAccept<DocHtmlCell>, public DocNode
{
public:
  enum Alignment
  {
    Left = 0,
    Right = 1,
    Center = 2
  };
  DocHtmlCell(DocNode *parent, const HtmlAttribList &attribs, bool isHeading)
      : DocNode(parent), m_isHeading(isHeading), m_attribs(attribs)
  {
  }
  Kind kind() const override { return Kind_HtmlCell; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlCell>::accept(this, v); }
  bool isHeading() const { return m_isHeading; }
  bool isFirst() const { return m_isFirst; }
  bool isLast() const { return m_isLast; }
  void markFirst(bool v = true) { m_isFirst = v; }
  void markLast(bool v = true) { m_isLast = v; }
  int rowIndex() const { return m_rowIdx; }
  int columnIndex() const { return m_colIdx; }
  void setRowIndex(int idx) { m_rowIdx = idx; }
  void setColumnIndex(int idx) { m_colIdx = idx; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  /** Rows the cell spans, 0 (no span) up to 65534. */
  int rowSpan() const;
  /** Columns the cell spans, 1 up to 1000. */
  int colSpan() const;
  Alignment alignment() const;
  int parse();
  int parseXml();

private:
  bool m_isHeading;
  bool m_isFirst = false;
  bool m_isLast = false;
  HtmlAttribList m_attribs;
  int m_rowIdx = 0;
  int m_colIdx = 0;
};

class DocHtmlRow : public CompAccept<DocHtmlRow>, public DocNode
{
public:
  DocHtmlRow(DocNode *parent, const HtmlAttribList &attribs) : DocNode(parent), m_attribs(attribs)
  {
  }
  Kind kind() const override { return Kind_HtmlRow; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlRow>::accept(this, v); }
  uint numCells() const { return m_children.count(); }
  /** A row is a heading row when its first cell is a heading cell. */
  bool isHeading() const
  {
    DocNode *first = m_children.getFirst();
    return first && first->kind() == Kind_HtmlCell &&
           static_cast<DocHtmlCell *>(first)->isHeading();
  }
  int visibleCells() const { return m_visibleCells; }
  void setVisibleCells(int n) { m_visibleCells = n; }
  int rowIndex() const { return m_rowIdx; }
  void setRowIndex(int idx) { m_rowIdx = idx; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();
  /** An XML row; every cell of a \a isHeading row is a heading cell. */
  int parseXml(bool isHeading);

private:
  HtmlAttribList m_attribs;
  int m_visibleCells = -1;
  int m_rowIdx = -1;
};

class DocHtmlTable : public CompAccept<DocHtmlTable>, public DocNode
{
public:
  DocHtmlTable(DocNode *parent, const HtmlAttribList &attribs) : DocNode(parent), m_attribs(attribs)
  {
  }
  Kind kind() const override { return Kind_HtmlTable; }
  void accept(DocVisitor *v) override;
  uint numRows() const { return m_children.count(); }
  bool hasCaption() const { return m_caption != nullptr; }
  /** The caption, kept apart from the rows; null without one. */
  DocHtmlCaption *caption() const { return m_caption.get(); }
  void setCaption(std::unique_ptr<DocHtmlCaption> caption) { m_caption = std::move(caption); }
  int numColumns() const { return m_numCols; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();
  int parseXml();
  /** Places every cell in the grid of rows and columns, resolving the spans. */
  void computeTableGrid();

private:
  std::unique_ptr<DocHtmlCaption> m_caption;
  HtmlAttribList m_attribs;
  int m_numCols = 0;
};

class DocHtmlHeader : public CompAccept<DocHtmlHeader>, public DocNode
{
public:
  DocHtmlHeader(DocNode *parent, const HtmlAttribList &attribs, int level)
      : DocNode(parent), m_level(level), m_attribs(attribs)
  {
  }
  Kind kind() const override { return Kind_HtmlHeader; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlHeader>::accept(this, v); }
  int level() const { return m_level; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();

private:
  int m_level;
  HtmlAttribList m_attribs;
};

class DocHtmlBlockQuote : public CompAccept<DocHtmlBlockQuote>, public DocNode
{
public:
  DocHtmlBlockQuote(DocNode *parent, const HtmlAttribList &attribs)
      : DocNode(parent), m_attribs(attribs)
  {
  }
  Kind kind() const override { return Kind_HtmlBlockQuote; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlBlockQuote>::accept(this, v); }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();

private:
  HtmlAttribList m_attribs;
};

class DocHRef : public CompAccept<DocHRef>, public DocNode
{
public:
  DocHRef(DocNode *parent, const HtmlAttribList &attribs, const QCString &url,
          const QCString &relPath, const QCString &file = QCString())
      : DocNode(parent), m_attribs(attribs), m_url(url), m_relPath(relPath), m_file(file)
  {
  }
  Kind kind() const override { return Kind_HRef; }
  void accept(DocVisitor *v) override { CompAccept<DocHRef>::accept(this, v); }
  const QCString &url() const { return m_url; }
  const QCString &relPath() const { return m_relPath; }
  /** For a link to an anchor of the text itself ("#name"): the page the text is documented
   *  on, where its anchors are; empty when not known. */
  const QCString &file() const { return m_file; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  /** Parses the link text up to the closing tag. */
  int parse();

private:
  HtmlAttribList m_attribs;
  QCString m_url;
  QCString m_relPath;
  QCString m_file;
};

/** Documentation marked internal. */
class DocInternal : public CompAccept<DocInternal>, public DocNode
{
public:
  explicit DocInternal(DocNode *parent) : DocNode(parent) {}
  Kind kind() const override { return Kind_Internal; }
  void accept(DocVisitor *v) override { CompAccept<DocInternal>::accept(this, v); }
  /** Parses the block; \a level is the level of the sections it may hold. */
  int parse(int level);
};

class DocImage : public CompAccept<DocImage>, public DocNode
{
public:
  enum Type
  {
    Html = 0,
    Latex = 1,
    Rtf = 2
  };
  DocImage(DocNode *parent, const HtmlAttribList &attribs, const QCString &name, Type t,
           const QCString &url = QCString());
  Kind kind() const override { return Kind_Image; }
  void accept(DocVisitor *v) override { CompAccept<DocImage>::accept(this, v); }
  Type type() const { return m_type; }
  const QCString &name() const { return m_name; }
  const QCString &width() const { return m_width; }
  const QCString &height() const { return m_height; }
  const QCString &relPath() const { return m_relPath; }
  const QCString &url() const { return m_url; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  /** The children are the caption text. */
  bool hasCaption() const { return !m_children.isEmpty(); }
  /** Reads the caption and the width and height options after it. */
  void parse();

private:
  HtmlAttribList m_attribs;
  QCString m_name;
  Type m_type;
  QCString m_width;
  QCString m_height;
  QCString m_relPath;
  QCString m_url;
};

/** Shared fields of the user-written graph and chart files. */
class DocDiagramFileBase
{
public:
  const QCString &name() const { return m_name; }
  const QCString &file() const { return m_file; }
  const QCString &relPath() const { return m_relPath; }
  const QCString &width() const { return m_width; }
  const QCString &height() const { return m_height; }
  const QCString &context() const { return m_context; }

protected:
  DocDiagramFileBase(const QCString &name, const QCString &context);
  ~DocDiagramFileBase() = default;

  QCString m_name;
  QCString m_file;
  QCString m_relPath;
  QCString m_width;
  QCString m_height;
  QCString m_context;
};

class DocDotFile : public CompAccept<DocDotFile>, public DocNode, public DocDiagramFileBase
{
public:
  DocDotFile(DocNode *parent, const QCString &name, const QCString &context)
      : DocNode(parent), DocDiagramFileBase(name, context)
  {
  }
  Kind kind() const override { return Kind_DotFile; }
  void accept(DocVisitor *v) override { CompAccept<DocDotFile>::accept(this, v); }
  bool hasCaption() const { return !m_children.isEmpty(); }
  void parse();
};

class DocMscFile : public CompAccept<DocMscFile>, public DocNode, public DocDiagramFileBase
{
public:
  DocMscFile(DocNode *parent, const QCString &name, const QCString &context)
      : DocNode(parent), DocDiagramFileBase(name, context)
  {
  }
  Kind kind() const override { return Kind_MscFile; }
  void accept(DocVisitor *v) override { CompAccept<DocMscFile>::accept(this, v); }
  bool hasCaption() const { return !m_children.isEmpty(); }
  void parse();
};

class DocVhdlFlow : public CompAccept<DocVhdlFlow>, public DocNode
{
public:
  explicit DocVhdlFlow(DocNode *parent) : DocNode(parent) {}
  /** The chart parse() selected is only for the text being written. */
  ~DocVhdlFlow() override;
  Kind kind() const override { return Kind_VhdlFlow; }
  void accept(DocVisitor *v) override { CompAccept<DocVhdlFlow>::accept(this, v); }
  bool hasCaption() const { return !m_children.isEmpty(); }
  void parse();
};

/** A link command; the children are the link text. */
class DocLink : public CompAccept<DocLink>, public DocNode
{
public:
  DocLink(DocNode *parent, const QCString &target);
  Kind kind() const override { return Kind_Link; }
  void accept(DocVisitor *v) override { CompAccept<DocLink>::accept(this, v); }
  const QCString &file() const { return m_file; }
  const QCString &relPath() const { return m_relPath; }
  const QCString &ref() const { return m_ref; }
  const QCString &anchor() const { return m_anchor; }
  /** Reads the link text up to the end command; returns text after a closing brace of the
   *  brace form, for the caller to read as a word. */
  QCString parse(bool isJavaLink, bool isXmlLink);

private:
  QCString m_file;
  QCString m_relPath;
  QCString m_ref;
  QCString m_anchor;
  QCString m_refText;
};

/** A reference command; children, when present, are the reference's own text. */
class DocRef : public CompAccept<DocRef>, public DocNode
{
public:
  DocRef(DocNode *parent, const QCString &target, const QCString &context);
  Kind kind() const override { return Kind_Ref; }
  void accept(DocVisitor *v) override { CompAccept<DocRef>::accept(this, v); }
  const QCString &file() const { return m_file; }
  const QCString &relPath() const { return m_relPath; }
  const QCString &ref() const { return m_ref; }
  const QCString &anchor() const { return m_anchor; }
  const QCString &targetTitle() const { return m_text; }
  bool hasLinkText() const { return !m_children.isEmpty(); }
  bool refToAnchor() const { return m_refToAnchor; }
  bool refToSection() const { return m_refToSection; }
  bool isSubPage() const { return m_isSubPage; }
  /** Reads the reference's own text; without one the target's title is used. */
  void parse();

private:
  bool m_refToSection = false;
  bool m_refToAnchor = false;
  bool m_isSubPage = false;
  QCString m_file;
  QCString m_relPath;
  QCString m_ref;
  QCString m_anchor;
  QCString m_text;
};

class DocInternalRef : public CompAccept<DocInternalRef>, public DocNode
{
public:
  /** \a target is "file#anchor" or just a file. */
  DocInternalRef(DocNode *parent, const QCString &target);
  Kind kind() const override { return Kind_InternalRef; }
  void accept(DocVisitor *v) override { CompAccept<DocInternalRef>::accept(this, v); }
  const QCString &file() const { return m_file; }
  const QCString &relPath() const { return m_relPath; }
  const QCString &anchor() const { return m_anchor; }
  /** Parses the reference's text. */
  void parse();

private:
  QCString m_file;
  QCString m_relPath;
  QCString m_anchor;
};

class DocSecRefItem : public CompAccept<DocSecRefItem>, public DocNode
{
public:
  DocSecRefItem(DocNode *parent, const QCString &target);
  Kind kind() const override { return Kind_SecRefItem; }
  void accept(DocVisitor *v) override { CompAccept<DocSecRefItem>::accept(this, v); }
  const QCString &target() const { return m_target; }
  const QCString &file() const { return m_file; }
  /** The path from the page being written back to the output root. */
  const QCString &relPath() const { return m_relPath; }
  const QCString &anchor() const { return m_anchor; }
  /** Reads the item's title and resolves its section label. */
  void parse();

private:
  QCString m_target;
  QCString m_file;
  QCString m_anchor;
  QCString m_relPath;
};

class DocSecRefList : public CompAccept<DocSecRefList>, public DocNode
{
public:
  explicit DocSecRefList(DocNode *parent) : DocNode(parent) {}
  Kind kind() const override { return Kind_SecRefList; }
  void accept(DocVisitor *v) override { CompAccept<DocSecRefList>::accept(this, v); }
  /** Reads the items up to the end command. */
  void parse();
};

/** An item of a cross-reference list (todo, test, bug, ...). */
class DocXRefItem : public CompAccept<DocXRefItem>, public DocNode
{
public:
  DocXRefItem(DocNode *parent, int id, const char *key);
  Kind kind() const override { return Kind_XRefItem; }
  void accept(DocVisitor *v) override { CompAccept<DocXRefItem>::accept(this, v); }
  const QCString &key() const { return m_key; }
  const QCString &file() const { return m_file; }
  const QCString &anchor() const { return m_anchor; }
  const QCString &title() const { return m_title; }
  const QCString &relPath() const { return m_relPath; }
  /** False when the list does not exist or is switched off. */
  bool parse();

private:
  int m_id;
  QCString m_key;
  QCString m_file;
  QCString m_anchor;
  QCString m_title;
  QCString m_relPath;
};

#endif
