#ifndef STATISTICS_H
#define STATISTICS_H

#include <vector>

#include "qtime.h"

/** Timings of the steps of a run: each step's message is printed when it begins,
 *  its duration recorded when it ends. */
class Statistics
{
public:
  struct stat
  {
    const char *name; ///< progress message of the step; carries its own newline
    double elapsed;   ///< seconds
  };

  /** Prints \a name with msg and starts timing a new step. */
  void begin(const char *name);
  /** Records the duration of the step begun last. */
  void end();
  /** Prints every step with its duration, without the "-d time" prefix. */
  void print();

  const std::vector<stat> &steps() const { return stats; }

private:
  std::vector<stat> stats;
  QTime time;
};

#endif
