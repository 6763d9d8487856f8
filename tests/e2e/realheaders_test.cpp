// Headers written the way real C++ library headers are, documented with the default options
// and the graph tool: comments holding "//", a specialisation over two lines, enumerator values
// with comparisons and a name ending in ">>". Every page is valid, every link resolves, no file
// name holds a control character, and every listing shows every line of its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/pagecheck.h"
#include "e2eutil.h"

namespace
{

namespace fs = std::filesystem;

const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/realheaders";
const char *const kFiles[] = {"listing.h", "traits.h", "flags.h", "detail.h"};

/** \a line with its documentation comments ("/ * * ... * /", "///") removed, as the listing
 *  shows it when those are stripped; string literals are kept whole. \a inDoc carries an open
 *  documentation comment over to the next line. */
std::string withoutDocComments(const std::string &line, bool &inDoc)
{
  std::string out;
  for (size_t i = 0; i < line.size(); i++)
  {
    if (inDoc)
    {
      if (line.compare(i, 2, "*/") == 0)
      {
        inDoc = false;
        i++;
      }
      continue;
    }
    if (line[i] == '"')
    {
      size_t e = line.find('"', i + 1);
      out += line.substr(i, e - i + 1);
      i = e;
    }
    else if (line.compare(i, 3, "/**") == 0 || line.compare(i, 3, "/*!") == 0)
    {
      inDoc = true;
      i += 2;
    }
    else if (line.compare(i, 3, "///") == 0)
    {
      break;
    }
    else
    {
      out += line[i];
    }
  }
  return out;
}

std::string rtrim(std::string s)
{
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.pop_back();
  return s;
}

/** The text a reader sees on line \a n of a listing: tags dropped, references decoded, the
 *  line number and the blank after it cut off; "-" when the page has no such line. */
std::string shownLine(const std::string &page, int n)
{
  char anchor[32];
  snprintf(anchor, sizeof(anchor), "<a name=\"l%05d\"></a>", n);
  size_t b = page.find(anchor);
  if (b == std::string::npos) return "-";
  size_t e = page.find("</div>", b);
  std::string html = page.substr(b, e - b), text;
  for (size_t i = 0; i < html.size(); i++)
  {
    if (html[i] == '<')
      i = html.find('>', i);
    else
      text += html[i];
  }
  text = pagecheck::decodeEntities(text);
  size_t digits = text.find_first_not_of(' ');
  size_t after = text.find_first_not_of("0123456789", digits);
  if (after != std::string::npos && text.compare(after, 6, "&#160;") == 0) after += 6;
  return after == std::string::npos ? "" : text.substr(after);
}

class RealHeaders : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    s_dir = new TempDir;
    std::string inputs;
    for (const char *f : kFiles)
    {
      fs::copy_file(kFixture + "/" + f, *s_dir / f);
      inputs += std::string(" ") + f;
    }
    s_dir->write("Revororu", "INPUT =" + inputs + "\nHAVE_DOT = YES\n");
    s_run = new RunResult(runQuorvex(*s_dir, "Revororu"));
  }
  static void TearDownTestSuite()
  {
    delete s_run;
    delete s_dir;
  }
  void SetUp() override
  {
    if (std::system("command -v dot >/dev/null 2>&1") != 0) GTEST_SKIP() << "dot is not installed";
    ASSERT_EQ(s_run->status, 0) << s_run->err;
  }
  static std::string html() { return *s_dir / "html"; }
  static std::string page(const std::string &name)
  {
    return TempDir::read(*s_dir / ("html/" + name));
  }

  static TempDir *s_dir;
  static RunResult *s_run;
};
TempDir *RealHeaders::s_dir = nullptr;
RunResult *RealHeaders::s_run = nullptr;

TEST_F(RealHeaders, PagesAreValidLinksResolveAndNoFileNameHoldsAControlCharacter)
{
  EXPECT_EQ(xhtmlComplaints(html()), "");
  EXPECT_EQ(linkComplaints(html()), "");
  std::string bad;
  for (const auto &f : fs::recursive_directory_iterator(s_dir->path()))
  {
    std::string name = f.path().filename().string();
    for (char c : name)
      if ((unsigned char)c < 0x20 || c == 0x7f) bad += name + "\n";
  }
  EXPECT_EQ(bad, "");
  EXPECT_FALSE(contains(s_run->err, "ends inside")) << s_run->err;
}

TEST_F(RealHeaders, EveryListingShowsEveryLineOfItsFile)
{
  for (const char *f : kFiles)
  {
    std::string name = f;
    std::string p = page(name.substr(0, name.size() - 2) + "_8h_source.html");
    ASSERT_NE(p, "<missing>") << f;
    std::istringstream file(TempDir::read(*s_dir / f));
    std::string line;
    int n = 0;
    bool inDoc = false;
    while (std::getline(file, line))
    {
      n++;
      bool blank = rtrim(line).empty();
      std::string code = rtrim(withoutDocComments(line, inDoc));
      // a line that holds only documentation is left out of the listing
      if (code.empty() && !blank) continue;
      std::string shown = rtrim(shownLine(p, n));
      EXPECT_EQ(shown, code) << f << ":" << n;
    }
    char last[32];
    snprintf(last, sizeof(last), "\"l%05d\"", n + 1);
    EXPECT_FALSE(contains(p, last)) << f;
  }
}

TEST_F(RealHeaders, NamesAndValuesAreThoseOfTheSource)
{
  std::string classes = page("annotated.html");
  EXPECT_TRUE(contains(classes, ">traits&lt; It, typename It::tag &gt;<")) << classes;
  EXPECT_TRUE(contains(classes, ">it_types&lt; T *, enable_if_t&lt; std::is_pointer&lt; T * "
                                "&gt;::value &gt; &gt;<"))
      << classes;
  EXPECT_FALSE(contains(classes, "value &gt;&gt;"));
  std::string titles;
  for (const fs::path &p : pagecheck::htmlFiles(html()))
  {
    std::string text = pagecheck::readAll(p);
    size_t b = text.find("<title>"), e = text.find("</title>");
    if (b != std::string::npos && e != std::string::npos)
      titles += text.substr(b + 7, e - b - 7) + "\n";
  }
  EXPECT_TRUE(contains(titles, "My Project: detail::it_types&lt; T *, enable_if_t&lt; "
                               "std::is_pointer&lt; T * &gt;::value &gt; &gt; Struct Template "
                               "Reference\n"))
      << titles;
  EXPECT_TRUE(contains(titles, "My Project: traits&lt; It, typename It::tag &gt; Struct "
                               "Template Reference\n"))
      << titles;

  std::string flags = page("flags_8h.html");
  for (const char *text : {"big", "sizeof(long) &gt; 4", "the first", "other", "the second"})
    EXPECT_TRUE(contains(flags, text)) << text;
}

} // namespace
