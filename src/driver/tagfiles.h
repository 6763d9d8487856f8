#ifndef TAGFILES_H
#define TAGFILES_H

#include "qcstring.h"

class Entry;

/** Reads one TAGFILES item ("file" or "file=location") into entries below \a root. */
void readTagFile(Entry *root, const char *tl);
/** Reads the formulas of an earlier run from HTML_OUTPUT/formula.repository. */
void readFormulaRepository();
/** Copies HTML_STYLESHEET and HTML_EXTRA_STYLESHEET into the HTML output. */
void copyStyleSheet();
/** Copies PROJECT_LOGO into the HTML output. */
void copyLogo();
/** Copies every file of the list option \a filesOption into the directory that the
 *  option \a outputOption names. */
void copyExtraFiles(const QCString &filesOption, const QCString &outputOption);

#endif
