/*
 * Looks up an attribute by a linear scan in written order and joins the list into text for a tag.
 */
#include "htmlattrib.h"

QCString HtmlAttribList::find(const char *name) const
{
  for (const HtmlAttrib &a : m_list)
    if (qstrcmp(a.name, name) == 0) return a.value;
  return QCString();
}

QCString HtmlAttribList::toString() const
{
  QCString result;
  for (const HtmlAttrib &a : m_list)
  {
    result += ' ';
    result += a.name;
    result += "=\"";
    result += a.value;
    result += '"';
  }
  return result;
}
