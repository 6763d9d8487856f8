/*
 * Checks the answers a member gives about itself: its derived texts, linkability, visibility in
 * summaries and detailed sections, anchors, output file, constructor detection, virtualness,
 * copies, template instances and the merging of a declaration with its definition. The tests build
 * members with the fixture's helpers, attach containers that live in the test body, and then ask.
 * Some answers are cached in the member and cleared by its setters, so after a change from
 * outside, such as a global option, a setter has to run again before the new answer can be seen.
 * Where several containers are set, their order of precedence matters.
 */
#include <functional>
#include <set>
#include <string>

#include "entry.h"
#include "example.h"
#include "language.h"
#include "memberdef_fixture.h"
#include "membergroup.h"
#include "memberlist.h"
#include "quorvex.h"
#include "searchindex.h"
#include "taginfo.h"
#include "util.h"
#include "vhdldocgen.h"

using namespace memberdeffixture;

// ---------------------------------------------------------------------------------------
// construction and plain data

TEST_F(MemberTest, ConstructionDerivesTypeDeclarationAndFileKind)
{
  // The word "typedef" is cut from the type before the declaration is put together from type, name
  // and arguments, so "typedef int" and "Name" give "int Name". The variable below keeps the word,
  // since the rule depends on the member's kind and not on the text.
  auto td = member("typedef int", "Name", "", MemberType_Typedef);
  EXPECT_STREQ(td->typeString(), "int");
  EXPECT_STREQ(td->declaration(), "int Name");
  EXPECT_EQ(td->declArgumentList(), nullptr); // empty argument string: no list

  auto var = member("typedef int", "Name", "", MemberType_Variable);
  EXPECT_STREQ(var->typeString(), "typedef int"); // only typedefs lose the word

  // An empty type leaves no blank before the name. The argument text "(x)" is enough to produce a
  // declared argument list, although no list is passed in.
  auto noType = member("", "MACRO", "(x)", MemberType_Define);
  EXPECT_STREQ(noType->declaration(), "MACRO(x)");
  EXPECT_NE(noType->declArgumentList(), nullptr);

  // The file name alone makes this a D member. The extension is in upper case here and counts all
  // the same.
  auto d = member("void", "f", "()", MemberType_Function, Public, false, Member, nullptr,
                  nullptr, "Mod.D");
  EXPECT_TRUE(d->isDMember());
  EXPECT_FALSE(member("void", "f", "()")->isDMember());
  EXPECT_TRUE(d->isDocsForDefinition());
  // The value -1 stands for a member that is in no user group.
  EXPECT_EQ(d->getMemberGroupId(), -1);
}

// The member makes its own copies of both lists. The test changes the caller's list after
// construction and expects the member to report "int" still, so callers are free to alter or drop
// their lists once the member exists.
TEST_F(MemberTest, ArgumentListsAreCopiedNotShared)
{
  auto tal = args({"class"});
  auto al = args({"int"});
  auto md = member("void", "f", "(int a)", MemberType_Function, Public, false, Member, tal.get(),
                   al.get());
  al->at(0)->type = "changed";
  ASSERT_NE(md->argumentList(), nullptr);
  EXPECT_NE(md->argumentList(), al.get());
  EXPECT_EQ(md->argumentList()->at(0)->type, "int");
  ASSERT_NE(md->templateArguments(), nullptr);
  EXPECT_EQ(md->templateArguments()->count(), 1u);
}

// The line count is the number of line breaks left after white space at the end is cut, not the
// number of lines of text. An initializer is shown only while this count is below the limit, which
// comes from MAX_INITIALIZER_LINES unless the member has a limit of its own.
TEST_F(MemberTest, InitializerTrimmingAndLineLimits)
{
  auto md = member("int", "x", "", MemberType_Variable);
  md->setInitializer("= 1\n \t");
  EXPECT_EQ(md->initializer(), "= 1");
  EXPECT_EQ(md->initializerLines(), 0);
  EXPECT_TRUE(md->hasOneLineInitializer());
  EXPECT_FALSE(md->hasMultiLineInitializer());

  // White space alone is trimmed to nothing, and an empty initializer must not pass for a one-line
  // one.
  md->setInitializer(" \n\t ");
  EXPECT_TRUE(md->initializer().isEmpty());
  EXPECT_FALSE(md->hasOneLineInitializer());

  md->setInitializer("{\n1,\n2\n}");
  // The text "{", "1,", "2", "}" has 3 breaks between its 4 lines. With the fixture's limit of 30
  // it is shown; with a limit of 3 it is not, since 3 is not below 3.
  EXPECT_EQ(md->initializerLines(), 3);
  EXPECT_TRUE(md->hasMultiLineInitializer());
  md->setMaxInitLines(3); // a limit reached hides the initializer
  EXPECT_FALSE(md->hasMultiLineInitializer());
  md->setMaxInitLines(-1); // keeps the earlier per-member limit
  EXPECT_FALSE(md->hasMultiLineInitializer());

  // A global limit of 0 hides even a one-line initializer, as its count of 0 is not below 0. The
  // member's own limit of 1 then overrides the global one.
  Config_getInt("MAX_INITIALIZER_LINES") = 0;
  auto z = member("int", "y", "", MemberType_Variable);
  z->setInitializer("= 1");
  EXPECT_FALSE(z->hasOneLineInitializer());
  z->setMaxInitLines(1);
  EXPECT_TRUE(z->hasOneLineInitializer());
}

// The specifiers form a bit mask. setMemberSpecifiers replaces the whole mask, while
// mergeMemberSpecifiers adds to it. Readonly therefore joins Inline and Published, and setting
// Final later removes Inline.
TEST_F(MemberTest, KindAndSpecifierPredicates)
{
  auto md = member("int", "x", "", MemberType_Variable);
  md->setMemberSpecifiers(Entry::Inline | Entry::Published);
  md->mergeMemberSpecifiers(Entry::Readonly);
  EXPECT_TRUE(md->isInline());
  EXPECT_TRUE(md->isPublished());
  EXPECT_TRUE(md->isReadonly());
  EXPECT_FALSE(md->isExplicit());
  EXPECT_FALSE(md->isFunctionPtr());
  // A variable is known as a function pointer by its argument text. In a declaration such as int
  // (*x)(int), the part after the name is ")(int)", and it is this closing parenthesis in front
  // that tells the two apart.
  md->setArgsString(")(int)");
  EXPECT_TRUE(md->isFunctionPtr());
  md->setMemberSpecifiers(Entry::Final);
  EXPECT_FALSE(md->isInline());
  EXPECT_TRUE(md->isFinal());
}

// The same overriding member is inserted twice, and both the member's list and that of its
// template master must end up with one entry. Callers may therefore report an override repeatedly
// without checking first.
TEST_F(MemberTest, ReimplementersAndExamplesKeepNoDuplicates)
{
  auto base = member("void", "f", "()");
  auto master = member("void", "f", "()");
  auto over = member("void", "f", "()");
  base->setTemplateMaster(master.get());
  base->insertReimplementedBy(over.get());
  base->insertReimplementedBy(over.get());
  ASSERT_NE(base->reimplementedBy(), nullptr);
  EXPECT_EQ(base->reimplementedBy()->count(), 1u);
  ASSERT_NE(master->reimplementedBy(), nullptr); // also reaches the template's member
  EXPECT_EQ(master->reimplementedBy()->count(), 1u);

  EXPECT_FALSE(base->hasExamples());
  EXPECT_TRUE(base->addExample("a1", "ex.cpp", "ex_8cpp"));
  // Examples are keyed by name. The second "ex.cpp" is refused although its anchor and file
  // differ, the return value says so, and the first anchor stays in place.
  EXPECT_FALSE(base->addExample("other", "ex.cpp", "other_file"));
  EXPECT_TRUE(base->addExample("a2", "Alpha.cpp", "alpha"));
  EXPECT_TRUE(base->hasExamples());
  EXPECT_EQ(base->getExamples()->count(), 2u);
  EXPECT_EQ(base->getExamples()->find("ex.cpp")->anchor, "a1");
  EXPECT_EQ(base->getExamples()->at(0)->name, "Alpha.cpp"); // name order, case ignored
}

// The question is answered through the class of each recorded override: that class itself counts,
// and so does a class derived from it. Here sub has no override of its own but has derived as a
// base, so it is covered, while other is unrelated. Without a list, or for a null class, the
// answer is false.
TEST_F(MemberTest, ReimplementedByFollowsDerivedClasses)
{
  TestClass baseCls("B"), derived("D"), other("O"), sub("S");
  sub.bases.push_back(&derived);
  auto base = member("void", "f", "()");
  auto over = member("void", "f", "()");
  over->setMemberClass(&derived);
  EXPECT_FALSE(base->isReimplementedBy(&derived)); // no list yet
  base->insertReimplementedBy(over.get());
  EXPECT_TRUE(base->isReimplementedBy(&derived));
  EXPECT_TRUE(base->isReimplementedBy(&sub));
  EXPECT_FALSE(base->isReimplementedBy(&other));
  EXPECT_FALSE(base->isReimplementedBy(nullptr));
}

// A member can stand in sections of several containers at once, so the list is stored per
// container. Asking for a container that was not registered, or for null, gives null, and a second
// registration must not disturb the first.
TEST_F(MemberTest, SectionListsAreFoundPerContainer)
{
  TestClass a("A"), b("B");
  MemberList la(MemberListType_enumFields), lb(MemberListType_enumFields);
  auto md = member("int", "x", "", MemberType_Variable);
  EXPECT_EQ(md->getSectionList(&a), nullptr);
  md->setSectionList(&a, &la);
  md->setSectionList(&b, &lb);
  EXPECT_EQ(md->getSectionList(&a), &la);
  EXPECT_EQ(md->getSectionList(&b), &lb);
  EXPECT_EQ(md->getSectionList(nullptr), nullptr);
}

// The text is passed by reference, and a direction that is found is cut from it. Blanks inside the
// brackets are dropped and letters lowered, so "[ in ,OUT] text" returns "[in,out]" and leaves "
// text" with its leading blank. Brackets with another word, or a direction later in the text,
// change nothing and return a null string.
TEST(ExtractDirection, BracketedDirectionAtTheStartOnly)
{
  struct Case
  {
    const char *docs, *direction, *rest;
  } cases[] = {
      {"[ in ,OUT] text", "[in,out]", " text"},
      {"[in] value", "[in]", " value"},
      {"[out]x", "[out]", "x"},
      {"[xyz] text", nullptr, "[xyz] text"},
      {"text [in]", nullptr, "text [in]"},
  };
  for (const Case &c : cases)
  {
    QCString docs = c.docs;
    QCString dir = extractDirection(docs);
    if (c.direction)
      EXPECT_EQ(dir, c.direction) << c.docs;
    else
      EXPECT_TRUE(dir.isNull()) << c.docs;
    EXPECT_EQ(docs, c.rest) << c.docs;
  }
}

// ---------------------------------------------------------------------------------------
// linkability

TEST_F(MemberTest, LinkabilityMatrix)
{
  // One way to place and document a member, with the expected answer. The setup runs on a fresh
  // member each time, so that no cached answer or container from an earlier case can take part.
  struct Case
  {
    const char *what;
    std::function<void(MemberDef &)> setup;
    bool extractStatic;
    bool expected;
  };
  // The flag given to each container is its own linkability. A group decides in place of the
  // class: a linkable group makes a member of a hidden class linkable, and a group that is not
  // linkable blocks a member of a class that is.
  TestClass linkCls("C"), hiddenCls("H", false);
  TestFile linkFile, unlinkFile(false);
  TestNamespace unlinkNs(false);
  TestGroup linkGroup, unlinkGroup(false);
  auto documented = [](MemberDef &md) { md.setBriefDescription("Brief.", "a.h", 1); };

  const Case cases[] = {
      {"documented class member", [&](MemberDef &md) { documented(md); md.setMemberClass(&linkCls); },
       false, true},
      {"undocumented", [&](MemberDef &md) { md.setMemberClass(&linkCls); }, false, false},
      {"hidden though documented",
       [&](MemberDef &md) { documented(md); md.setMemberClass(&linkCls); md.setHidden(true); },
       false, false},
      {"class not linkable",
       [&](MemberDef &md) { documented(md); md.setMemberClass(&hiddenCls); }, false, false},
      {"class not linkable but linkable group",
       [&](MemberDef &md) {
         documented(md);
         md.setMemberClass(&hiddenCls);
         md.setGroupDef(&linkGroup, Grouping::GROUPING_INGROUP, "a.h", 1, true);
       },
       false, true},
      {"group not linkable",
       [&](MemberDef &md) {
         documented(md);
         md.setMemberClass(&linkCls);
         md.setGroupDef(&unlinkGroup, Grouping::GROUPING_INGROUP, "a.h", 1, true);
       },
       false, false},
      {"undocumented but from a tag file",
       [&](MemberDef &md) { md.setMemberClass(&linkCls); md.setReference("other.tag"); }, false,
       true},
      {"namespace not linkable",
       [&](MemberDef &md) { documented(md); md.setNamespace(&unlinkNs); md.setFileDef(&linkFile); },
       false, false},
      {"related member in a namespace that is not linkable",
       [&](MemberDef &md) {
         documented(md);
         // Being related exempts the member from the check of its namespace and its file alike.
         // Neither is linkable in this case, and the member still is.
         md.makeRelated();
         md.setNamespace(&unlinkNs);
         md.setFileDef(&unlinkFile);
       },
       false, true},
      {"file not linkable",
       [&](MemberDef &md) { documented(md); md.setFileDef(&unlinkFile); }, false, false},
      {"file function", [&](MemberDef &md) { documented(md); md.setFileDef(&linkFile); }, false,
       true},
  };
  for (const Case &c : cases)
  {
    Config_getBool("EXTRACT_STATIC") = c.extractStatic;
    auto md = member("void", "f", "()");
    c.setup(*md);
    EXPECT_EQ(md->isLinkableInProject(), c.expected) << c.what;
    // The wider question also accepts a member with a reference to a tag file, so it must hold
    // wherever the narrower one does.
    EXPECT_EQ(md->isLinkable(), c.expected || md->isReference()) << c.what;
  }
}

TEST_F(MemberTest, AnonymousAndStaticMembers)
{
  TestFile file;
  // The name "@1" has the form given to entities without a name. Such a member is not linkable
  // even with a documentation text and a linkable file.
  auto anon = member("int", "@1", "", MemberType_Variable);
  anon->setBriefDescription("Brief.", "a.h", 1);
  anon->setFileDef(&file);
  EXPECT_FALSE(anon->isLinkableInProject());

  // static file functions need EXTRACT_STATIC; read afresh after the cache is cleared
  auto st = member("void", "f", "()", MemberType_Function, Public, true);
  st->setBriefDescription("Brief.", "a.h", 1);
  st->setFileDef(&file);
  EXPECT_FALSE(st->isLinkableInProject());
  Config_getBool("EXTRACT_STATIC") = true;
  // The same file is attached a second time for its side effect alone: the setter clears the
  // stored answer. Without it the false from before the option was changed would be returned
  // again.
  st->setFileDef(&file);
  EXPECT_TRUE(st->isLinkableInProject());

  TestClass cls("C");
  Config_getBool("EXTRACT_STATIC") = false;
  auto stMember = member("void", "g", "()", MemberType_Function, Public, true);
  stMember->setBriefDescription("Brief.", "a.h", 1);
  stMember->setMemberClass(&cls);
  EXPECT_TRUE(stMember->isLinkableInProject()); // static class members are always shown
}

// With EXTRACT_PRIVATE off, private protection removes the variable from links and from the
// summary. The friend is built just as private and documented, and passes both checks.
TEST_F(MemberTest, PrivateMembersOnlyWhenFriendsOrExtracted)
{
  TestClass cls("C");
  auto priv = member("int", "x", "", MemberType_Variable, Private);
  auto fr = member("friend void", "g", "()", MemberType_Friend, Private);
  for (MemberDef *md : {priv.get(), fr.get()})
  {
    md->setBriefDescription("Brief.", "a.h", 1);
    md->setMemberClass(&cls);
  }
  EXPECT_FALSE(priv->isLinkableInProject());
  EXPECT_TRUE(fr->isLinkableInProject());
  EXPECT_FALSE(priv->isBriefSectionVisible());
  EXPECT_TRUE(fr->isBriefSectionVisible());

  // a public value of a private enum is as hidden as its enum; a public enum's is shown
  for (Protection enumProt : {Private, Public})
  {
    auto en = member("", "OpCode", "", MemberType_Enumeration, enumProt);
    auto value = member("", "Reply", "", MemberType_EnumValue);
    value->setBriefDescription("Brief.", "a.h", 1);
    value->setMemberClass(&cls);
    // The value is created public in both rounds, so the enum's protection is the only thing that
    // changes. This link is what lets the value see it, and the enum has to stay alive while the
    // value is asked.
    value->setEnumScope(en.get());
    EXPECT_EQ(value->isLinkableInProject(), enumProt == Public) << enumProt;
  }
}

// Each query stores its result, so each setter that can change the result has to clear it. The
// steps are chosen to flip the answer every time: undocumented is false, documented true, private
// false, friend true. A setter that forgot to clear the store would show up as a repeated answer.
TEST_F(MemberTest, LinkabilityCacheIsClearedBySetters)
{
  TestClass cls("C");
  auto md = member("void", "f", "()");
  md->setMemberClass(&cls);
  EXPECT_FALSE(md->isLinkableInProject());
  md->setDocumentation("Details.", "a.h", 2);
  EXPECT_TRUE(md->isLinkableInProject());
  md->setProtection(Private);
  EXPECT_FALSE(md->isLinkableInProject());
  md->setMemberType(MemberType_Friend);
  EXPECT_TRUE(md->isLinkableInProject());

  // an instance member asks the template's member
  auto master = member("void", "f", "()");
  master->setMemberClass(&cls);
  auto inst = member("void", "f", "()");
  inst->setMemberClass(&cls);
  inst->setTemplateMaster(master.get());
  EXPECT_FALSE(inst->isLinkableInProject());
  master->setBriefDescription("Brief.", "a.h", 1);
  // The brief was added to the master, which does not touch what inst has stored. Attaching the
  // same master again clears that store, and the next query asks the master anew.
  inst->setTemplateMaster(master.get());
  EXPECT_TRUE(inst->isLinkableInProject());
}

// Documentation can also come from the parts of a member: an enum counts as documented when one of
// its values is, and a function when one of its parameters is, even if neither has a text of its
// own.
TEST_F(MemberTest, DocumentedEnumValuesAndParametersCountAsDocumentation)
{
  auto en = member("", "E", "", MemberType_Enumeration);
  EXPECT_FALSE(en->hasDocumentation());
  en->setDocumentedEnumValues(true);
  EXPECT_TRUE(en->hasDocumentation());

  auto al = args({"int"});
  // Must be set before the member is built, because the constructor copies the list and later
  // changes to it do not arrive.
  al->at(0)->docs = "the value";
  auto fn = member("void", "f", "(int a)", MemberType_Function, Public, false, Member, nullptr,
                   al.get());
  EXPECT_TRUE(fn->hasDocumentation());
}

// ---------------------------------------------------------------------------------------
// summaries and detailed sections

TEST_F(MemberTest, DeclarationSummaryFilters)
{
  // The class name makes the functions named Foo constructors and the one named ~Foo a destructor.
  // Left undocumented, a destructor or a constructor that takes nothing, or just void, gets no
  // row. A constructor that takes int keeps its row until HIDE_UNDOC_MEMBERS is on.
  TestClass cls("Foo");
  struct Case
  {
    const char *what, *type, *name;
    MemberType mt;
    std::initializer_list<const char *> argTypes;
    // False for withArgs passes no list at all, which is not the same as an empty one: the
    // constructor without a list stays in the summary, the one with an empty list does not. The
    // option for friend compounds looks at the type, so "friend class" is hidden and "friend void"
    // stays.
    bool withArgs, hideUndoc, hideFriendCompounds, expected;
  } cases[] = {
      {"undocumented default constructor", "", "Foo", MemberType_Function, {}, true, false, false,
       false},
      {"undocumented constructor taking void", "", "Foo", MemberType_Function, {"void"}, true,
       false, false, false},
      {"undocumented destructor", "", "~Foo", MemberType_Function, {}, true, false, false, false},
      {"undocumented constructor taking int", "", "Foo", MemberType_Function, {"int"}, true, false,
       false, true},
      {"same with HIDE_UNDOC_MEMBERS", "", "Foo", MemberType_Function, {"int"}, true, true, false,
       false},
      {"constructor without argument list", "", "Foo", MemberType_Function, {}, false, false,
       false, true},
      {"undocumented plain function", "void", "f", MemberType_Function, {}, true, false, false,
       true},
      {"friend class hidden", "friend class", "Bar", MemberType_Friend, {}, false, false, true,
       false},
      {"friend function stays", "friend void", "g", MemberType_Friend, {}, false, false, true, true},
      {"friend class without the option", "friend class", "Bar", MemberType_Friend, {}, false,
       false, false, true},
  };
  for (const Case &c : cases)
  {
    Config_getBool("HIDE_UNDOC_MEMBERS") = c.hideUndoc;
    Config_getBool("HIDE_FRIEND_COMPOUNDS") = c.hideFriendCompounds;
    auto al = args(c.argTypes);
    auto md = member(c.type, c.name, "()", c.mt, Public, false, Member, nullptr,
                     c.withArgs ? al.get() : nullptr);
    md->setMemberClass(&cls);
    EXPECT_EQ(md->isBriefSectionVisible(), c.expected) << c.what;
  }
}

TEST_F(MemberTest, DeclarationSummaryStaticAnonymousAndHidden)
{
  TestFile file;
  auto st = member("void", "f", "()", MemberType_Function, Public, true);
  st->setFileDef(&file);
  EXPECT_FALSE(st->isBriefSectionVisible());
  // The answer changes here without a setter in between. Unlike linkability, visibility in the
  // summary is worked out from the current options at each call.
  Config_getBool("EXTRACT_STATIC") = true;
  EXPECT_TRUE(st->isBriefSectionVisible());

  auto anon = member("int", "x", "", MemberType_Variable);
  anon->setFromAnonymousScope(true);
  EXPECT_FALSE(anon->isBriefSectionVisible());

  auto hidden = member("int", "y", "", MemberType_Variable);
  hidden->setHidden(true);
  EXPECT_FALSE(hidden->isBriefSectionVisible());

  // HIDE_UNDOC_MEMBERS with neither brief descriptions nor a detailed text hides the row
  Config_getBool("HIDE_UNDOC_MEMBERS") = true;
  Config_getBool("BRIEF_MEMBER_DESC") = false;
  Config_getBool("REPEAT_BRIEF") = false;
  auto briefOnly = member("int", "z", "", MemberType_Variable);
  briefOnly->setBriefDescription("Brief.", "a.h", 1);
  EXPECT_FALSE(briefOnly->isBriefSectionVisible());
  briefOnly->setDocumentation("Details.", "a.h", 2);
  EXPECT_TRUE(briefOnly->isBriefSectionVisible());
}

// With HIDE_UNDOC_MEMBERS on, an undocumented member would lose its row. The record of its user
// group can save it, if that record has a header or a text. An id without a record, or no group at
// all, gives no such protection.
TEST_F(MemberTest, UndocumentedMemberOfADocumentedUserGroupKeepsItsRow)
{
  Config_getBool("HIDE_UNDOC_MEMBERS") = true;
  struct Case
  {
    const char *what;
    int grpId; // the member's group; the dictionary holds a record for id 7 only
    const char *header, *doc;
    bool expected;
  } cases[] = {
      {"group with a header", 7, "Accessors", "", true},
      {"group with a text", 7, "", "About these.", true},
      {"group with neither", 7, "", "", false},
      {"group without a record", 8, "Accessors", "About these.", false},
      {"no group", -1, "Accessors", "About these.", false},
  };
  for (const Case &c : cases)
  {
    SIntDict<MemberGroupInfo> infos;
    infos.setAutoDelete(true);
    auto *info = new MemberGroupInfo;
    info->header = c.header;
    info->doc = c.doc;
    infos.append(7, info); // the dictionary owns it
    // The global pointer refers to a dictionary local to this turn of the loop, so it has to be
    // reset before the turn ends. Otherwise later members would look up their group in a destroyed
    // object.
    Quorvex::memGrpInfoDict = &infos;
    auto md = member("int", "x", "", MemberType_Variable);
    md->setMemberGroupId(c.grpId);
    EXPECT_EQ(md->isBriefSectionVisible(), c.expected) << c.what;
    Quorvex::memGrpInfoDict = nullptr;
  }
}

// Lists what earns a member a detailed section. A brief text alone is not enough for a variable
// unless ALWAYS_DETAILED_SEC is on. The initializer with 2 line breaks counts as multi-line and is
// below the limit of 30. Hiding the member overrides its detailed text.
TEST_F(MemberTest, DetailedSectionLinkableReasons)
{
  struct Case
  {
    const char *what;
    std::function<void(MemberDef &)> setup;
    bool expected;
  };
  const Case cases[] = {
      {"nothing", [](MemberDef &) {}, false},
      {"EXTRACT_ALL", [](MemberDef &) { Config_getBool("EXTRACT_ALL") = true; }, true},
      {"detailed text", [](MemberDef &md) { md.setDocumentation("Details.", "a.h", 1); }, true},
      {"in-body text", [](MemberDef &md) { md.setInbodyDocumentation("Body.", "a.c", 5); }, true},
      {"brief only", [](MemberDef &md) { md.setBriefDescription("Brief.", "a.h", 1); }, false},
      {"brief with ALWAYS_DETAILED_SEC",
       [](MemberDef &md) {
         Config_getBool("ALWAYS_DETAILED_SEC") = true;
         md.setBriefDescription("Brief.", "a.h", 1);
       },
       true},
      {"multi-line initializer", [](MemberDef &md) { md.setInitializer("{\n1\n}"); }, true},
      {"attribute specifier", [](MemberDef &md) { md.setMemberSpecifiers(Entry::Attribute); },
       true},
      {"hidden detailed text",
       [](MemberDef &md) {
         md.setDocumentation("Details.", "a.h", 1);
         md.setHidden(true);
       },
       false},
  };
  for (const Case &c : cases)
  {
    // Some setups change global options, so each case starts again from the fixture's values.
    // Without this, EXTRACT_ALL from the second case would still be on for those that follow and
    // turn the false ones true.
    SetUp();
    auto md = member("int", "x", "", MemberType_Variable);
    c.setup(*md);
    EXPECT_EQ(md->isDetailedSectionLinkable(), c.expected) << c.what;
  }

  auto value = member("", "V", "", MemberType_EnumValue);
  value->setBriefDescription("Brief.", "a.h", 1);
  EXPECT_TRUE(value->isDetailedSectionLinkable()); // enumeration values with a brief text
}

// The first flag says that a group's page is being written, the second that a file's page is. A
// grouped member leaves its details to the group's page, until SEPARATE_MEMBER_PAGES makes them
// visible for the other pages too.
TEST_F(MemberTest, DetailedSectionOnPages)
{
  TestGroup grp;
  TestNamespace ns;
  auto grouped = member("int", "x", "", MemberType_Variable);
  grouped->setDocumentation("Details.", "a.h", 1);
  grouped->setGroupDef(&grp, Grouping::GROUPING_INGROUP, "a.h", 1, true);
  EXPECT_FALSE(grouped->isDetailedSectionVisible(false, false));
  EXPECT_TRUE(grouped->isDetailedSectionVisible(true, false));
  Config_getBool("SEPARATE_MEMBER_PAGES") = true;
  EXPECT_TRUE(grouped->isDetailedSectionVisible(false, false));

  auto inNs = member("int", "y", "", MemberType_Variable);
  inNs->setDocumentation("Details.", "a.h", 1);
  inNs->setNamespace(&ns);
  EXPECT_TRUE(inNs->isDetailedSectionVisible(false, false));
  EXPECT_FALSE(inNs->isDetailedSectionVisible(false, true)); // on its namespace's page only

  auto external = member("int", "z", "", MemberType_Variable);
  external->setDocumentation("Details.", "a.h", 1);
  // The reference marks the member as coming from a tag file, so its details are not written here
  // even though it has a detailed text.
  external->setReference("other.tag");
  EXPECT_FALSE(external->isDetailedSectionVisible(false, false));

  TestClass simple("S");
  simple.simple = true;
  auto field = member("int", "w", "", MemberType_Variable);
  field->setMemberClass(&simple);
  // The field has no documentation at all. It gets a detailed section only because its class is
  // simple and INLINE_SIMPLE_STRUCTS is on; either one by itself does not suffice.
  EXPECT_FALSE(field->isDetailedSectionVisible(false, false));
  Config_getBool("INLINE_SIMPLE_STRUCTS") = true;
  EXPECT_TRUE(field->isDetailedSectionVisible(false, false));
}

// ---------------------------------------------------------------------------------------
// anchors, output files, references and names

TEST_F(MemberTest, AnchorsAreDigestsOfTheSignature)
{
  // An anchor is the letter "a" and the 32 hex digits of an MD5 digest, 33 characters in all. The
  // expected values are written out in full, because a change in the hashed text would move the
  // target of every link to such a member.
  auto f = member("int", "f", "");
  f->setAnchor();
  EXPECT_EQ(f->anchor(), "a8fa14cdd754f91cc6554c9e71929cce7"); // MD5 of "f"
  EXPECT_EQ(f->anchor().length(), 33u);

  auto withDef = member("int", "f", "(int a)");
  withDef->setDefinition("int f(int a)");
  withDef->setAnchor();
  EXPECT_EQ(withDef->anchor(), "a96a39121e2a325124b341de2c0fa1e9e");

  // Neither overload has a definition set, so their argument texts have to keep the two anchors
  // apart.
  auto intOverload = member("int", "f", "(int a)");
  auto dblOverload = member("int", "f", "(double a)");
  intOverload->setAnchor();
  dblOverload->setAnchor();
  EXPECT_EQ(intOverload->anchor(), "a76d527df831a05901ec2c4903946002f");
  EXPECT_EQ(dblOverload->anchor(), "a9882b646efb5b80cb7bff2f68581a101");

  // Two template parameters put "2:" in front of the hashed text, so the template gets another
  // anchor than the plain f(int a) above.
  auto tal = args({"class", "class"});
  auto templ = member("int", "f", "(int a)", MemberType_Function, Public, false, Member, tal.get());
  templ->setAnchor();
  EXPECT_EQ(templ->anchor(), "aa13faae4670865000b15e9b83f95e52b"); // of "2:f(int a)"
}

TEST_F(MemberTest, AnchorsOfOverloadsThatShareTheirArgumentText)
{
  // a VHDL subprogram's argument text names its parameters only; their types tell it apart
  auto integers = args({" integer"});
  auto naturals = args({" natural"});
  struct Case
  {
    SrcLangExt lang;
    uint64_t spec;
    // Whether the parameter types enter the digest. Both members have the same name and the same
    // argument text "a,", so only " integer" against " natural" can separate them. This happens
    // for VHDL functions and procedures; for a VHDL signal and for C++ the lists are ignored and
    // the anchors are equal.
    bool distinct;
  };
  const Case cases[] = {{SrcLangExt_VHDL, VhdlDocGen::FUNCTION, true},
                        {SrcLangExt_VHDL, VhdlDocGen::PROCEDURE, true},
                        {SrcLangExt_VHDL, VhdlDocGen::SIGNAL, false},
                        {SrcLangExt_Cpp, 0, false}};
  for (const Case &c : cases)
  {
    auto a = member("integer", "f", "a,", MemberType_Function, Public, false, Member, nullptr,
                    integers.get());
    auto b = member("integer", "f", "a,", MemberType_Function, Public, false, Member, nullptr,
                    naturals.get());
    for (MemberDef *md : {a.get(), b.get()})
    {
      md->setLanguage(c.lang);
      // Language and specifiers have to be set before setAnchor, which looks at them to decide
      // whether the types are hashed.
      md->setMemberSpecifiers(c.spec);
      md->setAnchor();
    }
    EXPECT_EQ(a->anchor() != b->anchor(), c.distinct) << c.lang << " " << c.spec;
  }
  auto plain = member("int", "f", "");
  plain->setLanguage(SrcLangExt_Cpp);
  plain->setAnchor();
  EXPECT_EQ(plain->anchor(), "a8fa14cdd754f91cc6554c9e71929cce7"); // still the MD5 of "f"

  // another anchor for a member whose page holds its anchor already: its template parameters
  // tell apart templates that differ in them alone, a counter the rest; each the same again
  auto threeAry = args({"typename", "CanParse3ary< T >"});
  auto fourAry = args({"typename", "CanParse4ary< T >"});
  auto t3 =
      member("", "Arg", "(T *ptr)", MemberType_Function, Public, false, Member, threeAry.get());
  auto t4 =
      member("", "Arg", "(T *ptr)", MemberType_Function, Public, false, Member, fourAry.get());
  // Three members with three variants each make nine anchors. One is passed over, since t4 and t3
  // share their text at variant 0, and the other eight must all differ from each other.
  std::set<std::string> seen;
  for (MemberDef *md : {t3.get(), t4.get(), plain.get()})
    for (int variant : {0, 1, 2})
    {
      md->setAnchor(variant);
      std::string anchor = md->anchor().str();
      // Asking again for the same variant must give the same anchor, so the result may depend on
      // the number alone and not on the previous anchor or on how often the method was called.
      md->setAnchor(variant);
      EXPECT_EQ(md->anchor().str(), anchor);
      if (variant == 0 && md == t4.get()) continue; // of the same text as t3's
      EXPECT_TRUE(seen.insert(anchor).second) << md->name() << " " << variant;
    }
  // Without a variant both templates come back to their common anchor, even after other variants
  // have been set on them.
  t4->setAnchor();
  t3->setAnchor();
  EXPECT_EQ(t3->anchor(), t4->anchor());
}

TEST_F(MemberTest, AnchorPrefixesForGroupsEnumsAndAliases)
{
  TestGroup grp;
  auto g = member("int", "f", "");
  g->setAnchor();
  // The group is set after the anchor here, and "g" is put in front of the anchor already present:
  // "g" followed by "a8fa14cd" and so on.
  g->setGroupDef(&grp, Grouping::GROUPING_INGROUP, "a.h", 1, true);
  EXPECT_EQ(g->anchor(), "ga8fa14cdd754f91cc6554c9e71929cce7");

  auto groupMember = member("int", "g", "");
  groupMember->setAnchor();
  // With a member of the group as the last argument, g takes over that member's anchor as it is,
  // without the letter for groups in front. The expected text is the anchor of the name "g".
  g->setGroupDef(&grp, Grouping::GROUPING_INGROUP, "a.h", 1, true, groupMember.get());
  EXPECT_EQ(g->anchor(), "ab2f5ff47436671b6e533d8dc3614845d");
  EXPECT_FALSE(g->hasOwnAnchor()); // the member its group shows stands for it
  EXPECT_TRUE(groupMember->hasOwnAnchor());

  auto enumeration = member("", "g", "", MemberType_Enumeration);
  enumeration->setAnchor();
  auto value = member("", "f", "", MemberType_EnumValue);
  value->setAnchor();
  // The value's anchor becomes that of its enum followed by its own, 33 and 33 characters. Both
  // are set before this call, so that there is something to join. In this way values of the same
  // name in different enums stay apart.
  value->setEnumScope(enumeration.get());
  EXPECT_EQ(value->anchor(), "ab2f5ff47436671b6e533d8dc3614845d" "a8fa14cdd754f91cc6554c9e71929cce7");

  auto alias = member("int", "h", "");
  alias->setGroupAlias(groupMember.get());
  EXPECT_EQ(alias->anchor(), groupMember->anchor());
  EXPECT_FALSE(alias->hasOwnAnchor());

  // a grouped member from a tag file keeps the anchor of its record
  auto tagged = member("int", "t", "");
  // Holds the tag file, the page and the anchor in this order. The checks below read the first and
  // the last of them back unchanged.
  TagInfo ti{"ext.tag", "page.html", "abc"};
  tagged->setTagInfo(&ti);
  tagged->setGroupDef(&grp, Grouping::GROUPING_INGROUP, "a.h", 1, true);
  EXPECT_EQ(tagged->anchor(), "abc");
  EXPECT_EQ(tagged->getReference(), "ext.tag");
  EXPECT_FALSE(tagged->hasOwnAnchor());
}

// The containers are added from the weakest to the strongest, and each one takes over the output
// file from the one before: file, namespace, class, group. Nothing is removed in between, so the
// result shows the order of precedence and not which containers are set.
TEST_F(MemberTest, OutputFileAndReferenceComeFromTheFirstContainer)
{
  TestGroup grp;
  TestClass cls("C", true, "classC");
  TestNamespace ns;
  TestFile file;
  auto md = member("int", "x", "", MemberType_Variable);
  md->setAnchor();
  md->setFileDef(&file);
  EXPECT_EQ(md->getOutputFileBase(), "a_8c");
  md->setNamespace(&ns);
  EXPECT_EQ(md->getOutputFileBase(), "namespacens");
  md->setMemberClass(&cls);
  EXPECT_EQ(md->getOutputFileBase(), "classC");
  md->setGroupDef(&grp, Grouping::GROUPING_INGROUP, "a.h", 1, true);
  EXPECT_EQ(md->getOutputFileBase(), "group__grp");

  cls.setReference("cls.tag");
  EXPECT_TRUE(md->getReference().isEmpty()); // the group comes first and has none
  auto inClass = member("int", "y", "", MemberType_Variable);
  inClass->setMemberClass(&cls);
  EXPECT_EQ(inClass->getReference(), "cls.tag");

  Config_getBool("SEPARATE_MEMBER_PAGES") = true;
  auto enumeration = member("", "E", "", MemberType_Enumeration);
  enumeration->setAnchor();
  auto value = member("", "V", "", MemberType_EnumValue);
  value->setMemberClass(&cls);
  value->setEnumScope(enumeration.get());
  // With separate pages a value still has no page of its own. It leads to the page of its enum,
  // named after the class's file, an underscore and the enum's anchor.
  EXPECT_EQ(value->getOutputFileBase(), "classC_" + enumeration->anchor());

  TagInfo ti{"ext.tag", "ext_page.html", "a1"};
  auto tagged = member("int", "t", "", MemberType_Variable);
  tagged->setTagInfo(&ti);
  // The page of a tag record is stored with its extension, and ".html" is cut off, because callers
  // expect a base name to which an extension can be added.
  EXPECT_EQ(tagged->getOutputFileBase(), "ext_page");
}

// A member without group, class, namespace or file has no page to name. It reports this on stderr
// with its name and returns a fixed base, so the caller gets a usable string in place of a null or
// empty one.
TEST_F(MemberTest, MemberWithoutContainerGetsDummyFile)
{
  testing::internal::CaptureStderr();
  auto md = member("int", "lost", "", MemberType_Variable);
  EXPECT_EQ(md->getOutputFileBase(), "dummy");
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("member lost does not belong to any container"), std::string::npos) << out;
}

// It is the language of the class that makes these Objective-C methods, as the members are given
// none themselves. A static method gets "+" and the others "-". With false and true,
// objCMethodName adds the sign and the class; with true and false, it gives the bare name.
TEST_F(MemberTest, ObjectiveCNames)
{
  TestClass cls("Foo");
  cls.setLanguage(SrcLangExt_ObjC);
  auto alloc = member("id", "alloc", "", MemberType_Function, Public, true);
  auto init = member("id", "init", "");
  alloc->setMemberClass(&cls);
  init->setMemberClass(&cls);
  EXPECT_EQ(alloc->qualifiedName(), "+[Foo alloc]");
  EXPECT_EQ(init->qualifiedName(), "-[Foo init]");
  EXPECT_EQ(alloc->objCMethodName(false, true), "+ alloc (Foo)");
  EXPECT_EQ(init->objCMethodName(true, false), "init");
  EXPECT_TRUE(init->isObjCMethod());
  EXPECT_EQ(init->getScopeString(), "Foo");
}

// A search index that keeps the documents and words it is given, one line each.
struct RecordingSearchIndex : SearchIndexIntf
{
  RecordingSearchIndex() : SearchIndexIntf(Internal) {}
  // Notes the document as its name, "#" and the anchor, with a mark for source files. The words
  // added next belong to this document, so the order of the lines matters and the test compares
  // the whole list.
  void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) override
  {
    lines.push_back("doc " + std::string(ctx->name().data()) + "#" + anchor +
                    (isSourceFile ? " source" : ""));
  }
  void addWord(const char *word, bool hiPriority) override
  {
    lines.push_back(std::string(hiPriority ? "hi " : "lo ") + word);
  }
  void write(const char *) override {}
  std::vector<std::string> lines;
};

// A linkable member first announces its document and then adds its name, and, if it has a class or
// namespace, its qualified name and the scope, all with high priority. A file member has no such
// scope and adds its name only. A member that is not linkable must leave nothing behind, not even
// the document line.
TEST_F(MemberTest, SearchIndexGetsTheNamesOfLinkableMembers)
{
  TestClass cls("C", true, "classC");
  TestNamespace ns;
  TestFile file;
  TestClass hiddenCls("H", false, "classH");
  struct Case
  {
    const char *what;
    Definition *scope;
    bool documented;
    std::vector<std::string> expected;
  } cases[] = {
      {"class member", &cls, true, {"doc f#ANC", "hi f", "hi C::f", "hi C"}},
      {"namespace member", &ns, true, {"doc f#ANC", "hi f", "hi ns::f", "hi ns"}},
      {"file member", &file, true, {"doc f#ANC", "hi f"}},
      {"undocumented member", &cls, false, {}},
      {"member of an unlinkable class", &hiddenCls, true, {}},
  };
  for (const Case &c : cases)
  {
    auto md = member("int", "f", "(int a)");
    // Picks the setter by the kind of the container. The table holds classes, namespaces and files
    // only, so the last branch can rely on a file when it casts.
    if (c.scope->definitionType() == Definition::TypeClass)
      md->setMemberClass(static_cast<ClassDef *>(c.scope));
    else if (c.scope->definitionType() == Definition::TypeNamespace)
      md->setNamespace(static_cast<NamespaceDef *>(c.scope));
    else
      md->setFileDef(static_cast<FileDef *>(c.scope));
    if (c.documented) md->setDocumentation("Docs.", "a.h", 9);
    md->setAnchor();

    Quorvex::searchIndex = nullptr;
    md->_addToSearchIndex(); // no index: nothing to do, no crash

    RecordingSearchIndex index;
    // Points the global to an object local to this turn, and is reset right after the call so that
    // no dangling pointer remains.
    Quorvex::searchIndex = &index;
    md->_addToSearchIndex();
    Quorvex::searchIndex = nullptr;
    std::vector<std::string> expected;
    // The real anchor exists only after setAnchor, so the mark "ANC" in the expected lines is
    // replaced by it now. The loop works on copies and leaves the table as it is.
    for (std::string l : c.expected)
    {
      size_t p = l.find("ANC");
      if (p != std::string::npos) l.replace(p, 3, md->anchor().data());
      expected.push_back(l);
    }
    EXPECT_EQ(index.lines, expected) << c.what;
  }
}

// The pass sets the mark for a linkable member and for one that gets no entry, so the mark means
// that the member was seen, not that something was added for it.
TEST_F(MemberTest, ListReferencePassMarksEveryMemberItVisits)
{
  setTranslator("english"); // the linkable member asks for its label
  TestClass cls("C");
  auto linkable = member("int", "f", "()");
  linkable->setMemberClass(&cls);
  linkable->setDocumentation("Docs.", "a.h", 9);
  linkable->setAnchor();
  auto undocumented = member("int", "g", "()");
  undocumented->setMemberClass(&cls);
  for (MemberDef *md : {linkable.get(), undocumented.get()})
  {
    EXPECT_FALSE(md->visited);
    md->addListReference(nullptr);
    EXPECT_TRUE(md->visited) << md->name().data();
  }
}

// ---------------------------------------------------------------------------------------
// constructors, destructors and virtualness

TEST_F(MemberTest, ConstructorsAndDestructorsPerLanguage)
{
  // The language decides which spelling counts. In C++ the name is compared with the class name
  // without its template part, so Foo matches "Foo<T>", while "operator~" is no destructor despite
  // its tilde. In PHP and D a method with the name of its class is not a constructor, as these use
  // names of their own. "__init__" counts for Python, and for C++ only when the class itself is
  // called that.
  struct Case
  {
    const char *cls, *name, *file;
    SrcLangExt lang;
    bool ctor, dtor;
  } cases[] = {
      {"Foo", "Foo", "a.h", SrcLangExt_Cpp, true, false},
      {"Foo<T>", "Foo", "a.h", SrcLangExt_Cpp, true, false},
      {"Foo", "~Foo", "a.h", SrcLangExt_Cpp, false, true},
      {"Foo", "operator~", "a.h", SrcLangExt_Cpp, false, false},
      {"Foo", "!Foo", "a.h", SrcLangExt_CSharp, false, true},
      {"Foo", "__construct", "a.php", SrcLangExt_PHP, true, false},
      {"Foo", "__destruct", "a.php", SrcLangExt_PHP, false, true},
      {"Foo", "Foo", "a.php", SrcLangExt_PHP, false, false},
      {"Foo", "__init__", "a.py", SrcLangExt_Python, true, false},
      {"Foo", "__del__", "a.py", SrcLangExt_Python, false, true},
      {"Foo", "__init__", "a.h", SrcLangExt_Cpp, false, false},
      {"__init__", "__init__", "a.h", SrcLangExt_Cpp, true, false},
      {"Foo", "constructor", "a.tcl", SrcLangExt_Tcl, true, false},
      {"Foo", "destructor", "a.tcl", SrcLangExt_Tcl, false, true},
      {"Foo", "this", "a.d", SrcLangExt_D, true, false},
      {"Foo", "~this", "a.d", SrcLangExt_D, false, true},
      {"Foo", "Foo", "a.d", SrcLangExt_D, false, false},
  };
  for (const Case &c : cases)
  {
    TestClass cls(c.cls);
    auto md = member("", c.name, "()", MemberType_Function, Public, false, Member, nullptr,
                     nullptr, c.file);
    // Language and class are set before the first question, because the answer is cached.
    md->setLanguage(c.lang);
    md->setMemberClass(&cls);
    EXPECT_EQ(md->isConstructor(), c.ctor) << c.cls << "::" << c.name;
    EXPECT_EQ(md->isDestructor(), c.dtor) << c.cls << "::" << c.name;
  }

  auto free = member("", "Foo", "()");
  EXPECT_FALSE(free->isConstructor()); // a constructor needs a class
}

// The same name is or is not a constructor depending on the class, so both ways of changing the
// class have to clear the cached answer. The steps go from Bar to Foo with setMemberClass and back
// to Bar with moveTo, and the answer has to flip each time.
TEST_F(MemberTest, ConstructorCacheIsClearedWhenTheClassChanges)
{
  TestClass foo("Foo"), bar("Bar");
  auto md = member("", "Foo", "()");
  md->setMemberClass(&bar);
  EXPECT_FALSE(md->isConstructor());
  md->setMemberClass(&foo);
  EXPECT_TRUE(md->isConstructor());
  md->moveTo(&bar);
  EXPECT_FALSE(md->isConstructor());
}

TEST_F(MemberTest, VirtualnessIsInheritedThroughTheReimplementationChain)
{
  auto root = std::make_unique<MemberDef>("a.h", 1, 1, "void", "f", "()", nullptr, Public, Pure,
                                          false, Member, MemberType_Function, nullptr, nullptr);
  auto mid = member("void", "f", "()");
  auto leaf = member("void", "f", "()");
  auto unrelated = member("void", "f", "()");
  // Only root is declared with a virtualness, Pure; the others are built as Normal. The question
  // follows these links upwards, so mid and, through it, leaf become Virtual. They do not become
  // Pure, since each of them overrides the pure one.
  mid->setReimplements(root.get());
  leaf->setReimplements(mid.get());
  EXPECT_EQ(root->virtualness(), Pure);
  EXPECT_EQ(mid->virtualness(), Virtual);
  EXPECT_EQ(leaf->virtualness(), Virtual);
  EXPECT_EQ(unrelated->virtualness(), Normal);

  // a cycle ends with a warning instead of endless recursion
  auto a = member("void", "loop", "()");
  auto b = member("void", "loop", "()");
  a->setReimplements(b.get());
  b->setReimplements(a.get());
  testing::internal::CaptureStderr();
  EXPECT_EQ(a->virtualness(), Normal);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("recursion detected in overload relation for member loop"),
            std::string::npos)
      << out;
}

// ---------------------------------------------------------------------------------------
// copies and template instances

TEST_F(MemberTest, DeepCopySharesMembersButNotLists)
{
  TestClass cls("C");
  auto source = std::make_unique<MemberDef>("a.h", 3, 1, "", "E", "", nullptr, Public, Normal,
                                            false, Member, MemberType_Enumeration, nullptr,
                                            nullptr);
  auto v1 = member("", "A", "", MemberType_EnumValue);
  auto v2 = member("", "B", "", MemberType_EnumValue);
  auto v3 = member("", "C", "", MemberType_EnumValue);
  // The values are inserted by pointer and in this order, and the copy has to list the same
  // objects in the same order.
  for (MemberDef *v : {v1.get(), v2.get(), v3.get()}) source->insertEnumField(v);
  source->setMemberClass(&cls);
  source->setDocumentation("Details.", "a.h", 3);
  source->addExample("a1", "ex.cpp", "ex");
  source->setInitializer("= 1");
  MemberList section(MemberListType_enumFields);
  source->setSectionList(&cls, &section);
  auto al = args({"int"});
  source->setArgumentList(al->deepCopy());

  std::unique_ptr<MemberDef> copy = source->deepCopy();
  // Kept for the comparison of addresses only. Once the source is gone the pointer dangles and
  // must not be followed.
  MemberList *sourceFields = source->enumFieldList();
  source.reset(); // the copy owns its own lists
  ASSERT_NE(copy->enumFieldList(), nullptr);
  EXPECT_NE(copy->enumFieldList(), sourceFields);
  ASSERT_EQ(copy->enumFieldList()->count(), 3u);
  EXPECT_EQ(copy->enumFieldList()->at(0), v1.get());
  EXPECT_EQ(copy->enumFieldList()->at(2), v3.get());
  EXPECT_EQ(copy->getClassDef(), &cls);
  EXPECT_EQ(copy->documentation(), "Details.");
  EXPECT_EQ(copy->initializer(), "= 1");
  EXPECT_EQ(copy->getExamples()->count(), 1u);
  // Class and section lists belong to others, so the copy holds the same pointers as its source.
  // Only the lists a member owns are duplicated.
  EXPECT_EQ(copy->getSectionList(&cls), &section);
  ASSERT_NE(copy->argumentList(), nullptr);
  EXPECT_EQ(copy->argumentList()->at(0)->type, "int");

  // A list that does not exist stays null in the copy and is not replaced by an empty one, so code
  // that tests for null treats the copy and its source alike.
  auto bare = member("int", "x", "", MemberType_Variable);
  auto bareCopy = bare->deepCopy();
  EXPECT_EQ(bareCopy->reimplementedBy(), nullptr);
  EXPECT_EQ(bareCopy->getExamples(), nullptr);
  EXPECT_EQ(bareCopy->argumentList(), nullptr);
  EXPECT_EQ(bareCopy->templateArguments(), nullptr);
  EXPECT_EQ(bareCopy->enumFieldList(), nullptr);
  EXPECT_EQ(bareCopy->definitionTemplateParameterLists(), nullptr);
}

// Moving sets the class and with it the outer scope. The link to the file stays, so a member read
// from a file and later assigned to a class can still name that file.
TEST_F(MemberTest, MoveToSetsOnlyTheNewScope)
{
  TestFile file;
  TestClass cls("C");
  auto md = member("void", "f", "()");
  md->setFileDef(&file);
  md->moveTo(&cls);
  EXPECT_EQ(md->getClassDef(), &cls);
  EXPECT_EQ(md->getOuterScope(), &cls);
  EXPECT_EQ(md->getFileDef(), &file);
}

TEST_F(MemberTest, TemplateInstanceMemberSubstitutesTheArguments)
{
  auto formal = std::make_unique<ArgumentList>();
  auto t = std::make_unique<Argument>();
  t->type = "class";
  t->name = "T";
  formal->append(std::move(t));
  auto actual = args({"int"});
  actual->at(0)->name = QCString(); // an actual template argument is a bare type

  auto al = args({"T"});
  al->at(0)->name = "x";
  auto get = member("T", "get", "(T x)", MemberType_Function, Public, false, Member, nullptr,
                    al.get());
  get->setDefinition("T Box::get");
  get->setBodySegment(5, 7);
  get->setDocumentation("Details.", "a.h", 4);
  auto inst = get->createTemplateInstanceMember(formal.get(), actual.get());
  EXPECT_STREQ(inst->typeString(), "int");
  EXPECT_STREQ(inst->argsString(), "(int x)");
  // The white space is normalized before the comparison, so the check depends on the replaced
  // words and not on blanks around them.
  EXPECT_EQ(removeRedundantWhiteSpace(inst->definition()), "int Box::get");
  ASSERT_NE(inst->argumentList(), nullptr);
  EXPECT_EQ(inst->argumentList()->at(0)->type, "int");
  EXPECT_EQ(get->argumentList()->at(0)->type, "T"); // the template's member is untouched
  EXPECT_EQ(inst->getStartBodyLine(), 5);
  EXPECT_EQ(inst->getEndBodyLine(), 7);
  EXPECT_TRUE(inst->documentation().isEmpty()); // the caller gives documentation

  auto conv = member("", "operator T", "()");
  // A conversion operator carries its type in its name, so the replacement has to cover the name
  // as well.
  EXPECT_EQ(conv->createTemplateInstanceMember(formal.get(), actual.get())->name(), "operator int");
  auto noArgs = member("T", "value", "", MemberType_Variable);
  EXPECT_EQ(noArgs->createTemplateInstanceMember(formal.get(), actual.get())->argumentList(),
            nullptr);
}

TEST_F(MemberTest, CopyArgumentNamesAndInvalidateCachedTypes)
{
  auto src = args({"int", "char"});
  src->at(0)->name = "count";
  src->at(1)->name = "sep";
  auto dst = args({"int"});
  dst->at(0)->canType = "int";
  auto base = member("void", "f", "(int,char)", MemberType_Function, Public, false, Member,
                     nullptr, src.get());
  auto der = member("void", "f", "(int)", MemberType_Function, Public, false, Member, nullptr,
                    dst.get());
  // Written to the member's own copy of the list, which is the one that
  // invalidateCachedArgumentTypes has to clear further down.
  der->argumentList()->at(0)->canType = "int";
  // Names are copied by position as far as both lists go. The derived member has one argument,
  // which becomes "count"; "sep" has no counterpart and is passed over. The types stay as they
  // are.
  der->copyArgumentNames(base.get());
  ASSERT_EQ(der->argumentList()->count(), 1u);
  EXPECT_EQ(der->argumentList()->at(0)->name, "count");
  EXPECT_EQ(der->argumentList()->at(0)->type, "int");
  der->invalidateCachedArgumentTypes();
  EXPECT_TRUE(der->argumentList()->at(0)->canType.isEmpty());
}

// ---------------------------------------------------------------------------------------
// declaration and definition merging

TEST(TransferArgumentDocumentation, FillsGapsUpToTheShorterList)
{
  // The declaration has three arguments and the definition two, so only the first two positions
  // are compared. At position 0 the declaration has no text and takes "def a"; position 2 lies
  // beyond the shorter list and must be left alone.
  ArgumentList dec, def;
  const char *decDocs[] = {"", "dec b", "dec c"};
  const char *defDocs[] = {"def a", "def b"};
  for (const char *d : decDocs)
  {
    auto a = std::make_unique<Argument>();
    a->docs = d;
    dec.append(std::move(a));
  }
  for (const char *d : defDocs)
  {
    auto a = std::make_unique<Argument>();
    a->docs = d;
    def.append(std::move(a));
  }
  transferArgumentDocumentation(&dec, &def);
  EXPECT_EQ(dec.at(0)->docs, "def a");
  EXPECT_EQ(dec.at(1)->docs, "dec b"); // both documented: each keeps its own
  EXPECT_EQ(def.at(1)->docs, "def b");
  EXPECT_EQ(dec.at(2)->docs, "dec c");
  transferArgumentDocumentation(nullptr, &def); // nothing happens
}

// Adds a pair that belongs together: a prototype from a.h and a definition from a.cpp with the
// same name and arguments. Both copy the local argument list, so it may go away when SetUp
// returns.
class MergeTest : public MemberTest
{
protected:
  void SetUp() override
  {
    // Must run before the members are built, so that they are created with the known options and
    // not with values left by another test.
    MemberTest::SetUp();
    auto al = args({"int"});
    dec = member("void", "f", "(int a)", MemberType_Function, Public, false, Member, nullptr,
                 al.get());
    def = member("void", "f", "(int a)", MemberType_Function, Public, false, Member, nullptr,
                 al.get(), "a.cpp");
    dec->setPrototype(true);
  }
  std::unique_ptr<MemberDef> dec, def;
};

// Both sides have both texts, so the result shows which one wins: the brief of the declaration and
// the details of the definition. After the merge each side also knows the other.
TEST_F(MergeTest, BriefFromDeclarationDetailsFromDefinition)
{
  dec->setBriefDescription("Dec brief.", "a.h", 3);
  def->setBriefDescription("Def brief.", "a.cpp", 9);
  dec->setDocumentation("Dec details.", "a.h", 4);
  def->setDocumentation("Def details.", "a.cpp", 10);
  // A new member answers true here, as the first test in this file shows. The false found on the
  // declaration afterwards can therefore only have come over with the definition's text.
  def->setDocsForDefinition(false);
  combineDeclarationAndDefinition(dec.get(), def.get());
  EXPECT_EQ(dec->briefDescription(), "Dec brief.");
  EXPECT_NE(dec->documentation().find("Def details."), -1);
  EXPECT_FALSE(dec->isDocsForDefinition());
  EXPECT_EQ(def->memberDeclaration(), dec.get());
  EXPECT_EQ(dec->memberDefinition(), def.get());
}

// Each text, the body lines and the group are given on one side only, so whatever appears on the
// other side was carried over. The specifiers are united: Inline from one and Explicit from the
// other end up on both.
TEST_F(MergeTest, TextsBodyGroupsAndSpecifiersAreShared)
{
  TestGroup grp;
  dec->setBriefDescription("Brief.", "a.h", 3);
  def->setDocumentation("Details.", "a.cpp", 10);
  def->setInbodyDocumentation("Inside.", "a.cpp", 12);
  def->setBodySegment(10, 20);
  def->setGroupDef(&grp, Grouping::GROUPING_INGROUP, "a.cpp", 10, true);
  dec->setMemberSpecifiers(Entry::Inline);
  def->setMemberSpecifiers(Entry::Explicit);
  def->argumentList()->at(0)->docs = "the value";
  // Only the caller graph is asked for, and only on the declaration. It must reach the definition
  // without switching on the call graph there. Such graphs are built from parsed sources, which is
  // why the global flag checked at the end has to be set.
  dec->enableCallerGraph(true);

  combineDeclarationAndDefinition(dec.get(), def.get());
  EXPECT_EQ(def->briefDescription(), "Brief.");
  EXPECT_EQ(dec->documentation(), "Details.");
  EXPECT_EQ(dec->inbodyDocumentation(), "Inside.");
  EXPECT_EQ(dec->getStartBodyLine(), 10);
  EXPECT_EQ(dec->getEndBodyLine(), 20);
  EXPECT_EQ(dec->getGroupDef(), &grp);
  EXPECT_TRUE(dec->getGroupHasDocs());
  EXPECT_TRUE(dec->isInline() && dec->isExplicit());
  EXPECT_TRUE(def->isInline() && def->isExplicit());
  EXPECT_TRUE(def->hasCallerGraph());
  EXPECT_FALSE(def->hasCallGraph());
  EXPECT_TRUE(Quorvex::parseSourcesNeeded);
}

// Each case gives the definition one property that rules out a merge: static, itself a prototype,
// an external variable, or a typedef. Neither texts nor links may then be exchanged.
TEST_F(MergeTest, NothingIsExchangedUnlessMergeable)
{
  struct Case
  {
    const char *what;
    std::function<void(MemberDef &)> setup;
  };
  const Case cases[] = {
      {"static definition", [](MemberDef &d) { (void)d; }},
      {"prototype definition", [](MemberDef &d) { d.setPrototype(true); }},
      {"external variable",
       [](MemberDef &d) {
         d.setMemberType(MemberType_Variable);
         d.setExplicitExternal(true);
       }},
      {"typedef", [](MemberDef &d) { d.setMemberType(MemberType_Typedef); }},
  };
  for (const Case &c : cases)
  {
    auto al = args({"int"});
    auto mdec = member("void", "f", "(int a)", MemberType_Function, Public, false, Member,
                       nullptr, al.get());
    // The static flag can be passed only to the constructor here, so this case is recognized by
    // its label and its setup does nothing. Whoever changes the label has to change this
    // comparison too.
    auto mdef = member("void", "f", "(int a)", MemberType_Function, Public,
                       std::string(c.what) == "static definition", Member, nullptr, al.get());
    c.setup(*mdef);
    mdef->setDocumentation("Details.", "a.cpp", 10);
    combineDeclarationAndDefinition(mdec.get(), mdef.get());
    EXPECT_TRUE(mdec->documentation().isEmpty()) << c.what;
    EXPECT_EQ(mdef->memberDeclaration(), nullptr) << c.what;
  }

  // The name is the same, but double does not match the int of the declaration, so these are two
  // overloads and not one function. A merge would put the documentation of one on the other.
  auto other = args({"double"});
  auto mismatched = member("void", "f", "(double a)", MemberType_Function, Public, false, Member,
                           nullptr, other.get());
  mismatched->setDocumentation("Details.", "a.cpp", 10);
  mismatched->setBriefDescription("Brief.", "a.cpp", 9);
  combineDeclarationAndDefinition(dec.get(), mismatched.get());
  EXPECT_TRUE(dec->documentation().isEmpty());
  EXPECT_TRUE(dec->briefDescription().isEmpty());
  EXPECT_EQ(dec->memberDefinition(), nullptr);
}
