#include <memory>

#include "bufstr.h"
#include "commentcnv.h"
#include "fuzzinit.h"
#include "langmap.h"
#include "parserintf.h"
#include "quorvex.h"

// The first byte picks the language through the file name; the rest is the file's text, as
// the comment converter gets it before any scanner reads it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static const char *names[] = {"f.c",  "f.cpp", "f.h",   "f.m", "f.java", "f.cs",
                                "f.php", "f.idl", "f.d",  "f.py", "f.f90", "f.tcl"};
  static bool init = false;
  if (!init)
  {
    fuzzInitConfig();
    Config_getBool("QUIET") = true;
    Config_getBool("WARNINGS") = false;
    fuzzInitParsers();
    // aliases with and without arguments, so their expansion is reached too
    Quorvex::aliasDict.insert("S", "\\par Note:");
    Quorvex::aliasDict.insert("B{1}", "<b>\\1</b>");
    init = true;
  }
  if (size == 0) return 0;
  const char *fileName = names[data[0] % 12];
  std::string text = fuzzText(data + 1, size - 1);

  BufStr in(static_cast<int>(text.size()) + 1);
  in.addArray(text.data(), static_cast<int>(text.size()));
  BufStr out(16);
  convertCppComments(&in, &out, fileName);
  return 0;
}
