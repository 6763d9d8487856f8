/*
 * Feeds fixed texts through writeXMLText and writeXMLAttribute, compares the bytes with a table,
 * then joins the same outputs into one document for xmllint to parse. The table pins the exact
 * bytes, while the parse shows that they hold up both between tags and inside double quotes. A
 * separate table checks how imageBaseName cuts a path down to its last part. The first test needs
 * xmllint on the path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config/testutil.h"
#include "export/exportimage.h"
#include "export/xmltext.h"
#include "ftextstream.h"

namespace
{
// Runs one writer on text and returns what it wrote. The inner block ends the stream's life before
// out is read, so that nothing can still be held back in the stream.
std::string written(void (*write)(FTextStream &, const char *), const char *text)
{
  QGString out;
  {
    FTextStream t(&out);
    write(t, text);
  }
  return out.length() ? std::string(out.data(), out.length()) : std::string();
}

// A plain pointer, so a row that joins several starts with std::string(fffd) to make + work. Each
// bad byte gives one: the overlong pair C0 AF gives two, the surrogate ED A0 80 three.
const char *const fffd = "\xEF\xBF\xBD";
} // namespace

TEST(XmlText, EscapesDropsAndReplacesSoTheOutputIsWellFormed)
{
  const struct
  {
    const char *what;
    const char *text;
    std::string content;   // written as element content
    std::string attribute; // written as an attribute value
  } rows[] = {
      {"plain text and ids are unchanged", "class_a_1b2c3 x.y-z", "class_a_1b2c3 x.y-z",
       "class_a_1b2c3 x.y-z"},
      {"the five characters", "<a href=\"x\">'&'</a>",
       "&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;",
       "&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;"},
      {"a reference is escaped in text and kept in an attribute",
       "a&amp;b&lt;&gt;&quot;&apos;&#38;&#x1F600;",
       "a&amp;amp;b&amp;lt;&amp;gt;&amp;quot;"
       "&amp;apos;&amp;#38;&amp;#x1F600;",
       "a&amp;b&lt;&gt;&quot;&apos;&#38;&#x1F600;"},
      {"what only looks like a reference is escaped",
       "&amp &foo; &#; &#x; &#0; &#xD800; &#99999999;",
       "&amp;amp &amp;foo; &amp;#; &amp;#x; &amp;#0; &amp;#xD800; &amp;#99999999;",
       "&amp;amp &amp;foo; &amp;#; &amp;#x; &amp;#0; &amp;#xD800; &amp;#99999999;"},
      {"tab, line feed and carriage return stay, other control characters and DEL go",
       "a\tb\nc\rd\x01"
       "e\x0C"
       "f\x1F"
       "g\x7F",
       "a\tb\nc\rdefg", "a\tb\nc\rdefg"},
      {"valid UTF-8 of two, three and four bytes is kept", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
       "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"a lone byte, an overlong form, a surrogate, U+FFFE and a cut sequence",
       "\xFF|\xC0\xAF|\xED\xA0\x80|\xEF\xBF\xBE|\xE2\x82",
       std::string(fffd) + "|" + fffd + fffd + "|" + fffd + fffd + fffd + "|" + fffd + fffd + fffd +
           "|" + fffd + fffd,
       std::string(fffd) + "|" + fffd + fffd + "|" + fffd + fffd + fffd + "|" + fffd + fffd + fffd +
           "|" + fffd + fffd},
      {"a continuation byte without its lead byte",
       "a\x80"
       "b",
       std::string("a") + fffd + "b", std::string("a") + fffd + "b"},
      {"the empty text", "", "", ""},
  };
  std::string doc = "<rows>\n";
  for (const auto &r : rows)
  {
    std::string content = written(writeXMLText, r.text);
    std::string attribute = written(writeXMLAttribute, r.text);
    EXPECT_EQ(content, r.content) << r.what;
    EXPECT_EQ(attribute, r.attribute) << r.what;
    // A quote left raw in the attribute, or a less-than sign left raw in either place, would break
    // the parse below.
    doc += "<row a=\"" + attribute + "\">" + content + "</row>\n";
  }
  EXPECT_EQ(written(writeXMLText, nullptr), "");
  EXPECT_EQ(written(writeXMLAttribute, nullptr), "");

  TempDir dir;
  std::string file = dir.file("rows.xml");
  writeFile(file, doc + "</rows>\n");
  std::string report = dir.file("report");
  // A shell that finds no xmllint returns nonzero as well, so the test then fails and is not
  // skipped.
  int rc = std::system(("xmllint --noout --nonet '" + file + "' >'" + report + "' 2>&1").c_str());
  EXPECT_EQ(rc, 0) << readFile(report);
}

TEST(ExportImage, BaseNameAfterTheLastSlashElseTheLastBackslash)
{
  // One slash is enough to make backslashes part of the name, so "pics/a\\b.png" keeps its
  // backslash, while "c:\\pics\\logo.png" is cut at the last one.
  const struct
  {
    const char *name;
    const char *base;
  } rows[] = {
      {"pics/sub/logo.png", "logo.png"}, {"c:\\pics\\logo.png", "logo.png"},
      {"a\\b/logo.png", "logo.png"},     {"pics/a\\b.png", "a\\b.png"},
      {"logo.png", "logo.png"},          {"dir/", ""},
  };
  for (const auto &r : rows)
    EXPECT_EQ(imageBaseName(r.name).str(), r.base) << r.name;
}
