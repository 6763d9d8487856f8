#ifndef MESSAGE_H
#define MESSAGE_H

#if defined(__GNUC__)
#define QVX_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define QVX_PRINTF(f, a)
#endif

/** Progress text on standard output (unless QUIET). */
void msg(const char *fmt, ...) QVX_PRINTF(1, 2);
/** Warning about \a file at \a line in the configured warning format. */
void warn(const char *file, int line, const char *fmt, ...) QVX_PRINTF(3, 4);
void warn_undoc(const char *file, int line, const char *fmt, ...) QVX_PRINTF(3, 4);
void warn_doc_error(const char *file, int line, const char *fmt, ...) QVX_PRINTF(3, 4);
void warn_simple(const char *file, int line, const char *text);
/** "Warning: " and the text, never gated. */
void warn_uncond(const char *fmt, ...) QVX_PRINTF(1, 2);
/** "Error: " and the text, never gated. */
void err(const char *fmt, ...) QVX_PRINTF(1, 2);
/** Takes the warning template and opens the warning log. */
void initWarningFormat();

#endif
