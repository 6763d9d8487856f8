#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "cite.h"
#include "classdef.h"
#include "collections.h"
#include "config/testutil.h"
#include "e2e/e2eutil.h"
#include "filedef.h"
#include "filename.h"
#include "groupdef.h"
#include "latex_testgen.h"
#include "quorvex.h"
#include "version.h"

namespace
{
std::string replaceAll(std::string s, const std::string &from, const std::string &to)
{
  for (size_t i = s.find(from); i != std::string::npos; i = s.find(from, i + to.size()))
    s.replace(i, from.size(), to);
  return s;
}

/** \a text with "\t" written as two characters made a tab, the commands filled in, and
 *  the lines that end in "[bib]" kept (without the mark) or dropped. */
std::string makefileText(std::string text, const std::string &latexCmd, const std::string &indexCmd,
                         bool bib)
{
  text = replaceAll(text, "\\t", "\t");
  text = replaceAll(text, "LATEXCMD", latexCmd);
  text = replaceAll(text, "INDEXCMD", indexCmd);
  std::string out;
  size_t pos = 0;
  while (pos < text.size())
  {
    size_t end = text.find('\n', pos);
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    const std::string mark = "[bib]";
    if (line.size() >= mark.size() &&
        line.compare(line.size() - mark.size(), mark.size(), mark) == 0)
    {
      if (!bib) continue;
      line.resize(line.size() - mark.size());
    }
    out += line + "\n";
  }
  return out;
}

const char *const dviMakefile = R"(# more of TeX's memory than TeX Live's defaults give, for a large manual
export pool_size = 40000000
export max_strings = 2000000
export hash_extra = 1000000
export main_memory = 12000000
export extra_mem_top = 20000000
export extra_mem_bot = 20000000
export font_mem_size = 16000000
export save_size = 500000
export stack_size = 30000
export param_size = 30000
export buf_size = 2000000
export nest_size = 1000
export max_in_open = 50

all: refman.dvi

ps: refman.ps

pdf: refman.pdf

ps_2on1: refman_2on1.ps

pdf_2on1: refman_2on1.pdf

refman.ps: refman.dvi
\tdvips -o refman.ps refman.dvi

refman.pdf: refman.ps
\tps2pdf refman.ps refman.pdf

refman.dvi: clean refman.tex quorvex.sty
\techo "Running latex..."
\tLATEXCMD refman.tex
\techo "Running makeindex..."
\tINDEXCMD refman.idx
\techo "Running bibtex..."[bib]
\tbibtex refman[bib]
\techo "Rerunning latex...."[bib]
\tLATEXCMD refman.tex[bib]
\techo "Rerunning latex...."
\tLATEXCMD refman.tex
\tlatex_count=5 ; \
\twhile egrep -s 'Rerun (LaTeX|to get cross-references right)' refman.log && [ $$latex_count -gt 0 ] ;\
\t    do \
\t      echo "Rerunning latex...." ;\
\t      LATEXCMD refman.tex ;\
\t      latex_count=$$(($$latex_count - 1)) ;\
\t    done
\tINDEXCMD refman.idx
\tLATEXCMD refman.tex

refman_2on1.ps: refman.ps
\tpsnup -2 refman.ps >refman_2on1.ps

refman_2on1.pdf: refman_2on1.ps
\tps2pdf refman_2on1.ps refman_2on1.pdf

clean:
\trm -f *.ps *.dvi *.aux *.toc *.idx *.ind *.ilg *.log *.out *.brf *.blg *.bbl refman.pdf
)";

const char *const pdfMakefile = R"(# more of TeX's memory than TeX Live's defaults give, for a large manual
export pool_size = 40000000
export max_strings = 2000000
export hash_extra = 1000000
export main_memory = 12000000
export extra_mem_top = 20000000
export extra_mem_bot = 20000000
export font_mem_size = 16000000
export save_size = 500000
export stack_size = 30000
export param_size = 30000
export buf_size = 2000000
export nest_size = 1000
export max_in_open = 50

all: refman.pdf

pdf: refman.pdf

refman.pdf: clean refman.tex
\tpdflatex refman
\tINDEXCMD refman.idx
\tbibtex refman[bib]
\tpdflatex refman[bib]
\tpdflatex refman
\tlatex_count=5 ; \
\twhile egrep -s 'Rerun (LaTeX|to get cross-references right)' refman.log && [ $$latex_count -gt 0 ] ;\
\t    do \
\t      echo "Rerunning latex...." ;\
\t      pdflatex refman ;\
\t      latex_count=$$(($$latex_count - 1)) ;\
\t    done
\tINDEXCMD refman.idx
\tpdflatex refman


clean:
\trm -f *.ps *.dvi *.aux *.toc *.idx *.ind *.ilg *.log *.out *.brf *.blg *.bbl refman.pdf
)";

std::string styleResource()
{
  return readFile(QUORVEX_SOURCE_DIR "/resources/latex/quorvex.sty");
}

/** A class, group or file that is documented in this project under \a base. */
template <class Base> class Linkable : public Base
{
public:
  template <class... Args>
  Linkable(const char *base, Args &&...args) : Base(std::forward<Args>(args)...), m_base(base)
  {
  }
  QCString getOutputFileBase() const override { return m_base; }
  bool isLinkableInProject() const override { return !m_reference; }
  bool isReference() const override { return m_reference; }
  bool m_reference = false;

private:
  QCString m_base;
};

std::string between(const std::string &text, const std::string &from, const std::string &to)
{
  size_t b = text.find(from);
  size_t e = text.find(to, b == std::string::npos ? 0 : b);
  if (b == std::string::npos || e == std::string::npos) return "<not found>";
  return text.substr(b, e + to.size() - b);
}

/** The title page and table of contents as the index writer drives them. */
void writeTitlePage(LatexGenerator &g, const char *title)
{
  g.startIndexSection(isTitlePageStart);
  g.docify(title);
  g.endIndexSection(isTitlePageStart);
  g.startIndexSection(isTitlePageAuthor);
  g.docify("Generated by");
  g.endIndexSection(isTitlePageAuthor);
}

void writeChapter(LatexGenerator &g, IndexSections is, const char *title)
{
  g.startIndexSection(is);
  g.docify(title);
  g.endIndexSection(is);
}
} // namespace

TEST(LatexMakefile, BothRoutesByteForByte)
{
  TempDir dir;
  struct Case
  {
    bool usePdfLatex;
    const char *latexCmd;
    const char *indexCmd;
  } cases[] = {
      {false, "latex", "makeindex"},
      {false, "pdflatex", "makeindex"}, // a pdflatex command keeps the DVI route
      {true, "mylatex", "myindex -q"},  // the PDF route never names the LaTeX command
  };
  for (const Case &c : cases)
  {
    Config::instance()->init();
    Config_getString("LATEX_OUTPUT") = dir.path().c_str();
    Config_getBool("USE_PDFLATEX") = c.usePdfLatex;
    Config_getString("LATEX_CMD_NAME") = c.latexCmd;
    Config_getString("MAKEINDEX_CMD_NAME") = c.indexCmd;
    writeLatexMakefile();
    std::string text = readFile(dir / "Makefile");
    EXPECT_EQ(text, makefileText(c.usePdfLatex ? pdfMakefile : dviMakefile, c.latexCmd, c.indexCmd,
                                 false))
        << c.latexCmd;
    if (c.usePdfLatex)
    {
      EXPECT_FALSE(contains(text, c.latexCmd));
      EXPECT_FALSE(contains(text, "ps:"));
      EXPECT_FALSE(contains(text, "refman.ps"));
      EXPECT_FALSE(contains(text, "2on1"));
    }
  }
}

TEST(LatexMakefile, BibliographyLinesNeedADatabaseAndACitation)
{
  TempDir dir;
  struct Case
  {
    bool database, citation;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Case &c : cases)
  {
    CiteDict cites(257);
    if (c.citation) cites.insert("knuth84");
    Quorvex::citeDict = &cites;
    for (bool usePdfLatex : {false, true})
    {
      Config::instance()->init();
      Config_getString("LATEX_OUTPUT") = dir.path().c_str();
      Config_getBool("USE_PDFLATEX") = usePdfLatex;
      if (c.database) Config_getList("CITE_BIB_FILES") = {"refs.bib"};
      writeLatexMakefile();
      bool bib = c.database && c.citation;
      EXPECT_EQ(readFile(dir / "Makefile"),
                makefileText(usePdfLatex ? pdfMakefile : dviMakefile, "latex", "makeindex", bib))
          << c.database << c.citation << usePdfLatex;
    }
    Quorvex::citeDict = nullptr;
  }
}

// The rerun loop with a LaTeX stand-in whose references settle after a given number of runs,
// or never: running out of reruns is no failure, and the last index and LaTeX passes still run.
TEST(LatexMakefile, RerunLoopEndsTheBuildWellWhetherOrNotReferencesSettle)
{
  if (system("command -v make >/dev/null 2>&1") != 0) GTEST_SKIP() << "make is not installed";
  struct Case
  {
    bool usePdfLatex;
    int settlesAfter; // runs that still ask for a rerun
    const char *calls;
  } cases[] = {
      {true, 1000, "latex index latex latex latex latex latex latex index latex "},
      {false, 1000, "latex index latex latex latex latex latex latex index latex "},
      {true, 3, "latex index latex latex latex index latex "},
      {true, 0, "latex index latex index latex "},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::to_string(c.usePdfLatex) + " " + std::to_string(c.settlesAfter));
    TempDir dir;
    const std::string bin = dir / "bin";
    std::filesystem::create_directories(bin);
    // each run is noted in calls.txt, which "make clean" leaves alone
    writeFile(bin + "/latex-stand-in",
              "#!/bin/sh\necho latex >> calls.txt\necho \"$pool_size $save_size\" > sizes.txt\n"
              "n=$(grep -c latex calls.txt)\n"
              "if [ $n -le " +
                  std::to_string(c.settlesAfter) +
                  " ]; then echo 'LaTeX Warning: Label(s) may have changed. Rerun to get "
                  "cross-references right.' > refman.log; else echo done > refman.log; fi\n"
                  "touch refman.pdf refman.dvi\n");
    writeFile(bin + "/index-stand-in", "#!/bin/sh\necho index >> calls.txt\n");
    std::filesystem::copy_file(bin + "/latex-stand-in", bin + "/pdflatex");
    ASSERT_EQ(system(("chmod +x '" + bin + "'/*").c_str()), 0);
    Config::instance()->init();
    Config_getString("LATEX_OUTPUT") = dir.path().c_str();
    Config_getBool("USE_PDFLATEX") = c.usePdfLatex;
    Config_getString("LATEX_CMD_NAME") = (bin + "/latex-stand-in").c_str();
    Config_getString("MAKEINDEX_CMD_NAME") = (bin + "/index-stand-in").c_str();
    writeLatexMakefile();
    writeFile(dir / "refman.tex", "");
    writeFile(dir / "quorvex.sty", "");
    std::string cmd =
        "cd '" + dir.path() + "' && PATH='" + bin + "':\"$PATH\" make >make-output.txt 2>&1";
    EXPECT_EQ(system(cmd.c_str()), 0) << readFile(dir / "make-output.txt");
    std::string calls = replaceAll(readFile(dir / "calls.txt"), "\n", " ");
    EXPECT_EQ(calls, c.calls);
    // LaTeX runs with more memory than TeX Live's defaults (6250000 and 100000)
    long pool = 0, save = 0;
    EXPECT_EQ(sscanf(readFile(dir / "sizes.txt").c_str(), "%ld %ld", &pool, &save), 2);
    EXPECT_GT(pool, 6250000);
    EXPECT_GT(save, 100000);
  }
}

TEST(LatexGenerator, InitCreatesTheDirectoryAndReplacesTheMakefile)
{
  TempDir dir;
  Config::instance()->init();
  Config_getString("LATEX_OUTPUT") = (dir / "latex").c_str();
  LatexGenerator::init();
  ASSERT_TRUE(exists(dir / "latex/Makefile"));
  writeFile(dir / "latex/Makefile", "old");
  LatexGenerator::init();
  EXPECT_TRUE(contains(readFile(dir / "latex/Makefile"), "all: refman.pdf"));

  // a directory that cannot be made ends the run
  dir.write("plain", "a file, not a directory");
  Config_getString("LATEX_OUTPUT") = (dir / "plain/latex").c_str();
  EXPECT_EXIT(LatexGenerator::init(), ::testing::ExitedWithCode(1),
              "Could not create output directory .*plain/latex");

  // nor can a makefile that cannot be written
  std::filesystem::create_directories(dir / "blocked/Makefile");
  Config_getString("LATEX_OUTPUT") = (dir / "blocked").c_str();
  EXPECT_EXIT(LatexGenerator::init(), ::testing::ExitedWithCode(1),
              "Could not open file .*blocked/Makefile for writing");
}

TEST(LatexGenerator, StartFileAndEndFile)
{
  TempDir dir;
  Config::instance()->init();
  Config_getString("LATEX_OUTPUT") = dir.path().c_str();
  struct Case
  {
    const char *name;
    const char *fileOnDisk;
  } cases[] = {
      {"refman", "refman.tex"},       {"page.tex", "page.tex"}, {"style.sty", "style.sty"},
      {"UPPER.TEX", "UPPER.TEX.tex"}, {"ab", "ab.tex"},
  };
  for (const Case &c : cases)
  {
    StringLatexGenerator g;
    g.startFile(c.name, nullptr, nullptr);
    g.writeString("x");
    g.endFile();
    EXPECT_EQ(readFile(dir / c.fileOnDisk), "x") << c.name;
    EXPECT_TRUE(g.currentRelPath().isEmpty()) << c.name;
  }

  // under CREATE_SUBDIRS the path back to the root is kept after the file is closed
  Config_getBool("CREATE_SUBDIRS") = true;
  LatexGenerator::init();
  StringLatexGenerator g;
  g.startFile("d1/d2a/classA", nullptr, nullptr);
  EXPECT_EQ(g.currentRelPath(), "../../");
  EXPECT_EQ(g.currentSourceFileName(), "classA");
  g.endFile();
  EXPECT_TRUE(exists(dir / "d1/d2a/classA.tex"));
  EXPECT_EQ(g.currentRelPath(), "../../");
  EXPECT_TRUE(g.currentSourceFileName().isEmpty());
}

TEST(LatexGenerator, WriteStyleInfoWritesTheResourceOnlyForPartZero)
{
  TempDir dir;
  Config::instance()->init();
  Config_getString("LATEX_OUTPUT") = dir.path().c_str();
  StringLatexGenerator g;
  g.writeStyleInfo(1);
  EXPECT_FALSE(exists(dir / "quorvex.sty"));
  g.writeStyleInfo(0);
  std::string sty = readFile(dir / "quorvex.sty");
  EXPECT_EQ(sty, styleResource());
  EXPECT_EQ(sty.substr(0, 24), "\\NeedsTeXFormat{LaTeX2e}");
  EXPECT_EQ(sty.back(), '\n');
}

TEST(LatexMasterDocument, ConditionalHeaderLines)
{
  struct Case
  {
    const char *name;
    std::function<void(bool on, TestTranslator &tr)> set;
    std::vector<std::string> whenOn, whenOff;
  };
  const Case cases[] = {
      {"batch",
       [](bool on, TestTranslator &) { Config_getBool("LATEX_BATCHMODE") = on; },
       {"^\\batchmode\n\\documentclass[twoside]{book}\n"},
       {"^\\documentclass[twoside]{book}\n"}},
      {"nls",
       [](bool on, TestTranslator &tr)
       { tr.languageSupport = on ? "\\usepackage[magyar]{babel}" : ""; },
       {"\\usepackage[table]{xcolor}\n\n% NLS support packages\n\\usepackage[magyar]{babel}\n% "
        "Font selection\n"},
       {"\\usepackage[table]{xcolor}\n\n% Font selection\n"}},
      {"book",
       [](bool on, TestTranslator &) { Config_getBool("COMPACT_LATEX") = !on; },
       {"\\documentclass[twoside]{book}\n",
        "\\renewcommand{\\footrulewidth}{0.4pt}\n\\renewcommand{\\chaptermark}[1]{%\n  "
        "\\markboth{#1}{}%\n}\n\\renewcommand{\\sectionmark}[1]{%\n",
        "\\end{titlepage}\n\\clearemptydoublepage\n\\tableofcontents\n\\clearemptydoublepage\n"
        "\\pagenumbering{arabic}\n",
        "\\chapter{Main Page}"},
       {"\\documentclass[twoside]{article}\n",
        "\\renewcommand{\\footrulewidth}{0.4pt}\n\\renewcommand{\\sectionmark}[1]{%\n",
        "\\end{titlepage}\n\\tableofcontents\n\\pagenumbering{arabic}\n", "\\section{Main Page}"}},
      {"user",
       [](bool on, TestTranslator &)
       {
         QStrList &l = Config_getList("EXTRA_PACKAGES");
         l.clear();
         if (on) l = {"amsmath", "my-pkg"};
       },
       {"\\makeindex\n\n% Packages requested by "
        "user\n\\usepackage{amsmath}\n\\usepackage{my-pkg}\n\n% "
        "Custom commands\n"},
       {"\\makeindex\n\n% Custom commands\n"}},
      {"links",
       [](bool on, TestTranslator &) { Config_getBool("PDF_HYPERLINKS") = on; },
       {"\\makeindex\n\n% Hyperlinks (required, but should be loaded last)\n\\usepackage{ifpdf}\n"
        "\\ifpdf\n  \\usepackage[pdftex,pagebackref=true]{hyperref}\n\\else\n  "
        "\\usepackage[ps2pdf,pagebackref=true]{hyperref}\n\\fi\n\\hypersetup{%\n  "
        "colorlinks=true,%\n  linkcolor=blue,%\n  citecolor=blue,%\n  unicode%\n}\n\n% Custom "
        "commands\n",
        "\\label{index}\\hypertarget{index}{}\\input{index}\n"},
       {"\\makeindex\n\n% Custom commands\n", "\\label{index}\\input{index}\n"}},
      {"greek",
       [](bool on, TestTranslator &tr) { tr.id = on ? "greek" : "english"; },
       {"\\begin{document}\n\\selectlanguage{greek}\n\n% Titlepage & ToC\n"},
       {"\\begin{document}\n\n% Titlepage & ToC\n"}},
      {"pdfanchor",
       [](bool on, TestTranslator &)
       {
         Config_getBool("PDF_HYPERLINKS") = true;
         Config_getBool("USE_PDFLATEX") = on;
       },
       {"% Titlepage & ToC\n\\hypersetup{pageanchor=false}\n\\pagenumbering{roman}\n",
        "\\pagenumbering{arabic}\n\\hypersetup{pageanchor=true}\n\n%--- Begin generated "
        "contents ---\n"},
       {"% Titlepage & ToC\n\\pagenumbering{roman}\n",
        "\\pagenumbering{arabic}\n\n%--- Begin generated contents ---\n"}},
      {"letter",
       [](bool on, TestTranslator &) { Config_getEnum("PAPER_TYPE") = on ? "letter" : "a4"; },
       {"\\geometry{%\n  letterpaper,%\n  top=2.5cm,%\n"},
       {"\\geometry{%\n  a4paper,%\n  top=2.5cm,%\n"}},
  };
  for (const Case &c : cases)
  {
    for (bool on : {true, false})
    {
      ScopedTestTranslator st;
      Config::instance()->init();
      Config_getBool("PDF_HYPERLINKS") = false;
      Config_getBool("USE_PDFLATEX") = false;
      c.set(on, st.tr);
      StringLatexGenerator g;
      writeTitlePage(g, "Title");
      writeChapter(g, isMainPage, "Main Page");
      std::string text = g.text();
      for (const std::string &part : on ? c.whenOn : c.whenOff)
      {
        // a leading "^" asks for the text to start with the rest
        bool found = part[0] == '^' ? text.rfind(part.substr(1), 0) == 0 : contains(text, part);
        EXPECT_TRUE(found) << c.name << (on ? " on" : " off") << ": " << part;
      }
    }
  }
}

TEST(LatexMasterDocument, ProjectNameIsEscapedInTheFooters)
{
  ScopedTestTranslator st;
  Config::instance()->init();
  Config_getString("PROJECT_NAME") = "my_lib & co 50%";
  StringLatexGenerator g;
  writeTitlePage(g, "my_lib & co 50%");
  std::string text = g.text();
  EXPECT_FALSE(contains(text, "my_lib"));
  const std::string footer = " for my\\-\\_\\-lib \\& co 50\\% by Quorvex }}\n";
  size_t first = text.find("\\fancyfoot[RE]{\\fancyplain{}{\\bfseries\\scriptsize Generated on ");
  size_t second = text.find("\\fancyfoot[LO]{\\fancyplain{}{\\bfseries\\scriptsize Generated on ");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(text.find(footer, first), std::string::npos);
  EXPECT_NE(text.find(footer, second), std::string::npos);
  // the title is written through docify, part 2 closes its group
  EXPECT_TRUE(contains(text, "{\\Large my\\-\\_\\-lib \\& co 50\\%}\\\\\n\\vspace*{1cm}\n{\\large "
                             "Generated by Quorvex " +
                                 std::string(versionString) + "}\\\\\n"));
}

TEST(LatexMasterDocument, MiddlePartOfAMainPageAndTwoClasses)
{
  ScopedTestTranslator st;
  Config::instance()->init();
  Config_getBool("PDF_HYPERLINKS") = true;
  auto classes = std::make_unique<ClassSDict>();
  Linkable<ClassDef> a("classA", "a.h", 1, 1, "A", ClassDef::Class);
  Linkable<ClassDef> b("classB", "b.h", 1, 1, "B", ClassDef::Class);
  Linkable<ClassDef> hidden("classH", "h.h", 1, 1, "H", ClassDef::Class);
  hidden.m_reference = true; // from a tag file: not linkable in this project
  classes->append("H", &hidden);
  classes->append("A", &a);
  classes->append("B", &b);
  Quorvex::classSDict = classes.get();

  StringLatexGenerator g;
  writeTitlePage(g, "P");
  writeChapter(g, isMainPage, "Main Page");
  writeChapter(g, isCompoundIndex, "Class Index");
  writeChapter(g, isClassDocumentation, "Class Documentation");
  g.endIndexSection(isEndIndex);
  Quorvex::classSDict = nullptr;

  EXPECT_EQ(between(g.text(), "%--- Begin", "%--- End generated contents ---\n"),
            "%--- Begin generated contents ---\n"
            "\\chapter{Main Page}\n"
            "\\label{index}\\hypertarget{index}{}\\input{index}\n"
            "\\chapter{Class Index}\n"
            "\\input{annotated}\n"
            "\\chapter{Class Documentation}\n"
            "\\input{classA}\n"
            "\\input{classB}\n"
            "%--- End generated contents ---\n");
}

TEST(LatexMasterDocument, GroupChaptersAndPages)
{
  ScopedTestTranslator st;
  Config::instance()->init();
  auto groups = std::make_unique<GroupSDict>();
  {
    StringLatexGenerator g;
    Quorvex::groupSDict = groups.get();
    g.startIndexSection(isModuleDocumentation);
    g.endIndexSection(isModuleDocumentation);
    EXPECT_EQ(g.text(), ""); // no group: neither a heading nor a line
  }
  Linkable<GroupDef> ext("group__ext", "e.h", 1, "ext", "Ext");
  ext.m_reference = true;
  Linkable<GroupDef> x("group__x", "g.h", 1, "x", "X");
  Linkable<GroupDef> y("group__y", "g.h", 2, "y", "Y");
  Linkable<GroupDef> z("group__z", "g.h", 3, "z", "Z");
  groups->append("ext", &ext);
  groups->append("x", &x);
  groups->append("y", &y);
  groups->append("z", &z);
  StringLatexGenerator g;
  writeChapter(g, isModuleDocumentation, "Module Documentation");
  writeChapter(g, isPageDocumentation, "My Page");
  g.writePageLink("mypage", true);
  g.writePageLink("other", false);
  g.startProjectNumber();
  g.docify("1.0");
  g.endProjectNumber();
  Quorvex::groupSDict = nullptr;
  EXPECT_EQ(g.text(), "\\chapter{Module Documentation}\n"
                      "\\input{group__x}\n"
                      "\\include{group__y}\n"
                      "\\include{group__z}\n"
                      "\\chapter{My Page}\n"
                      "\\input{mypage}\n"
                      "\\input{other}\n"
                      "\\\\[1ex]\\large 1.\\-0");
}

TEST(LatexMasterDocument, SourceListingFollowsItsFileOnlyWithBothOptions)
{
  ScopedTestTranslator st;
  auto fn = std::make_unique<FileName>("src/f.cpp", "f.cpp");
  auto *fd = new Linkable<FileDef>("f_8cpp", "src/", "f.cpp");
  fn->append(fd); // the list owns its files
  // whether a file has a source listing is read from the options once per process
  Config::instance()->init();
  Config_getBool("SOURCE_BROWSER") = true;
  if (!fd->generateSourceFile())
    GTEST_SKIP() << "an earlier test of this process fixed SOURCE_BROWSER off";
  FileNameList names;
  names.append(fn.get());
  Quorvex::inputNameList = &names;
  for (int mask = 0; mask < 4; mask++)
  {
    Config::instance()->init();
    Config_getBool("SOURCE_BROWSER") = (mask & 1) != 0;
    Config_getBool("LATEX_SOURCE_CODE") = (mask & 2) != 0;
    StringLatexGenerator g;
    g.endIndexSection(isFileDocumentation);
    std::string expected = "}\n\\input{f_8cpp}\n";
    if (mask == 3) expected += "\\input{" + std::string(fd->getSourceFileBase().data()) + "}\n";
    EXPECT_EQ(g.text(), expected) << mask;
  }
  Quorvex::inputNameList = nullptr;
  names.take(0);
}

TEST(LatexMasterDocument, UserHeaderAndFooterTemplates)
{
  TempDir dir;
  ScopedTestTranslator st;
  Config::instance()->init();
  Config_getString("PROJECT_NAME") = "my_lib";
  Config_getString("LATEX_HEADER") =
      dir.write("header.tex", "\\documentclass{article}\n% $projectname $title\n").c_str();
  Config_getString("LATEX_FOOTER") =
      dir.write("footer.tex", "% end of $projectname\n\\end{document}\n").c_str();
  StringLatexGenerator g;
  g.startIndexSection(isTitlePageStart);
  g.endIndexSection(isTitlePageStart);
  g.startIndexSection(isTitlePageAuthor);
  g.endIndexSection(isTitlePageAuthor);
  writeChapter(g, isMainPage, "Main Page");
  g.endIndexSection(isEndIndex);
  // values go into the user's own LaTeX unescaped
  EXPECT_EQ(g.text(), "\\documentclass{article}\n% my_lib $title\n"
                      "\\chapter{Main Page}\n\\label{index}\\hypertarget{index}{}\\input{index}\n"
                      "% end of my_lib\n\\end{document}\n");
}

TEST(LatexMasterDocument, DefaultFooter)
{
  ScopedTestTranslator st;
  Config::instance()->init();
  StringLatexGenerator g;
  g.endIndexSection(isEndIndex);
  EXPECT_EQ(g.text(), "%--- End generated contents ---\n"
                      "\n"
                      "% Index\n"
                      "\\newpage\n"
                      "\\phantomsection\n"
                      "\\addcontentsline{toc}{part}{Index}\n"
                      "\\printindex\n"
                      "\n"
                      "\\end{document}\n");
}

TEST(LatexTemplates, CommandLineWritesTheThreeTemplates)
{
  TempDir dir;
  RunResult r = runQuorvex(dir, "-w latex h.tex f.tex s.sty");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string version = versionString;
  std::string header = readFile(dir / "h.tex");
  std::string footer = readFile(dir / "f.tex");
  EXPECT_EQ(header.substr(0, header.find('\n') + 1),
            "% Latex header for quorvex " + version + "\n");
  EXPECT_TRUE(contains(header, "\\documentclass[twoside]{book}\n"));
  EXPECT_TRUE(contains(
      header,
      "{\\Large Your title here}\\\\\n\\vspace*{1cm}\n{\\large Generated by Quorvex " + version));
  EXPECT_EQ(header.substr(header.size() - 35), "\n%--- Begin generated contents ---\n");
  EXPECT_EQ(footer,
            "% Latex footer for quorvex " + version +
                "\n%--- End generated contents ---\n\n% Index\n\\newpage\n\\phantomsection\n"
                "\\addcontentsline{toc}{part}{Index}\n\\printindex\n\n\\end{document}\n");
  EXPECT_EQ(readFile(dir / "s.sty"),
            "% stylesheet for quorvex " + version + "\n" + styleResource());
}
