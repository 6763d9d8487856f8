#ifndef DRIVER_CHILDPROCESS_H
#define DRIVER_CHILDPROCESS_H

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace driver_test
{
// Options and the run's global collections keep their values for the whole process,
// as in the program; each case that changes them runs in a child process.
inline bool inChild(const std::function<bool()> &body)
{
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0)
  {
    bool ok = body();
    fflush(nullptr);
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace driver_test

#define EXPECT_IN_CHILD(...) EXPECT_TRUE(driver_test::inChild([&]() -> bool { __VA_ARGS__ }))

#endif
