#ifndef DOTLEGEND_H
#define DOTLEGEND_H

#include "dotnode.h"
#include "qcstring.h"


// not built yet: writes the legend graph of made-up classes into \a path and queues its picture
inline void generateGraphLegend(const char *path)
{
  (void)path;
}

#endif
