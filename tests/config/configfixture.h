#ifndef CONFIGFIXTURE_H
#define CONFIGFIXTURE_H

// Shared set-up of the reader and check tests: a store holding the options the
// tests use, a scratch directory, and captured standard error.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "config.h"

namespace configtest
{

enum class K
{
  Str,
  List,
  Enum,
  Int,
  Bool,
  Obsolete,
  Disabled
};

struct OptionSpec
{
  K kind;
  const char *name;
  const char *def; // string/enum text, int as text, bool "YES"/"NO"
  int minVal = 0;
  int maxVal = 0;
};

// Options the tests rely on, with their documented defaults. Options that the
// store's table already has are left as they are.
inline void ensureOptions()
{
  static const OptionSpec specs[] = {
      {K::Str, "RODAZAVI_DUROZIDA", "UTF-8"},
      {K::Str, "PROJECT_NAME", "My Project"},
      {K::List, "FILE_PATTERNS", nullptr},
      {K::List, "INPUT", nullptr},
      {K::Bool, "QUIET", "NO"},
      {K::Int, "TAB_SIZE", "4", 1, 16},
      {K::Str, "WARN_FORMAT", "$file:$line: $text"},
      {K::Str, "MAN_EXTENSION", ".3"},
      {K::Enum, "PAPER_TYPE", "a4"},
      {K::Enum, "OUTPUT_LANGUAGE", "English"},
      {K::Str, "HTML_FILE_EXTENSION", ".html"},
      {K::List, "STRIP_FROM_PATH", nullptr},
      {K::List, "STRIP_FROM_INC_PATH", nullptr},
      {K::Str, "HTML_HEADER", ""},
      {K::Str, "HTML_FOOTER", ""},
      {K::Bool, "USE_MATHJAX", "NO"},
      {K::Str, "MATHJAX_CODEFILE", ""},
      {K::Str, "LATEX_HEADER", ""},
      {K::List, "INCLUDE_PATH", nullptr},
      {K::List, "ALIASES", nullptr},
      {K::Bool, "GENERATE_TREEVIEW", "NO"},
      {K::Bool, "GENERATE_HTMLHELP", "NO"},
      {K::Bool, "SEARCHENGINE", "YES"},
      {K::Bool, "SEPARATE_MEMBER_PAGES", "NO"},
      {K::Bool, "INLINE_GROUPED_CLASSES", "NO"},
      {K::Enum, "DOT_IMAGE_FORMAT", "png"},
      {K::Str, "DOT_FONTNAME", "Helvetica"},
      {K::Str, "DOT_PATH", ""},
      {K::Str, "MSCGEN_PATH", ""},
      {K::List, "EXAMPLE_PATTERNS", nullptr},
      {K::Bool, "GENERATE_HTML", "YES"},
      {K::Bool, "GENERATE_LATEX", "YES"},
      {K::Bool, "GENERATE_MAN", "NO"},
      {K::Bool, "GENERATE_RTF", "NO"},
      {K::Bool, "GENERATE_XML", "NO"},
      {K::Bool, "GENERATE_PERLMOD", "NO"},
      {K::Bool, "GENERATE_DOCBOOK", "NO"},
      {K::Bool, "GENERATE_AUTOGEN_DEF", "NO"},
      {K::Str, "GENERATE_TAGFILE", ""},
      {K::Bool, "GENERATE_QHP", "NO"},
      {K::Str, "QHP_NAMESPACE", "org.quorvex.Project"},
      {K::Str, "QHP_VIRTUAL_FOLDER", "doc"},
      {K::Bool, "OPTIMIZE_OUTPUT_JAVA", "NO"},
      {K::Bool, "INLINE_INFO", "YES"},
      {K::Int, "MAX_DOT_GRAPH_DEPTH", "0", 0, 1000},
      {K::Int, "HTML_COLORSTYLE_HUE", "220", 0, 359},
      {K::Int, "HTML_COLORSTYLE_SAT", "100", 0, 255},
      {K::Int, "HTML_COLORSTYLE_GAMMA", "80", 40, 240},
      {K::Enum, "MATHJAX_FORMAT", "HTML-CSS"},
      {K::List, "ABBREVIATE_BRIEF", nullptr},
      {K::Bool, "OPTIMIZE_OUTPUT_VHDL", "NO"},
      {K::Bool, "INLINE_INHERITED_MEMB", "NO"},
      {K::Bool, "INHERIT_DOCS", "YES"},
      {K::Bool, "HIDE_SCOPE_NAMES", "NO"},
      {K::Bool, "EXTRACT_PRIVATE", "NO"},
      {K::Bool, "ENABLE_PREPROCESSING", "YES"},
      {K::Bool, "EXTRACT_PACKAGE", "NO"},
      {K::Obsolete, "USE_WINDOWS_ENCODING", nullptr},
      {K::Disabled, "CLANG_OPTIONS", nullptr},
  };
  Config *cfg = Config::instance();
  for (const OptionSpec &s : specs)
  {
    if (cfg->get(s.name)) continue;
    switch (s.kind)
    {
    case K::Str:
      cfg->addString(s.name, "")->setDefaultValue(s.def);
      break;
    case K::List:
      cfg->addList(s.name, "");
      break;
    case K::Enum:
      cfg->addEnum(s.name, "", s.def);
      break;
    case K::Int:
      cfg->addInt(s.name, "", s.minVal, s.maxVal, atoi(s.def));
      break;
    case K::Bool:
      cfg->addBool(s.name, "", std::string(s.def) == "YES");
      break;
    case K::Obsolete:
      cfg->addObsolete(s.name);
      break;
    case K::Disabled:
      cfg->addDisabled(s.name);
      break;
    }
  }
}

/** Defaults everywhere, and no texts left from an earlier read (the reset of
 *  the store keeps the texts of integer and boolean options). */
inline void resetStore()
{
  Config *cfg = Config::instance();
  cfg->init();
  cfg->takeUserComment();
  for (const auto &opt : cfg->iterator())
  {
    if (opt->kind() == ConfigOption::O_Int)
      static_cast<ConfigInt *>(opt.get())->valueStringRef() = QCString();
    if (opt->kind() == ConfigOption::O_Bool)
      static_cast<ConfigBool *>(opt.get())->setValueString(QCString());
  }
}

/** Every test starts from a store with default values, no pending comment
 *  and a scratch directory of its own. */
class ConfigTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureOptions();
    resetStore();
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char &c : name)
    {
      if (c == '/') c = '_';
    }
    m_dir = std::filesystem::temp_directory_path() / ("quorvex_cfg_" + name);
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  std::string path(const std::string &name) const { return (m_dir / name).string(); }

  std::string write(const std::string &name, const std::string &text) const
  {
    std::string p = path(name);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    FILE *f = fopen(p.c_str(), "wb");
    EXPECT_NE(f, nullptr) << p;
    if (f)
    {
      fwrite(text.data(), 1, text.size(), f);
      fclose(f);
    }
    return p;
  }

  std::filesystem::path m_dir;
};

inline std::string str(const QCString &s)
{
  return s.str();
}

inline std::vector<std::string> strs(const QStrList &l)
{
  std::vector<std::string> r;
  for (const QCString &s : l)
    r.push_back(s.str());
  return r;
}

} // namespace configtest

#endif
