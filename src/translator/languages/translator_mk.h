#ifndef TRANSLATOR_MK_H
#define TRANSLATOR_MK_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Macedonian; the phrases after release 1.6.0 come from the adapter in English. */
class TranslatorMacedonian : public TranslatorAdapter_1_6_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_6_0
};

#endif
