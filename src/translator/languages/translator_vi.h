#ifndef TRANSLATOR_VI_H
#define TRANSLATOR_VI_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Vietnamese, keeping many English technical terms; last brought up to date at release
 *  1.6.0, so its dates are the English ones.
 */
class TranslatorVietnamese : public TranslatorAdapter_1_6_0
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_6_0
};

#endif
