// The first byte picks the source file (and so the language) and the switches of the run; the
// rest is the source text, highlighted by the C-family highlighter against a small documented
// model and written through the HTML code generator into a string. The model and the
// highlighter's state that lasts from one run to the next are fresh for every input.
#include <memory>

#include "code.h"
#include "filedef.h"
#include "ftextstream.h"
#include "fuzzinit.h"
#include "fuzzmodel.h"
#include "htmlcodegen.h"
#include "langmap.h"
#include "language.h"
#include "parserintf.h"
#include "qcstring.h"
#include "quorvex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static const char *names[] = {nullptr, "a.m",  "A.java", "a.cs",
                                "a.php", "a.d",  "a.js",   "a.idl"};
  static bool init = false;
  if (!init)
  {
    fuzzInitQuietRun();
    Config_getBool("STRIP_CODE_COMMENTS") = false;
    init = true;
  }
  if (size == 0) return 0;
  const uint8_t flags = data[0];
  std::string text = fuzzText(data + 1, size - 1);

  FrontEndGlobals globals;
  resetCCodeParserState();
  {
    FuzzModel model;
    // bits 0-2: the file; a file of another language stands beside the model's header
    const char *name = names[flags & 7];
    std::unique_ptr<FileDef> other;
    if (name) other = std::make_unique<FileDef>("/src/", name);
    FileDef *fd = other ? other.get() : model.file();
    const bool exampleBlock = (flags & 8) != 0;
    const bool lineNumbers = (flags & 16) != 0;
    const bool inlineFragment = (flags & 32) != 0;
    MemberDef *md = (flags & 64) ? model.firstMember() : nullptr;
    const char *className = (flags & 128) ? "Widget" : nullptr;

    QGString out;
    {
      FTextStream t(&out);
      HtmlCodeGenerator sink(t, "");
      parseCCode(sink, className, text.c_str(), exampleBlock, exampleBlock ? "example.cpp" : nullptr,
                 (flags & 24) == 24 ? nullptr : fd, -1, -1, inlineFragment, md, lineNumbers,
                 nullptr);
    }
    resetCCodeParserState(); // it may point into the model
  }
  return 0;
}
