#ifndef HTMLGEN_H
#define HTMLGEN_H

#include "pendinggen.h"

class QFile;

// not built yet: the HTML generator; until then it accepts every operation and writes nothing.
class HtmlGenerator : public PendingGenerator<OutputGenerator::Html>
{
public:
  // not built yet: writes the HTML header template, referring to the style sheet \a cssName.
  static void writeHeaderFile(QFile &file, const char *cssName)
  {
    (void)file;
    (void)cssName;
  }
  // not built yet: writes the HTML footer template.
  static void writeFooterFile(QFile &file) { (void)file; }
  // not built yet: writes the default HTML style sheet.
  static void writeStyleSheetFile(QFile &file) { (void)file; }
  // not built yet: creates the HTML output directory's fixed files (scripts, images, styles).
  static void init() {}
  // not built yet: writes the tab images and their colours.
  static void writeTabData() {}
  // not built yet: writes the search scripts and images into \a dir.
  static void writeSearchData(const char *dir) { (void)dir; }
  // not built yet: writes the page of the built-in server-based search.
  static void writeSearchPage() {}
  // not built yet: writes the page of an external search engine.
  static void writeExternalSearchPage() {}
};

#endif
