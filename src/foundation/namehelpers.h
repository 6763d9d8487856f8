#ifndef NAMEHELPERS_H
#define NAMEHELPERS_H

#include "qcstring.h"
#include "qstrlist.h"
#include "srclangext.h"

class QFileInfo;

/** True for a character that may be part of an identifier: a letter, a digit, '_', or any
 *  byte of a multibyte (UTF-8) character. */
inline bool isIdChar(char c)
{
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
         u >= 0x80;
}

/** The first identifier of \a s at or after \a from (which is at most the length of \a s): a
 *  letter, '_' or byte of 0x80 or more, then any isIdChar run. Its position and, in \a len, its
 *  length; -1 when there is none. A hand-written scan: the hot callers ask for every word of a
 *  type, one after the other. */
inline int findIdentifier(const char *s, int from, int *len)
{
  if (s == nullptr) return -1;
  for (const char *p = s + from; *p; p++)
  {
    unsigned char u = static_cast<unsigned char>(*p);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80)
    {
      const char *e = p + 1;
      while (isIdChar(*e))
        e++;
      *len = (int)(e - p);
      return (int)(p - s);
    }
  }
  return -1;
}

/** The last component of a qualified name; "::" inside template brackets does not count. */
QCString stripScope(const char *name);

/** Cuts the markers of anonymous scopes ("@" and a number) out of a qualified name. */
QCString removeAnonymousScopes(const QCString &s);
/** Replaces each anonymous-scope marker by \a replacement (or "__anonymous__" when null). */
QCString replaceAnonymousScopes(const QCString &s, const char *replacement = nullptr);
/** The placeholder "@<id>". */
QCString generateMarker(int id);

/** \a path without the longest entry of \a l that begins it (letter case ignored). */
QCString stripFromPath(const QCString &path, QStrList &l);

/** The entry section of a source file (0x400000), a header (0x800000), or 0, by the name's
 *  ending.
 */
int guessSection(const char *name);

/** Turns CR LF and lone CR into LF and inner NUL bytes into blanks, in place; the new length. */
int filterCRLF(char *buf, int len);

/** The filter command of the first "pattern=command" entry whose wildcard matches all of
 *  \a name; "" and \a found false when none does.
 */
QCString getFilterFromList(const char *name, const QStrList &filterList, bool &found);

/** The current year in decimal. */
QCString yearToString();

/** \a fName without the configured HTML file extension when it ends with it. */
QCString stripExtension(const char *fName);

/** The extension of the file named at the end of \a path, from its last "." on (".h"); empty
 *  when that name has no "." (a dot in a directory name is no extension). */
QCString fileExtension(const char *path);

/** The text after the last "/" and then after the last backslash. */
QCString stripPath(const char *s);

/** True when a "/" at \a at, in the text that begins at \a begin, may open a JavaScript
 *  regular expression literal rather than divide: at the start of the text, after an
 *  operator or an opening bracket, or after a keyword that takes an operand. */
bool jsRegexMayStartAt(const char *begin, const char *at);

/** True when a word of \a s (a run of letters, underscores and bytes of 0x80 or more) equals
 *  \a word.
 */
bool containsWord(const QCString &s, const QCString &word);

/** Removes the first word of \a s equal to \a word with one white-space character next to it. */
bool findAndRemoveWord(QCString &s, const QCString &word);

/** \a s without its leading and trailing empty lines; \a docLine counts the leading ones. */
QCString stripLeadingAndTrailingEmptyLines(const QCString &s, int &docLine);

/** Whether the file's name, path or absolute path matches one of the wildcard patterns. */
bool patternMatch(const QFileInfo &fi, const QStrList *patList);

/** The link prefix for a symbol documented by another project (tag file \a ref): with
 *  \a href the destination directory, otherwise an attribute naming tag file and destination.
 */
QCString externalRef(const QCString &relPath, const QCString &ref, bool href);

/** The lines between the lines that hold two occurrences of \a marker. */
QCString extractBlock(const QCString text, const QCString marker);

/** The display name of a language. */
QCString langToString(SrcLangExt lang);

/** The scope separator shown for names of \a lang. */
QCString getLanguageSpecificSeparator(SrcLangExt lang, bool classScope = false);
/** \a name, a scope path joined by "::", written with dots where \a lang joins scopes with
 *  dots (Java, C#, Python, VHDL); unchanged for the other languages. */
QCString dottedForLanguage(const QCString &name, SrcLangExt lang);

/** Diagnostic builds could print the call stack here; it does nothing. */
void stackTrace();

#endif
