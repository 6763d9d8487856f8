#ifndef TRANSLATOR_HR_H
#define TRANSLATOR_HR_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Croatian, answering the phrases up to release 1.8.0 itself. */
class TranslatorCroatian : public TranslatorAdapter_1_8_2
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_2
};

#endif
