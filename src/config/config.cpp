/*
 * Keeps the table of settings and hands out typed references to their values. Building the table
 * stores each option in one of three owning lists and, section headers aside, under its name in a
 * dictionary of plain pointers. A typed read goes through lookup, which calls get and ends the
 * program on an unknown name or a wrong kind. In front of the dictionary, get keeps a small cache
 * per thread, which is valid only while the shared epoch stays the same. So code that adds or
 * frees options must also change the epoch.
 */
#include "config.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

Config *Config::m_instance = nullptr;

namespace
{
/** Options are asked for by literal names, the same few again and again (per member, per
 *  page): each thread remembers per name address the option it gave. A slot holds for one
 *  set of options only (the epoch changes whenever an option set is made, grows or goes), and
 *  the name is compared too, as an address may be reused for another text. */
std::atomic<unsigned long> g_optionEpoch{1};
// The pointer is not owned. The zero epoch marks an unused slot: the shared counter starts at 1,
// so such a slot does not match and its null option is not read.
struct LookupSlot
{
  unsigned long epoch = 0;
  const char *name = nullptr;
  ConfigOption *option = nullptr;
};
constexpr size_t kLookupSlots = 128;
thread_local LookupSlot t_lookupSlots[kLookupSlots];

void newOptionEpoch()
{
  g_optionEpoch.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

void config_err(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vfprintf(stderr, fmt, args);
  va_end(args);
}

void config_warn(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vfprintf(stderr, fmt, args);
  va_end(args);
}

ConfigOption::ConfigOption(const char *name, const char *doc, OptionType kind)
    : m_name(name), m_doc(doc), m_kind(kind)
{
  // The template writer pads names from this; the longest name has 23 characters.
  m_spaces.fill(' ', 40);
}

ConfigOption::~ConfigOption() = default;

Config::Config()
{
  newOptionEpoch();
  m_dict.reserve(257);
  create();
}

// The flag is set before the table is filled, so a repeated or nested call returns at once instead
// of adding the options twice.
void Config::create()
{
  if (m_initialized) return;
  m_initialized = true;
  addConfigOptions(this);
}

void Config::deleteInstance()
{
  // Cached slots in every thread hold plain pointers into the options freed below; the new epoch
  // stops them from matching. References from the typed getters end here too.
  newOptionEpoch();
  delete m_instance;
  m_instance = nullptr;
}

void Config::init()
{
  for (const auto &option : m_options)
    option->init();
  for (const auto &option : m_options)
  {
    const QCString &dep = option->dependsOn();
    // The dictionary also holds obsolete and disabled names, so a dependency on one of those
    // passes.
    if (!dep.isEmpty() && get(dep) == nullptr)
    {
      config_err(
          "Warning: Config option '%s' has invalid depends relation on unknown option '%s'\n",
          option->name().data(), dep.data());
      exit(1);
    }
  }
}

template <class T>
static T *addOption(Config::OptionList &list, Config::OptionDict *dict,
                    std::unique_ptr<T> option)
{
  // Taken before the move empties the unique_ptr. The option itself stays where it is on the heap
  // when the list grows, so this pointer and the dictionary's remain valid.
  T *result = option.get();
  if (dict)
  {
    (*dict)[option->name().str()] = result;
    newOptionEpoch();
  }
  list.push_back(std::move(option));
  return result;
}

ConfigInfo *Config::addInfo(const char *name, const char *doc)
{
  return addOption(m_options, nullptr, std::make_unique<ConfigInfo>(name, doc));
}

ConfigString *Config::addString(const char *name, const char *doc)
{
  return addOption(m_options, &m_dict, std::make_unique<ConfigString>(name, doc));
}

ConfigEnum *Config::addEnum(const char *name, const char *doc, const char *defVal)
{
  return addOption(m_options, &m_dict, std::make_unique<ConfigEnum>(name, doc, defVal));
}

ConfigList *Config::addList(const char *name, const char *doc)
{
  return addOption(m_options, &m_dict, std::make_unique<ConfigList>(name, doc));
}

ConfigInt *Config::addInt(const char *name, const char *doc, int minVal, int maxVal, int defVal)
{
  return addOption(m_options, &m_dict,
                   std::make_unique<ConfigInt>(name, doc, minVal, maxVal, defVal));
}

ConfigBool *Config::addBool(const char *name, const char *doc, bool defVal)
{
  return addOption(m_options, &m_dict, std::make_unique<ConfigBool>(name, doc, defVal));
}

// Goes into the dictionary but not into m_options: get finds the name, while init and iterator
// pass it by.
ConfigOption *Config::addObsolete(const char *name)
{
  return addOption(m_obsolete, &m_dict, std::make_unique<ConfigObsolete>(name));
}

ConfigOption *Config::addDisabled(const char *name)
{
  return addOption(m_disabled, &m_dict, std::make_unique<ConfigDisabled>(name));
}

ConfigOption *Config::get(const char *name) const
{
  if (name == nullptr) return nullptr;
  const unsigned long epoch = g_optionEpoch.load(std::memory_order_relaxed);
  // Drops the low three address bits, then wraps: address 4104 gives 513, and 513 % 128 is slot 1.
  // Names that share a slot just replace each other.
  LookupSlot &slot = t_lookupSlots[(reinterpret_cast<uintptr_t>(name) >> 3) % kLookupSlots];
  if (slot.epoch == epoch && slot.name == name && strcmp(name, slot.option->name().data()) == 0)
    return slot.option;
  auto it = m_dict.find(std::string_view(name));
  // A miss is not cached, so an unknown name searches the dictionary each time.
  if (it == m_dict.end()) return nullptr;
  slot = LookupSlot{epoch, name, it->second};
  return it->second;
}

ConfigOption *Config::lookup(const char *fileName, int num, const char *name,
                             ConfigOption::OptionType kind, const char *typeName) const
{
  ConfigOption *opt = get(name);
  if (opt == nullptr)
  {
    config_err("%s<%d>: Internal error: Requested unknown option %s!\n", fileName, num, name);
    exit(1);
  }
  // This check is what makes the static_cast in the typed getters valid. Obsolete and disabled
  // options fail it, as no getter asks for their kinds.
  if (opt->kind() != kind)
  {
    config_err("%s<%d>: Internal error: Requested option %s not of %s type!\n", fileName, num, name,
               typeName);
    exit(1);
  }
  return opt;
}

QCString &Config::getString(const char *fileName, int num, const char *name) const
{
  return static_cast<ConfigString *>(lookup(fileName, num, name, ConfigOption::O_String, "string"))
      ->valueRef();
}

QStrList &Config::getList(const char *fileName, int num, const char *name) const
{
  return static_cast<ConfigList *>(lookup(fileName, num, name, ConfigOption::O_List, "list"))
      ->valueRef();
}

QCString &Config::getEnum(const char *fileName, int num, const char *name) const
{
  return static_cast<ConfigEnum *>(lookup(fileName, num, name, ConfigOption::O_Enum, "enum"))
      ->valueRef();
}

int &Config::getInt(const char *fileName, int num, const char *name) const
{
  return static_cast<ConfigInt *>(lookup(fileName, num, name, ConfigOption::O_Int, "integer"))
      ->valueRef();
}

// The reference is to the stored value itself, so writing through it changes the setting for later
// readers; ScopedBoolOption relies on this.
bool &Config::getBool(const char *fileName, int num, const char *name) const
{
  return static_cast<ConfigBool *>(lookup(fileName, num, name, ConfigOption::O_Bool, "boolean"))
      ->valueRef();
}
