#ifndef INPUT_WARNCAPTURE_H
#define INPUT_WARNCAPTURE_H

#include <gtest/gtest.h>

#include <string>

#include "config.h"
#include "message.h"

/** Default options with warnings laid out as "file:line: text" on standard error. */
inline void resetConfigForInput()
{
  Config::instance()->init();
  Config_getString("WARN_FORMAT") = "$file:$line: $text";
  initWarningFormat();
}

/** Runs \a body and returns what it wrote to standard error. The body reads as a run of its
 *  own: a warning an earlier body gave is given again. */
template <class F> std::string stderrOf(F body)
{
  forgetGivenWarnings();
  ::testing::internal::CaptureStderr();
  body();
  return ::testing::internal::GetCapturedStderr();
}

#endif
