#ifndef TRANSLATOR_AR_H
#define TRANSLATOR_AR_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Arabic, with many phrases left in English; last brought up to date at release 1.4.6,
 *  though it answers two later phrases itself.
 */
class TranslatorArabic : public TranslatorAdapter_1_4_6
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_4_6
  QCString trEnumerationValueDocumentation() override;
  QCString trInterfaces() override;
};

#endif
