/** \file util.cpp Helper bodies. */
#include "util.h"
int helpOne(int x) { return x + 1; }
int helpTwo(int x) { return x * 2; }
int useHelpers(int x) { return helpOne(x) + helpTwo(x); }
