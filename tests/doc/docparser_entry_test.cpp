/*
 * Checks the entry points of the documentation parser, the global state they save and restore, and
 * how text is inherited from a reimplemented member. Each test runs its body in inParser(), which
 * hands back the printed tree of the returned node and the captured warnings. Bodies that check
 * plain values print them to stderr and return no tree, so the values turn up in the warnings
 * string. The inheritance tests build members with makeFunction(), link them with
 * setReimplements() and parse the overriding member's text. Tests that push a parser context by
 * hand have to pop it before they return.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../output/recordinggenerator.h"
#include "classdef.h"
#include "debug.h"
#include "defargs.h"
#include "definition.h"
#include "docparser_p.h"
#include "langmap.h"
#include "memberdef.h"
#include "outputlist.h"
#include "parsefixture.h"
#include "searchindex.h"

using namespace parsefixture;

namespace
{
/** A documented class with a page of its own. */
class PageSym : public Definition
{
public:
  PageSym(const char *name, const char *file)
      : Definition("test.h", 1, 1, name, nullptr, nullptr, false), m_file(file)
  {
  }
  DefType definitionType() const override { return TypeClass; }
  QCString displayName(bool = true) const override { return name(); }
  // The directories in this name set the depth for relative paths: "d1/d2/classS" lies two levels
  // down and leads to "../../".
  QCString getOutputFileBase() const override { return m_file; }
  QCString anchor() const override { return "anc"; }
  bool isLinkableInProject() const override { return true; }
  bool isLinkable() const override { return true; }
  QCString m_file;
};

/** Records what reaches the search index, one entry a call. */
class RecordingIndex : public SearchIndexIntf
{
public:
  RecordingIndex() : SearchIndexIntf(Internal) {}
  void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) override
  {
    // The anchor may be null and is then logged as nothing, which gives lines such as "doc f#".
    log += "doc " + ctx->name().str() + "#" + (anchor ? anchor : "") +
           (isSourceFile ? " source" : "") + "\n";
  }
  void addWord(const char *word, bool hiPriority) override
  {
    log += std::string("word ") + word + (hiPriority ? " high" : "") + "\n";
  }
  void write(const char *) override {}
  std::string log;
};

// A class with a settled output file name made from its own, used as the owner of the member whose
// words are indexed.
struct PageClass : ClassDef
{
  explicit PageClass(const char *n) : ClassDef("a.h", 1, 1, n, ClassDef::Class) {}
  QCString getOutputFileBase() const override { return "class" + name(); }
};

// Makes a virtual function outside any class; the tests add the class, texts or base they need.
// The caller owns it and has to keep it alive for the parse, which is given the raw pointer.
std::unique_ptr<MemberDef> makeFunction(const char *name)
{
  return std::make_unique<MemberDef>("a.h", 10, 1, "void", name, "()", nullptr, Public, Virtual,
                                     false, Member, MemberType_Function, nullptr, nullptr);
}

DocRoot *parse(const char *text, Definition *ctx = nullptr, MemberDef *md = nullptr,
               bool indexWords = false, bool linkFromIndex = false)
{
  return validatingParseDoc("test.h", 1, ctx, md, text, indexWords, false, nullptr, false,
                            linkFromIndex);
}

/** How often \a text stands in \a s. */
size_t occurrences(const std::string &s, const std::string &text)
{
  size_t seen = 0;
  // The search goes on one character after each hit, so overlapping hits count as well: "aa"
  // stands twice in "aaa".
  for (size_t at = s.find(text); at != std::string::npos; at = s.find(text, at + 1))
    seen++;
  return seen;
}

/** The children of the first paragraph of \a root. */
DocNodeList &firstPara(DocNode *root)
{
  // Both casts are unchecked: root has to be a DocRoot whose first child is a paragraph. The list
  // belongs to the tree and goes with it.
  return static_cast<DocPara *>(static_cast<DocRoot *>(root)->children().at(0))->children();
}
} // namespace

// The text ends right after a command, where a missing newline could change how the name is read.
// Tree, warnings and the line number of the second warning have to be the same either way.
TEST(DocParserEntry, LastLineWithoutNewlineParsesAsWithOne)
{
  Parsed without = inParser([] { return std::unique_ptr<DocNode>(parse("a \\foo\nb \\bar")); });
  Parsed with = inParser([] { return std::unique_ptr<DocNode>(parse("a \\foo\nb \\bar\n")); });
  EXPECT_EQ(without.tree, with.tree);
  EXPECT_EQ(without.warnings, with.warnings);
  EXPECT_EQ(without.warnings, "test.h:1: Warning: Found unknown command `\\foo'\n"
                              "test.h:2: Warning: Found unknown command `\\bar'\n");
}

TEST(DocParserEntry, MemberTextGivesIndentedRoot)
{
  Parsed p = inParser(
      []
      {
        // Declared before the trees, so the member is still there when they are destroyed.
        auto md = makeFunction("f");
        std::unique_ptr<DocRoot> member(parse("x", nullptr, md.get()));
        std::unique_ptr<DocRoot> other(parse("x"));
        // Prints "1 0": the root is indented when a member is given and not otherwise, the two
        // parses being the same in all else.
        fprintf(stderr, "%d %d", member->indent(), other->indent());
        return nullptr;
      });
  EXPECT_EQ(p.warnings, "1 0");
}

TEST(DocParserEntry, RelativePathIsEmptyFromIndexOrWithoutDefinition)
{
  Parsed p = inParser(
      []
      {
        Config_getBool("CREATE_SUBDIRS") = true;
        PageSym cls("S", "d1/d2/classS");
        // Holds the two kinds of node whose relative path is checked. The blank between them is a
        // child too, so the reference is read at index 2 and not 1.
        const char *text = "\\verbatim v\\endverbatim \\_internalref f#a \"t\"";
        struct Case
        {
          Definition *ctx;
          bool linkFromIndex;
        } cases[] = {{&cls, false}, {&cls, true}, {nullptr, false}};
        // A path comes only from a definition without linkFromIndex: the first case gives "../../"
        // for both nodes, the other two give nothing.
        for (const Case &c : cases)
        {
          std::unique_ptr<DocRoot> root(parse(text, c.ctx, nullptr, false, c.linkFromIndex));
          DocNodeList &kids = firstPara(root.get());
          auto *verb = static_cast<DocVerbatim *>(kids.at(0));
          auto *ref = static_cast<DocInternalRef *>(kids.at(2));
          // data() may be null for an empty path, and null must not reach a %s.
          fprintf(stderr, "[%s|%s]", verb->relPath().data() ? verb->relPath().data() : "",
                  ref->relPath().data() ? ref->relPath().data() : "");
        }
        return nullptr;
      });
  EXPECT_EQ(p.warnings, "[../../|../../][|][|]");
}

TEST(DocParserEntry, WordsReachSearchIndexOnlyWhenIndexed)
{
  Parsed p = inParser(
      []
      {
        RecordingIndex index;
        PageSym cls("S", "classS");
        PageClass owner("C");
        auto md = makeFunction("f");
        md->setMemberClass(&owner);
        // A global that points to a local, so it is cleared again before index goes out of scope.
        // The parses cover both ways to index nothing: the flag off while an index is set, and the
        // flag on while none is.
        Quorvex::searchIndex = &index;
        delete parse("hello world", &cls, nullptr, true);
        // With a definition and a member both given, the words are filed under the member: the log
        // says "doc f#" and not "doc S#anc".
        delete parse("member", &cls, md.get(), true);
        delete parse("unindexed", &cls, nullptr, false);
        Quorvex::searchIndex = nullptr;
        delete parse("noindex", &cls, nullptr, true);
        fprintf(stderr, "%s", index.log.c_str());
        return nullptr;
      });
  EXPECT_EQ(p.warnings, "doc S#anc\nword hello\nword world\ndoc f#\nword member\n");
}

TEST(DocParserEntry, NestedParseLeavesOuterStateAsItWas)
{
  using namespace docparser;
  // (save parameters, keep parameters) -> the state seen after the nested parse
  struct Pairing
  {
    bool save;
    bool keep;
    const char *expected;
  };
  // The second value decides what survives. With it the inner return flag and the parameter "b"
  // stay after the pop; without it both fall back to the outer state. The context name and the
  // file name return to the outer ones in all three rows.
  const Pairing pairings[] = {
      {true, false, "Outer outer.h param=1 return=0 a"},
      {false, true, "Outer outer.h param=1 return=1 a b"},
      {true, true, "Outer outer.h param=1 return=1 a b"},
  };
  for (const Pairing &pr : pairings)
  {
    Parsed p = inParser(
        [&]
        {
          docParserPushContext(true); // stands for an enclosing parse
          g_context = "Outer";
          g_fileName = "outer.h";
          g_hasParamCommand = true;
          g_hasReturnCommand = false;
          g_paramsFound = {"a"};
          // a whole parse in between changes nothing
          delete parse("\\b x \\e y");
          // Opens the nested context by hand, so that the globals can be changed inside it before
          // it is closed.
          docParserPushContext(pr.save);
          g_context = "Inner";
          g_fileName = "inner.h";
          g_hasReturnCommand = true;
          g_paramsFound.insert("b");
          docParserPopContext(pr.keep);
          // The state is read between the two pops, because the second one closes the outer
          // context and replaces these globals again.
          std::string s = g_context.str() + " " + g_fileName.str() +
                          " param=" + std::to_string(g_hasParamCommand) +
                          " return=" + std::to_string(g_hasReturnCommand);
          for (const std::string &n : g_paramsFound)
            s += " " + n;
          docParserPopContext(false);
          fprintf(stderr, "%s", s.c_str());
          return nullptr;
        });
    EXPECT_EQ(p.warnings, pr.expected) << pr.save << pr.keep;
  }
}

TEST(DocParserEntry, InternalParseAddsParagraphsAndMarksThem)
{
  using namespace docparser;
  Parsed p = inParser(
      []
      {
        auto root = std::make_unique<DocRoot>(false, false);
        // internalValidatingParseDoc() works in a context that is already open, so the test opens
        // one and sets the file name that the later warning shows.
        docParserPushContext(true);
        g_fileName = "inner.h";
        // an empty text adds nothing
        int r = internalValidatingParseDoc(root.get(), root->children(), QCString(""));
        fprintf(stderr, "empty=%s count=%u\n", r == RC_OK ? "RC_OK" : "?",
                root->children().count());
        // the first kept paragraph is marked first, the last one last
        internalValidatingParseDoc(root.get(), root->children(), "  \n\nx\n\ny");
        // a list that already ends with a paragraph gets no second first one
        internalValidatingParseDoc(root.get(), root->children(), "z");
        for (DocNode *n : root->children())
        {
          auto *par = static_cast<DocPara *>(n);
          // Prints the first and last marks as two digits. Three paragraphs give "10 00 01": y was
          // the last one after its own parse and gives that mark up when z is added.
          fprintf(stderr, "%d%d ", par->isFirst(), par->isLast());
        }
        // a style command at the very end of a text has no argument; the line counter runs on
        doctokenizerYYlineno = 7;
        // Adds a fourth paragraph with an empty bold pair. It is in the printed tree but not among
        // the digits, which were written before.
        internalValidatingParseDoc(root.get(), root->children(), "\\b");
        docParserPopContext(false);
        return std::unique_ptr<DocNode>(root.release());
      });
  EXPECT_EQ(p.warnings, "empty=RC_OK count=0\n10 00 01 inner.h:7: Warning: expected whitespace "
                        "after b command\n");
  EXPECT_EQ(p.tree, "<root>\n.<para>\n..x\n.</para>\n.<para>\n..y\n.</para>\n.<para>\n..z\n"
                    ".</para>\n.<para>\n..<bold></bold> \n.</para>\n</root>\n");
}

TEST(DocParserEntry, PreformattedParentKeepsLeadingWhiteSpace)
{
  using namespace docparser;
  Parsed p = inParser(
      []
      {
        auto root = std::make_unique<DocRoot>(false, false);
        // Has to be set before the parse. The leading blanks are then kept as a node of their own,
        // so the paragraph holds two children; outside preformatted text they would be dropped.
        root->setInsidePreformatted(true);
        docParserPushContext(true);
        internalValidatingParseDoc(root.get(), root->children(), "  x");
        docParserPopContext(false);
        fprintf(stderr, "%u", firstPara(root.get()).count());
        return nullptr;
      });
  EXPECT_EQ(p.warnings, "2"); // the blanks and the word
}

TEST(DocParserEntry, InheritDocParsesTheReimplementedMembersText)
{
  // the inherited text comes where the command stands, its paragraphs paragraphs beside the
  // one that inherits them: the first runs on in it, the words after them start another
  const struct
  {
    // ownBrief is the brief text of the overriding member itself; an empty one leaves it unset.
    const char *why, *text, *ownBrief;
    // Passed on as the single-line argument. The rows with true stand for a brief description and
    // take only the base's brief, never its details.
    bool oneLine;
    const char *tree;
  } cases[] = {
      {"details take the base's brief and details", "Own. \\inheritdoc more", "", false,
       "<root>\n.<para>\n..Own. Base brief.\n.</para>\n.<para>\n..Base \\foo details.\n.</para>\n"
       ".<para>\n..Second.\n.</para>\n.<para>\n..more \n.</para>\n</root>\n"},
      {"nothing after it: no empty paragraph", "{@inheritDoc}", "", false,
       "<root>\n.<para>\n..Base brief.\n.</para>\n.<para>\n..Base \\foo details.\n.</para>\n"
       ".<para>\n..Second.\n.</para>\n</root>\n"},
      {"a brief takes the base's brief", "{@inheritDoc} own", "", true,
       "<root>\n.<para>\n..Base brief. own \n.</para>\n</root>\n"},
      {"details after an inheriting brief take the details alone", "{@inheritDoc}", "{@inheritDoc}",
       false,
       "<root>\n.<para>\n..Base \\foo details.\n.</para>\n.<para>\n..Second.\n.</para>\n</root>\n"},
      // C#'s element alike
      {"a brief of the element takes the base's brief", "<inheritdoc/>", "", true,
       "<root>\n.<para>\n..Base brief. \n.</para>\n</root>\n"},
      {"details after a brief of the element take the details alone", "@inheritdoc",
       "<inheritdoc/>", false,
       "<root>\n.<para>\n..Base \\foo details.\n.</para>\n.<para>\n..Second.\n.</para>\n</root>\n"},
  };
  for (const auto &c : cases)
  {
    Parsed p = inParser(
        [&]
        {
          // The overriding member is given a raw pointer to the base, so the base is declared
          // first and outlives it.
          auto base = makeFunction("f");
          base->setBriefDescription("Base brief.", "base.h", 3);
          // The blank line makes two paragraphs of the details. \foo is an unknown command, and
          // the inherited text keeps it as written.
          base->setDocumentation("Base \\foo details.\n\nSecond.", "base.h", 4);
          auto derived = makeFunction("f");
          derived->setReimplements(base.get());
          // When this brief already inherits, the details leave out the base's brief, which would
          // otherwise be shown twice for the same member.
          if (*c.ownBrief) derived->setBriefDescription(c.ownBrief, "derived.h", 2);
          return std::unique_ptr<DocNode>(validatingParseDoc("test.h", 1, nullptr, derived.get(),
                                                             c.text, false, false, nullptr,
                                                             c.oneLine, false));
        });
    EXPECT_EQ(p.tree, c.tree) << c.why;
    // the base's unknown command is the base's warning, given where the base's text is read
    EXPECT_EQ(p.warnings, "") << c.why;
  }
  // a member that reimplements nothing inherits nothing
  Parsed p = inParser(
      []
      {
        // With no base to ask, the command vanishes without a warning, and the words before it
        // stay.
        auto plain = makeFunction("g");
        return std::unique_ptr<DocNode>(parse("Plain. \\inheritdoc", nullptr, plain.get()));
      });
  EXPECT_EQ(p.tree, "<root>\n.<para>\n..Plain.  \n.</para>\n</root>\n");
  EXPECT_EQ(p.warnings, "");
}

TEST(DocParserEntry, PhpInheritDocInLowerCase)
{
  // PHP writes the tag in lower case: the base's text or nothing, never its braces; elsewhere
  // the lower-case tag in braces stays text
  updateLanguageMapping(".php", "php");
  const struct
  {
    // The extension picks the language, which the member takes over below; that is what separates
    // the PHP rows from the last one.
    const char *file;
    bool hasBase;
    const char *oneLine, *tree;
  } cases[] = {
      {"a.php", true, "{@inheritdoc}", "<root>\n.<para>\n..Sets the level. \n.</para>\n</root>\n"},
      {"a.php", true, "{@inheritdoc } More.",
       "<root>\n.<para>\n..Sets the level. More. \n.</para>\n</root>\n"},
      {"a.php", false, "{@inheritdoc}", "<root>\n</root>\n"},
      {"a.php", false, "{@inheritdoc} Own.", "<root>\n.<para>\n..Own. \n.</para>\n</root>\n"},
      {"a.h", true, "{@inheritdoc}", "<root>\n.<para>\n..{ Sets the level.} \n.</para>\n</root>\n"},
  };
  for (const auto &c : cases)
  {
    Parsed p = inParser(
        [&]
        {
          auto base = makeFunction("setLevel");
          base->setBriefDescription("Sets the level.", c.file, 3);
          auto derived = makeFunction("setLevel");
          // Without the PHP language the command between the braces still works, so the a.h row
          // gets the base's brief with both braces left around it as text.
          derived->setLanguage(getLanguageFromFileName(c.file));
          if (c.hasBase) derived->setReimplements(base.get());
          return std::unique_ptr<DocNode>(validatingParseDoc(c.file, 1, nullptr, derived.get(),
                                                             c.oneLine, false, false, nullptr,
                                                             true, false));
        });
    EXPECT_EQ(p.tree, c.tree) << c.file << ": " << c.oneLine;
    EXPECT_EQ(p.warnings, "") << c.file << ": " << c.oneLine;
  }
}

TEST(DocParserEntry, InheritDocInASectionCopiesTheBasesTextOfThatSection)
{
  // the base's text of the same exception, parameter or return value, its words taken into
  // the paragraph where the command stands: never a paragraph inside a paragraph
  const char *baseDoc = "Runs the task once.\n"
                        "@param x the input\n"
                        "@return the result\n"
                        "@throws IllegalStateException if it already ran\n"
                        "@exception java.io.IOException on a read error\n";
  // An exception is matched without its package: IOException in the command finds
  // java.io.IOException in the base. A section that the base lacks gives a warning, while a member
  // with no base at all gives none.
  const struct
  {
    const char *doc;
    bool hasBase;
    const char *inner; // the description's paragraph as the tree prints it
    const char *warning;
  } cases[] = {
      {"@throws IllegalStateException {@inheritDoc}", true, "if it already ran", ""},
      {"@exception IllegalStateException see {@inheritDoc} too", true, "see if it already ran too",
       ""},
      {"@throws IOException {@inheritDoc}", true, "on a read error", ""},
      {"@param x {@inheritDoc}", true, "the input", ""},
      {"@param x {@inheritDoc }", true, "the input", ""},
      {"@return {@inheritDoc}", true, "the result", ""},
      {"@throws NoSuchElementException {@inheritDoc}", true, "",
       "test.h:1: Warning: {@inheritDoc} for the exception NoSuchElementException, but f "
       "documents no such text\n"},
      // nothing known to inherit from, as in the main text
      {"@param x {@inheritDoc}", false, "", ""},
  };
  for (const auto &c : cases)
  {
    Parsed p = inParser(
        [&]
        {
          auto base = makeFunction("f");
          base->setDocumentation(baseDoc, "base.h", 4);
          auto derived = makeFunction("f");
          if (c.hasBase) derived->setReimplements(base.get());
          return std::unique_ptr<DocNode>(parse(c.doc, nullptr, derived.get()));
        });
    std::string tree = p.tree;
    // Looks for a third "<para>", each search starting one character past the hit before. Two are
    // expected, the outer one and that of the description. If there is only one, npos + 1 wraps to
    // 0, the last search finds it again, and the check fails as well.
    EXPECT_EQ(tree.find("<para>", tree.find("<para>", tree.find("<para>") + 1) + 1),
              std::string::npos)
        << c.doc << "\n"
        << tree;
    std::string inner = c.inner;
    // An empty text would be found anywhere, so these rows rest on the paragraph count and the
    // warning alone.
    if (!inner.empty()) EXPECT_NE(tree.find(inner), std::string::npos) << c.doc << "\n" << tree;
    EXPECT_EQ(p.warnings, c.warning) << c.doc;
  }
}

TEST(DocParserEntry, InheritDocInTheMainTextLeavesOutTheSectionsTheMemberWritesItself)
{
  // the base's main text comes where the command stands; of its tag sections only those the
  // member does not write itself, so that each section appears once
  const char *baseDoc = "Visits a thing.\n"
                        "@param e the element\n"
                        "@param p the extra\n"
                        "@return a result\n"
                        "@throws java.io.IOException on error\n";
  const struct
  {
    const char *doc;
    // A count of 0 says that the base's section has to stay out because the member writes its own.
    // In the third row "@param e mine" drops "the element", while "the extra" still comes from the
    // base.
    std::vector<std::pair<const char *, size_t>> counts; // a text and how often it shows
    bool renamed = false; // the override calls the base's parameter e "t"
  } cases[] = {
      {"{@inheritDoc} More.\n@param e {@inheritDoc}\n@param p {@inheritDoc}\n"
       "@return {@inheritDoc}\n@throws IOException {@inheritDoc}\n",
       {{"Visits a thing.", 1}, {"More.", 1}, {"the element", 1}, {"the extra", 1},
        {"a result", 1}, {"on error", 1}}},
      {"{@inheritDoc}",
       {{"Visits a thing.", 1}, {"the element", 1}, {"the extra", 1}, {"a result", 1},
        {"on error", 1}}},
      {"{@inheritDoc}\n@param e mine\n@return ours\n",
       {{"the element", 0}, {"mine", 1}, {"the extra", 1}, {"a result", 0}, {"ours", 1},
        {"on error", 1}}},
      {"{@inheritDoc}\n@param e, p both\n@exception IOException mine\n",
       {{"the element", 0}, {"the extra", 0}, {"on error", 0}, {"a result", 1}}},
      {"{@inheritDoc }", {{"Visits a thing.", 1}, {"the element", 1}}},
      // what the member leaves out joins its own section of that kind: one section each
      {"{@inheritDoc}\n@param p mine\n@throws IllegalArgumentException if bad\n",
       {{"<paramsect type=param>", 1}, {"<paramsect type=exception>", 1}, {"the element", 1},
        {"mine", 1}, {"on error", 1}, {"if bad", 1}}},
      // a renamed parameter is the base's of the same position
      {"{@inheritDoc}\n@param t {@inheritDoc}\n", {{"the element", 1}, {"the extra", 1}}, true},
      // sections inheriting from one base share its parse; one asked for twice gets it twice
      {"@param e {@inheritDoc}\n@param p {@inheritDoc}\n@return {@inheritDoc}\n",
       {{"the element", 1}, {"the extra", 1}, {"a result", 1}, {"Visits a thing.", 0}}},
      {"@param e {@inheritDoc}\n@param e again {@inheritDoc}\n@param p {@inheritDoc}\n",
       {{"the element", 2}, {"the extra", 1}, {"again", 1}}},
  };
  for (const auto &c : cases)
  {
    Parsed p = inParser(
        [&]
        {
          auto base = makeFunction("f");
          base->setDocumentation(baseDoc, "base.h", 4);
          auto derived = makeFunction("f");
          // Gives the base "(String e, int p)" and the override "(String t, int p)". The names
          // differ at the first position only, so t can find the text of e just by its place in
          // the list.
          if (c.renamed)
            for (auto [md, first] : {std::pair{base.get(), "e"}, {derived.get(), "t"}})
            {
              // Each member gets a list of its own, as ownership moves into it.
              auto al = std::make_unique<ArgumentList>();
              stringToArgumentList((std::string("(String ") + first + ", int p)").c_str(),
                                   al.get());
              md->setArgumentList(std::move(al));
            }
          derived->setDocumentation(c.doc, "derived.h", 9);
          derived->setReimplements(base.get());
          return std::unique_ptr<DocNode>(parse(c.doc, nullptr, derived.get()));
        });
    // Counting texts in place of comparing whole trees leaves a row free to name only what matters
    // to it. Hits are plain substrings, so a text must not also be part of another one in the same
    // tree.
    for (const auto &[text, count] : c.counts)
      EXPECT_EQ(occurrences(p.tree, text), count) << c.doc << "\n" << text << "\n" << p.tree;
    EXPECT_EQ(p.warnings, "") << c.doc;
  }
}

TEST(DocParserEntry, InheritDocThroughAChainOfBasesCopiesEachTextOnce)
{
  // C's section asks B, whose whole text is A's: the sections B's copy brings in belong to
  // B's text, parsed apart and thrown away again, never to C's
  Parsed p = inParser(
      []
      {
        // Declared from the base downwards, so that each member is destroyed before the one it
        // reimplements.
        auto a = makeFunction("f");
        a->setDocumentation("Visits.\n@param e the element\n@throws IOException on error\n",
                            "a.h", 2);
        auto b = makeFunction("f");
        // Has no parameter text of its own: "the element" reaches C only if B's inherited main
        // text is resolved first.
        b->setDocumentation("{@inheritDoc}\n@throws IllegalStateException if bad\n", "b.h", 4);
        b->setReimplements(a.get());
        auto c = makeFunction("f");
        c->setDocumentation("Own.\n@param e {@inheritDoc}\n@throws IOException mine\n", "c.h",
                            6);
        c->setReimplements(b.get());
        return std::unique_ptr<DocNode>(parse(c->documentation().data(), nullptr, c.get()));
      });
  // C asks only for e and writes IOException itself. If the sections made for B leaked into C, "on
  // error" or a second exception section would show up here.
  for (const auto &[text, count] : std::vector<std::pair<std::string, size_t>>{
           {"the element", 1}, {"<paramsect type=exception>", 1}, {"on error", 0}, {"mine", 1}})
    EXPECT_EQ(occurrences(p.tree, text), count) << text << "\n" << p.tree;
  EXPECT_EQ(p.warnings, "");
}

TEST(DocParserEntry, JavaValueIsTheConstantsInitialValue)
{
  // A bare {@value} on something without a value leaves nothing in the text, while a name that
  // cannot be resolved stays readable as "#NOWHERE". Both give a warning.
  const struct
  {
    const char *doc;
    bool variable; // documents a constant "= 1000" rather than a function
    const char *inner;
    const char *warning;
  } cases[] = {
      {"Code ({@value}).", true, "..Code (1000).", ""},
      {"Code ({@value }).", true, "..Code (1000).", ""},
      {"Code ({@value}).", false, "..Code ().",
       "test.h:1: Warning: {@value} names no constant with a value\n"},
      {"Code ({@value #NOWHERE}).", true, "..Code (#NOWHERE).",
       "test.h:1: Warning: {@value #NOWHERE} names no constant with a value\n"},
  };
  for (const auto &c : cases)
  {
    Parsed p = inParser(
        [&]
        {
          std::unique_ptr<MemberDef> md = makeFunction("f");
          if (c.variable)
          {
            // Takes the place of the function made above, which is freed by this assignment.
            md = std::make_unique<MemberDef>("a.h", 10, 1, "int", "CODE", "", nullptr, Public,
                                             Normal, true, Member, MemberType_Variable, nullptr,
                                             nullptr);
            // The initializer is stored with its equals sign; the parser has to show just "1000".
            md->setInitializer("= 1000");
          }
          return std::unique_ptr<DocNode>(parse(c.doc, nullptr, md.get()));
        });
    EXPECT_NE(p.tree.find(c.inner), std::string::npos) << c.doc << "\n" << p.tree;
    EXPECT_EQ(p.warnings, c.warning) << c.doc;
  }
}

TEST(DocParserEntry, PrintTreeFlagWritesTheTreeOnStandardOutput)
{
  // Lives outside the callback, so that the file is still there when it is read at the end.
  TempDir dir;
  std::string outFile = dir.file("out");
  Parsed p = inParser(
      [&]
      {
        // Standard output is sent to a file first, since the tree is dumped while parsing and not
        // afterwards.
        if (!freopen(outFile.c_str(), "w", stdout)) return std::unique_ptr<DocNode>();
        Debug::setFlag("printtree");
        // The flag covers plain text as well, whose dump has a text node at the top and not a root
        // node.
        delete validatingParseText("plain");
        return std::unique_ptr<DocNode>(parse("\\b x"));
      });
  // The dump of the second parse has to match the tree that inParser() prints for the same node,
  // so the expectation uses p.tree.
  EXPECT_EQ(readFile(outFile), "<text>\n.plain\n</text>\n" + p.tree);
}

TEST(DocParserEntry, OutputListParsesOnceForAllGenerators)
{
  Parsed p = inParser(
      []
      {
        std::vector<std::string> trace;
        OutputList ol;
        // Both generators write to one trace, which makes the order between them visible: html
        // comes before latex for each text, as they were added.
        ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
        ol.add(new RecordingGenerator<OutputGenerator::Latex>(&trace, "latex"));
        // The result tells whether the text came to nothing. It is true for the empty text and for
        // one of blanks and newlines, and false once there is a word.
        bool empty = ol.generateDoc("f.h", 1, nullptr, nullptr, QCString(""), false, false);
        bool blank = ol.generateDoc("f.h", 1, nullptr, nullptr, QCString(" \n\n "), false, false);
        bool text = ol.generateDoc("f.h", 1, nullptr, nullptr, QCString("a \\foo"), false, false);
        fprintf(stderr, "%d %d %d\n", empty, blank, text);
        for (const std::string &t : trace)
          fprintf(stderr, "%s\n", t.c_str());
        return nullptr;
      });
  // The warning for \foo stands once although two generators are present, which shows that the
  // text is parsed once and the tree shared. It comes before "1 1 0" because the parsing is over
  // by the time the results are printed. Three texts give two pairs of writeDoc calls.
  EXPECT_EQ(p.warnings, "f.h:1: Warning: Found unknown command `\\foo'\n"
                        "1 1 0\n"
                        "html:writeDoc(ptr,null,null)\nlatex:writeDoc(ptr,null,null)\n"
                        "html:writeDoc(ptr,null,null)\nlatex:writeDoc(ptr,null,null)\n");
}
