#ifndef PORTABLE_H
#define PORTABLE_H

#include <cstdint>
#include <cstdio>
#include <cstddef>
#include <string>

#include "qcstring.h"

/** Signed 64-bit file offset. */
typedef int64_t portable_off_t;

/** Runs \a command followed by a blank and \a args through "/bin/sh -c" and waits.
 *
 *  A command that contains a blank and does not start with a double quote is
 *  put between double quotes first, so a program path with blanks stays one
 *  word. The child reads its standard input from /dev/null. Returns the exit
 *  status of a normally ended child, the raw wait status of one ended by a
 *  signal, -1 when no child could be started and 127 when the shell cannot run
 *  (or the run is being interrupted). A null or blank command returns 1 and
 *  runs nothing.
 *  Safe to call from several threads at once.
 */
int portable_system(const char *command, const char *args, bool commandHasConsole = true);

/** As portable_system, but what the child writes to its standard output and error goes into
 *  \a output (at most the first 64 KiB) instead of to ours, so that a tool's own messages,
 *  or data it writes where it should not, never reach the terminal raw. The text passes
 *  through a file that is removed before the child starts, so nothing is left behind. */
int portable_systemCaptured(const char *command, const char *args, std::string &output);

/** Sends \a sig to every child that portable_system or portable_popen is running now,
 *  and to the processes it started in turn (each child leads its own process group).
 *  From then on no new child is started, and a child that was being started at that moment
 *  gets \a sig from the thread that started it.
 *
 *  Async-signal-safe: meant for an interrupt handler, which can then stop
 *  exactly the processes this program started instead of its whole group.
 */
void portable_signalChildren(int sig);

/** Waits until every child that portable_signalChildren stopped has ended, at most about
 *  \a ms milliseconds; then kills, with their process groups, the children still running and
 *  whatever an ended child left running in its group. Async-signal-safe. Once this returns,
 *  what these children were writing is finished or abandoned. */
void portable_waitForChildren(int ms);

/** Whether portable_signalChildren was called: the run is stopping and starts no child. */
bool portable_isStopping();

unsigned int portable_pid();

const char *portable_getenv(const char *variable);
/** Sets \a name to \a value (a null value counts as ""). */
void portable_setenv(const char *name, const char *value);
/** Removes the variable; a null or empty name, or one holding '=', is ignored. */
void portable_unsetenv(const char *variable);

FILE *portable_fopen(const char *fileName, const char *mode);
portable_off_t portable_fseek(FILE *f, portable_off_t offset, int whence);
portable_off_t portable_ftell(FILE *f);

/** Starts \a command through the shell with a pipe; null when it cannot be started.
 *  portable_signalChildren reaches the child until portable_pclose has waited
 *  for it; portable_pclose returns its raw wait status. */
FILE *portable_popen(const char *command, const char *type);
int portable_pclose(FILE *stream);

char portable_pathSeparator();
char portable_pathListSeparator();
const char *portable_ghostScriptCommand();
const char *portable_commandExtension();
bool portable_fileSystemIsCaseSensitive();
bool portable_isAbsolutePath(const char *fileName);

void portable_sleep(int ms);

/** Stop-watch for time spent waiting for external tools. */
void portable_sysTimerStart();
void portable_sysTimerStop();
double portable_getSysElapsedTime();

/** Character-set conversion; the open call gives (void*)-1 for an unsupported pair. */
void *portable_iconv_open(const char *tocode, const char *fromcode);
size_t portable_iconv(void *cd, const char **inbuf, size_t *inbytesleft, char **outbuf,
                      size_t *outbytesleft);
int portable_iconv_close(void *cd);

/** Quotes \a arg as one /bin/sh word in which no character keeps a meaning to the shell.
 *
 *  For file names and configured texts that go into a command line; the result
 *  is always single-quoted, an embedded ' is written as '\''.
 */
QCString portable_shellQuote(const char *arg);

/** The file the shell would start for \a program: the name itself when it holds a '/', else
 *  the first match on PATH. Empty when there is no such executable file. */
QCString portable_findExecutable(const char *program);

#endif
