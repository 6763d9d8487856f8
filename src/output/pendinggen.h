#ifndef PENDINGGEN_H
#define PENDINGGEN_H

#include "outputgen.h"

// Base of the generators whose page writing does not exist yet: every operation
// is accepted and writes nothing, so the output list and its callers can run.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
template <OutputGenerator::OutputType Type>
class PendingGenerator : public TypedOutputGenerator<Type>
{
public:
#define QVX_EMPTY_OP(name, params, args)                                                           \
  void name params override {}
  QVX_CODE_OPS(QVX_EMPTY_OP)
  QVX_DOC_OPS(QVX_EMPTY_OP)
  QVX_PAGE_OPS(QVX_EMPTY_OP)
#undef QVX_EMPTY_OP
  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override {}
};
#pragma GCC diagnostic pop

#endif
