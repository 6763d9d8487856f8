#ifndef PARSEPIPELINE_H
#define PARSEPIPELINE_H

#include "qcstring.h"
#include "qstrlist.h"

class Entry;
class EntryNav;
class FileDef;
class FileStorage;
class ParserInterface;

/** The extension by which a parser is chosen: the text from the last "." of the
 *  whole name on (".b/c" for "a.b/c"), or ".no_extension". */
QCString parserExtension(const char *fn);

/** The parser registered for the extension of \a fn, or the default parser. */
ParserInterface *getParserForFile(const char *fn);

/** Reads, preprocesses and comment-normalises one file, hands it to \a parser, and
 *  stores the entries it made below \a rootNav in \a storage. A file that cannot be
 *  read is reported and left unparsed; gives false then. */
bool parseFile(ParserInterface *parser, Entry *root, EntryNav *rootNav, FileStorage *storage,
               FileDef *fd, const char *fn, bool sameTu, QStrList &filesInSameTu);

/** Parses every file of g_inputFiles, in order, into the entry store \a storage. */
void parseFiles(Entry *root, EntryNav *rootNav, FileStorage *storage);

#endif
