#ifndef DOT_H
#define DOT_H

// not built yet: writes the font file the graph renderer uses into \a dir.
inline void writeQvxFont(const char *dir)
{
  (void)dir;
}
// not built yet: removes the font file of writeQvxFont from \a dir.
inline void removeQvxFont(const char *dir)
{
  (void)dir;
}

/** The queue of graph jobs collected while the pages are written. */
class DotManager
{
public:
  static DotManager *instance()
  {
    static DotManager theInstance;
    return &theInstance;
  }
  // not built yet: runs every queued graph job and patches the pages that show them
  bool run() { return true; }

private:
  DotManager() = default;
};

#endif
