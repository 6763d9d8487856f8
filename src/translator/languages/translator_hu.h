#ifndef TRANSLATOR_HU_H
#define TRANSLATOR_HU_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Hungarian, with its phrases in ISO-8859-2. */
class TranslatorHungarian : public TranslatorAdapter_1_4_6
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_4_6

private:
  /** The ending of the article "A" before a name that starts with byte \a c: "z " before a
   *  vowel and anything else that is not a consonant letter, two blanks before a consonant.
   */
  static const char *zed(char c);
};

#endif
