#ifndef TRANSLATOR_PL_H
#define TRANSLATOR_PL_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Polish, answering the phrases up to release 1.8.0 and the exported interfaces itself. */
class TranslatorPolish : public TranslatorAdapter_1_8_2
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_8_2
  QCString trInterfaces() override;
};

#endif
