#ifndef ARGUMENTS_H
#define ARGUMENTS_H

#include <memory>
#include <vector>

#include "qcstring.h"

class StorageIntf;

/** One parameter of a function or of a template, as the scanners parse it. */
struct Argument
{
  Argument() = default;
  /** A copy starts with an empty canonical-type cache: the cache depends on
   *  the scope the copy ends up in. */
  Argument(const Argument &a)
      : attrib(a.attrib), type(a.type), name(a.name), array(a.array), defval(a.defval), docs(a.docs)
  {
  }
  Argument &operator=(const Argument &a)
  {
    if (this != &a)
    {
      attrib = a.attrib;
      type = a.type;
      canType = QCString(); // recomputed on demand, like in the copy constructor
      name = a.name;
      array = a.array;
      defval = a.defval;
      docs = a.docs;
    }
    return *this;
  }

  /** Documentation is attached to names, so both must be present. */
  bool hasDocumentation() const { return !name.isEmpty() && !docs.isEmpty(); }

  QCString attrib;  // IDL attribute such as [in]
  QCString type;    // type as written
  QCString canType; // cached canonical type
  QCString name;
  QCString array; // array part such as [10]
  QCString defval;
  QCString docs;
};

/** Ordered list of arguments that owns them, plus the qualifiers that follow a
 *  function's parameter list.
 *
 *  A null list pointer means no list was seen at all; an empty list means one
 *  was seen and held no parameters. The two are kept apart everywhere. */
class ArgumentList : public std::vector<std::unique_ptr<Argument>>
{
public:
  ArgumentList() = default;
  ArgumentList(const ArgumentList &) = delete;
  ArgumentList &operator=(const ArgumentList &) = delete;

  /** A new list with copies of every argument and the same qualifiers. */
  std::unique_ptr<ArgumentList> deepCopy() const;
  /** True when at least one argument has both a name and documentation. */
  bool hasDocumentation() const;

  uint count() const { return static_cast<uint>(size()); }
  bool isEmpty() const { return empty(); }
  /** Appends \a a; the list takes ownership. */
  void append(Argument *a) { emplace_back(a); }
  void append(std::unique_ptr<Argument> a) { push_back(std::move(a)); }
  /** The argument at \a i, or null past the end. */
  Argument *at(uint i) const { return i < size() ? (*this)[i].get() : nullptr; }
  Argument *getFirst() const { return empty() ? nullptr : front().get(); }
  Argument *getLast() const { return empty() ? nullptr : back().get(); }
  /** Removes and deletes the last argument; false when the list is empty. */
  bool removeLast()
  {
    if (empty()) return false;
    pop_back();
    return true;
  }

  /** Writes \a argList, or the absent-list marker for null. */
  static void marshal(StorageIntf *s, const ArgumentList *argList);
  /** Reads a list written by marshal(); null when the absent-list marker was read. */
  static std::unique_ptr<ArgumentList> unmarshal(StorageIntf *s);

  bool constSpecifier = false;
  bool volatileSpecifier = false;
  bool pureSpecifier = false;
  /** The ref-qualifier after the parameter list, "&" or "&&"; empty when there is none. */
  QCString refQualifier;
  QCString trailingReturnType;
  /** The requires-clause that follows a template head, or a function's parameter list, blanks
   *  normalised, without the word "requires"; empty when there is none. */
  QCString requiresClause;
};

/** Cursor over an ArgumentList in list order. */
class ArgumentListIterator
{
public:
  explicit ArgumentListIterator(const ArgumentList &l) : m_list(l) {}
  Argument *current() const { return m_list.at(m_index); }
  Argument *toFirst()
  {
    m_index = 0;
    return current();
  }
  Argument *toLast()
  {
    m_index = m_list.empty() ? 0 : m_list.count() - 1;
    return current();
  }
  Argument *operator++()
  {
    if (m_index < m_list.count()) ++m_index;
    return current();
  }
  Argument *operator--()
  {
    // stepping back from the first element leaves the cursor before the start
    m_index = m_index == 0 ? m_list.count() : m_index - 1;
    return current();
  }

private:
  const ArgumentList &m_list;
  uint m_index = 0;
};

/** Template parameter lists of a declaration, outermost first. */
using ArgumentLists = std::vector<std::unique_ptr<ArgumentList>>;

/** Deep copy of each list in \a lists. */
std::unique_ptr<ArgumentLists> copyArgumentLists(const ArgumentLists &lists);

#endif
