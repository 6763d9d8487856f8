// The SAX layer over expat: the events of both name modes, positions, stops, fatal errors,
// block-wise reading, and documents that try to reach outside themselves.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/tempdir_fixture.h"
#include "xmlreader.h"

namespace
{

/** Writes every event as a short line; stops at an element named "stop". */
struct LogHandler : XmlHandler
{
  std::string log;
  std::string text; // all character data, joined
  // Number of characters() calls, which tells whether the text came in one piece or several.
  int chunks = 0;
  // Set through setDocumentLocator(); startElement() dereferences it when positions is on, so the
  // reader must hand itself over before the first element.
  const XmlReader *reader = nullptr;
  bool positions = false; // log the position of each start

  void setDocumentLocator(const XmlReader *r) override { reader = r; }
  void startDocument() override { log += "doc\n"; }
  bool startElement(const XmlName &n, const XmlAttributes &attrs) override
  {
    // Text is held back until the next tag or fatal error, so the log shows one text line however
    // many pieces the parser delivered.
    flushText();
    log += "start uri=" + s(n.uri) + " local=" + s(n.localName) + " q=" + s(n.qName);
    for (int i = 0; i < attrs.count(); i++)
      log += " " + s(attrs.name(i)) + "=" + s(attrs.value(i));
    if (positions)
      log += " @" + std::to_string(reader->lineNumber()) + ":" +
             std::to_string(reader->columnNumber());
    log += "\n";
    // Returning false asks the reader to stop. The start line is already logged by then, so the
    // stopping element itself still appears in the log.
    return n.localName != "stop";
  }
  bool endElement(const XmlName &n) override
  {
    flushText();
    log += "end " + s(n.qName) + "\n";
    return true;
  }
  bool characters(const char *t, int len) override
  {
    pending.append(t, (size_t)len);
    text.append(t, (size_t)len);
    chunks++;
    return true;
  }
  bool comment(const char *t) override
  {
    log += "comment " + std::string(t) + "\n";
    return true;
  }
  void fatalError(int line, int column, const char *message) override
  {
    flushText();
    // Only the presence of a message is logged, which keeps the expected logs independent of its
    // wording.
    log += "fatal " + std::to_string(line) + ":" + std::to_string(column) +
           (message && *message ? " (message)" : " (none)") + "\n";
  }

private:
  // Character data since the last flush; text keeps the whole document's data and is never
  // cleared.
  std::string pending;
  void flushText()
  {
    if (!pending.empty()) log += "text '" + pending + "'\n";
    pending.clear();
  }
  // A std::string must not be built from a null pointer, so a null QCString is logged as empty.
  static std::string s(const QCString &q) { return q.data() ? q.data() : ""; }
};

} // namespace

TEST(XmlReader, EventsWithAndWithoutNamespaces)
{
  // With namespaces on, the unprefixed item falls under the default urn:d, while the unprefixed
  // attribute a belongs to no namespace. The &amp; may split the text into several pieces, which
  // the handler joins again.
  const std::string doc = "<?xml version='1.0'?>\n"
                          "<p:root xmlns:p=\"urn:p\" xmlns=\"urn:d\" a=\"1\" p:b=\"2\">"
                          "<!-- note --><item>x &amp; y</item></p:root>";
  struct Case
  {
    bool namespaces;
    const char *log;
  } cases[] = {
      {false, "doc\n"
              "start uri= local=p:root q=p:root xmlns:p=urn:p xmlns=urn:d a=1 p:b=2\n"
              "comment  note \n"
              "start uri= local=item q=item\n"
              "text 'x & y'\n"
              "end item\n"
              "end p:root\n"},
      // namespace declarations are not attributes then; a prefixed name keeps its prefix
      {true, "doc\n"
             "start uri=urn:p local=root q=p:root a=1 p:b=2\n"
             "comment  note \n"
             "start uri=urn:d local=item q=item\n"
             "text 'x & y'\n"
             "end item\n"
             "end p:root\n"},
  };
  for (const Case &c : cases)
  {
    LogHandler h;
    XmlReader reader(c.namespaces);
    EXPECT_TRUE(reader.parse(h, doc.data(), doc.size()));
    EXPECT_EQ(h.log, c.log) << "namespaces=" << c.namespaces;
  }
}

TEST(XmlReader, AttributesByName)
{
  struct Attrs : XmlHandler
  {
    std::string got;
    bool startElement(const XmlName &, const XmlAttributes &a) override
    {
      // Lookup goes by the name as written, prefix included, in both modes: "b" finds nothing
      // although p:b exists. An absent attribute gives a null string, which a handler can tell
      // from an empty value.
      for (const char *name : {"a", "p:b", "b", "missing"})
      {
        QCString v = a.value(name);
        got += std::string(name) + "=" + (v.isNull() ? "<null>" : v.data()) + " ";
      }
      return true;
    }
  };
  const std::string doc = "<r xmlns:p=\"urn:p\" a=\"1\" p:b=\"&lt;2&gt;\"/>";
  for (bool ns : {false, true})
  {
    Attrs h;
    XmlReader reader(ns);
    EXPECT_TRUE(reader.parse(h, doc.data(), doc.size()));
    EXPECT_EQ(h.got, "a=1 p:b=<2> b=<null> missing=<null> ") << "namespaces=" << ns;
  }
}

TEST(XmlReader, PositionsStopsAndFatalErrors)
{
  struct Case
  {
    const char *doc;
    bool ok;
    const char *log;
  } cases[] = {
      // columns count from 1
      {"<a>\n  <b/>\n</a>", true,
       "doc\nstart uri= local=a q=a @1:1\ntext '\n  '\nstart uri= local=b q=b @2:3\nend b\n"
       "text '\n'\nend a\n"},
      // a mismatched end tag: the position of the bad tag, nothing read after it
      {"<a>\n  <b></a><c/>", false,
       "doc\nstart uri= local=a q=a @1:1\ntext '\n  '\nstart uri= local=b q=b @2:3\n"
       "fatal 2:8 (message)\n"},
      // a handler that says stop ends the parse as a fatal error, at once, where it stopped
      {"<a><stop/><after/></a>", false,
       "doc\nstart uri= local=a q=a @1:1\nstart uri= local=stop q=stop @1:4\nfatal 1:11 "
       "(message)\n"},
      {"", false, "doc\nfatal 1:1 (message)\n"},
      {"<a>", false, "doc\nstart uri= local=a q=a @1:1\nfatal 1:4 (message)\n"},
  };
  for (const Case &c : cases)
  {
    LogHandler h;
    h.positions = true;
    XmlReader reader;
    std::string doc = c.doc;
    EXPECT_EQ(reader.parse(h, doc.data(), doc.size()), c.ok) << c.doc;
    EXPECT_EQ(h.log, c.log) << c.doc;
  }
}

TEST(XmlReader, ReadsInBlocksFromMemoryAndFromFiles)
{
  // longer than one block: text arrives in chunks and lines count on across blocks
  std::string body;
  for (int i = 0; i < 60000; i++)
    body += "line " + std::to_string(i) + " with some text to fill the block\n";
  std::string doc = "<r>" + body + "<last/></r>";
  // Guards the test's premise: a shorter document might fit into one block and would then prove
  // nothing about crossing a boundary.
  ASSERT_GT(doc.size(), 2u << 20);
  TempDir dir;
  std::string path = dir.write("big.xml", doc);

  for (bool fromFile : {false, true})
  {
    struct Last : LogHandler
    {
      int lastLine = 0;
      bool startElement(const XmlName &n, const XmlAttributes &) override
      {
        // The position has to be asked for during the callback, while the reader stands at this
        // element. The reader named here is the inherited pointer, not the local variable of the
        // loop below.
        if (n.qName == "last") lastLine = reader->lineNumber();
        return true;
      }
    } h;
    XmlReader reader;
    bool ok;
    if (fromFile)
    {
      FILE *f = fopen(path.c_str(), "rb");
      ASSERT_NE(f, nullptr);
      ok = reader.parse(h, f);
      // The caller opened the file and closes it; parse() only reads from it.
      fclose(f);
    }
    else
    {
      ok = reader.parse(h, doc.data(), doc.size());
    }
    EXPECT_TRUE(ok);
    EXPECT_EQ(h.text, body) << "fromFile=" << fromFile;
    EXPECT_GT(h.chunks, 1);
    EXPECT_EQ(h.lastLine, 60001);
  }
}

TEST(XmlReader, NeverReadsOutsideTheDocument)
{
  TempDir dir;
  // Both files really exist with recognisable content, so a reader that followed the references
  // would reveal it in the text. With missing files the test would pass for the wrong reason.
  std::string secret = dir.write("secret.txt", "SECRET");
  std::string dtd = dir.write("ext.dtd", "<!ENTITY fromdtd \"DTDTEXT\">");
  struct Case
  {
    std::string doc;
    // References to outside files count as success: they are left out without an error. Only the
    // amplification case must fail.
    bool ok;
  } cases[] = {
      // an external entity and an external DTD: neither file is read
      {"<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + secret + "\">]><r>&e;</r>", true},
      {"<!DOCTYPE r SYSTEM \"file://" + dtd + "\"><r>x</r>", true},
      {"<!DOCTYPE r [<!ENTITY % p SYSTEM \"file://" + dtd + "\"> %p;]><r>x</r>", true},
      // entity amplification is stopped
      {"<!DOCTYPE r [<!ENTITY a "
       "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
       "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
       "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
       "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
       "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]><r>&g;</r>",
       false},
  };
  // In the last case each of the six levels b to g repeats the one before it 16 times, so &g;
  // stands for 16^6 = 16777216 copies of a. Full expansion would therefore exceed the 16 MiB bound
  // below, even if a were a single byte.
  for (const Case &c : cases)
  {
    LogHandler h;
    XmlReader reader;
    EXPECT_EQ(reader.parse(h, c.doc.data(), c.doc.size()), c.ok) << c.doc;
    EXPECT_EQ(h.text.find("SECRET"), std::string::npos) << h.log;
    EXPECT_EQ(h.text.find("DTDTEXT"), std::string::npos) << h.log;
    // expat lets a few megabytes through before it measures the amplification
    EXPECT_LT(h.text.size(), 16u << 20) << c.doc;
    if (!c.ok)
    {
      // The refusal must also reach the handler as a fatal error, not only show in the return
      // value.
      EXPECT_NE(h.log.find("fatal"), std::string::npos) << h.log;
    }
  }
}
