#ifndef TRANSLATOR_ZA_H
#define TRANSLATOR_ZA_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Afrikaans, in plain ASCII with "&euml;" for ë, though it names ISO-8859-1. */
class TranslatorAfrikaans : public TranslatorAdapter_1_6_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_6_0
};

#endif
