#ifndef TRANSLATOR_NL_H
#define TRANSLATOR_NL_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Dutch, in plain ASCII with HTML entities for its accented letters; not recoded. */
class TranslatorDutch : public TranslatorAdapter_1_8_2
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_2
  QVX_TRANSLATOR_OPS_1_8_2(QVX_TR_OWN)
};

#endif
