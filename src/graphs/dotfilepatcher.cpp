// Replaces the markers the graph writers left in output files by images and maps once the
// graph tool has drawn them.

#include "dotfilepatcher.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "config.h"
#include "docnode.h"
#include "filenames.h"
#include "ftextstream.h"
#include "message.h"
#include "namehelpers.h"
#include "portable.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "resourcedata.h"
#include "textescape.h"

namespace
{

// Outputs of runners that were skipped because the graph tool is missing; only the main
// thread touches it.
std::set<std::string> g_skippedOutputs;

bool isSkipped(const QCString &file)
{
  return !g_skippedOutputs.empty() && g_skippedOutputs.count(file.data() ? file.data() : "") > 0;
}

// The table ends at an entry with a null name. An unknown name yields an empty text, so callers
// can write the result without a test.
const char *resourceText(const char *name)
{
  for (const ResourceData *r = g_resourceTable; r->name; r++)
    if (strcmp(r->name, name) == 0) return (const char *)r->data;
  return "";
}

// Closes the file when its File goes out of scope or is reset; run() resets explicitly where a
// file must be closed before it is renamed or removed.
struct FileCloser
{
  void operator()(FILE *f) const
  {
    if (f) fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;

/** Reads one line of at most \a size - 1 bytes, its line end included; false at the end. */
bool readLine(FILE *f, char *buf, int size)
{
  // A line starting with a zero byte also counts as the end, so after success the text has at
  // least one character and callers may look at buf[len - 1]. A longer line arrives in pieces.
  return fgets(buf, size, f) != nullptr && buf[0] != '\0';
}

/** \a line without the tool's id attribute: two maps on one page would repeat its ids. */
QCString dropIdAttribute(const QCString &line)
{
  // The leading space is part of the search so that an attribute merely ending in id is not hit.
  // <area id="node1" href="x"> becomes <area href="x">.
  int i = line.find(" id=\"");
  if (i == -1) return line;
  int e = line.find('"', i + 5);
  if (e == -1) return line;
  return line.left((uint)i) + line.mid((uint)e + 1);
}

/** The number that follows \a prefix at \a s; false when there is none. */
bool readNumber(const char *s, const char *prefix, int *n)
{
  // For "!-- MAP 3 -->" and the prefix "!-- MAP " the result is 3; what follows the digits is not
  // checked.
  size_t len = strlen(prefix);
  if (strncmp(s, prefix, len) != 0) return false;
  return sscanf(s + len, "%d", n) == 1;
}

} // namespace

void markGraphOutputSkipped(const QCString &file)
{
  // The readers compare names as plain text, so the name has to be spelled as it will be when the
  // output is looked for.
  g_skippedOutputs.insert(file.data() ? file.data() : "");
}

void clearSkippedGraphOutputs()
{
  g_skippedOutputs.clear();
}

// ---------------------------------------------------------------------------------------
// Fragments

QCString replaceRef(const QCString &buf, const QCString &relPath, bool urlOnly,
                    const QCString &context, const QCString &target)
{
  // Rewrites the first href of the fragment and returns the text unchanged when there is none or
  // its quote is not closed. With urlOnly a link may be a \ref command to resolve; otherwise it
  // may have the reference$url form made by the graph nodes. A link in neither form keeps its
  // value.
  QCString attribute = "href";
  int skip = 6;
  int indexS = buf.find("href=\"");
  // SVG text writes the attribute as xlink:href. The test for more than 5 keeps the start of the
  // six-character look-back from going below zero, and 12 is the length of xlink:href=" with its
  // quote.
  if (indexS > 5 && buf.mid((uint)indexS - 6, 6) == "xlink:")
  {
    indexS -= 6;
    skip = 12;
    attribute = "xlink:href";
  }
  if (indexS < 0) return buf;
  int indexE = buf.find('"', indexS + skip);
  if (indexE < 0) return buf;
  QCString link = buf.mid((uint)(indexS + skip), (uint)(indexE - indexS - skip));
  QCString result;
  if (urlOnly)
  {
    if (link.left(5) == "\\ref " || link.left(5) == "@ref ")
    {
      // Both spellings of the command take five characters with their space, so what remains is
      // the target, resolved within the given context.
      DocRef df(nullptr, link.mid(5), context);
      result = attribute + "=\"" + externalRef(relPath, df.ref(), true);
      if (!df.file().isEmpty()) result += df.file() + Quorvex::htmlFileExtension;
      if (!df.anchor().isEmpty()) result += "#" + df.anchor();
      result += "\"";
    }
    else
    {
      result = attribute + "=\"" + link + "\"";
    }
  }
  else
  {
    // The part before '$' names an external reference and the rest is the page. With an empty
    // reference, as in $page, no external link target is written in front.
    int marker = link.find('$');
    if (marker != -1)
    {
      QCString ref = link.left((uint)marker);
      QCString url = link.mid((uint)marker + 1);
      if (!ref.isEmpty()) result = externalLinkTarget() + externalRef(relPath, ref, false);
      result += attribute + "=\"" + externalRef(relPath, ref, true) + url + "\"";
    }
    else
    {
      result = attribute + "=\"" + link + "\"";
    }
  }
  if (!target.isEmpty()) result += " target=\"" + target + "\"";
  // The text around the attribute is kept; the new value and the optional target take the place of
  // the old attribute with both its quotes.
  return buf.left((uint)indexS) + result + buf.mid((uint)indexE + 1);
}

bool convertMapFile(FTextStream &t, const char *mapName, const QCString &relPath, bool urlOnly,
                    const QCString &context)
{
  File f(portable_fopen(mapName, "r"));
  if (!f)
  {
    // A map that is absent because its runner was skipped is no news, so no error is printed; the
    // result is false all the same.
    if (!isSkipped(mapName))
      err("problems opening map file %s for inclusion in the docs!\n"
          "If you installed Graphviz/dot after a previous failing run, \n"
          "try deleting the output directory and rerun quorvex.\n",
          mapName);
    return false;
  }
  const int maxLineLen = 10240;
  char buf[maxLineLen];
  while (readLine(f.get(), buf, maxLineLen))
  {
    size_t len = strlen(buf);
    if (buf[len - 1] == '\n') buf[len - 1] = '\0';
    // Just the area lines are taken over, because writeMapElement() supplies the enclosing map
    // element with its own name.
    if (strncmp(buf, "<area", 5) == 0)
      t << replaceRef(dropIdAttribute(buf), relPath, urlOnly, context);
  }
  return true;
}

void writeMapElement(FTextStream &t, const QCString &mapLabel, const QGString &areas)
{
  t << "<map name=\"" << mapLabel << "\" id=\"" << mapLabel << "\">" << endl;
  // The image names this map whatever it holds, and a map needs at least one area to be
  // valid XHTML: a graph whose nodes link nothing gets one inert area of no size.
  if (areas.length() > 0)
    t << areas.data();
  else
    t << "<area shape=\"rect\" coords=\"0,0,0,0\" alt=\"\" nohref=\"nohref\"/>" << endl;
  t << "</map>" << endl;
}

// Returns false and writes nothing when the map file is missing or empty. The areas are gathered
// in a string first, since writeMapElement() has to know whether there are any.
bool insertMapFile(FTextStream &t, const QCString &mapFile, const QCString &relPath,
                   const QCString &mapLabel)
{
  QFileInfo fi(mapFile);
  if (!fi.exists() || fi.size() <= 0) return false;
  QGString tmpstr;
  {
    FTextStream tmpout(&tmpstr);
    convertMapFile(tmpout, mapFile.data(), relPath, false);
  }
  writeMapElement(t, mapLabel, tmpstr);
  return true;
}

void writeSVGNotSupported(FTextStream &t)
{
  t << "<p><b>This browser is not able to show SVG: try Firefox, Chrome, Safari, or Opera "
       "instead.</b></p>";
}

bool writeSVGFigureLink(FTextStream &t, const QCString &relPath, const QCString &baseName,
                        const QCString &absImgName)
{
  // This size holds when the file can be read but states none, since readSVGSize() then succeeds
  // without touching the values.
  int width = 600, height = 600;
  if (!readSVGSize(absImgName, &width, &height)) return false;
  // readSVGSize() reports a zoomable picture by a width of -1.
  bool zoomable = width == -1;
  if (zoomable)
  {
    // Leaves room around a zoomable picture within 300 to 600: a height of 50 gives 300, 200 gives
    // 500, and 400 would give 700 and is cut to 600.
    height = height <= 60 ? 300 : height + 300;
    if (height > 600) height = 600;
    t << "<div class=\"zoom\">";
    t << "<iframe scrolling=\"no\" frameborder=\"0\" src=\"" << relPath << baseName
      << ".svg\" width=\"100%\" height=\"" << height << "\">";
  }
  else
  {
    // points to pixels at 96 per inch, rounded
    t << "<iframe scrolling=\"no\" frameborder=\"0\" src=\"" << relPath << baseName
      << ".svg\" width=\"" << (width * 96 + 48) / 72 << "\" height=\"" << (height * 96 + 48) / 72
      << "\">";
  }
  writeSVGNotSupported(t);
  t << "</iframe>";
  if (zoomable) t << "</div>";
  return true;
}

// Writes nothing and returns false when the size cannot be read, so the document never includes a
// figure whose file is unusable.
bool writeVecGfxFigure(FTextStream &t, const QCString &baseName, const QCString &figureName)
{
  int width = 400, height = 550;
  bool pdf = Config_getBool("USE_PDFLATEX");
  QCString fileName = figureName + (pdf ? ".pdf" : ".eps");
  if (!readBoundingBox(fileName.data(), &width, &height, !pdf))
  {
    // a file without a size was reported by the reader; an unreadable one is reported here
    if (!isSkipped(fileName) && !QFileInfo(fileName).isReadable())
      err("Could not read the figure %s: it is left out of the document\n", fileName.data());
    return false;
  }
  const int maxWidth = 350;  // in points
  const int maxHeight = 550; // in points
  t << "\\nopagebreak\n"
       "\\begin{figure}[H]\n"
       "\\begin{center}\n"
       "\\leavevmode\n";
  // Figures are shrunk to fit the page but never enlarged; a small one keeps its own width.
  if (width > maxWidth || height > maxHeight)
  {
    // Compares the proportions without dividing, to find the side that limits the scale. 700 by
    // 550 gives 385000 against 192500, so the width is set to 350 and the height follows as 275.
    // 300 by 1100 gives 165000 against 385000, so the height is set to 550 and the width becomes
    // 150.
    if (width * maxHeight > height * maxWidth)
      t << "\\includegraphics[width=" << maxWidth << "pt]";
    else
      t << "\\includegraphics[height=" << maxHeight << "pt]";
  }
  else
  {
    t << "\\includegraphics[width=" << width << "pt]";
  }
  t << "{" << baseName
    << "}\n"
       "\\end{center}\n"
       "\\end{figure}\n";
  return true;
}

bool readBoundingBox(const char *fileName, int *width, int *height, bool isEps)
{
  // The first line holding the key decides. If four numbers do not follow it, the result is false
  // without a message; an error is printed here only when the key is nowhere in the file.
  const char *key = isEps ? "%%PageBoundingBox:" : "/MediaBox [";
  size_t keyLen = strlen(key);
  File f(portable_fopen(fileName, "rb"));
  if (!f) return false;
  const int maxLineLen = 1024;
  char buf[maxLineLen];
  while (readLine(f.get(), buf, maxLineLen))
  {
    const char *p = strstr(buf, key);
    if (p)
    {
      // The corners may be fractions and the differences are rounded: 36 36 136.4 86.7 gives 100
      // by 51.
      double x1, y1, x2, y2;
      if (sscanf(p + keyLen, "%lf %lf %lf %lf", &x1, &y1, &x2, &y2) != 4) return false;
      // PostScript from the graph tool places its box at 36 36, a PDF one at 0 0
      *width = (int)(x2 - x1 + 0.5);
      *height = (int)(y2 - y1 + 0.5);
      return true;
    }
  }
  err("Failed to extract bounding box from generated diagram file %s\n", fileName);
  return false;
}

bool readSVGSize(const QCString &fileName, int *width, int *height)
{
  File f(portable_fopen(fileName.data(), "r"));
  if (!f) return false;
  const int maxLineLen = 4096;
  char buf[maxLineLen];
  while (readLine(f.get(), buf, maxLineLen))
  {
    // This marker is written by run() ahead of the zoom header, so it is met before any svg
    // element. It carries the height of the drawing, while the width of -1 tells the caller that
    // the picture scales itself.
    if (strncmp(buf, "<!--zoomable ", 13) == 0)
    {
      *width = -1;
      *height = -1;
      sscanf(buf, "<!--zoomable %d", height);
      return true;
    }
    int w, h;
    if (sscanf(buf, "<svg width=\"%dpt\" height=\"%dpt\"", &w, &h) == 2)
    {
      *width = w;
      *height = h;
      return true;
    }
  }
  // Reaching the end without a size is still a success and leaves the caller's defaults in place;
  // a read error is not.
  return !ferror(f.get());
}

// ---------------------------------------------------------------------------------------
// Patching

DotFilePatcher::DotFilePatcher(const char *patchFile) : m_patchFile(patchFile) {}

// The index returned is the number that has to appear in the marker in the output file, so entries
// must not be reordered or removed before run().
int DotFilePatcher::add(const Map &map)
{
  m_maps.push_back(map);
  return (int)m_maps.size() - 1;
}

int DotFilePatcher::addMap(const QCString &mapFile, const QCString &relPath, bool urlOnly,
                           const QCString &context, const QCString &label)
{
  return add({mapFile, relPath, urlOnly, context, label, false, -1});
}

int DotFilePatcher::addFigure(const QCString &baseName, const QCString &figureName,
                              bool heightCheck)
{
  // The entry type is shared by all kinds of patches: here the map file slot holds the path of the
  // figure and the label its base name, which run() passes on to writeVecGfxFigure().
  return add({figureName, QCString(), heightCheck, QCString(), baseName, false, -1});
}

int DotFilePatcher::addSVGConversion(const QCString &relPath, bool urlOnly, const QCString &context,
                                     bool zoomable, int graphId)
{
  // An SVG file has no numbered markers; run() takes the settings for the whole file from the
  // first entry added.
  return add({QCString(), relPath, urlOnly, context, QCString(), zoomable, graphId});
}

int DotFilePatcher::addSVGObject(const QCString &baseName, const QCString &absImgName,
                                 const QCString &relPath)
{
  return add({absImgName, relPath, false, QCString(), baseName, false, -1});
}

// Moves the file aside to a .tmp name and writes it anew under its own name, line by line. If
// either file cannot be opened at the start, the original is moved back. An SVG file has its links
// rewritten and may get the zoom frame; in other files the numbered markers are replaced by what
// their entries describe.
bool DotFilePatcher::run()
{
  bool isSVGFile = m_patchFile.right(4) == ".svg";
  int graphId = -1;
  QCString relPath;
  bool interactive = false;
  Map m0;
  if (isSVGFile && !m_maps.empty())
  {
    m0 = m_maps[0];
    interactive = Config_getBool("INTERACTIVE_SVG") && m0.zoomable;
    graphId = m0.graphId;
    relPath = m0.relPath;
  }
  QCString tmpName = m_patchFile + ".tmp";
  if (std::rename(m_patchFile.data(), tmpName.data()) != 0)
  {
    err("Failed to rename file %s to %s!\n", m_patchFile.data(), tmpName.data());
    return false;
  }
  File in(portable_fopen(tmpName.data(), "r"));
  if (!in)
  {
    err("problem opening file %s for patching!\n", tmpName.data());
    std::rename(tmpName.data(), m_patchFile.data());
    return false;
  }
  File outFile(portable_fopen(m_patchFile.data(), "w"));
  if (!outFile)
  {
    err("problem opening file %s for patching!\n", m_patchFile.data());
    // The input is closed before the name is restored, as some platforms refuse to rename an open
    // file.
    in.reset();
    std::rename(tmpName.data(), m_patchFile.data());
    return false;
  }
  FTextStream t(outFile.get());

  const int maxLineLen = 100 * 1024;
  std::unique_ptr<char[]> buf(new char[maxLineLen]);
  // From the svg line of a large picture up to its title, insideHeader holds back the tool's own
  // header; replacedHeader then records that the zoom header has taken its place, which happens
  // once and calls for the footer at the end.
  bool insideHeader = false;
  bool replacedHeader = false;
  bool foundSize = false;
  int width = 0, height = 0;
  int numPatches = (int)m_maps.size();
  while (readLine(in.get(), buf.get(), maxLineLen))
  {
    QCString line(buf.get());
    if (isSVGFile)
    {
      if (interactive)
      {
        if (line.find("<svg") != -1 && !replacedHeader)
        {
          int n = sscanf(line.data(), "<svg width=\"%dpt\" height=\"%dpt\"", &width, &height);
          // Exceeding one limit is enough: 600 by 300 becomes zoomable, 400 by 300 does not. A
          // small picture keeps its header and merely has its links rewritten.
          foundSize = n == 2 && (width > 500 || height > 450);
          if (foundSize) insideHeader = true;
        }
        else if (insideHeader && !replacedHeader && line.find("<title>") != -1)
        {
          if (foundSize)
          {
            // Must precede the header text, because readSVGSize() stops at the first size it
            // recognises.
            t << "<!--zoomable " << height << " -->\n";
            t << resourceText("graphs/svg_zoom_header.svg");
            t << "var viewWidth = " << width << ";\n";
            t << "var viewHeight = " << height << ";\n";
            if (graphId >= 0) t << "var sectionId = 'dynsection-" << graphId << "';\n";
            t << "</script>\n";
            t << "<script xlink:href=\"" << relPath << "svgpan.js\"/>\n";
            t << "<svg id=\"graph\" class=\"graph\">\n";
            t << "<g id=\"viewport\">\n";
          }
          // Cleared before the copying test below, so the title line itself and all that follows
          // reach the output.
          insideHeader = false;
          replacedHeader = true;
        }
      }
      // The picture is shown inside a frame of the page; _top makes a link replace the page rather
      // than the frame's content.
      if (!(insideHeader && foundSize))
        t << replaceRef(line, m0.relPath, m0.urlOnly, m0.context, "_top");
      continue;
    }
    int i;
    if ((i = line.find("<!-- SVG")) != -1 || (i = line.find("[!-- SVG")) != -1)
    {
      t << line.left((uint)i);
      int n = -1;
      // Reading starts one character after the match, so markers opening with '<' and with '['
      // share one prefix. A number without an entry is reported and the marker text stays in the
      // file.
      if (readNumber(line.data() + i + 1, "!-- SVG ", &n) && n >= 0 && n < numPatches)
      {
        const Map &map = m_maps[(size_t)n];
        // A search that fails gives -1, so the larger value is the end that was found. Both
        // endings are three characters long, and the text after them is kept.
        int e = std::max(line.find("--]", i), line.find("-->", i));
        if (!writeSVGFigureLink(t, map.relPath, map.label, map.mapFile) && !isSkipped(map.mapFile))
          err("Problem extracting size from SVG file %s\n", map.mapFile.data());
        if (e != -1) t << line.mid((uint)e + 3);
      }
      else
      {
        err("Found invalid SVG id in file %s!\n", m_patchFile.data());
        t << line.mid((uint)i);
      }
    }
    else if ((i = line.find("<!-- MAP")) != -1)
    {
      t << line.left((uint)i);
      int n = -1;
      if (readNumber(line.data() + i, "<!-- MAP ", &n) && n >= 0 && n < numPatches)
      {
        const Map &map = m_maps[(size_t)n];
        // If the map file cannot be read, the areas stay empty and writeMapElement() still writes
        // a valid map for the image to name.
        QGString areas;
        {
          FTextStream areaOut(&areas);
          convertMapFile(areaOut, map.mapFile.data(), map.relPath, map.urlOnly, map.context);
        }
        writeMapElement(t, map.label, areas);
      }
      else
      {
        err("Found invalid MAP id in file %s!\n", m_patchFile.data());
        t << line.mid((uint)i);
      }
    }
    else if ((i = line.find("% FIG")) != -1)
    {
      int n = -1;
      // Skips the percent sign and the space. The figure takes the place of the whole line; when
      // it cannot be written, the line simply disappears.
      if (readNumber(line.data() + i + 2, "FIG ", &n) && n >= 0 && n < numPatches)
      {
        const Map &map = m_maps[(size_t)n];
        writeVecGfxFigure(t, map.label, map.mapFile);
      }
      else
      {
        err("Found invalid bounding FIG id in file %s!\n", m_patchFile.data());
        t << line;
      }
    }
    else
    {
      t << line;
    }
  }
  // The .tmp file is opened again below for the second pass and removed at the end, so this handle
  // is closed first.
  in.reset();
  if (isSVGFile && interactive && replacedHeader)
  {
    // graph.svg is accompanied by graph_org.svg, the same drawing with rewritten links but without
    // the zoom frame; the footer refers to it by its bare file name.
    QCString orgName = m_patchFile.left(m_patchFile.length() - 4) + "_org.svg";
    QCString footer = resourceText("graphs/svg_zoom_footer.svg");
    t << substitute(footer, "$orgname", stripPath(orgName));
    // The stream writes through the file handle, so it is detached before the handle is closed.
    t.unsetDevice();
    outFile.reset();
    File tmp(portable_fopen(tmpName.data(), "r"));
    if (!tmp)
    {
      err("problem opening file %s for reading!\n", tmpName.data());
      return false;
    }
    File org(portable_fopen(orgName.data(), "w"));
    if (!org)
    {
      err("problem opening file %s for writing!\n", orgName.data());
      return false;
    }
    FTextStream to(org.get());
    while (readLine(tmp.get(), buf.get(), maxLineLen))
      to << replaceRef(buf.get(), m0.relPath, m0.urlOnly, m0.context, "_top");
  }
  // After the interactive case both are already released and these two lines change nothing; in
  // the other cases this is where the output is completed before the .tmp file goes.
  t.unsetDevice();
  outFile.reset();
  std::remove(tmpName.data());
  return true;
}
