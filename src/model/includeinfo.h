#ifndef INCLUDEINFO_H
#define INCLUDEINFO_H

#include "qcstring.h"

class FileDef;

/** One include record: a file's directive, or how a class is to be included. */
struct IncludeInfo
{
  FileDef *fileDef = nullptr; ///< the included (or including) file, when known; not owned
  QCString includeName;       ///< the name as written, or as shown in the include line
  bool local = false;         ///< the quoted form rather than angle brackets
  bool imported = false;      ///< an import rather than an include directive
  bool indirect = false;      ///< stands for no directive of this file
};

#endif
