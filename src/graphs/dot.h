#ifndef DOT_H
#define DOT_H

class MemberDef;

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

#endif
