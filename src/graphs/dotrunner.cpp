// Graph jobs and the worker threads that run the graph tool on them.

#include "dotrunner.h"

#include <cstdio>
#include <memory>

#include "config.h"
#include "dotgraph.h"
#include "externaltool.h"
#include "message.h"
#include "portable.h"
#include "unfinishedfile.h"

namespace
{
/** The name under which the graph file \a file of the output directory \a path is removed. */
QCString cleanupName(const QCString &path, const QCString &file)
{
  QCString name = file;
  if (!portable_isAbsolutePath(name.data()) && !path.isEmpty())
  {
    name = path;
    if (name.right(1) != "/") name += "/";
    name += file;
  }
  return name;
}
} // namespace

DotRunner::DotRunner(const QCString &file, const QCString &path, bool checkResult,
                     const QCString &imageName)
    : m_file(file), m_path(path), m_checkResult(checkResult), m_imageName(imageName),
      m_cleanUp(Config_getBool("DOT_CLEANUP")), m_dotExe(Config_getString("DOT_PATH") + "dot"),
      m_multiTargets(Config_getBool("DOT_MULTI_TARGETS")),
      m_imageFormat(Config_getEnum("DOT_IMAGE_FORMAT"))
{
  // the graph file is written by now; an interrupt before it is drawn removes it
  if (m_cleanUp) m_mark = listIntermediateFile(cleanupName(m_path, m_file));
}

DotRunner::~DotRunner()
{
  // a stopping run leaves the file listed, for the interrupt to remove
  if (!portable_isStopping()) forgetIntermediateFile(m_mark);
}

void DotRunner::preventCleanUp()
{
  m_cleanUp = false;
  forgetIntermediateFile(m_mark);
  m_mark = nullptr;
}

void DotRunner::addJob(const char *format, const char *output)
{
  // Names reach the shell quoted: a file name can never become shell syntax.
  QCString job = QCString("-T") + format + " -o " + portable_shellQuote(output);
  for (const QCString &j : m_jobs)
    if (j == job) return;
  m_jobs.push_back(job);
  m_formats.push_back(format);
  m_outputs.push_back(output);
}

void DotRunner::setSignature(const QCString &baseName, const QCString &md5)
{
  m_md5Base = baseName;
  m_md5 = md5;
}

void DotRunner::merge(const DotRunner &other)
{
  for (size_t i = 0; i < other.m_jobs.size(); i++)
  {
    bool found = false;
    for (const QCString &j : m_jobs)
      if (j == other.m_jobs[i]) found = true;
    if (!found)
    {
      m_jobs.push_back(other.m_jobs[i]);
      m_formats.push_back(other.m_formats[i]);
      m_outputs.push_back(other.m_outputs[i]);
    }
  }
  if (!m_checkResult && other.m_checkResult)
  {
    m_checkResult = true;
    m_imageName = other.m_imageName;
  }
  if (!other.m_cleanUp) preventCleanUp();
  if (!other.m_md5.isEmpty()) setSignature(other.m_md5Base, other.m_md5);
}

bool DotRunner::run()
{
  // The tool writes under temporary names: an image or map that a later run finds is then
  // always complete, whether this run fails or is interrupted.
  std::vector<std::unique_ptr<UnfinishedFile>> files;
  std::vector<QCString> jobs;
  for (size_t i = 0; i < m_outputs.size(); i++)
  {
    files.push_back(std::make_unique<UnfinishedFile>(m_outputs[i]));
    jobs.push_back(QCString("-T") + m_formats[i] + " -o " +
                   portable_shellQuote(files.back()->name()));
  }
  QCString quotedFile = portable_shellQuote(m_file);
  std::vector<QCString> calls;
  if (m_multiTargets)
  {
    QCString args = quotedFile;
    for (const QCString &job : jobs)
      args += " " + job;
    calls.push_back(args);
  }
  else
  {
    for (const QCString &job : jobs)
      calls.push_back(quotedFile + " " + job);
  }
  for (const QCString &args : calls)
  {
    // an interrupted run starts no tool; its end is near and needs no message per graph
    if (portable_isStopping()) return false;
    int exitCode = runConverter(m_dotExe.data(), args.data(), m_file);
    if (exitCode != 0)
    {
      if (portable_isStopping()) return false; // the interrupt stopped the tool
      err("Problems running dot: exit code=%d, command='%s', arguments='%s'\n", exitCode,
          m_dotExe.data(), args.data());
      preventCleanUp(); // the graph file stays, to see what the tool did not take
      return false;
    }
  }
  for (const auto &f : files)
  {
    if (!f->commit())
    {
      err("Problems running dot: it wrote nothing into %s\n", f->target().data());
      preventCleanUp();
      return false;
    }
  }
  if (m_checkResult) checkDotResult(m_imageFormat, m_imageName);
  if (m_cleanUp)
  {
    m_cleanupItem = {m_path, m_file, m_mark};
    m_mark = nullptr;
  }
  // Only now is the picture there: a failed run keeps the old digest, so the next run
  // draws the graph again.
  if (!m_md5.isEmpty() && !writeMd5Signature(m_md5Base, m_md5))
    err("Could not write the digest file %s.md5\n", m_md5Base.data());
  return true;
}

bool PdfConversion::run()
{
  if (m_pictures.size() == 1) return convertEpsToPdf(m_pictures[0].first, m_pictures[0].second);
  convertClassDiagramsToPdf(m_pictures);
  return true;
}

void DotRunnerQueue::enqueue(GraphJob *job)
{
  QMutexLocker locker(&m_mutex);
  m_queue.push_back(job);
  if (job) m_unfinished++;
  m_bufferNotEmpty.wakeAll();
}

GraphJob *DotRunnerQueue::dequeue()
{
  QMutexLocker locker(&m_mutex);
  while (m_queue.empty())
    m_bufferNotEmpty.wait(&m_mutex);
  GraphJob *result = m_queue.front();
  m_queue.pop_front();
  return result;
}

unsigned DotRunnerQueue::count() const
{
  QMutexLocker locker(&m_mutex);
  return (unsigned)m_queue.size();
}

void DotRunnerQueue::jobDone()
{
  QMutexLocker locker(&m_mutex);
  if (m_unfinished > 0 && --m_unfinished == 0) m_allDone.wakeAll();
}

void DotRunnerQueue::waitUntilDone()
{
  QMutexLocker locker(&m_mutex);
  while (m_unfinished > 0)
    m_allDone.wait(&m_mutex);
}

DotWorkerThread::DotWorkerThread(int id, DotRunnerQueue *queue) : m_id(id), m_queue(queue) {}

DotWorkerThread::~DotWorkerThread()
{
  wait(); // run() uses the members
}

void DotWorkerThread::run()
{
  GraphJob *job;
  while ((job = m_queue->dequeue()))
  {
    job->run();
    GraphJob::CleanupItem item = job->cleanup();
    if (!item.file.isEmpty()) m_cleanupItems.push_back(item);
    m_queue->jobDone();
  }
}

void DotWorkerThread::cleanup()
{
  for (const GraphJob::CleanupItem &item : m_cleanupItems)
    removeCleanupItem(item);
}

void removeCleanupItem(const GraphJob::CleanupItem &item)
{
  if (item.file.isEmpty()) return;
  std::remove(cleanupName(item.path, item.file).data()); // a file that cannot be removed stays
  forgetIntermediateFile(item.mark);
}
