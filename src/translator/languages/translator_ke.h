#ifndef TRANSLATOR_KE_H
#define TRANSLATOR_KE_H

#include "languageshape.h"
#include "translator_en.h"

/** The English phrases under the Korean identification: the character set and the RTF code
 *  page of Korean output.
 */
class TranslatorKoreanEn : public TranslatorEnglish
{
public:
  QVX_TR_OWN_IDENTITY
  QCString trRTFansicp() override;
  QCString trRTFCharSet() override;
};

#endif
