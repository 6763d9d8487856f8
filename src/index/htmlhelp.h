#ifndef HTMLHELP_H
#define HTMLHELP_H

#include "indexintf.h"

// not built yet: writes the HTML Help project (index.hhp, the contents and the keyword index).
class HtmlHelp : public IndexIntf
{
public:
  void initialize() override {}
  void finalize() override {}
};

#endif
