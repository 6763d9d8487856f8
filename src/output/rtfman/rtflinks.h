#ifndef RTFLINKS_H
#define RTFLINKS_H

// Cross-references in RTF, shared by the RTF generator and the RTF documentation visitor: the
// link keys that name a target, the bookmarks at targets, the hyperlink fields and page
// references at sources, and the escapes of texts placed between the double quotes of a
// field instruction. A source and its target meet when their keys are equal; each key is
// turned into a bookmark name by rtfFormatBmkStr.
#include "qcstring.h"

class FTextStream;

/** The key of a link source or a member anchor: \a file, then '_' and \a anchor when the
 *  anchor is not null (also without a file). */
QCString rtfLinkKey(const char *file, const char *anchor);

/** The key of an anchor written by writeAnchor: \a file, '_' only when both parts are not
 *  null, then \a name. */
QCString rtfAnchorKey(const char *file, const char *name);

/** A bookmark at this position (a start and an end around no text) for link key \a key. */
void rtfWriteBookmark(FTextStream &t, const char *key);

/** Opens a hyperlink field to the bookmark of link key \a key; the visible text follows, then
 *  rtfWriteLinkEnd. */
void rtfWriteLinkStart(FTextStream &t, const char *key);

/** Opens a hyperlink field to the web or mail address \a url (taken through rtfFieldUrl);
 *  the visible text follows, then rtfWriteLinkEnd. */
void rtfWriteUrlLinkStart(FTextStream &t, const char *url);

/** Closes a hyperlink field opened by rtfWriteLinkStart or rtfWriteUrlLinkStart. */
void rtfWriteLinkEnd(FTextStream &t);

/** A field that shows the page number of the bookmark of link key \a key. */
void rtfWritePageRef(FTextStream &t, const char *key);

/** \a url made fit to stand between the double quotes of a field instruction: a double
 *  quote, a backslash, braces and bytes below 0x20 are percent-encoded. */
QCString rtfFieldUrl(const char *url);

/** \a name made fit to stand between the double quotes of a field instruction that names a
 *  file: braces escaped, each backslash doubled for the field and escaped for RTF. False,
 *  with \a arg untouched, when the name cannot be written there at all: it holds a double
 *  quote or a byte below 0x20; the caller refuses such a name with a warning. */
bool rtfFieldFileName(const char *name, QCString &arg);

#endif
