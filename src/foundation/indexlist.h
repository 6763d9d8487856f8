#ifndef INDEXLIST_H
#define INDEXLIST_H

#include <memory>
#include <vector>

#include "indexintf.h"

/** The contents and keyword-index sinks (navigation tree, help projects), fed together: every
 *  call reaches each sink in the order they were added. */
class IndexList : public IndexIntf
{
public:
  IndexList() = default;
  /** Deletes the sinks in the order they were added. */
  ~IndexList() override;
  IndexList(const IndexList &) = delete;
  IndexList &operator=(const IndexList &) = delete;

  /** Appends \a intf; the list owns it. */
  void addIndex(std::unique_ptr<IndexIntf> intf) { m_intfs.push_back(std::move(intf)); }
  /** While disabled, the contents, keyword and file calls reach no sink. */
  void disable() { m_enabled = false; }
  void enable() { m_enabled = true; }
  bool isEnabled() const { return m_enabled; }

  void initialize() override { forward(Control, &IndexIntf::initialize); }
  void finalize() override;
  void incContentsDepth() override { forward(Content, &IndexIntf::incContentsDepth); }
  void decContentsDepth() override { forward(Content, &IndexIntf::decContentsDepth); }
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                       const char *anchor, bool separateIndex = false, bool addToNavIndex = false,
                       Definition *def = nullptr) override
  {
    forward(Content, &IndexIntf::addContentsItem, isDir, name, ref, file, anchor, separateIndex,
            addToNavIndex, def);
  }
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor = nullptr,
                    const char *title = nullptr) override
  {
    forward(Content, &IndexIntf::addIndexItem, context, md, sectionAnchor, title);
  }
  void addIndexFile(const char *name) override { forward(Content, &IndexIntf::addIndexFile, name); }
  void addImageFile(const char *name) override { forward(Content, &IndexIntf::addImageFile, name); }
  void addStyleSheetFile(const char *name) override
  {
    forward(Content, &IndexIntf::addStyleSheetFile, name);
  }

private:
  enum Gate
  {
    Content, // dropped while the list is disabled
    Control, // initialize: reaches the sinks whether enabled or not
    Final    // finalize
  };
  /** Calls \a op with \a args on every sink, as \a gate allows. Once finalize has begun
   *  only finalize gets through: what a sink reports from its own finalize must not reach
   *  writers whose files are already closed. */
  template <class... Params, class... Args>
  void forward(Gate gate, void (IndexIntf::*op)(Params...), Args &&...args)
  {
    if (m_finalizing && gate != Final) return;
    if (gate == Content && !m_enabled) return;
    for (auto &intf : m_intfs)
      (intf.get()->*op)(args...);
  }

  std::vector<std::unique_ptr<IndexIntf>> m_intfs;
  bool m_enabled = true;
  bool m_finalizing = false;
};

#endif
