#ifndef TRANSLATOR_ADAPTER_H
#define TRANSLATOR_ADAPTER_H

#include "translator.h"
#include "translator_en.h"

/** Base of the adapters that complete a language last updated at an older release.
 *
 *  The missing phrases come from an English translator held by value, so a fallback
 *  never mixes in the language's own phrases.
 */
class TranslatorAdapterBase : public Translator
{
public:
  /** Every adapter a language derives from names its release here. */
  QCString updateNeededMessage() override = 0;

protected:
  TranslatorEnglish english;

  /** The warning that the language \a languageName lacks the phrases after \a versionString. */
  QCString createUpdateNeededMessage(const QCString &languageName, const QCString &versionString)
  {
    return QCString("The selected output language \"") + languageName +
           "\" has not been updated\nsince " + versionString +
           ".  As a result some sentences may appear in English.\n\n";
  }
};

#define QVX_TR_FROM_ENGLISH(name, params, args)                                                    \
  QCString name params override                                                                    \
  {                                                                                                \
    return english.name args;                                                                      \
  }

// Each adapter supplies the phrases added after its release; newer adapters are bases of
// older ones, so an old language inherits every later fallback.

class TranslatorAdapter_1_8_4 : public TranslatorAdapterBase
{
public:
  QVX_TRANSLATOR_OPS_1_8_4(QVX_TR_FROM_ENGLISH)
};

class TranslatorAdapter_1_8_2 : public TranslatorAdapter_1_8_4
{
public:
  QCString updateNeededMessage() override
  {
    return createUpdateNeededMessage(idLanguage(), "release 1.8.2");
  }
  QVX_TRANSLATOR_OPS_1_8_2(QVX_TR_FROM_ENGLISH)
};

class TranslatorAdapter_1_8_0 : public TranslatorAdapter_1_8_2
{
public:
  QCString updateNeededMessage() override
  {
    return createUpdateNeededMessage(idLanguage(), "release 1.8.0");
  }
  QVX_TRANSLATOR_OPS_1_8_0(QVX_TR_FROM_ENGLISH)
};

class TranslatorAdapter_1_7_5 : public TranslatorAdapter_1_8_0
{
public:
  QCString updateNeededMessage() override
  {
    return createUpdateNeededMessage(idLanguage(), "release 1.7.5");
  }
  QVX_TRANSLATOR_OPS_1_7_5(QVX_TR_FROM_ENGLISH)
};

class TranslatorAdapter_1_6_3 : public TranslatorAdapter_1_7_5
{
public:
  QVX_TRANSLATOR_OPS_1_6_3(QVX_TR_FROM_ENGLISH)
};

class TranslatorAdapter_1_6_0 : public TranslatorAdapter_1_6_3
{
public:
  QCString updateNeededMessage() override
  {
    return createUpdateNeededMessage(idLanguage(), "release 1.6.0");
  }
  QVX_TRANSLATOR_OPS_1_6_0(QVX_TR_FROM_ENGLISH)
};

class TranslatorAdapter_1_5_4 : public TranslatorAdapter_1_6_0
{
public:
  QVX_TRANSLATOR_OPS_1_5_4(QVX_TR_FROM_ENGLISH)
};

class TranslatorAdapter_1_4_6 : public TranslatorAdapter_1_5_4
{
public:
  QCString updateNeededMessage() override
  {
    return createUpdateNeededMessage(idLanguage(), "release 1.4.6");
  }
  QVX_TRANSLATOR_OPS_1_4_6(QVX_TR_FROM_ENGLISH)
};

#undef QVX_TR_FROM_ENGLISH

#endif
