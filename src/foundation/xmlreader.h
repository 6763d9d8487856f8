#ifndef XMLREADER_H
#define XMLREADER_H

// One SAX-style reader over expat for every XML input of the program (layout files, tag
// files, D-Bus introspection files), so that the parser set-up, the safety settings and the
// way positions are counted exist once.

#include <cstddef>
#include <cstdio>

#include "qcstring.h"

/** The name of an element. Without namespace processing \c uri is empty and \c localName and
 *  \c qName both hold the name as written; with it, \c uri is the namespace, \c localName the
 *  part after the prefix and \c qName the name as written (prefix, ':' and local name). */
struct XmlName
{
  QCString uri;
  QCString localName;
  QCString qName;
};

/** The attributes of one element, looked up by name (the name as written). */
class XmlAttributes
{
public:
  XmlAttributes(const char **attrs, char nsSeparator) : m_attrs(attrs), m_sep(nsSeparator) {}
  int count() const;
  /** The name of attribute \a i as written. */
  QCString name(int i) const;
  QCString value(int i) const;
  /** The value of the attribute named \a name; a null string when there is none. */
  QCString value(const char *name) const;

private:
  const char **m_attrs; // expat's name/value pairs, ended by a null name
  char m_sep;           // namespace separator, 0 without namespace processing
};

class XmlReader;

/** Receives the events of one parse. A handler that returns false stops the parse, which the
 *  reader then reports as a fatal error. */
class XmlHandler
{
public:
  virtual ~XmlHandler() = default;
  /** The reader, for the current line and column; valid during the parse. */
  virtual void setDocumentLocator(const XmlReader *reader) { (void)reader; }
  /** Called once, before the first block of input is read. */
  virtual void startDocument() {}
  virtual bool startElement(const XmlName &name, const XmlAttributes &attrs)
  {
    (void)name;
    (void)attrs;
    return true;
  }
  virtual bool endElement(const XmlName &name)
  {
    (void)name;
    return true;
  }
  /** A chunk of character data; one text may arrive in several chunks. */
  virtual bool characters(const char *text, int length)
  {
    (void)text;
    (void)length;
    return true;
  }
  virtual bool comment(const char *text)
  {
    (void)text;
    return true;
  }
  /** The document is malformed (or a handler stopped it) at \a line, \a column (1-based):
   *  nothing more is read. \a message is expat's description. */
  virtual void fatalError(int line, int column, const char *message)
  {
    (void)line;
    (void)column;
    (void)message;
  }
};

/** Parses one document in blocks. External entities and external DTDs are never read (no
 *  handler for them is installed and parameter entities are not parsed), and expat's guard
 *  against entity amplification stays on. */
class XmlReader
{
public:
  /** With \a namespaces, element names are split into namespace URI and local name. */
  explicit XmlReader(bool namespaces = false) : m_namespaces(namespaces) {}
  XmlReader(const XmlReader &) = delete;
  XmlReader &operator=(const XmlReader &) = delete;

  /** Parses the \a length bytes at \a data; false after a fatal error. */
  bool parse(XmlHandler &handler, const char *data, size_t length);
  /** Parses the rest of \a file, read in blocks; false after a fatal error or a read error. */
  bool parse(XmlHandler &handler, FILE *file);

  /** Line of the current position, from 1; during the parse only. */
  int lineNumber() const;
  /** Column of the current position, from 1; during the parse only. */
  int columnNumber() const;

  struct Impl; // the expat side, in the implementation file

private:
  bool m_namespaces;
  Impl *m_impl = nullptr; // set while a parse runs
};

#endif
