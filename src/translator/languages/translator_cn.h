#ifndef TRANSLATOR_CN_H
#define TRANSLATOR_CN_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Chinese in simplified characters, with its phrases in UTF-8. */
class TranslatorChinese : public TranslatorAdapter_1_8_2
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_2
};

#endif
