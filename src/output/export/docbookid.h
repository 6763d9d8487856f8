#ifndef DOCBOOKID_H
#define DOCBOOKID_H

#include "qcstring.h"

namespace docbookexport
{

/** The id every "xml:id" and "linkend" of the DocBook output is formed with: the file base
 *  \a fileBase without the directory part CREATE_SUBDIRS puts in front of it, then "_1" and
 *  \a anchor unless \a anchor is null; every byte other than an ASCII letter, digit, "_",
 *  "-" or "." written as "_x" and two upper-case hexadecimal digits, and an "_" in front
 *  when the result would not begin with a letter or "_" (a file named "1st.c"). So every
 *  id is an NCName. */
QCString docbookId(const char *fileBase, const char *anchor);

/** True the first time the book is given the anchor id \a id, false after: the pages are
 *  parts of one book, and a text on two of them (a member group's documentation on its
 *  group's and its file's page) must define its anchors once, where the book meets it first.
 *  resetBookAnchors() starts a new book. */
bool firstAnchorInBook(const QCString &id);
void resetBookAnchors();

} // namespace docbookexport

#endif
