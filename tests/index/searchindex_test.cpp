/*
 * Tests the search output in its several forms: the binary index of SearchIndex, the XML of
 * SearchIndexExternal, the choice between the two from the options, and the browser's search
 * files. For the binary file the expected bytes are either built with be32() and header() or read
 * back by decode(), which follows the offsets in the file. In both sinks setCurrentDoc() has to
 * come before addWord(), because a word is counted for the current document. Tests that change the
 * configuration run inside EXPECT_IN_CHILD and report through the value they return.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "classdef.h"
#include "config.h"
#include "config/testutil.h"
#include "filedef.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "indexworld.h"
#include "language.h"
#include "memberdef.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "quorvex.h"
#include "qfile.h"
#include "searchdata.h"
#include "searchindex.h"

namespace
{

// Most significant byte first: 262148 is 0x00040004 and gives the bytes 00 04 00 04.
std::string be32(uint32_t v)
{
  std::string s(4, '\0');
  s[0] = (char)(v >> 24);
  s[1] = (char)(v >> 16);
  s[2] = (char)(v >> 8);
  s[3] = (char)v;
  return s;
}

// Each byte passes through unsigned char first; a plain char may be signed, and a byte of 0x80 or
// more would then set all the higher bits. Four bytes must be left at the given position.
uint32_t readBe32(const std::string &b, size_t at)
{
  return (uint32_t)(unsigned char)b[at] << 24 | (uint32_t)(unsigned char)b[at + 1] << 16 |
         (uint32_t)(unsigned char)b[at + 2] << 8 | (uint32_t)(unsigned char)b[at + 3];
}

// Moves the position past the terminating NUL, so calls in a row read strings that lie in a row.
// An empty string still moves it by one.
std::string cstr(const std::string &b, size_t &at)
{
  std::string s(b.c_str() + at);
  at += s.size() + 1;
  return s;
}

/** What a reader of the file sees: word to (url, freq) pairs, and the URL records in order. */
struct Decoded
{
  std::map<std::string, std::vector<std::pair<std::string, uint32_t>>> words;
};

// Walks from the slot table to the word lists, from each word to its hits and from each hit to its
// URL record. A list entry is a word, a NUL and the offset of its hits; a hit block is a count
// followed by pairs of record offset and frequency.
Decoded decode(const std::string &b)
{
  Decoded d;
  for (uint32_t k = 0; k < 65536; k++)
  {
    size_t at = readBe32(b, 4 + k * 4);
    // The file begins with four letters and the table, so no list can start at 0 and the value is
    // free to mean an empty slot.
    if (at == 0) continue;
    for (;;)
    {
      std::string w = cstr(b, at);
      // A list has no count; an empty word ends it.
      if (w.empty()) break;
      size_t hit = readBe32(b, at);
      at += 4;
      uint32_t n = readBe32(b, hit);
      for (uint32_t i = 0; i < n; i++)
      {
        // The count takes 4 bytes and each pair 8, so for i = 1 the record offset is at hit + 12
        // and the frequency at hit + 16.
        size_t u = readBe32(b, hit + 4 + 8 * i);
        cstr(b, u); // the title
        // The title has been skipped, so u is now at the URL. Only the first argument uses u, so
        // the order of evaluation doesn't matter.
        d.words[w].emplace_back(cstr(b, u), readBe32(b, hit + 8 + 8 * i));
      }
    }
  }
  return d;
}

std::string header(const std::map<uint32_t, uint32_t> &slots)
{
  std::string s = "QVXS";
  for (uint32_t k = 0; k < 65536; k++)
  {
    auto it = slots.find(k);
    s += be32(it == slots.end() ? 0 : it->second);
  }
  return s;
}

class SearchIndexTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // The suite can be set up more than once in a process, for instance with --gtest_repeat, and
    // the configuration is to be initialised just once.
    static bool done = false;
    if (!done)
    {
      Config::instance()->init();
      setTranslator("english");
      done = true;
    }
    Quorvex::htmlFileExtension = ".html";
  }
  std::string written(SearchIndexIntf &si)
  {
    std::string path = m_dir / "search.idx";
    si.write(path.c_str());
    return readFile(path);
  }
  TempDir m_dir;
};

// 4 + 65536 * 4, the first byte after the slot table. The word lists begin here, or the URL
// records if there are no words.
const uint32_t kLists = 262148;

TEST_F(SearchIndexTest, IndexWithoutWordsHoldsOnlyTheUrlRecords)
{
  ClassDef cd("a.h", 1, 1, "Foo", ClassDef::Class);
  SearchIndex si;
  si.addWord("early", true); // before any document: ignored
  si.setCurrentDoc(&cd, nullptr, false);
  // A slot is chosen by the first two characters of a word, and this one has a single character.
  si.addWord("A", true); // too short for a slot
  std::string url = cd.getOutputFileBase().data() + std::string(".html");
  // The NULs are appended as characters, because one inside a literal would cut it short when it
  // is turned into a string.
  EXPECT_EQ(written(si), header({}) + "class Foo" + '\0' + url + '\0');
}

TEST_F(SearchIndexTest, OneWordFileIsByteExact)
{
  ClassDef cd("a.h", 1, 1, "Foo", ClassDef::Class);
  SearchIndex si;
  si.setCurrentDoc(&cd, "x", false);
  si.addWord("Ab", false);
  si.addWord("aB", false);
  si.addWord("AB", true); // one word whatever its case: freq 2*3 + 1
  si.addWord("q", true);
  // The hit block is a count and one pair, 12 bytes, so the URL record follows at kLists + 8 + 12.
  std::string url = cd.getOutputFileBase().data() + std::string(".html#x");
  // "ab" goes to slot 0x61 * 256 + 0x62; its list ends 8 bytes on, already aligned
  std::string expect = header({{24930, kLists}}) + "ab" + '\0' + be32(kLists + 8) + '\0' + be32(1) +
                       be32(kLists + 20) + be32(7) + "class Foo" + '\0' + url + '\0';
  EXPECT_EQ(written(si), expect);
}

TEST_F(SearchIndexTest, WordListsArePaddedToAMultipleOfFour)
{
  ClassDef cd("a.h", 1, 1, "Foo", ClassDef::Class);
  SearchIndex si;
  si.setCurrentDoc(&cd, nullptr, false);
  si.addWord("abc", false);
  si.addWord("abd", false);
  // Both words begin with ab and share slot 24930. Each hit block is 12 bytes, so the single URL
  // record, used by both, lies 24 bytes after the first block.
  std::string url = cd.getOutputFileBase().data() + std::string(".html");
  // two words of 3 + 1 + 4 bytes and the list's end: 17 bytes, 3 of padding
  uint32_t hits = kLists + 20;
  std::string expect = header({{24930, kLists}}) + "abc" + '\0' + be32(hits) + "abd" + '\0' +
                       be32(hits + 12) + '\0' + std::string(3, '\0') + be32(1) + be32(hits + 24) +
                       be32(2) + be32(1) + be32(hits + 24) + be32(2) + "class Foo" + '\0' + url +
                       '\0';
  EXPECT_EQ(written(si), expect);
}

// The map sorts its keys, so the result is in alphabetical order and the expected lists must be
// too.
std::vector<std::string> wordsOf(const Decoded &d)
{
  std::vector<std::string> w;
  for (const auto &e : d.words)
    w.push_back(e.first);
  return w;
}

// Besides the whole word, the part from each case change on is stored: getFooBar changes at F and
// at B and so gives foobar and bar too.
TEST_F(SearchIndexTest, WordsAreSplitAtCaseChanges)
{
  struct Case
  {
    const char *word;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"getFooBar", {"bar", "foobar", "getfoobar"}},
      {"m_pData", {"data", "m_pdata"}},
      {"Foo::Bar", {"bar", "foo::bar"}},
      {"QCString", {"qcstring"}}, // a capital at the start splits nothing
      {"_Ab", {"_ab", "ab"}},
  };
  ClassDef cd("a.h", 1, 1, "Foo", ClassDef::Class);
  for (const Case &c : cases)
  {
    SearchIndex si;
    si.setCurrentDoc(&cd, nullptr, false);
    si.addWord(c.word, false);
    EXPECT_EQ(wordsOf(decode(written(si))), c.words) << c.word;
  }
}

// Q comes off QCString and leaves CString, which is not split again. Off QgetFoo it leaves getFoo,
// and that is split once more into foo.
TEST_F(SearchIndexTest, IgnoredPrefixIsSplitOffInsteadOfTheCaseChange)
{
  EXPECT_IN_CHILD({
    Config_getList("IGNORE_PREFIX") = QStrList{"Q"};
    ClassDef cd("a.h", 1, 1, "Foo", ClassDef::Class);
    SearchIndex si;
    si.setCurrentDoc(&cd, nullptr, false);
    si.addWord("QCString", false);
    si.addWord("QgetFoo", false); // the rest is only split at its case change
    return wordsOf(decode(written(si))) ==
           std::vector<std::string>{"cstring", "foo", "getfoo", "qcstring", "qgetfoo"};
  });
}

TEST_F(SearchIndexTest, DocumentsAreNumberedByFirstVisit)
{
  ClassDef cd("a.h", 1, 1, "Foo", ClassDef::Class);
  FileDef fd("/p/", "a.cpp");
  SearchIndex si;
  si.setCurrentDoc(&cd, "m1", false);
  si.addWord("one", false);
  si.setCurrentDoc(&cd, "m2", false);
  si.setCurrentDoc(nullptr, "m9", false); // ignored: m2 stays current
  si.addWord("two", false);
  si.setCurrentDoc(&cd, "m1", false); // announced again: its own document again
  si.addWord("one", true);
  // the lines of a source page are one document, under the anchor of its first announcement
  si.setCurrentDoc(&fd, "l00001", true);
  si.addWord("code", false);
  si.setCurrentDoc(&fd, "l00002", true);
  si.addWord("code", false);
  si.setCurrentDoc(&fd, "l00003", false); // not the source page: a document of its own
  si.addWord("code", false);
  std::string cls = cd.getOutputFileBase().data();
  std::string src = fd.getSourceFileBase().data();
  std::string doc = fd.getOutputFileBase().data();
  Decoded d = decode(written(si));
  using Hits = std::vector<std::pair<std::string, uint32_t>>;
  // One normal and one high occurrence give 2 * 2 + 1 = 5; a second document for m1 would show up
  // as two hits instead.
  EXPECT_EQ(d.words["one"], (Hits{{cls + ".html#m1", 5}}));
  EXPECT_EQ(d.words["two"], (Hits{{cls + ".html#m2", 2}}));
  EXPECT_EQ(d.words["code"], (Hits{{src + ".html#l00001", 4}, {doc + ".html#l00003", 2}}));
}

// Right only for an index without words, where the first URL record starts directly after the slot
// table.
std::string firstTitle(const std::string &file)
{
  std::string b = readFile(file);
  size_t at = 4 + 65536 * 4;
  return cstr(b, at);
}

// Java scopes are joined with a dot, and a Java namespace is titled a package, a Fortran one a
// module. cppNs and cppStruct have no language set and get the :: form.
TEST_F(SearchIndexTest, TitlesNameTheKindWithTheLanguagesSeparator)
{
  NamespaceDef javaTop("A.java", 1, 1, "a");
  NamespaceDef javaPkg("A.java", 1, 1, "a::b");
  javaPkg.setOuterScope(&javaTop);
  javaPkg.setLanguage(SrcLangExt_Java);
  ClassDef javaCls("A.java", 1, 1, "a::b::C", ClassDef::Class);
  javaCls.setOuterScope(&javaPkg);
  javaCls.setLanguage(SrcLangExt_Java);
  NamespaceDef cppNs("a.h", 1, 1, "n");
  ClassDef cppStruct("a.h", 1, 1, "n::S", ClassDef::Struct);
  cppStruct.setOuterScope(&cppNs);
  NamespaceDef fortranMod("a.f90", 1, 1, "mod");
  fortranMod.setLanguage(SrcLangExt_Fortran);
  PageDef titled("a.md", 1, "intro", "", "Getting started");
  // With an empty title the page's name takes its place.
  PageDef untitled("a.md", 1, "notes", "", "");
  GroupDef titledGroup("a.h", 1, "grp", "Helpers");
  auto *md = new MemberDef("a.h", 3, 1, "void", "run", "()", nullptr, Public, Normal, false, Member,
                           MemberType_Function, nullptr, nullptr);
  md->setMemberClass(&cppStruct);
  struct Case
  {
    Definition *d;
    const char *title;
  };
  const Case cases[] = {
      {&javaCls, "class a.b.C"}, {&cppStruct, "struct n::S"},     {&javaPkg, "Package a.b"},
      {&cppNs, "Namespace n"},   {&fortranMod, "Module mod"},     {&titled, "Page Getting started"},
      {&untitled, "Page notes"}, {&titledGroup, "Group Helpers"}, {md, "Member n::S::run"},
  };
  // Each definition gets an index of its own, so that its record is the first, the one
  // firstTitle() reads.
  for (const Case &c : cases)
  {
    SearchIndex si;
    si.setCurrentDoc(c.d, nullptr, false);
    std::string path = m_dir / "t.idx";
    si.write(path.c_str());
    EXPECT_EQ(firstTitle(path), c.title);
  }
  delete md;
}

TEST_F(SearchIndexTest, UnwritableIndexIsReported)
{
  SearchIndex si;
  testing::internal::CaptureStderr();
  // The directory named missing is never created, so the file can't be opened; write() reports
  // that and returns.
  si.write((m_dir / "missing/search.idx").c_str());
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("Failed to open file"), std::string::npos) << out;
}

// fox shares the slot of foo and foobar, so the reader has to compare the words and not just find
// the slot. The stored frequency carries both results: foo has 2 * 1 + 1 = 3, read as 1 and high,
// and foobar 2 * 2 = 4, read as 2 and normal.
TEST_F(SearchIndexTest, IndependentReaderFindsWordsByPrefix)
{
  ClassDef cd("a.h", 1, 1, "Foo", ClassDef::Class);
  ClassDef other("a.h", 1, 1, "Bar", ClassDef::Class);
  SearchIndex si;
  si.setCurrentDoc(&cd, nullptr, false);
  si.addWord("Foo", true);
  si.addWord("foobar", false);
  si.addWord("foobar", false);
  si.setCurrentDoc(&other, nullptr, false);
  si.addWord("fox", false);
  std::string path = m_dir / "search.idx";
  si.write(path.c_str());
  std::string cmd = "/usr/bin/python3 " QUORVEX_TEST_DATA "/searchidx.py " + path + " foo > " +
                    (m_dir / "out.txt");
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string url = cd.getOutputFileBase().data() + std::string(".html");
  EXPECT_EQ(readFile(m_dir / "out.txt"), "foo\t" + url + "\tclass Foo\t1\thigh\n" + "foobar\t" +
                                             url + "\tclass Foo\t2\tnormal\n");
}

// Announcing the class again goes on with its record, so _more joins a<b there, and records keep
// the order of first announcement. Words added with true go to keywords, the others to text. Of
// the words for count, only the two that begin with a letter are kept, one of them starting with a
// UTF-8 é. The tag is the part of EXTERNAL_SEARCH_ID after the slash.
TEST_F(SearchIndexTest, ExternalDataKeepsOneRecordPerDocument)
{
  EXPECT_IN_CHILD({
    Config_getString("EXTERNAL_SEARCH_ID") = "libs/proj";
    ClassDef cd("a.h", 1, 1, "n::Foo", ClassDef::Class);
    FileDef fd("/p/", "a.cpp");
    auto *var = new MemberDef("a.h", 3, 1, "int", "count", "", nullptr, Public, Normal, false,
                              Member, MemberType_Variable, nullptr, nullptr);
    auto *fn = new MemberDef("a.h", 4, 1, "void", "run", "()", nullptr, Public, Normal, false,
                             Member, MemberType_Function, nullptr, nullptr);
    NamespaceDef n("a.h", 1, 1, "n");
    cd.setOuterScope(&n);
    var->setMemberClass(&cd);
    fn->setMemberClass(&cd);
    SearchIndexExternal si;
    si.addWord("lost", true); // no document yet
    si.setCurrentDoc(&cd, nullptr, false);
    si.addWord("Foo", true);
    si.addWord("a<b", false);
    si.setCurrentDoc(var, "a1", false);
    si.addWord("-flag", false); // not an identifier start: left out
    si.addWord("(x", false);
    si.addWord("", false);
    si.addWord("\xc3\xa9t\xc3\xa9", false);
    si.addWord("x-y", false);
    si.setCurrentDoc(fn, "a2", false);
    si.setCurrentDoc(&cd, nullptr, false); // the class again: its record goes on
    si.addWord("_more", false);
    si.setCurrentDoc(&fd, "l1", true); // each line of a source page is its own record
    si.setCurrentDoc(&fd, "l2", true);
    std::string path = m_dir / "searchdata.xml";
    si.write(path.c_str());
    std::string cls = cd.getOutputFileBase().data() + std::string(".html");
    std::string mem = std::string(cd.getOutputFileBase().data()) + ".html#";
    std::string src = fd.getSourceFileBase().data() + std::string(".html#");
    auto doc = [](const std::string &type, const std::string &name, const std::string &args,
                  const std::string &url, const std::string &kw, const std::string &text)
    {
      // The args field is left out when there are none, as for the class, but keywords and text
      // are written even when empty.
      return "  <doc>\n    <field name=\"type\">" + type + "</field>\n    <field name=\"name\">" +
             name + "</field>\n" +
             (args.empty() ? "" : "    <field name=\"args\">" + args + "</field>\n") +
             "    <field name=\"tag\">proj</field>\n    <field name=\"url\">" + url +
             "</field>\n    <field name=\"keywords\">" + kw +
             "</field>\n    <field name=\"text\">" + text + "</field>\n  </doc>\n";
    };
    std::string expect =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<add>\n" +
        doc("class", "n::Foo", "", cls, "Foo", "a&lt;b _more") +
        doc("variable", "n::Foo::count", "", mem + "a1", "", "\xc3\xa9t\xc3\xa9 x-y") +
        doc("function", "n::Foo::run", "()", mem + "a2", "", "") +
        doc("source", "a.cpp", "", src + "l1", "", "") +
        doc("source", "a.cpp", "", src + "l2", "", "") + "</add>\n";
    std::string got = readFile(path);
    if (got != expect) fprintf(stderr, "got:\n%s\nexpected:\n%s\n", got.c_str(), expect.c_str());
    bool wellFormed = std::system(("xmllint --noout " + path).c_str()) == 0;
    delete var;
    delete fn;
    return got == expect && wellFormed;
  });
}

TEST_F(SearchIndexTest, SinkFollowsTheSearchOptions)
{
  struct Case
  {
    bool engine, server, external;
    int kind; // -1: no sink
  };
  // A sink needs both SEARCHENGINE and SERVER_BASED_SEARCH; EXTERNAL_SEARCH only picks its kind
  // and creates none by itself.
  const Case cases[] = {{false, true, true, -1},
                        {true, false, true, -1},
                        {true, true, false, SearchIndexIntf::Internal},
                        {true, true, true, SearchIndexIntf::External}};
  for (const Case &c : cases)
  {
    EXPECT_IN_CHILD({
      Config_getBool("SEARCHENGINE") = c.engine;
      Config_getBool("SERVER_BASED_SEARCH") = c.server;
      Config_getBool("EXTERNAL_SEARCH") = c.external;
      initSearchIndexer();
      int kind = Quorvex::searchIndex ? (int)Quorvex::searchIndex->kind() : -1;
      finalizeSearchIndexer();
      return kind == c.kind && Quorvex::searchIndex == nullptr;
    });
  }
}

} // namespace

// A failed file doesn't stop the writing, so one run yields the messages for all the files checked
// here, and the menu is still produced.
TEST_F(SearchIndexTest, BrowserDataReportsFilesItCannotWrite)
{
  // a plain file where the search directory belongs: every file in it fails to open
  std::string html = m_dir / "html";
  std::filesystem::create_directory(html);
  m_dir.write("html/search", "");
  // The messages are printed inside the child, so stderr goes to a file that can be read once the
  // child has ended.
  std::string log = m_dir / "err.txt";
  EXPECT_IN_CHILD({
    if (!freopen(log.c_str(), "w", stderr)) return false;
    Config_getBool("GENERATE_HTML") = true;
    Config_getString("HTML_OUTPUT") = html.c_str();
    IndexWorld w;
    w.cls("Foo", true);
    writeJavascriptSearchIndex();
    {
      QFile f(QCString((m_dir / "menu.txt").c_str()));
      if (!f.open(IO_WriteOnly)) return false;
      FTextStream t(&f);
      writeSearchCategories(t);
    }
    return true;
  });
  std::string out = readFile(log);
  // The 66 is the hexadecimal code of f, the lower-case first letter of Foo, which is listed both
  // under its own category and under the one for all symbols.
  for (const char *f : {"classes_66.html' for writing...", "all_66.html' for writing...",
                        "search/search.js for writing!", "search/nomatches.html for writing!"})
    EXPECT_NE(out.find(f), std::string::npos) << f << "\n" << out;
  // the menu still lists the two categories that hold symbols, numbered from 0
  EXPECT_EQ(readFile(m_dir / "menu.txt"),
            "<a class=\"SelectItem\" href=\"javascript:void(0)\" "
            "onclick=\"searchBox.OnSelectItem(0)\"><span class=\"SelectionMark\">&#160;</span>"
            "All</a><a class=\"SelectItem\" href=\"javascript:void(0)\" "
            "onclick=\"searchBox.OnSelectItem(1)\"><span class=\"SelectionMark\">&#160;</span>"
            "Classes</a>");
}
