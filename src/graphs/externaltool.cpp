#include "externaltool.h"

#include <cstdio>
#include <set>
#include <string>

#include "message.h"
#include "portable.h"
#include "qdir.h"
#include "unfinishedfile.h"

namespace
{
// Programs already reported missing; only the main thread runs these tools.
std::set<std::string> g_reportedMissing;
} // namespace

bool externalToolAvailable(const QCString &program, const char *purpose)
{
  if (!portable_findExecutable(program.data()).isEmpty()) return true;
  std::string key = program.data() ? program.data() : "";
  if (g_reportedMissing.insert(key).second)
    err("The program '%s' cannot be started, so %s. Install it, or configure where it is.\n",
        program.data(), purpose);
  return false;
}

int runExternalTool(const char *command, const char *args)
{
  fflush(stdout);
  fflush(stderr);
  portable_sysTimerStart();
  int status = portable_system(command, args);
  portable_sysTimerStop();
  return status;
}

bool convertEpsToPdf(const QCString &eps, const QCString &pdf)
{
  UnfinishedFile out(pdf);
  QCString args = portable_shellQuote(eps) + " " + portable_shellQuote("--outfile=" + out.name());
  if (portable_system("epstopdf", args.data()) != 0 || !out.commit())
  {
    err("Problems running epstopdf. Check your TeX installation!\n");
    return false;
  }
  return true;
}

WorkingDirGuard::WorkingDirGuard() : m_saved(QDir::currentDirPath()) {}

WorkingDirGuard::~WorkingDirGuard()
{
  if (!m_saved.isEmpty()) QDir::setCurrent(m_saved);
}
