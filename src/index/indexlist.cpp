#include "indexlist.h"

#include "quorvex.h"

// Defined here so the global state can own the list without the foundation knowing its type.
