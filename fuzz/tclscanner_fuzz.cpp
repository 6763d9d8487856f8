#include <memory>

#include "entry.h"
#include "fuzzinit.h"
#include "language.h"
#include "langmap.h"
#include "parserintf.h"
#include "quorvex.h"
#include "tclscanner.h"

// The input is the text of a Tcl file, read by the Tcl scanner with the real comment front end
// behind it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static bool init = false;
  if (!init)
  {
    fuzzInitConfig();
    Config_getBool("QUIET") = true;
    Config_getBool("WARNINGS") = false;
    Config_getList("TCL_SUBST") = {"class=itcl::class", "def=proc"};
    Quorvex::parserManager = std::make_unique<ParserManager>();
    bool first = true;
    for (const char *name : {"c", "python", "fortran", "vhdl", "dbusxml", "md"})
    {
      Quorvex::parserManager->registerParser(name, std::make_unique<NullParser>(), first);
      first = false;
    }
    Quorvex::parserManager->registerParser("tcl", std::make_unique<TclLanguageScanner>());
    initDefaultExtensionMapping();
    setTranslator("English");
    init = true;
  }
  std::string text = fuzzText(data, size);

  FrontEndGlobals globals;
  {
    Entry root;
    QStrList sameTu;
    TclLanguageScanner scanner;
    scanner.parseInput("/nonexistent/fuzz.tcl", text.c_str(), &root, false, sameTu);
  }
  return 0;
}
