#ifndef INPUTFILE_H
#define INPUTFILE_H

#include <cstddef>

#include "qcstring.h"

class BufStr;

/** The filter command for \a name, or empty (INPUT_FILTER, FILTER_PATTERNS,
 * FILTER_SOURCE_PATTERNS). */
QCString getFileFilter(const char *name, bool isSourceCode);
/** The text of file \a name ("-" is standard input), filtered and converted to UTF-8; empty on
 * failure. */
QCString fileToString(const char *name, bool filter = false, bool isSourceCode = false);
/** Reads \a fileName into \a inBuf as UTF-8 ending in a newline, followed by an uncounted NUL.
 *  On failure the buffer is left empty (and NUL-terminated) and false is returned. A file that
 *  looks binary is read as empty, and \a looksBinary (when given) is set. */
bool readInputFile(const char *fileName, BufStr &inBuf, bool *looksBinary = nullptr);
/** The encoding that a byte-order mark at the start of \a data names ("UTF-8", "UTF-16LE",
 *  "UTF-32BE", ...), its length in \a markLength; nullptr (and 0) when the text has none. */
const char *byteOrderMark(const char *data, size_t size, size_t &markLength);
/** Offset of the first byte of \a text that does not begin a well-formed UTF-8 sequence (cut off,
 *  overlong, a surrogate, beyond U+10FFFF, a stray continuation byte), or \a size when all is well.
 */
size_t firstInvalidUtf8(const char *text, size_t size);
/** Text read from \a fileName (its first line being \a firstLine) as UTF-8: converted from
 *  INPUT_ENCODING, or, when that is UTF-8 and the text is not, warned about once per file and
 *  read as ISO-8859-1. */
QCString transcodeFileTextToUTF8(const char *fileName, const QCString &text, int firstLine = 1);
/** Converts \a input from INPUT_ENCODING to UTF-8; unchanged when that fails. */
QCString transcodeCharacterStringToUTF8(const QCString &input);
/** Converts the first \a size bytes of \a srcBuf in place; returns the new size, or -1 when the
 *  bytes cannot be converted (reported; the buffer is left as it was). */
int transcodeCharacterBuffer(const char *fileName, BufStr &srcBuf, int size,
                             const char *inputEncoding, const char *outputEncoding);
/** Copies \a src to \a dest unchanged; false (and reported) when that fails. */
bool copyFile(const QCString &src, const QCString &dest);

#endif
