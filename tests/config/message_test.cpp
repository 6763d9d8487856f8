/*
 * Pins the exact text that the warning, error and progress functions write, and whether it goes to
 * standard output, standard error or a log file. Each test hands a body to captured, which runs it
 * in a forked child and returns both streams as strings for the parent to compare. A body loads
 * the configuration, then sets options, and calls initWarningFormat before it warns. Options and
 * the record of warnings already given live in the child, so one call of captured does not affect
 * the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "config.h"
#include "debug.h"
#include "message.h"
#include "testutil.h"

// Runs \a body in a child with its standard output and error sent to files and
// returns what each received.
static bool captured(const std::function<void()> &body, std::string &out, std::string &errText)
{
  // The directory outlives the child, which leaves through _exit and so does not run this
  // destructor; the parent removes it after both files are read.
  TempDir dir;
  std::string o = dir.file("out"), e = dir.file("err");
  bool ok = inChild([&]() {
    // Only the child's streams are redirected, so gtest's own output in the parent stays where it
    // was.
    if (!freopen(o.c_str(), "w", stdout) || !freopen(e.c_str(), "w", stderr)) return false;
    body();
    return true;
  });
  // Both strings are overwritten, so a test may pass the same pair to several calls.
  out = readFile(o);
  errText = readFile(e);
  return ok;
}

TEST(Messages, WarningFormatAndGates)
{
  std::string out, errText;
  ASSERT_TRUE(captured(
      [] {
        Config::instance()->init();
        Config_getString("WARN_FORMAT") = "$file:$line: $text";
        initWarningFormat();
        warn("a.h", 12, "bad %s", "thing");
        warn(nullptr, 3, "no file");
        warn("b.h", 7, "mentions $line here");
        warn("d.h", 2, "ends its own line\n"); // one line end, not two
        // The text is not a format here: its %s must come out as written.
        warn_simple("c.h", 1, "ready text %s");
        // Neither a file prefix nor a line end is added by this call, which is why "Error: broken
        // 2" follows on the same line in the expected text.
        warn_uncond("plain %d", 1);
        err("broken %d\n", 2);
        msg("progress %d\n", 5);
      },
      out, errText));
  EXPECT_EQ(out, "progress 5\n");
  EXPECT_EQ(errText, "a.h:12: Warning: bad thing\n"
                     "<unknown>:3: Warning: no file\n"
                     "b.h:7: Warning: mentions $line here\n"
                     "d.h:2: Warning: ends its own line\n"
                     "c.h:1: Warning: ready text %s\n"
                     "Warning: plain 1Error: broken 2\n");

  ASSERT_TRUE(captured(
      [] {
        Config::instance()->init();
        Config_getString("WARN_FORMAT") = "[$version] $text at $file($line)";
        // Switches off warn and warn_simple, yet warn_undoc still gets through with its own option
        // on. In the same way QUIET silences msg but not err.
        Config_getBool("WARNINGS") = false;
        Config_getBool("WARN_IF_UNDOCUMENTED") = true;
        Config_getBool("WARN_IF_DOC_ERROR") = false;
        Config_getBool("QUIET") = true;
        initWarningFormat();
        warn("a.h", 1, "gated");
        warn_simple("a.h", 1, "gated");
        warn_doc_error("a.h", 1, "gated");
        warn_undoc("u.h", 4, "undocumented %s\n", "x"); // the format places the line end
        msg("silenced\n");
        err("still\n");
      },
      out, errText));
  EXPECT_EQ(out, "");
  // The brackets are empty because this child has set no version lookup.
  EXPECT_EQ(errText, "[] Warning: undocumented x at u.h(4)\nError: still\n");
}

// A text read once per output format, or in several passes, warns once: what counts is the
// file, the line and the text, whichever function gave it; a new run starts afresh.
TEST(Messages, EachWarningIsGivenOncePerRun)
{
  std::string out, errText;
  ASSERT_TRUE(captured(
      []
      {
        Config::instance()->init();
        Config_getString("WARN_FORMAT") = "$file:$line: $text";
        initWarningFormat();
        // Twelve calls give two lines. The first three calls of a pass end up with the same text,
        // since the comparison is made after formatting and without regard to a closing line end.
        for (int pass = 0; pass < 3; pass++)
        {
          warn("a.java", 3, "unable to resolve link to `%s'", "Nowhere");
          warn_doc_error("a.java", 3, "unable to resolve link to `Nowhere'\n");
          warn_simple("a.java", 3, "unable to resolve link to `Nowhere'");
          warn_undoc("a.java", 9, "Member f is not documented.");
        }
        // the same text at another line, in another file, or another text: each its own
        warn("a.java", 4, "unable to resolve link to `Nowhere'");
        warn("b.java", 3, "unable to resolve link to `Nowhere'");
        warn("a.java", 3, "unable to resolve link to `Elsewhere'");
        // what is not about a file and line is never held back
        err("twice\n");
        err("twice\n");
        initWarningFormat(); // the next run
        warn("a.java", 3, "unable to resolve link to `Nowhere'");
      },
      out, errText));
  EXPECT_EQ(errText, "a.java:3: Warning: unable to resolve link to `Nowhere'\n"
                     "a.java:9: Warning: Member f is not documented.\n"
                     "a.java:4: Warning: unable to resolve link to `Nowhere'\n"
                     "b.java:3: Warning: unable to resolve link to `Nowhere'\n"
                     "a.java:3: Warning: unable to resolve link to `Elsewhere'\n"
                     "Error: twice\nError: twice\n"
                     "a.java:3: Warning: unable to resolve link to `Nowhere'\n");
}

// A base's text read again for a member that inherits it gives no warning of its own; scopes
// nest, hold only on their thread, and what comes after them is given as usual.
TEST(Messages, SuppressedScopeGivesNoFileWarnings)
{
  std::string out, errText;
  ASSERT_TRUE(captured(
      []
      {
        Config::instance()->init();
        Config_getString("WARN_FORMAT") = "$file:$line: $text";
        initWarningFormat();
        {
          // The object needs a name: an unnamed temporary would be destroyed at the semicolon and
          // suppress nothing after it.
          WarningsSuppressed quiet;
          {
            // Leaving this inner scope must not lift the outer one, or the four warnings that
            // follow it would be printed.
            WarningsSuppressed inner;
            warn("d.java", 1, "inner");
          }
          warn("d.java", 2, "outer");
          warn_doc_error("d.java", 3, "doc error");
          warn_undoc("d.java", 4, "undocumented");
          warn_simple("d.java", 5, "simple");
          // Joined at once, so the worker warns while quiet is still alive and its line comes
          // before the error in the output.
          std::thread other([] { warn("g.dot", 1, "from a graph worker"); });
          other.join();
          err("an error is still given\n");
        }
        // held back inside the scope is not given: the same warning after it is its first
        warn("d.java", 2, "outer");
      },
      out, errText));
  EXPECT_EQ(errText, "g.dot:1: Warning: from a graph worker\n"
                     "Error: an error is still given\n"
                     "d.java:2: Warning: outer\n");
}

TEST(Messages, VersionOfTheFileNamed)
{
  std::string out, errText;
  ASSERT_TRUE(captured(
      []
      {
        Config::instance()->init();
        Config_getString("WARN_FORMAT") = "$file($version):$line $text";
        initWarningFormat();
        // The strcmp needs a real string, so the lookup must not be handed the null file name of
        // the third warning. An empty result leaves the parentheses empty.
        setWarningVersionLookup([](const char *file)
                                { return QCString(strcmp(file, "v.h") == 0 ? "1.2" : ""); });
        warn("v.h", 3, "versioned");
        warn("plain.h", 4, "no version");
        warn(nullptr, 5, "no file");
        // the file name and the message go in as written: neither is searched for the tags
        warn("$file.h", 6, "at $line, $version");
        // Replacing one tag after another in the growing text could turn this file name into
        // "7.php" and fill in the $line of the argument list.
        warn("$line.php", 7, "argument list of E::h(int $code, int $line=0, $text)");
      },
      out, errText));
  EXPECT_EQ(errText,
            "v.h(1.2):3 Warning: versioned\n"
            "plain.h():4 Warning: no version\n"
            "<unknown>():5 Warning: no file\n"
            "$file.h():6 Warning: at $line, $version\n"
            "$line.php():7 Warning: argument list of E::h(int $code, int $line=0, $text)\n");
}

TEST(Messages, LongWarningIsCut)
{
  std::string out, errText;
  ASSERT_TRUE(captured(
      [] {
        Config::instance()->init();
        Config_getString("WARN_FORMAT") = "$text";
        initWarningFormat();
        std::string big(6000, 'x');
        warn("f", 1, "%s", big.c_str());
      },
      out, errText));
  // The limit of 4095 characters includes the 9 of "Warning: ", which leaves 4086 of the 6000 x's.
  // The line end is added after the cut and is not lost.
  EXPECT_EQ(errText.size(), 4095u + 1u);
  EXPECT_EQ(errText.substr(0, 9), "Warning: ");
}

TEST(Messages, LogFileAndFallback)
{
  TempDir dir;
  std::string log = dir.file("warnings.log");
  // Existing contents show that the log is replaced and not appended to.
  writeFile(log, "old contents\n");
  std::string out, errText;
  ASSERT_TRUE(captured(
      [&] {
        Config::instance()->init();
        Config_getString("WARN_FORMAT") = "$file:$line: $text";
        Config_getString("WARN_LOGFILE") = log.c_str();
        initWarningFormat();
        warn("a.h", 2, "logged");
        err("also logged\n");
      },
      out, errText));
  EXPECT_EQ(errText, "");
  // Errors go to the log as well, not just warnings. The file can be read here because the child
  // flushes all streams before it exits.
  EXPECT_EQ(readFile(log), "a.h:2: Warning: logged\nError: also logged\n");

  ASSERT_TRUE(captured(
      [&] {
        Config::instance()->init();
        Config_getString("WARN_FORMAT") = "$file:$line: $text";
        // The directory does not exist, so the log cannot be opened and the warning has to appear
        // on stderr instead.
        Config_getString("WARN_LOGFILE") = (dir.path() + "/no/such/dir/log").c_str();
        initWarningFormat();
        warn("a.h", 2, "to stderr");
      },
      out, errText));
  EXPECT_EQ(errText, "a.h:2: Warning: to stderr\n");
}

TEST(Messages, LogFileNamedDashIsAFile)
{
  TempDir dir;
  std::string out, errText;
  ASSERT_TRUE(captured(
      [&]
      {
        // Changes the directory of the child only, so that the relative name "-" lands in the
        // temporary directory. If it fails, nothing is written and the last check reports it.
        if (chdir(dir.path().c_str()) != 0) return;
        Config::instance()->init();
        Config_getString("WARN_LOGFILE") = "-";
        initWarningFormat();
        warn("a.h", 1, "into the file");
      },
      out, errText));
  EXPECT_EQ(out, "");
  EXPECT_EQ(errText, "");
  EXPECT_EQ(readFile(dir.file("-")), "a.h:1: Warning: into the file\n");
}

// Graph workers report from their own threads: each message must reach the log whole.
TEST(Messages, MessagesFromThreadsDoNotInterleave)
{
  TempDir dir;
  std::string log = dir.file("warnings.log");
  // Thread numbers must stay a single digit to match the pattern below.
  const int threads = 8, perThread = 300;
  std::string out, errText;
  ASSERT_TRUE(captured(
      [&]
      {
        Config::instance()->init();
        Config_getString("WARN_LOGFILE") = log.c_str();
        initWarningFormat();
        // Long lines make it likelier that a message written in pieces would be caught.
        const std::string pad(200, 'p');
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; t++)
          workers.emplace_back(
              [&, t]
              {
                for (int i = 0; i < perThread; i++)
                {
                  // Thread and message number make each text different, so the rule that a warning
                  // is given once drops none of them and the full 8 * 300 = 2400 lines are
                  // expected.
                  if (i % 2)
                    err("thread %d message %d %s\n", t, i, pad.c_str());
                  else
                    warn("g.dot", i, "thread %d message %d %s", t, i, pad.c_str());
                }
              });
        // The workers use pad by reference, and destroying a thread that was not joined would end
        // the process.
        for (auto &w : workers)
          w.join();
      },
      out, errText));
  std::istringstream lines(readFile(log));
  std::string line;
  int count = 0;
  const std::regex whole(
      "(Error: |g\\.dot:[0-9]+: Warning: )thread [0-9] message [0-9]+ p{200}");
  while (std::getline(lines, line))
  {
    count++;
    // The pattern has to cover the whole line, so a fragment or two messages run together fail.
    EXPECT_TRUE(std::regex_match(line, whole)) << line;
  }
  EXPECT_EQ(count, threads * perThread);
}

TEST(Messages, TimePrefix)
{
  std::string out, errText;
  ASSERT_TRUE(captured(
      [] {
        Config::instance()->init();
        Debug::setFlag("time");
        msg("step\n");
      },
      out, errText));
  // "<seconds with three decimals> sec: step"
  ASSERT_GT(out.size(), 10u);
  size_t dot = out.find('.');
  // Stops here when there is no dot, since npos + 4 would wrap round to 3.
  ASSERT_NE(dot, std::string::npos);
  // Skips the dot and three digits: in "0.001 sec: step" the dot is at 1 and the rest starts at 5.
  EXPECT_EQ(out.substr(dot + 4), " sec: step\n");
}
