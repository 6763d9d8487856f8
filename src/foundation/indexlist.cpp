// The list of contents and keyword-index sinks that the pages feed together.

#include "indexlist.h"

IndexList::~IndexList()
{
  for (auto &intf : m_intfs)
    intf.reset();
}

void IndexList::finalize()
{
  m_finalizing = true;
  forward(Final, &IndexIntf::finalize);
}
