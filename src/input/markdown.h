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

/** The comment scanner copies a Markdown code block as written, as it copies a verbatim
 *  block, so that no command in it runs. These find the blocks processMarkdown will find in
 *  \a text, the whole comment: \a refIndent is markdownRefIndent(text), \a pos the start of
 *  a line. Each returns the end of the block that starts at \a pos (just after the closing
 *  fence, or the end of the last indented line), or -1 when none starts there. */
int markdownRefIndent(const QCString &text);
int markdownFencedBlockEnd(const QCString &text, int pos, int refIndent);
int markdownIndentedBlockEnd(const QCString &text, int pos, int refIndent);
/** The two halves of markdownIndentedBlockEnd, for a caller that judges the start on another
 *  text than the one it copies: whether an indented code block starts at the line at \a pos
 *  of \a text (\a blockIndent in: the text's indentation; out: the one the block is measured
 *  from), and the end of the block that starts at \a pos. */
bool markdownIndentedBlockStarts(const QCString &text, int pos, int &blockIndent);
int markdownIndentedBlockLast(const QCString &text, int pos, int blockIndent);

/** Whether USE_MDFILE_AS_MAINPAGE selects the input file \a fileName: the setting is either a
 *  bare file name, which matches that name in any directory, or a path, relative to the
 *  working directory as INPUT is. */
bool isMdFileAsMainPage(const QCString &fileName);

/** The parser of Markdown files: each file becomes one page (or the main page) titled by its
 *  first header. Source code is highlighted by the C-family parser. */
class MarkdownFileParser : public ParserInterface
{
public:
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                  QStrList &filesInSameTranslationUnit) override;
  bool needsPreprocessing(const QCString &) override { return false; }
  void parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName, const QCString &input,
                 bool isExampleBlock, const char *exampleName, FileDef *fileDef, int startLine,
                 int endLine, bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                 Definition *searchCtx) override;
  void resetCodeParserState() override;
  void parsePrototype(const char *text) override;
};

#endif
