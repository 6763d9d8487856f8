#ifndef DOT_H
#define DOT_H

class ClassDef;
class MemberDef;

/** The inheritance or collaboration graph of a class, drawn by the graph tool. */
class DotClassGraph
{
public:
  enum GraphType
  {
    Inheritance,
    Collaboration
  };
  // not built yet: collects the classes related to \a cd by inheritance or by use
  DotClassGraph(ClassDef *cd, GraphType t)
  {
    (void)cd;
    (void)t;
  }
  DotClassGraph(const DotClassGraph &) = delete;
  DotClassGraph &operator=(const DotClassGraph &) = delete;
  // not built yet: true when the class has no related class to draw; until then always
  bool isTrivial() const { return true; }
  // not built yet: true when the node count reaches DOT_GRAPH_MAX_NODES
  bool isTooBig() const { return false; }
};

/** The call graph of a function (inverse false) or its caller graph (inverse true). */
class DotCallGraph
{
public:
  // not built yet: follows the member references from the function to build the graph
  DotCallGraph(MemberDef *md, bool inverse)
  {
    (void)md;
    (void)inverse;
  }
  DotCallGraph(const DotCallGraph &) = delete;
  DotCallGraph &operator=(const DotCallGraph &) = delete;
  // not built yet: true when the start node has no edges; until then every graph is trivial
  bool isTrivial() const { return true; }
  // not built yet: true when the node count reaches DOT_GRAPH_MAX_NODES
  bool isTooBig() const { return false; }
};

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
