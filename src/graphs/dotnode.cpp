// Nodes and edges of a graph: their labels, boxes (plain and UML), links and the text the
// graph tool and the definition file read.

#include "dotnode.h"

#include <algorithm>
#include <cstring>

#include "classdef.h"
#include "dotgraph.h"
#include "ftextstream.h"
#include "memberdef.h"
#include "membergroup.h"
#include "memberlist.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "textescape.h"
#include "translator.h"

// ---------------------------------------------------------------------------------------
// Edge property tables, indexed by colour index (colours, arrows) and style index

static const char *const normalEdgeColorMap[] = {
    "midnightblue", // public
    "darkgreen",    // protected
    "firebrick4",   // private
    "darkorchid3",  // usage
    "grey75",       // not given by the graph kinds
    "orange"        // template instance
};
// The normal look writes no arrow head or tail.
static const char *const normalArrowStyleMap[] = {nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr};
// Style 0 is solid and style 1 is dashed.
static const char *const normalEdgeStyleMap[] = {"solid", "dashed"};

// Uses the same indices as normalEdgeColorMap; only usage (3) differs, grey25 in place of
// darkorchid3.
static const char *const umlEdgeColorMap[] = {"midnightblue", "darkgreen", "firebrick4",
                                              "grey25",       "grey75",    "orange"};
// The three inheritance kinds get a hollow triangle and usage a hollow diamond. A null entry makes
// writeArrow() leave the arrow attribute out.
static const char *const umlArrowStyleMap[] = {"onormal",  "onormal", "onormal",
                                               "odiamond", nullptr,   nullptr};
// Both entries are solid, so in the UML look the style index makes no visible difference.
static const char *const umlEdgeStyleMap[] = {"solid", "solid"};

// An edge stores only indices; writeArrow() picks one of these two sets when writing, so the look
// can change without touching the graph.
const EdgeProperties normalEdgeProps = {normalEdgeColorMap, normalArrowStyleMap,
                                        normalEdgeStyleMap};
const EdgeProperties umlEdgeProps = {umlEdgeColorMap, umlArrowStyleMap, umlEdgeStyleMap};

// Must equal the length of the colour and arrow tables, and kNumStyles that of the style tables,
// because tableEntry() checks only against these numbers.
static const int kNumColors = 6;
static const int kNumStyles = 2;

// An index outside the table, such as -1 or 6 for a colour, gives null instead of a read past the
// end.
static const char *tableEntry(const char *const *map, int idx, int size)
{
  return idx >= 0 && idx < size ? map[idx] : nullptr;
}

// ---------------------------------------------------------------------------------------
// Text helpers

static bool isUpper(char c)
{
  return c >= 'A' && c <= 'Z';
}

static bool inSet(const char *set, char c)
{
  // strchr() also matches the terminating zero, so without the first test a zero character would
  // count as a member of each set.
  return c != 0 && strchr(set, c) != nullptr;
}

// Adds one label character in a form a record label can hold. Braces, bars and angle brackets
// structure a record, so "a|b" must become "a\|b" to stay one field; a quote would end the string.
static void appendReplacement(QGString &out, char c)
{
  switch (c)
  {
  case '\\':
    out += "\\\\";
    break;
  // A real line end becomes the two characters '\' and 'n', the graph tool's own line break.
  case '\n':
    out += "\\n";
    break;
  case '<':
  case '>':
  case '|':
  case '{':
  case '}':
  case '"':
    out += '\\';
    out += c;
    break;
  default:
    out += c;
    break;
  }
}

/** Calls \a f with each line of \a text, the empty one after a final line end included. */
template <class F> static void forEachLine(const QCString &text, F f)
{
  // Null text is treated as empty, and f is then called once with an empty line.
  const char *p = text.data() ? text.data() : "";
  for (;;)
  {
    const char *e = strchr(p, '\n');
    f(e ? QCString(p, (uint)(e - p)) : QCString(p));
    if (!e) break;
    p = e + 1;
  }
}

// Escapes a label and folds long ones at suitable characters. The wanted length adapts to the
// lines made so far, to keep them similar. With 18 small letters followed by "_abcdef", the '_'
// finds sinceLast 18 above 17 and 7 characters left above 17 / 3 = 5, so the break goes before it.
QCString convertLabel(const char *l)
{
  if (l == nullptr || *l == 0) return QCString();
  static const char *const breakBefore = "\\_/<({[: =-+@%#~?$";
  static const char *const breakAfter = ">]),:;|";
  QGString out;
  int foldLen = 17; // ideal line length
  int sinceLast = 0;
  int charsLeft = (int)strlen(l);
  char pc = 0;
  for (const char *p = l; *p; p++)
  {
    char c = *p;
    char next = p[1];
    if (c == '\n')
    {
      appendReplacement(out, c);
      // A line end in the text shifts the ideal length by a quarter only: 17 with a line of 5
      // gives (51 + 5 + 2) / 4 = 14.
      foldLen = (3 * foldLen + sinceLast + 2) / 4;
      sinceLast = 1;
    }
    else if (!(pc == ':' && c == ':') && charsLeft > foldLen / 3 && sinceLast > foldLen &&
             inSet(breakBefore, c))
    {
      // "\l" ends a line and aligns it to the left. The charsLeft test in this branch avoids a
      // very short last line, and the test on pc keeps "::" together.
      out += "\\l";
      appendReplacement(out, c);
      foldLen = (foldLen + sinceLast + 1) / 2;
      // Starts at 1 because c itself already stands on the new line; the branches that break after
      // c start at 0.
      sinceLast = 1;
    }
    else if (charsLeft > 1 + foldLen / 4 && sinceLast > foldLen + foldLen / 3 && !isUpper(c) &&
             isUpper(next))
    {
      // Splits names such as "someLongName" between a small and a capital letter. As this is a
      // poorer place to break, the line must be longer first: above 17 + 5 = 22 characters at the
      // initial length.
      appendReplacement(out, c);
      out += "\\l";
      foldLen = (foldLen + sinceLast + 1) / 2;
      sinceLast = 0;
    }
    else if (charsLeft > foldLen / 3 && sinceLast > foldLen && inSet(breakAfter, c) &&
             !(c == ':' && next == ':'))
    {
      // Breaks after closing characters and separators, but not between the two colons of "::".
      appendReplacement(out, c);
      out += "\\l";
      foldLen = (foldLen + sinceLast + 1) / 2;
      sinceLast = 0;
    }
    else
    {
      appendReplacement(out, c);
      // Counts characters of the source text, so an escape such as "\<" counts as one.
      sinceLast++;
    }
    charsLeft--;
    pc = c;
  }
  return QCString(out.data(), out.length());
}

// Escapes for a quoted attribute, where record characters need no treatment: a"b becomes a\"b.
// Null or empty input gives an empty string.
QCString escapeTooltip(const char *tooltip)
{
  if (tooltip == nullptr || *tooltip == 0) return QCString();
  QGString out;
  for (const char *p = tooltip; *p; p++)
  {
    // A lone backslash before the closing quote would leave the string open, so
    // backslashes are doubled along with the quotes.
    if (*p == '"' || *p == '\\') out += '\\';
    out += *p;
  }
  return QCString(out.data(), out.length());
}

/** \a url quoted for a URL attribute as escapeTooltip() quotes, with the characters that would end
 *  an XML attribute percent-encoded: the graph tool writes URLs into its SVG as they stand. */
static QCString escapeUrl(const QCString &url)
{
  // For example, "a<b&c" becomes "a%3Cb%26c". A null URL skips the loop and gives an empty result.
  QGString out;
  for (const char *p = url.data(); p && *p; p++)
  {
    switch (*p)
    {
    case '"': out += "%22"; break;
    case '<': out += "%3C"; break;
    case '>': out += "%3E"; break;
    case '&': out += "%26"; break;
    case '\\': out += "\\\\"; break;
    default: out += *p;
    }
  }
  return QCString(out.data(), out.length());
}

QCString stripProtectionPrefix(const char *s)
{
  // Removes one sign at most: "+size" becomes "size", and a name without a sign is returned
  // unchanged.
  if (s && (*s == '-' || *s == '+' || *s == '~' || *s == '#')) return QCString(s + 1);
  return QCString(s);
}

// Writes one line per member for a field of a UML box, each ended by "\l" to align it to the left.
// Nested member groups follow through recursion, and each applies the limit to its own count.
void writeBoxMemberList(FTextStream &t, char prot, MemberList *ml, ClassDef *scope,
                        const std::unordered_set<std::string> *skipNames)
{
  if (ml == nullptr) return;
  auto listed = [&](const MemberDef *md)
  {
    // Members belonging to another class than the box's are left out, as are names in skipNames.
    return md->getClassDef() == scope &&
           (skipNames == nullptr || skipNames->find(md->name().str()) == skipNames->end());
  };
  // The total is needed before writing, both to decide whether to cut and to tell how many are
  // left out.
  int totalCount = 0;
  for (const MemberDef *md : *ml)
  {
    if (listed(md)) totalCount++;
  }
  const int limit = DotSettings::get().umlLimitNumFields;
  int count = 0;
  for (const MemberDef *md : *ml)
  {
    if (!listed(md)) continue;
    // The limit has half as much slack, so that a few extra members are not cut. With limit 10, 15
    // members are all written, while 16 give 10 lines and a remainder of 6. A limit of 0 or less
    // turns cutting off.
    if (limit > 0 && totalCount > limit * 3 / 2 && count >= limit)
    {
      t << theTranslator->trAndMore(QCString().setNum(totalCount - count)) << "\\l";
      break;
    }
    t << prot << " " << convertLabel(md->name());
    if (!md->isObjCMethod() && (md->isFunction() || md->isSlot() || md->isSignal())) t << "()";
    t << "\\l";
    count++;
  }
  if (MemberGroupList *mgl = ml->getMemberGroupList())
  {
    for (const MemberGroup *mg : *mgl)
    {
      if (mg->members()) writeBoxMemberList(t, prot, mg->members(), scope, skipNames);
    }
  }
}

// ---------------------------------------------------------------------------------------
// DotNode

DotNode::DotNode(int n, const char *lab, const char *tip, const char *url, bool rootNode,
                 ClassDef *cd)
    : m_number(n), m_label(lab ? lab : ""), m_tooltip(tip ? tip : ""), m_url(url ? url : ""),
      m_isRoot(rootNode), m_classDef(cd)
{
}

// Records only this side of the link; the caller also calls addParent() on n, which write() and
// the other walks use to go upwards. A label colour of -1 means the colour of the edge.
void DotNode::addChild(DotNode *n, int edgeColor, int edgeStyle, const char *edgeLab,
                       const char *edgeURL, int edgeLabCol)
{
  // m_children and m_edgeInfo are parallel: entry i of one describes entry i of the other, so both
  // must grow together.
  m_children.push_back(n);
  m_edgeInfo.push_back(EdgeInfo{edgeColor, edgeStyle, QCString(edgeLab ? edgeLab : ""),
                                QCString(edgeURL ? edgeURL : ""),
                                edgeLabCol == -1 ? edgeColor : edgeLabCol});
}

void DotNode::addParent(DotNode *n)
{
  m_parents.push_back(n);
}

void DotNode::setDistance(int distance)
{
  // A node can be reached by several paths; the shortest one counts.
  if (distance < m_distance) m_distance = distance;
}

// Edge data is kept at the parent, so the node searches the parent's children for itself. It
// returns the first match, or null if the parent does not list it; the pointer holds only until
// the parent gets another child.
const EdgeInfo *DotNode::edgeFrom(const DotNode *parent) const
{
  for (size_t i = 0; i < parent->m_children.size(); i++)
  {
    if (parent->m_children[i] == this) return &parent->m_edgeInfo[i];
  }
  return nullptr;
}

// Writes a record of three stacked fields: class name, attributes and methods. It uses m_classDef
// without a test, so writeBox() calls it only when a class is set.
void DotNode::writeUmlLabel(FTextStream &t)
{
  // Names already shown on the outgoing edges are left out of the attribute field.
  std::unordered_set<std::string> arrowNames;
  for (const EdgeInfo &ei : m_edgeInfo)
  {
    if (ei.m_label.isEmpty()) continue;
    // One edge can carry several names, one per line with a protection sign: the lines "+a" and
    // "-b" put "a" and "b" into the set.
    forEachLine(ei.m_label, [&](const QCString &piece)
                { arrowNames.insert(stripProtectionPrefix(piece).str()); });
  }
  const bool extractPrivate = DotSettings::get().extractPrivate;
  struct Section
  {
    MemberListType lt;
    char prot;
    bool isStatic;
  };
  auto writeSections =
      [&](const std::vector<Section> &sections, const std::unordered_set<std::string> *skip)
  {
    for (const Section &sec : sections)
    {
      // Private sections appear only when private members are extracted.
      if ((sec.prot == '-') && !extractPrivate) continue;
      writeBoxMemberList(t, sec.prot, m_classDef->getMemberList(sec.lt), m_classDef, skip);
    }
  };
  t << "{" << convertLabel(m_label) << "\\n|";
  writeSections({{MemberListType_pubAttribs, '+', false},
                 {MemberListType_pubStaticAttribs, '+', true},
                 {MemberListType_properties, '+', false},
                 {MemberListType_pacAttribs, '~', false},
                 {MemberListType_pacStaticAttribs, '~', true},
                 {MemberListType_proAttribs, '#', false},
                 {MemberListType_proStaticAttribs, '#', true},
                 {MemberListType_priAttribs, '-', false},
                 {MemberListType_priStaticAttribs, '-', true}},
                &arrowNames);
  t << "|";
  // No names are skipped here: the edge labels stand in for attributes, so a method of the same
  // name must stay.
  writeSections({{MemberListType_pubMethods, '+', false},
                 {MemberListType_pubStaticMethods, '+', true},
                 {MemberListType_pubSlots, '+', false},
                 {MemberListType_pacMethods, '~', false},
                 {MemberListType_pacStaticMethods, '~', true},
                 {MemberListType_proMethods, '#', false},
                 {MemberListType_proStaticMethods, '#', true},
                 {MemberListType_proSlots, '#', false},
                 {MemberListType_priMethods, '-', false},
                 {MemberListType_priStaticMethods, '-', true},
                 {MemberListType_priSlots, '-', false}},
                nullptr);
  // Members of user-defined groups are added to the last field, marked '*' in place of a
  // protection sign.
  if (m_classDef->getLanguage() != SrcLangExt_Fortran && m_classDef->getMemberGroupSDict())
  {
    for (const MemberGroup *mg : *m_classDef->getMemberGroupSDict())
    {
      if (mg->members()) writeBoxMemberList(t, '*', mg->members(), m_classDef, &arrowNames);
    }
  }
  t << "}";
}

void DotNode::writeBox(FTextStream &t, GraphType gt, GraphOutputFormat format,
                       bool hasNonReachableChildren, bool reNumber)
{
  (void)format;
  const DotSettings &s = DotSettings::get();
  // A missing link takes precedence: such a node is grey even when it is truncated. Red is left
  // for linked nodes with undrawn children.
  const char *labCol = m_url.isEmpty() ? "grey75" : (hasNonReachableChildren ? "red" : "black");
  t << "  Node" << reNumberNode(m_number, reNumber) << " [label=\"";
  // The UML box is used only for inheritance and collaboration graphs; others show the plain label
  // even if a class is set.
  if (m_classDef && s.umlLook && (gt == Inheritance || gt == Collaboration))
    writeUmlLabel(t);
  else
    t << convertLabel(m_label);
  t << "\",height=0.2,width=0.4";
  // The root is the subject of the graph, so it is filled and gets neither URL nor tooltip.
  if (m_isRoot)
  {
    t << ",color=\"black\", fillcolor=\"grey75\", style=\"filled\" fontcolor=\"black\"";
  }
  else
  {
    if (!s.transparent)
      t << ",color=\"" << labCol << "\", fillcolor=\"white\", style=\"filled\"";
    else
      t << ",color=\"" << labCol << "\"";
    if (!m_url.isEmpty())
    {
      // The extension belongs before the anchor: with ".html", "$classA#x" becomes
      // "$classA.html#x".
      int anchorPos = m_url.findRev('#');
      // a tag file's names end up here: quoted like any other string of the graph
      if (anchorPos == -1)
        t << ",URL=\"" << escapeUrl(m_url + Quorvex::htmlFileExtension) << "\"";
      else
        t << ",URL=\""
          << escapeUrl(m_url.left((uint)anchorPos) + Quorvex::htmlFileExtension +
                       m_url.right(m_url.length() - (uint)anchorPos))
          << "\"";
    }
    if (!m_tooltip.isEmpty()) t << ",tooltip=\"" << escapeTooltip(m_tooltip) << "\"";
  }
  t << "];" << endl;
}

// Writes the edge between this node and cn. The edge starts at cn when topDown is set and at this
// node otherwise; pointBack affects only the end at which the arrow is drawn.
void DotNode::writeArrow(FTextStream &t, GraphType gt, GraphOutputFormat format, DotNode *cn,
                         const EdgeInfo *ei, bool topDown, bool pointBack, bool reNumber)
{
  const DotSettings &s = DotSettings::get();
  t << "  Node";
  if (topDown)
    t << reNumberNode(cn->m_number, reNumber);
  else
    t << reNumberNode(m_number, reNumber);
  t << " -> Node";
  if (topDown)
    t << reNumberNode(m_number, reNumber);
  else
    t << reNumberNode(cn->m_number, reNumber);
  t << " [";

  const EdgeProperties *eProps = s.umlLook ? &umlEdgeProps : &normalEdgeProps;
  const char *aStyle = tableEntry(eProps->arrowStyleMap, ei->m_color, kNumColors);
  bool umlUseArrow = aStyle && strcmp(aStyle, "odiamond") == 0;
  // A usage edge in the UML look has its diamond at the opposite end from an inheritance triangle,
  // so it does not get dir="back".
  if (pointBack && !umlUseArrow) t << "dir=\"back\",";
  const char *color = tableEntry(eProps->edgeColorMap, ei->m_color, kNumColors);
  const char *style = tableEntry(eProps->edgeStyleMap, ei->m_style, kNumStyles);
  t << "color=\"" << color << "\",fontsize=\"" << getDotFontSize() << "\","
    << "style=\"" << style << "\"";
  if (!ei->m_label.isEmpty()) t << ",label=\" " << convertLabel(ei->m_label) << "\" ";
  if (s.umlLook && aStyle && (gt == Inheritance || gt == Collaboration))
  {
    // With pointBack set, inheritance writes arrowtail="onormal" while usage is flipped to
    // arrowhead="odiamond". Without it, the two ends swap.
    bool rev = pointBack;
    if (umlUseArrow) rev = !rev;
    t << (rev ? ",arrowtail=\"" : ",arrowhead=\"") << aStyle << "\"";
  }
  if (format == BITMAP) t << ",fontname=\"" << getDotFontName() << "\"";
  t << "];" << endl;
}

// Writes this node, then walks on through its children or its parents, depending on toChildren.
// Before the same nodes are written again, clearWriteFlag() must be called.
void DotNode::write(FTextStream &t, GraphType gt, GraphOutputFormat format, bool topDown,
                    bool toChildren, bool backArrows, bool reNumber)
{
  if (m_written || !m_visible) return;
  writeBox(t, gt, format, m_truncated == Truncated, reNumber);
  // Set before the neighbours are visited, so a cycle that returns here stops and each box is
  // written once.
  m_written = true;
  if (toChildren)
  {
    for (size_t i = 0; i < m_children.size(); i++)
    {
      DotNode *cn = m_children[i];
      // An edge to an undrawn node must not be written: the graph tool would create a default box
      // for the unknown name.
      if (cn->m_visible)
        writeArrow(t, gt, format, cn, &m_edgeInfo[i], topDown, backArrows, reNumber);
      cn->write(t, gt, format, topDown, toChildren, backArrows, reNumber);
    }
  }
  else
  {
    for (DotNode *pn : m_parents)
    {
      if (pn->m_visible)
      {
        // The edge's colour, style and label are stored at the parent, not here.
        const EdgeInfo *ei = edgeFrom(pn);
        if (ei) writeArrow(t, gt, format, pn, ei, false, backArrows, reNumber);
      }
      pn->write(t, gt, format, true, false, backArrows, reNumber);
    }
  }
}

void DotNode::clearWriteFlag()
{
  // A work list instead of recursion: long include chains must not exhaust the stack.
  m_written = false;
  std::vector<DotNode *> todo{this};
  while (!todo.empty())
  {
    DotNode *n = todo.back();
    todo.pop_back();
    for (DotNode *pn : n->m_parents)
    {
      // Only written neighbours are followed, and the flag is cleared before queueing, so each
      // node is queued at most once even in a cycle. Parts reachable only through unwritten nodes
      // are not visited.
      if (pn->m_written)
      {
        pn->m_written = false;
        todo.push_back(pn);
      }
    }
    for (DotNode *cn : n->m_children)
    {
      if (cn->m_written)
      {
        cn->m_written = false;
        todo.push_back(cn);
      }
    }
  }
}

// Spreads a subgraph number over everything connected to this node, in both directions, and makes
// it visible. An id of -1 means not yet assigned; nodes with another id are neither changed nor
// passed through.
void DotNode::colorConnectedNodes(int curColor)
{
  for (DotNode *cn : m_children)
  {
    if (cn->m_subgraphId == -1)
    {
      // Assigned before the recursion, so links leading back find the node taken and the walk
      // ends.
      cn->m_subgraphId = curColor;
      cn->markAsVisible();
      cn->colorConnectedNodes(curColor);
    }
  }
  for (DotNode *pn : m_parents)
  {
    if (pn->m_subgraphId == -1)
    {
      pn->m_subgraphId = curColor;
      pn->markAsVisible();
      pn->colorConnectedNodes(curColor);
    }
  }
}

// Looks for a node with a link, starting with this one and then depth first through parents before
// children. Returns null when none is found.
const DotNode *DotNode::findDocNode() const
{
  if (!m_url.isEmpty()) return this;
  for (const DotNode *pn : m_parents)
  {
    if (!pn->m_hasDoc)
    {
      // Serves as the visited mark here and is set whether or not the node has a link; it ends
      // cycles. The marks remain after the search.
      pn->m_hasDoc = true;
      if (const DotNode *dn = pn->findDocNode()) return dn;
    }
  }
  for (const DotNode *cn : m_children)
  {
    if (!cn->m_hasDoc)
    {
      cn->m_hasDoc = true;
      if (const DotNode *dn = cn->findDocNode()) return dn;
    }
  }
  return nullptr;
}

// Frees the whole connected net, not just the part below the node, so every node in it must come
// from new and have no other owner.
void DotNode::deleteNodes(DotNode *node)
{
  if (node == nullptr || node->m_deleted) return;
  // Collect first, marking each node once, so cycles and shared nodes are freed once.
  DotNodeList deletedNodes;
  deletedNodes.setAutoDelete(true);
  std::vector<DotNode *> todo{node};
  node->m_deleted = true;
  while (!todo.empty())
  {
    DotNode *n = todo.back();
    todo.pop_back();
    deletedNodes.append(n);
    for (DotNode *pn : n->m_parents)
    {
      if (!pn->m_deleted)
      {
        pn->m_deleted = true;
        todo.push_back(pn);
      }
    }
    for (DotNode *cn : n->m_children)
    {
      if (!cn->m_deleted)
      {
        cn->m_deleted = true;
        todo.push_back(cn);
      }
    }
  }
  // Deletion waits until the walk is over, since the walk still reads the links of nodes it has
  // collected.
  deletedNodes.clear();
}

// ---------------------------------------------------------------------------------------
// Export fragments

static const char *relationName(int color, bool warn)
{
  // The numbers are the colour indices of the edge tables. Index 4 has no word and, with warn set,
  // triggers the assertion.
  switch (color)
  {
  case 0:
    return "public-inheritance";
  case 1:
    return "protected-inheritance";
  case 2:
    return "private-inheritance";
  case 3:
    return "usage";
  case 4:
    if (warn) ASSERT(0);
    return "";
  case 5:
    return "template-instance";
  default:
    return "";
  }
}

/** Splits a node's link into the external reference before the first '$' and the
 *  reference id after it; false when the link has no '$'. */
static bool splitUrl(const QCString &url, QCString &ext, QCString &refId)
{
  // Splits at the first '$': "$classA" gives an empty ext and the id "classA". On failure ext and
  // refId are left untouched.
  int dollarPos = url.isEmpty() ? -1 : url.find('$');
  if (dollarPos == -1) return false;
  ext = url.left((uint)dollarPos);
  refId = url.right(url.length() - (uint)dollarPos - 1);
  return true;
}

// Uses the plain node numbers without renumbering, so a child's refid matches the id of that
// child's own element. Visibility plays no part.
void DotNode::writeXML(FTextStream &t, bool isClassGraph) const
{
  t << "      <node id=\"" << m_number << "\">" << endl;
  t << "        <label>" << convertToXML(m_label) << "</label>" << endl;
  QCString ext, refId;
  if (splitUrl(m_url, ext, refId))
  {
    t << "        <link refid=\"" << convertToXML(refId) << "\"";
    if (!ext.isEmpty()) t << " external=\"" << convertToXML(ext) << "\"";
    t << "/>" << endl;
  }
  for (size_t i = 0; i < m_children.size(); i++)
  {
    const EdgeInfo &ei = m_edgeInfo[i];
    // A relation without a word gets no attribute: the attribute is optional, an empty
    // value is none of its words.
    const char *relation = isClassGraph ? relationName(ei.m_color, true) : "include";
    t << "        <childnode refid=\"" << m_children[i]->m_number << "\"";
    if (*relation) t << " relation=\"" << relation << "\"";
    t << ">" << endl;
    if (!ei.m_label.isEmpty())
    {
      // Each name on the edge gets an element of its own.
      forEachLine(ei.m_label,
                  [&](const QCString &piece) {
                    t << "          <edgelabel>" << convertToXML(piece) << "</edgelabel>" << endl;
                  });
    }
    t << "        </childnode>" << endl;
  }
  t << "      </node>" << endl;
}

void DotNode::writeDocbook(FTextStream &t, bool isClassGraph) const
{
  // The Docbook output uses the same elements as the XML output.
  writeXML(t, isClassGraph);
}

// Unlike writeXML(), there is no switch for include graphs: each edge colour is read as a class
// relation, for example 5 as template-instance.
void DotNode::writeDEF(FTextStream &t) const
{
  const char *nodePrefix = "        node-";
  t << "      node = {" << endl;
  t << nodePrefix << "id    = " << m_number << ";" << endl;
  t << nodePrefix << "label = ";
  writeDEFString(t, m_label);
  t << ";" << endl;
  QCString ext, refId;
  if (splitUrl(m_url, ext, refId))
  {
    t << nodePrefix << "link = {" << endl << "  " << nodePrefix << "link-id = ";
    writeDEFString(t, refId);
    t << ";" << endl;
    if (!ext.isEmpty())
    {
      t << "  " << nodePrefix << "link-external = ";
      writeDEFString(t, ext);
      t << ";" << endl;
    }
    t << "        };" << endl;
  }
  for (size_t i = 0; i < m_children.size(); i++)
  {
    const EdgeInfo &ei = m_edgeInfo[i];
    t << "        node-child = {" << endl;
    t << "          child-id = '" << m_children[i]->m_number << "';" << endl;
    // a relation without a word is left out: an empty value is not one the format accepts
    const char *relation = relationName(ei.m_color, true);
    if (*relation) t << "          relation = " << relation << ";" << endl;
    if (!ei.m_label.isEmpty())
    {
      t << "          edgelabel = ";
      writeDEFHereDoc(t, ei.m_label);
    }
    t << "        }; /* node-child */" << endl;
  }
  t << "      }; /* node */" << endl;
}

// ---------------------------------------------------------------------------------------
// DotNodeList

int DotNodeList::compareItems(const DotNode *a, const DotNode *b)
{
  // Ignores case, so "alpha" sorts before "Beta".
  return qstricmp(a->label(), b->label());
}

void DotNodeList::inSort(DotNode *n)
{
  auto smaller = [n](const DotNode *e) { return compareItems(e, n) < 0; };
  // Binary search while only inSort has placed the entries; after an append the order
  // is unknown and the first entry that is not smaller is searched from the front.
  auto it = m_inOrder ? std::partition_point(m_nodes.begin(), m_nodes.end(), smaller)
                      : std::find_if_not(m_nodes.begin(), m_nodes.end(), smaller);
  // Equal labels go in front of those already present: inserting "Beta" into "alpha", "beta" puts
  // it before "beta".
  m_nodes.insert(it, n);
}

void DotNodeList::append(DotNode *n)
{
  // Must be evaluated before the push: a list with a single entry is still in order, any longer
  // one may not be.
  m_inOrder = m_nodes.empty();
  m_nodes.push_back(n);
}

void DotNodeList::clear()
{
  // The list owns its nodes only with auto-delete set; otherwise clearing drops just the pointers.
  if (m_autoDelete)
  {
    for (DotNode *n : m_nodes)
      delete n;
  }
  m_nodes.clear();
  // An empty list is in order again, so inSort() may return to the binary search.
  m_inOrder = true;
}
