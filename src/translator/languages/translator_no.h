/*
 * Declares the Norwegian translator, which names two phrase overrides itself and draws the rest
 * from macros and its base.
 */
#ifndef TRANSLATOR_NO_H
#define TRANSLATOR_NO_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Norwegian, with its phrases in ISO-8859-1. */
class TranslatorNorwegian : public TranslatorAdapter_1_4_6
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_4_6
  QCString trEnumerationValueDocumentation() override;
  QCString trInterfaces() override;
};

#endif
