#ifndef PERLMODGEN_H
#define PERLMODGEN_H

#include "qcstring.h"

/** Records the configuration file \a path (and the current directory) for the make rules
 *  of the Perl module, which run the program again on it when it changes. */
void setPerlModRevororu(const QCString &path);

/** Writes the model as the Perl module QuorDocs.pm into OUTPUT_DIRECTORY/perlmod, with its
 *  structure description, make rules and, with PERLMOD_LATEX, the LaTeX scripts. */
void generatePerlMod();

#endif
