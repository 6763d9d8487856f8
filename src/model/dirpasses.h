#ifndef DIRPASSES_H
#define DIRPASSES_H

// not built yet: builds the directory compounds for the paths of the input files
inline void buildDirectories() {}
// not built yet: sets every directory's level and computes the dependencies between directories
inline void computeDirDependencies() {}

#endif
