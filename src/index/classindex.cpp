// The class list (page "annotated") and the alphabetical class index (page "classes").

#include "classindex.h"

#include <memory>
#include <vector>

#include "classdef.h"
#include "classlist.h"
#include "classresolve.h"
#include "collections.h"
#include "config.h"
#include "filenames.h"
#include "fileindex.h"
#include "ftvhelp.h"
#include "index.h"
#include "indexlist.h"
#include "layout.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "quorvex.h"
#include "textescape.h"
#include "translator.h"
#include "util.h"
#include "vhdldocgen.h"

namespace
{
int vhdlKind(const ClassDef *cd)
{
  return static_cast<int>(cd->protection());
}

bool isVhdl(const ClassDef *cd)
{
  return cd->getLanguage() == SrcLangExt_VHDL;
}

/** Classes sorted by name ignoring case and the configured prefixes; a class goes before
 *  the first one that compares equal or greater. Does not own its classes. */
class PrefixIgnoreClassList : public ClassList
{
public:
  int compareItems(const ClassDef *c1, const ClassDef *c2) const override
  {
    QCString n1 = c1->className();
    QCString n2 = c2->className();
    return qstricmp(n1.data() + getPrefixIndex(n1), n2.data() + getPrefixIndex(n2));
  }
};

/** One cell of the alphabetical table: a letter head (letter set, no class), the cell that
 *  the head spans below it (neither), or a class. */
struct AlphaIndexTableCell
{
  unsigned char m_letter;
  ClassDef *m_class;
  int m_row;
  int m_col;
};

using AlphaIndexTableRows = std::vector<AlphaIndexTableCell>;
using AlphaIndexTableColumns = std::vector<AlphaIndexTableRows>;

/** The candidates of the alphabetical index: classes of the class list, and among VHDL
 *  classes only entities. */
bool inAlphabeticalIndex(const ClassDef *cd)
{
  if (!cd->isLinkableInProject() || cd->templateMaster() != nullptr) return false;
  return !isVhdl(cd) || vhdlKind(cd) == VhdlDocGen::VHDL_ENTITY_UNIT;
}

unsigned char indexLetter(const ClassDef *cd)
{
  QCString name = cd->className();
  int index = getPrefixIndex(name);
  auto c = static_cast<unsigned char>(name.at(static_cast<uint>(index)));
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  return c;
}

/** The text of a letter link: the letter itself when it is plain ASCII, else its label
 *  (a lone lead byte of a multi-byte character would make the page invalid). */
QCString letterText(unsigned char c)
{
  if (c >= 0x80) return letterToLabel(static_cast<char>(c));
  char s[2] = {static_cast<char>(c), 0};
  return convertToHtml(s, false);
}

void writeClassEntry(OutputList &ol, ClassDef *cd)
{
  QCString cname;
  QCString namesp;
  extractNamespaceName(cd->name(), cname, namesp);
  QCString nsDispName;
  SrcLangExt lang = cd->getLanguage();
  QCString sep = getLanguageSpecificSeparator(lang);
  if (sep != "::")
  {
    nsDispName = substitute(namesp, "::", sep);
    cname = substitute(cname, "::", sep);
  }
  else
  {
    nsDispName = namesp;
  }
  ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), cname);
  if (!namesp.isEmpty())
  {
    ol.docify(" (");
    NamespaceDef *nd = getResolvedNamespace(namesp);
    if (nd && nd->isLinkable())
      ol.writeObjectLink(nd->getReference(), nd->getOutputFileBase(), nullptr, nsDispName);
    else
      ol.docify(nsDispName);
    ol.docify(")");
  }
  ol.writeNonBreakableSpace(3);
}
} // namespace

QCString letterToLabel(char startLetter)
{
  const char hex[] = "0123456789abcdef";
  auto c = static_cast<unsigned char>(startLetter);
  QCString s;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
  {
    s += static_cast<char>(c);
  }
  else
  {
    s += "0x";
    s += hex[c >> 4];
    s += hex[c & 0xf];
  }
  return s;
}

// ---------------------------------------------------------------------------
// The class list

bool isInClassList(const ClassDef *cd)
{
  return !(isVhdl(cd) && (vhdlKind(cd) == VhdlDocGen::VHDL_PACKAGE_UNIT ||
                          vhdlKind(cd) == VhdlDocGen::VHDL_PACKAGE_BODY_UNIT));
}

void writeAnnotatedClassList(OutputList &ol)
{
  ol.startIndexList();
  if (Quorvex::classSDict)
  {
    for (ClassDef *cd : *Quorvex::classSDict)
    {
      if (!isInClassList(cd)) continue;
      ol.pushGeneratorState();
      if (cd->isEmbeddedInOuterScope())
      {
        // documented on its outer page: the printed outputs list it there
        ol.disable(OutputGenerator::Latex);
        ol.disable(OutputGenerator::RTF);
      }
      if (cd->isLinkableInProject() && cd->templateMaster() == nullptr)
      {
        ol.startIndexKey();
        if (isVhdl(cd))
        {
          ol.docify(VhdlDocGen::getProtectionName(vhdlKind(cd)));
          ol.writeString(" ");
        }
        ol.writeObjectLink(nullptr, cd->getOutputFileBase(), cd->anchor(), cd->displayName());
        ol.endIndexKey();
        writeIndexBrief(ol, cd, cd->getOutputFileBase());
      }
      ol.popGeneratorState();
    }
  }
  ol.endIndexList();
}

void writeAnnotatedIndex(OutputList &ol)
{
  if (annotatedClasses == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  if (annotatedClassesListed == 0)
  {
    ol.disable(OutputGenerator::Latex);
    ol.disable(OutputGenerator::RTF);
  }
  LayoutNavEntry *lne = findIndexNavEntry(LayoutNavEntry::ClassList, LayoutNavEntry::Classes);
  QCString title = lne ? lne->title() : theTranslator->trCompoundList();
  bool addToIndex = lne == nullptr || lne->visible();
  if (Config_getBool("OPTIMIZE_OUTPUT_VHDL") && lne) VhdlDocGen::findConstraintFile(lne);

  startFile(ol, "annotated", nullptr, title, HLI_Annotated);
  startTitle(ol, nullptr);
  ol.parseText(title);
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
  ol.startTextBlock(false);
  ol.parseText(lne ? lne->intro() : theTranslator->trCompoundListDescription());
  ol.endTextBlock(false);

  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  if (Quorvex::indexList) Quorvex::indexList->disable();
  writeAnnotatedClassList(ol);
  if (Quorvex::indexList) Quorvex::indexList->enable();
  ol.popGeneratorState();

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (addToIndex)
  {
    Quorvex::indexList->addContentsItem(true, title, nullptr, "annotated", nullptr, true, true);
    Quorvex::indexList->incContentsDepth();
  }
  {
    auto ftv = std::make_unique<FTVHelp>(false);
    writeNamespaceTree(Quorvex::namespaceSDict, ftv.get(), true, true, addToIndex);
    writeClassTree(Quorvex::classSDict, ftv.get(), addToIndex, true);
    writeInlineTree(ol, *ftv);
  }
  if (addToIndex) Quorvex::indexList->decContentsDepth();
  ol.popGeneratorState();

  endFile(ol);
  ol.popGeneratorState();
}

// ---------------------------------------------------------------------------
// The alphabetical class index

void writeAlphabeticalClassList(OutputList &ol)
{
  bool used[256] = {};
  // one list per letter, each sorted as it fills
  std::vector<std::unique_ptr<PrefixIgnoreClassList>> lists(256);
  if (Quorvex::classSDict)
  {
    for (ClassDef *cd : *Quorvex::classSDict)
    {
      if (!inAlphabeticalIndex(cd)) continue;
      unsigned char c = indexLetter(cd);
      used[c] = true;
      if (!lists[c]) lists[c] = std::make_unique<PrefixIgnoreClassList>();
      lists[c]->inSort(cd);
    }
  }

  QCString alphaLinks = "<div class=\"qindex\">";
  int headerItems = 0;
  for (int l = 0; l < 256; l++)
  {
    if (!used[l]) continue;
    if (headerItems) alphaLinks += "&#160;|&#160;";
    headerItems++;
    alphaLinks += "<a class=\"qindex\" href=\"#letter_";
    alphaLinks += letterToLabel(static_cast<char>(l));
    alphaLinks += "\">";
    alphaLinks += letterText(static_cast<unsigned char>(l));
    alphaLinks += "</a>";
  }
  alphaLinks += "</div>\n";
  ol.writeString(alphaLinks);

  static const int columns = Config_getInt("COLS_IN_ALPHA_INDEX");
  // each letter takes two cells (its head spans two rows) and each class one
  int rows = (annotatedClasses + 2 * headerItems + columns - 1) / columns;

  AlphaIndexTableColumns tableColumns(1);
  int row = 0;
  int col = 0;
  int maxRows = 0;
  auto nextCell = [&](unsigned char letter, ClassDef *cd)
  {
    tableColumns[static_cast<size_t>(col)].push_back({letter, cd, row, col});
    row++;
    if (row > maxRows) maxRows = row;
  };
  auto breakColumn = [&]()
  {
    if (row >= rows && col < columns)
    {
      col++;
      row = 0;
      tableColumns.emplace_back();
    }
  };
  for (int l = 0; l < 256; l++)
  {
    if (!lists[l] || lists[l]->isEmpty()) continue;
    auto letter = static_cast<unsigned char>(l);
    // a letter head and its first class stay in one column
    nextCell(letter, nullptr);
    nextCell(0, nullptr);
    nextCell(0, lists[l]->first());
    breakColumn();
    for (uint i = 1; i < lists[l]->count(); i++)
    {
      nextCell(0, lists[l]->at(i));
      breakColumn();
    }
  }

  ol.writeString("<table style=\"margin: 10px; white-space: nowrap;\" align=\"center\" "
                 "width=\"95%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\n");
  size_t shownColumns = std::min(tableColumns.size(), static_cast<size_t>(columns));
  std::vector<size_t> next(shownColumns, 0);
  for (int i = 0; i <= maxRows; i++)
  {
    ol.writeString("<tr>");
    bool anyCell = false;
    for (size_t c = 0; c < shownColumns; c++)
    {
      const AlphaIndexTableRows &cells = tableColumns[c];
      if (next[c] >= cells.size())
      {
        ol.writeString("<td></td>");
        anyCell = true;
        continue;
      }
      const AlphaIndexTableCell &cell = cells[next[c]];
      if (cell.m_row != i) continue;
      next[c]++;
      anyCell = anyCell || cell.m_letter != 0 || cell.m_class;
      if (cell.m_letter != 0)
      {
        QCString label = letterToLabel(static_cast<char>(cell.m_letter));
        ol.writeString("<td rowspan=\"2\" valign=\"bottom\">");
        ol.writeString("<a name=\"letter_");
        ol.writeString(label);
        ol.writeString("\"></a>");
        ol.writeString("<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>"
                       "<div class=\"ah\">&#160;&#160;");
        // the head shows what its tab shows; the label only names the anchor
        ol.writeString(letterText(cell.m_letter));
        ol.writeString("&#160;&#160;</div></td></tr></table>\n");
        ol.writeString("</td>");
      }
      else if (cell.m_class)
      {
        ol.writeString("<td valign=\"top\">");
        writeClassEntry(ol, cell.m_class);
        ol.writeString("</td>");
      }
      // else: the cell below a letter head, which the head spans
    }
    // below letter heads in every column: a row holds at least one cell to be valid
    if (!anyCell) ol.writeString("<td></td>");
    ol.writeString("</tr>\n");
  }
  ol.writeString("</table>\n");
  ol.writeString(alphaLinks);
}

void writeAlphabeticalIndex(OutputList &ol)
{
  if (annotatedClasses == 0) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  LayoutNavEntry *lne = findIndexNavEntry(LayoutNavEntry::ClassIndex, LayoutNavEntry::ClassIndex);
  QCString title = lne ? lne->title() : theTranslator->trCompoundIndex();
  bool addToIndex = lne == nullptr || lne->visible();

  startFile(ol, "classes", nullptr, title, HLI_Classes);
  startTitle(ol, nullptr);
  ol.parseText(title);
  endTitle(ol, nullptr, nullptr);
  if (addToIndex)
    Quorvex::indexList->addContentsItem(false, title, nullptr, "classes", nullptr, false, true);
  ol.startContents();
  writeAlphabeticalClassList(ol);
  endFile(ol);
  ol.popGeneratorState();
}
