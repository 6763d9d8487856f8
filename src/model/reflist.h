#ifndef REFLIST_H
#define REFLIST_H

#include <memory>
#include <vector>

#include "qcstring.h"
#include "sortdict.h"

/** One remark of a cross-reference list (to-do, test, bug, deprecated, user-defined). */
struct RefItem
{
  QCString text;                     // the remark (documentation markup)
  QCString listAnchor;               // anchor of the item on the list page
  QCString prefix;                   // written before the link to the symbol
  QCString name;                     // link target of the symbol
  QCString title;                    // link text of the symbol; the page's sort key
  QCString args;                     // written after the link
  std::vector<RefItem *> extraItems; // further remarks of the same symbol, not owned
  QCString key; // the symbol whose entry shows the remark; empty until one does
  QCString fileName; // where the remark was written, for warnings about it on the list page
  int lineNr = 0;
  QCString scope; // the class or namespace the remark's links resolve in; empty for global
};

/** Items grouped per symbol; sorted by title, ignoring case. Never owns its items. */
class SortedRefItems : public SDict<RefItem>
{
public:
  explicit SortedRefItems(int size) : SDict<RefItem>(size) {}
  int compareItems(const RefItem *r1, const RefItem *r2) const override
  {
    return qstricmp(r1->title, r2->title);
  }
};

/** A list of remarks collected from the documentation of many symbols into one page. */
class RefList
{
public:
  RefList(const char *listName, const char *pageTitle, const char *secTitle);
  ~RefList();
  RefList(const RefList &) = delete;
  RefList &operator=(const RefList &) = delete;

  /** Creates a new empty item and returns its id (1, 2, 3, ...). */
  int addRefItem();
  /** The item with that id, or null. */
  RefItem *getRefItem(int itemId);
  RefItem *getFirstRefItem();
  RefItem *getNextRefItem();
  /** Groups \a item under the symbol \a key for the page. */
  void insertIntoList(const char *key, RefItem *item);
  /** The documentation text of the list page; empty when no item was grouped. */
  QCString pageDocumentation();
  /** Builds the list page and adds it as a related page. */
  void generatePage();

  QCString listName() const { return m_listName; }
  QCString pageTitle() const { return m_pageTitle; }
  QCString sectionTitle() const { return m_secTitle; }

private:
  int m_id = 0;
  QCString m_listName;
  QCString m_pageTitle;
  QCString m_secTitle;
  std::unique_ptr<SortedRefItems> m_itemList;
  std::unique_ptr<SIntDict<RefItem>> m_dict; // owns the items
  uint m_iterPos = 0;
};

#endif
