// Groups and member groups: comment blocks and the calls a language scanner makes around
// them, played in order, and what the entries and the member-group records end up with.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commentscanfixture.h"

namespace
{

/** One thing a language scanner does. */
struct Step
{
  enum Kind
  {
    Comment,       // a documentation comment, split over entries as asked
    Member,        // a declaration: a new entry that gets the group state
    CodeClose,     // a declaration followed by "@}" written as a separate marker in the code
    EnterCompound, // the body of a compound begins
    LeaveCompound,
    LeaveFile
  };
  Kind kind;
  // The step does not own this pointer, so the text must outlive it, as string literals do. By
  // kind it is the comment text, the entry's name or the compound's name. LeaveFile does not read
  // it and is given nullptr.
  const char *text;
};

Step comment(const char *text)
{
  return {Step::Comment, text};
}
Step member(const char *name)
{
  return {Step::Member, name};
}

struct GroupCase
{
  const char *name;
  std::vector<Step> steps;
  const char *entries; // each named entry: name, 'title', {brief|doc}, [group:priority], #id
  const char *infos;   // each member-group record: #id 'header' {doc}
  // Compared as a whole, so a case that leaves this empty also checks that its steps print nothing
  // to stderr.
  const char *warnings = "";
};

// Plays the steps of a case against the group functions and turns the outcome into three strings
// (entries, records, warnings), so that a case can state its result as plain text.
class CommentGroups : public CommentScanTest
{
protected:
  /** Member-group ids are unique in the run, so they are shown as letters in the order
   *  they first appear. */
  std::string idName(long id)
  {
    auto it = m_ids.find(id);
    // The letter is computed before the id goes in, so the size counts the ids seen so far: the
    // first id gives 'A', the second 'B'.
    if (it == m_ids.end()) it = m_ids.emplace(id, std::string(1, char('A' + m_ids.size()))).first;
    return it->second;
  }

  // Parts that are unset are left out, so "P[g1:2]" also states that P has no title, no text and
  // no member group. A group's title is read from the entry's type.
  std::string describe(const Entry &e)
  {
    std::string s = e.name.str();
    if (!e.type.isEmpty()) s += "'" + e.type.str() + "'";
    if (!e.brief.isEmpty() || !e.doc.isEmpty()) s += "{" + e.brief.str() + "|" + e.doc.str() + "}";
    if (!e.groups.empty())
    {
      s += "[";
      for (size_t i = 0; i < e.groups.size(); i++)
        s += (i ? "," : "") + e.groups[i].groupname.str() + ":" + std::to_string(e.groups[i].pri);
      s += "]";
    }
    if (e.mGrpId != -1) s += "#" + idName(e.mGrpId);
    return s;
  }

  void run(const GroupCase &c)
  {
    std::vector<std::unique_ptr<Entry>> entries;
    // Ids differ from case to case, so the letters start again here. Without this a second case
    // could not expect its first id as #A.
    m_ids.clear();
    // The cases share one test body and many end without a LeaveFile step, so the file is entered
    // again for each of them. This happens before the capture starts, so its output is not part of
    // the compared warnings.
    groupEnterFile("test.h", 1);
    std::string warnings = stderrOf(
        [&]
        {
          for (const Step &st : c.steps)
          {
            switch (st.kind)
            {
            case Step::Comment:
              // One comment can document several things and so give several entries. They are kept
              // until the last step has run, because later steps may still change what an entry
              // should show.
              for (auto &e : scanAll(st.text))
                entries.push_back(std::move(e));
              break;
            case Step::Member:
            case Step::CodeClose:
              entries.push_back(std::make_unique<Entry>());
              entries.back()->name = st.text;
              initGroupInfo(entries.back().get());
              // The entry has already taken the open group from initGroupInfo when the group
              // closes, so closeGroup gets the entry to take it off again: N ends as N[outer:2],
              // without inner.
              if (st.kind == Step::CodeClose) closeGroup(entries.back().get(), "test.h", 1, false);
              break;
            case Step::EnterCompound:
              groupEnterCompound("test.h", 1, st.text);
              break;
            case Step::LeaveCompound:
              groupLeaveCompound("test.h", 1, st.text);
              break;
            case Step::LeaveFile:
              // A line other than the 1 used elsewhere, so that a warning shows it came from
              // leaving the file.
              groupLeaveFile("test.h", 9);
              break;
            }
          }
        });
    std::string got;
    // Entries without a name are skipped, so a comment that holds just a marker such as "@}" does
    // not appear in the expected text.
    for (const auto &e : entries)
      if (!e->name.isEmpty()) got += (got.empty() ? "" : " ") + describe(*e);
    EXPECT_EQ(got, c.entries);

    std::string infos;
    // Records are listed one by one in dictionary order, so a shared id shows up once for each
    // block that used it, as in #A'Accessors' #A'accessors'. Letters given out by describe() are
    // reused. An id that no named entry carries gets its letter here, as #A'' does in the case
    // with file and compound boundaries.
    SIntDict<MemberGroupInfo>::Iterator it(*Quorvex::memGrpInfoDict);
    for (MemberGroupInfo *info = it.toFirst(); info; info = ++it)
    {
      infos +=
          (infos.empty() ? "#" : " #") + idName(it.currentKey()) + "'" + info->header.str() + "'";
      if (!info->doc.isEmpty()) infos += "{" + info->doc.str() + "}";
    }
    EXPECT_EQ(infos, c.infos);
    EXPECT_EQ(warnings, c.warnings);
    // The dictionary is global, so records left in it would appear in the next case. The checks
    // above are EXPECTs, so this line is reached even when they fail.
    Quorvex::memGrpInfoDict->clear();
  }

  std::map<long, std::string> m_ids;
};

TEST_F(CommentGroups, GroupsAndMemberGroups)
{
  // The number after a group name is its priority: 3 from \ingroup, 2 inside \defgroup, 1 inside
  // \addtogroup. In the row on shared headers, "Foo(Cat)" counts as the same compound as Foo, so
  // its ACCESSORS gets #A again, while Bar gets #B.
  const std::vector<GroupCase> cases = {
      {"auto group around two entries",
       {comment("\\defgroup g1 Group One\n@{\n"), member("P"), member("Q"), comment("@}"),
        member("R")},
       "g1'Group One' P[g1:2] Q[g1:2] R",
       ""},
      {"nested auto groups give the innermost group only",
       {comment("\\defgroup outer Outer\n@{"), member("A"), comment("\\addtogroup inner Inner\n@{"),
        member("B"), comment("@}"), member("C"), comment("@}"), member("D")},
       "outer'Outer' A[outer:2] inner'Inner' B[inner:1] C[outer:2] D",
       ""},
      {"named member group",
       {comment("\\name Accessors\n\\brief Get and set.\n\nBoth are cheap.\n@{"), member("get"),
        member("set"), comment("@}"), member("other")},
       "Accessors#A get#A set#A other",
       "#A'Accessors'{Get and set.\n\nBoth are cheap.}"},
      {"a header shares its id within one compound only, letter case ignored",
       {{Step::EnterCompound, "Foo"},
        comment("\\name Accessors\n@{"),
        member("a"),
        comment("@}"),
        comment("\\name accessors\n@{"),
        member("b"),
        comment("@}"),
        {Step::LeaveCompound, "Foo"},
        {Step::EnterCompound, "Bar"},
        comment("\\name Accessors\n@{"),
        member("c"),
        comment("@}"),
        {Step::LeaveCompound, "Bar"},
        {Step::EnterCompound, "Foo(Cat)"},
        comment("\\name ACCESSORS\n@{"),
        member("d"),
        comment("@}")},
       "Accessors#A a#A accessors#A b#A Accessors#B c#B ACCESSORS#A d#A",
       "#A'Accessors' #A'accessors' #B'Accessors' #A'ACCESSORS'"},
      {"member groups without a header never share an id",
       {comment("@{"), member("x"), comment("@}"), comment("@{"), member("y"), comment("@}")},
       "x#A y#B",
       "#A'' #B''"},
      {"a name block without a marker opens its group itself; a new name closes it",
       {comment("\\name First\nOne."), member("p"), comment("\\name Second\nTwo."), member("q")},
       "First#A p#A Second#B q#B",
       "#A'First'{One. } #B'Second'{Two. }"},
      {"ingroup with two groups",
       {comment("\\class Thing\n\\ingroup g1 g2\n")},
       "Thing[g1:3,g2:3]",
       ""},
      {"group name with .html and a title",
       {comment("\\defgroup mygroup.html Title\n")},
       "mygroup'Title'",
       ""},
      {"titles and names that are missing",
       {comment("\\addtogroup g1\n"), comment("\\defgroup g2\n"), comment("\\addtogroup\n"),
        comment("\\class C\n\\ingroup\n")},
       "g1 g2 C",
       "",
       "test.h:1: Warning: missing title after \\defgroup g2\n"
       "test.h:1: Warning: missing group name after \\addtogroup\n"
       "test.h:2: Warning: Missing group name for \\ingroup command\n"},
      {"a marker in the code takes the closed group off the entry after it",
       {comment("\\defgroup outer O\n@{"),
        comment("\\weakgroup inner I\n@{"),
        {Step::CodeClose, "N"},
        member("after")},
       "outer'O' inner'I' N[outer:2] after[outer:2]",
       ""},
      {"file and compound boundaries inside open groups",
       {comment("\\defgroup g G\n@{"),
        comment("@{"),
        {Step::EnterCompound, "Inner"},
        member("m"),
        {Step::LeaveFile, nullptr}},
       "g'G' m[g:2]",
       "#A''",
       // these two messages end in an empty line
       "test.h:1: Warning: try to put compound Inner inside a member group\n"
       "test.h:9: Warning: end of file while inside a group\n"},
      // a group left open ends with its file: what is read after it (the compound bodies
      // of that file) is in no group
      {"a group left open ends with its file",
       {comment("\\defgroup g G\n@{"), member("a"), {Step::LeaveFile, nullptr}, member("b")},
       "g'G' a[g:2] b",
       "",
       "test.h:9: Warning: end of file while inside a group\n"},
  };
  for (const GroupCase &c : cases)
  {
    SCOPED_TRACE(c.name);
    run(c);
  }
}

} // namespace
