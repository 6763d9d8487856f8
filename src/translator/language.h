#ifndef LANGUAGE_H
#define LANGUAGE_H

class Translator;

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
