#ifndef DOTFILEPATCHER_H
#define DOTFILEPATCHER_H

#include <vector>

#include "qcstring.h"

class FTextStream;
class QGString;

/** The patches of one output file: each numbered marker the graph writers left in the file
 *  is replaced by the fragment that the graph tool's output makes possible (an image map,
 *  the size of an SVG picture or of a LaTeX figure). An SVG file made by the tool gets its
 *  links rewritten and, when large and interactive, a zoom and pan frame. */
class DotFilePatcher
{
public:
  /** One patch; a patch's number is its index. */
  struct Map
  {
    QCString mapFile;
    QCString relPath;
    bool urlOnly = false;
    QCString context;
    QCString label;
    bool zoomable = false;
    int graphId = -1;
  };

  explicit DotFilePatcher(const char *patchFile);

  int addMap(const QCString &mapFile, const QCString &relPath, bool urlOnly,
             const QCString &context, const QCString &label);
  int addFigure(const QCString &baseName, const QCString &figureName, bool heightCheck);
  int addSVGConversion(const QCString &relPath, bool urlOnly, const QCString &context,
                       bool zoomable, int graphId);
  int addSVGObject(const QCString &baseName, const QCString &absImgName, const QCString &relPath);

  /** Rewrites the file with every marker replaced; false when the file could not be
   *  rewritten (it then keeps its old contents). */
  bool run();
  QCString file() const { return m_patchFile; }

private:
  int add(const Map &map);
  std::vector<Map> m_maps;
  QCString m_patchFile;
};

/** Writes the area lines of the image map \a mapName with their links rewritten. */
bool convertMapFile(FTextStream &t, const char *mapName, const QCString &relPath, bool urlOnly,
                    const QCString &context = QCString());
/** Rewrites the first link attribute of the line \a buf into a link from the page at
 *  \a relPath; with \a target the link opens in that window. */
QCString replaceRef(const QCString &buf, const QCString &relPath, bool urlOnly,
                    const QCString &context, const QCString &target = QCString());
/** Writes the map element \a mapLabel with the \a areas; with none, one inert area. */
void writeMapElement(FTextStream &t, const QCString &mapLabel, const QGString &areas);
/** Writes the map element of \a mapFile when it exists; true when the file was there. */
bool insertMapFile(FTextStream &t, const QCString &mapFile, const QCString &relPath,
                   const QCString &mapLabel);
/** Writes the HTML that embeds the SVG picture \a absImgName; false when its size cannot be
 *  read. */
bool writeSVGFigureLink(FTextStream &t, const QCString &relPath, const QCString &baseName,
                        const QCString &absImgName);
void writeSVGNotSupported(FTextStream &t);
/** Writes the LaTeX figure of the picture \a figureName (without extension); false when its
 *  size cannot be read. */
bool writeVecGfxFigure(FTextStream &t, const QCString &baseName, const QCString &figureName);
/** Reads the size of a PostScript (\a isEps) or PDF picture in points. */
bool readBoundingBox(const char *fileName, int *width, int *height, bool isEps);
/** Reads the size of an SVG picture made by the graph tool; a patched zoomable one gives
 *  width -1 and its stored height. False only when the file cannot be read. */
bool readSVGSize(const QCString &fileName, int *width, int *height);

/** Marks \a file as an output of a graph that was not drawn, so that its absence is not
 *  reported once more while patching. */
void markGraphOutputSkipped(const QCString &file);
void clearSkippedGraphOutputs();

#endif
