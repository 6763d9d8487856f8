// The first byte holds the switches (bit 0 macro expansion, bit 1 only predefined macros,
// bit 2 skip function macros, bit 3 Markdown, bit 4 a C# file); the rest is the text of one
// file, preprocessed with its macros defined in the text, a few predefined ones, #if
// expressions through the evaluator, and #include taking its files from a fixed set held in
// memory, so no input reaches the real file system. The macro store and the preprocessor's
// state are made afresh for every input.
#include <cstring>
#include <memory>

#include "bufstr.h"
#include "config.h"
#include "define.h"
#include "fuzzinit.h"
#include "langmap.h"
#include "parserintf.h"
#include "pre.h"
#include "quorvex.h"

namespace
{
struct MemFile
{
  const char *name;
  const char *text;
};

const MemFile g_files[] = {
    {"widget.h", "#ifndef WIDGET_H\n#define WIDGET_H\n#include \"config.h\"\n"
                 "#define MAX(a,b) ((a)>(b)?(a):(b))\n#define STR(x) #x\n#define CAT(a,b) a##b\n"
                 "/** A widget. */\nclass Widget { int w = MAX(1, LIMIT); };\n#endif\n"},
    {"config.h", "#pragma once\n#define LIMIT 16\n#if defined(__cplusplus) && LIMIT > 8\n"
                 "#define BIG 1\n#else\n#define BIG 0\n#endif\n"},
    {"self.h", "#include \"self.h\"\n#define SELF 1\n"},
    {"vararg.h", "#define LOG(fmt, ...) printf(fmt, __VA_ARGS__)\n#define EMPTY\n"},
    {"empty.h", ""},
};

bool readInMemory(const char *name, BufStr &text)
{
  for (const MemFile &f : g_files)
  {
    if (strcmp(name, f.name) == 0)
    {
      text.addArray(f.text, (int)strlen(f.text));
      return true;
    }
  }
  return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static bool init = false;
  if (!init)
  {
    fuzzInitConfig();
    Config_getBool("QUIET") = true;
    Config_getBool("WARNINGS") = false;
    Config_getList("PREDEFINED") = QStrList{"__cplusplus", "API=", "DECL(x)=x", "VERSION=3"};
    fuzzInitParsers();
    Quorvex::expandAsDefinedDict.insert("DECL");
    setPreIncludeReader(readInMemory);
    init = true;
  }
  if (size == 0) return 0;
  const uint8_t flags = data[0];
  std::string text = fuzzText(data + 1, size - 1);
  Config_getBool("MACRO_EXPANSION") = (flags & 1) != 0;
  Config_getBool("EXPAND_ONLY_PREDEF") = (flags & 2) != 0;
  Config_getBool("SKIP_FUNCTION_MACROS") = (flags & 4) != 0;
  Config_getBool("MARKDOWN_SUPPORT") = (flags & 8) != 0;
  const char *fileName = (flags & 16) ? "/mem/fuzz.cs" : "/mem/fuzz.cpp";

  DefineManager::deleteInstance();
  initPreprocessor();
  {
    BufStr in((int)text.size() + 1);
    in.addArray(text.data(), (int)text.size());
    BufStr out(16);
    preprocessFile(fileName, in, out);
  }
  cleanUpPreprocessor();
  DefineManager::deleteInstance();
  return 0;
}
