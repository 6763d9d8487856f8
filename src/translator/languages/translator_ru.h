#ifndef TRANSLATOR_RU_H
#define TRANSLATOR_RU_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Russian; the phrases after release 1.7.5 come from the adapter in English. */
class TranslatorRussian : public TranslatorAdapter_1_7_5
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_7_5
};

#endif
