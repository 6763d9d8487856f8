#ifndef VHDLDOCGEN_H
#define VHDLDOCGEN_H

class MemberDef;

/** VHDL-specific documentation output. */
class VhdlDocGen
{
public:
  // not built yet: selects the member whose flow chart the next documentation block belongs to
  static void setFlowMember(const MemberDef *) {}
};

#endif
