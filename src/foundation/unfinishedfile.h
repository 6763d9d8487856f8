#ifndef UNFINISHEDFILE_H
#define UNFINISHEDFILE_H

#include "qcstring.h"
#include "qstrlist.h"

/** A file that is written under a temporary name beside its target and takes the target's
 *  name only once it is complete.
 *
 *  Pictures that a later run trusts because they exist, or because they are newer than their
 *  source, are made this way: a tool that fails or is interrupted half way then never leaves a
 *  broken file under the name a later run would keep. The temporary name stays in the same
 *  directory, so the rename never crosses a file system, and keeps the target's extension for
 *  tools that go by it. Until commit() or destruction the name is on a list that
 *  removeUnfinishedFiles() clears, which the interrupt handler calls.
 *  Safe to use from several threads at once.
 */
class UnfinishedFile
{
public:
  explicit UnfinishedFile(const QCString &target);
  /** The same with the temporary name \a name chosen by the caller, for a tool that names
   *  its outputs itself. */
  UnfinishedFile(const QCString &target, const QCString &name);
  ~UnfinishedFile();
  UnfinishedFile(const UnfinishedFile &) = delete;
  UnfinishedFile &operator=(const UnfinishedFile &) = delete;

  /** The temporary name to write to. */
  const QCString &name() const { return m_name; }
  const QCString &target() const { return m_target; }
  /** Renames the temporary file onto the target when it exists and is not empty; otherwise,
   *  or when the rename fails, removes it and leaves the target as it was. */
  bool commit();

private:
  QCString m_target;
  QCString m_name;
  int m_slot = -1;
};

/** Removes the files of every UnfinishedFile still open. Async-signal-safe: meant for the
 *  interrupt handler and the exit of a failed run. */
void removeUnfinishedFiles();

/** A file the run writes for its own use and removes once done with it, such as the input of
 *  a graph tool, listed by listIntermediateFile so that an interrupt removes it too. */
struct IntermediateFileMark;

/** Lists \a name for removeIntermediateFiles() until forgetIntermediateFile(mark) is called.
 *  Any number of files may be listed, from several threads at once. */
IntermediateFileMark *listIntermediateFile(const QCString &name);
/** Takes the file of \a mark off the list: it was removed, or is to be kept. Null is allowed. */
void forgetIntermediateFile(IntermediateFileMark *mark);
/** Removes every intermediate file still listed. Async-signal-safe: meant for the interrupt
 *  handler and the exit of a failed run. */
void removeIntermediateFiles();

/** Removes the temporaries that earlier runs, no longer running, left behind when they were
 *  killed: the stores "quorvex_<kind>_<pid>.tmp" directly in \a outputDir and the unfinished
 *  files "<stem>.tmp<pid>-<n><ext>" anywhere below the directories \a formatDirs. Files of a
 *  process that is still running, this one included, are left alone. */
void removeStaleTemporaries(const QCString &outputDir, const QStrList &formatDirs);

/** Whether \a name is a file with some content; an empty file is what a tool leaves when it
 *  stops between creating and writing it, so it never counts as made. */
bool isNonEmptyFile(const char *name);

#endif
