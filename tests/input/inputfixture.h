#ifndef INPUTFIXTURE_H
#define INPUTFIXTURE_H

#include <gtest/gtest.h>

#include "config.h"

/** Options at their defaults: the readers normalise through code that reads them. */
class InputTest : public ::testing::Test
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
