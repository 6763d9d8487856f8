#include "vhdldocgen.h"

#include <sstream>
#include <string>
#include <unordered_map>

#include <cstring>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "memberdef.h"
#include "outputlist.h"
#include "textescape.h"

// ---------------------------------------------------------------------------------------
// Highlighting words

namespace
{

// The words of each list, separated by blanks.
const char *const g_keywords =
    "abs access after alias all and architecture array assert assume assume_guarantee "
    "attribute begin block body buffer bus case component configuration constant context "
    "cover default disconnect downto else elsif end entity exit fairness file for force "
    "function generate generic group guarded if impure in inertial inout is label "
    "library linkage literal loop map mod nand new next nor not null of on open or "
    "others out package parameter port postponed procedure process property protected "
    "pure range record register reject release restrict restrict_guarantee rem report "
    "rol ror return select sequence severity signal shared sla sll sra srl strong "
    "subtype then to transport type unaffected units until use variable vmode vprop "
    "vunit wait when while with xor xnor";

const char *const g_typeNames =
    "natural unsigned signed string boolean bit bit_vector character std_ulogic "
    "std_ulogic_vector std_logic std_logic_vector integer real float ufixed sfixed time";

const char *const g_operators = "abs and or not mod xor rem xnor ror rol sla sll";

// Every word of the three lists, lower case, with the font class of the first list that
// holds it: keywords are asked first, then type names, then operators.
std::unordered_map<std::string, const QCString *> &keyWordClasses()
{
  static std::unordered_map<std::string, const QCString *> words;
  return words;
}

std::string lowerAscii(const char *s)
{
  std::string r(s ? s : "");
  for (char &c : r)
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  return r;
}

} // namespace

void VhdlDocGen::init()
{
  static const QCString keywordClass("vhdlkeyword");
  static const QCString typeClass("comment");
  static const QCString operatorClass("vhdllogic");
  // emplace keeps the first class given to a word, so the order of the lists decides
  auto add = [](const char *list, const QCString *fontClass)
  {
    std::istringstream words(list);
    std::string w;
    while (words >> w)
      keyWordClasses().emplace(w, fontClass);
  };
  add(g_keywords, &keywordClass);
  add(g_typeNames, &typeClass);
  add(g_operators, &operatorClass);
}

const QCString *VhdlDocGen::findKeyWord(const QCString &word)
{
  if (word.isEmpty()) return nullptr;
  const auto &words = keyWordClasses();
  auto it = words.find(lowerAscii(word.data()));
  return it == words.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------
// Member kinds

namespace
{
bool hasKind(const MemberDef *mdef, uint64_t kind)
{
  return mdef && mdef->getMemberSpecifiers() == kind;
}
} // namespace

bool VhdlDocGen::isLibrary(const MemberDef *mdef)
{
  return hasKind(mdef, LIBRARY);
}
bool VhdlDocGen::isEntity(const MemberDef *mdef)
{
  return hasKind(mdef, ENTITY);
}
bool VhdlDocGen::isPackageBody(const MemberDef *mdef)
{
  return hasKind(mdef, PACKAGE_BODY);
}
bool VhdlDocGen::isArchitecture(const MemberDef *mdef)
{
  return hasKind(mdef, ARCHITECTURE);
}
bool VhdlDocGen::isAttribute(const MemberDef *mdef)
{
  return hasKind(mdef, ATTRIBUTE);
}
bool VhdlDocGen::isSignal(const MemberDef *mdef)
{
  return hasKind(mdef, SIGNAL);
}
bool VhdlDocGen::isSignals(const MemberDef *mdef)
{
  return hasKind(mdef, SIGNAL);
}
bool VhdlDocGen::isComponent(const MemberDef *mdef)
{
  return hasKind(mdef, COMPONENT);
}
bool VhdlDocGen::isConstant(const MemberDef *mdef)
{
  return hasKind(mdef, CONSTANT);
}
bool VhdlDocGen::isVType(const MemberDef *mdef)
{
  return hasKind(mdef, TYPE);
}
bool VhdlDocGen::isSubType(const MemberDef *mdef)
{
  return hasKind(mdef, SUBTYPE);
}
bool VhdlDocGen::isVhdlFunction(const MemberDef *mdef)
{
  return hasKind(mdef, FUNCTION);
}
bool VhdlDocGen::isRecord(const MemberDef *mdef)
{
  return hasKind(mdef, RECORD);
}
bool VhdlDocGen::isProcedure(const MemberDef *mdef)
{
  return hasKind(mdef, PROCEDURE);
}
bool VhdlDocGen::isPackage(const MemberDef *mdef)
{
  return hasKind(mdef, USE);
}
bool VhdlDocGen::isProcess(const MemberDef *mdef)
{
  return hasKind(mdef, PROCESS);
}
bool VhdlDocGen::isPort(const MemberDef *mdef)
{
  return hasKind(mdef, PORT);
}
bool VhdlDocGen::isUnit(const MemberDef *mdef)
{
  return hasKind(mdef, UNITS);
}
bool VhdlDocGen::isGeneric(const MemberDef *mdef)
{
  return hasKind(mdef, GENERIC);
}
bool VhdlDocGen::isCompInst(const MemberDef *mdef)
{
  return hasKind(mdef, INSTANTIATION);
}
bool VhdlDocGen::isGroup(const MemberDef *mdef)
{
  return hasKind(mdef, GROUP);
}
bool VhdlDocGen::isFile(const MemberDef *mdef)
{
  return hasKind(mdef, FILE_OBJECT);
}
bool VhdlDocGen::isVariable(const MemberDef *mdef)
{
  return hasKind(mdef, SHARED_VARIABLE);
}
bool VhdlDocGen::isConfig(const MemberDef *mdef)
{
  return hasKind(mdef, CONFIGURATION);
}
bool VhdlDocGen::isAlias(const MemberDef *mdef)
{
  return hasKind(mdef, ALIAS);
}
bool VhdlDocGen::isMisc(const MemberDef *mdef)
{
  return hasKind(mdef, MISCELLANEOUS);
}
bool VhdlDocGen::isConstraint(const MemberDef *mdef)
{
  return hasKind(mdef, CONSTRAINT);
}

// Singular and plural titles of the member kinds 1 to 27, in kind order.
static const char *const g_vhdlTypeTitles[][2] = {
    {"Library", "Libraries"},
    {"Entity", "Entities"},
    {"Package Body", "Package Body"},
    {"Architecture", "Architectures"},
    {"Package", "Packages"},
    {"Attribute", "Attributes"},
    {"Signal", "Signals"},
    {"Component", "Components"},
    {"Constant", "Constants"},
    {"Type", "Types"},
    {"Subtype", "Subtypes"},
    {"Function", "Functions"},
    {"Record", "Records"},
    {"Procedure", "Procedures"},
    {"use clause", "Use Clauses"},
    {"Process", "Processes"},
    {"Port", "Ports"},
    {"Units", "Units"},
    {"Generic", "Generics"},
    {"Instantiation", "Instantiations"},
    {"Group", "Groups"},
    {"File", "Files"},
    {"Shared Variable", "Shared Variables"},
    {"Configuration", "Configurations"},
    {"Alias", "Aliases"},
    {"Miscellaneous", "Miscellaneous"},
    {"Constraints", "Constraints"},
};

QCString VhdlDocGen::trVhdlType(uint64_t type, bool sing)
{
  const uint64_t count = sizeof(g_vhdlTypeTitles) / sizeof(g_vhdlTypeTitles[0]);
  if (type < 1 || type > count) return "Class";
  return g_vhdlTypeTitles[type - 1][sing ? 0 : 1];
}

QCString VhdlDocGen::getProtectionName(int prot)
{
  switch (prot)
  {
  case 0:
    return "entity";
  case 1:
    return "package body";
  case 2:
    return "architecture";
  case 3:
    return "package";
  default:
    return "";
  }
}

QCString VhdlDocGen::trDesignUnitHierarchy()
{
  return "Design Unit Hierarchy";
}
QCString VhdlDocGen::trDesignUnitList()
{
  return "Design Unit List";
}
QCString VhdlDocGen::trDesignUnitMembers()
{
  return "Design Unit Members";
}
QCString VhdlDocGen::trDesignUnitListDescription()
{
  return "Here is a list of all design unit members with links to the Entities  they belong to:";
}
QCString VhdlDocGen::trDesignUnitIndex()
{
  return "Design Unit Index";
}
QCString VhdlDocGen::trDesignUnits()
{
  return "Design Units";
}
QCString VhdlDocGen::trFunctionAndProc()
{
  return "Functions/Procedures/Processes";
}

// Labels of the member kinds 1 to 27, in kind order; a use clause is labelled "Package".
static const char *const g_vhdlTypeLabels[] = {
    "Library",       "Entity",     "Package Body",    "Architecture",  "Package",
    "Attribute",     "Signal",     "Component",       "Constant",      "Type",
    "Subtype",       "Function",   "Record",          "Procedure",     "Package",
    "Process",       "Port",       "Units",           "Generic",       "Instantiation",
    "Group",         "File",       "Shared Variable", "Configuration", "Alias",
    "Miscellaneous", "Constraints"};

QCString VhdlDocGen::trTypeString(uint64_t type)
{
  const uint64_t count = sizeof(g_vhdlTypeLabels) / sizeof(g_vhdlTypeLabels[0]);
  if (type < 1 || type > count) return "";
  return g_vhdlTypeLabels[type - 1];
}

void VhdlDocGen::writeSource(MemberDef *, OutputList &, QCString &)
{
  // not built yet: the member's body through the VHDL code parser, then its source sentences
}

bool VhdlDocGen::writeVHDLTypeDocumentation(const MemberDef *, const Definition *, OutputList &)
{
  // not built yet: the kind-specific heading of a VHDL member
  return false;
}

QCString VhdlDocGen::getClassName(const ClassDef *cd)
{
  if (cd == nullptr) return "";
  if (cd->protection() == VHDL_PACKAGE_BODY_UNIT)
  {
    QCString n = cd->name();
    n.stripPrefix("_");
    return n;
  }
  return substitute(cd->className(), "::", ".");
}

QCString VhdlDocGen::getClassTitle(const ClassDef *cd)
{
  if (cd == nullptr) return "";
  QCString title = getClassName(cd);
  title += " ";
  title += trVhdlType(static_cast<uint64_t>(cd->protection()) + 2, true);
  title += " ";
  return title;
}

// ---------------------------------------------------------------------------------------
// Prototypes and formatted declarations

namespace
{

void startFonts(const QCString &q, const char *keyword, OutputList &ol)
{
  ol.startFontClass(keyword);
  ol.docify(q.data());
  ol.endFontClass();
}

/** The items of \a s between the separator \a sep, empty items dropped. */
std::vector<QCString> splitItems(const QCString &s, char sep)
{
  std::vector<QCString> items;
  const char *p = s.data();
  if (p == nullptr) return items;
  const char *start = p;
  for (;; ++p)
  {
    if (*p == sep || *p == '\0')
    {
      if (p > start) items.emplace_back(QCString(start, (uint)(p - start)));
      if (*p == '\0') break;
      start = p + 1;
    }
  }
  return items;
}

bool isFormatDelimiter(char c)
{
  switch (c)
  {
  case '[':
  case ']':
  case '.':
  case '/':
  case ':':
  case '<':
  case '>':
  case ',':
  case ';':
  case '\'':
  case '+':
  case '-':
  case '*':
  case '|':
  case '&':
  case '=':
  case '(':
  case ')':
  case '"':
  case ' ':
  case '\t':
  case '\n':
  case '\r':
  case '\f':
  case '\v':
    return true;
  default:
    return false;
  }
}

bool hasPrefix(const QCString &s, const char *prefix)
{
  return s.data() && strncmp(s.data(), prefix, strlen(prefix)) == 0;
}

/** True when \a type already begins with a parameter mode word, so that no writer adds one. */
bool startsWithMode(const QCString &type)
{
  QCString t = type.stripWhiteSpace().lower();
  static const char *const modes[] = {"inout", "in", "out", "buffer", "linkage"};
  for (const char *m : modes)
  {
    uint n = (uint)qstrlen(m);
    if (t.length() >= n && strncmp(t.data(), m, n) == 0 &&
        (t.length() == n || t.data()[n] == ' ' || t.data()[n] == '\t'))
      return true;
  }
  return false;
}

/** \a word written with one blank after it, in its keyword class or else in "vhdlchar". */
void writeClassWord(const QCString &word, OutputList &ol, const MemberDef *mdef, bool format)
{
  QCString w = word + " ";
  if (VhdlDocGen::findKeyWord(word))
  {
    if (format)
      VhdlDocGen::formatString(w, ol, mdef);
    else
      startFonts(w, VhdlDocGen::findKeyWord(word)->data(), ol);
  }
  else
    startFonts(w, "vhdlchar", ol);
}

} // namespace

void VhdlDocGen::formatString(const QCString &s, OutputList &ol, const MemberDef *mdef)
{
  QCString qcs = s;
  // ":=" is an assignment and keeps its colon; a lone ":" only marks the type
  if (!hasPrefix(qcs, ":=")) qcs.stripPrefix(":");
  qcs.stripPrefix("is");
  qcs.stripPrefix("IS");
  qcs.stripPrefix("of");
  qcs.stripPrefix("OF");

  std::string temp;
  const char *p = qcs.data() ? qcs.data() : "";
  size_t len = qstrlen(p);
  temp.reserve(len * 2);
  for (size_t j = 0; j < len; j++)
  {
    char c = p[j];
    switch (c)
    {
    case '"':
    case '\'':
    case '(':
    case ')':
    case ',':
    case ':':
    case '[':
    case ']':
      if (temp.empty() || temp.back() != ' ') temp += ' ';
      temp += c;
      temp += ' ';
      break;
    case '=':
      if (j > 0 && p[j - 1] == ':' && !temp.empty())
      {
        temp.back() = '=';
        temp += ' ';
      }
      else
        temp += " = ";
      break;
    default:
      temp += c;
      break;
    }
  }
  writeFormatString(QCString(temp.c_str()).stripWhiteSpace(), ol, mdef);
}

void VhdlDocGen::writeFormatString(const QCString &s, OutputList &ol, const MemberDef *mdef)
{
  QCString text = s + " ";
  const char *p = text.data();
  size_t len = text.length();
  auto nextDelimiter = [&](size_t from) -> long
  {
    for (size_t k = from; k < len; k++)
      if (isFormatDelimiter(p[k])) return (long)k;
    return -1;
  };
  ol.startBold();
  size_t pos = 0;
  long j = nextDelimiter(pos);
  if (j == -1) startFonts(text, "vhdlchar", ol);
  while (j != -1)
  {
    QCString word(p + pos, (uint)(j - (long)pos));
    long wlen = j - (long)pos;
    char delim[2] = {p[j], '\0'};
    const QCString *kw = nullptr;
    if (isNumber(word))
    {
      ol.docify(" ");
      startFonts(word, "vhdldigit", ol);
      ol.docify(" ");
    }
    else if (wlen != 0 && (kw = findKeyWord(word)) != nullptr)
      startFonts(word, kw->data(), ol);
    else if (wlen > 0)
      writeStringLink(mdef, word, ol);
    startFonts(delim, "vhdlchar", ol);
    pos = (size_t)j + 1;
    if (pos + 2 < len && p[pos] == '"')
    {
      // a quoted part that opens right after a delimiter is written whole
      const void *close = memchr(p + pos + 2, '"', len - pos - 2);
      if (close)
      {
        size_t qlen = (size_t)(static_cast<const char *>(close) - (p + pos)) + 1;
        startFonts(QCString(p + pos, (uint)qlen), "keyword", ol);
        pos += qlen;
      }
    }
    j = nextDelimiter(pos);
  }
  ol.endBold();
}

void VhdlDocGen::writeStringLink(const MemberDef *mdef, QCString mem, OutputList &ol)
{
  if (mdef)
  {
    ClassDef *cd = mdef->getClassDef();
    if (cd)
    {
      MemberDef *memdef = findMember(cd->name(), mem);
      if (memdef && memdef->isLinkable())
      {
        ol.startBold();
        ol.writeObjectLink(memdef->getReference().data(), memdef->getOutputFileBase().data(),
                           memdef->anchor().data(), memdef->name().data());
        ol.endBold();
        ol.docify(" ");
        return;
      }
    }
  }
  startFonts(mem, "vhdlchar", ol);
}

void VhdlDocGen::writeFunctionProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef)
{
  if (al == nullptr) return;
  bool sem = false;
  bool longList = al->count() > 2;
  ol.startBold();
  ol.docify(" ( ");
  ol.endBold();
  if (longList) ol.lineBreak(nullptr);
  for (const auto &arg : *al)
  {
    ol.startBold();
    QCString att = arg->defval;
    bool generic = att.stripPrefix("gen!");
    if (sem && !longList) ol.docify(" , ");
    if (generic) formatString("generic ", ol, mdef);
    if (!att.isEmpty()) writeClassWord(att, ol, mdef, true);
    startFonts(arg->name + ": ", "vhdlchar", ol);
    // a function parameter is always of mode in; a mode written in the source is in the type
    if (!startsWithMode(arg->type)) startFonts("in ", "stringliteral", ol);
    QCString w = arg->type.stripWhiteSpace();
    if (findKeyWord(w))
      formatString(w, ol, mdef);
    else
      startFonts(w, "vhdlchar", ol);
    if (!arg->attrib.isEmpty()) startFonts(arg->attrib, "vhdlchar", ol);
    sem = true;
    ol.endBold();
    if (longList) ol.lineBreak(nullptr);
  }
  ol.startBold();
  ol.docify(" )");
  const char *exp = mdef ? mdef->excpString() : nullptr;
  if (exp && *exp)
  {
    ol.insertMemberAlign(false);
    ol.startBold();
    ol.docify("[ ");
    ol.docify(exp);
    ol.docify(" ]");
    ol.endBold();
  }
  ol.endBold();
}

void VhdlDocGen::writeProcedureProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef)
{
  if (al == nullptr) return;
  bool sem = false;
  bool longList = al->count() > 2;
  ol.docify("( ");
  if (longList) ol.lineBreak(nullptr);
  for (const auto &arg : *al)
  {
    ol.startBold();
    if (sem && !longList) ol.writeChar(',');
    writeClassWord(arg->defval, ol, mdef, false);
    startFonts(arg->name + ": ", "vhdlchar", ol);
    // the mode given apart; one written in the source is part of the subtype below
    if (!arg->attrib.isEmpty() && qstricmp(arg->attrib.data(), arg->type.data()) != 0)
      startFonts(arg->attrib.lower(), "stringliteral", ol);
    ol.docify(" ");
    formatString(arg->type, ol, mdef);
    sem = true;
    ol.endBold();
    if (longList)
    {
      ol.lineBreak(nullptr);
      ol.docify("  ");
    }
  }
  ol.docify(" )");
}

void VhdlDocGen::writeProcessProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef)
{
  if (al == nullptr) return;
  bool sem = false;
  ol.startBold();
  ol.docify(" ( ");
  for (const auto &arg : *al)
  {
    if (sem) ol.docify(" , ");
    writeFormatString(arg->name, ol, mdef);
    sem = true;
  }
  ol.docify(" )");
  ol.endBold();
}

bool VhdlDocGen::writeFuncProcDocu(const MemberDef *md, OutputList &ol, const ArgumentList *al,
                                   bool)
{
  if (al == nullptr) return false;
  ol.enableAll();
  if (al->isEmpty())
  {
    ol.docify(" ( ) ");
    return false;
  }
  ol.endMemberDocName();
  ol.startParameterList(true);
  bool first = true;
  bool procedure = isProcedure(md);
  bool function = isVhdlFunction(md);
  bool process = isProcess(md);
  uint n = al->count(), i = 0;
  for (const auto &arg : *al)
  {
    i++;
    ol.startParameterType(first, "");
    QCString nn = arg->defval;
    if (hasPrefix(nn, "gen!")) writeFormatString("generic ", ol, md);
    if (procedure)
    {
      startFonts(nn, "keywordtype", ol);
      ol.docify(" ");
    }
    ol.endParameterType();
    ol.startParameterName(true);
    writeFormatString(arg->name, ol, md);
    if (procedure)
    {
      if (!arg->attrib.isEmpty()) startFonts(arg->attrib, "stringliteral", ol);
    }
    else if (function && !startsWithMode(arg->type))
      startFonts("in", "stringliteral", ol);
    ol.docify(" ");
    bool man = ol.isEnabled(OutputGenerator::Man);
    ol.disable(OutputGenerator::Man);
    ol.startEmphasis();
    if (man) ol.enable(OutputGenerator::Man);
    if (!process) writeFormatString(arg->type, ol, md);
    ol.disable(OutputGenerator::Man);
    ol.endEmphasis();
    if (man) ol.enable(OutputGenerator::Man);
    if (i < n)
    {
      ol.docify(" , ");
      ol.endParameterName(false, false, false);
    }
    else
      ol.endParameterName(true, false, true);
    first = false;
  }
  return true;
}

QCString VhdlDocGen::convertArgumentListToString(const ArgumentList *al, bool func)
{
  QCString argString;
  if (al == nullptr) return argString;
  bool sem = false;
  for (const auto &arg : *al)
  {
    if (sem) argString += ", ";
    if (func)
    {
      argString += arg->name;
      argString += ":";
      argString += arg->type;
    }
    else
    {
      argString += arg->defval + " ";
      argString += arg->name;
      argString += " :";
      argString += arg->attrib;
      argString += " ";
      argString += arg->type;
    }
    sem = true;
  }
  return argString;
}

void VhdlDocGen::writeRecorUnit(QCString &largs, OutputList &ol, const MemberDef *mdef)
{
  std::vector<QCString> items = splitItems(largs, '#');
  for (size_t i = 0; i < items.size(); i++)
  {
    formatString(items[i], ol, mdef);
    if (i + 1 < items.size()) ol.lineBreak(nullptr);
  }
}

void VhdlDocGen::writeRecUnitDocu(const MemberDef *md, OutputList &ol, QCString largs)
{
  std::vector<QCString> items = splitItems(largs, '#');
  ol.startParameterList(true);
  for (size_t i = 0; i < items.size(); i++)
  {
    ol.startParameterType(i == 0, "");
    formatString(items[i], ol, md);
    if (i + 1 == items.size())
      ol.endParameterName(true, false, true);
    else
      ol.endParameterName(false, false, false);
  }
}

void VhdlDocGen::writeVhdlLink(const ClassDef *ccd, OutputList &ol, QCString &type, QCString &nn,
                               QCString &behav)
{
  if (ccd == nullptr) return;
  ol.startBold();
  ol.docify(type.data());
  ol.endBold();
  nn.stripPrefix("_");
  ol.writeObjectLink(ccd->getReference().data(), ccd->getOutputFileBase().data(), nullptr,
                     nn.data());
  if (!behav.isEmpty())
  {
    behav.prepend("  ");
    ol.startBold();
    ol.docify(behav.data());
    ol.endBold();
  }
  ol.lineBreak(nullptr);
}

void VhdlDocGen::writeInlineClassLink(const ClassDef *cd, OutputList &ol)
{
  if (cd == nullptr) return;
  ol.disable(OutputGenerator::RTF);
  ol.disable(OutputGenerator::Man);
  QCString name = cd->name();
  QCString type;
  QCString behav;
  switch (cd->protection())
  {
  case VHDL_ENTITY_UNIT:
  {
    // architectures are named "entity::architecture"
    QStrList archs;
    findAllArchitectures(archs, cd);
    for (const QCString &full : archs)
    {
      ClassDef *arch = getClass(full.data());
      if (arch == nullptr) continue;
      int i = full.find("::");
      QCString entity = i == -1 ? full : full.left((uint)i);
      QCString archName = i == -1 ? QCString() : full.mid((uint)i + 2);
      archName.stripPrefix("_");
      behav = archs.size() > 1 ? archName : QCString();
      type = trVhdlType(ARCHITECTURE) + " >> ";
      writeVhdlLink(arch, ol, type, entity, behav);
    }
    break;
  }
  case VHDL_ARCHITECTURE_UNIT:
  {
    int i = name.find("::");
    QCString entity = i == -1 ? name : name.left((uint)i);
    type = trVhdlType(ENTITY) + " >> ";
    writeVhdlLink(getClass(entity.data()), ol, type, entity, behav);
    break;
  }
  case VHDL_PACKAGE_BODY_UNIT:
  {
    QCString pkg = name;
    pkg.stripPrefix("_");
    type = trVhdlType(PACKAGE) + " >> ";
    writeVhdlLink(getClass(pkg.data()), ol, type, pkg, behav);
    break;
  }
  case VHDL_PACKAGE_UNIT:
  {
    QCString body = "_" + name;
    type = trVhdlType(PACKAGE_BODY) + " >> ";
    QCString nn = name;
    writeVhdlLink(getClass(body.data()), ol, type, nn, behav);
    break;
  }
  default:
  {
    type = " >> ";
    QCString nn = name;
    writeVhdlLink(cd, ol, type, nn, behav);
    break;
  }
  }
  ol.enable(OutputGenerator::Man);
  ol.enable(OutputGenerator::RTF);
}

// ---------------------------------------------------------------------------------------
// Flow member

namespace
{
const MemberDef *g_flowMember = nullptr;
} // namespace

void VhdlDocGen::setFlowMember(const MemberDef *mem)
{
  g_flowMember = mem;
}

const MemberDef *VhdlDocGen::getFlowMember()
{
  return g_flowMember;
}
