// The first byte picks the encoding the text is read in; the rest is a whole configuration
// text, read over the defaults, its $(NAME) references substituted and its values converted.
// @INCLUDE opens a fixed set of files held in memory and $(NAME) reads a fixed environment, so
// no input reaches the real file system or the caller's environment. A name outside the set
// reads as an empty file: the reader ends the run on a missing include, which is its answer
// to that, not a fault. For the same reason the text may not set the encoding itself (an
// unknown one also ends the run); the encoding line comes from the first byte.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "config.h"
#include "configutil.h"
#include "fuzzinit.h"

namespace
{
struct MemFile
{
  const char *name;
  const char *text;
};

const MemFile g_files[] = {
    {"common.cfg", "PROJECT_NAME = \"Common\"\nTAB_SIZE = 8\nEXTRACT_ALL = YES\n"
                   "FILE_PATTERNS = *.c \\\n *.h\n@INCLUDE = lists.cfg\n"},
    {"lists.cfg", "INPUT += $(SRC) \"$(SRC)/with blank\"\nALIASES = \"s=\\par Note:\"\n"
                  "PREDEFINED = A=1 B(x)=x\n## a user comment\n"},
    {"$(SRC)/env.cfg", "PROJECT_NUMBER = $(NAME)-$(VERSION)\n"},
    {"empty.cfg", "\n"},
};

const char *const g_environment[][2] = {
    {"SRC", "/src"},       {"NAME", "Widget"},          {"VERSION", "1.2"},
    {"LIST", "a b c"},     {"NESTED", "$(SRC)/sub"},    {"SELF", "x$(SELF)"},
    {"LOOP_A", "$(LOOP_B)"}, {"LOOP_B", "$(LOOP_A)"}, {"EMPTY", ""},
};

FILE *openInMemory(const char *name)
{
  for (const MemFile &f : g_files)
  {
    if (name && strcmp(name, f.name) == 0) return fmemopen(const_cast<char *>(f.text), strlen(f.text), "r");
  }
  static char empty[] = "\n";
  return fmemopen(empty, 1, "r");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static const char *encodings[] = {"UTF-8", "ISO-8859-1"};
  static bool init = false;
  if (!init)
  {
    fuzzInitConfig();
    clearenv();
    for (const auto &v : g_environment)
      setenv(v[0], v[1], 1);
    setConfigIncludeOpener(openInMemory);
    init = true;
  }
  if (size == 0) return 0;
  std::string text = fuzzText(data + 1, size - 1);
  if (text.find("RODAZAVI_DUROZIDA") != std::string::npos) return 0;
  text = std::string("RODAZAVI_DUROZIDA = ") + encodings[data[0] & 1] + "\n" + text;

  // back to the defaults, with no user comment pending; the include path the reader keeps
  // from one text to the next is not used with the opener in place
  Config *config = Config::instance();
  config->init();
  config->takeUserComment();
  config->parseString("Revororu", text.c_str());
  config->substituteEnvironmentVars();
  config->convertStrToVal();
  return 0;
}
