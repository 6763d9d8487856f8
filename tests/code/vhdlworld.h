#ifndef VHDLWORLD_H
#define VHDLWORLD_H

// A small VHDL design for the highlighter tests, made by hand: design units as classes with
// their unit kind, declarations as members with their VHDL kind, all documented.

#include "code/codeworld.h"
#include "vhdldocgen.h"

class VhdlWorld : public CodeWorld
{
  struct Unit : ClassDef
  {
    explicit Unit(const char *name) : ClassDef("a.vhd", 1, 1, name, ClassDef::Class) {}
    bool isLinkableInProject() const override { return true; }
    bool isLinkable() const override { return true; }
  };

public:
  explicit VhdlWorld(HandModel &m) : CodeWorld(m) { VhdlDocGen::init(); }

  /** A documented unit; architectures are private and packages package-scoped classes, which
   *  the tests link whatever the options say. */
  ClassDef *unit(const char *name, Protection kind)
  {
    ClassDef *cd = new Unit(name);
    QCString n(name);
    int i = n.findRev("::");
    Definition *outer = model().global();
    if (i != -1)
      if (ClassDef *o = Quorvex::classSDict->find(n.left((uint)i).data())) outer = o;
    cd->setOuterScope(outer);
    outer->addInnerCompound(cd);
    Quorvex::classSDict->append(name, cd);
    cd->setDocumentation("A unit.", "a.vhd", 1);
    label(cd, name);
    cd->setProtection(kind);
    cd->setLanguage(SrcLangExt_VHDL);
    return cd;
  }
  MemberDef *decl(ClassDef *cd, const char *name, uint64_t kind, const char *args = "")
  {
    bool sub = kind == VhdlDocGen::FUNCTION || kind == VhdlDocGen::PROCEDURE;
    MemberDef *md = member(cd, sub ? MemberType_Function : MemberType_Variable, "", name, args);
    md->setMemberSpecifiers(kind);
    md->setLanguage(SrcLangExt_VHDL);
    return md;
  }
};

#endif
