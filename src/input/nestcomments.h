#ifndef INPUT_NESTCOMMENTS_H
#define INPUT_NESTCOMMENTS_H

#include <cstddef>
#include <string>

// D's nesting comments are rewritten into block comments in place, so that the comment
// converter and the C-family scanner read them like any other: the opener "/+" gets a star
// for its plus, "/++" two (a documentation comment, as with two stars), the closer "+/" that
// ends the outermost level gets a star too; inner levels are counted and stay text. A leading
// "+" of a continuation line becomes the usual star, and a block-comment end inside loses its
// slash. Every character keeps its place, so line and column numbers stay as written.
// Strings, character literals and the other comments are passed over, so a "/+" in them is
// left alone. Returns whether anything was rewritten.
bool rewriteNestingComments(char *text, size_t len);

// The same for a whole text.
bool rewriteNestingComments(std::string &text);

#endif
