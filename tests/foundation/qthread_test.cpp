#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

#include "qthread.h"

namespace
{
// The shape the graph workers use: one mutex and one wait condition around a
// queue, with a null entry telling one worker to stop.
class JobQueue
{
public:
  void enqueue(const int *job)
  {
    QMutexLocker lock(&m_mutex);
    m_queue.push_back(job);
    m_notEmpty.wakeAll();
  }
  const int *dequeue()
  {
    QMutexLocker lock(&m_mutex);
    while (m_queue.empty())
      m_notEmpty.wait(&m_mutex);
    const int *job = m_queue.front();
    m_queue.pop_front();
    return job;
  }

private:
  QMutex m_mutex;
  QWaitCondition m_notEmpty;
  std::deque<const int *> m_queue;
};

class Worker : public QThread
{
public:
  explicit Worker(JobQueue *q) : m_queue(q) {}
  ~Worker() override { wait(); }
  long long sum = 0;
  int count = 0;

protected:
  void run() override
  {
    while (const int *job = m_queue->dequeue())
    {
      sum += *job;
      count++;
    }
  }

private:
  JobQueue *m_queue;
};
} // namespace

TEST(QThread, WorkersDrainASharedQueue)
{
  JobQueue queue;
  std::vector<std::unique_ptr<Worker>> workers;
  for (int i = 0; i < 4; i++)
  {
    workers.push_back(std::make_unique<Worker>(&queue));
    workers.back()->start();
    EXPECT_TRUE(workers.back()->isRunning() || workers.back()->isFinished());
  }
  std::vector<int> jobs(1000);
  for (int i = 0; i < 1000; i++)
    jobs[i] = i + 1;
  for (const int &j : jobs)
    queue.enqueue(&j);
  for (size_t i = 0; i < workers.size(); i++)
    queue.enqueue(nullptr);

  long long total = 0;
  int count = 0;
  for (auto &w : workers)
  {
    w->wait();
    EXPECT_TRUE(w->isFinished());
    EXPECT_FALSE(w->isRunning());
    total += w->sum;
    count += w->count;
  }
  EXPECT_EQ(count, 1000);
  EXPECT_EQ(total, 1000LL * 1001 / 2);
}

TEST(QThread, WaitWithoutStartAndIdealCount)
{
  JobQueue queue;
  Worker idle(&queue);
  idle.wait(); // nothing started: returns at once
  EXPECT_FALSE(idle.isRunning());
  EXPECT_FALSE(idle.isFinished());
  EXPECT_GE(QThread::idealThreadCount(), 1);
}

#ifdef __linux__
TEST(QThread, IdealCountIsTheProcessorsThisProcessMayUse)
{
  // run on one processor only (as under taskset -c N or a one-CPU container): one worker's
  // worth, not the machine's count, else every external tool run starts on a shared core
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof(saved), &saved), 0);
  int first = 0;
  while (!CPU_ISSET(first, &saved))
    first++;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  int count = QThread::idealThreadCount();
  ASSERT_EQ(sched_setaffinity(0, sizeof(saved), &saved), 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(QThread::idealThreadCount(), CPU_COUNT(&saved));
}
#endif
