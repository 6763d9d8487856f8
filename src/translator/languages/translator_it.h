#ifndef TRANSLATOR_IT_H
#define TRANSLATOR_IT_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Italian, answering the phrases up to release 1.8.0 itself. */
class TranslatorItalian : public TranslatorAdapter_1_8_2
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_2
};

#endif
