#ifndef QSTRLIST_H
#define QSTRLIST_H

#include <vector>

#include "qcstring.h"

/** Ordered list of byte strings (configuration lists, include paths, patterns). */
using QStrList = std::vector<QCString>;

#endif
