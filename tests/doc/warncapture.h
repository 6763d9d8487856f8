#ifndef WARNCAPTURE_H
#define WARNCAPTURE_H

// Runs a body in a child process with warnings written as "$file:$line: $text" to a file,
// and gives back what was written; options and scanner state stay out of the other tests.

#include <functional>
#include <string>

#include "config.h"
#include "config/testutil.h"
#include "message.h"

/** The warnings \a body printed; "FAILED" when the child did not return true. */
inline std::string warningsOf(const std::function<bool()> &body)
{
  TempDir dir;
  std::string errFile = dir.file("err");
  bool ok = inChild(
      [&]
      {
        if (!freopen(errFile.c_str(), "w", stderr)) return false;
        Config::instance()->init();
        Config_getString("WARN_FORMAT") = "$file:$line: $text";
        initWarningFormat();
        return body();
      });
  return ok ? readFile(errFile) : "FAILED";
}

#endif
