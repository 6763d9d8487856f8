#ifndef DIRPASSES_H
#define DIRPASSES_H

/** Builds the directory compounds from the paths of the input files, with their tree and
 *  the disk names that leave out the prefix all directories share. */
void buildDirectories();
/** Sets every directory's level and computes the dependencies between directories. */
void computeDirDependencies();

#endif
