/*
 * Checks what happens at the start and end of a run: the cleanup handlers, the timing statistics,
 * initialisation and the emptying of the global collections. Tests that end the process or change
 * its environment do so in a forked child, and the parent judges them by exit status, captured
 * standard output and the files left behind. The inChild() template here expects its body to end
 * the process; the shared helper used by the last test expects a returned verdict instead.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config.h"
#include "debug.h"
#include "driverstate.h"
#include "filecollect.h"
#include "filedef.h"
#include "filename.h"
#include "formula.h"
#include "config/testutil.h"
#include "parserintf.h"
#include "quorvex.h"
#include "startup.h"
#include "statistics.h"

namespace
{
/** Runs \a body in a child process whose standard output goes to \a outFile;
 *  returns the child's exit status, or -1 when it did not exit normally. */
template <class F> int inChild(const std::string &outFile, F body)
{
  // Text still buffered at the fork would be copied into the child and could be written twice.
  fflush(stdout);
  pid_t pid = fork();
  if (pid == 0)
  {
    int fd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // From here on standard output refers to the file. The original descriptor is no longer
    // needed, as the duplicate keeps the file open.
    dup2(fd, STDOUT_FILENO);
    close(fd);
    body();
    // _exit() runs no exit handlers, so a body that returns by mistake is not mistaken for a
    // normal end; 99 differs from the statuses the tests expect.
    _exit(99); // the body was expected to end the process itself
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal gives -1, so an interrupt that no handler caught cannot pass for
  // status 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Creates both store files on disk and records their names in the globals, so that the tests can
// see whether the handlers removed them.
void prepareStores(const TempDir &dir)
{
  Quorvex::entryDBFileName = dir.write("entries.db", "e").c_str();
  Quorvex::objDBFileName = dir.write("symbols.db", "s").c_str();
}
} // namespace

TEST(CleanupHandlers, InterruptRemovesBothStoresAndEndsWithStatusOne)
{
  TempDir dir;
  std::string out = dir / "stdout";
  // The parent is in the same process group: if the handler signalled the whole
  // group, this test process would be interrupted too.
  int status = inChild(out,
                       [&]
                       {
                         Config::instance()->init();
                         prepareStores(dir);
                         installCleanupHandlers();
                         raise(SIGINT);
                       });
  EXPECT_EQ(status, 1);
  // The exact comparison also shows that the handler for a normal exit does not add its
  // "Exiting..." line.
  EXPECT_EQ(readFile(out), "Cleaning up...\n");
  EXPECT_FALSE(exists(dir / "entries.db"));
  EXPECT_FALSE(exists(dir / "symbols.db"));
}

TEST(CleanupHandlers, InterruptWithoutStoreNamesRemovesNothing)
{
  TempDir dir;
  std::string out = dir / "stdout";
  std::string bystander = dir.write("bystander", "x");
  int status = inChild(out,
                       [&]
                       {
                         Config::instance()->init();
                         // Null names stand for a run interrupted before any store was named.
                         Quorvex::entryDBFileName = QCString();
                         Quorvex::objDBFileName = QCString();
                         installCleanupHandlers();
                         raise(SIGINT);
                       });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(readFile(out), "Cleaning up...\n");
  EXPECT_TRUE(exists(bystander));
}

TEST(CleanupHandlers, ExitRemovesTheStoresOnlyWhenTheRunDidNotComplete)
{
  struct Case
  {
    bool successful;
    const char *expectedOutput;
    bool storesRemain;
  };
  // An incomplete run prints the message and loses its stores; a completed one prints nothing and
  // keeps them.
  const Case cases[] = {{false, "Exiting...\n", false}, {true, "", true}};
  for (const Case &c : cases)
  {
    TempDir dir;
    std::string out = dir / "stdout";
    int status = inChild(out,
                         [&]
                         {
                           Config::instance()->init();
                           prepareStores(dir);
                           installCleanupHandlers();
                           // Set after the handlers are installed, so the flag has to be read when
                           // the process exits, not at installation.
                           g_successfulRun = c.successful;
                           // This must be exit() and not _exit(), because only exit() runs the
                           // registered handlers.
                           exit(c.successful ? 0 : 1);
                         });
    EXPECT_EQ(status, c.successful ? 0 : 1);
    EXPECT_EQ(readFile(out), c.expectedOutput);
    EXPECT_EQ(exists(dir / "entries.db"), c.storesRemain);
    EXPECT_EQ(exists(dir / "symbols.db"), c.storesRemain);
  }
}

TEST(Statistics, PrintsEveryStepWithoutTheTimePrefixAndKeepsTheFlag)
{
  Config::instance()->init();
  Statistics s;
  testing::internal::CaptureStdout();
  s.begin("Parsing files\n");
  s.end();
  s.begin("Writing output\n");
  s.end();
  // With this flag set, print() must still leave the time prefix out of its summary and must not
  // clear the flag for later messages.
  Debug::setFlag("time");
  s.print();
  // Read after print() but before the flag is cleared for the other tests; otherwise the check
  // would prove nothing.
  bool flagKept = Debug::isFlagSet(Debug::Time);
  Debug::clearFlag("time");
  std::string out = testing::internal::GetCapturedStdout();

  EXPECT_TRUE(flagKept);
  ASSERT_EQ(s.steps().size(), 2u);
  // Cuts off whatever was printed while the steps ran, so the checks below see the summary alone.
  std::string summary = out.substr(out.find("----------------------\n"));
  EXPECT_EQ(summary.find(" sec: "), std::string::npos) << summary;
  // The steps do no work, so the time taken is expected to stay below a tenth of a second.
  EXPECT_NE(summary.find("Spent 0.0"), std::string::npos) << summary;
  EXPECT_NE(summary.find(" seconds in Parsing files\nSpent "), std::string::npos) << summary;
  EXPECT_NE(summary.find(" seconds in Writing output\n"), std::string::npos) << summary;
}

TEST(InitQuorvex, CopiesLcAllIntoLangAndKeepsCNumbers)
{
  TempDir dir;
  std::string out = dir / "stdout";
  int status = inChild(out,
                       [&]
                       {
                         setenv("LC_ALL", "C.UTF-8", 1);
                         // A value that differs from LC_ALL, so that finding C.UTF-8 in LANG
                         // afterwards proves it was copied.
                         setenv("LANG", "xx", 1);
                         initQuorvex();
                         const char *lang = getenv("LANG");
                         // The decimal point shows that numbers keep the C format; a locale with a
                         // decimal comma would print 2,5.
                         printf("%s %.1f\n", lang ? lang : "(unset)", 2.5);
                         bool haveDefault = Quorvex::parserManager &&
                                            Quorvex::parserManager->getParser(".nothing");
                         printf("%s\n", haveDefault ? "default parser" : "no default parser");
                         // _exit() does not flush buffered output, so without this the parent
                         // would find the file empty.
                         fflush(stdout);
                         cleanUpQuorvex();
                         // Status 2 tells the parent that cleanUpQuorvex() left the parser manager
                         // in place.
                         _exit(Quorvex::parserManager ? 2 : 0);
                       });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readFile(out), "C.UTF-8 2.5\ndefault parser\n");
}

TEST(ClearAll, EmptiesTheFileNameAndFormulaCollectionsAndStatisticsNameThem)
{
  // The leading :: selects the shared helper, whose body returns true or false, rather than the
  // template above.
  EXPECT_TRUE(::inChild(
      [] {
        Config::instance()->init();
        initQuorvex();
        ensureFileNameCollections();
        auto *fn = new FileName("/src/a.c", "a.c");
        fn->append(new FileDef("/src/", "a.c"));
        // The list and the dictionary share one FileName, so emptying both must not delete it
        // twice. The include dictionary gets an object of its own.
        Quorvex::inputNameList->append(fn);
        Quorvex::inputNameDict->append("a.c", fn);
        Quorvex::includeNameDict->append("a.c", new FileName("/src/a.c", "a.c"));
        FormulaList formulas;
        FormulaDict byText, byName;
        Quorvex::formulaList = &formulas;
        Quorvex::formulaDict = &byText;
        Quorvex::formulaNameDict = &byName;
        auto f = std::make_unique<Formula>("$x^2$");
        // The dictionaries hold plain pointers, taken before the move below hands the formula to
        // the list, which owns it.
        byText.insert("$x^2$", f.get());
        byName.insert("\\form#0", f.get());
        formulas.append(std::move(f));
        ::testing::internal::CaptureStderr();
        // The statistics are captured before clearAll(), while the collections still have their
        // one entry.
        statistics();
        std::string stats = ::testing::internal::GetCapturedStderr();
        clearAll();
        bool ok = stats.find("--- inputNameDict stats ----\n1 entries\n") != std::string::npos &&
                  stats.find("--- mscFileNameDict stats ----\n") != std::string::npos &&
                  stats.find("--- formulaDict stats ----\n1 entries\n") != std::string::npos &&
                  stats.find("--- formulaNameDict stats ----\n1 entries\n") != std::string::npos &&
                  Quorvex::inputNameList->count() == 0 && Quorvex::inputNameDict->count() == 0 &&
                  Quorvex::includeNameDict->count() == 0 && formulas.count() == 0 &&
                  byText.find("$x^2$") == nullptr && byName.count() == 0;
        // The globals point to local objects, so they are reset before these go out of scope.
        Quorvex::formulaList = nullptr;
        Quorvex::formulaDict = nullptr;
        Quorvex::formulaNameDict = nullptr;
        cleanUpQuorvex();
        return ok;
      }));
}
