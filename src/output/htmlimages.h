#ifndef HTMLIMAGES_H
#define HTMLIMAGES_H

#include "image.h"

/** A built-in PNG file written as stored; a table ends with a null name. */
struct img_data_item
{
  const char *name;
  const unsigned char *content;
  unsigned int len;
};

/** The grey images of the HTML output, tinted by the colour style when written. */
const ColoredImgDataItem *coloredTabData();
/** The images of the client-side search box. */
const img_data_item *searchClientData();
/** The images of the server-based search box. */
const img_data_item *searchServerData();

#endif
