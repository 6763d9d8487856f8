#ifndef HTMLGEN_H
#define HTMLGEN_H

#include "pendinggen.h"
#include "qcstring.h"

class QFile;
class FTextStream;

// ---- the template language of page headers and footers ----

/** The header and footer templates and the extra MathJax configuration of this run, loaded
 *  once before the first page. */
extern QCString g_header;
extern QCString g_footer;
extern QCString g_mathjax_code;

/** The header or footer template \a s filled for one page: the common keywords, the HTML
 *  keywords and blocks, and no blank lines. \a title is HTML-escaped already; \a relPath
 *  leads from the page to the output root; \a navPath is the navigation-path markup. */
QCString substituteHtmlKeywords(const QCString &s, const char *title, const char *relPath,
                                const char *navPath = nullptr);

/** Keeps the blocks named \a name (dropping their negations) when \a enable, else cuts them
 *  (keeping the negations). */
QCString selectBlock(const QCString &s, const QCString &name, bool enable);

/** \a s without each stretch from \a begin to the next \a end, both markers included; a
 *  \a begin without an end and all after it stay. */
QCString clearBlock(const char *s, const char *begin, const char *end);

/** \a s without the lines that hold only blanks and tabs. */
QCString removeEmptyLines(const QCString &s);

/** The HTML of the server search box when \a serverSide, else of the client search box. */
QCString getSearchBox(bool serverSide, const QCString &relPath, bool highlightSearch);
void writeClientSearchBox(FTextStream &t, const QCString &relPath);
/** With \a highlightSearch the form is left open for the search page to close. */
void writeServerSearchBox(FTextStream &t, const QCString &relPath, bool highlightSearch);

/** The built-in header and footer templates. */
QCString builtInHtmlHeader();
QCString builtInHtmlFooter();

// not built yet: the HTML generator; until then it accepts every operation and writes nothing.
class HtmlGenerator : public PendingGenerator<OutputGenerator::Html>
{
public:
  /** Writes the built-in header template for "-w html", after a version comment; \a cssName
   *  is not used. */
  static void writeHeaderFile(QFile &file, const char *cssName);
  /** Writes the built-in footer template for "-w html", after a version comment. */
  static void writeFooterFile(QFile &file);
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
