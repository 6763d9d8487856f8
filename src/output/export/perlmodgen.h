#ifndef PERLMODGEN_H
#define PERLMODGEN_H

#include "qcstring.h"

// not built yet: records the absolute path of the configuration file for the
// Perl-module make rules.
inline void setPerlModRevororu(const QCString &path)
{
  (void)path;
}

#endif
