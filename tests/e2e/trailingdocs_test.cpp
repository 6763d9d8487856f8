// Comments written after the declaration they document, as C and C++ headers write them after
// prototypes and members: each member shows its own text in every format, and none shows the
// comment's "<" marker.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

const char *const kHeader = R"(/** @file a.hpp */
/** A class. */
class A {
public:
    A() = default;              ///< makes one
    virtual void g() = 0;       ///< pure g
    void h() const;             /**< does h */
    int (*cb)(int);             ///< the callback
    int last;                   ///< the last
};
int twice(int x);               ///< doubles x
int after;                      ///< after twice
)";

// each member and the text it must show
const std::map<std::string, std::string> kTexts = {
    {"A", "makes one"},   {"g", "pure g"},        {"h", "does h"},         {"cb", "the callback"},
    {"last", "the last"}, {"twice", "doubles x"}, {"after", "after twice"}};

class TrailingDocs : public OneRunSuite<TrailingDocs>
{
protected:
  static void SetUpTestSuite()
  {
    runOnce({{"a.hpp", kHeader},
             {"Revororu", "INPUT = a.hpp\nQUIET = YES\nGENERATE_HTML = YES\nGENERATE_LATEX = YES\n"
                          "GENERATE_RTF = YES\nGENERATE_MAN = YES\nGENERATE_XML = YES\n"
                          "GENERATE_DOCBOOK = YES\nGENERATE_PERLMOD = YES\n"}});
  }
};

std::string plainText(const std::string &markup)
{
  std::string text = std::regex_replace(markup, std::regex("<[^>]*>"), " ");
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

/** The brief and detailed text of each member of XML compound pages, by member name. */
std::map<std::string, std::string> xmlTexts(const std::string &xml)
{
  std::map<std::string, std::string> out;
  static const std::regex member("<memberdef[^>]*>[\\s\\S]*?<name>([^<]*)</name>[\\s\\S]*?"
                                 "<briefdescription>([\\s\\S]*?)</briefdescription>\\s*"
                                 "<detaileddescription>([\\s\\S]*?)</detaileddescription>");
  for (std::sregex_iterator it(xml.begin(), xml.end(), member), end; it != end; ++it)
    out[(*it)[1]] += plainText((*it)[2].str() + " " + (*it)[3].str());
  return out;
}

/** The text an HTML page shows for the member \a name: its row in the summary and its
 *  detailed section. */
std::string htmlText(const std::string &page, const std::string &name)
{
  std::smatch m;
  if (!std::regex_search(page, m, std::regex("href=\"[^\"#]*#(\\w+)\">" + name + "</a>")))
    return "";
  const std::string anchor = m[1];
  std::string text;
  if (std::regex_search(page, m,
                        std::regex("<tr class=\"memdesc:" + anchor + "\">([\\s\\S]*?)</tr>")))
    text += m[1].str();
  // the detailed section opens with the member's anchor and then its box
  if (std::regex_search(page, m,
                        std::regex("id=\"" + anchor +
                                   "\"></a>\\s*<div class=\"memitem\">"
                                   "[\\s\\S]*?<div class=\"memdoc\">([\\s\\S]*?)</div>")))
    text += " " + m[1].str();
  return plainText(text);
}

/** The texts of \a texts other than the one of \a name that \a shown holds. */
std::string othersIn(const std::string &shown, const std::string &name)
{
  std::string found;
  for (const auto &[other, text] : kTexts)
    if (other != name && contains(shown, text)) found += "[" + text + "]";
  return found;
}
} // namespace

TEST_F(TrailingDocs, EveryMemberHasItsOwnTextInXml)
{
  auto texts = xmlTexts(read("xml/classA.xml"));
  for (const auto &[name, text] : xmlTexts(read("xml/a_8hpp.xml")))
    texts[name] += text;
  for (const auto &[name, text] : kTexts)
  {
    EXPECT_TRUE(contains(texts[name], text)) << name << ": " << texts[name];
    EXPECT_EQ(othersIn(texts[name], name), "") << name;
  }
}

TEST_F(TrailingDocs, EveryMemberHasItsOwnTextInHtml)
{
  for (const auto &[name, text] : kTexts)
  {
    std::string shown = htmlText(
        read(name == "twice" || name == "after" ? "html/a_8hpp.html" : "html/classA.html"), name);
    EXPECT_TRUE(contains(shown, text)) << name << ": " << shown;
    EXPECT_EQ(othersIn(shown, name), "") << name;
  }
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
}

TEST_F(TrailingDocs, NoDocumentationStartsWithTheMarkerInAnyFormat)
{
  // what may stand right before a text when its "<" is kept, in the escapes of the formats
  static const std::regex marker("(<|&lt;|&#60;|\\\\textless\\{\\}|\\$<\\$|\\\\<)\\s*$");
  int seen = 0;
  for (const auto &entry : std::filesystem::recursive_directory_iterator(s_dir->path()))
  {
    if (!entry.is_regular_file() || entry.path().filename() == "a.hpp") continue;
    std::string text = TempDir::read(entry.path());
    for (const auto &[name, doc] : kTexts)
    {
      for (size_t p = text.find(doc); p != std::string::npos; p = text.find(doc, p + 1))
      {
        seen++;
        std::string before = text.substr(p < 24 ? 0 : p - 24, p < 24 ? p : 24);
        EXPECT_FALSE(std::regex_search(before, marker))
            << entry.path().string() << ": ..." << before << doc;
      }
    }
  }
  EXPECT_GT(seen, 0);
}
