#ifndef EXTERNALTOOL_H
#define EXTERNALTOOL_H

#include <utility>
#include <vector>

#include "qcstring.h"

/** Whether \a program (a name looked up on PATH, or a path) can be started. When it cannot,
 *  the first call for that program in the run reports it with \a purpose (what is not made
 *  without it); later calls for the same program stay quiet, so that a missing tool gives
 *  one message and not one per picture. */
bool externalToolAvailable(const QCString &program, const char *purpose);

/** Runs \a command with \a args through the shell, timed, and gives its exit status. What
 *  this program printed so far goes out first, so the tool's own output follows it. */
int runExternalTool(const char *command, const char *args);

/** Runs the converter \a command with \a args through the shell and gives its exit status, with
 *  its output held back from the terminal: each line of text the tool wrote becomes a warning
 *  about \a file, the file it was converting (lines of binary data are left out, and a run
 *  being interrupted reports nothing of the tools it stopped). Safe on a graph worker. */
int runConverter(const char *command, const char *args, const QCString &file);

/** Converts the EPS picture \a eps into the PDF file \a pdf with epstopdf. The PDF is written
 *  under a temporary name and takes its own only when the tool succeeded, so that a failed or
 *  interrupted conversion never leaves a PDF that looks up to date. False, with the message,
 *  when the tool failed. Safe on a graph worker; the output's pictures go through
 *  DotManager::addPdfConversion, which runs this on the workers and times the wait. */
bool convertEpsToPdf(const QCString &eps, const QCString &pdf);

/** Converts each EPS picture of \a pictures (EPS name, PDF name) as convertEpsToPdf does,
 *  with the same PDF files as a result (their dates aside), but the class diagrams of this
 *  program among them in one Ghostscript run instead of an epstopdf and a Ghostscript run
 *  each: with thousands of diagrams the start-up of the tools costs far more than the
 *  conversion itself. What that run does not make is converted on its own, so a failure is
 *  reported as convertEpsToPdf reports it. Safe on a graph worker. */
void convertClassDiagramsToPdf(const std::vector<std::pair<QCString, QCString>> &pictures);

/** Remembers the working directory and restores it when it goes out of scope: the chart and
 *  formula tools run inside the output directory, and every way back out must undo that. */
class WorkingDirGuard
{
public:
  WorkingDirGuard();
  ~WorkingDirGuard();
  WorkingDirGuard(const WorkingDirGuard &) = delete;
  WorkingDirGuard &operator=(const WorkingDirGuard &) = delete;

private:
  QCString m_saved;
};

#endif
