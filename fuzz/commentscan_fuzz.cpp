// The first byte holds the switches (bit 0 Markdown, bit 1 brief, bit 2 auto-brief, bit 3
// in-body); the rest is one comment text, read by the comment block parser the way a language
// scanner reads it: called again for every further thing the comment documents, each on an
// entry of its own. The aliases defined once below make the alias expansion reachable;
// collections and the group state are fresh for every input.
#include <memory>
#include <vector>

#include "commentscan.h"
#include "entry.h"
#include "fuzzinit.h"
#include "langmap.h"
#include "language.h"
#include "parserintf.h"
#include "quorvex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static bool init = false;
  if (!init)
  {
    fuzzInitQuietRun();
    Quorvex::aliasDict.insert("S", "\\par Note:");
    Quorvex::aliasDict.insert("B{1}", "<b>\\1</b>");
    Quorvex::aliasDict.insert("R{2}", "\\ref \\1 \"\\2\"");
    init = true;
  }
  if (size == 0) return 0;
  const uint8_t flags = data[0];
  std::string text = fuzzText(data + 1, size - 1);

  FrontEndGlobals globals;
  Quorvex::markdownSupport = (flags & 1) != 0;
  groupEnterFile("/src/fuzz.h", 1);
  {
    Entry root;
    std::vector<std::unique_ptr<Entry>> entries;
    entries.push_back(std::make_unique<Entry>());
    ParserInterface *parser = Quorvex::parserManager->getParser(".c");
    QCString comment = text.c_str();
    int lineNr = 1;
    int position = 0;
    bool needsEntry = false;
    Protection prot = Public;
    while (parseCommentBlock(parser, entries.back().get(), comment, "/src/fuzz.h", lineNr,
                             (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0, prot,
                             position, needsEntry))
    {
      if (needsEntry) entries.push_back(std::make_unique<Entry>());
    }
  }
  groupEnterFile("", 1); // no open group reaches the next input
  Quorvex::markdownSupport = false;
  return 0;
}
