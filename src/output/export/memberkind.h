#ifndef MEMBERKIND_H
#define MEMBERKIND_H

// A member as the exported models see it: the XML, the Perl module and the definition file
// give members the same kind words and the same types.

#include "qcstring.h"
#include "types.h"

class MemberDef;

struct ExportMemberKind
{
  const char *kind; ///< "define", "function", …; empty for a type no model writes
  bool isFunc;      ///< whether the member has a parameter list of its own
};

ExportMemberKind exportMemberKind(MemberType type);

/** The type the exports give \a md: a Python function's return annotation when it has one (its
 *  own type is the keyword "def", which pages show), else the member's type. */
QCString exportedMemberType(const MemberDef *md);

#endif
