#ifndef RTFMERGE_H
#define RTFMERGE_H

// The merge of the RTF output into one document and the conversion of its text from UTF-8
// to the code page of the output language.
#include <string>
#include <unordered_map>

#include "qcstring.h"

/** Writes UTF-8 text as RTF in one ANSI code page: ASCII bytes as they are, every other
 *  character as the "\'XX" escapes of its code-page bytes, or as "\uN?" when the code page
 *  lacks it, the text is not valid UTF-8 there, or no converter for the code page exists. */
class RtfEncoder
{
public:
  /** \a codePage is the number of the code page ("1252"); empty gives no converter. */
  explicit RtfEncoder(const char *codePage);
  ~RtfEncoder();
  RtfEncoder(const RtfEncoder &) = delete;
  RtfEncoder &operator=(const RtfEncoder &) = delete;

  /** Appends the RTF form of the \a n bytes at \a s to \a out. */
  void encode(std::string &out, const char *s, size_t n);

private:
  const std::string &escapeFor(unsigned cp, const unsigned char *bytes, size_t len);

  void *m_cd = nullptr;
  std::unordered_map<unsigned, std::string> m_cache; // code point -> its escapes
};

/** Merges the master document \a name of the directory \a path with the parts its include
 *  fields name, in code page \a codePage, and replaces the master by the result. On failure
 *  the master and the parts are kept and false is returned. */
bool rtfMergeDocument(const char *path, const char *name, const char *codePage);

#endif
