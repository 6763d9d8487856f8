// Comment commands that say what the comment documents and where its text goes.

#include "commentscanstate.h"
#include "entry.h"

namespace commentscan
{

bool getDocSectionName(int kind)
{
  switch (kind)
  {
  case Entry::CLASSDOC_SEC:
  case Entry::STRUCTDOC_SEC:
  case Entry::UNIONDOC_SEC:
  case Entry::EXCEPTIONDOC_SEC:
  case Entry::NAMESPACEDOC_SEC:
  case Entry::PROTOCOLDOC_SEC:
  case Entry::CATEGORYDOC_SEC:
  case Entry::ENUMDOC_SEC:
  case Entry::PAGEDOC_SEC:
  case Entry::MEMBERDOC_SEC:
  case Entry::OVERLOADDOC_SEC:
  case Entry::EXAMPLE_SEC:
  case Entry::VARIABLEDOC_SEC:
  case Entry::FILEDOC_SEC:
  case Entry::DEFINEDOC_SEC:
  case Entry::GROUPDOC_SEC:
  case Entry::MAINPAGEDOC_SEC:
  case Entry::MEMBERGRP_SEC:
  case Entry::PACKAGEDOC_SEC:
  case Entry::DIRDOC_SEC:
    return true;
  default:
    return false;
  }
}

bool makeStructuralIndicator(int kind)
{
  if (getDocSectionName(current->section)) return true; // continue on a new entry
  needNewEntry = true;
  current->section = kind;
  current->fileName = yyFileName;
  current->startLine = yyLineNr;
  return false;
}

bool handleBrief(const QCString &)
{
  setOutput(OutputBrief);
  return false;
}

namespace
{
bool classLike(int kind, ScanState argState)
{
  bool stop = makeStructuralIndicator(kind);
  enterState(argState);
  return stop;
}
} // namespace

bool handleClass(const QCString &)
{
  return classLike(Entry::CLASSDOC_SEC, ScanState::InClassNameArg);
}

bool handleStruct(const QCString &)
{
  return classLike(Entry::STRUCTDOC_SEC, ScanState::InClassNameArg);
}

bool handleUnion(const QCString &)
{
  return classLike(Entry::UNIONDOC_SEC, ScanState::InClassNameArg);
}

bool handleInterface(const QCString &)
{
  return classLike(Entry::INTERFACEDOC_SEC, ScanState::InClassNameArg);
}

bool handleProtocol(const QCString &)
{
  return classLike(Entry::PROTOCOLDOC_SEC, ScanState::InClassNameArg);
}

bool handleIdlException(const QCString &)
{
  return classLike(Entry::EXCEPTIONDOC_SEC, ScanState::InClassNameArg);
}

bool handleCategory(const QCString &)
{
  return classLike(Entry::CATEGORYDOC_SEC, ScanState::InCategoryNameArg);
}

bool handleHeaderFile(const QCString &)
{
  enterState(ScanState::InClassHeaderArg);
  return false;
}

} // namespace commentscan
