#ifndef PRE_H
#define PRE_H

#include "bufstr.h"

// not built yet: prepares the preprocessor's global state at start-up.
inline void initPreprocessor() {}
// not built yet: frees the preprocessor's global state at teardown.
inline void cleanUpPreprocessor() {}
// not built yet: appends the absolute directory \a dir to the include search list.
inline void addSearchDir(const char *dir)
{
  (void)dir;
}


// not built yet: runs the C preprocessor over \a input (the text of \a fileName) and
// appends the result to \a output. Until then the text passes through unchanged.
inline void preprocessFile(const char *fileName, BufStr &input, BufStr &output)
{
  (void)fileName;
  output.addArray(input.data(), (int)input.curPos());
}
// not built yet: frees the preprocessor's scanner buffers once every file is parsed.
inline void preFreeScanner() {}

#endif
