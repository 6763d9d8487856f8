#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <future>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>

#include "portable.h"
#include "tempdir_fixture.h"

extern char **environ;

TEST(PortableSystem, ExitStatuses)
{
  struct Case
  {
    const char *command;
    const char *args;
    int expected;
  } cases[] = {
      {"true", nullptr, 0},
      {"exit", "3", 3},
      {"  exit  ", "0", 0},
      {"/no/such/program", nullptr, 127}, // the shell's own status
      {"no-such-command-qvx", "-x", 127},
      {nullptr, nullptr, 1},
      {"   ", "exit 0", 1}, // nothing to run
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(portable_system(c.command, c.args), c.expected)
        << (c.command ? c.command : "(null)") << " " << (c.args ? c.args : "(null)");
  }
}

TEST(PortableSystem, KilledBySignalGivesRawWaitStatus)
{
  // $$ is the shell started for the command, so the direct child dies by the signal.
  int r = portable_system("kill", "-9 $$");
  EXPECT_NE(r, 0);
  EXPECT_TRUE(WIFSIGNALED(r));
  EXPECT_EQ(WTERMSIG(r), SIGKILL);
}

TEST(PortableSystem, CommandWithBlankIsQuotedArgumentsFollow)
{
  TempDir tmp;
  ASSERT_EQ(mkdir((tmp / "dir with blank").c_str(), 0755), 0);
  std::string out = tmp / "args.txt";
  std::string script =
      tmp.write("dir with blank/prog.sh", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$QVX_OUT\"\n");
  ASSERT_EQ(chmod(script.c_str(), 0755), 0);
  portable_setenv("QVX_OUT", out.c_str());

  // Surrounding blanks go, the path stays one word, the arguments follow one blank.
  EXPECT_EQ(portable_system(("  " + script + "  ").c_str(), "-x"), 0);
  EXPECT_EQ(TempDir::read(out), "-x|");

  // A command that already starts with a double quote is passed on unchanged.
  EXPECT_EQ(portable_system(("\"" + script + "\"").c_str(), "a 'b c'"), 0);
  EXPECT_EQ(TempDir::read(out), "a|b c|");

  EXPECT_EQ(portable_system(script.c_str(), nullptr), 0);
  EXPECT_EQ(TempDir::read(out), "|");
  portable_unsetenv("QVX_OUT");
}

/** Signals the children until the one started ends; prints how it ended and ends the process,
 *  which starts no child any more. */
[[noreturn]] static void signalARunningChild(const TempDir &tmp)
{
  std::string mark = tmp / "started";
  // The shell started for the command becomes the sleep, so the signal reaches it.
  std::string args = portable_shellQuote(mark.c_str()).str() + "; exec sleep 30";
  auto result =
      std::async(std::launch::async, [&] { return portable_system("touch", args.c_str()); });

  struct stat st;
  for (int i = 0; i < 500 && stat(mark.c_str(), &st) != 0; i++)
    portable_sleep(10);
  if (stat(mark.c_str(), &st) != 0) fprintf(stderr, "the child never started\n");

  // Keep signalling until the wait ends: the child may still be between touch and exec.
  while (result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
  {
    portable_signalChildren(SIGTERM);
  }
  int r = result.get();
  if (WIFSIGNALED(r) && WTERMSIG(r) == SIGTERM)
    fprintf(stderr, "child: terminated\n");
  else
    fprintf(stderr, "child: status %d\n", r);
  _exit(0);
}

TEST(PortableSystem, RunningChildrenCanBeSignalled)
{
  TempDir tmp;
  EXPECT_EXIT(signalARunningChild(tmp), testing::ExitedWithCode(0), "child: terminated\n");
}

/** Whether process \a pid has ended: gone, or a zombie nobody reaped yet. */
static bool hasEnded(pid_t pid)
{
  std::string stat = TempDir::read("/proc/" + std::to_string(pid) + "/stat");
  size_t close = stat.rfind(')');
  return close == std::string::npos || stat.compare(close + 1, 3, " Z ") == 0;
}

/** Stops the children as an interrupt handler does while a child that ignores the interrupt
 *  runs with a helper it started, then asks for another child; prints what became of them and
 *  ends the process, which starts no child any more. */
[[noreturn]] static void stopWhileAChildIgnoresTheInterrupt(const TempDir &tmp)
{
  const std::string mark = tmp / "started", helper = tmp / "helper", late = tmp / "late";
  std::string script = "trap '' INT; sleep 30 & echo $! > " +
                       portable_shellQuote(helper.c_str()).str() + "; touch " +
                       portable_shellQuote(mark.c_str()).str() + "; wait";
  std::string args = "-c " + portable_shellQuote(script.c_str()).str();
  auto result =
      std::async(std::launch::async, [&] { return portable_system("sh", args.c_str()); });
  struct stat st;
  for (int i = 0; i < 3000 && stat(mark.c_str(), &st) != 0; i++)
    portable_sleep(10);
  portable_signalChildren(SIGINT);
  portable_waitForChildren(300);
  int r = result.get();
  if (WIFSIGNALED(r) && WTERMSIG(r) == SIGKILL)
    fprintf(stderr, "child: killed\n");
  else
    fprintf(stderr, "child: status %d\n", r);
  pid_t helperPid = atoi(TempDir::read(helper).c_str());
  // a killed process may take a moment to go
  for (int i = 0; i < 200 && helperPid > 0 && !hasEnded(helperPid); i++)
    portable_sleep(10);
  fprintf(stderr, helperPid > 0 && hasEnded(helperPid) ? "helper: ended\n" : "helper: runs\n");
  if (helperPid > 0 && !hasEnded(helperPid)) kill(helperPid, SIGKILL);
  int lateStatus = portable_system("touch", portable_shellQuote(late.c_str()).data());
  fprintf(stderr, lateStatus == 127 && stat(late.c_str(), &st) != 0 ? "later child: none\n"
                                                                      : "later child: started\n");
  _exit(0);
}

// The stop of an interrupted run: a child that ignores the interrupt is killed once the grace
// is over, together with the helper it started, and a child asked for afterwards never starts.
TEST(PortableSystem, StoppedChildrenEndAndNoneStartsAfterwards)
{
  TempDir tmp;
  EXPECT_EXIT(stopWhileAChildIgnoresTheInterrupt(tmp), testing::ExitedWithCode(0),
              "child: killed\nhelper: ended\nlater child: none\n");
}

TEST(PortablePopen, ReadsOutputAndStatus)
{
  FILE *f = portable_popen("printf 'one\\ntwo'", "r");
  ASSERT_NE(f, nullptr);
  std::string text;
  char buf[64];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
    text.append(buf, n);
  EXPECT_EQ(portable_pclose(f), 0);
  EXPECT_EQ(text, "one\ntwo");

  f = portable_popen("exit 5", "r");
  ASSERT_NE(f, nullptr);
  int st = portable_pclose(f);
  EXPECT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 5);
}

TEST(PortableEnv, SetGetUnsetAndChildrenSeeIt)
{
  EXPECT_EQ(portable_getenv("QVX_ENV_T"), nullptr);
  portable_setenv("QVX_ENV_T", "v");
  ASSERT_NE(portable_getenv("QVX_ENV_T"), nullptr);
  EXPECT_STREQ(portable_getenv("QVX_ENV_T"), "v");
  portable_setenv("QVX_ENV_T", "a much longer value than before");
  EXPECT_STREQ(portable_getenv("QVX_ENV_T"), "a much longer value than before");
  portable_setenv("QVX_ENV_T", "s");
  EXPECT_STREQ(portable_getenv("QVX_ENV_T"), "s");
  EXPECT_EQ(portable_system("test", "\"$QVX_ENV_T\" = s"), 0);

  portable_setenv("QVX_ENV_T", nullptr);
  EXPECT_STREQ(portable_getenv("QVX_ENV_T"), "");

  // Names that cannot be variables change nothing.
  portable_setenv("QVX_ENV_T", "kept");
  portable_unsetenv("QVX_ENV_T=kept");
  portable_unsetenv("");
  portable_unsetenv(nullptr);
  portable_setenv("", "x");
  portable_setenv("A=B", "x");
  EXPECT_STREQ(portable_getenv("QVX_ENV_T"), "kept");
  EXPECT_EQ(portable_getenv("A"), nullptr);

  portable_unsetenv("QVX_ENV_T");
  EXPECT_EQ(portable_getenv("QVX_ENV_T"), nullptr);
  EXPECT_NE(portable_system("test", "-n \"${QVX_ENV_T+set}\""), 0);
}

TEST(PortableEnv, UnsetRemovesEveryEntryOfTheName)
{
  char e1[] = "QVX_DUP=1", e2[] = "QVX_OTHER=x", e3[] = "QVX_DUP=2", e4[] = "QVX_DUPX=3";
  char *arr[] = {e1, e2, e3, e4, nullptr};
  char **saved = environ;
  environ = arr;
  portable_unsetenv("QVX_DUP");
  environ = saved;
  EXPECT_EQ(arr[0], e2);
  EXPECT_EQ(arr[1], e4);
  EXPECT_EQ(arr[2], nullptr);
}

namespace
{
// Converts the whole input in one call; "<error>" when the converter refuses.
std::string convert(const char *to, const char *from, const std::string &in)
{
  void *cd = portable_iconv_open(to, from);
  if (cd == (void *)-1) return "<unsupported>";
  std::string out(in.size() * 4 + 16, '\0');
  const char *ip = in.data();
  size_t il = in.size();
  char *op = out.data();
  size_t ol = out.size();
  size_t r = portable_iconv(cd, &ip, &il, &op, &ol);
  EXPECT_EQ(portable_iconv_close(cd), 0);
  if (r == (size_t)-1) return "<error>";
  EXPECT_EQ(il, 0u);
  out.resize(out.size() - ol);
  return out;
}
} // namespace

TEST(PortableIconv, Conversions)
{
  using namespace std::string_literals;
  struct Case
  {
    const char *to, *from;
    std::string in, out;
  } cases[] = {
      {"UTF-8", "ISO-8859-1", "caf\xe9 \xdf", "caf\xc3\xa9 \xc3\x9f"},
      {"ISO-8859-1", "UTF-8", "caf\xc3\xa9 \xc3\x9f", "caf\xe9 \xdf"},
      {"UTF-8", "UTF-16",
       "\xff\xfe"s
       "A\0\xe9\0"s,
       "A\xc3\xa9"}, // little-endian mark
      {"UTF-8", "UTF-16",
       "\xfe\xff"s
       "\0A\0\xe9"s,
       "A\xc3\xa9"}, // big-endian mark
      {"UTF-16LE", "UTF-8", "A\xc3\xa9", "A\0\xe9\0"s},
      {"UTF-16BE", "UTF-8", "A\xc3\xa9", "\0A\0\xe9"s},
      {"ISO-8859-1", "UTF-8", "\xe2\x82\xac", "<error>"}, // no euro sign in Latin-1
      {"UTF-8", "UTF-8", "\xff", "<error>"},
      {"UTF-8", "NO-SUCH-CHARSET", "x", "<unsupported>"},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(convert(c.to, c.from, c.in), c.out) << c.from << " -> " << c.to;
  }
  // Round trip through UTF-8 and back.
  std::string latin;
  for (int i = 1; i < 256; i++)
    latin += (char)i;
  EXPECT_EQ(convert("ISO-8859-1", "UTF-8", convert("UTF-8", "ISO-8859-1", latin)), latin);
}

TEST(PortableShellQuote, NoCharacterKeepsAMeaning)
{
  EXPECT_EQ(portable_shellQuote("it's"), QCString("'it'\\''s'"));
  EXPECT_EQ(portable_shellQuote(nullptr), QCString("''"));

  TempDir tmp;
  std::string out = tmp / "word.txt";
  const char *names[] = {"plain",
                         "with blank",
                         "it's",
                         "\"double\"",
                         "$(touch pwn)",
                         "`touch pwn`",
                         "back\\slash\\",
                         "$HOME ${X} *",
                         "a;b|c&d>e",
                         "new\nline",
                         "",
                         "-n",
                         "'''",
                         "~user"};
  for (const char *name : names)
  {
    QCString args =
        QCString("%s ") + portable_shellQuote(name) + " > " + portable_shellQuote(out.c_str());
    EXPECT_EQ(portable_system("printf", args.data()), 0) << name;
    EXPECT_EQ(TempDir::read(out), name);
  }
  struct stat st;
  EXPECT_NE(stat((tmp / "pwn").c_str(), &st), 0);
  EXPECT_NE(stat("pwn", &st), 0);
}

TEST(Portable, LargeFileOffsets)
{
  TempDir tmp;
  FILE *f = portable_fopen((tmp / "big").c_str(), "w+b");
  ASSERT_NE(f, nullptr);
  const portable_off_t far = (portable_off_t)5 << 30; // beyond what 32 bits hold
  EXPECT_EQ(portable_fseek(f, far, SEEK_SET), 0);
  EXPECT_EQ(portable_ftell(f), far);
  fclose(f);
  EXPECT_EQ(portable_fopen((tmp / "missing/x").c_str(), "rb"), nullptr);
}

TEST(Portable, PathConventions)
{
  EXPECT_EQ(portable_pathSeparator(), '/');
  EXPECT_EQ(portable_pathListSeparator(), ':');
  EXPECT_STREQ(portable_commandExtension(), "");
  EXPECT_TRUE(portable_isAbsolutePath("/usr"));
  EXPECT_FALSE(portable_isAbsolutePath("usr/bin"));
  EXPECT_FALSE(portable_isAbsolutePath(""));
  EXPECT_FALSE(portable_isAbsolutePath(nullptr));
}

TEST(Portable, StopWatchAccumulates)
{
  double before = portable_getSysElapsedTime();
  portable_sysTimerStart();
  portable_sleep(30);
  portable_sysTimerStop();
  double once = portable_getSysElapsedTime() - before;
  EXPECT_GE(once, 0.025);
  EXPECT_LT(once, 5.0);
  portable_sysTimerStart();
  portable_sysTimerStop();
  EXPECT_GE(portable_getSysElapsedTime(), before + once);
}

TEST(PortableFindExecutable, PathsAndThePathVariable)
{
  TempDir dir;
  std::string exe = dir.write("tool", "#!/bin/sh\n");
  chmod(exe.c_str(), 0755);
  std::string plain = dir.write("plain", "data\n");
  mkdir((dir / "sub").c_str(), 0755);
  mkdir((dir / "sub/tool2").c_str(), 0755); // a directory is not a program
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", ("/no/such/dir:" + dir.path() + ":" + dir.path() + "/sub").c_str(), 1);
  struct Case
  {
    std::string program;
    std::string expected;
  } cases[] = {
      {exe, exe},    {plain, ""}, {dir / "missing", ""}, {"tool", exe}, {"plain", ""},
      {"tool2", ""}, {"", ""},
  };
  for (const Case &c : cases)
  {
    QCString found = portable_findExecutable(c.program.c_str());
    EXPECT_EQ(std::string(found.isEmpty() ? "" : found.data()), c.expected) << c.program;
  }
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_FALSE(portable_findExecutable("sh").isEmpty());
}
