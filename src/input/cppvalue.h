#ifndef CPPVALUE_H
#define CPPVALUE_H

#include <cstdint>

#include "qcstring.h"

/** One value of a preprocessor constant expression: a 64-bit integer or a double.
 *  Trivially copyable, so the grammar's value stack may hold it. */
class CPPValue
{
public:
  enum Type
  {
    Int = 0,
    Float = 1
  };

  CPPValue() { v.l = 0; }
  static CPPValue fromInt(int64_t l)
  {
    CPPValue r;
    r.v.l = l;
    return r;
  }
  static CPPValue fromFloat(double d)
  {
    CPPValue r;
    r.type = Float;
    r.v.d = d;
    return r;
  }

  bool isInt() const { return type == Int; }
  /** The integer value; a double is truncated toward zero and held to the 64-bit range
   *  (not-a-number gives 0). */
  int64_t toInt() const;
  double toDouble() const { return type == Int ? (double)v.l : v.d; }

  Type type = Int;
  union
  {
    int64_t l;
    double d;
  } v;
};

/** Conversions of literal texts. Integer values wrap around at 64 bits. */
CPPValue parseOctal(const QCString &token);
CPPValue parseDecimal(const QCString &token);
/** \a token holds the digits after the "0x" prefix. */
CPPValue parseHexadecimal(const QCString &token);
/** \a token is the whole character literal with its quotes. */
CPPValue parseCharacter(const QCString &token);
CPPValue parseFloat(const QCString &token);

#endif
