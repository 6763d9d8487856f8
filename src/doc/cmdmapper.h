#ifndef CMDMAPPER_H
#define CMDMAPPER_H

#include <string>
#include <unordered_map>

/** One row of a name table; a table ends with a row whose word is null. */
struct CommandMap
{
  const char *cmdName;
  int cmdId;
};

/** Set on the ids of the commands that open a simple section, a parameter section or a
 *  cross-reference item, so that one bit test tells them from the rest. */
const int SIMPLESECT_BIT = 0x1000;

/** Every command of the markup: its id, and after it the words that name it, without their
 *  leading backslash or at-sign, matched exactly as written. The id enumeration and the
 *  lookup table of the words are both expanded from this one list. */
#define QVX_COMMAND_TABLE(CMD, WORD) \
  CMD(UNKNOWN, 0) \
  CMD(ADDINDEX, 1) WORD("addindex", ADDINDEX) \
  CMD(AMP, 2) WORD("&", AMP) \
  CMD(ANCHOR, 3) WORD("anchor", ANCHOR) \
  CMD(AT, 4) WORD("@", AT) \
  CMD(ATTENTION, 5 | SIMPLESECT_BIT) WORD("attention", ATTENTION) \
  CMD(AUTHOR, 6 | SIMPLESECT_BIT) WORD("author", AUTHOR) \
  CMD(AUTHORS, 7 | SIMPLESECT_BIT) WORD("authors", AUTHORS) \
  CMD(BOLD, 8) WORD("b", BOLD) \
  CMD(BSLASH, 9) WORD("\\", BSLASH) \
  CMD(CODE, 10) WORD("c", CODE) WORD("p", CODE) \
  CMD(COPYDOC, 11) WORD("copydoc", COPYDOC) \
  CMD(DATE, 12 | SIMPLESECT_BIT) WORD("date", DATE) \
  CMD(DOLLAR, 13) WORD("$", DOLLAR) \
  CMD(DONTINCLUDE, 14) WORD("dontinclude", DONTINCLUDE) \
  CMD(DOTFILE, 15) WORD("dotfile", DOTFILE) \
  CMD(EMPHASIS, 16) WORD("a", EMPHASIS) WORD("e", EMPHASIS) WORD("em", EMPHASIS) \
  CMD(ENDCODE, 17) WORD("endcode", ENDCODE) \
  CMD(ENDHTMLONLY, 18) WORD("endhtmlonly", ENDHTMLONLY) \
  CMD(ENDLATEXONLY, 19) WORD("endlatexonly", ENDLATEXONLY) \
  CMD(ENDLINK, 20) WORD("endlink", ENDLINK) \
  CMD(ENDSECREFLIST, 21) WORD("endsecreflist", ENDSECREFLIST) \
  CMD(ENDVERBATIM, 22) WORD("endverbatim", ENDVERBATIM) \
  CMD(ENDXMLONLY, 23) WORD("endxmlonly", ENDXMLONLY) \
  CMD(EXCEPTION, 24 | SIMPLESECT_BIT) WORD("exception", EXCEPTION) WORD("throw", EXCEPTION) WORD("throws", EXCEPTION) \
  CMD(FORMULA, 25) WORD("form", FORMULA) \
  CMD(GREATER, 26) WORD(">", GREATER) \
  CMD(HASH, 27) WORD("#", HASH) \
  CMD(HTMLINCLUDE, 28) WORD("htmlinclude", HTMLINCLUDE) \
  CMD(HTMLONLY, 29) WORD("htmlonly", HTMLONLY) \
  CMD(IMAGE, 30) WORD("image", IMAGE) \
  CMD(INCLUDE, 31) WORD("include", INCLUDE) \
  CMD(INTERNAL, 32) WORD("internal", INTERNAL) \
  CMD(INTERNALREF, 33) WORD("_internalref", INTERNALREF) \
  CMD(INVARIANT, 34 | SIMPLESECT_BIT) WORD("invariant", INVARIANT) \
  CMD(LATEXONLY, 35) WORD("latexonly", LATEXONLY) \
  CMD(LESS, 36) WORD("<", LESS) \
  CMD(LI, 37) WORD("arg", LI) WORD("li", LI) \
  CMD(LINE, 38) WORD("line", LINE) \
  CMD(LINEBREAK, 39) WORD("n", LINEBREAK) \
  CMD(LINK, 40) WORD("link", LINK) \
  CMD(NOTE, 41 | SIMPLESECT_BIT) WORD("note", NOTE) \
  CMD(PAR, 42 | SIMPLESECT_BIT) WORD("par", PAR) \
  CMD(PARAM, 43 | SIMPLESECT_BIT) WORD("param", PARAM) \
  CMD(PERCENT, 44) WORD("%", PERCENT) \
  CMD(POST, 45 | SIMPLESECT_BIT) WORD("post", POST) \
  CMD(PRE, 46 | SIMPLESECT_BIT) WORD("pre", PRE) \
  CMD(REF, 47) WORD("ref", REF) \
  CMD(SECREFITEM, 48) WORD("refitem", SECREFITEM) \
  CMD(REMARK, 49 | SIMPLESECT_BIT) WORD("remark", REMARK) WORD("remarks", REMARK) \
  CMD(RETURN, 50 | SIMPLESECT_BIT) WORD("result", RETURN) WORD("return", RETURN) WORD("returns", RETURN) \
  CMD(RETVAL, 51 | SIMPLESECT_BIT) WORD("retval", RETVAL) \
  CMD(SA, 52 | SIMPLESECT_BIT) WORD("sa", SA) WORD("see", SA) \
  CMD(SECREFLIST, 53) WORD("secreflist", SECREFLIST) \
  CMD(SECTION, 54) WORD("section", SECTION) \
  CMD(SUBPAGE, 55) WORD("subpage", SUBPAGE) \
  CMD(SUBSECTION, 56) WORD("subsection", SUBSECTION) \
  CMD(SUBSUBSECTION, 57) WORD("subsubsection", SUBSUBSECTION) \
  CMD(PARAGRAPH, 58) WORD("paragraph", PARAGRAPH) \
  CMD(SINCE, 59 | SIMPLESECT_BIT) WORD("since", SINCE) \
  CMD(SKIP, 60) WORD("skip", SKIP) \
  CMD(SKIPLINE, 61) WORD("skipline", SKIPLINE) \
  CMD(STARTCODE, 62) WORD("code", STARTCODE) \
  CMD(JAVALINK, 63) WORD("javalink", JAVALINK) \
  CMD(UNTIL, 64) WORD("until", UNTIL) \
  CMD(VERBATIM, 65) WORD("verbatim", VERBATIM) \
  CMD(VERBINCLUDE, 66) WORD("verbinclude", VERBINCLUDE) \
  CMD(VERSION, 67 | SIMPLESECT_BIT) WORD("version", VERSION) \
  CMD(WARNING, 68 | SIMPLESECT_BIT) WORD("warning", WARNING) \
  CMD(XREFITEM, 69 | SIMPLESECT_BIT) WORD("xrefitem", XREFITEM) \
  CMD(XMLONLY, 70) WORD("xmlonly", XMLONLY) \
  CMD(DOT, 71) WORD("dot", DOT) \
  CMD(ENDDOT, 72) WORD("enddot", ENDDOT) \
  CMD(MSC, 73) WORD("msc", MSC) \
  CMD(ENDMSC, 74) WORD("endmsc", ENDMSC) \
  CMD(MANONLY, 75) WORD("manonly", MANONLY) \
  CMD(ENDMANONLY, 76) WORD("endmanonly", ENDMANONLY) \
  CMD(INCWITHLINES, 77) WORD("includelineno", INCWITHLINES) \
  CMD(INHERITDOC, 78) WORD("inheritdoc", INHERITDOC) \
  CMD(TPARAM, 79 | SIMPLESECT_BIT) WORD("tparam", TPARAM) \
  CMD(COPYBRIEF, 80) WORD("copybrief", COPYBRIEF) \
  CMD(COPYDETAILS, 81) WORD("copydetails", COPYDETAILS) \
  CMD(QUOTE, 82) WORD("\"", QUOTE) \
  CMD(MSCFILE, 83) WORD("mscfile", MSCFILE) \
  CMD(DCOLON, 84) WORD("::", DCOLON) \
  CMD(COPYRIGHT, 85 | SIMPLESECT_BIT) WORD("copyright", COPYRIGHT) \
  CMD(CITE, 86) WORD("cite", CITE) \
  CMD(SNIPPET, 87) WORD("snippet", SNIPPET) \
  CMD(RTFONLY, 88) WORD("rtfonly", RTFONLY) \
  CMD(ENDRTFONLY, 89) WORD("endrtfonly", ENDRTFONLY) \
  CMD(PIPE, 90) WORD("|", PIPE) \
  CMD(VHDLFLOW, 91) WORD("vhdlflow", VHDLFLOW) \
  CMD(DOCBOOKONLY, 92) WORD("docbookonly", DOCBOOKONLY) \
  CMD(ENDDOCBOOKONLY, 93) WORD("enddocbookonly", ENDDOCBOOKONLY) \
  CMD(FILELINE, 94) WORD("_fileline", FILELINE) \
  CMD(LINKSCOPE, 95) WORD("_scope", LINKSCOPE) \
  CMD(JAVAVALUE, 96) WORD("_value", JAVAVALUE)

#define QVX_COMMAND_ID(name, value) CMD_##name = value,
#define QVX_COMMAND_NO_WORD(word, name)
enum CommandType
{
  QVX_COMMAND_TABLE(QVX_COMMAND_ID, QVX_COMMAND_NO_WORD)
};
#undef QVX_COMMAND_ID
#undef QVX_COMMAND_NO_WORD

enum HtmlTagType
{
  HTML_UNKNOWN = 0,
  HTML_CENTER = 1,
  HTML_TABLE = 2,
  HTML_CAPTION = 3,
  HTML_SMALL = 4,
  HTML_CODE = 5,
  HTML_IMG = 6,
  HTML_PRE = 7,
  HTML_SUB = 8,
  HTML_SUP = 9,
  HTML_TR = 10,
  HTML_TD = 11,
  HTML_TH = 12,
  HTML_OL = 13,
  HTML_UL = 14,
  HTML_LI = 15,
  HTML_EMPHASIS = 16,
  HTML_HR = 17,
  HTML_DL = 18,
  HTML_DT = 19,
  HTML_DD = 20,
  HTML_BR = 21,
  HTML_A = 22,
  HTML_BOLD = 23,
  HTML_P = 24,
  HTML_H1 = 25,
  HTML_H2 = 26,
  HTML_H3 = 27,
  HTML_H4 = 28,
  HTML_H5 = 29,
  HTML_H6 = 30,
  HTML_SPAN = 31,
  HTML_DIV = 32,
  HTML_BLOCKQUOTE = 33,
  HTML_THEAD = 34,
  HTML_TBODY = 35,
  HTML_TFOOT = 36,

  // Tags of XML documentation comments. 257 is free: "code" always gives HTML_CODE and the
  // parser decides from the comment kind whether it opens a code block.
  XML_C = 256,
  XML_DESCRIPTION = 258,
  XML_EXAMPLE = 259,
  XML_EXCEPTION = 260,
  XML_INCLUDE = 261,
  XML_ITEM = 262,
  XML_LIST = 263,
  XML_LISTHEADER = 264,
  XML_PARA = 265,
  XML_PARAM = 266,
  XML_PARAMREF = 267,
  XML_PERMISSION = 268,
  XML_REMARKS = 269,
  XML_RETURNS = 270,
  XML_SEE = 271,
  XML_SEEALSO = 272,
  XML_SUMMARY = 273,
  XML_TERM = 274,
  XML_TYPEPARAM = 275,
  XML_TYPEPARAMREF = 276,
  XML_VALUE = 277,
  XML_INHERITDOC = 278
};

/** Turns command words or tag names into their ids. */
class Mapper
{
public:
  /** Builds the lookup from every row of \a table up to its closing row. \a caseSensitive
   *  false folds the looked-up name to lower case (the table words are lower case). */
  Mapper(const CommandMap *table, bool caseSensitive);
  /** The id of \a name; 0 for a null, empty or unknown name. */
  int map(const char *name) const;

private:
  std::unordered_map<std::string, int> m_map;
  bool m_cs;
};

/** The markup engine's two lookups, made before the first lookup and freed at shut-down. */
namespace Mappers
{
extern const Mapper *cmdMapper;
extern const Mapper *htmlTagMapper;
void freeMappers();
} // namespace Mappers

#endif
