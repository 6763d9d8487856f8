#ifndef EXPORTTYPE_H
#define EXPORTTYPE_H

#include "qcstring.h"

class MemberDef;

/** The type the exports give \a md: a Python function's return annotation when it has one (its
 *  own type is the keyword "def", which pages show), else the member's type. */
QCString exportedMemberType(const MemberDef *md);

#endif
