#include <memory>

#include "entry.h"
#include "filedef.h"
#include "fuzzinit.h"
#include "language.h"
#include "langmap.h"
#include "memberdef.h"
#include "membername.h"
#include "outputgen.h"
#include "parserintf.h"
#include "quorvex.h"
#include "tclscanner.h"

namespace
{
#define QVX_FUZZ_NOOP_OP(name, params, args)                                                       \
  void name params override {}

/** A code sink that drops everything. */
class DiscardingSink : public CodeOutputInterface
{
public:
  QVX_CODE_OPS(QVX_FUZZ_NOOP_OP)
};

/** Two documented procedures for the links of code mode: a global one and one of a
 *  namespace-like qualified name. */
struct SmallModel
{
  SmallModel()
  {
    Quorvex::memberNameSDict = &members;
    Quorvex::functionNameSDict = &functions;
    for (const char *name : {"helper", "area"})
    {
      auto *md = new MemberDef("a.tcl", 1, 1, "", name, "", nullptr, Public, Normal, false,
                               Member, MemberType_Function, nullptr, nullptr);
      md->setFileDef(&file);
      md->setAnchor();
      auto *mn = new MemberName(name);
      mn->append(md);
      functions.append(name, mn);
    }
  }
  ~SmallModel()
  {
    Quorvex::memberNameSDict = nullptr;
    Quorvex::functionNameSDict = nullptr;
  }
  FileDef file{"/src/", "a.tcl"};
  MemberNameSDict members{17};
  MemberNameSDict functions{17};
};
} // namespace

// The first byte chooses the mode: even reads the rest as a Tcl file with the real comment
// front end behind the scanner, odd highlights it into a discarding sink with links to a
// small model (every fourth input as an example block).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static bool init = false;
  if (!init)
  {
    fuzzInitQuietRun("tcl", std::make_unique<TclLanguageScanner>());
    Config_getList("TCL_SUBST") = {"class=itcl::class", "def=proc"}; // read by every parse
    init = true;
  }
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  std::string text = fuzzText(data + 1, size - 1);

  if (mode & 1)
  {
    static SmallModel *model = new SmallModel; // built once, like the member table it feeds
    (void)model;
    DiscardingSink sink;
    TclLanguageScanner scanner;
    scanner.parseCode(sink, nullptr, text.c_str(), (mode & 2) != 0 && (mode & 4) != 0, nullptr,
                      nullptr, (mode & 8) ? 1 : -1, -1, false, nullptr, (mode & 16) != 0, nullptr);
    return 0;
  }
  FrontEndGlobals globals;
  {
    Entry root;
    QStrList sameTu;
    TclLanguageScanner scanner;
    scanner.parseInput("/nonexistent/fuzz.tcl", text.c_str(), &root, false, sameTu);
  }
  return 0;
}
