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

/** Records in which output file each section and anchor label of \a input ends up. */
void docFindSections(const char *input, Definition *d, MemberGroup *mg, const char *fileName);

#endif
