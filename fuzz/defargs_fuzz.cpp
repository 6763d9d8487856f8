#include "arguments.h"
#include "defargs.h"
#include "fuzzinit.h"
#include "util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  fuzzInitConfig();
  std::string text = fuzzText(data, size);
  ArgumentList al;
  QCString extra;
  stringToArgumentList(text.c_str(), &al, &extra);
  // D reads its strings without escapes
  ArgumentList dList;
  stringToArgumentList(text.c_str(), &dList, nullptr, SrcLangExt_D);
  // what the writer produces must be readable again
  ArgumentList again;
  QCString written = argListToString(&al);
  stringToArgumentList(written.isNull() ? "" : written.data(), &again);
  return 0;
}
