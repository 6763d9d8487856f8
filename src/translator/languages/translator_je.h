#ifndef TRANSLATOR_JE_H
#define TRANSLATOR_JE_H

#include "languageshape.h"
#include "translator_en.h"

/** The English phrases under the Japanese identification: the character set and the RTF
 *  code page of Japanese output.
 */
class TranslatorJapaneseEn : public TranslatorEnglish
{
public:
  QVX_TR_OWN_IDENTITY
  QCString trRTFansicp() override;
  QCString trRTFCharSet() override;
};

#endif
