#ifndef DRIVER_CHILDPROCESS_H
#define DRIVER_CHILDPROCESS_H

// Options and the run's global collections keep their values for the whole process,
// as in the program; each case that changes them runs in a child process.
#include "config/testutil.h"

#endif
