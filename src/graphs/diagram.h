#ifndef DIAGRAM_H
#define DIAGRAM_H

class ClassDef;
class FTextStream;

/** The built-in class diagram: the class with its bases above and derived classes below. */
class ClassDiagram
{
public:
  // not built yet: lays out the bases and derived classes of \a root in rows
  explicit ClassDiagram(ClassDef *root) { (void)root; }
  ClassDiagram(const ClassDiagram &) = delete;
  ClassDiagram &operator=(const ClassDiagram &) = delete;
  // not built yet: saves the diagram as \a file + ".png" in \a path and writes the map's
  // area lines and "</map>"; until then writes nothing
  void writeImage(FTextStream &t, const char *path, const char *relPath, const char *file,
                  bool generateMap = true) const
  {
    (void)t, (void)path, (void)relPath, (void)file, (void)generateMap;
  }
  // not built yet: writes the LaTeX figure into \a t and the picture as \a path + "/" +
  // \a file + ".eps" (and ".pdf" with USE_PDFLATEX); until then writes nothing
  void writeFigure(FTextStream &t, const char *path, const char *file) const
  {
    (void)t, (void)path, (void)file;
  }
};

#endif
