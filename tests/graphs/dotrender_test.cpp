// The graph tool itself reads the text we write.

#include <cstdlib>
#include <string>

#include "classdef.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"
#include "memberdef.h"
#include "namespacedef.h"

using namespace graphtest;

namespace
{

// Draws a collaboration graph whose class, member, node and edge names hold quotes, bars, braces
// and backslashes, then has the real graph tool turn the text into a PNG. An escaping mistake
// shows up as a failed run, as text on the tool's error stream or as a complaint from
// checkDotResult. The test points Quorvex::globalScope at a local object that is gone once its
// body returns, so the fixture clears the pointer before the base teardown.
class RenderTest : public GraphTest
{
protected:
  void TearDown() override
  {
    Quorvex::globalScope = nullptr;
    GraphTest::TearDown();
  }
};

TEST_F(RenderTest, AwkwardNamesRenderToPng)
{
  if (std::system("command -v dot >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "the graph tool dot is not installed (scripts/deps.sh installs graphviz)";
  NamespaceDef global("<globalScope>", 1, 1, "<globalScope>");
  Quorvex::globalScope = &global;
  Config_getBool("UML_LOOK") = true;
  ClassDef cd("a.h", 1, 1, "A<B>", ClassDef::Class);
  std::vector<std::unique_ptr<MemberDef>> members;
  for (const char *name : {"x|y", "{", "\"q\"", "back\\", "operator<<", "}"})
  {
    // Each name goes in as a public variable and as a protected method, so both member sections of
    // the box have to escape it.
    for (MemberType mt : {MemberType_Variable, MemberType_Function})
    {
      members.push_back(std::make_unique<MemberDef>("a.h", 1, 1, "int", name, "", nullptr, Public,
                                                    Normal, false, Member, mt, nullptr, nullptr));
      members.back()->setMemberClass(&cd);
      cd.addMemberToList(mt == MemberType_Variable ? MemberListType_pubAttribs
                                                   : MemberListType_proMethods,
                         members.back().get(), true);
    }
  }
  DotNode *root = node(1, "A<B>", "", "", true, &cd);
  DotNode *bar = node(2, "x|y", "$classx_y", "ends in a backslash \\");
  DotNode *brace = node(3, "{", "$class_brace#a1", "say \"hi\" {x|y} <b>");
  DotNode *quote = node(4, "\"quoted\\\"", "ext.tag$classq", "\\\"");
  bar->markAsTruncated();
  link(root, bar, 0, 0);
  link(root, brace, 3, 1, "+m_a\n-m_b|{c}");
  link(brace, quote, 5, 0, "\"\\");
  TempDir dir;
  QCString base((dir / "awkward").c_str());
  ASSERT_TRUE(updateDotGraph(root, DotNode::Collaboration, base, BITMAP, true, false, true,
                             "A<B> & \"co\""));
  std::string dotFile = dir / "awkward.dot";
  std::string png = dir / "awkward.png";
  std::string cmd = "dot -Tpng -o '" + png + "' '" + dotFile + "' 2>'" + (dir / "err.txt") + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << TempDir::read(dir / "err.txt") << "\n"
                                         << TempDir::read(dotFile);
  // An exit status of 0 is not enough: the tool can warn and still succeed, so the error file must
  // be empty too.
  EXPECT_EQ(TempDir::read(dir / "err.txt"), "");
  testing::internal::CaptureStderr();
  checkDotResult(png.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // In a record label a bare | starts a new field and \l ends a left-aligned line, so the name x|y
  // has to come out as x\|y.
  EXPECT_NE(TempDir::read(dotFile).find("{A\\<B\\>\\n|+ x\\|y\\l+ \\{\\l"), std::string::npos);
}

} // namespace
