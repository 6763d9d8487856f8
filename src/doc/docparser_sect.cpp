// The outer containers of a parsed text: the root, sections nested by level, internal blocks
// and the root of a plain text.

#include <algorithm>
#include <memory>

#include "cmdmapper.h"
#include "docparser_p.h"
#include "quorvex.h"
#include "section.h"

using namespace docparser;

namespace
{
const char *sectionLevelToName(int level)
{
  static const char *names[] = {"page", "section", "subsection", "subsubsection", "paragraph"};
  // sections nested in sub-pages can reach level 5, which reads as a paragraph too
  if (level < 0) level = 0;
  if (level > 4) level = 4;
  return names[level];
}

SectionInfo *findSection(const QCString &label)
{
  return Quorvex::sectionDict ? Quorvex::sectionDict->find(label) : nullptr;
}

int cappedLevel(int level)
{
  return std::min(level, 5);
}

/** Parses paragraphs into \a children until \a ends accepts a code; returns that code.
 *  \a onCode sees every code a paragraph returned. */
template <class Ends, class OnCode>
int parseParagraphRun(DocNode *parent, DocNodeList &children, bool &markFirst, DocPara *&lastPar,
                      Ends ends, OnCode onCode)
{
  int retval;
  do
  {
    auto par = std::make_unique<DocPara>(parent);
    retval = par->parse();
    if (!par->isEmpty())
    {
      if (markFirst) par->markFirst();
      markFirst = false;
      children.append(std::move(par));
      uint last = liftInheritedParagraphs(parent, children, children.count() - 1);
      lastPar = static_cast<DocPara *>(children.at(last));
    }
    if (retval == TK_LISTITEM) docWarn("Invalid list item found");
    onCode(retval);
    if (retval == RC_COPYDOC)
    {
      retval = handleDocCopy(parent, children);
      DocNode *last = children.getLast();
      if (last && last->kind() == DocNode::Kind_Para) lastPar = static_cast<DocPara *>(last);
    }
  } while (!ends(retval));
  return retval;
}

void noExtraWarnings(int) {}

/** The level (2 to 4) of the sub-level heading \a code just read when a Markdown heading made
 *  it, 0 otherwise. A Markdown heading opens its section at its own level even where the levels
 *  above it are missing, as under a page title taken from the file's first heading; a
 *  sub-level command written by hand still needs its parent level. */
int markdownHeadingLevel(int code)
{
  int level = code == RC_SUBSECTION      ? 2
              : code == RC_SUBSUBSECTION ? 3
              : code == RC_PARAGRAPH     ? 4
                                         : 0;
  if (level == 0) return 0;
  SectionInfo *si = findSection(g_token->sectionId);
  return si && si->fromMarkdown ? level : 0;
}

/** The root's warnings for sub-level commands met outside their parent level. */
void warnMisplacedInRoot(int retval)
{
  if (retval == RC_SUBSECTION)
    docWarn("found subsection command outside of section context!");
  else if (retval == RC_SUBSUBSECTION)
    docWarn("found subsubsection command outside of subsection context!");
  else if (retval == RC_PARAGRAPH)
    docWarn("found paragraph command outside of subsubsection context!");
}
} // namespace

void DocRoot::parse()
{
  pushNode(this);
  doctokenizerYYsetStatePara();
  bool markFirst = true;
  DocPara *lastPar = nullptr;
  int retval = RC_OK;
  const int L = Quorvex::subpageNestingLevel;
  auto ends = [](int r)
  { return r == 0 || r == RC_SECTION || r == RC_INTERNAL || markdownHeadingLevel(r) > 0; };
  auto warnMisplaced = [](int r)
  {
    if (markdownHeadingLevel(r) == 0) warnMisplacedInRoot(r);
  };
  do
  {
    retval = parseParagraphRun(this, m_children, markFirst, lastPar, ends, warnMisplaced);
    while (retval == RC_SECTION || markdownHeadingLevel(retval) > 0)
    {
      if (!findSection(g_token->sectionId))
      {
        // the text after the command's title goes on in the root
        docWarn("Invalid section id `%s'; ignoring section", g_token->sectionId.data());
        retval = RC_OK;
        break;
      }
      int level = retval == RC_SECTION ? 1 : markdownHeadingLevel(retval);
      auto *s = new DocSection(this, cappedLevel(level + L), g_token->sectionId);
      m_children.append(s);
      retval = s->parse();
    }
    if (retval == RC_INTERNAL)
    {
      auto *in = new DocInternal(this);
      m_children.append(in);
      in->parse(1);
      retval = 0;
    }
    // a sub-level code a section could not take: the text goes on in the root
    warnMisplaced(retval);
  } while (retval != 0);
  if (lastPar) lastPar->markLast();

  handleUnclosedStyleCommands();
  popNode(this);
}

int DocSection::parse()
{
  pushNode(this);
  if (!m_id.isEmpty())
  {
    if (SectionInfo *si = findSection(m_id))
    {
      m_file = si->fileName;
      m_anchor = si->label;
      m_title = si->title.isEmpty() ? si->label : si->title;
    }
  }

  const int L = Quorvex::subpageNestingLevel;
  bool markFirst = true;
  DocPara *lastPar = nullptr;
  int retval;
  auto ends = [](int r)
  {
    return r == 0 || r == RC_INTERNAL || r == RC_SECTION || r == RC_SUBSECTION ||
           r == RC_SUBSUBSECTION || r == RC_PARAGRAPH;
  };
  // the level of the section \a code opens inside this one, 0 when it opens none here
  auto childLevel = [&](int code)
  {
    if (code == RC_SUBSECTION && m_level == L + 1) return cappedLevel(L + 2);
    if (code == RC_SUBSUBSECTION && m_level == L + 2) return cappedLevel(L + 3);
    if (code == RC_PARAGRAPH && m_level == cappedLevel(L + 3)) return cappedLevel(L + 4);
    int md = markdownHeadingLevel(code);
    if (md > 0 && cappedLevel(md + L) > m_level) return cappedLevel(md + L);
    return 0;
  };
  for (;;)
  {
    retval = parseParagraphRun(this, m_children, markFirst, lastPar, ends, noExtraWarnings);
    if (childLevel(retval) > 0)
    {
      int level;
      while ((level = childLevel(retval)) > 0)
      {
        auto *s = new DocSection(this, level, g_token->sectionId);
        m_children.append(s);
        retval = s->parse();
      }
    }
    else if ((m_level <= L + 1 && retval == RC_SUBSUBSECTION) ||
             (m_level <= L + 2 && retval == RC_PARAGRAPH))
    {
      docWarn("Unexpected %s command found inside %s!",
              sectionLevelToName(retval == RC_SUBSUBSECTION ? 3 : 4), sectionLevelToName(m_level));
      // the text after the command's title goes on in this section
      continue;
    }
    else if (retval == RC_INTERNAL)
    {
      auto *in = new DocInternal(this);
      m_children.append(in);
      retval = in->parse(m_level + 1);
    }
    break;
  }
  if (lastPar) lastPar->markLast();

  popNode(this);
  return retval;
}

int DocInternal::parse(int level)
{
  pushNode(this);
  bool markFirst = true;
  DocPara *lastPar = nullptr;
  auto ends = [](int r)
  {
    return r == 0 || r == RC_SECTION || r == RC_SUBSECTION || r == RC_SUBSUBSECTION ||
           r == RC_PARAGRAPH;
  };
  int retval = parseParagraphRun(this, m_children, markFirst, lastPar, ends, noExtraWarnings);
  if (lastPar) lastPar->markLast();

  const int L = Quorvex::subpageNestingLevel;
  while ((level == 1 && retval == RC_SECTION) || (level == 2 && retval == RC_SUBSECTION) ||
         (level == 3 && retval == RC_SUBSUBSECTION) || (level == 4 && retval == RC_PARAGRAPH))
  {
    auto *s = new DocSection(this, cappedLevel(level + L), g_token->sectionId);
    m_children.append(s);
    retval = s->parse();
  }
  if (retval == RC_INTERNAL) docWarn("\\internal command found inside internal section");

  popNode(this);
  return retval;
}

void DocText::parse()
{
  pushNode(this);
  doctokenizerYYsetStateText();
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    switch (tok)
    {
    case TK_WORD:
      m_children.append(new DocWord(this, g_token->name));
      break;
    case TK_WHITESPACE:
      m_children.append(new DocWhiteSpace(this, g_token->chars));
      break;
    case TK_SYMBOL:
      if (!appendSymbol(this, m_children))
        docWarn("Unsupported symbol %s found", g_token->name.data());
      break;
    case TK_COMMAND:
      if (!appendEscapeSymbol(this, m_children, Mappers::cmdMapper->map(g_token->name)))
        docWarn("Unexpected command `%s' found", g_token->name.data());
      break;
    default:
      docWarn("Unexpected token %s", tokToString(tok));
      break;
    }
  }
  handleUnclosedStyleCommands();
  popNode(this);
}
