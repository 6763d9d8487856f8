#ifndef DEFAULTOPTIONS_H
#define DEFAULTOPTIONS_H

#include <gtest/gtest.h>

#include "config.h"

/** Options at their defaults, set once per test program: the code under test reads several
 *  of them once per run. */
class DefaultOptionsTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    static bool done = false;
    if (!done)
    {
      Config::instance()->init();
      done = true;
    }
  }
};

#endif
