// The Perl module of a run as its users take it: perl loads the modules and scripts, make in the
// perlmod directory refreshes the modules and typesets the LaTeX document.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2eutil.h"

namespace
{
namespace fs = std::filesystem;
const std::string kExample = QUORVEX_SOURCE_DIR "/examples/basic";
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/outputformats";

// The braces make the redirection cover the whole command list: for "command -v perl && command -v
// make" a bare redirection would silence just the last part. A status other than zero counts as
// missing, so a list needs each of its parts to succeed.
bool have(const std::string &command, const char *what)
{
  if (std::system(("{ " + command + "; } >/dev/null 2>&1").c_str()) == 0) return true;
  std::cout << "skipped: " << what << " is missing" << std::endl;
  return false;
}

/** Runs \a cmd in \a dir; its output, both streams, in \a out; its exit status. */
int run(const fs::path &dir, const std::string &cmd, std::string *out)
{
  // The directory goes into single quotes, so its path must not hold one. If cd fails, cmd does
  // not run and the status is that of cd. Complaints of perl or make end up in the output too,
  // which the tests print on failure.
  int status = 0;
  *out = capture("cd '" + dir.string() + "' && " + cmd + " 2>&1", &status);
  return status;
}

/** The value perl prints for \a expr after loading QuorDocs.pm from \a perlmod and running
 *  the statements \a prelude. */
std::string perlValue(const fs::path &perlmod, const std::string &expr,
                      const std::string &prelude = "")
{
  std::string out;
  // Both texts land inside a single-quoted shell word, so they must hold no single quote; that is
  // why the Perl strings here use double quotes. A prelude must end with a semicolon. The status
  // is dropped: when perl fails, its error text becomes the value and the comparison shows it.
  run(perlmod, "perl -e 'require \"./QuorDocs.pm\"; " + prelude + " print " + expr + ";'", &out);
  return out;
}

/** A copy of \a source with \a options after its configuration, run once. */
RunResult runProject(const TempDir &dir, const std::string &source, const std::string &options)
{
  // Without an overwrite option the copy throws on a file that is already there, but it merges
  // into existing directories, so SupportFiles may create some beforehand.
  fs::copy(source, dir.path(), fs::copy_options::recursive);
  std::string config = TempDir::read(dir / "Revororu");
  // The leading line end closes a last line that has none. The options come last so that a test
  // can set a value again, as SupportFiles does with OUTPUT_DIRECTORY; otherwise the copied
  // configuration decides where the output goes.
  dir.write("Revororu", config +
                            "\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n"
                            "GENERATE_TAGFILE =\nGENERATE_PERLMOD = YES\n" +
                            options);
  return runQuorvex(dir, "Revororu");
}

// A perl expression: the text of the items of a documentation list, joined.
const char kDocText[] = "join(\"\", map { ref($_) eq \"HASH\" ? $$_{content} : \"\" } @{%s})";

// For "$$c{brief}{doc}" the expression walks @{$$c{brief}{doc}} and joins the content of its
// hashes; an item that is not a hash reference adds nothing.
std::string docText(const std::string &list)
{
  char buf[512];
  // snprintf cuts the result at 511 characters, so the list expression must stay short.
  snprintf(buf, sizeof buf, kDocText, list.c_str());
  return buf;
}
} // namespace

TEST(PerlModule, TheFixtureLoadsAndTypesets)
{
  if (!have("command -v perl", "perl")) GTEST_SKIP();
  TempDir dir;
  RunResult r = runProject(dir, kFixture,
                           "INPUT = geo.h o'neil.h\nMARKDOWN_SUPPORT = NO\nPERLMOD_PRETTY = YES\n"
                           "PERLMOD_LATEX = YES\nGENERATE_AUTOGEN_DEF = YES\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "Generating Perl module output...\n")) << r.out;
  fs::path perlmod = dir / "out/perlmod";
  std::string out;
  // With -c perl compiles a file without running its main code, so a syntax error shows as a
  // non-zero status. -I. lets the files find each other by name in the current directory.
  for (const char *file :
       {"QuorDocs.pm", "QuorStructure.pm", "quorlatex.pl", "quorlatex-structure.pl"})
    EXPECT_EQ(run(perlmod, std::string("perl -I. -c ") + file, &out), 0) << file << ": " << out;

  // a comment written to break out of its string stays text, and nothing runs
  std::string crafted = "my ($c) = grep { $$_{name} eq \"crafted\" } "
                        "map { @{$$_{functions}{members}} } @{$$quordocs{files}};";
  // A quote left unescaped would end the Perl string early and leave the system call as code that
  // require runs. The whole text is compared, so a lost backslash or final blank fails as well.
  EXPECT_EQ(perlValue(perlmod, docText("$$c{brief}{doc}"), crafted),
            "it's \\ '; system(\"touch PWNED\"); ' ");
  EXPECT_EQ(perlValue(perlmod, docText("$$c{detailed}{doc}"), crafted),
            "${\\ scalar(qx(touch PWNED2))} ");
  EXPECT_EQ(perlValue(perlmod, "join(\",\", map { $$_{name} } @{$$quordocs{files}})"),
            "geo.h,o'neil.h");

  // The checks above need perl alone and have already run; a skip here leaves out the typesetting.
  if (!have("command -v pdflatex && command -v make", "pdflatex or make") ||
      !have("kpsewhich inputenc.sty hyphenat.sty fontenc.sty hyperref.sty times.sty",
            "a TeX package"))
    GTEST_SKIP();
  ASSERT_EQ(run(perlmod, "make pdf", &out), 0) << out;
  EXPECT_TRUE(fs::exists(perlmod / "quorlatex.pdf"));
  std::string text;
  // pdftotext is optional: when it is missing the status is not zero and the text goes unchecked.
  // The "-" sends the text to standard output, where run() collects it.
  if (run(perlmod, "pdftotext quorlatex.pdf -", &text) == 0)
  {
    // The bytes C3 A9 are the UTF-8 form of an accented e. Braces group in TeX and would vanish
    // from the page if they were not escaped.
    EXPECT_TRUE(contains(text, "The corner caf\xC3\xA9 sells {braces}")) << text;
    EXPECT_TRUE(contains(text, "Class geo::Figure")) << text;
  }
  // A relative touch leaves its file in the current directory of whichever process ran it, so both
  // the project directory and perlmod, where perl and make run, are searched, once typesetting is
  // done.
  for (const fs::path &d : {fs::path(dir.path()), perlmod})
  {
    EXPECT_FALSE(fs::exists(d / "PWNED")) << d;
    EXPECT_FALSE(fs::exists(d / "PWNED2")) << d;
  }
}

TEST(PerlModule, TheExampleHasItsClasses)
{
  if (!have("command -v perl", "perl")) GTEST_SKIP();
  TempDir dir;
  RunResult r = runProject(dir, kExample, "");
  ASSERT_EQ(r.status, 0) << r.err;
  fs::path perlmod = dir / "out/perlmod";
  std::string out;
  for (const char *file : {"QuorDocs.pm", "QuorStructure.pm"})
    EXPECT_EQ(run(perlmod, std::string("perl -I. -c ") + file, &out), 0) << file << ": " << out;
  std::string classes = perlValue(perlmod, "join(\",\", map { $$_{name} } @{$$quordocs{classes}})");
  // The added commas let the first and last names match too, and make the match a whole name:
  // ",geo::Circle," is not found in ",geo::Circles,".
  EXPECT_TRUE(contains("," + classes + ",", ",geo::Circle,")) << classes;
  EXPECT_TRUE(contains("," + classes + ",", ",geo::Shape,")) << classes;
  // The inner map flattens the base lists of all classes into one; "// []" turns an undefined list
  // into an empty one for a class without bases.
  EXPECT_TRUE(contains(perlValue(perlmod, "join(\",\", map { $$_{name} } map { @{$$_{base} // []} "
                                          "} @{$$quordocs{classes}})"),
                       "geo::Shape"));
  // only the four files without the LaTeX option
  int files = 0;
  // The iterator does not descend and leaves out "." and "..", so this counts the direct entries,
  // among them the two modules, Makefile and quorrules.make.
  for ([[maybe_unused]] const auto &e : fs::directory_iterator(perlmod))
    files++;
  EXPECT_EQ(files, 4);
}

TEST(PerlModule, MakeRefreshesTheModules)
{
  if (!have("command -v perl && command -v make", "perl or make")) GTEST_SKIP();
  TempDir dir;
  RunResult r = runProject(dir, kFixture, "");
  ASSERT_EQ(r.status, 0) << r.err;
  fs::path perlmod = dir / "out/perlmod";
  std::string rules = TempDir::read(perlmod / "quorrules.make");
  EXPECT_FALSE(contains(rules, "LATEX")) << rules;
  EXPECT_FALSE(contains(rules, "pdflatex")) << rules;
  // In make, $< is the first prerequisite, here the configuration. The cd matters because make
  // runs in perlmod, while relative paths in the configuration start from the project directory.
  EXPECT_TRUE(contains(rules, "\tcd $(QUOR_EXEC_PATH) && quorvex \"$<\"\n")) << rules;
  EXPECT_TRUE(contains(rules, "QUOR_EXEC_PATH = " + dir.path() + "\n")) << rules;

  auto docs = perlmod / "QuorDocs.pm";
  auto structure = perlmod / "QuorStructure.pm";
  std::string out;
  ASSERT_EQ(run(perlmod, "make", &out), 0) << out;
  ASSERT_TRUE(fs::exists(docs)) << out;
  ASSERT_TRUE(fs::exists(structure)) << out;

  // a newer configuration: make runs the program again, found on the path
  auto before = fs::last_write_time(docs);
  // make compares modification times, so moving the configuration five seconds past the module
  // makes the module out of date without a wait or a change of content.
  fs::last_write_time(dir / "Revororu", before + std::chrono::seconds(5));
  std::string bin = fs::path(QUORVEX_BIN).parent_path().string();
  // The assignment before the command holds for this make alone. The program's directory comes
  // first, so the rule's plain "quorvex" finds the binary under test.
  ASSERT_EQ(run(perlmod, "PATH='" + bin + "':\"$PATH\" make", &out), 0) << out;
  // A strictly later time shows that the rule ran and wrote the module again; a status of zero
  // alone would also fit a make that had nothing to do.
  EXPECT_GT(fs::last_write_time(docs), before) << out;
  EXPECT_TRUE(fs::exists(structure));
  EXPECT_EQ(run(perlmod, "perl -I. -c QuorDocs.pm", &out), 0) << out;
}

TEST(PerlModule, SupportFiles)
{
  // Each row is one run. The names in written and missing are relative to the perlmod directory,
  // and an empty message means that the error output must not mention perlmod at all.
  const struct
  {
    const char *what;
    std::string outputDir;
    std::string options;
    std::string block; // made a directory before the run, so it cannot be written
    std::vector<std::string> written;
    std::vector<std::string> missing;
    std::string message;
  } rows[] = {
      {"a prefix for the make variables",
       "out",
       "PERLMOD_LATEX = YES\nPERLMOD_MAKEVAR_PREFIX = DOC_\n",
       "",
       {"Makefile", "quorrules.make", "quorlatex.tex", "quorformat.tex"},
       {},
       ""},
      {"a file that cannot be written stops the later ones",
       "out",
       "PERLMOD_LATEX = YES\n",
       "Makefile",
       {"QuorDocs.pm", "QuorStructure.pm"},
       {"quorrules.make", "quorlatex.pl", "quorlatex.tex"},
       "Makefile for writing!"},
      {"a blank in the output path",
       "out put",
       "PERLMOD_LATEX = YES\n",
       "",
       {"QuorDocs.pm", "QuorStructure.pm", "quorlatex.pl", "quorlatex-structure.pl",
        "quorlatex.tex", "quorformat.tex"},
       {"Makefile", "quorrules.make"},
       "out put/perlmod' holds characters"},
      {"make syntax in the output path",
       "out$(shell touch PWNED)",
       "",
       "",
       {"QuorDocs.pm", "QuorStructure.pm"},
       {"Makefile", "quorrules.make"},
       "out$(shell touch PWNED)/perlmod' holds characters"},
  };
  for (const auto &row : rows)
  {
    TempDir dir;
    fs::path perlmod = fs::path(dir.path()) / row.outputDir / "perlmod";
    // A directory named Makefile makes opening that file for writing fail, whatever rights the
    // user has. It must exist before the run.
    if (!row.block.empty()) fs::create_directories(perlmod / row.block);
    // The quotes keep a value with a blank, such as "out put", in one piece.
    RunResult r =
        runProject(dir, kFixture, "OUTPUT_DIRECTORY = \"" + row.outputDir + "\"\n" + row.options);
    // A support file that is refused or cannot be written is reported, yet the run still ends with
    // status zero.
    EXPECT_EQ(r.status, 0) << row.what << r.err;
    // Asking for a regular file tells a written file from a blocking directory. The blocked
    // Makefile is in neither list, since it exists as a directory.
    for (const std::string &f : row.written)
      EXPECT_TRUE(fs::is_regular_file(perlmod / f)) << row.what << ": " << f;
    for (const std::string &f : row.missing)
      EXPECT_FALSE(fs::exists(perlmod / f)) << row.what << ": " << f;
    if (row.message.empty())
      EXPECT_FALSE(contains(r.err, "perlmod")) << row.what << ": " << r.err;
    else
      EXPECT_EQ(countOf(r.err, row.message), 1) << row.what << ": " << r.err;
    // make would run $(shell ...) while reading a makefile that held this path.
    EXPECT_FALSE(fs::exists(dir / "PWNED"));
  }

  // the prefix stands before every variable, where it is defined and where it is used
  TempDir dir;
  RunResult r = runProject(dir, kFixture, "PERLMOD_LATEX = YES\nPERLMOD_MAKEVAR_PREFIX = DOC_\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string rules = TempDir::read(dir / "out/perlmod/quorrules.make");
  std::string makefile = TempDir::read(dir / "out/perlmod/Makefile");
  EXPECT_TRUE(contains(rules, "\nDOC_REVORORU = ")) << rules;
  EXPECT_TRUE(contains(rules, "\tcd $(DOC_QUOR_EXEC_PATH) && quorvex \"$<\"")) << rules;
  EXPECT_TRUE(contains(rules, "$(DOC_QUORDOCS_TEX): \\\n\t$(DOC_QUORLATEX_PL) \\\n")) << rules;
  // An unprefixed use would read "$(QUOR"; a prefixed one reads "$(DOC_QUOR" and does not match.
  EXPECT_EQ(countOf(rules, "$(QUOR"), 0) << rules;
  EXPECT_TRUE(contains(makefile, "pdf: $(DOC_QUORLATEX_PDF)\n")) << makefile;
  std::string out;
  // With -n make reads both files and resolves the targets but only prints the commands, so no TeX
  // is needed.
  EXPECT_EQ(run(dir / "out/perlmod", "make -n pdf", &out), 0) << out;
}

TEST(PerlModule, CompactModuleOfSmallCases)
{
  if (!have("command -v perl", "perl")) GTEST_SKIP();
  TempDir dir;
  dir.write("a.h", "/** @file */\n"
                   "/** A constant. */\n#define ANSWER 42\n"
                   "/** @brief Adds. */\nint add(int a, int b);\n"
                   "/** A vector. */\ntemplate <class T> class Vec { public: T x; };\n"
                   "/** Ints. */\nclass Ints : public Vec<int>\n{\npublic:\n"
                   "  /** @name Group */\n  //@{\n  /** Helps. */\n  void help();\n  //@}\n"
                   "  struct { int x; } anon; //!< an anonymous one\n};\n"
                   "/** @mainpage Main\n *  The main page.\n */\n"
                   "/** @page other Other page\n *  Other text.\n */\n");
  dir.write("a.cpp", "#include \"a.h\"\nint add(int a, int b) { return a + b; }\n");
  dir.write("Revororu", "INPUT = a.h a.cpp\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\n"
                        "GENERATE_LATEX = NO\nHAVE_DOT = NO\nGENERATE_PERLMOD = YES\n"
                        "PERLMOD_PRETTY = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string pm = TempDir::read(dir / "out/perlmod/QuorDocs.pm");
  // rfind with position 0 can match at the very start only, so this is a "starts with" test.
  EXPECT_EQ(pm.rfind("$quordocs={classes=>[{name=>'Ints',", 0), 0u) << pm;
  // The tail is seven characters long. The final "1;" gives require the true value it demands.
  EXPECT_EQ(pm.substr(pm.size() - 7), "]};\n1;\n") << pm;
  // One line end follows the structure and one follows "1;", so the whole structure sits on a
  // single line.
  EXPECT_EQ(countOf(pm, "\n"), 2) << pm;
  // Each part is counted as plain text in the module; a count of 0 demands its absence, and a
  // count of 1 also rules out a second copy elsewhere.
  const struct
  {
    const char *what;
    std::string part;
    int count;
  } rows[] = {
      {"a blank description is an empty hash",
       "{kind=>'define',name=>'ANSWER',virtualness=>'non_virtual',protection=>'public',"
       "static=>'no',brief=>{},detailed=>{doc=>[{type=>'text',content=>'A constant. '}]},"
       "initializer=>'42'}",
       1},
      {"a list emptied into a member group stays, without a header",
       "public_methods=>{members=>[]}", 1},
      {"the member group's section has its header", "user_defined=>{header=>'Group',members=>[", 1},
      {"the same parameter names give no definition name",
       "parameters=>[{declaration_name=>'a',type=>'int'},{declaration_name=>'b',type=>'int'}]", 2},
      {"no definition name at all", "definition_name", 0},
      {"the main page comes last", "{name=>'index',title=>'Main',", 1},
      {"pages in order", "pages=>[{name=>'other',title=>'Other page',", 1},
      {"no anonymous class of its own", "classes=>[{name=>'Ints',", 1},
      {"no anonymous class of its own", "{name=>'Ints::@0'}", 1}, // only as a nested name
      {"no template instance", "{name=>'Vec< int >',", 1},        // only as a base
  };
  for (const auto &row : rows)
    EXPECT_EQ(countOf(pm, row.part), row.count) << row.what << "\n" << pm;
  std::string out;
  EXPECT_EQ(run(dir / "out/perlmod", "perl -c QuorDocs.pm", &out), 0) << out;
}

TEST(PerlModule, ClassesOfATagFileAreLeftOut)
{
  TempDir lib, app;
  lib.write("lib.h", "/** A class from elsewhere. */\nclass Ext { public: /** f */ void f(); };\n");
  lib.write("Revororu", "INPUT = lib.h\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\n"
                        "GENERATE_LATEX = NO\nGENERATE_TAGFILE = lib.tag\n");
  // This run must come first and succeed, because it writes the lib.tag that the second project
  // reads.
  ASSERT_EQ(runQuorvex(lib, "Revororu").status, 0);
  app.write("app.h", "#include \"lib.h\"\n/** Mine. */\nclass Mine : public Ext {};\n");
  app.write("Revororu", "INPUT = app.h\nOUTPUT_DIRECTORY = out\nGENERATE_HTML = NO\n"
                        "GENERATE_LATEX = NO\nHAVE_DOT = NO\nTAGFILES = \"" +
                            lib.path() +
                            "/lib.tag=../lib\"\nGENERATE_PERLMOD = YES\nPERLMOD_PRETTY = NO\n"
                            "GENERATE_AUTOGEN_DEF = YES\n");
  RunResult r = runQuorvex(app, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string pm = TempDir::read(app / "out/perlmod/QuorDocs.pm");
  EXPECT_EQ(pm.rfind("$quordocs={classes=>[{name=>'Mine',base=>[{name=>'Ext',", 0), 0u) << pm;
  // The start of the module already holds this text once, as the base of Mine; an entry for Ext
  // among the classes would make it two.
  EXPECT_EQ(countOf(pm, "{name=>'Ext',"), 1) << pm; // only as the base
  std::string def = TempDir::read(app / "out/def/quorvex.def");
  EXPECT_EQ(countOf(def, "cp-name"), 1) << def;
  EXPECT_TRUE(contains(def, "cp-name   = 'Mine';")) << def;
}
