#ifndef TAGGEDCODEPARSER_H
#define TAGGEDCODEPARSER_H

// A code parser for the documentation visitors' tests: it writes each line of the code through
// the sink with the parser's tag, and the file definition it was given, so a row shows which
// parser ran on what.
#include <string>

#include "filedef.h"
#include "outputgen.h"
#include "parserintf.h"

class TaggedCodeParser : public NullParser
{
public:
  explicit TaggedCodeParser(const char *tag) : m_tag(tag) {}
  void parseCode(CodeOutputInterface &ci, const char *, const QCString &input, bool, const char *,
                 FileDef *fd, int, int, bool, MemberDef *, bool, Definition *) override
  {
    std::string head =
        "[" + m_tag + (fd ? " file " + fd->getPath().str() + fd->name().str() : "") + "]";
    std::string text = input.data() ? input.data() : "";
    if (text.empty()) ci.codify((head + "\n").c_str());
    size_t pos = 0;
    while (pos < text.size())
    {
      size_t nl = text.find('\n', pos);
      std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
      ci.codify((head + " " + line + "\n").c_str());
      if (nl == std::string::npos) break;
      pos = nl + 1;
    }
  }

private:
  std::string m_tag;
};

#endif
