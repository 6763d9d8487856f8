#ifndef FILENAMES_H
#define FILENAMES_H

#include "qcstring.h"
#include "types.h"

class QDir;

/** Makes any symbol name safe as a file name (see the replacement table in the .cpp). */
QCString escapeCharsInString(const char *name, bool allowDots, bool allowUnderscore = false);
/** \a name when shorter than 128 bytes, else its first 96 bytes followed by the MD5 digest of
 *  the whole of it (128 bytes): the same name always gives the same result. */
QCString shortenFileName(const QCString &name);
/** The output file base name (no extension) of a symbol name, with its CREATE_SUBDIRS prefix. */
QCString convertNameToFile(const char *name, bool allowDots = false, bool allowUnderscore = false);
/** "../../" for a file in a CREATE_SUBDIRS sub-directory, else empty. */
QCString relativePathToRoot(const char *name);
/** Creates d0..df and their d00..dff children below \a d when CREATE_SUBDIRS is YES. */
void createSubDirs(QDir &d);
QCString stripFromPath(const QCString &path);
QCString stripFromIncludePath(const QCString &path);
/** Number of leading characters to skip when sorting \a name into an index (IGNORE_PREFIX). */
int getPrefixIndex(const QCString &name);
/** The target attribute for external links (EXT_LINKS_IN_WINDOW), with a trailing blank. */
QCString externalLinkTarget();
bool protectionLevelVisible(Protection prot);
/** Removes the indentation common to all lines of \a s (tabs expand with TAB_SIZE). */
QCString stripIndentation(const QCString &s);

/** MD5 digest of \a len bytes as 32 lower-case hexadecimal digits. */
QCString md5Hex(const char *data, size_t len);

/** The output directory that option \a option names, \a dir, made when it does not exist yet
 *  (relative to the current directory), as an absolute path; an empty \a dir is the current
 *  directory. One that cannot be made is fatal: the message names the option and the reason,
 *  and the program ends after the clean-up of setFatalExitCleanUp. */
QCString makeOutputDirectory(const char *option, const QCString &dir);
/** What runs before the program ends because an output directory cannot be made. */
void setFatalExitCleanUp(void (*cleanUp)());

#endif
