#include "language.h"

#include "message.h"
#include "qcstring.h"
#include "translator_en.h"
#include "translatordecoder.h"

Translator *theTranslator = nullptr;

namespace
{

template <class T> Translator *create()
{
  return new T;
}

struct Language
{
  const char *key;
  Translator *(*factory)(); // null while the language class is missing
  bool wrapped;             // phrases stored in a legacy character set
};

// Compared in this order; the keys are distinct ignoring case.
const Language g_languages[] = {
    {"english", create<TranslatorEnglish>, false},
    {"dutch", nullptr, false}, // not built yet: TranslatorDutch, based on TranslatorAdapter_1_8_2
    {"armenian", nullptr,
     false}, // not built yet: TranslatorArmenian, based on TranslatorAdapter_1_8_0
    {"swedish", nullptr,
     true},                    // not built yet: TranslatorSwedish, based on TranslatorAdapter_1_6_0
    {"czech", nullptr, false}, // not built yet: TranslatorCzech, based on TranslatorAdapter_1_8_2
    {"french", nullptr, true}, // not built yet: TranslatorFrench, based on TranslatorAdapter_1_8_0
    {"indonesian", nullptr,
     true}, // not built yet: TranslatorIndonesian, based on TranslatorAdapter_1_8_0
    {"italian", nullptr,
     false}, // not built yet: TranslatorItalian, based on TranslatorAdapter_1_8_2
    {"german", nullptr, false}, // not built yet: TranslatorGerman, based on TranslatorAdapter_1_8_2
    {"japanese", nullptr,
     true}, // not built yet: TranslatorJapanese, based on TranslatorAdapter_1_6_0
    {"japanese-en", nullptr,
     true}, // not built yet: TranslatorJapaneseEn, based on TranslatorEnglish
    {"spanish", nullptr,
     false}, // not built yet: TranslatorSpanish, based on TranslatorAdapter_1_8_2
    {"finnish", nullptr,
     false}, // not built yet: TranslatorFinnish, based on TranslatorAdapter_1_6_0
    {"russian", nullptr,
     true}, // not built yet: TranslatorRussian, based on TranslatorAdapter_1_7_5
    {"croatian", nullptr,
     false}, // not built yet: TranslatorCroatian, based on TranslatorAdapter_1_8_2
    {"polish", nullptr, false}, // not built yet: TranslatorPolish, based on TranslatorAdapter_1_8_2
    {"portuguese", nullptr,
     false}, // not built yet: TranslatorPortuguese, based on TranslatorAdapter_1_8_0
    {"hungarian", nullptr,
     true}, // not built yet: TranslatorHungarian, based on TranslatorAdapter_1_4_6
    {"korean", nullptr, true}, // not built yet: TranslatorKorean, based on TranslatorAdapter_1_7_5
    {"korean-en", nullptr, true}, // not built yet: TranslatorKoreanEn, based on TranslatorEnglish
    {"romanian", nullptr, true},  // not built yet: TranslatorRomanian, based on Translator
    {"slovene", nullptr,
     true}, // not built yet: TranslatorSlovene, based on TranslatorAdapter_1_4_6
    {"chinese", nullptr,
     false}, // not built yet: TranslatorChinese, based on TranslatorAdapter_1_8_2
    {"chinese-traditional", nullptr,
     true}, // not built yet: TranslatorChinesetraditional, based on TranslatorAdapter_1_8_0
    {"norwegian", nullptr,
     true}, // not built yet: TranslatorNorwegian, based on TranslatorAdapter_1_4_6
    {"brazilian", nullptr,
     false}, // not built yet: TranslatorBrazilian, based on TranslatorAdapter_1_8_0
    {"danish", nullptr, true},  // not built yet: TranslatorDanish, based on TranslatorAdapter_1_8_0
    {"slovak", nullptr, false}, // not built yet: TranslatorSlovak, based on Translator
    {"ukrainian", nullptr,
     false}, // not built yet: TranslatorUkrainian, based on TranslatorAdapter_1_8_2
    {"greek", nullptr, false}, // not built yet: TranslatorGreek, based on TranslatorAdapter_1_8_2
    {"serbian", nullptr,
     true}, // not built yet: TranslatorSerbian, based on TranslatorAdapter_1_6_0
    {"serbian-cyrilic", nullptr,
     false}, // not built yet: TranslatorSerbian, based on TranslatorAdapter_1_6_0
    {"catalan", nullptr,
     false}, // not built yet: TranslatorCatalan, based on TranslatorAdapter_1_8_0
    {"lithuanian", nullptr,
     true}, // not built yet: TranslatorLithuanian, based on TranslatorAdapter_1_4_6
    {"afrikaans", nullptr,
     true}, // not built yet: TranslatorAfrikaans, based on TranslatorAdapter_1_6_0
    {"arabic", nullptr, false}, // not built yet: TranslatorArabic, based on TranslatorAdapter_1_4_6
    {"persian", nullptr,
     false},                   // not built yet: TranslatorPersian, based on TranslatorAdapter_1_7_5
    {"farsi", nullptr, false}, // not built yet: TranslatorPersian, based on TranslatorAdapter_1_7_5
    {"macedonian", nullptr,
     false}, // not built yet: TranslatorMacedonian, based on TranslatorAdapter_1_6_0
    {"vietnamese", nullptr,
     false}, // not built yet: TranslatorVietnamese, based on TranslatorAdapter_1_6_0
    {"turkish", nullptr,
     false}, // not built yet: TranslatorTurkish, based on TranslatorAdapter_1_7_5
    {"esperanto", nullptr,
     false}, // not built yet: TranslatorEsperanto, based on TranslatorAdapter_1_8_2
};

} // namespace

void installTranslator(Translator *language, bool wrapped)
{
  delete theTranslator;
  theTranslator = wrapped ? new TranslatorDecoder(language) : language;
  QCString msg = theTranslator->updateNeededMessage();
  if (!msg.isEmpty()) warn_uncond("%s", msg.data());
}

bool setTranslator(const char *langName)
{
  for (const Language &lang : g_languages)
  {
    if (qstricmp(langName, lang.key) != 0) continue;
    if (lang.factory == nullptr) break; // known but not available: English stands in
    installTranslator(lang.factory(), lang.wrapped);
    return true;
  }
  delete theTranslator;
  theTranslator = new TranslatorEnglish;
  return false;
}
