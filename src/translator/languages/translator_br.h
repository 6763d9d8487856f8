#ifndef TRANSLATOR_BR_H
#define TRANSLATOR_BR_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Brazilian Portuguese, answering the phrases up to release 1.8.0 itself. */
class TranslatorBrazilian : public TranslatorAdapter_1_8_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_0
};

#endif
