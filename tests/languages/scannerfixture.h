#ifndef LANGUAGES_SCANNERFIXTURE_H
#define LANGUAGES_SCANNERFIXTURE_H

// What the tests of the language scanners share: a snippet with the dump it gives, and the
// parameter part of an entry's dump line.

#include <string>

#include "arguments.h"
#include "entry.h"

/** A snippet and the dump of the entries it gives. */
struct ScannerCase
{
  const char *text;
  const char *expected;
};

/** " params=(…)" with each parameter of \a e as \a one writes it, comma-separated; nothing
 *  for an entry without parameters. */
template <class One> std::string dumpParams(const Entry &e, One one)
{
  if (e.argList->empty()) return std::string();
  std::string s = " params=(";
  for (size_t i = 0; i < e.argList->size(); i++)
  {
    if (i) s += ",";
    s += one(*(*e.argList)[i]);
  }
  return s + ")";
}

#endif
