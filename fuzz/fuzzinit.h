#ifndef FUZZINIT_H
#define FUZZINIT_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "cite.h"
#include "config.h"
#include "formula.h"
#include "langmap.h"
#include "language.h"
#include "membergroup.h"
#include "parserintf.h"
#include "quorvex.h"
#include "reflist.h"
#include "section.h"
#include "sortdict.h"

// The readers normalise through code that reads options; give them the defaults.
inline void fuzzInitConfig()
{
  static bool done = false;
  if (!done)
  {
    Config::instance()->init();
    done = true;
  }
}

/** A parser for every language the start-up code registers: \a real under \a name, and one
 *  that reads nothing under every other name ("c" first, so the default); then the default
 *  extension mapping. */
inline void fuzzInitParsers(const char *name = nullptr,
                            std::unique_ptr<ParserInterface> real = nullptr)
{
  Quorvex::parserManager = std::make_unique<ParserManager>();
  bool first = true;
  for (const char *n : {"c", "python", "fortran", "vhdl", "dbusxml", "tcl", "md"})
  {
    if (name != nullptr && strcmp(n, name) == 0)
      Quorvex::parserManager->registerParser(n, std::move(real), first);
    else
      Quorvex::parserManager->registerParser(n, std::make_unique<NullParser>(), first);
    first = false;
  }
  initDefaultExtensionMapping();
}

/** The set-up of a quiet run of a reader in English: the option defaults without progress
 *  output or warnings, and the parsers of fuzzInitParsers(\a name, \a real). */
inline void fuzzInitQuietRun(const char *name = nullptr,
                             std::unique_ptr<ParserInterface> real = nullptr)
{
  fuzzInitConfig();
  Config_getBool("QUIET") = true;
  Config_getBool("WARNINGS") = false;
  fuzzInitParsers(name, std::move(real));
  setTranslator("English");
}

// The readers take NUL-terminated text: cut the input at its first NUL byte.
inline std::string fuzzText(const uint8_t *data, size_t size)
{
  return std::string(reinterpret_cast<const char *>(data), size).c_str();
}

/** The collections the comment front end fills, fresh for every input. */
struct FrontEndGlobals
{
  FrontEndGlobals()
  {
    xrefLists.setAutoDelete(true);
    memGrpInfo.setAutoDelete(true);
    Quorvex::sectionDict.reset(new SectionDict(257));
    Quorvex::sectionDict->setAutoDelete(true);
    Quorvex::xrefLists = &xrefLists;
    Quorvex::memGrpInfoDict = &memGrpInfo;
    Quorvex::citeDict = &cites;
    Quorvex::formulaList = &formulas;
    Quorvex::formulaDict = &formulaDict;
    Quorvex::formulaNameDict = &formulaNames;
  }
  ~FrontEndGlobals()
  {
    Quorvex::sectionDict.reset();
    Quorvex::xrefLists = nullptr;
    Quorvex::memGrpInfoDict = nullptr;
    Quorvex::citeDict = nullptr;
    Quorvex::formulaList = nullptr;
    Quorvex::formulaDict = nullptr;
    Quorvex::formulaNameDict = nullptr;
  }
  SDict<RefList> xrefLists{17};
  SIntDict<MemberGroupInfo> memGrpInfo{17};
  CiteDict cites{257};
  FormulaList formulas;
  FormulaDict formulaDict{1009};
  FormulaDict formulaNames{1009};
};

#endif
