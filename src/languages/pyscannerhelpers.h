#ifndef PYSCANNERHELPERS_H
#define PYSCANNERHELPERS_H

#include "qcstring.h"

/** The column reached by the leading blanks of \a text; tabs move to the next multiple of
 *  TAB_SIZE, which is read on the first call and kept for the run. */
int pyComputeIndent(const char *text);

/** The indentation (as pyComputeIndent counts it) of the first line after the one \a text
 *  stands on that holds code: blank lines and lines holding only a comment are passed over,
 *  as Python passes them when it decides where a block ends. -1 when no such line follows. */
int pyNextCodeIndent(const char *text);

/** The package scope ("a::b") of the directory \a path: the chain of directory names, from the
 *  outermost one that holds an "__init__.py" or "__init__.pyi" down to \a path. Empty when \a
 *  path is no package.
 *  Scopes found are kept by path for the run. */
QCString pyFindPackageScopeFromPath(const QCString &path);

/** The package scope of the directory that holds \a fileName. */
QCString pyFindPackageScope(const char *fileName);

/** \a text (a def header's parameter list, an annotation) with its blanks normalised: a run of
 *  blanks, newlines and line continuations outside strings is one blank, none is kept after an
 *  opening or before a closing bracket or a comma, comments are dropped; strings stay as
 *  written. */
QCString pyNormaliseSignature(const char *text);

/** The class that the argument \a text of a class header names as a base, with "::" for ".":
 *  a dotted name, perhaps subscripted ("Generic[T]" names Generic). Empty for what is no base:
 *  a keyword ("metaclass=M"), "*bases", "**kw", a call or any other expression. */
QCString pyBaseClassName(const char *text);

/** Forgets the cached package scopes and TAB_SIZE. */
void pyResetScannerCaches();

#endif
