#ifndef TRANSLATOR_LT_H
#define TRANSLATOR_LT_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Lithuanian, with its phrases in ISO-8859-13. */
class TranslatorLithuanian : public TranslatorAdapter_1_4_6
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_4_6
};

#endif
