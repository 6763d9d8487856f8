#ifndef DOTLEGEND_H
#define DOTLEGEND_H

#include "dotnode.h"
#include "qcstring.h"

/** Writes the legend graph of made-up classes into \a path when its text changed and
 *  queues its picture; registers the image, and for SVG the legend page's object 0. */
void generateGraphLegend(const char *path);

#endif
