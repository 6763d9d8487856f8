#ifndef RECORDINGVISITOR_H
#define RECORDINGVISITOR_H

// A visitor for tests: every call is appended to a trace as "operation Class", and a word
// also shows its text ("visit DocWord:hello"), so walk orders can be compared as lists.

#include <string>
#include <vector>

#include "docnode.h"

class RecordingVisitor : public DocVisitor
{
public:
  explicit RecordingVisitor(int id = DocVisitor_Other) : DocVisitor(id) {}

  std::vector<std::string> calls;

#define QVX_RECORD_OP(op, T)                                                                       \
  void op(T *n) override                                                                           \
  {                                                                                                \
    calls.push_back(std::string(#op " " #T) + detail(n));                                          \
  }
  QVX_DOC_VISITOR_OPS(QVX_RECORD_OP)
#undef QVX_RECORD_OP

private:
  template <class T> static std::string detail(T *)
  {
    return "";
  }
  static std::string detail(DocWord *w)
  {
    return ":" + w->word().str();
  }
};

#endif
