/*
 * Creates the configured output directory if it is missing, then one subdirectory inside it, and
 * hands back the absolute path.
 */
#include "exportdir.h"

#include "config.h"
#include "message.h"
#include "qdir.h"
#include "filenames.h"

bool createExportDir(const char *sub, QCString &path)
{
  QCString outputDirectory =
      makeOutputDirectory("OUTPUT_DIRECTORY", Config_getString("OUTPUT_DIRECTORY"));
  QDir dir(outputDirectory);
  if (!dir.exists() && !dir.mkdir(outputDirectory))
  {
    err("Cannot create directory %s\n", outputDirectory.data());
    return false;
  }
  QDir subDir(outputDirectory + "/" + sub);
  if (!subDir.exists() && !dir.mkdir(sub))
  {
    err("Could not create %s directory in %s\n", sub, outputDirectory.data());
    return false;
  }
  // Set only on success; after a false return the caller's path is unchanged.
  path = subDir.absPath();
  return true;
}
