// The whole input phase, scanner and passes together, through the program: the symbols a
// user loads into sqlite3, the tag file, the member anchors of the pages, the warnings and the
// exit status, for the bundled example and for one small project per language feature.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2eutil.h"

namespace
{

using Files = std::vector<std::pair<std::string, std::string>>;

/** Writes \a files below src/ and a configuration reading src/ with \a extra appended. */
void writeProject(const TempDir &dir, const Files &files, const std::string &extra = "")
{
  // Tests pass file names relative to src/, and the same relative names come back in the rows of
  // loadSymbols().
  std::filesystem::create_directories(dir / "src");
  for (const auto &[name, text] : files)
    dir.write("src/" + name, text);
  // The extra settings go last, after a line break, so they can be given as complete lines of
  // their own.
  dir.write("Revororu", "INPUT = src\nGENERATE_LATEX = NO\nQUIET = YES\n" + extra);
}

/** Output of the shell command \a cmd, with its exit status in \a status. */
std::string shell(const std::string &cmd, int *status)
{
  // Only standard output is collected. A caller that wants the error text too puts 2>&1 into the
  // command.
  std::string out;
  FILE *p = popen(cmd.c_str(), "r");
  // Failure to start the command gives status -1 and empty output, which callers can tell from a
  // command that ran and printed nothing.
  if (p == nullptr)
  {
    *status = -1;
    return out;
  }
  // The pipe is drained to its end before pclose(), since a command still writing could otherwise
  // block on a full pipe or be cut off.
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), p)) > 0)
    out.append(buf, n);
  // pclose() returns a wait status, not an exit code. The code is taken out of it only if the
  // command exited normally; one ended by a signal counts as -1.
  int raw = pclose(p);
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// What sqlite3 gives back after loading symbols.sql. Because rows is a set, two symbols with the
// same name, file and line fall together in it, so the number of table rows is counted separately
// in distinct and compared with statements.
struct Symbols
{
  // Stays -1 until the command has been run, so an unused object does not look like a success.
  int status = -1;            //!< exit status of sqlite3 loading the file
  std::set<std::string> rows; //!< "name|file|line", the file relative to src/

  /** True when \a row is there; a row ending in "|" stands for any line. */
  bool has(const std::string &row) const
  {
    // The last character picks the kind of search and must exist, so row may not be empty. A full
    // row such as "area|shape.h|31" needs an exact match.
    if (row.back() != '|') return rows.count(row) == 1;
    // Strings that begin with the prefix sort at or directly after it, so looking at the first row
    // not less than the prefix is enough. For "geo|" that finds a row of geo in whatever file, but
    // not one of geo::Shape, because the separator is part of the prefix.
    auto it = rows.lower_bound(row);
    return it != rows.end() && it->compare(0, row.size(), row) == 0;
  }
  size_t statements = 0; //!< lines of symbols.sql
  size_t distinct = 0;   //!< rows left once each symbol id is kept once
};

/** symbols.sql of \a dir loaded into an empty sqlite3 table, as a user would do. */
Symbols loadSymbols(const TempDir &dir)
{
  // Expects a run with -m to have written symbols.sql into dir beforehand.
  Symbols s;
  const std::string sql = TempDir::read(dir / "symbols.sql");
  // Counting line breaks equals counting statements as long as each one takes exactly one line.
  for (char c : sql)
    s.statements += c == '\n';
  // The trailing slash belongs to the prefix, so that replace() in the query leaves "a.h" and not
  // "/a.h".
  const std::string prefix = dir / "src/";
  // symbol_id is the primary key, so a repeated id cannot leave two rows in the table. With -bail
  // sqlite3 stops at the first error instead of going on with the rest, and 2>&1 sends its message
  // down the same pipe as the rows.
  const std::string cmd =
      "cd '" + dir.path() +
      "' && sqlite3 -batch -bail :memory: "
      "'CREATE TABLE symbols (symbol_id TEXT PRIMARY KEY, scope_id TEXT, name TEXT, "
      "file TEXT, line INTEGER);' '.read symbols.sql' "
      "\"SELECT name || '|' || replace(file, '" +
      prefix + "', '') || '|' || line FROM symbols;\" 2>&1";
  // After a failed load the lines read here include the error message of sqlite3, so callers check
  // status before they rely on rows, or print the first row as the reason.
  std::istringstream in(shell(cmd, &s.status));
  for (std::string line; std::getline(in, line);)
  {
    s.rows.insert(line);
    // Counted per line of output and not taken from the size of the set, which would lose symbols
    // that share name, file and line.
    s.distinct++;
  }
  return s;
}

/** The warnings of \a err that do not name a file and line of \a dir. */
std::vector<std::string> warningsWithoutPlace(const TempDir &dir, const std::string &err)
{
  std::vector<std::string> bad;
  // regex_match must cover the whole line: the path below src/, a line number, then the warning. A
  // warning such as "src/a.h: Warning: x", without the directory and the line, would therefore be
  // returned.
  const std::regex placed("^" + dir.path() + "/src/[^:]+:[0-9]+: Warning: .*");
  // Lines without the word Warning are passed over, so continuation lines and other messages do
  // not count as misplaced.
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);)
    if (contains(line, "Warning") && !std::regex_match(line, placed)) bad.push_back(line);
  return bad;
}

std::string xmllint(const std::string &path)
{
  // An empty result means the file is well formed. A failure without output is turned into
  // "failed", so that it cannot be mistaken for success.
  int status = 0;
  std::string out = shell("xmllint --noout '" + path + "' 2>&1", &status);
  return status == 0 ? "" : out.empty() ? "failed" : out;
}

// Three runs work on one copy of the example: -m for the symbols, the same with a trace of how
// definitions are matched, and a plain run for the pages, the tag file and the warnings.
TEST(WholeInput, TheBundledExample)
{
  TempDir dir;
  std::filesystem::copy(QUORVEX_SOURCE_DIR "/examples/basic", dir.path(),
                        std::filesystem::copy_options::recursive);
  {
    // The setting is added to the copy, so the example in the source tree stays as it is.
    std::string conf = TempDir::read(dir / "Revororu");
    dir.write("Revororu", conf + "GENERATE_TAGFILE = shapes.tag\n");
  }
  RunResult m = runQuorvex(dir, "-m Revororu");
  ASSERT_EQ(m.status, 0) << m.err;
  Symbols s = loadSymbols(dir);
  // On failure the first row is printed, as it may hold the error message of sqlite3. The check
  // for an empty set keeps begin() from being dereferenced when there was no output.
  ASSERT_EQ(s.status, 0) << (s.rows.empty() ? "" : *s.rows.begin());
  // every member has an anchor of its own, so no row replaces another
  EXPECT_EQ(s.distinct, s.statements);
  for (const char *row : {"geo|",
                          "geo::Shape|shape.h|",
                          "geo::Circle|shape.h|",
                          "geo::Rectangle|shape.h|",
                          "geo::Composite|composite.h|",
                          "LineStyle|shape.h|",
                          "Solid|shape.h|17",
                          "area|shape.h|31",
                          "perimeter|shape.h|33",
                          "style|shape.h|35",
                          "setStyle|shape.h|37",
                          "m_style|shape.h|40",
                          "Circle|shape.h|50",
                          "area|shape.h|51",
                          "perimeter|shape.h|52",
                          "m_radius|shape.h|55",
                          "Rectangle|shape.h|66",
                          "area|shape.h|67",
                          "perimeter|shape.h|68",
                          "m_width|shape.h|71",
                          "m_height|shape.h|72",
                          "totalArea|shape.cpp|19",
                          "longestPerimeter|shape.cpp|27",
                          "GEO_VERSION|shape.h|8",
                          "add|composite.h|29",
                          "count|composite.h|35",
                          "area|composite.h|41",
                          "perimeter|composite.h|53",
                          "m_parts|composite.h|62"})
    EXPECT_TRUE(s.has(row)) << row;

  // every definition in shape.cpp is matched to its declaration in shape.h
  RunResult d = runQuorvex(dir, "-d findmembers -m Revororu");
  ASSERT_EQ(d.status, 0) << d.err;
  for (const char *trace :
       {"4. class definition geo::Circle found\n", "4. class definition geo::Rectangle found\n",
        "6. match results of matchArguments2 = 1\n"})
    EXPECT_TRUE(contains(d.out, trace)) << trace << "\n" << d.out;
  size_t matched = 0;
  // Moving p on by one after each hit makes the next search start behind it; without the step
  // find() would return the same position for ever.
  for (size_t p = 0; (p = d.out.find("matchArguments2 = 1\n", p)) != std::string::npos; p++)
    matched++;
  EXPECT_EQ(matched, 6u) << d.out; // both constructors, and area and perimeter of both
  EXPECT_FALSE(contains(d.out, "matchArguments2 = 0")) << d.out;

  // Without -m this run writes the pages and the tag file that are read below, so it has to come
  // before them.
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(warningsWithoutPlace(dir, r.err).empty()) << r.err;
  // the overrides take the documentation of what they override: what is left undocumented
  // is the destructor alone
  {
    // A warning about another member means that an override did not receive its inherited
    // documentation.
    std::istringstream in(r.err);
    for (std::string line; std::getline(in, line);)
      if (contains(line, "Warning")) EXPECT_TRUE(contains(line, "~Shape")) << line;
  }
  const std::string tagPath = dir / "shapes.tag";
  EXPECT_EQ(xmllint(tagPath), "");
  const std::string tag = TempDir::read(tagPath);
  // Before each character the lookahead makes sure that no closing compound tag begins there, so a
  // match cannot run on into the next entry and borrow its members. The class [\s\S] is used
  // because a dot does not match line breaks.
  const std::string within = "(?:(?!</compound>)[\\s\\S])*?"; // inside one compound
  for (const char *compound : {"geo::Circle", "geo::Rectangle"})
  {
    // The base must follow the file name directly, and area must come before perimeter. If the
    // circle had lost its area, the search would fail at its closing tag rather than find the one
    // of the rectangle.
    const std::regex entry(std::string("<compound kind=\"class\">\\s*<name>") + compound +
                           "</name>\\s*<filename>[^<]+</filename>\\s*<base>geo::Shape</base>" +
                           within + "<name>area</name>" + within + "<name>perimeter</name>");
    EXPECT_TRUE(std::regex_search(tag, entry)) << compound << "\n" << tag;
  }
  // each member in the tag file has an anchor, and its class page carries that anchor
  const std::regex member("<anchorfile>([^<]+)</anchorfile>\\s*<anchor>([^<]*)</anchor>");
  int members = 0;
  // The anchor part of the pattern may be empty, so a member without an anchor is still visited
  // and reported instead of silently skipped.
  for (std::sregex_iterator it(tag.begin(), tag.end(), member), end; it != end; ++it)
  {
    members++;
    const std::string anchor = (*it)[2];
    EXPECT_FALSE(anchor.empty()) << tag;
    // The first group is the page name relative to out/html. Looking for the id there proves that
    // a link made from the tag file has a target.
    const std::string page = TempDir::read(dir / ("out/html/" + std::string((*it)[1])));
    EXPECT_TRUE(contains(page, "id=\"" + anchor + "\"")) << (*it)[1] << " " << anchor;
  }
  // Two constructors plus two functions in each of three classes give 2 + 2 * 3 = 8. Without this
  // lower bound a tag file with no members would pass the loop unchecked.
  EXPECT_GE(members, 8) << tag; // the constructors, and area and perimeter of all three
  for (const char *page :
       {"classgeo_1_1Shape.html", "classgeo_1_1Circle.html", "classgeo_1_1Rectangle.html"})
    EXPECT_FALSE(contains(TempDir::read(dir / ("out/html/" + std::string(page))), "id=\"\""))
        << page;
}

// One small project with the symbols it must yield. The rows are a minimum: symbols beyond them
// are not reported as errors.
struct ProjectCase
{
  // Shown with each failure of the case through SCOPED_TRACE.
  const char *what;
  Files files;
  // Complete configuration lines, each ending in a line break, or empty for the common settings.
  std::string config;
  std::vector<std::string> rows; //!< symbols the project must give, as "name|file|line"
};

TEST(WholeInput, EachProjectGivesItsSymbols)
{
  // The numbers beside the source strings are the line numbers in the generated file, and the rows
  // refer to them. In the first case "f|a.h|8" is the declaration of f on the eighth line of a.h.
  // Adding or removing a source line means changing the rows that come after it. The overloads are
  // expected at both their declarations and their definitions, so four rows share the name print.
  const std::vector<ProjectCase> cases = {
      {"main road",
       {{"a.h", "/** \\file */\n"        // 1
                "/** The base. */\n"     // 2
                "class B { };\n"         // 3
                "/** A class. */\n"      // 4
                "class A : public B {\n" // 5
                "public:\n"              // 6
                "  /** Does f. */\n"     // 7
                "  void f(int x);\n"     // 8
                "};\n"},
        {"a.cpp", "#include \"a.h\"\nvoid A::f(int x) { }\n"}},
       "",
       {"B|a.h|3", "A|a.h|5", "f|a.h|8"}},
      {"overloads",
       {{"a.h", "/** \\file */\n"           // 1
                "/** Prints an int. */\n"   // 2
                "void print(int v);\n"      // 3
                "/** Prints a double. */\n" // 4
                "void print(double v);\n"}, // 5
        {"a.cpp", "#include \"a.h\"\nvoid print(int v) { }\nvoid print(double v) { }\n"}},
       "",
       {"print|a.h|3", "print|a.h|5", "print|a.cpp|2", "print|a.cpp|3"}},
      {"scopes with using and a namespace alias",
       {{"a.h", "/** \\file */\n"                                        // 1
                "/** Outer. */\n"                                        // 2
                "namespace outer {\n"                                    // 3
                "/** A widget. */\n"                                     // 4
                "class Widget { public: /** Draws. */ void draw(); };\n" // 5
                "}\n"                                                    // 6
                "namespace alias = outer;\n"                             // 7
                "using outer::Widget;\n"                                 // 8
                "/** Uses one. */\n"                                     // 9
                "void use(alias::Widget w);\n"}},                        // 10
       "",
       {"outer|a.h|3", "outer::Widget|a.h|5", "draw|a.h|5", "use|a.h|10"}},
      {"templates with using and typedefs",
       {{"a.h", "/** \\file */\n"                  // 1
                "#include <cstddef>\n"             // 2
                "/** A box. */\n"                  // 3
                "template <class T> class Box {\n" // 4
                "public:\n"                        // 5
                "  /** The kind of value. */\n"    // 6
                "  typedef T value_type;\n"        // 7
                "  /** Gets it. */\n"              // 8
                "  T get() const;\n"               // 9
                "};\n"                             // 10
                "/** Boxes of int. */\n"           // 11
                "typedef Box<int> IntBox;\n"       // 12
                "using Size = std::size_t;\n"      // 13
                "/** Holds a box. */\n"            // 14
                "class Holder : public IntBox { public: /** Opens. */ Size open(); };\n"}},
       "",
       {"Box|a.h|4", "value_type|a.h|7", "get|a.h|9", "IntBox|a.h|12", "Size|a.h|13",
        "Holder|a.h|15", "open|a.h|15"}},
      {"enums",
       {{"a.h", "/** \\file */\n"                          // 1
                "namespace N {\n"                          // 2
                "/** Colours. */\n"                        // 3
                "enum class Color : int { Red, Green };\n" // 4
                "}\n"                                      // 5
                "/** A class. */\n"                        // 6
                "class C {\n"                              // 7
                "public:\n"                                // 8
                "  /** E. */\n"                            // 9
                "  enum E { A, B };\n"                     // 10
                "};\n"}},
       "",
       {"N|a.h|2", "Color|a.h|4", "Red|a.h|4", "Green|a.h|4", "C|a.h|7", "E|a.h|10", "A|a.h|10",
        "B|a.h|10"}},
      {"C typedef forms",
       {{"a.h", "/** \\file */\n"                                     // 1
                "/** T doc. */\n"                                     // 2
                "typedef struct { int a; /**< field a */ } T, *PT;\n" // 3
                "/** S doc. */\n"                                     // 4
                "typedef struct S_ { int b; } S;\n"}},                // 5
       "",
       {"T|a.h|3", "a|a.h|3", "PT|a.h|3", "S_|a.h|5", "S|a.h|5", "b|a.h|5"}},
      {"C typedef forms hiding the structure",
       {{"a.h", "/** \\file */\n"
                "/** T doc. */\n"
                "typedef struct { int a; /**< field a */ } T, *PT;\n"
                "/** S doc. */\n"
                "typedef struct S_ { int b; } S;\n"}},
       "TYPEDEF_HIDES_STRUCT = YES\n",
       {"T|a.h|3", "a|a.h|3", "PT|a.h|3", "S|a.h|5", "b|a.h|5"}},
      {"a documented macro with arguments",
       {{"a.h", "/** \\file */\n"
                "/** The larger of \\a a and \\a b. */\n"
                "#define MAX(a, b) ((a) > (b) ? (a) : (b))\n"}},
       "",
       {"MAX|a.h|3"}},
      {"Java",
       {{"X.java", "package p.q;\n"           // 1
                   "/** An X. */\n"           // 2
                   "public class X {\n"       // 3
                   "  /** Runs. */\n"         // 4
                   "  public void run() {}\n" // 5
                   "}\n"}},
       "",
       {"p::q|X.java|1", "p::q::X|X.java|3", "run|X.java|5"}},
      {"Objective-C",
       {{"P.m", "/** A point. */\n"               // 1
                "@interface P : NSObject\n"       // 2
                "/** Sets both. */\n"             // 3
                "- (void)setX:(int)x y:(int)y;\n" // 4
                "@end\n"}},
       "",
       {"P|P.m|", "setX:y:|P.m|4"}},
      {"C#",
       {{"K.cs", "/** A K. */\n"                          // 1
                 "public class K {\n"                     // 2
                 "  /** The value. */\n"                  // 3
                 "  public int V { get; private set; }\n" // 4
                 "}\n"}},
       "",
       {"K|K.cs|2", "V|K.cs|4"}},
      {"PHP",
       {{"k.php", "<?php\n"                      // 1
                  "namespace A\\B;\n"            // 2
                  "/** A K. */\n"                // 3
                  "class K {\n"                  // 4
                  "  /** Runs. */\n"             // 5
                  "  public function run() {}\n" // 6
                  "}\n"}},
       "",
       {"A::B|k.php|2", "A::B::K|k.php|4", "run|k.php|6"}},
  };
  for (const ProjectCase &c : cases)
  {
    SCOPED_TRACE(c.what);
    // A new directory for each case keeps symbols.sql and the sources of one project out of the
    // next.
    TempDir dir;
    writeProject(dir, c.files, c.config);
    RunResult r = runQuorvex(dir, "-m Revororu");
    // An ASSERT leaves the test function, so a run that fails here also ends the cases after it,
    // while the EXPECT checks let the remaining cases go on.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(warningsWithoutPlace(dir, r.err).empty()) << r.err;
    Symbols s = loadSymbols(dir);
    ASSERT_EQ(s.status, 0);
    // Equal counts mean that no two symbols of the project were given the same id. Overloads are
    // the hard case, as they differ in their parameters only.
    EXPECT_EQ(s.distinct, s.statements);
    for (const std::string &row : c.rows)
      EXPECT_TRUE(s.has(row)) << row << "\n" << TempDir::read(dir / "symbols.sql");
  }
}

// The declaration in P.h has no comment; the documentation stands at the method in P.m. The header
// is mapped to Objective-C, since its extension alone does not tell it from a C or C++ header. The
// test follows the method through the lookup trace, the symbols, the warnings and the tag file.
TEST(WholeInput, AMethodImplementationDocumentsItsDeclaration)
{
  TempDir dir;
  writeProject(dir,
               {{"P.h", "/** A point. */\n"               // 1
                        "@interface P : NSObject\n"       // 2
                        "- (void)setX:(int)x y:(int)y;\n" // 3
                        "@end\n"},
                {"P.m", "#import \"P.h\"\n"
                        "@implementation P\n"
                        "/** Sets both. */\n"
                        "- (void)setX:(int)x y:(int)y { }\n"
                        "@end\n"}},
               "FILE_PATTERNS = *.h *.m\nEXTENSION_MAPPING = h=objective-c\n"
               "GENERATE_TAGFILE = t.tag\n");
  RunResult d = runQuorvex(dir, "-d findmembers -m Revororu");
  ASSERT_EQ(d.status, 0) << d.err;
  // the implementation block's method is looked up as a member of the class it implements
  EXPECT_TRUE(contains(d.out, "funcDecl=`void P::setX:y: (int x,[y] int y)'")) << d.out;
  Symbols s = loadSymbols(dir);
  EXPECT_TRUE(s.has("setX:y:|P.h|3"));
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // A method still taken as undocumented, or one that could not be matched, would show up here by
  // name.
  EXPECT_FALSE(contains(r.err, "setX")) << r.err;
  // documented now, so listed although only documented members are extracted
  EXPECT_TRUE(contains(TempDir::read(dir / "t.tag"), "<name>setX:y:</name>"));
}

// Neither page names itself: one has two as a subpage and two has one, so each comes back to
// itself only through the other. The run must detect this loop and stop with status 1 instead of
// following it without end.
TEST(WholeInput, APageThatIsItsOwnSubPageEndsTheRun)
{
  TempDir dir;
  writeProject(dir, {{"p.h", "/** \\page one First\n"  // 1
                             " *  \\subpage two\n"     // 2
                             " */\n"                   // 3
                             "/** \\page two Second\n" // 4
                             " *  \\subpage one\n"     // 5
                             " */\n"}});
  RunResult r = runQuorvex(dir, "Revororu");
  EXPECT_EQ(r.status, 1);
  // The line number is left out of the comparison, so the test does not depend on which of the two
  // pages is reported.
  EXPECT_TRUE(contains(r.err, "Error: page defined at line ")) << r.err;
  EXPECT_TRUE(contains(r.err, "is a subpage of itself!")) << r.err;
  EXPECT_FALSE(exists(dir / "html/index.html"));
}

// The same sources are run with two cache sizes, and the symbols and tag files must be identical.
// The sources are rich in typedefs, a using alias, a template base and a using directive, all of
// which need names to be looked up.
TEST(WholeInput, TheLookupCacheSizeChangesNothingWritten)
{
  const Files files = {
      {"a.h", "/** \\file */\n"
              "namespace lib {\n"
              "/** A box. */\n"
              "template <class T> class Box { public: /** Gets. */ T get() const; };\n"
              "/** Boxes of int. */\n"
              "typedef Box<int> IntBox;\n"
              "/** A number. */\n"
              "using Number = int;\n"
              "}\n"
              "using namespace lib;\n"
              "/** Holds a box. */\n"
              "class Holder : public IntBox {\n"
              "public:\n"
              "  /** Opens. */\n"
              "  Number open(IntBox b);\n"
              "};\n"},
      {"a.cpp", "#include \"a.h\"\nNumber Holder::open(IntBox b) { return 0; }\n"}};
  // Index 0 holds the result for size 0 and index 1 the result for size 9.
  std::string sql[2], tag[2];
  int i = 0;
  for (const char *size : {"0", "9"})
  {
    TempDir dir;
    writeProject(dir, files,
                 std::string("LOOKUP_CACHE_SIZE = ") + size +
                     "\nGENERATE_HTML = NO\nGENERATE_TAGFILE = t.tag\n");
    // the runs happen in different directories: compare what is written, not where
    auto relative = [&](std::string text)
    {
      // Each round replaces one occurrence of the directory by "@", until none is left. A path
      // like DIR/src/a.h becomes @/src/a.h in both runs, so differing temporary names cannot make
      // the texts unequal.
      for (size_t p; (p = text.find(dir.path())) != std::string::npos;)
        text.replace(p, dir.path().size(), "@");
      return text;
    };
    RunResult m = runQuorvex(dir, "-m Revororu");
    ASSERT_EQ(m.status, 0) << m.err;
    sql[i] = relative(TempDir::read(dir / "symbols.sql"));
    // The second run leaves out -m, because the tag file is to come from a normal run.
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    tag[i] = relative(TempDir::read(dir / "t.tag"));
    i++;
  }
  // Two empty or nearly empty results would also be equal, so the first one is checked for real
  // content. The comparisons below then extend this to the second.
  EXPECT_TRUE(contains(sql[0], "'Holder'")) << sql[0];
  EXPECT_TRUE(contains(tag[0], "<name>Holder</name>")) << tag[0];
  EXPECT_EQ(sql[0], sql[1]);
  EXPECT_EQ(tag[0], tag[1]);
}

// All these files are read in a single run, so damage done by one of them can show in another. The
// run must survive, place its warnings in the files concerned, and still record the symbol of
// fine.h.
TEST(WholeInput, HostileFilesGiveWarningsAtTheirPlaceOnly)
{
  // Every byte value from 0 to 255 in order, 40 times over: 10240 bytes, among them zero bytes,
  // quotes and control characters.
  std::string binary;
  for (int i = 0; i < 40 * 256; i++)
    binary += static_cast<char>(i % 256);
  // 300 namespaces, n0 to n299, opened one inside the other around a single variable and then all
  // closed, so the file is deep but well formed.
  std::string nested;
  for (int i = 0; i < 300; i++)
    nested += "namespace n" + std::to_string(i) + " {\n";
  nested += "int deep;\n";
  for (int i = 0; i < 300; i++)
    nested += "}\n";
  // 500000 repetitions of two characters make an initializer of about a million characters on one
  // line.
  std::string longLine = "int wide = ";
  for (int i = 0; i < 500000; i++)
    longLine += "1+";
  longLine += "1;\n";
  const Files files = {
      {"binary.h", binary},
      {"nul.h", std::string("/** A. */\nint a;") + '\0' + "int b;\n/** C. */\nint c;\n"},
      {"longline.h", longLine},
      {"comment.h", "/** never closed\nint y;\n"},
      {"string.h", "const char *s = \"never closed\nint z;\n"},
      {"params.h", "void f(int a,\n"},
      {"body.h", "class K {\n int m;\n"},
      {"nested.h", nested},
      {"braces.cpp", "void g() " + std::string(100000, '{') + std::string(100000, '}') + "\n"},
      {"fine.h", "/** \\file */\n/** Still read. */\nint fine;\n"},
  };
  TempDir dir;
  writeProject(dir, files, "EXTRACT_ALL = YES\n");
  RunResult r = runQuorvex(dir, "-m Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // Even for binary and unterminated input a warning must name a file below src/ and a line.
  EXPECT_TRUE(warningsWithoutPlace(dir, r.err).empty()) << r.err;
  for (const char *place :
       {"/src/comment.h:1: ", "/src/string.h:1: ", "/src/params.h:1: ", "/src/body.h:1: "})
    EXPECT_TRUE(contains(r.err, dir.path() + place)) << place << "\n" << r.err;
  // Loading the result also checks that names taken from such input have not produced SQL that
  // sqlite3 refuses.
  Symbols s = loadSymbols(dir);
  ASSERT_EQ(s.status, 0);
  // what follows the hostile files is read as usual
  EXPECT_TRUE(s.has("fine|fine.h|3"));
}

} // namespace
