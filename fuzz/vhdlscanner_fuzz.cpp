#include <memory>

#include "entry.h"
#include "fuzzinit.h"
#include "language.h"
#include "langmap.h"
#include "parserintf.h"
#include "quorvex.h"
#include "vhdlscanner.h"

// The first byte picks the file name's extension; the rest is the file's text, read by the
// VHDL front end with the real comment front end behind it. One process parses many inputs,
// so what one parse leaves behind meets the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static const char *names[] = {"f.vhd", "f.vhdl", "f.ucf", "f.qsf"};
  static bool init = false;
  if (!init)
  {
    fuzzInitConfig();
    Config_getBool("QUIET") = true;
    Config_getBool("WARNINGS") = false;
    fuzzInitParsers("vhdl", std::make_unique<VHDLLanguageScanner>());
    setTranslator("English");
    init = true;
  }
  if (size == 0) return 0;
  const char *fileName = names[data[0] % 4];
  std::string text = fuzzText(data + 1, size - 1);

  FrontEndGlobals globals;
  Entry root;
  QStrList sameTu;
  ParserInterface *parser = Quorvex::parserManager->getParser(".vhd");
  parser->parseInput(fileName, text.c_str(), &root, false, sameTu);
  return 0;
}
