#ifndef LATEX_TESTGEN_H
#define LATEX_TESTGEN_H

// A LaTeX generator whose page stream is a string, and a translator whose LaTeX
// language support text and identifier a test can set.
#include <functional>
#include <string>

#include "config.h"
#include "latex/latexgen.h"
#include "qgstringbuffer.h"
#include "translator.h"
#include "translator_en.h"

class StringLatexGenerator : public LatexGenerator
{
public:
  StringLatexGenerator() : m_buf(&m_out)
  {
    m_buf.open(IO_WriteOnly);
    t.setDevice(&m_buf);
  }
  ~StringLatexGenerator() override { t.unsetDevice(); }
  std::string text() const { return m_out.data() ? std::string(m_out.data(), m_out.length()) : ""; }
  int &column() { return col; }
  bool &tabbing() { return insideTabbing; }
  const QCString &currentRelPath() const { return relPath; }
  const QCString &currentSourceFileName() const { return sourceFileName; }
  QCString &sourceFile() { return sourceFileName; }
  FTextStream &stream() { return t; }

private:
  QGString m_out;
  QGStringBuffer m_buf;
};

class TestTranslator : public TranslatorEnglish
{
public:
  QCString id = "english";
  QCString languageSupport;
  QCString idLanguage() override { return id; }
  QCString latexLanguageSupportCommand() override { return languageSupport; }
};

/** Installs a fresh TestTranslator as theTranslator for the lifetime of the object. */
class ScopedTestTranslator
{
public:
  ScopedTestTranslator() : m_saved(theTranslator) { theTranslator = &tr; }
  ~ScopedTestTranslator() { theTranslator = m_saved; }
  ScopedTestTranslator(const ScopedTestTranslator &) = delete;
  ScopedTestTranslator &operator=(const ScopedTestTranslator &) = delete;
  TestTranslator tr;

private:
  Translator *m_saved;
};

/** The text of \a s through filterLatexString with the given flags. */
inline std::string latexFiltered(const char *s, bool tabbing, bool pre, bool item)
{
  QGString out;
  {
    FTextStream t(&out);
    filterLatexString(t, s, tabbing, pre, item);
  }
  return out.data() ? std::string(out.data(), out.length()) : "";
}

/** The options a LaTeX generator reads when it is made. */
struct LatexOptions
{
  bool pdfHyperlinks = false;
  bool usePdfLatex = false;
  bool compact = false;
  bool sourceCode = false;
};

/** The text that \a calls write through a generator made under \a o. */
inline std::string latexOf(const LatexOptions &o,
                           const std::function<void(StringLatexGenerator &)> &calls)
{
  Config::instance()->init();
  Config_getBool("PDF_HYPERLINKS") = o.pdfHyperlinks;
  Config_getBool("USE_PDFLATEX") = o.usePdfLatex;
  Config_getBool("COMPACT_LATEX") = o.compact;
  Config_getBool("LATEX_SOURCE_CODE") = o.sourceCode;
  StringLatexGenerator g;
  calls(g);
  return g.text();
}

#endif
