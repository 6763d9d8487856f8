#include "formula.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "externaltool.h"
#include "image.h"
#include "indexlist.h"
#include "message.h"
#include "portable.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "quorvex.h"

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

bool readWholeFile(const char *name, std::string &text)
{
  File f(portable_fopen(name, "rb"));
  if (!f) return false;
  text.clear();
  char buf[8192];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f.get())) > 0)
    text.append(buf, n);
  return true;
}

bool fileExists(const QCString &name)
{
  return QFileInfo(name).exists();
}

/** The number of pages LaTeX says it wrote into _formulas.dvi; -1 when the log has no
 *  such line (LaTeX wrote no DVI file, or wrote another format). */
int dviPageCount()
{
  std::string log;
  if (!readWholeFile("_formulas.log", log)) return -1;
  const char *marker = "Output written on _formulas.dvi (";
  size_t i = log.find(marker);
  if (i == std::string::npos) return -1;
  int pages = -1;
  if (sscanf(log.c_str() + i + strlen(marker), "%d", &pages) != 1) return -1;
  return pages;
}

/** The bounding box of the EPS file \a epsName; false when it has none that encloses any
 *  area. */
bool readEpsBoundingBox(const QCString &epsName, int &x1, int &y1, int &x2, int &y2)
{
  std::string eps;
  if (!readWholeFile(epsName.data(), eps)) return false;
  size_t i = eps.find("%%BoundingBox:");
  if (i == std::string::npos ||
      sscanf(eps.c_str() + i, "%%%%BoundingBox:%d %d %d %d", &x1, &y1, &x2, &y2) != 4 || x2 <= x1 ||
      y2 <= y1)
  {
    err("Couldn't extract bounding box!\n");
    return false;
  }
  return true;
}

/** Writes \a base + ".ps": a white rectangle one point larger than the box on every side,
 *  then the formula in black with the box's corner moved to the origin. */
bool writeFramePostScript(const QCString &base, int x1, int y1, int x2, int y2)
{
  QCString psName = base + ".ps";
  File f(portable_fopen(psName.data(), "w"));
  if (!f)
  {
    err("Could not open file %s for writing\n", psName.data());
    return false;
  }
  fprintf(f.get(),
          "1 1 1 setrgbcolor\nnewpath\n-1 -1 moveto\n%d -1 lineto\n%d %d lineto\n-1 %d lineto\n"
          "closepath\nfill\n%d %d translate\n0 0 0 setrgbcolor\n(%s.eps) run\n",
          x2 - x1 + 2, x2 - x1 + 2, y2 - y1 + 2, y2 - y1 + 2, -x1, -y1, base.data());
  return true;
}

/** Reads the raw PPM image \a pnmName; false (with the message) when it is not one or
 *  holds fewer pixels than its header promises. */
bool readPixmap(const QCString &pnmName, int &width, int &height, std::vector<unsigned char> &rgb)
{
  std::string data;
  bool ok = readWholeFile(pnmName.data(), data) && data.compare(0, 2, "P6") == 0;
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
         sscanf(data.substr(pos, sizeEnd - pos).c_str(), "%d %d", &width, &height) == 2 &&
         width >= 0 && height >= 0 && width <= 1000000 && height <= 1000000;
    pos = ok ? data.find('\n', sizeEnd + 1) : std::string::npos; // the maximum sample value
    ok = ok && pos != std::string::npos;
  }
  if (ok)
  {
    pos++;
    size_t bytes = (size_t)width * (size_t)height * 3;
    ok = data.size() - pos >= bytes;
    if (ok) rgb.assign(data.begin() + (long)pos, data.begin() + (long)(pos + bytes));
  }
  if (!ok) err("ghostscript produced an illegal image format!\n");
  return ok;
}

/** Anti-aliases the black-on-white rendering \a rgb (four times the final size in each
 *  direction) into 16 grey levels and saves it as \a pngName. */
void saveFormulaImage(int width, int height, const std::vector<unsigned char> &rgb,
                      const QCString &pngName)
{
  Image src(width, height);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++)
      src.setPixel(x, y, rgb[((size_t)y * width + x) * 3] == 0 ? 1 : 0);
  Image filtered(width, height);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++)
    {
      int s = src.getPixel(x - 1, y - 1) + 2 * src.getPixel(x, y - 1) + 2 * src.getPixel(x - 1, y) +
              8 * src.getPixel(x, y);
      filtered.setPixel(x, y, (uchar)s);
    }
  Image dst(width / 4, height / 4);
  for (int y = 0; y < height / 4; y++)
    for (int x = 0; x < width / 4; x++)
    {
      int c = 0;
      for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++)
          c += filtered.getPixel(x * 4 + i, y * 4 + j);
      int level = c * 15 / 160;
      dst.setPixel(x, y, (uchar)(level > 15 ? 15 : level));
    }
  dst.save(pngName.data(), 1);
}

/** What the page of one formula became; Stop ends the image making at once. */
enum class ImageResult
{
  Made,
  Skipped,
  Stop
};

ImageResult makeFormulaImage(int page, int number)
{
  msg("Generating image form_%d.png for formula\n", number);
  QCString base;
  base.sprintf("_form%d", number);

  if (!externalToolAvailable("dvips", "formula images are not made")) return ImageResult::Stop;
  QCString dvipsArgs;
  dvipsArgs.sprintf("-q -D 600 -E -n 1 -p %d -o %s _formulas.dvi", page,
                    portable_shellQuote(base + ".eps").data());
  int status = runExternalTool("dvips", dvipsArgs.data());
  if (status != 0)
  {
    err("Problems running dvips. Check your installation!\n");
    return ImageResult::Stop;
  }

  // Without a box of its own the formula gets no picture: another formula's sizes would
  // cut it or leave it lost in white.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!fileExists(base + ".eps"))
  {
    err("dvips wrote no %s.eps for formula %d\n", base.data(), number);
    return ImageResult::Skipped;
  }
  if (!readEpsBoundingBox(base + ".eps", x1, y1, x2, y2)) return ImageResult::Skipped;
  if (!writeFramePostScript(base, x1, y1, x2, y2)) return ImageResult::Skipped;

  int zoom = Config_getInt("FORMULA_FONTSIZE");
  if (zoom < 8 || zoom > 50) zoom = 10;
  double scale = 16.0 / 3.0 * zoom / 10.0;
  int gx = ((int)((x2 - x1) * scale) + 3) & ~1;
  int gy = ((int)((y2 - y1) * scale) + 3) & ~1;
  int resolution = (int)(scale * 72);

  const char *gsExe = portable_ghostScriptCommand();
  if (!externalToolAvailable(gsExe, "formula images are not made")) return ImageResult::Stop;
  // The safe mode of Ghostscript stays on; it may read this one formula's EPS file only.
  QCString gsArgs;
  gsArgs.sprintf("-q -g%dx%d -r%dx%dx -sDEVICE=ppmraw -sOutputFile=%s -dNOPAUSE -dBATCH "
                 "--permit-file-read=%s -- %s",
                 gx, gy, resolution, resolution, portable_shellQuote(base + ".pnm").data(),
                 portable_shellQuote(base + ".eps").data(),
                 portable_shellQuote(base + ".ps").data());
  status = runExternalTool(gsExe, gsArgs.data());
  if (status != 0)
  {
    err("Problem running ghostscript %s %s. Check your installation!\n", gsExe, gsArgs.data());
    return ImageResult::Stop;
  }

  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool made = false;
  if (readPixmap(base + ".pnm", width, height, rgb) && width > 0 && height > 0)
  {
    QCString pngName;
    pngName.sprintf("form_%d.png", number);
    saveFormulaImage(width, height, rgb, pngName);
    made = true;
  }
  std::remove((base + ".eps").data());
  std::remove((base + ".pnm").data());
  std::remove((base + ".ps").data());
  return made ? ImageResult::Made : ImageResult::Skipped;
}

} // namespace

Formula::Formula(const char *text) : m_number(g_formulaCount++), m_form(text) {}

void FormulaList::writeLatexFile(std::vector<int> &toMake) const
{
  File f(portable_fopen("_formulas.tex", "w"));
  if (!f)
  {
    err("Could not open file _formulas.tex for writing\n");
    return;
  }
  FILE *t = f.get();
  if (Config_getBool("LATEX_BATCHMODE")) fputs("\\batchmode\n", t);
  fputs("\\documentclass{article}\n\\usepackage{epsfig}\n", t);
  for (const QCString &s : Config_getList("EXTRA_PACKAGES"))
    fprintf(t, "\\usepackage{%s}\n", s.data());
  fputs("\\pagestyle{empty}\n\\begin{document}\n", t);
  for (const auto &formula : m_list)
  {
    QCString resultName;
    resultName.sprintf("form_%d.png", formula->getId());
    if (!fileExists(resultName))
    {
      QCString text = formula->getFormulaText();
      fprintf(t, "%s\n\\pagebreak\n\n", text.data() ? text.data() : "");
      toMake.push_back(formula->getId());
    }
    if (Quorvex::indexList) Quorvex::indexList->addImageFile(resultName.data());
  }
  fputs("\\end{document}\n", t);
}

void FormulaList::writeRepository() const
{
  File f(portable_fopen("formula.repository", "w"));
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
}

void FormulaList::generateBitmaps(const char *path)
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

  std::vector<int> toMake;
  writeLatexFile(toMake);

  bool latexOk = true;
  bool stopped = false;
  if (!toMake.empty())
  {
    // Images come only from the DVI file of this run: an old one would give old pictures.
    std::remove("_formulas.dvi");
    QCString latexCmd = Config_getString("LATEX_CMD_NAME");
    if (latexCmd.isEmpty()) latexCmd = "latex";
    if (!externalToolAvailable(latexCmd, "formula images are not made"))
    {
      latexOk = false;
    }
    else
    {
      int status = runExternalTool(latexCmd.data(), portable_shellQuote("_formulas.tex").data());
      if (status != 0)
      {
        err("Problems running latex. Check your installation or look for typos in "
            "_formulas.tex and check _formulas.log!\n");
        latexOk = false;
      }
    }
    if (latexOk)
    {
      // Page k is taken for the k-th formula: with a page missing or extra every later
      // formula would get a wrong picture, and pictures are never made again.
      int pages = dviPageCount();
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
    if (latexOk)
    {
      int page = 1;
      for (int number : toMake)
      {
        if (makeFormulaImage(page++, number) == ImageResult::Stop)
        {
          stopped = true;
          break;
        }
      }
    }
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
