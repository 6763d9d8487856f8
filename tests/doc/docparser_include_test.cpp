/*
 * Runs documentation commands that pull in outside files (includes, snippets, images, dot and msc
 * files) through the parser and compares the resulting nodes and warnings with expected strings. A
 * test lays out a temporary tree on disk and hands inspect a setup that points the configuration
 * or the file dictionaries at it. inspect runs setup, parse and check, in that order, in the
 * parser's child and brings the outcome back as text. Settings made in setup belong to that child,
 * so the same setup is passed again for every parse, while files written into the tree stay for
 * later assertions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "config.h"
#include "dot.h"
#include "filedicts.h"
#include "filedef.h"
#include "filename.h"
#include "foundation/targetnames.h"
#include "parsefixture.h"

using namespace parsefixture;

namespace
{
/** Parses \a text after \a setup in the parser's child; gives back the facts \a check
 *  writes of the root and, in \a warnings, the warnings. */
std::string inspect(const std::string &text, std::string &warnings,
                    const std::function<void()> &setup,
                    const std::function<std::string(DocNode *)> &check)
{
  TempDir dir;
  // The facts travel through a file because a string assigned inside the child would not change
  // the one here.
  std::string facts = dir.file("facts");
  Parsed p = inParser(
      [&]
      {
        setup();
        std::unique_ptr<DocNode> root = parseDoc(text);
        // The check has to run while root is alive; only the text it returns outlives the lambda,
        // which hands back a null node so that p serves for the warnings alone.
        writeFile(facts, check(root.get()));
        // The converter test reads the recorded arguments and the PDF as soon as inspect returns,
        // so pending conversions must end inside the child.
        DotManager::instance()->finishPdfConversions(); // pictures the graph workers convert
        return std::unique_ptr<DocNode>();
      });
  // Assigned rather than appended, so a test can reuse one string for several calls and sees the
  // warnings of the last one.
  warnings = p.warnings;
  return readFile(facts);
}

/** The children of the first paragraph of \a root. */
const DocNodeList &para(DocNode *root)
{
  // The casts are unchecked: the text must yield a root whose first child is a paragraph.
  auto *r = static_cast<DocRoot *>(root);
  return static_cast<DocPara *>(r->children().getFirst())->children();
}

// Joins the facts of the first paragraph's direct children of one kind. The closing bar keeps an
// empty fact visible: one node without text gives "|", no node at all gives "". T must be the
// class that belongs to kind, since the cast relies on it.
template <class T> std::string allOf(DocNode *root, std::string (*fact)(T *), DocNode::Kind kind)
{
  std::string s;
  for (DocNode *n : para(root))
    if (n->kind() == kind) s += fact(static_cast<T *>(n)) + "|";
  return s;
}

std::string includeText(DocInclude *inc)
{
  return inc->text().str();
}

// Writes F and L for the first and last operator of a run, then a colon and the selected text. An
// operator that stands alone gives "FL:", one in the middle that selects nothing gives just ":".
std::string operatorFacts(DocIncOperator *op)
{
  return std::string(op->isFirst() ? "F" : "") + (op->isLast() ? "L" : "") + ":" + op->text().str();
}
} // namespace

TEST(DocIncludes, ExamplePathComesBeforeTheExampleFilesAndMissingFilesWarn)
{
  TempDir tree;
  std::filesystem::create_directories(tree / "path");
  std::filesystem::create_directories(tree / "dict");
  // Both directories hold an ex.cpp with different text, so the text found tells which place was
  // searched first; only.cpp can be found through the dictionary alone.
  tree.write("path/ex.cpp", "from path\n");
  tree.write("dict/ex.cpp", "from dict\n");
  tree.write("dict/only.cpp", "only in dict\n");
  auto setup = [&]
  {
    Config_getList("EXAMPLE_PATH").push_back((tree / "path").c_str());
    registerFile(Quorvex::exampleNameDict, tree / "dict", "ex.cpp");
    registerFile(Quorvex::exampleNameDict, tree / "dict", "only.cpp");
  };
  std::string warnings;
  // The last bar stands for none.cpp: its node stays in the paragraph with empty text.
  EXPECT_EQ(inspect("\\include ex.cpp \\verbinclude only.cpp \\include none.cpp", warnings, setup,
                    [](DocNode *root) { return allOf(root, includeText, DocNode::Kind_Include); }),
            "from path\n|only in dict\n||");
  EXPECT_EQ(warnings, "test.h:1: Warning: included file none.cpp is not found. Check your "
                      "EXAMPLE_PATH\n");
}

TEST(DocIncludes, NamesResolveOnlyBelowTheExamplePath)
{
  // tree/secret.txt lies beside the example directory; tree/ex/link is a link the tree holds
  TempDir tree;
  std::filesystem::create_directories(tree / "ex/sub");
  tree.write("secret.txt", "secret\n");
  tree.write("ex/sub/x.cpp", "below\n");
  std::filesystem::create_symlink(tree / "secret.txt", tree / "ex/link.txt");
  auto setup = [&] { Config_getList("EXAMPLE_PATH").push_back((tree / "ex").c_str()); };
  // What counts is where the dots lead in the end. The name sub/../../ex/sub/x.cpp climbs out of
  // ex and comes back, so it is found; sub/../../secret.txt ends beside ex and is refused.
  // link.txt has no dots, and the link is followed to its target.
  struct Case
  {
    const char *name;
    const char *text; // empty: refused with the usual warning
  } cases[] = {
      {"sub/x.cpp", "below\n"},
      {"sub/../sub/x.cpp", "below\n"},
      {"./sub/x.cpp", "below\n"},
      {"link.txt", "secret\n"},
      {"../secret.txt", ""},
      {"sub/../../secret.txt", ""},
      {"sub/../../ex/sub/x.cpp", "below\n"},
      {"../../../../../../../../etc/passwd", ""},
  };
  for (const Case &c : cases)
  {
    for (const char *cmd : {"include", "verbinclude", "htmlinclude", "snippet"})
    {
      SCOPED_TRACE(std::string(cmd) + " " + c.name);
      std::string warnings;
      std::string text = inspect(std::string("\\") + cmd + " " + c.name +
                                     (std::string(cmd) == "snippet" ? " [a]" : ""),
                                 warnings, setup,
                                 [](DocNode *root) { return allOf(root, includeText, DocNode::Kind_Include); });
      if (*c.text)
      {
        EXPECT_EQ(text, std::string(c.text) + "|");
        // x.cpp has no [a] marker, so snippet may warn about the marker count; hence the test
        // looks for the not-found text instead of expecting no warnings.
        EXPECT_EQ(warnings.find("is not found"), std::string::npos) << warnings;
      }
      else
      {
        // A refused name still leaves an include node, so the result is one bar and not an empty
        // string.
        EXPECT_EQ(text, "|");
        EXPECT_NE(warnings.find(std::string("Warning: included file ") + c.name +
                                " is not found. Check your EXAMPLE_PATH\n"),
                  std::string::npos)
            << warnings;
      }
    }
  }
}

TEST(DocIncludes, SnippetMarkerCount)
{
  TempDir tree;
  tree.write("once.cpp", "//! [a]\nx\n");
  tree.write("twice.cpp", "//! [a]\nx\n//! [a]\n");
  // Three markers on a single line show that occurrences are counted, not lines.
  tree.write("thrice.cpp", "[a][a][a]\n");
  auto setup = [&] { Config_getList("EXAMPLE_PATH").push_back(tree.path().c_str()); };
  std::string warnings;
  inspect("\\snippet once.cpp a\n\n\\snippet twice.cpp a\n\n"
          "\\snippet thrice.cpp a\n",
          warnings, setup, [](DocNode *) { return std::string(); });
  // the marker is read with its line end, so the line is the next one
  EXPECT_EQ(warnings, "test.h:2: Warning: block marked with [a] for \\snippet should appear twice "
                      "in file once.cpp, found it 1 times\n"
                      "test.h:6: Warning: block marked with [a] for \\snippet should appear twice "
                      "in file thrice.cpp, found it 3 times\n");
}

TEST(DocIncludes, OperatorsWalkThroughTheText)
{
  TempDir tree;
  // The order of the lines matters, because every operator continues where the one before it
  // stopped.
  tree.write("walk.cpp", "int a;\n\n\nint b;\nskip me\nint c;\nfoo\nbar\nend here\ntail\n");
  auto setup = [&] { Config_getList("EXAMPLE_PATH").push_back(tree.path().c_str()); };
  std::string warnings;
  // line takes "int a;", skipline skips the blank lines before "int b;", skip stops before
  // "int c;" and selects nothing, until takes from there to "end here"
  EXPECT_EQ(inspect("\\dontinclude walk.cpp\n\\line int\n\\skipline int b\n\\skip int c\n"
                    "\\until end\n\nafter \\line tail",
                    warnings, setup,
                    [](DocNode *root)
                    {
                      std::string s = allOf(root, operatorFacts, DocNode::Kind_IncOperator);
                      auto *r = static_cast<DocRoot *>(root);
                      // The blank line in the text starts a second paragraph, which allOf does not
                      // visit. Its operator is marked with a slash and reads FL, so first and last
                      // are counted anew there, while the position in walk.cpp carries on: "tail"
                      // is the line after "end here".
                      auto *second = static_cast<DocPara *>(r->children().at(1));
                      for (DocNode *n : second->children())
                        if (n->kind() == DocNode::Kind_IncOperator)
                          s += "/" + operatorFacts(static_cast<DocIncOperator *>(n));
                      return s;
                    }),
            "F:int a;\n|:int b;\n|:|L:int c;\nfoo\nbar\nend here\n|/FL:tail\n");
  EXPECT_EQ(warnings, "");
}

namespace
{
// Width and height are strings, so an option that was not given prints as nothing after its equals
// sign.
std::string imageFacts(DocImage *img)
{
  return img->name().str() + " w=" + img->width().str() + " h=" + img->height().str() +
         " caption=" + (img->hasCaption() ? "yes" : "no");
}
} // namespace

TEST(DocImages, NamesOptionsAndCopies)
{
  TempDir tree;
  std::filesystem::create_directories(tree / "img/sub");
  std::filesystem::create_directories(tree / "html");
  tree.write("img/a.png", "PNG");
  tree.write("img/sub/b.png", "PNGB");
  // c.png already lies in the HTML output directory, so source and target are the same file and
  // its content must survive.
  tree.write("html/c.png", "in place");
  auto setup = [&]
  {
    Config_getBool("GENERATE_HTML") = true;
    Config_getString("HTML_OUTPUT") = (tree / "html").c_str();
    // With LaTeX output off, the "\image latex" row must still give a node but copy nothing; the
    // check that the latex directory does not exist relies on this.
    Config_getBool("GENERATE_LATEX") = false;
    Config_getString("LATEX_OUTPUT") = (tree / "latex").c_str();
    registerFile(Quorvex::imageNameDict, tree / "img", "a.png");
    registerFile(Quorvex::imageNameDict, tree / "img/sub", "b.png");
    registerFile(Quorvex::imageNameDict, tree / "html", "c.png");
  };
  // An unknown option is reported and skipped, so height=4 after depth=3 is still read. A picture
  // that is not found keeps its node, whereas an invalid type such as pdf leaves none.
  const struct
  {
    const char *text;
    const char *facts;
    const char *warnings;
  } rows[] = {
      {"\\image html a.png \"Caption\" width=10", "a.png w=10 h= caption=yes|", ""},
      {"\\image html a.png \"Cap\" depth=3 height=4", "a.png w= h=4 caption=yes|",
       "test.h:1: Warning: Unknown option depth after image title\n"},
      {"\\image html sub/b.png", "b.png w= h= caption=no|", ""},
      {"\\image html c.png", "c.png w= h= caption=no|", ""},
      {"\\image html http://x.org/p.png", "http://x.org/p.png w= h= caption=no|", ""},
      {"\\image rtf nowhere.png", "nowhere.png w= h= caption=no|",
       "test.h:1: Warning: image file nowhere.png is not found in IMAGE_PATH: assuming external "
       "image.\n"},
      {"\\image latex a.png", "a.png w= h= caption=no|", ""},
      {"\\image pdf a.png", "",
       "test.h:1: Warning: image type pdf specified as the first argument of image is not "
       "valid\n"},
  };
  for (const auto &r : rows)
  {
    std::string warnings;
    EXPECT_EQ(inspect(r.text, warnings, setup,
                      [](DocNode *root) { return allOf(root, imageFacts, DocNode::Kind_Image); }),
              r.facts)
        << r.text;
    EXPECT_EQ(warnings, r.warnings) << r.text;
  }
  // The copies made by the rows above remain in the tree after their children end. b.png lands
  // directly in html, without its sub directory.
  EXPECT_EQ(TempDir::read(tree / "html/a.png"), "PNG");
  EXPECT_EQ(TempDir::read(tree / "html/b.png"), "PNGB");
  EXPECT_EQ(TempDir::read(tree / "html/c.png"), "in place");
  EXPECT_FALSE(std::filesystem::exists(tree / "latex"));
}

TEST(DocImages, EpsForPdfLatexRunsTheConverterWithQuotedPaths)
{
  TempDir tree;
  std::filesystem::create_directories(tree / "img");
  std::filesystem::create_directories(tree / "latex");
  std::filesystem::create_directories(tree / "bin");
  // The quote, the space and the $(...) would each change the command if a shell interpreted them:
  // the recorded arguments would differ, or a file X would appear.
  std::string name = "a'b $(touch X).eps";
  tree.write("img/" + name, "EPS");
  // a stand-in converter that records its arguments one per line and writes its output,
  // failing for "fail"
  std::string script = tree.write("bin/epstopdf", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" "
                                                  ">> \"$(dirname \"$0\")/args\"; done\n"
                                                  "case \"$1\" in *fail*) exit 1;; esac\n"
                                                  "echo PDF > \"${2#--outfile=}\"\n");
  // The script must be executable to be started by name through PATH.
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  tree.write("img/fail.eps", "EPS");
  auto setup = [&]
  {
    // The bin directory goes first so that this script is taken before an installed epstopdf; the
    // rest of PATH stays because the script itself calls dirname.
    std::string path = (tree / "bin") + ":" + getenv("PATH");
    setenv("PATH", path.c_str(), 1);
    Config_getBool("GENERATE_LATEX") = true;
    Config_getBool("USE_PDFLATEX") = true;
    Config_getString("LATEX_OUTPUT") = (tree / "latex").c_str();
    registerFile(Quorvex::imageNameDict, tree / "img", name.c_str());
    registerFile(Quorvex::imageNameDict, tree / "img", "fail.eps");
  };
  std::string warnings;
  // The node's name has lost its .eps ending, while the converter is given both full file names.
  EXPECT_EQ(inspect("\\image latex \"" + name + "\"", warnings, setup,
                    [](DocNode *root) { return allOf(root, imageFacts, DocNode::Kind_Image); }),
            "a'b $(touch X) w= h= caption=no|");
  EXPECT_EQ(warnings, "");
  std::string dir = tree / "latex";
  // The input is the copy in the latex directory, not the file in img. The script appends to args,
  // so this must be read before the fail.eps run below adds its own lines.
  EXPECT_EQ(withTargetNames(TempDir::read(tree / "bin/args")),
            dir + "/a'b $(touch X).eps\n--outfile=" + dir + "/a'b $(touch X).pdf\n");
  EXPECT_EQ(TempDir::read(dir + "/a'b $(touch X).pdf"), "PDF\n");
  EXPECT_FALSE(std::filesystem::exists("X"));
  EXPECT_FALSE(std::filesystem::exists(tree / "latex/X"));

  // The script matches "fail" in its first argument and exits with 1 before writing any output.
  inspect("\\image latex fail.eps", warnings, setup, [](DocNode *) { return std::string(); });
  EXPECT_NE(warnings.find("Problems running epstopdf. Check your TeX installation!"),
            std::string::npos)
      << warnings;
}

TEST(DocDiagramFiles, DotFileFoundWithExtensionAndOptions)
{
  TempDir tree;
  tree.write("g.dot", "digraph{}");
  auto setup = [&] { registerFile(Quorvex::dotFileNameDict, tree.path(), "g.dot"); };
  std::string warnings;
  auto facts = [](DocNode *root)
  {
    std::string s;
    for (DocNode *n : para(root))
      if (n->kind() == DocNode::Kind_DotFile)
      {
        auto *d = static_cast<DocDotFile *>(n);
        s += d->file().str() + " w=" + d->width().str() + " h=" + d->height().str() + "|";
      }
    return s;
  };
  // The name g is given without its ending and resolves to the full path of g.dot; depth is no
  // known option, so the height stays empty.
  EXPECT_EQ(inspect("\\dotfile g \"Title\" width=5 depth=2", warnings, setup, facts),
            tree / "g.dot" + " w=5 h=|");
  EXPECT_EQ(warnings, "test.h:1: Warning: Unknown option depth after image title\n");
  // a file that is not found leaves its warning and nothing a format would refer to
  EXPECT_EQ(inspect("Before\n\\dotfile h.dot \"Cap\"", warnings, setup, facts), "");
  EXPECT_NE(warnings.find("Warning: included dot file h.dot is not found in any of the "
                          "paths specified via DOTFILE_DIRS!\n"),
            std::string::npos)
      << warnings;
  // Lists words and msc nodes together, so a node left behind by the missing file would show as
  // "msc|" between "Before" and "after".
  auto words = [](DocNode *root)
  {
    std::string s;
    for (DocNode *n : para(root))
    {
      if (n->kind() == DocNode::Kind_Word) s += static_cast<DocWord *>(n)->word().str() + "|";
      if (n->kind() == DocNode::Kind_MscFile) s += "msc|";
    }
    return s;
  };
  EXPECT_EQ(inspect("Before\n\\mscfile none.msc\nafter.", warnings, setup, words), "Before|after|.|");
  // The command stands on the second line of the text, and the warning names that line.
  EXPECT_EQ(warnings, "test.h:2: Warning: included msc file none.msc is not found in any of the "
                      "paths specified via MSCFILE_DIRS!\n");
}
