// The definition file of a run, read whole by a reader of the format: the classes with their
// members and relations, the headers with their functions, and comments that stay text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2eutil.h"
#include "output/defreader.h"

namespace
{
namespace fs = std::filesystem;
using defreader::Node;
// The macro must expand to a string literal, since it is joined to the path by plain adjacency.
const std::string kExample = QUORVEX_SOURCE_DIR "/examples/basic";
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/outputformats";

// Runs the program on a copy of the project at source, so the original stays untouched, and parses
// the definition file it writes. The raw text goes to the caller through text even when parsing
// fails, so that an assertion can print it; callers check the error field before they use the
// tree.
defreader::File runAndRead(const TempDir &dir, const std::string &source,
                           const std::string &options, std::string *text)
{
  fs::copy(source, dir.path(), fs::copy_options::recursive);
  std::string config = TempDir::read(dir / "Revororu");
  // The project's own configuration is read before it is overwritten, and the options of the
  // caller come last. The leading newline keeps the first added option off a last line that has no
  // line end.
  dir.write("Revororu", config +
                            "\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n"
                            "GENERATE_TAGFILE =\nGENERATE_AUTOGEN_DEF = YES\n" +
                            options);
  RunResult r = runQuorvex(dir, "Revororu");
  // ASSERT_EQ would not compile here, as it returns without a value; a failed run is therefore
  // recorded and reading goes on.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "Generating AutoGen DEF output...\n")) << r.out;
  *text = TempDir::read(dir / "out/def/quorvex.def");
  return defreader::read(*text);
}

/** The definition of \a kind whose \a key is \a value, or null. */
const Node *findBy(const Node &parent, const std::string &kind, const std::string &key,
                   const std::string &value)
{
  // The first match wins, so a second definition with the same value goes unnoticed.
  for (const Node *n : parent.all(kind))
    if (n->text(key) == value) return n;
  return nullptr;
}

/** The names of the members of the sections of \a kind (a class's cp-section kind, or a
 *  file's section key). */
std::vector<std::string> memberNames(const Node &compound, const std::string &kind)
{
  std::vector<std::string> names;
  // A file names its sections by the kind itself: "func" leads through func and func-member to
  // func-mem-name. A class keeps its sections under cp-section and tells them apart by the value
  // of sec-kind.
  if (compound.key == "file")
  {
    for (const Node *s : compound.all(kind))
      for (const Node *m : s->all(kind + "-member"))
        names.push_back(m->text(kind + "-mem-name"));
  }
  else
  {
    for (const Node *s : compound.all("cp-section"))
      if (s->text("sec-kind") == kind)
        for (const Node *m : s->all("sec-member"))
          names.push_back(m->text("sec-mem-name"));
  }
  // A kind without a section gives an empty list, just as a section without members does. Names of
  // several sections of one kind run together in reading order, which the comparisons below depend
  // on.
  return names;
}

using Names = std::vector<std::string>;
} // namespace

TEST(DefOutput, TheFixtureReadsBackWhole)
{
  TempDir dir;
  std::string text;
  defreader::File f =
      runAndRead(dir, kFixture, "INPUT = geo.h o'neil.h\nMARKDOWN_SUPPORT = NO\n", &text);
  ASSERT_EQ(f.error, "") << text;
  EXPECT_EQ(f.templateName, "dummy");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(f.directives.empty()) << f.directives.front();

  const Node *framed = findBy(f.root, "class", "cp-name", "Framed");
  const Node *plain = findBy(f.root, "class", "cp-name", "Plain");
  const Node *grouped = findBy(f.root, "class", "cp-name", "Grouped");
  ASSERT_TRUE(framed && plain && grouped) << text;
  EXPECT_EQ(memberNames(*framed, "friend"), Names{"same"});
  EXPECT_EQ(memberNames(*framed, "signal"), Names{}); // friends are not signals
  EXPECT_EQ(memberNames(*framed, "public-func"), Names{"draw"});
  const Node *ref = framed->find("cp-ref");
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->text("ref-type"), "base");
  // A relation points to the other class by id, so it is compared with the cp-id that class
  // carries itself.
  EXPECT_EQ(ref->text("ref-id"), plain->text("cp-id"));
  EXPECT_EQ(ref->text("ref-prot"), "public");
  EXPECT_EQ(grouped->find("cp-section"), nullptr); // its members are in a member group only
  EXPECT_EQ(framed->text("cp-filename"), dir.path() + "/o'neil.h");

  const Node *oneil = findBy(f.root, "file", "file-name", "o'neil.h");
  ASSERT_TRUE(oneil) << text;
  EXPECT_EQ(memberNames(*oneil, "func"), (Names{"countFigures", "crafted"}));
  EXPECT_EQ(memberNames(*oneil, "enum"), Names{"Level"}); // its values are no members
  const Node *count = oneil->find("func")->find("func-member");
  // The text holds an end marker, a line starting with # and an assignment, each of which could be
  // taken for syntax.
  EXPECT_EQ(count->text("func-mem-documentation"),
            "The lines below stay text of this comment, whatever they look like:\n"
            "_EnD_oF_dEf_TeXt_;\n#shell\nlevel = 'x';\n\n@param n how many");
  EXPECT_EQ(count->text("func-mem-desc-file"), dir.path() + "/o'neil.h");
  std::vector<const Node *> levels;
  // Searches the tree for the key that "level = 'x';" would have produced, had the documentation
  // ended early at the marker.
  f.root.collect("level", levels);
  EXPECT_TRUE(levels.empty()) << "a comment's line became a definition";
  auto values = oneil->find("enum")->find("enum-member")->all("enum-mem-enum");
  // Stops the test before values[1] is reached in a shorter list.
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[1]->text("enum-name"), "High");
  // The initializer keeps its equals sign.
  EXPECT_EQ(values[1]->text("enum-value"), "= 3");

  const Node *geo = findBy(f.root, "file", "file-name", "geo.h");
  ASSERT_TRUE(geo);
  EXPECT_EQ(memberNames(*geo, "func"), Names{"scale"});
  EXPECT_EQ(memberNames(*geo, "define"), Names{"MAXR"});
}

TEST(DefOutput, TheExampleReadsBackWhole)
{
  TempDir dir;
  std::string text;
  defreader::File f = runAndRead(dir, kExample, "", &text);
  ASSERT_EQ(f.error, "") << text;
  EXPECT_TRUE(f.directives.empty());
  const Node *circle = findBy(f.root, "class", "cp-name", "geo::Circle");
  const Node *shape = findBy(f.root, "class", "cp-name", "geo::Shape");
  ASSERT_TRUE(circle && shape) << text;
  Names circleFuncs = memberNames(*circle, "public-func");
  EXPECT_NE(std::find(circleFuncs.begin(), circleFuncs.end(), "area"), circleFuncs.end()) << text;
  EXPECT_FALSE(memberNames(*shape, "public-func").empty());
  const Node *base = findBy(*circle, "cp-ref", "ref-type", "base");
  ASSERT_TRUE(base);
  EXPECT_EQ(base->text("ref-id"), shape->text("cp-id"));
  // The same inheritance is recorded from both ends: Circle refers to Shape as base, and Shape to
  // Circle as derived.
  const Node *derived = findBy(*shape, "cp-ref", "ref-id", circle->text("cp-id"));
  ASSERT_TRUE(derived);
  EXPECT_EQ(derived->text("ref-type"), "derived");

  // the class graph is a definition text of its own inside its value
  const Node *graph = circle->find("cp-inheritancegraph");
  ASSERT_TRUE(graph) << text;
  // The reader is given a head line in front of the value, so the nested text parses like a file.
  defreader::File g = defreader::read("AutoGen Definitions graph;\n" + graph->value);
  ASSERT_EQ(g.error, "") << graph->value;
  Names labels;
  for (const Node *n : g.root.all("node"))
    labels.push_back(n->text("node-label"));
  EXPECT_EQ(labels, (Names{"geo::Circle", "geo::Shape"}));

  const Node *header = findBy(f.root, "file", "file-name", "shape.h");
  ASSERT_TRUE(header) << text;
  EXPECT_EQ(memberNames(*header, "func"), (Names{"totalArea", "longestPerimeter"}));
}
