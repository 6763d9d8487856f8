#ifndef LANGUAGE_H
#define LANGUAGE_H

#include <vector>

class Translator;

/** One key of the selection table: whether its class exists and whether it is wrapped. */
struct LanguageEntry
{
  const char *key;
  bool built;
  bool wrapped;
};

/** The keys setTranslator knows, in the order it compares them. */
std::vector<LanguageEntry> languageTable();

/** Installs the output language named \a langName (letter case ignored) as theTranslator.
 *
 *  Returns false, with English installed, when the name is not a known language; the
 *  caller then tells the user. An outdated language prints its update warning. A
 *  translator installed before is deleted.
 */
bool setTranslator(const char *langName);

/** Makes \a language theTranslator, inside a TranslatorDecoder when \a wrapped, and prints
 *  its update warning if it has one. Takes ownership of \a language.
 */
void installTranslator(Translator *language, bool wrapped);

#endif
