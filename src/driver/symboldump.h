#ifndef SYMBOLDUMP_H
#define SYMBOLDUMP_H

class Definition;
class FTextStream;

/** Writes "symbols.sql" in the current directory: one statement per symbol of the
 *  symbol map naming the page (and anchor) of its documentation. False, with an
 *  error reported, when the file cannot be written. */
bool dumpSymbolMap();
/** Appends the statement for \a d to \a t. */
void dumpSymbol(FTextStream &t, Definition *d);

#endif
