#ifndef QTHREAD_H
#define QTHREAD_H

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#ifdef __linux__
#include <sched.h>
#endif

/** Mutual exclusion lock. */
class QMutex
{
public:
  QMutex() = default;
  QMutex(const QMutex &) = delete;
  QMutex &operator=(const QMutex &) = delete;
  void lock() { m_mutex.lock(); }
  void unlock() { m_mutex.unlock(); }
  bool tryLock() { return m_mutex.try_lock(); }

private:
  friend class QWaitCondition;
  std::mutex m_mutex;
};

/** Holds a QMutex for the lifetime of the locker. */
class QMutexLocker
{
public:
  explicit QMutexLocker(QMutex *mutex) : m_mutex(mutex)
  {
    if (m_mutex) m_mutex->lock();
  }
  ~QMutexLocker()
  {
    if (m_mutex) m_mutex->unlock();
  }
  QMutexLocker(const QMutexLocker &) = delete;
  QMutexLocker &operator=(const QMutexLocker &) = delete;

private:
  QMutex *m_mutex;
};

/** Lets threads sleep until another one wakes them; used with a locked QMutex. */
class QWaitCondition
{
public:
  QWaitCondition() = default;
  QWaitCondition(const QWaitCondition &) = delete;
  QWaitCondition &operator=(const QWaitCondition &) = delete;

  /** Releases the locked \a mutex, sleeps until woken, then locks it again.
   *  Wake-ups may be spurious: callers wait in a loop on their own condition. */
  void wait(QMutex *mutex)
  {
    std::unique_lock<std::mutex> lock(mutex->m_mutex, std::adopt_lock);
    m_cond.wait(lock);
    lock.release(); // the caller still owns the mutex
  }
  void wakeOne() { m_cond.notify_one(); }
  void wakeAll() { m_cond.notify_all(); }

private:
  std::condition_variable m_cond;
};

/** A thread whose body is the overridden run().
 *
 *  start() reports failure through isRunning() staying false. A thread still
 *  running when the object is destroyed is waited for, since run() uses it;
 *  a subclass whose run() reads its own members calls wait() in its destructor.
 */
class QThread
{
public:
  QThread() = default;
  QThread(const QThread &) = delete;
  QThread &operator=(const QThread &) = delete;
  virtual ~QThread() { wait(); }

  /** Starts run() on a new thread; does nothing while one is running. */
  void start()
  {
    if (m_thread.joinable()) return;
    m_running = true;
    m_finished = false;
    try
    {
      m_thread = std::thread(
          [this]
          {
            run();
            m_finished = true;
            m_running = false;
          });
    }
    catch (...)
    {
      // no thread could be made (resource limits)
      m_running = false;
    }
  }
  /** Blocks until run() has returned; at once when no thread was started. */
  void wait()
  {
    if (m_thread.joinable()) m_thread.join();
  }
  bool isRunning() const { return m_running; }
  bool isFinished() const { return m_finished; }

  /** Processors this process may run on (a CPU set given by taskset or a container counts,
   *  not the machine's), else those the thread library reports; 1 when it cannot tell. */
  static int idealThreadCount()
  {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
    {
      int n = CPU_COUNT(&set);
      if (n > 0) return n;
    }
#endif
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : (int)n;
  }

protected:
  virtual void run() = 0;

private:
  std::thread m_thread;
  std::atomic<bool> m_running{false};
  std::atomic<bool> m_finished{false};
};

#endif
