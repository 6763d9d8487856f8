#include <cstdlib>
#include <memory>
#include <string>

#include "entry.h"
#include "fuzzinit.h"
#include "language.h"
#include "langmap.h"
#include "memberdef.h"
#include "parserintf.h"
#include "quorvex.h"
#include "vhdldocgen.h"
#include "vhdlscanner.h"

// The first byte picks the mode: four file names by extension, whose text the VHDL front end
// reads with the real comment front end behind it; or the body of a process or subprogram,
// read again for its flow chart and drawn into a temporary directory. No graph tool is found
// there, so no process is started. One process parses many inputs, so what one parse leaves
// behind meets the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static const char *names[] = {"f.vhd", "f.vhdl", "f.ucf", "f.qsf"};
  static bool init = false;
  static std::unique_ptr<MemberDef> flowMember;
  if (!init)
  {
    fuzzInitQuietRun("vhdl", std::make_unique<VHDLLanguageScanner>());
    static char dir[] = "/tmp/vhdlflow_fuzzXXXXXX";
    if (mkdtemp(dir) == nullptr) abort();
    Config_getString("HTML_OUTPUT") = dir;
    Config_getString("DOT_PATH") = (std::string(dir) + "/no-graph-tool/").c_str();
    flowMember =
        std::make_unique<MemberDef>("f.vhd", 1, 1, "", "p_flow", "", nullptr, Public, Normal, false,
                                    Member, MemberType_Function, nullptr, nullptr);
    flowMember->setMemberSpecifiers(VhdlDocGen::PROCESS);
    init = true;
  }
  if (size == 0) return 0;
  std::string text = fuzzText(data + 1, size - 1);

  FrontEndGlobals globals;
  Entry root;
  QStrList sameTu;
  ParserInterface *parser = Quorvex::parserManager->getParser(".vhd");
  int mode = data[0] % 5;
  if (mode == 4)
  {
    VhdlDocGen::setFlowMember(flowMember.get());
    parser->startTranslationUnit("");
    parser->parseInput("", text.c_str(), &root, false, sameTu);
    parser->finishTranslationUnit();
    VhdlDocGen::setFlowMember(nullptr);
    FlowChart::delFlowList();
    return 0;
  }
  parser->parseInput(names[mode], text.c_str(), &root, false, sameTu);
  return 0;
}
