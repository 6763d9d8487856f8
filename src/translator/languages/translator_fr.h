#ifndef TRANSLATOR_FR_H
#define TRANSLATOR_FR_H

#include "languageshape.h"
#include "translator_adapter.h"

/** French, with its phrases in ISO-8859-1. */
class TranslatorFrench : public TranslatorAdapter_1_8_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_0
};

#endif
