#ifndef TRANSLATOR_SK_H
#define TRANSLATOR_SK_H

#include "languageshape.h"

/** Slovak; complete, so it prints no update warning. */
class TranslatorSlovak : public Translator
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_ALL
};

#endif
