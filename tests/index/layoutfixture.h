#ifndef LAYOUTFIXTURE_H
#define LAYOUTFIXTURE_H

// Shared helpers of the layout tests: readable dumps of the page layouts and the tab
// tree, and scenarios in a child process (the layout keeps its defaults and the options it
// read for the whole run, as the program does).

#include <gtest/gtest.h>

#include <string>

#include "config.h"
#include "config/testutil.h"
#include "ftextstream.h"
#include "language.h"
#include "layout.h"
#include "qfile.h"

namespace layouttest
{

inline const char *entryKindName(LayoutDocEntry::Kind k)
{
  static const char *const names[] = {"MemberGroups",
                                      "MemberDeclStart",
                                      "MemberDeclEnd",
                                      "MemberDecl",
                                      "MemberDefStart",
                                      "MemberDefEnd",
                                      "MemberDef",
                                      "BriefDesc",
                                      "DetailedDesc",
                                      "AuthorSection",
                                      "ClassIncludes",
                                      "ClassInlineClasses",
                                      "ClassInheritanceGraph",
                                      "ClassNestedClasses",
                                      "ClassCollaborationGraph",
                                      "ClassAllMembersLink",
                                      "ClassUsedFiles",
                                      "NamespaceNestedNamespaces",
                                      "NamespaceNestedConstantGroups",
                                      "NamespaceClasses",
                                      "NamespaceInlineClasses",
                                      "FileClasses",
                                      "FileNamespaces",
                                      "FileConstantGroups",
                                      "FileIncludes",
                                      "FileIncludeGraph",
                                      "FileIncludedByGraph",
                                      "FileSourceLink",
                                      "FileInlineClasses",
                                      "GroupClasses",
                                      "GroupInlineClasses",
                                      "GroupNamespaces",
                                      "GroupDirs",
                                      "GroupNestedGroups",
                                      "GroupFiles",
                                      "GroupGraph",
                                      "GroupPageDocs",
                                      "DirSubDirs",
                                      "DirFiles",
                                      "DirGraph"};
  return names[k];
}

inline bool isSectionKind(LayoutDocEntry::Kind k)
{
  switch (k)
  {
  case LayoutDocEntry::DetailedDesc:
  case LayoutDocEntry::ClassInlineClasses:
  case LayoutDocEntry::ClassNestedClasses:
  case LayoutDocEntry::NamespaceNestedNamespaces:
  case LayoutDocEntry::NamespaceNestedConstantGroups:
  case LayoutDocEntry::NamespaceClasses:
  case LayoutDocEntry::NamespaceInlineClasses:
  case LayoutDocEntry::FileClasses:
  case LayoutDocEntry::FileNamespaces:
  case LayoutDocEntry::FileConstantGroups:
  case LayoutDocEntry::FileInlineClasses:
  case LayoutDocEntry::GroupClasses:
  case LayoutDocEntry::GroupInlineClasses:
  case LayoutDocEntry::GroupNamespaces:
  case LayoutDocEntry::GroupDirs:
  case LayoutDocEntry::GroupNestedGroups:
  case LayoutDocEntry::GroupFiles:
    return true;
  default:
    return false;
  }
}

inline std::string s(const QCString &q)
{
  return q.isEmpty() ? "" : q.data();
}

/** One line per entry: its kind, and for titled entries the title for \a lang (the
 *  member-list type in parentheses, the subtitle after a " / "). */
inline std::string dumpPart(LayoutDocManager::LayoutPart part, SrcLangExt lang = SrcLangExt_Cpp)
{
  std::string out;
  for (const auto &e : LayoutDocManager::instance().docEntries(part))
  {
    LayoutDocEntry::Kind k = e->kind();
    out += entryKindName(k);
    if (k == LayoutDocEntry::MemberDecl)
    {
      auto *d = static_cast<const LayoutDocEntryMemberDecl *>(e.get());
      out += "(" + std::to_string((int)d->type) + ") " + s(d->title(lang));
      if (!d->subtitle(lang).isEmpty()) out += " / " + s(d->subtitle(lang));
    }
    else if (k == LayoutDocEntry::MemberDef)
    {
      auto *d = static_cast<const LayoutDocEntryMemberDef *>(e.get());
      out += "(" + std::to_string((int)d->type) + ") " + s(d->title(lang));
    }
    else if (isSectionKind(k))
    {
      out += " " + s(static_cast<const LayoutDocEntrySection *>(e.get())->title(lang));
    }
    out += "\n";
  }
  return out;
}

inline std::string dumpAllParts()
{
  std::string out;
  for (int p = 0; p < LayoutDocManager::NrParts; p++)
    out += "== part " + std::to_string(p) + "\n" + dumpPart((LayoutDocManager::LayoutPart)p);
  return out;
}

/** One line per tab, indented by depth: kind, visibility, page file, title and intro. */
inline std::string dumpTabs(const LayoutNavEntry *e = nullptr, int depth = 0)
{
  if (!e) e = LayoutDocManager::instance().rootNavEntry();
  std::string out;
  for (const auto &c : e->children())
  {
    out += std::string(depth * 2, ' ') + std::to_string((int)c->kind()) +
           (c->visible() ? " " : " hidden ") + s(c->baseFile()) + " '" + s(c->title()) + "'";
    if (!c->intro().isEmpty()) out += " '" + s(c->intro()) + "'";
    out += "\n" + dumpTabs(c.get(), depth + 1);
  }
  return out;
}

/** Reads \a xml as the user's layout file \a name (written into \a dir). */
inline void parseUserLayout(const TempDir &dir, const std::string &xml,
                            const std::string &name = "user.xml")
{
  std::string path = dir.write(name, xml);
  QFile f(path.c_str());
  ASSERT_TRUE(f.open(IO_ReadOnly));
  FTextStream t(&f);
  LayoutDocManager::instance().parse(t, name.c_str());
}

/** Runs \a body in a child with default options and English output; \a setup runs before
 *  the layout is first used, so it may change the options that the layout reads once. */
template <class Setup, class Body> bool scenario(Setup setup, Body body)
{
  return inChild(
      [&]() -> bool
      {
        Config::instance()->init();
        setTranslator("English");
        setup();
        LayoutDocManager::instance().init();
        body();
        return !::testing::Test::HasFailure();
      });
}

template <class Body> bool scenario(Body body)
{
  return scenario([] {}, body);
}

} // namespace layouttest

#endif
