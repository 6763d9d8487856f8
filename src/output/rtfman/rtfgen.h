#ifndef RTFGEN_H
#define RTFGEN_H

class QFile;

class RTFGenerator
{
public:
  // not built yet: writes the RTF style-sheet template.
  static void writeStyleSheetFile(QFile &file) { (void)file; }
  // not built yet: writes the RTF extensions template.
  static void writeExtensionsFile(QFile &file) { (void)file; }
};

#endif
