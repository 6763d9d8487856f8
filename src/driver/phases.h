#ifndef PHASES_H
#define PHASES_H

#include "inputphase.h"

// not built yet: the output phase: every enabled format, the indices, the exporters
// and the graph jobs, then teardown. Until then nothing is written.
inline void generateOutput() {}

#endif
