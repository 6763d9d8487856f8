#include "indexlist.h"
