#include <gtest/gtest.h>

#include "qcstring.h"

TEST(QCString, NullAndEmptyBasics)
{
  QCString a, b(""), c((const char *)nullptr);
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
  EXPECT_TRUE(c.isNull());
}
