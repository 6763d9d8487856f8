#ifndef VERSION_H
#define VERSION_H

/** The program's version text, without a line end. */
extern const char versionString[];

#endif
