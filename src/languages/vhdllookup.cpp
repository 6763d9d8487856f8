// VHDL symbol lookup: design units by name, members of a unit and of the units it sees
// through its entity, its package and its use clauses; and the small text helpers that the
// VHDL scanner, parser and highlighter share.

#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "memberdef.h"
#include "memberlist.h"
#include "message.h"
#include "qregexp.h"
#include "quorvex.h"
#include "vhdldocgen.h"

namespace
{

std::string lowerKey(const char *s)
{
  std::string r(s ? s : "");
  for (char &c : r)
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  return r;
}

/** Both texts without surrounding white space, compared ignoring case; 0 when equal. */
int compareString(const QCString &s1, const QCString &s2)
{
  return qstricmp(s1.stripWhiteSpace().data(), s2.stripWhiteSpace().data());
}

/** Splits \a s at every match of \a rx, dropping empty items. */
std::vector<QCString> splitAt(const QCString &s, const QRegExp &rx)
{
  std::vector<QCString> items;
  const char *p = s.data();
  if (p == nullptr) return items;
  int len = (int)s.length();
  int start = 0;
  while (start <= len)
  {
    int ml = 0;
    int i = rx.match(p, start, &ml);
    if (i == -1 || ml <= 0) i = len, ml = 1;
    if (i > start) items.emplace_back(QCString(p + start, (uint)(i - start)));
    start = i + ml;
  }
  return items;
}

/** Splits \a s at every \a sep, dropping empty items. */
std::vector<QCString> splitAt(const QCString &s, const char *sep)
{
  std::vector<QCString> items;
  if (s.isEmpty()) return items;
  int seplen = (int)qstrlen(sep);
  int start = 0, i;
  while ((i = s.find(sep, start)) != -1)
  {
    if (i > start) items.push_back(s.mid((uint)start, (uint)(i - start)));
    start = i + seplen;
  }
  if (start < (int)s.length()) items.push_back(s.mid((uint)start));
  return items;
}

bool isArchitectureUnit(const ClassDef *cd)
{
  return cd->protection() == VhdlDocGen::VHDL_ARCHITECTURE_UNIT && cd->name().find("::") != -1;
}

/** The unit of that name as given, else in upper case, else in lower case. */
ClassDef *getClassAnyCase(const QCString &name)
{
  if (name.isEmpty()) return nullptr;
  ClassDef *cd = VhdlDocGen::getClass(name.data());
  if (cd == nullptr) cd = VhdlDocGen::getClass(name.upper().data());
  if (cd == nullptr) cd = VhdlDocGen::getClass(name.lower().data());
  return cd;
}

/** The entity of an architecture or the package of a package body; null for other units
 *  and when that unit does not exist. */
ClassDef *outerUnit(ClassDef *cd)
{
  if (cd->protection() == VhdlDocGen::VHDL_ARCHITECTURE_UNIT)
  {
    Definition *outer = cd->getOuterScope();
    if (outer && outer->definitionType() == Definition::TypeClass)
      return static_cast<ClassDef *>(outer);
    int i = cd->name().findRev("::");
    return i > 0 ? getClassAnyCase(cd->name().left((uint)i)) : nullptr;
  }
  if (cd->protection() == VhdlDocGen::VHDL_PACKAGE_BODY_UNIT)
  {
    QCString n = cd->name();
    if (!n.stripPrefix("_")) return nullptr;
    ClassDef *pkg = getClassAnyCase(n);
    return pkg == cd ? nullptr : pkg;
  }
  return nullptr;
}

// --- indexes -------------------------------------------------------------------------------
// Each index remembers the generation of the containers it was built from and is rebuilt
// when one of them has changed since, so that it always answers as a walk over the
// containers would.

/** Lower-cased names to the first member of that name in one member list. */
struct MemberIndex
{
  uint64_t generation = 0;
  std::unordered_map<std::string, MemberDef *> byName;
};

/** Names of the classes of Quorvex::classSDict. */
struct ClassIndex
{
  const ClassSDict *dict = nullptr;
  uint64_t generation = 0;
  std::unordered_map<std::string, ClassDef *> byName;                     // first of a name
  std::unordered_map<std::string, std::vector<ClassDef *>> archsByEntity; // dictionary order
};

/** What findMember searches after a unit's own members and those of its outer unit: the
 *  packages reachable through use clauses, with the member lists they were found from. */
struct PackageSet
{
  const ClassSDict *dict = nullptr;
  uint64_t generation = 0;
  const ClassDef *outer = nullptr;
  struct Read
  {
    const ClassDef *cd;
    const MemberList *list;
    uint64_t generation;
  };
  std::vector<Read> reads;
  std::vector<ClassDef *> packages;
};

std::unordered_map<const MemberList *, MemberIndex> g_memberIndexes;
ClassIndex g_classIndex;
std::unordered_map<const ClassDef *, PackageSet> g_packageSets;

int g_recordCounter = 0;
int g_processCounter = 0;

const ClassIndex *classIndex()
{
  const ClassSDict *dict = Quorvex::classSDict;
  if (dict == nullptr) return nullptr;
  ClassIndex &ix = g_classIndex;
  if (ix.dict == dict && ix.generation == dict->generation()) return &ix;
  ix.dict = dict;
  ix.generation = dict->generation();
  ix.byName.clear();
  ix.archsByEntity.clear();
  for (ClassDef *cd : *dict)
  {
    ix.byName.emplace(lowerKey(cd->name().data()), cd);
    if (isArchitectureUnit(cd))
    {
      int i = cd->name().findRev("::");
      ix.archsByEntity[lowerKey(cd->name().left((uint)i).data())].push_back(cd);
    }
  }
  return &ix;
}

const MemberIndex &memberIndex(const MemberList *ml)
{
  MemberIndex &ix = g_memberIndexes[ml];
  if (ix.generation == ml->generation() && ml->generation() != 0) return ix;
  ix.generation = ml->generation();
  ix.byName.clear();
  for (MemberDef *md : *ml)
    ix.byName.emplace(lowerKey(md->name().data()), md);
  return ix;
}

/** findAllPackages, noting every variable-member list it reads in \a reads. */
void collectPackages(const QCString &className, SDict<QCString> &qdict,
                     std::vector<PackageSet::Read> *reads)
{
  ClassDef *cd = VhdlDocGen::getClass(className.data());
  if (cd == nullptr) return;
  MemberList *ml = cd->getMemberList(MemberListType_variableMembers);
  if (reads) reads->push_back({cd, ml, ml ? ml->generation() : 0});
  if (ml == nullptr) return;
  for (MemberDef *md : *ml)
  {
    if (!VhdlDocGen::isPackage(md)) continue;
    ClassDef *pkg = VhdlDocGen::getPackageName(md->name());
    if (pkg == nullptr || qdict.find(md->name().data())) continue;
    qdict.append(md->name().data(), new QCString(md->name()));
    collectPackages(pkg->name(), qdict, reads);
  }
}

bool packageSetIsCurrent(const PackageSet &ps, const ClassDef *outer)
{
  const ClassSDict *dict = Quorvex::classSDict;
  if (ps.dict != dict || dict == nullptr || ps.generation != dict->generation()) return false;
  if (ps.outer != outer) return false;
  // the classes read still exist, as the class dictionary has not changed
  for (const PackageSet::Read &r : ps.reads)
  {
    const MemberList *ml = r.cd->getMemberList(MemberListType_variableMembers);
    if (ml != r.list || (ml && ml->generation() != r.generation)) return false;
  }
  return true;
}

const std::vector<ClassDef *> &reachablePackages(ClassDef *cd, ClassDef *outer)
{
  PackageSet &ps = g_packageSets[cd];
  if (packageSetIsCurrent(ps, outer)) return ps.packages;
  ps.dict = Quorvex::classSDict;
  ps.generation = ps.dict ? ps.dict->generation() : 0;
  ps.outer = outer;
  ps.reads.clear();
  ps.packages.clear();
  SDict<QCString> names(17, false);
  names.setAutoDelete(true);
  collectPackages(cd->name(), names, &ps.reads);
  if (outer) collectPackages(outer->name(), names, &ps.reads);
  for (QCString *name : names)
  {
    ClassDef *pkg = VhdlDocGen::getPackageName(*name);
    if (pkg == nullptr) pkg = VhdlDocGen::getPackageName(name->upper());
    if (pkg == nullptr) pkg = VhdlDocGen::getPackageName(name->lower());
    if (pkg) ps.packages.push_back(pkg);
  }
  return ps.packages;
}

/** The unit's variable members, then its public methods. */
MemberDef *findInUnit(ClassDef *cd, const QCString &name)
{
  MemberDef *md = VhdlDocGen::findMemberDef(cd, name, MemberListType_variableMembers);
  return md ? md : VhdlDocGen::findMemberDef(cd, name, MemberListType_pubMethods);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Units and members

ClassDef *VhdlDocGen::getClass(const char *name)
{
  if (name == nullptr || *name == '\0' || Quorvex::classSDict == nullptr) return nullptr;
  return Quorvex::classSDict->find(QCString(name).stripWhiteSpace().data());
}

ClassDef *VhdlDocGen::getPackageName(const QCString &name)
{
  return getClass(name.data());
}

ClassDef *VhdlDocGen::findVhdlClass(const char *className)
{
  const ClassIndex *ix = classIndex();
  if (ix == nullptr) return nullptr;
  auto it = ix->byName.find(lowerKey(className));
  return it == ix->byName.end() ? nullptr : it->second;
}

MemberDef *VhdlDocGen::findMemberDef(ClassDef *cd, const QCString &key, MemberListType type)
{
  if (cd == nullptr) return nullptr;
  const MemberList *ml = cd->getMemberList(type);
  if (ml == nullptr) return nullptr;
  const MemberIndex &ix = memberIndex(ml);
  auto it = ix.byName.find(lowerKey(key.data()));
  return it == ix.byName.end() ? nullptr : it->second;
}

MemberDef *VhdlDocGen::findMember(const QCString &className, const QCString &memName)
{
  ClassDef *cd = getClass(className.data());
  if (cd == nullptr) return nullptr;
  if (MemberDef *md = findInUnit(cd, memName)) return md;
  ClassDef *outer = outerUnit(cd);
  if (outer)
    if (MemberDef *md = findInUnit(outer, memName)) return md;
  for (ClassDef *pkg : reachablePackages(cd, outer))
    if (MemberDef *md = findInUnit(pkg, memName)) return md;
  return nullptr;
}

void VhdlDocGen::findAllPackages(const QCString &className, SDict<QCString> &qdict)
{
  collectPackages(className, qdict, nullptr);
}

MemberDef *VhdlDocGen::findFunction(const ArgumentList &ql, const QCString &funcname,
                                    const QCString &package, bool)
{
  ClassDef *cdd = getClass(package.data());
  if (cdd == nullptr) return nullptr;
  MemberList *ml = cdd->getMemberList(MemberListType_pubMethods);
  if (ml == nullptr) return nullptr;
  auto noBlanks = [](QCString s)
  {
    deleteAllChars(s, ' ');
    return s;
  };
  for (MemberDef *md : *ml)
  {
    if (!isVhdlFunction(md) && !isProcedure(md)) continue;
    if (compareString(md->name(), funcname) != 0) continue;
    const ArgumentList *al = md->argumentList();
    // an empty list asks for the subprogram by name alone (the highlighter's calls)
    if (al == nullptr || ql.isEmpty()) return md;
    if (al->count() != ql.count()) continue;
    bool same = true;
    for (uint i = 0; i < al->count() && same; i++)
    {
      const Argument *a = al->at(i), *b = ql.at(i);
      same = compareString(a->type, b->type) == 0 &&
             compareString(noBlanks(a->type), noBlanks(b->type)) == 0 &&
             compareString(noBlanks(a->attrib), noBlanks(b->attrib)) == 0;
    }
    if (same) return md;
  }
  return nullptr;
}

void VhdlDocGen::findAllArchitectures(QStrList &qll, const ClassDef *cd)
{
  const ClassIndex *ix = classIndex();
  if (ix == nullptr || cd == nullptr) return;
  auto it = ix->archsByEntity.find(lowerKey(cd->name().data()));
  if (it == ix->archsByEntity.end()) return;
  for (const ClassDef *arch : it->second)
    if (arch != cd) qll.insert(qll.begin(), arch->name());
}

ClassDef *VhdlDocGen::findArchitecture(const ClassDef *cd)
{
  if (cd == nullptr || Quorvex::classSDict == nullptr) return nullptr;
  for (ClassDef *citer : *Quorvex::classSDict)
  {
    std::vector<QCString> parts = splitAt(citer->name(), ":");
    if (parts.size() > 1 && parts[0] == cd->name()) return citer;
  }
  return nullptr;
}

namespace
{

struct SubClassWalk
{
  ClassDef *target;
  bool followInstances;
  std::unordered_set<const ClassDef *> visited;
  std::unordered_set<const ClassDef *> onPath;
  const ClassDef *cycleAt = nullptr; // the first class seen to lead back into the walk

  bool walk(ClassDef *cd)
  {
    if (cd->subClasses() == nullptr) return false;
    onPath.insert(cd);
    bool found = false;
    for (BaseClassDef *link : *cd->subClasses())
    {
      ClassDef *sub = link->classDef;
      if (sub == nullptr) continue;
      if (!followInstances && sub->templateMaster()) sub = sub->templateMaster();
      if (sub == target)
      {
        found = true;
        break;
      }
      if (onPath.count(sub) && cycleAt == nullptr) cycleAt = cd;
      // a class met before ends this branch: its sub-classes have been or are being walked
      if (!visited.insert(sub).second) continue;
      if (walk(sub))
      {
        found = true;
        break;
      }
    }
    onPath.erase(cd);
    return found;
  }
};

const char *nameOf(const ClassDef *cd)
{
  return cd->name().isEmpty() ? "" : cd->name().data();
}

} // namespace

bool VhdlDocGen::isSubClass(ClassDef *cd, ClassDef *scd, bool followInstances, int)
{
  if (cd == nullptr || scd == nullptr) return false;
  SubClassWalk w{scd, followInstances, {}, {}};
  w.visited.insert(cd);
  if (w.walk(cd)) return true;
  if (w.cycleAt)
  {
    // designs may instantiate their units in a circle; say so once per pair, not per walk
    static std::set<std::pair<const ClassDef *, const ClassDef *>> reported;
    if (reported.emplace(w.cycleAt, scd).second)
      err("Possible recursive class relation while inside %s and looking for %s\n",
          nameOf(w.cycleAt), nameOf(scd));
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// Words and counters

QCString VhdlDocGen::getIndexWord(const char *c, int index)
{
  static const QRegExp reg("[\\s:|]");
  std::vector<QCString> words = splitAt(QCString(c), reg);
  if (index < 0 || (size_t)index >= words.size()) return "";
  return words[(size_t)index];
}

QCString VhdlDocGen::getRecordNumber()
{
  QCString s;
  s.setNum(g_recordCounter++);
  return s;
}

QCString VhdlDocGen::getProcessNumber()
{
  QCString s;
  s.setNum(g_processCounter++);
  return "PROCESS_" + s;
}

void VhdlDocGen::resetCounters()
{
  g_recordCounter = 0;
  g_processCounter = 0;
}

QCString VhdlDocGen::convertFileNameToClassName(QCString name)
{
  QCString n = name.length() > 6 ? name.mid(6) : QCString("");
  int i;
  while ((i = n.find("__", 1)) > 0)
    n.replace((uint)i, 2, "_");
  while ((i = n.find("_1", 1)) > 0)
    n.replace((uint)i, 2, ":");
  return n;
}

// ---------------------------------------------------------------------------------------
// Text helpers

bool VhdlDocGen::isNumber(const QCString &s)
{
  // "#-+" is a range from '#' to '+', kept as it has always been read
  static const QRegExp regg("[0-9][0-9eEfFbBcCdDaA_.#-+?xXzZ]*");
  if (s.isEmpty()) return false;
  int len = 0;
  return regg.match(s.data(), 0, &len) == 0 && len == (int)s.length();
}

void VhdlDocGen::parseFuncProto(const char *text, ArgumentList &, QCString &name, QCString &ret,
                                bool doc)
{
  QCString s1(text);
  if (doc)
  {
    int i = s1.find('(');
    name = (i == -1 ? s1 : s1.left((uint)i)).stripWhiteSpace();
    if (i != -1 && s1.find(')', i) != -1) ret = "function";
    return;
  }
  QCString t = s1.stripWhiteSpace();
  int i = t.find('(');
  int s = t.find(' ');
  int tab = t.find('\t');
  if (tab != -1 && (s == -1 || tab < s)) s = tab;
  if (i == -1 || s == -1 || i < s)
    name = getIndexWord(t.data(), 1);
  else
    name = t.mid((uint)s, (uint)(i - s));
  name = name.stripWhiteSpace();
  int r = t.findRev("return", -1, false);
  if (r != -1)
  {
    ret = t.mid((uint)r + 6).stripWhiteSpace();
    deleteCharRev(ret, ';');
    ret = ret.stripWhiteSpace();
  }
}

void VhdlDocGen::prepareComment(QCString &qcs)
{
  int i;
  while ((i = qcs.find("--!")) != -1)
    qcs.remove((uint)i, 3);
  qcs = qcs.stripWhiteSpace();
}

bool VhdlDocGen::deleteCharRev(QCString &s, char c)
{
  int i = s.findRev(c);
  if (i == -1) return false;
  s.remove((uint)i, 1);
  return true;
}

void VhdlDocGen::deleteAllChars(QCString &s, char c)
{
  if (s.isEmpty() || s.find(c) == -1) return;
  std::string r;
  for (const char *p = s.data(); *p; ++p)
    if (*p != c) r += *p;
  s = QCString(r.c_str());
}
