// The portability layer: processes, environment, files, time and iconv.

#include "portable.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <iconv.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "debug.h"

extern char **environ;

namespace
{
// Children that portable_system and portable_popen are running, one slot each: 0 is free,
// kStarting a child being started, else its process id. Plain lock-free atomics, so an
// interrupt handler may read them.
constexpr int kMaxChildren = 128;
constexpr pid_t kStarting = -1;
std::atomic<pid_t> g_children[kMaxChildren];
static_assert(std::atomic<pid_t>::is_always_lock_free);

// Set once the children were told to stop: no new child is started after that, so none
// can outlive the run and leave files behind.
std::atomic<bool> g_stopping{false};

int reserveSlot()
{
  for (int i = 0; i < kMaxChildren; i++)
  {
    pid_t expected = 0;
    if (g_children[i].compare_exchange_strong(expected, kStarting)) return i;
  }
  return -1;
}

void sleepMs(long ms)
{
  struct timespec pause = {ms / 1000, (ms % 1000) * 1000000};
  nanosleep(&pause, nullptr);
}

// Each child leads a process group of its own: the shell we start may run the
// tool as its own child, and an interrupt must reach that tool too.
struct ChildGroup
{
  posix_spawnattr_t attr;
  ChildGroup()
  {
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setpgroup(&attr, 0);
  }
  ~ChildGroup() { posix_spawnattr_destroy(&attr); }
  ChildGroup(const ChildGroup &) = delete;
  ChildGroup &operator=(const ChildGroup &) = delete;

  /** Starts the shell with \a argv in a slot of its own (stored in \a slot); the child gets
   *  the signal mask we had. ECANCELED once the run is stopping. */
  int spawn(pid_t *pid, const posix_spawn_file_actions_t *actions, char *const argv[], int *slot)
  {
    // The interrupt is blocked from taking the slot until the child is in it, so the
    // handler never runs on this thread while it waits for the slot to be settled.
    sigset_t interrupt, before;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigaddset(&interrupt, SIGTERM);
    sigaddset(&interrupt, SIGHUP);
    *slot = -1;
    for (;;)
    {
      pthread_sigmask(SIG_BLOCK, &interrupt, &before);
      if (g_stopping.load()) break;
      *slot = reserveSlot();
      if (*slot >= 0) break;
      // every slot taken: wait for a child to end rather than start one nobody can stop
      pthread_sigmask(SIG_SETMASK, &before, nullptr);
      sleepMs(1);
    }
    int rc = ECANCELED;
    if (*slot >= 0)
    {
      posix_spawnattr_setsigmask(&attr, &before);
      rc = posix_spawn(pid, "/bin/sh", actions, &attr, argv, environ);
      g_children[*slot].store(rc == 0 ? *pid : 0);
      if (rc != 0) *slot = -1;
      // A stop that began while the child was started may have missed it: tell it here.
      // (The handler stops first and reads the slots after, so one of the two sees the other.)
      else if (g_stopping.load()) kill(-*pid, SIGINT);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return rc;
  }
};

using Clock = std::chrono::steady_clock;
Clock::time_point g_time = Clock::now();
double g_sysElapsedTime = 0.0;
/** Waits for \a pid, forgetting its slot before it is reaped (so the id is forgotten before it
 *  can be reused and an interrupt never signals a stranger); the raw wait status or -1. */
int waitForChild(pid_t pid, int slot)
{
  siginfo_t info;
  int w;
  do
  {
    memset(&info, 0, sizeof(info));
    w = waitid(P_PID, (id_t)pid, &info, WEXITED | WNOWAIT);
  } while (w == -1 && errno == EINTR);
  // Once the run is stopping, what the child started and left running in its group is
  // stopped with it; the unreaped child keeps the group's id from being reused meanwhile.
  if (g_stopping.load()) kill(-pid, SIGKILL);
  if (slot >= 0) g_children[slot].store(0);
  int status = 0;
  pid_t r;
  do
  {
    r = waitpid(pid, &status, 0);
  } while (r == -1 && errno == EINTR);
  return r == -1 ? -1 : status;
}
} // namespace

namespace
{
/** A file with no name for a child's output: created and removed at once, so that an
 *  interrupted run leaves nothing; -1 when none can be made. */
int anonymousFile()
{
  const char *dir = getenv("TMPDIR");
  std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/quorvex-outXXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) unlink(name.data());
  return fd;
}

int runShell(const char *command, const char *args, int outputFd)
{
  if (command == nullptr) return 1;
  QCString cmd = QCString(command).stripWhiteSpace();
  if (cmd.isEmpty()) return 1; // nothing to run; the shell would just succeed
  if (cmd.at(0) != '"' && cmd.find(' ') != -1) cmd = "\"" + cmd + "\"";
  QCString fullCmd = cmd;
  if (args)
  {
    fullCmd += " ";
    fullCmd += args;
  }
  Debug::print(Debug::ExtCmd, 0, "Executing external command `%s`\n", fullCmd.data());

  char sh[] = "sh";
  char dashC[] = "-c";
  char *argv[] = {sh, dashC, fullCmd.data(), nullptr};
  // A child leads a process group of its own and so can never read the terminal; reading
  // from /dev/null ends at once where reading the terminal would wait for ever (a TeX
  // prompt, a tool asking a question).
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (outputFd >= 0)
  {
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);
  }
  pid_t pid = 0;
  ChildGroup group;
  int slot = -1;
  int rc = group.spawn(&pid, &actions, argv, &slot);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0)
  {
    // No process at all versus a shell that could not be executed.
    if (rc == EAGAIN || rc == ENOMEM) return -1;
    return 127;
  }
  int status = waitForChild(pid, slot);
  if (status == -1) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return status;
}
} // namespace

int portable_system(const char *command, const char *args, bool /*commandHasConsole*/)
{
  return runShell(command, args, -1);
}

int portable_systemCaptured(const char *command, const char *args, std::string &output)
{
  output.clear();
  int fd = anonymousFile();
  if (fd < 0) fd = open("/dev/null", O_WRONLY | O_CLOEXEC); // no room: the text is lost
  int rc = runShell(command, args, fd);
  if (fd < 0) return rc;
  std::string &text = output;
  if (lseek(fd, 0, SEEK_SET) == 0)
  {
    char buf[4096];
    const size_t limit = 64 * 1024;
    ssize_t n;
    while (text.size() < limit && (n = read(fd, buf, sizeof(buf))) > 0)
      text.append(buf, (size_t)std::min((size_t)n, limit - text.size()));
  }
  close(fd);
  return rc;
}

void portable_signalChildren(int sig)
{
  g_stopping.store(true);
  for (int i = 0; i < kMaxChildren; i++)
  {
    pid_t pid = g_children[i].load();
    if (pid > 0) kill(-pid, sig); // the child's group: the shell and what it runs
  }
}

namespace
{
/** Whether a child is being started or has not ended; it is not reaped here, the thread that
 *  started it still waits for it. */
bool childrenRunning()
{
  for (int i = 0; i < kMaxChildren; i++)
  {
    pid_t pid = g_children[i].load();
    if (pid == kStarting) return true;
    if (pid <= 0) continue;
    siginfo_t info;
    memset(&info, 0, sizeof(info));
    if (waitid(P_PID, (id_t)pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0)
      return true;
  }
  return false;
}

void waitWhileChildrenRun(int ms)
{
  for (int waited = 0; childrenRunning() && waited < ms; waited++)
    sleepMs(1);
}

void killChildGroups()
{
  for (int i = 0; i < kMaxChildren; i++)
  {
    pid_t pid = g_children[i].load();
    if (pid > 0) kill(-pid, SIGKILL);
  }
}
} // namespace

void portable_waitForChildren(int ms)
{
  waitWhileChildrenRun(ms);
  // What did not stop on the signal is killed, and so is what a stopped child left running in
  // its group; a child started at the last moment was signalled by its own thread.
  killChildGroups();
  waitWhileChildrenRun(1000);
  killChildGroups();
}

bool portable_isStopping()
{
  return g_stopping.load();
}

unsigned int portable_pid()
{
  return (unsigned int)getpid();
}

const char *portable_getenv(const char *variable)
{
  if (variable == nullptr) return nullptr;
  return getenv(variable);
}

void portable_setenv(const char *name, const char *value)
{
  if (name == nullptr || *name == '\0' || strchr(name, '=') != nullptr) return;
  setenv(name, value ? value : "", 1);
}

void portable_unsetenv(const char *variable)
{
  if (variable == nullptr || *variable == '\0' || strchr(variable, '=') != nullptr) return;
  unsetenv(variable);
}

FILE *portable_fopen(const char *fileName, const char *mode)
{
  if (fileName == nullptr || mode == nullptr) return nullptr;
  return fopen(fileName, mode);
}

portable_off_t portable_fseek(FILE *f, portable_off_t offset, int whence)
{
  return (portable_off_t)fseeko(f, (off_t)offset, whence);
}

portable_off_t portable_ftell(FILE *f)
{
  return (portable_off_t)ftello(f);
}

namespace
{
// Pipes started by portable_popen with their child, so that portable_pclose can wait
// for it and an interrupt can stop it like the children of portable_system.
struct PipeChild
{
  FILE *stream;
  pid_t pid;
  int slot;
};
std::mutex g_pipeMutex;
std::vector<PipeChild> g_pipeChildren;
} // namespace

FILE *portable_popen(const char *command, const char *type)
{
  if (command == nullptr || type == nullptr) return nullptr;
  bool reading = type[0] == 'r';
  if (!reading && type[0] != 'w') return nullptr;
  int fds[2];
  // Close-on-exec, so no other child inherits this pipe and keeps it open.
  if (pipe2(fds, O_CLOEXEC) != 0) return nullptr;
  int childEnd = reading ? fds[1] : fds[0];
  int ourEnd = reading ? fds[0] : fds[1];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, childEnd, reading ? STDOUT_FILENO : STDIN_FILENO);
  char sh[] = "sh";
  char dashC[] = "-c";
  std::string cmd = command;
  char *argv[] = {sh, dashC, cmd.data(), nullptr};
  pid_t pid = 0;
  ChildGroup group;
  int slot = -1;
  int rc = group.spawn(&pid, &actions, argv, &slot);
  posix_spawn_file_actions_destroy(&actions);
  close(childEnd);
  if (rc != 0)
  {
    close(ourEnd);
    return nullptr;
  }
  FILE *f = fdopen(ourEnd, reading ? "r" : "w");
  if (f == nullptr)
  {
    close(ourEnd);
    waitForChild(pid, slot);
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(g_pipeMutex);
  g_pipeChildren.push_back({f, pid, slot});
  return f;
}

int portable_pclose(FILE *stream)
{
  if (stream == nullptr) return -1;
  PipeChild child{nullptr, 0, -1};
  {
    std::lock_guard<std::mutex> lock(g_pipeMutex);
    for (auto it = g_pipeChildren.begin(); it != g_pipeChildren.end(); ++it)
    {
      if (it->stream == stream)
      {
        child = *it;
        g_pipeChildren.erase(it);
        break;
      }
    }
  }
  if (child.stream == nullptr) return -1; // not one of ours
  fclose(stream);
  return waitForChild(child.pid, child.slot);
}

char portable_pathSeparator()
{
  return '/';
}

char portable_pathListSeparator()
{
  return ':';
}

const char *portable_ghostScriptCommand()
{
  return "gs";
}

const char *portable_commandExtension()
{
  return "";
}

bool portable_fileSystemIsCaseSensitive()
{
  return true;
}

bool portable_isAbsolutePath(const char *fileName)
{
  return fileName != nullptr && fileName[0] == '/';
}

void portable_sleep(int ms)
{
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void portable_sysTimerStart()
{
  g_time = Clock::now();
}

void portable_sysTimerStop()
{
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - g_time).count();
  g_sysElapsedTime += (double)ms / 1000.0;
}

double portable_getSysElapsedTime()
{
  return g_sysElapsedTime;
}

void *portable_iconv_open(const char *tocode, const char *fromcode)
{
  if (tocode == nullptr || fromcode == nullptr) return (void *)-1;
  return (void *)iconv_open(tocode, fromcode);
}

size_t portable_iconv(void *cd, const char **inbuf, size_t *inbytesleft, char **outbuf,
                      size_t *outbytesleft)
{
  return iconv((iconv_t)cd, const_cast<char **>(inbuf), inbytesleft, outbuf, outbytesleft);
}

int portable_iconv_close(void *cd)
{
  return iconv_close((iconv_t)cd);
}

QCString portable_shellQuote(const char *arg)
{
  std::string r = "'";
  for (const char *p = arg ? arg : ""; *p; p++)
  {
    if (*p == '\'')
      r += "'\\''";
    else
      r += *p;
  }
  r += "'";
  return QCString(r);
}

namespace
{
bool isExecutableFile(const std::string &name)
{
  struct stat st;
  return stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(name.c_str(), X_OK) == 0;
}
} // namespace

QCString portable_findExecutable(const char *program)
{
  if (program == nullptr || *program == '\0') return QCString();
  std::string name = program;
  if (name.find('/') != std::string::npos)
    return isExecutableFile(name) ? QCString(program) : QCString();
  const char *path = getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin"; // the shell's default
  size_t start = 0;
  while (start <= dirs.size())
  {
    size_t end = dirs.find(portable_pathListSeparator(), start);
    if (end == std::string::npos) end = dirs.size();
    // an empty entry stands for the current directory, as for the shell
    std::string dir = end > start ? dirs.substr(start, end - start) : std::string(".");
    std::string candidate = dir + "/" + name;
    if (isExecutableFile(candidate)) return QCString(candidate);
    start = end + 1;
  }
  return QCString();
}
