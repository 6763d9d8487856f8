/*
 * Produces the LaTeX side of the output: it escapes documentation and code text, writes the
 * makefile and style file, and builds the master document that pulls in the pages of the manual.
 * Text goes through filterLatexString, which docify and codify call with different settings and
 * which the index escapers reach through docify. The master document grows by pairs of calls:
 * startIndexSection leaves a heading open at its brace, the title follows, and endIndexSection for
 * the same section closes it and inputs the pages. Column, tabbing state and unfinished characters
 * are kept in the generator between calls.
 */
#include "latexgen.h"

#include <algorithm>
#include <cstdlib>

#include "cite.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "dirdef.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "inputfile.h"
#include "docnode.h"
#include "latexdocvisitor.h"
#include "latexunicode.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "outpututil.h"
#include "pagedef.h"
#include "qdir.h"
#include "qfile.h"
#include "qgstringbuffer.h"
#include "quorvex.h"
#include "resourcedata.h"
#include "textescape.h"
#include "translator.h"
#include "version.h"

// ---------------------------------------------------------------------------
// Escaping

static inline void writeRun(FTextStream &t, const char *begin, const char *end)
{
  // The run is a slice of a longer string with no terminator of its own, so it goes to the device
  // by length. An empty run, or a stream without a device, writes nothing.
  if (end > begin && t.device()) t.device()->writeBlock(begin, (uint)(end - begin));
}

// Bytes from 128 up count as part of a name, so that a non-ASCII letter after a dot is treated
// like an ASCII one.
static inline bool isIdChar(uchar c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c >= 128;
}

/** Whether \a p starts a C1 control character (U+0080 to U+009F) in UTF-8: text read as
 *  Latin-1 can hold one, and LaTeX rejects it as it does the C0 controls, so it is left out. */
static inline bool isC1Control(const char *p)
{
  // The order of the tests also guards the read: p[1] is looked at only once p[0] has proved not
  // to be the terminator.
  return (uchar)p[0] == 0xC2 && (uchar)p[1] >= 0x80 && (uchar)p[1] <= 0x9F;
}

/** Walks \a s: a byte for which \a replacement gives a text is written as that text, and
 *  each maximal run of the other bytes is handed to \a writeRun as (begin, end). */
template <class Replacement, class RunWriter>
static void writeReplaced(FTextStream &t, const char *s, Replacement replacement,
                          RunWriter writeRun)
{
  // Between steps, the bytes from run up to p are still unwritten and pass unchanged. Each
  // replacement first flushes them, which keeps the output in the order of the input.
  const char *run = s;
  const char *p = s;
  for (; *p; p++)
  {
    if (isC1Control(p))
    {
      if (p > run) writeRun(run, p);
      // p moves to the second byte of the control character and the loop steps past it, while run
      // starts behind both. With the character at offsets 0 and 1, p becomes 1, run becomes 2, and
      // the loop goes on at 2.
      run = ++p + 1;
      continue;
    }
    int len = 1;
    // The lookup comes before the byte test because it may take a character of several bytes; len
    // then holds how many it used. The loop adds one itself, hence len - 1: a character of three
    // bytes at offset 5 leaves p at 7 and run at 8.
    QCString unicode = latexUnicodeReplacement(p, len);
    if (!unicode.isNull())
    {
      if (p > run) writeRun(run, p);
      t << unicode;
      p += len - 1;
      run = p + 1;
      continue;
    }
    // A null result keeps the byte in the run, while an empty text is a replacement like any other
    // and so drops the byte.
    const char *rep = replacement(*p);
    if (rep)
    {
      if (p > run) writeRun(run, p);
      t << rep;
      run = p + 1;
    }
  }
  if (p > run) writeRun(run, p);
}

// Code needs far fewer escapes than running text: "a_b{" becomes "a\_b\{", while '#', '%' and '$'
// pass unchanged, so the surrounding environment has to take these literally.
static const char *preformattedReplacement(char c)
{
  switch (c)
  {
  case '\\':
    return "\\(\\backslash\\)";
  case '{':
    return "\\{";
  case '}':
    return "\\}";
  case '_':
    return "\\_";
  default:
    return isDroppedControlChar(c) ? "" : nullptr;
  }
}

void writeLatexHrefUrl(FTextStream &t, const char *url)
{
  // A link target must reach LaTeX unaltered, so break points and math symbols have no place in
  // it. "a%20b#c" becomes "a\%20b\#c"; a null url writes nothing.
  for (const char *p = url ? url : ""; *p; p++)
  {
    if (*p == '#' || *p == '%') t << '\\';
    t << *p;
  }
}

namespace
{
/** Whether \a c is a byte no UTF-8 text holds (a file name in another encoding): the others
 *  may be pieces of a character written in parts. */
bool neverUtf8(uchar c)
{
  // 0xC0 and 0xC1 could only start overlong forms, and a lead byte from 0xF5 up would lie beyond
  // U+10FFFF.
  return c == 0xC0 || c == 0xC1 || c >= 0xF5;
}
} // namespace

// Copies str with LaTeX's special characters replaced. The loop keeps one rule: what lies between
// run and p is unwritten and passes unchanged, and is flushed before anything else is written. pc
// is the previous byte and starts at 0 in each call, so text handed over in pieces has no context
// across them.
void filterLatexString(FTextStream &t, const char *str, bool insideTabbing, bool insidePre,
                       bool insideItem)
{
  if (str == nullptr || *str == 0) return;
  // options do not change during the output phase
  static const bool pdfHyperlinks = Config_getBool("PDF_HYPERLINKS");
  // Inside the optional argument of an \item a bare ']' would end the argument early; in an \mbox
  // it is ordinary text.
  const bool boxBrackets = pdfHyperlinks || insideItem;

  // Preformatted text takes the short table and leaves here, so insideTabbing and insideItem have
  // no effect on it.
  if (insidePre)
  {
    writeReplaced(t, str, preformattedReplacement,
                  [&t](const char *b, const char *e) { writeRun(t, b, e); });
    return;
  }

  const char *p = str;
  const char *run = str; // first byte not yet written of a run that passes unchanged
  uchar pc = 0;
  while (*p)
  {
    const uchar c = (uchar)*p;
    const char *rep = nullptr;
    const char *next = p + 1;
    switch (c)
    {
    case '#':
      rep = "\\#";
      break;
    case '$':
      rep = "\\$";
      break;
    case '%':
      rep = "\\%";
      break;
    case '&':
      rep = "\\&";
      break;
    case '^':
      rep = "$^\\wedge$";
      break;
    case '*':
      rep = "$\\ast$";
      break;
    case '~':
      rep = "$\\sim$";
      break;
    case '<':
      rep = "$<$";
      break;
    case '>':
      rep = "$>$";
      break;
    case '|':
      rep = "$|$";
      break;
    case '{':
      rep = "\\{";
      break;
    case '}':
      rep = "\\}";
      break;
    case '_':
      // The discretionary hyphens let a long name break on either side of the underscore. In a
      // tabbing environment \- is a command that moves the left margin, so none may be written
      // there.
      rep = insideTabbing ? "\\_" : "\\-\\_\\-";
      break;
    case '-':
      // The italic correction keeps two hyphens from joining into a dash, so "--" in an option or
      // operator stays two characters.
      rep = "-\\/";
      break;
    case '"':
      rep = "\\char`\\\"{}";
      break;
    case '[':
      if (boxBrackets) rep = "\\mbox{[}";
      break;
    case ']':
      // For "operator[]" without boxing, this flushes "operator[", writes the thin space and lets
      // ']' start the next run. With boxing, '[' has already been replaced, so the flush is empty
      // and ']' gets its own box after the space.
      if (pc == '[')
      {
        // an empty pair gets a thin space, or LaTeX would take it for an optional argument
        writeRun(t, run, p);
        t << "$\\,$";
        run = p;
      }
      if (boxBrackets) rep = "\\mbox{]}";
      break;
    case '\\':
      // An escaped angle bracket is taken as a pair, so its backslash is not printed. Reading p[1]
      // is fine at the end of the text, where it is the terminator.
      if (p[1] == '<')
      {
        rep = "$<$";
        next = p + 2;
      }
      else if (p[1] == '>')
      {
        rep = "$>$";
        next = p + 2;
      }
      else
      {
        // The empty group ends the command name, so that a following blank is not swallowed by it.
        rep = "\\textbackslash{}";
      }
      break;
    default:
      if (isDroppedControlChar((char)c) || isC1Control(p))
      {
        rep = ""; // LaTeX takes a raw control character for an error
        // A C1 control takes two bytes in UTF-8; stepping over the first alone would leave a stray
        // continuation byte in the output.
        next = p + (c >= 0x80 ? 2 : 1);
        break;
      }
      if (neverUtf8(c))
      {
        // read as the Latin-1 character, as a source file's text of unknown encoding is;
        // LaTeX stops at the raw byte
        writeRun(t, run, p);
        // Builds the two-byte UTF-8 form of the byte's Latin-1 value. For 0xFC, 0xC0 | 3 gives
        // 0xC3 and 0x80 | 0x3C gives 0xBC, which is U+00FC. This form can then be looked up like
        // any other character.
        const char latin1[3] = {(char)(0xC0 | (c >> 6)), (char)(0x80 | (c & 0x3F)), '\0'};
        int len = 1;
        QCString unicode = latexUnicodeReplacement(latin1, len);
        t << (unicode.isNull() ? QCString(latin1) : unicode);
        run = next = p + 1;
        pc = c;
        p = next;
        // The common tail of the loop is skipped, since the text is already written and p, run and
        // pc are already moved on.
        continue;
      }
      // Lead bytes of longer characters start here, so ASCII is spared the lookup. Without a
      // replacement the character stays in the run and its bytes go out raw.
      if (c >= 0xC0)
      {
        int len = 1;
        QCString unicode = latexUnicodeReplacement(p, len);
        if (!unicode.isNull())
        {
          writeRun(t, run, p);
          t << unicode;
          run = next = p + len;
          pc = c;
          p = next;
          continue;
        }
      }
      // Offers a line break inside long names: before a capital that is neither first nor after a
      // blank, before the first of a pair of colons, and after a dot that a name follows.
      // "QString::fromUtf8" becomes "Q\-String\-::from\-Utf8". Tabbing text gets none, for the
      // reason given at the underscore.
      if (!insideTabbing && ((c >= 'A' && c <= 'Z' && pc != ' ' && pc != 0) ||
                             (c == ':' && pc != ':') || (pc == '.' && isIdChar(c))))
      {
        writeRun(t, run, p);
        t << "\\-";
        run = p;
      }
      break;
    }
    if (rep)
    {
      // The flush has to come first, or the replacement would land in front of the text that
      // precedes it.
      writeRun(t, run, p);
      t << rep;
      run = next;
    }
    pc = c;
    p = next;
  }
  // Writes what follows the last replacement; for text without special characters this is the
  // whole string in one write.
  writeRun(t, run, p);
}

void LatexGenerator::docify(const char *str)
{
  filterLatexString(t, str, insideTabbing, false, false);
}

void LatexGenerator::writeChar(char c)
{
  // The character becomes a string of its own, so docify sees nothing before it: a capital gets no
  // break point, and a zero character writes nothing.
  char cs[2] = {c, 0};
  docify(cs);
}

void LatexGenerator::writeString(const char *text)
{
  // The text goes out as it is, so it must be LaTeX already; text from the user belongs in docify.
  if (text) t << text;
}

void LatexGenerator::codify(const char *str)
{
  if (str == nullptr) return;
  // a highlighter that reads byte by byte hands a character of several bytes over in pieces:
  // they are gathered here, so that the character is written, or replaced, as a whole
  QCString joined;
  // str is redirected into joined, which therefore has to live as long as the function. The held
  // bytes are cleared once they are copied, so that they are not written twice.
  if (!m_pendingCodeBytes.isEmpty())
  {
    joined = m_pendingCodeBytes + str;
    m_pendingCodeBytes.resize(0);
    str = joined.data();
  }
  const int strLen = (int)qstrlen(str);
  // The tail is saved before joined is assigned, because str may point into joined and the
  // assignment would replace the text under it. With the first byte of a two-byte character at the
  // end of "ab", "ab" is written now and that byte waits for the next call.
  if (const int tail = incompleteUtf8Tail(str, strLen))
  {
    m_pendingCodeBytes = QCString(str + strLen - tail, (uint)tail);
    joined = QCString(str, (uint)(strLen - tail));
    str = joined.data();
    // The input consisted of nothing but the start of a character, so there is no text to write
    // yet.
    if (str == nullptr) return;
  }
  // The lower bound keeps the modulo below from dividing by zero, and the upper one keeps the
  // write of a tab inside blanks. The value is read at the first call and kept.
  static const int tabSize = std::max(1, std::min(16, Config_getInt("TAB_SIZE")));
  static const char blanks[] = "                "; // as many as the largest tab size
  const int maxLineLen = 108;
  // a chunk holds at most maxLineLen characters of at most four bytes each
  char chunk[maxLineLen * 4 + 1];
  const char *p = str;
  uchar c;
  while ((c = (uchar)*p))
  {
    if (isDroppedControlChar((char)c))
    {
      p++; // a form feed alone on its line leaves the line empty
      continue;
    }
    switch (c)
    {
    case '\t':
    {
      // A tab reaches to the next stop: at column 5 with a tab size of 4, n is 4 - 1 = 3 and col
      // becomes 8.
      int n = tabSize - (col % tabSize);
      if (t.device()) t.device()->writeBlock(blanks, (uint)n);
      col += n;
      p++;
      break;
    }
    case '\n':
      t << '\n';
      col = 0;
      p++;
      break;
    default:
    {
      int i = 0;
      // Copies one whole character and counts it as one column, however many bytes it has.
      auto copyChar = [&]()
      {
        const uchar lead = (uchar)*p;
        chunk[i++] = *p++;
        if (lead & 0x80)
        {
          // The lead byte tells how many bytes follow: one for 0xC3, two for 0xE2, three for 0xF0.
          // The test of *p in the loop stops at the end of a string that is cut short.
          int extra = 1 + ((lead & 0xE0) == 0xE0) + ((lead & 0xF0) == 0xF0);
          for (int k = 0; k < extra && *p; k++)
            chunk[i++] = *p++;
        }
        col++;
      };
      auto endsChunk = [](uchar b)
      { return b == 0 || isDroppedControlChar((char)b) || b == '\t' || b == '\n' || b == ' '; };
      // The first character is taken without a test. It may be the blank that ended the chunk
      // before, and if the loop below had to take it, p would never advance.
      copyChar();
      if (col < maxLineLen)
      {
        while (col < maxLineLen && !endsChunk((uchar)*p))
          copyChar();
      }
      // The break goes out before the chunk, so the word that reaches the limit moves to the new
      // line. A word of 12 letters starting at column 100 gives a chunk of 8, written after the
      // break, and the remaining 4 follow it there, so the word stays whole.
      if (col >= maxLineLen)
      {
        t << "\n      ";
        col = 0;
      }
      chunk[i] = 0;
      filterLatexString(t, chunk, insideTabbing, true, false);
      break;
    }
    }
  }
}

void LatexGenerator::flushPendingCode()
{
  // Meant for the end of a stretch of code: bytes that codify held back for a next call would
  // otherwise stay out of the output, or turn up in front of later code. The filter then treats
  // them as they are, complete or not.
  if (m_pendingCodeBytes.isEmpty()) return;
  QCString bytes = m_pendingCodeBytes;
  m_pendingCodeBytes.resize(0);
  filterLatexString(t, bytes.data(), insideTabbing, true, false);
}

// makeindex reads '!' as the start of a sub-entry, '|' as the start of a page format, '@' as
// the end of the sort key and '"' as its quote; each of them in a name is quoted, in the sort
// key as in the displayed text, or "operator|" and "operator!=" would break the index.
static const char *makeIndexQuoted(char c)
{
  switch (c)
  {
  case '"':
    return "\"\"";
  case '@':
    return "\"@";
  case '!':
    return "\"!";
  case '|':
    return "\\texttt{\"|}";
  default:
    return nullptr;
  }
}

void LatexGenerator::escapeLabelName(const char *s)
{
  // The runs between the quoted characters are escaped as ordinary text, each as a string of its
  // own because docify needs a terminator. "operator!=" gives "operator", then the quoted '!',
  // then "=".
  if (s == nullptr) return;
  writeReplaced(
      t, s, [](char c) { return c == '%' ? "\\%" : makeIndexQuoted(c); },
      [this](const char *b, const char *e) { docify(QCString(b, (uint)(e - b))); });
}

void LatexGenerator::escapeMakeIndexChars(const char *s)
{
  if (s == nullptr) return;
  // brackets are never boxed here: makeindex reads them as they are
  auto replacement = [](char c) { return c == '[' ? "[" : c == ']' ? "]" : makeIndexQuoted(c); };
  // As both brackets count as replacements, docify does not see them: "operator[]" keeps its pair
  // without the thin space that filterLatexString would put in.
  writeReplaced(t, s, replacement,
                [this](const char *b, const char *e) { docify(QCString(b, (uint)(e - b))); });
}

void LatexGenerator::writeDoc(DocNode *n, Definition *ctx, MemberDef *)
{
  // The visitor lives for this one tree and writes to the generator's own stream, with the
  // generator as its code sink, so prose and code come out in the order of the walk. ctx may be
  // null, which leaves the visitor without a language extension; n may not.
  LatexDocVisitor visitor(t, *this, ctx ? ctx->getDefFileExtension() : QCString(""), insideTabbing);
  n->accept(&visitor);
}

// ---------------------------------------------------------------------------
// Set-up, files and the makefile

LatexGenerator::LatexGenerator()
    : m_prettyCode(Config_getBool("LATEX_SOURCE_CODE")),
      m_hyperlinks(Config_getBool("PDF_HYPERLINKS")),
      m_pdfTargets(m_hyperlinks && Config_getBool("USE_PDFLATEX")),
      m_compactMember(Config_getBool("COMPACT_LATEX"))
{
  // The options are read during construction, so the configuration has to be complete before a
  // generator is made.
  dir = Config_getString("LATEX_OUTPUT");
}

LatexGenerator::~LatexGenerator() = default;

void LatexGenerator::init()
{
  QCString dname = Config_getString("LATEX_OUTPUT");
  QDir d(dname);
  // The directory has to exist before the makefile is written into it. An existing one is used as
  // it is, and failing to make one ends the program.
  if (!d.exists() && !QDir().mkdir(dname))
  {
    err("Could not create output directory %s\n", dname.data());
    exit(1);
  }
  writeLatexMakefile();
  writeMakeBat();
  createSubDirs(d);
}

void writeLatexMakefile()
{
  // bibtex ends with an error when nothing is cited, which would stop make, so its steps are
  // written only if there are citations.
  const bool generateBib = Quorvex::citeDict && !Quorvex::citeDict->isEmpty();
  QCString fileName = Config_getString("LATEX_OUTPUT") + "/Makefile";
  QFile file(fileName);
  if (!file.open(IO_WriteOnly))
  {
    err("Could not open file %s for writing\n", fileName.data());
    exit(1);
  }
  const QCString latexCommand = Config_getString("LATEX_CMD_NAME");
  const QCString mkidxCommand = Config_getString("MAKEINDEX_CMD_NAME");
  FTextStream t(&file);
  // Writes a shell loop that repeats cmd while the log asks for a rerun, five times at most. The
  // lines are joined by backslashes because make runs each recipe line in a shell of its own,
  // where latex_count would be lost. "$$" is make's way of passing one '$' to the shell.
  auto writeRerunLoop = [&](const QCString &cmd)
  {
    t << "\tlatex_count=5 ; \\" << endl
      << "\twhile egrep -s 'Rerun (LaTeX|to get cross-references right)' refman.log && [ "
         "$$latex_count -gt 0 ] ;\\"
      << endl
      << "\t    do \\" << endl
      << "\t      echo \"Rerunning latex....\" ;\\" << endl
      << "\t      " << cmd << " ;\\"
      << endl
      // an assignment by arithmetic expansion ends with status 0, so the loop does too when
      // it runs out of reruns; expr would end it with 1 at zero and fail the build
      << "\t      latex_count=$$(($$latex_count - 1)) ;\\" << endl
      << "\t    done" << endl;
  };
  // TeX Live takes the sizes of TeX's memory from the environment as well as from texmf.cnf;
  // its defaults are too small for a manual of a few thousand pages (strings, macros, the
  // save stack), and the larger sizes change nothing in a small one
  t << "# more of TeX's memory than TeX Live's defaults give, for a large manual" << endl;
  for (const char *size :
       {"pool_size = 40000000", "max_strings = 2000000", "hash_extra = 1000000",
        "main_memory = 12000000", "extra_mem_top = 20000000", "extra_mem_bot = 20000000",
        "font_mem_size = 16000000", "save_size = 500000", "stack_size = 30000",
        "param_size = 30000", "buf_size = 2000000", "nest_size = 1000", "max_in_open = 50"})
    t << "export " << size << endl;
  t << endl;
  // Both routes share one order: a first run writes the index and citation data, makeindex and
  // bibtex turn them into input, and further runs read that and settle the references. The target
  // depends on clean, which stands for no file, so each build starts afresh.
  if (!Config_getBool("USE_PDFLATEX")) // DVI route
  {
    t << "all: refman.dvi" << endl
      << endl
      << "ps: refman.ps" << endl
      << endl
      << "pdf: refman.pdf" << endl
      << endl
      << "ps_2on1: refman_2on1.ps" << endl
      << endl
      << "pdf_2on1: refman_2on1.pdf" << endl
      << endl
      << "refman.ps: refman.dvi" << endl
      << "\tdvips -o refman.ps refman.dvi" << endl
      << endl
      << "refman.pdf: refman.ps" << endl
      << "\tps2pdf refman.ps refman.pdf" << endl
      << endl
      << "refman.dvi: clean refman.tex quorvex.sty" << endl
      << "\techo \"Running latex...\"" << endl
      << "\t" << latexCommand << " refman.tex" << endl
      << "\techo \"Running makeindex...\"" << endl
      << "\t" << mkidxCommand << " refman.idx" << endl;
    if (generateBib)
    {
      t << "\techo \"Running bibtex...\"" << endl
        << "\tbibtex refman" << endl
        << "\techo \"Rerunning latex....\"" << endl
        << "\t" << latexCommand << " refman.tex" << endl;
    }
    t << "\techo \"Rerunning latex....\"" << endl << "\t" << latexCommand << " refman.tex" << endl;
    writeRerunLoop(latexCommand + " refman.tex");
    // Page numbers may still have moved during the reruns, so the index is made again from the
    // settled ones, and one last run takes it in.
    t << "\t" << mkidxCommand << " refman.idx" << endl
      << "\t" << latexCommand << " refman.tex" << endl
      << endl
      << "refman_2on1.ps: refman.ps" << endl
      << "\tpsnup -2 refman.ps >refman_2on1.ps" << endl
      << endl
      << "refman_2on1.pdf: refman_2on1.ps" << endl
      << "\tps2pdf refman_2on1.ps refman_2on1.pdf" << endl;
  }
  else // PDF route
  {
    t << "all: refman.pdf" << endl
      << endl
      << "pdf: refman.pdf" << endl
      << endl
      << "refman.pdf: clean refman.tex" << endl
      << "\tpdflatex refman" << endl
      << "\t" << mkidxCommand << " refman.idx" << endl;
    // bibtex reads the .aux file of the run above, and the run after it picks up the bibliography
    // it made.
    if (generateBib)
    {
      t << "\tbibtex refman" << endl << "\tpdflatex refman" << endl;
    }
    t << "\tpdflatex refman" << endl;
    writeRerunLoop("pdflatex refman");
    t << "\t" << mkidxCommand << " refman.idx" << endl << "\tpdflatex refman" << endl << endl;
  }
  t << endl
    << "clean:" << endl
    << "\trm -f *.ps *.dvi *.aux *.toc *.idx *.ind *.ilg *.log *.out *.brf *.blg *.bbl "
       "refman.pdf"
    << endl;
}

void writeMakeBat()
{
  // batch files are for another platform
}

void LatexGenerator::startFile(const char *name, const char *, const char *)
{
  QCString fileName = name;
  // Path and source name are taken from the name as given, before an extension is added:
  // "classFoo" opens classFoo.tex, but sourceFileName stays "classFoo". A .sty name is kept as it
  // is.
  relPath = relativePathToRoot(fileName);
  sourceFileName = stripPath(fileName);
  if (fileName.right(4) != ".tex" && fileName.right(4) != ".sty") fileName += ".tex";
  startPlainFile(fileName);
}

void LatexGenerator::endFile()
{
  endPlainFile();
  sourceFileName.resize(0);
}

void writeDefaultStyleSheet(FTextStream &t)
{
  // The resource is written by its size, not as a terminated string. If it is not found, nothing
  // is written and no message is given.
  const ResourceData *r = findResource("latex/quorvex.sty");
  if (r && t.device()) t.device()->writeBlock((const char *)r->data, (uint)r->size);
}

void LatexGenerator::writeStyleInfo(int part)
{
  if (part > 0) return;
  startPlainFile("quorvex.sty");
  writeDefaultStyleSheet(t);
  endPlainFile();
}

void LatexGenerator::writeStyleSheetFile(QFile &f)
{
  // This local stream hides the generator's own t, so the text goes to f and not to the page being
  // written.
  FTextStream t(&f);
  t << "% stylesheet for quorvex " << versionString << endl;
  writeDefaultStyleSheet(t);
}

// ---------------------------------------------------------------------------
// The master document

QCString latexFilteredText(const char *str)
{
  QGString buf;
  {
    // The inner block ends the stream before buf is read, so nothing the stream might still hold
    // is missing from the result.
    FTextStream s(&buf);
    filterLatexString(s, str, false, false, false);
  }
  return QCString(buf.data());
}

/** PROJECT_NAME as LaTeX text: it is the user's text, not LaTeX. */
static QCString escapedProjectName()
{
  return latexFilteredText(Config_getString("PROJECT_NAME"));
}

// The three header parts form one text and must be written in order. This one ends inside an open
// group for the title; part 2 closes it and opens a smaller one, and part 3 closes that and
// finishes the front matter.
void writeDefaultHeaderPart1(FTextStream &t)
{
  const bool compactLatex = Config_getBool("COMPACT_LATEX");
  const bool pdfHyperlinks = Config_getBool("PDF_HYPERLINKS");
  const bool usePdfLatex = Config_getBool("USE_PDFLATEX");
  const QCString languageSupport = theTranslator->latexLanguageSupportCommand();
  QCString paperType = Config_getEnum("PAPER_TYPE");
  // "paper" is appended to this value below, and geometry knows "a4paper" but no "a4widepaper".
  if (paperType == "a4wide") paperType = "a4";
  const QCString generatedAt =
      theTranslator->trGeneratedAt(dateToString(true), escapedProjectName());

  // This stands before \documentclass, so that errors while loading the class and packages do not
  // stop for input either.
  if (Config_getBool("LATEX_BATCHMODE")) t << "\\batchmode\n";
  t << "\\documentclass[twoside]{" << (compactLatex ? "article" : "book") << "}\n"
    << "\n"
    << "% Packages required by quorvex\n"
       "\\usepackage{calc}\n"
       "\\usepackage{quorvex}\n"
       "\\usepackage{graphicx}\n"
       "\\usepackage[utf8]{inputenc}\n"
       "\\usepackage{makeidx}\n"
       "\\usepackage{multicol}\n"
       "\\usepackage{multirow}\n"
       "\\usepackage{textcomp}\n"
       "\\usepackage[table]{xcolor}\n"
       "\n";
  if (!languageSupport.isEmpty())
  {
    t << "% NLS support packages\n" << languageSupport << "\n";
  }
  // The order of loading matters here: \QuorLabelFont is redefined, so the quorvex package must
  // come first, and the paragraph headings use internal \SS@ macros of sectsty, reachable only
  // between \makeatletter and \makeatother.
  t << "% Font selection\n"
       "\\usepackage[T1]{fontenc}\n"
       "\\usepackage{mathptmx}\n"
       "\\usepackage[scaled=.90]{helvet}\n"
       "\\usepackage{courier}\n"
       "\\usepackage{amssymb}\n"
       "\\usepackage{sectsty}\n"
       "\\renewcommand{\\familydefault}{\\sfdefault}\n"
       "\\allsectionsfont{%\n"
       "  \\fontseries{bc}\\selectfont%\n"
       "  \\color{darkgray}%\n"
       "}\n"
       "\\renewcommand{\\QuorLabelFont}{%\n"
       "  \\fontseries{bc}\\selectfont%\n"
       "  \\color{darkgray}%\n"
       "}\n"
       "\n"
       "% Page & text layout\n"
       "\\usepackage{geometry}\n"
       "\\geometry{%\n"
       "  "
    << paperType
    << "paper,%\n"
       "  top=2.5cm,%\n"
       "  bottom=2.5cm,%\n"
       "  left=2.5cm,%\n"
       "  right=2.5cm%\n"
       "}\n"
       "\\tolerance=750\n"
       "\\hfuzz=15pt\n"
       "\\hbadness=750\n"
       "\\setlength{\\emergencystretch}{15pt}\n"
       "\\setlength{\\parindent}{0cm}\n"
       "\\setlength{\\parskip}{0.2cm}\n"
       "\\makeatletter\n"
       "\\renewcommand{\\paragraph}{%\n"
       "  \\@startsection{paragraph}{4}{0ex}{-1.0ex}{1.0ex}{%\n"
       "    \\normalfont\\normalsize\\bfseries\\SS@parafont%\n"
       "  }%\n"
       "}\n"
       "\\renewcommand{\\subparagraph}{%\n"
       "  \\@startsection{subparagraph}{5}{0ex}{-1.0ex}{1.0ex}{%\n"
       "    \\normalfont\\normalsize\\bfseries\\SS@subparafont%\n"
       "  }%\n"
       "}\n"
       "\\makeatother\n"
       "\n"
       "% Headers & footers\n"
       "\\usepackage{fancyhdr}\n"
       "\\pagestyle{fancyplain}\n"
       "\\fancyhead[LE]{\\fancyplain{}{\\bfseries\\thepage}}\n"
       "\\fancyhead[CE]{\\fancyplain{}{}}\n"
       "\\fancyhead[RE]{\\fancyplain{}{\\bfseries\\leftmark}}\n"
       "\\fancyhead[LO]{\\fancyplain{}{\\bfseries\\rightmark}}\n"
       "\\fancyhead[CO]{\\fancyplain{}{}}\n"
       "\\fancyhead[RO]{\\fancyplain{}{\\bfseries\\thepage}}\n"
       "\\fancyfoot[LE]{\\fancyplain{}{}}\n"
       "\\fancyfoot[CE]{\\fancyplain{}{}}\n"
       "\\fancyfoot[RE]{\\fancyplain{}{\\bfseries\\scriptsize "
    << generatedAt
    << " Quorvex }}\n"
       "\\fancyfoot[LO]{\\fancyplain{}{\\bfseries\\scriptsize "
    << generatedAt
    << " Quorvex }}\n"
       "\\fancyfoot[CO]{\\fancyplain{}{}}\n"
       "\\fancyfoot[RO]{\\fancyplain{}{}}\n"
       "\\renewcommand{\\footrulewidth}{0.4pt}\n";
  // The article class used for compact output has no chapters and no \chaptermark, and redefining
  // an unknown command is an error in LaTeX.
  if (!compactLatex)
  {
    t << "\\renewcommand{\\chaptermark}[1]{%\n"
         "  \\markboth{#1}{}%\n"
         "}\n";
  }
  t << "\\renewcommand{\\sectionmark}[1]{%\n"
       "  \\markright{\\thesection\\ #1}%\n"
       "}\n"
       "\n"
       "% Indices & bibliography\n"
       "\\usepackage{natbib}\n"
       "\\usepackage[titles]{tocloft}\n"
       "\\setcounter{tocdepth}{3}\n"
       "\\setcounter{secnumdepth}{5}\n"
       "\\makeindex\n"
       "\n";
  // The user's packages go in after the ones above, so they can build on them, and before
  // hyperref, which redefines commands of other packages and so comes late.
  const QStrList &extraPackages = Config_getList("EXTRA_PACKAGES");
  if (!extraPackages.empty())
  {
    t << "% Packages requested by user\n";
    for (const QCString &pkg : extraPackages)
      t << "\\usepackage{" << pkg << "}\n";
    t << "\n";
  }
  // The driver option is chosen by \ifpdf when LaTeX runs, so this part of the header reads the
  // same for both makefile routes.
  if (pdfHyperlinks)
  {
    t << "% Hyperlinks (required, but should be loaded last)\n"
         "\\usepackage{ifpdf}\n"
         "\\ifpdf\n"
         "  \\usepackage[pdftex,pagebackref=true]{hyperref}\n"
         "\\else\n"
         "  \\usepackage[ps2pdf,pagebackref=true]{hyperref}\n"
         "\\fi\n"
         "\\hypersetup{%\n"
         "  colorlinks=true,%\n"
         "  linkcolor=blue,%\n"
         "  citecolor=blue,%\n"
         "  unicode%\n"
         "}\n"
         "\n";
  }
  t << "% Custom commands\n"
       "\\newcommand{\\clearemptydoublepage}{%\n"
       "  \\newpage{\\pagestyle{empty}\\cleardoublepage}%\n"
       "}\n"
       "\n"
       "\n"
       "%===== C O N T E N T S =====\n"
       "\n"
       "\\begin{document}\n";
  if (theTranslator->idLanguage() == "greek") t << "\\selectlanguage{greek}\n";
  t << "\n"
       "% Titlepage & ToC\n";
  // Page anchors stay off through the front matter until part 3 turns them on with the arabic page
  // numbers. Both places have to test the same two options, or the anchors would stay off for the
  // whole document.
  if (pdfHyperlinks && usePdfLatex) t << "\\hypersetup{pageanchor=false}\n";
  t << "\\pagenumbering{roman}\n"
       "\\begin{titlepage}\n"
       "\\vspace*{7cm}\n"
       "\\begin{center}%\n"
       "{\\Large ";
}

void writeDefaultHeaderPart2(FTextStream &t)
{
  t << "}\\\\\n"
       "\\vspace*{1cm}\n"
       "{\\large ";
}

void writeDefaultHeaderPart3(FTextStream &t)
{
  const bool compactLatex = Config_getBool("COMPACT_LATEX");
  t << " Quorvex " << versionString
    << "}\\\\\n"
       "\\vspace*{0.5cm}\n"
       "{\\small "
    << dateToString(true)
    << "}\\\\\n"
       "\\end{center}\n"
       "\\end{titlepage}\n";
  // \clearemptydoublepage is defined in part 1, so this part cannot stand without it.
  if (!compactLatex) t << "\\clearemptydoublepage\n";
  t << "\\tableofcontents\n";
  if (!compactLatex) t << "\\clearemptydoublepage\n";
  t << "\\pagenumbering{arabic}\n";
  if (Config_getBool("PDF_HYPERLINKS") && Config_getBool("USE_PDFLATEX"))
    t << "\\hypersetup{pageanchor=true}\n";
  t << "\n"
       "%--- Begin generated contents ---\n";
}

void writeDefaultFooter(FTextStream &t)
{
  t << "%--- End generated contents ---\n"
       "\n";
  // The bibliography stands before the index, and is left out when there is no citation
  // dictionary.
  if (Quorvex::citeDict) Quorvex::citeDict->writeLatexBibliography(t);
  t << "% Index\n"
       "\\newpage\n"
       "\\phantomsection\n"
       "\\addcontentsline{toc}{part}{"
    << theTranslator->trRTFGeneralIndex()
    << "}\n"
       "\\printindex\n"
       "\n"
       "\\end{document}\n";
}

void LatexGenerator::writeHeaderFile(QFile &f)
{
  FTextStream t(&f);
  // The line is a LaTeX comment, so the file can be used as a header as it stands. The two fixed
  // texts below fill the title and author groups that the header parts leave open.
  t << "% Latex header for quorvex " << versionString << endl;
  writeDefaultHeaderPart1(t);
  t << "Your title here";
  writeDefaultHeaderPart2(t);
  t << "Generated by";
  writeDefaultHeaderPart3(t);
}

void LatexGenerator::writeFooterFile(QFile &f)
{
  FTextStream t(&f);
  t << "% Latex footer for quorvex " << versionString << endl;
  writeDefaultFooter(t);
}

/** A user's header or footer template with the project keywords filled in. */
static QCString userTemplate(const QCString &templateFile)
{
  return substituteKeywords(fileToString(templateFile), nullptr, Config_getString("PROJECT_NAME"),
                            Config_getString("PROJECT_NUMBER"), Config_getString("PROJECT_BRIEF"));
}

// The first compound of each documentation chapter that gets a page.
static bool groupQualifies(const GroupDef *gd)
{
  // This test and the ones below decide both whether a chapter heading is opened and which pages
  // are input. The two uses must agree: a heading without a page would leave its brace open, and a
  // page without a heading would close one too many.
  return !gd->isReference();
}
static bool classQualifies(const ClassDef *cd)
{
  // A class with a template master, or one embedded in its outer scope, gets no entry of its own
  // in the class chapter even when it is linkable.
  return cd->isLinkableInProject() && cd->templateMaster() == nullptr &&
         !cd->isEmbeddedInOuterScope();
}
template <class Dict, class Pred> static bool anyOf(const Dict *d, Pred pred)
{
  // A missing dictionary counts as an empty one, and the search ends at the first match.
  if (d == nullptr) return false;
  for (const auto *item : *d)
    if (pred(item)) return true;
  return false;
}
static bool anyLinkableFile()
{
  // Files lie two levels deep, a list of files under each name, so anyOf does not fit. The test is
  // the one the file chapter in endIndexSection applies.
  if (Quorvex::inputNameList == nullptr) return false;
  for (const FileName *fn : *Quorvex::inputNameList)
    for (const FileDef *fd : *fn)
      if (fd->isLinkableInProject()) return true;
  return false;
}

void LatexGenerator::startIndexSection(IndexSections is)
{
  // The article class has no \chapter, so compact output uses sections. The brace stays open for
  // the title that follows.
  const char *heading = Config_getBool("COMPACT_LATEX") ? "\\section{" : "\\chapter{";
  const QCString &latexHeader = Config_getString("LATEX_HEADER");
  bool writeHeading = false;
  switch (is)
  {
  // A user's header replaces the whole default header, so parts 2 and 3 are left out at their
  // places too.
  case isTitlePageStart:
    if (latexHeader.isEmpty())
      writeDefaultHeaderPart1(t);
    else
      t << userTemplate(latexHeader);
    break;
  case isTitlePageAuthor:
    if (latexHeader.isEmpty()) writeDefaultHeaderPart2(t);
    break;
  case isMainPage:
  case isModuleIndex:
  case isDirIndex:
  case isNamespaceIndex:
  case isClassHierarchyIndex:
  case isCompoundIndex:
  case isFileIndex:
  case isPageIndex:
  case isExampleDocumentation:
  case isPageDocumentation:
    writeHeading = true;
    break;
  case isModuleDocumentation:
    // The documentation chapters get a heading only if at least one entry will follow, which keeps
    // empty chapters out of the manual.
    writeHeading = anyOf(Quorvex::groupSDict, groupQualifies);
    break;
  case isDirDocumentation:
    writeHeading =
        anyOf(Quorvex::directories, [](const DirDef *dd) { return dd->isLinkableInProject(); });
    break;
  case isNamespaceDocumentation:
    writeHeading = anyOf(Quorvex::namespaceSDict,
                         [](const NamespaceDef *nd) { return nd->isLinkableInProject(); });
    break;
  case isClassDocumentation:
    writeHeading = anyOf(Quorvex::classSDict, classQualifies);
    break;
  case isFileDocumentation:
    writeHeading = anyLinkableFile();
    break;
  case isPageDocumentation2:
  case isEndIndex:
    break;
  }
  if (writeHeading) t << heading;
}

void LatexGenerator::endIndexSection(IndexSections is)
{
  // These options are read at the first call and kept, so a later change to them has no effect
  // here.
  if (!m_endOptionsRead)
  {
    m_endOptionsRead = true;
    m_sourceBrowser = Config_getBool("SOURCE_BROWSER");
    m_latexHeader = Config_getString("LATEX_HEADER");
    m_latexFooter = Config_getString("LATEX_FOOTER");
  }
  // the first compound closes the chapter title and is input; \a later how the others are
  auto writeCompounds = [&](const auto *dict, auto pred, const char *later)
  {
    // With no qualifying entry nothing is written, not even the closing brace, which matches the
    // heading that was not opened. For groups a and b with "\include" the result is "}",
    // "\input{a}" and "\include{b}".
    if (dict == nullptr) return;
    bool found = false;
    for (const auto *d : *dict)
    {
      if (!pred(d)) continue;
      if (!found)
      {
        t << "}\n\\input{" << d->getOutputFileBase() << "}\n";
        found = true;
      }
      else
      {
        t << later << "{" << d->getOutputFileBase() << "}\n";
      }
    }
  };
  switch (is)
  {
  case isTitlePageStart:
  case isPageDocumentation2:
    break;
  case isTitlePageAuthor:
    if (m_latexHeader.isEmpty()) writeDefaultHeaderPart3(t);
    break;
  case isMainPage:
    t << "}\n\\label{index}";
    // \hypertarget comes from hyperref, which the default header loads under this same option; the
    // plain label is written in either case.
    if (Config_getBool("PDF_HYPERLINKS")) t << "\\hypertarget{index}{}";
    t << "\\input{index}\n";
    break;
  case isModuleIndex:
    t << "}\n\\input{modules}\n";
    break;
  case isDirIndex:
    t << "}\n\\input{dirs}\n";
    break;
  case isNamespaceIndex:
    t << "}\n\\input{namespaces}\n";
    break;
  case isClassHierarchyIndex:
    t << "}\n\\input{hierarchy}\n";
    break;
  case isCompoundIndex:
    t << "}\n\\input{annotated}\n";
    break;
  case isFileIndex:
    t << "}\n\\input{files}\n";
    break;
  case isPageIndex:
    t << "}\n\\input{pages}\n";
    break;
  case isModuleDocumentation:
    // every group after the first starts a page of its own
    writeCompounds(Quorvex::groupSDict, groupQualifies, "\\include");
    break;
  case isDirDocumentation:
    writeCompounds(
        Quorvex::directories, [](const DirDef *dd) { return dd->isLinkableInProject(); },
        "\\input");
    break;
  case isNamespaceDocumentation:
    writeCompounds(
        Quorvex::namespaceSDict, [](const NamespaceDef *nd) { return nd->isLinkableInProject(); },
        "\\input");
    break;
  case isClassDocumentation:
    writeCompounds(Quorvex::classSDict, classQualifies, "\\input");
    break;
  case isFileDocumentation:
    // This loop does the work of writeCompounds by hand, because files are nested under their
    // names and a source page may follow each one.
    if (Quorvex::inputNameList)
    {
      bool isFirst = true;
      for (const FileName *fn : *Quorvex::inputNameList)
      {
        for (const FileDef *fd : *fn)
        {
          if (!fd->isLinkableInProject()) continue;
          if (isFirst)
          {
            t << "}\n\\input{" << fd->getOutputFileBase() << "}\n";
            isFirst = false;
          }
          else
          {
            t << "\\input{" << fd->getOutputFileBase() << "}\n";
          }
          // The source listing comes right behind the file's own page, and needs the source
          // browser, LaTeX source output and the file's own consent together.
          if (m_sourceBrowser && m_prettyCode && fd->generateSourceFile())
            t << "\\input{" << fd->getSourceFileBase() << "}\n";
        }
      }
    }
    break;
  case isExampleDocumentation:
    // The heading was opened without a test, so it is closed before the loop and stays balanced
    // even when there are no examples.
    t << "}\n";
    if (Quorvex::exampleSDict)
    {
      for (const PageDef *pd : *Quorvex::exampleSDict)
        t << "\\input{" << pd->getOutputFileBase() << "}\n";
    }
    break;
  case isPageDocumentation:
    // Closes the title and inputs nothing; a page enters the master document through
    // writePageLink.
    t << "}\n";
    break;
  case isEndIndex:
    if (m_latexFooter.isEmpty())
      writeDefaultFooter(t);
    else
      t << userTemplate(m_latexFooter);
    break;
  }
}

void LatexGenerator::writePageLink(const char *name, bool)
{
  // The name needs no extension, as \input adds the .tex that startFile gave the file.
  t << "\\input{" << name << "}\n";
}

void LatexGenerator::startProjectNumber()
{
  // Starts a new line with 1ex of extra space. \large has no group of its own here, so it holds
  // until the surrounding group is closed, as part 2 of the header does for the title.
  t << "\\\\[1ex]\\large ";
}
