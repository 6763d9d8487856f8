// IDL services and singletons: every exported interface and included service becomes a member
// of the service and one of its bases.

#include "classdef.h"
#include "classrelations.h"
#include "debug.h"
#include "entry.h"
#include "entrywalk.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "membername.h"
#include "memberpasses.h"
#include "message.h"
#include "passes.h"
#include "quorvex.h"
#include "util.h"

namespace
{

// Turns each IDL entry for an exported interface or included service into a member of the
// enclosing class, and also records the named interface or service as a base of that class. A tree
// walk picks the entries by language and section. The handler then checks the name and the parent
// class, and this function builds the member, registers it and links the base. The parent's class
// must already exist when the walk runs, because an entry whose parent resolves to no class is
// dropped without a warning.
void addInterfaceOrServiceToServiceOrSingleton(EntryNav *rootNav, ClassDef *cd,
                                               const QCString &rname)
{
  Entry *root = rootNav->entry();
  FileDef *fd = rootNav->fileDef();
  // The walk lets through only two sections, so whatever is not an exported interface here is an
  // included service.
  MemberType type = rootNav->section() == Entry::EXPORTED_INTERFACE_SEC ? MemberType_Interface
                                                                        : MemberType_Service;
  auto *md = new MemberDef(root->fileName, root->startLine, root->startColumn, root->type, rname,
                           "", "", root->protection, root->virt, root->stat, Member, type, nullptr,
                           root->argList.get());
  md->setTagInfo(rootNav->tagInfo());
  md->setMemberClass(cd);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setDocsForDefinition(false);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setMemberSpecifiers(root->spec);
  md->setMemberGroupId(root->mGrpId);
  md->setTypeConstraints(root->typeConstr.get());
  md->setLanguage(root->lang);
  md->setBodyDef(fd);
  md->setFileDef(fd);
  md->addSectionsToDefinition(root->anchors.get());
  QCString def = root->type + " " + rname;
  md->setDefinition(def);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  Debug::print(Debug::Functions, 0,
               "  Interface Member:\n"
               "    `%s' `%s' proto=%d\n"
               "    def=`%s'\n",
               traceText(root->type), traceText(rname), root->proto, traceText(def));

  // The same object goes into the global name dictionary and the class, so passes that go over
  // memberNameSDict, such as inheritDocumentation, meet this member too.
  addToMemberName(Quorvex::memberNameSDict, rname, md);
  cd->insertMember(md);

  // an optional interface or service is not part of every implementation
  BaseInfo base(rname, (root->spec & Entry::Optional) ? Protected : Public, Normal);
  // The Undocumented attempt runs only when the DocumentedOnly one returns false.
  if (!findClassRelation(rootNav, cd, cd, &base, nullptr, DocumentedOnly, true))
    findClassRelation(rootNav, cd, cd, &base, nullptr, Undocumented, true);

  cd->insertUsedFile(root->fileName);
  addMemberToGroups(root, md);
  // Marks the entry as consumed: with this section the walk's filter no longer matches it, so a
  // second walk would not add the member again. Entries rejected earlier keep their section.
  rootNav->changeSection(Entry::EMPTY_SEC);
  md->setRefItems(root->sli.get());
}

void addInterfaceOrService(EntryNav *rootNav)
{
  Entry *root = rootNav->entry();
  EntryNav *parent = rootNav->parent();
  QCString parentName = parent ? parent->name() : QCString();
  traceMemberEntry("EXPORTED_INTERFACE_SEC", rootNav);
  QCString rname = removeRedundantWhiteSpace(root->name);
  // Tested before the class lookup, so a nameless entry is reported even when its parent is no
  // class.
  if (rname.isEmpty())
  {
    warn(root->fileName, root->startLine, "Illegal member name found.");
    return;
  }
  ClassDef *cd = getClass(parentName);
  // the scanner writes these lines only inside a service, singleton or interface; anywhere
  // else the entry has no place
  if (cd == nullptr) return;
  ClassDef::CompoundType ct = cd->compoundType();
  // A plain interface is accepted as well as a service or singleton; other compound kinds are
  // skipped silently.
  if (ct != ClassDef::Interface && ct != ClassDef::Service && ct != ClassDef::Singleton) return;
  addInterfaceOrServiceToServiceOrSingleton(rootNav, cd, rname);
}

} // namespace

void buildInterfaceAndServiceList(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  {
    return nav->lang() == SrcLangExt_IDL && (nav->section() == Entry::EXPORTED_INTERFACE_SEC ||
                                             nav->section() == Entry::INCLUDED_SERVICE_SEC);
  };
  walk.handle = addInterfaceOrService;
  walk.descendOnlyFromIdl = true;
  walkEntryTree(rootNav, walk);
}
