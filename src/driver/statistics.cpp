// Timings of the steps of a run, printed with "-d time".

#include "statistics.h"

#include "debug.h"
#include "message.h"

void Statistics::begin(const char *name)
{
  msg("%s", name);
  stats.push_back({name, 0.0});
  time.restart();
}

void Statistics::end()
{
  if (stats.empty()) return;
  stats.back().elapsed = (double)time.elapsed() / 1000.0;
}

void Statistics::print()
{
  // The summary lines carry their own figures; a time prefix would only clutter them.
  bool restore = false;
  if (Debug::isFlagSet(Debug::Time))
  {
    Debug::clearFlag("time");
    restore = true;
  }
  msg("----------------------\n");
  for (const stat &s : stats)
    msg("Spent %.3f seconds in %s", s.elapsed, s.name);
  if (restore) Debug::setFlag("time");
}
