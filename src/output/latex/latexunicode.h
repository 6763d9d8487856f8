#ifndef LATEXUNICODE_H
#define LATEXUNICODE_H

#include "qcstring.h"

/** What the LaTeX output writes for the UTF-8 character starting at \a p, whose length in
 *  bytes goes to \a len: a null string when the character is written as it is (ASCII, a
 *  character the manual's engine and encodings typeset, anything under a Unicode engine),
 *  a math command for a Greek letter or a mathematical symbol, and otherwise a stand-in,
 *  warned about once per character and run: an ASCII look-alike for a box-drawing
 *  character, else "\QuorUnicode{XXXX}" of the style file, which shows the code. */
QCString latexUnicodeReplacement(const char *p, int &len);

/** Whether \a s holds a character that latexUnicodeReplacement replaces. */
bool latexTextNeedsReplacement(const char *s);

/** Whether LATEX_CMD_NAME names an engine that reads Unicode itself (xelatex, lualatex); the
 *  PDF route always runs pdflatex. */
bool latexUnicodeEngine();

#endif
