#include "message.h"

#include <cstdarg>
#include <cstdio>

// not built yet: err writes to the WARN_LOGFILE stream once the warning setup exists
void err(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  fputs("Error: ", stderr);
  vfprintf(stderr, fmt, args);
  va_end(args);
}
