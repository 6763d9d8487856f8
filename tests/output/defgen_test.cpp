#include <gtest/gtest.h>

#include <string>

#include "export/defgen.h"
#include "ftextstream.h"

namespace
{
std::string quoted(const char *text)
{
  QGString out;
  {
    FTextStream t(&out);
    writeDEFString(t, text);
  }
  return out.length() ? std::string(out.data(), out.length()) : std::string();
}

/** Reads the single-quoted string at the start of \a s as a reader of the format does:
 *  a backslash takes the next character as it is when that is a quotation mark or a
 *  backslash, and stays otherwise; the first unescaped quotation mark ends the string.
 *  Gives the text and, in \a rest, what follows the string. */
std::string readQuoted(const std::string &s, std::string &rest)
{
  std::string text;
  size_t i = 1; // after the opening mark
  for (; i < s.size() && s[i] != '\''; i++)
  {
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\'' || s[i + 1] == '\\')) i++;
    text += s[i];
  }
  rest = i < s.size() ? s.substr(i + 1) : "<unterminated>";
  return text;
}
} // namespace

TEST(DefString, QuotesSoThatTheTextReadsBackExactly)
{
  const struct
  {
    const char *text;
    const char *quoted;
  } rows[] = {
      {"", "''"},
      {"it's", "'it\\'s'"},
      {"a\\b", "'a\\\\b'"},
      {"C:\\dir\\", "'C:\\\\dir\\\\'"},
      {"\\'", "'\\\\\\''"},
      {"one\ntwo\nthree", "'one\ntwo\nthree'"},
      {"caf\xC3\xA9 \"x\" \xE2\x82\xAC", "'caf\xC3\xA9 \"x\" \xE2\x82\xAC'"},
  };
  for (const auto &r : rows)
  {
    std::string q = quoted(r.text);
    EXPECT_EQ(q, r.quoted) << r.text;
    std::string rest;
    EXPECT_EQ(readQuoted(q + ";", rest), r.text) << q;
    EXPECT_EQ(rest, ";") << q;
  }
  EXPECT_EQ(quoted(nullptr), "''");
}
