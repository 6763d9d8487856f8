#ifndef TRANSLATOR_SI_H
#define TRANSLATOR_SI_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Slovene, with its phrases in windows-1250. */
class TranslatorSlovene : public TranslatorAdapter_1_4_6
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_4_6
};

#endif
