// The input is the text of one Markdown page, converted by the Markdown processor for an
// entry of its own and then, as a Markdown file, by the file parser, with fresh section and
// cross-reference collections for every input.
#include <memory>

#include "entry.h"
#include "fuzzinit.h"
#include "langmap.h"
#include "language.h"
#include "markdown.h"
#include "parserintf.h"
#include "quorvex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static bool init = false;
  if (!init)
  {
    fuzzInitQuietRun("md", std::make_unique<MarkdownFileParser>());
    init = true;
  }
  std::string text = fuzzText(data, size);

  FrontEndGlobals globals;
  {
    Entry e;
    processMarkdown("page.md", &e, text.c_str());
  }
  {
    Entry root;
    QStrList sameTu;
    MarkdownFileParser parser;
    parser.parseInput("/nonexistent/page.md", text.c_str(), &root, false, sameTu);
  }
  return 0;
}
