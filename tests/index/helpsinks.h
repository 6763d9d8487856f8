#ifndef HELPSINKS_H
#define HELPSINKS_H

// Shared by the tests of the help-project writers: each case runs in a child process with
// fresh options and the HTML output in a temporary directory.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "config.h"
#include "config/testutil.h"
#include "indexintf.h"
#include "language.h"
#include "quorvex.h"

/** Runs \a body in a child with the options reset and HTML_OUTPUT set to \a dir; the
 *  child's exit status is returned (0 when no expectation failed). */
inline int runInOutput(const TempDir &dir, const std::function<void()> &body)
{
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0)
  {
    Config::instance()->init();
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    Quorvex::htmlFileExtension = ".html";
    setTranslator("english");
    body();
    fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

/** Standard output of \a cmd, with its exit status in \a rc. */
inline std::string runCommand(const std::string &cmd, int *rc = nullptr)
{
  std::string out;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  int status = pclose(p);
  if (rc) *rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  return out;
}

/** Whether xmllint reads \a path as well-formed XML; its complaints go to \a why. */
inline bool wellFormed(const std::string &path, std::string *why = nullptr)
{
  int rc = 0;
  std::string out = runCommand("xmllint --noout '" + path + "' 2>&1", &rc);
  if (why) *why = out;
  return rc == 0;
}

/** A contents item as the index writers report one; only name, file and anchor vary. */
inline void item(IndexIntf &s, const char *name, const char *file, const char *anchor = nullptr,
                 bool isDir = false, const char *ref = nullptr)
{
  s.addContentsItem(isDir, name, ref, file, anchor);
}

#endif
