#ifndef QTIME_H
#define QTIME_H

#include <chrono>

/** Stop-watch with millisecond resolution on the monotonic clock.
 *  It runs from construction, so elapsed() is meaningful even before start(). */
class QTime
{
public:
  QTime() : m_start(Clock::now()) {}
  /** Starts counting from now. */
  void start() { m_start = Clock::now(); }
  /** Milliseconds since the last start, and starts again. */
  int restart()
  {
    Clock::time_point now = Clock::now();
    int ms = toMillis(now - m_start);
    m_start = now;
    return ms;
  }
  /** Milliseconds since the last start. */
  int elapsed() const { return toMillis(Clock::now() - m_start); }

private:
  using Clock = std::chrono::steady_clock;
  static int toMillis(Clock::duration d)
  {
    return (int)std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  }
  Clock::time_point m_start;
};

#endif
