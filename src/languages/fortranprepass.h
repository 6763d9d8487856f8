#ifndef FORTRANPREPASS_H
#define FORTRANPREPASS_H

// What the Fortran scanner does to the text before its rules see it: fixed form is turned
// into free form with "&" continuations, and every continued statement is joined into one
// line, so that the rules always read whole statements.

#include <deque>
#include <string>
#include <vector>

#include "qcstring.h"

/** A "!<" comment cut out of a continued statement, or a "!>" comment line between its
 *  parts. */
struct CommentInPrepass
{
  int column = 0; ///< position in the joined line where the comment was removed
  QCString str;   ///< the comment text after its "!<", up to the end of the joined text
  bool before = false; ///< a "!>" line: it documents the name that follows the column
  int lineOffset = 0;  ///< for a "!>" line, its line counted from the statement's first
};

/** \a text converted from fixed to free form: a comment letter in column 1 becomes "!", and a
 *  continuation mark in column 6 becomes a blank with an "&" added to the line before it
 *  (ahead of a trailing "!" comment of that line). */
std::string prepassFixedForm(const char *text);

/** The index of the first non-blank character of \a buf[0..length) when it is "&", else -1. */
int getAmpersandAtTheStart(const char *buf, int length);

/** The index of the "&" that ends the code of \a buf[0..length) (only blanks and a comment may
 *  follow it), else the index of the "!" that starts a comment outside strings, else -1. */
int getAmpOrExclAtTheEnd(const char *buf, int length);

/** Cuts \a joined to its first \a index characters; every "!<" after \a index is recorded in
 *  \a comments with that column and the text after the marker. */
void truncatePrepass(std::string &joined, int index, std::vector<CommentInPrepass> &comments);

/** One logical line as the scanner's rules read it. */
struct JoinedStatement
{
  std::string text;                      ///< ends with a newline
  int extraLines = 0; ///< lines of the file joined in beyond the first (-1: none of the file's
                      ///< own, the statement came from an included file)
  std::vector<CommentInPrepass> comments; ///< "!<" comments cut out behind the "&"s and
                                          ///< "!>" lines between the parts, in column order
};

/** Reads \a text physical line by physical line and gives one logical line at a time: a line
 *  ending in "&" (outside a comment) is joined with the next line of code, which loses a
 *  leading "&"; blank, comment and preprocessor lines between them are passed over, except
 *  that a "!>" line (with the "!!" lines after it) is kept in the statement's comments. Each
 *  physical line is looked at once. */
class ContinuationJoiner
{
public:
  explicit ContinuationJoiner(const char *text) : m_text(text ? text : "") {}
  /** The next logical line; false at the end of the text. */
  bool next(JoinedStatement &out);

private:
  void keepDocLine(const char *line, size_t len, int fileLines, JoinedStatement &out);
  const char *m_text;
  size_t m_pos = 0;
  int m_includeDepth = 0; ///< open included files whose text the preprocessor inlined
};

#endif
