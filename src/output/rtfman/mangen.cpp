#include "mangen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "config.h"
#include "docnode.h"
#include "definition.h"
#include "filenames.h"
#include "mandocvisitor.h"
#include "message.h"
#include "outpututil.h"
#include "qdir.h"
#include "qfile.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "textescape.h"
#include "translator.h"

// ---------------------------------------------------------------------------
// Names

QCString getExtension()
{
  QCString ext = Config_getString("MAN_EXTENSION");
  if (ext.isEmpty())
  {
    ext = "3";
  }
  else if (ext.at(0) == '.')
  {
    ext = ext.length() == 1 ? QCString("3") : ext.mid(1);
  }
  if (ext.at(0) < '1' || ext.at(0) > '8') ext.prepend("3");
  return ext;
}

QCString buildFileName(const char *name)
{
  if (name == nullptr) return "noname";
  QCString fileName;
  for (const char *p = name; *p; p++)
  {
    switch (*p)
    {
    case ':':
      fileName += '_';
      if (p[1] == ':') p++;
      break;
    case '<':
    case '>':
    case '&':
    case '*':
    case '!':
    case '^':
    case '~':
    case '%':
    case '+':
    case '/':
      fileName += '_';
      break;
    default:
      // a control character (a line end in a file's name) has no place in a file name
      fileName += ((unsigned char)*p < 0x20 || *p == 0x7F) ? '_' : *p;
      break;
    }
  }
  QCString ending = "." + getExtension();
  if (fileName.length() >= ending.length() && fileName.right(ending.length()) == ending)
    fileName.truncate(fileName.length() - ending.length());
  // a long template name would pass what a file system takes
  return shortenFileName(fileName) + ending;
}

const char *manEscape(char c, bool code)
{
  switch (c)
  {
  case '\\':
    // not "\\": macro arguments are read in copy mode, which makes that one backslash again
    return "\\e";
  case '.':
    return "\\&.";
  case '\'':
    return "\\&'";
  case '"':
    // the special character, not the quote itself: inside a quoted macro argument a quote
    // would end it, and "\(dq" prints the same quote in text lines and arguments alike
    return code ? nullptr : "\\(dq";
  default:
    return isDroppedControlChar(c) ? "" : nullptr; // troff warns about each of them
  }
}

// ---------------------------------------------------------------------------
// Set-up and pages

ManGenerator::ManGenerator()
{
  dir = Config_getString("MAN_OUTPUT") + "/man" + getExtension();
}

ManGenerator::~ManGenerator() = default;

void ManGenerator::init()
{
  QCString ext = getExtension();
  QCString manOutput = Config_getString("MAN_OUTPUT");
  if (!QDir(manOutput).exists() && !QDir().mkdir(manOutput))
  {
    err("Could not create output directory %s\n", manOutput.data());
    exit(1);
  }
  // The pages are written flat into the section directory, so it gets no hashed
  // sub-directories even with CREATE_SUBDIRS.
  QCString section = manOutput + "/man" + ext;
  if (!QDir(section).exists() && !QDir().mkdir(section))
  {
    err("Could not create output directory %s/man%s\n", manOutput.data(), ext.data());
    exit(1);
  }
}

void ManGenerator::writeDoc(DocNode *n, Definition *ctx, MemberDef *)
{
  ManDocVisitor visitor(t, *this, ctx ? ctx->getDefFileExtension() : QCString(""), inQuotedArg);
  n->accept(&visitor);
  firstCol = false;
  paragraph = false;
}

void ManGenerator::startFile(const char *, const char *manName, const char *)
{
  // One page that cannot be created costs that page alone: the run goes on with the rest
  // of the pages and the other formats.
  QCString name = buildFileName(manName);
  fileName = dir + "/" + name;
  file = std::make_unique<QFile>(fileName);
  if (file->open(IO_WriteOnly))
  {
    t.setDevice(file.get());
  }
  else
  {
    int error = errno;
    err("cannot create the file %s in the output directory %s: %s\n", name.data(), dir.data(),
        strerror(error));
    file.reset();
    t.unsetDevice();
    noteOutputFileLost();
  }
  firstCol = true;
}

void ManGenerator::endFile()
{
  t << "\n";
  endPlainFile();
}

/** \a name as the NAME line gives it: the indexers of man pages take a blank for the end of a
 *  name, so the blanks that the model puts inside template brackets ("Map< K, V >") are left
 *  out there, except one after a comma: the indexers end a name at a comma anyway, and a long
 *  specialisation's name can break there instead of running past the line. */
static QCString nameLineName(const char *name)
{
  if (name == nullptr) return QCString();
  QCString result;
  int depth = 0;
  for (const char *p = name; *p; p++)
  {
    if (*p == '<')
      depth++;
    else if (*p == '>' && depth > 0)
      depth--;
    else if (*p == ' ' && depth > 0 && !(p > name && p[-1] == ','))
      continue;
    result += *p;
  }
  return result;
}

void ManGenerator::endTitleHead(const char *, const char *rawName)
{
  // a request is one line: a line end or another control character in a name is a blank
  QCString oneLine = rawName;
  for (uint i = 0; i < oneLine.length(); i++)
    if ((unsigned char)oneLine.at(i) < 0x20 || oneLine.at(i) == 0x7F) oneLine.at(i) = ' ';
  const char *name = oneLine.data();
  QCString projectName = Config_getString("PROJECT_NAME");
  const QCString &projectNumber = Config_getString("PROJECT_NUMBER");
  if (projectName.isEmpty()) projectName = "Quorvex";
  // the texts go into quoted arguments: docify keeps a quote or backslash from ending them
  t << ".TH \"";
  docify(name);
  t << "\" " << getExtension() << " \"" << dateToString(false) << "\" \"";
  if (!projectNumber.isEmpty())
  {
    t << "Version ";
    docify(projectNumber);
    t << "\" \"";
  }
  docify(projectName);
  t << "\" \\\" -*- nroff -*-\n";
  t << ".ad l\n.nh\n.SH NAME\n";
  // A blank left in a name (a file or directory name that has one) would end the name for an
  // index of man pages, which then rejects the page: it is written as a horizontal motion.
  // The blanks after the commas of template arguments stay, so a long name can be broken.
  QCString nameText = nameLineName(name);
  int start = 0, depth = 0;
  for (int i = 0; i < (int)nameText.length(); i++)
  {
    char c = nameText.at((uint)i);
    if (c == '<')
      depth++;
    else if (c == '>' && depth > 0)
      depth--;
    else if (c == ' ' && depth == 0)
    {
      docify(nameText.mid((uint)start, (uint)(i - start)));
      t << "\\h'1n'";
      start = i + 1;
    }
  }
  docify(nameText.mid((uint)start));
  t << " \\- ";
  firstCol = false;
  // the brief that follows is the rest of the NAME line, not a paragraph of its own
  paragraph = true;
  inHeader = true;
}

// ---------------------------------------------------------------------------
// Line starts, escaping and fonts

void ManGenerator::lineStart()
{
  if (!firstCol) t << "\n";
  firstCol = true;
}

void ManGenerator::newParagraph()
{
  if (!paragraph)
  {
    lineStart();
    t << ".PP\n";
    firstCol = true;
  }
  paragraph = true;
}

void ManGenerator::docify(const char *text)
{
  if (text)
  {
    const char *p = text;
    char c = 0;
    while ((c = *p++))
    {
      if (const char *rep = manEscape(c, false))
      {
        t << rep;
        if (c == '\\' || c == '"') col++;
      }
      else if (c == '\n' && inQuotedArg)
      {
        t << ' ';
        col++;
      }
      else if (c == '\n')
      {
        t << '\n';
        col = 0;
      }
      else
      {
        t << c;
        col++;
      }
    }
    firstCol = !inQuotedArg && p - 1 > text && p[-2] == '\n';
  }
  paragraph = false;
}

void ManGenerator::codify(const char *text)
{
  if (text)
  {
    static const int tabSize = Config_getInt("TAB_SIZE");
    const char *p = text;
    while (*p)
    {
      const char c = *p;
      if (const char *rep = manEscape(c, true))
      {
        t << rep;
        if (c == '\\') col++;
        firstCol = false;
        p++;
      }
      else if (c == '\t')
      {
        int spacesToNextTabStop = tabSize - (col % tabSize);
        t << Quorvex::spaces.left((uint)spacesToNextTabStop);
        col += spacesToNextTabStop;
        firstCol = false;
        p++;
      }
      else if (c == '\n')
      {
        t << '\n';
        firstCol = true;
        col = 0;
        p++;
      }
      else
      {
        p = writeUtf8Char(t, p);
        firstCol = false;
        col++;
      }
    }
  }
  paragraph = false;
}

void ManGenerator::writeChar(char c)
{
  firstCol = (c == '\n');
  if (firstCol)
    col = 0;
  else
    col++;
  if (const char *rep = manEscape(c, false))
    t << rep;
  else
    t << c;
  paragraph = false;
}

void ManGenerator::font(const char *escape)
{
  t << escape;
  firstCol = false;
}

void ManGenerator::writeObjectLink(const char *, const char *, const char *, const char *name)
{
  startBold();
  docify(name);
  endBold();
}

void ManGenerator::writeCodeLink(const char *, const char *, const char *, const char *name,
                                 const char *)
{
  docify(name);
}

void ManGenerator::lineBreak(const char *)
{
  // a request inside a quoted argument would end the macro there and show its quote; a type
  // is broken next to its own blanks or before a "<", so there the text goes on as written
  if (!inQuotedArg) t << "\n.br\n";
}

void ManGenerator::writeNonBreakableSpace(int n)
{
  for (int i = 0; i < n; i++)
    t << " ";
  if (n > 0) firstCol = false;
}

// ---------------------------------------------------------------------------
// Code

void ManGenerator::startCodeFragment()
{
  newParagraph();
  // a font change after a paragraph break leaves the paragraph in effect but not the line
  lineStart();
  t << ".nf\n";
  firstCol = true;
  paragraph = false;
}

void ManGenerator::endCodeFragment()
{
  lineStart();
  t << ".fi\n";
  firstCol = true;
  paragraph = false;
  col = 0;
}

void ManGenerator::endParameterType()
{
  // the parameter's name follows on the same line
  t << " ";
  firstCol = false;
}

void ManGenerator::exceptionEntry(const char *prefix, bool closeBracket)
{
  writeInlineExceptionEntry(prefix, closeBracket);
  firstCol = false;
}

void ManGenerator::writeLineNumber(const char *, const char *, const char *, int l)
{
  t << l << " ";
  firstCol = false;
}

void ManGenerator::endCodeLine()
{
  codify("\n");
  col = 0;
}

// ---------------------------------------------------------------------------
// Headings

void ManGenerator::startGroupHeader(int)
{
  lineStart();
  t << ".SH \"";
  firstCol = false;
  inQuotedArg = true;
}

void ManGenerator::endGroupHeader(int)
{
  t << "\"\n.PP \n";
  firstCol = true;
  paragraph = true;
  inQuotedArg = false;
}

void ManGenerator::endHeaderSection()
{
  if (!firstCol)
  {
    t << "\n";
    firstCol = true;
  }
}

void ManGenerator::startMemberHeader(const char *)
{
  lineStart();
  t << ".SS \"";
  firstCol = false;
  inQuotedArg = true;
}

void ManGenerator::endMemberHeader()
{
  t << "\"\n";
  firstCol = true;
  paragraph = false;
  inQuotedArg = false;
}

void ManGenerator::startSection(const char *, const char *, SectionInfo::SectionType type)
{
  if (inHeader) return; // the section continues the NAME line
  switch (type)
  {
  case SectionInfo::Page:
  case SectionInfo::Section:
    startGroupHeader(0);
    break;
  case SectionInfo::Subsection:
  case SectionInfo::Subsubsection:
  case SectionInfo::Paragraph:
    startMemberHeader(nullptr);
    break;
  default:
    ASSERT(0);
    break;
  }
}

void ManGenerator::endSection(const char *, SectionInfo::SectionType type)
{
  if (inHeader)
  {
    t << "\n";
    firstCol = true;
    paragraph = false;
    inHeader = false;
    return;
  }
  switch (type)
  {
  case SectionInfo::Page:
  case SectionInfo::Section:
    endGroupHeader(0);
    break;
  case SectionInfo::Subsection:
  case SectionInfo::Subsubsection:
  case SectionInfo::Paragraph:
    endMemberHeader();
    break;
  default:
    ASSERT(0);
    break;
  }
}

void ManGenerator::startTitle()
{
  lineStart();
  t << ".SH \"";
  firstCol = false;
  paragraph = false;
  inQuotedArg = true;
}

void ManGenerator::endTitle()
{
  t << "\"";
  firstCol = false;
  inQuotedArg = false;
}

void ManGenerator::startSubsection()
{
  lineStart();
  t << ".SS \"";
  firstCol = false;
  paragraph = false;
  inQuotedArg = true;
}

void ManGenerator::endSubsection()
{
  t << "\"";
  firstCol = false;
  inQuotedArg = false;
}

void ManGenerator::startSubsubsection()
{
  lineStart();
  t << "\n.SS \"";
  firstCol = false;
  paragraph = false;
  inQuotedArg = true;
}

void ManGenerator::endSubsubsection()
{
  t << "\"";
  firstCol = false;
  inQuotedArg = false;
}

void ManGenerator::writeSynopsis()
{
  lineStart();
  t << ".SH SYNOPSIS\n.br\n.PP\n";
  firstCol = true;
  paragraph = false;
}

// ---------------------------------------------------------------------------
// Member declaration lists

void ManGenerator::startMemberList()
{
  if (!insideTabbing)
  {
    t << "\n.in +1c";
    firstCol = false;
  }
}

void ManGenerator::endMemberList()
{
  if (!insideTabbing)
  {
    t << "\n.in -1c";
    firstCol = false;
  }
}

void ManGenerator::startAnonTypeScope(int indentLevel)
{
  if (indentLevel == 0) insideTabbing = true;
}

void ManGenerator::endAnonTypeScope(int indentLevel)
{
  if (indentLevel == 0) insideTabbing = false;
}

void ManGenerator::startMemberItem(const char *, int, const char *)
{
  if (firstCol && !insideTabbing) t << ".in +1c\n";
  t << "\n.ti -1c\n.RI \"";
  firstCol = false;
  inQuotedArg = true;
}

void ManGenerator::endMemberItem()
{
  t << "\"\n.br";
  firstCol = false;
  inQuotedArg = false;
}

void ManGenerator::startMemberDescription(const char *, const char *)
{
  t << "\n.RI \"\\fI";
  firstCol = false;
  inQuotedArg = true;
}

void ManGenerator::endMemberDescription()
{
  t << "\\fP\"";
  firstCol = false;
  inQuotedArg = false;
}

void ManGenerator::startMemberGroupHeader(bool)
{
  t << "\n.PP\n.RI \"\\fB";
  firstCol = false;
  inQuotedArg = true;
}

void ManGenerator::endMemberGroupHeader()
{
  t << "\\fP\"\n.br\n";
  firstCol = true;
  inQuotedArg = false;
}

void ManGenerator::endMemberGroupDocs()
{
  t << "\n.PP";
  firstCol = false;
}

void ManGenerator::startMemberGroup()
{
  t << "\n.in +1c";
  firstCol = false;
}

void ManGenerator::endMemberGroup(bool)
{
  t << "\n.in -1c";
  firstCol = false;
}

void ManGenerator::writeEndAnnoItem(const char *)
{
  t << "\n";
  firstCol = true;
}

// ---------------------------------------------------------------------------
// Member documentation

void ManGenerator::startMemberDoc(const char *, const char *, const char *, const char *, bool)
{
  lineStart();
  t << ".SS \"";
  firstCol = false;
  paragraph = false;
  inQuotedArg = true;
}

void ManGenerator::endMemberDoc(bool)
{
  t << "\"\n";
  inQuotedArg = false;
}

void ManGenerator::startQuorAnchor(const char *, const char *manName, const char *,
                                   const char *name, const char *)
{
  static const bool manLinks = Config_getBool("MAN_LINKS");
  if (!manLinks || name == nullptr) return;
  QCString baseName = name;
  int i = baseName.findRev("::");
  if (i != -1) baseName = baseName.mid((uint)i + 2);
  QCString linkName = dir + "/" + buildFileName(baseName);
  // One attempt that creates the file only when nothing of that name exists, not even a
  // symbolic link: the page or link written first stays, and nothing is written through a
  // link planted in the output directory.
  int fd = ::open(linkName.data(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd == -1) return;
  QCString text = ".so man" + getExtension() + "/" + buildFileName(manName) + "\n";
  const char *p = text.data();
  size_t left = text.length();
  while (left > 0)
  {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) break;
    p += n;
    left -= (size_t)n;
  }
  ::close(fd);
}

void ManGenerator::startMemberDocSimple()
{
  if (!firstCol) t << "\n.PP\n";
  t << "\\fB";
  docify(theTranslator->trCompoundMembers());
  t << ":\\fP\n.RS 4\n";
  firstCol = true;
}

void ManGenerator::endMemberDocSimple()
{
  lineStart();
  t << ".RE\n.PP\n";
  firstCol = true;
}

void ManGenerator::endInlineMemberType()
{
  t << " ";
  firstCol = false;
}

void ManGenerator::startInlineMemberName()
{
  t << "\\fI";
  firstCol = false;
}

void ManGenerator::endInlineMemberName()
{
  t << "\\fP ";
  firstCol = false;
}

void ManGenerator::endInlineMemberDoc()
{
  lineStart();
  t << ".br\n.PP\n";
  firstCol = true;
}

void ManGenerator::startInlineHeader()
{
  if (!firstCol) t << "\n.PP\n.in -1c\n";
  t << ".RI \"\\fB";
  firstCol = false;
  inQuotedArg = true;
}

void ManGenerator::endInlineHeader()
{
  t << "\\fP\"\n.in +1c\n";
  firstCol = false;
  inQuotedArg = false;
}

void ManGenerator::writeLabel(const char *l, bool isLast)
{
  t << "\\fC [" << l << "]\\fP";
  if (!isLast) t << ", ";
  firstCol = false;
}

// ---------------------------------------------------------------------------
// Lists, descriptions and titled blocks

void ManGenerator::startItemListItem()
{
  lineStart();
  t << ".TP\n";
  firstCol = true;
  paragraph = false;
  col = 0;
}

void ManGenerator::startDescItem()
{
  lineStart();
  t << ".IP \"";
  firstCol = false;
  inQuotedArg = true;
}

void ManGenerator::endDescItem()
{
  t << "\" 1c\n";
  firstCol = true;
  inQuotedArg = false;
}

void ManGenerator::startDescForItem()
{
  lineStart();
  if (!paragraph) t << ".in -1c\n";
  t << ".in +1c\n";
  firstCol = true;
  paragraph = false;
  col = 0;
}

void ManGenerator::startTitledBlock(const char *title)
{
  if (!firstCol)
  {
    t << "\n.PP\n";
    firstCol = true;
    paragraph = true;
    col = 0;
  }
  paragraph = false;
  startBold();
  docify(title);
  endBold();
  // the first paragraph of the block adds no break of its own
  paragraph = true;
}

void ManGenerator::startSimpleSect(SectionTypes, const char *, const char *, const char *title)
{
  startTitledBlock(title);
}

void ManGenerator::startParamList(ParamListTypes, const char *title)
{
  startTitledBlock(title);
}

void ManGenerator::startConstraintList(const char *header)
{
  startTitledBlock(header);
}

void ManGenerator::startDescTable(const char *title)
{
  startSimpleSect(EnumValues, nullptr, nullptr, title);
  startDescForItem();
}

void ManGenerator::endDescTable()
{
  endDescForItem();
  endSimpleSect();
}

void ManGenerator::startDescTableTitle()
{
  startItemListItem();
  startBold();
  startEmphasis();
  endItemListItem();
}

void ManGenerator::endDescTableTitle()
{
  endEmphasis();
  endBold();
}

void ManGenerator::startDescTableData()
{
  t << "\n";
  firstCol = true;
}

void ManGenerator::startConstraintParam()
{
  startItemListItem();
  startEmphasis();
}

void ManGenerator::endConstraintParam()
{
  endEmphasis();
  endItemListItem();
  t << " : ";
}

void ManGenerator::endConstraintDocs()
{
  t << "\n";
  firstCol = true;
}
