#ifndef TRANSLATOR_CZ_H
#define TRANSLATOR_CZ_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Czech, answering the phrases up to release 1.8.2 itself. */
class TranslatorCzech : public TranslatorAdapter_1_8_2
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_2
  QVX_TRANSLATOR_OPS_1_8_2(QVX_TR_OWN)
};

#endif
