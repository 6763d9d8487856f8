// VHDL component relations: every resolved instance makes the instantiated entity a base
// class of the entity whose architecture holds it, and an instantiation member of that
// architecture.

#include <cstdio>
#include <string>
#include <unordered_map>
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
      if (!VhdlDocGen::isSubClass(classEntity, cd, true, 0))
      {
        classEntity->insertSubClass(cd, Public, Normal, nullptr);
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
