#ifndef PRE_H
#define PRE_H

// not built yet: prepares the preprocessor's global state at start-up.
inline void initPreprocessor() {}
// not built yet: frees the preprocessor's global state at teardown.
inline void cleanUpPreprocessor() {}
// not built yet: appends the absolute directory \a dir to the include search list.
inline void addSearchDir(const char *dir)
{
  (void)dir;
}

#endif
