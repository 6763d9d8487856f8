#include "reflist.h"

#include "definition.h"
#include "util.h"

RefList::RefList(const char *listName, const char *pageTitle, const char *secTitle)
    : m_listName(listName), m_pageTitle(pageTitle), m_secTitle(secTitle)
{
}

RefList::~RefList() = default;

int RefList::addRefItem()
{
  if (!m_dict)
  {
    m_dict = std::make_unique<SIntDict<RefItem>>(1009);
    m_dict->setAutoDelete(true);
  }
  m_id++;
  m_dict->append(m_id, new RefItem);
  return m_id;
}

RefItem *RefList::getRefItem(int itemId)
{
  return m_dict ? m_dict->find(itemId) : nullptr;
}

// Items are walked in the order they were made.
RefItem *RefList::getFirstRefItem()
{
  m_iterPos = 0;
  return m_dict ? m_dict->at(0) : nullptr;
}

RefItem *RefList::getNextRefItem()
{
  if (!m_dict) return nullptr;
  return m_dict->at(++m_iterPos);
}

void RefList::insertIntoList(const char *key, RefItem *item)
{
  if (!m_itemList) m_itemList = std::make_unique<SortedRefItems>(1009);
  RefItem *ri = m_itemList->find(key);
  if (ri == nullptr)
  {
    m_itemList->append(key, item);
  }
  else if (ri != item)
  {
    for (RefItem *extra : ri->extraItems)
      if (extra == item) return;
    ri->extraItems.push_back(item);
  }
}

namespace
{
/** \a s as plain text of the page's documentation: every character the markup reads as a
 *  command, a tag, an entity or the end of a quoted text is escaped, and line ends become
 *  blanks. A symbol's name and argument list (operator<, std::vector<T>, "..." literals)
 *  must show as they are, and must not end the link text early. */
QCString asPlainText(const QCString &s)
{
  QCString out;
  for (uint i = 0; i < s.length(); i++)
  {
    char c = s.at(i);
    switch (c)
    {
    case '\\':
    case '@':
    case '<':
    case '>':
    case '&':
    case '$':
    case '#':
    case '%':
    case '"':
      out += '\\';
      out += c;
      break;
    case '\n':
    case '\r':
      out += ' ';
      break;
    default:
      out += c;
      break;
    }
  }
  return out;
}
/** The marker that makes warnings about \a item's text name where it was written rather than
 *  a line of the list page; empty when that is not known. */
QCString sourceLocation(const RefItem *item)
{
  return docFileLineMarker(item->fileName, item->lineNr);
}

/** The marker that makes the text that follows resolve its links in \a scope, when the text
 *  before it resolved them in another one (\a current, which it updates). */
QCString scopeChange(const QCString &scope, QCString &current)
{
  if (scope == current) return QCString();
  current = scope;
  return "\\_scope " + scope + "\n";
}
} // namespace

QCString RefList::pageDocumentation()
{
  if (!m_itemList) return QCString();
  m_itemList->sort();
  QCString doc = "<dl class=\"reflist\">";
  // a remark's links resolve where it was written; the page's own text in the global scope
  QCString scope;
  for (RefItem *item : *m_itemList)
  {
    doc += " <dt>";
    doc += "\\anchor " + item->listAnchor + "\n";
    doc += item->prefix;
    doc += " \\_internalref " + item->name;
    doc += " \"" + asPlainText(item->title) + "\" ";
    if (!item->args.isEmpty()) doc += asPlainText(item->args);
    doc += "</dt><dd> " + scopeChange(item->scope, scope) + sourceLocation(item) + item->text;
    // a further remark of the same symbol links to its own item, so it has its anchor too
    for (RefItem *extra : item->extraItems)
      doc += "<p>\\anchor " + extra->listAnchor + "\n" + scopeChange(extra->scope, scope) +
             sourceLocation(extra) + extra->text;
    doc += scopeChange(QCString(), scope) + "</dd>";
  }
  doc += "</dl>\n";
  return doc;
}

void RefList::generatePage()
{
  if (!m_itemList) return;
  QCString doc = pageDocumentation();
  addRelatedPage(m_listName, m_pageTitle, doc, nullptr, m_listName, 1, nullptr, nullptr, nullptr,
                 SrcLangExt_Unknown);
}
