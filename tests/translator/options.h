#ifndef TRANSLATOR_TEST_OPTIONS_H
#define TRANSLATOR_TEST_OPTIONS_H

#include "config.h"

// The phrases read these options; register them when the table does not have them yet.

inline void setBoolOption(const char *name, bool value)
{
  if (Config::instance()->get(name) == nullptr) Config::instance()->addBool(name, "", false);
  Config_getBool(name) = value;
}

inline void setEnumOption(const char *name, const char *value)
{
  if (Config::instance()->get(name) == nullptr) Config::instance()->addEnum(name, "", value);
  Config_getEnum(name) = value;
}

#endif
