#ifndef TOKENDUMP_H
#define TOKENDUMP_H

// Token dumps for tokenizer tests: one line per token, the kind name, then every field the
// token set (a fresh record is used for each token, so only what the token set shows).

#include <string>

#include "config.h"
#include "doctokenizer.h"

namespace tokendump
{
inline std::string esc(const QCString &s)
{
  std::string r;
  for (const char *p = s.data(); p && *p; p++)
  {
    if (*p == '\n')
      r += "\\n";
    else if (*p == '\t')
      r += "\\t";
    else
      r += *p;
  }
  return r;
}

inline std::string describe(int kind, const TokenInfo &t)
{
  std::string line = kind == RC_OK ? "RC_OK" : tokToString(kind);
  if (!t.name.isEmpty()) line += " name=" + esc(t.name);
  if (!t.text.isEmpty()) line += " text=" + esc(t.text) + "|";
  if (!t.chars.isEmpty()) line += " chars=" + esc(t.chars) + "|";
  if (!t.verb.isEmpty()) line += " verb=" + esc(t.verb) + "|";
  if (kind == TK_LISTITEM || kind == TK_ENDLIST || kind == TK_NEWPARA)
    line += " indent=" + std::to_string(t.indent);
  if (t.isEnumList) line += " enum";
  if (t.id != -1) line += " id=" + std::to_string(t.id);
  for (const HtmlAttrib &a : t.attribs)
    line += " @" + esc(a.name) + "=" + esc(a.value) + "|";
  if (t.endTag) line += " end";
  if (t.emptyTag) line += " empty";
  if (t.isEMailAddr) line += " email";
  if (t.paramDir != TokenInfo::Unspecified) line += " dir=" + std::to_string((int)t.paramDir);
  return line + "\n";
}

inline void ensureConfig()
{
  static bool done = false;
  if (!done) Config::instance()->init();
  done = true;
}

/** Scans \a text from \a setState (running text when null) and stops after \a ends results
 *  of 0 or RC_OK, or after \a maxTokens tokens. The text is read as written in \a fileName,
 *  whose language some rules depend on. */
inline std::string dump(const char *text, void (*setState)() = nullptr, int ends = 1,
                        int maxTokens = 1000, const char *fileName = "test.txt")
{
  ensureConfig();
  TokenInfo tok;
  TokenInfo *saved = g_token;
  g_token = &tok;
  doctokenizerYYinit(text, fileName);
  doctokenizerYYlineno = 1;
  if (setState) setState();
  std::string out;
  for (int i = 0; i < maxTokens; i++)
  {
    tok = TokenInfo();
    int kind = doctokenizerYYlex();
    out += describe(kind, tok);
    if ((kind == 0 || kind == RC_OK) && --ends <= 0) break;
  }
  g_token = saved;
  return out;
}
} // namespace tokendump

#endif
