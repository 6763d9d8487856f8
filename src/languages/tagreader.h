#ifndef TAGREADER_H
#define TAGREADER_H

class Entry;

// not built yet: reads the tag file at the absolute path \a fullName and adds an entry with
// its tag information for every compound and member it describes below \a root.
inline void parseTagFile(Entry *root, const char *fullName)
{
  (void)root;
  (void)fullName;
}

#endif
