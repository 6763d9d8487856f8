// A stand-in for the graph tool, for tests that run it without drawing anything.
#ifndef TESTS_LANGUAGES_STANDINDOT_H
#define TESTS_LANGUAGES_STANDINDOT_H

#include <sys/stat.h>

#include <string>

#include "config.h"
#include "foundation/tempdir_fixture.h"

/** Writes \a dir/bin/dot, which logs each argument on a line of \a dir/args.log and then
 *  runs \a body, and points DOT_PATH at it. */
inline void installStandInDot(TempDir &dir, const std::string &body)
{
  std::string bin = dir / "bin";
  mkdir(bin.c_str(), 0755);
  std::string script = dir.write("bin/dot", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done "
                                            ">> \"" +
                                                dir / "args.log" + "\"\n" + body + "\n");
  chmod(script.c_str(), 0755);
  Config_getString("DOT_PATH") = (bin + "/").c_str();
}

#endif
