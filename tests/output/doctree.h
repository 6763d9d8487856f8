#ifndef OUTPUT_DOCTREE_H
#define OUTPUT_DOCTREE_H

// Building documentation trees by hand in the visitors' tests, for the nodes the parser cannot
// make (or not in the shape a row needs).

#include <memory>
#include <utility>

#include "docnode.h"
#include "docparser.h"

namespace doctree
{
using Tree = std::unique_ptr<DocNode>;

/** Appends a new T, made with \a args, to \a parent's children. */
template <class T, class P, class... A> T *add(P *parent, A &&...args)
{
  return static_cast<T *>(parent->children().append(new T(parent, std::forward<A>(args)...)));
}
template <class P> DocPara *para(P *parent)
{
  return add<DocPara>(parent);
}
/** A paragraph marked as the last one of \a parent. */
template <class P> DocPara *lastPara(P *parent)
{
  DocPara *p = para(parent);
  p->markLast();
  return p;
}
template <class P> void word(P *parent, const char *w)
{
  add<DocWord>(parent, QCString(w));
}
template <class P> void blank(P *parent, const char *chars = " ")
{
  add<DocWhiteSpace>(parent, QCString(chars));
}
/** A link "#anchor" around \a text, to the anchor of \a page (none: a link as written). */
template <class P>
void hrefTo(P *parent, const char *anchor, const char *text, const char *page = "")
{
  word(add<DocHRef>(parent, HtmlAttribList(), QCString("#") + anchor, QCString(), QCString(page)),
       text);
}
inline std::unique_ptr<DocRoot> root()
{
  return std::make_unique<DocRoot>(false, false);
}
/** \a comment parsed as a text written on the page of output file base \a page. */
inline Tree parsedOnPage(const char *page, const char *comment)
{
  docSetOutputPage(page);
  Tree t(validatingParseDoc("test.h", 1, nullptr, nullptr, comment, false, false, nullptr, false,
                            false));
  docSetOutputPage(QCString());
  return t;
}
} // namespace doctree

#endif
