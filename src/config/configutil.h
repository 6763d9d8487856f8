#ifndef CONFIGUTIL_H
#define CONFIGUTIL_H

#include <cstdio>

#include "qcstring.h"
#include "qstrlist.h"

/** Text of the configuration file \a name ("-" reads standard input).
 *
 *  The result always ends in a newline unless it is empty. A null or empty
 *  name gives an empty result without a message; a file that is missing or
 *  cannot be opened is reported and gives an empty result, and \a ok (when
 *  given) tells that case apart from an empty file.
 */
QCString configFileToString(const char *name, bool *ok = nullptr);

/** Replaces every $(NAME) in \a s by the value of the environment variable
 *  NAME (substituted in turn, empty when unset), then strips \a s.
 *
 *  A variable is not expanded again inside its own value, so a value that
 *  refers to itself, directly or through others, keeps that inner reference
 *  as written instead of expanding for ever.
 */
void substEnvVarsInString(QCString &s);

/** Substitutes in every element of \a l; an element that was not quoted
 *  (holds no blank) is split into words afterwards, so one reference can
 *  give several elements or none. */
void substEnvVarsInStrList(QStrList &l);

/** Turns backslashes into slashes and replaces every element that names an
 *  existing directory, and is not already an absolute path ending in "/",
 *  by that directory's absolute path followed by "/". */
void cleanUpPaths(QStrList &l);

/** Opens the file an @INCLUDE names (null for an empty name), or gives null when there is
 *  none. */
using ConfigIncludeOpener = FILE *(*)(const char *name);

/** Makes the reader open included files through \a opener instead of looking in
 *  @INCLUDE_PATH and the start directory; null restores that search. For callers that keep
 *  their configurations in memory. */
void setConfigIncludeOpener(ConfigIncludeOpener opener);

#endif
