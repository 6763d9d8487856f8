// The VHDL design overview: one graph of every entity with ports, its ports and brief note,
// and an arrow to every entity it instantiates, rendered by the graph tool to an SVG page.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "classdef.h"
#include "classlist.h"
#include "collections.h"
#include "commenttext.h"
#include "config.h"
#include "externaltool.h"
#include "ftextstream.h"
#include "memberdef.h"
#include "memberlist.h"
#include "message.h"
#include "portable.h"
#include "quorvex.h"
#include "textescape.h"
#include "vhdldocgen.h"

namespace
{

// The VHDL parser stores white space in types and arguments as "%", so "(7%downto%0)" becomes "(7
// downto 0)" again for display. A "%" that stood in the text itself turns into a blank as well.
QCString percentToBlank(const QCString &s)
{
  return substitute(s, "%", " ");
}

// Leaves the graph's brace open: nodes and edges must be written between this call and endDot().
// With rankdir=LR an instantiating entity stands to the left of what it instantiates.
void startDot(FTextStream &t)
{
  t << " digraph G { \n";
  t << "rankdir=LR \n";
  t << "concentrate=TRUE\n";
  t << "stylesheet=\"quorvex.css\"\n";
}

void endDot(FTextStream &t)
{
  t << " } \n";
}

/** A node name or port as written between quotes: escaped, and without a backslash that
 *  would escape the closing quote. */
QCString portName(const QCString &s)
{
  // The backslash is replaced after the escaping, because the "&" of "&#92;" would otherwise
  // itself be escaped. So a\b becomes a&#92;b.
  return substitute(VhdlDocGen::escapeDotText(s, false), "\\", "&#92;");
}

QCString quoted(const QCString &s)
{
  return "\"" + portName(s) + "\"";
}

// The node name is quoted exactly as portOf() quotes it, otherwise the edges would address a
// different node. The label stays open for table rows until endTabel() closes it.
void startTable(FTextStream &t, const QCString &className)
{
  t << quoted(className) << " [ shape=none , fontname=\"arial\",  fontcolor=\"blue\" , \n";
  t << "label=<<TABLE BORDER=\"0\" CELLBORDER=\"1\" CELLSPACING=\"0\">\n";
}

void writeClassToDot(FTextStream &t, ClassDef *cd)
{
  t << "<TR><TD COLSPAN=\"2\" BGCOLOR=\"yellow\" ";
  // edges name this port in a plain quoted text, where the graph tool reads entities as they
  // stand; inside the table it decodes them, so the port is escaped once more here
  t << "PORT=\"" << VhdlDocGen::escapeDotText(portName(cd->name()), false) << "\" ";
  t << "href=\""
    << VhdlDocGen::escapeDotText(cd->getOutputFileBase() + Quorvex::htmlFileExtension, false)
    << "\" ";
  t << ">" << VhdlDocGen::escapeDotText(cd->name(), false) << " </TD></TR>\n";
}

// Ports share the variable member list with other declarations, so they are picked by specifier. A
// class without that list gives an empty vector, which makes writeOverview() skip the entity.
std::vector<MemberDef *> getPorts(ClassDef *cd)
{
  std::vector<MemberDef *> ports;
  MemberList *ml = cd->getMemberList(MemberListType_variableMembers);
  if (ml == nullptr) return ports;
  for (MemberDef *md : *ml)
    if (md->getMemberSpecifiers() == VhdlDocGen::PORT) ports.push_back(md);
  return ports;
}

// Writes one cell of a two-cell row: start opens the row and its absence closes it, so calls must
// come in pairs, true then false. A null md gives an empty filler cell that keeps the columns
// aligned.
void writeColumn(FTextStream &t, MemberDef *md, bool start)
{
  bool bidir = md && QCString(md->typeString()).lower() == "inout";
  QCString toolTip;
  if (md)
  {
    // toolTip is filled only when the port has a brief description, since it also decides the cell
    // colour below.
    toolTip = md->briefDescriptionAsTooltip();
    if (!toolTip.isEmpty())
      toolTip += " [" + VhdlDocGen::escapeDotText(percentToBlank(md->argsString()), false) + "]";
  }
  if (start) t << "<TR>\n";
  t << "<TD ALIGN=\"LEFT\" ";
  if (md)
  {
    t << "href=\""
      << VhdlDocGen::escapeDotText(
             md->getOutputFileBase() + Quorvex::htmlFileExtension + "#" + md->anchor(), false)
      << "\" ";
    t << " TOOLTIP=\"";
    if (!toolTip.isEmpty())
      t << toolTip; // the brief part is written for an attribute already, the rest escaped
    else
    {
      // Without a brief description the arguments alone are the tooltip. They stay out of toolTip
      // so that the cell still gets the colour of an undocumented port.
      QCString largs = percentToBlank(md->argsString());
      if (!largs.isEmpty()) t << VhdlDocGen::escapeDotText(largs, false);
    }
    t << "\" ";
    t << " PORT=\"" << VhdlDocGen::escapeDotText(md->name(), false) << "\" ";
  }
  // Pink and light grey mark ports without a brief description, orange and azure those with one;
  // the first colour of each pair is for inout.
  if (toolTip.isEmpty())
    t << (bidir ? "BGCOLOR=\"pink\">" : "BGCOLOR=\"lightgrey\">");
  else
    t << (bidir ? "BGCOLOR=\"orange\">" : "BGCOLOR=\"azure\">");
  if (md)
    t << VhdlDocGen::escapeDotText(md->name(), false);
  else
    t << " \n";
  t << "</TD>\n";
  if (!start) t << "</TR>\n";
}

// Inputs fill the left column and the other modes, inout among them, the right one.
void writeTable(const std::vector<MemberDef *> &ports, FTextStream &t)
{
  std::vector<MemberDef *> in, out;
  for (MemberDef *md : ports)
    (QCString(md->typeString()) == "in" ? in : out).push_back(md);
  // The longer side sets the number of rows: with three inputs and one output, rows two and three
  // get a null right cell.
  size_t m = std::max(in.size(), out.size());
  for (size_t j = 0; j < m; j++)
  {
    writeColumn(t, j < in.size() ? in[j] : nullptr, true);
    writeColumn(t, j < out.size() ? out[j] : nullptr, false);
  }
}

void endTabel(FTextStream &t)
{
  t << "</TABLE>>\n";
  t << "] \n";
}

// Both ends are written as they come, so callers must pass text that is already quoted where
// needed.
void writeVhdlDotLink(FTextStream &t, const QCString &a, const QCString &b, const QCString &style)
{
  t << a << "->" << b;
  if (!style.isEmpty()) t << "[style=" << style << "];\n";
  t << "\n";
}

/** A node's port as the graph tool addresses it: "node":"port", both quoted. */
QCString portOf(const QCString &node, const QCString &port)
{
  return quoted(node) + ":" + quoted(port);
}

// Converts the note line by line, leaving out blank lines, so "a\n\nb" gives two lines of text. A
// null brief gives an empty result.
QCString formatBriefNote(const QCString &brief, ClassDef *cd)
{
  QCString res;
  const char *p = brief.data();
  int i = 0;
  while (p && *p)
  {
    const char *e = strchr(p, '\n');
    QCString line = e ? QCString(p, (uint)(e - p)) : QCString(p);
    p = e ? e + 1 : nullptr;
    if (line.stripWhiteSpace().isEmpty()) continue;
    // the text comes back escaped for markup
    res += parseCommentAsText(cd, nullptr, line, cd->getDefFileName(), cd->briefLine() + i);
    res += "\n";
    i++;
  }
  // The break tags go in only after the conversion, which would otherwise escape them. Each line,
  // the last included, ends in a tag because the tag sets the alignment of the line it closes.
  return substitute(res, "\n", "<BR ALIGN=\"LEFT\"/>");
}

// The note is a separate node tied by a dotted edge to the port that writeClassToDot() put on the
// entity's title row. An entity without a brief gets neither.
void writeVhdlEntityToolTip(FTextStream &t, ClassDef *cd)
{
  QCString brief = cd->briefDescription();
  if (brief.isEmpty()) return;
  QCString node = "node" + VhdlDocGen::getRecordNumber();
  t << node << "[shape=none margin=0.1, label=<\n";
  t << "<TABLE BORDER=\"0\" CELLBORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\" >\n ";
  t << "<TR><TD BGCOLOR=\"lightcyan\"> ";
  t << formatBriefNote(brief, cd);
  t << " </TD></TR></TABLE>>];";
  writeVhdlDotLink(t, portOf(cd->name(), cd->name()), node, "dotted");
}

// Reads the graph file from disk, so writeOverview() must have closed it first.
void createSVG()
{
  QCString htmlOut = Config_getString("HTML_OUTPUT");
  QCString dot = htmlOut + "/vhdl_design.dot";
  QCString svg = htmlOut + "/vhdl_design_overview.html";
  QCString exe = VhdlDocGen::dotProgram();
  if (!externalToolAvailable(exe, "the VHDL design overview is not made")) return;
  QCString args = VhdlDocGen::dotSvgArguments(dot, svg);
  if (runExternalTool(exe.data(), args.data()) != 0) err("could not create dot file\n");
}

} // namespace

// Works in a single pass, so the "&" of an entity it inserts is not escaped again: a<b gives
// a&lt;b. A second call does escape it again, which writeClassToDot() relies on for its port.
QCString VhdlDocGen::escapeDotText(const QCString &s, bool lineEnds)
{
  QCString r;
  const char *p = s.data();
  if (p == nullptr) return r;
  for (; *p; p++)
  {
    switch (*p)
    {
    case '"':
      r += "&quot;";
      break;
    case '&':
      r += "&amp;";
      break;
    case '\'':
      r += "&#39;";
      break;
    case '<':
      r += "&lt;";
      break;
    case '>':
      r += "&gt;";
      break;
    case '\n':
      if (lineEnds)
        r += "&#10;";
      else
        r += '\n';
      break;
    default:
      r += *p;
      break;
    }
  }
  return r;
}

// The two parts are joined without a separator, so DOT_PATH has to be empty or end in one.
QCString VhdlDocGen::dotProgram()
{
  return Config_getString("DOT_PATH") + "dot";
}

// Both paths are quoted for the shell so that a blank in the output directory does not split an
// argument.
QCString VhdlDocGen::dotSvgArguments(const QCString &dotFile, const QCString &svgFile)
{
  return "-Tsvg " + portable_shellQuote(dotFile.data()) + " -o " +
         portable_shellQuote(svgFile.data());
}

// The arrows come from the base class lists, which computeVhdlComponentRelations() fills with
// instantiated entities, so the relations must be computed before this runs.
void VhdlDocGen::writeOverview()
{
  if (Quorvex::classSDict == nullptr) return;
  // Looking for an entity first avoids creating a graph file and starting the tool for a project
  // that has none.
  bool found = false;
  for (ClassDef *cd : *Quorvex::classSDict)
    if (cd->protection() == VhdlDocGen::VHDL_ENTITY_UNIT)
    {
      found = true;
      break;
    }
  if (!found) return;

  QCString fileName = Config_getString("HTML_OUTPUT") + "/vhdl_design.dot";
  FILE *f = portable_fopen(fileName.data(), "w");
  if (f == nullptr)
  {
    warn_uncond("Cannot open file %s for writing\n", fileName.data());
    return;
  }
  {
    // The stream has a block of its own so that it is destroyed before fclose() closes the file
    // under it.
    FTextStream t(f);
    startDot(t);
    for (ClassDef *cd : *Quorvex::classSDict)
    {
      if (cd->protection() != VhdlDocGen::VHDL_ENTITY_UNIT) continue;
      std::vector<MemberDef *> ports = getPorts(cd);
      // An entity without ports gets no table, and its note and outgoing arrows are skipped with
      // it.
      if (ports.empty()) continue;
      startTable(t, cd->name());
      writeClassToDot(t, cd);
      writeTable(ports, t);
      endTabel(t);
      writeVhdlEntityToolTip(t, cd);
      if (BaseClassList *bl = cd->baseClasses())
        for (BaseClassDef *bcd : *bl)
        {
          ClassDef *bClass = bcd->classDef;
          writeVhdlDotLink(t, portOf(cd->name(), cd->name()),
                           portOf(bClass->name(), bClass->name()), QCString());
        }
    }
    endDot(t);
  }
  fclose(f);
  createSVG();
}
