/*
 * Renders VHDL members and design units as documentation, and turns constraint files into entries.
 * Declaration lists pass through writeVhdlDeclarations or writeVHDLDeclarations, which repair the
 * member kinds, gather them as bit sets and write a section for a kind that is present, down to
 * the single rows of writeVHDLDeclaration. Declaration text mostly goes to formatString, which
 * evens out the blanks, and on to writeFormatString, which gives words, numbers and literals a
 * font class or a link. init must fill the word table before findKeyWord can recognise a word.
 * Chart records, the flow member and the last linked unit are process-wide state.
 */
#include "vhdldocgen.h"

#include <sstream>
#include <string>
#include <unordered_map>

#include <cctype>
#include <cstring>
#include <vector>

#include <cstdio>
#include <memory>
#include <unordered_set>

#include "arguments.h"
#include "classdef.h"
#include "config.h"
#include "definition.h"
#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "groupdef.h"
#include "layout.h"
#include "membergroup.h"
#include "memberdef.h"
#include "memberlist.h"
#include "message.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "parserintf.h"
#include "quorvex.h"
#include "searchindexintf.h"
#include "textescape.h"
#include "translator.h"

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

// The pieces are joined by the compiler into one string, so the blank before a closing quote
// matters: without it the last word of one line and the first of the next would become a single
// word that matches nothing.
const char *const g_typeNames =
    "natural unsigned signed string boolean bit bit_vector character std_ulogic "
    "std_ulogic_vector std_logic std_logic_vector integer real float ufixed sfixed time";

const char *const g_operators = "abs and or not mod xor rem xnor ror rol sla sll";

// Every word of the three lists, lower case, with the font class of the first list that
// holds it: keywords are asked first, then type names, then operators.
std::unordered_map<std::string, const QCString *> &keyWordClasses()
{
  // Being local to the function, the table is built on first use, whatever order other static
  // objects are set up in. It maps a lower-case word to the address of a font class string that
  // lives in VhdlDocGen::init.
  static std::unordered_map<std::string, const QCString *> words;
  return words;
}

// Folds the letters A to Z by hand, so the result does not depend on the C locale, and other bytes
// pass unchanged. A null pointer gives an empty string.
std::string lowerAscii(const char *s)
{
  std::string r(s ? s : "");
  for (char &c : r)
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  return r;
}

} // namespace

// Must run before findKeyWord is relied on; until then the table is empty and words are treated as
// ordinary text. A second run changes nothing, because the words are present already.
void VhdlDocGen::init()
{
  // The three class names are static because the table keeps their addresses; as ordinary locals
  // they would leave dangling pointers when this method returns.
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

// The lookup ignores case, as VHDL does: "AND" and "and" both give "vhdlkeyword". Null means that
// the word is in none of the lists. The result points at a static string, so the caller must not
// free it.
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
// Compares the whole specifier value instead of testing a bit in it, so a member counts as having
// one kind. A null member gives false, which lets the tests below be called without a check.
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
// Gives the same answer as isSignal, since both compare with the SIGNAL kind.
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
// Tests for a use clause: a member of kind PACKAGE gives false here.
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
// Shared variables are the variables that have a member kind, so that is the kind compared.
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

// Kinds count from 1 and the table from 0, hence the subtraction: kind 2 reads row 1 and gives
// "Entity" or "Entities". A kind outside the table, 0 included, gives "Class" instead of an
// out-of-range read.
QCString VhdlDocGen::trVhdlType(uint64_t type, bool sing)
{
  const uint64_t count = sizeof(g_vhdlTypeTitles) / sizeof(g_vhdlTypeTitles[0]);
  if (type < 1 || type > count) return "Class";
  return g_vhdlTypeTitles[type - 1][sing ? 0 : 1];
}

// The number is the protection value of a design unit, not a member kind. The order differs from a
// plain reading of the language: 1 is the package body and 3 the package.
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

// Unlike trVhdlType, an unknown kind gives an empty string and there is no plural. The two also
// differ for a use clause: "Package" here, "use clause" there.
QCString VhdlDocGen::trTypeString(uint64_t type)
{
  const uint64_t count = sizeof(g_vhdlTypeLabels) / sizeof(g_vhdlTypeLabels[0]);
  if (type < 1 || type > count) return "";
  return g_vhdlTypeLabels[type - 1];
}

// A package body's class carries a leading "_" that sets it apart from its package, so "_util" is
// shown as "util". Other units show their scopes with dots: "cpu::rtl" becomes "cpu.rtl". A null
// class gives an empty string.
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
  // Unit numbers 0 to 3 lie two below the member kinds of the same units, as getProtectionName
  // shows: entity 0 becomes kind 2, and the class "cpu" gets the title "cpu Entity ". Renumbering
  // either set breaks this sum.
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
  // The terminating zero also closes an item, so the last one needs no separator after it. "a#b##"
  // gives "a" and "b", and a string without data gives an empty list. White space around an item
  // is kept for the caller to strip.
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

// Both quote characters belong to the set, so writeFormatString stops at the start of a literal
// and can look at it as a whole. "#" and "_" do not, which keeps a based number such as 16#FF# and
// a name such as std_logic in one piece.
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

// The comparison is case-sensitive, and a string without data has no prefix at all.
bool hasPrefix(const QCString &s, const char *prefix)
{
  return s.data() && strncmp(s.data(), prefix, strlen(prefix)) == 0;
}

/** True when \a type already begins with a parameter mode word, so that no writer adds one. */
bool startsWithMode(const QCString &type)
{
  // The mode must be a whole word, ended by the end of the text or by a blank or tab. "in bit"
  // matches, while "integer" does not, because a "t" follows its "in".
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

/** The length of the string or character literal that starts at \a p[at], else 0. A tick
 *  after a name or a ")" is an attribute's, not a literal's. */
size_t vhdlLiteralLength(const char *p, size_t at, size_t len)
{
  // For a quoted string the length includes both quotes. In "a""b" the doubled pair in the middle
  // is skipped as one character and the scan goes on to the last quote, so the result is 6.
  if (p[at] == '"')
  {
    for (size_t k = at + 1; k < len; k++)
    {
      if (p[k] != '"') continue;
      if (k + 1 < len && p[k + 1] == '"')
        k++; // a doubled quote stands for one
      else
        return k - at + 1;
    }
    // A string that is not closed counts as no literal, and the callers then treat the quote as an
    // ordinary delimiter.
    return 0;
  }
  if (p[at] == '\'' && at + 2 < len && p[at + 2] == '\'')
  {
    // In std_logic'('1') the first tick also has a second tick two places on, but it follows a
    // name, so it is not taken for the literal '('. The tick before the 1 follows "(" and does
    // start a literal, of length 3.
    char before = at > 0 ? p[at - 1] : ' ';
    if (isalnum((unsigned char)before) || before == '_' || before == ')') return 0;
    return 3;
  }
  return 0;
}

/** Whether \a word is the base of a bit string literal ("x", "B", "8ux") */
bool isBitStringPrefix(const QCString &word)
{
  const char *w = word.data();
  if (!w) return false;
  // Leading digits are the optional length, as in 8ux. A word made of digits alone ends here at
  // its terminator and fails the last test.
  while (isdigit((unsigned char)*w))
    w++;
  if (*w == 'u' || *w == 'U' || *w == 's' || *w == 'S')
  {
    // strchr also finds the terminating zero of its string, so w[1] is tested on its own: without
    // that a lone "u" would pass as a prefix. Base "d" is accepted in the unsigned and signed
    // forms by neither case, just on its own.
    if (strchr("boxBOX", w[1]) && w[1] && !w[2]) return true;
    return false;
  }
  return *w && strchr("boxdBOXD", *w) && !w[1];
}

/** \a word written with one blank after it, in its keyword class or else in "vhdlchar". */
void writeClassWord(const QCString &word, OutputList &ol, const MemberDef *mdef, bool format)
{
  // With format set, a keyword goes through formatString, which puts it in bold text as well;
  // without it the keyword is written directly in its class. Both ways leave a blank after the
  // word.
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

// Works in one pass over the characters, building a copy with even blanks around brackets, commas
// and operators, and hands that copy to writeFormatString. "(7 downto 0)" becomes "( 7 downto 0
// )". The parameter itself is left as it was.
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
    // literals and compound delimiters stay as written
    size_t litLen = vhdlLiteralLength(p, j, len);
    if (litLen > 0)
    {
      temp.append(p + j, litLen);
      // The loop's own increment adds the last step, so the scan resumes on the character after
      // the literal. Copying the literal whole keeps blanks from being put inside it.
      j += litLen - 1;
      continue;
    }
    switch (c)
    {
    case '\'':
    case '(':
    case ')':
    case ',':
    case ':':
    case '[':
    case ']':
      // The blank before is left out when one stands there already, so "))" becomes " ) ) " and
      // not a pair with two blanks between.
      if (temp.empty() || temp.back() != ' ') temp += ' ';
      temp += c;
      temp += ' ';
      break;
    case '=':
      if (j > 0 && p[j - 1] == ':' && !temp.empty())
      {
        // The colon before has just been written as " : ", so its trailing blank is overwritten:
        // ":=" comes out as one operator and a blank follows it.
        temp.back() = '=';
        temp += ' ';
      }
      else if (j > 0 && (p[j - 1] == '<' || p[j - 1] == '>' || p[j - 1] == '/') && !temp.empty() &&
               temp.back() == p[j - 1])
      {
        // The first character of the operator went out unchanged through the default case, so
        // "a<=b" gives "a<= b". The test of the last character written makes sure that the two
        // halves stay together.
        temp += "= "; // "<=", ">=", "/="
      }
      else if (j + 1 < len && p[j + 1] == '>')
      {
        // The ">" is consumed here along with the "=", which is why the index moves on once more:
        // "a=>b" gives "a => b".
        if (temp.empty() || temp.back() != ' ') temp += ' ';
        temp += "=> ";
        j++;
      }
      else
        temp += " = ";
      break;
    default:
      temp += c;
      break;
    }
  }
  // Blanks added at either end are dropped here; writeFormatString puts back the single one it
  // needs at the end.
  writeFormatString(QCString(temp.c_str()).stripWhiteSpace(), ol, mdef);
}

// Cuts the text at delimiters and picks a style for each piece in a fixed order: literal, number,
// listed word, and finally a possible member name, which writeStringLink turns into a link when it
// can. The order keeps keywords from being looked up as members.
void VhdlDocGen::writeFormatString(const QCString &s, OutputList &ol, const MemberDef *mdef)
{
  // The added blank is a delimiter itself, so the last word is closed like the others and does not
  // need a case after the loop.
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
    size_t litLen = vhdlLiteralLength(p, (size_t)j, len);
    // A quote starts a literal when no word stands before it or when that word is a bit string
    // base. For x"AF" the word is "x", and both parts are written as one piece. After the literal
    // the search starts behind it, so delimiters inside it are not seen.
    if (litLen > 0 && (wlen == 0 || isBitStringPrefix(word)))
    {
      // a string, bit string or character literal is one piece, as written
      startFonts(word + QCString(p + j, (uint)litLen), "keyword", ol);
      pos = (size_t)j + litLen;
      j = nextDelimiter(pos);
      continue;
    }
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
    // The delimiter follows its word, and since a blank is a delimiter, this is also how the
    // spacing of the text reaches the output.
    startFonts(delim, "vhdlchar", ol);
    pos = (size_t)j + 1;
    j = nextDelimiter(pos);
  }
  ol.endBold();
}

// Searches for the name in the class of the given member. Without a member, a class or a linkable
// result, the name is written as plain text, so a caller need not know whether a word names
// something. The link shows the name as the found member has it.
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
  // A missing list writes nothing, while an empty one still writes the pair of brackets.
  if (al == nullptr) return;
  bool sem = false;
  // With more than two parameters each stands on a line of its own and the commas are left out;
  // with one or two they share a line, separated by commas.
  bool longList = al->count() > 2;
  ol.startBold();
  ol.docify(" ( ");
  ol.endBold();
  if (longList) ol.lineBreak(nullptr);
  for (const auto &arg : *al)
  {
    ol.startBold();
    QCString att = arg->defval;
    // A default value that begins with "gen!" marks a generic: "gen!constant" is shown as the word
    // "generic" followed by "constant". The prefix is removed from a local copy, so the stored
    // argument keeps it.
    bool generic = att.stripPrefix("gen!");
    if (sem && !longList) ol.docify(" , ");
    if (generic) formatString("generic ", ol, mdef);
    if (!att.isEmpty()) writeClassWord(att, ol, mdef, true);
    startFonts(arg->name + ": ", "vhdlchar", ol);
    // a function parameter is always of mode in; a mode written in the source is in the type
    if (!startsWithMode(arg->type)) startFonts("in ", "stringliteral", ol);
    QCString w = arg->type.stripWhiteSpace();
    // A type that is one listed word gets the class of that word; any other text, such as a type
    // with a range, is written whole as plain characters.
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
  // the bold text ends in its cell, before the purity gets a cell of its own
  ol.endBold();
  // The member may be null, so the text in square brackets is taken from it only when there is
  // one, and an empty text gets no cell.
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
}

void VhdlDocGen::writeProcedureProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef)
{
  if (al == nullptr) return;
  bool sem = false;
  // The same limit as for functions: from three parameters on, line breaks take the place of the
  // commas.
  bool longList = al->count() > 2;
  ol.docify("( ");
  if (longList) ol.lineBreak(nullptr);
  for (const auto &arg : *al)
  {
    ol.startBold();
    if (sem && !longList) ol.writeChar(',');
    writeClassWord(arg->defval, ol, mdef, false);
    // The parts follow the order of a VHDL declaration: object class, name with its colon, mode,
    // subtype.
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

// Only the names of the arguments are written, since a process takes signals and no typed
// parameters. They go through writeFormatString, so an indexed name is split and a known signal
// becomes a link.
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
  // The result tells the caller whether a parameter table was left open: true means that the rows
  // are written and the caller must end the table. A missing or an empty list gives false, and an
  // empty one shows " ( ) ".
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
    // This tests the prefix without removing it. In a procedure the default value is written in
    // full just after, as the object class of the parameter.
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
    // Emphasis is left out of the man output, but the text between must still reach it. The state
    // is therefore remembered, and the man output is switched on again only if it was on before.
    bool man = ol.isEnabled(OutputGenerator::Man);
    ol.disable(OutputGenerator::Man);
    ol.startEmphasis();
    if (man) ol.enable(OutputGenerator::Man);
    if (!process) writeFormatString(arg->type, ol, md);
    ol.disable(OutputGenerator::Man);
    ol.endEmphasis();
    if (man) ol.enable(OutputGenerator::Man);
    // The last parameter closes its name with different flags, which the output formats use to end
    // the list instead of going on to another row.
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

// Gives the plain text used in tag files. A function's parameter is written as "a:integer"; a
// procedure's also has its object class and mode, as in "signal clk :in bit". Parameters are
// joined by ", ", and a null list gives an empty string.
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

QCString VhdlDocGen::shownText(const QCString &text)
{
  QCString plain = substitute(text, "%", " ");
  // the element list of a record or a units declaration follows its keyword directly; a "#"
  // elsewhere is VHDL's own (a based literal)
  QCString head;
  // The keyword is cut off when the text starts with it and holds a "#", because the first element
  // follows it without a blank: "recorda:bit#b:bit#" leaves "a:bit#b:bit#" to split and ends as
  // "record a:bit; b:bit".
  for (const char *word : {"record", "units"})
  {
    if (plain.left(qstrlen(word)) == word && plain.find('#') != -1)
    {
      head = word;
      plain = plain.right(plain.length() - head.length());
      break;
    }
  }
  // the clauses of a context declaration, each ended by "#"
  bool clauses =
      head.isEmpty() && plain.find('#') != -1 &&
      (plain.left(8) == "library " || plain.left(4) == "use " || plain.left(8) == "context ");
  // Text that is neither an element list nor a set of context clauses goes back with only its "%"
  // signs changed, so a number such as 16#FF# keeps its marks.
  if (head.isEmpty() && !clauses) return plain;
  QCString shown = head;
  for (const QCString &item : splitItems(plain, '#'))
  {
    QCString element = item.stripWhiteSpace();
    if (element.isEmpty()) continue;
    // After the bare keyword a blank is enough; later elements get "; ". Context clauses have no
    // keyword in front, so the first one starts the text: "library ieee#use
    // ieee.std_logic_1164.all#" becomes "library ieee; use ieee.std_logic_1164.all".
    if (!shown.isEmpty()) shown += shown == head ? " " : "; ";
    shown += element;
  }
  return shown;
}

static bool isVhdlMember(const MemberDef *md)
{
  return md && md->getLanguage() == SrcLangExt_VHDL;
}

// Members of other languages keep their type text untouched, since "%" and "#" carry no special
// meaning there. A null member gives an empty string.
QCString VhdlDocGen::shownType(const MemberDef *md)
{
  if (!isVhdlMember(md)) return md ? QCString(md->typeString()) : QCString();
  return shownText(md->typeString()).stripWhiteSpace();
}

QCString VhdlDocGen::shownArgs(const MemberDef *md)
{
  // Works as shownType does but keeps white space at the ends, which can be the gap between a name
  // and its arguments.
  if (!isVhdlMember(md)) return md ? QCString(md->argsString()) : QCString();
  return shownText(md->argsString());
}

QCString VhdlDocGen::shownDefinition(const MemberDef *md)
{
  if (!isVhdlMember(md)) return md ? QCString(md->definition()) : QCString();
  // a definition ends in the argument text, glued to the name; the pages show it apart
  QCString def = substitute(md->definition(), "%", " ");
  QCString args = substitute(md->argsString(), "%", " ");
  // Both texts have had their "%" replaced, so the endings can be compared. The length test leaves
  // a definition alone that consists of nothing but its arguments, which would otherwise lose its
  // whole text.
  if (!args.isEmpty() && def.length() > args.length() && def.right(args.length()) == args)
  {
    def = def.left(def.length() - args.length()).stripWhiteSpace();
    // With the definition "is record pair" and the arguments "recorda:bit#b:bit#", the items read
    // "record a:bit; b:bit". The keyword is in the definition already, so it is dropped and the
    // result is "is record pair a:bit; b:bit".
    QCString items = shownText(args).stripWhiteSpace();
    // "is record R": the keyword stands in the type already
    for (const char *word : {"record ", "units "})
    {
      QCString w = word;
      if (items.left(w.length()) == w && def.find(w.stripWhiteSpace()) != -1)
        items = items.right(items.length() - w.length());
    }
    def += " " + items;
  }
  // the clauses of a context declaration stand in its type, at the definition's start
  QCString type = substitute(md->typeString(), "%", " ");
  // The changes above affect the tail, so the type can still be found at the front and be replaced
  // by its readable form. The "#" test limits this to types that hold several clauses.
  if (type.find('#') != -1 && def.left(type.length()) == type)
    def = shownText(type) + def.right(def.length() - type.length());
  return def.stripWhiteSpace();
}

void VhdlDocGen::writeRecorUnit(QCString &largs, OutputList &ol, const MemberDef *mdef)
{
  // Items are split at "#" and a break is written between two of them, not after the last, so the
  // cell does not end in an empty line.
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
  // Opens a parameter table and fills its rows but does not end it; that is left to the caller of
  // writeVHDLTypeDocumentation, which returns true for this case.
  ol.startParameterList(true);
  for (size_t i = 0; i < items.size(); i++)
  {
    ol.startParameterType(i == 0, "");
    formatString(items[i], ol, md);
    // an item is a parameter's type with an empty name, so that every format closes it
    ol.endParameterType();
    ol.startParameterName(false);
    if (i + 1 == items.size())
      ol.endParameterName(true, false, true);
    else
      ol.endParameterName(false, false, false);
  }
}

// Changes its arguments: the leading "_" is taken off the link text and two blanks are put before
// the architecture name. Callers therefore pass copies they can spare. A null class writes
// nothing, which is how a unit without a counterpart is passed over.
void VhdlDocGen::writeVhdlLink(const ClassDef *ccd, OutputList &ol, QCString &type, QCString &nn,
                               QCString &behav)
{
  if (ccd == nullptr) return;
  // The link stands between the declaration tables: a table still open from the list before
  // (an entity's architectures) is closed first, or the page would put the link inside it.
  ol.pushGeneratorState();
  // The sections are closed and reopened for HTML alone; the saved state brings the other formats
  // back before the link is written.
  ol.disableAllBut(OutputGenerator::Html);
  ol.endMemberSections();
  ol.startMemberSections();
  ol.popGeneratorState();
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
  // Links a unit to its counterpart: an entity to its architectures, an architecture to its
  // entity, a package to its body and a body to its package. Any other unit gets a link to itself.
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
      // A name in the list may have no class, and such an architecture is skipped without ending
      // the loop.
      if (arch == nullptr) continue;
      // For "cpu::rtl" the separator is found at 3, which gives the entity "cpu" and, two
      // characters further on, the architecture "rtl".
      int i = full.find("::");
      QCString entity = i == -1 ? full : full.left((uint)i);
      QCString archName = i == -1 ? QCString() : full.mid((uint)i + 2);
      archName.stripPrefix("_");
      // The architecture is named beside the link only when there are several, since the link text
      // is the entity name and the links could not be told apart otherwise.
      behav = archs.size() > 1 ? archName : QCString();
      type = trVhdlType(ARCHITECTURE) + " >> ";
      writeVhdlLink(arch, ol, type, entity, behav);
    }
    break;
  }
  case VHDL_ARCHITECTURE_UNIT:
  {
    // The part before "::" is the entity, which is looked up as a class of its own. When it is not
    // found, writeVhdlLink writes nothing.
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
    // A body is registered under its package's name with "_" in front, so "util" leads to "_util".
    // writeVhdlLink gets a copy of the name because it edits its text argument.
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
// The member whose chart the current text refers to, or null when there is none to link to. It is
// borrowed, not owned.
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

namespace
{
/** A member whose chart was asked for: the same process or subprogram when the name, the
 *  body file and the first body line agree. */
struct ChartedMember
{
  // Not owned; the first member that asked for this chart, which later members with the same body
  // are pointed to.
  const MemberDef *md;
  QCString name;
  QCString file;
  int line;
  // Set once a chart has been drawn. While it is false the record still counts, as a sign that an
  // attempt was made and must not be repeated.
  bool drawn;
};
// in the order charted; the members outlive the output phase
std::vector<ChartedMember> g_mdList;

QCString bodyFileOf(const MemberDef *mdef)
{
  // A member without a body definition gives an empty path, which createFlowChart later treats as
  // a body that cannot be read.
  const FileDef *fd = mdef->getBodyDef();
  return fd ? fd->absFilePath() : QCString();
}

ChartedMember *findCharted(const MemberDef *mdef)
{
  // Compares what identifies a body in the sources and not the member's address, so two member
  // objects for the same process share one record. The path is worked out once, before the loop.
  QCString file = bodyFileOf(mdef);
  for (ChartedMember &c : g_mdList)
    if (c.name == mdef->name() && c.line == mdef->getStartBodyLine() && c.file == file) return &c;
  return nullptr;
}

/** The member whose chart was drawn for \a mdef's process or subprogram; null if none. */
const MemberDef *findMemFlow(const MemberDef *mdef)
{
  // A record alone is not enough: an attempt that failed gives null here, as if there were no
  // record, and createFlowChart tells the two cases apart with findCharted.
  const ChartedMember *c = findCharted(mdef);
  return c && c->drawn ? c->md : nullptr;
}
} // namespace

void VhdlDocGen::createFlowChart(const MemberDef *mdef)
{
  // documentation of no member has no chart, whatever an earlier text left as flow member
  if (mdef == nullptr)
  {
    setFlowMember(nullptr);
    return;
  }
  // A chart that exists is reused by making its first member the flow member, so links from this
  // member lead to the chart drawn earlier.
  if (const MemberDef *done = findMemFlow(mdef))
  {
    setFlowMember(done);
    return;
  }
  // a chart that could not be drawn before is not tried again and gets no link
  if (findCharted(mdef))
  {
    setFlowMember(nullptr);
    return;
  }
  // The record is added before the body is read, so an early return below leaves it marked as not
  // drawn and a later call does not repeat the attempt or the warning.
  g_mdList.push_back({mdef, mdef->name(), bodyFileOf(mdef), mdef->getStartBodyLine(), false});
  // The position is kept instead of a reference, because a vector that grows may move its
  // elements.
  size_t record = g_mdList.size() - 1;
  setFlowMember(nullptr);

  int start = mdef->getStartBodyLine();
  int end = mdef->getEndBodyLine();
  QCString file = bodyFileOf(mdef);
  QCString codeFragment;
  // Line numbers must be positive and in order, and the fragment must hold more than white space.
  // A failing test stops the later ones, so the reader is not called with a bad range.
  if (file.isEmpty() || start <= 0 || end < start ||
      !readCodeFragment(file.data(), start, end, codeFragment) ||
      codeFragment.stripWhiteSpace().isEmpty())
  {
    warn(mdef->getDefFileName().data(), mdef->getDefLine(),
         "no flow chart for %s: its body could not be read", mdef->name().data());
    return;
  }

  // The parser is chosen by a fixed extension, so the body is read as VHDL whatever its file is
  // called.
  ParserInterface *pIntf = Quorvex::parserManager->getParser(".vhd");
  // The last outcome is cleared before parsing, so what lastChart reports afterwards belongs to
  // this member and not to an earlier one. The flow member is set before the parser runs, too, so
  // that it is known while the body is being read.
  FlowChart::resetLastChart();
  setFlowMember(mdef);
  {
    // The entries found in the fragment go into a temporary root and vanish with this block; the
    // parse is done for the sake of the chart and adds nothing to the documentation.
    Entry root;
    QStrList filesInSameTu;
    pIntf->startTranslationUnit("");
    pIntf->parseInput("", codeFragment.data(), &root, false, filesInSameTu);
    pIntf->finishTranslationUnit();
  }
  // a body that did not parse to its end leaves nodes behind that no chart has drawn
  FlowChart::delFlowList();
  FlowChart::Outcome outcome = FlowChart::lastChart();
  if (outcome == FlowChart::Outcome::Drawn)
  {
    g_mdList[record].drawn = true;
    return;
  }
  // Without a chart there must be no link to one, so the flow member set for the parse is taken
  // back.
  setFlowMember(nullptr);
  // why a written chart was not drawn has been reported where it failed
  if (outcome == FlowChart::Outcome::None)
    warn(mdef->getDefFileName().data(), mdef->getDefLine(),
         "no flow chart for %s: its body could not be parsed", mdef->name().data());
}

// Forgets drawn and failed charts alike, so that members can be charted anew. The records hold
// borrowed pointers, and clearing them frees no member.
void VhdlDocGen::resetFlowCharts()
{
  g_mdList.clear();
  FlowChart::delFlowList();
  setFlowMember(nullptr);
}

// ---------------------------------------------------------------------------------------
// Declaration sections, member headings and constraint files

namespace
{

// The condition that a row without any scope breaks, as the consistency check reports it.
const char *const g_noScopeCheck = "cd!=0 || nd!=0 || fd!=0 || gd!=0 || "
                                   "mdef->getMemberSpecifiers()==VhdlDocGen::LIBRARY || "
                                   "mdef->getMemberSpecifiers()==VhdlDocGen::USE";

/** The kinds 1 to 27 present in a member list, one bit each. */
using KindSet = uint32_t;

// Kind 1 sets bit 1 and kind 27 sets bit 27, which fits the 32-bit set; bit 0 stays free. A kind
// outside the range gives 0 and so matches nothing, instead of shifting by too much.
KindSet kindBit(uint64_t kind)
{
  return kind >= 1 && kind <= VhdlDocGen::CONSTRAINT ? (KindSet)1 << kind : 0;
}

/** The member link: the member's name pointing at its detailed documentation. */
void writeLink(const MemberDef *mdef, OutputList &ol)
{
  // The text of the link is the member's own name. Page, anchor and external reference come from
  // the member as well, so the link works from any page that lists it.
  ol.writeObjectLink(mdef->getReference().data(), mdef->getOutputFileBase().data(),
                     mdef->anchor().data(), mdef->name().data());
}

void writeBold(OutputList &ol, const char *text)
{
  ol.startBold();
  ol.docify(text);
  ol.endBold();
}

/** Repairs the kinds that follow from a member's texts: instances and configurations from
 *  their argument word, libraries, use clauses, miscellaneous members and constraints from
 *  their type word. */
void setGlobalType(MemberList *ml)
{
  // Must run before the kinds of a list are collected, since sections are chosen by the kind set
  // here. The argument words are asked first and win over the type words. A member that matches
  // none of them keeps its kind.
  if (ml == nullptr) return;
  for (MemberDef *md : *ml)
  {
    QCString args = md->argsString();
    QCString type = md->typeString();
    if (args == "package")
      md->setMemberSpecifiers(VhdlDocGen::INSTANTIATION);
    else if (args == "configuration")
      md->setMemberSpecifiers(VhdlDocGen::CONFIGURATION);
    else if (type == "library")
      md->setMemberSpecifiers(VhdlDocGen::LIBRARY);
    else if (type == "use")
      md->setMemberSpecifiers(VhdlDocGen::USE);
    else if (qstricmp(type.data(), "misc") == 0)
      md->setMemberSpecifiers(VhdlDocGen::MISCELLANEOUS);
    else if (qstricmp(type.data(), "ucf_const") == 0)
      md->setMemberSpecifiers(VhdlDocGen::CONSTRAINT);
  }
}

/** The kinds of the members of \a ml itself, without its member groups. */
KindSet ownKinds(const MemberList *ml)
{
  // Collects by bitwise or, so several members of one kind leave a single bit, and members without
  // a valid kind leave none.
  KindSet kinds = 0;
  if (ml)
    for (const MemberDef *md : *ml)
      kinds |= kindBit(md->getMemberSpecifiers());
  return kinds;
}

/** The kinds of \a ml and, recursively, of its member groups. */
KindSet allKinds(const MemberList *ml)
{
  if (ml == nullptr) return 0;
  KindSet kinds = ownKinds(ml);
  // Groups are followed to any depth, so a kind that occurs just inside a nested group still gives
  // its section a header.
  if (MemberGroupList *mgl = ml->getMemberGroupList())
    for (MemberGroup *mg : *mgl)
      kinds |= allKinds(mg->members());
  return kinds;
}

/** The kinds a member list holds, found once for all its sections: those of the list with
 *  its member groups, and those of each group, in group order. */
struct ListKinds
{
  KindSet all = 0;
  std::vector<KindSet> groups;
};

ListKinds listKinds(const MemberList *ml)
{
  // The position in the vector stands for the position in the group list. writeSection walks the
  // groups in the same order and counts along, so the list must not change between the two.
  ListKinds k;
  k.all = allKinds(ml);
  if (MemberGroupList *mgl = ml->getMemberGroupList())
    for (MemberGroup *mg : *mgl)
      k.groups.push_back(allKinds(mg->members()));
  return k;
}

/** One section, given the kinds its list holds: header, rows, then the member groups that
 *  hold the kind. */
void writeSection(MemberList *ml, OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                  GroupDef *gd, const char *title, const char *subtitle, int type,
                  const ListKinds &kinds)
{
  // A kind that occurs neither in the list nor in its groups writes nothing at all, so there are
  // no empty headings.
  if ((kinds.all & kindBit((uint64_t)type)) == 0) return;
  if (title)
  {
    ol.startMemberHeader(title);
    ol.parseText(title);
    ol.endMemberHeader();
    ol.docify(" ");
  }
  if (subtitle && *subtitle)
  {
    ol.startMemberSubtitle();
    ol.generateDoc("[generated]", -1, nullptr, nullptr, subtitle, false, false, nullptr, true,
                   false);
    ol.endMemberSubtitle();
  }
  // These are the ungrouped members. When the kind occurs only in groups, nothing is written here
  // and the rows follow below.
  VhdlDocGen::writePlainVHDLDeclarations(ml, ol, cd, nd, fd, gd, type);

  MemberGroupList *mgl = ml->getMemberGroupList();
  if (mgl == nullptr) return;
  size_t index = 0;
  for (MemberGroup *mg : *mgl)
  {
    // A group beyond the collected ones counts as holding no kinds and is skipped.
    KindSet groupKinds = index < kinds.groups.size() ? kinds.groups[index] : 0;
    index++;
    if ((groupKinds & kindBit((uint64_t)type)) == 0) continue;
    // "[NOHEADER]" is a marker and not text to show; the group is still written, without a
    // heading.
    bool hasHeader = mg->header() != "[NOHEADER]";
    ol.startMemberGroupHeader(hasHeader);
    if (hasHeader) ol.parseText(mg->header());
    ol.endMemberGroupHeader();
    if (!mg->documentation().isEmpty())
    {
      ol.startMemberGroupDocs();
      ol.generateDoc("[generated]", -1, nullptr, nullptr, mg->documentation() + "\n", false, false);
      ol.endMemberGroupDocs();
    }
    ol.startMemberGroup();
    VhdlDocGen::writePlainVHDLDeclarations(mg->members(), ol, cd, nd, fd, gd, type);
    ol.endMemberGroup(hasHeader);
  }
}

/** The kind word of a member's tag-file record; empty for the kinds other projects do not
 *  link to by kind. */
const char *tagKindWord(uint64_t kind)
{
  switch (kind)
  {
  case VhdlDocGen::GENERIC:
    return "generic";
  case VhdlDocGen::PORT:
    return "port";
  case VhdlDocGen::ENTITY:
    return "entity";
  case VhdlDocGen::COMPONENT:
    return "component";
  case VhdlDocGen::TYPE:
    return "type";
  case VhdlDocGen::CONSTANT:
    return "constant";
  case VhdlDocGen::SUBTYPE:
    return "subtype";
  case VhdlDocGen::FUNCTION:
    return "function";
  case VhdlDocGen::PROCEDURE:
    return "procedure";
  case VhdlDocGen::PROCESS:
    return "process";
  case VhdlDocGen::SIGNAL:
    return "signal";
  case VhdlDocGen::ATTRIBUTE:
    return "attribute";
  case VhdlDocGen::RECORD:
    return "record";
  case VhdlDocGen::LIBRARY:
    return "library";
  case VhdlDocGen::USE:
    return "package";
  case VhdlDocGen::SHARED_VARIABLE:
    return "shared variable";
  case VhdlDocGen::FILE_OBJECT:
    return "file";
  case VhdlDocGen::GROUP:
    return "group";
  case VhdlDocGen::INSTANTIATION:
    return "instantiation";
  case VhdlDocGen::ALIAS:
    return "alias";
  case VhdlDocGen::CONFIGURATION:
    return "configuration";
  default:
    return "";
  }
}

void writeTagElement(FTextStream &t, const char *tag, const QCString &text)
{
  t << "      <" << tag << ">" << convertToXML(text) << "</" << tag << ">" << endl;
}

/** The member's tag-file record, at most once per kind of page that lists it, and only for
 *  members another project can link to. */
void writeTagRecord(MemberDef *mdef, const Definition *d)
{
  // One bit stands for each type of defining page, so a member listed on a class page and on a
  // file page can be recorded for both, but not twice for either.
  unsigned int typeMask = 1u << (unsigned)d->definitionType();
  if (mdef->tagDataWritten() & typeMask) return;
  // The bit is set before the checks below, so a member that is not written to the tag file is
  // also marked as dealt with.
  mdef->setTagDataWritten(mdef->tagDataWritten() | typeMask);
  if (!tagFileWanted() || !mdef->isLinkableInProject()) return;
  FTextStream &t = Quorvex::tagFile;
  uint64_t kind = mdef->getMemberSpecifiers();
  t << "    <member kind=\"" << tagKindWord(kind) << "\">" << endl;
  writeTagElement(t, "type", mdef->typeString());
  writeTagElement(t, "name", mdef->name());
  writeTagElement(t, "anchorfile", mdef->getOutputFileBase() + Quorvex::htmlFileExtension);
  writeTagElement(t, "anchor", mdef->anchor());
  QCString args;
  // Functions and procedures have their argument text built from the list, in their two different
  // forms; for the other kinds the stored text is used.
  if (kind == VhdlDocGen::FUNCTION)
    args = VhdlDocGen::convertArgumentListToString(mdef->argumentList(), true);
  else if (kind == VhdlDocGen::PROCEDURE)
    args = VhdlDocGen::convertArgumentListToString(mdef->argumentList(), false);
  else
    args = mdef->argsString();
  writeTagElement(t, "arglist", args);
  mdef->writeDocAnchorsToTagFile();
  t << "    </member>" << endl;
}

/** A constraint's name as shown: without the record number that makes it unique. */
QCString ucfShownName(const MemberDef *mdef)
{
  // Cuts at the last "_", since a net name may contain others: "my_clk_12" is shown as "my_clk". A
  // name with no "_" after its first character stays whole.
  QCString n = mdef->name();
  int i = n.findRev('_');
  return i >= 1 ? n.left((uint)i) : n;
}

/** The row body of a constraint: its net, its link unless it has no net of its own, and its
 *  constraint text. */
void writeUCFLink(const MemberDef *mdef, OutputList &ol)
{
  QCString largs = mdef->argsString();
  QCString n = largs;
  int i = largs.find('#');
  // Text before a "#" is the net and text after it the constraint: "clk#LOC" is split into "clk"
  // and "LOC". Without a "#" both variables hold the whole text.
  if (i >= 1)
  {
    n = largs.left((uint)i);
    largs = largs.mid((uint)i + 1);
  }
  bool equal = n.length() == largs.length();
  if (!equal)
  {
    ol.writeString(n.data());
    ol.docify(" ");
    ol.insertMemberAlign(false);
  }
  // Names with "dummy" in them were made up by initUCF for a constraint without a name, so they
  // are not worth showing as a link.
  if (mdef->name().find("dummy") == -1)
    ol.writeObjectLink(mdef->getReference().data(), mdef->getOutputFileBase().data(),
                       mdef->anchor().data(), ucfShownName(mdef).data());
  if (equal) ol.insertMemberAlign(false);
  ol.docify(" ");
  VhdlDocGen::formatString(largs, ol, mdef);
}

/** The row body of an entity, package, component, instantiation or configuration. */
void writeInstanceForm(MemberDef *mdef, OutputList &ol, const QCString &cfname,
                       const QCString &ltype, const QCString &largs)
{
  uint64_t kind = mdef->getMemberSpecifiers();
  if (kind == VhdlDocGen::INSTANTIATION &&
      (hasPrefix(largs, "function") || hasPrefix(largs, "package")))
  {
    // An instance of a function or a package shows its argument text first, then its name and
    // type, the reverse of the common form below.
    VhdlDocGen::formatString(largs, ol, mdef);
    ol.insertMemberAlign(false);
    writeLink(mdef, ol);
    ol.docify(" ");
    VhdlDocGen::formatString(ltype, ol, mdef);
    return;
  }
  if (kind == VhdlDocGen::INSTANTIATION)
    ol.writeObjectLink(mdef->getReference().data(), cfname.data(), mdef->anchor().data(),
                       mdef->name().data());
  else
    writeLink(mdef, ol);
  ol.insertMemberAlign(false);
  ol.docify("  ");
  writeBold(ol, ltype.data());
  ol.docify("  ");
  if (kind != VhdlDocGen::COMPONENT && kind != VhdlDocGen::CONFIGURATION &&
      kind != VhdlDocGen::INSTANTIATION)
    return;
  // A component is matched with the unit of its own name; an instantiation or a configuration is
  // matched with the unit named by its type.
  QCString unitName = kind == VhdlDocGen::COMPONENT ? mdef->name() : ltype;
  ClassDef *unit = VhdlDocGen::getClass(unitName.data());
  if (unit == nullptr) return;
  QCString text = "<Entity ";
  text += kind == VhdlDocGen::COMPONENT ? mdef->name() + "> " : ltype + ">";
  // The extra link to the unit is meant for HTML, so the other formats are off until the saved
  // state comes back. No link is written when the unit has no class.
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.startEmphasis();
  ol.writeObjectLink(unit->getReference().data(), unit->getOutputFileBase().data(), nullptr,
                     text.data());
  ol.endEmphasis();
  ol.popGeneratorState();
}

/** The row body of a use clause: nothing for one that names an entity, else the link and, in
 *  HTML, the package it names. */
void writeUseForm(MemberDef *mdef, OutputList &ol)
{
  ClassDef *unit = VhdlDocGen::getClass(mdef->name().data());
  // The row has been opened by writeVHDLDeclaration already, so this return leaves it without a
  // body.
  if (unit && unit->protection() == VhdlDocGen::VHDL_ENTITY_UNIT) return;
  writeLink(mdef, ol);
  ol.insertMemberAlign(false);
  ol.docify("  ");
  if (unit == nullptr) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.docify(" ");
  writeBold(ol, VhdlDocGen::trVhdlType(VhdlDocGen::PACKAGE, true).data());
  ol.startEmphasis();
  QCString text = " <" + mdef->name() + ">";
  ol.writeObjectLink(unit->getReference().data(), unit->getOutputFileBase().data(), nullptr,
                     text.data());
  ol.endEmphasis();
  ol.popGeneratorState();
}

} // namespace

namespace
{
// the order of the declaration sections on a page
const uint64_t g_sectionOrder[] = {
    VhdlDocGen::LIBRARY,         VhdlDocGen::USE,         VhdlDocGen::FUNCTION,
    VhdlDocGen::COMPONENT,       VhdlDocGen::CONSTANT,    VhdlDocGen::TYPE,
    VhdlDocGen::SUBTYPE,         VhdlDocGen::GENERIC,     VhdlDocGen::PORT,
    VhdlDocGen::PROCESS,         VhdlDocGen::SIGNAL,      VhdlDocGen::ATTRIBUTE,
    VhdlDocGen::PROCEDURE,       VhdlDocGen::RECORD,      VhdlDocGen::UNITS,
    VhdlDocGen::SHARED_VARIABLE, VhdlDocGen::FILE_OBJECT, VhdlDocGen::GROUP,
    VhdlDocGen::INSTANTIATION,   VhdlDocGen::ALIAS,       VhdlDocGen::MISCELLANEOUS,
    VhdlDocGen::CONFIGURATION,   VhdlDocGen::CONSTRAINT};
} // namespace

// Gives the titles in the order and wording that writeVhdlDeclarations uses, by reading the same
// order table and the same kind sets. A kind found only in a member group counts, too.
QStrList VhdlDocGen::declarationTitles(MemberList *ml)
{
  QStrList titles;
  if (ml == nullptr) return titles;
  const ListKinds kinds = listKinds(ml);
  for (uint64_t kind : g_sectionOrder)
    if (kinds.all & kindBit(kind)) titles.push_back(trVhdlType(kind, kind == MISCELLANEOUS));
  return titles;
}

// Repairs the kinds, collects them once, and then goes through the fixed section order. Entities,
// architectures, packages and package bodies are not in that order and so get no section here.
void VhdlDocGen::writeVhdlDeclarations(MemberList *ml, OutputList &ol, GroupDef *gd, ClassDef *cd,
                                       FileDef *fd, NamespaceDef *nd)
{
  // a unit's related units are linked before its first list only
  static ClassDef *lastUnit = nullptr;
  // The unit of the last call is remembered, so further lists of the same class do not repeat the
  // links. This comes before the check of the list, so a unit without members still gets them.
  if (cd && cd != lastUnit)
  {
    writeInlineClassLink(cd, ol);
    lastUnit = cd;
  }
  if (ml == nullptr) return;
  setGlobalType(ml);
  const ListKinds kinds = listKinds(ml);
  for (uint64_t kind : g_sectionOrder)
  {
    // "Miscellaneous" is the same in the singular
    bool singular = kind == MISCELLANEOUS;
    writeSection(ml, ol, cd, nd, fd, gd, trVhdlType(kind, singular).data(), nullptr, (int)kind,
                 kinds);
  }
}

// Writes a single section of the given kind, with a title and subtitle chosen by the caller;
// either may be null. The kinds are collected anew for this one call.
void VhdlDocGen::writeVHDLDeclarations(MemberList *ml, OutputList &ol, ClassDef *cd,
                                       NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                       const char *title, const char *subtitle, bool, int type)
{
  if (ml == nullptr) return;
  setGlobalType(ml);
  writeSection(ml, ol, cd, nd, fd, gd, title, subtitle, type, listKinds(ml));
}

// Writes the rows of one kind without a heading. Members in groups are not looked at here:
// writeSection calls this again for each group that holds the kind.
void VhdlDocGen::writePlainVHDLDeclarations(MemberList *mlist, OutputList &ol, ClassDef *cd,
                                            NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                            int specifier)
{
  if (mlist == nullptr) return;
  std::unordered_set<std::string> libraries;
  bool first = true;
  for (MemberDef *md : *mlist)
  {
    if (!md->isBriefSectionVisible()) continue;
    uint64_t kind = md->getMemberSpecifiers();
    if (kind != (uint64_t)specifier) continue;
    // Insertion fails for a name that is in the set, so a library named by several clauses gets
    // one row in this list. Hidden members are passed over before this point and therefore do not
    // use up a name.
    if (kind == LIBRARY && !libraries.insert(md->name().str()).second) continue;
    // The list is opened by the first row that is really written, and closed below only if that
    // happened, so no empty table is left on the page.
    if (first)
    {
      ol.startMemberList();
      first = false;
    }
    writeVHDLDeclaration(md, ol, cd, nd, fd, gd, false);
  }
  if (!first) ol.endMemberList();
}

// Writes one row: tag record and search words first, then the anchor, the cells that suit the
// kind, and the brief description. insertMemberAlign moves from the left cell to the right one, so
// bold text has to be closed before it.
void VhdlDocGen::writeVHDLDeclaration(MemberDef *mdef, OutputList &ol, ClassDef *cd,
                                      NamespaceDef *nd, FileDef *fd, GroupDef *gd, bool)
{
  uint64_t kind = mdef->getMemberSpecifiers();
  // The broken condition is reported on the error stream and the work goes on, with the member
  // standing in for its own scope. Libraries and use clauses are allowed to have none.
  if (!(cd || nd || fd || gd || kind == LIBRARY || kind == USE))
    fprintf(stderr, "ASSERT: \"%s\" in %s (%d)\n", g_noScopeCheck, "vhdldocgen.cpp", __LINE__);
  Definition *d = cd   ? static_cast<Definition *>(cd)
                  : nd ? static_cast<Definition *>(nd)
                  : fd ? static_cast<Definition *>(fd)
                  : gd ? static_cast<Definition *>(gd)
                       : static_cast<Definition *>(mdef);

  // the parser writes white space in declarations as "%"; later writers see the blanks
  QCString ltype = substitute(mdef->typeString(), "%", " ");
  QCString largs = substitute(mdef->argsString(), "%", " ");
  // The readable text is stored back in the member, so code that reads it after this row sees
  // blanks. Doing it again has no effect, because no "%" is left.
  mdef->setType(ltype.data());
  mdef->setArgsString(largs.data());

  writeTagRecord(mdef, d);
  if (Quorvex::searchIndex)
  {
    Quorvex::searchIndex->setCurrentDoc(mdef, mdef->anchor().data(), false);
    Quorvex::searchIndex->addWord(mdef->localName().data(), true);
    Quorvex::searchIndex->addWord(mdef->qualifiedName().data(), false);
  }

  QCString cname = d->name();
  QCString cfname = d->getOutputFileBase();
  int annoType = kind == MISCELLANEOUS || mdef->getClassDefOfAnonymousType() ? 1 : 0;
  ol.startMemberItem(mdef->anchor().data(), annoType, nullptr);

  bool detailsLinkable = mdef->isDetailedSectionLinkable();
  // Without a detailed section there is no other place to link to, so the row itself carries the
  // anchor. It is closed after the row's cells under the same condition; the two must stay paired.
  if (!detailsLinkable)
  {
    QCString anchorName = cname.isEmpty() ? mdef->name() : cname + "::" + mdef->name();
    ol.startQuorAnchor(cfname.data(), cname.data(), mdef->anchor().data(), anchorName.data(),
                       largs.data());
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Man);
    ol.disable(OutputGenerator::Latex);
    ol.docify("\n");
    ol.popGeneratorState();
  }

  switch (kind)
  {
  case LIBRARY:
    writeLink(mdef, ol);
    ol.insertMemberAlign(false);
    // For a context declaration the clauses are held in the type, separated by "#", and are
    // written one to a line.
    if (largs == "context") writeRecorUnit(ltype, ol, mdef);
    break;
  case ENTITY:
  case PACKAGE:
  case COMPONENT:
  case INSTANTIATION:
  case CONFIGURATION:
    writeInstanceForm(mdef, ol, cfname, ltype, largs);
    break;
  case PACKAGE_BODY:
  case ARCHITECTURE:
  case RECORD:
  case UNITS:
    break;
  case TYPE:
  {
    QCString def = largs;
    // stripPrefix both tests for the keyword and removes it from the copy, leaving the element
    // list for writeRecorUnit. The second test is skipped when the first succeeds.
    bool isRecord = def.stripPrefix("record");
    bool isUnits = !isRecord && def.stripPrefix("units");
    ol.startBold();
    if (isRecord) ol.docify("record: ");
    if (isUnits) ol.docify("units: ");
    writeLink(mdef, ol);
    // the bold text of each cell ends in its cell
    ol.endBold();
    ol.insertMemberAlign(false);
    ol.startBold();
    // A record shows its elements alone; a physical type shows its range first and then its units
    // on new lines.
    if (!isRecord) formatString(ltype, ol, mdef);
    if (isUnits) ol.lineBreak(nullptr);
    if (isRecord || isUnits) writeRecorUnit(def, ol, mdef);
    ol.endBold();
    break;
  }
  case FUNCTION:
  case PROCEDURE:
    ol.startBold();
    formatString(ltype, ol, mdef);
    ol.endBold();
    ol.insertMemberAlign(false);
    ol.docify(" ");
    writeLink(mdef, ol);
    if (mdef->argumentList())
    {
      if (kind == FUNCTION)
        writeFunctionProto(ol, mdef->argumentList(), mdef);
      else
        writeProcedureProto(ol, mdef->argumentList(), mdef);
    }
    break;
  case USE:
    writeUseForm(mdef, ol);
    break;
  case PROCESS:
    writeLink(mdef, ol);
    ol.insertMemberAlign(false);
    writeProcessProto(ol, mdef->argumentList(), mdef);
    break;
  case PORT:
  case ALIAS:
    writeLink(mdef, ol);
    ol.docify(" ");
    ol.insertMemberAlign(false);
    ol.docify(" ");
    ol.startBold();
    formatString(ltype, ol, mdef);
    ol.endBold();
    ol.docify(" ");
    formatString(largs, ol, mdef);
    break;
  case GENERIC:
    writeLink(mdef, ol);
    ol.docify(" ");
    ol.insertMemberAlign(false);
    ol.startBold();
    formatString(largs, ol, mdef);
    ol.endBold();
    break;
  case MISCELLANEOUS:
  {
    // The empty name asks writeSource for the short form, with a link and the first lines.
    QCString noName;
    writeSource(mdef, ol, noName);
    break;
  }
  case CONSTRAINT:
    writeUCFLink(mdef, ol);
    break;
  case ATTRIBUTE:
  case SIGNAL:
  case CONSTANT:
  case SUBTYPE:
  case GROUP:
  case FILE_OBJECT:
  case SHARED_VARIABLE:
    writeLink(mdef, ol);
    ol.docify(" ");
    ol.insertMemberAlign(false);
    formatString(ltype, ol, mdef);
    break;
  default:
    break;
  }

  // a row with a type ends in a blank, except in HTML
  if (!ltype.isEmpty())
  {
    // The state is read first, so HTML is switched on again only if it was on; another caller may
    // have disabled it on purpose.
    bool htmlOn = ol.isEnabled(OutputGenerator::Html);
    if (htmlOn) ol.disable(OutputGenerator::Html);
    ol.docify(" ");
    if (htmlOn) ol.enable(OutputGenerator::Html);
  }
  if (!detailsLinkable) ol.endQuorAnchor(cfname.data(), mdef->anchor().data());
  ol.endMemberItem();

  // The setting is read once, on the first row written, and kept for the rest of the run.
  static const bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  if (!mdef->briefDescription().isEmpty() && briefMemberDesc)
  {
    ol.startMemberDescription(mdef->anchor().data(), nullptr);
    Definition *ctx = mdef->getOuterScope() ? mdef->getOuterScope() : d;
    ol.generateDoc(mdef->briefFile().data(), mdef->briefLine(), ctx, mdef, mdef->briefDescription(),
                   true, false, nullptr, true, false);
    if (detailsLinkable)
    {
      ol.pushGeneratorState();
      ol.disableAllBut(OutputGenerator::Html);
      ol.docify(" ");
      QCString file;
      // A member that belongs to a group has its details on the group's page, so the link needs
      // that page's name when the row stands elsewhere. In the other cases the anchor is on the
      // current page and no name is given.
      if (mdef->getGroupDef() != nullptr && gd == nullptr) file = mdef->getOutputFileBase();
      ol.startTextLink(file.isEmpty() ? nullptr : file.data(), mdef->anchor().data());
      ol.endTextLink();
      ol.popGeneratorState();
    }
    ol.endMemberDescription();
  }
  mdef->warnIfUndocumented();
}

bool VhdlDocGen::writeVHDLTypeDocumentation(const MemberDef *mdef, const Definition *d,
                                            OutputList &ol)
{
  // Returns true when a parameter table has been opened that the caller must end, and false when
  // the heading is complete.
  if (d == nullptr) return false;
  QCString ltype = mdef->typeString();
  QCString largs = mdef->argsString();
  uint64_t kind = mdef->getMemberSpecifiers();

  if (kind == FUNCTION || kind == PROCEDURE || kind == PROCESS)
  {
    // a return type declared in the unit (or its packages) becomes a link
    MemberDef *typeMember = findMember(d->name(), ltype.stripWhiteSpace());
    ol.docify(" ");
    if (typeMember && typeMember->isLinkable())
    {
      ol.startBold();
      writeLink(typeMember, ol);
      ol.endBold();
    }
    else
      formatString(ltype, ol, mdef);
    ol.docify(" ");
    ol.docify(mdef->name().data());
    return writeFuncProcDocu(mdef, ol, mdef->argumentList(), false);
  }
  if (!mdef->isVariable()) return false;
  if (kind == CONSTRAINT)
  {
    writeLink(mdef, ol);
    ol.docify(" ");
    formatString(substitute(largs, "#", " "), ol, mdef);
    return false;
  }
  writeLink(mdef, ol);
  if (kind == LIBRARY || kind == USE) return false;

  ol.docify(" ");
  bool isContext = largs == "context";
  // The words are tested in turn on a local copy. "recorda:bit#" loses its keyword and leaves the
  // elements; "context" has its items in the type, so the argument text is replaced further down.
  bool isRecord = !isContext && largs.stripPrefix("record");
  if (!isRecord && !isContext) formatString(ltype, ol, mdef);
  if (!isContext && !isRecord)
  {
    // What is neither record, context nor units ends here with a single line; ports and generics
    // add their argument text to it.
    if (!largs.stripPrefix("units"))
    {
      ol.docify(" ");
      if (kind == PORT || kind == GENERIC)
      {
        formatString(largs, ol, mdef);
        ol.docify(" ");
      }
      return false;
    }
  }
  if (isContext) largs = ltype;
  // the items are a parameter table after the name, as a subprogram's parameters are: the
  // name's cell ends first, and the caller ends the table
  ol.endMemberDocName();
  writeRecUnitDocu(mdef, ol, largs);
  return true;
}

// The name decides between two forms. Empty means a table row, with a link and the start of the
// text; otherwise the full text is written and followed by the source references.
void VhdlDocGen::writeSource(MemberDef *mdef, OutputList &ol, QCString &cname)
{
  ParserInterface *parser =
      Quorvex::parserManager ? Quorvex::parserManager->getParser(".vhd") : nullptr;
  // The code parser is shared, so its state is reset lest something left from an earlier fragment
  // colour this one.
  if (parser) parser->resetCodeParserState();
  QCString codeFragment = mdef->documentation();
  if (cname.isEmpty())
  {
    writeLink(mdef, ol);
    // a declaration row shows the first lines only
    int pos = 1;
    // Looks for four newlines. "a\nb\nc\nd\ne" has its fourth at 7, so the text is cut there, four
    // lines stay and a line of dots is added. A text with fewer newlines is shown whole.
    for (int count = 0; count < 4; count++)
    {
      int i = codeFragment.find('\n', pos);
      if (i == -1) break;
      if (count == 3)
      {
        codeFragment = codeFragment.left((uint)i) + "\n    ....    ";
        break;
      }
      pos = i + 1;
    }
  }
  codeFragment.prepend("\n");
  ol.pushGeneratorState();
  ol.startCodeFragment();
  if (parser)
    parser->parseCode(ol, nullptr, codeFragment, false, nullptr, mdef->getFileDef(),
                      mdef->getStartBodyLine(), mdef->getEndBodyLine(), true, mdef, true, nullptr);
  ol.endCodeFragment();
  ol.popGeneratorState();
  if (!cname.isEmpty())
  {
    mdef->writeSourceDef(ol, cname.data());
    mdef->writeSourceRefs(ol, cname.data());
    mdef->writeSourceReffedBy(ol, cname.data());
  }
}

namespace
{

/** Whether \a e is already a child of \a parent: the entries are added once per run. */
bool hasNavChild(const LayoutNavEntry *parent, const QCString &baseFile)
{
  // The kind is compared together with the file, so a child of another kind that uses the same
  // file does not count.
  for (const auto &child : parent->children())
    if (child->kind() == LayoutNavEntry::MainPage && child->baseFile() == baseFile) return true;
  return false;
}

void addNavChild(LayoutNavEntry *parent, const QCString &baseFile, const QCString &title)
{
  if (hasNavChild(parent, baseFile)) return;
  // the parent owns the new entry
  new LayoutNavEntry(parent, LayoutNavEntry::MainPage, true, baseFile, title, "");
}

} // namespace

// Adds its tabs as a side effect and returns false on each path, so the result says nothing about
// whether a constraint file was found.
bool VhdlDocGen::findConstraintFile(LayoutNavEntry *lne)
{
  if (lne == nullptr) return false;
  // The new tabs become siblings of the given entry; an entry without a parent is the root and
  // takes them as its own children.
  LayoutNavEntry *parent = lne->parent() ? lne->parent() : lne;
  if (Config_getBool("HAVE_DOT") && Config_getEnum("DOT_IMAGE_FORMAT") == "svg")
    addNavChild(parent, "vhdl_design_overview", theTranslator->trDesignOverview());
  if (Quorvex::inputNameList)
  {
    for (FileName *fn : *Quorvex::inputNameList)
    {
      FileDef *fd = fn->first();
      if (fd == nullptr) continue;
      QCString name = fd->name();
      if (name.find(".ucf") == -1 && name.find(".qsf") == -1) continue;
      // the tab leads to the file's page, so a file without one gets no tab
      if (!fd->isLinkable()) continue;
      addNavChild(parent, convertNameToFile(name.data(), false, false), "Constraints");
      // One tab is enough: the search ends at the first constraint file that has a page.
      break;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// Constraint-file reader

namespace
{

/** Position of the first white-space or "=" character of \a s, or -1. */
int findSeparator(const QCString &s)
{
  // The earlier of the two kinds of separator wins, so "LOC = x" stops at the blank and "LOC=x" at
  // the "=", both at position 3.
  for (uint i = 0; i < s.length(); i++)
  {
    char c = s.at(i);
    if (c == '=' || isspace((unsigned char)c)) return (int)i;
  }
  return -1;
}

/** One constraint entry from the text of a line, named by its net (or by \a type when the
 *  text begins with its constraint) and made unique by a record number. */
void initUCF(Entry *root, const char *type, QCString &qcs, int line, QCString &fileName,
             QCString &brief)
{
  if (qcs.isEmpty()) return;
  VhdlDocGen::deleteAllChars(qcs, ';');
  // The text is stripped before the search, so a separator at position 0 can only be "=".
  qcs = qcs.stripWhiteSpace();
  int i = findSeparator(qcs);
  // A lone word has a name but no constraint, and makes no entry. A pending description is kept
  // for the next line in that case.
  if (i == -1) return;
  QCString n;
  if (i == 0)
  {
    // The text started with its value, as in the line "CONFIG = x", so the leading keyword becomes
    // the name. It arrives as "CONFIG#" and loses its mark. It may be null, and the name is then
    // empty and replaced further down.
    n = type;
    VhdlDocGen::deleteAllChars(n, '#');
  }
  else
    n = qcs.left((uint)i);
  qcs = qcs.mid((uint)i + 1);
  // When the separator was a blank, the "=" may still follow it: from "a = b" the rest is "= b",
  // which ends as "b".
  qcs.stripPrefix("=");
  qcs = qcs.stripWhiteSpace();

  auto current = std::make_unique<Entry>();
  current->spec = VhdlDocGen::CONSTRAINT;
  current->section = Entry::VARIABLE_SEC;
  current->bodyLine = line;
  current->fileName = fileName;
  current->type = "ucf_const";
  current->args = qcs;
  current->lang = SrcLangExt_VHDL;
  if (n.isEmpty()) n = "dummy" + VhdlDocGen::getRecordNumber();
  // A net can have several constraints, and the number keeps their entries apart. ucfShownName
  // cuts it off again for display, so the "_" between the two is needed.
  current->name = n + "_" + VhdlDocGen::getRecordNumber();
  if (!brief.isEmpty())
  {
    current->brief = brief;
    current->briefLine = line;
    current->briefFile = fileName;
    // The description belongs to one entry; it is emptied so that the next constraint does not get
    // it as well.
    brief.resize(0);
  }
  root->addSubEntry(std::move(current));
}

} // namespace

// Goes through the text line by line and makes an entry for a constraint it finds. Comment lines
// that begin with "#!" are gathered until the next entry takes them as its brief description. The
// flag selects between the two line formats.
void VhdlDocGen::parseUCF(const char *input, Entry *entity, QCString fileName, bool altera)
{
  if (input == nullptr || entity == nullptr) return;
  QCString brief;
  int lineNo = 0;
  const char *p = input;
  // every line counts, the last one too when no newline ends it
  while (*p)
  {
    const char *e = strchr(p, '\n');
    size_t len = e ? (size_t)(e - p) : strlen(p);
    // Stripping also removes a carriage return before the newline, so both styles of line end are
    // read alike.
    QCString line = QCString(p, (uint)len).stripWhiteSpace();
    p += len + (e ? 1 : 0);
    lineNo++;

    // The "//" is removed before the "#!" test, so "//#! text" counts as a description, too, while
    // other text after "//" is passed over below.
    bool comment = line.stripPrefix("//");
    if (comment) line = line.stripWhiteSpace();
    if (line.isEmpty()) continue;
    if (line.stripPrefix("#!"))
    {
      // The two characters backslash and "n" are appended, not a newline, so the description stays
      // on one line.
      brief += line + "\\n";
      continue;
    }
    if (comment || line.at(0) == '#') continue;

    if (altera)
    {
      // "set_global_assignment -name FAMILY x" is cut behind "-name" and gives the name FAMILY.
      // "set_location_assignment PIN_A1 -to clk" has no such option, so its command word is
      // removed and the entry is named by the pin.
      int i = line.find("-name");
      if (i >= 1) line = line.mid((uint)i + 5);
      line.stripPrefix("set_location_assignment");
      initUCF(entity, nullptr, line, lineNo, fileName, brief);
    }
    else
    {
      int i = findSeparator(line);
      QCString keyword = i == -1 ? line : line.left((uint)i);
      // In the line NET "clk" LOC = P1; the keyword NET is split off and the rest goes to initUCF,
      // which names the entry by the net, quotes included, and keeps LOC = P1 as the constraint. A
      // keyword with nothing after it makes no entry.
      line = line.mid(keyword.length());
      keyword += "#";
      if (!line.isEmpty()) initUCF(entity, keyword.data(), line, lineNo, fileName, brief);
    }
  }
}
