/*
 * Runs the Eclipse help writer on small feeds and compares the toc.xml and plugin.xml it leaves
 * behind as whole texts. Inside the callback given to runInOutput the configuration is set first,
 * then come initialize, the contents calls and finalize; the files are read back once runInOutput
 * has returned. An expected status of 0 stands for a run that got through, 1 for one that was
 * ended. The last test blocks one output file at a time to tell a reported failure from a fatal
 * one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "eclipsehelp.h"
#include "helpsinks.h"

namespace
{
// feed runs between initialize and finalize, so it holds just the calls that build the tree, and
// toc is the complete text expected in toc.xml.
struct TocCase
{
  const char *what;
  const char *projectName;
  std::function<void(IndexIntf &)> feed;
  const char *toc;
};
} // namespace

TEST(EclipseHelp, TableOfContents)
{
  const TocCase cases[] = {
      {"no project name, no items", "", [](IndexIntf &) {},
       "<toc label=\"Quorvex generated documentation\" topic=\"index.html\">\n</toc>\n"},
      {"parents, leaves, items without file and explicit addresses", "P & <Q>",
       [](IndexIntf &s)
       {
         item(s, "A", "a");
         s.incContentsDepth();
         item(s, "B1", "b", "x");
         // An item without a file gets no href, yet it can still take children: C ends up inside
         // B2.
         item(s, "B2", nullptr);
         s.incContentsDepth();
         item(s, "C", "c");
         s.decContentsDepth();
         s.decContentsDepth();
         // The "!" marker is dropped and no ".html" is added to such an address, but its "&" still
         // has to become "&amp;" in the attribute.
         item(s, "The \"quick\" guide & <more>", "!https://example.org/a?x=1&y=2");
       },
       "<toc label=\"P &amp; &lt;Q&gt;\" topic=\"index.html\">\n"
       "  <topic label=\"A\" href=\"a.html\">\n"
       "    <topic label=\"B1\" href=\"b.html#x\"/>\n"
       "    <topic label=\"B2\">\n"
       "      <topic label=\"C\" href=\"c.html\"/>\n"
       "    </topic>\n"
       "  </topic>\n"
       "  <topic label=\"The &quot;quick&quot; guide &amp; &lt;more&gt;\" "
       "href=\"https://example.org/a?x=1&amp;y=2\"/>\n"
       "</toc>\n"},
      {"an absolute-address group with grandchildren keeps its siblings in place", "P",
       [](IndexIntf &s)
       {
         item(s, "First", "first");
         // A "^" address leaves no topic of its own, so C1 and C2 move up to the level of First
         // and Last. The decrease after C2 then must not write a closing tag, since Web never
         // opened one.
         item(s, "Web", "^https://example.org/a?x=1&y=2");
         s.incContentsDepth();
         item(s, "C1", "c1");
         s.incContentsDepth();
         item(s, "GC", "gc");
         s.decContentsDepth();
         item(s, "C2", "c2");
         s.decContentsDepth();
         item(s, "Last", "last");
       },
       "<toc label=\"P\" topic=\"index.html\">\n"
       "  <topic label=\"First\" href=\"first.html\"/>\n"
       "  <topic label=\"C1\" href=\"c1.html\">\n"
       "    <topic label=\"GC\" href=\"gc.html\"/>\n"
       "  </topic>\n"
       "  <topic label=\"C2\" href=\"c2.html\"/>\n"
       "  <topic label=\"Last\" href=\"last.html\"/>\n"
       "</toc>\n"},
      {"a surplus decrease changes nothing, an unclosed level is closed at the end", "P",
       [](IndexIntf &s)
       {
         item(s, "A", "a");
         // Nothing is open here, so this decrease must not write a stray closing tag before B.
         s.decContentsDepth();
         item(s, "B", "b");
         // No matching decrease follows; finalize has to close B before it closes the toc element.
         s.incContentsDepth();
         item(s, "C", "c");
       },
       "<toc label=\"P\" topic=\"index.html\">\n"
       "  <topic label=\"A\" href=\"a.html\"/>\n"
       "  <topic label=\"B\" href=\"b.html\">\n"
       "    <topic label=\"C\" href=\"c.html\"/>\n"
       "  </topic>\n"
       "</toc>\n"},
  };
  for (const TocCase &c : cases)
  {
    SCOPED_TRACE(c.what);
    TempDir dir;
    EXPECT_EQ(0, runInOutput(dir,
                             [&]
                             {
                               // The name must be in place before initialize, so that the label of
                               // the toc element can be taken from it.
                               Config_getString("PROJECT_NAME") = c.projectName;
                               EclipseHelp e;
                               e.initialize();
                               c.feed(e);
                               e.finalize();
                             }));
    EXPECT_EQ(c.toc, readFile(dir / "toc.xml"));
    std::string why;
    EXPECT_TRUE(wellFormed(dir / "toc.xml", &why)) << why;
  }
}

TEST(EclipseHelp, Manifest)
{
  // The id is written twice, as name and as id, and is escaped in both places: "org.a&b" gives
  // "org.a&amp;b". An empty id gives two empty attributes.
  struct Case
  {
    const char *docId, *firstLine;
  };
  const Case cases[] = {
      {"", "<plugin name=\"\" id=\"\"\n"},
      {"org.a&b", "<plugin name=\"org.a&amp;b\" id=\"org.a&amp;b\"\n"},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    EXPECT_EQ(0, runInOutput(dir,
                             [&]
                             {
                               Config_getString("ECLIPSE_DOC_ID") = c.docId;
                               EclipseHelp e;
                               e.initialize();
                               e.finalize();
                             }));
    EXPECT_EQ(std::string(c.firstLine) +
                  "        version=\"1.0.0\" provider-name=\"Quorvex\">\n"
                  "  <extension point=\"org.eclipse.help.toc\">\n"
                  "    <toc file=\"toc.xml\" primary=\"true\" />\n"
                  "  </extension>\n"
                  "</plugin>\n",
              readFile(dir / "plugin.xml"));
    EXPECT_TRUE(wellFormed(dir / "plugin.xml"));
  }
}

TEST(EclipseHelp, UnwritableFiles)
{
  // plugin.xml that cannot be written is reported and the run goes on
  TempDir dir;
  // A directory of that name makes opening the file for writing fail, whatever the user's
  // permissions are.
  std::filesystem::create_directory(dir / "plugin.xml");
  EXPECT_EQ(0, runInOutput(dir,
                           [&]
                           {
                             ::testing::internal::CaptureStderr();
                             EclipseHelp e;
                             e.initialize();
                             e.finalize();
                             std::string errs = ::testing::internal::GetCapturedStderr();
                             EXPECT_NE(errs.find("Failed to open file " + (dir / "plugin.xml") +
                                                 " for writing!"),
                                       std::string::npos)
                                 << errs;
                           }));
  EXPECT_TRUE(wellFormed(dir / "toc.xml"));

  // toc.xml that cannot be written ends the run
  TempDir dir2;
  std::filesystem::create_directory(dir2 / "toc.xml");
  EXPECT_EQ(1, runInOutput(dir2,
                           []
                           {
                             // No finalize follows, so status 1 has to come about by the time
                             // initialize is through.
                             EclipseHelp e;
                             e.initialize();
                           }));
}
