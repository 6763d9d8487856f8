// The database list and the LaTeX bibliography block of the citation dictionary.

#include <string>
#include <vector>

#include "cite.h"
#include "config.h"
#include "graphfixture.h"

using namespace graphtest;

namespace
{
class CiteTest : public GraphTest
{
protected:
  void setBibFiles(const std::vector<const char *> &files)
  {
    // A reference into the configuration, so the edits take effect for the code under test.
    // Clearing first drops the entries of the previous case.
    QStrList &list = Config_getList("CITE_BIB_FILES");
    list.clear();
    for (const char *f : files)
      list.push_back(f);
  }
};
} // namespace

TEST_F(CiteTest, ListOfDatabases)
{
  struct Case
  {
    std::vector<const char *> files;
    const char *sep;
    // The directory is dropped either way. When true, a trailing ".bib" goes too and the names
    // stand bare, as \bibliography wants them; when false, the extension stays and each name is
    // quoted. "x.bibtex" is kept whole because ".bib" is not its ending.
    bool namesOnly;
    const char *expected;
  };
  const Case cases[] = {
      {{"refs/main.bib", "extra"}, ",", true, "main,extra"},
      {{"refs/main.bib", "extra"}, " ", false, "\"main.bib\" \"extra\""},
      // an entry that is empty without its directory is skipped, but the one before it
      // has already received its separator
      {{"a.bib", "dir/"}, ",", true, "a,"},
      {{"dir/", "a.bib"}, ",", true, "a"},
      {{"a", ".bib", "b"}, ",", true, "a,b"},
      {{"x.bibtex"}, ",", true, "x.bibtex"},
      {{}, ",", true, ""},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.expected);
    setBibFiles(c.files);
    QCString got = getListOfBibFiles(c.sep, c.namesOnly);
    // An empty result may carry a null data pointer, which std::string cannot take.
    EXPECT_EQ(std::string(got.isEmpty() ? "" : got.data()), c.expected);
  }
}

TEST_F(CiteTest, LatexBibliographyBlock)
{
  const std::string head = "% Bibliography\n"
                           "\\newpage\n"
                           "\\phantomsection\n"
                           "\\addcontentsline{toc}{part}{Bibliographic References}\n";
  // An empty style setting falls back to "plain"; a set one is written as it is.
  for (const char *style : {"", "alpha"})
  {
    SCOPED_TRACE(style);
    Config_getString("LATEX_BIB_STYLE") = style;
    setBibFiles({"refs/main.bib", "extra"});
    CiteDict dict(257);
    dict.insert("knuth84");
    EXPECT_EQ(written([&](FTextStream &t) { dict.writeLatexBibliography(t); }),
              head + "\\bibliographystyle{" + (*style ? style : "plain") +
                  "}\n\\bibliography{main,extra}\n\n");
  }
}

TEST_F(CiteTest, NoLatexBlockWithoutRecordsOrDatabases)
{
  // The block needs both a citation and a database. Here the database is set but the dictionary is
  // empty; below it is the other way round.
  setBibFiles({"refs.bib"});
  CiteDict none(257);
  EXPECT_EQ(written([&](FTextStream &t) { none.writeLatexBibliography(t); }), "");

  // citations without any database would give an empty part and \bibliography{}
  setBibFiles({});
  CiteDict cited(257);
  cited.insert("knuth84");
  EXPECT_EQ(written([&](FTextStream &t) { cited.writeLatexBibliography(t); }), "");
}
