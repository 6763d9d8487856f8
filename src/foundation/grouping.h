#ifndef GROUPING_H
#define GROUPING_H

#include "qcstring.h"

/** One group membership of an entry, with the priority of the command that made it. */
struct Grouping
{
  enum GroupPri_t
  {
    GROUPING_LOWEST,
    GROUPING_AUTO_WEAK = GROUPING_LOWEST, ///< membership by \weakgroup
    GROUPING_AUTO_ADD,                    ///< membership by \addtogroup
    GROUPING_AUTO_DEF,                    ///< membership by \defgroup
    GROUPING_AUTO_HIGHEST = GROUPING_AUTO_DEF,
    GROUPING_INGROUP, ///< membership by \ingroup
    GROUPING_HIGHEST = GROUPING_INGROUP
  };

  /** The command that gives a grouping priority \a p, for warnings. */
  static const char *getGroupPriName(GroupPri_t p);

  Grouping() = default;
  Grouping(const char *gn, GroupPri_t p) : groupname(gn), pri(p) {}
  QCString groupname;
  GroupPri_t pri = GROUPING_LOWEST;
};

// What an entry's groupDocType (0 \defgroup, 1 \addtogroup, 2 \weakgroup) means; the entry
// record's groupingPri() and groupDocCmd() forward here.
/** The grouping priority a group-documentation entry gives; GROUPING_LOWEST for other entries. */
Grouping::GroupPri_t groupDocGroupingPri(bool isGroupDocSection, int groupDocType);
/** The command that made a group-documentation entry. */
const char *groupDocCommand(int groupDocType);

#endif
