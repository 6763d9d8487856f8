/*
 * Turns command words and HTML or XML tag names into integer ids. Two constant tables, each closed
 * by a null name, are loaded into lookup maps when the global mappers are constructed, and map()
 * then answers from those maps without reading the tables again. The mappers live on the heap
 * until freeMappers() is called.
 */
#include "cmdmapper.h"

#include <memory>

namespace
{
// Expands to nothing, so an entry listed without a word adds no row.
#define QVX_COMMAND_NO_ID(name, value)
#define QVX_COMMAND_WORD(word, name) {word, CMD_##name},
// The comma ending each word row lets the closing null row follow the macro directly.
const CommandMap cmdMap[] = {QVX_COMMAND_TABLE(QVX_COMMAND_NO_ID, QVX_COMMAND_WORD){nullptr, 0}};
#undef QVX_COMMAND_NO_ID
#undef QVX_COMMAND_WORD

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

// Names are stored as written, so a table used without case sensitivity must be in lower case or
// its rows are never found.
Mapper::Mapper(const CommandMap *table, bool caseSensitive) : m_cs(caseSensitive)
{
  m_map.reserve(128);
  for (const CommandMap *row = table; row->cmdName; row++)
    m_map.emplace(row->cmdName, row->cmdId);
}

// Gives 0 for a null, empty or unknown name. Without case sensitivity only A to Z are folded:
// "TABLE" becomes "table" and yields HTML_TABLE.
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

// Resetting the pointers makes a second call harmless, but no lookup may go through them
// afterwards.
void freeMappers()
{
  delete cmdMapper;
  cmdMapper = nullptr;
  delete htmlTagMapper;
  htmlTagMapper = nullptr;
}
} // namespace Mappers
