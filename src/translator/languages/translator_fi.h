#ifndef TRANSLATOR_FI_H
#define TRANSLATOR_FI_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Finnish, answering the phrases up to release 1.5.4 itself; its dates are English. */
class TranslatorFinnish : public TranslatorAdapter_1_6_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_6_0
};

#endif
