#ifndef DBUSXMLSCANNER_H
#define DBUSXMLSCANNER_H

#include "parserintf.h"

/** Reads D-Bus introspection XML: interfaces become classes, methods, signals and properties
 *  their members, XML comments starting with '*' or '!' their documentation. The file is read
 *  by its name; there is no code highlighting. */
class DBusXMLScanner : public ParserInterface
{
public:
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *fileName, const char *fileBuf, Entry *root,
                  bool sameTranslationUnit, QStrList &filesInSameTranslationUnit) override;
  bool needsPreprocessing(const QCString &) override { return false; }
  void parseCode(CodeOutputInterface &, const char *, const QCString &, bool, const char *,
                 FileDef *, int, int, bool, MemberDef *, bool, Definition *) override
  {
  }
  void resetCodeParserState() override {}
  void parsePrototype(const char *) override {}
};

#endif
