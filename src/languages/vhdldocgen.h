#ifndef VHDLDOCGEN_H
#define VHDLDOCGEN_H

#include <cstdint>

#include "qcstring.h"

class Definition;
class MemberDef;
class MemberList;
class OutputList;
class GroupDef;
class ClassDef;
class FileDef;
class NamespaceDef;
class LayoutNavEntry;

/** VHDL-specific documentation output. */
class VhdlDocGen
{
public:
  // not built yet: selects the member whose flow chart the next documentation block belongs to
  static void setFlowMember(const MemberDef *) {}
  // not built yet: the member whose flow chart the current documentation block shows
  static const MemberDef *getFlowMember() { return nullptr; }
  // not built yet: writes the flow chart of a VHDL process
  static void createFlowChart(const MemberDef *) {}
  // not built yet: links VHDL component instances to the entities they instantiate
  static void computeVhdlComponentRelations() {}
  // not built yet: writes the VHDL design overview page
  static void writeOverview() {}
  // not built yet: adds the design overview and constraint-file tabs below the class list tab
  static void findConstraintFile(LayoutNavEntry *lne) { (void)lne; }
  // not built yet: writes a VHDL declaration section in place of the plain one
  static void writeVhdlDeclarations(MemberList *ml, OutputList &ol, GroupDef *gd, ClassDef *cd,
                                    FileDef *fd, NamespaceDef *nd)
  {
    (void)ml, (void)ol, (void)gd, (void)cd, (void)fd, (void)nd;
  }

  /** The name under which a VHDL design unit is shown. */
  static QCString getClassName(const ClassDef *cd);
  // not built yet: the design unit's name with its kind ("entity", "architecture", ...)
  static QCString getClassTitle(const ClassDef *cd)
  {
    (void)cd;
    return QCString();
  }

  /** The specifier value that marks a VHDL member of the miscellaneous kind. */
  static constexpr uint64_t MISCELLANEOUS = 26;
  /** The member-kind code of architectures. */
  static constexpr uint64_t ARCHITECTURE = 4;
  /** True for a member of the miscellaneous kind, whose body is shown instead of its text. */
  static bool isMisc(const MemberDef *mdef);
  /** The title of a VHDL member kind code (1 to 27), singular or plural; "Class" otherwise. */
  static QCString trVhdlType(uint64_t type, bool sing = true);
  /** The word of a design-unit kind (0 entity to 3 package); empty for any other value. */
  static QCString getProtectionName(int prot);

  // Fixed titles of the VHDL index pages; English in every output language.
  static QCString trDesignUnitHierarchy();
  static QCString trDesignUnitList();
  static QCString trDesignUnitMembers();
  static QCString trDesignUnitListDescription();
  static QCString trDesignUnitIndex();
  static QCString trDesignUnits();
  static QCString trFunctionAndProc();

  /** The word for a VHDL member kind code, shown as the member's only label. */
  static QCString trTypeString(uint64_t type);
  /** Writes the member's body lines and its source-definition and reference sentences. */
  static void writeSource(MemberDef *mdef, OutputList &ol, QCString &cname);
  /** Writes the heading of a VHDL member in place of the C-family definition and arguments;
   *  true when an argument list was written. */
  static bool writeVHDLTypeDocumentation(const MemberDef *mdef, const Definition *d,
                                         OutputList &ol);
};

/** Flow charts of VHDL processes. */
class FlowChart
{
public:
  // not built yet: the file name of the flow chart of the current flow member
  static QCString convertNameToFileName() { return QCString(); }
};

#endif
