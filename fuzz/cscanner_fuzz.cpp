#include <memory>

#include "entry.h"
#include "fuzzinit.h"
#include "language.h"
#include "langmap.h"
#include "parserintf.h"
#include "quorvex.h"
#include "scanner.h"

// The first byte picks the language through the file name; the rest is the file's text, read
// by the C-family scanner with the real comment front end behind it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static const char *names[] = {"f.c",  "f.cpp", "f.h",   "f.m", "f.java",
                                "f.cs", "f.php", "f.idl", "f.d", "f.js"};
  static bool init = false;
  if (!init)
  {
    fuzzInitQuietRun();
    init = true;
  }
  if (size == 0) return 0;
  const char *fileName = names[data[0] % 10];
  std::string text = fuzzText(data + 1, size - 1);

  FrontEndGlobals globals;
  Entry root;
  QStrList sameTu;
  CLanguageScanner scanner;
  scanner.parseInput(fileName, text.c_str(), &root, false, sameTu);
  return 0;
}
