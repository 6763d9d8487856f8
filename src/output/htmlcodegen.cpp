#include "htmlcodegen.h"

#include <cstdio>
#include <cstring>

#include "config.h"
#include "filenames.h"
#include "namehelpers.h"
#include "quorvex.h"
#include "textescape.h"

static int readTabSize()
{
  int tabSize = Config_getInt("TAB_SIZE");
  return tabSize > 0 ? tabSize : 1; // the option's range starts at 1; never divide by zero
}

HtmlCodeGenerator::HtmlCodeGenerator() : m_tabSize(readTabSize()) {}

HtmlCodeGenerator::HtmlCodeGenerator(FTextStream &t, const QCString &relPath)
    : m_relPath(relPath), m_tabSize(readTabSize())
{
  setTextStream(t);
}

void HtmlCodeGenerator::setTextStream(FTextStream &t)
{
  m_streamSet = t.device() != nullptr;
  m_t.setDevice(t.device());
}

void HtmlCodeGenerator::setRelativePath(const QCString &path)
{
  m_relPath = path;
}

void HtmlCodeGenerator::codify(const char *s)
{
  if (s == nullptr) return;
  static const char blanks[] = "                "; // the widest tab stop TAB_SIZE allows
  // every byte of every highlighted line comes here: the bytes that end a run are found
  // through a table
  static constexpr StopBytes special = stopBytes("\n\t\r<>&\"'");
  const char *run = s; // start of the bytes written as they are
  const char *p = s;
  for (char c; (c = *p); p++)
  {
    if (!special.stop[(unsigned char)c])
    {
      // source is shown as written, so a backslash is an ordinary character; a UTF-8
      // character takes one column, its continuation bytes none
      if (((unsigned char)c & 0xC0) != 0x80) m_col++;
      continue;
    }
    if (c == '\n')
    {
      m_col = 0; // the newline stays in the run
      continue;
    }
    const char *esc = htmlCharEntity(c);
    m_t.writeBlock(run, (uint)(p - run));
    run = p + 1;
    if (esc)
    {
      m_t << esc;
      m_col++;
    }
    else if (c == '\t')
    {
      int n = m_tabSize - (m_col % m_tabSize);
      m_col += n;
      for (int k; n > 0; n -= k)
      {
        k = n < (int)sizeof(blanks) - 1 ? n : (int)sizeof(blanks) - 1;
        m_t.writeBlock(blanks, (uint)k);
      }
    }
    // a carriage return is dropped, and so is a control character no output keeps: a form
    // feed alone on its line leaves the line empty
  }
  m_t.writeBlock(run, (uint)(p - run));
}

void HtmlCodeGenerator::docify(const char *s)
{
  if (s == nullptr) return;
  const char *run = s;
  const char *p = s;
  for (; *p; p++)
  {
    const char *start = p; // first byte of what an escape replaces
    // in text, \< and \> stand for the bare characters
    if (*p == '\\' && (p[1] == '<' || p[1] == '>')) p++;
    const char *esc = *p == '\'' ? nullptr : isDroppedControlChar(*p) ? "" : htmlCharEntity(*p);
    if (esc == nullptr) continue;
    m_t.writeBlock(run, (uint)(start - run));
    m_t << esc;
    run = p + 1;
  }
  m_t.writeBlock(run, (uint)(p - run));
}

namespace
{
/** The number as "%5d" and the anchor as "l%05d" would print them; every source line has one,
 *  so the digits are written by hand rather than by two formatted prints. */
void formatLineNumber(char (&number)[32], char (&anchor)[32], int n)
{
  if (n < 0)
  {
    snprintf(number, sizeof(number), "%5d", n);
    snprintf(anchor, sizeof(anchor), "l%05d", n);
    return;
  }
  char digits[16];
  int len = 0;
  unsigned v = (unsigned)n;
  do
  {
    digits[len++] = (char)('0' + v % 10);
    v /= 10;
  } while (v != 0);
  int pad = len < 5 ? 5 - len : 0;
  char *p = number;
  char *a = anchor;
  *a++ = 'l';
  for (int i = 0; i < pad; i++)
  {
    *p++ = ' ';
    *a++ = '0';
  }
  while (len > 0)
  {
    char c = digits[--len];
    *p++ = c;
    *a++ = c;
  }
  *p = '\0';
  *a = '\0';
}
} // namespace

void HtmlCodeGenerator::writeLineNumber(const char *ref, const char *file, const char *anchor,
                                        int lineNumber)
{
  char number[32];
  char lineAnchor[32];
  formatLineNumber(number, lineAnchor, lineNumber);
  startCodeAnchor(lineAnchor);
  if (file)
    writeCodeLink(ref, file, anchor, number, nullptr);
  else
    codify(number);
  endCodeAnchor();
  m_t << "&#160;";
}

void HtmlCodeGenerator::writeCodeLink(const char *ref, const char *file, const char *anchor,
                                      const char *name, const char *tooltip)
{
  if (!m_streamSet) return;
  if (ref)
    m_t << "<a class=\"codeRef\" " << externalLinkTarget() << externalRef(m_relPath, ref, false);
  else
    m_t << "<a class=\"code\" ";
  m_t << "href=\"" << externalRef(m_relPath, ref, true);
  // file and anchor may come from another project's tag file: keep them inside the attribute
  if (file) m_t << convertToHtml(file, true) << Quorvex::htmlFileExtension;
  if (anchor) m_t << "#" << convertToHtml(anchor, true);
  m_t << "\"";
  // tooltips come from parseCommentAsText, which has escaped them for an attribute already
  if (tooltip) m_t << " title=\"" << tooltip << "\"";
  m_t << ">";
  docify(name);
  m_t << "</a>";
  if (name) m_col += (int)strlen(name);
}

void HtmlCodeGenerator::startCodeLine(bool hasLineNumbers)
{
  if (!hasLineNumbers) m_t << "<div class=\"line\">";
  m_col = 0;
}

void HtmlCodeGenerator::endCodeLine()
{
  m_t << "</div>\n";
}

void HtmlCodeGenerator::startCodeAnchor(const char *label)
{
  m_t << "<div class=\"line\"><a name=\"" << label << "\"></a><span class=\"lineno\">";
}

void HtmlCodeGenerator::endCodeAnchor()
{
  m_t << "</span>";
}

void HtmlCodeGenerator::startFontClass(const char *c)
{
  if (m_streamSet) m_t << "<span class=\"" << c << "\">";
}

void HtmlCodeGenerator::endFontClass()
{
  if (m_streamSet) m_t << "</span>";
}

void HtmlCodeGenerator::writeCodeAnchor(const char *name)
{
  if (m_streamSet) m_t << "<a name=\"" << name << "\"></a>";
}

// search words reach the index through the page generator
void HtmlCodeGenerator::setCurrentDoc(Definition *, const char *, bool) {}
void HtmlCodeGenerator::addWord(const char *, bool) {}
