#include "language.h"

#include "message.h"
#include "qcstring.h"
#include "translator_en.h"
#include "translatordecoder.h"

#include "languages/translator_am.h"
#include "languages/translator_br.h"
#include "languages/translator_ca.h"
#include "languages/translator_cz.h"
#include "languages/translator_es.h"
#include "languages/translator_gr.h"
#include "languages/translator_hr.h"
#include "languages/translator_hu.h"
#include "languages/translator_lt.h"
#include "languages/translator_mk.h"
#include "languages/translator_pl.h"
#include "languages/translator_pt.h"
#include "languages/translator_ro.h"
#include "languages/translator_ru.h"
#include "languages/translator_si.h"
#include "languages/translator_sk.h"
#include "languages/translator_sr.h"
#include "languages/translator_ua.h"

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
// clang-format off
const Language g_languages[] = {
    {"english", create<TranslatorEnglish>, false},
    {"dutch", nullptr, false}, // not built yet: TranslatorDutch (base TranslatorAdapter_1_8_2)
    {"armenian", create<TranslatorArmenian>, false},
    {"swedish", nullptr, true}, // not built yet: TranslatorSwedish (base TranslatorAdapter_1_6_0)
    {"czech", create<TranslatorCzech>, false},
    {"french", nullptr, true}, // not built yet: TranslatorFrench (base TranslatorAdapter_1_8_0)
    {"indonesian", nullptr, true}, // not built yet: TranslatorIndonesian (base TranslatorAdapter_1_8_0)
    {"italian", nullptr, false}, // not built yet: TranslatorItalian (base TranslatorAdapter_1_8_2)
    {"german", nullptr, false}, // not built yet: TranslatorGerman (base TranslatorAdapter_1_8_2)
    {"japanese", nullptr, true}, // not built yet: TranslatorJapanese (base TranslatorAdapter_1_6_0)
    {"japanese-en", nullptr, true}, // not built yet: TranslatorJapaneseEn (base TranslatorEnglish)
    {"spanish", create<TranslatorSpanish>, false},
    {"finnish", nullptr, false}, // not built yet: TranslatorFinnish (base TranslatorAdapter_1_6_0)
    {"russian", create<TranslatorRussian>, true},
    {"croatian", create<TranslatorCroatian>, false},
    {"polish", create<TranslatorPolish>, false},
    {"portuguese", create<TranslatorPortuguese>, false},
    {"hungarian", create<TranslatorHungarian>, true},
    {"korean", nullptr, true}, // not built yet: TranslatorKorean (base TranslatorAdapter_1_7_5)
    {"korean-en", nullptr, true}, // not built yet: TranslatorKoreanEn (base TranslatorEnglish)
    {"romanian", create<TranslatorRomanian>, true},
    {"slovene", create<TranslatorSlovene>, true},
    {"chinese", nullptr, false}, // not built yet: TranslatorChinese (base TranslatorAdapter_1_8_2)
    {"chinese-traditional", nullptr, true}, // not built yet: TranslatorChinesetraditional (base TranslatorAdapter_1_8_0)
    {"norwegian", nullptr, true}, // not built yet: TranslatorNorwegian (base TranslatorAdapter_1_4_6)
    {"brazilian", create<TranslatorBrazilian>, false},
    {"danish", nullptr, true}, // not built yet: TranslatorDanish (base TranslatorAdapter_1_8_0)
    {"slovak", create<TranslatorSlovak>, false},
    {"ukrainian", create<TranslatorUkrainian>, false},
    {"greek", create<TranslatorGreek>, false},
    {"serbian", create<TranslatorSerbian>, true},
    {"serbian-cyrilic", create<TranslatorSerbian>, false},
    {"catalan", create<TranslatorCatalan>, false},
    {"lithuanian", create<TranslatorLithuanian>, true},
    {"afrikaans", nullptr, true}, // not built yet: TranslatorAfrikaans (base TranslatorAdapter_1_6_0)
    {"arabic", nullptr, false}, // not built yet: TranslatorArabic (base TranslatorAdapter_1_4_6)
    {"persian", nullptr, false}, // not built yet: TranslatorPersian (base TranslatorAdapter_1_7_5)
    {"farsi", nullptr, false}, // not built yet: TranslatorPersian (base TranslatorAdapter_1_7_5)
    {"macedonian", create<TranslatorMacedonian>, false},
    {"vietnamese", nullptr, false}, // not built yet: TranslatorVietnamese (base TranslatorAdapter_1_6_0)
    {"turkish", nullptr, false}, // not built yet: TranslatorTurkish (base TranslatorAdapter_1_7_5)
    {"esperanto", nullptr, false}, // not built yet: TranslatorEsperanto (base TranslatorAdapter_1_8_2)
};
// clang-format on

} // namespace

std::vector<LanguageEntry> languageTable()
{
  std::vector<LanguageEntry> table;
  for (const Language &lang : g_languages)
    table.push_back({lang.key, lang.factory != nullptr, lang.wrapped});
  return table;
}

void installTranslator(Translator *language, bool wrapped)
{
  if (language == nullptr) language = new TranslatorEnglish;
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
    // A known language whose class is missing: English stands in and the caller warns
    // that the language is not supported.
    if (lang.factory == nullptr) break;
    installTranslator(lang.factory(), lang.wrapped);
    return true;
  }
  delete theTranslator;
  theTranslator = new TranslatorEnglish;
  return false;
}
