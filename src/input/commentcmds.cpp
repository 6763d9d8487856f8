// The table of commands the comment scanner knows: which handler runs for each and whether
// it ends the brief description. Commands without a handler are copied into the text for
// the markup engine.

#include <cstdlib>

#include "commentscan.h"
#include "commentscanstate.h"
#include "message.h"

using namespace commentscan;

namespace
{

// A row of the command table. Rows are filled by position, so a field added, removed or moved here
// has to be matched in the rows below. The DocCmdMapper constructor copies the handler and the
// flag into a Cmd stored under the name, so lookups do not go back to these rows.
struct DocCmdMap
{
  // The key that DocCmdMapper::map is asked for, written without a leading command character. Null
  // marks the end of the table.
  const char *cmdName;
  // Null for a command that is known but has no handler. That differs from an unknown name: map
  // gives a Cmd with a null handler for "param" but a null pointer for a name that has no row, so
  // a caller has to tell the two apart before it calls the handler.
  DocCmdFunc handler;
  // Set per command, not per handler: handleFormatBlock serves "dot" with true and "htmlonly" with
  // false. It is false for "static" and "pure" because their handlers call endBrief themselves.
  bool endsBrief;
};

// Names may share a handler. Some handlers use the name they are passed, as handleFormatBlock does
// to write the command back into the text; others ignore it, so "fn", "var", "typedef" and
// "property" act alike. The order of the rows has no meaning except that the row of nulls must
// stay last: a row placed behind it would not be registered, and without it the constructor's loop
// would run past the array. A new name must not occur in either half of the table yet.
const DocCmdMap docCmdMap[] = {{"brief", handleBrief, false},
                               {"short", handleBrief, false},
                               {"fn", handleFn, false},
                               {"var", handleFn, false},
                               {"typedef", handleFn, false},
                               {"property", handleFn, false},
                               {"def", handleDef, false},
                               {"overload", handleOverload, false},
                               {"enum", handleEnum, false},
                               {"defgroup", handleDefGroup, false},
                               {"addtogroup", handleAddToGroup, false},
                               {"weakgroup", handleWeakGroup, false},
                               {"namespace", handleNamespace, false},
                               {"package", handlePackage, false},
                               {"class", handleClass, false},
                               {"headerfile", handleHeaderFile, false},
                               {"protocol", handleProtocol, false},
                               {"category", handleCategory, false},
                               {"union", handleUnion, false},
                               {"struct", handleStruct, false},
                               {"interface", handleInterface, false},
                               {"idlexcept", handleIdlException, false},
                               {"page", handlePage, false},
                               {"mainpage", handleMainpage, false},
                               {"file", handleFile, false},
                               {"dir", handleDir, false},
                               {"example", handleExample, false},
                               {"details", handleDetails, true},
                               {"name", handleName, false},
                               {"todo", handleTodo, false},
                               {"test", handleTest, false},
                               {"bug", handleBug, false},
                               {"deprecated", handleDeprecated, false},
                               {"xrefitem", handleXRefItem, false},
                               {"related", handleRelated, true},
                               {"relates", handleRelated, true},
                               {"relatedalso", handleRelatedAlso, true},
                               {"relatesalso", handleRelatedAlso, true},
                               {"refitem", handleRefItem, true},
                               {"cite", handleCite, true},
                               {"subpage", handleSubpage, true},
                               {"section", handleSection, true},
                               {"subsection", handleSection, true},
                               {"subsubsection", handleSection, true},
                               {"paragraph", handleSection, true},
                               {"anchor", handleAnchor, true},
                               {"verbatim", handleFormatBlock, true},
                               {"latexonly", handleFormatBlock, false},
                               {"htmlonly", handleFormatBlock, false},
                               {"xmlonly", handleFormatBlock, false},
                               {"docbookonly", handleFormatBlock, false},
                               {"rtfonly", handleFormatBlock, false},
                               {"manonly", handleFormatBlock, false},
                               {"dot", handleFormatBlock, true},
                               {"msc", handleFormatBlock, true},
                               {"code", handleFormatBlock, true},
                               {"addindex", handleAddIndex, false},
                               {"if", handleIf, false},
                               {"ifnot", handleIfNot, false},
                               {"elseif", handleElseIf, false},
                               {"else", handleElse, false},
                               {"endif", handleEndIf, false},
                               {"ingroup", handleIngroup, false},
                               {"nosubgrouping", handleNoSubGrouping, false},
                               {"showinitializer", handleShowInitializer, false},
                               {"hideinitializer", handleHideInitializer, false},
                               {"callgraph", handleCallgraph, false},
                               {"callergraph", handleCallergraph, false},
                               {"internal", handleInternal, true},
                               {"_linebr", handleLineBr, false},
                               {"static", handleStatic, false},
                               {"pure", handlePure, false},
                               {"private", handlePrivate, false},
                               {"privatesection", handlePrivateSection, false},
                               {"protected", handleProtected, false},
                               {"protectedsection", handleProtectedSection, false},
                               {"public", handlePublic, false},
                               {"publicsection", handlePublicSection, false},
                               {"tableofcontents", handleToc, false},
                               {"inherit", handleInherit, true},
                               {"extends", handleExtends, true},
                               {"implements", handleExtends, true},
                               {"memberof", handleMemberOf, true},
                               {"copydoc", handleCopyDoc, true},
                               // left for the markup engine
                               {"arg", nullptr, true},
                               {"attention", nullptr, true},
                               {"author", nullptr, true},
                               {"authors", nullptr, true},
                               {"copybrief", nullptr, false},
                               {"copydetails", nullptr, true},
                               {"copyright", nullptr, true},
                               {"date", nullptr, true},
                               {"dotfile", nullptr, true},
                               {"htmlinclude", nullptr, false},
                               {"image", nullptr, true},
                               {"include", nullptr, true},
                               {"includelineno", nullptr, true},
                               {"invariant", nullptr, true},
                               {"li", nullptr, true},
                               {"line", nullptr, true},
                               {"note", nullptr, true},
                               {"par", nullptr, true},
                               {"param", nullptr, true},
                               {"tparam", nullptr, true},
                               {"post", nullptr, true},
                               {"pre", nullptr, true},
                               {"remark", nullptr, true},
                               {"remarks", nullptr, true},
                               {"result", nullptr, true},
                               {"return", nullptr, true},
                               {"returns", nullptr, true},
                               {"retval", nullptr, true},
                               {"sa", nullptr, true},
                               {"see", nullptr, true},
                               {"since", nullptr, true},
                               {"throw", nullptr, true},
                               {"throws", nullptr, true},
                               {"until", nullptr, true},
                               {"verbinclude", nullptr, false},
                               {"version", nullptr, true},
                               {"warning", nullptr, true},
                               {nullptr, nullptr, false}};

} // namespace

// Fills the map from the table in one pass. It runs while the static object in instance() is being
// initialised, so nothing called from here may use instance(), map() or count(): entering that
// initialisation again before it has finished is undefined behaviour.
DocCmdMapper::DocCmdMapper() : m_map(113)
{
  // Ends at the row whose name is null; the size of the array is not consulted.
  for (const DocCmdMap *p = docCmdMap; p->cmdName; p++)
  {
    // emplace does not replace an entry that is already there but reports false in second. With
    // two rows for "see", the first would be stored and the second would lead into the error
    // branch.
    if (!m_map.emplace(p->cmdName, Cmd{p->handler, p->endsBrief}).second)
    {
      // Names the command so that the row to remove can be found in the table.
      err("DocCmdMapper: command %s already added\n", p->cmdName);
      // A duplicate is a mistake in the table, not in the user's input, so the run ends. Carrying
      // on would drop the later row without notice and let the order of the rows decide which
      // handler runs. It shows on the first use of the mapper, whichever command is looked up.
      exit(1);
    }
  }
}

// Both map and count come through here, so no setup call is needed before either of them.
DocCmdMapper *DocCmdMapper::instance()
{
  // Built on first use and kept for the rest of the run.
  static DocCmdMapper s_instance;
  // The object belongs to this function; callers must not delete it.
  return &s_instance;
}

// Looks up a command by its name alone. For "brief" the result holds handleBrief and false, for
// "note" a null handler and true, and for a name without a row the result is null.
const DocCmdMapper::Cmd *DocCmdMapper::map(const char *name)
{
  // Tested before instance() is called, so a null name neither reaches the map nor causes the
  // table to be built.
  if (!name) return nullptr;
  DocCmdMapper *m = instance();
  // find leaves the map as it is, whereas operator[] would add an empty command for each unknown
  // name and so change what count returns.
  auto it = m->m_map.find(name);
  // Points into the map itself, so the caller does not own the result and must not delete it.
  return it != m->m_map.end() ? &it->second : nullptr;
}

// The number of distinct command names, with or without a handler. As duplicates end the run, it
// equals the number of table rows before the closing row of nulls.
int DocCmdMapper::count()
{
  return static_cast<int>(instance()->m_map.size());
}
