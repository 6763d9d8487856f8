#ifndef RTFGEN_H
#define RTFGEN_H

#include "pendinggen.h"

class QFile;

// not built yet: the RTF generator; until then it accepts every operation and writes nothing.
class RTFGenerator : public PendingGenerator<OutputGenerator::RTF>
{
public:
  // not built yet: writes the RTF style-sheet template.
  static void writeStyleSheetFile(QFile &file) { (void)file; }
  // not built yet: writes the RTF extensions template.
  static void writeExtensionsFile(QFile &file) { (void)file; }
  // not built yet: creates the RTF output directory.
  static void init() {}
  // not built yet: merges the RTF pages of \a path into the single file \a name; false on failure.
  static bool preProcessFileInplace(const char *path, const char *name)
  {
    (void)path;
    (void)name;
    return true;
  }
};

#endif
