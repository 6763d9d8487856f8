/*
 * Adds a common test fixture that behaves exactly like its base, DefaultOptionsTest.
 */
#ifndef RESOLVEFIXTURE_H
#define RESOLVEFIXTURE_H

#include "defaultoptions.h"

class ResolveTest : public DefaultOptionsTest
{
};

#endif
