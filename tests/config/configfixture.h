#ifndef CONFIGFIXTURE_H
#define CONFIGFIXTURE_H

// Shared set-up of the reader and check tests: a store reset to its defaults
// and a scratch directory per test.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "config.h"

namespace configtest
{

/** Defaults everywhere, and no texts or places left from an earlier read (the
 *  reset of the store keeps the texts of integer and boolean options). */
inline void resetStore()
{
  Config *cfg = Config::instance();
  cfg->init();
  cfg->takeUserComment();
  for (const auto &opt : cfg->iterator())
  {
    opt->setOrigin(QCString(), 0);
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
    resetStore();
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char &c : name)
    {
      if (c == '/') c = '_';
    }
    // the process id keeps two test runs on one machine out of each other's directories
    m_dir = std::filesystem::temp_directory_path() /
            ("quorvex_cfg_" + name + "_" + std::to_string(::getpid()));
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
