// The output operations every documented symbol offers its page writer: where it is defined,
// what its body references and is referenced by, its body as code, and its navigation path.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "classdef.h"
#include "config.h"
#include "debug.h"
#include "definition.h"
#include "dirdef.h"
#include "filedef.h"
#include "groupdef.h"
#include "htags.h"
#include "inputfile.h"
#include "langmap.h"
#include "memberdef.h"
#include "memberlist.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "pagedef.h"
#include "parserintf.h"
#include "portable.h"
#include "qregexp.h"
#include "quorvex.h"
#include "textescape.h"
#include "translator.h"

// Writes a link into a source page: a hyperlink for HTML (and LaTeX with LATEX_SOURCE_CODE),
// plain text for every other format that was enabled when the caller started.
static void writeSourceLink(OutputList &ol, const char *ref, const char *file, const char *anchor,
                            const char *text, bool latexSourceCode)
{
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::RTF);
  ol.disable(OutputGenerator::Man);
  if (!latexSourceCode) ol.disable(OutputGenerator::Latex);
  ol.writeObjectLink(ref, file, anchor, text);
  // back to the caller's set, so a format switched off there stays off
  ol.popGeneratorState();
  // The second pass serves the formats the link pass left out. LaTeX is switched off in exactly
  // one of the two passes, depending on latexSourceCode, so the text appears once there, either as
  // a link or as plain characters.
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  if (latexSourceCode) ol.disable(OutputGenerator::Latex);
  ol.docify(text);
  ol.popGeneratorState();
}

// Cuts the translated sentence at its two markers and writes five pieces in turn: text, link,
// text, link, text. With "Definition at line @0 of file @1." the markers sit at 19 and 30, so the
// middle piece is 30 - 19 - 2 = 9 characters long (" of file ") and the last piece is the full
// stop. Nothing is written without SOURCE_BROWSER, a start line and a body file.
void Definition::writeSourceDef(OutputList &ol, const char *)
{
  bool sourceBrowser = Config_getBool("SOURCE_BROWSER");
  bool latexSourceCode = Config_getBool("LATEX_SOURCE_CODE");
  ol.pushGeneratorState();
  FileDef *bodyDef = getBodyDef();
  if (sourceBrowser && getStartBodyLine() != -1 && bodyDef)
  {
    QCString refText = theTranslator->trDefinedAtLineInSourceFile();
    int lineMarkerPos = refText.find("@0");
    int fileMarkerPos = refText.find("@1");
    if (lineMarkerPos != -1 && fileMarkerPos != -1)
    {
      QCString lineStr, anchorStr;
      lineStr.sprintf("%d", getStartBodyLine());
      anchorStr.sprintf(Htags::useHtags ? "L%d" : "l%05d", getStartBodyLine());
      QCString sourceBase = bodyDef->getSourceFileBase();
      QCString fileName = bodyDef->name();
      // A translation may name the file before the line, so the cuts go by position in the text
      // while lineFirst remembers which link belongs at which cut.
      bool lineFirst = lineMarkerPos < fileMarkerPos;
      int firstPos = lineFirst ? lineMarkerPos : fileMarkerPos;
      int secondPos = lineFirst ? fileMarkerPos : lineMarkerPos;
      auto writeLineLink = [&]()
      { writeSourceLink(ol, nullptr, sourceBase, anchorStr, lineStr, latexSourceCode); };
      auto writeFileLink = [&]()
      { writeSourceLink(ol, nullptr, sourceBase, nullptr, fileName, latexSourceCode); };

      ol.startParagraph();
      ol.parseText(refText.left(static_cast<uint>(firstPos)));
      if (lineFirst)
        writeLineLink();
      else
        writeFileLink();
      ol.parseText(refText.mid(static_cast<uint>(firstPos + 2),
                               static_cast<uint>(secondPos - firstPos - 2)));
      if (lineFirst)
        writeFileLink();
      else
        writeLineLink();
      ol.parseText(refText.right(refText.length() - static_cast<uint>(secondPos) - 2));
      ol.endParagraph();
    }
    else
    {
      err("translation error: invalid markers in trDefinedInSourceFile()\n");
    }
  }
  ol.popGeneratorState();
}

// Expands a translated list template, replacing each "@N" with entry N of the members and passing
// the text between markers through parseText. A null dictionary writes nothing, so callers can
// hand over what they have without testing it.
void Definition::_writeSourceRefList(OutputList &ol, const char *scopeName, const QCString &text,
                                     MemberSDict *members, bool /*funcOnly*/)
{
  bool latexSourceCode = Config_getBool("LATEX_SOURCE_CODE");
  bool sourceBrowser = Config_getBool("SOURCE_BROWSER");
  bool refLinkSource = Config_getBool("REFERENCES_LINK_SOURCE");
  ol.pushGeneratorState();
  if (members)
  {
    // Sorting changes the dictionary that was passed in, and has to come before the loop because
    // the marker numbers are used as positions in it.
    members->sort();
    ol.startParagraph();
    ol.parseText(text);
    ol.docify(" ");

    QCString ldefLine = theTranslator->trWriteList(static_cast<int>(members->count()));
    static const QRegExp marker("@[0-9]+");
    int index = 0, newIndex = 0, matchLen = 0;
    // For a template such as "@0, @1 and @2" the matches are at 0, 4 and 11, each 2 long. The text
    // pieces between them are therefore ", " (from 2) and " and " (from 6), and index ends at 13
    // with no text left over.
    while ((newIndex = marker.match(ldefLine, index, &matchLen)) != -1)
    {
      ol.parseText(ldefLine.mid(static_cast<uint>(index), static_cast<uint>(newIndex - index)));
      QCString numStr =
          ldefLine.mid(static_cast<uint>(newIndex + 1), static_cast<uint>(matchLen - 1));
      char *end = nullptr;
      long entryIndex = strtol(numStr.data(), &end, 10);
      bool ok = end && *end == '\0' && entryIndex >= 0;
      // A number that cannot be used gives a null member: its marker is dropped, but the text
      // around it is still written.
      MemberDef *md = ok ? members->at(static_cast<uint>(entryIndex)) : nullptr;
      if (md)
      {
        QCString scope = md->getScopeString();
        QCString name = md->name();
        // The scope is put in front only when it differs from the scope being written. The
        // separator follows the language of this symbol, not that of the listed member.
        if (!scope.isEmpty() && scope != scopeName)
          name.prepend(scope + getLanguageSpecificSeparator(getLanguage()));
        if (!md->isObjCMethod() &&
            (md->isFunction() || md->isSlot() || md->isPrototype() || md->isSignal()))
          name += "()";
        // The source page is chosen when the browser is on and the body is known, except for a
        // member that has a documentation link while REFERENCES_LINK_SOURCE is off. That member
        // falls to the next branch, and one with neither target is written as plain text.
        if (sourceBrowser && md->getStartBodyLine() != -1 && md->getBodyDef() &&
            !(md->isLinkable() && !refLinkSource))
        {
          // link to the member's line in the source page
          QCString lineStr;
          lineStr.sprintf("l%05d", md->getStartBodyLine());
          writeSourceLink(ol, nullptr, md->getBodyDef()->getSourceFileBase(), lineStr, name,
                          latexSourceCode);
        }
        else if (md->isLinkable())
        {
          writeSourceLink(ol, md->getReference(), md->getOutputFileBase(), md->anchor(), name,
                          latexSourceCode);
        }
        else
        {
          ol.docify(name);
        }
      }
      // Continues behind the marker just handled; without this step the same marker would match
      // again and the loop would not end.
      index = newIndex + matchLen;
    }
    ol.parseText(ldefLine.right(ldefLine.length() - static_cast<uint>(index)));
    ol.writeString(".");
    ol.endParagraph();
  }
  ol.popGeneratorState();
}

void Definition::writeSourceRefs(OutputList &ol, const char *scopeName)
{
  if (Config_getBool("REFERENCES_RELATION"))
    _writeSourceRefList(ol, scopeName, theTranslator->trReferences(), getReferencesMembers(), true);
}

void Definition::writeSourceReffedBy(OutputList &ol, const char *scopeName)
{
  if (Config_getBool("REFERENCED_BY_RELATION"))
    _writeSourceRefList(ol, scopeName, theTranslator->trReferencedBy(), getReferencedByMembers(),
                        false);
}

void Definition::writeInlineCode(OutputList &ol, const char *scopeName)
{
  bool inlineSources = Config_getBool("INLINE_SOURCES");
  ol.pushGeneratorState();
  FileDef *bodyDef = getBodyDef();
  // An unknown end line (-1) is smaller than any valid start line, so the comparison also rejects
  // bodies whose end was not recorded.
  if (inlineSources && getStartBodyLine() != -1 && getEndBodyLine() >= getStartBodyLine() &&
      bodyDef)
  {
    QCString codeFragment;
    // These are copies because readCodeFragment moves both numbers to the lines it read; the
    // symbol's own body lines must stay as recorded.
    int actualStart = getStartBodyLine(), actualEnd = getEndBodyLine();
    ParserInterface *pIntf =
        Quorvex::parserManager ? Quorvex::parserManager->getParser(getDefFileExtension()) : nullptr;
    if (readCodeFragment(bodyDef->absFilePath(), actualStart, actualEnd, codeFragment) && pIntf)
    {
      // The parser comes from the shared manager and may hold state from code parsed earlier, so
      // it is reset before this fragment.
      pIntf->resetCodeParserState();
      ol.startCodeFragment();
      // The cast is valid only for members, so other kinds of symbols pass null.
      MemberDef *thisMd = definitionType() == TypeMember ? static_cast<MemberDef *>(this) : nullptr;
      pIntf->parseCode(ol, scopeName, codeFragment, false, nullptr, bodyDef, actualStart, actualEnd,
                       true, thisMd, true, nullptr);
      ol.endCodeFragment();
    }
  }
  ol.popGeneratorState();
}

namespace
{
/** Character input from a file or a filter's pipe that remembers where it ended. */
class CodeReader
{
public:
  // The stream is borrowed: readCodeFragment opens it and closes it after the reader is done.
  explicit CodeReader(FILE *f) : m_f(f) {}
  int get()
  {
    int c = fgetc(m_f);
    // The end is noticed only by a read that fails. After the last byte has been delivered atEnd()
    // is still false until one more read is tried.
    if (c == EOF) m_eof = true;
    return c;
  }
  bool atEnd() const { return m_eof; }
  /** Appends up to the end of the next line; false when nothing was left. */
  bool readLine(std::string &result)
  {
    // a line longer than the buffer comes in pieces that make up one line
    char buf[4096];
    // Tells a last line without a line end, which is returned as true with the end already noted,
    // from a call that found nothing at all.
    bool any = false;
    while (fgets(buf, sizeof(buf), m_f))
    {
      any = true;
      result += buf;
      size_t len = strlen(buf);
      if (len > 0 && buf[len - 1] == '\n') return true;
    }
    m_eof = true;
    return any;
  }

private:
  FILE *m_f;
  bool m_eof = false;
};
} // namespace

// Works in one forward pass: skip to startLine, scan for the body start while counting lines and
// columns, then append whole lines up to endLine. On an early false the line numbers and the
// result are left as they came in.
bool readCodeFragment(const char *fileName, int &startLine, int &endLine, QCString &result)
{
  bool filterSourceFiles = Config_getBool("FILTER_SOURCE_FILES");
  int tabSize = Config_getInt("TAB_SIZE");
  if (fileName == nullptr || fileName[0] == '\0') return false;

  QCString filter = getFileFilter(fileName, true);
  bool usePipe = !filter.isEmpty() && filterSourceFiles;
  FILE *f = nullptr;
  if (usePipe)
  {
    // the filter is the user's own command line; the file name is only ever one word of it
    QCString cmd = filter + " " + portable_shellQuote(fileName);
    Debug::print(Debug::ExtCmd, 0, "Executing popen(`%s`)\n", cmd.data());
    f = portable_popen(cmd.data(), "r");
  }
  else
  {
    f = portable_fopen(fileName, "r");
  }
  // a file with a byte-order mark is read as the text the mark says it is, which is UTF-8 then
  QCString decoded;
  // The test consumes up to four bytes, which rewind gives back below. A pipe cannot be rewound,
  // so filter output skips this test.
  if (f && !usePipe)
  {
    char head[4];
    size_t got = fread(head, 1, sizeof(head), f);
    size_t mark = 0;
    if (byteOrderMark(head, got, mark))
    {
      fclose(f);
      decoded = fileToString(fileName);
      // The memory stream reads from the buffer of decoded, which therefore must stay unchanged
      // until the stream is closed. An empty text gives no stream, and the reading below is
      // skipped.
      f = decoded.isEmpty() ? nullptr : fmemopen(decoded.data(), decoded.length(), "r");
    }
    else
    {
      rewind(f);
    }
  }

  SrcLangExt lang = getLanguageFromFileName(fileName);
  // languages without braces take the lines as they are
  bool found = lang == SrcLangExt_VHDL || lang == SrcLangExt_Tcl || lang == SrcLangExt_Python ||
               lang == SrcLangExt_Fortran;
  if (f)
  {
    CodeReader in(f);
    // Keeps the modulo in the column count from dividing by zero when TAB_SIZE is zero or
    // negative.
    int tab = tabSize > 0 ? tabSize : 1;
    int c = 0;
    int col = 0;
    int lineNr = 1;
    while (lineNr < startLine && !in.atEnd())
    {
      while ((c = in.get()) != '\n' && c != EOF)
      {
      }
      lineNr++;
    }
    if (!in.atEnd())
    {
      int cn = 0;
      while (lineNr <= endLine && !in.atEnd() && !found)
      {
        int pc = 0;
        // Comments are skipped here so that a brace or colon inside them is not taken for the body
        // start. The previous character pc is what reveals the two-character comment openers.
        while ((c = in.get()) != '{' && c != ':' && c != EOF)
        {
          if (c == '\n')
          {
            lineNr++;
            col = 0;
          }
          else if (c == '\t')
          {
            // Moves to the next tab stop: with a tab size of 4, column 5 gains 4 - 1 = 3 and
            // becomes 8.
            col += tab - (col % tab);
          }
          else if (pc == '/' && c == '/')
          {
            while ((c = in.get()) != '\n' && c != EOF)
            {
            }
            if (c == '\n')
            {
              lineNr++;
              col = 0;
            }
          }
          else if (pc == '/' && c == '*')
          {
            while (((c = in.get()) != '/' || pc != '*') && c != EOF)
            {
              if (c == '\n')
              {
                lineNr++;
                col = 0;
              }
              pc = c;
            }
          }
          else
          {
            col++;
          }
          pc = c;
        }
        if (c == ':')
        {
          // One more character decides: in "A::f" the second colon makes this a scope operator and
          // the search goes on, while in "A() : x(0)" the lone colon starts the body. The extra
          // character is kept in cn because it has already left the stream.
          cn = in.get();
          if (cn != ':') found = true;
        }
        else if (c == '{')
        {
          found = true;
        }
      }
      if (found)
      {
        // pad a multi-line body so its opening brace lines up with the closing one
        if (startLine != endLine && col > 0)
        {
          QCString spaces;
          spaces.fill(' ', col);
          result += spaces;
        }
        if (c != EOF && c != 0) result += static_cast<char>(c);
        // The caller numbers the fragment from here, so the start moves to the line where the body
        // was found, which may lie below the declaration.
        startLine = lineNr;
        if (c == ':' && cn != EOF)
        {
          result += static_cast<char>(cn);
          if (cn == '\n') lineNr++;
        }
        // the lines are gathered apart: appended one by one, each would measure the text so far
        std::string lines;
        do
        {
          in.readLine(lines);
          lineNr++;
        } while (lineNr <= endLine && !in.atEnd());
        result += lines.c_str();

        // drop what follows the closing brace on its line
        int newLineIndex = result.findRev('\n');
        int braceIndex = result.findRev('}');
        if (braceIndex > newLineIndex) result.truncate(static_cast<uint>(braceIndex + 1));
        endLine = lineNr - 1;
      }
    }
    if (usePipe)
    {
      // A stream opened with popen needs its matching close, which also waits for the filter to
      // finish.
      portable_pclose(f);
      Debug::print(Debug::FilterOutput, 0, "Filter output\n");
      Debug::print(Debug::FilterOutput, 0, "-------------\n%s\n-------------\n", result.data());
    }
    else
    {
      fclose(f);
    }
  }
  // Text decoded through its byte-order mark is UTF-8 already; converting it again would garble
  // it. Everything else, filter output included, is converted here.
  if (decoded.isNull()) result = transcodeFileTextToUTF8(fileName, result, startLine);
  return found;
}

// Recurses outwards first and appends its own item last, so the trail reads from the outermost
// scope inwards: a class C in namespace N gives N, then C. The global scope ends the recursion,
// and a file without another enclosing scope continues with its directory.
QCString Definition::navigationPathAsString() const
{
  QCString result;
  Definition *outerScope = getOuterScope();
  if (outerScope && outerScope != Quorvex::globalScope)
  {
    result += outerScope->navigationPathAsString();
  }
  else if (definitionType() == TypeFile)
  {
    DirDef *dir = static_cast<const FileDef *>(this)->getDirDef();
    if (dir) result += dir->navigationPathAsString();
  }
  result += "<li class=\"navelem\">";
  // names and targets come from the sources: escape them as HTML text and attribute values
  if (isLinkable())
  {
    QCString target = getOutputFileBase() + Quorvex::htmlFileExtension;
    // A class with an anchor needs it in the target, because the page name alone would lead only
    // to the top of the page.
    if (definitionType() == TypeClass && !anchor().isEmpty()) target += "#" + anchor();
    QCString text;
    if (definitionType() == TypeGroup && static_cast<const GroupDef *>(this)->hasGroupTitle())
    {
      text = static_cast<const GroupDef *>(this)->groupTitle();
    }
    else if (definitionType() == TypePage && !static_cast<const PageDef *>(this)->title().isEmpty())
    {
      text = static_cast<const PageDef *>(this)->title();
    }
    else
    {
      text = localName();
      // A protocol stored as "Foo-p" is shown as "Foo"; only the visible text is shortened, the
      // link target keeps its name.
      if (definitionType() == TypeClass && text.right(2) == "-p")
        text = text.left(text.length() - 2); // protocol suffix
    }
    result += "<a class=\"el\" href=\"$relpath^";
    result += convertToHtml(target, false);
    result += "\">";
    result += convertToHtml(text, false);
    result += "</a>";
  }
  else
  {
    // A scope without a page still gets an item, in bold, so the trail has no gaps.
    result += "<b>";
    result += convertToHtml(localName(), false);
    result += "</b>";
  }
  result += "</li>";
  return result;
}

void Definition::writeNavigationPath(OutputList &ol) const
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  QCString navPath;
  navPath += "<div id=\"nav-path\" class=\"navpath\">\n  <ul>\n";
  // The recursive call yields bare list items, which is why the enclosing list is opened and
  // closed here, once for the whole trail.
  navPath += navigationPathAsString();
  navPath += "  </ul>\n</div>\n";
  ol.writeNavigationPath(navPath);
  ol.popGeneratorState();
}
