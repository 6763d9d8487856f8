// The namespace record: names and files, kinds, linkability, contents and using relations.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classdef.h"
#include "classfixture.h"
#include "collections.h"
#include "memberdef.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "quorvex.h"

using classfixture::Options;
using classfixture::withOptions;

namespace
{

// Makes a public, non-static member of the given kind. The caller keeps ownership, since the tests
// hand the namespace only the raw pointer.
std::unique_ptr<MemberDef> member(const char *name, MemberType mt)
{
  return std::make_unique<MemberDef>("a.h", 3, 1, "int", name, "", nullptr, Public, Normal, false,
                                     Member, mt, nullptr, nullptr);
}

template <class Dict> std::vector<std::string> keysOf(const Dict *d)
{
  // The names come in iteration order, so comparing the result also checks sorting. A null
  // dictionary counts as an empty one.
  std::vector<std::string> r;
  if (d)
    for (auto *item : *d)
      r.push_back(item->name().data());
  return r;
}

// Returns the types of the lists that contain the member, in the order in which the namespace
// keeps its lists. The expected vectors therefore fix that order too.
std::vector<int> listsHolding(const NamespaceDef &nd, const MemberDef *md)
{
  std::vector<int> r;
  for (MemberList *ml : nd.getMemberLists())
    if (ml->containsRef(md)) r.push_back(ml->listType());
  return r;
}

/** Sets the sort options explicitly: SORT_MEMBER_DOCS is on by default. */
void sortOptions(bool briefDocs, bool memberDocs)
{
  Config_getBool("SORT_BRIEF_DOCS") = briefDocs;
  Config_getBool("SORT_MEMBER_DOCS") = memberDocs;
}

} // namespace

// Covers what is derived from the constructor's arguments. In the page name each "::" turns into
// "_1_1", so N::M gives namespaceN_1_1M, whereas a page name passed in is kept apart from its
// .html extension.
TEST(NamespaceDef, FileNamesKindsAndDisplayNames)
{
  EXPECT_TRUE(withOptions({},
                          []
                          {
                            Quorvex::htmlFileExtension = ".html";
                            NamespaceDef nested("a.h", 1, 1, "N::M");
                            EXPECT_EQ(nested.getOutputFileBase(), "namespaceN_1_1M");
                            // a namespace of another project keeps the page name its tag file gave
                            NamespaceDef tagged("a.h", 1, 1, "N::M", "other.tag",
                                                "namespaceOther_1_1M.html");
                            EXPECT_EQ(tagged.getOutputFileBase(), "namespaceOther_1_1M");
                            // A reference to another project's tag file makes the namespace a
                            // valid link target, but one whose page lies outside this project.
                            EXPECT_TRUE(tagged.isLinkable());
                            EXPECT_FALSE(tagged.isLinkableInProject());
                            // A namespace is a page of its own, so there is no position within a
                            // page to point at.
                            EXPECT_TRUE(nested.anchor().isEmpty());

                            // The kind is chosen by an exact, case-sensitive match of the word:
                            // "module" is recognised, while "Module" and a null word both fall
                            // back to a plain namespace.
                            struct
                            {
                              const char *word;
                              NamespaceDef::NamespaceType type;
                            } kinds[] = {{"module", NamespaceDef::MODULE},
                                         {"constants", NamespaceDef::CONSTANT_GROUP},
                                         {"Module", NamespaceDef::NAMESPACE},
                                         {nullptr, NamespaceDef::NAMESPACE}};
                            for (const auto &k : kinds)
                            {
                              NamespaceDef nd("a.idl", 1, 1, "X", nullptr, nullptr, k.word);
                              EXPECT_EQ(nd.namespaceType(), k.type) << (k.word ? k.word : "null");
                            }

                            NamespaceDef java("A.java", 1, 1, "A::B");
                            // The language picks the separator in displayName: the scope stored as
                            // A::B reads A.B in Java, while C++ keeps N::M. Passing false leaves
                            // only the last part of the name.
                            java.setLanguage(SrcLangExt_Java);
                            EXPECT_EQ(java.displayName(false), "B");
                            EXPECT_EQ(java.displayName(true), "A.B");
                            EXPECT_EQ(nested.displayName(true), "N::M");
                            EXPECT_EQ(nested.displayName(false), "M");
                          }));
}

TEST(NamespaceDef, LinkabilityInTheProject)
{
  // An anonymous namespace needs either documentation or EXTRACT_ANON_NSPACES. A last name part
  // starting with @ rules out a page even when both are given. Elsewhere documentation decides,
  // except in C#, where the undocumented Sys is linkable too.
  struct Case
  {
    const char *name;
    SrcLangExt lang;
    bool documented;
    bool extractAnon;
    bool linkable;
  } cases[] = {
      {"N::anonymous_namespace{a.cpp}", SrcLangExt_Cpp, false, false, false},
      {"N::anonymous_namespace{a.cpp}", SrcLangExt_Cpp, true, false, true},
      {"N::anonymous_namespace{a.cpp}", SrcLangExt_Cpp, false, true, true},
      {"anonymous_namespace{a.cpp}", SrcLangExt_Cpp, false, true, true},
      {"N::@1", SrcLangExt_Cpp, true, true, false},
      {"Sys", SrcLangExt_CSharp, false, false, true},
      {"sys", SrcLangExt_Cpp, false, false, false},
      {"sys", SrcLangExt_Cpp, true, false, true},
  };
  for (const Case &c : cases)
  {
    // A fresh list for each case, so that an option of one row does not carry over to the next.
    Options on;
    if (c.extractAnon) on.push_back("EXTRACT_ANON_NSPACES");
    EXPECT_TRUE(withOptions(on,
                            [&]
                            {
                              NamespaceDef nd("a.cpp", 1, 1, c.name);
                              nd.setLanguage(c.lang);
                              // A brief description alone counts as documentation for linkability.
                              if (c.documented) nd.setBriefDescription("Brief.", "a.cpp", 1);
                              EXPECT_EQ(nd.isLinkableInProject(), c.linkable);
                            }))
        << c.name << " lang " << c.lang << " documented " << c.documented;
  }
  // hidden and artificial namespaces never get a page
  EXPECT_TRUE(withOptions({},
                          []
                          {
                            // Both get a brief description, which would be enough to make a C++
                            // namespace linkable. The flags set below are thus the only reason for
                            // the refusal.
                            NamespaceDef hidden("a.cpp", 1, 1, "h"), artificial("a.cpp", 1, 1, "a");
                            for (NamespaceDef *nd : {&hidden, &artificial})
                              nd->setBriefDescription("Brief.", "a.cpp", 1);
                            hidden.setHidden(true);
                            artificial.setArtificial(true);
                            EXPECT_FALSE(hidden.isLinkableInProject());
                            EXPECT_FALSE(artificial.isLinkableInProject());
                          }));
}

TEST(NamespaceDef, ClassesAndNestedNamespacesSortOnlyWhenAsked)
{
  // Each option governs one dictionary: SORT_BRIEF_DOCS orders the classes and SORT_MEMBER_DOCS
  // the nested namespaces. The dictionary whose option is off keeps the order of insertion, b
  // before A and y before X.
  struct Case
  {
    bool sortBrief, sortMember;
    std::vector<std::string> classes;
    std::vector<std::string> namespaces;
  } cases[] = {
      {false, false, {"N::b", "N::A"}, {"N::y", "N::X"}},
      {true, false, {"N::A", "N::b"}, {"N::y", "N::X"}},
      {false, true, {"N::b", "N::A"}, {"N::X", "N::y"}},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(withOptions({},
                            [&]
                            {
                              // The options have to be in place before the inserts, as no sort is
                              // requested afterwards.
                              sortOptions(c.sortBrief, c.sortMember);
                              NamespaceDef nd("a.h", 1, 1, "N");
                              ClassDef b("a.h", 1, 1, "N::b", ClassDef::Class),
                                  a("a.h", 1, 1, "N::A", ClassDef::Class);
                              NamespaceDef y("a.h", 1, 1, "N::y"), x("a.h", 1, 1, "N::X");
                              nd.addInnerCompound(&b);
                              nd.addInnerCompound(&a);
                              nd.insertClass(&b); // a second time: still one entry
                              // addInnerCompound fills both the namespace dictionary and the table
                              // that findInnerCompound reads, while insertNamespace fills only the
                              // dictionary. That is why y can be looked up below and X cannot,
                              // although both are listed.
                              nd.addInnerCompound(&y);
                              nd.insertNamespace(&x);
                              nd.insertNamespace(&x);
                              EXPECT_EQ(keysOf(nd.getClassSDict()), c.classes);
                              EXPECT_EQ(keysOf(nd.getNamespaceSDict()), c.namespaces);
                              // inner compounds go by local name, whatever their kind
                              EXPECT_EQ(nd.findInnerCompound("b"), &b);
                              EXPECT_EQ(nd.findInnerCompound("y"), &y);
                              EXPECT_EQ(nd.findInnerCompound("X"), nullptr); // inserted, not nested
                              EXPECT_EQ(nd.findInnerCompound(nullptr), nullptr);
                            }));
}

// A visible member goes into the list of all members and, by its kind, into one declaration list
// and one documentation list.
TEST(NamespaceDef, MembersByTypeAndByName)
{
  EXPECT_TRUE(withOptions(
      {},
      []
      {
        NamespaceDef nd("a.h", 1, 1, "N");
        auto var = member("v", MemberType_Variable);
        auto fn1 = member("f", MemberType_Function);
        auto fn2 = member("f", MemberType_Function); // an overload
        auto td = member("t", MemberType_Typedef);
        auto en = member("E", MemberType_Enumeration);
        auto val = member("E1", MemberType_EnumValue);
        auto def = member("M", MemberType_Define);
        auto hidden = member("h", MemberType_Function);
        // The flag must be set before insertMember, because hidden members are turned away at
        // insertion and end up in no list.
        hidden->setHidden(true);
        for (auto *md : {var.get(), fn1.get(), fn2.get(), td.get(), en.get(), val.get(), def.get(),
                         hidden.get()})
          nd.insertMember(md);

        const int all = MemberListType_allMembersList;
        struct
        {
          const MemberDef *md;
          std::vector<int> lists;
        } rows[] = {
            {var.get(), {all, MemberListType_decVarMembers, MemberListType_docVarMembers}},
            {fn1.get(), {all, MemberListType_decFuncMembers, MemberListType_docFuncMembers}},
            {td.get(), {all, MemberListType_decTypedefMembers, MemberListType_docTypedefMembers}},
            {en.get(), {all, MemberListType_decEnumMembers, MemberListType_docEnumMembers}},
            {def.get(), {all, MemberListType_decDefineMembers, MemberListType_docDefineMembers}},
            {val.get(), {all}}, // listed with its enumeration only
            {hidden.get(), {}},
        };
        for (const auto &r : rows)
          EXPECT_EQ(listsHolding(nd, r.md), r.lists) << r.md->name().data();
        // An enumeration value can be found by name although it is in no section list.
        EXPECT_EQ(nd.getMemberByName("E1"), val.get());
        EXPECT_EQ(nd.getMemberByName("f"), fn2.get()); // the newest of a repeated name
        // The two overloads of f; the hidden h is a function as well but is not counted.
        EXPECT_EQ(nd.getMemberList(MemberListType_decFuncMembers)->count(), 2u);
        EXPECT_EQ(nd.getMemberByName("h"), nullptr);
        EXPECT_EQ(nd.getMemberByName(""), nullptr);
        // a declaration list is the member's section for member grouping
        EXPECT_EQ(fn1->getSectionList(&nd), nd.getMemberList(MemberListType_decFuncMembers));
      }));
}

// A signal is a kind that belongs to classes, so a namespace has no section for it. The insertion
// is reported on the error stream but not refused.
TEST(NamespaceDef, MemberOfAClassKindIsReportedAndOnlyListedAsAMember)
{
  EXPECT_TRUE(withOptions(
      {},
      []
      {
        NamespaceDef nd("a.h", 1, 1, "N");
        ClassDef cd("a.h", 1, 1, "C", ClassDef::Class);
        auto sig = member("changed", MemberType_Signal);
        // Gives the message a class scope to name.
        sig->setMemberClass(&cd);
        ::testing::internal::CaptureStderr();
        nd.insertMember(sig.get());
        std::string text = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(text.find("NamespaceDef::insertMembers(): member `changed' with class scope `C' "
                            "inserted in namespace scope `N'!"),
                  std::string::npos)
            << text;
        // No declaration or documentation list takes the member, yet it stays reachable by name.
        EXPECT_EQ(listsHolding(nd, sig.get()), std::vector<int>{MemberListType_allMembersList});
        EXPECT_EQ(nd.getMemberByName("changed"), sig.get());
      }));
}

TEST(NamespaceDef, MemberListsSortOnlyUnderTheirOption)
{
  // The members are inserted as b, then a, so a first entry "a" means the list was sorted and "b"
  // that it was left alone. SORT_BRIEF_DOCS acts on the declaration lists and SORT_MEMBER_DOCS on
  // the documentation lists.
  struct Case
  {
    bool sortBrief, sortMember;
    std::string decFirst, docFirst;
  } cases[] = {
      {false, false, "b", "b"},
      {true, false, "a", "b"},
      {false, true, "b", "a"},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(withOptions(
        {},
        [&]
        {
          sortOptions(c.sortBrief, c.sortMember);
          NamespaceDef nd("a.h", 1, 1, "N");
          auto b = member("b", MemberType_Function), a = member("a", MemberType_Function);
          nd.insertMember(b.get());
          nd.insertMember(a.get());
          nd.sortMemberLists();
          EXPECT_EQ(nd.getMemberList(MemberListType_decFuncMembers)->at(0)->name(), c.decFirst);
          EXPECT_EQ(nd.getMemberList(MemberListType_docFuncMembers)->at(0)->name(), c.docFirst);
          // The list of all members keeps the order of insertion in all three cases.
          EXPECT_EQ(nd.getMemberList(MemberListType_allMembersList)->at(0)->name(), "b");
        }));
}

TEST(NamespaceDef, UsingRelationsCombineTransitivelyOnce)
{
  EXPECT_TRUE(withOptions(
      {},
      []
      {
        NamespaceDef a("a.h", 1, 1, "A"), b("a.h", 1, 1, "B"), c("a.h", 1, 1, "C"),
            d("a.h", 1, 1, "D");
        ClassDef used("a.h", 1, 1, "D::Used", ClassDef::Class);
        a.addUsingDirective(&b);
        a.addUsingDirective(&b); // once only
        b.addUsingDirective(&c);
        c.addUsingDirective(&d);
        c.addUsingDeclaration(&used);
        // The call on A works through the whole chain: C already has D, B gains D from C, and A
        // gains C and D from B. B is therefore complete afterwards without a call of its own. The
        // used class D::Used travels from C up to A in the same way.
        a.combineUsingRelations();
        EXPECT_EQ(keysOf(a.getUsedNamespaces()), (std::vector<std::string>{"B", "C", "D"}));
        EXPECT_EQ(keysOf(b.getUsedNamespaces()), (std::vector<std::string>{"C", "D"}));
        EXPECT_EQ(keysOf(a.getUsedDefinitions()), std::vector<std::string>{"D::Used"});
        // A second run must change nothing: no entry is added twice.
        a.combineUsingRelations();
        EXPECT_EQ(keysOf(a.getUsedNamespaces()), (std::vector<std::string>{"B", "C", "D"}));
        EXPECT_EQ(keysOf(a.getUsedDefinitions()), std::vector<std::string>{"D::Used"});

        // namespaces that use each other end the walk and hold each other
        NamespaceDef p("a.h", 1, 1, "P"), q("a.h", 1, 1, "Q");
        // P names Q directly and receives P itself back from Q's list, so each namespace ends up
        // in its own list. Unless the walk stopped at a namespace it had already visited, it would
        // not end here.
        p.addUsingDirective(&q);
        q.addUsingDirective(&p);
        p.combineUsingRelations();
        EXPECT_EQ(keysOf(p.getUsedNamespaces()), (std::vector<std::string>{"Q", "P"}));
        EXPECT_EQ(keysOf(q.getUsedNamespaces()), (std::vector<std::string>{"P", "Q"}));
      }));
}

// Used definitions are looked up by their full name and nested ones by their local name. Hence
// O::K is found, while K alone is not.
TEST(NamespaceDef, InnerCompoundsFoundThroughUsingRelations)
{
  EXPECT_TRUE(withOptions({},
                          []
                          {
                            NamespaceDef nd("a.h", 1, 1, "N"), other("a.h", 1, 1, "O");
                            ClassDef viaDecl("a.h", 1, 1, "O::K", ClassDef::Class);
                            viaDecl.setOuterScope(&other);
                            // Its local name is O, the same as the full name of the used
                            // namespace, which sets up the conflict tested below.
                            ClassDef nested("a.h", 1, 1, "N::O", ClassDef::Class);
                            nd.addUsingDeclaration(&viaDecl);
                            nd.addUsingDirective(&other);
                            EXPECT_EQ(nd.findInnerCompound("O::K"), &viaDecl);
                            EXPECT_EQ(nd.findInnerCompound("O"), &other);
                            nd.addInnerCompound(
                                &nested); // a nested definition wins over a used one
                            EXPECT_EQ(nd.findInnerCompound("O"), &nested);
                            EXPECT_EQ(nd.findInnerCompound("K"), nullptr);
                          }));
}
