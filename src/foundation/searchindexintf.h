#ifndef SEARCHINDEXINTF_H
#define SEARCHINDEXINTF_H

// The interface every page's words are fed to; the search index writers implement it.

class Definition;

/** Sink of the words of every page, written out as the search index. */
class SearchIndexIntf
{
public:
  enum Kind
  {
    Internal,
    External
  };
  explicit SearchIndexIntf(Kind k) : m_kind(k) {}
  virtual ~SearchIndexIntf() = default;
  Kind kind() const { return m_kind; }
  /** Starts the document of \a ctx (at \a anchor) to which the following words belong. */
  virtual void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) = 0;
  /** Adds a word of the current document; names and titles are of high priority. */
  virtual void addWord(const char *word, bool hiPriority) = 0;
  /** Writes the collected index to \a file. */
  virtual void write(const char *file) = 0;

private:
  Kind m_kind;
};

#endif
