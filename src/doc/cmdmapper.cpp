#include "cmdmapper.h"

#include <memory>

namespace
{
// Words without their leading backslash or at-sign, matched exactly as written.
const CommandMap cmdMap[] = {
    {"a", CMD_EMPHASIS},
    {"addindex", CMD_ADDINDEX},
    {"anchor", CMD_ANCHOR},
    {"arg", CMD_LI},
    {"attention", CMD_ATTENTION},
    {"author", CMD_AUTHOR},
    {"authors", CMD_AUTHORS},
    {"b", CMD_BOLD},
    {"c", CMD_CODE},
    {"cite", CMD_CITE},
    {"code", CMD_STARTCODE},
    {"copydoc", CMD_COPYDOC},
    {"copybrief", CMD_COPYBRIEF},
    {"copydetails", CMD_COPYDETAILS},
    {"copyright", CMD_COPYRIGHT},
    {"date", CMD_DATE},
    {"dontinclude", CMD_DONTINCLUDE},
    {"dotfile", CMD_DOTFILE},
    {"e", CMD_EMPHASIS},
    {"em", CMD_EMPHASIS},
    {"endcode", CMD_ENDCODE},
    {"endhtmlonly", CMD_ENDHTMLONLY},
    {"endlatexonly", CMD_ENDLATEXONLY},
    {"endlink", CMD_ENDLINK},
    {"endsecreflist", CMD_ENDSECREFLIST},
    {"endverbatim", CMD_ENDVERBATIM},
    {"endxmlonly", CMD_ENDXMLONLY},
    {"exception", CMD_EXCEPTION},
    {"form", CMD_FORMULA},
    {"htmlinclude", CMD_HTMLINCLUDE},
    {"htmlonly", CMD_HTMLONLY},
    {"image", CMD_IMAGE},
    {"include", CMD_INCLUDE},
    {"internal", CMD_INTERNAL},
    {"invariant", CMD_INVARIANT},
    {"javalink", CMD_JAVALINK},
    {"latexonly", CMD_LATEXONLY},
    {"li", CMD_LI},
    {"line", CMD_LINE},
    {"link", CMD_LINK},
    {"n", CMD_LINEBREAK},
    {"note", CMD_NOTE},
    {"p", CMD_CODE},
    {"par", CMD_PAR},
    {"param", CMD_PARAM},
    {"post", CMD_POST},
    {"pre", CMD_PRE},
    {"ref", CMD_REF},
    {"refitem", CMD_SECREFITEM},
    {"remark", CMD_REMARK},
    {"remarks", CMD_REMARK},
    {"result", CMD_RETURN},
    {"return", CMD_RETURN},
    {"returns", CMD_RETURN},
    {"retval", CMD_RETVAL},
    {"rtfonly", CMD_RTFONLY},
    {"sa", CMD_SA},
    {"secreflist", CMD_SECREFLIST},
    {"section", CMD_SECTION},
    {"snippet", CMD_SNIPPET},
    {"subpage", CMD_SUBPAGE},
    {"subsection", CMD_SUBSECTION},
    {"subsubsection", CMD_SUBSUBSECTION},
    {"paragraph", CMD_PARAGRAPH},
    {"see", CMD_SA},
    {"since", CMD_SINCE},
    {"skip", CMD_SKIP},
    {"skipline", CMD_SKIPLINE},
    {"xmlonly", CMD_XMLONLY},
    {"xrefitem", CMD_XREFITEM},
    {"throw", CMD_EXCEPTION},
    {"until", CMD_UNTIL},
    {"verbatim", CMD_VERBATIM},
    {"verbinclude", CMD_VERBINCLUDE},
    {"version", CMD_VERSION},
    {"warning", CMD_WARNING},
    {"throws", CMD_EXCEPTION},
    {"tparam", CMD_TPARAM},
    {"\\", CMD_BSLASH},
    {"@", CMD_AT},
    {"<", CMD_LESS},
    {">", CMD_GREATER},
    {"&", CMD_AMP},
    {"$", CMD_DOLLAR},
    {"#", CMD_HASH},
    {"%", CMD_PERCENT},
    {"|", CMD_PIPE},
    {"\"", CMD_QUOTE},
    {"::", CMD_DCOLON},
    {"_internalref", CMD_INTERNALREF},
    {"_fileline", CMD_FILELINE},
    {"dot", CMD_DOT},
    {"msc", CMD_MSC},
    {"enddot", CMD_ENDDOT},
    {"endmsc", CMD_ENDMSC},
    {"manonly", CMD_MANONLY},
    {"endmanonly", CMD_ENDMANONLY},
    {"includelineno", CMD_INCWITHLINES},
    {"inheritdoc", CMD_INHERITDOC},
    {"mscfile", CMD_MSCFILE},
    {"rtfonly", CMD_RTFONLY},
    {"endrtfonly", CMD_ENDRTFONLY},
    {"vhdlflow", CMD_VHDLFLOW},
    {"docbookonly", CMD_DOCBOOKONLY},
    {"enddocbookonly", CMD_ENDDOCBOOKONLY},
    {nullptr, 0},
};

// Tag names in lower case; the lookup folds the name it is given.
const CommandMap htmlTagMap[] = {
    {"strong", HTML_BOLD},
    {"center", HTML_CENTER},
    {"table", HTML_TABLE},
    {"caption", HTML_CAPTION},
    {"small", HTML_SMALL},
    {"code", HTML_CODE},
    {"dfn", HTML_CODE},
    {"var", HTML_EMPHASIS},
    {"img", HTML_IMG},
    {"pre", HTML_PRE},
    {"sub", HTML_SUB},
    {"sup", HTML_SUP},
    {"tr", HTML_TR},
    {"td", HTML_TD},
    {"th", HTML_TH},
    {"ol", HTML_OL},
    {"ul", HTML_UL},
    {"li", HTML_LI},
    {"tt", XML_C},
    {"kbd", XML_C},
    {"em", HTML_EMPHASIS},
    {"hr", HTML_HR},
    {"dl", HTML_DL},
    {"dt", HTML_DT},
    {"dd", HTML_DD},
    {"br", HTML_BR},
    {"i", HTML_EMPHASIS},
    {"a", HTML_A},
    {"b", HTML_BOLD},
    {"p", HTML_P},
    {"h1", HTML_H1},
    {"h2", HTML_H2},
    {"h3", HTML_H3},
    {"h4", HTML_H4},
    {"h5", HTML_H5},
    {"h6", HTML_H6},
    {"span", HTML_SPAN},
    {"div", HTML_DIV},
    {"blockquote", HTML_BLOCKQUOTE},
    {"thead", HTML_THEAD},
    {"tbody", HTML_TBODY},
    {"tfoot", HTML_TFOOT},

    {"c", XML_C},
    {"description", XML_DESCRIPTION},
    {"example", XML_EXAMPLE},
    {"exception", XML_EXCEPTION},
    {"include", XML_INCLUDE},
    {"item", XML_ITEM},
    {"list", XML_LIST},
    {"listheader", XML_LISTHEADER},
    {"para", XML_PARA},
    {"param", XML_PARAM},
    {"paramref", XML_PARAMREF},
    {"permission", XML_PERMISSION},
    {"remarks", XML_REMARKS},
    {"returns", XML_RETURNS},
    {"see", XML_SEE},
    {"seealso", XML_SEEALSO},
    {"summary", XML_SUMMARY},
    {"term", XML_TERM},
    {"typeparam", XML_TYPEPARAM},
    {"typeparamref", XML_TYPEPARAMREF},
    {"value", XML_VALUE},
    {"inheritdoc", XML_INHERITDOC},
    {nullptr, 0},
};
} // namespace

Mapper::Mapper(const CommandMap *table, bool caseSensitive) : m_cs(caseSensitive)
{
  m_map.reserve(128);
  for (const CommandMap *row = table; row->cmdName; row++)
    m_map.emplace(row->cmdName, row->cmdId);
}

int Mapper::map(const char *name) const
{
  if (!name || !*name) return 0;
  std::string key(name);
  if (!m_cs)
    for (char &c : key)
      if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  auto it = m_map.find(key);
  return it == m_map.end() ? 0 : it->second;
}

namespace Mappers
{
const Mapper *cmdMapper = new Mapper(cmdMap, true);
const Mapper *htmlTagMapper = new Mapper(htmlTagMap, false);

void freeMappers()
{
  delete cmdMapper;
  cmdMapper = nullptr;
  delete htmlTagMapper;
  htmlTagMapper = nullptr;
}
} // namespace Mappers
