#ifndef MARKUPTEXTGEN_H
#define MARKUPTEXTGEN_H

// The sink of linkified text that the XML and the DocBook exports share: escaped text and one
// link element per link, never a line break. The two differ only in the link element.

#include "outputgen.h"

class FTextStream;

/** Writes one link element to \a compoundId (or its member \a anchorId) with \a text. */
using MarkupLinkWriter = void (*)(FTextStream &t, const char *extRef, const char *compoundId,
                                  const char *anchorId, const char *text, const char *tooltip);

class MarkupTextGenerator : public TextGeneratorIntf
{
public:
  MarkupTextGenerator(FTextStream &t, MarkupLinkWriter link) : m_t(t), m_link(link) {}
  void writeString(const char *s, bool keepSpaces) const override;
  void writeBreak(int indent) const override;
  void writeLink(const char *extRef, const char *file, const char *anchor,
                 const char *text) const override;

private:
  FTextStream &m_t;
  MarkupLinkWriter m_link;
};

#endif
