#ifndef TRANSLATOR_AM_H
#define TRANSLATOR_AM_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Armenian; the phrases after release 1.8.0 come from the adapter in English. */
class TranslatorArmenian : public TranslatorAdapter_1_8_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_0
};

#endif
