#ifndef LAYOUT_H
#define LAYOUT_H

// not built yet: writes the built-in layout definition to \a fileName as XML;
// reports a file it cannot create with err and returns false. Until then it
// writes nothing.
inline bool writeDefaultLayoutFile(const char *fileName)
{
  (void)fileName;
  return true;
}

class FTextStream;

/** The page layouts: which sections each kind of page shows, in which order. */
class LayoutDocManager
{
public:
  static LayoutDocManager &instance()
  {
    static LayoutDocManager theInstance;
    return theInstance;
  }
  // not built yet: loads the built-in default layout
  void init() {}
  // not built yet: reads a user layout file over the default layout
  void parse(FTextStream &t, const char *fileName)
  {
    (void)t;
    (void)fileName;
  }

private:
  LayoutDocManager() = default;
};

#endif
