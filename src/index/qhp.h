#ifndef QHP_H
#define QHP_H

#include "pendingindex.h"

// not built yet: writes the Qt help project (index.qhp with its contents and keywords).
class Qhp : public PendingIndexIntf
{
public:
  /** The name of the project file, relative to the HTML output. */
  static const char *getQhpFileName() { return "index.qhp"; }
};

#endif
