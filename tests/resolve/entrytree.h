#ifndef ENTRYTREE_H
#define ENTRYTREE_H

// An entry tree held in memory: every node keeps its entry (setEntry), so the passes walk it
// without an entry store.

#include <functional>
#include <memory>

#include "entry.h"

class EntryTree
{
public:
  EntryTree() : m_root(make(nullptr, Entry::EMPTY_SEC, "", SrcLangExt_Unknown, nullptr)) {}

  EntryNav *root() const { return m_root.get(); }

  /** Adds a child of \a parent (the root when null); \a fill may set further entry fields. */
  EntryNav *add(EntryNav *parent, int section, const char *name, SrcLangExt lang = SrcLangExt_Cpp,
                FileDef *fd = nullptr, const std::function<void(Entry &)> &fill = nullptr)
  {
    if (parent == nullptr) parent = m_root.get();
    auto nav = make(parent, section, name, lang, fd, fill);
    EntryNav *raw = nav.get();
    parent->addChild(std::move(nav));
    return raw;
  }

private:
  static std::unique_ptr<EntryNav> make(EntryNav *parent, int section, const char *name,
                                        SrcLangExt lang, FileDef *fd,
                                        const std::function<void(Entry &)> &fill = nullptr)
  {
    auto e = std::make_unique<Entry>();
    e->section = section;
    e->name = name;
    e->lang = lang;
    if (fill) fill(*e);
    auto nav = std::make_unique<EntryNav>(parent, e.get());
    nav->setFileDef(fd);
    nav->setEntry(std::move(e));
    return nav;
  }

  std::unique_ptr<EntryNav> m_root;
};

#endif
