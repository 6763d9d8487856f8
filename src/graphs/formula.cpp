// Formulas of the documentation: their numbering, the repository of earlier runs, and their
// rendering into images through LaTeX, dvips and Ghostscript.

#include "formula.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "config.h"
#include "externaltool.h"
#include "graphworkers.h"
#include "image.h"
#include "indexlist.h"
#include "message.h"
#include "portable.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "textescape.h"
#include "unfinishedfile.h"

namespace
{
int g_formulaCount = 0;

struct FileCloser
{
  void operator()(FILE *f) const
  {
    if (f) fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;

/** The bytes of a whole file, followed by a NUL. */
struct FileBytes
{
  std::unique_ptr<char[]> data;
  size_t size = 0;
  std::string_view view() const { return std::string_view(data.get(), size); }
};

/** Reads the file \a name into \a bytes; false when it cannot be opened. The pixmaps and
 *  pages read here are large, so they go straight into a buffer of the file's size: neither
 *  zero-filled first nor grown and copied on the way. */
bool readWholeFile(const char *name, FileBytes &bytes)
{
  File f(portable_fopen(name, "rb"));
  if (!f) return false;
  portable_off_t size = -1;
  if (portable_fseek(f.get(), 0, SEEK_END) == 0)
  {
    size = portable_ftell(f.get());
    if (portable_fseek(f.get(), 0, SEEK_SET) != 0) return false;
  }
  // room for the file as it is now, and the terminating NUL; grown if it is longer after all
  size_t room = size > 0 ? (size_t)size + 1 : 8192;
  bytes.data.reset(new char[room]);
  bytes.size = 0;
  for (;;)
  {
    size_t n = fread(bytes.data.get() + bytes.size, 1, room - 1 - bytes.size, f.get());
    bytes.size += n;
    if (bytes.size < room - 1) break; // the end, or an error
    int c = fgetc(f.get());
    if (c == EOF) break;
    std::unique_ptr<char[]> more(new char[room * 2]);
    memcpy(more.get(), bytes.data.get(), bytes.size);
    bytes.data = std::move(more);
    room *= 2;
    bytes.data[bytes.size++] = (char)c;
  }
  bytes.data[bytes.size] = '\0';
  return true;
}

bool readWholeFile(const char *name, std::string &text)
{
  FileBytes bytes;
  if (!readWholeFile(name, bytes)) return false;
  text.assign(bytes.data.get(), bytes.size);
  return true;
}

bool fileExists(const QCString &name)
{
  return QFileInfo(name).exists();
}

/** One error in LaTeX's log: its message line ("! ...") and the line of _formulas.tex it
 *  names (0 when it names none). */
struct LatexError
{
  std::string text;
  int line;
};

/** The errors that LaTeX wrote into _formulas.log, in order. */
std::vector<LatexError> latexErrors()
{
  std::vector<LatexError> errors;
  std::string log;
  if (!readWholeFile("_formulas.log", log)) return errors;
  size_t pos = 0;
  while (pos < log.size())
  {
    size_t end = log.find('\n', pos);
    if (end == std::string::npos) end = log.size();
    std::string line = log.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int n = 0;
    if (line.compare(0, 2, "! ") == 0)
      errors.push_back({line, 0});
    else if (!errors.empty() && errors.back().line == 0 && sscanf(line.c_str(), "l.%d", &n) == 1)
      errors.back().line = n;
    pos = end + 1;
  }
  return errors;
}

/** The position in \a starts (the lines of _formulas.tex where each formula begins) of the
 *  formula that holds \a line: the last one starting at or before it, so that an error LaTeX
 *  finds only later (a brace left open) is still laid at the formula's door. -1 for a line
 *  before the first formula (the preamble) or no line. */
int formulaAtLine(const std::vector<int> &starts, int line)
{
  int found = -1;
  for (size_t i = 0; i < starts.size() && starts[i] <= line; i++)
    found = (int)i;
  return found;
}

/** The number of pages LaTeX says it wrote into _formulas.dvi (0 when it wrote none); -1 when
 *  the log does not say (no log, or another output format). */
int dviPageCount()
{
  std::string log;
  if (!readWholeFile("_formulas.log", log)) return -1;
  const char *marker = "Output written on _formulas.dvi (";
  size_t i = log.find(marker);
  if (i == std::string::npos) return log.find("\nNo pages of output.") != std::string::npos ? 0 : -1;
  int pages = -1;
  if (sscanf(log.c_str() + i + strlen(marker), "%d", &pages) != 1) return -1;
  return pages;
}

/** What the errors of a LaTeX run on _formulas.tex said about its formulas. */
enum class Blame
{
  Formulas,  ///< at least one formula is blamed
  Unshipped, ///< no error named a line: the formula after the last page shipped is blamed
  Nothing,   ///< the errors name no formula, nor does the page count tell one
  Preamble   ///< an error lies before the first formula: nothing of the run can be trusted
};

/** Lays the errors of the last LaTeX run on _formulas.tex, whose formulas begin on the lines
 *  \a starts, at the formulas' doors: \a failed marks each formula blamed, \a errors gets its
 *  first error. An error that names no line (a brace left open runs on to the end of the file)
 *  is laid at the formula after the last page LaTeX shipped, when no other is blamed. */
Blame blameLatexErrors(const std::vector<int> &starts, std::vector<bool> &failed,
                       std::vector<std::string> &errors)
{
  failed.assign(starts.size(), false);
  errors.assign(starts.size(), std::string());
  bool blamed = false;
  std::string unplaced;
  for (const LatexError &e : latexErrors())
  {
    if (e.line == 0)
    {
      // the first such error is the cause; later ones ("Emergency stop") follow from it
      if (unplaced.empty()) unplaced = e.text;
      continue;
    }
    int i = formulaAtLine(starts, e.line);
    if (i < 0) return Blame::Preamble;
    if (failed[(size_t)i]) continue;
    failed[(size_t)i] = true;
    errors[(size_t)i] = e.text;
    blamed = true;
  }
  if (!blamed && !unplaced.empty())
  {
    int shipped = dviPageCount();
    if (shipped >= 0 && shipped < (int)starts.size())
    {
      failed[(size_t)shipped] = true;
      errors[(size_t)shipped] = unplaced;
      return Blame::Unshipped;
    }
  }
  return blamed ? Blame::Formulas : Blame::Nothing;
}

// The macros of a file that typesets formulas apart: after each page every group the formula
// left open (a brace, an environment, math mode, a \left, an alignment) is closed, so that its
// error stays on its page, and the page's end is written into the log, marked when something
// had to be closed. A group of a kind it cannot close ends the run: the pages after it are
// then missing from the log. Needs e-TeX, as every LaTeX of today has it.
const char *kApartMacros =
    "\\makeatletter\n"
    "\\def\\QuorvexPageStart{\\edef\\qvx@base{\\the\\currentgrouplevel}\\gdef\\qvx@leaked{}}\n"
    "\\def\\QuorvexPageEnd#1{\\gdef\\qvx@page{#1}\\qvx@loop}\n"
    "\\def\\qvx@loop{\\ifnum\\currentgrouplevel>\\qvx@base\\relax"
    "\\expandafter\\qvx@inner\\else\\expandafter\\qvx@end\\fi}\n"
    "\\def\\qvx@inner{\\gdef\\qvx@leaked{:leaked}\\csname qvx@c\\ifcsname "
    "qvx@c\\the\\currentgrouptype\\endcsname\\the\\currentgrouptype\\else x\\fi\\endcsname}\n"
    "\\def\\qvx@next#1#2{\\expandafter\\def\\csname qvx@c#1\\endcsname{#2\\qvx@loop}}\n"
    "\\qvx@next1\\egroup\\qvx@next2\\egroup\\qvx@next3\\egroup\\qvx@next4\\egroup"
    "\\qvx@next5\\egroup\n"
    "\\qvx@next6{\\crcr\\egroup}\\qvx@next7\\egroup\\qvx@next9\\egroup\\qvx@next{12}\\egroup\n"
    "\\qvx@next{14}\\endgroup\\qvx@next{16}{\\right.}\n"
    "\\expandafter\\def\\csname qvx@c15\\endcsname{\\ifinner\\expandafter\\qvx@inline"
    "\\else\\expandafter\\qvx@display\\fi}\n"
    "\\def\\qvx@inline{$\\qvx@loop}\n"
    "\\def\\qvx@display{$$\\qvx@loop}\n"
    "\\def\\qvx@end{\\par\\immediate\\write-1{quorvex-page-end:\\qvx@page\\qvx@leaked}"
    "\\gdef\\qvx@leaked{}}\n"
    "\\def\\qvx@cx{\\immediate\\write-1{quorvex-page-stuck:\\qvx@page}\\@@end}\n"
    "\\makeatother\n";

/** Writes _formulas.tex with one page per formula of \a formulas, in order; the line each
 *  formula's text starts on goes into \a starts. With \a apart each page ends with the
 *  macros above, which keep what a formula leaves open off the next page (the file is then
 *  only read for its errors). False when the file cannot be written. */
bool writeLatexFile(const std::vector<const Formula *> &formulas, std::vector<int> &starts,
                    bool apart = false)
{
  File f(portable_fopen("_formulas.tex", "w"));
  if (!f)
  {
    err("Could not open file _formulas.tex for writing\n");
    return false;
  }
  int line = 1;
  auto put = [&](const char *text)
  {
    fputs(text, f.get());
    for (const char *p = text; *p; p++)
      if (*p == '\n') line++;
  };
  if (Config_getBool("LATEX_BATCHMODE")) put("\\batchmode\n");
  put("\\documentclass{article}\n\\usepackage{epsfig}\n");
  for (const QCString &s : Config_getList("EXTRA_PACKAGES"))
    put(("\\usepackage{" + s + "}\n").data());
  put("\\pagestyle{empty}\n");
  if (apart) put(kApartMacros);
  put("\\begin{document}\n");
  if (apart) put("\\QuorvexPageStart\n");
  starts.clear();
  for (const Formula *formula : formulas)
  {
    starts.push_back(line);
    QCString text = formula->getFormulaText();
    put(text.data() ? text.data() : "");
    put("\n\\pagebreak\n\n");
    if (apart) put(("\\QuorvexPageEnd{" + QCString().setNum((int)starts.size() - 1) + "}\n").data());
  }
  put("\\end{document}\n");
  return !ferror(f.get());
}

/** What typesetting a formula on a page of its own among others showed. */
enum class ApartResult
{
  Fails,    ///< it failed where the page before it had left nothing open
  Typesets, ///< no error on its page, and its page ended
  Unknown   ///< the page before it left something behind, or its page never ended
};

/** Runs LaTeX (\a latexCmd) once on _formulas.tex holding \a formulas apart (each page's
 *  errors kept to it) and tells for each what that showed; for one that fails, \a errors
 *  gets the first error on its page. */
std::vector<ApartResult> typesetApart(const QCString &latexCmd,
                                      const std::vector<const Formula *> &formulas,
                                      std::vector<std::string> &errors)
{
  std::vector<ApartResult> result(formulas.size(), ApartResult::Unknown);
  errors.assign(formulas.size(), std::string());
  std::vector<int> starts;
  std::remove("_formulas.dvi");
  if (formulas.empty() || !writeLatexFile(formulas, starts, true)) return result;
  QCString args = "-interaction=nonstopmode " + portable_shellQuote("_formulas.tex");
  runExternalTool(latexCmd.data(), args.data()); // the log tells, not the status
  std::vector<bool> failed;
  // an error in the macros themselves: nothing here can be trusted
  if (blameLatexErrors(starts, failed, errors) == Blame::Preamble) return result;
  // how each page ended: 0 never, 1 with nothing left open, 2 after closing what was open
  std::vector<int> ended(formulas.size(), 0);
  std::string log;
  if (readWholeFile("_formulas.log", log))
  {
    static const std::string marker = "quorvex-page-end:";
    for (size_t pos = log.find(marker); pos != std::string::npos; pos = log.find(marker, pos))
    {
      pos += marker.size();
      int k = -1;
      char rest[8] = "";
      int n = sscanf(log.c_str() + pos, "%d%7[:a-z]", &k, rest);
      if (n >= 1 && k >= 0 && k < (int)formulas.size())
        ended[(size_t)k] = n == 2 && strcmp(rest, ":leaked") == 0 ? 2 : 1;
    }
  }
  for (size_t i = 0; i < formulas.size(); i++)
  {
    int before = i == 0 ? 1 : ended[i - 1];
    // Closing groups does not undo what an environment set globally, so a failure after a
    // page that left something open is not taken as the formula's own.
    if (failed[i] && before == 1)
      result[i] = ApartResult::Fails;
    else if (!failed[i] && ended[i] != 0 && before != 0)
      result[i] = ApartResult::Typesets;
  }
  return result;
}

/** Runs LaTeX (\a latexCmd) on _formulas.tex holding \a formula alone; true when it typesets.
 *  Otherwise \a error is the first error LaTeX named a line for. */
bool typesetsAlone(const QCString &latexCmd, const Formula *formula, std::string &error)
{
  std::vector<int> starts;
  std::remove("_formulas.dvi");
  if (!writeLatexFile({formula}, starts)) return false;
  QCString args = "-interaction=nonstopmode " + portable_shellQuote("_formulas.tex");
  if (runExternalTool(latexCmd.data(), args.data()) == 0) return true;
  std::vector<bool> failed;
  std::vector<std::string> errors;
  Blame blame = blameLatexErrors(starts, failed, errors);
  if (blame == Blame::Formulas || blame == Blame::Unshipped) error = errors[0];
  return false;
}

/** Reports that LaTeX could not typeset \a formula, at the place of its comment. */
void warnUntypesetFormula(const Formula *formula, const std::string &error)
{
  QCString file = formula->fileName();
  int line = formula->lineNr();
  if (file.isEmpty())
  {
    // only the repository still holds it, on the line of its number
    file = QDir::current().absFilePath("formula.repository");
    line = formula->getId() + 1;
  }
  QCString text = formula->getFormulaText();
  warn(file.data(), line, "LaTeX could not typeset the formula %s, so it gets no image: %s",
       text.data() ? text.data() : "", error.c_str());
}

/** The bounding box of the EPS file \a epsName; false when it has none that encloses any
 *  area. */
bool readEpsBoundingBox(const QCString &epsName, int &x1, int &y1, int &x2, int &y2)
{
  FileBytes eps;
  if (!readWholeFile(epsName.data(), eps)) return false;
  size_t i = eps.view().find("%%BoundingBox:");
  if (i == std::string::npos ||
      sscanf(eps.data.get() + i, "%%%%BoundingBox:%d %d %d %d", &x1, &y1, &x2, &y2) != 4 ||
      x2 <= x1 || y2 <= y1)
  {
    err("Couldn't extract bounding box!\n");
    return false;
  }
  return true;
}

/** Reads the raw PPM image \a pnmName into \a file, its pixels from \a pixels on; false
 *  (with the message) when it is not one or holds fewer pixels than its header promises. */
bool readPixmap(const QCString &pnmName, int &width, int &height, FileBytes &file,
                size_t &pixels)
{
  bool ok = readWholeFile(pnmName.data(), file);
  std::string_view data = ok ? file.view() : std::string_view();
  ok = ok && data.compare(0, 2, "P6") == 0;
  size_t pos = ok ? data.find('\n') : std::string::npos;
  ok = pos != std::string::npos;
  if (ok)
  {
    pos++;
    while (pos < data.size() && data[pos] == '#')
    {
      pos = data.find('\n', pos);
      if (pos == std::string::npos) break;
      pos++;
    }
    ok = pos != std::string::npos && pos < data.size();
  }
  if (ok)
  {
    width = height = 0;
    size_t sizeEnd = data.find('\n', pos);
    ok = sizeEnd != std::string::npos &&
         sscanf(std::string(data.substr(pos, sizeEnd - pos)).c_str(), "%d %d", &width, &height) ==
             2 &&
         width >= 0 && height >= 0 && width <= 1000000 && height <= 1000000;
    pos = ok ? data.find('\n', sizeEnd + 1) : std::string::npos; // the maximum sample value
    ok = ok && pos != std::string::npos;
  }
  if (ok)
  {
    pos++;
    size_t bytes = (size_t)width * (size_t)height * 3;
    ok = data.size() - pos >= bytes;
    pixels = pos;
  }
  if (!ok) err("ghostscript produced an illegal image format!\n");
  return ok;
}

/** Anti-aliases the black-on-white rendering \a rgb (four times the final size in each
 *  direction) into 16 grey levels and saves it as \a pngName. */
void saveFormulaImage(int width, int height, const unsigned char *rgb, const QCString &pngName)
{
  // Each pixel weighs itself 8, its left and upper neighbours 2 and the one above-left 1
  // (a neighbour outside the picture counts as white); a 4x4 block of those sums gives the
  // level. These pictures are large, so the rows are worked through eight pixels at a time
  // and each block's sum is gathered as its rows pass; the rows and columns that make no
  // whole block are left out.
  const size_t bw = (size_t)width / 4, bh = (size_t)height / 4, used = bw * 4;
  // a row's pixels as 1 for black, from [1] on: [0] is the white left edge, and the tail is
  // room for reading eight at a time
  std::vector<unsigned char> above(used + 8, 0), row(used + 8, 0);
  std::vector<int> sums(bw, 0);
  Image dst((int)bw, (int)bh);
  constexpr uint64_t kAllSet = ~(uint64_t)0, kEvenBytes = 0x00FF00FF00FF00FFull;
  constexpr bool kLittle = std::endian::native == std::endian::little;
  for (size_t y = 0; y < bh * 4; y++)
  {
    const unsigned char *in = rgb + y * (size_t)width * 3;
    size_t x = 0;
    for (; x + 8 <= used; x += 8)
    {
      uint64_t p[3];
      memcpy(p, in + x * 3, sizeof(p));
      if ((p[0] & p[1] & p[2]) == kAllSet) // eight white pixels, the common case
        memset(&row[x + 1], 0, 8);
      else
        for (size_t k = x; k < x + 8; k++)
          row[k + 1] = in[k * 3] == 0 ? 1 : 0;
    }
    for (; x < used; x++)
      row[x + 1] = in[x * 3] == 0 ? 1 : 0;

    const unsigned char *a = above.data(), *r = row.data();
    size_t b = 0;
    for (x = 0; x + 8 <= used; x += 8, b += 2)
    {
      // the weighted sums of eight pixels side by side, one to a byte (at most 13 each)
      uint64_t a0, a1, r0, r1;
      memcpy(&a0, a + x, 8);
      memcpy(&a1, a + x + 1, 8);
      memcpy(&r0, r + x, 8);
      memcpy(&r1, r + x + 1, 8);
      uint64_t f = a0 + 2 * a1 + 2 * r0 + 8 * r1;
      uint64_t pairs = (f & kEvenBytes) + ((f >> 8) & kEvenBytes);
      uint64_t quads = pairs + (pairs >> 16);
      int low = (int)(quads & 0xFFFF), high = (int)((quads >> 32) & 0xFFFF);
      sums[b] += kLittle ? low : high;
      sums[b + 1] += kLittle ? high : low;
    }
    for (; b < bw; b++)
    {
      int s = 0;
      for (size_t i = 4 * b; i < 4 * b + 4; i++)
        s += a[i] + 2 * a[i + 1] + 2 * r[i] + 8 * r[i + 1];
      sums[b] += s;
    }
    std::swap(above, row);
    if (y % 4 != 3) continue;
    for (b = 0; b < bw; b++)
    {
      int level = sums[b] * 15 / 160;
      dst.setPixel((int)b, (int)(y / 4), (uchar)(level > 15 ? 15 : level));
      sums[b] = 0;
    }
  }
  dst.save(pngName.data(), 1);
}

/** \a names as the path lists of Ghostscript's --permit-file-read options, each short
 *  enough for one option: Ghostscript refuses an argument of 2048 characters or more, and a
 *  batch of many pages names more than that. */
std::vector<std::string> permitLists(const std::vector<QCString> &names)
{
  constexpr size_t kMaxList = 1000; // well below the limit, with the option's own name
  std::vector<std::string> lists;
  for (const QCString &name : names)
  {
    std::string n = name.str();
    if (lists.empty() || lists.back().size() + 1 + n.size() > kMaxList)
      lists.push_back(n);
    else
      lists.back() += portable_pathListSeparator() + n;
  }
  return lists;
}

/** The pages one dvips run and one Ghostscript run make into images. */
constexpr size_t kMaxBatch = 999; // dvips names the files of the pages with three digits

/** Makes the images of \a formulas, the k-th from page \a firstPage + k of _formulas.dvi in
 *  the working directory, with one run of dvips (an EPS file per page) and one run of
 *  Ghostscript (a page of its own size per formula, each written to a pixmap of its own).
 *  Runs on several threads at once: it touches only the files of its batch \a batch,
 *  reports through the thread-safe messages, and leaves the tools' availability and timing
 *  to its caller. False when a tool failed: then no further batch is started. */
bool makeFormulaBatch(const std::vector<const Formula *> &formulas, int firstPage, int batch)
{
  for (const Formula *formula : formulas)
    msg("Generating image form_%d.png for formula\n", formula->getId());
  QCString base;
  base.sprintf("_formb%d", batch);

  // Every file dvips looks for in the working directory, the output directory with its
  // thousands of pages, is missing there (fonts, headers); by default each miss lists the
  // whole directory for a name that differs in case only, which costs more than the rest.
  // a file an earlier run left under a page's name must not pass for this run's page
  for (size_t k = 0; k < formulas.size(); k++)
  {
    QCString eps;
    eps.sprintf("%s.%03d", base.data(), (int)k + 1);
    std::remove(eps.data());
  }
  QCString dvipsArgs;
  dvipsArgs.sprintf("texmf_casefold_search=0 dvips -q -D 600 -E -i -S 1 -p %d -n %d -o %s "
                    "_formulas.dvi",
                    firstPage, (int)formulas.size(), portable_shellQuote(base + ".eps").data());
  if (portable_system("env", dvipsArgs.data()) != 0)
  {
    err("Problems running dvips. Check your installation!\n");
    return false;
  }

  int zoom = Config_getInt("FORMULA_FONTSIZE");
  if (zoom < 8 || zoom > 50) zoom = 10;
  double scale = 16.0 / 3.0 * zoom / 10.0;
  int resolution = (int)(scale * 72);

  // Ghostscript's page of each formula: a white rectangle one point larger than the box on
  // every side, then the formula in black with the box's corner moved to the origin. Each
  // page is drawn inside save and restore with showpage turned off, so that every formula
  // gives exactly one pixmap: the k-th pixmap is the k-th page of the program. The page
  // size goes in points with nine digits, which Ghostscript turns back into just these
  // pixels at every resolution the font sizes give.
  struct Page
  {
    const Formula *formula;
    QCString eps;
    int width, height; // in pixels
  };
  std::vector<Page> pages;
  std::string program;
  std::vector<QCString> readable; // the files the safe mode of Ghostscript lets it read
  for (size_t k = 0; k < formulas.size(); k++)
  {
    const Formula *formula = formulas[k];
    QCString eps;
    eps.sprintf("%s.%03d", base.data(), (int)k + 1);
    // Without a box of its own the formula gets no picture: another formula's sizes would
    // cut it or leave it lost in white.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!fileExists(eps))
    {
      err("dvips wrote no %s for formula %d\n", eps.data(), formula->getId());
      continue;
    }
    if (!readEpsBoundingBox(eps, x1, y1, x2, y2))
    {
      std::remove(eps.data());
      continue;
    }
    int gx = ((int)((x2 - x1) * scale) + 3) & ~1;
    int gy = ((int)((y2 - y1) * scale) + 3) & ~1;
    char text[600];
    snprintf(text, sizeof(text),
             "<< /PageSize [%.9g %.9g] >> setpagedevice\nsave /showpage {} def\n"
             "1 1 1 setrgbcolor\nnewpath\n-1 -1 moveto\n%d -1 lineto\n%d %d lineto\n-1 %d lineto\n"
             "closepath\nfill\n%d %d translate\n0 0 0 setrgbcolor\n(%s) run\nrestore showpage\n",
             gx * 72.0 / resolution, gy * 72.0 / resolution, x2 - x1 + 2, x2 - x1 + 2, y2 - y1 + 2,
             y2 - y1 + 2, -x1, -y1, eps.data());
    program += text;
    readable.push_back(eps);
    pages.push_back({formula, eps, gx, gy});
  }
  if (pages.empty()) return true;

  QCString psName = base + ".ps";
  {
    File f(portable_fopen(psName.data(), "w"));
    bool written = f && fputs(program.c_str(), f.get()) >= 0 && fflush(f.get()) == 0;
    if (!written)
    {
      err("Could not open file %s for writing\n", psName.data());
      return true;
    }
  }

  const char *gsExe = portable_ghostScriptCommand();
  // The safe mode of Ghostscript stays on; it may read this batch's EPS files only.
  QCString gsArgs;
  gsArgs.sprintf("-q -r%dx%dx -sDEVICE=ppmraw -sOutputFile=%s -dNOPAUSE -dBATCH", resolution,
                 resolution, portable_shellQuote(base + "_%d.pnm").data());
  for (const std::string &list : permitLists(readable))
    gsArgs += " --permit-file-read=" + portable_shellQuote(list.c_str());
  gsArgs += " -- " + portable_shellQuote(psName);
  if (portable_system(gsExe, gsArgs.data()) != 0)
  {
    err("Problem running ghostscript %s %s. Check your installation!\n", gsExe, gsArgs.data());
    return false;
  }

  for (size_t k = 0; k < pages.size(); k++)
  {
    const Page &page = pages[k];
    QCString pnmName;
    pnmName.sprintf("%s_%d.pnm", base.data(), (int)k + 1);
    int width = 0, height = 0;
    FileBytes pnm;
    size_t pixels = 0;
    if (readPixmap(pnmName, width, height, pnm, pixels))
    {
      if (width != page.width || height != page.height)
        err("ghostscript made an image of %dx%d pixels for formula %d instead of %dx%d\n", width,
            height, page.formula->getId(), page.width, page.height);
      else if (width > 0 && height > 0)
      {
        QCString pngName;
        pngName.sprintf("form_%d.png", page.formula->getId());
        // An image that exists is never made again, so it gets its name only when complete.
        UnfinishedFile png(pngName);
        saveFormulaImage(width, height, (const unsigned char *)pnm.data.get() + pixels, png.name());
        png.commit();
      }
    }
    std::remove(page.eps.data());
    std::remove(pnmName.data());
  }
  std::remove(psName.data());
  return true;
}

/** Makes the image of every formula of \a toMake, the k-th from page k, in batches on
 *  \a workers threads (each batch is two tool runs, so there are no more batches than
 *  workers unless a batch would get too long, and none of fewer than \a minBatch pages
 *  unless all are fewer). False when a tool is missing or failed: then no further batch
 *  is started. */
bool makeFormulaImages(const std::vector<const Formula *> &toMake, int workers, int minBatch)
{
  if (toMake.empty()) return true;
  // checked here, once: the workers must not race on the report of a missing tool
  if (!externalToolAvailable("dvips", "formula images are not made") ||
      !externalToolAvailable(portable_ghostScriptCommand(), "formula images are not made"))
    return false;
  // A batch costs the start-up of both tools, so a worker gets one only when there are
  // enough pages for it; the pages of each are rendered on their own, whatever the split.
  size_t n = toMake.size(), least = (size_t)std::max(1, minBatch);
  size_t batches = std::min((size_t)std::max(1, workers), std::max((size_t)1, n / least));
  batches = std::max(batches, (n + kMaxBatch - 1) / kMaxBatch);
  size_t threads = std::min((size_t)std::max(1, workers), batches);
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  auto work = [&]
  {
    while (!stop.load())
    {
      size_t b = next.fetch_add(1);
      if (b >= batches) break;
      // batch b takes the pages [b * n / batches, (b + 1) * n / batches)
      size_t from = b * toMake.size() / batches, to = (b + 1) * toMake.size() / batches;
      std::vector<const Formula *> formulas(toMake.begin() + (long)from,
                                            toMake.begin() + (long)to);
      if (!makeFormulaBatch(formulas, (int)from + 1, (int)b)) stop = true;
    }
  };
  fflush(stdout);
  fflush(stderr);
  portable_sysTimerStart();
  if (threads == 1)
    work();
  else
  {
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; t++) pool.emplace_back(work);
    for (std::thread &t : pool) t.join();
  }
  portable_sysTimerStop();
  return !stop.load();
}

} // namespace

Formula::Formula(const char *text) : m_number(g_formulaCount++), m_form(text) {}

std::vector<const Formula *> FormulaList::missingImages() const
{
  std::vector<const Formula *> result;
  for (const auto &formula : m_list)
  {
    QCString resultName;
    resultName.sprintf("form_%d.png", formula->getId());
    // an empty image is what an interrupted run may have left
    if (!isNonEmptyFile(resultName.data())) result.push_back(formula.get());
    if (Quorvex::indexList) Quorvex::indexList->addImageFile(resultName.data());
  }
  return result;
}

void FormulaList::writeRepository() const
{
  // The next run numbers its formulas from this file and keeps the images of those numbers:
  // a cut-off repository would give old images to other formulas, so it is replaced whole.
  UnfinishedFile repository("formula.repository");
  bool written = false;
  {
    File f(portable_fopen(repository.name().data(), "w"));
    if (!f)
    {
      err("Could not open file formula.repository for writing\n");
      return;
    }
    for (const auto &formula : m_list)
    {
      QCString text = formula->getFormulaText();
      fprintf(f.get(), "\\form#%d:%s\n", formula->getId(), text.data() ? text.data() : "");
    }
    written = fflush(f.get()) == 0 && !ferror(f.get());
  }
  if (!m_list.empty() && !(written && repository.commit()))
    err("Could not write the file formula.repository\n");
}

void FormulaList::generateBitmaps(const char *path)
{
  generateBitmaps(path, graphWorkerCount(Config_getInt("DOT_NUM_THREADS")));
}

void FormulaList::generateBitmaps(const char *path, int workers, int minBatch)
{
  QDir d(path);
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", path);
    exit(1);
  }
  WorkingDirGuard guard; // every return below restores the working directory
  if (!QDir::setCurrent(d.absPath()))
  {
    err("Could not enter the output directory %s\n", d.absPath().data());
    return;
  }

  std::vector<const Formula *> toMake = missingImages();
  m_untypeset.clear();
  std::vector<int> starts;
  bool latexOk = writeLatexFile(toMake, starts);
  bool stopped = false;
  if (latexOk && !toMake.empty())
  {
    // Images come only from the DVI file of this run: an old one would give old pictures.
    std::remove("_formulas.dvi");
    QCString latexCmd = Config_getString("LATEX_CMD_NAME");
    if (latexCmd.isEmpty()) latexCmd = "latex";
    if (!externalToolAvailable(latexCmd, "formula images are not made")) latexOk = false;
    // LaTeX never stops to ask (and its standard input is /dev/null). A formula it cannot
    // typeset is reported at its comment and left out, and LaTeX runs again for the others;
    // every round drops at least one formula, so this ends.
    while (latexOk && !toMake.empty())
    {
      QCString args = "-interaction=nonstopmode " + portable_shellQuote("_formulas.tex");
      if (runExternalTool(latexCmd.data(), args.data()) == 0) break;
      std::vector<bool> failed;
      std::vector<std::string> errors;
      Blame blame = blameLatexErrors(starts, failed, errors);
      // Nothing shipped and no line named: a preamble that fails so (a package that stops the
      // run) would otherwise cost one round for every formula; a file without formulas tells.
      if (blame == Blame::Unshipped && failed[0])
      {
        std::vector<int> none;
        QCString emptyArgs = "-interaction=nonstopmode " + portable_shellQuote("_formulas.tex");
        if (!writeLatexFile({}, none) || runExternalTool(latexCmd.data(), emptyArgs.data()) != 0)
          blame = Blame::Preamble;
      }
      if (blame != Blame::Formulas && blame != Blame::Unshipped)
      {
        err("Problems running latex. Check your installation or look for typos in "
            "_formulas.tex and check _formulas.log!\n");
        latexOk = false;
        break;
      }
      // LaTeX's recovery from one formula can leave math mode open, and the formulas after it
      // then fail as well. The first one blamed met the state a file of its own gives it (all
      // before it typeset), so it is left out without a run of its own; every round thus
      // drops at least one. The others blamed are typeset once more together, each on a page
      // that keeps its errors to itself; only those that run cannot judge are tried alone,
      // so many formulas that fail on their own cost one run, not one each.
      std::vector<size_t> suspects;
      for (size_t i = 0; i < toMake.size(); i++)
        if (failed[i]) suspects.push_back(i);
      if (!suspects.empty()) suspects.erase(suspects.begin());
      std::vector<const Formula *> apart;
      for (size_t i : suspects) apart.push_back(toMake[i]);
      std::vector<std::string> apartErrors;
      std::vector<ApartResult> verdicts;
      if (apart.size() > 1) verdicts = typesetApart(latexCmd, apart, apartErrors);
      else verdicts.assign(apart.size(), ApartResult::Unknown); // one run either way
      for (size_t k = 0; k < suspects.size(); k++)
      {
        size_t i = suspects[k];
        if (verdicts[k] == ApartResult::Typesets)
        {
          failed[i] = false;
          continue;
        }
        if (verdicts[k] == ApartResult::Fails)
        {
          errors[i] = apartErrors[k];
          continue;
        }
        std::string why;
        if (typesetsAlone(latexCmd, toMake[i], why))
        {
          failed[i] = false;
          continue;
        }
        if (!why.empty()) errors[i] = why;
      }
      for (size_t i = 0; i < toMake.size(); i++)
      {
        if (!failed[i]) continue;
        warnUntypesetFormula(toMake[i], errors[i]);
        m_untypeset.push_back(toMake[i]);
      }
      std::vector<const Formula *> rest;
      for (size_t i = 0; i < toMake.size(); i++)
        if (!failed[i]) rest.push_back(toMake[i]);
      toMake = rest;
      std::remove("_formulas.dvi");
      if (!writeLatexFile(toMake, starts)) latexOk = false;
    }
    if (latexOk)
    {
      // Page k is taken for the k-th formula: with a page missing or extra every later
      // formula would get a wrong picture, and pictures are never made again.
      int pages = toMake.empty() ? 0 : dviPageCount();
      if (pages != (int)toMake.size())
      {
        if (pages < 0)
          err("LaTeX wrote no _formulas.dvi for %d formulas; no formula images are made. "
              "Check _formulas.tex and _formulas.log!\n",
              (int)toMake.size());
        else
          err("LaTeX wrote %d pages for %d formulas; no formula images are made. "
              "Check _formulas.tex and _formulas.log!\n",
              pages, (int)toMake.size());
        latexOk = false;
      }
    }
    if (latexOk) stopped = !makeFormulaImages(toMake, workers, minBatch);
    // after a failing tool the intermediate files stay for inspection
    if (!stopped)
    {
      std::remove("_formulas.dvi");
      if (latexOk) std::remove("_formulas.log");
      std::remove("_formulas.aux");
    }
  }
  if (latexOk && !stopped) std::remove("_formulas.tex");

  // Always rewritten, also after a failure: images made for new numbers must keep their
  // texts, or a later run could give those numbers to other formulas.
  writeRepository();
}

namespace
{
/** Replaces in \a page every formula image tag whose image is one of \a texts (by image file
 *  name) with the formula's text; true when something was replaced. */
bool replaceFormulaImages(std::string &page, const std::map<std::string, QCString> &texts)
{
  static const std::string start = "<img class=\"formula";
  bool changed = false;
  size_t pos = 0;
  while ((pos = page.find(start, pos)) != std::string::npos)
  {
    size_t end = page.find("/>", pos);
    if (end == std::string::npos) break;
    end += 2;
    size_t src = page.rfind(" src=\"", end);
    size_t srcEnd = src == std::string::npos ? src : page.find('"', src + 6);
    if (src == std::string::npos || src < pos || srcEnd == std::string::npos || srcEnd > end)
    {
      pos = end;
      continue;
    }
    std::string url = page.substr(src + 6, srcEnd - src - 6);
    auto it = texts.find(url.substr(url.rfind('/') == std::string::npos ? 0 : url.rfind('/') + 1));
    if (it == texts.end())
    {
      pos = end;
      continue;
    }
    std::string code = "<code>" + std::string(convertToXML(it->second).data()) + "</code>";
    page.replace(pos, end - pos, code);
    pos += code.size();
    changed = true;
  }
  return changed;
}
} // namespace

void FormulaList::showUntypesetFormulasAsTextInLatex(
    const char *latexDir, const std::function<std::string(const QCString &)> &latexText) const
{
  // the LaTeX pages are written before the formulas are tried: one that LaTeX could not typeset
  // would stop the whole document, so it is shown as its text
  if (m_untypeset.empty() || latexDir == nullptr) return;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(latexDir, ec), end; !ec && it != end;
       it.increment(ec))
  {
    if (!it->is_regular_file(ec) || it->path().extension() != ".tex") continue;
    std::string page;
    if (!readWholeFile(it->path().string().c_str(), page)) continue;
    bool changed = false;
    for (const Formula *formula : m_untypeset)
    {
      QCString form = formula->getFormulaText();
      if (form.isEmpty()) continue;
      std::string from = form.data();
      std::string to = "\\texttt{" + latexText(form) + "}";
      for (size_t pos = page.find(from); pos != std::string::npos; pos = page.find(from, pos))
      {
        page.replace(pos, from.size(), to);
        pos += to.size();
        changed = true;
      }
    }
    if (!changed) continue;
    FILE *f = portable_fopen(it->path().string().c_str(), "wb");
    if (f == nullptr || fwrite(page.data(), 1, page.size(), f) != page.size())
      err("could not rewrite %s\n", it->path().string().c_str());
    if (f) fclose(f);
  }
}

void FormulaList::showFormulasWithoutImageAsText(const char *htmlDir) const
{
  // most pages are written before the images are made: a formula that got none is shown as
  // its text, not as an image that is not there
  if (htmlDir == nullptr) return;
  std::map<std::string, QCString> texts;
  for (const auto &formula : m_list)
  {
    QCString name;
    name.sprintf("form_%d.png", formula->getId());
    if (!isNonEmptyFile((QCString(htmlDir) + "/" + name).data()))
      texts.emplace(name.data(), formula->getFormulaText());
  }
  if (texts.empty()) return;
  std::string ext =
      Quorvex::htmlFileExtension.isEmpty() ? ".html" : Quorvex::htmlFileExtension.data();
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(htmlDir, ec), end; !ec && it != end;
       it.increment(ec))
  {
    if (!it->is_regular_file(ec) || it->path().extension() != ext) continue;
    FileBytes bytes;
    if (!readWholeFile(it->path().string().c_str(), bytes)) continue;
    static const char tag[] = "<img class=\"formula";
    // memmem, not find, which stops at every '<' of the page
    if (memmem(bytes.data.get(), bytes.size, tag, sizeof(tag) - 1) == nullptr) continue;
    std::string page(bytes.data.get(), bytes.size);
    if (!replaceFormulaImages(page, texts)) continue;
    FILE *f = portable_fopen(it->path().string().c_str(), "wb");
    if (f == nullptr || fwrite(page.data(), 1, page.size(), f) != page.size())
      err("could not rewrite %s\n", it->path().string().c_str());
    if (f) fclose(f);
  }
}
