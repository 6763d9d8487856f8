#ifndef INDEXLIST_H
#define INDEXLIST_H

#include <memory>
#include <vector>

#include "indexintf.h"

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
  /** Registers an image written into the HTML output directory (name relative to it). */
  void addImageFile(const char *name)
  {
    // not built yet: passes the image name to every enabled index writer
    (void)name;
  }

  // not built yet: adds a keyword of the member to every enabled index writer
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor = nullptr,
                    const char *title = nullptr)
  {
    (void)context, (void)md, (void)sectionAnchor, (void)title;
  }
  /** Adds an enabled writer; the list owns it. */
  void addIndex(std::unique_ptr<IndexIntf> intf) { m_intfs.push_back(std::move(intf)); }
  void initialize()
  {
    for (auto &i : m_intfs) i->initialize();
  }
  void finalize()
  {
    for (auto &i : m_intfs) i->finalize();
  }

private:
  std::vector<std::unique_ptr<IndexIntf>> m_intfs;
};

#endif
