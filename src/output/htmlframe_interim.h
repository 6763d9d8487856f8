#ifndef HTMLFRAME_INTERIM_H
#define HTMLFRAME_INTERIM_H

#include "outputgen.h"
#include "qcstring.h"

class FTextStream;

// not built yet: the page frame's footer, logo line, split bar and quick links.
QCString writeLogoAsString(const char *path);
void writePageFooter(FTextStream &t, const QCString &lastTitle, const QCString &relPath,
                     const QCString &navPath);
QCString writeSplitBarAsString(const char *name, const char *relpath);
void writeDefaultQuickLinks(FTextStream &t, bool compact, HighlightedItem hli, const char *file,
                            const QCString &relPath);

#endif
