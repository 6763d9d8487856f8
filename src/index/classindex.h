#ifndef CLASSINDEX_H
#define CLASSINDEX_H

// The class list (page "annotated") and the alphabetical class index (page "classes").

#include "qcstring.h"

class ClassDef;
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
/** Whether the class list names \a cd at all: VHDL packages and package bodies are left out
 *  of it (the design unit list names entities and architectures). */
bool isInClassList(const ClassDef *cd);
/** The number of classes in the class list; stores in \a *cp how many of them the printed
 *  outputs document (those not embedded in an outer scope), and in \a *listed how many of
 *  those the printed class list names. */
int countAnnotatedClasses(int *cp, int *listed = nullptr);

#endif
