/** @file listing.h
 *  Declarations whose comments and strings hold comment openers. */
int a;

/** See https://example.org for more. */
int b;

/** A function. */
int f();

/** Holds "//", "///" and "/**" as text. */
const char *s = "// no comment /* either */";
/* a plain comment, see http://example.org */ int c;
