// The program's version text.

#include "version.h"

// the version comes from the build
const char versionString[] = QUORVEX_VERSION;
