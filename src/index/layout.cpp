// The layout definition: the navigation tabs and the parts of every compound page, read
// from the layout file or the built-in default.

#include "layout.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "config.h"
#include "definition.h"
#include "ftextstream.h"
#include "message.h"
#include "qfile.h"
#include "qiodevice.h"
#include "quorvex.h"
#include "resourcedata.h"
#include "textescape.h"
#include "translator.h"
#include "util.h"
#include "version.h"
#include "vhdldocgen.h"
#include "xmlreader.h"

// Gives printf-style calls and map look-ups a terminated string in every case: an empty string
// yields a literal instead of whatever data() returns for it. The pointer refers to the buffer of
// the argument, so it may be used only while that string lives. A temporary passed straight into a
// message call lives until that call has returned.
static const char *str(const QCString &s)
{
  return s.isEmpty() ? "" : s.data();
}

// ---------------------------------------------------------------------------------------
// titles with language variants

QCString extractLanguageSpecificTitle(const QCString &input, SrcLangExt lang)
{
  // A title has the form default|key=text|key=text, where each key is the number of a SrcLangExt
  // value. With the input "Functions|8=Subprograms", the language numbered 8 gets "Subprograms"
  // and a language numbered 4 gets "Functions". A title without a bar is plain text and comes back
  // whole.
  int firstBar = input.find('|');
  if (firstBar == -1) return input;
  const int len = (int)input.length();
  int start = firstBar + 1;
  for (;;)
  {
    // Each pass handles one variant, the half-open range from start to end. The last variant has
    // no closing bar, so it runs to the end of the input.
    int end = input.find('|', start);
    if (end == -1) end = len;
    // the key and its '=' must both lie within this variant; one without is skipped
    int eq = input.find('=', start);
    // In "A|x|8=B" the search for '=' from the variant "x" finds the one behind the 8, which lies
    // past that variant's end. Without the upper bound the key would be read across the bar.
    if (eq != -1 && eq < end)
    {
      bool ok = false;
      // Blanks around the key are dropped before it is converted, so "| 8 =B" works like "|8=B".
      int key = input.mid(start, eq - start).stripWhiteSpace().toInt(&ok);
      if (!ok) key = 0;
      // The text behind '=' is returned untrimmed, and it may be empty. The first matching variant
      // wins, so a duplicate key further on has no effect. For "Functions|8=Subprograms", start is
      // 10, eq is 11 and end is 23, which makes the length 23 - 11 - 1 = 11.
      if (key == (int)lang) return input.mid(eq + 1, end - eq - 1);
    }
    if (end >= len) break;
    start = end + 1;
  }
  // No variant was meant for this language, so the text in front of the first bar applies.
  return input.left(firstBar);
}

// The stored title keeps all its variants and the choice is made at each call. One layout entry
// can therefore serve pages of different source languages.
QCString LayoutDocEntrySection::title(SrcLangExt lang) const
{
  return extractLanguageSpecificTitle(m_title, lang);
}

QCString LayoutDocEntryMemberDecl::title(SrcLangExt lang) const
{
  return extractLanguageSpecificTitle(m_title, lang);
}

// The subtitle uses the same variant syntax as the title, so a subtitle attribute in a layout file
// may carry bars and language keys too.
QCString LayoutDocEntryMemberDecl::subtitle(SrcLangExt lang) const
{
  return extractLanguageSpecificTitle(m_subscript, lang);
}

QCString LayoutDocEntryMemberDef::title(SrcLangExt lang) const
{
  return extractLanguageSpecificTitle(m_title, lang);
}

// ---------------------------------------------------------------------------------------
// navigation tabs

LayoutNavEntry::LayoutNavEntry(LayoutNavEntry *parent, Kind k, bool vs, const QCString &bf,
                               const QCString &tl, const QCString &intro, bool prepend)
    : m_parent(parent), m_kind(k), m_visible(vs), m_baseFile(bf), m_title(tl), m_intro(intro)
{
  // With a parent given, the constructor hands the new object over to that parent, which then owns
  // it. Such an entry must be created with new and must not be deleted by the caller. An entry
  // without a parent, such as the root held in the store, is owned by whoever created it.
  if (parent)
  {
    if (prepend)
      parent->prependChild(this);
    else
      parent->addChild(this);
  }
}

// Takes ownership of the entry and makes this its parent. An entry that still belongs to another
// list must be released from there first, or two owners would delete it; the layout manager does
// so when it moves tabs out of the scratch store.
void LayoutNavEntry::addChild(LayoutNavEntry *e)
{
  e->m_parent = this;
  m_children.emplace_back(e);
}

// Works like addChild, with the same transfer of ownership, but places the entry in front of the
// existing children.
void LayoutNavEntry::prependChild(LayoutNavEntry *e)
{
  e->m_parent = this;
  m_children.emplace(m_children.begin(), e);
}

// Searches below this entry only; the entry itself is not tested. The result still belongs to the
// tree and becomes invalid when the tree is cleared. A null file matches every base file, and null
// is returned when nothing fits.
LayoutNavEntry *LayoutNavEntry::find(Kind kind, const char *file) const
{
  for (const auto &child : m_children)
  {
    // The children of a tab are tried before the tab itself. When a tab and one nested inside it
    // both match, the nested one is returned.
    if (LayoutNavEntry *deeper = child->find(kind, file)) return deeper;
    if (child->kind() == kind && (file == nullptr || child->baseFile() == file)) return child.get();
  }
  return nullptr;
}

// Accepts the word "usergroup" followed by one or more digits and nothing else. "usergroup0" and
// "usergroup12" pass, while "usergroup", "usergroup1a" and "usergroup.html" do not. The names
// built in startNavEntry for groups without a url have this form, so both places must change
// together.
bool isGeneratedUserGroupFile(const QCString &baseFile)
{
  // a link the user gave may start with the same word and lead anywhere
  if (baseFile.left(9) != "usergroup" || baseFile.length() == 9) return false;
  // The first nine characters are the fixed word, so the digits start at index 9.
  for (uint i = 9; i < baseFile.length(); i++)
    if (baseFile.at(i) < '0' || baseFile.at(i) > '9') return false;
  return true;
}

// Turns the base file into something a page can link to. There are three outcomes: a generated
// page gets the HTML extension, a reference command is resolved to the page and anchor of its
// target, and other text the user gave is used as it stands, apart from surrounding blanks.
QCString LayoutNavEntry::url() const
{
  QCString url = m_baseFile.stripWhiteSpace();
  // For user tabs, and for user groups with a url, the base file holds the user's own link, and an
  // extension added to it would break it. A user group numbered by the reader has a real page, so
  // "usergroup0" is treated like the built-in kinds.
  if ((m_kind != User && m_kind != UserGroup) ||
      (m_kind == UserGroup && isGeneratedUserGroupFile(url)))
  {
    url += Quorvex::htmlFileExtension;
  }
  else if (url.left(5) == "@ref " || url.left(5) == "\\ref ")
  {
    Definition *d = nullptr;
    QCString anchor;
    bool found = false;
    // Both spellings of the prefix are five characters long including the blank, so mid(5) leaves
    // the bare target name. A target that resolves but is not linkable has no page to point to and
    // counts as not found.
    if (resolveLink(nullptr, url.mid(5).stripWhiteSpace(), true, &d, anchor) && d &&
        d->isLinkable())
    {
      url = d->getOutputFileBase() + Quorvex::htmlFileExtension;
      // The fragment goes behind the extension, since it addresses a place within the finished
      // page.
      if (!anchor.isEmpty()) url += "#" + anchor;
      found = true;
    }
    // An unresolved reference is reported but does not stop the run. The link text then stays as
    // the user wrote it, with the command in front.
    if (!found)
    {
      msg("explicit link request to '%s' in layout file '%s' could not be resolved\n",
          str(url.mid(5)), str(Config_getString("LAYOUT_FILE")));
    }
  }
  return url;
}

// ---------------------------------------------------------------------------------------
// the element table

namespace
{

using TitleFn = QCString (*)();

/** A default title: the phrase, then the phrases of the languages that differ. */
struct TitleSpec
{
  // Titles are stored as functions because the table is only a description; the phrase is fetched
  // when evalTitle calls the function, from the translator that is current at that moment. A null
  // function means that the element has no title of its own.
  TitleFn def = nullptr;
  // The used slots must come first, since evalTitle stops at the first one without a function.
  // There is room for four, which the nested namespaces row fills completely; a row with more
  // languages needs a larger array.
  struct Variant
  {
    int lang;
    TitleFn fn;
  } variants[4] = {};
};

/** What an element path does when it starts (and, for the containers, when it ends). */
enum class Category
{
  Root,
  NavIndex,
  NavEntry,
  Page,
  DeclBlock,
  DefBlock,
  Simple,
  Section,
  DeclList,
  DefList
};

// One row of the grammar of the layout file. The path is the chain of enclosing scopes and the
// element name joined by slashes, without the document element, so "class/memberdecl" and
// "file/memberdecl" are separate rows. An element that has no row here is reported as unexpected.
struct ElementRule
{
  const char *path;
  Category category;
  int id; // page part, entry kind or member-list type, as the category says
  TitleSpec title;
  TitleFn subtitle;
};

// Builds the string form that extractLanguageSpecificTitle takes apart again. A default
// "Functions" with one variant "Subprograms" for the language numbered 8 becomes
// "Functions|8=Subprograms". The phrases themselves must not contain a bar, because it would be
// read as the start of a variant.
QCString evalTitle(const TitleSpec &t)
{
  if (!t.def) return QCString();
  QCString s = t.def();
  for (const auto &v : t.variants)
  {
    // Unused slots are zero-initialised, so the first null function marks the end of the list.
    if (!v.fn) break;
    QCString key;
    key.setNum(v.lang);
    s += "|" + key + "=" + v.fn();
  }
  return s;
}

// The lambda captures nothing and so converts to the plain function pointer that TitleFn requires.
// The expression is evaluated at each call, not when the table is built.
#define TR(expr) []() -> QCString { return theTranslator->expr; }
#define VHDL(expr) []() -> QCString { return VhdlDocGen::expr; }
// The helper macros below fill the five fields of a row in order: path, category, id, title and
// subtitle. They exist only for the table and are undefined again right after it.
#define ROOT(path)                                                                                 \
  {                                                                                                \
    path, Category::Root, 0, {}, nullptr                                                           \
  }
#define PAGE(path, part)                                                                           \
  {                                                                                                \
    path, Category::Page, LayoutDocManager::part, {}, nullptr                                      \
  }
#define DECLBLOCK(path)                                                                            \
  {                                                                                                \
    path, Category::DeclBlock, 0, {}, nullptr                                                      \
  }
#define DEFBLOCK(path)                                                                             \
  {                                                                                                \
    path, Category::DefBlock, 0, {}, nullptr                                                       \
  }
#define SIMPLE(path, kind)                                                                         \
  {                                                                                                \
    path, Category::Simple, LayoutDocEntry::kind, {}, nullptr                                      \
  }
// The variable arguments become the initialiser of the title: first the default phrase, then, if
// needed, a braced list of language variants. They have to be variadic because the comma between
// these two parts would otherwise split them into separate macro arguments.
#define SECTION(path, kind, ...)                                                                   \
  {                                                                                                \
    path, Category::Section, LayoutDocEntry::kind, {__VA_ARGS__}, nullptr                          \
  }
// The list type is pasted onto the MemberListType_ prefix, so rows name it in its short form. The
// id is therefore a member list type here, not an entry kind as in the rows made by SIMPLE and
// SECTION.
#define DECL(path, type, ...)                                                                      \
  {                                                                                                \
    path, Category::DeclList, MemberListType_##type, {__VA_ARGS__}, nullptr                        \
  }
#define DEF(path, type, ...)                                                                       \
  {                                                                                                \
    path, Category::DefList, MemberListType_##type, {__VA_ARGS__}, nullptr                         \
  }

// The language numbers are kept as plain integers because they are written into the title string
// as decimal keys and compared there with the numeric value of the language.
const int kIDL = SrcLangExt_IDL, kJava = SrcLangExt_Java, kObjC = SrcLangExt_ObjC,
          kFortran = SrcLangExt_Fortran, kVhdl = SrcLangExt_VHDL;

// The titles that recur on several pages.
#define DETAILED TR(trDetailedDescription())
// Expands to two initialisers, the default phrase and the variant list, with a comma between them.
// It works as the last argument of a row macro since that argument is variadic and takes in both.
#define COMPOUNDS                                                                                  \
  TR(trCompounds()),                                                                               \
  {                                                                                                \
    {kVhdl, VHDL(trVhdlType(2, false))},                                                           \
    {                                                                                              \
      kFortran, TR(trDataTypes())                                                                  \
    }                                                                                              \
  }
#define INLINECLASSES                                                                              \
  TR(trClassDocumentation()),                                                                      \
  {                                                                                                \
    {                                                                                              \
      kFortran, TR(trTypeDocumentation())                                                          \
    }                                                                                              \
  }
#define DECLFUNCS                                                                                  \
  TR(trFunctions()),                                                                               \
  {                                                                                                \
    {kFortran, TR(trSubprograms())},                                                               \
    {                                                                                              \
      kVhdl, VHDL(trFunctionAndProc())                                                             \
    }                                                                                              \
  }
#define DOCFUNCS                                                                                   \
  TR(trFunctionDocumentation()),                                                                   \
  {                                                                                                \
    {                                                                                              \
      kFortran, TR(trSubprogramDocumentation())                                                    \
    }                                                                                              \
  }

// Returns the element table and its size. The table is a function-local static, so the pointer
// stays valid for the whole run. The order of the rows carries no meaning, because the parser
// copies them into hash maps; the order of the parts on a page comes from the layout file.
const ElementRule *elementRules(size_t &count)
{
  static const ElementRule rules[] = {
      ROOT("quorvexlayout"),
      {"navindex", Category::NavIndex, 0, {}, nullptr},
      {"navindex/tab", Category::NavEntry, 0, {}, nullptr},

      // class page
      PAGE("class", Class),
      SIMPLE("class/briefdescription", BriefDesc),
      SECTION("class/detaileddescription", DetailedDesc, DETAILED),
      SIMPLE("class/authorsection", AuthorSection),
      SIMPLE("class/includes", ClassIncludes),
      SIMPLE("class/inheritancegraph", ClassInheritanceGraph),
      SIMPLE("class/collaborationgraph", ClassCollaborationGraph),
      SIMPLE("class/allmemberslink", ClassAllMembersLink),
      SIMPLE("class/usedfiles", ClassUsedFiles),
      DECLBLOCK("class/memberdecl"),
      SIMPLE("class/memberdecl/membergroups", MemberGroups),
      SECTION("class/memberdecl/nestedclasses", ClassNestedClasses, COMPOUNDS),
      DECL("class/memberdecl/services", services, TR(trServices())),
      DECL("class/memberdecl/interfaces", interfaces, TR(trInterfaces())),
      DECL("class/memberdecl/publictypes", pubTypes, TR(trPublicTypes())),
      DECL("class/memberdecl/publicslots", pubSlots, TR(trPublicSlots())),
      DECL("class/memberdecl/signals", signals, TR(trSignals())),
      DECL("class/memberdecl/publicmethods", pubMethods, TR(trPublicMembers()),
           {{kObjC, TR(trInstanceMethods())}}),
      DECL("class/memberdecl/publicstaticmethods", pubStaticMethods, TR(trStaticPublicMembers()),
           {{kObjC, TR(trClassMethods())}}),
      DECL("class/memberdecl/publicattributes", pubAttribs, TR(trPublicAttribs())),
      DECL("class/memberdecl/publicstaticattributes", pubStaticAttribs,
           TR(trStaticPublicAttribs())),
      DECL("class/memberdecl/protectedtypes", proTypes, TR(trProtectedTypes())),
      DECL("class/memberdecl/protectedslots", proSlots, TR(trProtectedSlots())),
      DECL("class/memberdecl/protectedmethods", proMethods, TR(trProtectedMembers())),
      DECL("class/memberdecl/protectedstaticmethods", proStaticMethods,
           TR(trStaticProtectedMembers())),
      DECL("class/memberdecl/protectedattributes", proAttribs, TR(trProtectedAttribs())),
      DECL("class/memberdecl/protectedstaticattributes", proStaticAttribs,
           TR(trStaticProtectedAttribs())),
      DECL("class/memberdecl/packagetypes", pacTypes, TR(trPackageTypes())),
      DECL("class/memberdecl/packagemethods", pacMethods, TR(trPackageMembers())),
      DECL("class/memberdecl/packagestaticmethods", pacStaticMethods, TR(trStaticPackageMembers())),
      DECL("class/memberdecl/packageattributes", pacAttribs, TR(trPackageAttribs())),
      DECL("class/memberdecl/packagestaticattributes", pacStaticAttribs,
           TR(trStaticPackageAttribs())),
      DECL("class/memberdecl/properties", properties, TR(trProperties())),
      DECL("class/memberdecl/events", events, TR(trEvents())),
      DECL("class/memberdecl/privatetypes", priTypes, TR(trPrivateTypes())),
      DECL("class/memberdecl/privateslots", priSlots, TR(trPrivateSlots())),
      DECL("class/memberdecl/privatemethods", priMethods, TR(trPrivateMembers())),
      DECL("class/memberdecl/privatestaticmethods", priStaticMethods, TR(trStaticPrivateMembers())),
      DECL("class/memberdecl/privateattributes", priAttribs, TR(trPrivateAttribs())),
      DECL("class/memberdecl/privatestaticattributes", priStaticAttribs,
           TR(trStaticPrivateAttribs())),
      DECL("class/memberdecl/friends", friends, TR(trFriends())),
      {"class/memberdecl/related",
       Category::DeclList,
       MemberListType_related,
       {TR(trRelatedFunctions())},
       TR(trRelatedSubscript())},
      DEFBLOCK("class/memberdef"),
      SECTION("class/memberdef/inlineclasses", ClassInlineClasses, INLINECLASSES),
      DEF("class/memberdef/typedefs", typedefMembers, TR(trMemberTypedefDocumentation())),
      DEF("class/memberdef/enums", enumMembers, TR(trMemberEnumerationDocumentation())),
      DEF("class/memberdef/services", serviceMembers, TR(trServices())),
      DEF("class/memberdef/interfaces", interfaceMembers, TR(trInterfaces())),
      DEF("class/memberdef/constructors", constructors, TR(trConstructorDocumentation())),
      DEF("class/memberdef/functions", functionMembers, TR(trMemberFunctionDocumentation()),
          {{kObjC, TR(trMethodDocumentation())},
           {kFortran, TR(trMemberFunctionDocumentationFortran())}}),
      DEF("class/memberdef/related", relatedMembers, TR(trRelatedFunctionDocumentation())),
      DEF("class/memberdef/variables", variableMembers, TR(trMemberDataDocumentation())),
      DEF("class/memberdef/properties", propertyMembers, TR(trPropertyDocumentation())),
      DEF("class/memberdef/events", eventMembers, TR(trEventDocumentation())),

      // namespace page
      PAGE("namespace", Namespace),
      SIMPLE("namespace/briefdescription", BriefDesc),
      SECTION("namespace/detaileddescription", DetailedDesc, DETAILED),
      SIMPLE("namespace/authorsection", AuthorSection),
      DECLBLOCK("namespace/memberdecl"),
      SECTION("namespace/memberdecl/nestednamespaces", NamespaceNestedNamespaces,
              TR(trNamespaces()),
              {{kJava, TR(trPackages())},
               {kVhdl, TR(trPackages())},
               {kIDL, TR(trModules())},
               {kFortran, TR(trModules())}}),
      SECTION("namespace/memberdecl/constantgroups", NamespaceNestedConstantGroups,
              TR(trConstantGroups())),
      SECTION("namespace/memberdecl/classes", NamespaceClasses, COMPOUNDS),
      SIMPLE("namespace/memberdecl/membergroups", MemberGroups),
      DECL("namespace/memberdecl/typedefs", decTypedefMembers, TR(trTypedefs())),
      DECL("namespace/memberdecl/enums", decEnumMembers, TR(trEnumerations())),
      DECL("namespace/memberdecl/functions", decFuncMembers, DECLFUNCS),
      DECL("namespace/memberdecl/variables", decVarMembers, TR(trVariables())),
      DEFBLOCK("namespace/memberdef"),
      SECTION("namespace/memberdef/inlineclasses", NamespaceInlineClasses, INLINECLASSES),
      DEF("namespace/memberdef/typedefs", docTypedefMembers, TR(trTypedefDocumentation())),
      DEF("namespace/memberdef/enums", docEnumMembers, TR(trEnumerationTypeDocumentation())),
      DEF("namespace/memberdef/functions", docFuncMembers, DOCFUNCS),
      DEF("namespace/memberdef/variables", docVarMembers, TR(trVariableDocumentation())),

      // file page
      PAGE("file", File),
      SIMPLE("file/briefdescription", BriefDesc),
      SECTION("file/detaileddescription", DetailedDesc, DETAILED),
      SIMPLE("file/authorsection", AuthorSection),
      SIMPLE("file/includes", FileIncludes),
      SIMPLE("file/includegraph", FileIncludeGraph),
      SIMPLE("file/includedbygraph", FileIncludedByGraph),
      SIMPLE("file/sourcelink", FileSourceLink),
      SIMPLE("file/memberdecl/membergroups", MemberGroups),
      DECLBLOCK("file/memberdecl"),
      SECTION("file/memberdecl/classes", FileClasses, COMPOUNDS),
      SECTION("file/memberdecl/namespaces", FileNamespaces, TR(trNamespaces()),
              {{kJava, TR(trPackages())}, {kIDL, TR(trModules())}, {kFortran, TR(trModules())}}),
      SECTION("file/memberdecl/constantgroups", FileConstantGroups, TR(trConstantGroups())),
      DECL("file/memberdecl/defines", decDefineMembers, TR(trDefines())),
      DECL("file/memberdecl/typedefs", decTypedefMembers, TR(trTypedefs())),
      DECL("file/memberdecl/enums", decEnumMembers, TR(trEnumerations())),
      DECL("file/memberdecl/functions", decFuncMembers, DECLFUNCS),
      DECL("file/memberdecl/variables", decVarMembers, TR(trVariables())),
      DEFBLOCK("file/memberdef"),
      SECTION("file/memberdef/inlineclasses", FileInlineClasses, INLINECLASSES),
      DEF("file/memberdef/defines", docDefineMembers, TR(trDefineDocumentation())),
      DEF("file/memberdef/typedefs", docTypedefMembers, TR(trTypedefDocumentation())),
      DEF("file/memberdef/enums", docEnumMembers, TR(trEnumerationTypeDocumentation())),
      DEF("file/memberdef/functions", docFuncMembers, DOCFUNCS),
      DEF("file/memberdef/variables", docVarMembers, TR(trVariableDocumentation())),

      // group page
      PAGE("group", Group),
      SIMPLE("group/briefdescription", BriefDesc),
      SECTION("group/detaileddescription", DetailedDesc, DETAILED),
      SIMPLE("group/authorsection", AuthorSection),
      SIMPLE("group/groupgraph", GroupGraph),
      SIMPLE("group/memberdecl/membergroups", MemberGroups),
      DECLBLOCK("group/memberdecl"),
      SECTION("group/memberdecl/classes", GroupClasses, COMPOUNDS),
      SECTION("group/memberdecl/namespaces", GroupNamespaces, TR(trNamespaces()),
              {{kJava, TR(trPackages())}, {kFortran, TR(trModules())}}),
      SECTION("group/memberdecl/dirs", GroupDirs, TR(trDirectories())),
      SECTION("group/memberdecl/nestedgroups", GroupNestedGroups, TR(trModules())),
      SECTION("group/memberdecl/files", GroupFiles, TR(trFile(true, false))),
      DECL("group/memberdecl/defines", decDefineMembers, TR(trDefines())),
      DECL("group/memberdecl/typedefs", decTypedefMembers, TR(trTypedefs())),
      DECL("group/memberdecl/enums", decEnumMembers, TR(trEnumerations())),
      DECL("group/memberdecl/enumvalues", decEnumValMembers, TR(trEnumerationValues())),
      DECL("group/memberdecl/functions", decFuncMembers, DECLFUNCS),
      DECL("group/memberdecl/variables", decVarMembers, TR(trVariables())),
      DECL("group/memberdecl/signals", decSignalMembers, TR(trSignals())),
      DECL("group/memberdecl/publicslots", decPubSlotMembers, TR(trPublicSlots())),
      DECL("group/memberdecl/protectedslots", decProSlotMembers, TR(trProtectedSlots())),
      DECL("group/memberdecl/privateslots", decPriSlotMembers, TR(trPrivateSlots())),
      DECL("group/memberdecl/events", decEventMembers, TR(trEvents())),
      DECL("group/memberdecl/properties", decPropMembers, TR(trProperties())),
      DECL("group/memberdecl/friends", decFriendMembers, TR(trFriends())),
      DEFBLOCK("group/memberdef"),
      SIMPLE("group/memberdef/pagedocs", GroupPageDocs),
      SECTION("group/memberdef/inlineclasses", GroupInlineClasses, INLINECLASSES),
      DEF("group/memberdef/defines", docDefineMembers, TR(trDefineDocumentation())),
      DEF("group/memberdef/typedefs", docTypedefMembers, TR(trTypedefDocumentation())),
      DEF("group/memberdef/enums", docEnumMembers, TR(trEnumerationTypeDocumentation())),
      DEF("group/memberdef/enumvalues", docEnumValMembers, TR(trEnumerationValueDocumentation())),
      DEF("group/memberdef/functions", docFuncMembers, DOCFUNCS),
      DEF("group/memberdef/variables", docVarMembers, TR(trVariableDocumentation())),
      DEF("group/memberdef/signals", docSignalMembers, TR(trSignals())),
      DEF("group/memberdef/publicslots", docPubSlotMembers, TR(trPublicSlots())),
      DEF("group/memberdef/protectedslots", docProSlotMembers, TR(trProtectedSlots())),
      DEF("group/memberdef/privateslots", docPriSlotMembers, TR(trPrivateSlots())),
      DEF("group/memberdef/events", docEventMembers, TR(trEvents())),
      DEF("group/memberdef/properties", docPropMembers, TR(trProperties())),
      DEF("group/memberdef/friends", docFriendMembers, TR(trFriends())),

      // directory page
      PAGE("directory", Directory),
      SIMPLE("directory/briefdescription", BriefDesc),
      SECTION("directory/detaileddescription", DetailedDesc, DETAILED),
      SIMPLE("directory/directorygraph", DirGraph),
      DECLBLOCK("directory/memberdecl"),
      SIMPLE("directory/memberdecl/dirs", DirSubDirs),
      SIMPLE("directory/memberdecl/files", DirFiles),
  };
  // The size is computed from the array, so a new row needs no change elsewhere.
  count = sizeof(rules) / sizeof(rules[0]);
  return rules;
}

#undef TR
#undef VHDL
#undef ROOT
#undef PAGE
#undef DECLBLOCK
#undef DEFBLOCK
#undef SIMPLE
#undef SECTION
#undef DECL
#undef DEF
#undef DETAILED
#undef COMPOUNDS
#undef INLINECLASSES
#undef DECLFUNCS
#undef DOCFUNCS

/** The defaults of one tab type. */
struct NavEntryDefaults
{
  // The value of the type attribute that selects this row. The comparison is exact, so case
  // matters.
  const char *typeName;
  LayoutNavEntry::Kind kind;
  QCString title;
  QCString titleNested; // title of the tab when it sits inside another tab; empty: the title
  QCString intro;
  // Name of the page without its extension, which LayoutNavEntry::url adds. For user groups this
  // is only the stem that a number is appended to.
  QCString baseFile;
};

// Evaluates the titles and introductions of all tab types with the current translator and
// configuration. Both must be ready when this runs, and the strings do not follow later changes of
// either one.
std::vector<NavEntryDefaults> buildNavEntryDefaults()
{
  Translator *tr = theTranslator;
  const bool javaOpt = Config_getBool("OPTIMIZE_OUTPUT_JAVA");
  const bool fortranOpt = Config_getBool("OPTIMIZE_FOR_FORTRAN");
  const bool vhdlOpt = Config_getBool("OPTIMIZE_OUTPUT_VHDL");
  // Both options are needed for the graphical page; with only one of them set, the hierarchy tab
  // opens the textual page "hierarchy" instead of "inherits".
  const bool graphicalHierarchy =
      Config_getBool("HAVE_DOT") && Config_getBool("GRAPHICAL_HIERARCHY");
  const bool extractAll = Config_getBool("EXTRACT_ALL");
  const bool packages = javaOpt || vhdlOpt;

  // Packages are tested before Fortran here, whereas the class titles below test Fortran first.
  // With the VHDL and Fortran options both set, the namespace list is therefore called packages
  // while the class list takes its Fortran name.
  QCString nsListTitle = packages     ? tr->trPackages()
                         : fortranOpt ? tr->trModulesList()
                                      : tr->trNamespaceList();
  QCString nsListIntro = packages     ? tr->trPackageListDescription()
                         : fortranOpt ? tr->trModulesListDescription(extractAll)
                                      : tr->trNamespaceListDescription(extractAll);
  QCString classListTitle = fortranOpt ? tr->trCompoundListFortran()
                            : vhdlOpt  ? VhdlDocGen::trDesignUnitList()
                                       : tr->trCompoundList();
  QCString classListIntro = fortranOpt ? tr->trCompoundListDescriptionFortran()
                            : vhdlOpt  ? VhdlDocGen::trDesignUnitListDescription()
                                       : tr->trCompoundListDescription();
  using K = LayoutNavEntry;
  // Several types share a base file on purpose: "namespaces" with "namespacelist", "classes" with
  // "classlist", and "files" with "filelist". A tab and the list nested inside it then open the
  // same page, so a base file alone does not identify a tab; the kind is needed too.
  return {
      {"mainpage", K::MainPage, tr->trMainPage(), QCString(), QCString(), "index"},
      {"pages", K::Pages, tr->trRelatedPages(), QCString(), tr->trRelatedPagesDescription(),
       "pages"},
      {"modules", K::Modules, tr->trModules(), QCString(), tr->trModulesDescription(), "modules"},
      {"namespaces", K::Namespaces,
       packages     ? tr->trPackages()
       : fortranOpt ? tr->trModules()
                    : tr->trNamespaces(),
       nsListTitle, nsListIntro, "namespaces"},
      {"namespacelist", K::NamespaceList, nsListTitle, QCString(), nsListIntro, "namespaces"},
      {"namespacemembers", K::NamespaceMembers,
       packages     ? tr->trPackageMembers()
       : fortranOpt ? tr->trModulesMembers()
                    : tr->trNamespaceMembers(),
       QCString(),
       fortranOpt ? tr->trModulesMemberDescription(extractAll)
                  : tr->trNamespaceMemberDescription(extractAll),
       "namespacemembers"},
      {"classindex", K::ClassIndex,
       fortranOpt ? tr->trDataTypes()
       : vhdlOpt  ? VhdlDocGen::trDesignUnits()
                  : tr->trCompoundIndex(),
       QCString(), QCString(), "classes"},
      {"classes", K::Classes,
       fortranOpt ? tr->trCompoundListFortran()
       : vhdlOpt  ? VhdlDocGen::trDesignUnitList()
                  : tr->trClasses(),
       tr->trCompoundList(), classListIntro, "annotated"},
      {"classlist", K::ClassList, classListTitle, QCString(), classListIntro, "annotated"},
      {"hierarchy", K::ClassHierarchy,
       vhdlOpt ? VhdlDocGen::trDesignUnitHierarchy() : tr->trClassHierarchy(), QCString(),
       tr->trClassHierarchyDescription(), graphicalHierarchy ? "inherits" : "hierarchy"},
      {"classmembers", K::ClassMembers,
       fortranOpt ? tr->trCompoundMembersFortran()
       : vhdlOpt  ? VhdlDocGen::trDesignUnitMembers()
                  : tr->trCompoundMembers(),
       QCString(),
       fortranOpt ? tr->trCompoundMembersDescriptionFortran(extractAll)
                  : tr->trCompoundMembersDescription(extractAll),
       "functions"},
      {"files", K::Files, tr->trFile(true, false), tr->trFileList(),
       tr->trFileListDescription(extractAll), "files"},
      {"filelist", K::FileList, tr->trFileList(), QCString(), tr->trFileListDescription(extractAll),
       "files"},
      {"globals", K::FileGlobals, tr->trFileMembers(), QCString(),
       tr->trFileMembersDescription(extractAll), "globals"},
      {"examples", K::Examples, tr->trExamples(), QCString(), tr->trExamplesDescription(),
       "examples"},
      {"user", K::User, QCString(), QCString(), QCString(), "user"},
      {"usergroup", K::UserGroup, QCString(), QCString(), QCString(), "usergroup"},
  };
}

} // namespace

// ---------------------------------------------------------------------------------------
// the reader

struct LayoutDocManager::Store
{
  // One list for each page kind, indexed by LayoutPart and kept in document order, which is the
  // order in which the parts were read.
  EntryList entries[NrParts];
  // Parent of the top-level tabs. It lives inside the store and is not allocated on its own, so it
  // must never be given to a parent entry.
  LayoutNavEntry root;
};

namespace
{

/** Reads layout XML into a store; one instance, whose handlers stay for the run. */
class LayoutParser : public XmlHandler
{
public:
  // Created at the first call and kept until the program ends. The constructor evaluates the
  // default titles, so the translator must be set before anyone comes here. The state of a
  // document is held in members, hence only one document can be read at a time.
  static LayoutParser &instance()
  {
    static LayoutParser theInstance;
    return theInstance;
  }

  /** Reads \a len bytes of \a data into \a target; false when the XML reader had to stop.
   *  \a partsSeen and \a navSeen tell which page kinds and whether the tabs were read. */
  bool parse(const char *data, size_t len, const char *fileName, LayoutDocManager::Store &target,
             bool partsSeen[LayoutDocManager::NrParts], bool &navSeen);

private:
  // An element rule with its titles already evaluated, ready for use when the start tag arrives.
  struct Handler
  {
    Category category;
    int id;
    QCString title;
    QCString subtitle;
  };

  LayoutParser();

  bool startElement(const XmlName &name, const XmlAttributes &attrs) override;
  bool endElement(const XmlName &name) override;
  void setDocumentLocator(const XmlReader *reader) override { m_reader = reader; }
  void fatalError(int line, int column, const char *message) override;

  void startNavEntry(const XmlAttributes &attrs);
  void endNavEntry();
  void endNavIndex();
  void addEntry(LayoutDocEntry *e);
  bool elemIsVisible(const XmlAttributes &attrs, bool defVal);
  /** "file:line: " of the element being read, so a message points at it. */
  QCString where() const;

  // Start tags by path. The key is the scope joined with the element name, for example
  // "class/memberdecl/signals".
  std::unordered_map<std::string, Handler> m_sHandler;
  // End tags by path, restricted to the containers. An end tag that is not found here needs no
  // action.
  std::unordered_map<std::string, Category> m_eHandler;
  // Filled when the first tab is met, not in the constructor, so that the configuration is read as
  // late as possible. The flag below keeps it from being rebuilt for each tab.
  std::vector<NavEntryDefaults> m_navDefaults;
  bool m_navDefaultsBuilt = false;
  int m_userGroupCount = 0; // never reset: user group pages are numbered across the run

  // state of one document
  const XmlReader *m_reader = nullptr; // set while a document is read
  QCString m_fileName;
  // Where the entries go. It belongs to the caller of parse and is set only while a document is
  // read.
  LayoutDocManager::Store *m_target = nullptr;
  bool *m_partsSeen = nullptr;
  bool *m_navSeen = nullptr;
  // Path of the open containers, ending in a slash, or empty outside of them. It reads "class/"
  // within a class page and "class/memberdecl/" within its declaration block.
  QCString m_scope;
  // Page kind being read, or -1 outside of a page, in which case addEntry drops what it is given.
  int m_part = -1;
  // The innermost open tab, or the root when no tab is open. New tabs become children of it.
  LayoutNavEntry *m_rootNav = nullptr;
  // one flag per open tab: whether it made a tab (and so is the level to leave at its end)
  std::vector<bool> m_tabEntered;
};

// Copies the element table into the two hash maps and evaluates each title once. Titles therefore
// stay in the language that was active when the parser was created, even for layout files read
// much later.
LayoutParser::LayoutParser()
{
  size_t count = 0;
  const ElementRule *rules = elementRules(count);
  for (size_t i = 0; i < count; i++)
  {
    const ElementRule &r = rules[i];
    // A null subtitle function must not be called, so rows without one get an empty string.
    m_sHandler.emplace(r.path, Handler{r.category, r.id, evalTitle(r.title),
                                       r.subtitle ? r.subtitle() : QCString()});
    switch (r.category)
    {
    case Category::Root:
    case Category::NavIndex:
    case Category::NavEntry:
    case Category::Page:
    case Category::DeclBlock:
    case Category::DefBlock:
      m_eHandler.emplace(r.path, r.category);
      break;
    default:
      break;
    }
  }
}

QCString LayoutParser::where() const
{
  QCString s = m_fileName;
  QCString line;
  // Without a reader there is no position to ask for, and the line is given as 0.
  line.setNum(m_reader ? m_reader->lineNumber() : 0);
  s += ":" + line + ": ";
  return s;
}

// Decides whether an element is shown. An absent or empty attribute gives the default, "$NAME"
// gives the value of the boolean option NAME, and other text counts as visible unless it is
// exactly "no" or "0". The comparison is case-sensitive, so "No" leaves the element visible.
bool LayoutParser::elemIsVisible(const XmlAttributes &attrs, bool defVal)
{
  QCString visible = attrs.value("visible");
  if (visible.isEmpty()) return defVal;
  // A lone "$" names no option, so it is treated as ordinary text.
  if (visible.at(0) == '$' && visible.length() > 1)
  {
    ConfigOption *opt = Config::instance()->get(visible.mid(1));
    if (opt && opt->kind() == ConfigOption::O_Bool)
      return static_cast<ConfigBool *>(opt)->valueRef();
    // After the message the text reaches the comparison below, where it matches neither "no" nor
    // "0". An element with an unknown option name is thus shown rather than lost.
    if (!opt)
      err("%sfound unsupported value %s for visible attribute in layout file\n", str(where()),
          visible.data());
  }
  return visible != "no" && visible != "0";
}

// Takes ownership of the entry in both cases: it is either appended to the current page or
// deleted, so callers can pass a new object without looking at the state first.
void LayoutParser::addEntry(LayoutDocEntry *e)
{
  if (m_part == -1)
  {
    delete e;
    return;
  }
  m_target->entries[m_part].emplace_back(e);
}

// Looks up the element by its path and adds what it stands for to the target store. The return
// value is true even for an unknown element, so that one mistake in a layout file costs only that
// element and the rest is still read.
bool LayoutParser::startElement(const XmlName &xmlName, const XmlAttributes &attrs)
{
  const char *name = xmlName.qName.data();
  // An unknown element does not extend the scope, so elements nested in it are looked up as if
  // they stood directly in the enclosing container.
  QCString path = m_scope + name;
  auto it = m_sHandler.find(path.data());
  if (it == m_sHandler.end())
  {
    err("%sUnexpected start tag `%s' found in scope='%s'!\n", str(where()), name, str(m_scope));
    return true;
  }
  const Handler &h = it->second;
  switch (h.category)
  {
  case Category::Root:
    // The document element leaves the scope empty, which is why the paths in the table start with
    // the page or with "navindex".
    break;
  case Category::NavIndex:
    // Tabs do not extend the scope any further. A tab inside another tab therefore has the path
    // "navindex/tab" as well, and the nesting is tracked by m_rootNav instead.
    m_scope = "navindex/";
    m_rootNav = &m_target->root;
    // A repeated navindex starts over, so the last one in a document is the one that counts.
    m_rootNav->clear();
    *m_navSeen = true;
    break;
  case Category::NavEntry:
    startNavEntry(attrs);
    break;
  case Category::Page:
    // The list is emptied first, so a page that occurs twice keeps only its last description.
    // Marking it as seen matters even when no parts follow, since an empty page element then
    // replaces the built-in page with nothing.
    m_target->entries[h.id].clear();
    m_partsSeen[h.id] = true;
    m_scope = path + "/";
    m_part = h.id;
    break;
  case Category::DeclBlock:
    // The scope is extended before the marker is added. The start marker and the end marker
    // written by endElement enclose the lists of the block, so they have to stay paired.
    m_scope += "memberdecl/";
    addEntry(new LayoutDocEntrySimple(LayoutDocEntry::MemberDeclStart));
    break;
  case Category::DefBlock:
    m_scope += "memberdef/";
    addEntry(new LayoutDocEntrySimple(LayoutDocEntry::MemberDefStart));
    break;
  case Category::Simple:
    if (elemIsVisible(attrs, true)) addEntry(new LayoutDocEntrySimple((LayoutDocEntry::Kind)h.id));
    break;
  case Category::Section:
  {
    bool visible = elemIsVisible(attrs, true);
    QCString title = attrs.value("title");
    if (title.isEmpty()) title = h.title;
    // A hidden section leaves no entry at all. Code that walks the page later cannot tell it apart
    // from one that is absent from the file.
    if (visible) addEntry(new LayoutDocEntrySection((LayoutDocEntry::Kind)h.id, title));
    break;
  }
  case Category::DeclList:
  {
    // member lists ignore "visible": a list that is present is shown
    QCString title = attrs.value("title");
    // An empty title attribute has the same effect as a missing one, so the default cannot be
    // replaced by an empty heading. The same holds for the subtitle.
    if (title.isEmpty()) title = h.title;
    QCString subtitle = attrs.value("subtitle");
    if (subtitle.isEmpty()) subtitle = h.subtitle;
    addEntry(new LayoutDocEntryMemberDecl((MemberListType)h.id, title, subtitle));
    break;
  }
  case Category::DefList:
  {
    QCString title = attrs.value("title");
    if (title.isEmpty()) title = h.title;
    addEntry(new LayoutDocEntryMemberDef((MemberListType)h.id, title));
    break;
  }
  }
  return true;
}

// Finds the path of the element that ends and closes it. Elements without an end action, including
// the unknown ones reported at their start, are passed over silently.
bool LayoutParser::endElement(const XmlName &xmlName)
{
  const char *name = xmlName.qName.data();
  QCString closing = QCString(name) + "/";
  QCString path;
  // A container has put its own name at the end of the scope, while other elements have not. With
  // the scope "class/memberdecl/", the end of memberdecl gives the path "class/memberdecl", and
  // the end of signals gives "class/memberdecl/signals". Without this distinction the first would
  // be looked up as "class/memberdecl/memberdecl" and the block would never be closed.
  if (!m_scope.isEmpty() && m_scope.length() >= closing.length() &&
      m_scope.right(closing.length()) == closing)
    path = m_scope.left(m_scope.length() - 1);
  else
    path = m_scope + name;
  auto it = m_eHandler.find(str(path));
  if (it == m_eHandler.end()) return true;
  switch (it->second)
  {
  case Category::NavIndex:
    endNavIndex();
    break;
  case Category::NavEntry:
    endNavEntry();
    break;
  case Category::Page:
    // The document element adds nothing to the scope, so the level above a page is the empty one.
    m_scope = "";
    m_part = -1;
    break;
  case Category::DeclBlock:
  case Category::DefBlock:
  {
    const bool decl = it->second == Category::DeclBlock;
    // Cuts the block name off the scope by searching from the end: in "class/memberdecl/" it is
    // found at 6, and the first six characters leave "class/". The page stays open, so a memberdef
    // block can follow.
    int i = m_scope.findRev(decl ? "memberdecl/" : "memberdef/");
    if (i != -1)
    {
      m_scope = m_scope.left(i);
      addEntry(new LayoutDocEntrySimple(decl ? LayoutDocEntry::MemberDeclEnd
                                             : LayoutDocEntry::MemberDefEnd));
    }
    break;
  }
  default:
    break;
  }
  return true;
}

// Creates the tab for a start tag and makes it the current level. Each call pushes exactly one
// flag onto m_tabEntered, on the error path too, because endNavEntry pops one for each end tag.
void LayoutParser::startNavEntry(const XmlAttributes &attrs)
{
  if (!m_navDefaultsBuilt)
  {
    m_navDefaults = buildNavEntryDefaults();
    m_navDefaultsBuilt = true;
  }
  QCString type = attrs.value("type");
  const NavEntryDefaults *row = nullptr;
  for (const NavEntryDefaults &d : m_navDefaults)
  {
    if (type == d.typeName)
    {
      row = &d;
      break;
    }
  }
  // A rejected tab is reported and does not become a level of its own. Valid tabs nested inside it
  // are attached to the tab around it, and the false flag keeps its end tag from leaving a level
  // that was never entered.
  if (row == nullptr || m_rootNav == nullptr)
  {
    if (type.isEmpty())
      err("%san entry tag within a navindex has no type attribute! Check your layout file!\n",
          str(where()));
    else
      err("%sthe type '%s' is not supported for the entry tag within a navindex! Check your "
          "layout file!\n",
          str(where()), type.data());
    m_tabEntered.push_back(false);
    return;
  }
  QCString baseFile = row->baseFile;
  QCString title = attrs.value("title");
  bool visible = elemIsVisible(attrs, true);
  if (title.isEmpty())
  {
    title = row->title;
    // The nested title applies when the current level is not the root, that is, when this tab sits
    // inside another one. A "files" tab at the top gets the general file title, and one inside
    // another tab gets the file list title. A type without a nested title keeps its normal one in
    // both places.
    if (m_rootNav != &m_target->root && !row->titleNested.isEmpty()) title = row->titleNested;
  }
  QCString intro = attrs.value("intro");
  if (intro.isEmpty()) intro = row->intro;
  QCString url = attrs.value("url");
  // The url attribute is used for user tabs and user groups alone. The other types keep their
  // fixed page name, because the index pages are written under it.
  if (row->kind == LayoutNavEntry::User && !url.isEmpty())
  {
    baseFile = url;
  }
  else if (row->kind == LayoutNavEntry::UserGroup)
  {
    // A group with a url leads there and uses up no number.
    if (!url.isEmpty())
    {
      baseFile = url;
    }
    else
    {
      QCString num;
      // The first group without a url becomes "usergroup0" and the next one "usergroup1". Since
      // the count goes on across documents, groups from two layout files cannot end up with the
      // same page name.
      num.setNum(m_userGroupCount++);
      baseFile += num;
    }
  }
  // the main page has no tab of its own to hide
  if (row->kind == LayoutNavEntry::MainPage) visible = true;
  // The constructor attaches the tab to the current level, which then owns it. Tabs read from here
  // on become its children until its end tag is met.
  m_rootNav = new LayoutNavEntry(m_rootNav, row->kind, visible, baseFile, title, intro);
  m_tabEntered.push_back(true);
}

// Goes back up one level, but only if the matching start tag created a tab. The flags form a
// stack, so nested valid and rejected tabs unwind in the right order.
void LayoutParser::endNavEntry()
{
  if (m_tabEntered.empty()) return;
  bool entered = m_tabEntered.back();
  m_tabEntered.pop_back();
  if (entered && m_rootNav) m_rootNav = m_rootNav->parent();
}

void LayoutParser::endNavIndex()
{
  m_scope = "";
  // The whole tree is searched, so a main page nested inside another tab counts as present. If
  // there is none, one is added as the last top-level tab, which means that a layout with a
  // navindex always has a main page entry.
  if (m_rootNav && !m_rootNav->find(LayoutNavEntry::MainPage))
  {
    // The result of new is not kept, because the constructor passes the object to its parent.
    new LayoutNavEntry(m_rootNav, LayoutNavEntry::MainPage, true, "index",
                       theTranslator->trMainPage(), QCString());
  }
}

// Only reports the problem. The failure reaches the manager through the return value of parse,
// which decides whether the document is used.
void LayoutParser::fatalError(int line, int column, const char *message)
{
  err("fatal: at line %d column %d of %s: %s\n", line, column, str(m_fileName), message);
}

bool LayoutParser::parse(const char *data, size_t len, const char *fileName,
                         LayoutDocManager::Store &target, bool partsSeen[LayoutDocManager::NrParts],
                         bool &navSeen)
{
  // The parser outlives each document, so all state left over from the previous one is reset here.
  // That includes a scope or open tabs that remain when an earlier document broke off in the
  // middle.
  m_fileName = fileName;
  m_target = &target;
  m_partsSeen = partsSeen;
  m_navSeen = &navSeen;
  m_scope = "";
  m_part = -1;
  m_rootNav = nullptr;
  m_tabEntered.clear();

  XmlReader reader;
  bool ok = reader.parse(*this, data, len);
  // The reader is local to this call and the target belongs to the caller, so pointers to them
  // must not survive in the long-lived parser.
  m_reader = nullptr;
  m_target = nullptr;
  m_rootNav = nullptr;
  return ok;
}

} // namespace

// ---------------------------------------------------------------------------------------
// the manager

static QCString builtInLayout()
{
  const ResourceData *r = findResource("layout_default.xml");
  return r ? QCString((const char *)r->data, (uint)r->size) : QCString();
}

LayoutDocManager::LayoutDocManager() : m_store(std::make_unique<Store>())
{
  // Forces the parser into existence together with the manager, so the translator must be set
  // before the first call of instance().
  LayoutParser::instance(); // registers the handlers and evaluates their default titles
}

LayoutDocManager::~LayoutDocManager() = default;

LayoutDocManager &LayoutDocManager::instance()
{
  static LayoutDocManager theInstance;
  return theInstance;
}

// Loads the built-in layout and must run before parse, which replaces only those parts that the
// user's file contains. Lists and tabs obtained earlier through docEntries or rootNavEntry are
// destroyed with the old store, so references to them must not be kept across this call.
void LayoutDocManager::init()
{
  // start from nothing, so that a layout read before leaves no trace
  m_store = std::make_unique<Store>();
  QCString text = builtInLayout();
  bool partsSeen[NrParts] = {};
  bool navSeen = false;
  LayoutParser::instance().parse(text.data(), text.length(), "layout_default.xml", *m_store,
                                 partsSeen, navSeen);
}

// Lays a user's file over the layout in effect. A page kind or tab tree present in the file
// replaces the current one as a whole, and one that is absent stays as it is. A file with only a
// class page, for example, leaves the tabs and the other pages untouched.
void LayoutDocManager::parse(FTextStream &t, const char *fileName)
{
  std::string bytes;
  // The bytes are read from the device behind the stream in blocks of up to 8192, until a read
  // returns zero or a negative count. A stream without a device leaves the buffer empty.
  if (QIODevice *dev = t.device())
  {
    char buf[8192];
    long long n;
    while ((n = dev->readBlock(buf, sizeof(buf))) > 0)
      bytes.append(buf, (size_t)n);
  }

  // Read into a scratch store, so that a file the reader gives up on leaves the layout whole.
  Store scratch;
  bool partsSeen[NrParts] = {};
  bool navSeen = false;
  if (!LayoutParser::instance().parse(bytes.data(), bytes.size(), fileName, scratch, partsSeen,
                                      navSeen))
  {
    warn_uncond("layout file '%s' is not used: the built-in layout stays in effect\n", fileName);
    return;
  }
  // The seen flag decides, not the length of the list, so that a page emptied on purpose is taken
  // over as empty.
  for (int p = 0; p < NrParts; p++)
    if (partsSeen[p]) m_store->entries[p] = std::move(scratch.entries[p]);
  if (navSeen)
  {
    LayoutNavEntry &root = m_store->root;
    root.clear();
    // Moving the children one by one through addChild also sets their parent to the root of the
    // live store. Moving the vector as a whole would leave them pointing at the scratch root,
    // which is gone when this function returns.
    for (auto &child : scratch.root.m_children)
      root.addChild(child.release());
    // The released slots hold null pointers by now, so clearing them deletes no tab that was
    // moved.
    scratch.root.clear();
  }
}

const LayoutDocManager::EntryList &LayoutDocManager::docEntries(LayoutPart part) const
{
  return m_store->entries[part];
}

// The pointer leads into the store and is valid until init replaces it. A later parse keeps the
// root object but may exchange its children.
LayoutNavEntry *LayoutDocManager::rootNavEntry() const
{
  return &m_store->root;
}

// The list takes ownership of the entry, which must come from new.
void LayoutDocManager::addEntry(LayoutPart part, LayoutDocEntry *e)
{
  m_store->entries[part].emplace_back(e);
}

void LayoutDocManager::clear(LayoutPart part)
{
  m_store->entries[part].clear();
}

// Writes the built-in layout, with the program version filled in, as a starting point for the
// user's own file. An existing file of that name is overwritten. False is returned only when the
// file cannot be opened; the result of the write itself is not examined.
bool writeDefaultLayoutFile(const char *fileName)
{
  QFile f(fileName);
  if (!f.open(IO_WriteOnly))
  {
    err("Failed to open file %s for writing!\n", fileName);
    return false;
  }
  QCString text = substitute(builtInLayout(), "$quorvexversion", versionString);
  f.writeBlock(text.data(), text.length());
  f.close();
  return true;
}
