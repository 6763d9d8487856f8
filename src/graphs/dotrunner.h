#ifndef DOTRUNNER_H
#define DOTRUNNER_H

#include <deque>
#include <utility>
#include <vector>

#include "qcstring.h"
#include "qthread.h"

struct IntermediateFileMark;

/** Work for the graph workers: built on the main thread, which copies every option the
 *  job needs, so a worker thread that runs it reads no configuration. */
class GraphJob
{
public:
  /** A graph file to remove once all runs are over. An empty file means nothing to remove. */
  struct CleanupItem
  {
    QCString path;
    QCString file;
    /** The file's place on the list of files an interrupt removes; taken off once removed. */
    IntermediateFileMark *mark = nullptr;
  };

  GraphJob() = default;
  virtual ~GraphJob() = default;
  GraphJob(const GraphJob &) = delete;
  GraphJob &operator=(const GraphJob &) = delete;

  /** Does the work; false (and the message) when it failed. */
  virtual bool run() = 0;
  /** What to remove once every job is over. */
  virtual CleanupItem cleanup() const { return {}; }
};

/** One graph file and the pictures and maps to make from it with the graph tool. */
class DotRunner : public GraphJob
{
public:

  /** A runner for the graph \a file with output directory \a path; with \a checkResult the
   *  image \a imageName is checked after a successful run. */
  DotRunner(const QCString &file, const QCString &path, bool checkResult,
            const QCString &imageName = QCString());
  ~DotRunner() override;

  /** Asks for \a output in the tool's \a format ("png", "cmapx", "pdf", ...). */
  void addJob(const char *format, const char *output);
  /** Keeps the graph file: it belongs to the user. */
  void preventCleanUp();
  /** The digest to store as \a baseName + ".md5" once every job has succeeded. */
  void setSignature(const QCString &baseName, const QCString &md5);
  /** Adds the jobs of \a other (a runner for the same graph file) that this one lacks. */
  void merge(const DotRunner &other);

  /** Runs the graph tool for every job; false (and the message) when a call failed. */
  bool run() override;
  CleanupItem cleanup() const override { return m_cleanupItem; }

  const QCString &file() const { return m_file; }
  /** The files the jobs make, in the order of the jobs. */
  const std::vector<QCString> &outputs() const { return m_outputs; }

private:
  std::vector<QCString> m_jobs;
  std::vector<QCString> m_formats;
  std::vector<QCString> m_outputs;
  QCString m_file;
  QCString m_path;
  bool m_checkResult;
  QCString m_imageName;
  bool m_cleanUp;
  /** While the graph file is to be removed after drawing, an interrupt removes it too. */
  IntermediateFileMark *m_mark = nullptr;
  CleanupItem m_cleanupItem;
  QCString m_dotExe;
  bool m_multiTargets;
  QCString m_imageFormat;
  QCString m_md5Base;
  QCString m_md5;
};

/** The conversion of EPS pictures into PDF files: one with epstopdf, several (class
 *  diagrams) through convertClassDiagramsToPdf. */
class PdfConversion : public GraphJob
{
public:
  PdfConversion(const QCString &eps, const QCString &pdf) { add(eps, pdf); }
  void add(const QCString &eps, const QCString &pdf) { m_pictures.emplace_back(eps, pdf); }
  size_t size() const { return m_pictures.size(); }
  bool run() override;

private:
  std::vector<std::pair<QCString, QCString>> m_pictures; // EPS name, PDF name
};

/** The jobs waiting for a worker; a null entry tells one worker to end. */
class DotRunnerQueue
{
public:
  void enqueue(GraphJob *job);
  /** Blocks until an entry is there, then takes the first one. */
  GraphJob *dequeue();
  /** The entries no worker has taken yet. */
  unsigned count() const;
  /** A worker is through with a job it took. */
  void jobDone();
  /** Blocks until every job enqueued so far is done. */
  void waitUntilDone();

private:
  QWaitCondition m_bufferNotEmpty;
  QWaitCondition m_allDone;
  std::deque<GraphJob *> m_queue;
  unsigned m_unfinished = 0; // jobs enqueued and not yet done
  mutable QMutex m_mutex;
};

/** A thread that runs jobs from the queue until it takes a null entry. */
class DotWorkerThread : public QThread
{
public:
  DotWorkerThread(int id, DotRunnerQueue *queue);
  ~DotWorkerThread() override;
  /** Removes the graph files this worker's runs recorded; call after the thread ended. */
  void cleanup();

protected:
  void run() override;

private:
  [[maybe_unused]] int m_id;
  DotRunnerQueue *m_queue;
  std::vector<GraphJob::CleanupItem> m_cleanupItems;
};

/** Removes the graph file of \a item, a relative name being taken in its directory. */
void removeCleanupItem(const GraphJob::CleanupItem &item);

#endif
