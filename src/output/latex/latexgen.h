#ifndef LATEXGEN_H
#define LATEXGEN_H

#include "pendinggen.h"

class QFile;

// not built yet: the LaTeX generator; until then it accepts every operation and writes nothing.
class LatexGenerator : public PendingGenerator<OutputGenerator::Latex>
{
public:
  // not built yet: writes the LaTeX header template.
  static void writeHeaderFile(QFile &file) { (void)file; }
  // not built yet: writes the LaTeX footer template.
  static void writeFooterFile(QFile &file) { (void)file; }
  // not built yet: writes the LaTeX style-sheet template.
  static void writeStyleSheetFile(QFile &file) { (void)file; }
  // not built yet: creates the LaTeX output directory with its makefile and style files.
  static void init() {}
};

#endif
