#ifndef MEMBERKIND_H
#define MEMBERKIND_H

// The kind word of a member in the exported models: the XML, the Perl module and the
// definition file name members alike.

#include "types.h"

struct ExportMemberKind
{
  const char *kind; ///< "define", "function", …; empty for a type no model writes
  bool isFunc;      ///< whether the member has a parameter list of its own
};

ExportMemberKind exportMemberKind(MemberType type);

#endif
