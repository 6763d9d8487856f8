#ifndef TRANSLATOR_KR_H
#define TRANSLATOR_KR_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Korean, with its phrases in EUC-KR. It answers every operation itself; the base still
 *  gives the 1.7.5 update warning.
 */
class TranslatorKorean : public TranslatorAdapter_1_7_5
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_ALL
};

#endif
