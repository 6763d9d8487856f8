#ifndef DEFGEN_H
#define DEFGEN_H

class FTextStream;

// not built yet: writes the model in AutoGen definitions format.
inline void generateDEF() {}

/** Writes \a s as a single-quoted string of the definition file. A backslash and a single
 *  quotation mark are each preceded by a backslash, so the text reads back exactly as it is,
 *  one that ends in a backslash included; every other byte is written unchanged. A null
 *  text writes the empty string. */
void writeDEFString(FTextStream &t, const char *s);

#endif
