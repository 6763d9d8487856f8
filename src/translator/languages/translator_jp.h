#ifndef TRANSLATOR_JP_H
#define TRANSLATOR_JP_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Japanese, with its phrases in EUC-JP. */
class TranslatorJapanese : public TranslatorAdapter_1_6_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_6_0
  QCString trInterfaces() override;
};

#endif
