/*
 * Releases the writers it owns in the order they were added.
 */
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
