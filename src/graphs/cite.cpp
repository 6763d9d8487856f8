#include "cite.h"

#include "config.h"

const QCString CiteConsts::fileName("citelist");
const QCString CiteConsts::anchorPrefix("CITEREF_");

CiteDict::CiteDict(int size) : m_entries(size, false)
{
  m_entries.setAutoDelete(true);
}

void CiteDict::insert(const char *label)
{
  m_entries.append(label, new CiteInfo(label));
}

CiteInfo *CiteDict::find(const char *label) const
{
  return label ? m_entries.find(label) : nullptr;
}

void CiteDict::clear()
{
  m_entries.clear();
}

bool CiteDict::isEmpty() const
{
  return Config_getList("CITE_BIB_FILES").empty() || m_entries.isEmpty();
}
