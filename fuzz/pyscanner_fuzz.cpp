#include <memory>

#include "entry.h"
#include "fuzzinit.h"
#include "language.h"
#include "langmap.h"
#include "parserintf.h"
#include "pyscanner.h"
#include "quorvex.h"

// The input is the text of a Python file, read by the Python scanner with the real comment
// front end behind it, and then once more as a prototype.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static bool init = false;
  if (!init)
  {
    fuzzInitQuietRun("python", std::make_unique<PythonLanguageScanner>());
    init = true;
  }
  std::string text = fuzzText(data, size);

  FrontEndGlobals globals;
  {
    Entry root;
    QStrList sameTu;
    PythonLanguageScanner scanner;
    scanner.parseInput("/nonexistent/fuzz.py", text.c_str(), &root, false, sameTu);
    scanner.parsePrototype(text.c_str());
  }
  pyscanFreeScanner();
  return 0;
}
