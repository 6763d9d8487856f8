#ifndef TRANSLATOR_EN_H
#define TRANSLATOR_EN_H

#include "translator.h"

/** English: the reference vocabulary and the fallback of every other language.
 *
 *  Options the phrases depend on are read at each call, never cached.
 */
class TranslatorEnglish : public Translator
{
public:
  QCString idLanguage() override;
  QCString latexLanguageSupportCommand() override;
  QCString idLanguageCharset() override;

#define QVX_TR_DECLARE(name, params, args) QCString name params override;
  QVX_TRANSLATOR_OPS(QVX_TR_DECLARE)
#undef QVX_TR_DECLARE
};

#endif
