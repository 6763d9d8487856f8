#include "version.h"

const char versionString[] = "0.1.0";
