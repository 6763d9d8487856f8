#ifndef HTMLATTRIB_H
#define HTMLATTRIB_H

#include <vector>

#include "qcstring.h"

/** One name="value" pair of an HTML or XML tag as written in the documentation. */
struct HtmlAttrib
{
  QCString name;
  QCString value;
};

/** The attributes of one tag in the order written. Copies are deep: a node keeps its own. */
class HtmlAttribList
{
public:
  using const_iterator = std::vector<HtmlAttrib>::const_iterator;

  void append(const HtmlAttrib &a) { m_list.push_back(a); }
  void clear() { m_list.clear(); }
  uint count() const { return (uint)m_list.size(); }
  bool isEmpty() const { return m_list.empty(); }
  const HtmlAttrib &at(uint i) const { return m_list[i]; }
  HtmlAttrib &at(uint i) { return m_list[i]; }
  const_iterator begin() const { return m_list.begin(); }
  const_iterator end() const { return m_list.end(); }

  /** Value of the first attribute named exactly \a name (case matters), or a null string. */
  QCString find(const char *name) const;
  /** The list as ` name="value"` pieces; values are written as they are, without escaping. */
  QCString toString() const;

private:
  std::vector<HtmlAttrib> m_list;
};

using HtmlAttribListIterator = HtmlAttribList::const_iterator;

#endif
