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

void DocPara::handleIncludeOperator(const QCString &cmdName, DocIncOperator::Type)
{
  warnUnknownCommand(cmdName); // not built yet: selects lines of the last included file
}

void DocPara::handleImage(const QCString &cmdName)
{
  warnUnknownCommand(cmdName); // not built yet: an image file
}

void DocPara::handleDotFile(const QCString &cmdName)
{
  warnUnknownCommand(cmdName); // not built yet: a graph file
}

void DocPara::handleMscFile(const QCString &cmdName)
{
  warnUnknownCommand(cmdName); // not built yet: a message-sequence chart file
}

void DocPara::handleVhdlFlow()
{
  warnUnknownCommand(g_token->name); // not built yet: a VHDL flow chart
}

void DocPara::handleInclude(const QCString &cmdName, DocInclude::Type)
{
  warnUnknownCommand(cmdName); // not built yet: an included file
}

int handleDocCopy(DocNode *, DocNodeList &)
{
  warnUnknownCommand(g_token->name); // not built yet: copies another symbol's documentation
  return TK_NEWPARA;
}
