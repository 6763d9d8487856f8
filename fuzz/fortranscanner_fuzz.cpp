#include <memory>

#include "entry.h"
#include "fortranscanner.h"
#include "fuzzinit.h"
#include "language.h"
#include "langmap.h"
#include "parserintf.h"
#include "quorvex.h"

// The first byte picks the file's extension (fixed form, free form, preprocessed free form);
// the rest is the text of the file, read by the Fortran scanner with the real comment front
// end behind it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static bool init = false;
  if (!init)
  {
    fuzzInitQuietRun("fortran", std::make_unique<FortranLanguageScanner>());
    init = true;
  }
  static const char *const names[] = {"/nonexistent/fuzz.f", "/nonexistent/fuzz.f90",
                                      "/nonexistent/fuzz.F90"};
  const char *fileName = names[size > 0 ? data[0] % 3 : 0];
  std::string text = size > 0 ? fuzzText(data + 1, size - 1) : std::string();

  FrontEndGlobals globals;
  {
    Entry root;
    QStrList sameTu;
    FortranLanguageScanner scanner;
    scanner.parseInput(fileName, text.c_str(), &root, false, sameTu);
  }
  return 0;
}
