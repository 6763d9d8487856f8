/*
 * Turns the text of preprocessor number and character literals into CPPValue objects and reads a
 * value back as an integer. The integer parsers share parseDigits, and parseCharacter hands
 * numeric escapes to them with quotes and backslash still in place, which works because
 * parseDigits skips whatever is not a digit.
 */
#include "cppvalue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int64_t CPPValue::toInt() const
{
  if (type == Int) return v.l;
  // Converting a double outside the integer range is undefined; hold it to the range.
  if (std::isnan(v.d)) return 0;
  // As a double this constant rounds up to 2^63, the first value that no longer fits, so the test
  // has to be >= and not >.
  if (v.d >= 9223372036854775807.0) return INT64_MAX;
  if (v.d <= -9223372036854775808.0) return INT64_MIN;
  return (int64_t)v.d;
}

static CPPValue parseDigits(const QCString &token, unsigned base)
{
  uint64_t val = 0;
  for (const char *p = token.data(); p && *p; p++)
  {
    char c = *p;
    unsigned d;
    if (c >= '0' && c <= '9')
      d = (unsigned)(c - '0');
    else if (c >= 'a' && c <= 'f')
      d = (unsigned)(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      d = (unsigned)(c - 'A' + 10);
    else
      continue;
    // A digit too large for the base is skipped as well: in base 10, "10f" reads as 10.
    if (d >= base) continue;
    val = val * base + d; // unsigned, so it wraps instead of overflowing
  }
  return CPPValue::fromInt((int64_t)val);
}

CPPValue parseOctal(const QCString &token)
{
  return parseDigits(token, 8);
}

CPPValue parseDecimal(const QCString &token)
{
  return parseDigits(token, 10);
}

CPPValue parseHexadecimal(const QCString &token)
{
  return parseDigits(token, 16);
}

CPPValue parseCharacter(const QCString &token)
{
  if (token.length() < 2) return CPPValue();
  // token[0] is the opening quote. Going through signed char makes bytes from 0x80 up negative:
  // 0xE9 gives -23.
  if (token[1] != '\\') return CPPValue::fromInt((signed char)token[1]);
  char c = token.length() > 2 ? token[2] : '\0';
  switch (c)
  {
  case '"':
    return CPPValue::fromInt(34);
  case '\'':
    return CPPValue::fromInt(39);
  case '?':
    return CPPValue::fromInt(63);
  case '\\':
    return CPPValue::fromInt(92);
  case 'a':
    return CPPValue::fromInt(7);
  case 'b':
    return CPPValue::fromInt(8);
  case 'f':
    return CPPValue::fromInt(12);
  case 'n':
    return CPPValue::fromInt(10);
  case 'r':
    return CPPValue::fromInt(13);
  case 't':
    return CPPValue::fromInt(9);
  case 'v':
    return CPPValue::fromInt(11);
  case 'x':
  case 'X':
    return parseHexadecimal(token);
  default:
    // The whole literal is passed on: '\101' gives 1*64 + 0*8 + 1 = 65.
    if (c >= '0' && c <= '7') return parseOctal(token);
    printf("Invalid escape sequence %s found!\n", token.data());
    return CPPValue();
  }
}

CPPValue parseFloat(const QCString &token)
{
  return CPPValue::fromFloat(token.isEmpty() ? 0.0 : strtod(token.data(), nullptr));
}
