#ifndef OUTPUT_DEFREADER_H
#define OUTPUT_DEFREADER_H

// A reader of the definition-file subset our exporter writes, as a reader of the format sees
// it: "key = value;", nested "key = { ... };", single-quoted strings in which a backslash takes
// a following quotation mark or backslash as it is, here-documents that end at the first line
// beginning with their marker, bare words and numbers, comments, and any line beginning with
// "#" outside a value, which is a directive. The tests compare the tree it builds.

#include <cctype>
#include <string>
#include <vector>

namespace defreader
{

struct Node
{
  std::string key;
  std::string value;          // a string's, here-document's or bare word's text
  bool block = false;         // a "{ ... }" of children
  std::vector<Node> children; // in file order

  /** Every child of that key, in order. */
  std::vector<const Node *> all(const std::string &k) const
  {
    std::vector<const Node *> found;
    for (const Node &c : children)
      if (c.key == k) found.push_back(&c);
    return found;
  }
  /** The first child of that key, or null. */
  const Node *find(const std::string &k) const
  {
    for (const Node &c : children)
      if (c.key == k) return &c;
    return nullptr;
  }
  /** The value of the first child of that key, or "<none>". */
  std::string text(const std::string &k) const
  {
    const Node *n = find(k);
    return n ? n->value : "<none>";
  }
  /** Every node below this one (itself excluded) whose key is \a k. */
  void collect(const std::string &k, std::vector<const Node *> &found) const
  {
    for (const Node &c : children)
    {
      if (c.key == k) found.push_back(&c);
      c.collect(k, found);
    }
  }
};

struct File
{
  std::string templateName;            // from "AutoGen Definitions <name>;"
  Node root;                           // the definitions, as children
  std::vector<std::string> directives; // lines beginning with "#"
  std::string error;                   // empty when the whole text was read
};

class Reader
{
public:
  explicit Reader(const std::string &text) : m_s(text) {}

  File read()
  {
    File f;
    m_file = &f;
    if (!word("AutoGen") || !word("Definitions"))
      return fail(f, "no \"AutoGen Definitions\" header");
    f.templateName = bare();
    if (f.templateName.empty() || !punct(';')) return fail(f, "bad header");
    if (!statements(f.root)) return f;
    skip();
    if (m_pos < m_s.size()) return fail(f, "text after the definitions at " + where());
    return f;
  }

private:
  File &fail(File &f, const std::string &why)
  {
    if (f.error.empty()) f.error = why;
    return f;
  }
  bool failed(const std::string &why)
  {
    fail(*m_file, why + " at " + where());
    return false;
  }
  std::string where() const
  {
    size_t line = 1;
    for (size_t i = 0; i < m_pos && i < m_s.size(); i++)
      if (m_s[i] == '\n') line++;
    return "line " + std::to_string(line);
  }

  bool atLineStart() const { return m_pos == 0 || m_s[m_pos - 1] == '\n'; }

  /** Skips blanks, comments and directives. */
  void skip()
  {
    while (m_pos < m_s.size())
    {
      char c = m_s[m_pos];
      if (c == '#' && atLineStart())
      {
        size_t end = m_s.find('\n', m_pos);
        if (end == std::string::npos) end = m_s.size();
        m_file->directives.push_back(m_s.substr(m_pos, end - m_pos));
        m_pos = end;
      }
      else if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
        m_pos++;
      else if (m_s.compare(m_pos, 2, "/*") == 0)
      {
        size_t end = m_s.find("*/", m_pos + 2);
        m_pos = end == std::string::npos ? m_s.size() : end + 2;
      }
      else
        break;
    }
  }

  static bool isWordChar(char c)
  {
    return c != 0 && !std::isspace((unsigned char)c) && c != ';' && c != '=' && c != '{' &&
           c != '}' && c != '\'' && c != '"';
  }

  std::string bare()
  {
    skip();
    size_t start = m_pos;
    while (m_pos < m_s.size() && isWordChar(m_s[m_pos]))
      m_pos++;
    return m_s.substr(start, m_pos - start);
  }
  bool word(const char *w)
  {
    size_t save = m_pos;
    if (bare() == w) return true;
    m_pos = save;
    return false;
  }
  bool punct(char c)
  {
    skip();
    if (m_pos < m_s.size() && m_s[m_pos] == c)
    {
      m_pos++;
      return true;
    }
    return false;
  }

  bool statements(Node &parent)
  {
    for (;;)
    {
      skip();
      if (m_pos >= m_s.size() || m_s[m_pos] == '}') return true;
      Node n;
      n.key = bare();
      if (n.key.empty()) return failed("no key");
      if (!punct('=')) return failed("no \"=\" after " + n.key);
      skip();
      if (punct('{'))
      {
        n.block = true;
        if (!statements(n) || !punct('}')) return failed("unclosed block " + n.key);
      }
      else if (!value(n.value))
        return false;
      if (!punct(';')) return failed("no \";\" after " + n.key);
      parent.children.push_back(std::move(n));
    }
  }

  bool value(std::string &v)
  {
    if (m_pos >= m_s.size()) return failed("no value");
    if (m_s[m_pos] == '\'')
    {
      for (m_pos++; m_pos < m_s.size() && m_s[m_pos] != '\''; m_pos++)
      {
        if (m_s[m_pos] == '\\' && m_pos + 1 < m_s.size() &&
            (m_s[m_pos + 1] == '\'' || m_s[m_pos + 1] == '\\'))
          m_pos++;
        v += m_s[m_pos];
      }
      if (m_pos >= m_s.size()) return failed("unterminated string");
      m_pos++;
      return true;
    }
    if (m_s.compare(m_pos, 2, "<<") == 0)
    {
      size_t eol = m_s.find('\n', m_pos);
      if (eol == std::string::npos) return failed("here-document without text");
      std::string marker = m_s.substr(m_pos + 2, eol - m_pos - 2);
      if (marker.empty()) return failed("here-document without marker");
      // the text ends before the first line that begins with the marker
      size_t line = eol + 1;
      for (;;)
      {
        if (line >= m_s.size()) return failed("unterminated here-document " + marker);
        if (m_s.compare(line, marker.size(), marker) == 0) break;
        size_t next = m_s.find('\n', line);
        line = next == std::string::npos ? m_s.size() : next + 1;
      }
      v = line > eol + 1 ? m_s.substr(eol + 1, line - eol - 2) : std::string();
      m_pos = line + marker.size();
      return true;
    }
    v = bare();
    if (v.empty()) return failed("empty value");
    return true;
  }

  const std::string &m_s;
  size_t m_pos = 0;
  File *m_file = nullptr;
};

inline File read(const std::string &text)
{
  return Reader(text).read();
}

} // namespace defreader

#endif
