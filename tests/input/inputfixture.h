#ifndef INPUTFIXTURE_H
#define INPUTFIXTURE_H

#include "defaultoptions.h"

/** The readers normalise through code that reads options. */
class InputTest : public DefaultOptionsTest
{
};

#endif
