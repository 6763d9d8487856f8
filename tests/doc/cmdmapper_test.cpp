/*
 * Checks the two shared mappers, one for command words and one for HTML and XML tag names, against
 * tables that spell out the id of each word. The numbers are written out instead of taken from the
 * enum, so renumbering a command or tag shows up as a failure. Commands must match exactly while
 * tags ignore case, and both give 0 for a word they do not know. A last test builds mappers on a
 * small table of its own to check the case switch and the closing row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cmdmapper.h"

namespace
{
// One expected pair. Words that are synonyms share an id, as "c" and "p" share 10, so an id does
// not lead back to a single word.
struct Word
{
  const char *word;
  int id;
};

// Every command word with the value its id must have.
const std::vector<Word> g_commands = {
    {"addindex", 1},
    {"&", 2},
    {"anchor", 3},
    {"@", 4},
    {"attention", 0x1005},
    {"author", 0x1006},
    {"authors", 0x1007},
    {"b", 8},
    {"\\", 9},
    {"c", 10},
    {"p", 10},
    {"copydoc", 11},
    {"date", 0x100C},
    {"$", 13},
    {"dontinclude", 14},
    {"dotfile", 15},
    {"a", 16},
    {"e", 16},
    {"em", 16},
    {"endcode", 17},
    {"endhtmlonly", 18},
    {"endlatexonly", 19},
    {"endlink", 20},
    {"endsecreflist", 21},
    {"endverbatim", 22},
    {"endxmlonly", 23},
    {"exception", 0x1018},
    {"throw", 0x1018},
    {"throws", 0x1018},
    {"form", 25},
    {">", 26},
    {"#", 27},
    {"htmlinclude", 28},
    {"htmlonly", 29},
    {"image", 30},
    {"include", 31},
    {"internal", 32},
    {"_internalref", 33},
    {"invariant", 0x1022},
    {"latexonly", 35},
    {"<", 36},
    {"arg", 37},
    {"li", 37},
    {"line", 38},
    {"n", 39},
    {"link", 40},
    {"note", 0x1029},
    {"par", 0x102A},
    {"param", 0x102B},
    {"%", 44},
    {"post", 0x102D},
    {"pre", 0x102E},
    {"ref", 47},
    {"refitem", 48},
    {"remark", 0x1031},
    {"remarks", 0x1031},
    {"result", 0x1032},
    {"return", 0x1032},
    {"returns", 0x1032},
    {"retval", 0x1033},
    {"sa", 0x1034},
    {"see", 0x1034},
    {"secreflist", 53},
    {"section", 54},
    {"subpage", 55},
    {"subsection", 56},
    {"subsubsection", 57},
    {"paragraph", 58},
    {"since", 0x103B},
    {"skip", 60},
    {"skipline", 61},
    {"code", 62},
    {"javalink", 63},
    {"until", 64},
    {"verbatim", 65},
    {"verbinclude", 66},
    {"version", 0x1043},
    {"warning", 0x1044},
    {"xrefitem", 0x1045},
    {"xmlonly", 70},
    {"dot", 71},
    {"enddot", 72},
    {"msc", 73},
    {"endmsc", 74},
    {"manonly", 75},
    {"endmanonly", 76},
    {"includelineno", 77},
    {"inheritdoc", 78},
    {"tparam", 0x104F},
    {"copybrief", 80},
    {"copydetails", 81},
    {"\"", 82},
    {"mscfile", 83},
    {"::", 84},
    {"copyright", 0x1055},
    {"cite", 86},
    {"snippet", 87},
    {"rtfonly", 88},
    {"endrtfonly", 89},
    {"|", 90},
    {"vhdlflow", 91},
    {"docbookonly", 92},
    {"enddocbookonly", 93},
};

// A separate number space from the commands: "code" is 5 here and 62 there. The ids have gaps,
// running from 1 to 33, then 256, then 258 to 278, so no check for a full range is made on them.
const std::vector<Word> g_tags = {
    {"center", 1},
    {"table", 2},
    {"caption", 3},
    {"small", 4},
    {"code", 5},
    {"dfn", 5},
    {"img", 6},
    {"pre", 7},
    {"sub", 8},
    {"sup", 9},
    {"tr", 10},
    {"td", 11},
    {"th", 12},
    {"ol", 13},
    {"ul", 14},
    {"li", 15},
    {"var", 16},
    {"em", 16},
    {"i", 16},
    {"hr", 17},
    {"dl", 18},
    {"dt", 19},
    {"dd", 20},
    {"br", 21},
    {"a", 22},
    {"strong", 23},
    {"b", 23},
    {"p", 24},
    {"h1", 25},
    {"h2", 26},
    {"h3", 27},
    {"h4", 28},
    {"h5", 29},
    {"h6", 30},
    {"span", 31},
    {"div", 32},
    {"blockquote", 33},
    {"tt", 256},
    {"kbd", 256},
    {"c", 256},
    {"description", 258},
    {"example", 259},
    {"exception", 260},
    {"include", 261},
    {"item", 262},
    {"list", 263},
    {"listheader", 264},
    {"para", 265},
    {"param", 266},
    {"paramref", 267},
    {"permission", 268},
    {"remarks", 269},
    {"returns", 270},
    {"see", 271},
    {"seealso", 272},
    {"summary", 273},
    {"term", 274},
    {"typeparam", 275},
    {"typeparamref", 276},
    {"value", 277},
    {"inheritdoc", 278},
};
} // namespace

TEST(Mappers, EveryCommandWordGivesItsId)
{
  // Listed apart from the ids above so that the bit is checked on its own. The 27 words stand for
  // 21 ids, because exception, remark, result and see have synonyms.
  const std::set<std::string> sectionOpeners = {
      "attention", "author",  "authors", "date",     "exception", "throw",    "throws",
      "invariant", "note",    "par",     "param",    "post",      "pre",      "remark",
      "remarks",   "return",  "returns", "result",   "retval",    "sa",       "see",
      "since",     "version", "warning", "xrefitem", "tparam",    "copyright"};
  std::set<int> ids, sectionIds;
  for (const Word &w : g_commands)
  {
    int id = Mappers::cmdMapper->map(w.word);
    EXPECT_EQ(id, w.id) << w.word;
    // Works both ways: a listed word without the bit fails, and so does an unlisted word that has
    // it.
    EXPECT_EQ((id & SIMPLESECT_BIT) != 0, sectionOpeners.count(w.word) == 1) << w.word;
    // Without the bit the ids form one plain sequence: 0x102B for "param" becomes 43, between
    // "par" with 42 and "%" with 44.
    ids.insert(id & ~SIMPLESECT_BIT);
    if (id & SIMPLESECT_BIT) sectionIds.insert(id);
  }
  // A new command needs a row above and new totals here. The 103 words include 10 synonyms, which
  // leaves 93 ids.
  EXPECT_EQ(g_commands.size(), 103u);
  EXPECT_EQ(ids.size(), 93u); // 1 to 93, each used
  // With 93 different values, a smallest of 1 and a largest of 93 prove that there is no gap.
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 93);
  EXPECT_EQ(sectionIds.size(), 21u);
  // Ties the named constants to the same numbers as the words.
  EXPECT_EQ(CMD_PARAM, 0x102B);
  EXPECT_EQ(CMD_ATTENTION, 0x1005);

  // commands are matched as written
  for (const char *miss :
       std::initializer_list<const char *>{"Param", "PARAM", "returnss", "\\param", nullptr, ""})
    EXPECT_EQ(Mappers::cmdMapper->map(miss), 0) << (miss ? miss : "(null)");
}

TEST(Mappers, TagNamesIgnoreCase)
{
  for (const Word &w : g_tags)
  {
    // Tries each name as listed, in capitals and with a capital first letter; for a name of one
    // letter the last two are the same.
    std::string upper = w.word, mixed = w.word;
    for (char &c : upper)
      c = (char)toupper((unsigned char)c);
    mixed[0] = (char)toupper((unsigned char)mixed[0]);
    EXPECT_EQ(Mappers::htmlTagMapper->map(w.word), w.id) << w.word;
    EXPECT_EQ(Mappers::htmlTagMapper->map(upper.c_str()), w.id) << upper;
    EXPECT_EQ(Mappers::htmlTagMapper->map(mixed.c_str()), w.id) << mixed;
  }
  EXPECT_EQ(g_tags.size(), 61u);
  EXPECT_EQ(Mappers::htmlTagMapper->map("TaBlE"), HTML_TABLE);
  // As 0 means not found, no entry may use it as its id. "tab" shows that the start of a known
  // name is not enough. The list type is spelled out because it cannot be deduced from strings
  // mixed with nullptr.
  for (const char *miss : std::initializer_list<const char *>{"tab", "h7", "/table", nullptr, ""})
    EXPECT_EQ(Mappers::htmlTagMapper->map(miss), 0) << (miss ? miss : "(null)");
}

TEST(Mappers, AStandAloneMapperFoldsOnlyWhenAsked)
{
  // The row with the null word closes the table, so "after" lies beyond its end on purpose.
  const CommandMap table[] = {{"word", 7}, {nullptr, 0}, {"after", 9}};
  // The second argument set to true asks for an exact match, false for one that ignores case.
  Mapper exact(table, true), folding(table, false);
  EXPECT_EQ(exact.map("word"), 7);
  EXPECT_EQ(exact.map("Word"), 0);
  EXPECT_EQ(folding.map("WORD"), 7);
  EXPECT_EQ(exact.map("after"), 0); // the table ends at its closing row
}
