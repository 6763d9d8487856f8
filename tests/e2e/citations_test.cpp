// The bibliography page: citations in comments resolved through Perl and bibtex.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <sys/stat.h>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
// Drives the program over a tiny project in a temporary directory and reads back the pages, the
// LaTeX output and the error stream. Each test starts by having project() write the database, the
// header and the configuration, and then changes one thing: files already in the output directory,
// the name of the database, or the perl that gets run. The citation numbers seen on the pages show
// whether the database was resolved.
const char *kRefs = R"(@book{knuth84,
  author = {Donald E. Knuth},
  title = {The {\TeX}book},
  publisher = {Addison-Wesley},
  year = 1984
}
@book{lamport94,
  author = {Leslie Lamport and Jos{\'e} M{\"u}ller},
  title = {{\LaTeX}: A Document Preparation System, \emph{with} $\alpha$},
  publisher = {Addison-Wesley},
  year = 1994,
  url = {http://example.com/latex?a=1&b=2},
  note = {After \cite{knuth84}}
}
)";

// knuth84 is cited once and the other key twice, first with a capital L in the file's comment and
// then in lower case in the function's. Both spellings have to end at the same entry.
const char *kSource =
    "/** \\file\n * Typesetting, as in \\cite knuth84 and in \\cite Lamport94.\n */\n"
    "/** A function, after \\cite lamport94. */\nvoid f();\n";

/** A project in \a dir writing into "out", with \a extra options. */
void project(const TempDir &dir, const std::string &extra)
{
  dir.write("refs.bib", kRefs);
  dir.write("a.h", kSource);
  // The extra lines come last, so a CITE_BIB_FILES line in them follows the one written here.
  dir.write("Revororu", "INPUT = a.h\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = YES\n"
                        "CITE_BIB_FILES = refs.bib\n" +
                            extra);
}

// Looks at one level only and returns a set, so that a comparison doesn't depend on the order in
// which the directory is read. A missing directory throws.
std::set<std::string> entries(const std::string &dir)
{
  std::set<std::string> names;
  for (const auto &e : std::filesystem::directory_iterator(dir))
    names.insert(e.path().filename().string());
  return names;
}
} // namespace

TEST(Citations, PageNumbersEntriesAndTheCitationsLinkThere)
{
  TempDir dir;
  project(dir, "");
  std::filesystem::create_directories(dir / "out");
  // files of the user's with the names the page generation works with
  const char *own[] = {"citelist.doc", "bib2xhtml.pl", "quorvex.bst", "refs.bib"};
  // Each file holds its own name, so a file that was overwritten, removed or swapped with another
  // shows up in the comparison at the end.
  for (const char *name : own)
    dir.write(std::string("out/") + name, std::string("mine: ") + name + "\n");

  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "citation script")) << r.err;
  EXPECT_FALSE(contains(r.err, "not found")) << r.err;

  // numbered in author order; a key cited in two spellings has one anchor, which all its
  // citations link to
  std::string page = TempDir::read(dir / "out/html/citelist.html");
  EXPECT_TRUE(contains(page, "id=\"CITEREF_knuth84\"></a>[1]")) << page;
  EXPECT_TRUE(contains(page, "id=\"CITEREF_lamport94\"></a>[2]")) << page;
  // The braces and the TeX macro of the title are gone, and a no-break space ties the first name
  // to the initial.
  EXPECT_TRUE(contains(page, "Donald&#160;E. Knuth. <em>The TeXbook</em>.")) << page;
  // The ampersand of the database's url field has to be escaped inside the attribute.
  EXPECT_TRUE(contains(page, "href=\"http://example.com/latex?a=1&amp;b=2\"")) << page;
  // The note of lamport94 holds a citation itself, which must be resolved to knuth84's number too.
  EXPECT_TRUE(contains(page, "After [1]")) << page;

  std::string file = TempDir::read(dir / "out/html/a_8h.html");
  EXPECT_TRUE(contains(file, "href=\"citelist.html#CITEREF_knuth84\">[1]</a>")) << file;
  // Two links: one from the file's comment, spelt with the capital, and one from the comment of f.
  EXPECT_EQ(countOf(file, "href=\"citelist.html#CITEREF_lamport94\">[2]</a>"), 2) << file;

  // nothing of the run is left beside the output, and the user's files are untouched
  EXPECT_EQ(entries(dir / "out"),
            (std::set<std::string>{"html", "latex", "citelist.doc", "bib2xhtml.pl", "quorvex.bst",
                                   "refs.bib"}));
  for (const char *name : own)
    EXPECT_EQ(TempDir::read(dir / "out/" + name), std::string("mine: ") + name + "\n");

  EXPECT_EQ(TempDir::read(dir / "out/latex/refs.bib"), kRefs);
  // The LaTeX command names the database without its suffix, while the copy beside it keeps .bib.
  EXPECT_TRUE(contains(TempDir::read(dir / "out/latex/refman.tex"), "\\bibliography{refs}"));

  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

// The configuration says "refs" and the file on disk is refs.bib, so the suffix has to be supplied
// for the pages as well as for the copy in the LaTeX directory.
TEST(Citations, DatabaseNamedWithoutSuffix)
{
  TempDir dir;
  project(dir, "CITE_BIB_FILES = refs\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string file = TempDir::read(dir / "out/html/a_8h.html");
  EXPECT_TRUE(contains(file, "#CITEREF_knuth84\">[1]</a>")) << r.err;
  EXPECT_TRUE(contains(file, "#CITEREF_lamport94\">[2]</a>")) << r.err;
  EXPECT_EQ(TempDir::read(dir / "out/latex/refs.bib"), kRefs);
}

TEST(Citations, MissingDatabaseIsReportedForEachFormat)
{
  TempDir dir;
  project(dir, "CITE_BIB_FILES = refs.bib gone.bib\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // Two reports, one for HTML and one for LaTeX; the run still ends with status 0.
  EXPECT_EQ(countOf(r.err, "bib file gone.bib not found!\n"), 2) << r.err;
  // the database that is there still resolves its entries
  EXPECT_TRUE(contains(TempDir::read(dir / "out/html/a_8h.html"), "[1]</a>"));
}

TEST(Citations, FailingScriptIsReportedAndLeavesLabelsOut)
{
  TempDir dir;
  project(dir, "");
  std::filesystem::create_directories(dir / "bin");
  std::string fake = dir.write("bin/perl", "#!/bin/sh\nexit 3\n");
  // The shell script must be executable, or the search through PATH would not take it as perl.
  ASSERT_EQ(chmod(fake.c_str(), 0755), 0);
  // Runs the program through the shell instead of runQuorvex, because PATH has to begin with the
  // directory of the fake perl. The change of directory lets the relative names in the
  // configuration resolve.
  std::string cmd = "cd '" + dir.path() + "' && PATH='" + dir.path() + "/bin':\"$PATH\" '" +
                    QUORVEX_BIN + "' Revororu >.stdout 2>.stderr";
  ASSERT_EQ(system(cmd.c_str()), 0);
  std::string err = TempDir::read(dir / ".stderr");
  EXPECT_TRUE(contains(err, "Problems running the citation script: exit code=3 (check that perl "
                            "and bibtex work)\n"))
      << err;
  std::string file = TempDir::read(dir / "out/html/a_8h.html");
  EXPECT_FALSE(contains(file, "[1]")) << file;
  // With no number available, the key itself is the text of the link.
  EXPECT_TRUE(contains(file, ">knuth84</a>")) << file;
  // Even after a failed script no working files may stay in the output directory.
  EXPECT_EQ(entries(dir / "out"), (std::set<std::string>{"html", "latex"}));
}
