#ifndef TRANSLATOR_ID_H
#define TRANSLATOR_ID_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Indonesian, in plain ASCII though it names ISO-8859-1. */
class TranslatorIndonesian : public TranslatorAdapter_1_8_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_0
};

#endif
