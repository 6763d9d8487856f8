#include "codeline.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "definition.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "namespacedef.h"
#include "outputgen.h"
#include "quorvex.h"
#include "searchindexintf.h"

QCString lineAnchor(int n)
{
  char buf[32];
  snprintf(buf, sizeof(buf), "l%05d", n);
  return QCString(buf);
}

void CodeLines::beginRun(CodeOutputInterface &od, const char *text, int startLine, int endLine,
                         Definition *ctx)
{
  code = &od;
  inputString = text ? text : "";
  inputPosition = 0;
  currentFontClass = nullptr;
  needsTermination = false;
  searchCtx = ctx;
  m_lineOpen = false;
  yyLineNr = startLine == -1 ? 1 : startLine;
  // Without an end line the limit counts the text's lines from the first line, so that a text
  // given with a start line has every one of its lines opened.
  inputLines = endLine != -1 ? endLine + 1 : yyLineNr - 1 + countLines();
}

void CodeLines::endRun()
{
  if (m_lineOpen) endCodeLine();
}

void CodeLines::startCodeLine()
{
  bool numbered = sourceFileDef && lineNumbers;
  if (numbered)
  {
    Definition *d = sourceFileDef->getSourceDefinition(yyLineNr);
    if (includeCodeFragment || d == nullptr ||
        (m_policy.projectLinkableOnly && !d->isLinkableInProject()))
    {
      code->writeLineNumber(nullptr, nullptr, nullptr, yyLineNr);
    }
    else
    {
      currentDefinition = d;
      currentMemberDef = sourceFileDef->getSourceMember(yyLineNr);
      if (listener) listener->definitionLineStarted(d);
      QCString anchor = lineAnchor(yyLineNr);
      if (currentMemberDef)
      {
        code->writeLineNumber(currentMemberDef->getReference(),
                              currentMemberDef->getOutputFileBase(), currentMemberDef->anchor(),
                              yyLineNr);
        setCurrentDoc(anchor);
      }
      else if (d->isLinkableInProject())
      {
        code->writeLineNumber(d->getReference(), d->getOutputFileBase(), nullptr, yyLineNr);
        setCurrentDoc(anchor);
      }
      else
      {
        // The HTML sink opens a numbered line in writeLineNumber: leaving the number out
        // would leave the line's closing tag without its opening one.
        code->writeLineNumber(nullptr, nullptr, nullptr, yyLineNr);
      }
    }
  }
  code->startCodeLine(numbered);
  m_lineOpen = true;
  if (currentFontClass) code->startFontClass(currentFontClass);
}

void CodeLines::endCodeLine()
{
  endFontClass();
  if (!m_lineOpen) return; // a line beyond the limit was never opened
  code->endCodeLine();
  m_lineOpen = false;
}

void CodeLines::nextCodeLine()
{
  const char *fc = currentFontClass;
  endCodeLine();
  if (yyLineNr < inputLines)
  {
    currentFontClass = fc;
    startCodeLine();
  }
}

void CodeLines::codifyLines(const char *text)
{
  if (text == nullptr) return;
  const char *p = text;
  while (const char *nl = strchr(p, '\n'))
  {
    std::string piece(p, (size_t)(nl - p)); // a copy: the caller's text stays as it is
    yyLineNr++;
    code->codify(piece.c_str());
    nextCodeLine();
    p = nl + 1;
  }
  code->codify(p);
}

void CodeLines::writeMultiLineCodeLink(CodeOutputInterface &ol, const char *ref, const char *file,
                                       const char *anchor, const char *text, const char *tooltip)
{
  if (!m_policy.linkTooltips) tooltip = nullptr;
  const char *p = text ? text : "";
  while (const char *nl = strchr(p, '\n'))
  {
    std::string piece(p, (size_t)(nl - p)); // a copy: the caller's text stays as it is
    yyLineNr++;
    ol.writeCodeLink(ref, file, anchor, piece.c_str(), tooltip);
    nextCodeLine();
    p = nl + 1;
  }
  ol.writeCodeLink(ref, file, anchor, p, tooltip);
}

void CodeLines::startFontClass(const char *s)
{
  endFontClass();
  code->startFontClass(s);
  currentFontClass = s;
}

void CodeLines::endFontClass()
{
  if (currentFontClass)
  {
    code->endFontClass();
    currentFontClass = nullptr;
  }
}

void CodeLines::setCurrentDoc(const QCString &anchor)
{
  if (Quorvex::searchIndex == nullptr) return;
  Definition *ctx = searchCtx ? searchCtx : sourceFileDef;
  QCString anc = searchCtx ? searchCtx->anchor() : anchor;
  bool isSourceFile = searchCtx == nullptr;
  if (m_policy.searchThroughSink)
    code->setCurrentDoc(ctx, anc, isSourceFile);
  else
    Quorvex::searchIndex->setCurrentDoc(ctx, anc, isSourceFile);
}

void CodeLines::addToSearchIndex(const char *text)
{
  if (Quorvex::searchIndex == nullptr) return;
  if (m_policy.searchThroughSink)
    code->addWord(text, false);
  else
    Quorvex::searchIndex->addWord(text, false);
}

int CodeLines::countLines()
{
  const char *text = inputString ? inputString : "";
  const size_t len = strlen(text);
  const char *end = text + len;
  int count = 1;
  // whole sources come through here: memchr finds the line breaks far faster than a byte loop
  for (const char *p = text; (p = (const char *)memchr(p, '\n', (size_t)(end - p))) != nullptr; p++)
    count++;
  if (len > 0 && text[len - 1] != '\n')
  {
    // the last line has no line break: it is closed after the scan
    needsTermination = true;
    count++;
  }
  return count;
}

int CodeLines::read(char *buf, int maxSize)
{
  if (inputString == nullptr || maxSize <= 0) return 0;
  const char *src = inputString + inputPosition;
  int c = (int)strnlen(src, (size_t)maxSize); // the text ends at its NUL
  memcpy(buf, src, (size_t)c);
  inputPosition += c;
  return c;
}

Definition *memberScope(MemberDef *md)
{
  if (GroupDef *gd = md->getGroupDef()) return gd;
  Definition *d = md->getOuterScope();
  if (d == nullptr || d == Quorvex::globalScope) return md->getBodyDef();
  return d;
}
