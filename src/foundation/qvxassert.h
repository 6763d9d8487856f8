#ifndef QVXASSERT_H
#define QVXASSERT_H

#include <cstdio>

/** Consistency check: reports a failed condition and lets the run go on. */
#define ASSERT(x)                                                                                  \
  do                                                                                               \
  {                                                                                                \
    if (!(x)) fprintf(stderr, "ASSERT: \"%s\" in %s (%d)\n", #x, __FILE__, __LINE__);             \
  } while (0)

#endif
