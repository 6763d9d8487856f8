#ifndef E2EUTIL_H
#define E2EUTIL_H

// Running the built program as a user does: in a directory of its own, with its
// standard input, output and error in files.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "config/testutil.h"

struct RunResult
{
  int status; //!< exit status, -1 when the program did not exit normally
  std::string out;
  std::string err;
};

/** Runs quorvex with \a args (shell words) in \a dir, standard input from \a input. */
inline RunResult runQuorvex(const TempDir &dir, const std::string &args,
                            const std::string &input = "")
{
  dir.write(".stdin", input);
  std::string cmd =
      "cd '" + dir.path() + "' && '" QUORVEX_BIN "' " + args + " <.stdin >.stdout 2>.stderr";
  int raw = system(cmd.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, TempDir::read(dir / ".stdout"),
          TempDir::read(dir / ".stderr")};
}

inline bool contains(const std::string &text, const std::string &part)
{
  return text.find(part) != std::string::npos;
}

/** How often \a part occurs in \a text, overlaps included. */
inline int countOf(const std::string &text, const std::string &part)
{
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
    n++;
  return n;
}

/** What the shell command \a cmd writes on its standard output; its exit status in \a status
 *  when given (-1 when it did not exit normally). */
inline std::string capture(const std::string &cmd, int *status = nullptr)
{
  std::string out;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  int rc = pclose(p);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

/** The lines of \a text, without their line ends. */
inline std::vector<std::string> lines(const std::string &text)
{
  std::vector<std::string> result;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    result.push_back(line);
  return result;
}

#endif
