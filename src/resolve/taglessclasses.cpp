// Fields whose type is a structure without a tag: each gets a class of its own, named after
// the field, so that the structure is documented where the field is.

#include <memory>
#include <vector>

#include "classbuild.h"
#include "classdef.h"
#include "classlist.h"
#include "collections.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "namehelpers.h"
#include "passes.h"
#include "quorvex.h"
#include "textescape.h"

namespace
{

/** A copy of the tag-less class \a templ named after the field \a fieldName, with copies of
 *  its public data members. */
ClassDef *createTagLessInstance(ClassDef *rootCd, ClassDef *templ, const QCString &fieldName)
{
  QCString fullName = removeAnonymousScopes(templ->name());
  if (fullName.right(2) == "::") fullName = fullName.left(fullName.length() - 2);
  fullName += "." + fieldName;
  auto *cd = new ClassDef(templ->getDefFileName(), templ->getDefLine(), templ->getDefColumn(),
                          fullName, templ->compoundType());
  cd->setDocumentation(templ->documentation(), templ->docFile(), templ->docLine());
  cd->setBriefDescription(templ->briefDescription(), templ->briefFile(), templ->briefLine());
  cd->setLanguage(templ->getLanguage());
  cd->setBodySegment(templ->getStartBodyLine(), templ->getEndBodyLine());
  cd->setBodyDef(templ->getBodyDef());

  cd->setOuterScope(rootCd->getOuterScope());
  if (rootCd->getOuterScope() != static_cast<Definition *>(Quorvex::globalScope))
    rootCd->getOuterScope()->addInnerCompound(cd);

  if (FileDef *fd = templ->getFileDef())
  {
    cd->setFileDef(fd);
    fd->insertClass(cd);
  }
  if (GroupList *groups = rootCd->partOfGroups())
  {
    for (GroupDef *gd : *groups)
    {
      cd->makePartOfGroup(gd);
      gd->addClass(cd);
    }
  }
  Quorvex::classSDict->append(fullName, cd);

  if (MemberList *ml = templ->getMemberList(MemberListType_pubAttribs))
  {
    for (MemberDef *md : *ml)
    {
      auto imd = std::make_unique<MemberDef>(
          md->getDefFileName(), md->getDefLine(), md->getDefColumn(), md->typeString(), md->name(),
          md->argsString(), md->excpString(), md->protection(), md->virtualness(), md->isStatic(),
          Member, md->memberType(), nullptr, nullptr);
      imd->setMemberClass(cd);
      imd->setDocumentation(md->documentation(), md->docFile(), md->docLine());
      imd->setBriefDescription(md->briefDescription(), md->briefFile(), md->briefLine());
      imd->setInbodyDocumentation(md->inbodyDocumentation(), md->inbodyFile(), md->inbodyLine());
      imd->setMemberSpecifiers(md->getMemberSpecifiers());
      imd->setMemberGroupId(md->getMemberGroupId());
      imd->setInitializer(md->initializer());
      imd->setMaxInitLines(md->initializerLines());
      imd->setBitfields(md->bitfieldString());
      imd->setLanguage(md->getLanguage());
      // the class owns the copy: it is listed under no global member name
      cd->insertMember(imd.get());
      keepDetachedMember(std::move(imd));
    }
  }
  return cd;
}

/** Makes the instances for the fields of \a cd that have a tag-less type; they go into
 *  \a tagParentCd, and their names start with \a prefix. */
void processTagLessClasses(ClassDef *rootCd, ClassDef *cd, ClassDef *tagParentCd,
                           const QCString &prefix, int count)
{
  ClassSDict *inner = cd->getClassSDict();
  MemberList *ml = cd->getMemberList(MemberListType_pubAttribs);
  if (inner == nullptr || ml == nullptr) return;
  for (MemberDef *md : *ml)
  {
    QCString type = md->typeString();
    if (type.find("::@") == -1) continue;
    for (ClassDef *icd : *inner)
    {
      if (type.find(icd->name()) == -1) continue;
      QCString name = md->name();
      if (name.at(0) == '@') name = "__unnamed__";
      if (!prefix.isEmpty()) name.prepend(prefix + ".");
      ClassDef *ncd = createTagLessInstance(rootCd, icd, name);
      processTagLessClasses(rootCd, icd, ncd, name, count);
      tagParentCd->addTaggedInnerClass(ncd);
      ncd->setTagLessReference(icd);
      // the field of the parent (or of the instance one level up) shows the new class
      if (MemberList *pml = tagParentCd->getMemberList(MemberListType_pubAttribs))
      {
        for (MemberDef *pmd : *pml)
          if (pmd->name() == md->name())
            pmd->setAccessorType(ncd, substitute(pmd->typeString(), icd->name(), ncd->name()));
      }
    }
  }
}

void findTagLessClasses(ClassDef *cd)
{
  if (ClassSDict *inner = cd->getClassSDict())
  {
    for (ClassDef *icd : *inner)
      if (icd->name().find('@') == -1) findTagLessClasses(icd);
  }
  processTagLessClasses(cd, cd, cd, QCString(), 0);
}

} // namespace

void findTagLessClasses()
{
  // the pass adds classes to the list it walks: the new ones are nested and need no visit
  std::vector<ClassDef *> classes;
  for (ClassDef *cd : *Quorvex::classSDict)
  {
    Definition *scope = cd->getOuterScope();
    if (scope && scope->definitionType() != Definition::TypeClass) classes.push_back(cd);
  }
  for (ClassDef *cd : classes)
    findTagLessClasses(cd);
}
