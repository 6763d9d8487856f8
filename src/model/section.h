#ifndef SECTION_H
#define SECTION_H

#include <vector>

#include "qcstring.h"
#include "sortdict.h"

class Definition;

/** A labelled section, subsection, paragraph or anchor of the documentation. */
struct SectionInfo
{
  enum SectionType
  {
    Page = 0,
    Section = 1,
    Subsection = 2,
    Subsubsection = 3,
    Paragraph = 4,
    Anchor = 5
  };

  SectionInfo(const char *f, const char *l, const char *t, SectionType st, int lev,
              const char *r = nullptr)
      : label(l), title(t), type(st), ref(r), fileName(f), level(lev)
  {
  }
  SectionInfo(const SectionInfo &) = default;
  SectionInfo &operator=(const SectionInfo &) = default;

  QCString label; // key in the section dictionaries
  QCString title;
  SectionType type;
  QCString ref;                     // tag file name for a label read from a tag file
  Definition *definition = nullptr; // symbol holding the label, not owned
  QCString fileName;
  bool generated = false; // made by the program; kept out of the tag file
  bool fromMarkdown = false; // a Markdown heading: opens at its own level under any parent
  int level;
};

/** The anchor records of an entry, in the order they were found.
 *
 *  While a scanner fills an entry the records belong to the global section
 *  dictionary and the list only refers to them; an entry read back from the
 *  entry store (or copied) has its own copies, which the list then owns. */
class SectionInfoList
{
public:
  explicit SectionInfoList(bool ownsItems = false) : m_owns(ownsItems) {}
  SectionInfoList(const SectionInfoList &) = delete;
  SectionInfoList &operator=(const SectionInfoList &) = delete;
  ~SectionInfoList() { clear(); }

  /** Appends \a si; deleted with the list when the list owns its items. */
  void append(SectionInfo *si) { m_items.push_back(si); }
  void clear()
  {
    if (m_owns)
      for (SectionInfo *si : m_items)
        delete si;
    m_items.clear();
  }
  bool ownsItems() const { return m_owns; }
  uint count() const { return static_cast<uint>(m_items.size()); }
  bool isEmpty() const { return m_items.empty(); }
  SectionInfo *at(uint i) const { return i < m_items.size() ? m_items[i] : nullptr; }
  std::vector<SectionInfo *>::const_iterator begin() const { return m_items.begin(); }
  std::vector<SectionInfo *>::const_iterator end() const { return m_items.end(); }

private:
  std::vector<SectionInfo *> m_items;
  bool m_owns;
};

/** Section records by label (case-sensitive), in insertion order. The global
 *  dictionary owns its records; the one of a symbol only refers to them. */
class SectionDict : public SDict<SectionInfo>
{
public:
  explicit SectionDict(int size) : SDict<SectionInfo>(size) {}
};

#endif
