/*
 * Builds Perl data text piece by piece, sending it to a text stream or into a string in memory.
 * Opening a block writes its key and bracket and deepens the indentation; closing it undoes that,
 * so the calls must pair up. Saves nest like a stack, each diverting output to a fresh buffer
 * until it is closed.
 */
#include "perlmodoutput.h"

#include "ftextstream.h"

void PerlModOutputStream::add(char c)
{
  if (m_t != nullptr)
    (*m_t) << c;
  else
    m_s += c;
}

void PerlModOutputStream::add(const char *s)
{
  if (s == nullptr || *s == 0) return;
  if (m_t != nullptr)
    (*m_t) << s;
  else
    m_s += s;
}

void PerlModOutputStream::add(const QCString &s)
{
  add(s.data());
}

PerlModOutput::~PerlModOutput() = default;

void PerlModOutput::iopenSave()
{
  m_saved.push_back(m_stream);
  m_memory.push_back(std::make_unique<PerlModOutputStream>());
  m_stream = m_memory.back().get();
}

void PerlModOutput::icloseSave(QCString &s)
{
  if (m_memory.empty() || m_saved.empty()) return;
  // The text must be copied out first, because pop_back destroys the buffer m_stream points to.
  s = m_stream->m_s;
  m_memory.pop_back();
  m_stream = m_saved.back();
  m_saved.pop_back();
}

void PerlModOutput::incIndent()
{
  // Levels past the limit are counted but add no spaces, so decIndent can return through them
  // evenly. Going from level 2 to 3 fills positions 4 and 5; going back ends the string at 4.
  if (m_indentation < s_maxIndentation)
  {
    char *s = &m_spaces[m_indentation * 2];
    *s++ = ' ';
    *s++ = ' ';
    *s = 0;
  }
  m_indentation++;
}

void PerlModOutput::decIndent()
{
  m_indentation--;
  if (m_indentation >= 0 && m_indentation < s_maxIndentation) m_spaces[m_indentation * 2] = 0;
}

void PerlModOutput::iaddQuoted(const char *s)
{
  if (s == nullptr) return;
  for (const char *p = s; *p; p++)
  {
    if (*p == '\'' || *p == '\\') m_stream->add('\\');
    m_stream->add(*p);
  }
}

void PerlModOutput::iaddField(const char *s)
{
  continueBlock();
  m_stream->add(s);
  m_stream->add(m_pretty ? " => " : "=>");
}

void PerlModOutput::iaddFieldQuotedChar(const char *field, char content)
{
  iaddField(field);
  m_stream->add('\'');
  if (content == '\'' || content == '\\') m_stream->add('\\');
  m_stream->add(content);
  m_stream->add('\'');
}

void PerlModOutput::iaddFieldQuotedString(const char *field, const char *content)
{
  if (content == nullptr) return;
  iaddField(field);
  m_stream->add('\'');
  iaddQuoted(content);
  m_stream->add('\'');
}

void PerlModOutput::iopen(char c, const char *s)
{
  if (s != nullptr)
    iaddField(s);
  else
    continueBlock();
  m_stream->add(c);
  incIndent();
  m_blockstart = true;
}

void PerlModOutput::iclose(char c)
{
  decIndent();
  indent();
  if (c != 0) m_stream->add(c);
  m_blockstart = false;
}
