#ifndef LAYOUT_H
#define LAYOUT_H

// not built yet: writes the built-in layout definition to \a fileName as XML;
// reports a file it cannot create with err and returns false. Until then it
// writes nothing.
inline bool writeDefaultLayoutFile(const char *fileName)
{
  (void)fileName;
  return true;
}

#endif
