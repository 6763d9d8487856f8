// Flow charts of VHDL processes and subprograms: the node list that the parser fills in flow
// mode, the searches that find where control goes from each node, and the graph file that the
// graph tool renders into an SVG picture beside the HTML pages.

#include <algorithm>
#include <cstdio>

#include "arguments.h"
#include "config.h"
#include "externaltool.h"
#include "ftextstream.h"
#include "memberdef.h"
#include "message.h"
#include "portable.h"
#include "textescape.h"
#include "vhdldocgen.h"
#include "vhdlparser.h"

std::vector<std::unique_ptr<FlowChart>> FlowChart::flowList;

namespace
{

int g_ifcounter = 0;
int g_nodeCounter = 0;
FlowChart::Outcome g_lastChart = FlowChart::Outcome::None;

// the colours of the chart
struct FlowColours
{
  const char *textNodeLink;
  const char *yesNodeLink;
  const char *noNodeLink;
  const char *comment;
  const char *decisionNode;
  const char *varNode;
  const char *startEndNode;
  const char *textNode;
};
const FlowColours flowCol = {"green",       "red",         "black", "khaki",
                             "0.7 0.3 1.0", "lightyellow", "white", "lightcyan"};

// longest decision label line before it is wrapped, and the longest label kept whole
const uint kLabelLine = 80;
const uint kLabelMax = 200;

QCString flowFileName()
{
  return Config_getString("HTML_OUTPUT") + "/flow_design.dot";
}

/** \a s as the inside of a quoted string of the graph tool: '"' and '\' escaped, line ends as
 *  left-aligned line breaks. With \a quotesEscaped a '\' right before a '"' is the escape that
 *  the node already holds for that quote, and is written once; every other '\' is a
 *  character of the source. */
QCString dotQuoted(const QCString &s, bool quotesEscaped)
{
  QCString r;
  const char *p = s.data();
  if (p == nullptr) return r;
  for (; *p; p++)
  {
    if (*p == '\\' && quotesEscaped && p[1] == '"')
    {
      r += "\\\"";
      p++;
    }
    else if (*p == '\\')
      r += "\\\\";
    else if (*p == '"')
      r += "\\\"";
    else if (*p == '\n')
      r += "\\l";
    else
      r += *p;
  }
  return r;
}

/** The length of the start of \a s that is at most \a max bytes and does not end inside a
 *  UTF-8 character. */
uint utf8Prefix(const QCString &s, uint max)
{
  if (s.length() <= max) return s.length();
  uint n = max;
  // a continuation byte at the cut belongs to the character that starts before it
  while (n > 0 && ((uchar)s.at(n) & 0xC0) == 0x80)
    n--;
  return n;
}

/** Shortens and wraps a decision label: at most 199 bytes and " ...", broken with the graph
 *  tool's "\n" at the last blank or '|' within every 80 characters. */
void alignText(QCString &q)
{
  if (q.length() <= kLabelLine) return;
  if (q.length() > kLabelMax)
  {
    q = q.left(utf8Prefix(q, kLabelMax - 1));
    q += " ...";
  }
  QCString str = q;
  QCString temp;
  while (str.length() > kLabelLine)
  {
    int j = -1;
    for (int k = (int)kLabelLine; k >= 0; k--)
    {
      char c = str.at((uint)k);
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '|')
      {
        j = k;
        break;
      }
    }
    if (j <= 0)
    {
      temp += str;
      q = temp;
      return;
    }
    temp += str.left((uint)j) + "\\n";
    str = str.right(str.length() - (uint)j);
  }
  temp += str;
  q = temp;
}

bool isDecision(const FlowChart *fl)
{
  int kind = fl->type;
  if (kind & (FlowChart::DECISION_NO_ELSIF | FlowChart::FLOW_ELSIF)) return true;
  return (kind & (FlowChart::FLOW_EXIT | FlowChart::FLOW_NEXT)) && !fl->exp.isEmpty();
}

void writeTableCell(FTextStream &t, const char *colour, const QCString &text)
{
  t << "<TABLE BORDER=\"0\" CELLBORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\" >\n ";
  t << "<TR><TD BGCOLOR=\"" << colour << "\" > ";
  FlowChart::alignCommentNode(t, text);
  t << " </TD></TR></TABLE>>];";
}

} // namespace

// --- nodes ------------------------------------------------------------------------------

FlowChart::FlowChart(int typ, const char *t, const char *ex, const char *lab)
    : label(lab ? lab : ""), text(t ? t : ""), exp(ex ? ex : "")
{
  stamp = g_ifcounter;
  if (typ & DECISION_NO_ELSIF) g_ifcounter++;
  type = typ;
  // a branch stands at the level of its if
  if (typ & (FLOW_ELSE | FLOW_ELSIF)) stamp--;
  if (typ & (FLOW_START | FLOW_END | FLOW_VARIABLE)) stamp = 0;
  id = g_nodeCounter++;
}

void FlowChart::addFlowChart(int type, const char *text, const char *exp, const char *label)
{
  if (VhdlDocGen::getFlowMember() == nullptr) return;
  QCString typeString = text ? substitute(QCString(text), ";", "\n") : QCString();
  QCString expression = exp ? substitute(QCString(exp), "\"", "\\\"") : QCString();
  auto fl = std::make_unique<FlowChart>(type, typeString.data(), expression.data(), label);
  fl->line = getVhdlCont()->yyLineNr;
  // the start node comes last and the declarations before the statements: both go in front
  if (type & (FLOW_START | FLOW_VARIABLE))
    flowList.insert(flowList.begin(), std::move(fl));
  else
    flowList.push_back(std::move(fl));
}

void FlowChart::moveToPrevLevel()
{
  if (VhdlDocGen::getFlowMember() == nullptr) return;
  g_ifcounter--;
}

void FlowChart::alignFuncProc(QCString &text, const ArgumentList *args, bool isFunc)
{
  if (args == nullptr || args->empty()) return;
  const MemberDef *flow = VhdlDocGen::getFlowMember();
  // the member's name and a blank go in front of the text later
  uint len = text.length() + (flow ? flow->name().length() : 0) + 1;
  QCString indent;
  indent.fill(' ', (int)len);
  text += "\n";
  for (size_t i = 0; i < args->size(); i++)
  {
    const Argument &arg = *(*args)[i];
    QCString q = arg.defval + " " + arg.name + " ";
    if (isFunc)
      q += " in ";
    else
      q += arg.attrib + " ";
    q += arg.type;
    q += i + 1 < args->size() ? ",\n" : "\n";
    text += indent + q;
  }
}

void FlowChart::colTextNodes()
{
  // both steps build a new list: a body of many statements must not move the rest of the
  // list once per statement
  std::vector<std::unique_ptr<FlowChart>> merged;
  merged.reserve(flowList.size());
  for (auto &fl : flowList)
  {
    if ((fl->type & FLOW_TEXT) && !merged.empty() && (merged.back()->type & FLOW_TEXT))
      merged.back()->text += fl->text;
    else
      merged.push_back(std::move(fl));
  }
  // an empty branch still gets a node, so that its edges have a target
  flowList.clear();
  for (size_t j = 0; j < merged.size(); j++)
  {
    const FlowChart *flo = merged[j].get();
    bool emptyBranch = j + 1 < merged.size() && (flo->type & (FLOW_IF | FLOW_ELSIF | FLOW_ELSE)) &&
                       (merged[j + 1]->type & (FLOW_ELSIF | FLOW_ELSE | FLOW_ENDIF));
    flowList.push_back(std::move(merged[j]));
    if (!emptyBranch) continue;
    auto empty = std::make_unique<FlowChart>(FLOW_TEXT, "empty ", nullptr);
    empty->stamp = flo->stamp;
    empty->line = flo->line;
    flowList.push_back(std::move(empty));
  }
}

void FlowChart::delFlowList()
{
  g_ifcounter = 0;
  g_nodeCounter = 0;
  flowList.clear();
}

QCString FlowChart::getNodeName(int id)
{
  QCString node;
  node.setNum(id);
  return node.prepend("node");
}

int FlowChart::findNode(int index, int stamp, int type)
{
  for (size_t j = (size_t)(index + 1); j < flowList.size(); j++)
  {
    const FlowChart *flo = flowList[j].get();
    if (flo->type == type && flo->stamp == stamp) return (int)j;
  }
  return 0;
}

int FlowChart::getNextNode(int index, int stamp)
{
  for (size_t j = (size_t)(index + 1); j < flowList.size(); j++)
  {
    const FlowChart *flo = flowList[j].get();
    int kind = flo->type;
    int s = flo->stamp;
    if (s > stamp) continue;
    if ((kind & FLOW_ENDIF) && s < stamp)
    {
      if (stamp > 0) stamp--;
      continue;
    }
    if (kind & (FLOW_ELSE | FLOW_ELSIF))
    {
      if (s < stamp && stamp > 0) stamp--;
      int endif = findNode((int)j, stamp, FLOW_ENDIF);
      // a branch whose if never ends leads to the end of the chart
      if (endif == 0) break;
      j = (size_t)endif;
      continue;
    }
    if (kind & FLOW_WHEN)
    {
      if (s < stamp && stamp > 0) stamp--;
      return findNode((int)j, stamp - 1, FLOW_END_CASE);
    }
    return (int)j;
  }
  return (int)flowList.size() - 1;
}

int FlowChart::getNextIfLink(const FlowChart *fl, uint index)
{
  int stamp = fl->stamp;
  int start = (int)index + 1;
  int endifNode = findNode(start, stamp, FLOW_ENDIF);
  int elseifNode = findNode(start, stamp, FLOW_ELSIF);
  int elseNode = findNode(start, stamp, FLOW_ELSE);
  if (elseifNode > 0 && elseifNode < endifNode) return elseifNode;
  if (elseNode > 0 && elseNode < endifNode) return elseNode + 1;
  return getNextNode(endifNode, flowList[(size_t)endifNode]->stamp);
}

int FlowChart::findNextLoop(int index, int stamp)
{
  for (size_t j = (size_t)(index + 1); j < flowList.size(); j++)
  {
    const FlowChart *flo = flowList[j].get();
    if ((flo->type & FLOW_END_LOOP) && flo->stamp != stamp) return (int)j;
  }
  return (int)flowList.size() - 1;
}

int FlowChart::findPrevLoop(int index, int stamp, bool endif)
{
  for (int j = index; j > 0; j--)
  {
    const FlowChart *flo = flowList[(size_t)j].get();
    if (!(flo->type & LOOP_NO)) continue;
    if (flo->stamp < stamp || (endif && flo->stamp <= stamp)) return j;
  }
  return (int)flowList.size() - 1;
}

int FlowChart::findLabel(int index, QCString &label)
{
  for (int j = index; j > 0; j--)
  {
    const FlowChart *flo = flowList[(size_t)j].get();
    if ((flo->type & LOOP_NO) && !flo->label.isEmpty() && qstricmp(flo->label, label) == 0)
      return j;
  }
  err("could not find label: %s\n", label.data());
  return 0;
}

void FlowChart::printFlowTree()
{
  for (const auto &fl : flowList)
  {
    printf("id=%d stamp=%d type=%d line=%d label='%s' text='%s' exp='%s'\n", fl->id, fl->stamp,
           fl->type, fl->line, fl->label.data() ? fl->label.data() : "",
           fl->text.data() ? fl->text.data() : "", fl->exp.data() ? fl->exp.data() : "");
  }
}

// --- drawing ------------------------------------------------------------------------------

QCString FlowChart::convertNameToFileName()
{
  const MemberDef *md = VhdlDocGen::getFlowMember();
  if (md == nullptr) return QCString();
  QCString name = md->name();
  QCString res;
  bool replaced = false;
  for (uint i = 0; i < name.length(); i++)
  {
    char c = name.at(i);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
        c == '[' || c == ']')
    {
      res += c;
    }
    else
    {
      res += '_';
      replaced = true;
    }
  }
  if (replaced) res.prepend("Z");
  // the anchor tells members of one name apart, and is the same in every run; it is unique
  // within the member's page only, and processes of one name in two architectures share it
  res += "_" + md->anchor();
  if (md->getClassDef() || md->getFileDef() || md->getNamespaceDef() || md->getGroupDef())
    res += "_" + md->getOutputFileBase();
  return res;
}

bool FlowChart::createSVG()
{
  QCString exe = VhdlDocGen::dotProgram();
  if (!externalToolAvailable(exe, "the VHDL flow charts are not drawn")) return false;
  QCString svg = Config_getString("HTML_OUTPUT") + "/" + convertNameToFileName() + ".svg";
  QCString args = VhdlDocGen::dotSvgArguments(flowFileName(), svg);
  if (runExternalTool(exe.data(), args.data()) != 0)
  {
    err("could not create dot file\n");
    return false;
  }
  return true;
}

void FlowChart::startDot(FTextStream &t)
{
  t << " digraph G { \n";
  t << "rankdir=TB \n";
  t << "concentrate=true\n";
  t << "stylesheet=\"quorvex.css\"\n";
}

void FlowChart::endDot(FTextStream &t)
{
  t << " } \n";
}

void FlowChart::codify(FTextStream &t, const char *text)
{
  if (text == nullptr || *text == '\0') return;
  t << substitute(VhdlDocGen::escapeDotText(QCString(text), false), "\n", "<BR ALIGN=\"LEFT\"/>");
}

void FlowChart::alignCommentNode(FTextStream &t, QCString com)
{
  std::vector<QCString> lines;
  uint longest = 0;
  int from = 0;
  while (from <= (int)com.length())
  {
    int nl = com.find('\n', from);
    int to = nl == -1 ? (int)com.length() : nl;
    QCString line = com.mid((uint)from, (uint)(to - from));
    if (!line.isEmpty())
    {
      lines.push_back(line);
      if (line.length() > longest) longest = line.length();
    }
    if (nl == -1) break;
    from = nl + 1;
  }
  if (lines.empty()) return;
  // a shorter last line would be centred in its left-aligned cell
  QCString &last = lines.back();
  if (last.length() < longest)
  {
    QCString pad;
    pad.fill(' ', (int)(2 * (longest - last.length())));
    last += pad + ".";
  }
  QCString res;
  for (size_t i = 0; i < lines.size(); i++)
  {
    res += lines[i];
    if (i + 1 < lines.size()) res += "\n";
  }
  codify(t, res.data());
}

void FlowChart::buildCommentNodes(FTextStream &t)
{
  // a run of comment lines becomes one comment, kept in its last node; a pair merged at the
  // very front takes no third line
  {
    std::vector<std::unique_ptr<FlowChart>> merged;
    merged.reserve(flowList.size());
    bool frontMerged = false;
    for (auto &fl : flowList)
    {
      bool canMerge = !merged.empty() && (merged.back()->type & FLOW_COMMENT) &&
                      !(frontMerged && merged.size() == 1);
      if ((fl->type & FLOW_COMMENT) && canMerge)
      {
        fl->label = merged.back()->label + "\n" + fl->label;
        merged.pop_back();
        if (merged.empty()) frontMerged = true;
      }
      merged.push_back(std::move(fl));
    }
    flowList = std::move(merged);
  }

  bool begin = false;
  for (size_t j = 0; j < flowList.size(); j++)
  {
    const FlowChart *fll = flowList[j].get();
    if (fll->type & FLOW_BEGIN)
    {
      begin = true;
      continue;
    }
    if (!(fll->type & FLOW_COMMENT)) continue;
    const FlowChart *to = nullptr;
    if (!begin)
    {
      // a comment among the declarations belongs to the start node
      to = flowList[0].get();
    }
    else if (j > 0 && flowList[j - 1]->line == fll->line)
    {
      to = flowList[j - 1].get();
    }
    else if (j + 1 < flowList.size())
    {
      to = flowList[j + 1].get();
    }
    t << getNodeName(fll->id);
    t << "[shape=none, label=<\n";
    writeTableCell(t, flowCol.comment, fll->label);
    if (to) writeEdge(t, fll, to, 2);
  }

  flowList.erase(std::remove_if(flowList.begin(), flowList.end(),
                                [](const std::unique_ptr<FlowChart> &fl)
                                { return (fl->type & (FLOW_COMMENT | FLOW_BEGIN)) != 0; }),
                 flowList.end());
}

void FlowChart::writeShape(FTextStream &t, const FlowChart *fl)
{
  if (fl->type & (FLOW_ELSE | FLOW_ENDIF)) return;
  QCString var;
  if (isDecision(fl))
  {
    // a decision label is a quoted string of the graph tool, not a table
    if (fl->type & (FLOW_EXIT | FLOW_NEXT)) var = dotQuoted(fl->text + "  ", false);
    if (!fl->label.isEmpty()) var += dotQuoted(fl->label + ":", false);
    QCString q = dotQuoted(fl->exp, true);
    alignText(q);
    var += q;
    if (fl->type & LOOP_NO)
      var += " loop";
    else if (fl->type & (FLOW_IF | FLOW_ELSIF))
      var += " then";
    t << getNodeName(fl->id);
    t << " [shape=diamond,style=filled,color=\"" << flowCol.decisionNode << "\",label=\" " << var
      << "\"]\n";
    return;
  }
  if (fl->type & (FLOW_END_LOOP | FLOW_END_CASE))
  {
    t << getNodeName(fl->id);
    t << " [shape=ellipse ,label=\"" << dotQuoted(fl->text, false) << "\"]\n";
    return;
  }
  if (fl->type & (FLOW_START | FLOW_END))
  {
    t << getNodeName(fl->id);
    t << "[shape=box , style=rounded label=<\n";
    t << "<TABLE BORDER=\"0\" CELLBORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" >\n ";
    t << "<TR><TD BGCOLOR=\"" << flowCol.startEndNode << "\"> ";
    alignCommentNode(t, fl->text);
    t << " </TD></TR></TABLE>>];";
    return;
  }
  if (fl->text.isEmpty()) return;
  QCString q = fl->text;
  if (fl->type & (FLOW_EXIT | FLOW_NEXT)) q += " " + fl->label;
  if (q.length() > 0 && q.at(q.length() - 1) == '\n') q = q.left(q.length() - 1);
  t << getNodeName(fl->id);
  t << "[shape=none margin=0.1, label=<\n";
  writeTableCell(t, (fl->type & FLOW_VARIABLE) ? flowCol.varNode : flowCol.textNode, q);
}

void FlowChart::writeEdge(FTextStream &t, int fl_from, int fl_to, int i, bool bFrom, bool bTo)
{
  const char *col;
  const char *label;
  if (i == 0)
  {
    col = flowCol.yesNodeLink;
    label = "yes";
  }
  else if (i == 1)
  {
    col = flowCol.noNodeLink;
    label = "no";
  }
  else
  {
    col = flowCol.textNodeLink;
    label = "";
  }
  t << "edge [color=\"" << col << "\",label=\"" << label << "\"]\n";
  t << getNodeName(fl_from);
  if (bFrom) t << ":s";
  t << "->";
  t << getNodeName(fl_to);
  if (bTo) t << ":n";
  t << "\n";
}

void FlowChart::writeEdge(FTextStream &t, const FlowChart *fl_from, const FlowChart *fl_to, int i)
{
  bool b = (fl_from->type & DECISION_NO_ELSIF) != 0;
  bool c = (fl_to->type & DECISION_NO_ELSIF) != 0;
  writeEdge(t, fl_from->id, fl_to->id, i, b, c);
}

void FlowChart::writeFlowLinks(FTextStream &t)
{
  size_t size = flowList.size();
  if (size < 2) return;
  auto node = [](int index) { return flowList[(size_t)index].get(); };
  writeEdge(t, node(0), node(1), 2);

  for (size_t j = 0; j < size; j++)
  {
    const FlowChart *fll = flowList[j].get();
    int kind = fll->type;
    int stamp = fll->stamp;
    int jj = (int)j;
    // the last node is the end node; a broken body can leave another kind there
    int nextIndex = j + 1 < size ? jj + 1 : jj;
    if (kind & (FLOW_ELSE | FLOW_ENDIF | FLOW_START | FLOW_END | FLOW_EMPTY)) continue;

    if (kind & (FLOW_IF | FLOW_ELSIF))
    {
      writeEdge(t, fll, node(nextIndex), 0);
      int z = getNextIfLink(fll, (uint)j);
      writeEdge(t, fll, node(z), 1);
    }
    else if (kind & (FLOW_LOOP | FLOW_CASE))
    {
      writeEdge(t, fll, node(nextIndex), 2);
    }
    else if (kind & (FLOW_FOR | FLOW_WHILE))
    {
      writeEdge(t, fll, node(nextIndex), 0);
      int z = findNode(jj, stamp, FLOW_END_LOOP);
      z = getNextNode(z, stamp);
      writeEdge(t, fll, node(z), 1);
    }
    else if (kind & (FLOW_TEXT | FLOW_VARIABLE))
    {
      writeEdge(t, fll, node(getNextNode(jj, stamp)), 2);
    }
    else if (kind & FLOW_WHEN)
    {
      QCString choice = fll->text.simplifyWhiteSpace();
      if (qstricmp(choice, "others") == 0)
      {
        writeEdge(t, fll, node(nextIndex), 2);
      }
      else
      {
        writeEdge(t, fll, node(nextIndex), 0);
        int z = findNode(jj, stamp, FLOW_WHEN);
        int zz = findNode(jj, stamp - 1, FLOW_END_CASE);
        writeEdge(t, fll, node(z > 0 && z < zz ? z : zz), 1);
      }
    }
    else if (kind & FLOW_END_CASE)
    {
      writeEdge(t, fll, node(getNextNode(jj, stamp)), 2);
    }
    else if (kind & FLOW_END_LOOP)
    {
      writeEdge(t, fll, node(findPrevLoop(jj, stamp, true)), 2);
    }
    else if (kind & FLOW_RETURN)
    {
      writeEdge(t, fll, node((int)size - 1), 2);
    }
    else if (kind & (FLOW_EXIT | FLOW_NEXT))
    {
      if (!fll->exp.isEmpty()) writeEdge(t, fll, node(nextIndex), 1);
      QCString lab = fll->label;
      if (lab.isEmpty())
      {
        if (kind == FLOW_NEXT)
        {
          writeEdge(t, fll, node(findPrevLoop(jj, stamp)), 0);
        }
        else
        {
          // past the end of the loop that holds the exit, found as a next finds it
          int z = findPrevLoop(jj, stamp);
          if (z != (int)size - 1)
          {
            int loopStamp = node(z)->stamp;
            z = getNextNode(findNode(z, loopStamp, FLOW_END_LOOP), loopStamp);
          }
          writeEdge(t, fll, node(z), 0);
        }
      }
      else
      {
        int z = findLabel(jj, lab);
        if (kind == FLOW_NEXT)
        {
          writeEdge(t, fll, node(z), 0);
        }
        else
        {
          int loopStamp = node(z)->stamp;
          int zz = findNode(z, loopStamp, FLOW_END_LOOP);
          writeEdge(t, fll, node(getNextNode(zz, loopStamp)), 0);
        }
      }
    }
  }
}

void FlowChart::writeFlowChart()
{
  g_lastChart = Outcome::Failed;
  QCString fileName = flowFileName();
  FILE *f = portable_fopen(fileName.data(), "w");
  if (f == nullptr)
  {
    err("Cannot open file %s for writing\n", fileName.data());
    delFlowList(); // the next chart starts with its own nodes only
    return;
  }
  {
    FTextStream t(f);
    colTextNodes();
    startDot(t);
    buildCommentNodes(t);
    for (const auto &fl : flowList)
      writeShape(t, fl.get());
    writeFlowLinks(t);
    endDot(t);
  }
  delFlowList();
  bool written = !ferror(f);
  if (fclose(f) != 0) written = false;
  if (!written)
  {
    err("Cannot write file %s\n", fileName.data());
    return;
  }
  if (createSVG()) g_lastChart = Outcome::Drawn;
}

FlowChart::Outcome FlowChart::lastChart()
{
  return g_lastChart;
}

void FlowChart::resetLastChart()
{
  g_lastChart = Outcome::None;
}
