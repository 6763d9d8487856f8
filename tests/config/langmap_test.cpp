/*
 * Checks how file names map to languages and how extensions are tied to parsers, by default and
 * after user mappings. Each test body runs in a forked child, because it changes global state such
 * as the parser manager or the configuration, and hands back one bool that becomes the child's
 * exit status. The last test takes its input from the option's own help text, so rewording that
 * help can make it fail.
 */
#include <gtest/gtest.h>

#include "config.h"
#include "langmap.h"
#include "parserintf.h"
#include "quorvex.h"
#include "testutil.h"

namespace
{
// Starts from a new manager on each call, so parsers registered earlier do not remain. Only the
// first name, "c", is passed with true.
void registerParsers()
{
  Quorvex::parserManager = std::make_unique<ParserManager>();
  bool first = true;
  for (const char *name : {"c", "python", "fortran", "vhdl", "dbusxml", "tcl", "md"})
  {
    auto p = std::make_unique<NullParser>();
    Quorvex::parserManager->registerParser(name, std::move(p), first);
    first = false;
  }
}
} // namespace

TEST(LanguageMap, DefaultsAndUserMappings)
{
  EXPECT_IN_CHILD({
    registerParsers();
    initDefaultExtensionMapping();
    struct Case
    {
      const char *file;
      SrcLangExt lang;
    } cases[] = {
        {"a.java", SrcLangExt_Java},     {"Foo.PY", SrcLangExt_Python},
        {"x.inc", SrcLangExt_PHP},       {"x.M", SrcLangExt_ObjC},
        {"x.markdown", SrcLangExt_Markdown}, {"x.ucf", SrcLangExt_VHDL},
        {"Makefile", SrcLangExt_Cpp},    {"dir.d/README", SrcLangExt_Cpp},
        {"a.cpp", SrcLangExt_Cpp},       {"a.", SrcLangExt_Cpp},
        {"x.d", SrcLangExt_D},
    };
    bool ok = true;
    for (const auto &c : cases)
    {
      // The extension has to come from the last part of the path: "dir.d/README" gives C++
      // although "x.d" gives D. Case is ignored, as "Foo.PY" and "x.M" show.
      if (getLanguageFromFileName(c.file) != c.lang)
      {
        // A failed gtest check in the child would not reach the parent, so the detail goes to
        // stderr and the result into ok.
        fprintf(stderr, "%s gives %d\n", c.file, getLanguageFromFileName(c.file));
        ok = false;
      }
    }
    // user mappings replace the defaults; unknown languages are refused
    ok = ok && updateLanguageMapping("inc", "Fortran") &&
         getLanguageFromFileName("x.inc") == SrcLangExt_Fortran &&
         Quorvex::parserManager->getParser(".inc") ==
             Quorvex::parserManager->getParser(".f90") &&
         updateLanguageMapping("txt", "C++") &&
         getLanguageFromFileName("notes.txt") == SrcLangExt_Cpp &&
         !updateLanguageMapping("txt2", "cpp") && !updateLanguageMapping("", "c");
    return ok;
  });
}

TEST(LanguageMap, MissingParserIsReported)
{
  TempDir dir;
  std::string errFile = dir.file("err");
  EXPECT_IN_CHILD({
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Quorvex::parserManager = std::make_unique<ParserManager>();
    Quorvex::parserManager->registerParser("c", std::make_unique<NullParser>(), true);
    bool ok = updateLanguageMapping("py", "python"); // the mapping stays; the parser is missing
    return ok && getLanguageFromFileName("a.py") == SrcLangExt_Python;
  });
  // The file is complete by now, because the child flushes its streams and is waited for.
  EXPECT_EQ(readFile(errFile),
            "Error: Failed to assign extension .py to parser python for language python\n");
}

TEST(LanguageMap, EveryLanguageTheHelpNamesIsAccepted)
{
  // the help of EXTENSION_MAPPING lists the language names a user may write after "="
  EXPECT_IN_CHILD({
    Config::instance()->init();
    ConfigOption *opt = Config::instance()->get("EXTENSION_MAPPING");
    if (opt == nullptr) return false;
    std::string help = opt->docs().str();
    for (char &c : help)
      if (c == '\n') c = ' ';
    const std::string head = "The languages known are ";
    size_t from = help.find(head);
    size_t to = help.find(". Entries override");
    if (from == std::string::npos || to == std::string::npos) return false;
    // the names, with remarks in parentheses left out and "and" read as a comma
    std::string list;
    int paren = 0;
    for (char c : help.substr(from + head.size(), to - from - head.size()))
    {
      // For example "C (x), D and E" becomes "C , D and E" here and "C , D,E" after the
      // replacement below. A ", and " leaves two commas in a row, hence an empty name, which the
      // last loop skips.
      if (c == '(')
        paren++;
      else if (c == ')')
        paren--;
      else if (paren == 0)
        list += c;
    }
    for (size_t at; (at = list.find(" and ")) != std::string::npos;)
      list.replace(at, 5, ",");
    registerParsers();
    int names = 0;
    bool ok = true;
    std::string name;
    for (size_t i = 0; i <= list.size(); i++)
    {
      // The loop runs one step past the last character so that the final name, with no comma
      // behind it, is tried too.
      if (i < list.size() && list[i] != ',')
      {
        if (list[i] != ' ') name += list[i];
        continue;
      }
      if (name.empty()) continue;
      // Counted so that a list that came out empty or badly split cannot pass.
      names++;
      if (!updateLanguageMapping("x", name.c_str()))
      {
        fprintf(stderr, "the help names '%s', which is refused\n", name.c_str());
        ok = false;
      }
      name.clear();
    }
    return ok && names >= 10;
  });
}
