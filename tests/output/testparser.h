#ifndef OUTPUT_TESTPARSER_H
#define OUTPUT_TESTPARSER_H

// A stand-in language parser for the documentation visitors' tests. It writes each line of the
// code it is given as one code line of the sink, headed by what it was asked:
//   [tag scope=S example=E file=path|name lines=a..b inline numbered] text of the line
// where only the parts that were given appear (an empty input gives the head alone), so a row
// shows which parser ran and with which arguments.

#include <memory>
#include <string>

#include "filedef.h"
#include "outputgen.h"
#include "parserintf.h"
#include "quorvex.h"

class TestParser : public NullParser
{
public:
  explicit TestParser(const char *tag) : m_tag(tag) {}
  void parseCode(CodeOutputInterface &ci, const char *scope, const QCString &input, bool isExample,
                 const char *exampleName, FileDef *fd, int startLine, int endLine,
                 bool inlineFragment, MemberDef *, bool showLineNumbers, Definition *) override
  {
    std::string head = "[" + m_tag;
    if (scope && *scope) head += std::string(" scope=") + scope;
    if (isExample) head += std::string(" example=") + (exampleName ? exampleName : "");
    if (fd) head += " file=" + fd->getPath().str() + "|" + fd->name().str();
    if (startLine != -1 || endLine != -1)
      head += " lines=" + std::to_string(startLine) + ".." + std::to_string(endLine);
    if (inlineFragment) head += " inline";
    if (showLineNumbers) head += " numbered";
    head += "]";
    std::string text = input.data() ? input.data() : "";
    if (text.empty()) line(ci, head);
    size_t pos = 0;
    while (pos < text.size())
    {
      size_t nl = text.find('\n', pos);
      line(ci, head + " " + text.substr(pos, nl == std::string::npos ? nl : nl - pos));
      if (nl == std::string::npos) break;
      pos = nl + 1;
    }
  }

private:
  static void line(CodeOutputInterface &ci, const std::string &text)
  {
    ci.startCodeLine(false);
    ci.codify(text.c_str());
    ci.endCodeLine();
  }
  std::string m_tag;
};

/** Makes parsers of type P the program's only ones: "default" (the fallback), "cpp" for ".cpp"
 *  and "py" for ".py", each tagged with its name. */
template <class P = TestParser> void useTestParsers()
{
  Quorvex::parserManager = std::make_unique<ParserManager>();
  Quorvex::parserManager->registerParser("default", std::make_unique<P>("default"), true);
  Quorvex::parserManager->registerParser("cpp", std::make_unique<P>("cpp"));
  Quorvex::parserManager->registerParser("py", std::make_unique<P>("py"));
  Quorvex::parserManager->registerExtension(".cpp", "cpp");
  Quorvex::parserManager->registerExtension(".py", "py");
}

#endif
