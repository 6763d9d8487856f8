// not built yet: the configured warning format, WARN_LOGFILE, QUIET and the
// WARNINGS / WARN_IF_* gates. Until then every message goes plainly to its stream.
#include "message.h"

#include <cstdarg>
#include <cstdio>

static void vprint(FILE *f, const char *prefix, const char *fmt, va_list args)
{
  if (prefix) fputs(prefix, f);
  vfprintf(f, fmt, args);
}

void msg(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vprint(stdout, nullptr, fmt, args); // not built yet: QUIET and the time prefix
  va_end(args);
}

static void vwarn(const char *file, int line, const char *fmt, va_list args)
{
  // not built yet: WARN_FORMAT template and the warning log
  char text[4096];
  vsnprintf(text, sizeof(text), fmt, args);
  fprintf(stderr, "%s:%d: Warning: %s\n", file ? file : "<unknown>", line, text);
}

void warn(const char *file, int line, const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vwarn(file, line, fmt, args);
  va_end(args);
}

void warn_undoc(const char *file, int line, const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vwarn(file, line, fmt, args);
  va_end(args);
}

void warn_doc_error(const char *file, int line, const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vwarn(file, line, fmt, args);
  va_end(args);
}

void warn_simple(const char *file, int line, const char *text)
{
  fprintf(stderr, "%s:%d: Warning: %s\n", file ? file : "<unknown>", line, text ? text : "");
}

void warn_uncond(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vprint(stderr, "Warning: ", fmt, args);
  va_end(args);
}

void err(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vprint(stderr, "Error: ", fmt, args);
  va_end(args);
}

void initWarningFormat()
{
  // not built yet: takes WARN_FORMAT and opens WARN_LOGFILE
}
