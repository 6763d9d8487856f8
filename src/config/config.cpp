// not built yet: the option table with its defaults, kinds and help texts, and the checks
// of wrong kinds and unknown names; until then only the few defaults below are known, every
// other option starts false, 0 or empty, and any name is accepted.
#include "config.h"

#include <map>
#include <string>

struct ConfigStore
{
  std::map<std::string, QCString> strings;
  std::map<std::string, QStrList> lists;
  std::map<std::string, int> ints;
  std::map<std::string, bool> bools;
};

static Config *g_config = nullptr;

Config::Config() : m_store(std::make_unique<ConfigStore>()) {}
Config::~Config() = default;

Config *Config::instance()
{
  if (g_config == nullptr)
  {
    g_config = new Config;
    g_config->init();
  }
  return g_config;
}

void Config::deleteInstance()
{
  delete g_config;
  g_config = nullptr;
}

void Config::init()
{
  *m_store = ConfigStore();
  for (const char *b : {"WARNINGS", "WARN_IF_UNDOCUMENTED", "WARN_IF_DOC_ERROR",
                        "BRIEF_MEMBER_DESC", "REPEAT_BRIEF", "CASE_SENSE_NAMES"})
    m_store->bools[b] = true;
  m_store->strings["WARN_FORMAT"] = "$file:$line: $text";
  m_store->strings["INPUT_ENCODING"] = "UTF-8";
  m_store->ints["TAB_SIZE"] = 4;
  m_store->ints["MAX_INITIALIZER_LINES"] = 30;
}

QCString &Config::getString(const char *, int, const char *name) { return m_store->strings[name]; }
QStrList &Config::getList(const char *, int, const char *name) { return m_store->lists[name]; }
QCString &Config::getEnum(const char *, int, const char *name) { return m_store->strings[name]; }
int &Config::getInt(const char *, int, const char *name) { return m_store->ints[name]; }
bool &Config::getBool(const char *, int, const char *name) { return m_store->bools[name]; }
