#ifndef SAMPLE_ARGS_H
#define SAMPLE_ARGS_H

#include <string>

#include "classdef.h"
#include "translator.h"

/* Calls any phrase operation with fixed representative arguments, so a test can run
 * over the whole operation list without knowing each signature. The name holds a
 * non-ASCII character (U+00E9) on purpose.
 */
template <class P> struct Sample;
template <> struct Sample<const char *>
{
  static const char *get() { return "N\xC3\xA9m"; }
};
template <> struct Sample<bool>
{
  static bool get() { return false; }
};
template <> struct Sample<int>
{
  static int get() { return 3; }
};
template <> struct Sample<ClassDef::CompoundType>
{
  static ClassDef::CompoundType get() { return ClassDef::Struct; }
};
template <> struct Sample<QCString &>
{
  static QCString &get()
  {
    static QCString s;
    s = "fil\xC3\xA9.cpp";
    return s;
  }
};
template <> struct Sample<const QCString &>
{
  static const QCString &get()
  {
    static const QCString s("12");
    return s;
  }
};

template <class... P> QCString callWithSamples(Translator &t, QCString (Translator::*op)(P...))
{
  return (t.*op)(Sample<P>::get()...);
}

/** Bytes as text for failure messages. */
inline std::string hexBytes(const QCString &s)
{
  static const char digits[] = "0123456789ABCDEF";
  std::string r;
  for (const char *p = s.data(); p && *p; p++)
  {
    unsigned char c = (unsigned char)*p;
    if (c >= 0x20 && c < 0x7F)
      r += (char)c;
    else
    {
      r += "\\x";
      r += digits[c >> 4];
      r += digits[c & 15];
    }
  }
  return r;
}

#endif
