// The member list of an index page links members to classes, files or namespaces only; a
// caller asking for another kind of scope gets the consistency message and no output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/memberindex.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"

TEST(MemberIndex, ListForAnotherScopeKindWritesNothing)
{
  static MemberIndexList letters[kMemberIndexLetters];
  std::vector<std::string> trace;
  OutputList ol;
  ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace));
  for (Definition::DefType type : {Definition::TypeMember, Definition::TypeGroup})
  {
    ::testing::internal::CaptureStderr();
    writeMemberList(ol, true, -1, letters, type);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("ASSERT: \"(int)type<3\" in ", 0), 0u) << err;
  }
  EXPECT_TRUE(trace.empty());
}
