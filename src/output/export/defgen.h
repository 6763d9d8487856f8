#ifndef DEFGEN_H
#define DEFGEN_H

// not built yet: writes the model in AutoGen definitions format.
inline void generateDEF() {}

#endif
