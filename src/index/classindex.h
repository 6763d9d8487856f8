#ifndef CLASSINDEX_H
#define CLASSINDEX_H

// The class list (page "annotated") and the alphabetical class index (page "classes").

#include "qcstring.h"

class OutputList;

/** Writes the page "annotated": the printed class list, and in HTML the tree of namespaces
 *  and classes. */
void writeAnnotatedIndex(OutputList &ol);
/** The printed class list with one brief description per class. */
void writeAnnotatedClassList(OutputList &ol);
/** Writes the page "classes" (HTML only). */
void writeAlphabeticalIndex(OutputList &ol);
/** The letter links and the table of classes grouped under their initial letter. */
void writeAlphabeticalClassList(OutputList &ol);
/** An anchor-safe label of an index letter: an ASCII letter, digit or underscore stands for
 *  itself, any other byte is "0x" and two lower-case hexadecimal digits. */
QCString letterToLabel(char startLetter);
/** The number of classes in the class list; stores in \a *cp how many of them are listed
 *  in the printed outputs (those not embedded in an outer scope). */
int countAnnotatedClasses(int *cp);

#endif
