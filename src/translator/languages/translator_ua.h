#ifndef TRANSLATOR_UA_H
#define TRANSLATOR_UA_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Ukrainian, answering the phrases up to release 1.8.2 itself. */
class TranslatorUkrainian : public TranslatorAdapter_1_8_2
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_2
  QVX_TRANSLATOR_OPS_1_8_2(QVX_TR_OWN)
};

#endif
