/*
 * Maps file extensions to languages and to the parsers that read them. A language name is looked
 * up in a fixed table, which yields a parser name and a language id. The id goes into a shared map
 * that file name queries read, while the parser name goes to Quorvex::parserManager. The defaults
 * take the same path as later changes, so they must be entered first or they would overwrite
 * those.
 */
#include "langmap.h"

#include <string>
#include <unordered_map>

#include "message.h"
#include "namehelpers.h"
#include "parserintf.h"
#include "quorvex.h"

namespace
{
struct Lang2ExtMap
{
  const char *langName;
  const char *parserName;
  SrcLangExt parserId;
};

// Names are in lower case because the search compares them with a lowered name; the null row ends
// that search.
const Lang2ExtMap g_lang2extMap[] = {
    {"idl", "c", SrcLangExt_IDL},
    {"java", "c", SrcLangExt_Java},
    {"javascript", "c", SrcLangExt_JS},
    {"csharp", "c", SrcLangExt_CSharp},
    {"d", "c", SrcLangExt_D},
    {"php", "c", SrcLangExt_PHP},
    {"objective-c", "c", SrcLangExt_ObjC},
    {"c", "c", SrcLangExt_Cpp},
    {"c++", "c", SrcLangExt_Cpp},
    {"python", "python", SrcLangExt_Python},
    {"fortran", "fortran", SrcLangExt_Fortran},
    {"vhdl", "vhdl", SrcLangExt_VHDL},
    {"dbusxml", "dbusxml", SrcLangExt_XML},
    {"tcl", "tcl", SrcLangExt_Tcl},
    {"md", "md", SrcLangExt_Markdown},
    {nullptr, nullptr, SrcLangExt_Unknown}};

// Keys are in lower case and start with a dot.
std::unordered_map<std::string, SrcLangExt> &extLookup()
{
  static std::unordered_map<std::string, SrcLangExt> map;
  return map;
}
} // namespace

bool updateLanguageMapping(const QCString &extension, const QCString &language)
{
  QCString langName = language.lower();
  const Lang2ExtMap *p = g_lang2extMap;
  while (p->langName && langName != p->langName) p++;
  if (!p->langName) return false;

  QCString extName = extension.lower();
  if (extName.isEmpty()) return false;
  // "PY" and ".py" both end up under the key ".py".
  if (extName.at(0) != '.') extName.prepend(".");
  extLookup()[extName.str()] = p->parserId;
  // The language entry above stays, and the result is still true, when no parser takes the
  // extension.
  if (!Quorvex::parserManager ||
      !Quorvex::parserManager->registerExtension(extName.data(), p->parserName))
  {
    err("Failed to assign extension %s to parser %s for language %s\n", extName.data(),
        p->parserName, language.data());
  }
  return true;
}

void initDefaultExtensionMapping()
{
  static const char *const defaults[][2] = {
      {".idl", "idl"},        {".ddl", "idl"},      {".odl", "idl"},    {".java", "java"},
      {".as", "javascript"},  {".js", "javascript"}, {".cs", "csharp"}, {".d", "d"},
      {".php", "php"},        {".php4", "php"},     {".php5", "php"},   {".inc", "php"},
      {".phtml", "php"},      {".m", "objective-c"}, {".M", "objective-c"},
      {".mm", "objective-c"}, {".py", "python"},    {".f", "fortran"},  {".for", "fortran"},
      {".f90", "fortran"},    {".vhd", "vhdl"},     {".vhdl", "vhdl"},  {".tcl", "tcl"},
      {".ucf", "vhdl"},       {".qsf", "vhdl"},     {".md", "md"},      {".markdown", "md"},
  };
  for (const auto &d : defaults) updateLanguageMapping(d[0], d[1]);
}

SrcLangExt getLanguageFromFileName(const QCString &fileName)
{
  // Lowered to match the stored keys.
  QCString extStr = fileExtension(fileName).lower();
  if (!extStr.isEmpty())
  {
    auto it = extLookup().find(extStr.str());
    if (it != extLookup().end()) return it->second;
  }
  return SrcLangExt_Cpp;
}
