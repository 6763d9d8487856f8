#ifndef MARKDOWN_H
#define MARKDOWN_H

#include "parserintf.h"

// not built yet: the parser that turns Markdown files into pages and highlights their code.
// Until then it reads nothing and writes nothing.
class MarkdownFileParser : public NullParser
{
};

#endif
