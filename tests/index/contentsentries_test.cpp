/*
 * Checks the contents lines that addMembersToIndex sends out for a class or a file, by comparing a
 * recorded trace with literal text. Model builds the classes, files and members, and
 * RecordedContents then takes the place of the run's index list and turns each call into one line.
 * The recorder has to exist before addMembersToIndex is called, since it sees only what is sent
 * while it lives. Anchors are not known beforehand, so the expected text is put together from
 * those the members received. Each test body goes through inRun, which gives it a child with its
 * own options and layouts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "config/testutil.h"
#include "contentsentries.h"
#include "filedef.h"
#include "index/contentsrecorder.h"
#include "index/indexworld.h"
#include "language.h"
#include "layout.h"
#include "memberdef.h"

namespace
{
using Trace = std::vector<std::string>;

// A std::string may not be built from a null pointer, so a QCString without data becomes an empty
// string here.
std::string str(const QCString &s)
{
  return s.data() ? s.data() : "";
}

/** Classes and a file with members, under the built-in layouts. */
struct Model
{
  // Fields are destroyed in reverse order of declaration, so the members below go first, while the
  // world they were built in still exists.
  IndexWorld world;
  // Owns the members in order of creation, and the tests name them by that position, as in
  // members[4]. Adding a member in the middle of a test therefore shifts the indices after it. The
  // pointers handed out by member() stay valid when the vector grows, since only the unique_ptrs
  // move.
  std::vector<std::unique_ptr<MemberDef>> members;

  // Creates a member, gives it an anchor and files it in its scope. The list type lt matters only
  // when the scope is a class; for a file it is ignored. The scope must be one of these two kinds.
  MemberDef *member(Definition *scope, MemberListType lt, const char *name, MemberType mt,
                    bool documented = true, bool isStatic = false)
  {
    members.push_back(std::make_unique<MemberDef>("a.h", 10, 1, "int", name, "", nullptr, Public,
                                                  Normal, isStatic, Member, mt, nullptr, nullptr));
    MemberDef *md = members.back().get();
    // The expected lines read this anchor back, so each member needs one before the index is
    // built.
    md->setAnchor();
    // The brief text is all that sets a documented member apart from an undocumented one here.
    // Hiding by HIDE_UNDOC_MEMBERS depends on it.
    if (documented) md->setBriefDescription("A member.", "a.h", 10);
    if (scope->definitionType() == Definition::TypeClass)
    {
      // The cast is unchecked and relies on the type test just above.
      auto *cd = static_cast<ClassDef *>(scope);
      md->setMemberClass(cd);
      cd->addMemberToList(lt, md, false);
    }
    else
    {
      // Whatever is not a class is taken to be a file. A namespace or group passed as scope would
      // make this cast invalid.
      auto *fd = static_cast<FileDef *>(scope);
      md->setFileDef(fd);
      fd->insertMember(md); // files file their members by kind
    }
    return md;
  }
  /** An enumeration of \a scope with the values \a values, all documented. */
  MemberDef *enumeration(Definition *scope, MemberListType lt, const char *name, bool documented,
                         std::vector<const char *> values)
  {
    // The enumeration is stored before its values, so their indices follow its own: with E at
    // members[4], E1 is members[5] and E2 is members[6].
    MemberDef *e = member(scope, lt, name, MemberType_Enumeration, documented);
    for (const char *v : values)
    {
      // A value is put into no member list of the class. It hangs on the enumeration through
      // insertEnumField alone, so a trace shows it only if the index walks the enumeration's
      // fields.
      members.push_back(std::make_unique<MemberDef>("a.h", 11, 1, "", v, "", nullptr, Public,
                                                    Normal, false, Member, MemberType_EnumValue,
                                                    nullptr, nullptr));
      MemberDef *ev = members.back().get();
      ev->setAnchor();
      ev->setBriefDescription("A value.", "a.h", 11);
      // Here the scope must be a class, although member() would also take a file, because the cast
      // is made without a test.
      ev->setMemberClass(static_cast<ClassDef *>(scope));
      ev->setEnumScope(e);
      e->insertEnumField(ev);
    }
    return e;
  }
};

/** Runs \a body in a child with the built-in layouts and the options set by \a options. */
template <class O, class F> bool inRun(O options, F body)
{
  return inChild(
      [&]() -> bool
      {
        // The order counts: the configuration is set up first, so that options() changes values
        // that already stand, and the layouts are initialised only once the options have their
        // final values.
        Config::instance()->init();
        setTranslator("english");
        options();
        LayoutDocManager::instance().init();
        body();
        // The expectations in body fail inside the child, so their outcome has to travel back as
        // this result. The EXPECT_TRUE around inRun then fails the test in the parent.
        return !::testing::Test::HasFailure();
      });
}

// Ends each line with a newline and joins them, so that one comparison covers the text, the order
// and the number of the calls.
std::string lines(const Trace &t)
{
  std::string s;
  for (const std::string &l : t)
    s += l + "\n";
  return s;
}
} // namespace

// The lines follow the kinds of members and not the order of adding: enumerations, then functions,
// then the variable. The static function s is in the function list too but gets no line.
TEST(ContentsEntries, ClassMembersInPageOrder)
{
  EXPECT_TRUE(inRun([] {},
                    []
                    {
                      Model m;
                      ClassDef *base = m.world.cls("Base", true);
                      ClassDef *a = m.world.cls("A", true);
                      // the variable comes after the functions on the page, though added first
                      m.member(a, MemberListType_variableMembers, "v", MemberType_Variable);
                      m.member(a, MemberListType_functionMembers, "g", MemberType_Function);
                      // f of Base documented on A's page links there
                      MemberDef *f =
                          m.member(base, MemberListType_functionMembers, "f", MemberType_Function);
                      // f keeps Base as its member class and is only listed in A as well, which is
                      // how the test gets a member on a page that is not its owner's.
                      a->addMemberToList(MemberListType_functionMembers, f, false);
                      m.member(a, MemberListType_functionMembers, "s", MemberType_Function, true,
                               true);
                      // Positions in members so far: v 0, g 1, f 2, s 3. This call adds E, E1 and
                      // E2 as 4 to 6, and the next adds @0 as 7 and X1 as 8.
                      m.enumeration(a, MemberListType_enumMembers, "E", true, {"E1", "E2"});
                      // An enumeration with such a generated name gets neither a line nor a level,
                      // so X1 stands beside g and f, with no inc or dec around it.
                      m.enumeration(a, MemberListType_enumMembers, "@0", true, {"X1"});
                      ClassDef *empty = m.world.cls("Empty", true);

                      RecordedContents rc;
                      addMembersToIndex(a, LayoutDocManager::Class, "A", QCString());
                      // A class without members is a leaf and opens no level. The anchor shows up
                      // after the #, and with the last argument false the line carries no nav
                      // mark.
                      addMembersToIndex(empty, LayoutDocManager::Class, "Empty", "anc", false);
                      std::string fa = str(f->anchor());
                      // Each inc needs its dec: one pair encloses the members of A, the inner one
                      // the values of E. A missing dec would push all later entries a level too
                      // deep.
                      EXPECT_EQ(lines(rc.trace), "A dir classA sep nav def\ninc\n"
                                                 "E dir classA#" +
                                                     str(m.members[4]->anchor()) +
                                                     " nav\n"
                                                     "inc\n"
                                                     "E1 leaf classA#" +
                                                     str(m.members[5]->anchor()) +
                                                     " nav\n"
                                                     "E2 leaf classA#" +
                                                     str(m.members[6]->anchor()) +
                                                     " nav\n"
                                                     "dec\n"
                                                     "X1 leaf classA#" +
                                                     str(m.members[8]->anchor()) +
                                                     " nav\n"
                                                     "g leaf classA#" +
                                                     str(m.members[1]->anchor()) +
                                                     " nav\n"
                                                     "f leaf classA#" +
                                                     fa +
                                                     " nav\n"
                                                     "v leaf classA#" +
                                                     str(m.members[0]->anchor()) +
                                                     " nav\n"
                                                     "dec\n"
                                                     "Empty leaf classEmpty#anc def\n");
                    }));
}

TEST(ContentsEntries, HiddenEnumerationKeepsItsValuesAtTheMemberLevel)
{
  // Config_getBool yields a reference, so the assignment changes the option itself, and only for
  // this child.
  EXPECT_TRUE(inRun([] { Config_getBool("HIDE_UNDOC_MEMBERS") = true; },
                    []
                    {
                      Model m;
                      ClassDef *a = m.world.cls("A", true);
                      m.member(a, MemberListType_typedefMembers, "T", MemberType_Typedef);
                      // The enumeration is undocumented but its value H1 is documented, so the
                      // option drops the one and keeps the other. They are members[1] and
                      // members[2], after T.
                      m.enumeration(a, MemberListType_enumMembers, "Hidden", false, {"H1"});
                      // An undocumented function for contrast: the option leaves it without a
                      // line.
                      m.member(a, MemberListType_functionMembers, "u", MemberType_Function, false);
                      RecordedContents rc;
                      addMembersToIndex(a, LayoutDocManager::Class, "A", QCString());
                      // H1 is not nested under T: no level is opened for the hidden enumeration
                      EXPECT_EQ(lines(rc.trace), "A dir classA sep nav def\ninc\n"
                                                 "T leaf classA#" +
                                                     str(m.members[0]->anchor()) +
                                                     " nav\n"
                                                     "H1 leaf classA#" +
                                                     str(m.members[2]->anchor()) +
                                                     " nav\n"
                                                     "dec\n");
                    }));
}

TEST(ContentsEntries, NestedClassesOfClassesAndFiles)
{
  EXPECT_TRUE(inRun([] { Config_getBool("INLINE_SIMPLE_STRUCTS") = true; },
                    []
                    {
                      Model m;
                      // classes with a base are no simple structs: they keep their pages
                      ClassDef *base = m.world.cls("Base", true);
                      ClassDef *outer = m.world.cls("Outer", true);
                      derive(outer, base);
                      m.member(outer, MemberListType_functionMembers, "run", MemberType_Function);
                      // The trace shows the local name Inner, while the file name carries the full
                      // scope, with :: written as _1_1: Outer::Inner becomes classOuter_1_1Inner.
                      ClassDef *inner = m.world.cls("Outer::Inner", true);
                      derive(inner, base);
                      m.member(inner, MemberListType_functionMembers, "go", MemberType_Function);
                      // The nesting is recorded from both sides: the inner class knows its scope,
                      // and the outer one lists the inner class.
                      inner->setOuterScope(outer);
                      outer->addInnerCompound(inner);
                      // a simple struct shown inline on its outer page
                      ClassDef *pod = m.world.cls("Outer::Pod", true);
                      pod->setOuterScope(outer);
                      outer->addInnerCompound(pod);
                      // Pod has no page of its own, so the entries for Pod and x both lead to
                      // classOuter with their own anchors.
                      MemberDef *x =
                          m.member(pod, MemberListType_variableMembers, "x", MemberType_Variable);
                      FileDef *fd = m.world.file("/p/", "a.h", true);
                      // Only Outer is added to the file. Inner and Pod reach the file's trace
                      // through Outer, as classes nested in it.
                      fd->insertClass(outer);
                      outer->setFileDef(fd);

                      RecordedContents rc;
                      addMembersToIndex(outer, LayoutDocManager::Class, "Outer", QCString());
                      std::string classTrace = lines(rc.trace);
                      // Nested classes come before the class's own function, so run is last
                      // although it was created first and is members[0].
                      EXPECT_EQ(classTrace, "Outer dir classOuter sep nav def\ninc\n"
                                            "Inner dir classOuter_1_1Inner sep nav def\ninc\n"
                                            "go leaf classOuter_1_1Inner#" +
                                                str(m.members[1]->anchor()) +
                                                " nav\ndec\n"
                                                // inline: no index of its own
                                                "Pod dir classOuter#" +
                                                str(pod->anchor()) +
                                                " nav def\ninc\n"
                                                "x leaf classOuter#" +
                                                str(x->anchor()) +
                                                " nav\ndec\n"
                                                "run leaf classOuter#" +
                                                str(m.members[0]->anchor()) +
                                                " nav\n"
                                                "dec\n");
                      // The recorder only appends, so without this the second comparison would
                      // still hold the lines of the class.
                      rc.trace.clear();
                      addMembersToIndex(fd, LayoutDocManager::File, "a.h", QCString());
                      // the file's classes and their members stay out of the navigation index
                      EXPECT_EQ(lines(rc.trace), "a.h leaf a_8h nav def\ninc\n"
                                                 "Outer dir classOuter sep def\ninc\n"
                                                 "Inner dir classOuter_1_1Inner sep def\ninc\n"
                                                 "go leaf classOuter_1_1Inner#" +
                                                     str(m.members[1]->anchor()) +
                                                     "\ndec\n"
                                                     "Pod dir classOuter#" +
                                                     str(pod->anchor()) +
                                                     " def\ninc\n"
                                                     "x leaf classOuter#" +
                                                     str(x->anchor()) +
                                                     "\ndec\n"
                                                     "run leaf classOuter#" +
                                                     str(m.members[0]->anchor()) +
                                                     "\n"
                                                     "dec\ndec\n");
                    }));
}

// Every entry leads to a place its page shows: a file's entry for a member of a namespace or
// group links to the page that documents it, and a member no page shows gets no entry.
TEST(ContentsEntries, EntriesLinkWhereTheMemberIsShown)
{
  EXPECT_TRUE(
      inRun([] {},
            []
            {
              Model m;
              ClassDef *a = m.world.cls("A", true);
              m.member(a, MemberListType_functionMembers, "run", MemberType_Function);
              // undocumented and without arguments: never listed on the page
              ArgumentList none;
              // Built by hand because member() gives each member the type int and no argument
              // list. This one has no type, an empty argument list and no description.
              m.members.push_back(std::make_unique<MemberDef>("a.h", 12, 1, "", "~A", "()", nullptr,
                                                              Public, Normal, false, Member,
                                                              MemberType_Function, nullptr, &none));
              // It gets an anchor, a class and a place in the function list like any other member,
              // so the lack of a line cannot come from one of these missing.
              m.members.back()->setAnchor();
              m.members.back()->setMemberClass(a);
              a->addMemberToList(MemberListType_functionMembers, m.members.back().get(), false);
              FileDef *fd = m.world.file("/p/", "a.h", true);
              NamespaceDef *nd = m.world.ns("N", true);
              MemberDef *f = m.member(fd, MemberListType_functionMembers, "f", MemberType_Function);
              // f is now in the file's member list and in the namespace N as well. Its entry under
              // a.h has to lead to namespaceN, not to a_8h.
              f->setNamespace(nd);

              RecordedContents rc;
              addMembersToIndex(a, LayoutDocManager::Class, "A", QCString());
              EXPECT_EQ(lines(rc.trace), "A dir classA sep nav def\ninc\n"
                                         "run leaf classA#" +
                                             str(m.members[0]->anchor()) + " nav\ndec\n");
              rc.trace.clear();
              addMembersToIndex(fd, LayoutDocManager::File, "a.h", QCString());
              EXPECT_EQ(lines(rc.trace), "a.h dir a_8h sep nav def\ninc\n"
                                         "f leaf namespaceN#" +
                                             str(f->anchor()) + " nav\ndec\n");
            }));
}
