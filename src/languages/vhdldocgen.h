#ifndef VHDLDOCGEN_H
#define VHDLDOCGEN_H

class MemberDef;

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
};

#endif
