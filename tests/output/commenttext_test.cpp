#include <gtest/gtest.h>

#include <string>

#include "commenttext.h"
#include "config.h"
#include "config/testutil.h"
#include "language.h"

namespace
{
std::string text(const char *doc)
{
  QCString r = parseCommentAsText(nullptr, nullptr, doc, "test.h", 1);
  return r.data() ? r.data() : "";
}
std::string with(std::string s, size_t pos, char c)
{
  s[pos - 1] = c; // positions count from 1
  return s;
}
} // namespace

TEST(CommentText, ShortensToAboutOneLine)
{
  EXPECT_IN_CHILD({
    Config::instance()->init();
    setTranslator("English");
    std::string words;
    while (words.size() < 150)
      words += "word ";
    words.resize(150);
    std::string x120 = with(with(std::string(120, 'x'), 85, ' '), 90, '.');
    std::string y300 = with(with(std::string(300, 'y'), 10, ' '), 90, '.');
    // the parser reads the last line as ending in a newline: the text ends in a blank
    std::string z100 = with(std::string(100, 'z'), 90, '.');
    struct Case
    {
      std::string doc, out;
    } cases[] = {
        {"", ""},
        {"Copyright &copy; by \"Acme\" and 'friends'",
         "Copyright \xC2\xA9 by &quot;Acme&quot; and &#39;friends&#39; "},
        {words, words.substr(0, 101) + "..."},
        {x120, x120.substr(0, 89) + "..."},
        {y300, y300.substr(0, 89) + "..."},
        // 101 characters with the blank: a full stop before any white space leaves it whole
        {z100, z100 + " "},
    };
    bool ok = true;
    for (const auto &c : cases)
    {
      std::string r = text(c.doc.c_str());
      if (r != c.out)
      {
        fprintf(stderr, "[%s]\n gave [%s]\n", c.doc.c_str(), r.c_str());
        ok = false;
      }
    }
    return ok;
  });
}

TEST(CommentText, NodesWithoutText)
{
  EXPECT_IN_CHILD({
    Config::instance()->init();
    setTranslator("English");
    // a formula, an anchor and a citation write nothing; a line break writes a blank
    std::string r = text("a \\form#0 b \\anchor here c \\cite knuth d\\n e");
    if (r != "a  b c  d  e ") fprintf(stderr, "[%s]\n", r.c_str());
    return r == "a  b c  d  e ";
  });
}
