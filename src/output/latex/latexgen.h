#ifndef LATEXGEN_H
#define LATEXGEN_H

class QFile;

class LatexGenerator
{
public:
  // not built yet: writes the LaTeX header template.
  static void writeHeaderFile(QFile &file) { (void)file; }
  // not built yet: writes the LaTeX footer template.
  static void writeFooterFile(QFile &file) { (void)file; }
  // not built yet: writes the LaTeX style-sheet template.
  static void writeStyleSheetFile(QFile &file) { (void)file; }
};

#endif
