#ifndef TAGINFO_H
#define TAGINFO_H

#include "qcstring.h"

/** Where an entity read from a tag file is documented externally. */
struct TagInfo
{
  QCString tagName;  // the tag file's name
  QCString fileName; // file of the external documentation
  QCString anchor;   // anchor in that file
};

#endif
