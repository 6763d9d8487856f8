#ifndef LANGUAGE_H
#define LANGUAGE_H

// not built yet: selects the translator of the output language \a langName as
// theTranslator; false (and English selected) when the language is not supported.
inline bool setTranslator(const char *langName)
{
  (void)langName;
  return true;
}

#endif
