#ifndef PERLMODOUTPUT_H
#define PERLMODOUTPUT_H

// The writer every character of the Perl module passes through: fields, lists, hashes and
// single-quoted strings, with their separators, pretty-printed on request.

#include <memory>
#include <vector>

#include "qcstring.h"

class FTextStream;

/** Where the writer's text goes: a text stream, or, without one, the string m_s. */
class PerlModOutputStream
{
public:
  explicit PerlModOutputStream(FTextStream *t = nullptr) : m_t(t) {}

  void add(char c);
  void add(const char *s);
  void add(const QCString &s);

  QCString m_s;
  FTextStream *m_t;
};

/** Writes Perl data: every public operation returns the writer, so calls chain. A comma goes
 *  before every element of a list or hash but the first; with pretty-printing every element
 *  starts a line indented two blanks per open level (up to 40 levels). */
class PerlModOutput
{
public:
  explicit PerlModOutput(bool pretty) : m_pretty(pretty) { m_spaces[0] = 0; }
  virtual ~PerlModOutput();
  PerlModOutput(const PerlModOutput &) = delete;
  PerlModOutput &operator=(const PerlModOutput &) = delete;

  void setPerlModOutputStream(PerlModOutputStream *os) { m_stream = os; }

  /** Makes a new memory stream the target until closeSave, which gives its text. */
  PerlModOutput &openSave()
  {
    iopenSave();
    return *this;
  }
  PerlModOutput &closeSave(QCString &s)
  {
    icloseSave(s);
    return *this;
  }

  PerlModOutput &continueBlock()
  {
    if (m_blockstart)
      m_blockstart = false;
    else
      m_stream->add(',');
    indent();
    return *this;
  }

  PerlModOutput &add(char c)
  {
    m_stream->add(c);
    return *this;
  }
  PerlModOutput &add(const char *s)
  {
    m_stream->add(s);
    return *this;
  }
  PerlModOutput &add(const QCString &s)
  {
    m_stream->add(s);
    return *this;
  }
  PerlModOutput &addQuoted(const char *s)
  {
    iaddQuoted(s);
    return *this;
  }

  PerlModOutput &indent()
  {
    if (m_pretty)
    {
      m_stream->add('\n');
      m_stream->add(m_spaces);
    }
    return *this;
  }

  PerlModOutput &open(char c, const char *s = nullptr)
  {
    iopen(c, s);
    return *this;
  }
  PerlModOutput &close(char c = 0)
  {
    iclose(c);
    return *this;
  }

  PerlModOutput &addField(const char *s)
  {
    iaddField(s);
    return *this;
  }
  PerlModOutput &addFieldQuotedChar(const char *field, char content)
  {
    iaddFieldQuotedChar(field, content);
    return *this;
  }
  PerlModOutput &addFieldQuotedString(const char *field, const char *content)
  {
    iaddFieldQuotedString(field, content);
    return *this;
  }
  PerlModOutput &addFieldBoolean(const char *field, bool content)
  {
    return addFieldQuotedString(field, content ? "yes" : "no");
  }
  PerlModOutput &openList(const char *s = nullptr)
  {
    open('[', s);
    return *this;
  }
  PerlModOutput &closeList()
  {
    close(']');
    return *this;
  }
  PerlModOutput &openHash(const char *s = nullptr)
  {
    open('{', s);
    return *this;
  }
  PerlModOutput &closeHash()
  {
    close('}');
    return *this;
  }

protected:
  void iopenSave();
  void icloseSave(QCString &s);

  void incIndent();
  void decIndent();

  void iaddQuoted(const char *s);
  void iaddFieldQuotedChar(const char *field, char content);
  void iaddFieldQuotedString(const char *field, const char *content);
  void iaddField(const char *s);

  void iopen(char c, const char *s);
  void iclose(char c);

public:
  bool m_pretty;

private:
  static const int s_maxIndentation = 40;

  PerlModOutputStream *m_stream = nullptr;
  int m_indentation = 0;
  bool m_blockstart = true;

  /** The targets replaced by openSave, and the memory streams it made (owned). */
  std::vector<PerlModOutputStream *> m_saved;
  std::vector<std::unique_ptr<PerlModOutputStream>> m_memory;

  char m_spaces[s_maxIndentation * 2 + 2];
};

#endif
