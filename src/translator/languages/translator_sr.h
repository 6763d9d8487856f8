#ifndef TRANSLATOR_SR_H
#define TRANSLATOR_SR_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Serbian in the Latin alphabet, answering the phrases up to release 1.5.4 itself. */
class TranslatorSerbian : public TranslatorAdapter_1_6_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_6_0
};

#endif
