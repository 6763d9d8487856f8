#ifndef PRE_H
#define PRE_H

#include "bufstr.h"

/** Prepares the preprocessor's global state at start-up; the current directory becomes the
 *  first include search directory. */
void initPreprocessor();
/** Frees the preprocessor's global state and the macro store at shut-down. */
void cleanUpPreprocessor();
/** Appends \a dir to the include search list when it names an existing directory. */
void addSearchDir(const char *dir);
/** Runs the C preprocessor over \a input (the text of \a fileName) and appends the result to
 *  \a output. Every line end of the input gives one line end of the output. */
void preprocessFile(const char *fileName, BufStr &input, BufStr &output);
/** Gives the text of the include file \a name in \a text (appended, as read from a file);
 *  false when there is no such file. */
using PreIncludeReader = bool (*)(const char *name, BufStr &text);
/** Makes #include take its files from \a reader, by the names as written, instead of
 *  searching the file system; null restores the search. For callers that keep their
 *  sources in memory. */
void setPreIncludeReader(PreIncludeReader reader);
/** Frees the preprocessor's scanner buffers once every file is parsed. */
void preFreeScanner();

#endif
