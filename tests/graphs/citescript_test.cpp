// The citation script and its bibliography style, run by Perl and bibtex on their own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>

#include "foundation/tempdir_fixture.h"
#include "resourcedata.h"

namespace
{
// The note in the first entry cites one key that exists and one that does not, to show both
// outcomes of a reference inside an entry. The accents, nested braces, maths and the & in the URL
// exercise the text conversion. A raw string keeps the backslashes literal.
const char *kRefs = R"(@book{knuth84,
  author = {Donald E. Knuth},
  title = {The {\TeX}book},
  publisher = {Addison-Wesley},
  year = 1984,
  note = {Companion to \cite{lamport94}, not to \cite{nowhere}}
}
@article{lamport94,
  author = {Leslie Lamport and Jos{\'e} M{\"u}ller},
  title = {\emph{Documents} with $\alpha$ and $\beta$},
  journal = {Typesetting Letters},
  volume = 3,
  year = 1994,
  url = {http://example.com/paper?a=1&b=2}
}
)";

// Builds a page with both marker pairs. Each citation must end in a newline, because "-->" follows
// directly and has to start its own line.
std::string marker(const std::string &citations)
{
  return "<p>kept before</p>\n<!-- BEGIN CITATIONS -->\n<!--\n" + citations +
         "-->\n<!-- END CITATIONS -->\n<!-- BEGIN BIBLIOGRAPHY -->\nold entries\n"
         "<!-- END BIBLIOGRAPHY -->\n<p>kept after</p>\n";
}

class CiteScriptTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    for (const char *name : {"bib2xhtml.pl", "quorvex.bst"})
    {
      // The script and style come from the built-in resources and are written out under their own
      // names, so the tests run exactly what is embedded. If one is missing, the fatal assertion
      // ends SetUp and the test body does not run.
      const ResourceData *res = findResource((std::string("cite/") + name).c_str());
      ASSERT_NE(res, nullptr) << name;
      m_dir.write(name, std::string(reinterpret_cast<const char *>(res->data), res->size));
    }
    m_dir.write("refs.bib", kRefs);
  }
  /** Runs the script in the directory with \a args; \a path, when given, leads PATH, or
   *  replaces it when \a onlyPath is set. */
  int run(const std::string &args, const std::string &path = "", bool onlyPath = false)
  {
    std::string cmd = "cd '" + m_dir.path() + "' && ";
    if (!path.empty()) cmd += "PATH='" + path + "'" + (onlyPath ? "" : ":\"$PATH\"") + " ";
    // The shell expands $(command -v perl) before the PATH assignment on the same line takes
    // effect. Perl is thus found through the normal PATH even when onlyPath hides everything, and
    // only the script sees the changed one.
    cmd += "\"$(command -v perl)\" bib2xhtml.pl " + args + " >out.txt 2>&1";
    int raw = system(cmd.c_str());
    // system() returns a wait status, not an exit code; -1 stands for a run that did not end by a
    // normal exit.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  // Names the intermediate files still in the directory, each followed by a space; an empty result
  // means the script tidied up.
  std::string leftovers() const
  {
    std::string found;
    for (const auto &e : std::filesystem::directory_iterator(m_dir.path()))
    {
      std::string ext = e.path().extension().string();
      if (ext == ".aux" || ext == ".bbl" || ext == ".blg" || ext == ".tmp")
        found += e.path().filename().string() + " ";
    }
    return found;
  }
  TempDir m_dir;
};
} // namespace

TEST_F(CiteScriptTest, WithoutFileArgumentFails)
{
  EXPECT_EQ(run(""), 1);
  // A database alone is not enough: without a page to update the script fails as well.
  EXPECT_EQ(run("refs.bib"), 1);
}

TEST_F(CiteScriptTest, NumbersEntriesInAuthorOrderAndConvertsTheirText)
{
  std::string file =
      m_dir.write("page.doc", marker("\\citation{lamport94}\n\\citation{knuth84}\n"));
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  ASSERT_EQ(run("refs.bib page.doc"), 0) << TempDir::read(m_dir / "out.txt");
  std::string out = TempDir::read(file);

  const std::string first = "<dt><a name=\"CITEREF_knuth84\">[1]</a></dt><dd>\n";
  const std::string second = "<dt><a name=\"CITEREF_lamport94\">[2]</a></dt><dd>\n";
  // The leading newline in the search makes sure the entry starts its own line.
  size_t p1 = out.find("\n" + first);
  size_t p2 = out.find("\n" + second);
  ASSERT_NE(p1, std::string::npos) << out;
  ASSERT_NE(p2, std::string::npos) << out;
  EXPECT_LT(p1, p2);

  // Cutting the page at the second entry ties each match to the right one. The inner citation of
  // lamport94 becomes its number [2]; the unknown key stays as its name in brackets.
  std::string knuth = out.substr(p1, p2 - p1);
  EXPECT_NE(knuth.find("Companion to [2], not to [nowhere]"), std::string::npos) << knuth;
  EXPECT_NE(knuth.find("<em>The TeXbook</em>"), std::string::npos) << knuth;
  std::string lamport = out.substr(p2);
  for (const char *part : {"Jos&eacute; M&uuml;ller", "<em>Documents</em> with &alpha; and &beta;",
                           "<a href=\"http://example.com/paper?a=1&b=2\">"})
    EXPECT_NE(lamport.find(part), std::string::npos) << part << "\n" << lamport;
  EXPECT_EQ(out.find('\\'), out.find("\\citation{")) << "a LaTeX command is left:\n" << out;

  // the text outside the markers, the marker lines and the permissions stay
  EXPECT_EQ(out.rfind("<p>kept before</p>\n<!-- BEGIN CITATIONS -->\n<!--\n"
                      "\\citation{lamport94}\n\\citation{knuth84}\n-->\n<!-- END CITATIONS -->\n"
                      "<!-- BEGIN BIBLIOGRAPHY -->\n<dl class=\"citelist\">\n",
                      0),
            0u)
      << out;
  // The expected tail is 6 + 26 + 18 = 50 characters long; the number must follow if the text
  // changes.
  EXPECT_EQ(out.substr(out.size() - 50), "</dl>\n<!-- END BIBLIOGRAPHY -->\n<p>kept after</p>\n");
  EXPECT_EQ(out.find("old entries"), std::string::npos);
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  // The mask removes the file type bits from st_mode and leaves the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(leftovers(), "");
}

TEST_F(CiteScriptTest, MissingKeyAndSecondSpellingAreNoErrors)
{
  // Three citations but one entry: "absent" is in no database and "Knuth84" differs from the first
  // key only in case. A [2] in the page would mean that one of them had been given an entry of its
  // own.
  std::string file = m_dir.write(
      "page.doc", marker("\\citation{knuth84}\n\\citation{absent}\n\\citation{Knuth84}\n"));
  EXPECT_EQ(run("refs.bib page.doc"), 0) << TempDir::read(m_dir / "out.txt");
  std::string out = TempDir::read(file);
  EXPECT_NE(out.find("<dt><a name=\"CITEREF_knuth84\">[1]</a></dt><dd>\n"), std::string::npos)
      << out;
  EXPECT_EQ(out.find("CITEREF_absent"), std::string::npos) << out;
  EXPECT_EQ(out.find("[2]"), std::string::npos) << out;
  EXPECT_EQ(leftovers(), "");
}

TEST_F(CiteScriptTest, FailingBibtexFails)
{
  TempDir bin;
  // Stands in front of any real bibtex on PATH and reports an error through its exit code. It
  // needs the execute bit to be found as a command.
  std::string fake = bin.write("bibtex", "#!/bin/sh\necho broken >&2\nexit 2\n");
  ASSERT_EQ(chmod(fake.c_str(), 0755), 0);
  m_dir.write("page.doc", marker("\\citation{knuth84}\n"));
  EXPECT_NE(run("refs.bib page.doc", bin.path()), 0);
  EXPECT_EQ(leftovers(), "");

  // no bibtex at all on PATH
  EXPECT_NE(run("refs.bib page.doc", bin.path() + "/none", true), 0);
  EXPECT_EQ(leftovers(), "");
}
