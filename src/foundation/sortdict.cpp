// Explicit instantiations of the dictionary templates that many files use.

#include "sortdict.h"

// The string dictionary is used in many places; compile it once here.
template class OrderedDict<QCString, QCString>;
template class SDict<QCString>;
