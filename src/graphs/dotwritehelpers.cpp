// Small steps of writing a graph that every graph writer shares.

#include "dotwritehelpers.h"

#include <cstdio>
#include <cstdlib>

#include "dot.h"
#include "dotrunner.h"
#include "message.h"
#include "portable.h"
#include "qdir.h"

void checkGraphOutputDir(const char *path)
{
  if (!QDir(path).exists())
  {
    err("Output dir %s does not exist!\n", path);
    exit(1);
  }
}

bool writeGraphText(const QCString &fileName, const QCString &text)
{
  // Binary mode keeps line ends untranslated, so the file holds exactly the bytes of the text.
  FILE *f = portable_fopen(fileName.data(), "wb");
  if (!f) return false;
  bool ok = fwrite(text.data(), 1, text.length(), f) == text.length();
  // fclose stands first so the file is closed even after a short write; its result counts because
  // buffered bytes may fail only here.
  ok = fclose(f) == 0 && ok;
  return ok;
}

void queueGraphRun(const QCString &absDotName, const QCString &absPath, bool checkResult,
                   const QCString &imageName,
                   const std::vector<std::pair<QCString, QCString>> &jobs,
                   const QCString &absBaseName, const QCString &md5)
{
  // The graph file must be written by now: with DOT_CLEANUP set, the constructor lists it for
  // removal on an interrupt.
  auto *runner = new DotRunner(absDotName, absPath, checkResult, imageName);
  for (const auto &job : jobs)
    runner->addJob(job.first.data(), job.second.data());
  // With an empty digest the run stores no .md5 file.
  runner->setSignature(absBaseName, md5);
  DotManager::instance()->addRun(runner);
}
