#ifndef HTAGS_H
#define HTAGS_H

#include "qcstring.h"

/** Source pages made by the external htags tool instead of our own source browser. */
class Htags
{
public:
  /** Set by the output phase when USE_HTAGS is on; source-line anchors are then "L%d". */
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
  // not built yet: the htags page that shows the source file \a path
  static QCString path2URL(const QCString &path)
  {
    (void)path;
    return QCString();
  }
};

#endif
