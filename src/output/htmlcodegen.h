#ifndef HTMLCODEGEN_H
#define HTMLCODEGEN_H

#include "ftextstream.h"
#include "outputgen.h"
#include "qcstring.h"

/** Writes highlighted source code as HTML: one div per line, an anchored line-number
 *  column, links for documented symbols and spans for the highlighting classes. */
class HtmlCodeGenerator : public CodeOutputInterface
{
public:
  /** Unbound: the four guarded operations write nothing until setTextStream. */
  HtmlCodeGenerator();
  HtmlCodeGenerator(FTextStream &t, const QCString &relPath);
  HtmlCodeGenerator(const HtmlCodeGenerator &) = delete;
  HtmlCodeGenerator &operator=(const HtmlCodeGenerator &) = delete;

  /** Writes to the device of \a t from now on, so page and code output interleave. */
  void setTextStream(FTextStream &t);
  /** \a path goes in front of every local link target. */
  void setRelativePath(const QCString &path);

#define QVX_DECLARE_OP(name, params, args) void name params override;
  QVX_CODE_OPS(QVX_DECLARE_OP)
#undef QVX_DECLARE_OP

private:
  void docify(const char *s);

  bool m_streamSet = false;
  FTextStream m_t;
  int m_col = 0;
  QCString m_relPath;
  int m_tabSize;
};

#endif
