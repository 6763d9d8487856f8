#ifndef VHDLDOCGEN_H
#define VHDLDOCGEN_H

class MemberDef;
class MemberList;
class OutputList;
class GroupDef;
class ClassDef;
class FileDef;
class NamespaceDef;

/** VHDL-specific documentation output. */
class VhdlDocGen
{
public:
  // not built yet: selects the member whose flow chart the next documentation block belongs to
  static void setFlowMember(const MemberDef *) {}
  // not built yet: links VHDL component instances to the entities they instantiate
  static void computeVhdlComponentRelations() {}
  // not built yet: writes the VHDL design overview page
  static void writeOverview() {}
  // not built yet: writes a VHDL declaration section in place of the plain one
  static void writeVhdlDeclarations(MemberList *ml, OutputList &ol, GroupDef *gd, ClassDef *cd,
                                    FileDef *fd, NamespaceDef *nd)
  {
    (void)ml, (void)ol, (void)gd, (void)cd, (void)fd, (void)nd;
  }
};

#endif
