// The writers of Tcl code mode: every piece of text the scan meets goes to the code output in
// source order, in a font class, or as a link to the documented procedure it calls.
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "definition.h"
#include "memberdef.h"
#include "membername.h"
#include "outputgen.h"
#include "quorvex.h"
#include "tclscannerhelpers.h"
#include "tclscannerstate.h"
#include "textescape.h"

namespace
{

/** Qualified member names to their members, newest entry of a name kept; built once. */
std::unordered_map<std::string, MemberDef *> g_linkTable;
// The flag is kept apart from the table's size: with no members at all the table stays empty, and
// the flag still stops a rebuild at each link.
bool g_linkTableBuilt = false;

// A null dictionary adds nothing. Later entries overwrite earlier ones, so the order of the calls
// decides which member wins when two share a qualified name.
void enterMembers(MemberNameSDict *dict)
{
  if (!dict) return;
  for (MemberName *mn : *dict)
  {
    for (MemberDef *md : *mn)
    {
      QCString q = md->qualifiedName();
      // An empty name is mapped to an empty key because building a std::string from a null pointer
      // is undefined; findMember() makes its key the same way.
      g_linkTable[q.isEmpty() ? std::string() : std::string(q.data())] = md;
    }
  }
}

MemberDef *findMember(const QCString &name)
{
  auto it = g_linkTable.find(name.isEmpty() ? std::string() : std::string(name.data()));
  return it == g_linkTable.end() ? nullptr : it->second;
}

} // namespace

// A null code_font means that no class is open, so a second call in a row does nothing.
void tcl_font_end()
{
  if (tcl.code && !tcl.code_font.isNull())
  {
    tcl.code->endFontClass();
    tcl.code_font = QCString();
  }
}

// A null s, or the string "NULL", keeps the font class that is already open; any other value
// replaces it. Either way the class is closed after the text. "a\nb" writes "a", ends the line,
// starts the next and writes "b", with code_line raised by one.
void tcl_codify(const char *s, const char *text)
{
  if (!tcl.code || !text) return;
  if (s && strcmp(s, "NULL") != 0)
  {
    tcl_font_end();
    tcl.code->startFontClass(s);
    tcl.code_font = s;
  }
  tcl.code_written += strlen(text);
  const char *p = text;
  for (const char *nl = strchr(p, '\n'); nl; nl = strchr(p, '\n'))
  {
    // Raised before the number is written, since that number belongs to the line about to start.
    tcl.code_line++;
    std::string piece(p, (size_t)(nl - p));
    tcl.code->codify(piece.c_str());
    // The class is closed before the line ends and reopened on the next, so it never spans two
    // lines; code_font stays set to remember which one to reopen.
    if (!tcl.code_font.isNull()) tcl.code->endFontClass();
    tcl.code->endCodeLine();
    tcl.code->startCodeLine(tcl.code_linenumbers != 0);
    if (tcl.code_linenumbers) tcl.code->writeLineNumber(nullptr, nullptr, nullptr, tcl.code_line);
    if (!tcl.code_font.isNull()) tcl.code->startFontClass(tcl.code_font.data());
    p = nl + 1;
  }
  // The rest after the last newline, an empty string when the text ends in one.
  tcl.code->codify(p);
  tcl_font_end();
}

void tcl_codify(const char *s, const QCString &text)
{
  if (tcl.code) tcl_codify(s, text.isNull() ? "" : text.data());
}

// An index outside the word list writes nothing.
void tcl_codify_cmd(const char *s, int i)
{
  if (i >= 0 && (size_t)i < tcl.list_commandwords.size()) tcl_codify(s, tcl.list_commandwords[(size_t)i]);
}

// The match is case-sensitive and drops one leading "::": " ::set " gives 1, "a::set" gives 0.
int tcl_keyword(QCString str)
{
  static const std::unordered_set<std::string> names = {
      "append", "apply", "array", "auto_execok", "auto_import", "auto_load", "auto_mkindex",
      "auto_qualify", "auto_reset", "binary", "catch", "cd", "close", "clock", "concat", "eof",
      "eval", "exec", "exit", "expr", "fblocked", "fconfigure", "file", "fileevent", "flush",
      "for", "foreach", "format", "gets", "global", "http", "if", "incr", "info", "interp",
      "join", "lappend", "lassign", "lindex", "linsert", "llength", "load", "lrange", "lrepeat",
      "lreplace", "lreverse", "lset", "namespace", "package", "parray", "pid", "pkg_mkIndex",
      "proc", "puts", "pwd", "registry", "rename", "return", "scan", "set", "split", "string",
      "switch", "tclLog", "tcl_endOfWord", "tcl_findLibrary", "tcl_startOfNextWord",
      "tcl_startOfPreviousWord", "tcl_wordBreakAfter", "tcl_wordBreakBefore", "tell", "time",
      "unknown", "upvar", "variable", "vwait", "bell", "bind", "bindtags", "clipboard",
      "console", "consoleinterp", "destroy", "event", "focus", "grid", "lower", "option", "pack",
      "place", "raise", "send", "tkerror", "tkwait", "tk_bisque", "tk_focusNext",
      "tk_focusPrev", "tk_focusFollowsMouse", "tk_popup", "tk_setPalette", "tk_textCut",
      "tk_TextCopy", "tk_textPaste", "chooseColor", "tk_chooseColor", "tk_chooseDirectory",
      "tk_dialog", "tk_getOpenFile", "tkDialog", "tk_getSaveFile", "tk_messageBox", "winfo",
      "wm", "button", "canvas", "checkbutton", "entry", "frame", "image", "label",
      "labelframe", "listbox", "menu", "menubutton", "message", "panedwindow", "radiobutton",
      "scale", "scrollbar", "spinbox", "toplevel"};
  QCString s = str.stripWhiteSpace();
  if (s.left(2) == "::") s = s.mid(2);
  return names.count(s.isEmpty() ? std::string() : std::string(s.data())) ? 1 : 0;
}

// The table holds plain pointers and isn't refreshed once built, so it must be reset when members
// are added or deleted; the next link rebuilds it.
void tcl_reset_link_table()
{
  g_linkTable.clear();
  g_linkTableBuilt = false;
}

// A name with a leading "::" is looked up only without it. Otherwise the current namespace comes
// first: in "a", the name "b" is tried as "a::b", then as "b".
void tcl_codify_link(QCString name)
{
  if (!tcl.code || name.isEmpty()) return;
  // Functions are entered last, so they win over members of the same qualified name.
  if (!g_linkTableBuilt)
  {
    enterMembers(Quorvex::memberNameSDict);
    enterMembers(Quorvex::functionNameSDict);
    g_linkTableBuilt = true;
  }
  // a call of a namespace's own command ("::a::b:: sub") finds it under the name it is
  // documented with
  auto find = [](const QCString &q)
  {
    uint n = q.length();
    // For "a::b::" the helper receives "a::b", and its result is appended to the full "a::b::".
    if (n > 2 && q.right(2) == "::") return findMember(q + tcl_namespace_command(q.left(n - 2)));
    return findMember(q);
  };
  MemberDef *md = nullptr;
  QCString looked;
  if (name.left(2) == "::")
  {
    looked = name.mid(2);
    md = find(looked);
  }
  else
  {
    QCString ns = tcl.scan.empty() ? QCString() : tcl_top().ns;
    if (!ns.isEmpty() && ns != " ") md = find(ns + "::" + name);
    looked = name;
    if (!md) md = find(name);
  }
  if (md)
  {
    // a tooltip is attribute text, escaped like those made from comments: a Tcl name may
    // hold "<", "&" or a quote
    QCString tooltip = convertToHtml(md->qualifiedName(), false);
    tcl.code->writeCodeLink(md->getReference().data(), md->getOutputFileBase().data(),
                            md->anchor().data(), name.data(), tooltip.data());
    // The link bypasses tcl_codify(), so its length has to be counted here.
    tcl.code_written += name.length();
    if (tcl.memberdef)
    {
      md->addSourceReferencedBy(tcl.memberdef);
      tcl.memberdef->addSourceReferences(md);
    }
    return;
  }
  // Keywords are tested only after the lookup fails, so a documented procedure named like a
  // built-in command still gets its link.
  tcl_codify(tcl_keyword(looked) ? "keyword" : nullptr, name);
}
