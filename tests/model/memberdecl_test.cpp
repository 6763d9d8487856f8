#include <gtest/gtest.h>

#include "memberfixture.h"
#include "memberlist.h"

class MemberDeclTest : public ::testing::Test
{
protected:
  void SetUp() override { resetMemberEnvironment(); }
};

