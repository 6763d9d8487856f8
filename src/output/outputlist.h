/*
 * Lets callers drive several generators as if they were one. The selection calls decide which
 * generators are on, and the operations expanded from the tables then loop over the list and call
 * the same operation on each one that is on. A start and its matching end reach the same
 * generators only if the selection is the same at both calls.
 */
#ifndef OUTPUTLIST_H
#define OUTPUTLIST_H

#include <memory>
#include <vector>

#include "outputgen.h"

class DocRoot;

/** Fans every output operation out to the active generators, in the order they were added. */
class OutputList : public OutputDocInterface
{
public:
  OutputList();
  ~OutputList() override;
  OutputList(const OutputList &) = delete;
  OutputList &operator=(const OutputList &) = delete;

  /** Appends \a og and takes ownership; null is ignored. */
  void add(OutputGenerator *og);
  /* Includes inactive generators, unlike countEnabled(). */
  uint count() const { return (uint)m_outputs.size(); }

  void disableAllBut(OutputGenerator::OutputType o) override;
  void enableAll() override;
  void disableAll() override;
  void disable(OutputGenerator::OutputType o) override;
  void enable(OutputGenerator::OutputType o) override;
  bool isEnabled(OutputGenerator::OutputType o) override;
  void pushGeneratorState() override;
  void popGeneratorState() override;

  /** Parses \a docStr once and writes it to every active generator.
   *  Returns true when nothing was written or the parsed text is empty. */
  virtual bool generateDoc(const char *fileName, int startLine, Definition *ctx, MemberDef *md,
                   const QCString &docStr, bool indexWords, bool isExample,
                   const char *exampleName = nullptr, bool singleLine = false,
                   bool linkFromIndex = false);
  /* Does not delete \a root; generateDoc does so after this returns. */
  void writeDoc(DocRoot *root, Definition *ctx, MemberDef *md);
  bool parseText(const QCString &textStr) override;

/* The entry docify, (const char *s), (s) becomes docify(const char *s), whose loop calls
   gen_->docify(s). */
#define QVX_FORWARD_OP(name, params, args)                                                         \
  void name params override                                                                        \
  {                                                                                                \
    for (auto &gen_ : m_outputs)                                                                   \
      if (gen_->isEnabled()) gen_->name args;                                                      \
  }
/* There is no override here because OutputDocInterface does not declare the page operations. The
   loop variable must not be named g: endDotGraph and others have a parameter g, which it would
   hide. */
#define QVX_FORWARD_PAGE_OP(name, params, args)                                                    \
  void name params                                                                                 \
  {                                                                                                \
    for (auto &gen_ : m_outputs)                                                                   \
      if (gen_->isEnabled()) gen_->name args;                                                      \
  }
  /* The plain-file pair is in none of the tables, so it is added by hand. A generator switched off
     between the two calls misses endPlainFile and keeps its file open. */
  QVX_CODE_OPS(QVX_FORWARD_OP)
  QVX_DOC_OPS(QVX_FORWARD_OP)
  QVX_PAGE_OPS(QVX_FORWARD_PAGE_OP)
  QVX_FORWARD_PAGE_OP(startPlainFile, (const char *name), (name))
  QVX_FORWARD_PAGE_OP(endPlainFile, (), ())
#undef QVX_FORWARD_OP
#undef QVX_FORWARD_PAGE_OP

private:
  int countEnabled() const;
  std::vector<std::unique_ptr<OutputGenerator>> m_outputs;
};

#endif
