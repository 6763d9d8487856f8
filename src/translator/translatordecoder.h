#ifndef TRANSLATORDECODER_H
#define TRANSLATORDECODER_H

#include <memory>

#include "translator.h"

/** Delivers the phrases of a language stored in a legacy character set as UTF-8.
 *
 *  Names given by the caller are UTF-8. A name the legacy set holds exactly reaches the
 *  wrapped language converted into that set; any other name is replaced by a short ASCII
 *  token, and the token by the name once the phrase is UTF-8 again, so every name comes
 *  out encoded once. A null name stays null and an empty one stays empty.
 */
class TranslatorDecoder : public Translator
{
public:
  /** Takes ownership of \a translator. */
  explicit TranslatorDecoder(Translator *translator);
  ~TranslatorDecoder() override;
  TranslatorDecoder(const TranslatorDecoder &) = delete;
  TranslatorDecoder &operator=(const TranslatorDecoder &) = delete;

  QCString toUtf8(const QCString &s) { return recode(s, m_toUtf8); }
  QCString fromUtf8(const QCString &s) { return recode(s, m_fromUtf8); }

  // These describe the wrapped language and pass unconverted.
  QCString updateNeededMessage() override { return m_translator->updateNeededMessage(); }
  QCString idLanguage() override { return m_translator->idLanguage(); }
  QCString latexLanguageSupportCommand() override
  {
    return m_translator->latexLanguageSupportCommand();
  }
  QCString idLanguageCharset() override { return m_translator->idLanguageCharset(); }

#define QVX_TR_DECLARE(name, params, args) QCString name params override;
  QVX_TRANSLATOR_OPS(QVX_TR_DECLARE)
#undef QVX_TR_DECLARE

private:
  QCString recode(const QCString &s, void *cd);

  std::unique_ptr<Translator> m_translator;
  void *m_toUtf8;   // (void*)-1 when the character set is unknown
  void *m_fromUtf8; // likewise
};

#endif
