/*
 * Feeds source text held in memory to preprocessFile and compares the output, the warnings and the
 * recorded macros with exact expectations. The fixture resets configuration, macro store and
 * preprocessor around each test; within a test, check() does the same in small for each table row,
 * then calls apply() for the options and run() for the text. The macro store is shared by all
 * runs, so it has to be dropped wherever a row must not see the macros before it. The include
 * tests also install a reader that serves headers from a table, and take it out again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bufstr.h"
#include "config.h"
#include "define.h"
#include "filedef.h"
#include "filelookup.h"
#include "filename.h"
#include "langmap.h"
#include "memberdef.h"
#include "membername.h"
#include "message.h"
#include "parserintf.h"
#include "qcache.h"
#include "pre.h"
#include "quorvex.h"

namespace
{

/** Options of one run; each row starts from the defaults. */
struct Options
{
  // Off by default, so macros in the text stay as written; most rows about expansion turn it on.
  bool macroExpansion = false;
  // With this on, a #define in the text is still recorded but not expanded, while names from
  // PREDEFINED are.
  bool expandOnlyPredef = false;
  // Drops a lone upper-case call such as "FOO(a)" on a line of its own; "FOO(a) {" and "foo(b)"
  // stay.
  bool skipFunctionMacros = true;
  bool markdown = true;
  std::vector<const char *> predefined;
  // Names whose #define in the text may be expanded even when expandOnlyPredef is set.
  std::vector<const char *> expandAsDefined;
  std::vector<const char *> enabledSections;
};

// One run and its exact result. The members from warnings on have defaults, so a short row means
// default options and no warning at all.
struct GoldenRow
{
  const char *what;
  // A std::string and not a C string, because one row holds a NUL byte and gives its length, 26,
  // by hand.
  std::string input;
  std::string output;
  std::string warnings = "";
  Options options = {};
  // The extension matters: in a .c file the #define of an #ifndef pair is an ordinary macro, while
  // in a header it would be dropped as an include guard.
  const char *fileName = "/src/t.c";
};

class PreTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // C# files are told by their extension
    Quorvex::parserManager = std::make_unique<ParserManager>();
    Quorvex::parserManager->registerParser("c", std::make_unique<NullParser>(), true);
    updateLanguageMapping(".cs", "csharp");
  }
  static void TearDownTestSuite() { Quorvex::parserManager.reset(); }

  void SetUp() override
  {
    Config::instance()->init();
    Config_getString("WARN_FORMAT") = "$file:$line: $text";
    // Has to follow the assignment above, which it turns into the form the rows expect, such as
    // "/src/t.c:2: Warning: ...".
    initWarningFormat();
    DefineManager::deleteInstance();
    // Paired with cleanUpPreprocessor in TearDown.
    initPreprocessor();
  }
  void TearDown() override
  {
    // Not part of the configuration, so the init() of the next test would leave these names in
    // place.
    Quorvex::expandAsDefinedDict.clear();
    cleanUpPreprocessor();
  }

  // Writes each option, defaults included, so that nothing set for one row is left for the next.
  static void apply(const Options &o)
  {
    Config_getBool("MACRO_EXPANSION") = o.macroExpansion;
    Config_getBool("EXPAND_ONLY_PREDEF") = o.expandOnlyPredef;
    Config_getBool("SKIP_FUNCTION_MACROS") = o.skipFunctionMacros;
    Config_getBool("MARKDOWN_SUPPORT") = o.markdown;
    Config_getList("PREDEFINED") = QStrList(o.predefined.begin(), o.predefined.end());
    Config_getList("ENABLED_SECTIONS") =
        QStrList(o.enabledSections.begin(), o.enabledSections.end());
    // insert just adds names, so those of the previous row have to go first.
    Quorvex::expandAsDefinedDict.clear();
    for (const char *name : o.expandAsDefined)
      Quorvex::expandAsDefinedDict.insert(name);
  }

  /** The preprocessed text of \a input; what was warned goes to \a warnings. */
  static std::string run(const std::string &input, const char *fileName, std::string &warnings)
  {
    // The output buffer starts far smaller than most results and has to grow during the run.
    BufStr in((int)input.size() + 1), out(16);
    // The length is passed along, so a NUL byte in the input gets through to the preprocessor.
    in.addArray(input.data(), (int)input.size());
    testing::internal::CaptureStderr();
    preprocessFile(fileName, in, out);
    // Pushes out what is still buffered, so that the warnings are complete when the capture ends.
    fflush(stderr);
    warnings = testing::internal::GetCapturedStderr();
    // Takes the length from the write position rather than from a terminator.
    return std::string(out.data(), out.curPos());
  }

  // Runs the rows one after the other. The checks are not fatal, so one failing row does not hide
  // the others.
  static void check(const std::vector<GoldenRow> &rows)
  {
    for (const GoldenRow &row : rows)
    {
      // The rows share one file name, so a macro of the row before would otherwise still be on
      // record for this one.
      DefineManager::deleteInstance();
      apply(row.options);
      std::string warnings;
      std::string output = run(row.input, row.fileName, warnings);
      EXPECT_EQ(output, row.output) << row.what;
      EXPECT_EQ(warnings, row.warnings) << row.what;
      // Besides the exact text, each row keeps one rule: as many line ends come out as went in.
      // That is why directives, skipped blocks and calls over several lines leave empty lines
      // behind, and why a line number in the output still fits the source.
      EXPECT_EQ(std::count(output.begin(), output.end(), '\n'),
                std::count(row.input.begin(), row.input.end(), '\n'))
          << row.what << ": line ends";
    }
  }
};

} // namespace

TEST_F(PreTest, DirectivesAndConditionalCompilation)
{
  // A directive leaves an empty line, but a #define stays visible without its value: "#define X 1"
  // becomes "#define X". A stray #else warns once for itself and once more for its #endif, since
  // no #if was opened. The question marks of the trigraphs are written with a backslash between
  // them, so that the compiler building this test does not replace them first.
  check({
      {"text without directives comes out as it went in", "int a;\n  b = 'x' + \"s\";\n",
       "int a;\n  b = 'x' + \"s\";\n"},
      {"directive lines stay empty", "#pragma x\n# 12 \"f.c\"\n#\n#error no\nint a;\n",
       "\n\n\n\nint a;\n"},
      {"#if 0 / #else", "#if 0\na\n#else\nb\n#endif\nc\n", "\n\n\nb\n\nc\n"},
      {"only the first true branch", "#if 1\na\n#elif 1\nb\n#else\nc\n#endif\n", "\na\n\n\n\n\n\n"},
      {"#elif after a false #if", "#if 0\na\n#elif 2 > 1\nb\n#else\nc\n#endif\n",
       "\n\n\nb\n\n\n\n"},
      {"a nested block in a skipped one does not end it",
       "#if 0\n#if 1\na\n#else\nb\n#endif\nc\n#else\nd\n#endif\n", "\n\n\n\n\n\n\n\nd\n\n"},
      {"#ifdef after #undef is false for the rest of the file",
       "#define X 1\n#undef X\n#ifdef X\na\n#endif\n#ifndef X\nb\n#endif\n",
       "#define X\n\n\n\n\n\nb\n\n"},
      {"defined() and a name defined later", "#define Y\n#if defined(Y) && !defined Z\ny\n#endif\n",
       "#define Y\n\ny\n\n"},
      {"text after #endif is not written but its comment is", "#if 1\n#endif foo /* c */\nx\n",
       "\n/* c */\nx\n"},
      {"a stray #endif", "a\n#endif\n", "a\n\n",
       "/src/t.c:2: Warning: More #endif's than #if's found.\n"},
      {"a stray #else skips up to its #endif", "#else\nx\n#endif\ny\n", "\n\n\ny\n",
       "/src/t.c:1: Warning: Found an #else without a preceding #if.\n"
       "/src/t.c:3: Warning: More #endif's than #if's found.\n"},
      {"a bare #ifdef skips its block", "#ifdef \nx\n#else\ny\n#endif\n", "\n\n\ny\n\n"},
      {"#elsewhere is no #else", "#if 0\n#elsewhere\nx\n#endif\ny\n", "\n\n\n\ny\n"},
      {"continuation lines", "int a = 1 + \\\n 2;\n#if 1 && \\\n 0\nx\n#endif\n",
       "int a = 1 + \n 2;\n\n\n\n\n"},
      {"a string with a comment opener in skipped text", "#if 0\ns = \"/*\";\n#endif\nx\n",
       "\n\n\nx\n"},
      {"a comment in a skipped block keeps its line ends", "#if 0\n/* a\n#endif\n*/\n#endif\nx\n",
       "\n\n\n\n\nx\n"},
      {"a trigraph # is no directive",
       "?\?=define X 1\nX\n",
       "#define X 1\nX\n",
       "",
       {.macroExpansion = true}},
      {"trigraph continuation", "a ?\?/\nb\n", "a \nb\n"},
      {"carriage returns, NUL and 0x06 bytes are dropped",
       std::string("a\r\nb\0c\x06\n#if 0\r\nx\r\n#endif\r\n", 26), "a\nbc\n\n\n\n"},
      {"a carriage return inside a comment is kept", "/* a\r\n */\n", "/* a\r\n */\n"},
      {"#endif at the very end is not recognised", "#if 1\nx\n#endif", "\nx\n"},
  });
}

TEST_F(PreTest, Comments)
{
  // The odd thing about each comment is mostly where it ends, so many rows put a #define after it.
  // If the scanner were still inside the comment, that line would come out as plain text with its
  // value; instead "#define X 1" loses the value and a later X becomes " 1 ".
  check({
      {"a comment at line start, then a directive", "/* c */ #define X 1\n#ifdef X\nx\n#endif\n",
       "/* c */#define X\n\nx\n\n"},
      {"after a comment later in a line # is text", "a /* c */ #define X 1\n",
       "a /* c */ #define X 1\n"},
      {"an empty comment inside a comment is comment text",
       "/* a /**/ b */\n#define X 1\nX\n",
       "/* a /**/ b */\n#define X\n 1 \n",
       "",
       {.macroExpansion = true}},
      {"/** inside a comment", "/* a /** b */ c\n", "/* a /** b */ c\n"},
      {"an empty comment is no documentation comment", "/**/ int a;\n", "/**/ int a;\n"},
      {"a line comment with a comment opener", "// a /* b\nc\n", "// a /* b\nc\n"},
      {"an unclosed \\code ends with the comment",
       "/** \\code\n x */\n#define X 1\n#if X\nx\n#endif\n",
       "/** \\code\n x */\n#define X\n\nx\n\n",
       "",
       {.macroExpansion = true}},
      {"\\code and \\endcode", "/** \\code\n */ \\endcode */\nx\n",
       "/** \\code\n */ \\endcode */\nx\n"},
      {"an escaped \\code opens no block", "/** \\\\code\n */\n#define A\n",
       "/** \\\\code\n */\n#define A\n"},
      {"a fence of three tildes ends only at three", "/** ~~~\n~~~~\n~~~ */\n#define A\n",
       "/** ~~~\n~~~~\n~~~ */\n#define A\n"},
  });
}

TEST_F(PreTest, ConditionalCommentSections)
{
  // Enables the label X, so that a row can be run with the same input once hidden and once shown.
  Options sectionX;
  sectionX.enabledSections = {"X"};
  // A hidden section inside a C comment closes that comment at \cond and opens a new one at
  // \endcond, which keeps the output well formed: "a" and "d" end up in two comments. In an
  // enabled section just the two commands vanish. Without a label the section stays hidden even
  // though X is enabled. An unclosed one is reported at the line of its \cond, not at the end of
  // the file.
  check({
      {"a disabled section in a C comment", "/** a \\cond X\nb \\endcond d */\n",
       "/** a */\n/**  d */\n"},
      {"an enabled section keeps its text", "/** a \\cond X\nb \\endcond d */\n",
       "/** a \nb  d */\n", "", sectionX},
      {"a disabled section over code between comments",
       "/// \\cond X\nint hidden;\n/// \\endcond\nint shown;\n", "/// \n\n\nint shown;\n"},
      {"an enabled section in line comments", "/// \\cond X\nint a;\n/// \\endcond\n",
       "/// \nint a;\n/// \n", "", sectionX},
      {"\\cond without a condition is always disabled",
       "/** \\cond\n a */ int b;\n/** \\endcond */\n", "/** */\n\n/**  */\n", "", sectionX},
      {"\\condition is no command", "/** \\condition */\n", "/** \\condition */\n"},
      {"an unclosed \\cond is reported at its line", "int a;\n/** \\cond X\n */\nint b;\n",
       "int a;\n/** */\n\n\n",
       "/src/t.c:2: Warning: Conditional section with label X does not have a corresponding "
       "\\endcond command within this file.\n"},
      {"a stray \\endcond", "/** a\n \\endcond b */\n", "/** a\n  b */\n",
       "/src/t.c:2: Warning: Found \\endcond command without matching \\cond\n"},
  });
}

TEST_F(PreTest, MacroExpansionInText)
{
  Options expand;
  expand.macroExpansion = true;
  // Each set of options starts as a copy of the one before: expansion on, then limited to
  // PREDEFINED, then with A let through as well.
  Options onlyPredef = expand;
  onlyPredef.expandOnlyPredef = true;
  onlyPredef.predefined = {"P=p"};
  Options asDefined = onlyPredef;
  asDefined.expandAsDefined = {"A"};
  // In the second row A becomes x with a blank on either side, and each argument of F gets the
  // same, so "F(1, 2)" with the body p+q gives " 1 + 2 ". The last F has no parenthesis after it
  // and stays. Where a call takes line ends from the input, they are written before the expansion:
  // "F(1," and "2)" on two lines give an empty line and then the result.
  check({
      {"no expansion without MACRO_EXPANSION", "#define A a\nA\n", "#define A\nA\n"},
      {"object-like and function-like", "#define A x\n#define F(p, q) p+q\nA F(1, 2) F\n",
       "#define A\n#define F(p, q) \n x   1 + 2  F\n", "", expand},
      {"a call over two lines keeps the line ends before its expansion",
       "#define F(p,q) [p|q]\nF(1,\n2) end\n", "#define F(p,q) \n\n[ 1 | 2 ] end\n", "", expand},
      {"EXPAND_ONLY_PREDEF expands only PREDEFINED", "#define A a\nA P\n", "#define A\nA p\n", "",
       onlyPredef},
      {"EXPAND_AS_DEFINED counts as predefined", "#define A a\nA P\n", "#define A\na p\n", "",
       asDefined},
      {"the look-ahead after a function-like name gives back the line end",
       "#define F(x) x\n#define A F\nA\n#define B 1\nB\n",
       "#define F(x) \n#define A\n F \n#define B\n 1 \n", "", expand},
      {"the look-ahead finds the arguments on the next line",
       "#define F(x) <x>\n#define A F\nA\n(1) z\n", "#define F(x) \n#define A\n\n < 1 > z\n", "",
       expand},
      {"an @ and a line end the look-ahead takes from the input are kept",
       "#define G(x, y) <x|y>\n#define A G\nA(@a,\n2 +\n3) z\n",
       "#define G(x, y) \n#define A\n\n\n < @a | 2 + 3 > z\n", "", expand},
      {"a #if expression ends at its line", "#define F(x) 1\n#if F(\n)\nx\n#endif\n",
       "#define F(x) \n\n\n\n\n", "", expand},
      {"a UTF-8 identifier is one name", "#define caf\xc3\xa9 1\ncaf\xc3\xa9 caf\n",
       "#define caf\xc3\xa9\n 1  caf\n", "", expand},
      {"a string is not expanded", "#define A a\n\"A\" 'A'\n", "#define A\n\"A\" 'A'\n", "",
       expand},
      {"a lone upper-case call of an unknown macro is dropped",
       "FOO(a)\nFOO(a) {\nfoo(b)\nQ_PROPERTY(x)\n", "\nFOO(a) {\nfoo(b)\nQ_PROPERTY(x)\n"},
      {"extern \"C\" braces are not counted", "extern \"C\" {\nint a;\n}\n",
       "extern \"C\" {\nint a;\n}\n"},
      // each level's text is rescanned by the levels around it, and the line a call takes
      // from the input is written before the expansion
      {"a nested call", "#define F(x) G(x) x G(x)\nint l = F(F(F(x)));\n",
       "#define F(x) \nint l = G( G( G( x )  x  G( x ) )  G( x )  x  G( x )  G( G( x )  x  G( x ) ) "
       ")  G( G( x )  x  G( x ) )  G( x )  x  G( x )  G( G( x )  x  G( x ) )  G( G( G( x )  x  G( "
       "x ) )  G( x )  x  G( x )  G( G( x )  x  G( x ) ) );\n",
       "", expand},
      {"a nested call that names itself", "#define F(x) F(x) x) F(x)\nint l = F(F(\nF(x)));\n",
       "#define F(x) \nint l = \nF( F( F( x )  x ) F( x ) )  F( x )  x ) F( x ) ) F( F( x )  x ) F( "
       "x ) ) )  F( F( x )  x ) F( x ) )  F( x )  x ) F( x ) ) F( F( x )  x ) F( x ) ) ) F( F( F( x "
       ")  x ) F( x ) )  F( x )  x ) F( x ) ) F( F( x )  x ) F( x ) ) );\n",
       "", expand},
  });
}

TEST_F(PreTest, PredefinedEntries)
{
  Options o;
  o.macroExpansion = true;
  // A name alone means 1, "NAME=" an empty text, and ":=" marks the macro as not to be expanded
  // again. "(x)=1", "A)=B" and "=v" have no usable name and are left out, so five macros remain of
  // eight. "G(x)" has no "=", and the whole of it becomes a name without parameters.
  o.predefined = {"FOO", "EMPTY=", "NR:=1", "F(a,b)=a+b", "(x)=1", "A)=B", "G(x)", "=v"};
  apply(o);
  std::string warnings;
  // A stays as it is, because the entry "A)=B" made no macro.
  EXPECT_EQ(run("FOO EMPTY NR F(1,2) A\n", "/src/t.c", warnings), "1  1  1  +  2  A\n");

  struct Expected
  {
    const char *name;
    const char *definition;
    int nargs;
    bool nonRecursive;
  };
  const std::vector<Expected> expected = {
      {"FOO", "1", -1, false},      {"EMPTY", "", -1, false}, {"NR", "1", -1, true},
      {"F", " @0 + @1 ", 2, false}, {"G(x)", "1", -1, false},
  };
  // Predefined macros are stored in the record of the file being read, so they are looked up under
  // its name.
  const DefineManager::DefinesPerFile *record = DefineManager::instance().findFile("/src/t.c");
  ASSERT_NE(record, nullptr);
  std::vector<std::string> names;
  for (const Define *d : record->defines())
    names.push_back(d->name.str());
  // Compares a list rather than a set: the record has to keep the order of the PREDEFINED entries.
  EXPECT_EQ(names, (std::vector<std::string>{"FOO", "EMPTY", "NR", "F", "G(x)"}));
  for (const Expected &e : expected)
  {
    const Define *d = record->defines().find(e.name);
    ASSERT_NE(d, nullptr) << e.name;
    // Parameters are stored as markers, not by name: a+b becomes " @0 + @1 ".
    EXPECT_EQ(d->definition.str(), e.definition) << e.name;
    EXPECT_EQ(d->nargs, e.nargs) << e.name;
    EXPECT_EQ(d->nonRecursive, e.nonRecursive) << e.name;
    EXPECT_TRUE(d->isPredefined) << e.name;
  }
}

TEST_F(PreTest, VariadicPredefinedEntries)
{
  // a last "..." or "name..." takes the rest of the arguments, commas and all, as in a #define
  Options o;
  o.macroExpansion = true;
  o.expandOnlyPredef = true;
  o.predefined = {"ENABLE_IF(...)=enable_if_t<(__VA_ARGS__), int> = 0",
                  "LOG(fmt, ...)=printf(fmt, __VA_ARGS__)", "CALL(args...)=g(args)"};
  // The comma in "is_same<T, int>::value" splits the argument in two, since angle brackets do not
  // group; the variadic parameter puts both parts back together with the comma. LOG has one named
  // parameter and needs something for it, so "LOG()" is not taken as a call.
  check({
      {"NAME(...)", "template <typename T, ENABLE_IF(is_same<T, int>::value)> void f(T);\n",
       "template <typename T, enable_if_t<(  is_same<T, int>::value  ), int> = 0> void f(T);\n", "",
       o},
      {"NAME(a, ...)", "LOG(\"%d %d\", a, b);\n", "printf(  \"%d %d\"  ,   a, b  );\n", "", o},
      {"NAME(args...)", "CALL(1, 2, 3);\n", "g(  1, 2, 3  );\n", "", o},
      {"a variadic macro needs its named arguments", "LOG();\n", "LOG();\n", "", o},
  });
  struct Expected
  {
    const char *name;
    int nargs;
  };
  // Reads the record left by the last row, as check() clears the store before a row and not after
  // it. That row uses just LOG, yet all three macros are there. The variadic part counts as one
  // parameter: 1 for "..." alone, 2 for "fmt, ...".
  for (const Expected &e : {Expected{"ENABLE_IF", 1}, Expected{"LOG", 2}, Expected{"CALL", 1}})
  {
    const Define *d = DefineManager::instance().findFile("/src/t.c")->defines().find(e.name);
    ASSERT_NE(d, nullptr) << e.name;
    EXPECT_EQ(d->nargs, e.nargs) << e.name;
    EXPECT_TRUE(d->varArgs) << e.name;
  }
}

TEST_F(PreTest, NothingOfAFileReachesTheNext)
{
  // Each first file ends in a state that must not leak: without a line end, inside a
  // comment, a skipped block, an open conditional section or an unfinished macro call.
  const std::vector<std::pair<const char *, const char *>> firsts = {
      {"no line end", "int a;"},
      {"inside a comment", "/* open"},
      {"inside a skipped block", "#if 0\nx"},
      {"inside a disabled section", "/** \\cond X\n"},
      {"inside a macro call", "#define F(x) x\nF(1"},
  };
  Options o;
  o.macroExpansion = true;
  for (const auto &first : firsts)
  {
    // Cleared before each pair, not between the two runs: what the first file leaves behind is
    // exactly what the second one must not feel.
    DefineManager::deleteInstance();
    apply(o);
    std::string warnings;
    run(first.second, "/src/a.c", warnings);
    // Each kind of leftover state would show here. In a skipped block or a hidden section the text
    // would vanish, in an open comment the #define would not work and Y would stay, and an open
    // call would swallow the line as arguments.
    EXPECT_EQ(run("#define Y 1\nY /** d */\n", "/src/b.c", warnings), "#define Y\n 1  /** d */\n")
        << first.first;
    // The second run has overwritten the warnings of the first, so this speaks for b.c alone.
    EXPECT_EQ(warnings, "") << first.first;
  }
}

namespace
{
// Headers held in memory, by the names an #include writes.
bool readHeader(const char *name, BufStr &text)
{
  static const std::pair<const char *, const char *> headers[] = {
      {"self.h", "#include \"self.h\"\nint s;\n"},
      {"macros.h", "#define LIMIT 8\n"},
      {"once.h", "#pragma once\nint once;\n"},
      {"guard.h", "#ifndef GUARD_H\n#define GUARD_H\nint guarded;\n#endif\n"},
      {"table.inc", "int row;\n"},
      {"outer.h", "#pragma once\n#include \"guard.h\"\nint outer;\n"},
  };
  for (const auto &h : headers)
  {
    if (strcmp(name, h.first) == 0)
    {
      text.addArray(h.second, (int)strlen(h.second));
      return true;
    }
  }
  return false;
}
} // namespace

TEST_F(PreTest, AGuardedHeaderIsReadOncePerInputFileAtAnyDepth)
{
  struct Row
  {
    const char *what;
    const char *earlier; // an input file read first, or null
    const char *input;
    // A line found in that header and nowhere else in the input, so counting it counts the copies.
    const char *text; // the header's text
    size_t copies;    // how often it reaches the output
  };
  // A header included outside braces is read for its macros and its text is not written; inside
  // braces its text is put in place. So once.h at the top and then in a namespace gives 0 copies,
  // as the second include is stopped. guard.h in two namespaces gives 1, from the first, and
  // table.inc without a guard gives 2. In the last row guard.h comes in through outer.h, which has
  // to count as seen although an earlier file read outer.h before.
  const Row rows[] = {
      {"#pragma once: at the top, then inside a namespace", nullptr,
       "#include \"once.h\"\nnamespace n {\n#include \"once.h\"\n}\nint after;\n", "int once;", 0},
      {"an #ifndef guard: at the top, then inside a namespace", nullptr,
       "#include \"guard.h\"\nnamespace n {\n#include \"guard.h\"\n}\nint after;\n", "int guarded;",
       0},
      {"a guard seen inside braces holds for the next braces", nullptr,
       "namespace n {\n#include \"guard.h\"\n}\nnamespace m {\n#include \"guard.h\"\n}\nint after;\n",
       "int guarded;", 1},
      {"an unguarded table is read at each place", nullptr,
       "enum a {\n#include \"table.inc\"\n};\nenum b {\n#include \"table.inc\"\n};\nint after;\n",
       "int row;", 2},
      {"a guard holds within one input file only", "#include \"guard.h\"\n",
       "namespace n {\n#include \"guard.h\"\n}\nint after;\n", "int guarded;", 1},
      {"a header an earlier file read still brings its own includes", "#include \"outer.h\"\n",
       "#include \"outer.h\"\nnamespace n {\n#include \"guard.h\"\n}\nint after;\n",
       "int guarded;", 0},
  };
  setPreIncludeReader(readHeader);
  for (const Row &row : rows)
  {
    // Restarts the preprocessor for each row, so that nothing it keeps about headers of an earlier
    // row decides what is read here.
    cleanUpPreprocessor();
    DefineManager::deleteInstance();
    initPreprocessor();
    apply(Options());
    std::string warnings;
    // Both runs belong to one session, with nothing reset between them; the rows with an earlier
    // file depend on that.
    if (row.earlier) run(row.earlier, "/mem/first.c", warnings);
    std::string out = run(row.input, "/mem/t.c", warnings);
    size_t copies = 0;
    for (size_t p = out.find(row.text); p != std::string::npos; p = out.find(row.text, p + 1))
      copies++;
    EXPECT_EQ(copies, row.copies) << row.what << "\n" << out;
    // Guards the rows that expect 0 copies: an output that broke off at an #include would have
    // none either.
    EXPECT_NE(out.find("int after;"), std::string::npos) << row.what;
    EXPECT_EQ(warnings, "") << row.what;
  }
  // The reader is global and TearDown does not reset it, so the test does.
  setPreIncludeReader(nullptr);
}

TEST_F(PreTest, IncludesFromAReaderInMemory)
{
  setPreIncludeReader(readHeader);
  Options o;
  o.macroExpansion = true;
  apply(o);
  std::string warnings;
  // At the top the #include is replaced by one line marker, which keeps the line count, and LIMIT
  // is known afterwards.
  EXPECT_EQ(run("#include \"macros.h\"\nint a[LIMIT];\n", "/mem/t.c", warnings),
            "# 1 \"/mem/t.c\" 2\nint a[ 8 ];\n");
  // The reader does not know this name: the line is left empty and the run goes on.
  EXPECT_EQ(run("#include \"none.h\"\nint b;\n", "/mem/t.c", warnings), "\nint b;\n");
  // Inside braces a header is read again each time; one that includes itself must still
  // stop after one more level, as it does when read from the file system.
  std::string out = run("{\n#include \"self.h\"\n}\n", "/mem/t.c", warnings);
  size_t reads = 0;
  for (size_t p = out.find("int s;"); p != std::string::npos; p = out.find("int s;", p + 1))
    reads++;
  // One copy for the #include in the braces and one for the header's own #include of itself, where
  // it stops.
  EXPECT_EQ(reads, 2u) << out;
  EXPECT_EQ(warnings, "");
  setPreIncludeReader(nullptr);
}

namespace
{
// A header with an include guard and a documented macro, and the files that read it inside
// braces.
const std::pair<const char *, const char *> g_bracedHeaders[] = {
    {"b.h", "/** \\file */\n#ifndef B_H\n#define B_H\n/** M. */\n#define M 20\n#endif\n"},
    {"ns.h", "/** \\file */\nnamespace N {\n#include \"b.h\"\n}\n"},
    {"cls.h", "/** \\file */\nclass C {\n  public:\n#include \"b.h\"\n};\n"},
    {"twice.h", "namespace N {\n#include \"b.h\"\n}\nnamespace O {\n#include \"b.h\"\n}\n"},
};

// The text of a header by its name, or an empty string for an unknown name. The test also uses it
// to get the text of the input files, so a file reads the same either way.
std::string bracedHeaderText(const char *name)
{
  for (const auto &h : g_bracedHeaders)
    if (strcmp(name, h.first) == 0) return h.second;
  return "";
}

bool readBracedHeader(const char *name, BufStr &text)
{
  std::string t = bracedHeaderText(name);
  // Empty stands for unknown here, so a header with no text cannot be put in the table.
  if (t.empty()) return false;
  text.addArray(t.data(), (int)t.size());
  return true;
}
} // namespace

TEST_F(PreTest, MacrosOfAHeaderReadInsideBraces)
{
  struct Row
  {
    const char *what;
    std::vector<const char *> inputs; // preprocessed in this order
    // Decides who owns the macros of b.h: the header itself if it is an input file, otherwise the
    // file that includes it.
    bool headerInInput;               // b.h is one of the input files
    /** The macros made, each as name, file and line. */
    std::vector<std::tuple<const char *, const char *, int>> macros;
  };
  // In b.h the two #define lines are 3 and 5, and those numbers hold even when the macros go to
  // ns.h, which has just four lines. Each macro is expected once although b.h may be met twice, by
  // way of an includer and as an input, in either order.
  const std::vector<Row> rows = {
      {"inside a namespace, the header read after its includer",
       {"ns.h", "b.h"},
       true,
       {{"B_H", "b.h", 3}, {"M", "b.h", 5}}},
      {"inside a namespace, the header read first",
       {"b.h", "ns.h"},
       true,
       {{"M", "b.h", 5}, {"B_H", "b.h", 3}}},
      {"inside a class body", {"cls.h", "b.h"}, true, {{"B_H", "b.h", 3}, {"M", "b.h", 5}}},
      {"inside two namespaces of one file",
       {"twice.h"},
       true,
       {{"B_H", "b.h", 3}, {"M", "b.h", 5}}},
      {"a header outside the input goes with its includer",
       {"ns.h"},
       false,
       {{"B_H", "ns.h", 3}, {"M", "ns.h", 5}}},
  };
  setPreIncludeReader(readBracedHeader);
  for (const Row &row : rows)
  {
    DefineManager::deleteInstance();
    apply(Options());
    Quorvex::functionNameSDict = new MemberNameSDict(17);
    Quorvex::inputNameDict = new FileNameDict(17);
    // Looked-up files are remembered here, and a result from an earlier row would point to a
    // FileDef of that row.
    findFileDefCache().clear();
    std::vector<std::unique_ptr<FileName>> names;
    auto addFile = [&](const char *name)
    {
      names.push_back(std::make_unique<FileName>(name, name));
      names.back()->append(new FileDef("", name));
      Quorvex::inputNameDict->append(name, names.back().get());
    };
    // The includers are input files in each row, even if a row does not read them.
    for (const char *in : {"ns.h", "cls.h", "twice.h"})
      addFile(in);
    if (row.headerInInput) addFile("b.h");

    std::string warnings;
    for (const char *in : row.inputs)
      run(bracedHeaderText(in), in, warnings);
    EXPECT_EQ(warnings, "") << row.what;

    // made holds the macros from the global dictionary, listed those from the member list of each
    // file. Comparing both finds a macro that was created but not listed, or listed in the wrong
    // file.
    std::vector<std::tuple<std::string, std::string, int>> made, listed;
    for (const auto &mn : *Quorvex::functionNameSDict)
      for (MemberDef *md : *mn)
        made.emplace_back(md->name().str(), md->getFileDef() ? md->getFileDef()->name().str() : "",
                          md->getDefLine());
    for (const auto &fn : names)
      for (FileDef *fd : *fn)
        if (MemberList *ml = fd->getMemberList(MemberListType_allMembersList))
          for (MemberDef *md : *ml)
            listed.emplace_back(md->name().str(), fd->name().str(), md->getDefLine());
    std::vector<std::tuple<std::string, std::string, int>> want;
    for (const auto &[n, f, l] : row.macros)
      want.emplace_back(n, f, l);
    // The dictionary and the files give their members in different orders, and the expected rows
    // follow neither, so all three lists are sorted first.
    std::sort(made.begin(), made.end());
    std::sort(listed.begin(), listed.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(made, want) << row.what << ": the macros made";
    EXPECT_EQ(listed, want) << row.what << ": the macros each file lists";

    // The cache goes first, then the dictionary with its pointers into names, and then the files
    // themselves. The globals are set back to null so that no later test uses the freed objects.
    findFileDefCache().clear();
    delete Quorvex::inputNameDict;
    Quorvex::inputNameDict = nullptr;
    names.clear();
    delete Quorvex::functionNameSDict;
    Quorvex::functionNameSDict = nullptr;
  }
  setPreIncludeReader(nullptr);
}

TEST_F(PreTest, LongTokensAndManyLines)
{
  // tokens longer than the scanner's read block, and many blocks of lines
  std::string comment = "/** " + std::string(600000, 'c') + " */\n";
  std::string ident(400000, 'i');
  std::string lines;
  // 12000 blocks of three lines each, with every other one skipped: block 1 leaves its line
  // between two empty ones, block 0 leaves three empty lines.
  for (int i = 0; i < 12000; i++)
    lines += "#if " + std::to_string(i % 2) + "\nint v" + std::to_string(i) + ";\n#endif\n";
  std::string expectedLines;
  for (int i = 0; i < 12000; i++)
    expectedLines += i % 2 ? "\nint v" + std::to_string(i) + ";\n\n" : "\n\n\n";
  // a call nested eight deep writes a long line, each level three times the one inside
  std::string nested = "x";
  // Follows the macro by hand, one pass per level: "x" becomes "G( x )  x  G( x )", with a blank
  // on both sides of each argument. Eight passes triple the text eight times, to 3^8 = 6561 copies
  // of x.
  for (int i = 0; i < 8; i++)
    nested = "G( " + nested + " )  " + nested + "  G( " + nested + " )";
  Options o;
  o.macroExpansion = true;
  // The short #define behind the long comment and behind the many lines shows that the scanner
  // still recognises a directive there.
  check({
      {"a long comment", comment + "#define X\n", comment + "#define X\n", "", o},
      {"a deep call", "#define F(x) G(x) x G(x)\nF(F(F(F(F(F(F(F(x))))))))\n",
       "#define F(x) \n" + nested + "\n", "", o},
      {"a long identifier", ident + " x\n", ident + " x\n", "", o},
      {"many lines", lines + "#define Z\n", expectedLines + "#define Z\n", "", o},
  });
}

namespace
{

struct DefineRow
{
  const char *what;
  // Picks the rules by extension: a .h file may have an include guard, a .c file has none, and in
  // a .cs file "#define DEBUG" means 1.
  const char *fileName;
  std::string input;
  std::string output;
  /** The macros the file's record holds afterwards: name, definition, line. */
  std::vector<std::tuple<const char *, const char *, int>> defines;
};

} // namespace

TEST_F(PreTest, CollectionOfDefines)
{
  const std::vector<DefineRow> rows = {
      {"an include guard in a header is dropped and counts as defined",
       "/src/h.h",
       "#ifndef H\n#define H\n#ifdef H\nyes\n#endif\n#endif\n",
       "\n\n\nyes\n\n\n",
       {}},
      {"the same lines in a source file define H",
       "/src/s.c",
       "#ifndef H\n#define H\n#ifdef H\nyes\n#endif\n#endif\n",
       "\n#define H\n\nyes\n\n\n",
       {{"H", "", 2}}},
      {"a documentation comment before the #define prevents the guard",
       "/src/h.h",
       "#ifndef H\n/** doc */\n#define H\n#endif\n",
       "\n/** doc */\n#define H\n\n",
       {{"H", "", 3}}},
      {"a guard with the value 1 is dropped but is no guard name",
       "/src/h.h",
       "#ifndef H\n#define H 1\n#ifdef H\nyes\n#endif\n#endif\n",
       "\n\n\n\n\n\n",
       {}},
      {"parameters with ## and #",
       "/src/t.c",
       "#define F(a, b) a##b\n#define S(x) #x @\n",
       "#define F(a, b) \n#define S(x) \n",
       {{"F", "@0##@1", 1}, {"S", "\"@0\" @@", 2}}},
      {"a continued function-like macro",
       "/src/t.c",
       "#define MAX(a,b) \\\n  ((a)>(b)?(a):(b))\nint z;\n",
       "#define MAX(a,b) \n\nint z;\n",
       {{"MAX", "((@0)>(@1)?(@0):(@1))", 1}}},
      {"a trailing documentation comment on one line",
       "/src/t.c",
       "#define X 1 /**< doc */\n",
       "#define X/**< doc */\n",
       {{"X", "1 /**< doc */", 1}}},
      {"a trailing documentation comment over two lines keeps the line count",
       "/src/t.c",
       "#define X 1 /**< two\n lines */\nint after;\n",
       "#define X/**< two\n lines */\nint after;\n",
       {{"X", "1 /**< two  lines */", 1}}},
      {"an ordinary comment over two lines stays in the definition",
       "/src/t.c",
       "#define X /* a\n b */ 1\nint after;\n",
       "#define X\n\nint after;\n",
       {{"X", "/* a  b */ 1", 1}}},
      {"#define DEBUG in C# means 1",
       "/src/t.cs",
       "#define DEBUG\n#if DEBUG\nd\n#endif\n",
       "#define DEBUG\n\nd\n\n",
       {{"DEBUG", "1", 1}}},
      {"a #define without a name ends at its line",
       "/src/t.c",
       "#define\t3\nint keep;\n#define\nK\n",
       "3\nint keep;\n\nK\n",
       {}},
      {"a definition cut off by the end of the file keeps its line ends",
       "/src/t.c",
       "#define F(a, \\\n",
       "\n",
       {}},
      {"a comment in a definition cut off by the end of the file",
       "/src/t.c",
       "#define X /* a\nb",
       "#define X\n",
       {}},
      {"a redefinition keeps the first",
       "/src/t.c",
       "#define A x\n#define A y\nA\n",
       "#define A\n#define A\n x \n",
       {{"A", "x", 1}}},
      {"#undef and a new definition replace it",
       "/src/t.c",
       "#define A x\n#undef A\n#define A y\nA\n",
       "#define A\n\n#define A\n y \n",
       {{"A", "y", 3}}},
  };
  Options o;
  o.macroExpansion = true;
  for (const DefineRow &row : rows)
  {
    DefineManager::deleteInstance();
    apply(o);
    std::string warnings;
    std::string output = run(row.input, row.fileName, warnings);
    EXPECT_EQ(output, row.output) << row.what;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'),
              std::count(row.input.begin(), row.input.end(), '\n'))
        << row.what << ": line ends";
    std::vector<std::tuple<std::string, std::string, int>> got, expected;
    // No record at all gives an empty list, which is what the rows without macros expect.
    if (const DefineManager::DefinesPerFile *rec = DefineManager::instance().findFile(row.fileName))
      for (const Define *d : rec->defines())
        got.emplace_back(d->name.str(), d->definition.str(), d->lineNr);
    // Turns the C strings into std::string, so that the comparison below is by text and not by
    // address.
    for (const auto &[name, definition, line] : row.defines)
      expected.emplace_back(name, definition, line);
    EXPECT_EQ(got, expected) << row.what;
  }
}
