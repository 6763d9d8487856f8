#ifndef HTMLGEN_H
#define HTMLGEN_H

class QFile;

class HtmlGenerator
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
};

#endif
