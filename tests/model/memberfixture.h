#ifndef MEMBERFIXTURE_H
#define MEMBERFIXTURE_H

// Small compounds with pages of their own, and helpers to make members, for the tests of
// member lists, member groups, declaration rows and tag-file records.

#include <memory>
#include <string>
#include <vector>

#include "../output/recordinggenerator.h"
#include "classdef.h"
#include "config.h"
#include "filedef.h"
#include "groupdef.h"
#include "language.h"
#include "memberdef.h"
#include "outputlist.h"

namespace memberfixture
{

struct PageClass : ClassDef
{
  explicit PageClass(const char *n) : ClassDef("a.h", 1, 1, n, ClassDef::Class) {}
  bool isLinkableInProject() const override { return true; }
  QCString getOutputFileBase() const override { return "class" + name(); }
};

struct PageFile : FileDef
{
  explicit PageFile(const char *n) : FileDef("", n) {}
  bool isLinkableInProject() const override { return true; }
  QCString getOutputFileBase() const override { return QCString(name()) + "_8h"; }
};

struct PageGroup : GroupDef
{
  explicit PageGroup(const char *n) : GroupDef("g.h", 1, n, n) {}
  bool isLinkableInProject() const override { return true; }
  QCString getOutputFileBase() const override { return "group__" + name(); }
};

/** A fresh configuration with English phrases before each test. */
inline void resetMemberEnvironment()
{
  Config::instance()->init();
  setTranslator("english");
  MemberDef::s_indentLevel = 0;
}

inline std::unique_ptr<MemberDef> makeMember(const char *type, const char *name, const char *args,
                                             MemberType mt, Protection prot = Public,
                                             Specifier virt = Normal, bool stat = false,
                                             int line = 10)
{
  return std::make_unique<MemberDef>("a.h", line, 1, type, name, args, nullptr, prot, virt, stat,
                                     Member, mt, nullptr, nullptr);
}

/** An output list with one recording generator per kind given, all logging to \a trace
 *  with the kind's label ("html", "man", ...). */
struct RecordingOutput
{
  explicit RecordingOutput(bool withMan = false)
  {
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace));
    if (withMan) ol.add(new RecordingGenerator<OutputGenerator::Man>(&trace, "man"));
  }
  std::string text() const
  {
    std::string s;
    for (const auto &l : trace)
      s += l + "\n";
    return s;
  }
  std::vector<std::string> trace;
  OutputList ol;
};

} // namespace memberfixture

#endif
