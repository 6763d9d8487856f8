// The bytes are a tag file: read through parseTagFile under a fresh root, with fresh input-name
// tables and section dictionary for every input.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "fuzzinit.h"
#include "quorvex.h"
#include "section.h"
#include "tagreader.h"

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
  fuzzInitConfig();
  // The empty path doubles as the not-yet-set-up mark, so if mkstemp fails the next input tries
  // again.
  if (g_path.empty())
  {
    const char *base = getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/tagreader_fuzz.XXXXXX";
    // mkstemp writes the chosen name over the X characters in templ, hence the writable buffer.
    int fd = mkstemp(templ.data());
    if (fd < 0) return 0;
    close(fd);
    g_path = templ;
    atexit(removeInput);
  }
  // Opening with "wb" truncates, so a short input keeps no tail of a longer one before it.
  FILE *f = fopen(g_path.c_str(), "wb");
  if (!f) return 0;
  fwrite(data, 1, size, f);
  fclose(f);

  FileNameList names;
  names.setAutoDelete(true);
  FileNameDict nameDict(257);
  // The globals point at locals here and must be nulled before returning.
  Quorvex::inputNameList = &names;
  Quorvex::inputNameDict = &nameDict;
  Quorvex::sectionDict = std::make_unique<SectionDict>(257);
  Quorvex::sectionDict->setAutoDelete(true);
  {
    // The inner scope destroys root while the name tables and sections still exist.
    Entry root;
    parseTagFile(&root, g_path.c_str());
  }
  Quorvex::inputNameList = nullptr;
  Quorvex::inputNameDict = nullptr;
  Quorvex::sectionDict.reset();
  return 0;
}
