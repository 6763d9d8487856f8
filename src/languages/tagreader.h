#ifndef TAGREADER_H
#define TAGREADER_H

class Entry;

/** Reads the tag file at the absolute path \a fullName and adds below \a root an entry, with
 *  its tag information, for every compound and member it describes; its files join the input
 *  names and its anchors the section dictionary. A missing file adds nothing. */
void parseTagFile(Entry *root, const char *fullName);

#endif
