#ifndef PHASES_H
#define PHASES_H

#include "inputphase.h"
#include "outputphase.h"

#endif
