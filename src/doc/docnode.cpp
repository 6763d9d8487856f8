/*
 * Builds the nodes of a parsed documentation tree and gives them what the output visitors later
 * read. Link-like nodes resolve their target while being constructed, through the dictionaries of
 * Quorvex or resolveLink, so those and the docparser globals such as g_relPath and g_context must
 * be set before a node is made. A failed lookup for an anchor, citation, link or reference warns
 * and still leaves a usable node. Visitors then enter through accept, which is written out here
 * for nodes that hold parts outside a plain child list. Table cells get their positions in a
 * separate step, computeTableGrid, which needs the rows and cells to be in place.
 */
#include "docnode.h"

#include <algorithm>
#include <vector>

#include "cite.h"
#include "config.h"
#include "docparser_p.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "namehelpers.h"
#include "pagedef.h"
#include "util.h"
#include "collections.h"
#include "filenames.h"
#include "formula.h"
#include "message.h"
#include "quorvex.h"
#include "searchindexintf.h"
#include "section.h"
#include "translator.h"

using namespace docparser;

namespace
{
/** Every word of an indexed text, linked or not, is searchable. */
void addToSearchIndex(const QCString &word)
{
  // Both conditions are needed: an index object must exist and a search URL must be set, otherwise
  // the word is dropped silently.
  if (Quorvex::searchIndex && !g_searchUrl.isEmpty()) Quorvex::searchIndex->addWord(word, false);
}
} // namespace

DocWord::DocWord(DocNode *parent, const QCString &word) : DocNode(parent), m_word(word)
{
  addToSearchIndex(word);
}

DocWord::DocWord(DocNode *parent, QCString &&word) : DocNode(parent), m_word(std::move(word))
{
  // Index the member, not the parameter: the parameter has already been moved from and its content
  // can no longer be relied on.
  addToSearchIndex(m_word);
}

// The relative path is copied from g_relPath at construction, so the node keeps the path of the
// text it was parsed in even if the global changes before the tree is visited.
DocLinkedWord::DocLinkedWord(DocNode *parent, const QCString &word, const QCString &ref,
                             const QCString &file, const QCString &anchor, const QCString &tooltip)
    : DocNode(parent), m_word(word), m_ref(ref), m_file(file), m_relPath(g_relPath),
      m_anchor(anchor), m_tooltip(tooltip)
{
  addToSearchIndex(word);
}

// Gives format-neutral style names that are not all HTML tag names: Subscript yields "subscript",
// not "sub". A new Style needs a case here, or it ends at the fallback text.
const char *DocStyleChange::styleString() const
{
  switch (m_style)
  {
  case Bold:
    return "b";
  case Italic:
    return "em";
  case Code:
    return "code";
  case Center:
    return "center";
  case Small:
    return "small";
  case Subscript:
    return "subscript";
  case Superscript:
    return "superscript";
  case Preformatted:
    return "pre";
  case Span:
    return "span";
  case Div:
    return "div";
  }
  return "<invalid>";
}

DocVerbatim::DocVerbatim(DocNode *parent, const QCString &context, const QCString &text, Type t,
                         bool isExample, const QCString &exampleFile, const QCString &lang)
    : DocNode(parent), m_context(context), m_text(text), m_type(t), m_isExample(isExample),
      m_exampleFile(exampleFile), m_relPath(g_relPath), m_lang(lang)
{
}

DocAnchor::DocAnchor(DocNode *parent, const QCString &id, bool newAnchor) : DocNode(parent)
{
  // The warning does not end construction; an empty id still runs through the branches below, so
  // both fields are still assigned.
  if (id.isEmpty()) docWarn("Empty anchor label");
  if (newAnchor) // defined here, by an "a" tag with a name
  {
    m_anchor = id;
    // the page that shows it: HTML writes the bare name, the other formats need an id that is
    // unique in the whole output
    m_file = outputPageOfCurrentText();
  }
  else if (id.left(qstrlen(CiteConsts::anchorPrefix)) == CiteConsts::anchorPrefix)
  {
    // The dictionary is keyed by the bare citation label, so the prefix is cut off for the lookup.
    // A missing dictionary counts as not found.
    CiteInfo *cite = Quorvex::citeDict
                         ? Quorvex::citeDict->find(id.mid(qstrlen(CiteConsts::anchorPrefix)))
                         : nullptr;
    if (cite)
    {
      m_file = convertNameToFile(CiteConsts::fileName, false, true);
      // The anchor keeps its prefix, matching the form DocCite builds from prefix and label, so
      // that both name the same spot on the citation page.
      m_anchor = id;
    }
    else
    {
      docWarn("Invalid cite anchor id `%s'", id.data());
      m_anchor = "invalid";
      m_file = "invalid";
    }
  }
  else
  {
    // An id without the citation prefix must be a known section label; file and anchor then come
    // from the section's record rather than from the id.
    SectionInfo *sec = Quorvex::sectionDict ? Quorvex::sectionDict->find(id) : nullptr;
    if (sec)
    {
      m_file = sec->fileName;
      m_anchor = sec->label;
    }
    else
    {
      docWarn("Invalid anchor id `%s'", id.data());
      m_anchor = "invalid";
      m_file = "invalid";
    }
  }
}

QCString DocInclude::extension() const
{
  return fileExtension(m_file);
}

DocSecRefItem::DocSecRefItem(DocNode *parent, const QCString &target)
    : DocNode(parent), m_target(target), m_relPath(g_relPath)
{
}

DocFormula::DocFormula(DocNode *parent, int id) : DocNode(parent), m_relPath(g_relPath), m_id(id)
{
  QCString key;
  // The dictionary key is the command text itself: id 3 looks up a backslash followed by "form#3".
  key.sprintf("\\form#%d", id);
  Formula *f = Quorvex::formulaNameDict ? Quorvex::formulaNameDict->find(key) : nullptr;
  if (f)
  {
    // The formula's own id replaces the number from the command, and the name follows it, so id 7
    // gives "form_7". When nothing is found, the passed id stays, name and text stay empty, and
    // isInline reports true.
    m_id = f->getId();
    m_name.sprintf("form_%d", m_id);
    m_text = f->getFormulaText();
  }
}

DocCite::DocCite(DocNode *parent, const QCString &target, const QCString &)
    : DocNode(parent), m_relPath(g_relPath)
{
  // Being static, the count is read once, when the first citation is constructed; later changes to
  // the setting are not seen.
  static size_t numBibFiles = Config_getList("CITE_BIB_FILES").size();
  CiteInfo *cite = numBibFiles > 0 && Quorvex::citeDict ? Quorvex::citeDict->find(target) : nullptr;
  if (cite)
  {
    // A citation without prepared text shows its label instead.
    m_text = cite->text.isEmpty() ? cite->label : cite->text;
    m_ref = cite->ref;
    m_anchor = QCString(CiteConsts::anchorPrefix) + cite->label;
    m_file = convertNameToFile(CiteConsts::fileName, false, true);
  }
  else
  {
    // Unresolved: the visible text is made from the target, while file, reference and anchor stay
    // empty.
    m_text = linkToText(SrcLangExt_Unknown, target, false);
    docWarn("unable to resolve reference to `%s' for \\cite command", target.data());
  }
}

void DocSimpleSect::accept(DocVisitor *v)
{
  v->visitPre(this);
  // The title is held apart from m_children, so the default walk of CompAccept would miss it. It
  // is visited before the section's content.
  if (m_title) m_title->accept(v);
  for (DocNode *n : m_children)
    n->accept(v);
  v->visitPost(this);
}

QCString DocSimpleSect::typeTitle(Type type)
{
  switch (type)
  {
  case See:
    return theTranslator->trSeeAlso();
  case Return:
    return theTranslator->trReturns();
  case Author:
    // The second argument is what separates Author from Authors.
    return theTranslator->trAuthor(true, true);
  case Authors:
    return theTranslator->trAuthor(true, false);
  case Version:
    return theTranslator->trVersion();
  case Since:
    return theTranslator->trSince();
  case Date:
    return theTranslator->trDate();
  case Note:
    return theTranslator->trNote();
  case Warning:
    return theTranslator->trWarning();
  case Pre:
    return theTranslator->trPrecondition();
  case Post:
    return theTranslator->trPostcondition();
  case Invar:
    return theTranslator->trInvariant();
  case Remark:
    return theTranslator->trRemarks();
  case Attention:
    return theTranslator->trAttention();
  case Copyright:
    return theTranslator->trCopyright();
  case User:
  case Rcs:
  case Unknown:
    break;
  }
  return QCString();
}

const char *DocSimpleSect::exportKind(Type type)
{
  // Authors and User must be caught before typeName, which would give "author" and "user" for
  // them.
  switch (type)
  {
  case Authors:
    return "authors";
  case User:
    return "par";
  case Unknown:
    return "";
  default:
    break;
  }
  return typeName(type);
}

const char *DocSimpleSect::typeString() const
{
  return typeName(m_type);
}

// Author and Authors share one word here; code that has to tell them apart uses exportKind or the
// type itself.
const char *DocSimpleSect::typeName(Type type)
{
  switch (type)
  {
  case Unknown:
    break;
  case See:
    return "see";
  case Return:
    return "return";
  case Author: // fall through
  case Authors:
    return "author";
  case Version:
    return "version";
  case Since:
    return "since";
  case Date:
    return "date";
  case Note:
    return "note";
  case Warning:
    return "warning";
  case Copyright:
    return "copyright";
  case Pre:
    return "pre";
  case Post:
    return "post";
  case Invar:
    return "invariant";
  case Remark:
    return "remark";
  case Attention:
    return "attention";
  case User:
    return "user";
  case Rcs:
    return "rcs";
  }
  return "unknown";
}

DocSimpleListItem::DocSimpleListItem(DocNode *parent)
    : DocNode(parent), m_paragraph(std::make_unique<DocPara>(this))
{
}

void DocSimpleListItem::accept(DocVisitor *v)
{
  // The paragraph is created in the constructor, so no null test is made before walking it.
  v->visitPre(this);
  m_paragraph->accept(v);
  v->visitPost(this);
}

void DocParamList::accept(DocVisitor *v)
{
  // names and types are read by the visitor itself, not walked
  v->visitPre(this);
  for (DocPara *p : m_paragraphs)
    p->accept(v);
  v->visitPost(this);
}

void DocHtmlTable::accept(DocVisitor *v)
{
  // HTML wants the caption before the rows; the other formats place it after them
  v->visitPre(this);
  // The two caption tests are opposites on the visitor id, so a caption is walked once whichever
  // format is being written.
  if (m_caption && v->id() == DocVisitor_Html) m_caption->accept(v);
  for (DocNode *n : m_children)
    n->accept(v);
  if (m_caption && v->id() != DocVisitor_Html) m_caption->accept(v);
  v->visitPost(this);
}

DocImage::DocImage(DocNode *parent, const HtmlAttribList &attribs, const QCString &name, Type t,
                   const QCString &url)
    : DocNode(parent), m_attribs(attribs), m_name(name), m_type(t), m_relPath(g_relPath), m_url(url)
{
}

DocDiagramFileBase::DocDiagramFileBase(const QCString &name, const QCString &context)
    : m_name(name), m_relPath(g_relPath), m_context(context)
{
}

// One leading hash is removed from the stored reference text, so "#open" becomes "open"; the
// emptiness test guards the access to the first character. The lookup below still uses the target
// as given, less any known extension.
DocLink::DocLink(DocNode *parent, const QCString &target)
    : DocNode(parent), m_relPath(g_relPath),
      m_refText(!target.isEmpty() && target.at(0) == '#' ? target.mid(1) : target)
{
  Definition *compound = nullptr;
  QCString anchor;
  if (resolveLink(g_context, stripKnownExtensions(target), g_inSeeBlock, &compound, anchor,
                  currentFileDef()))
  {
    // The anchor is stored even when the lookup gave no compound or one without a page.
    m_anchor = anchor;
    if (compound && compound->isLinkable())
    {
      m_file = compound->getOutputFileBase();
      m_ref = compound->getReference();
    }
    else if (compound && compound->definitionType() == Definition::TypeFile &&
             static_cast<FileDef *>(compound)->generateSourceFile())
    {
      // A file without a documentation page of its own can still be linked through its source
      // listing. The type test before the cast to FileDef is what makes that cast valid.
      m_file = compound->getSourceFileBase();
      m_ref = compound->getReference();
    }
    // A resolved target returns without a warning even if neither branch set a file, unlike
    // DocRef, which warns in that case.
    return;
  }
  docWarn("unable to resolve link to `%s' for \\link command", target.data());
}

DocRef::DocRef(DocNode *parent, const QCString &target, const QCString &context)
    : DocNode(parent), m_relPath(g_relPath)
{
  if (target.isEmpty())
  {
    err("Internal inconsistency: reference without a target in %s\n", g_fileName.data());
    return;
  }
  // Labels are tried before code definitions, so a section label wins over a class or member of
  // the same name.
  SectionInfo *sec = Quorvex::sectionDict ? Quorvex::sectionDict->find(target) : nullptr;
  if (sec) // a section, subsection, page or anchor label
  {
    // The page record is needed just to learn whether the page has a parent; for other section
    // types it stays null and m_isSubPage is false.
    PageDef *pd = sec->type == SectionInfo::Page && Quorvex::pageSDict
                      ? Quorvex::pageSDict->find(target)
                      : nullptr;
    m_text = sec->title.isEmpty() ? sec->label : sec->title;
    m_ref = sec->ref;
    m_file = stripKnownExtensions(sec->fileName);
    m_refToAnchor = sec->type == SectionInfo::Anchor;
    m_refToSection = !m_refToAnchor;
    m_isSubPage = pd && pd->hasParentPage();
    // a top-level page is linked as a whole, a sub-page by its label
    if (sec->type != SectionInfo::Page || m_isSubPage) m_anchor = sec->label;
    return;
  }
  Definition *compound = nullptr;
  QCString anchor;
  // Unlike DocLink, this resolves in the caller's context instead of g_context and passes the
  // target with its extension intact.
  if (resolveLink(context, target, true, &compound, anchor, currentFileDef()))
  {
    bool isFile = compound && (compound->definitionType() == Definition::TypeFile ||
                               compound->definitionType() == Definition::TypePage);
    m_text = linkToText(compound ? compound->getLanguage() : SrcLangExt_Unknown, target, isFile);
    m_anchor = anchor;
    if (compound && compound->isLinkable())
    {
      // A titled group shows its title, but only when the group itself is meant; with an anchor
      // the text from linkToText stays.
      if (anchor.isEmpty() && compound->definitionType() == Definition::TypeGroup &&
          static_cast<GroupDef *>(compound)->hasGroupTitle())
      {
        m_text = static_cast<GroupDef *>(compound)->groupTitle();
      }
      else if (compound->definitionType() == Definition::TypeMember &&
               static_cast<MemberDef *>(compound)->isObjCMethod())
      {
        auto *md = static_cast<MemberDef *>(compound);
        m_text = md->objCMethodName(isLocalObjCLink(md), g_inSeeBlock);
      }
      m_file = compound->getOutputFileBase();
      m_ref = compound->getReference();
      return;
    }
    if (compound && compound->definitionType() == Definition::TypeFile &&
        static_cast<FileDef *>(compound)->generateSourceFile())
    {
      m_file = compound->getSourceFileBase();
      m_ref = compound->getReference();
      return;
    }
  }
  // Reached when nothing resolved and also when the definition has no page to link to. The raw
  // target replaces any text set above, and the file stays empty.
  m_text = target;
  docWarn("unable to resolve reference to `%s' for \\ref command", target.data());
}

DocInternalRef::DocInternalRef(DocNode *parent, const QCString &target)
    : DocNode(parent), m_relPath(g_relPath)
{
  // The split is at the first hash: "page#sec" gives file "page" and anchor "sec", and "#sec"
  // gives an empty file. Without a hash the whole target is the file.
  int i = target.find('#');
  if (i != -1)
  {
    m_file = target.left((uint)i);
    m_anchor = target.mid((uint)i + 1);
  }
  else
  {
    m_file = target;
  }
}

DocXRefItem::DocXRefItem(DocNode *parent, int id, const char *key)
    : DocNode(parent), m_id(id), m_key(key), m_relPath(g_relPath)
{
}

namespace
{
/** The value of the first attribute whose lower-cased name is \a name; false without one. */
bool cellAttribute(const HtmlAttribList &attribs, const char *name, QCString &value)
{
  // Attribute names are lowered but the name argument is not, so callers must pass it in lower
  // case. On false, the value is left untouched.
  for (const HtmlAttrib &a : attribs)
  {
    if (a.name.lower() == name)
    {
      value = a.value;
      return true;
    }
  }
  return false;
}

// Spans are clamped to the limits browsers apply, so that the grid stays small and its
// arithmetic cannot overflow; the attribute text itself is written as the user gave it.
const long maxColSpan = 1000;
const long maxRowSpan = 65534;
} // namespace

int DocHtmlCell::rowSpan() const
{
  QCString v;
  // Zero means no span, which computeTableGrid uses to skip recording the cell.
  if (!cellAttribute(m_attribs, "rowspan", v)) return 0;
  long n = v.toLong();
  // Clamping is done as long, before the cast, so a huge number cannot wrap: -3 gives 0 and 70000
  // gives 65534.
  return (int)std::clamp(n, 0L, maxRowSpan);
}

int DocHtmlCell::colSpan() const
{
  QCString v;
  if (!cellAttribute(m_attribs, "colspan", v)) return 1;
  long n = v.toLong();
  // The lower bound of 1 makes each cell advance the column: 0 gives 1 and 5000 gives 1000.
  return (int)std::clamp(n, 1L, maxColSpan);
}

DocHtmlCell::Alignment DocHtmlCell::alignment() const
{
  QCString v;
  if (!cellAttribute(m_attribs, "align", v)) return Left;
  QCString a = v.lower();
  if (a == "center") return Center;
  if (a == "right") return Right;
  // Any other value, such as "justify", counts as left-aligned.
  return Left;
}

// Row and column numbers start at 1. Example: row one holds A with rowspan 2, then B; row two
// holds C. A takes column 1 and is recorded as {2, 1}, B takes column 2. After row one the record
// is {1, 1}, so C is pushed from column 1 to 2. Row two then has 2 visible cells, and the table
// has 2 columns.
void DocHtmlTable::computeTableGrid()
{
  struct ActiveRowSpan
  {
    // Rows still covered, counting the one being placed; the column is the cell's starting column.
    int rowsLeft;
    int column;
  };
  std::vector<ActiveRowSpan> spans;
  int rowIdx = 1;
  int maxCols = 0;
  for (DocNode *rowNode : m_children)
  {
    int colIdx = 1;
    if (rowNode->kind() == Kind_HtmlRow)
    {
      auto *row = static_cast<DocHtmlRow *>(rowNode);
      int cells = 0;
      for (DocNode *cellNode : row->children())
      {
        if (cellNode->kind() != Kind_HtmlCell) continue;
        auto *cell = static_cast<DocHtmlCell *>(cellNode);
        int rs = cell->rowSpan();
        int cs = cell->colSpan();
        // one pass in the order the spans were opened: cells spanning down from above
        // push this one to the right
        for (const ActiveRowSpan &s : spans)
        {
          if (s.rowsLeft > 0 && s.column == colIdx)
          {
            colIdx = s.column + 1;
            cells++;
          }
        }
        // Recorded after the cell's own search. As a column span is at least 1, the next cell
        // starts further right and cannot collide with this entry in the same row.
        if (rs > 0) spans.push_back({rs, colIdx});
        cell->setRowIndex(rowIdx);
        cell->setColumnIndex(colIdx);
        colIdx += cs;
        cells++;
      }
      // Counting down waits until the whole row is placed, so a rowspan of 1 expires right here
      // and a rowspan of 2 reaches one row further.
      for (ActiveRowSpan &s : spans)
        if (s.rowsLeft > 0) s.rowsLeft--;
      // finished spans are never matched again
      std::erase_if(spans, [](const ActiveRowSpan &s) { return s.rowsLeft <= 0; });
      // The count covers the row's own cells plus the spans stepped over while placing them.
      row->setVisibleCells(cells);
      row->setRowIndex(rowIdx);
      rowIdx++;
    }
    // The column index stands one past the last used column, hence the minus one; a row without
    // cells contributes 0.
    maxCols = std::max(maxCols, colIdx - 1);
  }
  m_numCols = maxCols;
}
