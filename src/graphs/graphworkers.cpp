// How many workers run the external renderers.

#include "graphworkers.h"

#include <algorithm>

#include "qthread.h"

int graphWorkerCount(int requested)
{
  int n = std::min(requested, 32);
  if (n == 0) n = std::max(QThread::idealThreadCount() + 1, 2);
  return std::max(n, 1);
}
