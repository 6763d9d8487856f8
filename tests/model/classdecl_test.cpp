/*
 * Builds small class hierarchies and checks what a derived class shows of the members it inherits.
 * Each table row supplies options and a builder; the test then writes the public-methods section,
 * asks for the count of additional inherited members and writes the additional section. The
 * recorded output is boiled down to short lines before it is compared, so a row states only
 * headers, block titles and member names. The three results belong together: a base's methods land
 * either under the class's own section or in the additional one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classdef.h"
#include "classfixture.h"
#include "docfixture.h"
#include "layout.h"
#include "memberdef.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "quorvex.h"

// The member summary of a class page: its own sections, the blocks its bases contribute and
// the section of additional inherited members.

using namespace classfixture;
using docfixture::Outputs;

namespace
{

/** Classes with pages of their own, so the inherited blocks link to them. */
struct PageClass : ClassDef
{
  explicit PageClass(const char *n) : ClassDef("a.h", 1, 1, n, ClassDef::Class) {}
  bool isLinkableInProject() const override { return true; }
  QCString getOutputFileBase() const override { return "class" + name(); }
};

struct Summary
{
  // Declared first so it is destroyed last: the classes take it as outer scope, and members,
  // declared after the classes they point to, go before them.
  NamespaceDef global{"<globalScope>", 1, 1, "<globalScope>"};
  std::vector<std::unique_ptr<ClassDef>> classes;
  std::vector<std::unique_ptr<MemberDef>> members;

  // The layout manager is a single shared instance, so its class entries are cleared before three
  // are added; otherwise each row would pile entries on those of the row before. Friends get an
  // entry as well, so the row about them has a layout section that could have been counted.
  Summary()
  {
    Quorvex::globalScope = &global;
    setTranslator("English");
    LayoutDocManager &lm = LayoutDocManager::instance();
    lm.clear(LayoutDocManager::Class);
    lm.addEntry(LayoutDocManager::Class,
                new LayoutDocEntryMemberDecl(MemberListType_pubMethods, "Public Methods", ""));
    lm.addEntry(LayoutDocManager::Class,
                new LayoutDocEntryMemberDecl(MemberListType_proMethods, "Protected Methods", ""));
    lm.addEntry(LayoutDocManager::Class,
                new LayoutDocEntryMemberDecl(MemberListType_friends, "Friends", ""));
  }
  ClassDef *cls(const char *name)
  {
    classes.push_back(std::make_unique<PageClass>(name));
    classes.back()->setOuterScope(&global);
    return classes.back().get();
  }
  // Links both ways, member to class and class to member. The vector owns the member while the
  // class receives a raw pointer, which stays valid when the vector grows because only the
  // unique_ptr moves.
  void member(ClassDef *cd, const char *name, Protection prot = Public,
              MemberType mt = MemberType_Function)
  {
    members.push_back(std::make_unique<MemberDef>("a.h", 10, 1, "void", name, "()", nullptr, prot,
                                                  Normal, false, Member, mt, nullptr, nullptr));
    MemberDef *md = members.back().get();
    md->setMemberClass(cd);
    md->setBriefDescription("Does it.", "a.h", 9);
    cd->insertMember(md);
  }
};

/** The HTML trace cut down to section headers ("== title"), inherited block headers
 *  ("<< title of class") and declaration rows ("row name"). */
std::vector<std::string> summarize(const Outputs &out)
{
  std::vector<std::string> r;
  for (const std::string &line : out.trace)
  {
    // A section title arrives as a separate "*:" line after its header, so it is joined to a
    // pending "==" here, before the filter below would drop it. The prefix has 12 characters;
    // offset 13 also skips the opening quote, and the length of size - 15 leaves off the closing
    // quote and parenthesis.
    if (line.rfind("*:parseText(", 0) == 0 && !r.empty() && r.back() == "==")
    {
      r.back() = "== " + line.substr(13, line.size() - 15);
      continue;
    }
    if (line.rfind("html:", 0) != 0) continue;
    std::string l = line.substr(5);
    if (l.rfind("startMemberHeader(", 0) == 0)
      r.push_back("==");
    else if (l.rfind("writeInheritedSectionTitle(", 0) == 0)
    {
      // (id, ref, file, anchor, title, name): keep the title and the class
      std::vector<std::string> args;
      size_t p = l.find('(') + 1;
      while (p < l.size())
      {
        // A quoted argument runs through its closing quote, so a comma or parenthesis inside a
        // title does not split it. The quotes stay in the result, which is why expected block
        // lines contain them.
        size_t q = l[p] == '"' ? l.find('"', p + 1) + 1 : l.find_first_of(",)", p);
        args.push_back(l.substr(p, q - p));
        p = q + 1;
      }
      r.push_back("<< " + args[4] + " of " + args[5]);
    }
    else if (l.rfind("writeObjectLink(", 0) == 0)
      r.push_back("row " + l.substr(l.rfind(',') + 2, l.size() - l.rfind(',') - 4));
  }
  return r;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(ClassDeclarations, InheritedMembers)
{
  struct Row
  {
    const char *what;
    Options options;
    /** Builds the classes; returns the documented one. */
    std::function<ClassDef *(Summary &)> build;
    Lines publicSection; ///< what the public-methods section writes
    // Counted per inheritance path, so it can exceed the number of rows written.
    int additionalCount; ///< countAdditionalInheritedMembers
    Lines additional;    ///< what the additional section writes
  };
  using S = Summary;
  const std::vector<Row> rows = {
      {"a base's methods close the class's own section",
       {},
       [](S &s)
       {
         // B has a public method, so A's block follows g in that section, leaving nothing for the
         // additional one and a count of 0.
         ClassDef *a = s.cls("A"), *b = s.cls("B");
         s.member(a, "f");
         s.member(b, "g");
         derive(b, a);
         return b;
       },
       {"== Public Methods", "row g", "<< \"Public Methods\" of \"A\"", "row f"},
       0,
       {}},
      {"without methods of its own the base's go to the additional section",
       {},
       [](S &s)
       {
         ClassDef *a = s.cls("A"), *b = s.cls("B");
         s.member(a, "f");
         derive(b, a);
         return b;
       },
       {},
       1,
       {"<< \"Public Methods\" of \"A\"", "row f"}},
      {"a diamond's base is written once per section but counted per path",
       {},
       [](S &s)
       {
         // D reaches A through B1 and through B2, so f counts twice, giving 2, while its block
         // appears once.
         ClassDef *a = s.cls("A"), *b1 = s.cls("B1"), *b2 = s.cls("B2"), *d = s.cls("D");
         s.member(a, "f");
         derive(b1, a);
         derive(b2, a);
         derive(d, b1);
         derive(d, b2);
         return d;
       },
       {},
       2,
       {"<< \"Public Methods\" of \"A\"", "row f"}},
      {"a base without methods of the kind passes its own base's on",
       {},
       [](S &s)
       {
         // E has no public method, yet A's a still reaches D's public section through it. Only the
         // protected e is left over, because D has no protected section of its own, hence a count
         // of 1.
         ClassDef *a = s.cls("A"), *e = s.cls("E"), *d = s.cls("D");
         s.member(a, "a");
         s.member(e, "e", Protected);
         s.member(d, "d");
         derive(e, a);
         derive(d, e);
         return d;
       },
       {"== Public Methods", "row d", "<< \"Public Methods\" of \"A\"", "row a"},
       1,
       {"<< \"Protected Methods\" of \"E\"", "row e"}},
      {"every base with methods of the kind gets its block in the additional section",
       {},
       [](S &s)
       {
         // The nearer base comes first: E's block, then A's.
         ClassDef *a = s.cls("A"), *e = s.cls("E"), *d = s.cls("D");
         s.member(a, "a");
         s.member(e, "e");
         derive(e, a);
         derive(d, e);
         return d;
       },
       {},
       2,
       {"<< \"Public Methods\" of \"E\"", "row e", "<< \"Public Methods\" of \"A\"", "row a"}},
      {"friends are never counted",
       {},
       [](S &s)
       {
         ClassDef *a = s.cls("A"), *b = s.cls("B");
         s.member(a, "F", Public, MemberType_Friend);
         derive(b, a);
         return b;
       },
       {},
       0,
       {}},
      {"inlined inherited members write no blocks",
       {"INLINE_INHERITED_MEMB"},
       [](S &s)
       {
         ClassDef *a = s.cls("A"), *b = s.cls("B");
         s.member(a, "f");
         s.member(b, "g");
         derive(b, a);
         return b;
       },
       {"== Public Methods", "row g"},
       0,
       {}},
      {"a base with only the second list still heads its block",
       {},
       [](S &s)
       {
         ClassDef *a = s.cls("A"), *b = s.cls("B");
         // A has no public method, only a protected one, and B derives from it as protected. The
         // block must still get its heading.
         s.member(a, "p", Protected);
         derive(b, a, Protected);
         return b;
       },
       {},
       1,
       {"<< \"Protected Methods\" of \"A\"", "row p"}},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_TRUE(withOptions(r.options,
                            [&]
                            {
                              // The model is built inside the callback, so the classes and their
                              // output both come about while the row's options are in force. The
                              // class returned by the builder is owned by s and must not be used
                              // after it.
                              Summary s;
                              ClassDef *cd = r.build(s);
                              Outputs pub;
                              cd->writeMemberDeclarations(pub.ol, MemberListType_pubMethods,
                                                          "Public Methods");
                              EXPECT_EQ(summarize(pub), r.publicSection) << pub.text();
                              EXPECT_EQ(cd->countAdditionalInheritedMembers(), r.additionalCount);
                              Outputs add;
                              cd->writeAdditionalInheritedMembers(add.ol);
                              EXPECT_EQ(summarize(add), r.additional) << add.text();
                              // inherited blocks are for HTML only
                              EXPECT_TRUE(add.of("latex").empty()) << add.text();
                            }));
  }
}
