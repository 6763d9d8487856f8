#ifndef INDEXLIST_H
#define INDEXLIST_H

class Definition;
class MemberDef;

/** The contents and keyword-index sinks (navigation tree, help projects), fed together. */
class IndexList
{
public:
  // not built yet: one level deeper in the contents tree of every enabled index writer
  void incContentsDepth() {}
  // not built yet: one level shallower in the contents tree of every enabled index writer
  void decContentsDepth() {}
  // not built yet: adds an entry at the current depth to every enabled index writer
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                       const char *anchor, bool separateIndex = false, bool addToNavIndex = false,
                       Definition *def = nullptr)
  {
    (void)isDir, (void)name, (void)ref, (void)file, (void)anchor, (void)separateIndex,
        (void)addToNavIndex, (void)def;
  }
};

#endif
