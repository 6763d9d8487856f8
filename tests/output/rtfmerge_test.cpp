// The merge of the RTF output on hand-made part files: include fields replaced by the parts'
// bodies, the text converted to the code page, the failures that keep every file, and the
// brace check of the merged document.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/testutil.h"
#include "rtf_testgen.h"
#include "rtfman/rtfmerge.h"

namespace
{
// The merge takes the "begin body" line as the end of a part's header, so the body given to part()
// starts right behind it. The line feed at the end puts a field that opens a body at a line start,
// the only place where a field counts.
const std::string header = "{\\rtf1\\ansi\n{\\comment begin body}\n";

// The field fills a line of its own. Its closing line feed puts whatever follows at a line start
// again, so two fields can simply be joined.
std::string field(const std::string &name)
{
  return "{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"" + name +
         "\" \\\\*MERGEFORMAT}{\\fldrslt includedstuff}}\n";
}
/** A part file as the generator writes it: the header, \a body, the closing brace. */
std::string part(const std::string &body)
{
  return header + body + "}";
}

// Rows are filled by position and the last members have defaults, so a row that only wants another
// code page must still spell out the empty message and true before it.
struct MergeCase
{
  const char *what;
  std::map<std::string, std::string> files; // refman.rtf is the master
  std::string merged;                       // the resulting refman.rtf when it succeeds
  const char *message = "";                 // a text the merge prints, or "" for none
  bool ok = true;
  const char *codePage = "1252";
};

// The search goes into subdirectories, so a file left behind at any depth shows up. Names are
// relative to dir and sorted, because the iterator gives no fixed order and the callers compare
// whole lists.
std::vector<std::string> filesIn(const std::string &dir)
{
  std::vector<std::string> names;
  for (const auto &e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file()) names.push_back(std::filesystem::relative(e.path(), dir).string());
  std::sort(names.begin(), names.end());
  return names;
}
} // namespace

TEST(RtfMerge, PartsCodePagesAndFailures)
{
  setUpRtf();
  // The two bytes of the accented e stand at offsets 10239 and 10240, so a read of 10240 bytes
  // would cut between them. The b's fill the line up to 12000 bytes: 10239 + 2 + 1759.
  const std::string longLine =
      std::string(10239, 'a') + "\xC3\xA9" + std::string(12000 - 10241, 'b') + "\n";
  std::string longLineOut =
      std::string(10239, 'a') + "\\'E9" + std::string(12000 - 10241, 'b') + "\n";
  const std::vector<MergeCase> cases = {
      {"one part: its body without header and last brace, the master's brace kept",
       {{"refman.rtf", part("master text\n" + field("p.rtf"))}, {"p.rtf", part("part line\n")}},
       header + "master text\npart line\n}"},
      {"a missing part fails the merge; the master and the parts stay",
       {{"refman.rtf", part(field("p.rtf") + field("gone.rtf"))}, {"p.rtf", part("x\n")}},
       "",
       "problems opening rtf file gone.rtf for reading",
       false},
      {"a part without the end of its header",
       {{"refman.rtf", part(field("p.rtf"))}, {"p.rtf", "{\\rtf1\nno marker\n}"}},
       "",
       "read error in p.rtf before end of RTF header!",
       false},
      {"a name that leaves the output directory is not opened",
       {{"refman.rtf", part(field("../p.rtf"))}},
       "",
       "problems opening rtf file ../p.rtf for reading",
       false},
      {"a part whose last line holds no brace is merged whole",
       {{"refman.rtf", part(field("p.rtf"))}, {"p.rtf", header + "last"}},
       header + "last}",
       "Strange, the last char was not a '}'"},
      {"code page 1252: one byte per character",
       {{"refman.rtf", part("caf\xC3\xA9\n")}},
       header + "caf\\'E9\n}"},
      {"characters 1252 lacks as Unicode escapes, the others still converted",
       {{"refman.rtf", part("\xC3\xA9 \xE2\x86\x92 \xE2\x9C\x93 \xC4\x8D\n")}},
       header + "\\'E9 \\u8594? \\u10003? \\u269?\n}"},
      {"code page 932: both bytes escaped, also a second byte or a yen below 0x80",
       {{"refman.rtf", part("\xE6\x97\xA5\xE6\x9C\xAC \xC2\xA5 \xEF\xBD\xB1\n")}},
       header + "\\'93\\'FA\\'96\\'7B \\'5C \\'B1\n}",
       "",
       true,
       "932"},
      {"a character above U+FFFF as a surrogate pair; a broken byte as U+FFFD",
       {{"refman.rtf", part("\xF0\x9F\x98\x80 \xFF\xC3\n")}},
       header + "\\u-10179?\\u-8704? \\u-3?\\u-3?\n}"},
      {"no code page: every non-ASCII character as a Unicode escape",
       {{"refman.rtf", part("\xC3\xA9\n")}},
       header + "\\u233?\n}",
       "",
       true,
       ""},
      {"a long line with a character across byte 10240 is one line",
       {{"refman.rtf", part(field("p.rtf"))}, {"p.rtf", part(longLine)}},
       header + longLineOut + "}"},
      {"a part named twice is merged once, with a warning",
       {{"refman.rtf", part(field("p.rtf") + "mid\n" + field("p.rtf"))}, {"p.rtf", part("once\n")}},
       header + "once\nmid\n}",
       "p.rtf is included more than once"},
      {"a cycle of include fields fails the merge",
       {{"refman.rtf", part(field("a.rtf"))},
        {"a.rtf", part(field("b.rtf"))},
        {"b.rtf", part(field("a.rtf"))}},
       "",
       "RTF file a.rtf includes itself",
       false},
      {"the field only counts at a line start; the word in text is text",
       {{"refman.rtf", part("INCLUDETEXT \"p.rtf\"\n x" + field("p.rtf"))}},
       header + "INCLUDETEXT \"p.rtf\"\n x" + field("p.rtf") + "}"},
      {"a brace that closes no group is reported at its line",
       {{"refman.rtf", part("a}\n}\nb\n")}},
       header + "a}\n}\nb\n}",
       "RTF integrity test failed at line 4 of"},
      {"a missing brace at the end is reported at the last line",
       {{"refman.rtf", "{\\rtf1\n{\\comment begin body}\n{a\\}\nb\n}"}},
       "{\\rtf1\n{\\comment begin body}\n{a\\}\nb\n}",
       "RTF integrity test failed at line 5 of"},
  };
  for (const MergeCase &c : cases)
  {
    SCOPED_TRACE(c.what);
    // A new directory for each row, since the file lists below are compared as a whole.
    TempDir dir;
    for (const auto &[name, text] : c.files)
      dir.write(name, text);
    testing::internal::CaptureStderr();
    const bool ok = rtfMergeDocument(dir.path().c_str(), "refman.rtf", c.codePage);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, c.ok);
    // An empty message demands silence on standard error, another text need only occur in it. The
    // pointer is read here, so it may not be null.
    if (*c.message)
      EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
    else
      EXPECT_EQ(printed, "");
    if (c.ok)
    {
      EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"refman.rtf"});
      EXPECT_EQ(readFile(dir / "refman.rtf"), c.merged);
    }
    else
    {
      // nothing is lost: every file stays as it was, the combined file is gone
      std::vector<std::string> names;
      // The map runs in key order, which is the order filesIn() sorts into, so names needs no
      // sort.
      for (const auto &[name, text] : c.files)
      {
        names.push_back(name);
        EXPECT_EQ(readFile(dir / name), text) << name;
      }
      EXPECT_EQ(filesIn(dir.path()), names);
    }
  }
}

// A directory that does not exist makes the call return false and name the directory on standard
// error.
TEST(RtfMerge, MissingOutputDirectory)
{
  setUpRtf();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(RTFGenerator::preProcessFileInplace("/nonexistent/rtf", "refman.rtf"));
  EXPECT_NE(
      testing::internal::GetCapturedStderr().find("Output dir /nonexistent/rtf does not exist!"),
      std::string::npos);
}
