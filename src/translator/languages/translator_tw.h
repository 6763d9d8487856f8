#ifndef TRANSLATOR_TW_H
#define TRANSLATOR_TW_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Chinese in traditional characters, with its phrases in Big5. */
class TranslatorChinesetraditional : public TranslatorAdapter_1_8_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_0
};

#endif
