/*
 * Turns calls on an output generator into lines of text that a test can compare. The three
 * operation lists are expanded into overrides that format their arguments through the recording
 * functions and hand the line to one logging method. The trace is the generator's own or one given
 * by the caller; several generators that share one show the order of calls between them.
 */
#ifndef RECORDINGGENERATOR_H
#define RECORDINGGENERATOR_H

// A generator for tests: every operation it receives is appended to a trace as
// "name(arg,arg,...)", prefixed with the generator's label when one is given.
// Member and page writers can then be checked as call traces.

#include <string>
#include <type_traits>
#include <vector>

#include "outputgen.h"

namespace recording
{
inline std::string fmt(const char *s) { return s ? std::string("\"") + s + "\"" : "null"; }
inline std::string fmt(char c) { return std::string("'") + c + "'"; }
inline std::string fmt(bool b) { return b ? "true" : "false"; }
inline std::string fmt(int i) { return std::to_string(i); }
// Catches types without an overload above. Addresses change from run to run, so a pointer is
// reduced to "ptr" or "null", and an enumerator is written as its number.
template <class T>
std::string fmt(const T &v)
{
  if constexpr (std::is_enum_v<T>)
    return std::to_string((int)v);
  else if constexpr (std::is_pointer_v<T>)
    return v ? "ptr" : "null";
  else
    return "obj";
}
// Example: call("f", 1, true) gives "f(1,true)", and no arguments give "f()".
template <class... A>
std::string call(const char *name, const A &...args)
{
  std::string s = name;
  s += '(';
  bool first = true;
  ((s += (first ? "" : ","), s += fmt(args), first = false), ...);
  s += ')';
  return s;
}
} // namespace recording

template <OutputGenerator::OutputType Type = OutputGenerator::Html>
class RecordingGenerator : public TypedOutputGenerator<Type>
{
public:
  // A trace passed in is not owned and must outlive the generator.
  explicit RecordingGenerator(std::vector<std::string> *trace = nullptr, std::string label = "")
      : m_trace(trace ? trace : &m_ownTrace), m_label(std::move(label))
  {
  }
  const std::vector<std::string> &trace() const { return *m_trace; }
  void clear() { m_trace->clear(); }
  /** The trace as one string, one call a line. */
  std::string text() const
  {
    std::string s;
    for (const auto &l : *m_trace) s += l + "\n";
    return s;
  }

// Both params and args come with their parentheses, so "rec args" expands to a call of rec.
#define QVX_RECORD_OP(name, params, args)                                                          \
  void name params override                                                                        \
  {                                                                                                \
    auto rec = [this](const auto &...a) { log(recording::call(#name, a...)); };                    \
    rec args;                                                                                      \
  }
  QVX_CODE_OPS(QVX_RECORD_OP)
  QVX_DOC_OPS(QVX_RECORD_OP)
  QVX_PAGE_OPS(QVX_RECORD_OP)
#undef QVX_RECORD_OP

  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override
  {
    log(recording::call("writeDoc", n, ctx, md));
  }

private:
  // With the label "a" the line "f(1)" becomes "a:f(1)".
  void log(const std::string &s) { m_trace->push_back(m_label.empty() ? s : m_label + ":" + s); }
  std::vector<std::string> m_ownTrace;
  std::vector<std::string> *m_trace;
  std::string m_label;
};

#endif
