#ifndef SEARCHINDEX_H
#define SEARCHINDEX_H

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "qcstring.h"
#include "searchindexintf.h"

class Definition;
class FTextStream;

/** One document that holds a word: twice the number of hits, plus 1 for a high-priority one. */
struct URLInfo
{
  URLInfo(int idx, int f) : urlIdx(idx), freq(f) {}
  int urlIdx;
  int freq;
};

/** A distinct lower-case word and the documents it occurs in, in order of first hit. */
class IndexWord
{
public:
  explicit IndexWord(const char *word) : m_word(word) {}
  void addUrlIndex(int idx, bool hiPriority);
  const QCString &word() const { return m_word; }
  const std::vector<URLInfo> &urls() const { return m_urls; }

private:
  QCString m_word;
  std::vector<URLInfo> m_urls;
  std::unordered_map<int, size_t> m_pos; // document number to its place in m_urls
};

/** A document of the index: its title in the results and its link. */
struct URL
{
  URL(const QCString &n, const QCString &u) : name(n), url(u) {}
  QCString name;
  QCString url;
};

/** The inverted word index the server-side search script reads (search.idx). */
class SearchIndex : public SearchIndexIntf
{
public:
  SearchIndex();
  void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) override;
  void addWord(const char *word, bool hiPriority) override;
  void write(const char *file) override;

private:
  void addWord(const char *word, bool hiPriority, bool recurse);
  std::unordered_map<std::string, std::unique_ptr<IndexWord>> m_words;
  std::vector<std::vector<IndexWord *>> m_index; // by the first two bytes of a word
  std::unordered_map<std::string, int> m_url2IdMap;
  std::vector<URL> m_urls; // by document number
  int m_urlIndex = -1;
};

/** The raw words of every document, written as XML for an external indexer. */
class SearchIndexExternal : public SearchIndexIntf
{
public:
  SearchIndexExternal();
  ~SearchIndexExternal() override;
  void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) override;
  void addWord(const char *word, bool hiPriority) override;
  void write(const char *file) override;

private:
  struct Private;
  std::unique_ptr<Private> p;
};

/** The kind word of \a ctx in the external search data ("function", "class", "file", ...). */
QCString definitionToName(Definition *ctx);

/** Creates the run's sink as SEARCHENGINE, SERVER_BASED_SEARCH and EXTERNAL_SEARCH ask. */
void initSearchIndexer();
/** Deletes the run's sink. */
void finalizeSearchIndexer();

/** Writes the items of the search box's category menu (see searchdata.h). */
void writeSearchCategories(FTextStream &t);

#endif
