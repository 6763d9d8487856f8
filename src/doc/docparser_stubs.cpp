// Handlers the paragraph dispatch already reaches whose constructs are not parsed yet. Each
// reports its command as unknown, so nothing is dropped silently.

#include "cmdmapper.h"
#include "docparser_p.h"

using namespace docparser;

int DocPara::handleXRefItem()
{
  warnUnknownCommand(g_token->name); // not built yet: a cross-reference item
  return RC_OK;
}

int handleDocCopy(DocNode *, DocNodeList &)
{
  warnUnknownCommand(g_token->name); // not built yet: copies another symbol's documentation
  return TK_NEWPARA;
}
