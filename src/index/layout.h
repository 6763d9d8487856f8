#ifndef LAYOUT_H
#define LAYOUT_H

#include <memory>
#include <vector>

#include "memberdef.h" // memberlist.h's dictionaries need the complete member
#include "memberlist.h"
#include "qcstring.h"
#include "srclangext.h"

class FTextStream;

/** The title for \a lang out of a title with language variants ("Default|4096=Fortran"). */
QCString extractLanguageSpecificTitle(const QCString &input, SrcLangExt lang);

/** One part of a compound page; its kind tells the page writer what to write. */
class LayoutDocEntry
{
public:
  virtual ~LayoutDocEntry() = default;
  enum Kind
  {
    // all page kinds but the directory page
    MemberGroups,
    MemberDeclStart,
    MemberDeclEnd,
    MemberDecl,
    MemberDefStart,
    MemberDefEnd,
    MemberDef,
    BriefDesc,
    DetailedDesc,
    AuthorSection,

    // class page
    ClassIncludes,
    ClassInlineClasses,
    ClassInheritanceGraph,
    ClassNestedClasses,
    ClassCollaborationGraph,
    ClassAllMembersLink,
    ClassUsedFiles,

    // namespace page
    NamespaceNestedNamespaces,
    NamespaceNestedConstantGroups,
    NamespaceClasses,
    NamespaceInlineClasses,

    // file page
    FileClasses,
    FileNamespaces,
    FileConstantGroups,
    FileIncludes,
    FileIncludeGraph,
    FileIncludedByGraph,
    FileSourceLink,
    FileInlineClasses,

    // group page
    GroupClasses,
    GroupInlineClasses,
    GroupNamespaces,
    GroupDirs,
    GroupNestedGroups,
    GroupFiles,
    GroupGraph,
    GroupPageDocs,

    // directory page
    DirSubDirs,
    DirFiles,
    DirGraph
  };
  virtual Kind kind() const = 0;
};

/** A page part that is fully described by its kind. */
class LayoutDocEntrySimple : public LayoutDocEntry
{
public:
  explicit LayoutDocEntrySimple(Kind k) : m_kind(k) {}
  Kind kind() const override { return m_kind; }

private:
  Kind m_kind;
};

/** A page part with a title. */
class LayoutDocEntrySection : public LayoutDocEntrySimple
{
public:
  LayoutDocEntrySection(Kind k, const QCString &tl) : LayoutDocEntrySimple(k), m_title(tl) {}
  QCString title(SrcLangExt lang) const;

private:
  QCString m_title;
};

/** The declarations of one member list. */
class LayoutDocEntryMemberDecl : public LayoutDocEntry
{
public:
  LayoutDocEntryMemberDecl(MemberListType tp, const QCString &tl, const QCString &ss)
      : type(tp), m_title(tl), m_subscript(ss)
  {
  }
  Kind kind() const override { return MemberDecl; }
  MemberListType type;
  QCString title(SrcLangExt lang) const;
  QCString subtitle(SrcLangExt lang) const;

private:
  QCString m_title;
  QCString m_subscript;
};

/** The detailed documentation of one member list. */
class LayoutDocEntryMemberDef : public LayoutDocEntry
{
public:
  LayoutDocEntryMemberDef(MemberListType tp, const QCString &tl) : type(tp), m_title(tl) {}
  Kind kind() const override { return MemberDef; }
  MemberListType type;
  QCString title(SrcLangExt lang) const;

private:
  QCString m_title;
};

/** One tab of the navigation bar, with the title, intro and page file of its index page. */
class LayoutNavEntry
{
public:
  enum Kind
  {
    MainPage,
    Pages,
    Modules,
    Namespaces,
    NamespaceList,
    NamespaceMembers,
    Classes,
    ClassList,
    ClassIndex,
    ClassHierarchy,
    ClassMembers,
    Files,
    FileList,
    FileGlobals,
    Examples,
    User,
    UserGroup
  };
  using ChildList = std::vector<std::unique_ptr<LayoutNavEntry>>;

  /** A new tab; with a \a parent it becomes that tab's last (or, with \a prepend, first)
   *  child, owned by the parent. */
  LayoutNavEntry(LayoutNavEntry *parent, Kind k, bool vs, const QCString &bf, const QCString &tl,
                 const QCString &intro, bool prepend = false);
  /** The bare root of a tab tree. */
  LayoutNavEntry() = default;
  LayoutNavEntry(const LayoutNavEntry &) = delete;
  LayoutNavEntry &operator=(const LayoutNavEntry &) = delete;

  LayoutNavEntry *parent() const { return m_parent; }
  Kind kind() const { return m_kind; }
  bool visible() const { return m_visible; }
  QCString baseFile() const { return m_baseFile; }
  QCString title() const { return m_title; }
  QCString intro() const { return m_intro; }
  /** The link target of the tab. */
  QCString url() const;
  const ChildList &children() const { return m_children; }

  /** Takes ownership of \a e and appends it. */
  void addChild(LayoutNavEntry *e);
  /** Takes ownership of \a e and puts it first. */
  void prependChild(LayoutNavEntry *e);
  void clear() { m_children.clear(); }
  /** The first tab of kind \a k (and base file \a file when given) below this one; within a
   *  child, a match in its subtree wins over the child itself. */
  LayoutNavEntry *find(Kind k, const char *file = nullptr) const;

private:
  friend class LayoutDocManager; // moves the tabs of a user file into place
  LayoutNavEntry *m_parent = nullptr;
  Kind m_kind = MainPage;
  bool m_visible = false;
  QCString m_baseFile;
  QCString m_title;
  QCString m_intro;
  ChildList m_children;
};

/** The page layouts of the five compound page kinds and the navigation tabs: built in, then
 *  replaced part by part by the user's layout file. */
class LayoutDocManager
{
public:
  enum LayoutPart
  {
    Class,
    Namespace,
    File,
    Group,
    Directory,
    NrParts
  };
  using EntryList = std::vector<std::unique_ptr<LayoutDocEntry>>;
  struct Store;

  /** The one manager. Its default titles come from the translator on the first call, so the
   *  output language must be selected before. */
  static LayoutDocManager &instance();
  /** Reads the built-in layout. */
  void init();
  /** Reads the user's layout file from \a t over the current layout; a file that the reader
   *  cannot read to its end changes nothing. */
  void parse(FTextStream &t, const char *fileName);
  const EntryList &docEntries(LayoutPart part) const;
  LayoutNavEntry *rootNavEntry() const;
  void addEntry(LayoutPart part, LayoutDocEntry *e);
  void clear(LayoutPart part);

private:
  LayoutDocManager();
  ~LayoutDocManager();
  LayoutDocManager(const LayoutDocManager &) = delete;
  LayoutDocManager &operator=(const LayoutDocManager &) = delete;
  std::unique_ptr<Store> m_store;
};

/** True when \a baseFile is a page name the layout reader made up for a tab group without a
 *  link of its own: "usergroup" and decimal digits, nothing else. */
bool isGeneratedUserGroupFile(const QCString &baseFile);

/** Writes the built-in layout to \a fileName as a template; false (reported) when the file
 *  cannot be created. */
bool writeDefaultLayoutFile(const char *fileName);

#endif
