#ifndef SEARCHINDEX_H
#define SEARCHINDEX_H

class Definition;
class FTextStream;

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

// not built yet: creates Quorvex::searchIndex as SEARCHENGINE, SERVER_BASED_SEARCH and
// EXTERNAL_SEARCH ask; until then there is none.
inline void initSearchIndexer() {}
// not built yet: deletes Quorvex::searchIndex.
inline void finializeSearchIndexer() {}

// not built yet: writes the category items of the filter window of the browser-side search
inline void writeSearchCategories(FTextStream &t)
{
  (void)t;
}

#endif
