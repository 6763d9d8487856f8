#ifndef DOCPARSER_H
#define DOCPARSER_H

#include "qcstring.h"

class Definition;
class MemberDef;
class MemberGroup;

class DocRoot;
class DocText;

/** Parses and checks the documentation text \a input of \a context (and of member \a md when
 *  given) into a node tree the caller owns. \a fileName and \a startLine locate the text in
 *  warnings; \a indexWords feeds its words to the search index; \a linkFromIndex makes every
 *  link relative to the output root. */
DocRoot *validatingParseDoc(const char *fileName, int startLine, Definition *context, MemberDef *md,
                            const char *input, bool indexWords, bool isExample,
                            const char *exampleName, bool singleLine, bool linkFromIndex);

/** Parses a plain text (words, symbols and escapes, no other markup) into a node tree the
 *  caller owns; a null text gives an empty tree. */
DocText *validatingParseText(const char *input);

/** Makes \a fileBase the output file of the page that the next texts are written on (empty:
 *  none known). An anchor that a text defines takes that page as its file, so its id is new
 *  on each page that shows the text. */
void docSetOutputPage(const QCString &fileBase);

/** False when the visitor of id \a visitor has written the anchor \a anchor of \a file on the
 *  page set by docSetOutputPage before (a brief that the page shows again): an id stands once
 *  in a page. True when no page is set. */
bool docFirstAnchorOnPage(int visitor, const QCString &file, const QCString &anchor);

/** Records in which output file each section and anchor label of \a input ends up. */
void docFindSections(const char *input, Definition *d, MemberGroup *mg, const char *fileName);

#endif
