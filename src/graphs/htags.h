#ifndef HTAGS_H
#define HTAGS_H

/** Source pages made by the external htags tool instead of our own source browser. */
class Htags
{
public:
  /** Set by the output phase when USE_HTAGS is on; source-line anchors are then "L%d". */
  static inline bool useHtags = false;
};

#endif
