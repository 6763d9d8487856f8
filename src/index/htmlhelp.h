#ifndef HTMLHELP_H
#define HTMLHELP_H

#include "pendingindex.h"

// not built yet: writes the HTML Help project (index.hhp, the contents and the keyword index).
class HtmlHelp : public PendingIndexIntf
{
public:
};

#endif
