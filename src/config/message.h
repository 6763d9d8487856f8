#ifndef MESSAGE_H
#define MESSAGE_H

#include "qcstring.h"

#if defined(__GNUC__)
#define QVX_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define QVX_PRINTF(f, a)
#endif

/** Progress text on standard output (nothing when QUIET is YES). */
void msg(const char *fmt, ...) QVX_PRINTF(1, 2);
/** Warning about \a file at \a line in the WARN_FORMAT layout (gated by WARNINGS). A warning
 *  of the same file, line and text as one already given in this run is not given again, from
 *  whichever of these functions either came. */
void warn(const char *file, int line, const char *fmt, ...) QVX_PRINTF(3, 4);
/** As warn, gated by WARN_IF_UNDOCUMENTED alone. */
void warn_undoc(const char *file, int line, const char *fmt, ...) QVX_PRINTF(3, 4);
/** As warn, gated by WARN_IF_DOC_ERROR alone. */
void warn_doc_error(const char *file, int line, const char *fmt, ...) QVX_PRINTF(3, 4);
/** As warn with a ready text instead of a format. */
void warn_simple(const char *file, int line, const char *text);
/** "Warning: " and the text, never gated, no newline added. */
void warn_uncond(const char *fmt, ...) QVX_PRINTF(1, 2);
/** "Error: " and the text, never gated, no newline added. */
void err(const char *fmt, ...) QVX_PRINTF(1, 2);
/** Notes that one output file could not be written: the run goes on with the others and
 *  ends with exit status 1 (outputFileLost). */
void noteOutputFileLost();
/** Whether noteOutputFileLost was called in this run. */
bool outputFileLost();
/** While an object of this class lives, the warnings about a file and a line (warn,
 *  warn_undoc, warn_doc_error, warn_simple) made on its thread are not given: for a text read
 *  once more where each warning would be a second report of the first reading's, as a base's
 *  text copied into a member that inherits it. Scopes nest. */
class WarningsSuppressed
{
public:
  WarningsSuppressed();
  ~WarningsSuppressed();
  WarningsSuppressed(const WarningsSuppressed &) = delete;
  WarningsSuppressed &operator=(const WarningsSuppressed &) = delete;
};

/** Takes the warning template from WARN_FORMAT and opens WARN_LOGFILE; the run's warnings
 *  start afresh (forgetGivenWarnings). */
void initWarningFormat();
/** Forgets which warnings were given, as at the start of a run: each is given again once. */
void forgetGivenWarnings();

/** Gives the version string of an input file for "$version" in warnings.
 *  Installed by the driver once input files are known; without it the text is empty. */
typedef QCString (*WarningVersionLookup)(const char *fileName);
void setWarningVersionLookup(WarningVersionLookup lookup);

#endif
