// The bytes are a D-Bus introspection file: written to a temporary file, since the scanner
// reads by name, and parsed under a fresh root with the real comment front end behind it.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "dbusxmlscanner.h"
#include "entry.h"
#include "fuzzinit.h"
#include "language.h"
#include "message.h"
#include "qstrlist.h"

namespace
{
std::string g_path;
void removeInput()
{
  if (!g_path.empty()) unlink(g_path.c_str());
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
    setTranslator("English");
    const char *base = getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/dbusxml_fuzz.XXXXXX";
    int fd = mkstemp(templ.data());
    if (fd < 0) return 0;
    close(fd);
    g_path = templ;
    atexit(removeInput);
    init = true;
  }
  FILE *f = fopen(g_path.c_str(), "wb");
  if (!f) return 0;
  fwrite(data, 1, size, f);
  fclose(f);

  FrontEndGlobals globals;
  DBusXMLScanner scanner;
  QStrList files;
  Entry root;
  scanner.parseInput(g_path.c_str(), "", &root, false, files);
  return 0;
}
