/*
 * Checks macro handling during preprocessing. One part drives DefineManager: macros and includes
 * are recorded under a file's name, startContext begins a new file, and addFileToContext brings in
 * what an included file and its own includes define. Another part passes a hand-built
 * DefineScanState to addDefine and newDefine, which turn a scanned #define into a documented
 * member and a Define record. A table between them covers extractTrailingComment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.h"
#include "filedef.h"
#include "macroexpand.h"
#include "macrofixture.h"
#include "memberdef.h"
#include "membername.h"
#include "quorvex.h"

namespace
{

/** One include relation or macro of the files read before the input file under test. */
struct FileSetup
{
  const char *file;
  // The order decides between siblings that define the same name: with "a.h" before "b.h", the X
  // of b.h is the one seen.
  std::vector<const char *> includes;
  std::vector<std::pair<const char *, const char *>> macros;
};

struct ContextRow
{
  const char *what;
  std::vector<FileSetup> files;
  const char *entered;                                         // the file the input file includes
  std::vector<std::pair<const char *, const char *>> expected; // name, definition
};

} // namespace

TEST_F(MacroTest, ContextOfAnInclude)
{
  const std::vector<ContextRow> rows = {
      {"a header's macro overrides the one of a header it includes",
       {{"h1.h", {"h2.h"}, {{"X", "1"}}}, {"h2.h", {}, {{"X", "2"}, {"Z", "z"}}}},
       "h1.h",
       {{"X", "1"}, {"Z", "z"}}},
      {"of two sibling includes the later wins",
       {{"s.h", {"a.h", "b.h"}, {}}, {"a.h", {}, {{"X", "a"}}}, {"b.h", {}, {{"X", "b"}}}},
       "s.h",
       {{"X", "b"}}},
      {"the sibling order is the include order",
       {{"s.h", {"b.h", "a.h"}, {}}, {"a.h", {}, {{"X", "a"}}}, {"b.h", {}, {{"X", "b"}}}},
       "s.h",
       {{"X", "a"}}},
      {"a file that includes itself",
       {{"self.h", {"self.h"}, {{"X", "1"}}}},
       "self.h",
       {{"X", "1"}}},
      {"two files that include each other",
       {{"a.h", {"b.h"}, {{"A", "a"}, {"Y", "a"}}}, {"b.h", {"a.h"}, {{"B", "b"}, {"Y", "b"}}}},
       "a.h",
       {{"A", "a"}, {"B", "b"}, {"Y", "a"}}},
      {"a file named only by an include adds nothing",
       {{"m.h", {"never.h"}, {{"M", "m"}}}},
       "never.h",
       {{"M", "<none>"}}},
  };
  for (const ContextRow &row : rows)
  {
    // Rows reuse names such as "a.h" and "s.h" with other contents or include order, so each runs
    // between its own SetUp and TearDown, in addition to the pair gtest calls around the test.
    SetUp();
    DefineManager &mgr = DefineManager::instance();
    for (const FileSetup &f : row.files)
    {
      mgr.startContext(f.file);
      // -1 makes the macro object-like; the two flags would mark it as variadic and as
      // non-recursive.
      for (const auto &m : f.macros)
        define(m.first, m.second, -1, false, false, f.file);
      // An include can name a file whose own context has not been started yet, as "h2.h" in the
      // first row.
      for (const char *inc : f.includes)
        mgr.addInclude(f.file, inc);
    }
    mgr.startContext("main.c");
    // Starting a context drops the macros of the file before it from view; they stay recorded with
    // their files, from where addFileToContext fetches them.
    EXPECT_TRUE(mgr.contextDefines().isEmpty()) << row.what;
    mgr.addInclude("main.c", row.entered);
    mgr.addFileToContext(row.entered);
    for (const auto &e : row.expected)
      EXPECT_EQ(definitionOf(e.first), e.second) << row.what;
    TearDown();
  }
}

TEST_F(MacroTest, RedefinitionInOneFileReplacesItsRecord)
{
  define("X", "1");
  define("X", "2");
  // Without a file argument, define() files the macro under "t.c". The second X has to replace the
  // first in that record, not merely hide it in the context.
  const DefineDict &own = DefineManager::instance().findFile("t.c")->defines();
  ASSERT_EQ(own.count(), 1u);
  EXPECT_EQ((*own.begin())->definition, "2");
  EXPECT_EQ(definitionOf("X"), "2");
}

TEST_F(MacroTest, UndefStaysInsideItsInputFile)
{
  DefineManager &mgr = DefineManager::instance();
  mgr.startContext("h.h");
  define("X", "1", -1, false, false, "h.h");
  define("P", "p", -1, false, true, "h.h"); // from PREDEFINED with ":="
  // This file defines nothing itself; it serves as a second path to h.h.
  mgr.startContext("other.h");
  mgr.addInclude("other.h", "h.h");

  mgr.startContext("one.c");
  mgr.addFileToContext("h.h");
  EXPECT_TRUE(computeExpression("defined(X)", "one.c", 1));
  mgr.undefineInContext("X");
  mgr.undefineInContext("P");
  EXPECT_FALSE(computeExpression("defined(X)", "one.c", 2));
  // X stays as plain text. P, which differs from X in its last flag, survives the undefine and
  // expands to " p "; with the blank between the two names that makes two blanks after X.
  EXPECT_EQ(expandMacro("X P").str(), "X  p ");
  // a later include that reaches the same header does not bring it back
  mgr.addFileToContext("other.h");
  EXPECT_FALSE(computeExpression("defined X", "one.c", 3));
  // a header not read in this file yet that defines it anew does
  mgr.startContext("x.h");
  define("X", "x", -1, false, false, "x.h");
  mgr.startContext("one.c");
  mgr.addFileToContext("h.h");
  mgr.undefineInContext("X");
  mgr.addFileToContext("x.h");
  EXPECT_EQ(definitionOf("X"), "x");
  // and so does a new definition in the file itself
  mgr.undefineInContext("X");
  define("X", "3", -1, false, false, "one.c");
  EXPECT_EQ(definitionOf("X"), "3");

  // A new input file sees the X of h.h again, here by way of other.h, so the undefs in one.c did
  // not touch the header's own record.
  mgr.startContext("two.c");
  mgr.addFileToContext("other.h");
  EXPECT_EQ(definitionOf("X"), "1");

  // the same for a header first scanned in this file
  mgr.addInclude("later.h", "fresh.h");
  mgr.startContext("three.c");
  // At this point fresh.h has no macros; F is defined after the file entered the context and is
  // then undefined, and reaching the header again through later.h must not revive it.
  mgr.addFileToContext("fresh.h");
  define("F", "f", -1, false, false, "fresh.h");
  mgr.undefineInContext("F");
  mgr.addFileToContext("later.h");
  EXPECT_EQ(definitionOf("F"), "<none>");
}

TEST(ExtractTrailingComment, Table)
{
  const std::vector<std::pair<const char *, const char *>> rows = {
      {"1 /**< the one */", "/**< the one */"},
      {"1 /*!< bang */", "/*!< bang */"},
      {"1 /**< doc */  \\\n", "/**< doc */  \\\n"},
      {"1 /* plain */", ""},
      {"1 /** not trailing */", ""},
      {"a /**< x */ b", ""},
      {"1", ""},
      {" \\\t\n", ""},
      {"", ""},
  };
  for (const auto &row : rows)
    EXPECT_EQ(extractTrailingComment(row.first).str(), row.second) << row.first;
  EXPECT_TRUE(extractTrailingComment(nullptr).isEmpty());
}

namespace
{

// Provides the globals addDefine depends on: members are filed in functionNameSDict, and nothing
// is made while gatherDefines is off.
class MacroMemberTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::instance()->init();
    Quorvex::functionNameSDict = new MemberNameSDict(17);
    Quorvex::gatherDefines = true;
  }
  // These globals outlive the fixture object, so whatever a test changed is put back for the next
  // one.
  void TearDown() override
  {
    delete Quorvex::functionNameSDict;
    Quorvex::functionNameSDict = nullptr;
    Quorvex::gatherDefines = true;
    Quorvex::expandAsDefinedDict.clear();
  }
  // The state after reading a two-line definition of MAX. It keeps plain pointers to fd, so the
  // caller's FileDef has to outlive it.
  static DefineScanState maxState(FileDef *fd)
  {
    DefineScanState s;
    s.fileName = "max.h";
    s.fileDef = fd;
    s.inputFileDef = fd;
    s.lineNr = 12; // at the end of the definition, one continued line below the #define
    s.columnNr = 3;
    s.continuationLines = 1;
    s.defName = "MAX";
    s.defArgsStr = "(a,b)";
    s.defArgs = 2;
    // @0 and @1 mark where the first and second parameter go; defLitText below holds the same body
    // as written, continuation included.
    s.defText = " ((@0)>(@1)?(@0):(@1)) ";
    s.defLitText = " \\\n  ((a)>(b)?(a):(b))";
    return s;
  }
};

} // namespace

TEST_F(MacroMemberTest, DocumentedFunctionLikeMacro)
{
  FileDef fd("/src/", "max.h");
  addDefine(maxState(&fd));
  MemberName *mn = Quorvex::functionNameSDict->find("MAX");
  ASSERT_NE(mn, nullptr);
  ASSERT_EQ(mn->count(), 1u);
  MemberDef *md = mn->first();
  EXPECT_STREQ(md->typeString(), "#define");
  EXPECT_EQ(md->name(), "MAX");
  EXPECT_STREQ(md->argsString(), "(a, b)");
  // The first line of the literal text holds nothing but the continuation, so it is dropped
  // together with the indentation of the next line.
  EXPECT_EQ(md->initializer(), "((a)>(b)?(a):(b))");
  EXPECT_STREQ(md->definition(), "#define MAX");
  EXPECT_EQ(md->memberType(), MemberType_Define);
  EXPECT_EQ(md->getDefLine(), 11);
  EXPECT_EQ(md->getFileDef(), &fd);
  EXPECT_NE(md->argumentList(), nullptr);

  // an initializer whose first line holds text keeps it
  DefineScanState s = maxState(&fd);
  s.defName = "ONE";
  s.defArgsStr = "";
  s.defLitText = "1 \\\n + 0";
  addDefine(s);
  EXPECT_EQ(Quorvex::functionNameSDict->find("ONE")->first()->initializer(), "1 \\\n + 0");

  // nothing is made inside a disabled section or when macros are not gathered
  s.defName = "OFF";
  s.insideDisabledSection = true;
  addDefine(s);
  // Cleared again so that gatherDefines alone stops the second call; the one lookup below covers
  // both.
  s.insideDisabledSection = false;
  Quorvex::gatherDefines = false;
  addDefine(s);
  EXPECT_EQ(Quorvex::functionNameSDict->find("OFF"), nullptr);
}

TEST_F(MacroMemberTest, FiledUnderTheInputFileThatHoldsIt)
{
  // a header read inside braces: its macro is filed under it when it is an input file itself,
  // else under the input file being preprocessed (a header found on the include path has no
  // page of its own)
  FileDef input("/src/", "cls.h"), header("/src/", "plugin.h"), outside("/usr/include/", "p.h");
  const struct
  {
    const char *name;
    FileDef *fileDef;
    bool fileIsInput;
    FileDef *owner;
  } cases[] = {
      {"IN_INPUT_HEADER", &header, true, &header},
      {"IN_OUTSIDE_HEADER", &outside, false, &input},
      {"IN_UNKNOWN_FILE", nullptr, false, &input},
      {"IN_THE_INPUT", &input, true, &input},
  };
  for (const auto &c : cases)
  {
    DefineScanState s = maxState(c.fileDef);
    // maxState points both file pointers at the same file; overwriting this one lets them differ.
    s.inputFileDef = &input;
    s.fileIsInput = c.fileIsInput;
    // The dictionary lives across the loop, so a repeated name would make first() return the
    // member of an earlier case.
    s.defName = c.name;
    addDefine(s);
    MemberName *mn = Quorvex::functionNameSDict->find(c.name);
    ASSERT_NE(mn, nullptr) << c.name;
    EXPECT_EQ(mn->first()->getFileDef(), c.owner) << c.name;
  }
}

TEST_F(MacroMemberTest, NewDefineFromTheScannedState)
{
  Quorvex::expandAsDefinedDict.insert("MAX");
  FileDef fd("/src/", "max.h");
  std::unique_ptr<Define> d = newDefine(maxState(&fd));
  EXPECT_EQ(d->name, "MAX");
  // The blanks around defText are stripped, while the parameter markers stay.
  EXPECT_EQ(d->definition, "((@0)>(@1)?(@0):(@1))");
  EXPECT_EQ(d->nargs, 2);
  EXPECT_EQ(d->lineNr, 11);
  EXPECT_EQ(d->fileName, "max.h");
  // Expected with MAX entered in expandAsDefinedDict before the call.
  EXPECT_TRUE(d->isPredefined);
  EXPECT_FALSE(d->undef);
}
