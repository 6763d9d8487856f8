/*
 * Checks how section-like commands are parsed: where a simple section starts, continues and ends,
 * which type string it reports, and how \param splits its argument into direction, types and
 * names. The first test compares dumped trees through checkRows, and the second asks nodes built
 * by hand. The third walks the parsed tree itself and prints one summary line per input to stderr,
 * which inParser hands back as the warnings text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parsefixture.h"

using namespace parsefixture;

namespace
{
// Children of the paragraph stand at level two, so each line of the body starts with at least two
// dots. The body must end in a newline.
std::string para(const std::string &body)
{
  return "<root>\n.<para>\n" + body + ".</para>\n</root>\n";
}
} // namespace

TEST(SimpleSections, MergeSplitAndEnd)
{
  // The depth of the dots shows which section a text belongs to: "after" and "rest" are back at
  // two dots, so the blank line and the end of the $Id$ line have closed the section before them.
  // A \param with nothing after it still leaves a section with an empty parameter list besides its
  // warning.
  checkRows({
      // a second command of the kind continues the section after a separator
      {"\\return one\n\\return two\n\nafter",
       para("..<simplesect type=return>\n...<para>\n....one \n...</para>\n...<simplesectsep/>\n"
            "...<para>\n....two\n...</para>\n..</simplesect>\n..after \n"),
       ""},
      // "par" takes its title from its line, and every "par" starts a section of its own
      {"\\par My Title\nfirst\n\\par\nsecond",
       para("..<simplesect type=user>\n...<title>\n....My Title\n...</title>\n...<para>\n"
            "....first \n...</para>\n..</simplesect>\n..<simplesect type=user>\n...<title>\n"
            "...</title>\n...<para>\n....second \n...</para>\n..</simplesect>\n"),
       ""},
      // a section command inside a section closes it and opens its own at the outer level
      {"\\note careful \\param p desc",
       para("..<simplesect type=note>\n...<para>\n....careful \n...</para>\n..</simplesect>\n"
            "..<paramsect type=param>\n...<parameters><param>....p</param>\n\n....<para>\n"
            ".....desc \n....</para>\n...</parameters>\n..</paramsect>\n"),
       ""},
      {"\\note careful\n$Id: file.c 1.2 $\nrest",
       para("..<simplesect type=note>\n...<para>\n....careful \n...</para>\n..</simplesect>\n"
            "..<simplesect type=rcs>\n...<title>\n....Id:\n...</title>\n...<para>\n"
            "....file.c 1.2 \n...</para>\n..</simplesect>\n..rest \n"),
       ""},
      {"text \\param",
       para("..text \n..<paramsect type=param>\n...<parameters>\n...</parameters>\n"
            "..</paramsect>\n"),
       "test.h:2: Warning: unexpected end of comment block while parsing the argument of command "
       "param\n"},
  });
}

TEST(SimpleSections, TypeNames)
{
  // No parent is needed here, as only the type string is read. Author and Authors give the same
  // string, so the two can't be told apart by it.
  DocSimpleSect author(nullptr, DocSimpleSect::Author), authors(nullptr, DocSimpleSect::Authors),
      unknown(nullptr, DocSimpleSect::Unknown);
  EXPECT_STREQ(author.typeString(), "author");
  EXPECT_STREQ(authors.typeString(), "author");
  EXPECT_STREQ(unknown.typeString(), "unknown");
}

// A type list is split at "|" only outside all brackets: "array<int, (callable(R<*, *>):
// mixed)|A>|B" gives two types, not three. A "&" stays part of the name, while the dots of
// "...$rest" are dropped.
TEST(ParamSections, NamesDirectionsAndTypes)
{
  Parsed p = inParser(
      []
      {
        struct Case
        {
          const char *text;
        } cases[] = {{"\\param[in,out] a,b text"},
                     {"\\param int|float $x the value"},
                     // the type may hold brackets, blanks inside them, "?" and backslashes
                     {"\\param mixed[] $context the context"},
                     {"\\param array<int, X> $y the map"},
                     {"\\param array<string, class-string<X>> $m nested"},
                     // a "|" inside the brackets is no alternative of its own
                     {"\\param  array<array-key, array|string>|string  $relations the list"},
                     {"\\param callable(A|B): C|null $f the call"},
                     {"\\param array<int, (callable(R<*, *>): mixed)|A>|B $g nested"},
                     {"\\param ?\\A\\B &$z by reference"},
                     {"\\param string ...$rest the rest"},
                     // a name without a type stays a name
                     {"\\param $w the w"}};
        for (const Case &c : cases)
        {
          // Owns the tree that the raw pointers below point into, so it has to live until the
          // summary line is built.
          std::unique_ptr<DocNode> root = parseDoc(c.text);
          // These casts are unchecked. Every input must therefore begin with \param, so that the
          // first child of the root is a paragraph, its first child the parameter section, and
          // that one's first child the parameter list.
          auto *par = static_cast<DocPara *>(static_cast<DocRoot *>(root.get())->children().at(0));
          auto *ps = static_cast<DocParamSect *>(par->children().at(0));
          auto *pl = static_cast<DocParamList *>(ps->children().at(0));
          // The direction is printed as its number: 3 for [in,out] and 0 where none is given. The
          // flags come out as 0 or 1.
          std::string s = "entries=" + std::to_string(ps->children().count()) +
                          " dir=" + std::to_string(pl->direction()) +
                          " inout=" + std::to_string(ps->hasInOutSpecifier()) +
                          " typed=" + std::to_string(ps->hasTypeSpecifier()) + " names=";
          // Each name is closed by ";", so "a,b" reads "a;b;" and shows two names within a single
          // entry.
          for (DocNode *n : pl->parameters())
            s += static_cast<DocWord *>(n)->word().str() + ";";
          s += " types=";
          // A type with blanks inside its brackets is one word node, as in "array<int, X>;". An
          // untyped parameter prints nothing after "types=".
          for (DocNode *n : pl->paramTypes())
            s += static_cast<DocWord *>(n)->word().str() + ";";
          fprintf(stderr, "%s\n", s.c_str());
        }
        // There is no tree to dump, as all results went to stderr.
        return nullptr;
      });
  // One line per case, in the order of the array. Parser warnings land in the same text, so this
  // also checks that none of the inputs causes one.
  EXPECT_EQ(p.warnings,
            "entries=1 dir=3 inout=1 typed=0 names=a;b; types=\n"
            "entries=1 dir=0 inout=0 typed=1 names=$x; types=int;float;\n"
            "entries=1 dir=0 inout=0 typed=1 names=$context; types=mixed[];\n"
            "entries=1 dir=0 inout=0 typed=1 names=$y; types=array<int, X>;\n"
            "entries=1 dir=0 inout=0 typed=1 names=$m; types=array<string, class-string<X>>;\n"
            "entries=1 dir=0 inout=0 typed=1 names=$relations; types=array<array-key, array|string>;"
            "string;\n"
            "entries=1 dir=0 inout=0 typed=1 names=$f; types=callable(A|B): C;null;\n"
            "entries=1 dir=0 inout=0 typed=1 names=$g; types=array<int, (callable(R<*, *>): mixed)|A>;"
            "B;\n"
            "entries=1 dir=0 inout=0 typed=1 names=&$z; types=?\\A\\B;\n"
            "entries=1 dir=0 inout=0 typed=1 names=$rest; types=string;\n"
            "entries=1 dir=0 inout=0 typed=0 names=$w; types=\n");
}
