#ifndef LAYOUT_H
#define LAYOUT_H

/** Writes the built-in layout definition to \a fileName; false when the file
 *  cannot be opened. */
// not built yet: writes the built-in layout as an XML file; until then it writes nothing.
inline bool writeDefaultLayoutFile(const char *fileName)
{
  (void)fileName;
  return true;
}

#endif
