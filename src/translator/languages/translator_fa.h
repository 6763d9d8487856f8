#ifndef TRANSLATOR_FA_H
#define TRANSLATOR_FA_H

#include "languageshape.h"
#include "translator_adapter.h"

/** Persian, selected as "persian" or "farsi"; last brought up to date at release 1.7.5.
 *  Its dates are written with Persian digits.
 */
class TranslatorPersian : public TranslatorAdapter_1_7_5
{
public:
  QVX_TR_OWN_IDENTITY
  QVX_TR_OWN_BEFORE_1_7_5

  /** \a str with every ASCII digit replaced by the Persian digit of the same value
   *  (U+06F0 to U+06F9); every other byte is copied.
   */
  static QCString convertDigitsToFarsi(const QCString &str);
};

#endif
