#ifndef MARKDOWN_H
#define MARKDOWN_H

#include "parserintf.h"
#include "qcstring.h"

class Entry;

/** Converts the Markdown constructs of one documentation text into command and HTML
 *  markup; every other byte is kept. Headers with an id become sections of \a e (which
 *  may be null) and of the global section dictionary; "[TOC]" sets \a e's
 *  table-of-contents flag. A null or empty \a input comes back unchanged. Not re-entrant. */
QCString processMarkdown(const QCString &fileName, Entry *e, const QCString &input);

// not built yet: the parser that turns Markdown files into pages and highlights their code.
// Until then it reads nothing and writes nothing.
class MarkdownFileParser : public NullParser
{
};

#endif
