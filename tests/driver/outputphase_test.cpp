/*
 * Checks two helpers of the output phase, the cache size suggested for a number of misses and the
 * default name of the compressed help file, through tables of inputs and results.
 */
#include <gtest/gtest.h>

#include <string>

#include "config.h"
#include "outputphase.h"

TEST(OutputPhaseHelpers, IdealCacheParamFromMisses)
{
  struct Case
  {
    unsigned value;
    int expected;
  };
  // The result is the bit length minus 16, kept within 0 to 9: 65536 needs 17 bits and gives 1,
  // while 1 << 25 needs 26 and is cut from 10 to 9.
  const Case cases[] = {
      {0, 0},          {1, 0},        {65535, 0}, {65536, 1}, {131071, 1},
      {200000, 2}, // 300000 misses give 200000: 18 bits
      {1u << 25, 9}, {0xffffffffu, 9}, // clamped
  };
  for (const Case &c : cases)
    EXPECT_EQ(computeIdealCacheParam(c.value), c.expected) << c.value;
}

TEST(OutputPhaseHelpers, QchFileName)
{
  struct Case
  {
    const char *qchFile;
    const char *projectName;
    const char *projectNumber;
    const char *expected;
  };
  const Case cases[] = {
      {"", "Proj", "1.2", "../qch/Proj-1.2.qch"},
      {"", "Proj", "", "../qch/Proj.qch"},
      {"", "", "", "../qch/index.qch"},
      {"", "", "3", "../qch/index-3.qch"},
      {"out/help.qch", "Proj", "1.2", "out/help.qch"},
  };
  Config::instance()->init();
  for (const Case &c : cases)
  {
    // Each case sets all three options, so no value carries over from the case before.
    Config_getString("QCH_FILE") = c.qchFile;
    Config_getString("PROJECT_NAME") = c.projectName;
    Config_getString("PROJECT_NUMBER") = c.projectNumber;
    EXPECT_EQ(getQchFileName().str(), c.expected);
  }
}
