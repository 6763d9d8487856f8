#ifndef INCLUDELISTING_H
#define INCLUDELISTING_H

// The listings of included files that the XML and the DocBook visitors write alike.

#include <memory>

#include "docnode.h"
#include "filedef.h"
#include "ftextstream.h"
#include "namehelpers.h"
#include "outpututil.h"

/** Writes the listing of an \\include, \\includelineno or \\snippet block into "<programlisting>",
 *  highlighting through \a highlight(extension, context, text, isExample, exampleFile,
 *  fileDef); false for the other kinds of include, which each format writes its own way. */
template <class Highlight>
bool writeIncludeListing(FTextStream &t, DocInclude *inc, Highlight &&highlight)
{
  QCString ext = inc->extension();
  switch (inc->type())
  {
  case DocInclude::Include:
    t << "<programlisting>";
    highlight(ext.data(), inc->context(), inc->text(), inc->isExample(), inc->exampleFile(),
              nullptr);
    t << "</programlisting>";
    return true;
  case DocInclude::IncWithLines:
  {
    t << "<programlisting>";
    // the line numbers need a file to belong to; it lives only while the code is written
    std::unique_ptr<FileDef> fd = includedFileDef(inc->file());
    highlight(ext.data(), inc->context(), inc->text(), inc->isExample(), inc->exampleFile(),
              fd.get());
    fd.reset();
    t << "</programlisting>";
    return true;
  }
  case DocInclude::Snippet:
    t << "<programlisting>";
    highlight(ext.data(), inc->context(), extractBlock(inc->text(), inc->blockId()),
              inc->isExample(), inc->exampleFile(), nullptr);
    t << "</programlisting>";
    return true;
  default:
    return false;
  }
}

#endif
