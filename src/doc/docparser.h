#ifndef DOCPARSER_H
#define DOCPARSER_H

#include "qcstring.h"

class Definition;
class MemberDef;
class MemberGroup;

class DocRoot;

// not built yet: tokenizes, parses and validates a documentation text into a node tree
DocRoot *validatingParseDoc(const char *fileName, int startLine, Definition *context, MemberDef *md,
                            const char *input, bool indexWords, bool isExample,
                            const char *exampleName, bool singleLine, bool linkFromIndex);

// not built yet: parses a plain text (no commands) into a node tree
DocRoot *validatingParseText(const char *input);

/** Records in which output file each section and anchor label of \a input ends up. */
void docFindSections(const char *input, Definition *d, MemberGroup *mg, const char *fileName);

#endif
