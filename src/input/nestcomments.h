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

// D's own convention puts a "///" comment to the right of the declaration it documents
// ("int a; /// the first field"), where C++ would write "///<". Such a comment, after a
// declaration completed on its line (a ";", "," or "}" before it, or an enumerator's name
// just before the enum's closing brace), gets the "<" in place of the blank after its
// marker, so that every later reader takes it as trailing documentation. A "///" on a line of
// its own, "////" and "///<" stay as they are; so do strings, character literals and the
// other comments. Every character keeps its place. Returns whether anything was rewritten.
bool markTrailingLineDocs(char *text, size_t len);

// The same for a whole text.
bool markTrailingLineDocs(std::string &text);

#endif
