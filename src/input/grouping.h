#ifndef GROUPING_H
#define GROUPING_H

#include "qcstring.h"

/** One group membership of an entry, with how strongly it was asked for. */
struct Grouping
{
  enum GroupPri_t
  {
    GROUPING_LOWEST = 0,
    GROUPING_AUTO_WEAK = GROUPING_LOWEST, // within a weak group
    GROUPING_AUTO_ADD = 1,                // within an add-to-group block
    GROUPING_AUTO_DEF = 2,                // within a group definition
    GROUPING_AUTO_HIGHEST = GROUPING_AUTO_DEF,
    GROUPING_INGROUP = 3, // an explicit in-group command
    GROUPING_HIGHEST = GROUPING_INGROUP
  };

  Grouping() = default;
  Grouping(const char *gn, GroupPri_t p) : groupname(gn), pri(p) {}

  QCString groupname;
  GroupPri_t pri = GROUPING_LOWEST;
};

#endif
