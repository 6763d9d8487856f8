#include "htmlframe_interim.h"

#include "ftextstream.h"
#include "htmlgen.h"
#include "textescape.h"
#include "translator.h"

// not built yet: the logo line with the project's logo.
QCString writeLogoAsString(const char *)
{
  return theTranslator->trGeneratedBy();
}

// not built yet: the footer with the navigation path.
void writePageFooter(FTextStream &t, const QCString &lastTitle, const QCString &relPath,
                     const QCString &navPath)
{
  t << substituteHtmlKeywords(g_footer, convertToHtml(lastTitle, true), relPath, navPath);
}

// not built yet: the side navigation of the tree view.
QCString writeSplitBarAsString(const char *, const char *)
{
  return QCString();
}

// not built yet: the tab rows of the quick links.
void writeDefaultQuickLinks(FTextStream &, bool, HighlightedItem, const char *, const QCString &) {}
