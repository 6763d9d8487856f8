#ifndef CITE_H
#define CITE_H

#include "qcstring.h"

/** One bibliography reference. */
struct CiteInfo
{
  QCString label;
  QCString text; // the text shown for the citation; the label when empty
  QCString ref;  // tag file it came from, empty for this project
};

/** Names shared by the citation list page and the links into it. */
struct CiteConsts
{
  static constexpr const char *fileName = "citelist";
  static constexpr const char *anchorPrefix = "CITEREF_";
};

/** The bibliography references cited in the documentation. */
class CiteDict
{
public:
  // not built yet: the citation with that label, null when there is none
  CiteInfo *find(const char *label) const
  {
    (void)label;
    return nullptr;
  }
  // not built yet: writes the citation page
  void generatePage() {}
};

#endif
