/*
 * Feeds short comment texts to the parser and compares the dumped tree and the warnings with exact
 * strings, for cross references, anchors, links, citations and section lists. Both tests hand
 * their rows to checkRows together with labels, which fills the section dictionary the references
 * are looked up in. Expected trees are put together by para and ref, so a change in the dump
 * format shows up in these two helpers as well as in the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsefixture.h"

using namespace parsefixture;

namespace
{
/** Labels: "s1" a section titled "T:s1", "s2" an anchor without title, "pg" a page. */
void labels()
{
  addSections({"s1"});
  // The empty title is what makes the \ref s2 row fall back to the label, and the Anchor type is
  // what turns its refToAnchor to "yes".
  Quorvex::sectionDict->append("s2", new SectionInfo("p.html", "s2", "", SectionInfo::Anchor, 1));
  Quorvex::sectionDict->append("pg",
                               new SectionInfo("pg.html", "pg", "The Page", SectionInfo::Page, 0));
  // The expected file names are the ones above without this extension: "p.html" is shown as
  // file="p" and "pg.html" as file="pg".
  Quorvex::htmlFileExtension = ".html";
}

// The body brings its own leading dots, one per tree level, and must end in a newline because the
// closing tag follows directly. In "... \n" after a reference, two dots are the level and the
// third is the full stop of the input.
std::string para(const std::string &body)
{
  return "<root>\n.<para>\n" + body + ".</para>\n</root>\n";
}

// The fields are pasted in as they stand, so they need their quotes and the attribute order of the
// dump.
std::string ref(const char *fields, const char *text)
{
  return std::string("..<ref ref=\"\" ") + fields + ">\n..." + text + "\n..</ref>\n";
}
} // namespace

TEST(References, SectionsAnchorsPagesAndUnresolved)
{
  // Each row holds the input, the tree and the warnings. Text of its own replaces only what is
  // shown: targetTitle stays "T:s1". An unresolved label still gives a ref node, with empty file
  // and anchor and the label as its text.
  checkRows(
      {
          {"see \\ref s1 now",
           para("..see \n" +
                ref("file=\"page\" anchor=\"s1\" targetTitle=\"T:s1\" hasLinkText=\"yes\" "
                    "refToAnchor=\"no\" refToSection=\"yes\"",
                    "T:s1") +
                ".. now \n"),
           ""},
          // without a title the label is shown
          {"\\ref s2.",
           para(ref("file=\"p\" anchor=\"s2\" targetTitle=\"s2\" hasLinkText=\"yes\" "
                    "refToAnchor=\"yes\" refToSection=\"no\"",
                    "s2") +
                "... \n"),
           ""},
          // a top-level page: the file without its extension and no anchor
          {"\\ref pg",
           para(ref("file=\"pg\" anchor=\"\" targetTitle=\"The Page\" hasLinkText=\"yes\" "
                    "refToAnchor=\"no\" refToSection=\"yes\"",
                    "The Page") +
                ".. \n"),
           ""},
          {"\\ref s1 \"own text\" after",
           para(ref("file=\"page\" anchor=\"s1\" targetTitle=\"T:s1\" hasLinkText=\"yes\" "
                    "refToAnchor=\"no\" refToSection=\"yes\"",
                    "own text") +
                ".. after \n"),
           ""},
          {"\\ref nowhere x",
           para(ref("file=\"\" anchor=\"\" targetTitle=\"nowhere\" hasLinkText=\"yes\" "
                    "refToAnchor=\"no\" refToSection=\"no\"",
                    "nowhere") +
                ".. x \n"),
           "test.h:1: Warning: unable to resolve reference to `nowhere' for \\ref command\n"},
          {"\\anchor CITEREF_k x", para("..<anchor name=\"invalid\"/>x \n"),
           "test.h:1: Warning: Invalid cite anchor id `CITEREF_k'\n"},
      },
      labels);
}

TEST(References, LinksCitationsAndSectionLists)
{
  // Shared by the three rows with target x, since {@link} and {@linkplain} are reported under the
  // name \link too.
  const std::string unresolvedLink = "test.h:1: Warning: unable to resolve link to `x' for "
                                     "\\link command\n";
  checkRows(
      {
          {"\\link x the text \\endlink after",
           para("..<link ref=\"\" file=\"\" anchor=\"\">\n...the text \n..</link>\n.. after \n"),
           unresolvedLink},
          // the brace form ends at the brace; what follows it is running text again
          {"{@link x}. after",
           para("..<link ref=\"\" file=\"\" anchor=\"\">\n...x\n..</link>\n... after \n"),
           unresolvedLink},
          // the plain form reads the same, with or without a label
          {"{@linkplain x}. after",
           para("..<link ref=\"\" file=\"\" anchor=\"\">\n...x\n..</link>\n... after \n"),
           unresolvedLink},
          {"Use {@linkplain #acquire getting it}.",
           para(
               "..Use \n..<link ref=\"\" file=\"\" anchor=\"\">\n...getting it\n..</link>\n... \n"),
           "test.h:1: Warning: unable to resolve link to `#acquire' for \\link command\n"},
          // a bad argument leaves the rest of the paragraph as running text
          {"\\link \\bad rest of para", para("..bad rest of para \n"),
           "test.h:1: Warning: TK_COMMAND as the argument of link\n"},
          // no bibliography files: every citation is unresolved
          {"\\cite key1 x", para("..<cite ref=\"\" file=\"\" anchor=\"\" text=\"key1\"/>\n x \n"),
           "test.h:1: Warning: unable to resolve reference to `key1' for \\cite command\n"},
          {"\\secreflist\n\\refitem s1\n\\refitem nope\n\\endsecreflist\nafter",
           para("..<secreflist>\n...<secrefitem target=\"s1\">\n...</secrefitem>\n"
                "...<secrefitem target=\"nope\">\n...</secrefitem>\n..</secreflist>\n.. after \n"),
           "test.h:3: Warning: reference to unknown section nope\n"},
      },
      labels);
}
