#ifndef RESOLVEFIXTURE_H
#define RESOLVEFIXTURE_H

#include <gtest/gtest.h>

#include "config.h"

/** Options at their defaults; the code under test reads several of them once per run. */
class ResolveTest : public ::testing::Test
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
