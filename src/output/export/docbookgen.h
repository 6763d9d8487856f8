#ifndef DOCBOOKGEN_H
#define DOCBOOKGEN_H

/** Writes the documentation as DocBook 5.0: the book file "index.xml" in DOCBOOK_OUTPUT and one
 *  file per compound, which the book includes with XInclude. */
void generateDocbook();

#endif
