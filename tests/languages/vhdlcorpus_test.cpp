// The VHDL library sources that Debian's ghdl-common installs (IEEE, std, Synopsys and UPF
// packages, VHDL-87 to 2008), each parsed as a whole file.
#include "languages/vhdlscannerfixture.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The list comes from the package manager, and its error output is thrown away. Where dpkg or the
// package is absent, no line matches and the result is empty, which the test turns into a skip,
// not a failure.
std::vector<std::string> corpusFiles()
{
  std::vector<std::string> files;
  FILE *p = popen("dpkg -L ghdl-common 2>/dev/null", "r");
  if (!p) return files;
  char line[4096];
  while (fgets(line, sizeof line, p))
  {
    std::string f(line);
    // fgets keeps the line end, and with it the suffix test below would never match.
    while (!f.empty() && (f.back() == '\n' || f.back() == '\r'))
      f.pop_back();
    // The length test comes first: on a shorter string f.size() - 5 would wrap around. It also
    // drops a bare ".vhdl".
    if (f.size() > 5 && f.compare(f.size() - 5, 5, ".vhdl") == 0) files.push_back(f);
  }
  pclose(p);
  return files;
}

// Read as binary, so the text handed to the parser has the bytes of the file. A file that can't be
// opened gives an empty string.
std::string readFile(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/** The names under which the design units of \a text are stored; in these files every unit
 *  starts at the beginning of a line. */
std::set<std::string> unitNames(const std::string &text)
{
  std::set<std::string> names;
  // Comments go first, so that a line of prose like "-- package x is" is not taken for a unit. The
  // newline stays, since the pattern below needs it.
  std::string code = std::regex_replace(text, std::regex("--[^\n]*"), "");
  // Group 2 is the kind, group 3 the name and group 5 the entity an architecture belongs to, empty
  // for other kinds.
  static const std::regex unit(
      "(^|\n)(entity|package[ \t]+body|package|architecture|configuration)[ \t]+"
      "([A-Za-z][A-Za-z0-9_]*)([ \t]+of[ \t]+([A-Za-z][A-Za-z0-9_]*))?[ \t\n]+is[ \t\n]",
      std::regex::icase);
  for (auto it = std::sregex_iterator(code.begin(), code.end(), unit); it != std::sregex_iterator();
       ++it)
  {
    std::string kind = (*it)[2].str();
    for (char &c : kind)
      c = (char)tolower((unsigned char)c);
    std::string name = (*it)[3].str();
    // "package body p" is expected as "_p" and "package p" as "p", so the set keeps both. A kind
    // longer than the 7 letters of "package" is the body.
    if (kind.compare(0, 7, "package") == 0 && kind.size() > 7) name = "_" + name;
    // "architecture rtl of top is" gives "top::rtl".
    if (kind == "architecture") name = (*it)[5].str() + "::" + name;
    names.insert(name);
  }
  return names;
}

// Parents come before their children, so two trees of the same shape give lists that can be
// compared index by index. The pointers are borrowed: the root must outlive the list.
void collect(const Entry &e, std::vector<const Entry *> &out)
{
  for (const auto &c : e.children())
  {
    out.push_back(c.get());
    collect(*c, out);
  }
}

class VhdlCorpus : public VhdlScannerTest
{
};

TEST_F(VhdlCorpus, EveryLibraryFileParses)
{
  std::vector<std::string> files = corpusFiles();
  if (files.empty()) GTEST_SKIP() << "ghdl-common is not installed (scripts/deps.sh installs it)";
  bool sawStandard = false;
  size_t units = 0;
  for (const std::string &file : files)
  {
    if (file.find("std/v08/standard.vhdl") != std::string::npos) sawStandard = true;
    std::string text = readFile(file);
    std::unique_ptr<Entry> root;
    std::string err = stderrOf([&] { root = parse(text, file.c_str()); });
    EXPECT_EQ(err.find("VHDL"), std::string::npos) << file << "\n" << err;

    std::vector<const Entry *> all;
    collect(*root, all);
    std::set<std::string> classes;
    // Configurations and instantiations are picked by their spec, as their section need not be
    // that of a class.
    for (const Entry *e : all)
      if (e->section == Entry::CLASS_SEC || e->spec == VhdlDocGen::CONFIGURATION ||
          e->spec == VhdlDocGen::INSTANTIATION)
        classes.insert(e->name.str());
    std::set<std::string> expected = unitNames(text);
    units += expected.size();
    for (const std::string &name : expected)
      EXPECT_TRUE(classes.count(name)) << file << ": no design unit " << name;

    // the version marks behind declarations are trailing comments: they stay on their own
    // line, and without them the file gives the same declarations
    if (text.find("--!") == std::string::npos) continue;
    std::vector<std::string> sourceLines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
      sourceLines.push_back(l);
    for (const Entry *e : all)
    {
      if (e->brief.isEmpty()) continue;
      // These two bounds are assertions because briefLine, counted from 1, indexes sourceLines
      // below.
      ASSERT_GE(e->briefLine, 1) << file;
      ASSERT_LE(e->briefLine, (int)sourceLines.size()) << file;
      EXPECT_EQ(e->briefLine, e->bodyLine) << file << ": " << e->name.str();
      EXPECT_NE(sourceLines[e->briefLine - 1].find("--!"), std::string::npos) << file;
    }
    // The replacement is as long as the mark, so lines and columns stay where they were.
    std::string unmarked = std::regex_replace(text, std::regex("--!"), "-- ");
    std::vector<const Entry *> plain;
    auto plainRoot = parse(unmarked, file.c_str());
    collect(*plainRoot, plain);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(plain.size(), all.size()) << file;
    for (size_t i = 0; i < all.size(); i++)
      EXPECT_EQ(plain[i]->name.str(), all[i]->name.str()) << file;
  }
  EXPECT_TRUE(sawStandard);
  EXPECT_GE(units, files.size()); // the pattern above found the units it checks
}

} // namespace
