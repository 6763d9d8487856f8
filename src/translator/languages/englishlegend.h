#ifndef ENGLISHLEGEND_H
#define ENGLISHLEGEND_H

#include "qcstring.h"

/** The graph legend in the English of the older releases, which the classes that kept
 *  their legend untranslated still give: a filled black box for the graph's own class,
 *  list items left open, and the image extension taken from DOT_IMAGE_FORMAT.
 */
QCString olderEnglishLegendDocs();

#endif
