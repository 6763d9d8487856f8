#ifndef XMLTEXT_H
#define XMLTEXT_H

class FTextStream;

// Text of the XML exports. Whatever the model, the file system or the configuration hands
// over comes out as well-formed XML 1.0: the five special characters become references, the
// control characters that XML forbids (and DEL) are dropped, as every output drops them
// (isDroppedControlChar), and a byte that begins no valid UTF-8 character (each byte of a
// character that XML forbids included) is written as U+FFFD. Text holding none of these comes
// out unchanged. Runs of plain bytes go to the stream in one call.

/** Writes \a s as element content; nothing for a null text. */
void writeXMLText(FTextStream &t, const char *s);

/** Writes \a s as the value of a double-quoted attribute. Unlike writeXMLText, an "&" that
 *  already begins a reference ("&amp;", "&lt;", "&gt;", "&quot;", "&apos;" or a numeric
 *  reference to a character XML allows) is kept, so a value escaped once stays as it is. */
void writeXMLAttribute(FTextStream &t, const char *s);

/** The byte length of the character at \a p when XML allows it (1 to 4), or 0 for a control
 *  character XML forbids (or DEL), a byte that begins no valid UTF-8 character, or the end of
 *  the text. For writers that treat some characters themselves, such as the code listings. */
int xmlCharLength(const char *p);

/** Writes \a s as the text of a code line whose column is \a col, moved past what is written:
 *  a blank as \a blank, a tab as \a blank up to the next multiple of TAB_SIZE, the five special
 *  characters as references; a control character XML forbids (or DEL) is dropped and takes no
 *  column, a byte that begins no valid character becomes U+FFFD. Each character counts one
 *  column. */
void writeXMLCodeText(FTextStream &t, const char *s, int &col, const char *blank);

#endif
