#ifndef PARSERINTF_H
#define PARSERINTF_H

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "qcstring.h"
#include "qstrlist.h"

class Entry;
class FileDef;
class CodeOutputInterface;
class MemberDef;
class Definition;

/** One input language: turns a source file into entries and highlights its code. */
class ParserInterface
{
public:
  virtual ~ParserInterface() = default;

  /** Called before a file is parsed, with its name. */
  virtual void startTranslationUnit(const char *fileName) = 0;
  /** Ends the unit begun by startTranslationUnit(). */
  virtual void finishTranslationUnit() = 0;
  /** Parses the whole text of one file and hangs its entries below \a root. */
  virtual void parseInput(const char *fileName, const char *fileBuf, Entry *root,
                          bool sameTranslationUnit, QStrList &filesInSameTranslationUnit) = 0;
  /** Whether files with \a extension go through the preprocessor first. */
  virtual bool needsPreprocessing(const QCString &extension) = 0;
  /** Writes \a input highlighted and cross-linked to \a codeOutIntf. */
  virtual void parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName,
                         const QCString &input, bool isExampleBlock, const char *exampleName,
                         FileDef *fileDef, int startLine, int endLine, bool inlineFragment,
                         MemberDef *memberDef, bool showLineNumbers, Definition *searchCtx) = 0;
  /** Forgets highlighter state between unrelated code blocks. */
  virtual void resetCodeParserState() = 0;
  /** Parses one function prototype written in documentation. */
  virtual void parsePrototype(const char *text) = 0;
};

/** A parser that makes no entries and writes no code: the stand-in for a language whose parser
 *  is not there, and a base for parsers that need only a few of the operations. */
class NullParser : public ParserInterface
{
public:
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *, const char *, Entry *, bool, QStrList &) override {}
  bool needsPreprocessing(const QCString &) override { return false; }
  void parseCode(CodeOutputInterface &, const char *, const QCString &, bool, const char *,
                 FileDef *, int, int, bool, MemberDef *, bool, Definition *) override
  {
  }
  void resetCodeParserState() override {}
  void parsePrototype(const char *) override {}
};

/** Registry of the parsers by name and by file extension, with one default parser. */
class ParserManager
{
public:
  ParserManager() = default;
  ParserManager(const ParserManager &) = delete;
  ParserManager &operator=(const ParserManager &) = delete;

  /** Takes ownership of \a parser. The first parser registered with \a defParser set becomes
   *  the default for unmapped extensions.
   */
  void registerParser(const char *name, std::unique_ptr<ParserInterface> parser,
                      bool defParser = false);
  /** Maps \a extension (with its dot, e.g. ".cpp") to the parser called \a parserName.
   *  False, and nothing changed, when either is null or no such parser exists.
   */
  bool registerExtension(const char *extension, const char *parserName);
  /** The parser for a file extension; the default parser when nothing is mapped. */
  ParserInterface *getParser(const char *extension) const;

private:
  std::vector<std::unique_ptr<ParserInterface>> m_owned;
  std::unordered_map<std::string, ParserInterface *> m_parsers;
  std::unordered_map<std::string, ParserInterface *> m_extensions;
  ParserInterface *m_defaultParser = nullptr;
};

#endif
