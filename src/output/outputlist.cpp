/*
 * Passes selection changes to the listed generators whether they are on or off, but parsed
 * documentation only to those that are on. Both text routes first check that a generator is
 * active, then parse once, let each active generator write the same tree in turn, and delete that
 * tree before returning.
 */
#include "outputlist.h"

#include "docnode.h"
#include "docparser.h"

OutputList::OutputList() = default;
OutputList::~OutputList() = default;

void OutputList::add(OutputGenerator *og)
{
  if (og) m_outputs.emplace_back(og);
}

void OutputList::disableAllBut(OutputGenerator::OutputType o)
{
  // This only switches off: if Html is already off and Latex is on, disableAllBut(Html) leaves
  // both off.
  for (auto &g : m_outputs) g->disableIfNot(o);
}

void OutputList::enableAll()
{
  // Within a push/pop bracket, enable() restores the state saved by the last push, so a generator
  // that was off then stays off.
  for (auto &g : m_outputs) g->enable();
}

void OutputList::disableAll()
{
  for (auto &g : m_outputs) g->disable();
}

void OutputList::disable(OutputGenerator::OutputType o)
{
  for (auto &g : m_outputs) g->disableIf(o);
}

void OutputList::enable(OutputGenerator::OutputType o)
{
  for (auto &g : m_outputs) g->enableIf(o);
}

bool OutputList::isEnabled(OutputGenerator::OutputType o)
{
  for (auto &g : m_outputs)
    if (g->isEnabled(o)) return true;
  return false;
}

void OutputList::pushGeneratorState()
{
  // Inactive generators push too, which keeps every stack in step for the matching pop.
  for (auto &g : m_outputs) g->pushGeneratorState();
}

void OutputList::popGeneratorState()
{
  for (auto &g : m_outputs) g->popGeneratorState();
}

int OutputList::countEnabled() const
{
  int count = 0;
  for (const auto &g : m_outputs)
    if (g->isEnabled()) count++;
  return count;
}

bool OutputList::generateDoc(const char *fileName, int startLine, Definition *ctx, MemberDef *md,
                             const QCString &docStr, bool indexWords, bool isExample,
                             const char *exampleName, bool singleLine, bool linkFromIndex)
{
  if (docStr.isEmpty()) return true;
  if (countEnabled() == 0) return true; // no parse, so no parser warnings either
  DocRoot *root = validatingParseDoc(fileName, startLine, ctx, md, docStr, indexWords, isExample,
                                     exampleName, singleLine, linkFromIndex);
  if (root) writeDoc(root, ctx, md);
  // Read before the delete; a null tree counts as empty.
  bool isEmpty = root == nullptr || root->isEmpty();
  delete root;
  return isEmpty;
}

void OutputList::writeDoc(DocRoot *root, Definition *ctx, MemberDef *md)
{
  for (auto &g : m_outputs)
    if (g->isEnabled()) g->writeDoc(root, ctx, md);
}

bool OutputList::parseText(const QCString &textStr)
{
  // With no active generator, even non-empty text returns true.
  if (countEnabled() == 0) return true;
  DocText *root = validatingParseText(textStr);
  if (root)
    for (auto &g : m_outputs)
      if (g->isEnabled()) g->writeDoc(root, nullptr, nullptr);
  bool isEmpty = root == nullptr || root->isEmpty();
  delete root;
  return isEmpty;
}
