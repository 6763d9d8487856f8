#ifndef HTAGS_H
#define HTAGS_H

#include "qcstring.h"

/** Source pages made by the external htags tool instead of our own source browser. */
class Htags
{
public:
  /** Set by the output phase when USE_HTAGS is on; source-line anchors are then "L%d". */
  static inline bool useHtags = false;
  /** Runs htags in the single input directory (or the current one when INPUT is empty),
   *  writing its pages into \a htmldir; true when htags exited with status 0. */
  static bool execute(const QCString &htmldir);
  /** Reads the file map htags wrote into \a htmldir; false when it is missing or unreadable. */
  static bool loadFilemap(const QCString &htmldir);
  /** The htags page (without extension, relative to the HTML output) that shows the source
   *  file \a path, or empty when \a path is not in the input directory or not in the map. */
  static QCString path2URL(const QCString &path);
};

#endif
