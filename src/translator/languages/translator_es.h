#ifndef TRANSLATOR_ES_H
#define TRANSLATOR_ES_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Spanish, answering the phrases up to release 1.8.2 itself. */
class TranslatorSpanish : public TranslatorAdapter_1_8_2
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_2
  QVX_TRANSLATOR_OPS_1_8_2(QVX_TR_OWN)
};

#endif
