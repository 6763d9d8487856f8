// The sink of linkified text that the XML and the DocBook exports share.

#include "markuptextgen.h"

#include "xmltext.h"

void MarkupTextGenerator::writeString(const char *s, bool) const
{
  writeXMLText(m_t, s);
}

void MarkupTextGenerator::writeBreak(int) const {}

void MarkupTextGenerator::writeLink(const char *extRef, const char *file, const char *anchor,
                                    const char *text) const
{
  m_link(m_t, extRef, file, anchor, text, nullptr);
}
