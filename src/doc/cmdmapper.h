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

enum CommandType
{
  CMD_UNKNOWN = 0,
  CMD_ADDINDEX = 1,
  CMD_AMP = 2,
  CMD_ANCHOR = 3,
  CMD_AT = 4,
  CMD_ATTENTION = 5 | SIMPLESECT_BIT,
  CMD_AUTHOR = 6 | SIMPLESECT_BIT,
  CMD_AUTHORS = 7 | SIMPLESECT_BIT,
  CMD_BOLD = 8,
  CMD_BSLASH = 9,
  CMD_CODE = 10,
  CMD_COPYDOC = 11,
  CMD_DATE = 12 | SIMPLESECT_BIT,
  CMD_DOLLAR = 13,
  CMD_DONTINCLUDE = 14,
  CMD_DOTFILE = 15,
  CMD_EMPHASIS = 16,
  CMD_ENDCODE = 17,
  CMD_ENDHTMLONLY = 18,
  CMD_ENDLATEXONLY = 19,
  CMD_ENDLINK = 20,
  CMD_ENDSECREFLIST = 21,
  CMD_ENDVERBATIM = 22,
  CMD_ENDXMLONLY = 23,
  CMD_EXCEPTION = 24 | SIMPLESECT_BIT,
  CMD_FORMULA = 25,
  CMD_GREATER = 26,
  CMD_HASH = 27,
  CMD_HTMLINCLUDE = 28,
  CMD_HTMLONLY = 29,
  CMD_IMAGE = 30,
  CMD_INCLUDE = 31,
  CMD_INTERNAL = 32,
  CMD_INTERNALREF = 33,
  CMD_INVARIANT = 34 | SIMPLESECT_BIT,
  CMD_LATEXONLY = 35,
  CMD_LESS = 36,
  CMD_LI = 37,
  CMD_LINE = 38,
  CMD_LINEBREAK = 39,
  CMD_LINK = 40,
  CMD_NOTE = 41 | SIMPLESECT_BIT,
  CMD_PAR = 42 | SIMPLESECT_BIT,
  CMD_PARAM = 43 | SIMPLESECT_BIT,
  CMD_PERCENT = 44,
  CMD_POST = 45 | SIMPLESECT_BIT,
  CMD_PRE = 46 | SIMPLESECT_BIT,
  CMD_REF = 47,
  CMD_SECREFITEM = 48,
  CMD_REMARK = 49 | SIMPLESECT_BIT,
  CMD_RETURN = 50 | SIMPLESECT_BIT,
  CMD_RETVAL = 51 | SIMPLESECT_BIT,
  CMD_SA = 52 | SIMPLESECT_BIT,
  CMD_SECREFLIST = 53,
  CMD_SECTION = 54,
  CMD_SUBPAGE = 55,
  CMD_SUBSECTION = 56,
  CMD_SUBSUBSECTION = 57,
  CMD_PARAGRAPH = 58,
  CMD_SINCE = 59 | SIMPLESECT_BIT,
  CMD_SKIP = 60,
  CMD_SKIPLINE = 61,
  CMD_STARTCODE = 62,
  CMD_JAVALINK = 63,
  CMD_UNTIL = 64,
  CMD_VERBATIM = 65,
  CMD_VERBINCLUDE = 66,
  CMD_VERSION = 67 | SIMPLESECT_BIT,
  CMD_WARNING = 68 | SIMPLESECT_BIT,
  CMD_XREFITEM = 69 | SIMPLESECT_BIT,
  CMD_XMLONLY = 70,
  CMD_DOT = 71,
  CMD_ENDDOT = 72,
  CMD_MSC = 73,
  CMD_ENDMSC = 74,
  CMD_MANONLY = 75,
  CMD_ENDMANONLY = 76,
  CMD_INCWITHLINES = 77,
  CMD_INHERITDOC = 78,
  CMD_TPARAM = 79 | SIMPLESECT_BIT,
  CMD_COPYBRIEF = 80,
  CMD_COPYDETAILS = 81,
  CMD_QUOTE = 82,
  CMD_MSCFILE = 83,
  CMD_DCOLON = 84,
  CMD_COPYRIGHT = 85 | SIMPLESECT_BIT,
  CMD_CITE = 86,
  CMD_SNIPPET = 87,
  CMD_RTFONLY = 88,
  CMD_ENDRTFONLY = 89,
  CMD_PIPE = 90,
  CMD_VHDLFLOW = 91,
  CMD_DOCBOOKONLY = 92,
  CMD_ENDDOCBOOKONLY = 93,
  CMD_FILELINE = 94
};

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
