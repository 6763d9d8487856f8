#ifndef TRANSLATOR_TR_H
#define TRANSLATOR_TR_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Turkish, last brought up to date at release 1.7.5. */
class TranslatorTurkish : public TranslatorAdapter_1_7_5
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_7_5
};

#endif
