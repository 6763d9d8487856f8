#include "defgen.h"

#include "ftextstream.h"

void writeDEFString(FTextStream &t, const char *s)
{
  t << '\'';
  if (s)
  {
    const char *run = s; // start of the bytes not yet written
    const char *p = s;
    for (; *p; p++)
    {
      if (*p != '\'' && *p != '\\') continue;
      if (p > run) t.writeBlock(run, (uint)(p - run));
      t << '\\' << *p;
      run = p + 1;
    }
    if (p > run) t.writeBlock(run, (uint)(p - run));
  }
  t << '\'';
}
