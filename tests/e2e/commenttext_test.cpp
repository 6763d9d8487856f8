// Comment text kept as written: a code block a comment never closes ends with that comment, a
// number that a line break puts first is no list, "[text] (words)" is no link and a full stop
// alone on a line is text. Every declaration is found and the pages stay valid.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

const char *const kFields = R"(/** \file fields.h Fields. */
/** An error.
 * @code: the error code
 */
struct S { int code; };
/** Fails. */
void f(void);
/** Verbatim.
 * \verbatim
 * left open
 */
struct T { int a; };
/** Goes. */
void g(void);
)";

const char *const kText = R"(/** \file text.h Text.
 * The range is 0 to
 * 255.
 *
 * Wait for
 * 2. then go.
 *
 * Steps:
 * 1. one
 * 2. two
 *
 * A sentence whose stop is alone
 * .
 * After it.
 */
/** Mode [<em>required</em>] (<em>default</em>) keeps it; see [the site](http://example.org). */
int mode;
)";

class CommentText : public OneRunSuite<CommentText>
{
protected:
  static void SetUpTestSuite()
  {
    runOnce({{"fields.h", kFields},
             {"text.h", kText},
             {"Revororu", "INPUT = fields.h text.h\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n"
                          "GENERATE_DOCBOOK = YES\nQUIET = YES\n"}});
  }
};

TEST_F(CommentText, PagesAreValid)
{
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
  EXPECT_EQ(docbookComplaints(*s_dir / "docbook"), "");
}

TEST_F(CommentText, ABlockLeftOpenEndsWithItsComment)
{
  std::string xml = read("xml/fields_8h.xml");
  for (const char *name : {"<name>f</name>", "<name>g</name>"})
    EXPECT_TRUE(contains(xml, name)) << name << "\n" << xml;
  for (const char *name : {"S", "T"})
    EXPECT_TRUE(contains(read("xml/index.xml"), std::string("<name>") + name + "</name>")) << name;
  EXPECT_TRUE(contains(read("xml/structS.xml"), "An error.")) << read("xml/structS.xml");
  EXPECT_TRUE(contains(xml, "Fails.")) << xml;
  EXPECT_TRUE(contains(xml, "Goes.")) << xml;
  // the missing end is reported where the comment ends, not at the end of the file
  EXPECT_TRUE(contains(s_run->err, "fields.h:4: Warning: reached end of comment while inside a "
                                   "@code block"))
      << s_run->err;
  EXPECT_FALSE(contains(s_run->err, "the file ends")) << s_run->err;
  EXPECT_FALSE(contains(s_run->err, "reached end of file")) << s_run->err;
}

TEST_F(CommentText, NoInventedListOrLink)
{
  std::string page = read("html/text_8h.html");
  EXPECT_TRUE(contains(page, "The range is 0 to 255.")) << page;
  EXPECT_TRUE(contains(page, "Wait for 2. then go.")) << page;
  EXPECT_EQ(countOf(page, "<ol"), 1) << page;
  EXPECT_TRUE(contains(page, "<li>one</li>")) << page;
  EXPECT_TRUE(contains(page, "A sentence whose stop is alone. After it.")) << page;
  EXPECT_TRUE(contains(page, "Mode [<em>required</em>] (<em>default</em>) keeps it")) << page;
  EXPECT_TRUE(contains(page, "<a href=\"http://example.org\">the site</a>")) << page;
  EXPECT_FALSE(contains(page, "href=\"em")) << page;
  EXPECT_FALSE(contains(s_run->err, "End of list marker")) << s_run->err;
}

} // namespace
