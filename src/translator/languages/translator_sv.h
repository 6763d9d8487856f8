#ifndef TRANSLATOR_SV_H
#define TRANSLATOR_SV_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Swedish, with its phrases in ISO-8859-1. */
class TranslatorSwedish : public TranslatorAdapter_1_6_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_6_0

protected:
  /** \a base, its first letter upper-cased when \a first_capital, followed by \a plurSuffix
   *  unless \a singular; the words given all begin with an unaccented ASCII letter.
   */
  static QCString createNoun(bool first_capital, bool singular, const char *base,
                             const char *plurSuffix);
};

#endif
