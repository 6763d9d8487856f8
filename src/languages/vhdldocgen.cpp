#include "vhdldocgen.h"

#include <sstream>
#include <string>
#include <unordered_map>

#include "classdef.h"
#include "memberdef.h"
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
