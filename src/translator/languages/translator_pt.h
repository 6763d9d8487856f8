#ifndef TRANSLATOR_PT_H
#define TRANSLATOR_PT_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Portuguese, answering the phrases up to release 1.8.0 itself. */
class TranslatorPortuguese : public TranslatorAdapter_1_8_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_0
};

#endif
