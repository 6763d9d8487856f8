/*
 * Runs DocSets in a temporary directory and checks the files it leaves there: Nodes.xml,
 * Tokens.xml, Info.plist and the Makefile. In each test the sink is driven inside runInOutput,
 * with options set first, then initialize, the entries and finalize. The status that comes back
 * tells a normal end, 0, from a refused configuration, 1. The XML is compared with literal text or
 * read back by a parser, and the Makefile is really run, so python3 and make have to be installed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "classdef.h"
#include "docsets.h"
#include "helpsinks.h"
#include "memberdef.h"

namespace
{
// The frame around the entries. The head stops inside the open Subnodes of the Root node and the
// tail closes what is open, so head, body and tail form a whole document even when the body is
// empty.
const char *const nodesHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<DocSetNodes version=\"1.0\">\n"
                              "  <TOC>\n"
                              "    <Node>\n"
                              "      <Name>Root</Name>\n"
                              "      <Path>index.html</Path>\n"
                              "      <Subnodes>\n";
const char *const nodesTail = "      </Subnodes>\n"
                              "    </Node>\n"
                              "  </TOC>\n"
                              "</DocSetNodes>\n";

// One row of the table: feed is called between initialize and finalize, and body is the text
// expected between nodesHead and nodesTail. The std::function lets lambdas of different types
// share one array.
struct NodesCase
{
  const char *what;
  std::function<void(IndexIntf &)> feed;
  const char *body;
};
} // namespace

TEST(DocSets, Nodes)
{
  const NodesCase cases[] = {
      {"no items", [](IndexIntf &) {}, ""},
      {"nesting, address forms, skipped references, empty levels, a surplus decrease",
       [](IndexIntf &s)
       {
         // A plain file name gets the extension, so a becomes a.html, and the anchor goes into an
         // element of its own.
         item(s, "A", "a", "x");
         s.incContentsDepth();
         // A leading ^ marks a complete address: it is written as URL instead of Path, without the
         // mark, and the anchor passed along is dropped. The & in it must come out as &amp;.
         item(s, "B", "^https://example.org/?a=1&b=2", "ignored");
         s.decContentsDepth();
         // An entry with a reference to a tag file writes no node and must not disturb the
         // nesting, so C directly follows the closed node of A.
         item(s, "Ext", "ext", nullptr, false, "tagfile");
         // Without a file there is an empty Path, and the anchor y is left out because it has no
         // page to belong to.
         item(s, "C", nullptr, "y");
         // A level that is opened and closed with nothing in it still has to give a matching pair
         // of Subnodes tags.
         s.incContentsDepth();
         s.decContentsDepth();
         // A leading ! keeps the address as given: no extension is added after the query. The name
         // checks that &, < and > are escaped in text as well.
         item(s, "D & <e>", "!rel?a=1&b=2");
         // The two increases are already matched, so this decrease is one too many. It must write
         // nothing, or the Subnodes of the Root node would be closed twice.
         s.decContentsDepth();
       },
       "       <Node>\n"
       "        <Name>A</Name>\n"
       "        <Path>a.html</Path>\n"
       "        <Anchor>x</Anchor>\n"
       "        <Subnodes>\n"
       "         <Node>\n"
       "          <Name>B</Name>\n"
       "          <URL>https://example.org/?a=1&amp;b=2</URL>\n"
       "         </Node>\n"
       "        </Subnodes>\n"
       "       </Node>\n"
       "       <Node>\n"
       "        <Name>C</Name>\n"
       "        <Path></Path>\n"
       "        <Subnodes>\n"
       "        </Subnodes>\n"
       "       </Node>\n"
       "       <Node>\n"
       "        <Name>D &amp; &lt;e&gt;</Name>\n"
       "        <Path>rel?a=1&amp;b=2</Path>\n"
       "       </Node>\n"},
  };
  for (const NodesCase &c : cases)
  {
    SCOPED_TRACE(c.what);
    // A fresh directory for each case keeps a Nodes.xml of the case before from being compared by
    // mistake.
    TempDir dir;
    EXPECT_EQ(0, runInOutput(dir,
                             [&]
                             {
                               DocSets d;
                               d.initialize();
                               c.feed(d);
                               d.finalize();
                             }));
    EXPECT_EQ(std::string(nodesHead) + c.body + nodesTail, readFile(dir / "Nodes.xml"));
    std::string why;
    EXPECT_TRUE(wellFormed(dir / "Nodes.xml", &why)) << why;
  }
}

TEST(DocSets, Tokens)
{
  TempDir dir;
  std::string expected;
  EXPECT_EQ(0, runInOutput(dir,
                           [&]
                           {
                             // The expected token drops the suffix of P-p in the protocol's name
                             // and scope, whereas the scope of its method keeps the full P-p.
                             ClassDef proto("p.h", 1, 1, "P-p", ClassDef::Protocol);
                             proto.setLanguage(SrcLangExt_ObjC);
                             // The true makes the method static, which is why its token has the
                             // type intfcm, the class method of a protocol.
                             MemberDef m("p.h", 2, 1, "void", "make", "", nullptr, Public, Normal,
                                         true, Member, MemberType_Function, nullptr, nullptr);
                             m.setMemberClass(&proto);
                             m.setLanguage(SrcLangExt_ObjC);
                             m.setDocumentation("Makes one.", "p.h", 2);
                             m.setAnchor();
                             MemberDef undocumented("p.h", 3, 1, "void", "hidden", "", nullptr,
                                                    Public, Normal, false, Member,
                                                    MemberType_Function, nullptr, nullptr);
                             undocumented.setMemberClass(&proto);
                             ClassDef k("k.h", 1, 1, "K", ClassDef::Class);
                             k.setLanguage(SrcLangExt_Cpp);
                             // K and S have the same language set, but S is defined in s.c, and
                             // its token says c where that of K says cpp. Class and struct share
                             // the type cl.
                             ClassDef s("s.c", 1, 1, "S", ClassDef::Struct);
                             s.setLanguage(SrcLangExt_Cpp);

                             DocSets d;
                             d.initialize();
                             d.addIndexItem(&proto, nullptr);
                             d.addIndexItem(&proto, &m);
                             d.addIndexItem(&proto, &undocumented); // not linkable: no token
                             d.addIndexItem(&k, nullptr);
                             d.addIndexItem(&k, nullptr, "sec", "Word"); // one token per page
                             d.addIndexItem(&s, nullptr);
                             // With neither a definition nor a member there is nothing to name, so
                             // the call must pass without adding a token.
                             d.addIndexItem(nullptr, nullptr);
                             // Tokens.xml is read only after this call, when the document has been
                             // completed.
                             d.finalize();
                             // The file names are asked of the definitions, so the test does not
                             // depend on how names such as P-p are encoded.
                             auto path = [](const Definition &def)
                             { return std::string(def.getOutputFileBase().data()) + ".html"; };
                             // The tokens stand in the order of the calls: P, make, K, S. Only
                             // make has an anchor, since the others stand for whole pages.
                             expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<Tokens version=\"1.0\">\n"
                                        "  <Token>\n"
                                        "    <TokenIdentifier>\n"
                                        "      <Name>P</Name>\n"
                                        "      <APILanguage>occ</APILanguage>\n"
                                        "      <Type>intf</Type>\n"
                                        "      <Scope>P</Scope>\n"
                                        "    </TokenIdentifier>\n"
                                        "    <Path>" +
                                        path(proto) +
                                        "</Path>\n"
                                        "  </Token>\n"
                                        "  <Token>\n"
                                        "    <TokenIdentifier>\n"
                                        "      <Name>make</Name>\n"
                                        "      <APILanguage>occ</APILanguage>\n"
                                        "      <Type>intfcm</Type>\n"
                                        "      <Scope>P-p</Scope>\n"
                                        "    </TokenIdentifier>\n"
                                        "    <Path>" +
                                        path(m) +
                                        "</Path>\n"
                                        "    <Anchor>" +
                                        m.anchor().data() +
                                        "</Anchor>\n"
                                        "  </Token>\n"
                                        "  <Token>\n"
                                        "    <TokenIdentifier>\n"
                                        "      <Name>K</Name>\n"
                                        "      <APILanguage>cpp</APILanguage>\n"
                                        "      <Type>cl</Type>\n"
                                        "      <Scope>K</Scope>\n"
                                        "    </TokenIdentifier>\n"
                                        "    <Path>" +
                                        path(k) +
                                        "</Path>\n"
                                        "  </Token>\n"
                                        "  <Token>\n"
                                        "    <TokenIdentifier>\n"
                                        "      <Name>S</Name>\n"
                                        "      <APILanguage>c</APILanguage>\n"
                                        "      <Type>cl</Type>\n"
                                        "      <Scope>S</Scope>\n"
                                        "    </TokenIdentifier>\n"
                                        "    <Path>" +
                                        path(s) +
                                        "</Path>\n"
                                        "  </Token>\n"
                                        "</Tokens>\n";
                             // The comparison is made inside the run, where the definitions that
                             // supply the paths and the anchor are still alive.
                             EXPECT_EQ(expected, readFile(dir / "Tokens.xml"));
                           }));
  std::string why;
  EXPECT_TRUE(wellFormed(dir / "Tokens.xml", &why)) << why;
}

TEST(DocSets, PropertyListAndMakefile)
{
  struct Case
  {
    const char *projectName, *bundleId, *feed, *publisherId, *publisherName;
    const char *expected; // the values as python reads them back
  };
  // The first row leaves all options empty and expects the fallback values. The second uses
  // characters with a meaning in XML, which must come back unchanged once the file is parsed. No
  // value may contain |, as it separates the fields.
  const Case cases[] = {
      {"", "", "", "", "",
       "root|org.quorvex.Project|ProjectNumber|FeedName|PublisherId|PublisherName"},
      {"A & <B> \"c\"", "org.example.my-lib_2", "F&<f>", "x'y", "N & M",
       "A & <B> \"c\"|org.example.my-lib_2|ProjectNumber|F&<f>|x'y|N & M"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.bundleId);
    TempDir dir;
    EXPECT_EQ(0, runInOutput(dir,
                             [&]
                             {
                               // The options have to be set before initialize, which already looks
                               // at the bundle id.
                               Config_getString("PROJECT_NAME") = c.projectName;
                               Config_getString("DOCSET_BUNDLE_ID") = c.bundleId;
                               Config_getString("DOCSET_FEEDNAME") = c.feed;
                               Config_getString("DOCSET_PUBLISHER_ID") = c.publisherId;
                               Config_getString("DOCSET_PUBLISHER_NAME") = c.publisherName;
                               DocSets d;
                               d.initialize();
                               d.finalize();
                             }));
    int rc = 0;
    // Reading through plistlib undoes the escaping, so the expected values are plain text. A
    // missing key raises an error in python, which gives a nonzero status, and 2>&1 puts its
    // message into got for the report.
    std::string got = runCommand(
        "python3 -c 'import plistlib,sys; d=plistlib.load(open(sys.argv[1],\"rb\")); "
        "print(\"|\".join(d[k] for k in (\"CFBundleName\",\"CFBundleIdentifier\","
        "\"CFBundleVersion\",\"DocSetFeedName\",\"DocSetPublisherIdentifier\","
        "\"DocSetPublisherName\")))' '" +
            (dir / "Info.plist") + "' 2>&1",
        &rc);
    EXPECT_EQ(0, rc) << got;
    // The newline is the one that print adds.
    EXPECT_EQ(std::string(c.expected) + "\n", got);
    // No entry was fed to the sink, so this also checks that both files are complete documents
    // when empty.
    EXPECT_TRUE(wellFormed(dir / "Nodes.xml"));
    EXPECT_TRUE(wellFormed(dir / "Tokens.xml"));

    // the Makefile builds the set with stand-ins for the platform tools, and cleans only it
    std::string id = *c.bundleId ? c.bundleId : "org.quorvex.Project";
    TempDir tools;
    std::filesystem::create_directories(tools / "bin");
    std::filesystem::create_directories(tools / "xcode/usr/bin");
    // This script prints the xcode directory, below which the second script lies at
    // usr/bin/docsetutil. That one writes its arguments to the file indexed, which shows
    // afterwards that it was called, and how.
    tools.write("bin/xcode-select", "#!/bin/sh\necho " + tools.path() + "/xcode\n");
    tools.write("xcode/usr/bin/docsetutil", "#!/bin/sh\necho \"$@\" > " + tools.path() +
                                                "/indexed\n");
    // A freshly written script is no executable yet; without this permission the shell could not
    // start it by name.
    std::filesystem::permissions(tools / "bin/xcode-select", std::filesystem::perms::owner_all);
    std::filesystem::permissions(tools / "xcode/usr/bin/docsetutil",
                                 std::filesystem::perms::owner_all);
    writeFile(dir / "index.html", "<html></html>\n");
    // The bin directory of the tools comes first in PATH, so its xcode-select is found before an
    // installed one. The cd makes make pick up the generated Makefile.
    std::string make = "cd '" + dir.path() + "' && PATH='" + tools.path() + "/bin':\"$PATH\" make";
    std::string out = runCommand(make + " 2>&1", &rc);
    EXPECT_EQ(0, rc) << out;
    EXPECT_TRUE(exists(dir / (id + ".docset/Contents/Resources/Documents/index.html")));
    EXPECT_TRUE(exists(dir / (id + ".docset/Contents/Info.plist")));
    // Proves that the tool was reached through the printed directory and was given the command
    // index and the name of the set. For the first row that name comes from the fallback id.
    EXPECT_EQ("index " + id + ".docset\n", readFile(tools / "indexed"));
    out = runCommand(make + " clean 2>&1", &rc);
    EXPECT_EQ(0, rc) << out;
    EXPECT_FALSE(exists(dir / (id + ".docset")));
    // The clean target may remove only the built set. The pages and the generated files have to
    // stay, so that the set can be built again.
    for (const char *f : {"index.html", "Makefile", "Info.plist", "Nodes.xml", "Tokens.xml"})
      EXPECT_TRUE(exists(dir / f)) << f;
  }
}

// The id becomes the name of a directory and is used by make and the shell, where a blank, $( ), a
// slash and a semicolon have meanings of their own. Dots, hyphens and underscores are accepted, as
// org.example.my-lib_2 shows in the test above.
TEST(DocSets, UnsafeBundleIdIsRefused)
{
  for (const char *id : {"org.a b", "$(shell id)", "../x", "a;b"})
  {
    SCOPED_TRACE(id);
    TempDir dir;
    std::string errFile = dir / "err.txt";
    // The status 1 shows that initialize itself ends the run, since the tests that finish normally
    // get 0.
    EXPECT_EQ(1, runInOutput(dir,
                             [&]
                             {
                               // The message is sent to a file because the run ends inside
                               // initialize, and the file can still be read afterwards.
                               freopen(errFile.c_str(), "w", stderr);
                               Config_getString("DOCSET_BUNDLE_ID") = id;
                               DocSets d;
                               d.initialize();
                             }));
    // The message has to name the option, so that a user knows which setting to change.
    EXPECT_NE(std::string::npos, readFile(errFile).find("DOCSET_BUNDLE_ID")) << readFile(errFile);
    // None of the files may exist, so the id must be checked before the first of them is created.
    for (const char *f : {"Makefile", "Info.plist", "Nodes.xml", "Tokens.xml"})
      EXPECT_FALSE(exists(dir / f)) << f;
  }
}
