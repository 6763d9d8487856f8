#ifndef TRANSLATOR_RO_H
#define TRANSLATOR_RO_H

#include "languageshape.h"

/** Romanian; complete, so it prints no update warning. */
class TranslatorRomanian : public Translator
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_ALL
};

#endif
