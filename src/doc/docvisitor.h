/*
 * Defines the interface through which a documentation tree is handed, node by node, to an output
 * format. One macro table lists the operations as pairs of a method name and a node class;
 * expanding it with different macros yields the forward declarations, the pure virtual methods and
 * the override declarations of a concrete visitor, so these lists cannot drift apart. A leaf class
 * has a single visit, while a composite class has visitPre for its start and visitPost for its
 * end, with its content meant to come in between. The base class holds no state but the id of the
 * format.
 */
#ifndef DOCVISITOR_H
#define DOCVISITOR_H

// The operations of a documentation-tree visitor, in interface order. Each entry is
//   X(operation, node class)
// The interface, the debug printer and every format's visitor are declared from this
// one table, so an operation is written down once.
#define QVX_DOC_VISITOR_OPS(X)                                                                     \
  X(visit, DocWord)                                                                                \
  X(visit, DocWhiteSpace)                                                                          \
  X(visit, DocSymbol)                                                                              \
  X(visit, DocURL)                                                                                 \
  X(visit, DocStyleChange)                                                                         \
  X(visit, DocVerbatim)                                                                            \
  X(visit, DocLineBreak)                                                                           \
  X(visit, DocHorRuler)                                                                            \
  X(visit, DocAnchor)                                                                              \
  X(visit, DocInclude)                                                                             \
  X(visit, DocIncOperator)                                                                         \
  X(visit, DocFormula)                                                                             \
  X(visit, DocLinkedWord)                                                                          \
  X(visit, DocIndexEntry)                                                                          \
  X(visit, DocSimpleSectSep)                                                                       \
  X(visit, DocCite)                                                                                \
  X(visitPre, DocAutoList)                                                                         \
  X(visitPost, DocAutoList)                                                                        \
  X(visitPre, DocAutoListItem)                                                                     \
  X(visitPost, DocAutoListItem)                                                                    \
  X(visitPre, DocPara)                                                                             \
  X(visitPost, DocPara)                                                                            \
  X(visitPre, DocRoot)                                                                             \
  X(visitPost, DocRoot)                                                                            \
  X(visitPre, DocSimpleSect)                                                                       \
  X(visitPost, DocSimpleSect)                                                                      \
  X(visitPre, DocTitle)                                                                            \
  X(visitPost, DocTitle)                                                                           \
  X(visitPre, DocSimpleList)                                                                       \
  X(visitPost, DocSimpleList)                                                                      \
  X(visitPre, DocSimpleListItem)                                                                   \
  X(visitPost, DocSimpleListItem)                                                                  \
  X(visitPre, DocSection)                                                                          \
  X(visitPost, DocSection)                                                                         \
  X(visitPre, DocHtmlList)                                                                         \
  X(visitPost, DocHtmlListItem)                                                                    \
  X(visitPre, DocHtmlListItem)                                                                     \
  X(visitPost, DocHtmlList)                                                                        \
  X(visitPre, DocHtmlDescList)                                                                     \
  X(visitPost, DocHtmlDescList)                                                                    \
  X(visitPre, DocHtmlDescTitle)                                                                    \
  X(visitPost, DocHtmlDescTitle)                                                                   \
  X(visitPre, DocHtmlDescData)                                                                     \
  X(visitPost, DocHtmlDescData)                                                                    \
  X(visitPre, DocHtmlTable)                                                                        \
  X(visitPost, DocHtmlRow)                                                                         \
  X(visitPre, DocHtmlCell)                                                                         \
  X(visitPost, DocHtmlCell)                                                                        \
  X(visitPre, DocHtmlRow)                                                                          \
  X(visitPost, DocHtmlTable)                                                                       \
  X(visitPre, DocHtmlCaption)                                                                      \
  X(visitPost, DocHtmlCaption)                                                                     \
  X(visitPre, DocInternal)                                                                         \
  X(visitPost, DocInternal)                                                                        \
  X(visitPre, DocHRef)                                                                             \
  X(visitPost, DocHRef)                                                                            \
  X(visitPre, DocHtmlHeader)                                                                       \
  X(visitPost, DocHtmlHeader)                                                                      \
  X(visitPre, DocImage)                                                                            \
  X(visitPost, DocImage)                                                                           \
  X(visitPre, DocDotFile)                                                                          \
  X(visitPost, DocDotFile)                                                                         \
  X(visitPre, DocMscFile)                                                                          \
  X(visitPost, DocMscFile)                                                                         \
  X(visitPre, DocLink)                                                                             \
  X(visitPost, DocLink)                                                                            \
  X(visitPre, DocRef)                                                                              \
  X(visitPost, DocRef)                                                                             \
  X(visitPre, DocSecRefItem)                                                                       \
  X(visitPost, DocSecRefItem)                                                                      \
  X(visitPre, DocSecRefList)                                                                       \
  X(visitPost, DocSecRefList)                                                                      \
  X(visitPre, DocParamSect)                                                                        \
  X(visitPost, DocParamSect)                                                                       \
  X(visitPre, DocParamList)                                                                        \
  X(visitPost, DocParamList)                                                                       \
  X(visitPre, DocXRefItem)                                                                         \
  X(visitPost, DocXRefItem)                                                                        \
  X(visitPre, DocInternalRef)                                                                      \
  X(visitPost, DocInternalRef)                                                                     \
  X(visitPre, DocCopy)                                                                             \
  X(visitPost, DocCopy)                                                                            \
  X(visitPre, DocText)                                                                             \
  X(visitPost, DocText)                                                                            \
  X(visitPre, DocHtmlBlockQuote)                                                                   \
  X(visitPost, DocHtmlBlockQuote)                                                                  \
  X(visitPre, DocVhdlFlow)                                                                         \
  X(visitPost, DocVhdlFlow)

// Expands to one forward declaration and ignores op. A composite class stands in the table twice,
// under visitPre and visitPost, and so is declared twice, which C++ allows. The semicolon belongs
// to each of these three macros because the table puts none between its entries.
#define QVX_DOC_VISITOR_FWD(op, T) class T;
// The entry X(visit, DocWord) becomes virtual void visit(DocWord *) = 0. The operations share
// three names and differ only in their parameter type, so the overload is chosen at compile time
// from the static type of the pointer. Code that holds a pointer to a base node class must cast it
// to the exact class before the call.
#define QVX_DOC_VISITOR_PURE(op, T) virtual void op(T *) = 0;
// Only declares the method; a visitor using it still has to supply each body. The override keyword
// makes the compiler reject an entry that matches no base method. A method declared in a derived
// class hides the base overloads of the same name, so declaring the whole table at once also keeps
// every overload callable through the derived type.
#define QVX_DOC_VISITOR_OVERRIDE(op, T) void op(T *) override;

// The interface uses node classes only through pointers, so incomplete types are enough and this
// header does not need the node definitions. The expansion must stay at global scope: inside
// DocVisitor it would declare nested classes of the same names instead. Passing the macro's name
// without parentheses delays its expansion until the table applies it to an entry.
QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_FWD)

// Which output format is walking a tree; a node may place its parts differently for one.
const int DocVisitor_Html = 0;
// A const int at namespace scope has internal linkage, so several source files can include this
// header without duplicate definitions. The values run from 0 to 7 without repeats and have to
// stay distinct, or id() could no longer tell two formats apart.
const int DocVisitor_Latex = 1;
const int DocVisitor_XML = 2;
const int DocVisitor_RTF = 3;
const int DocVisitor_Man = 4;
const int DocVisitor_Text = 5;
// PrintDocVisitor passes this one, as its debug text belongs to none of the named formats.
const int DocVisitor_Other = 6;
const int DocVisitor_Docbook = 7;

/** Walks a documentation tree; each output format implements every operation. */
class DocVisitor
{
public:
  // The id is fixed here for the lifetime of the visitor, as there is neither a default nor a
  // setter. It is stored as given, so a derived class is expected to pass one of the DocVisitor_
  // constants.
  explicit DocVisitor(int id) : m_id(id) {}
  // Virtual, so that deleting a concrete visitor through a DocVisitor pointer also runs the
  // derived destructor.
  virtual ~DocVisitor() = default;
  // Lets code that holds only a DocVisitor pointer find out the format without casting to the
  // concrete class.
  int id() const { return m_id; }

  // A new table entry adds a pure method here and, through the override macro, a declaration in
  // PrintDocVisitor, which then needs a body before the program links. The operations return
  // nothing, so an implementation cannot use a result to ask for the children of a node to be
  // skipped.
  QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_PURE)

private:
  // Private, so derived visitors read it through id() as well and cannot change it after
  // construction.
  int m_id;
};

#endif
