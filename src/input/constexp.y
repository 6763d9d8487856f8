/* Grammar of the constant expressions of #if and #elif. Tokens come from constexp.l. */

%define api.prefix {cppExpYY}
%define api.value.type {CPPValue}

%code requires {
#include "cppvalue.h"
}

%code {
#include <cstdint>

#include "constexp.h"
#include "message.h"

// Deep nesting ends in "memory exhausted" once the 200-entry stack is full.
#define YYMAXDEPTH 200
#define YYINITDEPTH 200

#define cppExpYYlex constexpYYlex

int constexpYYlex();
void cppExpYYerror(const char *s);

namespace
{
// Integer arithmetic runs on unsigned values so that it wraps at 64 bits.
uint64_t u(const CPPValue &v)
{
  return (uint64_t)v.toInt();
}
CPPValue intOf(uint64_t x)
{
  return CPPValue::fromInt((int64_t)x);
}
CPPValue boolOf(bool b)
{
  return CPPValue::fromInt(b ? 1 : 0);
}
int64_t divisor(const CPPValue &v)
{
  int64_t d = v.toInt();
  return d == 0 ? 1 : d;
}
} // namespace
}

%token TOK_QUESTIONMARK TOK_COLON TOK_OR TOK_AND TOK_BITWISEOR TOK_BITWISEXOR TOK_AMPERSAND
%token TOK_NOTEQUAL TOK_EQUAL TOK_LESSTHAN TOK_GREATERTHAN TOK_LESSTHANOREQUALTO
%token TOK_GREATERTHANOREQUALTO TOK_SHIFTLEFT TOK_SHIFTRIGHT TOK_PLUS TOK_MINUS TOK_STAR
%token TOK_DIVIDE TOK_MOD TOK_TILDE TOK_NOT TOK_LPAREN TOK_RPAREN
%token TOK_OCTALINT TOK_DECIMALINT TOK_HEXADECIMALINT TOK_CHARACTER TOK_FLOAT

%%

start: constant_expression
       { constExpSetResult($1); }
;

constant_expression: logical_or_expression
                     { $$ = $1; }
                   | logical_or_expression TOK_QUESTIONMARK logical_or_expression
                     TOK_COLON logical_or_expression
                     {
                       bool c = $1.isInt() ? $1.toInt() != 0 : $1.toDouble() != 0.0;
                       $$ = c ? $3 : $5;
                     }
;

logical_or_expression: logical_and_expression
                       { $$ = $1; }
                     | logical_or_expression TOK_OR logical_and_expression
                       { $$ = boolOf($1.toInt() || $3.toInt()); }
;

logical_and_expression: inclusive_or_expression
                        { $$ = $1; }
                      | logical_and_expression TOK_AND inclusive_or_expression
                        { $$ = boolOf($1.toInt() && $3.toInt()); }
;

inclusive_or_expression: exclusive_or_expression
                         { $$ = $1; }
                       | inclusive_or_expression TOK_BITWISEOR exclusive_or_expression
                         { $$ = intOf(u($1) | u($3)); }
;

exclusive_or_expression: and_expression
                         { $$ = $1; }
                       | exclusive_or_expression TOK_BITWISEXOR and_expression
                         { $$ = intOf(u($1) ^ u($3)); }
;

and_expression: equality_expression
                { $$ = $1; }
              | and_expression TOK_AMPERSAND equality_expression
                { $$ = intOf(u($1) & u($3)); }
;

equality_expression: relational_expression
                     { $$ = $1; }
                   | equality_expression TOK_EQUAL relational_expression
                     { $$ = boolOf($1.toDouble() == $3.toDouble()); }
                   | equality_expression TOK_NOTEQUAL relational_expression
                     { $$ = boolOf($1.toDouble() != $3.toDouble()); }
;

relational_expression: shift_expression
                       { $$ = $1; }
                     | relational_expression TOK_LESSTHAN shift_expression
                       { $$ = boolOf($1.toDouble() < $3.toDouble()); }
                     | relational_expression TOK_GREATERTHAN shift_expression
                       { $$ = boolOf($1.toDouble() > $3.toDouble()); }
                     | relational_expression TOK_LESSTHANOREQUALTO shift_expression
                       { $$ = boolOf($1.toDouble() <= $3.toDouble()); }
                     | relational_expression TOK_GREATERTHANOREQUALTO shift_expression
                       { $$ = boolOf($1.toDouble() >= $3.toDouble()); }
;

shift_expression: additive_expression
                  { $$ = $1; }
                | shift_expression TOK_SHIFTLEFT additive_expression
                  { $$ = intOf(u($1) << (u($3) & 63)); }
                | shift_expression TOK_SHIFTRIGHT additive_expression
                  { $$ = CPPValue::fromInt($1.toInt() >> (u($3) & 63)); }
;

additive_expression: multiplicative_expression
                     { $$ = $1; }
                   | additive_expression TOK_PLUS multiplicative_expression
                     {
                       if (!$1.isInt() || !$3.isInt())
                         $$ = CPPValue::fromFloat($1.toDouble() + $3.toDouble());
                       else
                         $$ = intOf(u($1) + u($3));
                     }
                   | additive_expression TOK_MINUS multiplicative_expression
                     {
                       if (!$1.isInt() || !$3.isInt())
                         $$ = CPPValue::fromFloat($1.toDouble() - $3.toDouble());
                       else
                         $$ = intOf(u($1) - u($3));
                     }
;

multiplicative_expression: unary_expression
                           { $$ = $1; }
                         | multiplicative_expression TOK_STAR unary_expression
                           {
                             if (!$1.isInt() || !$3.isInt())
                               $$ = CPPValue::fromFloat($1.toDouble() * $3.toDouble());
                             else
                               $$ = intOf(u($1) * u($3));
                           }
                         | multiplicative_expression TOK_DIVIDE unary_expression
                           {
                             if (!$1.isInt() || !$3.isInt())
                               $$ = CPPValue::fromFloat($1.toDouble() / $3.toDouble());
                             else
                             {
                               int64_t n = $1.toInt(), d = divisor($3);
                               // the one quotient that does not fit: it wraps to itself
                               $$ = CPPValue::fromInt(n == INT64_MIN && d == -1 ? n : n / d);
                             }
                           }
                         | multiplicative_expression TOK_MOD unary_expression
                           {
                             int64_t n = $1.toInt(), d = divisor($3);
                             $$ = CPPValue::fromInt(d == -1 ? 0 : n % d);
                           }
;

unary_expression: primary_expression
                  { $$ = $1; }
                | TOK_PLUS unary_expression
                  { $$ = $2; }
                | TOK_MINUS unary_expression
                  {
                    if ($2.isInt())
                      $$ = intOf(0 - u($2));
                    else
                      $$ = CPPValue::fromFloat(-$2.toDouble());
                  }
                | TOK_TILDE unary_expression
                  { $$ = intOf(~u($2)); }
                | TOK_NOT unary_expression
                  { $$ = boolOf($2.toInt() == 0); }
;

primary_expression: constant
                    { $$ = $1; }
                  | TOK_LPAREN constant_expression TOK_RPAREN
                    { $$ = $2; }
;

constant: TOK_OCTALINT
          { $$ = parseOctal(constExpToken()); }
        | TOK_DECIMALINT
          { $$ = parseDecimal(constExpToken()); }
        | TOK_HEXADECIMALINT
          { $$ = parseHexadecimal(constExpToken()); }
        | TOK_CHARACTER
          { $$ = parseCharacter(constExpToken()); }
        | TOK_FLOAT
          { $$ = parseFloat(constExpToken()); }
;

%%

void cppExpYYerror(const char *s)
{
  constExpError(s);
}
