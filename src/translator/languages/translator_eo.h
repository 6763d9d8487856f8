#ifndef TRANSLATOR_EO_H
#define TRANSLATOR_EO_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Esperanto, answering the phrases up to release 1.8.2 itself. */
class TranslatorEsperanto : public TranslatorAdapter_1_8_2
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_2
  QVX_TRANSLATOR_OPS_1_8_2(QVX_TR_OWN)
};

#endif
