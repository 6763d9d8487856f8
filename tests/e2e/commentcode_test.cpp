// Comment text as its projects write it: Markdown code blocks on a page and in a header stay
// code, a bracket before a parenthesis on the next line is no link, C# "@" words and CDATA
// code read as written, Java links whose argument list goes on to the next line reach their
// overload, anchors on <br> and in inherited text stay targets, {@value} of a package-private
// constant gives its value, and warnings about namespace text joined from several files name
// each file. The pages stay valid in HTML, XML and DocBook.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

const char *const kGuide = R"(# Custom formatters

Before.

```objc
@interface MyCustomFormatter : NSObject <DDLogFormatter>
@property (readonly, nonatomic) NSString *message;
@end
```

After the block.

    @class Indented
    still code

Hosts, in this format: [hostname:port]
(e.g. "smtp1.example.com:25"). Done.
)";

const char *const kHeader = R"(/** A log message.
 *
 * ```
 * @property (readonly) NSString *text;
 * @end
 * ```
 * After the fence.
 */
@interface DDLogMessage : NSObject
/** The message. */
@property (readonly, nonatomic) NSString *message;
@end
)";

const char *const kSettings = R"(namespace Dapper
{
    /// <summary>Prefer named parameters (<c>@yourParam</c> etc), as in 'in @foo'.</summary>
    /// <remarks>
    /// <code>
    /// <![CDATA[
    /// if (a < b && c) { Run(); }
    /// ]]>
    /// </code>
    /// Then more.
    /// </remarks>
    public class Settings
    {
    }
}
)";

const char *const kLogger = R"(package q;
/**
 * A logger. <br id="ResourceBundleMapping">Bundles are mapped, see
 * <a href="#ResourceBundleMapping">the mapping</a> and <a id="formatting">formatting</a>.
 * At most {@value #LIMIT} records.
 */
public class Logger {
  static final int LIMIT = 1024;
  /** Logs with arguments. */
  public void log(String msg, Object... args) {}
  /** Logs a throwable. */
  public void log(String msg, Throwable t) {}
  /**
   * Old. Use {@link #log(String,
   *     Throwable) the throwable form} instead.
   * @see #log(String,
   *      Throwable)
   */
  public void logrb(String msg, Throwable t) {}
  /** Formats, as <a href="#formatting">formatting</a> says. */
  public String format(String s) { return s; }
}
)";

const char *const kHttp = R"(package q;
/** An HTTP logger. */
public class Http extends Logger {
  public String format(String s) { return s; }
}
)";

std::string phpPart(const char *name)
{
  return std::string("<?php\n/**\n * Part ") + name + ", see @nosuch" + name +
         " here.\n */\nnamespace Lib;\n/** Class " + name + ". */\nclass " + name + " {}\n";
}

class CommentCode : public OneRunSuite<CommentCode>
{
protected:
  static void SetUpTestSuite()
  {
    runOnce({{"guide.md", kGuide},
             {"DDLog.h", kHeader},
             {"Settings.cs", kSettings},
             {"Logger.java", kLogger},
             {"Http.java", kHttp},
             {"A.php", phpPart("A")},
             {"B.php", phpPart("B")},
             {"Revororu", "INPUT = guide.md DDLog.h Settings.cs Logger.java Http.java A.php B.php\n"
                          "EXTENSION_MAPPING = h=Objective-C\nGENERATE_LATEX = NO\n"
                          "GENERATE_XML = YES\nGENERATE_DOCBOOK = YES\nQUIET = YES\n"}});
  }
};

TEST_F(CommentCode, PagesAreValid)
{
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(*s_dir / "xml"), "");
  EXPECT_EQ(docbookComplaints(*s_dir / "docbook"), "");
}

TEST_F(CommentCode, WarningsNameTheFragmentTheyAreAbout)
{
  EXPECT_TRUE(contains(s_run->err, "A.php:3: Warning: Found unknown command `\\nosuchA'"))
      << s_run->err;
  EXPECT_TRUE(contains(s_run->err, "B.php:3: Warning: Found unknown command `\\nosuchB'"))
      << s_run->err;
  EXPECT_EQ(countOf(s_run->err, "Warning:"), 2) << s_run->err;
}

TEST_F(CommentCode, MarkdownCodeBlocksStayCode)
{
  std::string page = read("xml/md_guide.xml");
  for (const char *text : {"Before.", "MyCustomFormatter", "After the block.", "@class Indented",
                           "still code", "Done."})
    EXPECT_TRUE(contains(page, text)) << text << "\n" << page;
  EXPECT_FALSE(contains(page, "```")) << page;
  // no class is made of the code, and the code's lines are not moved into one
  std::string index = read("xml/index.xml");
  for (const char *name : {"MyCustomFormatter", "Indented", "DDLogFormatter"})
    EXPECT_FALSE(contains(index, name)) << name << "\n" << index;
  // the parenthesis on the next line is text, not the bracket's link target
  EXPECT_TRUE(contains(page, "[hostname:port] (e.g. &quot;smtp1.example.com:25&quot;). Done.")) << page;
  EXPECT_FALSE(contains(read("html/md_guide.html"), "href=\"e.g.")) << read("html/md_guide.html");

  std::string message = read("xml/interfaceDDLogMessage.xml");
  EXPECT_TRUE(contains(message, "<sp/>(readonly)<sp/>NSString<sp/>*text;")) << message;
  EXPECT_TRUE(contains(message, "After the fence.")) << message;
  EXPECT_TRUE(contains(message, "The message.")) << message;
}

TEST_F(CommentCode, CSharpTextAsWritten)
{
  std::string xml = read("xml/classDapper_1_1Settings.xml");
  EXPECT_TRUE(contains(xml, "Prefer named parameters (<computeroutput>@yourParam</computeroutput> "
                            "etc), as in &apos;in @foo&apos;."))
      << xml;
  EXPECT_TRUE(contains(xml, "(a<sp/>&lt;<sp/>b<sp/>&amp;&amp;<sp/>c)")) << xml;
  EXPECT_FALSE(contains(xml, "CDATA")) << xml;
  EXPECT_FALSE(contains(xml, "]]&gt;")) << xml;
  EXPECT_TRUE(contains(xml, "Then more.")) << xml;
}

TEST_F(CommentCode, JavaLinksAnchorsAndValues)
{
  std::string xml = read("xml/classq_1_1Logger.xml");
  // the overload taking a Throwable, from the link and from the see-also, label and all
  const std::string head = "<memberdef kind=\"function\" id=\"";
  size_t at = xml.rfind(head, xml.find("Logs a throwable."));
  ASSERT_NE(at, std::string::npos) << xml;
  at += head.size();
  std::string id = xml.substr(at, xml.find('"', at) - at);
  EXPECT_TRUE(contains(xml, "Use <ref refid=\"" + id + "\" kindref=\"member\">the throwable "
                            "form</ref> instead."))
      << xml;
  EXPECT_TRUE(contains(xml, "<ref refid=\"" + id + "\" kindref=\"member\">log(String, "
                            "Throwable)</ref>"))
      << xml;
  EXPECT_TRUE(contains(xml, "At most 1024 records.")) << xml;
  EXPECT_TRUE(contains(xml, "<anchor id=\"classq_1_1Logger_1ResourceBundleMapping\"/>")) << xml;
  // the inherited text's in-page link goes to the page that has the anchor
  std::string http = read("html/classq_1_1Http.html");
  EXPECT_TRUE(contains(http, "href=\"classq_1_1Logger.html#formatting\"")) << http;
}

} // namespace
