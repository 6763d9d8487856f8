// The Perl module's structured writer and its documentation visitor: exact text, and every
// table's outputs read by perl itself.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "docrows.h"
#include "export/perlmoddocvisitor.h"
#include "export/perlmodoutput.h"
#include "ftextstream.h"

namespace
{
// A null string has no characters to build a std::string from, so it becomes an empty one. In the
// comparisons null and empty therefore look the same.
std::string str(const QCString &s)
{
  return s.isNull() ? std::string() : std::string(s.data());
}

/** What \a write writes through a writer with \a pretty into a memory stream. */
std::string written(bool pretty, const std::function<void(PerlModOutput &)> &write)
{
  // The writer keeps a pointer to s, so both have to live until write has returned. Made without a
  // text stream, s collects the output in m_s, from which the result is taken.
  PerlModOutput out(pretty);
  PerlModOutputStream s;
  out.setPerlModOutputStream(&s);
  write(out);
  return str(s.m_s);
}

/** Whether perl compiles "my @rows = (...)" of the expressions \a exprs; its complaints in
 *  \a report. */
bool perlAccepts(const std::vector<std::string> &exprs, std::string *report)
{
  // Lays the expressions out as one list: {"[a=>'1']"} becomes "my @rows =
  // (\n[a=>'1'],\n);\n1;\n". The comma after the last one is fine, since perl allows a trailing
  // comma in a list.
  TempDir dir;
  std::string program = "my @rows = (\n";
  for (const std::string &e : exprs)
    program += e + ",\n";
  program += ");\n1;\n";
  writeFile(dir.file("rows.pl"), program);
  std::string out = dir.file("report");
  // With -c perl checks the syntax without running the main program. The order of the redirections
  // matters: 2>&1 after the file sends the complaints, which perl prints on stderr, into the
  // report too. A shell that finds no perl also gives a status other than 0, so the check then
  // fails instead of being skipped.
  int rc = std::system(("perl -c '" + dir.file("rows.pl") + "' >'" + out + "' 2>&1").c_str());
  *report = readFile(out) + "\n" + program;
  return rc == 0;
}

// One sequence of calls with its two expected texts. The function in write runs twice, once for
// each layout, so it must not carry state from one run to the next.
struct WriterRow
{
  const char *what;
  std::function<void(PerlModOutput &)> write;
  std::string compact;
  std::string pretty;
};

// Spares the rows the outer braces. What inner opens it must also close, because closeHash ends
// the innermost open level.
void hashOf(PerlModOutput &o, const std::function<void(PerlModOutput &)> &inner)
{
  o.openHash();
  inner(o);
  o.closeHash();
}
} // namespace

// In the compact form a comma alone parts two neighbours. The pretty form adds a line break and
// two blanks per level, and blanks around =>, but has to hold the same data.
TEST(PerlModOutput, WritesPerlDataWithItsSeparators)
{
  const std::vector<WriterRow> rows = {
      {"the hash of two fields",
       [](PerlModOutput &o)
       {
         hashOf(o, [](PerlModOutput &o)
                { o.addFieldQuotedString("name", "A's").addFieldQuotedString("kind", "x"); });
       },
       "{name=>'A\\'s',kind=>'x'}", "\n{\n  name => 'A\\'s',\n  kind => 'x'\n}"},
      {"a null field is left out with its comma, an empty text is two apostrophes",
       [](PerlModOutput &o)
       {
         hashOf(o,
                [](PerlModOutput &o)
                {
                  // Null and "" differ here: null drops the key together with its separator, so
                  // the two null fields around the empty one leave neither a leading nor a
                  // trailing comma.
                  o.addFieldQuotedString("gone", nullptr)
                      .addFieldQuotedString("empty", "")
                      .addFieldQuotedString("gone", nullptr);
                });
       },
       "{empty=>''}", "\n{\n  empty => ''\n}"},
      {"quotes and backslashes escaped, nothing else changed",
       [](PerlModOutput &o)
       {
         // Inside single quotes perl gives a meaning to the apostrophe and the backslash alone.
         // $x, @y, the line break and the two bytes of the accented letter must therefore come
         // through unchanged, while the backslash before the line break is doubled like the other
         // one.
         hashOf(o, [](PerlModOutput &o)
                { o.addFieldQuotedString("t", "it's a \\ b\\\nline 2 caf\xC3\xA9 $x @y"); });
       },
       "{t=>'it\\'s a \\\\ b\\\\\nline 2 caf\xC3\xA9 $x @y'}",
       "\n{\n  t => 'it\\'s a \\\\ b\\\\\nline 2 caf\xC3\xA9 $x @y'\n}"},
      {"no comma after an opening, one after a closed nested list",
       [](PerlModOutput &o)
       {
         hashOf(o,
                [](PerlModOutput &o)
                {
                  // Trace of the separators: nothing after "[", then "{}", a comma because a
                  // neighbour was closed, then "[]". The closed list l in turn makes the comma
                  // before yes. Booleans are written as the quoted words 'yes' and 'no', not as
                  // numbers.
                  o.openList("l").openHash().closeHash().openList().closeList().closeList();
                  o.addFieldBoolean("yes", true).addFieldBoolean("no", false);
                });
       },
       "{l=>[{},[]],yes=>'yes',no=>'no'}",
       "\n{\n  l => [\n    {\n    },\n    [\n    ]\n  ],\n  yes => 'yes',\n  no => 'no'\n}"},
      {"single characters",
       [](PerlModOutput &o)
       {
         // Named fields in a list are still valid perl, since q=>'x' is just two elements. The
         // apostrophe and the backslash need the same escape as in strings, or the closing quote
         // would be swallowed.
         o.openList()
             .addFieldQuotedChar("q", '\'')
             .addFieldQuotedChar("b", '\\')
             .addFieldQuotedChar("x", 'x')
             .closeList();
       },
       "[q=>'\\'',b=>'\\\\',x=>'x']", "\n[\n  q => '\\'',\n  b => '\\\\',\n  x => 'x'\n]"},
      {"closing without a character", [](PerlModOutput &o) { o.openHash().add("x").close(); }, "{x",
       "\n{x\n"},
  };
  std::vector<std::string> exprs;
  for (const WriterRow &r : rows)
  {
    EXPECT_EQ(written(false, r.write), r.compact) << r.what;
    EXPECT_EQ(written(true, r.write), r.pretty) << r.what;
    // The row that closes without a character leaves "{x", an unbalanced brace that perl would
    // refuse along with the whole program. Its compact text ends in x, which keeps it out. The
    // comma operator puts both push_back calls under the if.
    if (r.compact.back() != 'x') exprs.push_back(r.compact), exprs.push_back(r.pretty);
  }
  std::string report;
  EXPECT_TRUE(perlAccepts(exprs, &report)) << report;
}

// Two blanks go with a level until level 40, so 80 is the widest indentation. The true depth has
// to be counted beyond that, or the lines after the closings would be indented too little.
TEST(PerlModOutput, IndentationStopsAtFortyLevelsAndComesBackInStep)
{
  std::string text = written(true,
                             [](PerlModOutput &o)
                             {
                               // 41 lists are opened, one more than the limit. Two closings before
                               // the second field leave 39, which the last loop closes.
                               for (int i = 0; i < 41; i++)
                                 o.openList();
                               o.addFieldQuotedString("deep", "d"); // at depth 41
                               o.closeList().closeList();
                               o.addFieldQuotedString("back", "b"); // at depth 39
                               for (int i = 0; i < 39; i++)
                                 o.closeList();
                             });
  // Depth 41 would need 82 blanks without the limit, and 80 are expected. The next check makes
  // sure that no line, brackets included, has 81 or more.
  EXPECT_NE(text.find("\n" + std::string(80, ' ') + "deep => 'd'"), std::string::npos);
  EXPECT_EQ(text.find(std::string(81, ' ')), std::string::npos);
  // 41 - 2 = 39 levels give 78 blanks. A counter that had stopped at 40 would be at 38 here and
  // give 76.
  EXPECT_NE(text.find("\n" + std::string(78, ' ') + "back => 'b'"), std::string::npos);
  // The last bracket stands at the start of its line, so the depth has come back to exactly 0.
  EXPECT_EQ(text.substr(text.size() - 2), "\n]");
  std::string report;
  EXPECT_TRUE(perlAccepts({text}, &report)) << report;
}

TEST(PerlModOutput, TextStreamsAndSavedOutput)
{
  // The inner scope ends both streams before the string is compared, so nothing can still be held
  // back in them.
  QGString file;
  {
    FTextStream t(&file);
    PerlModOutputStream s(&t);
    s.add('a');
    s.add("bc");
    s.add(QCString("d"));
    // Null and "" both add nothing: the text goes from "d" straight to its end, giving "abcd".
    s.add(static_cast<const char *>(nullptr));
    s.add("");
    EXPECT_TRUE(s.m_s.isEmpty()); // everything went to the text stream
  }
  EXPECT_STREQ(file.data(), "abcd");

  QCString saved;
  std::string text = written(false,
                             [&](PerlModOutput &o)
                             {
                               o.openList().addFieldQuotedString("a", "1");
                               // Between openSave and closeSave the text goes to saved and not to
                               // the list. The separator of the list survives the detour: b still
                               // gets the comma owed after a, and "inner" gets none.
                               o.openSave().add("inner").closeSave(saved);
                               o.addFieldQuotedString("b", "2").closeList();
                             });
  EXPECT_EQ(text, "[a=>'1',b=>'2']");
  EXPECT_EQ(str(saved), "inner");
}

// ---------------------------------------------------------------------------------------------
// the documentation visitor

namespace
{
using namespace docrows;

// The rows name their members, and designated initialisers have to follow the order of
// declaration: what, comment, build, perl, message. An empty message means that no error may be
// printed.
struct DocRow
{
  const char *what;
  std::string comment;              // parsed unless build is given
  std::function<Tree()> build = {}; // a tree made by hand
  std::string perl;                 // the "doc" field, compact
  std::string message = {};         // printed on stderr
};

// A tree made by hand takes precedence over the comment. It is used for nodes that are easier to
// add directly than to reach through the parser, such as the unknown kinds.
std::string perlOf(const DocRow &r)
{
  Tree tree = r.build ? r.build()
                      : Tree(validatingParseDoc("test.h", 1, nullptr, nullptr, r.comment.c_str(),
                                                false, false, nullptr, false, false));
  // The visitor writes straight to the writer with no hash around it, so the result is the bare
  // field "doc=>[...]". finish has to come after the walk, and before the text is read.
  return written(false,
                 [&](PerlModOutput &o)
                 {
                   PerlModDocVisitor v(o);
                   tree->accept(&v);
                   v.finish();
                 });
}

// Redirecting stderr and setting up the model change the whole process, so the rows run in a
// child. Failed expectations are counted there, and the returned value carries the outcome back to
// the parent.
void checkDocRows(const std::vector<DocRow> &rows)
{
  TempDir dir;
  std::string errFile = dir.file("stderr");
  auto body = [&]
  {
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    setUpModel(dir.path());
    std::vector<std::string> exprs;
    for (const DocRow &r : rows)
    {
      // The rows append to one file. The size before a row marks where its own messages begin, so
      // a message of an earlier row is not taken for this one's.
      size_t errStart = readFile(errFile).size();
      std::string perl = perlOf(r);
      // Without the flush, text still held in the stream's buffer would be absent from the file
      // and might be put down to the next row.
      fflush(stderr);
      std::string printed = readFile(errFile).substr(errStart);
      EXPECT_EQ(perl, r.perl) << r.what;
      // "rror" matches both "Error" and "error". Other output, such as a plain warning, does not
      // fail a row that expects no message.
      if (r.message.empty())
        EXPECT_EQ(printed.find("rror"), std::string::npos) << r.what << ": " << printed;
      else
        EXPECT_NE(printed.find(r.message), std::string::npos) << r.what << ": " << printed;
      // The braces turn the bare field into an anonymous hash, which makes one element of the list
      // perl compiles.
      exprs.push_back("{" + perl + "}");
    }
    std::string report;
    EXPECT_TRUE(perlAccepts(exprs, &report)) << report;
    return !::testing::Test::HasFailure();
  };
  EXPECT_TRUE(inChild(body)) << "stderr of the rows:\n" << readFile(errFile);
}

// The letter matters for accents, as with Uml and 'o'. For other symbols it stays 0.
template <class P> void symbol(P *p, DocSymbol::SymType s, char letter = 0)
{
  add<DocSymbol>(p, s, letter);
}
} // namespace

TEST(PerlModDocVisitor, TextItemsAndParagraphs)
{
  checkDocRows({
      {.what = "words and blanks in one text item, the first paragraph without a break",
       .comment = "Some   plain words",
       .perl = "doc=>[{type=>'text',content=>'Some plain words '}]"},
      {.what = "an item between words splits the text",
       .comment = "a <b>bold</b> word",
       .perl = "doc=>[{type=>'text',content=>'a '},{type=>'style',style=>'bold',enable=>'yes'},"
               "{type=>'text',content=>'bold'},{type=>'style',style=>'bold',enable=>'no'},"
               "{type=>'text',content=>' word '}]"},
      {.what = "quotes and backslashes in words, the apostrophe and backslash symbols",
       .build =
           []
       {
         auto r = root();
         DocPara *p = para(r.get());
         word(p, "it's\\");
         symbol(p, DocSymbol::Apos);
         symbol(p, DocSymbol::BSlash);
         symbol(p, DocSymbol::Rsquo);
         return Tree(std::move(r));
       },
       .perl = "doc=>[{type=>'text',content=>'it\\'s\\\\\\'\\\\\\''}]"},
      {.what = "later paragraphs of a block start with a break",
       .comment = "one\n\ntwo\n\nthree",
       .perl = "doc=>[{type=>'text',content=>'one'},{type=>'parbreak'},"
               "{type=>'text',content=>'two'},{type=>'parbreak'},"
               "{type=>'text',content=>'three '}]"},
      {.what = "the first paragraph of every list item has no break",
       .comment = "- a\n\n  b\n- c",
       .perl = "doc=>[{type=>'list',style=>'itemized',content=>[["
               "{type=>'text',content=>'a'},{type=>'parbreak'},{type=>'text',content=>'b'}],"
               "[{type=>'text',content=>'c '}]]}]"},
      {.what = "a code block writes nothing",
       .build =
           []
       {
         auto r = root();
         DocPara *p = para(r.get());
         word(p, "a");
         // The type Code decides: a \verbatim block in a comment gives a preformatted item
         // instead, as a row of the next test shows.
         add<DocVerbatim>(p, QCString(), QCString("int a = 'x';\n"), DocVerbatim::Code, false,
                          QCString());
         word(p, "b");
         return Tree(std::move(r));
       },
       .perl = "doc=>[{type=>'text',content=>'ab'}]"}, // not even the text item is split
  });
}

TEST(PerlModDocVisitor, ItemsOfTheNodes)
{
  checkDocRows({
      {.what = "a reference without link text: its text and an empty content",
       .build =
           []
       {
         // The expected text is not in the row: it comes from the model that setUpModel prepared.
         // Its angle brackets, ampersand and double quotes need no escape within single quotes.
         auto r = root();
         add<DocRef>(para(r.get()), QCString("usage"), QCString());
         return Tree(std::move(r));
       },
       .perl = "doc=>[{type=>'ref',text=>'Use <it> & \"go\"',content=>[]}]"},
      {.what = "a reference with link text: no text key",
       .comment = "\\ref usage \"the use\"",
       .perl = "doc=>[{type=>'ref',content=>[{type=>'text',content=>'the use'}]},"
               "{type=>'text',content=>' '}]"},
      {.what = "a formula numbered 12",
       .build =
           []
       {
         // The number is written as a quoted string, '12', not as a bare number.
         auto r = root();
         add<DocFormula>(para(r.get()), 12);
         return Tree(std::move(r));
       },
       .perl = "doc=>[{type=>'formula',id=>'12'}]"}, // no text is known for it
      {.what = "symbols as text, as items and as accents",
       .build =
           []
       {
         // The first four join into one text: < then -- then -> then a blank, which reads "<--->
         // ". The other symbols have no plain text here and end that item. Accents carry their
         // letter in a key of its own.
         auto r = root();
         DocPara *p = para(r.get());
         symbol(p, DocSymbol::Less);
         symbol(p, DocSymbol::Mdash);
         symbol(p, DocSymbol::RightArrow);
         symbol(p, DocSymbol::Nbsp);
         symbol(p, DocSymbol::Copy);
         symbol(p, DocSymbol::Grkvarsigma);
         symbol(p, DocSymbol::SquareRoot);
         symbol(p, DocSymbol::Uml, 'o');
         symbol(p, DocSymbol::Cedil, 'c');
         return Tree(std::move(r));
       },
       .perl = "doc=>[{type=>'text',content=>'<---> '},{type=>'symbol',symbol=>'copyright'},"
               "{type=>'symbol',symbol=>'sigma'},{type=>'symbol',symbol=>'sqrt'},"
               "{type=>'accent',accent=>'umlaut',letter=>'o'},"
               "{type=>'accent',accent=>'cedilla',letter=>'c'}]"},
      {.what = "an unknown symbol writes nothing",
       .build =
           []
       {
         // The list stays empty, and the symbol shows up just in the message on stderr.
         auto r = root();
         symbol(para(r.get()), DocSymbol::Unknown);
         return Tree(std::move(r));
       },
       .perl = "doc=>[]",
       .message = "unknown symbol found\n"},
      {.what = "a simple section is a hash holding its list, parameters go straight in",
       .comment = "Text.\n@return it's done\n@param x the x\n",
       .perl = "doc=>[{type=>'text',content=>'Text. '},{return=>[{type=>'text',content=>'it\\'s "
               "done '}]},params=>[{parameters=>[{name=>'x'}],doc=>[{type=>'text',content=>'the "
               "x '}]}]]"},
      {.what = "a user section with its title first",
       .comment = "\\par Title\nBody",
       .perl = "doc=>[{par=>[{type=>'title',content=>[{type=>'text',content=>'Title'}]},"
               "{type=>'text',content=>'Body '}]}]"},
      {.what = "an unknown simple section has no key",
       .build =
           []
       {
         // The hash around the section is still opened and closed, so the brackets balance and
         // perl compiles the row even without a key.
         auto r = root();
         auto *s = add<DocSimpleSect>(para(r.get()), DocSimpleSect::Unknown);
         word(para(s), "w");
         return Tree(std::move(r));
       },
       .perl = "doc=>[{[{type=>'text',content=>'w'}]}]",
       .message = "unknown simple section found\n"},
      {.what = "an unknown parameter section has no key",
       .build =
           []
       {
         // Parameter sections have no hash of their own, so without a key nothing but the
         // section's empty list is left inside the doc list.
         auto r = root();
         add<DocParamSect>(para(r.get()), DocParamSect::Unknown);
         return Tree(std::move(r));
       },
       .perl = "doc=>[[]]",
       .message = "unknown parameter section found\n"},
      {.what = "a URL, a line break and a verbatim block",
       .comment = "see https://example.org/a'b \\n\n"
                  "\\verbatim\nit's \\ raw\n\\endverbatim",
       .perl = "doc=>[{type=>'text',content=>'see '},"
               "{type=>'url',content=>'https://example.org/a\\'b'},"
               "{type=>'text',content=>' '},{type=>'linebreak'},{type=>'text',content=>' '},"
               "{type=>'preformatted',content=>'it\\'s \\\\ raw\n'},{type=>'text',content=>' '}]"},
      {.what = "an ordered list and a table whose cells stand in place",
       .comment = "<ol><li>a</li></ol><table><tr><td>c</td></tr></table>",
       .perl = "doc=>[{type=>'list',style=>'ordered',content=>[[{type=>'text',content=>'a'}]]},"
               "{type=>'parbreak'},{type=>'text',content=>'c'}]"},
  });
}
