#ifndef CONFIG_H
#define CONFIG_H

#include <memory>

#include "qcstring.h"
#include "qstrlist.h"

struct ConfigStore;

/** The configuration: every option's value by name. */
class Config
{
public:
  static Config *instance();
  static void deleteInstance();
  /** Resets every value to its default. */
  void init();

  QCString &getString(const char *fileName, int num, const char *name);
  QStrList &getList(const char *fileName, int num, const char *name);
  QCString &getEnum(const char *fileName, int num, const char *name);
  int &getInt(const char *fileName, int num, const char *name);
  bool &getBool(const char *fileName, int num, const char *name);

private:
  Config();
  ~Config();
  std::unique_ptr<ConfigStore> m_store;
};

#define Config_getString(val) Config::instance()->getString(__FILE__, __LINE__, val)
#define Config_getInt(val) Config::instance()->getInt(__FILE__, __LINE__, val)
#define Config_getList(val) Config::instance()->getList(__FILE__, __LINE__, val)
#define Config_getEnum(val) Config::instance()->getEnum(__FILE__, __LINE__, val)
#define Config_getBool(val) Config::instance()->getBool(__FILE__, __LINE__, val)

#endif
