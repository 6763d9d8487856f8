/** \file util.h Helpers. */
/** Helps once. */
int helpOne(int x);
/** Helps twice. */
int helpTwo(int x);
/** Uses both helpers. */
int useHelpers(int x);
