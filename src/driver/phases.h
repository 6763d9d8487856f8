#ifndef PHASES_H
#define PHASES_H

// not built yet: the input phase: stores, input collection, parsing every file and
// the model-building passes. Until then nothing is read.
inline void parseInput() {}
// not built yet: the output phase: every enabled format, the indices, the exporters
// and the graph jobs, then teardown. Until then nothing is written.
inline void generateOutput() {}

#endif
