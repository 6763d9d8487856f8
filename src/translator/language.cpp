/*
 * Selects the language that the program's fixed phrases are written in. setTranslator looks a name
 * up in a fixed table, calls the matching factory and hands the new object to installTranslator,
 * which replaces the shared theTranslator pointer, wraps the object where its phrases use a legacy
 * character set, and prints any update warning. The pointer owns its object and is null until one
 * of these two functions has run, so selection has to come before phrases are asked for.
 */
#include "language.h"

#include "message.h"
#include "qcstring.h"
#include "translator_en.h"
#include "translatordecoder.h"

#include "languages/translator_am.h"
#include "languages/translator_ar.h"
#include "languages/translator_br.h"
#include "languages/translator_ca.h"
#include "languages/translator_cn.h"
#include "languages/translator_cz.h"
#include "languages/translator_de.h"
#include "languages/translator_dk.h"
#include "languages/translator_eo.h"
#include "languages/translator_es.h"
#include "languages/translator_fa.h"
#include "languages/translator_fi.h"
#include "languages/translator_fr.h"
#include "languages/translator_gr.h"
#include "languages/translator_hr.h"
#include "languages/translator_hu.h"
#include "languages/translator_id.h"
#include "languages/translator_it.h"
#include "languages/translator_je.h"
#include "languages/translator_jp.h"
#include "languages/translator_ke.h"
#include "languages/translator_kr.h"
#include "languages/translator_lt.h"
#include "languages/translator_mk.h"
#include "languages/translator_nl.h"
#include "languages/translator_no.h"
#include "languages/translator_pl.h"
#include "languages/translator_pt.h"
#include "languages/translator_ro.h"
#include "languages/translator_ru.h"
#include "languages/translator_si.h"
#include "languages/translator_sk.h"
#include "languages/translator_sr.h"
#include "languages/translator_sv.h"
#include "languages/translator_tr.h"
#include "languages/translator_tw.h"
#include "languages/translator_ua.h"
#include "languages/translator_vi.h"
#include "languages/translator_za.h"

// Owned here: both functions below delete the old object before storing a new one, so a caller
// must not delete it or keep a copy of the pointer across a language change.
Translator *theTranslator = nullptr;

namespace
{

// Gives the table plain function pointers of one type, so an object is built for the chosen
// language and not for the whole table.
template <class T> Translator *create()
{
  return new T;
}

// Keys may share a class: persian and farsi both build TranslatorPersian, and the two Serbian keys
// differ, apart from the key, in the wrapped flag alone.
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
    {"dutch", create<TranslatorDutch>, false},
    {"armenian", create<TranslatorArmenian>, false},
    {"swedish", create<TranslatorSwedish>, true},
    {"czech", create<TranslatorCzech>, false},
    {"french", create<TranslatorFrench>, true},
    {"indonesian", create<TranslatorIndonesian>, true},
    {"italian", create<TranslatorItalian>, false},
    {"german", create<TranslatorGerman>, false},
    {"japanese", create<TranslatorJapanese>, true},
    {"japanese-en", create<TranslatorJapaneseEn>, true},
    {"spanish", create<TranslatorSpanish>, false},
    {"finnish", create<TranslatorFinnish>, false},
    {"russian", create<TranslatorRussian>, true},
    {"croatian", create<TranslatorCroatian>, false},
    {"polish", create<TranslatorPolish>, false},
    {"portuguese", create<TranslatorPortuguese>, false},
    {"hungarian", create<TranslatorHungarian>, true},
    {"korean", create<TranslatorKorean>, true},
    {"korean-en", create<TranslatorKoreanEn>, true},
    {"romanian", create<TranslatorRomanian>, true},
    {"slovene", create<TranslatorSlovene>, true},
    {"chinese", create<TranslatorChinese>, false},
    {"chinese-traditional", create<TranslatorChinesetraditional>, true},
    {"norwegian", create<TranslatorNorwegian>, true},
    {"brazilian", create<TranslatorBrazilian>, false},
    {"danish", create<TranslatorDanish>, true},
    {"slovak", create<TranslatorSlovak>, false},
    {"ukrainian", create<TranslatorUkrainian>, false},
    {"greek", create<TranslatorGreek>, false},
    {"serbian", create<TranslatorSerbian>, true},
    {"serbian-cyrilic", create<TranslatorSerbian>, false},
    {"catalan", create<TranslatorCatalan>, false},
    {"lithuanian", create<TranslatorLithuanian>, true},
    {"afrikaans", create<TranslatorAfrikaans>, true},
    {"arabic", create<TranslatorArabic>, false},
    {"persian", create<TranslatorPersian>, false},
    {"farsi", create<TranslatorPersian>, false},
    {"macedonian", create<TranslatorMacedonian>, false},
    {"vietnamese", create<TranslatorVietnamese>, false},
    {"turkish", create<TranslatorTurkish>, false},
    {"esperanto", create<TranslatorEsperanto>, false},
};
// clang-format on

} // namespace

std::vector<LanguageEntry> languageTable()
{
  std::vector<LanguageEntry> table;
  // The built flag comes from the factory pointer, so listing the keys constructs no translator.
  for (const Language &lang : g_languages)
    table.push_back({lang.key, lang.factory != nullptr, lang.wrapped});
  return table;
}

void installTranslator(Translator *language, bool wrapped)
{
  // A null language becomes English before the old translator is deleted; the wrapped flag still
  // applies to it.
  if (language == nullptr) language = new TranslatorEnglish;
  delete theTranslator;
  theTranslator = wrapped ? new TranslatorDecoder(language) : language;
  QCString msg = theTranslator->updateNeededMessage();
  // The text is passed as an argument and not as the format, so a percent sign in it is printed as
  // it stands.
  if (!msg.isEmpty()) warn_uncond("%s", msg.data());
}

bool setTranslator(const char *langName)
{
  for (const Language &lang : g_languages)
  {
    // The whole key has to match: "Dutch" and "DUTCH" select dutch, "dut" does not.
    if (qstricmp(langName, lang.key) != 0) continue;
    // A known language whose class is missing: English stands in and the caller warns
    // that the language is not supported.
    if (lang.factory == nullptr) break;
    installTranslator(lang.factory(), lang.wrapped);
    return true;
  }
  // Reached for an unknown name and for a null factory alike. English is stored directly, without
  // installTranslator, so no update warning is asked for on this path.
  delete theTranslator;
  theTranslator = new TranslatorEnglish;
  return false;
}
