#ifndef CODESINK_H
#define CODESINK_H

// A code sink for tests that writes every call it receives as one compact token, so that a
// highlighted text reads as a single line of expected output:
//   L( n42[M] kw{ "int" } " " link{Foo -> C} ) ( "x" )
// "L(" / "(" open a numbered / unnumbered code line and ")" closes it; n42 is an unlinked line
// number and n42[T] one linked to target T; a font class c is "c{ ... }"; link{text -> T}
// is a code link (with "|tip" when it has a tooltip); "@a" a code anchor; doc(C#a,src) a
// search document; w:word a search word.

#include <functional>
#include <string>

#include "definition.h"
#include "outputgen.h"
#include "searchindex.h"

/** \a chunk written \a n times: the long and deep texts of the robustness tests. */
inline std::string repeated(const char *chunk, int n)
{
  std::string t;
  for (int i = 0; i < n; i++)
    t += chunk;
  return t;
}

class CodeSink : public CodeOutputInterface
{
public:
  /** Names the target of a link; by default "ref:file#anchor" with empty parts left out. */
  using Namer = std::function<std::string(const char *ref, const char *file, const char *anchor)>;

  explicit CodeSink(Namer namer = nullptr) : m_namer(std::move(namer)) {}

  const std::string &text() const { return m_text; }
  void clear() { m_text.clear(); }

  void codify(const char *s) override
  {
    if (s && *s) put("\"" + std::string(s) + "\"");
  }
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override
  {
    std::string t = "link{" + std::string(name ? name : "") + " -> " + target(ref, file, anchor);
    if (tooltip && *tooltip) t += std::string("|") + tooltip;
    put(t + "}");
  }
  void writeLineNumber(const char *ref, const char *file, const char *anchor,
                       int lineNumber) override
  {
    std::string t = "n" + std::to_string(lineNumber);
    if (file) t += "[" + target(ref, file, anchor) + "]";
    put(t);
  }
  void startCodeLine(bool hasLineNumbers) override { put(hasLineNumbers ? "L(" : "("); }
  void endCodeLine() override { put(")"); }
  void startCodeAnchor(const char *label) override { put(std::string("anchor{") + label); }
  void endCodeAnchor() override { put("}"); }
  void startFontClass(const char *c) override { put(std::string(c) + "{"); }
  void endFontClass() override { put("}"); }
  void writeCodeAnchor(const char *name) override { put(std::string("@") + name); }
  void setCurrentDoc(Definition *context, const char *anchor, bool isSourceFile) override
  {
    std::string c = context ? (context->name().data() ? context->name().data() : "") : "null";
    put("doc(" + c + "#" + (anchor ? anchor : "") + (isSourceFile ? ",src)" : ")"));
  }
  void addWord(const char *word, bool hiPriority) override
  {
    put(std::string(hiPriority ? "W:" : "w:") + (word ? word : ""));
  }

private:
  std::string target(const char *ref, const char *file, const char *anchor) const
  {
    if (m_namer) return m_namer(ref, file, anchor);
    std::string t;
    if (ref && *ref) t += std::string(ref) + ":";
    t += file ? file : "";
    if (anchor && *anchor) t += std::string("#") + anchor;
    return t;
  }
  void put(const std::string &t)
  {
    if (!m_text.empty()) m_text += ' ';
    m_text += t;
  }

  Namer m_namer;
  std::string m_text;
};

/** A search index that records what reaches it directly, in the sink's notation. */
class NullSearchIndex : public SearchIndexIntf
{
public:
  NullSearchIndex() : SearchIndexIntf(Internal) {}
  void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) override
  {
    text += std::string(" doc(") + (ctx ? ctx->name().data() : "null") + "#" +
            (anchor ? anchor : "") + (isSourceFile ? ",src)" : ")");
  }
  void addWord(const char *word, bool) override { text += std::string(" w:") + word; }
  void write(const char *) override {}
  std::string text;
};

/** A sink that checks that lines and font classes open and close in pairs, and that nothing
 *  is written outside a line. */
class FrameSink : public CodeSink
{
public:
  void startCodeLine(bool n) override
  {
    if (inLine) faults++;
    inLine = true;
    lines++;
    CodeSink::startCodeLine(n);
  }
  void endCodeLine() override
  {
    if (!inLine || inFont) faults++;
    inLine = false;
    CodeSink::endCodeLine();
  }
  void startFontClass(const char *c) override
  {
    if (!inLine || inFont) faults++;
    inFont = true;
    CodeSink::startFontClass(c);
  }
  void endFontClass() override
  {
    if (!inFont) faults++;
    inFont = false;
    CodeSink::endFontClass();
  }
  void codify(const char *t) override
  {
    if (!inLine && t && *t) faults++;
    CodeSink::codify(t);
  }
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override
  {
    if (!inLine) faults++;
    CodeSink::writeCodeLink(ref, file, anchor, name, tooltip);
  }
  bool inLine = false, inFont = false;
  int lines = 0, faults = 0;
};

#endif
