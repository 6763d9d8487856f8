// VHDL component relations: every resolved instance makes the instantiated entity a base
// class of the entity whose architecture holds it, and an instantiation member of that
// architecture.

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "classdef.h"
#include "classlist.h"
#include "collections.h"
#include "entry.h"
#include "memberdef.h"
#include "memberpasses.h"
#include "quorvex.h"
#include "textescape.h"
#include "taginfo.h"
#include "vhdldocgen.h"
#include "vhdlparser.h"

namespace
{

using InstIndex = std::unordered_map<std::string, std::vector<Entry *>>;

/** The key of an architecture name in the instance index: compared ignoring case. */
std::string archKey(const QCString &s)
{
  return s.lower().str();
}

ClassDef *exactClass(const QCString &name)
{
  if (name.isEmpty() || Quorvex::classSDict == nullptr) return nullptr;
  return Quorvex::classSDict->find(name);
}

/** The derived-class links of a run kept in a topological order while instances add links,
 *  so that asking whether a class already derives from another walks only the classes that
 *  stand between the two in that order, not every class below the first. As long as the
 *  links form no circle the answer is that of VhdlDocGen::isSubClass; once a circle or a
 *  class outside the order is met, every question goes to VhdlDocGen::isSubClass, which
 *  also reports the circle. */
class SubClassOrder
{
public:
  SubClassOrder()
  {
    if (Quorvex::classSDict == nullptr) return;
    // a depth-first walk over the derived classes; reversed, its finishing order is
    // topological
    std::vector<ClassDef *> finished;
    std::unordered_set<const ClassDef *> onPath;
    std::unordered_set<const ClassDef *> seen;
    struct Frame
    {
      ClassDef *cd;
      size_t i;
    };
    for (ClassDef *root : *Quorvex::classSDict)
    {
      if (!seen.insert(root).second) continue;
      std::vector<Frame> stack{{root, 0}};
      onPath.insert(root);
      while (!stack.empty() && !m_fallback)
      {
        Frame &f = stack.back();
        std::vector<ClassDef *> subs = subsOf(f.cd);
        if (f.i < subs.size())
        {
          ClassDef *sub = subs[f.i++];
          m_supers[sub].push_back(f.cd);
          if (onPath.count(sub)) m_fallback = true;
          if (!seen.insert(sub).second) continue;
          onPath.insert(sub);
          stack.push_back({sub, 0});
          continue;
        }
        finished.push_back(f.cd);
        onPath.erase(f.cd);
        stack.pop_back();
      }
      if (m_fallback) return;
    }
    int n = 0;
    for (auto it = finished.rbegin(); it != finished.rend(); ++it)
      m_ord[*it] = n++;
  }

  /** Whether \a cd derives from \a base, directly or through other classes. */
  bool isSubClass(ClassDef *base, ClassDef *cd)
  {
    if (!m_fallback && (!m_ord.count(base) || !m_ord.count(cd))) m_fallback = true;
    if (m_fallback) return VhdlDocGen::isSubClass(base, cd, true, 0);
    const int limit = m_ord[cd];
    if (m_ord[base] > limit) return false;
    std::vector<ClassDef *> todo{base};
    std::unordered_set<const ClassDef *> seen{base};
    while (!todo.empty())
    {
      ClassDef *c = todo.back();
      todo.pop_back();
      for (ClassDef *sub : subsOf(c))
      {
        if (sub == cd) return true;
        auto it = m_ord.find(sub);
        if (it == m_ord.end())
        {
          m_fallback = true;
          return VhdlDocGen::isSubClass(base, cd, true, 0);
        }
        // a class after cd in the order cannot lead to it
        if (it->second < limit && seen.insert(sub).second) todo.push_back(sub);
      }
    }
    return false;
  }

  /** Records that \a base has just got \a cd as a derived class. */
  void linkAdded(ClassDef *base, ClassDef *cd)
  {
    if (m_fallback) return;
    if (!m_ord.count(base) || !m_ord.count(cd))
    {
      m_fallback = true;
      return;
    }
    m_supers[cd].push_back(base);
    int lower = m_ord[cd], upper = m_ord[base];
    if (upper < lower) return; // already in order
    // the classes below cd and above base that stand between the two move so that base's
    // side comes first, keeping the order of each side
    std::vector<ClassDef *> below, above;
    if (!collect(cd, upper, true, base, below) || !collect(base, lower, false, nullptr, above))
    {
      m_fallback = true; // the new link closes a circle
      return;
    }
    auto byOrd = [&](ClassDef *a, ClassDef *b) { return m_ord[a] < m_ord[b]; };
    std::sort(below.begin(), below.end(), byOrd);
    std::sort(above.begin(), above.end(), byOrd);
    std::vector<int> slots;
    for (ClassDef *c : above)
      slots.push_back(m_ord[c]);
    for (ClassDef *c : below)
      slots.push_back(m_ord[c]);
    std::sort(slots.begin(), slots.end());
    size_t k = 0;
    for (ClassDef *c : above)
      m_ord[c] = slots[k++];
    for (ClassDef *c : below)
      m_ord[c] = slots[k++];
  }

private:
  static std::vector<ClassDef *> subsOf(const ClassDef *cd)
  {
    std::vector<ClassDef *> v;
    if (BaseClassList *bl = cd->subClasses())
      for (BaseClassDef *b : *bl)
        if (b->classDef) v.push_back(b->classDef);
    return v;
  }

  /** The classes reached from \a start downward (or upward) whose place is at most (at
   *  least) \a bound; false when \a stop is reached or a class outside the order is. */
  bool collect(ClassDef *start, int bound, bool down, ClassDef *stop, std::vector<ClassDef *> &out)
  {
    std::vector<ClassDef *> todo{start};
    std::unordered_set<const ClassDef *> seen{start};
    out.push_back(start);
    while (!todo.empty())
    {
      ClassDef *c = todo.back();
      todo.pop_back();
      std::vector<ClassDef *> next = down ? subsOf(c) : m_supers[c];
      for (ClassDef *n : next)
      {
        if (n == stop) return false;
        auto it = m_ord.find(n);
        if (it == m_ord.end()) return false;
        bool inRange = down ? it->second <= bound : it->second >= bound;
        if (inRange && seen.insert(n).second)
        {
          out.push_back(n);
          todo.push_back(n);
        }
      }
    }
    return true;
  }

  std::unordered_map<const ClassDef *, int> m_ord;
  std::unordered_map<const ClassDef *, std::vector<ClassDef *>> m_supers;
  bool m_fallback = false;
};

SubClassOrder *g_subOrder = nullptr; // while the relations are computed

bool isDirectBase(ClassDef *cd, ClassDef *base)
{
  BaseClassList *bl = cd->baseClasses();
  if (bl == nullptr) return false;
  for (BaseClassDef *b : *bl)
    if (b->classDef == base) return true;
  return false;
}

void addInstance(ClassDef *classEntity, ClassDef *ar, ClassDef *cd, Entry *cur)
{
  if (ar == nullptr) return;
  QCString typeText;
  if (classEntity)
  {
    // an entity that instantiates itself keeps its member but gets no relation
    if (classEntity != cd)
    {
      // only a direct entry can count a further instance; an entity that is a base further
      // up (through another instance) still gets its own entry
      if (isDirectBase(cd, classEntity))
        VhdlDocGen::addBaseClass(cd, classEntity);
      else
        cd->insertBaseClass(classEntity, classEntity->name().data(), Public, Normal, nullptr);
      bool derived = g_subOrder ? g_subOrder->isSubClass(classEntity, cd)
                                : VhdlDocGen::isSubClass(classEntity, cd, true, 0);
      if (!derived)
      {
        classEntity->insertSubClass(cd, Public, Normal, nullptr);
        if (g_subOrder) g_subOrder->linkAdded(classEntity, cd);
        classEntity->setLanguage(SrcLangExt_VHDL);
      }
    }
    typeText = classEntity->name();
  }
  else
  {
    typeText = cur->type;
  }

  auto *md = new MemberDef(ar->getDefFileName().data(), cur->startLine, cur->startColumn,
                           typeText.data(), cur->name.data(), cur->name.data(), nullptr, Public,
                           Normal, cur->stat, Member, MemberType_Variable, nullptr, nullptr);
  if (!ar->getOutputFileBase().isEmpty())
  {
    TagInfo tg;
    tg.tagName = "";
    tg.fileName = ar->getOutputFileBase();
    tg.anchor = "";
    md->setTagInfo(&tg);
  }
  md->setLanguage(SrcLangExt_VHDL);
  md->setMemberSpecifiers(VhdlDocGen::INSTANTIATION);
  md->setBriefDescription(cur->brief.data(), cur->briefFile.data(), cur->briefLine);
  md->setBodySegment(cur->startLine, -1);
  md->setDocumentation(cur->doc.data(), cur->docFile.data(), cur->docLine);
  md->setBodyDef(ar->getFileDef());

  QCString hierarchy = cur->type + ":" + cur->write + ":" + cur->name;
  hierarchy = substitute(hierarchy, "|", ":");
  QCString info = "Info: Elaborating entity " + typeText + " for hierarchy " + hierarchy;
  fprintf(stderr, "\n[%s:%d:%s]\n", ar->getDefFileName().data(), cur->startLine, info.data());

  md->setMemberClass(ar);
  ar->insertMember(md);
  addToMemberName(Quorvex::memberNameSDict, md->name(), md);
}

/** The entity and architecture that a configuration node configures. */
void configuredUnit(const VhdlConfNode &conf, QCString &entName, QCString &archName)
{
  if (conf.isInlineConf)
  {
    archName = conf.confVhdl;
    entName = VhdlDocGen::getIndexWord(conf.confVhdl.data(), 0);
  }
  else
  {
    // a configuration declaration's name is stored as "entity::configuration"
    entName = VhdlDocGen::getIndexWord(conf.confVhdl.data(), 0);
    archName = entName + "::" + VhdlDocGen::getIndexWord(conf.compSpec.data(), 0);
  }
}

/** The entity that the configuration declaration \a cfgName configures; empty when there is
 *  none of that name. */
QCString entityOfConfiguration(const QCString &cfgName)
{
  for (const auto &n : getVhdlConfiguration())
  {
    if (n->isInlineConf) continue;
    if (VhdlDocGen::getIndexWord(n->confVhdl.data(), 1) == cfgName)
      return VhdlDocGen::getIndexWord(n->confVhdl.data(), 0);
  }
  return QCString();
}

void assignBinding(const VhdlConfNode &conf, const InstIndex &byArch)
{
  QCString entity = conf.binding;
  QCString arch;
  QCString kind = VhdlDocGen::parseForBinding(entity, arch);
  if (kind.isEmpty() || kind == "open") return; // nothing is bound
  if (kind.lower() == "configuration")
  {
    entity = entityOfConfiguration(entity);
    if (entity.isEmpty()) return;
  }
  QCString entName, archName;
  configuredUnit(conf, entName, archName);
  ClassDef *archClass = VhdlDocGen::findVhdlClass(archName.data());
  ClassDef *entClass = VhdlDocGen::findVhdlClass(entName.data());
  if (archClass == nullptr) return;

  // only the instances of the configured architecture, and of a declaration's block path
  auto it = byArch.find(archKey(archName));
  if (it == byArch.end()) return;

  QCString spec = VhdlDocGen::getIndexWord(conf.arch.data(), 0);
  QCString comp = VhdlDocGen::getIndexWord(conf.arch.data(), 1).lower();
  bool isAll = spec.lower() == "all";
  bool isOthers = spec.lower() == "others";
  std::vector<QCString> labels;
  if (!isAll && !isOthers)
  {
    QCString l = spec.lower();
    int start = 0;
    for (int i = 0; i <= (int)l.length(); i++)
    {
      if (i == (int)l.length() || l.at((uint)i) == ',')
      {
        if (i > start) labels.push_back(l.mid((uint)start, (uint)(i - start)));
        start = i + 1;
      }
    }
  }

  for (Entry *cur : it->second)
  {
    if (!conf.isInlineConf && cur->exception.lower() != conf.compSpec.lower()) continue;
    bool match = false;
    if (isAll || isOthers)
    {
      match = cur->type.lower() == comp;
    }
    else
    {
      QCString candidate = (cur->type + ":" + cur->name).lower();
      for (const QCString &label : labels)
        if (comp + ":" + label == candidate)
        {
          match = true;
          break;
        }
    }
    if (!match || cur->stat) continue;
    ClassDef *e = VhdlDocGen::findVhdlClass(entity.data());
    if (entClass && e)
    {
      addInstance(e, archClass, entClass, cur);
      cur->stat = true;
    }
  }
}

} // namespace

void VhdlDocGen::computeVhdlComponentRelations()
{
  VhdlEntryList &insts = getVhdlInstList();
  SubClassOrder order;
  g_subOrder = &order;
  InstIndex byArch;
  for (const auto &e : insts)
    byArch[archKey(e->args)].push_back(e.get());

  for (const auto &conf : getVhdlConfiguration())
    if (conf->isInlineConf || conf->isLeaf) assignBinding(*conf, byArch);

  for (const auto &e : insts)
  {
    Entry *cur = e.get();
    if (cur->stat) continue;
    QCString entName;
    if (cur->includeName == "entity" || cur->includeName == "component")
    {
      entName = cur->includeName + " " + cur->type;
      QCString arch;
      VhdlDocGen::parseForBinding(entName, arch);
    }
    else if (cur->includeName == "configuration")
    {
      // the entity of the configuration it names
      QCString unit = cur->type;
      int dot = unit.findRev('.');
      if (dot >= 0) unit = unit.right(unit.length() - (uint)dot - 1);
      entName = entityOfConfiguration(unit);
    }
    else
    {
      entName = cur->type;
    }
    ClassDef *classEntity = entName.isEmpty() ? nullptr : findVhdlClass(entName.data());
    ClassDef *cd = exactClass(getIndexWord(cur->args.data(), 0));
    ClassDef *ar = exactClass(cur->args);
    if (cd) addInstance(classEntity, ar, cd, cur);
  }
  g_subOrder = nullptr;
}

void VhdlDocGen::addBaseClass(ClassDef *cd, ClassDef *ent)
{
  BaseClassList *bcl = cd->baseClasses();
  if (bcl == nullptr) return;
  for (BaseClassDef *bcd : *bcl)
  {
    if (bcd->classDef != ent) continue;
    QCString n = bcd->usedName;
    int i = n.find('(');
    if (i < 0)
    {
      bcd->usedName += "(2)";
      return;
    }
    QCString head = n.left((uint)i);
    QCString num = n.right(n.length() - (uint)i);
    num = substitute(substitute(num, "(", ""), ")", "");
    int c = num.toInt();
    QCString paren;
    paren.sprintf("(%d)", c + 1);
    bcd->usedName = head + paren;
    bcd->templSpecifiers = paren;
  }
}
