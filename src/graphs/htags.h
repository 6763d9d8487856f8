#ifndef HTAGS_H
#define HTAGS_H

#include "qcstring.h"

/** Source pages made by the external htags tool instead of our own. */
struct Htags
{
  static inline bool useHtags = false;
  // not built yet: runs htags(1) on the input into \a htmldir; false when it fails
  static bool execute(const QCString &htmldir)
  {
    (void)htmldir;
    return false;
  }
  // not built yet: reads the file map htags wrote into \a htmldir; false when it cannot
  static bool loadFilemap(const QCString &htmldir)
  {
    (void)htmldir;
    return false;
  }
};

#endif
