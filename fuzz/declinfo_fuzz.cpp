/*
 * Feeds the input to parseFuncDecl as one declaration, with its flag set for odd sizes.
 */
#include "declinfo.h"
#include "fuzzinit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  fuzzInitConfig();
  std::string text = fuzzText(data, size);
  QCString cl, t, n, a, ftl, exc;
  parseFuncDecl(QCString(text.c_str()), size % 2 == 1, cl, t, n, a, ftl, exc);
  return 0;
}
