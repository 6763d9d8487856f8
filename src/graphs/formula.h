#ifndef FORMULA_H
#define FORMULA_H

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "qcstring.h"

/** A LaTeX formula of the documentation with its run-wide number. */
class Formula
{
public:
  /** Takes the next number of the counter shared by all formulas of the run. */
  explicit Formula(const char *text);
  int getId() const { return m_number; }
  QCString getFormulaText() const { return m_form; }
  /** Where the documentation first used the formula; kept from the first call. */
  void setLocation(const QCString &file, int line)
  {
    if (!m_file.isEmpty()) return;
    m_file = file;
    m_line = line;
  }
  const QCString &fileName() const { return m_file; }
  int lineNr() const { return m_line; }

private:
  int m_number;
  QCString m_form;
  QCString m_file; // empty for a formula that only the repository still holds
  int m_line = 0;
};

/** All formulas in order of creation; owns them. */
class FormulaList
{
public:
  void append(std::unique_ptr<Formula> f) { m_list.push_back(std::move(f)); }
  uint count() const { return (uint)m_list.size(); }
  /** Deletes every formula; the dictionaries that point to them must be emptied first. */
  void clear()
  {
    m_untypeset.clear();
    m_list.clear();
  }
  auto begin() const { return m_list.begin(); }
  auto end() const { return m_list.end(); }
  /** Makes the images "form_" + number + ".png" that are missing in \a path, through LaTeX,
   *  dvips and Ghostscript, and writes the repository "formula.repository" there, which
   *  keeps every text with its number for the next run. */
  void generateBitmaps(const char *path);
  /** The same with the conversions on \a workers threads instead of the graph workers'
   *  count, in batches of at least \a minBatch formulas where there are enough (a batch is a
   *  dvips and a Ghostscript run, each a start-up that costs as much as many pages). */
  void generateBitmaps(const char *path, int workers, int minBatch = 64);
  /** In the HTML pages below \a htmlDir, a formula whose image is missing is written as its
   *  text. */
  void showFormulasWithoutImageAsText(const char *htmlDir) const;
  /** In the .tex files below \a latexDir, a formula the last generateBitmaps() found LaTeX
   *  could not typeset is written as its text, so that the document still builds; \a latexText
   *  gives that text as LaTeX shows it letter for letter (the LaTeX output's escaping). */
  void showUntypesetFormulasAsTextInLatex(
      const char *latexDir, const std::function<std::string(const QCString &)> &latexText) const;

private:
  /** The formulas whose image is missing (or empty), in list order; every image name is
   *  registered with the index list. */
  std::vector<const Formula *> missingImages() const;
  void writeRepository() const;

  std::vector<std::unique_ptr<Formula>> m_list;
  std::vector<const Formula *> m_untypeset; ///< of the last generateBitmaps()
};

/** Formulas by text or by name; does not own them. */
class FormulaDict
{
public:
  explicit FormulaDict(uint size = 1009) { m_dict.reserve(size); }
  void insert(const char *key, Formula *f) { m_dict[key ? key : ""] = f; }
  Formula *find(const char *key) const
  {
    auto it = m_dict.find(key ? key : "");
    return it == m_dict.end() ? nullptr : it->second;
  }
  uint count() const { return (uint)m_dict.size(); }
  void clear() { m_dict.clear(); }

private:
  std::unordered_map<std::string, Formula *> m_dict;
};

#endif
