/*
 * Checks that docFindSections, walking a comment text, records the current output file on the
 * dictionary entries of the section and anchor labels it accepts. The fixture builds a fresh
 * global dictionary of known labels for every test and drops it afterwards. The table test sets
 * each entry's file to "old" before a row, so "old" afterwards means the label was passed over.
 * The last test gives neither page nor group and compares the captured warnings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "definition.h"
#include "docparser.h"
#include "memberdef.h"
#include "membergroup.h"
#include "quorvex.h"
#include "section.h"
#include "warncapture.h"

namespace
{
// A bare page whose getOutputFileBase returns the file given to the constructor; the rows expect
// that string in a label's fileName.
class PageDef_ : public Definition
{
public:
  PageDef_(const char *name, const char *file)
      : Definition("test.qvx", 1, 1, name, nullptr, nullptr, false), m_file(file)
  {
  }
  DefType definitionType() const override { return TypePage; }
  QCString displayName(bool = true) const override { return name(); }
  QCString getOutputFileBase() const override { return m_file; }
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override { return true; }
  bool isLinkable() const override { return true; }
  QCString m_file;
};

// fileOf and the reset loop dereference the lookup result, so a label that a row expects must be
// listed here. The length of the list is also the count expected after the rows.
const char *const g_labels[] = {"intro", "inverb", "incode", "incomment", "inman",
                                "after", "anc",    "late",   "lonely",    "other"};

class SectionFinder : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::instance()->init();
    Quorvex::sectionDict = std::make_unique<SectionDict>(257);
    // Auto-delete makes the dictionary own the SectionInfo objects allocated below, so the reset
    // in TearDown frees them too.
    Quorvex::sectionDict->setAutoDelete(true);
    for (const char *l : g_labels)
      Quorvex::sectionDict->append(l, new SectionInfo("old", l, "", SectionInfo::Section, 1));
  }
  void TearDown() override { Quorvex::sectionDict.reset(); }
  std::string fileOf(const char *label)
  {
    return Quorvex::sectionDict->find(label)->fileName.str();
  }
};
} // namespace

TEST_F(SectionFinder, RegistersLabelsOutsideSkippedBlocks)
{
  PageDef_ page("p", "page_p");
  PageDef_ groupOwner("g", "group_g");
  // The group belongs to another definition than the page, so the row that passes both shows that
  // group_g wins over page_p.
  MemberGroup mg(&groupOwner, 1, "hdr", "", "test.qvx");
  struct Row
  {
    const char *text;
    MemberGroup *group;
    std::vector<std::pair<const char *, const char *>> files; // label, file afterwards
  };
  // The manonly row differs from the verbatim and code rows: its label is still found. A label on
  // the line after the section command is not taken.
  const std::vector<Row> rows = {
      {"text \\section intro Introduction\nmore", nullptr, {{"intro", "page_p"}}},
      {"@subsection intro Intro", &mg, {{"intro", "group_g"}}},
      {"\\anchor anc and \\paragraph late  Title",
       nullptr,
       {{"anc", "page_p"}, {"late", "page_p"}}},
      {"\\section\nintro Title", nullptr, {{"intro", "old"}}},
      {"\\verbatim\n\\section inverb T\n\\endverbatim\n\\anchor after",
       nullptr,
       {{"inverb", "old"}, {"after", "page_p"}}},
      {"\\code{.cpp}\n\\section incode T\n\\endcode", nullptr, {{"incode", "old"}}},
      {"<!-- \\section incomment T -->\\anchor after",
       nullptr,
       {{"incomment", "old"}, {"after", "page_p"}}},
      {"\\manonly\n\\section inman T\n\\endmanonly", nullptr, {{"inman", "page_p"}}},
      {"\\\\section intro T", nullptr, {{"intro", "old"}}}, // an escaped command character
      {"\\section nosuch Title\n\\anchor other", nullptr, {{"other", "page_p"}}},
      {"mail x@y.z, see \\ref a, then @anchor after", nullptr, {{"after", "page_p"}}},
      {"no command here\nintro", nullptr, {{"intro", "old"}}},
  };
  for (const Row &r : rows)
  {
    // Without this reset a file set by an earlier row could decide the result of a later one.
    for (const char *l : g_labels)
      Quorvex::sectionDict->find(l)->fileName = "old";
    docFindSections(r.text, &page, r.group, "test.qvx");
    for (const auto &[label, file] : r.files)
      EXPECT_EQ(fileOf(label), file) << r.text;
  }
  EXPECT_EQ(Quorvex::sectionDict->count(), 10u); // an unknown label adds nothing
  docFindSections(nullptr, &page, nullptr, "test.qvx");
}

TEST_F(SectionFinder, WithoutContextWarnsOncePerLabel)
{
  std::string warnings = warningsOf(
      [&]
      {
        docFindSections("\\anchor lonely\n\nx \\section other T\n", nullptr, nullptr, "free.qvx");
        return fileOf("lonely").empty() && fileOf("other").empty();
      });
  EXPECT_EQ(warnings, "free.qvx:1: Warning: Found section/anchor lonely without context\n"
                      "free.qvx:4: Warning: Found section/anchor other without context\n");
}
