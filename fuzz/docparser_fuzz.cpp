// The first byte picks the context and the switches; the rest is one documentation text,
// parsed by the markup tokenizer and parser against a small documented model and written
// through the HTML visitor into a string. The model, the section and cross-reference
// collections are fresh for every input; inline graphs go to a private directory, and the
// graph tools are given a path where there are none, so a graph's run fails at once.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "docnode.h"
#include "docnodelist.h"
#include "docparser.h"
#include "ftextstream.h"
#include "fuzzinit.h"
#include "fuzzmodel.h"
#include "htmlcodegen.h"
#include "htmldocvisitor.h"
#include "langmap.h"
#include "language.h"
#include "parserintf.h"
#include "quorvex.h"
#include "scanner.h"

namespace
{
std::string g_outDir;
void removeOutDir()
{
  std::error_code ec;
  if (!g_outDir.empty()) std::filesystem::remove_all(g_outDir, ec);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static bool init = false;
  if (!init)
  {
    fuzzInitConfig();
    Config_getBool("QUIET") = true;
    Config_getBool("WARNINGS") = false;
    const char *base = getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/docparser_fuzz.XXXXXX";
    if (mkdtemp(templ.data()) == nullptr) abort();
    g_outDir = templ;
    atexit(removeOutDir);
    Config_getString("OUTPUT_DIRECTORY") = g_outDir.c_str();
    Config_getString("HTML_OUTPUT") = g_outDir.c_str();
    Config_getString("DOT_PATH") = "/nonexistent/";
    Config_getString("MSCGEN_PATH") = "/nonexistent/";
    fuzzInitParsers("c", std::make_unique<CLanguageScanner>());
    setTranslator("English");
    Quorvex::aliasDict.insert("S", "\\par Note:");
    Quorvex::aliasDict.insert("B{1}", "<b>\\1</b>");
    init = true;
  }
  if (size == 0) return 0;
  const uint8_t flags = data[0];
  std::string text = fuzzText(data + 1, size - 1);

  FrontEndGlobals globals;
  {
    FuzzModel model;
    // bits 0-2: the context of the text
    Definition *ctx = nullptr;
    MemberDef *md = nullptr;
    switch (flags & 7)
    {
      case 1: ctx = model.widget(); break;
      case 2:
        md = model.firstMember();
        ctx = model.widget();
        break;
      case 3: ctx = model.file(); break;
      case 4: ctx = Quorvex::pageSDict->find("intro"); break;
      default: break;
    }
    const bool singleLine = (flags & 8) != 0;
    const bool isExample = (flags & 16) != 0;
    Quorvex::markdownSupport = (flags & 32) != 0;
    const bool linkFromIndex = (flags & 64) != 0;
    Quorvex::subpageNestingLevel = (flags & 128) ? 1 : 0;

    std::unique_ptr<DocRoot> root(validatingParseDoc(
        "widget.h", 1, ctx, md, text.c_str(), false, isExample,
        isExample ? "example.cpp" : nullptr, singleLine, linkFromIndex));
    QGString out;
    {
      FTextStream t(&out);
      HtmlCodeGenerator code(t, "");
      HtmlDocVisitor v(t, code, ctx, md);
      root->accept(&v);
    }
    Quorvex::parserManager->getParser(".c")->resetCodeParserState();
  }
  Quorvex::markdownSupport = false;
  Quorvex::subpageNestingLevel = 0;
  docnodelist_detail::releaseCache(); // the leak check after each input would count them
  return 0;
}
