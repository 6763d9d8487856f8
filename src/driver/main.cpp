// The program's entry point: start-up, configuration, the input phase and the output phase.

#include "adjustconfig.h"
#include "cmdline.h"
#include "message.h"
#include "phases.h"
#include "startup.h"

int main(int argc, char **argv)
{
  initQuorvex();
  readConfiguration(argc, argv);
  checkConfiguration();
  adjustConfiguration();
  parseInput();
  generateOutput();
  return outputFileLost() ? 1 : 0;
}
