#ifndef CONFIG_TESTUTIL_H
#define CONFIG_TESTUTIL_H

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "foundation/tempdir_fixture.h"

// Option values are kept for the whole run by the code under test, as the program
// does; each combination of options is therefore tried in a child process.
inline bool inChild(const std::function<bool()> &body)
{
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0)
  {
    bool ok = body();
    fflush(nullptr); // the warning log is flushed at exit only
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#define EXPECT_IN_CHILD(...) EXPECT_TRUE(inChild([&]() -> bool { __VA_ARGS__ }))

inline std::string readFile(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline bool exists(const std::string &path)
{
  return access(path.c_str(), F_OK) == 0;
}

inline void writeFile(const std::string &path, const std::string &text)
{
  std::ofstream out(path, std::ios::binary);
  out << text;
}

#endif
