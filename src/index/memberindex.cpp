// The member indices of classes, files and namespaces: members filed by letter and filter,
// and their index pages.

#include "memberindex.h"

#include <algorithm>
#include <cstdio>

#include "classdef.h"
#include "classindex.h"
#include "config.h"
#include "filedef.h"
#include "filenames.h"
#include "indexlist.h"
#include "layout.h"
#include "memberdef.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "quorvex.h"
#include "section.h"
#include "textescape.h"
#include "translator.h"
#include "vhdldocgen.h"

// Filters with more members than this get letter tabs and letter sections; above
// kMaxItemsBeforeMultiPage each used letter gets a page of its own.
static const int kMaxItemsBeforeQuickIndex = 30;
// Both limits count filed members, not distinct names, and are compared with a strict
// greater-than: 30 members give a plain list, 31 give letter tabs, 200 still fit on one page and
// 201 are split.
static const int kMaxItemsBeforeMultiPage = 200;

// The first subscript is the filter and the second the letter code from memberIndexLetter(). That
// code is a byte value, so kMemberIndexLetters has to cover 0 to 255. Each array goes with a
// documented...Members counter array that holds the totals per filter, and the two must change
// together.
static MemberIndexList g_memberIndexLetterUsed[CMHL_Total][kMemberIndexLetters];
static MemberIndexList g_fileIndexLetterUsed[FMHL_Total][kMemberIndexLetters];
static MemberIndexList g_namespaceIndexLetterUsed[NMHL_Total][kMemberIndexLetters];

// Case is ignored, and the whole name is compared, prefix included, although the letter under
// which a member is filed leaves the prefix out. Names that compare equal keep the order in which
// they were filed.
void MemberIndexList::sort()
{
  // stable, so that a run gives the same pages every time
  std::stable_sort(m_members.begin(), m_members.end(),
                   [](const MemberDef *a, const MemberDef *b)
                   { return qstricmp(a->name(), b->name()) < 0; });
}

// Only A to Z change, by a fixed offset: 'A' (65) becomes 97. Bytes above 127 come back as they
// are, so the parts of a multi-byte character are not altered and the result does not depend on
// the locale.
static unsigned char asciiLower(unsigned char c)
{
  return c >= 'A' && c <= 'Z' ? (unsigned char)(c + 'a' - 'A') : c;
}

// Gives the letter code used as the array subscript, or -1 for an empty name, which callers must
// check before filing. If getPrefixIndex() returns 1 for "QList", the code is that of 'l', 108.
int memberIndexLetter(const QCString &name)
{
  if (name.isEmpty()) return -1;
  // The cast to unsigned keeps bytes above 127 in the range 128 to 255; as a signed char they
  // could turn into negative subscripts.
  return asciiLower((unsigned char)name.at(getPrefixIndex(name)));
}

// ---------------------------------------------------------------- feeding

template <int N>
static void resetFamily(MemberIndexList (&lists)[N][kMemberIndexLetters], int (&counters)[N])
{
  // Lists and counters are emptied in the same pass. A counter left over from an earlier round
  // would still ask for a page, or for the multi-page form, without the members to fill it.
  for (int i = 0; i < N; i++)
  {
    counters[i] = 0;
    for (MemberIndexList &l : lists[i])
      l.clear();
  }
}

void initClassMemberIndices()
{
  resetFamily(g_memberIndexLetterUsed, documentedClassMembers);
}

void initFileMemberIndices()
{
  resetFamily(g_fileIndexLetterUsed, documentedFileMembers);
}

void initNamespaceMemberIndices()
{
  resetFamily(g_namespaceIndexLetterUsed, documentedNamespaceMembers);
}

// The one place where a member is added to a list, so that the counter rises with each append. The
// counter decides later whether a filter gets a page and how that page is split. The letter must
// not be negative.
template <int N>
static void fileUnder(MemberIndexList (&lists)[N][kMemberIndexLetters], int (&counters)[N], int hl,
                      int letter, MemberDef *md)
{
  lists[hl][letter].append(md);
  counters[hl]++;
}

// Files a member under "all" and under at most one kind. Members that cannot be linked, or whose
// class cannot be linked, are dropped before any counter changes.
void addClassMemberNameToIndex(MemberDef *md)
{
  // Read once, on the first call; a later change of the option has no effect on the members that
  // follow.
  static const bool hideFriendCompounds = Config_getBool("HIDE_FRIEND_COMPOUNDS");
  if (!md->isLinkableInProject()) return;
  ClassDef *cd = md->getClassDef();
  // an instance of a template is listed through its template
  if (cd == nullptr || !cd->isLinkableInProject() || cd->templateMaster() != nullptr) return;
  int letter = memberIndexLetter(md->name());
  if (letter < 0) return;

  QCString type = md->typeString();
  // A friend declaration of a whole class is recognised by its type text, which has to match one
  // of these three strings exactly.
  bool isFriendToHide = hideFriendCompounds && (type == "friend class" || type == "friend struct" ||
                                                type == "friend union");
  auto file = [&](int hl)
  { fileUnder(g_memberIndexLetterUsed, documentedClassMembers, hl, letter, md); };
  // A hidden friend compound must stay out of "all" as well, because the counter of "all" decides
  // whether the family gets a contents entry.
  if (!(md->isFriend() && isFriendToHide)) file(CMHL_All);
  // The first test that holds wins, so a related member that is also a function is listed with the
  // functions and not with the related ones. A member that matches no test appears under "all"
  // only.
  if (md->isFunction() || md->isSlot() || md->isSignal())
    file(CMHL_Functions);
  else if (md->isVariable())
    file(CMHL_Variables);
  else if (md->isTypedef())
    file(CMHL_Typedefs);
  else if (md->isEnumerate())
    file(CMHL_Enums);
  else if (md->isEnumValue())
    file(CMHL_EnumValues);
  else if (md->isProperty())
    file(CMHL_Properties);
  else if (md->isEvent())
    file(CMHL_Events);
  else if (md->isRelated() || md->isForeign() || (md->isFriend() && !isFriendToHide))
    file(CMHL_Related);
}

// Works like the class version, with the file as the scope: both the file and the member must be
// linkable, and the member goes under "all" plus at most one kind.
void addFileMemberNameToIndex(MemberDef *md)
{
  FileDef *fd = md->getFileDef();
  if (fd == nullptr || !fd->isLinkableInProject() || !md->isLinkableInProject()) return;
  int letter = memberIndexLetter(md->name());
  if (letter < 0) return;
  auto file = [&](int hl)
  { fileUnder(g_fileIndexLetterUsed, documentedFileMembers, hl, letter, md); };
  file(FMHL_All);
  if (md->isFunction())
    file(FMHL_Functions);
  else if (md->isVariable())
    file(FMHL_Variables);
  else if (md->isTypedef())
    file(FMHL_Typedefs);
  else if (md->isEnumerate())
    file(FMHL_Enums);
  else if (md->isEnumValue())
    file(FMHL_EnumValues);
  else if (md->isDefine())
    file(FMHL_Defines);
}

// A member without a namespace is ignored here. One that has both a file and a namespace can be
// filed by both functions, since each keeps its own lists and counters.
void addNamespaceMemberNameToIndex(MemberDef *md)
{
  NamespaceDef *nd = md->getNamespaceDef();
  if (nd == nullptr || !nd->isLinkableInProject() || !md->isLinkableInProject()) return;
  int letter = memberIndexLetter(md->name());
  if (letter < 0) return;
  auto file = [&](int hl)
  { fileUnder(g_namespaceIndexLetterUsed, documentedNamespaceMembers, hl, letter, md); };
  file(NMHL_All);
  if (md->isFunction())
    file(NMHL_Functions);
  else if (md->isVariable())
    file(NMHL_Variables);
  else if (md->isTypedef())
    file(NMHL_Typedefs);
  else if (md->isEnumerate())
    file(NMHL_Enums);
  else if (md->isEnumValue())
    file(NMHL_EnumValues);
}

// ---------------------------------------------------------------- filter tables

static QCString functionFilterTitle()
{
  // Fortran is tested before VHDL, so it decides the title when both options are on.
  if (Config_getBool("OPTIMIZE_FOR_FORTRAN")) return theTranslator->trSubprograms();
  if (Config_getBool("OPTIMIZE_OUTPUT_VHDL")) return VhdlDocGen::trFunctionAndProc();
  return theTranslator->trFunctions();
}

// The tables are made on first use, in the output language of the run.
const MemberIndexFilterInfo *getCmhlInfo(int hl)
{
  // The rows stand in the order of the CMHL_ values, as hl is used directly as the subscript; a
  // new filter needs its row at the same position. The names are also the base names of the pages.
  // The translator must be in place before the first call, because the titles are not made again.
  static const MemberIndexFilterInfo table[CMHL_Total] = {
      {"functions", theTranslator->trAll()},
      {"functions_func", functionFilterTitle()},
      {"functions_vars", theTranslator->trVariables()},
      {"functions_type", theTranslator->trTypedefs()},
      {"functions_enum", theTranslator->trEnumerations()},
      {"functions_eval", theTranslator->trEnumerationValues()},
      {"functions_prop", theTranslator->trProperties()},
      {"functions_evnt", theTranslator->trEvents()},
      {"functions_rela", theTranslator->trRelatedFunctions()},
  };
  return &table[hl];
}

const MemberIndexFilterInfo *getFmhlInfo(int hl)
{
  // Rows follow the order of the FMHL_ values, with the same dependence on the translator at the
  // first call.
  static const MemberIndexFilterInfo table[FMHL_Total] = {
      {"globals", theTranslator->trAll()},
      {"globals_func", functionFilterTitle()},
      {"globals_vars", theTranslator->trVariables()},
      {"globals_type", theTranslator->trTypedefs()},
      {"globals_enum", theTranslator->trEnumerations()},
      {"globals_eval", theTranslator->trEnumerationValues()},
      {"globals_defs", theTranslator->trDefines()},
  };
  return &table[hl];
}

const MemberIndexFilterInfo *getNmhlInfo(int hl)
{
  // Rows follow the order of the NMHL_ values; hl is not checked against the size of the table.
  static const MemberIndexFilterInfo table[NMHL_Total] = {
      {"namespacemembers", theTranslator->trAll()},
      {"namespacemembers_func", functionFilterTitle()},
      {"namespacemembers_vars", theTranslator->trVariables()},
      {"namespacemembers_type", theTranslator->trTypedefs()},
      {"namespacemembers_enum", theTranslator->trEnumerations()},
      {"namespacemembers_eval", theTranslator->trEnumerationValues()},
  };
  return &table[hl];
}

// ---------------------------------------------------------------- letters and pages

/** What a letter code shows on a tab, in a section title or as a contents entry: the
 *  character itself, or its label where a lone byte would not be valid text. */
static QCString letterText(int letter)
{
  // Codes from 0x7f up would be a control character or a single byte of a multi-byte character, so
  // the label stands in for them.
  if (letter >= 0x7f) return letterToLabel((char)letter);
  const char text[2] = {(char)letter, 0};
  return QCString(text);
}

// Scans from code 0, so it can return a code below 33 that has no letter tab; -1 means that all
// lists are empty. The page names depend on this result, and links and files must be built from
// the same one.
static int firstUsedLetter(const MemberIndexList letters[kMemberIndexLetters])
{
  for (int i = 0; i < kMemberIndexLetters; i++)
    if (!letters[i].isEmpty()) return i;
  return -1;
}

/** The base name of the page of \a letter in the multi-page form: the first used letter's
 *  page keeps the filter's name, the others are named after their code. */
static QCString letterPageName(const char *fname, int letter, int firstLetter)
{
  // For the filter "functions" with 'a' as the first used letter, 'a' gives "functions" and 'b'
  // gives "functions_0x62". This way the filter's own link, which carries no letter, leads to an
  // existing page.
  QCString name = fname;
  if (letter != firstLetter)
  {
    QCString code;
    code.sprintf("_0x%02x", letter);
    name += code;
  }
  return name;
}

void writeQuickMemberIndex(OutputList &ol, const MemberIndexList letters[kMemberIndexLetters],
                           int page, const char *fname, bool multiPage)
{
  bool first = true;
  int firstLetter = firstUsedLetter(letters);
  startQuickIndexList(ol, true);
  // codes below 33 are blanks and control characters: no tab
  for (int i = 33; i < kMemberIndexLetters; i++)
  {
    // A tab for an unused letter would point to an anchor or page that is never written.
    if (letters[i].isEmpty()) continue;
    QCString ci = letterToLabel((char)i);
    // Has to match the section anchor that writeMemberList() builds, "index_" plus the same label,
    // or the tab leads nowhere.
    QCString anchor = "#index_" + ci;
    QCString target =
        multiPage ? letterPageName(fname, i, firstLetter) + Quorvex::htmlFileExtension + anchor
                  : anchor;
    startQuickIndexItem(ol, target, i == page, true, first);
    // the tab is markup: a member named < or & shows its character, escaped
    ol.writeString(convertToHtml(letterText(i), false));
    endQuickIndexItem(ol);
  }
  endQuickIndexList(ol);
}

// ---------------------------------------------------------------- the list

using LinkWriter = void (*)(OutputList &ol, MemberDef *md, const char *separator,
                            QCString &prevDefName);

// Writes the separator and the link unless the scope is the one just written, and remembers the
// scope for the next call. Overloads in one class thus share a single link, which goes to the
// first of them. The caller clears prevDefName when a new name starts.
static void writeScopeLink(OutputList &ol, MemberDef *md, const char *separator,
                           QCString &prevDefName, const QCString &scopeName)
{
  if (scopeName == prevDefName) return;
  ol.docify(separator);
  ol.writeObjectLink(md->getReference(), md->getOutputFileBase(), md->anchor(), scopeName);
  ol.writeString("\n");
  prevDefName = scopeName;
}

static void writeClassLinkForMember(OutputList &ol, MemberDef *md, const char *separator,
                                    QCString &prevDefName)
{
  if (ClassDef *cd = md->getClassDef())
    writeScopeLink(ol, md, separator, prevDefName, cd->displayName());
}

static void writeFileLinkForMember(OutputList &ol, MemberDef *md, const char *separator,
                                   QCString &prevDefName)
{
  if (FileDef *fd = md->getFileDef()) writeScopeLink(ol, md, separator, prevDefName, fd->name());
}

static void writeNamespaceLinkForMember(OutputList &ol, MemberDef *md, const char *separator,
                                        QCString &prevDefName)
{
  if (NamespaceDef *nd = md->getNamespaceDef())
    writeScopeLink(ol, md, separator, prevDefName, nd->name());
}

// Indexed by the numeric value of Definition::DefType, so the order of the entries must follow
// that of the class, file and namespace types.
static const LinkWriter writeLinkForMemberMap[3] = {writeClassLinkForMember, writeFileLinkForMember,
                                                    writeNamespaceLinkForMember};

// Writes one item per name, followed by links to the scopes that have it. For "open" filed from A,
// A and B the item reads "open(): A, B": the first member starts the item, the second is skipped
// as a repeated scope, the third adds a comma and a link. With page -1 all letters are written,
// otherwise just that one.
void writeMemberList(OutputList &ol, bool useSections, int page,
                     MemberIndexList letters[kMemberIndexLetters], Definition::DefType type)
{
  if ((int)type >= 3)
  {
    // a caller error: report it in the form of the other consistency checks
    fprintf(stderr, "ASSERT: \"%s\" in %s (%d)\n", "(int)type<3", __FILE__, __LINE__);
    return;
  }
  LinkWriter writeLink = writeLinkForMemberMap[(int)type];

  bool listOpen = false, itemOpen = false;
  QCString prevName, prevDefName;
  int from = page == -1 ? 0 : page, to = page == -1 ? kMemberIndexLetters - 1 : page;
  for (int pi = from; pi <= to; pi++)
  {
    MemberIndexList &ml = letters[pi];
    if (ml.isEmpty()) continue;
    // Sorting is needed for the grouping below, which only compares a member with the one before
    // it.
    ml.sort();
    for (MemberDef *md : ml)
    {
      bool isFunc = !md->isObjCMethod() && (md->isFunction() || md->isSlot() || md->isSignal());
      QCString name = md->name();
      int startIndex = getPrefixIndex(name);
      QCString rest = name.mid(startIndex);
      const char *sep;
      // Names are compared without their prefix and with case, so "open" and "Open" get separate
      // items although they sort as equal.
      if (rest != prevName)
      {
        unsigned char c = asciiLower((unsigned char)name.at(startIndex));
        // prevName already lacks its prefix, so its first byte can be compared directly with the
        // letter of this name. It is empty only before the first item, which therefore opens the
        // first section.
        if (useSections && (prevName.isEmpty() || c != asciiLower((unsigned char)prevName.at(0))))
        {
          // The open item and list must be closed before the heading, since each section has a
          // list of its own. Clearing itemOpen afterwards keeps the code below from closing the
          // item a second time.
          if (itemOpen) ol.endItemListItem();
          if (listOpen) ol.endItemList();
          QCString anchor = "index_" + letterToLabel((char)c);
          QCString title = "- " + letterText(c) + " -";
          ol.startSection(anchor, title, SectionInfo::Subsection);
          ol.docify(title);
          ol.endSection(anchor, SectionInfo::Subsection);
          ol.startItemList();
          listOpen = true;
          itemOpen = false;
        }
        else if (!useSections && !listOpen)
        {
          ol.startItemList();
          listOpen = true;
        }
        if (itemOpen) ol.endItemListItem();
        ol.startItemListItem();
        itemOpen = true;
        ol.docify(name);
        if (isFunc) ol.docify("()");
        ol.writeString("\n");
        // Forgets the last scope, so that the new name gets its link even when it belongs to the
        // same class as the name before.
        prevDefName = QCString();
        sep = ": ";
        prevName = rest;
      }
      else
      {
        sep = ", ";
      }
      writeLink(ol, md, sep, prevDefName);
    }
  }
  // Nothing was opened if all lists were empty, hence the two checks.
  if (itemOpen) ol.endItemListItem();
  if (listOpen) ol.endItemList();
}

// ---------------------------------------------------------------- families

namespace
{
/** What tells the three families apart. */
struct Family
{
  // Number of filters, and the length of the first dimension of both counters and letters. Filter
  // 0 is "all" in each family.
  int total;
  int *counters;
  // Points to the rows of the family's array, one row of letter lists per filter; the lists are
  // not copied.
  MemberIndexList (*letters)[kMemberIndexLetters];
  const MemberIndexFilterInfo *(*info)(int);
  LayoutNavEntry::Kind tabKind;
  // Used only if the layout has no tab of tabKind; otherwise title and intro come from the tab.
  QCString (Translator::*defaultTitle)();
  bool isDir;
  HighlightedItem hli;
  QCString (Translator::*intro)(bool);
  Definition::DefType linkType;
};
} // namespace

static const Family &classFamily()
{
  static const Family f{CMHL_Total,
                        documentedClassMembers,
                        g_memberIndexLetterUsed,
                        getCmhlInfo,
                        LayoutNavEntry::ClassMembers,
                        &Translator::trCompoundMembers,
                        true,
                        HLI_Functions,
                        &Translator::trCompoundMembersDescription,
                        Definition::TypeClass};
  return f;
}

static const Family &fileFamily()
{
  static const Family f{FMHL_Total,
                        documentedFileMembers,
                        g_fileIndexLetterUsed,
                        getFmhlInfo,
                        LayoutNavEntry::FileGlobals,
                        &Translator::trFileMembers,
                        false,
                        HLI_Globals,
                        &Translator::trFileMembersDescription,
                        Definition::TypeFile};
  return f;
}

static const Family &namespaceFamily()
{
  static const Family f{NMHL_Total,
                        documentedNamespaceMembers,
                        g_namespaceIndexLetterUsed,
                        getNmhlInfo,
                        LayoutNavEntry::NamespaceMembers,
                        &Translator::trNamespaceMembers,
                        false,
                        HLI_NamespaceMembers,
                        &Translator::trNamespaceMemberDescription,
                        Definition::TypeNamespace};
  return f;
}

// Null when there is no tab tree or no tab of this kind. Callers then treat the family as visible
// and use the default texts.
static LayoutNavEntry *familyTab(const Family &f)
{
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  return root ? root->find(f.tabKind) : nullptr;
}

static void addContents(bool isDir, const QCString &name, const QCString &file, bool separateIndex,
                        bool addToNavIndex)
{
  if (Quorvex::indexList)
    Quorvex::indexList->addContentsItem(isDir, name, nullptr, file, nullptr, separateIndex,
                                        addToNavIndex, nullptr);
}

// Writes the page or pages of one filter. The counter alone chooses the form: none for 0 members,
// one page up to 200, and one page per used letter above that.
static void writeFilteredIndex(OutputList &ol, const Family &f, int hl)
{
  static const bool disableIndex = Config_getBool("DISABLE_INDEX");
  int count = f.counters[hl];
  // Leaves before the generator state is pushed, so push and pop stay balanced.
  if (count == 0) return;
  bool multiPageIndex = count > kMaxItemsBeforeMultiPage;
  // in the multi-page form every letter code may have a page, so that no member is left out
  int numPages = multiPageIndex ? kMemberIndexLetters : 1;

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  const QCString &extension = Quorvex::htmlFileExtension;
  LayoutNavEntry *lne = familyTab(f);
  // A hidden tab only keeps the entries out of the contents; the pages are still written.
  bool addToIndex = lne == nullptr || lne->visible();
  const MemberIndexFilterInfo *info = f.info(hl);
  QCString title = lne ? lne->title() : (theTranslator->*f.defaultTitle)();
  if (hl != 0) title += " - " + info->title;

  if (addToIndex)
  {
    addContents(multiPageIndex, info->title, info->fname, multiPageIndex, true);
    // Puts the letter pages one level below their filter. The decrement at the end must stay under
    // the same conditions, or later entries land at the wrong depth.
    if (multiPageIndex && Quorvex::indexList) Quorvex::indexList->incContentsDepth();
  }

  MemberIndexList *letters = f.letters[hl];
  int firstLetter = firstUsedLetter(letters);
  // Also true in the multi-page form, since its limit is the higher one.
  bool quickIndex = count > kMaxItemsBeforeQuickIndex;
  for (int page = 0; page < numPages; page++)
  {
    if (multiPageIndex && letters[page].isEmpty()) continue;
    QCString fileName = info->fname;
    if (multiPageIndex)
    {
      fileName = letterPageName(info->fname, page, firstLetter);
      if (addToIndex) addContents(false, letterText(page), fileName, false, true);
    }

    ol.startFile(fileName + extension, nullptr, title);
    ol.startQuickIndices();
    if (!disableIndex)
    {
      ol.writeQuickLinks(true, f.hli, nullptr);
      startQuickIndexList(ol);
      bool first = true;
      for (int i = 0; i < f.total; i++)
      {
        // The tab for "all" is kept even with a zero counter, while other filters without members
        // have no page to link to.
        if (i != 0 && f.counters[i] == 0) continue;
        const MemberIndexFilterInfo *fi = f.info(i);
        startQuickIndexItem(ol, QCString(fi->fname) + extension, i == hl, true, first);
        ol.writeString(fixSpaces(fi->title));
        endQuickIndexItem(ol);
      }
      endQuickIndexList(ol);
      // Letter tabs go away with DISABLE_INDEX, but the letter sections do not, as quickIndex is
      // passed to writeMemberList() in either case. With -1 no tab is marked as the current one.
      if (quickIndex)
        writeQuickMemberIndex(ol, letters, multiPageIndex ? page : -1, info->fname, multiPageIndex);
    }
    ol.endQuickIndices();
    ol.writeSplitBar(fileName);
    ol.writeSearchInfo();
    ol.startContents();

    // Only the "all" pages carry the intro text; the other filters get a non-breaking space in its
    // place.
    if (hl == 0)
    {
      static const bool extractAll = Config_getBool("EXTRACT_ALL");
      ol.startTextBlock(false);
      ol.parseText(lne ? lne->intro() : (theTranslator->*f.intro)(extractAll));
      ol.endTextBlock(false);
    }
    else
    {
      ol.writeString("&#160;");
    }

    writeMemberList(ol, quickIndex, multiPageIndex ? page : -1, letters, f.linkType);
    endFile(ol);
  }

  if (multiPageIndex && addToIndex && Quorvex::indexList) Quorvex::indexList->decContentsDepth();
  ol.popGeneratorState();
}

static void writeFamilyIndex(OutputList &ol, const Family &f)
{
  LayoutNavEntry *lne = familyTab(f);
  bool addToIndex = lne == nullptr || lne->visible();
  // Decided once and used for both the increment and the decrement, so that the contents depth
  // returns to its old value.
  bool entry = f.counters[0] > 0 && addToIndex;
  if (entry)
  {
    QCString title = lne ? lne->title() : (theTranslator->*f.defaultTitle)();
    addContents(f.isDir, title, f.info(0)->fname, false, false);
    if (Quorvex::indexList) Quorvex::indexList->incContentsDepth();
  }
  // Each filter checks its own counter, so the empty ones need no test here. Filter 0 comes first
  // and its entry leads the list.
  for (int hl = 0; hl < f.total; hl++)
    writeFilteredIndex(ol, f, hl);
  if (entry && Quorvex::indexList) Quorvex::indexList->decContentsDepth();
}

void writeClassMemberIndexFiltered(OutputList &ol, ClassMemberHighlight hl)
{
  writeFilteredIndex(ol, classFamily(), hl);
}

void writeFileMemberIndexFiltered(OutputList &ol, FileMemberHighlight hl)
{
  writeFilteredIndex(ol, fileFamily(), hl);
}

void writeNamespaceMemberIndexFiltered(OutputList &ol, NamespaceMemberHighlight hl)
{
  writeFilteredIndex(ol, namespaceFamily(), hl);
}

void writeClassMemberIndex(OutputList &ol)
{
  writeFamilyIndex(ol, classFamily());
}

void writeFileMemberIndex(OutputList &ol)
{
  writeFamilyIndex(ol, fileFamily());
}

void writeNamespaceMemberIndex(OutputList &ol)
{
  writeFamilyIndex(ol, namespaceFamily());
}
