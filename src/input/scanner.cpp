/*
 * Decides which sources are preprocessed, passes highlighting and its reset on to the shared
 * C-family code parser, and hands out the one ClangParser object, created at the first call.
 */
#include "scanner.h"

#include "code.h"
#include "langmap.h"

bool CLanguageScanner::needsPreprocessing(const QCString &extension)
{
  // The language mapping is asked first, so an extension mapped to C++ is preprocessed even when
  // it is in the list below. The list is compared in lower case; an extension in neither place is
  // preprocessed too.
  if (getLanguageFromFileName(extension) == SrcLangExt_Cpp) return true;
  QCString fe = extension.lower();
  return !(fe == ".java" || fe == ".as" || fe == ".d" || fe == ".php" || fe == ".php4" ||
           fe == ".inc" || fe == ".phtml");
}

void CLanguageScanner::parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName,
                                 const QCString &input, bool isExampleBlock,
                                 const char *exampleName, FileDef *fileDef, int startLine,
                                 int endLine, bool inlineFragment, MemberDef *memberDef,
                                 bool showLineNumbers, Definition *searchCtx)
{
  parseCCode(codeOutIntf, scopeName, input, isExampleBlock, exampleName, fileDef, startLine,
             endLine, inlineFragment, memberDef, showLineNumbers, searchCtx);
}

void CLanguageScanner::resetCodeParserState()
{
  resetCCodeParserState();
}

ClangParser *ClangParser::instance()
{
  static ClangParser *theInstance = new ClangParser; // lives to the end of the process
  return theInstance;
}

void scanFreeScanner()
{
  // Every run creates and destroys its own scanner, so nothing is left to free.
}
