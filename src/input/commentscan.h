#ifndef COMMENTSCAN_H
#define COMMENTSCAN_H

#include <unordered_map>
#include <string>

#include "qcstring.h"
#include "types.h"

class Entry;
class ParserInterface;

/** Scans one special comment and distributes its text over the brief, detailed and in-body
 *  documentation of \a curEntry, running the structural commands found in it.
 *
 *  \a position is the byte offset in \a comment to start from (0 for a new comment) and
 *  \a lineNr the line of that text. Returns true when the comment documents more than one
 *  thing: the caller then calls again with the same comment, the returned \a position and
 *  \a lineNr, and starts a new entry first when \a newEntryNeeded is set. Not re-entrant.
 */
bool parseCommentBlock(ParserInterface *parser, Entry *curEntry, const QCString &comment,
                       const QCString &fileName, int &lineNr, bool isBrief, bool isAutoBriefOn,
                       bool isInbody, Protection &prot, int &position, bool &newEntryNeeded);

// Groups and member groups. The language scanners tell where files and compound bodies
// begin and end, hand over every new entry, and report "@{" and "@}" markers written as
// separate comments; markers inside documentation comments are handled by the scanner.
// The state lasts for one file.

void groupEnterFile(const char *fileName, int line);
void groupLeaveFile(const char *fileName, int line);
void groupEnterCompound(const char *fileName, int line, const char *name);
void groupLeaveCompound(const char *fileName, int line, const char *name);
/** "@{": opens an auto group after a group definition, otherwise a member group. */
void openGroup(Entry *e, const char *fileName, int line);
/** "@}"; \a foundInline is false for a marker a language scanner found in the code, after
 *  it had already given its current entry the group being closed. */
void closeGroup(Entry *e, const char *fileName, int line, bool foundInline);
/** Gives a new entry the open member group and the innermost auto group. */
void initGroupInfo(Entry *e);

/** A command handler of the comment scanner; true asks to split the block at the command. */
using DocCmdFunc = bool (*)(const QCString &name);

/** The comment scanner's table of the commands it knows, looked up by exact name. */
class DocCmdMapper
{
public:
  struct Cmd
  {
    DocCmdFunc func; // null: the command is left for the markup engine
    bool endsBrief;
  };

  /** The command called \a name (without command character), or null. */
  static const Cmd *map(const char *name);
  /** Number of commands in the table. */
  static int count();

private:
  DocCmdMapper();
  static DocCmdMapper *instance();
  std::unordered_map<std::string, Cmd> m_map;
};

#endif
