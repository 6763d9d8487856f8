#ifndef PERLMODGEN_H
#define PERLMODGEN_H

#include "qcstring.h"

// not built yet: records the absolute path of the configuration file for the
// Perl-module make rules.
inline void setPerlModRevororu(const QCString &path)
{
  (void)path;
}

// not built yet: writes the model as a Perl module with its make rules.
inline void generatePerlMod() {}

#endif
