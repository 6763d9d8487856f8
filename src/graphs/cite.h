#ifndef CITE_H
#define CITE_H

#include "qcstring.h"
#include "sortdict.h"

class FTextStream;

/** Names shared by the citation page and the references to it. */
struct CiteConsts
{
  static const QCString fileName;     // name and output base name of the citation page
  static const QCString anchorPrefix; // prefix of the entry anchors on that page
};

/** One cited bibliography label. */
struct CiteInfo
{
  explicit CiteInfo(const char *l) : label(l) {}
  QCString label;    // the key as written after the cite command
  QCString text;     // the visible label, e.g. "[3]"; empty until the page is made
  QCString fullText; // unused
  QCString ref;      // unused; references copy it as their external reference
};

/** The bibliography references cited in the documentation. */
class CiteDict
{
public:
  explicit CiteDict(int size);

  /** Adds a record for \a label; a label added again gets a new record, which lookups
   *  then find. */
  void insert(const char *label);
  /** The record of \a label (letter case ignored), or null. */
  CiteInfo *find(const char *label) const;
  void clear();
  /** True when no bibliography database is configured or nothing was cited. */
  bool isEmpty() const;
  uint count() const { return m_entries.count(); }

  /** Runs the bibliography tools over the cited labels, gives each resolved label its
   *  number and adds the bibliography as a related page. Nothing happens when isEmpty(). */
  void generatePage();
  /** Writes the bibliography block of the LaTeX output; nothing when isEmpty(). */
  void writeLatexBibliography(FTextStream &t);

private:
  SDict<CiteInfo> m_entries; // owning; keys ignore letter case
  QCString m_baseFileName;
};

/** The configured bibliography databases, joined by \a sep: without directory and without
 *  ".bib" when \a namesOnly, else without directory and in double quotes. */
QCString getListOfBibFiles(const QCString &sep, bool namesOnly);

#endif
