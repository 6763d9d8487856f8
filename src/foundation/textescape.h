#ifndef TEXTESCAPE_H
#define TEXTESCAPE_H

#include "qcstring.h"

class FTextStream;

/** Replaces every occurrence of \a src in \a s by \a dst (removes it when \a dst is null).
 *  Matches are found left to right without overlap; inserted text is never searched again.
 */
QCString substitute(const char *s, const char *src, const char *dst);

/** True for a control character that no output keeps: every C0 control but tab, line feed and
 *  carriage return (XML 1.0 forbids them all, a form feed and a bell among them) and DEL (no
 *  reader shows it, and LaTeX rejects it). Every escaper leaves such a character out, so each
 *  format shows the same text and a form feed alone on a source line leaves that line empty. */
inline bool isDroppedControlChar(char c)
{
  unsigned char u = (unsigned char)c;
  return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7F;
}

/** The bytes that end a run of text an escaper can copy as it is: NUL, the control characters
 *  no output keeps, and the characters of \a special. A table, as the escapers ask it of
 *  every byte of every page. */
struct StopBytes
{
  bool stop[256];
};

constexpr StopBytes stopBytes(const char *special)
{
  StopBytes s{};
  for (int c = 0; c < 256; c++)
    s.stop[c] = c == 0 || (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
  for (const char *p = special; *p; p++)
    s.stop[(unsigned char)*p] = true;
  return s;
}

/** The end of the run of \a p that holds none of the bytes of \a s. */
inline const char *plainRunEnd(const char *p, const StopBytes &s)
{
  while (!s.stop[(unsigned char)*p])
    p++;
  return p;
}

/** The escape of one of the five characters special in HTML text and attribute values
 *  ("&lt;", "&gt;", "&amp;", "&quot;", "&#39;"); null for any other character. */
inline const char *htmlCharEntity(char c)
{
  switch (c)
  {
  case '<':
    return "&lt;";
  case '>':
    return "&gt;";
  case '&':
    return "&amp;";
  case '"':
    return "&quot;";
  case '\'':
    return "&#39;";
  default:
    return nullptr;
  }
}

/** Escapes the five XML special characters and leaves out the control characters no output
 *  keeps (isDroppedControlChar); usable for text and attribute values. */
QCString convertToXML(const char *s);

/** Escapes for HTML text and attribute values; control characters no output keeps are left
 *  out. With \a keepEntities an ampersand that starts something shaped like an entity (up to
 *  a semicolon) is passed through unchanged.
 */
QCString convertToHtml(const char *s, bool keepEntities = true);

/** Escapes for use inside a double-quoted JavaScript string literal; known named entities
 *  become UTF-8, control characters no output keeps are left out.
 */
QCString convertToJSString(const char *s);

/** Replaces the named character entities we know by their UTF-8 text; others are kept. */
QCString convertCharEntitiesToUTF8(const QCString &s);

/** The UTF-8 text of the named character entity \a entity ("&hellip;"), or null for a text
 *  that is no entity we know. */
const char *namedEntityUtf8(const QCString &entity);

/** The length of a one-line Javadoc inline code span "{@code text}" at the start of \a s (of
 *  \a len bytes): "{@code", a blank or tab or any other character that ends the tag name
 *  ("{@code}", "{@code(x)}"), and the text up to and including the brace that balances the
 *  opening one. 0 when \a s holds no such span: the braces do not balance before
 *  the end of the line, or a comment end comes first. A span that goes on over several lines
 *  is a code block, not inline code. */
int javadocInlineCodeLength(const char *s, int len);

/** The same for any one-line Javadoc inline tag whose text is written as it stands: \a tag
 *  is its opening, such as "{@literal" ("{@literal<T>}" is the text "<T>"). */
int javadocInlineTagLength(const char *s, int len, const char *tag);

/** Removes the percent signs that suppress auto-linking of the word after them. */
QCString filterTitle(const QCString &title);

/** Puts \a relPath in front of \a url unless it is an absolute web or file link. */
QCString correctURL(const QCString &url, const QCString &relPath);

/** \a url as a URI reference that strict readers accept: the bytes no URI may hold (spaces,
 *  quotes, braces, non-ASCII…), a '%' not starting an escape and every '#' after the first
 *  are written as %XX escapes; all else stays as it is. */
QCString escapeURIReference(const QCString &url);

/** Writes the UTF-8 character starting at \a s to \a t and returns the position after it.
 *  A sequence cut short by the end of the text stops at the terminating NUL.
 */
const char *writeUtf8Char(FTextStream &t, const char *s);

/** The bytes of the UTF-8 character at \a s: its lead byte and the continuation bytes that
 *  follow it (at most four in all); 1 for an ASCII or a stray byte, 0 at the end. */
int utf8CharLength(const char *s);

/** How many bytes at the end of the \a len bytes of \a s begin a UTF-8 character that
 *  those bytes do not complete; 0 when the text ends on a whole character. */
int incompleteUtf8Tail(const char *s, int len);

/** Position of the character after the one at \a startPos; an entity counts as one
 *  character. Never beyond \a len (nor beyond the text's own length).
 */
int nextUtf8CharPosition(const QCString &utf8Str, int len, int startPos);

// Quoting of the definition file's values; the graph records use them too.

/** Writes \a s as a single-quoted string of the definition file. A backslash and a single
 *  quotation mark are each preceded by a backslash, so the text reads back exactly as it is,
 *  one that ends in a backslash included; every other byte is written unchanged. A null
 *  text writes the empty string. */
void writeDEFString(FTextStream &t, const char *s);

/** The marker that ends the here-document of \a text: "_EnD_oF_dEf_TeXt_", or, when the text
 *  holds it, that marker followed by the smallest number whose marker the text does not
 *  hold, so no line of the text can end the value early. */
QCString defHereDocMarker(const char *text);

/** Writes "<<" and the marker, a line end, \a text, a line end, the marker and ";" with a
 *  line end: the value part of a here-document record. */
void writeDEFHereDoc(FTextStream &t, const char *text);

#endif
