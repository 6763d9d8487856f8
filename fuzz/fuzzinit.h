#ifndef FUZZINIT_H
#define FUZZINIT_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "config.h"

// The readers normalise through code that reads options; give them the defaults.
inline void fuzzInitConfig()
{
  static bool done = false;
  if (!done)
  {
    Config::instance()->init();
    done = true;
  }
}

// The readers take NUL-terminated text: cut the input at its first NUL byte.
inline std::string fuzzText(const uint8_t *data, size_t size)
{
  return std::string(reinterpret_cast<const char *>(data), size).c_str();
}

#endif
