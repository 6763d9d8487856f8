/*
 * Writes VHDL text word by word, colouring keywords, numbers and strings and linking names into
 * the current design unit. startRun sets that unit for a text. codifyLines is the common path:
 * writeWords handles one line, codifyLines counts the break and goes on, and generateMemLink or
 * generateClassOrGlobalLink writes a name. The construct writers take a piece of text, write the
 * parts they understand as links and hand the rest to that path. portMapComp carries the component
 * of a port map header over to writeAssociation.
 */
#include "vhdlcodemodel.h"

#include <cstring>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "definition.h"
#include "memberdef.h"
#include "outputgen.h"
#include "util.h"
#include "vhdldocgen.h"

CodeLinePolicy vhdlLinePolicy()
{
  CodeLinePolicy p;
  p.searchThroughSink = false;
  return p;
}

VhdlCodeModel::VhdlCodeModel()
{
  lines.listener = this;
}

// The unit becomes the scope that names are linked into. The names in localNames are left alone
// here.
void VhdlCodeModel::startRun(const QCString &unit, bool isConstraintFile)
{
  // a run never inherits the unit, header or component that the previous text ended in
  currClass = unit;
  tempComp = QCString();
  portMapComp = QCString();
  funcProto = QCString();
  prevString = QCString();
  braceCount = 0;
  isProto = isFuncProto = isComponent = isPackageBody = false;
  constraintFile = isConstraintFile;
  atLineStart = true;
}

bool VhdlCodeModel::isLocalName(const QCString &n) const
{
  return localNames.count(n.data() ? n.data() : "") != 0;
}

void VhdlCodeModel::addLocalName(const QCString &n)
{
  if (!n.isEmpty()) localNames.insert(n.data());
}

void VhdlCodeModel::definitionLineStarted(Definition *)
{
  // inside a component declaration a line belongs to the component's own member
  if (tempComp.isEmpty() || lines.currentMemberDef == nullptr) return;
  if (MemberDef *md = VhdlDocGen::findMember(tempComp, lines.currentMemberDef->name()))
    lines.currentMemberDef = md;
}

// ---------------------------------------------------------------------------------------
// Writing

void VhdlCodeModel::codifyRaw(const char *text)
{
  if (text == nullptr) return;
  const char *p = text;
  while (const char *nl = strchr(p, '\n'))
  {
    std::string piece(p, (size_t)(nl - p));
    lines.yyLineNr++;
    lines.code->codify(piece.c_str());
    lines.nextCodeLine();
    p = nl + 1;
  }
  lines.code->codify(p);
}

void VhdlCodeModel::codifyLines(const char *text, const char *unit, bool classLink)
{
  if (text == nullptr) return;
  const char *p = text;
  for (;;)
  {
    // writeWords stops at a line break or at the end and returns that position, so the break is
    // consumed here, where the line number is kept.
    p = writeWords(p, unit, classLink);
    if (*p != '\n') break;
    lines.yyLineNr++;
    lines.nextCodeLine();
    p++;
  }
}

void VhdlCodeModel::writeInClass(const char *cls, const char *text)
{
  // The class is opened through lines rather than directly at the sink, because the text may hold
  // line breaks that codifyRaw turns into new lines while the class is open.
  lines.startFontClass(cls);
  codifyRaw(text);
  lines.endFontClass();
}

void VhdlCodeModel::writeFont(const char *cls, const char *text)
{
  if (cls == nullptr || text == nullptr) return;
  if (lines.currentFontClass)
  {
    // spans do not nest: inside an open class the text takes that class
    lines.code->codify(text);
    return;
  }
  lines.code->startFontClass(cls);
  lines.code->codify(text);
  lines.code->endFontClass();
}

bool VhdlCodeModel::writeColoredWord(const QCString &word)
{
  const QCString *cls = VhdlDocGen::findKeyWord(word);
  if (cls == nullptr) return false;
  writeFont(cls->data(), word.data());
  return true;
}

namespace
{
/** A word of more than two characters between double quotes. */
bool isQuoted(const QCString &w)
{
  uint len = w.length();
  return len > 2 && w.data()[0] == '"' && w.data()[len - 1] == '"';
}
} // namespace

bool VhdlCodeModel::checkVhdlString(const QCString &word)
{
  if (word.isEmpty()) return false;
  uint len = word.length();
  const char *p = word.data();
  if (isQuoted(word))
  {
    // the first part between blanks and quotes decides
    const char *q = p;
    // For "1010 abc" the quote in front is skipped and 1010 alone is tested. If it is a number,
    // the quotes are written plain and the text between them as logic; otherwise the whole word,
    // quotes included, takes the keyword class.
    while (*q == '"' || *q == ' ' || *q == '\t' || *q == '\n' || *q == '\r')
      q++;
    const char *e = q;
    while (*e && *e != '"' && *e != ' ' && *e != '\t' && *e != '\n' && *e != '\r')
      e++;
    if (e > q && VhdlDocGen::isNumber(QCString(q, (uint)(e - q))))
    {
      lines.code->codify("\"");
      writeFont("vhdllogic", QCString(p + 1, len - 2).data());
      lines.code->codify("\"");
    }
    else
      writeFont("keyword", p);
    return true;
  }
  if (VhdlDocGen::isNumber(word))
  {
    writeFont("vhdllogic", p);
    return true;
  }
  return false;
}

void VhdlCodeModel::flushPlain(std::string &pending)
{
  if (pending.empty()) return;
  // Collected text must reach the sink before the next coloured or linked word, or the two would
  // change places.
  lines.code->codify(pending.c_str());
  pending.clear();
}

const char *VhdlCodeModel::writeWords(const char *text, const char *unit, bool classLink)
{
  bool hasUnit = unit && *unit;
  std::string pending; // text for the sink as it is, written as one run
  std::string word;
  auto writeCollected = [&](bool atEnd)
  {
    QCString w(word.c_str());
    word.clear();
    const QCString *cls = VhdlDocGen::findKeyWord(w);
    if (cls)
    {
      flushPlain(pending);
      writeFont(cls->data(), w.data());
    }
    else if (!hasUnit)
    {
      // at the very end only a number is told apart
      bool special = VhdlDocGen::isNumber(w) || (!atEnd && isQuoted(w));
      // A string with a blank in it arrives in pieces, "ab and cd", neither of which has both
      // quotes, so it stays plain.
      if (special)
      {
        flushPlain(pending);
        checkVhdlString(w);
      }
      else
        pending += w.data();
    }
    else
    {
      flushPlain(pending);
      if (classLink)
        generateClassOrGlobalLink(w);
      else
        generateMemLink(unit, w);
    }
  };
  const char *p = text;
  // Without a unit, a <= 5; gathers a <= as plain text, flushes it, writes 5 as a number and
  // leaves the semicolon to the last flush. The loop also ends at a line break, since one call
  // covers one line.
  for (; *p && *p != '\n'; ++p)
  {
    char c = *p;
    switch (c)
    {
    case ' ':
    case ',':
    case ';':
    case ':':
    case '(':
    case ')':
    case '\r':
    case '\t':
    case '.':
      if (!word.empty()) writeCollected(false);
      pending += c;
      break;
    default:
      word += c;
      break;
    }
  }
  if (!word.empty()) writeCollected(true);
  flushPlain(pending);
  return p;
}

// ---------------------------------------------------------------------------------------
// Links

void VhdlCodeModel::generateMemLink(const QCString &unit, const QCString &mem)
{
  if (mem.isEmpty()) return;
  if (unit.isEmpty())
  {
    lines.code->codify(mem.data());
    return;
  }
  MemberDef *md = VhdlDocGen::findMember(unit, mem);
  if (md == nullptr)
  {
    ClassDef *cd = VhdlDocGen::getClass(unit.data());
    // A body _pkg that lacks the name falls back on its package: the prefix is removed and pkg is
    // searched.
    if (cd && cd->protection() == VhdlDocGen::VHDL_PACKAGE_BODY_UNIT)
    {
      QCString pkg = unit;
      pkg.stripPrefix("_");
      md = VhdlDocGen::findMember(pkg, mem);
    }
  }
  if (md && md->isLinkable())
    lines.writeMultiLineCodeLink(*lines.code, md->getReference().data(),
                                 md->getOutputFileBase().data(), md->anchor().data(), mem.data(),
                                 md->briefDescriptionAsTooltip().data());
  else
    lines.code->codify(mem.data());
  lines.addToSearchIndex(mem.data());
}

void VhdlCodeModel::generateClassOrGlobalLink(const QCString &name)
{
  if (name.isEmpty()) return;
  // a package body is named "_" + its package; VHDL names never begin with "_", so the
  // listing shows the name without it
  QCString cl = name;
  cl.stripPrefix("_");
  ClassDef *cd = getClass(cl.data());
  // A class that is not linkable itself is linked to the nearest enclosing class that is, still
  // under its own name. An unknown name skips the loop and is written plain.
  for (Definition *d = cd; d && d->definitionType() == Definition::TypeClass;
       d = d->getOuterScope())
  {
    if (d->isLinkable())
    {
      lines.writeMultiLineCodeLink(*lines.code, d->getReference().data(),
                                   d->getOutputFileBase().data(), d->anchor().data(), cl.data(),
                                   d->briefDescriptionAsTooltip().data());
      lines.addToSearchIndex(cl.data());
      return;
    }
  }
  lines.code->codify(cl.data());
  lines.addToSearchIndex(cl.data());
}

void VhdlCodeModel::generateFuncLink(MemberDef *md, const QCString &text)
{
  if (md->isLinkable())
    lines.writeMultiLineCodeLink(*lines.code, md->getReference().data(),
                                 md->getOutputFileBase().data(), md->anchor().data(), text.data(),
                                 md->briefDescriptionAsTooltip().data());
  else
    lines.code->codify(text.data());
  lines.addToSearchIndex(md->name().data());
}

// ---------------------------------------------------------------------------------------
// Constructs

void VhdlCodeModel::writeFuncProto()
{
  ArgumentList ql;
  QCString name, ret;
  VhdlDocGen::parseFuncProto(funcProto.data(), ql, name, ret, false);
  // In function add(a : bit) the name is at 9: the nine characters before it go word by word, add
  // is linked, and the rest follows from the parenthesis on.
  int i = name.isEmpty() ? -1 : funcProto.find(name);
  if (i == -1)
  {
    codifyLines(funcProto.data(), currClass.data());
    return;
  }
  codifyLines(funcProto.left((uint)i).data(), currClass.data());
  QCString rest = funcProto.mid((uint)i);
  QCString unit = currClass;
  if (isPackageBody) unit.stripPrefix("_");
  MemberDef *md = VhdlDocGen::findFunction(ql, name, unit, false);
  // Without a match rest keeps the name, so it is written with the other words.
  if (md)
  {
    generateFuncLink(md, name);
    rest = rest.mid(name.length());
  }
  codifyLines(rest.data(), currClass.data());
}

void VhdlCodeModel::writeProcessProto()
{
  codifyLines(funcProto.data(), currClass.data());
  clearLocalNames();
}

void VhdlCodeModel::codifyMapLines(const QCString &text)
{
  int wordCounter = 0;
  std::string temp;
  for (const char *p = text.data() ? text.data() : ""; *p; ++p)
  {
    char c = *p;
    if (c != '\t' && c != '\n' && c != ' ' && c != '(' && c != ':')
    {
      temp += c;
      continue;
    }
    if (!temp.empty())
    {
      wordCounter++;
      QCString w(temp.c_str());
      temp.clear();
      QCString lw = w.lower();
      bool keyword = lw == "entity" || lw == "component" || lw == "configuration" || lw == "port" ||
                     lw == "generic";
      // In u1 : comp port map ( the second word is the component; in u1 : component comp port map
      // ( it is a keyword and the third word is taken. In the first case port as word three is a
      // keyword too, so portMapComp is not overwritten.
      if ((wordCounter == 2 || wordCounter == 3) && !keyword)
      {
        portMapComp = w;
        generateClassOrGlobalLink(w);
      }
      else
        generateMemLink(currClass, w);
    }
    // Separators go through codifyLines and not straight to the sink, so that a line break is
    // counted.
    char sep[2] = {c, '\0'};
    codifyLines(sep);
  }
  // the header ends with "(", so nothing is left over; should it not, it is still written
  if (!temp.empty()) codifyLines(temp.c_str());
}

void VhdlCodeModel::writePortMapHeader(const QCString &text)
{
  int dot = text.find('.', 1);
  if (dot != -1)
  {
    codifyLines(text.left((uint)dot + 1).data());
    QCString rest = text.mid((uint)dot + 1);
    QCString comp = VhdlDocGen::getIndexWord(rest.data(), 0);
    // For work.comp(rtl) the word after the dot is comp(rtl); cutting at the parenthesis leaves
    // comp to link, and (rtl) is written with what follows.
    int paren = comp.find('(');
    if (paren != -1) comp = comp.left((uint)paren);
    int at = comp.isEmpty() ? -1 : rest.find(comp);
    if (at == -1)
      codifyLines(rest.data());
    else
    {
      codifyLines(rest.left((uint)at).data());
      portMapComp = comp;
      generateClassOrGlobalLink(comp);
      codifyLines(rest.mid((uint)(at + (int)comp.length())).data());
    }
  }
  else if (text.find(':') != -1)
    codifyMapLines(text);
  else
    codifyLines(text.data());
  braceCount = 1;
}

namespace
{
bool isBlank(char c)
{
  return c == ' ' || c == '\t';
}
} // namespace

void VhdlCodeModel::writeAssociation(const QCString &text)
{
  int arrow = text.find("=>");
  if (arrow == -1)
  {
    codifyLines(text.data(), currClass.data());
    return;
  }
  // one side of the association: its blanks around it kept, the name linked into \a unit,
  // the actual side also tried as a string or a number
  auto writeSide = [this](const QCString &side, const QCString &unit, bool actual)
  {
    const char *p = side.data() ? side.data() : "";
    size_t len = strlen(p), b = 0, e = len;
    while (b < len && isBlank(p[b]))
      b++;
    while (e > b && isBlank(p[e - 1]))
      e--;
    if (b > 0) lines.code->codify(std::string(p, b).c_str());
    QCString core(p + b, (uint)(e - b));
    if (!core.isEmpty())
    {
      QCString stripped = core.stripWhiteSpace();
      // isBlank knows just blanks and tabs; a line break left at an edge of core needs
      // codifyLines, which counts it.
      if (stripped.length() != core.length())
        codifyLines(core.data(), unit.data()); // other white space around it: word by word
      else if (!actual || !checkVhdlString(core))
        generateMemLink(unit, core);
    }
    if (e < len) lines.code->codify(p + e);
  };
  // In clk => sysclk the left name is looked up in the component being mapped and the right one in
  // the current unit.
  writeSide(text.left((uint)arrow), portMapComp, false);
  lines.code->codify("=>");
  QCString rest = text.mid((uint)arrow + 2);
  int next = rest.find("=>");
  if (next == -1)
    writeSide(rest, currClass, true);
  else
  {
    // a second arrow is no VHDL; what follows it is still written
    writeSide(rest.left((uint)next), currClass, true);
    codifyLines(rest.mid((uint)next).data());
  }
}

void VhdlCodeModel::writeUseClause(const QCString &text)
{
  std::vector<QCString> parts;
  int start = 0, i;
  while ((i = text.find('.', start)) != -1)
  {
    parts.push_back(text.mid((uint)start, (uint)(i - start)));
    start = i + 1;
  }
  parts.push_back(text.mid((uint)start));
  if (parts.size() < 3)
  {
    writeInClass("keywordflow", text.data());
    return;
  }
  // ieee.numeric_std.all gives three parts: ieee with its dot is written by words, numeric_std is
  // linked if getPackageName finds it, and .all is written plain.
  codifyLines((parts[0] + ".").data(), currClass.data());
  if (VhdlDocGen::getPackageName(parts[1]))
    generateClassOrGlobalLink(parts[1]);
  else
    codifyLines(parts[1].data());
  // the parts after the package are written plain, however many there are
  for (size_t k = 2; k < parts.size(); k++)
    codifyLines(("." + parts[k]).data());
}

void VhdlCodeModel::writeString(const char *text)
{
  QCString s(text);
  QCString inner = s.length() >= 2 ? s.mid(1, s.length() - 2) : QCString();
  // The copy without quotes and blanks is what gets tested, so 1010 0101 is judged as 10100101;
  // the text itself is written unchanged.
  VhdlDocGen::deleteAllChars(inner, ' ');
  writeInClass(VhdlDocGen::isNumber(inner) ? "vhdllogic" : "keyword", text);
}

bool VhdlCodeModel::endsSubprogram(const QCString &text)
{
  QCString t = text.lower();
  // Without this the last word of end if; would keep its semicolon and match nothing below.
  VhdlDocGen::deleteAllChars(t, ';');
  const char *p = t.data() ? t.data() : "";
  std::string w;
  auto blocky = [](const std::string &s)
  { return s == "if" || s == "case" || s == "loop" || s == "generate"; };
  for (;; ++p)
  {
    char c = *p;
    if (c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\r')
    {
      // Tested at the end of the text as well, before the loop is left, so the last word counts:
      // end if gives false, end function gives true.
      if (blocky(w)) return false;
      w.clear();
      if (c == '\0') break;
    }
    else
      w += c;
  }
  return true;
}
