// The SAX-style reader over expat that every XML input of the program goes through.

#include "xmlreader.h"

#include <cerrno>
#include <cstring>

#include <expat.h>

// Separates namespace URI, local name and prefix in the names expat gives with namespace
// processing; a line feed can be part of none of them.
static const char g_nsSeparator = '\n';

// Expat hands over a null-terminated array that alternates names and values, so the walk goes in
// steps of two; a null array counts as empty.
int XmlAttributes::count() const
{
  int n = 0;
  for (const char **a = m_attrs; a && a[0]; a += 2)
    n++;
  return n;
}

// "uri\nlocal\nprefix" gives "prefix:local", "uri\nlocal" gives "local", a name without
// namespace stays as it is.
static QCString writtenName(const char *name, char sep)
{
  // A zero separator means the parse runs without namespace processing, so the name is already as
  // written.
  if (sep == 0) return name;
  const char *first = strchr(name, sep);
  if (first == nullptr) return name;
  const char *local = first + 1;
  const char *second = strchr(local, sep);
  if (second == nullptr) return local;
  QCString result(second + 1);
  result += ":";
  result += QCString(local, (uint)(second - local));
  return result;
}

QCString XmlAttributes::name(int i) const
{
  // Each call counts the array again to check the range; an index outside it gives a null string.
  return i >= 0 && i < count() ? writtenName(m_attrs[2 * i], m_sep) : QCString();
}

QCString XmlAttributes::value(int i) const
{
  return i >= 0 && i < count() ? QCString(m_attrs[2 * i + 1]) : QCString();
}

// Finds an attribute by its name as written in the document, prefix included: "p:id" matches, the
// bare "id" does not match it.
QCString XmlAttributes::value(const char *name) const
{
  for (const char **a = m_attrs; a && a[0]; a += 2)
  {
    // A name without a separator is compared in place, which spares building a string for it.
    if (m_sep == 0 || strchr(a[0], m_sep) == nullptr)
    {
      if (strcmp(a[0], name) == 0) return a[1];
    }
    else if (writtenName(a[0], m_sep) == name)
    {
      return a[1];
    }
  }
  return QCString();
}

// The state of one parse. Expat passes it back to the static callbacks as user data, so it has to
// stay in place until the parser is freed.
struct XmlReader::Impl
{
  XML_Parser parser = nullptr;
  XmlHandler *handler = nullptr;
  char sep = 0;
  bool stopped = false;

  // Ends the parse for good, as XML_FALSE rules out resuming. Expat may still deliver a pending
  // callback, such as the end of an empty element, so the callbacks test the flag first. The
  // running parse call then fails, and parse() reports that through fatalError and returns false.
  void stop()
  {
    stopped = true;
    XML_StopParser(parser, XML_FALSE);
  }
  XmlName nameOf(const char *name) const
  {
    XmlName n;
    if (sep == 0)
    {
      n.localName = name;
      n.qName = n.localName;
      return n;
    }
    const char *first = strchr(name, sep);
    if (first == nullptr)
    {
      n.localName = name;
      n.qName = n.localName;
      return n;
    }
    // "urn:a\nitem\np" gives uri "urn:a", localName "item" and qName "p:item"; without the prefix
    // part qName is "item" too.
    n.uri = QCString(name, (uint)(first - name));
    const char *local = first + 1;
    const char *second = strchr(local, sep);
    n.localName = second ? QCString(local, (uint)(second - local)) : QCString(local);
    n.qName = writtenName(name, sep);
    return n;
  }

  static void XMLCALL onStart(void *self, const XML_Char *name, const XML_Char **attrs)
  {
    Impl *d = static_cast<Impl *>(self);
    if (d->stopped) return;
    // The attributes point into expat's own array, which is valid only during this callback.
    XmlAttributes a(attrs, d->sep);
    if (!d->handler->startElement(d->nameOf(name), a)) d->stop();
  }
  static void XMLCALL onEnd(void *self, const XML_Char *name)
  {
    Impl *d = static_cast<Impl *>(self);
    if (d->stopped) return;
    if (!d->handler->endElement(d->nameOf(name))) d->stop();
  }
  // The text is not NUL-terminated, and expat may split one run of text over several calls.
  static void XMLCALL onText(void *self, const XML_Char *text, int len)
  {
    Impl *d = static_cast<Impl *>(self);
    if (d->stopped) return;
    if (!d->handler->characters(text, len)) d->stop();
  }
  static void XMLCALL onComment(void *self, const XML_Char *text)
  {
    Impl *d = static_cast<Impl *>(self);
    if (d->stopped) return;
    if (!d->handler->comment(text)) d->stop();
  }

  // Expat counts lines from 1 but columns from 0, hence the added one.
  void reportError()
  {
    handler->fatalError((int)XML_GetCurrentLineNumber(parser),
                        (int)XML_GetCurrentColumnNumber(parser) + 1,
                        XML_ErrorString(XML_GetErrorCode(parser)));
  }
};

namespace
{
// Creates the parser for one document and frees it at the end of the parse.
class ParseScope
{
public:
  ParseScope(XmlReader::Impl &d, XmlReader::Impl *&slot, XmlHandler &handler, bool namespaces)
      : m_slot(slot)
  {
    d.handler = &handler;
    d.sep = namespaces ? g_nsSeparator : 0;
    // the encoding comes from the document itself
    d.parser = namespaces ? XML_ParserCreateNS(nullptr, g_nsSeparator) : XML_ParserCreate(nullptr);
    // Without triplets expat leaves the prefix out, and qName would lose it.
    if (namespaces) XML_SetReturnNSTriplet(d.parser, XML_TRUE);
    XML_SetUserData(d.parser, &d);
    XML_SetElementHandler(d.parser, XmlReader::Impl::onStart, XmlReader::Impl::onEnd);
    XML_SetCharacterDataHandler(d.parser, XmlReader::Impl::onText);
    XML_SetCommentHandler(d.parser, XmlReader::Impl::onComment);
    // no external entity handler: no entity or DTD outside the document is ever read
    XML_SetParamEntityParsing(d.parser, XML_PARAM_ENTITY_PARSING_NEVER);
    m_parser = d.parser;
    // From here the reader's locator methods can reach the parser; the destructor clears the
    // pointer again.
    slot = &d;
  }
  ~ParseScope()
  {
    XML_ParserFree(m_parser);
    m_slot = nullptr;
  }
  ParseScope(const ParseScope &) = delete;
  ParseScope &operator=(const ParseScope &) = delete;

private:
  XML_Parser m_parser;
  XmlReader::Impl *&m_slot;
};

const size_t g_blockSize = 1 << 20; // expat takes an int length
} // namespace

bool XmlReader::parse(XmlHandler &handler, const char *data, size_t length)
{
  Impl d;
  ParseScope scope(d, m_impl, handler, m_namespaces);
  handler.setDocumentLocator(this);
  handler.startDocument();
  size_t done = 0;
  // Runs at least once, so empty input still gets a final call in which expat reports the missing
  // root element. A length of 2500000 goes in as blocks of 1048576, 1048576 and 402848 bytes.
  do
  {
    size_t n = length - done < g_blockSize ? length - done : g_blockSize;
    bool last = done + n == length;
    if (XML_Parse(d.parser, data + done, (int)n, last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
    {
      d.reportError();
      return false;
    }
    done += n;
  } while (done < length);
  return true;
}

bool XmlReader::parse(XmlHandler &handler, FILE *file)
{
  Impl d;
  ParseScope scope(d, m_impl, handler, m_namespaces);
  handler.setDocumentLocator(this);
  handler.startDocument();
  for (;;)
  {
    // Reading straight into expat's buffer saves a copy; a fresh buffer is requested for every
    // block.
    void *buf = XML_GetBuffer(d.parser, (int)g_blockSize);
    if (buf == nullptr)
    {
      d.reportError();
      return false;
    }
    size_t n = fread(buf, 1, g_blockSize, file);
    // A short read means either the end or a failure; without this test a read error would pass
    // for the end of the document.
    if (n < g_blockSize && ferror(file))
    {
      handler.fatalError(lineNumber(), columnNumber(), strerror(errno));
      return false;
    }
    // When the size is an exact multiple of the block, the next read returns 0 bytes and that
    // empty block ends the parse.
    bool last = n < g_blockSize;
    if (XML_ParseBuffer(d.parser, (int)n, last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
    {
      d.reportError();
      return false;
    }
    if (last) return true;
  }
}

// Gives 0 when no parse is running.
int XmlReader::lineNumber() const
{
  return m_impl ? (int)XML_GetCurrentLineNumber(m_impl->parser) : 0;
}

int XmlReader::columnNumber() const
{
  return m_impl ? (int)XML_GetCurrentColumnNumber(m_impl->parser) + 1 : 0;
}
